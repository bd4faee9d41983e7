/*
 * Runs the network page inside the whole window on a simulated eth0. Authorization bits first
 * bring in the tab and then its JSON button; after that, control ticks copy the simulated address
 * into the spin boxes, except while the user is editing.
 */
#include "WindowRig.h"
#include "window/NetworkManager.h"
#include "window/Ui_NetworkManager.h"
#include "platform/NetworkHelper.h"

#include <QtTest>

class TestWindowNetwork : public QObject {
    Q_OBJECT
private slots:
    void pageInTheWindow()
    {
        WindowRig rig;
        NetworkHelper::simSetEth0(true, "10.4.5.6", "255.255.0.0");
        NetworkHelper::simSetGateway("10.4.0.1");
        NetworkManager *page = rig.w->form->tabNetworkManager;
        QVERIFY(page);
        QVERIFY(!rig.tabTitles().contains("网络管理"));
        rig.w->onAuthChanged(0x10000);
        QCOMPARE(rig.tabTitles().last(), QString("网络管理"));
        rig.w->resize(800, 600);
        rig.w->show();
        rig.w->setCurrentWidget(page);
        // isVisible() also needs the window shown and this page in front, hence the calls above.
        QVERIFY(!page->form()->GetJsonpushButton->isVisible());
        rig.w->onAuthChanged(0x10000 | NetworkManager::AUTH_SERVER_DATA);
        rig.w->setCurrentWidget(page);
        QVERIFY(page->form()->GetJsonpushButton->isVisible());

        // The loop's page tick shows the live address while nobody edits it.
        rig.tick(100);
        QCOMPARE(page->form()->spinBoxLanIP3->value(), 10);
        QCOMPARE(page->form()->spinBoxLanIP0->value(), 6);
        QCOMPARE(page->form()->spinBoxLanGW1->value(), 0);
        QCOMPARE(page->form()->spinBoxLanGW0->value(), 1);
        page->on_pushButtonSetIP_clicked();
        NetworkHelper::simSetEth0(true, "10.4.5.99", "255.255.0.0");
        rig.tick(100);
        QCOMPARE(page->form()->spinBoxLanIP0->value(), 6);   // editing: not refreshed
        page->on_pushButtonSetCancel_clicked();
        // Cancelling only ends the editing; the new address arrives with the next tick.
        rig.tick(100);
        QCOMPARE(page->form()->spinBoxLanIP0->value(), 99);

        QVERIFY(QTest::qWaitForWindowExposed(rig.w));
        const QImage shot = rig.w->grab().toImage();
        QVERIFY(shot.save(QString(TARVEL_BIN_DIR) + "/../window-network.png"));
    }
};

QTEST_MAIN(TestWindowNetwork)
#include "tst_windownetwork.moc"
