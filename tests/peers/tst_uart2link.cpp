/*
 * Runs Uart2Link over a pty pair made by SocatPair and checks the bytes it sends and how it reacts
 * to bytes received. Line joins the link, a FakeStore for its settings and results, and the peer
 * end, which is held either raw by the test for exact byte comparison or by RtuSlave, a libmodbus
 * slave playing gauge or display. Updates and queries are sent by direct calls, while reception
 * moves forward only when a test polls recUart2, often through ticks. A frame is judged at the
 * first poll that finds no bytes, so a test must poll once more after the data has arrived.
 */
#include "SocatPair.h"
#include "TestRoot.h"
#include "core/Uart2Link.h"
#include "core/Uart2Store.h"
#include "platform/ClockService.h"

#include <QMutex>
#include <QSerialPort>
#include <QtTest>
#include <atomic>
#include <modbus/modbus.h>
#include <thread>

namespace {

struct FakeStore : Uart2Store {
    // The link sets this to 1 when it opens its port and reads it before working: with 0, sends
    // and polls do nothing even if the port is open.
    quint8 open = 0;
    // The low three bits choose the display: 1 small, 2 big, 3 one that gets no frames. The bits
    // from 3 up choose the big display's value: 0 product count, 1 counter 1, otherwise counter 2.
    // For example 2 | 1 << 3 = 10 is a big display showing counter 1.
    quint8 ext = 1;
    QByteArray path = "/home/dov/doc/ABC.v2.html";
    // The product count is a plain number, but the two counter read-backs hold one decimal digit
    // per four bits: 0x00012345 is shown as 12345.
    quint32 product = 0, cnt1 = 0, cnt2 = 0;
    QList<QByteArray> statusFrames;

    quint8 uart2Open() const override { return open; }
    void setUart2Open(quint8 v) override { open = v; }
    quint8 extDevices() const override { return ext; }
    QByteArray lastMessagePath() const override { return path; }
    quint32 productCount() const override { return product; }
    quint32 cnt1ReadBack() const override { return cnt1; }
    quint32 cnt2ReadBack() const override { return cnt2; }
    void takeStatusFrame(const QByteArray &f) override { statusFrames << f; }
};

// A libmodbus RTU slave on the peer end, served from a thread of its own.
class RtuSlave {
public:
    RtuSlave(const QString &path, int id, int registers)
    {
        m_ctx = modbus_new_rtu(path.toLocal8Bit().constData(), 9600, 'N', 8, 1);
        m_map = modbus_mapping_new(0, 0, registers, 0);
        if (m_ctx) {
            modbus_set_slave(m_ctx, id);
            if (qEnvironmentVariableIsSet("RTU_DEBUG")) modbus_set_debug(m_ctx, 1);
            // After a malformed request libmodbus waits for the response timeout and flushes the
            // line, so the 50 ms set below also keeps that recovery short.
            modbus_set_error_recovery(m_ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
            modbus_set_response_timeout(m_ctx, 0, 50000);
            // Without this limit modbus_receive would block on a quiet line, the thread would not
            // look at m_stop again and the join in the destructor would hang.
            modbus_set_indication_timeout(m_ctx, 0, 50000);
        }
        // A start value that the tests' frames do not write, so a register the master left alone
        // can be told from one it set to zero.
        for (int i = 0; m_map && i < registers; ++i)
            m_map->tab_registers[i] = 0xFFFF;
    }
    ~RtuSlave()
    {
        // The order matters: the thread uses both the context and the mapping, so it has to be
        // stopped and joined before either is freed.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_ctx) {
            modbus_close(m_ctx);
            modbus_free(m_ctx);
        }
        if (m_map)
            modbus_mapping_free(m_map);
    }
    bool start()
    {
        if (!m_ctx || !m_map || modbus_connect(m_ctx) != 0)
            return false;
        // The greeting text of the link is not Modbus and would otherwise be read as the start of
        // the first request.
        modbus_flush(m_ctx);   // whatever the master sent before the slave listened
        m_thread = std::thread([this] {
            uint8_t req[MODBUS_RTU_MAX_ADU_LENGTH];
            while (!m_stop) {
                const int rc = modbus_receive(m_ctx, req);
                // A timeout or a bad frame gives -1 and a request for another slave id gives 0;
                // neither is answered or counted.
                if (rc <= 0)
                    continue;
                // Taken only after the receive, so setRegister and reg do not wait while the line
                // is quiet. The counter rises after the reply has been made, so once handled()
                // shows a request its register writes are in the map.
                QMutexLocker lock(&m_mutex);
                modbus_reply(m_ctx, req, rc, m_map);
                ++m_handled;
            }
        });
        return true;
    }
    void setRegister(int i, quint16 v)
    {
        QMutexLocker lock(&m_mutex);
        m_map->tab_registers[i] = v;
    }
    quint16 reg(int i)
    {
        QMutexLocker lock(&m_mutex);
        return m_map->tab_registers[i];
    }
    int handled() const { return m_handled; }

private:
    modbus_t *m_ctx = nullptr;
    modbus_mapping_t *m_map = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_handled{0};
    QMutex m_mutex;
};

// Appends the checksum in the order GetCRC delivers it, low byte first as Modbus RTU sends it.
// Rows built with this helper rely on GetCRC, which the crc test checks against fixed bytes.
QByteArray withCrc(QByteArray f)
{
    unsigned char crc[2];
    Uart2Link::GetCRC(reinterpret_cast<const unsigned char *>(f.constData()), int(f.size()), crc);
    f.append(char(crc[0]));
    f.append(char(crc[1]));
    return f;
}

// Slave 2, function 3, two data bytes 0x012c = 300, then the CRC fc 09.
const QByteArray gaugeReply300 = QByteArray::fromHex("020302012cfc09");

// A link on one end of a pty pair; the raw peer end or a libmodbus slave on the other.
struct Line {
    // rawPeer: the test holds the peer end itself; open: the link opens its port and the
    // greeting is taken off the line.
    bool start(bool rawPeer, bool open)
    {
        if (!pair.start())
            return false;
        // The peer end is opened before the link, so the greeting is there to be read and compared
        // below.
        if (rawPeer) {
            peer = std::make_unique<PeerEnd>(pair.peerEnd());
            if (!peer->isOpen())
                return false;
        }
        if (open) {
            link.uart2Init();
            if (peer)
                return peer->readUntilQuiet(60, 2000, int(Uart2Link::initText.size())) == Uart2Link::initText;
            // Nobody reads the greeting here; the wait lets it reach the pair, where the flush in
            // RtuSlave::start drops it.
            QTest::qWait(50);
        }
        return true;
    }

    // The declaration order is needed: the pair takes its paths from the root and the link keeps a
    // pointer to the store. Destruction runs the other way, so the link goes before its store and
    // the pair before the root.
    TestRoot root;
    SocatPair pair{root.path("/dev/ttyUSB0"), root.path("/tmp/peer")};
    FakeStore store;
    Uart2Link link{&store};
    std::unique_ptr<PeerEnd> peer;
};

// Control-loop rhythm: one receive poll per 10 ms tick.
void ticks(Uart2Link &link, int n)
{
    // A reply needs at least two ticks to count: one that reads its bytes and a quiet one that
    // ends the frame.
    for (int i = 0; i < n; ++i) {
        ClockService::instance().sleepProcessingEvents(10);
        link.recUart2();
    }
}

} // namespace

class TestUart2Link : public QObject {
    Q_OBJECT
private slots:
    void crc_data();
    void crc();
    void displayText_data();
    void displayText();
    void gaugeQueryOnTheLine();
    void gaugeReply_data();
    void gaugeReply();
    void realGauge();
    void smallDisplayFrame();
    void displayValues_data();
    void displayValues();
    void printStartUpdate_data();
    void printStartUpdate();
    void reopenAfterThirdUpdateWithoutGauge();
    void statusFrame_data();
    void statusFrame();
    void disabledLink();
    void portMissing();
};

void TestUart2Link::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("crc");
    QTest::newRow("check value") << QByteArray("123456789") << QByteArray::fromHex("374b");
    // With no data the start value ffff comes out unchanged.
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("ffff");
    QTest::newRow("gauge query") << QByteArray::fromHex("020300610001") << QByteArray::fromHex("d5e7");
    QTest::newRow("gauge reply") << QByteArray::fromHex("020302012c") << QByteArray::fromHex("fc09");
}

void TestUart2Link::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, crc);
    unsigned char out[2];
    Uart2Link::GetCRC(reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 2), crc);
    const QByteArray frame = data + crc;
    QVERIFY(Uart2Link::ValidCRC(reinterpret_cast<const unsigned char *>(frame.constData()), int(frame.size())));
    QByteArray bad = frame;
    // One flipped bit in the last byte must be enough to fail the check.
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);
    QVERIFY(!Uart2Link::ValidCRC(reinterpret_cast<const unsigned char *>(bad.constData()), int(bad.size())));
    // Lengths below two cannot hold a checksum and must be refused rather than read before the
    // buffer.
    QVERIFY(!Uart2Link::ValidCRC(reinterpret_cast<const unsigned char *>(frame.constData()), 1));
    QVERIFY(!Uart2Link::ValidCRC(reinterpret_cast<const unsigned char *>(frame.constData()), 0));
}

void TestUart2Link::displayText_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("shown");
    // The text is the file name up to its last dot, padded with spaces to ten bytes. A name
    // without a dot gives ten spaces, as an empty path does.
    QTest::newRow("two dots") << QByteArray("/home/dov/doc/ABC.v2.html") << QByteArray("ABC.v2    ");
    QTest::newRow("long name") << QByteArray("/home/dov/doc/LONGMESSAGENAME.html") << QByteArray("LONGMESSAG");
    QTest::newRow("no dot") << QByteArray("/home/dov/doc/NODOT") << QByteArray(10, ' ');
    QTest::newRow("empty") << QByteArray() << QByteArray(10, ' ');
    // Three-byte characters: three fit, the fourth would end inside the tenth byte.
    QTest::newRow("UTF-8 not split") << QString("/home/dov/doc/生产日期批号.html").toUtf8()
                                     << (QString("生产日").toUtf8() + ' ');
    // AB and two characters take 2 + 6 = 8 bytes; a third character would need 11, so two spaces
    // fill the rest.
    QTest::newRow("UTF-8 mixed") << QString("/home/dov/doc/AB生产日期.txt").toUtf8()
                                 << (QString("AB生产").toUtf8() + "  ");
}

void TestUart2Link::displayText()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, shown);
    const QByteArray text = Uart2Link::displayText(path);
    QCOMPARE(text.size(), 10);
    QCOMPARE(text, shown);
}

void TestUart2Link::gaugeQueryOnTheLine()
{
    Line l;
    QVERIFY(l.start(true, false));
    l.link.RecDim();   // no port yet: opens it first
    QCOMPARE(l.store.open, quint8(1));
    // The greeting, then the query: slave 2, function 3, one register at 0x61, and the CRC.
    const QByteArray expected = QByteArray("Uart Init ok.") + QByteArray::fromHex("020300610001d5e7");
    QCOMPARE(l.peer->readUntilQuiet(60, 2000, int(expected.size())), expected);
}

void TestUart2Link::gaugeReply_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("quietPollBetween");
    QTest::addColumn<int>("wireDim");
    QTest::addColumn<int>("missCount");

    // A reply that counts sets the diameter to 300 and clears the misses; one that is refused
    // leaves the 3745 the link starts with and the two misses made beforehand.
    QTest::newRow("whole reply") << QList<QByteArray>{gaugeReply300} << false << 300 << 0;
    QByteArray wrongCrc = gaugeReply300;
    wrongCrc[6] = char(0x08);
    QTest::newRow("one CRC byte wrong") << QList<QByteArray>{wrongCrc} << false << 3745 << 2;
    QTest::newRow("in two polls") << QList<QByteArray>{gaugeReply300.left(3), gaugeReply300.mid(3)} << false << 300 << 0;
    // The quiet poll ends the frame after three bytes, so both halves are judged alone and both
    // are refused.
    QTest::newRow("quiet poll in the middle")
        << QList<QByteArray>{gaugeReply300.left(3), gaugeReply300.mid(3)} << true << 3745 << 2;
    // The checksum is right here, so it is the address 3 that gets the reply refused.
    QTest::newRow("other slave") << QList<QByteArray>{withCrc(QByteArray::fromHex("030302012c"))} << false << 3745 << 2;
}

void TestUart2Link::gaugeReply()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, quietPollBetween);
    QFETCH(int, wireDim);
    QFETCH(int, missCount);

    Line l;
    QVERIFY(l.start(true, true));
    // Two updates without a gauge reply bring the count to 2, so a later 0 proves that the reply
    // cleared it. A third would reopen the port and send the greeting again.
    l.link.DatToDisp2();
    l.link.DatToDisp2();
    QCOMPARE(l.link.gaugeMissCount(), 2);
    l.peer->readUntilQuiet();

    for (const QByteArray &chunk : chunks) {
        l.peer->write(chunk);
        QTest::qWait(30);
        QVERIFY(l.link.recUart2() > 0);
        if (quietPollBetween)
            QCOMPARE(l.link.recUart2(), 0);
    }
    QCOMPARE(l.link.recUart2(), 0);   // the quiet poll ends the frame
    QCOMPARE(int(l.link.wireDim()), wireDim);
    QCOMPARE(l.link.gaugeMissCount(), missCount);
}

void TestUart2Link::realGauge()
{
    Line l;
    QVERIFY(l.start(false, true));
    // 0x62 registers make 0x61, the one the link asks for, the last valid address.
    RtuSlave gauge(l.pair.peerEnd(), 2, 0x62);
    gauge.setRegister(0x61, 300);
    QVERIFY(gauge.start());
    l.store.ext = 3;   // a display type without frames: updates count, the line stays quiet
    l.link.DatToDisp2();
    l.link.DatToDisp2();
    QCOMPARE(l.link.gaugeMissCount(), 2);

    l.link.RecDim();
    // Polls until the value arrives, at most 50 ticks, since the slave answers from its own
    // thread.
    for (int i = 0; i < 50 && l.link.wireDim() != 300; ++i)
        ticks(l.link, 1);
    QCOMPARE(int(l.link.wireDim()), 300);
    QCOMPARE(l.link.gaugeMissCount(), 0);
}

void TestUart2Link::smallDisplayFrame()
{
    Line l;
    QVERIFY(l.start(true, true));
    l.peer->write(gaugeReply300);
    QTest::qWait(30);
    ticks(l.link, 3);
    QCOMPARE(int(l.link.wireDim()), 300);

    l.link.DatToDisp2();
    // Slave 1, function 0x10, six registers from 0 in 12 bytes: ten of text, then 300 / 10 = 30 =
    // 0x001e, then the CRC.
    const QByteArray expected = QByteArray::fromHex("0110000000060c4142432e763220202020001e1740");
    QCOMPARE(l.peer->readUntilQuiet(60, 2000, int(expected.size())), expected);
}

void TestUart2Link::displayValues_data()
{
    QTest::addColumn<int>("ext");
    QTest::addColumn<quint32>("product");
    QTest::addColumn<quint32>("cnt1");
    QTest::addColumn<quint32>("cnt2");
    QTest::addColumn<quint32>("value");

    // No gauge has answered, so the value is 3745 / 10 = 374 with the remainder dropped.
    QTest::newRow("small: diameter / 10") << 1 << 0u << 0u << 0u << 374u;
    // Does not fit 16 bits, so both words matter: 0x0089 goes to register 5 and 0x5440 to register
    // 6.
    QTest::newRow("big: product count") << 2 << 9000000u << 0u << 0u << 0x00895440u;
    QTest::newRow("big: counter 1") << (2 | 1 << 3) << 5u << 0x00012345u << 0x777u << 12345u;
    QTest::newRow("big: counter 2") << (2 | 2 << 3) << 5u << 0x1u << 0x99999999u << 99999999u;
    QTest::newRow("big: other choice, counter 2") << (2 | 7 << 3) << 5u << 0x1u << 0x42u << 42u;
    // 0x1A has a digit above 9, so the whole read-back is shown as 0, not just the bad digit.
    QTest::newRow("big: read-back not digits") << (2 | 1 << 3) << 5u << 0x1Au << 0u << 0u;
}

// A real display slave takes the frames: its registers hold the text and the value.
void TestUart2Link::displayValues()
{
    QFETCH(int, ext);
    QFETCH(quint32, product);
    QFETCH(quint32, cnt1);
    QFETCH(quint32, cnt2);
    QFETCH(quint32, value);

    Line l;
    l.store.ext = quint8(ext);
    l.store.product = product;
    l.store.cnt1 = cnt1;
    l.store.cnt2 = cnt2;
    QVERIFY(l.start(false, true));
    RtuSlave display(l.pair.peerEnd(), 1, 8);
    QVERIFY(display.start());

    l.link.DatToDisp2();
    QTRY_COMPARE_WITH_TIMEOUT(display.handled(), 1, 2000);
    ticks(l.link, 5);   // the display's reply is read and dropped

    const quint16 text[5] = {0x4142, 0x432E, 0x7632, 0x2020, 0x2020};   // "ABC.v2    "
    for (int i = 0; i < 5; ++i)
        QCOMPARE(display.reg(i), text[i]);
    if ((ext & 7) == 1) {
        QCOMPARE(display.reg(5), quint16(value));
        QCOMPARE(display.reg(6), quint16(0xFFFF));   // six registers only
    } else {
        QCOMPARE(display.reg(5), quint16(value >> 16));
        QCOMPARE(display.reg(6), quint16(value));
    }
    // The display's reply must not be taken for a gauge reading.
    QCOMPARE(int(l.link.wireDim()), 3745);
}

void TestUart2Link::printStartUpdate_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("big");
    QTest::addColumn<QByteArray>("frame");
    const QByteArray head = QByteArray::fromHex("01100000");
    // This call sends its text as given, without cutting out the file name: the first ten bytes
    // are "/home/dov/". The value 0x0176 is 374, that is 3745 / 10.
    QTest::newRow("small, path text") << QByteArray("/home/dov/doc/X.html") << false
                                      << withCrc(head + QByteArray::fromHex("00060c") + "/home/dov/" + QByteArray::fromHex("0176"));
    // The big frame has seven registers and carries the undivided 3745 = 0x0ea1 in both value
    // words. The store still says small display, so the argument alone decides the layout.
    QTest::newRow("big, short text") << QByteArray("AB") << true
                                     << withCrc(head + QByteArray::fromHex("00070e") + "AB        " + QByteArray::fromHex("0ea10ea1"));
}

void TestUart2Link::printStartUpdate()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, big);
    QFETCH(QByteArray, frame);

    Line l;
    QVERIFY(l.start(true, false));
    // The port is still closed, so this one call opens it, asks the gauge and then sends the
    // frame.
    l.link.DatToDisp(text.constData(), big);
    const QByteArray expected = Uart2Link::initText + Uart2Link::gaugeQuery + frame;
    QCOMPARE(l.peer->readUntilQuiet(60, 2000, int(expected.size())), expected);
}

void TestUart2Link::reopenAfterThirdUpdateWithoutGauge()
{
    Line l;
    QVERIFY(l.start(true, true));

    // Seven bytes of header, twelve of data and two of CRC.
    const int frame = 21;
    const int init = int(Uart2Link::initText.size());
    for (int i = 0; i < 6; ++i)
        l.link.DatToDisp2();
    const QByteArray line = l.peer->readUntilQuiet(60, 2000, 6 * frame + 2 * init);
    QCOMPARE(line.size(), 6 * frame + 2 * init);
    // The third update finds too many misses and reopens before sending, so the greeting follows
    // two frames, at 42. The count starts afresh and the sixth update reopens again: with a
    // 13-byte greeting that is at 42 + 13 + 63 = 118.
    QCOMPARE(line.indexOf(Uart2Link::initText), 2 * frame);
    QCOMPARE(line.indexOf(Uart2Link::initText, 2 * frame + 1), 2 * frame + init + 3 * frame);
    QVERIFY(l.link.uart2Port()->isOpen());

    // A gauge that answers between updates keeps the port open.
    for (int i = 0; i < 6; ++i) {
        l.link.DatToDisp2();
        l.peer->write(gaugeReply300);
        QTest::qWait(30);
        // One tick reads the reply and the next ends the frame, which clears the miss before the
        // following update.
        ticks(l.link, 2);
    }
    QVERIFY(!l.peer->readUntilQuiet().contains(Uart2Link::initText));
}

void TestUart2Link::statusFrame_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("taken");
    auto make = [](int size, char addr, char mode) {
        QByteArray f(size, '\x5a');
        f[0] = addr;
        f[1] = mode;
        return f;
    };
    // Address 0 is needed, and the length has to suit the letter: 512 bytes pass with S and 192
    // with R, while 300 with S or address 1 is dropped.
    QTest::newRow("512 bytes S") << make(512, 0, 'S') << true;
    QTest::newRow("192 bytes R") << make(192, 0, 'R') << true;
    QTest::newRow("300 bytes S") << make(300, 0, 'S') << false;
    QTest::newRow("512 bytes S, address 1") << make(512, 1, 'S') << false;
}

void TestUart2Link::statusFrame()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, taken);

    Line l;
    QVERIFY(l.start(true, true));
    l.peer->write(frame);
    QTest::qWait(50);
    ticks(l.link, 3);
    QCOMPARE(l.store.statusFrames.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(l.store.statusFrames.first(), frame);
}

void TestUart2Link::disabledLink()
{
    Line l;
    QVERIFY(l.start(true, true));
    l.store.open = 0;   // print settings without a display
    l.link.DatToDisp2();
    l.link.RecDim();
    l.link.sendCom(QStringLiteral("x"));
    QVERIFY(l.peer->readUntilQuiet().isEmpty());
    l.peer->write(gaugeReply300);
    QTest::qWait(30);
    // The reply is waiting on the open port, yet the poll reports no bytes; the second poll would
    // have ended the frame had the first one read it.
    QCOMPARE(l.link.recUart2(), 0);
    QCOMPARE(l.link.recUart2(), 0);
    QCOMPARE(int(l.link.wireDim()), 3745);
}

void TestUart2Link::portMissing()
{
    // No pty pair is made here, so the link finds no port to open.
    TestRoot root;
    FakeStore store;
    Uart2Link link(&store);
    // Has to stand before the call. It also makes the test fail if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, "Uart2 is not open!");
    link.RecDim();
    QCOMPARE(store.open, quint8(0));
    // The port object exists even though opening failed, so callers must ask isOpen() and not just
    // test the pointer.
    QVERIFY(link.uart2Port());
    QVERIFY(!link.uart2Port()->isOpen());
    QCOMPARE(link.recUart2(), 0);

    store.open = 1;   // a flag left set by an earlier open: sends stay no-ops on the closed port
    link.RecDim();
    QCOMPARE(link.recUart2(), 0);
}

QTEST_GUILESS_MAIN(TestUart2Link)
#include "tst_uart2link.moc"
