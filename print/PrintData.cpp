#include "print/PrintData.h"
#include "core/BuildProfile.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "core/SysParaRecords.h"
#include "platform/SaveWorker.h"
#include "platform/SimHead.h"

bool PrintData::useShortBuffer(quint8 shortBuffer1, quint16 shortBuffer2, quint8 fpgaChip)
{
    return shortBuffer1 != 0 || shortBuffer2 != 0 || fpgaChip == 1;
}

bool PrintData::useShortBuffer(const SysStatus &s)
{
    return useShortBuffer(s.shortBuffer1, s.shortBuffer2, s.fpgaChip);
}

quint8 *PrintData::current(SysStatus &s)
{
    return useShortBuffer(s) ? s.printDataShort : s.printData;
}

const quint8 *PrintData::current(const SysStatus &s)
{
    return useShortBuffer(s) ? s.printDataShort : s.printData;
}

int PrintData::currentColumns(const SysStatus &s)
{
    return columns(useShortBuffer(s));
}

int PrintData::handOver(SysPara *sysPara)
{
    if (!sysPara || !sysPara->devOp)
        return 0;
    DevOp *dev = sysPara->devOp;
    // The compile's record save must not hold up the next product.
    SaveWorker::Background background;
    // On the simulated panel the head marks what is handed over.
    if (SimPanel *sim = dev->simPanel())
        SimHead::attach(sim);
    const int compiled = dev->writeFpgaPrintPara(true);
    dev->writeFpgaVariCtrl();
    if (BuildProfile::current().counterGroupsOnEverySend) {
        dev->writeCnt1GroupSetting(true);
        dev->writeCnt2GroupSetting(true);
    }
    unsigned char blank[BlankBytes] = {};
    dev->fpgaWr(BlankAddr, blank, BlankBytes);
    SysStatus &s = sysPara->status;
    dev->fpgaWr(DataAddr, current(s), sentBytes(useShortBuffer(s)));
    return compiled;
}
