/*
 * Maps font numbers and character codes to byte offsets in the glyph files, then reads or replaces
 * fixed-size records there. The static row tables drive the offsets, the size checks and the reads
 * alike, so they must agree with the files. A read fills a GlyphRef, which writeGlyph() later
 * needs to find the same record. Read handles are cached per object, and a shared generation count
 * tells each object when a write has made them stale.
 */
#include "platform/DotFontFiles.h"

#include "platform/PanelPaths.h"

#include <QFileInfo>
#include <QSaveFile>

#include <map>

namespace {
// Columns are base, record bytes, height and width. A record may be longer than its dots need:
// font 2 has 9 rows of one byte in a 10-byte record. The last three fonts share one row, so
// changing a glyph of one changes it for all three.
const DotFontFiles::Row kAscRows[DotFontFiles::FontCount] = {
    {20000, 8, 5, 5}, {100, 8, 7, 5},    {2000, 10, 9, 7},   {3000, 12, 12, 8},  {5000, 16, 16, 8},
    {7000, 32, 16, 12}, {11000, 72, 24, 24}, {11000, 72, 24, 24}, {11000, 72, 24, 24},
};
const DotFontFiles::Row kZhRows[DotFontFiles::FontCount] = {
    {0, 8, 5, 8},    {0, 16, 8, 8},   {0, 20, 10, 9},  {0, 24, 12, 12}, {0, 32, 16, 16},
    {0, 32, 16, 16}, {0, 72, 24, 24}, {0, 72, 24, 24}, {0, 72, 24, 24},
};
// Indexed like kZhRows. The null entry marks the font without a Chinese file, and each loop over
// this table must skip it.
const char *const kZhFiles[DotFontFiles::FontCount] = {
    nullptr, "HZK7S", "ST1010", "HZK12S", "HZK16S", "HZK16H", "ST2424", "HZK24H", "HZK24H",
};

// Font numbers out of range fall back to the nearest end, so -1 gives font 0 and 12 gives font 8,
// and the table lookups stay in bounds.
int clampIndex(int fontIndex) { return fontIndex < 0 ? 0 : (fontIndex >= DotFontFiles::FontCount ? DotFontFiles::FontCount - 1 : fontIndex); }

// Bumped by every glyph write; owners reopen their handles when it moved.
int g_generation = 0;
} // namespace

struct DotFontFiles::Handles {
    std::map<QString, std::unique_ptr<QFile>> files;
    int generation = 0;
};

DotFontFiles::DotFontFiles() : m_handles(std::make_unique<Handles>()) {}
DotFontFiles::~DotFontFiles() = default;

DotFontFiles::Row DotFontFiles::ascRow(int fontIndex) { return kAscRows[clampIndex(fontIndex)]; }
DotFontFiles::Row DotFontFiles::zhRow(int fontIndex) { return kZhRows[clampIndex(fontIndex)]; }

QString DotFontFiles::zhFile(int fontIndex)
{
    const char *name = kZhFiles[clampIndex(fontIndex)];
    return name ? QStringLiteral("/opt/zk/") + QLatin1String(name) : QString();
}

QString DotFontFiles::ascFile() { return QStringLiteral("/opt/zk/asc.bin"); }
QString DotFontFiles::tableFile() { return QStringLiteral("/opt/zk/unitogb"); }

qint64 DotFontFiles::zhOffset(int fontIndex, int hi, int lo)
{
    if (hi < 0xA1 || hi > 0xFE || lo < 0xA1 || lo > 0xFE)
        return -1;
    // Each high byte covers 94 low bytes. For font 4 with 32-byte records, code B0 A1 gives 32 *
    // (15 * 94 + 0) = 45120.
    return qint64(zhRow(fontIndex).bytes) * ((hi - 0xA1) * 94 + (lo - 0xA1));
}

bool DotFontFiles::isLibraryFile(const QString &name)
{
    if (name == QFileInfo(ascFile()).fileName() || name == QFileInfo(tableFile()).fileName())
        return true;
    for (const char *file : kZhFiles)
        if (file && name == QLatin1String(file))
            return true;
    return false;
}

bool DotFontFiles::acceptsLibraryFile(const QString &name, qint64 size)
{
    if (size <= 0)
        return false;
    if (name == QFileInfo(ascFile()).fileName()) {
        qint64 end = 0;
        // The required size is the furthest end of any font's glyphs, not that of the last row:
        // font 0 sits at 20000 and ends at 20000 + 8 * 96 = 20768.
        for (const Row &row : kAscRows)
            end = qMax(end, qint64(row.base) + qint64(row.bytes) * AscGlyphs);
        return size >= end && size <= (qint64(1) << 20);
    }
    // The table holds two bytes per code point from 32 up to 0xFFFF, so at most 131008 bytes.
    if (name == QFileInfo(tableFile()).fileName())
        return size % 2 == 0 && size <= 2 * qint64(0x10000 - 32);
    // Two fonts share one file name; the first match may decide because both rows have the same
    // record size.
    for (int i = 0; i < FontCount; ++i)
        if (kZhFiles[i] && name == QLatin1String(kZhFiles[i]))
            return size % kZhRows[i].bytes == 0 && size <= qint64(94) * 94 * kZhRows[i].bytes;
    return false;
}

QFile *DotFontFiles::handle(const QString &panelPath)
{
    // writeGlyph() puts a new file in place of the old one, so a handle opened earlier would go on
    // reading the old contents. Clearing the map also ends the pointers handed out before, so
    // callers must not keep them.
    if (m_handles->generation != g_generation) {
        m_handles->files.clear();
        m_handles->generation = g_generation;
    }
    auto &slot = m_handles->files[panelPath];
    if (!slot)
        slot = std::make_unique<QFile>(PanelPaths::resolve(panelPath));
    // A failed open leaves the slot closed, and the next call tries again.
    if (!slot->isOpen() && !slot->open(QIODevice::ReadOnly))
        return nullptr;
    return slot.get();
}

bool DotFontFiles::readAt(const QString &panelPath, qint64 offset, char *out, int bytes)
{
    QFile *f = handle(panelPath);
    // The size limit protects the caller's glyph buffer, and the end check refuses a record that
    // is cut short by the end of the file.
    if (!f || offset < 0 || bytes <= 0 || bytes > GlyphBufferBytes || offset + bytes > f->size())
        return false;
    if (!f->seek(offset))
        return false;
    return f->read(out, bytes) == bytes;
}

bool DotFontFiles::readAsc(int fontIndex, unsigned code, char *glyph, GlyphRef *ref)
{
    const Row row = ascRow(fontIndex);
    GlyphRef r;
    r.file = ascFile();
    // The code is capped for the offset only: code 200 yields the offset of glyph 95, but the
    // reference is marked invalid and nothing is read.
    r.offset = row.base + qint64(row.bytes) * qMin<unsigned>(code, AscGlyphs - 1);
    r.bytes = row.bytes;
    r.height = row.height;
    r.width = row.width;
    r.valid = code < unsigned(AscGlyphs) && readAt(r.file, r.offset, glyph, r.bytes);
    if (ref)
        *ref = r;
    return r.valid;
}

bool DotFontFiles::lookupGb(unsigned codePoint, int *hi, int *lo)
{
    if (codePoint < 32)
        return false;
    char pair[2] = {0, 0};
    // The table is read for each lookup, like the panel does; no handle is kept for it.
    QFile table(PanelPaths::resolve(tableFile()));
    // Code point 0x4E00 is read at 2 * (19968 - 32) = 39872. One beyond the end of the table fails
    // at the two-byte read, and hi and lo stay untouched.
    if (!table.open(QIODevice::ReadOnly) || !table.seek(2 * qint64(codePoint - 32)) || table.read(pair, 2) != 2)
        return false;
    const int h = quint8(pair[0]), l = quint8(pair[1]);
    if (h <= 0xA0 || h > 0xFE || l < 0xA1 || l > 0xFE)
        return false;
    *hi = h;
    *lo = l;
    return true;
}

bool DotFontFiles::readZh(int fontIndex, int hi, int lo, char *glyph, GlyphRef *ref)
{
    const QString file = zhFile(fontIndex);
    const qint64 offset = zhOffset(fontIndex, hi, lo);
    if (file.isEmpty() || offset < 0)
        return false;
    GlyphRef r;
    r.file = file;
    r.offset = offset;
    r.bytes = zhRow(fontIndex).bytes;
    r.height = zhRow(fontIndex).height;
    r.width = zhRow(fontIndex).width;
    r.valid = readAt(file, offset, glyph, r.bytes);
    if (ref)
        *ref = r;
    return r.valid;
}

bool DotFontFiles::writeGlyph(const GlyphRef &ref, const char *glyph, int bytes, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!ref.valid || ref.file.isEmpty())
        return fail(QStringLiteral("no glyph was read"));
    // The length must equal the record's, since a different one would shift every glyph behind it.
    if (bytes != ref.bytes || bytes <= 0 || bytes > GlyphBufferBytes || ref.offset < 0)
        return fail(QStringLiteral("glyph size does not match"));
    const QString host = PanelPaths::resolve(ref.file);
    QFile in(host);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + ref.file);
    QByteArray data = in.readAll();
    in.close();
    if (ref.offset + bytes > data.size())
        return fail(QStringLiteral("glyph lies outside ") + ref.file);
    const QString backup = host + QStringLiteral(".bak");
    // An existing backup is never overwritten, so later writes keep the contents from before the
    // first change.
    if (!QFileInfo::exists(backup)) {
        QSaveFile copy(backup);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(data) != data.size() || !copy.commit())
            return fail(QStringLiteral("cannot back up ") + ref.file);
    }
    data.replace(int(ref.offset), bytes, glyph, bytes);
    QSaveFile out(host);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return fail(QStringLiteral("cannot write ") + ref.file);
    // Raised only after the commit, so a failed write leaves the cached handles in use.
    ++g_generation;
    return true;
}
