// The metre display of the print page and its cycle-range dialog: what the LCDs show, the
// restart of metre counting, and that only a confirmed cycle range touches counter 1.

#include "PrintSettingRig.h"

#include "settings/DialogShowCounter.h"
#include "settings/FieldSpinBox.h"
#include "settings/Ui_PrintSetting.h"
#include "platform/ClockTimer.h"

#include <QDialogButtonBox>
#include <QLCDNumber>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <cstring>

namespace {

QByteArray recordBytes(const SysPara *store)
{
    return QByteArray(reinterpret_cast<const char *>(&store->para), sizeof(store->para));
}

struct MetreRig : PrintSettingRig {
    MetreRig()
    {
        store->para.counter1.start = 7;
        store->para.counter1.end = 5000;
        store->saveParaToFile();
        page->updateSysParaToUI();
        display = page->dialogShowCounter;
        cycle = display->dialogcycleprint;
        MessageBoxService::clearHistory();
    }
    void setReadBack(quint32 nibbles, int row, quint32 loops)
    {
        std::memcpy(store->status.calendarReadBack + 8, &nibbles, 4);
        store->status.cnt1GroupRow = quint8(row);
        store->status.cnt1GroupReadBack = loops;
    }
    void open() { QTest::mouseClick(page->ui->metreCountButton, Qt::LeftButton); }
    void ticks(int n) { ClockService::instance().advance(500 * n); }
    QPushButton *button(QDialogButtonBox *box, QDialogButtonBox::StandardButton which)
    {
        return box->button(which);
    }
    // Edits range 1's end in the cycle dialog and closes it with OK or Cancel.
    void editCycle(int end, bool confirm)
    {
        QTest::mouseClick(display->ui->CycleprintpushButton, Qt::LeftButton);
        QVERIFY(cycle->isVisible());
        cycle->ui->spinBoxarea[0]->setValue(end);
        QDialogButtonBox *box = cycle->findChild<QDialogButtonBox *>("buttonBox");
        QTest::mouseClick(box->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(!cycle->isVisible());
    }
    int lcd(QLCDNumber *n) const { return n->intValue(); }

    DialogShowCounter *display = nullptr;
    DialogCycleprint *cycle = nullptr;
};

} // namespace

class TstMetreDisplay : public QObject {
    Q_OBJECT
private slots:
    void openCloseLeavesRecord_data();
    void openCloseLeavesRecord();
    void confirmedRange_data();
    void confirmedRange();
    void refresh_data();
    void refresh();
    void restart_data();
    void restart();
};

void TstMetreDisplay::openCloseLeavesRecord_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
}

void TstMetreDisplay::openCloseLeavesRecord()
{
    QFETCH(QString, close);
    MetreRig rig;
    const QByteArray file = rig.root.readFile(SysPara::SysParaFile);
    QVERIFY(!file.isEmpty());
    const QByteArray memory = recordBytes(rig.store);
    rig.setReadBack(0x00000042, 0, 0);

    // Twice, as the first opening after start and a later one.
    for (int pass = 0; pass < 2; ++pass) {
        rig.open();
        QVERIFY(rig.display->isVisible());
        QVERIFY(rig.page->refreshTimer->isActive());
        rig.ticks(4);
        QCOMPARE(rig.lcd(rig.display->ui->lcdNumber), 42);
        if (close == "ok")
            QTest::mouseClick(rig.display->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (close == "cancel")
            QTest::mouseClick(rig.display->ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(rig.display, Qt::Key_Escape);
        QVERIFY(!rig.display->isVisible());
        QVERIFY(!rig.page->refreshTimer->isActive());
    }
    // Closed, the LCDs keep their last values.
    rig.setReadBack(0x00000099, 0, 0);
    rig.ticks(4);
    QCOMPARE(rig.lcd(rig.display->ui->lcdNumber), 42);

    QCOMPARE(rig.page->ui->cnt[0].start->value(), 7);
    QCOMPARE(rig.page->ui->cnt[0].end->value(), 5000);
    QCOMPARE(recordBytes(rig.store), memory);
    QCOMPARE(rig.root.readFile(SysPara::SysParaFile), file);
    QVERIFY(MessageBoxService::history().isEmpty());
}

void TstMetreDisplay::confirmedRange_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("end");
    QTest::newRow("confirmed, range end as it came") << true << 80;
    QTest::newRow("confirmed, new range end") << true << 250;
    QTest::newRow("confirmed, range end 0") << true << 0;
    QTest::newRow("cancelled") << false << 250;
}

void TstMetreDisplay::confirmedRange()
{
    QFETCH(bool, confirm);
    QFETCH(int, end);
    MetreRig rig;
    const QByteArray file = rig.root.readFile(SysPara::SysParaFile);
    rig.open();
    rig.ticks(2);
    rig.editCycle(end, confirm);
    rig.ticks(2);

    const int expectedEnd = confirm ? end : 5000;
    QCOMPARE(rig.page->ui->cnt[0].start->value(), confirm ? 0 : 7);
    QCOMPARE(rig.page->ui->cnt[0].end->value(), expectedEnd);
    QCOMPARE(rig.store->para.counter1.end, expectedEnd);
    // The start value waits for the page's Apply; nothing is saved.
    QCOMPARE(rig.store->para.counter1.start, 7);
    QCOMPARE(rig.root.readFile(SysPara::SysParaFile), file);

    // The dialog opens again on the ranges last confirmed.
    QTest::mouseClick(rig.display->ui->CycleprintpushButton, Qt::LeftButton);
    QCOMPARE(rig.cycle->ui->spinBoxarea[0]->value(), confirm ? end : int(DialogCycleprint::InitialEnd));
    QCOMPARE(rig.cycle->ui->spinBoxcycletime[5]->value(), int(DialogCycleprint::InitialCount));
    rig.cycle->reject();

    if (confirm) {
        // Apply takes the start value 0 too.
        rig.page->on_pushButtonApply_pressed();
        QCOMPARE(rig.store->para.counter1.start, 0);
        QCOMPARE(rig.store->para.counter1.end, end);
    }
}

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
    QTest::newRow("beyond the range end") << 0x2600u << 2 << 0u << 2600 << 2000 << 2500 << 1 << -100;
    QTest::newRow("row 0 after start, whatever the row count") << 0x12u << 0 << 0u << 12 << 0 << 500 << 1 << 488;
    QTest::newRow("eight digits") << 0x99999999u << 1 << 0u << 99999999 << 1000 << 1500 << 1 << -99998499;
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
    QTest::newRow("OK") << int(QMessageBox::Ok) << 1;
    QTest::newRow("two presses before the tick ask once") << int(QMessageBox::Ok) << 2;
    QTest::newRow("Cancel clears nothing") << int(QMessageBox::Cancel) << 1;
}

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
    rig.sim->clearJournal();
    MessageBoxService::clearHistory();
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(rig.display->ui->pushButton, Qt::LeftButton);
    QVERIFY(MessageBoxService::history().isEmpty());   // the question comes with the tick
    rig.ticks(3);
    const auto boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("警告"));
    QCOMPARE(boxes[0].text, QString("是否立即重新计米?"));
    const bool ok = answer == QMessageBox::Ok;
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), ok ? QList<QByteArray>{QByteArray(1, char(19))} : QList<QByteArray>{});
    QCOMPARE(rig.store->para.planCounter, ok ? 0 : 12345);
    QCOMPARE(rig.store->para.alterHalf, 2);
}

QTEST_MAIN(TstMetreDisplay)
#include "tst_metredisplay.moc"
