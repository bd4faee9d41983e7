/*
 * Moves the ink-system settings between a form and the parameter record, and runs the nozzle
 * back-flush as a step machine. updateSysParaToUI fills the form; applyUIPara copies it back and
 * sends the print registers out through DevOp, while two fields also act as they are edited. The
 * searches run in TuningSearches and report through the callbacks set in bindSearches. The
 * back-flush is advanced from two sides, cleanUpTimer through timerHandler2 and the tank position
 * in updateSysStatusToUI, so both share cleanUpStep and each change of step has to be made with
 * the other side in mind.
 */
#include "window/SystemSetting.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "input/dlgmutilanguage.h"
#include "machine/PressureControl.h"
#include "machine/TuningSearches.h"
#include "window/Ui_SystemSetting.h"
#include "platform/ClockTimer.h"
#include "platform/MessageBoxService.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {

using Cleaning = BuildProfile::CleaningSequence;

constexpr quint8 HeadCoverOpen = 0x02;
constexpr quint8 InkLineOff = 0x80;

// Tank positions (tenths of a second of travel) of the back-flush.
constexpr int BandLow = 45;
// BandLow and BandHigh decide when the flush may start, MoveOpenBelow and MoveCloseAbove which way
// the tank has to travel first. At 20 it opens, at 70 it closes, and at 50 it stays where it is.
constexpr int BandHigh = 54;
constexpr int MoveOpenBelow = 45;
constexpr int MoveCloseAbove = 55;

Cleaning cleaning() { return BuildProfile::current().cleaningSequence; }

} // namespace

// The progress bar and the language dialog are created without a parent, so they are windows of
// their own and the destructor has to delete them.
SystemSetting::SystemSetting(QWidget *parent)
    : QWidget(parent), searchProgress(new QProgressBar), ui(new Ui_SystemSetting),
      languageDialog(new DlgMutiLanguage)
{
    searchProgress->setGeometry(200, 200, 300, 40);
    searchProgress->hide();
    ui->setupUi(this);

    cleanUpTimer = new ClockTimer(this);
    connect(cleanUpTimer, &ClockTimer::timeout, this, &SystemSetting::timerHandler2);
    // pressureTimer stays null in this one build, so code that starts or stops it has to test the
    // pointer first.
    if (cleaning() != Cleaning::Build5_2_01) {
        pressureTimer = new ClockTimer(this);
        connect(pressureTimer, &ClockTimer::timeout, this, &SystemSetting::autoControlPressure);
    }
    cleanUpStep = 0;
    // The on_object_signal slots are matched by the object names of child widgets, so this has to
    // come after setupUi has created and named them.
    QMetaObject::connectSlotsByName(this);
}

SystemSetting::~SystemSetting()
{
    // This frees the form object with its pointers; the widgets are children of the page and go
    // with it.
    delete ui;
    delete languageDialog;
    delete searchProgress;
}

int SystemSetting::nominalFrequency(int index) { return TuningSearches::nominalFrequency(index); }

// ---------------------------------------------------------------------------------------------
// Loading and applying

void SystemSetting::updateSysParaToUI()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    ui->spinBoxHighVoltageLevel->setValue(p.hvLevelSetting);
    // setValue emits valueChanged when the number differs, so filling the form also runs the live
    // slots. A stored 51 after a shown 50 goes to the crystal here, while a stored 60 is just
    // remembered as shown.
    ui->spinBoxOscillatorVoltage->setValue(p.printParaRegs.oscVoltIndex);
    ui->spinBoxPressure->setValue(p.pressureSetpoint);
    ui->spinBoxPumpInterval->setValue(p.pumpInterval);
    ui->spinBoxReclaimPumpPower->setValue(p.reclaimPumpPower);
    ui->spinBoxReclaimTankTime->setValue(p.reclaimTankTime);
    ui->spinBoxTemperature->setValue(p.temperatureSetpoint);
    ui->spinBoxFanTemperature->setValue(p.fanTemperature);
    ui->spinBoxVIscosity->setValue(p.viscositySetpoint);
    ui->ViscosityAdujstSelect->setCurrentIndex(p.viscosityAdjustSelect);
    ui->comboBoxOscillatorFreq->setCurrentIndex(p.oscillatorFreq);
    ui->spinBoxOscillatorFreqFix->setValue(p.oscillatorFreqFix);
    ui->spinBoxSeptalPostion->setValue(p.printParaRegs.septalPosition);
    ui->comboBoxDiameter->setCurrentIndex(p.miscBits & 0x07);
    // The list holds the offsets themselves. Older records hold 5 x (item index + 1): a value
    // that is no item is read that way, so the item that panel showed shows again.
    QComboBox *offset = ui->comboBoxDiaphramOffset;
    // findText gives -1 for a value that is no item. An old 15 then becomes 15 / 5 - 1 = 2, the
    // third item. A value below 5, or one past the end of the list, leaves -1, which clears the
    // selection.
    int offsetItem = offset->findText(QString::number(p.diaphragmOffset));
    if (offsetItem < 0 && p.diaphragmOffset / 5 - 1 < offset->count())
        offsetItem = p.diaphragmOffset / 5 - 1;
    offset->setCurrentIndex(offsetItem);
    // This corrects the record itself, not just the display, and must come before the combo box is
    // set so that it gets an index from 0 to 2.
    settleEditMode(p);
    ui->comboBoxEditMode->setCurrentIndex(p.editMode);
}

void SystemSetting::settleEditMode(SysParaRecord &p)
{
    if (p.editMode > 2)
        p.editMode = 0;
}

void SystemSetting::startWithRecord(SysPara *sp)
{
    if (!sp)
        return;
    // Clamps as the page's field would: a stored 120 counts as 99.
    const int volt = qBound(int(OscillatorVoltMin), int(sp->para.printParaRegs.oscVoltIndex), int(OscillatorVoltMax));
    // A field that starts at 50 emits no valueChanged when it is set to 50, so that value must
    // leave the last shown voltage untouched here too.
    if (volt != OscillatorVoltStart)
        showOscillatorVoltage(sp, volt);
    settleEditMode(sp->para);
}

void SystemSetting::applyUIPara()
{
    if (!sysPara)
        return;
    // The fields are copied to the record first and the registers are written once at the end, so
    // a new register field has to be set before writeFpgaPrintPara.
    SysParaRecord &p = sysPara->para;
    p.hvLevelSetting = ui->spinBoxHighVoltageLevel->value();
    p.printParaRegs.oscVoltIndex = quint8(ui->spinBoxOscillatorVoltage->value());
    p.pressureSetpoint = ui->spinBoxPressure->value();
    // The gear-pump leak watch learns the pump's normal output afresh.
    if (relearnLeakWatch)
        relearnLeakWatch();
    p.pumpInterval = ui->spinBoxPumpInterval->value();
    p.reclaimPumpPower = ui->spinBoxReclaimPumpPower->value();
    p.reclaimTankTime = ui->spinBoxReclaimTankTime->value();
    p.temperatureSetpoint = ui->spinBoxTemperature->value();
    p.viscositySetpoint = ui->spinBoxVIscosity->value();
    p.viscosityAdjustSelect = ui->ViscosityAdujstSelect->currentIndex();
    p.oscillatorFreq = ui->comboBoxOscillatorFreq->currentIndex();
    p.oscillatorFreqFix = ui->spinBoxOscillatorFreqFix->value();
    p.editMode = ui->comboBoxEditMode->currentIndex();
    // The nozzle diameter takes the low three bits and the other bits are kept: 0x2B with index 4
    // becomes 0x28 | 0x04 = 0x2C.
    p.miscBits = quint8((p.miscBits & ~0x07) | (ui->comboBoxDiameter->currentIndex() & 0x07));

    // Below 763 Hz the ratio would not fit its 16-bit register: refused like a frequency of 0.
    const int actual = p.oscillatorFreqFix + nominalFrequency(p.oscillatorFreq);
    // On refusal divideRatio keeps its earlier value, while the remaining fields are still applied
    // and written.
    if (actual < MinCrystalHz)
        MessageBoxService::critical(this, tr("错误"), tr("实际频率不能为%1").arg(actual), MessageBoxService::Ok);
    else
        p.printParaRegs.divideRatio = quint16(DivideClock / actual);

    p.fanTemperature = quint8(ui->spinBoxFanTemperature->value());
    p.printParaRegs.septalPosition = quint16(ui->spinBoxSeptalPostion->value());
    // The offset is stored as the item's number, not its index. With nothing selected the text is
    // empty and toUInt gives 0.
    p.diaphragmOffset = quint16(ui->comboBoxDiaphramOffset->currentText().toUInt());

    // A return of -1 means the write failed; then the success box is left out, but the edit mode
    // is still announced below.
    if (sysPara->devOp->writeFpgaPrintPara(false) != -1)
        MessageBoxService::information(this, tr("提示"), tr("应用成功"), MessageBoxService::Ok);
    emit changeEditMode(p.editMode);
}

void SystemSetting::on_pushButtonApply_pressed()
{
    applyUIPara();
    SystemSettingLog();
}

void SystemSetting::SystemSettingLog()
{
    // The values are read from the form, not from the record. Combo boxes are logged by index, so
    // the diaphragm offset logged here is the position in the list and not the number that is
    // applied.
    const struct {
        const char *text;
        int value;
    } lines[] = {
        {"SystemSetting  晶振电压(%): %1", ui->spinBoxOscillatorVoltage->value()},
        {"SystemSetting  高压包容差: %1", ui->spinBoxHighVoltageLevel->value()},
        {"SystemSetting  回收泵力度(%): %1", ui->spinBoxReclaimPumpPower->value()},
        {"SystemSetting  粘度校正(%): %1", ui->ViscosityAdujstSelect->currentIndex()},
        {"SystemSetting  粘度泵动作间隔(秒): %1", ui->spinBoxPumpInterval->value()},
        {"SystemSetting  回收槽开关时间: %1", ui->spinBoxReclaimTankTime->value()},
        {"SystemSetting  隔膜位置: %1", ui->spinBoxSeptalPostion->value()},
        {"SystemSetting  隔膜位置偏移:: %1", ui->comboBoxDiaphramOffset->currentIndex()},
        {"SystemSetting  信息编辑模式: %1", ui->comboBoxEditMode->currentIndex()},
        {"SystemSetting  压力:: %1", ui->spinBoxPressure->value()},
        {"SystemSetting  粘度: %1", ui->spinBoxVIscosity->value()},
        {"SystemSetting  喷头温度: %1", ui->spinBoxTemperature->value()},
        {"SystemSetting  晶振频率: %1", ui->comboBoxOscillatorFreq->currentIndex()},
        {"SystemSetting  频率修正: %1", ui->spinBoxOscillatorFreqFix->value()},
        {"SystemSetting  喷嘴直径: %1", ui->comboBoxDiameter->currentIndex()},
    };
    for (const auto &line : lines)
        qDebug() << QString::fromUtf8(line.text).arg(line.value);
}

// ---------------------------------------------------------------------------------------------
// Live fields and readings

void SystemSetting::on_spinBoxReclaimPumpPower_valueChanged(int value)
{
    // The new power takes effect at once only while the pump is running. With the pump off the
    // record is left alone and the value waits for Apply.
    if (!sysPara || !sysPara->devOp->isReclaimPumpOpen())
        return;
    sysPara->para.reclaimPumpPower = value;
    sysPara->devOp->controlReclaimPump(true, false);
}

// Static because startWithRecord must keep the same history without a page; a page built later
// continues from this value.
int SystemSetting::s_oscillatorVoltShown = 0;

void SystemSetting::showOscillatorVoltage(SysPara *sp, int value)
{
    // The comparison needs the previous value, so s_oscillatorVoltShown is updated last, and also
    // when nothing was sent. From 50, a jump to 60 sends nothing, but a following 61 is one step
    // from 60 and is sent.
    if (sp && (value == s_oscillatorVoltShown + 1 || value == s_oscillatorVoltShown - 1))
        sp->devOp->setOscillatorVoltage(value);
    s_oscillatorVoltShown = value;
}

void SystemSetting::on_spinBoxOscillatorVoltage_valueChanged(int value) { showOscillatorVoltage(sysPara, value); }

void SystemSetting::updateReclaimTime(int seconds) { ui->spinBoxReclaimTankTime->setValue(seconds); }

void SystemSetting::updateViscosityAdjust(int excess)
{
    // Only the text beside the field changes; the set-point in the record stays as it is.
    // Selection 0 turns the correction off and empties the text.
    if (!sysPara)
        return;
    const int v = sysPara->para.viscositySetpoint;
    const int m = sysPara->para.viscosityAdjustSelect;
    if (m == 0) {
        ui->ViscosityAdjustText->clear();
        return;
    }
    int shown = v;
    if (excess >= 1) {
        // The excess counts for at most 5 degrees. Per degree the selections take off 0.6, 1, 1.6
        // and 2 percent, in integer arithmetic that drops the fraction. With a set-point of 200
        // and an excess of 3, selection 1 gives 200 - 1800 / 500 = 197 and selection 4 gives 200 -
        // 600 / 50 = 188. An excess of 8 with selection 2 gives 200 - 10 = 190.
        const int a = qMin(excess, 5);
        switch (m) {
        case 1: shown = v - (3 * a * v) / 500; break;
        case 2: shown = v - (a * v) / 100; break;
        case 3: shown = v - (8 * a * v) / 500; break;
        case 4: shown = v - (a * v) / 50; break;
        default: break;
        }
    }
    ui->ViscosityAdjustText->setText(QString("%1").arg(shown));
}

void SystemSetting::setSpinBoxPressureMaxValue(int max) { ui->spinBoxPressure->setMaximum(max); }

void SystemSetting::updateSysStatusToUI()
{
    // Besides refreshing the readings, each call may move the back-flush on, so the cleaning
    // depends on this being called regularly while it runs.
    if (!sysPara)
        return;
    const SysParaRecord &p = sysPara->para;
    const SysStatus &st = sysPara->status;
    const FpgaStatus &fs = st.fpgaStatus;
    const int tank = st.tankPos;

    ui->pushButtonHighVoltageData->setEnabled(tank <= 4 && !searchRunning());
    ui->spinBoxPressure->setEnabled(!st.printing);

    ui->labelHighVoltageValue->setText(QString("%1/%2").arg(fs.hvCurrent).arg(p.printParaRegs.hvDacMax));
    ui->labelMotorCurrent->setText(QString::number(fs.word2));
    ui->labelPressure->setText(QString::number(fs.inkPressure));
    ui->labelTemperature->setText(QString::number(fs.inkTempRaw / 4));
    ui->labelPulseCounter->setText(QString::number(fs.word44));
    ui->labelVIscosity->setText(QString::number(fs.viscosityReading));
    // Tenths of a second become whole seconds, rounded down: 69 shows as 6.
    ui->labelReclaimTankCloseTime->setText(QString::number(tank / 10));
    ui->labelSpetalPosition->setText(QString::number(fs.inkLevel));

    // The same flag bit that gearReclaimMode tests picks the limit. Lowering the maximum also
    // pulls down a larger value already in the field, so 1200 becomes 900.
    setSpinBoxPressureMaxValue((p.gearPumpFlags & 0x01) ? 900 : 5000);
    ui->pushButtonCleanUP->setEnabled(tank <= 69 && (p.magnet != 0 || (fs.faultBits & HeadCoverOpen)));
    enableSearchButtons();

    // Back-flush moves by the tank position.
    if (tank >= BandLow && tank <= BandHigh && cleanUpStep == 2) {
        // The tank reached the band before the 5.5 s limit, so this does the work of step 2 in
        // timerHandler2. The timer is stopped so that step 2 does not run as well, and step 3
        // keeps the next status update from starting the flush again.
        cleanUpTimer->stop();
        cleanUpStep = 3;
        sysPara->devOp->controlReclaimTankOpen(false);
        onCleanUPNow();
    }
    // Step 5 records that the tank was seen away from 0 after closing began. The timer then ends
    // the cleaning whatever position the tank has.
    if (tank > 0 && cleanUpStep == 4)
        cleanUpStep = 5;
    if (tank == 0 && (cleanUpStep == 4 || cleanUpStep == 5)) {
        SysStatus &status = sysPara->status;
        // Step 3 sets the count to 10, so closing ends on the tenth update that finds the tank at
        // 0; a single zero reading is not enough.
        if (status.cleanUpCloseCount > 0)
            --status.cleanUpCloseCount;
        if (status.cleanUpCloseCount == 0) {
            sysPara->devOp->controlReclaimTankClose(false);
            // Called while the step is still 4 or 5, because those cases resume the ink automation
            // and stop the pressure timer. With the step already 0 it would just stop the clean-up
            // timer.
            timerHandler2();
            cleanUpTimer->stop();
            cleanUpStep = 0;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Interface language

void SystemSetting::on_pushButtonInterFace_pressed()
{
    // The dialog checks the language the language file names, each language its own choice.
    languageDialog->setCurrentLanguage();
    languageDialog->setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Searches

bool SystemSetting::searchRunning() const { return m_searches && m_searches->running(); }

// m_searches is a QPointer and turns null when the searches are destroyed, so callers must expect
// a null timer.
ClockTimer *SystemSetting::searchTimerObject() const { return m_searches ? m_searches->timer() : nullptr; }

void SystemSetting::bindSearches(TuningSearches *searches)
{
    // Binding null detaches the page: searchRunning then gives false and the start slots return
    // without doing anything.
    m_searches = searches;
    if (!searches)
        return;
    TuningSearches::Screen s;
    s.showStep = [this](int n) { searchProgress->setValue(n); };
    s.ended = [this] {
        searchProgress->hide();
        enableSearchButtons();
    };
    // The result goes through the voltage field, so its valueChanged slot follows the single-step
    // rule here as well.
    s.showBestVolt = [this](int volt) { ui->spinBoxOscillatorVoltage->setValue(volt); };
    s.showFrequencyFix = [this](int fix) { ui->spinBoxOscillatorFreqFix->setValue(fix); };
    searches->setScreen(std::move(s));
}

void SystemSetting::enableSearchButtons()
{
    // Called on start, on end and with each status update, so the buttons follow the search state.
    // The high-voltage run also needs the tank at 4 or less, that is within 0.4 s of travel from
    // 0.
    const bool idle = !searchRunning();
    ui->pushButtonSearchBestOscillatorFreq->setEnabled(idle);
    ui->pushButtonSearchBestOscillatorVoltage->setEnabled(idle);
    if (!idle)
        ui->pushButtonHighVoltageData->setEnabled(false);
    else if (sysPara)
        ui->pushButtonHighVoltageData->setEnabled(sysPara->status.tankPos <= 4);
}

void SystemSetting::on_pushButtonHighVoltageData_pressed() { ondialogAuthorizationAccepted(); }

void SystemSetting::ondialogAuthorizationAccepted()
{
    if (!sysPara || !m_searches || searchRunning())
        return;
    if (MessageBoxService::information(this, "Application", tr("是否更新高压包电流数据?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    DevOp *dev = sysPara->devOp;
    // Read after the question has been answered, since the head cover may have been moved while
    // the box was open.
    dev->readFgaStatus();
    SysStatus &st = sysPara->status;
    if (st.fpgaStatus.faultBits & HeadCoverOpen) {
        MessageBoxService::information(this, tr("错误"), tr("喷头盖未关,请先关喷头盖!"), MessageBoxService::Ok);
        return;
    }
    // The range is set before the run starts, because showStep puts its step numbers straight into
    // this bar.
    searchProgress->setRange(0, TuningSearches::HvDataSteps);
    searchProgress->setValue(0);
    searchProgress->show();
    m_searches->startHvData();
    enableSearchButtons();
}

bool SystemSetting::searchStartAllowed()
{
    if (!sysPara || !m_searches || searchRunning())
        return false;
    // The checks below need a fresh reading. Only the first reason that applies is reported: with
    // fault bits 0x82 both switches are wrong, and the operator is told about the ink line first.
    sysPara->devOp->readFgaStatus();
    const SysStatus &st = sysPara->status;
    const quint8 faults = st.fpgaStatus.faultBits;
    const char *refusal = nullptr;
    if (faults & InkLineOff)
        refusal = QT_TR_NOOP("墨线开关未开,请先打开墨线开关!");
    else if (faults & HeadCoverOpen)
        refusal = QT_TR_NOOP("喷头盖未关,请先关喷头盖!");
    else if (!st.reclaimTankOpen)
        refusal = QT_TR_NOOP("回收槽未全部打开!");
    if (refusal) {
        // QT_TR_NOOP only marks the texts for translation; the lookup happens in this tr call.
        MessageBoxService::information(this, tr("错误"), tr(refusal), MessageBoxService::Ok);
        return false;
    }
    return true;
}

bool SystemSetting::beginSearch(const QString &question, int steps)
{
    // The machine state is checked before the question, and the head is quieted only after Ok, so
    // a refusal or Cancel leaves everything as it was.
    if (!searchStartAllowed())
        return false;
    if (MessageBoxService::information(this, "Application", question, MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return false;
    m_searches->quietHead();
    searchProgress->setRange(0, steps);
    searchProgress->setValue(0);
    searchProgress->show();
    return true;
}

void SystemSetting::on_pushButtonSearchBestOscillatorVoltage_pressed()
{
    if (!beginSearch(tr("自动搜索耗时较长，期间请不要进行其他操作，是否确认自动搜索最佳晶振电压?"),
                     TuningSearches::VoltSearchSteps))
        return;
    m_searches->startVoltSearch();
    enableSearchButtons();
}

void SystemSetting::on_pushButtonSearchBestOscillatorFreq_pressed()
{
    if (!beginSearch(tr("自动搜索耗时较长，是否确认自动搜索当前频率2K范围内最佳晶振频率?"),
                     TuningSearches::FreqSearchSteps))
        return;
    // The start frequency can be out of range. beginSearch has already shown the progress bar by
    // then, so this path has to hide it again.
    if (!m_searches->startFreqSearch()) {
        MessageBoxService::critical(this, tr("错误"), tr("搜索的起始频率%1 HZ超出范围?").arg(sysPara->status.searchStartFreq),
                                    MessageBoxService::Ok);
        searchProgress->hide();
        return;
    }
    enableSearchButtons();
}

void SystemSetting::timerHandler()
{
    if (m_searches)
        m_searches->step();
}

// ---------------------------------------------------------------------------------------------
// Nozzle back-flush

bool SystemSetting::gearReclaimMode() const
{
    // Evaluated afresh at each use and not kept from the start of a cleaning, so a change to
    // either setting affects the steps still to come.
    return sysPara && (sysPara->para.gearPumpFlags & 0x01) && sysPara->para.reclaimPumpEnable;
}

void SystemSetting::on_pushButtonCleanUP_pressed()
{
    if (!sysPara)
        return;
    const QString action = cleanUpStep != 0 ? tr("停止清洗") : tr("开始清洗");
    const int choice = MessageBoxService::showCustom(this, MessageBoxService::Information, tr("提示"),
                                                     tr("自动清洗时间约为一分钟，然后自动停止"),
                                                     {action, tr("Cancel")}, 1);
    if (choice != 0)
        return;
    if (cleanUpStep != 0) {
        // Stopping early jumps to step 3, so the valves and the pump are shut and the tank is
        // closed just as after a full flush.
        cleanUpStep = 3;
        timerHandler2();
    } else {
        startCleaning();
    }
}

void SystemSetting::startCleaning()
{
    DevOp *dev = sysPara->devOp;
    // Each suspend needs its resume, which timerHandler2 gives in the closing steps. A new way out
    // of the cleaning has to resume too, or the ink automation stays suspended for this reason.
    sysPara->inkAutomation.suspend(InkAutomation::Reason::Cleaning);
    dev->inkCircuitToRest();
    // In this mode the valve and pumps are switched on before the tank moves, which is why
    // onCleanUPNow has nothing left to switch for it.
    if (cleaning() == Cleaning::Reference && gearReclaimMode()) {
        dev->controlCycleValve(true);
        dev->controlViscosityPump(true);
        dev->controlReclaimPump(true, false);
        sysPara->para.gearPumpValue = 0;
        dev->WriteMoterPump();
        dev->controlInkValvePWM(false);
    }
    cleanUpStep = 1;
    dev->mainInkCtrl();
    // Step 1 follows after 2 s; the step is set before the timer starts so that the first tick
    // finds it.
    cleanUpTimer->start(2000);
}

void SystemSetting::onCleanUPNow()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    emit setRunStatus(tr("正在喷嘴逆清洗......"));
    // The builds differ in what runs during the flush. Build5_3_01 adds a pressure correction
    // every second in gear reclaim mode, and Build5_2_01 flushes with the reclaim pump off.
    switch (cleaning()) {
    case Cleaning::Reference:
        if (!gearReclaimMode()) {
            dev->controlCycleValve(true);
            dev->controlViscosityPump(true);
            dev->controlReclaimPump(true, false);
        }
        break;
    case Cleaning::Build5_3_01:
        dev->controlCycleValve(true);
        dev->controlViscosityPump(true);
        dev->controlReclaimPump(true, false);
        if (gearReclaimMode() && pressureTimer)
            pressureTimer->start(1000);
        break;
    case Cleaning::Build5_2_01:
        dev->controlCycleValve(true);
        dev->controlViscosityPump(true);
        dev->controlReclaimPump(false, false);
        break;
    }
    // The flush lasts 60 s; the next tick finds step 3 and begins closing.
    cleanUpTimer->start(60000);
}

void SystemSetting::timerHandler2()
{
    if (!sysPara)
        return;
    // Runs the action of the current step and arms the timer for the next. By the timer alone a
    // cleaning takes 2 s, 5.5 s for the tank, 60 s of flush and 8.3 s of closing, about 76 s. The
    // stop button and updateSysStatusToUI also call this directly to shorten the waits.
    DevOp *dev = sysPara->devOp;
    SysStatus &st = sysPara->status;
    const Cleaning variant = cleaning();
    auto stopPressureTimer = [this] {
        if (pressureTimer)
            pressureTimer->stop();
    };
    switch (cleanUpStep) {
    case 1: {
        if (variant != Cleaning::Reference) {
            dev->controlCycleValve(false);
            dev->controlReclaimPump(false, false);
        }
        cleanUpTimer->stop();
        cleanUpStep = 2;
        const int p = st.tankPos;
        if (p < MoveOpenBelow)
            dev->controlReclaimTankOpen(true);
        else if (p > MoveCloseAbove)
            dev->controlReclaimTankClose(true);
        // The longest wait for the tank. From 0, 5.5 s of opening is about 55 tenths of travel; if
        // no status update reports the band by then, step 2 starts the flush anyway.
        cleanUpTimer->start(5500);
        break;
    }
    case 2:
        cleanUpTimer->stop();
        cleanUpStep = 3;
        dev->controlReclaimTankOpen(false);
        onCleanUPNow();
        break;
    case 3:
        cleanUpStep = 4;
        // The other builds announce the end as closing begins, the Reference build only in step 4.
        if (variant != Cleaning::Reference)
            emit setRunStatus(tr("清洗完成"));
        dev->controlCycleValve(false);
        dev->controlViscosityPump(false);
        dev->controlReclaimTankClose(true);
        // Must be set again for each cleaning, since updateSysStatusToUI counts it down to 0.
        st.cleanUpCloseCount = 10;
        cleanUpTimer->start(8300);
        // Here the pressure is corrected every half second while the tank closes; steps 4 and 5
        // stop this timer.
        if (variant == Cleaning::Reference && gearReclaimMode() && pressureTimer)
            pressureTimer->start(500);
        break;
    case 4:
        if (variant == Cleaning::Reference)
            emit setRunStatus(tr("清洗完成"));
        // If the tank is not yet at 0, the step and the timer are left as they are, so that a
        // later tick or status update can finish the closing.
        if (st.tankPos == 0) {
            cleanUpStep = 0;
            cleanUpTimer->stop();
            dev->controlReclaimTankClose(false);
        }
        sysPara->inkAutomation.resume(InkAutomation::Reason::Cleaning);
        stopPressureTimer();
        dev->mainInkCtrl();
        break;
    case 5:
        // The tank was seen moving and the closing time is over, so the drive is switched off
        // without looking at the position.
        cleanUpTimer->stop();
        cleanUpStep = 0;
        dev->controlReclaimTankClose(false);
        sysPara->inkAutomation.resume(InkAutomation::Reason::Cleaning);
        stopPressureTimer();
        dev->mainInkCtrl();
        break;
    case 6:
        cleanUpTimer->stop();
        cleanUpStep = 0;
        sysPara->inkAutomation.resume(InkAutomation::Reason::Cleaning);
        break;
    default:
        cleanUpTimer->stop();
        break;
    }
}

void SystemSetting::autoControlPressure()
{
    if (!sysPara)
        return;
    // With two-point control the hold is done here on the record; otherwise the signal leaves the
    // correction to whatever is connected to it.
    if (PressureControl::twoPoint())
        PressureControl::cleaningHold(*sysPara);
    else
        emit pressureAdjust();
}
