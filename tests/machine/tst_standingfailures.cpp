// Failures no box reports stand on the main screen's status line and get one run-status line
// until they are mended: a background save that cannot reach the disk, a file-transfer port
// that another program holds.

#include "ScreenWindowRig.h"

#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "net/filetranseceiver.h"
#include "platform/FailureNotices.h"
#include "platform/SaveWorker.h"

#include <QDir>
#include <QLabel>
#include <QTcpServer>
#include <QTextEdit>
#include <QtTest>

namespace {

QString statusLine(const ScreenWindowRig &rig) { return rig.screen->findChild<QLabel *>("labelRunStatus")->text(); }

int logLinesWith(const QString &text) { return int(RunStatusLog::instance().text().count(text)); }

QString dayFile()
{
    SaveWorker::instance().flush();
    QFile f(RunStatusLog::dayFile(ClockService::instance().today()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TstStandingFailures : public QObject {
    Q_OBJECT
private slots:
    void init() { FailureNotices::instance().clear(); }
    void cleanup() { FailureNotices::instance().clear(); }
    void backgroundSaveFails();
    void filePortTaken();
};

// The record folder replaced by a file: no one, root included, can write below it.
void TstStandingFailures::backgroundSaveFails()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown);
    QVERIFY(rig.screen);
    ScreenWindowRig::run(200);
    const QString conf = rig.root.path("/home/dov/conf");
    QVERIFY(QDir().rename(conf, conf + ".aside"));
    QVERIFY(rig.root.writeFile("/home/dov/conf", "not a folder"));
    const QString notice = "保存失败：sysPara.bin";

    // Twice, as the tick saves: one run-status line, the status line keeps the notice.
    for (int i = 0; i < 2; ++i) {
        {
            SaveWorker::Background tick;
            rig.store->saveParaToFile();
        }
        SaveWorker::instance().flush();
        ScreenWindowRig::run(50);
        QVERIFY2(statusLine(rig).contains(notice), qPrintable(statusLine(rig)));
    }
    QCOMPARE(logLinesWith(notice), 1);
    QVERIFY(dayFile().contains(notice));
    // Whatever the line says next, the notice stays after it, in red.
    rig.screen->setRunStatus("打印中");
    QCOMPARE(statusLine(rig), "打印中  " + notice);
    QVERIFY(rig.screen->findChild<QLabel *>("labelRunStatus")->styleSheet().contains("red"));
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        rig.window->grab().save(shots + "/save-failed.png");

    // The folder back: the next save mends it and the line says only its own text again.
    QVERIFY(QFile::remove(conf));
    QVERIFY(QDir().rename(conf + ".aside", conf));
    {
        SaveWorker::Background tick;
        rig.store->saveParaToFile();
    }
    SaveWorker::instance().flush();
    ScreenWindowRig::run(50);
    QCOMPARE(statusLine(rig), QString("打印中"));
    QCOMPARE(logLinesWith(notice), 1);
}

// In real time with the simulated panel's peers: the file-transfer service's port is held by
// another listener before the window starts.
void TstStandingFailures::filePortTaken()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::Any, 0));
    const quint16 taken = holder.serverPort();
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime, {},
                        [taken](InkJetPrinter::Config &c) { c.fileServerPort = taken; });
    QVERIFY(rig.screen);
    QVERIFY(!rig.window->fileServer->isListening());
    const QString notice = QString("文件传输服务无法使用端口 %1").arg(taken);
    QTRY_VERIFY2(statusLine(rig).contains(notice), qPrintable(statusLine(rig)));
    QTRY_COMPARE(logLinesWith(notice), 1);
    QTRY_VERIFY(dayFile().contains(notice));
    // The spare service on its own free port says nothing.
    QVERIFY(rig.window->spareFileServer->isListening());
    QCOMPARE(FailureNotices::instance().standing(), QStringList{notice});
    QTest::qWait(500);   // the tick and the refreshes go on; the notice stays
    QVERIFY(statusLine(rig).contains(notice));
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        rig.window->grab().save(shots + "/file-port-taken.png");
}

QTEST_MAIN(TstStandingFailures)
#include "tst_standingfailures.moc"
