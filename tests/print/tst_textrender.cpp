/*
 * Checks how a text message becomes print data: the document is drawn to an image, marker pixels
 * in its pictures become counter, date and code records, and the other ink becomes dots in the
 * print buffer. Most tests fill the editor of a Rendering, take the picture positions from the Qt
 * layout, render into the store of a PrintRig and compare records and dots with that layout. The
 * rest call classify, scanMarkers or searchExpiryVar directly. The message box history is shared
 * by the whole program, so init clears it before each test.
 */
#include "PrintRig.h"

#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/Public.h"
#include "editors/TextMessageDocument.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "print/CharRamData.h"
#include "print/MyTextEdit.h"
#include "print/PrintTextDisplay.h"
#include "print/TextRenderer.h"
#include "platform/SaveWorker.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// Tags as the message editor inserts them.
QString digitTag(int code, int digitsField, int height, int width)
{
    // digitsField is the digit count, with 75 appended for bold: 4 means four plain digits, 375
    // three bold ones. Height comes before width in these helpers.
    return TextMessageDocument::digitTag(Public::getType(code), digitsField, height, width, code);
}
QString expiryTag(int height, int width) { return TextMessageDocument::expiryTag(80, 8, height, width); }
QString shiftTag(int height, int width) { return TextMessageDocument::shiftTag(1, height, width); }
// Records made from this tag are expected to have type 1, the QR kind; see codesTakeOptionSize.
QString qrTag(int size) { return TextMessageDocument::codeTag(10, size, size); }

// Where the layout puts each picture of the document: columns and rows it covers.
struct Placed {
    QString name;
    QRect rect;
};
// Works out the positions from the text layout alone, independently of the marker scan, so the
// tests can hold the scan's records against it. The list is in document order, and the tests index
// it that way.
QList<Placed> placedPictures(QTextDocument *doc)
{
    QList<Placed> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        const QPointF origin = doc->documentLayout()->blockBoundingRect(b).topLeft();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            const QTextImageFormat img = f.charFormat().toImageFormat();
            // Neighbouring pictures with the same format share one fragment. Two equal tags in a
            // row give a fragment of length 2, with one object character per picture, so each
            // position yields its own entry.
            for (int i = 0; i < f.length(); ++i) {
                // The text layout counts from the start of its block, while the fragment counts
                // from the start of the document. Position 12 in a block that starts at 10 becomes
                // 2.
                const int pos = f.position() - b.position() + i;
                const QTextLine line = layout->lineForTextPosition(pos);
                const int x = int(origin.x() + line.cursorToX(pos));
                // A picture stands on the baseline, so its last row is the one just above it. With
                // the line at row 0 and an ascent of 13, a picture 13 high has bottom row 12 and
                // top row 0.
                const int bottom = int(origin.y() + line.y() + line.ascent()) - 1;
                const int h = int(img.height()), w = int(img.width());
                out.append({img.name(), QRect(x, bottom - h + 1, w, h)});
            }
        }
    }
    return out;
}

// Holds the widgets the renderer draws to and records what it calls back: dates and codes list the
// arguments of the draw calls, textChanges counts the notifications.
struct Rendering {
    MyTextEdit editor;
    PrintTextDisplay preview;
    QLabel sizeLabel;
    QStackedWidget pages;
    QWidget textPage;
    QWidget previewPage;
    bool busy = false;
    bool busySeen = false;
    QList<int> dates;
    QList<int> codes;
    int textChanges = 0;

    // The font size is fixed in pixels, so the layout does not depend on the screen's resolution.
    Rendering()
    {
        QFont f(QStringLiteral("wenquanyi"));
        f.setPixelSize(12);
        editor.setFont(f);
        pages.addWidget(&textPage);
        pages.addWidget(&previewPage);
    }
    // addWidget made the stack the parent of both pages, and a parent deletes its children. The
    // pages are members, not heap objects, so they are detached first. removeWidget leaves the
    // parent set, hence the setParent calls. Without this, only the declaration order of the
    // members would prevent a wrong delete.
    ~Rendering()
    {
        pages.removeWidget(&textPage);
        pages.removeWidget(&previewPage);
        textPage.setParent(nullptr);
        previewPage.setParent(nullptr);
    }
    // The result points into this object and its callbacks capture this, so the Rendering must
    // outlive any renderer built from it and must stay in place.
    TextRenderer::Screen screen()
    {
        TextRenderer::Screen s;
        s.editor = &editor;
        s.preview = &preview;
        s.textPages = &pages;
        s.previewPage = &previewPage;
        s.sizeLabel = &sizeLabel;
        s.busy = &busy;
        // busy is sampled during the callback because it is back to false by the time render
        // returns; message() checks both values.
        s.textChanged = [this] { ++textChanges; busySeen = busy; };
        // The kinds are 1 for expiry, 2 for current date and 3 for shift. The char is widened to
        // int so that the lists compare as numbers.
        s.drawDate = [this](char k) { dates.append(k); };
        s.drawCodes = [this](int a) { codes.append(a); };
        return s;
    }
    // A new TextRenderer is built on each call, so a second render shares just the store and the
    // widgets with the first. hiddenBlock and alternateRows rely on this.
    void render(SysPara *store)
    {
        preview.bindSysPara(store);
        TextRenderer(store, screen()).render();
    }
};

// Uses the renderer's own drawing function and the width that printWidth is expected to have.
// Comparisons with this image thus test the step from image to buffer, not the drawing itself.
QImage drawn(QTextDocument *doc)
{
    return TextRenderer::drawDocument(doc, int(doc->idealWidth()));
}

bool bufferDot(const SysStatus &s, int col, int row)
{
    // The column count is asked for together with the buffer, so the same helper works for the
    // short and the long buffer in tooWide.
    return PrintData::dot(PrintData::current(s), PrintData::currentColumns(s), col, row);
}

} // namespace

class TestTextRender : public QObject {
    Q_OBJECT
private slots:
    void init();
    void stretchedCodeMarker_data();
    void stretchedCodeMarker();
    void classify_data();
    void classify();
    void stockPictures_data();
    void stockPictures();
    void message();
    void tooWide_data();
    void tooWide();
    void moreThanEightVariables();
    void variableRows_data();
    void variableRows();
    void dateRecords_data();
    void dateRecords();
    void codesTakeOptionSize();
    void belowRow39();
    void pictureWithoutMarker();
    void doubleWidth();
    void hiddenBlock();
    void alternateRows();
};

// Qt Test runs this before each test function and each data row. The responder answers at once, so
// a warning does not wait for a click, and the cleared history lets the tests compare exact box
// counts.
void TestTextRender::init()
{
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
}

// A code picture drawn wider or taller than its stock size spreads its marker pixel over a
// block; the block still stands for one code.
void TestTextRender::stretchedCodeMarker_data()
{
    QTest::addColumn<QRgb>("marker");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("type");
    // The expected types are 0 for Data Matrix, 1 for QR and 2 for barcode.
    QTest::newRow("QR 1x1") << QRgb(0xFF00FF20) << 1 << 1 << 1;
    QTest::newRow("QR 2x1") << QRgb(0xFF00FF20) << 2 << 1 << 1;
    QTest::newRow("barcode 3x2") << QRgb(0xFF00FF30) << 3 << 2 << 2;
    QTest::newRow("Data Matrix 2x2") << QRgb(0xFF00FF10) << 2 << 2 << 0;
}

// Two blocks of the same marker start at columns 10 and 40. Counted by pixel, the 3x2 barcode
// would give twelve codes; two are expected, each starting at the left column of its block.
void TestTextRender::stretchedCodeMarker()
{
    QFETCH(QRgb, marker);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, type);
    PrintRig rig;
    Rendering r;
    TextRenderer renderer(rig.store, r.screen());
    QImage image(60, 52, QImage::Format_ARGB32);
    // Transparent pixels carry no marker, so the two blocks set below are the only thing the scan
    // can find.
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.setPixel(10 + x, 5 + y, marker);
            image.setPixel(40 + x, 5 + y, marker);
        }
    int markerRows = 0;
    renderer.scanMarkers(image, image.width(), &markerRows);
    SysStatus &s = rig.status();
    QCOMPARE(int(s.qrVarNum), 2);
    QCOMPARE(int(rig.store->print.qrVars[0].type), type);
    QCOMPARE(int(rig.store->print.qrVars[0].startColPos), 10);
    QCOMPARE(int(rig.store->print.qrVars[1].startColPos), 40);
}

void TestTextRender::classify_data()
{
    QTest::addColumn<uint>("argb");
    QTest::addColumn<int>("marker");
    QTest::newRow("digit F7FC00") << 0xFFF7FC00u << int(TextRenderer::Digit);
    QTest::newRow("digit F6FD00") << 0xFFF6FD00u << int(TextRenderer::Digit);
    // Alpha 0x80 is the lowest that counts. One step less, in the next row, makes the same colour
    // transparent, so the alpha test has to win over the marker colours.
    QTest::newRow("digit, alpha 80") << 0x80F7FC00u << int(TextRenderer::Digit);
    QTest::newRow("alpha 7F") << 0x7FF7FC00u << int(TextRenderer::Transparent);
    QTest::newRow("data matrix") << 0xFF00FF10u << int(TextRenderer::DataMatrix);
    // Blue 0x2F is still QR, as is 0x20 in stretchedCodeMarker, while 0x30 is already a barcode.
    QTest::newRow("qr") << 0xFF00FF2Fu << int(TextRenderer::QrCode);
    QTest::newRow("barcode") << 0xFF00FF30u << int(TextRenderer::Barcode);
    QTest::newRow("expiry") << 0xFF0000FFu << int(TextRenderer::Expiry);
    QTest::newRow("current date") << 0xFFFF0CFCu << int(TextRenderer::CurrentDate);
    QTest::newRow("shift") << 0xFF0032C8u << int(TextRenderer::Shift);
    QTest::newRow("shift needs red 0") << 0xFF0132C8u << int(TextRenderer::Dot);
    // Pure red prints and pure green does not, so the channels must not be weighed equally. The
    // coloured bodies of the pictures depend on this.
    QTest::newRow("red body is ink") << 0xFFFF0000u << int(TextRenderer::Dot);
    QTest::newRow("green shape is not") << 0xFF00FF00u << int(TextRenderer::Blank);
    QTest::newRow("black") << 0xFF000000u << int(TextRenderer::Dot);
    QTest::newRow("white") << 0xFFFFFFFFu << int(TextRenderer::Blank);
    // Blue weighs 299: 0x6A blue alone is dark, the same red is not weighed the same.
    QTest::newRow("blue 0x68 with grey green") << 0xFF007068u << int(TextRenderer::Dot);
    QTest::newRow("red 0x68 with the same green") << 0xFF687000u << int(TextRenderer::Dot);
    QTest::newRow("blue heavy") << 0xFF5080FFu << int(TextRenderer::Blank);
}

void TestTextRender::classify()
{
    QFETCH(uint, argb);
    QFETCH(int, marker);
    QCOMPARE(int(TextRenderer::classify(argb)), marker);
}

void TestTextRender::stockPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("marker");
    // Folders 9, 10 and 11 are skipped because they hold the code pictures listed further down.
    // Every digit count is tried plain and bold: n = 4 gives digitalWidth4 and digitalWidth475.
    for (int folder : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15}) {
        const int most = folder == 12 ? 16 : 8;
        for (int n = 1; n <= most; ++n)
            for (int field : {n, n * 100 + 75}) {
                const QString p = QString(":/%1/image/digitalWidth%2.bmp").arg(folder).arg(field);
                QTest::newRow(qPrintable(p)) << p << int(TextRenderer::Digit);
            }
    }
    for (int n : {10, 12, 14, 16, 18, 20, 22, 24, 26, 32})
        QTest::newRow(qPrintable(QString("DMTV%1").arg(n))) << QString(":/9/image/DMTV%1.bmp").arg(n) << int(TextRenderer::DataMatrix);
    for (int n : {21, 25, 29, 33, 37})
        QTest::newRow(qPrintable(QString("QRV%1").arg(n))) << QString(":/10/image/QRV%1.bmp").arg(n) << int(TextRenderer::QrCode);
    for (const char *n : {"5", "7", "9", "12", "16", "24", "105", "124", "205", "224"})
        QTest::newRow(qPrintable(QString("BARV%1").arg(n))) << QString(":/11/image/BARV%1.bmp").arg(n) << int(TextRenderer::Barcode);
    // In these lists each current date folder is one above its expiry folder, for example 80 and
    // 81, or 110 and 111.
    for (int folder : {80, 90, 100, 110})
        for (const char *v : {"8", "875"})
            QTest::newRow(qPrintable(QString("%1 expiry %2").arg(folder).arg(v)))
                << QString(":/%1/image/expiryDate%2.bmp").arg(folder).arg(v) << int(TextRenderer::Expiry);
    for (int folder : {81, 91, 101, 111})
        for (const char *v : {"1", "8", "875"})
            QTest::newRow(qPrintable(QString("%1 date %2").arg(folder).arg(v)))
                << QString(":/%1/image/curDate%2.bmp").arg(folder).arg(v) << int(TextRenderer::CurrentDate);
    QTest::newRow("class1") << QString(":/82/image/class1.bmp") << int(TextRenderer::Shift);
    QTest::newRow("class91") << QString(":/82/image/class91.bmp") << int(TextRenderer::Shift);
}

void TestTextRender::stockPictures()
{
    QFETCH(QString, path);
    QFETCH(int, marker);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    // The marker sits in the bottom left pixel. That is why a record can take its start column and
    // its end row straight from the place where the marker is found.
    QCOMPARE(int(TextRenderer::classify(img.pixel(0, img.height() - 1))), marker);
    // The marker pixel is the only one of its kind.
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            count += int(TextRenderer::classify(img.pixel(x, y))) == marker;
    QCOMPARE(count, 1);
}

// Two lines of text, two counters, an expiry date and a shift letter.
void TestTextRender::message()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    LogInfo log;
    rig.store->para.charSpace = 1;
    rig.status().fpgaStatus.productCount = 5;

    Rendering r;
    // The first line holds a plain four-digit counter and the expiry date, the second a bold
    // three-digit counter and the shift letter. The pictures in placed therefore have the indexes
    // 0 to 3 in this order.
    r.editor.insertHtml("AB" + digitTag(7, 4, 13, 24) + "C" + expiryTag(13, 60));
    r.editor.textCursor().insertBlock();
    r.editor.insertHtml("12" + digitTag(28, 375, 13, 21) + shiftTag(13, 8));

    QTextDocument *doc = r.editor.document();
    const QImage reference = drawn(doc);
    const QList<Placed> placed = placedPictures(doc);
    QCOMPARE(placed.size(), 4);
    r.render(rig.store);

    SysStatus &s = rig.status();
    const PrintParaRecord &print = rig.store->print;
    QVERIFY(!r.busy);
    QVERIFY(r.busySeen);
    QCOMPARE(r.textChanges, 1);

    // Variables in document order, each at its picture.
    QCOMPARE(int(s.variNum), 2);
    // The second counter belongs to placed[2], since placed[1] is the expiry picture. Its field
    // 375 must come back as 3 digits with bold set.
    struct Want { int type, digits, bold, width; QRect rect; } want[] = {
        {7, 4, 0, 24, placed[0].rect},
        {28, 3, 1, 21, placed[2].rect},
    };
    for (int i = 0; i < 2; ++i) {
        const vars_t &v = s.vars[i];
        QCOMPARE(v.type, want[i].type);
        QCOMPARE(v.digits, want[i].digits);
        QCOMPARE(v.bold, want[i].bold);
        QCOMPARE(v.width, want[i].width);
        // A counter's height is its picture's height less one: 13 rows give 12, the distance
        // between the top and the bottom row. The expiry record below keeps the full 13.
        QCOMPARE(v.height, 12);
        QCOMPARE(v.startColPos, want[i].rect.left());
        QCOMPARE(v.endRowPos, want[i].rect.bottom());
        QCOMPARE(v.startRowPos, want[i].rect.top());
        QCOMPARE(v.letterSpacing, 1);
        QCOMPARE(int(v.ramValid), 1);
        // The strips lie end to end in the character memory. If the first had 24 columns of 2
        // bytes, the second would start at 48.
        QCOMPARE(v.charRamAddr, i == 0 ? 0 : s.vars[0].ramCols * s.vars[0].ramBytesPerCol);
    }

    // Date records: expiry at its picture; the shift letter one column left, two rows higher.
    QCOMPARE(int(s.expiryVarOn), 1);
    QCOMPARE(int(s.classVarOn), 1);
    QCOMPARE(int(s.curDateVarOn), 0);
    QCOMPARE(print.expiryVar.type, 80);
    QCOMPARE(print.expiryVar.width, 60);
    QCOMPARE(print.expiryVar.height, 13);
    QCOMPARE(print.expiryVar.startColPos, placed[1].rect.left());
    QCOMPARE(print.expiryVar.endRowPos, placed[1].rect.bottom());
    QCOMPARE(print.expiryVar.startRowPos, placed[1].rect.top());
    QCOMPARE(int(print.expiryVar.bold), 0);
    QCOMPARE(print.classVar.type, 82);
    QCOMPARE(print.classVar.startColPos, placed[3].rect.left() - 1);
    QCOMPARE(print.classVar.endRowPos, placed[3].rect.bottom());
    // The other date records start at bottom - height + 1, this one at bottom - height - 1.
    // dateRecords shows the same with end row 20 and height 6: row 15 against row 13.
    QCOMPARE(print.classVar.startRowPos, placed[3].rect.bottom() - 13 - 1);
    QCOMPARE(print.curDateVar.type, 0);
    // The expiry date is drawn before the shift letter, and a kind that is absent from the message
    // gets no call.
    QCOMPARE(r.dates, (QList<int>{1, 3}));
    QVERIFY(r.codes.isEmpty());
    QCOMPARE(int(s.qrVarNum), 0);

    // Print columns: the text as drawn; nothing where the counters' pictures were.
    const int cols = int(doc->idealWidth());
    QCOMPARE(int(s.printWidth), cols);
    auto inside = [&](int c, int row) {
        for (const Placed &p : placed)
            if (p.rect.contains(c, row))
                return true;
        return false;
    };
    int textDots = 0;
    for (int c = 0; c < cols; ++c)
        for (int row = 0; row < 40; ++row) {
            if (placed[0].rect.contains(c, row) || placed[2].rect.contains(c, row)) {
                QVERIFY2(!bufferDot(s, c, row), qPrintable(QString("placeholder dot at %1,%2").arg(c).arg(row)));
                continue;
            }
            // The date pictures are left out of the comparison, because drawDate in this rig just
            // records its argument and draws nothing.
            if (inside(c, row))
                continue;
            const bool ink = qAlpha(reference.pixel(c, row)) >= 0x80;
            textDots += ink;
            QVERIFY2(bufferDot(s, c, row) == ink, qPrintable(QString("column %1 row %2").arg(c).arg(row)));
        }
    // Guards the loop above: a blank drawing and a blank buffer would agree everywhere and prove
    // nothing.
    QVERIFY(textDots > 40);
    for (int c = cols; c < cols + 10; ++c)
        for (int row = 0; row < 40; ++row)
            QVERIFY(!bufferDot(s, c, row));

    // Height: down to the shift picture's bottom row; preview and label follow.
    const int rows = placed[3].rect.bottom() + 1;
    QCOMPARE(int(s.currPrintRow), rows);
    QCOMPARE(r.sizeLabel.text(), QString("[ %1行 x %2列 ]").arg(rows).arg(cols));
    QCOMPARE(r.preview.displayCols(), cols);
    QCOMPARE(r.preview.displayRows(), rows);
    QCOMPARE(r.pages.currentWidget(), &r.previewPage);
    SaveWorker::instance().flush();   // the diagnostic picture is written by the save worker
    QVERIFY(QFile::exists(rig.root.path("/home/dov/printImage.bmp")));
    QVERIFY(MessageBoxService::history().isEmpty());
}

void TestTextRender::tooWide_data()
{
    QTest::addColumn<bool>("shortBuffer");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("printWidth");
    QTest::newRow("long buffer") << false << false << 7999 << 7999;
    QTest::newRow("short buffer") << true << false << 3999 << 3999;
    // Double width turns one text column into two print columns, so the width must be even: 1999
    // text columns fit below 3999 and give 3998.
    QTest::newRow("short, double width") << true << true << 3999 << 3998;
}

void TestTextRender::tooWide()
{
    QFETCH(bool, shortBuffer);
    QFETCH(bool, doubleWidth);
    QFETCH(int, limit);
    QFETCH(int, printWidth);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    rig.status().shortBuffer1 = shortBuffer;
    if (doubleWidth)
        rig.store->para.printBits3 |= 0x40;

    Rendering r;
    r.editor.setPlainText(QString("W").repeated(1400));
    // The text has to be wider than the larger limit of 7999, or the long buffer row would raise
    // no warning.
    QVERIFY(r.editor.document()->idealWidth() > 8200);
    r.render(rig.store);

    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("警告"));
    QCOMPARE(boxes[0].text, QString("最多支持的列数目为:%1请减小信息长度.").arg(limit));
    QCOMPARE(int(rig.status().printWidth), printWidth);
    // The message goes on up to its last column and no further.
    const SysStatus &s = rig.status();
    bool inkNearEnd = false;
    // Ink in the last eight columns shows that the text is cut at the limit and not somewhere
    // before it.
    for (int c = printWidth - 8; c < printWidth; ++c)
        for (int row = 0; row < 40; ++row)
            inkNearEnd |= bufferDot(s, c, row);
    QVERIFY(inkNearEnd);
    QCOMPARE(r.sizeLabel.text().endsWith(QString("x %1列 ]").arg(printWidth)), true);
}

// The eighth and ninth tags differ from the rest, with 2 and 5 digits instead of 4. If the ninth
// overwrote the last slot, vars[7] would show 5 digits and width 30.
void TestTextRender::moreThanEightVariables()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    LogInfo log;
    Rendering r;
    QString html;
    for (int i = 0; i < 9; ++i)
        html += digitTag(7, i == 7 ? 2 : i == 8 ? 5 : 4, 13, i == 7 ? 12 : i == 8 ? 30 : 24) + " ";
    r.editor.insertHtml(html);
    r.render(rig.store);

    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("警告"));
    QCOMPARE(boxes[0].text, QString("变量数大于8个，某些变量将不起作用!!!\r\n请减少信息中的变量(或计数器)数量."));
    QVERIFY(RunStatusLog::instance().text().contains("变量数大于8个，某些变量将不起作用!!!"));
    const SysStatus &s = rig.status();
    QCOMPARE(int(s.variNum), 8);
    // The eighth variable keeps its own tag; the ninth is not used.
    QCOMPARE(s.vars[7].digits, 2);
    QCOMPARE(s.vars[7].width, 12);
    QCOMPARE(s.vars[6].digits, 4);
}

void TestTextRender::variableRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shift");   // rows the variable sits above its picture
    // The glyph height is the picture height less one, so 18 here stands for 17 dots. The two
    // reasons to move up add: one row for 17-dot glyphs and three for Roman make four in the last
    // row.
    QTest::newRow("17-dot glyphs move up one") << 7 << 18 << 1;
    QTest::newRow("24-dot glyphs stay") << 7 << 25 << 0;
    QTest::newRow("16-dot glyphs stay") << 7 << 17 << 0;
    QTest::newRow("Roman moves up three") << 67 << 13 << 3;
    QTest::newRow("Roman 17-dot moves up four") << 67 << 18 << 4;
}

void TestTextRender::variableRows()
{
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(int, shift);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    Rendering r;
    // A first line keeps the variable off row 0.
    r.editor.insertHtml("A");
    r.editor.textCursor().insertBlock();
    r.editor.insertHtml(digitTag(type, 475, height, 28));
    const QList<Placed> placed = placedPictures(r.editor.document());
    r.render(rig.store);

    const vars_t &v = rig.status().vars[0];
    QCOMPARE(int(rig.status().variNum), 1);
    QCOMPARE(v.type, type);
    QCOMPARE(v.digits, 4);
    QCOMPARE(v.bold, 1);
    QCOMPARE(v.height, height - 1);
    // The variable may move up by as much as four rows, so a picture at row 0 would ask for
    // negative rows.
    QVERIFY(placed[0].rect.top() > 0);
    QCOMPARE(v.endRowPos, placed[0].rect.bottom() - shift);
    QCOMPARE(v.startRowPos, placed[0].rect.top() - shift);
}

void TestTextRender::dateRecords_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bold");
    const QString tag = R"TAG(<img src=":/%1/image/%2.bmp" width="40" height="6" />)TAG";
    // The expected top follows from end row 20 and height 6: 20 - 6 - 1 = 13 for the shift, 20 - 6
    // + 1 = 15 for the others.
    QTest::newRow("shift") << tag.arg(82).arg("class1") << 3 << 82 << 13 << 0;
    QTest::newRow("shift bold") << tag.arg(82).arg("class875") << 3 << 82 << 13 << 1;
    QTest::newRow("expiry") << tag.arg(80).arg("expiryDate8") << 1 << 80 << 15 << 0;
    QTest::newRow("expiry bold, Roman") << tag.arg(110).arg("expiryDate175") << 1 << 110 << 15 << 1;
    QTest::newRow("current date bangla") << tag.arg(91).arg("curDate875") << 2 << 91 << 15 << 1;
    // The ending 75 alone does not make a current date bold: 875 does, 175 does not. For the
    // expiry date 175 is bold.
    QTest::newRow("current date 75 is not bold") << tag.arg(81).arg("curDate175") << 2 << 81 << 15 << 0;
}

// Marker in row 20, placeholder 6 rows high.
void TestTextRender::dateRecords()
{
    QFETCH(QString, html);
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, top);
    QFETCH(int, bold);
    PrintRig rig;
    SysStatus &s = rig.status();
    PrintParaRecord &print = rig.store->print;
    DateVarRecord *records[] = {&print.expiryVar, &print.curDateVar, &print.classVar};
    for (DateVarRecord *d : records) {
        // The end row is set by hand because no image is scanned here; the start row is worked out
        // from it. Type 99 is a leftover value, and the two records not in use must lose it and
        // read 0.
        d->endRowPos = 20;
        d->type = 99;
    }
    (kind == 1 ? s.expiryVarOn : kind == 2 ? s.curDateVarOn : s.classVarOn) = 1;

    Rendering r;
    TextRenderer renderer(rig.store, r.screen());
    const QString digit = R"TAG(<img src=":/7/7/../image/digitalWidth4.bmp" width="24" height="13" />)TAG";
    const QString code = R"TAG(<img src=":/10/image/QRV25.bmp" width="25" height="25" />)TAG";
    // The digit and code tags in front have sizes of their own. The search must pass over them and
    // take 40 by 6 from the date tag.
    QCOMPARE(renderer.searchExpiryVar(digit + code + html), 1);

    const DateVarRecord &d = *records[kind - 1];
    QCOMPARE(d.type, type);
    QCOMPARE(d.width, 40);
    QCOMPARE(d.height, 6);
    QCOMPARE(d.endRowPos, 20);
    QCOMPARE(d.startRowPos, top);
    QCOMPARE(int(d.bold), bold);
    QCOMPARE(r.dates, QList<int>{kind});
    for (DateVarRecord *other : records)
        if (other != &d)
            QCOMPARE(other->type, 0);

    // Without any date element found by the scan nothing is touched.
    s.expiryVarOn = s.curDateVarOn = s.classVarOn = 0;
    print.expiryVar.type = 5;
    QCOMPARE(renderer.searchExpiryVar(html), 0);
    QCOMPARE(print.expiryVar.type, 5);
}

void TestTextRender::codesTakeOptionSize()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    rig.status().fpgaStatus.productCount = 42;
    qrOption_t &opt = rig.store->para.qrOption;
    // The option size of 29 differs from both pictures, 21 and 25, so the records show which of
    // the two sizes was taken.
    opt.imageWidth = 29;
    opt.imageHeight = 29;
    Rendering r;
    r.editor.insertHtml("Q" + qrTag(21) + " " + qrTag(25));
    const QList<Placed> placed = placedPictures(r.editor.document());
    r.render(rig.store);

    const SysStatus &s = rig.status();
    QCOMPARE(int(s.qrVarNum), 2);
    for (int i = 0; i < 2; ++i) {
        const QrVar &q = rig.store->print.qrVars[i];
        QCOMPARE(q.type, 1);
        QCOMPARE(int(q.inUse), 1);
        QCOMPARE(q.counterValue, 42);
        QCOMPARE(q.startColPos, placed[i].rect.left());
        // A code's end row is one past its picture, unlike a counter's. A picture with bottom row
        // 30 gives end row 31 and, with height 29, start row 2.
        QCOMPARE(q.endRowPos, placed[i].rect.bottom() + 1);
        QCOMPARE(q.width, 29);
        QCOMPARE(q.height, 29);
        QCOMPARE(q.startRowPos, q.endRowPos - 29);
    }
    QCOMPARE(int(opt.codeType), 1);
    // One drawCodes call serves both codes.
    QCOMPARE(r.codes, QList<int>{1});
}

void TestTextRender::belowRow39()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    Rendering r;
    r.editor.insertHtml("A" + digitTag(7, 4, 13, 24));
    // Four lines with pictures 13 rows high take at least 52 rows, so the last counter must lie
    // below row 39.
    for (int i = 0; i < 3; ++i) {
        r.editor.textCursor().insertBlock();
        r.editor.insertHtml(QString("B%1").arg(i) + digitTag(8, 2, 13, 12));
    }
    const QList<Placed> placed = placedPictures(r.editor.document());
    QVERIFY(placed.last().rect.bottom() > 39);
    r.render(rig.store);

    const SysStatus &s = rig.status();
    int found = 0;
    // A picture's marker is in its bottom row, so a counter is found only if that row is 39 or
    // less, even when its upper part is higher up.
    for (const Placed &p : placed)
        found += p.rect.bottom() <= 39;
    QCOMPARE(int(s.variNum), found);
    QVERIFY(int(s.currPrintRow) <= 39);
    // Row 40 is the first one past the print area, so a dot there would mean that the copy ran on
    // too far.
    for (int c = 0; c < s.printWidth; ++c)
        QVERIFY(!PrintData::dot(PrintData::current(s), PrintData::currentColumns(s), c, 40));
}

void TestTextRender::pictureWithoutMarker()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    QImage plain(8, 8, QImage::Format_RGB32);
    // Red is ink but no marker, so the picture has to be printed as a solid block instead of being
    // blanked like a counter's placeholder.
    plain.fill(0xFFFF0000);
    QVERIFY(plain.save(rig.root.path("/home/dov/plain.bmp")));
    Rendering r;
    r.editor.insertHtml(QString("<img src='%1' height='8' width='8'/>").arg(rig.root.path("/home/dov/plain.bmp")));
    const QList<Placed> placed = placedPictures(r.editor.document());
    r.render(rig.store);

    const SysStatus &s = rig.status();
    QCOMPARE(int(s.variNum), 0);
    for (int c = placed[0].rect.left(); c <= placed[0].rect.right(); ++c)
        for (int row = placed[0].rect.top(); row <= placed[0].rect.bottom(); ++row)
            QVERIFY(bufferDot(s, c, row));
}

// Text column k goes to print column 2k, and 2k + 1 stays empty: ink in column 5 lands in 10, with
// 11 blank. Start column and width of the counter double in the same way, 24 becoming 48.
void TestTextRender::doubleWidth()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    rig.store->para.printBits3 |= 0x40;
    Rendering r;
    r.editor.insertHtml("AB" + digitTag(7, 4, 13, 24));
    const QImage reference = drawn(r.editor.document());
    const QList<Placed> placed = placedPictures(r.editor.document());
    r.render(rig.store);

    const SysStatus &s = rig.status();
    const int cols = int(r.editor.document()->idealWidth());
    QCOMPARE(int(s.printWidth), 2 * cols);
    QCOMPARE(int(s.doubleWidth), 0xFF);
    const vars_t &v = s.vars[0];
    QCOMPARE(v.startColPos, 2 * placed[0].rect.left());
    QCOMPARE(v.width, 48);
    // The comparison stops at the counter, whose placeholder is in the drawing but not in the
    // print buffer.
    for (int k = 0; k < placed[0].rect.left(); ++k)
        for (int row = 0; row < 40; ++row) {
            QCOMPARE(bufferDot(s, 2 * k, row), qAlpha(reference.pixel(k, row)) >= 0x80);
            QVERIFY(!bufferDot(s, 2 * k + 1, row));
        }
    // The strip of a double-width variable has ink only in even columns.
    const quint8 *strip = CharRamPool::strip(v);
    QVERIFY(strip);
    for (int c = 1; c < v.ramCols; c += 2)
        for (int row = 0; row < v.endRowPos - v.startRowPos; ++row)
            QVERIFY(!CharRamData::dot(strip, v.ramBytesPerCol, c, row));
}

void TestTextRender::hiddenBlock()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    Rendering r;
    r.editor.insertHtml("H");
    r.render(rig.store);
    // No write after the first render means that the single one counted below comes from the
    // second, after the block was filled.
    QVERIFY(rig.sim->writes(0xA4B0).isEmpty());

    SysStatus &s = rig.status();
    // The bytes become 255, 1, 2 and so on up to 11. They all differ, so a wrong order or length
    // would show in the comparison.
    for (int i = 0; i < 12; ++i)
        s.hiddenBlock[i] = quint8(i == 0 ? 255 : i);
    r.render(rig.store);
    const QList<SimPanel::Entry> w = rig.sim->writes(0xA4B0);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w[0].data, QByteArray(reinterpret_cast<const char *>(s.hiddenBlock), 12));
}

void TestTextRender::alternateRows()
{
    PrintRig rig(true);
    FontTable::loadFontFolder();
    SysParaRecord &para = rig.store->para;
    para.printParaRegs.alterPrintEnable = 1;
    Rendering r;
    r.editor.insertHtml("AB");
    r.editor.textCursor().insertBlock();
    r.editor.insertHtml("CD");
    r.render(rig.store);

    const SysStatus &s = rig.status();
    QCOMPARE(para.alterHalf, 1);
    // Whole-number division: 25 rows would give 12. The preview and the label show this half
    // height, while currPrintRow keeps the full one.
    QCOMPARE(int(s.alterRows), s.currPrintRow / 2);
    QCOMPARE(r.preview.displayRows(), int(s.alterRows));
    QCOMPARE(r.sizeLabel.text(), QString("[ %1行 x %2列 ]").arg(s.alterRows).arg(s.printWidth));

    // The same store and text are rendered again, so alterHalf has to be reset by the render
    // itself and the preview has to return to full height.
    para.printParaRegs.alterPrintEnable = 0;
    r.render(rig.store);
    QCOMPARE(para.alterHalf, 0);
    QCOMPARE(r.preview.displayRows(), int(s.currPrintRow));
}

QTEST_MAIN(TestTextRender)
#include "tst_textrender.moc"
