#pragma once

#include "core/ParaSettingUI.h"
#include "machine/ControlLoop.h"
#include "machine/Machine.h"

#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <memory>

class DevOp;
class SysPara;
class LogInfo;
class MainScreenView;
class PrintSetting;
class ModbusTcp;
class MyInputMethod;
class FileTranseceiver;
class RemoteExchange;
class QCloseEvent;
class QMessageBox;
class QResizeEvent;
class QTimer;
class Ui_InkJetPrinter;

// Shows page in the tab bar (appended with title unless already there) or removes its tab;
// a removed page lives on. A null page is left alone.
void controlTabDisplay(QTabWidget *tabs, QWidget *page, QString title, int show);

class InkCircuit;
class OperatorBoxes;
class ViscosityHeater;
class VpnEdge;

// What a window is built with: the machine's config (service ports, services, control loop).
using InkJetPrinterConfig = MachineConfig;

// The one top-level window: every operator page is a tab, the protected pages appear with
// their access bits. It holds the machine (store, control loop, services), binds its pages to
// the store and tells the machine which page is shown.
class InkJetPrinter : public QTabWidget, public ParaSettingUI {
    Q_OBJECT
public:
    using Config = InkJetPrinterConfig;

    // mainScreen: the main print screen's link (tab 0); not owned. Without one the window
    // builds the main print screen itself.
    explicit InkJetPrinter(QWidget *parent = nullptr, MainScreenView *mainScreen = nullptr,
                           const Config &config = Config());
    // Stops the tick and deletes the pages while the store lives; the members do the rest.
    ~InkJetPrinter() override;

    // The ports the services listen on.
    quint16 modbusPort() const;
    quint16 fileServerPort() const;
    quint16 spareFileServerPort() const;

    LogInfo *logInfo() const;
    PrintSetting *printSetting() const;
    // As the tab widget's own, and a page that waits for its first show, or was built, in its
    // tab's place stands for that tab.
    int indexOf(QWidget *page) const;
    void setCurrentWidget(QWidget *page);
    MainScreenView *mainScreen() const { return m_main; }
    // The on-screen input method the page refresh tells when line edits take the keypad.
    void setInputMethod(MyInputMethod *inputMethod);

    Ui_InkJetPrinter *form = nullptr;
    // The machine: store, control loop and tick, remote exchange and services.
    Machine *machine() const { return m_machine.get(); }
    // The machine's parts under the names the window's users know; owned by the machine.
    SysPara *store = nullptr;   // sysPara is its alias
    RemoteExchange *remoteExchange = nullptr;   // Modbus blocks and received files
    FileTranseceiver *spareFileServer = nullptr;   // listens, serves nothing
    FileTranseceiver *fileServer = nullptr;   // file transfer and program upload
    ModbusTcp *modbusServer = nullptr;   // Modbus TCP slave
    QMessageBox *overSpeedBox = nullptr;
    // The machine's notices (the speed warning in overSpeedBox, the over-speed pop-up).
    OperatorBoxes *operatorBoxes() const { return m_boxes.get(); }

    // One pressure step (every second call acts); raise 1 lifts the set-point 20 % for it.
    void pressureAdj(int raise);
    // One second of the over-pressure watch.
    void checkPressureControl();

    // One call of the monitor of the reclaim tank (every 100 ms).
    void detectAndcontrolReclaimTank();
    void cnt1GroupCheck();
    void cnt2GroupCheck();
    // The trigger page's build label: blank, model code, "_", build date.
    QString buildLabelText() const;
    void refreshTriggerPage();
    // DAC overall scale outside 40..150 becomes 100 (in memory).
    void loadVoltageValue();
    // Start-up reaction to the power controller's answer (2: switched on by its timer).
    void applyPowerSource(int answer);
    // The control loop the tick drives.
    ControlLoop *controlLoop() const { return m_machine->controlLoop(); }
    // The slow-tick refresh of one page; a page that is not the shown one is left alone.
    void refreshPage(QWidget *page);
    // Stops the control tick (timer or virtual-time chain); tests then call timerHandler().
    void stopControlTick();

    // Ink circuit automation (every good-link tick) and its self-check cycling of the cycle valve.
    void autoControlValvePump();
    void cycleValveRunForSelfCheck();
    // Viscosity check at a refill start (mix valve shut / open).
    void checkMixValveOpen();
    void checkMixValveClose();
    // Head heater, every 100 ms.
    void autoControlHeater();
    InkCircuit *inkCircuit() const { return controlLoop()->inkCircuit(); }
    ViscosityHeater *viscosityHeater() const { return controlLoop()->viscosityHeater(); }

public slots:
    void timerHandler();
    void viscosity_timerHandler();
    void onAuthChanged(int auth);
    void onchangeEditMode(int);
    void onInkJetPrinterCurrentChanged(int index);
    void onChangeTab(QString);
    void disableTabClick();
    void onConfigChanged();
    void OnBoxFinished(int);
    void showMessage(QString text);
    void onReclaimTankBlock();
    // The operator switched the gear pump, and with it the ink line, on or off.
    void handlePushButtonStartPressed(bool start);
    void handleInitedPID();
    void resetPressureCnt();
    void pressureAdjustForsystemseeting();

public:
    // Narrows the tabs' side padding (never the font) until all ten tabs fit the window.
    void fitTabsToWidth();

signals:
    void setReclaimTankCurrentPos(int pos);
    void reclaimTankCloseDone();
    void reclaimTankBlock();
    void updateCnt1GroupDisp(bool);
    void updateCnt2GroupDisp(bool);
    void updataPara2UI();
    void openFile(QString path, bool insert);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A page's tab comes or goes with its access right.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    QPointer<MyInputMethod> m_inputMethod;
    void scheduleTabFit();
    void refreshShownPage();
    void connectMachine();
    // A lazy page as it is built: bound to the store and the machine, then filled.
    void bindTriggerPage();
    void bindTuningPage();
    void bindServicePage();

    MainScreenView *m_main = nullptr;
    std::unique_ptr<MainScreenView> m_ownMainScreen;
    Config m_config;
    std::unique_ptr<OperatorBoxes> m_boxes;
    // Goes once the pages are gone (the destructor deletes them), before the main screen's
    // link it calls.
    std::unique_ptr<Machine> m_machine;
    std::unique_ptr<VpnEdge> m_vpn;                      // the one VPN edge client
    bool m_tabFitPending = false;
    int m_auth = 0;   // the last access word
    int m_viscosityExcess = -1;   // the last viscosity correction shown, for the tuning page
};
