/*
 * Drives the panel's random code reading and log export on a simulated panel in virtual time, and
 * checks the files and counters left behind. Each test builds a fresh Panel, queues codes in the
 * SimPanel or writes log files below the TestRoot, and fills the shared status record. It then
 * calls one DevOp method: reading appends codes to a text log and sets a full log aside under a
 * name made from the clock, exporting moves the logs to the stick folder. The status fields must
 * be set before the call, since they steer what DevOp does.
 */
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/RandomCodeLog.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {
// Fixed so that names built from the time are predictable: this moment gives rand260227101530.txt.
const QDateTime start(QDate(2026, 2, 27), QTime(10, 15, 30));
const QString logName = "/home/dov/Xrand2.txt";

// The store and its device layer on the simulated panel, in virtual time.
struct Panel {
    // The clock goes virtual before the store is built, so a time read during construction already
    // sees the fixed start. The test root is a member and therefore exists before this body runs.
    Panel()
    {
        ClockService::instance().setVirtual(start);
        store = new SysPara;
        dev = store->devOp;
        sim = dev->simPanel();
    }
    ~Panel()
    {
        // The store owns what dev and sim point to, so both dangle from here on. The root is
        // destroyed after this body and outlives the store.
        delete store;
        ClockService::instance().setReal();
    }
    SysStatus &status() { return store->status; }
    void insertStick() const
    {
        // The mount entry and the folder are separate conditions; exportLogs() removes the folder
        // again to get a mounted stick on which moves fail.
        root.writeFile("/proc/mounts", "rootfs / rootfs rw 0 0\n/dev/sda1 /udisk vfat rw,relatime 0 0\n");
        QDir().mkpath(root.path("/udisk"));
    }
    QStringList files(const QString &panelFolder) const
    {
        return QDir(root.path(panelFolder)).entryList(QDir::Files, QDir::Name);
    }

    TestRoot root;
    SysPara *store = nullptr;
    DevOp *dev = nullptr;
    SimPanel *sim = nullptr;
};
} // namespace

class TestRandomCode : public QObject {
    Q_OBJECT
private slots:
    void collect_data();
    void collect();
    void setAside_data();
    void setAside();
    void twoSetAsidesInOneSecond();
    void exportLogs_data();
    void exportLogs();
};

void TestRandomCode::collect_data()
{
    QTest::addColumn<QList<quint64>>("codes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("leftInFpga");

    QTest::newRow("last six digits") << QList<quint64>{0x123456ull} << 1 << 6 << true << QByteArray("123456 ") << 0;
    // The second code shows that leading zeros are kept: 0x1 at 16 digits becomes fifteen zeros
    // and a 1.
    QTest::newRow("all sixteen") << QList<quint64>{0x1234567890123456ull, 0x0000000000000001ull} << 2 << 16 << true
                                 << QByteArray("1234567890123456 0000000000000001 ") << 0;
    // A 64-bit code has 16 hex digits, so asking for 20 still gives 16.
    QTest::newRow("more than sixteen") << QList<quint64>{0x9876543210987654ull} << 1 << 20 << true
                                       << QByteArray("9876543210987654 ") << 0;
    // With zero digits the code is still taken from the queue and the log is created, but it stays
    // empty.
    QTest::newRow("no digits: log still made") << QList<quint64>{0x42ull} << 1 << 0 << true << QByteArray() << 0;
    // The count in the status record decides, not the queue: the one queued code stays where it
    // is.
    QTest::newRow("none waiting") << QList<quint64>{0x42ull} << 0 << 6 << false << QByteArray() << 1;

    QList<quint64> many;
    QByteArray manyText;
    for (int i = 0; i < 40; ++i) {
        const QByteArray digits = QByteArray::number(1000 + i);
        // Reading "1000" as hexadecimal gives 0x1000, whose last four digits print as "1000"
        // again.
        many << digits.toULongLong(nullptr, 16);   // decimal digits as nibbles
        if (i < 32)
            manyText += digits + ' ';
    }
    QTest::newRow("32 read") << many << 32 << 4 << true << manyText << 8;
    // A count of 33 is refused as a whole rather than cut to 32, so all 40 codes stay queued and
    // no log appears.
    QTest::newRow("33 ignored") << many << 33 << 4 << false << QByteArray() << 40;
}

void TestRandomCode::collect()
{
    QFETCH(QList<quint64>, codes);
    QFETCH(int, count);
    QFETCH(int, digits);
    QFETCH(bool, logged);
    QFETCH(QByteArray, text);
    QFETCH(int, leftInFpga);

    Panel p;
    p.sim->queueRandomCodes(codes);
    p.status().fpgaStatus.randomCount = quint8(count);
    p.status().randomDigits = quint8(digits);
    p.dev->Read_RanddomFromFpga();

    QCOMPARE(QFileInfo::exists(p.root.path(logName)), logged);
    QCOMPARE(p.root.readFile(logName), text);
    QCOMPARE(p.sim->randomCodesWaiting(), leftInFpga);
    QCOMPARE(int(p.status().randomExportCount), 0);
}

void TestRandomCode::setAside_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("setAside");
    // The limit is 3,500,000 bytes and must be exceeded: 3,499,990 + 20 = 3,500,010 is set aside,
    // while 3,499,980 + 20 hits it exactly and stays.
    QTest::newRow("3,499,990 + 20 bytes: set aside") << 3499990 << true;
    QTest::newRow("3,499,980 + 20 bytes: exactly the limit, kept") << 3499980 << false;
}

void TestRandomCode::setAside()
{
    QFETCH(int, before);
    QFETCH(bool, setAside);

    Panel p;
    QVERIFY(p.root.writeFile(logName, QByteArray(before, '7')));
    p.sim->queueRandomCodes({0x123456789ull, 0x987654321ull});
    p.status().fpgaStatus.randomCount = 2;
    p.status().randomDigits = 9;   // 10 bytes per code
    p.dev->Read_RanddomFromFpga();

    const QString aside = "/home/dov/rand260227101530.txt";
    QCOMPARE(QFileInfo::exists(p.root.path(aside)), setAside);
    QCOMPARE(QFileInfo::exists(p.root.path(logName)), !setAside);
    QCOMPARE(QFileInfo(p.root.path(setAside ? aside : logName)).size(), qint64(before + 20));
    // Setting a log aside raises the export counter to 10, a value at which exportLogs() sees an
    // export take place without force.
    QCOMPARE(int(p.status().randomExportCount), setAside ? 10 : 0);
    if (setAside)
        QVERIFY(p.root.readFile(aside).endsWith("123456789 987654321 "));
}

void TestRandomCode::twoSetAsidesInOneSecond()
{
    Panel p;
    for (int round = 0; round < 2; ++round) {
        // The two bytes "1 " push the log over the limit in each round. The fill letter tells
        // afterwards which round a file came from.
        QVERIFY(p.root.writeFile(logName, QByteArray(3500000, char('a' + round))));
        p.sim->queueRandomCodes({0x1ull});
        p.status().fpgaStatus.randomCount = 1;
        p.status().randomDigits = 1;
        p.dev->Read_RanddomFromFpga();
    }
    // The clock stands still, so the second name would collide and gets "_1". The filter also
    // matches Xrand2.txt, so the list proves that the log itself is gone.
    QCOMPARE(p.files("/home/dov").filter("rand"), QStringList({"rand260227101530.txt", "rand260227101530_1.txt"}));
    QVERIFY(p.root.readFile("/home/dov/rand260227101530.txt").startsWith('a'));
    QVERIFY(p.root.readFile("/home/dov/rand260227101530_1.txt").startsWith('b'));
}

void TestRandomCode::exportLogs_data()
{
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("force");
    QTest::addColumn<int>("logBytes");   // -1: no log
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("stickFolder");
    QTest::addColumn<QStringList>("onStick");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QString>("message");

    const QString done = "随机码文件导出完成.";
    const QStringList all{"rand250101080000.txt", "rand260227101530.txt"};
    // An unforced export of a small log depends on the counter: 5 is not yet due, while 6 and 10
    // in the rows below are. The message reports completion even when nothing was due.
    QTest::newRow("small log, not due") << 5 << 0 << 200 << true << true << QStringList() << 5 << done;
    QTest::newRow("forced: counter keeps its value") << 5 << 1 << 200 << true << true << all << 5 << done;
    QTest::newRow("counted: counter back to 0") << 10 << 0 << 200 << true << true << all << 0 << done;
    QTest::newRow("full log, not forced") << 0 << 0 << 3500001 << true << true << all << 0 << done;
    QTest::newRow("no log: set-aside logs still go") << 6 << 0 << -1 << true << true
                                                    << QStringList{"rand250101080000.txt"} << 0 << done;
    // A failed export leaves the counter at 10 and the logs in place, so a later call can try
    // again.
    QTest::newRow("no stick mounted") << 10 << 0 << 200 << false << true << QStringList() << 10
                                      << "未检测到U盘，随机码文件未导出!";
    QTest::newRow("mounted but moves fail") << 10 << 1 << 200 << true << false << QStringList() << 10
                                            << "随机码文件导出U盘失败!";
}

void TestRandomCode::exportLogs()
{
    QFETCH(int, countBefore);
    QFETCH(int, force);
    QFETCH(int, logBytes);
    QFETCH(bool, stick);
    QFETCH(bool, stickFolder);
    QFETCH(QStringList, onStick);
    QFETCH(int, countAfter);
    QFETCH(QString, message);

    Panel p;
    if (stick)
        p.insertStick();
    if (stickFolder)
        QDir().mkpath(p.root.path("/udisk"));
    else
        QDir(p.root.path("/udisk")).removeRecursively();
    if (logBytes >= 0)
        QVERIFY(p.root.writeFile(logName, QByteArray(logBytes, '5')));
    QVERIFY(p.root.writeFile("/home/dov/rand250101080000.txt", "1 2 3 "));
    p.status().randomExportCount = quint8(countBefore);

    QCOMPARE(p.dev->RandTxtBakup(char(force)), message);

    QCOMPARE(p.files("/udisk"), onStick);
    QCOMPARE(int(p.status().randomExportCount), countAfter);
    // The current log gets a time-stamped name on the stick, while a log set aside earlier keeps
    // its own.
    const bool logMoved = onStick.contains("rand260227101530.txt");
    QCOMPARE(QFileInfo::exists(p.root.path(logName)), logBytes >= 0 && !logMoved);
    QCOMPARE(QFileInfo::exists(p.root.path("/home/dov/rand250101080000.txt")), onStick.isEmpty());
    if (logMoved)
        QCOMPARE(QFileInfo(p.root.path("/udisk/rand260227101530.txt")).size(), qint64(logBytes));
}

QTEST_GUILESS_MAIN(TestRandomCode)
#include "tst_randomcode.moc"
