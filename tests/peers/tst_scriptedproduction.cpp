// The seven deliverables started as the program on the simulated panel, in real time, each
// run through a short production the way a line controller and an operator would: the
// self-check, the reclaim tank opened by a tap on the screen (VNC), counter 1 set, a message
// "ABC 123" with the counter opened and printing started, paused and stopped over Modbus TCP
// (libmodbus), three products. Each leaves its print mark and its logs in its root.

#include "FreePorts.h"
#include "PowerResponder.h"
#include "ProgramRun.h"
#include "SocatPair.h"
#include "TestRoot.h"
#include "VncPointer.h"

#include "builds/BuildProfiles.h"
#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "editors/TextMessageDocument.h"
#include "machine/InkJetPrinter.h"
#include "net/ModbusTcp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QImage>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QStringList Versions = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};
const QSize Screen(800, 600);

enum : int {
    HoldPrintCommand = 55,
    HoldFileName = 56,          // 56..105, two bytes a register, low byte first
    HoldCounterBlock = 111,     // 111..132, applied by a write of 133
    HoldCounterApply = 133,
    InPrintState = 52,
    InProductCount = 84,
};

struct Panel {
    std::unique_ptr<ProgramRun> program;
    std::unique_ptr<SocatPair> powerPair;
    std::unique_ptr<SocatPair> usbPair;
    std::unique_ptr<PowerResponder> controller;
    quint16 vncPort = 0;
    QString failure;            // first step that went wrong
};

// The icon of the main screen's tank-open button, as the window draws it.
QImage tankOpenIcon()
{
    TestRoot root(true);
    hadGetIndoorTemperature = 0;
    auto window = std::make_unique<InkJetPrinter>(nullptr, nullptr, freeWindowPorts());
    window->stopControlTick();
    auto *button = window->findChild<QAbstractButton *>("pushButtonReclaimTanOpen");
    return button ? button->icon().pixmap(button->iconSize()).toImage() : QImage();
}

void writeMessage(const ProgramRun &program)
{
    QDir().mkpath(program.path("/home/dov/doc"));
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>ABC 123 ") + TextMessageDocument::digitTag(7, 4, 13, 28, 7) + QStringLiteral("</p>"));
    QTextDocumentWriter writer(program.path("/home/dov/doc/abc"), "HTML");
    QVERIFY(writer.write(&doc));
}

struct Master {
    explicit Master(quint16 port) : ctx(modbus_new_tcp("127.0.0.1", port))
    {
        if (ctx) {
            modbus_set_response_timeout(ctx, 3, 0);
            connected = modbus_connect(ctx) == 0;
        }
    }
    ~Master()
    {
        if (ctx) {
            modbus_close(ctx);
            modbus_free(ctx);
        }
    }
    bool write(int reg, quint16 value) { return connected && modbus_write_register(ctx, reg, value) == 1; }
    bool write(int first, const std::vector<uint16_t> &v)
    {
        return connected && modbus_write_registers(ctx, first, int(v.size()), v.data()) == int(v.size());
    }
    int input(int reg, int n = 1)
    {
        uint16_t v[2] = {0, 0};
        if (!connected || modbus_read_input_registers(ctx, reg, n, v) != n)
            return -1;
        return n == 2 ? int(v[0] | (quint32(v[1]) << 16)) : v[0];
    }
    modbus_t *ctx;
    bool connected = false;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs, int stepMs = 250)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(stepMs);
    }
    return true;
}

QString readText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The run-status log of today.
QString runStatusFile(const ProgramRun &program)
{
    return program.path("/home/dov/loginfo/" + QDate::currentDate().toString("yyyyMMdd") + ".txt");
}

// Black dots of a print mark (square rows of the head).
int markedDots(const QImage &mark)
{
    int n = 0;
    const QImage g = mark.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += qGray(g.pixel(x, y)) < 128 ? 1 : 0;
    return n;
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

private:
    void runProduction(Panel &panel);
    std::vector<Panel> m_panels;
};

void TestScriptedProduction::initTestCase()
{
    const QImage tankIcon = tankOpenIcon();
    QVERIFY2(!tankIcon.isNull(), "no tank-open button on the main screen");

    const QList<quint16> ports = freePorts(4 * int(Versions.size()));
    for (int i = 0; i < Versions.size(); ++i) {
        Panel panel;
        panel.program = std::make_unique<ProgramRun>(Versions[i]);
        ProgramRun &program = *panel.program;
        program.installPanelFiles();
        writeMessage(program);
        panel.vncPort = ports[4 * i + 3];
        program.setPlatform(QString("vnc:size=%1x%2:port=%3").arg(Screen.width()).arg(Screen.height()).arg(panel.vncPort));
        program.setEnvironment("TARVEL_SIM_PRODUCTS_PER_S", "2");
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
    for (Panel &panel : m_panels) {
        VncPointer finger;
        QPoint button;
        if (!finger.connectTo(panel.vncPort) || finger.screenSize() != Screen)
            panel.failure = panel.program->version() + ": no VNC screen";
        else if ((button = VncPointer::find(finger.grab(), tankIcon)).isNull())
            panel.failure = panel.program->version() + ": tank button not on the screen";
        else if (!finger.tap(button))
            panel.failure = panel.program->version() + ": tap not sent";
    }
    for (Panel &panel : m_panels)
        if (panel.failure.isEmpty())
            runProduction(panel);
}

void TestScriptedProduction::runProduction(Panel &panel)
{
    ProgramRun &program = *panel.program;
    auto fail = [&](const QString &step) {
        if (panel.failure.isEmpty())
            panel.failure = program.version() + ": " + step;
    };

    Master line(program.modbusPort());
    if (!line.connected)
        return fail("Modbus not answering");

    // Counter 1 from 1 to 9999 in steps of 1, reloaded now: its start and end, its step, then
    // the apply register (the block's other writes would start counter 2 and code updates).
    const std::vector<uint16_t> counterStartEnd = {1, 1, 0, 0, 0, 9999, 0, 0};   // 111..118
    if (!line.write(HoldCounterBlock, counterStartEnd) || !line.write(122, {1, 0}) || !line.write(HoldCounterApply, 0))
        return fail("counter block refused");

    std::vector<uint16_t> name(50, 0);
    const QByteArray file = "abc";
    for (int i = 0; i < file.size(); ++i)
        name[i / 2] |= uint16_t(quint8(file[i]) << (8 * (i % 2)));
    if (!line.write(HoldFileName, name))
        return fail("file name refused");

    // The tank takes its travel time; the start only counts once it is open.
    const bool started = waitFor([&] {
        line.write(HoldPrintCommand, 1);
        return waitFor([&] { return line.input(InPrintState) == 1; }, 3000);
    }, 90000, 0);
    if (!started)
        return fail("printing never started");
    const int first = line.input(InProductCount, 2);
    if (!waitFor([&] { return line.input(InProductCount, 2) >= first + 3; }, 30000))
        return fail("three products not counted");
    if (!line.write(HoldPrintCommand, 2) || !waitFor([&] { return line.input(InPrintState) == 2; }, 10000))
        return fail("pause not taken");
    if (!line.write(HoldPrintCommand, 3) || !waitFor([&] { return line.input(InPrintState) == 3; }, 10000))
        return fail("stop not taken");
}

void TestScriptedProduction::cleanupTestCase()
{
    for (Panel &panel : m_panels) {
        // The run is kept for a person to look at when asked to.
        const QString keep = qEnvironmentVariable("TARVEL_KEEP_RUNS");
        if (!keep.isEmpty()) {
            const QString to = keep + "/" + panel.program->version();
            QDir().mkpath(to);
            QFile::copy(panel.program->path("/sim/print.png"), to + "/print.png");
            QFile::copy(runStatusFile(*panel.program), to + "/runstatus.txt");
            QFile log(to + "/log.txt");
            if (log.open(QIODevice::WriteOnly))
                log.write(panel.program->diagnosticLog().toUtf8());
        }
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
    QVERIFY(markedDots(mark) > 100);

    // The run-status log tells the production in its order.
    const QString runStatus = readText(runStatusFile(program));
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
    const QImage reference(m_panels[0].program->path("/sim/print.png"));
    QVERIFY(!reference.isNull());
    QList<int> startCompiles;
    for (const Panel &panel : m_panels) {
        const QImage mark(panel.program->path("/sim/print.png"));
        QVERIFY2(mark == reference, qPrintable(panel.program->version() + ": another mark"));
        const QString runStatus = readText(runStatusFile(*panel.program));
        startCompiles << int(runStatus.left(runStatus.indexOf(QStringLiteral("开始自检"))).count("dotNumPerCol"));
    }
    for (int i = 2; i < startCompiles.size(); ++i)
        QCOMPARE(startCompiles[i], startCompiles[1]);
    QCOMPARE(startCompiles[0], startCompiles[1] + 1);
}

QTEST_MAIN(TestScriptedProduction)
#include "tst_scriptedproduction.moc"
