#include "print/PrintTextDisplay.h"

#include "core/CharRamPool.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "print/CharRamData.h"
#include "print/PrintData.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
qint64 power10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Smallest index whose place value 10^(n-1-index) is <= v; 0 when v is 0.
int firstSignificant(qint64 v, int n)
{
    if (v <= 0)
        return 0;
    for (int i = 0; i < n; ++i)
        if (power10(n - 1 - i) <= v)
            return i;
    return 0;
}

QString digitsText(qint64 v, int n)
{
    return QStringLiteral("%1").arg(v, qMax(0, n), 10, QLatin1Char('0'));
}

QColor variableColour(int type)
{
    switch (type) {
    case 7: case 37: case 57: case 67:
        return Qt::black;           // counter 1
    case 8: case 38: case 58: case 68:
        return Qt::blue;            // counter 2
    default:
        return Qt::red;
    }
}
} // namespace

PrintTextDisplay::PrintTextDisplay(QWidget *parent) : QWidget(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintTextDisplay::applySize()
{
    resize(widthCols * scale, heightRows * scale);
}

void PrintTextDisplay::setDisplaySize(int cols, int rows)
{
    widthCols = cols;
    heightRows = rows;
    applySize();
}

void PrintTextDisplay::setScaleRatio(int s)
{
    if (s < 2)
        return;
    scale = qMin(s, int(MaxScale));
    applySize();
    update();
}

void PrintTextDisplay::enlargeDisplay()
{
    if (scale >= MaxScale)
        return;
    ++scale;
    applySize();
    update();
}

void PrintTextDisplay::reduceDisplay()
{
    if (scale <= MinScale)
        return;
    --scale;
    applySize();
    update();
}

void PrintTextDisplay::updateSysStatusToUI() { update(); }

PrintTextDisplay::ValueText PrintTextDisplay::valueText(const vars_t &v, int counter1Decimals,
                                                        bool blankLeadingZeros, bool meterSuffix,
                                                        quint32 randomReadBackHigh)
{
    ValueText out;
    const int n = qBound(0, int(v.digits), 15);
    // The value last read back; a strip not yet refreshed (-1) shows zeros.
    const qint64 value = qMax<qint64>(0, v.redrawMark);
    const int base = Public::getType(v.type);
    if (n == 0)
        return out;

    if (n < 9 || base < 9 || base == 13 || base == 14 || base == 15 || v.type == 37 || v.type == 38) {
        out.text = digitsText(value % power10(n), n);
        out.first = firstSignificant(value, n);
        if (v.type == 7 && counter1Decimals >= 1 && counter1Decimals <= 3) {
            static const int divisor[] = {0, 1000, 100, 10};
            QString t = digitsText((value / divisor[counter1Decimals]) % power10(n), n);
            t.insert(qMax(0, int(t.size()) - counter1Decimals), QLatin1Char('.'));
            out.text = t.mid(1);
        } else if (meterSuffix && v.type == 15) {
            out.text = out.text.mid(1) + QLatin1Char('m');
        }
    } else {
        const int highDigits = n - 8;
        // The read-back holds decimal digits in hexadecimal nibbles.
        bool ok = false;
        qint64 high = QString::number(randomReadBackHigh, 16).toLongLong(&ok, 10);
        if (!ok)
            high = 0;
        high %= power10(highDigits);
        out.text = digitsText(high, highDigits) + digitsText(value % 100000000, 8);
        out.first = firstSignificant(high, highDigits);
    }
    if (!blankLeadingZeros)
        out.first = 0;
    return out;
}

void PrintTextDisplay::paintEvent(QPaintEvent *event)
{
    if (!sysPara || scale <= 0) {
        QPainter(this).fillRect(event->rect(), Qt::white);
        return;
    }
    SysStatus &st = sysPara->status;
    SysParaRecord &rec = sysPara->para;
    const bool dw = st.doubleWidth != 0;
    const bool shortBuffer = PrintData::useShortBuffer(st);
    const quint8 *buf = PrintData::current(st);
    const int bufCols = PrintData::columns(shortBuffer);

    QPainter p(this);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    auto dotAt = [&](int x, int y) { p.drawRect(QRect(dw ? x / 2 : x, y, 1, 1)); };

    // Visible area in dot units.
    const QRect r = event->rect();
    const int k = dw ? 2 : 1;
    const int c0 = r.left() / scale;
    const int c1 = k * (r.right() + 1) / scale;
    const int r1 = (r.bottom() + 1) / scale;
    const int rows = r1 + 1;

    p.setBrush(Qt::white);
    if (dw)
        p.drawRect(QRect(c0 / 2, 0, (c1 + 1 - c0) / 2, rows));
    else
        p.drawRect(QRect(c0, 0, c1 - c0 + 1, rows));

    // The second alternate half shows the buffer rows below the first half.
    const int alterHalf = rec.alterHalf;
    const int o = alterHalf == 2 ? heightRows + 1 : 0;
    p.setBrush(Qt::green);
    for (int y = 0; y < rows && y + o < PrintData::Rows; ++y)
        for (int x = c0; x <= c1 && x < bufCols; ++x)
            if (PrintData::dot(buf, bufCols, x, y + o)) {
                dotAt(x, y);
                if (dw)
                    ++x;
            }

    // Codes in black, once after each code refresh.
    qrOption_t &qr = rec.qrOption;
    if ((qr.flags & 0x80) && sysPara->print.qrVars[0].type != 2) {
        qr.flags &= ~0x80;
        const int codes = qBound(0, int(st.qrVarNum), 4);
        for (int i = 0; i < codes; ++i) {
            const QrVar &q = sysPara->print.qrVars[i];
            p.setBrush(Qt::white);
            p.drawRect(QRect(dw ? q.startColPos / 2 : q.startColPos, q.startRowPos, q.width, q.height));
            p.setBrush(Qt::black);
            for (int y = q.startRowPos; y < q.endRowPos && y < PrintData::Rows; ++y)
                for (int x = q.startColPos; x < q.startColPos + q.width && x < bufCols; ++x)
                    if (PrintData::dot(buf, bufCols, x, y))
                        dotAt(x, y);
        }
    }

    // Variables: their current values from their own strips.
    const bool thirteen = rec.moduleDecimal != 0 || rec.moduleHide != 0;
    const bool blank = rec.printParaRegs.printBits1 & 0x01;
    const int decimals = (rec.printParaRegs.printBits2 >> 6) & 0x03;
    const int count = qBound(0, int(st.variNum), 8);
    for (int i = 0; i < count; ++i) {
        const vars_t &v = st.vars[i];
        int y0 = v.startRowPos;
        if (alterHalf == 2) {
            if (v.startRowPos < st.alterRows)
                continue;
            y0 = v.startRowPos - st.alterRows - 1;
        } else if (alterHalf == 1 && v.startRowPos >= st.alterRows) {
            continue;
        }
        const int glyphRows = v.endRowPos - v.startRowPos;
        const ValueText vt = valueText(v, decimals, blank, st.meterSuffix != 0, st.randomReadBackHigh);

        p.setBrush(Qt::white);
        if (dw)
            p.drawRect(QRect(v.startColPos / 2, y0, v.width / 2, v.height));
        else
            p.drawRect(QRect(v.startColPos, y0, v.width, v.height));

        const quint8 *strip = CharRamPool::strip(v);
        const int stripSize = CharRamPool::stripSize(v);
        const int cells = CharRamData::glyphCount(thirteen);
        const int w = v.ramCols / cells;
        const int bpc = v.ramBytesPerCol;
        if (!strip || w <= 0 || bpc <= 0 || glyphRows <= 0)
            continue;
        p.setBrush(variableColour(v.type));
        int x = v.startColPos + w * vt.first;
        for (int pos = vt.first; pos < vt.text.size(); ++pos, x += w) {
            const QChar ch = vt.text.at(pos);
            int g = ch.isDigit() ? ch.digitValue() : -1;
            if (ch == QLatin1Char('.'))
                g = 10;
            else if (ch == QLatin1Char('m'))
                g = 11;
            if (g < 0 || g >= cells)
                continue;
            for (int row = 0; row < glyphRows; ++row)
                for (int c = 0; c < w; ++c) {
                    const int index = bpc * w * g + row / 8 + bpc * c;
                    if (index < stripSize && ((strip[index] >> (row % 8)) & 1)) {
                        dotAt(x + c, y0 + row);
                        if (dw)
                            ++c;
                    }
                }
        }
    }
}
