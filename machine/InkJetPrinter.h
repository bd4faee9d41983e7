#pragma once

#include "core/ParaSettingUI.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <memory>

class AlarmWatch;
class DevOp;
class LogInfo;
class MainScreenLink;
class PrintSetting;
class PressureControl;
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
class ViscosityHeater;
class VpnEdge;

// The one top-level window: every operator page is a tab, the protected pages appear with
// their access bits. It owns the parameter store and runs the 10 ms control loop.
class InkJetPrinter : public QTabWidget, public ParaSettingUI {
    Q_OBJECT
public:
    // mainScreen: the main print screen's link (tab 0); not owned. Without one the window
    // builds the main print screen itself.
    explicit InkJetPrinter(QWidget *parent = nullptr, MainScreenLink *mainScreen = nullptr);
    ~InkJetPrinter() override;

    LogInfo *logInfo() const;
    PrintSetting *printSetting() const;
    MainScreenLink *mainScreen() const { return m_main; }
    // The on-screen input method the page refresh tells when line edits take the keypad.
    void setInputMethod(MyInputMethod *inputMethod);

    // State of the control loop, kept from tick to tick.
    struct LoopState {
        int tick10Count = 0;          // 10 ms ticks, 0..9
        int tick100Count = 0;         // 100 ms ticks, 0..9
        int secondCount = 0;          // seconds, 0..9
        int tenSecondCount = 0;       // 10 s ticks, 0..9
        int selfCheckTicks = 0;       // good-link calls of the self-check, 0..6000
        int startProductCount = 0;    // product count when the self-check began
        bool linkBadLastTick = false;
        int timedRunCountdown = 0;    // 100 s periods left of a timed run
        int powerSource = 0;          // 2 switched on by the power controller's timer, else 1

        bool gearPumpRunNormalFlag = false;   // in band for 5 s: leak watch armed
        bool gearPumpRunFlag = false;         // the gear pump counts as running
        bool gearPumpStartFlag = false;       // a start command was sent
        float gearPumpRunNormalValue = 0;     // drive value learned in band
        bool ControledSwitchFlag = false;     // pressure control switched in
        int pulse_5s = 0;
        int pulse_3s = 0;
        int count_3s = 0;
        int reciclar_30s = 0;
        int save_weeknum = 0;
        bool delay3s = false;                 // the loop has run 3 s
        int pulse_4s = 0;
        bool Flag300 = false;
        bool oneTimeFlag = false;
        quint8 lostCommuCnt = 0;              // consecutive bad-link calls of this episode
        bool linkLossDeclared = false;        // the loss actions ran in this episode
        int lastalterMode = -1;
        bool inkMissingFirst = true;
        quint8 lastCnt1GroupIndex = 0;
        quint8 lastCnt2GroupIndex = 0;
        QDate midnightPowerOffDate;           // day the test's midnight power-off fired
    };
    LoopState loop;

    // The loop's link watch declares a loss after this many consecutive bad calls.
    enum { LinkLossCount = 10, SelfCheckTicks = 6000, TimedRunPeriods = 18 };

    Ui_InkJetPrinter *form = nullptr;
    RemoteExchange *remoteExchange = nullptr;   // Modbus blocks and received files
    ModbusTcp *modbusServer = nullptr;          // Modbus TCP slave, port 5022
    static quint16 modbusPort;                  // 5022; tests choose a free one
    FileTranseceiver *fileServer = nullptr;       // file transfer and program upload, port 5001
    FileTranseceiver *spareFileServer = nullptr;  // port 5002: listens, serves nothing
    static quint16 fileServerPort;              // 5001; tests choose free ones
    static quint16 spareFileServerPort;         // 5002
    QTimer *controlTimer = nullptr;     // 10 ms, drives timerHandler()
    QTimer *viscosityTimer = nullptr;   // started and stopped by the ink automation
    QMessageBox *overSpeedBox = nullptr;
    bool inkLineOn = false;             // the operator last started (true) or stopped the ink line
    float u = 1.0f;                     // pressure controller's last output
    int logCnt = 0;                     // calls of showMessage()
    std::unique_ptr<AlarmWatch> alarmWatch;             // lamps, buzzer, speed and pump watches
    std::unique_ptr<PressureControl> pressureControl;   // gear-pump pressure regulation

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
    InkCircuit *inkCircuit() const { return m_inkCircuit.get(); }
    ViscosityHeater *viscosityHeater() const { return m_viscosity.get(); }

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

private:
    QPointer<MyInputMethod> m_inputMethod;
    void startControlTick();
    void armVirtualTick();
    void waitBeforeEventLoop(int ms);
    void declareLinkLoss(int code);
    void selfCheckStep(quint32 productCount);
    void secondDuties(int printState, bool &tenSecondTick);
    void hundredSecondDuty(int printState);
    void refreshShownPage();
    void stopTankMotor();
    void startModbusService();
    void startFileServers();
    bool groupRowChanged(bool enabled, void (DevOp::*readStatus)(), const quint8 &row, quint8 &last);

    MainScreenLink *m_main = nullptr;
    std::unique_ptr<MainScreenLink> m_ownMainScreen;
    std::unique_ptr<ViscosityHeater> m_viscosity;
    std::unique_ptr<InkCircuit> m_inkCircuit;
    std::unique_ptr<VpnEdge> m_vpn;                      // the one VPN edge client
    bool m_tickRunning = false;
    quint64 m_tickToken = 0;
};
