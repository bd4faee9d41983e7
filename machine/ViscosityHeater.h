#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <functional>

class MainScreenLink;
class QTimer;
class SysPara;

// Ink viscosity and print-head heater: the viscosity cycle run inside the ink-circuit step
// after the self-check, the check made at every refill start, the 10 s viscometer watch and
// the heater control of the 100 ms tick. GUI thread only.
class ViscosityHeater {
    Q_DECLARE_TR_FUNCTIONS(InkJetPrinter)

public:
    // viscosityTimer: the window's 10 s viscometer watch (started here, its timeout calls
    // viscosityTimerExpired()). Nothing is owned.
    ViscosityHeater(SysPara *sp, MainScreenLink *mainScreen, QTimer *viscosityTimer);

    // One viscosity step; cycleValveTimer is the ink circuit's cycle-valve run timer.
    void viscosityCycle(int cycleValveTimer);
    // Refill start with the mix valve shut / open.
    void checkMixValveOpen();
    void checkMixValveClose();
    // Timeout of the viscometer watch: the upper sensor did not answer.
    void viscosityTimerExpired();
    // Heater control, every 100 ms.
    void autoControlHeater();

    // Shows the viscosity correction for (indoor temperature - 35) on the tuning page.
    std::function<void(int)> viscosityAdjustShown;

    // Texts of the window's translation context.

    enum {
        HeaterStartDelay = 1830,   // 100 ms calls before the heater fault counts
        IndoorTakenAt = 1800,      // tempDly after call 30: the indoor temperature is taken
        HeaterFaultCalls = 3000,   // 100 ms calls below the set-point that latch the fault
        InvalidViscosity = 40000,
        SensorCheckTicks = 400,    // 4 s between sensor checks between cycles
        ViscometerWatchMs = 10000,
    };

    // Kept from call to call.
    bool flag = false;               // a viscosity cycle is running
    int viscosity_low = 0;           // cycles in a row below 90 % of the set-point
    quint8 Mixing_valve_open = 0;    // thick cycles since the mix valve last opened
    quint8 viscosity_faulty_num = 0; // cycles in a row above 113 %
    int detectBelow = 0;             // ticks of the between-cycle sensor check
    bool firstTime = true;           // the viscometer watch has not expired yet
    int tempDly = HeaterStartDelay;  // heater start delay, counted down per call
    int viscTicks = 0;               // ticks since the last cycle ended
    int lowerSensorCount = 0;        // sensor checks in a row with the signal set
    int invalidViscCount = 0;        // refill checks in a row with an invalid value

private:
    void runStatus(const QString &text);

    SysPara *m_sp;
    MainScreenLink *m_main;
    QTimer *m_timer;
};
