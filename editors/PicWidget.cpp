/*
 * Keeps a dot picture as a grid of cell bytes in which text carries its own layout, and lets keys,
 * mouse and text input edit it. Row 0 is at the bottom. Text marks its base row with BaseBit, gaps
 * included, and a character's first column with StartBit and font data; variable text adds VarBit.
 * Cursor, deletion and insertion code finds characters by these bits. Text input reads a glyph,
 * which sets the font state, checks the space, shifts the run with moveDots and stamps the glyph.
 * Picture files and print data go to two owned helpers.
 */
#include "editors/PicWidget.h"

#include "core/SysPara.h"
#include "editors/PicImageFiles.h"
#include "editors/PicPrintData.h"
#include "platform/MessageBoxService.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cstring>

namespace {
// Indexed by the font index that a character keeps in the nibble of its base cell.
const int kFontHeights[9] = {5, 7, 9, 12, 16, 16, 24, 24, 32};

// Shared by both grids: the cursor's flash phase and the column of the last scroll.
bool g_flashPhase = false;
int g_lastScrollCol = -1;

int sign(int v) { return (v > 0) - (v < 0); }
} // namespace

PicWidget::PicWidget(QWidget *parent)
    : QWidget(parent), m_files(std::make_unique<PicImageFiles>(*this)), m_print(std::make_unique<PicPrintData>(*this))
{
    std::memset(cells, 0, sizeof cells);
    std::memset(glyphBuf, 0, sizeof glyphBuf);
    std::memset(glyphOriginal, 0, sizeof glyphOriginal);
}

// Defined here because unique_ptr needs the complete helper types to delete them.
PicWidget::~PicWidget() = default;

// A read outside the grid gives 0, an empty cell, so scans may probe past an edge without a check
// of their own.
quint8 PicWidget::cell(int col, int row) const
{
    return inGrid(col, row) ? cells[col * GridRows + row] : 0;
}

void PicWidget::setCell(int col, int row, quint8 value)
{
    if (inGrid(col, row))
        at(col, row) = value;
}

void PicWidget::warn(const QString &text)
{
    MessageBoxService::warning(this, tr("警告"), text);
}

// ---- size and zoom ----

void PicWidget::initWidget(int c, int r)
{
    scale = 30;
    if (QWidget *p = parentWidget()) {
        int s = r != 0 ? p->height() / r : p->height();
        // The zoom follows the parent's height within limits: a parent 480 high and 32 rows give
        // 15, cut to 10. Drawing keeps the 10, text mode drops to 4.
        s = qBound(1, s, 10);
        s = drawMode ? qMax(s, 8) : qMin(s, 4);
        scale = s;
    }
    cursorCol = cursorRow = 0;
    varCount = 0;
    std::memset(cells, 0, sizeof cells);
    resizeWidget(c, r);
    modified = false;
    picSetHome();
}

void PicWidget::resizeWidget(int c, int r)
{
    if (c <= MaxCols && r <= MaxRows) {
        cols = qMax(c, 0);
        rows = qMax(r, 0);
    } else {
        warn(tr("最大支持宽度:%1 高度:%2  当前请求:%3 x %4").arg(MaxCols).arg(MaxRows).arg(c).arg(r));
        cols = qBound(0, c, int(MaxCols));
        rows = qBound(0, r, int(MaxRows));
    }
    resize(qBound(0, c * scale, QWIDGETSIZE_MAX), qBound(0, r * scale, QWIDGETSIZE_MAX));
    update();
}

void PicWidget::resizeToScale()
{
    resize(cols * scale, rows * scale);
    update();
}

void PicWidget::setScale(int s)
{
    if (s >= 2)
        scale = s;
    resizeToScale();
}

void PicWidget::enlargeDisplay()
{
    // Scale 1 needs the fixed step, as 1 / 2 adds nothing. The series runs 1, 2, 3, 4, 6, 9.
    if (scale < 1024)
        scale += scale <= 2 ? 1 : scale / 2;
    resizeToScale();
}

void PicWidget::reduceDisplay()
{
    // 2 / 3 is 0 and would stick at 2, so that step is fixed. From 9 the series falls to 6, 4, 3,
    // 2, 1.
    if (scale > 1)
        scale -= scale == 2 ? 1 : scale / 3;
    resizeToScale();
}

// ---- cell queries ----

int PicWidget::getFontHeight(int col, int row) const
{
    const quint8 v = cell(col, row);
    // col should be the start column of a character. A later column of plain text has BaseBit but
    // nibble 0, and would be read as font 0 with height 5.
    if (!(v & (StartBit | BaseBit)))
        return 0;
    const int n = nibble(v);
    return n <= 8 ? kFontHeights[n] : 0;
}

int PicWidget::getLineHeight(int col, int row) const
{
    const int f = getFontHeight(col, row);
    if (f == 0)
        return 0;
    // The cell above the base holds the line gap, of which three bits count: font height 16 with a
    // gap of 2 gives 18.
    return f + (nibble(cell(col, row + 1)) & 7);
}

// Returns the first column from col on whose cell in cursorRow lacks BaseBit. On the way it leaves
// the tallest line height of the run and that character's column in runHeight and runTallestCol
// for moveDots, so each call replaces the values of the one before. It can also widen the grid.
int PicWidget::getLineEnd(int col)
{
    runHeight = 0;
    runTallestCol = 0;
    int e = col;
    if (col >= 0 && col <= MaxCols - 1 && (cell(col, cursorRow) & BaseBit)) {
        while (e < MaxCols && (cell(e, cursorRow) & BaseBit)) {
            if (cell(e, cursorRow) & StartBit) {
                const int h = getLineHeight(e, cursorRow);
                if (h > runHeight) {
                    runHeight = h;
                    runTallestCol = e;
                }
            }
            ++e;
        }
    }
    if (e > furthestLineEnd) {
        furthestLineEnd = e;
        // The used area never asks for more than the grid holds (no warning while typing).
        resizeWidget(qMin(e + 24, int(MaxCols)), rows);
    }
    return e;
}

int PicWidget::getNextPos(int col, int limit) const
{
    const int y = cursorRow;
    if (cell(col + 1, y) & VarBit) {
        int count = 0;
        for (int c = col + 1; c < cols && (cell(c, y) & (VarBit | BaseBit)) == (VarBit | BaseBit); ++c)
            ++count;
        // The last column of a variable has VarBit cleared by inputTxtDot, so it is not counted.
        // For a variable on columns 10 to 19 and col 10, count is 8, and 10 + 8 + 2 = 20 is the
        // first column behind it.
        return count >= 1 ? qMin(cols, col + count + 2) : col;
    }
    const quint8 next = cell(col + 1, y);
    if (limit == 0 || (next & StartBit) || !(next & BaseBit))
        return col;
    for (int c = col + 2; c <= col + 1 + limit; ++c) {
        const quint8 v = cell(c, y);
        if ((v & StartBit) || !(v & BaseBit))
            return qMin(c, cols);
    }
    return qMin(col + 1 + limit, cols);
}

int PicWidget::getPrePos(int col, int) const
{
    const int y = cursorRow;
    int c = col - 1;
    while (c > 0 && !(cell(c, y) & StartBit))
        --c;
    if (c <= 0 && !(cell(0, y) & StartBit))
        return 0;
    c = qMax(c, 0);
    if (!(cell(c, y) & VarBit))
        return c;
    // A variable of several characters is crossed as one, past its inner starts. With two
    // five-column characters on 10 to 19 and col 20, the first loop stops at 15 and this one leads
    // to 10.
    while (c >= 0 && (cell(c, y) & (VarBit | BaseBit)) == (VarBit | BaseBit))
        --c;
    return qMax(c + 1, 0);
}

int PicWidget::getDownLine(int col) const
{
    int r = 0;
    for (int row = cursorRow - 1; row >= 1; --row)
        if (cell(col, row) & BaseBit) {
            r = row;
            break;
        }
    // A wide gap is crossed one line at a time. With cursorRow 40, lineHeight 9 and the next base
    // at row 16, the gap of 24 is at least 18 and the result is 31.
    if (lineHeight > 4 && cursorRow - r >= 2 * lineHeight)
        return cursorRow - lineHeight;
    return r;
}

// Finds the column where a line above this one may begin: it steps back character by character and
// stops right of the first one taller than the character at col. getPrePos works on cursorRow, so
// row has to equal it.
int PicWidget::getUpLineStart(int col, int row) const
{
    int f = getFontHeight(col, row);
    if (col == 0 && (f == 0 || f >= 60))
        return 0;
    // Behind the last character there is no height to read, so the character before it sets the
    // limit.
    if (col > 0 && f == 0)
        f = getFontHeight(getPrePos(col), row);
    while (col > 0) {
        const int p = getPrePos(col);
        if (getFontHeight(p, row) > f)
            return col;
        col = p;
    }
    return 0;
}

// ---- cursor ----

void PicWidget::currPositionMove(int dx, int dy)
{
    if (cols == 0 || rows == 0)
        return;
    if (!drawMode && charCursor) {
        if (dx > 0)
            cursorCol = getNextPos(cursorCol, cols - cursorCol);
        else if (dx < 0 && cursorCol > 0)
            cursorCol = getPrePos(cursorCol);
        if (dy != 0) {
            // dy counts down the screen while rows count up from the bottom, so a negative dy
            // looks for a base cell at a higher row.
            if (dy < 0) {
                for (int r = cursorRow + 1; r < rows; ++r)
                    if (cell(cursorCol, r) & BaseBit) {
                        cursorRow = r;
                        break;
                    }
            } else if (cursorRow != 0) {
                cursorRow = getDownLine(cursorCol);
            }
            const quint8 v = cell(cursorCol, cursorRow);
            // The new row may have its character edges at other columns, so the cursor is pulled
            // back to the start of the character or variable it landed in.
            if (v & VarBit) {
                cursorCol = getPrePos(cursorCol);
            } else if (cursorCol > 0 && !(v & StartBit)) {
                int c = cursorCol - 1;
                while (c > 0 && !(cell(c, cursorRow) & StartBit))
                    --c;
                cursorCol = qMax(c, 0);
            }
        }
    } else {
        cursorCol = qBound(0, cursorCol + sign(dx), cols - 1);
        cursorRow = qBound(0, cursorRow - sign(dy), rows - 1);
    }
    update();
}

void PicWidget::picSetHome()
{
    cursorCol = 0;
    movePicView();
    update();
}

void PicWidget::picSetEnd()
{
    cursorCol = getLineEnd(cursorCol);
    movePicView();
    update();
}

void PicWidget::ensureCurrPos()
{
    if (!drawMode || cols == 0 || rows == 0)
        return;
    quint8 &v = at(qBound(0, cursorCol, GridCols - 1), qBound(0, cursorRow, GridRows - 1));
    // Cells marked as variable text are not toggled.
    if (!(v & VarBit))
        v ^= DotBit;
    update();
    modified = true;
    emit picWidgetModify();
}

void PicWidget::movePicView()
{
    if (cursorCol == g_lastScrollCol)
        return;
    g_lastScrollCol = cursorCol;
    const int x = cursorCol * scale;
    // The grid slides left under its parent to keep the cursor within 580 pixels: column 70 at
    // scale 10 gives x 700 and a position of -120.
    move(x > 580 ? 580 - x : 0, 0);
}

void PicWidget::cursorFlash()
{
    if (!flashEnabled || fontEditMode)
        return;
    movePicView();
    update();
}

// ---- deletion and shifting ----

int PicWidget::picDelNextChar()
{
    emit picWidgetModify();
    if (fontEditMode) {
        std::memset(cells, 0, 1600);
        update();
        return 0;
    }
    const int x = cursorCol, y = cursorRow;
    // A base cell between four rows up and the glyph's top belongs to a line stacked over this
    // column. Deleting underneath would tear that line, so the call is refused with -1.
    if (fontHeight > 4)
        for (int r = y + 4; r <= y + fontHeight - 1; ++r)
            if (cell(x, r) & BaseBit)
                return -1;
    const int e = getLineEnd(x);
    const int n = getNextPos(x, cols - 1);
    if (n > x && x < e) {
        const int h = getLineHeight(x, y);
        for (int c = x; c < n; ++c)
            for (int r = y; r < y + h && r < GridRows; ++r)
                setCell(c, r, 0);
        // The freed n - x columns are closed by a negative shift. runHeight still holds what
        // getLineEnd measured before the character was cleared.
        moveDots(x, e, y, runHeight, x - n);
    }
    if (e >= furthestLineEnd) {
        furthestLineEnd = qMin(furthestLineEnd + n - x, int(MaxCols));
        resizeWidget(furthestLineEnd, rows);
    }
    movePicView();
    update();
    modified = true;
    return x;
}

// Backspace is a step to the previous start followed by a forward delete, so a variable goes as a
// whole.
int PicWidget::picDelOneChar()
{
    emit picWidgetModify();
    if (fontEditMode) {
        std::memset(cells, 0, 1600);
        update();
        return 0;
    }
    if (cursorCol <= 0)
        return 0;
    if (fontHeight > 4)
        for (int r = cursorRow + 4; r <= cursorRow + fontHeight - 1; ++r)
            if (cell(cursorCol, r) & BaseBit)
                return -1;
    cursorCol = getPrePos(cursorCol);
    return picDelNextChar() < 0 ? -1 : 0;
}

// Shifts columns from to to - 1 and blanks their old place. With from 10, to 30 and shift -6,
// column 16 lands on 10 and 29 on 23, leaving 24 to 29 empty. The walk begins at the side it moves
// towards, so a column is read before another lands on it. row must be the cursor row, because
// getLineEnd measures there.
void PicWidget::moveDots(int from, int to, int row, int h, int shift)
{
    if (shift == 0)
        return;
    auto moveColumn = [this, row](int src, int dst, int height) {
        for (int r = row; r < row + height && r < GridRows; ++r) {
            if (dst >= 0 && dst < GridCols)
                at(dst, r) = cell(src, r);
            setCell(src, r, 0);
        }
    };
    if (shift > 0) {
        bool searched = false;
        for (int c = to - 1; c >= from; --c) {
            // Once the tallest character has moved, its old columns are empty and getLineEnd(from)
            // measures just the columns still to move. The lower height keeps the rest of the
            // shift from dragging along dots of a line above.
            if (!searched && c < runTallestCol) {
                searched = true;
                getLineEnd(from);
                h = runHeight;
            }
            moveColumn(c, c + shift, h);
        }
        return;
    }
    const int s = -shift;
    // Nothing stands right of the gap, so there is only the gap to blank.
    if (to == from + s) {
        for (int c = from; c < to; ++c)
            for (int r = row; r < row + h && r < GridRows; ++r)
                setCell(c, r, 0);
        return;
    }
    for (int c = from + s; c < to; ++c) {
        if ((cell(c, row) & (StartBit | BaseBit)) == (StartBit | BaseBit))
            h = getLineHeight(c, row);
        // A base cell above this row in the target column belongs to a line stacked higher.
        // Copying h rows over it would destroy it, so the shift stops here.
        for (int r = row + 1; r < row + h; ++r)
            if ((cell(c - s, r) & (StartBit | BaseBit)) == (StartBit | BaseBit))
                return;
        moveColumn(c, c - s, h);
    }
}

// ---- painting and mouse ----

void PicWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The phase flips at each paint, so cursorFlash needs no more than an update() to make the red
    // cursor frame blink.
    g_flashPhase = !g_flashPhase;
    const int sc = qMax(scale, 1);
    const int c0 = qMax(0, exposed.left() / sc), c1 = qMin(cols - 1, exposed.right() / sc);
    const int k0 = qMax(0, exposed.top() / sc), k1 = qMin(rows - 1, exposed.bottom() / sc);
    const int cursorRows = drawMode ? 1 : qMax(1, int(fontHeight));
    for (int c = c0; c <= c1; ++c)
        for (int k = k0; k <= k1; ++k) {
            const int r = rows - 1 - k;
            const quint8 v = cell(c, r);
            const bool inCursor = cursorShown && c == cursorCol && r >= cursorRow && r < cursorRow + cursorRows;
            // Below scale 7 the grid lines are dropped and the fill takes the full cell.
            int w = (scale >= 7) ? gridOn : 0;
            QColor pen = Qt::gray;
            if (inCursor && g_flashPhase) {
                pen = Qt::red;
                w = 1;
            }
            QColor fill = Qt::white;
            if (v & DotBit)
                fill = Qt::black;
            else if (v & BaseBit)
                fill = Qt::cyan;
            else if (v & VarBit)
                fill = Qt::green;
            const QRect cellRect(c * sc, k * sc, sc, sc);
            if (w > 0)
                painter.fillRect(cellRect, pen);
            // Filling inside a border of w leaves the pen colour as a frame. QRect corners are
            // inclusive, hence the - 1: column 3 at scale 10 with w 1 fills x 31 to 38.
            painter.fillRect(QRect(QPoint(c * sc + w, k * sc + w), QPoint((c + 1) * sc - w - 1, (k + 1) * sc - w - 1)), fill);
        }
    if (fontEditMode)
        emit rowColChanged(tr("编辑字符:%1").arg(editText));
    else
        emit rowColChanged(tr("[%1行,%2列]").arg(rows).arg(cols));
    emit currXYChanged(tr("光标[%1,%2]").arg(cursorRow).arg(cursorCol));
}

void PicWidget::mousePressEvent(QMouseEvent *event)
{
    const int sc = qMax(scale, 1);
    const int col = int(event->position().x()) / sc;
    const int row = rows - int(event->position().y()) / sc - 1;
    if (col < 0 || col >= cols || row >= rows || row < 0)
        return;
    if (drawMode) {
        cursorCol = col;
        cursorRow = row;
        modified = true;
        quint8 &v = at(col, row);
        // A nonzero nibble holds font data or a variable code, and such a cell keeps its dot.
        if (nibble(v) == 0)
            v ^= DotBit;
        emit picWidgetModify();
        update();
        return;
    }
    cursorRow = row;
    // StartBit is set over the full glyph height, so a click at any height of a character finds
    // its first column.
    int c = col;
    while (c > 0 && !(cell(c, row) & StartBit))
        --c;
    cursorCol = c;
    cursorRow = getDownLine(cursorCol);
    cursorCol = qBound(0, cursorCol, cols);
    cursorRow = qMax(cursorRow, 0);
    // A click into a variable puts the cursor behind it, since charInsert refuses to insert inside
    // one.
    if (cell(cursorCol, cursorRow) & VarBit)
        cursorCol = getNextPos(cursorCol, 192);
    emit ShowKeybord();
    update();
}

// ---- picture files ----

bool PicWidget::saveImage(const QString &path) { return m_files->saveImage(path); }
bool PicWidget::loadImage(const QString &path, bool keepSize) { return m_files->loadImage(path, keepSize); }
bool PicWidget::insertImage(const QString &path, bool flag) { return m_files->insertImage(path, flag); }
bool PicWidget::saveImage1(const QString &path) { return m_files->saveImage1(path); }
bool PicWidget::insertImage1(const QString &path, bool replace) { return m_files->insertImage1(path, replace); }
void PicWidget::resizePicWidth(bool flag) { m_files->resizePicWidth(flag); }

// ---- dot text ----

void PicWidget::setFontState(const DotFontFiles::Row &row)
{
    // The fit checks, cursor steps and stamping depend on these three values, so a glyph has to be
    // read before they are used.
    fontHeight = quint8(row.height);
    charAdvance = quint8(row.width + charGap);
    lineHeight = quint8(row.height + lineGap);
}

void PicWidget::readAscDot(unsigned int code, char *buffer)
{
    setFontState(DotFontFiles::ascRow(fontIndex));
    // The record is kept as read, because saveZhDot builds on it when writing back.
    if (fonts.readAsc(fontIndex, code, buffer, &glyph))
        std::memcpy(glyphOriginal, buffer, sizeof glyphOriginal);
}

// offset is twice the character's distance from 32, as inputTxtDot passes it: code 20013 arrives
// as 39962, and 39962 / 2 + 32 gives 20013 again for the lookup.
void PicWidget::readZhDot(unsigned int offset, char *buffer)
{
    int hi = 0, lo = 0;
    if (!fonts.lookupGb(offset / 2 + 32, &hi, &lo)) {
        glyph = DotFontFiles::GlyphRef();   // nothing was read for this character
        return;
    }
    setFontState(DotFontFiles::zhRow(fontIndex));
    if (fonts.readZh(fontIndex, hi, lo, buffer, &glyph))
        std::memcpy(glyphOriginal, buffer, sizeof glyphOriginal);
    else
        glyph.valid = false;
}

bool PicWidget::glyphDot(const char *glyph, int rowBytes, int x, int y)
{
    // Rows are packed with the leftmost dot in the top bit. With rowBytes 2, dot x 10, y 2 is in
    // byte 2 * 2 + 1 = 5, shifted down by 5.
    const int i = y * rowBytes + x / 8;
    if (i < 0 || i >= DotFontFiles::GlyphBufferBytes)
        return false;
    return (quint8(glyph[i]) >> (7 - x % 8)) & 1;
}

// Stamps the glyph at the cursor and returns the columns it takes. Glyph rows run downwards and
// grid rows upwards, so glyph row 0 goes to y0 + h - 1. Each dot is repeated boldFactor + 1 times:
// with a factor of 1, glyph column 2 fills x0 + 4 and x0 + 5.
int PicWidget::charDotMap(char *g, bool)
{
    const int h = fontHeight;
    if (h == 0)
        return 0;
    const int w = qMax(0, charAdvance - charGap);
    const int b = boldFactor;
    const int x0 = cursorCol, y0 = cursorRow;
    const int rowBytes = (w + 7) / 8;
    const quint8 base = fontEditMode ? 0 : BaseBit;
    for (int y = 0; y < h; ++y) {
        const int r = y0 + h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const quint8 dot = glyphDot(g, rowBytes, x, y) ? DotBit : 0;
            for (int k = 0; k <= b; ++k)
                setCell(x0 + x * (b + 1) + k, r, quint8(dot | (r == y0 ? base : 0)));
        }
    }
    // The gap columns get the base mark too; without it getLineEnd would take the gap for the end
    // of the text.
    for (int c = x0 + w * (b + 1); c < x0 + charAdvance * (b + 1); ++c)
        for (int r = y0; r < y0 + h; ++r)
            setCell(c, r, r == y0 ? base : 0);
    // The settings go into the start column, one per row from the base up, four bits each, so a
    // charAdvance of 17 is stored as 1. getFontHeight and getLineHeight read the first two back. A
    // glyph five rows high has no sixth row and leaves lineHeight out.
    const int header[6] = {fontIndex, lineGap, charGap, boldFactor, charAdvance, lineHeight};
    for (int r = y0; r < y0 + h; ++r) {
        if (!inGrid(x0, r))
            continue;
        at(x0, r) |= StartBit;
        if (!fontEditMode && r - y0 < 6)
            at(x0, r) |= quint8((header[r - y0] & 0x0F) << 1);
    }
    return charAdvance * (b + 1);
}

// Stamps like charDotMap, but marks the cells with VarBit and stores codes in their nibbles:
// column j of a character carries the low four bits of codes[j] in each row, and columns from 40
// on carry 0.
int PicWidget::varDotMap(char *g, int *codes)
{
    const int h = fontHeight;
    if (h == 0)
        return 0;
    const int w = qMax(0, charAdvance - charGap);
    const int b = boldFactor;
    const int x0 = cursorCol, y0 = cursorRow;
    const int rowBytes = (w + 7) / 8;
    auto code = [codes](int j) { return quint8((j < 40 ? codes[j] & 0x0F : 0) << 1); };
    for (int y = 0; y < h; ++y) {
        const int r = y0 + h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const quint8 dot = glyphDot(g, rowBytes, x, y) ? DotBit : 0;
            for (int k = 0; k <= b; ++k) {
                const int j = x * (b + 1) + k;
                // Column 0 takes no code, because the header is OR-ed into the same nibble below
                // and the two would mix.
                quint8 v = quint8(VarBit | dot | (j > 0 ? code(j) : 0));
                if (r == y0)
                    v |= BaseBit;
                setCell(x0 + j, r, v);
            }
        }
    }
    for (int c = x0 + w * (b + 1); c < x0 + charAdvance * (b + 1); ++c)
        for (int r = y0; r < y0 + h; ++r)
            setCell(c, r, quint8(VarBit | code(0) | (r == y0 ? BaseBit : 0)));
    const int header[6] = {fontIndex, lineGap, charGap, boldFactor, charAdvance, lineHeight};
    for (int r = y0; r < y0 + h; ++r) {
        if (!inGrid(x0, r))
            continue;
        at(x0, r) |= StartBit;
        if (r - y0 < 6)
            at(x0, r) |= quint8((header[r - y0] & 0x0F) << 1);
    }
    return charAdvance * (b + 1);
}

// Makes room for a glyph at the cursor and returns 0 when it may be stamped, -1 when not. Outside
// font editing, insertMode off means that nothing is shifted and the stamp overwrites what is
// there.
int PicWidget::charInsert(int columns, bool scaled)
{
    const int n = scaled ? quint8(columns * (boldFactor + 1)) : columns;
    emit picWidgetModify();
    if (fontEditMode) {
        // The canvas becomes a single glyph, which inputTxtDot then stamps at column 0, row 0.
        cursorCol = cursorRow = 0;
        cols = charAdvance > 4 ? charAdvance - charGap : 5;
        rows = qMax(int(fontHeight), 5);
        // The canvas fits the view it is shown in, bottom row included.
        int room = 160;
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            room = qMin(room, area->maximumViewportSize().height());
        // The glyph is zoomed to the room: 16 rows in 160 pixels give scale 10, 24 rows give 6.
        scale = qMax(1, room / rows);
        std::memset(cells, 0, 1600);
        resizeWidget(cols, rows);
        return 0;
    }
    if (!insertMode)
        return 0;
    const int x = cursorCol, y = cursorRow;
    const int e = getLineEnd(x);
    bool room = n == 0;
    // The run grows to the right, so the columns it will take must lie in the grid and hold no
    // text on this row. For e 50 and n 6 the loop tests 51 to 55; column 50 is tested below.
    if (!room && e + n - 1 <= MaxCols - 1) {
        room = true;
        for (int c = e + 1; c <= e + n - 1; ++c)
            if (cell(c, y) & (StartBit | BaseBit)) {
                room = false;
                break;
            }
    }
    const quint8 end = cell(e, y);
    // StartBit or VarBit without BaseBit means that the column behind the run crosses the body of
    // a character based on a lower row.
    if ((end & (VarBit | StartBit)) && !(end & BaseBit))
        return -1;
    const quint8 here = cell(x, y);
    if (here & VarBit) {
        // Text may go in front of a variable but not into it. The VarBit cleared at a variable's
        // end lets this test also accept the seam between two adjoining ones.
        const bool firstColumn = (here & StartBit) && (here & BaseBit) && (x == 0 || !(cell(x - 1, y) & VarBit));
        if (!firstColumn)
            return -1;
    }
    if (x < e) {
        if (!room)
            return -1;
        moveDots(x, e, y, runHeight, n);
        return 0;
    }
    if (!room)
        return -1;
    return (end & (VarBit | StartBit)) ? -1 : 0;
}

// Checks that a glyph would not run into another line: no column may cross a character based lower
// down, nor hold a base cell between row + 4 and the glyph's top. A glyph 16 high at row 0 is
// blocked by text based on rows 4 to 15, but not by text on row 16.
bool PicWidget::getInserEnable(int col, int row, int advance, int height) const
{
    for (int c = col; c < col + advance; ++c) {
        const quint8 v = cell(c, row);
        if ((v & StartBit) && !(v & BaseBit))
            return false;
        if (height > 4)
            for (int r = row + 4; r <= row + height - 1; ++r)
                if (cell(c, r) & BaseBit)
                    return false;
    }
    return true;
}

void PicWidget::newLine()
{
    // This read just loads fontHeight and lineHeight for the current font; the glyph is not drawn.
    readAscDot(16, glyphBuf);
    if (!charCursor)
        return;
    const int x = cursorCol, y = cursorRow;
    const int lh = qMax(getLineHeight(x, y), int(lineHeight));
    // The cursor stays put when the new line would not fit: from row 16 with a line height of 16
    // and a font height of 32, the sum of 64 exceeds 59.
    if (y + lh + fontHeight > 59)
        return;
    // This has to come before cursorRow changes, since getPrePos walks along the cursor row.
    const int start = getUpLineStart(x, y);
    cursorRow = y + lh;
    cursorCol = start;
    rows = qMin(qMax(rows, cursorRow + int(lineHeight)), int(MaxRows));
    resizeWidget(cols, rows);
}

// Writes text at the cursor and returns the new cursor column, 0 for empty text or at a control
// character, and -1 at a character that does not fit, with the earlier ones left in place. A
// nonzero codes[0] makes ASCII characters part of a variable. Font editing stops after one glyph
// and returns how many characters it consumed.
int PicWidget::inputTxtDot(const QString &text, int *codes)
{
    if (text.isEmpty())
        return 0;
    if (fontEditMode && codes[0] != 0)
        return 0;
    editText = text;
    if (cols > MaxCols) {
        cols = MaxCols;
        return 0;
    }
    if (cursorCol > MaxCols - 1) {
        cursorCol = MaxCols;
        return 0;
    }
    const int oldCols = cols, oldRows = rows;
    for (int i = 0; i < text.size(); ++i) {
        const unsigned u = text.at(i).unicode();
        int consumed = 1;
        // A glyph must fit the grid: nothing may be written above row 59 or past column 4699.
        auto fits = [this]() {
            return fontEditMode
                || (cursorRow + fontHeight <= GridRows && cursorCol + charAdvance * (boldFactor + 1) <= MaxCols);
        };
        auto blocked = [this]() {
            return !fontEditMode && !getInserEnable(cursorCol, cursorRow, charAdvance, fontHeight);
        };
        if (u < 32) {
            // A line feed acts only as the first character, and the text after it is not read.
            if (i == 0 && u == 10)
                newLine();
            return 0;
        }
        if (u <= 127 || u == 0xB2) {
            readAscDot(u == 0xB2 ? 95 : u - 32, glyphBuf);
            // The order matters: the read above sets the sizes tested here, and charInsert comes
            // last because it already shifts columns.
            if (!fits() || blocked() || charInsert(charAdvance, true) < 0)
                return -1;
            if (u == 0xB2) {
                cursorCol += charDotMap(glyphBuf);
                // The superscript two is drawn from glyph 95 and swallows the character after it.
                ++i;
                consumed = 2;
            } else {
                cursorCol += codes[0] != 0 ? varDotMap(glyphBuf, codes) : charDotMap(glyphBuf);
            }
        } else if (u > 3999) {
            readZhDot(2 * (u - 32), glyphBuf);
            if (!fits() || blocked() || charInsert(charAdvance, true) < 0)
                return -1;
            cursorCol += charDotMap(glyphBuf);
        } else {
            continue;
        }
        modified = true;
        emit picWidgetModify();
        if (fontEditMode)
            return consumed;
    }
    if (codes[0] != 0) {
        // This changes the caller's array, so a second call with it writes plain text.
        codes[0] = 0;
        // Dropping VarBit from the last column marks where the variable ends. getNextPos,
        // getPrePos and charInsert rely on it to keep adjoining variables apart.
        for (int r = cursorRow; r < cursorRow + fontHeight; ++r)
            if (inGrid(cursorCol - 1, r))
                at(cursorCol - 1, r) &= quint8(~VarBit);
    }
    modified = true;
    // Keeps room behind the cursor, up to MaxCols: cursor column 100 in a grid of 200 widens it to
    // 400.
    if (cursorCol + 299 >= cols)
        cols = qMin(cursorCol + 300, int(MaxCols));
    rows = qMin(qMax(rows, cursorRow + int(lineHeight)), int(MaxRows));
    if (cols > oldCols || rows > oldRows)
        resizeWidget(cols, rows);
    movePicView();
    update();
    return cursorCol;
}

// ---- font-library editing ----

void PicWidget::zkEditNow()
{
    savedFontIndex = fontIndex;
    fontIndex = 3;
    scale = 2;
    drawMode = 0;
    cursorCol = cursorRow = 0;
    // The prompt goes through the normal text path, which needs font editing off, as input would
    // otherwise stop after one character. The editing flags are therefore set after it.
    fontEditMode = 0;
    std::memset(cells, 0, 16000);
    int zero[40] = {};
    inputTxtDot(tr("请输入要编辑的字符"), zero);
    modified = false;
    charCursor = 0;
    fontIndex = savedFontIndex;
    fontEditMode = 1;
    drawMode = 1;
    gridOn = 1;
    editText.clear();
    // Without a valid glyph, saveZhDot refuses until a character has been read.
    glyph = DotFontFiles::GlyphRef();
}

bool PicWidget::zkEditSave(QString *error) { return saveZhDot(error); }

// Packs the edited dots back into font order, reversing charDotMap: glyph row 0 comes from grid
// row h - 1, with the leftmost dot in the top bit. out must hold GlyphBufferBytes, as that many
// bytes are cleared first.
int PicWidget::getZkPic(char *out) const
{
    std::memset(out, 0, DotFontFiles::GlyphBufferBytes);
    const int w = glyph.width, h = glyph.height;
    const int rowBytes = (w + 7) / 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cell(x, h - 1 - y) & DotBit && y * rowBytes + x / 8 < DotFontFiles::GlyphBufferBytes)
                out[y * rowBytes + x / 8] = char(quint8(out[y * rowBytes + x / 8]) | (0x80 >> (x % 8)));
    return glyph.bytes & 0xFF;
}

bool PicWidget::saveZhDot(QString *error)
{
    if (!fontEditMode || !glyph.valid) {
        if (error)
            *error = QStringLiteral("no glyph was read");
        return false;
    }
    char packed[DotFontFiles::GlyphBufferBytes];
    const int bytes = getZkPic(packed);
    // The record's bytes past the glyph rows keep what the file held.
    const int used = glyph.height * ((glyph.width + 7) / 8);
    char record[DotFontFiles::GlyphBufferBytes];
    std::memcpy(record, glyphOriginal, sizeof record);
    // A glyph of 12 by 12 dots uses 12 * 2 = 24 bytes, so in a record of 32 bytes the last 8 stay
    // as read.
    std::memcpy(record, packed, size_t(qMin(used, bytes)));
    return DotFontFiles::writeGlyph(glyph, record, bytes, error);
}

// ---- print data ----

void PicWidget::resizePicRect(bool keepTop) { m_print->resizePicRect(keepTop); }
void PicWidget::getPrintDat(unsigned char *buffer, unsigned char part, SysPara *para) { m_print->getPrintDat(buffer, part, para); }
int PicWidget::getPicRealHeight() const { return m_print->getPicRealHeight(); }
int PicWidget::VarGetWidth(int col, int row, unsigned char *info) const { return m_print->VarGetWidth(col, row, info); }
int PicWidget::readVar(SysPara *para, unsigned char split) { return m_print->readVar(para, split); }
int PicWidget::inputRamDot(const QString &text, unsigned char *columns, vars_t *record)
{
    return m_print->inputRamDot(text, columns, record);
}
void PicWidget::getCharRamData(SysPara *para) { m_print->getCharRamData(para); }
void PicWidget::renderPrintData(SysPara *para) { m_print->renderPrintData(para); }
