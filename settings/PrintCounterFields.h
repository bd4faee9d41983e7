#pragma once

#include "settings/PrintSettingPart.h"

// Counters 1-3 of the print-settings page: their fields, read-back and clear buttons, the
// run-time figures, the counter marks of the main screen and the pulse-count lock.
class PrintCounterFields : public PrintSettingPart {
    Q_OBJECT
public:
    PrintCounterFields(PrintSetting *page, PrintSettingParts *parts);

    void fillCounters();
    void applyCounters();
    void resetCurrentFields();
    void updateSysStatusToUI();

    void on_lockoulsepushButton_clicked();
    void on_checkBoxResetCnt1CurrValue_released();
    void on_checkBoxResetCnt2CurrValue_released();
    void on_checkBoxResetCnt3CurrValue_released();
    void on_pushOnlyCNT1Clear_pressed();
    void on_pushOnlyCNT2Clear_pressed();
    void on_pushOnlyCNT3Clear_pressed();
    void on_checkBoxSaveCNTStateValue_released();
    void on_spinBoxCnt1EndValue_valueChanged(int value);
    void setCNT1BackColor(bool used);
    void setCNT2BackColor(bool used);
    void setCNT3BackColor(bool used);

    int pulseCountLock = 0;   // counter 1's end value goes to the pulse output while 1
};
