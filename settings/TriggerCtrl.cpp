/*
 * Moves the trigger settings between the page's widgets, the bound record and the device.
 * updateSysParaToUI fills the widgets; Apply checks the pulse figure, reads the widgets back, has
 * devOp write the print parameters and saves the record to file. Two fields do not wait for Apply:
 * an edited pulses-per-millimetre figure goes into the record at once, and a changed pulse signal
 * goes to the device too. The trigger mode steers which widgets are enabled: 0 delay, 1 eye level,
 * 2 eye edge, 3 synchroniser, 4 no button checked.
 */
#include "settings/TriggerCtrl.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/PrintParaCompiler.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "settings/FieldSpinBox.h"
#include "settings/PulseNumFix.h"
#include "settings/Ui_TriggerCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

constexpr int PulseSignalReg = 0xA488;

} // namespace

TriggerCtrl::TriggerCtrl(QWidget *parent) : QWidget(parent), ui(new Ui_TriggerCtrl)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    // The pattern takes 10000000, or one to eight digits, a point and at most one decimal. "100"
    // without the point is only an intermediate state, but it can stand in the field and is read
    // as 100.
    ui->spinBoxSynTriggerPrintLen->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("10000000|([0-9]{1,8}[.][0-9]{0,1})")), this));
    pulseNumFix = new PulseNumFix(parentWidget());
    pulseNumFix->hide();
    pulseNumFix->shownFigures = [this](float *perMm, float *interval) {
        *perMm = PulseNumFix::fieldNumber(ui->lineEditTriggerPulsePerMm);
        *interval = PulseNumFix::fieldNumber(ui->spinBoxSynTriggerPrintLen);
    };
    ui->lineEditTriggerPulsePerMm->setValidator(new QDoubleValidator(this));
    connect(pulseNumFix, &PulseNumFix::pulseNuxFixDone, this, &TriggerCtrl::onPulseNumFixDone);
    updateSysStatusToUI();
    ui->test_version->setText(BuildProfile::current().buildIdentification());
    ui->checkBoxEleEyeMakeClean->hide();
    const bool chinese = Public::ReadLanguageName() == QLatin1String("Chinese");
    ui->label_miv12->setPixmap(QPixmap(chinese ? QStringLiteral(":/image/MIV12.png") : QStringLiteral(":/image/MIV13.png")));
    // Hidden, yet still filled from the record and read back on Apply, so the stored value passes
    // through it.
    ui->spinBoxOuputPulseCol->hide();
}

// The dialog was given the page's parent, not the page, so it is deleted here, and before ui,
// which its shownFigures callback reads.
TriggerCtrl::~TriggerCtrl()
{
    delete pulseNumFix;
    delete ui;
}

// Six significant digits: 12.3456789 becomes 12.3457, and 1234567 becomes 1.23457e+06, which
// fieldNumber reads back as 1234570.
QString TriggerCtrl::number6(double v) { return QString::number(v, 'g', 6); }

// Puts the whole part into the high byte and leaves the low byte 0: 12.7 gives 12, stored as
// 0x0C00. Zero, negative and NaN figures give 0. 255.9 still fits, but 256 would need 65536, so
// the call returns false and leaves the output untouched.
bool TriggerCtrl::fixedPulsesPerMm(float pulsesPerMm, quint16 *out)
{
    const double whole = pulsesPerMm > 0 ? std::floor(double(pulsesPerMm)) : 0.0;
    if (whole * 256.0 > 65535.0)
        return false;
    *out = quint16(quint32(whole) << 8);
    return true;
}

QList<QWidget *> TriggerCtrl::delayWidgets() const
{
    return {ui->spinBoxDelayTriggerValue, ui->labelDelayTriggerValue, ui->comboBoxTimeTriggerMode,
            ui->labelTimeTriggerMode};
}

QList<QWidget *> TriggerCtrl::eyeWidgets() const
{
    return {ui->spinBoxEleEyeTriggerIntervalMs, ui->labelEleEyeTriggerIntervalMs, ui->spinBoxEleEyeTriggerRepeatCnt,
            ui->labelEleEyeTriggerRepeatCnt, ui->checkBoxSynMakeClean, ui->checkEyeTriggerSynPrintEn,
            ui->labelEleMaskTime, ui->spinBoxEleMaskTime};
}

// spinBoxSynTriggerPrintLen is left out because it does not follow this group: setTriggerUI
// disables it while enabling the rest when synchronous printing is on with an eye trigger.
QList<QWidget *> TriggerCtrl::synWidgets() const
{
    return {ui->labelSynTriggerPrintLen, ui->lineEditTriggerPulsePerMm, ui->labelTriggerPulsePerMm,
            ui->spinBoxSynTriggerPrintLenRatio, ui->labelSynTriggerPrintLenRatio, ui->checkBoxEleEyeMakeClean,
            ui->pushButtonApplyPulseFix, ui->comboBoxSynPrintMode, ui->labelSynPrintMode};
}

void TriggerCtrl::enableGroup(const QList<QWidget *> &group, bool on)
{
    for (QWidget *w : group)
        w->setEnabled(on);
}

int TriggerCtrl::storedMode() const { return sysPara ? sysPara->para.printParaRegs.triggerMode : 4; }

void TriggerCtrl::storeMode(int mode)
{
    if (sysPara)
        sysPara->para.printParaRegs.triggerMode = quint8(mode);
}

void TriggerCtrl::setDelayLabel(int mode)
{
    const bool mm = (ui->checkEyeTriggerSynPrintEn->isChecked() && (mode == 1 || mode == 2)) || mode == 3;
    ui->labelOutputPulseDelayMs->setText(mm ? tr("延时(毫米):") : tr("延时(毫秒):"));
}

// Shows a mode without storing it. Which groups open, and in which units, depends on the
// synchronous-print bit of the record, not on the check box.
void TriggerCtrl::setTriggerUI(int mode)
{
    ui->radioButtonDelayTrigger->setChecked(mode == 0);
    ui->radioButtonEleEyeEdgetTrigger->setChecked(mode == 2);
    ui->radioButtonEleEyeLevelTrigger->setChecked(mode == 1);
    enableGroup(delayWidgets(), mode == 0);
    enableGroup(eyeWidgets(), mode == 1 || mode == 2);
    ui->spinBoxEleEyeTriggerPrintDelay->setEnabled(true);
    ui->labelEleEyeTriggerPrintDelay->setEnabled(true);
    const bool synPrint = sysPara && (sysPara->para.printParaRegs.printBits1 & 0x02);
    if (synPrint && (mode == 1 || mode == 2)) {
        ui->spinBoxSynTriggerPrintLen->setEnabled(false);
        enableGroup(synWidgets(), true);
        ui->labelEleEyeTriggerPrintDelay->setText(tr("触发延时(毫米)"));
        ui->labelEleEyeTriggerIntervalMs->setText(tr("重复间隔(毫米)"));
        ui->labelEleMaskTime->setText(tr("封锁间隔(毫米)"));
    } else {
        ui->radioButtonSynTrigger->setChecked(mode == 3);
        ui->spinBoxSynTriggerPrintLen->setEnabled(mode == 3);
        enableGroup(synWidgets(), mode == 3);
        ui->labelEleEyeTriggerPrintDelay->setText(mode == 3 ? tr("触发延时(毫米)") : tr("触发延时(毫秒)"));
        ui->labelEleEyeTriggerIntervalMs->setText(tr("重复间隔(毫秒)"));
        ui->labelEleMaskTime->setText(tr("封锁时间(毫秒)"));
    }
    // With no button checked (mode 4) the group keeps nothing checked.
    if (mode > 3) {
        for (QRadioButton *b : {ui->radioButtonDelayTrigger, ui->radioButtonEleEyeLevelTrigger,
                                ui->radioButtonEleEyeEdgetTrigger, ui->radioButtonSynTrigger}) {
            // Qt ignores setChecked(false) on the checked button of an exclusive group, so
            // exclusivity is lifted for the call and then restored.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    setDelayLabel(mode);
    setSynPrintMode(sysPara ? sysPara->para.synPrintMode : 0);
}

void TriggerCtrl::setSynPrintMode(int mode)
{
    ui->labelSynTriggerPrintLenRatio->setText(mode != 0 ? tr("喷印比例(%)") : tr("字符宽度"));
    if (ui->comboBoxSynPrintMode->currentIndex() != mode) {
        // Blocked so that moving the list does not run its change handlers. A stored mode of 5
        // shows as index 1.
        const QSignalBlocker block(ui->comboBoxSynPrintMode);
        ui->comboBoxSynPrintMode->setCurrentIndex(qBound(0, mode, 1));
    }
    if (mode != 0 && sysPara)
        ui->spinBoxSynTriggerPrintLenRatio->showStored(sysPara->para.synPrintLenRatio);
    // The ratio field is hidden in mode 0, and GetTriggerUIPara then leaves the stored ratio
    // alone.
    ui->labelSynTriggerPrintLenRatio->setVisible(mode != 0);
    ui->spinBoxSynTriggerPrintLenRatio->setVisible(mode != 0);
}

// The widgets' slots stay connected during the fill, so a slot it fires can change the record
// midway. Values beyond a list's range show as its nearest entry.
void TriggerCtrl::updateSysParaToUI()
{
    if (!sysPara)
        return;
    const SysParaRecord &p = sysPara->para;
    const PrintParaRegs &r = p.printParaRegs;
    setTriggerUI(r.triggerMode);
    ui->spinBoxDelayTriggerValue->showStored(p.delayTriggerValue);
    ui->comboBoxTimeTriggerMode->setCurrentIndex(qBound(0, int(p.timeTriggerMode), 1));
    ui->spinBoxEleEyeTriggerIntervalMs->showStored(r.eyeIntervalMs);
    ui->spinBoxOutputPulseDelayMs->showStored(r.outputPulseDelayMs);
    ui->spinBoxEleEyeTriggerRepeatCnt->showStored(r.eyeRepeatCnt);
    ui->spinBoxSynTriggerPrintLen->setText(number6(p.synPrintLen));
    // A changed text fires the slot that stores it, so the record takes the rounded figure:
    // 12.3456789 becomes 12.3457. It comes before the pulse-signal field, whose handler reads this
    // text.
    ui->lineEditTriggerPulsePerMm->setText(number6(p.pulsesPerMm));
    if (p.synPrintMode != 0)
        ui->spinBoxSynTriggerPrintLenRatio->showStored(p.synPrintLenRatio);
    ui->spinBoxEleEyeTriggerPrintDelay->showStored(r.eyePrintDelay);
    ui->checkBoxSynMakeClean->setChecked(p.synMakeClean != 0);
    // Only the low four bits belong to this list: 0x31 shows entry 1, and 0x35 is clamped to 2.
    ui->comboBoxEleEyeMakeClean->setCurrentIndex(qBound(0, int(p.eyeCntBits & 0x0F), 2));
    const bool output = p.pulseOutputEnable != 0;
    ui->checkBoxPulseOutputEnable->setChecked(output);
    if (output) {
        ui->labelProductCntPerOutputPulse->setEnabled(true);
        ui->spinBoxProductCntPerOutputPulse->setEnabled(true);
        ui->labelOutputPulseDelayMs->setEnabled(true);
    }
    ui->spinBoxProductCntPerOutputPulse->showStored(p.productCntPerPulse);
    ui->spinBoxOutputPulseDelayMs->setEnabled(true);
    ui->spinBoxOuputPulseCol->showStored(p.outputPulseCol);
    ui->checkEyeTriggerSynPrintEn->setChecked(r.printBits1 & 0x02);
    ui->comboBoxSyncActType->setCurrentIndex(qBound(0, (r.printBits2 >> 1) & 0x03, 2));
    ui->spinBoxEleMaskTime->showStored(p.eleMaskTime);
    // The gap takes the low 12 bits and the type the top 4: 0x2064 shows a gap of 100 and type 2.
    ui->spinBoxAltMirrorGap->showStored(p.altMirrorGap & 0x0FFF);
    ui->comboBoxAltMirrType->setCurrentIndex(qBound(0, p.altMirrorGap >> 12, 3));
    ui->spinBoxpluseSinal->showStored(p.pulseSignal);
}

// The flag is set only when a store is there, so a call without one does not use up the single
// refresh.
void TriggerCtrl::updateSysStatusToUI()
{
    // The first refresh shows the pulse-signal value only; the records are not reloaded
    // from file, so changes made elsewhere and not yet saved stay.
    if (!sysPara || m_statusShown)
        return;
    ui->spinBoxpluseSinal->showStored(sysPara->para.pulseSignal);
    m_statusShown = true;
}

// Reads the widgets into the record and, in bytes shared with other settings, replaces only its
// own bits. It refuses nothing itself; applyUIPara tests the pulse figure before calling it.
void TriggerCtrl::GetTriggerUIPara()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    p.delayTriggerValue = ui->spinBoxDelayTriggerValue->value();
    p.timeTriggerMode = ui->comboBoxTimeTriggerMode->currentIndex();
    r.eyeIntervalMs = ui->spinBoxEleEyeTriggerIntervalMs->value();
    r.eyeRepeatCnt = quint16(ui->spinBoxEleEyeTriggerRepeatCnt->value());
    p.synPrintLen = PulseNumFix::fieldNumber(ui->spinBoxSynTriggerPrintLen);
    p.pulsesPerMm = PulseNumFix::fieldNumber(ui->lineEditTriggerPulsePerMm);
    p.synPrintMode = ui->comboBoxSynPrintMode->currentIndex();
    if (p.synPrintMode != 0)
        p.synPrintLenRatio = ui->spinBoxSynTriggerPrintLenRatio->value();
    p.altMirrorGap = quint16((ui->spinBoxAltMirrorGap->value() & 0xFFF) | (ui->comboBoxAltMirrType->currentIndex() << 12));
    int mode = 4;
    if (ui->radioButtonDelayTrigger->isChecked())
        mode = 0;
    else if (ui->radioButtonEleEyeLevelTrigger->isChecked())
        mode = 1;
    else if (ui->radioButtonEleEyeEdgetTrigger->isChecked())
        mode = 2;
    else if (ui->radioButtonSynTrigger->isChecked())
        mode = 3;
    r.triggerMode = quint8(mode);
    r.printBits1 = quint8((r.printBits1 & ~0x02) | (ui->checkEyeTriggerSynPrintEn->isChecked() ? 0x02 : 0));
    r.eyePrintDelay = quint16(ui->spinBoxEleEyeTriggerPrintDelay->value());
    p.synMakeClean = ui->checkBoxSynMakeClean->isChecked() ? 1 : 0;
    // The high four bits stay: 0x35 with entry 1 becomes 0x31.
    p.eyeCntBits = (p.eyeCntBits & 0xF0) + ui->comboBoxEleEyeMakeClean->currentIndex();
    r.printBits1 &= quint8(~0x04);
    fixedPulsesPerMm(p.pulsesPerMm, &r.fixedPulsesPerMm);
    p.eleMaskTime = quint16(ui->spinBoxEleMaskTime->value());
    r.printBits2 = quint8((r.printBits2 & ~0x06) | ((ui->comboBoxSyncActType->currentIndex() & 0x03) << 1));
    p.pulseSignal = quint16(ui->spinBoxpluseSinal->value());
}

// Returns whether the device write went through, so it is true even when the length warning was
// shown. Without devOp it is false, although the record has already taken the new values.
bool TriggerCtrl::applyUIPara()
{
    if (!sysPara)
        return false;
    quint16 fixed = 0;
    // Tested before the widgets are read, so a refusal leaves the record as it was.
    if (!fixedPulsesPerMm(PulseNumFix::fieldNumber(ui->lineEditTriggerPulsePerMm), &fixed)) {
        MessageBoxService::information(this, tr("提示：参数不正确"), tr("脉冲数/毫米必须小于256"));
        return false;
    }
    GetTriggerUIPara();
    SysParaRecord &p = sysPara->para;
    bool lengthOk = true;
    // Only mode 3 compares the two: an interval of 50 with a trigger delay of 80 warns. The
    // remaining fields are still stored and written.
    if (p.printParaRegs.triggerMode == 3 && p.synPrintLen < float(p.printParaRegs.eyePrintDelay)) {
        MessageBoxService::information(this, tr("提示：参数不正确"), tr("要求：触发长度小于喷印间隔"));
        lengthOk = false;
    }
    // GetTriggerUIPara leaves the pulse-output fields out, so they are stored here, ahead of the
    // device write.
    p.pulseOutputEnable = ui->checkBoxPulseOutputEnable->isChecked() ? 1 : 0;
    p.productCntPerPulse = ui->spinBoxProductCntPerOutputPulse->value();
    p.printParaRegs.outputPulseDelayMs = quint16(ui->spinBoxOutputPulseDelayMs->value());
    p.outputPulseCol = quint16(ui->spinBoxOuputPulseCol->value());
    setDelayLabel(p.printParaRegs.triggerMode);
    const bool compiled = sysPara->devOp && sysPara->devOp->writeFpgaPrintPara(false) != -1;
    // Success only when the compiler took the settings and the trigger length fits.
    if (compiled && lengthOk)
        MessageBoxService::information(this, tr("提示"), tr("应用成功"));
    return compiled;
}

void TriggerCtrl::on_pushButtonApply_pressed()
{
    if (!sysPara)
        return;
    applyUIPara();
    sysPara->saveParaToFile();
    // A negative width becomes 0 first; -1 cast to unsigned would turn into 4294967295.
    emit autoUpdateFontWidthByTriggerCtrl(unsigned(qMax(0, int(sysPara->status.printWidth))));
    TriggerCtrlLog();
}

// Stores the mode at once, without waiting for Apply, since unticking synchronous printing goes by
// the stored mode.
void TriggerCtrl::on_radioButtonSynTrigger_pressed()
{
    storeMode(3);
    setTriggerUI(3);
}

// A fill does not get here, as setChecked emits no clicked. It switches widgets and units only;
// the flag reaches the record when the page is applied. Unticking falls back to what the stored
// mode calls for.
void TriggerCtrl::on_checkEyeTriggerSynPrintEn_clicked(bool checked)
{
    if (checked) {
        ui->spinBoxSynTriggerPrintLen->setEnabled(true);
        enableGroup(synWidgets(), true);
        ui->spinBoxEleEyeTriggerIntervalMs->setEnabled(false);
        ui->labelEleEyeTriggerPrintDelay->setText(tr("触发延时(毫米)"));
        ui->labelEleEyeTriggerIntervalMs->setText(tr("重复间隔(毫米)"));
        ui->labelEleMaskTime->setText(tr("封锁间隔(毫米)"));
        ui->labelOutputPulseDelayMs->setText(tr("延时(毫米):"));
        // An index set by code does not emit activated, so the list's handler does not call back
        // into this one.
        ui->comboBoxSyncActType->setCurrentIndex(0);
        return;
    }
    const int mode = storedMode();
    ui->radioButtonSynTrigger->setChecked(mode == 3);
    ui->spinBoxSynTriggerPrintLen->setEnabled(mode == 3);
    enableGroup(synWidgets(), mode == 3);
    ui->spinBoxEleEyeTriggerIntervalMs->setEnabled(true);
    ui->labelEleEyeTriggerPrintDelay->setText(tr("触发延时(毫秒)"));
    ui->labelEleEyeTriggerIntervalMs->setText(tr("重复间隔(毫秒)"));
    ui->labelEleMaskTime->setText(tr("封锁间隔(毫秒)"));
    ui->labelOutputPulseDelayMs->setText(ui->radioButtonSynTrigger->isChecked() ? tr("延时(毫米):") : tr("延时(毫秒):"));
}

void TriggerCtrl::on_comboBoxSyncActType_activated(int index)
{
    if (index > 0)
        on_checkEyeTriggerSynPrintEn_clicked(false);
}

// Runs on each text change. An empty field stores 0. Typing 300 passes through 3 and 30, and since
// 300 does not fit, the record stays at 30.
void TriggerCtrl::takePulsesPerMm(SysPara *sp, const QString &text)
{
    if (!sp)
        return;
    const float v = PulseNumFix::fieldNumber(text);
    quint16 fixed = 0;
    // A figure that does not fit the register image is not taken (Apply says why).
    if (fixedPulsesPerMm(v, &fixed))
        sp->para.pulsesPerMm = v;
}

// The record takes the value even without devOp. The device word also depends on the pulses per
// millimetre, so callers pass the figure that is shown.
void TriggerCtrl::writePulseSignal(SysPara *sp, int value, float pulsesPerMm)
{
    if (!sp)
        return;
    sp->para.pulseSignal = quint16(value);
    const quint16 word = PrintParaCompiler::pulseSignalWord(value, pulsesPerMm);
    if (sp->devOp)
        sp->devOp->fpgaWrD(PulseSignalReg, word, 2);
}

// Does for a bare record what filling the page would do: rounds the pulse figure through its text,
// clamps the signal to its range and sends it to the device.
void TriggerCtrl::startWithRecord(SysPara *sp)
{
    if (!sp)
        return;
    // As the fill: the field's text first, then the pulse-signal field.
    const QString shown = number6(sp->para.pulsesPerMm);
    takePulsesPerMm(sp, shown);
    const int signal = qBound(int(PulseSignalMin), int(sp->para.pulseSignal), int(PulseSignalMax));
    // A spin box emits nothing when set to the value it already has, so the starting value causes
    // no write here either.
    if (signal != PulseSignalStart)
        writePulseSignal(sp, signal, PulseNumFix::fieldNumber(shown));
}

void TriggerCtrl::on_lineEditTriggerPulsePerMm_textChanged(const QString &text) { takePulsesPerMm(sysPara, text); }

void TriggerCtrl::on_spinBoxpluseSinal_valueChanged(int value)
{
    writePulseSignal(sysPara, value, PulseNumFix::fieldNumber(ui->lineEditTriggerPulsePerMm));
}

void TriggerCtrl::on_checkBoxPulseOutputEnable_clicked()
{
    const bool on = ui->checkBoxPulseOutputEnable->isChecked();
    ui->labelProductCntPerOutputPulse->setEnabled(on);
    ui->spinBoxProductCntPerOutputPulse->setEnabled(on);
}

// The store is bound again on each click, so the dialog works on the one the page has now. Hiding
// first makes show act afresh on a dialog that is already open.
void TriggerCtrl::on_pushButtonApplyPulseFix_clicked()
{
    pulseNumFix->bindSysPara(sysPara);
    pulseNumFix->hide();
    pulseNumFix->show();
}

// The changed text passes through takePulsesPerMm, so the record has the figure at once; 256 or
// more stays in the field only.
void TriggerCtrl::onPulseNumFixDone(float value) { ui->lineEditTriggerPulsePerMm->setText(number6(value)); }

// setChecked does not emit clicked, so the slot that enables the count field does not run, and the
// field is enabled here.
void TriggerCtrl::OutputPulse()
{
    ui->checkBoxPulseOutputEnable->setChecked(true);
    ui->spinBoxProductCntPerOutputPulse->setEnabled(true);
    if (sysPara)
        ui->spinBoxProductCntPerOutputPulse->showStored(sysPara->para.productCntPerPulse);
}

// Builds the text anew, so a second call replaces the earlier suffix.
void TriggerCtrl::setBuildTime(QString suffix)
{
    ui->test_version->setText(BuildProfile::current().buildIdentification() + suffix);
}

// Logs what the widgets show; only the trigger mode comes from the record.
void TriggerCtrl::TriggerCtrlLog()
{
    const struct {
        const char *format;
        QString value;
    } lines[] = {
        {"TriggerCtrl  触发模式: %1", QString::number(storedMode())},
        {"TriggerCtrl  脉冲数/毫米: %1", number6(PulseNumFix::fieldNumber(ui->lineEditTriggerPulsePerMm))},
        {"TriggerCtrl  喷印间隔(毫米): %1", number6(PulseNumFix::fieldNumber(ui->spinBoxSynTriggerPrintLen))},
        {"TriggerCtrl  同步喷印模式: %1", QString::number(ui->comboBoxSynPrintMode->currentIndex())},
        {"TriggerCtrl  字符宽度: %1", QString::number(ui->spinBoxSynTriggerPrintLenRatio->value())},
        {"TriggerCtrl  电眼控制: %1", QString::number(ui->comboBoxEleEyeMakeClean->currentIndex())},
        {"TriggerCtrl  镜象交替类型: %1", QString::number(ui->comboBoxAltMirrType->currentIndex())},
        {"TriggerCtrl  镜像交替间隔: %1", QString::number(ui->spinBoxAltMirrorGap->value())},
        {"TriggerCtrl  脉冲信号值: %1", QString::number(ui->spinBoxpluseSinal->value())},
        {"TriggerCtrl  重复次数: %1", QString::number(ui->spinBoxEleEyeTriggerRepeatCnt->value())},
        {"TriggerCtrl  重复间隔(毫秒): %1", QString::number(ui->spinBoxEleEyeTriggerIntervalMs->value())},
        {"TriggerCtrl  同步打印: %1", QString::number(ui->checkEyeTriggerSynPrintEn->isChecked() ? 1 : 0)},
        {"TriggerCtrl  触发延时(毫秒): %1", QString::number(ui->spinBoxEleEyeTriggerPrintDelay->value())},
        {"TriggerCtrl  封锁时间(毫秒): %1", QString::number(ui->spinBoxEleMaskTime->value())},
        {"TriggerCtrl  同步器清零: %1", QString::number(ui->checkBoxSynMakeClean->isChecked() ? 1 : 0)},
        {"TriggerCtrl  重复间隔(毫秒): %1", QString::number(ui->spinBoxDelayTriggerValue->value())},
        {"TriggerCtrl  间隔模式: %1", QString::number(ui->comboBoxTimeTriggerMode->currentIndex())},
        {"TriggerCtrl  同步器正反转打印: %1", QString::number(ui->comboBoxSyncActType->currentIndex())},
        {"TriggerCtrl  产生脉冲所需计数: %1", QString::number(ui->spinBoxProductCntPerOutputPulse->value())},
        {"TriggerCtrl  延时(毫秒): %1", QString::number(ui->spinBoxOutputPulseDelayMs->value())},
        {"TriggerCtrl  脉冲输出使能: %1", QString::number(ui->checkBoxPulseOutputEnable->isChecked() ? 1 : 0)},
    };
    for (const auto &line : lines)
        qDebug() << QString::fromUtf8(line.format).arg(line.value);
}
