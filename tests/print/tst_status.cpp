/*
 * Drives the status screen of a simulated printer through ScreenRig and checks what the operator
 * sees and what the hardware is told. A test puts faults, readings or settings into the simulator
 * and the parameter store, and a refresh carries them into the status display. The results are
 * then read back from the lamps, the run-status line, the warning dialog, the log and the register
 * journal. SysStatus holds the latches and counters that live from one refresh to the next, so the
 * number and order of refreshes are part of many checks. The phase check is stepped by its own
 * call instead of by a refresh.
 */
#include "ScreenRig.h"

#include "builds/BuildProfiles.h"
#include "input/dlgmywarring.h"
#include "print/PrintTextDisplay.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <cstring>

namespace {
// Masks for the fault byte that setFaults feeds in and that comes back as fpgaStatus.faultBits.
// They can be joined: TankFull | InkLow | Solvent is 0x04 + 0x10 + 0x08 = 0x1C. Bit 0 has no name
// here, though the rows using 0xFF set it as well.
enum : quint8 { Cover = 0x02, TankFull = 0x04, Solvent = 0x08, InkLow = 0x10, Reclaim = 0x20, Hv = 0x40, InkLine = 0x80 };

// Builds the four raw bytes that a read override hands back for a 32-bit register.
QByteArray le32(quint32 v)
{
    // The copy keeps the byte order of the host, so the low byte comes first only on a
    // little-endian machine. There 5000 << 8, which is 0x00138800, becomes the bytes 00 88 13 00.
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Lamps in the order of the lamp row (bit 7, 1, 2, 4, 3, 5, 6).
QStringList bitLamps(const ScreenWidgets &ui)
{
    // The lamp lists in faultLamps_data are matched to this list by position. Ink level (bit 4)
    // stands before solvent (bit 3), so InkLow gives red at index 3 and Solvent at index 4. A new
    // order here needs the same change in the rows there.
    QStringList out;
    for (const QLabel *l : {ui.labelStatusInkSwint, ui.labelStatusHDINT, ui.labelStatusInkLeak,
                            ui.labelStatusInkWaterLevel, ui.labelStatusSolvLevelWarn, ui.labelStatusRecycleWarn,
                            ui.labelStatusHighVoltageFault})
        out << LampPictures::colour(l);
    return out;
}

// The cast turns the iterator difference type into the int that the table columns hold, so
// QCOMPARE sees one type on both sides.
int countOf(const QList<int> &values, int v) { return int(std::count(values.begin(), values.end(), v)); }
} // namespace

// QtTest runs the private slots in the order declared, with initTestCase first. A slot named like
// a test plus "_data" fills the table for that test, so the two names have to change together.
// Tests build their own ScreenRig, which keeps latches and counters from leaking from one row into
// the next; the selected build profile, however, is shared.
class TestStatus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void faultLamps_data();
    void faultLamps();
    void coverAndTankSwitchHighVoltage_data();
    void coverAndTankSwitchHighVoltage();
    void highVoltageFaultWhilePrinting();
    void highVoltageFaultWhilePaused();
    void reclaimFault_data();
    void reclaimFault();
    void viscosityLamp();
    void phaseCheck_data();
    void phaseCheck();
    void faultReset();
    void faultResetWhilePrinting();
    void faultResetScopePerBuild_data();
    void faultResetScopePerBuild();
    void lampPressExplains_data();
    void lampPressExplains();
    void warningDialog();
    void runStatusColour_data();
    void runStatusColour();
    void printState_data();
    void printState();
    void printStateLineFollows();
    void readingsAndCounts();
    void lineSpeed_data();
    void lineSpeed();
    void columnDelay();
    void versionLabel();
    void liveValues();
    void pageWiring();

private:
    // A member and not a local of initTestCase, so it lives as long as the test object and is
    // there for all the colour checks.
    LampPictures m_lamps;
};

// Prepares what the tests share: the lamp pictures, from which colours are told, and the build
// profile. The version label test depends on this profile, since it expects the name 6.2.01 in the
// text.
void TestStatus::initTestCase()
{
    QVERIFY(m_lamps.install());
    // The result is dereferenced at once, so the name must be one that the profile list knows.
    BuildProfile::select(*BuildProfiles::byOutputName("6.2.01"));
}

// An empty runStatus cell means the line is not checked, while an empty title cell is a real
// expectation: no warning title may have been set. The cover appears twice because only an open
// cover during printing writes to the run-status line.
void TestStatus::faultLamps_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QStringList>("lamps");
    QTest::addColumn<QString>("runStatus");
    QTest::addColumn<QString>("title");
    const QString g = "green", r = "red";
    QTest::newRow("ink line off") << int(InkLine) << false << QStringList{r, g, g, g, g, g, g} << "" << "";
    QTest::newRow("cover open, stopped") << int(Cover) << false << QStringList{g, r, g, g, g, g, g} << "" << "";
    QTest::newRow("cover open, printing") << int(Cover) << true << QStringList{g, r, g, g, g, g, g}
                                          << "喷头盖开, 喷印无法正常进行!!!" << "";
    QTest::newRow("tank full") << int(TankFull) << false << QStringList{g, g, r, g, g, g, g} << "" << "墨水缸满报警";
    QTest::newRow("ink low") << int(InkLow) << false << QStringList{g, g, g, r, g, g, g} << "" << "墨水液位报警";
    QTest::newRow("solvent low") << int(Solvent) << false << QStringList{g, g, g, g, r, g, g} << "" << "溶剂液位报警";
    // Before the self-check the reclaim detection counts nothing: the lamp stays as drawn.
    QTest::newRow("reclaim") << int(Reclaim) << false << QStringList{g, g, g, g, g, r, g} << "" << "";
    QTest::newRow("high voltage, stopped") << int(Hv) << false << QStringList{g, g, g, g, g, g, r} << "" << "";
    // The last title set wins: solvent after ink after tank full.
    QTest::newRow("several") << int(TankFull | InkLow | Solvent) << false << QStringList{g, g, r, r, r, g, g} << ""
                             << "溶剂液位报警";
}

// Raises the faults of one row, refreshes once and compares the whole lamp row, so a fault that
// lights a wrong lamp as well is caught. It then clears the faults and expects the row to recover
// with a single refresh.
void TestStatus::faultLamps()
{
    QFETCH(int, bits);
    QFETCH(bool, printing);
    QFETCH(QStringList, lamps);
    QFETCH(QString, runStatus);
    QFETCH(QString, title);
    ScreenRig rig;
    rig.store->para.printParaRegs.hvLevel = 0;
    rig.setPrinting(printing, printing);
    // Opened beforehand so that the later check means something: only a valve that was open can
    // show that a full tank closes it, and that the other faults leave it open.
    rig.dev->controlMixValve(true);

    rig.setFaults(quint8(bits));
    rig.refresh();
    QCOMPARE(bitLamps(rig.ui), lamps);
    if (!runStatus.isEmpty())
        QCOMPARE(rig.runStatus(), runStatus);
    QCOMPARE(rig.display()->warningTitle, title);
    // A full ink tank closes the mix valve.
    QCOMPARE(rig.dev->isMixValveOpen(), !(bits & TankFull));

    // All clear again: every bit lamp green; while printing the line says so.
    rig.setFaults(0);
    rig.refresh();
    QCOMPARE(bitLamps(rig.ui), QStringList(7, "green"));
    // This text has a shorter row of dots than the print-state line checked in printState. The two
    // come from different steps of the display, so they can't be swapped in a comparison.
    if (printing)
        QCOMPARE(rig.runStatus(), QString("正在喷印..............."));
}

// High voltage is switched on at the moment when "cover closed and tank open" becomes true,
// whichever of the two changes last. A state that was already good gives no new switch-on, as the
// last row shows, and one condition alone is not enough.
void TestStatus::coverAndTankSwitchHighVoltage_data()
{
    QTest::addColumn<bool>("coverOpenBefore");
    QTest::addColumn<bool>("tankOpenBefore");
    QTest::addColumn<bool>("coverOpenAfter");
    QTest::addColumn<bool>("tankOpenAfter");
    QTest::addColumn<int>("switchOns");
    QTest::newRow("cover closes, tank open") << true << true << false << true << 1;
    QTest::newRow("tank opens, cover closed") << false << false << false << true << 1;
    QTest::newRow("tank opens, cover open") << true << false << true << true << 0;
    QTest::newRow("cover closes, tank closed") << true << false << false << false << 0;
    QTest::newRow("nothing changes") << false << true << false << true << 0;
}

// Settles the display in the "before" state with one refresh, then changes cover and tank together
// and counts the level writes caused by the second refresh.
void TestStatus::coverAndTankSwitchHighVoltage()
{
    QFETCH(bool, coverOpenBefore);
    QFETCH(bool, tankOpenBefore);
    QFETCH(bool, coverOpenAfter);
    QFETCH(bool, tankOpenAfter);
    QFETCH(int, switchOns);
    ScreenRig rig;
    // A value that is easy to recognise in the journal; only writes of exactly 77 count as
    // switching on, so a write of another level does not disturb the count.
    rig.store->para.printParaRegs.hvLevel = 77;
    rig.status().reclaimTankOpen = tankOpenBefore;
    rig.setFaults(coverOpenBefore ? Cover : 0);
    rig.refresh();
    // The first refresh may itself write the level when the row starts with the cover closed and
    // the tank open. Clearing here leaves only the writes that the change causes.
    rig.sim->clearJournal();

    rig.status().reclaimTankOpen = tankOpenAfter;
    rig.setFaults(coverOpenAfter ? Cover : 0);
    rig.refresh();
    QCOMPARE(countOf(rig.writesTo(DevOp::RegHvLevel), 77), switchOns);
}

// Follows a high-voltage fault through its whole life: it strikes while printing, goes, returns,
// and is ended by the fault reset. The reaction has two parts, a pause of the printing and, by
// option, the closing of the reclaim tank.
void TestStatus::highVoltageFaultWhilePrinting()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.store->para.printBits3 = 0x08;   // close the tank on a high-voltage fault
    st.tankPos = 400;
    st.reclaimTankOpen = 1;
    rig.setPrinting(true, true);

    // One refresh has to do it all: pause, latch, lamp, title, log lines, tank motor, back-flush
    // wait and the pending bit 0x08. The checks below read the traces of that single pass.
    rig.setFaults(Hv);
    rig.refresh();
    QCOMPARE(rig.calls, QStringList{"pause"});
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusHighVoltageFault), QString("red"));
    QCOMPARE(int(st.hvFaultLatched), 1);
    QCOMPARE(rig.display()->warningTitle, QString("高压故障，暂停打印."));
    QVERIFY(rig.logHas("高压故障，暂停打印"));
    QVERIFY(rig.logHas("高压故障，关回收槽"));
    QCOMPARE(rig.runStatus(), QString("高压故障，关回收槽和墨线"));
    QCOMPARE(rig.writesTo(DevOp::RegTankMotor), QList<int>{2});
    QVERIFY(rig.dev->isReclaimTankCloseEnable());
    QCOMPARE(int(st.tankPositionSuspect), 1);
    QCOMPARE(st.backFlushWait, 100);
    QVERIFY(st.pendingBits & 0x08);

    // The fault goes and comes back: the lamp stays latched, nothing is paused or closed again.
    rig.setFaults(0);
    rig.refresh();
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusHighVoltageFault), QString("red"));
    rig.setPrinting(true, true);
    // Printing was switched on again just before, so the returning fault pauses a second time and
    // the calls list grows to two. The tank motor list still holds its single 2, which shows that
    // the close command is not repeated while the latch stands.
    rig.setFaults(Hv);
    rig.refresh();
    QCOMPARE(rig.calls, QStringList({"pause", "pause"}));
    QCOMPARE(rig.writesTo(DevOp::RegTankMotor), QList<int>{2});

    // The fault reset ends the latch; with the fault gone the lamp is green again.
    rig.setFaults(0);
    rig.refresh();
    // The press repaints the lamp by itself: the green below is checked without another refresh.
    // It also takes back the pending bit 0x08 that the fault had set.
    rig.display()->onLabelFaultRusumePressed();
    QCOMPARE(int(st.hvFaultLatched), 0);
    QVERIFY(!(st.pendingBits & 0x08));
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusHighVoltageFault), QString("green"));
}

// With printing on but paused, the fault lights the lamp and nothing more. As no latch is set, the
// lamp simply follows the signal and is green again one refresh after the fault has gone, without
// a fault reset.
void TestStatus::highVoltageFaultWhilePaused()
{
    ScreenRig rig;
    rig.setPrinting(true, false);
    rig.setFaults(Hv);
    rig.refresh();
    QVERIFY(rig.calls.isEmpty());
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusHighVoltageFault), QString("red"));
    QCOMPARE(int(rig.status().hvFaultLatched), 0);
    QVERIFY(rig.sim->writes(DevOp::RegTankMotor).isEmpty());
    rig.setFaults(0);
    rig.refresh();
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusHighVoltageFault), QString("green"));
}

// The closing needs three things at once: the option set, a tank position other than 0, and no
// closing under way. When one is missing the motor gets no write; without the option only the
// fault text appears in the run-status line.
void TestStatus::reclaimFault_data()
{
    QTest::addColumn<int>("option");        // record offset 400
    QTest::addColumn<int>("tankPos");
    QTest::addColumn<bool>("alreadyClosing");
    QTest::addColumn<QString>("runStatus");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("tankWrites");
    QTest::newRow("no handling") << 0 << 500 << false << "回收故障." << QStringList{} << QList<int>{};
    QTest::newRow("handling, tank open") << 1 << 500 << false << "回收故障，关闭回收槽，关墨线" << QStringList{"stop"}
                                         << QList<int>{2};
    QTest::newRow("handling, tank closed") << 1 << 0 << false << "" << QStringList{} << QList<int>{};
    QTest::newRow("handling, tank closing") << 1 << 500 << true << "" << QStringList{} << QList<int>{};
}

// Steps the reclaim detection refresh by refresh: 51 bad ones that only warn, a 52nd that acts, a
// pause of 50, a second action, and at last the recovery. The exact numbers matter, so an extra
// refresh anywhere in this test shifts the results after it.
void TestStatus::reclaimFault()
{
    QFETCH(int, option);
    QFETCH(int, tankPos);
    QFETCH(bool, alreadyClosing);
    QFETCH(QString, runStatus);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, tankWrites);
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.store->para.recycleWarnAction = option;
    // Without this the detection does not count, and the yellow stage and the numbered log lines
    // below would never come.
    st.selfCheckDone = 1;
    st.tankPos = tankPos;
    rig.setPrinting(true, true);
    // The flag is set directly, so the tank counts as closing while the journal holds no motor
    // write. That lets the row expect an empty list.
    if (alreadyClosing)
        rig.dev->reclaimTankCloseEnable = 1;

    rig.setFaults(Reclaim);
    // During these refreshes the lamp is yellow and one log line in ten counts is written, from 9
    // to 49. Nothing is commanded yet, which the empty calls list confirms.
    rig.refresh(51);
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusRecycleWarn), QString("yellow"));
    QStringList counted;
    for (const QString &line : rig.logLines())
        if (line.contains("回收异常,墨线可能偏离."))
            counted << line.mid(line.indexOf('('));
    QCOMPARE(counted, QStringList({"(9)", "(19)", "(29)", "(39)", "(49)"}));
    QVERIFY(rig.calls.isEmpty());

    // The 52nd bad refresh turns the lamp red and starts both waits, 50 for the detection and 100
    // for the back flush. This happens in all four rows, also where the tank is not touched.
    rig.refresh();
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusRecycleWarn), QString("red"));
    QCOMPARE(st.reclaimHoldOff, 50);
    QCOMPARE(st.backFlushWait, 100);
    if (!runStatus.isEmpty())
        QCOMPARE(rig.runStatus(), runStatus);
    QCOMPARE(rig.calls, calls);
    QCOMPARE(rig.writesTo(DevOp::RegTankMotor), tankWrites);

    // The detection waits 50 refreshes, then acts again.
    rig.refresh(50);
    QCOMPARE(st.reclaimHoldOff, 0);
    QCOMPARE(st.reclaimBadCount, 51);
    // Set to 0 by hand so that the 100 found after the next refresh must be newly written and
    // can't be left over from the first action.
    st.backFlushWait = 0;
    rig.refresh();
    QCOMPARE(st.reclaimHoldOff, 50);
    QCOMPARE(st.backFlushWait, 100);

    // The fault clears: green, counts reset.
    rig.setFaults(0);
    rig.refresh();
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusRecycleWarn), QString("green"));
    QCOMPARE(st.reclaimBadCount, 0);
    QCOMPARE(st.reclaimHoldOff, 0);
}

// Fault 1 is the only value tried that gives red; 2 and 7 both give yellow, so an unlisted code is
// shown as a warning and not ignored. The steps share one rig and end with 0, which also proves
// the way back to green.
void TestStatus::viscosityLamp()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    const struct { int fault; const char *colour; } steps[] = {{1, "red"}, {2, "yellow"}, {7, "yellow"}, {0, "green"}};
    for (const auto &s : steps) {
        st.viscosityFault = s.fault;
        rig.refresh();
        QCOMPARE(LampPictures::colour(rig.ui.labelStatusViscosityWarn), QString(s.colour));
        QCOMPARE(st.viscosityFaultShown, s.fault);
    }
}

// The status word carries the phase error in 0x40 and the flight-time error in 0x80. A fault
// latches at the 11th bad check in a row, and only with the cover closed and the tank open; the
// two rows with 20 checks show that bad signals are not counted otherwise. The last column tells
// whether the latch survives a good signal, which it does once one of the three options has asked
// for an action.
void TestStatus::phaseCheck_data()
{
    QTest::addColumn<quint32>("sync");
    QTest::addColumn<bool>("coverOpen");
    QTest::addColumn<bool>("tankOpen");
    QTest::addColumn<int>("opt245");
    QTest::addColumn<int>("opt244");
    QTest::addColumn<int>("opt404");
    QTest::addColumn<int>("checks");
    QTest::addColumn<bool>("latched");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("runStatus");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("masks");
    QTest::addColumn<bool>("latchedAfterGoodSecond");

    QTest::newRow("ten seconds do not latch") << 0x40u << false << true << 0 << 0 << 0 << 10 << false << "" << "" << 0
                                              << 0 << false;
    QTest::newRow("eleventh latches, phase") << 0x40u << false << true << 0 << 0 << 0 << 11 << true
                                             << "相位故障:相位检测错误!" << "" << 0 << 0 << false;
    QTest::newRow("flight time") << 0x80u << false << true << 0 << 0 << 0 << 11 << true << "相位故障:飞行时间错误!"
                                 << "" << 0 << 0 << false;
    QTest::newRow("head cover open") << 0x40u << true << true << 0 << 0 << 0 << 20 << false << "" << "" << 0 << 0
                                     << false;
    QTest::newRow("tank not open") << 0x40u << false << false << 0 << 0 << 0 << 20 << false << "" << "" << 0 << 0
                                   << false;
    // Fourteen checks mean four with the latch set (11 to 14), yet the masking is written once.
    QTest::newRow("mask charging once") << 0x40u << false << true << 1 << 0 << 0 << 14 << true << "相位故障，屏蔽DAC输出"
                                        << "相位故障，屏蔽充电" << 0 << 1 << true;
    // Thirteen checks give three with the latch set, the 11th, 12th and 13th, and each one pauses:
    // hence 3. Unlike masking, the pause has no once-only guard, and with both options set it
    // takes the place of masking.
    QTest::newRow("pause every check") << 0x40u << false << true << 1 << 1 << 0 << 13 << true << "相位故障，暂停打印"
                                       << "相位故障，暂停打印" << 3 << 0 << true;
    QTest::newRow("power off") << 0x40u << false << true << 0 << 0 << 1 << 12 << true << "相位故障，准备关机"
                               << "相位故障，准备关机" << 0 << 0 << true;
}

// Calls the check as often as the row says and keeps the last return value, which has to agree
// with the latch in SysStatus and with the lamp. Afterwards one good signal shows whether the
// latch holds.
void TestStatus::phaseCheck()
{
    QFETCH(quint32, sync);
    QFETCH(bool, coverOpen);
    QFETCH(bool, tankOpen);
    QFETCH(int, opt245);
    QFETCH(int, opt244);
    QFETCH(int, opt404);
    QFETCH(int, checks);
    QFETCH(bool, latched);
    QFETCH(QString, logLine);
    QFETCH(QString, runStatus);
    QFETCH(int, pauses);
    QFETCH(int, masks);
    QFETCH(bool, latchedAfterGoodSecond);
    ScreenRig rig;
    SysStatus &st = rig.status();
    SysParaRecord &p = rig.store->para;
    p.suspendAfterPhaseFault = quint8(opt245);
    p.stopCounterAfterFault = quint8(opt244);
    p.powerOffAfterPhaseFault = opt404;
    st.reclaimTankOpen = tankOpen;
    st.tankPos = tankOpen ? 300 : 0;   // a power-off first closes the open tank
    rig.setPrinting(true, true);
    // The low byte holds the error flags and the bits above it a pulse rate, here 1234. For the
    // phase error the word is 0x40 + (1234 << 8).
    rig.sim->setReadOverride(32, le32(sync | (1234u << 8)));
    rig.setFaults(coverOpen ? Cover : 0);

    bool result = false;
    for (int i = 0; i < checks; ++i) {
        // A pause ends the printing state, so it is set again before each check; otherwise the
        // later checks would not meet the condition that the row counts on. Rows without pauses
        // keep the state set above.
        if (pauses)
            rig.setPrinting(true, true);   // printing again after each pause
        result = rig.display()->updatePhaseIndicatorLight();
    }
    QCOMPARE(result, latched);
    QCOMPARE(st.phaseFault != 0, latched);
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusChargefault), QString(latched ? "red" : "green"));
    if (!logLine.isEmpty())
        QVERIFY2(rig.logHas(logLine), qPrintable(rig.logLines().join('|')));
    if (!runStatus.isEmpty()) {
        QCOMPARE(rig.runStatus(), runStatus);
        QCOMPARE(rig.display()->warningTitle, runStatus);
    }
    QCOMPARE(int(rig.calls.count("pause")), pauses);
    // A write of 3 stands for masking here. A pause through the page writes 2 to the same
    // register, as pageWiring shows, so the value has to be compared and not just the number of
    // writes.
    QCOMPARE(countOf(rig.writesTo(DevOp::RegPrintCtrl), 3), masks);
    if (opt404) {
        // The power-off began: the open tank closes first and the power-off waits for it.
        QCOMPARE(st.phasePowerOffStarted, 1);
        QCOMPARE(int(st.powerOffPending), 1);
        QVERIFY(rig.calls.contains("stop"));
        QCOMPARE(rig.writesTo(DevOp::RegTankMotor), QList<int>{2});
    }

    // A good second: without an action option the lamp follows the signal.
    rig.sim->setReadOverride(32, le32(1234u << 8));
    // The new override has to be read into the status first, so that the check works on the good
    // signal. The bad count must then fall to 0 at once, even where the latch stays.
    rig.dev->readFgaStatus();
    QCOMPARE(rig.display()->updatePhaseIndicatorLight(), latchedAfterGoodSecond);
    QCOMPARE(st.phaseBadCount, 0);
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusChargefault), QString(latchedAfterGoodSecond ? "red" : "green"));
}

// Sets nearly every latch and counter that the reset is meant to clear, presses the reset while
// nothing is being printed, and checks the fields one by one. The part that depends on printing,
// high voltage and pressure, must stay as it was.
void TestStatus::faultReset()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    // A latched fault stays in the simulated FPGA until the resume register is written, unlike the
    // faults set through setFaults. Clearing only the copy in SysStatus would therefore not pass:
    // the next read would bring the bit back.
    rig.sim->latchFaults(Hv);
    rig.dev->readFgaStatus();
    QVERIFY(st.fpgaStatus.faultBits & Hv);
    st.gearRunawayStop = 1;
    st.inkCircuitFault1 = st.inkCircuitFault2 = 1;
    st.inkCircuitFaultCount1 = st.inkCircuitFaultCount2 = 9;
    st.alarms[3] = 1;
    st.heaterFaultCount = 4;
    st.phaseFault = st.phaseBadCount = 10;
    st.phaseChargeMasked = 1;
    st.hvFaultLatched = 1;
    st.leakStop = 1;
    st.reclaimBadCount = 51;
    st.reclaimHoldOff = 20;
    st.mixValveFaultCount = st.valvePumpFaultCount = 3;
    st.phasePowerOffStarted = 1;
    // Two bits are set so that the test can tell a cleared bit from a cleared byte: 0x0C without
    // 0x08 leaves 0x04.
    st.pendingBits = 0x0C;
    st.pressureFaultLatched = 1;
    st.inkCtrlBase = 1;
    rig.dev->alarmLevel = 2;
    rig.dev->controlRedLight(true);
    rig.dev->controlYellowLight(true);
    rig.dev->controlBeeper(true);
    StatusDisplay::setLamp(rig.ui.labelStatusChargefault, StatusDisplay::Lamp::Red);
    rig.ui.labelRunStatus->setText("高压故障");
    QSignalSpy pid(&rig.page, &MainWindow::repeatInitedPid);
    QSignalSpy pressure(&rig.page, &MainWindow::clearPressureFault);
    rig.sim->clearJournal();

    rig.display()->onLabelFaultRusumePressed();
    // The resume register frees the latched faults in the FPGA.
    QCOMPARE(rig.writesTo(DevOp::RegResumeFault), QList<int>{1});
    // The status has to be read anew, because the bit checked next is the copy from the last read.
    rig.dev->readFgaStatus();
    QCOMPARE(int(st.fpgaStatus.faultBits & Hv), 0);
    // The fields have different integer types, and a braced list in a range-for needs one element
    // type, hence the casts. A new field that the reset clears belongs in this list and in the
    // setup above.
    for (int v : {int(st.gearRunawayStop), int(st.inkCircuitFault1), int(st.inkCircuitFault2), st.inkCircuitFaultCount1,
                  st.inkCircuitFaultCount2, int(st.alarms[3]), st.heaterFaultCount, st.phaseFault, st.phaseBadCount,
                  int(st.phaseChargeMasked), int(st.hvFaultLatched), int(st.leakStop), st.reclaimBadCount,
                  st.reclaimHoldOff, st.mixValveFaultCount, st.valvePumpFaultCount, st.phasePowerOffStarted})
        QCOMPARE(v, 0);
    QCOMPARE(int(st.pendingBits), 0x04);
    QCOMPARE(rig.runStatus(), QString());
    QCOMPARE(LampPictures::colour(rig.ui.labelStatusChargefault), QString("green"));
    QCOMPARE(pid.count(), 1);
    QCOMPARE(rig.dev->alarmLevel, 3);
    QVERIFY(!rig.dev->isRedLightEnable());
    QVERIFY(!rig.dev->isYellowLightEnable());
    QVERIFY(!rig.dev->isBeeperEnable());
    // Not printing: the high voltage and the pressure latch stay as they are.
    QVERIFY(rig.sim->writes(DevOp::RegHvLevel).isEmpty());
    QCOMPARE(int(st.pressureFaultLatched), 1);
    QCOMPARE(pressure.count(), 0);

    // A second reset with level 3 leaves the level alone.
    rig.display()->onLabelFaultRusumePressed();
    QCOMPARE(rig.dev->alarmLevel, 3);
    QCOMPARE(pid.count(), 1);
}

// The counterpart of faultReset with printing on: the reset now also writes the stored
// high-voltage level of 60 again, ends the pressure latch with its manual control, writes the pump
// and valve register and tells the page by clearPressureFault.
void TestStatus::faultResetWhilePrinting()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.store->para.printParaRegs.hvLevel = 60;
    rig.setPrinting(true, true);
    st.pressureFaultLatched = 1;
    st.inkCtrlBase = 1;
    QSignalSpy pressure(&rig.page, &MainWindow::clearPressureFault);
    rig.sim->clearJournal();
    rig.display()->onLabelFaultRusumePressed();
    QCOMPARE(rig.writesTo(DevOp::RegHvLevel), QList<int>{60});
    QCOMPARE(int(st.pressureFaultLatched), 0);
    QCOMPARE(int(st.inkCtrlBase), 0);
    QVERIFY(!rig.sim->writes(DevOp::RegPumpValve).isEmpty());
    QCOMPARE(pressure.count(), 1);
}

// What the fault reset clears while printing runs, by build: the overspeed pump-inhibit
// latch, and the over-pressure fault with its manual control.
void TestStatus::faultResetScopePerBuild_data()
{
    // The two effects are separate columns because they do not go together: 5.3.01 clears the
    // pressure fault but keeps the overspeed latch, while both 5.2.01 variants keep both.
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("latchCleared");
    QTest::addColumn<bool>("pressureCleared");
    QTest::newRow("6.2.01") << "6.2.01" << true << true;
    QTest::newRow("5.6.01") << "5.6.01" << true << true;
    QTest::newRow("5.3.01") << "5.3.01" << false << true;
    QTest::newRow("5.2.01-V1") << "5.2.01-V1" << false << false;
    QTest::newRow("5.2.01-V2") << "5.2.01-V2" << false << false;
}

// Repeats the reset during printing under each build. The pressure latch, inkCtrlBase, the pump
// register and the signal are all checked against one column, as they change together or not at
// all.
void TestStatus::faultResetScopePerBuild()
{
    QFETCH(QString, build);
    QFETCH(bool, latchCleared);
    QFETCH(bool, pressureCleared);
    // Chosen before the rig is built, so that the page and the display are created under the
    // profile being tested. The inner block destroys the rig again before the profile changes
    // back.
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    {
        ScreenRig rig;
        SysStatus &st = rig.status();
        rig.store->para.printParaRegs.hvLevel = 60;
        rig.setPrinting(true, true);
        st.gearRunawayStop = 1;
        st.pressureFaultLatched = 1;
        st.inkCtrlBase = 1;
        rig.dev->alarmLevel = 2;
        QSignalSpy pressure(&rig.page, &MainWindow::clearPressureFault);
        rig.sim->clearJournal();
        rig.display()->onLabelFaultRusumePressed();
        QCOMPARE(int(st.gearRunawayStop), latchCleared ? 0 : 1);
        QCOMPARE(int(st.pressureFaultLatched), pressureCleared ? 0 : 1);
        QCOMPARE(int(st.inkCtrlBase), pressureCleared ? 0 : 1);
        QCOMPARE(rig.sim->writes(DevOp::RegPumpValve).isEmpty(), !pressureCleared);
        QCOMPARE(pressure.count(), pressureCleared ? 1 : 0);
        // The rest of the reset in every build: lamps, high voltage.
        QCOMPARE(rig.dev->alarmLevel, 3);
        QCOMPARE(rig.writesTo(DevOp::RegHvLevel), QList<int>{60});
    }
    // The profile is shared by the whole program; without this the tests that follow would run
    // under the build of the last row.
    BuildProfile::select(BuildProfile::reference());
}

// A lamp explains itself only while its own fault is present. The high-voltage lamp stays silent
// with only the reclaim bit set, and the phase lamp ignores all eight fault bits because it looks
// at phaseFault. The ink-line lamp gives no text even with 0xFF. The fault column is an int, which
// is cast back to the scoped enum in the test.
void TestStatus::lampPressExplains_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("viscosity");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("lineCount");
    using F = StatusDisplay::Fault;
    QTest::newRow("high voltage") << int(F::HighVoltage) << int(Hv) << 0 << 0 << "高压故障，暂停打印."
                                  << "高压故障：两高压偏转板间的电压检测异常" << 5;
    QTest::newRow("high voltage, no fault") << int(F::HighVoltage) << int(Reclaim) << 0 << 0 << "" << "" << 0;
    QTest::newRow("ink leak") << int(F::InkLeak) << int(TankFull) << 0 << 0 << "墨水缸满报警" << "墨水过多：墨水溢出" << 3;
    QTest::newRow("ink line never explains") << int(F::InkSwint) << 0xFF << 0 << 0 << "" << "" << 0;
    QTest::newRow("ink level") << int(F::InkWaterLevel) << int(InkLow) << 0 << 0 << "墨水液位报警"
                               << "墨水液位：墨水即将耗尽" << 2;
    QTest::newRow("reclaim") << int(F::Recycle) << int(Reclaim) << 0 << 0 << "回收故障，关闭回收槽，关墨线"
                             << "回收故障：未检测到有墨水回收" << 6;
    QTest::newRow("solvent") << int(F::SolvLevel) << int(Solvent) << 0 << 0 << "溶剂液位报警"
                             << "溶剂液位：溶剂即将耗尽" << 2;
    QTest::newRow("viscosity cannot adjust") << int(F::Viscosity) << 0 << 1 << 0 << "粘度故障报警"
                                             << "粘度故障:墨水粘度无法自动调整" << 3;
    QTest::newRow("viscometer") << int(F::Viscosity) << 0 << 2 << 0 << "粘度故障报警" << "粘度计异常:" << 4;
    QTest::newRow("viscosity fine") << int(F::Viscosity) << 0 << 0 << 0 << "" << "" << 0;
    QTest::newRow("phase") << int(F::Charge) << 0 << 0 << 1 << "相位故障报警" << "相位故障：相位信号检测异常" << 7;
    QTest::newRow("phase fine") << int(F::Charge) << 0xFF << 0 << 0 << "" << "" << 0;
}

// Asks for one explanation and compares the four places where it must arrive alike: the signal to
// the page, the stored title and body, the dialog, and the number of text lines.
void TestStatus::lampPressExplains()
{
    QFETCH(int, fault);
    QFETCH(int, bits);
    QFETCH(int, viscosity);
    QFETCH(int, phase);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    QFETCH(int, lineCount);
    ScreenRig rig;
    rig.setFaults(quint8(bits));
    rig.status().viscosityFault = viscosity;
    rig.status().phaseFault = phase;
    QSignalSpy spy(&rig.page, &MainWindow::ShowWarnningText);
    rig.display()->explainFault(StatusDisplay::Fault(fault));
    // An empty title stands for "no explanation". Both the signal and the dialog must then stay
    // quiet, and the remaining checks make no sense without a signal.
    if (title.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!rig.display()->warningDialog().isVisible());
        return;
    }
    QCOMPARE(spy.count(), 1);
    const QString body = spy.at(0).at(1).toString();
    QCOMPARE(spy.at(0).at(0).toString(), title);
    QVERIFY(body.endsWith("\r\n"));
    // The body ends with a line break, so a plain split would leave an empty last part. Skipping
    // empty parts keeps lineCount the number of lines with text.
    const QStringList bodyLines = body.split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(bodyLines.size(), lineCount);
    QCOMPARE(bodyLines.first(), firstLine);
    QCOMPARE(rig.display()->warningTitle, title);
    QCOMPARE(rig.display()->warningBody, body);
    DlgMyWarring &dialog = rig.display()->warningDialog();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.titleText(), title);
    QCOMPARE(dialog.warringText(), body);
}

// Checks the look of the dialog and the two ways it closes: by the OK button, and by a countdown
// that runs in the phase check.
void TestStatus::warningDialog()
{
    ScreenRig rig;
    DlgMyWarring &dialog = rig.display()->warningDialog();
    QCOMPARE(dialog.windowTitle(), QString("警告"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.parent());
    const QLabel *title = dialog.findChild<QLabel *>("labelTitle");
    QVERIFY(title);
    QCOMPARE(title->font().pixelSize(), 24);
    QCOMPARE(title->font().family(), QString("wenquanyi"));

    rig.display()->showWarning("first", "one\r\ntwo\r\n");
    QVERIFY(dialog.isVisible());
    QCOMPARE(rig.display()->warningHideCount, 20);
    // A second warning replaces the first one in the open dialog. The empty body matters: the old
    // text must not stay under the new title.
    rig.display()->showWarning("second", "");
    QCOMPARE(dialog.titleText(), QString("second"));
    QCOMPARE(dialog.warringText(), QString());

    // OK hides on press.
    QTest::mousePress(dialog.findChild<QPushButton *>("pushButtonOK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    // Shown again, the once-a-second check hides it after 19 calls.
    rig.display()->showWarning("third", "x");
    // Showing sets the count to 20 and each call takes one off. After 18 calls it is 2 and the
    // dialog is still open; the 19th brings it to 1 and hides it; the 20th reaches 0.
    for (int i = 0; i < 18; ++i)
        rig.display()->updatePhaseIndicatorLight();
    QVERIFY(dialog.isVisible());
    rig.display()->updatePhaseIndicatorLight();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(rig.display()->warningHideCount, 1);
    rig.display()->updatePhaseIndicatorLight();
    QCOMPARE(rig.display()->warningHideCount, 0);
}

// Level 3, the value left by a fault reset, is drawn like level 0, so a larger level does not
// always mean a stronger colour.
void TestStatus::runStatusColour_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("style");
    QTest::newRow("none") << 0 << "color:black";
    QTest::newRow("warning") << 1 << "color:yellow";
    QTest::newRow("fault") << 2 << "color:red";
    QTest::newRow("acknowledged") << 3 << "color:black";
}

// The level is set before the text, since the colour is taken from the alarm level when the line
// is written.
void TestStatus::runStatusColour()
{
    QFETCH(int, level);
    QFETCH(QString, style);
    ScreenRig rig;
    rig.dev->alarmLevel = level;
    rig.display()->setRunStatus("x");
    QCOMPARE(rig.ui.labelRunStatus->styleSheet(), style);
    QCOMPARE(rig.runStatus(), QString("x"));
}

// The state number depends on the two printing flags alone: 1 printing, 2 paused, 3 stopped. In
// the last row the tank is not open, which changes the text to a warning but leaves the state at
// 1.
void TestStatus::printState_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("tankOpen");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    QTest::newRow("printing") << true << true << true << 1 << "正在喷印...............";
    QTest::newRow("paused") << true << false << true << 2 << "暂停喷印...............";
    QTest::newRow("stopped") << false << false << true << 3 << "";
    QTest::newRow("tank not open") << true << true << false << 1 << "回收槽未到底!!!!!!";
}

// Checks two ways by which the line gets its text: the direct update, which replaces whatever
// stands there, and the refresh, which fills in an empty line.
void TestStatus::printState()
{
    QFETCH(bool, on);
    QFETCH(bool, running);
    QFETCH(bool, tankOpen);
    QFETCH(int, state);
    QFETCH(QString, label);
    ScreenRig rig;
    rig.setPrinting(on, running);
    rig.status().reclaimTankOpen = tankOpen;
    QCOMPARE(rig.display()->getCurrPrintStatus(), state);
    // An old text is put in first, so that the stopped row proves the line is really emptied and
    // wasn't just empty from the start.
    rig.ui.labelRunStatus->setText("old text");
    rig.display()->updatePrintDisplayLabel();
    QCOMPARE(rig.runStatus(), label);

    // An empty line while printing gets the print state at the next refresh.
    rig.display()->setRunStatus(QString());
    rig.refresh();
    QCOMPARE(rig.runStatus(), on ? (running ? QString("正在喷印...............") : QString("暂停喷印..............."))
                                 : QString());
}

// The status display follows the print controller: each change of state rewrites the line,
// a state set again leaves it alone.
void TestStatus::printStateLineFollows()
{
    ScreenRig rig;
    // Needed before printing starts, because the line is written at the change of state and would
    // otherwise show the tank warning.
    rig.status().reclaimTankOpen = 1;
    rig.ui.labelRunStatus->setText("old text");
    rig.setPrinting(true, true);
    QCOMPARE(rig.runStatus(), QString("正在喷印..............."));
    QCOMPARE(rig.page.getCurrPrintStatus(), 1);
    rig.setPrinting(true, false);
    QCOMPARE(rig.runStatus(), QString("暂停喷印..............."));
    QCOMPARE(rig.page.getCurrPrintStatus(), 2);
    // A marker text: if setting the same state again rewrote the line, the "x" would be gone.
    rig.ui.labelRunStatus->setText("x");
    rig.setPrinting(true, false);
    QCOMPARE(rig.runStatus(), QString("x"));
    rig.setPrinting(false, false);
    QCOMPARE(rig.runStatus(), QString());
    QCOMPARE(rig.page.getCurrPrintStatus(), 3);
}

// Feeds chosen setpoints and readings and checks the labels, most of which show
// "reading/setpoint". A second and third refresh change options to test the parts of the screen
// that switch their meaning.
void TestStatus::readingsAndCounts()
{
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    p.pressureSetpoint = 3200;
    p.viscositySetpoint = 1150;
    p.printParaRegs.septalPosition = 480;
    p.printParaRegs.hvDacMax = 520;
    p.planCounter = 5;
    p.gearPumpFlags = 0;
    rig.sim->setInkLevel(470);
    rig.sim->setReadOverride(36, le32(3));   // product count
    rig.sim->setReadOverride(56, le32(3));   // products since the FPGA total was cleared
    rig.dev->readFgaStatus();
    // A reference, so the expected texts are built from the values the status holds when the
    // labels are compared.
    const FpgaStatus &fs = rig.status().fpgaStatus;

    rig.refresh();
    QCOMPARE(rig.ui.label_11->text(), QString("隔膜位置"));
    QCOMPARE(rig.ui.labPress->text(), QString("%1/3200").arg(fs.inkPressure));
    QCOMPARE(rig.ui.labViso->text(), QString("%1/1150").arg(fs.viscosityReading));
    QCOMPARE(rig.ui.labPosition->text(), QString("470/480"));
    QCOMPARE(rig.ui.labOscVol->text(), QString("%1/520").arg(fs.hvCurrent));
    QCOMPARE(rig.ui.labelProductCnt->text(), QString("3"));
    // The total adds the stored plan counter to the products since the FPGA total was cleared: 5 +
    // 3 = 8. The label above it shows the plain count of 3, which comes from another register.
    QCOMPARE(rig.ui.labelTotalProductCnt->text(), QString("8"));
    QCOMPARE(rig.status().productCountAtStart, 3u);

    // Bit 0x01 turns the position field into the gear pump speed: the caption changes and the
    // number stands alone, without a setpoint behind it.
    p.gearPumpFlags = 0x01;
    rig.status().gearPumpRpm = 2750;
    p.printParaRegs.alterPrintEnable = 2;
    p.getDataEnable = 1;
    rig.refresh();
    QCOMPARE(rig.ui.label_11->text(), QString("齿轮泵转速"));
    QCOMPARE(rig.ui.labPosition->text(), QString("2750"));
    QCOMPARE(rig.ui.labelXFileName->text(), QString("电眼交替"));
    QVERIFY(rig.ui.pushButtonGetData->isEnabled());
    p.printParaRegs.alterPrintEnable = 1;
    p.getDataEnable = 0;
    rig.refresh();
    QCOMPARE(rig.ui.labelXFileName->text(), QString("交替打印"));
    QVERIFY(!rig.ui.pushButtonGetData->isEnabled());
}

// The label reads "speed[highest speed]" in metres per minute. It appears in trigger mode 3, or in
// mode 1 when printBits1 has 0x02, and stays empty if there are no pulses per mm to divide by. The
// present speed is 5000 / 10 = 500 mm/s, times 60 = 30 m/min. Without rows the limit is 20000 / 10
// x 60 = 120 m/min. For the fixed width the division by 7 drops its remainder, which is why
// 1714.284 is expected and not 1714.286.
void TestStatus::lineSpeed_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("printBits1");
    QTest::addColumn<float>("pulsesPerMm");
    QTest::addColumn<int>("charWidthSet");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("alternate");
    QTest::addColumn<QString>("label");
    // 5000 pulses/s at 10 per mm: 30 m/min. Dot clock: 512 x (1,000,000 / 100) / 256 = 20000.
    QTest::newRow("delay trigger") << 0 << 0 << 10.0f << 0 << 0 << 0 << "";
    QTest::newRow("no pulses per mm") << 3 << 0 << 0.0f << 0 << 0 << 0 << "";
    QTest::newRow("synchroniser, no rows") << 3 << 0 << 10.0f << 0 << 0 << 0 << "30.000[120.000]米/分";
    QTest::newRow("eye with synchroniser") << 1 << 0x02 << 10.0f << 0 << 0 << 0 << "30.000[120.000]米/分";
    QTest::newRow("eye alone") << 2 << 0 << 10.0f << 0 << 0 << 0 << "";
    // Mode 0, 7 rows, 64 kHz, column delay 100 -> g 10: 64000 x 10 / 8 = 80000.
    QTest::newRow("synchroniser, rows") << 3 << 0 << 10.0f << 0 << 7 << 0 << "30.000[4800.000]米/分";
    QTest::newRow("synchroniser, alternate") << 3 << 0 << 10.0f << 0 << 7 << 1 << "30.000[9600.000]米/分";
    // Fixed width: n = 7, 512 x (1,000,000 / 7) / 256 = 285714 -> / 10 x 60.
    QTest::newRow("fixed character width") << 3 << 0 << 10.0f << 1 << 7 << 0 << "30.000[1714.284]米/分";
}

// Sets all the inputs of the calculation explicitly, so the expected numbers do not hang on
// defaults of the store. Only the six columns vary between the rows.
void TestStatus::lineSpeed()
{
    QFETCH(int, trigger);
    QFETCH(int, printBits1);
    QFETCH(float, pulsesPerMm);
    QFETCH(int, charWidthSet);
    QFETCH(int, rows);
    QFETCH(int, alternate);
    QFETCH(QString, label);
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    PrintParaRegs &r = p.printParaRegs;
    r.triggerMode = quint8(trigger);
    r.printBits1 = quint8(printBits1);
    r.divideRatio = 50;
    r.dotNumPerCol = 100;
    r.synPulsesPerCol = 512;
    r.setColDelay(100);
    r.alterPrintEnable = quint8(alternate);
    r.lineEndAdjustCnt = 0;
    r.lineEndAdjustMode = 0;
    p.pulsesPerMm = pulsesPerMm;
    p.charWidthSet = quint8(charWidthSet);
    p.printMode = 0;
    p.oscillatorFreq = 0;
    p.reducedPixelNum = 0;
    rig.status().currPrintRow = rows;
    // The pulse rate starts at bit 8 of the word. The low byte is left at 0, so no phase or
    // flight-time error is reported alongside.
    rig.sim->setReadOverride(32, le32(5000u << 8));
    rig.dev->readFgaStatus();
    rig.refresh();
    QCOMPARE(rig.ui.labelSynRate->text(), label);
}

// Shows that the label and the remembered value are separate: the label is written only in
// synchroniser mode, while lastColDelayShown takes each new reading.
void TestStatus::columnDelay()
{
    ScreenRig rig;
    rig.store->para.printParaRegs.triggerMode = 3;
    // The register is two bytes wide with the low byte first, so setting byte 0 alone gives 42.
    QByteArray delay(2, '\0');
    delay[0] = char(42);
    rig.sim->setReadOverride(40, delay);
    rig.dev->readFgaStatus();
    rig.refresh();
    QCOMPARE(rig.ui.labelSynColDelay->text(), QString("列延时:42点"));
    QCOMPARE(rig.status().lastColDelayShown, 42);
    // Without the synchroniser the label keeps its text but the value is taken.
    rig.store->para.printParaRegs.triggerMode = 0;
    delay[0] = char(43);
    rig.sim->setReadOverride(40, delay);
    rig.dev->readFgaStatus();
    rig.refresh();
    QCOMPARE(rig.ui.labelSynColDelay->text(), QString("列延时:42点"));
    QCOMPARE(rig.status().lastColDelayShown, 43);
}

// Walks through the label texts while the link is lost, when the version is first read, and when
// the FPGA reports none. The label is written from the version known before the refresh, so a
// newly read one appears one refresh late.
void TestStatus::versionLabel()
{
    ScreenRig rig;
    rig.sim->setModel(66, 0x1234, 2);
    rig.status().fpgaVersion = 0;
    // While the link counts as lost the version is not fetched: the build name appears with
    // F0.0.0, although the simulator could already answer.
    rig.status().fpgaLinkLost = 1;
    rig.refresh();
    QCOMPARE(rig.ui.labelFpgaVersionNum->text(), QString("6.2.01_Tevo/F0.0.0"));

    rig.status().fpgaLinkLost = 0;
    rig.refresh();
    // Read now; shown from the next refresh on.
    QCOMPARE(rig.ui.labelFpgaVersionNum->text(), QString("R3.09/F0.0.0"));
    QCOMPARE(int(rig.status().fpgaVersion), 0x1234);
    // 0x1234 is split into the top digit 1, the next digit 2 and the low byte 0x34, which is 52 in
    // decimal: F1.2.52.
    rig.refresh();
    QCOMPARE(rig.ui.labelFpgaVersionNum->text(), QString("6.2.01_Tevo/F1.2.52"));

    // No version from the FPGA: stays on R3.09.
    rig.sim->setModel(66, 0, 2);
    rig.status().fpgaVersion = 0;
    // Two refreshes, because one would show R3.09 even with a valid version; only the second
    // proves that the label stays there.
    rig.refresh();
    rig.refresh();
    QCOMPARE(rig.ui.labelFpgaVersionNum->text(), QString("R3.09/F0.0.0"));
}

// Checks that the live values of the variables on the preview page are read into redrawMark, and
// that the page is told which counters are in use. The first eight variables are done in one
// round; four more types then reuse the first places.
void TestStatus::liveValues()
{
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    SysStatus &st = rig.status();
    p.counter1 = {9999, 1, 1, 0, 1234};
    p.counter2 = {9999, 1, 1, 0, 55};
    p.counter3 = {9999, 1, 1, 0, 77};
    p.hiddenValue = 321;
    // The flags must be cleared before the calendar write, which then loads the counters. The read
    // after it brings back the values that the refresh uses, so the three steps can't change
    // places.
    st.cnt1Loaded = st.cnt2Loaded = st.cnt3Loaded = 0;   // the FPGA takes the counters over
    rig.dev->writeFpgaCalandar();
    rig.dev->readCalandarDat();
    // Pairs of variable type and expected value. The date and time values belong to 2 March 2026,
    // 10:20:30; type 14 gives 61, the day of the year: 31 + 28 + 2. Type 9 is not known and yields
    // 0.
    const struct { int type; int value; } vars[] = {
        {7, 1234}, {13, 77}, {6, 30}, {5, 20}, {4, 10}, {2, 2}, {1, 3}, {0, 2026}, {15, 321}, {14, 61}, {3, 10}, {9, 0}};
    st.variNum = 8;
    for (int i = 0; i < 8; ++i) {
        // Types below 10 may carry a font decade, so 7 is stored as 27 and must still be read as
        // counter 1. Types from 10 up, such as 13, are types of their own and stay unchanged.
        st.vars[i].type = vars[i].type < 10 ? vars[i].type + 20 : vars[i].type;   // with a font decade
        // None of the expected values is -1, so a mark that still holds it was not touched.
        st.vars[i].redrawMark = -1;
    }
    QSignalSpy c1(&rig.page, &MainWindow::setCNT1Select);
    QSignalSpy c3(&rig.page, &MainWindow::setCNT3Select);

    // Not on the preview: nothing read, all selects false.
    rig.ui.stackedWidgetText->setCurrentWidget(rig.ui.pageTextEdit);
    // The selects are sent even when the page is hidden, but as false, although counter variables
    // are present. Taking the last signal keeps earlier ones out of the comparison.
    rig.refresh();
    QCOMPARE(st.vars[0].redrawMark, -1);
    QCOMPARE(c1.takeLast().at(0).toBool(), false);
    QCOMPARE(c3.takeLast().at(0).toBool(), false);

    rig.ui.stackedWidgetText->setCurrentWidget(rig.ui.pagePrintTextDisplay);
    rig.refresh();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(st.vars[i].redrawMark, vars[i].value);
    QCOMPARE(c1.takeLast().at(0).toBool(), true);
    QCOMPARE(c3.takeLast().at(0).toBool(), true);

    for (int i = 0; i < 4; ++i) {
        st.vars[i].type = vars[8 + i].type;
        st.vars[i].redrawMark = -1;
    }
    // Has to stand before the refresh that prints the message. QtTest also fails the test if the
    // message does not come, so this line is a check as well.
    QTest::ignoreMessage(QtDebugMsg, "error,unknown variable type: 9");
    rig.refresh();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(st.vars[i].redrawMark, vars[8 + i].value);
}

// Tests the connections of the real page, where the other tests mostly call the display directly:
// lamp presses, the pause command and the fault reset.
void TestStatus::pageWiring()
{
    ScreenRig rig(false);   // the page's own print road
    SysStatus &st = rig.status();

    // A pressed lamp explains its fault in the warning dialog.
    rig.setFaults(InkLow);
    // No refresh comes between the fault and the press, so the explanation works from the current
    // fault bits and does not wait for the lamp to be repainted.
    QTest::mousePress(rig.ui.labelStatusInkWaterLevel, Qt::LeftButton);
    QVERIFY(rig.display()->warningDialog().isVisible());
    QCOMPARE(rig.display()->warningDialog().titleText(), QString("墨水液位报警"));

    // A high-voltage fault while printing pauses through the page's pause command.
    rig.setFaults(0);
    rig.refreshPage();
    st.reclaimTankOpen = 1;
    rig.setPrinting(true, true);
    // Starting to print may write to the control register too; after the clearing, the pause must
    // be the only entry, a single 2.
    rig.sim->clearJournal();
    rig.setFaults(Hv);
    rig.refreshPage();
    // With the page's own commands in use, the pause shows in the real print state, 2 for paused,
    // and in the register, and not in the rig's list of calls.
    QCOMPARE(rig.page.getCurrPrintStatus(), 2);
    QCOMPARE(rig.writesTo(DevOp::RegPrintCtrl), QList<int>{2});
    QCOMPARE(int(st.hvFaultLatched), 1);

    // The fault-reset lamp.
    QTest::mousePress(rig.page.findChild<QLabel *>("labelFaultResume"), Qt::LeftButton);
    QCOMPARE(rig.writesTo(DevOp::RegResumeFault), QList<int>{1});
    QCOMPARE(int(st.hvFaultLatched), 0);
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
