#pragma once

#include "core/ParaSettingUI.h"
#include "machine/TuningSearches.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <QWidget>

class ClockTimer;
struct SysParaRecord;
class DlgMutiLanguage;
class QProgressBar;
class Ui_SystemSetting;


// The ink-system tuning page (tab "系统设置"): crystal drive, high-voltage tolerance, pressure,
// viscosity and temperature set-points, reclaim pump and tank, diaphragm, nozzle, edit mode, and
// the live readings of the ink system. It starts and shows the machine's crystal and high-voltage
// searches and runs the nozzle back-flush cleaning.
class SystemSetting : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit SystemSetting(QWidget *parent = nullptr);
    ~SystemSetting() override;

    void bindSysPara(SysPara *p) { ParaSettingUI::bindSysPara(p); }
    void updateSysParaToUI();
    void applyUIPara();
    void updateSysStatusToUI();
    void updateAuthorization(int) {}
    // The learned reclaim-tank travel time in seconds.
    void updateReclaimTime(int seconds);
    // Temperature-corrected viscosity set-point for this excess over 35 °C.
    void updateViscosityAdjust(int excess);
    void setSpinBoxPressureMaxValue(int max);
    void SystemSettingLog();

    // The page's first fill, for a start that does not build the page: the edit mode into
    // 0-2 and, where the stored crystal voltage is a single step from the last one shown, that
    // voltage to the crystal. The page fills itself when it is built.
    static void startWithRecord(SysPara *sp);
    // An edit mode outside 0-2 becomes 0.
    static void settleEditMode(SysParaRecord &p);
    // The crystal voltage field: its range and where it starts before the first fill.
    enum { OscillatorVoltMin = 0, OscillatorVoltMax = 99, OscillatorVoltStart = 50 };

    // Nominal crystal frequency (Hz) of a frequency choice; 0 for an unknown one.
    static int nominalFrequency(int index);
    // The lowest crystal frequency whose divide ratio fits the 16-bit register.
    enum { DivideClock = TuningSearches::DivideClock, MinCrystalHz = 763 };
    // A search or the high-voltage current run is going.
    bool searchRunning() const;
    // The machine's searches that this page starts and shows.
    void bindSearches(TuningSearches *searches);

    Ui_SystemSetting *form() const { return ui; }
    DlgMutiLanguage *languageDialogWidget() const { return languageDialog; }
    QProgressBar *progressBar() const { return searchProgress; }
    ClockTimer *searchTimerObject() const;
    ClockTimer *cleanUpTimerObject() const { return cleanUpTimer; }
    ClockTimer *pressureTimerObject() const { return pressureTimer; }
    quint8 cleanUpStep = 0;   // back-flush step, 0 idle
    // Apply makes the gear-pump leak watch learn the pump's normal output afresh.
    std::function<void()> relearnLeakWatch;

signals:
    void changeEditMode(int mode);
    void setRunStatus(QString text);
    void pressureAdjust();

public slots:
    void SystemupdateSysParaToUI() { updateSysParaToUI(); }
    void on_spinBoxReclaimPumpPower_valueChanged(int value);
    void on_pushButtonCleanUP_pressed();
    void on_pushButtonHighVoltageData_pressed();
    void on_pushButtonApply_pressed();
    void on_pushButtonSearchBestOscillatorVoltage_pressed();
    void on_pushButtonSearchBestOscillatorFreq_pressed();
    void timerHandler();
    void on_spinBoxOscillatorVoltage_valueChanged(int value);
    void on_pushButtonInterFace_pressed();
    void ondialogAuthorizationAccepted();
    void onCleanUPNow();
    void timerHandler2();
    void autoControlPressure();

private:
    // A single step from the last voltage shown drives the crystal at once; jumps wait for Apply.
    static void showOscillatorVoltage(SysPara *sp, int value);
    static int s_oscillatorVoltShown;
    bool searchStartAllowed();
    // Checks, asks, then printing and high voltage off and the progress shown.
    bool beginSearch(const QString &question, int steps);
    void enableSearchButtons();
    bool gearReclaimMode() const;
    void startCleaning();

    QProgressBar *searchProgress = nullptr;
    Ui_SystemSetting *ui = nullptr;
    DlgMutiLanguage *languageDialog = nullptr;
    QPointer<TuningSearches> m_searches;
    ClockTimer *cleanUpTimer = nullptr;
    ClockTimer *pressureTimer = nullptr;   // none in the builds without a cleaning pressure hold
};
