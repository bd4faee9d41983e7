// Ink circuit automation on the simulated panel: valves and pumps follow the FPGA status.

#include "SimStoreRig.h"
#include "platform/ClockService.h"
#include "WindowRig.h"
#include "machine/InkCircuit.h"
#include "machine/ViscosityHeater.h"

#include <QTest>
#include <QTimer>

namespace {

// Levels requested of the cycle-valve line since the journal was cleared, in order.
QList<int> cycleValveRequests(const SimPanel *sim)
{
    QList<int> out;
    for (const SimPanel::Entry &e : sim->journalFor(SimPanel::OutputDevice))
        if (e.kind == SimPanel::Entry::Request && e.arg == DevOp::LineCycleValve)
            out << int(e.request);
    return out;
}

// The store on the simulated panel with the automation and a recording main screen.
struct CircuitRig {
    CircuitRig() : store(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), false, true),
                   visc(store.store, &main, &timer), circuit(store.store, &main, &visc)
    {
        SysParaRecord &p = store.store->para;
        p.pressureSetpoint = 500;
        p.printParaRegs.septalPosition = 600;
        p.gearPumpFlags = 0;
        p.recycleWarnAction = 0;
        p.printParaLoadedFlag = 1;
        p.reclaimPumpPower = 40;
        p.pumpInterval = 60;
        p.viscositySetpoint = 1000;
        SysStatus &st = status();
        st.inkCtrlBase = 0;
        st.selfCheckDone = 1;
        st.fpgaVersion = 1 << 13;
        st.fpgaStatus.inkPressure = 500;
        st.fpgaStatus.inkLevel = 600;
        st.fpgaStatus.faultBits = 0;
    }
    SysStatus &status() { return store.store->status; }
    SysParaRecord &para() { return store.store->para; }
    DevOp *dev() { return store.dev; }
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            circuit.autoControlValvePump();
    }
    // Duty of the last reclaim-pump start.
    int lastReclaimDuty() const
    {
        int duty = -1;
        for (const SimPanel::Entry &e : store.sim->journalFor("/dev/pwm1"))
            if (e.kind == SimPanel::Entry::Request && e.request == 3)
                duty = int(e.arg);
        return duty;
    }
    static int logCount(const QString &t) { return WindowRig::logCount(t); }

    SimStoreRig store;
    RecordingMainScreen main;
    QTimer timer;
    ViscosityHeater visc;
    InkCircuit circuit;
};

}   // namespace

class TestInkCircuit : public QObject {
    Q_OBJECT
private slots:
    void suspendedLeavesEverything();
    void inkLineCloses_data();
    void inkLineCloses();
    void inkLineReopens_data();
    void inkLineReopens();
    void releaseValve();
    void refill_data();
    void refill();
    void refillByFpga_data();
    void refillByFpga();
    void refillChecksViscosity();
    void compressor_data();
    void compressor();
    void selfCheckCycling();
    void timedRunHoldsMixValve();
    void reclaimPumpKeepAlive();
    void loopRunsCircuitAndHeater();
    void airPurgeRestsCircuit();
};

void TestInkCircuit::suspendedLeavesEverything()
{
    CircuitRig rig;
    rig.status().inkCtrlBase = 1;
    rig.status().fpgaStatus.inkPressure = 100;   // would start the compressor
    rig.store.sim->clearJournal();
    rig.step(50);
    QVERIFY(rig.store.sim->journal().isEmpty());
    QVERIFY(!rig.dev()->isInkValveOpen());
    QVERIFY(!rig.dev()->isCompressPumpOpen());
}

void TestInkCircuit::inkLineCloses_data()
{
    QTest::addColumn<quint8>("faultBits");
    QTest::addColumn<int>("holdOff");
    QTest::addColumn<int>("warnAction");
    QTest::addColumn<quint8>("pending");
    QTest::addColumn<bool>("closes");
    QTest::newRow("ink-line switch off") << quint8(0x80) << 0 << 0 << quint8(0) << true;
    QTest::newRow("reclaim fault held, handling on") << quint8(0) << 50 << 1 << quint8(0) << true;
    QTest::newRow("reclaim fault held, handling off") << quint8(0) << 50 << 0 << quint8(0) << false;
    QTest::newRow("high-voltage fault asks") << quint8(0) << 0 << 0 << quint8(0x08) << true;
}

void TestInkCircuit::inkLineCloses()
{
    QFETCH(quint8, faultBits);
    QFETCH(int, holdOff);
    QFETCH(int, warnAction);
    QFETCH(quint8, pending);
    QFETCH(bool, closes);
    CircuitRig rig;
    rig.step();
    ClockService::instance().advance(100);   // the hold follows the pull-in
    QVERIFY(rig.dev()->isInkValveOpen());
    QVERIFY(rig.dev()->isInkValveOpen1());

    rig.status().fpgaStatus.faultBits = faultBits;
    rig.status().reclaimHoldOff = holdOff;
    rig.para().recycleWarnAction = warnAction;
    rig.status().pendingBits = pending;
    rig.step();
    if (!closes) {
        rig.step(400);
        QVERIFY(rig.dev()->isInkValveOpen());
        QVERIFY(!rig.dev()->isCycleValveOpen());
        return;
    }
    // The cycle valve opens at once; the ink valve closes with the run down to 59.
    QVERIFY(rig.dev()->isCycleValveOpen());
    QCOMPARE(rig.circuit.cycleValveTimer, 279);
    rig.step(220);
    QVERIFY(rig.dev()->isInkValveOpen());
    rig.step();
    QVERIFY(!rig.dev()->isInkValveOpen());
    QVERIFY(!rig.dev()->isInkValveOpen1());
    rig.step(58);
    QVERIFY(rig.dev()->isCycleValveOpen());
    rig.step();
    QCOMPARE(rig.circuit.cycleValveTimer, 0);
    rig.step();
    QVERIFY(!rig.dev()->isCycleValveOpen());
    rig.step(500);
    QVERIFY(!rig.dev()->isInkValveOpen());
    QCOMPARE(rig.circuit.cycleValveTimer, 0);
}

void TestInkCircuit::inkLineReopens_data()
{
    QTest::addColumn<bool>("purgeHold");
    QTest::newRow("plain") << false;
    QTest::newRow("air purge holds the valve") << true;
}

void TestInkCircuit::inkLineReopens()
{
    QFETCH(bool, purgeHold);
    RecordingMainScreen screen;
    CircuitRig rig;
    ReclaimTank tank(rig.store.store);
    tank.setValvePulse(purgeHold);
    InkCircuit circuit(rig.store.store, &screen, &rig.visc, &tank);
    QVERIFY(!rig.dev()->isReclaimPumpOpen());
    circuit.autoControlValvePump();
    ClockService::instance().advance(100);   // the hold follows the pull-in
    QVERIFY(rig.dev()->isReclaimPumpOpen());
    QCOMPARE(rig.dev()->isInkValveOpen(), !purgeHold);
    QCOMPARE(rig.dev()->isInkValveOpen1(), !purgeHold);
    QCOMPARE(rig.lastReclaimDuty(), 40);   // the configured duty, not the keep-alive's full duty
}

void TestInkCircuit::releaseValve()
{
    CircuitRig rig;
    auto at = [&](int pressure, int ticks = 1) {
        rig.status().fpgaStatus.inkPressure = quint16(pressure);
        rig.step(ticks);
        return rig.dev()->isReleaseValveOpen();
    };
    QVERIFY(!at(526, 2));
    QVERIFY(at(526));          // third tick 26 above
    QVERIFY(at(500, 10));      // held open at the set-point, re-armed every fifth tick
    QVERIFY(!at(499));
    QCOMPARE(int(rig.circuit.releaseHolding), 0);
    QVERIFY(!at(525, 10));     // 25 above never opens it
}

void TestInkCircuit::refill_data()
{
    QTest::addColumn<bool>("gear");
    QTest::newRow("compressor machine") << false;
    QTest::newRow("gear-pump machine") << true;
}

void TestInkCircuit::refill()
{
    QFETCH(bool, gear);
    CircuitRig rig;
    rig.para().gearPumpFlags = gear ? 1 : 0;
    SysStatus &st = rig.status();
    st.fpgaStatus.inkLevel = 549;   // T - 51
    rig.step(2);
    QVERIFY(!rig.dev()->isMainInkPumpOpen());
    rig.step();
    QVERIFY(rig.dev()->isMainInkPumpOpen());
    st.fpgaStatus.inkLevel = 600;   // T: still filling
    rig.step();
    QVERIFY(rig.dev()->isMainInkPumpOpen());
    st.fpgaStatus.inkLevel = 601;
    rig.step();
    QVERIFY(!rig.dev()->isMainInkPumpOpen());

    // A refill that never gets within 50 of the target.
    st.fpgaStatus.inkLevel = 500;
    rig.step(3);
    QVERIFY(rig.dev()->isMainInkPumpOpen());
    rig.step(999);
    QVERIFY(rig.dev()->isMainInkPumpOpen());
    rig.step();
    QCOMPARE(rig.dev()->isMainInkPumpOpen(), gear);
    QCOMPARE(int(st.inkCircuitFault1), gear ? 0 : 1);
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!主墨泵故障"), gear ? 0 : 1);
    QCOMPARE(int(rig.main.statusLines.count("主墨泵故障!!!")), gear ? 0 : 1);
    rig.step(200);   // latched: no restart, no second report
    QCOMPARE(rig.dev()->isMainInkPumpOpen(), gear);
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!主墨泵故障"), gear ? 0 : 1);
}

void TestInkCircuit::refillByFpga_data()
{
    QTest::addColumn<bool>("gear");
    QTest::addColumn<int>("reports");
    QTest::newRow("compressor machine") << false << 1;
    QTest::newRow("gear-pump machine") << true << 0;
}

void TestInkCircuit::refillByFpga()
{
    QFETCH(bool, gear);
    QFETCH(int, reports);
    CircuitRig rig;
    rig.para().gearPumpFlags = gear ? 1 : 0;
    rig.status().fpgaVersion = quint16(3 << 13);
    rig.status().fpgaStatus.inkLevel = 0;   // the FPGA refills: the program leaves the pump
    rig.status().fpgaStatus.speedBits = 0x01;
    rig.step(20);
    QVERIFY(!rig.dev()->isMainInkPumpOpen());
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!主墨泵故障"), reports);
    QCOMPARE(rig.status().valvePumpFaultCount, reports);
}

void TestInkCircuit::refillChecksViscosity()
{
    CircuitRig rig;
    SysStatus &st = rig.status();
    rig.para().printParaLoadedFlag = 0;   // the refill viscosity check is on
    st.fpgaStatus.viscosityReading = 1210;
    auto refillStart = [&] {
        st.fpgaStatus.inkLevel = 500;
        rig.step(3);
        QVERIFY(rig.dev()->isMainInkPumpOpen());
        st.fpgaStatus.inkLevel = 601;
        rig.step();
    };
    refillStart();
    QVERIFY(rig.dev()->isMixValveOpen());
    QCOMPARE(rig.logCount("混合阀打开2:1210"), 1);
    refillStart();   // the next refill closes it
    QVERIFY(!rig.dev()->isMixValveOpen());

    // Check off (the factory setting) or another hardware class: no check.
    rig.para().printParaLoadedFlag = 1;
    refillStart();
    QVERIFY(!rig.dev()->isMixValveOpen());
    rig.para().printParaLoadedFlag = 0;
    st.fpgaVersion = 2 << 13;
    refillStart();
    QVERIFY(!rig.dev()->isMixValveOpen());
}

void TestInkCircuit::compressor_data() { refill_data(); }

void TestInkCircuit::compressor()
{
    QFETCH(bool, gear);
    CircuitRig rig;
    rig.para().gearPumpFlags = gear ? 1 : 0;
    SysStatus &st = rig.status();
    st.fpgaStatus.inkPressure = 450;   // 50 below
    rig.step();
    QVERIFY(!rig.dev()->isCompressPumpOpen());
    st.fpgaStatus.inkPressure = 449;
    rig.step();
    QVERIFY(rig.dev()->isCompressPumpOpen());
    st.fpgaStatus.inkPressure = 499;
    rig.step();
    QVERIFY(rig.dev()->isCompressPumpOpen());
    st.fpgaStatus.inkPressure = 500;
    rig.step();
    QVERIFY(!rig.dev()->isCompressPumpOpen());

    // Pressure that never comes up: 60 s then the latched fault.
    st.fpgaStatus.inkPressure = 300;
    rig.step();
    rig.step(5999);
    QVERIFY(rig.dev()->isCompressPumpOpen());
    rig.step();
    QVERIFY(!rig.dev()->isCompressPumpOpen());
    QCOMPARE(int(st.inkCircuitFault2), 1);
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!压缩机故障"), gear ? 0 : 1);
    QCOMPARE(int(rig.main.statusLines.count("压缩机故障!!!")), gear ? 0 : 1);
    rig.step(100);
    QVERIFY(!rig.dev()->isCompressPumpOpen());
    // The fault reset clears the latch: the compressor runs again.
    st.inkCircuitFault2 = 0;
    st.inkCircuitFaultCount2 = 0;
    rig.step();
    QVERIFY(rig.dev()->isCompressPumpOpen());
}

void TestInkCircuit::selfCheckCycling()
{
    CircuitRig rig;
    rig.status().selfCheckDone = 0;
    rig.dev()->controlCycleValve(true);
    QList<int> openCalls;
    for (int call = 1; call <= 600; ++call) {
        rig.step();
        if (rig.dev()->isCycleValveOpen())
            openCalls << call;
    }
    QCOMPARE(openCalls.size(), 2 * 149);
    QCOMPARE(openCalls.first(), 151);
    QVERIFY(openCalls.contains(299));
    QVERIFY(!openCalls.contains(300));
    QVERIFY(openCalls.contains(451));
    // During the self-check an ink-line close sets the run but does not count it down.
    rig.status().fpgaStatus.faultBits = 0x80;
    rig.step(300);
    QCOMPARE(rig.circuit.cycleValveTimer, 280);
}

void TestInkCircuit::timedRunHoldsMixValve()
{
    CircuitRig rig;
    rig.para().gearPumpFlags = 1;
    rig.status().timedPowerOn = 1;
    rig.dev()->controlMixValve(true);
    rig.step(150);
    QVERIFY(!rig.dev()->isMixValveOpen());
    QVERIFY(!rig.dev()->isCycleValveOpen());
    rig.step();
    QVERIFY(rig.dev()->isCycleValveOpen());   // the self-check cycling goes on
}

void TestInkCircuit::reclaimPumpKeepAlive()
{
    CircuitRig rig;
    rig.step();   // opens the line with the reclaim pump at its duty
    rig.dev()->controlReclaimPump(false, false);
    rig.step();
    QVERIFY(rig.dev()->isReclaimPumpOpen());
    QCOMPARE(rig.lastReclaimDuty(), 90);
    rig.step(5299);
    QCOMPARE(rig.lastReclaimDuty(), 90);
    rig.step();
    QCOMPARE(rig.lastReclaimDuty(), 40);
    rig.store.sim->clearJournal();
    rig.step(1000);
    QCOMPARE(rig.lastReclaimDuty(), -1);

    // Stopped by the ink-close watch: left alone.
    rig.circuit.inkCloseStop = 1;
    rig.dev()->controlReclaimPump(false, false);
    rig.step(10);
    QVERIFY(!rig.dev()->isReclaimPumpOpen());
}

void TestInkCircuit::loopRunsCircuitAndHeater()
{
    WindowRig rig([](SysParaRecord &p) {
        p.pressureSetpoint = 500;
        p.temperatureSetpoint = 60;
        p.pumpInterval = 60;
        p.viscositySetpoint = 1000;
    });
    rig.sim->setInkTemperature(20);
    rig.sim->clearJournal();
    rig.tick(500);
    // The automation runs during the self-check: ink line open, cycle valve cycling.
    QVERIFY(rig.dev->isInkValveOpen());
    QVERIFY(rig.dev->isReclaimPumpOpen());
    QVERIFY(cycleValveRequests(rig.sim).contains(1));
    QVERIFY(cycleValveRequests(rig.sim).contains(0));
    // The heater takes the room temperature at its 30th call and then heats.
    QCOMPARE(rig.status().indoorTemp, 20);
    QVERIFY(rig.sim->heaterOn());
    // Suspended automation leaves the valves.
    rig.status().inkCtrlBase = 1;
    rig.sim->setFaultBits(0x80);
    rig.tick(500);
    QVERIFY(rig.dev->isInkValveOpen());
}

void TestInkCircuit::airPurgeRestsCircuit()
{
    WindowRig rig([](SysParaRecord &p) {
        p.pressureSetpoint = 500;
        p.pumpInterval = 60;
        p.viscositySetpoint = 1000;
    });
    rig.para().gearPumpFlags = 0;
    rig.tick(6200);
    QVERIFY(rig.status().selfCheckDone);
    QVERIFY(rig.dev->isInkValveOpen());
    // An air purge outside its valve hold: the circuit rests, the ink line stays as it is.
    rig.status().purgeRunning = 1;
    rig.sim->setFaultBits(0x80);
    rig.sim->clearJournal();
    rig.tick(50);
    QVERIFY(!rig.dev->isCycleValveOpen());
    QVERIFY(!cycleValveRequests(rig.sim).contains(1));
    // Purge over: the ink line closes through the cycle-valve run.
    rig.status().purgeRunning = 0;
    rig.tick(2);
    QVERIFY(rig.dev->isCycleValveOpen());
    rig.tick(300);
    QVERIFY(!rig.dev->isInkValveOpen());
}

QTEST_MAIN(TestInkCircuit)
#include "tst_inkcircuit.moc"
