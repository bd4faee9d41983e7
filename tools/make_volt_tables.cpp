// Builds the two built-in voltage tables of resources/conf/ from their record layouts:
//   make_volt_tables <folder>   writes <folder>/VoltParaHi.bin and <folder>/VoltePara_Kv23.bin
// The values are a plausible calibration: smooth ramps over the dot rows, zeros beyond them.

#include "core/SysParaRecords.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <cstring>

namespace {

// Interpolates linearly from `from` at index 0 to `to` at index `last`, both included, and rounds
// to the nearest integer; `last` must not be 0. For example, ramp(1, 33, 650, 3120) is 650 +
// 74.85, stored as 725.
qint16 ramp(int i, int last, int from, int to)
{
    if (i > last)
        return 0;
    return qint16(std::lround(from + double(to - from) * i / last));
}

void fillHi(VoltParaTable &t)
{
    // main writes the struct out as raw bytes, so it is cleared first: padding and entries not set
    // below then reach the file as zeros.
    std::memset(&t, 0, sizeof(t));
    // Copies exactly the 12 characters; the literal's terminating zero stays out of the tag.
    std::memcpy(t.tag, "HI66" "20250328", 12);
    // Unlike ramp(), this truncates: entry 1 of tableB500 is 620 + 2560 / 39 = 685. The divisor
    // falls back to 1 so that a single-entry table does not divide by zero.
    auto fill = [](quint16 *table, int n, int from, int to) {
        for (int i = 0; i < n; ++i)
            table[i] = quint16(from + (to - from) * i / (n > 1 ? n - 1 : 1));
    };
    fill(t.tableB500, 40, 620, 3180);
    fill(t.tableB600, 40, 680, 3440);
    // Two rows of 40 per block: charge voltage of the dot and of its neighbour correction.
    for (int b = 0; b < 2; ++b)
        fill(t.tableB700 + 40 * b, 40, 600 + 40 * b, 3000 + 60 * b);
    for (int b = 0; b < 3; ++b)
        fill(t.tableB800 + 40 * b, 40, 580 + 30 * b, 2900 + 80 * b);
    // Block b starts at entry 40 * b and has its own end points; block 3 runs from 635 to 3070.
    for (int b = 0; b < 4; ++b)
        fill(t.tableB900 + 40 * b, 40, 560 + 25 * b, 2860 + 70 * b);
    for (int b = 0; b < 5; ++b)
        fill(t.tableBA00 + 40 * b, 40, 540 + 20 * b, 2800 + 60 * b);
    for (int b = 0; b < 6; ++b)
        fill(t.tableBC00 + 40 * b, 40, 30 + 5 * b, 240 + 20 * b);
    fill(t.tableBF00, 40, 2, 12);
    fill(t.tableBF00 + 40, 40, 2, 10);
    for (int i = 0; i < 128; ++i)
        t.tableC000[i] = quint16(i < 64 ? 40 + i * 3 : 0);
}

void fillAlt(VoltParaTableAlt &t)
{
    std::memset(&t, 0, sizeof(t));
    for (int i = 0; i < 48; ++i) {
        t.fullDac[i] = ramp(i, 33, 650, 3120);
        t.stealDac[i] = ramp(i, 33, 420, 2480);
        t.dacTable1[i] = i == 0 ? 10 : (i <= 36 ? 20 : 0);
        t.continuousDac[i] = ramp(i, 35, 600, 2960);
        // Rows 8 to 35 climb in integer steps, so row 20 gives 2 + 104 / 24 = 6; the cap matters
        // at row 35, which would otherwise reach 11.
        t.rowDelay[i] = i > 36 ? 0 : (i <= 7 ? 2 : (i == 36 ? 9 : qint16(std::min(10, 2 + (i - 7) * 8 / 24))));
        t.head1RowDelay[i] = i > 36 ? 0 : (i <= 7 ? 2 : 3);
        // dacTable2 to dacTable5 each start one row later than the one before, at rows 1 to 4, and
        // all end at row 36.
        for (int k = 0; k < 2; ++k)
            t.dacTable2[i][k] = i < 1 || i > 36 ? 0 : qint16(18 + 4 * k + i / 6);
        for (int k = 0; k < 3; ++k)
            t.dacTable3[i][k] = i < 2 || i > 36 ? 0 : qint16(16 + 4 * k + i / 6);
        for (int k = 0; k < 4; ++k)
            t.dacTable4[i][k] = i < 3 || i > 36 ? 0 : qint16(14 + 4 * k + i / 6);
        for (int k = 0; k < 5; ++k) {
            t.dacTable5[i][k] = i < 4 || i > 36 ? 0 : qint16(12 + 4 * k + i / 6);
            t.gapDac[i][k] = i > 29 ? 0 : qint16(30 + 6 * k + i * 2);
            t.p3dotGapDac[i][k] = i > 29 ? 0 : qint16(26 + 5 * k + i * 2);
        }
    }
    // The last non-zero entry is 16 + 47 * 3 = 157, which fits the byte.
    for (int i = 0; i < 64; ++i)
        t.directBlock[i] = quint8(i < 48 ? 0x10 + i * 3 : 0);
    t.generalDacParams[0] = 17;
    t.generalDacParams[1] = 16;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // QSaveFile replaces the target only on commit(), so a failed open or short write leaves an
    // existing table untouched.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    return f.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_volt_tables <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    VoltParaTable hi;
    fillHi(hi);
    VoltParaTableAlt alt;
    fillAlt(alt);

    // A failed first write skips the second.
    const bool ok = writeFile(folder + "/VoltParaHi.bin", QByteArray(reinterpret_cast<const char *>(&hi), sizeof(hi)))
        && writeFile(folder + "/VoltePara_Kv23.bin", QByteArray(reinterpret_cast<const char *>(&alt), sizeof(alt)));
    if (!ok) {
        err << "cannot write the tables into " << folder << "\n";
        return 1;
    }
    return 0;
}
