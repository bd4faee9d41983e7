/*
 * Turns access codes into what the print-settings page shows and allows. A press of the access
 * button either drops the current level or opens the prompt; an accepted prompt hands the typed
 * text to a background check, whose result reaches applyCodeEntry() as a row number. The row sets
 * authLevel, flips a display flag, toggles a tab or opens the VPN dialog, and the display methods
 * redraw tabs and fields from the flags. The decimal and hidden-value flags exclude each other,
 * and their two display methods clear one another's flag, so the order of those calls matters.
 */
#include "settings/PrintAccessCodes.h"

#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "settings/DialogAuthorization.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintCounterSegments.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingBits.h"
#include "settings/PrintSettingParts.h"
#include "settings/Ui_PrintSetting.h"
#include "window/DlgInputAddr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using PrintSettingBits::setBit;

PrintAccessCodes::PrintAccessCodes(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
    // Created without a parent, so the destructor deletes it; the VPN dialog below is a child of
    // the page and goes with the page.
    dialogAuthorization = new DialogAuthorization;
    dialogAuthorization->hide();
    connect(dialogAuthorization, &QDialog::accepted, page, &PrintSetting::ondialogAuthorizationAccepted);
    // The window starts the VPN client once; this dialog only edits its settings.
    vpnAddressDialog = new DlgInputAddr(page);
    vpnAddressDialog->loadAddresses();
    vpnAddressDialog->hide();
}

PrintAccessCodes::~PrintAccessCodes() { delete dialogAuthorization; }

void PrintAccessCodes::accessDisplays()
{
    specialSettingsFlag = 0;
    SpecailSettingsDisplay();
    engineeringModeFlag = 0;
    EngineeringModeDisplay();
    // EngineeringModeDisplay() has already run both module displays with the flags as they were;
    // they run again here with the flags at 0. ModuleHideDisplay() comes last and enables the
    // decimal field that ModuleDecimalDisplay() disables.
    moduleDecimalFlag = 0;
    ModuleDecimalDisplay();
    authBusy = 0;
    moduleHideFlag = 0;
    ModuleHideDisplay();
    specailMachineSetting(false);
}

void PrintAccessCodes::showTab(QTabWidget *tabs, QWidget *tab, const char *title)
{
    // A tab that is already shown is taken out first, so it moves to the end and gets its title
    // translated anew.
    hideTab(tabs, tab);
    tabs->addTab(tab, PrintSetting::tr(title));
}

void PrintAccessCodes::hideTab(QTabWidget *tabs, QWidget *tab)
{
    // removeTab() does not delete the page widget, so showTab() can add it again later. For a tab
    // that is not shown indexOf() gives -1 and nothing happens.
    const int i = tabs->indexOf(tab);
    if (i >= 0)
        tabs->removeTab(i);
}

void PrintAccessCodes::on_pushButtonAuth_pressed()
{
    authBusy = 1;
    // With a level held, the press logs out and opens no prompt. authChanged(0) is emitted before
    // authLevel is cleared, so a directly connected slot that reads authLevel still sees the old
    // level.
    if (authLevel != 0) {
        emit page->authChanged(0);
        authLevel = 0;
        lockSoftwareUpdate();
        ui->pushButtonAuth->setText(PrintSetting::tr("输入密码"));
        engineeringModeFlag = 0;
        specialSettingsFlag = 0;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        if (sysPara)
            page->updateSysParaToUI();
        specailMachineSetting(false);
    } else {
        dialogAuthorization->clearAuth();
        dialogAuthorization->show();
    }
    // The busy state ends 5 s after the latest press; the event loop is not entered here.
    const quint32 token = ++m_authBusyToken;
    // Each wait remembers its own token. Presses at 0 s and 3 s leave waits ending at 5 s and 8 s;
    // the first finds a newer token and does nothing, so authBusy clears at 8 s.
    ClockService::instance().singleShot(5000, this, [this, token] {
        if (token == m_authBusyToken)
            authBusy = 0;
    });
}

void PrintAccessCodes::ondialogAuthorizationAccepted()
{
    // The codes are derived on a thread of their own; the prompt says it is checking meanwhile.
    const QString typed = dialogAuthorization->getAuth();
    // The typed text has been copied above, because this empties the prompt.
    dialogAuthorization->clearAuth();
    if (!parts->codes->checkAnyInBackground(PrintSetting::accessCodeNames(), typed, [this](AccessCodeStore::Check result, int row) {
            dialogAuthorization->setChecking(false);
            applyCodeEntry(result, row);
        }))
        return;   // the previous try is still being checked
    dialogAuthorization->setChecking(true);
}

void PrintAccessCodes::applyCodeEntry(AccessCodeStore::Check result, int row)
{
    // The values count from 0 and must keep the order of PrintSetting::accessCodeNames(), the list
    // the check runs over; a name inserted there needs its row inserted here.
    enum Row { Engineering, Maintenance, Service, Special, Full, Decimal, Hide, MetreTab, SkipTab, SegmentTab, Vpn };
    if (result != AccessCodeStore::Check::Accepted) {
        authLevel = 0;
        if (result == AccessCodeStore::Check::Locked)
            MessageBoxService::critical(nullptr, PrintSetting::tr("错误"), PrintSetting::tr("密码错误次数过多，请30秒后再试"));
        else
            MessageBoxService::critical(nullptr, PrintSetting::tr("错误"), PrintSetting::tr("密码：") + PrintSetting::tr(" 不存在"));
        endCodeEntry();
        return;
    }
    SysParaRecord *p = sysPara ? &sysPara->para : nullptr;
    switch (row) {
    // Only the level changes. The displays are redrawn from the flags as they stand, so
    // engineeringModeFlag is not raised by these two codes.
    case Engineering:
    case Service:
        authLevel = row == Engineering ? PrintSetting::AUTH_LEVEL_ENGINEERING : PrintSetting::AUTH_LEVEL_SERVICE;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        ModuleDecimalDisplay();
        ModuleHideDisplay();
        break;
    case Maintenance:
        authLevel = PrintSetting::AUTH_LEVEL_MAINTENANCE;
        break;
    // This code does not raise authLevel. While the level is 0 the button keeps opening the
    // prompt, so entering the same code again switches the setting back off.
    case Special:
        specialSettingsFlag ^= 1;
        SpecailSettingsDisplay();
        break;
    case Full:
        engineeringModeFlag = 1;
        authLevel = PrintSetting::AUTH_LEVEL_FULL;
        specialSettingsFlag = 1;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        // Has to follow EngineeringModeDisplay(), which ends by hiding the decimal and
        // hidden-value fields when their flags are 0; this call shows both groups again.
        ModuleDecimalHideDisplay(p && p->specialCondition != 0);
        specailMachineSetting(true);
        break;
    case Decimal:
        // With the hidden value on and decimals off, the code sets the decimal flag to 1,
        // ModuleDecimalDisplay() drops moduleHideFlag to 0, and ModuleHideDisplay() then hides
        // those fields. moduleHide is therefore stored only after the displays have run.
        moduleDecimalFlag ^= 1;
        if (p)
            p->moduleDecimal = moduleDecimalFlag;
        ModuleDecimalDisplay();
        ModuleHideDisplay();
        if (p)
            p->moduleHide = moduleHideFlag;
        break;
    case Hide:
        // The display of the flag just flipped must run first. If ModuleDecimalDisplay() ran while
        // moduleDecimalFlag was still 1, it would clear moduleHideFlag and undo this entry.
        moduleHideFlag ^= 1;
        if (p)
            p->moduleHide = moduleHideFlag;
        ModuleHideDisplay();
        ModuleDecimalDisplay();
        if (p)
            p->moduleDecimal = moduleDecimalFlag;
        break;
    case MetreTab:
    case SkipTab: {
        QTabWidget *tabs = row == MetreTab ? ui->tabWidget_2 : ui->tabWidget;
        QWidget *tab = row == MetreTab ? ui->tab_9 : ui->tab_6;
        // Without a record the toggle works on this local, which starts from whether the tab is
        // shown now; nothing is remembered then.
        quint8 dummy = tabs->indexOf(tab) >= 0;
        quint8 &stored = p ? (row == MetreTab ? p->metreMarkTab : p->skipMetreTab) : dummy;
        // The stored flag decides, not the tab bar. If the full code has already shown the tab
        // while the flag is 0, this code leaves it shown and sets the flag to 1.
        if (stored)
            hideTab(tabs, tab);
        else
            showTab(tabs, tab,
                    row == MetreTab ? QT_TRANSLATE_NOOP("PrintSetting", "米标显示")
                                    : QT_TRANSLATE_NOOP("PrintSetting", "跳米设置"));
        stored ^= 1;
        break;
    }
    case SegmentTab: {
        quint8 dummy = ui->tabWidget_2->indexOf(ui->tab_12) >= 0;
        quint8 &stored = p ? p->segmentTabShown : dummy;
        if (stored) {
            // Both groups are switched off, check box and switch alike, before the tab goes, so
            // that no group stays on without a visible control.
            for (int c = 0; c < 2; ++c) {
                ui->group[c].enable->setChecked(false);
                parts->segments->setGroupSwitch(c, false);
            }
            hideTab(ui->tabWidget_2, ui->tab_12);
        } else {
            showTab(ui->tabWidget_2, ui->tab_12, QT_TRANSLATE_NOOP("PrintSetting", "分段计米"));
        }
        stored ^= 1;
        break;
    }
    case Vpn:
        vpnAddressDialog->setNodeIpAndPrivateIp(false);
        vpnAddressDialog->show();
        break;
    default:
        break;
    }
    endCodeEntry();
}

void PrintAccessCodes::endCodeEntry()
{
    // Runs after refused codes too. Codes that only toggle a display leave authLevel at 0, so they
    // also clear the software-update unlock and keep the button asking for a password.
    emit page->authChanged(authLevel);
    if (authLevel == 0)
        lockSoftwareUpdate();
    ui->pushButtonAuth->setText(authLevel == 0 ? PrintSetting::tr("输入密码") : PrintSetting::tr("取消授权"));
}

void PrintAccessCodes::lockSoftwareUpdate()
{
    // Nobody logged in: the next software update asks for the service password again.
    if (sysPara)
        sysPara->status.pendingBits &= quint8(~0x03);
}

void PrintAccessCodes::SpecailSettingsDisplay()
{
    const bool on = specialSettingsFlag != 0;
    if (on)
        showTab(ui->tabWidget_2, ui->tab_11, QT_TRANSLATE_NOOP("PrintSetting", "打印电压缩放"));
    else
        hideTab(ui->tabWidget_2, ui->tab_11);
    QWidget *widgets[] = {ui->comboBoxIndustry,     ui->checkBoxNewAmplifyPlate, ui->comboBoxRecommendedPrintSpeed,
                          ui->checkBoxPrintOnce,    ui->checkBoxReciclar,        ui->lockoulsepushButton,
                          ui->pushButtonRecommendedSetting, ui->checkBox_FastMode};
    for (QWidget *w : widgets)
        w->setVisible(on);
}

void PrintAccessCodes::EngineeringModeDisplay()
{
    const bool on = engineeringModeFlag != 0;
    if (on) {
        showTab(ui->tabWidget_2, ui->tab_9, QT_TRANSLATE_NOOP("PrintSetting", "米标显示"));
        // Added again after tab_9, which showTab() has just moved to the end, so the voltage tab
        // keeps its place behind it.
        if (specialSettingsFlag)
            showTab(ui->tabWidget_2, ui->tab_11, QT_TRANSLATE_NOOP("PrintSetting", "打印电压缩放"));
        showTab(ui->tabWidget, ui->tab_8, QT_TRANSLATE_NOOP("PrintSetting", "计数器3设置"));
        showTab(ui->tabWidget, ui->tab_6, QT_TRANSLATE_NOOP("PrintSetting", "跳米设置"));
    } else {
        if (ui->tabWidget_2->indexOf(ui->tab_9) > 0)
            hideTab(ui->tabWidget_2, ui->tab_9);
        hideTab(ui->tabWidget, ui->tab_8);
        hideTab(ui->tabWidget, ui->tab_6);
    }
    QWidget *widgets[] = {ui->checkBoxSpeedOver,   ui->checkBoxSuspendAfterPhaseFault,     ui->checkmode0211,
                          ui->checkVol1of8En,      ui->checkBoxStopCounterMeterAfterFault, ui->checkBoxEleEyeRetrigDis,
                          ui->radioButtonFUllColFIxVal, ui->checkBoxCharWidthSet,          ui->radioCNT3,
                          ui->label_35,            ui->spinBoxdecimalpointnum,             ui->label_7,
                          ui->label_6,             ui->label_34,                           ui->radioButtonSpecialCondition,
                          ui->spinBoxHiddenValue,  ui->spinBoxConditionValue,              ui->spinBoxMeterEnable};
    for (QWidget *w : widgets)
        w->setVisible(on);
    // These two have the last word on the decimal and hidden-value fields that the loop has just
    // shown or hidden: with both flags at 0 the fields end up hidden even in engineering mode.
    ModuleDecimalDisplay();
    ModuleHideDisplay();
}

void PrintAccessCodes::ModuleDecimalDisplay()
{
    if (moduleDecimalFlag) {
        ui->label_35->setVisible(true);
        ui->spinBoxdecimalpointnum->setVisible(true);
        // Decimals and the hidden value exclude each other. The decimal field is not enabled here;
        // the off branch of ModuleHideDisplay() does that, which is why callers run both methods.
        moduleHideFlag = 0;
        ui->radioButtonSpecialCondition->setChecked(false);
    } else {
        ui->spinBoxdecimalpointnum->setValue(0);
        ui->spinBoxdecimalpointnum->setEnabled(false);
        ui->radioButtonSpecialCondition->setEnabled(true);
        ui->label_35->setVisible(false);
        ui->spinBoxdecimalpointnum->setVisible(false);
    }
}

QList<QWidget *> PrintAccessCodes::hiddenValueWidgets() const
{
    return {ui->label_7, ui->label_6, ui->label_34, ui->radioButtonSpecialCondition,
            ui->spinBoxHiddenValue, ui->spinBoxConditionValue, ui->spinBoxMeterEnable};
}

void PrintAccessCodes::ModuleHideDisplay()
{
    const QList<QWidget *> widgets = hiddenValueWidgets();
    if (moduleHideFlag) {
        for (QWidget *w : widgets)
            w->setVisible(true);
        // Switching the hidden value on drops the decimals everywhere: the flag, the field, and
        // bits 6 and 7 of printBits2 when there is a record.
        moduleDecimalFlag = 0;
        ui->spinBoxdecimalpointnum->setValue(0);
        if (sysPara) {
            setBit(sysPara->para.printParaRegs.printBits2, 7, false);
            setBit(sysPara->para.printParaRegs.printBits2, 6, false);
        }
    } else {
        ui->radioButtonSpecialCondition->setChecked(false);
        ui->spinBoxdecimalpointnum->setEnabled(true);
        for (QWidget *w : widgets)
            w->setVisible(false);
    }
}

// Shows both groups at once but enables only one: the three hidden-value fields when hiddenValueOn
// is true, otherwise the decimal field. The display flags stay as they are.
void PrintAccessCodes::ModuleDecimalHideDisplay(bool hiddenValueOn)
{
    const QList<QWidget *> widgets = hiddenValueWidgets();
    for (QWidget *w : widgets)
        w->setVisible(true);
    ui->spinBoxHiddenValue->setEnabled(hiddenValueOn);
    ui->spinBoxMeterEnable->setEnabled(hiddenValueOn);
    ui->spinBoxConditionValue->setEnabled(hiddenValueOn);
    ui->radioButtonSpecialCondition->setChecked(hiddenValueOn);
    ui->label_35->setVisible(true);
    ui->spinBoxdecimalpointnum->setVisible(true);
    ui->spinBoxdecimalpointnum->setEnabled(!hiddenValueOn);
}

void PrintAccessCodes::specailMachineSetting(bool on)
{
    ui->checkBox_ReclaimPumpEnable->setEnabled(on);
    ui->spinBox_gearPumpSpeedAlarm->setEnabled(on);
}

// Needs a record. The metre and skip-metre tabs are only added here, never removed, while the
// segment tab follows its flag both ways. Tabs already shown keep their position, unlike with
// showTab().
void PrintAccessCodes::showOptionalTabs()
{
    const SysParaRecord &p = sysPara->para;
    if (p.metreMarkTab && ui->tabWidget_2->indexOf(ui->tab_9) < 0)
        ui->tabWidget_2->addTab(ui->tab_9, PrintSetting::tr("米标显示"));
    if (p.skipMetreTab && ui->tabWidget->indexOf(ui->tab_6) < 0)
        ui->tabWidget->addTab(ui->tab_6, PrintSetting::tr("跳米设置"));
    const int segment = ui->tabWidget_2->indexOf(ui->tab_12);
    if (segment >= 0 && !p.segmentTabShown)
        ui->tabWidget_2->removeTab(segment);
    else if (segment < 0 && p.segmentTabShown)
        ui->tabWidget_2->addTab(ui->tab_12, PrintSetting::tr("分段计米"));
}

// Looks only at AUTH_NETWORK_MANAGE in level, and enables or greys the fields without hiding them.
void PrintAccessCodes::updateAuthorization(int level)
{
    const bool on = level & AUTH_NETWORK_MANAGE;
    QWidget *widgets[] = {ui->checkBoxScanInverse,  ui->labelRowSequenceMode,   ui->spinBoxRowSequenceMode,
                          ui->labelReducedPixelNum, ui->spinBoxReducedPixelNum, ui->pushButtonClearRunTime};
    for (QWidget *w : widgets)
        w->setEnabled(on);
}

void PrintAccessCodes::bindVpnEdge(VpnEdge *vpn) { vpnAddressDialog->setVpnEdge(vpn); }
