/*
 * Decides whether a signed file may take a role on the panel, and puts it in place. install()
 * reads the source once, has check() judge those bytes, writes them beside the target, commits and
 * then records the version. check() tests signature, role, version and, for programs, the ELF
 * header in that order, and stops at the first that fails. The version floor comes from the record
 * file and from the installed file's own trailer, so losing one leaves the other.
 */
#include "platform/SignedUpdate.h"

#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace {

const char *const VersionRecord = "/home/dov/conf/update_versions";

struct Elf {
    quint8 wordClass;   // 1: 32-bit, 2: 64-bit
    quint16 machine;
};
constexpr Elf PanelElf{1, 40};   // ARM
#if defined(__x86_64__)
constexpr Elf HostElf{2, 62};
#elif defined(__aarch64__)
constexpr Elf HostElf{2, 183};
#elif defined(__i386__)
constexpr Elf HostElf{1, 3};
#else
constexpr Elf HostElf = PanelElf;
#endif

bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

// These names are signed into the trailers and written to the version record; changing one makes
// files signed for it fail the role test and hides its recorded version.
QByteArray SignedUpdate::roleName(Role role)
{
    switch (role) {
    case Role::Program: return "program";
    case Role::LegacyChinese: return "program-cn";
    case Role::LegacyEnglish: return "program-en";
    case Role::Auxiliary: return "auxiliary";
    case Role::Emergency: return "emergency";
    case Role::StartScript: return "start-script";
    case Role::UpdateScript: return "update-script";
    case Role::Kernel: return "kernel";
    }
    return {};
}

bool SignedUpdate::isProgram(Role role)
{
    return role == Role::Program || role == Role::LegacyChinese || role == Role::LegacyEnglish
        || role == Role::Auxiliary || role == Role::Emergency;
}

// The 52 bytes asked for are the size of a 32-bit ELF header and cover the reads at offsets 16 and
// 18. Nothing past the header is looked at.
bool SignedUpdate::isPanelExecutable(const QByteArray &data)
{
    // e_ident: magic, class, data (1: little-endian), version; then e_type and e_machine.
    if (data.size() < 52 || !data.startsWith("\x7f" "ELF") || data[5] != 1 || data[6] != 1)
        return false;
    const quint16 type = qFromLittleEndian<quint16>(data.constData() + 16);
    const quint16 machine = qFromLittleEndian<quint16>(data.constData() + 18);
    if (type != 2 && type != 3)   // executable or position-independent executable
        return false;
    const Elf elf{quint8(data[4]), machine};
    auto is = [&elf](const Elf &e) { return elf.wordClass == e.wordClass && elf.machine == e.machine; };
    // An x86_64 build has the pair 2 and 62: it passes on the simulated panel and is refused on
    // the device.
    return is(PanelElf) || (PanelPaths::isSimulated() && is(HostElf));
}

QVersionNumber SignedUpdate::recordedVersion(Role role)
{
    QFile f(PanelPaths::resolve(VersionRecord));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray name = roleName(role);
    QVersionNumber found;
    // The last fitting line of the role wins, and lines of another shape are passed over, such as
    // one with a third field.
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 2 && fields[0] == name && SignedFile::isVersion(fields[1]))
            found = QVersionNumber::fromString(QString::fromLatin1(fields[1]));
    }
    return found;
}

// Rewrites the whole record: other roles' lines are kept, this role's are dropped, and one new
// line goes to the end. The version is stored as given; comparing it is left to check().
bool SignedUpdate::recordVersion(Role role, const QVersionNumber &version)
{
    const QString path = PanelPaths::resolve(VersionRecord);
    QByteArray kept;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : in.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && line.trimmed().split(' ').value(0) != roleName(role))
                kept += line.trimmed() + '\n';
        in.close();
    }
    kept += roleName(role) + ' ' + version.toString().toLatin1() + '\n';
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(kept) != kept.size())
        return false;
    return out.commit();
}

bool SignedUpdate::check(const QByteArray &data, Role role, const QString &installed, QString *why,
                         QVersionNumber *version)
{
    SignedFile::Signature signature;
    const SignedFile::Check check = SignedFile::verify(data, SignedFile::publicKey(), &signature);
    if (check != SignedFile::Check::Valid)
        return fail(why, SignedFile::describe(check));
    if (signature.role != roleName(role))
        return fail(why, QStringLiteral("signed as %1, not as %2")
                             .arg(QString::fromLatin1(signature.role), QString::fromLatin1(roleName(role))));
    // Not older than what is installed: the installed file's own signed version (when it
    // carries a valid one for this role) and the last version recorded for the role.
    QVersionNumber floor = recordedVersion(role);
    if (!installed.isEmpty()) {
        SignedFile::Signature current;
        // A target that is missing, unsigned or signed for another role leaves the floor as
        // recorded.
        if (SignedFile::verifyFile(installed, nullptr, SignedFile::publicKey(), &current) == SignedFile::Check::Valid
            && current.role == roleName(role) && current.version > floor)
            floor = current.version;
    }
    // With 1.4 recorded and 1.6 installed the floor is 1.6: 1.5 is refused, 1.6 may be installed
    // again, and 1.10 is newer because the parts compare as numbers. A null floor lets a first
    // version in.
    if (!floor.isNull() && signature.version < floor)
        return fail(why, QStringLiteral("version %1 is older than the installed %2")
                             .arg(signature.version.toString(), floor.toString()));
    if (isProgram(role) && !isPanelExecutable(SignedFile::payload(data)))
        return fail(why, QStringLiteral("not an executable of the panel"));
    if (version)
        *version = signature.version;
    return true;
}

bool SignedUpdate::install(const QString &source, Role role, const QString &target,
                           QFileDevice::Permissions permissions, QString *why)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(why, QStringLiteral("unreadable: %1").arg(source));
    // The same bytes are checked and written, so a source that changes meanwhile cannot put
    // unchecked content in place.
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(why, QStringLiteral("unreadable: %1").arg(source));
    QVersionNumber version;
    QString reason;
    if (!check(data, role, target, &reason, &version))
        return fail(why, reason + ": " + source);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(why, QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    if (out.write(data) != data.size()) {
        const QString error = out.errorString();
        out.cancelWriting();
        return fail(why, QStringLiteral("write failed %1: %2").arg(target, error));
    }
    // Set before the commit, while the data still has its temporary name, so the mode does not
    // have to follow after the rename.
    out.setPermissions(permissions);
    if (!out.commit())
        return fail(why, QStringLiteral("commit failed %1: %2").arg(target, out.errorString()));
    // Only a warning: the new file is already in place, and its trailer still gives check() its
    // version next time.
    if (!recordVersion(role, version))
        qWarning("update version not recorded: %s", roleName(role).constData());
    return true;
}
