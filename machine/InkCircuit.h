#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class MainScreenLink;
class ReclaimTank;
class SysPara;
class ViscosityHeater;

// Automation of the ink circuit, one step per 10 ms control tick: ink valve with its PWM
// hold, reclaim pump, cycle valve, release valve, main ink pump (refill) and compressor,
// each switched only when its recorded state differs; after the self-check also the
// viscosity cycle. Nothing moves while the automation is suspended.
class InkCircuit {
    Q_DECLARE_TR_FUNCTIONS(InkJetPrinter)

public:
    // Nothing is owned; viscosity may be null (no viscosity cycle, no refill check).
    // tank: its air purge may hold the ink valve shut; may be null.
    InkCircuit(SysPara *sp, MainScreenLink *mainScreen, ViscosityHeater *viscosity, const ReclaimTank *tank = nullptr);

    void autoControlValvePump();
    // One step of the cycle valve's 3 s cycling while the self-check runs.
    void cycleValveRunForSelfCheck();

    enum {
        CycleValveRunTicks = 280,     // a cycle-valve run, 2.8 s
        InkValveCloseAt = 59,         // the ink valve closes once the run is down to this
        ReleaseOverPressure = 26,
        ReleaseRearmTicks = 4,
        RefillBand = 50,
        RefillFaultTicks = 1000,      // 10 s of refill still low (compressor machines)
        CompressorBand = 50,
        CompressorFaultTicks = 6000,  // 60 s of pressure still low
        ReclaimFullDutyTicks = 5300,  // a restarted reclaim pump runs 53 s at full duty
        SelfCheckCyclePeriod = 300,
        SelfCheckCycleShut = 150,
    };

    // Kept from tick to tick.
    int cycleValveTimer = 0;      // ticks left of a cycle-valve run
    int releaseOverCount = 0;     // ticks in a row 26 or more above the set-point
    quint8 releaseHolding = 0;    // the release valve was opened here
    int releaseHoldTicks = 0;     // ticks before the open release valve is re-armed
    int inkLowCount = 0;          // ticks in a row more than 50 below the ink-level target
    int reclaimPumpTicks = 0;     // ticks since the keep-alive restarted the reclaim pump
    int cycleValveOpenCnt = 0;    // calls of the self-check cycling
    // The ink-close watch stopped the reclaim pump: the keep-alive leaves it alone.
    quint8 inkCloseStop = 0;

private:
    void inkValveAndReclaimPump();
    void cycleValve();
    void releaseValve();
    void mainInkPump();
    void compressor();
    void reclaimPumpKeepAlive();
    void reportFault(const char *runStatusText, const char *statusLineText);

    SysPara *m_sp;
    MainScreenLink *m_main;
    const ReclaimTank *m_tank;
    ViscosityHeater *m_viscosity;
};
