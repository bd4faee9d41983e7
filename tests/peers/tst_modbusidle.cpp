// Idle limit of the Modbus TCP slave: a silent master is dropped after about 12 s; the
// count belongs to one connection and every complete request starts it again. A master that
// polls every second or so is answered at once, whenever in the idle second its request comes.

#include "tst_modbuspeer.h"

#include <QtTest>

#include <memory>

using namespace mbtest;

class TestModbusIdle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void silentClientIsDropped();
    void slowMasterStaysConnected();
    void pollingMasterIsAnsweredInTime_data();
    void pollingMasterIsAnsweredInTime();
    void firstRequestAfterIdleListen_data();
    void firstRequestAfterIdleListen();

private:
    std::unique_ptr<ModbusPrintParas> m_holding;
    std::unique_ptr<ModbusPrintStatus> m_input;
    std::unique_ptr<ModbusTcp> m_service;
    quint16 m_port = 0;
};

void TestModbusIdle::init()
{
    m_holding = std::make_unique<ModbusPrintParas>();
    m_input = std::make_unique<ModbusPrintStatus>();
    m_input->set(86, 1);
    m_port = freePort();
    m_service = std::make_unique<ModbusTcp>(m_holding.get(), m_input.get(), m_port, "127.0.0.1");
    QCOMPARE(m_service->getModbusStatus(), 1);
}

void TestModbusIdle::cleanup()
{
    m_service.reset();
}

void TestModbusIdle::silentClientIsDropped()
{
    // A first master idles for 6 s and leaves; its idle counts do not pass to the next one.
    {
        RawClient first(m_port);
        QVERIFY(first.connected());
        QVERIFY(!first.waitClosed(6000));
    }

    RawClient silent(m_port);
    QVERIFY(silent.connected());
    QElapsedTimer t;
    t.start();
    QVERIFY(silent.waitClosed(20000));
    const qint64 ms = t.elapsed();
    qInfo("silent client dropped after %lld ms", ms);
    // One 1.06 s wait and eleven silent seconds; a counter carried over would drop it early.
    QVERIFY2(ms >= 11000 && ms <= 15000, qPrintable(QString::number(ms)));

    // The next master is served.
    Master m(m_port);
    uint16_t v = 0;
    QVERIFY(m.connected());
    QCOMPARE(modbus_read_input_registers(m.ctx(), 86, 1, &v), 1);
}

void TestModbusIdle::slowMasterStaysConnected()
{
    // Pauses of 2.3 s add two idle counts each; six of them would pass the limit if
    // complete requests did not reset the count.
    RawClient c(m_port);
    QVERIFY(c.connected());
    for (int i = 0; i < 7; ++i) {
        QVERIFY(c.send(mbap(quint16(i), 0, 1, hex("04 0056 0001"))));
        QCOMPARE(c.readFrame(3000).mid(7).toHex(' '), hex("04 02 0001").toHex(' '));
        QTest::qWait(2300);
    }
    QVERIFY(c.send(mbap(99, 0, 1, hex("04 0056 0001"))));
    QCOMPARE(c.readFrame(3000).mid(7).toHex(' '), hex("04 02 0001").toHex(' '));
}

void TestModbusIdle::pollingMasterIsAnsweredInTime_data()
{
    QTest::addColumn<int>("gapMs");   // from one reply to the next request
    QTest::newRow("every 1.2 s") << 1200;
    QTest::newRow("every 2.3 s") << 2300;
}

void TestModbusIdle::pollingMasterIsAnsweredInTime()
{
    // A master that stays connected, with libmodbus' default 0.5 s response time-out: its
    // request lands inside the service's idle wait and is answered there, not after it.
    QFETCH(int, gapMs);
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", m_port);
    QVERIFY(ctx);
    QCOMPARE(modbus_connect(ctx), 0);
    int answered = 0;
    QStringList late;
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(gapMs);
        uint16_t v = 0;
        if (modbus_read_input_registers(ctx, 86, 1, &v) == 1 && v == 1)
            ++answered;
        else
            late << QString::number(i);
    }
    modbus_close(ctx);
    modbus_free(ctx);
    QVERIFY2(answered == 10, qPrintable("not answered in time: " + late.join(' ')));
}

void TestModbusIdle::firstRequestAfterIdleListen_data()
{
    QTest::addColumn<int>("idleMs");   // service listening without a client
    QTest::addColumn<int>("gapMs");    // from connecting to the first request
    QTest::newRow("fresh service, at once") << 0 << 0;
    QTest::newRow("fresh service, after 300 ms") << 0 << 300;
    QTest::newRow("listening 1.5 s, after 100 ms") << 1500 << 100;
    QTest::newRow("listening 3 s, after 300 ms") << 3000 << 300;
}

void TestModbusIdle::firstRequestAfterIdleListen()
{
    // A master with libmodbus' default 0.5 s response time-out is answered on its first
    // request, however long the service waited for the connection.
    QFETCH(int, idleMs);
    QFETCH(int, gapMs);
    QTest::qWait(idleMs);
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", m_port);
    QVERIFY(ctx);
    QCOMPARE(modbus_connect(ctx), 0);
    QTest::qWait(gapMs);
    uint16_t v = 0;
    const int first = modbus_read_input_registers(ctx, 86, 1, &v);
    const int second = modbus_read_input_registers(ctx, 86, 1, &v);
    modbus_close(ctx);
    modbus_free(ctx);
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    QCOMPARE(v, uint16_t(1));
}

QTEST_GUILESS_MAIN(TestModbusIdle)
#include "tst_modbusidle.moc"
