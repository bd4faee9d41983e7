// Record files that cannot be saved leave a log line with the file and the device's error.

#include "SimStoreRig.h"
#include "core/RunStatusLog.h"
#include "platform/FileTransfer.h"
#include "platform/PanelPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

class TestSaveFileLog : public QObject {
    Q_OBJECT
private slots:
    void failedSaveIsLogged_data();
    void failedSaveIsLogged();
};

void TestSaveFileLog::failedSaveIsLogged_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target");   // panel path; a folder stands in its place
    QTest::newRow("store parameters") << "store" << QString(SysPara::SysParaFile);
    QTest::newRow("run-status day file") << "runstatus" << "/home/dov/loginfo/day.txt";
    QTest::newRow("file copy") << "copy" << "/home/dov/copy.bin";
}

void TestSaveFileLog::failedSaveIsLogged()
{
    QFETCH(QString, writer);
    QFETCH(QString, target);
    SimStoreRig rig(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    const QString host = PanelPaths::resolve(target);
    // A folder at the target path makes opening it for writing fail, so each writer stops at the
    // open step. A plain file there has to go first, since mkpath cannot make a folder over it.
    QFile::remove(host);
    QVERIFY(QDir().mkpath(host));
    QVERIFY(rig.root.writeFile("/home/dov/source.bin", "abc"));

    // Has to be registered before the writer runs: QtTest then swallows the matching warning, and
    // fails the row if it does not arrive. The path is escaped because its dots would otherwise
    // match any character.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^saving " + QRegularExpression::escape(host) + " failed \\(open\\): .+"));
    if (writer == "store") {
        rig.store->saveParaToFile();
    } else if (writer == "runstatus") {
        QVERIFY(!RunStatusLog::writeWhole(host, "text"));
    } else {
        QVERIFY(!FileTransfer::copyReplacing(rig.root.path("/home/dov/source.bin"), host));
    }
    // The failed save must not have replaced or removed the folder.
    QVERIFY(QFileInfo(host).isDir());
}

QTEST_GUILESS_MAIN(TestSaveFileLog)
#include "tst_savefilelog.moc"
