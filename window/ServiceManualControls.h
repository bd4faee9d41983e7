#pragma once

#include "window/SystemManagePart.h"

class QLabel;

// The service page's manual control: the switch between manual and automatic ink control,
// every pump and valve, the gear pump with its pressure hold, the reclaim-tank motor and the
// outputs' state on the page.
class ServiceManualControls : public SystemManagePart {
    Q_OBJECT
public:
    using SystemManagePart::SystemManagePart;

    void on_pushButtonControlByHand_pressed();
    void changeToAutoControl();
    void setPumpValveBottonEnable(bool enable);
    void timerHandler();
    void on_pushButtonCompressPump_pressed();
    void on_pushButtonReleaseValve_pressed();
    void on_pushButtonCycleValve_pressed();
    void on_pushButtonInkValve_pressed();
    void on_pushButtonMainInkPump_pressed();
    void on_pushButtonMixValve_pressed();
    void on_pushButtonReclaimPump_pressed();
    void on_pushButtonViscosityPump_pressed();
    void on_pushButtonGearPump_pressed();
    void on_pushButtonGearPumpOff_pressed();
    void updateGearPumpValue(int value);
    void changeToManualControl();
    void on_pushButtonReclaimTankOpen_pressed();
    void on_pushButtonReclaimTankClose_pressed();
    void updateSysStatusToUI();

private:
    void toggleTankMotor(bool opening);
    void setOutputLabel(QLabel *label, bool on);
};
