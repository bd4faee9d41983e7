// Every behaviour switch of the seven deliverables, seen by what the machine does: for each
// switch one scenario, run in each build, and the effect it leaves (a journal entry, a box,
// a run-status or status line, a register value, a file) compared with what that build does.

#include "ElfImage.h"
#include "../machine/WindowRig.h"
#include "../print/ScreenRig.h"
#include "../settings/PrintSettingRig.h"

#include "builds/BuildProfiles.h"
#include "input/dlgmutilanguage.h"
#include "machine/AlarmWatch.h"
#include "window/OperatorBoxes.h"
#include "window/SystemManage.h"
#include "window/SystemSetting.h"
#include "window/Ui_SystemManage.h"
#include "platform/SignedFile.h"
#include "print/FontWidthCheck.h"
#include "print/PrintData.h"
#include "settings/DialogAuthorization.h"
#include "settings/PrintSetting.h"

#include "platform/ClockTimer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

namespace {

// The order is binding: the expected texts of each switch are listed in it, and effectPerBuild
// finds its text by the position of the build name here.
const QStringList Builds = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};

// Global because a Qt message handler is a plain function and cannot carry a list of its own.
QStringList g_debugLines;
void keepLine(QtMsgType, const QMessageLogContext &, const QString &text) { g_debugLines << text; }

// Run-status lines written since `before` lines, without their number and time.
QStringList runStatusSince(int before)
{
    QStringList out;
    const QStringList lines = WindowRig::runStatusLog().split('\n', Qt::SkipEmptyParts);
    // Starts at the count taken earlier, so lines from building the window are left out;
    // section(':', 3) drops the first three colon-separated fields and keeps later colons, so
    // "a:b:c:x:y" becomes "x:y".
    for (int i = before; i < lines.size(); ++i)
        out << lines[i].section(':', 3);
    return out;
}
// Skips empty parts just as runStatusSince does, so that this count is a valid start index there.
int runStatusCount() { return int(WindowRig::runStatusLog().split('\n', Qt::SkipEmptyParts).size()); }

// Answers later message boxes with the given button, but boxes with custom buttons with 0. The
// responder stays installed until clearResponder(), so a scenario removes it once its action is
// done.
void answerAll(int answer)
{
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([answer](const MessageBoxService::Request &r) {
        return r.customButtons.isEmpty() ? answer : 0;
    });
}

QList<int> pwmDuties(const SimPanel *sim, const QString &device)
{
    QList<int> out;
    // Keeps the order of the journal, since the sequence of duties is what the caller compares.
    for (const SimPanel::Entry &e : sim->journal())
        if (e.kind == SimPanel::Entry::Request && e.device == device && e.request == 3)
            out << int(e.arg);
    return out;
}

QList<int> gearCommands(const SimPanel *sim)
{
    QList<int> out;
    // Low byte first: the bytes 0x2C and 0x01 give 44 + 256 = 300. The casts to quint8 keep a byte
    // above 0x7F from turning negative.
    for (const SimPanel::Entry &e : sim->writes(DevOp::RegGearPump))
        out << (quint8(e.data[0]) | (quint8(e.data[1]) << 8));
    return out;
}

QString yesNo(bool b) { return b ? "yes" : "no"; }

// --- one scenario per switch ------------------------------------------------------------

// The FPGA reports the speed-too-fast bit: the window's warning box and its log line.
QString speedWarningText()
{
    WindowRig rig;
    // Taken before the watch runs, so the result holds only lines this scenario causes.
    const int before = runStatusCount();
    rig.status().fpgaStatus.speedBits = 0x08;
    AlarmWatch watch(rig.sp, &rig.main, rig.w->operatorBoxes());
    watch.setCommands(rig.w->machine());
    watch.overSpeedBoxStep();
    watch.overSpeedBoxStep();
    QMessageBox *box = rig.w->overSpeedBox;
    // The box object can exist without being shown, so a hidden one counts as no box.
    const QString shown = box && !box->isHidden() ? box->text() : QString("no box");
    // The step ran twice, yet the expected text holds the log line once: a second line would
    // appear here after a comma and fail the row.
    return shown + " | " + runStatusSince(before).filter("速度过快").join(',');
}

// The print-settings page loads its values: what reaches the FPGA.
QString pushSettingsOnPageLoad()
{
    WindowRig rig;
    // Writes made while the window was being built must not count as writes of the page load.
    rig.sim->clearJournal();
    rig.w->form->tabPrintSetting->updateSysParaToUI();
    // Only whether each register was written is reported, not how often, so repeated writes do not
    // change the result.
    return QString("counter groups %1, calendar %2, print parameters %3")
        .arg(yesNo(!rig.sim->writes(DevOp::RegCnt1GroupCount).isEmpty()))
        .arg(yesNo(!rig.sim->writes(DevOp::RegCalendar).isEmpty()))
        .arg(yesNo(!rig.sim->writes(0xA444).isEmpty()));
}

// Print too fast with "pause on over-speed" chosen: pop-up, status line, pause.
QString speedOverPause()
{
    WindowRig rig;
    // Trigger mode, the choice to pause and the speed bit are all set before speedWarning() runs,
    // as it is called only once.
    rig.para().printParaRegs.triggerMode = 1;
    rig.para().speedOver = 1;
    rig.status().fpgaStatus.speedBits = 0x08;
    AlarmWatch watch(rig.sp, &rig.main, rig.w->operatorBoxes());
    watch.setCommands(rig.w->machine());
    watch.speedWarning();
    QMessageBox *popup = rig.w->operatorBoxes()->overSpeedPopup();
    // The pause count is 1 in every build; what the switch changes is the pop-up, which the first
    // two builds do not show.
    return QString("pop-up %1 | %2 | pause %3")
        .arg(popup && !popup->isHidden() ? popup->text() : QString("none"))
        .arg(rig.main.statusLines.join(','))
        .arg(rig.main.count("pausePrint"));
}

// A print-data send with counter 1's segment table on: the table writes that go with it.
QString counterGroupsOnEverySend()
{
    WindowRig rig;
    SysParaRecord &p = rig.para();
    // Counter 2 is off on purpose: 5.12.01 is expected to write both tables once all the same,
    // while the other builds write neither.
    p.cnt1GroupEnable = 1;
    p.cnt2GroupEnable = 0;
    p.cnt1Groups.rowCount = 2;
    p.cnt1Groups.rows[0] = CounterGroupRow{0, 99, 1};
    p.cnt1Groups.rows[1] = CounterGroupRow{100, 199, 1};
    rig.sim->clearJournal();
    PrintData::handOver(rig.sp);
    return QString("counter 1 table %1, counter 2 table %2")
        .arg(rig.sim->writes(DevOp::RegCnt1GroupCount).size())
        .arg(rig.sim->writes(DevOp::RegCnt2GroupCount).size());
}

// Stored tab flag off: is the segmented-metering tab on the page once store and page have loaded?
QString segmentedMeteringTabAlways()
{
    PrintSettingRig rig;   // no record file: the defaults hold the flag off
    PrintSetting *page = rig.page.get();
    page->updateSysParaToUI();
    // A page taken out of a QTabWidget is not deleted and findChild() still finds it, so only
    // indexOf() tells whether the tab is there; it gives -1 for a removed page.
    auto *outer = page->findChild<QTabWidget *>("tabWidget_2");
    QWidget *tab = page->findChild<QWidget *>("tab_12");
    return outer && tab && outer->indexOf(tab) >= 0 ? "tab shown" : "tab hidden";
}

// Model 67, synchroniser with a 100 mm interval, 100 columns at font width 20.
QString autoFontWidthCheck()
{
    WindowRig rig;
    rig.status().selfCheckDone = 1;
    rig.status().machineModel = 67;
    rig.para().printParaRegs.triggerMode = 3;
    rig.para().synPrintLen = 100.f;
    rig.para().printParaRegs.setColDelay(20);
    // Boxes raised by the check are answered at once instead of waiting for a user.
    answerAll(MessageBoxService::Ok);
    FontWidthCheck::run(rig.sp, 100);
    MessageBoxService::clearResponder();
    // The first three builds leave the width at 20; the other four lower it to 18 for the same
    // input.
    return QString("font width 20 -> %1").arg(rig.para().printParaRegs.colDelay());
}

// The page's reload and the counter-segment apply: their diagnostic lines.
QString counterGroupTrace()
{
    WindowRig rig;
    g_debugLines.clear();
    // The handler is swapped only around the one call. Without restoring the previous one, later
    // messages of the test program would end up in g_debugLines too.
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    rig.w->form->tabPrintSetting->PrintupdateSysParaToUI();
    qInstallMessageHandler(previous);
    // Counts the lines that contain the method's name: one in the first three builds, none in the
    // others.
    return QString("reload trace %1").arg(g_debugLines.filter("PrintupdateSysParaToUI").size());
}

// The ink valve opened: its PWM duties.
QString inkValveHoldDuty()
{
    WindowRig rig;
    rig.sim->clearJournal();
    rig.dev->controlInkValvePWM(true);
    // By now the journal should hold two duties in order: 100 for opening, then the hold duty,
    // which is 45 in the first four builds and 70 in the last three.
    ClockService::instance().advance(150);
    QStringList d;
    for (int v : pwmDuties(rig.sim, "/dev/am335x_ink_pwm"))
        d << QString::number(v);
    return "duties " + d.join(',');
}

// Gear pump at 3100 rpm after the self-check: when it stops, and what the pressure step then
// commands with the pressure below its set-point.
QString gearPumpOverspeedLimits()
{
    // The callback sets the stored record for this scenario: gear pump present and a set-point of
    // 500.
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 1; r.pressureSetpoint = 500; });
    SysStatus &st = rig.status();
    st.selfCheckDone = 1;
    st.fpgaStatus.faultBits = 0;
    st.gearPumpRpm = 3100;
    st.leakStop = 0;
    st.inkCtrlBase = 0;
    AlarmWatch watch(rig.sp, &rig.main, rig.w->operatorBoxes());
    watch.setCommands(rig.w->machine());
    int seconds = 0;
    // Each call stands for one second. The limit of 60 ends the loop in a build that never stops
    // the pump, which then reads as "second 60" and fails. The stop comes one call after the
    // profile's confirmChecks: 4 gives second 5, and 29 gives second 30.
    while (rig.dev->alarmLevel != 2 && seconds < 60) {
        watch.gearPumpOverspeed(true);
        ++seconds;
    }
    // 300 lies below the set-point of 500, so pressure control has a reason to run the pump. The
    // expected 0 in the first four builds shows that the overspeed stop still holds there; the
    // last three command the pump again.
    st.fpgaStatus.inkPressure = 300;
    // Clears the commands of the overspeed phase, so the last one read below comes from
    // pressureAdj().
    rig.sim->clearJournal();
    rig.w->pressureAdj(0);
    const QList<int> gear = gearCommands(rig.sim);
    return QString("stop at second %1, then gear command %2")
        .arg(seconds)
        .arg(gear.isEmpty() ? QString("none") : (gear.last() == 0 ? "0" : "running"));
}

// 12 s after the self-check at 1200 (set-point 500) with a slow gear pump.
QString pressureControlDesign()
{
    WindowRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = 500;
    });
    SysStatus &st = rig.status();
    st.selfCheckDone = 1;
    st.inkCtrlBase = 0;
    st.gearPumpRpm = 50;
    st.fpgaStatus.inkPressure = 1200;
    // Twelve calls stand for twelve seconds of control.
    for (int s = 0; s < 12; ++s)
        rig.w->checkPressureControl();
    QStringList shown = rig.main.statusLines;
    // A message may be repeated on each call; only which texts appeared matters, not how many
    // times.
    shown.removeDuplicates();
    // The three outcomes follow the design numbers of the profiles: design 0 reports
    // over-pressure, design 1 the low speed with high pressure, and design 2 stays silent.
    return shown.isEmpty() ? QString("no message") : shown.join(',');
}

// Alternate printing (interval 4, repeat 2) with the FPGA printing half 2; three products.
QString alternationCounting()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.para().printParaRegs.alterPrintEnable = 1;
    rig.para().printParaRegs.xGap = 4;
    rig.para().printParaRegs.xRepeatTime = 2;
    // Register 67 now reads as 2 throughout, the half the FPGA claims to be printing. A build that
    // trusts it stays at 2, while one that counts for itself alternates.
    rig.sim->setReadOverride(67, QByteArray(1, '\x02'));
    rig.tick(5);
    // Lets the first ticks settle, then forgets their calls, so that only repaints caused by the
    // three products are counted.
    rig.main.calls.clear();
    QStringList halves;
    for (quint32 n = 1; n <= 3; ++n) {
        // The product count as four bytes, low byte first: for n = 2 they are 2, 0, 0, 0. One byte
        // is enough because n ends at 3.
        rig.sim->setReadOverride(36, QByteArray(1, char(n)) + QByteArray(3, '\0'));
        rig.tick(5);
        halves << QString::number(rig.para().alterHalf);
    }
    // Three patterns are expected: 2,2,2 without repaints where the FPGA decides, 1,2,1 with three
    // repaints where software counts, and in 5.2.01-V1 the FPGA's 2,2,2 but still a repaint for
    // each product.
    return QString("halves %1, repaints %2").arg(halves.join(',')).arg(rig.main.calls.filter("alterDataPrint").size());
}

// Chinese chosen in the language dialog with no marker file there.
QString languageMarkerFile()
{
    TestRoot root;
    DlgMutiLanguage dlg;
    auto *chinese = dlg.findChild<QRadioButton *>("radioButton");
    // A renamed button yields a text no build expects, so the row fails readably instead of using
    // a null pointer.
    if (!chinese)
        return "no dialog";
    chinese->setChecked(true);
    dlg.SetNewLanguage();
    return "marker " + yesNo(QFile::exists(root.path("/home/dov/chinese")));
}

// A signed update on the stick that carries both legacy interface programs.
QString updateInstallSet()
{
    QByteArray pk, sk;
    // A fresh pair for each run: the packages below are signed with the secret half, and the
    // program is given the public half through the environment.
    SignedFile::generateKeyPair(&pk, &sk);
    qputenv("TARVEL_UPDATE_PUBKEY", pk.toHex());
    WindowRig rig;
    SystemManage *page = rig.w->form->systemManage();
    page->codes.setCode(SystemManage::ServiceCodeName, "12345");
    // The second argument names the kind of content; the program and its two legacy companions
    // each get their own, matching their file on the stick.
    const QByteArray program = SignedFile::sign(armProgram("new"), "program", "1", sk);
    rig.root.writeFile("/udisk/Tarvel", program);
    rig.root.writeFile("/udisk/tarvel_cn", SignedFile::sign(armProgram("cn"), "program-cn", "1", sk));
    rig.root.writeFile("/udisk/tarvel_en", SignedFile::sign(armProgram("en"), "program-en", "1", sk));
    page->softwareUpdatePrompt->ui->lineEditAuth->setText("1234505");   // code 12345 on the 5th
    answerAll(MessageBoxService::Ok);
    page->ondialogAuthorizationAccepted();
    // The check goes on after the call returns, so the event loop has to run until it ends. A
    // timeout only warns; the missing installation then shows in the result text.
    if (!QTest::qWaitFor([page] { return !page->softwareUpdatePrompt->isChecking(); }, 10000))
        qWarning("the service password check did not end");
    MessageBoxService::clearResponder();
    // The environment belongs to the whole test process, so the key is taken out again before the
    // next scenario.
    qunsetenv("TARVEL_UPDATE_PUBKEY");
    // The installed program is compared with the complete signed package, not with the bare
    // program inside it.
    return QString("program %1, legacy cn %2, legacy en %3, marker %4")
        .arg(yesNo(rig.root.readFile("/home/dov/Tarvel") == program))
        .arg(yesNo(QFile::exists(rig.root.path("/home/dov/tarvel_cn"))))
        .arg(yesNo(QFile::exists(rig.root.path("/home/dov/tarvel_en"))))
        .arg(yesNo(QFile::exists(rig.root.path("/home/dov/chinese"))));
}

// Nozzle cleaning on a machine with gear pump and reclaim pump, into the back-flush.
QString cleaningSequence()
{
    WindowRig rig;
    SysParaRecord &p = rig.para();
    p.gearPumpFlags = 1;
    p.reclaimPumpEnable = 1;
    p.gearPumpValue = 300;
    p.pressureSetpoint = 500;
    rig.status().tankPos = 50;
    SystemSetting *page = rig.w->form->systemSetting();
    QStringList lines;
    // Status texts are gathered from the signal as they come, so a text that is soon replaced on
    // the screen is still counted.
    QObject::connect(page, &SystemSetting::setRunStatus, page, [&lines](const QString &t) { lines << t; });
    answerAll(MessageBoxService::Ok);
    page->on_pushButtonCleanUP_pressed();
    // Read before the clock moves, because the question is what the button press itself does to
    // the gear pump value.
    const bool gearStopped = p.gearPumpValue == 0;
    // 9000 in all, which has to land inside the back-flush: the reclaim pump and the hold timer
    // are looked at exactly there. A change to the cleaning times has to be followed here.
    ClockService::instance().advance(2000 + 5500 + 1500);
    const bool reclaim = rig.dev->isReclaimPumpOpen();
    ClockTimer *hold = page->pressureTimerObject();
    // No timer object and a stopped timer both read as "none"; only a running one shows its
    // interval.
    const QString holdText = hold && hold->isActive() ? QString("%1 ms").arg(hold->interval()) : QString("none");
    // Far more than the rest of the sequence should need, so that a completion text still to come
    // is included in the count.
    ClockService::instance().advance(60000);
    const QStringList afterFlush = lines;
    MessageBoxService::clearResponder();
    return QString("gear stopped at start %1, reclaim pump in flush %2, pressure hold %3, done shown %4")
        .arg(yesNo(gearStopped)).arg(yesNo(reclaim)).arg(holdText).arg(afterFlush.count("清洗完成"));
}

// Manual control left again with the pressure far below its set-point.
QString deferredAutoSwitch()
{
    WindowRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = 500;
    });
    SystemManage *page = rig.w->form->systemManage();
    answerAll(MessageBoxService::Ok);
    // The same button enters and leaves manual control. The pressure drops to 100, against a
    // set-point of 500, between the two presses, so the second press meets a large deviation.
    page->on_pushButtonControlByHand_pressed();
    rig.status().fpgaStatus.inkPressure = 100;
    page->on_pushButtonControlByHand_pressed();
    MessageBoxService::clearResponder();
    // The label reads 自动 (automatic) where the switch back is immediate; only 5.3.01 still shows
    // 手动 (manual) at this moment.
    return "control " + page->ui->labelControlByHand->text();
}

// Fault reset while printing, with an over-pressure fault under manual control.
QString faultResetScope()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.setPrinting(true, true);
    st.pressureFaultLatched = 1;
    st.inkCtrlBase = 1;
    // The spy has to be connected before the press, as it records only signals sent after that.
    QSignalSpy cleared(&rig.page, &MainWindow::clearPressureFault);
    rig.sim->clearJournal();
    rig.display()->onLabelFaultRusumePressed();
    // Both effects go together in this table: the first five builds show both, and the two 5.2.01
    // builds show neither.
    return QString("ink control rewritten %1, pressure counters reset %2")
        .arg(yesNo(!rig.sim->writes(DevOp::RegPumpValve).isEmpty()))
        .arg(yesNo(cleared.count() == 1));
}

// Metering reset answered OK with alternate printing on and half 2 printing.
QString meteringResetScope()
{
    ScreenRig rig;
    rig.store->para.printParaRegs.alterPrintEnable = 1;
    // Half 2 and count 6 differ from the reset values 1 and 0, so a reset can be told from values
    // left untouched. 5.2.01-V1 clears the counters but keeps 2 and 6.
    rig.store->para.alterHalf = 2;
    rig.status().alterCounter = 6;
    ScreenRig::answerBoxes(MessageBoxService::Ok);
    rig.controls()->onPushButtonCNTResetNowPressed();
    return QString("counters cleared %1, half %2, alternation count %3")
        .arg(yesNo(!rig.writesTo(DevOp::RegClearCnt).isEmpty()))
        .arg(rig.store->para.alterHalf)
        .arg(rig.status().alterCounter);
}

// A resistive screen's start-up script installed.
void withStartupScript(const TestRoot &root)
{
    root.writeFile("/etc/init.d/tarvel.sh", "QWS_MOUSE_PROTO=\"TSLIB:/dev/input/event0\"\n");
}

// The service page built with a readable start-up script.
QString changeScreenButtonEnabled()
{
    // The script is handed to the rig rather than written afterwards, because the service page has
    // to find it while it is being built.
    WindowRig rig({}, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), withStartupScript);
    return "change-screen button " + QString(rig.w->form->systemManage()->ui->pushButtonChangeScreen->isEnabled()
                                                 ? "usable" : "disabled");
}

// The touch-screen switch run: what the installed start-up script does.
QString startupScripts()
{
    WindowRig rig({}, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), withStartupScript);
    answerAll(MessageBoxService::Ok);
    // The slot is called directly, so the scenario also runs in builds where the button is
    // disabled and a click would do nothing.
    rig.w->form->systemManage()->on_pushButtonChangeScreen_clicked();
    MessageBoxService::clearResponder();
    const QByteArray script = rig.root.readFile("/etc/init.d/tarvel.sh");
    // Two words stand for the whole script: rebootFlag0 for the welcome blocks, and chinese for
    // the choice by marker file.
    return QString("reboot-welcome blocks %1, chooses by marker %2")
        .arg(yesNo(script.contains("rebootFlag0")))
        .arg(yesNo(script.contains("chinese")));
}

// One line of the matrix: the name goes into the row title, the probe runs the scenario under the
// selected build and puts its effect into one string, and expected holds the text for each build.
struct Switch {
    const char *name;
    std::function<QString()> probe;
    QStringList expected;   // per build, in the order of Builds
};

QList<Switch> switches()
{
    // Texts shared by several builds are named once here, so the table shows at a glance which
    // builds behave alike. Building the table runs no scenario; a probe runs only when it is
    // called.
    const QString refWarning = "速度过快,请检查是否漏喷!!! | 速度过快,请检查是否漏喷!!!";
    const QString noWarning = "no box | ";
    const QString pushed = "counter groups yes, calendar yes, print parameters yes";
    const QString notPushed = "counter groups no, calendar no, print parameters no";
    const QString paused = "pop-up 喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!! | "
                           "喷印速度过快！无法喷印完全，自动暂停喷印!!! | pause 1";
    const QString refPaused = "pop-up none | 喷印速度过快！无法喷印完全，自动暂停喷印!!! | pause 1";
    const QString refOverPressure = "压力过高,请检查管路是否堵塞,然后点击故障恢复按钮";
    const QString twoPointMessage = "转速过低,压力值过高,请检查压力传感器是否正常";
    // Used where the half comes from the FPGA; the next constant is for builds that alternate by
    // their own count.
    const QString fpgaHalf = "halves 2,2,2, repaints 0";
    const QString software = "halves 1,2,1, repaints 3";
    const QString withLegacy = "program yes, legacy cn yes, legacy en yes, marker yes";
    const QString noLegacy = "program yes, legacy cn no, legacy en no, marker no";
    const QString refCleaning = "gear stopped at start yes, reclaim pump in flush yes, pressure hold none, done shown 0";
    const QString reset = "ink control rewritten yes, pressure counters reset yes";
    const QString withAlternation = "counters cleared yes, half 1, alternation count 0";
    const QString refScripts = "reboot-welcome blocks yes, chooses by marker yes";
    const QString simpleScripts = "reboot-welcome blocks no, chooses by marker no";
    //                         6.2.01      6.1.01      5.12.01     5.6.01      5.3.01      5.2.01-V1   5.2.01-V2
    return {
        {"speedWarningText", speedWarningText,
         {refWarning, "速度过快,信息喷印不全!!! | 速度过快,信息喷印不全!!", noWarning, noWarning, noWarning, noWarning, noWarning}},
        {"pushSettingsOnPageLoad", pushSettingsOnPageLoad,
         {pushed, notPushed, notPushed, notPushed, notPushed, notPushed, notPushed}},
        {"speedOverPause", speedOverPause, {refPaused, refPaused, paused, paused, paused, paused, paused}},
        {"counterGroupsOnEverySend", counterGroupsOnEverySend,
         {"counter 1 table 0, counter 2 table 0", "counter 1 table 0, counter 2 table 0",
          "counter 1 table 1, counter 2 table 1", "counter 1 table 0, counter 2 table 0",
          "counter 1 table 0, counter 2 table 0", "counter 1 table 0, counter 2 table 0",
          "counter 1 table 0, counter 2 table 0"}},
        {"segmentedMeteringTabAlways", segmentedMeteringTabAlways,
         {"tab shown", "tab shown", "tab hidden", "tab hidden", "tab hidden", "tab hidden", "tab hidden"}},
        {"autoFontWidthCheck", autoFontWidthCheck,
         {"font width 20 -> 20", "font width 20 -> 20", "font width 20 -> 20", "font width 20 -> 18",
          "font width 20 -> 18", "font width 20 -> 18", "font width 20 -> 18"}},
        {"counterGroupTrace", counterGroupTrace,
         {"reload trace 1", "reload trace 1", "reload trace 1", "reload trace 0", "reload trace 0", "reload trace 0",
          "reload trace 0"}},
        {"inkValveHoldDuty", inkValveHoldDuty,
         {"duties 100,45", "duties 100,45", "duties 100,45", "duties 100,45", "duties 100,70", "duties 100,70",
          "duties 100,70"}},
        {"gearPumpOverspeedLimits", gearPumpOverspeedLimits,
         {"stop at second 5, then gear command 0", "stop at second 5, then gear command 0",
          "stop at second 5, then gear command 0", "stop at second 5, then gear command 0",
          "stop at second 30, then gear command running", "stop at second 30, then gear command running",
          "stop at second 30, then gear command running"}},
        {"pressureControlDesign", pressureControlDesign,
         {refOverPressure, refOverPressure, refOverPressure, refOverPressure, twoPointMessage, "no message",
          "no message"}},
        {"alternationCounting", alternationCounting,
         {fpgaHalf, fpgaHalf, fpgaHalf, fpgaHalf, software, "halves 2,2,2, repaints 3", software}},
        {"languageMarkerFile", languageMarkerFile,
         {"marker yes", "marker yes", "marker yes", "marker yes", "marker no", "marker no", "marker no"}},
        {"updateInstallSet", updateInstallSet,
         {withLegacy, withLegacy, withLegacy, withLegacy, noLegacy, noLegacy, noLegacy}},
        {"cleaningSequence", cleaningSequence,
         {refCleaning, refCleaning, refCleaning, refCleaning,
          "gear stopped at start no, reclaim pump in flush yes, pressure hold 1000 ms, done shown 1",
          "gear stopped at start no, reclaim pump in flush no, pressure hold none, done shown 1",
          "gear stopped at start no, reclaim pump in flush no, pressure hold none, done shown 1"}},
        {"deferredAutoSwitch", deferredAutoSwitch,
         {"control 自动", "control 自动", "control 自动", "control 自动", "control 手动", "control 自动", "control 自动"}},
        {"faultResetScope", faultResetScope,
         {reset, reset, reset, reset, reset, "ink control rewritten no, pressure counters reset no",
          "ink control rewritten no, pressure counters reset no"}},
        {"meteringResetScope", meteringResetScope,
         {withAlternation, withAlternation, withAlternation, withAlternation, withAlternation,
          "counters cleared yes, half 2, alternation count 6", withAlternation}},
        {"changeScreenButtonEnabled", changeScreenButtonEnabled,
         {"change-screen button disabled", "change-screen button disabled", "change-screen button disabled",
          "change-screen button disabled", "change-screen button disabled", "change-screen button usable",
          "change-screen button usable"}},
        {"startupScripts", startupScripts,
         {refScripts, refScripts, refScripts, refScripts, simpleScripts, simpleScripts, simpleScripts}},
    };
}

} // namespace

// Runs one test function for each pair of switch and build, 19 switches times 7 builds, which
// makes 133 rows. The selected build is state of the whole process, so rows depend on cleanup() to
// start from the reference build.
class TstSwitchMatrix : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, including failed ones, so neither a responder nor a
    // selected build leaks into the next row.
    void cleanup()
    {
        MessageBoxService::clearResponder();
        BuildProfile::select(BuildProfile::reference());
    }
    void effectPerBuild_data();
    void effectPerBuild();
};

void TstSwitchMatrix::effectPerBuild_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("build");
    const QList<Switch> all = switches();
    // The row carries the index into the table rather than the Switch itself, since a
    // std::function in a column would need a registered type.
    for (int s = 0; s < all.size(); ++s)
        for (const QString &build : Builds)
            QTest::newRow(qPrintable(QString("%1 %2").arg(all[s].name, build))) << s << build;
}

void TstSwitchMatrix::effectPerBuild()
{
    QFETCH(int, row);
    QFETCH(QString, build);
    const Switch sw = switches().at(row);
    // Catches a switch with too few or too many expected texts before at() is called with a
    // position that may not exist.
    QCOMPARE(sw.expected.size(), Builds.size());
    const BuildProfile *profile = BuildProfiles::byOutputName(build);
    QVERIFY(profile);
    // Has to come before probe(), which builds the window and pages that are to behave like this
    // build.
    BuildProfile::select(*profile);
    QCOMPARE(sw.probe(), sw.expected.at(Builds.indexOf(build)));
}

// The scenarios create widgets and dialogs, so a full QApplication is needed here.
QTEST_MAIN(TstSwitchMatrix)
#include "tst_switchmatrix.moc"
