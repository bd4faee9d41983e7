/*
 * Runs the file logger against a temporary root and a virtual clock, then compares the log files
 * it leaves with exact expected text. Most tests build an INI file from the built-in values plus
 * overrides, hand it to a logger, log messages and call flushTick before reading the file back.
 * The clock decides both the time stamps and the dated folder, so it has to be set before the
 * logger is made. Further cases cover level filtering, backup rotation, the change of day and the
 * removal of old folders.
 */
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/filelogger.h"
#include "platform/ClockService.h"
#include "TestRoot.h"

#include <QTextEdit>
#include <QtTest>

namespace {
// An INI file standing for the built-in logging settings, with overrides.
QSettings *makeSettings(const TestRoot &root, const QMap<QString, QString> &values)
{
    const QString path = root.path("/logging.ini");
    QSettings::Format fmt = QSettings::IniFormat;
    {
        // The inner scope closes the writer before the second QSettings opens the same path. The
        // caller owns the returned object, whose "logging" group stays open so that keys are read
        // without a prefix.
        QSettings s(path, fmt);
        s.clear();
        s.beginGroup("logging");
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue(it.key(), it.value());
        s.endGroup();
        s.sync();
    }
    auto *settings = new QSettings(path, fmt);
    settings->beginGroup("logging");
    return settings;
}

QMap<QString, QString> builtIn()
{
    return {{"minLevel", "DEBUG"},        {"bufferSize", "0"},
            {"maxSize", "200000"},        {"maxBackups", "20"},
            {"timestampFormat", "yyyy-MM-dd hh:mm:ss.zzz"},
            {"msgFormat", "{timestamp} {typeNr} {type} {msg}"}};
}

QStringList lines(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // One final newline is cut so that split doesn't yield an empty last entry. An unreadable file
    // and an empty one both give an empty list.
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split('\n');
}
} // namespace

class TestLogger : public QObject {
    Q_OBJECT
private slots:
    void init() { ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(9, 50, 25, 123))); }
    void cleanup() { ClockService::instance().setReal(); }
    void builtInLine();
    void messageTextIsNotReformatted_data();
    void messageTextIsNotReformatted();
    void levelsAndBuffer_data();
    void levelsAndBuffer();
    void unknownLevelKeepsPrevious();
    void criticalFlushesAtOnce();
    void rotation_data();
    void rotation();
    void midnightAndCleanup();
};

void TestLogger::builtInLine()
{
    TestRoot root;
    // This case reads the configuration compiled into the program's resources, so it also fails
    // when the shipped logging settings change.
    QSettings settings(":/conf/config.ini", QSettings::IniFormat);
    settings.beginGroup("logging");
    FileLogger logger(&settings, 0);
    logger.log(QtDebugMsg, "PrintupdateSysParaToUI");
    logger.flushTick();
    QCOMPARE(logger.fileName(), root.path("/home/dov/loginfo/2026-02-27/log.txt"));
    QCOMPARE(root.readFile("/home/dov/loginfo/2026-02-27/log.txt"),
             QByteArray("2026-02-27 09:50:25.123 0 DEBUG    PrintupdateSysParaToUI\n"));
}

void TestLogger::messageTextIsNotReformatted_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expected");
    const QString head = "2026-02-27 09:50:25.123 1 WARNING  ";
    QTest::newRow("placeholder in text") << "value {type} {msg} {timestamp}"
                                         << QStringList{head + "value {type} {msg} {timestamp}"};
    // A line break inside a message continues on a tab-indented line, so message text can't pass
    // for an entry of its own. A carriage return is treated the same way.
    QTest::newRow("forged line") << "ok\n2026-02-27 09:50:25.123 2 CRITICAL forged"
                                 << QStringList{head + "ok", "\t2026-02-27 09:50:25.123 2 CRITICAL forged"};
    QTest::newRow("carriage return") << "a\rb" << QStringList{head + "a", "\tb"};
}

void TestLogger::messageTextIsNotReformatted()
{
    QFETCH(QString, message);
    TestRoot root;
    std::unique_ptr<QSettings> settings(makeSettings(root, builtIn()));
    FileLogger logger(settings.get(), 0);
    logger.log(QtWarningMsg, message);
    logger.flushTick();
    QTEST(lines(logger.fileName()), "expected");
}

void TestLogger::levelsAndBuffer_data()
{
    QTest::addColumn<QString>("minLevel");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("debug level, no buffer") << "DEBUG" << 0 << QStringList{"d1", "d2", "d3", "d4", "d5", "d6", "d7", "w"};
    QTest::newRow("WARN drops debug") << "WARN" << 0 << QStringList{"w"};
    // Messages below the level are held back, up to the buffer size, and written ahead of the next
    // one that passes. With seven debug messages and room for five, d1 and d2 fall out and d3 to
    // d7 precede the warning.
    QTest::newRow("WARN, buffer 5") << "WARN" << 5 << QStringList{"d3", "d4", "d5", "d6", "d7", "w"};
    QTest::newRow("critical level") << "CRITICAL" << 0 << QStringList();
    // A number is accepted as a level too; 1 is the type number that warnings carry in the log
    // line.
    QTest::newRow("numeric 1") << "1" << 0 << QStringList{"w"};
}

void TestLogger::levelsAndBuffer()
{
    QFETCH(QString, minLevel);
    QFETCH(int, bufferSize);
    TestRoot root;
    auto values = builtIn();
    values["minLevel"] = minLevel;
    values["bufferSize"] = QString::number(bufferSize);
    values["msgFormat"] = "{msg}";
    std::unique_ptr<QSettings> settings(makeSettings(root, values));
    FileLogger logger(settings.get(), 0);
    for (int i = 1; i <= 7; ++i)
        logger.log(QtDebugMsg, QString("d%1").arg(i));
    logger.log(QtWarningMsg, "w");
    logger.flushTick();
    QTEST(lines(logger.fileName()), "written");
}

void TestLogger::unknownLevelKeepsPrevious()
{
    TestRoot root;
    auto values = builtIn();
    values["minLevel"] = "WARN";
    values["msgFormat"] = "{msg}";
    std::unique_ptr<QSettings> settings(makeSettings(root, values));
    FileLogger logger(settings.get(), 0);
    {
        // The edit goes through a second QSettings whose destructor writes the file, so the scope
        // must end before refreshSettings reads it. WARN stays in force, which is why the debug
        // message is dropped.
        QSettings edit(root.path("/logging.ini"), QSettings::IniFormat);
        edit.setValue("logging/minLevel", "LOUD");
    }
    logger.refreshSettings();
    logger.log(QtDebugMsg, "dropped");
    logger.log(QtWarningMsg, "kept");
    logger.flushTick();
    QCOMPARE(lines(logger.fileName()), QStringList{"kept"});
}

void TestLogger::criticalFlushesAtOnce()
{
    TestRoot root;
    std::unique_ptr<QSettings> settings(makeSettings(root, builtIn()));
    FileLogger logger(settings.get(), 0);
    logger.log(QtDebugMsg, "buffered");
    logger.log(QtCriticalMsg, "now");
    // There is no flushTick here: the critical message alone must bring itself and the waiting
    // debug line to disk, in the order they were logged.
    const QStringList l = lines(logger.fileName());
    QCOMPARE(l.size(), 2);
    QVERIFY(l[1].endsWith("2 CRITICAL now"));
}

void TestLogger::rotation_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("maxBackups");
    QTest::addColumn<QList<int>>("after");       // backups present afterwards
    QTest::addColumn<int>("backupOfOldOne");     // where the old backup 1 went
    QTest::newRow("none") << QList<int>{} << 20 << QList<int>{1} << 0;
    QTest::newRow("two") << QList<int>{1, 2} << 20 << QList<int>{1, 2, 3} << 2;
    // With three backups allowed, number 3 is deleted, 2 becomes 3 and 1 becomes 2, which frees 1
    // for the current log.
    QTest::newRow("full, oldest removed") << QList<int>{1, 2, 3} << 3 << QList<int>{1, 2, 3} << 2;
    // Shifting stops at the first free number: 2 moves to 3 and 1 to 2, while 4 stays untouched.
    QTest::newRow("gap") << QList<int>{1, 2, 4} << 20 << QList<int>{1, 2, 3, 4} << 2;
}

void TestLogger::rotation()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, maxBackups);
    QFETCH(QList<int>, after);
    QFETCH(int, backupOfOldOne);
    TestRoot root;
    auto values = builtIn();
    // One line here takes 96 bytes: 35 of prefix, 60 of text and a newline. The first stays below
    // the limit of 100 and the second brings the file to 192, which triggers the rotation.
    values["maxSize"] = "100";
    values["maxBackups"] = QString::number(maxBackups);
    std::unique_ptr<QSettings> settings(makeSettings(root, values));
    const QString day = "/home/dov/loginfo/2026-02-27/";
    for (int n : existing)
        root.writeFile(day + QString("log.txt.%1").arg(n), QByteArray("backup ") + QByteArray::number(n));
    FileLogger logger(settings.get(), 0);
    logger.log(QtDebugMsg, QString(60, 'a'));
    logger.flushTick();
    QVERIFY(QFile::exists(root.path(day + "log.txt.1")) == false || existing.contains(1));
    logger.log(QtDebugMsg, QString(60, 'b'));
    logger.flushTick();   // now over 100 bytes: rotate

    QList<int> present;
    // The scan goes past the highest limit of 20, so a backup numbered too high would show up as
    // well.
    for (int n = 1; n <= 25; ++n)
        if (QFile::exists(root.path(day + QString("log.txt.%1").arg(n))))
            present << n;
    QCOMPARE(present, after);
    QVERIFY(root.readFile(day + "log.txt.1").contains("bbbb"));
    QCOMPARE(QFileInfo(root.path(day + "log.txt")).size(), 0);
    // Zero marks the case with no earlier backup to follow.
    if (backupOfOldOne)
        QCOMPARE(root.readFile(day + QString("log.txt.%1").arg(backupOfOldOne)), QByteArray("backup 1"));
    if (existing.contains(4))
        QCOMPARE(root.readFile(day + "log.txt.4"), QByteArray("backup 4"));
}

void TestLogger::midnightAndCleanup()
{
    TestRoot root;
    LogInfo page;   // records the clean-up in the run-status log
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 10), QTime(23, 59, 58)));
    std::unique_ptr<QSettings> settings(makeSettings(root, builtIn()));
    FileLogger logger(settings.get(), 0);
    QCOMPARE(logger.fileName(), root.path("/home/dov/loginfo/2026-03-10/log.txt"));

    const QDate newDay(2026, 3, 11);
    for (int age : {6, 7, 10, 14, 15})
        root.writeFile("/home/dov/loginfo/" + newDay.addDays(-age).toString("yyyy-MM-dd") + "/log.txt", "x");
    // Five seconds take the clock from 23:59:58 to 00:00:03 on the next day. refreshSettings is
    // the call that then moves the logger to the new folder and creates its file.
    ClockService::instance().advance(5000);
    logger.refreshSettings();
    QCOMPARE(logger.fileName(), root.path("/home/dov/loginfo/2026-03-11/log.txt"));
    QVERIFY(QFile::exists(root.path("/home/dov/loginfo/2026-03-11/log.txt")));

    logger.timeOutToDelete();
    // Folders aged 7 to 14 days are removed, both ends included. Seen from 11 March that means 4
    // March back to 25 February; the neighbours at 6 and 15 days must survive.
    for (int age : {7, 10, 14})
        QVERIFY2(!QDir(root.path("/home/dov/loginfo/" + newDay.addDays(-age).toString("yyyy-MM-dd"))).exists(),
                 qPrintable(QString::number(age)));
    for (int age : {6, 15})
        QVERIFY(QDir(root.path("/home/dov/loginfo/" + newDay.addDays(-age).toString("yyyy-MM-dd"))).exists());
    // The count of three matches the three removed folders, one message for each.
    QCOMPARE(RunStatusLog::instance().text().count("The directory and all its contents have been removed"), 3);
}

QTEST_MAIN(TestLogger)
#include "tst_logger.moc"
