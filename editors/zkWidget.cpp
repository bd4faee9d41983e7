/*
 * Stores a black-and-white picture as one byte per cell and lets the user draw, grow, cut, invert,
 * load and save it. Width, height and scale together set the widget's pixel size, so resizeToGrid
 * follows a change to them. Edits set the modified flag and send picWidgetModify, from which the
 * page updates its size boxes. Starting a new grid, loading and saving reset the flag without
 * sending the signal.
 */
#include "editors/zkWidget.h"

#include "editors/PatternPictureFile.h"
#include "platform/MessageBoxService.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cstring>

// The array has no initialiser of its own. The grid starts at 0 x 0, so there is nothing to draw
// until initWidget, a load or a growing step gives it a size.
zkWidget::zkWidget(QWidget *parent) : QWidget(parent) { std::memset(cells, 0, sizeof cells); }

void zkWidget::resizeToGrid() { resize(width * scale, height * scale); }

void zkWidget::repaintCell(int x, int y) { update(QRect(x * scale, y * scale, scale, scale)); }

void zkWidget::initWidget(int w, int h)
{
    if (QWidget *p = parentWidget()) {
        // Picks the largest whole scale at which the grid fits its parent. For 12 x 12 cells in
        // 560 x 400 pixels that is min(46, 33) = 33. The tests on w and h avoid dividing by zero.
        const int sw = w > 0 ? p->width() / w : p->width();
        const int sh = h > 0 ? p->height() / h : p->height();
        scale = qMax(1, qMin(sw, sh));
    } else {
        scale = 30;
    }
    // The same top as enlargeDisplay can reach: its last step starts at 1023 at most, and 1023 +
    // 511 = 1534.
    scale = qMin(scale, 1534);
    cursorCol = cursorRow = 0;
    std::memset(cells, 0, sizeof cells);
    width = qBound(0, w, int(MaxSide));
    height = qBound(0, h, int(MaxSide));
    resizeToGrid();
    modified = false;
    update();
}

bool zkWidget::loadImage(const QString &path, bool keepSize, const QString &, QFont *)
{
    // With keepSize the picture is fitted into the existing grid, so there must be one.
    if (keepSize && (width == 0 || height == 0)) {
        MessageBoxService::warning(nullptr, tr("警告"), tr("请新创建建图片"));
        return false;
    }
    QImage image;
    if (!path.isEmpty())
        image = PatternPictureFile::read(path);
    if (image.isNull()) {
        MessageBoxService::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("File:%1 open failed").arg(path));
        return false;
    }
    // Cleared only once the picture has been read, so a failed load leaves the old cells in place.
    std::memset(cells, 0, sizeof cells);
    if (!keepSize) {
        // A side over 256 pixels is not cropped but scaled down by the mapping below. Each side is
        // limited separately, so the proportions can change.
        width = qMin(image.width(), int(MaxSide));
        height = qMin(image.height(), int(MaxSide));
        resizeToGrid();
    }
    const int W = image.width(), H = image.height();
    for (int x = 0; x < width; ++x) {
        // Cell x covers the pixels x0 up to, but not including, x1. With W = 30 and width = 12,
        // cell 1 covers pixels 2 to 4.
        const int x0 = x * W / width;
        // When the picture is smaller than the grid, the plain formula can give an empty range: W
        // = 6, width = 12, x = 4 gives 2 to 2. Taking x0 + 1 makes each cell read one pixel.
        const int x1 = W < width ? x0 + 1 : (x + 1) * W / width;
        for (int y = 0; y < height; ++y) {
            const int y0 = y * H / height;
            const int y1 = H < height ? y0 + 1 : (y + 1) * H / height;
            // One dot pixel is enough to set the cell, so thin lines survive scaling down; the
            // loops stop at the first one found.
            bool set = false;
            for (int px = x0; px < x1 && !set; ++px)
                for (int py = y0; py < y1 && !set; ++py)
                    set = PatternPictureFile::isDot(image.pixel(px, py));
            cells[x * MaxSide + y] = set ? 1 : 0;
        }
    }
    update();
    modified = false;
    return true;
}

bool zkWidget::saveImage(const QString &path)
{
    bool ok = false;
    if (width == 0 || height == 0) {
        MessageBoxService::warning(nullptr, tr("警告"), tr("请新创建建图片"));
    } else {
        // One pixel per cell; the display scale plays no part in the saved picture.
        QImage image(width, height, QImage::Format_ARGB32);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                image.setPixel(x, y, cells[x * MaxSide + y] == 1 ? 0xFF000000u : 0xFFFFFFFFu);
        ok = PatternPictureFile::write(image, path);
    }
    modified = false;
    return ok;
}

void zkWidget::shift(int dx, int dy)
{
    // From the far side, so that no source is overwritten before it is read.
    const int xs = dx > 0 ? width - 1 : 0, xe = dx > 0 ? -1 : width, xi = dx > 0 ? -1 : 1;
    // Both loops end on !=, which works because the step is always one. With height 0 and dy > 0,
    // start and end are both -1 and nothing runs.
    const int ys = dy > 0 ? height - 1 : 0, ye = dy > 0 ? -1 : height, yi = dy > 0 ? -1 : 1;
    for (int x = xs; x != xe; x += xi)
        for (int y = ys; y != ye; y += yi) {
            // Each cell takes the value found dx, dy before it. Cells whose source lies outside
            // the grid become clear, so shift(1, 0) empties column 0.
            const int sx = x - dx, sy = y - dy;
            const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
            cells[x * MaxSide + y] = inside ? cells[sx * MaxSide + sy] : 0;
        }
}

// Cutting only lowers width or height and leaves the old cells in the array. Without this, cutting
// 12 columns to 11 and growing again would bring the old column back.
void zkWidget::clearOutside(int oldW, int oldH)
{
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (x >= oldW || y >= oldH)
                cells[x * MaxSide + y] = 0;
}

// Has four modes, tested in this order: doShift slides the content, expand adds a line, trim
// removes one, and otherwise the cursor moves. For expand, the arrow names the side that gets the
// new line.
void zkWidget::currPositionMove(int dx, int dy, bool doShift, bool trim, bool expand)
{
    if (doShift) {
        shift(dx, dy);
        update();
        return;
    }
    const bool empty = width == 0 || height == 0;
    // Growing is the one step that makes sense on an empty grid. Returning here also keeps the
    // cursor code from taking a remainder by zero.
    if (empty && !expand)
        return;
    const int oldW = width, oldH = height;
    if (expand) {
        if (dx != 0 && width < MaxSide)
            ++width;
        else if (dy != 0 && height < MaxSide)
            ++height;
        clearOutside(oldW, oldH);
        // The new line is always added at the right or bottom. For left or up the content then
        // moves over by one, which puts the blank line on the side asked for. At 256 nothing was
        // added, and shifting would push out the last line.
        if (dx < 0 && width != oldW)
            shift(1, 0);
        else if (dy < 0 && height != oldH)
            shift(0, 1);
    } else if (trim) {
        // The arrow gives the direction in which an edge moves: left pulls in the right edge, and
        // right pushes in the left edge.
        if (dx < 0 && width > 0) {
            --width;
        } else if (dy < 0 && height > 0) {
            --height;
        } else if (dx > 0 && width > 0) {
            // Shift before lowering the width, while the last column can still be read. With 5
            // columns, column 4 moves to 3 and then the width becomes 4.
            shift(-1, 0);
            --width;
        } else if (dy > 0 && height > 0) {
            shift(0, -1);
            --height;
        }
    } else {
        const int oldCol = cursorCol, oldRow = cursorRow;
        // Wraps around at the edges. In C++ -1 % 12 is -1, so the width is added before the second
        // remainder: a step left from column 0 gives 11.
        cursorCol = ((cursorCol + dx) % width + width) % width;
        cursorRow = ((cursorRow + dy) % height + height) % height;
        repaintCell(oldCol, oldRow);
        repaintCell(cursorCol, cursorRow);
    }
    if (expand || trim) {
        modified = true;
        if (width != oldW || height != oldH)
            resizeToGrid();
    }
    update();
    emit picWidgetModify(width, height);
}

// Inverts all cells in use, not just the one under the cursor; a second call restores the picture.
void zkWidget::ensureCurrPos()
{
    if (width == 0 || height == 0)
        return;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            quint8 &c = cells[x * MaxSide + y];
            c = c == 0 ? 1 : 0;
        }
    modified = true;
    update();
    emit picWidgetModify(width, height);
}

void zkWidget::enlargeDisplay()
{
    if (scale >= 1024)
        return;
    // Grows by about half: 1, 2, 3, 4, 6, 9, 13. Half of 1 rounds down to 0, so the smallest
    // scales step by one instead.
    scale += scale <= 2 ? 1 : scale / 2;
    resizeToGrid();
}

void zkWidget::reduceDisplay()
{
    if (scale <= 1)
        return;
    // Shrinks by about a third: 13, 9, 6, 4, 3, 2, 1. At 2 a third rounds down to 0, so that step
    // is set to one.
    scale -= scale == 2 ? 1 : scale / 3;
    resizeToGrid();
}

void zkWidget::mousePressEvent(QMouseEvent *event)
{
    const int sc = qMax(1, scale);
    // The position is relative to the grid widget, so scrolling needs no correction. At scale 33,
    // pixel 70 is in column 2.
    const int x = int(event->position().x()) / sc, y = int(event->position().y()) / sc;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    quint8 &c = cells[x * MaxSide + y];
    c = c == 0 ? 1 : 0;
    const int oldCol = cursorCol, oldRow = cursorRow;
    cursorCol = x;
    cursorRow = y;
    // Both cells are repainted, since the red frame leaves one and appears on the other.
    repaintCell(oldCol, oldRow);
    repaintCell(x, y);
    modified = true;
    emit picWidgetModify(width, height);
}

void zkWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int sc = qMax(1, scale);
    const QRect r = event->rect();
    // Only cells touching the exposed area are drawn. QRect's right() is the last pixel inside, so
    // 0 to 59 at scale 30 gives cells 0 and 1. An empty grid gives x1 = -1 and no pass.
    const int x0 = qMax(0, r.left() / sc), x1 = qMin(width - 1, r.right() / sc);
    const int y0 = qMax(0, r.top() / sc), y1 = qMin(height - 1, r.bottom() / sc);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            const bool cursor = x == cursorCol && y == cursorRow;
            int p = 0;
            QColor pen;
            if (cursor) {
                pen = Qt::red;
                // At scale 4 a frame of 2 pixels would leave 4 - 4 = 0 pixels for the cell's own
                // colour, so small scales use 1.
                p = sc < 5 ? 1 : 2;
            } else if (sc > 3) {
                pen = Qt::gray;
                p = 1;
            }
            const QRect cellRect(x * sc, y * sc, sc, sc);
            if (p > 0)
                painter.fillRect(cellRect, pen);
            // Drawn over the frame colour, so that only a border of p pixels remains: at scale 30
            // with p = 1 the inside is 28 pixels wide.
            painter.fillRect(QRect(x * sc + p, y * sc + p, sc - 2 * p, sc - 2 * p),
                             cells[x * MaxSide + y] == 1 ? Qt::black : Qt::white);
        }
}
