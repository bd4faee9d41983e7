/*
 * Tests QR and Data Matrix codes on their way from text to printed dots: encoding, choice of
 * symbol size, preview and saving in the dialog, remote content, and placing in the print buffer.
 * The first tests call the encoders directly, the middle ones drive a dlgQrCode, and the last ones
 * go through DateRefresh and PrintData::handOver to the simulated FPGA and head. The picture
 * builders depend on static flags of dlgQrCode, and finished pictures land in its static img1, so
 * state can leak from one dialog or test to the next. Several placement tests use qrencode as
 * their reference; qrImage ties that reference to libqrencode.
 */
#include "CodeRig.h"
#include "platform/MessageBoxService.h"
#include "print/CodeElement.h"
#include "print/DateRefresh.h"
#include "print/dlgQrCode.h"
#include "print/dm200.h"
#include "platform/FontTable.h"
#include "platform/SaveWorker.h"
#include "platform/SimHead.h"
#include "print/MyTextEdit.h"
#include "print/QBarCode.h"
#include "print/TextRenderer.h"

#include <qrencode.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <QtTest>


namespace {

// Pixels are compared as full 32-bit values, alpha included. Clear is white with alpha 0, so it
// differs from the opaque white 0xFFFFFFFF that inverse QR modules have.
const QRgb Black = 0xFF000000u;
const QRgb Green = 0xFF00FF00u;
const QRgb Clear = 0x00FFFFFFu;

// Builds a repeatable run of n digits: 3, 0, 7, 4, 1, 8, 5, 2, 9, 6 and then again from 3. Data
// Matrix packs two digits into one codeword, so an even n gives exactly n / 2 codewords, which
// lets the size tests aim at a capacity.
QByteArray digits(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += char('0' + (i * 7 + 3) % 10);
    return out;
}

void setOptions(qrOption_t &opt, int type, const QString &prefix, int counterWidth = 0, int counterValue = 0,
                const QString &suffix = QString())
{
    // Value-initialising first clears the fields not set below, such as flags, increment and image
    // size, so a record used twice keeps nothing from its earlier use.
    opt = qrOption_t{};
    opt.codeType = quint8(type);
    CodeElement::setText(opt.prefix, sizeof opt.prefix, prefix);
    CodeElement::setText(opt.suffix, sizeof opt.suffix, suffix);
    opt.counterWidth = quint8(counterWidth);
    opt.counterValue = counterValue;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds a slot from the one with
// the same name plus _data. init and cleanup run around every data row, not just once for each
// function.
class TestQrCode : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void counterText_data();
    void counterText();
    void dmCodewords_data();
    void dmCodewords();
    void dmSizeChoice_data();
    void dmSizeChoice();
    void dmImage();
    void qrImage_data();
    void qrImage();
    void dmTooLargeKeepsNoImage();
    void dialogRoundTrip();
    void saveNames_data();
    void saveNames();
    void remoteContentSavesFixedPicture();
    void remotePreviewWhenShown();
    void printRoadContent();
    void codesAtTheirPlaces();
    void codeClippedAtBufferEdge();
    void codesReachTheHead();
    void messageCodesPrintAtTheirPlaces();
};

void TestQrCode::init()
{
    // These are statics shared by every dialog and by the free encoder functions. Without the
    // reset, a counter test would leave the green background and marker pixel to the next test,
    // and an old img1 could pass for a new picture.
    dlgQrCode::img1 = QImage();
    dlgQrCode::AutoCount = false;
    dlgQrCode::InkColor = false;
    CodeElement::clearRemotePending();
    MessageBoxService::clearHistory();
}

void TestQrCode::cleanup()
{
    MessageBoxService::clearResponder();
}

void TestQrCode::counterText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    // The value is cut from the left, so a counter wider than its field shows its low digits:
    // 12345 at width 4 gives 2345.
    QTest::newRow("width 4 keeps the low digits") << qint64(12345) << 4 << "2345";
    QTest::newRow("zero-padded") << qint64(7) << 3 << "007";
    QTest::newRow("width 0: no text") << qint64(12345) << 0 << "";
    // At this width the padding is spaces, seven before the five digits, whereas the width 3 row
    // pads with zeros.
    QTest::newRow("width 12 right-aligned") << qint64(12345) << 12 << "       12345";
    QTest::newRow("width 10 cuts to ten digits") << qint64(123456789012) << 10 << "3456789012";
    // The value wraps within the field instead of showing a sign: -1 at width 2 becomes 99, the
    // last value before 100.
    QTest::newRow("negative value stays in range") << qint64(-1) << 2 << "99";
}

void TestQrCode::counterText()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QTEST(getCounterText(value, width), "text");
}

void TestQrCode::dmCodewords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("codewords");
    QTest::newRow("one letter") << QByteArray("A") << 1;
    QTest::newRow("digit pairs") << QByteArray("123456") << 3;
    QTest::newRow("40 digits") << digits(40) << 20;
    QTest::newRow("44 digits fill 20 x 20 exactly") << digits(44) << 22;
    QTest::newRow("62 digits") << digits(62) << 31;
    // Empty text and text beyond the largest symbol both give -1, so a caller must test for a
    // negative count before using it as a length.
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("beyond 144 x 144") << digits(3200) << -1;
}

void TestQrCode::dmCodewords()
{
    QFETCH(QByteArray, text);
    QTEST(dm200::codewordCount(text), "codewords");
}

// choice is the index in the dialog's size list, while rows and cols are the symbol that really
// results. The two can differ: some choices give a square instead, and 0 leaves the size to the
// encoder.
void TestQrCode::dmSizeChoice_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("rows");   // -1: too large
    QTest::addColumn<int>("cols");
    QTest::newRow("20 codewords, default: at least 22 x 22") << digits(40) << 0 << 22 << 22;
    QTest::newRow("20 codewords, 16 x 36") << digits(40) << 5 << 16 << 36;
    QTest::newRow("31 codewords, 8 x 32: too large") << digits(62) << 2 << -1 << -1;
    QTest::newRow("4 codewords, 8 x 18 gives 22 x 22") << digits(8) << 1 << 22 << 22;
    // Five codewords would just fill 8 x 18, and a full symbol counts as too small. With a fixed
    // size there is no next one to move to, so the result is -1, while the four codewords above
    // are accepted.
    QTest::newRow("5 codewords, 8 x 18: too large") << digits(10) << 1 << -1 << -1;
    QTest::newRow("12 x 36 gives 22 x 22") << digits(40) << 4 << 22 << 22;
    QTest::newRow("default: rectangle 16 x 36 becomes 24 x 24") << digits(62) << 0 << 24 << 24;
    // The 22 codewords fill 20 x 20 exactly, so the encoder must look beyond it; with choice 5 it
    // ends at 16 x 36.
    QTest::newRow("exactly full 20 x 20 counts as the next size") << digits(44) << 5 << 16 << 36;
    QTest::newRow("16 x 48") << digits(90) << 6 << 16 << 48;
    QTest::newRow("16 x 48: too large") << digits(100) << 6 << -1 << -1;
    QTest::newRow("default grows past 22 x 22") << digits(120) << 0 << 32 << 32;
}

void TestQrCode::dmSizeChoice()
{
    QFETCH(QByteArray, text);
    QFETCH(int, choice);
    QFETCH(int, rows);
    QFETCH(int, cols);
    // size goes in as the choice and comes back as the index of the symbol used, or -1 when the
    // text does not fit. It is therefore read as a dm200::size index only after the failure case
    // has returned.
    int w = 0, h = 0, size = choice;
    const QByteArray grid = iec16022ecc200(&w, &h, text, &size);
    if (rows < 0) {
        QCOMPARE(size, -1);
        QVERIFY(grid.isEmpty());
        return;
    }
    QCOMPARE(h, rows);
    QCOMPARE(w, cols);
    QCOMPARE(dm200::size(size).rows, rows);
    QCOMPARE(grid.size(), rows * cols);
    // Finder pattern: solid left column and bottom row (grid row 0 is the bottom row).
    for (int c = 0; c < cols; ++c)
        QCOMPARE(int(grid[c]), 1);
    for (int r = 0; r < rows; ++r)
        QCOMPARE(int(grid[r * cols]), 1);
    // The data read back from the modules is the text's.
    QByteArray top(grid.size(), '\0');
    for (int r = 0; r < rows; ++r)
        std::copy(grid.constData() + (rows - 1 - r) * cols, grid.constData() + (rows - r) * cols, top.data() + r * cols);
    const QByteArray cw = dm200::readCodewords(top, size).left(dm200::size(size).dataCodewords);
    // dataLength has to leave out the padding that fills the symbol: 40 digits give 20, although a
    // 22 x 22 symbol has room for more.
    QCOMPARE(dm200::dataLength(cw), text.size() / 2);
    // A digit pair is encoded as 130 plus its value. digits() starts with "30", so the first
    // codeword is 160.
    QCOMPARE(int(quint8(cw[0])), 130 + (text[0] - '0') * 10 + (text[1] - '0'));
}

void TestQrCode::dmImage()
{
    // The explicit length 6 is needed because the literal holds zero bytes, at which a plain C
    // string would end.
    const QByteArray grid("\x01\x00\x01\x01\x00\x00", 6);   // 2 rows x 3 columns, row 0 at the bottom
    dlgQrCode::AutoCount = false;
    QImage img = DataMatrixdDrawImg(grid, 2, 3, 1);
    // The image gets one clear column on each side and no extra rows: 3 + 2 wide, 2 high.
    QCOMPARE(img.size(), QSize(5, 2));
    QCOMPARE(img.pixel(0, 0), Clear);
    QCOMPARE(img.pixel(1, 1), Black);   // grid (0,0) on the bottom row, one column in
    QCOMPARE(img.pixel(2, 1), Clear);
    QCOMPARE(img.pixel(1, 0), Black);   // grid (1,0)
    QCOMPARE(img.pixel(3, 0), Clear);

    img = DataMatrixdDrawImg(grid, 2, 3, 3);
    // Only the modules are scaled, not the side columns: 3 * 3 + 2 = 11 wide, 2 * 3 = 6 high.
    // Module (0,0) then covers x 1 to 3 and y 3 to 5, so (3, 5) is its far corner and (4, 3)
    // belongs to its clear neighbour.
    QCOMPARE(img.size(), QSize(11, 6));
    QCOMPARE(img.pixel(3, 5), Black);
    QCOMPARE(img.pixel(4, 3), Clear);

    dlgQrCode::AutoCount = true;
    img = DataMatrixdDrawImg(grid, 2, 3, 1);
    // With a counter the background turns green and the bottom left pixel becomes a marker. Its
    // low byte is 0x10 for Data Matrix and 0x20 for QR, which tells the two placeholders apart.
    QCOMPARE(img.pixel(0, 1), 0xFF00FF10u);
    QCOMPARE(img.pixel(4, 0), Green);
}

void TestQrCode::qrImage_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<bool>("counter");
    QTest::newRow("normal") << false << false;
    QTest::newRow("inverse") << true << false;
    QTest::newRow("counter placeholder") << false << true;
    QTest::newRow("counter turns inverse off") << true << true;
}

void TestQrCode::qrImage()
{
    QFETCH(bool, inverse);
    QFETCH(bool, counter);
    const QByteArray text("HELLO 123");
    dlgQrCode::InkColor = inverse;
    dlgQrCode::AutoCount = counter;
    const QImage img = qrencode(text);

    // The reference uses the library directly, with automatic version and the lowest error
    // correction. Nine characters fit version 1, hence 21 modules a side.
    QRcode *ref = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    QVERIFY(ref);
    const int n = ref->width;
    QCOMPARE(n, 21);
    // A counter wins over inverse. Inverse adds a black row above and below the code, so the image
    // is 23 high instead of 21 and the modules start one row lower.
    const bool inv = inverse && !counter;
    QCOMPARE(img.width(), n + 2);
    QCOMPARE(img.height(), inv ? n + 2 : n);
    const QRgb background = counter ? Green : inv ? Black : Clear;
    const QRgb module = inv ? 0xFFFFFFFFu : Black;
    QCOMPARE(img.pixel(0, 0), background);
    QCOMPARE(img.pixel(n + 1, 0), background);
    int mismatches = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // libqrencode keeps further flags in the upper bits of each module byte; bit 0 alone
            // says whether the module is dark.
            const QRgb want = (ref->data[y * n + x] & 1) ? module : background;
            const int py = inv ? y + 1 : y;
            if (counter && x + 1 == 0 && py == img.height() - 1)
                continue;
            mismatches += img.pixel(x + 1, py) != want;
        }
    QRcode_free(ref);
    QCOMPARE(mismatches, 0);
    if (counter) {
        QCOMPARE(img.pixel(0, img.height() - 1), 0xFF00FF20u);
        // qrencode itself clears the static InkColor when a counter is on, so a caller that wants
        // inverse again must set it again.
        QVERIFY(!dlgQrCode::InkColor);
    }
}

void TestQrCode::dmTooLargeKeepsNoImage()
{
    TestRoot root;
    dlgQrCode dlg;
    dlg.setCntCheckBoxHide(true);
    COMBO(dlg, comboBoxType)->setCurrentIndex(0);
    EDIT(dlg, lineEditIn)->setText("A");
    dlg.on_pushBtnPreView_pressed();
    // A picture must exist before the failing preview, or the null check at the end would prove
    // nothing.
    QVERIFY(!dlgQrCode::img1.isNull());

    COMBO(dlg, comboBox_DMType)->setCurrentIndex(2);   // 8 x 32
    EDIT(dlg, lineEditIn)->setText(QString::fromLatin1(digits(62)));
    dlg.on_pushBtnPreView_pressed();
    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    // One box in total: neither the good preview nor the change of size and text raised one.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("警告"));
    QCOMPARE(boxes[0].text, QStringLiteral("输入内容超出选择DM码尺寸大小，请选择更大的尺寸！"));
    QVERIFY(dlgQrCode::img1.isNull());   // the previous code is not left in its place
    QVERIFY(!BUTTON(dlg, pushBtnSave)->isEnabled());
}

void TestQrCode::dialogRoundTrip()
{
    CodeRig rig;
    dlgQrCode dlg;
    dlg.setSysPara(rig.store);
    dlg.setCntCheckBoxHide(false);
    COMBO(dlg, comboBoxType)->setCurrentIndex(1);
    COMBO(dlg, comboBoxInkColor)->setCurrentIndex(1);
    EDIT(dlg, lineEditIn)->setText("LOT-");
    EDIT(dlg, lineEditCNT)->setText("0042");
    EDIT(dlg, lineEditIn2)->setText("/X");
    EDIT(dlg, lineEditVarInc)->setText("3");
    CHECK(dlg, checkBoxAutoCount)->setChecked(true);
    CHECK(dlg, checkBoxInsertTime)->setChecked(true);
    dlg.on_pushBtnPreView_pressed();
    QCOMPARE(EDIT(dlg, lineEdit)->text(), QStringLiteral("LOT-0042/X"));
    // The ten characters still fit version 1: 21 modules plus two side columns. The height stays
    // 21, without the frame rows of an inverse code.
    QCOMPARE(LABEL(dlg, labRECT)->text(), QStringLiteral("[23 X 21]"));
    QVERIFY(!BUTTON(dlg, pushBtnSave)->isEnabled());   // a counter code is a placeholder, not a picture

    qrOption_t &opt = rig.store->para.qrOption;
    dlg.GetOption(&opt);
    QCOMPARE(int(opt.codeType), 1);
    // The counter is stored as width and number, so the zeros of "0042" survive only through the
    // width 4. Both fields are needed to show it again as typed.
    QCOMPARE(int(opt.counterWidth), 4);
    QCOMPARE(opt.counterValue, 42);
    QCOMPARE(int(opt.counterIncrement), 3);
    QCOMPARE(int(opt.flags & 0x30), 0x30);
    QCOMPARE(int(opt.imageWidth), 23);
    QCOMPARE(int(opt.imageHeight), 21);
    QCOMPARE(CodeElement::text(opt.prefix, sizeof opt.prefix), QStringLiteral("LOT-"));
    // The insert-time choice is kept beside qrOption in the parameters, not inside it, so a copy
    // of the option record alone does not carry it.
    QCOMPARE(int(rig.store->para.qrInsertTime), 1);

    // A second dialog starts with its own controls, so what it shows below must have come from the
    // stored parameters and not from what was typed into the first.
    dlgQrCode other;
    other.setSysPara(rig.store);
    other.setCntCheckBoxHide(false);
    other.SetOption(&opt);
    QCOMPARE(EDIT(other, lineEditIn)->text(), QStringLiteral("LOT-"));
    QCOMPARE(EDIT(other, lineEditCNT)->text(), QStringLiteral("0042"));
    QCOMPARE(EDIT(other, lineEditIn2)->text(), QStringLiteral("/X"));
    QCOMPARE(EDIT(other, lineEditVarInc)->text(), QStringLiteral("3"));
    QCOMPARE(COMBO(other, comboBoxType)->currentIndex(), 1);
    QCOMPARE(COMBO(other, comboBoxInkColor)->currentIndex(), 1);
    QVERIFY(CHECK(other, checkBoxAutoCount)->isChecked());
    QVERIFY(CHECK(other, checkBoxInsertTime)->isChecked());
    QCOMPARE(other.picPath, QStringLiteral("/home/dov/doc/QRV21.bmp"));

    // Return: insertion request and barcode choice land in the flag byte.
    bool closed = false;
    connect(&other, &dlgQrCode::onQRCodeCloseNow, this, [&] { closed = true; });
    CHECK(other, checkBox)->setChecked(true);
    CHECK(other, barCodeCheckBox)->setChecked(true);
    other.on_pushBtnClose_pressed();
    QVERIFY(closed);
    // Both ticks must show up in the masked flags. The insertion tick is then cleared, so the next
    // return does not ask for an insertion by itself.
    QCOMPARE(int(other.flags & (dlgQrCode::FlagInsert | dlgQrCode::FlagBarcode)), 0x09);
    QVERIFY(!CHECK(other, checkBox)->isChecked());
}

void TestQrCode::saveNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("file");
    QTest::newRow("QR: first character never used") << 1 << "#AB-12" << "QR_AB12.bmp";
    QTest::newRow("DM: characters 2 to 10") << 0 << "X1234567890123" << "DMT_123456789.bmp";
    // The name is cut to characters 2 to 10 before it is filtered. Here that leaves "./../etc/",
    // of which the letters "etc" remain; "pw" starts at character 11 and is already gone.
    QTest::newRow("path text keeps no separators") << 1 << "../../etc/pw" << "QR_etc.bmp";
}

void TestQrCode::saveNames()
{
    QFETCH(int, type);
    QFETCH(QString, prefix);
    QFETCH(QString, file);
    TestRoot root;
    QDir().mkpath(root.path("/home/dov/doc"));
    dlgQrCode dlg;
    dlg.setCntCheckBoxHide(true);
    COMBO(dlg, comboBoxType)->setCurrentIndex(type);
    EDIT(dlg, lineEditIn)->setText(prefix);
    dlg.on_pushBtnPreView_pressed();
    // Saving writes the picture that the preview has just built, so the order of the two calls
    // matters.
    dlg.on_pushBtnSave_pressed();
    QCOMPARE(LABEL(dlg, labName)->text(), file);
    QCOMPARE(dlg.picPath, "/home/dov/doc/" + file);
    // picPath keeps the device path, while the file itself has to be looked up through root.path.
    const QImage saved(root.path("/home/dov/doc/" + file));
    QCOMPARE(saved.size(), dlgQrCode::img1.size());
}

void TestQrCode::remoteContentSavesFixedPicture()
{
    TestRoot root;
    QDir().mkpath(root.path("/home/dov/doc"));
    dlgQrCode dlg;
    dlg.setCntCheckBoxHide(true);
    CHECK(dlg, checkBoxAutoCount)->setChecked(true);   // hidden controls: no marker in remote codes
    dlg.extSetText("REMOTE-1", true);
    QVERIFY(!CodeElement::remotePending());
    QCOMPARE(dlg.picPath, QStringLiteral("/home/dov/doc/modbusQR.bmp"));
    const QImage saved(root.path("/home/dov/doc/modbusQR.bmp"));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), QSize(23, 21));
    // The mask drops the alpha byte, so only the colour of the bottom left pixel is compared with
    // the QR marker.
    QVERIFY((saved.pixel(0, 20) & 0xFFFFFFu) != 0x00FF20u);   // no marker pixel
    QCOMPARE(COMBO(dlg, comboBoxType)->currentIndex(), 1);

    dlg.extSetText("REMOTE-2", false);
    // false asks for a Data Matrix, at least 22 x 22, so 24 x 22 with its side columns. The same
    // file is overwritten, and its new size shows that the QR code was replaced.
    QCOMPARE(QImage(root.path("/home/dov/doc/modbusQR.bmp")).size(), QSize(24, 22));
}

// Remote content reaches a dialog that is not on show: the code is built and saved at once,
// the dialog's preview (content line and picture) is drawn when the dialog is shown.
void TestQrCode::remotePreviewWhenShown()
{
    TestRoot root;
    QDir().mkpath(root.path("/home/dov/doc"));
    dlgQrCode dlg;
    dlg.extSetText("REMOTE-1", true);
    dlg.extSetText("REMOTE-22", true);
    QCOMPARE(EDIT(dlg, lineEditIn)->text(), QStringLiteral("REMOTE-22"));
    QCOMPARE(CodeElement::remotePicture().size(), QSize(23, 21));
    // The picture in memory is what the file holds, written at once or by the save worker.
    QCOMPARE(CodeElement::remotePicture(), QImage(root.path("/home/dov/doc/modbusQR.bmp")));
    {
        SaveWorker::Background background;
        dlg.extSetText("REMOTE-22", true);
    }
    // The save in the block above may still be under way in the worker, so it has to finish before
    // the file is read back.
    SaveWorker::instance().flush();
    QCOMPARE(CodeElement::remotePicture(), QImage(root.path("/home/dov/doc/modbusQR.bmp")));
    const QImage code = dlgQrCode::img1;
    // Showing the dialog must therefore draw from the remembered remote picture, not from the
    // shared img1.
    dlgQrCode::img1 = QImage();   // the other dialog builds a code meanwhile

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(EDIT(dlg, lineEdit)->text(), QStringLiteral("REMOTE-22"));
    auto *view = dlg.findChild<QGraphicsView *>("BarCodeView");
    QVERIFY(view && view->scene());
    // Several contents arrived before the dialog was shown, yet the scene holds just one picture,
    // the latest.
    QCOMPARE(view->scene()->items().size(), 1);
    auto *shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(view->scene()->items().first());
    QVERIFY(shown);
    // The preview enlarges each pixel to 4 x 4, so 23 x 21 becomes 92 x 84. Both sides are brought
    // to one format because QImage treats images of different formats as unequal.
    QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             code.scaled(code.width() * 4, code.height() * 4).convertToFormat(QImage::Format_ARGB32));
    // TARVEL_SHOTS=<folder>: the dialog as the operator opens it.
    if (const QString shots = qEnvironmentVariable("TARVEL_SHOTS"); !shots.isEmpty())
        dlg.grab().save(shots + "/code-dialog-after-remote-content.png");

    // On show, the next content is drawn at once.
    dlg.extSetText("REMOTE-3", false);
    QCOMPARE(EDIT(dlg, lineEdit)->text(), QStringLiteral("REMOTE-3"));
    // The item is fetched again, as drawing new content may have replaced the old one and left the
    // pointer dangling.
    shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(view->scene()->items().first());
    QVERIFY(shown);
    QCOMPARE(shown->pixmap().size(), dlgQrCode::img1.size() * 4);
}

void TestQrCode::printRoadContent()
{
    TestRoot root;
    dlgQrCode dlg;
    qrOption_t opt;
    setOptions(opt, 0, "SN", 4, 12345, "-Z");
    // The text is prefix, counter and suffix: 12345 at width 4 shrinks to 2345. counterStart still
    // holds the full 12345, so the cut affects the text alone. The call also writes the image size
    // back into opt.
    QCOMPARE(dlg.TextToQRImg(&opt), QStringLiteral("SN2345-Z"));
    QCOMPARE(int(opt.imageWidth), 24);   // 22 x 22 at least in the default size
    QCOMPARE(int(opt.imageHeight), 22);
    QCOMPARE(dlg.counterWidth, 4);
    QCOMPARE(dlg.counterStart, 12345);

    setOptions(opt, 1, QString(), 0, 0);
    QCOMPARE(dlg.TextToQRImg(&opt), QString());
    // Empty content leaves no picture, so the code built just before cannot be printed by mistake.
    QVERIFY(dlgQrCode::img1.isNull());
}

// Four code records of one message each print at their own place.
void TestQrCode::codesAtTheirPlaces()
{
    CodeRig rig;
    dlgQrCode dlg;
    DateRefresh refresh(&dlg, nullptr);
    refresh.bindSysPara(rig.store);
    setOptions(rig.store->para.qrOption, 1, "PLACE");
    const int starts[4] = {0, 40, 100, 160};
    // The arguments are record, type, first column and end row. The end row is exclusive: 30 with
    // a height of 21 puts the code on rows 9 to 29.
    rig.place(0, 1, starts[0], 21);
    rig.place(1, 1, starts[1], 30);
    rig.place(2, 1, starts[2], 25);
    // The option record says type 1, but this record says 0, and the record's own type decides how
    // the shared text is drawn.
    rig.place(3, 0, starts[3], 39);
    refresh.onUpdateDispQRCode(0);

    // The reference must be a plain code, so both flags are set here whatever the drawing above
    // left in them.
    dlgQrCode::AutoCount = false;
    dlgQrCode::InkColor = false;
    const QImage qr = qrencode("PLACE");
    for (int i = 0; i < 3; ++i) {
        const QrVar &r = rig.store->print.qrVars[i];
        QCOMPARE(r.width, 23);
        QCOMPARE(r.height, 21);
        QCOMPARE(r.startRowPos, r.endRowPos - 21);
        int wrong = 0;
        for (int x = 0; x < qr.width(); ++x)
            for (int y = 0; y < qr.height(); ++y)
                wrong += rig.dot(starts[i] + x, r.startRowPos + y) != (qr.pixel(x, y) == Black);
        QVERIFY2(wrong == 0, qPrintable(QString("record %1: %2 dots wrong").arg(i).arg(wrong)));
    }
    // The Data Matrix record is drawn as a Data Matrix, bottom row on row 38.
    const QrVar &dm = rig.store->print.qrVars[3];
    QCOMPARE(dm.height, 22);
    QCOMPARE(dm.startRowPos, 39 - 22);
    for (int y = dm.startRowPos; y < 39; ++y)
        QVERIFY(rig.dot(starts[3] + 1, y));   // the finder column
    // The print width reaches the end of the rightmost code, 160 + 24 = 184 columns, side columns
    // included.
    QCOMPARE(rig.store->status.printWidth, starts[3] + 24);
    QCOMPARE(rig.store->status.currPrintRow, 39);
}

void TestQrCode::codeClippedAtBufferEdge()
{
    CodeRig rig;
    // With every dot set beforehand, the comparison below also proves that clear pixels are
    // written as empty dots and not just skipped.
    std::memset(rig.store->status.printData, 0xFF, sizeof rig.store->status.printData);
    dlgQrCode dlg;
    qrOption_t opt;
    setOptions(opt, 1, "EDGE");
    dlg.TextToQRImg(&opt);
    rig.place(0, 1, PrintData::LongCols - 10, 21);
    // The full width 23 is returned although only 10 columns fit in the buffer. Index 4 is past
    // the four records, 0 to 3, and gives 0.
    QCOMPARE(dlg.getDat(rig.store, 0), 23);
    QCOMPARE(dlg.getDat(rig.store, 4), 0);
    const QImage &img = dlgQrCode::img1;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < img.height(); ++y)
            QCOMPARE(rig.dot(PrintData::LongCols - 10 + x, y), img.pixel(x, y) == Black);
    // Nothing was written behind the long buffer (where the short one lies).
    QCOMPARE(int(rig.store->status.printDataShort[0]), 0);
}

// The code dots reach the FPGA image, which the simulated head prints from.
void TestQrCode::codesReachTheHead()
{
    CodeRig rig;
    dlgQrCode dlg;
    DateRefresh refresh(&dlg, nullptr);
    refresh.bindSysPara(rig.store);
    setOptions(rig.store->para.qrOption, 1, "HEAD");
    rig.place(0, 1, 5, 21);
    rig.place(1, 1, 60, 39);
    refresh.onUpdateDispQRCode(0);
    // The dots reach the simulated FPGA memory only with this call, so it has to follow the
    // drawing.
    PrintData::handOver(rig.store);

    dlgQrCode::AutoCount = false;
    const QImage qr = qrencode("HEAD");
    const QByteArray image = rig.sim->writeSpace(PrintData::DataAddr, PrintData::sentBytes(false));
    // Each column is a run of BytesPerCol bytes with the lowest row in bit 0. Row 18, where the
    // second code starts (39 - 21), is bit 2 of the column's byte 2.
    auto headDot = [&](int col, int row) {
        return (quint8(image[col * PrintData::BytesPerCol + row / 8]) >> (row % 8)) & 1;
    };
    int wrong = 0;
    for (int x = 0; x < qr.width(); ++x)
        for (int y = 0; y < qr.height(); ++y) {
            const bool want = qr.pixel(x, y) == Black;
            wrong += headDot(5 + x, y) != want;
            wrong += headDot(60 + x, 18 + y) != want;
        }
    QCOMPARE(wrong, 0);
}

// A typed message with three QR codes and a barcode: the renderer finds the four records and
// each code prints at its own place on the simulated head.
void TestQrCode::messageCodesPrintAtTheirPlaces()
{
    CodeRig rig(true);
    FontTable::loadFontFolder();
    dlgQrCode qr;
    QBarCode bar;
    bar.bindSysPara(rig.store);
    DateRefresh refresh(&qr, &bar);
    refresh.bindSysPara(rig.store);
    qrOption_t &opt = rig.store->para.qrOption;
    setOptions(opt, 1, "E2E");
    opt.imageWidth = 23;
    opt.imageHeight = 21;
    bcOption_t &bc = rig.store->para.bcOption;
    CodeElement::setText(bc.text1, sizeof bc.text1, "B1");
    bar.TextToBCImg(&bc, "B1");
    // The reference is kept before rendering, as drawing the codes may build the barcode again and
    // replace bar.image.
    const QImage barImage = bar.image;

    MyTextEdit editor;
    QFont font(QStringLiteral("wenquanyi"));
    font.setPixelSize(12);
    editor.setFont(font);
    // Without wrapping, the message stays on one line whatever the editor's width, so the codes'
    // order is their order in columns.
    editor.setLineWrapMode(QTextEdit::NoWrap);
    // The stock placeholders at their own size, so each marker is one pixel.
    const QString qrTag = QStringLiteral("<img src=':/10/image/QRV21.bmp' height='21' width='21' />");
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;");
    editor.insertHtml("Q" + qrTag + gap + qrTag + gap + qrTag + gap
                      + QStringLiteral("<img src=':/11/image/BARV12.bmp' height='12' width='40' />"));
    TextRenderer::Screen screen;
    screen.editor = &editor;
    // The callbacks capture refresh by reference, so it has to outlive the render call.
    screen.drawDate = [&](char kind) { refresh.ExpiryDotUpdate(kind); };
    screen.drawCodes = [&](int type) { refresh.onUpdateDispQRCode(type); };
    TextRenderer(rig.store, screen).render();
    QCOMPARE(int(rig.store->status.qrVarNum), 4);
    QCOMPARE(rig.store->print.qrVars[3].type, 2);

    PrintData::handOver(rig.store);
    const QImage mark = SimHead::attach(rig.sim)->render();
    dlgQrCode::AutoCount = false;
    const QImage qrImage = qrencode("E2E");
    QList<int> starts;
    for (int i = 0; i < 4; ++i) {
        const QrVar &r = rig.store->print.qrVars[i];
        const QImage &want = i < 3 ? qrImage : barImage;
        starts << r.startColPos;
        int wrong = 0;
        for (int x = 0; x < want.width(); ++x)
            for (int y = 0; y < want.height(); ++y)
                wrong += SimHead::dot(mark, PrintData::BlankCols + r.startColPos + x, r.endRowPos - want.height() + y)
                    != (want.pixel(x, y) == Black);
        QVERIFY2(wrong == 0, qPrintable(QString("code %1 at column %2: %3 dots wrong").arg(i).arg(r.startColPos).arg(wrong)));
    }
    for (int i = 1; i < 4; ++i)
        QVERIFY(starts[i] >= starts[i - 1] + 23);   // each at its own place
}

// QTEST_MAIN creates the application object that the widgets need. The .moc include follows
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
