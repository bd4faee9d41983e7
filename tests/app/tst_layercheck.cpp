#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The include check of scripts/check_layers.sh, run on the tree and on a copy of it with one
// include planted.
class TestLayerCheck : public QObject {
    Q_OBJECT
private slots:
    void treeIsClean();
    void plantedInclude_data();
    void plantedInclude();

private:
    static int runCheck(const QString &root, QString *output);
    static bool copySources(const QString &to);
};

int TestLayerCheck::runCheck(const QString &root, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", {QString(TARVEL_SOURCE_DIR) + "/scripts/check_layers.sh", root});
    if (!p.waitForFinished(60000))
        return -1;
    *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool TestLayerCheck::copySources(const QString &to)
{
    const QDir src(TARVEL_SOURCE_DIR);
    for (const char *folder : {"app", "builds", "core", "editors", "input", "machine", "net", "platform", "print",
                               "settings"}) {
        if (!src.exists(folder))
            continue;
        QDirIterator it(src.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + "/" + src.relativeFilePath(file);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
    }
    return true;
}

void TestLayerCheck::treeIsClean()
{
    QString out;
    QCOMPARE(runCheck(TARVEL_SOURCE_DIR, &out), 0);
    QVERIFY2(out.contains("no back-edge"), qPrintable(out));
}

void TestLayerCheck::plantedInclude_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("backEdge");

    QTest::newRow("platform -> print") << "platform/SimHead.cpp" << "#include \"print/PrintData.h\"" << true;
    QTest::newRow("core -> machine") << "core/DevOp.cpp" << "#include \"machine/InkJetPrinter.h\"" << true;
    QTest::newRow("core -> builds") << "core/SysPara.cpp" << "#include \"builds/BuildProfiles.h\"" << true;
    QTest::newRow("core -> app") << "core/Public.h" << "  #  include \"app/Globals.h\"" << true;
    QTest::newRow("net -> editors") << "net/ModbusTcp.cpp" << "#include \"editors/TextEditOption.h\"" << true;
    QTest::newRow("input -> print") << "input/MyInputMethod.cpp" << "#include \"print/MainWindow.h\"" << true;
    QTest::newRow("ui -> machine") << "print/MainWindow.cpp" << "#include \"machine/InkJetPrinter.h\"" << true;
    QTest::newRow("machine -> app") << "machine/InkJetPrinter.cpp" << "#include \"app/Globals.h\"" << true;
    QTest::newRow("Modbus core -> platform") << "net/modbus/mb.cpp" << "#include \"platform/PanelPaths.h\"" << true;
    QTest::newRow("Modbus core -> Qt") << "net/modbus/mbtcp.cpp" << "#include <QString>" << true;
    QTest::newRow("form names a widget above") << "core/LogInfo.ui" << "<header>print/MainWindow.h</header>"
                                               << true;
    QTest::newRow("core -> <machine/...>") << "core/DevOp.cpp" << "#include <machine/InkJetPrinter.h>" << true;
    QTest::newRow("platform -> <print/...>") << "platform/SimHead.cpp" << "#include<print/PrintData.h>" << true;
    QTest::newRow("Modbus core -> <core/...>") << "net/modbus/mb.cpp" << "#include <core/DevOp.h>" << true;
    QTest::newRow("platform -> <net/...> of the tree") << "platform/SimHead.cpp" << "#include <net/ModbusTcp.h>"
                                                       << true;
    QTest::newRow("platform -> <net/modbus/...>") << "platform/SimHead.cpp" << "#include <net/modbus/mb.h>"
                                                  << false;
    QTest::newRow("Modbus core -> system <net/if.h>") << "net/modbus/mbtcp.cpp" << "#include <net/if.h>" << false;
    QTest::newRow("platform -> system <sys/...>") << "platform/SimHead.cpp" << "#include <sys/socket.h>" << false;
    QTest::newRow("core -> <QtCore/...>") << "core/DevOp.cpp" << "#include <QtCore/QString>" << false;
    QTest::newRow("ui -> net") << "print/MainWindow.cpp" << "#include \"net/ModbusTcp.h\"" << false;
    QTest::newRow("editors <-> print") << "editors/TextEditOption.cpp" << "#include \"print/PrintData.h\""
                                       << false;
    QTest::newRow("machine -> input") << "machine/InkJetPrinter.cpp" << "#include \"input/MyInputMethod.h\""
                                      << false;
    QTest::newRow("app -> builds") << "app/Startup.cpp" << "#include \"builds/BuildProfiles.h\"" << false;
    QTest::newRow("commented out") << "platform/SimHead.cpp" << "// #include \"print/PrintData.h\"" << false;
}

void TestLayerCheck::plantedInclude()
{
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(bool, backEdge);

    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(copySources(copy.path()));
    QFile f(copy.path() + "/" + file);
    QVERIFY2(f.exists(), qPrintable(file));
    QVERIFY(f.open(QIODevice::Append));
    f.write("\n" + line.toUtf8() + "\n");
    f.close();

    QString out;
    const int rc = runCheck(copy.path(), &out);
    QCOMPARE(rc, backEdge ? 1 : 0);
    QCOMPARE(out.contains(file + ":"), backEdge);
}

QTEST_GUILESS_MAIN(TestLayerCheck)
#include "tst_layercheck.moc"
