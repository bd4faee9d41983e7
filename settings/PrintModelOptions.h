#pragma once

#include "settings/PrintSettingPart.h"

// The print options of the machine models on the print-settings page: the model read from the
// FPGA, its class, and the fast mode, print-mode names and dot options each model takes.
class PrintModelOptions : public PrintSettingPart {
    Q_OBJECT
public:
    PrintModelOptions(PrintSetting *page, PrintSettingParts *parts);

    void getFpgaVersionSetDisable();
    void uiSettingForKv16();
    void uiSettingForKv17();
    void uiSettingForKv22();
    void uiSettingForKv23();
    // The print-mode names for the fast-mode box and the model class.
    void adjustPrintModeList();

private:
    void setPrintModeNames(bool fast);
    void setDotOptions(bool on, bool mode0211);
    void withoutFastMode();   // machines without fast mode: fast box off and locked, normal list
};
