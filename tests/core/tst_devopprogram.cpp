// The whole program on the device panel in a root without any device file: it starts, logs the
// failed opens and keeps running.

#include "TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

class TestDevOpProgram : public QObject {
    Q_OBJECT
private slots:
    void runsWithoutDevices();
};

namespace {
// Log files sit in dated subfolders, so the search goes down the tree. A file that can't be opened
// adds nothing, and a missing folder gives an empty result.
QByteArray readLogs(const QString &folder)
{
    QByteArray all;
    QDirIterator it(folder, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}
} // namespace

void TestDevOpProgram::runsWithoutDevices()
{
    const QString program = QString(TARVEL_BIN_DIR) + "/6.2.01/Tarvel";
    if (!QFile::exists(program))
        QSKIP("the 6.2.01 program is not built");
    TestRoot root;
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The root is a temporary tree, so the program finds no device files there and its opens fail
    // as the test expects.
    env.insert("TARVEL_ROOT", root.root());
    env.insert("TARVEL_PANEL", "device");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(root.path("/home/dov"));
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, {});
    QVERIFY(proc.waitForStarted(10000));

    const QStringList expected{"fpga_driver false.", "pwm_sp open error,ret: -1", "pwm_ink open error,ret: -1"};
    QByteArray logs;
    QElapsedTimer t;
    t.start();
    auto allLogged = [&] {
        // The files are read from the start in each pass, because the program may add lines
        // between two polls.
        logs = readLogs(root.path("/home/dov/loginfo")) + proc.readAll();
        for (const QString &line : expected)
            if (!logs.contains(line.toUtf8()))
                return false;
        return true;
    };
    // Polling ends at the last expected line, after 30 seconds or when the program exits. The
    // check below then runs once more and shows the final 2000 bytes on failure.
    while (!allLogged() && t.elapsed() < 30000 && proc.state() == QProcess::Running)
        QTest::qWait(200);
    QVERIFY2(allLogged(), logs.right(2000).constData());
    // Two failed opens are expected for this device, so one missing or extra attempt fails here.
    QCOMPARE(logs.count("pwm_sp open error,ret: -1"), 2);

    // Past the start-up wait the control loop runs on a panel without devices.
    QTest::qWait(5000);
    QCOMPARE(proc.state(), QProcess::Running);
    // The program doesn't end by itself. Waiting after the kill lets it go before its root folder
    // is removed.
    proc.kill();
    proc.waitForFinished(5000);
}

QTEST_MAIN(TestDevOpProgram)
#include "tst_devopprogram.moc"
