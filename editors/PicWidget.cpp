#include "editors/PicWidget.h"

#include "core/CharRamPool.h"
#include "core/LogInfo.h"
#include "core/SysPara.h"
#include "editors/DotPictureFile.h"
#include "editors/PatternPictureFile.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "print/PrintData.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QSaveFile>

#include <cstring>
#include <vector>

namespace {
const int kFontHeights[9] = {5, 7, 9, 12, 16, 16, 24, 24, 32};

// Shared by both grids: the cursor's flash phase and the column of the last scroll.
bool g_flashPhase = false;
int g_lastScrollCol = -1;

int sign(int v) { return (v > 0) - (v < 0); }

QImage readPicture(const QString &path)
{
    // Same limits as the pattern reader; the marker pixels need the exact ARGB values.
    return PatternPictureFile::read(path);
}
} // namespace

PicWidget::PicWidget(QWidget *parent) : QWidget(parent)
{
    std::memset(cells, 0, sizeof cells);
    std::memset(glyphBuf, 0, sizeof glyphBuf);
    std::memset(glyphOriginal, 0, sizeof glyphOriginal);
}

PicWidget::~PicWidget() = default;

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
    if (scale < 1024)
        scale += scale <= 2 ? 1 : scale / 2;
    resizeToScale();
}

void PicWidget::reduceDisplay()
{
    if (scale > 1)
        scale -= scale == 2 ? 1 : scale / 3;
    resizeToScale();
}

// ---- cell queries ----

int PicWidget::getFontHeight(int col, int row) const
{
    const quint8 v = cell(col, row);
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
    return f + (nibble(cell(col, row + 1)) & 7);
}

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
    if (lineHeight > 4 && cursorRow - r >= 2 * lineHeight)
        return cursorRow - lineHeight;
    return r;
}

int PicWidget::getUpLineStart(int col, int row) const
{
    int f = getFontHeight(col, row);
    if (col == 0 && (f == 0 || f >= 60))
        return 0;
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
    if (to == from + s) {
        for (int c = from; c < to; ++c)
            for (int r = row; r < row + h && r < GridRows; ++r)
                setCell(c, r, 0);
        return;
    }
    for (int c = from + s; c < to; ++c) {
        if ((cell(c, row) & (StartBit | BaseBit)) == (StartBit | BaseBit))
            h = getLineHeight(c, row);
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
        if (nibble(v) == 0)
            v ^= DotBit;
        emit picWidgetModify();
        update();
        return;
    }
    cursorRow = row;
    int c = col;
    while (c > 0 && !(cell(c, row) & StartBit))
        --c;
    cursorCol = c;
    cursorRow = getDownLine(cursorCol);
    cursorCol = qBound(0, cursorCol, cols);
    cursorRow = qMax(cursorRow, 0);
    if (cell(cursorCol, cursorRow) & VarBit)
        cursorCol = getNextPos(cursorCol, 192);
    emit ShowKeybord();
    update();
}

// ---- picture files ----

bool PicWidget::saveImage(const QString &path)
{
    if (cols == 0 || rows == 0) {
        warn(tr("请新创建图片"));
        modified = false;
        return false;
    }
    update();
    resizePicWidth();
    QImage image(cols, rows, QImage::Format_ARGB32);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            image.setPixel(x, rows - 1 - y, DotPictureFile::pixel(cell(x, y)));
    QString format = QFileInfo(path).suffix().toUpper();
    if (format.isEmpty())
        format = QStringLiteral("PNG");
    QSaveFile file(PanelPaths::resolve(path));
    const bool ok = file.open(QIODevice::WriteOnly) && image.save(&file, format.toLatin1().constData()) && file.commit();
    modified = false;
    return ok;
}

bool PicWidget::loadImage(const QString &path, bool)
{
    const QImage image = readPicture(path);
    if (image.isNull()) {
        warn(tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    varCount = 0;
    std::memset(cells, 0, sizeof cells);
    cols = qMin(w, int(MaxCols));
    rows = qMin(h, int(MaxRows));
    resize(cols * scale, rows * scale);
    for (int x = 0; x < cols; ++x) {
        const int x0 = x * w / cols;
        const int x1 = cols > w ? x0 + 1 : (x + 1) * w / cols;
        for (int y = 0; y < rows; ++y) {
            const int yi = rows - 1 - y;
            const int y0 = yi * h / rows;
            const int y1 = rows > h ? y0 + 1 : (yi + 1) * h / rows;
            quint8 value = 0;
            bool found = false;
            for (int px = x0; px < x1 && !found; ++px)
                for (int py = y0; py < y1 && !found; ++py)
                    found = DotPictureFile::cell(image.pixel(px, py), &value);
            at(x, y) = found ? value : 0;
        }
    }
    cursorCol = cursorRow = 0;
    furthestLineEnd = cols;
    lineHeight = quint8(getLineHeight(0, 0));
    if (getLineEnd(0) <= 4)
        qDebug() << "FILE TYPE ERROR!";
    update();
    return true;
}

bool PicWidget::insertImage(const QString &path, bool)
{
    const QImage image = readPicture(path);
    if (image.isNull()) {
        warn(tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    charInsert(w, false);
    for (int i = 0; i < w && cursorCol + i <= MaxCols - 1; ++i)
        for (int j = 0; j < h && cursorRow + j <= GridRows - 1; ++j) {
            const int r = cursorRow + h - 1 - j;
            if (r >= GridRows)
                continue;   // above the grid: nothing may land in the next column
            quint8 &target = at(cursorCol + i, r);
            const QRgb p = image.pixel(i, j);
            quint8 value = 0;
            if (p == 0xFFFFFFFFu)
                target = i == 0 ? StartBit : 0;
            else if (DotPictureFile::cell(p, &value))
                target = value | (i == 0 ? StartBit : 0);
            if (j == h - 1)
                target |= BaseBit;
        }
    cursorCol = qMin(cursorCol + w, cols);
    update();
    return true;
}

bool PicWidget::saveImage1(const QString &path)
{
    if (cols == 0 || rows == 0) {
        warn(tr("请新创建建图片"));
        modified = false;
        return false;
    }
    QImage image(cols, rows, QImage::Format_ARGB32);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            image.setPixel(x, rows - 1 - y, cell(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    const bool ok = PatternPictureFile::write(image, path);
    modified = false;
    return ok;
}

bool PicWidget::insertImage1(const QString &path, bool replace)
{
    if (replace && (cols == 0 || rows == 0)) {
        warn(tr("请新创建建图片"));
        return false;
    }
    const QImage image = readPicture(path);
    if (image.isNull()) {
        warn(tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    cols = qMin(cols + w, int(MaxCols));
    rows = qMax(rows, qMin(h, int(MaxRows)));
    int index, gap;
    if (h <= 6) { index = 0; gap = h - 5; }
    else if (h <= 8) { index = 1; gap = h - 7; }
    else if (h <= 11) { index = 2; gap = h - 9; }
    else if (h <= 15) { index = 3; gap = h - 12; }
    else if (h <= 23) { index = 4; gap = h - 16; }
    else { index = 6; gap = h - 24; }
    const int header[6] = {index, gap, charGap, boldFactor, charAdvance, lineHeight};
    if (replace) {
        rows = qMin(h, int(MaxRows));
        cursorCol = cursorRow = 0;
        cols = qMin(w, int(MaxCols));
    }
    resizeWidget(cols, rows);
    charInsert(w, false);
    for (int i = 0; i < w && cursorCol + i <= MaxCols - 1; ++i)
        for (int j = 0; j < h && cursorRow + j <= GridRows - 1; ++j) {
            const int r = cursorRow + h - 1 - j;
            if (r >= GridRows)
                continue;
            quint8 v = PatternPictureFile::isDot(image.pixel(i, j)) ? DotBit : 0;
            if (i == 0)
                v |= StartBit;
            if (j == h - 1)
                v |= BaseBit;
            at(cursorCol + i, r) = v;
        }
    for (int r = cursorRow; r < cursorRow + h && r < GridRows; ++r) {
        at(cursorCol, r) |= StartBit;
        if (!fontEditMode && r - cursorRow < 6)
            at(cursorCol, r) |= quint8((header[r - cursorRow] & 0x0F) << 1);
    }
    cursorCol = qMin(cursorCol + w, cols);
    update();
    return true;
}

void PicWidget::resizePicWidth(bool)
{
    int last = -1;
    for (int c = 0; c < GridCols; ++c)
        for (int r = 0; r < GridRows; ++r)
            if (cells[c * GridRows + r] & (DotBit | BaseBit)) {
                last = c;
                break;
            }
    cols = last < 0 ? 1 : qMin(last + 1, int(MaxCols) - 1);
}

// ---- dot text ----

void PicWidget::setFontState(const DotFontFiles::Row &row)
{
    fontHeight = quint8(row.height);
    charAdvance = quint8(row.width + charGap);
    lineHeight = quint8(row.height + lineGap);
}

void PicWidget::readAscDot(unsigned int code, char *buffer)
{
    setFontState(DotFontFiles::ascRow(fontIndex));
    if (fonts.readAsc(fontIndex, code, buffer, &glyph))
        std::memcpy(glyphOriginal, buffer, sizeof glyphOriginal);
}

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

namespace {
bool glyphDot(const char *glyph, int rowBytes, int x, int y)
{
    const int i = y * rowBytes + x / 8;
    if (i < 0 || i >= DotFontFiles::GlyphBufferBytes)
        return false;
    return (quint8(glyph[i]) >> (7 - x % 8)) & 1;
}
} // namespace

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
    for (int c = x0 + w * (b + 1); c < x0 + charAdvance * (b + 1); ++c)
        for (int r = y0; r < y0 + h; ++r)
            setCell(c, r, r == y0 ? base : 0);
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

int PicWidget::charInsert(int columns, bool scaled)
{
    const int n = scaled ? quint8(columns * (boldFactor + 1)) : columns;
    emit picWidgetModify();
    if (fontEditMode) {
        cursorCol = cursorRow = 0;
        cols = charAdvance > 4 ? charAdvance - charGap : 5;
        rows = qMax(int(fontHeight), 5);
        scale = 160 / rows;
        std::memset(cells, 0, 1600);
        resizeWidget(cols, rows);
        return 0;
    }
    if (!insertMode)
        return 0;
    const int x = cursorCol, y = cursorRow;
    const int e = getLineEnd(x);
    bool room = n == 0;
    if (!room && e + n - 1 <= MaxCols - 1) {
        room = true;
        for (int c = e + 1; c <= e + n - 1; ++c)
            if (cell(c, y) & (StartBit | BaseBit)) {
                room = false;
                break;
            }
    }
    const quint8 end = cell(e, y);
    if ((end & (VarBit | StartBit)) && !(end & BaseBit))
        return -1;
    const quint8 here = cell(x, y);
    if (here & VarBit) {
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
    readAscDot(16, glyphBuf);
    if (!charCursor)
        return;
    const int x = cursorCol, y = cursorRow;
    const int lh = qMax(getLineHeight(x, y), int(lineHeight));
    if (y + lh + fontHeight > 59)
        return;
    const int start = getUpLineStart(x, y);
    cursorRow = y + lh;
    cursorCol = start;
    rows = qMin(qMax(rows, cursorRow + int(lineHeight)), int(MaxRows));
    resizeWidget(cols, rows);
}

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
            if (i == 0 && u == 10)
                newLine();
            return 0;
        }
        if (u <= 127 || u == 0xB2) {
            readAscDot(u == 0xB2 ? 95 : u - 32, glyphBuf);
            if (!fits() || blocked() || charInsert(charAdvance, true) < 0)
                return -1;
            if (u == 0xB2) {
                cursorCol += charDotMap(glyphBuf);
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
        codes[0] = 0;
        for (int r = cursorRow; r < cursorRow + fontHeight; ++r)
            if (inGrid(cursorCol - 1, r))
                at(cursorCol - 1, r) &= quint8(~VarBit);
    }
    modified = true;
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
    glyph = DotFontFiles::GlyphRef();
}

bool PicWidget::zkEditSave(QString *error) { return saveZhDot(error); }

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
    std::memcpy(record, packed, size_t(qMin(used, bytes)));
    return DotFontFiles::writeGlyph(glyph, record, bytes, error);
}

// ---- print data ----

void PicWidget::resizePicRect(bool keepTop)
{
    int top = 0, base = 0;
    for (int c = 0; c < GridCols; ++c)
        for (int r = 0; r < GridRows; ++r) {
            const quint8 v = cells[c * GridRows + r];
            if ((v & DotBit) && r > top)
                top = r;
            if ((v & BaseBit) && r > base)
                base = r;
        }
    printTopRow = top;
    if (keepTop || top <= base)
        return;
    const int d = top - base;
    if (d > 21)
        printTopRow = base + 23;
    else if (d >= 17)
        ;
    else if (d >= 14)
        printTopRow = base + 15;
    else if (d >= 11)
        printTopRow = base + 11;
    else if (d >= 8)
        printTopRow = base + 8;
    else if (d >= 6)
        printTopRow = base + 6;
}

void PicWidget::getPrintDat(unsigned char *buffer, unsigned char part, SysPara *para)
{
    if (!para || !buffer)
        return;
    resizePicRect(part != 0);
    const int n = printTopRow + 1;
    int first = 0, last = n;
    if (part == 1)
        last = n / 2;
    else if (part == 2)
        first = n / 2;
    // Never past the buffer in use (the short buffer holds fewer columns than the grid).
    const bool shortBuffer = buffer == para->status.printDataShort;
    const int limit = qMin(cols, shortBuffer ? int(PrintDataShortCols) : int(PrintDataCols));
    for (int c = 0; c < limit; ++c) {
        unsigned char *col = buffer + 5 * c;
        std::memset(col, 0, 5);
        for (int k = first; k < last; ++k) {
            const int j = k - first;
            if (j >= 40)
                break;
            if (cell(c, printTopRow - k) & DotBit)
                col[j / 8] = (unsigned char)(col[j / 8] | (1 << (j % 8)));
        }
    }
}

int PicWidget::getPicRealHeight() const
{
    const int h = qMin(printTopRow + 1, 40);
    return splitPrint ? h / 2 : h;
}

int PicWidget::VarGetWidth(int col, int row, unsigned char *info) const
{
    int m = 0, g = 0;
    for (int c = col; cell(c, row) & VarBit; ++c) {
        if (c >= cols)
            return 0;
        ++m;
        if (cell(c, row) & StartBit)
            ++g;
        if (m > 240 || g > 8)
            return 0;
    }
    const bool matches = g == nibble(cell(col + 2, row));
    if (info) {
        info[0] = matches ? 1 : 0;
        info[1] = quint8(g);
        info[2] = quint8(m + 1);
    }
    return m;
}

int PicWidget::readVar(SysPara *para, unsigned char split)
{
    if (!para)
        return varCount;
    splitPrint = split;
    int count = 0;
    bool warned = false;
    resizePicRect(split != 0);
    for (int row = 0; row < GridRows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const quint8 v = cell(col, row);
            if ((v & (StartBit | BaseBit | VarBit)) != (StartBit | BaseBit | VarBit))
                continue;
            const int t = nibble(cell(col + 1, row));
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
                    r.height = getFontHeight(col, row);
                    r.startColPos = col;
                    r.endRowPos = printTopRow + 1 - row;
                    r.startRowPos = r.endRowPos - r.height;
                    r.letterSpacing = qMin(nibble(cell(col, row + 2)), 5);
                    r.bold = 0;
                }
                ++count;
                if (count > 8) {
                    count = 8;
                    // No modal box inside the print road: one run-status line per scan.
                    if (!warned)
                        LogInfo::setRunStatusText(tr("信息中的变量数超过了最大值（8）！请减小变量数."));
                    warned = true;
                    break;
                }
            }
            if (m > 0)
                col += m - 1;
        }
    }
    varCount = count;
    para->status.variNum = count;
    return count;
}

int PicWidget::inputRamDot(const QString &text, unsigned char *columns, vars_t *record)
{
    const int digits = qMax(1, int(record->digits));
    const int d = record->width / digits;
    int written = 0;
    for (int i = 0; i < text.size(); ++i) {
        const unsigned u = text.at(i).unicode();
        if (u < 32 || u > 127)
            continue;
        readAscDot(u - 32, glyphBuf);
        const int w = qMax(1, charAdvance - charGap);
        const int s = d / w;
        const int rowBytes = (w + 7) / 8;
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < s; ++k) {
                const int c = i * d + x * s + k;
                for (int y = 0; y < fontHeight && y < GridRows; ++y)
                    if (glyphDot(glyphBuf, rowBytes, x, y))
                        columns[c * GridRows + y] = 1;
            }
        written = (i + 1) * d;
    }
    return written;
}

void PicWidget::getCharRamData(SysPara *para)
{
    if (!para)
        return;
    SysStatus &st = para->status;
    st.variNum = qBound(0, int(st.variNum), 8);
    // The strips use this widget's font state; the editing state comes back afterwards.
    const int keepIndex = fontIndex;
    const quint8 keepGap = lineGap, keepHeight = fontHeight, keepAdvance = charAdvance, keepLine = lineHeight;
    const DotFontFiles::GlyphRef keepGlyph = glyph;
    int offset = 0;
    for (int i = 0; i < st.variNum; ++i) {
        vars_t &v = st.vars[i];
        v.charRamAddr = -1;
        CharRamPool::freeStrip(v);
        bool shared = false;
        for (int e = 0; e < i; ++e) {
            const vars_t &o = st.vars[e];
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
        if (!(v.digits >= 2 && v.digits <= 8) || !typeOk || v.width < 5 || v.height < 5 || v.height > 24
            || v.letterSpacing < 0 || v.letterSpacing > 5)
            continue;
        const int cell = v.width / v.digits;
        if (v.height > 17)
            fontIndex = 6;
        else if (v.height >= 13)
            fontIndex = (cell - v.letterSpacing == (v.bold ? 24 : 12)) ? 5 : 4;
        else if (v.height >= 10)
            fontIndex = 3;
        else if (v.height >= 8)
            fontIndex = 2;
        else if (v.height == 5)
            fontIndex = 0;
        else
            fontIndex = 1;
        lineGap = quint8(v.letterSpacing);
        const int n = 10 * v.width / v.digits;
        std::vector<unsigned char> scratch(size_t(qMax(n, 10 * cell) + 1) * GridRows, 0);
        inputRamDot(QStringLiteral("0123456789"), scratch.data(), &v);
        const int h = v.endRowPos - v.startRowPos;
        const int b = (h + 7) / 8;
        QByteArray strip(n * b, '\0');
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < h && r < GridRows; ++r)
                if (scratch[size_t(c) * GridRows + r])
                    strip[c * b + r / 8] = char(quint8(strip[c * b + r / 8]) | (1 << (r % 8)));
        CharRamPool::setStrip(v, strip);
        v.charRamAddr = offset;
        v.ramCols = n;
        v.pixelSize = v.height;
        v.ramBytesPerCol = b;
        v.redrawMark = -1;
        offset += n * b;
    }
    fontIndex = keepIndex;
    lineGap = keepGap;
    fontHeight = keepHeight;
    charAdvance = keepAdvance;
    lineHeight = keepLine;
    glyph = keepGlyph;
}

void PicWidget::renderPrintData(SysPara *para)
{
    if (!para)
        return;
    SysStatus &st = para->status;
    getPrintDat(PrintData::current(st), 0, para);
    readVar(para, 0);
    st.variNum = getVarNum();
    st.printWidth = getWidth();
    st.currPrintRow = getPicRealHeight();
    getCharRamData(para);
}
