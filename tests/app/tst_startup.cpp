/*
 * Launches the built Tarvel program as a child process and judges it from outside, by its files,
 * its log and its exit status. One test only looks into the output folder of each build; the other
 * two start the 6.2.01 binary with TARVEL_ROOT set to a temporary folder and with Qt's offscreen
 * platform, so no display is needed. The child shares no memory with the test, so both poll the
 * dated log under that root until the awaited text appears or time runs out.
 */
#include "builds/BuildProfiles.h"
#include "TestRoot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// Starts a real deliverable in an empty root and looks at what it leaves behind.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void everyDeliverableIsBuilt_data();
    void everyDeliverableIsBuilt();
    void startWritesDiagnosticLogInsideRoot();
    void terminationIsOrderly_data();
    void terminationIsOrderly();
};

void TestStartup::everyDeliverableIsBuilt_data()
{
    QTest::addColumn<QString>("output");
    for (const BuildProfile *p : BuildProfiles::all())
        QTest::newRow(p->outputName) << QString::fromLatin1(p->outputName);
}

void TestStartup::everyDeliverableIsBuilt()
{
    QFETCH(QString, output);
    const QString dir = QString(TARVEL_BIN_DIR) + "/" + output;
    QVERIFY2(QFileInfo(dir + "/Tarvel").isExecutable(), qPrintable(dir));
    // A failing check leaves the function, so only the first missing file of a build is named.
    for (const char *qm : {"english.qm", "turkey.qm", "spanish.qm", "thai.qm", "vena.qm", "farsi.qm", "qt_zh_CN.qm"})
        QVERIFY2(QFile::exists(dir + "/" + qm), qm);
}

void TestStartup::startWritesDiagnosticLogInsideRoot()
{
    QTemporaryDir root;
    QTemporaryDir outside;   // stands for the host's home: nothing may appear there
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVEL_ROOT", root.path());
    env.remove("TARVEL_PANEL");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", outside.path());
    // With these set, paths derived from them would bypass HOME, and a stray file would land where
    // the last check does not look.
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_CACHE_HOME");
    env.remove("XDG_CONFIG_HOME");
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(outside.path());
    proc.start(QString(TARVEL_BIN_DIR) + "/6.2.01/Tarvel", {});
    QVERIFY(proc.waitForStarted(5000));

    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QString log = root.path() + "/home/dov/loginfo/" + day + "/log.txt";
    QString text;
    // At most 100 rounds of 100 ms, ten seconds; until the child has created the log, open() fails
    // and text stays empty.
    for (int i = 0; i < 100 && text.isEmpty(); ++i) {
        QTest::qWait(100);
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(f.readAll());
    }
    // The child is stopped before the checks, because a failing check returns at once.
    proc.terminate();
    if (!proc.waitForFinished(5000)) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    QVERIFY2(!text.isEmpty(), qPrintable(log));
    // The level is padded to eight characters and followed by a space, so WARNING has two spaces
    // before its text.
    static const QRegularExpression line(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [0-3] (DEBUG   |WARNING |CRITICAL|FATAL   ) .+$)");
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QVERIFY(text.contains("6.2.01_Tevo_2026-02-27_09:50:25_Std"));
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestStartup::terminationIsOrderly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestStartup::terminationIsOrderly()
{
    // A stop from the service manager: the program saves its parameters, joins its
    // services and exits normally, instead of dying of the signal.
    QFETCH(int, signalNumber);
    QTemporaryDir root;
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVEL_ROOT", root.path());
    env.remove("TARVEL_PANEL");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    proc.setProcessEnvironment(env);
    proc.start(QString(TARVEL_BIN_DIR) + "/6.2.01/Tarvel", {});
    QVERIFY(proc.waitForStarted(5000));

    const QString log = root.path() + "/home/dov/loginfo/" + QDate::currentDate().toString("yyyy-MM-dd") + "/log.txt";
    auto logText = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // Up and serving: the file-transfer services have started.
    for (int i = 0; i < 150 && !logText().contains("tftp server on"); ++i)
        QTest::qWait(100);
    QVERIFY2(logText().contains("tftp server on"), qPrintable(logText()));
    const QString sysPara = root.path() + "/home/dov/conf/sysPara.bin";
    // Removes a copy written during start-up, so that a file found after the exit must have been
    // written later than this.
    QFile::remove(sysPara);

    ::kill(pid_t(proc.processId()), signalNumber);
    // The result is kept before kill(), so a child that had to be killed still fails the test.
    const bool ended = proc.waitForFinished(15000);
    if (!ended)
        proc.kill();
    QVERIFY(ended);
    // A process that dies of the signal reports CrashExit; NormalExit shows that the signal was
    // handled.
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proc.exitCode(), 0);
    // A missing file has size 0 and fails here too.
    QCOMPARE(QFileInfo(sysPara).size(), qint64(2664));
    QVERIFY2(logText().contains("ending in order"), qPrintable(logText().right(2000)));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
