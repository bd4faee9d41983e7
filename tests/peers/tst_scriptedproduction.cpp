// The seven deliverables started as the program on the simulated panel, in real time, each
// run through a short production the way a line controller and an operator would: the
// self-check, the reclaim tank opened by a tap on the screen (VNC), counter 1 set, a message
// "ABC 123" with the counter opened and printing started, paused and stopped over Modbus TCP
// (libmodbus), three products. Each leaves its print mark and its logs in its root.

#include "LineController.h"
#include "PowerResponder.h"
#include "SocatPair.h"

#include "builds/BuildProfiles.h"
#include "core/BuildProfile.h"
#include "net/ModbusTcp.h"

#include <QApplication>
#include <QMap>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QStringList Versions = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};
const QSize Screen(800, 600);

struct Panel {
    std::unique_ptr<ProgramRun> program;
    std::unique_ptr<SocatPair> powerPair;
    std::unique_ptr<SocatPair> usbPair;
    std::unique_ptr<PowerResponder> controller;
    quint16 vncPort = 0;
    QString failure;            // first step that went wrong
};

QString readText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestScriptedProduction : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void production_data();
    void production();
    void buildsDiffer();
    void orderlyStopKeepsCounts();

private:
    std::vector<Panel> m_panels;
};

void TestScriptedProduction::initTestCase()
{
    const QImage tankIcon = line::tankOpenIcon();
    QVERIFY2(!tankIcon.isNull(), "no tank-open button on the main screen");

    const QList<quint16> ports = freePorts(4 * int(Versions.size()));
    for (int i = 0; i < Versions.size(); ++i) {
        Panel panel;
        panel.program = std::make_unique<ProgramRun>(Versions[i]);
        ProgramRun &program = *panel.program;
        panel.vncPort = ports[4 * i + 3];
        QVERIFY(line::prepare(program, panel.vncPort, Screen));
        panel.powerPair = std::make_unique<SocatPair>(program.path("/dev/ttyO4"), program.path("/tmp/power"));
        panel.usbPair = std::make_unique<SocatPair>(program.path("/dev/ttyUSB0"), program.path("/tmp/usb"));
        QVERIFY(panel.powerPair->start());
        QVERIFY(panel.usbPair->start());
        panel.controller = std::make_unique<PowerResponder>(panel.powerPair->peerEnd(), QByteArray("PS\x01", 3), 5);
        QVERIFY(panel.controller->isOpen());
        QVERIFY2(program.start(ports.mid(4 * i, 3)), qPrintable(Versions[i]));
        m_panels.push_back(std::move(panel));
    }

    std::vector<ProgramRun *> programs;
    for (Panel &panel : m_panels)
        programs.push_back(panel.program.get());
    QVERIFY2(waitForSelfChecks(programs, 240000), "self-checks did not end");

    // The operator opens the seven tanks one after the other; while they travel, the line
    // controller runs the productions.
    for (Panel &panel : m_panels)
        panel.failure = line::openTank(*panel.program, panel.vncPort, Screen, tankIcon);
    for (Panel &panel : m_panels)
        if (panel.failure.isEmpty())
            panel.failure = line::runProduction(*panel.program);
}

void TestScriptedProduction::cleanupTestCase()
{
    for (Panel &panel : m_panels) {
        panel.program->keepForInspection();
        panel.program->stop();
    }
    m_panels.clear();
}

void TestScriptedProduction::production_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("identification");
    QTest::addColumn<bool>("counterGroupTrace");
    const QStringList ids = {"Tarvel 6.2.01 \"6.2.01_Tevo_2026-02-27_09:50:25_Std\"",
                             "Tarvel build 6.1.01 \"6.1.01_Tevo_2026-01-20_09:01:35_Std\"",
                             "Tarvel build 5.12.01 \"5.12.01_Tevo_2026-01-18_10:34:12_Std\"",
                             "Tarvel build 5.6.01 \"5.6.01_Tevo_2025-06-13_14:05:58_Std\"",
                             "Tarvel build 5.3.01 \"5.3.01_Tevo_2025-03-28_16:33:44_Std\"",
                             "Tarvel build 5.2.01 edition V1 \"5.2.01_Tevo_V1_2025-03-08_15:47:37_Std\"",
                             "Tarvel build 5.2.01 edition V2 \"5.2.01_Tevo_V2_2025-03-28_10:43:32_Std\""};
    for (int i = 0; i < Versions.size(); ++i)
        QTest::newRow(qPrintable(Versions[i])) << i << ids[i] << (i < 3);
}

void TestScriptedProduction::production()
{
    QFETCH(int, index);
    QFETCH(QString, identification);
    QFETCH(bool, counterGroupTrace);
    QVERIFY(index < int(m_panels.size()));
    Panel &panel = m_panels[index];
    ProgramRun &program = *panel.program;
    QVERIFY2(panel.failure.isEmpty(), qPrintable(panel.failure));
    QVERIFY2(program.running(), qPrintable(program.exitText()));

    // The mark of the last product: the message with its counter.
    const QImage mark(program.path("/sim/print.png"));
    QVERIFY2(!mark.isNull(), qPrintable(program.version() + ": no print.png"));
    QVERIFY(line::markedDots(mark) > 100);

    // The run-status log tells the production in its order.
    const QString runStatus = readText(program.runStatusFile());
    int at = 0;
    for (const QString &step : {QStringLiteral("自检完成!!!"), QStringLiteral("开始打印"), QStringLiteral("暂停打印"),
                                QStringLiteral("停止打印")}) {
        const int found = runStatus.indexOf(step, at);
        QVERIFY2(found >= 0, qPrintable(program.version() + ": no " + step + " after the earlier steps"));
        at = found;
    }
    QCOMPARE(runStatus.count(QStringLiteral("开始打印")), 1);

    // The build names itself in its diagnostic log; the print page's reload after the message
    // was opened traces the counter segments in the builds that keep that trace.
    const QString log = program.diagnosticLog();
    QVERIFY2(log.contains(identification), qPrintable(identification));
    QCOMPARE(log.contains("PrintupdateSysParaToUI"), counterGroupTrace);
}

// The outputs side by side: the marks are the same in every build; the reference build alone
// loads the print parameters when the print page fills at start.
void TestScriptedProduction::buildsDiffer()
{
    QCOMPARE(int(m_panels.size()), Versions.size());
    // The mark carries counter 1, and the pause lands after the third product or, on a slow
    // run, one later: builds that printed as many products made the same mark.
    QMap<int, QImage> markOf;
    QList<int> startCompiles;
    for (const Panel &panel : m_panels) {
        const QImage mark(panel.program->path("/sim/print.png"));
        QVERIFY(!mark.isNull());
        line::Master master(panel.program->modbusPort());
        QVERIFY(master.connected);
        const int products = master.input(line::InProductCount, 2);
        QVERIFY(products >= 3);
        const QImage reference = markOf.value(products, mark);
        markOf.insert(products, mark);
        QVERIFY2(mark == reference, qPrintable(panel.program->version() + ": another mark"));
        const QString runStatus = readText(panel.program->runStatusFile());
        startCompiles << int(runStatus.left(runStatus.indexOf(QStringLiteral("开始自检"))).count("dotNumPerCol"));
    }
    for (int i = 2; i < startCompiles.size(); ++i)
        QCOMPARE(startCompiles[i], startCompiles[1]);
    QCOMPARE(startCompiles[0], startCompiles[1] + 1);
    QVERIFY(markOf.lastKey() - markOf.firstKey() <= 1);
}

// A system shut-down ends the program with SIGTERM: the products of the run reach the stored
// total (record offset 368), and the next start keeps them.
void TestScriptedProduction::orderlyStopKeepsCounts()
{
    QVERIFY(!m_panels.empty());
    Panel &panel = m_panels[0];
    ProgramRun &program = *panel.program;
    QVERIFY2(panel.failure.isEmpty(), qPrintable(panel.failure));
    int products = -1;
    {
        line::Master master(program.modbusPort());
        QVERIFY(master.connected);
        products = master.input(line::InProductCount, 2);
    }
    QVERIFY2(products >= 3, qPrintable(QString::number(products)));

    const QString record = program.path("/home/dov/conf/sysPara.bin");
    auto recordWord = [&record](int offset) {
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly) || f.size() != 2664 || !f.seek(offset))
            return qint64(-1);
        const QByteArray b = f.read(4);
        return b.size() == 4 ? qint64(qFromLittleEndian<qint32>(b.constData())) : qint64(-1);
    };
    enum { StoredTotal = 368, PowerOnCount = 1016 };
    QVERIFY2(program.endInOrder(), qPrintable(program.exitText()));
    QCOMPARE(recordWord(StoredTotal), qint64(products));

    // Started again, it saves the record at the start of its self-check (one more power-on)
    // and at its own end: the total is still there and nothing was added twice.
    const qint64 powerOns = recordWord(PowerOnCount);
    QVERIFY(program.start(freePorts(3)));
    QVERIFY(line::waitFor([&] { return recordWord(PowerOnCount) == powerOns + 1; }, 60000));
    QCOMPARE(recordWord(StoredTotal), qint64(products));
    QVERIFY2(program.endInOrder(), qPrintable(program.exitText()));
    QCOMPARE(recordWord(StoredTotal), qint64(products));
}

QTEST_MAIN(TestScriptedProduction)
#include "tst_scriptedproduction.moc"
