#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class SysPara;

// Ten floats of the ink-pressure controller, in this order.
struct PidRecord {
    float setPoint = 0;
    float actual = 0;
    float err = 0;
    float errLast = 0;
    float kp = 0;
    float ki = 0;
    float kd = 0;
    float output = 0;
    float integral = 0;
    float integralLimit = 0;
};
static_assert(sizeof(PidRecord) == 40, "PidRecord");

// Holds the ink pressure of a gear-pump machine at its set-point: a PID controller turns the
// measured pressure into the gear-pump speed command; an over-pressure watch stops the pump.
class PressureControl {
    Q_DECLARE_TR_FUNCTIONS(InkJetPrinter)

public:
    // u: the window's last controller output (the pump drive), read by the loop's leak watch.
    PressureControl(SysPara *sysPara, float &u);

    // kp 0.21, ki 0.006, every other field but integralLimit 0; u is left alone.
    void PID_init();
    // Plain gear pump.
    float PID_realize(float setPoint, float measured);
    // Gear pump with reclaim pump: fixed gains, clamped integral, quarter derivative.
    float PID_realize2(float setPoint, float measured);

    // One pressure step; acts on every second call. raise 1: set-point +20 % for this step.
    void pressureAdj(int raise);
    // One second of the over-pressure watch; faults go to report (the window's message routine).
    void checkPressureControl();
    // Two-point design: end of the ink-circuit step; 420/100 around the set-point during the
    // self-check with gear pump and reclaim pump, then the command is written on every call.
    void startupHold();
    // Two-point design: the gear-pump hold during the back-flush of nozzle cleaning (260 below
    // 1.1 x set-point, 0 above 1.25 x set-point, else no write).
    static void cleaningHold(SysPara &sp);
    // The running build uses the two-point design.
    static bool twoPoint();
    void setReporter(std::function<void(const QString &)> report) { m_report = std::move(report); }

    // The fault reset's clear: counter and suspension.
    void resetHighPressure();

    PidRecord pid;
    int printOut = 0;          // calls of pressureAdj
    int highPressureCnt = 0;   // consecutive over-pressure seconds

    // Two-point design: once-a-second diagnosis of pressure ratio and pump speed.
    quint32 logCnt = 0;        // diagnosis calls
    int lowSpeedCnt = 0;
    int highSpeedCnt = 0;
    int lowPressureCnt = 0;
    float rateOld = 1.0f;      // ratio of the first second of a low-pressure run

    enum { PlainMaxCommand = 800, ReclaimMaxCommand = 200, ReclaimMinCommand = 60,
           ReclaimLowCommand = 75, IntegralBound = 10000 };

private:
    void diagnose();
    void stopPump(bool manual);

    SysPara *m_sp;
    float &m_u;
    std::function<void(const QString &)> m_report;
};
