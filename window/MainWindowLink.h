/*
 * An adapter that lets the top-level window reach a MainWindow through the MainScreenView
 * interface. The constructor takes the screen, and the overrides name the calls that are answered
 * for it: binding of shared objects, status refreshes, button states and label data updates. A
 * virtual that is not overridden here falls through to MainScreenView.
 */
#pragma once

#include "window/MainScreenView.h"

#include <QPointer>

class MainWindow;

// The main print screen behind the top-level window's calls. Calls that the screen does not
// offer yet keep the base's behaviour.
class MainWindowLink : public MainScreenView {
public:
    explicit MainWindowLink(MainWindow *screen);

    // Null once the screen has been destroyed, so test the result before using it.
    MainWindow *mainWindow() const { return m_screen; }

    QWidget *page() const override;
    void connectToWindow(InkJetPrinter *window) override;
    void bindSysPara(SysPara *sysPara) override;
    void bindSequences(ReclaimTank *tank, ShutDownSequence *shutDown, Interlocks *interlocks) override;
    void bindPrintJob(PrintJob *job) override;
    PrintDataSource *printDataSource() override;
    void SetEditMode(int mode) override;
    void changeEditMode(int mode) override;
    void updateSysParaToUI() override;
    void onInkJetPrinterCurrentChanged(int index) override;
    void updateSysStatusToUI() override;
    void CheckStatus(int slowTick) override;
    void setRunStatus(const QString &text) override;
    void enablePrintButton(bool on) override;
    void enablePushButtonStart(bool on) override;
    void enableReclaimCtrlButton(bool on) override;
    void resetReclaimCtrlButtonText() override;
    void onReclainTankPositionChanged(int value) override;
    void checkForPowerOff() override;
    void onLabelFaultRusumePressed() override;
    bool updatePhaseIndicatorLight() override;
    void updateTotalCnt(int count) override;
    void alterDataPrint(unsigned char half) override;
    void modbusUpdateQRCode() override;
    void JSON_UpdateDATA() override;
    void UpdateDateTimeQRCode(const QString &time) override;

private:
    // Guarded, not owning: QPointer clears itself when the screen is deleted, so the link never
    // keeps a dangling address.
    QPointer<MainWindow> m_screen;
};
