// The air purge and the control loop's ink automation: the screen's tank buttons command the
// tank whose purge-hold flag the loop reads, and on the simulated panel, in real time, the ink valve moves
// during a purge only as the purge moves it; and the tank's open gives way to a close pressed
// while it waits.

#include "FreePorts.h"
#include "ScreenWindowRig.h"
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/ControlLoop.h"
#include "machine/ReclaimTank.h"
#include "window/InkJetPrinter.h"
#include "window/MainWindowLink.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/ReclaimTankPanel.h"
#include "print/ScreenParts.h"

#include <QtTest>

#include <memory>

class TestPurgeHold : public QObject {
    Q_OBJECT
private slots:
    void holdFlagReachesLoop_data();
    void holdFlagReachesLoop();
    void inkValveDuringPurge();
    void closeDuringTheOpenWait();
};

void TestPurgeHold::holdFlagReachesLoop_data()
{
    QTest::addColumn<bool>("pulse");
    QTest::newRow("hold phase") << true;
    QTest::newRow("outside it") << false;
}

void TestPurgeHold::holdFlagReachesLoop()
{
    QFETCH(bool, pulse);
    TestRoot root;
    auto *screen = new MainWindow;
    MainWindowLink link(screen);
    ReclaimTank tank(nullptr);
    link.bindSequences(&tank, nullptr, nullptr);
    tank.setValvePulse(pulse);
    const ReclaimTank *commanded = screen->screenParts()->tank->sequence();
    QCOMPARE(commanded, &tank);
    QCOMPARE(commanded->holdsInkValve(), pulse);
}

// Part of the ink-valve output line's journal between two panel times.
static QList<QPair<qint64, bool>> inkValveSwitches(const SimPanel *sim, qint64 from, qint64 to)
{
    QList<QPair<qint64, bool>> out;
    for (const SimPanel::Entry &e : sim->journalFor(SimPanel::OutputDevice))
        if (e.kind == SimPanel::Entry::Request && e.arg == unsigned(DevOp::LineInkValve) && e.timeMs >= from
            && e.timeMs <= to)
            out.append({e.timeMs, e.request == 0});   // the output is active low
    return out;
}

void TestPurgeHold::inkValveDuringPurge()
{
    TestRoot root;
    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    InkJetPrinter w(nullptr, nullptr, windowPorts);   // real time: the 10 ms tick, the screen's clock and the purge steps run
    SysPara *sp = w.sysPara;
    SimPanel *sim = sp->devOp->simPanel();
    QVERIFY(sim);
    auto *screen = qobject_cast<MainWindow *>(w.form->pages[Ui_InkJetPrinter::MainPage]);
    QVERIFY(screen);
    // The screen's buttons command the tank whose purge hold the loop reads.
    const ReclaimTank *tank = w.controlLoop()->reclaimTank();
    QCOMPARE(screen->screenParts()->tank->sequence(), tank);
    sp->status.selfCheckDone = 1;
    // The window closes the tank at start; its closed end arms the purge for the next open.
    QTRY_VERIFY_WITH_TIMEOUT(sp->status.purgeBeforeOpen == 1, 20000);
    QCOMPARE(sp->status.tankPos, 0);

    screen->on_pushButtonReclaimTanOpen_pressed();
    // From the end of the press: its own switches land while it runs, later on a loaded machine.
    const qint64 start = ClockService::instance().elapsedMs();
    QCOMPARE(int(sp->status.purgeRunning), 1);
    QVERIFY(sp->devOp->isInkValveOpen());

    // Watch the purge: when its hold phase runs, and when it ends.
    qint64 holdFrom = -1, holdTo = -1;
    QElapsedTimer t;
    t.start();
    while (sp->status.purgeRunning && t.elapsed() < 30000) {
        QTest::qWait(5);
        const qint64 now = ClockService::instance().elapsedMs();
        if (tank->holdsInkValve()) {
            if (holdFrom < 0)
                holdFrom = now;
            holdTo = now;
        }
    }
    QCOMPARE(int(sp->status.purgeRunning), 0);
    const qint64 end = ClockService::instance().elapsedMs();
    QVERIFY(holdFrom > start);

    // Before the hold phase (5 s) the valve stays open: nothing switches it. The hold is seen
    // by polling, late on a loaded machine, so the last two seconds before it are left out.
    const auto before = inkValveSwitches(sim, start + 1, holdFrom - 2000);
    QVERIFY2(before.isEmpty(), qPrintable(QStringLiteral("%1 switches, the first %2 ms after the press, the hold seen at %3 ms")
                                              .arg(before.size())
                                              .arg(before.isEmpty() ? 0 : before.first().first - start)
                                              .arg(holdFrom - start)));
    // In the hold phase only the screen's one-second clock moves it: off and on by turns,
    // never back open on the next tick. A late clock tick on a loaded machine shortens one
    // gap, so the bound is well under the second.
    const auto hold = inkValveSwitches(sim, holdFrom - 1000, holdTo + 1000);
    QVERIFY(hold.size() >= 2);
    for (int i = 1; i < hold.size(); ++i) {
        QVERIFY(hold[i].second != hold[i - 1].second);
        QVERIFY2(hold[i].first - hold[i - 1].first >= 300, qPrintable(QString::number(hold[i].first - hold[i - 1].first)));
    }
    // After it, until the tank opens, the valve rests.
    QVERIFY(inkValveSwitches(sim, holdTo + 1000, end - 1).isEmpty());
}

// In real time: the close button pressed while the open waits its second after stopping a
// close wins; the open that was waiting does not follow.
void TestPurgeHold::closeDuringTheOpenWait()
{
    ScreenWindowRig rig(ScreenWindowRig::RealTime);
    QVERIFY(rig.screen);
    SysStatus &st = rig.store->status;
    DevOp *dev = rig.store->devOp;
    st.selfCheckDone = 1;
    QTRY_VERIFY_WITH_TIMEOUT(st.purgeBeforeOpen == 1, 20000);   // closed at start
    st.purgeBeforeOpen = 0;                                     // open without the air purge
    const qsizetype writesBefore = rig.sim->writes(DevOp::RegTankMotor).size();
    bool pressed = false;
    QTimer::singleShot(300, rig.screen, [&] {
        pressed = true;
        rig.screen->on_pushButtonReclaimTankClose_pressed();
    });
    rig.screen->on_pushButtonReclaimTanOpen_pressed();
    QVERIFY(pressed);
    QTest::qWait(300);
    QVERIFY(!dev->isReclaimTankOpenEnable());
    // Motor: the open's stop, then the close; no open command (0) at all.
    QList<int> motor;
    const QList<SimPanel::Entry> writes = rig.sim->writes(DevOp::RegTankMotor);
    for (qsizetype i = writesBefore; i < writes.size(); ++i)
        motor << quint8(writes[i].data.at(0));
    QString shown;
    for (int v : motor)
        shown += QString::number(v) + " ";
    QVERIFY2(motor.size() >= 2 && motor[0] == 1 && motor[1] == 2 && !motor.contains(0), qPrintable(shown));
}

QTEST_MAIN(TestPurgeHold)
#include "tst_purgehold.moc"
