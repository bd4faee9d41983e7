#pragma once

#include "platform/IoctlDevice.h"
#include "platform/LocalTimeOffset.h"
#include "platform/RegisterWindow.h"
#include "platform/TemperatureInput.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

// The simulated panel: stands where the FPGA print controller, the output driver, the PWM
// channels and the ADC stand. The FPGA window keeps separate write and read spaces; every
// write and every device request is journalled; a plant model driven by ClockService time
// fills the read space (link byte, faults, pressure, ink temperature, reclaim tank,
// product counts, calendar and counter read-back, random codes).
//
// The plant moves on every device access, on catchUp(), and on its own ClockService tick
// (every 50 ms, real or virtual time).
class SimPowerController;
class SimRtuLine;

class SimPanel : public QObject {
    Q_OBJECT
public:
    struct Entry {
        enum Kind { Write, Request, Open, Close };
        Kind kind = Write;
        QString device;          // panel path, e.g. "/dev/fpga_driver"
        int address = 0;         // Write
        QByteArray data;         // Write
        unsigned long request = 0;   // Request
        unsigned long arg = 0;       // Request
        qint64 timeMs = 0;       // ClockService::elapsedMs() when it happened
    };

    // Device names the panel serves.
    static constexpr const char *FpgaDevice = "/dev/fpga_driver";
    static constexpr const char *OutputDevice = "/dev/print_contrl";

    // Read-space size served by the window; reads beyond give zeros.
    static constexpr int ReadSpaceSize = 1024;
    // Write space grows on demand up to this size; writes beyond it fail.
    static constexpr int WriteSpaceLimit = 0x20000;

    explicit SimPanel(QObject *parent = nullptr);
    ~SimPanel() override;

    // The most recently created panel that still exists (for helpers that cannot reach the owner).
    static SimPanel *current();
    // The high-voltage current read back at a level (register 0xA42E), and the pack data the
    // tuning page's high-voltage run measures from it (levels 0, 10 ... 90).
    static quint16 hvCurrentAt(int level);
    static void calibratedHvSamples(quint16 samples[10]);

    // Device back ends on this panel.
    std::unique_ptr<RegisterWindow> registerWindow(const QString &panelPath = FpgaDevice);
    std::unique_ptr<IoctlDevice> ioctlDevice(const QString &panelPath);
    std::unique_ptr<TemperatureInput> temperatureInput();

    // What the device back ends call.
    int fpgaWrite(int addr, const unsigned char *data, int len);
    int fpgaRead(int addr, unsigned char *buf, int len);
    int deviceRequest(const QString &device, unsigned long req, unsigned long arg);
    void deviceOpened(const QString &device);
    void deviceClosed(const QString &device);
    bool readTemperature(const QString &panelPath, int *raw);

    // Journal.
    QList<Entry> journal() const;
    QList<Entry> journalFor(const QString &device) const;
    QList<Entry> writes(int addr = -1) const;   // FPGA writes, all or to one address
    void clearJournal() { m_journal.clear(); }
    void setJournalLimit(int entries);            // oldest entries drop beyond it; 0 keeps none
    // The limit of panels made from now on (100000). The journal is for tests: a program
    // that reads none keeps none, or it holds up to the limit (some 12 MB) for nothing.
    static void setDefaultJournalLimit(int entries);

    // Write space: what the program has written (zero where nothing was).
    QByteArray writeSpace(int addr, int len) const;
    int writeByte(int addr) const;
    // Variable control words written since the last variable count (0xA450), in order.
    QList<quint64> variableControlWords() const { return m_varWords; }
    int variableCount() const { return m_varCount; }
    int printControl() const { return m_printCtrl; }

    // Output lines: last level requested per line, -1 when never requested.
    int outputLevel(int line) const { return m_outputLevels.value(line, -1); }

    // Serial peers: the power controller on /dev/ttyO4, the displays and the wire gauge on
    // /dev/ttyUSB0, each where no link exists yet (a test's own peer stays). Null when absent.
    void startSerialPeers();
    SimPowerController *powerController() const { return m_powerController.get(); }
    SimRtuLine *rtuLine() const { return m_rtuLine.get(); }

    // Plant.
    void catchUp();
    quint32 productCount() const { return m_productCount; }
    quint32 totalCount() const { return m_totalCount; }
    double pressure() const { return m_pressure; }
    double inkTemperature() const { return m_inkTemp; }
    double tankPositionSeconds() const { return m_tankPosMs / 1000.0; }
    int tankState() const { return m_tankState; }
    bool heaterOn() const { return outputLevel(11) == 0; }
    bool compressorOn() const { return outputLevel(1) == 0; }
    qint64 counterValue(int counter) const;   // 1, 2, 3: current value as a number
    int randomCodesWaiting() const { return int(m_randomCodes.size()); }

    // Knobs for tests and the desktop run.
    void setFaultBits(quint8 bits) { m_faultBits = bits; }
    // Faults that stay until the program writes the resume register.
    void latchFaults(quint8 bits) { m_latchedFaults |= bits; }
    quint8 faultBits() const { return m_faultBits | m_latchedFaults; }
    void setProductsPerSecond(double rate);
    void setTankTravelSeconds(double seconds) { m_tankTravelMs = qMax<qint64>(1000, qint64(seconds * 1000)); }
    void setTankStuck(bool stuck) { m_tankStuck = stuck; }
    void setTankMotorFault(bool fault) { m_tankMotorFault = fault; }
    void setAmbientTemperature(double celsius) { m_ambient = celsius; }
    void setInkTemperature(double celsius) { m_inkTemp = celsius; }
    void setChassisAdc(int raw) { m_chassisAdc = raw; }
    void setInkLevel(quint16 level) { m_inkLevel = level; }
    // Identity the FPGA reports: model number (read address 240), version (254), chip (236).
    // Model 0 stands for a board that does not answer: the build date reads 0 as well.
    // TARVEL_SIM_MODEL ("model[,version[,chip]]") sets it at start.
    void setModel(quint16 model, quint16 version, quint8 chip);
    // The nozzle crystal: drops break off best at this frequency (Hz) and oscillator code (the
    // byte written to the crystal-voltage register); phase detection fails far from both.
    // TARVEL_SIM_CRYSTAL_HZ and TARVEL_SIM_CRYSTAL_CODE set them at start.
    void setCrystalPeak(int hz, int oscCode);
    int crystalPeakHz() const { return m_crystalHz; }
    int crystalPeakCode() const { return m_crystalCode; }
    // Phase the drops charge best at, 0-31.
    enum { ChargePhase = 12, HalfFlightTime = 175 };
    // Codes as 16 decimal digits in nibbles, high digit first (0x0000000000123456).
    void queueRandomCodes(const QList<quint64> &codes);
    void requestRandomCodes(int count);           // that many random 16-digit codes
    // Fixed read bytes that the plant does not overwrite.
    void setReadOverride(int addr, const QByteArray &bytes);
    void clearReadOverrides() { m_readOverrides.clear(); }

signals:
    // One product printed; the count after it. The print head marks it from the write space.
    void productPrinted(quint32 productCount);
    void printControlChanged(int mode);
    void registersWritten(int addr, int len);

private:
    struct Counter {
        qint64 current = 0, start = 0, end = 0, step = 1;
        quint32 repeat = 0, repeatDone = 0;
    };

    void note(Entry e);
    void applyWrite(int addr, const QByteArray &bytes);
    void loadCalendar();
    void loadCounter3();
    static void takeCounter(Counter &c, bool load, quint32 current, quint32 end, quint32 repeat, quint32 step,
                            quint32 start);
    void stepCounters();
    void advancePlant(double dtMs);
    // Fills the read space; parts that no byte of [from, to) reaches may stay zero.
    void buildReadSpace(QByteArray &space, int from, int to) const;
    void buildPhaseDetection(QByteArray &space) const;
    QDateTime calendarNow() const;
    void armTick();
    quint16 le16(int addr) const;
    quint32 le32(int addr) const;

    static SimPanel *s_current;

    std::unique_ptr<SimPowerController> m_powerController;
    std::unique_ptr<SimRtuLine> m_rtuLine;

    std::deque<Entry> m_journal;   // oldest first; appends and drops never move the rest
    int m_journalLimit;
    static int s_defaultJournalLimit;

    QByteArray m_write;
    QList<quint64> m_varWords;
    int m_varCount = 0;
    int m_printCtrl = 0;
    QHash<int, int> m_outputLevels;
    QHash<int, QByteArray> m_readOverrides;

    // Plant state.
    qint64 m_lastMs = 0;
    bool m_inCatchUp = false;
    qint64 m_tickDue = -1;
    quint64 m_tickToken = 0;
    double m_pressure = 0;
    double m_inkTemp = 25;
    double m_ambient = 25;
    int m_chassisAdc = 910;
    quint16 m_inkLevel = 500;
    quint8 m_faultBits = 0;
    quint8 m_latchedFaults = 0;
    qint64 m_tankPosMs = 0;          // travel from the closed end
    qint64 m_tankTravelMs = 15000;
    int m_tankCmd = 1;
    bool m_tankStopCommanded = false;   // a stop was written: an end reached is no longer reported
    int m_tankState = 6;
    bool m_tankStuck = false;
    bool m_tankMotorFault = false;
    double m_productsPerSecond = 1.0;
    double m_productPhaseMs = 0;
    quint32 m_productCount = 0;
    quint32 m_totalCount = 0;
    Counter m_counters[3];
    quint8 m_loadFlags = 0;
    qint64 m_calendarBaseEpochMs = 0;   // the calendar loaded, local time
    qint64 m_calendarBaseMs = 0;
    bool m_calendarSet = false;
    quint64 m_calendarMinute = 0;   // the date and minute words of the last conversion
    qint64 m_calendarMinuteEpochMs = 0;
    bool m_calendarMinuteValid = false;
    mutable LocalTimeOffset m_calendarOffset;   // the calendar's instants are near the clock's
    QList<quint64> m_randomCodes;
    quint16 m_model = 66;
    quint16 m_version = 0x0001;
    quint8 m_chip = 2;
    int m_crystalHz = 64400;
    int m_crystalCode = 58;
};
