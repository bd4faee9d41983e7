// The print-settings page inside the window: the control loop's slow tick refreshes it, gives
// its segment tables the keypad, and repaints the running segment row.

#include "WindowRig.h"

#include "input/MyInputMethod.h"
#include "platform/MessageBoxService.h"
#include "settings/PrintSetting.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

class TstWindowPrintSetting : public QObject {
    Q_OBJECT
private slots:
    void keypadFollowsSegmentTab_data();
    void keypadFollowsSegmentTab();
    void runningRowRepainted();
    void startUpFillShowsNoBox();
};

void TstWindowPrintSetting::keypadFollowsSegmentTab_data()
{
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("segmentTab");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("segment tab shown") << true << true << true;
    QTest::newRow("other inner tab") << true << false << false;
    QTest::newRow("another page") << false << true << false;
}

void TstWindowPrintSetting::keypadFollowsSegmentTab()
{
    QFETCH(bool, pageShown);
    QFETCH(bool, segmentTab);
    QFETCH(bool, keypad);
    WindowRig rig;
    MyInputMethod input;
    rig.w->setInputMethod(&input);
    PrintSetting *page = rig.w->printSetting();
    QVERIFY(page);
    QCOMPARE(rig.w->indexOf(page), 1);
    auto *tabs = page->findChild<QTabWidget *>("tabWidget_2");
    tabs->setCurrentWidget(segmentTab ? page->findChild<QWidget *>("tab_12") : page->findChild<QWidget *>("tab_3"));
    rig.w->setCurrentIndex(pageShown ? 1 : 0);
    input.keypadForLineEdits = !keypad;
    rig.sp->para.powerOnCount = 42;
    rig.tick(100);
    QCOMPARE(input.keypadForLineEdits, keypad);
    QCOMPARE(page->findChild<QLabel *>("labTrunOnPowerCnt")->text(), pageShown ? QString("42") : QString("0"));
}

void TstWindowPrintSetting::runningRowRepainted()
{
    WindowRig rig([](SysParaRecord &r) {
        r.cnt1GroupEnable = r.cnt2GroupEnable = 1;
        r.cnt1Groups.rowCount = 3;
        r.cnt2Groups.rowCount = 1;
        for (int i = 0; i < 3; ++i)
            r.cnt1Groups.rows[i] = {i * 10, i * 10 + 9, 1};
    });
    PrintSetting *page = rig.w->printSetting();
    auto *t = page->findChild<QTableWidget *>("tableWidget");
    QCOMPARE(t->rowCount(), 3);
    auto base = [&](int row) {
        return qobject_cast<QLineEdit *>(t->cellWidget(row, 0))->palette().color(QPalette::Active, QPalette::Base);
    };
    QCOMPARE(base(0), QColor(Qt::green));
    rig.sim->setReadOverride(404, QByteArray(1, 2));   // the FPGA runs row 3
    rig.tick(100);
    QCOMPARE(base(2), QColor(Qt::green));
    QCOMPARE(base(0), QColor(Qt::lightGray));
}

void TstWindowPrintSetting::startUpFillShowsNoBox()
{
    // Factory defaults: the compiler finds no high-voltage table. While the window is built
    // that goes to the logs only; a later reload (a message opened) shows it.
    MessageBoxService::clearHistory();
    WindowRig rig;
    QCOMPARE(MessageBoxService::history().size(), 0);
    rig.w->printSetting()->PrintupdateSysParaToUI();
    QVERIFY(!MessageBoxService::history().isEmpty());
}

QTEST_MAIN(TstWindowPrintSetting)
#include "tst_windowprintsetting.moc"
