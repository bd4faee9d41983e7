// Lamps, buzzer, speed warnings and the gear-pump over-speed watch, driven step by step on
// the simulated panel; one window test for the loop's wiring.

#include "SimStoreRig.h"
#include "WindowRig.h"
#include "builds/BuildProfiles.h"
#include "core/RunStatusLog.h"
#include "machine/AlarmWatch.h"
#include "window/OperatorBoxes.h"
#include "machine/MachineCommands.h"
#include "machine/RemoteExchange.h"

#include <QMessageBox>
#include <QtTest>

namespace {

// Each case builds a fresh rig that starts healthy, puts one fault into the panel status or the
// parameters, calls a watch step by hand and compares what comes out. The results show up as lamp
// and buzzer states on the device, status lines and commands recorded by the fake screen,
// journalled register writes and run-log entries. One call stands for one second or one slow tick,
// so long waits cost no real time. The watch keeps its counts between calls, so the number and
// order of calls are part of each expectation. The last test goes through the window's own loop
// instead and feeds faults in as simulated register reads.
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0, 0));

// The main screen and the machine's commands the watch gives.
struct AlarmScreen : MainScreenLink, MachineCommands {
    void setRunStatus(const QString &t) override { statusLines << t; }
    void pausePrint() override { calls << "pause"; }
    void stopPrint() override { calls << "stop"; }
    void resetFaults() override { calls << "faultReset"; }
    // The only answer the fake screen gives back to the watch. The phase cause of the buzzer test
    // comes in here, not through a status field.
    bool updatePhaseIndicatorLight() override { return phaseLamp; }
    QStringList statusLines;
    QStringList calls;
    bool phaseLamp = false;
};

// Members are built in declaration order, so screen, box and boxes must stay declared above the
// watch, whose constructor takes pointers to screen and boxes.
struct AlarmRig : SimStoreRig {
    AlarmRig() : SimStoreRig(Start, false, true), box(new QMessageBox), boxes(box), watch(store, &screen, &boxes)
    {
        // The same fake object serves as screen and as command receiver, so pause, stop and fault
        // reset all land in one ordered list.
        watch.setCommands(&screen);
        SysParaRecord &p = store->para;
        // From here on every input the tests vary gets a quiet value, so that an alarm seen in a
        // test comes from the one field that test changes.
        p.gearPumpFlags = 0x01;
        p.reclaimPumpEnable = 0;
        // This limit shows in the rows with the reclaim pump enabled: 1500 is still allowed and
        // 1501 stops. Without the reclaim pump the warning starts at 2001.
        p.gearPumpSpeedAlarm = 1500;
        p.pressureSetpoint = 500;
        // Must not be 0 here: speedWarningPausesAndClears shows that trigger mode 0 silences the
        // speed warning altogether.
        p.printParaRegs.triggerMode = 1;
        p.speedOver = 0;
        SysStatus &st = status();
        st.selfCheckDone = 1;
        st.fpgaStatus.faultBits = 0;
        st.fpgaStatus.speedBits = 0;
        // Equal to the set-point above, so the pressure band watch has nothing to report until a
        // test moves one of them.
        st.fpgaStatus.inkPressure = 500;
        st.powerOffPending = 0;
        st.printing = 0;
        st.leakStop = 0;
        st.hvFaultLatched = 0;
        st.phaseFault = 0;
        st.reclaimHoldOff = 0;
        st.inkCircuitFault1 = st.inkCircuitFault2 = 0;
        st.valvePumpFaultCount = 0;
        st.hvAutoOff = 0;
        dev->alarmLevel = 0;
    }
    ~AlarmRig() { delete box; }
    // The log is a process-wide singleton, and the tests compare absolute counts. They therefore
    // depend on no matching entries being left from an earlier case.
    static QString log() { return RunStatusLog::instance().text(); }
    static int logCount(const QString &t) { return int(log().count(t)); }
    // n seconds of the once-a-second alarms.
    void seconds(int n, bool linkBad = false, bool inkLineOn = true, bool runNormal = false)
    {
        for (int i = 0; i < n; ++i) {
            // Raised before the call and kept across calls to this helper, so the first second is
            // pulse 1 and the blink phase carries on between batches. Lamps and buzzer are on at
            // odd pulses and off at even ones.
            ++pulse_4s;
            watch.secondAlarms(linkBad, inkLineOn, runNormal, pulse_4s);
        }
    }
    void overspeedSeconds(int n)
    {
        // Passing true marks the call as a one-second tick. Calls with false are used elsewhere to
        // show what happens between the ticks.
        for (int i = 0; i < n; ++i)
            watch.gearPumpOverspeed(true);
    }

    AlarmScreen screen;
    QMessageBox *box;
    OperatorBoxes boxes;
    AlarmWatch watch;
    int pulse_4s = 0;
};

// Text of level 2; WarnText below belongs to level 1. Status lines are compared as whole strings,
// so a changed character in the product text breaks these tests.
const QString StopText = "齿轮泵转速过高，请立即停机并联系供应商!";
const QString WarnText = "齿轮泵转速过高，请清理过滤器或者检查是否泄露!";

} // namespace

class TestAlarms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, even when a comparison
    // failed and returned early. A build selected by one case therefore cannot leak into the next.
    void cleanup() { BuildProfile::select(BuildProfile::reference()); }
    void gearPumpOverspeed_data();
    void gearPumpOverspeed();
    void overspeedLogsEvery500Seconds();
    void overspeedHeldOffAndReset();
    void overspeedLimitsOfOlderBuild();
    void speedWarningRepeats_data();
    void speedWarningRepeats();
    void speedWarningPausesAndClears();
    void overSpeedBox_data();
    void overSpeedBox();
    void overSpeedPopups_data();
    void overSpeedPopups();
    void buzzerEpisode();
    void buzzerCauses_data();
    void buzzerCauses();
    void redAndYellowLamps_data();
    void redAndYellowLamps();
    void highVoltageOffAfterStop();
    void pressureWatches();
    void loopWiring();
};

void TestAlarms::gearPumpOverspeed_data()
{
    QTest::addColumn<bool>("reclaimPump");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    // The rows sit on both sides of each limit. Without the reclaim pump, 2000 is allowed, 2001 to
    // 2999 warns and 3000 stops. With it there is no warning step in these rows: 1501 goes
    // straight to level 2. Four seconds are too few and the fifth raises the level.
    QTest::newRow("2000 is not over") << false << 2000 << 10 << 0 << QString();
    QTest::newRow("2001 four seconds") << false << 2001 << 4 << 0 << QString();
    QTest::newRow("2001 five seconds warns") << false << 2001 << 5 << 1 << WarnText;
    QTest::newRow("2999 warns") << false << 2999 << 5 << 1 << WarnText;
    QTest::newRow("3000 stops") << false << 3000 << 5 << 2 << StopText;
    QTest::newRow("reclaim 1501 stops") << true << 1501 << 5 << 2 << StopText;
    QTest::newRow("reclaim 1500 is not over") << true << 1500 << 10 << 0 << QString();
}

void TestAlarms::gearPumpOverspeed()
{
    QFETCH(bool, reclaimPump);
    QFETCH(int, rpm);
    QFETCH(int, seconds);
    QFETCH(int, level);
    QFETCH(QString, text);
    AlarmRig r;
    r.store->para.reclaimPumpEnable = reclaimPump ? 1 : 0;
    r.status().gearPumpRpm = quint16(rpm);
    r.status().printing = 1;
    r.overspeedSeconds(seconds);
    QCOMPARE(r.dev->alarmLevel, level);
    QCOMPARE(int(r.status().gearRunawayStop), level == 2 ? 1 : 0);
    // Exactly one line after five seconds: the first four seconds only count and show nothing.
    QCOMPARE(r.screen.statusLines, text.isEmpty() ? QStringList() : QStringList{text});
    QCOMPARE(r.dev->isRedLightEnable(), level == 2);
    QCOMPARE(r.dev->isYellowLightEnable(), level == 1);
    QCOMPARE(r.screen.calls.contains("stop"), level == 2);
    // The count runs from the first over-speed second, before any level is raised: 2001 rpm for
    // four seconds gives level 0 but a count of 4. The level test covers the reclaim row at 1501,
    // which is over its own limit though below 2000. Speeds that are not over leave the count at
    // 0.
    QCOMPARE(r.watch.pulse_30s, level || rpm > 2000 ? seconds : 0);
}

void TestAlarms::overspeedLogsEvery500Seconds()
{
    AlarmRig r;
    r.status().gearPumpRpm = 2500;
    // One second short of the log interval. The status line has been shown many times by now, but
    // the log must still be empty of it.
    r.overspeedSeconds(499);
    QCOMPARE(AlarmRig::logCount(WarnText), 0);
    r.overspeedSeconds(1);
    QCOMPARE(AlarmRig::logCount(WarnText), 1);
    // 500 seconds less the first four.
    QCOMPARE(r.screen.statusLines.size(), 496);   // every second from the fifth
    // Once level 2 is reached it holds while the speed stays over.
    r.dev->alarmLevel = 2;
    // The speed is still 2500, which by itself gives only the warning text. The stop text proves
    // that the level is not lowered again.
    r.overspeedSeconds(1);
    QCOMPARE(r.screen.statusLines.last(), StopText);
}

void TestAlarms::overspeedHeldOffAndReset()
{
    AlarmRig r;
    r.status().gearPumpRpm = 3500;
    // Not on the 1 s tick, during shut-down, before the self-check, with a status fault:
    // nothing counts.
    r.watch.gearPumpOverspeed(false);
    r.status().powerOffPending = 1;
    r.overspeedSeconds(10);
    r.status().powerOffPending = 0;
    r.status().selfCheckDone = 0;
    r.overspeedSeconds(10);
    r.status().selfCheckDone = 1;
    QCOMPARE(r.watch.pulse_30s, 0);
    QCOMPARE(r.dev->alarmLevel, 0);

    // The fault reset's level 3 becomes 0 and restarts the count.
    r.overspeedSeconds(6);
    QCOMPARE(r.dev->alarmLevel, 2);
    // Level 3 is a request, not an alarm level: the next call turns it into 0. That call passes
    // false, so the reset does not wait for a one-second tick.
    r.dev->alarmLevel = 3;
    r.watch.gearPumpOverspeed(false);
    QCOMPARE(r.dev->alarmLevel, 0);
    QCOMPARE(r.watch.pulse_30s, 0);

    // A status fault other than the viscometer bit clears the level on alternate calls.
    r.status().fpgaStatus.faultBits = 0x10;
    // Traced from level 1: the first call writes 3, the second turns 3 into 0, and since the fault
    // is still there the third writes 3 again.
    r.dev->alarmLevel = 1;
    QList<int> levels;
    for (int i = 0; i < 4; ++i) {
        r.watch.gearPumpOverspeed(false);
        levels << r.dev->alarmLevel;
    }
    QCOMPARE(levels, (QList<int>{3, 0, 3, 0}));
    // The viscometer bit alone is masked out, so the level stays where it was.
    r.status().fpgaStatus.faultBits = 0x01;
    r.dev->alarmLevel = 1;
    r.watch.gearPumpOverspeed(false);
    QCOMPARE(r.dev->alarmLevel, 1);
}

void TestAlarms::overspeedLimitsOfOlderBuild()
{
    BuildProfile::select(*BuildProfiles::byOutputName("5.2.01-V1"));
    // Expectations are derived from the profile's own limits, so the test checks the rule and not
    // fixed numbers.
    const BuildProfile::OverspeedLimits limits = BuildProfile::current().gearPumpOverspeedLimits;
    AlarmRig r;
    r.status().gearPumpRpm = quint16(limits.hardStopSpeed + 1);
    // In this build the count has to go past confirmChecks: that many seconds give no alarm, one
    // more does.
    r.overspeedSeconds(limits.confirmChecks);
    QCOMPARE(r.dev->alarmLevel, 0);
    r.overspeedSeconds(1);
    QCOMPARE(r.dev->alarmLevel, 2);
    QCOMPARE(int(r.status().gearRunawayStop), 0);   // no pump-inhibit latch in this build
}

void TestAlarms::speedWarningRepeats_data()
{
    QTest::addColumn<bool>("quietFirst");   // a slow tick without over-speed comes first
    QTest::addColumn<QList<int>>("gaps");   // slow ticks between warnings
    // After a quiet tick the first pause is 30 ticks and each later one is 6 longer, up to 60,
    // where it stays. Warnings thus fall on ticks 0, 30, 66, 108 and so on.
    QTest::newRow("after a quiet tick") << true << QList<int>{30, 36, 42, 48, 54, 60, 60};
    // Without the quiet tick the pause starts at 1 and then takes 6, 12, 18, 24, giving ticks 0,
    // 1, 7, 19, 37 and 61.
    QTest::newRow("over-speed from the first tick") << false << QList<int>{1, 6, 12, 18, 24};
}

void TestAlarms::speedWarningRepeats()
{
    QFETCH(bool, quietFirst);
    QFETCH(QList<int>, gaps);
    AlarmRig r;
    if (quietFirst)
        r.watch.speedWarning();
    r.status().fpgaStatus.speedBits = 0x08;
    QList<int> at;
    // Runs until there is one more warning than gaps, since n gaps need n + 1 points in time. A
    // warning is recognised by the status list having grown.
    for (int t = 0; at.size() <= gaps.size(); ++t) {
        const int before = int(r.screen.statusLines.size());
        r.watch.speedWarning();
        if (r.screen.statusLines.size() > before)
            at << t;
    }
    QCOMPARE(at.first(), 0);
    QList<int> got;
    for (int i = 1; i < at.size(); ++i)
        got << at[i] - at[i - 1];
    QCOMPARE(got, gaps);
}

void TestAlarms::speedWarningPausesAndClears()
{
    AlarmRig r;
    // This quiet tick puts the first gap at 30, which the 30 calls further down rely on.
    r.watch.speedWarning();
    r.status().fpgaStatus.speedBits = 0x08;
    r.store->para.speedOver = 0x01;
    // Drops the writes made so far, so the register counts below cover only the speed warnings.
    r.sim->clearJournal();
    r.watch.speedWarning();
    QCOMPARE(r.screen.calls, QStringList{"pause"});
    QCOMPARE(r.screen.statusLines, QStringList{"喷印速度过快！无法喷印完全，自动暂停喷印!!!"});
    QVERIFY(r.writesTo(DevOp::RegResumeFault).isEmpty());   // the first warning keeps the faults
    for (int i = 0; i < 30; ++i)
        r.watch.speedWarning();
    // The 30 calls contain exactly one further warning, the last of them. It writes the fault
    // reset once and pauses a second time.
    QCOMPARE(r.writesTo(DevOp::RegResumeFault).size(), 1);
    QCOMPARE(r.screen.calls.size(), 2);

    // Delay triggering: no warning at all.
    AlarmRig q;
    q.store->para.printParaRegs.triggerMode = 0;
    q.status().fpgaStatus.speedBits = 0x08;
    // 100 ticks are more than the longest gap of 60, so silence cannot be mistaken for a pause
    // between warnings.
    for (int i = 0; i < 100; ++i)
        q.watch.speedWarning();
    QVERIFY(q.screen.statusLines.isEmpty());
}

void TestAlarms::overSpeedBox_data()
{
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("logText");
    QTest::newRow("reference") << QByteArray() << "速度过快,请检查是否漏喷!!!" << "速度过快,请检查是否漏喷!!!";
    // The log text has its own column because in this build it ends with one exclamation mark
    // fewer than the box.
    QTest::newRow("6.1.01") << QByteArray("6.1.01") << "速度过快,信息喷印不全!!!" << "速度过快,信息喷印不全!!";
}

void TestAlarms::overSpeedBox()
{
    QFETCH(QByteArray, build);
    QFETCH(QString, boxText);
    QFETCH(QString, logText);
    if (!build.isEmpty())
        BuildProfile::select(*BuildProfiles::byOutputName(build.constData()));
    AlarmRig r;
    // Lit beforehand so that the switch-off checked below can be seen.
    r.dev->controlGreenLight(true);
    r.status().fpgaStatus.speedBits = 0x08;
    r.watch.overSpeedBoxStep();
    // The second step with the bit still set must not log again: the count below stays 1.
    r.watch.overSpeedBoxStep();
    QVERIFY(r.box->isVisible());
    QCOMPARE(r.box->text(), boxText);
    QCOMPARE(AlarmRig::logCount(logText), 1);
    QVERIFY(r.dev->isRedLightEnable());
    QVERIFY(!r.dev->isGreenLightEnable());
    // The red lamp follows the status bit and goes out with it, while the box is left for the
    // operator to close.
    r.status().fpgaStatus.speedBits = 0;
    r.watch.overSpeedBoxStep();
    QVERIFY(!r.dev->isRedLightEnable());
    // Shown again only after the operator closed it.
    r.box->hide();
    r.status().fpgaStatus.speedBits = 0x08;
    r.watch.overSpeedBoxStep();
    QCOMPARE(AlarmRig::logCount(logText), 2);
}

// Builds that pause on over-speed: no warning box and no lights on the status bit; the
// speed warning pops up its own box instead.
void TestAlarms::overSpeedPopups_data()
{
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("statusText");
    QTest::newRow("pausing") << true << "喷印速度过快或间隔太短！无法喷印完全，自动暂停喷印!!!"
                             << "喷印速度过快！无法喷印完全，自动暂停喷印!!!";
    QTest::newRow("not pausing") << false << "喷印速度过快或间隔太短！无法喷印完全!!!"
                                 << "喷印速度过快！无法喷印完全!!!";
}

void TestAlarms::overSpeedPopups()
{
    QFETCH(bool, pause);
    QFETCH(QString, boxText);
    QFETCH(QString, statusText);
    // Selects the build whose over-speed handling differs; cleanup puts the reference build back.
    BuildProfile::select(*BuildProfiles::byOutputName("5.12.01"));
    AlarmRig r;
    r.dev->controlGreenLight(true);
    r.store->para.speedOver = pause ? 1 : 0;
    r.status().fpgaStatus.speedBits = 0x08;
    r.watch.overSpeedBoxStep();
    // The same status bit that opens the box and turns the lamps over in the reference build
    // leaves both alone here.
    QVERIFY(r.box->isHidden());
    QVERIFY(r.dev->isGreenLightEnable());
    QVERIFY(!r.dev->isRedLightEnable());
    r.watch.speedWarning();
    QVERIFY(r.boxes.overSpeedPopup()->isVisible());
    QCOMPARE(r.boxes.overSpeedPopup()->text(), boxText);
    QCOMPARE(r.screen.statusLines, QStringList{statusText});
    QCOMPARE(r.screen.calls.contains("pause"), pause);
    QCOMPARE(AlarmRig::logCount("速度过快"), 0);
    // A later answer while the box is open re-labels it.
    r.store->para.speedOver = pause ? 0 : 1;
    r.watch.speedWarning();
    r.watch.speedWarning();
    QVERIFY(r.boxes.overSpeedPopup()->isVisible());
    QVERIFY(r.boxes.overSpeedPopup()->text() != boxText);
    // An answer of 0 must not bring the first label back either, in both rows.
    r.watch.OnSpeedOver(0);
    QVERIFY(r.boxes.overSpeedPopup()->text() != boxText);
}

void TestAlarms::buzzerEpisode()
{
    AlarmRig r;
    r.status().fpgaStatus.faultBits = 0x10;   // ink level
    QList<bool> beeper;
    for (int i = 0; i < 4; ++i) {
        r.seconds(1);
        beeper << r.dev->isBeeperEnable();
    }
    QCOMPARE(beeper, (QList<bool>{true, false, true, false}));
    // The fourth second is a silent half of the beep, yet the flag is still 1: it marks the alarm,
    // not the momentary sound.
    QCOMPARE(int(r.status().alarms[3]), 1);
    QCOMPARE(r.screen.calls, QStringList{"faultReset"});   // once per episode
    // The alarm goes: re-armed 20 s after the last automatic reset.
    r.status().fpgaStatus.faultBits = 0;
    r.seconds(15);
    QVERIFY(!r.dev->isBeeperEnable());
    QCOMPARE(int(r.status().alarms[3]), 0);
    // Seconds counted from the start: the fault lasts from 1 to 4, 5 to 19 are quiet, and it
    // returns in second 20. That is too early for another reset. After five more quiet seconds it
    // returns in second 26, which is late enough, so the second reset is given.
    r.status().fpgaStatus.faultBits = 0x10;
    r.seconds(1);
    QCOMPARE(r.screen.calls.size(), 1);
    r.status().fpgaStatus.faultBits = 0;
    r.seconds(5);
    r.status().fpgaStatus.faultBits = 0x10;
    r.seconds(1);
    QCOMPARE(r.screen.calls.size(), 2);
}

void TestAlarms::buzzerCauses_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("reset");
    QTest::newRow("nothing") << "" << false << false;
    QTest::newRow("link bad") << "link" << true << true;
    QTest::newRow("phase lamp") << "phase" << true << true;
    QTest::newRow("tank full") << "bits04" << true << true;
    QTest::newRow("solvent") << "bits08" << true << true;
    // Silent here, although the same bit makes the yellow lamp blink in redAndYellowLamps.
    QTest::newRow("reclaim fault only") << "bits20" << false << false;
    QTest::newRow("viscometer only") << "bits01" << false << false;
    QTest::newRow("hv status fault") << "bits40" << true << true;
    // A latched high-voltage fault sounds the buzzer, but the watch must not reset it by itself.
    QTest::newRow("hv fault latched: no reset") << "hv" << true << false;
    QTest::newRow("leak stop with ink line") << "leak" << true << true;
    QTest::newRow("leak stop, ink line off") << "leakOff" << false << false;
}

void TestAlarms::buzzerCauses()
{
    QFETCH(QString, cause);
    QFETCH(bool, beep);
    QFETCH(bool, reset);
    AlarmRig r;
    bool linkBad = false;
    bool inkLineOn = true;
    if (cause == "link")
        linkBad = true;
    else if (cause == "phase")
        r.screen.phaseLamp = true;
    else if (cause.startsWith("bits"))
        r.status().fpgaStatus.faultBits = quint8(cause.mid(4).toInt(nullptr, 16));
    else if (cause == "hv")
        r.status().hvFaultLatched = 1;
    else if (cause.startsWith("leak")) {
        r.status().leakStop = 1;
        // Both leak rows set the same stop flag and differ only in the ink line, which decides
        // whether it counts as an alarm.
        inkLineOn = cause == "leak";
    }
    // An odd number of seconds, so that a beeping buzzer is caught in its sounding half.
    r.seconds(3, linkBad, inkLineOn);
    QCOMPARE(int(r.status().alarms[3]), beep ? 1 : 0);
    QCOMPARE(r.dev->isBeeperEnable(), beep);   // on, off, on
    QCOMPARE(r.screen.calls.contains("faultReset"), reset);
    QCOMPARE(r.screen.statusLines.contains("压力泄漏或压力传感器故障!"), cause == "leak");
}

void TestAlarms::redAndYellowLamps_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("yellow");
    QTest::newRow("none") << "" << false << false;
    QTest::newRow("hv status") << "bits40" << true << false;
    // 0x50 is 0x40 and 0x10 together. Each has its own lamp when alone, so this row shows that red
    // suppresses yellow.
    QTest::newRow("hv status with ink low") << "bits50" << true << false;
    QTest::newRow("ink low") << "bits10" << false << true;
    QTest::newRow("reclaim fault") << "bits20" << false << true;
    QTest::newRow("viscometer") << "bits01" << false << false;
    QTest::newRow("refill fault") << "refill" << true << false;
    QTest::newRow("compressor fault") << "compressor" << true << false;
    QTest::newRow("phase fault") << "phase" << true << false;
    QTest::newRow("reclaim hold") << "hold" << true << false;
    QTest::newRow("hv latched") << "hv" << true << false;
    QTest::newRow("main ink pump fault shown") << "shown" << true << false;
}

void TestAlarms::redAndYellowLamps()
{
    QFETCH(QString, cause);
    QFETCH(bool, red);
    QFETCH(bool, yellow);
    AlarmRig r;
    SysStatus &st = r.status();
    if (cause.startsWith("bits"))
        st.fpgaStatus.faultBits = quint8(cause.mid(4).toInt(nullptr, 16));
    else if (cause == "refill")
        st.inkCircuitFault1 = 1;
    else if (cause == "compressor")
        st.inkCircuitFault2 = 1;
    else if (cause == "phase")
        st.phaseFault = 1;
    else if (cause == "hold")
        st.reclaimHoldOff = 1;
    else if (cause == "hv")
        st.hvFaultLatched = 1;
    else if (cause == "shown")
        st.valvePumpFaultCount = 1;   // the ink circuit's main-ink-pump fault report
    // Three samples tell a blinking lamp from a steady one, which a single reading could not.
    QList<bool> redLamp, yellowLamp;
    for (int i = 0; i < 3; ++i) {
        r.seconds(1);
        redLamp << r.dev->isRedLightEnable();
        yellowLamp << r.dev->isYellowLightEnable();
    }
    const QList<bool> blink{true, false, true};
    const QList<bool> off{false, false, false};
    QCOMPARE(redLamp, red ? blink : off);
    QCOMPARE(yellowLamp, yellow ? blink : off);
    // Index 0 is the red alarm and index 2 the yellow one; the buzzer tests use index 3.
    QCOMPARE(int(st.alarms[0]), red ? 1 : 0);
    QCOMPARE(int(st.alarms[2]), yellow ? 1 : 0);
}

void TestAlarms::highVoltageOffAfterStop()
{
    AlarmRig r;
    r.status().hvAutoOff = 1;
    r.sim->clearJournal();
    r.seconds(1);
    QCOMPARE(int(r.status().hvAutoOff), 0);
    // One write of a single zero byte to the high-voltage level. The request flag is cleared in
    // the same second, which is why the three further seconds add no write.
    QCOMPARE(r.writesTo(DevOp::RegHvLevel), QList<QByteArray>{QByteArray(1, '\0')});
    QVERIFY(r.screen.statusLines.contains("停止打印，自动关闭高压."));
    r.seconds(3);
    QCOMPARE(r.writesTo(DevOp::RegHvLevel).size(), 1);
}

void TestAlarms::pressureWatches()
{
    AlarmRig r;
    const QString band = "压力波动超过设定的5个值.";
    // Band round the set-point 500: 495..505 inside; only with the leak watch armed.
    for (int p : {495, 505}) {
        r.status().fpgaStatus.inkPressure = quint16(p);
        r.seconds(1, false, true, true);
    }
    r.status().fpgaStatus.inkPressure = 506;
    // 506 is outside, but with the last argument false the band is not watched. The same reading
    // is logged one second later, when it is true.
    r.seconds(1, false, true, false);
    QCOMPARE(AlarmRig::logCount(band), 0);
    r.seconds(1, false, true, true);
    r.status().fpgaStatus.inkPressure = 494;
    r.seconds(1, false, true, true);
    QCOMPARE(AlarmRig::logCount(band), 2);

    // Pressure drop: more than 70 in each of four seconds in a row.
    AlarmRig d;
    QList<int> drops{1000, 929, 858, 787, 716, 645, 575, 505};
    for (int p : drops) {
        d.status().fpgaStatus.inkPressure = quint16(p);
        // The band watch stays off by default, so these readings, far from the set-point, are
        // judged only by how fast they fall.
        d.seconds(1);
    }
    // Falls: 71, 71, 71, 71 (logged), 71 (logged), 70 (not more than 70), 70.
    QCOMPARE(AlarmRig::logCount("压力异常:"), 2);
    QVERIFY(AlarmRig::log().contains("压力异常:上次压力值787,当前压力值716"));
    // A fall of exactly 70 breaks the run and sets the count back to 0, so four new large falls
    // would be needed.
    QCOMPARE(d.watch.press_err_cnt, 0);
    // The last reading is remembered every second, alarm or not, since the next fall is measured
    // from it.
    QCOMPARE(d.watch.pre_pressed, 505);
}

// The loop calls the watch: a fault bit on the simulated panel makes the buzzer and the yellow
// lamp blink once a second, and the red alarm reaches the Modbus block.
void TestAlarms::loopWiring()
{
    WindowRig rig([](SysParaRecord &p) { p.gearPumpFlags = 0; });
    LogInfo log;
    // The fault goes in as a register read of the simulated panel, not as a status field, so the
    // path from the read to the alarm is tested too.
    rig.sim->setReadOverride(17, QByteArray(1, char(0x10)));
    // Start-up may already have made calls; clearing them lets the count below cover this alarm
    // alone.
    rig.main.calls.clear();
    // 100 ticks are one second of the loop, so each such call moves the blink on by one half.
    rig.tick(100);
    QCOMPARE(int(rig.status().alarms[3]), 1);
    QCOMPARE(int(rig.status().alarms[2]), 1);
    QVERIFY(rig.dev->isYellowLightEnable());
    QVERIFY(rig.dev->isBeeperEnable());
    QCOMPARE(rig.main.count("faultResume"), 1);
    rig.tick(100);
    QVERIFY(!rig.dev->isYellowLightEnable());
    QVERIFY(!rig.dev->isBeeperEnable());

    // Replaces the earlier override, so the bit for yellow is gone and only the high-voltage bit
    // is read.
    rig.sim->setReadOverride(17, QByteArray(1, char(0x40)));
    rig.tick(100);
    QCOMPARE(int(rig.status().alarms[0]), 1);
    // Called directly, so the check on the block does not depend on when the loop refreshes it.
    rig.w->remoteExchange->refreshModbusStatus();
    QCOMPARE(int(rig.sp->modbusStatus.get(53)), 1);
}

// The main function made here sets up the application object that the message boxes need. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAlarms)
#include "tst_alarms.moc"
