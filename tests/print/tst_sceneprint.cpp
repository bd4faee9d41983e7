// A graphic scene on the simulated panel as an operator meets it: items added on the scene
// board and typed in the text editor, the reclaim tank opened, Start pressed, and what the
// head marks on the next products.

#include "MarkInk.h"
#include "ScreenWindowRig.h"

#include "core/DevOp.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/FormScenedlg.h"
#include "editors/MyView.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/SceneEditOption.h"
#include "editors/TextEditOption.h"
#include "editors/TextMessageDocument.h"
#include "window/InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "print/PrintData.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

// Two views of the same scene board: the first runs on simulated time through to the printed dots,
// the second in real time to let edits and queued updates interleave.
class TestScenePrint : public QObject {
    Q_OBJECT
private slots:
    void sceneIsPrinted();
    void editingInRealTime();
};

namespace {
// Short name for moving the rig's simulated time; editingInRealTime() uses QTest::qWait() instead.
void run(qint64 ms) { ScreenWindowRig::run(ms); }

// The rig's window already switched to scene editing, with pointers to the panels the tests click
// on. The pointers are looked up once in the constructor and belong to the screen, not to this
// struct.
struct Window : ScreenWindowRig {
    SceneEditOption *panel;
    FormScenedlg *form;
    TextEditOption *textPanel;

    explicit Window(int flags = 0) : ScreenWindowRig(flags | ScreenWindowRig::Shown)
    {
        // The mode is set in the stored parameters and also announced to the window, so that both
        // agree before the panels are fetched.
        store->para.editMode = 2;
        window->onchangeEditMode(2);
        panel = screen->sceneEditOption();
        form = panel->sceneForm();
        textPanel = qobject_cast<TextEditOption *>(screen->getTexteditOption());
    }
    // Finds a button by its object name at any depth below the parent. An unknown name gives null,
    // so a renamed button in the form breaks the clicks that use it.
    QPushButton *button(QObject *parent, const char *name) { return parent->findChild<QPushButton *>(name); }
    // Add on the board, the item's content in the text editor, Done.
    PicTextItem *addItem(const QString &html)
    {
        QTest::mouseClick(button(form, "addButton"), Qt::LeftButton);
        screen->textEditor()->setHtml(html);
        QTest::mouseClick(button(textPanel, "bottonSave"), Qt::LeftButton);
        // QGraphicsScene lists items from the top of the stack down, so the newest of equally
        // ranked items comes first. value(0) yields null on an empty scene, which callers check
        // with QVERIFY.
        return asPicTextItem(screen->getPicScene()->items().value(0));
    }
};
} // namespace

void TestScenePrint::sceneIsPrinted()
{
    Window w;
    QVERIFY(w.form && w.form->isVisible());
    run(200);

    SysPara *store = w.store;
    store->para.counter1 = {999, 5, 1, 0, 5};
    // Marks counter 1 as not yet loaded, so the values set above are not taken for ones already in
    // use.
    store->status.cnt1Loaded = 0;
    qrOption_t &qr = store->para.qrOption;
    qr.codeType = 1;
    // The same 21 by 21 size is passed to codeTag() below; the option and the item have to agree.
    qr.imageWidth = qr.imageHeight = 21;
    std::memset(qr.prefix, 0, sizeof qr.prefix);
    std::strcpy(qr.prefix, "SCENE-42");

    // Text, a three-digit counter 1 and a QR code, side by side.
    QFont font(QStringLiteral("wenquanyi"));
    font.setPixelSize(12);
    PicTextItem *text = w.addItem("<span style=\" font-family:'wenquanyi'; font-size:9pt;\">LOT</span>");
    // The counter's tag needs its width up front, so a single digit is measured in the editor and
    // multiplied by the three digits.
    const int digitWidth = w.textPanel->getSingleDigitWidth(12);
    PicTextItem *counter =
        w.addItem(TextMessageDocument::digitTag(Public::getType(7), 3, 13, 3 * digitWidth, 7));
    PicTextItem *code = w.addItem(TextMessageDocument::codeTag(10, 21, 21));
    QVERIFY(text && counter && code);
    QCOMPARE(w.screen->getPicScene()->items().size(), 3);
    QCOMPARE(text->toPlainText(), QString("LOT"));
    run(100);   // the board's size label and alignment

    store->devOp->controlReclaimTankOpen(true);
    // Polls in steps of 100 ms for at most 40 s of simulated time, so a tank that never opens
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
        run(100);
    QVERIFY(store->status.reclaimTankOpen);

    // Head and spy are attached before Start is pressed, so that the first product's mark is not
    // missed.
    SimHead *head = SimHead::attach(w.store->devOp->simPanel());
    QSignalSpy marks(head, &SimHead::marked);
    QPushButton *start = w.button(w.screen, "pushButtonStartPrint");
    // A click on a disabled button is ignored, so the button is enabled by hand first.
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY2(w.screen->printOn() && w.screen->printRunning(), qPrintable(MessageBoxService::history().isEmpty()
             ? QString("not printing") : MessageBoxService::history().last().text));

    // Places in the print: the scene's left edge is column 0, the FPGA adds three blank ones.
    const QRectF bounds = w.screen->getPicScene()->itemsBoundingRect();
    // Item positions are relative to the scene, print columns to its left edge. An item 40 to the
    // right of that edge has start column 40 in the status and appears at column 43 of the mark.
    const int textCol = int(text->x() - bounds.left()) + 3;
    const int textCols = int(text->boundingRect().width());
    const SysStatus &s = store->status;
    // Only the counter and the code become variable fields; the plain text is part of the fixed
    // picture.
    QCOMPARE(int(s.variNum), 1);
    QCOMPARE(int(s.vars[0].startColPos), int(counter->x() - bounds.left()));
    QCOMPARE(int(s.qrVarNum), 1);
    const QrVar &q = store->print.qrVars[0];
    QCOMPARE(int(q.startColPos), int(code->x() - bounds.left()));

    for (int i = 0; i < 400 && marks.size() < 3; ++i)
        run(100);
    QCOMPARE(marks.size(), 3);
    QList<QImage> m;
    for (const QList<QVariant> &args : marks)
        m << args.at(1).value<QImage>();
    // The file holds the latest mark, here the third. Both images are converted to one format
    // because QImage treats different formats as unequal.
    const QImage onDisk(SimHead::markFile());
    QCOMPARE(onDisk.convertToFormat(QImage::Format_RGB32), m[2].convertToFormat(QImage::Format_RGB32));

    const vars_t &v = s.vars[0];
    const int counterCol = v.startColPos + 3;
    // Both row limits are inclusive, hence the + 1: rows 2 to 14 make 13.
    const int counterRows = v.endRowPos - v.startRowPos + 1;
    for (int i = 0; i < 3; ++i) {
        // The thresholds ask for a minimum of ink in each item's place, not for an exact pattern,
        // so small changes in the font do not matter.
        QVERIFY2(inkIn(m[i], textCol, 0, textCols, 20) > 10, "text");
        QVERIFY2(inkIn(m[i], counterCol, v.startRowPos, v.width, counterRows) > 5, "counter");
        QVERIFY2(inkIn(m[i], q.startColPos + 3, q.startRowPos, q.width, q.height) > 50, "code");
    }
    // The counter advances from product to product; the rest of the mark stays.
    auto region = [&](const QImage &mark, bool inCounter) {
        QString bits;
        for (int c = 0; c < SimHead::columns(mark); ++c) {
            const bool inside = c >= counterCol && c < counterCol + v.width;
            if (inside != inCounter)
                continue;
            for (int r = 0; r < SimHead::rows(mark); ++r)
                bits += SimHead::dot(mark, c, r) ? '#' : '.';
        }
        return bits;
    };
    // All three pairs are compared, as a counter that merely flipped between two values would pass
    // the first two checks.
    QVERIFY(region(m[0], true) != region(m[1], true));
    QVERIFY(region(m[1], true) != region(m[2], true));
    QVERIFY(region(m[0], true) != region(m[2], true));
    QCOMPARE(region(m[1], false), region(m[0], false));
    QCOMPARE(region(m[2], false), region(m[0], false));
}

// The board in the window in real time, with the panel's serial peers running: edits,
// the pad and the queued size display must not trip over each other.
void TestScenePrint::editingInRealTime()
{
    Window w(ScreenWindowRig::RealTime);
    QTest::qWait(300);
    PicTextItem *a = w.addItem("AB");
    PicTextItem *b = w.addItem("CDE");
    // Different pointers confirm that the second Add made a new item and that addItem() returned
    // it.
    QVERIFY(a && b && a != b);
    QTest::qWait(200);
    QLabel *size = w.screen->findChild<QLabel *>("labelTextWidthHeight");
    QVERIFY(size->text().contains("列"));
    QTest::mouseClick(w.button(w.form, "itemFirst"), Qt::LeftButton);
    // Kept as a value before the pad is used. One press right and one down must shift the selected
    // item by exactly one unit each way.
    const QPointF before = w.screen->getPicScene()->selectedItems().value(0)->pos();
    QTest::mouseClick(w.button(w.form, "KeyRight"), Qt::LeftButton);
    QTest::mouseClick(w.button(w.form, "KeyDown"), Qt::LeftButton);
    QCOMPARE(w.screen->getPicScene()->selectedItems().value(0)->pos(), before + QPointF(1, 1));
    QTest::mouseClick(w.button(w.form, "enlargeButton"), Qt::LeftButton);
    QTest::mouseClick(w.button(w.form, "enlargeButton"), Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseClick(w.button(w.form, "previewButton"), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(w.store->status.printWidth > 0);
    // Another tab and back: the board comes back with the grid.
    if (w.window->count() > 1) {
        w.window->setCurrentIndex(1);
        QTest::qWait(100);
        QVERIFY(!w.form->isVisible());
    }
    w.window->setCurrentIndex(0);
    // Called directly so that the handler also runs when the window has a single tab and no index
    // change took place.
    w.screen->onInkJetPrinterCurrentChanged(0);
    QTest::qWait(100);
    QVERIFY(w.form->isVisible());
    QVERIFY(w.screen->getPicScene()->isdrawBackground);
    // The round trip must neither lose nor duplicate the two items added at the start.
    QCOMPARE(w.screen->getPicScene()->items().size(), 2);
}

QTEST_MAIN(TestScenePrint)
#include "tst_sceneprint.moc"
