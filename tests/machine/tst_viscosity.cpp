// Viscosity cycle, refill check, viscometer watch and head heater on the simulated panel.

#include "SimStoreRig.h"
#include "WindowRig.h"
#include "machine/ViscosityHeater.h"

#include <QTest>
#include <QTimer>

namespace {

// Shared by the handler and the tests. Building a ViscRig empties it, so a second rig in the same
// test starts without the first one's lines.
QStringList g_debugLines;
// Keeps debug text and passes nothing on, so warnings raised while a rig is alive do not reach the
// test output.
void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg)
        g_debugLines << msg;
}

// visc is given pointers to main and timer, so it must stay declared after them and after store:
// members are built in that order and destroyed in reverse. Two rigs may live in one test, because
// the later one is destroyed first and puts back the handler it found.
struct ViscRig {
    ViscRig() : store(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), false, true), visc(store.store, &main, &timer)
    {
        // With the set-point at 1000 the readings in the tables are easy to read as offsets: 899
        // is 101 below, 1051 is 51 above. Tests that need the gear-pump machine set gearPumpFlags
        // to 1 before their first tick.
        SysParaRecord &p = store.store->para;
        p.pumpInterval = 1;   // I = 100 ticks
        p.viscositySetpoint = 1000;
        p.gearPumpFlags = 0;
        p.temperatureSetpoint = 40;
        status().viscosityFault = 0;
        status().heaterFaultCount = 0;
        status().fpgaStatus.faultBits = 0;
        g_debugLines.clear();
        previous = qInstallMessageHandler(captureDebug);
    }
    ~ViscRig() { qInstallMessageHandler(previous); }
    SysStatus &status() { return store.store->status; }
    DevOp *dev() { return store.dev; }
    void setViscosity(int v) { status().fpgaStatus.viscosityReading = quint16(v); }
    // The same cycleValveTimer value goes into every call of a batch; it does not count down.
    void steps(int n, int cycleValveTimer = 0)
    {
        for (int i = 0; i < n; ++i)
            visc.viscosityCycle(cycleValveTimer);
    }
    // One whole cycle from the end of the last: interval, start, 130 ticks of pump run.
    void cycle(int v)
    {
        setViscosity(v);
        // The 100th call starts the cycle and the 130th after it closes the pump, with viscTicks
        // back at 0, so whole cycles can be chained. A test that stops at steps(100) to look at
        // the start must add steps(130) before calling cycle() again.
        steps(100 + 130);
    }
    void heater(int calls, int celsius)
    {
        // The raw value counts quarter degrees. The extra 3 puts it just under the next degree, so
        // the tests also show that the fraction is dropped: 39 gives 159, which is 39.75 and still
        // below a set-point of 40.
        status().fpgaStatus.inkTempRaw = quint16(celsius * 4 + 3);
        for (int i = 0; i < calls; ++i)
            visc.autoControlHeater();
    }
    static int logCount(const QString &t) { return WindowRig::logCount(t); }

    SimStoreRig store;
    RecordingMainScreen main;
    QTimer timer;
    ViscosityHeater visc;
    QtMessageHandler previous = nullptr;
};

}   // namespace

// Two paths are tested that can open the mix valve and set viscosityFault: viscosityCycle(),
// driven tick by tick, and checkMixValveOpen(), one call per check. Their limits differ, so rows
// cannot be moved between the tables: 900 is normal for the cycle but thin for the refill check.
class TestViscosity : public QObject {
    Q_OBJECT
private slots:
    void cycleClassifies_data();
    void cycleClassifies();
    void cycleRunsPumpAndWatch();
    void solventAddition_data();
    void solventAddition();
    void longFaults();
    void cycleValveRunHoldsCycle();
    void lowerSensorWatch_data();
    void lowerSensorWatch();
    void viscometerWatch();
    void refillCheck_data();
    void refillCheck();
    void refillInvalidValues();
    void refillLongFaults();
    void heaterStart();
    void heaterControl_data();
    void heaterControl();
};

void TestViscosity::cycleClassifies_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("mix");
    QTest::addColumn<int>("faulty");
    QTest::addColumn<int>("state");
    // Around a set-point of 1000 the normal band is 900 to 1050, both included: 100 below, but
    // only 50 above. The fault count starts later, beyond 130 above.
    QTest::newRow("899 thin") << 899 << 1 << 0 << 0 << 7;
    QTest::newRow("900 normal") << 900 << 0 << 0 << 0 << 0;
    QTest::newRow("1050 normal") << 1050 << 0 << 0 << 0 << 0;
    QTest::newRow("1051 thick") << 1051 << 0 << 1 << 0 << 7;
    QTest::newRow("1130 thick, no fault count") << 1130 << 0 << 1 << 0 << 7;
    QTest::newRow("1131 fault count") << 1131 << 0 << 1 << 1 << 7;
}

void TestViscosity::cycleClassifies()
{
    QFETCH(int, v);
    QFETCH(int, low);
    QFETCH(int, mix);
    QFETCH(int, faulty);
    QFETCH(int, state);
    ViscRig rig;
    rig.status().viscosityFault = 7;   // a normal reading clears it, the others leave it
    rig.setViscosity(v);
    // 99 ticks only wait out the interval; the next one raises flag and classifies the reading in
    // the same call.
    rig.steps(99);
    QVERIFY(!rig.visc.flag);
    rig.steps(1);
    QVERIFY(rig.visc.flag);
    QCOMPARE(rig.visc.viscosity_low, low);
    QCOMPARE(int(rig.visc.Mixing_valve_open), mix);
    QCOMPARE(int(rig.visc.viscosity_faulty_num), faulty);
    QCOMPARE(rig.status().viscosityFault, state);
}

void TestViscosity::cycleRunsPumpAndWatch()
{
    ViscRig rig;
    rig.setViscosity(1000);
    rig.steps(100);
    // The start of a cycle opens the pump and also arms the 10 s watch for the upper sensor.
    QVERIFY(rig.dev()->isViscosityPumpOpen());
    QVERIFY(rig.timer.isActive());
    QCOMPARE(rig.timer.interval(), 10000);
    QVERIFY(g_debugLines.join('\n').contains("粘度: "));
    // The upper sensor answers: the watch stops.
    rig.status().fpgaStatus.faultBits = 0x01;
    rig.steps(1);
    QVERIFY(!rig.timer.isActive());
    rig.status().fpgaStatus.faultBits = 0;
    rig.steps(128);   // viscTicks I + 129
    QVERIFY(rig.dev()->isViscosityPumpOpen());
    // Call 230 of the cycle (100 + 1 + 128 + 1).
    rig.steps(1);
    QVERIFY(!rig.dev()->isViscosityPumpOpen());
    QVERIFY(!rig.visc.flag);
    QCOMPARE(rig.visc.viscTicks, 0);
}

void TestViscosity::solventAddition_data()
{
    QTest::addColumn<bool>("gear");
    QTest::addColumn<int>("cycles");
    QTest::newRow("compressor machine: second thick cycle") << false << 2;
    QTest::newRow("gear-pump machine: fifth") << true << 5;
}

void TestViscosity::solventAddition()
{
    QFETCH(bool, gear);
    QFETCH(int, cycles);
    ViscRig rig;
    rig.store.store->para.gearPumpFlags = gear ? 1 : 0;
    // All thick cycles but the last must pass with the valve shut. For the gear-pump row that is
    // four whole cycles, and the valve opens at the start of the fifth.
    for (int i = 1; i < cycles; ++i) {
        rig.cycle(1060);
        QVERIFY(!rig.dev()->isMixValveOpen());
    }
    rig.setViscosity(1060);
    rig.steps(100);
    QVERIFY(rig.dev()->isMixValveOpen());
    // Opening the valve uses up the count of thick cycles, so the next addition has to be earned
    // again.
    QCOMPARE(int(rig.visc.Mixing_valve_open), 0);
    QCOMPARE(rig.logCount("添加溶剂:1060"), 1);
    // Solvent flows 1.2 s.
    rig.steps(119);
    QVERIFY(rig.dev()->isMixValveOpen());
    // The valve shuts 120 ticks after the start, 10 before the pump does, so the pump is still
    // running here.
    rig.steps(1);
    QVERIFY(!rig.dev()->isMixValveOpen());
    QVERIFY(rig.dev()->isViscosityPumpOpen());
}

void TestViscosity::longFaults()
{
    ViscRig rig;
    // 59 thin cycles stay silent; the warning and state 2 come with the start of the 60th.
    for (int i = 0; i < 59; ++i)
        rig.cycle(500);
    QCOMPARE(rig.logCount("警告!!!!!!!!!!!粘度值偏低500"), 0);
    rig.steps(100);   // start of the 60th cycle
    QCOMPARE(rig.logCount("警告!!!!!!!!!!!粘度值偏低500"), 1);
    QCOMPARE(rig.status().viscosityFault, 2);
    rig.steps(130);
    rig.cycle(500);
    QCOMPARE(rig.logCount("警告!!!!!!!!!!!粘度值偏低500"), 2);   // repeats every cycle

    // Far too thick with the mix valve open all along (solvent does not help).
    ViscRig thick;
    // On the gear-pump machine 1200 becomes a fault at the start of the fifth cycle, after four
    // complete ones.
    thick.store.store->para.gearPumpFlags = 1;
    for (int i = 0; i < 4; ++i)
        thick.cycle(1200);
    thick.steps(100);
    QCOMPARE(thick.logCount("错误!!!!!!!!!!!粘度偏大故障1200"), 1);
    QCOMPARE(thick.status().viscosityFault, 1);
    thick.steps(130);
    thick.setViscosity(1000);
    thick.status().viscosityFault = 1;
    thick.steps(100);   // a normal reading clears the state
    QCOMPARE(thick.status().viscosityFault, 0);
}

void TestViscosity::cycleValveRunHoldsCycle()
{
    ViscRig rig;
    // The long interval keeps the cycle from starting by itself, so the pump opening at the 501st
    // tick can only come from the cycle-valve argument.
    rig.store.store->para.pumpInterval = 60;
    rig.setViscosity(1000);
    rig.steps(500);
    QVERIFY(!rig.visc.flag);
    rig.steps(1, 280);   // a cycle-valve run starts mid-interval
    QVERIFY(rig.dev()->isViscosityPumpOpen());
    // The pump stays on while the argument is non-zero, whatever its value. After that it runs on
    // for 28 ticks and closes on the 29th.
    rig.steps(279, 200);
    QVERIFY(rig.dev()->isViscosityPumpOpen());
    rig.steps(28);
    QVERIFY(rig.dev()->isViscosityPumpOpen());
    rig.steps(1);   // 29 ticks after the run ended
    QVERIFY(!rig.dev()->isViscosityPumpOpen());
}

void TestViscosity::lowerSensorWatch_data()
{
    QTest::addColumn<int>("checks");
    QTest::addColumn<bool>("fault");
    QTest::newRow("fifteen checks") << 15 << false;
    QTest::newRow("sixteen checks") << 16 << true;
}

void TestViscosity::lowerSensorWatch()
{
    QFETCH(int, checks);
    QFETCH(bool, fault);
    ViscRig rig;
    rig.store.store->para.pumpInterval = 1000;   // long enough: no cycle meanwhile
    rig.visc.firstTime = false;
    rig.setViscosity(1000);
    // The bit that stops the upper-sensor watch in cycleRunsPumpAndWatch() counts towards the
    // lower-sensor fault here, because it stays set from check to check.
    rig.status().fpgaStatus.faultBits = 0x01;
    // One check falls every 400 ticks: 6000 ticks give fifteen and no fault, 6400 give the
    // sixteenth and the fault.
    rig.steps(400 * checks);
    QCOMPARE(rig.status().viscosityFault, fault ? 1 : 0);
    // The fault also zeroes the reading, so a stale 1000 is not left standing.
    QCOMPARE(int(rig.status().fpgaStatus.viscosityReading), fault ? 0 : 1000);
    QCOMPARE(g_debugLines.filter("错误!粘度计下位灯故障.").size(), fault ? 1 : 0);
    // A clear signal at the next check clears it.
    rig.status().fpgaStatus.faultBits = 0;
    rig.steps(400);
    QCOMPARE(rig.status().viscosityFault, 0);
    QCOMPARE(rig.visc.lowerSensorCount, 0);
}

void TestViscosity::viscometerWatch()
{
    ViscRig rig;
    rig.timer.start(10000);
    // The slot is called directly instead of waiting 10 s. The first expiry only stops the timer;
    // the error line comes with the second.
    rig.visc.viscosityTimerExpired();
    QVERIFY(!rig.timer.isActive());
    QVERIFY(g_debugLines.filter("检测不到上位灯").isEmpty());
    rig.visc.viscosityTimerExpired();
    QCOMPARE(g_debugLines.filter("错误!粘度计故障:检测不到上位灯").size(), 1);
}

void TestViscosity::refillCheck_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<bool>("mixOpen");
    QTest::addColumn<int>("state");
    // Here the lower limit itself is already thin and the upper one still normal: 901 to 1100
    // passes. A high reading opens the valve at its third count, or at the first when it is as far
    // off as 1210.
    QTest::newRow("900 thin") << 900 << 0 << 1 << false << 5;
    QTest::newRow("901 normal") << 901 << 7 << 0 << false << 0;
    QTest::newRow("1100 normal") << 1100 << 7 << 0 << false << 0;
    QTest::newRow("1101 high") << 1101 << 0 << 1 << false << 5;
    QTest::newRow("1101 third high") << 1101 << 2 << 3 << true << 5;
    QTest::newRow("1210 opens at once") << 1210 << 0 << 1 << true << 5;
}

void TestViscosity::refillCheck()
{
    QFETCH(int, v);
    QFETCH(int, countBefore);
    QFETCH(int, countAfter);
    QFETCH(bool, mixOpen);
    QFETCH(int, state);
    ViscRig rig;
    // A state that is neither 0 nor a fault code used here shows both outcomes: a normal reading
    // clears it, a few bad ones leave it alone.
    rig.status().viscosityFault = 5;
    rig.status().mixValveFaultCount = countBefore;
    rig.setViscosity(v);
    rig.visc.checkMixValveOpen();
    QCOMPARE(rig.status().mixValveFaultCount, countAfter);
    QCOMPARE(rig.dev()->isMixValveOpen(), mixOpen);
    QCOMPARE(rig.logCount("混合阀打开2:" + QString::number(v)), mixOpen ? 1 : 0);
    QCOMPARE(rig.status().viscosityFault, state);
    rig.visc.checkMixValveClose();
    QVERIFY(!rig.dev()->isMixValveOpen());
}

void TestViscosity::refillInvalidValues()
{
    ViscRig rig;
    for (int i = 1; i <= 5; ++i) {
        // Each check zeroes an invalid reading, so it has to be set again before every call. Five
        // leave the state normal; the sixth raises state 1 and restarts the count.
        rig.setViscosity(40001);
        rig.visc.checkMixValveOpen();
        QCOMPARE(int(rig.status().fpgaStatus.viscosityReading), 0);
    }
    QCOMPARE(rig.status().viscosityFault, 0);
    rig.setViscosity(40001);
    rig.visc.checkMixValveOpen();
    QCOMPARE(rig.status().viscosityFault, 1);
    QCOMPARE(rig.logCount("粘度检测异常,粘度值太大!!!"), 1);
    QCOMPARE(rig.visc.invalidViscCount, 0);
    // 40000 itself is a value.
    rig.setViscosity(40000);
    rig.visc.checkMixValveOpen();
    QCOMPARE(int(rig.status().fpgaStatus.viscosityReading), 40000);
    QVERIFY(rig.dev()->isMixValveOpen());
}

void TestViscosity::refillLongFaults()
{
    ViscRig rig;
    rig.setViscosity(1101);
    // Presetting the count saves 120 calls; the next high reading is the one that raises the
    // fault.
    rig.status().mixValveFaultCount = 120;
    rig.visc.checkMixValveOpen();
    QCOMPARE(rig.status().viscosityFault, 1);
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!粘度偏大故障"), 1);
    rig.visc.checkMixValveOpen();   // logged only while the state was normal
    QCOMPARE(rig.logCount("错误!!!!!!!!!!!粘度偏大故障"), 1);

    ViscRig thin;
    thin.setViscosity(500);
    thin.status().mixValveFaultCount = 60;
    thin.visc.checkMixValveOpen();
    QCOMPARE(thin.status().viscosityFault, 2);
    // The thin warning moves the count itself, from 60 to 110, so it is no plain tally of bad
    // checks.
    QCOMPARE(thin.status().mixValveFaultCount, 110);
    QCOMPARE(thin.logCount("警告!!!!!!!!!!!粘度值偏低"), 1);
}

void TestViscosity::heaterStart()
{
    ViscRig rig;
    rig.store.store->para.viscosityAdjustSelect = 0;
    QList<int> shown;
    rig.visc.viscosityAdjustShown = [&](int d) { shown << d; };
    // These calls use 20 degrees and the 30th uses 22, which proves that the room temperature is
    // taken at call 30 and not earlier.
    rig.heater(29, 20);
    QVERIFY(!rig.dev()->isHearterEnable());
    QCOMPARE(rig.status().indoorTemp, 0);
    rig.store.sim->clearJournal();
    rig.heater(1, 22);   // call 30 takes the room temperature
    QCOMPARE(rig.status().indoorTemp, 22);
    QCOMPARE(hadGetIndoorTemperature, 1);
    QCOMPARE(rig.store.writesTo(0xA459).size(), 1);
    QCOMPARE(shown, QList<int>{22 - 35});
    QVERIFY(!rig.dev()->isHearterEnable());
    rig.heater(1, 22);   // call 31 heats, without counting yet
    QVERIFY(rig.dev()->isHearterEnable());
    // 30 + 1 + 1798 = 1829 calls. The start delay ends with the next one, the first to be counted,
    // when tempDly reaches 0; heaterControl() sets that value to skip the wait.
    rig.heater(1798, 22);   // up to call 1829
    QCOMPARE(rig.status().heaterFaultCount, 0);
    rig.heater(1, 22);   // call 1830
    QCOMPARE(rig.status().heaterFaultCount, 1);
    QCOMPARE(rig.visc.tempDly, 0);
}

void TestViscosity::heaterControl_data()
{
    QTest::addColumn<int>("reachedAt");   // counted call at which the set-point is reached; 0 never
    QTest::newRow("never reaches the set-point") << 0;
    QTest::newRow("reaches it at 2000") << 2000;
}

void TestViscosity::heaterControl()
{
    QFETCH(int, reachedAt);
    ViscRig rig;
    rig.visc.tempDly = 0;   // start delay over
    const QString warning = "警告:加热器长时间无法达到预期温度，故障或设置错误！";
    const QString line = "加热器长时间无法达到预期温度，故障或设置错误！";
    if (reachedAt) {
        rig.heater(reachedAt - 1, 39);
        QCOMPARE(rig.status().heaterFaultCount, reachedAt - 1);
        rig.heater(1, 40);
        QCOMPARE(rig.status().heaterFaultCount, 0);
        QVERIFY(!rig.dev()->isHearterEnable());
        // 1999 calls before the reset and 2999 after it make far more than 3000 in all, yet no
        // warning: only an unbroken run below the set-point counts.
        rig.heater(2999, 39);
        QVERIFY(rig.dev()->isHearterEnable());
        QCOMPARE(rig.logCount(warning), 0);
        return;
    }
    rig.heater(2999, 39);
    QVERIFY(rig.dev()->isHearterEnable());
    rig.heater(1, 39);
    QVERIFY(!rig.dev()->isHearterEnable());
    QCOMPARE(rig.logCount(warning), 1);
    QCOMPARE(rig.main.statusLines, QStringList{line});
    // Latched: the heater stays off even as the head cools, and also at the set-point.
    rig.heater(500, 10);
    rig.heater(5, 45);
    rig.heater(5, 10);
    QVERIFY(!rig.dev()->isHearterEnable());
    QCOMPARE(rig.logCount(warning), 1);
    // The count stays at its limit of 3000 and is itself the latch. Reaching 45 degrees does not
    // clear it now, as reaching 40 did before the limit.
    QCOMPARE(rig.status().heaterFaultCount, 3000);
    // The fault reset clears the count: heating again.
    rig.status().heaterFaultCount = 0;
    rig.heater(1, 10);
    QVERIFY(rig.dev()->isHearterEnable());
}

QTEST_MAIN(TestViscosity)
#include "tst_viscosity.moc"
