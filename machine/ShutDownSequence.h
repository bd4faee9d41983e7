#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ReclaimTank;
class SysPara;

// The orderly power-off: with the reclaim tank open the parameter files are backed up,
// printing stops and the tank closes first; then the ink circuit is flushed for 70 s (not
// with the ink level low), counters and parameters are saved, the run marker is left for the
// start-up script, the power controller is told, the file systems are synchronised, the
// power output switched off and the panel halted. The 70 s run as scheduled steps, each
// carrying the token of its run. What the operator sees goes through the Screen hooks.
class ShutDownSequence : public QObject {
    Q_OBJECT
public:
    enum class Question { CloseTankFirst, PowerOff };
    struct Screen {
        std::function<bool(Question)> confirm;   // true: go on
        std::function<void()> stopPrint;
        std::function<void()> lockScreen;        // the whole interface off
        std::function<void(bool)> enableTankButtons;
        std::function<void(const QString &)> setRunStatus;
        std::function<void()> showTotals;        // the product counts
    };

    ShutDownSequence(SysPara *sp, ReclaimTank *tank, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // The power-off request; with notice the operator confirms first.
    void request(bool notice);
    // Runs the sequence when a power-off is pending; runs once, whatever calls it meanwhile.
    void checkForPowerOff();

    bool isRunning() const { return m_running; }

private:
    bool confirm(Question question);
    void setRunStatus(const QString &text);
    void showTotals();
    void startFlush();
    void flushDone();
    void finish();
    // Shows the countdown from `from` down to `to` in 5 s steps, then runs then.
    void countDown(int from, int to, std::function<void()> then);
    void touchRunFlag();
    void halt();

    SysPara *m_sp;
    ReclaimTank *m_tank;
    Screen m_screen;
    bool m_running = false;
    quint64 m_token = 0;           // of the run whose steps are armed
    quint16 m_gearPumpSpeed = 0;   // restored in the record after the flush
    qint32 m_reclaimDuty = 0;
};
