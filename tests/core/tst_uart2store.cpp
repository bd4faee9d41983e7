/*
 * Pushes made-up 'S' frames through the store's devOp and compares the status fields with the
 * frame bytes by offset, then reads single values back through a SysParaUart2Store laid over the
 * same store. QtTest calls init() and cleanup() around each data row, so no row sees the status
 * left by another. The frame rows vary size, search flags and gear pump flag, which together
 * decide whether phase samples are copied and how ink pressure is scaled.
 */
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "core/SysParaUart2Store.h"
#include "platform/ClockService.h"

#include <QtTest>
#include <cstring>

// The second serial link's status frame and display values, read and written in the store.
class TestUart2Store : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statusFrame_data();
    void statusFrame();
    void displayFields();

private:
    TestRoot *m_root = nullptr;
    SysPara *m_store = nullptr;
};

void TestUart2Store::init()
{
    m_root = new TestRoot;
    // The clock is fixed before the store is built, so construction already runs under virtual
    // time.
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(8, 0)));
    m_store = new SysPara;
}

void TestUart2Store::cleanup()
{
    // Reverse order of init(): the store goes while its root and the virtual clock still exist.
    delete m_store;
    ClockService::instance().setReal();
    delete m_root;
}

void TestUart2Store::statusFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("hvDetect");
    QTest::addColumn<int>("oscSearch");
    QTest::addColumn<int>("gearPump");
    QTest::addColumn<bool>("phaseCopied");
    // Multiplier expected on the raw pressure of 100: 500 with the gear pump flag clear, 100 with
    // it set.
    QTest::addColumn<int>("pressureFactor");

    QTest::newRow("512, HV detection") << 512 << 1 << 0 << 0 << true << 5;
    QTest::newRow("512, oscillator search, gear pump") << 512 << 0 << 1 << 1 << true << 1;
    QTest::newRow("512, no search") << 512 << 0 << 0 << 0 << false << 5;
    // A 192-byte frame ends before offset 256, where the phase samples start, so nothing may be
    // copied although detection is running.
    QTest::newRow("192, HV detection") << 192 << 1 << 0 << 1 << false << 1;
}

void TestUart2Store::statusFrame()
{
    QFETCH(int, size);
    QFETCH(int, hvDetect);
    QFETCH(int, oscSearch);
    QFETCH(int, gearPump);
    QFETCH(bool, phaseCopied);
    QFETCH(int, pressureFactor);

    QByteArray frame(size, '\0');
    // 7 is odd, so the pattern repeats only after 256 bytes and a field read from a nearby wrong
    // offset shows up.
    for (int i = 2; i < size; ++i)
        frame[i] = char(i * 7 + 3);
    frame[0] = 0;
    frame[1] = 'S';
    frame[12] = char(100);   // inkPressure 100
    frame[13] = 0;

    SysStatus &s = m_store->status;
    s.hvDetectRunning = quint8(hvDetect);
    s.oscSearchRunning = quint8(oscSearch);
    m_store->para.gearPumpFlags = quint8(gearPump);
    // Byte 256 of the frame is 3, so a first sample still at 0xEE proves that no copy took place.
    std::memset(s.phaseSamples, 0xEE, sizeof s.phaseSamples);
    s.tankPos = 1234;
    s.printing = 1;
    s.uart2Open = 1;
    s.fpgaChip = 0x33;

    m_store->devOp->readCom('S', frame, 0);

    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());
    QCOMPARE(int(s.fpgaStatus.inkPressure), 100 * pressureFactor);
    // Bytes 12 and 13 are left out of both comparisons because they hold the scaled pressure.
    QCOMPARE(std::memcmp(&s.fpgaStatus, f, 12), 0);
    QCOMPARE(std::memcmp(reinterpret_cast<const quint8 *>(&s.fpgaStatus) + 14, f + 14, 68 - 14), 0);
    QCOMPARE(std::memcmp(s.calendarReadBack, f + 128, 16), 0);
    QCOMPARE(int(s.fpgaVersion), int(f[98] | f[99] << 8));
    QCOMPARE(int(s.machineModel), int(f[96] | f[97] << 8));
    QCOMPARE(std::memcmp(s.fpgaBuildBytes, f + 100, 3), 0);
    if (phaseCopied)
        QCOMPARE(std::memcmp(s.phaseSamples, f + 256, 128), 0);
    else
        QCOMPARE(int(s.phaseSamples[0]), 0xEE);
    // Frame bytes beyond the calendar read-back land on no other status field.
    QCOMPARE(s.tankPos, 1234);
    QCOMPARE(int(s.printing), 1);
    QCOMPARE(int(s.uart2Open), 1);
    QCOMPARE(int(s.fpgaChip), 0x33);
}

void TestUart2Store::displayFields()
{
    SysParaUart2Store view(m_store);
    std::strcpy(m_store->para.lastMessagePath, "/home/dov/doc/ABC.v2.html");
    m_store->para.extDevices = 2 | 1 << 3;
    m_store->status.fpgaStatus.productCount = 9000000;
    const quint32 c1 = 0x00012345, c2 = 0x00000099;
    // The two counters are the last two 32-bit words of the 16-byte read-back.
    std::memcpy(m_store->status.calendarReadBack + 8, &c1, 4);
    std::memcpy(m_store->status.calendarReadBack + 12, &c2, 4);

    QCOMPARE(view.lastMessagePath(), QByteArray("/home/dov/doc/ABC.v2.html"));
    QCOMPARE(int(view.extDevices()), 2 | 1 << 3);
    QCOMPARE(view.productCount(), 9000000u);
    QCOMPARE(view.cnt1ReadBack(), c1);
    QCOMPARE(view.cnt2ReadBack(), c2);
    view.setUart2Open(1);
    QCOMPARE(int(m_store->status.uart2Open), 1);
}

QTEST_GUILESS_MAIN(TestUart2Store)
#include "tst_uart2store.moc"
