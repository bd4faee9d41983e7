#pragma once

// The machine's commands as the control loop and its watches give them: the same slots the
// screen, Modbus and the production server reach. The loop posts each call, so none runs
// inside its tick. The base does nothing and reports the print stopped.
class MachineCommands {
public:
    virtual ~MachineCommands() = default;

    virtual void startPrint() {}
    virtual void pausePrint() {}
    virtual void stopPrint() {}
    virtual void openTank() {}
    virtual void closeTank() {}
    virtual void resetFaults() {}
    // ask: the operator confirms first.
    virtual void powerOff(bool) {}

    // 1 printing, 2 paused, 3 stopped.
    virtual int printState() const { return 3; }
};
