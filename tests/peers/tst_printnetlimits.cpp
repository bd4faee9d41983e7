// The production-server client against a server that floods or stalls it
// (tests/peers/production_server.py): a reply is cut off past its size limit or at its
// deadline, memory stays flat, and the used-code reports queued behind a stalled one go out.
// The kept reports load whole at the next start, in today's file and an earlier version's.
#include "ProductionServer.h"
#include "TestRoot.h"

#include "net/PrintNet.h"
#include "platform/PanelPaths.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString UsedPath = QStringLiteral("/VORMS/APSServer/ECode/UsedProductUniqueCode");
const QString FetchPath = QStringLiteral("/VORMS/APSServer/ECode/GetProductUniqueCode");

// Resident-set figures of this process in kB: "VmRSS" now, "VmHWM" its peak.
qint64 statusKb(const char *field)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Starts the peak afresh at what is resident now.
bool resetPeak()
{
    QFile f("/proc/self/clear_refs");
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A kept used-code report as the client writes it; "n" tells them apart, the content makes
// 1,000 of them far more than 1 MB.
QByteArray keptReport(int n)
{
    QJsonObject o{{"ProductUniqueCode", QString("UC%1").arg(n)},
                  {"ProductionTask", "4411"},
                  {"PrintingContent", QString(1200, QChar('w'))},
                  {"EquipmentUniqueCode", "M-7"},
                  {"StartingMeters", "0"},
                  {"ProductNumber", "12"},
                  {"Coordinates", PrintNet::siteCoordinates()}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString codeOf(const QByteArray &report)
{
    return QJsonDocument::fromJson(report).object().value("ProductUniqueCode").toString();
}

} // namespace

class TestPrintNetLimits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void floodedOrStalledRequestEnds_data();
    void floodedOrStalledRequestEnds();
    void reportsBehindAStalledOneGoOut();
    void keptReportsLoadWhole_data();
    void keptReportsLoadWhole();

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<ProductionServer> m_server;
};

void TestPrintNetLimits::init()
{
    m_root = std::make_unique<TestRoot>();
    m_server = std::make_unique<ProductionServer>();
    m_server->write("drip", "1");
    m_server->setTask(QJsonObject{{"ProductUniqueCode", "UC1"}, {"ProductPlanQty", 12}});
}

void TestPrintNetLimits::cleanup()
{
    m_server.reset();
    m_root.reset();
}

void TestPrintNetLimits::floodedOrStalledRequestEnds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fetch");      // a task fetch, else a used-code report
    QTest::addColumn<QString>("message");
    QTest::newRow("fetch, 300 MB body") << "huge" << true << "通信失败";
    QTest::newRow("fetch, chunked flood") << "flood" << true << "通信失败";
    QTest::newRow("fetch, a byte every second") << "drip" << true << "连接到远程主机超时";
    QTest::newRow("report, 300 MB body") << "huge" << false << "通信失败";
    QTest::newRow("report, chunked flood") << "flood" << false << "通信失败";
    QTest::newRow("report, a byte every second") << "drip" << false << "连接到远程主机超时";
}

void TestPrintNetLimits::floodedOrStalledRequestEnds()
{
    QFETCH(QString, mode);
    QFETCH(bool, fetch);
    QFETCH(QString, message);
    QVERIFY(m_server->start());
    m_server->setMode(mode.toLatin1().constData());
    PrintNet::Config config;
    config.deadlineMs = 3000;   // the drip's one byte a second never leaves the link silent 5 s
    PrintNet net(nullptr, config);
    QSignalSpy failed(&net, &PrintNet::json_server_error);
    QSignalSpy fetched(&net, &PrintNet::receiveJSONDatafinish);

    QVERIFY(resetPeak());
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    if (fetch)
        net.PrintNetGetData(m_server->url(FetchPath), "M-7");
    else
        net.postUsedCode(m_server->url(UsedPath), 12);
    QVERIFY(waitFor([&] { return failed.size() > 0; }, config.deadlineMs + 5000));
    const qint64 ms = t.elapsed();
    const qint64 grownKb = statusKb("VmHWM:") - before;
    qInfo("%s: ended after %lld ms, peak resident memory %lld kB above the start", qPrintable(mode), ms,
          grownKb);
    QVERIFY2(ms < config.deadlineMs + 2000, qPrintable(QString::number(ms)));
    QVERIFY2(grownKb < 32 * 1024, qPrintable(QString::number(grownKb)));
    QCOMPARE(net.getMessege(), message);
    QCOMPARE(fetched.size(), 0);
    JSON_DATA task;
    net.getJson_data(&task);
    QCOMPARE(task.ProductUniqueCode[0], '\0');
    // A report cut off stays kept for the next try.
    QCOMPARE(net.pendingCount(), fetch ? 0 : 1);
    // The server saw its answer cut off, not finished.
    QVERIFY(waitFor([&] { return !m_server->lines("aborted.log").isEmpty(); }, 6000));
}

void TestPrintNetLimits::reportsBehindAStalledOneGoOut()
{
    // Two tasks' reports; the server stalls the first one's answer, then serves again.
    QVERIFY(m_server->start());
    m_server->setMode("drip");
    PrintNet::Config config;
    config.deadlineMs = 2500;
    PrintNet net(nullptr, config);
    const QString url = m_server->url(UsedPath);
    net.postUsedCode(url, 12);
    QVERIFY(waitFor([&] { return m_server->attempts(UsedPath) == 1; }, 3000));
    net.postUsedCode(url, 13);
    QCOMPARE(net.pendingCount(), 2);
    m_server->setMode("ok");
    // What the server timer does every second.
    QVERIFY(waitFor([&] {
        net.retryPending(url);
        return m_server->reports(UsedPath).size() == 2;
    }, config.deadlineMs + 6000));
    const QList<QJsonObject> taken = m_server->reports(UsedPath);
    QCOMPARE(taken[0].value("body").toObject().value("ProductNumber").toString(), QString("12"));
    QCOMPARE(taken[1].value("body").toObject().value("ProductNumber").toString(), QString("13"));
    QVERIFY(waitFor([&] { return net.pendingCount() == 0; }, 2000));
    QVERIFY(!QFile::exists(m_root->path(PrintNet::pendingPanelPath())));
}

void TestPrintNetLimits::keptReportsLoadWhole_data()
{
    QTest::addColumn<bool>("earlierArray");   // the file an earlier version wrote
    QTest::newRow("one report a line") << false;
    QTest::newRow("earlier version's array") << true;
}

void TestPrintNetLimits::keptReportsLoadWhole()
{
    QFETCH(bool, earlierArray);
    QByteArray file;
    if (earlierArray) {
        QJsonArray list;
        for (int i = 0; i < 1000; ++i)
            list << QString::fromUtf8(keptReport(i));
        file = QJsonDocument(list).toJson();
    } else {
        for (int i = 0; i < 1000; ++i)
            file += keptReport(i) + '\n';
    }
    QVERIFY(file.size() > 1 << 20);
    QVERIFY(m_root->writeFile(PrintNet::pendingPanelPath(), file));

    // The next report joins them; nothing listens on the server's port, so all stay kept.
    {
        PrintNet net;
        QCOMPARE(net.pendingCount(), 1000);
        QVERIFY(!net.pendingFull());
        net.traversJson(QJsonObject{{"ProductUniqueCode", "UC-NEW"}});
        QSignalSpy failed(&net, &PrintNet::json_server_error);
        net.postUsedCode(m_server->url(UsedPath), 12);
        QVERIFY(waitFor([&] { return failed.size() > 0; }, 5000));
        QCOMPARE(net.pendingCount(), 1001);
    }
    const QList<QByteArray> lines = m_root->readFile(PrintNet::pendingPanelPath()).split('\n');
    QCOMPARE(lines.size(), 1002);   // one report a line, the last one ended
    QCOMPARE(codeOf(lines[0]), QString("UC0"));
    QCOMPARE(codeOf(lines[999]), QString("UC999"));
    QCOMPARE(codeOf(lines[1000]), QString("UC-NEW"));

    // A restart loads all of them again; a bound below their number refuses new tasks.
    PrintNet again;
    QCOMPARE(again.pendingCount(), 1001);
    PrintNet::Config small;
    small.maxPending = 1001;
    PrintNet bounded(nullptr, small);
    QCOMPARE(bounded.pendingCount(), 1001);
    QVERIFY(bounded.pendingFull());
}

QTEST_GUILESS_MAIN(TestPrintNetLimits)
#include "tst_printnetlimits.moc"
