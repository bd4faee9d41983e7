#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Files signed by the maker: the file as it is, followed by one trailer line
//   "\n# tarvel-ed25519 " <128 hex digits of the Ed25519 signature> "\n"
// The signature covers every byte before the trailer. The trailer is a comment line for
// the start scripts and plain trailing bytes for programs, kernels and font packages, so a
// signed file travels and installs unchanged.
class SignedFile {
public:
    enum class Check { Valid, Unsigned, BadSignature, Unreadable };

    static constexpr int KeySize = 32;        // public key
    static constexpr int SecretKeySize = 64;  // secret key (seed + public key)
    static const QByteArray &trailerTag();     // "\n# tarvel-ed25519 "
    static int trailerSize();                  // tag + 128 hex + "\n"

    // The public key the program carries (:/conf/update_ed25519.pub, hex). On the simulated
    // panel TARVEL_UPDATE_PUBKEY (64 hex digits) takes its place, so tests can use a key pair
    // of their own; on the panel the variable is ignored.
    static QByteArray publicKey();

    static Check verify(const QByteArray &data, const QByteArray &key = publicKey());
    // Reads a host file and checks it; "data" receives the whole file when given.
    static Check verifyFile(const QString &hostPath, QByteArray *data = nullptr,
                            const QByteArray &key = publicKey());
    // The bytes the signature covers (the file without its trailer); the data when unsigned.
    static QByteArray payload(const QByteArray &data);

    // Verifies "source" and installs it at "target" unchanged: written to a temporary name
    // beside the target, synced and renamed, so a failed or cut install leaves the old file.
    // False (with a reason) when the file is not validly signed or a step failed.
    static bool install(const QString &source, const QString &target,
                        QFileDevice::Permissions permissions, QString *error = nullptr,
                        const QByteArray &key = publicKey());

    // The maker's side (tools/tarvel_sign) and tests.
    static bool generateKeyPair(QByteArray *publicKeyOut, QByteArray *secretKeyOut);
    static QByteArray sign(const QByteArray &data, const QByteArray &secretKey);
    static QString describe(Check check);
};
