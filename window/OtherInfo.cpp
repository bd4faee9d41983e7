/*
 * Edits the phase-detection settings and shows the measured phase. bindSysPara() has to supply the
 * parameter set first; until then the methods that need it return early. Settings go from the
 * record to the widgets in updateSysParaToUI() and back in applyUIPara(), which also writes them
 * to the FPGA. Two spin boxes act on the device directly, and the lock state read at binding is
 * passed to both the device and the graph.
 */
#include "window/OtherInfo.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "window/PhaseGraphic.h"
#include "window/Ui_OtherInfo.h"
#include "platform/MessageBoxService.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cstring>

OtherInfo::OtherInfo(QWidget *parent) : QWidget(parent), ui(new Ui_OtherInfo)
{
    ui->setupUi(this);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->checkBoxChargeFullTime, ui->pushButtonLockPhase,
                                                       ui->lab_enableChargeFullTime, ui->lab_phaseDetectDelay,
                                                       ui->lab_phaseDetectVol, ui->lab_phaseHighLowRatio,
                                                       ui->lab_phase_detect_pulse_num})
        w->hide();
    phaseLocked = false;
    // Connects the on_<object>_<signal> slots by object name, so the widgets must already exist;
    // it has to stay after setupUi().
    QMetaObject::connectSlotsByName(this);
}

OtherInfo::~OtherInfo() { delete ui; }

void OtherInfo::bindSysPara(SysPara *p)
{
    ParaSettingUI::bindSysPara(p);
    ui->phaseGraphic->bindSysPara(p);
    // A null pointer is still passed on to the base and the graph, which unbinds them; there is
    // just no record to read the lock state from.
    if (!p)
        return;
    phaseLocked = p->para.printParaRegs.phaseManual != 0;
    updateLockPhaseWidgets();
}

void OtherInfo::updateSysParaToUI()
{
    if (!sysPara)
        return;
    const SysParaRecord &p = sysPara->para;
    const PrintParaRegs &r = p.printParaRegs;
    // setValue() emits valueChanged when the number differs, so loading the record here also sends
    // the duty cycle to the device through the slot.
    ui->spinBoxHighLowRatio->setValue(p.highLowRatio);
    ui->spinBoxPhaseDetectDotNum->setValue(r.phaseDetectDotNum & 0x0F);
    ui->spinBoxPhaseDetectVoltage->setValue(p.phaseDetectVoltage);
    ui->spinBoxPhaseDetectDelay->setValue(r.phaseDetectDelay);
    ui->spinBoxPhaseShift->setValue(r.phaseShift);
    ui->spinBoxBlickLightPeriod->setValue(r.blinkLightPeriod);
    ui->checkBoxChargeFullTime->setChecked(r.chargeFullTime != 0);
}

void OtherInfo::applyUIPara()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    p.highLowRatio = ui->spinBoxHighLowRatio->value();
    // The spin box owns only the low four bits and the rest of the word is kept: 0x35 is shown as
    // 5, and entering 9 stores 0x39.
    r.phaseDetectDotNum = quint16((r.phaseDetectDotNum & ~0x0F) | (ui->spinBoxPhaseDetectDotNum->value() & 0x0F));
    p.phaseDetectVoltage = ui->spinBoxPhaseDetectVoltage->value();
    r.phaseDetectDelay = quint16(ui->spinBoxPhaseDetectDelay->value());
    // The shift is the one signed register here, so negative values survive the cast.
    r.phaseShift = qint16(ui->spinBoxPhaseShift->value());
    r.blinkLightPeriod = quint16(ui->spinBoxBlickLightPeriod->value());
    r.chargeFullTime = 1;
    // The record already holds the new values at this point; a result of -1 only suppresses the
    // success message.
    if (sysPara->devOp->writeFpgaPrintPara(false) != -1)
        MessageBoxService::information(this, tr("提示"), tr("应用成功"), MessageBoxService::Ok);
}

void OtherInfo::on_pushButtonApply_pressed()
{
    applyUIPara();
    // Saving must follow applyUIPara(), which moves the widget values into the record.
    if (sysPara)
        sysPara->saveParaToFile();
    OtherInfoLog();
}

void OtherInfo::OtherInfoLog()
{
    const struct {
        const char *text;
        int value;
    } lines[] = {
        {"OtherInfo  频闪灯周期: %1", ui->spinBoxBlickLightPeriod->value()},
        {"OtherInfo  相位检测电压: %1", ui->spinBoxPhaseDetectVoltage->value()},
        {"OtherInfo  检测墨点数量: %1", ui->spinBoxPhaseDetectDotNum->value()},
        {"OtherInfo  相位偏移: %1", ui->spinBoxPhaseShift->value()},
        {"OtherInfo  相检: %1", ui->spinBoxHighLowRatio->value()},
        {"OtherInfo  检测延时: %1", ui->spinBoxPhaseDetectDelay->value()},
    };
    for (const auto &line : lines)
        qDebug() << QString::fromUtf8(line.text).arg(line.value);
}

void OtherInfo::updateSysStatusToUI()
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    const FpgaStatus &fs = st.fpgaStatus;
    // Samples are read, and the graph redrawn, only when the detection result changed.
    if (std::memcmp(fs.phaseResult24, lastPhaseResult, sizeof lastPhaseResult) != 0) {
        sysPara->devOp->readPhaseDetectHighTm();
        ui->phaseGraphic->update();
    }
    // The copy starts as zeros, so a first result of eight zero bytes counts as unchanged.
    std::memcpy(lastPhaseResult, fs.phaseResult24, sizeof lastPhaseResult);
    // The first number is the doubled word, the second the low six bits of the sync word: 50 and
    // 0x45 give "100|5" before the unit.
    ui->labelFlightTm->setText(
        QString("%1|%2%3").arg(2 * int(fs.phaseWord18)).arg(fs.syncPulseWord & 0x3F).arg(tr("点")));
    ui->labelPhasePosition->setText(QString::number(fs.phaseWord20));
    const SysParaRecord &p = sysPara->para;
    ui->lab_phaseDetectDelay->setText(QString("%1").arg(p.printParaRegs.phaseDetectDelay));
    ui->lab_phaseDetectVol->setText(QString("%1").arg(p.phaseDetectVoltage));
    ui->lab_phaseHighLowRatio->setText(QString("%1").arg(p.highLowRatio));
}

void OtherInfo::updateLockPhaseWidgets()
{
    if (!sysPara)
        return;
    ui->pushButtonLockPhase->setText(phaseLocked ? tr("解锁相位") : tr("锁定相位"));
    if (phaseLocked) {
        // The device gets the position in whole eighths, the graph the full value: 100 is sent as
        // 12 and marked at 100. Unlocking sends 0 and removes the mark.
        const int position = sysPara->status.fpgaStatus.phaseWord20;
        sysPara->devOp->setPhaseByHand(position / 8);
        ui->phaseGraphic->setLockedPhase(true, position);
    } else {
        sysPara->devOp->setPhaseByHand(0);
        ui->phaseGraphic->setLockedPhase(false, 0);
    }
    ui->phaseGraphic->update();
}

void OtherInfo::on_spinBoxHighLowRatio_valueChanged(int value)
{
    if (sysPara)
        sysPara->devOp->setPhaseDetectVoltageDutyCycle(value);
}

void OtherInfo::on_spinBoxBlickLightPeriod_editingFinished()
{
    // editingFinished comes on Enter or loss of focus, so the steps in between and setValue() do
    // not reach the device.
    if (sysPara)
        sysPara->devOp->setBlickLightPeriod(ui->spinBoxBlickLightPeriod->value());
}
