// The cover, tank and fault interlocks as a widget-free object: rows of cover, tank and fault
// input against the simulated panel's journal and the screen hooks.

#include "SimStoreRig.h"
#include "machine/Interlocks.h"
#include "machine/MachineCommands.h"
#include "machine/ReclaimTank.h"

#include <QApplication>
#include <QtTest>

namespace {
// Masks for the fault byte: highVoltage() sets CoverOpen in fpgaStatus.faultBits, while faults()
// passes the other two straight to faultsChanged().
enum : quint8 { CoverOpen = 0x02, InkTankFull = 0x04, HvFault = 0x40 };

// Stands in for the machine's command handler, so a pause request shows up only as a higher count.
struct Pauses : MachineCommands {
    void pausePrint() override { ++count; }
    int count = 0;
};

// First byte of each journalled write to addr, in order. The quint8 cast keeps values above 127
// from turning negative where char is signed. A write must carry at least one byte.
QList<int> bytesTo(const SimStoreRig &rig, int addr)
{
    QList<int> out;
    for (const QByteArray &b : rig.writesTo(addr))
        out << quint8(b.at(0));
    return out;
}
} // namespace

class TestInterlocks : public QObject {
    Q_OBJECT
private slots:
    void highVoltage_data();
    void highVoltage();
    void faults_data();
    void faults();
};

// Two refreshes: the state before, then the state after.
void TestInterlocks::highVoltage_data()
{
    QTest::addColumn<bool>("coverOpenBefore");
    QTest::addColumn<bool>("tankOpenBefore");
    QTest::addColumn<bool>("coverOpenAfter");
    QTest::addColumn<bool>("tankOpenAfter");
    QTest::addColumn<int>("hvOn");   // high-voltage level writes on the second refresh
    // The level is expected only on the step into "cover closed and tank open". Here the cover bit
    // goes from set to clear with the tank open, so one write is due; in the last row that state
    // already held before, so none is.
    QTest::newRow("cover closes, tank open") << true << true << false << true << 1;
    QTest::newRow("tank opens, cover closed") << false << false << false << true << 1;
    QTest::newRow("cover closes, tank closed") << true << false << false << false << 0;
    QTest::newRow("tank opens, cover open") << true << false << true << true << 0;
    QTest::newRow("both stay closed and open") << false << true << false << true << 0;
}

// The first coverAndTank() call gives the interlocks a previous state to compare with, and the
// second makes the change under test.
void TestInterlocks::highVoltage()
{
    QFETCH(bool, coverOpenBefore);
    QFETCH(bool, tankOpenBefore);
    QFETCH(bool, coverOpenAfter);
    QFETCH(bool, tankOpenAfter);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    rig.store->para.printParaRegs.hvLevel = 90;
    SysStatus &st = rig.status();
    Interlocks interlocks(rig.store, nullptr);
    st.fpgaStatus.faultBits = coverOpenBefore ? CoverOpen : 0;
    st.reclaimTankOpen = tankOpenBefore;
    interlocks.coverAndTank();
    // Drops whatever the first call wrote, so only the second refresh is counted.
    rig.sim->clearJournal();
    st.fpgaStatus.faultBits = coverOpenAfter ? CoverOpen : 0;
    st.reclaimTankOpen = tankOpenAfter;
    interlocks.coverAndTank();
    QVERIFY(QApplication::allWidgets().isEmpty());
    QFETCH(int, hvOn);
    // hvOn works as a flag: 1 demands exactly one write carrying the 90 set above, 0 demands none.
    QCOMPARE(bytesTo(rig, DevOp::RegHvLevel), hvOn ? QList<int>{90} : QList<int>{});
}

void TestInterlocks::faults_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<bool>("closeOption");   // close the tank on a high-voltage fault
    QTest::addColumn<bool>("mixValveAfter");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("latched");
    QTest::addColumn<QList<int>>("motor");
    QTest::addColumn<QString>("line");
    QTest::newRow("ink tank full shuts the mix valve") << int(InkTankFull) << true << false << false << 0 << false
                                                       << QList<int>{} << QString();
    QTest::newRow("high-voltage fault pauses") << int(HvFault) << true << false << true << 1 << true << QList<int>{}
                                               << "高压故障，暂停打印";
    QTest::newRow("high-voltage fault, not printing") << int(HvFault) << false << false << true << 0 << false
                                                      << QList<int>{} << QString();
    // With the option on, the fault both pauses and closes the tank. The closing text is the last
    // status line, and the motor gets a single 2 over two reports.
    QTest::newRow("high-voltage fault closes the tank") << int(HvFault) << true << true << true << 1 << true
                                                        << QList<int>{2} << "高压故障，关回收槽和墨线";
    QTest::newRow("no fault") << 0 << true << true << true << 0 << false << QList<int>{} << QString();
}

void TestInterlocks::faults()
{
    QFETCH(int, bits);
    QFETCH(bool, printing);
    QFETCH(bool, closeOption);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    SysStatus &st = rig.status();
    st.tankPos = 600;
    rig.store->para.printBits3 = closeOption ? 0x08 : 0;
    rig.store->para.reclaimTankTime = 15;
    // The valve starts open, so a row expecting false proves that the fault shut it.
    rig.dev->controlMixValve(true);
    ReclaimTank tank(rig.store);
    Interlocks interlocks(rig.store, &tank);
    Pauses commands;
    interlocks.setCommands(&commands);
    QStringList lines;
    QString title;
    Interlocks::Screen s;
    s.setRunStatus = [&](const QString &t) { lines << t; };
    s.setWarningTitle = [&](const QString &t) { title = t; };
    interlocks.setScreen(s);
    rig.sim->clearJournal();

    interlocks.faultsChanged(quint8(bits), printing);
    // Read before any posted event is delivered: the valve must react inside faultsChanged()
    // itself.
    QTEST(rig.dev->isMixValveOpen(), "mixValveAfter");
    // The pause and the close wait for the event loop.
    QCOMPARE(commands.count, 0);
    QVERIFY(!st.hvFaultLatched);
    // Delivers just the calls queued for this object, without running a whole event loop.
    QCoreApplication::sendPostedEvents(&interlocks, QEvent::MetaCall);
    // Taken before the second report, so the count covers the first one alone.
    const int pauses = commands.count;
    QTEST(pauses, "pauses");
    QTEST(bool(st.hvFaultLatched), "latched");
    QFETCH(QString, line);
    // Only the last status line is compared; a row with no line expects an empty string.
    QCOMPARE(lines.isEmpty() ? QString() : lines.last(), line);
    QCOMPARE(title, pauses ? QString("高压故障，暂停打印.") : QString());
    interlocks.faultsChanged(quint8(bits), printing);   // a second report closes the tank no second time
    QCoreApplication::sendPostedEvents(&interlocks, QEvent::MetaCall);
    QTEST(bytesTo(rig, DevOp::RegTankMotor), "motor");
}

QTEST_MAIN(TestInterlocks)
#include "tst_interlocks.moc"
