/*
 * Drives the print settings page through its widgets, then compares the stored record, the bytes
 * written to the device registers and what the page shows. Each test builds its own
 * PrintSettingRig and loads the page with updateSysParaToUI. Loading the page writes registers
 * too, so tests that check an action's own writes clear the journal just before it. The data slots
 * supply both the input and the expected bytes, and the small helpers below turn raw register
 * blocks back into counter values.
 */
#include "PrintSettingRig.h"

#include "platform/fpga/FpgaDigits.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtEndian>
#include <QtTest>

namespace {

// The offset counts bytes, not words, and nothing checks it: the block must hold at least four
// bytes from there on.
quint32 word(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 half(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// The values of one counter as the FPGA received them: start, end, step, repeat, current.
struct Sent {
    // Repeat is a plain binary number; the others carry one decimal digit in each four bits, so
    // 4321 travels as 0x4321.
    quint32 start, end, step, repeat, current;
    // Set when the calendar block told the device to take over the current value as well.
    bool loaded;
};

// Decodes the newest writes, so it belongs after an apply. Both registers need at least one
// journalled write by then, since last() must not be called on an empty list.
Sent sentCounter(PrintSettingRig &rig, int counter)
{
    // Counter 3 has a register block of its own, but its load flag still sits in byte 6 of the
    // calendar block, as bit value 4.
    if (counter == 3) {
        const QByteArray c = rig.writesTo(DevOp::RegCounter3).last();
        const QByteArray cal = rig.writesTo(DevOp::RegCalendar).last();
        // The block's order is current, end, repeat, step, start; the offsets are arranged here to
        // match the field order of Sent.
        return {word(c, 16), word(c, 4), word(c, 12), word(c, 8), word(c, 0), bool(cal[6] & 4)};
    }
    const QByteArray cal = rig.writesTo(DevOp::RegCalendar).last();
    const int k = counter - 1;
    // Counters 1 and 2 lie interleaved in the calendar block. For counter 2, k is 1: start at 40,
    // end at 20, step at 32, repeat at 26, current at 12, flag bit 2. Repeat takes two bytes,
    // hence its smaller stride.
    return {word(cal, 36 + 4 * k), word(cal, 16 + 4 * k), word(cal, 28 + 4 * k), half(cal, 24 + 2 * k),
            word(cal, 8 + 4 * k), bool(cal[6] & (1 << k))};
}

// Returns a reference into the given store, so it sees later changes but is only good while that
// store lives. Numbers other than 1 and 2 fall through to counter 3.
CounterPara &record(SysPara *store, int counter)
{
    return counter == 1 ? store->para.counter1 : counter == 2 ? store->para.counter2 : store->para.counter3;
}

// Builds the widget's object name: counter 1 with "StartValue" gives "spinBoxCnt1StartValue".
QByteArray name(int counter, const char *what) { return QString("spinBoxCnt%1%2").arg(counter).arg(what).toLatin1(); }

// The segment tables keep their text in line edits set as cell widgets, not in table items. The
// result is null where a cell has no such widget.
QLineEdit *cellAt(QTableWidget *t, int row, int column) { return qobject_cast<QLineEdit *>(t->cellWidget(row, column)); }

} // namespace

// Qt Test runs the private slots in order of declaration and calls a test once per row of the slot
// with the same name plus _data. Renaming one of a pair breaks that link.
class TstPrintCounters : public QObject {
    Q_OBJECT
private slots:
    void counterEdits_data();
    void counterEdits();
    void firstCalendarLoadsAll();
    void clearButtons_data();
    void clearButtons();
    void decimalPlaces_data();
    void decimalPlaces();
    void segments_data();
    void segments();
    void segmentRows();
    void segmentRemoval_data();
    void segmentRemoval();
    void damagedRowCount();
    void loopClear_data();
    void loopClear();
    void runningRowColour();
};

void TstPrintCounters::counterEdits_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("current");
    // Kept apart from step because the two differ for zero and for negative steps.
    QTest::addColumn<quint32>("stepSent");

    // With reset false the current column is not used; the test then expects the stored value to
    // stay as it was.
    QTest::newRow("counter 1 counts up") << 1 << 5 << 99999999 << 2 << 3 << false << 0 << 0x2u;
    QTest::newRow("counter 1 new current value") << 1 << 1 << 9999 << 1 << 1 << true << 4321 << 0x1u;
    // The record keeps the 0 that was entered; only the value sent to the device becomes 1.
    QTest::newRow("counter 2 step 0 goes as 1") << 2 << 10 << 500 << 0 << 2 << false << 0 << 0x1u;
    // A negative step goes out as its complement to eight decimal digits: 100000000 - 5 =
    // 99999995, sent as 0x99999995.
    QTest::newRow("counter 2 counts down, current 500") << 2 << 900 << 100 << -5 << 1 << true << 500 << 0x99999995u;
    QTest::newRow("counter 3") << 3 << 7 << 70000 << 3 << 4 << true << 12345 << 0x3u;
}

void TstPrintCounters::counterEdits()
{
    QFETCH(int, counter);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(int, repeat);
    QFETCH(bool, reset);
    QFETCH(int, current);
    QFETCH(quint32, stepSent);

    PrintSettingRig rig;
    // Without this load, the apply's calendar write could carry the load flags by itself and the
    // check of s.loaded would fail for rows without reset.
    rig.page->updateSysParaToUI();   // the first calendar write loads every counter
    // Taken after the load and before the edits, to prove that an apply without reset leaves the
    // current value alone.
    const int before = record(rig.store, counter).current;
    rig.edit(name(counter, "StartValue"), start);
    rig.edit(name(counter, "EndValue"), end);
    rig.edit(name(counter, "StepValue"), step);
    rig.edit(name(counter, "RepeateCnt"), repeat);
    if (reset) {
        // The current value box accepts input only once this box is checked, so the click has to
        // come before the edit.
        rig.widget<QAbstractButton>(QString("checkBoxResetCnt%1CurrValue").arg(counter).toLatin1())->click();
        QVERIFY(rig.widget(name(counter, "CurrValue"))->isEnabled());
        rig.edit(name(counter, "CurrValue"), current);
    }
    rig.sim->clearJournal();
    rig.page->on_pushButtonApply_pressed();

    const CounterPara &k = record(rig.store, counter);
    QCOMPARE(k.start, start);
    QCOMPARE(k.end, end);
    QCOMPARE(k.step, step);
    QCOMPARE(k.repeat, repeat);
    QCOMPARE(k.current, reset ? current : before);
    const Sent s = sentCounter(rig, counter);
    QCOMPARE(s.start, FpgaDigits::encode(start));
    QCOMPARE(s.end, FpgaDigits::encode(end));
    QCOMPARE(s.step, stepSent);
    QCOMPARE(s.repeat, quint32(repeat));
    QCOMPARE(s.loaded, reset);   // only a checked "重设值" loads the current value
    if (reset)
        QCOMPARE(s.current, FpgaDigits::encode(current));
    // Back to idle after the apply.
    QVERIFY(!rig.widget(name(counter, "CurrValue"))->isEnabled());

    // After a restart the page shows the applied values.
    auto *again = new SysPara;
    // The new SysPara has read the saved values; swapping it in makes the page show what was
    // stored rather than what is still in memory.
    std::swap(rig.store, again);
    rig.page->bindSysPara(rig.store);
    rig.page->updateSysParaToUI();
    QCOMPARE(rig.shown(name(counter, "StartValue")).toInt(), start);
    QCOMPARE(rig.shown(name(counter, "EndValue")).toInt(), end);
    QCOMPARE(rig.shown(name(counter, "StepValue")).toInt(), step);
    QCOMPARE(rig.shown(name(counter, "RepeateCnt")).toInt(), repeat);
    // The first store goes back and the page is bound to it again before the delete, so the page
    // never points at a freed object.
    std::swap(rig.store, again);
    rig.page->bindSysPara(rig.store);
    delete again;
}

void TstPrintCounters::firstCalendarLoadsAll()
{
    PrintSettingRig rig;
    rig.store->para.counter1.current = 11;
    rig.store->para.counter2.current = 22;
    rig.store->para.counter3.current = 33;
    // With the loaded flags at zero, the next calendar write must carry all three load bits: 1 + 2
    // + 4 = 7.
    rig.status().cnt1Loaded = rig.status().cnt2Loaded = rig.status().cnt3Loaded = 0;
    rig.sim->clearJournal();
    rig.page->updateSysParaToUI();
    const QByteArray cal = rig.writesTo(DevOp::RegCalendar).first();
    QCOMPARE(int(cal[6]) & 7, 7);
    QCOMPARE(word(cal, 8), 0x11u);
    QCOMPARE(word(cal, 12), 0x22u);
    // Counter 3's current value is not in the calendar block but at the start of its own register
    // block.
    QCOMPARE(word(rig.writesTo(DevOp::RegCounter3).first(), 0), 0x33u);
    // The read-backs show as their digits.
    const quint32 c1 = 0x1234, c2 = 0x99999999;
    // The read-back holds the current values at the same offsets, 8 and 12, as the calendar write
    // does.
    std::memcpy(rig.status().calendarReadBack + 8, &c1, 4);
    std::memcpy(rig.status().calendarReadBack + 12, &c2, 4);
    rig.status().cnt3ReadBack = 0x7;
    rig.page->updateSysStatusToUI();
    // The labels print the digits without leading zeros, so 0x1234 reads "1234" and 0x7 reads "7".
    QCOMPARE(rig.widget<QLabel>("labelCnt1CurrValue")->text(), QString("1234"));
    QCOMPARE(rig.widget<QLabel>("labelCnt2CurrValue")->text(), QString("99999999"));
    QCOMPARE(rig.widget<QLabel>("labelCnt3CurrValue")->text(), QString("7"));
}

void TstPrintCounters::clearButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mask");
    QTest::newRow("counter 1") << "pushOnlyCNT1Clear" << 4;
    QTest::newRow("counter 2") << "pushOnlyCNT2Clear" << 8;
    QTest::newRow("counter 3") << "pushOnlyCNT3Clear" << 16;
}

void TstPrintCounters::clearButtons()
{
    QFETCH(QString, button);
    QFETCH(int, mask);
    PrintSettingRig rig;
    rig.page->updateSysParaToUI();
    rig.sim->clearJournal();
    // The button acts on the press, so no release is needed.
    QTest::mousePress(rig.widget<QAbstractButton>(button.toLatin1()), Qt::LeftButton);
    // Comparing the whole list also demands that there is exactly one write, one byte long.
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), QList<QByteArray>{QByteArray(1, char(mask))});
}

void TstPrintCounters::decimalPlaces_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("hiddenEnabled");
    // The number of places sits in the top two bits, places times 64: 3 gives 0xC0. The special
    // condition button stays enabled only for 0 places.
    QTest::newRow("none") << 0 << 0x00 << true;
    QTest::newRow("one") << 1 << 0x40 << false;
    QTest::newRow("two") << 2 << 0x80 << false;
    QTest::newRow("three") << 3 << 0xC0 << false;
}

void TstPrintCounters::decimalPlaces()
{
    QFETCH(int, places);
    QFETCH(int, bits);
    QFETCH(bool, hiddenEnabled);
    PrintSettingRig rig;
    rig.store->para.moduleDecimal = 1;   // the decimal places are edited only with their module on
    rig.page->updateSysParaToUI();
    rig.edit("spinBoxdecimalpointnum", places);
    rig.page->on_pushButtonApply_pressed();
    // The mask leaves the other six bits of the byte out of the comparison.
    QCOMPARE(rig.store->para.printParaRegs.printBits2 & 0xC0, bits);
    QCOMPARE(rig.widget("radioButtonSpecialCondition")->isEnabled(), hiddenEnabled);
    // Reloading from the record checks the way back, from the two bits to the number in the box.
    rig.page->updateSysParaToUI();
    QCOMPARE(rig.shown("spinBoxdecimalpointnum").toInt(), places);
}

void TstPrintCounters::segments_data()
{
    QTest::addColumn<bool>("on1");
    QTest::addColumn<QList<int>>("rows1");   // start, end, loop per row
    QTest::addColumn<QList<int>>("rows2");
    QTest::addColumn<int>("enable1");
    QTest::addColumn<int>("enable2");

    QTest::newRow("both on, three and one rows") << true << QList<int>{1, 100, 2, 101, 200, 3, 201, 99999999, 10}
                                                 << QList<int>{5, 50, 1} << 1 << 1;
    QTest::newRow("both off") << false << QList<int>{1, 2, 3} << QList<int>{} << 0 << 0;
    // Segments need rows for both counters. Counter 2's row is still saved here, but both enable
    // flags end up 0.
    QTest::newRow("on with counter 1 empty switches both off") << true << QList<int>{} << QList<int>{7, 8, 9} << 0 << 0;
}

void TstPrintCounters::segments()
{
    QFETCH(bool, on1);
    QFETCH(QList<int>, rows1);
    QFETCH(QList<int>, rows2);
    QFETCH(int, enable1);
    QFETCH(int, enable2);

    PrintSettingRig rig;
    rig.page->updateSysParaToUI();
    const QList<int> *rows[2] = {&rows1, &rows2};
    const char *add[2] = {"Cnt3AddRowBtn", "Cnt3AddRowBtn_2"};
    const char *table[2] = {"tableWidget", "tableWidget_2"};
    for (int c = 0; c < 2; ++c) {
        auto *t = rig.widget<QTableWidget>(table[c]);
        // Three values make one row, so nine values give three rows; each press appends the row
        // that is then filled.
        for (int r = 0; r < rows[c]->size() / 3; ++r) {
            QTest::mousePress(rig.widget<QAbstractButton>(add[c]), Qt::LeftButton);
            for (int col = 0; col < 3; ++col)
                cellAt(t, r, col)->setText(QString::number(rows[c]->at(3 * r + col)));
        }
    }
    if (on1) {
        // One click switches both counters to segments: the second box follows, and the plain
        // start and end boxes are locked.
        rig.widget<QAbstractButton>("checkBoxGroupCnt1")->click();
        QVERIFY(rig.widget<QAbstractButton>("checkBoxGroupCnt_2")->isChecked());
        QVERIFY(!rig.widget("spinBoxCnt1StartValue")->isEnabled());
        QVERIFY(!rig.widget("spinBoxCnt2EndValue")->isEnabled());
    }
    rig.sim->clearJournal();
    rig.page->on_pushButtonApply_pressed();

    const SysParaRecord &p = rig.store->para;
    QCOMPARE(int(p.cnt1GroupEnable), enable1);
    QCOMPARE(int(p.cnt2GroupEnable), enable2);
    const CounterGroupTable *tables[2] = {&p.cnt1Groups, &p.cnt2Groups};
    const int countReg[2] = {DevOp::RegCnt1GroupCount, DevOp::RegCnt2GroupCount};
    const int indexReg[2] = {DevOp::RegCnt1GroupIndex, DevOp::RegCnt2GroupIndex};
    const int rowReg[2] = {DevOp::RegCnt1GroupRow, DevOp::RegCnt2GroupRow};
    const int enables[2] = {enable1, enable2};
    for (int c = 0; c < 2; ++c) {
        const int n = rows[c]->size() / 3;
        QCOMPARE(int(tables[c]->rowCount), n);
        for (int r = 0; r < n; ++r) {
            QCOMPARE(tables[c]->rows[r].start, rows[c]->at(3 * r));
            QCOMPARE(tables[c]->rows[r].end, rows[c]->at(3 * r + 1));
            QCOMPARE(tables[c]->rows[r].loop, rows[c]->at(3 * r + 2));
        }
        // The apply's own send comes first.
        const QByteArray count = rig.writesTo(countReg[c]).first();
        // With segments off, the count register gets only zero bytes, one for counter 1 and
        // fourteen for counter 2, and there are no rows to compare.
        if (!enables[c]) {
            QCOMPARE(count, QByteArray(c == 0 ? 1 : 14, '\0'));
            continue;
        }
        QCOMPARE(int(count[0]), n);
        const QList<QByteArray> idx = rig.writesTo(indexReg[c]);
        const QList<QByteArray> sent = rig.writesTo(rowReg[c]);
        for (int r = 0; r < n; ++r) {
            QCOMPARE(int(idx[r][0]), r);
            // Start and end go out as decimal digits, but loop as a plain number: a loop of 10
            // arrives as 10, not as 0x10.
            QCOMPARE(word(sent[r], 0), FpgaDigits::encode(rows[c]->at(3 * r)));
            QCOMPARE(word(sent[r], 4), FpgaDigits::encode(rows[c]->at(3 * r + 1)));
            QCOMPARE(int(word(sent[r], 8)), rows[c]->at(3 * r + 2));
        }
    }

    // Saved: a restart fills the same tables.
    auto *again = new SysPara;
    // Checked on the fresh object directly, without binding the page to it.
    QCOMPARE(int(again->para.cnt1GroupEnable), enable1);
    QCOMPARE(int(again->para.cnt1Groups.rowCount), rows1.size() / 3);
    QCOMPARE(int(again->para.cnt2Groups.rowCount), rows2.size() / 3);
    delete again;
}

void TstPrintCounters::segmentRows()
{
    PrintSettingRig rig;
    rig.page->updateSysParaToUI();
    auto *t = rig.widget<QTableWidget>("tableWidget");
    auto *add = rig.widget<QAbstractButton>("Cnt3AddRowBtn");
    QTest::mousePress(add, Qt::LeftButton);
    QCOMPARE(cellAt(t, 0, 0)->text(), QString("0"));
    QCOMPARE(cellAt(t, 0, 1)->text(), QString("0"));
    QCOMPARE(cellAt(t, 0, 2)->text(), QString("1"));
    // Cells take eight digits, the FPGA's limit, and digits only.
    QLineEdit *e = cellAt(t, 0, 0);
    e->clear();
    // Typed key by key, since setText would bypass a validator. The letter is refused, and 9 and 0
    // no longer fit after the eighth digit.
    QTest::keyClicks(e, "12a34567890");
    QCOMPARE(e->text(), QString("12345678"));

    // With the row already there this makes 55 attempts, and the table stops at 50.
    for (int i = 1; i < 55; ++i)
        QTest::mousePress(add, Qt::LeftButton);
    QCOMPARE(t->rowCount(), 50);
    t->setCurrentCell(49, 0);
    // Inserting must respect the same limit as adding.
    QTest::mousePress(rig.widget<QAbstractButton>("Cnt3InsertRowBtn"), Qt::LeftButton);
    QCOMPARE(t->rowCount(), 50);

    // Move: values swap, the moved row stays current; an emptied cell arrives as 0.
    rig.boxAnswer = MessageBoxService::Ok;
    QTest::mousePress(rig.widget<QAbstractButton>("cnt3RemoveAllRowsBtn"), Qt::LeftButton);
    QCOMPARE(t->rowCount(), 0);
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(add, Qt::LeftButton);
        cellAt(t, i, 0)->setText(QString::number(10 * (i + 1)));
    }
    cellAt(t, 2, 1)->clear();
    t->setCurrentCell(0, 0);
    // The starts go from 10, 20, 30 to 20, 10, 30 and then to 20, 30, 10. The second click moves
    // the same row because it stayed current; it also carries the emptied end cell up to row 1,
    // where it reads 0.
    rig.widget<QAbstractButton>("pushButtonDownRow")->click();
    rig.widget<QAbstractButton>("pushButtonDownRow")->click();
    QCOMPARE(t->currentRow(), 2);
    QCOMPARE(cellAt(t, 2, 0)->text(), QString("10"));
    QCOMPARE(cellAt(t, 0, 0)->text(), QString("20"));
    QCOMPARE(cellAt(t, 1, 1)->text(), QString("0"));
    rig.widget<QAbstractButton>("pushButtonDownRow")->click();   // last row: nothing
    QCOMPARE(cellAt(t, 2, 0)->text(), QString("10"));
    // Insert below the current row.
    t->setCurrentCell(0, 0);
    // From 20, 30, 10 the starts become 20, 0, 30, 10.
    QTest::mousePress(rig.widget<QAbstractButton>("Cnt3InsertRowBtn"), Qt::LeftButton);
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(cellAt(t, 1, 0)->text(), QString("0"));
    QCOMPARE(cellAt(t, 2, 0)->text(), QString("30"));
}

void TstPrintCounters::segmentRemoval_data()
{
    QTest::addColumn<bool>("segmentsOn");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<QString>("box");

    // Row 2 (index 1) is the running one.
    QTest::newRow("running row while printing") << true << true << int(MessageBoxService::Ok) << 3 << "正在打印第2组设置,不可删除";
    // The running row is protected only while printing; otherwise the user is asked, and OK takes
    // the three rows down to two.
    QTest::newRow("not printing: asked, OK") << true << false << int(MessageBoxService::Ok) << 2 << "是否确认删除第2组设置?";
    // Printing alone does not protect the row: with segments off the question still comes, and
    // cancel keeps all three rows.
    QTest::newRow("segments off: asked, cancel") << false << true << int(MessageBoxService::Cancel) << 3
                                                 << "是否确认删除第2组设置?";
}

void TstPrintCounters::segmentRemoval()
{
    QFETCH(bool, segmentsOn);
    QFETCH(bool, printing);
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    QFETCH(QString, box);

    PrintSettingRig rig;
    SysParaRecord &p = rig.store->para;
    // The record is filled before the page loads, so that the table already has its three rows
    // when row 1 is selected.
    p.cnt1GroupEnable = p.cnt2GroupEnable = segmentsOn;
    p.cnt1Groups.rowCount = 3;
    p.cnt2Groups.rowCount = 1;
    rig.page->updateSysParaToUI();
    // The status counts rows from 0 while the messages count from 1, so 1 here is the second group
    // in the text.
    rig.status().cnt1GroupRow = 1;
    rig.status().printing = printing;
    auto *t = rig.widget<QTableWidget>("tableWidget");
    t->setCurrentCell(1, 0);
    rig.boxAnswer = answer;
    // The history is reached through the class, not the rig, so boxes from earlier tests have to
    // be dropped before counting.
    MessageBoxService::clearHistory();
    QTest::mousePress(rig.widget<QAbstractButton>("Cnt3RemoveRowBtn"), Qt::LeftButton);
    QCOMPARE(t->rowCount(), rowsLeft);
    QCOMPARE(MessageBoxService::history().size(), 1);
    QCOMPARE(MessageBoxService::history().first().text, box);
}

void TstPrintCounters::damagedRowCount()
{
    PrintSettingRig rig;
    rig.store->para.cnt1GroupEnable = rig.store->para.cnt2GroupEnable = 1;
    // The table holds at most 50 rows; loading must cut the larger count down in the record as
    // well as on the page.
    rig.store->para.cnt1Groups.rowCount = 200;
    rig.sim->clearJournal();
    rig.page->updateSysParaToUI();
    QCOMPARE(rig.widget<QTableWidget>("tableWidget")->rowCount(), 50);
    QCOMPARE(int(rig.store->para.cnt1Groups.rowCount), 50);
    QCOMPARE(rig.writesTo(DevOp::RegCnt1GroupRow).size() % 50, 0);
}

void TstPrintCounters::loopClear_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<QByteArray>>("writes");
    // A clear is a pulse: the counter's bit is written first, 1 or 2, and then 0 to release it.
    QTest::newRow("counter 1") << "cnt3RemoveAllRowsBtn_3" << int(MessageBoxService::Ok)
                               << QList<QByteArray>{QByteArray(1, 1), QByteArray(1, 0)};
    QTest::newRow("counter 2") << "cnt3RemoveAllRowsBtn_4" << int(MessageBoxService::Ok)
                               << QList<QByteArray>{QByteArray(1, 2), QByteArray(1, 0)};
    QTest::newRow("cancel writes nothing") << "cnt3RemoveAllRowsBtn_3" << int(MessageBoxService::Cancel) << QList<QByteArray>{};
}

void TstPrintCounters::loopClear()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(QList<QByteArray>, writes);
    PrintSettingRig rig;
    rig.page->updateSysParaToUI();
    rig.boxAnswer = answer;
    rig.sim->clearJournal();
    QTest::mousePress(rig.widget<QAbstractButton>(button.toLatin1()), Qt::LeftButton);
    // The order of the writes counts too, and after a cancel the list must be empty.
    QCOMPARE(rig.writesTo(0xB12C), writes);
}

void TstPrintCounters::runningRowColour()
{
    PrintSettingRig rig;
    rig.store->para.cnt1GroupEnable = rig.store->para.cnt2GroupEnable = 1;
    rig.store->para.cnt1Groups.rowCount = 3;
    rig.store->para.cnt2Groups.rowCount = 2;
    rig.page->updateSysParaToUI();
    auto *t = rig.widget<QTableWidget>("tableWidget");
    // The running row is marked by the base colour of its line edits, so the palette is read from
    // the cell widget.
    auto base = [&](int row, int col) { return cellAt(t, row, col)->palette().color(QPalette::Active, QPalette::Base); };
    QCOMPARE(base(0, 0), QColor(Qt::green));
    rig.status().cnt1GroupRow = 2;
    // With false the call leaves the colours alone: row 0 stays green although the status already
    // names row 2.
    rig.page->onUpdateCnt1GroupDisp(false);
    QCOMPARE(base(0, 0), QColor(Qt::green));
    // With true the mark moves: all three cells of row 2 turn green and those of row 0 go back to
    // light gray.
    rig.page->onUpdateCnt1GroupDisp(true);
    for (int col = 0; col < 3; ++col) {
        QCOMPARE(base(2, col), QColor(Qt::green));
        QCOMPARE(base(0, col), QColor(Qt::lightGray));
    }
}

// Provides main with an application object, which widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstPrintCounters)
#include "tst_printcounters.moc"
