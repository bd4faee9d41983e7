/*
 * Checks the network page, the VPN client and the routing parser without changing the host: eth0
 * is simulated by NetworkHelper, SystemRunner records programs, and files land below a temporary
 * root. Page tests create a SimStoreRig, set the simulated eth0 where it matters, bind a page to
 * the store and then call its slots directly. The outcome is read from the written files, the
 * parameter record, the recorded commands and the answered boxes. Records and responder are shared
 * by the process, so init resets them before each row.
 */
#include "SimStoreRig.h"
#include "window/NetworkManager.h"
#include "window/Ui_NetworkManager.h"
#include "net/VpnEdge.h"
#include "platform/MessageBoxService.h"
#include "platform/NetworkHelper.h"
#include "platform/SystemRunner.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <arpa/inet.h>

namespace {

// Qt takes a plain function as message handler, which cannot carry state, so the captured lines
// are kept here.
QStringList captured;
void captureHandler(QtMsgType, const QMessageLogContext &, const QString &msg) { captured << msg; }

// One route message of a routing dump: destination/prefix and gateway (0 = none).
QByteArray routeMessage(const char *dst, int prefix, const char *gw, quint8 table = RT_TABLE_MAIN)
{
    QByteArray attrs;
    // Appends one attribute: a 4-byte header and a 4-byte address in network byte order. The
    // length of 8 is already a multiple of four, so no padding is needed before the next one.
    auto addAttr = [&attrs](quint16 type, const char *ip) {
        rtattr a{};
        a.rta_len = RTA_LENGTH(4);
        a.rta_type = type;
        in_addr v{};
        inet_pton(AF_INET, ip, &v);
        attrs += QByteArray(reinterpret_cast<const char *>(&a), sizeof a);
        attrs += QByteArray(reinterpret_cast<const char *>(&v), 4);
    };
    // A default route has prefix length 0 and carries no destination attribute, so dst is ignored
    // for it.
    if (prefix > 0)
        addAttr(RTA_DST, dst);
    if (gw)
        addAttr(RTA_GATEWAY, gw);
    rtmsg r{};
    r.rtm_family = AF_INET;
    r.rtm_dst_len = quint8(prefix);
    r.rtm_table = table;
    nlmsghdr h{};
    // The length must cover header, route part and attributes, since a reader uses it to find the
    // next message. A default route with a gateway has 16 + 12 + 8 = 36 bytes.
    h.nlmsg_len = NLMSG_LENGTH(sizeof r) + quint32(attrs.size());
    h.nlmsg_type = RTM_NEWROUTE;
    h.nlmsg_flags = NLM_F_MULTI;
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h)
        + QByteArray(reinterpret_cast<const char *>(&r), sizeof r) + attrs;
}

// Compares the file name alone, so a program started with its full path is found as well. The
// order of the runs is kept.
QList<SystemRunner::Record> recordsOf(const QString &name)
{
    QList<SystemRunner::Record> out;
    for (const auto &r : SystemRunner::instance().records())
        if (QFileInfo(r.program).fileName() == name)
            out << r;
    return out;
}

} // namespace

class TestNetworkManager : public QObject {
    Q_OBJECT
    QList<MessageBoxService::Request> boxes;

    // Keeps each request for later checks and answers it with Ok. The responder holds a pointer to
    // this object until cleanup removes it.
    void answerBoxes()
    {
        boxes.clear();
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            boxes << r;
            return int(MessageBoxService::Ok);
        });
    }

private slots:
    void init() { SystemRunner::instance().clearRecords(); answerBoxes(); }
    void cleanup() { MessageBoxService::clearResponder(); }

    void wiredLan_data()
    {
        QTest::addColumn<QList<int>>("address");
        QTest::addColumn<QList<int>>("mask");
        QTest::addColumn<int>("gw0");
        QTest::addColumn<QStringList>("fileLines");    // address, gateway, netmask lines; empty: DHCP
        QTest::addColumn<QStringList>("ifconfig");
        QTest::newRow("static") << QList<int>{10, 1, 2, 3} << QList<int>{255, 255, 0, 0} << 254
                                << QStringList{"address 10.1.2.3", "gateway 10.1.2.254", "netmask 255.255.0.0"}
                                << QStringList{"eth0", "10.1.2.3", "netmask", "255.255.0.0"};
        QTest::newRow("octets 0 and 255") << QList<int>{172, 0, 255, 9} << QList<int>{255, 255, 255, 0} << 1
                                << QStringList{"address 172.0.255.9", "gateway 172.0.255.1", "netmask 255.255.255.0"}
                                << QStringList{"eth0", "172.0.255.9", "netmask", "255.255.255.0"};
        QTest::newRow("dhcp") << QList<int>{0, 0, 0, 0} << QList<int>{255, 255, 255, 0} << 1 << QStringList{}
                              << QStringList{"eth0", "0.0.0.0"};
    }
    void wiredLan()
    {
        QFETCH(QList<int>, address);
        QFETCH(QList<int>, mask);
        QFETCH(int, gw0);
        QFETCH(QStringList, fileLines);
        QFETCH(QStringList, ifconfig);
        SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        // This address differs from those in the rows, so a value left over from the interface
        // cannot pass for an entered one.
        NetworkHelper::simSetEth0(true, "192.168.1.5", "255.255.255.0");
        const QByteArray dhcpFile = "auto eth0\niface eth0 inet dhcp\n";
        rig.root.writeFile("/etc/network/interfaces_dhcp", dhcpFile);
        NetworkManager page;
        page.bindSysPara(rig.store);
        Ui_NetworkManager *ui = page.form();
        // The same button does both steps: the first click opens the fields for editing, the
        // second applies them.
        page.on_pushButtonSetIP_clicked();
        QVERIFY(rig.store->status.networkEditing);
        QVERIFY(ui->spinBoxLanIP3->isEnabled() && ui->spinBoxLanGW0->isEnabled());
        // This gateway octet follows the address and stays closed to input.
        QVERIFY(!ui->spinBoxLanGW1->isEnabled());
        // The field with the highest number holds the first octet, so index 0 matches the first
        // list entry: spinBoxLanIP3 gets the 10 of 10.1.2.3.
        QSpinBox *ip[4] = {ui->spinBoxLanIP3, ui->spinBoxLanIP2, ui->spinBoxLanIP1, ui->spinBoxLanIP0};
        QSpinBox *mk[4] = {ui->spinBoxLanMask3, ui->spinBoxLanMask2, ui->spinBoxLanMask1, ui->spinBoxLanMask0};
        for (int i = 0; i < 4; ++i) {
            ip[i]->setValue(address[i]);
            mk[i]->setValue(mask[i]);
        }
        ui->spinBoxLanGW0->setValue(gw0);
        // Drops whatever was recorded up to here, so the counts below belong to the apply step
        // alone.
        SystemRunner::instance().clearRecords();
        page.on_pushButtonSetIP_clicked();
        QVERIFY(!rig.store->status.networkEditing);
        QCOMPARE(ui->pushButtonSetIP->text(), QString("手动设定"));
        const QByteArray written = rig.root.readFile("/etc/network/interfaces");
        if (fileLines.isEmpty()) {
            QCOMPARE(written, dhcpFile);
            QCOMPARE(recordsOf("udhcpc").size(), 1);
        } else {
            const QStringList lines = QString::fromLatin1(written).split('\n');
            QCOMPARE(lines.mid(15, 3), fileLines);
            QCOMPARE(lines.value(0), QString("# The loopback interface "));
            QCOMPARE(lines.value(1), QString(28, ' ') + "auto lo ");
            QCOMPARE(lines.value(10), QString(36, ' ') + "wpa-conf /etc/wpa_supplicant.conf");
            QCOMPARE(lines.value(18), QString(" "));
            QVERIFY(recordsOf("udhcpc").isEmpty());
        }
        const auto runs = recordsOf("ifconfig");
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].args, ifconfig);
        QVERIFY(!runs[0].ran);   // recorded, never run on the simulated panel
    }

    void cancelAndNoEth0()
    {
        SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        NetworkHelper::simSetEth0(false);
        NetworkManager page;
        page.bindSysPara(rig.store);
        // Cancelling outside of editing must leave the page usable; the next two calls show the
        // normal way in and out.
        page.on_pushButtonSetCancel_clicked();   // nothing to cancel
        page.on_pushButtonSetIP_clicked();
        page.on_pushButtonSetCancel_clicked();
        QVERIFY(!rig.store->status.networkEditing);
        QVERIFY(!page.form()->pushButtonSetCancel->isEnabled());
        page.on_pushButtonSetIP_clicked();
        page.on_pushButtonSetIP_clicked();      // applies: no eth0, nothing happens
        QVERIFY(recordsOf("ifconfig").isEmpty());
    }

    void startFallback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("unconfigured") << QString() << true;
        QTest::newRow("configured") << QString("10.0.0.7") << false;
    }
    void startFallback()
    {
        QFETCH(QString, address);
        QFETCH(bool, fallback);
        SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        NetworkHelper::simSetEth0(true, address, address.isEmpty() ? QString() : "255.0.0.0");
        NetworkManager page;
        page.bindSysPara(rig.store);
        // The fallback comes some time after the page is bound, so the event loop has to run. The
        // configured row waits just as long, or it would pass before the fallback had its chance.
        QTest::qWait(1300);
        // After the fallback the page is left in editing mode, so the user can enter a proper
        // address.
        QCOMPARE(bool(rig.store->status.networkEditing), fallback);
        if (fallback) {
            const QString text = QString::fromLatin1(rig.root.readFile("/etc/network/interfaces"));
            QVERIFY(text.contains("address 192.168.0.66\ngateway 192.168.0.1\nnetmask 255.255.255.0\n"));
            QCOMPARE(recordsOf("ifconfig").value(0).args,
                     (QStringList{"eth0", "192.168.0.66", "netmask", "255.255.255.0"}));
            // The simulated eth0 took the address; the page shows it.
            QCOMPARE(page.getCurrentNetworkIP(), QString("192.168.0.66"));
            QCOMPARE(page.form()->spinBoxLanIP0->value(), 66);
        } else {
            // A configured interface must not cause a file to be written or a command to be
            // issued.
            QVERIFY(!QFile::exists(rig.root.path("/etc/network/interfaces")));
            QVERIFY(recordsOf("ifconfig").isEmpty());
        }
    }

    void serverSettings_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("storedIp");
        QTest::addColumn<int>("storedPort");
        QTest::addColumn<QByteArray>("storedCode");
        QTest::newRow("plain") << "10.20.30.40" << "8754" << "7" << true << QByteArray("\x0a\x14\x1e\x28", 4)
                               << 8754 << QByteArray("7");
        // The code field has 10 bytes, the last of them for the closing zero, so twelve letters
        // are cut to nine.
        QTest::newRow("code cut at 9") << "1.2.3.4" << "1" << "ABCDEFGHIJKL" << true
                                       << QByteArray("\x01\x02\x03\x04", 4) << 1 << QByteArray("ABCDEFGHI");
        // The limit counts UTF-8 bytes: five characters of three bytes make 15, and the nine that
        // fit are exactly three whole characters.
        QTest::newRow("code cut on a character") << "1.2.3.4" << "80" << "设备码测试" << true
                                                 << QByteArray("\x01\x02\x03\x04", 4) << 80
                                                 << QString("设备码").toUtf8();
        // Refused rows leave the stored columns empty, as the test returns before it reads them.
        QTest::newRow("octet 300") << "10.0.0.300" << "8754" << "1" << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("three parts") << "10.0.0" << "8754" << "1" << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("five parts") << "1.2.3.4.5" << "8754" << "1" << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("not a number") << "10.x.0.1" << "8754" << "1" << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("port 70000") << "10.0.0.1" << "70000" << "1" << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("port text") << "10.0.0.1" << "http" << "1" << false << QByteArray() << 0 << QByteArray();
    }
    void serverSettings()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, device);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, storedIp);
        QFETCH(int, storedPort);
        QFETCH(QByteArray, storedCode);
        SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        NetworkHelper::simSetEth0(true, "10.0.0.2", "255.0.0.0");
        NetworkManager page;
        page.bindSysPara(rig.store);
        page.updateSysStatusToUI();
        const QByteArray before = rig.root.readFile("/home/dov/conf/sysPara.bin");
        // The record is compared byte for byte. In the two port rows the address is valid, so
        // storing it before the port is checked would show up here.
        const QByteArray recordBefore(reinterpret_cast<const char *>(&rig.store->para), sizeof(SysParaRecord));
        page.form()->SeverIP_lineEdit->setText(ip);
        page.form()->server_port_lineEdit->setText(port);
        page.form()->deviceID_lineEdit->setText(device);
        page.on_applicate_pushButton_clicked();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("提示"));
        const SysParaRecord &para = rig.store->para;
        if (!accepted) {
            QCOMPARE(boxes[0].text, QString("IP设置错误!"));
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&para), sizeof para), recordBefore);
            QCOMPARE(rig.root.readFile("/home/dov/conf/sysPara.bin"), before);
            return;
        }
        QCOMPARE(boxes[0].text, QString("应用成功"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(para.serverIp), 4), storedIp);
        QCOMPARE(int(para.serverPort), storedPort);
        // The whole field is compared, so the rest must be zero: the code "7" is followed by nine
        // zero bytes, with nothing left of a longer code.
        QCOMPARE(QByteArray(para.deviceCode, 10), storedCode + QByteArray(10 - storedCode.size(), '\0'));
        // Saved: a restart shows the stored values once.
        const QByteArray file = rig.root.readFile("/home/dov/conf/sysPara.bin");
        // Reads the address at its fixed place in the saved file, so a shift in the record's
        // layout fails here.
        QCOMPARE(file.mid(2622, 4), storedIp);
        QCOMPARE(rig.root.readFile("/home/dov/conf/deviceCode.bin").left(storedCode.size()), storedCode);
        NetworkManager again;
        again.bindSysPara(rig.store);
        again.updateSysStatusToUI();
        QCOMPARE(again.form()->server_port_lineEdit->text(), QString::number(storedPort));
    }

    void optionsAndAuthorization()
    {
        SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        NetworkManager page;
        page.bindSysPara(rig.store);
        QSignalSpy opened(&page, &NetworkManager::OpenNewFile);
        page.on_checkBoxRemoveDigitCode_clicked(true);
        page.on_checkBoxRemoveCode_clicked(true);
        page.on_radioButtonGetDataEnable_clicked(true);
        // The three clicks together ask for a new file exactly once.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(int(rig.store->para.removeDigitCode), 1);
        QCOMPARE(int(rig.store->para.removeCode), 1);
        QCOMPARE(int(rig.store->para.getDataEnable), 1);
        // isVisible is false for children of a hidden window, so the page has to be shown before
        // the checks.
        page.show();
        const QList<QWidget *> server = {page.form()->GetJsonpushButton, page.form()->SeverIP_lineEdit,
                                         page.form()->radioButtonGetDataEnable, page.form()->messege_info_label};
        // Without the AUTH_SERVER_DATA bit the server widgets disappear while the address button
        // stays; the second call sets the bit and brings them back.
        page.updateAuthorization(0x10000);
        for (QWidget *w : server)
            QVERIFY(!w->isVisible());
        QVERIFY(page.form()->pushButtonSetIP->isVisible());
        page.updateAuthorization(0x10000 | NetworkManager::AUTH_SERVER_DATA);
        for (QWidget *w : server)
            QVERIFY(w->isVisible());
    }

    void defaultGateway_data()
    {
        QTest::addColumn<QByteArray>("dump");
        QTest::addColumn<QString>("gateway");
        const QByteArray def = routeMessage("0.0.0.0", 0, "192.168.0.1");
        // This route has a gateway too, but its prefix of 8 makes it a network route, so the
        // parser must pass over it.
        const QByteArray net = routeMessage("10.0.0.0", 8, "10.1.1.1");
        const QByteArray link = routeMessage("192.168.0.0", 24, nullptr);
        QTest::newRow("default route") << link + def << QString("192.168.0.1");
        QTest::newRow("network route is no default") << net + link << QString();
        QTest::newRow("first default wins") << net + def + routeMessage("0.0.0.0", 0, "192.168.0.9")
                                            << QString("192.168.0.1");
        // A default route outside the main table does not count.
        QTest::newRow("other table") << routeMessage("0.0.0.0", 0, "1.1.1.1", RT_TABLE_LOCAL) << QString();
        // Twenty bytes hold the 16-byte header and only 4 of the 12 route bytes, while the header
        // announces 36. The parser has to stop there without reading on.
        QTest::newRow("truncated") << def.left(20) << QString();
    }
    void defaultGateway()
    {
        QFETCH(QByteArray, dump);
        QFETCH(QString, gateway);
        QCOMPARE(NetworkHelper::parseRoutes(dump), gateway);
    }

    // The VpnEdge lives in an inner block so that its destructor has stopped the client before the
    // records are counted.
    void vpnOneClientAtATime()
    {
        TestRoot root;
        SystemRunner::instance().clearRecords();
        {
            VpnEdge vpn;
            vpn.vpnConnect();   // nothing provisioned: no client
            QVERIFY(!vpn.running());
            QVERIFY(recordsOf("edge").isEmpty());
            VpnEdge::Settings s{"community1", "s3cretkey", 0x0A010203, 0xC0000207};
            QVERIFY(VpnEdge::save(s));
            // The file holds the key, so none of the three masked permissions may be set.
            QCOMPARE(QFile(root.path("/home/dov/conf/vpn.ini")).permissions()
                         & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup),
                     QFileDevice::Permissions());
            QCOMPARE(VpnEdge::arguments(VpnEdge::load()),
                     (QStringList{"-d", "n2n0", "-c", "community1", "-k", "s3cretkey", "-a", "10.1.2.3",
                                  "-l", "192.0.2.7:1000"}));
            QCOMPARE(VpnEdge::addressText(0xFF000000), QString("255.0.0.0"));
            captured.clear();
            // The handler is in place only around the two connects and is put back before the
            // captured lines are checked.
            const QtMessageHandler old = qInstallMessageHandler(captureHandler);
            vpn.vpnConnect();
            // The settings change while a client runs; the next connect picks up the saved ones
            // and replaces that client instead of adding a second.
            s.superNodeIp = 0xC0000208;
            VpnEdge::save(s);
            vpn.vpnConnect();
            qInstallMessageHandler(old);
            for (const QString &line : captured)
                QVERIFY2(!line.contains("s3cretkey") && !line.contains("community1"), qPrintable(line));
        }
        const auto edge = recordsOf("edge");
        QCOMPARE(edge.size(), 4);   // start, stop, start, stop at the end
        QVERIFY(!edge[0].stopped && edge[1].stopped && !edge[2].stopped && edge[3].stopped);
        // Argument 9 follows "-l", so the second start used the changed supernode.
        QCOMPARE(edge[2].args.value(9), QString("192.0.2.8:1000"));
        // The real argument list contains both secrets, as checked above, but the recorded one
        // must not. The other arguments keep their places in it, which the check of argument 9
        // relies on.
        for (const auto &r : edge)
            QVERIFY(!r.args.contains("s3cretkey") && !r.args.contains("community1"));
    }

    void secretsNeverLogged_data()
    {
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<QString>("shown");
        QTest::newRow("psk") << "SET_NETWORK 3 psk \"topsecret9\"" << "SET_NETWORK 3 psk [redacted]";
        // The secret contains blanks, so everything after the keyword has to be replaced, not just
        // the next word.
        QTest::newRow("password") << "SET_NETWORK 0 password \"pw with blanks\"" << "SET_NETWORK 0 password [redacted]";
        // Other settings pass through unchanged, which keeps the log useful.
        QTest::newRow("ssid shown") << "SET_NETWORK 0 ssid 6162" << "SET_NETWORK 0 ssid 6162";
    }
    void secretsNeverLogged()
    {
        QFETCH(QString, cmd);
        QFETCH(QString, shown);
        QCOMPARE(NetworkManager::loggable(cmd.toUtf8().constData()), shown);
    }
};

QTEST_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
