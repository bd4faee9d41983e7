/*
 * Drives the text editor panel through its slots: inserting variables and codes, opening and
 * saving messages, fonts, spacing and the editing of scene items. Panel sets up the rig, editor,
 * page stacks and bindings; a test then acts as the buttons would and reads the result from the
 * editor's HTML, the parameter record, the signals and the files under the test root. Dialogs and
 * message boxes are answered by answerNext and Boxes, which must be in place before the slot that
 * opens them runs. Variables appear as image tags whose folder, name and size carry their
 * settings.
 */
#include "../print/PrintRig.h"

#include "core/Public.h"
#include "editors/DialogFileOperation.h"
#include "editors/DialogFontSize.h"
#include "editors/DialogInsertVari.h"
#include "editors/DialogLineSpace.h"
#include "editors/DialogSaveFile.h"
#include "editors/TextEditOption.h"
#include "editors/TextMessageDocument.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "print/MyTextEdit.h"
#include "print/QBarCode.h"
#include "print/TextRenderer.h"
#include "print/dlgQrCode.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <cstring>

using Doc = TextMessageDocument;

namespace {

// Answers the next modal run of a dialog: checks the named radio buttons, then accepts or
// rejects it.
void answerNext(QDialog *dialog, QStringList buttons, bool accept = true)
{
    // The zero timer is queued now and fires once the dialog runs its own event loop, so
    // answerNext has to be called before the slot that opens the dialog; that slot does not return
    // until the lambda has accepted or rejected it. With the dialog as context object, Qt drops
    // the call if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, buttons, accept] {
        for (const QString &name : buttons) {
            auto *b = dialog->findChild<QRadioButton *>(name);
            QVERIFY2(b, qPrintable(name));
            b->setChecked(true);
        }
        accept ? dialog->accept() : dialog->reject();
    });
}

// Answers message boxes by title; records every box.
struct Boxes {
    QMap<QString, int> answers;   // title -> answer
    Boxes()
    {
        // The history is shared by the whole process, so it is cleared here and texts() then lists
        // the boxes raised since this object was made. The responder keeps the object's address,
        // which is why the destructor takes it down again.
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            if (answers.contains(r.title))
                return answers.value(r.title);
            // A title without an entry gets Ok, or 0 when the box brings its own buttons. For the
            // question in newMessage, which has its own buttons, 0 saves, 1 discards and 2
            // cancels.
            return r.customButtons.isEmpty() ? int(MessageBoxService::Ok) : 0;
        });
    }
    ~Boxes() { MessageBoxService::clearResponder(); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &r : MessageBoxService::history())
            out << r.title + "|" + r.text;
        return out;
    }
};

// Plays a code dialog without its contents: the panel talks to it through the hooks, the counters
// record how often options were loaded or stored, and request stands for the dialog's insert box.
// The hooks capture this, so the object must stay in place as long as the panel can call them.
struct FakeCodeDialog {
    QDialog widget;
    bool request = false;
    int loads = 0, stores = 0;
    bool counterHidden = true;
    // Runs inside storeOptions, so a test can fill the record at the moment a real dialog would
    // hand over the operator's choices. Values set here reach the inserted picture only if the
    // panel stores before it reads.
    std::function<void()> onStore;
    TextEditOption::CodeDialog hooks()
    {
        TextEditOption::CodeDialog d;
        d.dialog = &widget;
        d.insertRequested = [this] { return request; };
        d.setInsertRequested = [this](bool on) { request = on; };
        d.loadOptions = [this] { ++loads; };
        d.storeOptions = [this] {
            ++stores;
            if (onStore)
                onStore();
        };
        d.setCounterHidden = [this](bool h) { counterHidden = h; };
        // Fixed answers that barcodeDialogInsertion finds again: type 2 ends up in printSymbology,
        // 95 and 12 become the width and height of the inserted picture.
        d.barcodeSize = [](int *w, int *h, int *type) {
            *w = 95;
            *h = 12;
            *type = 2;
        };
        return d;
    }
};

// Member order matters. The rig is built first and destroyed last, and the editor and both stacks
// exist before the panel and outlive it, so what the panel is bound to is there for its whole
// life.
struct Panel {
    PrintRig rig{true};
    MyTextEdit editor;
    QStackedWidget options, editors;
    TextEditOption panel;

    Panel()
    {
        FontTable::loadFontFolder();
        QDir().mkpath(rig.root.path("/home/dov/doc"));
        // Three pages give the indexes 0 to 2. Both stacks start on 2, which makes a switch
        // visible: openMessage expects page 0 afterwards, and openByMode tells rows that switch
        // from rows that stay on 2.
        for (int i = 0; i < 3; ++i) {
            options.addWidget(new QWidget);
            editors.addWidget(new QWidget);
        }
        panel.bindText(&editor);
        panel.bindSysPara(rig.store);
        panel.bindStackWidget(&options, &editors);
        options.setCurrentIndex(2);
        editors.setCurrentIndex(2);
    }
    SysParaRecord &para() { return rig.store->para; }
    void setFont(const QString &family, int px, bool bold)
    {
        panel.getLabelFontFamily()->setText(family);
        panel.getLabelFontSize()->setText(QString::number(px));
        panel.getCheckBoxBold()->setChecked(bold);
    }
    // Rebuilds the font the panel is expected to measure with, from the same labels and box, so
    // the tests can derive widths and heights instead of storing them. Bold counts up to 16 dots:
    // with the box ticked, 12 dots gives Bold and 24 gives Normal.
    QFont insertionFont() const
    {
        QFont f(panel.getLabelFontFamily()->text());
        const int px = panel.getLabelFontSize()->text().toInt();
        f.setPixelSize(px);
        f.setWeight(panel.getCheckBoxBold()->isChecked() && px <= 16 ? QFont::Bold : QFont::Normal);
        f.setLetterSpacing(QFont::AbsoluteSpacing, rig.store->para.charSpace);
        return f;
    }
    void insertVariable(const QStringList &buttons, bool accept = true)
    {
        answerNext(panel.variDialog(), buttons, accept);
        panel.on_buttonInsertVari_pressed();
    }
    QString html() const { return editor.toHtml(); }
    QString lastMessagePath() const
    {
        // The length is capped at 100 bytes, so a path that fills the field without a terminator
        // is not read past its end.
        return QString::fromUtf8(rig.store->para.lastMessagePath,
                                 qsizetype(qstrnlen(rig.store->para.lastMessagePath, 100)));
    }
    // Groups of the first tag of the stored form.
    QStringList firstTag(const char *pattern) const
    {
        // mid(1) drops the whole match and keeps the groups, so index 0 of the result is the
        // pattern's first group. Without a matching tag the list is empty, and a comparison with
        // expected groups fails.
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(pattern)).match(html());
        return m.hasMatch() ? m.capturedTexts().mid(1) : QStringList();
    }
    QList<qreal> bottomMargins() const
    {
        QList<qreal> out;
        for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
            out << b.blockFormat().bottomMargin();
        return out;
    }
    // Replaces the text as the operator's typing does (the document becomes modified).
    void type(const QString &text)
    {
        // setPlainText would leave the document marked as unmodified, and the New tests would then
        // get no question about saving. An edit through a cursor sets the modified flag.
        QTextCursor c(editor.document());
        c.select(QTextCursor::Document);
        c.insertText(text);
    }
    bool writeMessage(const QString &panelPath, const QString &html)
    {
        return rig.root.writeFile(panelPath, html.toUtf8());
    }
};

// The groups are folder, picture name, width and height. A counter's source has the longer form
// ":/7/7/../image/", which this pattern does not match, so in a message that holds both it finds
// the code picture.
const char *const ElementPattern = R"RE(<img src=":/(\d*)/image/(\w*).bmp" width="(\d*)" height="(\d*)" />)RE";

} // namespace

class TestTextEditOption : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and again before each data row, so boxes
    // recorded by one row cannot show up in the next, even in tests that have no Boxes object.
    void init() { MessageBoxService::clearHistory(); }

    void insertDigitVariable_data();
    void insertDigitVariable();
    void insertDates_data();
    void insertDates();
    void insertShiftLetter_data();
    void insertShiftLetter();
    void insertNothing();
    void codeDialogInsertion();
    void barcodeDialogInsertion();
    void panelsOwnCodeDialogs();
    void elementPicture();

    void openMessage();
    void openNormalisesPlaceholders();
    void openFailuresAndForeignPaths();
    void openByMode_data();
    void openByMode();
    void openFromStickAndSaveLocally();
    void fileListInDotPictureMode();

    void saveAsNames_data();
    void saveAsNames();
    void saveWritesRecordAndLastPath();
    void failedSaveKeepsWork();
    void newMessage();

    void fontChoice_data();
    void fontChoice();
    void charFormatFollowsCursor();
    void spacingDialog();
    void modbusSpacing_data();
    void modbusSpacing();
    void spacingIsOneChange_data();
    void spacingIsOneChange();
    void openRefusesOversizedMessage_data();
    void openRefusesOversizedMessage();
    void openBoundsLayoutCost_data();
    void openBoundsLayoutCost();
    void startUpReopensLastMessage();
    void itemEditMode();
    void fitsTheScreenWidth();
};

// --- insertion -------------------------------------------------------------------------------

void TestTextEditOption::insertDigitVariable_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("px");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QStringList>("expected");   // folder, code, digits field
    QTest::addColumn<int>("digits");
    const QStringList cnt1x4{"radioButtonVar1", "radioButtonDigital4"};
    QTest::newRow("counter 1") << cnt1x4 << "wenquanyi" << 12 << false << QStringList{"7", "7", "4"} << 4;
    // The third value packs the digit count and a bold mark: four digits are "4" when plain and
    // "475" when bold. At 24 dots the box is ticked but the mark stays off, in step with
    // insertionFont.
    QTest::newRow("bold") << cnt1x4 << "wenquanyi" << 12 << true << QStringList{"7", "7", "475"} << 4;
    QTest::newRow("bold at 24") << cnt1x4 << "wenquanyi" << 24 << true << QStringList{"7", "7", "4"} << 4;
    // The family shifts the second number and leaves the folder alone: 7 becomes 47 for SerifR, 27
    // for SerifL9, 37 for bangla, 57 for osmertF and 67 for Roman. The random code further down
    // stays 12 under SerifR, so the shift must not be applied to it.
    QTest::newRow("SerifR") << cnt1x4 << "SerifR" << 5 << false << QStringList{"7", "47", "4"} << 4;
    QTest::newRow("SerifL9") << cnt1x4 << "SerifL9" << 7 << false << QStringList{"7", "27", "4"} << 4;
    QTest::newRow("bangla") << cnt1x4 << "bangla" << 7 << false << QStringList{"7", "37", "4"} << 4;
    QTest::newRow("osmertF") << cnt1x4 << "osmertF" << 7 << false << QStringList{"7", "57", "4"} << 4;
    QTest::newRow("Roman") << cnt1x4 << "Roman" << 12 << false << QStringList{"7", "67", "4"} << 4;
    QTest::newRow("counter 2, 2 digits")
        << QStringList{"radioButtonVar2", "radioButtonDigital2"} << "wenquanyi" << 16 << true
        << QStringList{"8", "8", "275"} << 2;
    QTest::newRow("random code keeps its code")
        << QStringList{"radioButtonVarRandom", "radioButtonDigitalC"} << "SerifR" << 5 << false
        << QStringList{"12", "12", "12"} << 12;
    QTest::newRow("hidden value")
        << QStringList{"radioButtonCNT4", "radioButtonDigital6"} << "osmert" << 9 << false
        << QStringList{"15", "15", "6"} << 6;
}

void TestTextEditOption::insertDigitVariable()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, family);
    QFETCH(int, px);
    QFETCH(bool, bold);
    QFETCH(QStringList, expected);
    QFETCH(int, digits);
    Panel p;
    p.para().charSpace = 1;
    p.panel.SetHiddenValue(true);
    p.editor.setPlainText("LOT");
    p.editor.moveCursor(QTextCursor::End);
    p.setFont(family, px, bold);
    p.insertVariable(buttons);

    const QStringList tag = p.firstTag(TextRenderer::DigitTagPattern);
    QCOMPARE(tag.mid(0, 3), expected);
    const QFont font = p.insertionFont();
    QCOMPARE(tag[4].toInt(), Public::getNumberHeight(font) + 1);
    // The division comes before the multiplication, so a digit takes a whole number of dots. If
    // the ten digits were 65 dots wide, four digits would take 4 * 6 = 24 dots, not 26.
    QCOMPARE(tag[3].toInt(), digits * (QFontMetrics(font).horizontalAdvance("0123456789") / 10));
    QVERIFY(p.editor.toPlainText().startsWith("LOT"));
}

void TestTextEditOption::insertDates_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("expiry") << "radioButtonExpiry" << "wenquanyi" << 0 << false << "80" << "expiryDate8";
    QTest::newRow("expiry, chinese format") << "radioButtonExpiry" << "wenquanyi" << 3 << true << "80"
                                            << "expiryDate875";
    // For dates the family moves the folder itself: expiry goes from 80 to 100 for osmertF, the
    // production date from 81 to 111 for Roman and to 91 for bangla. The name does not follow the
    // family; the "75" at its end in the row above marks bold.
    QTest::newRow("expiry, osmertF") << "radioButtonExpiry" << "osmertF" << 9 << false << "100" << "expiryDate8";
    QTest::newRow("production date, Roman") << "radioButtonCurDate" << "Roman" << 2 << false << "111" << "curDate8";
    QTest::newRow("production date, bangla") << "radioButtonCurDate" << "bangla" << 7 << false << "91" << "curDate8";
    // No date format belongs to 15, so the text to measure is empty and the picture is 0 + 4 = 4
    // dots wide. The placeholder is inserted all the same.
    QTest::newRow("format out of table") << "radioButtonCurDate" << "wenquanyi" << 15 << false << "81" << "curDate8";
}

void TestTextEditOption::insertDates()
{
    QFETCH(QString, button);
    QFETCH(QString, family);
    QFETCH(int, dateFormat);
    QFETCH(bool, bold);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    Panel p;
    p.para().ExpirySplitMode = quint8(dateFormat);
    p.setFont(family, 12, bold);
    const QTextCharFormat before = p.editor.currentCharFormat();
    p.insertVariable({button});

    const QStringList tag = p.firstTag(ElementPattern);
    QCOMPARE(tag.mid(0, 2), (QStringList{folder, name}));
    const QFont font = p.insertionFont();
    const QFontMetrics fm(font);
    const QString format = Doc::dateFormat(dateFormat);
    const QString text = format.isEmpty() ? QString() : ClockService::instance().now().toString(format);
    QCOMPARE(tag[2].toInt(), fm.horizontalAdvance(text) + 4);
    // Formats 3 and 7 count as Chinese text and take their height from the font's ascent, the
    // others from the height of the digits. One dot is added in both cases.
    const bool chinese = dateFormat == 3 || dateFormat == 7;
    QCOMPARE(tag[3].toInt(), (chinese ? fm.ascent() : Public::getNumberHeight(font)) + 1);

    const bool expiry = button == "radioButtonExpiry";
    const DateVarRecord &r = expiry ? p.rig.store->print.expiryVar : p.rig.store->print.curDateVar;
    // Both kinds of date take their format from ExpirySplitMode, though each has a record of its
    // own. Bold is recorded as 2, not 1, and is checked for the expiry date only.
    QCOMPARE(int(r.splitMode), dateFormat);
    if (expiry)
        QCOMPARE(int(r.bold), bold ? 2 : 0);
    // The insertion must give the cursor its old format back, or text typed next would take over
    // the format used for the picture.
    QCOMPARE(p.editor.currentCharFormat(), before);
}

void TestTextEditOption::insertShiftLetter_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("name");
    // The name depends on size and weight: 8 dots gives "class1" and 9 gives "class91". Bold at 12
    // dots gives "class875", while bold at 24 falls back to "class91", because bold does not count
    // at that size.
    QTest::newRow("8 dots") << 8 << false << "class1";
    QTest::newRow("9 dots") << 9 << false << "class91";
    QTest::newRow("bold 12 dots") << 12 << true << "class875";
    QTest::newRow("bold 24 dots") << 24 << true << "class91";
}

void TestTextEditOption::insertShiftLetter()
{
    QFETCH(int, px);
    QFETCH(bool, bold);
    QFETCH(QString, name);
    Panel p;
    p.setFont(px <= 11 ? "osmert" : "wenquanyi", px, bold);
    p.insertVariable({"radioButtonClass"});
    const QStringList tag = p.firstTag(ElementPattern);
    QCOMPARE(tag.mid(0, 2), (QStringList{"82", name}));
    QCOMPARE(tag[2].toInt(), QFontMetrics(p.insertionFont()).horizontalAdvance("A") + 2);
}

void TestTextEditOption::insertNothing()
{
    Panel p;
    p.editor.setPlainText("x");
    const QString before = p.html();
    p.insertVariable({"radioButtonVar1"}, false);
    QCOMPARE(p.html(), before);

    // Without a store nothing is inserted either.
    MyTextEdit editor;
    TextEditOption unbound;
    unbound.bindText(&editor);
    answerNext(unbound.variDialog(), {"radioButtonVar1"});
    unbound.on_buttonInsertVari_pressed();
    QVERIFY(!editor.toHtml().contains("<img"));
}

void TestTextEditOption::codeDialogInsertion()
{
    Panel p;
    Boxes boxes;
    FakeCodeDialog qr;
    p.panel.setCodeDialog(qr.hooks());
    // With these widths the dialog's place can be worked out: (800 - 400) / 2 = 200, the middle of
    // the panel. The barcode test sets no sizes and expects 0, 0.
    p.panel.resize(800, 50);
    qr.widget.resize(400, 300);
    qrOption_t &q = p.para().qrOption;
    // One bit is set beforehand to show that opening the dialog adds to the flags and does not
    // replace them: 0x01 becomes 0x19, so 0x18 is added and the old bit survives.
    q.flags = 0x01;

    p.insertVariable({"radioButtonQRCode", "radioButtonDigital3"});
    QVERIFY(qr.widget.isVisible());
    QCOMPARE(qr.widget.windowTitle(), QStringLiteral("二维码变量设置"));
    QCOMPARE(qr.widget.pos(), QPoint(200, 10));
    QVERIFY(qr.request);
    QCOMPARE(qr.loads, 1);
    QVERIFY(!qr.counterHidden);
    QCOMPARE(int(q.flags), 0x19);
    QCOMPARE(int(q.codeType), 1);
    QCOMPARE(int(q.counterWidth), 3);
    QVERIFY(!p.html().contains("<img"));

    // Closed with its insert box cleared: the options are saved, not read.
    qr.request = false;
    // Removed first, so that finding the file again proves this close wrote it.
    QFile::remove(p.rig.root.path(SysPara::SysParaFile));
    p.panel.onQRCodeClose();
    QCOMPARE(qr.stores, 0);
    QVERIFY(QFile::exists(p.rig.root.path(SysPara::SysParaFile)));
    QVERIFY(!p.html().contains("<img"));

    // Closed with it ticked: the dialog's code goes in.
    qr.request = true;
    // These values are set while the panel stores the options and come back in the tag: height 25
    // in the name and as the last number, width 27 before it.
    qr.onStore = [&] { q.codeType = 1; q.imageHeight = 25; q.imageWidth = 27; };
    p.panel.onQRCodeClose();
    // The insertion uses up the request, so closing the dialog again would not insert the same
    // code a second time.
    QVERIFY(!qr.request);
    QCOMPARE(p.firstTag(ElementPattern), (QStringList{"10", "QRV25", "27", "25"}));

    // In dot-picture mode the options are stored, nothing is inserted.
    p.editor.clear();
    p.panel.editMode = 1;
    qr.request = true;
    p.panel.onQRCodeClose();
    // The close with the box ticked was the first store and this one is the second. With editMode
    // 1 the picture is left out although the request is set.
    QCOMPARE(qr.stores, 2);
    QVERIFY(!p.html().contains("<img"));
}

void TestTextEditOption::barcodeDialogInsertion()
{
    Panel p;
    FakeCodeDialog bar;
    p.panel.setBarcodeDialog(bar.hooks());
    p.setFont("wenquanyi", 12, true);
    bcOption_t &bc = p.para().bcOption;
    p.insertVariable({"radioButtonBarCode", "radioButtonDigital5"});
    QVERIFY(bar.widget.isVisible());
    QCOMPARE(bar.widget.windowTitle(), QStringLiteral("条形码变量设置"));
    QCOMPARE(bar.widget.pos(), QPoint(0, 0));
    QCOMPARE(int(p.para().qrOption.codeType), 1);
    QCOMPARE(int(p.para().qrOption.counterWidth), 5);

    bar.onStore = [&] {
        bc.barHeightIndex = 3;   // 12 dots, as the dialog's image
        bc.flags = 0x18;
        bc.cnt1Digits = 3;
        bc.cnt2Digits = 2;
        std::strcpy(bc.text1, "NO.");
        std::strcpy(bc.text2, "-");
    };
    p.panel.onBarCodeClose();
    QCOMPARE(int(bc.printSymbology), 2);
    QCOMPARE(p.firstTag(ElementPattern), (QStringList{"11", "BARV212", "95", "12"}));
    QVERIFY(p.editor.toPlainText().contains("NO.-"));

    const QFont font = p.insertionFont();
    const int numH = Public::getNumberHeight(font);
    const int digitW = QFontMetrics(font).horizontalAdvance("0123456789") / 10;
    QRegularExpressionMatchIterator it = QRegularExpression(TextRenderer::DigitTagPattern).globalMatch(p.html());
    QStringList counters;
    while (it.hasNext())
        counters << it.next().capturedTexts().mid(1).join(',');
    // Codes 7 and 8 are the two counters. At 12 dots bold counts, so three digits read "375" and
    // two read "275", and the widths are three and two whole digit widths.
    QCOMPARE(counters, (QStringList{QString("7,7,375,%1,%2").arg(3 * digitW).arg(numH + 1),
                                    QString("8,8,275,%1,%2").arg(2 * digitW).arg(numH + 1)}));

    // Closed without the insert box: only saved.
    const QString before = p.html();
    // The close above has used up the request and nothing has set it again, so the HTML must stay
    // as it was.
    p.panel.onBarCodeClose();
    QCOMPARE(p.html(), before);
}

void TestTextEditOption::panelsOwnCodeDialogs()
{
    Panel p;
    dlgQrCode *qr = p.panel.qrCodeDialog();
    p.insertVariable({"radioButtonDataMatrix", "radioButtonDigital2"});
    QVERIFY(qr->isVisible());
    auto *insertBox = qr->findChild<QCheckBox *>("checkBox");
    QVERIFY(insertBox && insertBox->isChecked());
    // The size is set by hand and has to travel from the dialog to the tag when it closes: height
    // 18 makes the name "DMTV18", and both sides follow as the last two numbers.
    qr->imgWidth = 18;
    qr->imgHeight = 18;
    qr->on_pushBtnClose_pressed();
    QCOMPARE(p.firstTag(ElementPattern), (QStringList{"9", "DMTV18", "18", "18"}));

    // The barcode dialog inserts only what the operator asked for with its box.
    QBarCode *bar = p.panel.barCodeDialog();
    // Cleared so that the Data Matrix picture from above cannot be taken for one from the barcode
    // dialog.
    p.editor.clear();
    p.insertVariable({"radioButtonBarCode", "radioButtonDigital2"});
    QVERIFY(bar->isVisible());
    bar->on_pushBtnColse_pressed();
    QVERIFY(!p.html().contains("<img"));
}

void TestTextEditOption::elementPicture()
{
    Panel p;
    p.editor.setPlainText("A");
    p.editor.moveCursor(QTextCursor::End);
    p.panel.InsertBarCodeToEdit("/home/dov/doc/modbusQR.bmp", 30, 21);
    // A picture file keeps its path as the source, without a numbered folder, and the arguments
    // after the path are width, then height.
    QVERIFY(p.html().contains(R"(<img src="/home/dov/doc/modbusQR.bmp" width="30" height="21" />)"));
}

// --- open ------------------------------------------------------------------------------------

void TestTextEditOption::openMessage()
{
    Panel p;
    // The message's print record holds line spacing 3; the system record 1.
    p.para().lineSpace = 3;
    p.para().charSpace = 2;
    // With this name set, the save stores spacing 3 in the print record of m.html. Clearing the
    // name before the second save keeps the value 1 out of that record, so the 3 expected after
    // the open can only have come from there.
    p.rig.store->paraFileName = "/home/dov/doc/m.html";
    p.rig.store->saveParaToFile();
    p.para().lineSpace = 1;
    p.rig.store->paraFileName.clear();
    p.rig.store->saveParaToFile();
    QVERIFY(p.writeMessage("/home/dov/doc/m.html", "<html><head><meta charset=\"utf-8\"></head><body>"
                                                   "<p>第一行</p><p>two</p><p>three</p></body></html>"));
    p.panel.getLabelFontSize()->setText("16");
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);

    p.panel.onFileOpen("/home/dov/doc/m.html", false);
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("第一行\ntwo\nthree"));
    // The bottom margin is the line spacing less one, so spacing 3 gives 2 for each of the three
    // paragraphs. The alignment value 0x40 checked below is Qt::AlignBottom.
    QCOMPARE(p.bottomMargins(), (QList<qreal>{2, 2, 2}));
    const QTextBlockFormat bf = p.editor.document()->begin().blockFormat();
    QCOMPARE(int(bf.alignment()), 0x40);
    QCOMPARE(bf.topMargin(), -1.0);
    QCOMPARE(p.para().lineSpace, 3);
    QCOMPARE(p.editor.font().letterSpacing(), qreal(p.para().charSpace));
    QCOMPARE(p.panel.getLabelFontSize()->text(), QStringLiteral("16"));
    QCOMPARE(names.size(), 1);
    QCOMPARE(names[0][0].toString(), QStringLiteral("m.html"));
    QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/m.html"));
    QCOMPARE(p.rig.store->paraFileName, QStringLiteral("/home/dov/doc/m.html"));
    QCOMPARE(p.lastMessagePath(), QStringLiteral("/home/dov/doc/m.html"));
    // Position 3 is the end of the first line, which has three characters, so the open leaves the
    // cursor there and not at the start of the text.
    QCOMPARE(p.editor.textCursor().position(), 3);
    QCOMPARE(p.options.currentIndex(), 0);
    QCOMPARE(p.editors.currentIndex(), 0);
    QVERIFY(!p.editor.document()->isModified());

    // Inserting a message asks first.
    Boxes boxes;
    // Cancel leaves the text alone. Ok puts the file's text in a second time, which makes two
    // first lines, while the name signal stays at one: inserting does not change which message is
    // open.
    boxes.answers["Application"] = MessageBoxService::Cancel;
    p.panel.onFileOpen("/home/dov/doc/m.html", true);
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("第一行\ntwo\nthree"));
    boxes.answers["Application"] = MessageBoxService::Ok;
    p.panel.onFileOpen("/home/dov/doc/m.html", true);
    QCOMPARE(p.editor.toPlainText().count(QStringLiteral("第一行")), 2);
    QCOMPARE(names.size(), 1);
}

void TestTextEditOption::openNormalisesPlaceholders()
{
    Panel p;
    p.para().ExpirySplitMode = 4;
    p.rig.store->saveParaToFile();
    // Three stored forms are mixed: a counter with a single folder number, a bold counter and a
    // production date. The widths 1, 2 and 3 act as markers, since one still found after the open
    // means that its tag was not measured again.
    const QString file = QStringLiteral("<html><body><p>")
                         + "<img src=\":/12/image/digitalWidth6.bmp\" width=\"1\" height=\"13\" />"
                         + "<img src=\":/7/7/../image/digitalWidth475.bmp\" width=\"2\" height=\"13\" />"
                         + "<img src=\":/81/image/curDate8.bmp\" width=\"3\" height=\"13\" />"
                         + "</p></body></html>";
    QVERIFY(p.writeMessage("/home/dov/doc/old.html", file));
    QVERIFY(!p.panel.getCheckBoxBold()->isChecked());
    p.panel.onFileOpen("/home/dov/doc/old.html", false);

    const QString html = p.html();
    // The short source ":/12/image/" gains its second number and becomes ":/12/12/../image/". The
    // "475" of the middle tag is what ticks the bold box, which was off before the open.
    QVERIFY2(html.contains("src=\":/12/12/../image/digitalWidth6.bmp\""), qPrintable(html));
    QVERIFY(p.panel.getCheckBoxBold()->isChecked());
    QStringList widths;
    QRegularExpressionMatchIterator it = QRegularExpression(R"RE(width="(\d*)")RE").globalMatch(html);
    while (it.hasNext())
        widths << it.next().captured(1);
    QCOMPARE(widths.size(), 3);
    QVERIFY(!widths.contains("1") && !widths.contains("2") && !widths.contains("3"));
    // A production date in the opened message asks for its format to be renewed; the next one is
    // 4, the ExpirySplitMode stored above. The 13 passed below is the height given in the tag.
    QCOMPARE(int(p.rig.status().curDateFormatPending), 1);
    QCOMPARE(int(p.rig.status().curDateFormatNext), 4);
    QCOMPARE(widths[2].toInt(), p.panel.getDateVarWidth(13, 2));
}

void TestTextEditOption::openFailuresAndForeignPaths()
{
    Panel p;
    Boxes boxes;
    p.editor.setPlainText("keep");
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);
    p.panel.onFileOpen("/home/dov/doc/missing.html", false);
    QCOMPARE(boxes.texts(), QStringList{"警告|无法打开文件/home/dov/doc/missing.html"});
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("keep"));
    QVERIFY(p.panel.currentPath().isEmpty());

    // Paths out of the document folders are never opened.
    QVERIFY(p.rig.root.writeFile("/home/dov/conf/x.html", "<p>secret</p>"));
    // Three ways to the same existing file: climbing out of the document folder, naming its path
    // directly, and naming its real place under the test root. None of them may raise a box or a
    // signal, unlike the absent file above.
    for (const QString &path : {QString("/home/dov/doc/../conf/x.html"), QString("/home/dov/conf/x.html"),
                                QString(p.rig.root.path("/home/dov/conf/x.html"))})
        p.panel.onFileOpen(path, false);
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("keep"));
    QCOMPARE(names.size(), 0);
    QCOMPARE(boxes.texts().size(), 1);
}

void TestTextEditOption::openByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("itemEdit");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("signal");    // "pic", "scene" or ""
    QTest::addColumn<QString>("name");      // fileNameChanged, "-" none
    QTest::addColumn<int>("page");          // both stacks afterwards
    QTest::addColumn<QString>("text");      // in the editor's HTML afterwards
    QTest::addColumn<bool>("clears256");
    // Mode 0 is text, 1 dot picture and 2 scene. The editor starts with "before" and both stacks
    // on page 2, so a row that expects "before" and page 2 says that nothing was loaded and no
    // page was switched.
    QTest::newRow("text: picture") << 0 << false << "/home/dov/doc/logo.bmp" << false << "" << "-" << 0
                                   << "src=\"/home/dov/doc/logo.bmp\"" << false;
    QTest::newRow("text: picture inserted") << 0 << false << "/home/dov/doc/logo.bmp" << true << "" << "-" << 0
                                            << "before<img src=\"/home/dov/doc/logo.bmp\"" << false;
    QTest::newRow("text: scene file") << 0 << false << "/home/dov/doc/s.xml" << false << "" << "-" << 2
                                      << "before" << true;
    QTest::newRow("dot picture: png") << 1 << false << "/home/dov/doc/p.png" << true << "pic" << "-" << 2
                                      << "before" << false;
    // The message is not loaded in this mode and no signal goes out, yet both stacks move to page
    // 1.
    QTest::newRow("dot picture: message") << 1 << false << "/home/dov/doc/m.html" << false << "" << "-" << 1
                                          << "before" << false;
    QTest::newRow("scene: scene file") << 2 << false << "/home/dov/doc/s.xml" << false << "scene" << "s.xml" << 2
                                       << "before" << true;
    QTest::newRow("scene: message") << 2 << false << "/home/dov/doc/m.html" << false << "" << "-" << 2
                                    << "before" << false;
    // While a scene item is edited the message does go into the editor and its name is signalled,
    // but the pages stay on 2, where a text-mode open would switch to 0.
    QTest::newRow("scene item: message") << 2 << true << "/home/dov/doc/m.html" << false << "" << "m.html" << 2
                                         << "message" << false;
    QTest::newRow("scene item: picture") << 2 << true << "/home/dov/doc/logo.bmp" << true << "" << "-" << 2
                                         << "before<img src=\"/home/dov/doc/logo.bmp\"" << false;
}

void TestTextEditOption::openByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, itemEdit);
    QFETCH(QString, path);
    QFETCH(bool, insert);
    QFETCH(QString, signal);
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(bool, clears256);
    Panel p;
    QImage logo(6, 6, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QVERIFY(logo.save(p.rig.root.path("/home/dov/doc/logo.bmp")));
    QVERIFY(p.writeMessage("/home/dov/doc/m.html", "<p>message</p>"));
    // Filled beforehand so that the clears256 rows, the two that open a scene file, can show the
    // path being emptied. If it started empty, their check would pass by itself.
    std::strcpy(p.para().lastMessagePath, "/home/dov/doc/old.html");
    p.panel.editMode = mode;
    if (itemEdit)
        p.panel.onEditItemMode();
    p.editor.setPlainText("before");
    p.editor.moveCursor(QTextCursor::End);
    QSignalSpy pics(&p.panel, &TextEditOption::PicfileNameOpen);
    QSignalSpy scenes(&p.panel, &TextEditOption::scenefileOpen);
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);

    p.panel.onFileOpen(path, insert);
    QCOMPARE(pics.size(), signal == "pic" ? 1 : 0);
    QCOMPARE(scenes.size(), signal == "scene" ? 1 : 0);
    if (signal == "pic")
        QCOMPARE(pics[0], (QList<QVariant>{path, insert}));
    if (signal == "scene")
        QCOMPARE(scenes[0], (QList<QVariant>{path, false}));
    QCOMPARE(names.size(), name == "-" ? 0 : 1);
    if (name != "-")
        QCOMPARE(names[0][0].toString(), name);
    QCOMPARE(p.options.currentIndex(), page);
    QCOMPARE(p.editors.currentIndex(), page);
    QVERIFY2(p.html().contains(text), qPrintable(p.html()));
    QCOMPARE(p.lastMessagePath().isEmpty(), clears256);
}

void TestTextEditOption::openFromStickAndSaveLocally()
{
    Panel p;
    Boxes boxes;
    QImage logo(6, 6, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QDir().mkpath(p.rig.root.path("/udisk/doc"));
    QVERIFY(logo.save(p.rig.root.path("/udisk/doc/logo.bmp")));
    QVERIFY(logo.save(p.rig.root.path("/udisk/doc/mark_2.bmp")));
    QVERIFY(p.writeMessage("/udisk/doc/m.html", "<html><head><meta charset=\"utf-8\"></head><body><p>"
                                                "<img src=\"/home/dov/doc/logo.bmp\" />"
                                                "<img src=\"/home/dov/doc/mark_2.bmp\" />批号</p></body></html>"));
    // The message names its pictures by their local path, but they lie beside it on the stick.
    // Opening points both sources to /udisk/doc, so that the editor can find and show them.
    p.panel.onFileOpen("/udisk/doc/m.html", false);
    QCOMPARE(p.html().count("src=\"/udisk/doc/"), 2);
    const QVariant shown = p.editor.document()->resource(QTextDocument::ImageResource, QUrl("/udisk/doc/logo.bmp"));
    QCOMPARE(shown.value<QImage>().size(), QSize(6, 6));

    // Saving copies the pictures the operator agrees to, and stores local paths for all.
    boxes.answers["提醒"] = MessageBoxService::Ok;
    int asked = 0;
    // This takes the place of the responder that Boxes installed, so its answers map is not asked
    // from here on; the history goes on recording, and boxes.texts() reads it below. The first
    // picture is agreed to, the second declined.
    MessageBoxService::setResponder([&](const MessageBoxService::Request &r) {
        if (r.title == "提醒")
            return ++asked == 1 ? int(MessageBoxService::Ok) : int(MessageBoxService::Cancel);
        return int(MessageBoxService::Ok);
    });
    p.panel.onSaveASFile("/home/dov/doc/copy", false);
    QCOMPARE(asked, 2);
    QVERIFY(boxes.texts().contains("提醒|检测到有图片 logo.bmp 来自U盘，是否拷贝图片到本地?"));
    QVERIFY(QFile::exists(p.rig.root.path("/home/dov/doc/logo.bmp")));
    QVERIFY(!QFile::exists(p.rig.root.path("/home/dov/doc/mark_2.bmp")));
    const QByteArray saved = p.rig.root.readFile("/home/dov/doc/copy.html");
    QCOMPARE(saved.count("src=\"/home/dov/doc/"), 2);
    QVERIFY(!saved.contains("/udisk/"));
}

void TestTextEditOption::fileListInDotPictureMode()
{
    Panel p;
    QImage pic(6, 6, QImage::Format_RGB32);
    pic.fill(Qt::black);
    QVERIFY(pic.save(p.rig.root.path("/home/dov/doc/a.png")));
    QVERIFY(p.writeMessage("/home/dov/doc/m.html", "<p>x</p>"));
    p.panel.editMode = 1;
    QSignalSpy pics(&p.panel, &TextEditOption::PicfileNameOpen);
    DialogFileOperation *dlg = p.panel.fileDialog();
    QStringList listed;
    // Runs inside the event loop of showDlg: it reads the list, opens the first row and rejects
    // the dialog so that showDlg can return. The message m.html is on disk too, but with editMode
    // 1 it must not be listed.
    QTimer::singleShot(0, dlg, [&] {
        auto *view = dlg->findChild<QListView *>("listViewFile");
        for (int r = 0; r < view->model()->rowCount(); ++r)
            listed << view->model()->index(r, 0).data().toString();
        view->setCurrentIndex(view->model()->index(0, 0));
        dlg->on_pushButtonOpen_clicked();
        dlg->reject();
    });
    p.panel.showDlg();
    QCOMPARE(listed, QStringList{"a.png"});
    QCOMPARE(pics.size(), 1);
    QCOMPARE(pics[0], (QList<QVariant>{"/home/dov/doc/a.png", false}));
}

// --- save ------------------------------------------------------------------------------------

void TestTextEditOption::saveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("txtAnswer");     // answer to the .txt warning
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("warned");
    QTest::newRow("no suffix") << "m" << 0 << "m.html" << true << false;
    // The html suffix is recognised whatever its case and the typed spelling is kept. The warning
    // goes with lower-case ".txt", so "m.TXT" in the next row is stored as plain text without a
    // question.
    QTest::newRow("Html") << "m.Html" << 0 << "m.Html" << true << false;
    QTest::newRow("TXT") << "m.TXT" << 0 << "m.TXT" << false << false;
    // Ok adds a suffix behind the whole typed name, which gives "m.txt.html"; Cancel keeps the
    // name and drops the formats.
    QTest::newRow("txt, keep formats") << "m.txt" << int(MessageBoxService::Ok) << "m.txt.html" << true << true;
    QTest::newRow("txt, plain") << "m.txt" << int(MessageBoxService::Cancel) << "m.txt" << false << true;
}

void TestTextEditOption::saveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(int, txtAnswer);
    QFETCH(QString, stored);
    QFETCH(bool, html);
    QFETCH(bool, warned);
    Panel p;
    Boxes boxes;
    boxes.answers["警告"] = txtAnswer;
    p.editor.setHtml("<p><b>LOT</b></p>");
    p.panel.onSaveASFile("/home/dov/doc/" + typed, false);
    QCOMPARE(boxes.texts().contains("警告|以.txt保存将丢失所有格式，你是否愿意保存为.html格式?"), warned);
    const QByteArray data = p.rig.root.readFile("/home/dov/doc/" + stored);
    QVERIFY2(!data.isEmpty(), qPrintable(stored));
    // Qt's HTML export begins with a DOCTYPE and its plain text has none, so this shows in which
    // form the text was written, whatever the suffix says.
    QCOMPARE(data.contains("<!DOCTYPE"), html);
    QCOMPARE(p.panel.currentPath(), "/home/dov/doc/" + stored);
}

void TestTextEditOption::saveWritesRecordAndLastPath()
{
    Panel p;
    Boxes boxes;
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);
    p.para().lineSpace = 2;
    p.editor.setPlainText("LOT");
    QVERIFY(p.panel.getLabelFontSize()->parentWidget());
    // Without a current path, Save shows the dialog and returns at once. The test can therefore
    // fill in the name afterwards and call the dialog's own save slot, with no answerNext before
    // it.
    p.panel.on_bottonSave_clicked();   // no path yet: the save dialog
    QVERIFY(p.panel.saveDialog()->isVisible());
    p.panel.saveDialog()->findChild<QLineEdit *>()->setText("lot1");
    p.panel.saveDialog()->on_pushButtonSave_clicked();

    QVERIFY(QFile::exists(p.rig.root.path("/home/dov/doc/lot1.html")));
    QCOMPARE(names.last()[0].toString(), QStringLiteral("lot1.html"));
    QVERIFY(!p.editor.document()->isModified());
    QCOMPARE(p.lastMessagePath(), QStringLiteral("/home/dov/doc/lot1.html"));
    // The system record and the message's print record are on disk with it.
    QVERIFY(p.rig.root.readFile(SysPara::SysParaFile).contains("/home/dov/doc/lot1.html"));
    QVERIFY(QFile::exists(p.rig.root.path(SysPara::dpnPanelPath("/home/dov/doc/lot1.html"))));

    // A long name is stored cut to 99 characters.
    const QString longName = QString(110, 'n');
    // The folder takes 14 of the 99 characters, so the record keeps 85 of the 110 letters and
    // loses the rest together with the suffix. The field has 100 bytes, which leaves one for the
    // terminator.
    p.panel.onSaveASFile("/home/dov/doc/" + longName, false);
    QCOMPARE(p.lastMessagePath(), QString("/home/dov/doc/" + longName + ".html").left(99));

    // Names that leave the folder are refused.
    p.panel.onSaveASFile("/home/dov/doc/../conf/x", false);
    QVERIFY(!QFile::exists(p.rig.root.path("/home/dov/conf/x.html")));
    QCOMPARE(boxes.texts().last(), QStringLiteral("警告|文件名无效,请重新输入!"));
}

void TestTextEditOption::failedSaveKeepsWork()
{
    Panel p;
    Boxes boxes;
    QVERIFY(QDir().mkpath(p.rig.root.path("/home/dov/doc/busy.html")));   // a folder in the way
    QVERIFY(p.writeMessage("/home/dov/doc/m.html", "<p>old</p>"));
    p.panel.onFileOpen("/home/dov/doc/m.html", false);
    p.type("unsaved work");
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);

    p.panel.onSaveASFile("/home/dov/doc/busy.html", false);
    QCOMPARE(boxes.texts().last(), QStringLiteral("警告|无法保存文件/home/dov/doc/busy.html"));
    // A failed save must not move anything on: the text, the modified flag, the current path and
    // the last message path all stay with m.html, and no new name is signalled.
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("unsaved work"));
    QVERIFY(p.editor.document()->isModified());
    QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/m.html"));
    QCOMPARE(p.lastMessagePath(), QStringLiteral("/home/dov/doc/m.html"));
    QCOMPARE(names.size(), 0);

    // New, answered "save", on a file that cannot be written: the work stays.
    p.panel.onSaveASFile("/home/dov/doc/busy.html", false);
    boxes.answers["提示"] = 0;
    // The message's own file gives way to a folder of the same name, so saving to the current path
    // fails as well. New has to stop there, because clearing the editor would throw away the only
    // copy of the text.
    QFile::remove(p.rig.root.path("/home/dov/doc/m.html"));
    QVERIFY(QDir().mkpath(p.rig.root.path("/home/dov/doc/m.html")));
    p.panel.on_bottonNew_pressed();
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("unsaved work"));
    QCOMPARE(names.size(), 0);
}

void TestTextEditOption::newMessage()
{
    Panel p;
    Boxes boxes;
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);
    QVERIFY(p.writeMessage("/home/dov/doc/m.html", "<p>old</p>"));

    // Not modified: no question.
    p.panel.onFileOpen("/home/dov/doc/m.html", false);
    p.panel.on_bottonNew_pressed();
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY(p.editor.toPlainText().isEmpty());
    QVERIFY(p.panel.currentPath().isEmpty());
    QCOMPARE(names.last()[0].toString(), QString());

    // Modified: cancel keeps, discard clears.
    p.panel.onFileOpen("/home/dov/doc/m.html", false);
    p.type("edited");
    boxes.answers["提示"] = 2;
    p.panel.on_bottonNew_pressed();
    QCOMPARE(boxes.texts(), QStringList{"提示|文档已经改变，是否保存?"});
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("edited"));
    boxes.answers["提示"] = 1;
    p.panel.on_bottonNew_pressed();
    QVERIFY(p.editor.toPlainText().isEmpty());
    QVERIFY(!QString(p.rig.root.readFile("/home/dov/doc/m.html")).contains("edited"));

    // Save: the message is saved, then a new one starts.
    p.panel.onFileOpen("/home/dov/doc/m.html", false);
    p.type("edited");
    boxes.answers["提示"] = 0;
    p.panel.on_bottonNew_pressed();
    QVERIFY(QString(p.rig.root.readFile("/home/dov/doc/m.html")).contains("edited"));
    QVERIFY(p.editor.toPlainText().isEmpty());
    QVERIFY(p.panel.currentPath().isEmpty());

    // A new message without a name: the save dialog; its save then starts the new message.
    p.type("unnamed");
    // Answer 0 still applies, so New wants to save but has no path. It shows the dialog and
    // returns with the text in place; clearing the editor waits until onSaveASFile has written the
    // file.
    p.panel.on_bottonNew_pressed();
    QVERIFY(p.panel.saveDialog()->isVisible());
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("unnamed"));
    p.panel.onSaveASFile("/home/dov/doc/named", false);
    QVERIFY(QString(p.rig.root.readFile("/home/dov/doc/named.html")).contains("unnamed"));
    QVERIFY(p.editor.toPlainText().isEmpty());

    // Network request: no question.
    p.type("remote");
    // The number of boxes is compared because the history still holds the earlier questions. The
    // text is modified here, so it is the way New was requested that leaves the question out.
    const int boxesBefore = boxes.texts().size();
    p.panel.onOpenNewFile();
    QVERIFY(p.editor.toPlainText().isEmpty());
    QCOMPARE(boxes.texts().size(), boxesBefore);
}

// --- fonts, spacing, start-up ----------------------------------------------------------------

void TestTextEditOption::fontChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bangla");
    QTest::newRow("bangla") << "radioButton7Bangla" << "bangla" << 7 << true;
    QTest::newRow("wenquanyi 16") << "radioButton16Point" << "wenquanyi" << 16 << false;
    QTest::newRow("osmert 9") << "radioButton9Point" << "osmert" << 9 << false;
}

void TestTextEditOption::fontChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bangla);
    Panel p;
    QSignalSpy sizes(&p.panel, &TextEditOption::fontSizeChange);
    QSignalSpy keyboard(&p.panel, &TextEditOption::switchBengalLanguage);
    // The bold box and the selection are set up first, so that the chosen font lands on selected
    // text whose format can be read back; its weight has to follow the box.
    p.panel.getCheckBoxBold()->setChecked(true);
    p.editor.setPlainText("ab");
    p.editor.selectAll();
    answerNext(p.panel.fontDialog(), {button});
    p.panel.on_buttonSelectFont_pressed();

    QCOMPARE(p.panel.getLabelFontFamily()->text(), family);
    QCOMPARE(p.panel.getLabelFontSize()->text(), QString::number(size));
    QCOMPARE(p.para().textFont3032, size);
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes[0][0].toInt(), size);
    // The signal goes out with other fonts too, carrying false, so a change away from bangla is
    // reported as well.
    QCOMPARE(keyboard.size(), 1);
    QCOMPARE(keyboard[0][0].toBool(), bangla);
    const QTextCharFormat f = p.editor.textCursor().charFormat();
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{family});
    // Character formats hold points while the panel counts dots: dots are points * dpi / 72. At 96
    // dpi 12 points make 16 dots, and 7 dots are 5.25 points, hence the rounding.
    QCOMPARE(qRound(f.fontPointSize() * p.editor.logicalDpiX() / 72), size);
    QCOMPARE(f.fontWeight(), int(QFont::Bold));

    // Cancelled: nothing changes.
    answerNext(p.panel.fontDialog(), {"radioButton32Point"}, false);
    p.panel.on_buttonSelectFont_pressed();
    QCOMPARE(p.panel.getLabelFontSize()->text(), QString::number(size));
    QCOMPARE(sizes.size(), 1);
}

void TestTextEditOption::charFormatFollowsCursor()
{
    Panel p;
    const int dpi = p.editor.logicalDpiX();
    QTextCharFormat f;
    f.setFontPointSize(24.0 * 72 / dpi);
    f.setFontWeight(QFont::Bold);
    p.panel.currentCharFormatChanged(f);
    QCOMPARE(p.para().textFont3032, 24);
    QVERIFY(p.panel.getCheckBoxBold()->isChecked());
    f.setFontWeight(QFont::Thin);
    p.panel.currentCharFormatChanged(f);
    QVERIFY(!p.panel.getCheckBoxBold()->isChecked());

    // Below the smallest size the stored size is used, and 5 below that.
    p.panel.getLabelFontSize()->setText("0");
    // The label's 0 is below the smallest size, so the stored 2 is tried; that is too small as
    // well, and 5 is used. With the box off, the panel writes the weight as Thin.
    p.para().textFont3032 = 2;
    p.editor.setPlainText("x");
    p.editor.selectAll();
    p.panel.setFontFormat();
    QCOMPARE(qRound(p.editor.textCursor().charFormat().fontPointSize() * dpi / 72), 5);
    QCOMPARE(p.editor.textCursor().charFormat().fontWeight(), int(QFont::Thin));
}

void TestTextEditOption::spacingDialog()
{
    Panel p;
    p.editor.setHtml("<p>a</p><p>b</p>");
    // Set beforehand to show that the low bits survive. The line spacing goes in from bit 2
    // upwards, so spacing 3 gives (3 << 2) | 0x02 = 14.
    p.para().printParaRegs.alterPrintEnable = 0x02;
    answerNext(p.panel.lineSpaceDialog(), {"radioButton3Pixel", "radioButtonCharSpace2Pixel"});
    p.panel.on_buttonLineSpace_clicked();
    QCOMPARE(p.para().lineSpace, 3);
    QCOMPARE(p.para().charSpace, 2);
    QCOMPARE(p.bottomMargins(), (QList<qreal>{2, 2}));
    QCOMPARE(p.editor.font().letterSpacing(), 2.0);
    QCOMPARE(p.editor.font().letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(int(p.para().printParaRegs.alterPrintEnable), (3 << 2) | 0x02);
    // Saved before the alternate-mode byte got the copy.
    SysParaRecord stored;
    const QByteArray file = p.rig.root.readFile(SysPara::SysParaFile);
    QVERIFY(file.size() >= int(sizeof(stored)));
    // The record lies at the start of the file. Copying it into a variable of its own type avoids
    // reading through a misaligned pointer, and the size check above keeps the copy within the
    // data.
    std::memcpy(&stored, file.constData(), sizeof(stored));
    QCOMPARE(stored.lineSpace, 3);
    QCOMPARE(int(stored.printParaRegs.alterPrintEnable), 0x02);
}

void TestTextEditOption::modbusSpacing_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("chars");
    QTest::addColumn<int>("appliedLine");
    QTest::addColumn<int>("appliedChars");
    QTest::newRow("in range") << 5 << 1 << 5 << 1;
    QTest::newRow("largest") << 7 << 5 << 7 << 5;
    // Both values are too large and both become 0, not the nearest value allowed. The margins are
    // then 0 - 1 = -1, while the row above, with spacing 7, gives 6.
    QTest::newRow("out of range") << 65535 << 9 << 0 << 0;
}

void TestTextEditOption::modbusSpacing()
{
    QFETCH(int, line);
    QFETCH(int, chars);
    QFETCH(int, appliedLine);
    QFETCH(int, appliedChars);
    Panel p;
    p.editor.setHtml("<p>a</p><p>b</p><p>c</p>");
    p.panel.onMbSetLineAndChar(line, chars);
    QCOMPARE(p.para().lineSpace, appliedLine);
    QCOMPARE(p.para().charSpace, appliedChars);
    QCOMPARE(p.bottomMargins(), (QList<qreal>{qreal(appliedLine - 1), qreal(appliedLine - 1), qreal(appliedLine - 1)}));
    QCOMPARE(p.editor.font().letterSpacing(), qreal(appliedChars));
}

void TestTextEditOption::spacingIsOneChange_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("long message") << 2000;
}

void TestTextEditOption::spacingIsOneChange()
{
    // The spacing of a whole message is one change of the document: laid out once, not
    // once per paragraph (which makes a long message freeze the tick).
    QFETCH(int, paragraphs);
    Panel p;
    QString html;
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<p>LOT %1</p>").arg(i);
    p.editor.setHtml(html);
    // Connected after setHtml, so that loading the text is not counted. Qt reports the edits made
    // inside one edit block as a single change, so a count of 1 for 2000 paragraphs means they
    // were all altered in one block.
    QSignalSpy changes(p.editor.document(), &QTextDocument::contentsChange);
    p.panel.onMbSetLineAndChar(3, 1);
    QCOMPARE(changes.count(), 1);
    const QList<qreal> margins = p.bottomMargins();
    QCOMPARE(margins.size(), paragraphs);
    QCOMPARE(margins.count(2.0), paragraphs);
    for (QTextBlock b = p.editor.document()->begin(); b.isValid(); b = b.next()) {
        QCOMPARE(b.blockFormat().alignment(), Qt::AlignBottom);
        QCOMPARE(b.blockFormat().topMargin(), -1.0);
    }
}

void TestTextEditOption::openRefusesOversizedMessage_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("opens");
    QTest::newRow("small") << qint64(100) << true;
    QTest::newRow("at the limit") << qint64(TextMessageDocument::MaxFileSize) << true;
    QTest::newRow("one byte more") << TextMessageDocument::MaxFileSize + 1 << false;
    QTest::newRow("1 MB") << qint64(1 << 20) << false;
}

void TestTextEditOption::openRefusesOversizedMessage()
{
    QFETCH(qint64, size);
    QFETCH(bool, opens);
    Panel p;
    Boxes boxes;
    // A message is opened first so that a refusal leaves something to check: the text, the current
    // path and the last message path must still be those of open.html.
    QVERIFY(p.writeMessage("/home/dov/doc/open.html", "<p>OPEN</p>"));
    p.panel.onFileOpen("/home/dov/doc/open.html", false);
    // Plain-text lines of 10 bytes up to the size.
    QByteArray text;
    while (text.size() + 10 <= size)
        text += "LOT 12345\n";
    // Fills up to the exact size. For 100 bytes there are ten full lines and nothing to add; a
    // limit that ended in 4 would get four more letters.
    text += QByteArray(int(size - text.size()), 'x');
    QCOMPARE(qint64(text.size()), size);
    QVERIFY(p.rig.root.writeFile("/home/dov/doc/big.txt", text));

    p.panel.onFileOpen("/home/dov/doc/big.txt", false);
    if (opens) {
        QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/big.txt"));
        QVERIFY(p.editor.toPlainText().startsWith(size >= 10 ? "LOT 12345" : "x"));
    } else {
        QCOMPARE(boxes.texts().last(), QStringLiteral("警告|信息文件太大,无法打开: /home/dov/doc/big.txt"));
        QCOMPARE(p.editor.toPlainText(), QStringLiteral("OPEN"));
        QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/open.html"));
        QCOMPARE(p.lastMessagePath(), QStringLiteral("/home/dov/doc/open.html"));
    }
}

namespace {
// Puts n opening pieces before the inner text and n closing pieces after it, so n = 3 gives three
// levels around one "LOT". Repeating the result gives shapes side by side, not deeper ones.
QString nested(const QString &open, const QString &close, int n, const QString &inner = QStringLiteral("LOT"))
{
    return open.repeated(n) + inner + close.repeated(n);
}
} // namespace

void TestTextEditOption::openBoundsLayoutCost_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("opens");
    const QString table = QStringLiteral("<table><tr><td>"), tableEnd = QStringLiteral("</td></tr></table>");
    // Depth 3 opens and depth 10 is refused. The rows do not fix where between them the limit
    // lies, so moving it within that range goes unnoticed here.
    QTest::newRow("tables nested 3") << nested(table, tableEnd, 3) << true;
    QTest::newRow("tables nested 10") << nested(table, tableEnd, 10) << false;
    QTest::newRow("tables nested 20") << nested(table, tableEnd, 20) << false;
    QTest::newRow("tables nested 100") << nested(table, tableEnd, 100) << false;
    // The quote of the title is not closed, so a count that took everything after it for attribute
    // text would miss the 20 tables.
    QTest::newRow("tables behind a quote left open")
        << "<p><span title='x>" + nested(table, tableEnd, 20) + "</span></p>" << false;
    QTest::newRow("tables side by side") << nested(table, tableEnd, 1).repeated(50) << true;
    // Depth is not the only measure: 1,000 cells in one row and 400 * 3 = 1,200 tables are
    // refused, although tables nested one or three deep open in other rows.
    QTest::newRow("a row of 1,000 cells") << "<table><tr>" + QString("<td>x</td>").repeated(1000) + "</tr></table>" << false;
    QTest::newRow("400 tables nested 3") << nested(table, tableEnd, 3).repeated(400) << false;
    QTest::newRow("bold 20 deep") << "<p>" + nested("<b>", "</b>", 20) + "</p>" << true;
    QTest::newRow("20,000 unclosed bold") << "<p>" + QString("<b>").repeated(20000) + "LOT</p>" << false;
    // In HTML a new paragraph ends the one before it, so 3,000 paragraphs left open do not nest,
    // unlike the 20,000 bold tags in the row above.
    QTest::newRow("paragraphs left open") << QString("<p>LOT").repeated(3000) << true;
    QTest::newRow("lists nested 10") << nested("<ul><li>", "</li></ul>", 10) << true;
    QTest::newRow("lists nested 7,000") << QString("<ul><li>").repeated(7000) + "LOT" << false;
    // A height of 52 still opens and 53 does not. The rows give the height by attribute, by style
    // and by the picture file alone, so the check has to look in all three places.
    QTest::newRow("pictures of the print's height")
        << "<p>" + QString("<img src=':/11/image/BARV9.bmp' width='400' height='52'/>").repeated(20) + "</p>" << true;
    QTest::newRow("900 pictures of 30,000 x 30,000")
        << "<p>" + QString("<img src=':/11/image/BARV9.bmp' width='30000' height='30000'/>").repeated(900) + "</p>"
        << false;
    QTest::newRow("a picture taller than the print")
        << "<p>LOT <img src=':/11/image/BARV9.bmp' style='height: 53px'/></p>" << false;
    QTest::newRow("a picture file taller than the print") << "<p><img src='/home/dov/doc/tall.png'/></p>" << false;
    QTest::newRow("a picture file of the print's height") << "<p><img src='/home/dov/doc/row.png'/></p>" << true;
}

// Shapes whose layout costs seconds to minutes are refused with the too-large box before any
// of it reaches the editor; the shapes a print can show open. (The time is only a bound
// against a hang, far above what an open takes.)
void TestTextEditOption::openBoundsLayoutCost()
{
    QFETCH(QString, body);
    QFETCH(bool, opens);
    Panel p;
    Boxes boxes;
    QImage tall(40, 53, QImage::Format_RGB32), row(600, 52, QImage::Format_RGB32);
    tall.fill(Qt::black);
    row.fill(Qt::black);
    QVERIFY(tall.save(p.rig.root.path("/home/dov/doc/tall.png")));
    QVERIFY(row.save(p.rig.root.path("/home/dov/doc/row.png")));
    QVERIFY(p.writeMessage("/home/dov/doc/open.html", "<p>OPEN</p>"));
    p.panel.onFileOpen("/home/dov/doc/open.html", false);
    const QString html = "<html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
    // The body has to fit the file size limit. Otherwise the refusal could come from the size
    // check, which shows the same box, and the row would say nothing about the shape.
    QVERIFY(html.toUtf8().size() <= TextMessageDocument::MaxFileSize);
    QVERIFY(p.writeMessage("/home/dov/doc/shape.html", html));

    QElapsedTimer t;
    t.start();
    p.panel.onFileOpen("/home/dov/doc/shape.html", false);
    // Qt may put layout off until it is needed; asking for the size forces it inside the timed
    // stretch.
    p.editor.document()->size();   // laid out
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    if (opens) {
        QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/shape.html"));
        QVERIFY(!boxes.texts().contains(QStringLiteral("警告|信息文件太大,无法打开: /home/dov/doc/shape.html")));
    } else {
        QCOMPARE(boxes.texts().last(), QStringLiteral("警告|信息文件太大,无法打开: /home/dov/doc/shape.html"));
        QCOMPARE(p.editor.toPlainText(), QStringLiteral("OPEN"));
        QCOMPARE(p.panel.currentPath(), QStringLiteral("/home/dov/doc/open.html"));
        QCOMPARE(p.lastMessagePath(), QStringLiteral("/home/dov/doc/open.html"));
    }
}

void TestTextEditOption::startUpReopensLastMessage()
{
    Panel p;
    QVERIFY(p.writeMessage("/home/dov/doc/last.html", "<p>LOT</p>"));
    p.para().lineSpace = 4;
    p.para().charSpace = 1;
    p.para().textFont3032 = 16;
    std::strcpy(p.para().lastMessagePath, "/home/dov/doc/last.html");
    p.rig.store->saveParaToFile();
    QSignalSpy names(&p.panel, &TextEditOption::fileNameChanged);
    // This one call has to do the whole start-up: open the last message, signal its name once,
    // apply spacing 4 as a margin of 4 - 1 = 3 and check the font dialog's button for 16 dots.
    p.panel.updateSysParaToUI();
    QCOMPARE(p.editor.toPlainText(), QStringLiteral("LOT"));
    QCOMPARE(names.size(), 1);
    QCOMPARE(p.bottomMargins(), QList<qreal>{3});
    QVERIFY(p.panel.fontDialog()->findChild<QRadioButton *>("radioButton16Point")->isChecked());

    // A last message that is gone: nothing is opened.
    Panel q;
    std::strcpy(q.para().lastMessagePath, "/home/dov/doc/gone.html");
    QSignalSpy none(&q.panel, &TextEditOption::fileNameChanged);
    q.panel.updateSysParaToUI();
    QCOMPARE(none.size(), 0);
}

void TestTextEditOption::itemEditMode()
{
    Panel p;
    auto *save = p.panel.findChild<QPushButton *>("bottonSave");
    QSignalSpy done(&p.panel, &TextEditOption::editItemDone);
    p.panel.editMode = 2;
    p.panel.onEditItemMode();
    // While an item is edited, New, Save As and Preview are off. Save changes its caption and,
    // when clicked, signals that the item is done and ends the mode instead of asking for a file
    // name.
    QVERIFY(!p.panel.findChild<QPushButton *>("bottonNew")->isEnabled());
    QVERIFY(!p.panel.findChild<QPushButton *>("buttonSaveAS")->isEnabled());
    QVERIFY(!p.panel.getPushButtonPreview()->isEnabled());
    QCOMPARE(save->text(), QStringLiteral("完成"));
    p.panel.on_bottonSave_clicked();
    QCOMPARE(done.size(), 1);
    QVERIFY(!p.panel.itemEditMode());
    QCOMPARE(save->text(), QStringLiteral("保存"));
    QVERIFY(p.panel.findChild<QPushButton *>("bottonNew")->isEnabled());
    // Out of item edit mode, Save in scene mode does nothing.
    p.panel.on_bottonSave_clicked();
    QCOMPARE(done.size(), 1);
    QVERIFY(!p.panel.saveDialog()->isVisible());
}

void TestTextEditOption::fitsTheScreenWidth()
{
    // Declared before the panel, so that the test root is set up before the panel is built and is
    // still there when the panel is destroyed.
    TestRoot root;
    TextEditOption panel;
    // The hint is the least width the panel's layout can be squeezed to, so anything above 800
    // means it cannot fit. The message prints the width found, which shows how much has to go.
    QVERIFY2(panel.minimumSizeHint().width() <= 800, qPrintable(QString::number(panel.minimumSizeHint().width())));
}

QTEST_MAIN(TestTextEditOption)
#include "tst_texteditoption.moc"
