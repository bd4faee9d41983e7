// Font-library editing: one glyph read for a typed character, edited on the canvas and written
// back; nothing else in the file changes, and every refusal leaves the file as it was.

#include "TestRoot.h"

#include "platform/DotFontFiles.h"
#include "editors/PicWidget.h"
#include "platform/MessageBoxService.h"

#include <QtTest>

// Runs a font-library edit from typed character to bytes on disk, with the panel's files held
// under a TestRoot. PicWidget carries the state: typing in editing mode fills its glyph reference,
// mouse clicks change the cells, and zkEditSave writes the record at that reference. One
// data-driven test compares the whole file with a copy in which two bits were flipped by hand; the
// other sets up a reason to refuse and expects the same bytes and no backup. Both read the file
// before the edit, since that copy is what they judge the result by.
class TestFontLibraryEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editedGlyphIsWrittenBack_data();
    void editedGlyphIsWrittenBack();
    void refusalsLeaveTheFile_data();
    void refusalsLeaveTheFile();

private:
    std::unique_ptr<TestRoot> root;
};

namespace {
// Enters font-library editing in the given font and types one character.
int typeForEditing(PicWidget &w, int font, const QString &text)
{
    // The font and the editing mode are set before the character is typed, because typing is what
    // looks the glyph up and fills w.glyph.
    w.initWidget(300, 60);
    w.fontIndex = font;
    w.zkEditNow();
    int codes[40] = {};
    return w.inputTxtDot(text, codes);
}
} // namespace

// Qt Test calls this before each data row, so a row starts from newly installed fonts and an edit
// to asc.bin in one row cannot reach the next. Message boxes are answered with their default
// button, so none waits for a person.
void TestFontLibraryEdit::init()
{
    root = std::make_unique<TestRoot>();
    root->installDotFonts();
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
}

void TestFontLibraryEdit::cleanup()
{
    MessageBoxService::clearResponder();
    root.reset();
}

void TestFontLibraryEdit::editedGlyphIsWrittenBack_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("consumed");
    QTest::newRow("A in the 7-dot font") << 1 << "A" << "asc.bin" << 5 << 7 << 1;
    // This row expects a return value of 2 from inputTxtDot for a single typed character, where
    // the other rows expect 1.
    QTest::newRow("superscript two") << 1 << QString(QChar(0xB2)) << "asc.bin" << 5 << 7 << 2;
    QTest::newRow("W in the 16-dot Hei font") << 5 << "W" << "asc.bin" << 12 << 16 << 1;
    QTest::newRow("中 in HZK16S") << 4 << "中" << "HZK16S" << 16 << 16 << 1;
    QTest::newRow("国 in ST1010") << 2 << "国" << "ST1010" << 9 << 10 << 1;
    QTest::newRow("字 in HZK24H") << 7 << "字" << "HZK24H" << 24 << 24 << 1;
}

void TestFontLibraryEdit::editedGlyphIsWrittenBack()
{
    QFETCH(int, font);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, consumed);
    const QString panelPath = "/opt/zk/" + file;
    const QByteArray before = root->readFile(panelPath);

    PicWidget w;
    QCOMPARE(typeForEditing(w, font, text), consumed);
    QVERIFY(w.glyph.valid);
    QCOMPARE(w.glyph.file, panelPath);
    // The canvas is exactly the glyph: its columns and rows, no header, no base bits.
    QCOMPARE(w.getWidth(), width);
    QCOMPARE(w.getHeight(), height);
    // Integer division: 7 rows give 22 pixels a dot, 10 rows give 16 and 24 rows give 6.
    QCOMPARE(w.scale, 160 / height);
    QVERIFY(!(w.cell(0, 0) & PicWidget::BaseBit));
    // Toggle the top-left and the bottom-right dot, as the operator's clicks do.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(1, 1));
    // One pixel inside the last cell: for the 5 by 7 glyph at scale 22 this is the point (89,
    // 133).
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint((width - 1) * w.scale + 1, (height - 1) * w.scale + 1));
    QVERIFY(w.zkEditSave());

    const QByteArray after = root->readFile(panelPath);
    QCOMPARE(after.size(), before.size());
    const int offset = int(w.glyph.offset);
    // Rows are padded to whole bytes with the leftmost dot in the top bit. A 12 by 16 glyph takes
    // 2 bytes a row, so its last dot is at offset + 15 * 2 + 1 = offset + 31, under the mask 0x80
    // >> 3 = 0x10.
    const int rowBytes = (width + 7) / 8;
    QByteArray expected = before;
    // XOR matches a click that toggles, so the expectation holds whether the dot was set or clear
    // before.
    expected[offset] = char(quint8(expected[offset]) ^ 0x80);
    const int last = offset + (height - 1) * rowBytes + (width - 1) / 8;
    expected[last] = char(quint8(expected[last]) ^ (0x80 >> ((width - 1) % 8)));
    QCOMPARE(after, expected);
    QCOMPARE(root->readFile(panelPath + ".bak"), before);

    // Reopened: another grid draws the changed glyph.
    PicWidget other;
    other.initWidget(300, 60);
    other.fontIndex = font;
    int codes[40] = {};
    QVERIFY(other.inputTxtDot(text, codes) > 0);
    // Cell row 0 is the bottom of the grid, while the record starts with the top row. The glyph's
    // first bit is therefore looked for at row height - 1 and its last bit at row 0.
    QCOMPARE(bool(other.cell(0, height - 1) & PicWidget::DotBit), bool(quint8(expected[offset]) & 0x80));
    QCOMPARE(bool(other.cell(width - 1, 0) & PicWidget::DotBit),
             bool(quint8(expected[last]) & (0x80 >> ((width - 1) % 8))));

    // A second save keeps the first backup.
    QVERIFY(w.zkEditSave());
    QCOMPARE(root->readFile(panelPath + ".bak"), before);
}

void TestFontLibraryEdit::refusalsLeaveTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing typed yet") << "none" << 4 << "HZK16S";
    QTest::newRow("character without a table entry") << "noEntry" << 4 << "HZK16S";
    QTest::newRow("Chinese in the 5-dot font") << "fiveDot" << 0 << "asc.bin";
    QTest::newRow("glyph past the end of a short file") << "short" << 4 << "HZK16S";
    QTest::newRow("not in font-library editing") << "notEditing" << 1 << "asc.bin";
}

void TestFontLibraryEdit::refusalsLeaveTheFile()
{
    QFETCH(QString, kind);
    QFETCH(int, font);
    QFETCH(QString, file);
    const QString panelPath = "/opt/zk/" + file;
    if (kind == "short") {
        QByteArray data = root->readFile(panelPath);
        // Ten rows of 94 glyphs at 32 bytes each leave 30080 bytes. 中 is 0xD6D0 in GB2312, so its
        // record would start at (53 * 94 + 47) * 32 = 160928, well past the end.
        data.truncate(32 * 94 * 10);   // rows 0xA1-0xAA only
        QVERIFY(root->writeFile(panelPath, data));
    }
    if (kind == "noEntry") {
        QByteArray table = root->readFile("/opt/zk/unitogb");
        // The table has two bytes a character, starting at U+0020, so the entry for 中 (U+4E2D) is
        // at byte 2 * (20013 - 32) = 39962.
        table.replace(2 * (0x4E2D - 32), 2, QByteArray("\xA0\xA0", 2));
        QVERIFY(root->writeFile("/opt/zk/unitogb", table));
    }
    const QByteArray before = root->readFile(panelPath);

    PicWidget w;
    if (kind == "notEditing") {
        w.initWidget(300, 60);
        w.fontIndex = font;
        int codes[40] = {};
        QVERIFY(w.inputTxtDot("A", codes) > 0);
        // The reference is valid here, so the refusal below has to come from the missing editing
        // mode and not from an unknown glyph.
        QVERIFY(w.glyph.valid);
    } else if (kind != "none") {
        typeForEditing(w, font, "中");
        QVERIFY(!w.glyph.valid);
    } else {
        w.initWidget(300, 60);
        w.fontIndex = font;
        w.zkEditNow();
    }
    w.setCell(0, 0, PicWidget::DotBit);
    QString error;
    QVERIFY(!w.zkEditSave(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(root->readFile(panelPath), before);
    QVERIFY(!QFile::exists(root->path(panelPath + ".bak")));

    // The writer's own checks: a reference past the end, or a size that is not the record's.
    DotFontFiles::GlyphRef ref;
    ref.file = panelPath;
    ref.bytes = 8;
    // The record would begin inside the file but run 4 bytes past its end, so checking the start
    // alone would not catch it.
    ref.offset = before.size() - 4;
    ref.valid = true;
    const char glyph[100] = {};
    QVERIFY(!DotFontFiles::writeGlyph(ref, glyph, 8));
    // Offset 0 puts the record inside the file, which leaves the mismatch between 16 and ref.bytes
    // as the reason to refuse.
    ref.offset = 0;
    QVERIFY(!DotFontFiles::writeGlyph(ref, glyph, 16));
    QCOMPARE(root->readFile(panelPath), before);
}

QTEST_MAIN(TestFontLibraryEdit)
#include "tst_fontlibraryedit.moc"
