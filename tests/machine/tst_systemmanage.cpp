// The system-management page: manual mode, toggles, gear pump and its pressure hold, reclaim
// tank, status refresh, automatic cleaning, air purge, ink-close watch and the build switches.

#include "SystemManageRig.h"
#include "builds/BuildProfiles.h"
#include "machine/InkCircuit.h"

#include <QProgressDialog>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include "platform/ClockService.h"
#include <QtTest>

namespace {
// Record for a machine with a gear pump. The set-point of 500 gives round limits, since the
// pressure hold's band of 0.9 to 1.1 times the set-point is then 450 to 550.
void gearPumpMachine(SysParaRecord &r)
{
    r.gearPumpFlags = 1;
    r.pressureSetpoint = 500;
}
} // namespace

// Drives the page through its slots and button signals, and checks three things side by side: the
// status record, the labels and buttons, and the journal of output writes that trace() returns.
// The sequences' timers are mostly checked for being active and for their interval, while their
// handlers are called directly, so minutes of cleaning pass in no time. A test that compares a
// whole trace clears the journal just before the step it looks at, otherwise earlier writes would
// count too.
class TestSystemManage : public QObject {
    Q_OBJECT
private slots:
    // The selected build profile is shared by the whole process, and deferredSwitch and perBuild
    // change it. QtTest calls cleanup after every data row, also when a check has failed and left
    // the test early, so the next row starts from the reference build again.
    void cleanup() { BuildProfile::select(BuildProfile::reference()); }
    void construction();
    void manualMode_data();
    void manualMode();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void toggles_data();
    void toggles();
    void pressureHold_data();
    void pressureHold();
    void tankButtons_data();
    void tankButtons();
    void mainInkPumpLabel_data();
    void mainInkPumpLabel();
    void automaticCleaning();
    void cleaningCancelledInStepTwo();
    void cleaningConfirmationCancelled_data();
    void cleaningConfirmationCancelled();
    void airPurgeRestoresMode_data();
    void airPurgeRestoresMode();
    void airPurgeTicks();
    void inkCloseWatch();
    void deferredSwitch_data();
    void deferredSwitch();
    void perBuild_data();
    void perBuild();
    // Declared last, and QtTest runs the slots in declaration order, so the switch to the real
    // clock comes after the tests that advance the clock by hand.
    void realTimeWindow();
};

// State of a fresh page in automatic mode: the outputs that belong to manual mode are locked and
// only the ink-close watch is ticking.
void TestSystemManage::construction()
{
    SystemManageRig rig(gearPumpMachine);
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("自动"));
    for (QPushButton *b : {rig.ui->pushButtonCompressPump, rig.ui->pushButtonGearPump, rig.ui->pushButtonGearPumpOff,
                           rig.ui->pushButtonCycleValve, rig.ui->pushButtonAutoClean,
                           rig.ui->pushButtonExportConfToUDisk, rig.ui->pushButtonImportConfFromUdisk,
                           rig.ui->pushButtonFactorySetting})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // The air purge can be started from automatic mode as well as from manual mode;
    // airPurgeRestoresMode covers both starts.
    QVERIFY(rig.ui->pushButtonPushAir->isEnabled());
    QVERIFY(rig.page->sequences()->inkCloseTimer()->isActive());
    // One call of inkcloseCountHandler stands for one second, which makes the 60 calls in
    // inkCloseWatch a minute.
    QCOMPARE(rig.page->sequences()->inkCloseTimer()->interval(), 1000);
    QVERIFY(!rig.page->sequences()->manualEntryTimer()->isActive());
    // Without a start-up script the touch-screen switch is off.
    QVERIFY(!rig.ui->pushButtonChangeScreen->isEnabled());
}

// The record decides which pump a machine has, and manual mode unlocks only that pump's buttons.
// The common buttons are unlocked on both machines; the two rows swap the rest between enabled and
// disabled.
void TestSystemManage::manualMode_data()
{
    QTest::addColumn<bool>("gearPump");
    QTest::addColumn<QStringList>("enabledIn");
    QTest::addColumn<QStringList>("disabledIn");
    const QStringList common{"pushButtonCycleValve", "pushButtonInkValve", "pushButtonMixValve",
                             "pushButtonViscosityPump", "pushButtonAutoClean", "pushButtonPushAir",
                             "pushButtonReclaimPump"};
    QTest::newRow("gear pump") << true << (common + QStringList{"pushButtonGearPump", "pushButtonGearPumpOff"})
                               << QStringList{"pushButtonCompressPump", "pushButtonMainInkPump",
                                              "pushButtonReleaseValve"};
    QTest::newRow("compressor")
        << false
        << (common + QStringList{"pushButtonCompressPump", "pushButtonMainInkPump", "pushButtonReleaseValve"})
        << QStringList{"pushButtonGearPump", "pushButtonGearPumpOff"};
}

// One full round: automatic to manual, the delayed second part of the entry, and back to
// automatic, with the exact output writes of each part.
void TestSystemManage::manualMode()
{
    QFETCH(bool, gearPump);
    QFETCH(QStringList, enabledIn);
    QFETCH(QStringList, disabledIn);
    SystemManageRig rig([gearPump](SysParaRecord &r) { r.gearPumpFlags = gearPump ? 1 : 0; });
    // Connected before the first press, so that it catches both emissions: false on entering
    // manual mode and true on leaving it.
    QSignalSpy reclaim(rig.page, &SystemManage::enableReclaimButton);

    // The box is answered inside the slot call, so the answer has to be queued before the button
    // is pressed.
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonControlByHand_pressed();
    QCOMPARE(rig.boxTexts(), QStringList{"警告/是否确认进入手动模式?"});
    QCOMPARE(rig.status().inkCtrlBase, quint8(1));
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("手动"));
    // The ink-close watch belongs to automatic mode: it stops here and must run again after the
    // return below.
    QVERIFY(!rig.page->sequences()->inkCloseTimer()->isActive());
    for (const QString &name : enabledIn)
        QVERIFY2(rig.page->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : disabledIn)
        QVERIFY2(!rig.page->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
    // Compared as a whole list, so an extra write, a missing one or a changed order fails the
    // test. Anyone who reorders the entry sequence has to change this list with it.
    const QStringList entry{"gear 0",          "compressor off",      "cycle valve on",  "ink valve off",
                            "ink pwm off",     "main ink pump off",   "mix valve off",   "reclaim pump on",
                            // the reclaim pump's start pulses the closed ink valve's PWM for 50 ms
                            "ink pwm on",      "viscosity pump off",  "release valve off", "ink pwm off"};
    // Longer than the 50 ms pulse, so its closing "ink pwm off" is already in the trace as the
    // last entry, and far shorter than the 2000 ms of the entry timer, which must still be pending
    // below.
    ClockService::instance().advance(60);
    QCOMPARE(rig.trace(), entry);
    QVERIFY(rig.page->sequences()->manualEntryTimer()->isActive());
    QCOMPARE(rig.page->sequences()->manualEntryTimer()->interval(), 2000);

    // 2 s later: cycle valve and reclaim pump off, the timer stops.
    rig.sim->clearJournal();
    // Calling the handler takes the place of the timeout. The journal was cleared first, so the
    // trace shows only this second part of the entry.
    rig.page->timerHandler();
    QCOMPARE(rig.trace(), (QStringList{"cycle valve off", "reclaim pump off"}));
    QVERIFY(!rig.page->sequences()->manualEntryTimer()->isActive());

    rig.sim->clearJournal();
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonControlByHand_pressed();
    QCOMPARE(rig.boxTexts().last(), QString("警告/请先确认已经关闭回收槽，确认进入自动模式?"));
    // The way back writes a single output, because the entry and its delayed part have already
    // switched the others off.
    QCOMPARE(rig.trace(), QStringList{"gear 300"});
    QCOMPARE(rig.status().inkCtrlBase, quint8(0));
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("自动"));
    QVERIFY(rig.page->sequences()->inkCloseTimer()->isActive());
    // Exactly one emission for each change of mode; a second one would also show up in the main
    // screen's calls below.
    QCOMPARE(reclaim.size(), 2);
    QCOMPARE(reclaim[0][0].toBool(), false);
    QCOMPARE(reclaim[1][0].toBool(), true);
    // The window hands the signal to the main screen's tank buttons.
    QCOMPARE(rig.main.calls, (QStringList{"enableReclaimCtrlButton(0)", "enableReclaimCtrlButton(1)"}));
}

void TestSystemManage::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("fromManual");
    QTest::newRow("automatic") << false;
    QTest::newRow("manual") << true;
}

// Takes the timers and the label as they are before the press and expects the same afterwards,
// because the right values differ between the two modes: the ink-close watch runs in automatic
// mode and rests in manual mode.
void TestSystemManage::cancelChangesNothing()
{
    QFETCH(bool, fromManual);
    SystemManageRig rig(gearPumpMachine);
    if (fromManual) {
        // Finishes the entry into manual mode, including its delayed part, and then empties the
        // journal. An empty trace at the end therefore means that the cancelled press itself wrote
        // nothing.
        rig.enterManual();
        rig.page->timerHandler();
        rig.sim->clearJournal();
    }
    const bool inkClose = rig.page->sequences()->inkCloseTimer()->isActive();
    const bool entry = rig.page->sequences()->manualEntryTimer()->isActive();
    const QString label = rig.ui->labelControlByHand->text();
    rig.answers = {MessageBoxService::Cancel};
    rig.page->on_pushButtonControlByHand_pressed();
    QCOMPARE(rig.status().inkCtrlBase, quint8(fromManual ? 1 : 0));
    QCOMPARE(rig.trace(), QStringList());
    QCOMPARE(rig.page->sequences()->inkCloseTimer()->isActive(), inkClose);
    QCOMPARE(rig.page->sequences()->manualEntryTimer()->isActive(), entry);
    QCOMPARE(rig.ui->labelControlByHand->text(), label);
    QCOMPARE(rig.main.calls, QStringList());
}

// Each row ties a button to the label that shows its state and to the output's name in the
// journal. The test appends " on" or " off" to that name, so "mix valve" is looked for as "mix
// valve on" and then "mix valve off".
void TestSystemManage::toggles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("output");
    QTest::newRow("compressor") << "pushButtonCompressPump" << "labelCompressPump" << "compressor";
    QTest::newRow("release valve") << "pushButtonReleaseValve" << "labelReleaseValve" << "release valve";
    QTest::newRow("cycle valve") << "pushButtonCycleValve" << "labelCycleValve" << "cycle valve";
    QTest::newRow("mix valve") << "pushButtonMixValve" << "labelMixValve" << "mix valve";
    QTest::newRow("main ink pump") << "pushButtonMainInkPump" << "labelMainInkPump" << "main ink pump";
    QTest::newRow("viscosity pump") << "pushButtonViscosityPump" << "labelViscosityPump" << "viscosity pump";
    QTest::newRow("reclaim pump") << "pushButtonReclaimPump" << "labelReclaimPump" << "reclaim pump";
    QTest::newRow("ink valve") << "pushButtonInkValve" << "labelInkValve" << "ink valve";
}

// Presses each button twice and expects on, then off, both in the label and in the journal.
void TestSystemManage::toggles()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, output);
    SystemManageRig rig;
    rig.enterManual();
    // The entry leaves the cycle valve and the reclaim pump on until this handler runs. Without it
    // the first press on either button would switch it off, and the "on" round would fail.
    rig.page->timerHandler();
    auto *b = rig.page->findChild<QPushButton *>(button);
    auto *l = rig.page->findChild<QLabel *>(label);
    const QString compressorLabel = rig.ui->labelCompressPump->text();
    for (const char *state : {"on", "off"}) {
        rig.sim->clearJournal();
        // The page reacts to pressed, not to clicked, so emitting the signal is enough and the
        // slot has run when emit returns.
        emit b->pressed();
        // The ink valve opens after its pull-in step; the page's refresh then shows it.
        ClockService::instance().advance(200);
        if (button == "pushButtonInkValve")
            rig.page->updateSysStatusToUI();
        QCOMPARE(l->text(), QString(state) == "on" ? QString("开") : QString("关"));
        // Looks for the one entry instead of comparing the whole trace, because a toggle may write
        // more than its own output: starting the reclaim pump with the ink valve closed also
        // pulses the ink PWM.
        QVERIFY2(rig.trace().contains(output + " " + state), qPrintable(rig.trace().join(", ")));
    }
    // The other toggles must leave the compressor's label alone. The compressor row changes it on
    // purpose, and the ink valve row calls the page refresh, which rewrites that label with the
    // pressure value.
    if (button != "pushButtonCompressPump" && button != "pushButtonInkValve")
        QCOMPARE(rig.ui->labelCompressPump->text(), compressorLabel);
}

// Both limits are strict. With a set-point of 500, the values 550 and 450 still lie inside the
// band and write nothing; 551 stops the pump, and 449 starts it again at the speed from the spin
// box.
void TestSystemManage::pressureHold_data()
{
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<int>("measured");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("above 1.1 S") << 500 << 551 << QStringList{"gear 0"};
    QTest::newRow("exactly 1.1 S") << 500 << 550 << QStringList();
    QTest::newRow("between") << 500 << 500 << QStringList();
    QTest::newRow("exactly 0.9 S") << 500 << 450 << QStringList();
    QTest::newRow("below 0.9 S") << 500 << 449 << QStringList{"gear 160"};
}

// Starts the gear pump by hand, runs one pass of the pressure hold on a given pressure, then stops
// the pump.
void TestSystemManage::pressureHold()
{
    QFETCH(int, setPoint);
    QFETCH(int, measured);
    QFETCH(QStringList, written);
    SystemManageRig rig([setPoint](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = setPoint;
    });
    rig.enterManual();
    // A value other than the 300 written on the return to automatic mode, so "gear 160" can only
    // have come from the spin box.
    rig.ui->spinBoxGearPumpValue->setValue(160);
    emit rig.ui->pushButtonGearPump->pressed();
    QCOMPARE(rig.trace(), QStringList{"gear 160"});
    // The two buttons lock each other: while the pump runs only the off button works, and
    // switching off frees the on button again.
    QVERIFY(!rig.ui->pushButtonGearPump->isEnabled());
    QVERIFY(rig.ui->pushButtonGearPumpOff->isEnabled());
    QVERIFY(rig.page->sequences()->pressureHoldTimer()->isActive());
    QCOMPARE(rig.page->sequences()->pressureHoldTimer()->interval(), 1000);

    rig.sim->clearJournal();
    rig.status().fpgaStatus.inkPressure = quint16(measured);
    // Does one pass of the pressure hold at once, without waiting for its one-second timer. It
    // reads the pressure from the status record, so that has to be set first.
    rig.page->changeToManualControl();
    QCOMPARE(rig.trace(), written);

    rig.sim->clearJournal();
    // Switching off writes 0 in every row, also where the hold has just stopped the pump, and it
    // ends the hold so that a low pressure cannot start the pump again.
    emit rig.ui->pushButtonGearPumpOff->pressed();
    QCOMPARE(rig.trace(), QStringList{"gear 0"});
    QVERIFY(!rig.page->sequences()->pressureHoldTimer()->isActive());
    QVERIFY(rig.ui->pushButtonGearPump->isEnabled());
}

// The press is refused only when the cover is on and the record's check is active, which is magnet
// 0. Either the cover being off or magnet 1 lets it through.
void TestSystemManage::tankButtons_data()
{
    QTest::addColumn<int>("magnet");
    QTest::addColumn<bool>("coverOff");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("cover on, check on") << 0 << false << true;
    QTest::newRow("cover off") << 0 << true << false;
    QTest::newRow("cover on, check off") << 1 << false << false;
}

void TestSystemManage::tankButtons()
{
    QFETCH(int, magnet);
    QFETCH(bool, coverOff);
    QFETCH(bool, guarded);
    SystemManageRig rig([magnet](SysParaRecord &r) { r.magnet = quint8(magnet); });
    // Bit 0x02 set means that the cover is off; with the bit clear the cover counts as on.
    rig.status().fpgaStatus.faultBits = coverOff ? 0x02 : 0;
    // Starts with the close output on and the status field at 1, the opposite of what an accepted
    // press leaves behind. A refused press must therefore keep both, and an accepted one must
    // change both.
    rig.dev->controlReclaimTankClose(true);
    rig.status().reclaimTankOpen = 1;

    emit rig.ui->pushButtonReclaimTankOpen->pressed();
    if (guarded) {
        QCOMPARE(rig.boxTexts(), QStringList{"警告/请先移开喷头盖!"});
        QVERIFY(rig.dev->isReclaimTankCloseEnable());
        QVERIFY(!rig.dev->isReclaimTankOpenEnable());
        QCOMPARE(rig.status().reclaimTankOpen, quint8(1));
        // A refused press has switched nothing on, so the second press below, which switches the
        // open output off again, has no meaning in this row.
        return;
    }
    QCOMPARE(rig.boxTexts(), QStringList());
    QVERIFY(rig.dev->isReclaimTankOpenEnable());
    QVERIFY(!rig.dev->isReclaimTankCloseEnable());
    QCOMPARE(rig.ui->labelReclaimTankOpen->text(), QString("启动"));
    QCOMPARE(rig.status().reclaimTankOpen, quint8(0));
    emit rig.ui->pushButtonReclaimTankOpen->pressed();
    QVERIFY(!rig.dev->isReclaimTankOpenEnable());
    QCOMPARE(rig.ui->labelReclaimTankOpen->text(), QString("停止"));
}

// The label shows the FPGA's pump bit only on newer hardware in automatic mode; otherwise it shows
// the program's own output state, which is off here. The bit is inverted: 0x02 set means pump off,
// clear means pump on.
void TestSystemManage::mainInkPumpLabel_data()
{
    QTest::addColumn<int>("hardwareClass");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("speedBits");
    QTest::addColumn<QString>("text");
    QTest::newRow("older hardware: own state") << 2 << false << 0x00 << "关\n321";
    QTest::newRow("newer, automatic, FPGA pump off") << 3 << false << 0x02 << "关\n321";
    QTest::newRow("newer, automatic, FPGA pump on") << 3 << false << 0x00 << "开\n321";
    QTest::newRow("newer, manual: own state") << 3 << true << 0x00 << "关\n321";
}

void TestSystemManage::mainInkPumpLabel()
{
    QFETCH(int, hardwareClass);
    QFETCH(bool, manual);
    QFETCH(int, speedBits);
    QFETCH(QString, text);
    SystemManageRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    // The hardware class sits in the top three bits of the 16-bit version: class 2 gives 0x4000
    // and class 3 gives 0x6000.
    rig.status().fpgaVersion = quint16(hardwareClass << 13);
    rig.status().inkCtrlBase = manual ? 1 : 0;
    rig.status().fpgaStatus.speedBits = quint8(speedBits);
    // Ink level and pressure get different numbers, so a mix-up shows: the level belongs under the
    // main ink pump and the pressure under the compressor.
    rig.status().fpgaStatus.inkLevel = 321;
    rig.status().fpgaStatus.inkPressure = 456;
    rig.page->updateSysStatusToUI();
    QCOMPARE(rig.ui->labelMainInkPump->text(), text);
    QCOMPARE(rig.ui->labelCompressPump->text(), QString("关\n456"));
    QCOMPARE(rig.ui->pushButtonCompressPump->text(), QString("压缩机"));
}

// Runs the whole cleaning tick by tick: 60 ticks of step 1, 180 of step 2, 5 of step 3, and one
// more that goes back to automatic mode, 246 in all.
void TestSystemManage::automaticCleaning()
{
    SystemManageRig rig(gearPumpMachine);
    rig.enterManual();
    rig.answers = {MessageBoxService::Ok, MessageBoxService::Ok};
    rig.page->on_pushButtonAutoClean_pressed();
    QCOMPARE(rig.boxTexts(), (QStringList{"警告/是否确认启动自动清洗?", "警告/是否确认墨水排除，加入清洗剂?"}));
    QCOMPARE(rig.page->sequences()->cleaningStep(), 1);
    QVERIFY(rig.page->sequences()->cleaningTimer()->isActive());
    QCOMPARE(rig.page->sequences()->cleaningTimer()->interval(), 1000);
    QVERIFY(rig.dev->isViscosityPumpOpen());
    QVERIFY(rig.dev->isReclaimTankCloseEnable());
    QPointer<QProgressDialog> progress = rig.page->autoCleanProgress;
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QString("(1/3) Cleaning"));

    struct Phase {
        int ticks;
        int step;
        const char *title;
    };
    // Each entry gives the ticks spent before a change and the step and title that follow it. At
    // one tick a second, step 2 begins after one minute and step 3 three minutes later.
    const Phase phases[] = {{60, 2, "(2/3) Cleaning"}, {180, 3, "(3/3) Cleaning"}};
    for (const Phase &ph : phases) {
        // Stops one tick short of the change to pin the limit exactly: after 59 ticks the step is
        // still 1, and the 60th makes it 2.
        for (int i = 0; i < ph.ticks - 1; ++i)
            rig.page->autoCleanTimerHandler();
        QCOMPARE(rig.page->sequences()->cleaningStep(), ph.step - 1);
        rig.page->autoCleanTimerHandler();
        QCOMPARE(rig.page->sequences()->cleaningStep(), ph.step);
        QCOMPARE(progress->windowTitle(), QString(ph.title));
        if (ph.step == 2) {
            QVERIFY(rig.dev->isCycleValveOpen() && rig.dev->isInkValveOpen() && rig.dev->isMainInkPumpOpen());
            QVERIFY(rig.dev->isReclaimPumpOpen());
        } else {
            QVERIFY(!rig.dev->isCycleValveOpen() && !rig.dev->isInkValveOpen() && !rig.dev->isMainInkPumpOpen());
            QVERIFY(rig.dev->isMixValveOpen() && rig.dev->isViscosityPumpOpen());
        }
    }
    // The fifth tick of step 3 sets the step to 0 but leaves the timer running, because the
    // cleanup is done by the tick after it.
    for (int i = 0; i < 5; ++i)
        rig.page->autoCleanTimerHandler();
    QCOMPARE(rig.page->sequences()->cleaningStep(), 0);
    QCOMPARE(rig.status().inkCtrlBase, quint8(1));   // the end comes with the next tick

    rig.sim->clearJournal();
    // Drops the calls made so far, so that the list compared below holds only the one that unlocks
    // the tank buttons at the end.
    rig.main.calls.clear();
    rig.page->autoCleanTimerHandler();
    QVERIFY(!rig.page->sequences()->cleaningTimer()->isActive());
    QCOMPARE(rig.status().inkCtrlBase, quint8(0));
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("自动"));
    QVERIFY(rig.trace().contains("gear 300"));
    QVERIFY(rig.page->sequences()->inkCloseTimer()->isActive());
    QCOMPARE(rig.main.calls, QStringList{"enableReclaimCtrlButton(1)"});
    QVERIFY(!rig.page->autoCleanProgress);
}

// A cancelled cleaning ends differently from a finished one: the sequence stops, but the outputs
// stay as step 2 set them and the machine stays in manual mode, leaving the operator to switch
// them.
void TestSystemManage::cleaningCancelledInStepTwo()
{
    SystemManageRig rig;
    rig.enterManual();
    rig.answers = {MessageBoxService::Ok, MessageBoxService::Ok};
    rig.page->on_pushButtonAutoClean_pressed();
    // 60 ticks lead into step 2 and 10 more go well past the change, so the cancel does not fall
    // on a limit.
    for (int i = 0; i < 70; ++i)
        rig.page->autoCleanTimerHandler();
    QCOMPARE(rig.page->sequences()->cleaningStep(), 2);
    rig.page->autoCleanProgress->cancel();
    // One more tick after the cancel, and only then are the stopped timer and the step checked.
    rig.page->autoCleanTimerHandler();
    QVERIFY(!rig.page->sequences()->cleaningTimer()->isActive());
    QCOMPARE(rig.page->sequences()->cleaningStep(), 0);
    QVERIFY(rig.dev->isCycleValveOpen() && rig.dev->isInkValveOpen() && rig.dev->isMainInkPumpOpen());
    QCOMPARE(rig.status().inkCtrlBase, quint8(1));
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("手动"));
}

void TestSystemManage::cleaningConfirmationCancelled_data()
{
    QTest::addColumn<int>("okBoxes");
    QTest::newRow("first box") << 0;
    QTest::newRow("second box") << 1;
}

// Neither box alone may start anything. With okBoxes 1 the answers are Ok, Cancel, and the trace
// must still be empty: no output moves until both questions are confirmed.
void TestSystemManage::cleaningConfirmationCancelled()
{
    QFETCH(int, okBoxes);
    SystemManageRig rig;
    rig.enterManual();
    rig.page->timerHandler();
    rig.sim->clearJournal();
    rig.answers.clear();
    for (int i = 0; i < okBoxes; ++i)
        rig.answers << MessageBoxService::Ok;
    rig.answers << MessageBoxService::Cancel;
    rig.page->on_pushButtonAutoClean_pressed();
    QCOMPARE(rig.trace(), QStringList());
    QVERIFY(!rig.page->sequences()->cleaningTimer()->isActive());
    QCOMPARE(rig.page->sequences()->cleaningStep(), 0);
}

void TestSystemManage::airPurgeRestoresMode_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("automatic") << false;
    QTest::newRow("manual") << true;
}

// The purge lasts as long as its box is open, so it has begun and ended when the slot returns, and
// the mode from before the press must be back.
void TestSystemManage::airPurgeRestoresMode()
{
    QFETCH(bool, manual);
    SystemManageRig rig;
    if (manual)
        rig.enterManual();
    rig.page->on_pushButtonPushAir_pressed();
    QCOMPARE(rig.boxTexts(), QStringList{"提示/正在排气,是否停止?"});
    QCOMPARE(rig.status().inkCtrlBase, quint8(manual ? 1 : 0));
    QCOMPARE(rig.status().purgeRunning, quint8(0));
    // The purge ticks through autoCleanTimerHandler, the same handler as the cleaning, so a timer
    // left active would go on calling it after the purge.
    QVERIFY(!rig.page->sequences()->cleaningTimer()->isActive());
    QVERIFY(!rig.dev->isCycleValveOpen() && !rig.dev->isReclaimPumpOpen() && !rig.dev->isInkValveOpen());
}

void TestSystemManage::airPurgeTicks()
{
    SystemManageRig rig;
    // The box stays open while the purge ticks run inside it.
    QStringList pump;
    QList<bool> cycle;
    // The responder is called while the purge is in progress. Ticks given here therefore count for
    // the purge; after the return it would be over.
    MessageBoxService::setResponder([&](const MessageBoxService::Request &) {
        for (int i = 0; i < 40; ++i) {
            rig.page->autoCleanTimerHandler();
            pump << (rig.dev->isMainInkPumpOpen() ? "1" : "0");
            cycle << rig.dev->isCycleValveOpen();
        }
        return int(MessageBoxService::Ok);
    });
    rig.page->on_pushButtonPushAir_pressed();
    // On for 16 ticks, off one, on one, then about nine off and nine on.
    QCOMPARE(pump.join(""), QString("1111111111111111" "0" "111111111" "000000000" "11111"));
    for (int t = 1; t <= 40; ++t)
        QCOMPARE(cycle[t - 1], t % 10 > 4);
    // Read after the box has closed: the end of the purge keeps the count, and realTimeWindow
    // relies on the same field while the box is open.
    QCOMPARE(rig.status().purgeTicks, 40);
}

// In automatic mode the reclaim pump may run for 60 ticks against a closed ink valve; the 60th
// stops it and sets inkCloseStop. The 59 calls before it prove that it does not stop early.
void TestSystemManage::inkCloseWatch()
{
    SystemManageRig rig;
    rig.dev->controlInkValve(false);
    rig.dev->controlReclaimPump(true, false);
    for (int i = 0; i < 59; ++i)
        rig.page->inkcloseCountHandler();
    QVERIFY(rig.dev->isReclaimPumpOpen());
    rig.page->inkcloseCountHandler();
    QVERIFY(!rig.dev->isReclaimPumpOpen());
    QCOMPARE(rig.w->inkCircuit()->inkCloseStop, quint8(1));
    // Opening the ink valve resets the watch.
    rig.dev->controlInkValve(true);
    // The count and the stop flag are checked after one further tick, since the handler is what
    // looks at the valve.
    rig.page->inkcloseCountHandler();
    QCOMPARE(rig.page->sequences()->inkCloseSeconds(), 0);
    QCOMPARE(rig.w->inkCircuit()->inkCloseStop, quint8(0));
}

// The pressure needed is not one fixed multiple of the set-point: 780 is 1.3 times 600, while 920
// is 1.15 times 800. For 650 the rows only show that it lies above 770 and not above 790. Rows
// with 30 ticks never reach it and switch on the time limit.
void TestSystemManage::deferredSwitch_data()
{
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<int>("measured");
    QTest::addColumn<int>("ticksToSwitch");
    QTest::newRow("600: 779 waits") << 600 << 779 << 30;
    QTest::newRow("600: 780 switches") << 600 << 780 << 1;
    QTest::newRow("650: 770 waits") << 650 << 770 << 30;
    QTest::newRow("650: 790 switches") << 650 << 790 << 1;
    QTest::newRow("800: 919 waits") << 800 << 919 << 30;
    QTest::newRow("800: 920 switches") << 800 << 920 << 1;
}

void TestSystemManage::deferredSwitch()
{
    QFETCH(int, setPoint);
    QFETCH(int, measured);
    QFETCH(int, ticksToSwitch);
    // Selected before the rig exists, so that the page is built under a profile with the deferred
    // switch.
    BuildProfile::select(*BuildProfiles::byOutputName("5.3.01"));
    SystemManageRig rig([setPoint](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = setPoint;
    });
    rig.enterManual();
    // Created after the entry into manual mode, so the single emission expected below is the one
    // from the return.
    QSignalSpy reclaim(rig.page, &SystemManage::enableReclaimButton);
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonControlByHand_pressed();
    QVERIFY(rig.page->sequences()->autoSwitchTimer()->isActive());
    // Confirming the box only starts the wait; the machine stays in manual mode until the pressure
    // or the time limit allows the switch.
    QCOMPARE(rig.status().inkCtrlBase, quint8(1));
    rig.status().fpgaStatus.inkPressure = quint16(measured);
    // Covers the ticks that must not switch: 29 in the waiting rows and none where the pressure is
    // already high enough. Each of them holds the pump at 230.
    for (int t = 1; t < ticksToSwitch; ++t) {
        rig.sim->clearJournal();
        rig.page->changeToAutoControl();
        QCOMPARE(rig.trace(), QStringList{"gear 230"});
        QCOMPARE(rig.status().inkCtrlBase, quint8(1));
    }
    rig.sim->clearJournal();
    rig.page->changeToAutoControl();
    // The switching tick first writes the waiting speed like the others and then the automatic
    // one, so both appear, in this order.
    QCOMPARE(rig.trace(), (QStringList{"gear 230", "gear 300"}));
    QCOMPARE(rig.status().inkCtrlBase, quint8(0));
    QVERIFY(!rig.page->sequences()->autoSwitchTimer()->isActive());
    QVERIFY(rig.page->sequences()->inkCloseTimer()->isActive());
    QCOMPARE(rig.ui->labelControlByHand->text(), QString("自动"));
    QCOMPARE(reclaim.size(), 1);
    // The tick count is back at zero, so a later deferral gets its full 30 ticks.
    QCOMPARE(rig.page->sequences()->deferredTicks(), 0);
}

// The rows come from the profile list itself, so a profile added there is tested without a change
// here.
void TestSystemManage::perBuild_data()
{
    QTest::addColumn<QString>("build");
    for (const BuildProfile *p : BuildProfiles::all())
        QTest::newRow(p->outputName) << QString(p->outputName);
}

// Takes its expectations from the profile's own fields and checks that the page follows them for
// the deferred switch, the pressure hold and the touch-screen button.
void TestSystemManage::perBuild()
{
    QFETCH(QString, build);
    const BuildProfile &profile = *BuildProfiles::byOutputName(build);
    BuildProfile::select(profile);
    SystemManageRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = 500;
    });
    // Deferred switch: with the reclaim pump fitted, leaving manual mode waits for pressure.
    rig.enterManual();
    rig.answers = {MessageBoxService::Ok};
    rig.page->on_pushButtonControlByHand_pressed();
    QCOMPARE(rig.status().inkCtrlBase, quint8(profile.deferredAutoSwitch ? 1 : 0));

    // Manual gear pump: a pressure far above the set-point stops it only where the hold exists.
    SystemManageRig gear([](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.reclaimPumpEnable = 1;
        r.pressureSetpoint = 500;
    });
    gear.enterManual();
    emit gear.ui->pushButtonGearPump->pressed();
    const bool hold = profile.pressureControlDesign != BuildProfile::PressureControlDesign::NoAutomatic;
    // The timer pointer is tested first because it may be null in a build without the hold.
    QCOMPARE(gear.page->sequences()->pressureHoldTimer() && gear.page->sequences()->pressureHoldTimer()->isActive(), hold);
    // The upper limit for a set-point of 500 is 550, so one pass at 1200 must stop the pump
    // wherever the hold exists.
    gear.status().fpgaStatus.inkPressure = 1200;
    gear.sim->clearJournal();
    if (gear.page->sequences()->pressureHoldTimer())
        gear.page->changeToManualControl();
    QCOMPARE(gear.trace(), hold ? QStringList{"gear 0"} : QStringList());

    // Touch-screen switch: usable where the build enables it.
    gear.root.writeFile("/etc/init.d/tarvel.sh", "QWS_MOUSE_PROTO=\"TSLIB:/dev/input/event0\"\n");
    // A new page, built after the script was written. With the script in place, only the profile
    // decides whether the button can be used.
    SystemManage page;
    QCOMPARE(page.ui->pushButtonChangeScreen->isEnabled(), profile.changeScreenButtonEnabled);
}

void TestSystemManage::realTimeWindow()
{
    // The whole window in real time, its control tick and the simulated panel's serial peers
    // running, driven through the page's buttons.
    ClockService::instance().setReal();
    TestRoot root;
    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    QList<int> purgeTicks;
    // Filled in once the window exists. The responder holds it by reference and uses it only for
    // the purge box, which first opens long after that.
    SysPara *sp = nullptr;
    MessageBoxService::setResponder([&](const MessageBoxService::Request &r) {
        if (r.text == QString("正在排气,是否停止?")) {
            // The wait runs the event loop inside the open box, which lets the real timer fire;
            // returning at once would end the purge with hardly a tick.
            QTest::qWait(600);   // the purge ticks run while the box is open
            purgeTicks << sp->status.purgeTicks;
        }
        return int(MessageBoxService::Ok);
    });
    auto *w = new InkJetPrinter(nullptr, nullptr, windowPorts);
    sp = w->sysPara;
    SystemManage *page = w->form->systemManage();
    w->show();
    w->onAuthChanged(0x2);
    w->setCurrentWidget(w->form->pages[Ui_InkJetPrinter::SystemManagePage]);

    QTest::mouseClick(page->ui->pushButtonControlByHand, Qt::LeftButton);
    QCOMPARE(sp->status.inkCtrlBase, quint8(1));
    QVERIFY(sp->devOp->isCycleValveOpen());
    // The limit of 4 s leaves room for a slow machine; the check passes as soon as the valve
    // closes.
    QTRY_VERIFY_WITH_TIMEOUT(!sp->devOp->isCycleValveOpen(), 4000);   // 2 s after the entry
    QTRY_COMPARE_WITH_TIMEOUT(page->ui->labelCycleValve->text(), QString("关"), 2000);   // the loop's refresh

    QTest::mouseClick(page->ui->pushButtonPushAir, Qt::LeftButton);
    QCOMPARE(purgeTicks.size(), 1);
    // A lower bound rather than an exact count, as the number of ticks in 600 ms of real time
    // varies with the load.
    QVERIFY2(purgeTicks[0] >= 3, qPrintable(QString::number(purgeTicks[0])));
    QCOMPARE(sp->status.inkCtrlBase, quint8(1));

    QTest::mouseClick(page->ui->pushButtonControlByHand, Qt::LeftButton);
    QCOMPARE(sp->status.inkCtrlBase, quint8(0));
    // Lets the control tick run for a while in automatic mode before the window is destroyed.
    QTest::qWait(300);
    // The responder refers to local variables of this function, so it has to be gone before they
    // are.
    MessageBoxService::clearResponder();
    delete w;
}

QTEST_MAIN(TestSystemManage)
#include "tst_systemmanage.moc"
