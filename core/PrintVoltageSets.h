#pragma once

#include <QByteArray>
#include <QtGlobal>

// Built-in charge-voltage calibration of the print head: the 32-entry table for 0xB600, the
// per-row base voltages of the full-column mode and the DAC pattern tables for 0xB200/0xB500.
// All values are DAC units unless stated; the data is constant.
class PrintVoltageSets {
public:
    enum {
        Table600Entries = 32,
        FullColumnMaxRows = 32,
        ClearedBlockValues = 5,
        PatternValues = 9,                     // values per dot pattern
        SmallPatternBytes = 128 * 9 * 2,       // up to 7 rows: 2304 bytes
        LargePatternBytes = 512 * 9 * 2,       // 8 and 9 rows: 9216 bytes
    };

    // 0xB600 table of an oscillator frequency index: index 0 the first set, 2 the second set
    // in print modes 0 and 1, 3 the second set; zeros otherwise.
    static void table600(int freqIndex, int printModeReg, quint16 out[Table600Entries]);

    // Per-row base values of the full-column mode for tables A, B and C.
    struct FullColumnBase {
        quint16 a[FullColumnMaxRows];
        quint16 b[FullColumnMaxRows];
        quint16 c[FullColumnMaxRows];
        bool setsClearedBlock;                 // also loads the first five entries of the
        quint16 clearedBlock[ClearedBlockValues];  // voltage table's cleared block
    };
    struct FullColumnChoice {
        int rows;                  // 1-32
        int freqIndex;             // 0-3
        int printModeReg;          // 0-2
        int recommendedSpeed;      // 3 is the slowest setting
        bool oneOfEight;           // printBits1 bit 5
        bool mode0211;             // printBits2 bit 0
        int reducedPixelNum;       // percent
    };
    // False when no set exists for the choice (rows, frequency index or mode out of range).
    static bool fullColumnBase(const FullColumnChoice &choice, FullColumnBase *out);

    // The DAC pattern table for a print mode and row count: print mode 0 or 1 below 8 rows
    // their 2304-byte tables, 8 or 9 rows (either mode) the 9216-byte table; empty otherwise.
    // 9 little-endian uint16 per pattern, pattern bit j = dot on row j.
    static QByteArray patternTable(int printModeReg, int rows);
};
