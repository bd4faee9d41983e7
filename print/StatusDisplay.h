#pragma once

#include "input/dlgmywarring.h"

#include <QObject>
#include <QString>

class MainWindow;
struct ScreenWidgets;
class QLabel;
class ScreenParts;
class SysPara;

// Status part of the main print screen: the fault lamps, the run-status line, the readings,
// the line speed, the version label, live values on the preview, the phase-fault watch, the
// warning dialog and the fault reset. Lives as long as the page; works only once the page
// has a store bound.
class StatusDisplay : public QObject {
    Q_OBJECT
public:
    enum class Lamp { Green, Yellow, Red };
    // The lamps that explain themselves when pressed.
    enum class Fault { HighVoltage, InkLeak, InkSwint, InkWaterLevel, Recycle, SolvLevel, Viscosity, Charge };

    StatusDisplay(MainWindow *page, const ScreenWidgets *ui, ScreenParts *parts);

    static QString lampPicture(Lamp lamp);
    static void setLamp(QLabel *label, Lamp lamp);

    // 1 printing, 2 paused, 3 stopped.
    int getCurrPrintStatus() const;
    void setRunStatus(const QString &text);
    void updatePrintDisplayLabel();
    void updateTotalCnt();
    void alterDataPrint();
    void showWarning(const QString &title, const QString &body);
    // A lamp was pressed: when its fault holds, the page's warning carries its causes.
    void explainFault(Fault fault);

    void RefreshStatusLight();
    void updateSysStatusToUI();
    bool updatePhaseIndicatorLight();
    void onLabelFaultRusumePressed();

    DlgMyWarring &warningDialog() { return m_warning; }

    // The warning the page shows last, and how many refreshes it stays hidden after a reset.
    QString warningTitle;
    QString warningBody;
    int warningHideCount = 0;

private:
    SysPara *store() const;
    bool printingRuns() const;
    QString lineSpeedText() const;
    void refreshVersionLabel();
    void refreshLiveValues();
    void showRunStatus();

    MainWindow *page;
    const ScreenWidgets *ui;
    ScreenParts *parts;
    DlgMyWarring m_warning;
    QString m_runStatus;           // what the status line says, without standing failures
};
