#include "machine/PressureControl.h"

#include "core/DevOp.h"
#include "core/SysPara.h"

#include <QCoreApplication>

PressureControl::PressureControl(SysPara *sysPara, float &u) : m_sp(sysPara), m_u(u) {}

void PressureControl::PID_init()
{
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
    const float d = 0.5f * ((e + pid.errLast) / 2 - pid.errLast);
    pid.errLast = e;
    const float out = 0.8f * e + i + d;
    pid.output = out;
    return out;
}

void PressureControl::pressureAdj(int raise)
{
    const int c = printOut++;
    if (c % 2 != 0)
        return;
    SysParaRecord &p = m_sp->para;
    const SysStatus &st = m_sp->status;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;
    const bool reclaimPump = p.reclaimPumpEnable != 0;

    const qint32 stored = p.pressureSetpoint;
    if (raise == 1)
        p.pressureSetpoint = qint32(double(stored) * 1.2);
    const float setPoint = float(p.pressureSetpoint);
    const float measured = float(st.fpgaStatus.inkPressure);

    float x;
    if (st.leakStop)
        x = m_u;
    else if (gearMode && reclaimPump)
        x = m_u = PID_realize2(setPoint, measured);
    else if (m_u > 0 || setPoint - measured > 0)
        x = m_u = PID_realize(setPoint, measured);
    else
        x = m_u;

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
    if (st.leakStop || st.gearRunawayStop)
        command = 0;

    p.gearPumpValue = quint16(command);
    m_sp->devOp->WriteMoterPump();
    p.pressureSetpoint = stored;
}

void PressureControl::checkPressureControl()
{
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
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
    st.inkCtrlBase = 1;
    m_sp->devOp->mainInkCtrl();
    st.pressureFaultLatched = 1;
}

void PressureControl::resetHighPressure()
{
    highPressureCnt = 0;
    m_sp->status.inkCtrlBase = 0;
}
