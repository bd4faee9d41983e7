/*
 * Steps the ink valves, the pumps and the compressor once per call, from the status and parameters
 * in SysPara, and sends commands through DevOp. autoControlValvePump() is the main entry and fixes
 * the order: the ink-valve step may load cycleValveTimer, and the cycle-valve step then acts on it
 * in the same pass. The steps keep no clock; they count calls, so their delays hold only at a
 * steady call rate. Fault latches and run counts for the refill and the compressor live in the
 * store's status, so they are visible outside this class.
 */
#include "machine/InkCircuit.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/MainScreenLink.h"
#include "machine/ReclaimTank.h"
#include "machine/ViscosityHeater.h"

namespace {

enum : quint8 {
    InkLineOff = 0x80,           // status byte 17
    MainInkPumpFault = 0x01,     // status byte 48
    HvFaultCloseInk = 0x08,      // pending bits
};

}   // namespace

// The main screen, viscosity and tank pointers may be null: the steps that use them check first
// and leave that part out.
InkCircuit::InkCircuit(SysPara *sp, MainScreenLink *mainScreen, ViscosityHeater *viscosity, const ReclaimTank *tank)
    : m_sp(sp), m_main(mainScreen), m_tank(tank), m_viscosity(viscosity)
{
}

// The private steps use m_sp unchecked and rely on the test here. A non-zero inkCtrlBase suspends
// the whole pass, so the valves and pumps stay as they were and the counters freeze.
void InkCircuit::autoControlValvePump()
{
    if (!m_sp || m_sp->status.inkCtrlBase)
        return;
    inkValveAndReclaimPump();
    cycleValve();
    releaseValve();
    mainInkPump();
    compressor();
    if (m_sp->status.selfCheckDone && m_viscosity)
        m_viscosity->viscosityCycle(cycleValveTimer);
    reclaimPumpKeepAlive();
}

// Takes untranslated source texts and translates them when the fault is reported. The log line is
// written even without a main screen.
void InkCircuit::reportFault(const char *runStatusText, const char *statusLineText)
{
    RunStatusLog::instance().addLine(tr(runStatusText));
    if (m_main)
        m_main->setRunStatus(tr(statusLineText));
}

void InkCircuit::inkValveAndReclaimPump()
{
    const SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    // One of the three causes is enough. The reclaim hold-off counts only if recycleWarnAction is
    // set.
    const bool mustClose = (st.fpgaStatus.faultBits & InkLineOff)
                           || (st.reclaimHoldOff != 0 && m_sp->para.recycleWarnAction != 0)
                           || (st.pendingBits & HvFaultCloseInk);
    if (mustClose) {
        if (!dev->isInkValveOpen())
            return;
        // The cycle valve flushes first; the ink valve closes 2.2 s into its run.
        if (cycleValveTimer == 0) {
            // Loaded only from zero, so a flush already under way is not restarted. cycleValve()
            // does the counting down, and later passes come back here to compare.
            cycleValveTimer = CycleValveRunTicks;
        } else if (cycleValveTimer <= InkValveCloseAt) {
            dev->controlInkValve(false);
            dev->controlInkValvePWM(false);
        }
    } else if (!dev->isInkValveOpen()) {
        if (!dev->isReclaimPumpOpen())
            dev->controlReclaimPump(true, false);
        // The reclaim pump is started before the ink valve is opened, and the tank can hold the
        // valve shut while the pump runs.
        if (!(m_tank && m_tank->holdsInkValve())) {
            dev->controlInkValve(true);
            dev->controlInkValvePWM(true);
        }
    }
}

void InkCircuit::cycleValve()
{
    const SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const bool gearMode = (m_sp->para.gearPumpFlags & 0x01) != 0;
    // In this branch the valve follows the self-check pattern and cycleValveTimer is not counted
    // down.
    if (!st.selfCheckDone || (st.timedPowerOn && gearMode)) {
        cycleValveRunForSelfCheck();
        if (st.timedPowerOn && dev->isMixValveOpen())
            dev->controlMixValve(false);
        return;
    }
    if (cycleValveTimer > 0) {
        if (!dev->isCycleValveOpen())
            dev->controlCycleValve(true);
        --cycleValveTimer;
    } else if (dev->isCycleValveOpen()) {
        dev->controlCycleValve(false);
    }
}

// Pulses the valve by the remainder of a running call count: remainders 0 to SelfCheckCycleShut
// keep it shut, the rest of the period keeps it open. Commands go out only on a change of state.
void InkCircuit::cycleValveRunForSelfCheck()
{
    if (!m_sp)
        return;
    DevOp *dev = m_sp->devOp;
    ++cycleValveOpenCnt;
    const int r = cycleValveOpenCnt % SelfCheckCyclePeriod;
    if (r <= SelfCheckCycleShut) {
        if (dev->isCycleValveOpen())
            dev->controlCycleValve(false);
    } else if (!dev->isCycleValveOpen()) {
        dev->controlCycleValve(true);
    }
}

// Opens on the third consecutive call with pressure at least ReleaseOverPressure above the
// set-point, and closes once pressure is below the set-point. In between, the valve keeps its
// state, which prevents chatter.
void InkCircuit::releaseValve()
{
    DevOp *dev = m_sp->devOp;
    const int pressure = m_sp->status.fpgaStatus.inkPressure;
    const int setPoint = m_sp->para.pressureSetpoint;
    if (pressure - setPoint >= ReleaseOverPressure)
        ++releaseOverCount;
    else
        releaseOverCount = 0;

    if ((releaseHolding || releaseOverCount >= 3) && releaseHoldTicks == 0) {
        if (!dev->isReleaseValveOpen())
            dev->controlReleaseValve(true);
        // Blocks another opening until the count runs out, even if the valve has closed meanwhile.
        // If pressure never fell below the set-point, releaseHolding brings the code back here to
        // check that the valve is still open.
        releaseHoldTicks = ReleaseRearmTicks;
        releaseHolding = 1;
    } else {
        if (releaseHoldTicks > 0)
            --releaseHoldTicks;
        if (pressure < setPoint) {
            releaseHolding = 0;
            if (dev->isReleaseValveOpen())
                dev->controlReleaseValve(false);
        }
    }
}

void InkCircuit::mainInkPump()
{
    SysStatus &st = m_sp->status;
    const SysParaRecord &p = m_sp->para;
    DevOp *dev = m_sp->devOp;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;
    // The class is the version divided by 8192: 0x6000 gives 3 and takes the FPGA branch below,
    // 0x5FFF gives 2 and does not.
    const int hwClass = st.fpgaVersion >> 13;
    // Fault fields of the store: refill fault, its run ticks, its FPGA report.
    quint8 &refillFault = st.inkCircuitFault1;
    qint32 &refillRunTicks = st.inkCircuitFaultCount1;
    qint32 &refillFpgaFaultShown = st.valvePumpFaultCount;

    if (hwClass > 2) {
        // The FPGA runs the refill itself and reports its pump fault.
        if ((st.fpgaStatus.speedBits & MainInkPumpFault) && refillFpgaFaultShown == 0 && !gearMode) {
            reportFault(QT_TRANSLATE_NOOP("InkJetPrinter", "错误!!!!!!!!!!!主墨泵故障"),
                        QT_TRANSLATE_NOOP("InkJetPrinter", "主墨泵故障!!!"));
            // Latches the report, which would otherwise be repeated on every call while the bit
            // stays set.
            refillFpgaFaultShown = 1;
        }
        return;
    }

    const int level = st.fpgaStatus.inkLevel;
    const int target = p.printParaRegs.septalPosition;
    // Within RefillBand below the target the pump keeps its state, so a running refill goes on
    // until the level is above the target.
    if (level >= target - RefillBand) {
        inkLowCount = 0;
        if (level > target && dev->isMainInkPumpOpen())
            dev->controlMainInkPump(false);
        return;
    }
    ++inkLowCount;
    // The third consecutive low reading is the first to act, which filters out short dips. A
    // latched fault blocks a restart.
    if (inkLowCount <= 2 || refillFault)
        return;
    if (!dev->isMainInkPumpOpen()) {
        dev->controlMainInkPump(true);
        refillRunTicks = 0;
        // Record byte 420 non-zero: no viscosity check at refill.
        if (st.selfCheckDone && p.printParaLoadedFlag == 0 && hwClass == 1 && m_viscosity) {
            if (dev->isMixValveOpen())
                m_viscosity->checkMixValveClose();
            else
                m_viscosity->checkMixValveOpen();
        }
    } else if (st.selfCheckDone) {
        // The count stops at the limit, so it cannot grow without end in gear mode, where no fault
        // is raised.
        if (refillRunTicks < RefillFaultTicks)
            ++refillRunTicks;
        if (refillRunTicks >= RefillFaultTicks && !gearMode) {
            refillFault = 1;
            dev->controlMainInkPump(false);
            reportFault(QT_TRANSLATE_NOOP("InkJetPrinter", "错误!!!!!!!!!!!主墨泵故障"),
                        QT_TRANSLATE_NOOP("InkJetPrinter", "主墨泵故障!!!"));
        }
    }
}

// Starts when pressure is more than CompressorBand below the set-point and stops when it reaches
// the set-point. Run ticks count only after the self-check and while the deficit still exceeds the
// band.
void InkCircuit::compressor()
{
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const bool gearMode = (m_sp->para.gearPumpFlags & 0x01) != 0;
    const int setPoint = m_sp->para.pressureSetpoint;
    const int pressure = st.fpgaStatus.inkPressure;
    quint8 &compressorFault = st.inkCircuitFault2;
    qint32 &compressorRunTicks = st.inkCircuitFaultCount2;

    if (setPoint - pressure > CompressorBand && !compressorFault) {
        if (!dev->isCompressPumpOpen()) {
            dev->controlCompressPump(true);
            compressorRunTicks = 0;
        } else if (st.selfCheckDone) {
            if (compressorRunTicks < CompressorFaultTicks)
                ++compressorRunTicks;
            if (compressorRunTicks >= CompressorFaultTicks) {
                // Unlike the refill, gear mode suppresses only the message here: the fault still
                // latches and the compressor stops.
                compressorFault = 1;
                dev->controlCompressPump(false);
                if (!gearMode)
                    reportFault(QT_TRANSLATE_NOOP("InkJetPrinter", "错误!!!!!!!!!!!压缩机故障"),
                                QT_TRANSLATE_NOOP("InkJetPrinter", "压缩机故障!!!"));
            }
        }
    } else if (setPoint <= pressure && dev->isCompressPumpOpen()) {
        dev->controlCompressPump(false);
    }
}

// Restarts the reclaim pump whenever it is found off, unless inkCloseStop is set.
void InkCircuit::reclaimPumpKeepAlive()
{
    if (inkCloseStop)
        return;
    DevOp *dev = m_sp->devOp;
    if (!dev->isReclaimPumpOpen()) {
        reclaimPumpTicks = 0;
        dev->controlReclaimPump(true, true);
    } else if (reclaimPumpTicks <= ReclaimFullDutyTicks) {
        // The count ends one past the limit, so the change of the second argument to false is sent
        // once per start.
        ++reclaimPumpTicks;
        if (reclaimPumpTicks == ReclaimFullDutyTicks)
            dev->controlReclaimPump(true, false);
    }
}
