/*
 * Runs the power-off sequence on a simulated panel and checks its order and effects. request()
 * asks the operator, starts closing an open tank and sets powerOffPending; checkForPowerOff()
 * starts the sequence when that flag is set. The sequence then goes on in steps scheduled on
 * ClockService, whose panel time a zero-interval timer pushes forward inside the event loop, so
 * that 75 seconds pass quickly. Probe samples the state during the run, while the panel's journal,
 * the command records and the saved file are read afterwards. A finished sequence leaves the event
 * loop with code 0.
 */
#include "ScreenRig.h"

#include "platform/SimPowerController.h"
#include "platform/fpga/FpgaDigits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cstring>

namespace {
// The bytes are copied in host order, so the result is little-endian on a little-endian machine,
// where 3 gives 03 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Looks for a LinePower request with the value 0 anywhere in the journal, so requests from the
// set-up count too unless the journal is cleared first.
bool powerLineSwitchedOff(SimPanel *sim)
{
    for (const SimPanel::Entry &e : sim->journalFor(SimPanel::OutputDevice))
        if (e.kind == SimPanel::Entry::Request && e.arg == unsigned(DevOp::LinePower) && e.request == 0)
            return true;
    return false;
}

QStringList runnerLog()
{
    QStringList out;
    // A detached start gets " &", so the expected "shutdown -h now &" also checks how the halt was
    // started.
    for (const SystemRunner::Record &r : SystemRunner::instance().records())
        out << (QStringList{r.program} + r.args).join(' ') + (r.detached ? " &" : "");
    return out;
}

// Watches the sequence every 50 ms of panel time: the countdown on the status line, and
// the order of "PD" on the power link, sync, the power output and the halt.
class Probe : public QObject {
public:
    Probe(ScreenRig &rigArg, SimPowerController *powerArg) : rig(rigArg), power(powerArg) { arm(); }
    ~Probe() override { stopped = true; }

    void arm()
    {
        // Each shot looks once and arms the next. After stopped is set, the pending shot returns
        // and the chain ends.
        ClockService::instance().singleShot(50, this, [this] {
            if (stopped)
                return;
            look();
            arm();
        });
    }
    void look()
    {
        const qint64 t = ClockService::instance().elapsedMs();
        const QString text = rig.runStatus();
        // An entry is added when the text changes, with the panel time of that look, which can be
        // up to 50 ms late.
        if (text.startsWith("正在准备关机") && (countdown.isEmpty() || countdown.last().first != text))
            countdown << qMakePair(text, t);
        const QStringList runs = runnerLog();
        const bool sync = runs.contains("sync");
        const bool halt = runs.contains("shutdown -h now &");
        const bool off = powerLineSwitchedOff(rig.sim);
        // The flags rest on samples: syncSeenBeforeOff needs a look that falls between the two
        // events, so sync and power-off within one 50 ms step would leave it false.
        if (off && !sync)
            offBeforeSync = true;
        if (halt && !off)
            haltBeforeOff = true;
        if (sync && !off)
            syncSeenBeforeOff = true;
        // The marker is left just before the power link is told: "PD" must come before sync.
        if (power && !sync && !pd.contains("PD") && QFileInfo::exists(rig.root.path("/home/dov/runFlag"))) {
            // The controller hears on a thread of its own, in real time.
            QElapsedTimer heard;
            // Sleeping here blocks the event loop and with it panel time, so the sequence cannot
            // reach sync while the controller's thread catches up. If a second passes without
            // "PD", the next look tries again.
            heard.start();
            while (!power->commands().contains("PD") && heard.elapsed() < 1000)
                QThread::msleep(2);
            pd = power->commands().join();
        }
        if (!sync && pd.contains("PD"))
            pdBeforeSync = true;
    }

    ScreenRig &rig;
    SimPowerController *power;
    bool stopped = false;
    QList<QPair<QString, qint64>> countdown;
    QByteArray pd;
    bool pdBeforeSync = false;
    bool syncSeenBeforeOff = false;
    bool offBeforeSync = false;
    bool haltBeforeOff = false;
};

// Runs the sequence inside the application's event loop; returns its exit code (-1 when the
// sequence never left it).
int runSequence(ScreenRig &rig)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    // Panel time runs while the loop does: the sequence goes on in scheduled steps.
    QTimer clock;
    // Each pass of the loop adds 10 ms of panel time, so 75.2 s take 7520 passes. The guard above
    // counts real time and is not affected.
    QObject::connect(&clock, &QTimer::timeout, [] { ClockService::instance().advance(10); });
    clock.start(0);
    // Started from inside the loop, because an exit requested before exec() would be lost. The
    // caller must have set powerOffPending; otherwise nothing starts and the guard ends the run
    // with -1.
    QTimer::singleShot(0, &rig.page, [&rig] { rig.shutDown()->checkForPowerOff(); });
    return QCoreApplication::exec();
}

SysParaRecord savedRecord(const ScreenRig &rig)
{
    SysParaRecord r;
    std::memset(&r, 0, sizeof r);
    const QByteArray bytes = rig.root.readFile(SysPara::SysParaFile);
    // A missing file or one of another size leaves the record all zero, so a check for a value
    // such as 1500 fails instead of reading partial data.
    if (bytes.size() == int(sizeof r))
        std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}
} // namespace

// sequence(), runsOnce() and handlersDuringCountdown() set powerOffPending themselves and so skip
// request() and its question to the operator.
class TestShutDown : public QObject {
    Q_OBJECT
private slots:
    void requestWithTankOpen_data();
    void requestWithTankOpen();
    void requestWithTankClosedCancelled();
    void nothingPending();
    void sequence_data();
    void sequence();
    void runsOnce();
    void handlersDuringCountdown_data();
    void handlersDuringCountdown();
};

void TestShutDown::requestWithTankOpen_data()
{
    QTest::addColumn<bool>("notice");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("alreadyClosing");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QList<int>>("tankWrites");
    QTest::newRow("power button, cancel") << true << int(MessageBoxService::Cancel) << false << false << QList<int>{};
    QTest::newRow("power button, ok") << true << int(MessageBoxService::Ok) << false << true << QList<int>{2};
    // The rows without a notice carry Cancel to show that the answer plays no part when no box
    // appears.
    QTest::newRow("without notice") << false << int(MessageBoxService::Cancel) << false << true << QList<int>{2};
    // The close button toggles: a tank that already closes is left closing.
    QTest::newRow("tank already closing") << false << int(MessageBoxService::Cancel) << true << true << QList<int>{};
}

void TestShutDown::requestWithTankOpen()
{
    QFETCH(bool, notice);
    QFETCH(int, answer);
    QFETCH(bool, alreadyClosing);
    QFETCH(bool, goesOn);
    QFETCH(QList<int>, tankWrites);
    ScreenRig rig;
    SysStatus &st = rig.status();
    st.tankPos = 900;
    st.reclaimTankOpen = 1;
    // Printing is on so that the stop call has something to stop and shows up in rig.calls.
    rig.setPrinting(true, true);
    if (alreadyClosing)
        rig.dev->reclaimTankCloseEnable = 1;
    // printPara.bin has to replace the older copy in r_conf once the request goes on, while
    // notes.txt must not be copied. After a cancel the old copy is still there.
    QVERIFY(rig.root.writeFile("/home/dov/conf/printPara.bin", "new"));
    QVERIFY(rig.root.writeFile("/home/dov/conf/notes.txt", "text"));
    QVERIFY(rig.root.writeFile("/home/dov/r_conf/printPara.bin", "old"));   // an earlier copy
    ScreenRig::answerBoxes(MessageBoxService::StandardButton(answer));
    QSignalSpy disable(&rig.page, &MainWindow::setDisableAll);

    rig.shutDown()->request(notice);
    QCOMPARE(MessageBoxService::history().size(), notice ? 1 : 0);
    if (notice)
        QCOMPARE(MessageBoxService::history()[0].text, QString("回收槽未关，是否关闭回收槽后关机!"));
    QCOMPARE(rig.writesTo(DevOp::RegTankMotor), tankWrites);
    QCOMPARE(int(st.powerOffPending), goesOn ? 1 : 0);
    QCOMPARE(rig.calls, goesOn ? QStringList{"stop"} : QStringList{});
    QCOMPARE(rig.root.readFile("/home/dov/r_conf/printPara.bin"), goesOn ? QByteArray("new") : QByteArray("old"));
    QVERIFY(!QFileInfo::exists(rig.root.path("/home/dov/r_conf/notes.txt")));
    // Both tank buttons are locked once the shutdown goes on, so the operator cannot work against
    // the closing tank.
    QCOMPARE(rig.ui.pushButtonReclaimTanOpen->isEnabled(), !goesOn);
    QCOMPARE(rig.ui.pushButtonReclaimTankClose->isEnabled(), !goesOn);
    QCOMPARE(st.backFlushWait, goesOn ? 10 : 0);
    // Nothing else until the tank reports closed.
    QVERIFY(rig.page.isEnabled());
    QCOMPARE(disable.count(), 0);
    QVERIFY(SystemRunner::instance().records().isEmpty());
    QVERIFY(!QFileInfo::exists(rig.root.path("/home/dov/runFlag")));
}

void TestShutDown::requestWithTankClosedCancelled()
{
    // The tank is not open here, so the plain confirmation appears instead of the question about
    // the tank.
    ScreenRig rig;
    ScreenRig::answerBoxes(MessageBoxService::Cancel);
    rig.shutDown()->request(true);
    QCOMPARE(MessageBoxService::history().size(), 1);
    QCOMPARE(MessageBoxService::history()[0].title, QString("警告"));
    QCOMPARE(MessageBoxService::history()[0].text, QString("是否确认关机?"));
    QCOMPARE(int(rig.status().powerOffPending), 0);
    QVERIFY(rig.page.isEnabled());
    QVERIFY(SystemRunner::instance().records().isEmpty());
}

void TestShutDown::nothingPending()
{
    ScreenRig rig;
    // Without powerOffPending the call has to return with no step started and the page still
    // enabled.
    rig.shutDown()->checkForPowerOff();
    QVERIFY(rig.page.isEnabled());
    QVERIFY(!rig.shutDown()->isRunning());
    QVERIFY(SystemRunner::instance().records().isEmpty());
    QVERIFY(!powerLineSwitchedOff(rig.sim));
}

void TestShutDown::sequence_data()
{
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("gearPump");          // 0 diaphragm, 1 gear pump, 2 gear pump with reclaim pump
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<bool>("keepCounters");
    QTest::addColumn<bool>("flush");
    QTest::newRow("diaphragm, flush") << 0 << 0 << false << false << true;
    QTest::newRow("gear pump") << 0 << 1 << false << false << true;
    QTest::newRow("gear pump, reclaim pump") << 0 << 2 << false << false << true;
    // Fault 0x10 leaves out the flush and its countdown, so the run takes about 5.2 s instead of
    // 75.2 s.
    QTest::newRow("ink level low: no flush") << 0x10 << 0 << false << false << false;
    // A lost link does not stop the flush, but the counters must then not be stored from a read
    // back.
    QTest::newRow("link lost") << 0 << 0 << true << false << true;
    QTest::newRow("keep counter state") << 0x10 << 0 << false << true << false;
}

void TestShutDown::sequence()
{
    QFETCH(int, faults);
    QFETCH(int, gearPump);
    QFETCH(bool, linkLost);
    QFETCH(bool, keepCounters);
    QFETCH(bool, flush);
    ScreenRig rig;
    SysStatus &st = rig.status();
    SysParaRecord &p = rig.store->para;
    DevOp *dev = rig.dev;

    // The simulated panel's power controller on the other end of the power link.
    SimPowerController *power = rig.sim->powerController();
    QVERIFY(power);

    p.gearPumpFlags = gearPump ? 0x01 : 0;
    p.reclaimPumpEnable = gearPump == 2 ? 1 : 0;
    p.gearPumpValue = 1500;
    p.reclaimPumpPower = 60;
    p.planCounter = 5;
    p.startCounter1 = 3;
    p.startCounter2 = 4;
    p.saveCntStateValue = keepCounters;
    p.counter1 = {99999, 1, 1, 0, 1234};
    p.counter2 = {99999, 1, 1, 0, 56};
    p.counter3 = {99999, 1, 1, 0, 789};
    st.cnt1Loaded = st.cnt2Loaded = st.cnt3Loaded = 0;   // the FPGA takes the counters over
    // 1234, 56 and 789 go to the simulated FPGA first. Setting the record's own values to 1
    // afterwards makes the two differ, so a saved 1234 shows that the value was fetched and a
    // saved 1 that it was left alone.
    dev->writeFpgaCalandar();
    dev->readCalandarDat();
    p.counter1.current = p.counter2.current = p.counter3.current = 1;
    // Zeroed so that 1234 in the saved register can come from a read back but not from this
    // set-up.
    p.calendarRegs.cnt1Current = 0;
    rig.sim->setReadOverride(56, le32(3));
    rig.setFaults(quint8(faults));
    st.fpgaLinkLost = linkLost;
    st.powerOffPending = 1;
    st.selfCheckDone = 0;
    // The compressor has to run beforehand, or finding it off at the end would prove nothing.
    dev->controlCompressPump(true);
    QSignalSpy disable(&rig.page, &MainWindow::setDisableAll);
    // Drops the writes of the set-up, since the checks below count register writes and search for
    // the power-off request.
    rig.sim->clearJournal();

    Probe probe(rig, power);
    const qint64 start = ClockService::instance().elapsedMs();
    QCOMPARE(runSequence(rig), 0);
    const qint64 took = ClockService::instance().elapsedMs() - start;
    probe.stopped = true;

    // Interface off first.
    QVERIFY(!rig.page.isEnabled());
    QCOMPARE(disable.count(), 1);
    QCOMPARE(int(st.selfCheckDone), 1);

    // The flush and its countdown: 70, 65, ... 5 in 5 s steps.
    QStringList texts;
    for (const auto &c : probe.countdown)
        texts << c.first;
    if (flush) {
        QStringList expected;
        for (int n = 70; n >= 5; n -= 5)
            expected << QString("正在准备关机,请等待%1秒...............").arg(n);
        QCOMPARE(texts, expected);
        // The first sight of each text can be off by one sampling step of Probe, hence the
        // tolerance of 50 ms.
        for (int i = 1; i < probe.countdown.size(); ++i)
            QVERIFY(qAbs(probe.countdown[i].second - probe.countdown[i - 1].second - 5000) <= 50);
        // Fourteen countdown steps of 5 s make 70 s; the 5.2 s that a run without flush also needs
        // bring it to 75.2 s.
        QVERIFY2(took >= 75200 && took < 76500, qPrintable(QString::number(took)));
        QCOMPARE(int(st.inkCtrlBase), 1);
        QCOMPARE(int(st.powerOffPending), 0);
        QVERIFY(!dev->isViscosityPumpOpen());
        QVERIFY(!dev->isCycleValveOpen());
        QVERIFY(!dev->isInkValveOpen());
        // The reclaim pump ends closed with the plain gear pump, and open with the diaphragm or
        // with a gear pump that has a reclaim pump.
        QVERIFY(dev->isReclaimPumpOpen() == (gearPump != 1));
    } else {
        QVERIFY(texts.isEmpty());
        QVERIFY2(took >= 5200 && took < 5400, qPrintable(QString::number(took)));
        QVERIFY(!dev->isReclaimPumpOpen());
    }
    QList<int> gearWrites;
    // The low byte comes first: 0xA4 and 0x01 give 164 + 256 = 420.
    for (const SimPanel::Entry &e : rig.sim->writes(DevOp::RegGearPump))
        gearWrites << (quint8(e.data[0]) | quint8(e.data[1]) << 8);
    QCOMPARE(gearWrites, flush && gearPump == 1 ? QList<int>{420} : flush && gearPump == 2 ? QList<int>{0} : QList<int>{});

    // Marker, compressor, counts, the saved record.
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/runFlag")));
    QVERIFY(!dev->isCompressPumpOpen());
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), QList<int>{19});
    QCOMPARE(rig.runStatus(), QString("准备关机......"));
    const SysParaRecord saved = savedRecord(rig);
    QCOMPARE(saved.planCounter, 8);
    QCOMPARE(int(saved.startCounter1), 0);
    QCOMPARE(int(saved.startCounter2), 0);
    QCOMPARE(int(saved.gearPumpValue), 1500);   // restored in the record only
    QCOMPARE(saved.reclaimPumpPower, 60);
    // After a read back the registers hold plain numbers, otherwise the encoded digits from the
    // set-up, hence 56 against encode(56). cnt1Current was zeroed above and then stays 0.
    const bool readBackStored = flush && !linkLost;
    QCOMPARE(saved.calendarRegs.cnt1Current, readBackStored ? 1234u : 0u);
    QCOMPARE(saved.calendarRegs.cnt2Current, readBackStored ? 56u : FpgaDigits::encode(56));
    QCOMPARE(saved.counterRegs.cnt3Current, readBackStored ? 789u : FpgaDigits::encode(789));
    // The keep setting alone decides this: its row has no flush and still expects 1234.
    QCOMPARE(saved.counter1.current, keepCounters ? 1234 : 1);
    QCOMPARE(saved.counter2.current, keepCounters ? 56 : 1);
    QCOMPARE(saved.counter3.current, keepCounters ? 789 : 1);

    // "PD", then sync, the power output, the halt; then the program left its event loop.
    QVERIFY2(probe.pdBeforeSync, probe.pd.constData());
    QVERIFY(probe.syncSeenBeforeOff);
    QVERIFY(!probe.offBeforeSync);
    QVERIFY(!probe.haltBeforeOff);
    QVERIFY(powerLineSwitchedOff(rig.sim));
    QCOMPARE(runnerLog(), QStringList({"sync", "shutdown -h now &"}));
    for (const SystemRunner::Record &r : SystemRunner::instance().records())
        QVERIFY(!r.ran);   // recorded on the simulated panel, never run
}

void TestShutDown::runsOnce()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    st.powerOffPending = 1;
    // A second close report and a second power-off request arrive during the countdown.
    int nested = 0;
    // Ten seconds in, the countdown is still running. Neither call may start a second sequence,
    // which the single sync, halt and counter clear below confirm.
    ClockService::instance().singleShot(10000, &rig.page, [&] {
        ++nested;
        QVERIFY(rig.shutDown()->isRunning());
        rig.shutDown()->checkForPowerOff();
        rig.shutDown()->request(false);
    });
    QCOMPARE(runSequence(rig), 0);
    // Shows that the scheduled block really ran; the other checks would also pass without it.
    QCOMPARE(nested, 1);
    QCOMPARE(runnerLog(), QStringList({"sync", "shutdown -h now &"}));
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), QList<int>{19});
}

void TestShutDown::handlersDuringCountdown_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("tank open button") << "tankOpen";
    QTest::newRow("tank close button") << "tankClose";
    QTest::newRow("print start (Modbus or button)") << "startPrint";
    QTest::newRow("power button with notice") << "powerButton";
    QTest::newRow("tank reports closed") << "closedReport";
}

// The sequence no longer waits inside its caller (the control tick, a timed run's end): it
// returns at once and runs on in steps while the operator, a master and the loop go on.
void TestShutDown::handlersDuringCountdown()
{
    QFETCH(QString, handler);
    ScreenRig rig;
    SysStatus &st = rig.status();
    st.powerOffPending = 1;
    // Ok is the answer that confirms a shutdown, so the power button row does not pass merely
    // because its question was cancelled.
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });

    const qint64 before = ClockService::instance().elapsedMs();
    rig.shutDown()->checkForPowerOff();
    // Nothing but the loop moves panel time here, so an unchanged clock shows that the call did
    // not wait by advancing it.
    QCOMPARE(ClockService::instance().elapsedMs(), before);
    QVERIFY(rig.shutDown()->isRunning());
    QCOMPARE(rig.runStatus(), QString("正在准备关机,请等待70秒..............."));

    int fired = 0;
    // At 12 s the countdown is in its third step, with 60 on the status line, so the handler meets
    // a sequence that is well under way.
    ClockService::instance().singleShot(12000, &rig.page, [&] {
        ++fired;
        if (handler == "tankOpen")
            rig.parts->tank->on_pushButtonReclaimTanOpen_pressed();
        else if (handler == "tankClose")
            rig.parts->tank->on_pushButtonReclaimTankClose_pressed();
        else if (handler == "startPrint")
            rig.page.on_pushButtonStartPrint_pressed();
        else if (handler == "powerButton")
            rig.page._on_pushButtonPowerOff_pressed(true);
        else
            rig.page.checkForPowerOff();
    });
    // runSequence() cannot be used here, as it calls checkForPowerOff() itself and this sequence
    // has already been started.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [] { ClockService::instance().advance(10); });
    clock.start(0);
    // 0 means that the sequence itself left the loop; the guard would give -1.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(fired, 1);
    // One sequence, to its end.
    QCOMPARE(runnerLog(), QStringList({"sync", "shutdown -h now &"}));
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), QList<int>{19});
    QVERIFY(powerLineSwitchedOff(rig.sim));
}

// Creates the application whose event loop the tests enter, then runs the slots in the order of
// their declaration.
QTEST_MAIN(TestShutDown)
#include "tst_shutdown.moc"
