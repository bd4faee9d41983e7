/*
 * Sets the gear pump's speed command from the measured ink pressure and stops the pump when
 * pressure or pump speed stays out of range. pressureAdj picks one of two PID forms, limits the
 * result and writes it through gearPumpValue and WriteMoterPump; m_u carries the last output from
 * step to step. checkPressureControl follows the build's design, with over-pressure counting for
 * the automatic one and diagnose for the two-point one. Faults set pressureFaultLatched, which
 * resetHighPressure leaves as it is.
 */
#include "machine/PressureControl.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"

#include <QCoreApplication>

// m_u is a reference to the caller's float, so that variable must outlive this object.
PressureControl::PressureControl(SysPara *sysPara, float &u) : m_sp(sysPara), m_u(u) {}

void PressureControl::PID_init()
{
    // The whole record is replaced to clear integral and last error, so the limit has to be
    // carried across by hand.
    const float limit = pid.integralLimit;
    pid = PidRecord();
    pid.integralLimit = limit;
    pid.kp = 0.21f;
    pid.ki = 0.006f;
}

float PressureControl::PID_realize(float setPoint, float measured)
{
    pid.setPoint = setPoint;
    const float e = setPoint - measured;
    // Anti-windup on the last output.
    if (m_u < 900)
        pid.integral += e;
    // The gains come from the record, so this form runs on whatever PID_init or PID_realize2
    // stored last. With PID_init's values kd is 0 and the derivative term drops out.
    const float out = pid.kp * e + pid.ki * pid.integral + pid.kd * (e - pid.errLast);
    pid.err = e;
    pid.errLast = e;
    pid.output = out;
    pid.actual = out;
    return out;
}

float PressureControl::PID_realize2(float setPoint, float measured)
{
    const float e = setPoint - measured;
    pid.setPoint = setPoint;
    pid.err = e;
    pid.actual = measured;
    pid.kp = 0.8f;
    pid.ki = 0.02f;
    pid.kd = 0.5f;
    pid.integralLimit = IntegralBound;

    // The integral is clamped at the bound, and the fixed 200 is 0.02 x 10000, so the integral
    // part stays continuous there and never exceeds 200 either way.
    const float sum = e + pid.integral;
    float i;
    if (sum > IntegralBound) {
        pid.integral = IntegralBound;
        i = 200;
    } else if (sum < -IntegralBound) {
        pid.integral = -IntegralBound;
        i = -200;
    } else {
        pid.integral = sum;
        i = 0.02f * sum;
    }
    // Averaging the two errors before subtracting the last one gives a quarter of the change. From
    // a cleared record with set-point 500 and measured 400, e is 100 and the output is 80 + 2 + 25
    // = 107.
    const float d = 0.5f * ((e + pid.errLast) / 2 - pid.errLast);
    pid.errLast = e;
    const float out = 0.8f * e + i + d;
    pid.output = out;
    return out;
}

void PressureControl::pressureAdj(int raise)
{
    // The count is taken before the increment, so the first call acts, the second is skipped, the
    // third acts.
    const int c = printOut++;
    if (c % 2 != 0)
        return;
    SysParaRecord &p = m_sp->para;
    const SysStatus &st = m_sp->status;
    // Older designs: one plain PID, no boost, no reclaim band, no overspeed latch.
    const bool automatic = BuildProfile::current().pressureControlDesign
                           == BuildProfile::PressureControlDesign::Automatic;
    if (!automatic)
        raise = 0;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;
    const bool reclaimPump = automatic && p.reclaimPumpEnable != 0;

    // The raised set-point is written into the shared parameters for this step only and put back
    // on the last line. A return added in between would leave it raised, and the next raise would
    // compound: 500, 600, 720.
    const qint32 stored = p.pressureSetpoint;
    if (raise == 1)
        p.pressureSetpoint = qint32(double(stored) * 1.2);
    const float setPoint = float(p.pressureSetpoint);
    const float measured = float(st.fpgaStatus.inkPressure);

    // A leak stop holds m_u and skips the PID, so the integral does not grow while the pump is
    // held off. The plain PID also rests once its output is at or below 0 and the pressure has
    // reached the set-point; it starts again when the pressure falls below it.
    float x;
    if (st.leakStop)
        x = m_u;
    else if (gearMode && reclaimPump)
        x = m_u = PID_realize2(setPoint, measured);
    else if (m_u > 0 || setPoint - measured > 0)
        x = m_u = PID_realize(setPoint, measured);
    else
        x = m_u;

    // An output at or below 0 becomes 0. With the reclaim pump a non-zero command ends up between
    // 60 and 200: 30 becomes 75, 107 stays, 450 and 900 become 200. Without it only the upper
    // limit of 800 applies.
    int command = 0;
    if (x > 0) {
        command = int(x);
        if (command > PlainMaxCommand) {
            command = reclaimPump ? ReclaimMaxCommand : PlainMaxCommand;
        } else if (reclaimPump && command != 0) {
            if (command < ReclaimMinCommand)
                command = ReclaimLowCommand;
            else if (command > ReclaimMaxCommand)
                command = ReclaimMaxCommand;
        }
    }
    // The stops come after the limits, so that the reclaim pump's minimum cannot lift a stopped
    // pump off 0.
    if (st.leakStop || (automatic && st.gearRunawayStop))
        command = 0;

    p.gearPumpValue = quint16(command);
    m_sp->devOp->WriteMoterPump();
    p.pressureSetpoint = stored;
}

void PressureControl::checkPressureControl()
{
    const BuildProfile::PressureControlDesign design = BuildProfile::current().pressureControlDesign;
    if (design == BuildProfile::PressureControlDesign::TwoPoint)
        diagnose();
    if (design != BuildProfile::PressureControlDesign::Automatic)
        return;
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    // Readings above this limit are counted, but a fault also needs more than 1000 at that moment.
    // With set-point 500, readings of 850, 900, 950 and 1050 trip on the fourth; a fourth reading
    // of 990 would not, though the count goes on.
    const int limit = p.pressureSetpoint > 700 ? 900 : 800;
    const int pressure = st.fpgaStatus.inkPressure;
    if (pressure <= limit) {
        highPressureCnt = 0;
        return;
    }
    ++highPressureCnt;
    if (highPressureCnt <= 3 || pressure <= 1000)
        return;

    if (m_report)
        m_report(QCoreApplication::translate("InkJetPrinter", "压力过高,请检查管路是否堵塞,然后点击故障恢复按钮"));
    p.gearPumpValue = 0;
    m_sp->devOp->WriteMoterPump();
    // The suspension is set before mainInkCtrl so that the call already runs under it.
    m_sp->inkAutomation.suspend(InkAutomation::Reason::PressureFault);
    m_sp->devOp->mainInkCtrl();
    st.pressureFaultLatched = 1;
}

void PressureControl::resetHighPressure()
{
    highPressureCnt = 0;
    if (twoPoint()) {
        lowSpeedCnt = highSpeedCnt = lowPressureCnt = 0;
        return;
    }
    // The reason must match the one checkPressureControl suspended with.
    m_sp->inkAutomation.resume(InkAutomation::Reason::PressureFault);
}

bool PressureControl::twoPoint()
{
    return BuildProfile::current().pressureControlDesign == BuildProfile::PressureControlDesign::TwoPoint;
}

void PressureControl::startupHold()
{
    SysParaRecord &p = m_sp->para;
    const SysStatus &st = m_sp->status;
    if ((p.gearPumpFlags & 0x01) && p.reclaimPumpEnable && !st.selfCheckDone) {
        // With set-point 500 the command is 420 below 550 and 100 above 625. In between the
        // previous command stands, which keeps the pump from switching back and forth around one
        // threshold.
        const double measured = st.fpgaStatus.inkPressure;
        if (measured < 1.1 * p.pressureSetpoint)
            p.gearPumpValue = 420;
        else if (measured > 1.25 * p.pressureSetpoint)
            p.gearPumpValue = 100;
    }
    m_sp->devOp->WriteMoterPump();
}

void PressureControl::cleaningHold(SysPara &sp)
{
    SysParaRecord &p = sp.para;
    const double measured = sp.status.fpgaStatus.inkPressure;
    if (measured < 1.1 * p.pressureSetpoint)
        p.gearPumpValue = 260;
    else if (measured > 1.25 * p.pressureSetpoint)
        p.gearPumpValue = 0;
    else
        return;
    sp.devOp->WriteMoterPump();
}

// manual also suspends the ink automation; without it only the pump stops. The fault is latched in
// both cases.
void PressureControl::stopPump(bool manual)
{
    m_sp->para.gearPumpValue = 0;
    m_sp->devOp->WriteMoterPump();
    if (manual) {
        m_sp->inkAutomation.suspend(InkAutomation::Reason::PressureFault);
        m_sp->devOp->mainInkCtrl();
    }
    m_sp->status.pressureFaultLatched = 1;
}

void PressureControl::diagnose()
{
    SysParaRecord &p = m_sp->para;
    const SysStatus &st = m_sp->status;
    ++logCnt;
    const quint32 speed = st.gearPumpRpm;
    const quint32 setPoint = quint32(p.pressureSetpoint);
    // Set-point 0: no ratio; treat as in band rather than divide by zero.
    const float rate = setPoint ? float(st.fpgaStatus.inkPressure) / float(setPoint) : 1.0f;
    if (logCnt % 30 == 0)
        RunStatusLog::instance().addLine(QCoreApplication::translate("InkJetPrinter", "pressureRate = %1").arg(rate));
    if (!(p.gearPumpFlags & 0x01) || !p.reclaimPumpEnable)
        return;
    const double r = rate;
    if (r >= 0.9 && r <= 1.1 && speed >= 100 && speed <= 1000) {
        lowSpeedCnt = highSpeedCnt = lowPressureCnt = highPressureCnt = 0;
        return;
    }
    // The texts are marked for translation under InkJetPrinter, the context tr() uses in this
    // class; under another context they would not be found.
    auto report = [this](const char *text) {
        if (m_report)
            m_report(tr(text));
    };
    // The counters move only while inkCtrlBase is 0; otherwise they keep their values, and the
    // checks at the end still run on them.
    if (st.inkCtrlBase == 0) {
        if (speed < 100) {
            ++lowSpeedCnt;
            highSpeedCnt = 0;
        } else if (speed > 1000) {
            ++highSpeedCnt;
            lowSpeedCnt = 0;
        } else {
            lowSpeedCnt = highSpeedCnt = 0;
        }
        if (r < 0.8) {
            highPressureCnt = 0;
            ++lowPressureCnt;
            if (lowPressureCnt == 1)
                rateOld = rate;
            // A ratio of 0.50 in the first second and 0.55 in the tenth is a gain of 0.05, under
            // 0.1, and stops the pump. highSpeedCnt is non-zero here only if the speed is above
            // 1000 in this very call.
            if (lowPressureCnt == 10 && double(rate - rateOld) < 0.1 && highSpeedCnt >= 1) {
                report(QT_TRANSLATE_NOOP("InkJetPrinter",
                                         "高转速下压力提升缓慢,请检查管路是否堵塞或者压力传感器是否正常"));
                stopPump(false);
            }
        } else {
            highPressureCnt = r > 1.2 ? highPressureCnt + 1 : 0;
            lowPressureCnt = 0;
            rateOld = 1.0f;
        }
    } else if (lowPressureCnt == 0) {
        rateOld = 1.0f;
    }

    // Low speed for ten counts only reports, and only with high pressure. High speed for ten
    // counts always stops the pump; the pressure counters just choose the text.
    if (lowSpeedCnt >= 10) {
        if (lowPressureCnt < 20 && highPressureCnt >= 10)
            report(QT_TRANSLATE_NOOP("InkJetPrinter", "转速过低,压力值过高,请检查压力传感器是否正常"));
    } else if (highSpeedCnt >= 10) {
        if (lowPressureCnt >= 20)
            report(QT_TRANSLATE_NOOP("InkJetPrinter", "转速过高,压力偏低,请检查管路是否堵塞"));
        else if (highPressureCnt >= 10)
            report(QT_TRANSLATE_NOOP("InkJetPrinter", "转速过高,压力过高,请检查压力传感器是否正常"));
        else
            report(QT_TRANSLATE_NOOP("InkJetPrinter", "转速过高,请检查管路是否堵塞"));
        stopPump(true);
    }
}
