/*
 * Moves files between the USB stick and the panel and turns the outcome into a Result. Imports and
 * updates check what they read first, by size, by loading it or by signature and version, and
 * write to the panel afterwards. Installing fonts and updating the software can both run the
 * stick's update script, through checkScript before the changes and runVerifiedScript after the
 * files it accompanies. The reason for a failure is kept in s_lastError, shared by these static
 * methods and read through lastError().
 */
#include "machine/StickTransfers.h"

#include "core/SysPara.h"
#include "core/SysParaRecords.h"
#include "platform/DotFontFiles.h"
#include "platform/DataFileCheck.h"
#include "platform/FileTransfer.h"
#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"
#include "platform/SignedUpdate.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The trailing slash is needed: stick() joins by plain concatenation, so "/udisk/" and "ss" give
// "/udisk/ss".
const char *const StickTransfers::StickFolder = "/udisk/";
const char *const StickTransfers::ProgramName = "Tarvel";
const char *const StickTransfers::LegacyChineseProgram = "tarvel_cn";
const char *const StickTransfers::LegacyEnglishProgram = "tarvel_en";
const char *const StickTransfers::AuxiliaryProgram = "tarvel_aux";
const char *const StickTransfers::EmergencyProgram = "tarvel_rescue";
const char *const StickTransfers::UpdateScript = "ss";
const char *const StickTransfers::StartScript = "rcS";
const char *const StickTransfers::KernelImage = "uImage_am335x";
const char *const StickTransfers::ChineseMarkerFile = "/home/dov/chinese";
const char *const StickTransfers::FontFolderOld = "/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts/";
const char *const StickTransfers::FontFolder = "/usr/lib/fonts/";

namespace {
// Set by fail() and directly by steps that let the work go on after an error. It outlasts the
// call, so it can be read after the Result has been returned.
QString s_lastError;

// Mode 755: the owner may read, write and execute, the others read and execute.
constexpr QFileDevice::Permissions Executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;
// Mode 644, for data that must not be executable.
constexpr QFileDevice::Permissions Plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// 600000 ms, ten minutes.
constexpr int ScriptTimeoutMs = 10 * 60 * 1000;

// The QPF patterns are listed so that installFonts sees such files and refuses the stick, rather
// than passing over them silently.
const QStringList FontFilters = {"*.qpf2", "*.qpf", "*.ttf", "*.ttc"};

QString stick(const QString &name) { return PanelPaths::resolve(QString(StickTransfers::StickFolder) + name); }

// Records, logs and returns in one expression. Callers may pass s_lastError itself; assigning a
// QString to itself is harmless.
StickTransfers::Result fail(const QString &why)
{
    s_lastError = why;
    qWarning() << "stick:" << why;
    return StickTransfers::Result::Failed;
}

// QSaveFile writes to a temporary file and commit() renames it over the target, so a false return
// leaves the previous file in place. The result of mkpath is not looked at, since a missing folder
// makes open() fail.
bool writeAtomically(const QString &hostPath, const QByteArray &data, QFileDevice::Permissions perms)
{
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QSaveFile out(hostPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // A short write, for instance on a full disk, must be cancelled or the commit would put a
    // truncated file in place.
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    // Set before the commit, so the file does not appear under its final name with other
    // permissions.
    out.setPermissions(perms);
    return out.commit();
}

bool syncDisks() { return SystemRunner::instance().run("sync") == 0; }
} // namespace

QString StickTransfers::lastError() { return s_lastError; }

// The exports ask this before writing. The imports and updates look for their own files instead
// and report those as missing.
bool StickTransfers::stickPresent() { return QDir(PanelPaths::resolve(StickFolder)).exists(); }

StickTransfers::Result StickTransfers::exportConfig()
{
    if (!stickPresent())
        return Result::NoStick;
    if (!FileTransfer::copyReplacing(PanelPaths::resolve(SysPara::SysParaFile), stick("sysPara.bin")))
        return fail("cannot copy sysPara.bin to the stick");
    return Result::Done;
}

// Replaces the record's file only; the SysPara record in memory is not touched here.
StickTransfers::Result StickTransfers::importConfig()
{
    QFile in(stick("sysPara.bin"));
    if (!in.exists())
        return Result::NoFile;
    // The file is a raw image of SysParaRecord, so another length means another layout. This check
    // comes before the file is read into memory.
    if (in.size() != qint64(sizeof(SysParaRecord)))
        return Result::BadSize;
    if (!in.open(QIODevice::ReadOnly))
        return fail("cannot read the stick's sysPara.bin");
    const QByteArray data = in.readAll();
    // Checked again on the bytes actually read, because a read error or a pulled stick can return
    // fewer than size() promised.
    if (data.size() != int(sizeof(SysParaRecord)))
        return Result::BadSize;
    if (!writeAtomically(PanelPaths::resolve(SysPara::SysParaFile), data, Plain))
        return fail("cannot write sysPara.bin");
    return Result::Done;
}

// Hands back the very bytes that were checked, with their version, so the caller can run them
// later without reading the stick again. Both outputs count only when it returns true.
bool StickTransfers::checkScript(QByteArray *script, QVersionNumber *version)
{
    QFile in(stick(UpdateScript));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    *script = in.readAll();
    QString why;
    if (!SignedUpdate::check(*script, SignedUpdate::Role::UpdateScript, QString(), &why, version)) {
        s_lastError = "update script: " + why;
        return false;
    }
    return true;
}

bool StickTransfers::runVerifiedScript(const QByteArray &script, const QVersionNumber &version)
{
    // The checked bytes run from a copy of our own, so the stick cannot change them afterwards.
    const QString copy = PanelPaths::resolve("/tmp/tarvel_update_ss");
    if (!writeAtomically(copy, script, Executable))
        return false;
    // sh is given the copy's path, and the run is limited by ScriptTimeoutMs. The copy is removed
    // whatever the exit code.
    const int rc = SystemRunner::instance().run("sh", {copy}, ScriptTimeoutMs);
    QFile::remove(copy);
    // The version is recorded after success only, so a failed script does not count as the last
    // one run.
    if (rc == 0)
        SignedUpdate::recordVersion(SignedUpdate::Role::UpdateScript, version);
    return rc == 0;
}

// Works in two halves: up to the script check nothing on the panel changes and any refusal returns
// at once; after it, a failed step clears ok and the remaining steps are still tried.
StickTransfers::Result StickTransfers::installFonts()
{
    const QString stickFolder = PanelPaths::resolve(StickFolder);
    const QStringList fonts = FileTransfer::plainFiles(stickFolder, FontFilters);
    if (fonts.isEmpty())
        return Result::NothingToInstall;   // the installed fonts stay
    // Fonts are data: each must load in the font library before anything changes. The old
    // window server's QPF files are a format the library does not read.
    QList<QByteArray> fontData;
    for (const QString &name : fonts) {
        QFile in(stickFolder + "/" + name);
        const bool readable = in.open(QIODevice::ReadOnly);
        // An unreadable file still adds an empty entry, which keeps fontData[i] paired with
        // fonts[i] for the writing loop.
        fontData << (readable ? in.readAll() : QByteArray());
        const bool outline = name.endsWith(".ttf", Qt::CaseInsensitive) || name.endsWith(".ttc", Qt::CaseInsensitive);
        // The extension is tested first, so a QPF file fails here whatever it contains, and one
        // refused font stops the whole installation.
        if (!outline || !DataFileCheck::isFont(fontData.last()))
            return fail("font not accepted by the font library: " + name);
    }
    // The dot-font library's files, as its loader reads them; other files are not part of it.
    QStringList dotFonts;
    // A stick without a zk folder gives an empty list, so dot fonts are optional.
    for (const QFileInfo &f : QDir(stick("zk")).entryInfoList(QDir::Files)) {
        if (!DotFontFiles::acceptsLibraryFile(f.fileName(), f.size())) {
            // A file named like part of the library but not acceptable stops the installation; a
            // file with an unrelated name is merely skipped.
            if (DotFontFiles::isLibraryFile(f.fileName()))
                return fail("dot font not accepted: " + f.fileName());
            qWarning() << "stick: not a file of the dot-font library, skipped:" << f.fileName();
            continue;
        }
        dotFonts << f.fileName();
    }
    QByteArray script;
    QVersionNumber scriptVersion;
    const bool hasScript = QFile::exists(stick(UpdateScript));
    if (hasScript && !checkScript(&script, &scriptVersion))
        return fail(s_lastError);

    bool ok = true;
    const QString oldFolder = PanelPaths::resolve(FontFolderOld);
    // Clears the old folder's outline fonts before the new set goes in, so fonts absent from the
    // stick do not linger there. FontFolder is not cleared, only written over.
    FileTransfer::removeFiles(oldFolder, {"*.ttf", "*.ttc"});
    for (const QString &folder : {oldFolder, PanelPaths::resolve(FontFolder)}) {
        // A font folder that does not exist on this panel is skipped, not created.
        if (!QDir(folder).exists())
            continue;
        for (int i = 0; i < fonts.size(); ++i)
            if (!writeAtomically(folder + "/" + fonts[i], fontData[i], Plain)) {
                ok = false;
                s_lastError = "cannot write the font " + fonts[i];
            }
    }
    // Runs once the outline fonts are in place, but before the dot fonts and dictionaries are
    // copied.
    if (hasScript && !runVerifiedScript(script, scriptVersion))
        ok = false;
    const QString zk = PanelPaths::resolve("/opt/zk/");
    QDir().mkpath(zk);
    for (const QString &name : dotFonts)
        if (!FileTransfer::copyReplacing(stick("zk/" + name), zk + "/" + name))
            ok = false;
    // Dictionaries are data the input method reads as text.
    if (!FileTransfer::copyFiles(stickFolder, PanelPaths::home(), {"*_utf8.txt"}))
        ok = false;
    syncDisks();
    // The dot-font and dictionary copies set no text of their own, hence the general one.
    return ok ? Result::Done : fail(s_lastError.isEmpty() ? QString("a font step failed") : s_lastError);
}

// Folders missing on the panel are passed over without an error. Dot fonts go to zk on the stick,
// the place installFonts reads them from.
StickTransfers::Result StickTransfers::exportFonts()
{
    if (!stickPresent())
        return Result::NoStick;
    const QString stickFolder = PanelPaths::resolve(StickFolder);
    bool ok = true;
    for (const char *folder : {FontFolderOld, FontFolder}) {
        const QString from = PanelPaths::resolve(folder);
        if (QDir(from).exists() && !FileTransfer::copyFiles(from, stickFolder))
            ok = false;
    }
    QDir().mkpath(stick("zk"));
    const QString zk = PanelPaths::resolve("/opt/zk/");
    if (QDir(zk).exists() && !FileTransfer::copyFiles(zk, stick("zk")))
        ok = false;
    syncDisks();
    return ok ? Result::Done : fail("a font file could not be copied to the stick");
}

// The check and the staging come before the erase because there is no old file to fall back on:
// once the erase starts, the previous image is gone.
StickTransfers::Result StickTransfers::updateKernel()
{
    const QString image = stick(KernelImage);
    if (!QFile::exists(image))
        return Result::NoFile;
    QFile in(image);
    if (!in.open(QIODevice::ReadOnly))
        return fail("kernel image unreadable");
    const QByteArray data = in.readAll();
    QString why;
    QVersionNumber version;
    if (!SignedUpdate::check(data, SignedUpdate::Role::Kernel, QString(), &why, &version))
        return fail("kernel image: " + why);
    const QString copy = PanelPaths::resolve("/tmp/uImage_am335x");
    // The staged file holds the payload of the checked bytes, not the signed file as it lies on
    // the stick, and nandwrite reads this copy, so pulling the stick no longer matters.
    if (!writeAtomically(copy, SignedFile::payload(data), Plain))
        return fail("cannot stage the kernel image");
    qDebug() << "start update...";
    SystemRunner &run = SystemRunner::instance();
    // The && keeps nandwrite from running on a partition whose erase failed. In nandwrite, -p pads
    // the last page, as the image need not fill it.
    const bool ok = run.run("flash_erase", {"/dev/mtd6", "0x0", "40"}) == 0
        && run.run("nandwrite", {"-n", "-p", "-s", "0", "/dev/mtd6", copy}) == 0;
    QFile::remove(copy);
    syncDisks();
    // Recorded only when both commands returned 0, so a failed flash does not count as an
    // installed version.
    if (ok)
        SignedUpdate::recordVersion(SignedUpdate::Role::Kernel, version);
    return ok ? Result::Done : fail("flash erase or write failed");
}

// Checks everything present on the stick first, then installs. The main program decides the path:
// with it, its translations and companions follow; without it, the companions go in only alongside
// an update script.
StickTransfers::Result StickTransfers::updateSoftware(bool legacyPrograms)
{
    // Cleared on entry so that the text tested at the end belongs to this call.
    s_lastError.clear();
    const QString home = PanelPaths::home() + "/";
    using Role = SignedUpdate::Role;
    // Ties a name on the stick to its target, its permissions and the role it must be signed for,
    // so that the check and the installation use the same data.
    struct Item {
        const char *name;
        QString target;
        QFileDevice::Permissions perms;
        Role role;
    };
    QList<Item> programs;
    if (legacyPrograms) {
        // The order matters: below, programs[0] is the Chinese program and programs[1] the English
        // one.
        programs << Item{LegacyChineseProgram, home + LegacyChineseProgram, Executable, Role::LegacyChinese}
                 << Item{LegacyEnglishProgram, home + LegacyEnglishProgram, Executable, Role::LegacyEnglish};
    }
    const Item mainProgram{ProgramName, home + ProgramName, Executable, Role::Program};
    const Item startScript{StartScript, PanelPaths::resolve("/etc/init.d/rcS"), Executable, Role::StartScript};
    const Item auxiliary{AuxiliaryProgram, home + AuxiliaryProgram, Executable, Role::Auxiliary};
    const Item emergency{EmergencyProgram, home + EmergencyProgram, Executable, Role::Emergency};

    // Every piece of code on the stick is checked before anything changes: signed for the
    // place it goes to, not older than what is there, a program built for the panel.
    QList<Item> all = programs;
    all << mainProgram << startScript << auxiliary << emergency;
    for (const Item &item : all) {
        QFile source(stick(item.name));
        // Every piece is optional; a missing one is no error.
        if (!source.exists())
            continue;
        QString why;
        if (!source.open(QIODevice::ReadOnly) || !SignedUpdate::check(source.readAll(), item.role, item.target, &why))
            return fail(QString("%1: %2").arg(item.name, why.isEmpty() ? QString("unreadable") : why));
    }
    // Translation files (installed with the program) are data: each must load in QTranslator.
    const QStringList translations = QFile::exists(stick(ProgramName))
        ? FileTransfer::plainFiles(PanelPaths::resolve(StickFolder), {"*.qm"})
        : QStringList();
    for (const QString &name : translations) {
        QFile in(stick(name));
        if (!in.open(QIODevice::ReadOnly) || !DataFileCheck::isTranslation(in.readAll()))
            return fail("translation not accepted: " + name);
    }
    QByteArray script;
    QVersionNumber scriptVersion;
    const bool hasScript = QFile::exists(stick(UpdateScript));
    if (hasScript && !checkScript(&script, &scriptVersion))
        return fail(s_lastError);

    bool ok = true;
    // Returns true for a file that is not on the stick. A failure also clears ok through the
    // captured reference, which is why most callers can ignore the return value.
    auto install = [&ok](const Item &item) {
        const QString source = stick(item.name);
        if (!QFile::exists(source))
            return true;
        QString why;
        if (!SignedUpdate::install(source, item.role, item.target, item.perms, &why)) {
            s_lastError = why;
            ok = false;
            return false;
        }
        return true;
    };

    if (legacyPrograms) {
        // The explicit exists test is needed because install() also returns true for a missing
        // file; without it the marker would be written when no Chinese program came. The marker is
        // an empty file.
        if (QFile::exists(stick(LegacyChineseProgram)) && install(programs[0])
            && !writeAtomically(PanelPaths::resolve(ChineseMarkerFile), QByteArray(), Plain))
            ok = false;
        install(programs[1]);
    }

    if (QFile::exists(stick(ProgramName))) {
        for (const QString &name : translations)
            if (!FileTransfer::copyReplacing(stick(name), home + name))
                ok = false;
        // Stops here so that the start script, the companions and the update script do not go in
        // beside a program that was not replaced.
        if (!install(mainProgram)) {
            qWarning() << "stick: main program not installed:" << s_lastError;
            return Result::Failed;
        }
        install(startScript);
        install(auxiliary);
        install(emergency);
        // Runs after the files above are installed, even if a companion failed; ok keeps that
        // earlier failure.
        if (hasScript && !runVerifiedScript(script, scriptVersion)) {
            s_lastError = "update script failed";
            ok = false;
        }
        if (!syncDisks())
            ok = false;
        return ok ? Result::Done : fail(s_lastError);
    }

    // Example: a stick with only rcS and ss gets rcS installed and ss run, while one with rcS
    // alone changes nothing. Both end in NothingToInstall unless a step fails, since that result
    // speaks of the main program.
    if (hasScript) {
        install(startScript);
        install(auxiliary);
        install(emergency);
        if (!runVerifiedScript(script, scriptVersion))
            ok = false;
    }
    syncDisks();
    if (!ok)
        return fail(s_lastError.isEmpty() ? QString("update script failed") : s_lastError);
    return Result::NothingToInstall;
}
