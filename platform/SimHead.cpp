/*
 * Draws the picture of a mark from the registers and memory that SimPanel holds, and saves it as a
 * PNG. The head follows two panel signals: registersWritten keeps the image length and the counter
 * copies up to date, and productPrinted leads through onProduct to render, the file and the marked
 * signal. Counters are held as copies because the panel steps its own before it reports a product;
 * the copies are refreshed after the mark is drawn. The image, control words, digit strips and
 * calendar are read from the panel at the moment of drawing.
 */
#include "platform/SimHead.h"

#include "platform/PanelPaths.h"
#include "platform/SimPanel.h"
#include "platform/fpga/FpgaImage.h"
#include "platform/fpga/VarCtrlWord.h"

#include <QDate>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QVector>

namespace {
enum : int {
    RegPrintCols = 0xA400,      // message columns + 3
    RegDotRows = 0xA40B,
    RegClearCnt = 0xA441,
    RegPrintBits1 = 0xA44C,     // bit 0 blank leading zeros
    RegCalendar = 0xB100,
    CalendarBytes = 52,
    RegCounter3 = 0xB150,
    Counter3Bytes = 20,
    RdCalendar = 384,
    RdDayOfYear = 440,
};

qint64 power10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Both ranges are half open, so ranges that only touch do not overlap: a write of 4 bytes at
// 0xA43D ends just before 0xA441 and leaves the counters alone, while one of 5 bytes reaches it.
bool overlaps(int addr, int len, int reg, int regLen) { return addr < reg + regLen && reg < addr + len; }
} // namespace

SimHead *SimHead::attach(SimPanel *panel)
{
    if (!panel)
        return nullptr;
    if (auto *head = panel->findChild<SimHead *>(QString(), Qt::FindDirectChildrenOnly))
        return head;
    return new SimHead(panel);
}

SimHead::SimHead(SimPanel *panel) : QObject(panel), m_panel(panel)
{
    connect(panel, &SimPanel::productPrinted, this, &SimHead::onProduct);
    connect(panel, &SimPanel::registersWritten, this, &SimHead::onWritten);
    // The image may have been written before the head was attached, so its length is taken from
    // the newest such write still in the journal; with none there it stays 0 until the next write.
    const QList<SimPanel::Entry> images = panel->writes(FpgaImage::DataAddr);
    if (!images.isEmpty())
        m_dataLen = int(images.last().data.size());
    takeCounters();
}

QString SimHead::markFile() { return PanelPaths::resolve(QStringLiteral("/sim/print.png")); }

bool SimHead::dot(const QImage &mark, int col, int row)
{
    const QPoint p(col * DotSize + DotSize / 2, row * DotSize + DotSize / 2);
    return mark.valid(p) && qGray(mark.pixel(p)) < 128;
}

void SimHead::takeCounters()
{
    if (!m_panel)
        return;
    for (int i = 0; i < 3; ++i)
        m_counters[i] = m_panel->counterValue(i + 1);
}

void SimHead::onWritten(int addr, int len)
{
    if (addr == FpgaImage::DataAddr)
        m_dataLen = len;
    // A counter load or clear sets what the next product finds.
    if (overlaps(addr, len, RegCalendar, CalendarBytes) || overlaps(addr, len, RegCounter3, Counter3Bytes)
        || overlaps(addr, len, RegClearCnt, 1))
        takeCounters();
}

void SimHead::onProduct(quint32 productCount)
{
    if (!m_panel)
        return;
    // Products counted together in one step of the plant give one mark, the last.
    if (productCount >= m_panel->productCount()) {
        // catchUp emits one signal per product after the whole step is counted: going from 5 to 8
        // it reports 6, 7 and 8 while productCount() is already 8, so only 8 gets here.
        m_last = render(productCount);
        ++m_marks;
        QDir().mkpath(QFileInfo(markFile()).absolutePath());
        // QSaveFile replaces the old picture only on commit, so a reader never meets a
        // half-written PNG and a failed save leaves the old one; m_last and the signal do not
        // depend on it.
        QSaveFile file(markFile());
        if (file.open(QIODevice::WriteOnly) && m_last.save(&file, "PNG"))
            file.commit();
        emit marked(productCount, m_last);
    }
    takeCounters();
}

qint64 SimHead::variableValue(int type, int digits, quint32 product) const
{
    if (!m_panel)
        return 0;
    unsigned char cal[8] = {};
    m_panel->fpgaRead(RdCalendar, cal, 8);
    // The fields are unpacked as buildReadSpace packs them: seconds in bits 0-5, minutes 6-11,
    // hours 12-16, day 17-25, month 26-29. In yearDay the year sits above three weekday bits, and
    // the 0xFFF mask drops the leap-year flag in bit 15.
    const quint32 dateTime = quint32(cal[0]) | quint32(cal[1]) << 8 | quint32(cal[2]) << 16 | quint32(cal[3]) << 24;
    const quint16 yearDay = quint16(cal[4] | cal[5] << 8);
    switch (type) {
    case 0: return (yearDay >> 3) & 0xFFF;             // year
    case 1: return (dateTime >> 26) & 0xF;             // month
    case 2: return (dateTime >> 17) & 0x1FF;           // day
    case 3: return yearDay & 0x7;                      // day of the week
    case 4: return (dateTime >> 12) & 0x1F;            // hour
    case 5: return (dateTime >> 6) & 0x3F;             // minute
    case 6: return dateTime & 0x3F;                    // second
    case 7: return m_counters[0];
    case 8: return m_counters[1];
    case 13: return m_counters[2];
    case 12:                                           // random code: a stand-in per product
        return qint64((quint64(product) * 2654435761u + 12345u) % quint64(power10(qMin(digits, 15))));
    case 14: {
        unsigned char doy[2] = {};
        m_panel->fpgaRead(RdDayOfYear, doy, 2);
        return doy[0] | doy[1] << 8;
    }
    default:
        return 0;
    }
}

QImage SimHead::render() const
{
    return render(m_panel ? m_panel->productCount() + 1 : 0);
}

QImage SimHead::render(quint32 product) const
{
    if (!m_panel)
        return QImage();
    // The FPGA image: three blank columns, then what was written at 0x000F.
    const int dataCols = m_dataLen / FpgaImage::BytesPerCol;
    const int imageCols = FpgaImage::BlankCols + dataCols;
    const QByteArray data = m_panel->writeSpace(FpgaImage::DataAddr, dataCols * FpgaImage::BytesPerCol);
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());

    QVector<quint8> dots(size_t(imageCols) * FpgaImage::Rows, 0);
    auto set = [&](int col, int row, bool on) {
        if (col >= 0 && col < imageCols && row >= 0 && row < FpgaImage::Rows)
            dots[col * FpgaImage::Rows + row] = on;
    };
    for (int c = 0; c < dataCols; ++c)
        for (int r = 0; r < FpgaImage::Rows; ++r)
            if (FpgaImage::dot(bytes, dataCols, c, r))
                set(FpgaImage::BlankCols + c, r, true);

    // Variable digits from the character RAM.
    const bool blank = m_panel->writeByte(RegPrintBits1) & 0x01;
    const QList<quint64> words = m_panel->variableControlWords();
    const int count = qMin<int>(m_panel->variableCount(), int(words.size()));
    for (int i = 0; i < count; ++i) {
        const VarCtrlWord::Fields f = VarCtrlWord::decode(words[i]);
        if (f.digits == 0 || f.cellWidth == 0 || f.rows == 0)
            continue;
        // The whole field is cleared first, so image dots under it do not show through the digits
        // or in places left blank.
        for (int c = f.column; c < f.column + f.width; ++c)
            for (int r = f.topRow; r < f.topRow + f.rows; ++r)
                set(c, r, false);
        const int bpc = FpgaImage::stripBytesPerColumn(f.rows);
        const int glyphs = 13;
        const QByteArray strip =
            m_panel->writeSpace(FpgaImage::CharRamBase + f.charRamAddr, glyphs * f.cellWidth * bpc);
        const auto *s = reinterpret_cast<const quint8 *>(strip.constData());
        // Only the low digits fit the field: 12345 in 3 digits prints 345.
        const qint64 value = qMax<qint64>(0, variableValue(f.type, f.digits, product)) % power10(f.digits);
        int first = 0;
        // With 42 in 5 digits, 10000, 1000 and 100 exceed the value, so first becomes 3 and only
        // the 4 and the 2 are drawn. A value of 0 keeps all its zeros.
        if (blank && value > 0)
            while (first < f.digits && power10(f.digits - 1 - first) > value)
                ++first;
        for (int p = first; p < f.digits; ++p) {
            const int digit = int(value / power10(f.digits - 1 - p) % 10);
            for (int c = 0; c < f.cellWidth; ++c)
                for (int r = 0; r < f.rows; ++r)
                    if (FpgaImage::stripDot(s, bpc, digit * f.cellWidth + c, r))
                        set(f.column + p * f.cellWidth + c, f.topRow + r, true);
        }
    }

    // Size: the print columns and dot rows the FPGA was given, else what holds ink.
    const QByteArray colsReg = m_panel->writeSpace(RegPrintCols, 2);
    int cols = quint8(colsReg[0]) | quint8(colsReg[1]) << 8;
    int rows = m_panel->writeByte(RegDotRows);
    // Each size register is replaced on its own when it is 0 or beyond the image. The scan goes in
    // column order, so the last inked column needs no maximum while the row does.
    if (cols <= 0 || cols > imageCols || rows <= 0 || rows > FpgaImage::Rows) {
        int lastCol = -1, lastRow = -1;
        for (int c = 0; c < imageCols; ++c)
            for (int r = 0; r < FpgaImage::Rows; ++r)
                if (dots[c * FpgaImage::Rows + r]) {
                    lastCol = c;
                    lastRow = qMax(lastRow, r);
                }
        if (cols <= 0 || cols > imageCols)
            cols = lastCol + 1;
        if (rows <= 0 || rows > FpgaImage::Rows)
            rows = lastRow + 1;
    }
    // An empty mark still becomes one white dot, since a QImage of zero size is null and cannot be
    // painted.
    cols = qMax(1, cols);
    rows = qMax(1, rows);

    QImage mark(cols * DotSize, rows * DotSize, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter painter(&mark);
    for (int c = 0; c < cols && c < imageCols; ++c)
        for (int r = 0; r < rows; ++r)
            if (dots[c * FpgaImage::Rows + r])
                painter.fillRect(c * DotSize, r * DotSize, DotSize, DotSize, Qt::black);
    painter.end();
    return mark;
}
