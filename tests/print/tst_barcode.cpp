/*
 * Runs the barcode dialog against a simulated panel store and checks its images, texts, files,
 * stored options and the dots it puts into the print buffer. For bar geometry, the expected
 * element string comes straight from GNU barcode, and the image is walked pixel by pixel against
 * it. Other tests follow one content from the edit fields or stored options through encoding to a
 * bitmap under the test root, a print record or the main screen's message. A counter flag, the
 * remote-pending state and the message box history are global, so they are reset before every
 * test.
 */
#include "CodeRig.h"
#include "ScreenRig.h"
#include "print/MyTextEdit.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "print/CodeElement.h"
#include "print/DateRefresh.h"
#include "print/QBarCode.h"

#include <barcode.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Ink 0 draws Black bars on Green, ink 1 draws Clear bars on Black. Clear is white with alpha 0,
// so comparisons with it depend on the alpha byte too.
const QRgb Black = 0xFF000000u;
const QRgb Green = 0xFF00FF00u;
const QRgb Clear = 0x00FFFFFFu;

// The element string GNU barcode gives for text.
QByteArray elements(const QByteArray &text, int flags)
{
    // Barcode_Create takes a non-const pointer, so it gets the buffer of a local copy and not the
    // caller's text.
    QByteArray copy = text;
    Barcode_Item *item = Barcode_Create(copy.data());
    Barcode_Position(item, 0, 0, 0, 0, 0.0);
    QByteArray out;
    // A text the library cannot encode leaves the result empty, which geometry() rules out before
    // it walks the elements.
    if (Barcode_Encode(item, flags) >= 0 && item->partial)
        out = item->partial;
    Barcode_Delete(item);
    return out;
}

// Sums the widths in an element string. The low four bits hold the width for digits and letters
// alike, since '1' is 0x31 and 'a' is 0x61: "1a2" gives 1 + 1 + 2 = 4.
int modules(const QByteArray &e)
{
    int n = 0;
    for (char ch : e)
        n += ch & 0x0F;
    return n;
}

// A store of the simulated panel with a bound barcode dialog.
struct BarRig : CodeRig {
    // The virtual clock starts at 14:05 on the 9th, and contentRules() relies on that for its date
    // and time pieces.
    explicit BarRig(bool fonts = false) : CodeRig(fonts, QDateTime(QDate(2024, 3, 9), QTime(14, 5, 0)))
    {
        if (fonts)
            FontTable::loadFontFolder();
        bar = std::make_unique<QBarCode>();
        bar->bindSysPara(store);
    }
    // Puts a counter's four bytes at offset 8 for counter 1 and 12 for counter 2. The word holds
    // one decimal digit per hex digit, so 0x56 reads as 56.
    void setReadBack(int counter, quint32 word)
    {
        std::memcpy(store->status.calendarReadBack + (counter == 1 ? 8 : 12), &word, sizeof word);
    }

    // As a member of the derived rig, the dialog is destroyed before the base with the store it is
    // bound to.
    std::unique_ptr<QBarCode> bar;
};

// Sets the dialog's lists by index, not by dots: module index 0 is one pixel per module. It also
// unticks the number line, so a test that wants the line must tick it after this call.
void choose(QBarCode &bar, int symbology, int module, int height, int ink)
{
    COMBO(bar, BarCodeType)->setCurrentIndex(symbology);
    COMBO(bar, BarCodeDot)->setCurrentIndex(module);
    COMBO(bar, BarCodeHeigh)->setCurrentIndex(height);
    COMBO(bar, comboBoxInkColor)->setCurrentIndex(ink);
    CHECK(bar, checkBoxAddText)->setChecked(false);
}

} // namespace

class TestBarCode : public QObject {
    Q_OBJECT
private slots:
    void init();

    void geometry_data();
    void geometry();
    void eanGuardBars();
    void unlistedSymbologies();
    void humanReadableLine_data();
    void humanReadableLine();
    void sizeLineWithoutNumberLine();
    void counterPieces_data();
    void counterPieces();
    void contentRules();
    void dialogSavesAndReopens();
    void unsafeContentStaysInDocFolder();
    void remoteContent();
    void cannotEncode();
    void printRoad();
    void placedAtRecord();
    void mainScreenInsertsBarcode();
};

// Qt Test calls this before each test function and each data row. Without it, the AutoCount1 that
// remoteContent() sets to 1 would carry over into later tests, and cannotEncode() could not count
// on exactly one box.
void TestBarCode::init()
{
    AutoCount1 = 0;
    CodeElement::clearRemotePending();
    MessageBoxService::clearHistory();
}

// Each row pairs a dialog choice with the flags that make the library give the matching elements.
// In each row firstElement is half of margin, so the background is equally wide on both sides: 10
// of 20 columns for black EAN-13, 4 of 8 for black Code 128.
void TestBarCode::geometry_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("module");    // list index
    QTest::addColumn<int>("height");    // list index
    QTest::addColumn<int>("ink");
    QTest::addColumn<int>("margin");    // columns beyond the modules
    QTest::addColumn<int>("firstElement");
    // Image height that the height index leads to: 0, 1, 3, 4 and 5 give 5, 7, 12, 16 and 24 rows.
    QTest::addColumn<int>("rows");

    QTest::newRow("Code 128, black") << 0 << QByteArray("BEC301B030") << 0x102005 << 0 << 3 << 0 << 8 << 4 << 12;
    QTest::newRow("Code 128, white ink") << 0 << QByteArray("BEC301B030") << 0x102005 << 0 << 3 << 1 << 16 << 8 << 12;
    QTest::newRow("Code 128, module 3") << 0 << QByteArray("BEC301B030") << 0x102005 << 2 << 3 << 0 << 8 << 4 << 12;
    QTest::newRow("Code 93, 5 dots") << 1 << QByteArray("AB-12") << 0x10200D << 0 << 0 << 0 << 8 << 4 << 5;
    QTest::newRow("ISBN, 24 dots") << 2 << QByteArray("123456789") << 0x102003 << 0 << 5 << 0 << 8 << 4 << 24;
    QTest::newRow("EAN-13, black") << 3 << QByteArray("123456789012") << 0x102001 << 0 << 3 << 0 << 20 << 10 << 12;
    QTest::newRow("EAN-13, white ink") << 3 << QByteArray("123456789012") << 0x102001 << 0 << 3 << 1 << 16 << 8 << 12;
    QTest::newRow("UPC, module 2") << 4 << QByteArray("03600029145") << 0x102002 << 1 << 4 << 0 << 8 << 4 << 16;
    QTest::newRow("Code 39") << 5 << QByteArray("CODE39") << 0x102004 << 0 << 1 << 0 << 8 << 4 << 7;
}

void TestBarCode::geometry()
{
    QFETCH(int, symbology);
    QFETCH(QByteArray, text);
    QFETCH(int, flags);
    QFETCH(int, module);
    QFETCH(int, height);
    QFETCH(int, ink);
    QFETCH(int, margin);
    QFETCH(int, firstElement);
    QFETCH(int, rows);

    TestRoot root;
    QBarCode bar;
    choose(bar, symbology, module, height, ink);
    bar.TextBarCode(QString::fromLatin1(text), symbology);
    const QByteArray e = elements(text, flags);
    QVERIFY(!e.isEmpty());
    const int m = module + 1;
    const QImage &img = bar.image;
    // Only the modules scale with the module width, not the margin: at list index 2 each module
    // takes 3 columns, while the margin stays at 8.
    QCOMPARE(img.width(), modules(e) * m + margin);
    QCOMPARE(img.height(), rows);
    QCOMPARE(bar.labelWidth, img.width());
    QCOMPARE(bar.content, QString::fromLatin1(text));
    QVERIFY(bar.imageBuilt);

    const QRgb back = ink ? Black : Green;
    const QRgb barInk = ink ? Clear : Black;
    for (int x = 0; x < firstElement; ++x)
        QCOMPARE(img.pixel(x, 0), back);
    // Walk the elements along the top row: spaces in the background, bars in ink.
    int x = firstElement, wrong = 0;
    // Even positions are spaces and odd ones bars, beginning with a space. Mismatches are summed
    // and compared once after the walk, so x has to advance by the full scaled width of every
    // element.
    for (int pos = 0; pos < e.size(); ++pos) {
        const int w = (e[pos] & 0x0F) * m;
        for (int i = 0; i < w; ++i)
            wrong += img.pixel(x + i, 0) != (pos % 2 ? barInk : back);
        x += w;
    }
    QCOMPARE(wrong, 0);
    // The walk ends at the first column after the last element, which leaves margin minus
    // firstElement columns of background.
    for (; x < img.width(); ++x)
        QCOMPARE(img.pixel(x, 0), back);
    QCOMPARE(img.pixel(0, rows - 1), back);   // no marker without a counter
}

// In an EAN image the ordinary bars end three rows above the guard bars. With 12 rows, every bar
// reaches row 8, while rows 9 to 11 belong to the guards alone.
void TestBarCode::eanGuardBars()
{
    TestRoot root;
    QBarCode bar;
    choose(bar, 3, 0, 3, 0);
    bar.TextBarCode("123456789012", 3);
    const QByteArray e = elements("123456789012", 0x102001);
    QCOMPARE(e.size(), 60);
    const QImage &img = bar.image;
    const int H = img.height();
    // Starts at the 10 background columns of a black EAN-13; with one pixel per module, element
    // widths are columns.
    int x = 10;
    for (int pos = 0; pos < e.size(); ++pos) {
        const int w = e[pos] & 0x0F;
        if (pos % 2) {
            // Of the 60 elements, the bars at 1 and 3 are the left guard, 29 and 31 the middle
            // one, 57 and 59 the right one.
            const bool guard = pos == 1 || pos == 3 || pos == 29 || pos == 31 || pos == 57 || pos == 59;
            QCOMPARE(img.pixel(x, H - 4), Black);
            QCOMPARE(img.pixel(x, H - 3), guard ? Black : Green);
            QCOMPARE(img.pixel(x, H - 1), guard ? Black : Green);
        }
        x += w;
    }
}

void TestBarCode::unlistedSymbologies()
{
    TestRoot root;
    QBarCode bar;
    choose(bar, 0, 0, 3, 0);
    for (int index : {6, 7, 8}) {
        // Emptied before each call, so a non-null image can only come from this index.
        bar.image = QImage();
        bar.TextBarCode("12345", index);
        QVERIFY2(!bar.image.isNull(), qPrintable(QString::number(index)));
    }
    // A 3 by 3 image that no barcode would have: if its size survives the call, nothing was drawn.
    bar.image = QImage(3, 3, QImage::Format_ARGB32);
    bar.TextBarCode("12345", 9);
    QCOMPARE(bar.image.size(), QSize(3, 3));   // any other index renders nothing
}

void TestBarCode::humanReadableLine_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("ink");
    QTest::addColumn<bool>("textWider");
    QTest::newRow("Code 128 under the bars") << 0 << "BEC301B030" << 9 << 0 << false;
    QTest::newRow("Code 128 white ink") << 0 << "BEC301B030" << 9 << 1 << false;
    QTest::newRow("EAN-13 small font, split digits") << 3 << "123456789012" << 7 << 0 << false;
    QTest::newRow("digits wider than their bars") << 0 << "12345678901234567890" << 24 << 0 << true;
}

// Covers both layouts of the number line. Text that fits under the bars gives an image as wide as
// the bars and H + fontSize + 1 high; wider text gives an image as wide as the text and H +
// fontSize high. The status line reports H + fontSize for both, so font size 9 shows 21 while the
// image has 22 rows.
void TestBarCode::humanReadableLine()
{
    QFETCH(int, symbology);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(int, ink);
    QFETCH(bool, textWider);
    BarRig rig(true);
    QBarCode &bar = *rig.bar;
    choose(bar, symbology, 0, 3, ink);
    CHECK(bar, checkBoxAddText)->setChecked(true);
    bar.setFontSize(fontSize);
    bar.TextBarCode(text, symbology);

    const int H = 12;
    // labelWidth stays the width of the bars even when wider text stretches the image.
    const int W = bar.labelWidth;
    const QImage &img = bar.image;
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/QbarCodemage.bmp")));
    const QStringList status = LABEL(bar, labStatus)->text().split(',');
    QCOMPARE(status.size(), 3);
    QCOMPARE(status[0], QStringLiteral("标签宽度:%1").arg(W));
    QCOMPARE(status[1], QStringLiteral("标签高度:%1").arg(H + fontSize));
    // The third field of the status line is the text width, which decides between the two layouts.
    const int g = status[2].section(':', 1).toInt();

    int textInk = 0;
    if (textWider) {
        QVERIFY(g > W);
        QCOMPARE(img.size(), QSize(g, H + fontSize));
        QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/QbarCodemage2.bmp")));
        // The bars are centred over the text.
        const int shift = (g - W) / 2;
        QCOMPARE(img.pixel(shift, 0), Green);
        QCOMPARE(img.pixel(shift + 4, 0), Black);
        for (int y = H; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                textInk += img.pixel(x, y) == Black;
    } else {
        QVERIFY(g <= W);
        QCOMPARE(img.size(), QSize(W, H + fontSize + 1));
        QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/QbarCodemage1.bmp")));
        QCOMPARE(img.pixel(0, 0), ink ? Black : Green);
        QCOMPARE(img.pixel(0, H + fontSize), 0xFFFFFFFFu);   // white under the bars
        // EAN digits rise into the rows that the shorter bars leave free, so counting starts at
        // row 10 there and at row 13 otherwise. Above row H a black dot counts only if its column
        // is not black at the top, or the guard bars would pass for text.
        const int from = symbology == 3 ? H - 2 : H + 1;
        for (int y = from; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                textInk += img.pixel(x, y) == Black && (y >= H || img.pixel(x, 0) != Black);
    }
    QVERIFY2(textInk > 10, qPrintable(QString("text dots: %1").arg(textInk)));
}

void TestBarCode::sizeLineWithoutNumberLine()
{
    // The size line shows the code as it is now, also after the number line is unticked.
    BarRig rig(true);
    QBarCode &bar = *rig.bar;
    choose(bar, 0, 0, 3, 0);
    CHECK(bar, checkBoxAddText)->setChecked(true);
    bar.setFontSize(9);
    bar.onEnCodeBar();
    QVERIFY(LABEL(bar, labStatus)->text().contains(QStringLiteral("标签高度:21")));
    CHECK(bar, checkBoxAddText)->setChecked(false);
    bar.onEnCodeBar();
    QCOMPARE(bar.image.height(), 12);
    QCOMPARE(LABEL(bar, labStatus)->text(),
             QStringLiteral("标签宽度:%1,标签高度:12,文本宽度:0").arg(bar.image.width()));
}

// The expected text is the last digits of the counter word, padded with zeros on the left.
void TestBarCode::counterPieces_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<quint32>("readBack");
    QTest::addColumn<QString>("text");
    QTest::newRow("6 digits of 1234567") << 6 << quint32(0x01234567) << "234567";
    QTest::newRow("zero-padded") << 5 << quint32(0x42) << "00042";
    // At least one digit comes out, and it is 0 rather than the counter's last digit 4.
    QTest::newRow("0 digits: one 0") << 0 << quint32(0x1234) << "0";
    // One hex digit above 9 turns the whole number to 0, not just that place: the result is 0000,
    // not 1204.
    QTest::newRow("a digit A-F reads as 0") << 4 << quint32(0x12A4) << "0000";
    QTest::newRow("more digits than the value") << 10 << quint32(0x99999999) << "0099999999";
}

void TestBarCode::counterPieces()
{
    QFETCH(int, digits);
    QFETCH(quint32, readBack);
    BarRig rig;
    rig.store->para.bcOption.cnt1Digits = quint8(digits);
    rig.store->para.bcOption.cnt2Digits = quint8(digits);
    rig.setReadBack(1, readBack);
    rig.setReadBack(2, readBack);
    QTEST(rig.bar->getVarTxt(true, 1), "text");
    QTEST(rig.bar->getVarTxt(true, 2), "text");
    // An unticked counter contributes an empty piece.
    QCOMPARE(rig.bar->getVarTxt(false, 1), QString());
}

void TestBarCode::contentRules()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    SysParaRecord &para = rig.store->para;
    para.bcOption.cnt1Digits = 3;
    para.bcOption.cnt2Digits = 2;
    rig.setReadBack(1, 0x1234);
    rig.setReadBack(2, 0x56);
    EDIT(bar, lineEditModule)->setText(" A1 ");
    EDIT(bar, lineEditLine)->setText("B2 ");
    EDIT(bar, lineEditLine1)->setText(" C3");
    CHECK(bar, BarCodeVarEN1)->setChecked(true);
    CHECK(bar, BarCodeVarEN2)->setChecked(true);
    // The pieces are trimmed and joined as text 1, counter 1, text 2, counter 2, text 3. Three
    // digits of 0x1234 give 234 and two of 0x56 give 56, so the parts are A1, 234, B2, 56 and C3.
    QCOMPARE(bar.composeContent(), QStringLiteral("A1234B256C3"));
    // Composing has side effects: it shows the counter's digits in the dialog and writes the
    // counter slot to the stored options.
    QCOMPARE(EDIT(bar, lineEditVar1)->text(), QStringLiteral("234"));
    QCOMPARE(int(para.bcOption.counterSlot2), 2);

    // Automatic time insertion: text 1, date, time and counter 1, the gaps always there.
    para.qrInsertTime = 1;
    CHECK(bar, BarCodeVarEN1)->setChecked(false);
    // Two spaces stand before each of the date, time and counter pieces, so three empty pieces
    // leave six spaces. Texts 2 and 3 and the ticked counter 2 are left out.
    QCOMPARE(bar.composeContent(), QStringLiteral("A1      "));
    CHECK(bar, checkBoxBarDate)->setChecked(true);
    CHECK(bar, checkBoxBarTime)->setChecked(true);
    // In mode 9 the date piece is day, hour and minute, 09 14 05; in mode 15 it is empty and only
    // its gap remains.
    para.ExpirySplitMode = 9;
    QCOMPARE(bar.composeContent(), QStringLiteral("A1  091405  14:05  "));
    para.ExpirySplitMode = 15;
    QCOMPARE(bar.composeContent(), QStringLiteral("A1    14:05  "));

    // Without a bound store there is no counter to read, and the ticked counter adds nothing.
    QBarCode unbound;
    EDIT(unbound, lineEditModule)->setText("X");
    CHECK(unbound, BarCodeVarEN1)->setChecked(true);
    QCOMPARE(unbound.composeContent(), QStringLiteral("X"));
}

void TestBarCode::dialogSavesAndReopens()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    bcOption_t &opt = rig.store->para.bcOption;
    choose(bar, 5, 1, 4, 0);
    CHECK(bar, checkBoxBarTime)->setChecked(true);
    CHECK(bar, BarCodeVarEN2)->setChecked(true);
    EDIT(bar, lineEditModule)->setText("LOT");
    EDIT(bar, lineEditLine)->setText("-");
    bar.onEnCodeBar();
    QCOMPARE(bar.getLabe_TxtString(), QStringLiteral("LOT-0"));
    bar.ImgSave();
    QCOMPARE(LABEL(bar, labFileName)->text(), QStringLiteral("LOT-0.bmp"));
    // bitmapPath holds the path as the panel sees it; the file itself lies under the rig's test
    // root.
    QCOMPARE(bar.bitmapPath, QStringLiteral("/home/dov/doc/LOT-0.bmp"));
    const QImage saved(rig.root.path("/home/dov/doc/LOT-0.bmp"));
    QCOMPARE(saved.size(), bar.image.size());

    bool closed = false;
    // The options are fetched inside the close signal, while insertRequested is still set. Both
    // objects live in one thread, so the handler has run by the time the close call returns.
    connect(&bar, &QBarCode::onBarCodeClose, this, [&] {
        closed = true;
        QVERIFY(bar.insertRequested);
        bar.GetOption(&opt);
    });
    CHECK(bar, checkBoxInsertFlag)->setChecked(true);
    bar.on_pushBtnColse_pressed();
    QVERIFY(closed);
    QVERIFY(!bar.imageBuilt);
    QCOMPARE(int(opt.symbologyInk), 5);
    QCOMPARE(int(opt.barHeightIndex), 4);
    QCOMPARE(int(opt.flags), 0x14);
    QCOMPARE(CodeElement::text(opt.content, sizeof opt.content), QStringLiteral("LOT-0"));
    QCOMPARE(int(rig.store->para.barTime), 1);
    bcPara_t para{};
    bar.GetOption2(&para);
    QCOMPARE(int(para.width), bar.image.width());
    QCOMPARE(int(para.height), 16);
    QCOMPARE(int(para.type), 5);

    QBarCode again;
    again.bindSysPara(rig.store);
    // Changed by hand after the save, so the spin box below can only get its 3 from the stored
    // options.
    opt.zoom = 3;
    again.SetOption(&opt);
    QVERIFY(!again.imageBuilt);   // opening does not encode
    QCOMPARE(COMBO(again, BarCodeType)->currentIndex(), 5);
    QCOMPARE(COMBO(again, BarCodeHeigh)->currentIndex(), 4);
    QCOMPARE(child<QSpinBox>(&again, "BarCodeScale")->value(), 3);
    QCOMPARE(EDIT(again, lineEditModule)->text(), QStringLiteral("LOT"));
    QVERIFY(CHECK(again, BarCodeVarEN2)->isChecked());
    QVERIFY(CHECK(again, checkBoxBarTime)->isChecked());
    QCOMPARE(again.bitmapPath, bar.bitmapPath);
    QCOMPARE(AutoCount1, 1);

    // A stored height index of 7 is not taken over; the list keeps its 4.
    opt.barHeightIndex = 7;
    again.SetOption(&opt);
    QCOMPARE(COMBO(again, BarCodeHeigh)->currentIndex(), 4);

    // Stored texts are cut to their fields.
    EDIT(again, lineEditLine)->setText(QString(40, 'x'));
    again.content = QString(100, 'y');
    again.GetOption(&opt);
    QCOMPARE(CodeElement::text(opt.content, sizeof opt.content).size(), 79);
    QCOMPARE(CodeElement::text(opt.text2, sizeof opt.text2).size(), 29);
}

void TestBarCode::unsafeContentStaysInDocFolder()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    choose(bar, 0, 0, 3, 0);
    EDIT(bar, lineEditModule)->setText("a/b\\c");
    // ImgSave needs no encode before it: it composes the content from the fields, draws it and
    // names the file after it. Slashes and backslashes are dropped from the name.
    bar.ImgSave();
    QCOMPARE(bar.bitmapPath, QStringLiteral("/home/dov/doc/abc.bmp"));
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/doc/abc.bmp")));

    // Reopening derives the path from the stored content by the same rule. The dots stay, but
    // without separators they are just part of one file name.
    bcOption_t opt{};
    CodeElement::setText(opt.content, sizeof opt.content, "../../x/y");
    bar.SetOption(&opt);
    QCOMPARE(bar.bitmapPath, QStringLiteral("/home/dov/doc/....xy.bmp"));
}

void TestBarCode::remoteContent()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    choose(bar, 0, 0, 3, 0);
    // With this flag at 1 a local encode marks the bottom left pixel, as the last check here
    // shows. The missing marker after extSetText is therefore due to the remote road.
    AutoCount1 = 1;
    CHECK(bar, BarCodeVarEN1)->setChecked(true);
    EDIT(bar, lineEditLine)->setText("old");
    bar.extSetText("R-77");
    QVERIFY(!CodeElement::remotePending());
    QCOMPARE(bar.content, QStringLiteral("R-77"));
    QVERIFY(!CHECK(bar, BarCodeVarEN1)->isChecked());
    QCOMPARE(bar.bitmapPath, QStringLiteral("/home/dov/doc/modbusQR.bmp"));
    const QImage saved(rig.root.path("/home/dov/doc/modbusQR.bmp"));
    QCOMPARE(saved.size(), bar.image.size());
    // The alpha byte is masked out, so only the colour of the reloaded bitmap counts.
    QVERIFY((saved.pixel(0, saved.height() - 1) & 0xFFFFFF) != 0x00FF30);   // no marker

    // With automatic time insertion the given text is not used.
    rig.store->para.qrInsertTime = 1;
    EDIT(bar, lineEditModule)->setText("T1");
    bar.extSetText("ignored");
    QCOMPARE(bar.content, QStringLiteral("T1      "));

    // A local encode after that marks a counter barcode again.
    rig.store->para.qrInsertTime = 0;
    bar.TextBarCode("5", 0);
    QCOMPARE(bar.image.pixel(0, bar.image.height() - 1), 0xFF00FF30u);
}

void TestBarCode::cannotEncode()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    choose(bar, 3, 0, 3, 0);
    // A good encode comes first, so that there is an image to lose and an earlier content to keep.
    EDIT(bar, lineEditModule)->setText("123456789012");
    bar.onEnCodeBar();
    QVERIFY(!bar.image.isNull());

    EDIT(bar, lineEditModule)->setText("ABC");
    bar.onEnCodeBar();
    QVERIFY(bar.image.isNull());
    QVERIFY(!bar.imageBuilt);
    QCOMPARE(bar.content, QStringLiteral("123456789012"));   // the content last encoded
    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("警告"));
    QVERIFY(boxes[0].text.endsWith("ABC"));

    // With no image, saving puts a notice where the file name would be.
    bar.ImgSave();
    QCOMPARE(LABEL(bar, labFileName)->text(), QStringLiteral("文件未保存"));
}

void TestBarCode::printRoad()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    choose(bar, 0, 0, 3, 0);
    CHECK(bar, checkBoxAddText)->setChecked(false);
    bcOption_t &opt = rig.store->para.bcOption;
    opt.printSymbology = 0;
    QCOMPARE(bar.TextToBCImg(&opt, "PR1"), QStringLiteral("PR1"));
    const QSize first = bar.image.size();
    QCOMPARE(QSize(bar.labelWidth, bar.labelHeight), first);
    QCOMPARE(bar.TextToBCImg(&opt, QString()), QString());
    QCOMPARE(bar.image.size(), first);   // empty content keeps the image

    // A content the symbology cannot carry clears the image and logs, no box.
    opt.printSymbology = 3;
    bar.TextToBCImg(&opt, "PR1");
    QVERIFY(bar.image.isNull());
    QVERIFY(MessageBoxService::history().isEmpty());
}

// The refresh composes the content from the stored options, draws it and copies the image into the
// print buffer at the record. It also fills in the record's width, height and top row: bottom 16
// less 16 rows gives 0.
void TestBarCode::placedAtRecord()
{
    BarRig rig;
    QBarCode &bar = *rig.bar;
    DateRefresh refresh(nullptr, &bar);
    refresh.bindSysPara(rig.store);
    choose(bar, 0, 0, 3, 0);
    bcOption_t &opt = rig.store->para.bcOption;
    opt.barHeightIndex = 4;   // 16 dots: the print road draws the stored height, not the lists'

    CodeElement::setText(opt.text1, sizeof opt.text1, "AT");
    // These flags bring counter 1 into the content, so two digits of 0x17 after "AT" give AT17.
    opt.flags = 0x08;
    opt.cnt1Digits = 2;
    rig.setReadBack(1, 0x17);
    QrVar &r = rig.store->print.qrVars[1];
    r.type = 2;
    r.startColPos = 300;
    r.endRowPos = 16;
    rig.store->print.qrVars[0].type = 3;   // no code of a known type: skipped
    rig.store->status.qrVarNum = 2;
    // With every dot set beforehand, the comparison also proves that background pixels clear their
    // dots, and untouched bytes stay recognisable as 0xFF.
    std::memset(rig.store->status.printData, 0xFF, sizeof rig.store->status.printData);
    refresh.onUpdateDispQRCode(0);

    QCOMPARE(bar.content, QStringLiteral("AT17"));
    const QImage &img = bar.image;
    QCOMPARE(r.width, img.width());
    QCOMPARE(r.height, 16);
    QCOMPARE(r.startRowPos, 0);
    int wrong = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < 16; ++y)
            wrong += rig.dot(300 + x, y) != (img.pixel(x, y) == Black);
    QCOMPARE(wrong, 0);
    // Only the bytes of the image rows were written; the rest of the column stays.
    const quint8 *col = rig.store->status.printData + 5 * 300;
    QCOMPARE(int(col[2]), 0xFF);
    QCOMPARE(int(col[4]), 0xFF);
    QVERIFY(rig.dot(299, 0));   // nothing left of the record
    QCOMPARE(rig.store->status.printWidth, 300 + img.width());

    // A 40-row image transfers its first 40 rows only; a failure clears the record's box.
    opt.barHeightIndex = 5;
    rig.store->para.barAddText = 1;
    bar.setFontSize(16);
    r.endRowPos = 39;
    refresh.onUpdateDispQRCode(0);
    QVERIFY(bar.image.height() > 40);
    opt.printSymbology = 3;   // EAN cannot carry "AT17"
    refresh.onUpdateDispQRCode(0);
    for (int x = 0; x < r.width; ++x)
        for (int y = r.startRowPos; y < r.endRowPos; ++y)
            QVERIFY(!rig.dot(300 + x, y));
}

// The main screen's barcode button opens its dialog on the stored options; returning with
// the insert box inserts the saved picture into the message.
void TestBarCode::mainScreenInsertsBarcode()
{
    ScreenRig rig;
    bcOption_t &opt = rig.store->para.bcOption;
    CodeElement::setText(opt.text1, sizeof opt.text1, "MS1");
    opt.barHeightIndex = 2;
    rig.page.onEditBarCode();
    QBarCode &bar = *rig.page.barCodeDialog();
    QCOMPARE(bar.windowTitle(), QStringLiteral("条形码信息编辑"));
    QVERIFY(bar.isVisible());
    QCOMPARE(EDIT(bar, lineEditModule)->text(), QStringLiteral("MS1"));
    // Saving comes before closing because the page inserts the picture by the path of the saved
    // file.
    bar.ImgSave();
    CHECK(bar, checkBoxInsertFlag)->setChecked(true);
    bar.on_pushBtnColse_pressed();
    QVERIFY(!bar.isVisible());
    // The page has used up the request by now, so closing again would not start from a leftover
    // one.
    QVERIFY(!bar.insertRequested);
    QCOMPARE(CodeElement::text(opt.content, sizeof opt.content), QStringLiteral("MS1"));
    // The message refers to the picture by its panel path, without the test root in front.
    QVERIFY(rig.page.textEditor()->toHtml().contains(QStringLiteral("src=\"/home/dov/doc/MS1.bmp\"")));
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/doc/MS1.bmp")));
}

QTEST_MAIN(TestBarCode)
#include "tst_barcode.moc"
