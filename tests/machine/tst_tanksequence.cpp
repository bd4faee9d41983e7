// The reclaim tank's commands, air purge and tank test as a widget-free object: what reaches
// the panel and the screen hooks, and the purge's chain of tokened steps.

#include "SimStoreRig.h"
#include "machine/ReclaimTank.h"

#include <QApplication>
#include <QtTest>

namespace {
QList<int> motorWrites(const SimStoreRig &rig)
{
    QList<int> out;
    for (const QByteArray &b : rig.writesTo(DevOp::RegTankMotor))
        out << quint8(b.at(0));
    return out;
}

// The screen hooks, recorded.
struct Shown {
    QStringList lines;
    QStringList motions;
    int printLocks = 0;
    int questions = 0;
    bool answer = false;

    ReclaimTank::Screen screen()
    {
        ReclaimTank::Screen s;
        s.setRunStatus = [this](const QString &t) { lines << t; };
        s.showMotion = [this](bool opening, bool closing) { motions << QString("%1%2").arg(opening).arg(closing); };
        s.lockPrint = [this] { ++printLocks; };
        s.askTakePosition = [this] {
            ++questions;
            return answer;
        };
        return s;
    }
};
} // namespace

class TestTankSequence : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void purgeSteps();
    void testSteps_data();
    void testSteps();
};

void TestTankSequence::commands_data()
{
    QTest::addColumn<QString>("presses");   // c close, o open
    QTest::addColumn<QList<int>>("motor");
    QTest::addColumn<QStringList>("motions");
    QTest::addColumn<QString>("line");
    QTest::newRow("close") << "c" << QList<int>{2} << QStringList{"01"} << "正在关闭回收槽...";
    QTest::newRow("close, again stops") << "cc" << QList<int>{2, 1} << QStringList{"01", "00"} << "停止关闭";
    QTest::newRow("open waits a second") << "o" << QList<int>{1, 0} << QStringList{"10"} << "正在打开回收槽...";
    QTest::newRow("open, again stops") << "oo" << QList<int>{1, 0, 1, 1} << QStringList{"10", "00"} << "停止打开";
    QTest::newRow("close, then open") << "co" << QList<int>{2, 1, 0} << QStringList{"01", "10"} << "正在打开回收槽...";
}

void TestTankSequence::commands()
{
    QFETCH(QString, presses);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    rig.store->para.reclaimTankTime = 15;
    rig.status().tankPos = 300;   // part open: no purge before an open
    rig.status().reclaimTankOpen = 1;
    ReclaimTank tank(rig.store);
    Shown shown;
    tank.setScreen(shown.screen());
    for (QChar press : presses) {
        if (press == 'c')
            tank.close();
        else
            tank.open();
    }
    QVERIFY(QApplication::allWidgets().isEmpty());
    QTEST(motorWrites(rig), "motor");
    QTEST(shown.motions, "motions");
    QTEST(shown.lines.last(), "line");
    QCOMPARE(shown.printLocks, presses.size());
    QCOMPARE(int(rig.status().reclaimTankOpen), 0);
    QCOMPARE(int(rig.status().tankCloseDir), presses.endsWith('c') ? 1 : 0);
    QCOMPARE(rig.writesTo(DevOp::RegHvLevel).size(), presses.size());   // each move switches the high voltage off
}

// After a full close the open purges first, one step each 100 ms for 11 s, then opens; the
// purge's steps end with it, and a tank that goes away leaves no step behind.
void TestTankSequence::purgeSteps()
{
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    SysStatus &st = rig.status();
    st.purgeBeforeOpen = 1;
    st.tankPos = 0;
    auto tank = std::make_unique<ReclaimTank>(rig.store);
    Shown shown;
    tank->setScreen(shown.screen());
    tank->open();
    QCOMPARE(int(st.purgeRunning), 1);
    QCOMPARE(int(st.inkCtrlBase), 1);
    tank->open();   // a press during the purge starts no second chain
    ClockService &clock = ClockService::instance();
    for (int step = 1; step <= 49; ++step) {
        clock.advance(100);
        QCOMPARE(st.purgeTicks, step);
    }
    QVERIFY(!tank->holdsInkValve());
    clock.advance(100);
    QVERIFY(tank->holdsInkValve());   // the valve-pulse phase
    clock.advance(4000);
    QVERIFY(!tank->holdsInkValve());
    QVERIFY(motorWrites(rig).isEmpty());
    clock.advance(2000);   // the last step opens: a second's wait, then the motor
    QCOMPARE(motorWrites(rig), (QList<int>{1, 0}));
    QCOMPARE(int(st.purgeRunning), 0);
    QCOMPARE(int(st.inkCtrlBase), 0);
    QCOMPARE(shown.lines.count("正在排气 ..............."), 109);
    QCOMPARE(shown.lines.last(), QString("正在打开回收槽..."));

    // No step of the ended purge is left.
    const int lines = shown.lines.size();
    clock.advance(1000);
    QCOMPARE(shown.lines.size(), lines);
    QCOMPARE(st.purgeTicks, 0);

    // A purge whose tank goes away mid-way: its armed step does nothing.
    rig.dev->controlReclaimTankOpen(false);
    st.purgeBeforeOpen = 1;
    st.tankPos = 0;
    tank->open();
    clock.advance(300);
    QCOMPARE(st.purgeTicks, 3);
    tank.reset();
    clock.advance(300);
    QCOMPARE(st.purgeTicks, 3);
}

void TestTankSequence::testSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QList<int>>("motor");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<bool>("openedAfter");
    QTest::newRow("odd step closes") << 1 << true << QList<int>{2} << 1 << false;
    QTest::newRow("odd step, closed already") << 3 << false << QList<int>{} << 3 << false;
    QTest::newRow("even step opens") << 2 << false << QList<int>{1, 0} << 2 << true;
    QTest::newRow("past the last step ends") << 22 << true << QList<int>{} << 0 << true;
}

void TestTankSequence::testSteps()
{
    QFETCH(int, step);
    QFETCH(bool, opened);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    rig.status().tankPos = 500;
    ReclaimTank tank(rig.store);
    tank.setTestStep(step);
    tank.setTestOpened(opened);
    tank.runTestStep();
    QTEST(motorWrites(rig), "motor");
    QTEST(tank.testStep(), "stepAfter");
    QTEST(tank.testOpened(), "openedAfter");
}

QTEST_MAIN(TestTankSequence)
#include "tst_tanksequence.moc"
