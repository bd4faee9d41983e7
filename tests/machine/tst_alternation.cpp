// Which half of an alternating message the control loop follows, per build: the FPGA's half,
// the FPGA's half with a repaint on every product count (edition V1), or a software count of
// the products (5.3.01, edition V2).

#include "WindowRig.h"

#include "builds/BuildProfiles.h"

#include <QtTest>

namespace {

struct AlternationRig : WindowRig {
    AlternationRig(quint8 mode, int interval, int repeat)
        : WindowRig([](SysParaRecord &r) { r.gearPumpFlags = 0; })
    {
        para().printParaRegs.alterPrintEnable = mode;
        para().printParaRegs.xGap = quint16(interval);
        para().printParaRegs.xRepeatTime = quint16(repeat);
        setFpgaHalf(2);
        main.calls.clear();
    }
    void setFpgaHalf(quint8 half) { sim->setReadOverride(67, QByteArray(1, char(half))); }
    void setProducts(quint32 n)
    {
        products = n;
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(n >> (8 * i));
        sim->setReadOverride(36, b);
    }
    // One 50 ms check with the product count moved by n.
    void product(quint32 n = 1)
    {
        setProducts(products + n);
        tick(5);
    }
    int repaints() const { return int(main.calls.filter("alterDataPrint").size()); }
    quint32 products = 0;
};

} // namespace

class TstAlternation : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { BuildProfile::select(BuildProfile::reference()); }
    void softwareCount_data();
    void softwareCount();
    void softwareCountSteps();
    void productCountRepaint_data();
    void productCountRepaint();
};

void TstAlternation::softwareCount_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("halves");   // after each product
    QTest::addColumn<int>("counterAfter");
    QTest::newRow("5.3.01 interval 10 repeat 3") << "5.3.01" << 10 << 3 << "111111221111111122" << 9;
    QTest::newRow("5.2.01-V2 interval 10 repeat 3") << "5.2.01-V2" << 10 << 3 << "111111221111111122" << 9;
    QTest::newRow("repeat above the interval wraps") << "5.3.01" << 5 << 9 << "111111111111111111" << 4;
    QTest::newRow("repeat equal to the interval") << "5.3.01" << 4 << 4 << "221222122212221222" << 3;
    // The FPGA's half, whatever the products.
    QTest::newRow("reference follows the FPGA") << "6.2.01" << 10 << 3 << "222222222222222222" << 1;
    QTest::newRow("5.2.01-V1 follows the FPGA") << "5.2.01-V1" << 10 << 3 << "222222222222222222" << 1;
}

void TstAlternation::softwareCount()
{
    QFETCH(QString, build);
    QFETCH(int, interval);
    QFETCH(int, repeat);
    QFETCH(QString, halves);
    QFETCH(int, counterAfter);
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    AlternationRig rig(1, interval, repeat);
    rig.tick(5);
    QString got;
    for (int i = 0; i < halves.size(); ++i) {
        rig.product();
        got += QString::number(rig.para().alterHalf);
    }
    QCOMPARE(got, halves);
    QCOMPARE(rig.status().alterCounter, quint32(counterAfter));
}

// Counts per 50 ms check, not per product; a flagged code repeat counts; with alternation off
// the loop leaves the half alone; every count repaints, whether or not the half changed.
void TstAlternation::softwareCountSteps()
{
    BuildProfile::select(*BuildProfiles::byOutputName("5.3.01"));
    AlternationRig rig(1, 10, 3);
    rig.tick(5);
    QCOMPARE(rig.repaints(), 0);
    rig.product(3);   // three products inside one check
    QCOMPARE(rig.status().alterCounter, quint32(2));
    QCOMPARE(rig.repaints(), 1);
    rig.tick(20);     // nothing moved
    QCOMPARE(rig.status().alterCounter, quint32(2));
    rig.status().remoteCodeAck = 1;
    rig.tick(5);
    QCOMPARE(rig.status().alterCounter, quint32(3));
    QCOMPARE(rig.repaints(), 2);
    QCOMPARE(rig.main.calls.filter("alterDataPrint").last(), QString("alterDataPrint(1)"));

    rig.para().printParaRegs.alterPrintEnable = 0;
    rig.para().alterHalf = 2;
    rig.product();
    QCOMPARE(rig.para().alterHalf, 2);
    QCOMPARE(rig.status().alterCounter, quint32(3));
    QCOMPARE(rig.repaints(), 2);
}

void TstAlternation::productCountRepaint_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<quint8>("mode");
    QTest::addColumn<int>("firstTicks");     // repaints of the first ticks (half steady at 1)
    QTest::addColumn<int>("perCountTick");   // repaints per tick with a moved product count
    QTest::newRow("5.2.01-V1") << "5.2.01-V1" << quint8(1) << 1 << 1;
    QTest::newRow("reference") << "6.2.01" << quint8(1) << 1 << 0;
    QTest::newRow("5.2.01-V1 alternation off") << "5.2.01-V1" << quint8(0) << 0 << 0;
}

void TstAlternation::productCountRepaint()
{
    QFETCH(QString, build);
    QFETCH(quint8, mode);
    QFETCH(int, firstTicks);
    QFETCH(int, perCountTick);
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    AlternationRig rig(mode, 10, 3);
    rig.setFpgaHalf(1);
    rig.main.calls.clear();
    rig.tick(3);
    QCOMPARE(rig.repaints(), firstTicks);
    for (quint32 step : {1u, 4u, 1u}) {
        rig.main.calls.clear();
        rig.setProducts(rig.products + step);
        rig.tick();
        QCOMPARE(rig.repaints(), perCountTick);
        rig.tick(2);
        QCOMPARE(rig.repaints(), perCountTick);
    }
    // A new half repaints in every build that follows the FPGA.
    rig.main.calls.clear();
    rig.setFpgaHalf(2);
    rig.tick();
    QCOMPARE(rig.repaints(), mode ? 1 : 0);
    QCOMPARE(rig.para().alterHalf, mode ? 2 : 0);
}

QTEST_MAIN(TstAlternation)
#include "tst_alternation.moc"
