#pragma once

// The machine's commands handed straight to a main-screen link, for a loop or a watch that
// runs without a machine: the link's recorder sees them as the machine would pass them on.

#include "machine/MachineCommands.h"
#include "machine/MainScreenLink.h"

struct ScreenCommands : MachineCommands {
    explicit ScreenCommands(MainScreenLink &link) : screen(link) {}
    void startPrint() override { screen.on_pushButtonStartPrint_pressed(); }
    void pausePrint() override { screen.on_pushButtonPausePrint_pressed(); }
    void stopPrint() override { screen.on_pushButtonStopPrint_pressed(); }
    void openTank() override { screen.openReclaimTank(); }
    void closeTank() override { screen.on_pushButtonReclaimTankClose_pressed(); }
    void resetFaults() override { screen.onLabelFaultRusumePressed(); }
    void powerOff(bool ask) override { screen._on_pushButtonPowerOff_pressed(ask); }
    int printState() const override { return screen.getCurrPrintStatus(); }
    MainScreenLink &screen;
};
