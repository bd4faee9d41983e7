// Gear-pump pressure regulation: controller rules, the pressure step's commands, the
// over-pressure watch, and the window's slots and loop calls.

#include "SimStoreRig.h"
#include "WindowRig.h"
#include "machine/PressureControl.h"

#include <QtEndian>
#include <QtTest>

namespace {

const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0, 0));

struct PressureRig : SimStoreRig {
    PressureRig() : SimStoreRig(Start), control(store, u)
    {
        control.setReporter([this](const QString &t) { reports << t; });
        control.PID_init();
        para().gearPumpFlags = 0x01;
        para().reclaimPumpEnable = 0;
        para().pressureSetpoint = 500;
        status().leakStop = 0;
        status().gearRunawayStop = 0;
        status().inkCtrlBase = 0;
    }
    SysParaRecord &para() { return store->para; }
    void setPressure(int p) { status().fpgaStatus.inkPressure = quint16(p); }
    // Gear-pump commands written since the journal was cleared.
    QList<int> commands() const
    {
        QList<int> out;
        for (const QByteArray &b : writesTo(DevOp::RegGearPump))
            out << (quint8(b.at(0)) | (quint8(b.at(1)) << 8));
        return out;
    }

    float u = 1.0f;
    PressureControl control;
    QStringList reports;
};

} // namespace

class TestPressure : public QObject {
    Q_OBJECT
private slots:
    void everySecondCallActs();
    void commandClamps_data();
    void commandClamps();
    void stoppedPumpCommandsZero_data();
    void stoppedPumpCommandsZero();
    void nonPositiveOutputWaitsForLowPressure();
    void firstRuleFreezesIntegralAtHighOutput();
    void secondRuleClampsIntegral_data();
    void secondRuleClampsIntegral();
    void raiseIsForOneStepOnly();
    void overPressureWatch_data();
    void overPressureWatch();
    void overPressureFaultActs();
    void windowSlots();
    void loopRegulatesAndWatches();
};

void TestPressure::everySecondCallActs()
{
    PressureRig r;
    r.setPressure(400);
    for (int i = 0; i < 5; ++i)
        r.control.pressureAdj(0);
    QCOMPARE(r.commands().size(), 3);   // calls 0, 2 and 4
    // A raise call on an odd count does nothing and the next loop call acts.
    r.sim->clearJournal();
    r.control.pressureAdj(1);
    QCOMPARE(r.commands().size(), 0);
    r.control.pressureAdj(0);
    QCOMPARE(r.commands().size(), 1);
}

// Plain proportional gain 0.1, no integral: the output is a tenth of the error.
void TestPressure::commandClamps_data()
{
    QTest::addColumn<bool>("reclaimPump");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("command");
    QTest::newRow("850.7 -> 800") << false << 8507 << 800;
    QTest::newRow("0.4 -> 0") << false << 4 << 0;
    QTest::newRow("-3 -> 0") << false << -30 << 0;
    QTest::newRow("799 passes") << false << 7990 << 799;
    QTest::newRow("reclaim 30 -> 75") << true << 300 << 75;
    QTest::newRow("reclaim 59.9 -> 75") << true << 599 << 75;
    QTest::newRow("reclaim 60 passes") << true << 600 << 60;
    QTest::newRow("reclaim 250 -> 200") << true << 2500 << 200;
    QTest::newRow("reclaim 900 -> 200") << true << 9000 << 200;
    QTest::newRow("reclaim 0.4 -> 0") << true << 4 << 0;
}

void TestPressure::commandClamps()
{
    QFETCH(bool, reclaimPump);
    QFETCH(int, error);
    QFETCH(int, command);
    PressureRig r;
    // The first rule runs with a reclaim pump when the gear pump is not used.
    r.para().gearPumpFlags = reclaimPump ? 0 : 1;
    r.para().reclaimPumpEnable = reclaimPump ? 1 : 0;
    r.para().pressureSetpoint = 10000;
    r.control.pid.kp = 0.1f;
    r.control.pid.ki = 0;
    r.setPressure(10000 - error);
    r.control.pressureAdj(0);
    QCOMPARE(r.commands(), QList<int>{command});
    QCOMPARE(int(r.para().gearPumpValue), command);
}

void TestPressure::stoppedPumpCommandsZero_data()
{
    QTest::addColumn<bool>("leakStop");
    QTest::addColumn<bool>("updates");
    QTest::newRow("leak stop keeps u") << true << false;
    QTest::newRow("over-speed stop still regulates") << false << true;
}

void TestPressure::stoppedPumpCommandsZero()
{
    QFETCH(bool, leakStop);
    QFETCH(bool, updates);
    PressureRig r;
    r.u = 500;
    (leakStop ? r.status().leakStop : r.status().gearRunawayStop) = 1;
    r.setPressure(100);
    r.control.pressureAdj(0);
    QCOMPARE(r.commands(), QList<int>{0});
    QCOMPARE(r.u != 500.0f, updates);
    QCOMPARE(r.control.pid.integral != 0.0f, updates);
}

void TestPressure::nonPositiveOutputWaitsForLowPressure()
{
    PressureRig r;
    r.u = -2;
    r.setPressure(500);   // at the set-point
    r.control.pressureAdj(0);
    QCOMPARE(r.commands(), QList<int>{0});
    QCOMPARE(r.u, -2.0f);
    QCOMPARE(r.control.pid.integral, 0.0f);
    r.setPressure(450);
    r.control.pressureAdj(0);   // odd call
    r.control.pressureAdj(0);
    QCOMPARE(r.control.pid.integral, 50.0f);
    QVERIFY(r.u > 0);
    QCOMPARE(r.commands().last(), int(r.u));
}

void TestPressure::firstRuleFreezesIntegralAtHighOutput()
{
    PressureRig r;
    QCOMPARE(r.control.PID_realize(500, 400), 0.21f * 100 + 0.006f * 100);
    QCOMPARE(r.control.pid.errLast, 100.0f);
    r.u = 900;   // the last output, not the new one, freezes the sum
    const float out = r.control.PID_realize(500, 300);
    QCOMPARE(r.control.pid.integral, 100.0f);
    QCOMPARE(out, 0.21f * 200 + 0.006f * 100);
    QCOMPARE(r.control.pid.actual, out);
}

void TestPressure::secondRuleClampsIntegral_data()
{
    QTest::addColumn<float>("integral");
    QTest::addColumn<float>("error");
    QTest::addColumn<float>("storedIntegral");
    QTest::addColumn<float>("output");
    // errLast = error, so the derivative term is 0.
    QTest::newRow("above bound") << 9990.0f << 20.0f << 10000.0f << 0.8f * 20 + 200;
    QTest::newRow("below bound") << -9990.0f << -20.0f << -10000.0f << -0.8f * 20 - 200;
    QTest::newRow("inside") << 100.0f << 20.0f << 120.0f << 0.8f * 20 + 0.02f * 120;
}

void TestPressure::secondRuleClampsIntegral()
{
    QFETCH(float, integral);
    QFETCH(float, error);
    QFETCH(float, storedIntegral);
    QFETCH(float, output);
    PressureRig r;
    r.control.pid.integral = integral;
    r.control.pid.errLast = error;
    QCOMPARE(r.control.PID_realize2(500, 500 - error), output);
    QCOMPARE(r.control.pid.integral, storedIntegral);
    QCOMPARE(r.control.pid.actual, 500 - error);
    QCOMPARE(r.control.pid.integralLimit, 10000.0f);
    // Derivative: a quarter of the change of the error.
    r.control.pid.integral = 0;
    r.control.pid.errLast = 0;
    QCOMPARE(r.control.PID_realize2(500, 460), 0.8f * 40 + 0.02f * 40 + 10);
}

void TestPressure::raiseIsForOneStepOnly()
{
    PressureRig r;
    r.para().pressureSetpoint = 520;
    r.setPressure(0);
    r.control.pressureAdj(1);
    QCOMPARE(r.control.pid.setPoint, 624.0f);
    QCOMPARE(r.control.pid.err, 624.0f);
    QCOMPARE(r.para().pressureSetpoint, 520);
}

void TestPressure::overPressureWatch_data()
{
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<QList<int>>("pressures");   // one a second
    QTest::addColumn<int>("faultSecond");        // 0: none
    QTest::addColumn<int>("count");
    QList<int> ten850;
    for (int i = 0; i < 10; ++i)
        ten850 << 850;
    QTest::newRow("850 ten seconds counts only") << 600 << ten850 << 0 << 10;
    QTest::newRow("then above 1000") << 600 << (ten850 << 1001) << 11 << 11;
    QTest::newRow("above 1000 from the start") << 600 << QList<int>{1200, 1200, 1200, 1200, 1200} << 4 << 5;
    QTest::newRow("1000 is not above") << 600 << QList<int>{1000, 1000, 1000, 1000, 1000} << 0 << 5;
    QTest::newRow("800 is inside") << 600 << QList<int>{1200, 1200, 1200, 800} << 0 << 0;
    QTest::newRow("set-point 750: 900 inside") << 750 << QList<int>{900, 900} << 0 << 0;
    QTest::newRow("set-point 750: 901 counts") << 750 << QList<int>{901, 901} << 0 << 2;
}

void TestPressure::overPressureWatch()
{
    QFETCH(int, setPoint);
    QFETCH(QList<int>, pressures);
    QFETCH(int, faultSecond);
    QFETCH(int, count);
    PressureRig r;
    r.para().pressureSetpoint = setPoint;
    int first = 0;
    for (int i = 0; i < pressures.size(); ++i) {
        r.setPressure(pressures[i]);
        r.control.checkPressureControl();
        if (!first && !r.reports.isEmpty())
            first = i + 1;
    }
    QCOMPARE(first, faultSecond);
    QCOMPARE(r.control.highPressureCnt, count);
}

void TestPressure::overPressureFaultActs()
{
    PressureRig r;
    r.para().gearPumpValue = 300;
    r.setPressure(1100);
    for (int i = 0; i < 6; ++i)
        r.control.checkPressureControl();
    QCOMPARE(r.reports.size(), 3);   // seconds 4, 5 and 6
    QCOMPARE(r.reports.first(), QString("压力过高,请检查管路是否堵塞,然后点击故障恢复按钮"));
    QCOMPARE(r.commands(), (QList<int>{0, 0, 0}));
    QCOMPARE(int(r.status().inkCtrlBase), 1);
    QCOMPARE(int(r.status().pressureFaultLatched), 1);
    const QList<QByteArray> ink = r.writesTo(DevOp::RegPumpValve);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(quint8(ink.last().at(0)) & 0x01, 1);   // the FPGA learns of the suspension
    r.control.resetHighPressure();
    QCOMPARE(r.control.highPressureCnt, 0);
    QCOMPARE(int(r.status().inkCtrlBase), 0);
}

// The window's slots reach the loop's controller: seen in the gear-pump commands it writes
// (one step acts on every second call, measured pressure 0).
void TestPressure::windowSlots()
{
    WindowRig rig([](SysParaRecord &p) { p.gearPumpFlags = 0x01; p.pressureSetpoint = 500; });
    LogInfo log;
    rig.status().fpgaStatus.inkPressure = 0;
    auto step = [&rig] {
        rig.w->pressureAdj(0);
        rig.w->pressureAdj(0);
        return int(qFromLittleEndian<quint16>(rig.sim->writes(DevOp::RegGearPump).last().data.constData()));
    };
    auto near = [](int command, int expected) { return qAbs(command - expected) <= 1; };

    // The tuning page's step: set-point +20 % for this step only (0.21 x 600 + 0.006 x 600).
    rig.w->pressureAdjustForsystemseeting();
    QVERIFY(near(int(rig.para().gearPumpValue), 129));
    QCOMPARE(rig.para().pressureSetpoint, 500);
    rig.w->pressureAdj(0);   // the second call of the pair does nothing
    QVERIFY(near(step(), 111));   // integral 1100

    // Ink line off: leak stop, the pump gets 0; on again: the controller starts afresh.
    rig.w->handlePushButtonStartPressed(false);
    QCOMPARE(int(rig.status().leakStop), 1);
    QCOMPARE(step(), 0);
    rig.w->handlePushButtonStartPressed(true);
    QCOMPARE(int(rig.status().leakStop), 0);
    QVERIFY(near(step(), 108));   // integral 500
    QVERIFY(near(step(), 111));
    rig.w->handleInitedPID();
    QVERIFY(near(step(), 108));

    // The fault reset: the automation resumes and the next fault report is logged again.
    rig.w->showMessage("压力过高");
    rig.w->showMessage("压力过高");
    QCOMPARE(WindowRig::logCount("压力过高"), 1);
    rig.status().inkCtrlBase = 1;
    rig.w->resetPressureCnt();
    QCOMPARE(int(rig.status().inkCtrlBase), 0);
    rig.w->showMessage("压力过高");
    QCOMPARE(WindowRig::logCount("压力过高"), 2);
}

// The loop runs the pressure step during the self-check and the watch after it; an
// over-pressure reaches the status line in red and suspends the automation.
void TestPressure::loopRegulatesAndWatches()
{
    WindowRig rig([](SysParaRecord &p) {
        p.gearPumpFlags = 0x01;
        p.reclaimPumpEnable = 1;
        p.pressureSetpoint = 500;
    });
    LogInfo log;
    rig.sim->clearJournal();
    rig.tick(400);   // the gear pump counts as running after 3 s
    // The pressure step runs on every second call (the start commands came four a 100 ms).
    const int commands = int(rig.sim->writes(DevOp::RegGearPump).size());
    rig.tick(100);
    QCOMPARE(int(rig.sim->writes(DevOp::RegGearPump).size()), commands + 50);
    rig.tick(ControlLoop::SelfCheckTicks + 300);
    QVERIFY(rig.status().selfCheckDone);
    rig.sim->setReadOverride(12, QByteArray("\x4c\x04", 2));   // 1100
    rig.main.statusLines.clear();
    rig.tick(100 * 6);
    const QString text = "压力过高,请检查管路是否堵塞,然后点击故障恢复按钮";
    QVERIFY(rig.main.statusLines.contains(text));
    QCOMPARE(int(rig.status().pressureFaultLatched), 1);
    QCOMPARE(int(rig.status().inkCtrlBase), 1);
    QCOMPARE(WindowRig::logCount(text), 1);
    // Suspended: the loop no longer runs the pressure step.
    const int calls = int(rig.sim->writes(DevOp::RegGearPump).size());
    rig.tick(50);
    QCOMPARE(int(rig.sim->writes(DevOp::RegGearPump).size()), calls);
}

QTEST_MAIN(TestPressure)
#include "tst_pressure.moc"
