// The machine without any widget: built from its config on the simulated panel, its services
// reached by a real libmodbus master, its tick run in real time; the sequences and interlocks
// in virtual time. Rows of command or fault input and what follows on the simulated panel.

#include "../peers/tst_modbuspeer.h"
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/Machine.h"
#include "machine/MainScreenLink.h"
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

// The main screen as the machine sees it: records the commands it is handed and counts ticks.
// Its power-off goes on to the machine's sequence, as the screen's own does.
struct Screen : MainScreenLink {
    void CheckStatus(int) override { ++ticks; }
    int getCurrPrintStatus() override { return printState; }
    void _on_pushButtonPowerOff_pressed(bool ask) override
    {
        command(QString("powerOff(%1)").arg(ask));
        if (shutDown)
            shutDown->request(ask);
    }
    void checkForPowerOff() override
    {
        if (shutDown)
            shutDown->checkForPowerOff();
    }
    void on_pushButtonStartPrint_pressed() override { command("startPrint"); }
    void on_pushButtonPausePrint_pressed() override { command("pausePrint"); }
    void on_pushButtonStopPrint_pressed() override { command("stopPrint"); }
    void onLabelFaultRusumePressed() override { command("resetFaults"); }
    void command(const QString &name)
    {
        calls << name;
        if (whileCommand)
            whileCommand(name);
    }
    QStringList calls;
    int ticks = 0;
    int printState = 3;
    ShutDownSequence *shutDown = nullptr;
    std::function<void(const QString &)> whileCommand;
};

struct MachineRig {
    // virtualTime: the tick runs on the clock service, moved by run().
    explicit MachineRig(bool modbus, bool virtualTime = false, const MachineConfig &base = MachineConfig())
        : m_virtual(virtualTime)
    {
        if (virtualTime)
            ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        MachineConfig config = base;
        config.modbusService = modbus;
        config.fileServices = false;
        config.modbusPort = mbtest::freePort();
        machine = std::make_unique<Machine>(config);
        machine->buildControlLoop(&screen);
        screen.shutDown = machine->controlLoop()->shutDown();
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
    void refusedStartKeepsTicking();
    void servicesOff();
    void interlocks_data();
    void interlocks();
    void timedPowerOffHalts();
    void cleaningStepByStep();
};

// Nothing the machine did made a widget (a widget without QApplication would have aborted).
void TstMachine::cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

void TstMachine::modbusCommands_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("command");
    QTest::newRow("start") << 55 << 1 << "startPrint";
    QTest::newRow("pause") << 55 << 2 << "pausePrint";
    QTest::newRow("stop") << 55 << 3 << "stopPrint";
    QTest::newRow("fault reset") << 106 << 1 << "resetFaults";
}

void TstMachine::modbusCommands()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(QString, command);
    MachineRig rig(true);
    QVERIFY(rig.machine->modbusServer());
    QTRY_COMPARE(rig.machine->modbusServer()->getModbusStatus(), 1);
    mbtest::Master master(rig.machine->modbusPort());
    QVERIFY(master.connected());
    QCOMPARE(modbus_write_register(master.ctx(), reg, value), 1);
    QTRY_COMPARE(rig.screen.calls, QStringList{command});
    // The tick runs on.
    const int ticks = rig.screen.ticks;
    QTRY_VERIFY(rig.screen.ticks > ticks);
}

// A start refused with a box: the tick goes on while the box waits for the operator.
void TstMachine::refusedStartKeepsTicking()
{
    MachineRig rig(true);
    int ticksDuringBox = -1;
    rig.screen.whileCommand = [&](const QString &) {
        const int before = rig.screen.ticks;
        waitLikeABox(300);
        ticksDuringBox = rig.screen.ticks - before;
    };
    QTRY_COMPARE(rig.machine->modbusServer()->getModbusStatus(), 1);
    mbtest::Master master(rig.machine->modbusPort());
    QVERIFY(master.connected());
    QCOMPARE(modbus_write_register(master.ctx(), 55, 1), 1);
    QTRY_COMPARE(rig.screen.calls, QStringList{"startPrint"});
    QVERIFY2(ticksDuringBox > 0, qPrintable(QString::number(ticksDuringBox)));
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
    MachineRig rig(false, true);
    SysStatus &st = rig.store()->status;
    rig.store()->para.printParaRegs.hvLevel = 77;
    st.selfCheckDone = 1;
    st.reclaimTankOpen = tankOpen;
    rig.setFaults(quint8(before));
    MachineRig::run(1000);
    rig.dev()->controlMixValve(true);
    QFETCH(int, printState);
    rig.screen.printState = printState;
    rig.machine->setShownPage(mainShown ? Machine::ShownPage::MainScreen : Machine::ShownPage::Other);
    rig.screen.calls.clear();
    rig.sim()->clearJournal();

    rig.setFaults(quint8(after));
    MachineRig::run(1000);
    QTEST(rig.writesTo(DevOp::RegHvLevel), "hvLevels");
    QTEST(rig.requestsOn(DevOp::LineMixValve), "mixValve");
    QTEST(int(rig.screen.calls.count("pausePrint")), "pauses");
    QTEST(bool(st.hvFaultLatched), "latched");
}

// A run the power controller's timer switched on ends after its periods: the loop's power-off
// runs the shut-down to the halt (ink low: no flush).
void TstMachine::timedPowerOffHalts()
{
    MachineConfig config;
    config.loop.timedRunPeriods = 1;   // 100 s
    MachineRig rig(false, true, config);
    rig.setFaults(InkLow);
    rig.machine->controlLoop()->applyPowerSource(2);
    MachineRig::run(99000);
    QVERIFY(!rig.screen.calls.contains("powerOff(0)"));
    QVERIFY(runnerLog().isEmpty());

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(30000);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [] { ClockService::instance().advance(Machine::ControlTickMs); });
    clock.start(0);
    QCOMPARE(QCoreApplication::exec(), 0);   // the halt leaves the event loop
    QCOMPARE(int(rig.screen.calls.count("powerOff(0)")), 1);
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
