#pragma once

#include <QObject>
#include <QString>

#include <functional>

class InkCircuit;
class QTimer;
class SysPara;

// The service page's timed sequences, each on a timer of its own: the switch between manual
// and automatic ink control (with the deferred switch of some builds and the gear pump's
// pressure hold in manual mode), the 2 s rest of the outputs on entering manual mode, the
// three-step automatic cleaning (1 s ticks), the air purge (90 ms ticks) and the ink-close
// watch (1 s ticks: the reclaim pump stops after a minute with the ink valve closed). The page
// asks the operator first; what it shows goes through the Screen hooks.
class ServiceSequences : public QObject {
    Q_OBJECT
public:
    struct Screen {
        std::function<void(bool manual)> showMode;          // buttons and the mode label
        std::function<void(bool on)> enableReclaimButton;  // the main screen's tank buttons
        std::function<int()> manualGearSpeed;               // the gear-pump speed asked for
        std::function<void(bool closing)> showTankClose;    // the tank-close output label
        std::function<bool()> cleaningCancelled;            // its progress cancelled or gone
        std::function<void(int seconds)> showCleaningTime;
        std::function<void(int range, const QString &title)> showCleaningStage;
        std::function<void()> cleaningEnded;                // the progress goes
    };

    ServiceSequences(SysPara *sp, InkCircuit *inkCircuit, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // Manual to automatic (the operator has confirmed): with the deferred switch the gear
    // pump first brings the pressure up; false while that runs.
    bool toAutomatic();
    void toManual();
    // Outputs on a change of mode: automatic runs the gear pump at its automatic speed; manual
    // stops it, rests the ink circuit and, 2 s later, the cycle valve and the reclaim pump.
    void setManualOutputs(bool manual);
    void manualEntryEnd();
    // One second of the deferred switch to automatic mode.
    void autoSwitchTick();
    // The gear pump in manual mode, with its pressure hold where the build has one.
    void startGearPump(int speed);
    void stopGearPump();
    void pressureHoldTick();

    // Automatic cleaning: its first step now, then a tick each second.
    void startCleaning();
    // A tick of the cleaning or of the air purge, whichever runs.
    void tick();
    // The air purge runs until stopPurge.
    void startPurge();
    void stopPurge();
    void inkCloseTick();

    int cleaningStep() const { return m_cleanStep; }   // 0 idle, 1-3
    int inkCloseSeconds() const { return m_inkCloseCount; }
    int deferredTicks() const { return m_deferredTicks; }
    QTimer *manualEntryTimer() const { return m_manualEntryTimer; }
    QTimer *cleaningTimer() const { return m_cleanTimer; }
    QTimer *inkCloseTimer() const { return m_inkCloseTimer; }
    QTimer *pressureHoldTimer() const { return m_pressureTimer; }   // null where the build has no hold
    QTimer *autoSwitchTimer() const { return m_autoSwitchTimer; }   // null without the deferred switch

private:
    void switchMode();
    void cleaningTick();
    void finishCleaning();
    void purgeTick();
    void showMode(bool manual);
    void enableReclaimButton(bool on);

    SysPara *m_sp;
    InkCircuit *m_inkCircuit;
    Screen m_screen;
    QTimer *m_manualEntryTimer;
    QTimer *m_cleanTimer;
    QTimer *m_inkCloseTimer;
    QTimer *m_pressureTimer = nullptr;
    QTimer *m_autoSwitchTimer = nullptr;
    quint8 m_cleanStep = 0;
    qint32 m_cleanSeconds = 0;   // ticks in the current step
    bool m_cleanDone = false;
    qint32 m_inkCloseCount = 0;  // seconds the reclaim pump ran with the ink valve closed
    int m_pumpPhase = 0;         // the purge's main-ink-pump pulse
    int m_pumpPhaseCount = 0;
    int m_deferredTicks = 0;     // of a deferred switch; the full count marks a switch at once
};
