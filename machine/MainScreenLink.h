#pragma once

#include <QString>

class InkJetPrinter;
class ReclaimTank;
class ShutDownSequence;
class Interlocks;
class PrintDataSource;
class PrintJob;
class SysPara;

// What the top-level window and its control loop ask of the main print screen (tab 0).
// The base does nothing (no main screen); the main screen's adapter forwards every call,
// and tests put a recorder here.
class MainScreenLink {
public:
    virtual ~MainScreenLink() = default;

    // Connects the screen's own signals to the window.
    virtual void connectToWindow(InkJetPrinter *) {}

    virtual void bindSysPara(SysPara *) {}
    // The machine's sequences the screen commands and shows: the reclaim tank, the power-off,
    // the interlocks its status refresh runs.
    virtual void bindSequences(ReclaimTank *, ShutDownSequence *, Interlocks *) {}
    // The machine's print job that the screen's print buttons command, and what the job asks
    // of the screen (null: nothing).
    virtual void bindPrintJob(PrintJob *) {}
    virtual PrintDataSource *printDataSource() { return nullptr; }
    virtual void SetEditMode(int) {}
    virtual void changeEditMode(int) {}
    virtual void updateSysParaToUI() {}
    virtual void updateSysStatusToUI() {}
    virtual void CheckStatus(int) {}
    virtual void onInkJetPrinterCurrentChanged(int) {}

    // Status line, coloured by the device layer's alarm level.
    virtual void setRunStatus(const QString &) {}

    virtual void enablePrintButton(bool) {}
    virtual void enablePushButtonStart(bool) {}
    virtual void enableReclaimCtrlButton(bool) {}
    virtual void resetReclaimCtrlButtonText() {}
    virtual void onReclainTankPositionChanged(int) {}
    virtual void checkForPowerOff() {}
    virtual void onLabelFaultRusumePressed() {}
    virtual void modbusUpdateQRCode() {}
    virtual void JSON_UpdateDATA() {}

    virtual void UpdateDateTimeQRCode(const QString &) {}
    virtual void updateTotalCnt(int) {}
    virtual void alterDataPrint(unsigned char) {}

    // Refreshes the phase lamp; true while a phase fault is shown.
    virtual bool updatePhaseIndicatorLight() { return false; }
};
