/*
 * Moves the settings of the three counters between the record and the page, shows the counts read
 * back from the device, and handles the counter buttons and boxes. Filling and applying go through
 * the whole set of fields; the clear buttons, the save-state box and, while pulseCountLock is set,
 * the end value of counter 1 act at once without waiting for an apply. Array index 0 is counter 1
 * throughout.
 */
#include "settings/PrintCounterFields.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

PrintCounterFields::PrintCounterFields(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
}

void PrintCounterFields::fillCounters()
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

void PrintCounterFields::applyCounters()
{
    CounterPara *counters[3] = {&sysPara->para.counter1, &sysPara->para.counter2, &sysPara->para.counter3};
    for (int c = 0; c < 3; ++c) {
        CounterPara &k = *counters[c];
        const Ui_PrintSetting::CounterPage &w = ui->cnt[c];
        k.end = w.end->value();
        k.repeat = w.repeat->value();
        k.start = w.start->value();
        k.step = w.step->value();
        // Taken whether or not the reset box has enabled the field, so a disabled field writes
        // back the value it shows.
        k.current = w.current->value();
    }
}

void PrintCounterFields::resetCurrentFields()
{
    for (auto &c : ui->cnt) {
        // The field is disabled directly because setChecked() does not emit released(), the signal
        // the reset boxes' slots are named for.
        c.current->setEnabled(false);
        c.resetCurr->setChecked(false);
    }
}

void PrintCounterFields::updateSysStatusToUI()
{
    if (!sysPara)
        return;
    const SysStatus &s = sysPara->status;
    // Joins four bytes, lowest first: 0x78, 0x56, 0x34, 0x12 give 0x12345678. The fields show the
    // word in base 16, so its digits appear as 12345678.
    auto word = [](const quint8 *b) { return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24; };
    ui->cnt[0].currValue->setText(QString::number(word(s.calendarReadBack + 8), 16));
    ui->cnt[1].currValue->setText(QString::number(word(s.calendarReadBack + 12), 16));
    ui->cnt[2].currValue->setText(QString::number(s.cnt3ReadBack, 16));
    const qint64 t = sysPara->para.runTime;
    // The run time is in seconds and the hours do not wrap at 24: 90061 s is one day, one hour,
    // one minute and one second and shows as 25:01:01.
    ui->labOpenInkLineTime->setText(QString::asprintf("%6d:%02d:%02d", int(t / 86400 * 24 + (t % 86400) / 3600),
                                                      int((t % 3600) / 60), int(t % 60)));
    ui->labTrunOnPowerCnt->setText(QString::number(sysPara->para.powerOnCount));
}

void PrintCounterFields::on_lockoulsepushButton_clicked()
{
    // The button text names what the next press will do, so it offers unlocking while the lock is
    // set.
    pulseCountLock = pulseCountLock ? 0 : 1;
    ui->lockoulsepushButton->setText(pulseCountLock ? PrintSetting::tr("解锁脉冲计数")
                                                    : PrintSetting::tr("锁定脉冲计数"));
}

void PrintCounterFields::on_checkBoxResetCnt1CurrValue_released()
{
    ui->cnt[0].current->setEnabled(ui->cnt[0].resetCurr->isChecked());
}

void PrintCounterFields::on_checkBoxResetCnt2CurrValue_released()
{
    ui->cnt[1].current->setEnabled(ui->cnt[1].resetCurr->isChecked());
}

void PrintCounterFields::on_checkBoxResetCnt3CurrValue_released()
{
    ui->cnt[2].current->setEnabled(ui->cnt[2].resetCurr->isChecked());
}

void PrintCounterFields::on_pushOnlyCNT1Clear_pressed()
{
    // The clear buttons pass 4, 8 and 16 for counters 1, 2 and 3, and do nothing when there is no
    // record or no device.
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(4);
}

void PrintCounterFields::on_pushOnlyCNT2Clear_pressed()
{
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(8);
}

void PrintCounterFields::on_pushOnlyCNT3Clear_pressed()
{
    if (sysPara && sysPara->devOp)
        sysPara->devOp->clearProductCnt(16);
}

void PrintCounterFields::on_checkBoxSaveCNTStateValue_released()
{
    if (sysPara)
        sysPara->para.saveCntStateValue = ui->checkBoxSaveCNTStateValue->isChecked() ? 1 : 0;
}

void PrintCounterFields::on_spinBoxCnt1EndValue_valueChanged(int value)
{
    // Loading the page also changes this field, so changes during filling are ignored; otherwise
    // showing a record would overwrite productCntPerPulse. The value is stored before the signal,
    // so its receivers can read it.
    if (parts->filling || !pulseCountLock || !sysPara)
        return;
    sysPara->para.productCntPerPulse = value;
    emit page->change_OutputPulse();
}

namespace {

void markCounter(QRadioButton *r, bool used)
{
    // The button must be checkable before it can be checked. An unused counter's button is made
    // uncheckable, so a click cannot mark it as used.
    if (used) {
        r->setCheckable(true);
        r->setChecked(true);
    } else {
        r->setChecked(false);
        r->setCheckable(false);
    }
}

} // namespace

void PrintCounterFields::setCNT1BackColor(bool used) { markCounter(ui->radioCNT1, used); }

void PrintCounterFields::setCNT2BackColor(bool used) { markCounter(ui->radioCNT2, used); }

void PrintCounterFields::setCNT3BackColor(bool used) { markCounter(ui->radioCNT3, used); }
