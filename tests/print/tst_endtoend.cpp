// The program on the simulated panel as an operator meets it: type a message in the main
// screen's text widget, open the reclaim tank, press Start, and see what the head prints.

#include "ScreenWindowRig.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "print/TextRenderer.h"

#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void typedMessageIsPrinted();
};

void TestEndToEnd::typedMessageIsPrinted()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown);
    SysPara *store = rig.store;
    SimPanel *sim = rig.sim;
    MainWindow *screen = rig.screen;
    QVERIFY(sim && screen);
    const auto run = &ScreenWindowRig::run;
    run(200);

    // Type the message.
    MyTextEdit *text = screen->textEditor();
    text->setFocus();
    QTest::keyClicks(text, "ABC 123");
    QCOMPARE(text->toPlainText(), QString("ABC 123"));

    // Open the reclaim tank; the control loop notices the open end.
    store->devOp->controlReclaimTankOpen(true);
    for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
        run(100);
    QVERIFY(store->status.reclaimTankOpen);

    // Start.
    auto *start = screen->findChild<QPushButton *>("pushButtonStartPrint");
    QVERIFY(start);
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY2(screen->printOn() && screen->printRunning(), qPrintable(MessageBoxService::history().isEmpty()
             ? QString("not printing") : MessageBoxService::history().last().text));
    QCOMPARE(sim->printControl(), 1);

    // A product passes the head.
    const QString markFile = SimHead::markFile();
    QFile::remove(markFile);
    run(2500);
    QVERIFY(QFile::exists(markFile));
    const QImage mark(markFile);
    QVERIFY(!mark.isNull());

    // The mark holds "ABC 123" in the font's dots: the text drawn on its own, dot for dot,
    // after the FPGA's three blank columns.
    QTextDocument reference;
    reference.setDocumentMargin(0);
    reference.setDefaultFont(text->document()->defaultFont());
    reference.setHtml(text->document()->toHtml());
    const int cols = int(reference.idealWidth());
    QVERIFY(cols > 20);
    const QImage drawn = TextRenderer::drawDocument(&reference, cols);
    int ink = 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < 40; ++r) {
            const bool want = qAlpha(drawn.pixel(c, r)) >= 0x80;
            ink += want;
            QVERIFY2(SimHead::dot(mark, c + 3, r) == want, qPrintable(QString("column %1 row %2").arg(c).arg(r)));
        }
    QVERIFY(ink > 30);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 40; ++r)
            QVERIFY(!SimHead::dot(mark, c, r));
    QVERIFY(RunStatusLog::instance().isOpen() && RunStatusLog::instance().text().contains("开始打印"));

}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
