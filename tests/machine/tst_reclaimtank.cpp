// The reclaim-tank monitor of the control loop: position, open and close ends, learned travel
// time, motor faults and stalls, blocked-tank handling.

#include "WindowRig.h"

#include <QtEndian>
#include <QtTest>

namespace {

// The tank state and position (seconds) the FPGA reports from now on.
void report(SimPanel *sim, int state, int position)
{
    QByteArray b(3, '\0');
    b[0] = char(state);
    qToLittleEndian<quint16>(quint16(position), b.data() + 1);
    sim->setReadOverride(49, b);
}

// One monitor call on a fresh status read, as the control loop makes it.
void monitor(WindowRig &rig)
{
    rig.dev->readFgaStatus();
    rig.w->detectAndcontrolReclaimTank();
}

QByteArray lastTankCommand(const SimPanel *sim)
{
    const QList<SimPanel::Entry> w = sim->writes(DevOp::RegTankMotor);
    return w.isEmpty() ? QByteArray() : w.last().data;
}

} // namespace

class TstReclaimTank : public QObject {
    Q_OBJECT
private slots:
    void positionPublished_data();
    void positionPublished();
    void openEndLearnsTravel_data();
    void openEndLearnsTravel();
    void openOnTheSimulatedTank();
    void closeEnd();
    void faults_data();
    void faults();
    void blockWithPendingPowerOff_data();
    void blockWithPendingPowerOff();
};

void TstReclaimTank::positionPublished_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("opening") << 1;
    QTest::newRow("closing") << 2;
    QTest::newRow("state 0") << 0;
    QTest::newRow("state 3") << 3;
}

void TstReclaimTank::positionPublished()
{
    QFETCH(int, state);
    WindowRig rig;
    report(rig.sim, state, 7);
    rig.tick(10);   // one 100 ms tick
    QCOMPARE(rig.main.positions, QList<int>{70});
    QCOMPARE(rig.status().tankPos, 70);
    QVERIFY(rig.main.statusLines.isEmpty());
}

void TstReclaimTank::openEndLearnsTravel_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("travel");
    QTest::newRow("15 s") << 15 << 14;
    QTest::newRow("13 s") << 13 << 12;
    QTest::newRow("12 s") << 12 << 12;
    QTest::newRow("5 s") << 5 << 12;
    QTest::newRow("40 s") << 40 << 39;
}

void TstReclaimTank::openEndLearnsTravel()
{
    QFETCH(int, position);
    QFETCH(int, travel);
    WindowRig rig;
    rig.dev->controlReclaimTankOpen(true);
    const QByteArray saved = rig.root.readFile(SysPara::SysParaFile);
    report(rig.sim, 5, position);
    rig.main.calls.clear();
    monitor(rig);

    QCOMPARE(lastTankCommand(rig.sim), QByteArray(1, '\x01'));   // stop
    QVERIFY(!rig.dev->isReclaimTankOpenEnable());
    QCOMPARE(int(rig.status().reclaimTankOpen), 1);
    QCOMPARE(rig.main.statusLines, QStringList{"回收槽到头"});
    QCOMPARE(rig.main.calls, (QStringList{"enablePrintButton(1)", "resetReclaimCtrlButtonText"}));
    QCOMPARE(rig.para().reclaimTankTime, travel);
    QCOMPARE(rig.root.readFile(SysPara::SysParaFile), saved);   // not saved here
}

void TstReclaimTank::openOnTheSimulatedTank()
{
    // The tank closes at start; opened, it travels 15 s and the monitor learns 14 s.
    WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; r.reclaimTankTime = 25; });
    rig.sim->setTankTravelSeconds(15);
    rig.tick(100);
    QCOMPARE(int(rig.status().purgeBeforeOpen), 1);   // closed end seen
    rig.dev->controlReclaimTankOpen(true);
    rig.tick(800);
    QCOMPARE(int(rig.status().reclaimTankOpen), 0);
    QVERIFY(!rig.main.positions.isEmpty());
    QVERIFY(rig.main.positions.last() > 0 && rig.main.positions.last() < 150);
    rig.tick(800);
    QCOMPARE(int(rig.status().reclaimTankOpen), 1);
    QCOMPARE(rig.para().reclaimTankTime, 14);
    QVERIFY(rig.main.calls.contains("enablePrintButton(1)"));
}

void TstReclaimTank::closeEnd()
{
    WindowRig rig;
    rig.dev->controlReclaimTankClose(true);
    rig.status().reclaimHoldOff = 50;
    rig.status().pendingBits = 0x0F;
    rig.status().tankCloseDir = 1;
    rig.status().purgeBeforeOpen = 0;
    report(rig.sim, 6, 0);
    rig.main.calls.clear();
    monitor(rig);

    QCOMPARE(lastTankCommand(rig.sim), QByteArray(1, '\x01'));
    QVERIFY(!rig.dev->isReclaimTankCloseEnable());
    QCOMPARE(rig.main.statusLines, QStringList{"回收槽到头"});
    QCOMPARE(rig.main.calls, (QStringList{"resetReclaimCtrlButtonText", "checkForPowerOff"}));
    QCOMPARE(rig.status().reclaimHoldOff, 0);
    QCOMPARE(int(rig.status().pendingBits), 0x07);   // only the ink-close request cleared
    QCOMPARE(int(rig.status().tankCloseDir), 0);
    QCOMPARE(int(rig.status().purgeBeforeOpen), 1);
}

void TstReclaimTank::faults_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("logText");
    QTest::addColumn<QString>("statusText");

    const QString stall = "回收槽卡住或者回收槽开关时间设置错误";
    QTest::newRow("motor fault closing") << 16 << true << "电机故障" << "电机故障";
    QTest::newRow("motor fault opening") << 16 << false << "电机故障" << "电机故障!!!";
    QTest::newRow("stuck") << 17 << true << stall << stall;
    QTest::newRow("travel time wrong") << 18 << false << stall << stall;
}

void TstReclaimTank::faults()
{
    QFETCH(int, state);
    QFETCH(bool, closing);
    QFETCH(QString, logText);
    QFETCH(QString, statusText);

    WindowRig rig;
    if (closing)
        rig.dev->controlReclaimTankClose(true);
    else
        rig.dev->controlReclaimTankOpen(true);
    QSignalSpy blocked(rig.w, &InkJetPrinter::reclaimTankBlock);
    report(rig.sim, state, 4);
    const int logged = WindowRig::logCount(logText);
    rig.main.calls.clear();
    monitor(rig);

    QCOMPARE(blocked.count(), 1);
    QCOMPARE(lastTankCommand(rig.sim), QByteArray(1, '\x01'));
    QVERIFY(!rig.dev->isReclaimTankOpenEnable() && !rig.dev->isReclaimTankCloseEnable());
    QCOMPARE(WindowRig::logCount(logText) - logged, 1);
    QCOMPARE(rig.main.statusLines, QStringList{statusText});
    QVERIFY(rig.main.calls.contains("resetReclaimCtrlButtonText"));
    QVERIFY(rig.main.calls.contains("enableReclaimCtrlButton(1)"));   // buttons for the operator
    QVERIFY(rig.main.positions.isEmpty());
    QCOMPARE(int(rig.status().tankPositionSuspect), 1);

    // The texts repeat while the state lasts; the blocked mark lasts until a call without it.
    monitor(rig);
    QCOMPARE(rig.main.statusLines.size(), 2);
    QCOMPARE(int(rig.status().tankPositionSuspect), 1);
    report(rig.sim, 2, 3);
    monitor(rig);
    QCOMPARE(int(rig.status().tankPositionSuspect), 0);
}

void TstReclaimTank::blockWithPendingPowerOff_data()
{
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("phaseFault");
    QTest::addColumn<bool>("continues");
    QTest::newRow("phase-fault shut-down goes on") << 1 << 1 << true;
    QTest::newRow("operator's power-off waits") << 1 << 0 << false;
    QTest::newRow("nothing pending") << 0 << 1 << false;
}

void TstReclaimTank::blockWithPendingPowerOff()
{
    QFETCH(int, pending);
    QFETCH(int, phaseFault);
    QFETCH(bool, continues);
    WindowRig rig;
    rig.status().powerOffPending = quint8(pending);
    rig.status().phasePowerOffStarted = phaseFault;
    report(rig.sim, 17, 9);
    rig.main.calls.clear();
    monitor(rig);
    QCOMPARE(rig.main.count("checkForPowerOff"), continues ? 1 : 0);
    QCOMPARE(int(rig.status().powerOffPending), 0);
}

QTEST_MAIN(TstReclaimTank)
#include "tst_reclaimtank.moc"
