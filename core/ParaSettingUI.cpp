/*
 * Holds the parameter store pointer a page edits through, without owning it.
 */
#include "core/ParaSettingUI.h"

void ParaSettingUI::bindSysPara(SysPara *p)
{
    sysPara = p;
}
