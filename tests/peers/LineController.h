#pragma once

// What a line controller and an operator do to a deliverable started as the program on the
// simulated panel: a message "ABC 123" with a counter in its root, the reclaim tank opened by a
// tap on the screen (VNC), then over Modbus TCP (libmodbus) counter 1 set, the message opened
// and printing started, three products, paused and stopped.

#include "ProgramRun.h"
#include "TestRoot.h"
#include "VncPointer.h"

#include "core/DevOp.h"
#include "editors/TextMessageDocument.h"
#include "window/InkJetPrinter.h"

#include <QAbstractButton>
#include <QDate>
#include <QImage>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace line {

enum : int {
    HoldPrintCommand = 55,
    HoldFileName = 56,          // 56..105, two bytes a register, low byte first
    HoldCounterBlock = 111,     // 111..132, applied by a write of 133
    HoldCounterApply = 133,
    InFileName = 2,             // 2..51, as the file name
    InPrintState = 52,
    InCounter1End = 62,
    InProductCount = 84,
};

// The icon of the main screen's tank-open button, as the window draws it.
inline QImage tankOpenIcon()
{
    TestRoot root(true);
    hadGetIndoorTemperature = 0;
    auto window = std::make_unique<InkJetPrinter>(nullptr, nullptr, freeWindowPorts());
    window->stopControlTick();
    auto *button = window->findChild<QAbstractButton *>("pushButtonReclaimTanOpen");
    return button ? button->icon().pixmap(button->iconSize()).toImage() : QImage();
}

// The message "abc" of the doc folder: "ABC 123" and a four-digit counter.
inline bool writeMessage(const ProgramRun &program)
{
    QDir().mkpath(program.path("/home/dov/doc"));
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>ABC 123 ") + TextMessageDocument::digitTag(7, 4, 13, 28, 7) + QStringLiteral("</p>"));
    QTextDocumentWriter writer(program.path("/home/dov/doc/abc"), "HTML");
    return writer.write(&doc);
}

// A program made ready for the line: the panel's files and the message in its root, a VNC
// screen on vncPort, two products a second while printing.
inline bool prepare(ProgramRun &program, quint16 vncPort, const QSize &screen)
{
    program.installPanelFiles();
    program.setPlatform(QString("vnc:size=%1x%2:port=%3").arg(screen.width()).arg(screen.height()).arg(vncPort));
    program.setEnvironment("TARVEL_SIM_PRODUCTS_PER_S", "2");
    return writeMessage(program);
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
    Master(const Master &) = delete;
    Master &operator=(const Master &) = delete;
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

inline bool waitFor(const std::function<bool()> &done, int timeoutMs, int stepMs = 250)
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

// Black dots of a print mark (square rows of the head).
inline int markedDots(const QImage &mark)
{
    int n = 0;
    const QImage g = mark.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += qGray(g.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

// Taps the tank-open button of the program's VNC screen; the failure, or empty.
inline QString openTank(const ProgramRun &program, quint16 vncPort, const QSize &screen, const QImage &tankIcon)
{
    VncPointer finger;
    QPoint button;
    if (!finger.connectTo(vncPort) || finger.screenSize() != screen)
        return program.version() + ": no VNC screen";
    if ((button = VncPointer::find(finger.grab(), tankIcon)).isNull())
        return program.version() + ": tank button not on the screen";
    if (!finger.tap(button))
        return program.version() + ": tap not sent";
    return QString();
}

// The production over Modbus once the tank was tapped open; the step that failed, or empty.
// startWithinMs: how long the tank may take to open (the start only counts once it is).
inline QString runProduction(const ProgramRun &program, int startWithinMs = 90000)
{
    auto fail = [&](const QString &step) { return program.version() + ": " + step; };
    Master line(program.modbusPort());
    if (!line.connected)
        return fail("Modbus not answering");

    // The message first: opening it brings the message's own counter settings, which the FPGA
    // takes with the next write, so counter 1 is set once the message is open.
    std::vector<uint16_t> name(50, 0);
    const QByteArray file = "abc";
    for (int i = 0; i < file.size(); ++i)
        name[i / 2] |= uint16_t(quint8(file[i]) << (8 * (i % 2)));
    if (!line.write(HoldFileName, name))
        return fail("file name refused");
    if (!waitFor([&] { return line.input(InFileName, 2) == int(name[0] | quint32(name[1]) << 16); }, 10000))
        return fail("message not opened");

    // Counter 1 from 1 to 9999 in steps of 1, reloaded now: its start and end, its step, then
    // the apply register (the block's other writes would start counter 2 and code updates).
    const std::vector<uint16_t> counterStartEnd = {1, 1, 0, 0, 0, 9999, 0, 0};   // 111..118
    if (!line.write(HoldCounterBlock, counterStartEnd) || !line.write(122, {1, 0}) || !line.write(HoldCounterApply, 0))
        return fail("counter block refused");
    if (!waitFor([&] { return line.input(InCounter1End, 2) == 9999; }, 10000))
        return fail("counter 1 not set");

    const bool started = waitFor([&] {
        line.write(HoldPrintCommand, 1);
        return waitFor([&] { return line.input(InPrintState) == 1; }, 3000);
    }, startWithinMs, 0);
    if (!started)
        return fail("printing never started");
    const int first = line.input(InProductCount, 2);
    if (!waitFor([&] { return line.input(InProductCount, 2) >= first + 3; }, 30000))
        return fail("three products not counted");
    if (!line.write(HoldPrintCommand, 2) || !waitFor([&] { return line.input(InPrintState) == 2; }, 10000))
        return fail("pause not taken");
    if (!line.write(HoldPrintCommand, 3) || !waitFor([&] { return line.input(InPrintState) == 3; }, 10000))
        return fail("stop not taken");
    return QString();
}

} // namespace line
