/*
 * Turns one voltage image into zero-filled register blocks and sends them in a fixed order. Each
 * table is copied out of the image, and one pass over the copy fills both the block and the lines
 * of its dump file, so the two show the same values. All dumps are written before the first
 * register, and a dump that cannot be opened does not hold up the sending.
 */
#include "core/DacTableWriter.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QVector>
#include <QtEndian>
#include <cstring>

namespace {

const int Entries = VoltParaTableAlt::Entries;

// Byte-table offsets inside the 0xB500 block, for tables of 1 to 5 values per entry.
const int ByteTableOffset[] = {0, 64, 192, 384, 640};

// A dump file: one line per entry, each ended by "\n"; left alone when it cannot be opened.
void dump(const char *name, const QStringList &lines)
{
    QFile f(PanelPaths::resolve(DacTableWriter::dumpPath(name)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    f.write(text);
}

void put16(QByteArray &block, int at, qint16 v) { qToLittleEndian<qint16>(v, block.data() + at); }

// A 48-value table: its lines and its 16-bit block.
QStringList words(const qint16 *values, QByteArray *block)
{
    QStringList lines;
    for (int i = 0; i < Entries; ++i) {
        lines << QString::number(values[i]);
        // A null block gives the text lines alone.
        if (block)
            put16(*block, 2 * i, values[i]);
    }
    return lines;
}

// A table of n values per entry, sent as low bytes at "base" + n * entry.
QStringList lowBytes(const qint16 *values, int n, QByteArray &block, int base)
{
    QStringList lines;
    for (int i = 0; i < Entries; ++i) {
        QStringList entry;
        for (int k = 0; k < n; ++k) {
            const qint16 v = values[i * n + k];
            entry << QString::number(v);
            // Only the low byte is sent, while the dump line keeps the full value: 300 is listed
            // as 300 but goes out as 44, and -1 goes out as 255.
            block[base + i * n + k] = char(quint8(v));
        }
        lines << entry.join(",");
    }
    return lines;
}

} // namespace

QString DacTableWriter::dumpPath(const char *name) { return QString("/home/dov/conf/") + name; }

void DacTableWriter::send(int addr, const QByteArray &block)
{
    // The device call takes a writable pointer, so it gets a copy and the caller's block stays
    // untouched.
    QByteArray copy = block;
    m_dev.fpgaWr(addr, reinterpret_cast<unsigned char *>(copy.data()), int(copy.size()));
}

void DacTableWriter::write(const VoltParaTableAlt &t)
{
    RunStatusLog::instance().addLine(QCoreApplication::translate("DevOp", "Kv23 send DAC Data."));

    // 48 values of two bytes fill 96 bytes exactly; in the 128-byte delay blocks the last 32 bytes
    // stay zero and are sent as well.
    QByteArray fullDac(96, '\0'), stealDac(96, '\0'), continuousDac(96, '\0');
    QByteArray rowDelay(128, '\0'), head1RowDelay(128, '\0'), byteTables(960, '\0');
    QByteArray p3dotGapDac(320, '\0'), gapDac(320, '\0'), general(64, '\0');

    // The image is packed: copy each table out before indexing it.
    auto copy = [](const auto &member) {
        QVector<qint16> v(int(sizeof member / sizeof(qint16)));
        std::memcpy(v.data(), &member, sizeof member);
        return v;
    };

    // The temporary from copy() lives until the whole statement ends, so the pointer taken from it
    // stays good while the table is read.
    dump("full_dac_raw.txt", words(copy(t.fullDac).constData(), &fullDac));
    // The steal table has a block of its own that no register receives.
    dump("steal_dac_raw.txt", words(copy(t.stealDac).constData(), &stealDac));
    dump("continous_dac_raw.txt", words(copy(t.continuousDac).constData(), &continuousDac));
    dump("row_delay.txt", words(copy(t.rowDelay).constData(), &rowDelay));
    dump("head1_row_delay.txt", words(copy(t.head1RowDelay).constData(), &head1RowDelay));
    {
        const QVector<qint16> v = copy(t.dacTable1);
        QStringList lines;
        for (int i = 0; i < Entries; ++i) {
            // The line shows the signed value and then the byte really sent, such as "-1 255".
            lines << QString("%1 %2").arg(v[i]).arg(quint8(v[i]));
            byteTables[ByteTableOffset[0] + i] = char(quint8(v[i]));
        }
        dump("1_table_dac_raw.txt", lines);
    }
    // A table of n values per entry has 64 * n bytes reserved and fills the first 48 * n. In the
    // table of three, value 1 of entry 2 lands at 192 + 2 * 3 + 1 = 199, which is register 0xB5C7.
    dump("2_table_dac_raw.txt", lowBytes(copy(t.dacTable2).constData(), 2, byteTables, ByteTableOffset[1]));
    dump("3_table_dac_raw.txt", lowBytes(copy(t.dacTable3).constData(), 3, byteTables, ByteTableOffset[2]));
    dump("4_table_dac_raw.txt", lowBytes(copy(t.dacTable4).constData(), 4, byteTables, ByteTableOffset[3]));
    dump("5_table_dac_raw.txt", lowBytes(copy(t.dacTable5).constData(), 5, byteTables, ByteTableOffset[4]));
    dump("gap_dac_raw.txt", lowBytes(copy(t.gapDac).constData(), 5, gapDac, 0));
    dump("p3dot_gap_dac_raw.txt", lowBytes(copy(t.p3dotGapDac).constData(), 5, p3dotGapDac, 0));
    {
        const QVector<qint16> v = copy(t.generalDacParams);
        QStringList lines;
        // This loop follows the member's own length instead of Entries, so the member must not
        // hold more values than the 64 bytes of the block.
        for (int i = 0; i < v.size(); ++i) {
            lines << QString::number(quint8(v[i]));
            general[i] = char(quint8(v[i]));
        }
        dump("general_dac_parameter.txt", lines);
    }
    Q_UNUSED(stealDac);

    send(RegFullDac, fullDac);
    send(RegContinuousDac, continuousDac);
    send(RegRowDelay, rowDelay);
    send(RegHead1RowDelay, head1RowDelay);
    send(RegByteTables, byteTables);
    send(RegP3dotGapDac, p3dotGapDac);
    send(RegGapDac, gapDac);
    // Sent byte for byte as it stands in the image, with no repacking and no dump file.
    send(RegDirectBlock, QByteArray(reinterpret_cast<const char *>(t.directBlock), int(sizeof t.directBlock)));
    send(RegGeneralParams, general);
}
