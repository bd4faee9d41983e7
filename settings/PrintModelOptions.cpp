/*
 * Fits the print options on the page to the machine model that the FPGA reports. The entry point
 * reads model and version through the device layer, settles a model class in the status, applies
 * one of four option sets to the widgets and then copies four of the boxes into the record. The
 * option sets share helpers for the dot options, the print-mode names and the loss of fast mode.
 * Bit 4 of printBits2 is both read to choose between sets and cleared by the models without fast
 * mode, so the order of calls matters.
 */
#include "settings/PrintModelOptions.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingBits.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QRadioButton>

using PrintSettingBits::bit;
using PrintSettingBits::setBit;

PrintModelOptions::PrintModelOptions(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
}

// Needs a page already filled from the record: the end of the method stores the boxes even for a
// model that no branch handles, so unfilled boxes would replace the stored settings.
void PrintModelOptions::getFpgaVersionSetDisable()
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
    // The type is what lies above the low 12 bits: a version word of 0x5003 gives 5, which keeps a
    // model 72 out of class 3.
    const int type = s.fpgaVersion >> 12;
    RunStatusLog::instance().addLine(PrintSetting::tr("builTime:%1").arg(model));
    RunStatusLog::instance().addLine(PrintSetting::tr("fpgaVersionNum: %1").arg(s.fpgaVersion));
    RunStatusLog::instance().addLine(PrintSetting::tr("FPGAType: %1").arg(type));
    RunStatusLog::instance().addLine(PrintSetting::tr("FPGAChip: %1").arg(s.fpgaChip == 1 ? "E15" : s.fpgaChip == 2 ? "E22" : "Null"));

    // First match wins; an unknown model keeps the class it had.
    if (model == 66)
        s.modelClass = 1;
    else if (model == 67 && type != 1)
        s.modelClass = 2;
    else if (model == 72 && type != 5)
        s.modelClass = 3;
    else if (model == 73 && type != 4)
        s.modelClass = 4;
    RunStatusLog::instance().addLine(PrintSetting::tr("FPGAVersion: %1").arg(model));
    RunStatusLog::instance().addLine(PrintSetting::tr("FPGAType: %1").arg(s.modelClass));

    if (model == 67) {
        s.shortBuffer2 = 1;
        ui->checkBox_FastMode->setEnabled(true);
    }
    // The class is asked before the model numbers 72 and 73. A model 67 of type 1 with class 0
    // follows bit 4; with class 1 kept from before it takes the Kv16 set.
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
    // setChecked does not emit clicked, so slots bound to clicks do not see what the option sets
    // changed; the values are stored here instead.
    setBit(r.printBits2, 0, u.checkmode0211->isChecked());
    p.charWidthSet = u.checkBoxCharWidthSet->isChecked() ? 1 : 0;
    setBit(r.printBits1, 5, u.checkVol1of8En->isChecked());
    p.fullColFixVal = u.radioButtonFUllColFIxVal->isChecked() ? 1 : 0;
}

void PrintModelOptions::setDotOptions(bool on, bool mode0211)
{
    ui->checkBoxCharWidthSet->setChecked(on);
    ui->checkVol1of8En->setChecked(on);
    ui->radioButtonFUllColFIxVal->setChecked(on);
    ui->checkmode0211->setChecked(mode0211);
}

void PrintModelOptions::uiSettingForKv16()
{
    ui->checkBox_FastMode->setChecked(true);
    setPrintModeNames(true);
    const int mode = sysPara ? sysPara->para.printMode : 0;
    // The fast list has only the indexes 0 and 1, so a stored mode 2 selects 0. The names are
    // switched first because removing an entry can move the selection.
    ui->comboBoxPrintMode->setCurrentIndex(mode > 1 ? 0 : mode);
    setDotOptions(true, false);
}

void PrintModelOptions::uiSettingForKv17()
{
    ui->checkBox_FastMode->setEnabled(true);
    // A set bit 4 keeps the box state, names and dot options as they are; only the enabling above
    // takes effect.
    if (sysPara && bit(sysPara->para.printParaRegs.printBits2, 4))
        return;
    ui->checkBox_FastMode->setChecked(false);
    setPrintModeNames(false);
    const int mode = sysPara ? sysPara->para.printMode : 0;
    // Index 2 is valid here because the normal list has its third entry back by now; a stored mode
    // 3 selects 0.
    ui->comboBoxPrintMode->setCurrentIndex(mode > 2 ? 0 : mode);
    setDotOptions(true, false);
}

void PrintModelOptions::uiSettingForKv22()
{
    withoutFastMode();
    ui->comboBoxPrintMode->setCurrentIndex(1);
    ui->comboBoxPrintMode->setEnabled(true);
    setDotOptions(false, true);
}

void PrintModelOptions::uiSettingForKv23()
{
    withoutFastMode();
    setDotOptions(false, false);
}

// The box and bit 4 are cleared together: a bit left set would make a later uiSettingForKv17
// return early.
void PrintModelOptions::withoutFastMode()
{
    ui->checkBox_FastMode->setChecked(false);
    ui->checkBox_FastMode->setEnabled(false);
    setPrintModeNames(false);
    if (sysPara) {
        sysPara->status.shortBuffer2 = 0;
        setBit(sysPara->para.printParaRegs.printBits2, 4, false);
    }
}

void PrintModelOptions::adjustPrintModeList()
{
    // Machines of class 1 print with the fast-mode names as well.
    setPrintModeNames(ui->checkBox_FastMode->isChecked() || (sysPara && sysPara->status.modelClass == 1));
}

// The length of the list is its state: three entries carry the normal names, two the fast ones.
// Repeating a call therefore changes nothing, and callers that need a certain selection set it
// afterwards.
void PrintModelOptions::setPrintModeNames(bool fast)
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
