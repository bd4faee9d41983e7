// The system-management page's stick transfers and signed updates, service password, clock,
// factory reset, touch-screen scripts and calibration, on a stick tree in the test root.

#include "ElfImage.h"
#include "ScreenWindowRig.h"
#include "SystemManageRig.h"
#include "builds/BuildProfiles.h"
#include "core/RunStatusLog.h"
#include "platform/ClockService.h"
#include "platform/SignedFile.h"
#include "platform/SignedUpdate.h"
#include "platform/SystemRunner.h"
#include "settings/DialogAuthorization.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

namespace {
// Both old bodies are kept as constants so that a refused update can be checked byte for byte: the
// installed files must still equal exactly what the test wrote before the button was pressed.
const QByteArray OldProgramBody = "old program\n";
const QByteArray OldStartScript = "#!/bin/sh\n# old rcS\n";
const QString Password = "1234505";   // code 12345, the rig's day is the 5th

// Reads a whole file or Qt resource (":/...") in one go. A path that cannot be opened gives an
// empty array, so a caller cannot tell a missing file from an empty one.
QByteArray resource(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A translation file and an outline font that their libraries load.
QByteArray validTranslation() { return resource(QStringLiteral(TARVEL_BIN_DIR "/6.2.01/english.qm")); }
QByteArray validFont() { return resource(QStringLiteral(TARVEL_FONT_STAGE "/Loma.ttf")); }

// Turns the runner's records into bare program names in the order they were recorded. Directories
// are cut off by QFileInfo, so expectations stay the same wherever a tool is installed.
QStringList ranPrograms()
{
    QStringList out;
    for (const auto &r : SystemRunner::instance().records())
        out << QFileInfo(r.program).fileName();
    return out;
}
} // namespace

// QtTest runs the private slots in declaration order and calls each test once per row of its
// "_data" partner. The key pair is made once and shared by the tests that sign; beyond that, each
// test builds its own rig or root, so no files pass from one row to the next.
class TestSystemManageStick : public QObject {
    Q_OBJECT
    QByteArray m_pk, m_sk;

    // Signs with the test's own private key. The role names what the file may be used as, and the
    // default version 6.2.2 is one step above the 6.2.1 that the update tests install first, so a
    // file signed without an explicit version counts as newer.
    QByteArray sign(const QByteArray &data, const QByteArray &role, const QByteArray &version = "6.2.2") const
    {
        return SignedFile::sign(data, role, version, m_sk);
    }

private slots:
    // Must run before any update is tried: the public key is handed over through the environment
    // as hex, and only signatures made with the matching m_sk are then accepted. If key generation
    // fails here, QtTest skips the tests instead of failing each one for the same reason.
    void initTestCase()
    {
        QVERIFY(SignedFile::generateKeyPair(&m_pk, &m_sk));
        qputenv("TARVEL_UPDATE_PUBKEY", m_pk.toHex());
    }
    // The runner is one instance for the whole process. Without this, ranPrograms() would also
    // list what earlier rows started.
    void init() { SystemRunner::instance().clearRecords(); }
    // A failing QVERIFY or QCOMPARE returns from the test at once, so the build profile is put
    // back here rather than at the end of each test that selects one.
    void cleanup() { BuildProfile::select(BuildProfile::reference()); }

    void exportConfig_data();
    void exportConfig();
    void importConfig_data();
    void importConfig();
    void servicePassword_data();
    void servicePassword();
    void softwareUpdate_data();
    void softwareUpdate();
    void legacyProgramsPerBuild_data();
    void legacyProgramsPerBuild();
    void kernelUpdate_data();
    void kernelUpdate();
    void fonts_data();
    void fonts();
    void realTimeStickUpdate();
    void timeDialog_data();
    void timeDialog();
    void timeDialogCancel();
    void factoryReset();
    void touchScreenType_data();
    void touchScreenType();
    void touchScreenSwitch_data();
    void touchScreenSwitch();
    void screenCalibration_data();
    void screenCalibration();
    void codeFileHoldsNoCode();
};

void TestSystemManageStick::exportConfig_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QString>("box");
    QTest::newRow("stick") << true << "提示/成功导出配置到U盘";
    QTest::newRow("no stick") << false << "错误/检测不到U盘";
}

// The expected texts are "title/text" pairs in the order the boxes appear: first the question,
// then the outcome. Without a stick the question is still asked, and the error comes after it.
void TestSystemManageStick::exportConfig()
{
    QFETCH(bool, stick);
    QFETCH(QString, box);
    SystemManageRig rig;
    // Puts the record on disk first, so there is a file to export and to compare the copy with.
    rig.sp->saveParaToFile();
    // The folder /udisk in the test root stands for an inserted stick; leaving it out is the "no
    // stick" row.
    if (stick)
        QDir().mkpath(rig.root.path("/udisk"));
    // One queued answer is enough for both boxes: it serves the question, and the result box needs
    // no answer of its own.
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonExportConfToUDisk_clicked();
    QCOMPARE(rig.boxTexts(), (QStringList{"警告/是否确认导出配置到U盘?", box}));
    if (stick)
        QCOMPARE(rig.root.readFile("/udisk/sysPara.bin"), rig.root.readFile("/home/dov/conf/sysPara.bin"));
}

void TestSystemManageStick::importConfig_data()
{
    // The record is taken as raw bytes, so its exact size is the test for a fitting file. The rows
    // sit on both sides of that limit: one byte less, one byte more, and nothing at all.
    QTest::addColumn<int>("size");   // -1: no file on the stick
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("exact record") << int(sizeof(SysParaRecord)) << "提示/从U盘成功导入配置，重启后生效!" << true;
    QTest::newRow("one byte short") << int(sizeof(SysParaRecord)) - 1 << "错误/配置文件大小不对,导入失败!" << false;
    QTest::newRow("one byte long") << int(sizeof(SysParaRecord)) + 1 << "错误/配置文件大小不对,导入失败!" << false;
    QTest::newRow("empty") << 0 << "错误/配置文件大小不对,导入失败!" << false;
    QTest::newRow("missing") << -1 << "错误/配置文件/udisk/sysPara.bin不存在!" << false;
}

// Builds a stick file from the live record with one changed field, imports it, and checks either
// that the change arrives in memory or that neither disk nor memory moved.
void TestSystemManageStick::importConfig()
{
    QFETCH(int, size);
    QFETCH(QString, box);
    QFETCH(bool, loaded);
    SystemManageRig rig;
    rig.sp->saveParaToFile();
    // The file and the set-point are noted before the import, since a refusal must leave both as
    // they were.
    const QByteArray before = rig.root.readFile("/home/dov/conf/sysPara.bin");
    const qint32 setPointBefore = rig.para().pressureSetpoint;
    if (size >= 0) {
        // Works on a copy. Changing the rig's record directly would make the later check for 777
        // pass without any import.
        SysParaRecord r = rig.para();
        r.pressureSetpoint = 777;
        QByteArray data(reinterpret_cast<const char *>(&r), sizeof(r));
        // Cuts or lengthens the image to the row's size, filling with zero bytes. At the exact
        // size nothing changes; at one byte more a single zero is appended; at 0 the file exists
        // but is empty, which differs from the missing file of size -1.
        data.resize(size, '\0');
        rig.root.writeFile("/udisk/sysPara.bin", data);
    }
    // The spy has to be attached before the click, because the signal is sent while the slot runs.
    QSignalSpy changed(rig.page, &SystemManage::configChanged);
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonImportConfFromUdisk_clicked();
    QCOMPARE(rig.boxTexts(), (QStringList{"警告/是否确认从U盘导入配置?", box}));
    // A successful import announces itself exactly once. A refused one sends nothing, so no
    // listener reloads a record that did not change.
    QCOMPARE(changed.size(), loaded ? 1 : 0);
    if (loaded) {
        // The window reloads the record at once.
        QCOMPARE(rig.para().pressureSetpoint, 777);
    } else {
        QCOMPARE(rig.root.readFile("/home/dov/conf/sysPara.bin"), before);
        QCOMPARE(rig.para().pressureSetpoint, setPointBefore);
    }
}

// An accepted password begins with the stored code and ends with the two-digit day of the month.
// With code 12345 on the 5th, "1234505" fits, and so does "12345abc05", because what stands
// between the two parts is ignored.
void TestSystemManageStick::servicePassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("code and day") << "1234505" << true;
    QTest::newRow("longer, code first, day last") << "12345abc05" << true;
    // The code is right but the day is 04, which shows that a password stops working when the date
    // changes.
    QTest::newRow("yesterday") << "1234504" << false;
    QTest::newRow("wrong code") << "5432105" << false;
    // Ends with the right day, but its first five characters are 12340, so the code does not
    // match.
    QTest::newRow("too short") << "123405" << false;
    QTest::newRow("empty") << "" << false;
}

// Covers the software prompt from typing to unlocking, then shows that the unlock does not carry
// over to the kernel prompt.
void TestSystemManageStick::servicePassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    SystemManageRig rig;
    QVERIFY(rig.page->codes.setCode(SystemManage::ServiceCodeName, "12345"));
    // The text goes straight into the field and the accepted slot is called directly, so the
    // dialog never has to be shown.
    rig.page->softwareUpdatePrompt->ui->lineEditAuth->setText(typed);
    // Cancelling the confirmation ends the run right after the password check, so no stick or
    // update file is needed here.
    rig.answers = {MessageBoxService::Cancel};   // the confirmation
    rig.page->ondialogAuthorizationAccepted();
    // The check is still running when the slot returns. This wait keeps the event loop turning
    // until the result is in, for at most 10 seconds; looking at the boxes earlier would find
    // none.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.page->softwareUpdatePrompt->isChecking(), 10000);
    // Bit 0 of pendingBits mirrors the result: set after an accepted password, clear after a
    // refused one.
    QCOMPARE(bool(rig.status().pendingBits & 0x01), accepted);
    QCOMPARE(rig.boxTexts(), accepted ? QStringList{"警告/是否确认更新软件?"} : QStringList{"提示/密码不正确！"});
    if (!accepted)
        return;
    // Unlocked: the next press goes straight to the confirmation, the kernel still asks.
    MessageBoxService::clearHistory();
    // The queue is filled again because the first Cancel has been used up by the first
    // confirmation.
    rig.answers = {MessageBoxService::Cancel};
    rig.page->on_pushButtonUpdateSoftware_pressed();
    QCOMPARE(rig.boxTexts(), QStringList{"警告/是否确认更新软件?"});
    MessageBoxService::clearHistory();
    // Opens the kernel prompt, which keeps its own lock. It must come up with an empty field, and
    // accepting it empty is refused like any wrong password, although the software side is already
    // unlocked.
    rig.page->on_pushButtonGhost_pressed();
    QVERIFY(rig.page->systemUpdatePrompt->isVisible());
    QCOMPARE(rig.page->systemUpdatePrompt->getAuth(), QString());
    rig.page->on_dialogSysUpdateAuthorizationAccepted();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.page->systemUpdatePrompt->isChecking(), 10000);
    QCOMPARE(rig.boxTexts(), QStringList{"提示/密码不正确！"});
    rig.page->systemUpdatePrompt->hide();
}

// Each row names what lies on the stick, and the test body turns that name into files. The
// installed program is version 6.2.1, so 6.2.2 and 7.0 may replace it and 6.2.0 may not.
void TestSystemManageStick::softwareUpdate_data()
{
    QTest::addColumn<QString>("stick");   // what the stick holds
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("installed");
    QTest::newRow("signed") << "signed" << "提示/软件更新成功,重启后生效!" << true;
    QTest::newRow("newer version") << "newer" << "提示/软件更新成功,重启后生效!" << true;
    QTest::newRow("older version") << "older" << "错误/更新失败！" << false;
    // Here the signature is valid, but it was given for the role "update-script", so it does not
    // count for the program file.
    QTest::newRow("signed update script as the program") << "script as program" << "错误/更新失败！" << false;
    // The reverse case: role and signature fit the program, but the content is a font. A valid
    // signature does not replace the look at the content.
    QTest::newRow("signed font as the program") << "font as program" << "错误/更新失败！" << false;
    QTest::newRow("font in the older signed form") << "old form" << "错误/更新失败！" << false;
    QTest::newRow("program of another machine") << "other machine" << "错误/更新失败！" << false;
    QTest::newRow("program signed as the start script") << "program as rcS" << "错误/更新失败！" << false;
    // One bad companion file stops the whole set. The program in this row is valid and newer, yet
    // it must not be installed without its translation. The row with the unsigned start script
    // works the same way.
    QTest::newRow("garbage translation") << "garbage qm" << "错误/更新失败！" << false;
    QTest::newRow("unsigned") << "unsigned" << "错误/更新失败！" << false;
    QTest::newRow("tampered") << "tampered" << "错误/更新失败！" << false;
    QTest::newRow("cut half-way") << "cut" << "错误/更新失败！" << false;
    QTest::newRow("signed by another key") << "other key" << "错误/更新失败！" << false;
    QTest::newRow("signed program, unsigned start script") << "bad rcS" << "错误/更新失败！" << false;
    // A signed script with nothing else does run, but the box still reports that no software was
    // found. With an unsigned script, the next row, nothing runs and the update fails.
    QTest::newRow("only the update script") << "script only" << "错误/找不到更新软件！" << false;
    QTest::newRow("unsigned update script alone") << "bad script only" << "错误/更新失败！" << false;
}

// Prepares an installed machine and a stick, runs the update through the password prompt, and then
// checks the target files, the programs started and the leftovers. One body serves both outcomes,
// so a new stick variant needs just a row and a branch here.
void TestSystemManageStick::softwareUpdate()
{
    QFETCH(QString, stick);
    QFETCH(QString, box);
    QFETCH(bool, installed);
    SystemManageRig rig;
    rig.page->codes.setCode(SystemManage::ServiceCodeName, "12345");
    // The version of the installed program comes from its own signature, so it has to be a signed
    // file; 6.2.1 is the mark the stick's version is measured against.
    const QByteArray oldProgram = sign(armProgram(OldProgramBody), "program", "6.2.1");
    rig.root.writeFile("/home/dov/Tarvel", oldProgram);
    rig.root.writeFile("/etc/init.d/rcS", OldStartScript);

    const QByteArray program = armProgram(QByteArray("new program ") + QByteArray(5000, 'x'));
    const QByteArray startScript = "#!/bin/sh\n# new rcS\n";
    const QByteArray script = "#!/bin/sh\necho done\n";
    // Kept apart from onStick, because the success check compares the installed file with this
    // signed form, signature included.
    const QByteArray installedProgram = sign(program, "program", stick == "newer" ? "7.0" : "6.2.2");
    QByteArray onStick = installedProgram;
    // Starts from the good file and replaces it or spoils it for the named row. The tampered row
    // flips the lowest bit of byte 100, leaving length and signature alone; the cut row loses its
    // second half and with it the signature at the end.
    if (stick == "unsigned")
        onStick = program;
    else if (stick == "tampered")
        onStick[100] = char(onStick[100] ^ 1);
    else if (stick == "cut")
        onStick = onStick.left(onStick.size() / 2);
    else if (stick == "other key") {
        // A second key pair gives a signature that is well formed and has the right role and
        // version, but does not belong to the public key set in initTestCase().
        QByteArray pk, sk;
        SignedFile::generateKeyPair(&pk, &sk);
        onStick = SignedFile::sign(program, "program", "6.2.2", sk);
    } else if (stick == "older")
        onStick = sign(program, "program", "6.2.0");
    else if (stick == "script as program")
        onStick = sign(script, "update-script");
    else if (stick == "font as program")
        onStick = sign(validFont(), "program");
    else if (stick == "old form")
        onStick = validFont() + SignedFile::trailerTag() + sign(validFont(), "program").right(129);
    else if (stick == "other machine")
        onStick = sign(elfImage("new program", 183, 2), "program");   // 64-bit ARM
    else if (stick == "program as rcS")
        onStick = sign(program, "start-script");
    // Matches both "script only" and "bad script only", so these two rows leave the stick with
    // nothing but the update script.
    if (!stick.contains("script only")) {
        rig.root.writeFile("/udisk/Tarvel", onStick);
        rig.root.writeFile("/udisk/english.qm", stick == "garbage qm" ? QByteArray("qm") : validTranslation());
        rig.root.writeFile("/udisk/rcS", stick == "bad rcS" ? startScript : sign(startScript, "start-script"));
    }
    // The update script is on the stick in every row, and signed in all but one. So the refused
    // rows also prove that a good script is not started when another file of the set fails.
    rig.root.writeFile("/udisk/ss", stick == "bad script only" ? script : sign(script, "update-script"));

    rig.page->softwareUpdatePrompt->ui->lineEditAuth->setText(Password);
    rig.answers = {MessageBoxService::Ok};
    rig.page->ondialogAuthorizationAccepted();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.page->softwareUpdatePrompt->isChecking(), 10000);
    QCOMPARE(rig.boxTexts(), (QStringList{"警告/是否确认更新软件?", box}));
    if (installed) {
        // The file is installed with its signature still attached, which lets the next update read
        // the version from it.
        QCOMPARE(rig.root.readFile("/home/dov/Tarvel"), installedProgram);
        // A copied file does not become executable by itself; without that permission the program
        // could not start after the reboot.
        QVERIFY(QFileInfo(rig.root.path("/home/dov/Tarvel")).isExecutable());
        // The expected script is signed anew here, so the comparison relies on equal input giving
        // an equal signature.
        QCOMPARE(rig.root.readFile("/etc/init.d/rcS"), sign(startScript, "start-script"));
        QCOMPARE(rig.root.readFile("/home/dov/english.qm"), validTranslation());
        // The order matters: the script runs first, and the sync after it also flushes what the
        // script has written.
        QCOMPARE(ranPrograms(), (QStringList{"sh", "sync"}));   // recorded on the simulated panel
    } else {
        // After a refusal nothing may be half done: old program, old start script and no
        // translation, whichever file was the bad one.
        QCOMPARE(rig.root.readFile("/home/dov/Tarvel"), oldProgram);
        QCOMPARE(rig.root.readFile("/etc/init.d/rcS"), OldStartScript);
        QVERIFY(!QFile::exists(rig.root.path("/home/dov/english.qm")));
        // Among the rows that install nothing, the lone signed script is the single case in which
        // a shell is started.
        QCOMPARE(ranPrograms().contains("sh"), stick == "script only");
    }
    // No temporary copy is left beside the program.
    QCOMPARE(QDir(rig.root.path("/home/dov")).entryList({"Tarvel*"}, QDir::Files), QStringList{"Tarvel"});
}

// The rows come from the list of profiles, so a newly added build is tested without touching this
// file. The output name also serves as the row's name.
void TestSystemManageStick::legacyProgramsPerBuild_data()
{
    QTest::addColumn<QString>("build");
    for (const BuildProfile *p : BuildProfiles::all())
        QTest::newRow(p->outputName) << QString(p->outputName);
}

void TestSystemManageStick::legacyProgramsPerBuild()
{
    QFETCH(QString, build);
    // The pointer can be dereferenced without a check, since each name was taken from the same
    // profile list.
    const BuildProfile &profile = *BuildProfiles::byOutputName(build);
    // Selected before the rig exists, so the page is already built under this profile.
    BuildProfile::select(profile);
    SystemManageRig rig;
    rig.page->codes.setCode(SystemManage::ServiceCodeName, "12345");
    rig.root.writeFile("/udisk/Tarvel", sign(armProgram("new"), "program"));
    rig.root.writeFile("/udisk/tarvel_cn", sign(armProgram("cn"), "program-cn"));
    rig.root.writeFile("/udisk/tarvel_en", sign(armProgram("en"), "program-en"));
    rig.page->softwareUpdatePrompt->ui->lineEditAuth->setText(Password);
    rig.answers = {MessageBoxService::Ok};
    rig.page->ondialogAuthorizationAccepted();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.page->softwareUpdatePrompt->isChecking(), 10000);
    // Only the last box is compared. Every build reports success, whether or not it takes the
    // language-specific programs along.
    QCOMPARE(rig.boxTexts().last(), QString("提示/软件更新成功,重启后生效!"));
    // Builds with the reference install set also copy tarvel_cn and tarvel_en and end up with a
    // file "chinese", which is not on the stick but created by the update. The other builds leave
    // all three out although the stick offers the two programs.
    const bool legacy = profile.updateInstallSet == BuildProfile::UpdateInstallSet::Reference;
    QCOMPARE(QFile::exists(rig.root.path("/home/dov/tarvel_cn")), legacy);
    QCOMPARE(QFile::exists(rig.root.path("/home/dov/tarvel_en")), legacy);
    QCOMPARE(QFile::exists(rig.root.path("/home/dov/chinese")), legacy);
}

// The third column lists the programs expected in order. It is empty for each refusal, since the
// flash must not be erased before the image has been checked.
void TestSystemManageStick::kernelUpdate_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("signed") << "signed" << "提示/系统更新成功,重启后生效!"
                            << QStringList{"flash_erase", "nandwrite", "sync"};
    QTest::newRow("unsigned") << "unsigned" << "错误/更新失败！" << QStringList();
    QTest::newRow("signed as the program") << "program" << "错误/更新失败！" << QStringList();
    QTest::newRow("older than the flashed one") << "older" << "错误/更新失败！" << QStringList();
    QTest::newRow("missing") << "missing" << "提示/文件不存在!" << QStringList();
}

void TestSystemManageStick::kernelUpdate()
{
    QFETCH(QString, image);
    QFETCH(QString, box);
    QFETCH(QStringList, ran);
    SystemManageRig rig;
    rig.page->codes.setCode(SystemManage::ServiceCodeName, "12345");
    // The content is plain filler. Unlike the program, the kernel image is judged here by its
    // signature, role and version. The good image carries 3.2, the older one 3.0, and 3.1 is
    // recorded as flashed.
    const QByteArray kernel = QByteArray(3000, '\x27');
    if (image != "missing")
        rig.root.writeFile("/udisk/uImage_am335x", image == "unsigned" ? kernel
                               : sign(kernel, image == "program" ? "program" : "kernel", image == "older" ? "3.0" : "3.2"));
    // The kernel flashed before.
    QVERIFY(SignedUpdate::recordVersion(SignedUpdate::Role::Kernel, QVersionNumber(3, 1)));
    rig.page->systemUpdatePrompt->ui->lineEditAuth->setText(Password);
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_dialogSysUpdateAuthorizationAccepted();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.page->systemUpdatePrompt->isChecking(), 10000);
    QCOMPARE(rig.boxTexts(), (QStringList{"警告/是否确认更新系统?", box}));
    // Erase, write, sync: the flash has to be erased before it is written, and an empty list shows
    // that a refused image never reached it.
    QCOMPARE(ranPrograms(), ran);
    // The recorded version moves to 3.2 only with a successful update. If a refused image changed
    // it, later comparisons would be made against a kernel that was never flashed.
    QCOMPARE(SignedUpdate::recordedVersion(SignedUpdate::Role::Kernel), QVersionNumber(3, image == "signed" ? 2 : 1));
    if (image == "signed") {
        const auto records = SystemRunner::instance().records();
        // The erase covers 40 blocks from offset 0 of the partition that the write then fills from
        // its start. For the write, just the first five arguments are compared.
        QCOMPARE(records[0].args, (QStringList{"/dev/mtd6", "0x0", "40"}));
        QCOMPARE(records[1].args.mid(0, 5), (QStringList{"-n", "-p", "-s", "0", "/dev/mtd6"}));
    }
}

// Apart from "no fonts", every refusal row puts a bad file where the update looks for it and
// expects the whole update to fail, even when the files beside it are good.
void TestSystemManageStick::fonts_data()
{
    QTest::addColumn<QString>("stick");
    QTest::addColumn<QString>("box");
    QTest::newRow("fonts the library loads") << "valid" << "提示/更新字库成功,重启后生效!";
    QTest::newRow("no fonts") << "none" << "提示/没找到对应字库，更新失败!";
    QTest::newRow("garbage font") << "garbage" << "错误/更新失败！";
    QTest::newRow("signed garbage font") << "signed garbage" << "错误/更新失败！";
    QTest::newRow("font of the old window server") << "qpf2" << "错误/更新失败！";
    QTest::newRow("dot font of a wrong size") << "bad dot font" << "错误/更新失败！";
    QTest::newRow("unsigned update script") << "bad script" << "错误/更新失败！";
}

// Lays out fonts, dot fonts, dictionary and optional script on the stick, then checks that either
// all of them arrive and the old font goes, or nothing changes at all.
void TestSystemManageStick::fonts()
{
    QFETCH(QString, stick);
    QFETCH(QString, box);
    SystemManageRig rig;
    // The first of two target folders. It starts with a font of its own, to show whether the
    // update clears it; /usr/lib/fonts starts empty.
    const QString oldFolder = "/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts/";
    rig.root.writeFile(oldFolder + "old.ttf", "old ttf");
    QDir().mkpath(rig.root.path("/usr/lib/fonts"));
    const QByteArray asc = resource(QStringLiteral(TARVEL_ZK_STAGE "/asc.bin"));
    const QByteArray hzk = resource(QStringLiteral(TARVEL_ZK_STAGE "/HZK16S"));
    rig.root.writeFile("/udisk/zk/asc.bin", asc);
    // Five bytes short is enough: the dot font is refused by its size, and the valid outline font
    // beside it is then not installed either.
    rig.root.writeFile("/udisk/zk/HZK16S", stick == "bad dot font" ? hzk.chopped(5) : hzk);
    // An unrelated file in the folder must neither fail the update nor be copied along.
    rig.root.writeFile("/udisk/zk/notes.txt", "not a dot font");
    rig.root.writeFile("/udisk/py_utf8.txt", "dictionary");
    // In the "none" row dot fonts and dictionary are still on the stick, but without an outline
    // font the update reports that it found nothing and leaves them where they are.
    if (stick != "none") {
        QByteArray font = validFont();
        // The garbage begins with the four bytes of a TrueType file, so looking at the start alone
        // would take it for a font. The length is passed explicitly because the literal contains
        // zero bytes.
        if (stick == "garbage")
            font = QByteArray("\x00\x01\x00\x00", 4) + QByteArray(4000, 'g');
        else if (stick == "signed garbage")
            font = sign(QByteArray(4000, 'g'), "program");
        rig.root.writeFile("/udisk/new.ttf", font);
    }
    // Added next to a valid new.ttf, so it is this second file that makes the update fail.
    if (stick == "qpf2")
        rig.root.writeFile("/udisk/new.qpf2", "QPF2" + QByteArray(2000, 'q'));
    if (stick == "bad script")
        rig.root.writeFile("/udisk/ss", "#!/bin/sh\necho done\n");
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonUpdateCharLib_pressed();
    QCOMPARE(rig.boxTexts(), (QStringList{"Application/是否确认更新字库?", box}));
    const bool installed = stick == "valid";
    // A successful update clears out the fonts that were there before, while a failed one has to
    // leave the panel with a font it can still use.
    QCOMPARE(QFile::exists(rig.root.path(oldFolder + "old.ttf")), !installed);
    // Both folders receive the new font. For a refused update the check expects an empty result,
    // which is how a file that was not created reads here.
    QCOMPARE(rig.root.readFile(oldFolder + "new.ttf"), installed ? validFont() : QByteArray());
    QCOMPARE(rig.root.readFile("/usr/lib/fonts/new.ttf"), installed ? validFont() : QByteArray());
    QVERIFY(!QFile::exists(rig.root.path("/usr/lib/fonts/new.qpf2")));
    QCOMPARE(rig.root.readFile("/opt/zk/asc.bin"), installed ? asc : QByteArray());
    QCOMPARE(rig.root.readFile("/opt/zk/HZK16S"), installed ? hzk : QByteArray());
    QVERIFY(!QFile::exists(rig.root.path("/opt/zk/notes.txt")));
    QCOMPARE(QFile::exists(rig.root.path("/home/dov/py_utf8.txt")), installed);
}

// In real time with the simulated panel's serial peers and the control tick running, every box
// answered only after the loop has ticked on: a stick whose program is a signed update script
// changes nothing; a newer program with its translation installs, then a font.
void TestSystemManageStick::realTimeStickUpdate()
{
    ScreenWindowRig rig(ScreenWindowRig::RealTime);
    SystemManage *page = rig.window->form->systemManage();
    QVERIFY(page->codes.setCode(SystemManage::ServiceCodeName, "12345"));
    QStringList boxes;
    // Replaces the rig's queued answers. Each box waits 50 ms with the event loop running before
    // it is answered, so timers and serial traffic go on while the update is in the middle of its
    // work.
    MessageBoxService::setResponder([&boxes](const MessageBoxService::Request &r) {
        QTest::qWait(50);
        boxes << r.title + "/" + r.text;
        return int(MessageBoxService::Ok);
    });
    const QByteArray oldProgram = sign(armProgram(OldProgramBody), "program", "6.2.1");
    rig.root.writeFile("/home/dov/Tarvel", oldProgram);
    // Version 9 is far above the installed 6.2.1, so the refusal can only come from the role and
    // not from the version.
    rig.root.writeFile("/udisk/Tarvel", sign("#!/bin/sh\necho update\n", "update-script", "9"));
    // This rig runs on the real clock, so the day part is taken from the clock service instead of
    // the fixed "05". It is padded to two digits, as in "1234507" on the 7th.
    page->softwareUpdatePrompt->ui->lineEditAuth->setText(
        "12345" + QString::asprintf("%02d", ClockService::instance().today().day()));
    page->ondialogAuthorizationAccepted();
    QTRY_VERIFY_WITH_TIMEOUT(!page->softwareUpdatePrompt->isChecking(), 10000);
    QCOMPARE(boxes, (QStringList{"警告/是否确认更新软件?", "错误/更新失败！"}));
    QCOMPARE(rig.root.readFile("/home/dov/Tarvel"), oldProgram);

    const QByteArray newer = sign(armProgram("newer program"), "program", "6.3");
    rig.root.writeFile("/udisk/Tarvel", newer);
    rig.root.writeFile("/udisk/english.qm", validTranslation());
    rig.root.writeFile("/udisk/new.ttf", validFont());
    boxes.clear();
    // No wait is needed now: with the password already accepted, the slot returns only after the
    // last box has been answered.
    page->on_pushButtonUpdateSoftware_pressed();   // unlocked: straight to the confirmation
    QCOMPARE(boxes, (QStringList{"警告/是否确认更新软件?", "提示/软件更新成功,重启后生效!"}));
    QCOMPARE(rig.root.readFile("/home/dov/Tarvel"), newer);
    QCOMPARE(rig.root.readFile("/home/dov/english.qm"), validTranslation());
    boxes.clear();
    // Uses the new.ttf that was put on the stick before the software update, so this also shows
    // that the software update left the stick's font alone.
    page->on_pushButtonUpdateCharLib_pressed();
    QCOMPARE(boxes, (QStringList{"Application/是否确认更新字库?", "提示/更新字库成功,重启后生效!"}));
    QCOMPARE(rig.root.readFile("/usr/lib/fonts/new.ttf"), validFont());
}

// Days beyond the end of a month carry over into the next one. February 2025 has 28 days, so the
// 31st is three days too many and becomes 3 March; in the leap year 2024 it is two too many and
// becomes 2 March.
void TestSystemManageStick::timeDialog_data()
{
    QTest::addColumn<QList<int>>("typed");   // year, month, day, hour, minute, second
    QTest::addColumn<QDateTime>("set");
    QTest::newRow("31 February 2025") << QList<int>{2025, 2, 31, 10, 20, 30}
                                      << QDateTime(QDate(2025, 3, 3), QTime(10, 20, 30));
    QTest::newRow("31 February 2024") << QList<int>{2024, 2, 31, 8, 0, 0} << QDateTime(QDate(2024, 3, 2), QTime(8, 0, 0));
    QTest::newRow("last second of a year") << QList<int>{2026, 12, 31, 23, 59, 59}
                                           << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
}

void TestSystemManageStick::timeDialog()
{
    QFETCH(QList<int>, typed);
    QFETCH(QDateTime, set);
    SystemManageRig rig;
    // The clock service is shared by the whole process, so sets noted by earlier rows have to go
    // before this one is counted.
    ClockService::instance().clearSystemClockSets();
    const QDateTime hostBefore = QDateTime::currentDateTime();
    rig.page->on_pushButtonTimeSetting_clicked();
    TimeSettingDialog &d = rig.page->timeSettingDialog;
    QVERIFY(d.isVisible());
    QCOMPARE((QList<int>{d.getYear(), d.getMonth(), d.getDay(), d.getHour(), d.getMinute(), d.getSecond()}),
             (QList<int>{2024, 3, 5, 10, 0, 3}));   // the window's start-up took 3 s
    // The fields are set one by one without being corrected on the way, so the dialog can hold 31
    // February until it is accepted.
    d.setYear(typed[0]);
    d.setMonth(typed[1]);
    d.setDay(typed[2]);
    d.setHour(typed[3]);
    d.setMinute(typed[4]);
    d.setSecond(typed[5]);
    d.accept();
    // Exactly one set, with the overflow already carried into the date. Setting date and time in
    // two steps would show up here as two entries.
    QCOMPARE(ClockService::instance().systemClockSets(), QList<QDateTime>{set});
    QCOMPARE(ClockService::instance().now().date(), set.date());
    // After the system clock the hardware clock is written as well, with --systohc; otherwise the
    // next start would bring back the old time.
    QCOMPARE(ranPrograms(), QStringList{"hwclock"});
    QCOMPARE(SystemRunner::instance().records()[0].args, QStringList{"--systohc"});
    // The host clock is not touched.
    QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(hostBefore)) < 60);
}

// Changes a field and leaves by reject(): neither the clock nor the hardware clock may notice.
void TestSystemManageStick::timeDialogCancel()
{
    SystemManageRig rig;
    ClockService::instance().clearSystemClockSets();
    rig.page->on_pushButtonTimeSetting_clicked();
    rig.page->timeSettingDialog.setYear(2030);
    rig.page->timeSettingDialog.reject();
    QCOMPARE(ClockService::instance().systemClockSets(), QList<QDateTime>());
    QCOMPARE(ranPrograms(), QStringList());
}

void TestSystemManageStick::factoryReset()
{
    SystemManageRig rig;
    SysPara defaults;   // a second store on the same root: the factory record
    defaults.loadDefaultPara();
    // The odd value is put into memory and saved to disk, so the reset has to repair both places
    // to pass.
    rig.para().pressureSetpoint = 999;
    rig.sp->saveParaToFile();
    rig.page->on_pushButtonFactorySetting_pressed();
    QCOMPARE(rig.boxTexts(), QStringList{"提示/恢复出厂设置成功，请重新关机上电"});
    QCOMPARE(rig.para().pressureSetpoint, defaults.para.pressureSetpoint);
    const QByteArray onDisk = rig.root.readFile("/home/dov/conf/sysPara.bin");
    // The size is checked before the comparison below, which reads a full record from this buffer
    // and would run past the end of a shorter one.
    QCOMPARE(onDisk.size(), int(sizeof(SysParaRecord)));
    // Compares the raw memory, padding bytes included: file and live record must be the same
    // image, not just agree in the one field checked above.
    QCOMPARE(std::memcmp(onDisk.constData(), &rig.para(), sizeof(SysParaRecord)), 0);
}

// The flag is the installed type, 1 for capacitive and 0 for resistive, while the caption names
// the other type, the one a press would switch to.
void TestSystemManageStick::touchScreenType_data()
{
    QTest::addColumn<QString>("installed");   // resource name, literal text, or "" for none
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("caption");
    QTest::newRow("capacitive script") << ":/TouchScreenConf/tarvel_Capacitance" << 1 << "切换电阻屏";
    QTest::newRow("resistive script") << ":/TouchScreenConf/tarvel_Resistance" << 0 << "切换电容屏";
    // The device stands in the export line as event1, while event0 occurs in a comment. The result
    // must be capacitive, so a mere search for "event0" would give the wrong type.
    QTest::newRow("other script on event1") << "export QWS_MOUSE_PROTO=\"TSLIB:/dev/input/event1\"\n# event0\n" << 1
                                            << "切换电阻屏";
    // With no script the flag falls back to 0, the caption names no type and the button is
    // disabled, since there is nothing to switch from.
    QTest::newRow("no script") << "" << 0 << "切换屏幕";
}

void TestSystemManageStick::touchScreenType()
{
    QFETCH(QString, installed);
    QFETCH(int, flag);
    QFETCH(QString, caption);
    BuildProfile::select(*BuildProfiles::byOutputName("5.2.01-V1"));
    TestRoot root;
    // The script has to be in place before the page is built, because the page reads the type
    // while it is constructed. A text starting with ":/" is taken as a resource name, anything
    // else as the script itself.
    if (!installed.isEmpty())
        root.writeFile("/etc/init.d/tarvel.sh",
                       installed.startsWith(":/") ? resource(installed) : installed.toUtf8());
    LogInfo log;
    SystemManage page;
    QCOMPARE(int(page.flagOfTouchScreenType), flag);
    QCOMPARE(page.ui->pushButtonChangeScreen->text(), caption);
    QCOMPARE(page.ui->pushButtonChangeScreen->isEnabled(), !installed.isEmpty());
    if (installed.isEmpty())
        QVERIFY(RunStatusLog::instance().text().contains("open /etc/init.d/tarvel.sh failed"));
}

void TestSystemManageStick::touchScreenSwitch_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("resistiveInstalled");
    QTest::addColumn<bool>("blockCalibrate");
    QTest::newRow("5.2.01-V1: capacitive to resistive") << "5.2.01-V1" << false << false;
    QTest::newRow("5.2.01-V2: resistive to capacitive") << "5.2.01-V2" << true << false;
    QTest::newRow("6.2.01 scripts") << "6.2.01" << false << false;
    QTest::newRow("calibration script cannot be written") << "5.2.01-V1" << false << true;
}

// Presses the button twice, first cancelling and then agreeing, and checks both scripts, the
// button, and what a newly built page makes of the result.
void TestSystemManageStick::touchScreenSwitch()
{
    QFETCH(QString, build);
    QFETCH(bool, resistiveInstalled);
    QFETCH(bool, blockCalibrate);
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    TestRoot root;
    // The argument is true for the resistive script. The build must already be selected, because
    // the scripts differ between builds.
    const QString installedScript = SystemManage::startupScriptResource(resistiveInstalled);
    root.writeFile("/etc/init.d/tarvel.sh", resource(installedScript));
    // A folder with the script's name cannot be opened as a file, which forces the write error
    // without touching permissions.
    if (blockCalibrate)
        QDir().mkpath(root.path("/home/dov/calibrate"));   // a folder where the script goes
    LogInfo log;
    SystemManage page;
    MessageBoxService::clearHistory();
    // The first box gets Cancel; once the list is empty, every later box gets Ok.
    QList<int> answers{MessageBoxService::Cancel};
    MessageBoxService::setResponder([&](const MessageBoxService::Request &) {
        return answers.isEmpty() ? int(MessageBoxService::Ok) : answers.takeFirst();
    });
    page.on_pushButtonChangeScreen_clicked();   // Cancel: nothing written
    QCOMPARE(root.readFile("/etc/init.d/tarvel.sh"), resource(installedScript));

    page.on_pushButtonChangeScreen_clicked();
    QStringList boxes;
    // The history covers both presses, so the question appears twice in the expected list, once
    // for the cancelled try and once for the one that went through.
    for (const auto &r : MessageBoxService::history())
        boxes << r.text;
    // The responder refers to a local list of this function, so it is removed as soon as the boxes
    // are collected.
    MessageBoxService::clearResponder();
    const bool toResistive = !resistiveInstalled;
    // After a failed write the page says so, logs the path and leaves the button enabled, so the
    // user can try again.
    if (blockCalibrate) {
        QCOMPARE(boxes.last(), QString("切换失败"));
        QVERIFY(RunStatusLog::instance().text().contains("open /home/dov/calibrate failed"));
        QVERIFY(page.ui->pushButtonChangeScreen->isEnabled());
        return;
    }
    QCOMPARE(boxes, (QStringList{"是否确认切换屏幕!", "是否确认切换屏幕!", "切换成功"}));
    QCOMPARE(root.readFile("/etc/init.d/tarvel.sh"), resource(SystemManage::startupScriptResource(toResistive)));
    QCOMPARE(root.readFile("/home/dov/calibrate"), resource(SystemManage::calibrateScriptResource(toResistive)));
    // Once switched, the button stays off: the running page still holds the old type, and only the
    // next start reads the new script.
    QVERIFY(!page.ui->pushButtonChangeScreen->isEnabled());
    // The next start reads the other type.
    SystemManage next;
    QCOMPARE(int(next.flagOfTouchScreenType), toResistive ? 0 : 1);
    // The 5.2.01 start-up script starts one legacy program and knows no reboot markers.
    const QByteArray installed = root.readFile("/etc/init.d/tarvel.sh");
    const bool simple = BuildProfile::current().startupScripts == BuildProfile::StartupScripts::Simple;
    QCOMPARE(installed.contains("rebootFlag0"), !simple);
    QCOMPARE(installed.contains("tarvel_en"), !simple);
    // The resistive screen is read from event0 and the capacitive one from event1, the same
    // distinction by which the page recognises the type.
    QVERIFY(installed.contains(toResistive ? "TSLIB:/dev/input/event0" : "TSLIB:/dev/input/event1"));
}

void TestSystemManageStick::screenCalibration_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("ok") << int(MessageBoxService::Ok);
    QTest::newRow("cancel") << int(MessageBoxService::Cancel);
}

// The buttons must be locked while the question is open and free again afterwards, whatever the
// answer. Only Ok starts the calibration program.
void TestSystemManageStick::screenCalibration()
{
    QFETCH(int, answer);
    SystemManageRig rig;
    QList<bool> enabledDuringBox;
    // The state is sampled inside the responder, the one moment when the box is open. One box adds
    // two values, so the expected list of two also proves that there was a single box.
    MessageBoxService::setResponder([&](const MessageBoxService::Request &) {
        enabledDuringBox << rig.ui->pushButtonTimeSetting->isEnabled() << rig.ui->pushButtonControlByHand->isEnabled();
        return answer;
    });
    rig.page->on_pushButtonScreenAdjust_pressed();
    QCOMPARE(enabledDuringBox, (QList<bool>{false, false}));
    QCOMPARE(rig.boxTexts(), QStringList{"校准触摸屏/是否确认开始校准程序？请小心进行校准！"});
    for (QPushButton *b : {rig.ui->pushButtonFactorySetting, rig.ui->pushButtonExportConfToUDisk,
                           rig.ui->pushButtonImportConfFromUdisk, rig.ui->pushButtonControlByHand})
        QVERIFY(b->isEnabled());
    QCOMPARE(ranPrograms(), answer == MessageBoxService::Ok ? QStringList{"calibrate"} : QStringList());
}

// Follows one code from its provisioning file into the store. Creating the store takes the code
// over and deletes the plain file; what is left in codes.db is the name with something from which
// the digits cannot be read.
void TestSystemManageStick::codeFileHoldsNoCode()
{
    TestRoot root;
    root.writeFile("/home/dov/conf/codes.provision", "service=48213\n");
    AccessCodeStore store;
    QVERIFY(!QFile::exists(root.path("/home/dov/conf/codes.provision")));
    const QByteArray file = root.readFile("/home/dov/conf/codes.db");
    QVERIFY(file.startsWith("service:"));
    QVERIFY(!file.contains("48213"));
    // Readable and writable by the owner and nobody else. Qt reports the current user's rights as
    // a second pair of flags, so both pairs have to be named.
    QCOMPARE(QFile::permissions(root.path("/home/dov/conf/codes.db")),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(store.check("service", "48213"), AccessCodeStore::Check::Accepted);
    // Five wrong codes in a row: the next try waits 30 s without a comparison.
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // Uses the store's own constant, so the loop follows if the limit is changed. Each of these
    // tries is still compared and refused; only the one after them meets the lock.
    for (int i = 0; i < AccessCodeStore::FailuresBeforeWait; ++i)
        QCOMPARE(store.check("service", "00000"), AccessCodeStore::Check::Refused);
    // Even the right code is turned away during the wait, and with a different result than a wrong
    // one, so a caller can tell the two apart.
    QCOMPARE(store.check("service", "48213"), AccessCodeStore::Check::Locked);
    // The virtual clock jumps over the wait, and after exactly WaitMs the store compares again.
    ClockService::instance().advance(AccessCodeStore::WaitMs);
    QCOMPARE(store.check("service", "48213"), AccessCodeStore::Check::Accepted);
    // Back to the real clock, since the service is shared with whatever runs later in this
    // process.
    ClockService::instance().setReal();
    // A fresh store reads the same hashes.
    AccessCodeStore again;
    // The provisioning file is gone by now, so this store can know the code only from codes.db.
    QCOMPARE(again.check("service", "48213"), AccessCodeStore::Check::Accepted);
    // A name without a stored code gives its own result instead of a refusal, even when the digits
    // belong to another name.
    QCOMPARE(again.check("other", "48213"), AccessCodeStore::Check::NotSet);
}

// Provides main() with an application object for the widgets. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSystemManageStick)
#include "tst_systemmanagestick.moc"
