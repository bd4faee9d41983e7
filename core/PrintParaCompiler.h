#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class DevOp;
class SysPara;

// Turns the print settings of the store and the size of the current message into the FPGA's
// print-parameter registers and charge-voltage tables, sends them through the device layer
// and saves the parameter files. Keeps no state between calls. GUI thread only.
//
// A compile whose synchroniser settings cannot be loaded (a pulse count too large for its
// register, no print length, or pulses per column outside what the FPGA can count) is
// refused: its message is shown (unless quiet) and logged, nothing is sent to the FPGA, and
// compile() returns -1. The store's derived fields are still updated and saved.
class PrintParaCompiler {
public:
    PrintParaCompiler(DevOp &dev, SysPara &store) : m_dev(dev), m_store(store) {}

    // 0 when the parameters were sent, -1 when the settings were refused.
    int compile(bool quiet);

    // Synchroniser pulses of one print and the variable-length block: computes them into the
    // store and writes the first 20 image bytes to 0xA400 and the block to 0xA476.
    void setTotalSynPulseNum();

    // 255 for FPGA hardware class 1 (bits 13-15 of the version), else 3891.
    static int scale(quint16 fpgaVersion);
    // Order in which the rows are charged: 0, q, 2q, ... then 1, 1 + q, ... (64 bytes).
    // The step is kept within 1 and the row count; at most 64 rows are ordered.
    static QByteArray rowSequence(int rows, int step);
    // The pulse-signal register: value x 10 x pulses per millimetre, toward zero, held at
    // 0..0xFFFF (a larger product never wraps to a small one).
    static quint16 pulseSignalWord(int value, float pulsesPerMm);

    enum : int {
        RegPrintPara = 0xA400,
        RegEleMask = 0xA43C,
        RegPrintBits = 0xA444,
        RegOutputPulseDelay = 0xA464,
        RegStepPrint = 0xA468,
        RegDiaphragmOffset = 0xA472,
        RegVoltStep = 0xA474,
        RegVarLength = 0xA476,
        RegPulseSignal = 0xA488,
        RegPulseOutput = 0xA490,
        RegClearedBlock = 0xA4C0,
        RegBufferSelect = 0xA4E0,
        RegRowSequence = 0xB200,
        RegTableA = 0xB280,
        RegTableB = 0xB380,
        RegTableC = 0xB480,
        RegPatternFast = 0xB500,
        RegTable600 = 0xB600,
    };
    enum { TableEntries = 64, LinkCode = 0x73, MachineModelDacTables = 73 };

    struct SynPulses {
        unsigned char block[12];
        bool totalSet;
        qint64 total;          // before it is cut to the 24-bit register
    };

private:
    SynPulses computeSynPulses() const;
    void applySynPulses(const SynPulses &syn);
    void writeSynPulses(const SynPulses &syn);
    void send(int addr, const void *data, int len);
    void sendByte(int addr, unsigned value);
    void refuse(bool showBox, const QString &title, const QString &text);

    DevOp &m_dev;
    SysPara &m_store;
    bool m_refused = false;
};
