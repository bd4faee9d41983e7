/*
 * Creates the code store and the page's parts. The parts are QObject children and go by themselves
 * after the destructor body; the store has no parent and is deleted by hand.
 */
#include "settings/PrintSettingParts.h"

#include "core/AccessCodeStore.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintCounterFields.h"
#include "settings/PrintCounterSegments.h"
#include "settings/PrintGeneralFields.h"
#include "settings/PrintMetreDisplay.h"
#include "settings/PrintModelOptions.h"
#include "settings/PrintSetting.h"
#include "settings/PrintAlternateModes.h"
#include "settings/PrintVarLength.h"

PrintSettingParts::PrintSettingParts(PrintSetting *page) : QObject(page)
{
    codes = new AccessCodeStore(QStringLiteral("print"));
    access = new PrintAccessCodes(page, this);
    metre = new PrintMetreDisplay(page, this);
    varLength = new PrintVarLength(page, this);
    model = new PrintModelOptions(page, this);
    general = new PrintGeneralFields(page, this);
    counters = new PrintCounterFields(page, this);
    segments = new PrintCounterSegments(page, this);
    special = new PrintAlternateModes(page, this);
}

// A part's check callback captures the part itself, so the store has to go while the parts still
// exist.
PrintSettingParts::~PrintSettingParts()
{
    delete codes;   // first: a check still running ends, and its answer never comes
    codes = nullptr;
}
