/*
 * Compares the FPGA status with what the previous call saw and turns the differences into device
 * commands. refresh() deals with cover and tank first, then passes on the fault word if it
 * changed. High-voltage faults take a queued step, which works with the printing state captured
 * when the fault was seen.
 */
#include "machine/Interlocks.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/MachineCommands.h"
#include "machine/ReclaimTank.h"

#include <QCoreApplication>

namespace {

// The texts keep the main screen's translation context.
struct ScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

enum : quint8 { HeadCoverOpen = 0x02, InkTankFull = 0x04, HvFault = 0x40 };
enum : quint8 { CloseTankOnHvFault = 0x08, HvFaultTankClosed = 0x08 };
} // namespace

// Seeding m_bitsSeen from faultBitsShown means a word already recorded there does not count as new
// on the first refresh.
Interlocks::Interlocks(SysPara *sp, ReclaimTank *tank, QObject *parent)
    : QObject(parent), m_sp(sp), m_tank(tank), m_bitsSeen(sp ? sp->status.faultBitsShown : 0)
{
}

void Interlocks::refresh(bool printing)
{
    if (!m_sp)
        return;
    coverAndTank();
    const quint8 bits = m_sp->status.fpgaStatus.faultBits;
    if (int(bits) != m_bitsSeen)
        faultsChanged(bits, printing);
    m_bitsSeen = bits;
}

void Interlocks::setRunStatus(const QString &text)
{
    if (m_screen.setRunStatus)
        m_screen.setRunStatus(text);
}

void Interlocks::coverAndTank()
{
    if (!m_sp)
        return;
    const SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const int hvLevel = m_sp->para.printParaRegs.hvLevel;
    const bool coverClosed = !(st.fpgaStatus.faultBits & HeadCoverOpen);
    // m_coverClosed starts false, so a cover already closed at the first call counts as just
    // closed.
    if (coverClosed && !m_coverClosed && st.reclaimTankOpen)
        dev->highVoltageCtrl(hvLevel);
    // Stored before the tank test, which must see the cover as it is in this call.
    m_coverClosed = coverClosed;
    if (!st.reclaimTankOpen) {
        m_tankWasOpen = false;
    } else {
        if (!m_tankWasOpen && m_coverClosed)
            dev->highVoltageCtrl(hvLevel);
        m_tankWasOpen = true;
    }
}

void Interlocks::faultsChanged(quint8 bits, bool printing)
{
    if (!m_sp)
        return;
    DevOp *dev = m_sp->devOp;
    if ((bits & InkTankFull) && dev->isMixValveOpen())
        dev->controlMixValve(false);

    // Tests the bit, not its edge: 0x40 changing to 0x42 posts the handler again.
    if (bits & HvFault)
        QMetaObject::invokeMethod(this, [this, printing] { highVoltageFault(printing); }, Qt::QueuedConnection);
}

void Interlocks::highVoltageFault(bool printing)
{
    SysStatus &st = m_sp->status;
    if (printing) {
        if (m_commands)
            m_commands->pausePrint();
        const QString text = ScreenTexts::tr("高压故障，暂停打印");
        RunStatusLog::instance().addLine(text);
        setRunStatus(text);
        if (m_screen.setWarningTitle)
            m_screen.setWarningTitle(ScreenTexts::tr("高压故障，暂停打印."));
        st.hvFaultLatched = 1;
    }
    if (st.tankPos != 0 && (m_sp->para.printBits3 & CloseTankOnHvFault)) {
        // This pending bit keeps a repeated handler call from closing the tank again while it
        // stays set.
        if (!(st.pendingBits & HvFaultTankClosed)) {
            st.tankPositionSuspect = 0;
            st.backFlushWait = 100;
            if (m_tank)
                m_tank->close();
            st.tankPositionSuspect = 1;
            RunStatusLog::instance().addLine(ScreenTexts::tr("高压故障，关回收槽"));
            setRunStatus(ScreenTexts::tr("高压故障，关回收槽和墨线"));
        }
        st.pendingBits |= HvFaultTankClosed;
    }
}
