#include "settings/PrintMetreDisplay.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/ClockTimer.h"
#include "platform/MessageBoxService.h"
#include "platform/fpga/FpgaDigits.h"
#include "settings/DialogShowCounter.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintSetting.h"
#include "settings/Ui_PrintSetting.h"

#include <cstring>

PrintMetreDisplay::PrintMetreDisplay(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
    dialogShowCounter = new DialogShowCounter(page);
    dialogShowCounter->setLCDframe();
    dialogShowCounter->hide();
    connect(dialogShowCounter, &QDialog::accepted, page, &PrintSetting::ondialogShowCounterAccepted);
    connect(dialogShowCounter, &QDialog::rejected, page, &PrintSetting::ondialogShowCounterAccepted);
    refreshTimer = new ClockTimer(page);
    connect(refreshTimer, &ClockTimer::timeout, page, &PrintSetting::refreshtimerHandler);
}

void PrintMetreDisplay::on_metreCountButton_clicked()
{
    dialogShowCounter->show();
    dialogShowCounter->init_arg();
    refreshTimer->start(500);
}

void PrintMetreDisplay::ondialogShowCounterAccepted() { refreshTimer->stop(); }

void PrintMetreDisplay::applyMetreRange(int rangeEnd)
{
    if (!sysPara)
        return;
    appliedMetreRangeEnd = rangeEnd;
    ui->cnt[0].start->setValue(0);
    ui->cnt[0].end->setValue(rangeEnd);
    // The start value reaches the record with the page's next Apply.
    sysPara->para.counter1.end = rangeEnd;
}

void PrintMetreDisplay::refreshtimerHandler()
{
    if (!sysPara)
        return;
    // The first range end goes to counter 1 whenever it differs from the one applied last
    // (so the first opening after a start applies it).
    const int request = dialogShowCounter->getResetMetreState(metreRangeEnd);
    if (metreRangeEnd != appliedMetreRangeEnd)
        applyMetreRange(metreRangeEnd);
    if (request == 1 && !m_restartAsking) {
        // The box waits with the event loop running: the ticks inside it only refresh.
        m_restartAsking = true;
        const auto answer = MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr("是否立即重新计米?"),
                                                       MessageBoxService::Ok | MessageBoxService::Cancel);
        m_restartAsking = false;
        if (answer == MessageBoxService::Ok) {
            if (sysPara->devOp)
                sysPara->devOp->clearProductCnt(19);
            sysPara->para.planCounter = 0;
        }
    }
    const SysStatus &st = sysPara->status;
    quint32 nibbles = 0;
    std::memcpy(&nibbles, st.calendarReadBack + 8, 4);
    const int current = int(FpgaDigits::readBack(nibbles));
    // The FPGA's running index is kept inside the table.
    const int index = qMin(int(st.cnt1GroupRow), int(CounterGroupTable::MaxRows) - 1);
    const CounterGroupRow &row = sysPara->para.cnt1Groups.rows[index];
    dialogShowCounter->refreshdate(current, row.start, row.end, st.cnt1GroupRow, int(st.cnt1GroupReadBack));
}
