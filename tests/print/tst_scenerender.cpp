/*
 * Checks how a scene of text and picture items becomes print columns, variables, dates and codes.
 * Apart from the colour test, which calls classify() directly, the tests fill a SceneRendering
 * with items, call render() and then read the rig's status and print records. The fixture's
 * constructor writes the picture files before any item names them in its HTML. Settings such as
 * double width have to be in the store before render(), which does the whole job in one call.
 * Expected positions count from the top left corner of all items together, not from the scene's
 * origin.
 */
#include "PrintRig.h"

#include "core/Public.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/TextMessageDocument.h"
#include "platform/MessageBoxService.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"
#include "print/SceneRenderer.h"

#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

namespace {

// One item of a test scene: its position and its content, where "P<name>" stands for a
// picture file of the document folder and anything else is HTML as it stands.
struct ItemSpec {
    QPointF pos;
    QStringList parts;
};

// Pictures drawn by hand: '#' black (a dot), '.' transparent, 'g' light grey (opaque, no dot).
QImage picture(const QStringList &rows)
{
    // The first row sets the width, so no other row may be longer; an empty list gives a null
    // image.
    QImage image(rows.value(0).size(), rows.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x) {
            // 'm' is opaque magenta, the colour that classify() has to take for a shift marker.
            const QChar c = rows[y][x];
            if (c == '#')
                image.setPixel(x, y, 0xFF000000u);
            else if (c == 'g')
                image.setPixel(x, y, 0xFFC0C0C0u);
            else if (c == 'm')
                image.setPixel(x, y, 0xFFFF00FFu);
        }
    return image;
}

const QMap<QString, QStringList> &pictures()
{
    // Built once, on first use. A key is both the name after 'P' in an item's parts and the name
    // of the PNG file, so "L" is saved as L.png.
    static const QMap<QString, QStringList> p = {
        {"L", {"#...", "#...", "#...", "####"}},            // an L, 4 x 4
        {"T", {"###", ".#.", ".#."}},                       // a T, 3 x 3
        {"spacer", {".."}},                                 // two empty columns
        {"grey", {"g", "g", "g", "g"}},                     // opaque, no ink, rows 0-3
        {"shift", {"..", "..", "..", "..", "..", "m."}},    // magenta shift marker, bottom left
    };
    return p;
}

QString digit(int code, int digitsField, int height, int width)
{
    // Height comes before width: digit(0, 4, 8, 24) is a placeholder 8 rows high and 24 columns
    // wide.
    return TextMessageDocument::digitTag(Public::getType(code), digitsField, height, width, code);
}

// Holds one rendering, from the input scene to what the callbacks recorded. rig comes first
// because the constructor body writes files through it, and because members are destroyed in
// reverse order, so the preview goes before the store it is bound to.
struct SceneRendering {
    PrintRig rig;
    PicScene scene;
    PrintTextDisplay preview;
    QLabel sizeLabel;
    QList<int> dates;
    QList<int> codes;
    bool busy = false;

    SceneRendering()
    {
        scene.setSceneRect(0, 0, 3999, 220);
        for (auto it = pictures().cbegin(); it != pictures().cend(); ++it)
            picture(it.value()).save(rig.root.path("/home/dov/doc/" + it.key() + ".png"));
    }
    PicTextItem *add(const ItemSpec &spec)
    {
        QString html;
        // "Pspacer" becomes an img tag for spacer.png, so a part that is plain HTML must not begin
        // with a capital P.
        for (const QString &part : spec.parts)
            html += part.startsWith('P') ? QStringLiteral("<img src=\"/home/dov/doc/%1.png\" />").arg(part.mid(1)) : part;
        auto *item = new PicTextItem;
        // A font of one pixel keeps the text's line metrics small, so that pictures of 3 or 4 rows
        // decide the item's geometry.
        QFont tiny = item->font();
        tiny.setPixelSize(1);
        item->setFont(tiny);
        // From here on the scene owns the item and deletes it.
        scene.addItem(item);
        item->setPos(spec.pos);
        item->setItemHtml(html);
        return item;
    }
    void render()
    {
        preview.bindSysPara(rig.store);
        TextRenderer::Screen s;
        s.preview = &preview;
        s.sizeLabel = &sizeLabel;
        s.busy = &busy;
        s.drawDate = [this](char k) { dates.append(k); };
        s.drawCodes = [this](int a) { codes.append(a); };
        SceneRenderer(rig.store, s, &scene).render();
    }
    SysStatus &status() { return rig.status(); }
    PrintParaRecord &print() { return rig.store->print; }
};

// The print columns as text, one string per row: '#' a dot.
QStringList bufferRows(const SysStatus &s, int cols, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < cols; ++c)
            line += PrintData::dot(PrintData::current(s), PrintData::currentColumns(s), c, r) ? '#' : '.';
        out << line;
    }
    return out;
}

// The expected print: each picture put at its offset, columns doubled in double width.
QStringList expectedRows(const QList<QPair<QPoint, QString>> &placed, int cols, int rows, bool doubleWidth)
{
    QStringList out(rows, QString(cols, '.'));
    for (const auto &p : placed) {
        const QStringList pic = pictures().value(p.second);
        for (int y = 0; y < pic.size(); ++y)
            for (int x = 0; x < pic[y].size(); ++x)
                if (pic[y][x] == '#') {
                    // In double width a dot goes to the even column and the odd one after it stays
                    // blank: x = 1 in a picture at offset 20 gives 2 * 21 = 42.
                    const int c = doubleWidth ? 2 * (p.first.x() + x) : p.first.x() + x;
                    if (c < cols && p.first.y() + y < rows)
                        out[p.first.y() + y][c] = '#';
                }
    }
    return out;
}

} // namespace

using Items = QList<ItemSpec>;
using Placed = QList<QPair<QPoint, QString>>;
// Lets QList<ItemSpec> pass through addColumn and QFETCH. Placed needs no declaration, as Qt
// handles QList and QPair of known types itself.
Q_DECLARE_METATYPE(ItemSpec)

class TestSceneRender : public QObject {
    Q_OBJECT
private slots:
    void init();
    void classify_data();
    void classify();
    void dots_data();
    void dots();
    void variables_data();
    void variables();
    void elements_data();
    void elements();
    void opaqueRowsCountFromTheItem();
    void limits_data();
    void limits();
};

void TestSceneRender::init()
{
    // Qt Test calls init() again for each data row. The cleared history lets limits() count its
    // own boxes alone, and the fixed Ok keeps a warning from waiting for a user.
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
}

void TestSceneRender::classify_data()
{
    QTest::addColumn<uint>("argb");
    QTest::addColumn<int>("marker");
    QTest::newRow("magenta: shift") << 0xFFFF00FFu << int(TextRenderer::Shift);
    QTest::newRow("shift shade of the stock picture") << 0xFF0032C8u << int(TextRenderer::Shift);
    // Red 0x12 must not matter here, yet magenta, which has the same low 16 bits 0x00FF, has to
    // come out as Shift.
    QTest::newRow("expiry by its low bits") << 0xFF1200FFu << int(TextRenderer::Expiry);
    QTest::newRow("pure blue: expiry") << 0xFF0000FFu << int(TextRenderer::Expiry);
    QTest::newRow("current date") << 0xFFFF0CFCu << int(TextRenderer::CurrentDate);
    QTest::newRow("digit") << 0xFFF7FC00u << int(TextRenderer::Digit);
    QTest::newRow("QR") << 0xFF00FF20u << int(TextRenderer::QrCode);
    QTest::newRow("black") << 0xFF000000u << int(TextRenderer::Dot);
    QTest::newRow("white") << 0xFFFFFFFFu << int(TextRenderer::Blank);
    // At alpha 0x40 the colour no longer counts, although the same magenta is a shift marker when
    // opaque.
    QTest::newRow("transparent magenta") << 0x40FF00FFu << int(TextRenderer::Transparent);
}

void TestSceneRender::classify()
{
    QFETCH(uint, argb);
    QFETCH(int, marker);
    QCOMPARE(int(SceneRenderer::classify(argb)), marker);
}

// Dots of several items land at their offsets from the items' bounding rectangle.
void TestSceneRender::dots_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    using P = Placed;
    QTest::newRow("one item, off the origin")
        << Items{{{10, 5}, {"PL"}}} << false << P{{{0, 0}, "L"}} << 4 << 4;
    // The T lies at 30 - 10 = 20 and 9 - 5 = 4. It is 3 by 3, so the print is 23 columns wide and
    // 7 rows high.
    QTest::newRow("two items")
        << Items{{{10, 5}, {"PL"}}, {{30, 9}, {"PT"}}} << false << P{{{0, 0}, "L"}, {{20, 4}, "T"}} << 23 << 7;
    QTest::newRow("picture after a spacer")
        << Items{{{0, 0}, {"Pspacer", "PT"}}} << false << P{{{2, 0}, "T"}} << 5 << 3;
    // The 23 columns become 46 and the 7 rows stay. The offsets are given undoubled, since
    // expectedRows() doubles them.
    QTest::newRow("double width")
        << Items{{{10, 5}, {"PL"}}, {{30, 9}, {"PT"}}} << true << P{{{0, 0}, "L"}, {{20, 4}, "T"}} << 46 << 7;
}

void TestSceneRender::dots()
{
    QFETCH(Items, items);
    QFETCH(bool, doubleWidth);
    QFETCH(Placed, placed);
    QFETCH(int, width);
    QFETCH(int, rows);
    SceneRendering r;
    if (doubleWidth)
        r.rig.store->para.printBits3 |= 0x40;
    for (const ItemSpec &spec : items)
        r.add(spec);
    r.render();
    // Six columns beyond the width, and 12 rows where at most 7 are printed, reveal dots that
    // spill over the edge.
    const int cols = width + 6;
    QCOMPARE(bufferRows(r.status(), cols, 12), expectedRows(placed, cols, 12, doubleWidth));
    QCOMPARE(int(r.status().printWidth), doubleWidth ? width : width);
    QCOMPARE(int(r.status().currPrintRow), rows);
    QVERIFY(!r.busy);
    QCOMPARE(r.sizeLabel.text(), TextRenderer::sizeText(rows, width));
}

// Digit placeholders take their place from their item and pair with that item's own tags,
// in the order the scene lists its items; the item offset is not doubled.
void TestSceneRender::variables_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("startCols");
    QTest::addColumn<QList<int>>("rowsTopEnd");   // per variable: top row, end row
    const QString counter4 = digit(0, 4, 8, 24);
    const QString counter3bold = digit(1, 375, 8, 18);
    const QString roman = digit(60, 4, 8, 24);
    // Item offset 10 plus two spacer columns gives 12. Eight rows from row 0 end at row 7, so the
    // end row is the last row itself.
    QTest::newRow("placeholder at column 2 of an item 10 right")
        << Items{{{0, 0}, {"PT"}}, {{10, 0}, {"Pspacer", counter4}}} << false << QList<int>{0} << QList<int>{12}
        << QList<int>{0, 7};
    // Just the spacer inside the item doubles: 10 + 2 * 2 = 14, not 24.
    QTest::newRow("the same in double width")
        << Items{{{0, 0}, {"PT"}}, {{10, 0}, {"Pspacer", counter4}}} << true << QList<int>{0} << QList<int>{14}
        << QList<int>{0, 7};
    // The item added last is expected first: type 1 at column 40, rows 4 to 11, then type 0 at
    // column 0, rows 0 to 7.
    QTest::newRow("two items, each its own tag")
        << Items{{{0, 0}, {counter4}}, {{40, 4}, {counter3bold}}} << false << QList<int>{1, 0}
        << QList<int>{40, 0} << QList<int>{4, 11, 0, 7};
    QTest::newRow("roman counter keeps its rows")
        << Items{{{0, 0}, {"PT"}}, {{10, 9}, {roman}}} << false << QList<int>{60} << QList<int>{10}
        << QList<int>{9, 16};
}

void TestSceneRender::variables()
{
    QFETCH(Items, items);
    QFETCH(bool, doubleWidth);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, startCols);
    QFETCH(QList<int>, rowsTopEnd);
    SceneRendering r;
    if (doubleWidth)
        r.rig.store->para.printBits3 |= 0x40;
    for (const ItemSpec &spec : items)
        r.add(spec);
    r.render();
    SysStatus &s = r.status();
    // QCOMPARE leaves the function on a mismatch, so the loop below runs with matching counts.
    QCOMPARE(int(s.variNum), types.size());
    for (int i = 0; i < types.size(); ++i) {
        const vars_t &v = s.vars[i];
        QCOMPARE(int(v.type), types[i]);
        QCOMPARE(int(v.startColPos), startCols[i]);
        QCOMPARE(int(v.startRowPos), rowsTopEnd[2 * i]);
        QCOMPARE(int(v.endRowPos), rowsTopEnd[2 * i + 1]);
        // The placeholder's own picture is no print.
        for (int c = v.startColPos; c < v.startColPos + v.width; ++c)
            for (int row = v.startRowPos; row <= v.endRowPos; ++row)
                QVERIFY(!PrintData::dot(PrintData::current(s), PrintData::currentColumns(s), c, row));
        QVERIFY(v.ramValid);
    }
}

// Dates, the shift letter and codes are completed and drawn during the render.
void TestSceneRender::elements_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<QList<int>>("dates");      // kinds drawn, in order
    QTest::addColumn<int>("codes");
    QTest::addColumn<QList<int>>("positions");  // record of the first element: start column, end row
    QTest::addColumn<int>("type");
    const QString expiry = TextMessageDocument::expiryTag(80, 8, 9, 40);
    const QString romanExpiry = TextMessageDocument::expiryTag(110, 8, 9, 40);
    const QString current = TextMessageDocument::curDateTag(81, 8, 9, 40);
    const QString shift = TextMessageDocument::shiftTag(1, 6, 6);
    const QString qr = TextMessageDocument::codeTag(10, 21, 21);
    QTest::newRow("expiry date")
        << Items{{{0, 0}, {"PT"}}, {{20, 3}, {expiry}}} << QList<int>{1} << 0 << QList<int>{20, 11} << 80;
    QTest::newRow("roman expiry date")
        << Items{{{0, 0}, {"PT"}}, {{20, 3}, {romanExpiry}}} << QList<int>{1} << 0 << QList<int>{20, 11} << 110;
    // The T at x = 5 forms the left edge, so the date starts at 20 - 5 + 2 = 17. Its 9 rows end at
    // row 8.
    QTest::newRow("current date")
        << Items{{{5, 0}, {"PT"}}, {{20, 0}, {"Pspacer", current}}} << QList<int>{2} << 0 << QList<int>{17, 8} << 81;
    QTest::newRow("shift letter, stock picture")
        << Items{{{0, 0}, {"PT"}}, {{30, 4}, {shift}}} << QList<int>{3} << 0 << QList<int>{30, 9} << 82;
    // The marker's magenta pixel sits at column 0, row 5, and the record has to take that place.
    // One letter is drawn although the item also holds a shift tag.
    QTest::newRow("shift letter, magenta marker")
        << Items{{{0, 0}, {"Pshift", shift}}} << QList<int>{3} << 0 << QList<int>{0, 5} << 82;
    // For a code the end row is one past the last, 2 + 21 = 23, unlike the dates above.
    QTest::newRow("QR code")
        << Items{{{0, 0}, {"PT"}}, {{12, 2}, {qr}}} << QList<int>{} << 1 << QList<int>{12, 23} << 1;
    // Both pictures stand on one baseline, so the 9-row date sits at the foot of the 21-row code
    // and ends at row 20.
    QTest::newRow("date and code in one item")
        << Items{{{0, 0}, {expiry, qr}}} << QList<int>{1} << 1 << QList<int>{0, 20} << 80;
}

void TestSceneRender::elements()
{
    QFETCH(Items, items);
    QFETCH(QList<int>, dates);
    QFETCH(int, codes);
    QFETCH(QList<int>, positions);
    QFETCH(int, type);
    SceneRendering r;
    r.rig.store->para.qrOption.imageWidth = 21;
    r.rig.store->para.qrOption.imageHeight = 21;
    for (const ItemSpec &spec : items)
        r.add(spec);
    r.render();
    QCOMPARE(r.dates, dates);
    QCOMPARE(r.codes, codes ? QList<int>{1} : QList<int>{});
    QCOMPARE(int(r.status().qrVarNum), codes);
    const DateVarRecord *rec = nullptr;
    // Kinds 1, 2 and 3 have a record each. A row without dates is checked against the first QR
    // record instead.
    if (!dates.isEmpty())
        rec = dates[0] == 1 ? &r.print().expiryVar : dates[0] == 2 ? &r.print().curDateVar : &r.print().classVar;
    if (rec) {
        QCOMPARE(int(rec->type), type);
        QCOMPARE(int(rec->startColPos), positions[0]);
        QCOMPARE(int(rec->endRowPos), positions[1]);
    } else {
        const QrVar &q = r.print().qrVars[0];
        QCOMPARE(int(q.type), type);
        QCOMPARE(int(q.startColPos), positions[0]);
        QCOMPARE(int(q.endRowPos), positions[1]);
        QCOMPARE(int(q.startRowPos), positions[1] - 21);
        QCOMPARE(int(q.inUse), 1);
    }
}

// An opaque pixel without ink raises the height in the frame of the whole scene.
void TestSceneRender::opaqueRowsCountFromTheItem()
{
    SceneRendering r;
    r.add({{0, 0}, {"Pgrey"}});
    r.add({{10, 20}, {"Pgrey"}});
    r.render();
    // The lowest grey row is 20 + 3 = 23; counted within its item it would be 3. Without ink the
    // height is that row's index, whereas the inked L in dots(), on rows 0 to 3, gives 4.
    QCOMPARE(int(r.status().currPrintRow), 23);
}

// Too wide a scene and too many variables give the warnings of a text message; the print
// stays inside the buffer.
void TestSceneRender::limits_data()
{
    QTest::addColumn<int>("itemX");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<int>("variables");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("printWidth");
    // The placeholder is 6 wide and its three spacers add 6, so the print ends at 3000 + 12 =
    // 3012.
    QTest::newRow("fits") << 3000 << false << 1 << QString() << 3012;
    QTest::newRow("wider than the buffer") << 8200 << false << 1 << QString("最多支持的列数目为:7999请减小信息长度.") << 7999;
    // At two print columns each, 3999 scene columns fit into 7999, and 2 * 3999 = 7998.
    QTest::newRow("double width, half the buffer")
        << 4200 << true << 1 << QString("最多支持的列数目为:7999请减小信息长度.") << 7998;
    QTest::newRow("nine variables") << 100 << false << 9 << QString("变量数大于8个，某些变量将不起作用!!!\r\n请减少信息中的变量(或计数器)数量.") << 0;
}

void TestSceneRender::limits()
{
    QFETCH(int, itemX);
    QFETCH(bool, doubleWidth);
    QFETCH(int, variables);
    QFETCH(QString, warning);
    QFETCH(int, printWidth);
    SceneRendering r;
    r.scene.setSceneRect(0, 0, 9000, 220);
    if (doubleWidth)
        r.rig.store->para.printBits3 |= 0x40;
    // The L at the origin holds the left edge, so itemX is the offset in the print; a lone item
    // would move to column 0.
    r.add({{0, 0}, {"PL"}});
    QStringList parts;
    // Three spacers leave 6 blank columns after each placeholder, so that neighbours don't touch.
    for (int i = 0; i < variables; ++i)
        parts << digit(0, 1, 8, 6) << "Pspacer" << "Pspacer" << "Pspacer";
    r.add({{qreal(itemX), 0}, parts});
    r.render();
    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    if (warning.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, warning);
    }
    // A print width of 0 in the data means that it is not compared.
    if (printWidth)
        QCOMPARE(int(r.status().printWidth), printWidth);
    QVERIFY(int(r.status().variNum) <= 8);
}

// Creates the QApplication that the label and the scene's text need. The include after it supplies
// the moc code for a Q_OBJECT class defined in a .cpp.
QTEST_MAIN(TestSceneRender)
#include "tst_scenerender.moc"
