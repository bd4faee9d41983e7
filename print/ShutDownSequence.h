#pragma once

#include <QObject>

#include <functional>

class MainWindow;
class ScreenParts;
class SysPara;

// The orderly power-off run by the main print screen: with the reclaim tank open the
// parameter files are backed up, printing stops and the tank closes first; then the ink
// circuit is flushed for 70 s (not with the ink level low), counters and parameters are
// saved, the run marker is left for the start-up script, the power controller is told, the
// file systems are synchronised, the power output switched off and the panel halted.
class ShutDownSequence : public QObject {
    Q_OBJECT
public:
    ShutDownSequence(MainWindow *page, ScreenParts *parts);

    // The power-off request; with notice the operator confirms first.
    void request(bool notice);
    // Runs the sequence when a power-off is pending; runs once, whatever calls it meanwhile.
    void checkForPowerOff();

    bool isRunning() const { return m_running; }

private:
    void startFlush();
    void flushDone();
    void finish();
    // Shows the countdown from `from` down to `to` in 5 s steps, then runs then.
    void countDown(int from, int to, std::function<void()> then);
    void touchRunFlag();
    void halt();

    MainWindow *page;
    ScreenParts *parts;
    bool m_running = false;
    quint16 m_gearPumpSpeed = 0;   // restored in the record after the flush
    qint32 m_reclaimDuty = 0;
};
