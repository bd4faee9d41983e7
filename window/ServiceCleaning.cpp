/*
 * Puts the cleaning and purge questions to the operator and passes the work on to the page's
 * service sequences. A confirmed cleaning builds the progress dialog and emits autoCleanStart;
 * onAutoCleanStart() starts the sequence and autoCleanTimerHandler() advances it. Each use of the
 * sequences is guarded against missing parameters or sequences.
 */
#include "window/ServiceCleaning.h"

#include "core/SysPara.h"
#include "machine/ServiceSequences.h"
#include "platform/MessageBoxService.h"
#include "window/SystemManage.h"

#include <QProgressDialog>

void ServiceCleaning::on_pushButtonAutoClean_pressed()
{
    if (MessageBoxService::information(page, SystemManage::tr("警告"), SystemManage::tr("是否确认启动自动清洗?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    // Both questions must be answered with Ok before the old dialog is replaced or anything is
    // started.
    if (MessageBoxService::information(page, SystemManage::tr("警告"),
                                       SystemManage::tr("是否确认墨水排除，加入清洗剂?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    if (page->autoCleanProgress)
        delete page->autoCleanProgress.data();
    page->autoCleanProgress = new QProgressDialog(page);
    page->autoCleanProgress->setWindowModality(Qt::WindowModal);
    page->autoCleanProgress->setMinimumDuration(2);
    page->autoCleanProgress->setCancelButtonText(QStringLiteral("Cancel"));
    page->autoCleanProgress->setWindowTitle(QStringLiteral("(1/3) Cleaning"));
    // With auto-reset and auto-close on, the dialog resets and hides itself when its value reaches
    // 60, so whoever sets the value must keep to this range.
    page->autoCleanProgress->setRange(0, 60);
    page->autoCleanProgress->setAutoClose(true);
    page->autoCleanProgress->setAutoReset(true);
    emit page->autoCleanStart();
    page->autoCleanProgress->show();
}

void ServiceCleaning::onAutoCleanStart()
{
    if (sysPara && page->sequences())
        page->sequences()->startCleaning();
}

void ServiceCleaning::autoCleanTimerHandler()
{
    if (sysPara && page->sequences())
        page->sequences()->tick();
}

void ServiceCleaning::on_pushButtonPushAir_pressed()
{
    if (!sysPara || !page->sequences())
        return;
    // The purge starts before the question, so it runs while the box waits; the stop below is
    // reached only through Ok.
    page->sequences()->startPurge();
    const auto answer = MessageBoxService::information(page, SystemManage::tr("提示"),
                                                       SystemManage::tr("正在排气,是否停止?"), MessageBoxService::Ok);
    if (answer != MessageBoxService::Ok)
        return;
    page->sequences()->stopPurge();
}

void ServiceCleaning::inkcloseCountHandler()
{
    if (sysPara && page->sequences())
        page->sequences()->inkCloseTick();
}
