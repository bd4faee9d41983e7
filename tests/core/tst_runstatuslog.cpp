#include "core/LogInfo.h"
#include "core/RunStatusLog.h"
#include "platform/ClockService.h"
#include "platform/SaveWorker.h"
#include "TestRoot.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QSemaphore>
#include <QtTest>

class TestRunStatusLog : public QObject {
    Q_OBJECT
private slots:
    void init() { ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(8, 15, 2))); }
    void cleanup() { ClockService::instance().setReal(); }
    void droppedWithoutPage();
    void numberingFromTheView_data();
    void numberingFromTheView();
    void lineBreakInEvent();
    void clearRestartsAtZero();
    void overflowGoesToTestFile();
    void retention();
    void dayChangeKeepsFirstEventOfNewDay();
    void linesFromTheTickDoNotWait();
};

void TestRunStatusLog::droppedWithoutPage()
{
    TestRoot root;
    QVERIFY(!LogInfo::textEdit);
    LogInfo::setRunStatusText("停止打印");
    QVERIFY(!QFile::exists(RunStatusLog::dayFile(QDate(2026, 2, 27))));
}

void TestRunStatusLog::numberingFromTheView_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no file yet") << QByteArray() << "1. 08:15:02:停止打印";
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
        LogInfo page;
        LogInfo::setRunStatusText("停止打印");
        QTEST(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")), "expected");
    }
    QVERIFY(!LogInfo::textEdit);
}

void TestRunStatusLog::lineBreakInEvent()
{
    TestRoot root;
    LogInfo page;
    LogInfo::setRunStatusText("first\nsecond");
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             QString("1. 08:15:02:first\nsecond"));
}

void TestRunStatusLog::clearRestartsAtZero()
{
    TestRoot root;
    LogInfo page;
    LogInfo::setRunStatusText("a");
    LogInfo::setRunStatusText("b");
    page.clearCurrentView();
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227test.txt"),
             QByteArray("1. 08:15:02:a\n2. 08:15:02:b\n"));
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray());
    LogInfo::setRunStatusText("c");
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("0. 08:15:02:c"));
}

void TestRunStatusLog::overflowGoesToTestFile()
{
    TestRoot root;
    LogInfo page;
    page.resize(400, 300);
    int n = 0;
    while (LogInfo::textEdit->document()->size().height() <= 2000 && n < 5000)
        LogInfo::setRunStatusText(QString("event %1").arg(++n));
    QVERIFY(n < 5000);
    const QString before = LogInfo::textEdit->toPlainText();
    LogInfo::setRunStatusText("next");
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227_test.txt")), before + "\n");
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
    LogInfo page;
    QList<int> kept;
    for (int age = 3; age <= 14; ++age)
        if (QFile::exists(root.path("/home/dov/loginfo/" + today.addDays(-age).toString("yyyyMMdd") + ".txt")))
            kept << age;
    QCOMPARE(kept, (QList<int>{3, 4, 13, 14}));
    QVERIFY(QFile::exists(root.path("/home/dov/loginfo/" + today.addDays(-6).toString("yyyyMMdd") + "_test.txt")));
}

void TestRunStatusLog::dayChangeKeepsFirstEventOfNewDay()
{
    TestRoot root;
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(23, 59, 59)));
    LogInfo page;
    LogInfo::setRunStatusText("late");
    ClockService::instance().advance(2000);
    LogInfo::setRunStatusText("early");
    LogInfo::setRunStatusText("later");
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("1. 23:59:59:late"));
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
    SaveWorker::instance().post(QString(), [&] { hold.acquire(); });   // the worker is busy
    {
        SaveWorker::Background tick;
        LogInfo::setRunStatusText("a");
        LogInfo::setRunStatusText("b");
        LogInfo::setRunStatusText("c");
    }
    const bool writtenWhileBusy = QFile::exists(file);
    hold.release();
    QVERIFY(!writtenWhileBusy);
    QCOMPARE(QString::fromUtf8(root.readFile("/home/dov/loginfo/20260227.txt")),
             QString("1. 08:15:02:a\n2. 08:15:02:b\n3. 08:15:02:c"));
}

QTEST_MAIN(TestRunStatusLog)
#include "tst_runstatuslog.moc"
