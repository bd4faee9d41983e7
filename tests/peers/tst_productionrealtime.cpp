// The production server (tests/peers/production_server.py) against the whole window in real
// time, its control tick and the simulated panel's serial peers running, each question
// answered only after the loop has ticked on: a task of 12 printed ends in one used-code
// report and one stop; a full store of kept reports refuses the next task with a message and
// sends them.
#include "ProductionServer.h"
#include "ScreenWindowRig.h"

#include "core/RunStatusLog.h"
#include "window/Ui_InkJetPrinter.h"
#include "window/NetworkManager.h"
#include "net/PrintNet.h"
#include "window/Ui_NetworkManager.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <cstring>

namespace {

const QString UsedPath = QStringLiteral("UsedProductUniqueCode");

int stopLines()
{
    int n = 0;
    for (const QString &line : RunStatusLog::instance().text().split('\n'))
        n += line.endsWith(QStringLiteral(":停止打印"));
    return n;
}

struct ServerWindow {
    ProductionServer server;
    std::unique_ptr<ScreenWindowRig> rig;
    NetworkManager *page = nullptr;
    QStringList asked;   // texts of the boxes, in order

    explicit ServerWindow(const std::function<void(TestRoot &)> &prepare = {})
    {
        if (!server.start())
            return;
        rig = std::make_unique<ScreenWindowRig>(ScreenWindowRig::Shown | ScreenWindowRig::RealTime, prepare);
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            asked << r.text;
            QTest::qWait(1200);   // ticks, replies and reports go on while the box is open
            return r.buttons & MessageBoxService::Ok ? int(MessageBoxService::Ok) : int(r.defaultButton);
        });
        page = rig->window->form->tabNetworkManager;
        SysPara *store = rig->store;
        const quint8 ip[4] = {127, 0, 0, 1};
        std::memcpy(store->para.serverIp, ip, 4);
        store->para.serverPort = server.port;
        std::strcpy(store->para.deviceCode, "M-7");
        page->updateSysStatusToUI();
    }
    bool ready() const { return rig && page; }
    QString label() const { return page->form()->messege_info_label->text(); }
    void getData() { page->form()->GetJsonpushButton->click(); }
};

} // namespace

class TestProductionRealTime : public QObject {
    Q_OBJECT
private slots:
    void taskOfTwelve();
    void fullStoreOfKeptReports();
};

void TestProductionRealTime::taskOfTwelve()
{
    ServerWindow w;
    QVERIFY(w.ready());
    ScreenWindowRig &rig = *w.rig;
    w.server.setTask(QJsonObject{{"ProductUniqueCode", "UC12"}, {"QRCodeContent", "QR-UC12"},
                                 {"PrintingContent", "LOT 12"}, {"ProductPlanQty", 12},
                                 {"ProductionTask", 4412}, {"TaskSwitchingMode", 0}});
    rig.store->devOp->controlReclaimTankOpen(true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.store->status.reclaimTankOpen, 60000);
    w.getData();
    QCOMPARE(w.asked.value(0), QString("是否去获取数据!"));
    QTRY_COMPARE_WITH_TIMEOUT(w.label(), QString("JSON获取成功!"), 8000);
    QElapsedTimer sinceFetch;
    sinceFetch.start();
    QTRY_VERIFY_WITH_TIMEOUT(rig.screen->textEditor()->toPlainText().contains("UC12"), 5000);
    rig.sim->setProductsPerSecond(6);
    const int stopsBefore = stopLines();
    auto *start = rig.screen->findChild<QPushButton *>("pushButtonStartPrint");
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(rig.screen->printRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.screen->printRunning(), 15000);
    QVERIFY2(sinceFetch.elapsed() < 18000, "the state report would come before the stop");

    // Until the first state report and a few ticks past it.
    QTRY_COMPARE_WITH_TIMEOUT(w.server.reports("SubmitEquipmentCurrentState").size(), 1, 25000);
    QTest::qWait(3000);
    const QList<QJsonObject> used = w.server.reports(UsedPath);
    QCOMPARE(used.size(), 1);
    QCOMPARE(w.server.attempts(UsedPath), 1);
    QCOMPARE(used.first().value("body").toObject().value("ProductUniqueCode").toString(), QString("UC12"));
    QCOMPARE(stopLines() - stopsBefore, 1);
    QCOMPARE(w.server.reports("SubmitEquipmentCurrentState").size(), 1);
    QCOMPARE(rig.store->para.planCounter, 0);
    QCOMPARE(rig.store->status.fpgaStatus.totalCount, 0u);
}

void TestProductionRealTime::fullStoreOfKeptReports()
{
    // The store is full from the last run.
    const int bound = PrintNetConfig().maxPending;
    ServerWindow w([bound](TestRoot &root) {
        QByteArray file;
        for (int i = 0; i < bound; ++i)
            file += QStringLiteral(R"({"ProductUniqueCode":"OLD%1","ProductNumber":"12"})").arg(i).toUtf8() + '\n';
        root.writeFile(PrintNet::pendingPanelPath(), file);
    });
    QVERIFY(w.ready());
    QCOMPARE(w.page->printNet()->pendingCount(), bound);
    w.server.setTask(QJsonObject{{"ProductUniqueCode", "NEXT"}, {"ProductPlanQty", 12}});

    // No task while they wait: the operator is told, and they go out.
    w.getData();
    const QString full = QString("未上报的已用码已达%1条，上报完成前不能获取新数据").arg(bound);
    QCOMPARE(w.asked, QStringList{full});
    QCOMPARE(w.label(), full);
    QVERIFY(w.server.lines("fetches.log").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(w.page->printNet()->pendingCount(), 0, 60000);
    const QList<QJsonObject> taken = w.server.reports(UsedPath);
    QCOMPARE(taken.size(), bound);
    QCOMPARE(taken.first().value("body").toObject().value("ProductUniqueCode").toString(), QString("OLD0"));
    QCOMPARE(taken.last().value("body").toObject().value("ProductUniqueCode").toString(),
             QString("OLD%1").arg(bound - 1));
    QVERIFY(!QFile::exists(w.rig->root.path(PrintNet::pendingPanelPath())));

    // Then the next task comes.
    w.getData();
    QCOMPARE(w.asked.last(), QString("是否去获取数据!"));
    QTRY_COMPARE_WITH_TIMEOUT(w.label(), QString("JSON获取成功!"), 8000);
    QCOMPARE(QString::fromUtf8(w.rig->store->jsonData.ProductUniqueCode), QString("NEXT"));
}

QTEST_MAIN(TestProductionRealTime)
#include "tst_productionrealtime.moc"
