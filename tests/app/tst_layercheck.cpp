/*
 * Tests two shell scripts by running them as child processes and judging their exit code and
 * output. One group of tests runs them on the real source tree and build folder, the other on
 * temporary folders holding a known violation or a permitted case. runCheck() is the common path
 * to the scripts, while copySources() and buildArchive() prepare the temporary input. Each data
 * row makes its own folder, so rows share no state. The TARVEL_ macros have to be defined by the
 * build, and bash must be installed.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The include check of scripts/check_layers.sh, run on the tree and on a copy of it with one
// include planted; the symbol check of scripts/check_symbols.sh, run on this build's layer
// archives and on two small archives of two layers.
class TestLayerCheck : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls the private slots in the order declared. A slot ending in _data is not a test
    // itself but fills the rows for the test of the same name.
    void treeIsClean();
    void plantedInclude_data();
    void plantedInclude();
    void archivesAreClean();
    void plantedSymbol_data();
    void plantedSymbol();

private:
    // Returns the script's exit code, or -1 if it did not start, ran too long or crashed. The
    // output is written only when the process has finished.
    static int runCheck(const QString &script, const QString &folder, QString *output);
    static bool buildArchive(const QString &dir, const QString &layer, const QString &source);
    static bool copySources(const QString &to);
};

// Runs scripts/<script> on one folder (nm as the build found it).
int TestLayerCheck::runCheck(const QString &script, const QString &folder, QString *output)
{
    QProcess p;
    // Puts error output into the same stream, so a message is found whichever channel the script
    // writes to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A process environment replaces the inherited one completely, so it starts as a copy of the
    // current one; with NM alone, the script would lose PATH.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NM", TARVEL_NM);
    p.setProcessEnvironment(env);
    // The arguments go to bash as separate items, so a folder name with spaces stays one argument.
    p.start("bash", {QString(TARVEL_SOURCE_DIR) + "/scripts/" + script, folder});
    if (!p.waitForFinished(60000))
        return -1;
    *output = QString::fromUtf8(p.readAll());
    // The exit code has a meaning only after a normal exit, hence the check of the exit status
    // first.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Compiles one source into dir/libtarvel_<layer>.a.
bool TestLayerCheck::buildArchive(const QString &dir, const QString &layer, const QString &source)
{
    // The layer name is part of each file name, so two layers can be built in the same folder. For
    // core this gives core.cpp, core.o and libtarvel_core.a.
    const QString src = dir + "/" + layer + ".cpp";
    const QString obj = dir + "/" + layer + ".o";
    QFile f(src);
    if (!f.open(QIODevice::WriteOnly) || f.write(source.toUtf8()) < 0)
        return false;
    // Closing writes out the buffered text before the compiler opens the file.
    f.close();
    QProcess cc;
    cc.setProcessChannelMode(QProcess::MergedChannels);
    // With -c nothing is linked, so a source may call a function it does not define. That
    // unresolved name in the object file is what the symbol check has to find.
    cc.start(TARVEL_CXX, {"-O0", "-c", src, "-o", obj});
    if (!cc.waitForFinished(60000) || cc.exitCode() != 0) {
        // Puts the compiler's message into the test log, as the caller sees only false.
        qWarning("%s", cc.readAll().constData());
        return false;
    }
    QProcess ar;
    ar.start(TARVEL_AR, {"rcs", dir + "/libtarvel_" + layer + ".a", obj});
    return ar.waitForFinished(60000) && ar.exitStatus() == QProcess::NormalExit && ar.exitCode() == 0;
}

// Copies the listed source folders and not the scripts, which runCheck() takes from the real tree.
// A new layer folder has to be added to the list before a row can plant an include in it. The
// target must be fresh, because QFile::copy() does not overwrite.
bool TestLayerCheck::copySources(const QString &to)
{
    const QDir src(TARVEL_SOURCE_DIR);
    for (const char *folder : {"app", "builds", "core", "editors", "input", "machine", "net", "platform", "print",
                               "settings", "window"}) {
        // A folder that is absent is skipped and is no failure. If a row needs a file from it,
        // plantedInclude() fails at its own existence check.
        if (!src.exists(folder))
            continue;
        QDirIterator it(src.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Keeps the path relative to the source root, so core/DevOp.cpp lands in core/ of the
            // copy and still belongs to the same layer.
            const QString target = to + "/" + src.relativeFilePath(file);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
    }
    return true;
}

// Also the base for the planted rows: those that expect no back-edge can pass only while the tree
// itself has none. Looking for the phrase as well as exit code 0 shows that the script reached its
// verdict.
void TestLayerCheck::treeIsClean()
{
    QString out;
    QCOMPARE(runCheck("check_layers.sh", TARVEL_SOURCE_DIR, &out), 0);
    QVERIFY2(out.contains("no back-edge"), qPrintable(out));
}

// Each row names an existing file, the line to append to it, and whether the script must reject
// the result. Rows with false matter as much as those with true, since they catch a check that has
// become too strict.
void TestLayerCheck::plantedInclude_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("backEdge");

    QTest::newRow("platform -> print") << "platform/SimHead.cpp" << "#include \"print/PrintData.h\"" << true;
    QTest::newRow("core -> machine") << "core/DevOp.cpp" << "#include \"machine/ControlLoop.h\"" << true;
    QTest::newRow("core -> builds") << "core/SysPara.cpp" << "#include \"builds/BuildProfiles.h\"" << true;
    // Blanks before and after the # are legal for the preprocessor, so the script has to accept
    // them too.
    QTest::newRow("core -> app") << "core/Public.h" << "  #  include \"app/Globals.h\"" << true;
    QTest::newRow("net -> editors") << "net/ModbusTcp.cpp" << "#include \"editors/TextEditOption.h\"" << true;
    QTest::newRow("input -> print") << "input/MyInputMethod.cpp" << "#include \"print/MainWindow.h\"" << true;
    QTest::newRow("net -> machine") << "net/ModbusTcp.cpp" << "#include \"machine/ControlLoop.h\"" << true;
    QTest::newRow("machine -> window") << "machine/ControlLoop.cpp" << "#include \"window/InkJetPrinter.h\"" << true;
    QTest::newRow("machine -> print") << "machine/AlarmWatch.cpp" << "#include \"print/MainWindow.h\"" << true;
    QTest::newRow("machine -> settings") << "machine/ControlLoop.h" << "#include \"settings/PrintSetting.h\""
                                         << true;
    QTest::newRow("machine -> editors") << "machine/StickTransfers.cpp" << "#include \"editors/PicEdit.h\"" << true;
    QTest::newRow("machine -> input") << "machine/ControlLoop.cpp" << "#include \"input/MyInputMethod.h\"" << true;
    // Angle brackets do not excuse an include that names a folder of the tree.
    QTest::newRow("machine -> <window/...>") << "machine/RemoteExchange.cpp" << "#include <window/SystemManage.h>"
                                             << true;
    QTest::newRow("machine -> builds") << "machine/ControlLoop.cpp" << "#include \"builds/BuildProfiles.h\"" << true;
    QTest::newRow("machine -> app") << "machine/ControlLoop.cpp" << "#include \"app/Globals.h\"" << true;
    QTest::newRow("Modbus core -> platform") << "net/modbus/mb.cpp" << "#include \"platform/PanelPaths.h\"" << true;
    QTest::newRow("Modbus core -> Qt") << "net/modbus/mbtcp.cpp" << "#include <QString>" << true;
    // A form file can create a dependency through its header element, with no #include line at
    // all.
    QTest::newRow("form names a widget above") << "window/LogInfo.ui" << "<header>app/Globals.h</header>"
                                               << true;
    QTest::newRow("core -> <machine/...>") << "core/DevOp.cpp" << "#include <machine/ControlLoop.h>" << true;
    // The blank after the word include is missing on purpose; this is still a valid directive.
    QTest::newRow("platform -> <print/...>") << "platform/SimHead.cpp" << "#include<print/PrintData.h>" << true;
    QTest::newRow("Modbus core -> <core/...>") << "net/modbus/mb.cpp" << "#include <core/DevOp.h>" << true;
    // This row and the next two show that the prefix net/ alone does not decide. From platform,
    // net/ModbusTcp.h is rejected but net/modbus/mb.h is allowed, and net/if.h is a system header.
    QTest::newRow("platform -> <net/...> of the tree") << "platform/SimHead.cpp" << "#include <net/ModbusTcp.h>"
                                                       << true;
    QTest::newRow("platform -> <net/modbus/...>") << "platform/SimHead.cpp" << "#include <net/modbus/mb.h>"
                                                  << false;
    QTest::newRow("Modbus core -> system <net/if.h>") << "net/modbus/mbtcp.cpp" << "#include <net/if.h>" << false;
    QTest::newRow("platform -> system <sys/...>") << "platform/SimHead.cpp" << "#include <sys/socket.h>" << false;
    QTest::newRow("core -> <QtCore/...>") << "core/DevOp.cpp" << "#include <QtCore/QString>" << false;
    // Widget classes count as a layer of their own: core, net, platform and machine are refused
    // them, while the input row further down is allowed one.
    QTest::newRow("core -> <QWidget>") << "core/DevOp.cpp" << "#include <QWidget>" << true;
    QTest::newRow("net -> <QtWidgets/...>") << "net/ModbusTcp.cpp" << "#include <QtWidgets/QLabel>" << true;
    QTest::newRow("platform -> <QMessageBox>") << "platform/SimHead.cpp" << "#include <QMessageBox>" << true;
    // QAction moved from the widgets module to the gui module in Qt 6, so it is not treated as a
    // widget class.
    QTest::newRow("platform -> <QAction> of the gui module") << "platform/SimHead.cpp" << "#include <QAction>"
                                                             << false;
    QTest::newRow("machine -> <QWidget>") << "machine/ControlLoop.cpp" << "#include <QWidget>" << true;
    QTest::newRow("machine -> <QtWidgets/...>") << "machine/Machine.h" << "#include <QtWidgets/QDialog>" << true;
    QTest::newRow("machine -> <QMessageBox>") << "machine/MainScreenLink.h" << "#include <QMessageBox>" << true;
    QTest::newRow("input -> <QWidget>") << "input/InputMethod.cpp" << "#include <QWidget>" << false;
    // This row and those after it are permitted directions or lines that must be ignored, and each
    // expects exit code 0.
    QTest::newRow("ui -> net") << "print/MainWindow.cpp" << "#include \"net/ModbusTcp.h\"" << false;
    QTest::newRow("editors <-> print") << "editors/TextEditOption.cpp" << "#include \"print/PrintData.h\""
                                       << false;
    QTest::newRow("ui -> machine") << "print/MainWindow.cpp" << "#include \"machine/ControlLoop.h\"" << false;
    QTest::newRow("input -> machine") << "input/MyInputMethod.cpp" << "#include \"machine/MainScreenLink.h\""
                                      << false;
    QTest::newRow("machine -> net") << "machine/ControlLoop.cpp" << "#include \"net/ModbusTcp.h\"" << false;
    QTest::newRow("window -> input") << "window/InkJetPrinter.cpp" << "#include \"input/MyInputMethod.h\""
                                      << false;
    QTest::newRow("app -> builds") << "app/Startup.cpp" << "#include \"builds/BuildProfiles.h\"" << false;
    QTest::newRow("commented out") << "platform/SimHead.cpp" << "// #include \"print/PrintData.h\"" << false;
}

void TestLayerCheck::plantedInclude()
{
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(bool, backEdge);

    // Removed when the function ends, including an early return from a failed QVERIFY, so the next
    // row starts from an unchanged copy.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(copySources(copy.path()));
    QFile f(copy.path() + "/" + file);
    // Opening for append would create a missing file. Without this check, a renamed source would
    // go unnoticed and the row would test a file of its own making.
    QVERIFY2(f.exists(), qPrintable(file));
    QVERIFY(f.open(QIODevice::Append));
    // The leading line break keeps the planted line apart from the last line of a file that does
    // not end in one.
    f.write("\n" + line.toUtf8() + "\n");
    f.close();

    QString out;
    const int rc = runCheck("check_layers.sh", copy.path(), &out);
    // Compares with exactly 1, so a script that could not run, reported as -1, does not pass for
    // one that found a violation.
    QCOMPARE(rc, backEdge ? 1 : 0);
    // Checks both ways: the planted file must be named when a back-edge is expected and must not
    // be named otherwise.
    QCOMPARE(out.contains(file + ":"), backEdge);
}

// Reads the archives already present in TARVEL_BUILD_DIR and builds none, so the layers have to be
// built before this test runs.
void TestLayerCheck::archivesAreClean()
{
    QString out;
    QCOMPARE(runCheck("check_symbols.sh", TARVEL_BUILD_DIR, &out), 0);
    QVERIFY2(out.contains("no back-edge"), qPrintable(out));
}

// lower and upper name the two layers, and the sources decide which one calls the other. An empty
// report means that the pair must be accepted.
void TestLayerCheck::plantedSymbol_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("lowerSource");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("upperSource");
    QTest::addColumn<QString>("report");

    // Declares the function without defining it, which leaves tank::start() undefined in the
    // calling archive. The definition comes from the other string, placed in the other layer.
    const QString callsStart = "namespace tank { void start(); }\nvoid run() { tank::start(); }\n";
    const QString definesStart = "namespace tank { void start() {} }\n";
    QTest::newRow("core calls machine") << "core" << callsStart << "machine" << definesStart
                                        << "core needs tank::start() from machine";
    // Covers a variable instead of a function, so its name appears in the report without
    // parentheses.
    QTest::newRow("platform reads app's pointer")
        << "platform" << "extern int *g_window;\nint peek() { return *g_window; }\n"
        << "app" << "int *g_window = nullptr;\n" << "platform needs g_window from app";
    QTest::newRow("machine calls builds") << "machine" << callsStart << "builds" << definesStart
                                          << "machine needs tank::start() from builds";
    QTest::newRow("machine calls ui") << "machine" << callsStart << "ui" << definesStart
                                      << "machine needs tank::start() from ui";
    QTest::newRow("machine calls input") << "machine" << callsStart << "input" << definesStart
                                         << "machine needs tank::start() from input";
    // The same two sources with the roles swapped: the upper layer now calls down, which is
    // allowed.
    QTest::newRow("ui calls machine") << "machine" << definesStart << "ui" << callsStart << "";
    QTest::newRow("machine calls core") << "core" << definesStart << "machine" << callsStart << "";
    // The lower source leaves twice<int>(int) undefined, and the explicit instantiation above
    // defines it as a weak symbol. The row expects such a weak definition not to count as a
    // dependency on the upper layer.
    QTest::newRow("template instance weak above")
        << "core" << "template <class T> T twice(T);\nint run() { return twice(2); }\n"
        << "machine" << "template <class T> T twice(T x) { return 2 * x; }\ntemplate int twice<int>(int);\n" << "";
}

// Builds each layer separately and never links them, so an undefined name in one cannot stop the
// test. The folder holds just these two archives when the script runs.
void TestLayerCheck::plantedSymbol()
{
    QFETCH(QString, lower);
    QFETCH(QString, lowerSource);
    QFETCH(QString, upper);
    QFETCH(QString, upperSource);
    QFETCH(QString, report);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(buildArchive(dir.path(), lower, lowerSource));
    QVERIFY(buildArchive(dir.path(), upper, upperSource));

    QString out;
    const int rc = runCheck("check_symbols.sh", dir.path(), &out);
    QCOMPARE(rc, report.isEmpty() ? 0 : 1);
    // For an accepted pair the exit code alone decides, and the output is not examined.
    if (!report.isEmpty())
        QVERIFY2(out.contains(report), qPrintable(out));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in this source.
QTEST_GUILESS_MAIN(TestLayerCheck)
#include "tst_layercheck.moc"
