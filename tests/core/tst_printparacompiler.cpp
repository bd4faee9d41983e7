// The print-parameter compiler, checked against the simulated panel's write journal.

#include "PrintParaCompilerRig.h"
#include "core/PrintParaCache.h"
#include "platform/SaveWorker.h"

#include <QFile>
#include <cmath>
#include <cstring>

namespace {

// Applies "key=value ..." settings to the store before a compile.
void apply(PrintParaRig &rig, const QString &setup)
{
    SysParaRecord &p = rig.para();
    PrintParaRegs &r = rig.regs();
    SysStatus &st = rig.status();
    // Settings that a test doesn't name keep the rig's defaults. An unknown key fails the test and
    // leaves the items after it unapplied, so a mistyped name can't go unnoticed.
    for (const QString &item : setup.split(' ', Qt::SkipEmptyParts)) {
        const QString key = item.section('=', 0, 0);
        const QString text = item.section('=', 1);
        bool isInt = false;
        // Base 0 accepts decimal and 0x-prefixed numbers. Text such as "8.7" or "1e30" isn't an
        // integer and gives 0 here, so the length and the pulses per millimetre take the
        // floating-point value instead.
        const qint64 v = text.toLongLong(&isInt, 0);
        const double f = text.toDouble();
        // Values are cast to the width of their field. A key of "hv" plus one digit fills that
        // entry of the sample array, so hv7=700 sets hvSamples[7], while longer keys such as hvSet
        // are told apart by their size.
        if (key == "rows") st.currPrintRow = int(v);
        else if (key == "width") st.printWidth = int(v);
        else if (key == "mode") p.printMode = int(v);
        else if (key == "alter") r.alterPrintEnable = quint8(v);
        else if (key == "alterRows") st.alterRows = int(v);
        else if (key == "leCnt") r.lineEndAdjustCnt = quint8(v);
        else if (key == "leMode") r.lineEndAdjustMode = quint8(v);
        else if (key == "reduced") p.reducedPixelNum = int(v);
        else if (key == "hv") r.hvLevel = quint8(v);
        else if (key.startsWith("hv") && key.size() == 3) p.hvSamples[key.at(2).digitValue()] = quint16(v);
        else if (key == "hvSet") p.hvLevelSetting = int(v);
        else if (key == "hvMax") r.hvDacMax = quint16(v);
        else if (key == "diaphragm") p.diaphragmOffset = quint16(v);
        else if (key == "phase") r.phaseShift = qint16(v);
        else if (key == "divide") r.divideRatio = quint16(v);
        else if (key == "tank") st.reclaimTankOpen = quint8(v);
        else if (key == "trigger") r.triggerMode = quint8(v);
        else if (key == "timeTrigger") p.timeTriggerMode = int(v);
        else if (key == "delay") p.delayTriggerValue = int(v);
        else if (key == "repeat") r.colRepeatCnt = quint8(v);
        else if (key == "seq") p.rowSequenceMode = int(v);
        else if (key == "scan") p.scanInverse = quint8(v);
        else if (key == "upDown") p.upDownInverse = quint8(v);
        else if (key == "leftRight") p.leftRightInverse = quint8(v);
        else if (key == "fullCol") p.fullColFixVal = int(v);
        else if (key == "dacScaled") p.dacScaled = quint16(v);
        else if (key == "freq") p.oscillatorFreq = int(v);
        else if (key == "fast") r.printBits2 = quint8(v ? r.printBits2 | 0x10 : r.printBits2 & ~0x10);
        else if (key == "short1") st.shortBuffer1 = quint8(v);
        else if (key == "short2") st.shortBuffer2 = quint16(v);
        else if (key == "model") st.machineModel = quint16(v);
        else if (key == "synLen") p.synPrintLen = float(f);
        else if (key == "ppm") p.pulsesPerMm = float(f);
        else if (key == "synMode") p.synPrintMode = int(v);
        else if (key == "ratio") p.synPrintLenRatio = int(v);
        else if (key == "eyeMs") r.eyeIntervalMs = int(v);
        else if (key == "eyeSyn") r.printBits1 = quint8(v ? r.printBits1 | 0x02 : r.printBits1 & ~0x02);
        else if (key == "version") st.fpgaVersion = quint16(v);
        else if (key == "printing") st.printing = quint8(v);
        else if (key == "rowsCache") st.rowsCache = quint8(v);
        else if (key == "colsCache") st.printColsCache = quint16(v);
        else if (key == "varLen") p.printBits3 = quint8(v ? p.printBits3 | 0x80 : p.printBits3 & ~0x80);
        else if (key == "varHead") p.varLenHead = quint16(v);
        else if (key == "cnt1Start") p.counter1.start = int(v);
        else if (key == "pulseOut") p.pulseOutputEnable = int(v);
        else if (key == "perPulse") p.productCntPerPulse = int(v);
        else if (key == "pulseDelay") r.outputPulseDelayMs = quint16(v);
        else if (key == "pulseSignal") p.pulseSignal = quint16(v);
        else QFAIL(qPrintable("unknown setting " + key));
        Q_UNUSED(isInt);
    }
}

QByteArray sequenceOf(std::initializer_list<int> rows)
{
    // The row table is sent as 64 bytes whatever the row count, so the unused tail must compare as
    // zeros. The list may hold at most 64 rows.
    QByteArray out(64, '\0');
    int i = 0;
    for (int r : rows)
        out[i++] = char(r);
    return out;
}

QByteArray countingSequence(int n)
{
    QByteArray out(64, '\0');
    for (int i = 0; i < n; ++i)
        out[i] = char(i);
    return out;
}

QStringList addressList(const PrintParaRig &rig)
{
    QStringList out;
    // Each write becomes its address in hex and its length in bytes, as in "a400/20", which leaves
    // the content to other tests.
    for (const auto &w : rig.writeList())
        out << QString("%1/%2").arg(w.first, 0, 16).arg(w.second);
    return out;
}

// These writes close every compile in the order tests, whichever tables went before. The block at
// a400 goes out twice, first its leading 20 bytes and later all 60, and the link code at a408
// comes last.
const QStringList FinalWrites = {"a400/20", "a476/12", "a472/2", "a474/2", "a400/60", "a43c/4", "a444/12",
                                 "a468/8",  "a459/10", "a464/4", "a488/2", "a490/2", "a408/1"};
// Neither short-buffer setting sends these four single-byte writes.
const QStringList BufferRegs = {"a4e0/1", "a4e1/1", "a4e2/1", "a4e3/1"};
const QStringList ChargeTables = {"b280/128", "b380/128", "b480/128"};
// These stored tables go out in print mode 0. In mode 1 a single 64-byte table at b600 takes their
// place.
const QStringList StoredVoltTables = {"b500/80", "b600/80", "b700/160", "b800/240", "b900/320", "a4c0/32",
                                      "ba00/400", "bc00/80", "bc80/80", "bd00/80", "bd80/80", "be00/80",
                                      "be80/80", "bf00/80", "bf80/80", "c000/256"};
// Model 73 gets these blocks instead of the charge and stored tables. Some start at the same
// addresses but have other lengths, so the two lists can't be mixed.
const QStringList DacBlocks = {"b300/96", "b380/96", "b400/128", "b480/128", "b500/960",
                               "bc00/320", "be00/320", "c000/64", "c100/64"};

} // namespace

// Each test builds a fresh rig, changes its store through apply, compiles with writeFpgaPrintPara
// and looks at the outcome: register contents, order of writes, message boxes, saved files or
// return code. The data functions hold the cases, and expected bytes are built little-endian by
// the rig's helpers. The argument of writeFpgaPrintPara is the quiet flag, which holds back the
// boxes but not the log lines.
class TestPrintParaCompiler : public QObject {
    Q_OBJECT
private slots:
    void compiledRegisters_data();
    void compiledRegisters();
    void writeOrder_data();
    void writeOrder();
    void finalStep();
    void operatorValuesKept();
    void refusals_data();
    void refusals();
    void warningsGoOn_data();
    void warningsGoOn();
    void rowSequence_data();
    void rowSequence();
    void keptCompile_data();
    void keptCompile();
};

// One register (or table) as the FPGA holds it after a compile of the given settings.
void TestPrintParaCompiler::compiledRegisters_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("addr");
    QTest::addColumn<QByteArray>("expected");

    // Dot slots per column (record 34).
    QTest::newRow("dots, mode 0") << "rows=7" << 0xA422 << le(7, 2);
    // Mode 1 takes two slots per row, hence 14 for 7 rows.
    QTest::newRow("dots, mode 1") << "rows=7 mode=1" << 0xA422 << le(14, 2);
    // Alternate printing halves the slots and drops the remainder: 7 becomes 3, and the 14 of mode
    // 1 become 7.
    QTest::newRow("dots, alternate, mode 0") << "rows=7 alter=1" << 0xA422 << le(3, 2);
    QTest::newRow("dots, alternate, mode 1") << "rows=7 mode=1 alter=1" << 0xA422 << le(7, 2);
    // The line-end adjustment adds its 4 slots to the 7 rows.
    QTest::newRow("dots, line-end adjust") << "rows=7 leCnt=2 leMode=2" << 0xA422 << le(11, 2);
    // The setting is a percentage: 20 percent of 10 rows is 2 dots, which leaves 8 slots. The next
    // case checks the 2 in its own register.
    QTest::newRow("dots, reduced") << "rows=10 reduced=20" << 0xA422 << le(8, 2);
    QTest::newRow("reduced dots register") << "rows=10 reduced=20" << 0xA403 << le(2, 1);
    // Even without rows one slot is sent, never zero.
    QTest::newRow("dots, no rows") << "rows=0" << 0xA422 << le(1, 2);

    // High-voltage DAC limit (record 40).
    QTest::newRow("hv 75 interpolated") << "hv=75 hv7=700 hv8=800 hvSet=100" << 0xA428 << le(850, 2);
    // Sample n belongs to level 10n, and the limit is interpolated between neighbours before hvSet
    // is added. Level 75 above gives 700 + 5 × 10 = 750, plus 100 makes 850. Here both samples are
    // 800, so the result is 900.
    QTest::newRow("hv 95 from the top samples") << "hv=95 hv8=800 hv9=800 hvSet=100" << 0xA428 << le(900, 2);
    // Above level 90 the slope between the last two samples is carried on: 900 + 3 × 10 = 930.
    QTest::newRow("hv 93 beyond the top sample") << "hv=93 hv8=800 hv9=900 hvSet=0" << 0xA428 << le(930, 2);
    // Level 100 isn't computed, so the limit already in the record goes out unchanged.
    QTest::newRow("hv 100 leaves the limit") << "hv=100 hvMax=1234" << 0xA428 << le(1234, 2);
    // Without samples the limit is sent as 0. Neither the earlier 55 nor the setting of 100
    // survives.
    QTest::newRow("hv samples missing") << "hv=75 hv7=0 hv8=0 hvSet=100 hvMax=55" << 0xA428 << le(0, 2);

    // Diaphragm offset.
    QTest::newRow("diaphragm 0") << "diaphragm=0" << 0xA472 << le(10, 2);
    // 65 is out of range and is replaced by 10, as 0 is. The values 60 and 1 below pass unchanged.
    QTest::newRow("diaphragm 65") << "diaphragm=65" << 0xA472 << le(10, 2);
    QTest::newRow("diaphragm 60") << "diaphragm=60" << 0xA472 << le(60, 2);
    QTest::newRow("diaphragm 1") << "diaphragm=1" << 0xA472 << le(1, 2);

    // Phase shift (record 44) and high-voltage level (record 46) as sent.
    QTest::newRow("phase -280") << "phase=-280 divide=781" << 0xA42C << le(1282, 2);
    // A negative shift is wrapped by twice the divide ratio: 2 × 781 − 280 = 1282 in the case
    // above. A positive one is sent as it stands.
    QTest::newRow("phase 100") << "phase=100 divide=781" << 0xA42C << le(100, 2);
    QTest::newRow("hv level, tank closed") << "hv=75 tank=0" << 0xA42E << le(0, 1);
    // The level reaches the FPGA only with the tank flag set; otherwise 0 is sent, whatever the
    // setting.
    QTest::newRow("hv level, tank open") << "hv=75 tank=1" << 0xA42E << le(75, 1);

    // Trigger delay (records 12 and 29).
    QTest::newRow("delay plus print time") << "trigger=0 timeTrigger=0 width=40 rows=7 repeat=0 divide=781 delay=10"
                                           << 0xA40C << le(14, 2);
    // In this mode the delay counts from one start to the next, so it goes out unchanged. The case
    // above adds 4 for the print time and sends 14.
    QTest::newRow("delay from start to start") << "trigger=0 timeTrigger=1 width=40 rows=7 delay=10" << 0xA40C
                                               << le(10, 2);
    QTest::newRow("delay, photo-eye") << "trigger=1 width=40 rows=7 delay=10" << 0xA40C << le(10, 2);
    // The delay is split over two registers: 0x123456 leaves 0x3456 here and 0x12 in the high-byte
    // register of the next case.
    QTest::newRow("delay low word") << "timeTrigger=1 delay=0x123456" << 0xA40C << le(0x3456, 2);
    QTest::newRow("delay high byte") << "timeTrigger=1 delay=0x123456" << 0xA41D << le(0x12, 1);

    // Charge-voltage ramp (start 30, end 75 on the 3891 scale).
    QTest::newRow("ramp") << "rows=7 alterRows=3" << 0xB280 << le16s({1167, 1417, 1667});
    // The ends are 30 and 75 percent of 3891, cut to 1167 and 2918. Over 7 rows the step is 1751 /
    // 7 = 250, so the normal ramp climbs 1167, 1417, 1667 and the inverse one descends from 2918.
    QTest::newRow("ramp, scan inverse") << "rows=7 alterRows=3 scan=1" << 0xB280 << le16s({2918, 2668, 2418});
    // Byte 12 is entry 6 of 16-bit values: 1167 + 6 × 250 = 2667. The entry after the last row
    // must be zero.
    QTest::newRow("ramp, table C") << "rows=7 alterRows=3" << 0xB480 + 12 << le16s({2667, 0});
    // This register divides by the gaps between rows, not by the rows: 1751 / 6 = 291.
    QTest::newRow("ramp step") << "rows=7" << 0xA474 << le(291, 2);
    // When rows alternate, the gaps of one half count: 1751 / 3 = 583.
    QTest::newRow("ramp step, alternate halves of 4") << "rows=8 alter=1 alterRows=4" << 0xA474 << le(583, 2);
    // A half of one row has no gap to divide by, so the step is 0. The empty half in the next case
    // gives 0 too.
    QTest::newRow("ramp step, alternate half of 1 row") << "rows=8 alter=1 alterRows=1" << 0xA474 << le(0, 2);
    QTest::newRow("ramp step, alternate half of 0 rows") << "rows=8 alter=1 alterRows=0" << 0xA474 << le(0, 2);
    // With no alternate rows set, table A stays at the start value instead of climbing.
    QTest::newRow("ramp flat without alternate rows") << "rows=7 alterRows=0" << 0xB280 << le16s({1167, 1167});
    QTest::newRow("ramp step, under 4 rows") << "rows=3" << 0xA474 << le(0, 2);
    QTest::newRow("ramp, no rows but alternate rows") << "rows=0 alterRows=3" << 0xB280 << le16s({0, 0});
    // With halves of 4 rows the step is 1751 / 4 = 437. Entry 4 is still 1167 + 4 × 437 = 2915,
    // then the ramp starts again at 1167 and 1604.
    QTest::newRow("alternate repeats table A") << "rows=8 alter=1 alterRows=4" << 0xB280 + 8
                                               << le16s({2915, 1167, 1604});
    // Table B doesn't start again: its entry 5 goes on to 1167 + 5 × 437 = 3352.
    QTest::newRow("alternate leaves table B") << "rows=8 alter=1 alterRows=4" << 0xB380 + 10 << le16s({3352});
    // Byte 126 is entry 63, the last of the table. The step is 1751 / 100 = 17, and rows beyond
    // the 64 entries must not run into the next table.
    QTest::newRow("ramp, 100 rows fill the table") << "rows=100 alterRows=50" << 0xB280 + 126 << le16s({1167 + 63 * 17});

    // Full-column mode from the built-in base voltages.
    QTest::newRow("full column A") << "rows=5 fullCol=1 dacScaled=100" << 0xB280 << le16s({809, 1004, 1187, 1370, 1566});
    QTest::newRow("full column B") << "rows=5 fullCol=1 dacScaled=100" << 0xB380 << le16s({0, 1122, 1331, 1526, 1735});
    QTest::newRow("full column C") << "rows=5 fullCol=1 dacScaled=100" << 0xB480 << le16s({848, 1135, 1370, 1579, 1748});
    // The scale grows along the column. At 140 the five rows gain about 0, 10, 20, 30 and 40
    // percent over the values at 100, so 1004 becomes 1105 and 1566 becomes 2192.
    QTest::newRow("full column scaled") << "rows=5 fullCol=1 dacScaled=140" << 0xB280 << le16s({809, 1105, 1425, 1781, 2192});
    // A single row has no span to spread the scale over; it keeps the unscaled 809 even at 150.
    QTest::newRow("full column, one row") << "rows=1 fullCol=1 dacScaled=150" << 0xB280 << le16s({809, 0});
    QTest::newRow("full column cleared block") << "rows=5 fullCol=1" << 0xA4C0
                                               << le16s({15, 15, 15, 15, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    // Built-in 0xB600 tables of the other print modes.
    QTest::newRow("table 600, 64 kHz") << "mode=1 rows=7" << 0xB600 << le16s({682, 745, 849, 941, 1051});
    QTest::newRow("table 600, 128 kHz, mode 2") << "mode=2 freq=3" << 0xB600 << le16s({950, 1200, 1550});

    // Columns, rows and the link code.
    QTest::newRow("columns") << "width=40" << 0xA400 << le(43, 2);
    // The column count is normally the width plus 3, so 40 gives 43. During a print the cached
    // count is sent instead, and the same holds for the rows in the next case.
    QTest::newRow("columns kept while printing") << "width=40 printing=1 colsCache=20" << 0xA400 << le(20, 2);
    QTest::newRow("rows kept while printing") << "rows=7 printing=1 rowsCache=5" << 0xA40B << le(5, 1);
    QTest::newRow("link code") << "" << 0xA42F << le(0x73, 1);
    // Any nonzero setting counts as one flag bit, so leftRight=5 adds a single bit and the three
    // flags make 7.
    QTest::newRow("invert flags") << "upDown=1 leftRight=5 scan=1" << 0xA402 << le(7, 1);
    QTest::newRow("phase-detect voltage") << "" << 0xA426 << le(136 << 4 | 7, 2);
    QTest::newRow("phase-detect voltage, 255 scale") << "version=0x2000" << 0xA426 << le(8 << 4 | 7, 2);

    // Synchroniser pulses.
    QTest::newRow("sync pulses per column") << "trigger=3 synLen=100 ppm=8 width=40" << 0xA420 << le(202, 2);
    // The total is the length times the pulses per millimetre, 100 × 8 = 800, in a three-byte
    // register.
    QTest::newRow("sync pulse total") << "trigger=3 synLen=100 ppm=8 width=40" << 0xA411 << le(800, 3);
    QTest::newRow("sync fixed pulses per mm") << "trigger=3 synLen=100 ppm=8.7 width=40" << 0xA44E << le(2048, 2);
    // With photo-eye sync the interval takes the place of the length: 50 × 8 = 400.
    QTest::newRow("photo-eye sync pulse total") << "trigger=1 eyeSyn=1 eyeMs=50 ppm=8 width=40" << 0xA411 << le(400, 3);
    QTest::newRow("variable-length head") << "varLen=1 varHead=2 cnt1Start=5 synLen=10 ppm=8" << 0xA476
                                          << le(1 | 80 << 8, 4) + le(0x7, 2);

    // Pulse output and its timing.
    QTest::newRow("pulse output digits") << "pulseOut=1 perPulse=1234" << 0xA490 << le(0x1234, 2);
    // The count is sent with one decimal digit per four bits, so 1234 goes out as 0x1234. Switched
    // off, the register gets 0 although the count is still set.
    QTest::newRow("pulse output off") << "pulseOut=0 perPulse=1234" << 0xA490 << le(0, 2);
    QTest::newRow("output pulse delay") << "pulseDelay=10 ppm=8" << 0xA464 << le(80, 4);
    // The product is sent in tenths: 3 × 2.5 = 7.5 becomes 75, which keeps the fraction.
    QTest::newRow("pulse signal") << "pulseSignal=3 ppm=2.5" << 0xA488 << le(75, 2);
}

void TestPrintParaCompiler::compiledRegisters()
{
    QFETCH(QString, setup);
    QFETCH(int, addr);
    QFETCH(QByteArray, expected);
    PrintParaRig rig;
    apply(rig, setup);
    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    // The check reads the simulated register space after the whole compile, so a later write over
    // the same address decides. Comparing hex text makes a mismatch readable.
    QCOMPARE(rig.sim->writeSpace(addr, int(expected.size())).toHex(' '), expected.toHex(' '));
}

// Every FPGA write of a compile, in order, for each way the tables go out.
void TestPrintParaCompiler::writeOrder_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");

    // The short row table at b200 follows the larger tables, and the closing writes come after it.
    QTest::newRow("print mode 0") << "rows=7" << BufferRegs + ChargeTables + StoredVoltTables + QStringList{"b200/64"} + FinalWrites;
    QTest::newRow("print mode 1") << "rows=7 mode=1"
                                  << BufferRegs + ChargeTables + QStringList{"b600/64", "b200/64"} + FinalWrites;
    QTest::newRow("short buffer 1") << "rows=7 short1=1"
                                    << ChargeTables + StoredVoltTables + QStringList{"b200/64"} + FinalWrites;
    // Short buffer 2 sends one combined block whose size depends on mode and rows: 2304 bytes
    // here, 9216 for mode 1 with 9 rows. At 12 rows the block is left out and the 64-byte row
    // table remains.
    QTest::newRow("short buffer 2, 7 rows") << "rows=7 short2=1" << QStringList{"b200/2304", "b200/64"} + FinalWrites;
    QTest::newRow("short buffer 2, mode 1, 9 rows") << "rows=9 mode=1 short2=1"
                                                    << QStringList{"b200/9216", "b200/64"} + FinalWrites;
    QTest::newRow("short buffer 2, 12 rows") << "rows=12 short2=1" << QStringList{"b200/64"} + FinalWrites;
    // Fast mode sends its own block and no row table. With 8 rows and buffer 2 the block has 9216
    // bytes and starts at b200.
    QTest::newRow("fast mode") << "rows=7 fast=1" << BufferRegs + QStringList{"b500/2304"} + FinalWrites;
    QTest::newRow("fast mode, buffer 2") << "rows=8 fast=1 short2=2" << QStringList{"b200/9216"} + FinalWrites;
    QTest::newRow("model 73") << "rows=7 model=73" << BufferRegs + DacBlocks + QStringList{"b200/64"} + FinalWrites;
}

void TestPrintParaCompiler::writeOrder()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    PrintParaRig rig;
    apply(rig, setup);
    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    QCOMPARE(addressList(rig), expected);
}

// The final step: record blocks as the store holds them, the files saved and the link code switched.
void TestPrintParaCompiler::finalStep()
{
    PrintParaRig rig;
    // An open tank and a positive phase make the sent values equal the stored ones, so the blocks
    // can be compared with the record byte for byte. The two samples keep the high-voltage warning
    // away, as no box may appear.
    apply(rig, "rows=7 width=40 tank=1 hv=75 hv7=700 hv8=800 phase=100");
    rig.status().linkAltCode = 0;
    rig.para().eleMaskTime = 0x1122;
    rig.para().altMirrorGap = 0x3344;
    // The file is removed first, so finding it later proves that this compile saved it.
    QFile::remove(rig.root.path("/home/dov/conf/sysPara.bin"));

    QCOMPARE(rig.dev->writeFpgaPrintPara(false), 0);
    QVERIFY(MessageBoxService::history().isEmpty());

    // The copy is taken after the compile, which writes derived values back into the record.
    const QByteArray record(reinterpret_cast<const char *>(&rig.para()), sizeof(SysParaRecord));
    // The last write counts because this address is sent twice. The offsets into the record are
    // not in address order: A43C takes bytes 1004 to 1007, while A444 goes on at byte 60.
    QCOMPARE(rig.writesTo(0xA400).last(), record.mid(0, 60));
    QCOMPARE(rig.writesTo(0xA43C).last(), record.mid(1004, 4));
    QCOMPARE(rig.writesTo(0xA444).last(), record.mid(60, 12));
    QCOMPARE(rig.writesTo(0xA468).last(), record.mid(72, 8));
    QCOMPARE(rig.writesTo(0xA408), QList<QByteArray>{le(48, 1)});   // T[30]
    QCOMPARE(rig.root.readFile("/home/dov/conf/sysPara.bin").left(sizeof(SysParaRecord)), record);
    // The code started at 0 and must have switched to 1.
    QCOMPARE(rig.status().linkAltCode, 1);
    QCOMPARE(rig.runStatusLines(), QStringList{"dotNumPerCol: 7"});
}

// The sent values that the compile adjusts do not change the operator's settings.
void TestPrintParaCompiler::operatorValuesKept()
{
    PrintParaRig rig;
    apply(rig, "phase=-280 divide=781 hv=75 tank=0 diaphragm=65");
    rig.para().outputPulseCol = 250;
    rig.para().printBits3 = 0x01;
    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    QCOMPARE(rig.sim->writeSpace(0xA42C, 2), le(1282, 2));
    // The wrapped phase and the zeroed level exist in the sent data only, so a later compile
    // starts from the operator's figures again.
    QCOMPARE(int(rig.regs().phaseShift), -280);
    QCOMPARE(int(rig.regs().hvLevel), 75);
    // Limits work differently: 250 is cut to 200 and the diaphragm offset 65 is replaced by 10 in
    // the store itself.
    QCOMPARE(int(rig.para().outputPulseCol), 200);
    QCOMPARE(int(rig.para().diaphragmOffset), 10);
    QVERIFY(rig.regs().printBits1 & 0x10);
}

void TestPrintParaCompiler::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString noPrint = "在同步计米的情况下无打印串或显示区域为零";
    const QString tooMany = "在同步计米的情况下喷印同步脉冲数过多，请检查你的配置";
    const QString tooShortString = "喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度";
    const QString tooShortLength = "喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度";
    // Every refusal runs loud and quiet, since quiet may change only whether a box appears.
    for (bool quiet : {false, true}) {
        const char *q = quiet ? ", quiet" : "";
        QTest::addRow("no print length%s", q) << "trigger=3 synLen=0" << quiet << "错误" << noPrint;
        QTest::addRow("photo-eye sync, no interval%s", q) << "trigger=2 eyeSyn=1 eyeMs=0" << quiet << "错误" << noPrint;
        // 3000000 × 8 is 24000000, above the 24-bit maximum of 16777215.
        QTest::addRow("pulse total beyond 24 bits%s", q) << "trigger=3 synLen=3000000 ppm=8" << quiet << "错误" << tooMany;
        // Both inputs fit a float but their product doesn't, so the range has to be checked before
        // any conversion to an integer.
        QTest::addRow("pulse total beyond any register%s", q) << "trigger=3 synLen=1e30 ppm=1e30" << quiet << "错误"
                                                               << tooMany;
        // The plain total of 80000 would fit; the ratio of 30000 pushes the needed pulses over the
        // limit.
        QTest::addRow("pulses needed beyond 24 bits%s", q) << "trigger=3 synLen=10000 ppm=8 synMode=1 ratio=30000"
                                                            << quiet << "错误" << tooMany;
        QTest::addRow("pulses per column beyond 16 bits%s", q) << "trigger=3 synLen=1000 ppm=8 synMode=1 ratio=100"
                                                                << quiet << "警告" << tooShortString;
        // Only 80 pulses are spread over 5000 columns, too few for each. This case and the one
        // above carry the warning title, yet they refuse the compile like the others.
        QTest::addRow("pulses per column 4%s", q) << "trigger=3 synLen=10 ppm=8 synMode=1 ratio=100 width=5000"
                                                   << quiet << "警告" << tooShortLength;
    }
}

// A refused compile shows and logs its message, sends nothing, keeps the link code and returns -1.
void TestPrintParaCompiler::refusals()
{
    QFETCH(QString, setup);
    QFETCH(bool, quiet);
    QFETCH(QString, title);
    QFETCH(QString, text);
    PrintParaRig rig;
    apply(rig, setup);
    rig.status().linkAltCode = 0;
    rig.status().printParaLoaded = 0;
    // Removing the file shows that a refused compile still saves the operator's settings, although
    // nothing reaches the panel.
    QFile::remove(rig.root.path("/home/dov/conf/sysPara.bin"));

    QCOMPARE(rig.dev->writeFpgaPrintPara(quiet), -1);

    bool shown = false;
    // The search runs over all boxes because other messages may stand beside the refusal. The icon
    // is the critical one even under the warning title.
    for (const MessageBoxService::Request &box : MessageBoxService::history())
        shown |= box.icon == MessageBoxService::Critical && box.title == title && box.text == text;
    QCOMPARE(shown, !quiet);
    if (quiet)
        QVERIFY(MessageBoxService::history().isEmpty());
    // The log line is required in quiet runs too, where it is the operator's only trace of the
    // refusal.
    QVERIFY(rig.runStatusLines().contains(text));
    QVERIFY(rig.writeList().isEmpty());
    QCOMPARE(rig.status().linkAltCode, 0);
    QCOMPARE(int(rig.status().printParaLoaded), 0);
    QVERIFY(QFile::exists(rig.root.path("/home/dov/conf/sysPara.bin")));
}

void TestPrintParaCompiler::warningsGoOn_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("text");   // empty: no box

    // 90 percent of 7 rows is 6.3, shown as 6 dots. The samples are set so that the high-voltage
    // warning doesn't add a second box; the next case has the same percentage but only 4 rows and
    // stays silent.
    QTest::newRow("many reduced dots") << "rows=7 reduced=90 hv=75 hv7=700 hv8=800" << false
                                       << "当前行数:7  冗点数:6,冗点数过多,请修改您的配置!!";
    QTest::newRow("reduced dots, 4 rows") << "rows=4 reduced=90 hv=75 hv7=700 hv8=800" << false << "";
    QTest::newRow("hv samples missing") << "hv=75 hv7=0 hv8=0" << false << "字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误";
    // The same missing samples raise no box with this FPGA version.
    QTest::newRow("hv samples missing, 255 scale") << "hv=75 hv7=0 hv8=0 version=0x2000" << false << "";
    QTest::newRow("hv out of range") << "hv=100 hv9=800" << false << "字高超出范围";
    QTest::newRow("hv out of range, quiet") << "hv=100 hv9=800" << true << "";
    QTest::newRow("sync settings that fit") << "trigger=3 synLen=100 ppm=8 width=40 hv=75 hv7=700 hv8=800" << false << "";
    // A zero interval matters only with photo-eye sync switched on, where it is a refusal.
    QTest::newRow("photo-eye without sync") << "trigger=1 eyeMs=0 hv=75 hv7=700 hv8=800" << false << "";
}

// Warnings tell the operator and the compile goes on to the FPGA.
void TestPrintParaCompiler::warningsGoOn()
{
    QFETCH(QString, setup);
    QFETCH(bool, quiet);
    QFETCH(QString, text);
    PrintParaRig rig;
    apply(rig, setup);
    QCOMPARE(rig.dev->writeFpgaPrintPara(quiet), 0);
    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    if (text.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, MessageBoxService::Warning);
        QCOMPARE(boxes[0].title, QString("警告"));
        QCOMPARE(boxes[0].text, text);
    }
    // The full 60-byte block belongs to the closing writes, so its presence shows that the compile
    // ran on after the warning.
    QVERIFY(rig.writeList().contains(qMakePair(0xA400, 60)));
    QCOMPARE(rig.status().linkAltCode, 1);
}

void TestPrintParaCompiler::rowSequence_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("expected");
    // Rows are taken in strides, then from the next unused start: 0, 3, 6, then 1, 4, then 2, 5.
    QTest::newRow("7 rows, step 3") << "rows=7 seq=3" << sequenceOf({0, 3, 6, 1, 4, 2, 5});
    QTest::newRow("8 rows, step 2") << "rows=8 seq=2" << sequenceOf({0, 2, 4, 6, 1, 3, 5, 7});
    QTest::newRow("step 0 is 1") << "rows=7 seq=0" << countingSequence(7);
    // A step of zero, below zero or beyond the row count falls back to 1, which gives the plain
    // order.
    QTest::newRow("negative step") << "rows=7 seq=-2" << countingSequence(7);
    QTest::newRow("step beyond the rows") << "rows=7 seq=100" << countingSequence(7);
    QTest::newRow("no rows") << "rows=0 seq=3" << countingSequence(0);
    QTest::newRow("100 rows fill 64 entries") << "rows=100 seq=0" << countingSequence(64);
    // The lambda is called on the spot and builds 0, 50, 1, 51 and so on. Entry 63 is 50 + 31 =
    // 81, so the table ends before all 100 rows are placed.
    QTest::newRow("100 rows, step 50") << "rows=100 seq=50" << [] {
        QByteArray b(64, '\0');
        for (int i = 0; i < 64; ++i)
            b[i] = char(i % 2 ? 50 + i / 2 : i / 2);
        return b;
    }();
}

void TestPrintParaCompiler::rowSequence()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, expected);
    PrintParaRig rig;
    apply(rig, setup);
    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    const QList<QByteArray> writes = rig.writesTo(0xB200);
    // These settings send no large block to the same address, so exactly one write is expected.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0].toHex(' '), expected.toHex(' '));
}

// A compile whose inputs are all the same again sends what a full compile sends and leaves the
// same record; a changed input is compiled anew.
void TestPrintParaCompiler::keptCompile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("compiled");   // the last compile runs in full
    QTest::newRow("nothing") << "" << false;
    // The code options aren't an input of the compile: the kept result may be reused, but the
    // saved record must still show the new values.
    QTest::newRow("code options") << "code" << false;
    QTest::newRow("message width") << "width" << true;
    QTest::newRow("trigger delay") << "delay" << true;
    QTest::newRow("print started") << "printing" << true;
    // Switching a pump changes the panel's state without touching what the compile depends on.
    QTest::newRow("pump switched") << "pump" << false;
    QTest::newRow("model 73") << "model" << true;
}

void TestPrintParaCompiler::keptCompile()
{
    QFETCH(QString, change);
    QFETCH(bool, compiled);
    struct Result {
        QList<SimPanel::Entry> writes;
        QByteArray record;
        QStringList lines;
        int full = 0;
    };
    // The same store twice: compiled in full each time, or with the last compile kept.
    auto run = [&](bool keep) {
        PrintParaRig rig;
        apply(rig, "rows=7 width=40 tank=1 hv=75 hv7=700 hv8=800");
        // The cache outlives the rig, so whatever an earlier run left has to be dropped first.
        PrintParaCache::forget();
        // A compile can write adjusted values into its own inputs, as with the diaphragm offset.
        // The second one below therefore starts from a settled record.
        rig.dev->writeFpgaPrintPara(true);
        if (!keep)
            PrintParaCache::forget();
        rig.dev->writeFpgaPrintPara(true);
        if (change == "code") {
            rig.para().qrOption.counterValue = 12;
            rig.para().qrOption.prefix[0] = 'Q';
        } else if (change == "width") {
            rig.status().printWidth = 80;
        } else if (change == "delay") {
            rig.para().delayTriggerValue = 123;
        } else if (change == "printing") {
            // A started print switches to the cached rows and columns, so the new row count must
            // not reach the panel as it stands.
            rig.status().printing = 1;
            rig.status().currPrintRow = 9;
        } else if (change == "pump") {
            rig.dev->controlViscosityPump(true);
        } else if (change == "model") {
            rig.status().machineModel = 73;
        }
        if (!keep)
            PrintParaCache::forget();
        // Clearing comes after the change, so the write of the pump switch isn't counted as part
        // of the last compile.
        rig.sim->clearJournal();
        const int before = PrintParaCache::fullCompiles();
        Result r;
        // A failed compile returns an empty result, which the check for one full compile then
        // catches.
        if (rig.dev->writeFpgaPrintPara(true) != 0)
            return r;
        r.full = PrintParaCache::fullCompiles() - before;
        for (const SimPanel::Entry &e : rig.sim->writes())
            r.writes << e;
        r.record = QByteArray(reinterpret_cast<const char *>(&rig.para()), int(sizeof(SysParaRecord)));
        r.lines = rig.runStatusLines();
        // Saving runs in a worker, so its queue must be emptied before the file is read. The
        // record then holds the copy in memory followed by the copy on disk.
        SaveWorker::instance().flush();
        r.record += rig.root.readFile("/home/dov/conf/sysPara.bin").left(int(sizeof(SysParaRecord)));
        return r;
    };
    const Result kept = run(true);
    const Result whole = run(false);
    QCOMPARE(whole.full, 1);
    // Zero full compiles means that the kept result was used; a changed input must raise the count
    // to 1.
    QCOMPARE(kept.full, compiled ? 1 : 0);
    // Without this check two empty journals would compare as equal.
    QVERIFY(!whole.writes.isEmpty());
    // Equal sizes have to be settled first, because the loop uses one index for both lists.
    QCOMPARE(kept.writes.size(), whole.writes.size());
    for (int i = 0; i < whole.writes.size(); ++i) {
        QCOMPARE(kept.writes[i].address, whole.writes[i].address);
        QVERIFY2(kept.writes[i].data == whole.writes[i].data,
                 qPrintable(QString("write %1 to 0x%2 differs").arg(i).arg(whole.writes[i].address, 0, 16)));
    }
    // Both copies of the record must match, so reusing a compile can't leave derived fields stale
    // in memory or on disk.
    QCOMPARE(kept.record, whole.record);
    QCOMPARE(kept.lines, whole.lines);
}

QTEST_MAIN(TestPrintParaCompiler)
#include "tst_printparacompiler.moc"
