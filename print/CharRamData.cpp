/*
 * Draws the digits of each print variable with the text engine, turns the picture into a dot strip
 * and hands the strip to CharRamPool. generate drives the work: it takes the glyph picture from a
 * cache or has renderGlyphs draw it, packs it with fromImage, then writes offset and sizes into
 * the variable's record. Offsets add up over the loop, so a strip's address depends on the strips
 * before it. Because a text widget does the drawing, generate has to run in the GUI thread.
 */
#include "print/CharRamData.h"

#include "core/CharRamPool.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "platform/FontTable.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

QString CharRamData::glyphText(bool thirteen)
{
    return thirteen ? QStringLiteral("0123456789.m ") : QStringLiteral("0123456789");
}

int CharRamData::stripColumns(int width, int digits, bool thirteen)
{
    if (digits == 0)
        return 12;
    // The division comes first, so spare columns are dropped: width 65 with 6 digits gives cells
    // of 10 and a strip of 100 columns.
    return (width / digits) * glyphCount(thirteen);
}

int CharRamData::lastInkRow(const QImage &image)
{
    // In ARGB32 each pixel is one QRgb, which the direct reading of scan lines below depends on.
    const QImage img = image.format() == QImage::Format_ARGB32 ? image
                                                               : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = img.height() - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return y + 1;
    }
    return 0;
}

QByteArray CharRamData::fromImage(const QImage &image, int cols, int rows, bool doubleWidth)
{
    const int b = bytesPerColumn(rows);
    QByteArray strip(qMax(0, cols) * b, '\0');
    if (strip.isEmpty())
        return strip;
    const QImage img = image.format() == QImage::Format_ARGB32 ? image
                                                               : image.convertToFormat(QImage::Format_ARGB32);
    const int last = lastInkRow(img);
    // With ink ending at last = 30 and rows = 24, copying starts at picture row 6, which puts the
    // lowest ink on strip row 23.
    const int first = last >= rows ? last - rows : 0;
    quint8 *out = reinterpret_cast<quint8 *>(strip.data());
    const int width = qMin(cols, img.width());
    for (int y = first; y < last; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        const int r = y - first;
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte, so this one unsigned comparison tests it whatever the colour.
            if (quint32(line[x]) < 0x81000000u)
                continue;
            // Odd strip columns stay clear in double width. With cols = 100 only picture columns 0
            // to 49 find a place; the rest are skipped.
            const int col = doubleWidth ? 2 * x : x;
            if (col >= cols)
                continue;
            out[col * b + r / 8] |= quint8(1u << (r % 8));
        }
    }
    return strip;
}

QImage CharRamData::renderGlyphs(QTextEdit &editor, const QString &family, int pixelSize, bool bold,
                                 int letterSpacing, int cols, bool thirteen)
{
    const int dpi = editor.logicalDpiX() != 0 ? editor.logicalDpiX() : 1;
    // 32 pixels at 96 dpi become 24 points.
    const int pointSize = pixelSize * 72 / dpi;

    QFont font = editor.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    editor.setFont(font);
    editor.document()->setDefaultFont(font);
    editor.clear();
    editor.insertHtml(QStringLiteral("<span style=\" font-family:'%1'; font-size:%2pt;  font-weight:%3;\">%4</span>")
                          .arg(family)
                          .arg(pointSize)
                          .arg(bold ? 600 : 400)
                          .arg(glyphText(thirteen)));

    // At least one column, because an image of zero width is null and cannot be painted on.
    QImage image(qMax(1, cols), pixelSize + 12, QImage::Format_ARGB32);
    image.fill(0x00FFFFFF);
    QPainter painter(&image);
    editor.document()->drawContents(&painter);
    painter.end();
    return image;
}

namespace {

// Glyph pictures already drawn this run, by everything their drawing depends on. Variables
// keep their font from product to product, so a re-render draws no glyphs again.
QHash<QString, QImage> &glyphCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

} // namespace

void CharRamData::generate(SysPara *sysPara)
{
    if (!sysPara)
        return;
    SysStatus &s = sysPara->status;
    const int count = qBound(0, int(s.variNum), 8);
    if (count == 0)
        return;

    std::unique_ptr<QTextEdit> editor;   // made on the first glyph picture not yet drawn
    QHash<QString, QImage> &cache = glyphCache();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // What the drawing depends on besides the record. When one of these values changes, pictures
    // cached under the old one are no longer found and are drawn anew.
    const QString context = QStringLiteral("%1|%2|%3|")
                                .arg(FontTable::generation())
                                .arg(screen ? screen->logicalDotsPerInchX() : 0.0)
                                .arg(QApplication::font().toString());

    const bool thirteen = sysPara->para.moduleDecimal != 0 || sysPara->para.moduleHide != 0;
    const bool doubleWidth = s.doubleWidth != 0;
    int offset = 0;
    for (int i = 0; i < count; ++i) {
        vars_t &v = s.vars[i];
        // The record shows no valid address until its new strip is in place.
        v.charRamAddr = -1;
        CharRamPool::freeStrip(v);

        const int cols = stripColumns(v.width, v.digits, thirteen);
        const int pixelSize = Public::derivePixelSizeFromHeight(v.height);
        const QString family = Public::getFontFamily(pixelSize, v.type);
        const QString key = context + QStringLiteral("%1|%2|%3|%4|%5|%6")
                                          .arg(family)
                                          .arg(pixelSize)
                                          .arg(v.bold != 0)
                                          .arg(v.letterSpacing)
                                          .arg(cols)
                                          .arg(thirteen);
        auto found = cache.constFind(key);
        if (found == cache.constEnd()) {
            if (!editor) {
                editor = std::make_unique<QTextEdit>();
                editor->document()->setDocumentMargin(0);
                editor->setLineWrapMode(QTextEdit::NoWrap);
            }
            // Keeps the cache bounded. It is emptied before the insert, so that found points to an
            // entry that stays.
            if (cache.size() > 64)
                cache.clear();
            found = cache.insert(
                key, renderGlyphs(*editor, family, pixelSize, v.bold != 0, v.letterSpacing, cols, thirteen));
        }
        const QImage &image = *found;
        SaveWorker::instance().postImage(image, PanelPaths::homeFile(QString::number(i) + QStringLiteral("varRam.png")));

        // The strip's height comes from the marker rows, not from the font. If the end row is not
        // below the start row, the strip is empty and the offset does not advance.
        const int rows = v.endRowPos - v.startRowPos;
        const QByteArray strip = fromImage(image, cols, rows, doubleWidth);
        CharRamPool::setStrip(v, strip);
        v.charRamAddr = offset;
        v.pixelSize = pixelSize;
        v.ramCols = cols;
        v.ramBytesPerCol = bytesPerColumn(rows);
        v.redrawMark = -1;
        // 100 columns of 24 rows take 300 bytes, so the next strip starts 300 further on.
        offset += int(strip.size());
    }
}
