// The VPN address dialog: what OK stores from the octet fields and the two text fields, that
// the stored community and key never reach the fields, and a settings file that cannot be
// written.

#include "TestRoot.h"
#include "window/DlgInputAddr.h"
#include "net/VpnEdge.h"
#include "platform/MessageBoxService.h"
#include "platform/SystemRunner.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const VpnEdge::Settings Stored{"oldcommunity", "oldsecretkey", 0x0A000001, 0xC0000201};

int edgeStarts()
{
    int n = 0;
    // Stopping a client leaves a record of its own with stopped set, so this counts starts, not
    // clients still running.
    for (const auto &r : SystemRunner::instance().records())
        n += r.program == "edge" && !r.stopped;
    return n;
}

void setOctets(QSpinBox *const octets[4], quint32 a)
{
    // Index 0 is the last octet: 0x0A010203 puts 3 into octets[0] and 10 into octets[3].
    for (int i = 0; i < 4; ++i)
        octets[i]->setValue(int((a >> (8 * i)) & 0xFF));
}

} // namespace

// Each test builds its own root, works the dialog through its real fields and OK button, and
// judges the result by the stored settings, the recorded program runs and the message boxes.
class TstDlgInputAddr : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Records and box history outlive a single test, so each row starts by emptying them. The
        // responder answers Ok in place of a user.
        SystemRunner::instance().clearRecords();
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    }
    void cleanup() { MessageBoxService::clearResponder(); }

    // The edge and superNode columns are input and expectation at once: rows with shown addresses
    // type them into the octets, rows with hidden ones expect the stored values back.
    void confirm_data()
    {
        QTest::addColumn<bool>("addressesShown");
        QTest::addColumn<QString>("community");
        QTest::addColumn<QString>("key");
        QTest::addColumn<quint32>("edge");
        QTest::addColumn<quint32>("superNode");

        QTest::newRow("addresses hidden, new key only") << false << "" << "newkey" << Stored.edgeIp << Stored.superNodeIp;
        QTest::newRow("addresses hidden, both texts") << false << "newcomm" << "newkey" << Stored.edgeIp
                                                      << Stored.superNodeIp;
        QTest::newRow("addresses shown, texts kept") << true << "" << "" << 0x0A010203u << 0xC0000207u;
        QTest::newRow("addresses shown, octets 0 and 255") << true << "" << "" << 0xFF000000u << 0x000000FFu;
    }
    void confirm()
    {
        QFETCH(bool, addressesShown);
        QFETCH(QString, community);
        QFETCH(QString, key);
        QFETCH(quint32, edge);
        QFETCH(quint32, superNode);

        TestRoot root;
        QVERIFY(VpnEdge::save(Stored));
        VpnEdge vpn;
        DlgInputAddr dlg;
        dlg.setVpnEdge(&vpn);
        // The stored settings must be on disk by now, as the two compares below expect them in the
        // dialog.
        dlg.loadAddresses();
        QCOMPARE(dlg.edgeAddress(), Stored.edgeIp);
        QCOMPARE(dlg.superNodeAddress(), Stored.superNodeIp);
        dlg.setNodeIpAndPrivateIp(addressesShown);
        dlg.show();
        // findChildren searches the whole widget tree, so the line edits inside the spin boxes are
        // checked as well.
        for (QLineEdit *e : dlg.findChildren<QLineEdit *>())
            QVERIFY(!e->text().contains("old"));
        for (QLineEdit *e : {dlg.ui->lineEditCommunity, dlg.ui->lineEditKey}) {
            QVERIFY(e->text().isEmpty());
            QCOMPARE(e->echoMode(), QLineEdit::Password);
        }
        if (addressesShown) {
            setOctets(dlg.ui->edgeIp, edge);
            setOctets(dlg.ui->superNodeIp, superNode);
        } else {
            // Hidden fields are not taken, whatever they hold.
            setOctets(dlg.ui->edgeIp, 0x01020304);
        }
        dlg.ui->lineEditCommunity->setText(community);
        dlg.ui->lineEditKey->setText(key);
        dlg.ui->buttonBox->button(QDialogButtonBox::Ok)->click();

        QVERIFY(!dlg.isVisible());
        const VpnEdge::Settings now = VpnEdge::load();
        // An empty field means keep what is stored: the first row leaves the community blank and
        // gets "oldcommunity" back, while "newkey" replaces the key.
        QCOMPARE(now.community, community.isEmpty() ? Stored.community : community);
        QCOMPARE(now.key, key.isEmpty() ? Stored.key : key);
        QCOMPARE(now.edgeIp, edge);
        QCOMPARE(now.superNodeIp, superNode);
        QCOMPARE(edgeStarts(), 1);
        // Argument 7 is the value after "-a", the client's own address.
        QCOMPARE(VpnEdge::arguments(now).value(7), VpnEdge::addressText(edge));
        // Typed texts do not stay in the fields.
        QVERIFY(dlg.ui->lineEditKey->text().isEmpty());
        QVERIFY(dlg.ui->lineEditCommunity->text().isEmpty());
    }

    void missingAddresses_data()
    {
        // Zero stands for an address that was not installed; one zero of the two is enough to
        // prevent the start.
        QTest::addColumn<quint32>("edge");
        QTest::addColumn<quint32>("superNode");
        QTest::newRow("none installed") << 0u << 0u;
        QTest::newRow("own address missing") << 0u << Stored.superNodeIp;
        QTest::newRow("supernode missing") << Stored.edgeIp << 0u;
    }
    void missingAddresses()
    {
        // The addresses come with the installation; without them OK starts nothing and says so.
        QFETCH(quint32, edge);
        QFETCH(quint32, superNode);
        TestRoot root;
        QVERIFY(VpnEdge::save({Stored.community, Stored.key, edge, superNode}));
        VpnEdge vpn;
        DlgInputAddr dlg;
        dlg.setVpnEdge(&vpn);
        dlg.loadAddresses();
        dlg.setNodeIpAndPrivateIp(false);
        dlg.show();
        dlg.ui->lineEditKey->setText("newkey");
        dlg.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dlg.isVisible());
        // The new key is stored even though no client could be started with it.
        QCOMPARE(VpnEdge::load().key, QString("newkey"));
        QCOMPARE(edgeStarts(), 0);
        QCOMPARE(MessageBoxService::history().size(), 1);
        QCOMPARE(MessageBoxService::history()[0].text, QString("未安装VPN地址，VPN未启动"));
        vpn.vpnConnect();   // nor at the next start
        QCOMPARE(edgeStarts(), 0);
    }

    void cannotStore()
    {
        TestRoot root;
        // The settings file's place is taken by a folder: nothing can be written.
        QVERIFY(QDir().mkpath(root.path(VpnEdge::settingsPanelPath())));
        VpnEdge vpn;
        DlgInputAddr dlg;
        dlg.setVpnEdge(&vpn);
        dlg.show();
        dlg.ui->lineEditKey->setText("newkey");
        dlg.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(MessageBoxService::history().size(), 1);
        QCOMPARE(MessageBoxService::history()[0].title, QString("错误"));
        // The error text must not give away the key that could not be stored.
        QVERIFY(!MessageBoxService::history()[0].text.contains("newkey"));
        QVERIFY(dlg.isVisible());   // what was typed is not lost
        QCOMPARE(dlg.ui->lineEditKey->text(), QString("newkey"));
        QCOMPARE(edgeStarts(), 0);
    }
};

QTEST_MAIN(TstDlgInputAddr)
#include "tst_dlginputaddr.moc"
