/*
 * Moves the hidden-value, alternate-print and skip-metre settings between the record and the page.
 * The fill methods load the fields from the record and the apply methods write them back,
 * correcting combinations the hardware cannot take; both kinds need a record. The hidden value is
 * also copied into a register image in the status on fill as well as on apply, so the two stay in
 * step. The slots adjust dependent fields while the operator edits and leave the record alone.
 */
#include "settings/PrintAlternateModes.h"

#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingBits.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using PrintSettingBits::listValue;

PrintAlternateModes::PrintAlternateModes(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
}

namespace {

// The print-condition multiple travels in 16 bits.
constexpr int MaxConditionMultiple = 0xFFFF;
// Clamps in 64 bits before narrowing: 70000 becomes 65535, where a bare cast would give 4464, and
// -5 becomes 0.
quint16 conditionMultiple(qint64 value) { return quint16(qBound(qint64(0), value, qint64(MaxConditionMultiple))); }

// Register image of the hidden value (0xA4B0): on, metre flag, multiple; bytes 4-11 stay.
void setHiddenImage(SysStatus &s, bool on, bool metre, quint16 multiple)
{
    // The multiple goes in low byte first: 300 is 0x012C, so byte 2 gets 0x2C and byte 3 gets
    // 0x01.
    s.hiddenBlock[0] = on ? 255 : 0;
    s.hiddenBlock[1] = metre ? 255 : 0;
    s.hiddenBlock[2] = quint8(multiple);
    s.hiddenBlock[3] = quint8(multiple >> 8);
}

} // namespace

void PrintAlternateModes::fillHiddenValue()
{
    Ui_PrintSetting &u = *ui;
    const SysParaRecord &p = sysPara->para;
    const quint16 multiple = conditionMultiple(p.conditionValue);
    u.radioButtonSpecialCondition->setChecked(p.specialCondition != 0);
    u.spinBoxHiddenValue->showStored(p.hiddenValue);
    u.spinBoxConditionValue->showStored(multiple);
    u.spinBoxMeterEnable->showStored(p.meterEnable);
    // The image takes the clamped multiple itself, not the field's value, which showStored() may
    // have moved to the nearest bound of the field.
    setHiddenImage(sysPara->status, p.specialCondition != 0, p.meterEnable != 0, multiple);
    // The editor's variable dialog offers the hidden value while it is on.
    emit page->HiddenFunction(u.radioButtonSpecialCondition->isChecked());
    // The decimal count cannot be used with the hidden value, so it is zeroed and disabled. With
    // the hidden value off, the enabled states are left as they were.
    if (p.specialCondition != 0) {
        u.spinBoxdecimalpointnum->setValue(0);
        u.spinBoxdecimalpointnum->setEnabled(false);
        for (QWidget *w : {static_cast<QWidget *>(u.radioButtonSpecialCondition), static_cast<QWidget *>(u.spinBoxHiddenValue),
                           static_cast<QWidget *>(u.spinBoxConditionValue), static_cast<QWidget *>(u.spinBoxMeterEnable)})
            w->setEnabled(true);
    }
}

void PrintAlternateModes::applyHiddenValue()
{
    SysParaRecord &p = sysPara->para;
    // Dot-picture and scene messages keep the stored hidden value.
    if (p.editMode != 0)
        return;
    Ui_PrintSetting &u = *ui;
    const bool on = u.radioButtonSpecialCondition->isChecked();
    const bool metre = u.spinBoxMeterEnable->value() != 0;
    const quint16 multiple = conditionMultiple(u.spinBoxConditionValue->value());
    // The image and the record are written from the same locals, so both hold the clamped multiple
    // and a metre flag reduced to on or off.
    setHiddenImage(sysPara->status, on, metre, multiple);
    p.meterEnable = metre ? 1 : 0;
    p.hiddenValue = u.spinBoxHiddenValue->value();
    p.conditionValue = multiple;
    p.specialCondition = on ? 1 : 0;
    // Shows the operator what was stored when the entry did not fit: with 70000 entered, the field
    // goes to 65535.
    if (u.spinBoxConditionValue->value() != multiple)
        u.spinBoxConditionValue->showStored(multiple);
}

void PrintAlternateModes::on_radioButtonSpecialCondition_clicked(bool checked)
{
    if (!sysPara || sysPara->para.editMode != 0)
        return;
    Ui_PrintSetting &u = *ui;
    u.spinBoxHiddenValue->setEnabled(checked);
    u.spinBoxMeterEnable->setEnabled(checked);
    u.spinBoxConditionValue->setEnabled(checked);
    // Decimals return to 0 whichever way the button is clicked; only the enabling below depends on
    // its state.
    u.spinBoxdecimalpointnum->setValue(0);
    u.spinBoxdecimalpointnum->setEnabled(!checked);
}

void PrintAlternateModes::fillAlternate()
{
    Ui_PrintSetting &u = *ui;
    const PrintParaRegs &r = sysPara->para.printParaRegs;
    // Only bits 0 and 1 are the mode; the upper bits may hold line spacing and would give a wrong
    // list index.
    const int mode = r.alterPrintEnable & 0x03;
    u.comboBoxAlterPrintEnable->setCurrentIndex(mode);
    // Disabled here explicitly, because setCurrentIndex() emits no change signal when the list
    // already stands at 0, and the slot would not run.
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

void PrintAlternateModes::on_comboBoxAlterPrintEnable_currentIndexChanged(int index)
{
    Ui_PrintSetting &u = *ui;
    // An index of -1, an empty selection, counts as off just like 0. The tail distance is open to
    // entry in mode 3 only.
    const bool on = index > 0;
    u.spinBoxXStartValue->setEnabled(on);
    u.spinBoxXRepeatTimeValue->setEnabled(on);
    u.spinBoxXGapValue->setEnabled(on);
    u.spinBoxDistanceTail->setEnabled(index == 3);
}

void PrintAlternateModes::applyAlternate()
{
    Ui_PrintSetting &u = *ui;
    SysParaRecord &p = sysPara->para;
    PrintParaRegs &r = p.printParaRegs;
    const int mode = listValue(u.comboBoxAlterPrintEnable, r.alterPrintEnable & 0x03) & 0x03;
    // Bits 2-7 carry the text's line spacing while alternate printing is off.
    if (mode != 0) {
        // The two uses share one register, so alternate printing clears the line spacing. With
        // mode 0 and a spacing of 5 the register becomes 20; only the low six bits of the spacing
        // fit.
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
    const QString title = PrintSetting::tr("提示：交替参数不正确");
    // Example with field minimums of 0 for start and 1 for repeat: start 10, interval 8, repeat 3.
    // Start becomes 7; 7 + 3 is still too much and leaves room for 0 repeats, so repeat becomes 1
    // and start 6. Both messages appear.
    if (start >= gap) {
        start = qMax(startMin, gap - 1);
        u.spinBoxXStartValue->showStored(start);
        MessageBoxService::information(page, title, PrintSetting::tr("要求：起始位置<交替间隔"), MessageBoxService::Ok);
    }
    if (start + repeat >= gap) {
        repeat = gap - start - 1;
        if (repeat < repeatMin) {
            repeat = repeatMin;
            start = qMax(startMin, gap - repeat - 1);
        }
        // Reached when both values are at their minimums: start 0, repeat 1 and interval 1 give an
        // interval of 2.
        if (start + repeat >= gap)
            gap = start + repeat + 1;
        u.spinBoxXStartValue->showStored(start);
        u.spinBoxXGapValue->showStored(gap);
        u.spinBoxXRepeatTimeValue->showStored(repeat);
        MessageBoxService::information(page, title, PrintSetting::tr("要求：（重复次数+起始位置）<交替间隔"), MessageBoxService::Ok);
    }
    r.xStart = quint16(start);
    r.xGap = quint16(gap);
    r.xRepeatTime = quint16(repeat);
}

void PrintAlternateModes::fillSkipMetre()
{
    Ui_PrintSetting &u = *ui;
    const PrintParaRegs &r = sysPara->para.printParaRegs;
    u.spinBoxJumpStartValue->showStored(r.jumpStart);
    u.spinBoxJumpEndValue->showStored(r.jumpEnd);
    // Any nonzero stored value shows as ticked, and applySkipMetre() writes it back as 1.
    u.checkBoxStepPrintEn->setChecked(r.stepPrintEn != 0);
    u.spinBoxJumpStepValue->showStored(r.jumpStep);
}

void PrintAlternateModes::applySkipMetre()
{
    Ui_PrintSetting &u = *ui;
    PrintParaRegs &r = sysPara->para.printParaRegs;
    r.jumpStart = quint16(u.spinBoxJumpStartValue->value());
    r.jumpEnd = quint16(u.spinBoxJumpEndValue->value());
    r.stepPrintEn = u.checkBoxStepPrintEn->isChecked() ? 1 : 0;
    r.jumpStep = quint16(u.spinBoxJumpStepValue->value());
}
