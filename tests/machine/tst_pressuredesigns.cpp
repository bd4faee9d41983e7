// Pressure regulation of the older builds: one plain controller on the gear pump, no set-point
// boost, no reclaim-pump band, no overspeed latch and no over-pressure cut-off.

#include "SimStoreRig.h"
#include "builds/BuildProfiles.h"
#include "machine/PressureControl.h"

#include <QtEndian>
#include <QtTest>
#include <algorithm>

namespace {

// The tests call PressureControl directly, without the control loop: they put pressure and pump
// speed into the store's status, run a step, and check the gear-pump commands, the reports and the
// status flags. DesignRig selects the build whose rules apply. That selection is global to the
// program, so it is set back to the reference build after use. The regulation step acts on every
// second call, while each call of the pressure check stands for one second.
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0, 0));

// The base class creates the store before control receives it. The reclaim pump is switched on so
// that a reclaim band would show if a build had one, and the stop flags are cleared so that a
// command of 0 has to come from the case under test.
struct DesignRig : SimStoreRig {
    explicit DesignRig(const char *build) : SimStoreRig(Start), control(store, u)
    {
        // Selected before PID_init so that the controller is set up under this build's rules. The
        // lookup result is dereferenced, so the name has to be a known one.
        BuildProfile::select(*BuildProfiles::byOutputName(build));
        control.setReporter([this](const QString &t) { reports << t; });
        control.PID_init();
        store->para.gearPumpFlags = 0x01;
        store->para.reclaimPumpEnable = 1;
        store->para.pressureSetpoint = 500;
        status().leakStop = 0;
        status().gearRunawayStop = 0;
        status().inkCtrlBase = 0;
    }
    ~DesignRig() { BuildProfile::select(BuildProfile::reference()); }
    void setPressure(int p) { status().fpgaStatus.inkPressure = quint16(p); }
    // Gear-pump speed commands written so far, little-endian words.
    QList<int> commands() const
    {
        // The list is in journal order and empty when nothing was written. A command of 800 is the
        // bytes 20 03.
        const QList<QByteArray> words = writesTo(DevOp::RegGearPump);
        QList<int> out(words.size());
        std::transform(words.begin(), words.end(), out.begin(),
                       [](const QByteArray &w) { return int(qFromLittleEndian<quint16>(w.constData())); });
        return out;
    }

    // Stands before control because members are initialised in declaration order, and control is
    // given u when it is built.
    float u = 1.0f;
    PressureControl control;
    QStringList reports;
};

void addBuilds()
{
    QTest::addColumn<QByteArray>("build");
}

} // namespace

class TestPressureDesigns : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, so one row's build does not leak into the next.
    void cleanup() { BuildProfile::select(BuildProfile::reference()); }
    void plainClamp_data();
    void plainClamp();
    void noBoostNoLatch_data();
    void noBoostNoLatch();
    void noOverPressureCutOff();
    void diagnosis_data();
    void diagnosis();
    void diagnosisBand_data();
    void diagnosisBand();
    void startupHold_data();
    void startupHold();
};

void TestPressureDesigns::plainClamp_data()
{
    addBuilds();
    QTest::addColumn<int>("error");     // tenths of the output with kp 0.1
    QTest::addColumn<int>("command");
    // The build name goes into each row name to keep the rows apart. The output is cut, not
    // rounded: an error of 6 gives 0.6 and commands 0. The 30 and 250 rows would become 75 and 200
    // under the reference build's reclaim band.
    for (const char *b : {"5.3.01", "5.2.01-V1", "5.2.01-V2"}) {
        const QByteArray build(b);
        QTest::newRow((build + ": 800.9 -> 800").constData()) << build << 8009 << 800;
        QTest::newRow((build + ": 1500 -> 800").constData()) << build << 15000 << 800;
        QTest::newRow((build + ": 30 passes, no reclaim band").constData()) << build << 300 << 30;
        QTest::newRow((build + ": 250 passes").constData()) << build << 2500 << 250;
        QTest::newRow((build + ": 0.6 -> 0").constData()) << build << 6 << 0;
    }
}

void TestPressureDesigns::plainClamp()
{
    QFETCH(QByteArray, build);
    QFETCH(int, error);
    QFETCH(int, command);
    DesignRig r(build.constData());   // gear pump and reclaim pump on
    // The high set-point leaves room for the largest error: 20000 - 15000 is still a valid
    // pressure of 5000.
    r.store->para.pressureSetpoint = 20000;
    r.control.pid.kp = 0.1f;
    // Without the integral part the output is just a tenth of the error, so 8009 gives 800.9,
    // limited to 800.
    r.control.pid.ki = 0;
    r.setPressure(20000 - error);
    r.control.pressureAdj(0);
    r.control.pressureAdj(0);   // second call of the pair writes nothing
    QCOMPARE(r.commands(), QList<int>{command});
    QCOMPARE(r.control.pid.kp, 0.1f);   // the fixed-gain rule never ran
}

void TestPressureDesigns::noBoostNoLatch_data()
{
    addBuilds();
    QTest::newRow("5.3.01") << QByteArray("5.3.01");
    QTest::newRow("5.2.01-V1") << QByteArray("5.2.01-V1");
}

void TestPressureDesigns::noBoostNoLatch()
{
    QFETCH(QByteArray, build);
    DesignRig r(build.constData());
    r.store->para.pressureSetpoint = 520;
    r.status().gearRunawayStop = 1;   // overspeed hard stop: no latch in these builds
    r.setPressure(0);
    r.control.pressureAdj(1);
    // The raise argument is 1, yet the set-point stays 520; the reference build would raise it by
    // 20 % to 624 for this step.
    QCOMPARE(r.control.pid.setPoint, 520.0f);
    QCOMPARE(r.store->para.pressureSetpoint, 520);
    const QList<int> c = r.commands();
    QCOMPARE(c.size(), 1);
    QVERIFY(c.first() > 0);

    // A stopped line still commands 0 and leaves u alone.
    r.status().leakStop = 1;
    // Taken after the first step, which may have changed u. That step was the acting call of its
    // pair, so the next call is idle and the one after it writes the 0.
    const float u = r.u;
    r.control.pressureAdj(0);
    r.control.pressureAdj(0);
    QCOMPARE(r.commands().last(), 0);
    QCOMPARE(r.u, u);
}

void TestPressureDesigns::noOverPressureCutOff()
{
    DesignRig r("5.2.01-V1");
    r.store->para.gearPumpValue = 300;
    r.setPressure(1200);
    for (int i = 0; i < 600; ++i)
        r.control.checkPressureControl();
    QVERIFY(r.reports.isEmpty());
    QVERIFY(r.commands().isEmpty());
    QCOMPARE(int(r.status().pressureFaultLatched), 0);
    QCOMPARE(int(r.status().inkCtrlBase), 0);
    QCOMPARE(int(r.store->para.gearPumpValue), 300);

    // The reference build cuts off under the same pressure.
    BuildProfile::select(BuildProfile::reference());
    // The reference build reports on the fourth call above 1000. Exactly one report also shows
    // that the 600 earlier calls left no count behind, as a leftover count would have caused a
    // report on every call.
    for (int i = 0; i < 4; ++i)
        r.control.checkPressureControl();
    QCOMPARE(r.reports.size(), 1);
}

void TestPressureDesigns::diagnosis_data()
{
    QTest::addColumn<int>("pressure");   // set-point 500
    QTest::addColumn<int>("rpm");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stopped");
    const QString slow = "高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常";
    const QString lowSpeed = "转速过低,压力值过高,请检查压力传感器是否正常";
    const QString fast = "转速过高,请检查管路是否堵塞";
    // The condition must last ten calls: nine give nothing, and 1000 rpm is still allowed.
    QTest::newRow("1001 rpm: tenth second") << 500 << 1001 << 10 << QStringList{fast} << true;
    QTest::newRow("1001 rpm: nine seconds") << 500 << 1001 << 9 << QStringList{} << false;
    QTest::newRow("1000 rpm in band") << 500 << 1000 << 30 << QStringList{} << false;
    // 250 / 500 is 0.5, so slow pressure build-up and excess speed are both reported in the same
    // second, in this order.
    QTest::newRow("ratio 0.5 at 1200 rpm") << 250 << 1200 << 10 << QStringList{slow, fast} << true;
    // 650 / 500 is 1.3 at low speed. The message comes in seconds 10, 11 and 12, hence three times
    // in twelve calls, and it does not stop the pump.
    QTest::newRow("ratio 1.3 at 50 rpm, no stop") << 650 << 50 << 12
                                                 << QStringList{lowSpeed, lowSpeed, lowSpeed} << false;
}

void TestPressureDesigns::diagnosis()
{
    QFETCH(int, pressure);
    QFETCH(int, rpm);
    QFETCH(int, seconds);
    QFETCH(QStringList, messages);
    QFETCH(bool, stopped);
    DesignRig r("5.3.01");
    r.store->para.gearPumpValue = 300;
    r.setPressure(pressure);
    r.status().gearPumpRpm = quint16(rpm);
    for (int i = 0; i < seconds; ++i)
        r.control.checkPressureControl();
    QCOMPARE(r.reports, messages);
    QCOMPARE(int(r.status().inkCtrlBase), stopped ? 1 : 0);
    QCOMPARE(int(r.status().pressureFaultLatched), stopped ? 1 : 0);
    // A stop must reach the panel as a written command, while a mere message writes nothing.
    QCOMPARE(r.commands().isEmpty(), !stopped);

    // The fault reset's counter clear leaves the manual state to the reset itself.
    r.control.resetHighPressure();
    QCOMPARE(r.control.highSpeedCnt + r.control.lowSpeedCnt + r.control.lowPressureCnt
                 + r.control.highPressureCnt, 0);
    QCOMPARE(int(r.status().inkCtrlBase), stopped ? 1 : 0);
}

void TestPressureDesigns::diagnosisBand_data()
{
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<bool>("cleared");
    // The pressure band is 10 % either side of 500 with both ends outside, so 451 and 549 clear
    // the counters but 450 and 550 do not. The speed range includes its ends, 100 and 1000 rpm.
    QTest::newRow("451") << 451 << 100 << true;
    QTest::newRow("549") << 549 << 1000 << true;
    QTest::newRow("450 just outside") << 450 << 100 << false;
    QTest::newRow("550 just outside") << 550 << 1000 << false;
    QTest::newRow("500 at 99 rpm") << 500 << 99 << false;
}

void TestPressureDesigns::diagnosisBand()
{
    QFETCH(int, pressure);
    QFETCH(int, rpm);
    QFETCH(bool, cleared);
    DesignRig r("5.3.01");
    r.status().inkCtrlBase = 1;   // manual control: counters hold unless in band
    // A start value of 5 tells the outcomes apart: 0 means cleared, 5 means held, and 6 would mean
    // counted on.
    r.control.highSpeedCnt = 5;
    r.control.lowPressureCnt = 5;
    r.setPressure(pressure);
    r.status().gearPumpRpm = quint16(rpm);
    r.control.checkPressureControl();
    QCOMPARE(r.control.highSpeedCnt, cleared ? 0 : 5);
    QCOMPARE(r.control.lowPressureCnt, cleared ? 0 : 5);
}

void TestPressureDesigns::startupHold_data()
{
    QTest::addColumn<bool>("reclaimPump");
    QTest::addColumn<bool>("selfCheckDone");
    QTest::addColumn<int>("pressure");   // set-point 500
    QTest::addColumn<int>("command");
    // The upper limit is a quarter above the set-point: 500 * 1.25 = 625 keeps the stored 300, and
    // 626 drops to 100. Once the self-check is done, or with the reclaim pump off, the stored
    // speed goes out unchanged.
    QTest::newRow("540 -> 420") << true << false << 540 << 420;
    QTest::newRow("560 unchanged") << true << false << 560 << 300;
    QTest::newRow("625 unchanged") << true << false << 625 << 300;
    QTest::newRow("626 -> 100") << true << false << 626 << 100;
    QTest::newRow("after the self-check") << true << true << 540 << 300;
    QTest::newRow("reclaim pump off") << false << false << 626 << 300;
}

void TestPressureDesigns::startupHold()
{
    QFETCH(bool, reclaimPump);
    QFETCH(bool, selfCheckDone);
    QFETCH(int, pressure);
    QFETCH(int, command);
    DesignRig r("5.3.01");
    r.store->para.reclaimPumpEnable = reclaimPump ? 1 : 0;
    r.status().selfCheckDone = selfCheckDone ? 1 : 0;
    // This is the speed the hold starts from, so a command of 300 means that no correction was
    // made.
    r.store->para.gearPumpValue = 300;
    r.setPressure(pressure);
    r.control.startupHold();
    QCOMPARE(r.commands(), QList<int>{command});   // written on every call
}

QTEST_MAIN(TestPressureDesigns)
#include "tst_pressuredesigns.moc"
