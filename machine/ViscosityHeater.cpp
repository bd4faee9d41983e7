/*
 * Holds the ink viscosity near its set-point by dosing solvent through the mix valve, and heats
 * the print head towards its temperature set-point. viscosityCycle() counts ticks to the pump
 * interval, starts the pump, judges the reading once, and shuts valve and pump some ticks later.
 * The refill checks work on the same valve, reading and viscosityFault field, so a change in one
 * path affects the other. autoControlHeater() is independent of both. Time is measured by counting
 * calls, with the counts kept in members and SysStatus, so the call rates set the durations.
 */
#include "machine/ViscosityHeater.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/MainScreenLink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <limits>

namespace {

enum : quint8 { ViscometerSensor = 0x01 };

// p % of v, truncated.
int percentOf(int p, int v) { return p * v / 100; }

}   // namespace

ViscosityHeater::ViscosityHeater(SysPara *sp, MainScreenLink *mainScreen, QTimer *viscosityTimer)
    : m_sp(sp), m_main(mainScreen), m_timer(viscosityTimer)
{
}

void ViscosityHeater::runStatus(const QString &text) { RunStatusLog::instance().addLine(text); }

// With pumpInterval 5 the interval is 500 ticks: the reading is judged at tick 500, the valve
// shuts at 620, and at 630 the pump stops and the count restarts. While cycleValveTimer is
// non-zero the count is held at interval + 101, so valve and pump shut 19 and 29 ticks after it
// returns to 0.
void ViscosityHeater::viscosityCycle(int cycleValveTimer)
{
    if (!m_sp)
        return;
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    FpgaStatus &fs = st.fpgaStatus;
    DevOp *dev = m_sp->devOp;
    // In 10 ms ticks; a stored interval out of an int's reach counts as the longest.
    const int interval = int(qBound(qint64(0), qint64(p.pumpInterval) * 100, qint64(std::numeric_limits<int>::max() - 200)));
    const int V = p.viscositySetpoint;
    const int v = fs.viscosityReading;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;

    // A cycle-valve run starts a cycle, or holds an open one.
    if (cycleValveTimer != 0)
        viscTicks = interval + 101;
    else
        ++viscTicks;

    if (viscTicks >= interval && !flag) {
        // The flag lets the reading be judged once per cycle; otherwise every tick past the
        // interval would raise the counters below.
        flag = true;
        if (!dev->isViscosityPumpOpen()) {
            dev->controlViscosityPump(true);
            if (m_timer)
                m_timer->start(ViscometerWatchMs);
            qDebug() << "粘度: " << v;
        }
        // With a set-point of 200, below 180 is low, 180 to 210 is good, 211 to 226 is thick and
        // anything above counts towards the fault. Each band clears the counters of the others, so
        // the limits below mean cycles in a row.
        if (v < percentOf(90, V)) {
            ++viscosity_low;
            Mixing_valve_open = 0;
            viscosity_faulty_num = 0;
        } else if (v <= percentOf(105, V)) {
            st.viscosityFault = 0;
            viscosity_low = 0;
            Mixing_valve_open = 0;
            viscosity_faulty_num = 0;
        } else if (v <= percentOf(113, V)) {
            viscosity_low = 0;
            viscosity_faulty_num = 0;
            ++Mixing_valve_open;
        } else {
            viscosity_low = 0;
            ++Mixing_valve_open;
            ++viscosity_faulty_num;
        }

        // Too thick: solvent through the mix valve (a gear-pump machine waits longer).
        if (!dev->isMixValveOpen() && Mixing_valve_open >= 2 && (!gearMode || Mixing_valve_open >= 5)) {
            // Opens on the second thick cycle in a row, or the fifth in gear mode. Clearing the
            // count makes the next dose wait for as many again.
            dev->controlMixValve(true);
            Mixing_valve_open = 0;
            runStatus(tr("添加溶剂:") + QString::number(v));
            qDebug() << "添加溶剂";
        }
        // Reached on the 60th low cycle in a row, while the high fault below needs only five.
        if (viscosity_low > 59) {
            runStatus(tr("警告!!!!!!!!!!!粘度值偏低") + QString::number(v));
            qDebug() << "粘度值偏低";
            st.viscosityFault = 2;
        }
        if (viscosity_faulty_num > 4) {
            runStatus(tr("错误!!!!!!!!!!!粘度偏大故障") + QString::number(v));
            qDebug() << "粘度偏大故障";
            st.viscosityFault = 1;
        }
    }

    // Solvent flows 1.2 s; the pump runs 1.3 s.
    if (viscTicks > interval + 119 && flag && dev->isMixValveOpen())
        dev->controlMixValve(false);
    // The interval is capped 200 below the int maximum, so adding 129 can't overflow.
    if (viscTicks > interval + 129 && flag) {
        dev->controlViscosityPump(false);
        flag = false;
        viscTicks = 0;
    }

    // The upper sensor answered.
    if ((fs.faultBits & ViscometerSensor) && m_timer)
        m_timer->stop();

    // Between cycles the sensor must be clear.
    if (viscTicks < interval) {
        // Advances only between cycles and carries over from one gap to the next, so short
        // intervals still reach a check.
        ++detectBelow;
        if (detectBelow % SensorCheckTicks == 0) {
            if (!(fs.faultBits & ViscometerSensor)) {
                lowerSensorCount = 0;
                st.viscosityFault = 0;
            } else if (lowerSensorCount <= 14) {
                // Fifteen checks with the signal set only count up; the sixteenth raises the fault
                // and zeroes the reading. One clear check starts the count again.
                ++lowerSensorCount;
            } else {
                st.viscosityFault = 1;
                if (!firstTime)
                    qDebug() << "错误!粘度计下位灯故障." << v;
                fs.viscosityReading = 0;
            }
        }
    }
}

// With a set-point of 200, a reading of 242 or more opens the valve at once, 221 to 241 only when
// the count is a multiple of three, and 181 to 220 clears count and fault. Thick and thin refills
// share one counter, which only a good reading resets.
void ViscosityHeater::checkMixValveOpen()
{
    if (!m_sp)
        return;
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    const int V = p.viscositySetpoint;
    int v = st.fpgaStatus.viscosityReading;
    qint32 &refillViscCount = st.mixValveFaultCount;

    if (v > InvalidViscosity) {
        // The sixth invalid reading in a row raises the fault. Each one is zeroed, so with a
        // positive set-point it goes on to the low branch below.
        if (++invalidViscCount >= 6) {
            invalidViscCount = 0;
            if (st.viscosityFault == 0)
                runStatus(tr("粘度检测异常,粘度值太大!!!"));
            st.viscosityFault = 1;
        }
        st.fpgaStatus.viscosityReading = 0;
        v = 0;
    } else {
        invalidViscCount = 0;
    }

    if (v > percentOf(110, V)) {
        ++refillViscCount;
        if ((v >= percentOf(121, V) || refillViscCount % 3 == 0) && !dev->isMixValveOpen()) {
            dev->controlMixValve(true);
            runStatus(tr("混合阀打开2:") + QString::number(v));
        }
        if (refillViscCount > 120) {
            if (st.viscosityFault == 0)
                runStatus(tr("错误!!!!!!!!!!!粘度偏大故障"));
            st.viscosityFault = 1;
        }
    } else if (v > percentOf(90, V)) {
        refillViscCount = 0;
        st.viscosityFault = 0;
    } else {
        if (++refillViscCount > 60) {
            if (st.viscosityFault == 0)
                runStatus(tr("警告!!!!!!!!!!!粘度值偏低"));
            st.viscosityFault = 2;
            // Keeps the count above 60, so the next thin refill reports the fault again, while the
            // count can't grow without end.
            refillViscCount = 110;
        }
    }
}

void ViscosityHeater::checkMixValveClose()
{
    if (m_sp && m_sp->devOp->isMixValveOpen())
        m_sp->devOp->controlMixValve(false);
}

void ViscosityHeater::viscosityTimerExpired()
{
    // The first expiry passes silently and clears firstTime, which also enables the sensor message
    // in viscosityCycle().
    if (!firstTime)
        qDebug() << "错误!粘度计故障:检测不到上位灯";
    if (m_timer)
        m_timer->stop();
    firstTime = false;
}

void ViscosityHeater::autoControlHeater()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    // The raw value is in quarter units: 102 gives 25, the remainder being dropped.
    const int temperature = st.fpgaStatus.inkTempRaw / 4;

    if (tempDly != 0) {
        --tempDly;
        // The first 29 calls do nothing and the 30th takes the room temperature. Heating may start
        // from call 31, but time below the set-point counts towards the fault only once tempDly is
        // 0.
        if (tempDly > IndoorTakenAt)
            return;
        if (tempDly == IndoorTakenAt) {
            // The head is still at room temperature.
            st.indoorTemp = temperature;
            dev->pumpValveCtrl(1);
            if (viscosityAdjustShown)
                viscosityAdjustShown(temperature - 35);
            return;
        }
    }

    if (temperature < m_sp->para.temperatureSetpoint) {
        // A latched fault keeps the heater off on every call below the set-point, even if
        // something else switched it on.
        if (st.heaterFaultCount >= HeaterFaultCalls) {
            if (dev->isHearterEnable())
                dev->controlHeater(false);
            return;
        }
        if (tempDly == 0)
            ++st.heaterFaultCount;
        if (!dev->isHearterEnable())
            dev->controlHeater(true);
        if (st.heaterFaultCount == HeaterFaultCalls) {
            runStatus(tr("警告:加热器长时间无法达到预期温度，故障或设置错误！"));
            if (m_main)
                m_main->setRunStatus(tr("加热器长时间无法达到预期温度，故障或设置错误！"));
            dev->controlHeater(false);
        }
    } else {
        // A count that has reached the limit is not cleared here, so reaching the set-point later
        // doesn't release the latch.
        if (st.heaterFaultCount < HeaterFaultCalls)
            st.heaterFaultCount = 0;
        if (dev->isHearterEnable())
            dev->controlHeater(false);
    }
}
