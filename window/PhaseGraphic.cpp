/*
 * Paints the phase graph from the bound parameter set, or just the white background when none is
 * bound. The baseline lies at two thirds of the widget's height and the high trace at one third,
 * with the sample curve scaled to fit between them. setLockedPhase() stores its values without
 * repainting, so the caller has to request an update.
 */
#include "window/PhaseGraphic.h"

#include "core/SysPara.h"

#include <QPainter>
#include <QPalette>

PhaseGraphic::PhaseGraphic(QWidget *parent)
    : QWidget(parent), graphPen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      graphBrush(Qt::SolidPattern)
{
    QPalette palette(Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // paintEvent() draws only lines and text, so the white background depends on this fill.
    setAutoFillBackground(true);
    setMinimumSize(626, 150);
}

void PhaseGraphic::setLockedPhase(bool shown, int value)
{
    lockMarkShown = shown;
    lockedPhaseValue = value;
}

void PhaseGraphic::paintEvent(QPaintEvent *)
{
    if (!sysPara)
        return;
    const SysStatus &st = sysPara->status;
    const FpgaStatus &fs = st.fpgaStatus;
    const int n = phaseCount;
    const int w = width() - 30;
    const int h = height();
    const int c = w / n;
    const int yb = 2 * h / 3;
    const int yt = h / 3;
    const int d = sysPara->para.printParaRegs.divideRatio;
    const int period = 2 * d;
    const int step = period / n;
    // Scales a position within the period of 2 * d to pixels, with d = 0 guarded against division
    // by zero. For w = 596, d = 16 and position 8 this gives 596 * 8 / 32 = 149, drawn at 159
    // because of the left margin of 10.
    const int xp = d ? w * int(fs.phaseWord20) / period : 0;
    const int xl = d ? lockedPhaseValue * w / period : 0;
    const int xa = w * int(fs.word42 & 0xFF) / n;
    const int xb = w * int(fs.word42 >> 8) / n;
    // Samples are stored low byte first: bytes 0x34, 0x12 read as 0x1234.
    auto sample = [&st](int k) { return int(st.phaseSamples[2 * k] | (st.phaseSamples[2 * k + 1] << 8)); };
    int top = 0;
    for (int k = 0; k < n; ++k)
        top = qMax(top, sample(k));

    QPainter painter(this);
    graphPen.setColor(Qt::red);
    painter.setPen(graphPen);
    auto label = [&](int x, int k) {
        const QString text = QString::number(k * step);
        painter.drawText(x - 4 * int(text.length()), yb + 20, text);
    };
    for (int k = 0; k < 64; ++k) {
        const int x = columnX(k, w, n);
        // Bits run from the lowest up within each byte, so column 10 is bit 2 of byte 1.
        const int bit = (fs.phaseResult24[k / 8] >> (k % 8)) & 1;
        if (bit)
            painter.drawLine(x, yt, x + c, yt);
        painter.drawLine(x, yb, x + c, yb);
        if (k % 8 == 0) {
            painter.drawLine(x, yb - 5, x, yb + 5);
            label(x, k);
        }
        if (top) {
            // The largest sample reaches a third of the height: with h = 150 and top = 200, a
            // sample of 100 rises 25 pixels.
            const int h0 = h * sample(k) / (3 * top);
            // The modulo joins the last phase to the first, as the samples cover one repeating
            // period.
            const int h1 = h * sample((k + 1) % n) / (3 * top);
            painter.drawLine(x, yb - h0, x + c, yb - h1);
        } else {
            painter.drawLine(x, yb, x + c, yb);
        }
    }
    const int x64 = columnX(64, w, n);
    painter.drawLine(x64, yb - 5, x64, yb + 5);
    label(x64, 64);
    painter.drawText(20, yt - 10, QString::number(top));
    painter.drawLine(xp + 10, yb + 10, xp + 10, yt - 10);

    graphPen.setColor(Qt::blue);
    // The painter holds its own copy of the pen, so a changed colour takes effect only after
    // another setPen().
    painter.setPen(graphPen);
    painter.drawLine(xa + 7, yb + 10, xa + 13, yb - 30);
    painter.drawLine(xb + 13, yb + 10, xb + 7, yb - 30);
    if (lockMarkShown) {
        graphPen.setColor(Qt::green);
        painter.setPen(graphPen);
        painter.drawLine(xl + 10, yb + 5, xl + 10, yt - 5);
    }
}
