// The print-settings page inside the window: the control loop's slow tick refreshes it, gives
// its segment tables the keypad, and repaints the running segment row.

#include "WindowRig.h"

#include "builds/BuildProfiles.h"
#include "core/BuildProfile.h"
#include "input/MyInputMethod.h"
#include "platform/MessageBoxService.h"
#include "settings/PrintSetting.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// Builds the complete window on a simulated rig and checks what the print-settings page shows and
// what the parameter record holds afterwards. Each test makes its own WindowRig, changes the
// record through a callback or the live data through the rig, then lets a tick, a reload or an
// Apply carry the change between record and page. Widgets are looked up by object name, so the
// names in the form are part of the contract. The message-box history, its responder and the
// selected build profile outlive a rig, so tests that depend on them clear or restore them around
// the rig.
class TstWindowPrintSetting : public QObject {
    Q_OBJECT
private slots:
    void keypadFollowsSegmentTab_data();
    void keypadFollowsSegmentTab();
    void runningRowRepainted();
    void startUpFillShowsNoBox();
    void applyRunsFontWidthCheck_data();
    void applyRunsFontWidthCheck();
    void applyKeepsCorrectedScale_data();
    void applyKeepsCorrectedScale();
    void untouchedPageAppliesQuietly_data();
    void untouchedPageAppliesQuietly();
};

void TstWindowPrintSetting::keypadFollowsSegmentTab_data()
{
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("segmentTab");
    QTest::addColumn<bool>("keypad");
    // The keypad is expected in one combination alone: the page must be the window's current page
    // and the segment tab its current inner tab.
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
    // The literal index 2 is used again below to bring the page forward, so its position is pinned
    // first.
    QCOMPARE(rig.w->indexOf(page), 2);   // after the main screen and the pattern editor
    auto *tabs = page->findChild<QTabWidget *>("tabWidget_2");
    tabs->setCurrentWidget(segmentTab ? page->findChild<QWidget *>("tab_12") : page->findChild<QWidget *>("tab_3"));
    rig.w->setCurrentIndex(pageShown ? 2 : 0);
    // Starting from the opposite of the expected value forces the tick to write the flag in every
    // row; a tick that left it alone would fail even where false is expected.
    input.keypadForLineEdits = !keypad;
    rig.sp->para.powerOnCount = 42;
    rig.tick(100);
    QCOMPARE(input.keypadForLineEdits, keypad);
    // The counter doubles as a probe for the refresh: 42 reaches the label while the page is
    // current, and behind another page the label keeps its 0.
    QCOMPARE(page->findChild<QLabel *>("labTrunOnPowerCnt")->text(), pageShown ? QString("42") : QString("0"));
}

void TstWindowPrintSetting::runningRowRepainted()
{
    WindowRig rig([](SysParaRecord &r) {
        r.cnt1GroupEnable = r.cnt2GroupEnable = 1;
        r.cnt1Groups.rowCount = 3;
        r.cnt2Groups.rowCount = 1;
        // The three rows become 0 to 9, 10 to 19 and 20 to 29.
        for (int i = 0; i < 3; ++i)
            r.cnt1Groups.rows[i] = {i * 10, i * 10 + 9, 1};
    });
    PrintSetting *page = rig.w->printSetting();
    auto *t = page->findChild<QTableWidget *>("tableWidget");
    QCOMPARE(t->rowCount(), 3);
    // The highlight is read from the palette of the line edit in column 0, so that cell must hold
    // a QLineEdit for the cast to give a usable pointer.
    auto base = [&](int row) {
        return qobject_cast<QLineEdit *>(t->cellWidget(row, 0))->palette().color(QPalette::Active, QPalette::Base);
    };
    QCOMPARE(base(0), QColor(Qt::green));
    // The size comes first in this constructor: one byte of value 2, a zero-based row index, hence
    // the third row.
    rig.sim->setReadOverride(404, QByteArray(1, 2));   // the FPGA runs row 3
    rig.tick(100);
    QCOMPARE(base(2), QColor(Qt::green));
    // Painting the new row is not enough; the row that was green before must go back to gray.
    QCOMPARE(base(0), QColor(Qt::lightGray));
}

void TstWindowPrintSetting::startUpFillShowsNoBox()
{
    // A record without high-voltage pack data: the compiler finds no table. While the window
    // is built that goes to the logs only; a later reload (a message opened) shows it.
    MessageBoxService::clearHistory();
    // The history has to be cleared before this line, because the boxes being counted would be
    // raised while the rig builds the window.
    WindowRig rig([](SysParaRecord &r) { r.printParaRegs.hvLevel = 75; });
    QCOMPARE(MessageBoxService::history().size(), 0);
    rig.w->printSetting()->PrintupdateSysParaToUI();
    QVERIFY(!MessageBoxService::history().isEmpty());
}

void TstWindowPrintSetting::applyRunsFontWidthCheck_data()
{
    QTest::addColumn<QString>("build");
    // Every row starts from a width of 20, so 20 means untouched and 18 means corrected by the
    // Apply.
    QTest::addColumn<int>("widthAfter");
    QTest::newRow("6.2.01 leaves it") << "6.2.01" << 20;
    QTest::newRow("5.12.01 leaves it") << "5.12.01" << 20;
    QTest::newRow("5.6.01 shrinks it") << "5.6.01" << 18;
    QTest::newRow("5.2.01-V2 shrinks it") << "5.2.01-V2" << 18;
}

void TstWindowPrintSetting::applyRunsFontWidthCheck()
{
    QFETCH(QString, build);
    QFETCH(int, widthAfter);
    // The profile is chosen before the rig exists, so the window is built under it. The lookup
    // result is dereferenced directly, so a row must use a name BuildProfiles knows.
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    {
        // Model 67, synchroniser trigger, 100 mm interval, 100 columns: a width of 20 is too large.
        WindowRig rig([](SysParaRecord &r) {
            r.printParaRegs.triggerMode = 3;
            r.synPrintLen = 100.0f;
            r.pulsesPerMm = 10.0f;
            r.charWidthSet = 1;
            r.printParaRegs.setColDelay(20);
        });
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
        // These are live status fields rather than part of the stored record, so they can be set
        // once the rig exists, and must be set before the reload and the Apply.
        rig.status().selfCheckDone = 1;
        rig.status().machineModel = 67;
        rig.status().textWidth = 100;
        PrintSetting *page = rig.w->printSetting();
        page->updateSysParaToUI();
        page->on_pushButtonApply_pressed();
        // Record and spin box are both checked, since a corrected width that reached just one of
        // them would leave the page and the stored setting disagreeing.
        QCOMPARE(int(rig.para().printParaRegs.colDelay()), widthAfter);
        QCOMPARE(page->findChild<QSpinBox *>("spinBoxColDelay")->value(), widthAfter);
        MessageBoxService::clearResponder();
    }
    // The inner block has ended, so the window is already destroyed when the profile changes back
    // for the tests that follow.
    BuildProfile::select(BuildProfile::reference());
}

void TstWindowPrintSetting::applyKeepsCorrectedScale_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("applied");
    // The stored value is ignored in this row, because the factory case passes no record callback.
    QTest::newRow("factory defaults") << true << 0 << 100;
    QTest::newRow("zero record") << false << 0 << 100;
    // An out-of-range value falls back to 100 instead of being clamped to the nearest limit: 151
    // becomes 100, just as 0 does.
    QTest::newRow("above range") << false << 151 << 100;
    QTest::newRow("in range kept") << false << 120 << 120;
}

void TstWindowPrintSetting::applyKeepsCorrectedScale()
{
    // The start-up correction of the voltage scaling reaches the page before it is filled, so
    // the first Apply writes the value in use back, not the raw one.
    QFETCH(bool, factory);
    QFETCH(int, stored);
    QFETCH(int, applied);
    std::function<void(SysParaRecord &)> record;
    if (!factory)
        record = [stored](SysParaRecord &r) { r.dacScaled = quint16(stored); };
    WindowRig rig(record);
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    PrintSetting *page = rig.w->printSetting();
    // Checked before the Apply, which shows that the correction happened during start-up and not
    // as a side effect of applying.
    QCOMPARE(page->findChild<QSpinBox *>("dacScaledSpinBox")->value(), applied);
    page->on_pushButtonApply_pressed();
    MessageBoxService::clearResponder();
    QCOMPARE(int(rig.para().dacScaled), applied);
}

void TstWindowPrintSetting::untouchedPageAppliesQuietly_data()
{
    QTest::addColumn<bool>("factory");
    // Expected boxes as "title|text" in the order they appear, so both warnings must come before
    // the success message.
    QTest::addColumn<QStringList>("boxes");
    const QString hv = "警告|字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误";
    const QString applied = "提示|应用成功";
    QTest::newRow("fresh simulated root") << true << QStringList{applied};
    // The pack data really missing (a record of zeros but a sound alternate setting).
    QTest::newRow("pack data missing") << false << QStringList{hv, hv, applied};
}

void TstWindowPrintSetting::untouchedPageAppliesQuietly()
{
    // A reload (as every save, open and new does) and an Apply of the page as it stands.
    QFETCH(bool, factory);
    QFETCH(QStringList, boxes);
    std::function<void(SysParaRecord &)> record;
    if (!factory)
        record = [](SysParaRecord &r) {
            r.printParaRegs.hvLevel = 75;
            r.printParaRegs.xStart = 50;
            r.printParaRegs.xGap = 100;
            r.printParaRegs.xRepeatTime = 1;
        };
    WindowRig rig(record);
    // Cleared after the window is built, so the list covers the reload and the Apply and nothing
    // from start-up.
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    PrintSetting *page = rig.w->printSetting();
    page->PrintupdateSysParaToUI();
    page->on_pushButtonApply_pressed();
    MessageBoxService::clearResponder();
    QStringList shown;
    for (const MessageBoxService::Request &r : MessageBoxService::history())
        shown << r.title + "|" + r.text;
    // Comparing whole lists checks number, order and wording of the boxes at once.
    QCOMPARE(shown, boxes);
}

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TstWindowPrintSetting)
#include "tst_windowprintsetting.moc"
