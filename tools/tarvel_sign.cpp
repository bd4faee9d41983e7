// The maker's signing tool for program, script, kernel and font updates.
//   tarvel_sign keygen <secret-key-file> <public-key-file>
//   tarvel_sign sign <secret-key-file> <file> [<signed-file>]   (default: <file>.signed)
//   tarvel_sign verify <public-key-file> <signed-file>
// Keys are hex text; the secret key file is created readable by its owner only and never
// belongs in the repository or on a panel.
#include "platform/SignedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tarvel_sign keygen <secret> <public>\n"
                         "       tarvel_sign sign <secret> <file> [<signed-file>]\n"
                         "       tarvel_sign verify <public> <signed-file>\n");
    return 2;
}

bool writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions perms)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    f.setPermissions(perms);
    return f.commit();
}

QByteArray readFile(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString cmd = args[0];
    bool ok = false;
    if (cmd == "keygen" && args.size() == 3) {
        QByteArray pk, sk;
        if (!SignedFile::generateKeyPair(&pk, &sk))
            return 1;
        if (!writeFile(args[1], sk.toHex() + '\n', QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || !writeFile(args[2], pk.toHex() + '\n',
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther)) {
            std::fprintf(stderr, "cannot write the key files\n");
            return 1;
        }
        return 0;
    }
    if (cmd == "sign" && (args.size() == 3 || args.size() == 4)) {
        const QByteArray sk = QByteArray::fromHex(readFile(args[1], &ok).trimmed());
        if (!ok || sk.size() != SignedFile::SecretKeySize) {
            std::fprintf(stderr, "bad secret key file\n");
            return 1;
        }
        const QByteArray data = readFile(args[2], &ok);
        if (!ok) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
            return 1;
        }
        const QString out = args.size() == 4 ? args[3] : args[2] + ".signed";
        QFile in(args[2]);
        if (!writeFile(out, SignedFile::sign(data, sk), in.permissions())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }
    if (cmd == "verify" && args.size() == 3) {
        const QByteArray pk = QByteArray::fromHex(readFile(args[1], &ok).trimmed());
        if (!ok || pk.size() != SignedFile::KeySize) {
            std::fprintf(stderr, "bad public key file\n");
            return 1;
        }
        const SignedFile::Check c = SignedFile::verifyFile(args[2], nullptr, pk);
        std::printf("%s\n", qPrintable(SignedFile::describe(c)));
        return c == SignedFile::Check::Valid ? 0 : 1;
    }
    return usage();
}
