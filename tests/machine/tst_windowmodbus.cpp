// The window's Modbus TCP service with a libmodbus master: start-up blocks, remote
// print commands reaching the main screen through queued connections, and a clean stop.

#include "WindowRig.h"
#include "../peers/tst_modbuspeer.h"

#include <QtTest>

#include <memory>

class TstWindowModbus : public QObject {
    Q_OBJECT
private slots:
    void remoteCommands_data();
    void remoteCommands();
};

void TstWindowModbus::remoteCommands_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("call");
    QTest::newRow("start") << 55 << 1 << "startPrint";
    QTest::newRow("pause") << 55 << 2 << "pausePrint";
    QTest::newRow("stop") << 55 << 3 << "stopPrint";
    QTest::newRow("fault reset") << 106 << 1 << "faultResume";
}

void TstWindowModbus::remoteCommands()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(QString, call);

    auto rig = std::make_unique<WindowRig>([](SysParaRecord &r) {
        std::strncpy(r.lastMessagePath, "/home/dov/doc/ab.txt", 100);
    });
    QVERIFY(rig->w->modbusServer);
    QCOMPARE(rig->w->modbusServer->getModbusStatus(), 1);
    {
        mbtest::Master master(rig->w->modbusPort());
        QVERIFY(master.connected());
        uint16_t in[1] = {0};
        QCOMPARE(modbus_read_input_registers(master.ctx(), 86, 1, in), 1);
        QCOMPARE(in[0], uint16_t(1));
        uint16_t name[3] = {};
        QCOMPARE(modbus_read_registers(master.ctx(), 56, 3, name), 3);
        QCOMPARE(name[0], uint16_t('a' | 'b' << 8));

        QCOMPARE(modbus_write_register(master.ctx(), reg, value), 1);
        QTRY_COMPARE(rig->main.count(call), 1);
    }
    // The window stops and joins the service's thread.
    rig.reset();
}

QTEST_MAIN(TstWindowModbus)
#include "tst_windowmodbus.moc"
