// The dot-picture grid: zoom, cursor and deletion over characters and variables, and the
// picture files it writes and reads.

#include "TestRoot.h"

#include "editors/PicWidget.h"
#include "platform/MessageBoxService.h"

#include <QImage>
#include <QtTest>

namespace {
using P = PicWidget;

// Returns what inputTxtDot returns: the tests take a value above 0 as accepted and -1 as refused.
// Font 1 gives each letter 6 columns, so "AB" typed at column 0 fills columns 0-11.
int typeText(PicWidget &w, const QString &text, int font = 1)
{
    w.fontIndex = font;
    int codes[40] = {};
    return w.inputTxtDot(text, codes);
}

// Describes a variable through the codes array: slot 1 holds its type, slot 2 its length in
// characters, and the other slots stay 32. A sample of "0000" in font 1 takes 4 x 6 = 24 columns.
int typeVariable(PicWidget &w, const QString &sample, int type)
{
    int codes[40];
    for (int &c : codes)
        c = 32;
    codes[1] = type;
    codes[2] = sample.size();
    return w.inputTxtDot(sample, codes);
}

// Covers the boxes raised since init() cleared the history, so an empty list proves that the test
// ran without a message.
QList<QString> boxTexts()
{
    QList<QString> texts;
    for (const auto &r : MessageBoxService::history())
        texts << r.text;
    return texts;
}
} // namespace

class TestPicWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomSteps_data();
    void zoomSteps();
    void cellsSurviveThePngRoundTrip();
    void savedWidthEndsAfterTheLastDot();
    void largePictureIsClampedToTheGrid();
    void oversizedAreaIsClampedWithAWarning();
    void fileErrors_data();
    void fileErrors();
    void cursorPassesAVariableAsAWhole();
    void typingInsideAVariableIsRefused();
    void deletingTheLastCharacterClearsItsColumns();
    void deletingInTheMiddleClosesTheGap();
    void insertedPatternCarriesAHeader_data();
    void insertedPatternCarriesAHeader();
    void drawingModeLeavesHeaderCells();

private:
    std::unique_ptr<TestRoot> root;
};

// Qt Test runs this before each test function and each data row, so no files or box texts carry
// over. The responder answers each box with its default button, which keeps a test from waiting
// for an operator.
void TestPicWidget::init()
{
    root = std::make_unique<TestRoot>();
    root->installDotFonts();
    // QImage::save does not create folders, and some tests write their input pictures straight
    // into this one.
    QDir().mkpath(root->path("/home/dov/doc"));
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
}

void TestPicWidget::cleanup()
{
    MessageBoxService::clearResponder();
    root.reset();
}

// The enlarge rows fit a factor of 1.5 with the fraction dropped: 3 gives 4.5 and so 4, 16 gives
// 24. At 1024 and at 1 a further step changes nothing.
void TestPicWidget::zoomSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<int>("to");
    QTest::newRow("in from 3") << 3 << true << 4;
    QTest::newRow("in from 16") << 16 << true << 24;
    QTest::newRow("in from 2") << 2 << true << 3;
    QTest::newRow("in at 1024") << 1024 << true << 1024;
    QTest::newRow("out from 16") << 16 << false << 11;
    QTest::newRow("out from 2") << 2 << false << 1;
    QTest::newRow("out at 1") << 1 << false << 1;
}

void TestPicWidget::zoomSteps()
{
    QFETCH(int, from);
    QFETCH(bool, enlarge);
    QFETCH(int, to);
    PicWidget w;
    w.initWidget(10, 8);
    // Set directly so that the step starts from exactly this value. The widget size checked below
    // must then follow the new scale.
    w.scale = from;
    enlarge ? w.enlargeDisplay() : w.reduceDisplay();
    QCOMPARE(w.getScaleValue(), to);
    QCOMPARE(w.size(), QSize(10 * to, 8 * to));
}

void TestPicWidget::cellsSurviveThePngRoundTrip()
{
    PicWidget w;
    w.initWidget(300, 20);
    QVERIFY(typeText(w, "A1") > 0);
    QVERIFY(typeVariable(w, "00", 7) > 0);
    w.setCell(40, 3, 0x41);
    w.setCell(41, 19, 0xFE);
    // Column 42 is the last one with a dot, which makes the saved picture 43 columns wide although
    // the grid was set up with 300.
    w.setCell(42, 0, 0xFF);
    QVERIFY(w.saveImage("/home/dov/doc/round.png"));
    const QImage image(root->path("/home/dov/doc/round.png"));
    QCOMPARE(image.size(), QSize(43, 20));
    QCOMPARE(image.pixel(40, 19 - 3), 0xFF000041u);
    QCOMPARE(image.pixel(41, 0), 0xFFFFFFFEu);
    QCOMPARE(image.pixel(10, 10), 0xFFFFFFFFu);

    PicWidget back;
    // Deliberately smaller than the picture: loading has to resize the grid to 43 x 20.
    back.initWidget(10, 10);
    QVERIFY(back.loadImage("/home/dov/doc/round.png"));
    QCOMPARE(back.getWidth(), 43);
    QCOMPARE(back.getHeight(), 20);
    for (int c = 0; c < 43; ++c)
        for (int r = 0; r < 20; ++r)
            QCOMPARE(back.cell(c, r), w.cell(c, r));
    QCOMPARE(int(back.lineHeight), 8);
    QVERIFY(boxTexts().isEmpty());
}

void TestPicWidget::savedWidthEndsAfterTheLastDot()
{
    PicWidget w;
    w.initWidget(300, 10);
    w.setCell(99, 4, P::DotBit);
    w.setCell(120, 4, P::VarBit);    // neither dot nor base: trimmed away
    QVERIFY(w.saveImage("/home/dov/doc/w.png"));
    QCOMPARE(QImage(root->path("/home/dov/doc/w.png")).width(), 100);
    // Saving also trims the widget itself, from 300 columns to 100, so a width read before the
    // save no longer holds after it.
    QCOMPARE(w.getWidth(), 100);
}

void TestPicWidget::largePictureIsClampedToTheGrid()
{
    QImage image(5000, 80, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    // Cell (x, y) takes image columns x*5000/4700 up to (x+1)*5000/4700 and rows
    // (59-y)*80/60 up to (60-y)*80/60: cell (15, 57) reads columns 15-16 of rows 2-3.
    image.setPixel(15, 2, 0xFF00FF00u);            // neither form: skipped
    image.setPixel(15, 3, 0xFF000081u);            // the first marker pixel, column by column
    // A scan row by row would meet this pixel in row 2 before the one in row 3, and the cell would
    // become 0x83 instead of 0x81.
    image.setPixel(16, 2, 0xFF000083u);
    // Cell (4699, 0) reads columns 4998-4999 of rows 78-79, so this pixel is found only if the
    // last block reaches the picture's far corner.
    image.setPixel(4999, 79, 0xFFFFFFC0u);         // last block: cell (4699, 0)
    image.setPixel(2000, 40, 0xFF000001u);
    QVERIFY(image.save(root->path("/home/dov/doc/big.png")));
    PicWidget w;
    QVERIFY(w.loadImage("/home/dov/doc/big.png"));
    QCOMPARE(w.getWidth(), 4700);
    QCOMPARE(w.getHeight(), 60);
    QCOMPARE(int(w.cell(15, 57)), 0x81);
    QCOMPARE(int(w.cell(4699, 0)), 0xC0);
    // The position works out as column 2000 * 4700 / 5000 = 1880 and row 59 - 30 = 29, a block of
    // one single pixel.
    QCOMPARE(int(w.cell(2000 * 4700 / 5000, 59 - 40 * 60 / 80)), 0x01);
    // Loading clamps silently, while resizeWidget with the same 5000 x 80 raises a box.
    QVERIFY(boxTexts().isEmpty());
}

void TestPicWidget::oversizedAreaIsClampedWithAWarning()
{
    PicWidget w;
    w.resizeWidget(5000, 80);
    QCOMPARE(w.getWidth(), 4700);
    QCOMPARE(w.getHeight(), 60);
    QCOMPARE(boxTexts(), QList<QString>{"最大支持宽度:4700 高度:60  当前请求:5000 x 80"});
}

// The action selects the branch in fileErrors(); the two load actions share the last branch and
// differ only in the path.
void TestPicWidget::fileErrors_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("save an empty grid") << "saveEmpty" << "请新创建图片";
    QTest::newRow("save an empty pattern") << "savePatternEmpty" << "请新创建建图片";
    QTest::newRow("load a missing file") << "loadMissing" << "文件:/home/dov/doc/none.png 无法打开";
    QTest::newRow("load a broken file") << "loadBroken" << "文件:/home/dov/doc/broken.png 无法打开";
}

void TestPicWidget::fileErrors()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    root->writeFile("/home/dov/doc/broken.png", "not a picture");
    PicWidget w;
    if (action == "saveEmpty") {
        w.initWidget(0, 0);
        QVERIFY(!w.saveImage("/home/dov/doc/e.png"));
        QVERIFY(!QFile::exists(root->path("/home/dov/doc/e.png")));
    } else if (action == "savePatternEmpty") {
        // Five rows but no columns: a zero width alone is enough for the refusal.
        w.initWidget(0, 5);
        QVERIFY(!w.saveImage1("/home/dov/doc/e"));
        QVERIFY(!QFile::exists(root->path("/home/dov/doc/e.jpg")));
    } else {
        w.initWidget(300, 10);
        QVERIFY(typeText(w, "K") > 0);
        // Read after typing, so the check below compares the grid just before the failed load with
        // the grid after it. A failed load must leave the picture as it was.
        const int width = w.getWidth();
        const QString path = action == "loadMissing" ? "/home/dov/doc/none.png" : "/home/dov/doc/broken.png";
        QVERIFY(!w.loadImage(path));
        QCOMPARE(w.getWidth(), width);
        QVERIFY(w.cell(0, 0) & P::StartBit);
    }
    // value(0) yields an empty string when no box came up, so the comparison fails cleanly instead
    // of indexing an empty list.
    QCOMPARE(boxTexts().value(0), message);
}

void TestPicWidget::cursorPassesAVariableAsAWhole()
{
    PicWidget w;
    w.initWidget(300, 10);
    QVERIFY(typeText(w, "A") > 0);
    QVERIFY(typeVariable(w, "0000", 7) > 0);
    QVERIFY(typeText(w, "B") > 0);
    // The layout is A in columns 0-5, the variable in 6-29 and B from 30. One step right from
    // column 6 therefore lands on 30, and one step left from there returns to 6.
    w.cursorCol = 6;
    w.currPositionMove(6, 0);
    QCOMPARE(w.cursorCol, 30);
    w.currPositionMove(-6, 0);
    QCOMPARE(w.cursorCol, 6);
    w.currPositionMove(-6, 0);
    QCOMPARE(w.cursorCol, 0);
    // Cell-wise in drawing mode, kept inside the grid.
    w.drawMode = 1;
    w.currPositionMove(-1, 0);
    QCOMPARE(w.cursorCol, 0);
    // Rows count upward from the bottom, so a negative vertical step raises the row.
    w.currPositionMove(0, -1);
    QCOMPARE(w.cursorRow, 1);
}

void TestPicWidget::typingInsideAVariableIsRefused()
{
    PicWidget w;
    w.initWidget(300, 10);
    QVERIFY(typeVariable(w, "0000", 7) > 0);
    // A copy of the whole cell buffer, not just the visible grid, so that a refused input is shown
    // to have changed nothing at all.
    const QByteArray before(reinterpret_cast<const char *>(w.cellData()), P::CellBytes);
    w.cursorCol = 12;     // the third digit's first column
    QCOMPARE(typeText(w, "X"), -1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(w.cellData()), P::CellBytes), before);
    w.cursorCol = 0;      // in front of the variable: the line makes room
    QVERIFY(typeText(w, "X") > 0);
    // X takes columns 0-5 and pushes the variable to column 6, where its start mark must have
    // moved along with it.
    QVERIFY(w.cell(6, 0) & P::VarBit);
    QVERIFY(w.cell(6, 0) & P::StartBit);
}

void TestPicWidget::deletingTheLastCharacterClearsItsColumns()
{
    PicWidget w;
    w.initWidget(300, 10);
    QVERIFY(typeText(w, "AB") > 0);
    // On the first column of B: picDelNextChar removes the character at the cursor, whereas
    // picDelOneChar removes the one before it.
    w.cursorCol = 6;
    QCOMPARE(w.picDelNextChar(), 6);
    for (int c = 6; c < 12; ++c)
        for (int r = 0; r < 8; ++r)
            QCOMPARE(int(w.cell(c, r)), 0);
    QVERIFY(w.cell(0, 0) & P::StartBit);
}

void TestPicWidget::deletingInTheMiddleClosesTheGap()
{
    PicWidget w;
    w.initWidget(300, 10);
    QVERIFY(typeText(w, "ABC") > 0);
    // Cells are stored column by column with 60 bytes per column, whatever the grid height, so
    // cell (c, r) lies at c * 60 + r. This holds the six columns of C, which start at column 12.
    QByteArray c(6 * 60, '\0');
    memcpy(c.data(), w.cellData() + 12 * 60, size_t(c.size()));
    w.cursorCol = 12;
    QCOMPARE(w.picDelOneChar(), 0);    // removes B
    QCOMPARE(w.cursorCol, 6);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(w.cellData()) + 6 * 60, c.size()), c);
    for (int r = 0; r < 8; ++r)
        QCOMPARE(int(w.cell(12, r)), 0);
}

// Font height plus gap equals the pattern height, with heights taken from the list in the test: 9
// + 1 = 10 for font 2, 24 + 6 = 30 for font 6. For 16 rows, fonts 4 and 5 both fit and the lower
// index is expected.
void TestPicWidget::insertedPatternCarriesAHeader_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("gap");
    QTest::newRow("6 rows") << 6 << 0 << 1;
    QTest::newRow("10 rows") << 10 << 2 << 1;
    QTest::newRow("16 rows") << 16 << 4 << 0;
    QTest::newRow("30 rows") << 30 << 6 << 6;
}

void TestPicWidget::insertedPatternCarriesAHeader()
{
    QFETCH(int, height);
    QFETCH(int, font);
    QFETCH(int, gap);
    QImage image(4, height, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    image.setPixel(1, height - 1, 0xFF202020u);     // dark: a dot
    image.setPixel(2, height - 1, 0xFF909090u);     // light: none
    QVERIFY(image.save(root->path("/home/dov/doc/p.png")));
    PicWidget w;
    w.initWidget(20, 40);
    QVERIFY(w.insertImage1("/home/dov/doc/p.png", false));
    // The header sits in the pattern's first column: row 0 carries the font index, row 1 the gap,
    // and the top row the start mark.
    QCOMPARE(P::nibble(w.cell(0, 0)), font);
    QCOMPARE(P::nibble(w.cell(0, 1)), gap);
    QVERIFY(w.cell(0, height - 1) & P::StartBit);
    QVERIFY(w.cell(1, 0) & P::DotBit);
    QVERIFY(!(w.cell(2, 0) & P::DotBit));
    // Column 3 has no dot in the picture; the base bit still marks it as part of the pattern, and
    // the cursor ends behind it at column 4.
    QVERIFY(w.cell(3, 0) & P::BaseBit);
    const QList<int> heights{5, 7, 9, 12, 16, 16, 24};
    QCOMPARE(w.getFontHeight(0, 0), heights.value(font));
    QCOMPARE(w.cursorCol, 4);
}

void TestPicWidget::drawingModeLeavesHeaderCells()
{
    PicWidget w;
    w.initWidget(30, 10);
    w.setScale(10);
    QVERIFY(typeText(w, "A") > 0);
    w.drawMode = 1;
    const quint8 header = w.cell(0, 1);
    // At scale 10 this is the middle of cell (0, 1), a header cell of the A. The click moves the
    // cursor there but must not change the cell.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, (w.getHeight() - 1 - 1) * 10 + 5));
    QCOMPARE(w.cursorCol, 0);
    QCOMPARE(w.cursorRow, 1);
    QCOMPARE(w.cell(0, 1), header);
    // Column 20 in the top row lies clear of the A, so here the click does set a dot.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20 * 10 + 5, 5));
    QVERIFY(w.cell(20, w.getHeight() - 1) & P::DotBit);
    QVERIFY(w.isModified());
}

QTEST_MAIN(TestPicWidget)
#include "tst_picwidget.moc"
