/*
 * Builds the service page and connects it to the four parts that do its work. The constructor sets
 * up the widgets, creates the parts, puts the buttons in their starting state and connects each
 * one to a slot of this class, which forwards to the part in charge. The ink machinery comes later
 * through setInkSystem, which stores the pointers and gives the sequences a set of callbacks, so
 * they can change the page without knowing its widgets. The parts work on state held by the page,
 * such as the widgets, the password prompts and the code store.
 */
#include "window/SystemManage.h"

#include "core/BuildProfile.h"
#include "core/SysPara.h"
#include "settings/DialogAuthorization.h"
#include "window/ServiceCleaning.h"
#include "window/ServiceClockScreen.h"
#include "window/ServiceManualControls.h"
#include "window/ServiceStickUpdates.h"
#include "window/Ui_SystemManage.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

// The entry checkServicePassword asks the code store to compare against. It is a lookup name and
// not the code itself, so changing it selects another entry.
const char *const SystemManage::ServiceCodeName = "service";

// The order matters: setupUi creates the widgets the rest refers to, and the parts must exist
// before setPumpValveBottonEnable and getCurrentScrennType are called, as both forward through a
// part's pointer.
SystemManage::SystemManage(QWidget *parent) : QWidget(parent), ui(new Ui_SystemManage)
{
    ui->setupUi(this);
    m_manual = new ServiceManualControls(this);
    m_cleaning = new ServiceCleaning(this);
    m_clock = new ServiceClockScreen(this);
    m_stick = new ServiceStickUpdates(this);
    timeSettingDialog.hide();

    setPumpValveBottonEnable(false);
    // setPumpValveBottonEnable leaves exactly these six untouched while sysPara is null, so they
    // are switched off here to start the same way in either case.
    for (QPushButton *b : {ui->pushButtonCompressPump, ui->pushButtonMainInkPump, ui->pushButtonReleaseValve,
                           ui->pushButtonReclaimPump, ui->pushButtonGearPump, ui->pushButtonGearPumpOff})
        b->setEnabled(false);
    // The call above switched this button off with the others, but pushing air is to be available
    // in both modes. showMode in setInkSystem does the same after each change.
    ui->pushButtonPushAir->setEnabled(true);

    // A direct connection runs onAutoCleanStart inside the emit, in the emitting thread, so it has
    // finished when the emit returns.
    connect(this, &SystemManage::autoCleanStart, this, &SystemManage::onAutoCleanStart, Qt::DirectConnection);

    // Two instances of one dialog class, each with its own accepted slot, so the slot called tells
    // which update was asked for. Both live as long as the page and are shown again for each
    // attempt, not recreated.
    softwareUpdatePrompt = std::make_unique<DialogAuthorization>();
    systemUpdatePrompt = std::make_unique<DialogAuthorization>();
    connect(softwareUpdatePrompt.get(), &QDialog::accepted, this, &SystemManage::ondialogAuthorizationAccepted);
    connect(systemUpdatePrompt.get(), &QDialog::accepted, this,
            &SystemManage::on_dialogSysUpdateAuthorizationAccepted);

    // The window starts the VPN edge client once for this page and the print settings.

    connect(ui->spinBoxGearPumpValue, qOverload<int>(&QSpinBox::valueChanged), this,
            &SystemManage::updateGearPumpValue);

    ui->pushButtonExportConfToUDisk->setEnabled(false);
    ui->pushButtonImportConfFromUdisk->setEnabled(false);
    ui->pushButtonFactorySetting->setEnabled(false);

    // Matches the disabled manual buttons above: together they are the state that showMode(false)
    // produces.
    ui->labelControlByHand->setText(SystemManage::tr("自动"));
    ui->pushButtonChangeScreen->setEnabled(BuildProfile::current().changeScreenButtonEnabled);
    getCurrentScrennType();

    // The buttons' own signals (pressed(), clicked() for four of them).
    const struct {
        QPushButton *button;
        void (SystemManage::*slot)();
        // Chooses the signal: false connects pressed(), which acts as soon as the button goes
        // down, true connects clicked(), which needs a release on the button, so sliding off
        // cancels it. A new button needs a row here and a slot without arguments.
        bool clicked;
    } bindings[] = {
        {ui->pushButtonControlByHand, &SystemManage::on_pushButtonControlByHand_pressed, false},
        {ui->pushButtonCompressPump, &SystemManage::on_pushButtonCompressPump_pressed, false},
        {ui->pushButtonReleaseValve, &SystemManage::on_pushButtonReleaseValve_pressed, false},
        {ui->pushButtonCycleValve, &SystemManage::on_pushButtonCycleValve_pressed, false},
        {ui->pushButtonInkValve, &SystemManage::on_pushButtonInkValve_pressed, false},
        {ui->pushButtonMainInkPump, &SystemManage::on_pushButtonMainInkPump_pressed, false},
        {ui->pushButtonMixValve, &SystemManage::on_pushButtonMixValve_pressed, false},
        {ui->pushButtonReclaimPump, &SystemManage::on_pushButtonReclaimPump_pressed, false},
        {ui->pushButtonViscosityPump, &SystemManage::on_pushButtonViscosityPump_pressed, false},
        {ui->pushButtonGearPump, &SystemManage::on_pushButtonGearPump_pressed, false},
        {ui->pushButtonGearPumpOff, &SystemManage::on_pushButtonGearPumpOff_pressed, false},
        {ui->pushButtonReclaimTankOpen, &SystemManage::on_pushButtonReclaimTankOpen_pressed, false},
        {ui->pushButtonReclaimTankClose, &SystemManage::on_pushButtonReclaimTankClose_pressed, false},
        {ui->pushButtonAutoClean, &SystemManage::on_pushButtonAutoClean_pressed, false},
        {ui->pushButtonPushAir, &SystemManage::on_pushButtonPushAir_pressed, false},
        {ui->pushButtonExportConfToUDisk, &SystemManage::on_pushButtonExportConfToUDisk_clicked, true},
        {ui->pushButtonImportConfFromUdisk, &SystemManage::on_pushButtonImportConfFromUdisk_clicked, true},
        {ui->pushButtonUpdateCharLib, &SystemManage::on_pushButtonUpdateCharLib_pressed, false},
        {ui->pushButtonFontToUdisk, &SystemManage::on_pushButtonFontToUdisk_pressed, false},
        {ui->pushButtonGhost, &SystemManage::on_pushButtonGhost_pressed, false},
        {ui->pushButtonUpdateSoftware, &SystemManage::on_pushButtonUpdateSoftware_pressed, false},
        {ui->pushButtonTimeSetting, &SystemManage::on_pushButtonTimeSetting_clicked, true},
        {ui->pushButtonFactorySetting, &SystemManage::on_pushButtonFactorySetting_pressed, false},
        {ui->pushButtonScreenAdjust, &SystemManage::on_pushButtonScreenAdjust_pressed, false},
        {ui->pushButtonChangeScreen, &SystemManage::on_pushButtonChangeScreen_clicked, true},
    };
    for (const auto &b : bindings)
        if (b.clicked)
            connect(b.button, &QPushButton::clicked, this, b.slot);
        else
            connect(b.button, &QPushButton::pressed, this, b.slot);
    connect(&timeSettingDialog, &QDialog::accepted, this, &SystemManage::onTimeSettingDone);
}

// The progress dialog exists only during a cleaning run, and the pointer is null again once
// cleaningEnded has run. It is deleted directly, since deleteLater would need the event loop to
// run again after the page has gone.
SystemManage::~SystemManage()
{
    if (autoCleanProgress)
        delete autoCleanProgress.data();
    delete ui;
}

// Both pointers may be null. Without sequences no callbacks are installed, and the manual controls
// that need them do nothing. The callbacks capture this, so the sequences must not call them after
// the page is destroyed.
void SystemManage::setInkSystem(ViscosityHeater *viscosity, ServiceSequences *sequences)
{
    m_viscosity = viscosity;
    m_sequences = sequences;
    if (!sequences)
        return;
    ServiceSequences::Screen s;
    // Called with the mode now in force. Manual enables the pump and valve buttons, subject to the
    // gear pump flag; automatic disables them, and the push-air button is then switched on again.
    s.showMode = [this](bool manual) {
        setPumpValveBottonEnable(manual);
        ui->pushButtonPushAir->setEnabled(true);
        ui->labelControlByHand->setText(manual ? SystemManage::tr("手动") : SystemManage::tr("自动"));
    };
    s.enableReclaimButton = [this](bool on) { emit enableReclaimButton(on); };
    // Reads the spin box at the time of the call, so the sequences get the value now on screen and
    // not one stored when the callbacks were installed.
    s.manualGearSpeed = [this] { return ui->spinBoxGearPumpValue->value(); };
    s.showTankClose = [this](bool closing) {
        ui->labelReclaimTankClose->setText(closing ? SystemManage::tr("启动") : SystemManage::tr("停止"));
    };
    // The progress value is set without processing events: the tick must not run again
    // inside itself.
    s.cleaningCancelled = [this] { return !autoCleanProgress || autoCleanProgress->wasCanceled(); };
    s.showCleaningTime = [this](int seconds) { autoCleanProgress->setValue(seconds); };
    // Starts a new stage on the same dialog. The range is the stage's length in the unit
    // showCleaningTime counts, so range 30 with 15 seconds passed stands at half.
    s.showCleaningStage = [this](int range, const QString &title) {
        autoCleanProgress->setRange(0, range);
        autoCleanProgress->setWindowTitle(title);
    };
    // Hides the dialog at once but leaves its deletion to the event loop, so a call that comes
    // from one of the dialog's own signals does not destroy it midway. Clearing the pointer makes
    // a second call harmless and lets cleaningCancelled answer true from then on.
    s.cleaningEnded = [this] {
        if (autoCleanProgress) {
            autoCleanProgress->hide();
            autoCleanProgress->deleteLater();
            autoCleanProgress = nullptr;
        }
    };
    // Handed over last, when all the callbacks are filled in; s is moved from and must not be used
    // after this.
    sequences->setScreen(std::move(s));
}

// Slots: each part holds what its buttons do.
void SystemManage::on_pushButtonControlByHand_pressed() { m_manual->on_pushButtonControlByHand_pressed(); }
// Steps of a running mode change, with no button behind them in the table above; the same holds
// for timerHandler and changeToManualControl.
void SystemManage::changeToAutoControl() { m_manual->changeToAutoControl(); }
void SystemManage::timerHandler() { m_manual->timerHandler(); }
void SystemManage::on_pushButtonCompressPump_pressed() { m_manual->on_pushButtonCompressPump_pressed(); }
void SystemManage::on_pushButtonReleaseValve_pressed() { m_manual->on_pushButtonReleaseValve_pressed(); }
void SystemManage::on_pushButtonCycleValve_pressed() { m_manual->on_pushButtonCycleValve_pressed(); }
void SystemManage::on_pushButtonInkValve_pressed() { m_manual->on_pushButtonInkValve_pressed(); }
void SystemManage::on_pushButtonMainInkPump_pressed() { m_manual->on_pushButtonMainInkPump_pressed(); }
void SystemManage::on_pushButtonMixValve_pressed() { m_manual->on_pushButtonMixValve_pressed(); }
void SystemManage::on_pushButtonReclaimPump_pressed() { m_manual->on_pushButtonReclaimPump_pressed(); }
void SystemManage::on_pushButtonViscosityPump_pressed() { m_manual->on_pushButtonViscosityPump_pressed(); }
void SystemManage::on_pushButtonGearPump_pressed() { m_manual->on_pushButtonGearPump_pressed(); }
void SystemManage::on_pushButtonGearPumpOff_pressed() { m_manual->on_pushButtonGearPumpOff_pressed(); }
void SystemManage::changeToManualControl() { m_manual->changeToManualControl(); }
void SystemManage::on_pushButtonReclaimTankOpen_pressed() { m_manual->on_pushButtonReclaimTankOpen_pressed(); }
void SystemManage::on_pushButtonReclaimTankClose_pressed() { m_manual->on_pushButtonReclaimTankClose_pressed(); }
void SystemManage::updateSysStatusToUI() { m_manual->updateSysStatusToUI(); }

void SystemManage::on_pushButtonAutoClean_pressed() { m_cleaning->on_pushButtonAutoClean_pressed(); }
// Reached through the autoCleanStart signal and not from a button.
void SystemManage::onAutoCleanStart() { m_cleaning->onAutoCleanStart(); }
void SystemManage::autoCleanTimerHandler() { m_cleaning->autoCleanTimerHandler(); }
void SystemManage::on_pushButtonPushAir_pressed() { m_cleaning->on_pushButtonPushAir_pressed(); }
void SystemManage::inkcloseCountHandler() { m_cleaning->inkcloseCountHandler(); }

void SystemManage::on_pushButtonTimeSetting_clicked() { m_clock->on_pushButtonTimeSetting_clicked(); }
void SystemManage::onTimeSettingDone() { m_clock->onTimeSettingDone(); }
void SystemManage::on_pushButtonFactorySetting_pressed() { m_clock->on_pushButtonFactorySetting_pressed(); }
void SystemManage::on_pushButtonScreenAdjust_pressed() { m_clock->on_pushButtonScreenAdjust_pressed(); }
// Also called by the constructor, so m_clock must be created before that point.
void SystemManage::getCurrentScrennType() { m_clock->getCurrentScrennType(); }
void SystemManage::on_pushButtonChangeScreen_clicked() { m_clock->on_pushButtonChangeScreen_clicked(); }

void SystemManage::on_pushButtonExportConfToUDisk_clicked() { m_stick->on_pushButtonExportConfToUDisk_clicked(); }
void SystemManage::on_pushButtonImportConfFromUdisk_clicked() { m_stick->on_pushButtonImportConfFromUdisk_clicked(); }
void SystemManage::on_pushButtonUpdateCharLib_pressed() { m_stick->on_pushButtonUpdateCharLib_pressed(); }
void SystemManage::on_pushButtonFontToUdisk_pressed() { m_stick->on_pushButtonFontToUdisk_pressed(); }
void SystemManage::on_pushButtonGhost_pressed() { m_stick->on_pushButtonGhost_pressed(); }
void SystemManage::on_dialogSysUpdateAuthorizationAccepted() { m_stick->on_dialogSysUpdateAuthorizationAccepted(); }
void SystemManage::runKernelUpdate() { m_stick->runKernelUpdate(); }
void SystemManage::on_pushButtonUpdateSoftware_pressed() { m_stick->on_pushButtonUpdateSoftware_pressed(); }
void SystemManage::ondialogAuthorizationAccepted() { m_stick->ondialogAuthorizationAccepted(); }
// Called by the constructor and by showMode, which makes it the common path for the starting state
// and later mode changes.
void SystemManage::setPumpValveBottonEnable(bool enable) { m_manual->setPumpValveBottonEnable(enable); }
void SystemManage::updateGearPumpValue(int value) { m_manual->updateGearPumpValue(value); }
// Static like its target, so the script path can be asked for without a page.
QString SystemManage::startupScriptResource(bool resistive) { return ServiceClockScreen::startupScriptResource(resistive); }
QString SystemManage::calibrateScriptResource(bool resistive) { return ServiceClockScreen::calibrateScriptResource(resistive); }
void SystemManage::checkServicePassword(DialogAuthorization *prompt, const QString &typed, std::function<void()> accepted)
{
    // accepted is moved on and kept until the background check ends, so whatever it captures has
    // to stay valid beyond this call.
    m_stick->checkServicePassword(prompt, typed, std::move(accepted));
}
