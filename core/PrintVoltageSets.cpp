#include "core/PrintVoltageSets.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

// 0xB600 sets: the 64 kHz crystal, and the 96/128 kHz crystals.
const quint16 Table600First[PrintVoltageSets::Table600Entries] = {
    682,  745,  849,  941,  1051, 1139, 1227, 1316, 1404, 1493, 1581, 1670, 1758, 1847, 1935, 2023,
    2112, 2200, 2289, 2377, 2466, 2554, 2643, 2731, 2819, 2908, 2996, 3085, 3173, 3262, 3350, 3439,
};
const quint16 Table600Second[PrintVoltageSets::Table600Entries] = {
    950, 1200, 1550, 1780, 2000, 2180, 2330, 2280, 2450, 2620, 2730, 2870,
};

// Row brackets of the full-column sets: the largest row count of each.
const int BracketRows[] = {5, 7, 9, 12, 16, 24, 32};
// Table A of each bracket ramps from its first to its last value (64 kHz, print mode 0).
const int BracketFirst[] = {62, 60, 58, 56, 54, 52, 50};
const int BracketLast[] = {120, 135, 150, 165, 185, 215, 240};
// The measured set of 1-5 rows at 64 kHz in print mode 0.
const quint16 SmallA[] = {62, 77, 91, 105, 120};
const quint16 SmallB[] = {0, 86, 102, 117, 133};
const quint16 SmallC[] = {65, 87, 105, 121, 134};
// Charge needed grows with the drop rate and falls with the slower print modes (percent).
const int FreqPercent[] = {100, 106, 115, 125};
const int ModePercent[] = {100, 92, 85};

int bracketOf(int rows)
{
    for (int b = 0; b < int(sizeof BracketRows / sizeof BracketRows[0]); ++b)
        if (rows <= BracketRows[b])
            return b;
    return -1;
}

quint16 clampU16(long v) { return quint16(qBound(0L, v, 65535L)); }

// One value of a pattern: the e-th dot (counted from the bottom) of a column, on row "row".
quint16 patternValue(int row, int e, int percent)
{
    return quint16((600 + 85 * row + 22 * e) * percent / 100);
}

QByteArray buildPatternTable(int rowsOfTable, int percent)
{
    const int patterns = 1 << rowsOfTable;
    QByteArray out(patterns * PrintVoltageSets::PatternValues * 2, '\0');
    uchar *d = reinterpret_cast<uchar *>(out.data());
    for (int p = 0; p < patterns; ++p) {
        int e = 0;
        for (int row = 0; row < rowsOfTable && e < PrintVoltageSets::PatternValues; ++row) {
            if (p & (1 << row)) {
                qToLittleEndian<quint16>(patternValue(row, e, percent), d + (p * PrintVoltageSets::PatternValues + e) * 2);
                ++e;
            }
        }
    }
    return out;
}

} // namespace

void PrintVoltageSets::table600(int freqIndex, int printModeReg, quint16 out[Table600Entries])
{
    const quint16 *set = nullptr;
    if (freqIndex == 0)
        set = Table600First;
    else if (freqIndex == 2 && (printModeReg == 0 || printModeReg == 1))
        set = Table600Second;
    else if (freqIndex == 3)
        set = Table600Second;
    if (set)
        std::memcpy(out, set, Table600Entries * sizeof(quint16));
    else
        std::memset(out, 0, Table600Entries * sizeof(quint16));
}

bool PrintVoltageSets::fullColumnBase(const FullColumnChoice &ch, FullColumnBase *out)
{
    const int b = bracketOf(ch.rows);
    if (ch.rows < 1 || b < 0 || ch.freqIndex < 0 || ch.freqIndex > 3 || ch.printModeReg < 0 || ch.printModeReg > 2)
        return false;
    std::memset(out, 0, sizeof *out);

    const int last = BracketRows[b] - 1;
    const bool measured = b == 0 && ch.freqIndex == 0 && ch.printModeReg == 0;
    const int percent = FreqPercent[ch.freqIndex] * ModePercent[ch.printModeReg] / 100;
    for (int r = 0; r < ch.rows; ++r) {
        if (measured) {
            out->a[r] = SmallA[r];
            out->b[r] = SmallB[r];
            out->c[r] = SmallC[r];
            continue;
        }
        const double a = (BracketFirst[b] + double(BracketLast[b] - BracketFirst[b]) * r / last) * percent / 100;
        out->a[r] = clampU16(std::lround(a));
        // The lowest drop of table B carries no charge; B and C sit a little above A.
        out->b[r] = r == 0 ? 0 : clampU16(std::lround(a * 1.115));
        out->c[r] = r == 0 ? clampU16(std::lround(a) + 3) : clampU16(std::lround(a * 1.12));
    }

    // Trims: the slowest speed needs more charge on the two lowest drops; the 1-of-8 head
    // lifts every eighth row; mode 0211 lifts the top row; many reduced dots lower it again.
    for (quint16 *t : {out->a, out->b, out->c}) {
        if (ch.recommendedSpeed == 3)
            for (int r = 0; r < qMin(2, ch.rows); ++r)
                if (t[r])
                    t[r] = quint16(t[r] + 4);
        if (ch.oneOfEight)
            for (int r = 7; r < ch.rows; r += 8)
                t[r] = quint16(t[r] + 6);
        if (ch.mode0211)
            t[ch.rows - 1] = quint16(t[ch.rows - 1] + 6);
        if (ch.reducedPixelNum > 19 && t[ch.rows - 1] > 5)
            t[ch.rows - 1] = quint16(t[ch.rows - 1] - 5);
    }

    // The print-mode-0 sets also set the first five entries of the cleared block.
    if (ch.printModeReg == 0) {
        static const quint16 slow[ClearedBlockValues] = {15, 15, 15, 15, 10};
        static const quint16 fast[ClearedBlockValues] = {15, 15, 15, 25, 10};
        out->setsClearedBlock = true;
        std::memcpy(out->clearedBlock, ch.freqIndex < 2 ? slow : fast, sizeof slow);
    }
    return true;
}

QByteArray PrintVoltageSets::patternTable(int printModeReg, int rows)
{
    static const QByteArray mode0 = buildPatternTable(7, 100);
    static const QByteArray mode1 = buildPatternTable(7, 108);
    static const QByteArray large = buildPatternTable(9, 100);
    if (rows < 8) {
        if (printModeReg == 0)
            return mode0;
        if (printModeReg == 1)
            return mode1;
        return QByteArray();
    }
    if (rows <= 9 && (printModeReg == 0 || printModeReg == 1))
        return large;
    return QByteArray();
}
