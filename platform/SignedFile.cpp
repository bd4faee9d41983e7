#include "platform/SignedFile.h"

#include "platform/PanelPaths.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray keyFromHex(const QByteArray &hex, int size)
{
    const QByteArray key = QByteArray::fromHex(hex.trimmed());
    return key.size() == size ? key : QByteArray();
}

} // namespace

const QByteArray &SignedFile::trailerTag()
{
    static const QByteArray tag("\n# tarvel-ed25519 ");
    return tag;
}

int SignedFile::trailerSize()
{
    return int(trailerTag().size()) + 2 * crypto_sign_BYTES + 1;
}

QByteArray SignedFile::publicKey()
{
    if (PanelPaths::isSimulated()) {
        const QByteArray override = qgetenv("TARVEL_UPDATE_PUBKEY");
        if (!override.isEmpty())
            return keyFromHex(override, KeySize);
    }
    QFile f(QStringLiteral(":/conf/update_ed25519.pub"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return keyFromHex(f.readAll(), KeySize);
}

QByteArray SignedFile::payload(const QByteArray &data)
{
    const int n = trailerSize();
    if (data.size() < n || !data.endsWith('\n'))
        return data;
    const qsizetype at = data.size() - n;
    if (data.mid(at, trailerTag().size()) != trailerTag())
        return data;
    return data.left(at);
}

SignedFile::Check SignedFile::verify(const QByteArray &data, const QByteArray &key)
{
    if (!sodiumReady() || key.size() != KeySize)
        return Check::BadSignature;
    const QByteArray body = payload(data);
    if (body.size() == data.size())
        return Check::Unsigned;
    const QByteArray hex = data.mid(body.size() + trailerTag().size(), 2 * crypto_sign_BYTES);
    const QByteArray sig = QByteArray::fromHex(hex);
    if (sig.size() != crypto_sign_BYTES || sig.toHex() != hex.toLower())
        return Check::BadSignature;
    const int rc = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char *>(sig.constData()),
        reinterpret_cast<const unsigned char *>(body.constData()), quint64(body.size()),
        reinterpret_cast<const unsigned char *>(key.constData()));
    return rc == 0 ? Check::Valid : Check::BadSignature;
}

SignedFile::Check SignedFile::verifyFile(const QString &hostPath, QByteArray *data, const QByteArray &key)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return Check::Unreadable;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Check::Unreadable;
    if (data)
        *data = all;
    return verify(all, key);
}

bool SignedFile::install(const QString &source, const QString &target,
                         QFileDevice::Permissions permissions, QString *error, const QByteArray &key)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QByteArray data;
    const Check check = verifyFile(source, &data, key);
    if (check != Check::Valid)
        return fail(describe(check) + ": " + source);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    if (out.write(data) != data.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return fail(QStringLiteral("write failed %1: %2").arg(target, why));
    }
    out.setPermissions(permissions);
    if (!out.commit())
        return fail(QStringLiteral("commit failed %1: %2").arg(target, out.errorString()));
    return true;
}

bool SignedFile::generateKeyPair(QByteArray *publicKeyOut, QByteArray *secretKeyOut)
{
    if (!sodiumReady())
        return false;
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray sk(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pk.data()),
                        reinterpret_cast<unsigned char *>(sk.data()));
    *publicKeyOut = pk;
    *secretKeyOut = sk;
    return true;
}

QByteArray SignedFile::sign(const QByteArray &data, const QByteArray &secretKey)
{
    if (!sodiumReady() || secretKey.size() != SecretKeySize)
        return {};
    QByteArray sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return data + trailerTag() + sig.toHex() + '\n';
}

QString SignedFile::describe(Check check)
{
    switch (check) {
    case Check::Valid: return QStringLiteral("valid signature");
    case Check::Unsigned: return QStringLiteral("not signed");
    case Check::BadSignature: return QStringLiteral("bad signature");
    case Check::Unreadable: return QStringLiteral("unreadable");
    }
    return {};
}
