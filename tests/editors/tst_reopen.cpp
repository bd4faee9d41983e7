// A new operator on the simulated panel: composes "LOT", a counter and a production date on
// the main screen, saves the message, prints, restarts the program, and prints again. The
// message comes back by itself and the head marks the same.

#include "FreePorts.h"
#include "TestRoot.h"
#include "../peers/tst_modbuspeer.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "editors/DialogInsertVari.h"
#include "editors/DialogSaveFile.h"
#include "editors/TextEditOption.h"
#include "window/InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "print/TextRenderer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

class TestReopen : public QObject {
    Q_OBJECT
private slots:
    void savedMessagePrintsTheSameAfterRestart();
    void remoteRequestsReachThePanel();
};

namespace {

// Moves the virtual clock in 10 ms steps and handles events after each, so work started by one
// step is done before the next. The time is rounded up to whole steps: 25 gives three steps, 30
// ms. The clock must already be virtual.
void run(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 10) {
        ClockService::instance().advance(10);
        QCoreApplication::processEvents();
    }
}

// Presses a button of the panel the way a finger does.
void press(QWidget *parent, const char *name)
{
    auto *b = parent->findChild<QPushButton *>(name);
    // On failure this returns from the helper only; the calling test goes on with its next
    // statement.
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Queues the choice before clicking, so that it can run from an event loop turning inside the
// click. The buttons are checked in the order given, and accept() then closes the dialog. The
// names are captured by value because the call may outlive this function's arguments.
void chooseVariable(TextEditOption *panel, const QStringList &buttons)
{
    DialogInsertVari *dlg = panel->variDialog();
    QTimer::singleShot(0, dlg, [dlg, buttons] {
        for (const QString &name : buttons)
            dlg->findChild<QRadioButton *>(name)->setChecked(true);
        dlg->accept();
    });
    press(panel, "buttonInsertVari");
}

// One run of the program: the constructor builds the window and the destructor closes it. Two
// Sessions in a row under one TestRoot act as a restart, with the files in that root carried over.
struct Session {
    InkJetPrinter *window = nullptr;
    MainWindow *screen = nullptr;
    TextEditOption *panel = nullptr;
    SysPara *store = nullptr;

    Session()
    {
        const InkJetPrinter::Config windowPorts = freeWindowPorts();
        // A global outlives the window because the process itself does not restart; without this
        // reset the second Session would start with the first one's value.
        hadGetIndoorTemperature = 0;
        window = new InkJetPrinter(nullptr, nullptr, windowPorts);
        window->show();
        // Borrowed from the window, like screen and panel, and valid only until the destructor
        // deletes it.
        store = window->sysPara;
        screen = qobject_cast<MainWindow *>(window->widget(0));
        // Stays null if the main screen is not found, which is why the tests check the pointers
        // before using them.
        panel = screen ? screen->findChild<TextEditOption *>() : nullptr;
        run(200);
    }
    ~Session()
    {
        // Delivers the close event while the window is still whole; delete alone would not.
        window->close();
        delete window;
    }
    MyTextEdit *text() const { return screen->textEditor(); }

    // Opens the reclaim tank, starts, lets a product pass, stops; returns the mark.
    QImage printOnce()
    {
        store->devOp->controlReclaimTankOpen(true);
        // Waits at most 400 x 100 ms, 40 seconds of virtual time, and leaves as soon as the tank
        // reports open. A null image tells the caller that printing never got under way.
        for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
            run(100);
        if (!store->status.reclaimTankOpen)
            return QImage();
        auto *start = screen->findChild<QPushButton *>("pushButtonStartPrint");
        // A click on a disabled button is ignored, so the button is enabled first; the stop button
        // below is treated the same way.
        start->setEnabled(true);
        QTest::mouseClick(start, Qt::LeftButton);
        if (!screen->printRunning())
            return QImage();
        // Removes the mark of an earlier print. If nothing is printed in the next 2.5 seconds of
        // virtual time, loading the file gives a null image instead of an old mark.
        QFile::remove(SimHead::markFile());
        run(2500);
        const QImage mark(SimHead::markFile());
        auto *stop = screen->findChild<QPushButton *>("pushButtonStopPrint");
        stop->setEnabled(true);
        QTest::mouseClick(stop, Qt::LeftButton);
        return mark;
    }
};

} // namespace

void TestReopen::savedMessagePrintsTheSameAfterRestart()
{
    // Declared outside both Session blocks, so the saved message is still there for the second
    // start.
    TestRoot root(true);
    FontTable::loadFontFolder();
    // Both prints carry the date, so it must not change between them. The clock starts at nine in
    // the morning, and the steps taken below add up to about a minute and a half at most.
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });

    QString composed;
    QImage first;
    {
        Session s;
        QVERIFY(s.screen && s.panel);
        s.text()->setFocus();
        QTest::keyClicks(s.text(), "LOT");
        chooseVariable(s.panel, {"radioButtonVar1", "radioButtonDigital4"});
        chooseVariable(s.panel, {"radioButtonCurDate"});
        // Taken before saving, as the reference for the text that the second Session loads by
        // itself.
        composed = s.text()->toHtml();
        QVERIFY(QRegularExpression(TextRenderer::DigitTagPattern).match(composed).hasMatch());
        QVERIFY(composed.contains(":/81/image/curDate8.bmp"));

        // Save: the save dialog asks for a name.
        press(s.panel, "bottonSave");
        // The click has returned with this dialog still open, so the test can type into it
        // directly, without a queued call as in chooseVariable().
        DialogSaveFile *save = s.panel->saveDialog();
        QVERIFY(save->isVisible());
        QTest::keyClicks(save->findChild<QLineEdit *>(), "lot");
        press(save, "pushButtonSave");
        // The name was typed as "lot"; the dialog adds the folder and the suffix.
        QVERIFY(QFile::exists(root.path("/home/dov/doc/lot.html")));
        QCOMPARE(s.screen->findChild<QLabel *>("labelOpenedFileName")->text(), QStringLiteral("lot.html"));

        first = s.printOnce();
        QVERIFY(!first.isNull());
    }

    // The program starts again in the same panel.
    run(5000);
    {
        Session s;
        QVERIFY(s.screen && s.panel);
        QCOMPARE(s.panel->currentPath(), QStringLiteral("/home/dov/doc/lot.html"));
        QCOMPARE(s.screen->findChild<QLabel *>("labelOpenedFileName")->text(), QStringLiteral("lot.html"));
        // Each variable is one embedded object in the text and reads as a single U+FFFC: first the
        // counter, then the date.
        QCOMPARE(s.text()->toPlainText(), QString("LOT\uFFFC\uFFFC"));
        // Compares from the body tag on, leaving the document head out.
        const auto body = [](const QString &h) { return h.mid(h.indexOf("<body")); };
        QCOMPARE(body(s.text()->toHtml()), body(composed));

        const QImage second = s.printOnce();
        QVERIFY(!second.isNull());
        // Both marks are written out before they are compared, because a failed check leaves the
        // function at once and the pictures would then be lost.
        first.save(QString(TARVEL_BIN_DIR) + "/../reopen-first.png");
        second.save(QString(TARVEL_BIN_DIR) + "/../reopen-second.png");
        QCOMPARE(second.size(), first.size());
        QVERIFY(second == first);

        // Letters, counter digits and the date are all there: ink across the whole mark.
        const int cols = SimHead::columns(first);
        // Counts columns, not dots: the break leaves a column at its first dot, so a dense mark
        // confined to a few columns cannot reach the limit.
        int inkedColumns = 0;
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < SimHead::rows(first); ++r)
                if (SimHead::dot(first, c, r)) {
                    ++inkedColumns;
                    break;
                }
        QVERIFY2(inkedColumns > 40, qPrintable(QString::number(inkedColumns)));
    }

    MessageBoxService::clearResponder();
    ClockService::instance().setReal();
}

void TestReopen::remoteRequestsReachThePanel()
{
    TestRoot root(true);
    FontTable::loadFontFolder();
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
    QVERIFY(root.writeFile("/home/dov/doc/line2.html", "<p>LINE 2</p><p>B</p>"));
    // Put in place beforehand; the openFile signal emitted at the end then stands for the network
    // transfer.
    QVERIFY(root.writeFile("/home/dov/doc/received.html", "<p>RECEIVED</p>"));
    {
        Session s;
        QVERIFY(s.panel);
        // The server has to be up before the master connects. QTRY_COMPARE keeps handling events
        // while it polls, which the start-up and the later remote requests rely on.
        QTRY_COMPARE(s.window->modbusServer->getModbusStatus(), 1);
        mbtest::Master master(s.window->modbusPort());
        QVERIFY(master.connected());

        // The master names a message in registers 56-105.
        QByteArray name = QByteArray("line2.html").leftJustified(100, '\0', true);
        std::vector<uint16_t> regs(50);
        // The first character of each pair goes into the low byte: "li" (0x6C, 0x69) becomes
        // 0x696C.
        for (int r = 0; r < 50; ++r)
            regs[r] = uint16_t(quint8(name[2 * r]) | (quint8(name[2 * r + 1]) << 8));
        QCOMPARE(modbus_write_registers(master.ctx(), 56, 50, regs.data()), 50);
        // A successful write only says that the server has replied; the panel opens the file
        // afterwards, so the path is polled.
        QTRY_COMPARE(s.panel->currentPath(), QStringLiteral("/home/dov/doc/line2.html"));
        QCOMPARE(s.text()->toPlainText(), QStringLiteral("LINE 2\nB"));

        // Character spacing in 134, line spacing in 135.
        QCOMPARE(modbus_write_register(master.ctx(), 134, 2), 1);
        QCOMPARE(modbus_write_register(master.ctx(), 135, 3), 1);
        QTRY_COMPARE(s.store->para.lineSpace, 3);
        // Needs no waiting of its own: register 134 was written before 135, whose value has just
        // arrived.
        QCOMPARE(s.store->para.charSpace, 2);
        // Goes through both paragraphs, since the new spacing must reach the whole message and not
        // just the block with the cursor.
        for (QTextBlock b = s.text()->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().bottomMargin(), 2.0);

        // A file received over the network and accepted is opened too.
        emit s.window->openFile("/home/dov/doc/received.html", false);
        QTRY_COMPARE(s.panel->currentPath(), QStringLiteral("/home/dov/doc/received.html"));
        QCOMPARE(s.text()->toPlainText(), QStringLiteral("RECEIVED"));
    }
    // The responder and the clock are shared by the whole process, so both are put back for
    // whatever runs next.
    MessageBoxService::clearResponder();
    ClockService::instance().setReal();
}

QTEST_MAIN(TestReopen)
#include "tst_reopen.moc"
