/*
 * Runs the timed service work on the ink circuit: the change between manual and automatic mode,
 * the gear pump with its pressure hold, the three-stage cleaning run, the air purge and a watch
 * that stops the reclaim pump. Mode changes meet in switchMode(), which picks the direction from
 * status.inkCtrlBase; with the deferred profile it acts only when m_deferredTicks equals
 * DeferredSwitchTicks, so callers set that first. Cleaning and purge share m_cleanTimer, and
 * status.purgeRunning tells tick() which of them to advance. Outputs go through DevOp, the screen
 * through optional hooks.
 */
#include "machine/ServiceSequences.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/MainInkPumpPulse.h"
#include "core/SysPara.h"
#include "machine/InkCircuit.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int ManualEntryMs = 2000;
constexpr int CleanTickMs = 1000;
constexpr int PurgeTickMs = 90;
constexpr int InkCloseMs = 1000;
constexpr int PressureHoldMs = 1000;
constexpr int AutoSwitchMs = 1000;
constexpr quint16 AutomaticGearSpeed = 300;
constexpr quint16 DeferredSwitchSpeed = 230;
// The purge's main-ink-pump pulse: 16 ticks on, one off, then about nine off and nine on.
constexpr MainInkPumpPulse::Lengths PurgePumpPulse{16, 8, 8, 8};
// Both the longest wait in autoSwitchTick() and the value that lets switchMode() through its gate.
constexpr int DeferredSwitchTicks = 30;

bool deferredSwitch() { return BuildProfile::current().deferredAutoSwitch; }

bool pressureHoldBuilt()
{
    return BuildProfile::current().pressureControlDesign != BuildProfile::PressureControlDesign::NoAutomatic;
}
} // namespace

ServiceSequences::ServiceSequences(SysPara *sp, InkCircuit *inkCircuit, QObject *parent)
    : QObject(parent), m_sp(sp), m_inkCircuit(inkCircuit), m_manualEntryTimer(new QTimer(this)),
      m_cleanTimer(new QTimer(this)), m_inkCloseTimer(new QTimer(this))
{
    connect(m_manualEntryTimer, &QTimer::timeout, this, &ServiceSequences::manualEntryEnd);
    connect(m_cleanTimer, &QTimer::timeout, this, &ServiceSequences::tick);
    connect(m_inkCloseTimer, &QTimer::timeout, this, &ServiceSequences::inkCloseTick);
    m_inkCloseTimer->start(InkCloseMs);
    // The next two timers exist only in the profiles that use them, hence the pointer checks
    // before they are used elsewhere.
    if (pressureHoldBuilt()) {
        m_pressureTimer = new QTimer(this);
        connect(m_pressureTimer, &QTimer::timeout, this, &ServiceSequences::pressureHoldTick);
    }
    if (deferredSwitch()) {
        m_autoSwitchTimer = new QTimer(this);
        connect(m_autoSwitchTimer, &QTimer::timeout, this, &ServiceSequences::autoSwitchTick);
    }
}

void ServiceSequences::showMode(bool manual)
{
    if (m_screen.showMode)
        m_screen.showMode(manual);
}

void ServiceSequences::enableReclaimButton(bool on)
{
    if (m_screen.enableReclaimButton)
        m_screen.enableReclaimButton(on);
}

// ---------------------------------------------------------------------------------------------
// Manual and automatic mode

bool ServiceSequences::toAutomatic()
{
    if (deferredSwitch()) {
        if (m_pressureTimer && m_pressureTimer->isActive())
            m_pressureTimer->stop();
        if (m_sp->para.reclaimPumpEnable && m_autoSwitchTimer) {
            m_autoSwitchTimer->start(AutoSwitchMs);
            return false;
        }
        m_deferredTicks = DeferredSwitchTicks;
    }
    // Restarts the watch that toManual() stopped; the deferred path does the same in
    // autoSwitchTick().
    m_inkCloseTimer->start(InkCloseMs);
    switchMode();
    return true;
}

void ServiceSequences::toManual()
{
    // In manual mode the watch must not run: it would switch off a reclaim pump the operator
    // turned on while the ink valve is closed.
    if (m_inkCloseTimer->isActive())
        m_inkCloseTimer->stop();
    if (deferredSwitch())
        m_deferredTicks = DeferredSwitchTicks;
    switchMode();
}

// A toggle: a non-zero inkCtrlBase asks for automatic, zero for manual, whichever method called.
void ServiceSequences::switchMode()
{
    SysStatus &st = m_sp->status;
    if (deferredSwitch()) {
        // A call without the exact count changes nothing. The count is used up here, so every
        // switch needs it set again, and the next deferred wait counts from 0.
        if (m_deferredTicks != DeferredSwitchTicks)
            return;
        m_deferredTicks = 0;
        if (m_cleanTimer->isActive())
            m_cleanTimer->stop();
    }
    if (st.inkCtrlBase)
        m_sp->inkAutomation.resume(InkAutomation::Reason::ManualMode);
    else
        m_sp->inkAutomation.suspend(InkAutomation::Reason::ManualMode);
    // Read again after the resume or suspend, so that buttons and outputs follow the mode actually
    // reached.
    const bool manual = st.inkCtrlBase != 0;
    showMode(manual);
    setManualOutputs(manual);
    m_sp->devOp->mainInkCtrl();
    enableReclaimButton(!manual);
}

void ServiceSequences::setManualOutputs(bool manual)
{
    DevOp *dev = m_sp->devOp;
    if (!manual) {
        m_sp->para.gearPumpValue = AutomaticGearSpeed;
        dev->WriteMoterPump();
        return;
    }
    // Manual entry stops the gear pump and puts the circuit to rest at once; the cycle valve and
    // reclaim pump get their off command again after 2 s, in manualEntryEnd().
    m_sp->para.gearPumpValue = 0;
    dev->WriteMoterPump();
    dev->inkCircuitToRest();
    m_manualEntryTimer->start(ManualEntryMs);
}

void ServiceSequences::manualEntryEnd()
{
    if (!m_sp)
        return;
    // Back in automatic before the 2 s were over: the valve and pump belong to the automation
    // again and are left alone.
    if (!m_sp->status.inkCtrlBase)
        return;
    m_sp->devOp->controlCycleValve(false);
    m_sp->devOp->controlReclaimPump(false, false);
    // QTimer repeats by default; stopping it here makes this a single action per manual entry.
    m_manualEntryTimer->stop();
}

void ServiceSequences::autoSwitchTick()
{
    if (!m_sp)
        return;
    SysParaRecord &p = m_sp->para;
    const qint32 setPoint = p.pressureSetpoint;
    // The lower the set point, the larger the margin to reach: 600 waits for about 780, 700 for
    // about 840, 800 for about 920.
    const float k = setPoint <= 600 ? 1.3f : setPoint <= 700 ? 1.2f : 1.15f;
    p.gearPumpValue = DeferredSwitchSpeed;
    ++m_deferredTicks;
    m_sp->devOp->WriteMoterPump();
    const float measured = float(m_sp->status.fpgaStatus.inkPressure);
    // Goes on waiting only while both hold, so the switch comes at the target pressure or, counted
    // from 0, on the 30th tick (about 30 s) even if the pressure never gets there.
    if (m_deferredTicks <= DeferredSwitchTicks - 1 && measured < float(setPoint) * k)
        return;
    m_autoSwitchTimer->stop();
    m_inkCloseTimer->start(InkCloseMs);
    // An early finish leaves the count below 30; without this switchMode() would return at its
    // gate.
    m_deferredTicks = DeferredSwitchTicks;
    switchMode();
}

void ServiceSequences::startGearPump(int speed)
{
    m_sp->para.gearPumpValue = quint16(speed);
    m_sp->devOp->WriteMoterPump();
    if (m_pressureTimer && m_sp->para.reclaimPumpEnable)
        m_pressureTimer->start(PressureHoldMs);
}

void ServiceSequences::stopGearPump()
{
    m_sp->para.gearPumpValue = 0;
    m_sp->devOp->WriteMoterPump();
    if (m_pressureTimer && m_pressureTimer->isActive())
        m_pressureTimer->stop();
}

void ServiceSequences::pressureHoldTick()
{
    if (!m_sp)
        return;
    const double measured = m_sp->status.fpgaStatus.inkPressure;
    const double setPoint = m_sp->para.pressureSetpoint;
    // Two-point control: with a set point of 600 the pump stops above 660 and gets the manual
    // speed back below 540. In between, the last speed stays, which avoids constant switching.
    if (measured > 1.1 * setPoint) {
        m_sp->para.gearPumpValue = 0;
        m_sp->devOp->WriteMoterPump();
    } else if (measured < 0.9 * setPoint && m_screen.manualGearSpeed) {
        m_sp->para.gearPumpValue = quint16(m_screen.manualGearSpeed());
        m_sp->devOp->WriteMoterPump();
    }
}

// ---------------------------------------------------------------------------------------------
// Automatic cleaning, air purge, ink-close watch

void ServiceSequences::startCleaning()
{
    DevOp *dev = m_sp->devOp;
    dev->highVoltageCtrl(0);
    dev->inkOutputsOff();
    dev->controlReclaimPump(false, false);
    dev->controlViscosityPump(true);
    dev->controlReleaseValve(false);
    dev->mainInkCtrl();
    // Toggles the close command: if the tank is already closing, this stops it, so the screen is
    // given the state read back.
    dev->controlReclaimTankClose(!dev->isReclaimTankCloseEnable());
    if (m_screen.showTankClose)
        m_screen.showTankClose(dev->isReclaimTankCloseEnable());
    m_cleanStep = 1;
    m_cleanSeconds = 0;
    m_sp->status.reclaimTankOpen = 0;
    qDebug() << "autoclean start";
    m_cleanTimer->start(CleanTickMs);
}

void ServiceSequences::tick()
{
    if (!m_sp)
        return;
    if (m_sp->status.purgeRunning)
        purgeTick();
    else
        cleaningTick();
}

void ServiceSequences::cleaningTick()
{
    // Step 0 means the last stage ended on the previous tick, so a full run finishes one tick
    // after its stages.
    if ((m_screen.cleaningCancelled && m_screen.cleaningCancelled()) || m_cleanStep == 0) {
        finishCleaning();
        return;
    }
    if (m_screen.showCleaningTime)
        m_screen.showCleaningTime(m_cleanSeconds);
    ++m_cleanSeconds;
    auto stage = [this](int range, const char *title) {
        if (m_screen.showCleaningStage)
            m_screen.showCleaningStage(range, QString::fromLatin1(title));
    };
    DevOp *dev = m_sp->devOp;
    switch (m_cleanStep) {
    case 1:
        // The seconds were raised just before, so 59 passes on the 60th tick. The stages take 60,
        // 180 and 5 ticks, and finishCleaning() follows on tick 246.
        if (m_cleanSeconds > 59) {
            m_cleanStep = 2;
            m_cleanSeconds = 0;
            stage(180, "(2/3) Cleaning");
            if (!dev->isReclaimPumpOpen())
                dev->controlReclaimPump(true, false);
            dev->controlCycleValve(true);
            dev->controlInkValve(true);
            dev->controlInkValvePWM(true);
            dev->controlMainInkPump(true);
            dev->controlViscosityPump(true);
            dev->mainInkCtrl();
        }
        break;
    case 2:
        if (m_cleanSeconds > 179) {
            m_cleanStep = 3;
            m_cleanSeconds = 0;
            stage(4, "(3/3) Cleaning");
            dev->controlCycleValve(false);
            dev->controlInkValve(false);
            dev->controlInkValvePWM(false);
            dev->controlMainInkPump(false);
            dev->controlMixValve(true);
            dev->controlViscosityPump(true);
            dev->mainInkCtrl();
        }
        break;
    case 3:
        if (m_cleanSeconds > 4) {
            m_cleanStep = 0;
            m_cleanSeconds = 0;
            m_cleanDone = true;
        }
        break;
    default:
        break;
    }
}

void ServiceSequences::finishCleaning()
{
    if (m_cleanTimer->isActive())
        m_cleanTimer->stop();
    const int step = m_cleanStep;
    m_cleanStep = 0;
    m_cleanSeconds = 0;
    if (m_screen.cleaningEnded)
        m_screen.cleaningEnded();
    // Set only by the last stage; a cancelled run skips this block and stays in its present mode.
    if (m_cleanDone) {
        // Back to automatic mode, as the mode button leaves manual mode.
        m_sp->inkAutomation.resume(InkAutomation::Reason::ManualMode);
        showMode(false);
        setManualOutputs(false);
        m_sp->devOp->mainInkCtrl();
        m_cleanDone = false;
        m_inkCloseTimer->start(InkCloseMs);
        enableReclaimButton(true);
    }
    qDebug() << "autoclean cancel or status:" << step;
}

void ServiceSequences::startPurge()
{
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    m_sp->inkAutomation.suspendForPurge();
    dev->mainInkCtrl();
    // Must be set before the timer runs, or tick() would take the purge's ticks for cleaning.
    st.purgeRunning = 1;
    st.purgeTicks = 0;
    dev->controlCycleValve(true);
    dev->controlViscosityPump(true);
    dev->controlMixValve(false);
    dev->controlMainInkPump(true);
    dev->mainInkCtrl();
    dev->controlReclaimPump(true, false);
    dev->controlInkValve(true);
    dev->controlInkValvePWM(true);
    // Each purge starts its pump pulse from the beginning.
    m_pumpPhase = 0;
    m_pumpPhaseCount = 0;
    m_cleanTimer->start(PurgeTickMs);
}

void ServiceSequences::stopPurge()
{
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    // Stopped before the flag is cleared; a later tick would land in cleaningTick().
    m_cleanTimer->stop();
    st.purgeRunning = 0;
    dev->controlCompressPump(false);
    dev->controlCycleValve(false);
    dev->controlInkValve(false);
    dev->controlInkValvePWM(false);
    // In automatic mode with low ink the main pump is left as it is. With a septalPosition of 100,
    // level 90 switches it off and 89 does not.
    if (int(st.fpgaStatus.inkLevel) >= int(m_sp->para.printParaRegs.septalPosition) - 10 || st.inkCtrlBase)
        dev->controlMainInkPump(false);
    dev->controlMixValve(false);
    dev->controlReclaimPump(false, false);
    dev->controlViscosityPump(false);
    dev->controlReleaseValve(false);
    m_sp->inkAutomation.endPurge();
    dev->mainInkCtrl();
}

void ServiceSequences::purgeTick()
{
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    ++st.purgeTicks;
    // Five ticks off, five on, about 450 ms each: ticks 5 to 9 open the valve, 10 to 14 close it.
    // The purge has no end of its own and runs until stopPurge().
    dev->controlCycleValve(st.purgeTicks % 10 > 4);
    MainInkPumpPulse::step(dev, PurgePumpPulse, m_pumpPhase, m_pumpPhaseCount);
}

void ServiceSequences::inkCloseTick()
{
    if (!m_sp)
        return;
    DevOp *dev = m_sp->devOp;
    if (dev->isInkValveOpen()) {
        m_inkCloseCount = 0;
        if (m_inkCircuit)
            m_inkCircuit->inkCloseStop = 0;
    } else if (dev->isReclaimPumpOpen()) {
        // After 60 ticks with the ink valve closed and the pump on, the pump is stopped. The count
        // is cleared only by an open ink valve, so a pump restarted before that is stopped again
        // on the next tick.
        if (++m_inkCloseCount > 59) {
            dev->controlReclaimPump(false, false);
            if (m_inkCircuit)
                m_inkCircuit->inkCloseStop = 1;
        }
    }
}
