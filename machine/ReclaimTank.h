#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SysPara;

// The reclaim tank (gutter): the open and close commands, the air purge that runs before an
// open after a full close, and the open/close test. The purge is a chain of 100 ms steps,
// each armed with a token: a stopped purge leaves no step behind. The motion itself is
// watched by the control loop. What the operator sees goes through the Screen hooks.
class ReclaimTank : public QObject {
    Q_OBJECT
public:
    struct Screen {
        std::function<void(bool opening, bool closing)> showMotion;   // the open and close buttons
        std::function<void()> lockPrint;                              // print buttons off while it moves
        std::function<void(const QString &)> setRunStatus;
        std::function<void(int)> showPosition;                        // position in 100 ms of travel
        std::function<bool()> askTakePosition;                        // the position is suspect: take it?
    };
    enum { LastTestStep = 21 };

    explicit ReclaimTank(SysPara *sp, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // A close; pressed again, the tank stops.
    void close();
    // An open: after a full close the air purge runs first; pressed again, the tank stops.
    void open();
    // The open itself: stops a close, waits a second, then starts the motor.
    void openWithoutPurge();
    // One 100 ms step of the air purge.
    void purgeStep();
    // One move of the tank test: odd steps close the tank, even steps open it; past the last
    // step the test ends.
    void runTestStep();

    // Step of the tank test (0 = no test), advanced by the control loop.
    int testStep() const { return m_testStep; }
    void setTestStep(int step) { m_testStep = step; }
    // The test's last move was an open.
    bool testOpened() const { return m_testOpened; }
    void setTestOpened(bool opened) { m_testOpened = opened; }

    // The purge is in the phase where the ink valves pulse with the screen's clock and the
    // ink automation must leave the ink valve alone.
    bool holdsInkValve() const { return m_valvePulse; }
    void setValvePulse(bool on) { m_valvePulse = on; }

private:
    bool askTakePosition();
    void startPurgeSteps();
    void stopPurgeSteps();
    void armPurgeStep();
    void setRunStatus(const QString &text);
    void showMotion(bool opening, bool closing);

    SysPara *m_sp;
    Screen m_screen;
    int m_testStep = 0;
    bool m_testOpened = false;
    bool m_valvePulse = false;
    // Main-ink-pump pulse phase of the purge, kept from purge to purge.
    int m_pumpPhase = 0;
    int m_pumpPhaseCount = 0;
    int m_delayCount = 0;   // closing phase of the purge
    bool m_purgeRunning = false;
    quint64 m_purgeToken = 0;
    // The open waits a second after stopping a close; presses meanwhile must not stack opens.
    bool m_openWaiting = false;
    bool m_openCancelled = false;   // a close came during that wait
};
