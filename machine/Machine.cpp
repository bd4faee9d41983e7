// How the machine runs
//
// One 10 ms tick (a QTimer, or the clock service's chain in virtual time) calls
// ControlLoop::tick(), which in this order: reads the FPGA status and the serial devices
// through DevOp, starts and watches the gear pump, runs the self-check, the ink circuit,
// pressure, viscosity and heater, refreshes the Modbus status block every 50 ms, lets the
// print side refresh dates and alternate data, on the slow tick runs the cover, tank and fault
// interlocks (while the main screen is shown) and then tells the shown page to refresh, moves
// the reclaim tank every 100 ms and runs alarms, lamps and buzzer every second.
//
// Commands enter as this object's slots: from the screen, from the Modbus service (queued
// from its thread), from the production server and from the loop itself (auto-restart,
// automatic pause and stop, timed power-off). Print commands run the print job, which asks the
// view only to render and hand over the message and opens its boxes through the operator
// prompt. A command the tick starts is posted and runs
// from the event loop after the tick: nothing inside the tick waits or opens a box, and the
// tick goes on while the operator reads one.
//
// Only machine/ drives the device layer during a run; the pages read the store and send
// commands here.

#include "machine/Machine.h"

#include "core/SysPara.h"
#include "machine/Interlocks.h"
#include "machine/MainScreenLink.h"
#include "machine/PrintJob.h"
#include "machine/ReclaimTank.h"
#include "machine/ShutDownSequence.h"
#include "machine/RemoteExchange.h"
#include "net/ModbusTcp.h"
#include "net/filetranseceiver.h"
#include "platform/ClockService.h"

#include <QThread>
#include <QTimer>

Machine::Machine(const Config &config, QObject *parent)
    : QObject(parent), m_config(config), m_handler(config.commandHandler), m_store(std::make_unique<SysPara>()),
      m_job(std::make_unique<PrintJob>(m_store.get()))
{
}

Machine::~Machine()
{
    stopTick();
    // The services stop and join before anything they report to goes.
    m_modbus.reset();
    m_fileServer.reset();
    m_spareFileServer.reset();
}

quint16 Machine::modbusPort() const
{
    return m_config.modbusPort ? m_config.modbusPort : quint16(ModbusTcp::DefaultPort);
}

quint16 Machine::fileServerPort() const
{
    return m_config.fileServerPort ? m_config.fileServerPort : quint16(FileTranseceiver::ServicePort);
}

quint16 Machine::spareFileServerPort() const
{
    return m_config.spareFileServerPort ? m_config.spareFileServerPort : quint16(FileTranseceiver::IdlePort);
}

void Machine::buildControlLoop(MainScreenLink *mainScreen)
{
    m_main = mainScreen;
    m_job->setStatusLine([mainScreen](const QString &text) {
        if (mainScreen)
            mainScreen->setRunStatus(text);
    });
    m_loop = std::make_unique<ControlLoop>(m_store.get(), mainScreen, m_config.loop);
    m_loop->setCommands(this);
    connect(m_loop.get(), &ControlLoop::pagesDue, this, &Machine::refreshPages);
    m_timer = std::make_unique<QTimer>();
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(ControlTickMs);
    connect(m_timer.get(), &QTimer::timeout, this, &Machine::tick);
}

void Machine::setPrintDataSource(PrintDataSource *source) { m_job->setSource(source); }

void Machine::setOperatorPrompt(OperatorPrompt *prompt) { m_job->setPrompt(prompt); }

void Machine::buildRemoteExchange()
{
    m_remote = std::make_unique<RemoteExchange>(m_store.get());
    m_remote->setPrintStateSource([this] { return printState(); });
    m_remote->presetModbusBlocks();
    if (m_loop)
        m_loop->setRemoteExchange(m_remote.get());
}

void Machine::startServices()
{
    if (m_config.fileServices)
        startFileServers();
    if (m_config.modbusService)
        startModbusService();
}

void Machine::startFileServers()
{
    // Received message files reach the operator through the GUI thread (queued).
    m_fileServer = std::make_unique<FileTranseceiver>(fileServerPort(), QString(), fileServerPort());
    if (m_remote) {
        connect(m_fileServer.get(), &FileTranseceiver::fileRecieved, m_remote.get(), &RemoteExchange::recievedFile2Save);
        m_remote->setFileServer(m_fileServer.get());
    }
    m_fileServer->start();
    m_spareFileServer = std::make_unique<FileTranseceiver>(spareFileServerPort(), QString(), fileServerPort());
    m_spareFileServer->start();
}

void Machine::startModbusService()
{
    m_modbus = std::make_unique<ModbusTcp>(&m_store->modbusParas, &m_store->modbusStatus, modbusPort(), QString(),
                                           m_remoteContentFlag);
    ModbusTcp *service = m_modbus.get();
    if (m_remote)
        m_remote->setModbus(service);
    // The service's signals come from its polling thread: queued into the GUI thread.
    const auto q = Qt::QueuedConnection;
    connect(service, &ModbusTcp::updateQRcode, this, &Machine::modbusQrCodeUpdate, q);
    connect(service, &ModbusTcp::startPrint, this, &Machine::startPrint, q);
    connect(service, &ModbusTcp::pausePrint, this, &Machine::pausePrint, q);
    connect(service, &ModbusTcp::stopPrint, this, &Machine::stopPrint, q);
    if (m_remote)
        connect(service, &ModbusTcp::writeCalendar, m_remote.get(), &RemoteExchange::onModbusWriteCalendar, q);
    connect(service, &ModbusTcp::faultResume, this, &Machine::resetFaults, q);
    connect(service, &ModbusTcp::openFile, this, &Machine::modbusOpenFile, q);
    connect(service, &ModbusTcp::mbLineAndCharSpace, this, &Machine::modbusLineAndCharSpace, q);
}

void Machine::refreshPages()
{
    // The interlocks of the lamp refresh run while the main screen is shown, before its page
    // draws the lamps.
    if (m_shownPage == ShownPage::MainScreen)
        m_loop->interlocks()->refresh(printState() == 1);
    emit pagesDue();
}

void Machine::tick()
{
    if (m_loop)
        m_loop->tick();
}

void Machine::startTick()
{
    if (!m_timer)
        return;
    m_tickRunning = true;
    // In virtual time the tick runs on the clock service, armed once start-up has waited.
    if (!ClockService::instance().isVirtual())
        m_timer->start();
}

void Machine::stopTick()
{
    m_tickRunning = false;
    ++m_tickToken;
    if (m_timer)
        m_timer->stop();
}

void Machine::waitBeforeEventLoop(int ms)
{
    ClockService &clock = ClockService::instance();
    if (clock.isVirtual())
        clock.advance(ms);
    else
        QThread::msleep(ulong(ms));
    if (clock.isVirtual() && m_tickRunning)
        armVirtualTick();
}

void Machine::armVirtualTick()
{
    const quint64 token = m_tickToken;
    ClockService::instance().singleShot(ControlTickMs, this, [this, token] {
        if (!m_tickRunning || token != m_tickToken)
            return;
        tick();
        armVirtualTick();
    });
}

void Machine::startPrint()
{
    if (m_handler)
        m_handler->startPrint();
    else
        m_job->start();
}

void Machine::pausePrint()
{
    if (m_handler)
        m_handler->pausePrint();
    else
        m_job->pause();
}

void Machine::stopPrint()
{
    if (m_handler)
        m_handler->stopPrint();
    else
        m_job->stop();
}

void Machine::resetFaults()
{
    if (m_handler)
        m_handler->resetFaults();
    else if (m_main)
        m_main->onLabelFaultRusumePressed();
}

void Machine::openTank()
{
    if (m_handler)
        m_handler->openTank();
    else if (ReclaimTank *tank = m_loop ? m_loop->reclaimTank() : nullptr)
        tank->open();
}

void Machine::closeTank()
{
    if (m_handler)
        m_handler->closeTank();
    else if (ReclaimTank *tank = m_loop ? m_loop->reclaimTank() : nullptr)
        tank->close();
}

void Machine::powerOff(bool ask)
{
    if (m_handler)
        m_handler->powerOff(ask);
    else if (ShutDownSequence *shutDown = m_loop ? m_loop->shutDown() : nullptr)
        shutDown->request(ask);
}

int Machine::printState() const { return m_handler ? m_handler->printState() : m_job->printStatus(); }
