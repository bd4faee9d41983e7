// The 10 ms control loop on the simulated panel: derived ticks, self-check, FPGA link watch,
// gear-pump start, Modbus copy, leak watch, reclaim-tank test and timed power-off.

#include "ScreenWindowRig.h"
#include "WindowRig.h"

#include "core/RunStatusLog.h"
#include "machine/ControlLoop.h"
#include "window/LogInfo.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/MessageBoxService.h"
#include "machine/ReclaimTank.h"

#include <QLabel>
#include <QTextEdit>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Which of the output lines and the ink-valve PWM were requested, in order, from journal
// entry "from" on.
QStringList actuatorRequests(const SimPanel *sim, int from)
{
    QStringList out;
    const QList<SimPanel::Entry> j = sim->journal();
    for (int i = from; i < j.size(); ++i) {
        const SimPanel::Entry &e = j[i];
        if (e.kind != SimPanel::Entry::Request)
            continue;
        if (e.device == SimPanel::OutputDevice)
            out << QString("out%1=%2").arg(e.arg).arg(e.request);
        else if (e.device == "/dev/am335x_ink_pwm")
            out << QString("inkPwm=%1").arg(e.request);
    }
    return out;
}

// Calls (1-based) that ran the slow tick.
QList<int> slowCalls(const QList<int> &checkStatusFlags)
{
    QList<int> slow;
    for (int i = 0; i < checkStatusFlags.size(); ++i)
        if (checkStatusFlags[i])
            slow << i + 1;
    return slow;
}

// Opens the reclaim tank and starts printing "LOT 7" from the main screen, in real time.
void startPrintingInRealTime(ScreenWindowRig &rig)
{
    rig.sim->setTankTravelSeconds(1);
    rig.sim->setProductsPerSecond(0);
    rig.store->devOp->controlReclaimTankOpen(true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->status.reclaimTankOpen, 10000);
    QTest::keyClicks(rig.screen->textEditor(), "LOT 7");
    rig.screen->on_pushButtonStartPrint_pressed();
    QTRY_COMPARE(rig.screen->getCurrPrintStatus(), 1);
}

} // namespace

class TstControlLoop : public QObject {
    Q_OBJECT
private slots:
    void firstTick();
    void tickInsideTick_data();
    void tickInsideTick();
    void tickChain();
    void hundredSecondDutyAndTimedRun_data();
    void hundredSecondDutyAndTimedRun();
    void selfCheck_data();
    void selfCheck();
    void selfCheckSkipsBadLink();
    void inkMissingInGearPumpMode();
    void gearPumpStart();
    void linkCode_data();
    void linkCode();
    void linkEpisodes_data();
    void linkEpisodes();
    void linkLossActuatorOrder();
    void linkByteOfTheSimulatedPanel();
    void modbusCopyEvery50ms();
    void leakWatch_data();
    void leakWatch();
    void reclaimTankTest();
    void midnightPowerOffOnce();
    void alternateHalf();
    void buildLabel_data();
    void buildLabel();
    void commandsWaitOutsideTheTick_data();
    void commandsWaitOutsideTheTick();
    void autoRestartBoxInRealTime();
    void highVoltageFaultInRealTime();
    void tickLinesReachTheLogPageInRealTime();
    void tankTestMoveWaitsOutsideTheTick();
};

void TstControlLoop::tickInsideTick_data()
{
    QTest::addColumn<int>("ticks");
    QTest::newRow("one 100 ms step") << 10;
    QTest::newRow("a second") << 100;
}

// Something run from inside the tick that lets the timer fire (a wait with event processing)
// reaches the tick again: the inner call does nothing, the chain counts only the outer calls.
void TstControlLoop::tickInsideTick()
{
    QFETCH(int, ticks);
    WindowRig rig;
    int nested = 0;
    auto reenter = [&] {
        ++nested;
        rig.w->timerHandler();
    };
    const QMetaObject::Connection closeDone = connect(rig.w, &InkJetPrinter::reclaimTankCloseDone, rig.w, reenter);
    const QMetaObject::Connection position = connect(rig.w, &InkJetPrinter::setReclaimTankCurrentPos, rig.w, reenter);
    rig.main.checkStatusFlags.clear();
    rig.tick(ticks);
    QCOMPARE(nested, ticks / 10);
    QCOMPARE(rig.main.checkStatusFlags.size(), ticks);
    // The derived ticks kept their phase: slow ticks where the outer calls alone put them.
    disconnect(closeDone);
    disconnect(position);
    rig.tick(100);
    QList<int> expected;
    for (int call : {30, 60, 90, 100, 130, 160, 190, 200})
        if (call <= ticks + 100)
            expected << call;
    QCOMPARE(slowCalls(rig.main.checkStatusFlags), expected);
}

void TstControlLoop::firstTick()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 1; });
    rig.para().startCounter1 = 3;
    rig.sim->clearJournal();
    rig.tick();
    QCOMPARE(rig.main.checkStatusFlags, QList<int>{0});       // no slow tick
    QVERIFY(rig.sim->writes(DevOp::RegGearPump).isEmpty());   // no start check
    QVERIFY(!rig.main.calls.contains("qrTime(10:00)"));       // no 50 ms duty
    QCOMPARE(int(rig.para().startCounter1), 0);               // started cleanly
}

void TstControlLoop::tickChain()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.status().reclaimTankOpen = 1;
    const qint64 runTime = rig.para().runTime;
    rig.tick(200);   // 2 s
    // Slow ticks on calls 30, 60, 90, 100, 130 ...: 300, 300, 300 and 100 ms apart.
    QCOMPARE(slowCalls(rig.main.checkStatusFlags), (QList<int>{30, 60, 90, 100, 130, 160, 190, 200}));
    // The 1 s duties ran twice.
    QCOMPARE(rig.para().runTime, runTime + 2);

    rig.tick(800);   // 10 s
    QCOMPARE(rig.para().runTime, runTime + 10);
    QCOMPARE(slowCalls(rig.main.checkStatusFlags).size(), 40);
}

void TstControlLoop::hundredSecondDutyAndTimedRun_data()
{
    QTest::addColumn<int>("answer");       // the power controller's: 2 switched on by its timer
    QTest::addColumn<int>("periods");      // 100 s periods of a timed run
    QTest::addColumn<int>("printState");   // during the first period; stopped afterwards
    QTest::addColumn<int>("offAfter");     // periods until the power-off, 0 none in three
    QTest::newRow("last period powers off") << 2 << 1 << 3 << 1;
    QTest::newRow("two periods") << 2 << 2 << 3 << 2;
    QTest::newRow("printing holds the countdown") << 2 << 1 << 1 << 2;
    QTest::newRow("paused counts") << 2 << 1 << 2 << 1;
    QTest::newRow("eighteen periods by default") << 2 << 0 << 3 << 0;
    QTest::newRow("switched on by hand") << 1 << 1 << 3 << 0;
}

void TstControlLoop::hundredSecondDutyAndTimedRun()
{
    QFETCH(int, answer);
    QFETCH(int, periods);
    QFETCH(int, printState);
    QFETCH(int, offAfter);

    ControlLoopConfig config;
    if (periods)
        config.timedRunPeriods = periods;
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; }, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), {},
                  config);
    rig.w->applyPowerSource(answer);
    QCOMPARE(int(rig.status().timedPowerOn), answer == 2 ? 1 : 0);
    rig.main.printStatus = printState;
    int offAt = 0;
    for (int period = 1; period <= 3; ++period) {
        rig.tick(9999);
        QCOMPARE(rig.main.count("powerOff(0)"), offAt ? 1 : 0);
        rig.tick();   // the 100 s duty
        if (!offAt && rig.main.count("powerOff(0)"))
            offAt = period;
        rig.main.printStatus = 3;
    }
    QCOMPARE(offAt, offAfter);
    QCOMPARE(rig.main.count("powerOff(0)"), offAfter ? 1 : 0);
    QCOMPARE(WindowRig::logCount("定时开机循环完成，准备关机"), offAfter ? 1 : 0);
    QCOMPARE(rig.main.statusLines.contains("准备关机"), offAfter != 0);
}

void TstControlLoop::selfCheck_data()
{
    QTest::addColumn<bool>("tankTest");
    QTest::newRow("plain") << false;
    QTest::newRow("reclaim-tank test option") << true;
}

void TstControlLoop::selfCheck()
{
    QFETCH(bool, tankTest);
    WindowRig rig([tankTest](SysParaRecord &r) {
        r.gearPumpFlags = 0;
        r.powerOnCount = 41;
        r.miscBits = tankTest ? 0x08 : 0;
    });
    rig.main.calls.clear();
    rig.tick();
    QVERIFY(WindowRig::runStatusLog().contains("开始自检,请等待60秒..............."));
    QVERIFY(rig.main.calls.contains("enablePrintButton(0)"));
    QVERIFY(rig.main.calls.contains("enableReclaimCtrlButton(0)"));
    QCOMPARE(rig.para().powerOnCount, 41u + 1);
    const QByteArray saved = rig.root.readFile(SysPara::SysParaFile);
    QCOMPARE(qFromLittleEndian<quint32>(saved.constData() + 1016), 42u);

    rig.tick(5998);
    QCOMPARE(int(rig.status().selfCheckDone), 0);
    rig.tick();   // 6000th good call
    QCOMPARE(int(rig.status().selfCheckDone), 1);
    QVERIFY(WindowRig::runStatusLog().contains("自检完成!!!"));

    // The status line counted down 60 ... 1, then the end.
    QStringList expected;
    for (int s = 60; s >= 1; --s)
        expected << QString("开始自检,请等待%1秒...............").arg(s);
    expected << "自检完成!!!";
    QCOMPARE(rig.main.statusLinesBut("回收槽到头"), expected);
    QCOMPARE(rig.main.calls.filter("enableReclaimCtrlButton").last(), QString("enableReclaimCtrlButton(1)"));
    // Ink control byte with the self-check bit (2).
    QCOMPARE(rig.sim->writes(DevOp::RegPumpValve).last().data, QByteArray(1, '\x02'));
    QCOMPARE(rig.tank()->testStep(), tankTest ? 1 : 0);

    rig.tick(1000);
    QCOMPARE(rig.main.statusLinesBut("回收槽到头").size(), expected.size());
}

void TstControlLoop::selfCheckSkipsBadLink()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    // The status line counts down every 100 counted calls: 59 s shows on the 101st.
    const QString s59 = "开始自检,请等待59秒...............";
    rig.tick(100);
    QVERIFY(!rig.main.statusLines.contains(s59));
    rig.setLink(false);
    rig.tick(3);
    rig.setLink(true);
    rig.tick(1);   // first good call after a bad one: not counted
    QVERIFY(!rig.main.statusLines.contains(s59));
    rig.tick(1);
    QCOMPARE(rig.main.statusLines.count(s59), 1);
}

void TstControlLoop::inkMissingInGearPumpMode()
{
    // Ink low blocks the gear-pump start: after 3 s the status line reports it on every call,
    // the log once; the self-check does not start.
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 1; });
    rig.sim->setFaultBits(0x10);
    rig.tick(299);
    QCOMPARE(rig.main.statusLines.count("缺少墨水,喷码机不能正常工作!"), 0);
    rig.tick(1);
    QCOMPARE(rig.main.statusLines.count("缺少墨水,喷码机不能正常工作!"), 1);
    rig.tick(50);
    QCOMPARE(rig.main.statusLines.count("缺少墨水,喷码机不能正常工作!"), 51);
    QCOMPARE(WindowRig::logCount("缺少墨水,喷码机不能正常工作!"), 1);
    QCOMPARE(WindowRig::logCount("开始自检"), 0);
    QVERIFY(rig.sim->writes(DevOp::RegGearPump).isEmpty());
}

void TstControlLoop::gearPumpStart()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 1; });
    rig.sim->clearJournal();
    rig.tick(2);
    QVERIFY(rig.sim->writes(DevOp::RegGearPump).isEmpty());
    rig.tick(1);   // tick10Count 3
    QCOMPARE(rig.sim->writes(DevOp::RegGearPump).size(), 1);
    QCOMPARE(rig.sim->writes(DevOp::RegGearPump).last().data, le16(150));
    QCOMPARE(int(rig.para().gearPumpValue), 150);
    rig.tick(7);   // calls 6, 9, 10: four a 100 ms
    QCOMPARE(rig.sim->writes(DevOp::RegGearPump).size(), 4);

    // Counts as running at the third 1 s tick after the first command; no more commands.
    // Until then the self-check waits, and the reclaim button stays off on every call.
    rig.main.calls.clear();
    rig.tick(289);
    QCOMPARE(WindowRig::logCount("开始自检"), 0);
    QCOMPARE(rig.main.count("enableReclaimCtrlButton(0)"), 289);
    rig.tick(1);   // call 300: the self-check starts
    QCOMPARE(WindowRig::logCount("开始自检"), 1);
    // From now on only the pressure step of the self-check writes, on every second call.
    const int sent = int(rig.sim->writes(DevOp::RegGearPump).size());
    rig.main.calls.clear();
    rig.tick(100);
    QCOMPARE(int(rig.sim->writes(DevOp::RegGearPump).size()), sent + 50);
    QVERIFY(rig.main.count("enableReclaimCtrlButton(0)") < 100);
}

void TstControlLoop::linkCode_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<char>("code");
    QTest::addColumn<bool>("bad");
    QTest::newRow("X before load") << 0 << 'X' << false;
    QTest::newRow("s before load") << 0 << 's' << true;
    QTest::newRow("s after load") << 1 << 's' << false;
    QTest::newRow("X after load") << 1 << 'X' << true;
    QTest::newRow("0 after load") << 1 << '\0' << true;
}

void TstControlLoop::linkCode()
{
    QFETCH(int, loaded);
    QFETCH(char, code);
    QFETCH(bool, bad);
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.status().printParaLoaded = quint8(loaded);
    rig.sim->setReadOverride(16, QByteArray(1, code));
    rig.tick();
    QCOMPARE(int(rig.status().fpgaLinkLost), bad ? 1 : 0);
}

void TstControlLoop::linkEpisodes_data()
{
    QTest::addColumn<QString>("pattern");   // one character per call: B bad, G good
    QTest::addColumn<int>("losses");        // loss declarations (actuators off)
    QTest::addColumn<int>("restored");

    QTest::newRow("ten bad calls only count") << QString(10, 'B') + "GG" << 0 << 1;
    QTest::newRow("eleventh bad call declares") << QString(11, 'B') << 1 << 0;
    QTest::newRow("long loss declares once") << QString(300, 'B') << 1 << 0;
    // Short glitches never add up: the counter belongs to its episode.
    QTest::newRow("twelve short episodes") << (QString(5, 'B') + "GG").repeated(12) << 0 << 12;
    QTest::newRow("every long episode declares") << (QString(11, 'B') + "GG").repeated(3) << 3 << 3;
    // One good call between bad ones ends the episode but restores nothing.
    QTest::newRow("one good call") << QString(6, 'B') + "G" + QString(6, 'B') << 0 << 0;
    QTest::newRow("one bad call between good ones") << "GGBGG" << 0 << 1;
}

void TstControlLoop::linkEpisodes()
{
    QFETCH(QString, pattern);
    QFETCH(int, losses);
    QFETCH(int, restored);
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.status().fpgaVersion = 0x1234;
    rig.status().inkCtrlBase = 1;   // the ink automation holds its valves
    const int heaterBefore = int(rig.sim->journalFor(SimPanel::OutputDevice).size());
    for (QChar c : pattern) {
        rig.setLink(c == 'G');
        rig.tick();
    }
    QCOMPARE(WindowRig::logCount("与FPGA失去通信!!!"), losses);
    QCOMPARE(WindowRig::logCount("与FPGA通信恢复正常"), restored);
    QCOMPARE(int(rig.status().fpgaVersion), losses ? 0 : 0x1234);
    if (!losses)   // nothing was switched
        QCOMPARE(int(rig.sim->journalFor(SimPanel::OutputDevice).size()), heaterBefore);
}

void TstControlLoop::linkLossActuatorOrder()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.setLink(false);
    rig.tick(10);
    const int from = int(rig.sim->journal().size());
    rig.tick();
    // Compressor, cycle valve, ink valve, its PWM, main ink pump, mix valve, (viscosity pump:
    // its PWM is not open), release valve, heater; inverted lines are off at level 1.
    QCOMPARE(actuatorRequests(rig.sim, from),
             (QStringList{"out1=1", "out5=0", "out4=0", "inkPwm=0", "out3=1", "out6=0", "out7=0", "out11=1"}));
    QCOMPARE(int(rig.status().fpgaLinkLost), 1);
    QVERIFY(!rig.dev->isHearterEnable());
    QVERIFY(!rig.dev->isCompressPumpOpen());
}

void TstControlLoop::linkByteOfTheSimulatedPanel()
{
    // The start-up compile loaded the print parameters: the panel answers 's'. A link code
    // register that loses its value makes it answer 'X' again: lost after 11 calls, restored
    // two good calls after the code is back.
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    QCOMPARE(int(rig.status().printParaLoaded), 1);
    rig.tick(20);
    QCOMPARE(int(rig.status().fpgaLinkLost), 0);
    rig.dev->fpgaWrD(0xA42F, 0x58, 1);
    rig.tick(10);
    QCOMPARE(WindowRig::logCount("与FPGA失去通信!!!"), 0);
    rig.tick(1);
    QCOMPARE(WindowRig::logCount("与FPGA失去通信!!!"), 1);
    rig.dev->fpgaWrD(0xA42F, 0x73, 1);
    rig.tick(1);
    QCOMPARE(WindowRig::logCount("与FPGA通信恢复正常"), 0);
    rig.tick(1);
    QCOMPARE(WindowRig::logCount("与FPGA通信恢复正常"), 1);
    QCOMPARE(int(rig.status().fpgaLinkLost), 0);
}

void TstControlLoop::modbusCopyEvery50ms()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.tick(5);   // first 50 ms duty: the count is 0 as last seen, nothing to do
    rig.sp->modbusParas.set(0, 1234);
    rig.sp->modbusStatus.set(0, 0);
    rig.sim->setReadOverride(36, QByteArray("\x07\0\0\0", 4));   // product count 7
    rig.tick(4);   // tick10Count 9
    QCOMPARE(int(rig.sp->modbusStatus.get(1)), 0);
    rig.tick(1);   // tick10Count 0
    QCOMPARE(int(rig.sp->modbusStatus.get(1)), 1234);
    QCOMPARE(int(rig.sp->modbusStatus.get(0)), 1);
    QCOMPARE(rig.main.count("qrTime(10:00)"), 1);

    // Same count: only a refresh request copies again.
    rig.sp->modbusParas.set(0, 99);
    rig.tick(5);
    QCOMPARE(int(rig.sp->modbusStatus.get(1)), 1234);
    rig.status().remoteCodeAck = 1;
    rig.tick(5);
    QCOMPARE(int(rig.sp->modbusStatus.get(1)), 99);
    QCOMPARE(int(rig.status().remoteCodeAck), 0);
}

void TstControlLoop::leakWatch_data()
{
    QTest::addColumn<int>("pressureAfter");   // read from the sensor once the drive is learned
    QTest::addColumn<bool>("stops");
    QTest::newRow("pressure held") << 520 << false;
    QTest::newRow("slight sag, drive below 1.5 times") << 519 << false;
    QTest::newRow("pressure lost, drive climbs") << 400 << true;
}

// The pressure control drives the gear pump from the sensor; held in band for 5 s, the leak
// watch learns the drive. A leak then makes the controller drive half as much again.
void TstControlLoop::leakWatch()
{
    QFETCH(int, pressureAfter);
    QFETCH(bool, stops);
    WindowRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 1;
        r.pressureSetpoint = 520;
    });
    rig.status().selfCheckDone = 1;
    rig.sim->setFaultBits(0x80);
    auto drive = [&rig] {
        return int(qFromLittleEndian<quint16>(rig.sim->writes(DevOp::RegGearPump).last().data.constData()));
    };
    rig.sim->setReadOverride(12, le16(500));
    rig.tick(500);   // the pump counts as running after 3 s, then 2 s of the controller below band
    rig.sim->setReadOverride(12, le16(520));
    rig.tick(700);   // in band: the drive holds (integral alone) and is learned
    const int learned = drive();
    QVERIFY(learned > 0);
    QCOMPARE(int(rig.status().leakStop), 0);

    rig.sim->setReadOverride(12, le16(quint16(pressureAfter)));
    rig.tick(1000);
    QCOMPARE(int(rig.status().leakStop), stops ? 1 : 0);
    QCOMPARE(rig.main.statusLines.contains("压力泄漏或压力传感器故障!"), stops);
    QCOMPARE(WindowRig::logCount("运行中压力泄漏，停齿轮泵!"), stops ? 1 : 0);
    if (!stops)
        QVERIFY(drive() >= learned && drive() < learned * 3 / 2);
}

void TstControlLoop::reclaimTankTest()
{
    WindowRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 0;
        r.miscBits = 0x08;
    });
    rig.status().selfCheckDone = 1;
    rig.tank()->setTestStep(1);
    rig.tick(3100);   // 31 s
    QCOMPARE(rig.tank()->testStep(), 2);

    // With a gear pump that stands, the test ends, closing the tank on an odd step.
    rig.para().gearPumpFlags = 1;
    rig.tank()->setTestStep(3);
    rig.main.calls.clear();
    rig.tick();
    QCOMPARE(rig.tank()->testStep(), 0);
    QCOMPARE(rig.main.count("reclaimTankClose"), 1);
}

void TstControlLoop::midnightPowerOffOnce()
{
    WindowRig rig(
        [](SysParaRecord &r) {
            r.gearPumpFlags = 0;
            r.miscBits = 0x08;
        },
        QDateTime(QDate(2024, 3, 5), QTime(23, 59, 50)));
    // Start-up took 3 s: 23:59:53. Run past 00:00:05.
    rig.tick(1300);
    QCOMPARE(rig.main.count("powerOff(0)"), 1);
    QCOMPARE(WindowRig::logCount("测试时间结束，准备关机"), 1);
    QCOMPARE(rig.main.statusLines.count("测试时间结束，准备关机"), 1);
}

void TstControlLoop::alternateHalf()
{
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; r.alterHalf = 2; });
    rig.tick();
    QCOMPARE(rig.para().alterHalf, 0);   // alternate mode off

    rig.para().printParaRegs.alterPrintEnable = 1;
    rig.sim->setReadOverride(67, QByteArray(1, '\x02'));
    rig.main.calls.clear();
    rig.tick(3);
    QCOMPARE(rig.para().alterHalf, 2);
    QCOMPARE(rig.main.calls.filter("alterDataPrint").join(','), QString("alterDataPrint(2)"));
}

void TstControlLoop::buildLabel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("smallBuffer");
    QTest::addColumn<int>("fastMode");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("label");
    QTest::newRow("66") << 66 << 0 << 0 << QByteArray("\x18\x02\x1b") << " Kv16_(24-2-27)";
    QTest::newRow("73 no date") << 73 << 0 << 0 << QByteArray("\x18\xff\x1b") << " Kv23_";
    QTest::newRow("72") << 72 << 0 << 0 << QByteArray("\x01\x01\x01") << " Kv22_(1-1-1)";
    QTest::newRow("other model") << 80 << 0 << 0 << QByteArray("\xff\xff\xff") << " Kv80_";
    QTest::newRow("small buffer, fast") << 72 << 1 << 1 << QByteArray("\xff\x01\x01") << " Kv16_";
    QTest::newRow("small buffer") << 72 << 1 << 0 << QByteArray("\xff\x01\x01") << " Kv17_";
}

void TstControlLoop::buildLabel()
{
    QFETCH(int, model);
    QFETCH(int, smallBuffer);
    QFETCH(int, fastMode);
    QFETCH(QByteArray, date);
    QFETCH(QString, label);
    WindowRig rig;
    rig.status().machineModel = quint16(model);
    rig.status().shortBuffer2 = quint16(smallBuffer);
    rig.para().printParaRegs.printBits2 = fastMode ? 0x10 : 0;
    std::memcpy(rig.status().fpgaBuildBytes, date.constData(), 3);
    QCOMPARE(rig.w->buildLabelText(), label);
}

void TstControlLoop::commandsWaitOutsideTheTick_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("once");   // the speed warning repeats while the box is open
    QTest::newRow("auto restart") << "restart" << "startPrint" << true;
    QTest::newRow("tank test ends") << "tankTestEnd" << "reclaimTankClose" << true;
    QTest::newRow("midnight power-off") << "midnight" << "powerOff(0)" << true;
    QTest::newRow("timed run ends") << "timedRun" << "powerOff(0)" << true;
    QTest::newRow("over-speed pause") << "overSpeed" << "pausePrint" << false;
}

// A command the tick starts may open a box (the print road, the tank's position question,
// the random-code export at a pause). Here each opens one that is answered only after 100
// more ticks: those ticks run their duties while it is open, and the command's work after the
// box comes after the answer, once.
void TstControlLoop::commandsWaitOutsideTheTick()
{
    QFETCH(QString, path);
    QFETCH(QString, command);
    QFETCH(bool, once);
    ControlLoopConfig config;
    config.timedRunPeriods = 1;
    const QTime start = path == "midnight" ? QTime(23, 59, 50) : QTime(10, 0, 0);
    WindowRig rig(
        [&path](SysParaRecord &r) {
            r.gearPumpFlags = 0;
            r.miscBits = path == "restart" ? 0x10 : path == "midnight" ? 0x08 : 0;
        },
        QDateTime(QDate(2024, 3, 5), start), {}, config);
    struct Answerer {
        ~Answerer() { MessageBoxService::clearResponder(); }
    } answerer;
    // The first box stays open for 100 ticks; one that opens on top of it is answered at once.
    int ticksWhileOpen = -1;
    bool open = false;
    MessageBoxService::setResponder([&](const MessageBoxService::Request &) {
        if (!open) {
            open = true;
            const int before = int(rig.main.checkStatusFlags.size());
            rig.tick(100);
            ticksWhileOpen = int(rig.main.checkStatusFlags.size()) - before;
            open = false;
        }
        rig.main.calls << "answered";
        return int(MessageBoxService::Ok);
    });
    rig.main.beforeCommand = [](const QString &name) { MessageBoxService::warning(nullptr, "警告", name); };

    rig.main.calls.clear();   // the start-up's own tank close
    int ticks = 20;
    if (path == "restart") {
        rig.main.printStatus = 1;   // printing, and the FPGA counts no product
    } else if (path == "tankTestEnd") {
        rig.para().gearPumpFlags = 1;   // a gear pump that stands ends the test
        rig.tank()->setTestStep(3);
    } else if (path == "midnight") {
        ticks = 1300;   // past 00:00:02
    } else if (path == "timedRun") {
        rig.w->applyPowerSource(2);
        ticks = 10000;   // one 100 s period
    } else if (path == "overSpeed") {
        rig.para().speedOver = 1;
        rig.para().printParaRegs.triggerMode = 1;
        rig.sim->setReadOverride(48, QByteArray(1, '\x08'));
        ticks = 30;   // the first slow tick
    }
    rig.tick(ticks);

    QCOMPARE(ticksWhileOpen, 100);
    if (once)
        QCOMPARE(rig.main.count(command), 1);
    else
        QVERIFY(rig.main.count(command) >= 1);
    QVERIFY2(rig.main.calls.indexOf("answered") < rig.main.calls.indexOf(command), qPrintable(rig.main.calls.join(' ')));
}

// The real window in real time with the simulated panel's serial peers: printing with the
// resend option, no product counted, the head cover open. The loop's restart goes through the
// print road, whose cover box stays open for a second; the loop refreshes the pages meanwhile.
void TstControlLoop::autoRestartBoxInRealTime()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime);
    QVERIFY(rig.sim && rig.screen);
    struct Answerer {
        ~Answerer() { MessageBoxService::clearResponder(); }
    } answerer;
    startPrintingInRealTime(rig);
    if (QTest::currentTestFailed())
        return;

    QSignalSpy pages(rig.window->controlLoop(), &ControlLoop::pagesDue);
    int pagesWhileOpen = -1;
    QString boxText;
    MessageBoxService::setResponder([&](const MessageBoxService::Request &r) {
        boxText = r.text;
        const int before = int(pages.size());
        QTest::qWait(1000);
        pagesWhileOpen = int(pages.size()) - before;
        return int(MessageBoxService::Ok);
    });
    rig.sim->setFaultBits(0x02);   // head cover open
    rig.store->para.miscBits |= 0x10;
    QTRY_VERIFY_WITH_TIMEOUT(!boxText.isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(pagesWhileOpen >= 0, 3000);
    QCOMPARE(boxText, QStringLiteral("喷头盖未关,请先关喷头盖!"));
    QVERIFY2(pagesWhileOpen >= 1, qPrintable(QString::number(pagesWhileOpen)));
}

// The reclaim-tank test's moves come from the main screen's slow-tick refresh. An open of a
// tank that stands half-way waits a second before its motor starts: the loop ticks on
// through that second, and the refreshes meanwhile start no second move.
void TstControlLoop::tankTestMoveWaitsOutsideTheTick()
{
    ScreenWindowRig rig;
    QVERIFY(rig.screen);
    rig.store->para.gearPumpFlags &= quint8(~0x01);   // no gear pump that ends the test
    DevOp *dev = rig.store->devOp;
    rig.sim->setTankTravelSeconds(5);
    dev->controlReclaimTankOpen(true);
    ScreenWindowRig::run(1500);
    dev->controlReclaimTankOpen(false);
    ScreenWindowRig::run(200);
    QVERIFY(rig.store->status.tankPos > 0);
    rig.store->status.purgeBeforeOpen = 0;
    ReclaimTank *tank = rig.window->controlLoop()->reclaimTank();

    int pagesWhileWaiting = 0;
    connect(rig.window->controlLoop(), &ControlLoop::pagesDue, rig.window, [&] {
        if (tank->testOpened() && !dev->isReclaimTankOpenEnable())
            ++pagesWhileWaiting;
    });
    tank->setTestStep(2);   // an even step with the tank not open: the test opens it
    tank->setTestOpened(false);
    ScreenWindowRig::run(2000);
    tank->setTestStep(0);
    QVERIFY(dev->isReclaimTankOpenEnable());
    QVERIFY2(pagesWhileWaiting >= 3, qPrintable(QString::number(pagesWhileWaiting)));
    QVERIFY(tank->testOpened());
}

// The real window in real time with the simulated panel's serial peers: a high-voltage fault
// while printing pauses through the machine's interlocks; the main screen shows it.
void TstControlLoop::highVoltageFaultInRealTime()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime);
    QVERIFY(rig.sim && rig.screen);
    startPrintingInRealTime(rig);
    if (QTest::currentTestFailed())
        return;

    rig.sim->setFaultBits(0x40);
    QTRY_COMPARE_WITH_TIMEOUT(rig.screen->getCurrPrintStatus(), 2, 3000);
    QCOMPARE(int(rig.store->status.hvFaultLatched), 1);
    const QLabel *line = rig.screen->findChild<QLabel *>("labelRunStatus");
    QVERIFY(line);
    QTRY_VERIFY2(line->text().startsWith(QStringLiteral("高压故障")), qPrintable(line->text()));
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        rig.window->grab().save(shots + "/hv-fault-paused.png");
}

// The real window in real time with the simulated panel's serial peers: the line the tick
// writes as the self-check starts reaches the log page's view through the event loop alone
// (nothing reads the log meanwhile).
void TstControlLoop::tickLinesReachTheLogPageInRealTime()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime);
    QVERIFY(rig.sim && rig.window->form->tabLogInfo);
    const QTextEdit *view = rig.window->form->tabLogInfo->currentView();
    QVERIFY(view);
    const QString start = QStringLiteral("开始自检,请等待60秒");
    QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains(start), 20000);
    QString logged;
    for (const QString &l : view->toPlainText().split('\n'))
        if (l.contains(start))
            logged = l;
    // "n. hh:mm:ss:text", stamped when the tick ran
    const QTime stamp = QTime::fromString(logged.section(' ', 1).left(8), "hh:mm:ss");
    QVERIFY2(stamp.isValid() && qAbs(stamp.secsTo(ClockService::instance().now().time())) <= 2, qPrintable(logged));
    QCOMPARE(view->toPlainText(), RunStatusLog::instance().text());
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        rig.window->form->tabLogInfo->grab().save(shots + "/tick-lines-log-page.png");
}

QTEST_MAIN(TstControlLoop)
#include "tst_controlloop.moc"
