// DAC and row-delay tables of machine model 73: register blocks and dump files.

#include "PrintParaCompilerRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The position and names matter to the tests below. The first entry must stay full_dac_raw.txt,
// because otherModels skips it with mid(1), and the prefix "general" marks the one file that has
// 64 lines instead of 48.
const QStringList DumpFiles = {"full_dac_raw.txt",      "steal_dac_raw.txt",     "continous_dac_raw.txt",
                               "row_delay.txt",         "head1_row_delay.txt",   "1_table_dac_raw.txt",
                               "2_table_dac_raw.txt",   "3_table_dac_raw.txt",   "4_table_dac_raw.txt",
                               "5_table_dac_raw.txt",   "gap_dac_raw.txt",       "p3dot_gap_dac_raw.txt",
                               "general_dac_parameter.txt"};
// Pairs of register address and block length in bytes, in the order they must be sent. A length of
// 96 is 48 two-byte entries and 128 is 64 two-byte words. The 960 bytes at 0xB500 hold five tables
// with 64 slots each, taking 1 to 5 bytes per slot: 64 + 128 + 192 + 256 + 320.
const QList<QPair<int, int>> DacBlocks = {{0xB300, 96},  {0xB380, 96},  {0xB400, 128}, {0xB480, 128}, {0xB500, 960},
                                          {0xBC00, 320}, {0xBE00, 320}, {0xC000, 64},  {0xC100, 64}};

QString confFile(const PrintParaRig &rig, const QString &name) { return rig.root.path("/home/dov/conf/" + name); }

// Returns one string per line of a dump file, or an empty list when the file can't be opened. An
// empty or unterminated file gives a single marker string, so a comparison with real lines fails
// and shows why. The last newline is cut before the split, which would otherwise add an empty
// entry at the end.
QStringList lines(const PrintParaRig &rig, const QString &name)
{
    QFile f(confFile(rig, name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    if (!text.endsWith('\n'))
        return {"(no final newline)"};
    return text.chopped(1).split('\n');
}

// The built-in image loaded as a compile on model 73 loads it.
void loadBuiltInImage(PrintParaRig &rig)
{
    rig.status().machineModel = 73;
    rig.store->loadVolteParaFromFile(SysPara::PrintModeHi);
}

QByteArray block(const PrintParaRig &rig, int addr)
{
    // The last write to the address counts. An address without writes gives an empty array, so
    // check for that before indexing into the result.
    const QList<QByteArray> w = rig.writesTo(addr);
    return w.isEmpty() ? QByteArray() : w.last();
}

// Reads entry i, not byte i, as a signed 16-bit value with the low byte first. The quint8 casts
// stop a byte above 0x7F from spreading its sign into the upper bits, and the outer cast restores
// the sign of the whole word: D4 FE becomes 0xFED4, which is -300. The array must hold at least 2
// * i + 2 bytes.
int word(const QByteArray &b, int i) { return qint16(quint8(b[2 * i]) | quint8(b[2 * i + 1]) << 8); }

} // namespace

// Every test builds its own PrintParaRig, so images, recorded writes and dump files don't carry
// over from one test to the next. A slot ending in _data supplies the rows for the test of the
// same name.
class TestDacTables : public QObject {
    Q_OBJECT
private slots:
    void compileOnModel73();
    void builtInImage();
    void packing_data();
    void packing();
    void stealTableOnlyInItsFile();
    void filesEmptiedFirst();
    void missingConfFolder();
    void otherModels_data();
    void otherModels();
};

// The compile sends the nine blocks in order and writes the thirteen files into the home
// folder's conf folder, whatever the working directory.
void TestDacTables::compileOnModel73()
{
    PrintParaRig rig;
    rig.status().machineModel = 73;
    // This number comes back in the "dotNumPerCol: 7" status line checked at the end.
    rig.status().currPrintRow = 7;
    QTemporaryDir elsewhere;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    QDir::setCurrent(cwd);

    QList<QPair<int, int>> tables;
    for (const auto &w : rig.writeList())
        if (w.first >= 0xB300 && w.first != 0xB200)
            tables << w;
    QCOMPARE(tables, DacBlocks);
    // 0xB280 lies below the 0xB300 limit of the loop above, so a write there needs its own check.
    // The other models are expected to write it exactly once, see otherModels.
    QVERIFY(rig.writesTo(0xB280).isEmpty());
    for (const QString &name : DumpFiles) {
        QVERIFY2(QFile::exists(confFile(rig, name)), qPrintable(name));
        QVERIFY2(!QFile::exists(elsewhere.path() + "/conf/" + name), qPrintable(name));
    }
    QCOMPARE(rig.runStatusLines(), (QStringList{"Kv23 send DAC Data.", "dotNumPerCol: 7"}));
}

// The telling values of the built-in image, as sent and as dumped.
void TestDacTables::builtInImage()
{
    PrintParaRig rig;
    loadBuiltInImage(rig);
    rig.dev->writeDacValue2Fpga();

    const QByteArray full = block(rig, 0xB300);
    QCOMPARE(word(full, 0), 650);
    QCOMPARE(word(full, 33), 3120);
    QCOMPARE(full.mid(76), QByteArray(20, '\0'));   // entries 38-47
    const QByteArray rowDelay = block(rig, 0xB400);
    for (int i = 0; i <= 7; ++i)
        QCOMPARE(word(rowDelay, i), 2);
    for (int i = 31; i <= 35; ++i)
        QCOMPARE(word(rowDelay, i), 10);
    QCOMPARE(word(rowDelay, 36), 9);
    // Byte 74 is entry 37. The 54 bytes from there cover entries 37 to 47 and the 16 unused words
    // that fill the block to 128 bytes.
    QCOMPARE(rowDelay.mid(74), QByteArray(54, '\0'));
    const QByteArray head1 = block(rig, 0xB480);
    QCOMPARE(word(head1, 7), 2);
    QCOMPARE(word(head1, 8), 3);
    QCOMPARE(word(head1, 36), 3);
    QCOMPARE(word(head1, 37), 0);
    // The first 64 bytes of this block are table 1 with one byte per entry: entry 0, then entries
    // 1 to 36, then 27 zeros up to byte 63. Table 2 starts at byte 64.
    const QByteArray bytes = block(rig, 0xB500);
    QCOMPARE(quint8(bytes[0]), quint8(10));
    QCOMPARE(bytes.mid(1, 36), QByteArray(36, char(20)));
    QCOMPARE(bytes.mid(37, 27), QByteArray(27, '\0'));
    // The same two values, 0x11 and 0x10, appear in the dump as 17 and 16.
    QCOMPARE(block(rig, 0xC100), QByteArray("\x11\x10", 2) + QByteArray(62, '\0'));
    QCOMPARE(block(rig, 0xC000), QByteArray(reinterpret_cast<const char *>(rig.store->voltTableAlt.directBlock), 64));

    const QStringList fullLines = lines(rig, "full_dac_raw.txt");
    QCOMPARE(fullLines.size(), 48);
    QCOMPARE(fullLines.first(), QString("650"));
    QCOMPARE(fullLines[33], QString("3120"));
    // Each line of table 1 shows the value and then the byte that is sent. They are equal here
    // because the values fit in a byte.
    QCOMPARE(lines(rig, "1_table_dac_raw.txt").mid(0, 2), (QStringList{"10 10", "20 20"}));
    QCOMPARE(lines(rig, "general_dac_parameter.txt").size(), 64);
    QCOMPARE(lines(rig, "general_dac_parameter.txt").mid(0, 3), (QStringList{"17", "16", "0"}));
    for (const QString &name : DumpFiles)
        QCOMPARE(lines(rig, name).size(), name.startsWith("general") ? 64 : 48);
}

// One value placed in the image: where it lands in its block and how its file shows it.
void TestDacTables::packing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("addr");
    // The arrays are built with an explicit length because many contain zero bytes, at which a
    // plain string literal would end.
    QTest::addColumn<QByteArray>("sent");     // bytes at the entry's place in the block
    // Byte offset in the block: the start of the table plus entry times bytes per entry. Tables 1
    // to 5 start at 0, 64, 192, 384 and 640 within 0xB500.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");        // the entry's line in the file

    // 300 is 0x012C, and the byte tables send the low byte, 0x2C or 44. The file keeps both
    // numbers.
    QTest::newRow("byte table, 300") << "1" << 3 << 300 << 0xB500 << QByteArray("\x2c", 1) << 3
                                     << "1_table_dac_raw.txt" << "300 44";
    QTest::newRow("byte table, -1") << "1" << 47 << -1 << 0xB500 << QByteArray("\xff", 1) << 47
                                    << "1_table_dac_raw.txt" << "-1 255";
    // Entry 5 at two bytes each lies 10 bytes into table 2. The file shows the full values
    // separated by commas, without the byte that is sent.
    QTest::newRow("2-value table") << "2" << 5 << 300 << 0xB500 << QByteArray("\x2c\x00", 2) << 64 + 10
                                   << "2_table_dac_raw.txt" << "300,0";
    QTest::newRow("3-value table") << "3" << 47 << -2 << 0xB500 << QByteArray("\xfe\x00\x00", 3) << 192 + 141
                                   << "3_table_dac_raw.txt" << "-2,0,0";
    QTest::newRow("4-value table") << "4" << 0 << 511 << 0xB500 << QByteArray("\xff\x00\x00\x00", 4) << 384
                                   << "4_table_dac_raw.txt" << "511,0,0,0";
    // 256 is 0x0100, so its low byte is zero and the value shows in the dump line alone.
    QTest::newRow("5-value table") << "5" << 47 << 256 << 0xB500 << QByteArray(5, '\0') << 640 + 235
                                   << "5_table_dac_raw.txt" << "256,0,0,0,0";
    QTest::newRow("gap table") << "gap" << 2 << 1000 << 0xBE00 << QByteArray("\xe8\x00\x00\x00\x00", 5) << 10
                               << "gap_dac_raw.txt" << "1000,0,0,0,0";
    QTest::newRow("3-dot gap table") << "p3dot" << 47 << 258 << 0xBC00 << QByteArray("\x02\x00\x00\x00\x00", 5)
                                     << 235 << "p3dot_gap_dac_raw.txt" << "258,0,0,0,0";
    QTest::newRow("full DAC keeps 16 bits") << "full" << 2 << 300 << 0xB300 << QByteArray("\x2c\x01", 2) << 4
                                            << "full_dac_raw.txt" << "300";
    // -300 is 0xFED4 and goes out as D4 FE. Entry 40 starts at byte 80.
    QTest::newRow("continuous DAC, negative") << "continuous" << 40 << -300 << 0xB380 << QByteArray("\xd4\xfe", 2)
                                              << 80 << "continous_dac_raw.txt" << "-300";
    QTest::newRow("row delay") << "rowDelay" << 47 << 12 << 0xB400 << QByteArray("\x0c\x00", 2) << 94
                               << "row_delay.txt" << "12";
    QTest::newRow("head 1 row delay") << "head1" << 0 << 7 << 0xB480 << QByteArray("\x07\x00", 2) << 0
                                      << "head1_row_delay.txt" << "7";
    // The dump shows the byte as unsigned, so -2 appears as 254, whereas table 1 prints the signed
    // value first.
    QTest::newRow("general parameters") << "general" << 63 << -2 << 0xC100 << QByteArray("\xfe", 1) << 63
                                        << "general_dac_parameter.txt" << "254";
}

void TestDacTables::packing()
{
    QFETCH(QString, table);
    QFETCH(int, entry);
    QFETCH(int, value);
    QFETCH(int, addr);
    QFETCH(QByteArray, sent);
    QFETCH(int, at);
    QFETCH(QString, file);
    QFETCH(QString, line);
    PrintParaRig rig;
    VoltParaTableAlt &t = rig.store->voltTableAlt;
    // Starting from an all-zero image means that any non-zero byte found later must come from the
    // one entry set below.
    std::memset(&t, 0, sizeof t);
    const qint16 v = qint16(value);
    // Tables with several values per entry get just their first value set, so the rest of the
    // entry must go out as zeros. A new table name in packing_data needs a branch here, or the
    // image stays zero.
    if (table == "1") t.dacTable1[entry] = v;
    else if (table == "2") t.dacTable2[entry][0] = v;
    else if (table == "3") t.dacTable3[entry][0] = v;
    else if (table == "4") t.dacTable4[entry][0] = v;
    else if (table == "5") t.dacTable5[entry][0] = v;
    else if (table == "gap") t.gapDac[entry][0] = v;
    else if (table == "p3dot") t.p3dotGapDac[entry][0] = v;
    else if (table == "full") t.fullDac[entry] = v;
    else if (table == "continuous") t.continuousDac[entry] = v;
    else if (table == "rowDelay") t.rowDelay[entry] = v;
    else if (table == "head1") t.head1RowDelay[entry] = v;
    else if (table == "general") t.generalDacParams[entry] = v;

    rig.dev->writeDacValue2Fpga();

    QByteArray expected = block(rig, addr);
    QVERIFY(!expected.isEmpty());
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(expected.mid(at, sent.size()).toHex(), sent.toHex());
    // Everything else in the block stays zero.
    expected.replace(at, sent.size(), QByteArray(sent.size(), '\0'));
    QCOMPARE(expected, QByteArray(expected.size(), '\0'));
    // value() gives an empty string for a line that doesn't exist, so a short file fails the
    // comparison instead of being indexed out of range.
    QCOMPARE(lines(rig, file).value(entry), line);
}

// The steal table goes to its file and to no register; the direct block goes byte for byte.
void TestDacTables::stealTableOnlyInItsFile()
{
    PrintParaRig rig;
    VoltParaTableAlt &t = rig.store->voltTableAlt;
    std::memset(&t, 0, sizeof t);
    // The pattern would show up as the bytes 5B 7A if the table were sent low byte first like the
    // other 16-bit tables.
    for (int i = 0; i < 48; ++i)
        t.stealDac[i] = qint16(0x7A5B);
    // The bytes fall from 255 to 66 without wrapping, so all 64 differ and a shifted or reordered
    // copy would be noticed.
    for (int i = 0; i < 64; ++i)
        t.directBlock[i] = quint8(0xFF - 3 * i);

    rig.dev->writeDacValue2Fpga();

    QCOMPARE(rig.writeList(), DacBlocks);
    for (const SimPanel::Entry &e : rig.sim->writes())
        if (e.address != 0xC000)
            QVERIFY(!e.data.contains(QByteArray("\x5b\x7a", 2)));
    QCOMPARE(lines(rig, "steal_dac_raw.txt"), QStringList(48, QString::number(0x7A5B)));
    QCOMPARE(block(rig, 0xC000), QByteArray(reinterpret_cast<const char *>(t.directBlock), 64));
}

void TestDacTables::filesEmptiedFirst()
{
    PrintParaRig rig;
    QByteArray old;
    // These 600 bytes are far longer than the 96 bytes of 48 "0" lines, so old text would remain
    // at the end if the file were not emptied before writing.
    for (int i = 0; i < 100; ++i)
        old += "99999\n";
    QVERIFY(rig.root.writeFile("/home/dov/conf/full_dac_raw.txt", old));
    std::memset(&rig.store->voltTableAlt, 0, sizeof rig.store->voltTableAlt);
    rig.dev->writeDacValue2Fpga();
    QCOMPARE(lines(rig, "full_dac_raw.txt"), QStringList(48, "0"));
}

// Without the conf folder no file is written and the blocks still go out.
void TestDacTables::missingConfFolder()
{
    PrintParaRig rig;
    loadBuiltInImage(rig);
    QVERIFY(QDir(rig.root.path("/home/dov/conf")).removeRecursively());
    rig.dev->writeDacValue2Fpga();
    QCOMPARE(rig.writeList(), DacBlocks);
    // The send must not create the missing folder either.
    QVERIFY(!QFile::exists(rig.root.path("/home/dov/conf")));
}

void TestDacTables::otherModels_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("66") << 66;
    QTest::newRow("67") << 67;
    QTest::newRow("72") << 72;
}

// On other models nothing of the DAC tables runs and earlier dump files are kept.
void TestDacTables::otherModels()
{
    QFETCH(int, model);
    PrintParaRig rig;
    QVERIFY(rig.root.writeFile("/home/dov/conf/full_dac_raw.txt", "earlier\n"));
    rig.status().machineModel = quint16(model);
    rig.status().currPrintRow = 7;
    QCOMPARE(rig.dev->writeFpgaPrintPara(true), 0);
    // The ramp tables go out instead; the blocks only model 73 has stay unwritten.
    QCOMPARE(rig.writesTo(0xB280).size(), 1);
    for (int addr : {0xB300, 0xB400, 0xC100})
        QVERIFY(rig.writesTo(addr).isEmpty());
    QCOMPARE(rig.root.readFile("/home/dov/conf/full_dac_raw.txt"), QByteArray("earlier\n"));
    // The first name is skipped because this test wrote that file itself.
    for (const QString &name : DumpFiles.mid(1))
        QVERIFY(!QFile::exists(confFile(rig, name)));
    QVERIFY(!rig.runStatusLines().contains("Kv23 send DAC Data."));
}

// The class is declared in a .cpp file, so its generated moc code has to be included here, after
// the class, for the test to link.
QTEST_MAIN(TestDacTables)
#include "tst_printparacompiler_dac.moc"
