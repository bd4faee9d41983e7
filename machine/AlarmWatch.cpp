/*
 * Turns the status that the control loop has read into lamps, buzzer, status-line texts, log lines
 * and commands. The steps share the SysPara record and the lamp outputs in DevOp, so within one
 * tick a later step overrides a lamp that an earlier one has set. Delays are counted in calls, not
 * measured in time, so they change with the rate at which the loop calls a step. Pause and stop go
 * through command(), which posts them when a poster is set, while the automatic fault reset is
 * called directly.
 */
#include "machine/AlarmWatch.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/MachineCommands.h"
#include "machine/MainScreenLink.h"
#include "machine/OperatorPrompt.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Status byte 17.
enum {
    TankFull = 0x04,
    SolventLow = 0x08,
    InkLow = 0x10,
    ReclaimFault = 0x20,
    HighVoltageFault = 0x40,
};
// Status byte 48.
enum { PrintTooFast = 0x08 };

// Lamp and buzzer flags in SysStatus::alarms.
enum { RedAlarm = 0, YellowAlarm = 2, BeepAlarm = 3 };

} // namespace

AlarmWatch::AlarmWatch(SysPara *sysPara, MainScreenLink *mainScreen, OperatorPrompt *prompt)
    : m_sp(sysPara), m_main(mainScreen), m_prompt(prompt)
{
}

AlarmWatch::~AlarmWatch() = default;

void AlarmWatch::OnSpeedOver(int mode)
{
    if (mode != 1 && mode != 2)
        return;
    if (!m_prompt)
        return;
    m_prompt->showNotice(OperatorPrompt::Notice::OverSpeed,
                         mode == 2 ? tr("喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!")
                                   : tr("喷印速度过快或间隔太短！无法喷印完全!!!"));
}

void AlarmWatch::overSpeedBoxStep()
{
    const BuildProfile &profile = BuildProfile::current();
    // Builds that pause on over-speed have no speed-too-fast warning.
    if (profile.speedOverPause)
        return;
    DevOp *dev = m_sp->devOp;
    const bool tooFast = (m_sp->status.fpgaStatus.speedBits & PrintTooFast) != 0;
    if (tooFast) {
        // The notice itself serves as the latch: text and log line come once per showing, while
        // the lamps below are set on every call that finds the speed too high.
        if (m_prompt && !m_prompt->noticeShown(OperatorPrompt::Notice::SpeedWarning)) {
            const bool older = profile.speedWarningText == BuildProfile::SpeedWarningText::Build6_1_01;
            const char *boxText = older ? QT_TRANSLATE_NOOP("InkJetPrinter", "速度过快,信息喷印不全!!!")
                                        : QT_TRANSLATE_NOOP("InkJetPrinter", "速度过快,请检查是否漏喷!!!");
            const char *logText = older ? QT_TRANSLATE_NOOP("InkJetPrinter", "速度过快,信息喷印不全!!")
                                        : QT_TRANSLATE_NOOP("InkJetPrinter", "速度过快,请检查是否漏喷!!!");
            m_prompt->showNotice(OperatorPrompt::Notice::SpeedWarning, tr(boxText));
            RunStatusLog::instance().addLine(tr(logText));
            qDebug() << logText;
        }
        dev->controlRedLight(true);
        dev->controlGreenLight(false);
    } else if (m_prompt && m_prompt->noticeShown(OperatorPrompt::Notice::SpeedWarning)) {
        // The red lamp is switched off here only while the notice still shows; after that this
        // step leaves it to the others.
        dev->controlRedLight(false);
    }
}

void AlarmWatch::speedWarning()
{
    const SysParaRecord &p = m_sp->para;
    const bool tooFast = (m_sp->status.fpgaStatus.speedBits & PrintTooFast) != 0;
    // Normal speed, or trigger mode 0, ends the series: the next warning comes at once and the gap
    // starts again at 30 calls.
    if (!tooFast || p.printParaRegs.triggerMode == 0) {
        last_lesslen_warn = 0;
        lesslen_cnt = 30;
        return;
    }
    if (last_lesslen_warn != 0) {
        --last_lesslen_warn;
        return;
    }
    // The gap between warnings grows from 30 calls to 36, 42, 48, 54 and 60, and then stays at 60.
    last_lesslen_warn = lesslen_cnt;
    // The first warning raises the count from 30 to 36 and does not call resumeFault(); the second
    // reaches 42, which is above 40, so it and the later ones do.
    if (lesslen_cnt > 59 || (lesslen_cnt += 6) > 40)
        m_sp->devOp->resumeFault();
    const bool popups = BuildProfile::current().speedOverPause;
    if (p.speedOver & 0x01) {
        // The lambda holds its own copy of the pointer, so a posted pause goes to the command
        // object that was set when the warning arose.
        command([commands = m_commands] {
            if (commands)
                commands->pausePrint();
        });
        if (popups)
            OnSpeedOver(2);
        m_main->setRunStatus(tr("喷印速度过快！无法喷印完全，自动暂停喷印!!!"));
    } else {
        if (popups)
            OnSpeedOver(1);
        m_main->setRunStatus(tr("喷印速度过快！无法喷印完全!!!"));
    }
    // This call counts as the first of the gap, so a gap of 30 means a warning on calls 1 and 31.
    if (last_lesslen_warn != 0)
        --last_lesslen_warn;
}

void AlarmWatch::secondAlarms(bool linkBad, bool inkLineOn, bool gearPumpRunNormal, int &pulse_4s)
{
    const SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const quint8 faults = st.fpgaStatus.faultBits;
    const int pressure = st.fpgaStatus.inkPressure;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;
    const bool leakStopped = st.leakStop && inkLineOn;

    // Pressure band.
    if (gearMode && st.selfCheckDone && gearPumpRunNormal
        && (pressure < p.pressureSetpoint - PressureBand || pressure > p.pressureSetpoint + PressureBand))
        RunStatusLog::instance().addLine(tr("压力波动超过设定的5个值."));

    // Buzzer.
    bool beep = linkBad;
    // With a bad link the buzzer sounds without a look at the fault bits, and the phase indicator
    // is not updated.
    if (!linkBad) {
        const bool phase = m_main->updatePhaseIndicatorLight();
        beep = phase || (faults & (TankFull | SolventLow | InkLow | HighVoltageFault)) || leakStopped
            || st.hvFaultLatched;
    }
    st.alarms[BeepAlarm] = beep ? 1 : 0;
    if (beep) {
        if (leakStopped)
            m_main->setRunStatus(tr("压力泄漏或压力传感器故障!"));
        // The flag limits the automatic reset to one per episode. It also restarts the seconds
        // counter, from which the quiet branch below tells when the next episode may reset again.
        if (!resumeFlag) {
            resumeFlag = true;
            pulse_4s = 0;
            if (!st.hvFaultLatched && m_commands)
                m_commands->resetFaults();
        }
    } else {
        dev->controlBeeper(false);
        // The reset is armed again only when a call without a buzzer cause finds at least 20
        // seconds on the counter. A fault that returns sooner sounds the buzzer but causes no
        // second reset.
        if (pulse_4s > 19) {
            pulse_4s = 0;
            resumeFlag = false;
        }
    }
    if (beep)
        dev->controlBeeper(!dev->isBeeperEnable());

    // Red lamp.
    const bool red = (faults & HighVoltageFault) || st.valvePumpFaultCount
        || st.inkCircuitFault1
        || st.inkCircuitFault2 || st.phaseFault || st.reclaimHoldOff || st.hvFaultLatched;
    st.alarms[RedAlarm] = red ? 1 : 0;
    if (red)
        dev->controlRedLight(!dev->isRedLightEnable());
    else
        dev->controlRedLight(false);

    // Yellow lamp.
    const bool yellow = !red && (faults & (TankFull | SolventLow | InkLow | ReclaimFault));
    // Red takes precedence, so the two lamps do not blink together. The reclaim fault bit lights
    // yellow but is not among the bits that sound the buzzer.
    st.alarms[YellowAlarm] = yellow ? 1 : 0;
    if (yellow)
        dev->controlYellowLight(!dev->isYellowLightEnable());
    else
        dev->controlYellowLight(false);

    // High voltage off after a stop of printing.
    if (st.hvAutoOff != 0 && --st.hvAutoOff == 0) {
        // Zero means that no countdown runs. A start value of 30 switches the voltage off on the
        // 30th call, and the countdown then rests at zero.
        dev->highVoltageCtrl(0);
        m_main->setRunStatus(tr("停止打印，自动关闭高压."));
    }

    // Pressure drop of more than 70 in four seconds in a row.
    if (pressure + PressureDropStep < pre_pressed) {
        // Each call compares with the reading of the call before. Readings of 400, 320, 240, 160
        // and 80 are four drops of 80, and the fourth writes the line; one smaller step starts the
        // count again.
        if (++press_err_cnt > PressureDropSeconds)
            RunStatusLog::instance().addLine(tr("压力异常:上次压力值%1,当前压力值%2").arg(pre_pressed).arg(pressure));
    } else {
        press_err_cnt = 0;
    }
    pre_pressed = pressure;
}

void AlarmWatch::gearPumpOverspeed(bool tick1s)
{
    const SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const quint8 faults = st.fpgaStatus.faultBits;
    const BuildProfile::OverspeedLimits limits = BuildProfile::current().gearPumpOverspeedLimits;

    // Level 3 lasts for one call: the next one clears it and restarts the over-speed count.
    if (dev->alarmLevel == 3) {
        dev->alarmLevel = 0;
        pulse_30s = 0;
        return;
    }
    if (tick1s && (p.gearPumpFlags & 0x01) && st.selfCheckDone && faults == 0) {
        if (st.powerOffPending)
            return;
        const quint32 rpm = st.gearPumpRpm;
        const bool reclaimPump = p.reclaimPumpEnable != 0;
        // With the reclaim pump enabled the limit is the configured alarm speed, otherwise the
        // fixed 2000.
        const bool over = reclaimPump ? rpm > quint32(p.gearPumpSpeedAlarm) : rpm > quint32(PlainSpeedLimit);
        if (!over) {
            pulse_30s = 0;
            return;
        }
        ++pulse_30s;
        // The checks must follow one another: a single one within the limit sets the count back to
        // zero.
        if (pulse_30s > limits.confirmChecks) {
            const bool logNow = pulse_30s % LogEverySeconds == 0;
            // Once level 2 is reached it keeps this branch chosen, so a fall below the hard limit
            // does not soften the alarm to level 1.
            if (rpm > quint32(limits.hardStopSpeed) || dev->alarmLevel == 2 || reclaimPump) {
                // The pump-inhibit latch exists only where the fault reset clears it.
                if (BuildProfile::current().faultResetScope == BuildProfile::FaultResetScope::Reference)
                    st.gearRunawayStop = 1;
                dev->alarmLevel = 2;
                const QString text = tr("齿轮泵转速过高，请立即停机并联系供应商!");
                if (logNow) {
                    RunStatusLog::instance().addLine(text);
                    qDebug() << text;
                }
                m_main->setRunStatus(text);
                dev->controlRedLight(true);
                if (st.printing)
                    command([commands = m_commands] {
                        if (commands)
                            commands->stopPrint();
                    });
            } else {
                dev->alarmLevel = 1;
                const QString text = tr("齿轮泵转速过高，请清理过滤器或者检查是否泄露!");
                if (logNow) {
                    RunStatusLog::instance().addLine(text);
                    qDebug() << text;
                }
                m_main->setRunStatus(text);
                dev->controlYellowLight(true);
            }
        }
        if (pulse_30s % 10 == 0)
            qDebug() << "粘度: " << st.fpgaStatus.viscosityReading;
        return;
    }
    // Calls between the one-second ticks also arrive here. Fault bit 0 alone does not raise level
    // 3, though it does hold back the speed check above.
    if (faults & 0xFE) {
        dev->alarmLevel = 3;
        pulse_30s = 0;
    }
}

void AlarmWatch::command(std::function<void()> run)
{
    if (m_post)
        m_post(std::move(run));
    else
        run();
}
