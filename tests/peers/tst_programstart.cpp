// The seven deliverables started as the program, in real time, with a power controller on a
// socat pair at <root>/dev/ttyO4 and a pty at <root>/dev/ttyUSB0: the start-up's reply wait
// runs the event loop while the control tick is live, where a half-built window crashes.

#include "PowerResponder.h"
#include "ProgramRun.h"
#include "SocatPair.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QStringList Versions = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};
const QString SelfCheckDone = QStringLiteral("自检完成!!!");

struct Panel {
    std::unique_ptr<ProgramRun> program;
    std::unique_ptr<SocatPair> powerPair;
    std::unique_ptr<SocatPair> usbPair;
    std::unique_ptr<PowerResponder> controller;
};

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void selfCheckModbusAndHeartbeat_data();
    void selfCheckModbusAndHeartbeat();

private:
    std::vector<Panel> m_panels;
};

void TestProgramStart::initTestCase()
{
    // All seven run side by side, so the test lasts one self-check.
    const QList<quint16> ports = freePorts(3 * int(Versions.size()));
    for (int i = 0; i < Versions.size(); ++i) {
        Panel panel;
        panel.program = std::make_unique<ProgramRun>(Versions[i]);
        panel.powerPair = std::make_unique<SocatPair>(panel.program->path("/dev/ttyO4"), panel.program->path("/tmp/power"));
        panel.usbPair = std::make_unique<SocatPair>(panel.program->path("/dev/ttyUSB0"), panel.program->path("/tmp/usb"));
        QVERIFY(panel.powerPair->start());
        QVERIFY(panel.usbPair->start());
        panel.controller = std::make_unique<PowerResponder>(panel.powerPair->peerEnd(), QByteArray("PS\x01", 3), 5);
        QVERIFY(panel.controller->isOpen());
        QVERIFY2(panel.program->start(ports.mid(3 * i, 3)), qPrintable(Versions[i]));
        m_panels.push_back(std::move(panel));
    }

    // The self-check takes 6000 ticks; a loaded machine stretches it.
    QElapsedTimer t;
    t.start();
    for (;;) {
        int done = 0;
        for (const Panel &panel : m_panels) {
            QVERIFY2(panel.program->running(), qPrintable(panel.program->exitText()));
            done += panel.program->diagnosticLog().contains(SelfCheckDone) ? 1 : 0;
        }
        if (done == int(m_panels.size()) || t.elapsed() > 200000)
            break;
        QTest::qWait(1000);
    }
}

void TestProgramStart::cleanupTestCase()
{
    for (Panel &panel : m_panels)
        panel.program->stop();
    m_panels.clear();
}

void TestProgramStart::selfCheckModbusAndHeartbeat_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Versions.size(); ++i)
        QTest::newRow(qPrintable(Versions[i])) << i;
}

void TestProgramStart::selfCheckModbusAndHeartbeat()
{
    QFETCH(int, index);
    QVERIFY(index < int(m_panels.size()));
    Panel &panel = m_panels[index];
    ProgramRun &program = *panel.program;

    QVERIFY2(program.running(), qPrintable(program.exitText()));
    const QString log = program.diagnosticLog();
    QVERIFY2(log.contains(SelfCheckDone), qPrintable(program.version() + ": no end of the self-check"));
    QVERIFY(!log.contains("uart for power not open!"));

    // The Modbus service answers: input register 86 is preset to 1 at start.
    const QList<quint16> regs = program.readInputRegisters(86, 1);
    QCOMPARE(regs.size(), 1);
    QCOMPARE(regs[0], quint16(1));

    // The controller was asked once for the power source, then heard "PU" every 10 s.
    const QList<QPair<qint64, QByteArray>> heard = panel.controller->commands();
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.first().second, QByteArray("PS"));
    QList<qint64> beats;
    for (int i = 1; i < heard.size(); ++i) {
        QCOMPARE(heard[i].second, QByteArray("PU"));
        beats << heard[i].first;
    }
    QVERIFY2(beats.size() >= 2, qPrintable(QString("%1 heartbeats").arg(beats.size())));
    for (int i = 1; i < beats.size(); ++i) {
        const qint64 gap = beats[i] - beats[i - 1];
        QVERIFY2(gap >= 9000 && gap <= 30000, qPrintable(QString("heartbeat gap %1 ms").arg(gap)));
    }
    QVERIFY2(program.running(), qPrintable(program.exitText()));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
