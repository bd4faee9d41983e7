/*
 * Checks how SysPara keeps its records on disk: the system record in sysPara.bin, the device code
 * in its own file and a print record per message in a .dpn file. Many tests prepare a raw record
 * image, put it below a TestRoot, run one load or save and compare bytes with an expected image.
 * Constructing a SysPara already loads the system record and counts the start, so files and build
 * profile must be in place before it where that load matters. Further tests cover file naming, the
 * crash guard and the voltage tables.
 */
#include "builds/BuildProfiles.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/RecordLimits.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "TestRoot.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

namespace {

const QString SysParaBin = "/home/dov/conf/sysPara.bin";
const QString DeviceCodeBin = "/home/dov/conf/deviceCode.bin";

template <typename T>
QByteArray bytesOf(const T &record)
{
    // Copies the raw memory, padding included, so comparisons cover the whole record and not just
    // named fields. T has to be a plain record without pointers or owned data.
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

void putLE(QByteArray &img, int offset, int width, qint64 value)
{
    // Lowest byte first. For -280 in two bytes the value is 0xFEE8, stored as E8 FE. Higher bytes
    // of the value are dropped.
    for (int i = 0; i < width; ++i)
        img[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// Deterministic filler for whole records.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, 0);
    // Unsigned arithmetic wraps by definition, so a seed gives the same bytes on each run, and a
    // shorter pattern is the beginning of a longer one.
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after a few
        // steps.
        b[i] = char(x >> 16);
    }
    return b;
}

// All files below the root, as panel paths.
QStringList filesUnder(const TestRoot &root)
{
    QStringList out;
    // Hidden files are included so that a leftover temporary file with a leading dot would be
    // noticed too.
    QDirIterator it(root.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(root.root().size());
    // The iterator promises no order; sorting makes two listings comparable.
    out.sort();
    return out;
}

// A record image with every checked field in range (what a sound panel stores): the
// loader must then give it back byte for byte.
template <typename T>
QByteArray inRange(const QByteArray &image)
{
    T record;
    // Zeroed first, so an image shorter than the record leaves defined bytes behind it while the
    // limits are applied.
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, image.constData(), size_t(qMin<qsizetype>(image.size(), sizeof record)));
    RecordLimits::apply(record);
    // The result has the length of the input. A 1000-byte image gives 1000 bytes; a 3000-byte one
    // gives the 2664 corrected bytes and then its own last 336 unchanged.
    QByteArray out = bytesOf(record).left(int(image.size()));
    return out + image.mid(out.size());
}

QString runStatusText() { return RunStatusLog::instance().text(); }

} // namespace

class TestSysPara : public QObject {
    Q_OBJECT
private slots:
    // The message box history is shared by all tests, so boxes of an earlier test must not be
    // counted in the next.
    void init() { MessageBoxService::clearHistory(); }

    void factoryDefaults();
    void freshStartWritesEveryDefault();
    void missingConfFolderWarns();
    void loadSystemRecord_data();
    void loadSystemRecord();
    void loadPrintRecordBySize_data();
    void loadPrintRecordBySize();
    void loadBringsFieldsIntoRange_data();
    void loadBringsFieldsIntoRange();
    void printRecordCopyRules();
    void saveThenLoadGivesSameBytes();
    void segmentTabFlagOnLoad_data();
    void segmentTabFlagOnLoad();
    void interruptedSaveKeepsOldFile();
    void crashGuard_data();
    void crashGuard();
    void dpnNaming_data();
    void dpnNaming();
    void voltageTableChoice_data();
    void voltageTableChoice();
    void builtInTables();
};

namespace {
// Width is in bytes. The table is used in both directions: putLE() builds an expected image from
// it, and readLE() checks a saved file against it. Floats are entered as their bit pattern.
struct Default { int offset, width; qint64 value; };
// The factory defaults by raw record offset.
const Default FactoryDefaults[] = {
    {8, 1, 30},      {24, 2, 781},    {28, 1, 1},      {38, 1, 7},     {42, 2, 120},
    {44, 2, -280},   {46, 1, 75},     {52, 2, 500},    {148, 4, 50},   {160, 4, 0x41000000},  // 8.0f
    {204, 4, 30},    {208, 4, 75},    {216, 4, 100},   {220, 4, 520},  {224, 4, 30},
    {228, 4, 25},    {232, 4, 35},    {236, 4, 1200},  {356, 4, 50},   {360, 4, 35},
    {420, 4, 1},     {1032, 1, 1},    {1038, 2, 300},  {60, 2, 50},    {62, 2, 100},
    {64, 2, 1},
};
qint64 readLE(const QByteArray &img, int offset, int width)
{
    qint64 v = 0;
    // Starts at the highest byte, so each step shifts the earlier ones up.
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(img[offset + i]);
    // E8 FE reads as 65256; bit 15 is set, so 65536 is taken off and -280 remains. Eight-byte
    // values already fill v, and shifting by 64 bits would be undefined.
    if (width < 8 && (v >> (8 * width - 1)) & 1)
        v -= qint64(1) << (8 * width);      // sign-extend
    return v;
}
} // namespace

void TestSysPara::factoryDefaults()
{
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    // Filled with a value that is no default, so a byte that loadDefaultPara() left alone shows up
    // as a difference.
    std::memset(&sp->para, 0xEE, sizeof(sp->para));
    sp->loadDefaultPara();
    // Bytes not named in the table must be zero after the defaults are loaded.
    QByteArray expected(2664, 0);
    for (const auto &d : FactoryDefaults)
        putLE(expected, d.offset, d.width, d.value);
    const QByteArray img = bytesOf(sp->para);
    // Compared one by one so that a failure names the offset.
    for (int i = 0; i < 2664; ++i)
        if (img[i] != expected[i])
            QFAIL(qPrintable(QString("byte %1 is %2, expected %3").arg(i).arg(quint8(img[i])).arg(quint8(expected[i]))));
}

void TestSysPara::freshStartWritesEveryDefault()
{
    TestRoot root;
    // The root holds no parameter file yet, so this construction has to fall back to the defaults
    // and create the folders it needs.
    auto sp = std::make_unique<SysPara>();
    QVERIFY(QFileInfo(root.path("/home/dov/doc")).isDir());
    QCOMPARE(QByteArray(sp->para.lastMessagePath), QByteArray());
    sp->saveParaToFile();

    const QByteArray file = root.readFile(SysParaBin);
    QCOMPARE(file.size(), 2664);
    for (const auto &d : FactoryDefaults) {
        qint64 v = readLE(file, d.offset, d.width);
        if (d.offset == 38)
            v &= 0x0F;                      // bits 4-7 belong to the computed phase voltage
        QVERIFY2(v == d.value, qPrintable(QString("offset %1: %2").arg(d.offset).arg(v)));
    }
    // Offsets 472 and 473 are the two start counters. They are not in the default table, since the
    // defaults leave them at 0 and the constructor raises them.
    QCOMPARE(int(file[472]), 1);            // the crash guard counted this start
    QCOMPARE(int(file[473]), 1);
    QCOMPARE(int(file[2660]), 1);
    // The device code goes to its own file, ten zero bytes while none is set.
    QCOMPARE(root.readFile(DeviceCodeBin), QByteArray(10, 0));
}

void TestSysPara::missingConfFolderWarns()
{
    TestRoot root;
    // An ordinary file in the folder's place means the folder can be neither found nor created.
    root.writeFile("/home/dov/conf", "not a folder");
    auto sp = std::make_unique<SysPara>();
    const auto boxes = MessageBoxService::history();
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.first().title, QString("warnning"));
    QCOMPARE(boxes.first().text, QString("Path/home/dov/conf/not Found."));
    // Nothing loaded: no defaults either, only the crash guard's counts.
    QCOMPARE(sp->para.pressureSetpoint, 0);
    // The setpoint is 0 and not the default 520, which shows that the load was skipped, while the
    // start was still counted.
    QCOMPARE(sp->para.startCounter1, quint8(1));
}

void TestSysPara::loadSystemRecord_data()
{
    QTest::addColumn<int>("fileSize");      // -1: no file
    QTest::newRow("missing file gives defaults") << -1;
    QTest::newRow("1000 bytes load as far as they go") << 1000;
    QTest::newRow("exact record") << 2664;
    QTest::newRow("longer file reads the record only") << 3000;
}

void TestSysPara::loadSystemRecord()
{
    QFETCH(int, fileSize);
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    // Makes the missing-file case certain, whatever the constructor left there.
    QFile::remove(root.path(SysParaBin));
    // The pattern is brought into range beforehand; otherwise the loader's own corrections would
    // show up as differences.
    const QByteArray file = inRange<SysParaRecord>(pattern(qMax(fileSize, 0), 7));
    if (fileSize >= 0)
        root.writeFile(SysParaBin, file);
    root.writeFile(DeviceCodeBin, "PANEL-0042");

    // A short file leaves the remainder of the record as it was. Zeroing it here makes bytes 1000
    // to 2663 predictable in the 1000-byte case.
    std::memset(&sp->para, 0, sizeof(sp->para));     // the values before the load
    sp->loadParaFromFile();
    const QByteArray img = bytesOf(sp->para);

    if (fileSize < 0) {
        QCOMPARE(sp->para.printParaRegs.divideRatio, quint16(781));
        QCOMPARE(sp->para.pressureSetpoint, 520);
        QCOMPARE(QByteArray(sp->para.deviceCode, 10), QByteArray(10, 0));   // not read without sysPara.bin
        return;
    }
    QByteArray expected = file.left(2664);
    expected.append(QByteArray(2664 - expected.size(), 0));
    // The ten bytes at 2638 come from the device code file and replace what sysPara.bin held
    // there.
    std::memcpy(expected.data() + 2638, "PANEL-0042", 10);
    // The segment tab flag is raised by the load, whatever the file said.
    expected[2660] = 1;
    QCOMPARE(img, expected);
}

void TestSysPara::loadPrintRecordBySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("paraTakesFields");
    // The print record takes as many bytes as it can in each case, but the system record takes
    // over fields just from a file of exactly 2612 bytes.
    QTest::newRow("2611 bytes") << 2611 << false;
    QTest::newRow("2612 bytes") << 2612 << true;
    QTest::newRow("2613 bytes") << 2613 << false;
}

void TestSysPara::loadPrintRecordBySize()
{
    QFETCH(int, size);
    QFETCH(bool, paraTakesFields);
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    const QByteArray dpn = inRange<PrintParaRecord>(pattern(size, 3));
    // The loader is given the message's path under doc and must find the record under conf with
    // the ending .dpn.
    root.writeFile("/home/dov/conf/msg.dpn", dpn);

    std::memset(&sp->print, 0xEE, sizeof(sp->print));
    const QByteArray paraBefore = bytesOf(sp->para);
    sp->loadPrintParaFromFile("/home/dov/doc/msg.html");

    QByteArray expectedPrint = dpn.left(2612);
    // With 2611 bytes the last byte keeps its 0xEE fill; with 2613 the surplus byte is ignored.
    expectedPrint.append(QByteArray(2612 - expectedPrint.size(), char(0xEE)));
    QCOMPARE(bytesOf(sp->print), expectedPrint);
    if (paraTakesFields) {
        QVERIFY(bytesOf(sp->para) != paraBefore);
        QCOMPARE(sp->para.printMode, sp->print.printMode);
        QCOMPARE(sp->para.lineSpace, sp->print.lineSpace);
        QCOMPARE(sp->para.printParaLoadedFlag, 1);
    } else {
        // A file of the wrong size must leave the system record completely alone, the loaded flag
        // included.
        QCOMPARE(bytesOf(sp->para), paraBefore);
    }
}

void TestSysPara::loadBringsFieldsIntoRange_data()
{
    // Each row changes one field of an otherwise sound image and tells what the load makes of it.
    // An empty field name means that the value is kept and no correction is logged.
    QTest::addColumn<bool>("dpn");          // the message's print record, else sysPara.bin
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<qint64>("loaded");
    QTest::addColumn<QString>("field");     // named in the run-status log; "" none
    const qint64 intMin = std::numeric_limits<qint32>::min();
    const qint64 intMax = std::numeric_limits<qint32>::max();
    // sysPara.bin: the tank's travel bar divides by ten times its time.
    QTest::newRow("tank time INT_MIN") << false << 228 << 4 << intMin << qint64(25) << "reclaimTankTime";
    QTest::newRow("tank time kept") << false << 228 << 4 << qint64(40) << qint64(40) << "";
    QTest::newRow("tank time not learned") << false << 228 << 4 << qint64(0) << qint64(0) << "";
    QTest::newRow("tank time negative kept") << false << 228 << 4 << qint64(-40) << qint64(-40) << "";
    QTest::newRow("tank time 1000 kept") << false << 228 << 4 << qint64(1000) << qint64(1000) << "";
    // 2147483647 / 5 is 429496729, and ten times that exceeds a 32-bit int. The time then falls
    // back to 25, the factory default, while 1000 or -40 can be multiplied and stay.
    QTest::newRow("tank time overflows x10") << false << 228 << 4 << intMax / 5 << qint64(25) << "reclaimTankTime";
    // Everything else loads as stored: its users cope with any value.
    QTest::newRow("divide ratio 0") << false << 24 << 2 << qint64(0) << qint64(0) << "";
    QTest::newRow("pump interval INT_MAX") << false << 224 << 4 << intMax << intMax << "";
    // The rows for this float use bit patterns: 0x7FC00000 is a NaN, 0xBF800000 is -1.0 and
    // 0x41480000 is 12.5.
    QTest::newRow("pulses per mm NaN") << false << 160 << 4 << qint64(0x7FC00000) << qint64(0x7FC00000) << "";
    QTest::newRow("pulses per mm negative") << false << 160 << 4 << qint64(0xBF800000) << qint64(0xBF800000) << "";
    QTest::newRow("pulses per mm 12.5") << false << 160 << 4 << qint64(0x41480000) << qint64(0x41480000) << "";
    QTest::newRow("reclaim duty 200") << false << 148 << 4 << qint64(200) << qint64(200) << "";
    QTest::newRow("segment rows 200") << false << 1100 << 1 << qint64(200) << qint64(200) << "";
    QTest::newRow("date format 99") << false << 1028 << 1 << qint64(99) << qint64(99) << "";
    QTest::newRow("expiry days INT_MIN") << false << 1024 << 4 << intMin << intMin << "";
    QTest::newRow("run time negative") << false << 1008 << 8 << qint64(-5) << qint64(-5) << "";
    QTest::newRow("edit mode 3") << false << 456 << 4 << qint64(3) << qint64(3) << "";
    QTest::newRow("edit mode 7") << false << 456 << 4 << qint64(7) << qint64(7) << "";
    QTest::newRow("counter 1 repeat -1") << false << 164 + 12 << 4 << qint64(-1) << qint64(-1) << "";
    QTest::newRow("frequency fix INT_MIN") << false << 364 << 4 << intMin << intMin << "";
    // .dpn: a code's field is cleared dot by dot over its columns and rows; a date is drawn in a
    // font of its height.
    const int code1 = 232 + 236;
    // The code entries start at 232 and take 236 bytes each, so code1 is 468, the second entry.
    // Its width lies at 472, and a value out of range becomes 0 here instead of a default.
    QTest::newRow("dpn code width INT_MAX") << true << code1 + 4 << 4 << intMax << qint64(0) << "qrVars[1].width";
    QTest::newRow("dpn code column -1") << true << code1 + 12 << 4 << qint64(-1) << qint64(0) << "qrVars[1].startColPos";
    QTest::newRow("dpn code end row INT_MAX") << true << code1 + 16 << 4 << intMax << qint64(0) << "qrVars[1].endRowPos";
    QTest::newRow("dpn code top row INT_MIN") << true << code1 + 20 << 4 << intMin << qint64(0) << "qrVars[1].startRowPos";
    QTest::newRow("dpn code width 400 kept") << true << code1 + 4 << 4 << qint64(400) << qint64(400) << "";
    QTest::newRow("dpn date height 100000") << true << 2416 + 8 << 4 << qint64(100000) << qint64(0) << "expiryVar.height";
    QTest::newRow("dpn code height -3") << true << code1 + 8 << 4 << qint64(-3) << qint64(-3) << "";
    QTest::newRow("dpn line space 1000") << true << 2604 << 4 << qint64(1000) << qint64(1000) << "";
    QTest::newRow("dpn segment rows 51") << true << 1812 << 1 << qint64(51) << qint64(51) << "";
    QTest::newRow("dpn date format 15") << true << 2416 + 35 << 1 << qint64(15) << qint64(15) << "";
    // A date's width is kept even at its largest value; in the row above for offset 2424 its
    // height is the field that gets corrected.
    QTest::newRow("dpn date width INT_MAX") << true << 2416 + 4 << 4 << intMax << intMax << "";
    QTest::newRow("dpn counter step INT_MIN") << true << 56 + 8 << 4 << intMin << intMin << "";
}

void TestSysPara::loadBringsFieldsIntoRange()
{
    QFETCH(bool, dpn);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(qint64, stored);
    QFETCH(qint64, loaded);
    QFETCH(QString, field);
    TestRoot root;
    // Without an open page the run-status log drops its lines, and the check for logged
    // corrections would find nothing.
    LogInfo log;
    auto sp = std::make_unique<SysPara>();   // factory defaults, all in range
    // Both starting images are within limits, so a correction can come from the changed field
    // alone.
    QByteArray image = dpn ? QByteArray(2612, 0) : bytesOf(sp->para);
    putLE(image, offset, width, stored);
    root.writeFile(dpn ? QString("/home/dov/conf/msg.dpn") : QString(SysParaBin), image);

    // The log may already hold lines from the construction; its length separates them from what
    // the load adds.
    const QString logBefore = runStatusText();
    if (dpn)
        sp->loadPrintParaFromFile("/home/dov/doc/msg.html");
    else
        sp->loadParaFromFile();
    const QByteArray after = dpn ? bytesOf(sp->print) : bytesOf(sp->para);
    // That field has its sound value, and nothing else changed.
    QByteArray expected = image;
    putLE(expected, offset, width, loaded);
    if (!dpn)
        expected[2660] = 1;   // set by every load
    QCOMPARE(after, expected);

    const QString added = runStatusText().mid(logBefore.size());
    // Looks for the "out of range" wording, which must be absent when the value was kept.
    // Otherwise the message must name both the field and the file.
    if (field.isEmpty())
        QVERIFY2(!added.contains("超出范围"), qPrintable(added));
    else
        QVERIFY2(added.contains(field) && added.contains(dpn ? "msg.dpn" : "sysPara.bin"), qPrintable(added));
}

void TestSysPara::printRecordCopyRules()
{
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    SysParaRecord &p = sp->para;
    PrintParaRecord &r = sp->print;

    // Save side.
    sp->paraFileName = "/home/dov/doc/rules.html";
    // The low four bits go into the print record and its upper four stay: 0xFA saved over 0x50
    // gives 0x5A.
    p.printParaRegs.printBits1 = 0xFA;          // bits 0-3 = 0xA
    // Bit 0 is merged into the print record, so 0xF0 becomes 0xF1. Bit 7 is stored separately as a
    // whole byte, 0xFF for on.
    p.printBits3 = 0x81;                        // bit 0 and variable length
    p.cnt1GroupEnable = 0;
    // A row count in a disabled group must not reach the file: the saved table is 604 zero bytes.
    // The second group is enabled and keeps its loop value.
    p.cnt1Groups.rowCount = 3;
    p.cnt2GroupEnable = 1;
    p.cnt2Groups.rowCount = 2;
    p.cnt2Groups.rows[1].loop = 9;
    // A field filled to its last byte has no end mark, so copying must stop at the target's limit
    // and add one.
    std::memset(p.qrOption.prefix, 'P', sizeof(p.qrOption.prefix));        // no NUL: cut to 99
    std::strcpy(p.qrOption.counterStart, "123456789");
    std::memset(p.qrOption.suffix, 'S', sizeof(p.qrOption.suffix));        // 80 bytes, no NUL
    r.printBits1Low = 0x50;                     // bits 4-7 stay
    r.printBits3Low = 0xF0;                     // bits 1-7 stay
    // The save first copies from the system record into the print record, and the checks below
    // look at that copy in memory.
    sp->saveParaToFile();
    QCOMPARE(r.printBits1Low, quint8(0x5A));
    QCOMPARE(r.printBits3Low, quint8(0xF1));
    QCOMPARE(r.varLenOn, quint8(0xFF));
    QCOMPARE(bytesOf(r.cnt1Groups), QByteArray(604, 0));
    QCOMPARE(r.cnt2Groups.rows[1].loop, 9);
    // The shared code texts go into the first two entries; the third must stay empty.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(QByteArray(r.qrVars[i].prefix), QByteArray(99, 'P'));
        QCOMPARE(QByteArray(r.qrVars[i].counterText), QByteArray("123456789"));
        QCOMPARE(QByteArray(r.qrVars[i].suffix), QByteArray(80, 'S'));
    }
    QCOMPARE(r.qrVars[2].prefix[0], char(0));

    // Load side: a file whose segment enables are off and whose variable length is off.
    PrintParaRecord rec = r;
    rec.cnt1GroupEnable = 0;
    rec.cnt2GroupEnable = 0;
    rec.cnt2Groups.rowCount = 5;                // not taken while disabled
    rec.varLenOn = 0;
    rec.printBits3Low = 0xF0;                   // bit 0 clear
    rec.printBits1Low = 0x03;
    rec.triggerModeSynPulses = 0xABCDEF03;      // trigger mode 3, pulse total not taken
    // Differs from the text in the system record, so a load that copied texts back would be
    // noticed.
    std::memset(rec.qrVars[0].prefix, 0, sizeof(rec.qrVars[0].prefix));
    root.writeFile("/home/dov/conf/rules.dpn", bytesOf(rec));

    // All bits set, to show which ones the load touches. Low bits from 0x03, bits 4 to 6 kept and
    // bit 7 cleared give 0x73.
    p.printParaRegs.printBits1 = 0xFF;
    p.printBits3 = 0xFF;
    // A total unlike the 0xABCDEF in the file's word proves that just the low byte, the trigger
    // mode, is taken from it.
    p.printParaRegs.setTotalSynPulses(0x123456);
    p.cnt2Groups.rowCount = 2;
    p.printParaLoadedFlag = 0;
    // A bare name without a folder leads to the same record under conf.
    sp->loadPrintParaFromFile("rules.html");
    QCOMPARE(p.printParaRegs.printBits1, quint8(0x73));     // bits 0-3 from the file, bit 7 cleared
    QCOMPARE(p.printBits3, quint8(0x7E));                   // bit 0 and bit 7 cleared
    QCOMPARE(p.printParaRegs.triggerMode, quint8(3));
    QCOMPARE(p.printParaRegs.totalSynPulses(), quint32(0x123456));
    QCOMPARE(bytesOf(p.cnt1Groups), QByteArray(604, 0));
    // The two rows set before and the five in the file are both gone: a disabled group is zeroed,
    // not kept.
    QCOMPARE(bytesOf(p.cnt2Groups), QByteArray(604, 0));
    QCOMPARE(QByteArray(p.qrOption.prefix, 4), QByteArray(4, 'P'));   // texts are not restored
    QCOMPARE(p.printParaLoadedFlag, 1);
}

void TestSysPara::segmentTabFlagOnLoad_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");

    QTest::newRow("6.2.01 raises a cleared flag") << "6.2.01" << 0 << 1;
    QTest::newRow("6.1.01 raises a cleared flag") << "6.1.01" << 0 << 1;
    QTest::newRow("6.2.01 keeps a raised flag") << "6.2.01" << 1 << 1;
    // For these builds the load leaves the flag as stored, so both values must survive.
    for (const char *build : {"5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"}) {
        QTest::newRow(qPrintable(QString("%1 keeps a cleared flag").arg(build))) << build << 0 << 0;
        QTest::newRow(qPrintable(QString("%1 keeps a raised flag").arg(build))) << build << 1 << 1;
    }
}

void TestSysPara::segmentTabFlagOnLoad()
{
    QFETCH(QString, build);
    QFETCH(int, stored);
    QFETCH(int, loaded);

    const BuildProfile *profile = BuildProfiles::byOutputName(build);
    QVERIFY(profile);
    // The profile is global and the constructor already loads by it, so it has to be selected
    // before a store exists.
    BuildProfile::select(*profile);
    // A failed check returns from the test early; the destructor still puts the reference profile
    // back, and later tests do not run under the wrong build.
    struct Restore {
        ~Restore() { BuildProfile::select(BuildProfile::reference()); }
    } restore;

    TestRoot root;
    {
        auto sp = std::make_unique<SysPara>();
        sp->para.segmentTabShown = quint8(stored);
        sp->saveParaToFile();
    }
    // Saving writes the flag as it is. Raising it belongs to the load, so the file must still show
    // the stored value.
    QCOMPARE(int(quint8(root.readFile(SysParaBin).at(2660))), stored);
    // A fresh store loads the file; a parameter import loads it once more.
    auto sp = std::make_unique<SysPara>();
    QCOMPARE(int(sp->para.segmentTabShown), loaded);
    sp->para.segmentTabShown = quint8(stored);
    sp->loadParaFromFile();
    QCOMPARE(int(sp->para.segmentTabShown), loaded);
}

void TestSysPara::saveThenLoadGivesSameBytes()
{
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    // A pattern fills fields no test names, so a byte lost between memory and file is caught
    // wherever it lies.
    const QByteArray img = inRange<SysParaRecord>(pattern(sizeof(SysParaRecord), 11));
    std::memcpy(&sp->para, img.constData(), sizeof(sp->para));
    // A fixed point of save and load: the bits a load clears are clear, the segment tables on.
    sp->para.printParaRegs.printBits1 &= 0x7F;
    // A disabled group would be zeroed by the save and the round trip could not match; any value
    // other than 0 counts as enabled here.
    sp->para.cnt1GroupEnable = 1;
    sp->para.cnt2GroupEnable = 2;
    sp->para.printParaLoadedFlag = 1;
    sp->para.segmentTabShown = 1;
    sp->paraFileName = "/home/dov/doc/same.html";
    sp->saveParaToFile();
    const QByteArray sys1 = root.readFile(SysParaBin);
    const QByteArray dpn1 = root.readFile("/home/dov/conf/same.dpn");
    // Taken after the save, since saving may itself change fields in memory, as it does with the
    // name and the print record.
    const QByteArray para1 = bytesOf(sp->para);
    const QByteArray print1 = bytesOf(sp->print);
    QCOMPARE(sys1, para1);
    QCOMPARE(dpn1, print1);
    QCOMPARE(root.readFile(DeviceCodeBin), QByteArray(sp->para.deviceCode, 10));

    // Two different fills ensure that matching bytes afterwards come from the files and not from
    // what was left in memory.
    std::memset(&sp->para, 0x5A, sizeof(sp->para));
    std::memset(&sp->print, 0xA5, sizeof(sp->print));
    // Saving has changed the name to the .dpn path, so the message name is set again before the
    // load.
    sp->paraFileName = "/home/dov/doc/same.html";
    // This one call restores both records: the print record is read along with the system record
    // by the name set above.
    sp->loadParaFromFile();
    QCOMPARE(bytesOf(sp->para), para1);
    QCOMPARE(bytesOf(sp->print), print1);
    // Saving what was just loaded must give the same files, so repeated starts do not make values
    // drift.
    sp->saveParaToFile();
    QCOMPARE(root.readFile(SysParaBin), sys1);
    QCOMPARE(root.readFile("/home/dov/conf/same.dpn"), dpn1);
}

void TestSysPara::interruptedSaveKeepsOldFile()
{
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    sp->paraFileName = "/home/dov/doc/m.html";
    // A first complete save creates the files whose contents the failed one must not touch.
    sp->saveParaToFile();
    const QStringList filesBefore = filesUnder(root);
    const QByteArray sysBefore = root.readFile(SysParaBin);
    const QByteArray dpnBefore = root.readFile("/home/dov/conf/m.dpn");

    sp->para.pressureSetpoint = 999;
    // Nine characters and the end mark fill the ten bytes of the code.
    std::memcpy(sp->para.deviceCode, "CHANGED!!", 10);
    sp->para.counter1.current = 77;
    // The gate is asked before a written file takes its final place; false stops each of the three
    // files there. It is static and must be reset, or later saves in this program would fail as
    // well.
    SysPara::commitGate = [](const QString &) { return false; };
    sp->saveParaToFile();
    SysPara::commitGate = nullptr;

    QCOMPARE(root.readFile(SysParaBin), sysBefore);
    QCOMPARE(root.readFile(DeviceCodeBin), QByteArray(10, 0));
    QCOMPARE(root.readFile("/home/dov/conf/m.dpn"), dpnBefore);
    QCOMPARE(filesUnder(root), filesBefore);         // no half-written file left behind

    // The next save goes through; the bytes of a longer file beyond the record stay.
    QByteArray longer = sysBefore + QByteArray("TAIL");
    // Four bytes beyond the 2664 of the record: the save replaces the front part and keeps the
    // tail, giving 2668.
    root.writeFile(SysParaBin, longer);
    sp->saveParaToFile();
    const QByteArray after = root.readFile(SysParaBin);
    QCOMPARE(after.size(), 2668);
    QCOMPARE(after.right(4), QByteArray("TAIL"));
    QCOMPARE(after.left(2664), bytesOf(sp->para));
}

void TestSysPara::crashGuard_data()
{
    QTest::addColumn<bool>("controlTick");     // the first control tick ran after each start
    QTest::addColumn<bool>("orderlyShutdown"); // each run ended with the shut-down sequence
    QTest::addColumn<int>("clearedAtStart");   // start that clears the last message, 0 = none
    QTest::addColumn<QList<int>>("counter1");  // start counters after each of six starts
    QTest::addColumn<QList<int>>("counter2");

    // Neither counter is ever reset by the run, so the fourth start finds the limit passed, clears
    // the last message and sets both counters to 0. Counting then begins again with 1.
    QTest::newRow("never reaching a control tick")
        << false << false << 4 << QList<int>{1, 2, 3, 0, 1, 2} << QList<int>{1, 2, 3, 0, 1, 2};
    // The control tick resets counter 1 each time, so counter 2 alone grows. It may reach 4, and
    // the fifth start clears the message, so its limit is one higher.
    QTest::newRow("control tick but no orderly shut-down")
        << true << false << 5 << QList<int>{1, 1, 1, 1, 1, 1} << QList<int>{1, 2, 3, 4, 0, 1};
    QTest::newRow("orderly shut-downs")
        << true << true << 0 << QList<int>{1, 1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 1, 1, 1};
}

void TestSysPara::crashGuard()
{
    QFETCH(bool, controlTick);
    QFETCH(bool, orderlyShutdown);
    QFETCH(int, clearedAtStart);
    QFETCH(QList<int>, counter1);
    QFETCH(QList<int>, counter2);
    TestRoot root;
    {
        SysPara first;
        std::strcpy(first.para.lastMessagePath, "/home/dov/doc/breaks.html");
        first.para.startCounter1 = 0;
        first.para.startCounter2 = 0;
        // Filled with ones so that the check for 52 zero bytes after a start has something to
        // detect.
        std::memset(first.para.reserved1040, 0xFF, sizeof(first.para.reserved1040));
        first.saveParaToFile();
    }
    for (int start = 1; start <= counter1.size(); ++start) {
        // Each round is a new start: the store is built from the files that the previous round
        // saved, and the counters live on in them.
        auto sp = std::make_unique<SysPara>();
        QCOMPARE(int(sp->para.startCounter1), counter1[start - 1]);
        QCOMPARE(int(sp->para.startCounter2), counter2[start - 1]);
        const bool cleared = sp->para.lastMessagePath[0] == 0;
        // The empty path is saved too, so it remains empty in the starts after the one that
        // cleared it.
        QCOMPARE(cleared, clearedAtStart != 0 && start >= clearedAtStart);
        QCOMPARE(bytesOf(sp->para.reserved1040), QByteArray(52, 0));
        sp->saveParaToFile();                       // the start's print-parameter send saves
        // Mimics the running program: a tick clears the first counter, an orderly end clears both,
        // and each state is saved as it would be.
        if (controlTick) {
            sp->para.startCounter1 = 0;
            sp->saveParaToFile();
        }
        if (orderlyShutdown) {
            sp->para.startCounter1 = 0;
            sp->para.startCounter2 = 0;
            sp->saveParaToFile();
        }
    }
}

void TestSysPara::dpnNaming_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dpnFile");       // panel path, "" = none written
    QTest::addColumn<QString>("nameAfter");

    QTest::newRow("usb message") << "/udisk/doc/abc.html" << "/home/dov/conf/abc.dpn" << "/home/dov/conf/abc.dpn";
    // The ending is cut at the first dot, so "a.b.html" and "a.html" share one record.
    QTest::newRow("first dot cuts") << "a.b.html" << "/home/dov/conf/a.dpn" << "/home/dov/conf/a.dpn";
    QTest::newRow("already a print record") << "/home/dov/conf/x.dpn" << "/home/dov/conf/x.dpn" << "/home/dov/conf/x.dpn";
    // Just the last part of a path is used, with backslashes counting as separators too, so the
    // record lands in conf however the name is written.
    QTest::newRow("climbing out") << "../../../../etc/passwd" << "/home/dov/conf/passwd.dpn" << "/home/dov/conf/passwd.dpn";
    QTest::newRow("climbing inside the path") << "/home/dov/doc/../../../x.txt" << "/home/dov/conf/x.dpn" << "/home/dov/conf/x.dpn";
    QTest::newRow("backslashes") << "..\\..\\evil.html" << "/home/dov/conf/evil.dpn" << "/home/dov/conf/evil.dpn";
    QTest::newRow("outside .dpn stays named, lands in conf") << "/etc/cron.d/job.dpn" << "/home/dov/conf/job.dpn" << "/etc/cron.d/job.dpn";
    // Nothing is left as a name once the dots or the folder are removed, so no print record is
    // written and the name stays as it was.
    QTest::newRow("only dots") << ".." << "" << "..";
    QTest::newRow("folder only") << "/udisk/doc/" << "" << "/udisk/doc/";
}

void TestSysPara::dpnNaming()
{
    QFETCH(QString, name);
    QFETCH(QString, dpnFile);
    QFETCH(QString, nameAfter);
    TestRoot root;
    auto sp = std::make_unique<SysPara>();
    const QStringList before = filesUnder(root);
    sp->paraFileName = name;
    sp->saveParaToFile();
    QCOMPARE(sp->paraFileName, nameAfter);

    QStringList added = filesUnder(root);
    // The system files may be new as well; taking them out leaves just the files that the name
    // caused.
    for (const QString &f : before + QStringList{SysParaBin, DeviceCodeBin})
        added.removeAll(f);
    QStringList expected;
    if (!dpnFile.isEmpty()) {
        expected << dpnFile;
        QCOMPARE(root.readFile(dpnFile).size(), 2612);
        // And the same name is read back.
        root.writeFile(dpnFile, inRange<PrintParaRecord>(pattern(2612, 5)));
        // Reads with the original name, not the changed one, to show that loading and saving map
        // it to the same file.
        sp->loadPrintParaFromFile(name);
        QCOMPARE(bytesOf(sp->print), inRange<PrintParaRecord>(pattern(2612, 5)));
    }
    // The listing covers the whole root, so a record written outside conf would be found here.
    QCOMPARE(added, expected);
}

void TestSysPara::voltageTableChoice_data()
{
    QTest::addColumn<int>("machineModel");
    // For models other than 73, mode 0 takes the built-in table, 1 the imported file, and other
    // values read nothing.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stdFileSize");      // VoltParaStd.bin in conf, -1 = none
    QTest::addColumn<QString>("source");       // "hi", "std", "alt" or "" (nothing read)
    QTest::addColumn<QString>("runStatus");

    const QString none = "There is no Volte Para File.";
    const QString badSize = "注意，电压文件大小不对！";
    QTest::newRow("mode 0: built-in high table") << 66 << 0 << 2240 << "hi" << "";
    QTest::newRow("mode 1: imported table") << 67 << 1 << 2240 << "std" << "";
    QTest::newRow("mode 1 without a file") << 72 << 1 << -1 << "" << none;
    // A wrong size is reported but the file is still used as far as it goes.
    QTest::newRow("mode 1, short file") << 66 << 1 << 1000 << "std" << badSize;
    QTest::newRow("mode 1, long file") << 66 << 1 << 3000 << "std" << badSize;
    QTest::newRow("other mode: no file") << 66 << 2 << 2240 << "" << none;
    // Model 73 has its own table in a separate record and takes it whatever the mode.
    QTest::newRow("model 73, mode 0") << 73 << 0 << 2240 << "alt" << "";
    QTest::newRow("model 73, mode 1") << 73 << 1 << 2240 << "alt" << "";
    QTest::newRow("model 73, other mode") << 73 << 7 << -1 << "alt" << "";
}

void TestSysPara::voltageTableChoice()
{
    QFETCH(int, machineModel);
    QFETCH(int, mode);
    QFETCH(int, stdFileSize);
    QFETCH(QString, source);
    QFETCH(QString, runStatus);
    TestRoot root;
    LogInfo log;
    const QByteArray stdFile = pattern(qMax(stdFileSize, 0), 9);
    if (stdFileSize >= 0)
        root.writeFile("/home/dov/conf/VoltParaStd.bin", stdFile);

    auto sp = std::make_unique<SysPara>();
    const QString logBefore = runStatusText();
    sp->status.machineModel = quint16(machineModel);
    // The fill shows which of the two tables was written and how far; the other one must keep it
    // entirely.
    std::memset(&sp->voltTable, 0xEE, sizeof(sp->voltTable));
    std::memset(&sp->voltTableAlt, 0xEE, sizeof(sp->voltTableAlt));
    sp->loadVolteParaFromFile(SysPara::PRINT_MODE(mode));

    auto resource = [](const char *name) {
        QFile f(name);
        // A resource that cannot be opened gives an empty array, which then fails the comparison
        // with the full table.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray expectedTable(2240, char(0xEE));
    QByteArray expectedAlt(3424, char(0xEE));
    // For the imported table, 1000 bytes leave 1240 bytes of fill behind them, and 3000 bytes are
    // cut to 2240.
    if (source == "hi")
        expectedTable = resource(":/conf/VoltParaHi.bin");
    else if (source == "std")
        expectedTable = stdFile.left(2240) + QByteArray(qMax(0, 2240 - stdFile.size()), char(0xEE));
    else if (source == "alt")
        expectedAlt = resource(":/conf/VoltePara_Kv23.bin");
    QCOMPARE(bytesOf(sp->voltTable), expectedTable);
    QCOMPARE(bytesOf(sp->voltTableAlt), expectedAlt);

    const QString added = runStatusText().mid(logBefore.size());
    if (runStatus.isEmpty()) {
        // A good load must stay silent; both the English and the Chinese wording are looked for.
        QVERIFY2(!added.contains("Volte") && !added.contains("电压"), qPrintable(added));
    } else {
        QVERIFY2(added.contains(runStatus), qPrintable(added));
    }
}

void TestSysPara::builtInTables()
{
    QFile hiFile(":/conf/VoltParaHi.bin");
    QFile altFile(":/conf/VoltePara_Kv23.bin");
    QVERIFY(hiFile.open(QIODevice::ReadOnly));
    QVERIFY(altFile.open(QIODevice::ReadOnly));
    // The sizes must match the records exactly, as the copies below read a full record from each
    // file.
    QCOMPARE(hiFile.size(), qint64(sizeof(VoltParaTable)));
    QCOMPARE(altFile.size(), qint64(sizeof(VoltParaTableAlt)));

    VoltParaTable hi;
    std::memcpy(&hi, hiFile.readAll().constData(), sizeof(hi));
    QVERIFY(QByteArray(hi.tag, 12).contains(QByteArray("20")));
    QVERIFY(hi.tableB500[0] > 0 && hi.tableB500[39] > hi.tableB500[0]);

    VoltParaTableAlt alt;
    std::memcpy(&alt, altFile.readAll().constData(), sizeof(alt));
    QCOMPARE(alt.fullDac[0], qint16(650));
    QCOMPARE(alt.fullDac[33], qint16(3120));
    QCOMPARE(alt.fullDac[40], qint16(0));
    QCOMPARE(alt.dacTable1[0], qint16(10));
    // Entry 0 was checked on its own above because it differs from the run of 36 equal steps.
    for (int i = 1; i <= 36; ++i)
        QCOMPARE(alt.dacTable1[i], qint16(20));
    for (int i = 0; i <= 7; ++i) {
        QCOMPARE(alt.rowDelay[i], qint16(2));
        QCOMPARE(alt.head1RowDelay[i], qint16(2));
    }
    for (int i = 31; i <= 35; ++i)
        QCOMPARE(alt.rowDelay[i], qint16(10));
    QCOMPARE(alt.rowDelay[36], qint16(9));
    for (int i = 8; i <= 36; ++i)
        QCOMPARE(alt.head1RowDelay[i], qint16(3));
    QCOMPARE(alt.generalDacParams[0], qint16(17));
    QCOMPARE(alt.generalDacParams[1], qint16(16));
    QCOMPARE(alt.dacTable2[0][0], qint16(0));      // the n-value tables begin at entry n - 1
    QVERIFY(alt.dacTable2[1][0] != 0);
    QCOMPARE(alt.dacTable5[3][0], qint16(0));
    QVERIFY(alt.dacTable5[4][0] != 0);
    // This table is filled from the other end: entry 30 is empty and 29 is not.
    QCOMPARE(alt.gapDac[30][0], qint16(0));
    QVERIFY(alt.gapDac[29][0] != 0);

    // The generator in tools/ gives the same bytes as the built-in resources.
    const QString tool = QString(TARVEL_BIN_DIR) + "/../tools/make_volt_tables";
    // Skipping comes last, so the checks of the built-in tables count even where the tool is
    // absent.
    if (!QFile::exists(tool))
        QSKIP("make_volt_tables not built");
    QTemporaryDir out;
    // The tool writes both files into the folder given as its argument; an exit code other than 0,
    // or a failed start, ends the test here.
    QCOMPARE(QProcess::execute(tool, {out.path()}), 0);
    QFile genHi(out.path() + "/VoltParaHi.bin"), genAlt(out.path() + "/VoltePara_Kv23.bin");
    QVERIFY(genHi.open(QIODevice::ReadOnly) && genAlt.open(QIODevice::ReadOnly));
    // The earlier reads left both files at their end; without going back, the comparison would be
    // with empty data.
    hiFile.seek(0);
    altFile.seek(0);
    QCOMPARE(genHi.readAll(), hiFile.readAll());
    QCOMPARE(genAlt.readAll(), altFile.readAll());
}

QTEST_MAIN(TestSysPara)
#include "tst_syspara.moc"
