/*
 * Checks the power controller link over a socat serial pair, with a responder at the far end
 * playing the controller. Each case lays out its own root before the link opens its port, since
 * the port has to exist by then. Queries run against scripted replies, heartbeats are read back as
 * raw bytes, and a root with no pair covers the closed port, where calls return 0.
 */
#include "PowerResponder.h"
#include "SocatPair.h"
#include "TestRoot.h"
#include "core/PowerLink.h"

#include <QtTest>

class TestPowerLink : public QObject {
    Q_OBJECT
private slots:
    void powerSource_data();
    void powerSource();
    void heartbeat();
    void portMissing();
};

void TestPowerLink::powerSource_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("strayByte");
    QTest::addColumn<int>("expected");

    QTest::newRow("timed power-on") << QByteArray("PS\x02", 3) << 0 << false << 2;
    QTest::newRow("key switch") << QByteArray("PS\x01", 3) << 0 << false << 1;
    QTest::newRow("stray byte before the query") << QByteArray("PS\x02", 3) << 0 << true << 2;
    QTest::newRow("other reply") << QByteArray("PX\x02", 3) << 0 << false << 0;
    QTest::newRow("only PS") << QByteArray("PS") << 0 << false << 0;
    // The explicit length 4 keeps the bytes after the embedded zero; the code byte is then 0, and
    // the 2 behind it must not be taken.
    QTest::newRow("zero byte cuts the reply") << QByteArray("PS\x00\x02", 4) << 0 << false << 0;
    // Expecting 0 holds only while PowerLink::replyWaitMs is below these 400 ms.
    QTest::newRow("late reply") << QByteArray("PS\x02", 3) << 400 << false << 0;
    QTest::newRow("no reply") << QByteArray() << 0 << false << 0;
}

void TestPowerLink::powerSource()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, delayMs);
    QFETCH(bool, strayByte);
    QFETCH(int, expected);

    TestRoot root;
    SocatPair pair(root.path("/dev/ttyO4"), root.path("/tmp/peer"));
    QVERIFY(pair.start());
    PowerResponder controller(pair.peerEnd(), reply, delayMs);
    QVERIFY(controller.isOpen());

    PowerLink link;
    link.comForPower_init();
    QVERIFY(link.isOpen());
    // P and 2 already wait in the link when the query starts; the result must still come from the
    // PS reply.
    if (strayByte) {
        controller.sendNow(QByteArray("P\x02", 2));
        QTest::qWait(50);
    }
    QCOMPARE(int(link.getPowerSource()), expected);
    // Shows the query went out, so an expected 0 does not come from a silent link.
    QVERIFY(controller.received().contains("PS"));
    if (delayMs > PowerLink::replyWaitMs)
        QTest::qWait(delayMs);   // let the late reply land before the pair goes away
}

void TestPowerLink::heartbeat()
{
    TestRoot root;
    SocatPair pair(root.path("/dev/ttyO4"), root.path("/tmp/peer"));
    QVERIFY(pair.start());
    PowerResponder controller(pair.peerEnd(), {}, 0);

    PowerLink link;
    link.comForPower_init();
    QCOMPARE(link.Heartbeat(1), 2);
    QCOMPARE(link.Heartbeat(0), 2);
    QTRY_COMPARE_WITH_TIMEOUT(controller.received(), QByteArray("PUPD"), 2000);
}

void TestPowerLink::portMissing()
{
    TestRoot root;
    PowerLink link;
    // Each ignoreMessage covers one message and fails the test if it never comes, so it is
    // repeated before every call.
    QTest::ignoreMessage(QtDebugMsg, "uart for power is not open!");
    link.comForPower_init();
    QVERIFY(!link.isOpen());
    QTest::ignoreMessage(QtDebugMsg, "uart for power not open!");
    QCOMPARE(link.Heartbeat(1), 0);
    QTest::ignoreMessage(QtDebugMsg, "uart for power not open!");
    QCOMPARE(link.Heartbeat(0), 0);
    QTest::ignoreMessage(QtDebugMsg, "uart for power not open!");
    QCOMPARE(int(link.getPowerSource()), 0);
}

QTEST_GUILESS_MAIN(TestPowerLink)
#include "tst_powerlink.moc"
