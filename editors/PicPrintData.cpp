/*
 * Turns the grid of one PicWidget into what the printer side reads from SysPara: packed dot
 * columns, a record per variable, and digit strips for drawing changing values. renderPrintData
 * runs the whole chain, in which the variable records must exist before getCharRamData builds
 * their strips. printTopRow, set by resizePicRect, is the shared reference: print rows count down
 * from it while grid rows count up. The strip code borrows the widget's font fields and puts them
 * back.
 */
#include "editors/PicPrintData.h"

#include "core/CharRamPool.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "editors/PicWidget.h"
#include "print/PrintData.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <vector>

// Finds the highest dot row and the highest base-marked row over the whole grid, not just
// pic.cols. With keepTop, or with no dot above the base row, the highest dot row is used as it is.
void PicPrintData::resizePicRect(bool keepTop)
{
    int top = 0, base = 0;
    for (int c = 0; c < PicWidget::GridCols; ++c)
        for (int r = 0; r < PicWidget::GridRows; ++r) {
            const quint8 v = pic.cells[c * PicWidget::GridRows + r];
            if ((v & PicWidget::DotBit) && r > top)
                top = r;
            if ((v & PicWidget::BaseBit) && r > base)
                base = r;
        }
    pic.printTopRow = top;
    if (keepTop || top <= base)
        return;
    // Snaps the distance to fixed steps, so the top can end above or below the highest dot: d = 22
    // gives base + 23, d = 16 gives base + 15. Distances of 17 to 21 and below 6 stay unchanged.
    const int d = top - base;
    if (d > 21)
        pic.printTopRow = base + 23;
    else if (d >= 17)
        ;
    else if (d >= 14)
        pic.printTopRow = base + 15;
    else if (d >= 11)
        pic.printTopRow = base + 11;
    else if (d >= 8)
        pic.printTopRow = base + 8;
    else if (d >= 6)
        pic.printTopRow = base + 6;
}

// Packs each column into 5 bytes, top row first, lowest bit first. Part 0 takes all rows, part 1
// the upper half and part 2 the rest: 15 rows split into 7 and 8.
void PicPrintData::getPrintDat(unsigned char *buffer, unsigned char part, SysPara *para)
{
    if (!para || !buffer)
        return;
    resizePicRect(part != 0);
    const int n = pic.printTopRow + 1;
    int first = 0, last = n;
    if (part == 1)
        last = n / 2;
    else if (part == 2)
        first = n / 2;
    // Never past the buffer in use (the short buffer holds fewer columns than the grid).
    const bool shortBuffer = buffer == para->status.printDataShort;
    // Only columns below this limit are cleared and written; the rest of the buffer keeps its old
    // content.
    const int limit = qMin(pic.cols, shortBuffer ? int(PrintDataShortCols) : int(PrintDataCols));
    for (int c = 0; c < limit; ++c) {
        unsigned char *col = buffer + 5 * c;
        std::memset(col, 0, 5);
        for (int k = first; k < last; ++k) {
            // Each part starts at bit 0 of its own column. Index 10 lands in byte 1, bit 2, and
            // the stop at 40 keeps the write inside the 5 bytes.
            const int j = k - first;
            if (j >= 40)
                break;
            if (pic.cell(c, pic.printTopRow - k) & PicWidget::DotBit)
                col[j / 8] = (unsigned char)(col[j / 8] | (1 << (j % 8)));
        }
    }
}

// Relies on printTopRow from resizePicRect and splitPrint from readVar, so both must have run for
// the current picture. A split height rounds down: 15 rows give 7.
int PicPrintData::getPicRealHeight() const
{
    const int h = qMin(pic.printTopRow + 1, 40);
    return pic.splitPrint ? h / 2 : h;
}

// Measures a variable by walking right while VarBit is set; each StartBit on the way counts as one
// digit. Returns 0 without touching info when the run reaches pic.cols or grows too long.
int PicPrintData::VarGetWidth(int col, int row, unsigned char *info) const
{
    int m = 0, g = 0;
    for (int c = col; pic.cell(c, row) & PicWidget::VarBit; ++c) {
        if (c >= pic.cols)
            return 0;
        ++m;
        if (pic.cell(c, row) & PicWidget::StartBit)
            ++g;
        // The limit of 240 also keeps m + 1 within the single byte of info[2].
        if (m > 240 || g > 8)
            return 0;
    }
    // The digit count is stored two cells right of the origin. A run of 11 cells with 2 start
    // cells reports 2 digits and width 12, which inputRamDot later divides into 6 columns per
    // digit.
    const bool matches = g == PicWidget::nibble(pic.cell(col + 2, row));
    if (info) {
        info[0] = matches ? 1 : 0;
        info[1] = quint8(g);
        info[2] = quint8(m + 1);
    }
    return m;
}

// Scans rows from the bottom up and columns left to right, which fixes the order of the records.
// Without para it scans nothing and returns the last known count.
int PicPrintData::readVar(SysPara *para, unsigned char split)
{
    if (!para)
        return pic.varCount;
    pic.splitPrint = split;
    int count = 0;
    bool warned = false;
    resizePicRect(split != 0);
    for (int row = 0; row < PicWidget::GridRows; ++row) {
        for (int col = 0; col < pic.cols; ++col) {
            const quint8 v = pic.cell(col, row);
            // A variable's origin is the cell carrying all three markers; its right neighbour
            // holds the type.
            if ((v & (PicWidget::StartBit | PicWidget::BaseBit | PicWidget::VarBit)) != (PicWidget::StartBit | PicWidget::BaseBit | PicWidget::VarBit))
                continue;
            const int t = PicWidget::nibble(pic.cell(col + 1, row));
            unsigned char info[3] = {0, 0, 0};
            const int m = VarGetWidth(col, row, info);
            const bool typeOk = (t >= 0 && t <= 9) || t == 13;
            // A variable whose digit count does not match its stored count is skipped.
            if (m > 0 && typeOk && info[0]) {
                if (count < 8) {
                    vars_t &r = para->status.vars[count];
                    r.type = t;
                    r.digits = info[1];
                    r.width = info[2];
                    r.height = pic.getFontHeight(col, row);
                    r.startColPos = col;
                    // Positions count down from the print top, matching getPrintDat. With
                    // printTopRow = 15, an origin on row 0 and height 7, the end is 16 and the
                    // start 9.
                    r.endRowPos = pic.printTopRow + 1 - row;
                    r.startRowPos = r.endRowPos - r.height;
                    r.letterSpacing = qMin(PicWidget::nibble(pic.cell(col, row + 2)), 5);
                    r.bold = 0;
                }
                ++count;
                // The break leaves only the current row, so later rows can come here again; the
                // reset to 8 keeps the count in range and warned keeps the message single.
                if (count > 8) {
                    count = 8;
                    // No modal box inside the print road: one run-status line per scan.
                    if (!warned)
                        RunStatusLog::instance().addLine(PicWidget::tr("信息中的变量数超过了最大值（8）！请减小变量数."));
                    warned = true;
                    break;
                }
            }
            // Skips the rest of the run so that its later digit cells are not examined as new
            // origins. The loop's own increment supplies the last step.
            if (m > 0)
                col += m - 1;
        }
    }
    pic.varCount = count;
    para->status.variNum = count;
    return count;
}

// Draws text one byte per dot, GridRows bytes per column. The caller supplies a zeroed buffer with
// room for text.size() * d columns, since only set dots are written. Returns the column after the
// last drawn character.
int PicPrintData::inputRamDot(const QString &text, unsigned char *columns, vars_t *record)
{
    const int digits = qMax(1, int(record->digits));
    const int d = record->width / digits;
    int written = 0;
    for (int i = 0; i < text.size(); ++i) {
        const unsigned u = text.at(i).unicode();
        // A skipped character still keeps its place, because columns are computed from i.
        if (u < 32 || u > 127)
            continue;
        pic.readAscDot(u - 32, pic.glyphBuf);
        const int w = qMax(1, pic.charAdvance - pic.charGap);
        // Each glyph column is repeated s times to fill the digit cell: d = 12 and w = 5 give s =
        // 2, so 10 columns are used and 2 stay blank. With d below w nothing is drawn.
        const int s = d / w;
        const int rowBytes = (w + 7) / 8;
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < s; ++k) {
                const int c = i * d + x * s + k;
                for (int y = 0; y < pic.fontHeight && y < PicWidget::GridRows; ++y)
                    if (PicWidget::glyphDot(pic.glyphBuf, rowBytes, x, y))
                        columns[c * PicWidget::GridRows + y] = 1;
            }
        written = (i + 1) * d;
    }
    return written;
}

// Builds one strip of the digits 0 to 9 per distinct height and digit width. charRamAddr stays -1
// for a record without a strip.
void PicPrintData::getCharRamData(SysPara *para)
{
    if (!para)
        return;
    SysStatus &st = para->status;
    st.variNum = qBound(0, int(st.variNum), 8);
    // The strips use this widget's font state; the editing state comes back afterwards.
    const int keepIndex = pic.fontIndex;
    const quint8 keepGap = pic.lineGap, keepHeight = pic.fontHeight, keepAdvance = pic.charAdvance, keepLine = pic.lineHeight;
    const DotFontFiles::GlyphRef keepGlyph = pic.glyph;
    int offset = 0;
    for (int i = 0; i < st.variNum; ++i) {
        vars_t &v = st.vars[i];
        v.charRamAddr = -1;
        CharRamPool::freeStrip(v);
        bool shared = false;
        for (int e = 0; e < i; ++e) {
            const vars_t &o = st.vars[e];
            // Records with equal height and digit width need the same strip: width 12 with 2
            // digits matches width 18 with 3. Sharing leaves offset unchanged, and earlier records
            // were already reset in this pass, so their -1 is current.
            if (o.height == v.height && o.digits > 0 && v.digits > 0 && o.width / o.digits == v.width / v.digits
                && o.charRamAddr != -1) {
                v.ramCols = o.ramCols;
                v.ramDat = o.ramDat;
                v.pixelSize = o.pixelSize;
                v.charRamAddr = o.charRamAddr;
                v.ramBytesPerCol = o.ramBytesPerCol;
                v.ramValid = 0;
                shared = true;
                break;
            }
        }
        if (shared)
            continue;
        // A record that fails its checks gets no strip; the later ones still do.
        const bool typeOk = (v.type >= 0 && v.type <= 9) || v.type == 13;
        // The digit range also protects the divisions by v.digits below.
        if (!(v.digits >= 2 && v.digits <= 8) || !typeOk || v.width < 5 || v.height < 5 || v.height > 24
            || v.letterSpacing < 0 || v.letterSpacing > 5)
            continue;
        const int cellWidth = v.width / v.digits;
        if (v.height > 17)
            pic.fontIndex = 6;
        else if (v.height >= 13)
            pic.fontIndex = (cellWidth - v.letterSpacing == (v.bold ? 24 : 12)) ? 5 : 4;
        else if (v.height >= 10)
            pic.fontIndex = 3;
        else if (v.height >= 8)
            pic.fontIndex = 2;
        else if (v.height == 5)
            pic.fontIndex = 0;
        else
            pic.fontIndex = 1;
        pic.lineGap = quint8(v.letterSpacing);
        // Multiplying first keeps the remainder: width 13 with 2 digits gives 65 columns, while
        // the ten digits at 6 columns each fill 60 and the rest stays blank.
        const int n = 10 * v.width / v.digits;
        std::vector<unsigned char> scratch(size_t(qMax(n, 10 * cellWidth) + 1) * PicWidget::GridRows, 0);
        inputRamDot(QStringLiteral("0123456789"), scratch.data(), &v);
        const int h = v.endRowPos - v.startRowPos;
        // Rows are packed into whole bytes per column, so a height of 7 takes 1 byte and 16 takes
        // 2.
        const int b = (h + 7) / 8;
        QByteArray strip(n * b, '\0');
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < h && r < PicWidget::GridRows; ++r)
                if (scratch[size_t(c) * PicWidget::GridRows + r])
                    strip[c * b + r / 8] = char(quint8(strip[c * b + r / 8]) | (1 << (r % 8)));
        CharRamPool::setStrip(v, strip);
        v.charRamAddr = offset;
        v.ramCols = n;
        v.pixelSize = v.height;
        v.ramBytesPerCol = b;
        v.redrawMark = -1;
        // Strips are addressed back to back: 60 columns of 1 byte put the next new strip 60
        // further on.
        offset += n * b;
    }
    // The skips above only continue the loop, so this restore is reached however many records were
    // rejected.
    pic.fontIndex = keepIndex;
    pic.lineGap = keepGap;
    pic.fontHeight = keepHeight;
    pic.charAdvance = keepAdvance;
    pic.lineHeight = keepLine;
    pic.glyph = keepGlyph;
}

// getPrintDat and readVar come first because the height needs their printTopRow and splitPrint,
// and getCharRamData needs the records readVar fills in.
void PicPrintData::renderPrintData(SysPara *para)
{
    if (!para)
        return;
    SysStatus &st = para->status;
    getPrintDat(PrintData::current(st), 0, para);
    readVar(para, 0);
    st.variNum = pic.getVarNum();
    st.printWidth = pic.getWidth();
    st.currPrintRow = getPicRealHeight();
    getCharRamData(para);
}
