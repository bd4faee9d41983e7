// The simulated panel's plant model, driven through the device layer in virtual time.

#include "../core/DevOpRig.h"
#include "platform/fpga/FpgaDigits.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

// Some tests build a bare SimPanel and use its register window, which pins the exact addresses and
// byte layout; others go through DevOpRig, where rig.dev writes as the device layer does and
// statusAfter() lets virtual time pass, then reads the status into the store. Time passed by
// successive calls adds up, so later expectations in a test depend on the earlier steps.
class TestSimPanel : public QObject {
    Q_OBJECT
private slots:
    void linkByteFollowsPrintParameterLoad();
    void healthyMachineAndLatchedFaults();
    void pressureFollowsGearPump();
    void inkTemperatureFollowsHeater();
    void reclaimTankOpensAndCloses();
    void reclaimTankFaults_data();
    void reclaimTankFaults();
    void productsWhilePrinting();
    void countersStepWithProducts_data();
    void countersStepWithProducts();
    void counterSettingsTakenWithoutLoad_data();
    void counterSettingsTakenWithoutLoad();
    void calendarReadBack();
    void randomCodesOnRequest();
    void identity();
    void identityFromEnvironment_data();
    void identityFromEnvironment();
    void writeSpaceForThePrintHead();
    void phaseDetectionPeaksAtTheCrystal_data();
    void phaseDetectionPeaksAtTheCrystal();
    void hvCurrentFollowsLevel();
};

// The phase samples at 256 and the status byte at 32 follow the crystal drive: highest at the
// panel's own frequency and oscillator code, invalid far from them, nothing without a ratio.
void TestSimPanel::phaseDetectionPeaksAtTheCrystal_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("peakSample");   // -1: below the one at the crystal's peak
    // The divisions truncate: 50000000 / 64000 gives 781, 66000 gives 757 and 72000 gives 694, so
    // a higher frequency means a smaller ratio.
    QTest::newRow("at the peak") << 50000000 / 64000 << 60 << true << 2000;
    QTest::newRow("frequency off") << 50000000 / 66000 << 60 << true << -1;
    QTest::newRow("voltage off") << 50000000 / 64000 << 48 << true << -1;
    QTest::newRow("far off: invalid") << 50000000 / 72000 << 60 << false << -1;
    QTest::newRow("no drive") << 0 << 60 << true << 0;
}

void TestSimPanel::phaseDetectionPeaksAtTheCrystal()
{
    QFETCH(int, ratio);
    QFETCH(int, code);
    QFETCH(bool, valid);
    QFETCH(int, peakSample);
    TestRoot root;
    SimPanel sim;
    // The peak is put at 50000000 / 781 = 64020, the frequency the truncated ratio really stands
    // for. With a plain 64000 the first row would sit slightly beside the peak.
    sim.setCrystalPeak(50000000 / (50000000 / 64000), 60);
    const std::unique_ptr<RegisterWindow> window = sim.registerWindow();
    const unsigned char r[2] = {quint8(ratio), quint8(ratio >> 8)};
    window->write(0xA418, r, 2);
    const unsigned char c = quint8(code);
    window->write(0xA408, &c, 1);
    unsigned char samples[128];
    window->read(256, samples, 128);
    unsigned char status = 0;
    window->read(32, &status, 1);
    // Starting at 0 with a strict comparison, all-zero samples leave best at 0 and bestPhase at
    // -1; among equal samples the first phase is kept.
    int best = 0, bestPhase = -1;
    for (int k = 0; k < 64; ++k) {
        const int v = qFromLittleEndian<quint16>(samples + 2 * k);
        if (v > best) {
            best = v;
            bestPhase = k;
        }
    }
    // The two top bits of the status byte are clear when the result is valid; the six below hold
    // the phase, which has to agree with the highest sample.
    QCOMPARE((status & 0xC0) == 0, valid);
    if (peakSample >= 0) {
        QCOMPARE(best, peakSample);
    } else {
        QVERIFY(best < 2000);
    }
    if (ratio && valid) {
        QCOMPARE(bestPhase, int(SimPanel::ChargePhase));
        QCOMPARE(status & 0x3F, int(SimPanel::ChargePhase));
    }
}

void TestSimPanel::hvCurrentFollowsLevel()
{
    TestRoot root;
    SimPanel sim;
    const std::unique_ptr<RegisterWindow> window = sim.registerWindow();
    // -1 lets level 0 read as no current; from there each level has to give strictly more than the
    // one before.
    int last = -1;
    for (int level : {0, 10, 50, 90}) {
        const unsigned char l = quint8(level);
        window->write(0xA42E, &l, 1);
        unsigned char cur[2];
        window->read(6, cur, 2);
        const int current = qFromLittleEndian<quint16>(cur);
        QVERIFY(current > last);
        last = current;
    }
}

// The link byte says whether print parameters were loaded: 0x58 before, 0x73 after a block
// whose link-code register holds 0x73.
void TestSimPanel::linkByteFollowsPrintParameterLoad()
{
    TestRoot root;
    SimPanel sim;
    const std::unique_ptr<RegisterWindow> window = sim.registerWindow();
    auto linkByte = [&] {
        unsigned char b = 0;
        window->read(16, &b, 1);
        return int(b);
    };
    QCOMPARE(linkByte(), 0x58);
    PrintParaRegs regs{};
    regs.linkCodeReg = 0x73;
    // A whole 60-byte block is written at once. Writing it again with link code 0 takes the byte
    // back to 0x58, so the latest block counts, not whether one was ever loaded.
    window->write(0xA400, reinterpret_cast<unsigned char *>(&regs), 60);
    QCOMPARE(linkByte(), 0x73);
    regs.linkCodeReg = 0;
    window->write(0xA400, reinterpret_cast<unsigned char *>(&regs), 60);
    QCOMPARE(linkByte(), 0x58);

    // The store's start-up compile loads them.
    DevOpRig rig;
    QCOMPARE(int(rig.statusAfter(10).fpgaAlive), 0x73);
}

void TestSimPanel::healthyMachineAndLatchedFaults()
{
    DevOpRig rig;
    const FpgaStatus &st = rig.statusAfter(10);
    QCOMPARE(st.faultBits & 0x82, 0);   // ink line on, head cover closed
    rig.sim->latchFaults(0x40);
    QCOMPARE(int(rig.statusAfter(10).faultBits), 0x40);
    rig.dev->resumeFault();
    QCOMPARE(int(rig.statusAfter(10).faultBits), 0);
}

void TestSimPanel::pressureFollowsGearPump()
{
    DevOpRig rig;
    QCOMPARE(int(rig.statusAfter(100).inkPressure), 0);
    rig.store->para.gearPumpValue = 130;
    rig.dev->WriteMoterPump();
    const int early = rig.statusAfter(200).inkPressure;
    const int later = rig.statusAfter(800).inkPressure;
    QVERIFY2(early > 0 && early < later, qPrintable(QString("%1 %2").arg(early).arg(later)));
    // The pressure settles at four times the pump value, 130 * 4 = 520, and gets there gradually.
    // The calls add up: this reading is 200 + 800 + 4000 ms after the pump was set.
    QVERIFY(qAbs(int(rig.statusAfter(4000).inkPressure) - 520) <= 2);
    QCOMPARE(rig.dev->fpgaRdD(78, 2), 130 / 4);   // gear-pump speed read back

    rig.store->para.gearPumpValue = 0;
    rig.dev->WriteMoterPump();
    QVERIFY(rig.statusAfter(5000).inkPressure < 10);
}

void TestSimPanel::inkTemperatureFollowsHeater()
{
    DevOpRig rig;
    const int ambient = rig.statusAfter(10).inkTempRaw;
    // The raw temperature counts quarter degrees, so 25 degrees read as 100.
    QCOMPARE(ambient, 25 * 4);
    rig.dev->controlHeater(true);
    const int warm = rig.statusAfter(60000).inkTempRaw;
    const int warmer = rig.statusAfter(240000).inkTempRaw;
    QVERIFY(warm > ambient && warmer > warm);
    QVERIFY(warmer / 4 > 35);   // above the default set-point: the heater control can switch off
    rig.dev->controlHeater(false);
    QVERIFY(rig.statusAfter(120000).inkTempRaw < warmer);
}

// Open: the position rises while the state says moving, until the open-end state; the monitor
// then stops the motor and the tank reports idle. Close: back to the closed end.
void TestSimPanel::reclaimTankOpensAndCloses()
{
    DevOpRig rig;
    rig.sim->setTankTravelSeconds(15);
    QCOMPARE(int(rig.statusAfter(100).tankState), 6);
    rig.dev->controlReclaimTankOpen(true);
    int last = 0, ticks = 0;
    // The position advances by one a second over 15 s, and polling every 100 ms gives about 150
    // readings. The one that finds the open end is not counted, and the bound of 400 ends the loop
    // if that state does not come.
    while (rig.statusAfter(100).tankState != 5 && ticks < 400) {
        const FpgaStatus &st = rig.store->status.fpgaStatus;
        QCOMPARE(int(st.tankState), 1);
        QVERIFY(st.tankPosition >= last);
        last = st.tankPosition;
        ++ticks;
    }
    QCOMPARE(int(rig.store->status.fpgaStatus.tankState), 5);
    QCOMPARE(int(rig.store->status.fpgaStatus.tankPosition), 15);
    QVERIFY(ticks >= 145 && ticks <= 150);
    rig.dev->controlReclaimTankOpen(false);
    QCOMPARE(int(rig.statusAfter(1000).tankState), 0);
    QCOMPARE(int(rig.store->status.fpgaStatus.tankPosition), 15);

    rig.dev->controlReclaimTankClose(true);
    // One second of closing takes the position from 15 to 14; the next 15 s are longer than the
    // rest of the way, so the tank has reached the closed end by then.
    QCOMPARE(int(rig.statusAfter(1000).tankState), 2);
    QCOMPARE(int(rig.store->status.fpgaStatus.tankPosition), 14);
    QCOMPARE(int(rig.statusAfter(15000).tankState), 6);
    QCOMPARE(int(rig.store->status.fpgaStatus.tankPosition), 0);
}

void TestSimPanel::reclaimTankFaults_data()
{
    QTest::addColumn<bool>("stuck");
    QTest::addColumn<int>("state");
    QTest::newRow("stuck") << true << 17;
    QTest::newRow("motor fault") << false << 16;
}

void TestSimPanel::reclaimTankFaults()
{
    QFETCH(bool, stuck);
    QFETCH(int, state);
    DevOpRig rig;
    rig.dev->controlReclaimTankOpen(true);
    QCOMPARE(int(rig.statusAfter(2000).tankState), 1);
    if (stuck)
        rig.sim->setTankStuck(true);
    else
        rig.sim->setTankMotorFault(true);
    // Two seconds of opening put the tank at 2. The fault then holds it there through the next 3 s
    // while the motor is still told to open.
    QCOMPARE(int(rig.statusAfter(3000).tankState), state);
    QCOMPARE(int(rig.store->status.fpgaStatus.tankPosition), 2);
    rig.dev->controlReclaimTankOpen(false);
    QCOMPARE(int(rig.statusAfter(100).tankState), 0);   // stopped part-way
}

void TestSimPanel::productsWhilePrinting()
{
    DevOpRig rig;
    rig.sim->setProductsPerSecond(5);
    QSignalSpy spy(rig.sim, &SimPanel::productPrinted);
    ClockService::instance().advance(1000);
    QCOMPARE(spy.count(), 0);   // not printing

    rig.dev->printCtrl(1);
    ClockService::instance().advance(2000);   // no read in between: the panel's own tick
    QCOMPARE(spy.count(), 10);
    QCOMPARE(spy.last().at(0).toUInt(), 10u);
    QCOMPARE(rig.statusAfter(0).productCount, 10u);

    // Control 2 holds the count: 3 s pass without a product. Control 1 goes on from 10 rather than
    // from 0, so one more second at 5 products gives 15.
    rig.dev->printCtrl(2);
    QCOMPARE(rig.statusAfter(3000).productCount, 10u);
    rig.dev->printCtrl(1);
    QCOMPARE(rig.statusAfter(1000).productCount, 15u);
    QCOMPARE(rig.store->status.fpgaStatus.totalCount, 15u);

    // 0x01 clears the product count and leaves the total at 15; 0x03 clears the total too.
    // statusAfter(0) reads without letting time pass, so no new product blurs the result.
    rig.dev->clearProductCnt(0x01);
    const FpgaStatus &st = rig.statusAfter(0);
    QCOMPARE(st.productCount, 0u);
    QCOMPARE(st.totalCount, 15u);
    rig.dev->clearProductCnt(0x03);
    QCOMPARE(rig.statusAfter(0).totalCount, 0u);
    rig.dev->printCtrl(0);
    QCOMPARE(rig.statusAfter(5000).productCount, 0u);
}

void TestSimPanel::countersStepWithProducts_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("products");
    QTest::addColumn<quint32>("readBack");
    // Read-backs hold one decimal digit in each four bits, so 1234 and three products give 0x1237,
    // not the hex form of 1237.
    QTest::newRow("counts up") << 1 << 9999 << 1 << 0 << 1234 << 3 << quint32(0x1237);
    // 9998 steps to 9999, the end, and the second product takes it back to start 5.
    QTest::newRow("wraps to start") << 5 << 9999 << 1 << 0 << 9998 << 2 << quint32(0x5);
    QTest::newRow("counts down") << 100 << 1 << -1 << 0 << 50 << 4 << quint32(0x46);
    // With repeat 3 the value steps once per three products: 7 products make two steps of 2, from
    // 10 to 14.
    QTest::newRow("repeat 3") << 0 << 99 << 2 << 3 << 10 << 7 << quint32(0x14);
}

void TestSimPanel::countersStepWithProducts()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(int, repeat);
    QFETCH(int, current);
    QFETCH(int, products);
    QFETCH(quint32, readBack);
    DevOpRig rig;
    CounterPara &c = rig.store->para.counter1;
    // Counters 1 and 3 get the same settings because they are read back in different places:
    // counter 1 at byte 8 of calendarReadBack, counter 3 in cnt3ReadBack.
    c = {end, start, step, repeat, current};
    rig.store->para.counter3 = {end, start, step, repeat, current};
    // A cleared flag makes the next writeFpgaCalandar() load the current value. The flag is set
    // afterwards, so later writes leave the running count alone.
    rig.store->status.cnt1Loaded = 0;
    rig.store->status.cnt3Loaded = 0;
    rig.dev->writeFpgaCalandar(false);
    rig.dev->readCalandarDat();
    QCOMPARE(qFromLittleEndian<quint32>(rig.store->status.calendarReadBack + 8), FpgaDigits::encode(current));
    rig.sim->setProductsPerSecond(1);
    rig.dev->printCtrl(1);
    ClockService::instance().advance(1000 * products);
    rig.dev->readCalandarDat();
    QCOMPARE(qFromLittleEndian<quint32>(rig.store->status.calendarReadBack + 8), readBack);
    QCOMPARE(rig.store->status.cnt3ReadBack, readBack);

    // A counter that is not flagged for loading keeps counting on.
    rig.dev->writeFpgaCalandar(false);
    rig.dev->readCalandarDat();
    QCOMPARE(rig.store->status.cnt3ReadBack, readBack);
    // Clearing counter 1 takes it back to its start.
    rig.dev->clearProductCnt(0x04);
    rig.dev->readCalandarDat();
    QCOMPARE(qFromLittleEndian<quint32>(rig.store->status.calendarReadBack + 8), FpgaDigits::encode(start));
}

void TestSimPanel::counterSettingsTakenWithoutLoad_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("newStep");
    QTest::addColumn<int>("newEnd");
    QTest::addColumn<quint32>("readBack");   // 10, two products, new settings, two more
    for (int counter = 1; counter <= 3; ++counter) {
        const QByteArray n = QByteArray::number(counter);
        // Every row changes its settings at 12, which is 10 plus two products. Step 5 gives 17 and
        // 22; end 13 gives 13, then start 7; step -3 gives 9 and 6.
        QTest::newRow("counter " + n + " step") << counter << 5 << 9999 << quint32(0x22);
        QTest::newRow("counter " + n + " end") << counter << 1 << 13 << quint32(0x7);
        QTest::newRow("counter " + n + " step down") << counter << -3 << 0 << quint32(0x6);
    }
}

void TestSimPanel::counterSettingsTakenWithoutLoad()
{
    // Settings written without a load of the current value: the FPGA counts on from where it
    // is, with the new step and end.
    QFETCH(int, counter);
    QFETCH(int, newStep);
    QFETCH(int, newEnd);
    QFETCH(quint32, readBack);
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    CounterPara *c[3] = {&p.counter1, &p.counter2, &p.counter3};
    for (CounterPara *one : c)
        *one = {9999, 7, 1, 0, 10};   // end, start, step, repeat, current
    rig.store->status.cnt1Loaded = rig.store->status.cnt2Loaded = rig.store->status.cnt3Loaded = 0;
    rig.dev->writeFpgaCalandar(false);
    rig.sim->setProductsPerSecond(1);
    rig.dev->printCtrl(1);
    ClockService::instance().advance(2000);

    c[counter - 1]->step = newStep;
    c[counter - 1]->end = newEnd;
    c[counter - 1]->current = 500;   // not loaded: the flags are set
    rig.dev->writeFpgaCalandar(false);
    ClockService::instance().advance(2000);
    rig.dev->readCalandarDat();
    const quint32 got[3] = {qFromLittleEndian<quint32>(rig.store->status.calendarReadBack + 8),
                            qFromLittleEndian<quint32>(rig.store->status.calendarReadBack + 12),
                            rig.store->status.cnt3ReadBack};
    // The two counters left alone have counted four products by 1, from 10 to 14; changing one
    // must not disturb them.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(got[i], i == counter - 1 ? readBack : quint32(0x14));
}

void TestSimPanel::calendarReadBack()
{
    // A leap day, and 61 s pass so that seconds and minute both move: 13:45:07 becomes 13:46:08.
    DevOpRig rig(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)));
    rig.dev->writeFpgaCalandar(false);
    ClockService::instance().advance(61000);
    rig.dev->readCalandarDat();
    const SysStatus &st = rig.store->status;
    const quint32 w = qFromLittleEndian<quint32>(st.calendarReadBack);
    const quint16 h = qFromLittleEndian<quint16>(st.calendarReadBack + 4);
    // Seconds, minutes, hour, day and month are packed into the first word from its lowest bits
    // up. The masks take each whole field, so the nine bits from 17 on must hold nothing but 29.
    QCOMPARE(int(w & 0x3F), 8);
    QCOMPARE(int(w >> 6 & 0x3F), 46);
    QCOMPARE(int(w >> 12 & 0x1F), 13);
    QCOMPARE(int(w >> 17 & 0x1FF), 29);
    QCOMPARE(int(w >> 26 & 0xF), 2);
    QCOMPARE(int(h >> 3 & 0xFFF), 2024);
    QCOMPARE(int(h & 7), 4);
    QCOMPARE(int(st.calendarReadBack[7]), 9);
    // 31 days of January and 29 of February make day 60 of the year.
    QCOMPARE(int(st.calendarReadBack2), 60);
}

void TestSimPanel::randomCodesOnRequest()
{
    DevOpRig rig;
    rig.sim->queueRandomCodes({0x0000000000123456ull, 0x9876543210987654ull});
    QCOMPARE(int(rig.statusAfter(10).randomCount), 2);
    unsigned char buf[16];
    rig.dev->fpgaRd(512, buf, 16);
    // Each code fills 8 bytes with the highest first, two decimal digits to a byte. The explicit
    // length is needed because the expected bytes begin with zeros, which would end a C string.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 8), QByteArray("\0\0\0\0\0\x12\x34\x56", 8));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf + 8), 8), QByteArray("\x98\x76\x54\x32\x10\x98\x76\x54", 8));
    QCOMPARE(int(rig.statusAfter(10).randomCount), 0);   // read out

    rig.sim->requestRandomCodes(40);
    // The status reports 32 of the 40 codes asked for. Reading 256 bytes takes out 32 codes of 8
    // bytes each, and the remaining 8 show up in the next status.
    QCOMPARE(int(rig.statusAfter(10).randomCount), 32);
    unsigned char codes[256];
    rig.dev->fpgaRd(512, codes, 256);
    for (unsigned char b : codes)
        QVERIFY((b >> 4) <= 9 && (b & 0xF) <= 9);
    QCOMPARE(int(rig.statusAfter(10).randomCount), 8);
}

void TestSimPanel::identity()
{
    DevOpRig rig;
    rig.dev->readbuilDat();
    QCOMPARE(int(rig.dev->readFpgaVersionNum()), 1);
    const SysStatus &st = rig.store->status;
    QCOMPARE(int(st.machineModel), 66);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(st.fpgaBuildBytes), 3), QByteArray("\x1A\x02\x1B"));
    QCOMPARE(int(st.fpgaChip), 2);
    rig.sim->setModel(73, 0x4005, 1);
    rig.dev->readbuilDat();
    rig.dev->readFpgaVersionNum();
    QCOMPARE(int(st.machineModel), 73);
    QCOMPARE(int(st.fpgaVersion), 0x4005);
    QCOMPARE(int(st.fpgaChip), 1);
}

void TestSimPanel::identityFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("buildDate");
    QTest::newRow("unset") << QByteArray() << 66 << 1 << 2 << true;
    QTest::newRow("model only") << QByteArray("73") << 73 << 1 << 2 << true;
    // The parts are model, version and chip in that order, separated by commas; the version may be
    // hex, and parts left out keep their defaults, as the row above shows.
    QTest::newRow("model, version, chip") << QByteArray("72, 0x5001, 1") << 72 << 0x5001 << 1 << true;
    QTest::newRow("not answering") << QByteArray("0") << 0 << 0 << 0 << false;
    QTest::newRow("not a number keeps the default") << QByteArray("Kv23") << 66 << 1 << 2 << true;
}

void TestSimPanel::identityFromEnvironment()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, chip);
    QFETCH(bool, buildDate);
    // SimPanel takes the setting while it is constructed, so the variable can be removed straight
    // away and does not reach the panels of later tests.
    qputenv("TARVEL_SIM_MODEL", setting);
    SimPanel sim;
    qunsetenv("TARVEL_SIM_MODEL");
    unsigned char id[20] = {};
    // One 20-byte block holds the chip at 0, the build date at 1 to 3, the model at 4 and the
    // version at 18, the last two low byte first.
    QCOMPARE(sim.fpgaRead(236, id, 20), 20);
    QCOMPARE(int(id[0]), chip);
    QCOMPARE(int(qFromLittleEndian<quint16>(id + 4)), model);
    QCOMPARE(int(qFromLittleEndian<quint16>(id + 18)), version);
    QCOMPARE(id[1] == 26 && id[2] == 2 && id[3] == 27, buildDate);
    if (!buildDate)
        QCOMPARE(int(id[1] | id[2] | id[3]), 0);
}

// What the simulated print head reads: the print data, the control words and character RAM,
// and one signal per product.
void TestSimPanel::writeSpaceForThePrintHead()
{
    DevOpRig rig;
    QByteArray columns(5 * 40, '\0');
    // 7 is odd, so the 200 byte values are all different and a shifted or lost byte shows up in
    // the comparison.
    for (int i = 0; i < columns.size(); ++i)
        columns[i] = char(i * 7);
    unsigned char zeros[15] = {};
    rig.dev->fpgaWr(0, zeros, 15);
    rig.dev->fpgaWr(15, reinterpret_cast<unsigned char *>(columns.data()), int(columns.size()));
    QCOMPARE(rig.sim->writeSpace(15, int(columns.size())), columns);
    QCOMPARE(rig.sim->writeSpace(0, 15), QByteArray(15, '\0'));

    rig.store->status.variNum = 1;
    rig.store->status.vars[0] = vars_t{};
    rig.store->status.vars[0].digits = 4;
    rig.store->status.vars[0].width = 40;
    rig.store->status.vars[0].type = 12;   // random code: each product brings one
    rig.dev->writeFpgaVariCtrl();
    QCOMPARE(rig.sim->variableCount(), 1);
    QCOMPARE(rig.sim->variableControlWords().value(0), DevOp::variableControlWord(rig.store->status.vars[0]));

    QList<quint32> seen;
    connect(rig.sim, &SimPanel::productPrinted, this, [&](quint32 n) {
        seen << n;
        QCOMPARE(rig.sim->printControl(), 1);
    });
    rig.sim->setProductsPerSecond(2);
    rig.dev->printCtrl(1);
    // 2 products a second for 1.5 s make 3. Each asks for one random code and nothing reads them
    // out, so 3 are waiting at the end.
    ClockService::instance().advance(1500);
    QCOMPARE(seen, (QList<quint32>{1, 2, 3}));
    QCOMPARE(rig.sim->randomCodesWaiting(), 3);
}

QTEST_MAIN(TestSimPanel)
#include "tst_simpanel.moc"
