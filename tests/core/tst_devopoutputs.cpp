// Outputs, PWM sequences, the pump-and-valve block and the temperature input, as the
// simulated panel's journal records them.

#include "DevOpRig.h"
#include "builds/BuildProfiles.h"

#include <QtTest>

namespace {
const QString Outputs = "/dev/print_contrl";
const QString PwmReclaim = "/dev/pwm1";
const QString PwmViscosity = "/dev/pwm";
const QString PwmInk = "/dev/am335x_ink_pwm";
const QString AdcFile = "/sys/bus/iio/devices/iio:device0/in_voltage4_raw";
using Req = DevOpRig::Request;
using Reqs = QList<Req>;

// The journal as (device, request, argument) and FPGA writes as ("fpga", address, size).
QStringList trace(const SimPanel *sim)
{
    // All kinds of entry go into one list, so a test can compare the order of events across
    // devices and the FPGA. Addresses print in hex without a prefix, everything else in decimal:
    // ten bytes written to 0xA459 become "fpga a459 10". Only the size of a write is kept, so its
    // contents have to be checked through lastBlock or writesTo.
    QStringList out;
    for (const SimPanel::Entry &e : sim->journal()) {
        switch (e.kind) {
        case SimPanel::Entry::Write:
            out << QString("fpga %1 %2").arg(e.address, 0, 16).arg(e.data.size());
            break;
        case SimPanel::Entry::Request:
            out << QString("%1 %2 %3").arg(e.device).arg(e.request).arg(e.arg);
            break;
        case SimPanel::Entry::Open: out << e.device + " open"; break;
        case SimPanel::Entry::Close: out << e.device + " close"; break;
        }
    }
    return out;
}
} // namespace

// Each test function builds its own DevOpRig, once per data row, so switch states do not carry
// over from one row to the next. Several tests compare the whole journal right after that, which
// relies on the rig handing it over empty.
class TestDevOpOutputs : public QObject {
    Q_OBJECT
private slots:
    void outputLines_data();
    void outputLines();
    void powerOff();
    void blockPressureAndFlags_data();
    void blockPressureAndFlags();
    void blockViscosityCompensation_data();
    void blockViscosityCompensation();
    void inkControlByte();
    void reclaimPump_data();
    void reclaimPump();
    void inkValvePwm_data();
    void inkValvePwm();
    void laterCloseDuringPullInWins();
    void openDuringPulseKeepsValveOpen();
    void commandsDuringPullIn_data();
    void commandsDuringPullIn();
    void viscosityPump();
    void reclaimTankMotor();
    void temperatureFromAdcFile_data();
    void temperatureFromAdcFile();
};

// op picks the case in outputLines and has to stay in step with that switch. onLevel is the
// request number sent for "on"; "off" sends the other one. sendsBlock marks the switches that also
// send the ten-byte block to the FPGA.
void TestDevOpOutputs::outputLines_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("onLevel");
    QTest::addColumn<bool>("sendsBlock");
    QTest::newRow("compressor") << 0 << 1 << 0 << true;
    QTest::newRow("main ink pump") << 1 << 3 << 0 << false;
    QTest::newRow("ink valve") << 2 << 4 << 1 << true;
    QTest::newRow("cycle valve") << 3 << 5 << 1 << true;
    QTest::newRow("mix valve") << 4 << 6 << 1 << true;
    QTest::newRow("release valve") << 5 << 7 << 1 << true;
    QTest::newRow("beeper") << 6 << 9 << 0 << false;
    QTest::newRow("heater") << 7 << 11 << 0 << true;
    QTest::newRow("red lamp") << 8 << 12 << 1 << false;
    QTest::newRow("green lamp") << 9 << 13 << 1 << false;
    QTest::newRow("yellow lamp") << 10 << 14 << 1 << false;
}

void TestDevOpOutputs::outputLines()
{
    QFETCH(int, op);
    QFETCH(int, line);
    QFETCH(int, onLevel);
    QFETCH(bool, sendsBlock);
    DevOpRig rig;
    DevOp *d = rig.dev;
    // Gives the command and returns the state flag read back straight after it, so each call
    // checks both the flag and, later, the journal.
    auto run = [&](bool on) {
        switch (op) {
        case 0: d->controlCompressPump(on); return d->isCompressPumpOpen();
        case 1: d->controlMainInkPump(on); return d->isMainInkPumpOpen();
        case 2: d->controlInkValve(on); return d->isInkValveOpen();
        case 3: d->controlCycleValve(on); return d->isCycleValveOpen();
        case 4: d->controlMixValve(on); return d->isMixValveOpen();
        case 5: d->controlReleaseValve(on); return d->isReleaseValveOpen();
        case 6: d->controlBeeper(on); return d->isBeeperEnable();
        case 7: d->controlHeater(on); return d->isHearterEnable();
        case 8: d->controlRedLight(on); return d->isRedLightEnable();
        case 9: d->controlGreenLight(on); return d->isGreenLightEnable();
        case 10: d->controlYellowLight(on); return d->isYellowLightEnable();
        }
        return false;
    };
    // Only %1 is filled here. The later arg calls fill the lowest placeholder left, so %2 takes
    // the request and %3 the line: the compressor gives "/dev/print_contrl 0 1" for on and
    // "/dev/print_contrl 1 1" for off.
    const QString req = QString("%1 %2 %3").arg(Outputs);
    QCOMPARE(run(true), true);
    QCOMPARE(run(false), false);
    QStringList expected{req.arg(onLevel).arg(line)};
    if (sendsBlock)
        expected << "fpga a459 10";
    // Off is the inverse request on the same line, and a switch that sends the block sends it
    // again, after the output request.
    expected << req.arg(1 - onLevel).arg(line);
    if (sendsBlock)
        expected << "fpga a459 10";
    QCOMPARE(trace(rig.sim), expected);
}

void TestDevOpOutputs::powerOff()
{
    DevOpRig rig;
    rig.dev->powerOff();
    QCOMPARE(rig.requests(Outputs), (Reqs{{0, 0}}));
    QCOMPARE(rig.sim->outputLevel(0), 0);
}

// The same set-point of 520 goes out whole with the gear pump and as 104, a fifth of it, with the
// compressor.
void TestDevOpOutputs::blockPressureAndFlags_data()
{
    QTest::addColumn<bool>("gearPump");
    QTest::addColumn<int>("pressure");
    QTest::newRow("gear pump") << true << 520;
    QTest::newRow("compressor") << false << 104;
}

void TestDevOpOutputs::blockPressureAndFlags()
{
    QFETCH(bool, gearPump);
    QFETCH(int, pressure);
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    p.gearPumpFlags = gearPump ? 1 : 0;   // defaults: set-point 520, interval 30, duty 50, 35 degrees
    p.reclaimPumpPower = 0x150;
    DevOp *d = rig.dev;
    d->controlCycleValve(true);
    d->controlMixValve(true);
    d->controlCompressPump(true);
    // Each of the three switches sends a block of its own and the flags add up, so the last block,
    // the compressor's, carries all three.
    const QByteArray b = rig.lastBlock();
    QCOMPARE(b.size(), 10);
    // The 16-bit fields are little-endian and start at the odd offsets 1, 3 and 5, so they are
    // decoded from the byte pointer instead of being cast to a 16-bit type.
    QCOMPARE(int(qFromLittleEndian<quint16>(b.constData() + 1)), pressure);
    QCOMPARE(int(qFromLittleEndian<quint16>(b.constData() + 3)), 3000);
    QCOMPARE(int(qFromLittleEndian<quint16>(b.constData() + 5)), 1200);
    // The power field is one byte wide, so of the stored 0x150 only the low byte 0x50 is sent.
    QCOMPARE(int(quint8(b[7])), 0x50);
    QCOMPARE(int(quint8(b[8])), 35);
    QCOMPARE(int(quint8(b[9])), 0x02 | 0x08 | 0x20);

    d->controlReclaimPump(true, false);
    d->controlViscosityPump(true);
    d->controlInkValve(true);
    d->controlMixValve(false);
    // With the mix valve off, 0x20 has gone, so that bit is the mix valve's. The reclaim pump adds
    // 0x01, the viscosity pump 0x04 and the ink valve 0x10, while the cycle valve and the
    // compressor keep 0x02 and 0x08 from before.
    QCOMPARE(int(quint8(rig.lastBlock()[9])), 0x01 | 0x02 | 0x04 | 0x08 | 0x10);
}

// The set-point of 1200 drops by a percentage for each degree above 35, counting at most 5
// degrees. At 38 with 1 % that is 3 %, 1200 - 36 = 1164; at 45 the excess of 10 counts as 5,
// giving 1140; at 40 with 1.6 % it is 8 %, 1200 - 96 = 1104. A choice other than 1, 2 or 3, such
// as 7, leaves the set-point alone.
void TestDevOpOutputs::blockViscosityCompensation_data()
{
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("indoor");
    QTest::addColumn<int>("ambientKnown");
    QTest::addColumn<int>("sent");
    QTest::newRow("1 %/degree, 38") << 2 << 38 << 1 << 1164;
    QTest::newRow("excess limited to 5 degrees") << 2 << 45 << 1 << 1140;
    QTest::newRow("ambient not yet known") << 2 << 38 << 0 << 1200;
    QTest::newRow("0.6 %/degree, 40") << 1 << 40 << 1 << 1164;
    QTest::newRow("1.6 %/degree, 40") << 3 << 40 << 1 << 1104;
    QTest::newRow("35 degrees unchanged") << 2 << 35 << 1 << 1200;
    QTest::newRow("cold unchanged") << 2 << 20 << 1 << 1200;
    QTest::newRow("other choice unchanged") << 7 << 40 << 1 << 1200;
}

void TestDevOpOutputs::blockViscosityCompensation()
{
    QFETCH(int, select);
    QFETCH(int, indoor);
    QFETCH(int, ambientKnown);
    QFETCH(int, sent);
    DevOpRig rig;
    rig.store->para.viscositySetpoint = 1200;
    rig.store->para.viscosityAdjustSelect = select;
    rig.store->status.indoorTemp = indoor;
    rig.dev->pumpValveCtrl(ambientKnown);
    QCOMPARE(int(qFromLittleEndian<quint16>(rig.lastBlock().constData() + 5)), sent);
    // Once known, the ambient stays known for every later block.
    rig.dev->pumpValveCtrl(0);
    QCOMPARE(int(qFromLittleEndian<quint16>(rig.lastBlock().constData() + 5)), sent);
    // This flag is reached without going through the rig. The row with an unknown ambient runs
    // after rows that set it, so it passes only if the flag is cleared between rows.
    QCOMPARE(hadGetIndoorTemperature != 0, ambientKnown != 0);
}

void TestDevOpOutputs::inkControlByte()
{
    DevOpRig rig;
    SysStatus &st = rig.store->status;
    st.inkCtrlBase = 1;
    st.selfCheckDone = 1;
    rig.dev->controlReleaseValve(true);
    rig.dev->controlMainInkPump(true);
    // The release valve has already sent a block, so the journal is emptied to leave just the
    // write made by mainInkCtrl.
    rig.sim->clearJournal();
    rig.dev->mainInkCtrl();
    // The base value 1 and the bits 8, 4 and 2 for the finished self-check, the release valve and
    // the main ink pump add up to 15. The single-byte write here and the first byte of the full
    // block below have to agree.
    QCOMPARE(rig.writesTo(DevOp::RegPumpValve), QList<QByteArray>{bytes({1 + 8 + 4 + 2})});
    rig.dev->pumpValveCtrl(0);
    QCOMPARE(int(quint8(rig.lastBlock()[0])), 1 + 8 + 4 + 2);
}

// A stored power of 0 stands for the default duty of 90, and the full-power argument overrides the
// stored value, here 60, with the same 90.
void TestDevOpOutputs::reclaimPump_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<bool>("fullPower");
    QTest::addColumn<int>("duty");
    QTest::newRow("stored 0 means 90") << 0 << false << 90;
    QTest::newRow("stored 60") << 60 << false << 60;
    QTest::newRow("full power") << 60 << true << 90;
}

void TestDevOpOutputs::reclaimPump()
{
    QFETCH(int, power);
    QFETCH(bool, fullPower);
    QFETCH(int, duty);
    DevOpRig rig;
    rig.store->para.reclaimPumpPower = power;
    rig.dev->controlReclaimPump(true, fullPower);
    // Runs the clock past the scheduled end of the valve pulse; without it the last three journal
    // entries would be missing.
    ClockService::instance().advance(100);
    // The PWM ink valve is closed, so the ink-valve pulse follows; it changes no flag. Its end
    // is a scheduled step 50 ms on, after the block went out.
    QCOMPARE(trace(rig.sim), (QStringList{
        "/dev/pwm1 1 13760", QString("/dev/pwm1 3 %1").arg(duty),
        "/dev/am335x_ink_pwm 2 1", "/dev/am335x_ink_pwm 3 100", "/dev/am335x_ink_pwm 1 13760", "fpga a459 10",
        "/dev/am335x_ink_pwm 3 45", "/dev/am335x_ink_pwm 1 13760", "/dev/am335x_ink_pwm 0 0"}));
    QVERIFY(rig.dev->isReclaimPumpOpen());
    QVERIFY(!rig.dev->isInkValveOpen1());
    QCOMPARE(int(quint8(rig.lastBlock()[9])) & 0x01, 1);

    rig.sim->clearJournal();
    // Stopping takes one request and one block, with no pulse on the ink valve as there is at the
    // start.
    rig.dev->controlReclaimPump(false, false);
    QCOMPARE(trace(rig.sim), (QStringList{"/dev/pwm1 0 0", "fpga a459 10"}));
    QVERIFY(!rig.dev->isReclaimPumpOpen());
}

void TestDevOpOutputs::inkValvePwm_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("reclaimRunning");
    QTest::addColumn<int>("holdDuty");
    QTest::newRow("reference, reclaim pump off") << "6.2.01" << false << 45;
    QTest::newRow("reference, reclaim pump on") << "6.2.01" << true << 45;
    QTest::newRow("5.3.01 hold duty") << "5.3.01" << false << 70;
}

void TestDevOpOutputs::inkValvePwm()
{
    QFETCH(QString, build);
    QFETCH(bool, reclaimRunning);
    QFETCH(int, holdDuty);
    // The hold duty depends on the build profile, so it is selected before the rig is created. The
    // end of the test puts the reference back, because other tests expect its duty of 45.
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    DevOpRig rig;
    if (reclaimRunning) {
        rig.dev->controlInkValvePWM(true);   // so the reclaim pump starts without the valve pulse
        ClockService::instance().advance(100);
        rig.dev->controlReclaimPump(true, false);
        rig.dev->controlInkValvePWM(false);
        rig.sim->clearJournal();
    }
    const qint64 t0 = ClockService::instance().elapsedMs();
    rig.dev->controlInkValvePWM(true);
    QCOMPARE(ClockService::instance().elapsedMs(), t0);   // returns at once: the tick calls it
    ClockService::instance().advance(150);
    QStringList expected{"/dev/am335x_ink_pwm 2 1", "/dev/am335x_ink_pwm 3 100", "/dev/am335x_ink_pwm 1 13760",
                         QString("/dev/am335x_ink_pwm 3 %1").arg(holdDuty), "/dev/am335x_ink_pwm 1 13760"};
    // If the reclaim pump is off when the valve reaches its hold, the pump gets a brief start and
    // stop at duty 50, the counterpart of the valve pulse at a pump start. The block follows only
    // after that.
    if (!reclaimRunning)
        expected << "/dev/pwm1 1 13760" << "/dev/pwm1 3 50" << "/dev/pwm1 0 0";
    expected << "fpga a459 10";
    QCOMPARE(trace(rig.sim), expected);
    // The pull-in lasts 100 ms between the full and the hold duty.
    const QList<SimPanel::Entry> ink = rig.sim->journalFor(PwmInk);
    // Entry 2 is the request that ends the full-duty group and entry 3 the change to the hold
    // duty, so their distance is the length of the pull-in.
    QCOMPARE(ink[3].timeMs - ink[2].timeMs, qint64(100));
    QVERIFY(ink[2].timeMs >= t0);
    QVERIFY(rig.dev->isInkValveOpen1());
    // The brief run of the pump must not show in its flag, which stays as it was before the valve
    // opened.
    QCOMPARE(rig.dev->isReclaimPumpOpen(), reclaimRunning);

    rig.sim->clearJournal();
    rig.dev->controlInkValvePWM(false);
    QCOMPARE(trace(rig.sim), (QStringList{"/dev/am335x_ink_pwm 0 0", "fpga a459 10"}));
    QVERIFY(!rig.dev->isInkValveOpen1());
    BuildProfile::select(BuildProfile::reference());
}

// A close given during the pull-in is the last command and wins.
void TestDevOpOutputs::laterCloseDuringPullInWins()
{
    DevOpRig rig;
    QObject ctx;
    // Scheduled before the open is given, so that it fires 40 ms into the 100 ms pull-in.
    ClockService::instance().singleShot(40, &ctx, [&] { rig.dev->controlInkValvePWM(false); });
    rig.dev->controlInkValvePWM(true);
    ClockService::instance().advance(200);
    QVERIFY(!rig.dev->isInkValveOpen1());
    // The close goes out at once as request 0. No hold duty follows it, although the clock runs
    // well past the 100 ms at which the hold was due.
    QCOMPARE(rig.requests(PwmInk), (Reqs{{2, 1}, {3, 100}, {1, 13760}, {0, 0}}));
    // The pump's brief run belongs to a completed pull-in, so a cancelled one must leave the
    // pump's device untouched.
    QVERIFY(rig.requests(PwmReclaim).isEmpty());
}

// An open given during the reclaim pump's valve pulse must not be undone by the pulse's end.
void TestDevOpOutputs::openDuringPulseKeepsValveOpen()
{
    DevOpRig rig;
    QObject ctx;
    ClockService::instance().singleShot(20, &ctx, [&] { rig.dev->controlInkValvePWM(true); });
    rig.dev->controlReclaimPump(true, false);
    ClockService::instance().advance(200);
    QVERIFY(rig.dev->isInkValveOpen1());
    QVERIFY(rig.dev->isReclaimPumpOpen());
    const Reqs ink = rig.requests(PwmInk);
    // The pulse contributes its three opening requests, and the open at 20 ms contributes five:
    // three for the pull-in and two for the hold at 120 ms. The pulse's own end, due at 50 ms,
    // adds nothing.
    QCOMPARE(ink.size(), 5 + 3);
    QCOMPARE(ink.last(), Req(1, 13760));
    QVERIFY(!ink.contains(Req(0, 0)));
}

// Times count from the first open. A new open starts the 100 ms afresh, so 50 gives 150 and a
// close and open at 30 gives 130. Restarting the reclaim pump at 50 leaves the hold at 100.
void TestDevOpOutputs::commandsDuringPullIn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("atMs");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("holds");       // hold-duty requests seen
    QTest::addColumn<int>("openedAtMs");  // when the hold came, -1 for never
    QTest::newRow("nothing") << "" << 0 << true << 1 << 100;
    QTest::newRow("second open restarts the pull-in") << "open" << 50 << true << 1 << 150;
    QTest::newRow("close wins") << "close" << 50 << false << 0 << -1;
    QTest::newRow("close then open") << "closeOpen" << 30 << true << 1 << 130;
    QTest::newRow("reclaim pump pulse") << "pump" << 50 << true << 1 << 100;
}

// The pull-in is a scheduled step: whatever runs meanwhile (the next control ticks, the
// operator's buttons) sees the valve not yet held, and the last command decides.
void TestDevOpOutputs::commandsDuringPullIn()
{
    QFETCH(QString, command);
    QFETCH(int, atMs);
    QFETCH(bool, openAfter);
    QFETCH(int, holds);
    QFETCH(int, openedAtMs);
    DevOpRig rig;
    DevOp *dev = rig.dev;
    dev->controlReclaimPump(true, false);
    // Lets the valve pulse of the pump start run out before the journal is cleared. The end of
    // that pulse also requests duty 45 and would otherwise be counted as a hold.
    ClockService::instance().advance(100);
    rig.sim->clearJournal();
    const qint64 t0 = ClockService::instance().elapsedMs();
    QObject ctx;
    if (!command.isEmpty())
        ClockService::instance().singleShot(atMs, &ctx, [&] {
            if (command == "open")
                dev->controlInkValvePWM(true);
            else if (command == "close")
                dev->controlInkValvePWM(false);
            else if (command == "closeOpen") {
                dev->controlInkValvePWM(false);
                dev->controlInkValvePWM(true);
            } else if (command == "pump") {
                // The pump is already running, so it is stopped first to make the next call a real
                // start. A pulse finishing on its own would add a second hold-duty request or
                // close the valve; the row allows neither.
                dev->controlReclaimPump(false, false);
                dev->controlReclaimPump(true, false);
            }
        });
    dev->controlInkValvePWM(true);
    QCOMPARE(ClockService::instance().elapsedMs(), t0);
    // Ticks of 10 ms through the pull-in and past it.
    qint64 openedAt = -1;
    // Thirty ticks cover 300 ms, well beyond the latest hold at 150. Only the first tick that sees
    // the valve open is recorded, and the value stays -1 if none does.
    for (int i = 0; i < 30; ++i) {
        ClockService::instance().advance(10);
        if (openedAt < 0 && dev->isInkValveOpen1())
            openedAt = ClockService::instance().elapsedMs() - t0;
    }
    QCOMPARE(dev->isInkValveOpen1(), openAfter);
    QCOMPARE(openedAt, qint64(openedAtMs));
    int holdRequests = 0;
    // Counts requests for duty 45, the hold duty of the reference build, so this test depends on
    // that profile being selected.
    for (const Req &r : rig.requests(PwmInk))
        holdRequests += r == Req(3, 45) ? 1 : 0;
    QCOMPARE(holdRequests, holds);
}

void TestDevOpOutputs::viscosityPump()
{
    DevOpRig rig;
    DevOp *d = rig.dev;
    d->controlViscosityPump(true);
    // The block goes out before the device is touched.
    QCOMPARE(trace(rig.sim), (QStringList{"fpga a459 10", "/dev/pwm 1 50", "/dev/pwm 3 0"}));
    // The block is sent ahead of the device requests but already carries the pump's bit, so the
    // flag has to be set before the block is built.
    QCOMPARE(int(quint8(rig.lastBlock()[9])) & 0x04, 0x04);

    rig.sim->clearJournal();
    d->controlViscosityPump(false);
    // The second stop finds the device closed, so it sends no further stop or close, only another
    // block.
    d->controlViscosityPump(false);
    QCOMPARE(trace(rig.sim), (QStringList{"fpga a459 10", "/dev/pwm 2 0", "/dev/pwm close", "fpga a459 10"}));
    QVERIFY(!d->isViscosityPumpOpen());

    rig.sim->clearJournal();
    d->controlViscosityPump(true);
    // Because stopping closed the device, this start has to open it again before the requests,
    // unlike the first start above.
    QCOMPARE(trace(rig.sim), (QStringList{"fpga a459 10", "/dev/pwm open", "/dev/pwm 1 50", "/dev/pwm 3 0"}));
    QVERIFY(d->isViscosityPumpOpen());
}

// Opening and closing exclude each other: starting one direction clears the flag of the other. The
// motor register takes 0 to open, 2 to close and 1 to stop.
void TestDevOpOutputs::reclaimTankMotor()
{
    DevOpRig rig;
    DevOp *d = rig.dev;
    d->controlReclaimTankOpen(true);
    QVERIFY(d->isReclaimTankOpenEnable());
    QVERIFY(!d->isReclaimTankCloseEnable());
    d->controlReclaimTankClose(true);
    QVERIFY(!d->isReclaimTankOpenEnable());
    QVERIFY(d->isReclaimTankCloseEnable());
    // Stopping the open direction while the tank is closing stops the motor as well, so both flags
    // clear and 1 is written. The stop that follows writes 1 again.
    d->controlReclaimTankOpen(false);
    QVERIFY(!d->isReclaimTankOpenEnable());
    QVERIFY(!d->isReclaimTankCloseEnable());
    d->controlReclaimTankClose(false);
    QCOMPARE(rig.writesTo(DevOp::RegTankMotor),
             (QList<QByteArray>{bytes({0}), bytes({2}), bytes({1}), bytes({1})}));
}

// The reading scales linearly with 4095 as 180 degrees: 910 * 180 / 4095 is exactly 40, and 2048
// gives 90.02, stored as 90. The rows also cover leading blanks and a missing line end.
void TestDevOpOutputs::temperatureFromAdcFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("degrees");
    QTest::newRow("4095") << QByteArray("4095\n") << 180;
    QTest::newRow("2048") << QByteArray("2048\n") << 90;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("910") << QByteArray("  910\n") << 40;
}

void TestDevOpOutputs::temperatureFromAdcFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, degrees);
    DevOpRig rig;
    QVERIFY(rig.root.writeFile(AdcFile, file));
    // The start value of 238 matches no row, so even the row expecting 0 shows that the result was
    // really written.
    unsigned char out = 0xEE;
    QCOMPARE(rig.dev->GetTemp(AdcFile, &out), 0);
    QCOMPARE(int(out), degrees);
}

QTEST_MAIN(TestDevOpOutputs)
#include "tst_devopoutputs.moc"
