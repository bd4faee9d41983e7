// The maker's signing tool for program, script and kernel updates.
//   tarvel_sign keygen <secret-key-file> <public-key-file>
//   tarvel_sign sign <secret-key-file> <role> <version> <file> [<signed-file>]   (default: <file>.signed)
//   tarvel_sign verify <public-key-file> <signed-file>
// The role says what the file is (program, program-cn, program-en, auxiliary, emergency,
// start-script, update-script, kernel); the version is dotted numbers. Both are signed.
// Keys are hex text; the secret key file is created readable by its owner only and never
// belongs in the repository or on a panel.
#include "platform/SignedFile.h"
#include "platform/SignedUpdate.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns 2, the exit code for a command line that cannot be used; main returns 1 when the work
// itself fails, so a calling script can tell the two apart.
int usage()
{
    std::fprintf(stderr, "usage: tarvel_sign keygen <secret> <public>\n"
                         "       tarvel_sign sign <secret> <role> <version> <file> [<signed-file>]\n"
                         "       tarvel_sign verify <public> <signed-file>\n"
                         "roles: program program-cn program-en auxiliary emergency start-script update-script kernel\n");
    return 2;
}

// QSaveFile writes to a temporary file and replaces path only at commit(), so a short write
// returns false and leaves an existing file as it was.
bool writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions perms)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    f.setPermissions(perms);
    return f.commit();
}

// A file that cannot be opened and an empty one both give an empty array; only *ok tells them
// apart, and each call overwrites it.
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
    // The count includes the command word but not the program name, which mid(1) dropped: keygen
    // with its two paths makes 3.
    if (cmd == "keygen" && args.size() == 3) {
        QByteArray pk, sk;
        if (!SignedFile::generateKeyPair(&pk, &sk))
            return 1;
        // The secret key goes first, and || skips the public one if that fails, so no new public
        // key is written without its secret.
        if (!writeFile(args[1], sk.toHex() + '\n', QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || !writeFile(args[2], pk.toHex() + '\n',
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther)) {
            std::fprintf(stderr, "cannot write the key files\n");
            return 1;
        }
        return 0;
    }
    if (cmd == "sign" && (args.size() == 5 || args.size() == 6)) {
        const QByteArray role = args[2].toLatin1(), version = args[3].toLatin1();
        bool known = false;
        // The walk needs Program to stay the first role and Kernel the last, with no gaps between;
        // a role added after Kernel is refused here until the bound moves.
        for (int r = int(SignedUpdate::Role::Program); r <= int(SignedUpdate::Role::Kernel); ++r)
            known = known || SignedUpdate::roleName(SignedUpdate::Role(r)) == role;
        if (!known || !SignedFile::isVersion(version)) {
            std::fprintf(stderr, "unknown role or bad version (numbers and dots)\n");
            return 2;
        }
        // trimmed() takes off the newline keygen adds. fromHex() skips characters that are not hex
        // instead of failing, so the size test below is what catches a damaged or cut key.
        const QByteArray sk = QByteArray::fromHex(readFile(args[1], &ok).trimmed());
        if (!ok || sk.size() != SignedFile::SecretKeySize) {
            std::fprintf(stderr, "bad secret key file\n");
            return 1;
        }
        const QByteArray data = readFile(args[4], &ok);
        if (!ok) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[4]));
            return 1;
        }
        const QString out = args.size() == 6 ? args[5] : args[4] + ".signed";
        // Never opened, only asked for its permissions: the signed copy gets the same ones, so an
        // executable script stays executable.
        QFile in(args[4]);
        if (!writeFile(out, SignedFile::sign(data, role, version, sk), in.permissions())) {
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
        SignedFile::Signature signature;
        const SignedFile::Check c = SignedFile::verifyFile(args[2], nullptr, pk, &signature);
        if (c == SignedFile::Check::Valid)
            std::printf("%s: %s %s\n", qPrintable(SignedFile::describe(c)), signature.role.constData(),
                        qPrintable(signature.version.toString()));
        else
            std::printf("%s\n", qPrintable(SignedFile::describe(c)));
        return c == SignedFile::Check::Valid ? 0 : 1;
    }
    // A known command with the wrong number of arguments also ends here, because each branch tests
    // both.
    return usage();
}
