/*
 * Checks the data formats behind printing: a variable's packed 64-bit control word, the choice
 * between the short and long print buffer, the dot layout inside a column, and the glyph strips
 * built from an image. The slots ending in _data fill a table, and Qt Test then runs the slot of
 * the same name once per row, reading the columns back by name. The class has no fields and each
 * test builds its own input, so no test depends on an earlier one.
 */
#include "core/DevOp.h"
#include "core/SysParaRecords.h"
#include "print/CharRamData.h"
#include "print/PrintData.h"
#include "platform/fpga/VarCtrlWord.h"

#include <QImage>
#include <QtTest>

class TestPrintData : public QObject {
    Q_OBJECT
private slots:
    void ctrlWord_data();
    void ctrlWord();
    void ctrlWordBytes();
    void bufferChoice_data();
    void bufferChoice();
    void dotLayout();
    void stripGeometry_data();
    void stripGeometry();
    void stripFromImage_data();
    void stripFromImage();
    void stripDoubleWidth();
};

void TestPrintData::ctrlWord_data()
{
    // The first seven columns are inputs, the last eight the decoded fields. The values of a row
    // must follow this order and these types.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("ramAddr");
    // expected fields
    QTest::addColumn<int>("eDigits");
    QTest::addColumn<int>("eRam");
    QTest::addColumn<int>("eCol");
    QTest::addColumn<int>("eWidth");
    QTest::addColumn<int>("eTop");
    QTest::addColumn<int>("eRows");
    QTest::addColumn<int>("eCell");
    QTest::addColumn<int>("eType");

    // Cell width is 40 / 4 = 10, the row count is 18 - 2 = 16, and the column comes out 3 above
    // the start column: 10 gives 13.
    QTest::newRow("counter 1, 4 digits 40 wide") << 7 << 4 << 40 << 10 << 2 << 18 << 0
                                                 << 4 << 0 << 13 << 40 << 2 << 16 << 10 << 7;
    QTest::newRow("no digits: cell 0") << 4 << 0 << 12 << 0 << 0 << 7 << 160
                                       << 0 << 160 << 3 << 12 << 0 << 7 << 0 << 4;
    // 4100 - 4096 = 4: the offset wraps at 12 bits and must not spill into the column field above
    // it.
    QTest::newRow("ram offset cut to 12 bits") << 8 << 3 << 21 << 100 << 5 << 12 << 4100
                                               << 3 << 4 << 103 << 21 << 5 << 7 << 7 << 8;
    QTest::newRow("ram offset 4096 -> 0") << 8 << 3 << 21 << 100 << 5 << 12 << 4096
                                          << 3 << 0 << 103 << 21 << 5 << 7 << 7 << 8;
    QTest::newRow("font decade stripped") << 27 << 6 << 36 << 7990 << 0 << 12 << 52
                                          << 6 << 52 << 7993 << 36 << 0 << 12 << 6 << 7;
    QTest::newRow("decade 60 + hidden value") << 75 << 2 << 14 << 0 << 30 << 39 << 0
                                              << 2 << 0 << 3 << 14 << 30 << 9 << 7 << 15;
    QTest::newRow("random code mod 20, 15 digits") << 12 << 15 << 90 << 1 << 1 << 9 << 0
                                                   << 15 << 0 << 4 << 90 << 1 << 8 << 6 << 12;
    // The width field keeps 600 - 512 = 88, yet the cell width comes from the full 600: 600 / 4 =
    // 150, which its own 6 bits cut to 22.
    QTest::newRow("width cut to 9 bits") << 0 << 4 << 600 << 0 << 0 << 8 << 0
                                         << 4 << 0 << 3 << 88 << 0 << 8 << 150 % 64 << 0;
    // 35 mod 20 alone would give 15; removing 30 first gives 5. Codes 27 and 75 above come out the
    // same either way, so this row is the one that fixes the order.
    QTest::newRow("font decade 30 stripped before mod 20") << 35 << 2 << 10 << 0 << 0 << 8 << 0
                                                          << 2 << 0 << 3 << 10 << 0 << 8 << 5 << 5;
    // 17 digits are stored as 17 - 16 = 1, but the division uses the uncut count: 34 / 17 = 2, not
    // 34 / 1.
    QTest::newRow("digits cut to 4 bits") << 13 << 17 << 34 << 0 << 0 << 8 << 0
                                          << 1 << 0 << 3 << 34 << 0 << 8 << 2 << 13;
}

void TestPrintData::ctrlWord()
{
    QFETCH(int, type);
    QFETCH(int, digits);
    QFETCH(int, width);
    QFETCH(int, startCol);
    QFETCH(int, startRow);
    QFETCH(int, endRow);
    QFETCH(int, ramAddr);

    vars_t v{};
    v.type = type;
    v.digits = digits;
    v.width = width;
    v.startColPos = startCol;
    v.startRowPos = startRow;
    v.endRowPos = endRow;
    v.charRamAddr = ramAddr;
    const quint64 word = DevOp::variableControlWord(v);
    // A layout mistake made alike in packing and decoding would pass here, so ctrlWordBytes
    // compares with a word put together by hand.
    const VarCtrlWord::Fields f = VarCtrlWord::decode(word);

    QTEST(f.digits, "eDigits");
    QTEST(f.charRamAddr, "eRam");
    QTEST(f.column, "eCol");
    QTEST(f.width, "eWidth");
    QTEST(f.topRow, "eTop");
    QTEST(f.rows, "eRows");
    QTEST(f.cellWidth, "eCell");
    QTEST(f.type, "eType");
    // The type's 4 bits end at bit 62, so the top bit stays clear even for type 15.
    QCOMPARE(word >> 63, quint64(0));
}

void TestPrintData::ctrlWordBytes()
{
    // digits 4, offset 0x123, column 10 (+3), width 40, top 2, rows 16, cell 10, type 7
    const quint64 word = VarCtrlWord::build(7, 4, 40, 10, 2, 18, 0x123);
    // The distances between the shifts are the field sizes: 12 bits for the offset, 16 for the
    // column, 9 for the width, 6 each for top row, rows and cell width.
    const quint64 expected = 4ull | (0x123ull << 4) | (13ull << 16) | (40ull << 32) | (2ull << 41) | (16ull << 47)
        | (10ull << 53) | (7ull << 59);
    QCOMPARE(word, expected);
    const QByteArray bytes = VarCtrlWord::toBytes(word);
    QCOMPARE(bytes.size(), 8);
    // Offset 0x123 above digits 4 makes the low 16 bits 0x1234, so this byte is 0x34.
    QCOMPARE(quint8(bytes[0]), quint8(expected));           // little-endian
    QCOMPARE(quint8(bytes[7]), quint8(expected >> 56));
    QCOMPARE(VarCtrlWord::fromBytes(bytes), word);
}

void TestPrintData::bufferChoice_data()
{
    QTest::addColumn<int>("short1");
    QTest::addColumn<int>("short2");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("isShort");
    QTest::newRow("long") << 0 << 0 << 0 << false;
    // Chip 2 is long while chip 1 is short, so treating any nonzero chip as short fails here.
    QTest::newRow("chip 2 long") << 0 << 0 << 2 << false;
    QTest::newRow("shortBuffer1") << 1 << 0 << 0 << true;
    // The low byte of 0x100 is zero, so this row fails if the 16-bit value is narrowed to 8 bits
    // before it is tested.
    QTest::newRow("shortBuffer2 high byte") << 0 << 0x100 << 0 << true;
    QTest::newRow("small fpga") << 0 << 0 << 1 << true;
}

void TestPrintData::bufferChoice()
{
    QFETCH(int, short1);
    QFETCH(int, short2);
    QFETCH(int, chip);
    QFETCH(bool, isShort);
    auto *s = new SysStatus{};
    s->shortBuffer1 = quint8(short1);
    s->shortBuffer2 = quint16(short2);
    s->fpgaChip = quint8(chip);
    QCOMPARE(PrintData::useShortBuffer(*s), isShort);
    QCOMPARE(PrintData::current(*s), isShort ? s->printDataShort : s->printData);
    QCOMPARE(PrintData::currentColumns(*s), isShort ? 3999 : 7999);
    // Five bytes per column: 3996 * 5 = 19980 and 7996 * 5 = 39980. Both are three columns fewer
    // than currentColumns() reports, so the two counts are not interchangeable.
    QCOMPARE(PrintData::sentBytes(isShort), isShort ? 19980 : 39980);
    QCOMPARE(PrintData::sentColumns(isShort), isShort ? 3996 : 7996);
    delete s;
}

void TestPrintData::dotLayout()
{
    QByteArray buf(PrintData::ShortCols * PrintData::BytesPerCol, '\0');
    quint8 *b = reinterpret_cast<quint8 *>(buf.data());
    // A dot sits in byte column * 5 + row / 8, at bit row % 8. Column 3, row 39 gives byte 15 + 4
    // = 19, bit 7, the last bit of that column.
    PrintData::setDot(b, PrintData::ShortCols, 2, 0);
    PrintData::setDot(b, PrintData::ShortCols, 2, 9);
    PrintData::setDot(b, PrintData::ShortCols, 3, 39);
    QCOMPARE(quint8(buf[10]), quint8(0x01));   // column 2, row 0: byte 10 bit 0
    QCOMPARE(quint8(buf[11]), quint8(0x02));   // row 9: byte 11 bit 1
    QCOMPARE(quint8(buf[19]), quint8(0x80));   // column 3, row 39: byte 19 bit 7
    QVERIFY(PrintData::dot(b, PrintData::ShortCols, 2, 9));
    QVERIFY(!PrintData::dot(b, PrintData::ShortCols, 2, 8));
    // Out of range: never written, reads clear.
    PrintData::setDot(b, PrintData::ShortCols, PrintData::ShortCols, 0);
    // Without a range check, row 40 of column 0 would land in byte 5, which is row 0 of column 1.
    PrintData::setDot(b, PrintData::ShortCols, 0, 40);
    PrintData::setDot(b, PrintData::ShortCols, -1, 0);
    // The three dots set earlier are in three different bytes, so size - 3 zero bytes means that
    // no other byte changed.
    QCOMPARE(buf.count('\0'), buf.size() - 3);
    QVERIFY(!PrintData::dot(b, PrintData::ShortCols, 0, -1));
    PrintData::setDot(b, PrintData::ShortCols, 2, 9, false);
    QCOMPARE(quint8(buf[11]), quint8(0));
}

void TestPrintData::stripGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("thirteen");
    QTest::addColumn<int>("cols");
    QTest::newRow("4 digits 24 wide") << 24 << 4 << false << 60;
    // 24 / 4 = 6 columns per cell, times 13 glyphs is 78; the 10 glyphs of the row above give 60.
    QTest::newRow("13 glyphs: 4 digits 24 wide") << 24 << 4 << true << 78;
    QTest::newRow("cell rounds down") << 25 << 4 << false << 60;
    // With no digits there is nothing to divide the width by; 12 columns are expected for both
    // glyph sets.
    QTest::newRow("no digits") << 30 << 0 << false << 12;
    QTest::newRow("no digits, 13 glyphs") << 30 << 0 << true << 12;
}

void TestPrintData::stripGeometry()
{
    QFETCH(int, width);
    QFETCH(int, digits);
    QFETCH(bool, thirteen);
    QFETCH(int, cols);
    QCOMPARE(CharRamData::stripColumns(width, digits, thirteen), cols);
    QCOMPARE(CharRamData::glyphText(thirteen).size(), thirteen ? 13 : 10);
}

namespace {
// A transparent image with the given pixels set to opaque black (or the given ARGB).
QImage fixture(int w, int h, const QList<QPoint> &ink, QRgb value = 0xFF000000)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(0x00FFFFFF);
    for (const QPoint &p : ink)
        img.setPixel(p, value);
    return img;
}
} // namespace

void TestPrintData::stripFromImage_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<QPoint>>("dots");      // expected (column, strip row)
    QTest::addColumn<int>("bytesPerCol");

    // Glyphs reaching 7 rows of a 7-row variable: aligned on the lowest inked row (row 10).
    QTest::newRow("aligned on last ink row")
        << fixture(3, 19, {{0, 4}, {1, 7}, {2, 10}}) << 7 << QList<QPoint>{{0, 0}, {1, 3}, {2, 6}} << 1;
    // Glyphs shorter than the variable (L < h): copied from image row 0.
    QTest::newRow("short glyphs from row 0")
        << fixture(2, 17, {{0, 1}, {1, 4}}) << 9 << QList<QPoint>{{0, 1}, {1, 4}} << 2;
    // Two bytes per column: strip row 8 is bit 0 of the second byte.
    QTest::newRow("second byte") << fixture(1, 30, {{0, 12}, {0, 20}}) << 16
                                 << QList<QPoint>{{0, 7}, {0, 15}} << 2;
    // A pixel is ink when its alpha is above 0x80. This pixel and the next row's are both black,
    // so it is not the colour that decides.
    QTest::newRow("alpha 0x80 is no dot") << fixture(2, 10, {{0, 3}}, 0x80000000) << 4 << QList<QPoint>{} << 1;
    QTest::newRow("alpha 0x81 is a dot") << fixture(2, 10, {{0, 3}}, 0x81000000) << 4 << QList<QPoint>{{0, 3}} << 1;
    QTest::newRow("empty image") << fixture(4, 10, {}) << 5 << QList<QPoint>{} << 1;
}

void TestPrintData::stripFromImage()
{
    QFETCH(QImage, image);
    QFETCH(int, rows);
    QFETCH(QList<QPoint>, dots);
    QFETCH(int, bytesPerCol);

    const int cols = image.width();
    // When the ink reaches far enough down, its lowest row becomes the last strip row: ink down to
    // row 10 with 7 rows puts image row 4 at strip row 0.
    const QByteArray strip = CharRamData::fromImage(image, cols, rows, false);
    QCOMPARE(CharRamData::bytesPerColumn(rows), bytesPerCol);
    QCOMPARE(strip.size(), cols * bytesPerCol);
    const auto *s = reinterpret_cast<const quint8 *>(strip.constData());
    int set = 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (CharRamData::dot(s, bytesPerCol, c, r)) {
                ++set;
                QVERIFY2(dots.contains(QPoint(c, r)), qPrintable(QString("unexpected dot %1,%2").arg(c).arg(r)));
            }
    // The dots found were all in the expected list, so equal counts mean none is missing. This
    // needs lists without duplicates.
    QCOMPARE(set, dots.size());
}

void TestPrintData::stripDoubleWidth()
{
    // Glyph column x goes to strip column 2x; a column beyond the strip is dropped.
    const QImage img = fixture(4, 8, {{0, 7}, {1, 7}, {3, 7}});
    // With one strip row, ink row 7 becomes row 0 and a column is one byte, 0 or 1. Glyph columns
    // 0 and 1 go to 0 and 2; column 3 would go to 6, outside the 4 columns.
    const QByteArray strip = CharRamData::fromImage(img, 4, 1, true);
    QCOMPARE(strip.size(), 4);
    QCOMPARE(quint8(strip[0]), quint8(1));
    QCOMPARE(quint8(strip[1]), quint8(0));
    QCOMPARE(quint8(strip[2]), quint8(1));
    QCOMPARE(quint8(strip[3]), quint8(0));
}

// QImage works without a GUI application, so no display is needed. The .moc include has to stay
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPrintData)
#include "tst_printdata.moc"
