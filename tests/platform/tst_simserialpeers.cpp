// The simulated panel's own serial peers, in real time through the program's serial links:
// the power controller on /dev/ttyO4 and the display and wire gauge on /dev/ttyUSB0.

#include "TestRoot.h"
#include "core/PowerLink.h"
#include "core/Uart2Link.h"
#include "core/Uart2Store.h"
#include "peers/SocatPair.h"
#include "platform/SimPanel.h"
#include "platform/SimPowerController.h"
#include "platform/SimRtuLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

struct LineStore : Uart2Store {
    quint8 open = 0;
    quint8 ext = 1;
    quint8 uart2Open() const override { return open; }
    void setUart2Open(quint8 v) override { open = v; }
    quint8 extDevices() const override { return ext; }
    QByteArray lastMessagePath() const override { return "/home/dov/doc/LINE7.txt"; }
    quint32 productCount() const override { return 0; }
    quint32 cnt1ReadBack() const override { return 0; }
    quint32 cnt2ReadBack() const override { return 0; }
    void takeStatusFrame(const QByteArray &) override {}
};

// The control loop's rhythm: one receive poll per 10 ms.
void polls(Uart2Link &link, int n)
{
    for (int i = 0; i < n; ++i) {
        QTest::qWait(10);
        link.recUart2();
    }
}

} // namespace

class TestSimSerialPeers : public QObject {
    Q_OBJECT
private slots:
    void powerController_data();
    void powerController();
    void gaugeAndDisplay_data();
    void gaugeAndDisplay();
    void existingLinkStays();
    void danglingLinkReplaced();
};

void TestSimSerialPeers::powerController_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("key switch") << 1;
    QTest::newRow("timer") << 2;
}

void TestSimSerialPeers::powerController()
{
    QFETCH(int, source);
    TestRoot root;
    {
        SimPanel sim;
        sim.startSerialPeers();
        QVERIFY(sim.powerController());
        QVERIFY(QFileInfo(root.path("/dev/ttyO4")).isSymLink());
        sim.powerController()->setPowerSource(char(source));

        PowerLink link;
        link.comForPower_init();
        QVERIFY(link.isOpen());
        QCOMPARE(int(link.getPowerSource()), source);
        QCOMPARE(link.Heartbeat(1), 2);
        QCOMPARE(link.Heartbeat(1), 2);
        QCOMPARE(link.Heartbeat(0), 2);
        QTRY_COMPARE_WITH_TIMEOUT(sim.powerController()->commands(),
                                  (QList<QByteArray>{"PS", "PU", "PU", "PD"}), 2000);
    }
    // The panel takes its link with it.
    QVERIFY(!QFileInfo(root.path("/dev/ttyO4")).isSymLink());
}

void TestSimSerialPeers::gaugeAndDisplay_data()
{
    QTest::addColumn<int>("diameter");
    QTest::newRow("1750") << 1750;
    QTest::newRow("high byte only") << 0x0100;
}

void TestSimSerialPeers::gaugeAndDisplay()
{
    QFETCH(int, diameter);
    TestRoot root;
    SimPanel sim;
    sim.startSerialPeers();
    QVERIFY(sim.rtuLine());
    sim.rtuLine()->setWireDiameter(quint16(diameter));

    LineStore store;
    Uart2Link link(&store);
    link.uart2Init();
    QCOMPARE(int(store.open), 1);
    // The loop's turns: gauge query, display update, as the 1 s tick alternates them.
    link.RecDim();
    polls(link, 10);
    QCOMPARE(int(link.wireDim()), diameter);
    QCOMPARE(link.gaugeMissCount(), 0);
    link.DatToDisp2();
    polls(link, 10);
    QTRY_COMPARE_WITH_TIMEOUT(sim.rtuLine()->displayFrames().size(), 1, 2000);
    const QByteArray frame = sim.rtuLine()->displayFrames().first();
    QCOMPARE(frame.size(), 21);
    QCOMPARE(frame.mid(7, 10), QByteArray("LINE7     "));
    QCOMPARE(int(quint8(frame.at(17)) << 8 | quint8(frame.at(18))), diameter / 10);
    // Print start: query and display frame at once; the gauge reply still comes on its own.
    sim.rtuLine()->setWireDiameter(quint16(diameter + 20));
    link.DatToDisp("LINE7", false);
    polls(link, 15);
    QCOMPARE(int(link.wireDim()), diameter + 20);
    QCOMPARE(sim.rtuLine()->gaugeReads(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(sim.rtuLine()->displayFrames().size(), 2, 2000);
    // The greeting and the frames are what the line heard, in order.
    QVERIFY(sim.rtuLine()->heard().first().startsWith(Uart2Link::initText));
}

void TestSimSerialPeers::existingLinkStays()
{
    TestRoot root;
    SocatPair pair(root.path("/dev/ttyO4"), root.path("/tmp/peer"));
    QVERIFY(pair.start());
    const QString target = QFileInfo(root.path("/dev/ttyO4")).symLinkTarget();
    {
        SimPanel sim;
        sim.startSerialPeers();
        QVERIFY(!sim.powerController());
        QVERIFY(sim.rtuLine());   // the other port had no link
        QCOMPARE(QFileInfo(root.path("/dev/ttyO4")).symLinkTarget(), target);
    }
    QCOMPARE(QFileInfo(root.path("/dev/ttyO4")).symLinkTarget(), target);
}

// A run that was killed leaves its links pointing nowhere: the next one plays the peers again.
void TestSimSerialPeers::danglingLinkReplaced()
{
    TestRoot root;
    QDir().mkpath(root.path("/dev"));
    QVERIFY(QFile::link(root.path("/dev/gone"), root.path("/dev/ttyO4")));
    SimPanel sim;
    sim.startSerialPeers();
    QVERIFY(sim.powerController());
    PowerLink link;
    link.comForPower_init();
    QVERIFY(link.isOpen());
    QCOMPARE(int(link.getPowerSource()), 1);
}

QTEST_MAIN(TestSimSerialPeers)
#include "tst_simserialpeers.moc"
