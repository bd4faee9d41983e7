// The Modbus TCP slave against real masters on loopback: libmodbus for well-formed
// requests, a raw socket for frames that no well-behaved master sends.

#include "tst_modbuspeer.h"

#include "ModbusRequestTable.h"

#include "TestRoot.h"

#include <QDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace mbtest;

// Each test gets new register blocks and a service of its own. A reply means that the request has
// been carried out, so the blocks are checked directly after it, while signals arrive queued and
// need the event loop. The service takes one client at a time: a test must close its connection
// before it opens another that is to be answered.
class TestModbusSlave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readWriteWithLibmodbus();
    void requests_data();
    void requests();
    void unitAndTransactionEchoed_data();
    void unitAndTransactionEchoed();
    void protocolIdNotZeroIsDropped();
    void splitAndBackToBackRequests_data();
    void splitAndBackToBackRequests();
    void framesInOneSegment_data();
    void framesInOneSegment();
    void fastMasterThenSlowOne();
    void craftedFrames_data();
    void craftedFrames();
    void shortValuesStoreNothing();
    void registersPastTheRecords();
    void commands_data();
    void commands();
    void openByName_data();
    void openByName();
    void codeUpdateSetsPendingFlag();
    void secondClientWaitsForFirst();
    void stackHeldOnce();
    void portInUse();
    void stopsWhateverTheClientDoes_data();
    void stopsWhateverTheClientDoes();

private:
    // A request on a fresh raw connection; returns the reply frame.
    QByteArray ask(const QByteArray &frame);
    // True when the service answers a good read on a new connection.
    bool stillServing();

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<ModbusPrintParas> m_holding;
    std::unique_ptr<ModbusPrintStatus> m_input;
    std::unique_ptr<ModbusTcp> m_service;
    std::unique_ptr<Recorder> m_recorder;
    // Kept for the whole test, because the tests open their own connections and portInUse() takes
    // the same port again.
    quint16 m_port = 0;
};

void TestModbusSlave::init()
{
    m_root = std::make_unique<TestRoot>();
    m_holding = std::make_unique<ModbusPrintParas>();
    m_input = std::make_unique<ModbusPrintStatus>();
    // Gives the tests a known answer: reading register 86, 0x56, with 04 0056 0001 returns 04 02
    // 0001.
    m_input->set(86, 1);
    m_port = freePort();
    m_service = std::make_unique<ModbusTcp>(m_holding.get(), m_input.get(), m_port, "127.0.0.1");
    QCOMPARE(m_service->getModbusStatus(), 1);
    m_recorder = std::make_unique<Recorder>(m_service.get());
}

void TestModbusSlave::cleanup()
{
    // The recorder and the service go before the blocks, since the service was given plain
    // pointers to them.
    m_recorder.reset();
    m_service.reset();
    m_input.reset();
    m_holding.reset();
    m_root.reset();
}

// The connection closes when c goes out of scope, which frees the service for the next client. An
// empty result stands for a failed connect or send as well as for no reply within 2 s.
QByteArray TestModbusSlave::ask(const QByteArray &frame)
{
    RawClient c(m_port);
    if (!c.connected() || !c.send(frame))
        return {};
    return c.readFrame();
}

// Goes through a new connection, so any earlier client must be gone, or this one waits in the
// backlog until its time-out. Register 87 is expected to be still 0.
bool TestModbusSlave::stillServing()
{
    Master m(m_port);
    uint16_t v[2] = {};
    return m.connected() && modbus_read_input_registers(m.ctx(), 86, 2, v) == 2 && v[0] == 1 && v[1] == 0;
}

void TestModbusSlave::readWriteWithLibmodbus()
{
    // The high byte differs for each register, so a wrong address or swapped bytes show: register
    // 2 holds 0x0207 and register 87 holds 0x5707.
    for (int i = 0; i < ModbusPrintStatus::count(); ++i)
        m_input->set(i, quint16(0x0100 * i + 7));

    Master m(m_port);
    QVERIFY(m.connected());

    // 0x06: one register, high byte first on the wire.
    QCOMPARE(modbus_write_register(m.ctx(), 10, 0x1234), 1);
    QCOMPARE(m_holding->get(10), quint16(0x1234));

    // 0x10, the largest write.
    std::vector<uint16_t> values(120);
    for (int i = 0; i < 120; ++i)
        values[i] = quint16(0xA000 + i);
    // Registers 140 to 259 lie behind the last one of the record, 137. The write is still
    // confirmed in full.
    QCOMPARE(modbus_write_registers(m.ctx(), 140, 120, values.data()), 120);   // past the record
    const uint16_t pair[2] = {0xBEEF, 0x0042};
    QCOMPARE(modbus_write_registers(m.ctx(), 20, 2, pair), 2);
    // The lower register is the low word: 0xBEEF in 20 and 0x0042 in 21 make 0x0042BEEF.
    QCOMPARE(m_holding->get32(20), quint32(0x0042BEEF));

    // 0x03, the largest read, and the last registers of the record.
    std::vector<uint16_t> got(125);
    QCOMPARE(modbus_read_registers(m.ctx(), 0, 125, got.data()), 125);
    QCOMPARE(got[10], uint16_t(0x1234));
    QCOMPARE(got[21], uint16_t(0x0042));
    m_holding->set(137, 0x5555);
    QCOMPARE(modbus_read_registers(m.ctx(), 136, 2, got.data()), 2);
    QCOMPARE(got[1], uint16_t(0x5555));

    // 0x04 over the whole input record.
    QCOMPARE(modbus_read_input_registers(m.ctx(), 0, 88, got.data()), 88);
    for (int i = 0; i < 88; ++i)
        QCOMPARE(got[i], uint16_t(0x0100 * i + 7));

    // 0x17: the write comes first, so the overlapping read sees it.
    const uint16_t w[2] = {0x1111, 0x2222};
    uint16_t r[4] = {};
    m_holding->set(29, 0x0909);
    // The read covers 29 to 32 and the write 30 and 31, so r[0] is the old value and r[1] and r[2]
    // are the new ones.
    QCOMPARE(modbus_write_and_read_registers(m.ctx(), 30, 2, w, 29, 4, r), 4);
    QCOMPARE(r[0], uint16_t(0x0909));
    QCOMPARE(r[1], uint16_t(0x1111));
    QCOMPARE(r[2], uint16_t(0x2222));

    // An exception arrives as such.
    QCOMPARE(modbus_read_registers(m.ctx(), 399, 2, got.data()), -1);
    QCOMPARE(errno, int(EMBXILADD));
    QCOMPARE(modbus_read_registers(m.ctx(), 0, 1, got.data()), 1);
}

void TestModbusSlave::requests_data()
{
    // The rows come from ModbusRequestTable.h and must supply the three columns that requests()
    // fetches: pdu, replyStart and replyLength.
    addRequestRows();
}

void TestModbusSlave::requests()
{
    QFETCH(QByteArray, pdu);
    QFETCH(QByteArray, replyStart);
    QFETCH(int, replyLength);

    const QByteArray reply = ask(mbap(0x0102, 0, 1, pdu));
    QVERIFY2(reply.size() >= 7, "no reply");
    const QByteArray replyPdu = reply.mid(7);
    QCOMPARE(replyPdu.size(), replyLength);
    // The start and the total size are compared apart, so a row for a long reply needs to spell
    // out its first bytes only.
    QCOMPARE(replyPdu.left(replyStart.size()).toHex(' '), replyStart.toHex(' '));
    // The header's length counts the unit byte too, one more than the PDU.
    QCOMPARE((quint8(reply[4]) << 8) | quint8(reply[5]), replyLength + 1);
}

void TestModbusSlave::unitAndTransactionEchoed_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("tid");
    // The units are the ends of the range and values near them; the transaction numbers fill one
    // or both bytes, so a lost or swapped byte would show.
    QTest::newRow("unit 0") << 0 << 0x0001;
    QTest::newRow("unit 1") << 1 << 0xFFFF;
    QTest::newRow("unit 247") << 247 << 0x8000;
    QTest::newRow("unit 255") << 255 << 0x0000;
}

void TestModbusSlave::unitAndTransactionEchoed()
{
    QFETCH(int, unit);
    QFETCH(int, tid);
    const QByteArray reply = ask(mbap(quint16(tid), 0, quint8(unit), hex("04 0056 0001")));
    // Compares the whole frame, so the echoed transaction number and unit are checked along with
    // the protocol id and the length.
    QCOMPARE(reply.toHex(' '), mbap(quint16(tid), 0, quint8(unit), hex("04 02 0001")).toHex(' '));

    // libmodbus sees its own unit answered as well.
    Master m(m_port);
    QVERIFY(m.connected());
    QCOMPARE(modbus_set_slave(m.ctx(), unit), 0);
    uint16_t v = 0;
    QCOMPARE(modbus_read_input_registers(m.ctx(), 86, 1, &v), 1);
    QCOMPARE(v, uint16_t(1));
}

void TestModbusSlave::protocolIdNotZeroIsDropped()
{
    RawClient c(m_port);
    // The PDU is a valid write of 1 to register 0; if it were carried out in spite of the protocol
    // id, the block would show it.
    QVERIFY(c.send(mbap(7, 1, 1, hex("06 0000 0001"))));
    QVERIFY(c.readFrame(500).isEmpty());
    QCOMPARE(m_holding->get(0), quint16(0));   // not executed either
    // An answer here also proves that the dropped frame was taken from the stream whole, as
    // leftover bytes would be read as the start of this header.
    QVERIFY(c.send(mbap(8, 0, 1, hex("04 0056 0001"))));
    QCOMPARE(c.readFrame().toHex(' '), mbap(8, 0, 1, hex("04 02 0001")).toHex(' '));
}

void TestModbusSlave::splitAndBackToBackRequests_data()
{
    QTest::addColumn<QList<int>>("cuts");   // segment boundaries in the byte stream
    // Offsets count from the start of the stream. One request is 7 header bytes and 5 PDU bytes,
    // so a cut at 14 falls two bytes into the second request.
    QTest::addColumn<int>("requests");
    QTest::newRow("header split") << QList<int>{3} << 1;
    QTest::newRow("at the header's end") << QList<int>{7} << 1;
    QTest::newRow("byte by byte") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1;
    QTest::newRow("two in one segment") << QList<int>{} << 2;
    QTest::newRow("second one split") << QList<int>{14} << 2;
}

void TestModbusSlave::splitAndBackToBackRequests()
{
    QFETCH(QList<int>, cuts);
    QFETCH(int, requests);
    m_input->set(3, 0x0A0B);
    QByteArray stream;
    for (int i = 0; i < requests; ++i)
        stream += mbap(quint16(100 + i), 0, 1, hex("04 0003 0001"));

    RawClient c(m_port);
    int from = 0;
    // The stream's end is added as the last cut, so the rest after the final boundary, or the
    // whole stream when there is none, is sent too.
    for (int cut : cuts + QList<int>{int(stream.size())}) {
        QVERIFY(c.send(stream.mid(from, cut - from)));
        from = cut;
        // Nothing is answered before the first frame is whole.
        if (from < 12)
            QVERIFY(c.readFrame(60).isEmpty());
    }
    for (int i = 0; i < requests; ++i)
        QCOMPARE(c.readFrame().toHex(' '), mbap(quint16(100 + i), 0, 1, hex("04 02 0A0B")).toHex(' '));
    QVERIFY(c.readFrame(200).isEmpty());   // answered once
}

// Several frames in one segment, each answered in turn, whatever the size of the one before.
void TestModbusSlave::framesInOneSegment_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("replyPdus");
    QTest::addColumn<bool>("closed");   // the service closes the connection after the replies

    // A PDU of 256 bytes gives the length 257, the largest accepted, and a frame of 263 bytes. Its
    // size does not fit function 03, so the reply is the exception 83 03.
    const QByteArray largest = mbap(1, 0, 1, QByteArray(256, '\x03'));
    const QByteArray read = mbap(2, 0, 1, hex("04 0056 0001"));
    // The read returns 1234 only if the frames are carried out in the order in which they stand in
    // the segment.
    QTest::newRow("write, then a read of it") << mbap(1, 0, 1, hex("06 000A 1234")) + mbap(2, 0, 1, hex("03 000A 0001"))
                                              << QList<QByteArray>{hex("06 000A 1234"), hex("03 02 1234")} << false;
    QTest::newRow("two of the largest") << largest + largest << QList<QByteArray>{hex("83 03"), hex("83 03")} << false;
    // The middle frame is as short as a frame with a function code can be, 8 bytes, and comes
    // right behind one of 263, so any error in stepping to the next frame spoils the last reply.
    QTest::newRow("the largest, then a short one") << largest + mbap(2, 0, 1, hex("11")) + read
                                                   << QList<QByteArray>{hex("83 03"), hex("11"), hex("04 02 0001")}
                                                   << false;
    // The third argument pair differs from the others: the header announces 300 although the PDU
    // has 5 bytes. The frame before it is still answered, then the connection ends.
    QTest::newRow("a good one, then a refused length") << read + mbap(3, 0, 1, hex("04 0056 0001"), 300) + read
                                                       << QList<QByteArray>{hex("04 02 0001")} << true;
    // The middle frame gets no reply, yet its 12 bytes must be skipped exactly for the third one
    // to be found.
    QTest::newRow("protocol id 1 between two") << read + mbap(3, 1, 1, hex("04 0056 0001")) + read
                                               << QList<QByteArray>{hex("04 02 0001"), hex("04 02 0001")} << false;
}

void TestModbusSlave::framesInOneSegment()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, replyPdus);
    QFETCH(bool, closed);

    RawClient c(m_port);
    QVERIFY(c.connected());
    QVERIFY(c.send(stream));
    for (const QByteArray &pdu : replyPdus)
        QCOMPARE(c.readFrame().mid(7).toHex(' '), pdu.toHex(' '));
    if (closed) {
        QVERIFY(c.waitClosed(3000));
    } else {
        QVERIFY(c.readFrame(200).isEmpty());   // nothing more
        QVERIFY(c.send(mbap(9, 0, 1, hex("04 0056 0001"))));
        QCOMPARE(c.readFrame().toHex(' '), mbap(9, 0, 1, hex("04 02 0001")).toHex(' '));
        // Closed here because stillServing() connects anew and would otherwise wait behind this
        // client.
        c.disconnect();
    }
    QVERIFY(stillServing());
}

// A master polling back to back is watched for its next request; one that then pauses or
// sends a request in pieces is still answered, once, whatever the watch saw.
void TestModbusSlave::fastMasterThenSlowOne()
{
    m_input->set(3, 0x0A0B);
    RawClient c(m_port);
    QVERIFY(c.connected());
    quint16 tid = 1;
    // Returns a bool because QVERIFY leaves a function with a plain return, which does not fit a
    // lambda with a result. tid runs on across the bursts, so a late or doubled reply carries the
    // wrong number and fails the comparison.
    const auto burst = [&](int n) {
        for (int i = 0; i < n; ++i, ++tid) {
            if (!c.send(mbap(tid, 0, 1, hex("04 0003 0001"))))
                return false;
            if (c.readFrame() != mbap(tid, 0, 1, hex("04 02 0A0B")))
                return false;
        }
        return true;
    };
    QVERIFY(burst(300));
    // Split within the watch and after it.
    for (int pauseMs : {0, 1, 30}) {
        const QByteArray req = mbap(tid, 0, 1, hex("04 0003 0001"));
        // Five bytes end in the middle of the length field, so the service cannot know the frame's
        // size until the second part comes.
        QVERIFY(c.send(req.left(5)));
        QTest::qSleep(pauseMs);
        QVERIFY(c.send(req.mid(5)));
        QCOMPARE(c.readFrame().toHex(' '), mbap(tid, 0, 1, hex("04 02 0A0B")).toHex(' '));
        ++tid;
        // Back to fast polling, so that each of the three pauses meets a service that is watching
        // for the next request.
        QVERIFY(burst(20));
    }
    QTest::qSleep(50);   // slower than the watch: the next ones are waited for asleep
    QVERIFY(burst(5));
    QVERIFY(c.readFrame(200).isEmpty());   // each answered once
}

void TestModbusSlave::craftedFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("replyPdu");   // empty: the service closes the connection

    // The length does not even cover the unit byte here, and in the next row it leaves no room for
    // a function code. The bytes of a read follow in both, but must not be taken as one.
    QTest::newRow("length 0") << mbap(1, 0, 1, {}, 0) + hex("0300000001") << QByteArray();
    QTest::newRow("length 1") << mbap(1, 0, 1, {}, 1) + hex("0300000001") << QByteArray();
    // One more than the largest accepted length, 257.
    QTest::newRow("length 258") << mbap(1, 0, 1, QByteArray(257, '\x03'), 258) << QByteArray();
    QTest::newRow("length 300") << mbap(1, 0, 1, QByteArray(299, '\x10'), 300) << QByteArray();
    // Just 64 of the announced bytes are sent, so the service has to refuse on the header alone
    // and not wait for the rest.
    QTest::newRow("length 0xFFFF") << mbap(1, 0, 1, QByteArray(64, '\x17'), 0xFFFF) << QByteArray();
    QTest::newRow("length 257, the largest held") << mbap(1, 0, 1, QByteArray(256, '\x03'))
                                                  << hex("83 03");
    // An exception reply is the function code with its top bit set and then the reason: 03 becomes
    // 83, and 17 becomes 97.
    QTest::newRow("function code alone 03") << mbap(1, 0, 1, hex("03")) << hex("83 03");
    QTest::newRow("function code alone 04") << mbap(1, 0, 1, hex("04")) << hex("84 03");
    QTest::newRow("function code alone 06") << mbap(1, 0, 1, hex("06")) << hex("86 03");
    QTest::newRow("function code alone 10") << mbap(1, 0, 1, hex("10")) << hex("90 03");
    QTest::newRow("function code alone 17") << mbap(1, 0, 1, hex("17")) << hex("97 03");
    QTest::newRow("10 three bytes") << mbap(1, 0, 1, hex("10 0000")) << hex("90 03");
    QTest::newRow("17 five bytes") << mbap(1, 0, 1, hex("17 0000 0001")) << hex("97 03");
    // The count 0x78, 120 registers, and the byte count 0xF0, 240, agree with each other, so the
    // missing values show only in the PDU's size.
    QTest::newRow("10 byte count 240 with no values") << mbap(1, 0, 1, hex("10 0000 0078 F0")) << hex("90 03");
}

void TestModbusSlave::craftedFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, replyPdu);

    RawClient c(m_port);
    QVERIFY(c.connected());
    c.send(frame);
    if (replyPdu.isEmpty()) {
        QVERIFY(c.waitClosed(3000));
    } else {
        const QByteArray reply = c.readFrame();
        QCOMPARE(reply.mid(7).toHex(' '), replyPdu.toHex(' '));
        // The same connection goes on.
        QVERIFY(c.send(mbap(2, 0, 1, hex("04 0056 0001"))));
        QCOMPARE(c.readFrame().mid(7).toHex(' '), hex("04 02 0001").toHex(' '));
        c.disconnect();
    }
    // Neither a refused nor a closed frame may leave a trace, so the whole record must still hold
    // the zeros it started with.
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        QCOMPARE(m_holding->get(i), quint16(0));
    QVERIFY(stillServing());
}

void TestModbusSlave::shortValuesStoreNothing()
{
    // Byte count 4 announced, two value bytes sent, and the next request's bytes behind
    // them: the short request is refused and none of its or the next frame's bytes land.
    RawClient c(m_port);
    // 0x0037 is register 55, where 1 starts a print, so a value stored from this frame would also
    // show up as a signal.
    QVERIFY(c.send(mbap(1, 0, 1, hex("10 0037 0002 04 0001"))));
    QCOMPARE(c.readFrame().mid(7).toHex(' '), hex("90 03").toHex(' '));
    QCOMPARE(m_holding->get(55), quint16(0));
    // The same for the write half of 0x17: 4 bytes announced, 2 sent, and the value 3 would stop
    // the print.
    QVERIFY(c.send(mbap(2, 0, 1, hex("17 0000 0001 0037 0002 04 0003"))));
    QCOMPARE(c.readFrame().mid(7).toHex(' '), hex("97 03").toHex(' '));
    QCOMPARE(m_holding->get(55), quint16(0));
    // Lets the event loop run, as queued signals would not be in the list before that.
    QTest::qWait(100);
    QCOMPARE(m_recorder->events, QStringList());
}

void TestModbusSlave::registersPastTheRecords()
{
    Master m(m_port);
    QVERIFY(m.connected());
    uint16_t v[4] = {1, 1, 1, 1};
    // Register 200 lies past the record but inside the accepted range: the write is confirmed,
    // stores nothing, and the register reads as 0.
    QCOMPARE(modbus_write_register(m.ctx(), 200, 0xBEEF), 1);
    QCOMPARE(modbus_read_registers(m.ctx(), 200, 1, v), 1);
    QCOMPARE(v[0], uint16_t(0));
    QCOMPARE(modbus_read_input_registers(m.ctx(), 88, 4, v), 4);
    // v was filled with ones, so this 0 has come from the reply.
    QCOMPARE(v[3], uint16_t(0));
    // Shows that the write to 200 did not land in some other register of the record.
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        QCOMPARE(m_holding->get(i), quint16(0));
}

using Writes = QList<QPair<int, QList<quint16>>>;

void TestModbusSlave::commands_data()
{
    // Each entry is a first register and its values. commands() sends a single value with 0x06 and
    // several with 0x10.
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("55 = 1") << Writes{{55, {1}}} << QStringList{"startPrint"};
    QTest::newRow("55 = 2 twice") << Writes{{55, {2}}, {55, {2}}} << QStringList{"pausePrint", "pausePrint"};
    QTest::newRow("55 = 3") << Writes{{55, {3}}} << QStringList{"stopPrint"};
    // 0x0101 has the low byte of the start command; no signal means that the whole register is
    // compared.
    QTest::newRow("55 = 0, 4, 0x0101") << Writes{{55, {0}}, {55, {4}}, {55, {0x0101}}} << QStringList{};
    QTest::newRow("106 any value") << Writes{{106, {0}}, {106, {0x7777}}} << QStringList{"faultResume", "faultResume"};
    QTest::newRow("133") << Writes{{133, {0}}} << QStringList{"writeCalendar"};
    // The signal comes with 135 and carries it first, then 134. The values are unsigned, so 0xFFFF
    // arrives as 65535 and not as -1.
    QTest::newRow("134 then 135 in one request") << Writes{{134, {3, 0xFFFF}}}
                                                 << QStringList{"mbLineAndCharSpace(65535,3)"};
    QTest::newRow("134 alone") << Writes{{134, {9}}} << QStringList{};
    QTest::newRow("135 takes 134 as it stands") << Writes{{134, {2}}, {135, {5}}}
                                                << QStringList{"mbLineAndCharSpace(5,2)"};
    // Covers 118 and 119 in one request and expects a single signal, the one that a write to 119
    // raises.
    QTest::newRow("counter 2 end value") << Writes{{118, {1, 2}}} << QStringList{"updateQRcode"};
    QTest::newRow("counter signals one by one")
        << Writes{{113, {1}}, {117, {1}}, {121, {1}}, {129, {1}}, {136, {1}}}
        << QStringList{"writeCalendar1", "writeCalendar1EndValue", "writeCalendar2RepeatValue",
                       "writeCalendar2InitValue", "CNTResetNow"};
    // 22 registers from 112 end at 133. One request raises a signal for each register with a
    // meaning that it passes, in rising order.
    QTest::newRow("counter block 112..133") << Writes{{112, QList<quint16>(22, 1)}}
                                            << QStringList{"writeCalendar1", "writeCalendar1EndValue",
                                                           "updateQRcode", "writeCalendar2RepeatValue",
                                                           "writeCalendar2InitValue", "writeCalendar"};
    // These are stored like the others, which commands() checks, but raise nothing.
    QTest::newRow("registers without meaning") << Writes{{107, {1, 1, 1, 1}}, {126, {1, 1}}, {130, {1, 1, 1}}, {137, {1}}}
                                               << QStringList{};
}

void TestModbusSlave::commands()
{
    QFETCH(Writes, writes);
    QFETCH(QStringList, events);

    Master m(m_port);
    QVERIFY(m.connected());
    for (const auto &w : writes) {
        std::vector<uint16_t> v(w.second.begin(), w.second.end());
        if (v.size() == 1)
            QCOMPARE(modbus_write_register(m.ctx(), w.first, v[0]), 1);
        else
            QCOMPARE(modbus_write_registers(m.ctx(), w.first, int(v.size()), v.data()), int(v.size()));
        for (int i = 0; i < int(v.size()); ++i)
            QCOMPARE(m_holding->get(w.first + i), quint16(v[i]));
    }
    // The fault reset as a marker: once it arrives, everything before it has arrived.
    QCOMPARE(modbus_write_register(m.ctx(), 106, 0), 1);
    events << "faultResume";
    // The row for 106 expects faultResume from its own writes, so the last entry alone could match
    // too early; the size makes sure that the marker itself has come.
    QTRY_VERIFY(!m_recorder->events.isEmpty() && m_recorder->events.last() == "faultResume"
                && m_recorder->events.size() >= events.size());
    QCOMPARE(m_recorder->events, events);
}

void TestModbusSlave::openByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("events");

    const QString doc = "/home/dov/doc/";
    QTest::newRow("message in the folder") << QByteArray("abc.txt")
                                           << QStringList{"openFile(" + doc + "abc.txt,false)"};
    QTest::newRow("Chinese name") << QString("二维码.txt").toUtf8()
                                  << QStringList{"openFile(" + doc + "二维码.txt,false)"};
    // 96 letters and .txt fill the registers 56 to 105 to the last byte, so the name has to end
    // with the field and not at a 0.
    QTest::newRow("100 bytes, no end mark") << QByteArray(96, 'n') + ".txt"
                                            << QStringList{"openFile(" + doc + QString(96, 'n') + ".txt,false)"};
    QTest::newRow("missing") << QByteArray("missing.txt") << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // openByName() creates this file, the one named by the absolute path and the one in the
    // sub-folder, so those rows fail for where the name leads and not for a missing file.
    QTest::newRow("climbs out") << QByteArray("../secret.txt") << QStringList{};
    QTest::newRow("absolute") << QByteArray("/home/dov/secret.txt") << QStringList{};
    QTest::newRow("sub-folder") << QByteArray("sub/abc.txt") << QStringList{};
    QTest::newRow("dot") << QByteArray(".") << QStringList{};
    QTest::newRow("dot dot") << QByteArray("..") << QStringList{};
    QTest::newRow("a folder") << QByteArray("sub") << QStringList{};
}

void TestModbusSlave::openByName()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, events);

    QVERIFY(m_root->writeFile("/home/dov/doc/abc.txt", "x"));
    QVERIFY(m_root->writeFile("/home/dov/doc/sub/abc.txt", "x"));
    QVERIFY(m_root->writeFile("/home/dov/secret.txt", "x"));
    QVERIFY(m_root->writeFile("/home/dov/doc/" + QString::fromUtf8("二维码.txt"), "x"));
    QVERIFY(m_root->writeFile("/home/dov/doc/" + QString(96, 'n') + ".txt", "x"));

    // Registers 56..105, two bytes each, the first in the low byte, ended by a 0.
    QByteArray bytes = name.leftJustified(100, '\0', true);
    std::vector<uint16_t> regs(50);
    for (int r = 0; r < 50; ++r)
        regs[r] = uint16_t(quint8(bytes[2 * r]) | (quint8(bytes[2 * r + 1]) << 8));

    Master m(m_port);
    QVERIFY(m.connected());
    // The block ends with 105, the register that triggers the opening, so this request already
    // raises the signal once.
    QCOMPARE(modbus_write_registers(m.ctx(), 56, 50, regs.data()), 50);
    // A single write of 105 opens what 56..104 already hold.
    QCOMPARE(modbus_write_register(m.ctx(), 105, regs[49]), 1);
    QCOMPARE(modbus_write_register(m.ctx(), 106, 0), 1);

    // The name is opened by the block and again by the single write, so the events are expected
    // twice. For a refused name only the marker is left.
    QStringList expected = events + events;
    expected << "faultResume";
    QTRY_VERIFY(!m_recorder->events.isEmpty() && m_recorder->events.last() == "faultResume");
    QCOMPARE(m_recorder->events, expected);
}

void TestModbusSlave::codeUpdateSetsPendingFlag()
{
    QCOMPARE(int(m_service->remoteContentPending), 0);
    Master m(m_port);
    QVERIFY(m.connected());
    const QByteArray text = "LOT-42";
    std::vector<uint16_t> regs(1 + text.size() + 1, 0);
    regs[0] = 77;                                   // the master's tag
    for (int i = 0; i < text.size(); ++i)
        regs[1 + i] = quint8(text[i]);             // one byte per register
    // Fills registers 0 to 7 without touching 119, so the pending flag must stay 0.
    QCOMPARE(modbus_write_registers(m.ctx(), 0, int(regs.size()), regs.data()), int(regs.size()));
    QCOMPARE(int(m_service->remoteContentPending), 0);
    QCOMPARE(modbus_write_register(m.ctx(), 119, 0), 1);
    // Read before the event loop has run, so the flag must have been set by the service before it
    // replied, and not by a receiver of the queued signal.
    QCOMPARE(int(m_service->remoteContentPending), 1);
    QTRY_COMPARE(m_recorder->events, QStringList{"updateQRcode"});
    // Each character takes a register of its own, low byte first, so a 0 follows every letter in
    // the block's bytes.
    QCOMPARE(m_holding->bytes(1, 12).left(6), QByteArray("L\0O\0T\0", 6));
}

void TestModbusSlave::secondClientWaitsForFirst()
{
    // Held by pointer so that it can be closed in the middle of the test.
    auto first = std::make_unique<Master>(m_port);
    QVERIFY(first->connected());
    uint16_t v = 0;
    QCOMPARE(modbus_read_input_registers(first->ctx(), 86, 1, &v), 1);

    RawClient second(m_port);
    QVERIFY(second.connected());   // the backlog takes it
    QVERIFY(second.send(mbap(5, 0, 1, hex("04 0056 0001"))));
    // The request has reached the socket but stays unread for as long as the first master is
    // connected.
    QVERIFY(second.readFrame(1500).isEmpty());
    QCOMPARE(modbus_read_input_registers(first->ctx(), 86, 1, &v), 1);   // the first is still served

    first.reset();
    // The second master does not send again: the request that was waiting in its socket is
    // answered once the first is gone.
    QCOMPARE(second.readFrame(3000).toHex(' '), mbap(5, 0, 1, hex("04 02 0001")).toHex(' '));
}

void TestModbusSlave::stackHeldOnce()
{
    ModbusPrintParas h;
    ModbusPrintStatus s;
    {
        ModbusTcp other(&h, &s, freePort(), "127.0.0.1");
        // The port is a different one, so the failure comes from the fixture's service holding the
        // stack and not from the address.
        QCOMPARE(other.getModbusStatus(), -1);
    }
    // The failed service has been destroyed by now, and that must not have released the stack held
    // by the running one.
    QVERIFY(stillServing());
}

void TestModbusSlave::portInUse()
{
    // Give up the fixture's service and its port, then take the port with another listener.
    m_recorder.reset();
    m_service.reset();
    // No client has connected to the port in this test, so it can be bound again at once after the
    // service has given it up.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(m_port);
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(listen(fd, 1), 0);
    {
        // Lives in a block of its own, so it is gone before the next service is created.
        ModbusTcp failed(m_holding.get(), m_input.get(), m_port, "127.0.0.1");
        QCOMPARE(failed.getModbusStatus(), -1);
    }
    close(fd);
    // The stack is free again for the next service.
    m_service = std::make_unique<ModbusTcp>(m_holding.get(), m_input.get(), m_port, "127.0.0.1");
    QCOMPARE(m_service->getModbusStatus(), 1);
    QVERIFY(stillServing());
}

void TestModbusSlave::stopsWhateverTheClientDoes_data()
{
    QTest::addColumn<QByteArray>("sent");
    // -1 means that no raw client is opened; 0 or more is the pause after connecting and sending.
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("polling");   // a master reads back to back meanwhile
    QTest::newRow("no client") << QByteArray() << -1 << false;
    // 1500 ms is long enough for the service to have passed from its first wait for a request into
    // the idle wait.
    QTest::newRow("silent client, in the idle pause") << QByteArray() << 1500 << false;
    QTest::newRow("half a header") << hex("000100") << 100 << false;
    // The header announces 6, the unit byte and 5 PDU bytes that never come, so the service is
    // stopped while it waits for them.
    QTest::newRow("header, no PDU yet") << mbap(1, 0, 1, {}, 6) << 100 << false;
    QTest::newRow("master polling back to back") << QByteArray() << -1 << true;
}

void TestModbusSlave::stopsWhateverTheClientDoes()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, waitMs);
    QFETCH(bool, polling);
    // Counted by the master's thread and read by this one, hence atomic.
    std::atomic<int> answered{0};
    std::thread master;
    if (polling) {
        master = std::thread([&] {
            Master m(m_port);
            uint16_t v[2];
            while (m.connected() && modbus_read_input_registers(m.ctx(), 86, 2, v) == 2)
                ++answered;
        });
        // Waits until polling is well under way, so that the stop falls between requests that
        // follow each other closely.
        QTRY_VERIFY(answered > 100);
    }
    std::unique_ptr<RawClient> c;
    if (waitMs >= 0) {
        c = std::make_unique<RawClient>(m_port);
        QVERIFY(c->connected());
        if (!sent.isEmpty())
            QVERIFY(c->send(sent));
        QTest::qWait(waitMs);
    }
    QElapsedTimer t;
    t.start();
    m_recorder.reset();
    // The destructor has to end the service while the client is still connected; the time from
    // t.start() covers this call.
    m_service.reset();
    // A hang guard, not a speed figure: the thread must not wait for the master.
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    if (master.joinable())
        master.join();   // its next read fails: the connection is gone
    // The client's side must see the end as well: stopping closes the accepted connection, not
    // just the listener.
    if (c)
        QVERIFY(c->waitClosed(1000));
}

// Runs with a QCoreApplication, which gives the queued signals their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestModbusSlave)
#include "tst_modbusslave.moc"
