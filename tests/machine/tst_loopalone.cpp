// The control loop built from the store and a recording main screen, without any window or
// widget, ticked in virtual time on the simulated panel.

#include "WindowRig.h"
#include "machine/ControlLoop.h"
#include "machine/RemoteExchange.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Steps the control loop by hand so that tests can check it at an exact tick. A test builds the
// rig, sets store status or overrides panel reads, then calls tick(), which moves virtual time on
// and runs the loop. Results are read back from the store, the calls recorded by the main screen,
// the loop's signals and the panel's journal. Time advances 10 ms a tick, so 100 ticks make one
// second.
struct LoopRig {
    explicit LoopRig(std::function<void(SysParaRecord &)> record = {}, const ControlLoopConfig &config = {})
    {
        // The clock goes virtual before the store and loop are built, so that they start at
        // 10:00:00.
        ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        hadGetIndoorTemperature = 0;
        // The record has to be on disk before the store is made, because the store loads it while
        // being constructed.
        if (record)
            writeSystemRecord(root, record);
        store = std::make_unique<SysPara>();
        sim = store->devOp->simPanel();
        remote = std::make_unique<RemoteExchange>(store.get());
        loop = std::make_unique<ControlLoop>(store.get(), &main, config);
        loop->setCommands(&main);
        loop->setRemoteExchange(remote.get());
    }
    ~LoopRig()
    {
        // The loop was given raw pointers to the store and the exchange, and the exchange one to
        // the store, so users go before what they use. The real clock returns last.
        loop.reset();
        remote.reset();
        store.reset();
        ClockService::instance().setReal();
    }
    LoopRig(const LoopRig &) = delete;
    LoopRig &operator=(const LoopRig &) = delete;

    void tick(int n = 1)
    {
        virtualTicks(n, [this] {
            loop->tick();
            // Delivers what the tick posted before the next tick runs; no event loop is running
            // here to do it.
            QCoreApplication::sendPostedEvents();
        });
    }
    SysStatus &status() { return store->status; }

    // Declared first and so destroyed last, after the objects working on its files.
    TestRoot root;
    RecordingMainScreen main{false};
    std::unique_ptr<SysPara> store;
    SimPanel *sim = nullptr;
    std::unique_ptr<RemoteExchange> remote;
    std::unique_ptr<ControlLoop> loop;
};

// Output lines switched from journal entry "from" on, as "out<line>=<level>".
QStringList outputRequests(const SimPanel *sim, int from)
{
    // "from" is a journal size taken earlier, so the entry at that index is the first new one.
    QStringList out;
    const QList<SimPanel::Entry> j = sim->journal();
    for (int i = from; i < j.size(); ++i)
        if (j[i].kind == SimPanel::Entry::Request && j[i].device == SimPanel::OutputDevice)
            out << QString("out%1=%2").arg(j[i].arg).arg(j[i].request);
    return out;
}

} // namespace

class TstLoopAlone : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, when that row's local rig is
    // already destroyed.
    void cleanup();
    void selfCheckRun();
    void pagesAndTicks();
    void linkLoss();
    void timedRun_data();
    void timedRun();
    void tankEnds_data();
    void tankEnds();
    void printAcknowledge();
};

// Nothing the loop did made a widget.
void TstLoopAlone::cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

void TstLoopAlone::selfCheckRun()
{
    LoopRig rig([](SysParaRecord &r) {
        r.gearPumpFlags = 0;
        r.powerOnCount = 7;
    });
    QSignalSpy finished(rig.loop.get(), &ControlLoop::selfCheckFinished);
    rig.tick(ControlLoop::SelfCheckTicks - 1);
    QCOMPARE(int(rig.status().selfCheckDone), 0);
    // The stored count of 7 was loaded and raised by one at start-up.
    QCOMPARE(rig.store->para.powerOnCount, 8u);
    QCOMPARE(rig.main.statusLines.first(), QString("开始自检,请等待60秒..............."));
    QCOMPARE(finished.count(), 0);
    rig.tick();
    QCOMPARE(int(rig.status().selfCheckDone), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(rig.main.statusLinesBut("回收槽到头").last(), QString("自检完成!!!"));
    QCOMPARE(rig.main.calls.filter("enableReclaimCtrlButton").last(), QString("enableReclaimCtrlButton(1)"));
    // Five more seconds show that the finish is signalled once, not repeated.
    rig.tick(500);
    QCOMPARE(finished.count(), 1);
}

void TstLoopAlone::pagesAndTicks()
{
    LoopRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    QSignalSpy pages(rig.loop.get(), &ControlLoop::pagesDue);
    rig.status().reclaimTankOpen = 1;
    const qint64 runTime = rig.store->para.runTime;
    rig.tick(1000);   // 10 s: four slow ticks a second
    // 10 s at four slow ticks a second gives 40, while the status check ran on each of the 1000
    // ticks.
    QCOMPARE(pages.count(), 40);
    QCOMPARE(rig.main.checkStatusFlags.size(), 1000);
    QCOMPARE(rig.store->para.runTime, runTime + 10);
    // A call from inside a step does nothing.
    int nested = 0;
    connect(rig.loop.get(), &ControlLoop::pagesDue, rig.loop.get(), [&] {
        ++nested;
        rig.loop->tick();
    });
    rig.tick(100);
    QCOMPARE(nested, 4);
    // One second brings four slow ticks; had their nested calls gone through, the count would
    // exceed 1100.
    QCOMPARE(rig.main.checkStatusFlags.size(), 1100);
}

void TstLoopAlone::linkLoss()
{
    LoopRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    // A non-zero version makes its clearing visible: ten bad calls flag the loss but keep it, the
    // eleventh clears it and switches the outputs.
    rig.status().fpgaVersion = 0x1234;
    rig.sim->setReadOverride(16, QByteArray(1, '\0'));
    rig.tick(10);
    QCOMPARE(int(rig.status().fpgaLinkLost), 1);
    QCOMPARE(int(rig.status().fpgaVersion), 0x1234);
    const int from = int(rig.sim->journal().size());
    rig.tick();   // the 11th bad call
    QCOMPARE(int(rig.status().fpgaVersion), 0);
    // The list comparison fixes the order of the requests as well as their levels.
    QCOMPARE(outputRequests(rig.sim, from), (QStringList{"out1=1", "out5=0", "out4=0", "out3=1", "out6=0", "out7=0", "out11=1"}));
    // Once per episode.
    const int after = int(rig.sim->journal().size());
    rig.tick(50);
    QVERIFY(outputRequests(rig.sim, after).isEmpty());
    rig.sim->clearReadOverrides();
    rig.tick(2);
    QCOMPARE(int(rig.status().fpgaLinkLost), 0);
}

void TstLoopAlone::timedRun_data()
{
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("offAfter");   // 100 s periods
    QTest::newRow("one period") << 1 << 1;
    QTest::newRow("three periods") << 3 << 3;
}

void TstLoopAlone::timedRun()
{
    QFETCH(int, periods);
    QFETCH(int, offAfter);
    ControlLoopConfig config;
    config.timedRunPeriods = periods;
    LoopRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; }, config);
    rig.loop->applyPowerSource(2);
    QCOMPARE(int(rig.status().timedPowerOn), 1);
    // At 100 ticks a second, a period is 10000 ticks: with three periods, tick 29999 still runs
    // and tick 30000 powers off.
    rig.tick(10000 * offAfter - 1);
    QCOMPARE(rig.main.count("powerOff(0)"), 0);
    rig.tick();
    QCOMPARE(rig.main.count("powerOff(0)"), 1);
    QCOMPARE(rig.main.statusLines.last(), QString("准备关机"));
}

void TstLoopAlone::tankEnds_data()
{
    QTest::addColumn<int>("state");
    // Names the one signal that must fire; the other two spies must stay at zero.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("call");
    QTest::newRow("open end") << 5 << "reclaimTimeMeasured" << "enablePrintButton(1)";
    QTest::newRow("close end") << 6 << "reclaimTankCloseDone" << "checkForPowerOff";
    QTest::newRow("motor fault") << 16 << "reclaimTankBlock" << "enableReclaimCtrlButton(1)";
    QTest::newRow("stall") << 17 << "reclaimTankBlock" << "enableReclaimCtrlButton(1)";
}

void TstLoopAlone::tankEnds()
{
    QFETCH(int, state);
    QFETCH(QString, signal);
    QFETCH(QString, call);
    LoopRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    QSignalSpy measured(rig.loop.get(), &ControlLoop::reclaimTimeMeasured);
    QSignalSpy closed(rig.loop.get(), &ControlLoop::reclaimTankCloseDone);
    QSignalSpy blocked(rig.loop.get(), &ControlLoop::reclaimTankBlock);
    QByteArray b(3, '\0');
    b[0] = char(state);
    // The state byte is followed by a 16-bit little-endian time, so 20 is stored as 0x14, 0x00.
    qToLittleEndian<quint16>(20, b.data() + 1);   // 20 s from the closed end
    rig.sim->setReadOverride(49, b);
    // Drops the calls made during construction, so that a match below comes from the ticks.
    rig.main.calls.clear();
    rig.tick(10);   // one monitor call
    QCOMPARE(measured.count(), signal == "reclaimTimeMeasured" ? 1 : 0);
    QCOMPARE(closed.count(), signal == "reclaimTankCloseDone" ? 1 : 0);
    QCOMPARE(blocked.count(), signal == "reclaimTankBlock" ? 1 : 0);
    QVERIFY2(rig.main.calls.contains(call), qPrintable(rig.main.calls.join(',')));
    if (state == 5) {
        // The measured time is reported one second shorter than the panel's 20.
        QCOMPARE(measured.first().first().toInt(), 19);
        QCOMPARE(int(rig.status().reclaimTankOpen), 1);
    }
    // The flag is 1 for the two blocked rows (states 16 and 17) and 0 for both normal ends.
    QCOMPARE(int(rig.status().tankPositionSuspect), blocked.count());
}

void TstLoopAlone::printAcknowledge()
{
    LoopRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });
    rig.tick(5);
    rig.store->modbusParas.set(0, 321);
    // The explicit length of 4 keeps the zero bytes, where a plain string conversion would stop
    // after the first byte.
    rig.sim->setReadOverride(36, QByteArray("\x03\0\0\0", 4));   // product count 3
    rig.tick(5);
    QCOMPARE(int(rig.store->modbusStatus.get(1)), 321);
    // Ten ticks cover only 0.1 s, so the time is still the rig's starting minute.
    QCOMPARE(rig.main.count("qrTime(10:00)"), 1);
}

QTEST_MAIN(TstLoopAlone)
#include "tst_loopalone.moc"
