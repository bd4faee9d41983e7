// The service page's sequences as a widget-free object: the automatic cleaning step by step
// and the ink-close watch, against the simulated panel.

#include "SimStoreRig.h"
#include "machine/ServiceSequences.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

class TestServiceSequences : public QObject {
    Q_OBJECT
private slots:
    void cleaningStepByStep();
    void inkCloseWatch_data();
    void inkCloseWatch();
};

void TestServiceSequences::cleaningStepByStep()
{
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    DevOp *dev = rig.dev;
    ServiceSequences seq(rig.store, nullptr);
    QStringList stages;
    ServiceSequences::Screen s;
    s.showCleaningStage = [&](int range, const QString &title) { stages << QString("%1 %2").arg(title).arg(range); };
    bool manualShown = true;
    s.showMode = [&](bool manual) { manualShown = manual; };
    seq.setScreen(s);
    rig.store->inkAutomation.suspend(InkAutomation::Reason::ManualMode);

    seq.startCleaning();
    QVERIFY(QApplication::allWidgets().isEmpty());
    QCOMPARE(seq.cleaningStep(), 1);
    QCOMPARE(seq.cleaningTimer()->interval(), 1000);
    QVERIFY(dev->isViscosityPumpOpen() && dev->isReclaimTankCloseEnable());
    QVERIFY(!dev->isInkValveOpen() && !dev->isMainInkPumpOpen());

    // Step 1 flushes 60 s, step 2 runs the ink line 180 s, step 3 fills through the mix valve 5 s.
    const struct {
        int ticks;
        int step;
    } steps[] = {{60, 2}, {180, 3}, {5, 0}};
    for (const auto &st : steps) {
        for (int i = 0; i < st.ticks - 1; ++i)
            seq.tick();
        QVERIFY(seq.cleaningStep() != st.step);
        seq.tick();
        QCOMPARE(seq.cleaningStep(), st.step);
        if (st.step == 2)
            QVERIFY(dev->isCycleValveOpen() && dev->isInkValveOpen() && dev->isMainInkPumpOpen() && dev->isReclaimPumpOpen());
        if (st.step == 3)
            QVERIFY(!dev->isInkValveOpen() && dev->isMixValveOpen() && dev->isViscosityPumpOpen());
    }
    QCOMPARE(stages, (QStringList{"(2/3) Cleaning 180", "(3/3) Cleaning 4"}));
    QVERIFY(rig.store->inkAutomation.suspended());

    // The next tick ends it: automatic again, the gear pump at its automatic speed.
    rig.sim->clearJournal();
    seq.tick();
    QVERIFY(!seq.cleaningTimer()->isActive());
    QVERIFY(!rig.store->inkAutomation.suspended());
    QVERIFY(!manualShown);
    QCOMPARE(rig.writesTo(DevOp::RegGearPump), (QList<QByteArray>{QByteArray("\x2c\x01", 2)}));
    QVERIFY(seq.inkCloseTimer()->isActive());
}

void TestServiceSequences::inkCloseWatch_data()
{
    QTest::addColumn<bool>("inkValve");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("pumpAfter");
    QTest::newRow("valve open: no stop") << true << 120 << true;
    QTest::newRow("valve closed 59 s") << false << 59 << true;
    QTest::newRow("valve closed 60 s: the pump stops") << false << 60 << false;
}

void TestServiceSequences::inkCloseWatch()
{
    QFETCH(bool, inkValve);
    QFETCH(int, seconds);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    ServiceSequences seq(rig.store, nullptr);
    QCOMPARE(seq.inkCloseTimer()->interval(), 1000);
    rig.dev->controlReclaimPump(true, false);
    rig.dev->controlInkValve(inkValve);
    for (int i = 0; i < seconds; ++i)
        seq.inkCloseTick();
    QTEST(rig.dev->isReclaimPumpOpen(), "pumpAfter");
}

QTEST_MAIN(TestServiceSequences)
#include "tst_servicesequences.moc"
