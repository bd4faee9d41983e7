// The seven deliverables started as the program, in real time, on a root without serial links:
// the simulated panel plays the power controller and the RTU line itself, so the program goes
// through its serial code as on a panel and never finds its power port closed.

#include "ProgramRun.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {
const QStringList Versions = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};
}

class TestProgramSimPeers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownPeers_data();
    void ownPeers();

private:
    std::vector<std::unique_ptr<ProgramRun>> m_programs;
};

// The power source the simulated controller reports to each build.
static int sourceFor(int index) { return index % 2 ? 1 : 2; }

void TestProgramSimPeers::initTestCase()
{
    const QList<quint16> ports = freePorts(3 * int(Versions.size()));
    for (int i = 0; i < Versions.size(); ++i) {
        auto program = std::make_unique<ProgramRun>(Versions[i]);
        program->setEnvironment("TARVEL_SIM_POWER_SOURCE", QString::number(sourceFor(i)));
        QVERIFY2(program->start(ports.mid(3 * i, 3)), qPrintable(Versions[i]));
        m_programs.push_back(std::move(program));
    }
    QVERIFY(waitForSelfChecks(m_programs, 200000));
}

void TestProgramSimPeers::cleanupTestCase()
{
    for (auto &program : m_programs)
        program->stop();
    m_programs.clear();
}

void TestProgramSimPeers::ownPeers_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Versions.size(); ++i)
        QTest::newRow(qPrintable(Versions[i])) << i;
}

void TestProgramSimPeers::ownPeers()
{
    QFETCH(int, index);
    QVERIFY(index < int(m_programs.size()));
    ProgramRun &program = *m_programs[size_t(index)];
    QVERIFY2(program.running(), qPrintable(program.exitText()));
    const QString log = program.diagnosticLog();
    QVERIFY(log.contains(ProgramRun::selfCheckDoneText()));
    // The port opened, the query was answered, ten-second heartbeats went out without a word.
    QVERIFY(!log.contains("uart for power is not open!"));
    QVERIFY(!log.contains("uart for power not open!"));
    QVERIFY2(log.contains(QString("power by: %1").arg(sourceFor(index))), qPrintable(program.version()));
    QCOMPARE(program.readInputRegisters(86, 1), QList<quint16>{1});
}

QTEST_GUILESS_MAIN(TestProgramSimPeers)
#include "tst_programsimpeers.moc"
