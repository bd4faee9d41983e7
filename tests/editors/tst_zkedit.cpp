// The pattern editor: its grid's scale, wrap, grow and cut, zoom, reader and files, the page's
// save flow, and a saved pattern in a printed picture.

#include "TestRoot.h"

#include "core/SysPara.h"
#include "editors/DialogSaveFile.h"
#include "editors/PatternPictureFile.h"
#include "editors/PicWidget.h"
#include "editors/ZkEdit.h"
#include "editors/zkWidget.h"
#include "platform/MessageBoxService.h"
#include "print/PrintData.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// QtTest runs init and cleanup around each test function and around each data row, so no file,
// message box or responder carries over from one row to the next.
class TestZkEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fittedScale_data();
    void fittedScale();
    void arrows_data();
    void arrows();
    void touchTogglesOnlyInside();
    void zoomSeries_data();
    void zoomSeries();
    void readerThresholds_data();
    void readerThresholds();
    void openAndImportSampling();
    void savedUnderTheBaseName();
    void pageSaveFlow();
    void savedPatternPrints();

private:
    // Held by pointer so that cleanup can remove the folder tree and init can build a new one.
    // Paths under /home/dov and /udisk depend on it.
    std::unique_ptr<TestRoot> root;
};

namespace {
// Grid from rows of '#' and '.', row 0 first.
void fill(zkWidget &w, const QStringList &rows)
{
    // The width is taken from row 0, so the rows should be equally long. An empty list gives a 0 x
    // 0 grid. The grid must still count as unmodified after the fill, or the wrap rows of arrows
    // would fail.
    w.initWidget(rows.value(0).size(), rows.size());
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            w.setCell(x, y, rows[y][x] == '#' ? 1 : 0);
}

// The reverse of fill. A grid with rows but no columns gives one empty string per row, which is
// how a cut down to width 0 is told from a grid without rows.
QStringList dump(const zkWidget &w)
{
    QStringList rows;
    for (int y = 0; y < w.getHeight(); ++y) {
        QString r;
        for (int x = 0; x < w.getWidth(); ++x)
            r += w.cell(x, y) == 1 ? '#' : '.';
        rows << r;
    }
    return rows;
}
} // namespace

void TestZkEdit::init()
{
    root = std::make_unique<TestRoot>();
    root->installDotFonts();
    QDir().mkpath(root->path("/home/dov/doc"));
    QDir().mkpath(root->path("/udisk/doc"));
    // The history is emptied so that a test can count its own message boxes from zero, as
    // openAndImportSampling does.
    MessageBoxService::clearHistory();
    // Answers each box with its default button, so no test waits for a user. pageSaveFlow relies
    // on the default of the unsaved changes question being the button that saves.
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
}

void TestZkEdit::cleanup()
{
    MessageBoxService::clearResponder();
    root.reset();
}

void TestZkEdit::fittedScale_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<int>("scale");
    // The scale is the largest whole number that fits both ways: 600 / 12 = 50 and 400 / 12 = 33,
    // so 33.
    QTest::newRow("12 x 12 in 600 x 400") << QSize(600, 400) << QSize(12, 12) << 33;
    QTest::newRow("256 x 256 in 600 x 400") << QSize(600, 400) << QSize(256, 256) << 1;
    // The width is cut to 256 before the scale is worked out: 600 / 256 = 2 and 400 / 10 = 40, so
    // 2.
    QTest::newRow("300 asked, 256 kept") << QSize(600, 400) << QSize(300, 10) << 2;
}

void TestZkEdit::fittedScale()
{
    QFETCH(QSize, area);
    QFETCH(QSize, grid);
    QFETCH(int, scale);
    QWidget parent;
    // The parent needs its size before initWidget runs, since the scale is fitted to it at that
    // moment.
    parent.resize(area);
    zkWidget w(&parent);
    w.initWidget(grid.width(), grid.height());
    QCOMPARE(w.getScaleValue(), scale);
    QCOMPARE(w.getWidth(), qMin(grid.width(), 256));
    QCOMPARE(w.size(), QSize(w.getWidth() * scale, w.getHeight() * scale));
    QVERIFY(!w.isModified());
}

void TestZkEdit::arrows_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QPoint>("cursorAfter");
    const QStringList g32{"#..", "#.."};
    // Without a mode the arrow moves just the cursor, modulo the grid: column 2 + 1 wraps to 0 in
    // a grid of 3, and row 0 - 1 wraps to row 1 in a grid of 2.
    QTest::newRow("right wraps to column 0") << g32 << QPoint(2, 1) << QPoint(1, 0) << "" << g32 << QPoint(0, 1);
    QTest::newRow("up wraps to the last row") << g32 << QPoint(0, 0) << QPoint(0, -1) << "" << g32 << QPoint(0, 1);
    // Growing adds an empty line on the side the arrow points to. The cursor keeps its numbers, so
    // after growing left or up it stands on the new line and no longer on its old cell.
    QTest::newRow("grow left") << g32 << QPoint(0, 0) << QPoint(-1, 0) << "grow" << QStringList{".#..", ".#.."} << QPoint(0, 0);
    QTest::newRow("grow right") << g32 << QPoint(0, 0) << QPoint(1, 0) << "grow" << QStringList{"#...", "#..."} << QPoint(0, 0);
    QTest::newRow("grow up") << g32 << QPoint(0, 0) << QPoint(0, -1) << "grow" << QStringList{"...", "#..", "#.."} << QPoint(0, 0);
    QTest::newRow("grow down") << g32 << QPoint(0, 0) << QPoint(0, 1) << "grow" << QStringList{"#..", "#..", "..."} << QPoint(0, 0);
    // The diagonal makes the result of each of the four cuts different, so a cut at the wrong edge
    // cannot pass.
    const QStringList g44{"#...", ".#..", "..#.", "...#"};
    // Cutting works at the edge opposite the arrow: down takes the top row, right takes the left
    // column. The rest moves up or left to close the gap.
    QTest::newRow("cut down drops the top row") << g44 << QPoint(1, 1) << QPoint(0, 1) << "cut"
                                                << QStringList{".#..", "..#.", "...#"} << QPoint(1, 1);
    QTest::newRow("cut up drops the bottom row") << g44 << QPoint(0, 0) << QPoint(0, -1) << "cut"
                                                 << QStringList{"#...", ".#..", "..#."} << QPoint(0, 0);
    QTest::newRow("cut right drops the left column") << g44 << QPoint(0, 0) << QPoint(1, 0) << "cut"
                                                     << QStringList{"...", "#..", ".#.", "..#"} << QPoint(0, 0);
    QTest::newRow("cut left drops the right column") << g44 << QPoint(0, 0) << QPoint(-1, 0) << "cut"
                                                     << QStringList{"#..", ".#.", "..#", "..."} << QPoint(0, 0);
    // The last column may be cut. The width becomes 0 while the height stays 2.
    QTest::newRow("cut the last column") << QStringList{"#", "#"} << QPoint(0, 0) << QPoint(-1, 0) << "cut"
                                         << QStringList{"", ""} << QPoint(0, 0);
}

void TestZkEdit::arrows()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, step);
    QFETCH(QString, mode);
    QFETCH(QStringList, after);
    QFETCH(QPoint, cursorAfter);
    zkWidget w;
    fill(w, before);
    // Set after fill, so nothing that initWidget does to the cursor can affect the starting point.
    w.cursorCol = cursor.x();
    w.cursorRow = cursor.y();
    QSignalSpy modify(&w, &zkWidget::picWidgetModify);
    w.currPositionMove(step.x(), step.y(), false, mode == "cut", mode == "grow");
    QCOMPARE(dump(w), after);
    QCOMPARE(QPoint(w.cursorCol, w.cursorRow), cursorAfter);
    // One signal is sent for a plain cursor move too, so the signal alone does not mean that the
    // pattern changed; isModified turns true for grow and cut.
    QCOMPARE(modify.size(), 1);
    QCOMPARE(w.isModified(), !mode.isEmpty());
    QCOMPARE(w.size(), QSize(w.getWidth() * w.getScaleValue(), w.getHeight() * w.getScaleValue()));
}

void TestZkEdit::touchTogglesOnlyInside()
{
    zkWidget w;
    w.initWidget(4, 3);
    // Overrides the scale that initWidget chose, so pixels map to cells by a plain division by 10:
    // (25, 15) is column 2, row 1.
    w.scale = 10;
    QSignalSpy modify(&w, &zkWidget::picWidgetModify);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(25, 15));
    QCOMPARE(int(w.cell(2, 1)), 1);
    QCOMPARE(QPoint(w.cursorCol, w.cursorRow), QPoint(2, 1));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(25, 15));
    QCOMPARE(int(w.cell(2, 1)), 0);
    // The widget is made larger than its 4 x 3 cells so that the next click still reaches it. The
    // handler itself then has to reject column 55 / 10 = 5.
    w.resize(100, 100);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(55, 5));   // column 5: outside
    QCOMPARE(modify.size(), 2);
    // Growing and cutting at the limits.
    w.initWidget(256, 2);
    // At 256 columns growing does nothing, and the cell set afterwards is the last one, (255, 1),
    // still inside the grid.
    w.currPositionMove(1, 0, false, false, true);
    QCOMPARE(w.getWidth(), 256);
    w.ensureCurrPos();
    QCOMPARE(int(w.cell(255, 1)), 1);
    w.initWidget(0, 0);
    // Cutting an empty grid must leave the width at 0 and not take it below.
    w.currPositionMove(1, 0, false, true, false);
    QCOMPARE(w.getWidth(), 0);
}

void TestZkEdit::zoomSeries_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QList<int>>("series");
    // Zooming in multiplies by 1.5 and drops the fraction: 3 gives 4.5, kept as 4, then 6, then 9.
    QTest::newRow("in from 2") << 2 << true << QList<int>{3, 4, 6, 9};
    // Zooming out does not drop the fraction the same way: 4 / 1.5 = 2.67 becomes 3, which leads
    // back through the steps of zooming in. 1 is the lower limit and 1024 the upper.
    QTest::newRow("out from 9") << 9 << false << QList<int>{6, 4, 3, 2, 1, 1};
    QTest::newRow("in at 1024") << 1024 << true << QList<int>{1024};
}

void TestZkEdit::zoomSeries()
{
    QFETCH(int, from);
    QFETCH(bool, enlarge);
    QFETCH(QList<int>, series);
    zkWidget w;
    w.initWidget(5, 5);
    w.scale = from;
    for (int expected : series) {
        enlarge ? w.enlargeDisplay() : w.reduceDisplay();
        QCOMPARE(w.getScaleValue(), expected);
    }
}

void TestZkEdit::readerThresholds_data()
{
    QTest::addColumn<uint>("pixel");
    QTest::addColumn<bool>("dot");
    QTest::newRow("white") << 0xFFFFFFFFu << false;
    QTest::newRow("light gray C0") << 0xFFC0C0C0u << false;
    // The limit lies between 7F and 80: 80 is still background, 7F is a dot.
    QTest::newRow("gray 80") << 0xFF808080u << false;
    QTest::newRow("gray 7F") << 0xFF7F7F7Fu << true;
    QTest::newRow("red, green under 80") << 0xFF800000u << true;
    // The colour channels are those of black, but with alpha 0 the pixel is not a dot, so the
    // transparent parts of a picture stay empty.
    QTest::newRow("transparent black") << 0x00000000u << false;
    QTest::newRow("black") << 0xFF000000u << true;
}

void TestZkEdit::readerThresholds()
{
    QFETCH(uint, pixel);
    QFETCH(bool, dot);
    QCOMPARE(PatternPictureFile::isDot(pixel), dot);
}

void TestZkEdit::openAndImportSampling()
{
    QImage image(300, 100, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    // Importing 300 x 100 into 10 x 10 gives each cell a block of 30 x 10 pixels. (29, 9) is the
    // last pixel of the first block, so one dark pixel anywhere up to that corner has to be
    // enough, and the cells to the right and below must stay empty.
    image.setPixel(29, 9, 0xFF000000u);    // in the block of cell (0, 0) of a 10 x 10 import
    image.setPixel(299, 99, 0xFF000000u);
    QVERIFY(image.save(root->path("/home/dov/doc/big.png")));
    zkWidget w;
    // With false the picture sets the grid size, limited to 256 columns. Pixel 299 arrives in
    // column 255, so the width is squeezed and not cut off.
    QVERIFY(w.loadImage(root->path("/home/dov/doc/big.png"), false));
    QCOMPARE(w.getWidth(), 256);
    QCOMPARE(w.getHeight(), 100);
    QCOMPARE(int(w.cell(255, 99)), 1);
    QVERIFY(!w.isModified());

    w.initWidget(10, 10);
    // With true the grid keeps its own size and the picture is fitted into it.
    QVERIFY(w.loadImage(root->path("/home/dov/doc/big.png"), true));
    QCOMPARE(w.getWidth(), 10);
    QCOMPARE(int(w.cell(0, 0)), 1);
    QCOMPARE(int(w.cell(1, 0)), 0);
    QCOMPARE(int(w.cell(0, 1)), 0);
    QCOMPARE(int(w.cell(9, 9)), 1);

    w.initWidget(0, 0);
    // An import needs a grid to fill, so 0 x 0 is refused with a message. The missing file below
    // gives the second message, and the successful loads before must have given none.
    QVERIFY(!w.loadImage(root->path("/home/dov/doc/big.png"), true));
    QVERIFY(!w.loadImage(root->path("/home/dov/doc/none.png"), false));
    QCOMPARE(MessageBoxService::history().size(), 2);
    QCOMPARE(MessageBoxService::history().at(0).text, QString("请新创建建图片"));
    QVERIFY(MessageBoxService::history().at(1).text.startsWith("File:"));
}

void TestZkEdit::savedUnderTheBaseName()
{
    zkWidget w;
    fill(w, {"#.#", ".#."});
    // Both the folder and the suffix of the given name are dropped: the pattern goes to the
    // panel's doc folder as logo.jpg, even though the stick folder exists.
    QVERIFY(w.saveImage("/udisk/doc/logo.v2"));
    QVERIFY(QFile::exists(root->path("/home/dov/doc/logo.jpg")));
    QVERIFY(!QFile::exists(root->path("/udisk/doc/logo.jpg")));
    zkWidget back;
    QVERIFY(back.loadImage("/home/dov/doc/logo.jpg", false));
    // JPEG does not keep exact pixel values, so this holds as long as each cell stays on its own
    // side of the limit between dot and background.
    QCOMPARE(dump(back), (QStringList{"#.#", ".#."}));
}

void TestZkEdit::pageSaveFlow()
{
    ZkEdit page;
    QPushButton *save = page.findChild<QPushButton *>("pushButtonSave");
    QVERIFY(!save->isEnabled());
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonNew"), Qt::LeftButton);
    QCOMPARE(page.grid()->getWidth(), 12);
    // Sets the cell under the cursor, which marks the pattern as changed and in turn enables the
    // save button.
    page.grid()->ensureCurrPos();
    QVERIFY(save->isEnabled());
    // New with changes: "保存" opens the save dialog, the new pattern follows the save.
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonNew"), Qt::LeftButton);
    QCOMPARE(MessageBoxService::history().last().text, QString("图片已经改变，是否保存?"));
    // The click has already returned, so the dialog must be open without blocking. The new pattern
    // waits until the save is done.
    QVERIFY(page.saveDialog()->isVisible());
    QCOMPARE(page.saveDialog()->windowTitle(), QString("图片保存为..."));
    page.saveDialog()->findChild<QLineEdit *>("lineEdit")->setText("mark");
    QTest::mouseClick(page.saveDialog()->findChild<QPushButton *>("pushButtonSave"), Qt::LeftButton);
    QVERIFY(QFile::exists(root->path("/home/dov/doc/mark.jpg")));
    // The grid now holds the new pattern and not the one saved as mark: no path, no changes, and
    // an empty first cell.
    QVERIFY(page.path().isEmpty());
    QVERIFY(!page.grid()->isModified());
    QCOMPARE(page.grid()->cell(0, 0), quint8(0));
    // The two arrow modes exclude each other.
    auto *grow = page.findChild<QCheckBox *>("checkBoxPicExpand");
    auto *cut = page.findChild<QCheckBox *>("checkBoxTrimPic");
    QTest::mouseClick(grow, Qt::LeftButton);
    QTest::mouseClick(cut, Qt::LeftButton);
    QVERIFY(cut->isChecked() && !grow->isChecked());
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonRight"), Qt::LeftButton);
    // With cutting on, the right arrow removes the left column, 12 - 1 = 11. Had growing stayed
    // on, the width would have gone up.
    QCOMPARE(page.grid()->getWidth(), 11);
}

void TestZkEdit::savedPatternPrints()
{
    zkWidget pattern;
    // The empty row and the full bar at the bottom make the pattern differ from its upside-down
    // copy, so swapped rows would show.
    fill(pattern, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#", ".....", "#####"});
    // A bare name is stored in the doc folder with the jpg suffix, which is where insertImage1
    // looks for it below.
    QVERIFY(pattern.saveImage("cross"));
    PicWidget grid;
    grid.initWidget(30, 20);
    QVERIFY(grid.insertImage1("/home/dov/doc/cross.jpg", false));
    SysPara store;
    grid.renderPrintData(&store);
    QCOMPARE(store.status.printWidth, 35);   // the picture widens the grid by its width
    // The row count follows the 7 rows of the picture and not the 20 rows of the grid.
    QCOMPARE(store.status.currPrintRow, 7);
    const quint8 *buf = PrintData::current(store.status);
    // The picture was inserted into an empty grid, so its cells are expected at the origin of the
    // print data, column for column and row for row.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 7; ++y)
            QCOMPARE(PrintData::dot(buf, PrintData::currentColumns(store.status), x, y), pattern.cell(x, y) == 1);
}

QTEST_MAIN(TestZkEdit)
#include "tst_zkedit.moc"
