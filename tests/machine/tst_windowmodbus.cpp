// The window's Modbus TCP service with a libmodbus master: start-up blocks, remote
// print commands reaching the main screen through queued connections, and a clean stop;
// a message open that the layout bound refuses while the control loop ticks on.

#include "ScreenWindowRig.h"
#include "WindowRig.h"
#include "../peers/tst_modbuspeer.h"

#include "machine/ControlLoop.h"
#include "platform/MessageBoxService.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TstWindowModbus : public QObject {
    Q_OBJECT
private slots:
    void remoteCommands_data();
    void remoteCommands();
    void costlyMessageOpenRefused();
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

// In real time with the simulated panel's serial peers: a master opens a message of 20 nested
// one-cell tables (a layout of about a minute) through registers 56..105. The too-large box
// comes, the editor keeps its text, and the control loop goes on refreshing the pages.
void TstWindowModbus::costlyMessageOpenRefused()
{
    const QString tables = QStringLiteral("<table><tr><td>").repeated(20) + "LOT" + QStringLiteral("</td></tr></table>").repeated(20);
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime, [&tables](TestRoot &root) {
        root.writeFile("/home/dov/doc/t20.html", ("<html><body>" + tables + "</body></html>").toUtf8());
    });
    QVERIFY(rig.screen);
    QTRY_COMPARE(rig.window->modbusServer->getModbusStatus(), 1);
    QTest::keyClicks(rig.screen->textEditor(), "KEPT");
    QSignalSpy pages(rig.window->controlLoop(), &ControlLoop::pagesDue);

    mbtest::Master master(rig.window->modbusPort());
    QVERIFY(master.connected());
    std::vector<uint16_t> name(50, 0);
    const QByteArray file = "t20.html";
    for (int i = 0; i < file.size(); ++i)
        name[size_t(i / 2)] |= uint16_t(quint8(file[i]) << (8 * (i % 2)));
    QCOMPARE(modbus_write_registers(master.ctx(), 56, 50, name.data()), 50);

    const QString tooLarge = QStringLiteral("信息文件太大,无法打开: /home/dov/doc/t20.html");
    auto refused = [&tooLarge] {
        for (const MessageBoxService::Request &r : MessageBoxService::history())
            if (r.text == tooLarge)
                return true;
        return false;
    };
    QTRY_VERIFY(refused());
    QCOMPARE(rig.screen->textEditor()->toPlainText(), QStringLiteral("KEPT"));
    const qsizetype before = pages.size();
    QTRY_VERIFY(pages.size() > before);
}

QTEST_MAIN(TstWindowModbus)
#include "tst_windowmodbus.moc"
