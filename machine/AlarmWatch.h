#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class MachineCommands;
class MainScreenLink;
class OperatorPrompt;
class SysPara;

// What the operator sees and hears when the machine goes wrong: the over-speed notice, the
// repeated speed warning, red and yellow lamps, buzzer with one automatic fault reset per
// alarm episode, automatic high-voltage off, pressure watches and the gear-pump over-speed
// watch with its status-line levels. The control loop calls one step per duty.
class AlarmWatch {
    Q_DECLARE_TR_FUNCTIONS(InkJetPrinter)

public:
    // prompt: where the notices open, not owned; null shows none.
    AlarmWatch(SysPara *sysPara, MainScreenLink *mainScreen, OperatorPrompt *prompt);
    ~AlarmWatch();
    AlarmWatch(const AlarmWatch &) = delete;
    AlarmWatch &operator=(const AlarmWatch &) = delete;

    // Where the watch's commands go (pause, stop, the automatic fault reset), not owned; null
    // drops them.
    void setCommands(MachineCommands *commands) { m_commands = commands; }
    // Runs a command (pause, stop) that the watch starts; the control loop posts it to run
    // after its tick. Without one the command runs at once.
    using CommandPoster = std::function<void(std::function<void()>)>;
    void setCommandPoster(CommandPoster poster) { m_post = std::move(poster); }

    void setOperatorPrompt(OperatorPrompt *prompt) { m_prompt = prompt; }

    // Every call, right after the status read.
    void overSpeedBoxStep();
    // Slow tick.
    void speedWarning();
    // Builds that pause on over-speed: 2 "paused" and 1 "not paused" show the over-speed
    // pop-up without waiting (a shown box only gets the new text); other modes do nothing.
    void OnSpeedOver(int mode);
    // Once a second. linkBad: the FPGA link was bad on this call; pulse_4s: the loop's
    // seconds counter, restarted by an automatic fault reset.
    void secondAlarms(bool linkBad, bool inkLineOn, bool gearPumpRunNormal, int &pulse_4s);
    // Last duty of every call.
    void gearPumpOverspeed(bool tick1s);

    // Half-width of the pressure band round the set-point (inside when |p - S| <= 5).
    enum { PressureBand = 5, PressureDropStep = 70, PressureDropSeconds = 3, PlainSpeedLimit = 2000,
           LogEverySeconds = 500 };

    int last_lesslen_warn = 0;
    int lesslen_cnt = 0;
    bool resumeFlag = false;
    int press_err_cnt = 0;
    int pre_pressed = 0;
    int pulse_30s = 0;

private:
    SysPara *m_sp;
    MainScreenLink *m_main;
    OperatorPrompt *m_prompt;
    MachineCommands *m_commands = nullptr;
    CommandPoster m_post;

    void command(std::function<void()> run);
};
