/*
 * Ties a part to its page, whose ui must already exist because the pointer is copied here.
 */
#include "window/SystemManagePart.h"

#include "window/SystemManage.h"

SystemManagePart::SystemManagePart(SystemManage *pageArg)
    : QObject(pageArg), page(pageArg), ui(pageArg->ui), sysPara(pageArg->sysPara)
{
}
