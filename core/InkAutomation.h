#pragma once

struct SysStatus;

// The one writer of the flag that suspends the ink automation (SysStatus::inkCtrlBase, 0 or
// 1, which also goes to the FPGA in the ink-control byte). Each change names its reason; the
// reason of the standing suspension can be asked.
class InkAutomation {
public:
    enum class Reason {
        None,
        ManualMode,       // the service page's manual mode (and back to automatic)
        AirPurge,         // an air purge holds the pumps and valves
        Cleaning,         // a cleaning sequence of the tuning page
        ShutDownFlush,    // the power-off's flush
        PressureFault,    // pressure too high, or the pump stopped by the pressure hold
        TankOpen,         // the reclaim tank opens: automatic again
        FaultReset,       // the fault reset clears a pressure fault
    };

    explicit InkAutomation(SysStatus &status) : m_st(status) {}

    bool suspended() const;
    // Why it stands suspended; None while the automation runs.
    Reason reason() const;

    void suspend(Reason why);
    void resume(Reason why);
    // An air purge suspends it and gives back at its end what it found.
    void suspendForPurge();
    void endPurge();

private:
    SysStatus &m_st;
    Reason m_reason = Reason::None;
    Reason m_reasonBeforePurge = Reason::None;
};
