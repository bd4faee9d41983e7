// A libmodbus master against the slave serving the blocks of a real store, with the
// window's side (RemoteExchange) filling and applying them as the control loop will.

#include "tst_modbuspeer.h"

#include "../core/DevOpRig.h"
#include "machine/RemoteExchange.h"

#include <QtTest>

#include <memory>

using namespace mbtest;

// Plays both ends in one process: requests leave through m_master, and their effect is checked in
// the store that the service and the exchange share. The service's signals reach the exchange
// queued, so a test must let the event loop run, as QTRY_COMPARE does, before it looks for what a
// signal has caused.
class TestModbusMachine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpBlocks();
    void codeHandshake();
    void statusFollowsTheMachine();
    void counterBlockApplied();

private:
    std::unique_ptr<DevOpRig> m_rig;
    std::unique_ptr<RemoteExchange> m_exchange;
    std::unique_ptr<ModbusTcp> m_service;
    std::unique_ptr<Master> m_master;
    // The exchange gets this through the lambda set in init(), so a test changes the state here
    // and then calls refreshModbusStatus().
    int m_printState = 3;
};

void TestModbusMachine::init()
{
    m_rig = std::make_unique<DevOpRig>();
    SysPara *sp = m_rig->store;
    std::strncpy(sp->para.lastMessagePath, "/home/dov/doc/line2.txt", 100);
    m_exchange = std::make_unique<RemoteExchange>(sp);
    m_exchange->setPrintStateSource([this] { return m_printState; });
    // The path is stored before this call, since startUpBlocks() expects the file name in the
    // registers without any refresh.
    m_exchange->presetModbusBlocks();
    const quint16 port = freePort();
    m_service = std::make_unique<ModbusTcp>(&sp->modbusParas, &sp->modbusStatus, port, "127.0.0.1");
    QCOMPARE(m_service->getModbusStatus(), 1);
    m_exchange->setModbus(m_service.get());
    connect(m_service.get(), &ModbusTcp::writeCalendar, m_exchange.get(),
            &RemoteExchange::onModbusWriteCalendar, Qt::QueuedConnection);
    m_master = std::make_unique<Master>(port);
    QVERIFY(m_master->connected());
}

void TestModbusMachine::cleanup()
{
    // The service is stopped before the rig goes, because it works on the two register blocks
    // inside the rig's store.
    m_master.reset();
    m_service.reset();
    m_exchange.reset();
    m_rig.reset();
}

void TestModbusMachine::startUpBlocks()
{
    uint16_t in[88];
    QCOMPARE(modbus_read_input_registers(m_master->ctx(), 0, 88, in), 88);
    for (int i = 0; i < 88; ++i)
        QCOMPARE(in[i], uint16_t(i == 86 ? 1 : 0));
    uint16_t name[6];
    QCOMPARE(modbus_read_registers(m_master->ctx(), 56, 6, name), 6);
    // Two characters share a register, the first in the low byte: 'l' 0x6C and 'i' 0x69 give
    // 0x696C. The folder is left out, and the odd ninth character of line2.txt sits alone in
    // name[4].
    QCOMPARE(name[0], uint16_t('l' | 'i' << 8));
    QCOMPARE(name[3], uint16_t('t' | 'x' << 8));
    QCOMPARE(name[4], uint16_t('t'));
    QCOMPARE(name[5], uint16_t(0));
}

void TestModbusMachine::codeHandshake()
{
    SysPara *sp = m_rig->store;
    // Stands in for the main screen's code update: takes the content, clears the
    // acknowledge and flags a content equal to the last one.
    QByteArray lastContent;
    connect(m_service.get(), &ModbusTcp::updateQRcode, m_exchange.get(), [&] {
        sp->modbusStatus.set(0, 0);
        QByteArray content;
        // A register whose low byte is 0 ends the text. sendCode() adds one, so LOT-1 fills
        // registers 1 to 5 and register 6 stops the loop.
        for (int r = 1; r <= 54 && (sp->modbusParas.get(r) & 0xFF); ++r)
            content.append(char(sp->modbusParas.get(r) & 0xFF));
        if (content == lastContent)
            sp->status.remoteCodeAck = 1;
        lastContent = content;
    }, Qt::QueuedConnection);

    // The write to 119 raises updateQRcode, so it goes last, when tag and text are already in
    // place.
    auto sendCode = [&](uint16_t tag, const QByteArray &text) {
        std::vector<uint16_t> regs(1 + text.size() + 1, 0);
        regs[0] = tag;
        for (int i = 0; i < text.size(); ++i)
            regs[1 + i] = quint8(text[i]);
        QCOMPARE(modbus_write_registers(m_master->ctx(), 0, int(regs.size()), regs.data()), int(regs.size()));
        QCOMPARE(modbus_write_register(m_master->ctx(), 119, 0), 1);
    };
    auto ack = [&](uint16_t expect0, uint16_t expect1) {
        uint16_t in[2] = {9, 9};
        QCOMPARE(modbus_read_input_registers(m_master->ctx(), 0, 2, in), 2);
        QCOMPARE(in[0], expect0);
        QCOMPARE(in[1], expect1);
    };

    sp->modbusStatus.set(0, 1);   // an earlier acknowledge
    sendCode(77, "LOT-1");
    // The 1 set above turns to 0 when the queued slot has run, so this waits for the code to be
    // taken.
    QTRY_COMPARE(sp->modbusStatus.get(0), quint16(0));
    QVERIFY(!m_exchange->acknowledgeCode());   // no product yet
    ack(0, 0);
    sp->status.fpgaStatus.productCount += 1;   // one product printed
    QVERIFY(m_exchange->acknowledgeCode());
    ack(1, 77);

    // The same content again: acknowledged at the next step without a product.
    sendCode(78, "LOT-1");
    QTRY_COMPARE(sp->status.remoteCodeAck, quint8(1));
    // Register 1 keeps the tag of the last acknowledged code; 78 appears together with the
    // acknowledge.
    ack(0, 77);
    QVERIFY(m_exchange->acknowledgeCode());
    ack(1, 78);
}

void TestModbusMachine::statusFollowsTheMachine()
{
    SysStatus &st = m_rig->store->status;
    auto read = [&](int first, int n) {
        std::vector<uint16_t> v(n);
        if (modbus_read_input_registers(m_master->ctx(), first, n, v.data()) != n)
            v.clear();
        return v;
    };

    m_printState = 1;
    st.currPrintRow = 16;
    st.printWidth = 320;
    st.fpgaStatus.productCount = 0x00020003;
    m_exchange->refreshModbusStatus();
    QCOMPARE(read(52, 1), (std::vector<uint16_t>{1}));
    // 32-bit values go low word first: 0x00020003 reads as 3, 2.
    QCOMPARE(read(80, 6), (std::vector<uint16_t>{16, 0, 320, 0, 3, 2}));
    QCOMPARE(read(2, 5), (std::vector<uint16_t>{'l' | 'i' << 8, 'n' | 'e' << 8, '2' | '.' << 8, 't' | 'x' << 8, 't'}));

    m_printState = 2;
    m_rig->store->para.alterHalf = 1;
    st.alterRows = 8;
    st.printWidth = 70000;
    st.fpgaStatus.productCount = 5;
    m_exchange->refreshModbusStatus();
    QCOMPARE(read(52, 1), (std::vector<uint16_t>{2}));
    // Here register 80 carries alterRows, 8, and not currPrintRow, still 16. 70000 is 65536 +
    // 4464, so the width reads 4464, 1.
    QCOMPARE(read(80, 6), (std::vector<uint16_t>{8, 0, 70000 & 0xFFFF, 1, 5, 0}));
    m_printState = 3;
    m_exchange->refreshModbusStatus();
    QCOMPARE(read(52, 1), (std::vector<uint16_t>{3}));
}

void TestModbusMachine::counterBlockApplied()
{
    SysPara *sp = m_rig->store;
    sp->status.cnt1Loaded = sp->status.cnt2Loaded = 1;
    // 111..133 in one request: flags, counters, and the apply register last.
    std::vector<uint16_t> regs(23, 0);
    // Index 0 stands for register 111, so the high word at reg + 1 has index reg - 110. For 116
    // and 100000 that is regs[5] = 34464 and regs[6] = 1.
    auto put32 = [&](int reg, quint32 v) { regs[reg - 111] = uint16_t(v); regs[reg - 110] = uint16_t(v >> 16); };
    regs[0] = 1;                 // reload counter 1 only
    put32(112, 500);
    put32(114, 12);
    put32(116, 100000);
    put32(118, 99);
    regs[121 - 111] = 2;
    put32(122, 5);
    put32(124, 3);
    put32(128, 7);
    m_rig->sim->clearJournal();
    // Register 133, the last of the 23, stays 0: it is the write that applies the block, not the
    // value.
    QCOMPARE(modbus_write_registers(m_master->ctx(), 111, 23, regs.data()), 23);

    QTRY_COMPARE(m_rig->writesTo(DevOp::RegCalendar).size(), 1);
    const CounterPara &c1 = sp->para.counter1;
    const CounterPara &c2 = sp->para.counter2;
    QCOMPARE(c1.start, 500);
    QCOMPARE(c1.current, 500);
    QCOMPARE(c1.end, 100000);
    QCOMPARE(c1.step, 5);
    QCOMPARE(c2.current, 12);
    QCOMPARE(c2.end, 99);
    QCOMPARE(c2.step, 2);
    QCOMPARE(c2.repeat, 3);
    QCOMPARE(c2.start, 7);
    // The flags written to 111 come out in the low two bits of byte 6: 1 is counter 1 alone.
    QCOMPARE(int(quint8(m_rig->writesTo(DevOp::RegCalendar)[0][6])) & 3, 1);
}

QTEST_MAIN(TestModbusMachine)
#include "tst_modbusmachine.moc"
