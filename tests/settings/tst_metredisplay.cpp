// The metre display of the print page and its cycle-range dialog: what the LCDs show, the
// restart of metre counting, and the first cycle-range end that the refresh gives counter 1.

#include "PrintSettingRig.h"

#include "settings/DialogShowCounter.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintMetreDisplay.h"
#include "settings/PrintSettingParts.h"
#include "settings/Ui_PrintSetting.h"
#include "platform/ClockTimer.h"

#include <QDialogButtonBox>
#include <QLCDNumber>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <cstring>

namespace {

// The page rig with a known counter 1 and direct access to the two metre dialogs. Both dialog
// pointers are taken from the page's parts and not deleted here, so they must not be used once the
// page is reset.
struct MetreRig : PrintSettingRig {
    // Counter 1 starts as 7 to 5000, away from the 0 and 80 that the first refresh brings, so that
    // change can be seen. The record is saved because openingAppliesFirstRange compares the file
    // before and after; boxes raised during this set-up are dropped.
    MetreRig()
    {
        store->para.counter1.start = 7;
        store->para.counter1.end = 5000;
        store->saveParaToFile();
        page->updateSysParaToUI();
        display = page->parts()->metre->dialogShowCounter;
        cycle = display->dialogcycleprint;
        MessageBoxService::clearHistory();
    }
    // Sets what the display reads at its next tick. The metre value holds one decimal digit in
    // each hex digit, so 0x2100 shows as 2100. The row is cut to one byte, and loops counts from
    // 0, so 4 shows as cycle 5.
    void setReadBack(quint32 nibbles, int row, quint32 loops)
    {
        std::memcpy(store->status.calendarReadBack + 8, &nibbles, 4);
        store->status.cnt1GroupRow = quint8(row);
        store->status.cnt1GroupReadBack = loops;
    }
    void open() { QTest::mouseClick(page->ui->metreCountButton, Qt::LeftButton); }
    // Moves the virtual clock by n half seconds; one such step is enough for an open display to
    // refresh.
    void ticks(int n) { ClockService::instance().advance(500 * n); }
    QPushButton *button(QDialogButtonBox *box, QDialogButtonBox::StandardButton which)
    {
        return box->button(which);
    }
    int lcd(QLCDNumber *n) const { return n->intValue(); }

    DialogShowCounter *display = nullptr;
    DialogCycleprint *cycle = nullptr;
};

} // namespace

// Each data row builds its own MetreRig. A fresh page is needed because a later opening on the
// same page does not apply the first range again.
class TstMetreDisplay : public QObject {
    Q_OBJECT
private slots:
    void openingAppliesFirstRange_data();
    void openingAppliesFirstRange();
    void refresh_data();
    void refresh();
    void restart_data();
    void restart();
};

void TstMetreDisplay::openingAppliesFirstRange_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
}

// Takes counter 1 through two openings of the display on one page: the first overwrites its end,
// the operator then restores 5000, and the second must leave that alone. The way of closing varies
// by row, but must not change the outcome.
void TstMetreDisplay::openingAppliesFirstRange()
{
    QFETCH(QString, close);
    MetreRig rig;
    const QByteArray file = rig.root.readFile(SysPara::SysParaFile);
    // An empty snapshot would let the comparison after closing pass without proving anything.
    QVERIFY(!file.isEmpty());
    rig.setReadBack(0x00000042, 0, 0);
    // A failing QVERIFY in here returns from the lambda only: the test is marked failed, but its
    // body goes on after the call.
    auto closeDisplay = [&] {
        if (close == "ok")
            QTest::mouseClick(rig.display->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (close == "cancel")
            QTest::mouseClick(rig.display->ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(rig.display, Qt::Key_Escape);
        QVERIFY(!rig.display->isVisible());
        QVERIFY(!rig.page->parts()->metre->refreshTimer->isActive());
    };
    // Nothing on the display opens the cycle ranges: they keep their initial values.
    QVERIFY(!rig.display->findChild<QPushButton *>("CycleprintpushButton"));

    // The first opening after start: within 500 ms counter 1 runs 0 to the first range end.
    rig.open();
    QVERIFY(rig.display->isVisible());
    QVERIFY(rig.page->parts()->metre->refreshTimer->isActive());
    rig.ticks(1);
    QCOMPARE(rig.page->ui->cnt[0].start->value(), 0);
    QCOMPARE(rig.page->ui->cnt[0].end->value(), int(DialogCycleprint::InitialEnd));
    QCOMPARE(rig.store->para.counter1.end, 80);
    QCOMPARE(rig.store->para.counter1.start, 7);   // the start waits for the page's Apply
    QCOMPARE(rig.lcd(rig.display->ui->lcdNumber), 42);
    closeDisplay();
    QCOMPARE(rig.root.readFile(SysPara::SysParaFile), file);   // closing saves nothing
    QVERIFY(MessageBoxService::history().isEmpty());

    // Apply takes the start 0; the operator then sets another end.
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(rig.store->para.counter1.start, 0);
    QCOMPARE(rig.store->para.counter1.end, 80);
    rig.page->ui->cnt[0].end->setValue(5000);
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(rig.store->para.counter1.end, 5000);

    // A later opening applies nothing while the range end stays the same.
    rig.open();
    rig.ticks(4);
    QCOMPARE(rig.page->ui->cnt[0].end->value(), 5000);
    QCOMPARE(rig.store->para.counter1.end, 5000);
    closeDisplay();
    // Closed, the LCDs keep their last values.
    rig.setReadBack(0x00000099, 0, 0);
    rig.ticks(4);
    QCOMPARE(rig.lcd(rig.display->ui->lcdNumber), 42);
}

// The first row in numbers: 0x2100 reads as 2100, row 2 runs from 2000 to 2500, 4 loops show as
// cycle 5, and 2500 - 2100 leaves 400.
void TstMetreDisplay::refresh_data()
{
    QTest::addColumn<quint32>("readBack");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("loops");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("rangeStart");
    QTest::addColumn<int>("rangeEnd");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("left");

    // Table rows r run from 1000 r to 1000 r + 500.
    QTest::newRow("inside row 2") << 0x2100u << 2 << 4u << 2100 << 2000 << 2500 << 5 << 400;
    // What is left goes below zero instead of stopping there: 2500 - 2600 = -100.
    QTest::newRow("beyond the range end") << 0x2600u << 2 << 0u << 2600 << 2000 << 2500 << 1 << -100;
    QTest::newRow("row 0 after start, whatever the row count") << 0x12u << 0 << 0u << 12 << 0 << 500 << 1 << 488;
    QTest::newRow("eight digits") << 0x99999999u << 1 << 0u << 99999999 << 1000 << 1500 << 1 << -99998499;
    // One digit above 9, here the A, voids the whole value rather than just its own place, so the
    // full 1500 is left.
    QTest::newRow("not decimal digits read as 0") << 0x12A4u << 1 << 0u << 0 << 1000 << 1500 << 1 << 1500;
    QTest::newRow("running index beyond the table: its last row") << 0x5u << 60 << 0u << 5 << 49000 << 49500 << 1
                                                                  << 49495;
    QTest::newRow("last row") << 0x5u << 49 << 0u << 5 << 49000 << 49500 << 1 << 49495;
}

void TstMetreDisplay::refresh()
{
    QFETCH(quint32, readBack);
    QFETCH(int, index);
    QFETCH(quint32, loops);
    QFETCH(int, current);
    QFETCH(int, rangeStart);
    QFETCH(int, rangeEnd);
    QFETCH(int, cycle);
    QFETCH(int, left);

    MetreRig rig;
    CounterGroupTable &t = rig.store->para.cnt1Groups;
    // Only three rows count as used, yet all rows are filled below. The rows for index 49 and 60
    // therefore show that the lookup is bounded by the table's size and not by rowCount.
    t.rowCount = 3;
    for (int r = 0; r < CounterGroupTable::MaxRows; ++r)
        t.rows[r] = {1000 * r, 1000 * r + 500, 1};
    rig.setReadBack(readBack, index, loops);
    rig.open();
    rig.ticks(1);
    const DialogShowCounter::Widgets &u = *rig.display->ui;
    QCOMPARE(rig.lcd(u.lcdNumber), current);
    QCOMPARE(rig.lcd(u.lcdCycleStartNumber), rangeStart);
    QCOMPARE(rig.lcd(u.lcdCycleEndNumber), rangeEnd);
    QCOMPARE(rig.lcd(u.lcdCycleTimeNumber), cycle);
    QCOMPARE(rig.lcd(u.lcdLessNumber), left);
    QCOMPARE(u.lcdNumber->digitCount(), 8);
    // One place more than the others, for the minus sign: 1500 - 99999999 gives -99998499, eight
    // digits and a sign.
    QCOMPARE(u.lcdLessNumber->digitCount(), 9);

    // A value with more digits than its LCD leaves it as it was.
    t.rows[index < 50 ? index : 49].end = 123456789;
    rig.ticks(1);
    QCOMPARE(rig.lcd(u.lcdCycleEndNumber), rangeEnd);
}

void TstMetreDisplay::restart_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("presses");
    QTest::newRow("OK") << int(MessageBoxService::Ok) << 1;
    QTest::newRow("two presses before the tick ask once") << int(MessageBoxService::Ok) << 2;
    QTest::newRow("Cancel clears nothing") << int(MessageBoxService::Cancel) << 1;
}

// A press only notes the request; the question comes with the next tick. That is why two presses
// before the tick lead to one box, and why the box is looked for only after time has moved.
void TstMetreDisplay::restart()
{
    QFETCH(int, answer);
    QFETCH(int, presses);
    MetreRig rig;
    rig.store->para.planCounter = 12345;
    rig.store->para.alterHalf = 2;
    rig.boxAnswer = answer;
    rig.open();
    rig.ticks(1);
    // Cleared after the opening tick, so that the journal and the box history hold nothing but the
    // effects of the restart.
    rig.sim->clearJournal();
    MessageBoxService::clearHistory();
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(rig.display->ui->pushButton, Qt::LeftButton);
    QVERIFY(MessageBoxService::history().isEmpty());   // the question comes with the tick
    // More ticks than the question needs: a request that was not used up by the first would ask
    // again and raise the box count.
    rig.ticks(3);
    const auto boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("警告"));
    QCOMPARE(boxes[0].text, QString("是否立即重新计米?"));
    const bool ok = answer == MessageBoxService::Ok;
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), ok ? QList<QByteArray>{QByteArray(1, char(19))} : QList<QByteArray>{});
    QCOMPARE(rig.store->para.planCounter, ok ? 0 : 12345);
    // The restart clears planCounter alone; alterHalf keeps its value whatever the answer.
    QCOMPARE(rig.store->para.alterHalf, 2);
}

QTEST_MAIN(TstMetreDisplay)
#include "tst_metredisplay.moc"
