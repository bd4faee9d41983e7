/*
 * Pairs a fill method, from record to page, with an apply method back for each mode; the two slots
 * update dependent fields while the operator edits.
 */
#pragma once

#include "settings/PrintSettingPart.h"

// Alternate, skip-metre and hidden-value printing on the print-settings page.
class PrintAlternateModes : public PrintSettingPart {
    Q_OBJECT
public:
    PrintAlternateModes(PrintSetting *page, PrintSettingParts *parts);

    void fillHiddenValue();
    void applyHiddenValue();
    void on_radioButtonSpecialCondition_clicked(bool checked);
    void fillAlternate();
    void on_comboBoxAlterPrintEnable_currentIndexChanged(int index);
    void applyAlternate();
    void fillSkipMetre();
    void applySkipMetre();
};
