/*
 * Checks what the print preview paints and how the text editor reacts to mouse and drag events.
 * For painting, a PrintRig supplies a store; the tests put dots in its current print buffer or add
 * variables, bind the store to a PrintTextDisplay, set the size in dots and read pixels from a
 * grabbed image. The text made from a variable's value is tested apart from painting, through a
 * static call. The editor tests send events to the viewport, where a scroll area receives them.
 * Each test builds its own objects, so none relies on an earlier one.
 */
#include "PrintRig.h"

#include "print/MyTextEdit.h"
#include "print/PrintTextDisplay.h"

#include <QMimeData>
#include <QTextBlock>
#include <QtTest>

class TestPrintTextDisplay : public QObject {
    Q_OBJECT
private slots:
    void zoom_data();
    void zoom();
    void paintsAtEveryZoom();
    void valueText_data();
    void valueText();
    void variablesFromStrips_data();
    void variablesFromStrips();
    void secondAlternateHalf();
    void doubleWidthHalvesX();
    void codesBlackOnce();
    void textEditLimits();
    void pressBelowLastLine();
    void leftPressSendsCursorKeys();
};

namespace {
// grab() runs the widget's paint code, so each call is a real repaint, which codesBlackOnce counts
// on. RGB32 has no alpha, so pixels compare equal to opaque colours.
QImage shot(PrintTextDisplay &d) { return d.grab().toImage().convertToFormat(QImage::Format_RGB32); }
// Samples the middle of the scale x scale block that shows one dot: at scale 2, dot (8, 1) is read
// at pixel (17, 3).
QColor at(const QImage &img, int col, int row, int scale)
{
    return QColor(img.pixel(col * scale + scale / 2, row * scale + scale / 2));
}
} // namespace

void TestPrintTextDisplay::zoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("expected");
    QTest::newRow("enlarge at 10") << 10 << "enlarge" << 10;
    QTest::newRow("enlarge") << 4 << "enlarge" << 5;
    QTest::newRow("reduce at 1") << 1 << "reduce" << 1;
    QTest::newRow("reduce") << 2 << "reduce" << 1;
    // setScaleRatio() ignores 1 although reduceDisplay() can reach it, while a value above 10 is
    // cut to 10.
    QTest::newRow("set 1 ignored") << 3 << "set1" << 3;
    QTest::newRow("set 15 -> 10") << 3 << "set15" << 10;
    QTest::newRow("set 6") << 3 << "set6" << 6;
}

void TestPrintTextDisplay::zoom()
{
    QFETCH(int, start);
    QFETCH(QString, op);
    QFETCH(int, expected);
    PrintTextDisplay d;
    QCOMPARE(d.scaleRatio(), 2);
    // The size is given in dots; the widget's pixel size is this times the scale ratio and has to
    // follow each zoom change.
    d.setDisplaySize(30, 7);
    // Steps from the default 2 to the start value. A start outside 1 to 10 would loop for ever,
    // because the steps stop at those limits.
    while (d.scaleRatio() > start)
        d.reduceDisplay();
    while (d.scaleRatio() < start)
        d.enlargeDisplay();
    if (op == "enlarge")
        d.enlargeDisplay();
    else if (op == "reduce")
        d.reduceDisplay();
    else
        d.setScaleRatio(op.mid(3).toInt());
    QCOMPARE(d.scaleRatio(), expected);
    QCOMPARE(d.size(), QSize(30 * expected, 7 * expected));
}

void TestPrintTextDisplay::paintsAtEveryZoom()
{
    PrintRig rig;
    quint8 *buf = PrintData::current(rig.status());
    // The dots include the top row and the last column and row of the 12 x 5 view, so a picture
    // shifted or cut by one dot is noticed. LongCols is the bound passed, so the rig's status must
    // select the long buffer.
    PrintData::setDot(buf, PrintData::LongCols, 1, 0);
    PrintData::setDot(buf, PrintData::LongCols, 3, 2);
    PrintData::setDot(buf, PrintData::LongCols, 11, 4);
    PrintTextDisplay d;
    d.bindSysPara(rig.store);
    d.setDisplaySize(12, 5);
    while (d.scaleRatio() > 1)
        d.reduceDisplay();
    for (int scale = 1; scale <= 10; ++scale) {
        QCOMPARE(d.scaleRatio(), scale);
        const QImage img = shot(d);
        QCOMPARE(img.size(), QSize(12 * scale, 5 * scale));
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 5; ++r) {
                const bool on = (c == 1 && r == 0) || (c == 3 && r == 2) || (c == 11 && r == 4);
                QCOMPARE(at(img, c, r, scale), on ? QColor(Qt::green) : QColor(Qt::white));
            }
        d.enlargeDisplay();
    }

    // Without a store nothing is painted over the white background.
    PrintTextDisplay unbound;
    unbound.setDisplaySize(12, 5);
    QCOMPARE(at(shot(unbound), 1, 0, 2), QColor(Qt::white));
}

void TestPrintTextDisplay::valueText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("meter");
    QTest::addColumn<uint>("high");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");

    // The value is read as 12.3456 and cut, not rounded, to the requested decimals. The point
    // takes one of the six places, zeros fill the front, and first stays 0 even with blanking on.
    QTest::newRow("one decimal") << 7 << 6 << 123456 << 1 << true << false << 0u << "0012.3" << 0;
    QTest::newRow("two decimals") << 7 << 6 << 123456 << 2 << false << false << 0u << "012.34" << 0;
    QTest::newRow("three decimals") << 7 << 6 << 123456 << 3 << false << false << 0u << "12.345" << 0;
    // Code 37 also asks for one decimal but shows all six digits and no point, unlike code 7.
    QTest::newRow("decimals only on counter 1") << 37 << 6 << 123456 << 1 << false << false << 0u << "123456" << 0;
    // Blanking leaves the text alone and moves first, the index of the first character to draw:
    // 0056 starts at 2.
    QTest::newRow("blank leading zeros") << 8 << 4 << 56 << 0 << true << false << 0u << "0056" << 2;
    QTest::newRow("zeros kept") << 8 << 4 << 56 << 0 << false << false << 0u << "0056" << 0;
    // Zero has no nonzero digit to start at, so nothing is blanked and first is 0.
    QTest::newRow("value 0 keeps 0000") << 8 << 4 << 0 << 0 << true << false << 0u << "0000" << 0;
    // The last digits survive: 1234 in two places is 34.
    QTest::newRow("too many digits cut") << 4 << 2 << 1234 << 0 << true << false << 0u << "34" << 0;
    // The m takes the last of the five places and leaves four for 1234.
    QTest::newRow("hidden value with metre") << 15 << 5 << 1234 << 0 << false << true << 0u << "1234m" << 0;
    // With 10 digits, high supplies two hex digits in front of the eight-digit value: 0x42 gives
    // 42, and 0x7 in the next row gives 07.
    QTest::newRow("random 10 digits") << 12 << 10 << 12345678 << 0 << true << false << 0x42u << "4212345678" << 0;
    QTest::newRow("random 10 digits, small high") << 12 << 10 << 5 << 0 << true << false << 0x7u << "0700000005" << 1;
    // A mark of -1 is shown as zero, without a minus sign.
    QTest::newRow("not refreshed yet") << 7 << 3 << -1 << 0 << false << false << 0u << "000" << 0;
    QTest::newRow("no digits") << 7 << 0 << 12 << 0 << false << false << 0u << "" << 0;
}

void TestPrintTextDisplay::valueText()
{
    QFETCH(int, type);
    QFETCH(int, digits);
    QFETCH(int, value);
    QFETCH(int, decimals);
    QFETCH(bool, blank);
    QFETCH(bool, meter);
    QFETCH(uint, high);
    vars_t v{};
    v.type = type;
    v.digits = digits;
    v.redrawMark = value;
    const PrintTextDisplay::ValueText t = PrintTextDisplay::valueText(v, decimals, blank, meter, high);
    QTEST(t.text, "text");
    QTEST(t.first, "first");
}

void TestPrintTextDisplay::variablesFromStrips_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("counter 1 black") << 7 << QColor(Qt::black);
    QTest::newRow("counter 1 Roman black") << 67 << QColor(Qt::black);
    QTest::newRow("counter 2 blue") << 38 << QColor(Qt::blue);
    // Codes 7 and 67 are black but 27 is red, though the row names put all three on counter 1, so
    // the last digit of the code does not settle the colour.
    QTest::newRow("counter 1 SerifL red") << 27 << QColor(Qt::red);
    QTest::newRow("minute red") << 5 << QColor(Qt::red);
}

void TestPrintTextDisplay::variablesFromStrips()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    PrintRig rig;
    rig.store->para.printParaRegs.printBits1 |= 0x01;   // blank leading zeros
    // 4 digits, cells 3 wide, 6 rows, at column 5 row 1; value 56.
    vars_t &v = rig.addVariable(0, type, 4, 3, 5, 1, 6, 0);
    // Four digits turn 56 into 0056, and blanking leaves cells 0 and 1 empty.
    v.redrawMark = 56;
    // A buffer dot under the variable's box is painted over in white.
    PrintData::setDot(PrintData::current(rig.status()), PrintData::LongCols, 6, 5);
    PrintTextDisplay d;
    d.bindSysPara(rig.store);
    d.setDisplaySize(20, 8);
    const QImage img = shot(d);
    const int s = d.scaleRatio();
    // A digit's glyph in the rig carries digit + 1 as bits in the cell's first column, lowest bit
    // on top. Code 0 therefore means nothing was drawn, while a drawn 0 reads as 1.
    auto glyphCode = [&](int cell) {
        int code = 0;
        for (int r = 0; r < 4; ++r)
            if (at(img, 5 + 3 * cell, 1 + r, s) == colour)
                code |= 1 << r;
        return code;
    };
    QCOMPARE(glyphCode(0), 0);   // blanked
    QCOMPARE(glyphCode(1), 0);
    // 6 is binary 110: dots in rows 1 and 2 of the cell that starts at column 5 + 3 * 2 = 11.
    QCOMPARE(glyphCode(2), 5 + 1);
    QCOMPARE(glyphCode(3), 6 + 1);
    // This dot lies in the box of columns 5 to 16 and rows 1 to 6; green would mean the buffer
    // shows through the variable.
    QCOMPARE(at(img, 6, 5, s), QColor(Qt::white));
}

void TestPrintTextDisplay::secondAlternateHalf()
{
    PrintRig rig;
    rig.store->para.alterHalf = 2;
    rig.status().alterRows = 10;
    vars_t &upper = rig.addVariable(0, 7, 1, 3, 0, 2, 6, 0);     // in the first half: not drawn
    // The first strip has 10 glyphs of 3 columns at one byte per column, 30 bytes, so this one
    // starts at offset 30.
    vars_t &lower = rig.addVariable(1, 7, 1, 3, 10, 14, 6, 30);  // drawn at row 14 - 10 - 1 = 3
    upper.redrawMark = 0;
    lower.redrawMark = 0;
    PrintData::setDot(PrintData::current(rig.status()), PrintData::LongCols, 8, 12);   // buffer row 12
    PrintTextDisplay d;
    d.bindSysPara(rig.store);
    d.setDisplaySize(20, 10);
    const QImage img = shot(d);
    // This is where the upper variable's dot would appear if it were drawn unshifted.
    QCOMPARE(at(img, 0, 2, 2), QColor(Qt::white));
    QCOMPARE(at(img, 10, 3, 2), QColor(Qt::black));     // glyph 0: code 1 in row 0
    QCOMPARE(at(img, 8, 12 - 11, 2), QColor(Qt::green)); // second half starts 11 rows down
}

void TestPrintTextDisplay::doubleWidthHalvesX()
{
    PrintRig rig;
    rig.status().doubleWidth = 1;
    // Buffer column 8 shows at 8 / 2 = 4. The white check at column 8 below fails if the halving
    // is skipped.
    PrintData::setDot(PrintData::current(rig.status()), PrintData::LongCols, 8, 1);
    vars_t &v = rig.addVariable(0, 7, 2, 4, 12, 3, 6, 0);   // strip columns 2x: cell 4
    v.redrawMark = 0;
    PrintTextDisplay d;
    d.bindSysPara(rig.store);
    d.setDisplaySize(20, 10);
    const QImage img = shot(d);
    QCOMPARE(at(img, 4, 1, 2), QColor(Qt::green));
    QCOMPARE(at(img, 8, 1, 2), QColor(Qt::white));
    QCOMPARE(at(img, 6, 3, 2), QColor(Qt::black));   // first cell at column 12 / 2
    QCOMPARE(at(img, 8, 3, 2), QColor(Qt::black));   // second cell at (12 + 4) / 2
}

void TestPrintTextDisplay::codesBlackOnce()
{
    PrintRig rig;
    quint8 *buf = PrintData::current(rig.status());
    PrintData::setDot(buf, PrintData::LongCols, 2, 2);
    PrintData::setDot(buf, PrintData::LongCols, 9, 2);   // outside the code
    // The box covers columns 0 to 4 and rows 0 to 4, so dot (2, 2) is inside it and (9, 2) is not.
    QrVar &q = rig.store->print.qrVars[0];
    q.type = 1;
    q.width = 5;
    q.height = 5;
    q.startColPos = 0;
    q.startRowPos = 0;
    q.endRowPos = 5;
    rig.status().qrVarNum = 1;
    // Bit 0x80 asks for one paint with the code in black. The paint clears it in the store, so
    // displaying changes the bound data.
    rig.store->para.qrOption.flags |= 0x80;
    PrintTextDisplay d;
    d.bindSysPara(rig.store);
    d.setDisplaySize(12, 6);
    QImage img = shot(d);
    QCOMPARE(at(img, 2, 2, 2), QColor(Qt::black));
    QCOMPARE(at(img, 9, 2, 2), QColor(Qt::green));
    QCOMPARE(rig.store->para.qrOption.flags & 0x80, 0);
    // The second repaint finds the bit cleared and the dot is green again. An extra grab before
    // the first check would use up the black paint.
    img = shot(d);
    QCOMPARE(at(img, 2, 2, 2), QColor(Qt::green));

    // Barcodes are never drawn black.
    q.type = 2;
    rig.store->para.qrOption.flags |= 0x80;
    img = shot(d);
    QCOMPARE(at(img, 2, 2, 2), QColor(Qt::green));
    // With no type 1 code to blacken, the paint leaves the bit set.
    QVERIFY(rig.store->para.qrOption.flags & 0x80);
}

void TestPrintTextDisplay::textEditLimits()
{
    MyTextEdit edit;
    QCOMPARE(edit.document()->documentMargin(), 0.0);
    QCOMPARE(edit.lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(edit.textCursor().blockFormat().bottomMargin(), 0.0);

    // An editable QTextEdit takes dropped text by default, so plain text is the data that shows
    // the refusal.
    QMimeData mime;
    mime.setText("dropped");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &move);
    QVERIFY(!move.isAccepted());

    edit.setPlainText("alpha beta");
    edit.resize(300, 100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QRect word = edit.cursorRect(QTextCursor(edit.document()->findBlockByNumber(0)));
    // A double click in a QTextEdit normally selects the word under it; this one is aimed just
    // right of the start of the text.
    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, word.center() + QPoint(10, 0));
    QVERIFY(!edit.textCursor().hasSelection());
}

void TestPrintTextDisplay::pressBelowLastLine()
{
    MyTextEdit edit;
    edit.setPlainText("first line\nsecond\nthird line here");
    edit.resize(400, 150);
    edit.show();
    // The positions below come from the laid-out text, so the window must be up before they are
    // computed.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // characterCount() includes the closing paragraph separator, so the last cursor position is
    // one less.
    const int end = edit.document()->characterCount() - 1;
    QTextCursor third(edit.document()->findBlockByNumber(2));
    third.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    const QRect r = edit.cursorRect(third);
    const QPoint below(r.center().x(), edit.viewport()->height() - 3);
    // Checks the premise: Qt maps this point to the end of the document, so a cursor found
    // elsewhere after the click was put there by the editor's own handling.
    QVERIFY2(edit.cursorForPosition(below).position() == end, "the press must map to the end");
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    const QTextCursor c = edit.textCursor();
    QCOMPARE(c.block().blockNumber(), 2);
    QVERIFY(c.position() < end);
    // Two characters of slack allow for a click near a character's edge going to either side.
    QVERIFY(qAbs(c.positionInBlock() - 4) <= 2);
}

namespace {
// Returning false from the filter lets the recorded keys still reach the editor.
struct KeySpy : QObject {
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(e)->key();
        return false;
    }
};
} // namespace

void TestPrintTextDisplay::leftPressSendsCursorKeys()
{
    MyTextEdit edit;
    edit.setPlainText("abc");
    edit.resize(200, 80);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    KeySpy spy;
    edit.installEventFilter(&spy);
    edit.setFocus();
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    // One left click must yield these four presses in this order, and before mouseClick() returns,
    // as the list is read straight after it.
    QCOMPARE(spy.keys, (QList<int>{0x01001012, Qt::Key_Left, 0x01001014, Qt::Key_Right}));
    spy.keys.clear();
    QTest::mouseClick(edit.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(2, 5));
    QVERIFY(spy.keys.isEmpty());
}

// Widgets need a QApplication, so the guiless main would not do here.
QTEST_MAIN(TestPrintTextDisplay)
#include "tst_printtextdisplay.moc"
