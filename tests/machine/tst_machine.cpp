// The machine without any widget: built from its config on the simulated panel, its services
// reached by a real libmodbus master, its tick run in real time. Rows of command or fault
// input and what follows.

#include "../peers/tst_modbuspeer.h"
#include "TestRoot.h"
#include "core/SysPara.h"
#include "machine/Machine.h"
#include "machine/MainScreenLink.h"
#include "net/ModbusTcp.h"
#include "platform/ClockService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The main screen as the machine sees it: records the commands it is handed and counts ticks.
struct Screen : MainScreenLink {
    void CheckStatus(int) override { ++ticks; }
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
    std::function<void(const QString &)> whileCommand;
};

struct MachineRig {
    explicit MachineRig(bool modbus)
    {
        MachineConfig config;
        config.modbusService = modbus;
        config.fileServices = false;
        config.modbusPort = mbtest::freePort();
        machine = std::make_unique<Machine>(config);
        machine->buildControlLoop(&screen);
        machine->buildRemoteExchange();
        machine->startServices();
        machine->startTick();
        machine->waitBeforeEventLoop(0);
    }
    ~MachineRig() { machine.reset(); }
    MachineRig(const MachineRig &) = delete;
    MachineRig &operator=(const MachineRig &) = delete;

    TestRoot root;
    Screen screen;
    std::unique_ptr<Machine> machine;
};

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

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TstMachine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_machine.moc"
