/*
 * Appends an Ed25519 signature to a file as a text trailer, and finds, parses and checks that
 * trailer again through libsodium. Signing joins data, tag, role and version, signs these bytes
 * and adds the signature in hex. Checking looks for the tag near the end, splits the fields and
 * verifies the bytes before the digits. Both sides share the tag, so changing it leaves files
 * signed earlier unrecognised.
 */
#include "platform/SignedFile.h"

#include "platform/PanelPaths.h"

#include <QFile>

#include <sodium.h>

namespace {

bool sodiumReady()
{
    // sodium_init() returns 1 when the library was already set up and a negative number on
    // failure; the static keeps the first outcome for the whole process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray keyFromHex(const QByteArray &hex, int size)
{
    const QByteArray key = QByteArray::fromHex(hex.trimmed());
    // fromHex() skips characters that are not hex digits, so the length is what tells a bad key;
    // the empty result then fails the size test in verify().
    return key.size() == size ? key : QByteArray();
}

} // namespace

const QByteArray &SignedFile::trailerTag()
{
    static const QByteArray tag("\n# tarvel-ed25519 ");
    return tag;
}

int SignedFile::trailerSize(const QByteArray &role, const QByteArray &version)
{
    // For role "kernel" and version "1.2": 18 for the tag, 6 + 1, 3 + 1, 128 hex digits and the
    // newline make 158.
    return int(trailerTag().size() + role.size() + 1 + version.size() + 1) + 2 * crypto_sign_BYTES + 1;
}

bool SignedFile::isRole(const QByteArray &role)
{
    if (role.isEmpty() || role.size() > 32)
        return false;
    // A space must stay out of roles and versions, because verify() splits the trailer at spaces
    // and expects exactly three fields.
    for (const char c : role)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

bool SignedFile::isVersion(const QByteArray &version)
{
    if (version.isEmpty() || version.size() > 32 || version.startsWith('.') || version.endsWith('.')
        || version.contains(".."))
        return false;
    for (const char c : version)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

QByteArray SignedFile::publicKey()
{
    if (PanelPaths::isSimulated()) {
        const QByteArray override = qgetenv("TARVEL_UPDATE_PUBKEY");
        // A variable that is set but malformed gives an empty key, not the built-in one, so a
        // well-formed trailer then ends in BadSignature.
        if (!override.isEmpty())
            return keyFromHex(override, KeySize);
    }
    QFile f(QStringLiteral(":/conf/update_ed25519.pub"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return keyFromHex(f.readAll(), KeySize);
}

namespace {

// Where the trailer starts; -1 when the file has none. Only the end of the file is searched:
// a program may hold the tag's text in its body.
qsizetype trailerStart(const QByteArray &data)
{
    // 256 bytes; the longest trailer, with role and version of 32 characters each, takes 213.
    const qsizetype window = 2 * crypto_sign_BYTES + 128;
    if (!data.endsWith('\n'))
        return -1;
    const qsizetype from = qMax<qsizetype>(0, data.size() - window);
    const qsizetype at = data.lastIndexOf(SignedFile::trailerTag());
    return at >= from ? at : -1;
}

} // namespace

QByteArray SignedFile::payload(const QByteArray &data)
{
    const qsizetype at = trailerStart(data);
    return at < 0 ? data : data.left(at);
}

SignedFile::Check SignedFile::verify(const QByteArray &data, const QByteArray &key, Signature *signature)
{
    const qsizetype at = trailerStart(data);
    if (at < 0)
        return Check::Unsigned;
    const qsizetype fieldsAt = at + trailerTag().size();
    // The length leaves out the final newline. It cannot go negative: the tag ends in a space and
    // the data in a newline.
    const QList<QByteArray> fields = data.mid(fieldsAt, data.size() - 1 - fieldsAt).split(' ');
    if (fields.size() != 3 || !isRole(fields[0]) || !isVersion(fields[1]) || fields[2].size() != 2 * crypto_sign_BYTES)
        return Check::Malformed;
    if (!sodiumReady() || key.size() != KeySize)
        return Check::BadSignature;
    const QByteArray &hex = fields[2];
    const QByteArray sig = QByteArray::fromHex(hex);
    // 127 digits and one stray character still decode to 64 bytes, so the digits are compared
    // again after the round trip; capitals pass.
    if (sig.size() != crypto_sign_BYTES || sig.toHex() != hex.toLower())
        return Check::BadSignature;
    // Everything before the signature's digits is signed: the file, the role and the version.
    const qsizetype signedSize = data.size() - 1 - hex.size();
    const int rc = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char *>(sig.constData()),
        reinterpret_cast<const unsigned char *>(data.constData()), quint64(signedSize),
        reinterpret_cast<const unsigned char *>(key.constData()));
    if (rc != 0)
        return Check::BadSignature;
    if (signature) {
        signature->role = fields[0];
        signature->version = QVersionNumber::fromString(QString::fromLatin1(fields[1]));
    }
    return Check::Valid;
}

SignedFile::Check SignedFile::verifyFile(const QString &hostPath, QByteArray *data, const QByteArray &key,
                                         Signature *signature)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return Check::Unreadable;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Check::Unreadable;
    // Handed over whatever the signature check decides; the caller has to look at the result
    // before using the bytes.
    if (data)
        *data = all;
    return verify(all, key, signature);
}

bool SignedFile::generateKeyPair(QByteArray *publicKeyOut, QByteArray *secretKeyOut)
{
    if (!sodiumReady())
        return false;
    // Raw bytes, not the hex text that publicKey() reads.
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray sk(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pk.data()),
                        reinterpret_cast<unsigned char *>(sk.data()));
    *publicKeyOut = pk;
    *secretKeyOut = sk;
    return true;
}

QByteArray SignedFile::sign(const QByteArray &data, const QByteArray &role, const QByteArray &version,
                            const QByteArray &secretKey)
{
    if (!sodiumReady() || secretKey.size() != SecretKeySize || !isRole(role) || !isVersion(version))
        return {};
    // The closing space is signed too: verify() counts its signed size up to the first hex digit.
    const QByteArray covered = data + trailerTag() + role + ' ' + version + ' ';
    QByteArray sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(covered.constData()), quint64(covered.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return covered + sig.toHex() + '\n';
}

QString SignedFile::describe(Check check)
{
    switch (check) {
    case Check::Valid: return QStringLiteral("valid signature");
    case Check::Unsigned: return QStringLiteral("not signed");
    case Check::Malformed: return QStringLiteral("signature names no role or version");
    case Check::BadSignature: return QStringLiteral("bad signature");
    case Check::Unreadable: return QStringLiteral("unreadable");
    }
    return {};
}
