#include "machine/StickTransfers.h"

#include "core/SysPara.h"
#include "core/SysParaRecords.h"
#include "platform/FileTransfer.h"
#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
QString s_lastError;

constexpr QFileDevice::Permissions Executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions Plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr int ScriptTimeoutMs = 10 * 60 * 1000;

const QStringList FontFilters = {"*.qpf2", "*.qpf", "*.ttf", "*.ttc"};

QString stick(const QString &name) { return PanelPaths::resolve(QString(StickTransfers::StickFolder) + name); }

StickTransfers::Result fail(const QString &why)
{
    s_lastError = why;
    qWarning() << "stick:" << why;
    return StickTransfers::Result::Failed;
}

bool writeAtomically(const QString &hostPath, const QByteArray &data, QFileDevice::Permissions perms)
{
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QSaveFile out(hostPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    out.setPermissions(perms);
    return out.commit();
}

bool syncDisks() { return SystemRunner::instance().run("sync") == 0; }
} // namespace

QString StickTransfers::lastError() { return s_lastError; }

bool StickTransfers::stickPresent() { return QDir(PanelPaths::resolve(StickFolder)).exists(); }

StickTransfers::Result StickTransfers::exportConfig()
{
    if (!stickPresent())
        return Result::NoStick;
    if (!FileTransfer::copyReplacing(PanelPaths::resolve(SysPara::SysParaFile), stick("sysPara.bin")))
        return fail("cannot copy sysPara.bin to the stick");
    return Result::Done;
}

StickTransfers::Result StickTransfers::importConfig()
{
    QFile in(stick("sysPara.bin"));
    if (!in.exists())
        return Result::NoFile;
    if (in.size() != qint64(sizeof(SysParaRecord)))
        return Result::BadSize;
    if (!in.open(QIODevice::ReadOnly))
        return fail("cannot read the stick's sysPara.bin");
    const QByteArray data = in.readAll();
    if (data.size() != int(sizeof(SysParaRecord)))
        return Result::BadSize;
    if (!writeAtomically(PanelPaths::resolve(SysPara::SysParaFile), data, Plain))
        return fail("cannot write sysPara.bin");
    return Result::Done;
}

bool StickTransfers::runVerifiedScript(const QByteArray &script)
{
    // The checked bytes run from a copy of our own, so the stick cannot change them afterwards.
    const QString copy = PanelPaths::resolve("/tmp/tarvel_update_ss");
    if (!writeAtomically(copy, script, Executable))
        return false;
    const int rc = SystemRunner::instance().run("sh", {copy}, ScriptTimeoutMs);
    QFile::remove(copy);
    return rc == 0;
}

StickTransfers::Result StickTransfers::installFonts()
{
    const QString stickFolder = PanelPaths::resolve(StickFolder);
    const QStringList fonts = FileTransfer::plainFiles(stickFolder, FontFilters);
    if (fonts.isEmpty())
        return Result::NothingToInstall;   // the installed fonts stay
    QByteArray script;
    const bool hasScript = QFile::exists(stick(UpdateScript));
    for (const QString &name : fonts)
        if (SignedFile::verifyFile(stickFolder + "/" + name) != SignedFile::Check::Valid)
            return fail("font not validly signed: " + name);
    if (hasScript && SignedFile::verifyFile(stick(UpdateScript), &script) != SignedFile::Check::Valid)
        return fail("update script not validly signed");

    bool ok = true;
    const QString oldFolder = PanelPaths::resolve(FontFolderOld);
    FileTransfer::removeFiles(oldFolder, {"*.ttf", "*.ttc"});
    for (const QString &folder : {oldFolder, PanelPaths::resolve(FontFolder)}) {
        if (!QDir(folder).exists())
            continue;
        for (const QString &name : fonts) {
            QString why;
            if (!SignedFile::install(stickFolder + "/" + name, folder + "/" + name, Plain, &why)) {
                ok = false;
                s_lastError = why;
            }
        }
    }
    if (hasScript && !runVerifiedScript(script))
        ok = false;
    // Dot fonts and dictionaries are data.
    const QString zk = PanelPaths::resolve("/opt/zk/");
    QDir().mkpath(zk);
    if (QDir(stick("zk")).exists() && !FileTransfer::copyFiles(stick("zk"), zk))
        ok = false;
    if (!FileTransfer::copyFiles(stickFolder, PanelPaths::home(), {"*_utf8.txt"}))
        ok = false;
    syncDisks();
    return ok ? Result::Done : fail(s_lastError.isEmpty() ? QString("a font step failed") : s_lastError);
}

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

StickTransfers::Result StickTransfers::updateKernel()
{
    const QString image = stick(KernelImage);
    if (!QFile::exists(image))
        return Result::NoFile;
    QByteArray data;
    const SignedFile::Check check = SignedFile::verifyFile(image, &data);
    if (check != SignedFile::Check::Valid)
        return fail("kernel image: " + SignedFile::describe(check));
    const QString copy = PanelPaths::resolve("/tmp/uImage_am335x");
    if (!writeAtomically(copy, SignedFile::payload(data), Plain))
        return fail("cannot stage the kernel image");
    qDebug() << "start update...";
    SystemRunner &run = SystemRunner::instance();
    const bool ok = run.run("flash_erase", {"/dev/mtd6", "0x0", "40"}) == 0
        && run.run("nandwrite", {"-n", "-p", "-s", "0", "/dev/mtd6", copy}) == 0;
    QFile::remove(copy);
    syncDisks();
    return ok ? Result::Done : fail("flash erase or write failed");
}

StickTransfers::Result StickTransfers::updateSoftware(bool legacyPrograms)
{
    s_lastError.clear();
    const QString home = PanelPaths::home() + "/";
    struct Item {
        const char *name;
        QString target;
        QFileDevice::Permissions perms;
    };
    QList<Item> programs;
    if (legacyPrograms) {
        programs << Item{LegacyChineseProgram, home + LegacyChineseProgram, Executable}
                 << Item{LegacyEnglishProgram, home + LegacyEnglishProgram, Executable};
    }
    const Item mainProgram{ProgramName, home + ProgramName, Executable};
    const Item startScript{StartScript, PanelPaths::resolve("/etc/init.d/rcS"), Executable};
    const Item auxiliary{AuxiliaryProgram, home + AuxiliaryProgram, Executable};
    const Item emergency{EmergencyProgram, home + EmergencyProgram, Executable};

    // Every piece of code on the stick is checked before anything changes.
    QList<Item> all = programs;
    all << mainProgram << startScript << auxiliary << emergency;
    for (const Item &item : all) {
        const QString source = stick(item.name);
        if (!QFile::exists(source))
            continue;
        const SignedFile::Check check = SignedFile::verifyFile(source);
        if (check != SignedFile::Check::Valid)
            return fail(QString("%1: %2").arg(item.name, SignedFile::describe(check)));
    }
    QByteArray script;
    const bool hasScript = QFile::exists(stick(UpdateScript));
    if (hasScript) {
        const SignedFile::Check check = SignedFile::verifyFile(stick(UpdateScript), &script);
        if (check != SignedFile::Check::Valid)
            return fail("update script: " + SignedFile::describe(check));
    }

    bool ok = true;
    auto install = [&ok](const Item &item) {
        const QString source = stick(item.name);
        if (!QFile::exists(source))
            return true;
        QString why;
        if (!SignedFile::install(source, item.target, item.perms, &why)) {
            s_lastError = why;
            ok = false;
            return false;
        }
        return true;
    };

    if (legacyPrograms) {
        if (QFile::exists(stick(LegacyChineseProgram)) && install(programs[0])
            && !writeAtomically(PanelPaths::resolve(ChineseMarkerFile), QByteArray(), Plain))
            ok = false;
        install(programs[1]);
    }

    if (QFile::exists(stick(ProgramName))) {
        if (!FileTransfer::copyFiles(PanelPaths::resolve(StickFolder), home, {"*.qm"}))
            ok = false;
        if (!install(mainProgram)) {
            qWarning() << "stick: main program not installed:" << s_lastError;
            return Result::Failed;
        }
        install(startScript);
        install(auxiliary);
        install(emergency);
        if (hasScript && !runVerifiedScript(script)) {
            s_lastError = "update script failed";
            ok = false;
        }
        if (!syncDisks())
            ok = false;
        return ok ? Result::Done : fail(s_lastError);
    }

    if (hasScript) {
        install(startScript);
        install(auxiliary);
        install(emergency);
        if (!runVerifiedScript(script))
            ok = false;
    }
    syncDisks();
    if (!ok)
        return fail(s_lastError.isEmpty() ? QString("update script failed") : s_lastError);
    return Result::NothingToInstall;
}
