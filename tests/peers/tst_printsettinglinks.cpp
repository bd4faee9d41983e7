// The window in real time with its peers: a libmodbus master's counter write shows on the
// print-settings page, and choosing an external display there opens the second serial link,
// whose peer on a socat pair then receives the display frames.

#include "../machine/WindowRig.h"
#include "SocatPair.h"
#include "tst_modbuspeer.h"

#include "platform/MessageBoxService.h"
#include "settings/PrintSetting.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The window on the simulated panel with its own 10 ms timer and services.
struct RealTimeWindow {
    // beforeWindow: runs once the root exists, before the window opens its devices.
    explicit RealTimeWindow(const std::function<void(SysParaRecord &)> &record,
                            const std::function<void(const TestRoot &)> &beforeWindow = {})
    {
        ClockService::instance().setReal();
        hadGetIndoorTemperature = 0;
        SysParaRecord r;
        std::memset(&r, 0, sizeof(r));
        record(r);
        root.writeFile(SysPara::SysParaFile, QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)));
        if (beforeWindow)
            beforeWindow(root);
        InkJetPrinter::Config windowPorts = freeWindowPorts();
        windowPorts.commandHandler = &main;
        w = new InkJetPrinter(nullptr, &main, windowPorts);
        sp = w->sysPara;
        page = w->printSetting();
    }
    ~RealTimeWindow()
    {
        delete w;   // the store goes with the window
    }
    TestRoot root;
    RecordingMainScreen main;
    InkJetPrinter *w = nullptr;
    SysPara *sp = nullptr;
    PrintSetting *page = nullptr;
};

// Bytes from the peer end while the event loop runs.
QByteArray collect(PeerEnd &peer, int ms)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        char buf[512];
        const ssize_t n = ::read(peer.fd(), buf, sizeof buf);
        if (n > 0)
            out.append(buf, int(n));
        else
            QThread::msleep(2);
    }
    return out;
}

} // namespace

class TstPrintSettingLinks : public QObject {
    Q_OBJECT
private slots:
    void init() { MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); }); }
    void cleanup() { MessageBoxService::clearResponder(); }
    void modbusCounterWriteShows();
    void displayFramesOnTheSecondLink_data();
    void displayFramesOnTheSecondLink();
};

void TstPrintSettingLinks::modbusCounterWriteShows()
{
    RealTimeWindow win([](SysParaRecord &r) {
        r.counter1 = {9999, 1, 1, 1, 1};
        r.counter2 = {9999, 1, 1, 1, 1};
    });
    auto *start = win.page->findChild<QSpinBox *>("spinBoxCnt1StartValue");
    auto *end2 = win.page->findChild<QSpinBox *>("spinBoxCnt2EndValue");
    QCOMPARE(start->value(), 1);

    mbtest::Master master(win.w->modbusPort());
    QVERIFY(master.connected());
    // Holding 111 (reload counter 1), 112-113 (counter 1 start), then 133 applies.
    const uint16_t regs[3] = {1, uint16_t(4321), 0};
    QCOMPARE(modbus_write_registers(master.ctx(), 111, 3, regs), 3);
    const uint16_t end2Regs[2] = {777, 0};
    QCOMPARE(modbus_write_registers(master.ctx(), 118, 2, end2Regs), 2);
    QTest::qWait(100);
    QCOMPARE(start->value(), 1);   // nothing shows before the apply register
    QCOMPARE(modbus_write_register(master.ctx(), 133, 1), 1);
    QTRY_COMPARE(start->value(), 4321);
    QCOMPARE(end2->value(), 777);
    QCOMPARE(win.sp->para.counter1.current, 4321);
}

void TstPrintSettingLinks::displayFramesOnTheSecondLink_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("frameSize");
    QTest::newRow("small display") << 1 << 21;
    QTest::newRow("big display") << 2 << 23;
}

void TstPrintSettingLinks::displayFramesOnTheSecondLink()
{
    QFETCH(int, display);
    QFETCH(int, frameSize);
    TestRoot peerRoot;
    std::unique_ptr<SocatPair> pair;
    RealTimeWindow win(
        [](SysParaRecord &r) {
            std::strncpy(r.lastMessagePath, "/home/dov/doc/line2.txt", 100);
            r.extDevices = 0;
        },
        [&](const TestRoot &root) {
            pair = std::make_unique<SocatPair>(root.path("/dev/ttyUSB0"), peerRoot.path("/tmp/peer"));
            QVERIFY(pair->start());
        });
    QVERIFY(pair);
    PeerEnd peer(pair->peerEnd());
    QVERIFY(peer.isOpen());
    win.main.printStatus = 1;   // printing
    win.sp->status.printing = 1;
    QCOMPARE(int(win.sp->status.uart2Open), 0);
    collect(peer, 300);   // nothing goes out before a display is chosen

    win.w->setCurrentWidget(win.page);
    win.page->findChild<QComboBox *>("comBoxExtSrceen")->setCurrentIndex(display);
    win.page->on_pushButtonApply_pressed();
    QCOMPARE(int(win.sp->status.uart2Open), 1);

    const QByteArray got = collect(peer, 2500);
    QVERIFY2(got.startsWith("Uart Init ok."), got.toHex().constData());
    // The display frames that follow: slave 1, function 16, the message name, a valid CRC.
    const int at = got.indexOf(QByteArray("\x01\x10\x00\x00", 4));
    QVERIFY2(at > 0, got.toHex().constData());
    const QByteArray frame = got.mid(at, frameSize);
    QCOMPARE(frame.size(), frameSize);
    QCOMPARE(int(frame[5]), display == 1 ? 6 : 7);
    QCOMPARE(frame.mid(7, 10), QByteArray("line2     "));
    QVERIFY(DevOp::ValidCRC(reinterpret_cast<const unsigned char *>(frame.constData()), frame.size()));

    // No display: the link falls silent.
    win.page->findChild<QComboBox *>("comBoxExtSrceen")->setCurrentIndex(0);
    win.page->on_pushButtonApply_pressed();
    QCOMPARE(int(win.sp->status.uart2Open), 0);
    collect(peer, 200);
    QCOMPARE(collect(peer, 1500), QByteArray());
}

QTEST_MAIN(TstPrintSettingLinks)
#include "tst_printsettinglinks.moc"
