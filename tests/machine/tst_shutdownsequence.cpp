// The orderly power-off as a widget-free object: what a request does by the tank's position
// and the operator's answer, and a run to the halt.

#include "SimStoreRig.h"
#include "machine/ReclaimTank.h"
#include "machine/ShutDownSequence.h"
#include "platform/SystemRunner.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {
using Question = ShutDownSequence::Question;

struct Shown {
    QList<Question> questions;
    bool answer = true;
    QStringList calls;
    QStringList lines;

    ShutDownSequence::Screen screen()
    {
        ShutDownSequence::Screen s;
        s.confirm = [this](Question q) {
            questions << q;
            return answer;
        };
        s.stopPrint = [this] { calls << "stopPrint"; };
        s.lockScreen = [this] { calls << "lockScreen"; };
        s.enableTankButtons = [this](bool on) { calls << QString("tankButtons(%1)").arg(on); };
        s.setRunStatus = [this](const QString &t) { lines << t; };
        return s;
    }
};

QList<int> motorWrites(const SimStoreRig &rig)
{
    QList<int> out;
    for (const QByteArray &b : rig.writesTo(DevOp::RegTankMotor))
        out << quint8(b.at(0));
    return out;
}

QStringList runnerLog()
{
    QStringList out;
    for (const SystemRunner::Record &r : SystemRunner::instance().records())
        out << (QStringList{r.program} + r.args).join(' ');
    return out;
}
} // namespace

class TestShutDownSequence : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void runsToHalt();
};

void TestShutDownSequence::request_data()
{
    QTest::addColumn<int>("tankPos");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QList<int>>("motor");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("running");
    const QStringList closesFirst{"stopPrint", "tankButtons(0)"};
    QTest::newRow("tank open, confirmed") << 900 << true << true << QList<Question>{Question::CloseTankFirst}
                                          << QList<int>{2} << closesFirst << true << false;
    QTest::newRow("tank open, no notice") << 900 << false << false << QList<Question>{} << QList<int>{2}
                                          << closesFirst << true << false;
    QTest::newRow("tank open, cancelled") << 900 << true << false << QList<Question>{Question::CloseTankFirst}
                                          << QList<int>{} << QStringList{} << false << false;
    QTest::newRow("tank closed, cancelled") << 0 << true << false << QList<Question>{Question::PowerOff}
                                            << QList<int>{} << QStringList{} << false << false;
    QTest::newRow("tank closed, no notice") << 0 << false << false << QList<Question>{} << QList<int>{}
                                            << QStringList{"lockScreen"} << true << true;
}

void TestShutDownSequence::request()
{
    QFETCH(int, tankPos);
    QFETCH(bool, notice);
    QFETCH(bool, answer);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    SystemRunner::instance().clearRecords();
    rig.status().tankPos = tankPos;
    ReclaimTank tank(rig.store);
    ShutDownSequence sequence(rig.store, &tank);
    Shown shown;
    shown.answer = answer;
    sequence.setScreen(shown.screen());
    sequence.request(notice);
    QVERIFY(QApplication::allWidgets().isEmpty());
    QTEST(shown.questions, "questions");
    QTEST(motorWrites(rig), "motor");
    QTEST(shown.calls, "calls");
    QTEST(bool(rig.status().powerOffPending), "pending");
    QTEST(sequence.isRunning(), "running");
    QVERIFY(SystemRunner::instance().records().isEmpty());   // nothing halts at once
}

// With the ink level low there is no flush: the counts are saved, the power controller told,
// the disks synchronised and the panel halted, about 5 s after the start.
void TestShutDownSequence::runsToHalt()
{
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    SystemRunner::instance().clearRecords();
    rig.sim->setFaultBits(0x10);
    rig.dev->readFgaStatus();
    ReclaimTank tank(rig.store);
    ShutDownSequence sequence(rig.store, &tank);
    Shown shown;
    sequence.setScreen(shown.screen());

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(30000);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [] { ClockService::instance().advance(10); });
    clock.start(0);
    QTimer::singleShot(0, &sequence, [&] { sequence.request(false); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(QApplication::allWidgets().isEmpty());
    QCOMPARE(shown.calls, QStringList{"lockScreen"});
    QCOMPARE(shown.lines.last(), QString("准备关机......"));
    QCOMPARE(runnerLog(), (QStringList{"sync", "shutdown -h now"}));
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/runFlag")));
}

QTEST_MAIN(TestShutDownSequence)
#include "tst_shutdownsequence.moc"
