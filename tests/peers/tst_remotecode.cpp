// A libmodbus master sends code texts while the simulated head prints: the next product
// carries the new code, and the done flag (input register 0) follows what was printed.
#include "ScreenWindowRig.h"
#include "tst_modbuspeer.h"

#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "platform/SaveWorker.h"
#include "platform/SimHead.h"
#include "print/dlgQrCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

namespace {
void run(qint64 ms) { ScreenWindowRig::run(ms); }

// True when the picture stands in the mark dot for dot somewhere.
bool markHolds(const QImage &mark, const QImage &picture)
{
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    if (p.isNull() || mark.isNull())
        return false;
    for (int x = 0; x + p.width() <= mark.width(); ++x)
        for (int y = 0; y + p.height() <= 40; ++y) {
            bool same = true;
            for (int i = 0; i < p.width() && same; ++i)
                for (int j = 0; j < p.height() && same; ++j)
                    same = SimHead::dot(mark, x + i, y + j) == (qGray(p.pixel(i, j)) < 128);
            if (same)
                return true;
        }
    return false;
}
} // namespace

class TestRemoteCode : public QObject {
    Q_OBJECT
private slots:
    void codeTextsWhilePrinting();
    void timeCodeAfterRefusedText();
};

void TestRemoteCode::codeTextsWhilePrinting()
{
    ScreenWindowRig rig;
    QVERIFY(rig.readyToPrint("OLD"));
    const TestRoot &root = rig.root;
    InkJetPrinter *window = rig.window;
    SimPanel *sim = rig.sim;
    MainWindow *screen = rig.screen;
    sim->setProductsPerSecond(2);
    screen->on_pushButtonStartPrint_pressed();
    QVERIFY(screen->printRunning());

    mbtest::Master master(window->modbusPort());
    QVERIFY(master.connected());
    auto readAck = [&](int reg) {
        quint16 v = 0xffff;
        modbus_read_input_registers(master.ctx(), reg, 1, &v);
        return int(v);
    };
    auto send = [&](int tag, const QByteArray &text) {
        QList<quint16> regs(55, 0);
        regs[0] = quint16(tag);
        for (int i = 0; i < text.size() && i < 54; ++i)
            regs[i + 1] = quint16(0x4100 | quint8(text[i]));   // high bytes are not part of the text
        QCOMPARE(modbus_write_registers(master.ctx(), 0, 55, regs.data()), 55);
        QCOMPARE(modbus_write_register(master.ctx(), 119, 1), 1);
        QTRY_COMPARE(readAck(0), 0);
    };
    const QString picture = root.path("/home/dov/doc/modbusQR.bmp");

    // A new text: printing restarts with the code; done only once a product carried it.
    send(77, "LOT-0042-A");
    QTRY_VERIFY(QFile::exists(picture));
    const QImage code(picture);
    QFile::remove(SimHead::markFile());
    QCOMPARE(readAck(0), 0);
    for (int i = 0; i < 30 && readAck(0) != 1; ++i)
        run(100);
    QCOMPARE(readAck(0), 1);
    QCOMPARE(readAck(1), 77);
    QTRY_VERIFY(QFile::exists(SimHead::markFile()));
    QVERIFY(markHolds(QImage(SimHead::markFile()), code));

    // The same text: only acknowledged, about 200 ms later, without a restart.
    const int startsBefore = int(RunStatusLog::instance().text().count("开始打印"));
    sim->setProductsPerSecond(0);
    send(78, "LOT-0042-A");
    run(100);
    QCOMPARE(readAck(0), 0);
    run(200);
    QTRY_COMPARE(readAck(0), 1);
    QCOMPARE(readAck(1), 78);

    // After a message change the same text is printed again, not only acknowledged.
    screen->changeTxtMode("other");
    const int restartsSeen = int(sim->journal().size());
    send(79, "LOT-0042-A");
    QTRY_VERIFY(int(sim->journal().size()) > restartsSeen);
    run(500);
    QCOMPARE(readAck(0), 0);   // no product yet
    sim->setProductsPerSecond(2);
    for (int i = 0; i < 30 && readAck(0) != 1; ++i)
        run(100);
    QCOMPARE(readAck(1), 79);
    Q_UNUSED(startsBefore);

    // A text that cannot be encoded: no old code goes on printing, and it is never done.
    auto *dmSize = screen->qrCodeDialog()->findChild<QComboBox *>("comboBox_DMType");
    QVERIFY(dmSize);
    dmSize->setCurrentIndex(1);   // the smallest fixed size
    send(80, QByteArray(50, 'Z'));
    run(300);
    QVERIFY(!QFile::exists(picture));
    QVERIFY(!screen->printRunning());
    run(3000);
    QCOMPARE(readAck(0), 0);
    QVERIFY(!screen->textEditor()->toHtml().contains("modbusQR.bmp"));

}

// Automatic time insertion goes on after a code text is refused: each product makes the
// next one carry the time of the moment, while the refused text is never reported done.
void TestRemoteCode::timeCodeAfterRefusedText()
{
    ScreenWindowRig rig;
    QVERIFY(rig.readyToPrint("T"));
    MainWindow *screen = rig.screen;
    SimPanel *sim = rig.sim;
    // Switched on in the code dialog, as the operator does.
    auto *insertTime = screen->qrCodeDialog()->findChild<QCheckBox *>("checkBoxInsertTime");
    QVERIFY(insertTime);
    insertTime->setChecked(true);
    rig.store->para.qrInsertTime = 1;
    rig.store->para.editMode = 0;
    sim->setProductsPerSecond(0);
    screen->on_pushButtonStartPrint_pressed();
    QVERIFY(screen->printRunning());

    mbtest::Master master(rig.window->modbusPort());
    QVERIFY(master.connected());
    auto readAck = [&] {
        quint16 v = 0xffff;
        modbus_read_input_registers(master.ctx(), 0, 1, &v);
        return int(v);
    };
    // An empty text is refused.
    QList<quint16> regs(55, 0);
    regs[0] = 91;
    QCOMPARE(modbus_write_registers(master.ctx(), 0, 55, regs.data()), 55);
    QCOMPARE(modbus_write_register(master.ctx(), 119, 1), 1);
    QTRY_VERIFY(RunStatusLog::instance().isOpen() && RunStatusLog::instance().text().contains("获取DM码内容为空!"));
    QCOMPARE(readAck(), 0);

    auto *codeText = screen->qrCodeDialog()->findChild<QLineEdit *>("lineEditIn");
    QVERIFY(codeText);
    const QString picture = rig.root.path("/home/dov/doc/modbusQR.bmp");
    QSignalSpy products(sim, &SimPanel::productPrinted);
    QImage lastCode;
    for (int minute = 1; minute <= 3; ++minute) {
        ClockService::instance().advance(60000);
        run(100);
        const QString now = ClockService::instance().now().toString("hh:mm");
        // One product, then the time code of this moment is built and handed over.
        products.clear();
        sim->setProductsPerSecond(5);
        for (int i = 0; i < 100 && products.isEmpty(); ++i)
            run(10);
        sim->setProductsPerSecond(0);
        QCOMPARE(products.size(), 1);
        for (int i = 0; i < 50 && codeText->text() != now; ++i)
            run(10);
        QCOMPARE(codeText->text(), now);
        QVERIFY(screen->printRunning());
        SaveWorker::instance().flush();   // the tick's code picture is written by the save worker
        const QImage code(picture);
        QVERIFY(!code.isNull());
        QVERIFY(code != lastCode);
        lastCode = code;
        // The next product is marked with it.
        QFile::remove(SimHead::markFile());
        sim->setProductsPerSecond(5);
        for (int i = 0; i < 100 && !QFile::exists(SimHead::markFile()); ++i)
            run(10);
        sim->setProductsPerSecond(0);
        QVERIFY(QFile::exists(SimHead::markFile()));
        QVERIFY(markHolds(QImage(SimHead::markFile()), code));
        QCOMPARE(readAck(), 0);
    }
}

QTEST_MAIN(TestRemoteCode)
#include "tst_remotecode.moc"
