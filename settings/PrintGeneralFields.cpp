/*
 * Carries the general print settings between the page's widgets and the parameter record.
 * updateSysParaToUI fills the widgets while parts->filling is raised, which keeps the change slots
 * from treating stored values as user input; the apply button runs applyUIPara, which reads the
 * widgets back, lets the counter, segment and special parts store theirs, and writes to the
 * device. Many settings share a byte, so fill and apply have to use the same bit of the same byte
 * or a setting changes just by being applied. A few slots write the record or the device at once
 * without waiting for apply.
 */
#include "settings/PrintGeneralFields.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/RandomCodeLog.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintCounterFields.h"
#include "settings/PrintCounterSegments.h"
#include "settings/PrintModelOptions.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingBits.h"
#include "settings/PrintSettingParts.h"
#include "settings/PrintAlternateModes.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using PrintSettingBits::bit;
using PrintSettingBits::listValue;
using PrintSettingBits::setBit;

PrintGeneralFields::PrintGeneralFields(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
}

// The widgets are filled before anything is sent, because the fill also corrects the record:
// loadGroups limits the row counts, and the digit counts are taken from the shown end values.
// atStart is only passed on to writeFpgaPrintPara.
void PrintGeneralFields::updateSysParaToUI(bool atStart)
{
    if (!sysPara)
        return;
    // A plain flag, not a counter: code that raises and clears it inside a fill would end the
    // fill's protection early.
    parts->filling = true;
    fillGeneral();
    parts->filling = false;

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
    parts->access->showOptionalTabs();
    page->showMachInfo(QStringLiteral("No:") + QString::number(sysPara->status.machineModel));
}

void PrintGeneralFields::fillGeneral()
{
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;

    u.checkVARLEN->setChecked(bit(p.printBits3, 7));
    u.checkBoxNewAmplifyPlate->setChecked(bit(r.printBits1, 3));
    // Bits 0 to 2 hold the screen and bits 3 to 5 the meter: 0x1A shows screen entry 2 and meter
    // entry 3.
    u.comBoxExtSrceen->setCurrentIndex(p.extDevices & 0x07);
    u.comBoxExtMeterType->setCurrentIndex((p.extDevices >> 3) & 0x07);
    u.checkBoxLeftRightInverse->setChecked(p.leftRightInverse);
    u.checkBoxUpDownInverse->setChecked(p.upDownInverse);
    u.checkBoxScanInverse->setChecked(p.scanInverse);
    u.checkBoxRecycleWarnAction->setChecked(p.recycleWarnAction != 0);
    u.checkBoxPowerOffAfterPhaseFault->setChecked(p.powerOffAfterPhaseFault != 0);
    u.checkBoxSuspendAfterPhaseFault->setChecked(p.suspendAfterPhaseFault);
    // This box depends on the one above, so it has to be enabled or locked here too; setChecked
    // does not emit clicked, and the slot that normally does it will not run.
    u.checkBoxStopCounterMeterAfterFault->setEnabled(p.suspendAfterPhaseFault != 0);
    u.checkBoxStopCounterMeterAfterFault->setChecked(p.stopCounterAfterFault);

    u.comboBoxPrintMode->setCurrentIndex(p.printMode);
    u.spinBox_gearPumpSpeedAlarm->showStored(p.gearPumpSpeedAlarm);
    u.spinBoxColDelay->showStored(int(r.colDelay()));
    u.spinBoxColRepeatCnt->showStored(r.colRepeatCnt);

    parts->counters->fillCounters();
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

    parts->special->fillHiddenValue();
    // Bit 7 counts 2 and bit 6 counts 1, which gives 0 to 3 decimal places.
    u.spinBoxdecimalpointnum->showStored((bit(r.printBits2, 7) ? 2 : 0) + (bit(r.printBits2, 6) ? 1 : 0));

    u.comboBoxIndustry->setCurrentIndex(p.industry);
    u.comboBoxRecommendedPrintSpeed->setCurrentIndex(p.recommendedPrintSpeed);
    parts->special->fillAlternate();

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
    parts->special->fillSkipMetre();
    u.checkProductResetEn->setChecked(bit(p.printBits3, 1));
    u.checkAllProductResetEn->setChecked(bit(p.printBits3, 2));
    u.checkHVFaultCloseEn->setChecked(bit(p.printBits3, 3));
    // Bits 4 to 6 hold one direction bit per counter. 0x50 ticks the increment box of counters 1
    // and 3 and the reset box of counter 2; the two boxes of a counter are opposite after a fill.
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

    // Counts the characters shown, not the digits of the number, so zeros shown in front count
    // too. The end fields must be filled before this.
    p.bcOption.cnt1Digits = quint8(u.cnt[0].end->text().size());
    p.bcOption.cnt2Digits = quint8(u.cnt[1].end->text().size());
    u.checkBox_FastMode->setChecked(bit(r.printBits2, 4));

    u.CBDateFormat1->setCurrentIndex(p.ExpirySplitMode);
    u.spinBoxExpiryDate->showStored(p.expiryDays);
    u.checkBoxSaveCNTStateValue->setChecked(p.saveCntStateValue != 0);

    parts->access->moduleDecimalFlag = p.moduleDecimal ? 1 : 0;
    parts->access->ModuleDecimalDisplay();
    parts->access->moduleHideFlag = p.moduleHide ? 1 : 0;
    parts->access->ModuleHideDisplay();

    parts->segments->loadGroups(0);
    parts->segments->loadGroups(1);
}

// The log comes last because autoUpdateFontWidth may change the width field, and the log prints
// what the widgets show.
void PrintGeneralFields::on_pushButtonApply_pressed()
{
    applyUIPara();
    emit page->HiddenFunction(ui->radioButtonSpecialCondition->isChecked());
    if (BuildProfile::current().autoFontWidthCheck && sysPara)
        autoUpdateFontWidth(sysPara->status.textWidth);
    PrintSettingLog();
}

void PrintGeneralFields::autoUpdateFontWidth(unsigned int columns)
{
    if (!sysPara || !BuildProfile::current().autoFontWidthCheck)
        return;
    // The record is read straight after the signal, so the check has to run in a directly
    // connected slot; a queued one would finish too late for the field to show the new width.
    emit page->fontWidthCheckRequested(columns);
    // The check may have lowered the width in the record.
    parts->filling = true;
    ui->spinBoxColDelay->showStored(int(sysPara->para.printParaRegs.colDelay()));
    parts->filling = false;
}

// Without a device the record is still filled, but nothing is sent and no success box appears. The
// parts' own apply calls and the bit fields have to be done before writeFpgaPrintPara at the end,
// which is given no values.
void PrintGeneralFields::applyUIPara()
{
    if (!sysPara)
        return;
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    DevOp *dev = sysPara->devOp;

    const int screen = listValue(u.comBoxExtSrceen, p.extDevices & 0x07);
    const int meter = listValue(u.comBoxExtMeterType, (p.extDevices >> 3) & 0x07);
    // The mask 0xC0 keeps the two bits that belong to neither list. Screen 2 and meter 3 give 2 |
    // 0x18 = 0x1A in the low six.
    p.extDevices = quint8((p.extDevices & 0xC0) | (screen & 0x07) | ((meter & 0x07) << 3));
    p.gearPumpSpeedAlarm = u.spinBox_gearPumpSpeedAlarm->value();
    // Only the screen bits count here; a meter alone, such as 0x18, takes the other branch, which
    // clears the open flag and does nothing to the port itself.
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
    // While charWidthSet is off, this is where an edited width reaches the record; the
    // value-changed slot stores it only when charWidthSet is on.
    r.setColDelay(quint32(u.spinBoxColDelay->value()));

    parts->counters->applyCounters();
    setBit(r.printBits1, 3, u.checkBoxNewAmplifyPlate->isChecked());
    p.startVoltage = u.spinBoxStartVoltage->value();
    p.endVoltage = u.spinBoxEndVoltage->value();
    r.colRepeatCnt = quint8(u.spinBoxColRepeatCnt->value());
    r.hvLevel = quint8(u.spinBoxHighVoltageValue->value());
    SysStatus &s = sysPara->status;
    // A ticked box stores 0 and a clear one 1. The boxes are read before resetCurrentFields runs
    // at the end.
    s.cnt1Loaded = u.cnt[0].resetCurr->isChecked() ? 0 : 1;
    s.cnt2Loaded = u.cnt[1].resetCurr->isChecked() ? 0 : 1;
    s.cnt3Loaded = u.cnt[2].resetCurr->isChecked() ? 0 : 1;

    parts->segments->applyGroups(0);
    parts->segments->applyGroups(1);

    // The bit is stored before adjustPrintModeList, which takes no argument; the chosen print mode
    // has already been read from its list above.
    setBit(r.printBits2, 4, u.checkBox_FastMode->isChecked());
    parts->model->adjustPrintModeList();

    parts->special->applyHiddenValue();
    if (dev)
        dev->writeFpgaCalandar(false);

    p.reducedPixelNum = u.spinBoxReducedPixelNum->value();
    // Clears the top two bits and puts the mode there: mode 2 over 0x05 gives 0x85.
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

    // Clears the three direction bits and sets those whose increment box is ticked; counters 1 and
    // 3 give 0x10 | 0x40 = 0x50. The reset boxes are not read, since a clear bit already means
    // reset.
    quint32 dirs = quint32(p.eyeCntBits) & ~0x70u;
    for (int c = 0; c < 3; ++c)
        if (u.cnt[c].incEn->isChecked())
            dirs |= 1u << (4 + c);
    p.eyeCntBits = qint32(dirs);
    parts->special->applyAlternate();

    setBit(r.printBits1, 0, u.checkBoxCnt1NatureValue->isChecked());
    setBit(p.speedOver, 0, u.checkBoxSpeedOver->isChecked());
    setBit(p.printBits3, 0, u.checkSynCntEn->isChecked());
    setBit(r.printBits1, 5, u.checkVol1of8En->isChecked());
    setBit(r.printBits2, 0, u.checkmode0211->isChecked());
    setBit(r.printBits2, 3, u.resetToCnt1InitValueCheckBox->isChecked());
    setBit(p.miscBits, 3, u.checkBoxReciclar->isChecked());

    // The special condition can only be chosen with no decimal places, and any other number also
    // sets the meter field back to 0.
    const int places = u.spinBoxdecimalpointnum->value();
    if (places == 0) {
        u.radioButtonSpecialCondition->setEnabled(true);
    } else {
        u.radioButtonSpecialCondition->setEnabled(false);
        u.spinBoxMeterEnable->setValue(0);
    }
    setBit(r.printBits2, 6, places & 1);
    setBit(r.printBits2, 7, places & 2);
    parts->special->applySkipMetre();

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

    // Taken again because the end values may have been edited since the fill; the counts must be
    // in the record before it is written below.
    p.bcOption.cnt1Digits = quint8(u.cnt[0].end->text().size());
    p.bcOption.cnt2Digits = quint8(u.cnt[1].end->text().size());
    p.expiryDays = u.spinBoxExpiryDate->value();
    p.ExpirySplitMode = quint8(listValue(u.CBDateFormat1, p.ExpirySplitMode));

    // A refused compile has shown its own message; no success box follows it.
    if (dev && dev->writeFpgaPrintPara(false) != -1)
        MessageBoxService::information(page, PrintSetting::tr("提示"), PrintSetting::tr("应用成功"),
                                       MessageBoxService::Ok);
    // Runs after a refused write as well, and only once the reset boxes have been read into the
    // loaded flags.
    parts->counters->resetCurrentFields();
}

void PrintGeneralFields::on_pushButtonRecommendedSetting_clicked()
{
    if (MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr("是否确认使用推荐设置?"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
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
    // Industry 0 with speed 1 takes entry 3; a later industry with the same speed takes entry 5.
    u.comboBoxLineEndAdjustPointMode->setCurrentIndex(i == 0 ? s + 2 : s + 4);
    u.spinBoxLastLineEndPointFixedValue->setValue(s <= 1 ? -20 : 0);
    // Applies at once, so confirming the question above also sends the settings to the device.
    on_pushButtonApply_pressed();
}

// Prints what the widgets show, except for the hidden-value switch and the segment tab, which come
// from the record and print 0 when there is none.
void PrintGeneralFields::PrintSettingLog()
{
    const Ui_PrintSetting &u = *ui;
    // Only %1 is a place marker for arg(), so the "(%)" in some texts is printed as it stands.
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

void PrintGeneralFields::on_checkBoxSuspendAfterPhaseFault_clicked()
{
    ui->checkBoxStopCounterMeterAfterFault->setEnabled(ui->checkBoxSuspendAfterPhaseFault->isChecked());
}

// Power-off locks both other fault boxes. A locked box keeps its tick, and applyUIPara reads the
// tick and not the lock, so it is still stored; when power-off is cleared, the stop box is usable
// again only if the suspend box is ticked.
void PrintGeneralFields::on_checkBoxPowerOffAfterPhaseFault_clicked()
{
    const bool powerOff = ui->checkBoxPowerOffAfterPhaseFault->isChecked();
    ui->checkBoxStopCounterMeterAfterFault->setEnabled(!powerOff && ui->checkBoxSuspendAfterPhaseFault->isChecked());
    ui->checkBoxSuspendAfterPhaseFault->setEnabled(!powerOff);
}

// Sends the value to the device with each change, without waiting for apply and without storing it
// in the record here. During a fill it stays quiet, so showing the stored value sends nothing from
// here.
void PrintGeneralFields::on_spinBoxLastLineEndPointFixedValue_valueChanged(int value)
{
    if (!parts->filling && sysPara && sysPara->devOp)
        sysPara->devOp->setLastLineEndPointFixedValue(value);
}

void PrintGeneralFields::on_spinBoxExpiryDate_valueChanged(int)
{
    const QDateTime now = ClockService::instance().now();
    for (int i = 0; i < ui->CBDateFormat1->count(); ++i)
        ui->CBDateFormat1->setItemText(i, now.toString(ui->CBDateFormat1->itemText(i)));
}

void PrintGeneralFields::on_CBDateFormat1_currentIndexChanged(int index)
{
    // An index of -1, which Qt reports when no entry is selected, would be stored as 255 in a
    // quint8.
    if (!parts->filling && sysPara && index >= 0)
        sysPara->para.ExpirySplitMode = quint8(index);
}

void PrintGeneralFields::setVoltageFieldsEnabled()
{
    const bool on = !ui->checkmode0211->isChecked() && !ui->radioButtonFUllColFIxVal->isChecked();
    ui->spinBoxStartVoltage->setEnabled(on);
    ui->spinBoxEndVoltage->setEnabled(on);
}

void PrintGeneralFields::on_checkVol1of8En_clicked(bool checked)
{
    if (checked)
        ui->checkmode0211->setChecked(false);
}

// This box excludes both others, while those two may be ticked together. clicked comes from the
// user and not from setChecked, so clearing a box here does not start that box's slot and the
// slots cannot call each other in turn.
void PrintGeneralFields::on_checkmode0211_clicked(bool checked)
{
    if (checked) {
        ui->checkVol1of8En->setChecked(false);
        ui->radioButtonFUllColFIxVal->setChecked(false);
    }
    setVoltageFieldsEnabled();
}

void PrintGeneralFields::on_radioButtonFUllColFIxVal_clicked(bool checked)
{
    if (checked)
        ui->checkmode0211->setChecked(false);
    setVoltageFieldsEnabled();
}

void PrintGeneralFields::on_spinBoxColDelay_valueChanged(int value)
{
    // A fill only shows the stored width.
    if (parts->filling || !sysPara)
        return;
    PrintParaRegs &r = sysPara->para.printParaRegs;
    // With charWidthSet stored as on, each value goes straight into the record, 0 included.
    // Otherwise only 0 is dealt with here, and other widths wait for apply.
    if (sysPara->para.charWidthSet) {
        r.setColDelay(quint32(value));
    } else if (value == 0) {
        MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr("字体宽度不能为0"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel);
        // Puts the stored width back whichever button was pressed. The flag stops this slot from
        // running its checks again on the restored value.
        parts->filling = true;
        ui->spinBoxColDelay->showStored(int(r.colDelay()));
        parts->filling = false;
    }
}

void PrintGeneralFields::on_checkBox_FastMode_clicked()
{
    // Overwrites the number that was there, also when fast mode is switched off; the record
    // follows only at apply.
    ui->spinBoxReducedPixelNum->setValue(ui->checkBox_FastMode->isChecked() ? 60 : 0);
}

void PrintGeneralFields::on_pushButtonClearRunTime_pressed()
{
    if (!sysPara)
        return;
    sysPara->para.powerOnCount = 0;
    sysPara->para.runTime = 0;
    sysPara->saveParaToFile();
}

// An export needs at least 100 bytes: a log of 99 is reported as empty, one of 100 goes on to the
// question. Cancelling there leaves without a line in the status log.
void PrintGeneralFields::on_pushButtonRanddomBackUP_pressed()
{
    // A missing log counts as empty.
    if (QFileInfo(RandomCodeLog::logPath()).size() < 100) {
        MessageBoxService::warning(page, PrintSetting::tr("提示"), PrintSetting::tr("随机码文件为空，不需要导出"), MessageBoxService::Ok);
        return;
    }
    if (MessageBoxService::warning(page, PrintSetting::tr("提示"), PrintSetting::tr("随机码文本将展出到U盘，请插入U盘"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    // A line of its own before the export, because the argument of the next addLine is worked out
    // first, and that is the export itself. Without a device the failure text is logged.
    RunStatusLog::instance().addLine(PrintSetting::tr("正在导出随机码文件到U盘......"));
    // The device layer checks the stick and every move; its text tells what happened.
    RunStatusLog::instance().addLine(sysPara && sysPara->devOp
                                  ? sysPara->devOp->RandTxtBakup(1)
                                  : RandomCodeLog::exportMessage(RandomCodeLog::Export::Failed));
}
