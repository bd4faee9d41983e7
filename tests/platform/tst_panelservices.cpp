/*
 * Checks the services that let the panel program run on a development machine: paths kept under a
 * root folder, host commands recorded instead of run, a clock moved by hand, message boxes
 * answered by a function, and fonts loaded through a cache. These services hold state for the
 * whole process, so the tests set up a root, clock, responder or history of their own before
 * checking. What one test leaves set can reach the next, which is why the clock is made real again
 * and the responder and history are cleared. Tests with a matching _data function run once for
 * each of its rows.
 */
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"
#include "TestRoot.h"

#include <QFontInfo>
#include <QtTest>

class TestPanelServices : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
    void outsideNames_data();
    void outsideNames();
    void panelFromEnvironment_data();
    void panelFromEnvironment();
    void runnerRecordsHostCommands();
    void virtualClockFiresInOrder();
    void messageBoxesAnswered();
    void messageBoxHistoryBounded_data();
    void messageBoxHistoryBounded();
    void fontTableMapsSystemFamilies();
    void fontTableFollowsFolderChanges();
};

// Relative names start from /home/dov, and ".." cannot climb above the root:
// /home/dov/../../../etc/passwd goes up three levels from a depth of two and still ends at
// /etc/passwd under the root. The plain "/" becomes the root itself, without a slash at the end.
void TestPanelServices::resolve_data()
{
    QTest::addColumn<QString>("panelPath");
    QTest::addColumn<QString>("underRoot");
    QTest::newRow("absolute") << "/home/dov/conf/sysPara.bin" << "/home/dov/conf/sysPara.bin";
    QTest::newRow("device") << "/dev/fpga_driver" << "/dev/fpga_driver";
    QTest::newRow("relative") << "./english.qm" << "/home/dov/english.qm";
    QTest::newRow("bare relative") << "conf/x.dpn" << "/home/dov/conf/x.dpn";
    QTest::newRow("climbs") << "/home/dov/../../../etc/passwd" << "/etc/passwd";
    QTest::newRow("relative climbs") << "../../../../tmp/x" << "/tmp/x";
    QTest::newRow("root") << "/" << "";
}

void TestPanelServices::resolve()
{
    QFETCH(QString, panelPath);
    QFETCH(QString, underRoot);
    TestRoot root;
    QCOMPARE(PanelPaths::resolve(panelPath), root.root() + underRoot);
    QVERIFY(PanelPaths::resolve(panelPath).startsWith(root.root()));
    // Resolving twice must change nothing, so a path that is already under the root does not get
    // the root put in front again.
    QCOMPARE(PanelPaths::resolve(PanelPaths::resolve(panelPath)), PanelPaths::resolve(panelPath));
    // Answers kept for one root are never given under another.
    {
        TestRoot other;
        QCOMPARE(PanelPaths::resolve(panelPath), other.root() + underRoot);
    }
    // The inner TestRoot moved the root, so the first one is set again by hand. The answer must
    // then be the first root's and not the one just given for the other.
    PanelPaths::setRoot(root.root());
    QCOMPARE(PanelPaths::resolve(panelPath), root.root() + underRoot);
}

// Only the last part of a name counts, whether it is split by slashes or backslashes, so a name
// cannot lead out of the folder. A name with nothing usable left, such as "..", gives an empty
// path.
void TestPanelServices::outsideNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inDoc");
    QTest::newRow("plain") << "abc.html" << "/home/dov/doc/abc.html";
    QTest::newRow("path") << "/udisk/doc/abc.html" << "/home/dov/doc/abc.html";
    QTest::newRow("dots") << "../../etc/passwd" << "/home/dov/doc/passwd";
    QTest::newRow("backslash") << "..\\..\\x.txt" << "/home/dov/doc/x.txt";
    QTest::newRow("only dots") << ".." << "";
    QTest::newRow("empty") << "" << "";
}

void TestPanelServices::outsideNames()
{
    QFETCH(QString, name);
    QFETCH(QString, inDoc);
    TestRoot root;
    const QString got = PanelPaths::inFolder("/home/dov/doc", name);
    QCOMPARE(got, inDoc.isEmpty() ? QString() : root.root() + inDoc);
}

// A root alone means a simulated panel, but the panel variable wins over it in both directions:
// "device" turns simulation off with a root set, and "sim" turns it on without one.
void TestPanelServices::panelFromEnvironment_data()
{
    QTest::addColumn<QString>("rootVar");
    QTest::addColumn<QString>("panelVar");
    QTest::addColumn<bool>("simulated");
    QTest::newRow("no root") << "" << "" << false;
    QTest::newRow("root set") << "/tmp/x" << "" << true;
    QTest::newRow("root, device") << "/tmp/x" << "device" << false;
    QTest::newRow("no root, sim") << "" << "sim" << true;
}

void TestPanelServices::panelFromEnvironment()
{
    QFETCH(QString, rootVar);
    QFETCH(QString, panelVar);
    // The variables belong to the whole process, so their old values are kept and written back at
    // the end.
    const QByteArray oldRoot = qgetenv("TARVEL_ROOT");
    const QByteArray oldPanel = qgetenv("TARVEL_PANEL");
    qputenv("TARVEL_ROOT", rootVar.toLocal8Bit());
    qputenv("TARVEL_PANEL", panelVar.toLocal8Bit());
    PanelPaths::initFromEnvironment();
    // QTEST compares with the data column of that name, so this column needs no QFETCH.
    QTEST(PanelPaths::isSimulated(), "simulated");
    QCOMPARE(PanelPaths::root(), rootVar);
    qputenv("TARVEL_ROOT", oldRoot);
    qputenv("TARVEL_PANEL", oldPanel);
}

// Halting and network commands must not reach the development machine: they are recorded with ran
// false and reported as successful, so the caller carries on. /bin/true really runs, and a program
// that cannot be started gives -1.
void TestPanelServices::runnerRecordsHostCommands()
{
    TestRoot root;
    SystemRunner &runner = SystemRunner::instance();
    runner.clearRecords();
    QCOMPARE(runner.run("/sbin/halt", {}), 0);
    QVERIFY(runner.startDetached("/sbin/ifconfig", {"eth1", "down"}));
    QCOMPARE(runner.run("/bin/true", {}), 0);
    const auto records = runner.records();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].program, QString("/sbin/halt"));
    QVERIFY(!records[0].ran);
    QCOMPARE(records[1].args, (QStringList{"eth1", "down"}));
    QVERIFY(!records[1].ran);
    QVERIFY(records[2].ran);
    QCOMPARE(runner.run("/nonexistent/program", {}), -1);
}

void TestPanelServices::virtualClockFiresInOrder()
{
    ClockService &clock = ClockService::instance();
    // One minute before midnight, so the 2 s and 70 s below end at 00:00:12 on the next day, which
    // today() must show.
    clock.setVirtual(QDateTime(QDate(2026, 2, 27), QTime(23, 59, 0)));
    QStringList fired;
    QObject ctx;
    clock.singleShot(3000, &ctx, [&] { fired << "3s"; });
    // The inner timer is set while the clock stands at 1000 ms, so it is due at 1500 and must
    // still fire within the same advance to 2000. Counted from the end of the advance it would
    // come at 2500.
    clock.singleShot(1000, &ctx, [&] {
        fired << "1s";
        clock.singleShot(500, &ctx, [&] { fired << "1.5s"; });
    });
    {
        // The context object is destroyed before time moves, so its timer must never fire.
        QObject gone;
        clock.singleShot(500, &gone, [&] { fired << "dead"; });
    }
    clock.advance(2000);
    QCOMPARE(fired, (QStringList{"1s", "1.5s"}));
    QCOMPARE(clock.elapsedMs(), qint64(2000));
    clock.sleepProcessingEvents(70000);
    QCOMPARE(fired, (QStringList{"1s", "1.5s", "3s"}));
    QCOMPARE(clock.today(), QDate(2026, 2, 28));
    // A wait inside a timer moves time on; the outer advance never takes it back.
    const qint64 before = clock.elapsedMs();
    // The timer fires at 100 ms and its wait adds 5000, which gives 5100. The outer advance was
    // only heading for 200 and must leave the later time alone.
    clock.singleShot(100, &ctx, [&] { clock.sleepProcessingEvents(5000); });
    clock.advance(200);
    QCOMPARE(clock.elapsedMs(), before + 5100);
    clock.setReal();
    QVERIFY(qAbs(clock.now().secsTo(QDateTime::currentDateTime())) < 5);
}

void TestPanelServices::messageBoxesAnswered()
{
    MessageBoxService::clearHistory();
    // Plain boxes are answered No, and boxes with their own buttons get index 1, the second
    // button. No differs from the default Ok, so the answers are seen to come from the responder.
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
        return r.customButtons.isEmpty() ? int(MessageBoxService::No) : 1;
    });
    QCOMPARE(MessageBoxService::question(nullptr, "提示", "确定?"), MessageBoxService::No);
    QCOMPARE(MessageBoxService::showCustom(nullptr, MessageBoxService::Question, "提示", "x", {"是", "否"}), 1);
    MessageBoxService::clearResponder();
    // Nobody to answer: the default comes back at once.
    QCOMPARE(MessageBoxService::warning(nullptr, "警告", "w"), MessageBoxService::Ok);
    // The history keeps boxes in the order shown, including the last one, which had no responder.
    const auto h = MessageBoxService::history();
    QCOMPARE(h.size(), 3);
    QCOMPARE(h[0].title, QString("提示"));
    QCOMPARE(h[2].icon, MessageBoxService::Warning);
}

void TestPanelServices::messageBoxHistoryBounded_data()
{
    QTest::addColumn<int>("boxes");
    QTest::newRow("one") << 1;
    QTest::newRow("at the limit") << int(MessageBoxService::HistoryLimit);
    QTest::newRow("one more") << MessageBoxService::HistoryLimit + 1;
    QTest::newRow("a long run") << 20 * MessageBoxService::HistoryLimit;
}

void TestPanelServices::messageBoxHistoryBounded()
{
    // A panel that runs for months shows boxes without end: only the latest are kept.
    QFETCH(int, boxes);
    MessageBoxService::clearHistory();
    for (int i = 0; i < boxes; ++i)
        MessageBoxService::information(nullptr, "提示", QString::number(i));
    const auto h = MessageBoxService::history();
    // Each text is the box's number, so the ends of the history show which were dropped. With one
    // box over the limit, the first kept is "1" and the last is boxes - 1.
    const int kept = qMin(boxes, int(MessageBoxService::HistoryLimit));
    QCOMPARE(h.size(), kept);
    QCOMPARE(h.first().text, QString::number(boxes - kept));
    QCOMPARE(h.last().text, QString::number(boxes - 1));
    MessageBoxService::clearHistory();
}

void TestPanelServices::fontTableMapsSystemFamilies()
{
    TestRoot root(true);
    QVERIFY(FontTable::loadFontFolder() >= 3);
    // Each family name the program uses must map to a font that was really loaded, or the text
    // would fall back to whatever Qt picks.
    for (const QString &system : FontTable::systemFamilies())
        QVERIFY2(FontTable::loadedFamilies().contains(FontTable::family(system)), qPrintable(system));
    QFont dot("osmert");
    dot.setPixelSize(7);
    // QFontInfo tells which font Qt really uses, so this also tests the substitution and not only
    // the table. Only the start is compared, as Qt may add a foundry name after the family.
    QVERIFY(QFontInfo(dot).family().startsWith(FontTable::family("osmert")));
    QFont zh("wenquanyi");
    zh.setPixelSize(16);
    QVERIFY(QFontInfo(zh).family().startsWith(FontTable::family("wenquanyi")));
}

// The folder's fonts are kept in a cache: an unchanged folder reuses it, a font that comes or
// goes is seen at the next load.
void TestPanelServices::fontTableFollowsFolderChanges()
{
    TestRoot root(true);
    const QString folder = FontTable::fontFolder();
    const QString spare = root.path("/spare");
    QDir().mkpath(spare);
    // All Loma files are moved out, but only Loma.ttf comes back later, which is why the count
    // then rises by exactly one.
    for (const QString &f : QDir(folder).entryList({"Loma*"}, QDir::Files))
        QVERIFY(QFile::rename(folder + "/" + f, spare + "/" + f));

    const int without = FontTable::loadFontFolder();
    QVERIFY(without >= 3);
    QVERIFY(!FontTable::loadedFamilies().contains("Loma"));
    // Kanit maps to Loma when that is loaded and to DejaVu Sans otherwise; the steps below go both
    // ways.
    QCOMPARE(FontTable::family("Kanit"), QStringLiteral("DejaVu Sans"));
    const QDir cache(root.path(FontTable::CacheFolder));
    // Name and modification time of each cache file, sorted by name, so a rewritten file shows up
    // even if its name stays the same.
    const auto written = [&cache] {
        QStringList files;
        for (const QFileInfo &f : cache.entryInfoList(QDir::Files, QDir::Name))
            files << f.fileName() + " " + QString::number(f.lastModified().toMSecsSinceEpoch());
        return files;
    };
    const QStringList first = written();
    // An empty list would make the comparison after the second load pass without proving anything.
    QVERIFY(!first.isEmpty());

    // Unchanged: the cache is read, not written again.
    QCOMPARE(FontTable::loadFontFolder(), without);
    QCOMPARE(written(), first);

    QVERIFY(QFile::copy(spare + "/Loma.ttf", folder + "/Loma.ttf"));
    QCOMPARE(FontTable::loadFontFolder(), without + 1);
    QVERIFY(FontTable::loadedFamilies().contains("Loma"));
    QCOMPARE(FontTable::family("Kanit"), QStringLiteral("Loma"));
    // Builds a new QFont at each call, so the answer follows the substitution in force at that
    // moment.
    const auto shown = [] {
        QFont thai("Kanit");
        thai.setPixelSize(12);
        return QFontInfo(thai).family();
    };
    QCOMPARE(shown(), QStringLiteral("Loma"));

    // Back to the folder without Loma: the count, the mapping and the font Qt draws with must all
    // return, with nothing left over from the load before.
    QVERIFY(QFile::remove(folder + "/Loma.ttf"));
    QCOMPARE(FontTable::loadFontFolder(), without);
    QCOMPARE(FontTable::family("Kanit"), QStringLiteral("DejaVu Sans"));
    QCOMPARE(shown(), QStringLiteral("DejaVu Sans"));
}

QTEST_MAIN(TestPanelServices)
#include "tst_panelservices.moc"
