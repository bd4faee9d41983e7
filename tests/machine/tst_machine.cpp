// The machine without any widget: built from its config on the simulated panel, its services
// reached by a real libmodbus master, its tick run in real time; the sequences and interlocks
// in virtual time. Rows of command or fault input and what follows on the simulated panel.

#include "../peers/tst_modbuspeer.h"
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/Machine.h"
#include "machine/MachineCommands.h"
#include "machine/MainScreenLink.h"
#include "machine/OperatorPrompt.h"
#include "machine/PrintDataSource.h"
#include "machine/ServiceSequences.h"
#include "machine/ShutDownSequence.h"
#include "net/ModbusTcp.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"
#include "platform/SystemRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

enum : quint8 { CoverOpen = 0x02, InkTankFull = 0x04, InkLow = 0x10, HvFault = 0x40 };

// The main screen as the machine sees it: counts ticks, records the fault reset.
struct Screen : MainScreenLink {
    void CheckStatus(int) override { ++ticks; }
    void checkForPowerOff() override
    {
        if (shutDown)
            shutDown->checkForPowerOff();
    }
    void onLabelFaultRusumePressed() override { calls << "resetFaults"; }
    QStringList calls;
    int ticks = 0;
    ShutDownSequence *shutDown = nullptr;
};

// The machine's commands recorded, for rows that look only at what the loop commands; its
// power-off goes on to the machine's sequence, as the machine's own does.
struct Commands : MachineCommands {
    void startPrint() override { calls << "startPrint"; }
    void pausePrint() override { calls << "pausePrint"; }
    void stopPrint() override { calls << "stopPrint"; }
    void closeTank() override { calls << "closeTank"; }
    void powerOff(bool ask) override
    {
        calls << QString("powerOff(%1)").arg(ask);
        if (shutDown)
            shutDown->request(ask);
    }
    int printState() const override { return state; }
    QStringList calls;
    int state = 3;
    ShutDownSequence *shutDown = nullptr;
};

// The view's side of the print job: renders and hand-overs recorded, a hand-over that can be
// refused.
struct Source : PrintDataSource {
    void renderMessage(bool) override { calls << "render"; }
    int handOver() override
    {
        calls << "hand-over";
        return handOverResult;
    }
    QStringList calls;
    int handOverResult = 0;
};

// Boxes recorded as "title|text"; whileBox runs as the operator reads one.
struct Prompt : OperatorPrompt {
    void tell(Box, const QString &title, const QString &text) override
    {
        boxes << title + "|" + text;
        if (whileBox)
            whileBox();
    }
    QStringList boxes;
    std::function<void()> whileBox;
};

struct MachineRig {
    // virtualTime: the tick runs on the clock service, moved by run().
    // recordCommands: the machine's commands are recorded in "commands" instead of running.
    explicit MachineRig(bool modbus, bool virtualTime = false, const MachineConfig &base = MachineConfig(),
                        bool recordCommands = false)
        : m_virtual(virtualTime)
    {
        if (virtualTime)
            ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        MachineConfig config = base;
        config.modbusService = modbus;
        config.fileServices = false;
        config.modbusPort = mbtest::freePort();
        if (recordCommands)
            config.commandHandler = &commands;
        machine = std::make_unique<Machine>(config);
        machine->setPrintDataSource(&source);
        machine->setOperatorPrompt(&prompt);
        machine->buildControlLoop(&screen);
        screen.shutDown = commands.shutDown = machine->controlLoop()->shutDown();
        machine->buildRemoteExchange();
        machine->startServices();
        machine->startTick();
        machine->waitBeforeEventLoop(0);
        SystemRunner::instance().clearRecords();
    }
    ~MachineRig()
    {
        machine.reset();
        if (m_virtual)
            ClockService::instance().setReal();
    }
    MachineRig(const MachineRig &) = delete;
    MachineRig &operator=(const MachineRig &) = delete;

    SysPara *store() const { return machine->store(); }
    DevOp *dev() const { return machine->store()->devOp; }
    SimPanel *sim() const { return dev()->simPanel(); }
    // Virtual time moves on by ms in tick steps; what the ticks post runs between them.
    static void run(int ms)
    {
        for (int t = 0; t < ms; t += Machine::ControlTickMs) {
            ClockService::instance().advance(Machine::ControlTickMs);
            QCoreApplication::processEvents();
        }
    }
    // The reclaim tank driven open on the panel, as the print commands need it; the journal
    // starts afterwards.
    bool openTank()
    {
        sim()->setTankTravelSeconds(1);
        dev()->controlReclaimTankOpen(true);
        QElapsedTimer t;
        t.start();
        while (!store()->status.reclaimTankOpen && t.elapsed() < 10000)
            QTest::qWait(20);
        sim()->clearJournal();
        return store()->status.reclaimTankOpen;
    }
    // Print commands written to the FPGA, in order.
    QList<int> printCommands() const { return writesTo(0xA440); }
    // The fault word the panel reports from now on.
    void setFaults(quint8 bits) { sim()->setFaultBits(bits); }
    // Bytes written to an FPGA register since the journal was cleared.
    QList<int> writesTo(int addr) const
    {
        QList<int> out;
        for (const SimPanel::Entry &e : sim()->writes(addr))
            out << quint8(e.data.at(0));
        return out;
    }
    // Levels requested on one output line since the journal was cleared.
    QList<int> requestsOn(int line) const
    {
        QList<int> out;
        for (const SimPanel::Entry &e : sim()->journalFor(SimPanel::OutputDevice))
            if (e.kind == SimPanel::Entry::Request && int(e.arg) == line)
                out << int(e.request);
        return out;
    }

    TestRoot root;
    Screen screen;
    Commands commands;
    Source source;
    Prompt prompt;
    std::unique_ptr<Machine> machine;

private:
    bool m_virtual;
};

QStringList runnerLog()
{
    QStringList out;
    for (const SystemRunner::Record &r : SystemRunner::instance().records())
        out << (QStringList{r.program} + r.args).join(' ');
    return out;
}

// Runs the event loop for ms, as a modal box does while the operator reads it.
void waitLikeABox(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TstMachine : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void modbusCommands_data();
    void modbusCommands();
    void refusedStartKeepsTicking_data();
    void refusedStartKeepsTicking();
    void autoRestartPostsStart();
    void servicesOff();
    void interlocks_data();
    void interlocks();
    void timedPowerOffHalts();
    void cleaningStepByStep();
};

// Nothing the machine did made a widget (a widget without QApplication would have aborted).
void TstMachine::cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

using Writes = QList<QPair<int, int>>;

void TstMachine::modbusCommands_data()
{
    QTest::addColumn<Writes>("writes");         // holding register, value
    QTest::addColumn<QList<int>>("fpga");       // print commands on the panel
    QTest::addColumn<int>("state");             // 1 printing, 2 paused, 3 stopped
    QTest::addColumn<QStringList>("screen");    // what reached the main screen
    QTest::newRow("start") << Writes{{55, 1}} << QList<int>{1} << 1 << QStringList{};
    QTest::newRow("start, pause") << Writes{{55, 1}, {55, 2}} << QList<int>{1, 2} << 2 << QStringList{};
    QTest::newRow("start, pause, resume") << Writes{{55, 1}, {55, 2}, {55, 2}} << QList<int>{1, 2, 2} << 1
                                          << QStringList{};
    QTest::newRow("start, stop") << Writes{{55, 1}, {55, 3}} << QList<int>{1, 0} << 3 << QStringList{};
    QTest::newRow("pause while stopped") << Writes{{55, 2}} << QList<int>{} << 3 << QStringList{};
    QTest::newRow("fault reset") << Writes{{106, 1}} << QList<int>{} << 3 << QStringList{"resetFaults"};
}

// A Modbus master's commands run the machine's print job: the print commands reach the panel.
void TstMachine::modbusCommands()
{
    QFETCH(Writes, writes);
    QFETCH(QList<int>, fpga);
    QFETCH(int, state);
    QFETCH(QStringList, screen);
    MachineRig rig(true);
    QVERIFY(rig.machine->modbusServer());
    QVERIFY(rig.openTank());
    QTRY_COMPARE(rig.machine->modbusServer()->getModbusStatus(), 1);
    mbtest::Master master(rig.machine->modbusPort());
    QVERIFY(master.connected());
    int done = 0;
    for (const auto &w : writes) {
        QCOMPARE(modbus_write_register(master.ctx(), w.first, w.second), 1);
        // Each command is handled before the next one is written.
        if (w.first == 55 && (w.second == 1 || rig.machine->printState() != 3)) {
            ++done;
            QTRY_COMPARE(rig.printCommands().size(), done);
        }
    }
    QTRY_COMPARE(rig.screen.calls, screen);
    QCOMPARE(rig.printCommands(), fpga);
    QCOMPARE(rig.machine->printState(), state);
    QVERIFY(rig.prompt.boxes.isEmpty());
    // The tick runs on.
    const int ticks = rig.screen.ticks;
    QTRY_VERIFY(rig.screen.ticks > ticks);
}

void TstMachine::refusedStartKeepsTicking_data()
{
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("handOver");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("calls");   // renders and hand-overs
    QTest::newRow("head cover open") << 0x02 << 0 << "错误|喷头盖未关,请先关喷头盖!" << QStringList{};
    QTest::newRow("print parameters refused")
        << 0 << -1 << "错误|打印参数无法装入FPGA，无法开始打印!\r\n请检查打印设置(同步器、打印长度)后再试."
        << QStringList{"render", "hand-over"};
}

// A Modbus start refused with a box: the tick goes on while the box waits for the operator,
// nothing goes to the head and the print stays stopped.
void TstMachine::refusedStartKeepsTicking()
{
    QFETCH(int, faults);
    QFETCH(int, handOver);
    QFETCH(QString, box);
    QFETCH(QStringList, calls);
    MachineRig rig(true);
    QVERIFY(rig.openTank());
    rig.sim()->setFaultBits(quint8(faults));
    rig.source.handOverResult = handOver;
    int ticksDuringBox = -1;
    rig.prompt.whileBox = [&] {
        const int before = rig.screen.ticks;
        waitLikeABox(300);
        ticksDuringBox = rig.screen.ticks - before;
    };
    QTRY_COMPARE(rig.machine->modbusServer()->getModbusStatus(), 1);
    mbtest::Master master(rig.machine->modbusPort());
    QVERIFY(master.connected());
    // The cover fault is read by the tick before the start comes.
    QTest::qWait(50);
    QCOMPARE(modbus_write_register(master.ctx(), 55, 1), 1);
    QTRY_COMPARE(rig.prompt.boxes, QStringList{box});
    QCOMPARE(rig.source.calls, calls);
    QVERIFY2(ticksDuringBox > 0, qPrintable(QString::number(ticksDuringBox)));
    QVERIFY(rig.printCommands().isEmpty());
    QCOMPARE(rig.machine->printState(), 3);
}

// Printing with the resend option and no product counted: the loop posts a start of its own,
// which renders and hands the message over once more; the head keeps printing.
void TstMachine::autoRestartPostsStart()
{
    MachineRig rig(false);
    rig.sim()->setProductsPerSecond(0);
    QVERIFY(rig.openTank());
    rig.machine->store()->para.miscBits |= 0x10;
    rig.machine->startPrint();
    QCOMPARE(rig.source.calls, (QStringList{"render", "hand-over"}));
    QCOMPARE(rig.machine->printState(), 1);
    QTRY_COMPARE(rig.source.calls.count("hand-over"), 2);
    QCOMPARE(rig.printCommands(), QList<int>{1});
    QCOMPARE(rig.machine->printState(), 1);
}

// Services off: none is made, the loop ticks, the store is there.
void TstMachine::servicesOff()
{
    MachineRig rig(false);
    QVERIFY(!rig.machine->modbusServer());
    QVERIFY(!rig.machine->fileServer());
    QVERIFY(rig.machine->store());
    QTRY_VERIFY(rig.screen.ticks > 3);
    rig.machine->stopTick();
    QTest::qWait(50);
    const int ticks = rig.screen.ticks;
    QTest::qWait(50);
    QCOMPARE(rig.screen.ticks, ticks);
}

// Rows of fault input, the tank and the print state: the slow tick's interlocks act while the
// main screen is shown.
void TstMachine::interlocks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("tankOpen");
    QTest::addColumn<int>("printState");
    QTest::addColumn<bool>("mainShown");
    QTest::addColumn<QList<int>>("hvLevels");    // high-voltage level writes after the change
    QTest::addColumn<QList<int>>("mixValve");    // mix-valve requests after the change
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("latched");
    const QList<int> none;
    QTest::newRow("cover closes, tank open: high voltage on")
        << int(CoverOpen) << 0 << true << 3 << true << QList<int>{77} << none << 0 << false;
    QTest::newRow("cover closes, tank closed") << int(CoverOpen) << 0 << false << 3 << true << none << none
                                               << 0 << false;
    QTest::newRow("cover closes, tank open, another page shown")
        << int(CoverOpen) << 0 << true << 3 << false << none << none << 0 << false;
    QTest::newRow("ink tank full: mix valve shut") << 0 << int(InkTankFull) << false << 3 << true << none
                                                   << QList<int>{0} << 0 << false;
    QTest::newRow("high-voltage fault while printing: pause")
        << 0 << int(HvFault) << true << 1 << true << none << none << 1 << true;
    QTest::newRow("high-voltage fault while paused") << 0 << int(HvFault) << true << 2 << true << none << none
                                                     << 0 << false;
}

void TstMachine::interlocks()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, tankOpen);
    QFETCH(bool, mainShown);
    MachineRig rig(false, true, MachineConfig(), true);
    SysStatus &st = rig.store()->status;
    rig.store()->para.printParaRegs.hvLevel = 77;
    st.selfCheckDone = 1;
    st.reclaimTankOpen = tankOpen;
    rig.setFaults(quint8(before));
    MachineRig::run(1000);
    rig.dev()->controlMixValve(true);
    QFETCH(int, printState);
    rig.commands.state = printState;
    rig.machine->setShownPage(mainShown ? Machine::ShownPage::MainScreen : Machine::ShownPage::Other);
    rig.commands.calls.clear();
    rig.sim()->clearJournal();

    rig.setFaults(quint8(after));
    MachineRig::run(1000);
    QTEST(rig.writesTo(DevOp::RegHvLevel), "hvLevels");
    QTEST(rig.requestsOn(DevOp::LineMixValve), "mixValve");
    QTEST(int(rig.commands.calls.count("pausePrint")), "pauses");
    QTEST(bool(st.hvFaultLatched), "latched");
}

// A run the power controller's timer switched on ends after its periods: the loop's power-off
// runs the shut-down to the halt (ink low: no flush).
void TstMachine::timedPowerOffHalts()
{
    MachineConfig config;
    config.loop.timedRunPeriods = 1;   // 100 s
    MachineRig rig(false, true, config, true);
    rig.setFaults(InkLow);
    rig.machine->controlLoop()->applyPowerSource(2);
    MachineRig::run(99000);
    QVERIFY(!rig.commands.calls.contains("powerOff(0)"));
    QVERIFY(runnerLog().isEmpty());

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(30000);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [] { ClockService::instance().advance(Machine::ControlTickMs); });
    clock.start(0);
    QCOMPARE(QCoreApplication::exec(), 0);   // the halt leaves the event loop
    QCOMPARE(int(rig.commands.calls.count("powerOff(0)")), 1);
    QCOMPARE(runnerLog(), (QStringList{"sync", "shutdown -h now"}));
    QCOMPARE(rig.requestsOn(DevOp::LinePower), QList<int>{0});
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/runFlag")));
}

// The service page's automatic cleaning on the machine that ticks meanwhile: the outputs of
// each step hold until the next (the test plays the sequence's 1 s timer).
void TstMachine::cleaningStepByStep()
{
    MachineRig rig(false, true);
    rig.store()->status.selfCheckDone = 1;
    MachineRig::run(1000);
    ServiceSequences *seq = rig.machine->controlLoop()->serviceSequences();
    DevOp *dev = rig.dev();
    rig.store()->inkAutomation.suspend(InkAutomation::Reason::ManualMode);
    seq->startCleaning();
    seq->cleaningTimer()->stop();
    rig.sim()->clearJournal();

    auto outputs = [dev] {
        return QList<bool>{dev->isViscosityPumpOpen(), dev->isCycleValveOpen(), dev->isInkValveOpen(),
                           dev->isMainInkPumpOpen(), dev->isMixValveOpen()};
    };
    // Viscosity pump, cycle valve, ink valve, main ink pump, mix valve in each step.
    const QList<bool> flush{true, false, false, false, false};
    const QList<bool> inkLine{true, true, true, true, false};
    const QList<bool> fill{true, false, false, false, true};
    const struct {
        int seconds;
        int step;
        QList<bool> outputs;
    } steps[] = {{59, 1, flush}, {1, 2, inkLine}, {179, 2, inkLine}, {1, 3, fill}, {5, 0, fill}};
    QVERIFY(dev->isReclaimTankCloseEnable());
    QCOMPARE(outputs(), flush);
    for (const auto &s : steps) {
        for (int i = 0; i < s.seconds; ++i) {
            MachineRig::run(1000);
            seq->tick();
        }
        QCOMPARE(seq->cleaningStep(), s.step);
        QCOMPARE(outputs(), s.outputs);
    }
    QVERIFY(rig.store()->inkAutomation.suspended());
    // The next second ends it: automatic again, the gear pump at its automatic speed.
    rig.sim()->clearJournal();
    MachineRig::run(1000);
    seq->tick();
    QVERIFY(!rig.store()->inkAutomation.suspended());
    QCOMPARE(rig.store()->para.gearPumpValue, quint16(300));
    QVERIFY(QApplication::allWidgets().isEmpty());
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TstMachine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_machine.moc"
