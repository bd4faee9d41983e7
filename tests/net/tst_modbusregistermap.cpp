// The Modbus register map answered through its PDU entry, with no thread and no socket.

#include "net/ModbusRegisterMap.h"

#include "ModbusRequestTable.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Feeds raw Modbus PDUs to the register map and checks the reply bytes, then what the request left
// behind. The map works on the two records the fixture owns, so a test can set a register before a
// request and look at it afterwards without a second request. Qt Test runs init and cleanup around
// each data row, so every row starts from new records and may count on holding registers of zero.
// Signals are caught by spies in the same thread.
class TestModbusRegisterMap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void functionCodeAlone_data();
    void functionCodeAlone();
    void noReplyWithoutARequest_data();
    void noReplyWithoutARequest();
    void writesLandAndReadBack();
    void refusedWriteStoresNothing();
    void commandsAreSignalledAtOnce_data();
    void commandsAreSignalledAtOnce();

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<ModbusPrintParas> m_holding;
    std::unique_ptr<ModbusPrintStatus> m_input;
    // Declared last, so it is destroyed before the records whose raw pointers it was given.
    std::unique_ptr<ModbusRegisterMap> m_map;
};

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}
} // namespace

void TestModbusRegisterMap::init()
{
    m_root = std::make_unique<TestRoot>();
    m_holding = std::make_unique<ModbusPrintParas>();
    m_input = std::make_unique<ModbusPrintStatus>();
    // Gives input register 86 a value other than zero, which writesLandAndReadBack reads through
    // function 04.
    m_input->set(86, 1);
    m_map = std::make_unique<ModbusRegisterMap>(m_holding.get(), m_input.get());
}

void TestModbusRegisterMap::cleanup()
{
    // The map goes first because it was built on raw pointers to both records.
    m_map.reset();
    m_input.reset();
    m_holding.reset();
    m_root.reset();
}

void TestModbusRegisterMap::requests_data()
{
    // The shared table has to supply the columns pdu, replyStart and replyLength, which requests()
    // fetches by name.
    mbtest::addRequestRows();
}

void TestModbusRegisterMap::requests()
{
    QFETCH(QByteArray, pdu);
    QFETCH(QByteArray, replyStart);
    QFETCH(int, replyLength);

    const QByteArray reply = m_map->processRequest(pdu);
    QCOMPARE(reply.size(), replyLength);
    QCOMPARE(reply.left(replyStart.size()).toHex(' '), replyStart.toHex(' '));
}

void TestModbusRegisterMap::functionCodeAlone_data()
{
    QTest::addColumn<QByteArray>("pdu");
    QTest::addColumn<QByteArray>("reply");
    // A refusal is the function code with its top bit set, then the exception code: 03 becomes 83,
    // and the second 03 means illegal data value.
    QTest::newRow("03") << hex("03") << hex("83 03");
    QTest::newRow("04") << hex("04") << hex("84 03");
    QTest::newRow("06") << hex("06") << hex("86 03");
    QTest::newRow("10") << hex("10") << hex("90 03");
    QTest::newRow("17") << hex("17") << hex("97 03");
    QTest::newRow("10 three bytes") << hex("10 0000") << hex("90 03");
    QTest::newRow("17 five bytes") << hex("17 0000 0001") << hex("97 03");
    // The header agrees with itself, 0x78 being 120 registers and 0xF0 their 240 bytes, so only
    // the absent values can cause the refusal.
    QTest::newRow("10 byte count 240 with no values") << hex("10 0000 0078 F0") << hex("90 03");
    // The longest PDU that still gets a reply; one byte more gets none, as noReplyWithoutARequest
    // shows.
    QTest::newRow("256 bytes of 03") << QByteArray(256, '\x03') << hex("83 03");
}

void TestModbusRegisterMap::functionCodeAlone()
{
    QFETCH(QByteArray, pdu);
    QFETCH(QByteArray, reply);
    QCOMPARE(m_map->processRequest(pdu).toHex(' '), reply.toHex(' '));
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        QCOMPARE(m_holding->get(i), quint16(0));
}

void TestModbusRegisterMap::noReplyWithoutARequest_data()
{
    QTest::addColumn<QByteArray>("pdu");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("257 bytes") << QByteArray(257, '\x06');
}

void TestModbusRegisterMap::noReplyWithoutARequest()
{
    QFETCH(QByteArray, pdu);
    QVERIFY(m_map->processRequest(pdu).isEmpty());
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        QCOMPARE(m_holding->get(i), quint16(0));
}

void TestModbusRegisterMap::writesLandAndReadBack()
{
    QCOMPARE(m_map->processRequest(hex("06 000A 1234")).toHex(' '), hex("06 000A 1234").toHex(' '));
    QCOMPARE(m_holding->get(10), quint16(0x1234));
    // Registers 20 and 21 are written; the reply repeats the address and count but not the values.
    QCOMPARE(m_map->processRequest(hex("10 0014 0002 04 BEEF 0042")).toHex(' '), hex("10 0014 0002").toHex(' '));
    // The lower register holds the low word: 0xBEEF in 20 and 0x0042 in 21 give 0x0042BEEF.
    QCOMPARE(m_holding->get32(20), quint32(0x0042BEEF));
    QCOMPARE(m_map->processRequest(hex("03 0014 0002")).toHex(' '), hex("03 04 BEEF 0042").toHex(' '));
    // Write first, then read: the overlapping read sees the write.
    m_holding->set(29, 0x0909);
    // Reads 29 to 31 and writes 30 and 31, so the six reply bytes hold the old 0909 followed by
    // both new values.
    QCOMPARE(m_map->processRequest(hex("17 001D 0003 001E 0002 04 1111 2222")).toHex(' '),
             hex("17 06 0909 1111 2222").toHex(' '));
    // Past the record: no data taken, zeros read.
    QCOMPARE(m_map->processRequest(hex("06 00C8 BEEF")).toHex(' '), hex("06 00C8 BEEF").toHex(' '));
    QCOMPARE(m_map->processRequest(hex("03 00C8 0001")).toHex(' '), hex("03 02 0000").toHex(' '));
    QCOMPARE(m_map->processRequest(hex("04 0056 0001")).toHex(' '), hex("04 02 0001").toHex(' '));
}

void TestModbusRegisterMap::refusedWriteStoresNothing()
{
    // Two values announced, one sent: refused before anything is stored or signalled.
    QSignalSpy start(m_map.get(), &ModbusRegisterMap::startPrint);
    // Register 55 would get 1, the start command, if the first value were stored before the length
    // check.
    QCOMPARE(m_map->processRequest(hex("10 0037 0002 04 0001")).toHex(' '), hex("90 03").toHex(' '));
    // Registers 399 and 400 are refused with 02, illegal data address, whereas 200 in
    // writesLandAndReadBack is past the record yet still answered.
    QCOMPARE(m_map->processRequest(hex("10 018F 0002 04 0001 0001")).toHex(' '), hex("90 02").toHex(' '));
    QCOMPARE(m_holding->get(55), quint16(0));
    QCOMPARE(start.count(), 0);
}

void TestModbusRegisterMap::commandsAreSignalledAtOnce_data()
{
    QTest::addColumn<QByteArray>("pdu");
    // Holds the text made by SIGNAL(), which the string form of QSignalSpy needs.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("pending");
    QTest::newRow("55 = 1 starts") << hex("06 0037 0001") << QByteArray(SIGNAL(startPrint())) << false;
    QTest::newRow("55 = 3 stops") << hex("06 0037 0003") << QByteArray(SIGNAL(stopPrint())) << false;
    QTest::newRow("106 resets faults") << hex("06 006A 7777") << QByteArray(SIGNAL(faultResume())) << false;
    // The write begins at 118, so the 2 lands in 119: a command must be noticed inside a block
    // too.
    QTest::newRow("119 marks the code picture")
        << hex("10 0076 0002 04 0001 0002") << QByteArray(SIGNAL(updateQRcode())) << true;
    // The value is zero, so the write itself triggers the signal.
    QTest::newRow("133 applies the counters") << hex("06 0085 0000") << QByteArray(SIGNAL(writeCalendar())) << false;
}

void TestModbusRegisterMap::commandsAreSignalledAtOnce()
{
    QFETCH(QByteArray, pdu);
    QFETCH(QByteArray, signal);
    QFETCH(bool, pending);
    QSignalSpy spy(m_map.get(), signal.constData());
    QVERIFY(!m_map->processRequest(pdu).isEmpty());
    QCOMPARE(spy.count(), 1);   // emitted inside the request, no event loop needed
    QCOMPARE(int(m_map->remoteContentPending), pending ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestModbusRegisterMap)
#include "tst_modbusregistermap.moc"
