// The window's side of the Modbus blocks and of received message files, on the simulated
// panel with a real store and device layer.

#include "machine/RemoteExchange.h"
#include "window/OperatorBoxes.h"

#include "../core/DevOpRig.h"
#include "../peers/tst_modbuspeer.h"
#include "core/SysPara.h"
#include "net/ModbusTcp.h"
#include "platform/MessageBoxService.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

class TestRemoteExchange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void presetBlocks();
    void refreshFillsTheStatusBlock();
    void counterReadBack_data();
    void counterReadBack();
    void printHeight_data();
    void printHeight();
    void fileNameKeepsTheTail();
    void refreshNeedsTheService();
    void codeAcknowledge();
    void writeCalendar_data();
    void writeCalendar();
    void writeCalendarNeedsTheService();
    void receivedFile_data();
    void receivedFile();

private:
    void setPath(const char *path) { std::strncpy(m_rig->store->para.lastMessagePath, path, 100); }
    void startService() { m_service = std::make_unique<ModbusTcp>(&m_rig->store->modbusParas,
                              &m_rig->store->modbusStatus, mbtest::freePort(), "127.0.0.1");
                          m_exchange->setModbus(m_service.get()); }

    std::unique_ptr<DevOpRig> m_rig;
    std::unique_ptr<ModbusTcp> m_service;
    OperatorBoxes m_boxes{nullptr};   // the window's questions, with no window
    std::unique_ptr<RemoteExchange> m_exchange;
};

void TestRemoteExchange::init()
{
    m_rig = std::make_unique<DevOpRig>();
    m_exchange = std::make_unique<RemoteExchange>(m_rig->store);
    m_exchange->setOperatorPrompt(&m_boxes);
    MessageBoxService::clearHistory();
}

void TestRemoteExchange::cleanup()
{
    MessageBoxService::clearResponder();
    m_exchange.reset();
    m_service.reset();
    m_rig.reset();
}

void TestRemoteExchange::presetBlocks()
{
    SysPara *sp = m_rig->store;
    setPath("/home/dov/doc/abc.html");
    for (int i = 0; i < 138; ++i)
        sp->modbusParas.set(i, 0xFFFF);
    m_exchange->presetModbusBlocks();
    QCOMPARE(sp->modbusParas.bytes(56, 100), QByteArray("abc.html").leftJustified(100, '\0'));
    for (int i = 0; i < 138; ++i)
        if (i < 56 || i > 105)
            QCOMPARE(sp->modbusParas.get(i), quint16(0));
    for (int i = 0; i < 88; ++i)
        QCOMPARE(sp->modbusStatus.get(i), quint16(i == 86 ? 1 : 0));
}

void TestRemoteExchange::refreshFillsTheStatusBlock()
{
    startService();
    SysPara *sp = m_rig->store;
    setPath("/home/dov/doc/abc.html");
    SysStatus &st = sp->status;
    const quint8 cal[16] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                            0x99, 0x99, 0, 0, 0x45, 0x23, 0x01, 0};
    std::memcpy(st.calendarReadBack, cal, 16);
    std::memset(reinterpret_cast<char *>(st.calendarReadBack) + 16, 0x5A, 36);   // words after it
    st.fpgaStatus.productCount = 0x00012345;
    st.currPrintRow = 16;
    st.printWidth = 70000;
    sp->para.counter1 = {999999, 1, 1, 0, 0};
    sp->para.counter2 = {-1, 70000, 2, 0x12345, 0};
    m_exchange->setPrintStateSource([] { return 2; });
    m_exchange->setRedAlarmSource([] { return 1; });
    m_exchange->refreshModbusStatus();

    const ModbusPrintStatus &in = sp->modbusStatus;
    QCOMPARE(in.get(2), quint16('a' | 'b' << 8));
    QCOMPARE(in.bytes(2, 9), QByteArray("abc.html\0", 9));
    QCOMPARE(in.get(52), quint16(2));
    QCOMPARE(in.get(53), quint16(1));
    QCOMPARE(in.get(54), quint16(0x2211));
    QCOMPARE(in.get(57), quint16(0x8877));
    QCOMPARE(in.get32(58), quint32(9999));
    QCOMPARE(in.get32(60), quint32(12345));
    QCOMPARE(in.get32(62), quint32(999999));
    QCOMPARE(in.get32(64), quint32(0xFFFFFFFF));
    QCOMPARE(in.get(67), quint16(0x2345));
    QCOMPARE(in.get32(74), quint32(70000));
    for (int r : {66, 68, 69, 70, 71, 72, 73, 76, 77, 78, 79})
        QCOMPARE(in.get(r), quint16(0));
    QCOMPARE(in.get32(80), quint32(16));
    QCOMPARE(in.get32(82), quint32(70000));
    QCOMPARE(in.get32(84), quint32(0x12345));
    QCOMPARE(in.get(0), quint16(0));   // left to the acknowledge
}

void TestRemoteExchange::counterReadBack_data()
{
    QTest::addColumn<quint32>("readBack");
    QTest::addColumn<quint32>("value");
    QTest::newRow("0x9999") << 0x9999u << 9999u;
    QTest::newRow("0x1A") << 0x1Au << 0u;
    QTest::newRow("0x12345") << 0x12345u << 12345u;
    QTest::newRow("eight digits") << 0x99999999u << 99999999u;
    QTest::newRow("F in the top digit") << 0xF0000001u << 0u;
    QTest::newRow("0") << 0u << 0u;
}

void TestRemoteExchange::counterReadBack()
{
    QFETCH(quint32, readBack);
    QFETCH(quint32, value);
    startService();
    std::memcpy(m_rig->store->status.calendarReadBack + 8, &readBack, 4);
    m_exchange->refreshModbusStatus();
    QCOMPARE(m_rig->store->modbusStatus.get32(58), value);
}

void TestRemoteExchange::printHeight_data()
{
    QTest::addColumn<int>("alterHalf");
    QTest::addColumn<quint32>("rows");
    QTest::newRow("not alternating") << 0 << 24u;
    QTest::newRow("first half") << 1 << 12u;
    QTest::newRow("second half") << 2 << 12u;
}

void TestRemoteExchange::printHeight()
{
    QFETCH(int, alterHalf);
    QFETCH(quint32, rows);
    startService();
    m_rig->store->status.currPrintRow = 24;
    m_rig->store->status.alterRows = 12;
    m_rig->store->para.alterHalf = alterHalf;
    m_exchange->refreshModbusStatus();
    QCOMPARE(m_rig->store->modbusStatus.get32(80), rows);
}

void TestRemoteExchange::fileNameKeepsTheTail()
{
    startService();
    const ModbusPrintStatus &in = m_rig->store->modbusStatus;
    setPath("/home/dov/doc/longer-name.txt");
    m_exchange->refreshModbusStatus();
    setPath("/home/dov/doc/ab.c");
    m_exchange->refreshModbusStatus();
    // A master reads up to the end mark; what follows is the earlier name's.
    QCOMPARE(in.bytes(2, 16), QByteArray("ab.c\0r-name.txt\0", 16));

    // A full record holds 100 bytes and no end mark: the name keeps 99 bytes at most, and
    // never half a character.
    const QByteArray full = "a" + QString(33, QChar(0x540D)).toUtf8();
    QCOMPARE(full.size(), 100);
    std::memcpy(m_rig->store->para.lastMessagePath, full.constData(), 100);
    m_exchange->refreshModbusStatus();
    const QByteArray name = in.bytes(2, 100);
    QCOMPARE(QString::fromUtf8(name.left(name.indexOf('\0'))), "a" + QString(32, QChar(0x540D)));
}

void TestRemoteExchange::refreshNeedsTheService()
{
    // No service, and one that failed to start because another holds the stack.
    SysPara *sp = m_rig->store;
    sp->status.fpgaStatus.productCount = 7;
    QTest::ignoreMessage(QtDebugMsg, "refresh get modbus error");
    m_exchange->refreshModbusStatus();

    ModbusPrintParas h;
    ModbusPrintStatus s;
    ModbusTcp holder(&h, &s, mbtest::freePort(), "127.0.0.1");
    QCOMPARE(holder.getModbusStatus(), 1);
    startService();
    QCOMPARE(m_service->getModbusStatus(), -1);
    QTest::ignoreMessage(QtDebugMsg, "refresh get modbus error");
    m_exchange->refreshModbusStatus();
    for (int i = 0; i < 88; ++i)
        QCOMPARE(sp->modbusStatus.get(i), quint16(0));
}

void TestRemoteExchange::codeAcknowledge()
{
    SysPara *sp = m_rig->store;
    sp->modbusParas.set(0, 42);
    QVERIFY(!m_exchange->acknowledgeCode());   // nothing printed yet
    sp->status.fpgaStatus.productCount = 1;
    QVERIFY(m_exchange->acknowledgeCode());
    QCOMPARE(sp->modbusStatus.get(0), quint16(1));
    QCOMPARE(sp->modbusStatus.get(1), quint16(42));

    // The code update takes new content: it clears register 0; the tag changes.
    sp->modbusStatus.set(0, 0);
    sp->modbusParas.set(0, 43);
    QVERIFY(!m_exchange->acknowledgeCode());
    QCOMPARE(sp->modbusStatus.get(0), quint16(0));
    // A repeated content is acknowledged without a product.
    sp->status.remoteCodeAck = 1;
    QVERIFY(m_exchange->acknowledgeCode());
    QCOMPARE(sp->status.remoteCodeAck, quint8(0));
    QCOMPARE(sp->modbusStatus.get(0), quint16(1));
    QCOMPARE(sp->modbusStatus.get(1), quint16(43));

    // A refused text is never done, but the products still count for the time code.
    sp->modbusStatus.set(0, 0);
    sp->modbusParas.set(0, 44);
    sp->status.remoteCodeRefused = 1;
    sp->status.fpgaStatus.productCount = 2;
    QVERIFY(m_exchange->acknowledgeCode());
    QVERIFY(!m_exchange->acknowledgeCode());   // the count did not move again
    QCOMPARE(sp->modbusStatus.get(0), quint16(0));
    QCOMPARE(sp->modbusStatus.get(1), quint16(43));
}

void TestRemoteExchange::writeCalendar_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("loadFlags");   // bits 0/1 of the calendar write: load counter 1/2
    QTest::newRow("111 = 3") << 3 << 3;
    QTest::newRow("111 = 0") << 0 << 0;
    QTest::newRow("111 = 1") << 1 << 1;
    QTest::newRow("111 = 2") << 2 << 2;
    QTest::newRow("111 = 0xFF00") << 0xFF00 << 0;
}

void TestRemoteExchange::writeCalendar()
{
    QFETCH(int, flags);
    QFETCH(int, loadFlags);
    startService();
    SysPara *sp = m_rig->store;
    sp->status.cnt1Loaded = sp->status.cnt2Loaded = sp->status.cnt3Loaded = 1;
    sp->para.counter1.repeat = 77;
    ModbusPrintParas &h = sp->modbusParas;
    h.set(111, quint16(flags));
    h.set32(112, 500);
    h.set32(114, 70001);
    h.set32(116, 999);
    h.set32(118, 123456);
    h.set(120, 9);
    h.set(121, 0xFFFF);
    h.set32(122, 3);
    h.set32(124, 4);
    h.set32(128, 65536);
    QSignalSpy refresh(m_exchange.get(), &RemoteExchange::updataPara2UI);
    m_rig->sim->clearJournal();

    m_exchange->onModbusWriteCalendar();

    const CounterPara &c1 = sp->para.counter1;
    const CounterPara &c2 = sp->para.counter2;
    QCOMPARE(c1.start, 500);
    QCOMPARE(c1.current, 500);
    QCOMPARE(c1.end, 999);
    QCOMPARE(c1.step, 3);
    QCOMPARE(c1.repeat, 77);
    QCOMPARE(c2.current, 70001);
    QCOMPARE(c2.end, 123456);
    QCOMPARE(c2.step, 65535);
    QCOMPARE(c2.repeat, 4);
    QCOMPARE(c2.start, 65536);
    const QList<QByteArray> writes = m_rig->writesTo(DevOp::RegCalendar);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(quint8(writes[0][6])) & 3, loadFlags);
    QCOMPARE(refresh.count(), 1);
}

void TestRemoteExchange::writeCalendarNeedsTheService()
{
    SysPara *sp = m_rig->store;
    sp->modbusParas.set32(112, 500);
    QSignalSpy refresh(m_exchange.get(), &RemoteExchange::updataPara2UI);
    m_rig->sim->clearJournal();
    QTest::ignoreMessage(QtDebugMsg, "get modbus error");
    m_exchange->onModbusWriteCalendar();
    QCOMPARE(sp->para.counter1.start, 0);
    QVERIFY(m_rig->writesTo(DevOp::RegCalendar).isEmpty());
    QCOMPARE(refresh.count(), 0);
}

void TestRemoteExchange::receivedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("uploaded");     // the upload is in /tmp
    QTest::addColumn<QByteArray>("stored"); // document folder afterwards ("-" none)
    QTest::addColumn<bool>("opened");

    QTest::newRow("accepted") << "a.txt" << int(MessageBoxService::Ok) << true << QByteArray("new") << true;
    QTest::newRow("replaces the stored file") << "old.txt" << int(MessageBoxService::Ok) << true << QByteArray("new") << true;
    QTest::newRow("cancelled") << "a.txt" << int(MessageBoxService::Cancel) << true << QByteArray("-") << false;
    QTest::newRow("cancelled keeps the old one") << "old.txt" << int(MessageBoxService::Cancel) << true
                                                 << QByteArray("old") << false;
    QTest::newRow("upload missing, still opened") << "a.txt" << int(MessageBoxService::Ok) << false << QByteArray("-") << true;
    QTest::newRow("upload missing keeps the old one") << "old.txt" << int(MessageBoxService::Ok) << false
                                                      << QByteArray("old") << true;
    QTest::newRow("climbs out") << "../a.txt" << int(MessageBoxService::Ok) << true << QByteArray("-") << false;
    QTest::newRow("dot dot") << ".." << int(MessageBoxService::Ok) << false << QByteArray("-") << false;
}

void TestRemoteExchange::receivedFile()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(bool, uploaded);
    QFETCH(QByteArray, stored);
    QFETCH(bool, opened);

    TestRoot &root = m_rig->root;
    const QString base = QFileInfo(name).fileName();
    if (uploaded) {
        QVERIFY(root.writeFile("/tmp/" + base, "new"));
        QVERIFY(root.writeFile("/home/dov/a.txt", "outside"));   // where "../a.txt" would land
    }
    QVERIFY(root.writeFile("/home/dov/doc/old.txt", "old"));
    MessageBoxService::setResponder([answer](const MessageBoxService::Request &) { return answer; });
    QSignalSpy open(m_exchange.get(), &RemoteExchange::openFile);

    m_exchange->recievedFile2Save(name);

    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("提示"));
    QCOMPARE(boxes[0].text, QString("是否接收新的信息!"));
    QCOMPARE(boxes[0].buttons, MessageBoxService::Ok | MessageBoxService::Cancel);
    const QString doc = "/home/dov/doc/" + base;
    if (stored == "-")
        QCOMPARE(QDir(root.path("/home/dov/doc")).entryList(QDir::Files), QStringList{"old.txt"});
    else
        QCOMPARE(root.readFile(doc), stored);
    QCOMPARE(root.readFile("/home/dov/a.txt"), uploaded ? QByteArray("outside") : QByteArray());
    QCOMPARE(open.count(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(open[0], (QVariantList{doc, false}));
}

QTEST_MAIN(TestRemoteExchange)
#include "tst_remoteexchange.moc"
