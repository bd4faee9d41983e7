/*
 * Simulates the print controller's FPGA, its device nodes and the machine behind them, so that the
 * program's writes, reads and requests get plausible answers without hardware. The window and
 * device classes pass their calls to SimPanel, which stores writes in one byte array, keeps a
 * journal and builds the read space afresh for each read. Time moves in catchUp: it runs on a 50
 * ms tick and before register access, device requests and rate changes, so elapsed time is
 * simulated under the old settings. advancePlant computes the new state, and catchUp then reports
 * the products counted.
 */
#include "platform/SimPanel.h"

#include "platform/SimPowerController.h"
#include "platform/SimRtuLine.h"

#include "platform/ClockService.h"
#include "platform/FileTemperatureInput.h"
#include "platform/PanelPaths.h"
#include "platform/fpga/FpgaDigits.h"
#include "platform/fpga/FpgaImage.h"
#include "platform/fpga/VarCtrlWord.h"

#include <QFile>
#include <QStringList>
#include <QRandomGenerator>
#include <QtEndian>
#include <array>
#include <cmath>

namespace {

// Write space.
constexpr int RegOscVoltage = 0xA408;
constexpr int RegDivideRatio = 0xA418;
constexpr int RegLinkCode = 0xA42F;
constexpr int RegHvLevel = 0xA42E;
constexpr int RegPrintCtrl = 0xA440;
constexpr int RegClearCnt = 0xA441;
constexpr int RegTankMotor = 0xA442;
constexpr int RegResumeFault = 0xA443;
constexpr int RegVariNum = FpgaImage::VarCountAddr;
constexpr int RegVariCtrl = FpgaImage::VarCtrlAddr;
constexpr int RegPumpValve = 0xA459;
constexpr int RegGearPump = 0xA470;
constexpr int RegCalendar = 0xB100;
constexpr int RegCounter3 = 0xB150;

// Read space.
constexpr int RdRandomCodes = 512;
constexpr int RdHalfFlightTime = 18;
constexpr int RdPhasePosition = 20;
constexpr int RdPhaseResult = 24;
constexpr int RdPhaseStatus = 32;
constexpr int RdPhaseMarks = 42;
constexpr int RdPhaseSamples = 256;

// Phase detection: 64 samples of the longest high level per phase, one drop period = 32 phases.
constexpr int PhaseSamples = 64;
constexpr int PhasesPerPeriod = 32;
constexpr double SampleFullScale = 2000.0;
constexpr double CrystalWidthHz = 2500.0;
constexpr double CrystalWidthCode = 15.0;
constexpr double DetectionFloor = 0.05;   // relative drop quality below which detection fails
constexpr double DivideClockHz = 50000000.0;

constexpr int TickMs = 50;
constexpr int RandomTypeCode = 12;
constexpr double PressurePerGearStep = 4.0;
constexpr double PressureTauMs = 500.0;
constexpr double HeaterTargetC = 65.0;
constexpr double InkTempTauMs = 120000.0;

// The drops' charge over the phases, highest at the charge phase: 0.5 + 0.5 cos.
const std::array<double, PhaseSamples> phaseShape = [] {
    std::array<double, PhaseSamples> shape{};
    for (int k = 0; k < PhaseSamples; ++k)
        shape[size_t(k)] = 0.5 + 0.5 * std::cos(2 * M_PI * (k - SimPanel::ChargePhase) / PhasesPerPeriod);
    return shape;
}();

void put16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// The QPointer turns null when the panel is destroyed, so a window that outlives it reports
// failure with -1 instead of reaching a dead object.
class SimRegisterWindow : public RegisterWindow {
public:
    explicit SimRegisterWindow(SimPanel *panel) : m_panel(panel) {}
    int handle() const override { return m_panel ? 3 : -1; }
    int write(int addr, const unsigned char *data, int len) override
    {
        return m_panel ? m_panel->fpgaWrite(addr, data, len) : -1;
    }
    int read(int addr, unsigned char *buf, int len) override
    {
        return m_panel ? m_panel->fpgaRead(addr, buf, len) : -1;
    }

private:
    QPointer<SimPanel> m_panel;
};

// Keeps the open state of one device path so that the journal gets one Open and one Close entry
// per session: opening twice adds nothing, and the destructor closes what is still open. Requests
// fail with -1 unless the device is open and the panel exists.
class SimIoctlDevice : public IoctlDevice {
public:
    SimIoctlDevice(SimPanel *panel, const QString &path) : m_panel(panel), m_path(path) {}
    ~SimIoctlDevice() override { close(); }
    int open(Mode) override
    {
        if (!m_panel)
            return -1;
        if (!m_open) {
            m_open = true;
            m_panel->deviceOpened(m_path);
        }
        return handle();
    }
    void close() override
    {
        if (m_open && m_panel)
            m_panel->deviceClosed(m_path);
        m_open = false;
    }
    int handle() const override { return (m_open && m_panel) ? 4 : -1; }
    int request(unsigned long req, unsigned long arg) override
    {
        if (handle() < 0)
            return -1;
        return m_panel->deviceRequest(m_path, req, arg);
    }

private:
    QPointer<SimPanel> m_panel;
    QString m_path;
    bool m_open = false;
};

class SimTemperatureInput : public TemperatureInput {
public:
    explicit SimTemperatureInput(SimPanel *panel) : m_panel(panel) {}
    bool readRaw(const QString &panelPath, int *raw) override
    {
        return m_panel && m_panel->readTemperature(panelPath, raw);
    }

private:
    QPointer<SimPanel> m_panel;
};

} // namespace

SimPanel *SimPanel::s_current = nullptr;

SimPanel::SimPanel(QObject *parent) : QObject(parent), m_journalLimit(s_defaultJournalLimit)
{
    m_write = QByteArray(0x10000, '\0');
    bool ok = false;
    const double rate = qEnvironmentVariable("TARVEL_SIM_PRODUCTS_PER_S").toDouble(&ok);
    if (ok && rate >= 0)
        m_productsPerSecond = rate;
    const int hz = qEnvironmentVariableIntValue("TARVEL_SIM_CRYSTAL_HZ", &ok);
    if (ok && hz > 0)
        m_crystalHz = hz;
    const int code = qEnvironmentVariableIntValue("TARVEL_SIM_CRYSTAL_CODE", &ok);
    if (ok && code >= 0 && code <= 255)
        m_crystalCode = code;
    // "model[,version[,chip]]", numbers in C notation; model 0 is a board that does not answer.
    const QStringList model = qEnvironmentVariable("TARVEL_SIM_MODEL").split(',', Qt::SkipEmptyParts);
    if (!model.isEmpty()) {
        const uint m = model[0].trimmed().toUInt(&ok, 0);
        if (ok && m <= 0xFFFF) {
            // Left-out parts keep the panel's defaults, except that model 0 zeroes them too. Base
            // 0 reads C prefixes, so 0x10 is 16 and 010 is 8.
            const uint v = model.size() > 1 ? model[1].trimmed().toUInt(nullptr, 0) : (m == 0 ? 0 : m_version);
            const uint c = model.size() > 2 ? model[2].trimmed().toUInt(nullptr, 0) : (m == 0 ? 0 : m_chip);
            setModel(quint16(m), quint16(v), quint8(c));
        }
    }
    m_lastMs = ClockService::instance().elapsedMs();
    s_current = this;
    armTick();
}

SimPanel::~SimPanel()
{
    m_powerController.reset();
    m_rtuLine.reset();
    if (s_current == this)
        s_current = nullptr;
}

SimPanel *SimPanel::current() { return s_current; }

void SimPanel::startSerialPeers()
{
    // A peer is kept only once it has started, so a failed start is tried again on the next call
    // and a running peer is left alone.
    if (!m_powerController) {
        auto power = std::make_unique<SimPowerController>();
        if (power->start())
            m_powerController = std::move(power);
    }
    if (!m_rtuLine) {
        auto line = std::make_unique<SimRtuLine>();
        if (line->start())
            m_rtuLine = std::move(line);
    }
}

std::unique_ptr<RegisterWindow> SimPanel::registerWindow(const QString &panelPath)
{
    Q_UNUSED(panelPath);
    return std::make_unique<SimRegisterWindow>(this);
}

std::unique_ptr<IoctlDevice> SimPanel::ioctlDevice(const QString &panelPath)
{
    return std::make_unique<SimIoctlDevice>(this, panelPath);
}

std::unique_ptr<TemperatureInput> SimPanel::temperatureInput() { return std::make_unique<SimTemperatureInput>(this); }

int SimPanel::s_defaultJournalLimit = 100000;

void SimPanel::setDefaultJournalLimit(int entries) { s_defaultJournalLimit = qMax(0, entries); }

// Stamps the entry and drops the oldest beyond the limit; a limit of 0 records nothing, which also
// leaves writes() and journalFor() empty.
void SimPanel::note(Entry e)
{
    if (m_journalLimit == 0)
        return;
    e.timeMs = ClockService::instance().elapsedMs();
    m_journal.push_back(std::move(e));
    while (int(m_journal.size()) > m_journalLimit)
        m_journal.pop_front();
}

QList<SimPanel::Entry> SimPanel::journal() const { return QList<Entry>(m_journal.begin(), m_journal.end()); }

void SimPanel::setJournalLimit(int entries)
{
    m_journalLimit = qMax(0, entries);
    while (int(m_journal.size()) > m_journalLimit)
        m_journal.pop_front();
}

QList<SimPanel::Entry> SimPanel::journalFor(const QString &device) const
{
    QList<Entry> out;
    for (const Entry &e : m_journal)
        if (e.device == device)
            out << e;
    return out;
}

QList<SimPanel::Entry> SimPanel::writes(int addr) const
{
    QList<Entry> out;
    for (const Entry &e : m_journal)
        if (e.kind == Entry::Write && (addr < 0 || e.address == addr))
            out << e;
    return out;
}

// The result has len bytes whatever the address: places never written or outside the array read as
// 0, so callers can index it without checking the address.
QByteArray SimPanel::writeSpace(int addr, int len) const
{
    QByteArray out(qMax(0, len), '\0');
    for (int i = 0; i < len; ++i)
        if (addr + i >= 0 && addr + i < m_write.size())
            out[i] = m_write[addr + i];
    return out;
}

int SimPanel::writeByte(int addr) const
{
    return (addr >= 0 && addr < m_write.size()) ? quint8(m_write[addr]) : 0;
}

quint16 SimPanel::le16(int addr) const { return quint16(writeByte(addr) | (writeByte(addr + 1) << 8)); }

quint32 SimPanel::le32(int addr) const { return quint32(le16(addr)) | (quint32(le16(addr + 2)) << 16); }

int SimPanel::fpgaWrite(int addr, const unsigned char *data, int len)
{
    // The sum is done in 64 bits so that a large addr plus len cannot overflow past the test;
    // applyWrite relies on this bound when it copies.
    if (addr < 0 || len < 0 || qint64(addr) + len > WriteSpaceLimit)
        return -1;
    // Order matters: the time up to now runs under the old registers, then the write is journalled
    // and applied, and the signal comes last so that listeners such as SimHead read the new state.
    catchUp();
    const QByteArray bytes(reinterpret_cast<const char *>(data), len);
    Entry e;
    e.kind = Entry::Write;
    static const QString fpga = QString::fromLatin1(FpgaDevice);   // shared by every entry
    e.device = fpga;
    e.address = addr;
    e.data = bytes;
    note(e);
    applyWrite(addr, bytes);
    emit registersWritten(addr, len);
    return len;
}

void SimPanel::applyWrite(int addr, const QByteArray &bytes)
{
    const int len = int(bytes.size());
    // Grows to at least double to avoid a resize per write, capped at WriteSpaceLimit: from
    // 0x10000 bytes, a write ending at 0x10010 gives 0x20000 if the limit allows.
    if (addr + len > m_write.size())
        m_write.resize(qMin<int>(WriteSpaceLimit, qMax<int>(addr + len, int(m_write.size()) * 2)), '\0');
    std::copy(bytes.begin(), bytes.end(), m_write.begin() + addr);
    auto covers = [&](int reg) { return reg >= addr && reg < addr + len; };

    if (covers(RegPrintCtrl)) {
        const int mode = quint8(bytes[RegPrintCtrl - addr]);
        if (mode != m_printCtrl) {
            // Going to 1 from any mode but 2 or 3 clears the phase, so the first product comes a
            // full interval later; from 2 or 3 the running phase is kept. Writing the same mode
            // again changes nothing.
            if (mode == 1 && m_printCtrl != 2 && m_printCtrl != 3)
                m_productPhaseMs = 0;
            m_printCtrl = mode;
            emit printControlChanged(mode);
        }
    }
    if (covers(RegClearCnt)) {
        // Bit 0 clears the product count, bit 1 the total, and bits 2 to 4 send counters 1 to 3
        // back to their start: 0x0C resets counters 1 and 2.
        const quint8 mask = quint8(bytes[RegClearCnt - addr]);
        if (mask & 0x01)
            m_productCount = 0;
        if (mask & 0x02)
            m_totalCount = 0;
        for (int i = 0; i < 3; ++i)
            if (mask & (0x04 << i)) {
                m_counters[i].current = m_counters[i].start;
                m_counters[i].repeatDone = 0;
            }
    }
    if (covers(RegTankMotor)) {
        m_tankCmd = quint8(bytes[RegTankMotor - addr]);
        m_tankStopCommanded = m_tankCmd == 1;
    }
    if (covers(RegResumeFault) && quint8(bytes[RegResumeFault - addr]) == 1)
        m_latchedFaults = 0;
    // The count must come first: it empties the list, and each 8-byte write at RegVariCtrl then
    // appends one word. Three variables take one count write and three word writes; words sent
    // without a new count pile up behind the old ones.
    if (addr == RegVariNum && len >= 1) {
        m_varCount = quint8(bytes[0]);
        m_varWords.clear();
    }
    if (addr == RegVariCtrl && len == 8)
        m_varWords << VarCtrlWord::fromBytes(bytes);
    if (addr == RegCalendar && len >= 52)
        loadCalendar();
    if (addr == RegCounter3 && len >= 20)
        loadCounter3();
    advancePlant(0);   // states that follow a command at once (tank moving, ...)
}

void SimPanel::loadCalendar()
{
    const quint32 w = le32(RegCalendar);
    const quint16 h = le16(RegCalendar + 4);
    const int second = int(w & 0x3F);
    // Each hand-over loads the calendar; local time is converted once a minute (no clock
    // change falls inside a minute).
    const quint64 minute = (quint64(h) << 32) | (w & ~quint32(0x3F));
    // The key holds everything but the seconds. Within one minute only those are added to the
    // stored epoch, so 10:15:17 to 10:15:18 moves the base by 1000 ms without a time-zone
    // conversion. Six bits can also hold 60 to 63, which take the other branch and fail there as
    // an invalid time.
    if (second < 60 && m_calendarMinuteValid && minute == m_calendarMinute) {
        m_calendarBaseEpochMs = m_calendarMinuteEpochMs + second * 1000;
        m_calendarBaseMs = ClockService::instance().elapsedMs();
        m_calendarSet = true;
    } else {
        const QDate date(int((h >> 3) & 0xFFF), int((w >> 26) & 0xF), int((w >> 17) & 0x1FF));
        const QTime time(int((w >> 12) & 0x1F), int((w >> 6) & 0x3F), second);
        const QDateTime dt(date, time);
        if (dt.isValid()) {
            m_calendarBaseEpochMs = dt.toMSecsSinceEpoch();
            m_calendarBaseMs = ClockService::instance().elapsedMs();
            m_calendarSet = true;
            m_calendarMinute = minute;
            m_calendarMinuteEpochMs = m_calendarBaseEpochMs - second * 1000;
            m_calendarMinuteValid = true;
        }
    }
    m_loadFlags = quint8(writeByte(RegCalendar + 6));
    const struct {
        // Byte offsets within the block; the fields of both counters are interleaved, and repeat
        // is 16 bits wide here while loadCounter3 reads 32.
        int current, end, repeat, step, start;
    } at[2] = {{8, 16, 24, 28, 36}, {12, 20, 26, 32, 40}};
    for (int i = 0; i < 2; ++i)
        takeCounter(m_counters[i], m_loadFlags & (1 << i), le32(RegCalendar + at[i].current),
                    le32(RegCalendar + at[i].end), le16(RegCalendar + at[i].repeat),
                    le32(RegCalendar + at[i].step), le32(RegCalendar + at[i].start));
}

void SimPanel::loadCounter3()
{
    // The load flag for counter 3 comes from the last calendar block, so that block has to be
    // written before this one.
    takeCounter(m_counters[2], m_loadFlags & 0x04, le32(RegCounter3), le32(RegCounter3 + 4), le32(RegCounter3 + 8),
                le32(RegCounter3 + 12), le32(RegCounter3 + 16));
}

// End, repeat, step and start count from every write; the load flag governs only the current
// value (and the repeat run that goes with it).
void SimPanel::takeCounter(Counter &c, bool load, quint32 current, quint32 end, quint32 repeat, quint32 step,
                           quint32 start)
{
    c.end = FpgaDigits::decode(end);
    c.repeat = repeat;
    const qint64 s = FpgaDigits::decode(step);
    // Steps are ten's complement over 8 digits: 99999999 means -1 and 99999990 means -10, while
    // values below 50000000 count up.
    c.step = s >= 50000000 ? s - 100000000 : s;
    c.start = FpgaDigits::decode(start);
    if (load) {
        c.current = FpgaDigits::decode(current);
        c.repeatDone = 0;
    }
}

qint64 SimPanel::counterValue(int counter) const
{
    return (counter >= 1 && counter <= 3) ? m_counters[counter - 1].current : 0;
}

void SimPanel::stepCounters()
{
    for (Counter &c : m_counters) {
        // With a repeat of 3 the value stays for three products and moves after the third; 0
        // counts as 1.
        if (++c.repeatDone < qMax<quint32>(1, c.repeat))
            continue;
        c.repeatDone = 0;
        c.current += c.step;
        // Passing the end returns to start, reaching it does not: start 1, end 5 and step 2 give
        // 1, 3, 5, 1.
        if ((c.step > 0 && c.current > c.end) || (c.step < 0 && c.current < c.end))
            c.current = c.start;
        if (c.current < 0 || c.current > 99999999)
            c.current = c.start;
    }
}

int SimPanel::fpgaRead(int addr, unsigned char *buf, int len)
{
    if (addr < 0 || len < 0)
        return -1;
    catchUp();
    QByteArray space(ReadSpaceSize, '\0');
    buildReadSpace(space, addr, addr + len);
    for (int i = 0; i < len; ++i)
        buf[i] = (addr + i < ReadSpaceSize) ? quint8(space[addr + i]) : 0;
    // Codes read out leave the FPGA's buffer.
    if (addr <= RdRandomCodes && addr + len > RdRandomCodes) {
        // Codes are removed only after they were copied out, and only whole ones: 20 bytes read
        // from 512 take away two. A read that does not include byte 512 removes none.
        const int read = qMin<int>(int(m_randomCodes.size()), (addr + len - RdRandomCodes) / 8);
        m_randomCodes.remove(0, read);
    }
    return len;
}

QDateTime SimPanel::calendarNow() const
{
    if (!m_calendarSet)
        return ClockService::instance().wallClock();
    return m_calendarOffset.wallClock(m_calendarBaseEpochMs + ClockService::instance().elapsedMs() - m_calendarBaseMs);
}

quint16 SimPanel::hvCurrentAt(int level) { return quint16(level > 0 ? 20 + level / 5 : 0); }

void SimPanel::calibratedHvSamples(quint16 samples[10])
{
    // What the tuning page's high-voltage run reads at the levels 0, 10 ... 80; 90 repeats 80.
    for (int i = 0; i < 9; ++i)
        samples[i] = hvCurrentAt(10 * i);
    samples[9] = samples[8];
}

void SimPanel::buildReadSpace(QByteArray &s, int from, int to) const
{
    // The phase detection and the calendar cost most: built only when the read reaches them.
    const auto reaches = [from, to](int lo, int hi) { return from < hi && lo < to; };
    // Quarter degrees: 65.0 reads as 260, and temperatures below zero read as 0.
    put16(s, 4, quint16(qMax(0.0, std::round(m_inkTemp * 4))));
    put16(s, 6, hvCurrentAt(writeByte(RegHvLevel)));
    put16(s, 10, m_inkLevel);
    put16(s, 12, quint16(qBound(0.0, std::round(m_pressure), 65535.0)));
    s[16] = char(writeByte(RegLinkCode) == 0x73 ? 0x73 : 0x58);
    s[17] = char(m_faultBits | m_latchedFaults);
    const quint16 visc = le16(RegPumpValve + 5);
    put16(s, 22, visc ? visc : 1200);
    put32(s, 36, m_productCount);
    s[49] = char(m_tankState);
    put16(s, 50, quint16(m_tankPosMs / 1000));
    s[55] = char(qMin<int>(32, int(m_randomCodes.size())));
    put32(s, 56, m_totalCount);
    put16(s, 78, quint16(le16(RegGearPump) / 4));
    if (reaches(RdHalfFlightTime, RdPhaseMarks + 2) || reaches(RdPhaseSamples, RdPhaseSamples + 2 * PhaseSamples))
        buildPhaseDetection(s);

    // A board that does not answer (model 0) reads no build date either.
    const bool answers = m_model != 0;
    s[236] = char(m_chip);
    s[237] = char(answers ? 26 : 0);
    s[238] = char(answers ? 2 : 0);
    s[239] = char(answers ? 27 : 0);
    put16(s, 240, m_model);
    put16(s, 254, m_version);

    if (reaches(384, 442)) {
        const QDateTime now = calendarNow();
        const QDate d = now.date();
        const QTime t = now.time();
        put32(s, 384, quint32(t.second()) | quint32(t.minute()) << 6 | quint32(t.hour()) << 12
                          | quint32(d.day()) << 17 | quint32(d.month()) << 26);
        put16(s, 388, quint16(d.dayOfWeek() | (d.year() & 0xFFF) << 3 | (QDate::isLeapYear(d.year()) ? 0x8000 : 0)));
        s[391] = char(d.weekNumber());
        put32(s, 392, FpgaDigits::encode(m_counters[0].current));
        put32(s, 396, FpgaDigits::encode(m_counters[1].current));
        put32(s, 436, FpgaDigits::encode(m_counters[2].current));
        put16(s, 440, quint16(d.dayOfYear()));
    }

    // Codes are stored most significant byte first, unlike the little-endian fields around them.
    for (int i = 0; i < qMin<int>(32, int(m_randomCodes.size())); ++i)
        qToBigEndian(m_randomCodes[i], s.data() + RdRandomCodes + 8 * i);

    // Applied last so that an override wins over whatever the simulation put there; bytes outside
    // the space are skipped.
    for (auto it = m_readOverrides.constBegin(); it != m_readOverrides.constEnd(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            if (it.key() + i >= 0 && it.key() + i < s.size())
                s[it.key() + i] = it.value()[i];
}

void SimPanel::buildPhaseDetection(QByteArray &s) const
{
    // Without a divide ratio the crystal is not driven: no detection runs, nothing is reported.
    const int ratio = le16(RegDivideRatio);
    if (ratio == 0)
        return;
    // A ratio of 1000 gives 50 kHz. The distances from the crystal's peak are then counted in
    // widths.
    const double hz = DivideClockHz / ratio;
    const double dHz = (hz - m_crystalHz) / CrystalWidthHz;
    const double dCode = (writeByte(RegOscVoltage) - m_crystalCode) / CrystalWidthCode;
    // Both errors multiply, so each must be small. At the right code the floor of 0.05 is reached
    // about 1.73 widths away, some 4300 Hz; at the right frequency, 25 codes off still passes and
    // 26 fails.
    const double quality = std::exp(-dHz * dHz) * std::exp(-dCode * dCode);
    const bool valid = quality >= DetectionFloor;
    const double amplitude = std::round(SampleFullScale * quality);

    quint8 result[8] = {};
    for (int k = 0; k < PhaseSamples; ++k) {
        const quint16 sample = quint16(std::round(amplitude * phaseShape[size_t(k)]));
        put16(s, RdPhaseSamples + 2 * k, sample);
        // Marks phases above half the amplitude. At the full 2000 the threshold is 1000, which up
        // to 7 phases either side of the charge phase exceed, 15 in each period; bit k goes to
        // byte k / 8.
        if (valid && sample > amplitude / 2)
            result[k / 8] |= quint8(1 << (k % 8));
    }
    for (int b = 0; b < 8; ++b)
        s[RdPhaseResult + b] = char(result[b]);
    // A failed detection sets the top two bits; samples and marks are still filled in, while the
    // result bits stay 0 and flight time and position are not written.
    s[RdPhaseStatus] = char(ChargePhase | (valid ? 0 : 0xC0));
    if (valid) {
        put16(s, RdHalfFlightTime, HalfFlightTime);
        put16(s, RdPhasePosition, quint16(ChargePhase * 2 * ratio / PhasesPerPeriod));
    }
    s[RdPhaseMarks] = char(ChargePhase - 3);
    s[RdPhaseMarks + 1] = char(ChargePhase + 3);
}

void SimPanel::setCrystalPeak(int hz, int oscCode)
{
    m_crystalHz = qMax(1, hz);
    m_crystalCode = qBound(0, oscCode, 255);
}

int SimPanel::deviceRequest(const QString &device, unsigned long req, unsigned long arg)
{
    catchUp();
    Entry e;
    e.kind = Entry::Request;
    e.device = device;
    e.request = req;
    e.arg = arg;
    note(e);
    if (device == OutputDevice)
        m_outputLevels[int(arg)] = int(req);
    return 0;
}

void SimPanel::deviceOpened(const QString &device)
{
    Entry e;
    e.kind = Entry::Open;
    e.device = device;
    note(e);
}

void SimPanel::deviceClosed(const QString &device)
{
    Entry e;
    e.kind = Entry::Close;
    e.device = device;
    note(e);
}

bool SimPanel::readTemperature(const QString &panelPath, int *raw)
{
    // A file at the panel path takes precedence, so a reading can be supplied from outside;
    // without it the panel's own value is given.
    if (QFile::exists(PanelPaths::resolve(panelPath)))
        return FileTemperatureInput().readRaw(panelPath, raw);
    *raw = m_chassisAdc;
    return true;
}

void SimPanel::setProductsPerSecond(double rate)
{
    catchUp();
    m_productsPerSecond = qMax(0.0, rate);
}

void SimPanel::setModel(quint16 model, quint16 version, quint8 chip)
{
    m_model = model;
    m_version = version;
    m_chip = chip;
}

void SimPanel::queueRandomCodes(const QList<quint64> &codes)
{
    m_randomCodes << codes;
}

void SimPanel::requestRandomCodes(int count)
{
    QList<quint64> codes;
    for (int i = 0; i < count; ++i) {
        quint64 code = 0;
        // Sixteen decimal digits, one per four bits, fill the 64-bit code; the digits 1, 2, 3 in
        // turn build 0x123.
        for (int d = 0; d < 16; ++d)
            code = (code << 4) | QRandomGenerator::global()->bounded(10);
        codes << code;
    }
    queueRandomCodes(codes);
}

void SimPanel::setReadOverride(int addr, const QByteArray &bytes) { m_readOverrides[addr] = bytes; }

void SimPanel::catchUp()
{
    // A listener of productPrinted may read or write registers, which calls catchUp again; the
    // guard keeps that from advancing the plant in the middle of the signals.
    if (m_inCatchUp)
        return;
    m_inCatchUp = true;
    const qint64 now = ClockService::instance().elapsedMs();
    const qint64 dt = qMax<qint64>(0, now - m_lastMs);
    m_lastMs = now;
    const quint32 before = m_productCount;
    advancePlant(double(dt));
    const quint32 after = m_productCount;
    // The signals follow once the whole step is counted; if the 32-bit count wrapped, after is
    // below before and none are sent.
    for (quint32 n = before + 1; after >= before && n <= after; ++n)
        emit productPrinted(n);
    m_inCatchUp = false;
    armTick();
}

void SimPanel::armTick()
{
    // With a tick due at 1000 ms, a clock between 900 and 1200 still waits for it; outside that a
    // new one is armed, and the token makes the old callback do nothing when it fires.
    const qint64 now = ClockService::instance().elapsedMs();
    // A tick is pending unless the clock jumped away from it (a switch to or from virtual time).
    if (m_tickDue >= 0 && now >= m_tickDue - 2 * TickMs && now <= m_tickDue + 4 * TickMs)
        return;
    const quint64 token = ++m_tickToken;
    m_tickDue = now + TickMs;
    ClockService::instance().singleShot(TickMs, this, [this, token] {
        if (token != m_tickToken)
            return;
        // No tick is pending any more, so the armTick at the end of catchUp arms the next one.
        m_tickDue = -1;
        catchUp();
    });
}

void SimPanel::advancePlant(double dtMs)
{
    // Pressure follows the gear-pump command, or the compressor up to the sent set-point.
    const double gear = le16(RegGearPump);
    const double compressorTarget = compressorOn() ? double(le16(RegPumpValve + 1)) : 0.0;
    const double pTarget = qMax(gear * PressurePerGearStep, compressorTarget);
    // The exponential is exact for any step length, so one call of 500 ms ends where ten of 50 ms
    // do: from 0 towards 400 both reach about 253. With dtMs of 0 nothing moves.
    m_pressure = pTarget + (m_pressure - pTarget) * std::exp(-dtMs / PressureTauMs);

    // Ink temperature follows the heater.
    const double tTarget = heaterOn() ? HeaterTargetC : m_ambient;
    m_inkTemp = tTarget + (m_inkTemp - tTarget) * std::exp(-dtMs / InkTempTauMs);

    // Reclaim tank: 0 run to open, 2 run to close, 1 stop; position in seconds from the closed end.
    if (m_tankCmd == 0 || m_tankCmd == 2) {
        const bool opening = m_tankCmd == 0;
        // The end position is tested first, so a motor fault or a stuck tank is reported only
        // while there is still way to go.
        const bool atEnd = opening ? m_tankPosMs >= m_tankTravelMs : m_tankPosMs <= 0;
        if (atEnd)
            m_tankState = opening ? 5 : 6;
        else if (m_tankMotorFault)
            m_tankState = 16;
        else if (m_tankStuck)
            m_tankState = 17;
        else {
            const qint64 step = qint64(dtMs);
            m_tankPosMs = qBound<qint64>(0, m_tankPosMs + (opening ? step : -step), m_tankTravelMs);
            const bool reached = opening ? m_tankPosMs >= m_tankTravelMs : m_tankPosMs <= 0;
            m_tankState = reached ? (opening ? 5 : 6) : (opening ? 1 : 2);
        }
    } else if (m_tankStopCommanded) {
        m_tankState = 0;   // motor stopped: idle wherever it stands
    } else {
        // Without a run or stop command the state follows from the position alone: open, closed,
        // or 0 in between.
        m_tankState = m_tankPosMs >= m_tankTravelMs ? 5 : (m_tankPosMs <= 0 ? 6 : 0);
    }

    // Products while printing (a masked charge output still counts the triggers).
    if ((m_printCtrl == 1 || m_printCtrl == 3) && m_productsPerSecond > 0) {
        const double interval = 1000.0 / m_productsPerSecond;
        m_productPhaseMs += dtMs;
        bool randomVar = false;
        for (int i = 0; i < m_varWords.size() && i < m_varCount; ++i)
            if (VarCtrlWord::decode(m_varWords[i]).type == RandomTypeCode)
                randomVar = true;
        // The remainder carries over: at 4 products per second, 600 ms give two products and leave
        // 100 ms for the next call. The counters have moved on before catchUp sends
        // productPrinted.
        while (m_productPhaseMs >= interval) {
            m_productPhaseMs -= interval;
            ++m_productCount;
            ++m_totalCount;
            stepCounters();
            // Each product adds one code while fewer than 32 are queued, so the buffer fills
            // gradually and is topped up as the program reads it.
            if (randomVar && m_randomCodes.size() < 32)
                requestRandomCodes(1);
        }
    }
}
