#include "core/SysPara.h"
#include "TestRoot.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

// The Modbus register blocks inside the store: register n is word n, 32-bit values low half
// first, text two characters per register with the first in the low byte; the Modbus thread
// and the GUI thread share them.
class TestSysParaModbus : public QObject {
    Q_OBJECT
private slots:
    void blocksLiveInTheStore();
    void wordAccess_data();
    void wordAccess();
    void textPacking();
    void wordsNeverTearAcrossThreads();
};

void TestSysParaModbus::blocksLiveInTheStore()
{
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    QCOMPARE(sp->modbusStatus.count(), 88);
    QCOMPARE(sp->modbusParas.count(), 138);
    QCOMPARE(sp->modbusParas.get(0), quint16(0));
    // The two blocks are 176 and 276 bytes, one after the other.
    const char *status = reinterpret_cast<const char *>(&sp->modbusStatus);
    const char *paras = reinterpret_cast<const char *>(&sp->modbusParas);
    QCOMPARE(paras - status, qptrdiff(176));
}

void TestSysParaModbus::wordAccess_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inside");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 137 << true;
    QTest::newRow("one past the end") << 138 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("far out") << 100000 << false;
}

void TestSysParaModbus::wordAccess()
{
    QFETCH(int, index);
    QFETCH(bool, inside);
    auto block = std::make_unique<ModbusPrintParas>();
    block->set(index, 0xBEEF);
    QCOMPARE(block->get(index), quint16(inside ? 0xBEEF : 0));
    int nonZero = 0;
    for (int i = 0; i < block->count(); ++i)
        nonZero += block->get(i) != 0;
    QCOMPARE(nonZero, inside ? 1 : 0);
}

void TestSysParaModbus::textPacking()
{
    auto block = std::make_unique<ModbusPrintParas>();
    block->set32(112, 0x12345678);
    QCOMPARE(block->get(112), quint16(0x5678));
    QCOMPARE(block->get(113), quint16(0x1234));
    QCOMPARE(block->get32(112), quint32(0x12345678));

    // A file name into holding registers 56..105, first character in the low byte.
    block->setBytes(56, 100, QByteArray("abc.html"));
    QCOMPARE(block->get(56), quint16('a' | ('b' << 8)));
    QCOMPARE(block->get(59), quint16('m' | ('l' << 8)));
    QCOMPARE(block->get(60), quint16(0));
    QCOMPARE(block->bytes(56, 9), QByteArray("abc.html\0", 9));
    // Cut to the field; the last register of the block is the limit.
    block->setBytes(136, 4, QByteArray("WXYZ-overflow"));
    QCOMPARE(block->bytes(136, 4), QByteArray("WXYZ"));
    block->setBytes(137, 3, QByteArray("QQQ"));          // runs past the end: dropped there
    QCOMPARE(block->get(137), quint16('Q' | ('Q' << 8)));
    QCOMPARE(block->bytes(137, 4), QByteArray("QQ\0\0", 4));
}

void TestSysParaModbus::wordsNeverTearAcrossThreads()
{
    // The writer stores words whose two bytes are equal; a torn read would show two different
    // bytes. Run under a thread sanitizer this also shows there is no data race.
    auto block = std::make_unique<ModbusPrintStatus>();
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        quint16 k = 0;
        while (!stop.load()) {
            ++k;
            const quint16 v = quint16((k & 0xFF) * 0x0101);
            for (int i = 0; i < block->count(); ++i)
                block->set(i, v);
        }
    });
    int torn = 0;
    for (int round = 0; round < 20000; ++round)
        for (int i = 0; i < block->count(); ++i) {
            const quint16 v = block->get(i);
            torn += (v >> 8) != (v & 0xFF);
        }
    stop = true;
    writer.join();
    QCOMPARE(torn, 0);
}

QTEST_MAIN(TestSysParaModbus)
#include "tst_sysparamodbus.moc"
