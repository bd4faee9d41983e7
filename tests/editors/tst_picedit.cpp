// The dot-picture editor page in the window, as an operator meets it: text typed on the
// keyboard, a counter inserted, saved under a name, printed at once on the simulated panel.

#include "MarkInk.h"
#include "ScreenWindowRig.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "editors/DialogSaveFile.h"
#include "editors/PicEdit.h"
#include "editors/PicWidget.h"
#include "window/InkJetPrinter.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QtTest>

// Drives the picture editor through its window and checks the grid, the files, the message boxes
// and the printed marks. Each test builds its own Window, which switches the program to picture
// mode and gives access to the page and its widgets. Keystrokes, button clicks and direct page
// calls change the page's PicWidget; saving writes the picture and, when it is newly named, its
// .dpn file, and can lead on to printing. The longest test follows one picture through to the
// simulated head, comparing the marks with the grid's cells. File checks go through the rig's
// root, while the page itself is given panel paths.
class TestPicEdit : public QObject {
    Q_OBJECT
private slots:
    void composedPictureIsPrinted();
    void variableKinds_data();
    void variableKinds();
    void namedPictureSavesOnlyThePicture();
    void saveQuestionOfANewPicture();
    void fontEditingNeedsTheRights();
    void glyphCanvasAndLeaving_data();
    void glyphCanvasAndLeaving();
    void editingInRealTime();
};

namespace {
void run(qint64 ms) { ScreenWindowRig::run(ms); }

// The window in picture mode, its editor page at hand.
struct Window : ScreenWindowRig {
    // Borrowed from the window and usable just as long as the rig lives; nothing here deletes
    // them.
    PicEdit *page;
    QWidget *tab;   // the editor's place in the tab bar
    explicit Window(int flags = 0) : ScreenWindowRig(flags, [](TestRoot &r) { r.installDotFonts(); })
    {
        window->resize(800, 600);
        window->show();
        page = window->form->picEdit();
        tab = window->form->pages[Ui_InkJetPrinter::PicEditPage];
        store->para.editMode = 1;   // as the tuning page applies it: stored too
        store->saveParaToFile();
        // The parameter is set and stored first, so that it already agrees with the mode the
        // window is told to switch to.
        window->onchangeEditMode(1);
        // Tests count the boxes in the history, so those raised while the window was being set up
        // must not be among them.
        MessageBoxService::clearHistory();
    }
    // Looks the widget up by object name and type. findChild gives null if either does not match,
    // so renaming a widget in the form breaks the tests that use it.
    template <typename T = QPushButton> T *child(const char *name) { return page->findChild<T *>(name); }
    void type(const QString &text)
    {
        auto *field = child<QLineEdit>("lineEditInputTxt");
        // One key click for each character, so the page handles every keystroke separately, as
        // with a real keyboard.
        for (const QChar ch : text)
            QTest::keyClicks(field, QString(ch));
    }
};

// Flattens part of a mark into a string, column by column, so that two marks can be compared with
// ==. With from 21 and to 45, inside = true keeps columns 21 to 44, and false keeps the rest; the
// end column is exclusive.
QString region(const QImage &mark, int from, int to, bool inside)
{
    QString bits;
    for (int c = 0; c < SimHead::columns(mark); ++c) {
        if ((c >= from && c < to) != inside)
            continue;
        for (int r = 0; r < SimHead::rows(mark); ++r)
            bits += SimHead::dot(mark, c, r) ? '#' : '.';
    }
    return bits;
}

void shot(QWidget *w, const QString &name)
{
    // Pictures are written just when the environment variable names a folder. The folder must
    // exist already, as saving does not create it, and a failed save does not fail the test.
    const QString folder = qEnvironmentVariable("TARVEL_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + "/" + name);
}
} // namespace

void TestPicEdit::composedPictureIsPrinted()
{
    Window w;
    QCOMPARE(w.window->indexOf(w.tab), 1);
    QCOMPARE(w.window->tabText(1), QString("信息编辑"));
    w.window->setCurrentWidget(w.tab);
    run(200);
    SysPara *store = w.store;
    store->para.counter1 = {999, 5, 1, 0, 5};
    store->status.cnt1Loaded = 0;

    PicWidget *grid = w.page->picWidget();
    w.type("LOT");
    // A character of this font advances the cursor 6 columns, so three letters end at 18 and a
    // four-digit counter adds 24. The same 18 and 24 come back further down as the variable's
    // start column and width.
    QCOMPARE(grid->cursorCol, 18);
    w.page->insertVariable(7, 4);
    QCOMPARE(grid->cursorCol, 18 + 24);
    QVERIFY(w.child("pushButtonSave")->isEnabled());
    shot(w.window, "picedit.png");

    // Save: a new picture asks for a name; then the print question, answered "是".
    QTest::mouseClick(w.child("pushButtonSave"), Qt::LeftButton);
    DialogSaveFile *dialog = w.page->saveDialog();
    QVERIFY(dialog->isVisible());
    dialog->findChild<QLineEdit *>("lineEdit")->setText("abc");
    // The click below saves, raises the print question and brings up the main screen, so the
    // checks after it can follow at once.
    QSignalSpy tabs(w.window, &QTabWidget::currentChanged);
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButtonSave"), Qt::LeftButton);
    QVERIFY(QFile::exists(w.root.path("/home/dov/doc/abc.png")));
    QVERIFY(QFile::exists(w.root.path("/home/dov/conf/abc.dpn")));
    QCOMPARE(w.page->currentFile(), QString("/home/dov/doc/abc.png"));
    QStringList boxes;
    for (const auto &r : MessageBoxService::history())
        boxes << r.text;
    QVERIFY2(boxes.contains("是否立即喷印当前的文件?"), qPrintable(boxes.join('|')));
    QCOMPARE(w.window->currentIndex(), 0);

    // The main screen holds the picture and its print data.
    PicWidget *shown = w.screen->picWidget();
    // The main screen has a PicWidget of its own, so equal widths show that the picture arrived
    // there and not just in the editor.
    QCOMPARE(shown->getWidth(), grid->getWidth());
    const SysStatus &s = store->status;
    QCOMPARE(int(s.variNum), 1);
    const vars_t &v = s.vars[0];
    QCOMPARE(v.type, 7);
    QCOMPARE(v.digits, 4);
    QCOMPARE(v.startColPos, 18);
    QCOMPARE(v.width, 24);
    QCOMPARE(s.printWidth, shown->getWidth());

    store->devOp->controlReclaimTankOpen(true);
    // Opening takes time, so the loop steps on until the status reports it, giving up after 400
    // steps of 100 ms.
    for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
        run(100);
    QVERIFY(store->status.reclaimTankOpen);
    SimHead *head = SimHead::attach(store->devOp->simPanel());
    // The spy must be connected before Start is clicked, or the first marks could go uncounted.
    QSignalSpy marks(head, &SimHead::marked);
    QPushButton *start = w.screen->findChild<QPushButton *>("pushButtonStartPrint");
    // Qt ignores a click on a disabled button, so the button is enabled first.
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY2(w.screen->printOn(), qPrintable(MessageBoxService::history().last().text));
    for (int i = 0; i < 400 && marks.size() < 3; ++i)
        run(100);
    QCOMPARE(marks.size(), 3);
    QList<QImage> m;
    for (const QList<QVariant> &args : marks)
        m << args.at(1).value<QImage>();
    QVERIFY(QFile::exists(SimHead::markFile()));

    // "LOT" in the 7-dot font, dot for dot as the grid holds it, after the three blank columns.
    for (int c = 0; c < 18; ++c)
        for (int r = 0; r < 7; ++r)
            QCOMPARE(SimHead::dot(m[0], c + 3, r), bool(grid->cell(c, 6 - r) & PicWidget::DotBit));
    QVERIFY(inkIn(m[0], 3, 0, 18, 7) > 20);
    // With the variable starting at 18 and 24 columns wide, the counter covers mark columns 21 to
    // 44.
    const int from = v.startColPos + 3, to = from + v.width;
    for (int i = 0; i < 3; ++i)
        QVERIFY2(inkIn(m[i], from, 0, v.width, 7) > 10, "counter");
    // Neighbouring marks must differ inside the counter's columns and agree outside them, which
    // shows that the counter advances and that nothing else is redrawn differently.
    QVERIFY(region(m[0], from, to, true) != region(m[1], from, to, true));
    QVERIFY(region(m[1], from, to, true) != region(m[2], from, to, true));
    QCOMPARE(region(m[1], from, to, false), region(m[0], from, to, false));
    QCOMPARE(region(m[2], from, to, false), region(m[0], from, to, false));
    const QImage onDisk(SimHead::markFile());
    // The file holds the latest mark. Both images are converted because QImage's comparison also
    // takes the pixel format into account.
    QCOMPARE(onDisk.convertToFormat(QImage::Format_RGB32), m[2].convertToFormat(QImage::Format_RGB32));
    shot(w.window, "main-picture-printing.png");
}

void TestPicEdit::variableKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("sample");
    QTest::newRow("year, 2 digits") << 0 << 2 << "26";
    QTest::newRow("year, 4 digits") << 0 << 4 << "2026";
    // Four digits are asked for but two are expected: the length of the sample decides, so the
    // cursor must stop at 12 and the stored digits must be 2.
    QTest::newRow("month") << 1 << 4 << "03";
    QTest::newRow("hour") << 4 << 2 << "09";
    QTest::newRow("counter 3") << 13 << 3 << "000";
    // An empty sample marks a kind the picture refuses: the cursor stays at 0 and one message box
    // appears.
    QTest::newRow("QR code: not in a picture") << 10 << 4 << "";
    QTest::newRow("random code: not in a picture") << 12 << 4 << "";
}

void TestPicEdit::variableKinds()
{
    QFETCH(int, type);
    QFETCH(int, digits);
    QFETCH(QString, sample);
    Window w;
    PicWidget *grid = w.page->picWidget();
    w.page->insertVariable(type, digits);
    QCOMPARE(grid->cursorCol, 6 * int(sample.size()));
    if (sample.isEmpty()) {
        QCOMPARE(MessageBoxService::history().size(), 1);
        return;
    }
    // readVar returns the number of variables found in the grid and fills status.vars, which the
    // next two checks read.
    QCOMPARE(grid->readVar(w.store, 0), 1);
    QCOMPARE(w.store->status.vars[0].type, type);
    QCOMPARE(w.store->status.vars[0].digits, int(sample.size()));
    // The sample's digits, drawn as the dot font's glyphs.
    PicWidget plain;
    plain.initWidget(300, 10);
    int codes[40] = {};
    plain.inputTxtDot(sample, codes);
    for (int c = 0; c < grid->cursorCol; ++c)
        for (int r = 0; r < 7; ++r)
            QCOMPARE(grid->cell(c, r) & PicWidget::DotBit, plain.cell(c, r) & PicWidget::DotBit);
}

void TestPicEdit::namedPictureSavesOnlyThePicture()
{
    Window w;
    // "否" to the print question.
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return r.customButtons.isEmpty() ? int(r.defaultButton) : 1; });
    w.type("A");
    w.page->onSaveASFile("/home/dov/doc/one", false);
    QVERIFY(QFile::exists(w.root.path("/home/dov/conf/one.dpn")));
    // The file is deleted so that its absence after the next save proves that saving under a known
    // name did not write it again.
    QFile::remove(w.root.path("/home/dov/conf/one.dpn"));
    w.type("B");
    MessageBoxService::clearHistory();
    QTest::mouseClick(w.child("pushButtonSave"), Qt::LeftButton);
    QVERIFY(!w.page->saveDialog()->isVisible());
    QVERIFY(!QFile::exists(w.root.path("/home/dov/conf/one.dpn")));
    PicWidget back;
    QVERIFY(back.loadImage("/home/dov/doc/one.png"));
    // Two characters of 6 columns each: the file holds both A and B, so the second save did
    // replace the first.
    QCOMPARE(back.getWidth(), 12);
    QCOMPARE(MessageBoxService::history().size(), 1);   // the print question
}

void TestPicEdit::saveQuestionOfANewPicture()
{
    Window w;
    w.type("A");
    QTest::mouseClick(w.child("pushButtonNew"), Qt::LeftButton);   // "保存" is the default answer
    QCOMPARE(MessageBoxService::history().value(0).text, QString("图片已经改变，是否保存?"));
    DialogSaveFile *dialog = w.page->saveDialog();
    QVERIFY(dialog->isVisible());
    dialog->findChild<QLineEdit *>("lineEdit")->setText("first");
    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButtonSave"), Qt::LeftButton);
    QVERIFY(QFile::exists(w.root.path("/home/dov/doc/first.png")));
    // Saving under the name also finishes the New that raised the question: the canvas is back to
    // its blank width of 300, with no file name and no unsaved change.
    QCOMPARE(w.page->picWidget()->getWidth(), 300);
    QVERIFY(w.page->currentFile().isEmpty());
    QVERIFY(!w.page->picWidget()->isModified());
}

void TestPicEdit::fontEditingNeedsTheRights()
{
    Window w;
    QPushButton *zk = w.child("pushButtonZKEdit");
    QVERIFY(!zk->isEnabled());
    // Level 4 is tried while the button is still disabled, so the check shows that a call to
    // updateAuthorization does not enable it by itself.
    w.page->updateAuthorization(4);
    QVERIFY(!zk->isEnabled());
    w.page->updateAuthorization(2);
    QVERIFY(zk->isEnabled());
    QTest::mouseClick(zk, Qt::LeftButton);
    QVERIFY(w.page->picWidget()->fontEditMode);
    QCOMPARE(zk->text(), QString("返回信息编辑"));
    shot(w.window, "picedit-fontlibrary.png");
    QTest::mouseClick(zk, Qt::LeftButton);
    QVERIFY(!w.page->picWidget()->fontEditMode);
    QCOMPARE(zk->text(), QString("字库编辑"));
}

void TestPicEdit::glyphCanvasAndLeaving_data()
{
    QTest::addColumn<int>("lattice");
    QTest::newRow("5 dots") << 0;
    QTest::newRow("12 dots") << 3;
    QTest::newRow("16 dots") << 4;
    QTest::newRow("24 dots") << 6;
}

void TestPicEdit::glyphCanvasAndLeaving()
{
    // The glyph being edited shows whole, bottom row included; leaving starts a fresh
    // picture, so Save does not go over the one opened before.
    QFETCH(int, lattice);
    Window w;
    w.window->setCurrentWidget(w.tab);
    w.type("A");
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
        return r.customButtons.isEmpty() ? int(r.defaultButton) : 1;   // not printed now
    });
    w.page->onSaveASFile("/home/dov/doc/before", false);
    QCOMPARE(w.page->currentFile(), QString("/home/dov/doc/before.png"));
    // Without this level the font-library button stays disabled and the click below would do
    // nothing.
    w.page->updateAuthorization(2);
    QPushButton *zk = w.child("pushButtonZKEdit");
    QTest::mouseClick(zk, Qt::LeftButton);
    w.child<QComboBox>("comboBoxLattice")->setCurrentIndex(lattice);
    w.type("A");
    run(50);
    auto *area = w.child<QScrollArea>("scrollArea");
    PicWidget *grid = w.page->picWidget();
    // An empty canvas would fit the viewport trivially, so the grid must first be shown to hold at
    // least the rows of the smallest glyph.
    QVERIFY(grid->rows >= 5);
    QVERIFY2(grid->height() <= area->viewport()->height(),
             qPrintable(QString("%1 > %2").arg(grid->height()).arg(area->viewport()->height())));
    // A maximum of 0 means there is nothing to scroll to, so no row is hidden below the edge.
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);

    QTest::mouseClick(zk, Qt::LeftButton);
    QVERIFY(w.page->currentFile().isEmpty());
    QVERIFY(w.child<QLabel>("labelFileName")->text().isEmpty());
}

// The page in the window in real time with the panel's serial peers: typing, the flash timer
// and the slow ticks must not trip over each other.
void TestPicEdit::editingInRealTime()
{
    Window w(ScreenWindowRig::RealTime);
    w.window->setCurrentWidget(w.tab);
    w.window->activateWindow();
    PicWidget *grid = w.page->picWidget();
    // A round removes the A again and ends with the cursor at 0, so the next AB goes in ahead of
    // the B's already there: the line ends at 6 after one round, 12 after two and 30 after five.
    for (int i = 0; i < 5; ++i) {
        w.type("AB");
        // Real waiting lets timers and serial traffic run between the typing and the clicks, which
        // is where they could disturb the cursor or the text.
        QTest::qWait(120);
        QTest::mouseClick(w.child("pushButtonLeft"), Qt::LeftButton);
        QTest::mouseClick(w.child("pushButtonDeleteChar"), Qt::LeftButton);
    }
    QTest::qWait(600);
    QVERIFY(grid->flashEnabled);
    QCOMPARE(grid->cursorCol, 0);
    QCOMPARE(grid->getLineEnd(0), 5 * 6);   // each round left one "B"
    // Plain text must not have left anything in the grid that reads as a variable.
    QCOMPARE(grid->readVar(w.store, 0), 0);
}

QTEST_MAIN(TestPicEdit)
#include "tst_picedit.moc"
