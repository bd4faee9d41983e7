#include "builds/BuildProfiles.h"
#include "TestRoot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// Starts a real deliverable in an empty root and looks at what it leaves behind.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void everyDeliverableIsBuilt_data();
    void everyDeliverableIsBuilt();
    void startWritesDiagnosticLogInsideRoot();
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
    for (int i = 0; i < 100 && text.isEmpty(); ++i) {
        QTest::qWait(100);
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(f.readAll());
    }
    proc.terminate();
    if (!proc.waitForFinished(5000)) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    QVERIFY2(!text.isEmpty(), qPrintable(log));
    static const QRegularExpression line(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [0-3] (DEBUG   |WARNING |CRITICAL|FATAL   ) .+$)");
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QVERIFY(text.contains("6.2.01_Tevo_2026-02-27_09:50:25_Std"));
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
