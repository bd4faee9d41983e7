#include "machine/ReclaimTank.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/MainInkPumpPulse.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MySleep.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The tank's texts keep the main screen's translation context.
struct ScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

enum { PurgeStepMs = 100, OpenDelayMs = 1000 };
// The purge's main-ink-pump pulse: 15 ticks on, one off, eight on, then about nine off and nine on.
constexpr MainInkPumpPulse::Lengths PurgePumpPulse{15, 7, 8, 8};
} // namespace

ReclaimTank::ReclaimTank(SysPara *sp, QObject *parent) : QObject(parent), m_sp(sp) {}

void ReclaimTank::setRunStatus(const QString &text)
{
    if (m_screen.setRunStatus)
        m_screen.setRunStatus(text);
}

void ReclaimTank::showMotion(bool opening, bool closing)
{
    if (m_screen.showMotion)
        m_screen.showMotion(opening, closing);
    if (m_screen.lockPrint)
        m_screen.lockPrint();
}

bool ReclaimTank::askTakePosition() { return m_screen.askTakePosition && m_screen.askTakePosition(); }

void ReclaimTank::close()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    // An open still waiting to start gives way to this close.
    if (m_openWaiting)
        m_openCancelled = true;

    if (st.tankPositionSuspect) {
        st.tankPositionSuspect = 0;
        if (askTakePosition()) {
            st.tankPos = 0;
            if (m_screen.showPosition)
                m_screen.showPosition(0);
        }
    }
    // A second press stops the tank.
    dev->controlReclaimTankClose(!dev->isReclaimTankCloseEnable());
    const bool closing = dev->isReclaimTankCloseEnable();
    showMotion(false, closing);
    dev->highVoltageCtrl(0);
    setRunStatus(closing ? ScreenTexts::tr("正在关闭回收槽...") : ScreenTexts::tr("停止关闭"));
    if (m_sp->para.reclaimTankTime == 0)
        RunStatusLog::instance().addLine(ScreenTexts::tr("警告!回收槽开关时间未设置!"));
    st.tankCloseDir = 1;
    st.reclaimTankOpen = 0;
}

void ReclaimTank::open()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;

    if (!st.tankPositionSuspect) {
        if (!st.purgeBeforeOpen || st.tankPos != 0) {
            openWithoutPurge();
        } else {
            // Fully closed after a close: purge the air out of the ink line first.
            if (st.purgeRunning)
                return;
            m_sp->inkAutomation.suspendForPurge();
            dev->mainInkCtrl();
            dev->controlCycleValve(true);
            dev->controlViscosityPump(false);
            dev->controlMainInkPump(true);
            dev->mainInkCtrl();
            dev->controlReclaimPump(true, false);
            dev->controlInkValve(true);
            dev->controlInkValvePWM(true);
            st.purgeRunning = 1;
            st.purgeTicks = 0;
            startPurgeSteps();
        }
        // The waits above let the tank logic run: it may have found the position suspect.
        if (!st.tankPositionSuspect)
            return;
    }
    st.tankPositionSuspect = 0;
    if (askTakePosition()) {
        m_sp->para.reclaimTankTime = st.tankPos / 10;
        if (m_screen.showPosition)
            m_screen.showPosition(m_sp->para.reclaimTankTime * 10);
    }
}

void ReclaimTank::openWithoutPurge()
{
    if (!m_sp || m_openWaiting)   // one open at a time: a press during its wait is not another
        return;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;

    st.purgeBeforeOpen = 0;
    m_sp->inkAutomation.resume(InkAutomation::Reason::TankOpen);
    dev->mainInkCtrl();
    // Stopping a close also clears the open flag: take the motion before that, so a second
    // press while the tank opens stops it.
    const bool wasOpening = dev->isReclaimTankOpenEnable();
    dev->controlReclaimTankClose(false);
    m_openWaiting = true;
    m_openCancelled = false;
    const QPointer<ReclaimTank> alive(this);
    MySleep(OpenDelayMs);
    if (!alive)
        return;
    m_openWaiting = false;
    if (m_openCancelled)
        return;
    dev->controlReclaimTankOpen(!wasOpening);
    const bool opening = dev->isReclaimTankOpenEnable();
    showMotion(opening, false);
    dev->highVoltageCtrl(0);
    setRunStatus(opening ? ScreenTexts::tr("正在打开回收槽...") : ScreenTexts::tr("停止打开"));
    if (m_sp->para.reclaimTankTime == 0)
        RunStatusLog::instance().addLine(ScreenTexts::tr("警告!回收槽开关时间未设置!"));
    st.tankCloseDir = 0;
    st.reclaimTankOpen = 0;
}

void ReclaimTank::startPurgeSteps()
{
    m_purgeRunning = true;
    ++m_purgeToken;
    armPurgeStep();
}

void ReclaimTank::stopPurgeSteps()
{
    m_purgeRunning = false;
    ++m_purgeToken;
}

void ReclaimTank::armPurgeStep()
{
    const quint64 token = m_purgeToken;
    ClockService::instance().singleShot(PurgeStepMs, this, [this, token] {
        if (!m_purgeRunning || token != m_purgeToken)
            return;
        purgeStep();
        if (m_purgeRunning && token == m_purgeToken)
            armPurgeStep();
    });
}

void ReclaimTank::purgeStep()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;

    setRunStatus(ScreenTexts::tr("正在排气 ..............."));
    st.purgeTicks += 1;
    if (st.purgeTicks <= 49) {
        // First 5 s: cycle valve half a second off, half a second on; main ink pump pulsed.
        dev->controlCycleValve(st.purgeTicks % 10 > 4);
        // Phase and count carry over from one purge to the next.
        MainInkPumpPulse::step(dev, PurgePumpPulse, m_pumpPhase, m_pumpPhaseCount);
        return;
    }
    ++m_delayCount;
    if (m_delayCount <= 39)
        m_valvePulse = true;
    else if (m_delayCount == 40)
        m_valvePulse = false;
    if (m_delayCount > 59) {
        m_delayCount = 0;
        stopPurgeSteps();
        dev->controlViscosityPump(false);
        openWithoutPurge();
        st.purgeRunning = 0;
        st.purgeTicks = 0;
    }
}

void ReclaimTank::runTestStep()
{
    if (m_testStep == 0)
        return;
    if (m_testStep > LastTestStep) {
        RunStatusLog::instance().addLine(ScreenTexts::tr("回收槽开关检测完成!"));
        m_testStep = 0;
        return;
    }
    // The move is taken before it runs: a box or a wait inside it lets the next refresh come.
    if ((m_testStep % 2) == 1 && m_testOpened) {
        m_testOpened = false;
        close();
    } else if ((m_testStep % 2) == 0 && !m_testOpened) {
        m_testOpened = true;
        open();
    }
}
