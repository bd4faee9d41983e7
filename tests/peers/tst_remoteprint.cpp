// A line controller drives the program on the simulated panel: a libmodbus master writes the
// print commands into holding register 55, and the head starts, pauses and stops.

#include "FreePorts.h"
#include "TestRoot.h"
#include "tst_modbuspeer.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/InkJetPrinter.h"
#include "net/ModbusTcp.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"

#include <QTcpServer>
#include <QtTest>

class TestRemotePrint : public QObject {
    Q_OBJECT
private slots:
    void registerCommandsDriveTheHead();
};

namespace {
void run(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 10) {
        ClockService::instance().advance(10);
        QCoreApplication::processEvents();
    }
}
} // namespace

void TestRemotePrint::registerCommandsDriveTheHead()
{
    TestRoot root(true);
    FontTable::loadFontFolder();
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
    const InkJetPrinter::Config windowPorts = freeWindowPorts();

    auto *window = new InkJetPrinter(nullptr, nullptr, windowPorts);
    SysPara *store = window->sysPara;
    SimPanel *sim = store->devOp->simPanel();
    auto *screen = qobject_cast<MainWindow *>(window->widget(0));
    QVERIFY(sim && screen);
    QTRY_COMPARE(window->modbusServer->getModbusStatus(), 1);
    QTest::keyClicks(screen->textEditor(), "LOT 42");

    store->devOp->controlReclaimTankOpen(true);
    for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
        run(100);
    QVERIFY(store->status.reclaimTankOpen);

    mbtest::Master master(window->modbusPort());
    QVERIFY(master.connected());
    auto command = [&](int value) {
        QCOMPARE(modbus_write_register(master.ctx(), 55, value), 1);
        // The service hands the command to the GUI thread through a queued connection.
        QTRY_VERIFY(sim->printControl() == (value == 1 ? 1 : value == 2 ? 2 : 0));
    };

    command(1);
    QVERIFY(screen->printOn() && screen->printRunning());
    command(2);
    QVERIFY(screen->printOn() && !screen->printRunning());
    command(3);
    QVERIFY(!screen->printOn() && !screen->printRunning());

    delete window;
    MessageBoxService::clearResponder();
    ClockService::instance().setReal();
}

QTEST_MAIN(TestRemotePrint)
#include "tst_remoteprint.moc"
