/*
 * Moves pictures between image files and the cell grid of one PicWidget, working directly on the
 * widget's fields. saveImage, loadImage and insertImage translate each cell byte to and from a
 * pixel colour through DotPictureFile, while saveImage1 and insertImage1 work in black and white.
 * Grid rows count upwards and image rows downwards, so each transfer flips y. The two inserts call
 * charInsert, write at the cursor and then move it right by the image width, no further than
 * pic.cols.
 */
#include "editors/PicImageFiles.h"

#include "editors/DotPictureFile.h"
#include "editors/PatternPictureFile.h"
#include "editors/PicWidget.h"
#include "platform/PanelPaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <cstring>

namespace {

QImage readPicture(const QString &path)
{
    // Same limits as the pattern reader; the marker pixels need the exact ARGB values.
    return PatternPictureFile::read(path);
}

} // namespace

// Trims pic.cols through resizePicWidth before the image is sized, so unused columns on the right
// are not saved and the widget keeps the trimmed width. With 16 rows, grid row 0 lands on image
// row 15.
bool PicImageFiles::saveImage(const QString &path)
{
    if (pic.cols == 0 || pic.rows == 0) {
        pic.warn(PicWidget::tr("请新创建图片"));
        pic.modified = false;
        return false;
    }
    pic.update();
    resizePicWidth();
    QImage image(pic.cols, pic.rows, QImage::Format_ARGB32);
    for (int x = 0; x < pic.cols; ++x)
        for (int y = 0; y < pic.rows; ++y)
            image.setPixel(x, pic.rows - 1 - y, DotPictureFile::pixel(pic.cell(x, y)));
    // The suffix selects the encoder; a path without one is written as PNG.
    QString format = QFileInfo(path).suffix().toUpper();
    if (format.isEmpty())
        format = QStringLiteral("PNG");
    // QSaveFile replaces the target only on commit, which the && chain reaches only after a
    // successful encode, so a failed save leaves an existing file as it was.
    QSaveFile file(PanelPaths::resolve(path));
    const bool ok = file.open(QIODevice::WriteOnly) && image.save(&file, format.toLatin1().constData()) && file.commit();
    pic.modified = false;
    return ok;
}

// Replaces the whole grid. The null check comes before the clearing, so an unreadable file leaves
// the current picture intact. The second parameter has no effect.
bool PicImageFiles::loadImage(const QString &path, bool)
{
    const QImage image = readPicture(path);
    if (image.isNull()) {
        pic.warn(PicWidget::tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    pic.varCount = 0;
    std::memset(pic.cells, 0, sizeof pic.cells);
    pic.cols = qMin(w, int(PicWidget::MaxCols));
    pic.rows = qMin(h, int(PicWidget::MaxRows));
    pic.resize(pic.cols * pic.scale, pic.rows * pic.scale);
    for (int x = 0; x < pic.cols; ++x) {
        // An image within the limits maps one pixel to one cell. A larger one is shrunk: at twice
        // MaxCols, column 3 covers image columns 6 and 7.
        const int x0 = x * w / pic.cols;
        const int x1 = pic.cols > w ? x0 + 1 : (x + 1) * w / pic.cols;
        for (int y = 0; y < pic.rows; ++y) {
            const int yi = pic.rows - 1 - y;
            const int y0 = yi * h / pic.rows;
            const int y1 = pic.rows > h ? y0 + 1 : (yi + 1) * h / pic.rows;
            quint8 value = 0;
            bool found = false;
            // The first pixel of the block that decodes to a cell value wins, and a block without
            // one becomes an empty cell. Values are not averaged, because they are bit patterns.
            for (int px = x0; px < x1 && !found; ++px)
                for (int py = y0; py < y1 && !found; ++py)
                    found = DotPictureFile::cell(image.pixel(px, py), &value);
            pic.at(x, y) = found ? value : 0;
        }
    }
    pic.cursorCol = pic.cursorRow = 0;
    pic.furthestLineEnd = pic.cols;
    pic.lineHeight = quint8(pic.getLineHeight(0, 0));
    // This only logs; the picture stays loaded and the call still succeeds.
    if (pic.getLineEnd(0) <= 4)
        qDebug() << "FILE TYPE ERROR!";
    pic.update();
    return true;
}

// Writes the picture at the cursor at its own size, cut off at the right edge of the grid. The
// second parameter has no effect.
bool PicImageFiles::insertImage(const QString &path, bool)
{
    const QImage image = readPicture(path);
    if (image.isNull()) {
        pic.warn(PicWidget::tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    pic.charInsert(w, false);
    for (int i = 0; i < w && pic.cursorCol + i <= PicWidget::MaxCols - 1; ++i)
        for (int j = 0; j < h && pic.cursorRow + j <= PicWidget::GridRows - 1; ++j) {
            // With h = 8 and the cursor on row 0, image row 0 goes to grid row 7 and image row 7
            // to grid row 0.
            const int r = pic.cursorRow + h - 1 - j;
            if (r >= PicWidget::GridRows)
                continue;   // above the grid: nothing may land in the next column
            quint8 &target = pic.at(pic.cursorCol + i, r);
            // Opaque white clears the cell, a decodable colour overwrites it, and any other colour
            // leaves its content alone. The first column also gets StartBit in the first two
            // cases.
            const QRgb p = image.pixel(i, j);
            quint8 value = 0;
            if (p == 0xFFFFFFFFu)
                target = i == 0 ? PicWidget::StartBit : 0;
            else if (DotPictureFile::cell(p, &value))
                target = value | (i == 0 ? PicWidget::StartBit : 0);
            if (j == h - 1)
                target |= PicWidget::BaseBit;
        }
    pic.cursorCol = qMin(pic.cursorCol + w, pic.cols);
    pic.update();
    return true;
}

// Unlike saveImage, this keeps the current width. Any non-zero cell turns black, so a cell holding
// just a marker bit is saved as a dot too.
bool PicImageFiles::saveImage1(const QString &path)
{
    if (pic.cols == 0 || pic.rows == 0) {
        pic.warn(PicWidget::tr("请新创建建图片"));
        pic.modified = false;
        return false;
    }
    QImage image(pic.cols, pic.rows, QImage::Format_ARGB32);
    for (int x = 0; x < pic.cols; ++x)
        for (int y = 0; y < pic.rows; ++y)
            image.setPixel(x, pic.rows - 1 - y, pic.cell(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    const bool ok = PatternPictureFile::write(image, path);
    pic.modified = false;
    return ok;
}

// Inserts a black and white pattern at the cursor; with replace it goes to the origin and the grid
// takes the image's size, within the limits.
bool PicImageFiles::insertImage1(const QString &path, bool replace)
{
    if (replace && (pic.cols == 0 || pic.rows == 0)) {
        pic.warn(PicWidget::tr("请新创建建图片"));
        return false;
    }
    const QImage image = readPicture(path);
    if (image.isNull()) {
        pic.warn(PicWidget::tr("文件:%1 无法打开").arg(path));
        return false;
    }
    const int w = image.width(), h = image.height();
    pic.cols = qMin(pic.cols + w, int(PicWidget::MaxCols));
    pic.rows = qMax(pic.rows, qMin(h, int(PicWidget::MaxRows)));
    int index, gap;
    // Splits the height into a size index and the rows left over from that band's base height: h =
    // 10 gives index 2 and gap 1, h = 20 gives index 4 and gap 4.
    if (h <= 6) { index = 0; gap = h - 5; }
    else if (h <= 8) { index = 1; gap = h - 7; }
    else if (h <= 11) { index = 2; gap = h - 9; }
    else if (h <= 15) { index = 3; gap = h - 12; }
    else if (h <= 23) { index = 4; gap = h - 16; }
    else { index = 6; gap = h - 24; }
    const int header[6] = {index, gap, pic.charGap, pic.boldFactor, pic.charAdvance, pic.lineHeight};
    if (replace) {
        pic.rows = qMin(h, int(PicWidget::MaxRows));
        pic.cursorCol = pic.cursorRow = 0;
        pic.cols = qMin(w, int(PicWidget::MaxCols));
    }
    pic.resizeWidget(pic.cols, pic.rows);
    pic.charInsert(w, false);
    for (int i = 0; i < w && pic.cursorCol + i <= PicWidget::MaxCols - 1; ++i)
        for (int j = 0; j < h && pic.cursorRow + j <= PicWidget::GridRows - 1; ++j) {
            const int r = pic.cursorRow + h - 1 - j;
            if (r >= PicWidget::GridRows)
                continue;
            quint8 v = PatternPictureFile::isDot(image.pixel(i, j)) ? PicWidget::DotBit : 0;
            if (i == 0)
                v |= PicWidget::StartBit;
            if (j == h - 1)
                v |= PicWidget::BaseBit;
            pic.at(pic.cursorCol + i, r) = v;
        }
    // Runs after the dot loop because that loop assigns whole cells and would wipe the header
    // bits. Row n above the cursor holds header[n], so a pattern lower than six rows stores only
    // the first entries.
    for (int r = pic.cursorRow; r < pic.cursorRow + h && r < PicWidget::GridRows; ++r) {
        pic.at(pic.cursorCol, r) |= PicWidget::StartBit;
        // Four bits of the value go into bits 1 to 4, so a 3 is stored as 6. In font editing the
        // cells stay free of header data.
        if (!pic.fontEditMode && r - pic.cursorRow < 6)
            pic.at(pic.cursorCol, r) |= quint8((header[r - pic.cursorRow] & 0x0F) << 1);
    }
    pic.cursorCol = qMin(pic.cursorCol + w, pic.cols);
    pic.update();
    return true;
}

// Sets the width to the last column holding a dot or base bit, plus one: last = 9 gives 10
// columns. An empty grid still gets one column, and the result stays below MaxCols.
void PicImageFiles::resizePicWidth(bool)
{
    int last = -1;
    for (int c = 0; c < PicWidget::GridCols; ++c)
        for (int r = 0; r < PicWidget::GridRows; ++r)
            if (pic.cells[c * PicWidget::GridRows + r] & (PicWidget::DotBit | PicWidget::BaseBit)) {
                last = c;
                break;
            }
    pic.cols = last < 0 ? 1 : qMin(last + 1, int(PicWidget::MaxCols) - 1);
}
