// Dot fonts and dot text: the font library's layout as the grid reads it, characters and
// variables drawn into the grid, and the print data a dot picture yields.

#include "TestRoot.h"

#include "core/CharRamPool.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/SysPara.h"
#include "platform/DotFontFiles.h"
#include "editors/PicWidget.h"
#include "platform/MessageBoxService.h"

#include <QFile>
#include <QTextEdit>
#include <QtTest>

namespace {
using P = PicWidget;

// mid() returns fewer bytes when the range runs past the end of the file, so a caller has to check
// the size or know that the range fits.
QByteArray fileBytes(const TestRoot &root, const QString &panelPath, qint64 offset, int bytes)
{
    return root.readFile(panelPath).mid(int(offset), bytes);
}

// Rows run from the top down, each padded to whole bytes, with the leftmost dot in the high bit.
// For width 12 a row takes 2 bytes, so x 9, y 1 is bit 6 of byte 3.
bool glyphBit(const QByteArray &g, int width, int x, int y)
{
    const int rowBytes = (width + 7) / 8;
    return (quint8(g.at(y * rowBytes + x / 8)) >> (7 - x % 8)) & 1;
}

// GB2312 code of a character, from the built table.
void gbCode(const TestRoot &root, QChar ch, int *hi, int *lo)
{
    const QByteArray t = root.readFile("/opt/zk/unitogb");
    // Two bytes per UTF-16 unit, starting at the space character: U+4E00 sits at 2 * (19968 - 32)
    // = 39872. The quint8 casts below keep bytes above 0x7F from turning negative.
    const int at = 2 * (ch.unicode() - 32);
    *hi = quint8(t.at(at));
    *lo = quint8(t.at(at + 1));
}

// One widget with its cursor and font settings kept between calls, so successive type() and
// variable() calls lay their characters side by side. A result above 0 means that something was
// drawn.
struct Grid {
    Grid() { w.initWidget(300, 60); }
    PicWidget w;
    int type(const QString &text, int font, int bold = 0)
    {
        w.fontIndex = font;
        w.boldFactor = quint8(bold);
        int codes[40] = {};
        return w.inputTxtDot(text, codes);
    }
    int variable(const QString &sample, int type, int font = 1)
    {
        w.fontIndex = font;
        // Slots that are not set below hold 32. Slot 1 carries the variable type, slot 2 the
        // number of characters and slot 5 the gap; type() passes all zeros for plain text.
        int codes[40];
        for (int &c : codes)
            c = 32;
        codes[1] = type;
        codes[2] = sample.size();
        codes[5] = w.charGap;
        return w.inputTxtDot(sample, codes);
    }
};
} // namespace

// Fonts are installed anew for each test function and each data row, which lets a test overwrite a
// font table without upsetting the next one.
class TestDotFont : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void asciiGlyphsAtTheirOffsets_data();
    void asciiGlyphsAtTheirOffsets();
    void chineseGlyphsAtTheirOffsets_data();
    void chineseGlyphsAtTheirOffsets();
    void boldRepeatsColumns();
    void superscriptTwoConsumesTheNextUnit();
    void tableEntriesWithoutGlyph_data();
    void tableEntriesWithoutGlyph();
    void glyphMustFitTheGrid_data();
    void glyphMustFitTheGrid();
    void lineFeedStacksAndRefusesAtTheTop();
    void fourDigitVariable();
    void ninthVariableIsAStatusLine();
    void stripPassSkipsOnlyBadRecords();
    void printedExtent_data();
    void printedExtent();
    void printColumnsMatchHandBuiltBuffer();

private:
    std::unique_ptr<TestRoot> root;
};

void TestDotFont::init()
{
    root = std::make_unique<TestRoot>();
    root->installDotFonts();
    MessageBoxService::clearHistory();
    // Each request is answered with its default button, so a test does not wait for a click. The
    // history is emptied first because a later test requires it to be empty.
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
}

void TestDotFont::cleanup()
{
    MessageBoxService::clearResponder();
    root.reset();
}

void TestDotFont::asciiGlyphsAtTheirOffsets_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    // Offsets are the font's start plus record size times (character code - 32): "0" is 48, so 100
    // + 8 * 16 = 228. The 5-dot and 7-dot records take 8 bytes and the 9-dot ones 10, more than
    // their rows need.
    QTest::newRow("0 in the 7-dot font") << 1 << "0" << 228 << 8 << 7 << 5;
    QTest::newRow("A in the 5-dot font") << 0 << "A" << 20000 + 8 * 33 << 8 << 5 << 5;
    QTest::newRow("8 in the 9-dot font") << 2 << "8" << 2000 + 10 * 24 << 10 << 9 << 7;
    QTest::newRow("H in the 12-dot font") << 3 << "H" << 3000 + 12 * 40 << 12 << 12 << 8;
    QTest::newRow("g in the 16-dot Song font") << 4 << "g" << 5000 + 16 * 71 << 16 << 16 << 8;
    QTest::newRow("W in the 16-dot Hei font") << 5 << "W" << 7000 + 32 * 55 << 32 << 16 << 12;
    QTest::newRow("5 in the 24-dot font") << 6 << "5" << 11000 + 72 * 21 << 72 << 24 << 24;
    // Glyph 95 follows "~", which is 126 - 32 = 94. The trailing space is there because this
    // character swallows the unit after it.
    QTest::newRow("superscript two, glyph 95") << 1 << QString(QChar(0xB2)) + " " << 100 + 8 * 95 << 8 << 7 << 5;
}

void TestDotFont::asciiGlyphsAtTheirOffsets()
{
    QFETCH(int, font);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, bytes);
    QFETCH(int, height);
    QFETCH(int, width);
    const QByteArray g = fileBytes(*root, "/opt/zk/asc.bin", offset, bytes);
    QCOMPARE(g.size(), bytes);
    // A blank glyph would match an empty grid, and the dot comparison below would prove nothing.
    QVERIFY2(g.count('\0') < bytes, "the built glyph is blank");

    Grid grid;
    QVERIFY(grid.type(text, font) > 0);
    PicWidget &w = grid.w;
    QCOMPARE(w.glyph.offset, qint64(offset));
    QCOMPARE(w.glyph.bytes, bytes);
    QCOMPARE(int(w.fontHeight), height);
    QCOMPARE(int(w.charAdvance), width + 1);
    // The file counts rows from the top and the grid from the bottom, so with height 7 file row 0
    // is compared with grid row 6.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QVERIFY2(bool(w.cell(x, height - 1 - y) & P::DotBit) == glyphBit(g, width, x, y),
                     qPrintable(QString("x %1 y %2").arg(x).arg(y)));
    // The first column: start bit over the glyph's height, header nibbles in its lowest rows.
    const int header[6] = {font, 1, 1, 0, width + 1, height + 1};
    // A nibble keeps four bits, so the 24-dot font's width and height values of 25 both read back
    // as 9. The 5-dot font has no sixth row, so its height nibble is not checked.
    for (int r = 0; r < height; ++r) {
        QVERIFY(w.cell(0, r) & P::StartBit);
        if (r < 6)
            QCOMPARE(P::nibble(w.cell(0, r)), header[r] & 0x0F);
    }
    // The base bit over the whole advance in the bottom row, spacing column included.
    for (int c = 0; c < width + 1; ++c)
        QVERIFY(w.cell(c, 0) & P::BaseBit);
    // The base bit must end with the advance: for width 5 it covers columns 0 to 5 and is absent
    // from column 6.
    QVERIFY(!(w.cell(width + 1, 0) & P::BaseBit));
    QCOMPARE(w.cursorCol, width + 1);
}

void TestDotFont::chineseGlyphsAtTheirOffsets_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    // The record is 16 bytes long, but 8 rows of one byte each are compared, so its second half
    // takes no part in the dot check.
    QTest::newRow("HZK7S") << 1 << "HZK7S" << "中" << 16 << 8 << 8;
    QTest::newRow("ST1010") << 2 << "ST1010" << "国" << 20 << 10 << 9;
    QTest::newRow("HZK12S") << 3 << "HZK12S" << "日" << 24 << 12 << 12;
    QTest::newRow("HZK16S") << 4 << "HZK16S" << "期" << 32 << 16 << 16;
    QTest::newRow("HZK16H") << 5 << "HZK16H" << "生" << 32 << 16 << 16;
    QTest::newRow("ST2424") << 6 << "ST2424" << "产" << 72 << 24 << 24;
    QTest::newRow("HZK24H") << 7 << "HZK24H" << "批" << 72 << 24 << 24;
}

void TestDotFont::chineseGlyphsAtTheirOffsets()
{
    QFETCH(int, font);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(int, height);
    QFETCH(int, width);
    int hi = 0, lo = 0;
    gbCode(*root, text.at(0), &hi, &lo);
    // Keeps the offset below from going negative or past the file, and fails early if the table
    // has no Chinese character code for this text.
    QVERIFY(hi >= 0xB0 && hi <= 0xF7 && lo >= 0xA1 && lo <= 0xFE);
    // Each high byte covers 94 characters and both bytes start at 0xA1. Code 0xB0A1 in a 32-byte
    // font gives 32 * (15 * 94 + 0) = 45120.
    const int offset = bytes * ((hi - 0xA1) * 94 + (lo - 0xA1));
    QCOMPARE(QFileInfo(root->path("/opt/zk/" + file)).size(), qint64(94 * 94 * bytes));
    const QByteArray g = fileBytes(*root, "/opt/zk/" + file, offset, bytes);
    QVERIFY2(g.count('\0') < bytes, "the built glyph is blank");

    Grid grid;
    QVERIFY(grid.type(text, font) > 0);
    PicWidget &w = grid.w;
    QCOMPARE(w.glyph.file, "/opt/zk/" + file);
    QCOMPARE(w.glyph.offset, qint64(offset));
    QVERIFY(w.glyph.valid);
    QCOMPARE(int(w.charAdvance), width + 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(bool(w.cell(x, height - 1 - y) & P::DotBit), glyphBit(g, width, x, y));
    QCOMPARE(P::nibble(w.cell(0, 0)), font);
    QCOMPARE(P::nibble(w.cell(0, 5)), (height + 1) & 0x0F);
}

void TestDotFont::boldRepeatsColumns()
{
    Grid plain, bold;
    QVERIFY(plain.type("0", 1) > 0);
    QVERIFY(bold.type("0", 1, 2) > 0);
    QCOMPARE(plain.w.cursorCol, 6);
    QCOMPARE(bold.w.cursorCol, 18);
    // Factor 2 draws each column three times, the spacing column included, so 6 columns become 18
    // and plain column x fills bold columns 3x to 3x + 2.
    for (int x = 0; x < 6; ++x)
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(bold.w.cell(3 * x + k, r) & P::DotBit, plain.w.cell(x, r) & P::DotBit);
    QCOMPARE(P::nibble(bold.w.cell(0, 3)), 2);   // bold factor in the header
}

void TestDotFont::superscriptTwoConsumesTheNextUnit()
{
    Grid grid;
    // The result is one advance, 5 dots plus 1 spacing column. The "7" is swallowed undrawn, so
    // column 6 stays empty and the glyph offset is still that of the superscript.
    QCOMPARE(grid.type(QString(QChar(0xB2)) + "7", 1), 6);
    QCOMPARE(grid.w.glyph.offset, qint64(100 + 8 * 95));
    for (int r = 0; r < 7; ++r)
        QCOMPARE(int(grid.w.cell(6, r)), 0);
}

void TestDotFont::tableEntriesWithoutGlyph_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("high byte 0xA0") << 4 << QByteArray("\xA0\xB0", 2);
    QTest::newRow("high byte 0xFF") << 4 << QByteArray("\xFF\xA1", 2);
    QTest::newRow("low byte 0x10") << 4 << QByteArray("\xB0\x10", 2);
    // This code is valid in itself; here the font has to be the reason that no glyph is read.
    QTest::newRow("5-dot font") << 0 << QByteArray("\xB0\xA1", 2);
}

void TestDotFont::tableEntriesWithoutGlyph()
{
    QFETCH(int, font);
    QFETCH(QByteArray, entry);
    const QChar ch(0x4E00);
    QByteArray table = root->readFile("/opt/zk/unitogb");
    // Two bytes replace two bytes, so the entries behind this one keep their offsets. The table is
    // written before the widget exists, so the widget cannot have read the old one.
    table.replace(2 * (ch.unicode() - 32), 2, entry);
    QVERIFY(root->writeFile("/opt/zk/unitogb", table));

    PicWidget w;
    w.initWidget(300, 60);
    w.fontIndex = font;
    char buffer[100];
    // The filler reveals any write by readZhDot(), which must leave the buffer alone when there is
    // no glyph. 100 bytes hold the largest record used here, 72 bytes.
    memset(buffer, 0x5A, sizeof buffer);
    w.readZhDot(2 * (ch.unicode() - 32), buffer);
    for (char c : buffer)
        QCOMPARE(c, char(0x5A));
    QVERIFY(!w.glyph.valid);
}

void TestDotFont::glyphMustFitTheGrid_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("drawn");
    // The grid has 60 rows, so 48 + 12 just fits and 49 + 12 does not. Sideways the spacing column
    // counts too: 4694 + 6 reaches the width of 4700 and 4695 + 6 passes it.
    QTest::newRow("12 dots at row 48") << 3 << 48 << 0 << true;
    QTest::newRow("12 dots at row 49") << 3 << 49 << 0 << false;
    QTest::newRow("24 dots at row 37") << 6 << 37 << 0 << false;
    QTest::newRow("7 dots at column 4694") << 1 << 0 << 4694 << true;
    QTest::newRow("7 dots at column 4695") << 1 << 0 << 4695 << false;
}

void TestDotFont::glyphMustFitTheGrid()
{
    QFETCH(int, font);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, drawn);
    Grid grid;
    grid.w.insertMode = 0;
    grid.w.resizeWidget(4700, 60);
    grid.w.cursorRow = row;
    grid.w.cursorCol = col;
    QCOMPARE(grid.type("8", font) > 0, drawn);
    // A refused character must leave no trace at all, start and base bits included, so the whole
    // grid is searched and not just the cursor's surroundings.
    if (!drawn)
        for (int c = 0; c < P::GridCols; ++c)
            for (int r = 0; r < P::GridRows; ++r)
                QCOMPARE(int(grid.w.cell(c, r)), 0);
}

void TestDotFont::lineFeedStacksAndRefusesAtTheTop()
{
    Grid grid;
    QVERIFY(grid.type("A", 3) > 0);     // 12 dots, 9 columns
    QVERIFY(grid.type("bc", 1) > 0);    // 7 dots, line height 8
    int codes[40] = {};
    // A line feed draws nothing and returns 0. It moves up by the 7-dot line height of 8, and
    // because "A" fills rows 0 to 11 of columns 0 to 8, the new line starts at column 9.
    QCOMPARE(grid.w.inputTxtDot("\n", codes), 0);
    QCOMPARE(grid.w.cursorRow, 8);
    QCOMPARE(grid.w.cursorCol, 9);      // beside the taller character
    QVERIFY(grid.type("d", 1) > 0);
    QVERIFY(grid.w.cell(9, 8) & P::BaseBit);
    // The cursor is placed by hand from here on; fontIndex is still 1 from the last type() call,
    // so the feed reckons with 7-dot characters.
    grid.w.cursorCol = 0;
    grid.w.cursorRow = 44;
    grid.w.inputTxtDot("\n", codes);
    QCOMPARE(grid.w.cursorRow, 52);     // 44 + 8 + 7 stays within row 59
    grid.w.cursorRow = 45;
    grid.w.inputTxtDot("\n", codes);
    QCOMPARE(grid.w.cursorRow, 45);     // 45 + 8 + 7 would pass it
}

void TestDotFont::fourDigitVariable()
{
    SysPara store;
    Grid grid;
    QVERIFY(grid.type("N", 1) > 0);
    QVERIFY(grid.variable("0000", 7) > 0);
    PicWidget &w = grid.w;
    QCOMPARE(w.cursorCol, 6 + 24);
    QVERIFY(!(w.cell(29, 0) & P::VarBit));   // the last spacing column lost its variable bit
    QCOMPARE(w.readVar(&store, 0), 1);
    // A reference, not a copy: getCharRamData() fills in the strip fields of this same record, and
    // they are read through v further down.
    const vars_t &v = store.status.vars[0];
    QCOMPARE(v.type, 7);
    QCOMPARE(v.digits, 4);
    QCOMPARE(v.width, 24);
    QCOMPARE(v.height, 7);
    QCOMPARE(v.startColPos, 6);
    // The end row is exclusive, one past the top dot row.
    QCOMPARE(v.endRowPos - v.startRowPos, 7);
    w.getCharRamData(&store);
    // The strip holds the ten digits at 6 columns each, and 7 dots fit into one byte per column.
    QCOMPARE(v.ramCols, 60);
    QCOMPARE(v.ramBytesPerCol, 1);
    QCOMPARE(v.charRamAddr, 0);
    QCOMPARE(CharRamPool::stripSize(v), 60);
    // Glyph "1" of the strip is the 7-dot font's "1", top row first.
    const quint8 *strip = CharRamPool::strip(v);
    const QByteArray one = fileBytes(*root, "/opt/zk/asc.bin", 100 + 8 * 17, 8);
    for (int x = 0; x < 5; ++x)
        for (int r = 0; r < 7; ++r)
            QCOMPARE(bool((strip[6 + x] >> r) & 1), glyphBit(one, 5, x, r));
    // The strip is given back by hand once the last comparison is done; the pointer taken above
    // must not be used after this.
    CharRamPool::freeStrip(store.status.vars[0]);
}

void TestDotFont::ninthVariableIsAStatusLine()
{
    SysPara store;
    LogInfo log;
    Grid grid;
    // Nine variables of 12 columns need 108 of the 300 columns, so the limit met here is the
    // number of records and not the width.
    for (int i = 0; i < 9; ++i)
        QVERIFY(grid.variable("00", 7) > 0);
    QCOMPARE(grid.w.readVar(&store, 0), 8);
    QCOMPARE(store.status.variNum, 8);
    QCOMPARE(store.status.vars[7].startColPos, 7 * 12);
    QVERIFY(MessageBoxService::history().isEmpty());
    // The surplus variable is reported in the status log, whose text must say that the maximum was
    // exceeded, and the empty history shows that no box was raised.
    QVERIFY(RunStatusLog::instance().isOpen() && RunStatusLog::instance().text().contains("超过了最大值"));
}

void TestDotFont::stripPassSkipsOnlyBadRecords()
{
    SysPara store;
    Grid grid;
    QVERIFY(grid.variable("000", 13) > 0);    // counter 3
    QVERIFY(grid.variable("00", 1, 3) > 0);  // 12 dots
    QCOMPARE(grid.w.readVar(&store, 0), 2);
    QCOMPARE(store.status.vars[0].type, 13);
    // A record that fails its checks in front of two good ones.
    vars_t bad = store.status.vars[0];
    bad.digits = 1;
    // Moved from the back to the front so that no record is overwritten before it is copied. This
    // happens before any strip is made, so no two records come to share one.
    store.status.vars[2] = store.status.vars[1];
    store.status.vars[1] = store.status.vars[0];
    store.status.vars[0] = bad;
    store.status.variNum = 3;
    grid.w.getCharRamData(&store);
    // The rejected record gets address -1 and uses up no space, so the next good one still starts
    // at 0.
    QCOMPARE(store.status.vars[0].charRamAddr, -1);
    QVERIFY(!store.status.vars[0].ramValid);
    QCOMPARE(store.status.vars[1].charRamAddr, 0);
    QCOMPARE(store.status.vars[1].ramCols, 60);
    QVERIFY(store.status.vars[1].ramValid);
    // Follows the first strip's 60 columns of one byte. The 12-dot digits are 9 columns wide,
    // giving 90 columns, and need two bytes per column.
    QCOMPARE(store.status.vars[2].charRamAddr, 60);
    QCOMPARE(store.status.vars[2].ramCols, 90);
    QCOMPARE(store.status.vars[2].ramBytesPerCol, 2);
    // Runs over each slot of the array, the rejected and unused records included.
    for (vars_t &v : store.status.vars)
        CharRamPool::freeStrip(v);
}

void TestDotFont::printedExtent_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("keepTop");
    QTest::addColumn<int>("printTop");
    // d is top minus base. The tested distances snap to fixed heights above the base: 22 and 25 to
    // 23, 14 to 16 to 15, 11 and 13 to 11, 8 and 10 to 8, 6 and 7 to 6. Distances 5, 17 and 21
    // keep their own top.
    QTest::newRow("d 25") << 2 << 27 << false << 25;
    QTest::newRow("d 22") << 2 << 24 << false << 25;
    QTest::newRow("d 21") << 2 << 23 << false << 23;
    QTest::newRow("d 17") << 2 << 19 << false << 19;
    QTest::newRow("d 16") << 2 << 18 << false << 17;
    QTest::newRow("d 15 (16-dot line)") << 2 << 17 << false << 17;
    QTest::newRow("d 14") << 2 << 16 << false << 17;
    QTest::newRow("d 13") << 2 << 15 << false << 13;
    QTest::newRow("d 11") << 2 << 13 << false << 13;
    QTest::newRow("d 10") << 2 << 12 << false << 10;
    QTest::newRow("d 8") << 2 << 10 << false << 10;
    QTest::newRow("d 7") << 2 << 9 << false << 8;
    QTest::newRow("d 6") << 2 << 8 << false << 8;
    QTest::newRow("d 5") << 2 << 7 << false << 7;
    // Without the flag this distance of 7 would be cut to row 8, as in the "d 7" row.
    QTest::newRow("kept top") << 2 << 9 << true << 9;
    QTest::newRow("dot under the base") << 10 << 4 << false << 4;
}

void TestDotFont::printedExtent()
{
    QFETCH(int, base);
    QFETCH(int, top);
    QFETCH(bool, keepTop);
    QFETCH(int, printTop);
    PicWidget w;
    w.initWidget(50, 60);
    // Base bit and dot sit in different columns, so the distance has to be taken over the whole
    // picture and not column by column.
    w.setCell(3, base, P::BaseBit);
    w.setCell(4, top, P::DotBit);
    w.resizePicRect(keepTop);
    QCOMPARE(w.printTopRow, printTop);
}

void TestDotFont::printColumnsMatchHandBuiltBuffer()
{
    SysPara store;
    PicWidget w;
    w.initWidget(4, 60);
    // Top row 9 (a dot), so print row k is grid row 9 - k.
    w.setCell(0, 9, P::DotBit);
    w.setCell(1, 0, P::DotBit | P::BaseBit);
    w.setCell(2, 5, P::DotBit | P::StartBit);
    w.setCell(2, 4, P::BaseBit);          // no dot: not printed
    w.setCell(3, 1, P::DotBit);
    w.setCell(5, 9, P::DotBit);           // outside the used area
    // Five bytes per column, print row k in bit k % 8 of byte k / 8: row 9 is 0x02 in byte 1 and
    // row 4 is 0x10 in byte 0. The last two columns lie beyond the width of 4 and must keep the
    // filler.
    const unsigned char expected[6 * 5] = {
        0x01, 0, 0, 0, 0,    // grid row 9: print row 0
        0x00, 0x02, 0, 0, 0, // grid row 0: print row 9
        0x10, 0, 0, 0, 0,    // grid row 5: print row 4
        0x00, 0x01, 0, 0, 0, // grid row 1: print row 8
        0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
        0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
    };
    unsigned char buffer[6 * 5];
    memset(buffer, 0xEE, sizeof buffer);
    w.getPrintDat(buffer, 0, nullptr);
    QCOMPARE(buffer[0], 0xEE);             // nothing without a store
    w.getPrintDat(buffer, 0, &store);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 30), QByteArray(reinterpret_cast<const char *>(expected), 30));
    QCOMPARE(w.getPicRealHeight(), 10);
    // Upper half: rows 9-5 only.
    memset(buffer, 0xEE, sizeof buffer);
    w.getPrintDat(buffer, 1, &store);
    QCOMPARE(int(buffer[0]), 0x01);
    // The dot of column 1 is in grid row 0, the lower half, so its byte is now clear, while grid
    // row 5 in column 2 is still printed.
    QCOMPARE(int(buffer[5]), 0x00);
    QCOMPARE(int(buffer[10]), 0x10);
    // The whole print road into the store's buffer.
    w.renderPrintData(&store);
    QCOMPARE(store.status.printWidth, 4);
    QCOMPARE(store.status.currPrintRow, 10);
    // No cell carries a variable bit, so the full pass must record no variable.
    QCOMPARE(store.status.variNum, 0);
}

QTEST_MAIN(TestDotFont)
#include "tst_dotfont.moc"
