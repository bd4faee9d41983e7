#pragma once

#include "settings/PrintSettingPart.h"

// The general print parameters of the print-settings page: the fill from the record, Apply
// into it, the recommended settings, the settings log, the slots of the general fields and the
// random-code export.
class PrintGeneralFields : public PrintSettingPart {
    Q_OBJECT
public:
    PrintGeneralFields(PrintSetting *page, PrintSettingParts *parts);

    void updateSysParaToUI(bool atStart);
    void applyUIPara();
    void on_pushButtonApply_pressed();
    void on_pushButtonRecommendedSetting_clicked();
    void autoUpdateFontWidth(unsigned int columns);
    void PrintSettingLog();

    void on_checkBoxSuspendAfterPhaseFault_clicked();
    void on_checkBoxPowerOffAfterPhaseFault_clicked();
    void on_spinBoxLastLineEndPointFixedValue_valueChanged(int value);
    void on_spinBoxExpiryDate_valueChanged(int);
    void on_CBDateFormat1_currentIndexChanged(int index);
    void on_checkVol1of8En_clicked(bool checked);
    void on_checkmode0211_clicked(bool checked);
    void on_radioButtonFUllColFIxVal_clicked(bool checked);
    void on_spinBoxColDelay_valueChanged(int value);
    void on_checkBox_FastMode_clicked();
    void on_pushButtonClearRunTime_pressed();
    void on_pushButtonRanddomBackUP_pressed();

private:
    void fillGeneral();
    void setVoltageFieldsEnabled();
};
