// The device layer on the device panel: a root without device files, and device files that
// are plain files, which the Linux back end reaches with seek/read/write like the driver.

#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cstring>

namespace {
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    g_log << msg;
    if (g_previous)
        g_previous(type, ctx, msg);
}

const QString AdcFile = "/sys/bus/iio/devices/iio:device0/in_voltage4_raw";
} // namespace

class TestDevOpDevice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithoutDevices();
    void shadowWrapsWithoutDevice_data();
    void shadowWrapsWithoutDevice();
    void deviceFileWindow();
    void shortReadGivesZeros();
    void temperatureMissingFile();

private:
    SysPara *startStore(TestRoot &root);
    SysPara *m_store = nullptr;
};

void TestDevOpDevice::init()
{
    g_log.clear();
    g_previous = qInstallMessageHandler(capture);
    ClockService::instance().setVirtual(QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
}

void TestDevOpDevice::cleanup()
{
    qInstallMessageHandler(g_previous);
    if (m_store) {
        delete m_store;
        m_store = nullptr;
    }
    ClockService::instance().setReal();
}

SysPara *TestDevOpDevice::startStore(TestRoot &root)
{
    PanelPaths::setRoot(root.root(), PanelPaths::Panel::Device);
    m_store = new SysPara;
    return m_store;
}

// The store starts on a panel without any device file: every open failure is logged, writes
// are dropped, reads come from the shadow, and the switches still record their state.
void TestDevOpDevice::startsWithoutDevices()
{
    TestRoot root;
    SysPara *sp = startStore(root);
    DevOp *d = sp->devOp;
    QVERIFY(d);
    QVERIFY(!d->simPanel());
    QVERIFY(g_log.contains("fpga_driver false."));
    QCOMPARE(g_log.count("pwm_sp open error,ret: -1"), 2);
    QCOMPARE(g_log.count("pwm_ink open error,ret: -1"), 1);
    QVERIFY(!g_log.contains("fpga_driver ok."));

    QVERIFY(d->fdFpga->handle() < 0);
    unsigned char data[2] = {1, 2};
    QVERIFY(d->fpgaWr(0xA440, data, 2) < 0);
    QVERIFY(d->pumpValveCtrl(0) < 0);
    d->readFgaStatus();
    QCOMPARE(int(sp->status.fpgaStatus.fpgaAlive), 0);   // the control loop sees a lost link

    QVERIFY(d->controlRedLight(true) < 0);
    QVERIFY(d->isRedLightEnable());
    d->controlReclaimPump(true, false);
    d->controlInkValvePWM(true);
    ClockService::instance().advance(100);   // the hold follows the pull-in
    d->controlViscosityPump(true);
    d->controlViscosityPump(false);
    QVERIFY(d->isReclaimPumpOpen());
    QVERIFY(d->isInkValveOpen1());
    QVERIFY(!d->isViscosityPumpOpen());
    d->controlReclaimTankOpen(true);
    QVERIFY(d->isReclaimTankOpenEnable());
    d->writeFpgaCalandar(false);
    QCOMPARE(int(sp->status.cnt1Loaded), 1);   // the calendar bookkeeping runs on
}

void TestDevOpDevice::shadowWrapsWithoutDevice_data()
{
    QTest::addColumn<int>("addr");
    QTest::newRow("510") << 510;
    QTest::newRow("1022 is 510 again") << 1022;
}

void TestDevOpDevice::shadowWrapsWithoutDevice()
{
    QFETCH(int, addr);
    TestRoot root;
    DevOp *d = startStore(root)->devOp;
    d->readShadow[510] = 0x11;
    d->readShadow[511] = 0x22;
    d->readShadow[0] = 0x33;
    d->readShadow[1] = 0x44;
    unsigned char buf[4] = {};
    d->fpgaRd(addr, buf, 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 4), QByteArray("\x11\x22\x33\x44"));
    QCOMPARE(d->fpgaRdD(addr, 2), 0x2211);
}

// A plain file in the device's place: writes land at their address, reads fill the shadow.
void TestDevOpDevice::deviceFileWindow()
{
    TestRoot root;
    QByteArray image(1024, '\0');
    image[16] = char(0x58);
    image[17] = char(0x80);
    QVERIFY(root.writeFile("/dev/fpga_driver", image));
    SysPara *sp = startStore(root);
    DevOp *d = sp->devOp;
    QVERIFY(g_log.contains("fpga_driver ok."));
    QVERIFY(d->fdFpga->handle() >= 0);

    d->printCtrl(1);
    d->fpgaWrD(0x120, 0xA1B2C3D4, 4);
    QFile f(root.path("/dev/fpga_driver"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    QCOMPARE(int(quint8(after[0xA440])), 1);
    QCOMPARE(after.mid(0x120, 4), QByteArray("\xD4\xC3\xB2\xA1"));

    d->readFgaStatus();
    QCOMPARE(int(sp->status.fpgaStatus.fpgaAlive), 0x58);
    QCOMPARE(int(sp->status.fpgaStatus.faultBits), 0x80);
    QCOMPARE(int(d->readShadow[16]), 0x58);

    // The output driver is a plain file too: the requests fail, the flags are set all the same.
    QVERIFY(root.writeFile("/dev/print_contrl", QByteArray()));
    sp->reopenDevices();
    QVERIFY(sp->devOp->fdOutputs->isOpen());
    QVERIFY(sp->devOp->controlBeeper(true) < 0);
    QVERIFY(sp->devOp->isBeeperEnable());
}

void TestDevOpDevice::shortReadGivesZeros()
{
    TestRoot root;
    QVERIFY(root.writeFile("/dev/fpga_driver", QByteArray(1024, '\x7F')));
    DevOp *d = startStore(root)->devOp;
    unsigned char buf[4];
    d->fpgaRd(508, buf, 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 4), QByteArray(4, '\x7F'));
    // Two bytes before the end of the file: the whole request reads as zeros, shadow too.
    const int end = int(QFileInfo(root.path("/dev/fpga_driver")).size());
    std::memset(buf, 0xEE, 4);
    for (int i = 0; i < 4; ++i)
        d->readShadow[(end - 2 + i) % 512] = 0x55;
    QCOMPARE(d->fpgaRd(end - 2, buf, 4), 2);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buf), 4), QByteArray(4, '\0'));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(d->readShadow[(end - 2 + i) % 512]), 0);
}

void TestDevOpDevice::temperatureMissingFile()
{
    TestRoot root;
    DevOp *d = startStore(root)->devOp;
    unsigned char out = 0xAB;
    QCOMPARE(d->GetTemp(AdcFile, &out), -1);
    QCOMPARE(int(out), 0xAB);
    QVERIFY(root.writeFile(AdcFile, "2048\n"));
    QCOMPARE(d->GetTemp(AdcFile, &out), 0);
    QCOMPARE(int(out), 90);
}

QTEST_MAIN(TestDevOpDevice)
#include "tst_devopdevice.moc"
