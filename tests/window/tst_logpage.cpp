/*
 * Drives the log page against a temporary panel root, with the clock fixed at 2026-02-27 09:30:00
 * so that file names and line stamps are known in advance. The tests call the button slots
 * directly and read the outcome from the text views, the files below the root and the message box
 * history. RunStatusLog is shared and is opened and closed by the page, so the root is created
 * first, then the page, and log lines are added only after that. Files the page should find at its
 * start are written before it is constructed.
 */
#include "builds/BuildProfiles.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "input/MyFileDialog.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "TestRoot.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {
// Joins title and text of each box in the order shown, so one compare checks the wording, the
// order and the number of boxes.
QStringList boxTexts()
{
    QStringList out;
    for (const auto &r : MessageBoxService::history())
        out << r.title + "/" + r.text;
    return out;
}
void mountStick(const TestRoot &root)
{
    // The second entry is the stick; exportNeedsMountedStick writes the table without it.
    root.writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n/dev/sda1 /mnt/udisk vfat rw 0 0\n");
}
QStringList tree(const QString &folder)
{
    QStringList out;
    // A link to a folder is listed by name but not entered, because the iterator is not told to
    // follow links.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    // The iterator promises no order, so the list is sorted before it is compared with a fixed
    // one.
    out.sort();
    return out;
}
} // namespace

class TestLogPage : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // With this time the current log file is 20260227.txt and each new line is stamped
        // 09:30:00.
        ClockService::instance().setVirtual(QDateTime(QDate(2026, 2, 27), QTime(9, 30, 0)));
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    }
    void cleanup()
    {
        MessageBoxService::clearResponder();
        // The clock is shared by the whole process and must not stay frozen after a test.
        ClockService::instance().setReal();
    }

    void startShowsPromptAndChangeHistory_data();
    void startShowsPromptAndChangeHistory();
    void machineInformation_data();
    void machineInformation();
    void openHistoryWithoutFiles();
    void openHistoryFile();
    void clearCurrentButton();
    void exportNeedsMountedStick();
    void exportCopiesTree();
    void deleteHistoryKeepsTodaysLoggerFolder();
    void logEndsWithPage();
};

void TestLogPage::startShowsPromptAndChangeHistory_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese interface") << false;
    QTest::newRow("English interface") << true;
}

void TestLogPage::startShowsPromptAndChangeHistory()
{
    QFETCH(bool, english);
    TestRoot root;
    // The UseEn file selects the English interface and has to exist before the page is built.
    if (english)
        root.writeFile("/home/dov/UseEn", "English\n");
    LogInfo page;
    QCOMPARE(page.historyView()->toPlainText(), QString("请先打开历史状态文件!"));
    QCOMPARE(page.findChild<QTabWidget *>("tabWidget")->currentIndex(), 0);
    // The Chinese interface starts with the change history, headed by 6.2.01; the English one
    // leaves that view empty.
    QCOMPARE(page.versionView()->toPlainText().startsWith("6.2.01"), !english);
    if (english)
        QVERIFY(page.versionView()->toPlainText().isEmpty());
}

void TestLogPage::machineInformation_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QByteArray>("procVersion");
    QTest::addColumn<QString>("kernelLine");
    // The expected line takes the word after "Linux version" and, in brackets, the text from the
    // first hash to the end of the line.
    QTest::newRow("6.2.01, kernel")
        << "6.2.01"
        << QByteArray("Linux version 3.2.0-panel (build@host) (gcc version 4.5.3) #12 PREEMPT Mon Jan 6 10:00:00 CST 2025\n")
        << "Kernel: 3.2.0-panel(12 PREEMPT Mon Jan 6 10:00:00 CST 2025)\n";
    // A second hash ends the bracketed text: "3 first # second" gives "3 first " with its trailing
    // blank.
    QTest::newRow("5.3.01, second hash")
        << "5.3.01" << QByteArray("Linux version 2.6.37 (a@b) #3 first # second\n") << "Kernel: 2.6.37(3 first )\n";
    // Without a version file the kernel line is left out altogether.
    QTest::newRow("no /proc/version") << "5.2.01-V1" << QByteArray() << "";
}

void TestLogPage::machineInformation()
{
    QFETCH(QString, profile);
    QFETCH(QByteArray, procVersion);
    QFETCH(QString, kernelLine);
    TestRoot root;
    if (!procVersion.isEmpty())
        root.writeFile("/proc/version", procVersion);
    // The selected profile is global, so the old one is kept and put back at the end for the tests
    // that follow.
    const BuildProfile &before = BuildProfile::current();
    BuildProfile::select(*BuildProfiles::byOutputName(profile));
    LogInfo page;
    const QString version = BuildProfile::current().machineInfoVersion();
    // The call is static and finds the live page by itself, so the page has to exist by now.
    LogInfo::showMachineInformation("QString SerialNum", version, "No:73");
    QCOMPARE(page.versionView()->toPlainText(),
             "Serial Number:QString SerialNum\nTasmirOden Ver:" + version + "\nFPGA Ver:No:73\n" + kernelLine);
    // Six characters cover the number without its suffix: "5.2.01-V1" is compared as "5.2.01".
    QVERIFY(version.startsWith(profile.left(6)));
    BuildProfile::select(before);
}

void TestLogPage::openHistoryWithoutFiles()
{
    TestRoot root;
    LogInfo page;
    // The page made the folder; take it away again, as on a panel that never logged.
    QDir(root.path("/home/dov/loginfo")).removeRecursively();
    page.on_pushButtonPreState_pressed();
    // With no files to choose from the page reports the count and creates no chooser.
    QCOMPARE(page.historyView()->toPlainText(), QString("目前历史文件数量为0个"));
    QVERIFY(!page.historyFileDialog());
}

void TestLogPage::openHistoryFile()
{
    TestRoot root;
    root.writeFile("/home/dov/loginfo/20260224.txt", "1. 08:00:00:开始打印\n2. 08:10:00:停止打印");
    LogInfo page;
    page.on_pushButtonPreState_pressed();
    MyFileDialog *chooser = page.historyFileDialog();
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->windowTitle(), QString("选择历史记录文件"));
    QCOMPARE(QDir(chooser->directory()).absolutePath(), root.path("/home/dov/loginfo"));
    // The start prompt goes as soon as the chooser opens, before anything is chosen.
    QVERIFY(page.historyView()->toPlainText().isEmpty());

    chooser->selectFile(root.path("/home/dov/loginfo/20260224.txt"));
    // Calling accept by name through the meta object works whatever its access level is.
    QMetaObject::invokeMethod(chooser, "accept");
    QCOMPARE(page.historyView()->toPlainText(), QString("1. 08:00:00:开始打印\n2. 08:10:00:停止打印"));
    // The cursor stands at the end, where the latest entries are.
    QVERIFY(page.historyView()->textCursor().atEnd());
    QCOMPARE(page.findChild<QLabel *>("labelPreFileName")->text(), QString("20260224.txt"));
    QCOMPARE(page.findChild<QTabWidget *>("tabWidget")->currentWidget()->objectName(), QString("tab_2"));

    // Opened again: the chooser is reused with one receiver, and the shown file stays until a new choice.
    page.on_pushButtonPreState_pressed();
    QCOMPARE(page.historyFileDialog(), chooser);
    QVERIFY(!page.historyView()->toPlainText().isEmpty());
    // Choosing note.log changes nothing: the label and the path still name 20260224.txt.
    root.writeFile("/home/dov/loginfo/note.log", "x");
    chooser->selectFile(root.path("/home/dov/loginfo/note.log"));
    QMetaObject::invokeMethod(chooser, "accept");
    QCOMPARE(page.findChild<QLabel *>("labelPreFileName")->text(), QString("20260224.txt"));
    QCOMPARE(page.historyFilePath(), root.path("/home/dov/loginfo/20260224.txt"));
}

void TestLogPage::clearCurrentButton()
{
    TestRoot root;
    LogInfo page;
    RunStatusLog::instance().addLine("开机");
    // Cancel comes first, to show that a refused clear leaves the day's file as it was.
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Cancel); });
    page.on_pushButtonClearCurrent_pressed();
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("1. 09:30:00:开机"));
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    page.on_pushButtonClearCurrent_pressed();
    // The second clear meets an empty log. Together the two leave the line once in the test file,
    // followed by two line ends, and the day's file empty.
    page.on_pushButtonClearCurrent_pressed();
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227test.txt"), QByteArray("1. 09:30:00:开机\n\n"));
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray());
    QCOMPARE(boxTexts().first(), QString("提示/是否确认将当前日志全部清除?"));
}

void TestLogPage::exportNeedsMountedStick()
{
    TestRoot root;
    root.writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n");
    LogInfo page;
    RunStatusLog::instance().addLine("开机");
    page.on_pushButtonExportFile_pressed();
    // No target folder may appear without a stick, or the export would fill the panel's own disk.
    QVERIFY(!QDir(root.path("/udisk")).exists());
    // The confirmation is asked before the stick is looked for, so both boxes appear.
    QCOMPARE(boxTexts(), (QStringList{"提示/是否确认将所有日志文件导出到U盘?", "警告/U盘未插入或无法识别,请重新插拔设备!"}));
}

void TestLogPage::exportCopiesTree()
{
    TestRoot root;
    mountStick(root);
    root.writeFile("/home/dov/loginfo/2026-02-26/app.log", "logger");
    // An older copy of the same name on the stick has to be replaced, not kept.
    root.writeFile("/udisk/log/20260227.txt", "old copy");
    LogInfo page;
    RunStatusLog::instance().addLine("开机");
    page.on_pushButtonExportFile_pressed();
    QCOMPARE(tree(root.path("/udisk/log")), (QStringList{"2026-02-26", "2026-02-26/app.log", "20260227.txt"}));
    QCOMPARE(root.readFile("/udisk/log/20260227.txt"), QByteArray("1. 09:30:00:开机"));
    QCOMPARE(boxTexts().last(), QString("提示/成功导出到U盘"));
}

void TestLogPage::deleteHistoryKeepsTodaysLoggerFolder()
{
    TestRoot root;
    // Only 2026-02-27/today.log is to survive from this list; the two test files go although their
    // names carry today's date, and so does README.
    for (const char *f : {"20260220.txt", "20260227_test.txt", "20260227test.txt", "2026-02-26/a.log",
                          "2026-02-26/deep/b.log", "2026-02-27/today.log", "README"})
        root.writeFile(QString("/home/dov/loginfo/") + f, "x");
    // Deleting must remove the link itself and leave the folder behind it alone, which keep.html
    // proves below.
    QFile::link(root.path("/home/dov/doc"), root.path("/home/dov/loginfo/link"));
    root.writeFile("/home/dov/doc/keep.html", "kept");
    LogInfo page;
    RunStatusLog::instance().addLine("开机");
    page.historyView()->setPlainText("shown");
    page.on_pushButtonClear_pressed();
    QCOMPARE(tree(root.path("/home/dov/loginfo")), (QStringList{"2026-02-27", "2026-02-27/today.log", "20260227.txt"}));
    // The log in use is kept with its line while the other files around it go.
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("1. 09:30:00:开机"));
    QCOMPARE(root.readFile("/home/dov/doc/keep.html"), QByteArray("kept"));
    QCOMPARE(page.historyView()->toPlainText(), QString("shown"));
}

void TestLogPage::logEndsWithPage()
{
    TestRoot root;
    {
        LogInfo page;
        QVERIFY(RunStatusLog::instance().isOpen());
        {
            // A second page takes the log over; the log ends with the page that shows it.
            LogInfo second;
            // Static calls reach the page created last, so the first view stays empty.
            LogInfo::setRunStatusText("a");
            QCOMPARE(second.currentView()->toPlainText(), QString("1. 09:30:00:a"));
            QVERIFY(page.currentView()->toPlainText().isEmpty());
        }
        // The log does not fall back to the first page, although that page still exists.
        QVERIFY(!RunStatusLog::instance().isOpen());
    }
    // With no page left both calls must return without effect, and the file keeps just the line
    // written before.
    LogInfo::setRunStatusText("b");
    LogInfo::showMachineInformation("a", "b", "c");
    QCOMPARE(root.readFile("/home/dov/loginfo/20260227.txt"), QByteArray("1. 09:30:00:a"));
}

QTEST_MAIN(TestLogPage)
#include "tst_logpage.moc"
