#include "PrintRig.h"

#include "platform/SimHead.h"
#include "print/MainWindow.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Reads back the digits of a coded test strip from a mark (see PrintRig::codedStrip).
QString readDigits(const QImage &mark, int column, int topRow, int digits, int cell)
{
    QString out;
    for (int p = 0; p < digits; ++p) {
        int code = 0;
        for (int r = 0; r < 4; ++r)
            if (SimHead::dot(mark, column + p * cell, topRow + r))
                code |= 1 << r;
        out += code == 0 ? QLatin1Char(' ') : QChar('0' + code - 1);
    }
    return out;
}
} // namespace

class TestSimHead : public QObject {
    Q_OBJECT
private slots:
    void counterAdvancesPerProduct();
    void blankLeadingZerosAndTime();
};

void TestSimHead::counterAdvancesPerProduct()
{
    PrintRig rig;
    SysPara *store = rig.store;
    SysStatus &s = rig.status();
    // Counter 1 from 5, step 1, up to 999; loaded into the FPGA with the next calendar write.
    store->para.counter1 = {999, 5, 1, 0, 5};
    s.cnt1Loaded = 0;

    // A known buffer: a frame of dots and a three-digit counter at column 20.
    quint8 *buf = PrintData::current(s);
    const int cols = PrintData::currentColumns(s);
    for (int c = 0; c < 60; ++c) {
        PrintData::setDot(buf, cols, c, 0);
        PrintData::setDot(buf, cols, c, 11);
    }
    rig.addVariable(0, 7, 3, 6, 20, 2, 8, 0);
    s.printWidth = 60;
    s.currPrintRow = 12;

    SimHead *head = SimHead::attach(rig.sim);
    QCOMPARE(SimHead::attach(rig.sim), head);
    QSignalSpy spy(head, &SimHead::marked);

    MainWindow page;
    page.bindSysPara(store);
    page.SendPrintDataToFpga(0);
    rig.sim->setProductsPerSecond(1.0);
    rig.dev->printCtrl(1);

    QList<QImage> marks;
    for (int product = 1; product <= 3; ++product) {
        ClockService::instance().advance(1000);
        QCOMPARE(spy.count(), product);
        const QImage mark = spy.last().at(1).value<QImage>();
        QCOMPARE(spy.last().at(0).toUInt(), quint32(product));
        // print.png holds the latest mark.
        QImage onDisk(SimHead::markFile());
        QVERIFY(!onDisk.isNull());
        QCOMPARE(onDisk.convertToFormat(QImage::Format_RGB32), mark.convertToFormat(QImage::Format_RGB32));
        marks << mark;
    }

    QCOMPARE(QFileInfo(SimHead::markFile()).absoluteFilePath(), rig.root.path("/sim/print.png"));
    const QStringList expected = {"005", "006", "007"};
    for (int i = 0; i < 3; ++i) {
        const QImage &m = marks[i];
        // Buffer column c is FPGA column c + 3; the three blank columns lead the mark.
        QCOMPARE(SimHead::columns(m), 63);
        QCOMPARE(SimHead::rows(m), 12);
        QVERIFY(!SimHead::dot(m, 2, 0));
        QVERIFY(SimHead::dot(m, 3, 0));
        QVERIFY(SimHead::dot(m, 62, 11));
        QCOMPARE(readDigits(m, 23, 2, 3, 6), expected[i]);
        QCOMPARE(QColor(m.pixel(3 * SimHead::DotSize, 0)), QColor(Qt::black));
        QCOMPARE(QColor(m.pixel(0, 0)), QColor(Qt::white));
    }
    QCOMPARE(head->markCount(), 3);
}

void TestSimHead::blankLeadingZerosAndTime()
{
    PrintRig rig(false, QDateTime(QDate(2026, 3, 2), QTime(10, 7, 30)));
    SysPara *store = rig.store;
    store->para.printParaRegs.printBits1 |= 0x01;     // blank leading zeros
    store->para.counter2 = {9999, 42, 1, 0, 42};
    rig.status().cnt2Loaded = 0;
    rig.addVariable(0, 8, 4, 5, 0, 0, 6, 0);           // counter 2, 4 digits
    rig.addVariable(1, 5, 2, 5, 30, 10, 6, 300);       // minute, 2 digits
    rig.addVariable(2, 21, 2, 5, 50, 10, 6, 400);      // month in a font decade
    PrintData::setDot(PrintData::current(rig.status()), PrintData::LongCols, 70, 20);
    rig.status().printWidth = 71;
    rig.status().currPrintRow = 21;
    SimHead *head = SimHead::attach(rig.sim);

    MainWindow page;
    page.bindSysPara(store);
    page.SendPrintDataToFpga(0);
    // The store writes the print-bit registers with the print parameters; here by hand.
    rig.dev->fpgaWr(0xA444, reinterpret_cast<unsigned char *>(&store->para.printParaRegs.xStart), 12);

    const QImage mark = head->render();
    QCOMPARE(readDigits(mark, 3, 0, 4, 5), QString("  42"));
    QCOMPARE(readDigits(mark, 33, 10, 2, 5), QString(" 7"));
    QCOMPARE(readDigits(mark, 53, 10, 2, 5), QString(" 3"));
}

QTEST_MAIN(TestSimHead)
#include "tst_simhead.moc"
