#pragma once

#include "machine/ControlLoop.h"
#include "machine/MachineCommands.h"

#include <QObject>
#include <atomic>
#include <memory>

class FileTranseceiver;
class MainScreenLink;
class ModbusTcp;
class OperatorPrompt;
class PrintDataSource;
class PrintJob;
class RemoteExchange;
class SysPara;

// What a machine is built with: service ports (0: the service's own port), which services
// run, and the control loop's config.
struct MachineConfig {
    quint16 modbusPort = 0;            // Modbus TCP slave, 5022
    quint16 fileServerPort = 0;        // file transfer and program upload, 5001
    quint16 spareFileServerPort = 0;   // listens, serves nothing, 5002
    bool modbusService = true;
    bool fileServices = true;
    ControlLoopConfig loop;
    // Where the commands run instead of the print job and the sequences: a rig that stands in
    // for the whole machine side records them here (not owned). Null: the machine's own.
    MachineCommands *commandHandler = nullptr;
};

// The coder's machine side, without a widget: the parameter store with its device layer, the
// 10 ms control loop and its tick, the remote exchange (Modbus blocks, received files) and the
// three services. The window builds it where the store comes into being, binds its pages to
// the store and tells it which page is shown. GUI thread only.
class Machine : public QObject, public MachineCommands {
    Q_OBJECT
public:
    using Config = MachineConfig;
    enum class ShownPage { MainScreen, Other };
    enum { ControlTickMs = 10 };

    // Creates the store: device layer, parameter files, restart guard, FPGA print state.
    explicit Machine(const Config &config = Config(), QObject *parent = nullptr);
    // Stops the tick; the services stop and join first, the store goes last.
    ~Machine() override;

    const Config &config() const { return m_config; }
    SysPara *store() const { return m_store.get(); }
    ControlLoop *controlLoop() const { return m_loop.get(); }
    RemoteExchange *remoteExchange() const { return m_remote.get(); }
    ModbusTcp *modbusServer() const { return m_modbus.get(); }
    PrintJob *printJob() const { return m_job.get(); }
    FileTranseceiver *fileServer() const { return m_fileServer.get(); }
    FileTranseceiver *spareFileServer() const { return m_spareFileServer.get(); }

    // The ports the services listen on.
    quint16 modbusPort() const;
    quint16 fileServerPort() const;
    quint16 spareFileServerPort() const;

    // Start-up steps, in the order the window calls them.
    // The control loop on the main screen's link (not owned; outlives the loop's use of it);
    // the print job's status line is the link's.
    void buildControlLoop(MainScreenLink *mainScreen);
    // What the print job asks of the view, and the boxes it opens (not owned; null: none).
    void setPrintDataSource(PrintDataSource *source);
    void setOperatorPrompt(OperatorPrompt *prompt);
    // The Modbus blocks preset and the exchange that fills them.
    void buildRemoteExchange();
    // File services, then the Modbus TCP service; each as its config says.
    void startServices();
    // The remote-content flag a master's code update sets (the print road's), given before the
    // services start; null: the service's own.
    void setRemoteContentFlag(std::atomic<quint8> *flag) { m_remoteContentFlag = flag; }
    // The 10 ms tick; its first call comes with the event loop.
    void startTick();
    void stopTick();
    bool tickRunning() const { return m_tickRunning; }
    // The blocking wait at the end of start-up; in virtual time the clock moves on and the
    // tick is armed on it afterwards.
    void waitBeforeEventLoop(int ms);

    // Which page the operator sees; some watches run only under the main screen.
    void setShownPage(ShownPage page) { m_shownPage = page; }
    ShownPage shownPage() const { return m_shownPage; }

    // 1 printing, 2 paused, 3 stopped.
    int printState() const override;

public slots:
    // One control tick.
    void tick();
    // Commands, from the screen, Modbus, the production server and the loop alike.
    void startPrint() override;
    void pausePrint() override;
    void stopPrint() override;
    void openTank() override;
    void closeTank() override;
    void resetFaults() override;
    void powerOff(bool ask) override;

signals:
    // The slow tick's page refresh, once the interlocks of the main screen's refresh have run.
    void pagesDue();
    // Modbus requests for the view (queued from the service's thread).
    void modbusQrCodeUpdate();
    void modbusOpenFile(QString path, bool insert);
    void modbusLineAndCharSpace(int line, int character);

private:
    void refreshPages();
    void armVirtualTick();
    void startFileServers();
    void startModbusService();

    Config m_config;
    MainScreenLink *m_main = nullptr;
    MachineCommands *m_handler = nullptr;
    ShownPage m_shownPage = ShownPage::MainScreen;
    bool m_tickRunning = false;
    quint64 m_tickToken = 0;
    std::atomic<quint8> *m_remoteContentFlag = nullptr;
    // Declared in stop order: the last-declared goes first, so the tick stops, the services
    // stop and join before the exchange they report to, and the store outlives everything that
    // reads it.
    std::unique_ptr<SysPara> m_store;
    std::unique_ptr<PrintJob> m_job;
    std::unique_ptr<ControlLoop> m_loop;
    std::unique_ptr<RemoteExchange> m_remote;
    std::unique_ptr<FileTranseceiver> m_spareFileServer;
    std::unique_ptr<FileTranseceiver> m_fileServer;
    std::unique_ptr<ModbusTcp> m_modbus;
    std::unique_ptr<QTimer> m_timer;
};
