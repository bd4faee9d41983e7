// The production-server client and the remote data on the print against a real HTTP server
// (tests/peers/production_server.py), the window on the simulated panel in virtual time.
#include "ProductionServer.h"
#include "TestRoot.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "window/Ui_InkJetPrinter.h"
#include "window/NetworkManager.h"
#include "net/PrintNet.h"
#include "window/Ui_NetworkManager.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "print/TextRenderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

namespace {

// Moves only the virtual clock, in 10 ms steps, and serves the event loop after each one so that
// timers fire in order. A span that is no multiple of 10 rounds up: run(1010) makes 101 steps,
// run(5) still makes one. Hardly any real time passes, so network replies need waitFor() instead.
void run(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 10) {
        ClockService::instance().advance(10);
        QCoreApplication::processEvents();
    }
}

// Real time for the network: replies arrive through the event loop.
bool waitFor(const std::function<bool()> &done, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    // The virtual clock stands still here unless done() itself calls run(). A condition that never
    // holds turns the call into a plain pause of ms.
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Asked once more after the loop, so a condition that calls run() moves the clock one step
    // further even after it has held.
    return done();
}

// The defaults leave the switching mode at 0. StartMetre carries a fraction on purpose, as the
// client stores a whole number.
QJsonObject task(const QString &unique, int plan, int switching = 0)
{
    // The task keys stand inside a nested object, as some servers send them.
    return QJsonObject{{"Code", 0},
                       {"Data", QJsonObject{{"ProductUniqueCode", unique},
                                            {"QRCodeContent", "QR-" + unique},
                                            {"PrintingContent", "LOT 7"},
                                            {"ProductPlanQty", plan},
                                            {"ProductionTask", 4411},
                                            {"StartMetre", 12.9},
                                            {"TaskSwitchingMode", switching}}}};
}

} // namespace

// Each test function, and each data row, gets its own root, server and window from init(), so no
// pending report or counter carries over. The store, screen and page pointers are taken from the
// window and must not be used after it is deleted.
class TestProductionServer : public QObject {
    Q_OBJECT
    TestRoot *root = nullptr;
    InkJetPrinter *window = nullptr;
    SysPara *store = nullptr;
    MainWindow *screen = nullptr;
    NetworkManager *page = nullptr;
    ProductionServer *server = nullptr;

    // Only starts the request: the slot is called directly, its question is answered by the
    // responder, and the reply arrives later through the event loop. Callers therefore wait on the
    // label, the timer or the text.
    void fetch()
    {
        page->on_GetJsonpushButton_clicked();
    }
    QString label() const { return page->form()->messege_info_label->text(); }
    QString uniqueCode() const
    {
        return QString::fromUtf8(store->jsonData.ProductUniqueCode);
    }

private slots:
    void init()
    {
        // The root comes first, and the clock turns virtual before the window exists, so the
        // window's start-up already runs on test files and test time.
        root = new TestRoot(true);
        FontTable::loadFontFolder();
        ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        hadGetIndoorTemperature = 0;
        MessageBoxService::clearHistory();
        // Answers a box with Ok where it is offered, otherwise with its default button, so no
        // question holds up the test.
        MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
            return r.buttons & MessageBoxService::Ok ? int(MessageBoxService::Ok) : int(r.defaultButton);
        });
        server = new ProductionServer;
        server->setMode("ok");
        QVERIFY(server->start());
        const InkJetPrinter::Config windowPorts = freeWindowPorts();
        window = new InkJetPrinter(nullptr, nullptr, windowPorts);
        window->show();
        store = window->sysPara;
        screen = qobject_cast<MainWindow *>(window->widget(0));
        page = window->form->tabNetworkManager;
        QVERIFY(screen && page);
        const quint8 ip[4] = {127, 0, 0, 1};
        // The server picks its port at start, so the address can be stored only now. The page is
        // refreshed afterwards to take up the new values.
        std::memcpy(store->para.serverIp, ip, 4);
        store->para.serverPort = server->port;
        std::strcpy(store->para.deviceCode, "M-7");
        page->updateSysStatusToUI();
        run(200);
    }
    void cleanup()
    {
        // The window goes first, while the server, the root and the virtual clock it works with
        // still exist.
        window->close();
        delete window;
        delete server;
        delete root;
        ClockService::instance().setReal();
        MessageBoxService::clearResponder();
    }

    void taskIsPrintedAndStopsAtThePlan()
    {
        // The unique code contains markup characters, so the later text checks fail if it is ever
        // read as rich text instead of literally.
        server->setTask(task("UC<b>0001</b>", 3));
        fetch();
        QCOMPARE(label(), QString("获取数据中..."));
        QVERIFY(waitFor([&] { return label() == QString("JSON获取成功!"); }));
        QCOMPARE(uniqueCode(), QString("UC<b>0001</b>"));
        // 12.9 was sent; the fraction is cut off, not rounded.
        QCOMPARE(store->jsonData.StartMetre, 12);
        QVERIFY(page->serverTimerRunning());
        QFile fetches(server->state.filePath("fetches.log"));
        QVERIFY(fetches.open(QIODevice::ReadOnly));
        // The whole log is compared, so a second fetch would fail here too. The device code set in
        // init() appears as EquipmentCode.
        QCOMPARE(fetches.readAll().trimmed(),
                 QByteArray("/VORMS/APSServer/ECode/GetProductUniqueCode?EquipmentCode=M-7"));

        // The message: content, code picture and the unique code as literal text.
        QVERIFY(waitFor([&] { return screen->textEditor()->toPlainText().contains("UC<b>0001</b>"); }, 3000));
        MyTextEdit *text = screen->textEditor();
        QVERIFY2(text->toPlainText().startsWith("LOT 7"), qPrintable(text->toPlainText()));
        QVERIFY(text->toHtml().contains("modbusQR.bmp"));
        QVERIFY(QFile::exists(root->path("/home/dov/doc/modbusQR.bmp")));

        // Print it: what the head marks is the composed message, dot for dot.
        store->devOp->controlReclaimTankOpen(true);
        // Waits up to 400 steps of 100 ms, which is 40 s of virtual time, for the tank to report
        // open.
        for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
            run(100);
        QVERIFY(store->status.reclaimTankOpen);
        store->devOp->simPanel()->setProductsPerSecond(2);
        auto *start = screen->findChild<QPushButton *>("pushButtonStartPrint");
        // Qt drops a click on a disabled button, so the button is enabled by hand first.
        start->setEnabled(true);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(screen->printOn() && screen->printRunning());
        // Any earlier mark is removed, so the picture read below was written during this print. At
        // 2 products a second, 1200 ms covers about two of the three planned, and the print is
        // still running.
        QFile::remove(SimHead::markFile());
        run(1200);
        const QImage mark(SimHead::markFile());
        QVERIFY(!mark.isNull());
        mark.save(QString(TARVEL_BIN_DIR) + "/../production-task-print.png");
        // The 2-D code's picture stands in the mark module for module, with the unique code after it.
        const QImage qr = QImage(root->path("/home/dov/doc/modbusQR.bmp")).convertToFormat(QImage::Format_RGB32);
        // Without a real size the search below would compare no dots and match at once.
        QVERIFY(qr.width() > 10 && qr.height() > 10);
        int found = -1;
        // Tries the positions column by column over the 40 rows of the head and keeps the leftmost
        // column where the whole picture fits. Both loops end as soon as found is set.
        for (int x = 0; x + qr.width() <= mark.width() && found < 0; ++x)
            for (int y = 0; y + qr.height() <= 40 && found < 0; ++y) {
                bool same = true;
                // A pixel darker than 128 must be a dot and a lighter one must be blank, so a
                // solid black area does not pass as the code.
                for (int i = 0; i < qr.width() && same; ++i)
                    for (int j = 0; j < qr.height() && same; ++j)
                        same = SimHead::dot(mark, x + i, y + j) == (qGray(qr.pixel(i, j)) < 128);
                if (same)
                    found = x;
            }
        // The content text stands before the code, so a match in the first columns would mean that
        // the text is missing.
        QVERIFY2(found > 20, "code not in the mark");
        int inkAfter = 0;
        // Counts dots from one column past the right edge of the code, where the unique code is
        // printed.
        for (int c = found + qr.width() + 1; c < mark.width(); ++c)
            for (int r = 0; r < 40; ++r)
                inkAfter += SimHead::dot(mark, c, r);
        QVERIFY(inkAfter > 100);
        QVERIFY(mark.width() > 80);

        // At three products the server timer reports the used code and stops the print.
        QVERIFY(waitFor([&] {
            // The clock has to move inside the condition, because products are counted in virtual
            // time; the 20000 ms limit is real time.
            run(100);
            return !screen->printRunning();
        }, 20000));
        QVERIFY(waitFor([&] { return !server->reports("UsedProductUniqueCode").isEmpty(); }));
        const QJsonObject used = server->reports("UsedProductUniqueCode").first().value("body").toObject();
        QCOMPARE(used.value("ProductUniqueCode").toString(), QString("UC<b>0001</b>"));
        QCOMPARE(used.value("ProductNumber").toString(), QString("3"));
        // The task number went out as a JSON number and comes back as a string, like the product
        // number.
        QCOMPARE(used.value("ProductionTask").toString(), QString("4411"));
        QCOMPARE(used.value("EquipmentUniqueCode").toString(), QString("M-7"));
        QCOMPARE(server->reports("UsedProductUniqueCode").first().value("type").toString(),
                 QString("application/json"));
        QCOMPARE(store->para.planCounter, 0);
        // Taken by the server: nothing stays pending.
        QVERIFY(waitFor([&] { return page->printNet()->pendingCount() == 0; }));
        QVERIFY(!QFile::exists(root->path(PrintNet::pendingPanelPath())));
    }

    void stateEveryTwentySeconds()
    {
        // A plan of 1000 is out of reach here, so only the state reports can appear.
        server->setTask(task("UC2", 1000));
        fetch();
        QVERIFY(waitFor([&] { return page->serverTimerRunning(); }));
        run(19000);
        QVERIFY(waitFor([] { return true; }, 300));
        QCOMPARE(server->reports("SubmitEquipmentCurrentState").size(), 0);
        // 19000 + 1010 ms is just past the first 20 s beat, and another 20000 ms is just past the
        // second. The clock stands still while the replies are awaited, so the sums stay exact.
        run(1010);
        QVERIFY(waitFor([&] { return server->reports("SubmitEquipmentCurrentState").size() == 1; }));
        run(20000);
        QVERIFY(waitFor([&] { return server->reports("SubmitEquipmentCurrentState").size() == 2; }));
        QVERIFY(server->reports("UsedProductUniqueCode").isEmpty());
    }

    void misbehaviour_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("garbage body") << "garbage" << "通信失败";
        QTest::newRow("closed mid-body") << "close" << "远程主机关闭连接";
        QTest::newRow("500") << "error500" << "通信失败";
        QTest::newRow("refused") << "refused" << "远程主机拒绝连接";
        QTest::newRow("slow") << "slow" << "连接到远程主机超时";
    }
    void misbehaviour()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        // A good task comes first, so there is a stored code and a composed message that the
        // failed fetch must leave untouched.
        server->setTask(task("GOOD", 1000));
        fetch();
        QVERIFY(waitFor([&] { return label() == QString("JSON获取成功!"); }));
        QVERIFY(waitFor([&] { return screen->textEditor()->toPlainText().contains("GOOD"); }, 3000));
        const QString before = screen->textEditor()->toHtml();

        server->setTask(task("NEW", 1000));
        // A refused connection needs a port with no listener, so the server is stopped; the other
        // rows change only how it answers.
        if (mode == "refused")
            server->stop();
        else
            server->setMode(mode.toLatin1().constData());
        fetch();
        // The client still holds the success text of the first fetch, so the wait is for that to
        // change. The limit is raised to 12 s for the row that ends in the client's timeout.
        QVERIFY(waitFor([&] { return page->printNet()->getMessege() != QString("JSON获取成功!"); }, 12000));
        QCOMPARE(page->printNet()->getMessege(), message);
        run(1000);
        QCOMPARE(label(), message);
        QCOMPARE(uniqueCode(), QString("GOOD"));
        run(500);
        QCOMPARE(screen->textEditor()->toHtml(), before);
    }

    void planReachedOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("posts");   // used-code reports the server receives
        QTest::newRow("server takes the report") << "ok" << 1;
        QTest::newRow("first post fails") << "failfirst" << 2;
    }
    void planReachedOnce()
    {
        // A task of 12 printed on the simulated head: one used-code report (a failed one sent
        // again, never twice taken), one stop, and the state reports on their 20 s beat.
        QFETCH(QString, mode);
        QFETCH(int, posts);
        // The tank is opened before the fetch, since it may take many virtual seconds that would
        // otherwise count towards the 20 s beat.
        store->devOp->controlReclaimTankOpen(true);
        for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
            run(100);
        QVERIFY(store->status.reclaimTankOpen);
        server->setMode(mode.toLatin1().constData());
        server->setTask(task("UC12", 12));
        fetch();
        QVERIFY(waitFor([&] { return label() == QString("JSON获取成功!"); }));
        const QDateTime fetched = ClockService::instance().now();
        // Takes a moment counted from the fetch, not a delay: at(20500) after at(19500) moves on
        // by about one second. The steps of 100 ms may overshoot slightly, which the 500 ms
        // margins around each beat absorb.
        auto at = [&](qint64 ms) {   // virtual time since the fetch, the network served meanwhile
            while (fetched.msecsTo(ClockService::instance().now()) < ms) {
                run(100);
                waitFor([] { return false; }, 5);
            }
            // A real pause with the clock at rest, so that reports already on their way reach the
            // server before they are counted.
            waitFor([] { return false; }, 300);
        };
        // The status log is shared by the whole process and may hold stops of earlier tests, so
        // only the difference from stopsBefore counts.
        auto stops = [] {
            int n = 0;
            for (const QString &line : RunStatusLog::instance().text().split('\n'))
                n += line.endsWith(QStringLiteral(":停止打印"));
            return n;
        };
        // Twelve products at 4 a second take about 3 s, well before the first state report.
        store->devOp->simPanel()->setProductsPerSecond(4);
        auto *start = screen->findChild<QPushButton *>("pushButtonStartPrint");
        start->setEnabled(true);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(screen->printRunning());
        const int stopsBefore = stops();

        QVERIFY(waitFor([&] {
            run(100);
            return !screen->printRunning();
        }, 20000));
        QVERIFY(fetched.msecsTo(ClockService::instance().now()) < 19000);
        at(19500);
        QCOMPARE(server->reports("SubmitEquipmentCurrentState").size(), 0);
        at(20500);
        QCOMPARE(server->reports("SubmitEquipmentCurrentState").size(), 1);
        at(39500);
        QCOMPARE(server->reports("SubmitEquipmentCurrentState").size(), 1);
        at(40500);
        QCOMPARE(server->reports("SubmitEquipmentCurrentState").size(), 2);

        const QList<QJsonObject> used = server->reports("UsedProductUniqueCode");
        QCOMPARE(used.size(), 1);
        QCOMPARE(used.first().value("body").toObject().value("ProductUniqueCode").toString(), QString("UC12"));
        QCOMPARE(used.first().value("body").toObject().value("ProductNumber").toString(), QString("12"));
        // Attempts include the post that failed, while reports() holds only the one taken: 2
        // against 1 in the failfirst row.
        QCOMPARE(server->attempts("UsedProductUniqueCode"), posts);
        QCOMPARE(stops() - stopsBefore, 1);
        QCOMPARE(page->printNet()->pendingCount(), 0);
        QCOMPARE(store->para.planCounter, 0);
        QCOMPARE(store->status.fpgaStatus.totalCount, 0u);
    }

    void failedUsedCodeReportIsKeptAndDelivered()
    {
        server->setTask(task("KEEP", 2));
        fetch();
        QVERIFY(waitFor([&] { return page->serverTimerRunning(); }));
        // The mode changes only after the task has arrived, so the fetch succeeds and just the
        // report fails.
        server->setMode("error500");
        // Sets the count past the plan of 2 without printing; the next tick of the server timer
        // then finds the plan reached.
        store->para.planCounter = 5;
        run(1010);
        QVERIFY(waitFor([&] { return label() == QString("通信失败") || QFile::exists(root->path(PrintNet::pendingPanelPath())); }));
        // The count is cleared although the post failed, so the same plan is not reached again on
        // the next tick; the kept report carries the result from here on.
        QCOMPARE(store->para.planCounter, 0);
        QVERIFY(QFile::exists(root->path(PrintNet::pendingPanelPath())));
        QCOMPARE(page->printNet()->pendingCount(), 1);
        // Kept across a restart of the client.
        PrintNet again;
        // A second client object finds the report through the file alone.
        QCOMPARE(again.pendingCount(), 1);
        server->setMode("ok");
        QVERIFY(waitFor([&] {
            // Each poll moves the clock by one second, so the client's next try comes due.
            run(1000);
            return !server->reports("UsedProductUniqueCode").isEmpty();
        }));
        const QJsonObject used = server->reports("UsedProductUniqueCode").first().value("body").toObject();
        QCOMPARE(used.value("ProductUniqueCode").toString(), QString("KEEP"));
        // The planned quantity of the task, not the count reached.
        QCOMPARE(used.value("ProductNumber").toString(), QString("2"));
        QVERIFY(waitFor([&] { return page->printNet()->pendingCount() == 0; }));
        QVERIFY(!QFile::exists(root->path(PrintNet::pendingPanelPath())));
        // Three more seconds give a delivered report the chance to go out twice, which it must
        // not.
        run(3000);
        QCOMPARE(server->reports("UsedProductUniqueCode").size(), 1);
    }
};

QTEST_MAIN(TestProductionServer)
#include "tst_productionserver.moc"
