#pragma once

#include "core/AccessCodeStore.h"
#include "settings/PrintSettingPart.h"

class DialogAuthorization;
class DlgVarLength;

// The variable length of counter 1 on the print-settings page: the code gate of "可变长度" and the
// dialog whose values go into the record.
class PrintVarLength : public PrintSettingPart {
    Q_OBJECT
public:
    PrintVarLength(PrintSetting *page, PrintSettingParts *parts);
    ~PrintVarLength() override;

    void on_checkVarLenChg();
    void ondialogAuthVarSetAccepted();
    void on_VarLenSet();

    DialogAuthorization *dialogAuthVarSet = nullptr;   // the variable-length prompt
    DlgVarLength *dlgVarLength = nullptr;

private:
    void applyVarLengthCode(AccessCodeStore::Check result);
};
