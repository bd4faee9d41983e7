/*
 * Checks the run-status log: its numbering, its day files and its agreement with the text shown on
 * the LogInfo page. The log is a singleton that is open while a page exists, so each test makes
 * its own TestRoot first and then a page, whose end closes the log again. Events enter through
 * addLine(), get a number and the virtual time, and reach both the view and the day file. Deferred
 * scopes postpone the recording of lines, and SaveWorker::Background scopes hand the file writing
 * to the worker.
 */
#include "window/LogInfo.h"
#include "core/RunStatusLog.h"
#include "platform/ClockService.h"
#include "platform/SaveWorker.h"
#include "TestRoot.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

class TestRunStatusLog : public QObject {
    Q_OBJECT
private slots:
    // With the clock fixed, the time in each expected line is known: 08:15:02 unless a test moves
    // it.
    void init() { ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(8, 15, 2))); }
    void cleanup() { ClockService::instance().setReal(); }
    void droppedWithoutPage();
    void numberingFromTheView_data();
    void numberingFromTheView();
    void lineBreakInEvent();
    void fileIsTheViewsText_data();
    void fileIsTheViewsText();
    void clearRestartsAtZero();
    void overflowGoesToTestFile_data();
    void overflowGoesToTestFile();
    void retention();
    void dayChangeKeepsFirstEventOfNewDay_data();
    void dayChangeKeepsFirstEventOfNewDay();
    void linesFromTheTickDoNotWait();
    void linesOfTheTickRecordedAfterIt();
    void pageShowsTheLog();
};

void TestRunStatusLog::droppedWithoutPage()
{
    TestRoot root;
    // This needs the singleton closed, which holds as long as no earlier test leaves a page alive.
    QVERIFY(!RunStatusLog::instance().isOpen());
    RunStatusLog::instance().addLine("停止打印");
    QVERIFY(!QFile::exists(RunStatusLog::dayFile(QDate(2026, 2, 27))));
}

void TestRunStatusLog::numberingFromTheView_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no file yet") << QByteArray() << "1. 08:15:02:停止打印";
    // The stored text has no line break at its end, so the break comes before a new line. Two
    // lines are present, hence the new one is number 3.
    QTest::newRow("two lines today")
        << QByteArray("1. 07:00:00:a\n2. 07:10:00:b")
        << "1. 07:00:00:a\n2. 07:10:00:b\n3. 08:15:02:停止打印";
}

void TestRunStatusLog::numberingFromTheView()
{
    QFETCH(QByteArray, existing);
    TestRoot root;
    if (!existing.isEmpty())
        root.writeFile("/home/dov/loginfo/20260227.txt", existing);
    {
        // The inner scope ends the page before the check below, which shows that the log closes
        // with it.
        LogInfo page;
        RunStatusLog::instance().addLine("停止打印");
        QTEST(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")), "expected");
    }
    QVERIFY(!RunStatusLog::instance().isOpen());
}

void TestRunStatusLog::lineBreakInEvent()
{
    TestRoot root;
    LogInfo page;
    // The break stays inside the event: "second" gets neither a number nor a time.
    RunStatusLog::instance().addLine("first\nsecond");
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             QString("1. 08:15:02:first\nsecond"));
}

void TestRunStatusLog::fileIsTheViewsText_data()
{
    // A text document may change some characters, for instance turn a no-break space into a plain
    // one in its plain text. The test therefore compares the file with the view instead of with
    // the event.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("CR LF") << QStringList{"a\r\nb", "c"};
    QTest::newRow("lone CR, LF at the end") << QStringList{"a\rb\n", "c"};
    QTest::newRow("separators") << QStringList{QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c"};
    QTest::newRow("no-break space, tab") << QStringList{QString("a") + QChar::Nbsp + "b\tc", "d"};
    QTest::newRow("right to left") << QStringList{QString::fromUtf8("چاپ شروع شد"), "x"};
    QTest::newRow("empty") << QStringList{"", "", "y"};
}

// What reaches the file is the page view's text, line by line and after a reload.
void TestRunStatusLog::fileIsTheViewsText()
{
    QFETCH(QStringList, events);
    TestRoot root;
    LogInfo page;
    RunStatusLog &log = RunStatusLog::instance();
    for (const QString &e : events) {
        log.addLine(e);
        QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
                 page.currentView()->document()->toPlainText());
    }
    QCOMPARE(log.text(), page.currentView()->document()->toPlainText());
    // Reloaded, the next line goes on after them.
    log.open();
    // Without the reload matching the view, this line would get a wrong number or join the
    // previous text wrongly.
    log.addLine("z");
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             page.currentView()->document()->toPlainText());
}

void TestRunStatusLog::clearRestartsAtZero()
{
    TestRoot root;
    LogInfo page;
    RunStatusLog::instance().addLine("a");
    RunStatusLog::instance().addLine("b");
    // Clearing saves the old text to a separate file, here with a line break at its end, and
    // empties the day file. Numbering then restarts at 0, although a new day file starts at 1.
    page.clearCurrentView();
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227test.txt"),
             QByteArray("1. 08:15:02:a\n2. 08:15:02:b\n"));
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray());
    RunStatusLog::instance().addLine("c");
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("0. 08:15:02:c"));
}

void TestRunStatusLog::overflowGoesToTestFile_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("caller writes") << false;
    QTest::newRow("save worker writes") << true;
}

void TestRunStatusLog::overflowGoesToTestFile()
{
    // In the tick or a hand-over the save worker appends; twice over, both texts are kept in order.
    QFETCH(bool, background);
    TestRoot root;
    LogInfo page;
    // A fixed page size keeps the layout, and with it the number of lines needed to pass the
    // height limit, from depending on the default window size.
    page.resize(400, 300);
    QString appended;
    int n = 0;
    for (int round = 0; round < (background ? 2 : 1); ++round) {
        // Fills the view until its height passes 2000. The bound of 5000 events keeps the loop
        // from running forever if the height stopped growing.
        while (RunStatusLog::instance().viewHeight() <= 2000 && n < 5000)
            RunStatusLog::instance().addLine(QString("event %1").arg(++n));
        QVERIFY(n < 5000);
        // Taken before the next line is added, because that line makes the log move this text to
        // the _test file and start over with itself.
        appended += RunStatusLog::instance().text() + "\n";
        // Lives until the end of the round, so just the overflowing line is added in the
        // background; the filling lines are written by the caller.
        std::optional<SaveWorker::Background> inTick;
        if (background)
            inTick.emplace();
        RunStatusLog::instance().addLine("next");
        // "next" used up a number too. If 100 events filled the view, "next" is 101 and the
        // following round goes on with event 102.
        ++n;
    }
    // Undoes the last increment, so that n + 1 below is the number of the last "next" line. Unlike
    // clearing, an overflow does not restart the numbering.
    --n;
    // The worker may still be appending; without this wait the files could be read half done.
    SaveWorker::instance().flush();
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227_test.txt")), appended);
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             QString("%1. 08:15:02:next").arg(n + 1));
}

void TestRunStatusLog::retention()
{
    TestRoot root;
    const QDate today(2026, 2, 27);
    for (int age = 3; age <= 14; ++age)
        root.writeFile("/home/dov/loginfo/" + today.addDays(-age).toString("yyyyMMdd") + ".txt", "x");
    root.writeFile("/home/dov/loginfo/" + today.addDays(-6).toString("yyyyMMdd") + "_test.txt", "x");
    // Opening the page triggers the clean-up, so the old files must exist before this line.
    LogInfo page;
    QList<int> kept;
    for (int age = 3; age <= 14; ++age)
        if (QFile::exists(root.path("/home/dov/loginfo/" + today.addDays(-age).toString("yyyyMMdd") + ".txt")))
            kept << age;
    // Files aged 5 to 12 days go. Older ones such as 13 and 14 days stay, and so does a _test file
    // of 6 days.
    QCOMPARE(kept, (QList<int>{3, 4, 13, 14}));
    QVERIFY(QFile::exists(root.path("/home/dov/loginfo/" + today.addDays(-6).toString("yyyyMMdd") + "_test.txt")));
}

void TestRunStatusLog::dayChangeKeepsFirstEventOfNewDay_data()
{
    QTest::addColumn<bool>("lateInTick");
    QTest::newRow("as they come") << false;
    // Recorded only after midnight, still by the time it was noted.
    QTest::newRow("late line noted by the tick") << true;
}

void TestRunStatusLog::dayChangeKeepsFirstEventOfNewDay()
{
    QFETCH(bool, lateInTick);
    TestRoot root;
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(23, 59, 59)));
    LogInfo page;
    {
        // Ends before the clock moves, so the late line is noted at 23:59:59 but still waits when
        // midnight passes. The next addLine() must record it first, into the old day's file.
        std::optional<RunStatusLog::Deferred> tick;
        if (lateInTick)
            tick.emplace();
        RunStatusLog::instance().addLine("late");
    }
    // Two seconds from 23:59:59 lead to 00:00:01 on the 28th.
    ClockService::instance().advance(2000);
    RunStatusLog::instance().addLine("early");
    RunStatusLog::instance().addLine("later");
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("1. 23:59:59:late"));
    // The new day's file starts without the old text, yet the number goes on from 1 to 2.
    QCOMPARE(root.readFile("/home/dov/loginfo/20260228.txt"), QByteArray("2. 00:00:01:early\n3. 00:00:01:later"));
}

// Lines logged from the control tick (a Background scope) return before the day file is
// written; the lines of a burst land together, the file then holding every one of them.
void TestRunStatusLog::linesFromTheTickDoNotWait()
{
    TestRoot root;
    LogInfo page;
    const QString file = root.path("/home/dov/loginfo/20260227.txt");
    QSemaphore hold;
    // Blocks the worker until the release below, so a write handed to it cannot happen in between.
    SaveWorker::instance().post(QString(), [&] { hold.acquire(); });   // the worker is busy
    {
        SaveWorker::Background tick;
        RunStatusLog::instance().addLine("a");
        RunStatusLog::instance().addLine("b");
        RunStatusLog::instance().addLine("c");
    }
    // The result is kept and checked after the release. A failing check returns at once and would
    // leave the worker waiting on a semaphore that no longer exists.
    const bool writtenWhileBusy = QFile::exists(file);
    hold.release();
    QVERIFY(!writtenWhileBusy);
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             QString("1. 08:15:02:a\n2. 08:15:02:b\n3. 08:15:02:c"));
}

// Lines the tick notes keep their time and order; the page's view and the day file get them
// once the event loop runs, or as soon as anything reads the log or adds a line outside.
void TestRunStatusLog::linesOfTheTickRecordedAfterIt()
{
    TestRoot root;
    LogInfo page;
    RunStatusLog &log = RunStatusLog::instance();
    QSignalSpy lines(&log, &RunStatusLog::lineAdded);
    {
        SaveWorker::Background saves;
        // Destroyed before the Background scope above, as it is declared later.
        RunStatusLog::Deferred tick;
        log.addLine("a");
        ClockService::instance().advance(3000);
        log.addLine("b");
    }
    // Leaving the scope records nothing by itself; the lines wait for the event loop.
    QCOMPARE(lines.size(), 0);
    QVERIFY(page.currentView()->toPlainText().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(lines.size(), 2);
    // The times are three seconds apart because each is taken at the call, not at the recording.
    QCOMPARE(page.currentView()->toPlainText(), QString("1. 08:15:02:a\n2. 08:15:05:b"));

    {
        RunStatusLog::Deferred tick;
        log.addLine("c");
    }
    ClockService::instance().advance(1000);
    // Adding a line outside a Deferred scope first records the waiting "c" with its own time
    // 08:15:05, then "d" one second later. This keeps number and time order.
    log.addLine("d");
    QCOMPARE(log.text(), QString("1. 08:15:02:a\n2. 08:15:05:b\n3. 08:15:05:c\n4. 08:15:06:d"));
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")), log.text());
    QCoreApplication::processEvents();   // the posted round finds nothing left
    // Two lines from each half; a waiting line recorded twice would give a higher count.
    QCOMPARE(lines.size(), 4);
}

// The page's view follows the log through its signals; event texts are kept as they are,
// markup included.
void TestRunStatusLog::pageShowsTheLog()
{
    TestRoot root;
    root.writeFile("/home/dov/loginfo/20260227.txt", "1. 07:00:00:a");
    LogInfo page;
    QCOMPARE(page.currentView()->toPlainText(), QString("1. 07:00:00:a"));
    // Created after the page has loaded the existing file, so it counts new lines only.
    QSignalSpy lines(&RunStatusLog::instance(), &RunStatusLog::lineAdded);
    LogInfo::setRunStatusText("<b>file.dpn</b> & more");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).at(0).toString(), QString("2. 08:15:02:<b>file.dpn</b> & more"));
    QCOMPARE(page.currentView()->toPlainText(), QString("1. 07:00:00:a\n2. 08:15:02:<b>file.dpn</b> & more"));
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")), page.currentView()->toPlainText());
    page.clearCurrentView();
    QVERIFY(page.currentView()->toPlainText().isEmpty());
    LogInfo::setRunStatusText("c");
    QCOMPARE(page.currentView()->toPlainText(), QString("0. 08:15:02:c"));
}

// The page is a widget and needs a full application object, which this macro provides.
QTEST_MAIN(TestRunStatusLog)
#include "tst_runstatuslog.moc"
