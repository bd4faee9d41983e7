// Register operations of the device layer, checked against the simulated panel's journal.

#include "DevOpRig.h"
#include "core/BuildProfile.h"
#include "core/CharRamPool.h"

#include <QtEndian>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

// Runs one DevOp operation per test row against a fresh rig and compares the addresses, order,
// widths and bytes that the simulated panel journalled. A test first sets the fields of
// store->para or store->status that the operation reads, then calls it through dev, then reads the
// journal back. The expected bytes are little-endian, and several fields carry decimal digits
// packed four bits each. Qt Test calls each slot once per row of its _data partner, so the names
// and types in QFETCH must match the columns. Two tests differ: variableControlWord checks a
// static function without a rig, and wideReadRefused captures standard output.
class TestDevOp : public QObject {
    Q_OBJECT
private slots:
    void oscillatorVoltage_data();
    void oscillatorVoltage();
    void registerWrites_data();
    void registerWrites();
    void printCtrl2Bit4_data();
    void printCtrl2Bit4();
    void counterDigits_data();
    void counterDigits();
    void calendarPacking_data();
    void calendarPacking();
    void calendarLoadFlags_data();
    void calendarLoadFlags();
    void segmentTablesNeedBothEnables_data();
    void segmentTablesNeedBothEnables();
    void segmentTableRows();
    void segmentTablesDisabled();
    void variableControlWord_data();
    void variableControlWord();
    void variableControlWrites_data();
    void variableControlWrites();
    void wideReadRefused();
};

// The rows sit on both sides of each change of rule. 0 and 11 go out unchanged, the samples from
// 12 to 89 are converted (12 becomes 19, 89 becomes 87), 90 and 99 are unchanged again, and 100 is
// refused.
void TestDevOp::oscillatorVoltage_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("written");   // -1: nothing written
    QTest::newRow("30") << 30 << 48;
    QTest::newRow("12") << 12 << 19;
    QTest::newRow("55") << 55 << 70;
    QTest::newRow("100") << 100 << -1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("11") << 11 << 11;
    QTest::newRow("20") << 20 << 35;
    QTest::newRow("21") << 21 << 39;
    QTest::newRow("49") << 49 << 67;
    QTest::newRow("89") << 89 << 87;
    QTest::newRow("90") << 90 << 90;
    QTest::newRow("99") << 99 << 99;
}

void TestDevOp::oscillatorVoltage()
{
    QFETCH(int, v);
    QFETCH(int, written);
    DevOpRig rig;
    rig.dev->setOscillatorVoltage(v);
    const QList<QByteArray> w = rig.writesTo(DevOp::RegOscVoltage);
    if (written < 0) {
        // A refused value must leave the whole journal empty, not just this register.
        QVERIFY(rig.sim->writes().isEmpty());
    } else {
        // A failed QCOMPARE returns from the test, so the index on the next line is never reached
        // with an empty list.
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0], bytes({written}));
    }
}

// Single-register operations: address, width and value as the FPGA receives them.
void TestDevOp::registerWrites_data()
{
    // The number selects the case in registerWrites, so a new row needs a matching case there.
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("addr");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("print start") << 0 << 0xA440 << bytes({1});
    QTest::newRow("clear counts 19") << 1 << 0xA441 << bytes({19});
    QTest::newRow("resume fault") << 2 << 0xA443 << bytes({1});
    QTest::newRow("high voltage off") << 3 << 0xA42E << bytes({0});
    QTest::newRow("dac limit") << 4 << 0xA428 << bytes({0x34, 0x12});
    QTest::newRow("manual phase") << 5 << 0xA409 << bytes({7});
    // 35 x 781 = 27335, and divided by 50 that is 546.7; the fraction is dropped, so 546 goes out
    // as 0x22, 0x02.
    QTest::newRow("phase duty 35 x 781 / 50") << 6 << 0xA424 << bytes({546 & 0xFF, 546 >> 8});
    // The input is 100 in this row and the next. The results fit 100 x scale / 1000 with the
    // fraction dropped: 389.1 gives 389 and 25.5 gives 25.
    QTest::newRow("last line, 3891 scale") << 7 << 0xA41E << bytes({389 & 0xFF, 389 >> 8});
    QTest::newRow("last line, 255 scale") << 8 << 0xA41E << bytes({25, 0});
    QTest::newRow("gear pump") << 9 << 0xA470 << bytes({130, 0});
    QTest::newRow("divide ratio") << 10 << 0xA418 << bytes({0x0D, 0x03});
    QTest::newRow("blink period") << 11 << 0xA436 << bytes({0xF4, 0x01});
    // A length of 3 sends the three low bytes of 0x12345678, lowest first; the top byte 0x12 is
    // dropped.
    QTest::newRow("memory viewer word") << 12 << 0xA4E0 << bytes({0x78, 0x56, 0x34});
}

void TestDevOp::registerWrites()
{
    QFETCH(int, op);
    QFETCH(int, addr);
    QFETCH(QByteArray, data);
    DevOpRig rig;
    SysStatus &st = rig.store->status;
    // Set beforehand so that case 4 can prove that the limit write clears it.
    st.hvDacFlag = 1;
    switch (op) {
    case 0: rig.dev->printCtrl(1); break;
    case 1: rig.dev->clearProductCnt(19); break;
    case 2: rig.dev->resumeFault(); break;
    case 3: rig.dev->highVoltageCtrl(0); break;
    case 4:
        rig.dev->maxHighVoltageDACCtrl(0x1234);
        QCOMPARE(st.hvDacFlag, quint8(0));
        break;
    case 5:
        rig.dev->setPhaseByHand(7);
        QCOMPARE(rig.store->para.printParaRegs.phaseManual, quint8(7));
        break;
    case 6: rig.dev->setPhaseDetectVoltageDutyCycle(35); break;   // divide ratio default 781
    case 7:
        // 0x4012 shifted right by 13 is 2, which selects the 3891 scale; 0x2012 in the next case
        // gives 1 and the 255 scale.
        st.fpgaVersion = 0x4012;   // bits 13-15 = 2
        rig.dev->setLastLineEndPointFixedValue(100);
        break;
    case 8:
        st.fpgaVersion = 0x2012;   // bits 13-15 = 1
        rig.dev->setLastLineEndPointFixedValue(100);
        break;
    case 9:
        rig.store->para.gearPumpValue = 130;
        rig.dev->WriteMoterPump();
        break;
    case 10: rig.dev->setDivideRatio(781); break;
    case 11: rig.dev->setBlickLightPeriod(500); break;
    case 12: rig.dev->fpgaWrD(0xA4E0, 0x12345678, 3); break;
    }
    // Comparing the full list also proves that the operation wrote exactly once and touched no
    // other register.
    QCOMPARE(rig.writeAddresses(), QList<int>{addr});
    // value(0) yields an empty array when nothing was written, so the row fails with a readable
    // difference instead of an index error.
    QCOMPARE(rig.writesTo(addr).value(0), data);
}

// Bit 4 of printBits1 is set when bit 0 of printBits3 is set or printing is on, and cleared
// otherwise. The other bits survive: 0x03 becomes 0x13, and 0x1F becomes 0x0F.
void TestDevOp::printCtrl2Bit4_data()
{
    QTest::addColumn<int>("printBits3");
    QTest::addColumn<int>("printing");
    QTest::addColumn<int>("bits1Before");
    QTest::addColumn<int>("bits1After");
    QTest::newRow("sync count on") << 0x01 << 0 << 0x00 << 0x10;
    QTest::newRow("printing") << 0x00 << 1 << 0x03 << 0x13;
    QTest::newRow("neither clears it") << 0x00 << 0 << 0x1F << 0x0F;
}

void TestDevOp::printCtrl2Bit4()
{
    QFETCH(int, printBits3);
    QFETCH(int, printing);
    QFETCH(int, bits1Before);
    QFETCH(int, bits1After);
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    p.printBits3 = quint8(printBits3);
    rig.store->status.printing = quint8(printing);
    p.printParaRegs.printBits1 = quint8(bits1Before);
    // The two bytes of each value differ, so the checks below show both the offset in the block
    // and the byte order: 0x0201 must arrive as 1, 2.
    p.printParaRegs.xStart = 0x0201;
    p.printParaRegs.jumpEnd = 0x0807;
    rig.dev->printCtrl2(0);
    // The bit is changed in the record itself, and byte 8 of the first block must carry the same
    // value.
    QCOMPARE(int(p.printParaRegs.printBits1), bits1After);
    QCOMPARE(rig.writeAddresses(), (QList<int>{0xA444, 0xA468}));
    const QByteArray block = rig.writesTo(0xA444)[0];
    QCOMPARE(block.size(), 12);
    QCOMPARE(block.left(2), bytes({1, 2}));
    QCOMPARE(int(quint8(block[8])), bits1After);
    const QByteArray step = rig.writesTo(0xA468)[0];
    QCOMPARE(step.size(), 8);
    QCOMPARE(step.mid(4, 2), bytes({7, 8}));
}

// Counter fields of the calendar block (0xB100) and of the counter-3 block (0xB150).
void TestDevOp::counterDigits_data()
{
    QTest::addColumn<int>("field");   // 0 cnt1 current, 1 cnt1 step, 2 cnt2 end, 3 cnt1 repeat, 4 cnt3 step, 5 cnt3 repeat
    QTest::addColumn<qint64>("value");
    QTest::addColumn<quint32>("sent");
    // Each decimal digit takes four bits, so 1234 is sent as 0x1234 and eight digits fill the
    // 32-bit field.
    QTest::newRow("1234") << 0 << qint64(1234) << quint32(0x1234);
    QTest::newRow("eight digits") << 0 << qint64(99999999) << quint32(0x99999999);
    // A ninth digit does not fit, and a negative current value has no digit form; both are sent as
    // 0.
    QTest::newRow("nine digits") << 0 << qint64(123456789) << quint32(0);
    QTest::newRow("negative value") << 0 << qint64(-5) << quint32(0);
    QTest::newRow("zero") << 0 << qint64(0) << quint32(0);
    // A step of 0 is sent as 1, for counter 1 here and for counter 3 below.
    QTest::newRow("step 0") << 1 << qint64(0) << quint32(1);
    // Negative steps go out as their complement to 100000000: -1 becomes 99999999 and -25 becomes
    // 99999975, again one digit per four bits.
    QTest::newRow("step -1") << 1 << qint64(-1) << quint32(0x99999999);
    QTest::newRow("step -25") << 1 << qint64(-25) << quint32(0x99999975);
    QTest::newRow("step 7") << 1 << qint64(7) << quint32(7);
    QTest::newRow("counter 2 end") << 2 << qint64(500) << quint32(0x500);
    // This field is plain binary and two bytes wide, so 70000 is cut to 4464. Counter 3 has four
    // bytes for its repeat and sends 70000 whole.
    QTest::newRow("repeat low 16 bits") << 3 << qint64(70000) << quint32(70000 & 0xFFFF);
    QTest::newRow("counter 3 step 0") << 4 << qint64(0) << quint32(1);
    QTest::newRow("counter 3 repeat raw") << 5 << qint64(70000) << quint32(70000);
}

void TestDevOp::counterDigits()
{
    QFETCH(int, field);
    QFETCH(qint64, value);
    QFETCH(quint32, sent);
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    // The defaults describe a four-byte field in the calendar block; each case sets the offset and
    // overrides only what differs.
    int addr = DevOp::RegCalendar, at = 0, width = 4;
    switch (field) {
    case 0: p.counter1.current = qint32(value); at = 8; break;
    case 1: p.counter1.step = qint32(value); at = 28; break;
    case 2: p.counter2.end = qint32(value); at = 20; break;
    case 3: p.counter1.repeat = qint32(value); at = 24; width = 2; break;
    case 4: p.counter3.step = qint32(value); addr = DevOp::RegCounter3; at = 12; break;
    case 5: p.counter3.repeat = qint32(value); addr = DevOp::RegCounter3; at = 8; break;
    }
    rig.dev->writeFpgaCalandar(false);
    const QByteArray block = rig.writesTo(addr).value(0);
    // The size is checked first, because mid() on a short block would quietly return fewer bytes.
    QCOMPARE(block.size(), addr == DevOp::RegCalendar ? 52 : 20);
    QCOMPARE(block.mid(at, width), le32Bytes(sent).left(width));
}

void TestDevOp::calendarPacking_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("isoWeek");
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)) << 4 << true << 9;
    QTest::newRow("2100 not leap") << QDateTime(QDate(2100, 3, 1), QTime(0, 0, 0)) << 1 << false << 9;
    // By ISO rules 1 January 2000 still belongs to week 52 of 1999, while the year field carries
    // 2000.
    QTest::newRow("2000 leap") << QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59)) << 6 << true << 52;
    QTest::newRow("Sunday, week 52") << QDateTime(QDate(2023, 12, 31), QTime(8, 5, 0)) << 7 << false << 52;
    // The week number already belongs to 2025, but the year and the leap flag are still those of
    // 2024.
    QTest::newRow("ISO week 1 in December") << QDateTime(QDate(2024, 12, 30), QTime(12, 0, 0)) << 1 << true << 1;
}

void TestDevOp::calendarPacking()
{
    QFETCH(QDateTime, now);
    QFETCH(int, weekday);
    QFETCH(bool, leap);
    QFETCH(int, isoWeek);
    DevOpRig rig(now);
    CalendarRegs &cal = rig.store->para.calendarRegs;
    cal.dateTime = 0xC0000000u;           // bits 30-31 keep their value
    cal.reserved44[0] = 0x5A;             // sent as stored
    rig.dev->writeFpgaCalandar(false);
    const QByteArray block = rig.writesTo(DevOp::RegCalendar).value(0);
    QCOMPARE(block.size(), 52);
    const quint32 w = qFromLittleEndian<quint32>(block.constData());
    const quint16 h = qFromLittleEndian<quint16>(block.constData() + 4);
    const QDate d = now.date();
    const QTime t = now.time();
    // Seconds start at bit 0, minutes at 6, hours at 12, the day at 17 and the month at 26. For
    // the leap-day row this gives 0x083ADB47, and with the two kept bits 0xC83ADB47.
    QCOMPARE(w, 0xC0000000u | quint32(t.second()) | quint32(t.minute()) << 6 | quint32(t.hour()) << 12
                    | quint32(d.day()) << 17 | quint32(d.month()) << 26);
    // The weekday runs from Monday = 1 to Sunday = 7 in bits 0-2, the year takes bits 3-14 and the
    // leap flag bit 15. For 29 February 2024 the half-word is 0xBF44.
    QCOMPARE(int(h & 0x7), weekday);
    QCOMPARE(int((h >> 3) & 0xFFF), d.year() & 0xFFF);
    QCOMPARE(bool(h & 0x8000), leap);
    QCOMPARE(int(quint8(block[7])), isoWeek);
    QCOMPARE(int(quint8(block[44])), 0x5A);
}

// A loaded mark of 0 asks for that counter to be loaded: counter 1 sets bit 0 of the flags,
// counter 2 bit 1 and counter 3 bit 2.
void TestDevOp::calendarLoadFlags_data()
{
    QTest::addColumn<int>("loaded1");
    QTest::addColumn<int>("loaded2");
    QTest::addColumn<int>("loaded3");
    QTest::addColumn<int>("flags");
    QTest::newRow("all loaded") << 1 << 1 << 1 << 0;
    QTest::newRow("counter 1") << 0 << 1 << 1 << 1;
    QTest::newRow("counter 2") << 1 << 0 << 1 << 2;
    QTest::newRow("counter 3") << 1 << 1 << 0 << 4;
    QTest::newRow("all three") << 0 << 0 << 0 << 7;
}

void TestDevOp::calendarLoadFlags()
{
    QFETCH(int, loaded1);
    QFETCH(int, loaded2);
    QFETCH(int, loaded3);
    QFETCH(int, flags);
    DevOpRig rig;
    SysStatus &st = rig.store->status;
    SysParaRecord &p = rig.store->para;
    st.cnt1Loaded = quint8(loaded1);
    st.cnt2Loaded = quint8(loaded2);
    st.cnt3Loaded = quint8(loaded3);
    p.hiddenValue = 4711;
    rig.dev->writeFpgaCalandar(false);
    QCOMPARE(rig.writeAddresses(), (QList<int>{DevOp::RegCalendar, DevOp::RegCounter3}));
    QCOMPARE(int(quint8(rig.writesTo(DevOp::RegCalendar)[0][6])), flags);
    QCOMPARE(rig.writesTo(DevOp::RegCounter3)[0].size(), 20);
    // Sending the block sets all three marks to 1, so a load request is used up by one write.
    QCOMPARE(int(st.cnt1Loaded) + st.cnt2Loaded + st.cnt3Loaded, 3);
    // The hidden value is converted to packed digits in the same call: 4711 becomes 0x4711.
    QCOMPARE(p.hiddenValueDigits, 0x4711u);
    // The record keeps the image that was sent.
    QCOMPARE(int(p.calendarRegs.loadFlags), flags);
}

void TestDevOp::segmentTablesNeedBothEnables_data()
{
    QTest::addColumn<int>("enable1");
    QTest::addColumn<int>("enable2");
    QTest::addColumn<bool>("tables");
    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("counter 1 only") << 1 << 0 << false;
    QTest::newRow("counter 2 only") << 0 << 1 << false;
    QTest::newRow("both") << 1 << 1 << true;
}

void TestDevOp::segmentTablesNeedBothEnables()
{
    QFETCH(int, enable1);
    QFETCH(int, enable2);
    QFETCH(bool, tables);
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    p.cnt1GroupEnable = quint8(enable1);
    p.cnt2GroupEnable = quint8(enable2);
    // One row per table keeps the expected list short: a count, a row index and the row data for
    // each counter.
    p.cnt1Groups.rowCount = 1;
    p.cnt2Groups.rowCount = 1;
    rig.dev->writeFpgaCalandar(false);
    // With one enable missing neither table is sent, not even the one whose own enable is set.
    const QList<int> expected = tables
        ? QList<int>{DevOp::RegCalendar, DevOp::RegCounter3, 0xB13E, 0xB13F, 0xB140, 0xB16E, 0xB16F, 0xB170}
        : QList<int>{DevOp::RegCalendar, DevOp::RegCounter3};
    QCOMPARE(rig.writeAddresses(), expected);
}

void TestDevOp::segmentTableRows()
{
    DevOpRig rig;
    SysParaRecord &p = rig.store->para;
    // Only counter 1 is enabled here. The rule that both enables are needed applies in
    // writeFpgaCalandar, not in this direct call.
    p.cnt1GroupEnable = 1;
    p.cnt1Groups.rowCount = 2;
    p.cnt1Groups.rows[0] = {100, 250, 3};
    p.cnt1Groups.rows[1] = {1000, 123456789, 70000};
    rig.dev->writeCnt1GroupSetting(true);
    // The count goes first, then an index and data pair for each row. All rows share the data
    // address 0xB140, so the index must come before its data.
    QCOMPARE(rig.writeAddresses(), (QList<int>{0xB13E, 0xB13F, 0xB140, 0xB13F, 0xB140}));
    QCOMPARE(rig.writesTo(0xB13E)[0], bytes({2}));
    QCOMPARE(rig.writesTo(0xB13F), (QList<QByteArray>{bytes({0}), bytes({1})}));
    QCOMPARE(rig.writesTo(0xB140)[0], le32Bytes(0x100) + le32Bytes(0x250) + le32Bytes(3));
    // The first two values of a row are packed digits and the third is plain binary. The
    // nine-digit 123456789 therefore becomes 0, while 70000 goes out unchanged.
    QCOMPARE(rig.writesTo(0xB140)[1], le32Bytes(0x1000) + le32Bytes(0) + le32Bytes(70000));

    // The table has 50 rows; a larger count byte sends those 50.
    rig.sim->clearJournal();
    p.cnt1Groups.rowCount = 200;
    rig.dev->writeCnt1GroupSetting(true);
    QCOMPARE(rig.writesTo(0xB13E)[0], bytes({50}));
    QCOMPARE(rig.writesTo(0xB140).size(), 50);
    QCOMPARE(rig.writesTo(0xB13F).last(), bytes({49}));
}

// A disabled table still writes its count register, so the panel receives a row count of 0.
// Counter 1 sends one byte; counter 2 sends 14 zero bytes, as many as a count, an index and one
// 12-byte row take together.
void TestDevOp::segmentTablesDisabled()
{
    DevOpRig rig;
    rig.dev->writeCnt1GroupSetting(true);
    rig.dev->writeCnt2GroupSetting(true);
    QCOMPARE(rig.writeAddresses(), (QList<int>{0xB13E, 0xB16E}));
    QCOMPARE(rig.writesTo(0xB13E)[0], bytes({0}));
    QCOMPARE(rig.writesTo(0xB16E)[0], QByteArray(14, '\0'));
}

void TestDevOp::variableControlWord_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("ramAddr");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cell");       // expected bits 53-58
    QTest::addColumn<int>("typeBits");   // expected bits 59-62
    // The cell is the width divided by the digits, 40 / 4 = 10.
    QTest::newRow("4 digits, width 40") << 4 << 40 << 0x123 << 10 << 5 << 21 << 7 << 10 << 7;
    // Without digits there is nothing to divide by, and the cell is the full width.
    QTest::newRow("no digits") << 0 << 12 << 0 << 0 << 0 << 8 << 12 << 0 << 12;
    // Type 63 is sent as 3, its last decimal digit; a four-bit mask would give 15. Types 12, 14
    // and 15 in the other rows pass unchanged.
    QTest::newRow("font decade stripped") << 2 << 24 << 0x40 << 100 << 3 << 19 << 63 << 12 << 3;
    QTest::newRow("day of year") << 3 << 30 << 0 << 7 << 0 << 16 << 14 << 10 << 14;
    // The cell comes from the uncut width, 600 / 15 = 40, although the width field itself keeps
    // only 600 - 512 = 88.
    QTest::newRow("fields cut to width") << 15 << 600 << 0x1FFF << 0x1FFFF << 70 << 80 << 15 << 40 << 15;
}

void TestDevOp::variableControlWord()
{
    QFETCH(int, digits);
    QFETCH(int, width);
    QFETCH(int, ramAddr);
    QFETCH(int, col);
    QFETCH(int, top);
    QFETCH(int, marker);
    QFETCH(int, type);
    QFETCH(int, cell);
    QFETCH(int, typeBits);
    vars_t v{};
    v.digits = digits;
    v.width = width;
    v.charRamAddr = ramAddr;
    v.startColPos = col;
    v.startRowPos = top;
    v.endRowPos = marker;
    v.type = type;
    const quint64 w = DevOp::variableControlWord(v);
    QCOMPARE(int(w & 0xF), digits & 0xF);
    QCOMPARE(int(w >> 4 & 0xFFF), ramAddr & 0xFFF);
    // The column is sent with 3 added before the cut to 16 bits: 10 becomes 13, and 0x1FFFF
    // becomes 2.
    QCOMPARE(int(w >> 16 & 0xFFFF), (col + 3) & 0xFFFF);
    QCOMPARE(int(w >> 32 & 0x1FF), width & 0x1FF);
    QCOMPARE(int(w >> 41 & 0x3F), top & 0x3F);
    // The height is the marker minus the top, taken before either is cut: 80 - 70 = 10 in the last
    // row, although the top field holds 6.
    QCOMPARE(int(w >> 47 & 0x3F), (marker - top) & 0x3F);
    QCOMPARE(int(w >> 53 & 0x3F), cell);
    QCOMPARE(int(w >> 59 & 0xF), typeBits);
    QCOMPARE(int(w >> 63), 0);
}

void TestDevOp::variableControlWrites_data()
{
    QTest::addColumn<int>("variNum");
    QTest::addColumn<int>("sentCount");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("more than the eight records") << 9 << 8;
}

void TestDevOp::variableControlWrites()
{
    QFETCH(int, variNum);
    QFETCH(int, sentCount);
    DevOpRig rig;
    SysStatus &st = rig.store->status;
    st.variNum = variNum;
    for (int i = 0; i < 8; ++i) {
        st.vars[i].digits = 2;
        st.vars[i].width = 20;
        // With -1 the variable has no place in character RAM, so only its control word is
        // expected.
        st.vars[i].charRamAddr = -1;
        st.vars[i].type = 7;
    }
    // Variable 0 has a strip of 4 columns x 3 bytes at character-RAM offset 0x30.
    const QByteArray strip = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    CharRamPool::setStrip(st.vars[0], strip);
    st.vars[0].charRamAddr = 0x30;
    st.vars[0].ramCols = 4;
    st.vars[0].ramBytesPerCol = 3;

    rig.dev->writeFpgaVariCtrl();

    // The calendar and counter-3 blocks precede the variable count, which is written even when it
    // is 0.
    QList<int> expected{DevOp::RegCalendar, DevOp::RegCounter3, DevOp::RegVariNum};
    for (int i = 0; i < sentCount; ++i) {
        // The strip of variable 0 must be in character RAM before the control word that refers to
        // it.
        if (i == 0)
            expected << DevOp::RegCharRam + 0x30;
        expected << DevOp::RegVariCtrl;
    }
    QCOMPARE(rig.writeAddresses(), expected);
    // The count register receives the limited number, so nine variables are announced as 8,
    // matching the control words that follow.
    QCOMPARE(rig.writesTo(DevOp::RegVariNum)[0], bytes({sentCount}));
    if (sentCount > 0) {
        QCOMPARE(rig.writesTo(DevOp::RegCharRam + 0x30)[0], strip);
        QCOMPARE(rig.sim->variableControlWords().size(), sentCount);
        QCOMPARE(rig.sim->variableControlWords()[0], DevOp::variableControlWord(st.vars[0]));
        QCOMPARE(rig.sim->writeSpace(DevOp::RegCharRam + 0x30, 12), strip);
    }
    CharRamPool::freeStrip(st.vars[0]);
}

// A read of more than four bytes as one value: the error line on standard output and 0.
void TestDevOp::wideReadRefused()
{
    DevOpRig rig;
    QTemporaryFile out;
    QVERIFY(out.open());
    // Text still buffered must reach the real output before the switch, or it would end up in the
    // file and spoil the comparison.
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    dup2(out.handle(), fileno(stdout));
    // The result is only stored here. A failing check would return at once and leave standard
    // output pointing at the file.
    const int value = rig.dev->fpgaRdD(0, 5);
    // Pushes the error line into the file while the descriptor still leads there; after the next
    // line it would go to the real output.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    ::close(saved);
    QCOMPARE(value, 0);
    // The write left the file position at its end, so it must go back to the start for reading.
    out.seek(0);
    // The complete text is compared, including the line number and the function name, so a change
    // in either fails the test.
    QCOMPARE(out.readAll(), QByteArray("!!!!!!!!!!!!!!!ERROR! ,Line:816  File:DevOp.cpp  Fun:fpgaRdD\n"));
    QCOMPARE(rig.dev->fpgaRdD(240, 2), 66);   // machine model of the simulated FPGA
}

// Supplies main(). The include after it brings in the generated meta-object code, which a Q_OBJECT
// class declared in a .cpp file needs to link.
QTEST_MAIN(TestDevOp)
#include "tst_devop.moc"
