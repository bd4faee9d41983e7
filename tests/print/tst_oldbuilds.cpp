/*
 * Checks behaviour that depends on the selected build profile: how counter group tables are
 * written during a hand-over, how the font width is cut to fit the print interval, and whether the
 * main screen's signal reaches that width check. Each test selects a build, sets parameters
 * directly in the SysPara store, runs the code, then compares the simulated panel's write journal,
 * the message box history or the saved parameter file with the expected row. The build and the
 * message box service are shared static state, so the build is chosen before the rig or window
 * exists and both are reset after each row.
 */
#include "FreePorts.h"
#include "PrintRig.h"

#include "builds/BuildProfiles.h"
#include "window/InkJetPrinter.h"
#include "print/MainWindow.h"
#include "platform/MessageBoxService.h"
#include "print/FontWidthCheck.h"

#include <QtTest>

// Behaviours of the print road that only some builds have.
class TestOldBuilds : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void counterGroupsOnSend_data();
    void counterGroupsOnSend();
    void fontWidthCheck_data();
    void fontWidthCheck();
    void fontWidthCheckIdle_data();
    void fontWidthCheckIdle();
    void mainScreenRunsCheck_data();
    void mainScreenRunsCheck();

private:
    // Call this before building the rig or the window, so that their setup already runs under the
    // chosen profile. A name without a profile gives null, which fails with that name in the
    // message instead of being dereferenced.
    static void selectBuild(const QString &name)
    {
        const BuildProfile *p = BuildProfiles::byOutputName(name);
        QVERIFY2(p, qPrintable(name));
        BuildProfile::select(*p);
    }
    static QStringList boxTexts()
    {
        QStringList out;
        for (const MessageBoxService::Request &r : MessageBoxService::history()) {
            // A box with another title adds an extra entry, so a comparison of the texts alone
            // also catches a wrong title.
            if (r.title != QStringLiteral("提示"))
                out << QStringLiteral("wrong title: ") + r.title;
            out << r.text;
        }
        return out;
    }
};

// Qt Test calls this after each test function and data row, failed ones included. Without it the
// selected build, the responder and the box history would carry over into the next row.
void TestOldBuilds::cleanup()
{
    BuildProfile::select(BuildProfile::reference());
    MessageBoxService::clearResponder();
    MessageBoxService::clearHistory();
}

void TestOldBuilds::counterGroupsOnSend_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("cnt1On");
    QTest::addColumn<bool>("cnt2On");
    QTest::addColumn<int>("cnt1Writes");   // writes to counter 1's row count
    QTest::addColumn<int>("cnt2Writes");   // writes to counter 2's row count
    QTest::addColumn<bool>("afterVariables"); // tables also follow the variable control words

    // On 5.12.01 each count is written even when both groups are off, because that write clears
    // the table. With both groups on, the total rises to two per counter.
    QTest::newRow("5.12.01 counter 1 only") << "5.12.01" << true << false << 1 << 1 << true;
    QTest::newRow("5.12.01 both") << "5.12.01" << true << true << 2 << 2 << true;
    QTest::newRow("5.12.01 none") << "5.12.01" << false << false << 1 << 1 << true;
    // In the rows for the other builds the tables go out only when both counters are on; a single
    // enabled counter gives no write at all.
    QTest::newRow("reference counter 1 only") << "6.2.01" << true << false << 0 << 0 << false;
    QTest::newRow("reference both") << "6.2.01" << true << true << 1 << 1 << false;
    QTest::newRow("5.6.01 counter 1 only") << "5.6.01" << true << false << 0 << 0 << false;
    QTest::newRow("6.1.01 both") << "6.1.01" << true << true << 1 << 1 << false;
}

// Fills both tables, hands the print data over and works out the order of events from positions in
// the write journal.
void TestOldBuilds::counterGroupsOnSend()
{
    QFETCH(QString, build);
    QFETCH(bool, cnt1On);
    QFETCH(bool, cnt2On);
    QFETCH(int, cnt1Writes);
    QFETCH(int, cnt2Writes);
    QFETCH(bool, afterVariables);

    selectBuild(build);
    PrintRig rig;
    SysParaRecord &p = rig.store->para;
    p.cnt1GroupEnable = cnt1On;
    p.cnt2GroupEnable = cnt2On;
    p.cnt1Groups.rowCount = 3;
    // The rows are 0 to 99, 100 to 199 and 200 to 299. The last one is the row whose bytes are
    // checked at the end.
    for (int i = 0; i < 3; ++i)
        p.cnt1Groups.rows[i] = CounterGroupRow{100 * i, 100 * i + 99, 2};
    p.cnt2Groups.rowCount = 1;
    p.cnt2Groups.rows[0] = CounterGroupRow{5, 9, 1};
    // Writes made while the rig was set up must not count towards the hand-over.
    rig.sim->clearJournal();

    PrintData::handOver(rig.store);

    QCOMPARE(rig.writesTo(DevOp::RegCnt1GroupCount).size(), cnt1Writes);
    QCOMPARE(rig.writesTo(DevOp::RegCnt2GroupCount).size(), cnt2Writes);

    const QList<SimPanel::Entry> w = rig.sim->writes();
    // Positions in the journal, -1 while nothing is found. The last write is kept for the control
    // words and the tables, but the first for the blank address, so "before blank" means before
    // any write to it.
    int lastVarCtrl = -1, blank = -1, lastCnt1 = -1, lastCnt2 = -1;
    for (int i = 0; i < w.size(); ++i) {
        if (w[i].address == PrintData::VarCountAddr || w[i].address == PrintData::VarCtrlAddr)
            lastVarCtrl = i;
        if (w[i].address == PrintData::BlankAddr && blank < 0)
            blank = i;
        if (w[i].address == DevOp::RegCnt1GroupCount)
            lastCnt1 = i;
        if (w[i].address == DevOp::RegCnt2GroupCount)
            lastCnt2 = i;
    }
    QVERIFY(lastVarCtrl >= 0 && blank > lastVarCtrl);
    if (!afterVariables) {
        // A table that was not written stays at -1 and passes too, which the rows with one enabled
        // counter rely on.
        QVERIFY(lastCnt1 < lastVarCtrl && lastCnt2 < lastVarCtrl);
        return;
    }
    // Counter 1's table, then counter 2's, between the control words and the buffer.
    QVERIFY(lastVarCtrl < lastCnt1 && lastCnt1 < lastCnt2 && lastCnt2 < blank);
    const QByteArray cnt1Count = rig.writesTo(DevOp::RegCnt1GroupCount).last();
    const QByteArray cnt2Count = rig.writesTo(DevOp::RegCnt2GroupCount).last();
    // A disabled counter is cleared in its own way: counter 1 with one zero byte, counter 2 with
    // fourteen zero bytes from its count address on.
    QCOMPARE(cnt1Count, cnt1On ? QByteArray(1, char(3)) : QByteArray(1, '\0'));
    QCOMPARE(cnt2Count, cnt2On ? QByteArray(1, char(1)) : QByteArray(14, '\0'));
    if (cnt1On) {
        // A row is 12 bytes: three four-byte fields, low byte first, at offsets 0, 4 and 8. The
        // last row written is 200 to 299 with 2 as its third value.
        const QByteArray lastRow = rig.writesTo(DevOp::RegCnt1GroupRow).last();
        QCOMPARE(lastRow.size(), 12);
        QCOMPARE(quint8(lastRow[0]), quint8(0x00));   // 200 as decimal nibbles: 0x0200
        QCOMPARE(quint8(lastRow[1]), quint8(0x02));
        QCOMPARE(quint8(lastRow[4]), quint8(0x99));   // 299 -> 0x0299
        QCOMPARE(quint8(lastRow[5]), quint8(0x02));
        QCOMPARE(quint8(lastRow[8]), quint8(2));
    }
}

void TestOldBuilds::fontWidthCheck_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("triggerMode");
    QTest::addColumn<float>("synLenMm");
    QTest::addColumn<float>("pulsesPerMm");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<QStringList>("boxes");

    const QString small = QStringLiteral("喷印间隔太小,无法正常打印!!!");
    const QString zero = QStringLiteral("字体宽度为0!!!");
    // The limit is passed as text because the box quotes it before it becomes a whole number, for
    // example 17.9487 for a new width of 18.
    auto adjusted = [](int from, const QString &to) {
        return QStringLiteral("原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!").arg(from).arg(to);
    };
    auto minimum = [](int f, const QString &interval) {
        return QStringLiteral("字体宽度太小,打印字体将会被严重压缩!\n建议最小字体宽度为:%1\n建议最小喷印间隔为:%2").arg(f).arg(interval);
    };

    QTest::newRow("67 interval too small") << "5.6.01" << 67 << 3 << 10.7f << 0.f << 5 << 100 << 5 << QStringList{small};
    // With both conditions true only the interval box appears, so the interval is tested before
    // the zero width.
    QTest::newRow("67 too small before width 0") << "5.6.01" << 67 << 3 << 10.7f << 0.f << 0 << 100 << 0 << QStringList{small};
    QTest::newRow("67 shrinks 20 to 18") << "5.6.01" << 67 << 3 << 100.f << 0.f << 20 << 100 << 18
                                         << QStringList{adjusted(20, "17.9487")};
    // 18 is above the exact limit of 17.9487 but equals the whole number the check settles on. It
    // must stay, or a second run would announce an adjustment again.
    QTest::newRow("67 width 18 stays") << "5.6.01" << 67 << 3 << 100.f << 0.f << 18 << 100 << 18 << QStringList{};
    QTest::newRow("67 width 0") << "5.6.01" << 67 << 3 << 100.f << 0.f << 0 << 100 << 0 << QStringList{zero};
    // The limit is 20 / 103 * 10 = 1.94 and the width becomes 1, so this model drops the fraction
    // where model 67 goes from 17.9487 up to 18.
    QTest::newRow("72 shrinks 5 to 1") << "5.6.01" << 72 << 3 << 20.f << 10.f << 5 << 100 << 1
                                       << QStringList{adjusted(5, QString::number(double(20.f / 103.f * 10.f), 'g', 6))};
    // The limit of 0.81 would drop to 0, but the width is held at 1.
    QTest::newRow("72 low pulse rate keeps a width of 1") << "5.6.01" << 72 << 3 << 1000.f << 1.f << 4 << 100 << 1
                                                          << QStringList{adjusted(4, "0.81")};
    QTest::newRow("66 never adjusted, minimum warned") << "5.6.01" << 66 << 3 << 1000.f << 20.f << 1 << 100 << 1
                                                       << QStringList{minimum(2, "11.33")};
    QTest::newRow("5.3.01 shares the check") << "5.3.01" << 67 << 3 << 100.f << 0.f << 20 << 100 << 18
                                             << QStringList{adjusted(20, "17.9487")};
    QTest::newRow("reference leaves it") << "6.2.01" << 67 << 3 << 100.f << 0.f << 20 << 100 << 20 << QStringList{};
    // An interval of 10.7 mm is too small on 5.6.01; here it brings neither a box nor a new width.
    QTest::newRow("5.12.01 leaves it") << "5.12.01" << 67 << 3 << 10.7f << 0.f << 20 << 100 << 20 << QStringList{};
}

// Runs the check directly on a prepared store and compares the boxes, the returned result, the
// register value and the parameter file, which must all agree on the width.
void TestOldBuilds::fontWidthCheck()
{
    QFETCH(QString, build);
    QFETCH(int, model);
    QFETCH(int, triggerMode);
    QFETCH(float, synLenMm);
    QFETCH(float, pulsesPerMm);
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(int, widthAfter);
    QFETCH(QStringList, boxes);

    selectBuild(build);
    PrintRig rig;
    SysPara *sp = rig.store;
    sp->status.selfCheckDone = 1;
    sp->status.machineModel = quint16(model);
    sp->para.printParaRegs.triggerMode = quint8(triggerMode);
    // The mode register and the column delay share one 32-bit word, with the mode in the low byte.
    // 0x5A is a marker that shows whether setting the width disturbs it.
    sp->para.printParaRegs.printModeReg = 0x5A;
    sp->para.printParaRegs.setColDelay(quint32(width));
    sp->para.synPrintLen = synLenMm;
    sp->para.pulsesPerMm = pulsesPerMm;
    // Removed first, so that a file found after the check can only have been written by it.
    QFile::remove(rig.root.path(SysPara::SysParaFile));
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });

    const FontWidthCheck::Result r = FontWidthCheck::run(sp, unsigned(columns));

    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(int(r.width), widthAfter);
    QCOMPARE(int(sp->para.printParaRegs.colDelay()), widthAfter);
    QCOMPARE(sp->para.printParaRegs.printModeReg, quint8(0x5A));   // the low byte of the word stays
    QCOMPARE(r.adjusted, widthAfter != width);
    // A shrunk width is saved at once; nothing else is.
    const QByteArray file = rig.root.readFile(SysPara::SysParaFile);
    if (r.adjusted) {
        QVERIFY(file.size() > 8);
        // The word starts at offset 4 of the file, low byte first: a width of 18 is stored as 5A
        // 12 00 00.
        QCOMPARE(quint8(file[4]), quint8(0x5A));
        QCOMPARE(int(quint8(file[5]) | quint8(file[6]) << 8 | quint8(file[7]) << 16), widthAfter);
    } else {
        QVERIFY(file.isEmpty());
    }
}

// The interval is too small in each row, so a box appears exactly when the check runs; the other
// rows name one condition that keeps it idle.
void TestOldBuilds::fontWidthCheckIdle_data()
{
    QTest::addColumn<bool>("selfCheckDone");
    QTest::addColumn<int>("triggerMode");
    QTest::addColumn<bool>("synPrint");
    QTest::addColumn<int>("eyeIntervalMs");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("boxes");   // boxes shown (too-small interval) when the check runs

    QTest::newRow("self-check not done") << false << 3 << true << 1 << 100 << 0;
    QTest::newRow("no columns") << true << 3 << true << 1 << 0 << 0;
    QTest::newRow("delay trigger") << true << 0 << true << 1 << 100 << 0;
    QTest::newRow("eye without synchronised printing") << true << 1 << false << 1 << 100 << 0;
    QTest::newRow("eye edge without synchronised printing") << true << 2 << false << 1 << 100 << 0;
    QTest::newRow("no trigger selected") << true << 4 << true << 1 << 100 << 0;
    QTest::newRow("eye with synchronised printing runs") << true << 1 << true << 1 << 100 << 1;
    QTest::newRow("synchroniser runs") << true << 3 << false << 1 << 100 << 1;
}

void TestOldBuilds::fontWidthCheckIdle()
{
    QFETCH(bool, selfCheckDone);
    QFETCH(int, triggerMode);
    QFETCH(bool, synPrint);
    QFETCH(int, eyeIntervalMs);
    QFETCH(int, columns);
    QFETCH(int, boxes);

    selectBuild("5.6.01");
    PrintRig rig;
    SysPara *sp = rig.store;
    sp->status.selfCheckDone = selfCheckDone;
    sp->status.machineModel = 67;
    sp->para.printParaRegs.triggerMode = quint8(triggerMode);
    // Bit 0x02 is synchronised printing. The eye trigger, mode 1, needs it for the check to run;
    // the synchroniser, mode 3, runs it without.
    sp->para.printParaRegs.printBits1 = synPrint ? 0x02 : 0x00;
    sp->para.printParaRegs.eyeIntervalMs = eyeIntervalMs;
    sp->para.synPrintLen = 1.9f;   // truncated to 1 mm: always too small
    sp->para.printParaRegs.setColDelay(30);
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });

    const FontWidthCheck::Result r = FontWidthCheck::run(sp, unsigned(columns));

    QCOMPARE(MessageBoxService::history().size(), boxes);
    // The width stays at 30 even in the rows where the box appears, because a too-small interval
    // only warns.
    QCOMPARE(int(r.width), 30);
    QVERIFY(!r.adjusted);
}

void TestOldBuilds::mainScreenRunsCheck_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<int>("boxes");
    QTest::newRow("5.6.01") << "5.6.01" << 18 << 1;
    QTest::newRow("reference") << "6.2.01" << 20 << 0;
}

// The top-level window hands the main screen's width signal to the check, at once.
void TestOldBuilds::mainScreenRunsCheck()
{
    QFETCH(QString, build);
    QFETCH(int, widthAfter);
    QFETCH(int, boxes);

    selectBuild(build);
    TestRoot root;
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    hadGetIndoorTemperature = 0;
    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    auto window = std::make_unique<InkJetPrinter>(nullptr, nullptr, windowPorts);
    // The main screen is page 0 of the window. The cast gives null for any other widget, and the
    // check below stops the test before it is used.
    auto *screen = qobject_cast<MainWindow *>(window->widget(0));
    QVERIFY(screen);
    SysPara *sp = window->sysPara;
    sp->status.selfCheckDone = 1;
    sp->status.machineModel = 67;
    sp->para.printParaRegs.triggerMode = 3;
    sp->para.synPrintLen = 100.f;
    sp->para.printParaRegs.setColDelay(20);
    // Boxes opened while the window was being built must not count.
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });

    // The results are compared straight after the signal, without running the event loop, so the
    // check has to be finished when emit returns. 100 columns at 100 mm match the row that shrinks
    // 20 to 18.
    emit screen->autoUpdateFontWidthByMainWindow(100);

    QCOMPARE(int(sp->para.printParaRegs.colDelay()), widthAfter);
    QCOMPARE(MessageBoxService::history().size(), boxes);
    // The window is destroyed while the test root still exists and the clock is still virtual.
    window.reset();
    ClockService::instance().setReal();
}

QTEST_MAIN(TestOldBuilds)
#include "tst_oldbuilds.moc"
