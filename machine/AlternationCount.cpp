/*
 * Keeps track of which half of an alternating message is current and tells the caller when to
 * repaint the preview. One step copies the half the FPGA reports, the other derives it from a
 * product counter, and the build's counting mode lets only one of them change it.
 */
#include "machine/AlternationCount.h"

#include "core/BuildProfile.h"
#include "core/SysPara.h"

namespace {
using Counting = BuildProfile::AlternationCounting;
bool alternating(const SysParaRecord &p) { return (p.printParaRegs.alterPrintEnable & 0x03) != 0; }
} // namespace

bool AlternationCount::followFpga()
{
    const Counting counting = BuildProfile::current().alternationCounting;
    if (counting == Counting::Software)
        return false;
    SysParaRecord &p = m_sysPara->para;
    const quint32 products = m_sysPara->status.fpgaStatus.productCount;
    bool refresh = false;
    if (!alternating(p)) {
        // Remembering 0 as the last half makes the first reported half 1 or 2 count as a change.
        p.alterHalf = 0;
    } else {
        p.alterHalf = m_sysPara->status.fpgaStatus.alterHalfPrinted;
        refresh = p.alterHalf != m_lastHalf
                  || (counting == Counting::RerunOnProductCount && products != m_lastProductCount);
    }
    m_lastHalf = p.alterHalf;
    m_lastProductCount = products;
    return refresh;
}

bool AlternationCount::countProduct(bool codeRepeat)
{
    const quint32 products = m_sysPara->status.fpgaStatus.productCount;
    const bool moved = products != m_lastCheckedCount || codeRepeat;
    // Stored even when nothing is counted, so products that passed earlier are not counted later.
    m_lastCheckedCount = products;
    SysParaRecord &p = m_sysPara->para;
    if (!moved || BuildProfile::current().alternationCounting != Counting::Software || !alternating(p))
        return false;
    quint32 &counter = m_sysPara->status.alterCounter;
    const quint32 interval = p.printParaRegs.xGap;
    const quint32 repeat = p.printParaRegs.xRepeatTime;
    ++counter;
    // With interval 10 and repeat 4, counts 1 to 6 give half 1, counts 7 to 9 give half 2, and the
    // tenth returns to zero with half 1.
    if (counter == interval) {
        counter = 0;
        p.alterHalf = 1;
    } else {
        // A repeat count above the interval wraps: the second half is never reached.
        p.alterHalf = counter > interval - repeat ? 2 : 1;
    }
    return true;
}
