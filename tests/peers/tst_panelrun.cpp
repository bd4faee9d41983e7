// The panel's build (armhf, scripts/build-panel.sh) run under qemu-arm on the simulated panel:
// the reference build and the oldest one, each in a root of its own, through the self-check,
// answering a libmodbus master, printing the message the master opens, and ending in order on
// SIGTERM. The armhf root shows the programs one CPU, as the panel has, so the Modbus port
// takes its single-core waits.
//   TARVEL_PANEL_BUILD  the cross build (default <source>/build-panel)
//   TARVEL_ARMHF_ROOT   its library root (default /opt/tarvel-armhf)
//   TARVEL_REQUIRE_PANEL=1  a missing panel build fails instead of skipping
//   TARVEL_KEEP_RUNS    a folder for the print marks and logs

#include "LineController.h"

#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

const QStringList Versions = {"6.2.01", "5.2.01-V1"};
const QSize Screen(800, 600);

QString panelBuild()
{
    return qEnvironmentVariable("TARVEL_PANEL_BUILD", QStringLiteral(TARVEL_SOURCE_DIR "/build-panel"));
}

QString armhfRoot() { return qEnvironmentVariable("TARVEL_ARMHF_ROOT", QStringLiteral("/opt/tarvel-armhf")); }

struct Panel {
    std::unique_ptr<ProgramRun> program;
    quint16 vncPort = 0;
    QString failure;            // first step that went wrong
};

} // namespace

class TestPanelRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void runsOnThePanelsArchitecture_data();
    void runsOnThePanelsArchitecture();

private:
    std::vector<Panel> m_panels;
};

void TestPanelRun::initTestCase()
{
    const QString bin = panelBuild() + "/bin";
    if (!QFileInfo(bin + "/6.2.01/Tarvel").isExecutable() || QStandardPaths::findExecutable("qemu-arm").isEmpty()) {
        if (qEnvironmentVariable("TARVEL_REQUIRE_PANEL") == "1")
            QFAIL(qPrintable("no panel build in " + bin + " or no qemu-arm"));
        QSKIP("no panel build (scripts/build-panel.sh) or no qemu-arm");
    }
    QFile online(armhfRoot() + "/sys/devices/system/cpu/online");
    QVERIFY2(online.open(QIODevice::ReadOnly) && online.readAll().trimmed() == "0",
             "the armhf root does not show one CPU");

    const QImage tankIcon = line::tankOpenIcon();
    QVERIFY2(!tankIcon.isNull(), "no tank-open button on the main screen");
    const QList<quint16> ports = freePorts(4 * int(Versions.size()));
    for (int i = 0; i < Versions.size(); ++i) {
        Panel panel;
        panel.program = std::make_unique<ProgramRun>(Versions[i]);
        ProgramRun &program = *panel.program;
        program.setBuild(bin, {"qemu-arm", "-L", armhfRoot()});
        panel.vncPort = ports[4 * i + 3];
        QVERIFY(line::prepare(program, panel.vncPort, Screen));
        QVERIFY2(program.start(ports.mid(4 * i, 3)), qPrintable(Versions[i]));
        m_panels.push_back(std::move(panel));
    }
    std::vector<ProgramRun *> programs;
    for (Panel &panel : m_panels)
        programs.push_back(panel.program.get());
    // The self-check takes 6000 ticks; emulated, they stretch.
    QVERIFY2(waitForSelfChecks(programs, 400000), "self-checks did not end");
    // Both tanks travel at once; the productions follow one by one.
    for (Panel &panel : m_panels)
        panel.failure = line::openTank(*panel.program, panel.vncPort, Screen, tankIcon);
}

void TestPanelRun::cleanupTestCase()
{
    for (Panel &panel : m_panels) {
        panel.program->keepForInspection();
        panel.program->stop();
    }
    m_panels.clear();
}

void TestPanelRun::runsOnThePanelsArchitecture_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Versions.size(); ++i)
        QTest::newRow(qPrintable(Versions[i])) << i;
}

void TestPanelRun::runsOnThePanelsArchitecture()
{
    QFETCH(int, index);
    QVERIFY(index < int(m_panels.size()));
    Panel &panel = m_panels[index];
    ProgramRun &program = *panel.program;
    QVERIFY2(panel.failure.isEmpty(), qPrintable(panel.failure));
    QVERIFY2(program.running(), qPrintable(program.exitText()));

    // The Modbus service answers: input register 86 is preset to 1 at start.
    const QList<quint16> regs = program.readInputRegisters(86, 1);
    QCOMPARE(regs.size(), 1);
    QCOMPARE(regs[0], quint16(1));

    const QString failure = line::runProduction(program, 180000);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QImage mark(program.path("/sim/print.png"));
    QVERIFY2(!mark.isNull(), qPrintable(program.version() + ": no print.png"));
    QVERIFY2(line::markedDots(mark) > 100, qPrintable(program.version() + ": no ink in print.png"));

    // A stop from the service manager: the parameters saved, the services joined, exit 0.
    const QString sysPara = program.path("/home/dov/conf/sysPara.bin");
    QFile::remove(sysPara);
    QVERIFY(::kill(pid_t(program.processId()), SIGTERM) == 0);
    QVERIFY2(program.endsCleanly(60000), qPrintable(program.exitText()));
    QCOMPARE(QFileInfo(sysPara).size(), qint64(2664));
    QVERIFY2(program.diagnosticLog().contains("ending in order"), qPrintable(program.diagnosticLog().right(2000)));
}

QTEST_MAIN(TestPanelRun)
#include "tst_panelrun.moc"
