#pragma once

#include <QObject>

class PrintSetting;
class PrintSettingParts;
class SysPara;
class Ui_PrintSetting;

// Base of the print-settings page's parts: the page, its form, the other parts and the store
// the page is bound to (followed, so a later bind reaches every part).
class PrintSettingPart : public QObject {
    Q_OBJECT
public:
    PrintSettingPart(PrintSetting *page, PrintSettingParts *parts);

protected:
    PrintSetting *const page;
    Ui_PrintSetting *const ui;
    PrintSettingParts *const parts;
    SysPara *const &sysPara;
};
