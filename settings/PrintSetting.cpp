/*
 * Builds the print-settings page and hands its calls to the part objects that do the work. The
 * constructor creates the form, then the parts, then arranges the tabs, and listens to tab changes
 * only after that. The methods behind it hold almost no logic: they choose the part and, for the
 * two segment tables, the index 0 or 1. Control can also start in a part and return through the
 * page, as with the metre display, whose timer and dialog are connected to page slots that call
 * the same part again. The forwarding methods use m_parts directly, so they may run only between
 * the creation of the parts and the destructor.
 */
#include "settings/PrintSetting.h"

#include "core/BuildProfile.h"
#include "window/LogInfo.h"
#include "core/Public.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintCounterFields.h"
#include "settings/PrintCounterSegments.h"
#include "settings/PrintGeneralFields.h"
#include "settings/PrintMetreDisplay.h"
#include "settings/PrintModelOptions.h"
#include "settings/PrintSettingParts.h"
#include "settings/PrintAlternateModes.h"
#include "settings/PrintVarLength.h"
#include "settings/Ui_PrintSetting.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>

PrintSetting::PrintSetting(QWidget *parent) : QWidget(parent), ui(new Ui_PrintSetting)
{
    // The form comes first because the parts work on its widgets. m_parts is still null here and
    // stays so until the constructor of PrintSettingParts has returned, so a part must not call a
    // forwarding method of the page while it is being built.
    ui->setupUi(this);
    // The combo box takes ownership of the view, so the destructor has nothing to delete for it.
    ui->comboBoxPrintMode->setView(new QListView(ui->comboBoxPrintMode));
    m_parts = new PrintSettingParts(this);
    // The comparison is exact: any name other than "Chinese", an empty one included, gets the
    // second picture.
    ui->labelZFGD->setPixmap(QPixmap(Public::ReadLanguageName() == "Chinese" ? ":/image/AH12.png" : ":/image/AH13.png"));

    // Tab arrangement.
    ui->tabWidget_2->removeTab(ui->tabWidget_2->indexOf(ui->tab_4));
    // The first tab is selected after tab_4 has been taken out, so index 0 refers to the tabs that
    // remain.
    ui->tabWidget_2->setCurrentIndex(0);
    ui->tabWidget->setCurrentIndex(0);
    // A style sheet without a selector also reaches the child widgets, so the whole content of
    // tab_2 turns blue unless a child sets its own colour.
    ui->tab_2->setStyleSheet("color:blue");
    m_parts->segments->setUpTables();
    m_parts->access->accessDisplays();
    // Removing from the end keeps the remaining indexes valid. removeTab only takes the page out
    // of the tab widget and does not delete it, so the pages can be added again later.
    while (ui->tabWidget_3->count() > 0)
        ui->tabWidget_3->removeTab(ui->tabWidget_3->count() - 1);
    // Connected after the tables are set up and the first tabs selected, so the tab changes made
    // above do not run the segment code.
    connect(ui->tabWidget_2, &QTabWidget::currentChanged, this, &PrintSetting::currentChanged);
    m_parts->segments->rememberKeptVisibility();
    // With the profile flag set, the segment tab goes in at the end of the row during
    // construction; otherwise the constructor does not add it.
    if (BuildProfile::current().segmentedMeteringTabAlways)
        ui->tabWidget_2->addTab(ui->tab_12, PrintSetting::tr("分段计米"));
}

// The parts go before the form because they work through its widgets; deleting ui first would
// leave them with a dangling pointer while they shut down.
PrintSetting::~PrintSetting()
{
    delete m_parts;   // its code checks end first
    m_parts = nullptr;
    delete ui;
}

// The list is built once on the first call, and the reference stays valid until the program ends.
// The order is the order of trying, so inserting or moving a name changes which code is tried
// first.
const QStringList &PrintSetting::accessCodeNames()
{
    static const QStringList names{"engineeringLevelCode", "maintenanceLevelCode", "serviceLevelCode",
                                   "specialSettingsCode",  "fullLevelCode",        "moduleDecimalCode",
                                   "moduleHideCode",       "metreTabCode",         "skipMetreTabCode",
                                   "segmentTabCode",       "vpnDialogCode"};
    return names;
}

// Kept out of accessCodeNames, so a loop over that list does not try the variable-length code.
const char *const PrintSetting::VarLengthCodeName = "varLengthCode";

// The program version comes from the build profile, while the FPGA version is whatever the caller
// passes in.
void PrintSetting::showMachInfo(QString fpgaVersion)
{
    LogInfo::showMachineInformation(QStringLiteral("QString SerialNum"), BuildProfile::current().machineInfoVersion(),
                                    fpgaVersion);
}

// A slot without arguments for the same fill. It leaves atStart at false, so settings that cannot
// be printed are shown in a box and not just logged.
void PrintSetting::PrintupdateSysParaToUI()
{
    if (BuildProfile::current().counterGroupTrace)
        qDebug() << "PrintupdateSysParaToUI";
    updateSysParaToUI();
}

// Access codes and the tabs they show
void PrintSetting::updateAuthorization(int level) { m_parts->access->updateAuthorization(level); }
void PrintSetting::on_pushButtonAuth_pressed() { m_parts->access->on_pushButtonAuth_pressed(); }
// Second half of the login: the access button shows the prompt, and its acceptance arrives here.
void PrintSetting::ondialogAuthorizationAccepted() { m_parts->access->ondialogAuthorizationAccepted(); }
void PrintSetting::SpecailSettingsDisplay() { m_parts->access->SpecailSettingsDisplay(); }
void PrintSetting::EngineeringModeDisplay() { m_parts->access->EngineeringModeDisplay(); }
void PrintSetting::ModuleDecimalDisplay() { m_parts->access->ModuleDecimalDisplay(); }
void PrintSetting::ModuleHideDisplay() { m_parts->access->ModuleHideDisplay(); }
void PrintSetting::ModuleDecimalHideDisplay(bool hiddenValueOn) { m_parts->access->ModuleDecimalHideDisplay(hiddenValueOn); }
void PrintSetting::specailMachineSetting(bool on) { m_parts->access->specailMachineSetting(on); }
void PrintSetting::bindVpnEdge(VpnEdge *vpn) { m_parts->access->bindVpnEdge(vpn); }

// Machine models
void PrintSetting::getFpgaVersionSetDisable() { m_parts->model->getFpgaVersionSetDisable(); }
// The model part calls its own option sets directly when it detects the model; these four entries
// let other code apply a set without reading the FPGA.
void PrintSetting::uiSettingForKv16() { m_parts->model->uiSettingForKv16(); }
void PrintSetting::uiSettingForKv17() { m_parts->model->uiSettingForKv17(); }
void PrintSetting::uiSettingForKv22() { m_parts->model->uiSettingForKv22(); }
void PrintSetting::uiSettingForKv23() { m_parts->model->uiSettingForKv23(); }

// General parameters
void PrintSetting::updateSysParaToUI(bool atStart) { m_parts->general->updateSysParaToUI(atStart); }
void PrintSetting::applyUIPara() { m_parts->general->applyUIPara(); }
void PrintSetting::PrintSettingLog() { m_parts->general->PrintSettingLog(); }
void PrintSetting::on_pushButtonApply_pressed() { m_parts->general->on_pushButtonApply_pressed(); }
void PrintSetting::on_pushButtonRecommendedSetting_clicked() { m_parts->general->on_pushButtonRecommendedSetting_clicked(); }
void PrintSetting::autoUpdateFontWidth(unsigned int columns) { m_parts->general->autoUpdateFontWidth(columns); }
void PrintSetting::on_checkBoxSuspendAfterPhaseFault_clicked() { m_parts->general->on_checkBoxSuspendAfterPhaseFault_clicked(); }
void PrintSetting::on_checkBoxPowerOffAfterPhaseFault_clicked() { m_parts->general->on_checkBoxPowerOffAfterPhaseFault_clicked(); }
// A spin box emits valueChanged for a setValue from code as well as for typing, so filling the
// page can reach this slot too. The same holds for the index slots of the combo boxes.
void PrintSetting::on_spinBoxLastLineEndPointFixedValue_valueChanged(int value)
{
    m_parts->general->on_spinBoxLastLineEndPointFixedValue_valueChanged(value);
}
void PrintSetting::on_spinBoxExpiryDate_valueChanged(int value) { m_parts->general->on_spinBoxExpiryDate_valueChanged(value); }
void PrintSetting::on_CBDateFormat1_currentIndexChanged(int index) { m_parts->general->on_CBDateFormat1_currentIndexChanged(index); }
// clicked comes from the user's click and not from setChecked, so a fill or an option set that
// changes the box does not pass through here.
void PrintSetting::on_checkVol1of8En_clicked(bool checked) { m_parts->general->on_checkVol1of8En_clicked(checked); }
void PrintSetting::on_checkmode0211_clicked(bool checked) { m_parts->general->on_checkmode0211_clicked(checked); }
void PrintSetting::on_spinBoxColDelay_valueChanged(int value) { m_parts->general->on_spinBoxColDelay_valueChanged(value); }
void PrintSetting::on_radioButtonFUllColFIxVal_clicked(bool checked) { m_parts->general->on_radioButtonFUllColFIxVal_clicked(checked); }
void PrintSetting::on_checkBox_FastMode_clicked() { m_parts->general->on_checkBox_FastMode_clicked(); }
void PrintSetting::on_pushButtonClearRunTime_pressed() { m_parts->general->on_pushButtonClearRunTime_pressed(); }
// The export is done by the general part, although the header lists this slot with alternate
// printing.
void PrintSetting::on_pushButtonRanddomBackUP_pressed() { m_parts->general->on_pushButtonRanddomBackUP_pressed(); }

// Alternate, skip-metre and hidden-value printing
void PrintSetting::on_comboBoxAlterPrintEnable_currentIndexChanged(int index)
{
    m_parts->special->on_comboBoxAlterPrintEnable_currentIndexChanged(index);
}
void PrintSetting::on_radioButtonSpecialCondition_clicked(bool checked) { m_parts->special->on_radioButtonSpecialCondition_clicked(checked); }

// Counters
void PrintSetting::updateSysStatusToUI() { m_parts->counters->updateSysStatusToUI(); }
// Handled by the counters part, although the header lists the slot among the general fields.
void PrintSetting::on_lockoulsepushButton_clicked() { m_parts->counters->on_lockoulsepushButton_clicked(); }
void PrintSetting::on_checkBoxResetCnt1CurrValue_released() { m_parts->counters->on_checkBoxResetCnt1CurrValue_released(); }
void PrintSetting::on_checkBoxResetCnt2CurrValue_released() { m_parts->counters->on_checkBoxResetCnt2CurrValue_released(); }
void PrintSetting::on_checkBoxResetCnt3CurrValue_released() { m_parts->counters->on_checkBoxResetCnt3CurrValue_released(); }
void PrintSetting::on_pushOnlyCNT1Clear_pressed() { m_parts->counters->on_pushOnlyCNT1Clear_pressed(); }
void PrintSetting::on_pushOnlyCNT2Clear_pressed() { m_parts->counters->on_pushOnlyCNT2Clear_pressed(); }
void PrintSetting::on_pushOnlyCNT3Clear_pressed() { m_parts->counters->on_pushOnlyCNT3Clear_pressed(); }
void PrintSetting::on_checkBoxSaveCNTStateValue_released() { m_parts->counters->on_checkBoxSaveCNTStateValue_released(); }
void PrintSetting::on_checkBoxCircleProductCnt_released() {}
void PrintSetting::on_spinBoxCnt1EndValue_valueChanged(int value) { m_parts->counters->on_spinBoxCnt1EndValue_valueChanged(value); }
void PrintSetting::setCNT1BackColor(bool used) { m_parts->counters->setCNT1BackColor(used); }
void PrintSetting::setCNT2BackColor(bool used) { m_parts->counters->setCNT2BackColor(used); }
void PrintSetting::setCNT3BackColor(bool used) { m_parts->counters->setCNT3BackColor(used); }

// Counter segments (counter 0 is counter 1)
void PrintSetting::currentChanged(int index) { m_parts->segments->currentChanged(index); }
int PrintSetting::getCurrentTabWidget() const { return m_parts->segments->getCurrentTabWidget(); }
// From here on the methods come in pairs that differ only in the index: 0 is the table of counter
// 1, and 1 the table of counter 2. A swapped index would edit the other counter's segments.
void PrintSetting::LoadCnt1GroupSettingsToUI() { m_parts->segments->loadGroups(0); }
void PrintSetting::LoadCnt2GroupSettingsToUI() { m_parts->segments->loadGroups(1); }
void PrintSetting::ApplyCnt1GroupSetting() { m_parts->segments->applyGroups(0); }
void PrintSetting::ApplyCnt2GroupSetting() { m_parts->segments->applyGroups(1); }
void PrintSetting::rowWidgetCreate(int row) { m_parts->segments->createDefaultRow(0, row); }
void PrintSetting::rowWidgetCreate2(int row) { m_parts->segments->createDefaultRow(1, row); }
// Takes two absolute rows, unlike the Up and Down buttons, which pass a step for the current row.
void PrintSetting::moveRow(int from, int to) { m_parts->segments->moveGroupRow(0, from, to); }
void PrintSetting::moveRow_2(int from, int to) { m_parts->segments->moveGroupRow(1, from, to); }
void PrintSetting::updateCnt1GroupsTblWgt() { m_parts->segments->colourGroups(0); }
void PrintSetting::updateCnt2GroupsTblWgt() { m_parts->segments->colourGroups(1); }
// Recolours the table only when the running segment moves on; a call with false leaves it
// untouched.
void PrintSetting::onUpdateCnt1GroupDisp(bool bChangeToNext)
{
    if (bChangeToNext)
        m_parts->segments->colourGroups(0);
}
void PrintSetting::onUpdateCnt2GroupDisp(bool bChangeToNext)
{
    if (bChangeToNext)
        m_parts->segments->colourGroups(1);
}
void PrintSetting::on_checkBoxGroupCnt1_clicked(bool checked) { m_parts->segments->setGroupSwitch(0, checked); }
void PrintSetting::on_checkBoxGroupCnt_2_clicked(bool checked) { m_parts->segments->setGroupSwitch(1, checked); }
// The Cnt3 in these button names does not mean counter 3: the plain name works on counter 1 and
// the suffix _2 on counter 2. The slots follow pressed, so they act when the button goes down and
// not on release.
void PrintSetting::on_Cnt3AddRowBtn_pressed() { m_parts->segments->addRow(0); }
void PrintSetting::on_Cnt3AddRowBtn_2_pressed() { m_parts->segments->addRow(1); }
void PrintSetting::on_Cnt3InsertRowBtn_pressed() { m_parts->segments->insertRow(0); }
void PrintSetting::on_Cnt3InsertRowBtn_2_pressed() { m_parts->segments->insertRow(1); }
void PrintSetting::on_Cnt3RemoveRowBtn_pressed() { m_parts->segments->removeRow(0); }
void PrintSetting::on_Cnt3RemoveRowBtn_2_pressed() { m_parts->segments->removeRow(1); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_pressed() { m_parts->segments->removeAllRows(0); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_2_pressed() { m_parts->segments->removeAllRows(1); }
// The last argument is the direction: -1 moves the current row up, 1 moves it down.
void PrintSetting::on_pushButtonUpRow_clicked() { m_parts->segments->moveCurrentRow(0, -1); }
void PrintSetting::on_pushButtonUpRow_2_clicked() { m_parts->segments->moveCurrentRow(1, -1); }
void PrintSetting::on_pushButtonDownRow_clicked() { m_parts->segments->moveCurrentRow(0, 1); }
void PrintSetting::on_pushButtonDownRow_2_clicked() { m_parts->segments->moveCurrentRow(1, 1); }
// Despite the shared name, the buttons with suffix _3 and _4 remove no rows: they clear the loop
// count of counter 1 and counter 2.
void PrintSetting::on_cnt3RemoveAllRowsBtn_3_pressed() { m_parts->segments->clearLoopCount(0); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_4_pressed() { m_parts->segments->clearLoopCount(1); }

// Metre display
void PrintSetting::on_metreCountButton_clicked() { m_parts->metre->on_metreCountButton_clicked(); }
// Called by the metre part's timer every 500 ms while the display is open; the tick goes from the
// part to the page and back.
void PrintSetting::refreshtimerHandler() { m_parts->metre->refreshtimerHandler(); }
// Both accepted and rejected of the display dialog are connected here, so the refresh stops
// whichever way it is closed.
void PrintSetting::ondialogShowCounterAccepted() { m_parts->metre->ondialogShowCounterAccepted(); }
// With a rangeEnd of 500 the fields show 0 and 500 and the record gets the end 500 at once, while
// the start waits for Apply. While the display is open, the next tick puts the dialog's own range
// end back if it differs.
void PrintSetting::applyMetreRange(int rangeEnd) { m_parts->metre->applyMetreRange(rangeEnd); }

// Variable length
void PrintSetting::on_checkVarLenChg() { m_parts->varLength->on_checkVarLenChg(); }
// Stands between the other two steps: the button shows the prompt, its acceptance arrives here,
// and on_VarLenSet takes the dialog's values into the record.
void PrintSetting::ondialogAuthVarSetAccepted() { m_parts->varLength->ondialogAuthVarSetAccepted(); }
void PrintSetting::on_VarLenSet() { m_parts->varLength->on_VarLenSet(); }
