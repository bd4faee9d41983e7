// A line controller drives the program on the simulated panel: a libmodbus master writes the
// print commands into holding register 55, and the head starts, pauses and stops.

#include "ScreenWindowRig.h"
#include "tst_modbuspeer.h"

#include <QTcpServer>
#include <QtTest>

class TestRemotePrint : public QObject {
    Q_OBJECT
private slots:
    void registerCommandsDriveTheHead();
};

void TestRemotePrint::registerCommandsDriveTheHead()
{
    ScreenWindowRig rig;
    QVERIFY(rig.readyToPrint("LOT 42"));
    InkJetPrinter *window = rig.window;
    SimPanel *sim = rig.sim;
    MainWindow *screen = rig.screen;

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

}

QTEST_MAIN(TestRemotePrint)
#include "tst_remoteprint.moc"
