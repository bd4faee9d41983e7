/*
 * Drives the panel's hardware: the FPGA register window, the PWM channels, the switched outputs
 * and the serial links. Register writes made here pass through fpgaWr() and reads through
 * fpgaRd(), which also keeps a shadow of what was last read. The pump and valve methods switch
 * their line or channel and record the state in a flag; pumpValveCtrl() then packs the flags and
 * the settings into one register block. Settings and status live in the shared SysPara object, and
 * methods that cannot work without it return early when it is null.
 */
#include "core/DevOp.h"

#include "core/BuildProfile.h"
#include "platform/fpga/VarCtrlWord.h"
#include "core/CharRamPool.h"
#include "core/DacTableWriter.h"
#include "core/PrintParaCache.h"
#include "core/PrintParaCompiler.h"
#include "core/PowerLink.h"
#include "core/Public.h"
#include "core/RandomCodeLog.h"
#include "core/SysParaUart2Store.h"
#include "core/Uart2Link.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/fpga/FpgaDigits.h"
#include "platform/MessageBoxService.h"

#include <QDebug>
#include <QtEndian>
#include <cstdio>
#include <cstring>

// A latch: pumpValveCtrl() fills it from its argument while it is zero and leaves it alone
// afterwards. The viscosity correction for room temperature stays off until then.
int hadGetIndoorTemperature = 0;

namespace {
const char *const FpgaPath = "/dev/fpga_driver";
const char *const PwmReclaimPath = "/dev/pwm1";
const char *const PwmViscosityPath = "/dev/pwm";
const char *const PwmInkPath = "/dev/am335x_ink_pwm";
const char *const ButtonsPath = "/dev/buttons";
const char *const OutputsPath = "/dev/print_contrl";
const char *const AdcPath = "/dev/adc";

constexpr int PulseDutyFull = 90;
constexpr int InkValvePullInDuty = 100;
constexpr int InkValvePullInMs = 100;
constexpr int InkValvePulseMs = 50;
constexpr int ReclaimPulseDuty = 50;

// The remainder of a negative number is negative in C++, so the size is added and the remainder
// taken again: address -1 gives the last slot. Addresses a whole shadow size apart share one slot.
int shadowIndex(int addr) { return ((addr % DevOp::ReadShadowSize) + DevOp::ReadShadowSize) % DevOp::ReadShadowSize; }
} // namespace

DevOp::DevOp(SysPara *sysParaArg) : QObject(nullptr), sysPara(sysParaArg)
{
    // Until a first read succeeds, a closed register window therefore reads as zeros.
    std::memset(readShadow, 0, sizeof readShadow);

    fdFpga = panelDevices.registerWindow(FpgaPath);
    qDebug() << (fdFpga->isOpen() ? "fpga_driver ok." : "fpga_driver false.");

    fdPwmReclaim = panelDevices.ioctlDevice(PwmReclaimPath);
    // A device that fails to open is only logged; construction goes on, so the program also starts
    // without the hardware.
    int ret = fdPwmReclaim->open(IoctlDevice::Mode::ReadOnly);
    if (ret < 0)
        qDebug() << "pwm_sp open error,ret:" << ret;
    fdPwmViscosity = panelDevices.ioctlDevice(PwmViscosityPath);
    ret = fdPwmViscosity->open(IoctlDevice::Mode::ReadOnly);
    if (ret < 0)
        qDebug() << "pwm_sp open error,ret:" << ret;
    fdPwmInk = panelDevices.ioctlDevice(PwmInkPath);
    ret = fdPwmInk->open(IoctlDevice::Mode::ReadOnly);
    if (ret < 0)
        qDebug() << "pwm_ink open error,ret:" << ret;

    fdButtons = panelDevices.ioctlDevice(ButtonsPath);
    fdButtons->open(IoctlDevice::Mode::ReadOnly);
    fdOutputs = panelDevices.ioctlDevice(OutputsPath);
    fdOutputs->open(IoctlDevice::Mode::ReadWrite);
    fdAdc = panelDevices.ioctlDevice(AdcPath);
    fdAdc->open(IoctlDevice::Mode::ReadOnly);
    temperatureInput = panelDevices.temperatureInput();

    // serial links: the power-controller port opens here
    powerLink = std::make_unique<PowerLink>();
    // Goes through powerLink, so the link has to be created first.
    comForPower_init();
    uart2Store = std::make_unique<SysParaUart2Store>(sysPara);
    // The link gets a plain pointer to the store, so the store must be created before it and kept
    // for as long as the link is used.
    uart2Link = std::make_unique<Uart2Link>(uart2Store.get());
    randomCodeLog = std::make_unique<RandomCodeLog>(
        [this](int addr, unsigned char *buf, int len) { return fpgaRd(addr, buf, len); });

    releaseValveOpen = mixValveOpen = inkValveOpen = inkValveOpen1 = cycleValveOpen = 0;
    compressPumpOpen = viscosityPumpOpen = mainInkPumpOpen = reclaimPumpOpen = 0;
    reclaimTankOpenEnable = reclaimTankCloseEnable = beeperEnable = 0;
    redLightEnable = greenLightEnable = yellowLightEnable = heaterEnable = 0;

    // Fills the table setOscillatorVoltage() looks up, in sections of different slope: 1 to 11
    // give 11, 12 gives 19, 20 gives 35, 21 gives 39, 49 gives 67, 50 gives 68, 89 gives 87, and
    // from 90 on the value is its own result.
    for (int v = 0; v < 100; ++v) {
        int t;
        if (v == 0)
            t = 0;
        else if (v <= 11)
            t = 11;
        else if (v <= 20)
            t = 2 * v - 5;
        else if (v <= 49)
            t = v + 18;
        else if (v <= 89)
            t = 68 + (v - 50) / 2;
        else
            t = v;
        oscTable[v] = static_cast<unsigned char>(t);
    }

    if (!sysPara)
        MessageBoxService::critical(nullptr, tr("错误"), tr("DevOp构造函数的sysParam不能为空"), MessageBoxService::Ok);
}

DevOp::~DevOp() = default;

// ---------------------------------------------------------------------------------------------
// Register window

int DevOp::fpgaWr(int addr, unsigned char *data, int len)
{
    // The tap records the write before the window is checked, so it also sees writes that a closed
    // window drops.
    if (writeTap)
        writeTap->append({addr, QByteArray(reinterpret_cast<const char *>(data), qMax(0, len))});
    if (!fdFpga->isOpen())
        return fdFpga->handle();
    return fdFpga->write(addr, data, len);
}

int DevOp::fpgaRd(int addr, unsigned char *buf, int len)
{
    if (len <= 0)
        return 0;
    if (!fdFpga->isOpen()) {
        // With the window closed the caller gets the bytes last read from these addresses, and the
        // return value is the handle instead of a count.
        for (int i = 0; i < len; ++i)
            buf[i] = readShadow[shadowIndex(addr + i)];
        return fdFpga->handle();
    }
    const int got = fdFpga->read(addr, buf, len);
    // A short or failed read counts as no data: the whole buffer becomes zero, so no caller sees
    // new bytes mixed with old ones. The zeros go into the shadow too.
    if (got < len)
        std::memset(buf, 0, size_t(len));
    for (int i = 0; i < len; ++i)
        readShadow[shadowIndex(addr + i)] = buf[i];
    return got;
}

int DevOp::fpgaWrD(int addr, unsigned value, int len)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    // Sends the low bytes first and drops the rest: 0x1234 with len 2 goes out as 34 12, with len
    // 1 as 34 alone. A length outside 0 to 4 is pulled to the nearer limit.
    return fpgaWr(addr, bytes, qBound(0, len, 4));
}

int DevOp::fpgaRdD(int addr, int len)
{
    if (len > 4) {
        std::printf("!!!!!!!!!!!!!!!ERROR! ,Line:%d  File:%s  Fun:%s\n", 816, "DevOp.cpp", "fpgaRdD");
        std::fflush(stdout);
        return 0;
    }
    // Zeroed first, so a read of fewer than four bytes is extended with zeros and a length of zero
    // or less yields 0.
    unsigned char bytes[4] = {0, 0, 0, 0};
    fpgaRd(addr, bytes, len);
    return int(qFromLittleEndian<quint32>(bytes));
}

int DevOp::fpgaWrBytes(int addr, const void *data, int len)
{
    return fpgaWr(addr, const_cast<unsigned char *>(static_cast<const unsigned char *>(data)), len);
}

// ---------------------------------------------------------------------------------------------
// Register operations

int DevOp::printCtrl(int mode) { return fpgaWrD(RegPrintCtrl, unsigned(mode), 1); }

int DevOp::printCtrl2(int)
{
    if (!sysPara)
        return -1;
    PrintParaRegs &regs = sysPara->para.printParaRegs;
    // Bit 4 is forced on by bit 0 of printBits3; otherwise it follows the printing state.
    const bool bit4 = (sysPara->para.printBits3 & 0x01) ? true : sysPara->status.printing != 0;
    regs.printBits1 = quint8(bit4 ? (regs.printBits1 | 0x10) : (regs.printBits1 & ~0x10));
    // Each write is one run of bytes starting at the named field, so the order and size of the
    // fields after it in PrintParaRegs must match the registers.
    fpgaWrBytes(RegPrintBits, &regs.xStart, 12);
    return fpgaWrBytes(RegStepPrint, &regs.jumpStart, 8);
}

int DevOp::clearProductCnt(unsigned mask) { return fpgaWrD(RegClearCnt, mask, 1); }

int DevOp::resumeFault() { return fpgaWrD(RegResumeFault, 1, 1); }

int DevOp::highVoltageCtrl(int level) { return fpgaWrD(RegHvLevel, unsigned(level), 1); }

int DevOp::maxHighVoltageDACCtrl(int value)
{
    if (sysPara)
        sysPara->status.hvDacFlag = 0;
    return fpgaWrD(RegHvDacLimit, unsigned(value), 2);
}

// The phase is kept in the record as well, so that record and register agree; without a record the
// register is still written.
int DevOp::setPhaseByHand(int phase)
{
    if (sysPara)
        sysPara->para.printParaRegs.phaseManual = quint8(phase);
    return fpgaWrD(RegPhaseManual, unsigned(phase), 1);
}

int DevOp::setPhaseDetectVoltageDutyCycle(int duty)
{
    if (!sysPara)
        return -1;
    // Multiplying before dividing keeps the precision: duty 25 at a divide ratio of 100 gives 25 *
    // 100 / 50 = 50. The low 16 bits are sent.
    return fpgaWrD(RegPhaseDetectDuty, unsigned(duty * int(sysPara->para.printParaRegs.divideRatio) / 50), 2);
}

int DevOp::setBlickLightPeriod(int period) { return fpgaWrD(RegBlinkPeriod, unsigned(period), 2); }

int DevOp::setOscillatorVoltage(int v)
{
    // The table has entries for 0 to 99 only; any other value leaves the register as it was and
    // returns 0.
    if (v > 99 || v < 0)
        return 0;
    return fpgaWrD(RegOscVoltage, oscTable[v], 1);
}

int DevOp::setDivideRatio(int ratio) { return fpgaWrD(RegDivideRatio, unsigned(ratio), 2); }

int DevOp::setLastLineEndPointFixedValue(int value)
{
    if (!sysPara)
        return -1;
    // The scale depends on the top three bits of the FPGA version, so readFpgaVersionNum() must
    // have run before; a version still at 0 selects 3891. A value of 500 gives 127 with factor 255
    // and 1945 with factor 3891. The product is formed in 64 bits so that it cannot overflow.
    const int k = ((sysPara->status.fpgaVersion >> 13) & 0x7) == 1 ? 255 : 3891;
    return fpgaWrD(RegLastLineEnd, unsigned(qint64(value) * k / 1000), 2);
}

int DevOp::WriteMoterPump()
{
    if (!sysPara)
        return -1;
    return fpgaWrD(RegGearPump, sysPara->para.gearPumpValue, 2);
}

// A step of 0 becomes 1. A negative step becomes its complement to 100000000: -1 turns into
// 99999999, and adding that modulo 100000000 counts down by one.
quint32 DevOp::stepDigits(qint64 step)
{
    if (step == 0)
        step = 1;
    else if (step < 0)
        step += 100000000;
    return FpgaDigits::encode(step);
}

int DevOp::writeFpgaCalandar(bool)
{
    if (!sysPara)
        return -1;
    SysParaRecord &p = sysPara->para;
    SysStatus &st = sysPara->status;
    CalendarRegs &cal = p.calendarRegs;

    // The clock is read once, so date and time belong to the same moment even at midnight.
    const QDateTime now = ClockService::instance().now();
    const QDate d = now.date();
    const QTime t = now.time();
    // Seconds take bits 0 to 5, minutes 6 to 11, hours 12 to 16, the day 17 to 21 and the month 26
    // to 29. Bits 22 to 25 become zero, and the top two bits keep what the record held.
    cal.dateTime = (cal.dateTime & 0xC0000000u) | quint32(t.second()) | quint32(t.minute()) << 6
                   | quint32(t.hour()) << 12 | quint32(d.day()) << 17 | quint32(d.month()) << 26;
    const int y = d.year();
    const bool leap = (y % 400 == 0) || (y % 4 == 0 && y % 100 != 0);
    // The weekday (Monday 1 to Sunday 7) sits in bits 0 to 2, the year in bits 3 to 14 and the
    // leap-year mark in bit 15. Friday 2026-02-27 gives 5 + 2026 * 8 = 16213.
    cal.yearWeekday = quint16(d.dayOfWeek() | (y & 0xFFF) << 3 | (leap ? 0x8000 : 0));
    // Weeks are counted by ISO 8601, so the last days of December can already be week 1 and the
    // first days of January still week 52 or 53.
    cal.isoWeek = quint8(d.weekNumber());

    cal.cnt1Current = FpgaDigits::encode(p.counter1.current);
    cal.cnt2Current = FpgaDigits::encode(p.counter2.current);
    cal.cnt1End = FpgaDigits::encode(p.counter1.end);
    cal.cnt2End = FpgaDigits::encode(p.counter2.end);
    cal.cnt1Repeat = quint16(p.counter1.repeat);
    cal.cnt2Repeat = quint16(p.counter2.repeat);
    cal.cnt1Step = stepDigits(p.counter1.step);
    cal.cnt2Step = stepDigits(p.counter2.step);
    cal.cnt1Start = FpgaDigits::encode(p.counter1.start);
    cal.cnt2Start = FpgaDigits::encode(p.counter2.start);
    // One bit for each counter whose loaded flag is 0: counters 1 and 3 pending give 1 + 4 = 5.
    // The flags are set to 1 further down, so a caller that wants a counter loaded again must
    // clear its flag before calling.
    cal.loadFlags = quint8((st.cnt1Loaded == 0 ? 1 : 0) + (st.cnt2Loaded == 0 ? 2 : 0) + (st.cnt3Loaded == 0 ? 4 : 0));
    int ret = fpgaWrBytes(RegCalendar, &cal, sizeof cal);

    CounterRegs &c3 = p.counterRegs;
    c3.cnt3Current = FpgaDigits::encode(p.counter3.current);
    c3.cnt3End = FpgaDigits::encode(p.counter3.end);
    c3.cnt3Repeat = quint32(p.counter3.repeat);
    c3.cnt3Step = stepDigits(p.counter3.step);
    c3.cnt3Start = FpgaDigits::encode(p.counter3.start);
    fpgaWrBytes(RegCounter3, &c3, sizeof c3);

    p.hiddenValueDigits = FpgaDigits::encode(p.hiddenValue);
    st.cnt1Loaded = st.cnt2Loaded = st.cnt3Loaded = 1;

    if (p.cnt1GroupEnable && p.cnt2GroupEnable) {
        writeCnt1GroupSetting(true);
        writeCnt2GroupSetting(true);
    }
    return ret;
}

int DevOp::writeCounterGroups(const CounterGroupTable &table, bool enabled, int countReg, int indexReg, int rowReg,
                              int zeroBytesWhenOff)
{
    if (!enabled) {
        // Switching off zeroes the count register and, when zeroBytesWhenOff is above 1, the bytes
        // after it; that length must not exceed these 16 bytes.
        unsigned char zeros[16] = {};
        return fpgaWr(countReg, zeros, zeroBytesWhenOff);
    }
    // The table holds 50 rows; a larger count byte would read past it.
    const int count = qMin<int>(table.rowCount, CounterGroupTable::MaxRows);
    int ret = fpgaWrD(countReg, unsigned(count), 1);
    for (int i = 0; i < count; ++i) {
        const CounterGroupRow &r = table.rows[i];
        unsigned char row[12];
        // A row is sent as start and end in the digit form of FpgaDigits, then the loop count as a
        // plain binary number, four bytes each with the low byte first.
        qToLittleEndian<quint32>(FpgaDigits::encode(r.start), row);
        qToLittleEndian<quint32>(FpgaDigits::encode(r.end), row + 4);
        qToLittleEndian<qint32>(r.loop, row + 8);
        // The row register is one shared address, so the index must be written before each row to
        // say which one follows.
        fpgaWrD(indexReg, unsigned(i), 1);
        ret = fpgaWr(rowReg, row, 12);
    }
    return ret;
}

int DevOp::writeCnt1GroupSetting(bool)
{
    if (!sysPara)
        return -1;
    return writeCounterGroups(sysPara->para.cnt1Groups, sysPara->para.cnt1GroupEnable != 0, RegCnt1GroupCount,
                              RegCnt1GroupIndex, RegCnt1GroupRow, 1);
}

int DevOp::writeCnt2GroupSetting(bool)
{
    if (!sysPara)
        return -1;
    return writeCounterGroups(sysPara->para.cnt2Groups, sysPara->para.cnt2GroupEnable != 0, RegCnt2GroupCount,
                              RegCnt2GroupIndex, RegCnt2GroupRow, 14);
}

quint64 DevOp::variableControlWord(const vars_t &v)
{
    return VarCtrlWord::build(Public::getType(v.type), v.digits, v.width, v.startColPos, v.startRowPos, v.endRowPos,
                              v.charRamAddr);
}

int DevOp::writeFpgaVariCtrl()
{
    if (!sysPara)
        return -1;
    // Calendar and counters go out before the variables, and each variable's glyph strip before
    // its control word.
    writeFpgaCalandar(false);
    SysStatus &st = sysPara->status;
    // Eight records exist; a larger count would run past them.
    const int count = qBound(0, int(st.variNum), 8);
    int ret = fpgaWrD(RegVariNum, unsigned(count), 1);
    for (int i = 0; i < count; ++i) {
        const vars_t &v = st.vars[i];
        const quint8 *strip = CharRamPool::strip(v);
        if (v.ramValid && strip && v.charRamAddr >= 0) {
            // The length is the smaller of what the record claims and what the pool holds, so the
            // write never reads past the end of the strip.
            const int len = qMin(v.ramCols * v.ramBytesPerCol, CharRamPool::stripSize(v));
            if (len > 0)
                fpgaWrBytes(RegCharRam + v.charRamAddr, strip, len);
        }
        // The words all go to the same address one after another, in the order of the records.
        QByteArray word = VarCtrlWord::toBytes(variableControlWord(v));
        ret = fpgaWr(RegVariCtrl, reinterpret_cast<unsigned char *>(word.data()), 8);
    }
    return ret;
}

int DevOp::writeFpgaPrintPara(bool quiet)
{
    if (!sysPara)
        return -1;
    return quiet ? PrintParaCache::compileQuiet(*this, *sysPara) : PrintParaCompiler(*this, *sysPara).compile(false);
}

void DevOp::set_totalSynPulseNum(bool)
{
    if (sysPara)
        PrintParaCompiler(*this, *sysPara).setTotalSynPulseNum();
}

void DevOp::writeDacValue2Fpga()
{
    if (sysPara)
        DacTableWriter(*this).write(sysPara->voltTableAlt);
}

void DevOp::readFgaStatus()
{
    // The registers are read straight over the record, so FpgaStatus must match their layout byte
    // for byte. After a short read the whole record is zero.
    if (sysPara)
        fpgaRd(0, reinterpret_cast<unsigned char *>(&sysPara->status.fpgaStatus), sizeof(FpgaStatus));
}

void DevOp::ReadSomeDataForLostPrint()
{
    if (sysPara)
        fpgaRd(70, sysPara->status.lostPrintData, sizeof sysPara->status.lostPrintData);
}

void DevOp::ReadCnt1GroupStatus()
{
    if (!sysPara)
        return;
    // Counter 1 uses registers 400 to 403 for the value and 404 for the row; counter 2 follows in
    // the same form from 405. The bytes are stored as they come, without byte-order conversion.
    fpgaRd(400, reinterpret_cast<unsigned char *>(&sysPara->status.cnt1GroupReadBack), 4);
    fpgaRd(404, &sysPara->status.cnt1GroupRow, 1);
}

void DevOp::ReadCnt2GroupStatus()
{
    if (!sysPara)
        return;
    fpgaRd(405, reinterpret_cast<unsigned char *>(&sysPara->status.cnt2GroupReadBack), 4);
    fpgaRd(409, &sysPara->status.cnt2GroupRow, 1);
}

void DevOp::readCalandarDat()
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    fpgaRd(384, st.calendarReadBack, 16);
    fpgaRd(436, reinterpret_cast<unsigned char *>(&st.cnt3ReadBack), 4);
    fpgaRd(440, reinterpret_cast<unsigned char *>(&st.calendarReadBack2), 2);
}

int DevOp::readFpgaVersionNum()
{
    if (!sysPara)
        return 0;
    SysStatus &st = sysPara->status;
    fpgaRd(236, &st.fpgaChip, 1);
    st.fpgaVersion = quint16(fpgaRdD(254, 2));
    return st.fpgaVersion;
}

void DevOp::readbuilDat()
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    // machineModel and the six bytes after it; the build bytes are bytes 4-6 of that area.
    fpgaRd(240, reinterpret_cast<unsigned char *>(&st.machineModel), 8);
    // These three reads must stay after the eight-byte read, which also runs over the build bytes
    // and would overwrite them.
    fpgaRd(237, &st.fpgaBuildBytes[0], 1);
    fpgaRd(238, &st.fpgaBuildBytes[1], 1);
    fpgaRd(239, &st.fpgaBuildBytes[2], 1);
}

void DevOp::readSyncCounterAtZero()
{
    if (sysPara)
        fpgaRd(244, sysPara->status.syncCounterAtZero, 8);
}

void DevOp::readPhaseDetectHighTm()
{
    if (sysPara)
        fpgaRd(256, sysPara->status.phaseSamples, sizeof sysPara->status.phaseSamples);
}

// ---------------------------------------------------------------------------------------------
// Output lines

int DevOp::setOutput(int line, bool on, bool inverted)
{
    // The level is the request number and the line its argument. On an inverted line, on sends 0
    // and off sends 1.
    const unsigned long level = (on != inverted) ? 1 : 0;
    return fdOutputs->request(level, unsigned(line));
}

int DevOp::controlCompressPump(bool on)
{
    setOutput(LineCompressor, on, true);
    // The flag has to change before pumpValveCtrl(), which builds its block from the flags. The
    // argument 0 leaves the room-temperature latch as it is.
    compressPumpOpen = on;
    return pumpValveCtrl(0);
}

int DevOp::controlMainInkPump(bool on)
{
    const int ret = setOutput(LineMainInkPump, on, true);
    // Here only the line is switched; the new flag reaches the FPGA with the next mainInkCtrl() or
    // pumpValveCtrl().
    mainInkPumpOpen = on;
    return ret;
}

int DevOp::controlBeeper(bool on)
{
    const int ret = setOutput(LineBeeper, on, true);
    beeperEnable = on;
    return ret;
}

int DevOp::controlHeater(bool on)
{
    setOutput(LineHeater, on, true);
    heaterEnable = on;
    return pumpValveCtrl(0);
}

int DevOp::controlInkValve(bool on)
{
    setOutput(LineInkValve, on, false);
    inkValveOpen = on;
    return pumpValveCtrl(0);
}

int DevOp::controlCycleValve(bool on)
{
    setOutput(LineCycleValve, on, false);
    cycleValveOpen = on;
    return pumpValveCtrl(0);
}

int DevOp::controlMixValve(bool on)
{
    setOutput(LineMixValve, on, false);
    mixValveOpen = on;
    return pumpValveCtrl(0);
}

int DevOp::controlReleaseValve(bool on)
{
    setOutput(LineReleaseValve, on, false);
    releaseValveOpen = on;
    return pumpValveCtrl(0);
}

// Leaves the cycle valve open and the reclaim pump at full power, with the rest of the circuit
// off. The ink valve is already off when the reclaim pump starts, so that start gives it one short
// pulse.
void DevOp::inkCircuitToRest()
{
    controlCompressPump(false);
    controlCycleValve(true);
    controlInkValve(false);
    controlInkValvePWM(false);
    controlMainInkPump(false);
    controlMixValve(false);
    controlReclaimPump(true, true);
    controlViscosityPump(false);
    controlReleaseValve(false);
}

// Leaves the reclaim pump, the viscosity pump and the release valve as they are, unlike
// inkCircuitToRest().
void DevOp::inkOutputsOff()
{
    controlCompressPump(false);
    controlCycleValve(false);
    controlInkValve(false);
    controlInkValvePWM(false);
    controlMainInkPump(false);
    controlMixValve(false);
}

int DevOp::controlRedLight(bool on)
{
    const int ret = setOutput(LineRedLamp, on, false);
    redLightEnable = on;
    return ret;
}

int DevOp::controlGreenLight(bool on)
{
    const int ret = setOutput(LineGreenLamp, on, false);
    greenLightEnable = on;
    return ret;
}

int DevOp::controlYellowLight(bool on)
{
    const int ret = setOutput(LineYellowLamp, on, false);
    yellowLightEnable = on;
    return ret;
}

int DevOp::powerOff() { return fdOutputs->request(0, LinePower); }

// ---------------------------------------------------------------------------------------------
// PWM channels, tank motor, ink-circuit registers

int DevOp::controlReclaimPump(bool on, bool fullPower)
{
    if (on) {
        int duty = PulseDutyFull;
        // A stored power of 0 counts as not set, so the pump then runs at the full 90.
        if (!fullPower && sysPara && sysPara->para.reclaimPumpPower != 0)
            duty = sysPara->para.reclaimPumpPower;
        fdPwmReclaim->request(1, PwmPeriod);
        fdPwmReclaim->request(3, unsigned(duty));
        reclaimPumpOpen = 1;
        // Starting the pump pulses the ink valve unless that valve is held open. The valve does
        // the same for an idle pump after its pull-in; the two pulse helpers never call back, so
        // this cannot loop.
        if (inkValveOpen1 == 0)
            controlInkValvePWM2();
    } else {
        fdPwmReclaim->request(0);
        reclaimPumpOpen = 0;
    }
    return pumpValveCtrl(0);
}

int DevOp::controlInkValvePWM(bool on)
{
    // Every command, on or off, takes a new number, and a scheduled step acts only while its own
    // number is the latest. Switched on at 0 ms and off at 60 ms, the step due at 100 ms finds a
    // newer number and does nothing.
    const quint64 command = ++m_inkValveCommand;
    m_inkValvePullIn = on;
    if (!on) {
        fdPwmInk->request(0);
        inkValveOpen1 = 0;
        return pumpValveCtrl(0);
    }
    // Full drive pulls the valve in; the hold duty follows 100 ms later as a scheduled step, as
    // the control tick commands the valve and nothing waits inside the tick. A later command
    // for the valve given meanwhile wins.
    fdPwmInk->request(2, 1);
    fdPwmInk->request(3, InkValvePullInDuty);
    fdPwmInk->request(1, PwmPeriod);
    ClockService::instance().singleShot(InkValvePullInMs, this, [this, command] {
        if (command != m_inkValveCommand)
            return;
        m_inkValvePullIn = false;
        fdPwmInk->request(3, unsigned(BuildProfile::current().inkValveHoldDuty));
        fdPwmInk->request(1, PwmPeriod);
        // The valve counts as open only from here, so for the first 100 ms after the command
        // inkValveOpen1 does not yet show it.
        inkValveOpen1 = 1;
        if (reclaimPumpOpen == 0)
            controlReclaimPump2();
        pumpValveCtrl(0);
    });
    // Returned at once, before the hold duty is set; the result of the later block write reaches
    // no caller.
    return 0;
}

void DevOp::controlInkValvePWM2()
{
    // A pull-in under way drives the valve already; its hold must not be cut by a pulse's end.
    if (m_inkValvePullIn)
        return;
    // The number is read but not raised: a pulse must give way to a real command and must not
    // cancel one. inkValveOpen1 stays untouched as well, so a pulse never counts as an open valve.
    const quint64 command = m_inkValveCommand;
    fdPwmInk->request(2, 1);
    fdPwmInk->request(3, InkValvePullInDuty);
    fdPwmInk->request(1, PwmPeriod);
    // The pulse ends 50 ms later by switching the valve off; not when a command for the valve
    // came meanwhile.
    ClockService::instance().singleShot(InkValvePulseMs, this, [this, command] {
        if (command != m_inkValveCommand)
            return;
        fdPwmInk->request(3, unsigned(BuildProfile::current().inkValveHoldDuty));
        fdPwmInk->request(1, PwmPeriod);
        fdPwmInk->request(0);
    });
}

// Sets period and duty and switches the channel off again straight away. reclaimPumpOpen is not
// changed, so the control block does not show the pump as running.
void DevOp::controlReclaimPump2()
{
    fdPwmReclaim->request(1, PwmPeriod);
    fdPwmReclaim->request(3, ReclaimPulseDuty);
    fdPwmReclaim->request(0);
}

int DevOp::controlViscosityPump(bool on)
{
    viscosityPumpOpen = on;
    const int ret = pumpValveCtrl(0);
    if (on) {
        // Switching off closes the device, so a later start has to open it again. Switching off
        // twice is harmless, as a closed device gets no request.
        if (!fdPwmViscosity->isOpen())
            fdPwmViscosity->open(IoctlDevice::Mode::ReadOnlyNonBlocking);
        fdPwmViscosity->request(1, 50);
        fdPwmViscosity->request(3, 0);
    } else if (fdPwmViscosity->isOpen()) {
        fdPwmViscosity->request(2);
        fdPwmViscosity->close();
    }
    return ret;
}

int DevOp::controlReclaimTankOpen(bool on)
{
    // Both tank methods write the same register: 0 opens, 2 closes and 1 is sent for off. The last
    // call wins, so switching opening off also ends a closing; that is why each method clears the
    // other's flag.
    const int ret = fpgaWrD(RegTankMotor, on ? 0 : 1, 1);
    reclaimTankOpenEnable = on;
    reclaimTankCloseEnable = 0;
    return ret;
}

int DevOp::controlReclaimTankClose(bool on)
{
    const int ret = fpgaWrD(RegTankMotor, on ? 2 : 1, 1);
    reclaimTankCloseEnable = on;
    reclaimTankOpenEnable = 0;
    return ret;
}

int DevOp::mainInkCtrl()
{
    if (!sysPara)
        return -1;
    return fpgaWrD(RegPumpValve, inkControlByte(), 1);
}

unsigned char DevOp::inkControlByte() const
{
    const SysStatus &st = sysPara->status;
    // The parts are added, not combined bit by bit, so inkCtrlBase must leave the bits worth 2, 4
    // and 8 clear. Base 1 with the release valve open and the self-check done gives 1 + 8 + 2 =
    // 11. The caller must have checked sysPara.
    return static_cast<unsigned char>(st.inkCtrlBase + (releaseValveOpen ? 8 : 0) + (mainInkPumpOpen ? 4 : 0)
                                      + (st.selfCheckDone ? 2 : 0));
}

int DevOp::pumpValveCtrl(int ambientKnown)
{
    if (!sysPara)
        return -1;
    const SysParaRecord &p = sysPara->para;
    const SysStatus &st = sysPara->status;
    unsigned char block[10];
    block[0] = inkControlByte();
    // Without bit 0 of gearPumpFlags the setpoint is sent divided by five: 300 goes out as 60.
    const int pressure = (p.gearPumpFlags & 0x01) ? p.pressureSetpoint : p.pressureSetpoint / 5;
    qToLittleEndian<quint16>(quint16(pressure), block + 1);
    // The product is cut to 16 bits, so intervals up to 655 arrive whole.
    qToLittleEndian<quint16>(quint16(qint64(p.pumpInterval) * 100), block + 3);

    if (hadGetIndoorTemperature == 0)
        hadGetIndoorTemperature = ambientKnown;
    qint64 v = p.viscositySetpoint;
    if (hadGetIndoorTemperature != 0) {
        // Correction starts at a room temperature of 36 and stops growing at 40, where the three
        // choices take off 3, 5 and 8 percent. At 38 a setpoint of 1000 becomes 982, 970 or 952.
        const qint64 d = qMin(st.indoorTemp - 35, 5);
        if (d >= 1) {
            switch (p.viscosityAdjustSelect) {
            case 1: v = v - v * 3 * d / 500; break;
            case 2: v = v - v * d / 100; break;
            case 3: v = v - v * 8 * d / 500; break;
            default: break;
            }
        }
    }
    qToLittleEndian<quint16>(quint16(v), block + 5);
    block[7] = quint8(p.reclaimPumpPower);
    block[8] = quint8(p.temperatureSetpoint);
    // These six bits carry the flags of the other pumps and valves; the main ink pump and the
    // release valve travel in the first byte, which mainInkCtrl() can also send alone.
    block[9] = quint8((reclaimPumpOpen ? 0x01 : 0) | (compressPumpOpen ? 0x02 : 0) | (viscosityPumpOpen ? 0x04 : 0)
                      | (cycleValveOpen ? 0x08 : 0) | (inkValveOpen ? 0x10 : 0) | (mixValveOpen ? 0x20 : 0));
    return fpgaWr(RegPumpValve, block, sizeof block);
}

// Scales the 12-bit reading so that 4095 becomes 180; 2048 gives 90, with the fraction dropped.
// When the input cannot be read the result is -1 and *out keeps its old value.
int DevOp::GetTemp(QString path, unsigned char *out)
{
    int raw = 0;
    if (!temperatureInput->readRaw(path, &raw))
        return -1;
    *out = static_cast<unsigned char>(qint64(raw) * 180 / 4095);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Serial links and random-code log

void DevOp::comForPower_init() { powerLink->comForPower_init(); }
int DevOp::Heartbeat(char alive) { return powerLink->Heartbeat(alive); }
char DevOp::getPowerSource() { return powerLink->getPowerSource(); }

void DevOp::uart2Init() { uart2Link->uart2Init(); }
void DevOp::sendCom(const char *buf, int len) { uart2Link->sendCom(buf, len); }
void DevOp::sendCom(QString s) { uart2Link->sendCom(s); }
void DevOp::SmallDisp(const unsigned char *text, const unsigned char *value) { uart2Link->SmallDisp(text, value); }
void DevOp::BigDisp(const unsigned char *text, const unsigned char *value) { uart2Link->BigDisp(text, value); }
void DevOp::RecDim() { uart2Link->RecDim(); }
void DevOp::DatToDisp2() { uart2Link->DatToDisp2(); }
void DevOp::DatToDisp(const char *text, bool big) { uart2Link->DatToDisp(text, big); }
int DevOp::recUart2() { return uart2Link->recUart2(); }
void DevOp::readCom(char mode, QByteArray recData, int addr) { uart2Link->readCom(mode, recData, addr); }
// The two checksum calls are static in Uart2Link and need no open link.
void DevOp::GetCRC(const unsigned char *data, int length, unsigned char *out) { Uart2Link::GetCRC(data, length, out); }
bool DevOp::ValidCRC(const unsigned char *frame, int length) { return Uart2Link::ValidCRC(frame, length); }

void DevOp::Read_RanddomFromFpga()
{
    if (!sysPara)
        return;
    SysStatus &s = sysPara->status;
    // The count comes from the last status read, so readFgaStatus() has to run before this for new
    // codes to be noticed.
    randomCodeLog->collect(s.fpgaStatus.randomCount, s.randomDigits, s.randomExportCount);
}

QString DevOp::RandTxtBakup(char force)
{
    if (!sysPara)
        return RandomCodeLog::exportMessage(RandomCodeLog::Export::NotDue);
    return RandomCodeLog::exportMessage(randomCodeLog->exportLogs(force, sysPara->status.randomExportCount));
}
