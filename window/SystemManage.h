#pragma once

#include "core/AccessCodeStore.h"
#include "core/ParaSettingUI.h"
#include "machine/ServiceSequences.h"
#include "window/TimeSettingDialog.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class DialogAuthorization;
class QProgressDialog;
class ServiceCleaning;
class ServiceClockScreen;
class ServiceManualControls;
class ServiceStickUpdates;
class Ui_SystemManage;
class ViscosityHeater;

// Sets the system clock from a broken-down local time (normalised like mktime: 31 February
// becomes 3 March or 2 March). False when the time cannot be formed or set.
bool adjustdate(int year, int month, int day, int hour, int minute, int second);

// The system-management page: manual control of every pump and valve, the gear pump with its
// pressure hold, the reclaim-tank motor, automatic cleaning, air purge and the ink-close watch,
// USB transfers and updates, clock, factory reset and touch screen. Each group is a part of
// the page (window/Service*); the page's slots forward to them.
class SystemManage : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit SystemManage(QWidget *parent = nullptr);
    ~SystemManage() override;

    // The viscosity ticks this page shows, and the machine's service sequences it starts and shows.
    void setInkSystem(ViscosityHeater *viscosity, ServiceSequences *sequences);
    ServiceSequences *sequences() const { return m_sequences; }
    ViscosityHeater *viscosity() const { return m_viscosity; }

    void updateSysStatusToUI();
    void setPumpValveBottonEnable(bool enable);
    // Installed touch-screen type, read from the start-up script.
    void getCurrentScrennType();
    // The start-up and calibration script resources of one touch-screen type (1 resistive).
    static QString startupScriptResource(bool resistive);
    static QString calibrateScriptResource(bool resistive);
    // The service password: the five-digit service code followed by the day of the month.
    // Checked off the GUI thread; accepted runs once it matched, a wrong one gets its box.
    void checkServicePassword(DialogAuthorization *prompt, const QString &typed, std::function<void()> accepted);
    void runKernelUpdate();
    static const char *const ServiceCodeName;   // name of the service code in the code store

    Ui_SystemManage *ui;
    quint8 flagOfTouchScreenType = 0;
    TimeSettingDialog timeSettingDialog;
    std::unique_ptr<DialogAuthorization> softwareUpdatePrompt;
    std::unique_ptr<DialogAuthorization> systemUpdatePrompt;
    QPointer<QProgressDialog> autoCleanProgress;
    AccessCodeStore codes{QStringLiteral("service")};   // wrong codes counted apart from the print page's


signals:
    void configChanged();
    void autoCleanStart();
    void enableReclaimButton(bool flag);

public slots:
    void on_pushButtonControlByHand_pressed();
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
    void changeToAutoControl();
    void on_pushButtonReclaimTankOpen_pressed();
    void on_pushButtonReclaimTankClose_pressed();
    void timerHandler();

    void on_pushButtonAutoClean_pressed();
    void onAutoCleanStart();
    void autoCleanTimerHandler();
    void on_pushButtonPushAir_pressed();
    void inkcloseCountHandler();

    void on_pushButtonExportConfToUDisk_clicked();
    void on_pushButtonImportConfFromUdisk_clicked();
    void on_pushButtonUpdateCharLib_pressed();
    void on_pushButtonFontToUdisk_pressed();
    void on_pushButtonGhost_pressed();
    void on_dialogSysUpdateAuthorizationAccepted();
    void on_pushButtonUpdateSoftware_pressed();
    void ondialogAuthorizationAccepted();

    void on_pushButtonTimeSetting_clicked();
    void onTimeSettingDone();
    void on_pushButtonFactorySetting_pressed();
    void on_pushButtonScreenAdjust_pressed();
    void on_pushButtonChangeScreen_clicked();

private:
    ServiceManualControls *m_manual = nullptr;
    ServiceCleaning *m_cleaning = nullptr;
    ServiceClockScreen *m_clock = nullptr;
    ServiceStickUpdates *m_stick = nullptr;
    ViscosityHeater *m_viscosity = nullptr;
    QPointer<ServiceSequences> m_sequences;
};
