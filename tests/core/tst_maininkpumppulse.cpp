// The main-ink-pump pulse of the air purges: the ticks the pump switches on, with the
// ink-control byte sent after each switch.

#include "SimStoreRig.h"
#include "core/MainInkPumpPulse.h"

#include <QtTest>

class TstMainInkPumpPulse : public QObject {
    Q_OBJECT
private slots:
    void pulse_data();
    void pulse();
};

void TstMainInkPumpPulse::pulse_data()
{
    QTest::addColumn<QList<int>>("lengths");   // first run, first on, off, on
    QTest::addColumn<int>("phase");            // where the purge starts
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("changes");   // ticks the pump switched, from on
    QTest::newRow("service page") << QList<int>{16, 8, 8, 8} << 0 << 0 << QList<int>{17, 18, 27, 36, 45, 54};
    QTest::newRow("main screen") << QList<int>{15, 7, 8, 8} << 0 << 0 << QList<int>{16, 17, 25, 34, 43, 52};
    // The main screen's phase carries over: a later purge goes on where the last one stopped.
    QTest::newRow("carried over, pump off") << QList<int>{15, 7, 8, 8} << 3 << 4 << QList<int>{5, 14, 23, 32, 41, 50};
    QTest::newRow("carried over, one-tick stop") << QList<int>{16, 8, 8, 8} << 1 << 0 << QList<int>{1, 10, 19, 28, 37, 46, 55};
}

void TstMainInkPumpPulse::pulse()
{
    QFETCH(QList<int>, lengths);
    QFETCH(int, phase);
    QFETCH(int, count);
    QFETCH(QList<int>, changes);
    SimStoreRig rig(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    const MainInkPumpPulse::Lengths l{lengths[0], lengths[1], lengths[2], lengths[3]};
    // Where the carried-over phase left the pump: off in phases 1 and 3.
    rig.dev->controlMainInkPump(phase != 1 && phase != 3);
    rig.sim->clearJournal();
    QList<int> seen;
    bool on = rig.dev->isMainInkPumpOpen();
    int controlBytes = 0;
    for (int tick = 1; tick <= 55; ++tick) {
        MainInkPumpPulse::step(rig.dev, l, phase, count);
        const int sent = int(rig.sim->writes(DevOp::RegPumpValve).size());
        if (rig.dev->isMainInkPumpOpen() != on) {
            on = !on;
            seen << tick;
            QCOMPARE(sent, controlBytes + 1);   // the ink-control byte follows the switch
            QCOMPARE(bool(quint8(rig.sim->writes(DevOp::RegPumpValve).last().data.at(0)) & 0x04), on);
        } else {
            QCOMPARE(sent, controlBytes);
        }
        controlBytes = sent;
    }
    QCOMPARE(seen, changes);
}

QTEST_MAIN(TstMainInkPumpPulse)
#include "tst_maininkpumppulse.moc"
