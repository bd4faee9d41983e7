#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

// Files signed by the maker: the file as it is, followed by one trailer line
//   "\n# tarvel-ed25519 " <role> " " <version> " " <128 hex digits of the Ed25519 signature> "\n"
// The signature covers every byte before its hex digits, so the role (what the file is: the
// program, the start script ...) and the version (dotted numbers) are signed with the file.
// The trailer is a comment line for the start scripts and plain trailing bytes for programs
// and kernels, so a signed file travels and installs unchanged.
class SignedFile {
public:
    enum class Check { Valid, Unsigned, Malformed, BadSignature, Unreadable };

    struct Signature {
        QByteArray role;
        QVersionNumber version;
    };

    static constexpr int KeySize = 32;        // public key
    static constexpr int SecretKeySize = 64;  // secret key (seed + public key)
    static const QByteArray &trailerTag();     // "\n# tarvel-ed25519 "
    // Size of the trailer that sign() appends for this role and version.
    static int trailerSize(const QByteArray &role, const QByteArray &version);

    // A role: 1 to 32 of a-z, 0-9 and "-". A version: numbers separated by dots.
    static bool isRole(const QByteArray &role);
    static bool isVersion(const QByteArray &version);

    // The public key the program carries (:/conf/update_ed25519.pub, hex). On the simulated
    // panel TARVEL_UPDATE_PUBKEY (64 hex digits) takes its place, so tests can use a key pair
    // of their own; on the panel the variable is ignored.
    static QByteArray publicKey();

    // "signature" receives the signed role and version when the check is Valid.
    static Check verify(const QByteArray &data, const QByteArray &key = publicKey(), Signature *signature = nullptr);
    // Reads a host file and checks it; "data" receives the whole file when given.
    static Check verifyFile(const QString &hostPath, QByteArray *data = nullptr,
                            const QByteArray &key = publicKey(), Signature *signature = nullptr);
    // The bytes the trailer follows (the file without its trailer); the data when unsigned.
    static QByteArray payload(const QByteArray &data);

    // The maker's side (tools/tarvel_sign) and tests. sign() returns an empty array for a
    // bad key, role or version.
    static bool generateKeyPair(QByteArray *publicKeyOut, QByteArray *secretKeyOut);
    static QByteArray sign(const QByteArray &data, const QByteArray &role, const QByteArray &version,
                           const QByteArray &secretKey);
    static QString describe(Check check);
};
