/*
 * Drives the redraw of date, shift and code fields against a simulated panel and a settable clock,
 * and checks both the print buffer in the store and the image last handed over to the head. A test
 * places a field record in the store, switches it on in the status, moves the clock or the product
 * count, and then calls the refresh directly or through its periodic check. The refresh reaches
 * the rig through callbacks that count hand-overs and reclaim steps and report whether printing
 * runs. Dots read back from the buffer or from the panel's memory are then compared. The store is
 * shared by rig, refresh and code dialog, so a field must be placed and switched on before the
 * call that draws it.
 */
#include "CodeRig.h"
#include "ScreenRig.h"
#include "platform/FontTable.h"
#include "print/CodeElement.h"
#include "print/DateRefresh.h"
#include "print/dlgQrCode.h"
#include "platform/SaveWorker.h"

#include <QFileInfo>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// One minute before 08:00, where the shift letter turns from A to B, so a test reaches a minute,
// an hour and a shift change with a single step of the clock.
const QDateTime Start(QDate(2024, 3, 9), QTime(7, 59, 0));

// A store on the simulated panel with the refresh of the main screen; the hand-over goes to
// the panel, so what the head would print can be read back.
struct RefreshRig : CodeRig {
    // The callbacks capture this, so a rig must stay where it was built and must not be copied or
    // moved. They read running and the counters at call time, which lets a test change running
    // after construction.
    explicit RefreshRig(const QDateTime &start = Start) : CodeRig(true, start)
    {
        FontTable::loadFontFolder();
        refresh = std::make_unique<DateRefresh>(&qr, nullptr);
        refresh->bindSysPara(store);
        DateRefresh::Screen s;
        s.sendPrintData = [this] {
            ++sends;
            // The store's data really goes to the panel here, so sends and the panel's journal of
            // writes can be checked against each other.
            PrintData::handOver(store);
        };
        s.printRunning = [this] { return running; };
        s.reclaimTest = [this] { ++reclaimSteps; };
        refresh->setScreen(s);
    }
    // Clears the whole record first, so a format or date left from an earlier use is gone;
    // splitMode has to be set after this call. The returned reference is the store's own record,
    // not a copy, and follows later changes to it.
    DateVarRecord &field(DateVarRecord &r, int type, int col, int top, int end, int width, int height)
    {
        r = DateVarRecord{};
        r.type = type;
        r.startColPos = col;
        r.startRowPos = top;
        r.endRowPos = end;
        r.width = width;
        r.height = height;
        return r;
    }
    // The dots of a field, row by row.
    QString fieldDots(const DateVarRecord &r) const
    {
        QString out;
        // Rows run from start to end inclusive, while the last column of the width is left out:
        // rows 3 to 12 with width 12 give 10 lines of 11 characters. A negative start row is read
        // from row 0.
        for (int row = qMax(0, r.startRowPos); row <= r.endRowPos; ++row) {
            for (int c = 0; c < r.width - 1; ++c)
                out += dot(r.startColPos + c, row) ? '#' : '.';
            out += '\n';
        }
        return out;
    }
    int inkIn(const DateVarRecord &r) const { return fieldDots(r).count('#'); }
    // The same field as the head would print it (the image handed over last).
    int headInkIn(const DateVarRecord &r) const
    {
        const QByteArray image = sim->writeSpace(PrintData::DataAddr, PrintData::sentBytes(false));
        int n = 0;
        for (int row = qMax(0, r.startRowPos); row <= r.endRowPos; ++row)
            for (int c = 0; c < r.width - 1; ++c) {
                const int col = r.startColPos + c;
                // Dots are stored column by column, eight rows to a byte with the lowest bit on
                // top: row 20 is bit 4 of the column's byte 2. The cast to quint8 keeps a set top
                // bit from being sign-extended by the shift.
                n += (quint8(image[col * PrintData::BytesPerCol + row / 8]) >> (row % 8)) & 1;
            }
        return n;
    }
    void advanceTo(const QTime &t)
    {
        // The date stays that of Start whatever day the rig was built with, so this moves the
        // clock within that one day only.
        ClockService::instance().setNow(QDateTime(Start.date(), t));
    }

    // Declared before refresh, which holds a pointer to it: members are destroyed in reverse
    // order, so the refresh goes first.
    dlgQrCode qr;
    std::unique_ptr<DateRefresh> refresh;
    int sends = 0;
    int reclaimSteps = 0;
    bool running = false;
};

} // namespace

// Qt Test runs init before each test function and again before each of its data rows. Every test
// that needs a store builds its own rig, so only static state can pass from one test to the next.
class TestDateRefresh : public QObject {
    Q_OBJECT
private slots:
    void init();

    void dateFormats_data();
    void dateFormats();
    void shiftLetters_data();
    void shiftLetters();
    void expiryDate_data();
    void expiryDate();
    void shiftRedrawnOnTheHour();
    void datesEveryMinute();
    void productCountAdvancesCode();
    void productCountWithoutCodes();
    void emptyFormatClearsField();
    void pendingFormats();
    void shallowFieldKeepsLowestRows();
    void fieldPastBufferEnd();
    void greenLamp_data();
    void greenLamp();
    void circularProductCount();
    void mainScreenCheck();
};

void TestDateRefresh::init()
{
    // These are static members of the dialog and outlive a rig; without the reset, a code drawn in
    // one test could change what the next one draws.
    dlgQrCode::img1 = QImage();
    dlgQrCode::AutoCount = false;
    dlgQrCode::InkColor = false;
}

void TestDateRefresh::dateFormats_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "2024-03-09";
    QTest::newRow("1") << 1 << "2024/03/09";
    QTest::newRow("2") << 2 << "20240309";
    QTest::newRow("3") << 3 << "2024年03月09日";
    QTest::newRow("4") << 4 << "2024-03-09 14:05";
    QTest::newRow("6") << 6 << "202403091405";
    QTest::newRow("7") << 7 << "2024年03月09日 14:05";
    QTest::newRow("8") << 8 << "14:05";
    QTest::newRow("9") << 9 << "091405";
    QTest::newRow("10") << 10 << "09 03 24";
    QTest::newRow("12") << 12 << "09/03/2024";
    QTest::newRow("14") << 14 << "09-03-2024";
    QTest::newRow("15: none") << 15 << "";
    QTest::newRow("negative: none") << -1 << "";
}

void TestDateRefresh::dateFormats()
{
    QFETCH(int, index);
    // Day 09, month 03, hour 14, minute 05 and second 07 all differ, so two swapped parts would
    // show in the text, as in 09/03/2024 against 03/09/2024.
    QTEST(DateRefresh::dateText(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)), index), "text");
}

void TestDateRefresh::shiftLetters_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("letter");
    // The hours lie on both sides of each shift change, 7 and 8, 15 and 16, with the first and
    // last hour of the day added.
    for (int h : {0, 7, 8, 15, 16, 23})
        QTest::newRow(qPrintable(QString::number(h))) << h << (h < 8 ? "A" : h < 16 ? "B" : "C");
}

void TestDateRefresh::shiftLetters()
{
    QFETCH(int, hour);
    QTEST(DateRefresh::shiftLetter(hour), "letter");
}

void TestDateRefresh::expiryDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("expiry");
    // Today itself is not counted: 28 days from 31 January 2023 reach 28 February, and the
    // remaining 2 give 2 March. In the leap year 29 days reach 29 February, so the thirtieth is 1
    // March.
    QTest::newRow("30 days from 31 January") << QDate(2023, 1, 31) << 30 << QDate(2023, 3, 2);
    QTest::newRow("the same in a leap year") << QDate(2024, 1, 31) << 30 << QDate(2024, 3, 1);
    QTest::newRow("over the year end") << QDate(2023, 12, 31) << 1 << QDate(2024, 1, 1);
    QTest::newRow("to the leap day") << QDate(2024, 2, 28) << 1 << QDate(2024, 2, 29);
    QTest::newRow("month end to month end") << QDate(2024, 4, 30) << 31 << QDate(2024, 5, 31);
    QTest::newRow("a year ahead") << QDate(2024, 2, 29) << 365 << QDate(2025, 2, 28);
}

void TestDateRefresh::expiryDate()
{
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(QDate, expiry);
    RefreshRig rig(QDateTime(today, QTime(9, 30, 0)));
    rig.store->para.expiryDays = days;
    DateVarRecord &r = rig.field(rig.store->print.expiryVar, 80, 10, 4, 15, 70, 12);
    r.splitMode = 2;
    rig.store->status.expiryVarOn = 1;
    // The argument picks the field to draw: 1 the expiry date, 2 the current date, 3 the shift
    // letter. The calculated expiry day is also written back into the record, which the next
    // checks read.
    rig.refresh->ExpiryDotUpdate(1);
    QCOMPARE(r.year, expiry.year());
    QCOMPARE(int(r.month), expiry.month());
    QCOMPARE(int(r.day), expiry.day());
    // Guards the later comparison of drawings, which two blank fields would pass as well.
    QVERIFY(rig.inkIn(r) > 20);
    SaveWorker::instance().flush();   // the diagnostic picture is written by the save worker
    QVERIFY(QFileInfo::exists(rig.root.path("/home/dov/Expiry.bmp")));

    // The drawn text is the expiry date's: the same as a current date drawn on that day.
    const QString drawn = rig.fieldDots(r);
    ClockService::instance().setNow(QDateTime(expiry, QTime(9, 30, 0)));
    // Same place, size and format as the expiry field, since the two drawings are compared as
    // strings of dots and any shift would make them differ.
    DateVarRecord &c = rig.field(rig.store->print.curDateVar, 81, 10, 4, 15, 70, 12);
    c.splitMode = 2;
    rig.store->status.curDateVarOn = 1;
    rig.refresh->ExpiryDotUpdate(2);
    QCOMPARE(rig.fieldDots(c), drawn);
}

void TestDateRefresh::shiftRedrawnOnTheHour()
{
    RefreshRig rig;
    DateVarRecord &r = rig.field(rig.store->print.classVar, 82, 20, 3, 12, 12, 8);
    rig.store->status.classVarOn = 1;
    // Building the rig may already have written to this address, so hand-overs are counted from
    // here.
    const int handOvers = rig.sim->writes(PrintData::DataAddr).size();

    rig.refresh->CheckStatus(0);
    QCOMPARE(rig.sends, 1);
    const QString a = rig.fieldDots(r);
    QVERIFY(a.count('#') > 5);
    QCOMPARE(rig.headInkIn(r), a.count('#'));
    // Seconds 10 and 30 make unflagged calls and 59 a flagged one, so neither kind may redraw
    // while the minute stands still.
    for (int s : {10, 30, 59}) {
        rig.advanceTo(QTime(7, 59, s));
        rig.refresh->CheckStatus(s % 2);
    }
    QCOMPARE(rig.sends, 1);

    rig.advanceTo(QTime(8, 0, 0));
    rig.refresh->CheckStatus(0);
    rig.advanceTo(QTime(8, 0, 30));
    rig.refresh->CheckStatus(1);
    // Two calls fall in the minute 08:00, but only the first sees a new minute; the total rises
    // from 1 to 2, not 3.
    QCOMPARE(rig.sends, 2);
    QCOMPARE(rig.sim->writes(PrintData::DataAddr).size(), handOvers + 2);
    const QString b = rig.fieldDots(r);
    QVERIFY(b.count('#') > 5);
    // The letter has gone from A to B. The dot counts before and after show that neither drawing
    // is blank, so the difference is one between two letters.
    QVERIFY(a != b);
    QCOMPARE(rig.headInkIn(r), b.count('#'));
    QCOMPARE(rig.store->status.previewRepaintCount, 10);
}

void TestDateRefresh::datesEveryMinute()
{
    RefreshRig rig;
    DateVarRecord &cur = rig.field(rig.store->print.curDateVar, 81, 0, 2, 13, 40, 12);
    cur.splitMode = 8;   // hh:mm
    DateVarRecord &exp = rig.field(rig.store->print.expiryVar, 80, 50, 20, 31, 90, 12);
    exp.splitMode = 4;
    rig.store->status.curDateVarOn = 1;
    rig.store->status.expiryVarOn = 1;
    rig.running = true;

    QStringList shown;
    // Three minutes of control ticks, four flagged calls a second.
    for (int ms = 0; ms < 3 * 60 * 1000; ms += 250) {
        // The clock starts at 07:59:30 and ends just before 08:02:30, so three minutes of ticks
        // touch four different clock minutes.
        ClockService::instance().setNow(Start.addMSecs(ms + 30000));
        rig.refresh->CheckStatus(1);
        const QString now = rig.fieldDots(cur);
        // A picture is added only when it differs from the one before, so redrawing the same
        // minute would not lengthen the list; sends would show that instead.
        if (shown.isEmpty() || shown.last() != now)
            shown << now;
    }
    // 07:59, 08:00, 08:01, 08:02: one redraw and one hand-over each.
    QCOMPARE(rig.sends, 4);
    // Both date fields are switched on, yet four hand-overs suffice: the fields redrawn in one
    // minute go out together.
    QCOMPARE(shown.size(), 4);
    // One reclaim step for each of the 720 calls, all of them flagged and made with running set.
    QCOMPARE(rig.reclaimSteps, 3 * 60 * 4);
}

void TestDateRefresh::productCountAdvancesCode()
{
    RefreshRig rig;
    qrOption_t &opt = rig.store->para.qrOption;
    opt = qrOption_t{};
    opt.codeType = 1;
    CodeElement::setText(opt.prefix, sizeof opt.prefix, "N");
    opt.counterWidth = 3;
    opt.counterValue = 5;
    opt.counterIncrement = 2;
    rig.place(0, 1, 100, 30);

    rig.store->status.fpgaStatus.productCount = 1;
    rig.refresh->CheckStatus(0);
    // The counter moves on by the increment, 5 + 2 = 7, before the code is drawn, so the printed
    // text is N007: the prefix and the value filled with zeros to three digits. The placed code's
    // own record must carry the same value.
    QCOMPARE(opt.counterValue, 7);
    QCOMPARE(rig.store->print.qrVars[0].counterValue, 7);
    QCOMPARE(rig.sends, 1);
    QCOMPARE(int(opt.imageWidth), 23);

    dlgQrCode::AutoCount = false;
    const QImage want = qrencode("N007");
    const QByteArray head = rig.sim->writeSpace(PrintData::DataAddr, PrintData::sentBytes(false));
    int wrong = 0;
    for (int x = 0; x < want.width(); ++x)
        for (int y = 0; y < want.height(); ++y) {
            const int col = 100 + x, row = 9 + y;
            const bool printed = (quint8(head[col * PrintData::BytesPerCol + row / 8]) >> (row % 8)) & 1;
            // Adds one for each place where head and expected picture disagree, so a dot too many
            // counts as much as a missing one. Only opaque black counts as a dot.
            wrong += printed != (want.pixel(x, y) == 0xFF000000u);
        }
    QCOMPARE(wrong, 0);

    rig.refresh->CheckStatus(1);   // no new product: nothing
    QCOMPARE(opt.counterValue, 7);
    QCOMPARE(rig.sends, 1);
    rig.store->status.fpgaStatus.productCount = 2;
    rig.refresh->CheckStatus(0);
    QCOMPARE(opt.counterValue, 9);
    QCOMPARE(rig.sends, 2);
}

void TestDateRefresh::productCountWithoutCodes()
{
    RefreshRig rig;
    rig.store->para.qrOption.counterValue = 10;
    rig.store->para.qrOption.counterIncrement = 1;
    // The count jumps by five within one call, yet the counter advances by a single increment,
    // from 10 to 11. With no code placed there is nothing to redraw, so nothing is handed over.
    rig.store->status.fpgaStatus.productCount = 5;
    rig.refresh->CheckStatus(0);
    QCOMPARE(rig.store->para.qrOption.counterValue, 11);
    QCOMPARE(rig.sends, 0);
}

void TestDateRefresh::emptyFormatClearsField()
{
    RefreshRig rig;
    DateVarRecord &r = rig.field(rig.store->print.curDateVar, 81, 30, 5, 16, 60, 12);
    r.splitMode = 0;
    rig.store->status.curDateVarOn = 1;
    rig.refresh->ExpiryDotUpdate(2);
    QVERIFY(rig.inkIn(r) > 20);
    // Index 15 has no text. The old date must still be wiped, or the head would go on printing it.
    r.splitMode = 15;
    rig.refresh->ExpiryDotUpdate(2);
    QCOMPARE(rig.inkIn(r), 0);

    rig.store->status.curDateVarOn = 0;   // an absent element draws nothing
    r.splitMode = 0;
    rig.refresh->ExpiryDotUpdate(2);
    QCOMPARE(rig.inkIn(r), 0);
}

void TestDateRefresh::pendingFormats()
{
    RefreshRig rig;
    SysStatus &st = rig.store->status;
    st.expiryFormatPending = 1;
    st.expiryFormatNext = 11;
    st.curDateFormatPending = 1;
    st.curDateFormatNext = 3;
    // The call asks for the shift field only, yet both date formats are taken over and their
    // pending flags cleared, so a change is applied once whichever field is being drawn.
    rig.refresh->ExpiryDotUpdate(3);   // pending formats apply before anything else
    QCOMPARE(int(rig.store->print.expiryVar.splitMode), 11);
    QCOMPARE(int(rig.store->print.curDateVar.splitMode), 3);
    QCOMPARE(int(st.expiryFormatPending), 0);
    QCOMPARE(int(st.curDateFormatPending), 0);
}

void TestDateRefresh::shallowFieldKeepsLowestRows()
{
    RefreshRig rig;
    rig.store->status.classVarOn = 1;
    // This field has 21 rows, deeper than the text, and serves as the uncut reference. Blank rows
    // below the letter are removed so that the list ends on its last inked row.
    DateVarRecord &r = rig.field(rig.store->print.classVar, 82, 10, 10, 30, 12, 16);
    rig.refresh->ExpiryDotUpdate(3);
    QStringList full = rig.fieldDots(r).split('\n', Qt::SkipEmptyParts);
    while (!full.isEmpty() && !full.last().contains('#'))
        full.removeLast();
    // The letter must be taller than the four-row field used next, or nothing would be cut and the
    // comparison would prove nothing.
    QVERIFY(full.size() > 4);

    // The first drawing covers rows outside the smaller field and would otherwise remain there,
    // failing the check that rows 0 to 19 are blank.
    std::memset(rig.store->status.printData, 0, sizeof rig.store->status.printData);
    // Rewrites the record that r refers to, so the next reading through r uses rows 20 to 23.
    rig.field(rig.store->print.classVar, 82, 10, 20, 23, 12, 16);
    rig.refresh->ExpiryDotUpdate(3);
    const QStringList shallow = rig.fieldDots(r).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(shallow.size(), 4);
    // The last inked rows of the text, ending on the field's bottom row but one.
    QCOMPARE(shallow.mid(0, 3), full.mid(full.size() - 3));
    for (int row = 0; row < 20; ++row)
        for (int c = 0; c < 12; ++c)
            QVERIFY(!rig.dot(10 + c, row));
}

void TestDateRefresh::fieldPastBufferEnd()
{
    RefreshRig rig;
    rig.store->status.curDateVarOn = 1;
    // Only 8 of the 60 columns lie inside the buffer. The visible part must still be drawn and the
    // rest dropped.
    DateVarRecord &r = rig.field(rig.store->print.curDateVar, 81, PrintData::LongCols - 8, 2, 13, 60, 12);
    r.splitMode = 0;
    rig.refresh->ExpiryDotUpdate(2);
    int ink = 0;
    // Reads only up to the buffer's last column; fieldDots would follow the full width of the
    // field past the end.
    for (int c = r.startColPos; c < PrintData::LongCols; ++c)
        for (int row = 2; row <= 13; ++row)
            ink += rig.dot(c, row);
    QVERIFY(ink > 0);
    // The buffer for short messages lies in the same status and must not receive any of the
    // columns that were cut off.
    for (quint8 b : rig.store->status.printDataShort)
        QCOMPARE(int(b), 0);
}

void TestDateRefresh::greenLamp_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("steady");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("states");   // lamp after flagged calls 3, 6, 9
    QTest::newRow("printing, steady lamp") << true << true << false << "111";
    // The lamp is seen on, off and on again, so the blinking changes its state between samples
    // three flagged calls apart.
    QTest::newRow("printing, blinking lamp") << true << false << false << "101";
    QTest::newRow("alarm raised") << true << true << true << "000";
    QTest::newRow("not printing") << false << true << false << "000";
}

void TestDateRefresh::greenLamp()
{
    QFETCH(bool, running);
    QFETCH(bool, steady);
    QFETCH(bool, alarm);
    RefreshRig rig;
    rig.running = running;
    rig.store->para.printfLight = steady ? 1 : 0;
    rig.store->status.alarms[2] = alarm ? 1 : 0;
    QString states;
    for (int call = 1; call <= 9; ++call) {
        rig.refresh->CheckStatus(0);   // unflagged calls leave the lamp alone
        rig.refresh->CheckStatus(1);
        if (call % 3 == 0) {
            states += rig.dev->isGreenLightEnable() ? '1' : '0';
            // The status entry alarms[1] must mirror the lamp at each sample, while alarms[2], set
            // by the test, keeps the lamp dark even during printing.
            QCOMPARE(int(rig.store->status.alarms[1]), rig.dev->isGreenLightEnable() ? 1 : 0);
        }
    }
    QTEST(states, "states");
    // Of the 18 calls only the 9 flagged ones advance the tick, which keeps the blinking
    // independent of how many unflagged calls come between.
    QCOMPARE(rig.store->status.greenLampTick, 9);
}

void TestDateRefresh::circularProductCount()
{
    RefreshRig rig;
    SysPara &sp = *rig.store;
    sp.status.circleProductCnt = 1;
    sp.para.counter1.end = 100;
    sp.para.planCounter = 55;
    sp.status.fpgaStatus.productCount = 99;
    // Drops the writes made while the rig was built, so a clear command found later comes from the
    // checks below.
    rig.sim->clearJournal();
    rig.refresh->CheckStatus(1);
    // A count of 99 is still below the end of 100: the plan counter keeps its 55 and the panel
    // gets no clear command.
    QCOMPARE(sp.para.planCounter, 55);
    QVERIFY(rig.sim->writes(DevOp::RegClearCnt).isEmpty());

    sp.status.fpgaStatus.productCount = 100;
    rig.refresh->CheckStatus(0);   // only flagged calls wrap the count
    QVERIFY(rig.sim->writes(DevOp::RegClearCnt).isEmpty());
    // Reaching the end value is enough, it need not be passed. The panel's count is cleared by one
    // command and the plan counter returns to 0.
    rig.refresh->CheckStatus(1);
    const QList<SimPanel::Entry> clears = rig.sim->writes(DevOp::RegClearCnt);
    QCOMPARE(clears.size(), 1);
    QCOMPARE(int(quint8(clears[0].data.at(0))), 19);
    QCOMPARE(sp.para.planCounter, 0);
}

// The control loop's check reaches the refresh through the main screen, which hands the
// redrawn print data to the FPGA.
void TestDateRefresh::mainScreenCheck()
{
    ScreenRig rig(true, Start);
    rig.store->print.classVar = DateVarRecord{};
    rig.store->print.classVar.type = 82;
    rig.store->print.classVar.startColPos = 4;
    rig.store->print.classVar.startRowPos = 2;
    rig.store->print.classVar.endRowPos = 11;
    rig.store->print.classVar.width = 12;
    rig.store->print.classVar.height = 8;
    rig.store->status.classVarOn = 1;
    const int before = rig.sim->writes(PrintData::DataAddr).size();
    rig.page.CheckStatus(0);
    rig.page.CheckStatus(1);
    // The first call draws and hands over; the second falls in the same minute and adds nothing,
    // so two calls make one write.
    QCOMPARE(rig.sim->writes(PrintData::DataAddr).size(), before + 1);
    // The clock stands at 07:59, and the refresh remembers the minute it last handled.
    QVERIFY(rig.page.dateRefresher()->lastMinute == 59);
}

QTEST_MAIN(TestDateRefresh)
#include "tst_daterefresh.moc"
