#include "settings/PrintSetting.h"

#include "core/AccessCodeStore.h"
#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/LogInfo.h"
#include "core/Public.h"
#include "core/RandomCodeLog.h"
#include "core/SysPara.h"
#include "window/DlgInputAddr.h"
#include "platform/ClockService.h"
#include "platform/ClockTimer.h"
#include "platform/MessageBoxService.h"
#include "platform/fpga/FpgaDigits.h"
#include "settings/DialogAuthorization.h"
#include "settings/DialogShowCounter.h"
#include "settings/DlgVarLength.h"
#include "settings/FieldSpinBox.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <climits>
#include <cstring>

namespace {

void setBit(quint8 &byte, int bit, bool on)
{
    if (on)
        byte = quint8(byte | (1u << bit));
    else
        byte = quint8(byte & ~(1u << bit));
}
bool bit(quint8 byte, int b) { return (byte >> b) & 1; }

// A list index for the record: the stored value stays when the list shows no entry.
int listValue(const QComboBox *box, int stored) { return box->currentIndex() >= 0 ? box->currentIndex() : stored; }

// Cells take the digits the FPGA can carry (eight decimal digits in hexadecimal nibbles).
constexpr int CellDigits = 8;
constexpr int MaxGroupRows = 50;

} // namespace

PrintSetting::PrintSetting(QWidget *parent) : QWidget(parent), ui(new Ui_PrintSetting)
{
    ui->setupUi(this);
    ui->comboBoxPrintMode->setView(new QListView(ui->comboBoxPrintMode));
    m_codes = new AccessCodeStore(QStringLiteral("print"));   // the access and variable-length prompts
    dialogAuthorization = new DialogAuthorization;
    dialogAuthorization->hide();
    connect(dialogAuthorization, &QDialog::accepted, this, &PrintSetting::ondialogAuthorizationAccepted);
    dialogShowCounter = new DialogShowCounter(this);
    dialogShowCounter->setLCDframe();
    dialogShowCounter->hide();
    connect(dialogShowCounter, &QDialog::accepted, this, &PrintSetting::ondialogShowCounterAccepted);
    connect(dialogShowCounter, &QDialog::rejected, this, &PrintSetting::ondialogShowCounterAccepted);
    refreshTimer = new ClockTimer(this);
    connect(refreshTimer, &ClockTimer::timeout, this, &PrintSetting::refreshtimerHandler);
    dialogAuthVarSet = new DialogAuthorization;
    dialogAuthVarSet->hide();
    connect(dialogAuthVarSet, &QDialog::accepted, this, &PrintSetting::ondialogAuthVarSetAccepted);
    dlgVarLength = new DlgVarLength(this);
    dlgVarLength->hide();
    connect(dlgVarLength, &DlgVarLength::on_set, this, &PrintSetting::on_VarLenSet);
    connect(ui->pushButtonVAR, &QPushButton::pressed, this, &PrintSetting::on_checkVarLenChg);
    // The window starts the VPN client once; this dialog only edits its settings.
    vpnAddressDialog = new DlgInputAddr(this);
    vpnAddressDialog->loadAddresses();
    vpnAddressDialog->hide();
    ui->labelZFGD->setPixmap(QPixmap(Public::ReadLanguageName() == "Chinese" ? ":/image/AH12.png" : ":/image/AH13.png"));

    // Tab arrangement.
    ui->tabWidget_2->removeTab(ui->tabWidget_2->indexOf(ui->tab_4));
    ui->tabWidget_2->setCurrentIndex(0);
    ui->tabWidget->setCurrentIndex(0);
    ui->tab_2->setStyleSheet("color:blue");
    for (int c = 0; c < 2; ++c) {
        QTableWidget *t = groupTableWidget(c);
        t->setHorizontalHeaderLabels({QObject::tr("起始值"), QObject::tr("结束值"), QObject::tr("循环值")});
        t->setColumnHidden(3, true);
        t->setColumnWidth(2, 120);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setFixedWidth(60);
        t->horizontalHeader()->setHighlightSections(false);
        t->verticalHeader()->setHighlightSections(false);
        t->setFocusPolicy(Qt::NoFocus);
    }
    accessDisplays();
    while (ui->tabWidget_3->count() > 0)
        ui->tabWidget_3->removeTab(ui->tabWidget_3->count() - 1);
    connect(ui->tabWidget_2, &QTabWidget::currentChanged, this, &PrintSetting::currentChanged);
    QWidget *kept[5] = {ui->label_35, ui->spinBoxdecimalpointnum, ui->pushButtonVAR, ui->checkVARLEN, ui->label_2};
    for (int i = 0; i < 5; ++i)
        m_savedVisible[i] = kept[i]->isVisible();
    if (BuildProfile::current().segmentedMeteringTabAlways)
        ui->tabWidget_2->addTab(ui->tab_12, PrintSetting::tr("分段计米"));
}

PrintSetting::~PrintSetting()
{
    delete m_codes;   // first: a check still running ends, and its answer never comes
    delete dialogAuthVarSet;
    delete dialogAuthorization;
    delete ui;
}

// ---------------------------------------------------------------------------------------------
// Tabs

void PrintSetting::accessDisplays()
{
    specialSettingsFlag = 0;
    SpecailSettingsDisplay();
    engineeringModeFlag = 0;
    EngineeringModeDisplay();
    moduleDecimalFlag = 0;
    ModuleDecimalDisplay();
    authBusy = 0;
    moduleHideFlag = 0;
    ModuleHideDisplay();
    specailMachineSetting(false);
}

void PrintSetting::showTab(QTabWidget *tabs, QWidget *page, const char *title)
{
    hideTab(tabs, page);
    tabs->addTab(page, PrintSetting::tr(title));
}

void PrintSetting::hideTab(QTabWidget *tabs, QWidget *page)
{
    const int i = tabs->indexOf(page);
    if (i >= 0)
        tabs->removeTab(i);
}

const QStringList &PrintSetting::accessCodeNames()
{
    static const QStringList names{"engineeringLevelCode", "maintenanceLevelCode", "serviceLevelCode",
                                   "specialSettingsCode",  "fullLevelCode",        "moduleDecimalCode",
                                   "moduleHideCode",       "metreTabCode",         "skipMetreTabCode",
                                   "segmentTabCode",       "vpnDialogCode"};
    return names;
}

const char *const PrintSetting::VarLengthCodeName = "varLengthCode";

void PrintSetting::on_pushButtonAuth_pressed()
{
    authBusy = 1;
    if (authLevel != 0) {
        emit authChanged(0);
        authLevel = 0;
        lockSoftwareUpdate();
        ui->pushButtonAuth->setText(tr("输入密码"));
        engineeringModeFlag = 0;
        specialSettingsFlag = 0;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        if (sysPara)
            updateSysParaToUI();
        specailMachineSetting(false);
    } else {
        dialogAuthorization->clearAuth();
        dialogAuthorization->show();
    }
    // The busy state ends 5 s after the latest press; the event loop is not entered here.
    const quint32 token = ++m_authBusyToken;
    ClockService::instance().singleShot(5000, this, [this, token] {
        if (token == m_authBusyToken)
            authBusy = 0;
    });
}

void PrintSetting::ondialogAuthorizationAccepted()
{
    // The codes are derived on a thread of their own; the prompt says it is checking meanwhile.
    const QString typed = dialogAuthorization->getAuth();
    dialogAuthorization->clearAuth();
    if (!m_codes->checkAnyInBackground(accessCodeNames(), typed, [this](AccessCodeStore::Check result, int row) {
            dialogAuthorization->setChecking(false);
            applyCodeEntry(result, row);
        }))
        return;   // the previous try is still being checked
    dialogAuthorization->setChecking(true);
}

void PrintSetting::applyCodeEntry(AccessCodeStore::Check result, int row)
{
    enum Row { Engineering, Maintenance, Service, Special, Full, Decimal, Hide, MetreTab, SkipTab, SegmentTab, Vpn };
    if (result != AccessCodeStore::Check::Accepted) {
        authLevel = 0;
        if (result == AccessCodeStore::Check::Locked)
            MessageBoxService::critical(nullptr, tr("错误"), tr("密码错误次数过多，请30秒后再试"));
        else
            MessageBoxService::critical(nullptr, tr("错误"), tr("密码：") + tr(" 不存在"));
        endCodeEntry();
        return;
    }
    SysParaRecord *p = sysPara ? &sysPara->para : nullptr;
    switch (row) {
    case Engineering:
    case Service:
        authLevel = row == Engineering ? AUTH_LEVEL_ENGINEERING : AUTH_LEVEL_SERVICE;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        ModuleDecimalDisplay();
        ModuleHideDisplay();
        break;
    case Maintenance:
        authLevel = AUTH_LEVEL_MAINTENANCE;
        break;
    case Special:
        specialSettingsFlag ^= 1;
        SpecailSettingsDisplay();
        break;
    case Full:
        engineeringModeFlag = 1;
        authLevel = AUTH_LEVEL_FULL;
        specialSettingsFlag = 1;
        SpecailSettingsDisplay();
        EngineeringModeDisplay();
        ModuleDecimalHideDisplay(p && p->specialCondition != 0);
        specailMachineSetting(true);
        break;
    case Decimal:
        moduleDecimalFlag ^= 1;
        if (p)
            p->moduleDecimal = moduleDecimalFlag;
        ModuleDecimalDisplay();
        ModuleHideDisplay();
        if (p)
            p->moduleHide = moduleHideFlag;
        break;
    case Hide:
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
        QWidget *page = row == MetreTab ? ui->tab_9 : ui->tab_6;
        quint8 dummy = tabs->indexOf(page) >= 0;
        quint8 &stored = p ? (row == MetreTab ? p->metreMarkTab : p->skipMetreTab) : dummy;
        if (stored)
            hideTab(tabs, page);
        else
            showTab(tabs, page,
                    row == MetreTab ? QT_TRANSLATE_NOOP("PrintSetting", "米标显示")
                                    : QT_TRANSLATE_NOOP("PrintSetting", "跳米设置"));
        stored ^= 1;
        break;
    }
    case SegmentTab: {
        quint8 dummy = ui->tabWidget_2->indexOf(ui->tab_12) >= 0;
        quint8 &stored = p ? p->segmentTabShown : dummy;
        if (stored) {
            for (int c = 0; c < 2; ++c) {
                ui->group[c].enable->setChecked(false);
                setGroupSwitch(c, false);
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

void PrintSetting::endCodeEntry()
{
    emit authChanged(authLevel);
    if (authLevel == 0)
        lockSoftwareUpdate();
    ui->pushButtonAuth->setText(authLevel == 0 ? tr("输入密码") : tr("取消授权"));
}

void PrintSetting::lockSoftwareUpdate()
{
    // Nobody logged in: the next software update asks for the service password again.
    if (sysPara)
        sysPara->status.pendingBits &= quint8(~0x03);
}

void PrintSetting::SpecailSettingsDisplay()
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

void PrintSetting::EngineeringModeDisplay()
{
    const bool on = engineeringModeFlag != 0;
    if (on) {
        showTab(ui->tabWidget_2, ui->tab_9, QT_TRANSLATE_NOOP("PrintSetting", "米标显示"));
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
    ModuleDecimalDisplay();
    ModuleHideDisplay();
}

void PrintSetting::ModuleDecimalDisplay()
{
    if (moduleDecimalFlag) {
        ui->label_35->setVisible(true);
        ui->spinBoxdecimalpointnum->setVisible(true);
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

QList<QWidget *> PrintSetting::hiddenValueWidgets() const
{
    return {ui->label_7, ui->label_6, ui->label_34, ui->radioButtonSpecialCondition,
            ui->spinBoxHiddenValue, ui->spinBoxConditionValue, ui->spinBoxMeterEnable};
}

void PrintSetting::ModuleHideDisplay()
{
    const QList<QWidget *> widgets = hiddenValueWidgets();
    if (moduleHideFlag) {
        for (QWidget *w : widgets)
            w->setVisible(true);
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

void PrintSetting::ModuleDecimalHideDisplay(bool hiddenValueOn)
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

void PrintSetting::specailMachineSetting(bool on)
{
    ui->checkBox_ReclaimPumpEnable->setEnabled(on);
    ui->spinBox_gearPumpSpeedAlarm->setEnabled(on);
}

void PrintSetting::currentChanged(int index)
{
    QWidget *kept[5] = {ui->label_35, ui->spinBoxdecimalpointnum, ui->pushButtonVAR, ui->checkVARLEN, ui->label_2};
    const QString title = ui->tabWidget_2->tabText(index);
    if (title == PrintSetting::tr("分段计米") && ui->tabWidget_3->count() == 0) {
        ui->tabWidget_3->insertTab(0, ui->tabWidget->widget(0), PrintSetting::tr("计数器1设置"));
        ui->tabWidget_3->insertTab(1, ui->tabWidget->widget(0), PrintSetting::tr("计数器2设置"));
        for (int i = 0; i < 5; ++i) {
            m_savedVisible[i] = !kept[i]->isHidden();
            kept[i]->hide();
        }
    } else if (title == PrintSetting::tr("计数器设置")
               && ui->tabWidget->tabText(0) != PrintSetting::tr("计数器1设置")) {
        ui->tabWidget->insertTab(0, ui->tabWidget_3->widget(0), PrintSetting::tr("计数器1设置"));
        ui->tabWidget->insertTab(1, ui->tabWidget_3->widget(0), PrintSetting::tr("计数器2设置"));
        for (int i = 0; i < 5; ++i)
            kept[i]->setVisible(m_savedVisible[i]);
    }
}

int PrintSetting::getCurrentTabWidget() const
{
    const int segment = ui->tabWidget_2->indexOf(ui->tab_12);
    return segment >= 0 && segment == ui->tabWidget_2->currentIndex() && !authBusy ? 1 : 0;
}

void PrintSetting::showOptionalTabs()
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

void PrintSetting::updateAuthorization(int level)
{
    const bool on = level & AUTH_NETWORK_MANAGE;
    QWidget *widgets[] = {ui->checkBoxScanInverse,  ui->labelRowSequenceMode,   ui->spinBoxRowSequenceMode,
                          ui->labelReducedPixelNum, ui->spinBoxReducedPixelNum, ui->pushButtonClearRunTime};
    for (QWidget *w : widgets)
        w->setEnabled(on);
}

void PrintSetting::getFpgaVersionSetDisable()
{
    qDebug() << "getFpgaVersionSetDisable";
    if (!sysPara || !sysPara->devOp)
        return;
    SysStatus &s = sysPara->status;
    PrintParaRegs &r = sysPara->para.printParaRegs;
    DevOp *dev = sysPara->devOp;
    dev->readbuilDat();
    dev->readFpgaVersionNum();
    const int model = s.machineModel;
    const int type = s.fpgaVersion >> 12;
    LogInfo::setRunStatusText(tr("builTime:%1").arg(model));
    LogInfo::setRunStatusText(tr("fpgaVersionNum: %1").arg(s.fpgaVersion));
    LogInfo::setRunStatusText(tr("FPGAType: %1").arg(type));
    LogInfo::setRunStatusText(tr("FPGAChip: %1").arg(s.fpgaChip == 1 ? "E15" : s.fpgaChip == 2 ? "E22" : "Null"));

    // First match wins; an unknown model keeps the class it had.
    if (model == 66)
        s.modelClass = 1;
    else if (model == 67 && type != 1)
        s.modelClass = 2;
    else if (model == 72 && type != 5)
        s.modelClass = 3;
    else if (model == 73 && type != 4)
        s.modelClass = 4;
    LogInfo::setRunStatusText(tr("FPGAVersion: %1").arg(model));
    LogInfo::setRunStatusText(tr("FPGAType: %1").arg(s.modelClass));

    if (model == 67) {
        s.shortBuffer2 = 1;
        ui->checkBox_FastMode->setEnabled(true);
    }
    if (model == 67 && s.modelClass == 0) {
        if (bit(r.printBits2, 4))
            uiSettingForKv16();
        else
            uiSettingForKv17();
    } else if (s.modelClass == 1) {
        uiSettingForKv16();
    } else if (s.modelClass == 2) {
        uiSettingForKv17();
    } else if (model == 72) {
        uiSettingForKv22();
    } else if (model == 73) {
        uiSettingForKv23();
    }

    Ui_PrintSetting &u = *ui;
    qDebug() << "checkmode0211:" << u.checkmode0211->isChecked();
    qDebug() << "charWidthSetEnable:" << u.checkBoxCharWidthSet->isChecked();
    qDebug() << "Vol1of8En:" << u.checkVol1of8En->isChecked();
    qDebug() << "FullColFixVal:" << u.radioButtonFUllColFIxVal->isChecked();
    SysParaRecord &p = sysPara->para;
    setBit(r.printBits2, 0, u.checkmode0211->isChecked());
    p.charWidthSet = u.checkBoxCharWidthSet->isChecked() ? 1 : 0;
    setBit(r.printBits1, 5, u.checkVol1of8En->isChecked());
    p.fullColFixVal = u.radioButtonFUllColFIxVal->isChecked() ? 1 : 0;
}

void PrintSetting::setDotOptions(bool on, bool mode0211)
{
    ui->checkBoxCharWidthSet->setChecked(on);
    ui->checkVol1of8En->setChecked(on);
    ui->radioButtonFUllColFIxVal->setChecked(on);
    ui->checkmode0211->setChecked(mode0211);
}

void PrintSetting::uiSettingForKv16()
{
    ui->checkBox_FastMode->setChecked(true);
    setPrintModeNames(true);
    const int mode = sysPara ? sysPara->para.printMode : 0;
    ui->comboBoxPrintMode->setCurrentIndex(mode > 1 ? 0 : mode);
    setDotOptions(true, false);
}

void PrintSetting::uiSettingForKv17()
{
    ui->checkBox_FastMode->setEnabled(true);
    if (sysPara && bit(sysPara->para.printParaRegs.printBits2, 4))
        return;
    ui->checkBox_FastMode->setChecked(false);
    setPrintModeNames(false);
    const int mode = sysPara ? sysPara->para.printMode : 0;
    ui->comboBoxPrintMode->setCurrentIndex(mode > 2 ? 0 : mode);
    setDotOptions(true, false);
}

void PrintSetting::uiSettingForKv22()
{
    withoutFastMode();
    ui->comboBoxPrintMode->setCurrentIndex(1);
    ui->comboBoxPrintMode->setEnabled(true);
    setDotOptions(false, true);
}

void PrintSetting::uiSettingForKv23()
{
    withoutFastMode();
    setDotOptions(false, false);
}

void PrintSetting::withoutFastMode()
{
    ui->checkBox_FastMode->setChecked(false);
    ui->checkBox_FastMode->setEnabled(false);
    setPrintModeNames(false);
    if (sysPara) {
        sysPara->status.shortBuffer2 = 0;
        setBit(sysPara->para.printParaRegs.printBits2, 4, false);
    }
}

void PrintSetting::adjustPrintModeList()
{
    // Machines of class 1 print with the fast-mode names as well.
    setPrintModeNames(ui->checkBox_FastMode->isChecked() || (sysPara && sysPara->status.modelClass == 1));
}

void PrintSetting::setPrintModeNames(bool fast)
{
    QComboBox *list = ui->comboBoxPrintMode;
    if (fast) {
        if (list->count() > 2) {
            list->setItemText(0, PrintSetting::tr("超高速"));
            list->setItemText(1, PrintSetting::tr("高速"));
            list->removeItem(2);
        }
    } else if (list->count() < 3) {
        list->setItemText(0, PrintSetting::tr("快速"));
        list->setItemText(1, PrintSetting::tr("标准"));
        list->addItem(PrintSetting::tr("慢速"));
    }
}

// ---------------------------------------------------------------------------------------------
// Fill

void PrintSetting::PrintupdateSysParaToUI()
{
    if (BuildProfile::current().counterGroupTrace)
        qDebug() << "PrintupdateSysParaToUI";
    updateSysParaToUI();
}

void PrintSetting::updateSysParaToUI(bool atStart)
{
    if (!sysPara)
        return;
    m_filling = true;
    fillGeneral();
    m_filling = false;

    SysParaRecord &p = sysPara->para;
    DevOp *dev = sysPara->devOp;
    if (BuildProfile::current().pushSettingsOnPageLoad && dev) {
        dev->writeCnt1GroupSetting(true);
        dev->writeCnt2GroupSetting(true);
        dev->writeFpgaCalandar(false);
        dev->writeFpgaPrintPara(atStart);
    }
    if (bit(p.printParaRegs.printBits2, 0) || p.fullColFixVal != 0) {
        ui->spinBoxStartVoltage->setEnabled(false);
        ui->spinBoxEndVoltage->setEnabled(false);
    }
    showOptionalTabs();
    showMachInfo(QStringLiteral("No:") + QString::number(sysPara->status.machineModel));
}

void PrintSetting::fillGeneral()
{
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;

    u.checkVARLEN->setChecked(bit(p.printBits3, 7));
    u.checkBoxNewAmplifyPlate->setChecked(bit(r.printBits1, 3));
    u.comBoxExtSrceen->setCurrentIndex(p.extDevices & 0x07);
    u.comBoxExtMeterType->setCurrentIndex((p.extDevices >> 3) & 0x07);
    u.checkBoxLeftRightInverse->setChecked(p.leftRightInverse);
    u.checkBoxUpDownInverse->setChecked(p.upDownInverse);
    u.checkBoxScanInverse->setChecked(p.scanInverse);
    u.checkBoxRecycleWarnAction->setChecked(p.recycleWarnAction != 0);
    u.checkBoxPowerOffAfterPhaseFault->setChecked(p.powerOffAfterPhaseFault != 0);
    u.checkBoxSuspendAfterPhaseFault->setChecked(p.suspendAfterPhaseFault);
    u.checkBoxStopCounterMeterAfterFault->setEnabled(p.suspendAfterPhaseFault != 0);
    u.checkBoxStopCounterMeterAfterFault->setChecked(p.stopCounterAfterFault);

    u.comboBoxPrintMode->setCurrentIndex(p.printMode);
    u.spinBox_gearPumpSpeedAlarm->showStored(p.gearPumpSpeedAlarm);
    u.spinBoxColDelay->showStored(int(r.colDelay()));
    u.spinBoxColRepeatCnt->showStored(r.colRepeatCnt);

    fillCounters();
    u.spinBoxStartVoltage->showStored(p.startVoltage);
    u.spinBoxEndVoltage->showStored(p.endVoltage);
    u.spinBoxHighVoltageValue->showStored(r.hvLevel);
    u.spinBoxReducedPixelNum->showStored(p.reducedPixelNum);
    u.comboBoxReducedPixMode->setCurrentIndex(r.reducedPix >> 6);
    u.spinBoxRowSequenceMode->showStored(p.rowSequenceMode);
    u.spinBoxPointVoltageAdjustPos->showStored(p.pointVoltageAdjustPos);
    u.spinBoxVoltageAdjustValue->showStored(p.voltageAdjustValue);
    u.spinBoxLineEndAdjustPointCnt->showStored(r.lineEndAdjustCnt);
    u.comboBoxLineEndAdjustPointMode->setCurrentIndex(r.lineEndAdjustMode);
    u.spinBoxLastLineEndPointFixedValue->showStored(p.lastLineEndPointFixedValue);
    u.radioButtonFUllColFIxVal->setChecked(p.fullColFixVal != 0);

    fillHiddenValue();
    u.spinBoxdecimalpointnum->showStored((bit(r.printBits2, 7) ? 2 : 0) + (bit(r.printBits2, 6) ? 1 : 0));

    u.comboBoxIndustry->setCurrentIndex(p.industry);
    u.comboBoxRecommendedPrintSpeed->setCurrentIndex(p.recommendedPrintSpeed);
    fillAlternate();

    u.checkBoxCnt1NatureValue->setChecked(bit(r.printBits1, 0));
    u.checkBoxSpeedOver->setChecked(bit(p.speedOver, 0));
    u.checkSynCntEn->setChecked(bit(p.printBits3, 0));
    u.checkVol1of8En->setChecked(bit(r.printBits1, 5));
    u.checkBoxEleEyeRetrigDis->setChecked(bit(r.printBits1, 6));
    u.checkmode0211->setChecked(bit(r.printBits2, 0));
    u.resetToCnt1InitValueCheckBox->setChecked(bit(r.printBits2, 3));

    qDebug() << "checkmode0211:" << bit(r.printBits2, 0);
    qDebug() << "checkVol1of8En:" << bit(r.printBits1, 5);
    qDebug() << "radioButtonFUllColFIxVal:" << p.fullColFixVal;
    qDebug() << "checkBoxCharWidthSet:" << (p.charWidthSet != 0);

    u.checkBoxReciclar->setChecked(bit(p.miscBits, 3));
    u.dacScaledSpinBox->showStored(p.dacScaled);
    u.checkBoxResetSendData->setChecked(bit(p.miscBits, 4));
    fillSkipMetre();
    u.checkProductResetEn->setChecked(bit(p.printBits3, 1));
    u.checkAllProductResetEn->setChecked(bit(p.printBits3, 2));
    u.checkHVFaultCloseEn->setChecked(bit(p.printBits3, 3));
    const quint32 dirs = quint32(p.eyeCntBits);
    for (int c = 0; c < 3; ++c) {
        u.cnt[c].incEn->setChecked((dirs >> (4 + c)) & 1);
        u.cnt[c].resetEn->setChecked(!((dirs >> (4 + c)) & 1));
    }
    u.checkBoxGearPumpEnable->setChecked(bit(p.gearPumpFlags, 0));
    u.checkBox_ReclaimPumpEnable->setChecked(p.reclaimPumpEnable);
    u.checkBoxCharWidthSet->setChecked(p.charWidthSet);
    u.checkBoxMagnet->setChecked(p.magnet);
    u.printfLightCheckBox->setChecked(p.printfLight);
    u.phaseHighCntSpinBox->showStored(p.phaseHighCnt);

    p.bcOption.cnt1Digits = quint8(u.cnt[0].end->text().size());
    p.bcOption.cnt2Digits = quint8(u.cnt[1].end->text().size());
    u.checkBox_FastMode->setChecked(bit(r.printBits2, 4));

    u.CBDateFormat1->setCurrentIndex(p.ExpirySplitMode);
    u.spinBoxExpiryDate->showStored(p.expiryDays);
    u.checkBoxSaveCNTStateValue->setChecked(p.saveCntStateValue != 0);

    moduleDecimalFlag = p.moduleDecimal ? 1 : 0;
    ModuleDecimalDisplay();
    moduleHideFlag = p.moduleHide ? 1 : 0;
    ModuleHideDisplay();

    LoadCnt1GroupSettingsToUI();
    LoadCnt2GroupSettingsToUI();
}

void PrintSetting::fillCounters()
{
    CounterPara *counters[3] = {&sysPara->para.counter1, &sysPara->para.counter2, &sysPara->para.counter3};
    for (int c = 0; c < 3; ++c) {
        const CounterPara &k = *counters[c];
        Ui_PrintSetting::CounterPage &w = ui->cnt[c];
        w.end->showStored(k.end);
        w.repeat->showStored(k.repeat);
        w.start->showStored(k.start);
        w.step->showStored(k.step);
        w.current->showStored(k.current);
    }
}

// ---------------------------------------------------------------------------------------------
// Alternate, skip-metre and hidden-value printing

namespace {

// The print-condition multiple travels in 16 bits.
constexpr int MaxConditionMultiple = 0xFFFF;
quint16 conditionMultiple(qint64 value) { return quint16(qBound(qint64(0), value, qint64(MaxConditionMultiple))); }

// Register image of the hidden value (0xA4B0): on, metre flag, multiple; bytes 4-11 stay.
void setHiddenImage(SysStatus &s, bool on, bool metre, quint16 multiple)
{
    s.hiddenBlock[0] = on ? 255 : 0;
    s.hiddenBlock[1] = metre ? 255 : 0;
    s.hiddenBlock[2] = quint8(multiple);
    s.hiddenBlock[3] = quint8(multiple >> 8);
}

} // namespace

void PrintSetting::fillHiddenValue()
{
    Ui_PrintSetting &u = *ui;
    const SysParaRecord &p = sysPara->para;
    const quint16 multiple = conditionMultiple(p.conditionValue);
    u.radioButtonSpecialCondition->setChecked(p.specialCondition != 0);
    u.spinBoxHiddenValue->showStored(p.hiddenValue);
    u.spinBoxConditionValue->showStored(multiple);
    u.spinBoxMeterEnable->showStored(p.meterEnable);
    setHiddenImage(sysPara->status, p.specialCondition != 0, p.meterEnable != 0, multiple);
    // The editor's variable dialog offers the hidden value while it is on.
    emit HiddenFunction(u.radioButtonSpecialCondition->isChecked());
    if (p.specialCondition != 0) {
        u.spinBoxdecimalpointnum->setValue(0);
        u.spinBoxdecimalpointnum->setEnabled(false);
        for (QWidget *w : {static_cast<QWidget *>(u.radioButtonSpecialCondition), static_cast<QWidget *>(u.spinBoxHiddenValue),
                           static_cast<QWidget *>(u.spinBoxConditionValue), static_cast<QWidget *>(u.spinBoxMeterEnable)})
            w->setEnabled(true);
    }
}

void PrintSetting::applyHiddenValue()
{
    SysParaRecord &p = sysPara->para;
    // Dot-picture and scene messages keep the stored hidden value.
    if (p.editMode != 0)
        return;
    Ui_PrintSetting &u = *ui;
    const bool on = u.radioButtonSpecialCondition->isChecked();
    const bool metre = u.spinBoxMeterEnable->value() != 0;
    const quint16 multiple = conditionMultiple(u.spinBoxConditionValue->value());
    setHiddenImage(sysPara->status, on, metre, multiple);
    p.meterEnable = metre ? 1 : 0;
    p.hiddenValue = u.spinBoxHiddenValue->value();
    p.conditionValue = multiple;
    p.specialCondition = on ? 1 : 0;
    if (u.spinBoxConditionValue->value() != multiple)
        u.spinBoxConditionValue->showStored(multiple);
}

void PrintSetting::on_radioButtonSpecialCondition_clicked(bool checked)
{
    if (!sysPara || sysPara->para.editMode != 0)
        return;
    Ui_PrintSetting &u = *ui;
    u.spinBoxHiddenValue->setEnabled(checked);
    u.spinBoxMeterEnable->setEnabled(checked);
    u.spinBoxConditionValue->setEnabled(checked);
    u.spinBoxdecimalpointnum->setValue(0);
    u.spinBoxdecimalpointnum->setEnabled(!checked);
}

void PrintSetting::fillAlternate()
{
    Ui_PrintSetting &u = *ui;
    const PrintParaRegs &r = sysPara->para.printParaRegs;
    const int mode = r.alterPrintEnable & 0x03;
    u.comboBoxAlterPrintEnable->setCurrentIndex(mode);
    if (mode == 0) {
        u.spinBoxXStartValue->setEnabled(false);
        u.spinBoxXRepeatTimeValue->setEnabled(false);
        u.spinBoxXGapValue->setEnabled(false);
    }
    u.spinBoxXStartValue->showStored(r.xStart);
    u.spinBoxXGapValue->showStored(r.xGap);
    u.spinBoxXRepeatTimeValue->showStored(r.xRepeatTime);
    u.spinBoxDistanceTail->showStored(r.distanceTail);
}

void PrintSetting::on_comboBoxAlterPrintEnable_currentIndexChanged(int index)
{
    Ui_PrintSetting &u = *ui;
    const bool on = index > 0;
    u.spinBoxXStartValue->setEnabled(on);
    u.spinBoxXRepeatTimeValue->setEnabled(on);
    u.spinBoxXGapValue->setEnabled(on);
    u.spinBoxDistanceTail->setEnabled(index == 3);
}

void PrintSetting::applyAlternate()
{
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    const int mode = listValue(u.comboBoxAlterPrintEnable, r.alterPrintEnable & 0x03) & 0x03;
    // Bits 2-7 carry the text's line spacing while alternate printing is off.
    if (mode != 0) {
        p.lineSpace = 0;
        r.alterPrintEnable = quint8(mode);
    } else {
        r.alterPrintEnable = quint8(((p.lineSpace & 0x3F) << 2) | mode);
    }
    int start = u.spinBoxXStartValue->value();
    int gap = u.spinBoxXGapValue->value();
    int repeat = u.spinBoxXRepeatTimeValue->value();
    r.distanceTail = quint8(u.spinBoxDistanceTail->value());

    // The FPGA needs start < interval and start + repeat < interval. Corrections stay within
    // what the fields take: a repeat count below the field's minimum moves the start instead,
    // and an interval too short for both minimums grows.
    const int startMin = qMin(start, u.spinBoxXStartValue->fieldMinimum());
    const int repeatMin = qMin(repeat, u.spinBoxXRepeatTimeValue->fieldMinimum());
    const QString title = tr("提示：交替参数不正确");
    if (start >= gap) {
        start = qMax(startMin, gap - 1);
        u.spinBoxXStartValue->showStored(start);
        MessageBoxService::information(this, title, tr("要求：起始位置<交替间隔"), QMessageBox::Ok);
    }
    if (start + repeat >= gap) {
        repeat = gap - start - 1;
        if (repeat < repeatMin) {
            repeat = repeatMin;
            start = qMax(startMin, gap - repeat - 1);
        }
        if (start + repeat >= gap)
            gap = start + repeat + 1;
        u.spinBoxXStartValue->showStored(start);
        u.spinBoxXGapValue->showStored(gap);
        u.spinBoxXRepeatTimeValue->showStored(repeat);
        MessageBoxService::information(this, title, tr("要求：（重复次数+起始位置）<交替间隔"), QMessageBox::Ok);
    }
    r.xStart = quint16(start);
    r.xGap = quint16(gap);
    r.xRepeatTime = quint16(repeat);
}

void PrintSetting::fillSkipMetre()
{
    Ui_PrintSetting &u = *ui;
    const PrintParaRegs &r = sysPara->para.printParaRegs;
    u.spinBoxJumpStartValue->showStored(r.jumpStart);
    u.spinBoxJumpEndValue->showStored(r.jumpEnd);
    u.checkBoxStepPrintEn->setChecked(r.stepPrintEn != 0);
    u.spinBoxJumpStepValue->showStored(r.jumpStep);
}

void PrintSetting::applySkipMetre()
{
    Ui_PrintSetting &u = *ui;
    PrintParaRegs &r = sysPara->para.printParaRegs;
    r.jumpStart = quint16(u.spinBoxJumpStartValue->value());
    r.jumpEnd = quint16(u.spinBoxJumpEndValue->value());
    r.stepPrintEn = u.checkBoxStepPrintEn->isChecked() ? 1 : 0;
    r.jumpStep = quint16(u.spinBoxJumpStepValue->value());
}

void PrintSetting::on_pushButtonRanddomBackUP_pressed()
{
    // A missing log counts as empty.
    if (QFileInfo(RandomCodeLog::logPath()).size() < 100) {
        MessageBoxService::warning(this, tr("提示"), tr("随机码文件为空，不需要导出"), QMessageBox::Ok);
        return;
    }
    if (MessageBoxService::warning(this, tr("提示"), tr("随机码文本将展出到U盘，请插入U盘"),
                                   QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    LogInfo::setRunStatusText(tr("正在导出随机码文件到U盘......"));
    // The device layer checks the stick and every move; its text tells what happened.
    LogInfo::setRunStatusText(sysPara && sysPara->devOp
                                  ? sysPara->devOp->RandTxtBakup(1)
                                  : RandomCodeLog::exportMessage(RandomCodeLog::Export::Failed));
}

// ---------------------------------------------------------------------------------------------
// Apply

void PrintSetting::on_pushButtonApply_pressed()
{
    applyUIPara();
    emit HiddenFunction(ui->radioButtonSpecialCondition->isChecked());
    if (BuildProfile::current().autoFontWidthCheck && sysPara)
        autoUpdateFontWidth(sysPara->status.textWidth);
    PrintSettingLog();
}

void PrintSetting::autoUpdateFontWidth(unsigned int columns)
{
    if (!sysPara || !BuildProfile::current().autoFontWidthCheck)
        return;
    emit fontWidthCheckRequested(columns);
    // The check may have lowered the width in the record.
    m_filling = true;
    ui->spinBoxColDelay->showStored(int(sysPara->para.printParaRegs.colDelay()));
    m_filling = false;
}

void PrintSetting::applyUIPara()
{
    if (!sysPara)
        return;
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    DevOp *dev = sysPara->devOp;

    const int screen = listValue(u.comBoxExtSrceen, p.extDevices & 0x07);
    const int meter = listValue(u.comBoxExtMeterType, (p.extDevices >> 3) & 0x07);
    p.extDevices = quint8((p.extDevices & 0xC0) | (screen & 0x07) | ((meter & 0x07) << 3));
    p.gearPumpSpeedAlarm = u.spinBox_gearPumpSpeedAlarm->value();
    if (p.extDevices & 0x07) {
        if (dev)
            dev->uart2Init();
    } else {
        sysPara->status.uart2Open = 0;
    }

    u.spinBoxColDelay->setEnabled(true);
    setBit(p.printBits3, 7, u.checkVARLEN->isChecked());
    setBit(p.printBits3, 6, false);

    p.leftRightInverse = u.checkBoxLeftRightInverse->isChecked();
    p.upDownInverse = u.checkBoxUpDownInverse->isChecked();
    p.scanInverse = u.checkBoxScanInverse->isChecked();
    p.suspendAfterPhaseFault = u.checkBoxSuspendAfterPhaseFault->isChecked();
    p.printMode = listValue(u.comboBoxPrintMode, p.printMode);
    p.powerOffAfterPhaseFault = u.checkBoxPowerOffAfterPhaseFault->isChecked();
    p.recycleWarnAction = u.checkBoxRecycleWarnAction->isChecked();
    p.stopCounterAfterFault = u.checkBoxStopCounterMeterAfterFault->isChecked();
    r.setColDelay(quint32(u.spinBoxColDelay->value()));

    applyCounters();
    setBit(r.printBits1, 3, u.checkBoxNewAmplifyPlate->isChecked());
    p.startVoltage = u.spinBoxStartVoltage->value();
    p.endVoltage = u.spinBoxEndVoltage->value();
    r.colRepeatCnt = quint8(u.spinBoxColRepeatCnt->value());
    r.hvLevel = quint8(u.spinBoxHighVoltageValue->value());
    SysStatus &s = sysPara->status;
    s.cnt1Loaded = u.cnt[0].resetCurr->isChecked() ? 0 : 1;
    s.cnt2Loaded = u.cnt[1].resetCurr->isChecked() ? 0 : 1;
    s.cnt3Loaded = u.cnt[2].resetCurr->isChecked() ? 0 : 1;

    ApplyCnt1GroupSetting();
    ApplyCnt2GroupSetting();

    setBit(r.printBits2, 4, u.checkBox_FastMode->isChecked());
    adjustPrintModeList();

    applyHiddenValue();
    if (dev)
        dev->writeFpgaCalandar(false);

    p.reducedPixelNum = u.spinBoxReducedPixelNum->value();
    r.reducedPix = quint8((r.reducedPix & 0x3F) | ((listValue(u.comboBoxReducedPixMode, r.reducedPix >> 6) & 0x03) << 6));
    p.rowSequenceMode = u.spinBoxRowSequenceMode->value();
    p.pointVoltageAdjustPos = u.spinBoxPointVoltageAdjustPos->value();
    p.voltageAdjustValue = u.spinBoxVoltageAdjustValue->value();
    r.lineEndAdjustCnt = quint8(u.spinBoxLineEndAdjustPointCnt->value());
    r.lineEndAdjustMode = quint8(listValue(u.comboBoxLineEndAdjustPointMode, r.lineEndAdjustMode));
    p.lastLineEndPointFixedValue = u.spinBoxLastLineEndPointFixedValue->value();
    p.fullColFixVal = u.radioButtonFUllColFIxVal->isChecked();
    p.dacScaled = quint16(u.dacScaledSpinBox->value());
    p.industry = listValue(u.comboBoxIndustry, p.industry);
    p.recommendedPrintSpeed = listValue(u.comboBoxRecommendedPrintSpeed, p.recommendedPrintSpeed);

    quint32 dirs = quint32(p.eyeCntBits) & ~0x70u;
    for (int c = 0; c < 3; ++c)
        if (u.cnt[c].incEn->isChecked())
            dirs |= 1u << (4 + c);
    p.eyeCntBits = qint32(dirs);
    applyAlternate();

    setBit(r.printBits1, 0, u.checkBoxCnt1NatureValue->isChecked());
    setBit(p.speedOver, 0, u.checkBoxSpeedOver->isChecked());
    setBit(p.printBits3, 0, u.checkSynCntEn->isChecked());
    setBit(r.printBits1, 5, u.checkVol1of8En->isChecked());
    setBit(r.printBits2, 0, u.checkmode0211->isChecked());
    setBit(r.printBits2, 3, u.resetToCnt1InitValueCheckBox->isChecked());
    setBit(p.miscBits, 3, u.checkBoxReciclar->isChecked());

    const int places = u.spinBoxdecimalpointnum->value();
    if (places == 0) {
        u.radioButtonSpecialCondition->setEnabled(true);
    } else {
        u.radioButtonSpecialCondition->setEnabled(false);
        u.spinBoxMeterEnable->setValue(0);
    }
    setBit(r.printBits2, 6, places & 1);
    setBit(r.printBits2, 7, places & 2);
    applySkipMetre();

    setBit(p.miscBits, 4, u.checkBoxResetSendData->isChecked());
    setBit(r.printBits1, 6, u.checkBoxEleEyeRetrigDis->isChecked());
    setBit(p.printBits3, 2, u.checkAllProductResetEn->isChecked());
    setBit(p.printBits3, 1, u.checkProductResetEn->isChecked());
    setBit(p.printBits3, 3, u.checkHVFaultCloseEn->isChecked());
    setBit(p.gearPumpFlags, 0, u.checkBoxGearPumpEnable->isChecked());
    p.reclaimPumpEnable = u.checkBox_ReclaimPumpEnable->isChecked();
    p.phaseHighCnt = quint16(u.phaseHighCntSpinBox->value());
    p.charWidthSet = u.checkBoxCharWidthSet->isChecked();
    p.magnet = u.checkBoxMagnet->isChecked();
    p.printfLight = u.printfLightCheckBox->isChecked();

    p.bcOption.cnt1Digits = quint8(u.cnt[0].end->text().size());
    p.bcOption.cnt2Digits = quint8(u.cnt[1].end->text().size());
    p.expiryDays = u.spinBoxExpiryDate->value();
    p.ExpirySplitMode = quint8(listValue(u.CBDateFormat1, p.ExpirySplitMode));

    // A refused compile has shown its own message; no success box follows it.
    if (dev && dev->writeFpgaPrintPara(false) != -1)
        MessageBoxService::information(this, PrintSetting::tr("提示"), PrintSetting::tr("应用成功"),
                                       QMessageBox::Ok);
    resetCurrentFields();
}

void PrintSetting::applyCounters()
{
    CounterPara *counters[3] = {&sysPara->para.counter1, &sysPara->para.counter2, &sysPara->para.counter3};
    for (int c = 0; c < 3; ++c) {
        CounterPara &k = *counters[c];
        const Ui_PrintSetting::CounterPage &w = ui->cnt[c];
        k.end = w.end->value();
        k.repeat = w.repeat->value();
        k.start = w.start->value();
        k.step = w.step->value();
        k.current = w.current->value();
    }
}

void PrintSetting::resetCurrentFields()
{
    for (auto &c : ui->cnt) {
        c.current->setEnabled(false);
        c.resetCurr->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Recommended settings, status, log

void PrintSetting::on_pushButtonRecommendedSetting_clicked()
{
    if (MessageBoxService::warning(this, PrintSetting::tr("警告"), PrintSetting::tr("是否确认使用推荐设置?"),
                                   QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    Ui_PrintSetting &u = *ui;
    const int i = u.comboBoxIndustry->currentIndex();
    const int s = qMax(0, u.comboBoxRecommendedPrintSpeed->currentIndex());
    const int k = i > 0 ? 1 : 0;
    // A combination beyond the list takes its last entry.
    u.comboBoxPrintMode->setCurrentIndex(qMin(s + k + 1, u.comboBoxPrintMode->count() - 1));
    u.spinBoxVoltageAdjustValue->setValue(0);
    u.comboBoxReducedPixMode->setCurrentIndex(0);
    u.spinBoxReducedPixelNum->setValue(s == 0 ? 55 : s == 1 ? 30 : 0);
    u.spinBoxRowSequenceMode->setValue(1);
    u.checkBoxScanInverse->setChecked(false);
    u.spinBoxLineEndAdjustPointCnt->setValue(2);
    u.comboBoxLineEndAdjustPointMode->setCurrentIndex(i == 0 ? s + 2 : s + 4);
    u.spinBoxLastLineEndPointFixedValue->setValue(s <= 1 ? -20 : 0);
    on_pushButtonApply_pressed();
}

void PrintSetting::updateSysStatusToUI()
{
    if (!sysPara)
        return;
    const SysStatus &s = sysPara->status;
    auto word = [](const quint8 *b) { return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24; };
    ui->cnt[0].currValue->setText(QString::number(word(s.calendarReadBack + 8), 16));
    ui->cnt[1].currValue->setText(QString::number(word(s.calendarReadBack + 12), 16));
    ui->cnt[2].currValue->setText(QString::number(s.cnt3ReadBack, 16));
    const qint64 t = sysPara->para.runTime;
    ui->labOpenInkLineTime->setText(QString::asprintf("%6d:%02d:%02d", int(t / 86400 * 24 + (t % 86400) / 3600),
                                                      int((t % 3600) / 60), int(t % 60)));
    ui->labTrunOnPowerCnt->setText(QString::number(sysPara->para.powerOnCount));
}

void PrintSetting::showMachInfo(QString fpgaVersion)
{
    LogInfo::showMachineInformation(QStringLiteral("QString SerialNum"), BuildProfile::current().machineInfoVersion(),
                                    fpgaVersion);
}

void PrintSetting::PrintSettingLog()
{
    const Ui_PrintSetting &u = *ui;
    auto line = [](const char *text, qint64 v) { qDebug() << QString::fromUtf8(text).arg(v); };
    auto on = [](const QAbstractButton *b) { return qint64(b->isChecked() ? 1 : 0); };
    line("PrntSetting  打印模式:%1", u.comboBoxPrintMode->currentIndex());
    line("PrntSetting  字体宽度:%1", u.spinBoxColDelay->value());
    line("PrntSetting  字体加粗:%1", u.spinBoxColRepeatCnt->value());
    line("PrntSetting  首行电压(%): %1", u.spinBoxStartVoltage->value());
    line("PrntSetting  行末电压(%): %1", u.spinBoxEndVoltage->value());
    line("PrntSetting  字高设置(%): %1", u.spinBoxHighVoltageValue->value());
    line("PrntSetting  回收故障处理: %1", on(u.checkBoxRecycleWarnAction));
    line("PrntSetting  相位故障关机: %1", on(u.checkBoxPowerOffAfterPhaseFault));
    line("PrntSetting  不打印走米: %1", on(u.checkSynCntEn));
    line("PrntSetting  高压故障关回收槽: %1", on(u.checkHVFaultCloseEn));
    line("PrntSetting  超速暂停打印: %1", on(u.checkBoxSpeedOver));
    line("PrntSetting  相位故障不打印: %1", on(u.checkBoxSuspendAfterPhaseFault));
    line("PrntSetting  省点: %1", on(u.checkmode0211));
    line("PrntSetting  字形优化: %1", on(u.checkVol1of8En));
    line("PrntSetting  自然数计米: %1", on(u.checkBoxCnt1NatureValue));
    line("PrntSetting  故障停止走米: %1", on(u.checkBoxStopCounterMeterAfterFault));
    line("PrntSetting  电眼误触禁止: %1", on(u.checkBoxEleEyeRetrigDis));
    line("PrntSetting  调整电压: %1", on(u.radioButtonFUllColFIxVal));
    line("PrntSetting  信息上下颠倒: %1", on(u.checkBoxUpDownInverse));
    line("PrntSetting  信息左右颠倒: %1", on(u.checkBoxLeftRightInverse));
    line("PrntSetting  行业: %1", u.comboBoxIndustry->currentIndex());
    line("PrntSetting  速度: %1", u.comboBoxRecommendedPrintSpeed->currentIndex());
    line("PrntSetting  不检测喷头盖: %1", on(u.checkBoxMagnet));
    line("PrntSetting  非字宽: %1", on(u.checkBoxCharWidthSet));
    line("PrntSetting  使用齿轮泵: %1", on(u.checkBoxGearPumpEnable));
    line("PrntSetting  复位发送打印数据: %1", on(u.checkBoxResetSendData));
    line("PrntSetting  计数器1起始值: %1", u.cnt[0].start->value());
    line("PrntSetting  计数器1结束值: %1", u.cnt[0].end->value());
    line("PrntSetting  计数器1重复数: %1", u.cnt[0].repeat->value());
    line("PrntSetting  计数器1增量值: %1", u.cnt[0].step->value());
    line("PrntSetting  计数器1当前值: %1", u.cnt[0].current->value());
    line("PrntSetting  计数器1重设值: %1", on(u.cnt[0].resetCurr));
    line("PrntSetting  计数器1可变长度: %1", on(u.checkVARLEN));
    line("PrntSetting  复位到起始值: %1", on(u.resetToCnt1InitValueCheckBox));
    line("PrntSetting  生产日期: %1", u.CBDateFormat1->currentIndex());
    line("PrntSetting  计数器保存关机值: %1", on(u.checkBoxSaveCNTStateValue));
    line("PrntSetting  有效期(天): %1", u.spinBoxExpiryDate->value());
    line("PrntSetting  循环产品计数: %1", on(u.checkBoxCircleProductCnt));
    line("PrntSetting  计数器2起始值: %1", u.cnt[1].start->value());
    line("PrntSetting  计数器2结束值: %1", u.cnt[1].end->value());
    line("PrntSetting  计数器2重复数: %1", u.cnt[1].repeat->value());
    line("PrntSetting  计数器2增量值: %1", u.cnt[1].step->value());
    line("PrntSetting  计数器2当前值: %1", u.cnt[1].current->value());
    line("PrntSetting  计数器2重设值: %1", on(u.cnt[1].resetCurr));
    line("PrntSetting  起始位置:: %1", u.spinBoxXStartValue->value());
    line("PrntSetting  交替间隔: %1", u.spinBoxXGapValue->value());
    line("PrntSetting  重复次数: %1", u.spinBoxXRepeatTimeValue->value());
    line("PrntSetting  交替方式: %1", u.comboBoxAlterPrintEnable->currentIndex());
    line("PrntSetting  隐藏值使能: %1", sysPara ? sysPara->para.specialCondition : 0);
    if (u.radioButtonSpecialCondition->isChecked()) {
        line("PrntSetting  隐藏打印值: %1", u.spinBoxHiddenValue->value());
        line("PrntSetting  打印条件倍数值: %1", u.spinBoxConditionValue->value());
        line("PrntSetting  隐藏值米标: %1", u.spinBoxMeterEnable->value());
    }
    line("PrntSetting  分段计米: %1", sysPara ? sysPara->para.segmentTabShown : 0);
}

// ---------------------------------------------------------------------------------------------
// Slots of the general fields

void PrintSetting::on_checkBoxSuspendAfterPhaseFault_clicked()
{
    ui->checkBoxStopCounterMeterAfterFault->setEnabled(ui->checkBoxSuspendAfterPhaseFault->isChecked());
}

void PrintSetting::on_checkBoxPowerOffAfterPhaseFault_clicked()
{
    const bool powerOff = ui->checkBoxPowerOffAfterPhaseFault->isChecked();
    ui->checkBoxStopCounterMeterAfterFault->setEnabled(!powerOff && ui->checkBoxSuspendAfterPhaseFault->isChecked());
    ui->checkBoxSuspendAfterPhaseFault->setEnabled(!powerOff);
}

void PrintSetting::on_spinBoxLastLineEndPointFixedValue_valueChanged(int value)
{
    if (!m_filling && sysPara && sysPara->devOp)
        sysPara->devOp->setLastLineEndPointFixedValue(value);
}

void PrintSetting::on_spinBoxExpiryDate_valueChanged(int)
{
    const QDateTime now = ClockService::instance().now();
    for (int i = 0; i < ui->CBDateFormat1->count(); ++i)
        ui->CBDateFormat1->setItemText(i, now.toString(ui->CBDateFormat1->itemText(i)));
}

void PrintSetting::on_CBDateFormat1_currentIndexChanged(int index)
{
    if (!m_filling && sysPara && index >= 0)
        sysPara->para.ExpirySplitMode = quint8(index);
}

void PrintSetting::setVoltageFieldsEnabled()
{
    const bool on = !ui->checkmode0211->isChecked() && !ui->radioButtonFUllColFIxVal->isChecked();
    ui->spinBoxStartVoltage->setEnabled(on);
    ui->spinBoxEndVoltage->setEnabled(on);
}

void PrintSetting::on_checkVol1of8En_clicked(bool checked)
{
    if (checked)
        ui->checkmode0211->setChecked(false);
}

void PrintSetting::on_checkmode0211_clicked(bool checked)
{
    if (checked) {
        ui->checkVol1of8En->setChecked(false);
        ui->radioButtonFUllColFIxVal->setChecked(false);
    }
    setVoltageFieldsEnabled();
}

void PrintSetting::on_radioButtonFUllColFIxVal_clicked(bool checked)
{
    if (checked)
        ui->checkmode0211->setChecked(false);
    setVoltageFieldsEnabled();
}

void PrintSetting::on_spinBoxColDelay_valueChanged(int value)
{
    // A fill only shows the stored width.
    if (m_filling || !sysPara)
        return;
    PrintParaRegs &r = sysPara->para.printParaRegs;
    if (sysPara->para.charWidthSet) {
        r.setColDelay(quint32(value));
    } else if (value == 0) {
        MessageBoxService::warning(this, PrintSetting::tr("警告"), PrintSetting::tr("字体宽度不能为0"),
                                   QMessageBox::Ok | QMessageBox::Cancel);
        m_filling = true;
        ui->spinBoxColDelay->showStored(int(r.colDelay()));
        m_filling = false;
    }
}

void PrintSetting::on_lockoulsepushButton_clicked()
{
    pulseCountLock = pulseCountLock ? 0 : 1;
    ui->lockoulsepushButton->setText(pulseCountLock ? PrintSetting::tr("解锁脉冲计数")
                                                    : PrintSetting::tr("锁定脉冲计数"));
}

void PrintSetting::on_checkBox_FastMode_clicked()
{
    ui->spinBoxReducedPixelNum->setValue(ui->checkBox_FastMode->isChecked() ? 60 : 0);
}

void PrintSetting::on_pushButtonClearRunTime_pressed()
{
    if (!sysPara)
        return;
    sysPara->para.powerOnCount = 0;
    sysPara->para.runTime = 0;
    sysPara->saveParaToFile();
}

// ---------------------------------------------------------------------------------------------
// Counters

void PrintSetting::on_checkBoxResetCnt1CurrValue_released()
{
    ui->cnt[0].current->setEnabled(ui->cnt[0].resetCurr->isChecked());
}
void PrintSetting::on_checkBoxResetCnt2CurrValue_released()
{
    ui->cnt[1].current->setEnabled(ui->cnt[1].resetCurr->isChecked());
}
void PrintSetting::on_checkBoxResetCnt3CurrValue_released()
{
    ui->cnt[2].current->setEnabled(ui->cnt[2].resetCurr->isChecked());
}

void PrintSetting::on_pushOnlyCNT1Clear_pressed()
{
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(4);
}
void PrintSetting::on_pushOnlyCNT2Clear_pressed()
{
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(8);
}
void PrintSetting::on_pushOnlyCNT3Clear_pressed()
{
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(16);
}

void PrintSetting::on_checkBoxSaveCNTStateValue_released()
{
    if (sysPara)
        sysPara->para.saveCntStateValue = ui->checkBoxSaveCNTStateValue->isChecked() ? 1 : 0;
}

void PrintSetting::on_checkBoxCircleProductCnt_released() {}

void PrintSetting::on_spinBoxCnt1EndValue_valueChanged(int value)
{
    if (m_filling || !pulseCountLock || !sysPara)
        return;
    sysPara->para.productCntPerPulse = value;
    emit change_OutputPulse();
}

static void markCounter(QRadioButton *r, bool used)
{
    if (used) {
        r->setCheckable(true);
        r->setChecked(true);
    } else {
        r->setChecked(false);
        r->setCheckable(false);
    }
}
void PrintSetting::setCNT1BackColor(bool used) { markCounter(ui->radioCNT1, used); }
void PrintSetting::setCNT2BackColor(bool used) { markCounter(ui->radioCNT2, used); }
void PrintSetting::setCNT3BackColor(bool used) { markCounter(ui->radioCNT3, used); }

// ---------------------------------------------------------------------------------------------
// Counter segments (counter 0 is counter 1)

CounterGroupTable &PrintSetting::groupTable(int counter) const
{
    return counter == 0 ? sysPara->para.cnt1Groups : sysPara->para.cnt2Groups;
}

quint8 &PrintSetting::groupEnable(int counter) const
{
    return counter == 0 ? sysPara->para.cnt1GroupEnable : sysPara->para.cnt2GroupEnable;
}

QTableWidget *PrintSetting::groupTableWidget(int counter) const { return ui->group[counter].table; }

QLineEdit *PrintSetting::cell(int counter, int row, int column) const
{
    return qobject_cast<QLineEdit *>(groupTableWidget(counter)->cellWidget(row, column));
}

qint32 PrintSetting::cellValue(const QLineEdit *edit)
{
    bool ok = false;
    const qint32 v = edit ? edit->text().toInt(&ok, 10) : 0;
    return ok ? v : 0;
}

void PrintSetting::makeValidators()
{
    m_digitsValidator = new QRegularExpressionValidator(QRegularExpression("[0-9]+$"), this);
    m_loopValidator = new QRegularExpressionValidator(QRegularExpression("[1-9][0-9]+$"), this);
}

void PrintSetting::createRow(int counter, int row, const QString &start, const QString &end, const QString &loop)
{
    QTableWidget *t = groupTableWidget(counter);
    const QString texts[3] = {start, end, loop};
    for (int c = 0; c < 3; ++c) {
        auto *e = new QLineEdit(texts[c]);
        e->setMaxLength(CellDigits);
        e->setValidator(c == 2 ? m_loopValidator : m_digitsValidator);
        t->setCellWidget(row, c, e);
    }
}

void PrintSetting::setGroupSwitch(int counter, bool checked)
{
    // Both switches are on or both off; while on, the fixed start and end values of counters
    // 1 and 2 cannot be edited.
    Ui_PrintSetting &u = *ui;
    const int other = 1 - counter;
    u.cnt[counter].start->setEnabled(!checked);
    u.cnt[counter].end->setEnabled(!checked);
    u.group[other].enable->setChecked(checked);
    u.cnt[other].start->setEnabled(!checked);
    u.cnt[other].end->setEnabled(!checked);
}

void PrintSetting::on_checkBoxGroupCnt1_clicked(bool checked) { setGroupSwitch(0, checked); }
void PrintSetting::on_checkBoxGroupCnt_2_clicked(bool checked) { setGroupSwitch(1, checked); }

void PrintSetting::loadGroups(int counter)
{
    CounterGroupTable &g = groupTable(counter);
    // A damaged record may hold a count above the table's 50 rows.
    if (g.rowCount > MaxGroupRows)
        g.rowCount = MaxGroupRows;
    const bool on = groupEnable(counter) != 0;
    ui->group[counter].enable->setChecked(on);
    setGroupSwitch(counter, on);
    QTableWidget *t = groupTableWidget(counter);
    t->setRowCount(g.rowCount);
    makeValidators();
    for (int i = 0; i < g.rowCount; ++i)
        createRow(counter, i, QString::number(g.rows[i].start), QString::number(g.rows[i].end),
                  QString::number(g.rows[i].loop));
    colourGroups(counter);
}

void PrintSetting::LoadCnt1GroupSettingsToUI()
{
    if (sysPara)
        loadGroups(0);
}
void PrintSetting::LoadCnt2GroupSettingsToUI()
{
    if (sysPara)
        loadGroups(1);
}

void PrintSetting::applyGroups(int counter)
{
    const char *name = counter == 0 ? "ApplyCnt1GroupSetting" : "ApplyCnt2GroupSetting";
    const char *n = counter == 0 ? "1" : "2";
    const bool trace = BuildProfile::current().counterGroupTrace;
    CounterGroupTable &g = groupTable(counter);
    quint8 &enable = groupEnable(counter);
    QTableWidget *t = groupTableWidget(counter);
    enable = ui->group[counter].enable->isChecked() ? 1 : 0;
    g.rowCount = quint8(qMin(t->rowCount(), MaxGroupRows));
    if (enable == 1 && g.rowCount == 0) {
        enable = 0;
        ui->group[counter].enable->setChecked(false);
        setGroupSwitch(counter, false);
    }
    if (trace) {
        qDebug() << QString("%1:cnt%2ByGroupEnalbe: ").arg(name, n) << enable;
        qDebug() << QString("%1:cnt%2GroupCnt: ").arg(name, n) << g.rowCount;
    }
    for (int i = 0; i < g.rowCount; ++i) {
        CounterGroupRow &row = g.rows[i];
        row.start = cellValue(cell(counter, i, 0));
        row.end = cellValue(cell(counter, i, 1));
        row.loop = cellValue(cell(counter, i, 2));
        if (trace)
            qDebug() << "i: " << i << QString("start%1: ").arg(n) << row.start << QString("end%1: ").arg(n) << row.end
                     << QString("Loop%1: ").arg(n) << row.loop;
    }
    if (DevOp *dev = sysPara->devOp) {
        if (counter == 0)
            dev->writeCnt1GroupSetting(true);
        else
            dev->writeCnt2GroupSetting(true);
    }
    sysPara->saveParaToFile();
    colourGroups(counter);
}

void PrintSetting::ApplyCnt1GroupSetting()
{
    if (sysPara)
        applyGroups(0);
}
void PrintSetting::ApplyCnt2GroupSetting()
{
    if (sysPara)
        applyGroups(1);
}

void PrintSetting::rowWidgetCreate(int row) { createRow(0, row, tr("0"), tr("0"), tr("1")); }
void PrintSetting::rowWidgetCreate2(int row) { createRow(1, row, tr("0"), tr("0"), tr("1")); }

void PrintSetting::addRow(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    if (t->rowCount() >= MaxGroupRows)
        return;
    const int row = t->rowCount();
    t->setRowCount(row + 1);
    makeValidators();
    counter == 0 ? rowWidgetCreate(row) : rowWidgetCreate2(row);
}

void PrintSetting::insertRow(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    if (t->rowCount() >= MaxGroupRows || t->currentRow() < 0)
        return;
    const int row = t->currentRow() + 1;
    t->insertRow(row);
    makeValidators();
    counter == 0 ? rowWidgetCreate(row) : rowWidgetCreate2(row);
}

void PrintSetting::removeRow(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    const int row = t->currentRow();
    if (row < 0)
        return;
    // The FPGA's running row stays while its segments print.
    const quint8 running = counter == 0 ? sysPara->status.cnt1GroupRow : sysPara->status.cnt2GroupRow;
    if (groupEnable(counter) && sysPara->status.printing && row == running) {
        MessageBoxService::warning(this, tr("错误"), tr("正在打印第%1组设置,不可删除").arg(row + 1), QMessageBox::Ok);
        return;
    }
    if (MessageBoxService::warning(this, tr("警告"), tr("是否确认删除第%1组设置?").arg(row + 1),
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton) == QMessageBox::Ok)
        t->removeRow(row);
}

void PrintSetting::removeAllRows(int counter)
{
    if (MessageBoxService::warning(this, tr("警告"), tr("是否确认删除全部设置?"),
                                   QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    QTableWidget *t = groupTableWidget(counter);
    for (int r = t->rowCount() - 1; r >= 0; --r)
        t->removeRow(r);
}

void PrintSetting::moveGroupRow(int counter, int from, int to)
{
    QTableWidget *t = groupTableWidget(counter);
    if (from == to || from < 0 || to < 0 || from >= t->rowCount() || to >= t->rowCount())
        return;
    qint32 a[3], b[3];
    for (int c = 0; c < 3; ++c) {
        a[c] = cellValue(cell(counter, from, c));
        b[c] = cellValue(cell(counter, to, c));
    }
    makeValidators();
    createRow(counter, from, QString::number(b[0]), QString::number(b[1]), QString::number(b[2]));
    createRow(counter, to, QString::number(a[0]), QString::number(a[1]), QString::number(a[2]));
    t->selectRow(to);
    t->setCurrentCell(to, 0);
}

void PrintSetting::moveRow(int from, int to) { moveGroupRow(0, from, to); }
void PrintSetting::moveRow_2(int from, int to) { moveGroupRow(1, from, to); }

void PrintSetting::colourGroups(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    const bool on = sysPara && groupEnable(counter) != 0;
    const int running = !sysPara ? -1 : counter == 0 ? sysPara->status.cnt1GroupRow : sysPara->status.cnt2GroupRow;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            if (QLineEdit *e = cell(counter, r, c)) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Active, QPalette::Base, on && r == running ? Qt::green : Qt::lightGray);
                e->setPalette(pal);
            }
}

void PrintSetting::updateCnt1GroupsTblWgt() { colourGroups(0); }
void PrintSetting::updateCnt2GroupsTblWgt() { colourGroups(1); }

void PrintSetting::onUpdateCnt1GroupDisp(bool bChangeToNext)
{
    if (bChangeToNext)
        colourGroups(0);
}
void PrintSetting::onUpdateCnt2GroupDisp(bool bChangeToNext)
{
    if (bChangeToNext)
        colourGroups(1);
}

void PrintSetting::clearLoopCount(int counter)
{
    const char *text = counter == 0
        ? QT_TRANSLATE_NOOP("PrintSetting", "是否确认清零计数器1的循环值已经打印次数?")
        : QT_TRANSLATE_NOOP("PrintSetting", "是否确认清零计数器2的循环值已经打印次数?");
    if (MessageBoxService::warning(this, tr("警告"), tr(text), QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (!sysPara || !sysPara->devOp)
        return;
    unsigned char v = counter == 0 ? 1 : 2;
    sysPara->devOp->fpgaWr(0xB12C, &v, 1);
    v = 0;
    sysPara->devOp->fpgaWr(0xB12C, &v, 1);
}

void PrintSetting::on_Cnt3AddRowBtn_pressed() { addRow(0); }
void PrintSetting::on_Cnt3AddRowBtn_2_pressed() { addRow(1); }
void PrintSetting::on_Cnt3InsertRowBtn_pressed() { insertRow(0); }
void PrintSetting::on_Cnt3InsertRowBtn_2_pressed() { insertRow(1); }
void PrintSetting::on_Cnt3RemoveRowBtn_pressed()
{
    if (sysPara)
        removeRow(0);
}
void PrintSetting::on_Cnt3RemoveRowBtn_2_pressed()
{
    if (sysPara)
        removeRow(1);
}
void PrintSetting::on_cnt3RemoveAllRowsBtn_pressed() { removeAllRows(0); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_2_pressed() { removeAllRows(1); }
void PrintSetting::on_pushButtonUpRow_clicked() { moveRow(ui->group[0].table->currentRow(), ui->group[0].table->currentRow() - 1); }
void PrintSetting::on_pushButtonUpRow_2_clicked() { moveRow_2(ui->group[1].table->currentRow(), ui->group[1].table->currentRow() - 1); }
void PrintSetting::on_pushButtonDownRow_clicked() { moveRow(ui->group[0].table->currentRow(), ui->group[0].table->currentRow() + 1); }
void PrintSetting::on_pushButtonDownRow_2_clicked() { moveRow_2(ui->group[1].table->currentRow(), ui->group[1].table->currentRow() + 1); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_3_pressed() { clearLoopCount(0); }
void PrintSetting::on_cnt3RemoveAllRowsBtn_4_pressed() { clearLoopCount(1); }

// ---------------------------------------------------------------------------------------------
// Metre display

void PrintSetting::on_metreCountButton_clicked()
{
    dialogShowCounter->show();
    dialogShowCounter->init_arg();
    refreshTimer->start(500);
}

void PrintSetting::ondialogShowCounterAccepted() { refreshTimer->stop(); }

void PrintSetting::applyMetreRange(int rangeEnd)
{
    if (!sysPara)
        return;
    appliedMetreRangeEnd = rangeEnd;
    ui->cnt[0].start->setValue(0);
    ui->cnt[0].end->setValue(rangeEnd);
    // The start value reaches the record with the page's next Apply.
    sysPara->para.counter1.end = rangeEnd;
}

void PrintSetting::refreshtimerHandler()
{
    if (!sysPara)
        return;
    // The first range end goes to counter 1 whenever it differs from the one applied last
    // (so the first opening after a start applies it).
    const int request = dialogShowCounter->getResetMetreState(metreRangeEnd);
    if (metreRangeEnd != appliedMetreRangeEnd)
        applyMetreRange(metreRangeEnd);
    if (request == 1 && !m_restartAsking) {
        // The box waits with the event loop running: the ticks inside it only refresh.
        m_restartAsking = true;
        const auto answer = MessageBoxService::warning(this, PrintSetting::tr("警告"), PrintSetting::tr("是否立即重新计米?"),
                                                       QMessageBox::Ok | QMessageBox::Cancel);
        m_restartAsking = false;
        if (answer == QMessageBox::Ok) {
            if (sysPara->devOp)
                sysPara->devOp->clearProductCnt(19);
            sysPara->para.planCounter = 0;
        }
    }
    const SysStatus &st = sysPara->status;
    quint32 nibbles = 0;
    std::memcpy(&nibbles, st.calendarReadBack + 8, 4);
    const int current = int(FpgaDigits::readBack(nibbles));
    // The FPGA's running index is kept inside the table.
    const int index = qMin(int(st.cnt1GroupRow), int(CounterGroupTable::MaxRows) - 1);
    const CounterGroupRow &row = sysPara->para.cnt1Groups.rows[index];
    dialogShowCounter->refreshdate(current, row.start, row.end, st.cnt1GroupRow, int(st.cnt1GroupReadBack));
}

// ---------------------------------------------------------------------------------------------
// Variable length

void PrintSetting::on_checkVarLenChg()
{
    if (!sysPara)
        return;
    dialogAuthVarSet->clearAuth();
    dialogAuthVarSet->show();
}

void PrintSetting::ondialogAuthVarSetAccepted()
{
    const QString typed = dialogAuthVarSet->getAuth();
    dialogAuthVarSet->clearAuth();
    if (!m_codes->checkAnyInBackground(QStringList{VarLengthCodeName}, typed,
                                       [this](AccessCodeStore::Check result, int) {
                                           dialogAuthVarSet->setChecking(false);
                                           applyVarLengthCode(result);
                                       }))
        return;
    dialogAuthVarSet->setChecking(true);
}

void PrintSetting::applyVarLengthCode(AccessCodeStore::Check result)
{
    if (result == AccessCodeStore::Check::Locked)
        MessageBoxService::critical(nullptr, tr("错误"), tr("密码错误次数过多，请30秒后再试"));
    // A wrong code does nothing.
    if (result != AccessCodeStore::Check::Accepted || !sysPara)
        return;
    const SysParaRecord &p = sysPara->para;
    dlgVarLength->adjustLength1 = p.varLenHeadAdjust;
    dlgVarLength->adjustLength2 = p.varLenTailAdjust;
    dlgVarLength->headLength = p.varLenHead;
    dlgVarLength->tailLength = p.varLenTail;
    dlgVarLength->varLengthEnable = bit(p.printBits3, 7);
    const qint64 total = qint64(p.counter1.end) - p.counter1.start + 1;
    dlgVarLength->applyUI(int(qBound(qint64(INT_MIN), total, qint64(INT_MAX))));
    dlgVarLength->show();
    dlgVarLength->setFocus(Qt::OtherFocusReason);
}

void PrintSetting::on_VarLenSet()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    const DlgVarLength &d = *dlgVarLength;
    setBit(p.printBits3, 7, d.varLengthEnable);
    p.varLenTailAdjust = d.adjustLength2;
    p.varLenHead = quint16(d.headLength);
    p.varLenTail = quint16(d.tailLength);
    p.varLenHeadAdjust = d.adjustLength1;
    ui->checkVARLEN->setChecked(d.varLengthEnable);
    // Stored either way; the print-parameter write takes them with the next Apply.
    if (p.synPrintLen < d.adjustLength1 || p.synPrintLen < d.adjustLength2)
        MessageBoxService::information(this, PrintSetting::tr("提示：可变长度参数不正确"), PrintSetting::tr("要求：调整长度小于喷印间隔"),
                                       QMessageBox::Ok);
}

void PrintSetting::bindVpnEdge(VpnEdge *vpn) { vpnAddressDialog->setVpnEdge(vpn); }
