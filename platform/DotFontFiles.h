#pragma once

#include <QFile>
#include <QString>

#include <memory>

// The dot-font library under /opt/zk: asc.bin (96 glyphs of codes 32-127 per font, glyph 95
// the superscript two), the seven GB2312 files and the Unicode-to-GB2312 table "unitogb".
// Glyphs are stored row by row from the top row, ceil(width / 8) bytes a row, the most
// significant bit the leftmost dot. Each owner keeps its own handles, opened on first use.
// GUI thread only.
class DotFontFiles {
public:
    enum : int { FontCount = 9, GlyphBufferBytes = 100, AscGlyphs = 96 };

    struct Row {
        int base;       // byte offset of the first glyph (asc.bin only)
        int bytes;      // bytes per glyph record
        int height;
        int width;
    };
    // Where a glyph was read from; valid only after a real read of that glyph.
    struct GlyphRef {
        QString file;   // panel path
        qint64 offset = 0;
        int bytes = 0;
        int height = 0;
        int width = 0;
        bool valid = false;
    };

    DotFontFiles();
    ~DotFontFiles();

    static Row ascRow(int fontIndex);
    static Row zhRow(int fontIndex);
    // Panel path of the GB2312 file of a font; empty for the 5-dot font.
    static QString zhFile(int fontIndex);
    static QString ascFile();
    static QString tableFile();
    // Offset of GB2312 code (hi, lo); -1 when a byte lies outside 0xA1-0xFE.
    static qint64 zhOffset(int fontIndex, int hi, int lo);

    // A file of the library as this loader reads it, by its name and size: asc.bin holding
    // every row's glyphs, unitogb of whole byte pairs, a GB2312 file of whole glyph records of
    // its font. Other names are not files of the library.
    static bool acceptsLibraryFile(const QString &name, qint64 size);
    static bool isLibraryFile(const QString &name);

    // Reads glyph "code" (0-95) of the ASCII font into glyph (100 bytes). The reference is
    // set from the table row even when the file cannot be read (then marked invalid).
    bool readAsc(int fontIndex, unsigned code, char *glyph, GlyphRef *ref);
    // GB2312 code of a code point from the table; false when it has none (high byte 0xA0 or
    // less, a byte outside 0xA1-0xFE, or the table cannot be read).
    bool lookupGb(unsigned codePoint, int *hi, int *lo);
    // Reads the glyph of GB2312 code (hi, lo); false when the font has no Chinese file or the
    // glyph cannot be read. The reference is set only when the code is valid for the font.
    bool readZh(int fontIndex, int hi, int lo, char *glyph, GlyphRef *ref);

    // Writes a glyph back: refused (false) unless the reference is valid, the record lies
    // inside the file and bytes match it. The file is copied to "<name>.bak" before its
    // first change and replaced atomically, so a power cut leaves the old or the new file.
    // Every owner's handles see the new file at their next read.
    static bool writeGlyph(const GlyphRef &ref, const char *glyph, int bytes, QString *error = nullptr);

private:
    QFile *handle(const QString &panelPath);
    bool readAt(const QString &panelPath, qint64 offset, char *out, int bytes);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
};
