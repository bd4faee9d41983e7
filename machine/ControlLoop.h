#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class AlarmWatch;
class AlternationCount;
class DevOp;
class InkCircuit;
class MachineCommands;
class MainScreenLink;
class PressureControl;
class OperatorPrompt;
class ReclaimTank;
class ShutDownSequence;
class Interlocks;
class TuningSearches;
class ServiceSequences;
class RemoteExchange;
class SysPara;
class ViscosityHeater;

// What a control loop is built with besides the store and the main screen.
struct ControlLoopConfig {
    int timedRunPeriods = 18;   // 100 s periods of a run the power controller's timer switched on
};

// The machine's 10 ms control loop: FPGA link watch, self-check, gear-pump start and leak
// watch, the ink circuit, viscosity and heater, pressure control, alarm watch, reclaim-tank
// monitor and the timed run. No widget of its own: the window calls tick() and shows what the
// loop reports through the main screen and the signals. GUI thread only.
class ControlLoop : public QObject {
    Q_OBJECT
public:
    using Config = ControlLoopConfig;

    // prompt: where the loop's notices open, not owned; null shows none.
    ControlLoop(SysPara *sp, MainScreenLink *mainScreen, const Config &config = Config(),
                OperatorPrompt *prompt = nullptr, QObject *parent = nullptr);
    ~ControlLoop() override;

    // The link declares a loss after this many consecutive bad calls; the self-check counts
    // good calls.
    enum { LinkLossCount = 10, SelfCheckTicks = 6000 };

    void setOperatorPrompt(OperatorPrompt *prompt);
    // Where the loop's commands go (print start, tank close, power-off; the watches' pause and
    // stop), not owned; null drops them and reads the print as stopped.
    void setCommands(MachineCommands *commands);

    // Modbus blocks of the 50 ms duty; null leaves the duty out.
    void setRemoteExchange(RemoteExchange *remote) { m_remote = remote; }

    // One 10 ms step. A call made while a step runs (a wait with event processing inside it)
    // does nothing.
    void tick();

    // Start-up reaction to the power controller's answer (2: switched on by its timer).
    void applyPowerSource(int answer);

    // Operator and page events.
    void handlePushButtonStartPressed(bool start);   // gear pump and ink line on or off
    void handleInitedPID();
    void resetPressureCnt();                // the pressure-fault reset
    void pressureAdjustForsystemseeting();  // the tuning page's pressure step, set-point +20 %
    void relearnLeakWatch();                // the leak watch learns the drive value again
    void showMessage(const QString &text);  // pressure-control fault report
    void onReclaimTankBlock();

    // Duties the tick runs, callable on their own.
    void pressureAdj(int raise);
    void checkPressureControl();
    void detectAndcontrolReclaimTank();
    void cnt1GroupCheck();
    void cnt2GroupCheck();
    void autoControlValvePump();
    void cycleValveRunForSelfCheck();
    void checkMixValveOpen();
    void checkMixValveClose();
    void autoControlHeater();
    void viscosityTimerExpired();

    InkCircuit *inkCircuit() const { return m_inkCircuit.get(); }
    // The reclaim tank's open, close, air purge and tank test; the loop steps its test.
    ReclaimTank *reclaimTank() const { return m_tank.get(); }
    // The orderly power-off.
    ShutDownSequence *shutDown() const { return m_shutDown.get(); }
    // The cover, tank and fault interlocks, run by the machine while the main screen is shown.
    Interlocks *interlocks() const { return m_interlocks.get(); }
    // The tuning page's crystal and high-voltage searches.
    TuningSearches *searches() const { return m_searches.get(); }
    // The service page's mode switch, cleaning, air purge and ink-close watch.
    ServiceSequences *serviceSequences() const { return m_service.get(); }
    ViscosityHeater *viscosityHeater() const { return m_viscosity.get(); }

signals:
    void setReclaimTankCurrentPos(int pos);
    void reclaimTankCloseDone();
    void reclaimTankBlock();
    void reclaimTimeMeasured(int seconds);   // tank travel time from a full opening
    void updateCnt1GroupDisp(bool);
    void updateCnt2GroupDisp(bool);
    void selfCheckFinished();
    void pagesDue();   // slow tick: the shown page refreshes its status

private:
    // State kept from tick to tick.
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
        bool inkMissingFirst = true;
        quint8 lastCnt1GroupIndex = 0;
        quint8 lastCnt2GroupIndex = 0;
        QDate midnightPowerOffDate;           // day the test's midnight power-off fired
    };

    void step();
    MachineCommands *commands() const;
    // A machine command that the tick starts (print start, tank close, power-off, pause,
    // stop): it runs from the event loop after the tick, so a box it opens or a wait it
    // makes never sits inside the tick, and the tick goes on while the operator reads it.
    void post(std::function<void()> command);
    void declareLinkLoss(int code);
    void selfCheckStep(quint32 productCount);
    void secondDuties(int printState, bool &tenSecondTick);
    void hundredSecondDuty(int printState);
    void stopTankMotor();
    bool groupRowChanged(bool enabled, void (DevOp::*readStatus)(), const quint8 &row, quint8 &last);

    SysPara *m_sp;
    MainScreenLink *m_main;
    Config m_config;
    OperatorPrompt *m_prompt;
    MachineCommands *m_commands = nullptr;
    RemoteExchange *m_remote = nullptr;
    LoopState loop;
    bool inkLineOn = false;   // the operator last started (true) or stopped the ink line
    float u = 1.0f;           // pressure controller's last output
    int logCnt = 0;           // calls of showMessage()
    bool m_inTick = false;
    QTimer m_viscosityTimer;  // started and stopped by the ink automation
    std::unique_ptr<ReclaimTank> m_tank;
    std::unique_ptr<ShutDownSequence> m_shutDown;
    std::unique_ptr<Interlocks> m_interlocks;
    std::unique_ptr<TuningSearches> m_searches;
    std::unique_ptr<ViscosityHeater> m_viscosity;
    std::unique_ptr<InkCircuit> m_inkCircuit;
    std::unique_ptr<ServiceSequences> m_service;   // after the circuit it stops
    std::unique_ptr<PressureControl> pressureControl;
    std::unique_ptr<AlarmWatch> alarmWatch;
    std::unique_ptr<AlternationCount> m_alternation;   // half of an alternating message
};
