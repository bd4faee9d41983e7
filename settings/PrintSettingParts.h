#pragma once

#include <QObject>

class AccessCodeStore;
class PrintAccessCodes;
class PrintCounterFields;
class PrintCounterSegments;
class PrintGeneralFields;
class PrintMetreDisplay;
class PrintModelOptions;
class PrintSetting;
class PrintAlternateModes;
class PrintVarLength;

// The parts of the print-settings page, each holding one group of its settings; they reach
// each other through here, and the page forwards its slots to them.
class PrintSettingParts : public QObject {
    Q_OBJECT
public:
    // After the page's form is set up; the parts live as long as the page.
    explicit PrintSettingParts(PrintSetting *page);
    ~PrintSettingParts() override;

    AccessCodeStore *codes = nullptr;   // the access and variable-length prompts' codes
    bool filling = false;               // fills set the widgets without the slots' side effects

    PrintAccessCodes *access = nullptr;
    PrintModelOptions *model = nullptr;
    PrintGeneralFields *general = nullptr;
    PrintCounterFields *counters = nullptr;
    PrintCounterSegments *segments = nullptr;
    PrintAlternateModes *special = nullptr;
    PrintMetreDisplay *metre = nullptr;
    PrintVarLength *varLength = nullptr;
};
