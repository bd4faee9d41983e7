/*
 * Gives a part its page, form, sibling parts and the page's own store pointer by reference.
 */
#include "settings/PrintSettingPart.h"

#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"

PrintSettingPart::PrintSettingPart(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : QObject(partsArg), page(pageArg), ui(pageArg->ui), parts(partsArg), sysPara(pageArg->sysPara)
{
}
