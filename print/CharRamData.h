#pragma once

#include "platform/fpga/FpgaImage.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QTextEdit;
class SysPara;

// Glyph strips of the print variables in the FPGA's character RAM.
// A strip holds the glyphs "0123456789" (or "0123456789.m " with the decimal or hidden-value
// module) in cells of width/digits columns; column-major, ceil(h/8) bytes per column, strip
// row r in bit r%8 of byte r/8, row 0 the variable's top row. In double width glyph column x
// is strip column 2x. The strips of all variables follow one another from offset 0; the
// FPGA address of a strip is 0xE000 + its offset.
class CharRamData {
public:
    static int glyphCount(bool thirteen) { return thirteen ? 13 : 10; }
    static QString glyphText(bool thirteen);
    // Strip width: cell × 10 (or × 13); 12 when there are no digits.
    static int stripColumns(int width, int digits, bool thirteen);
    static int bytesPerColumn(int rows) { return FpgaImage::stripBytesPerColumn(rows); }

    // One below the lowest row holding a pixel with non-zero alpha; 0 for an empty image.
    static int lastInkRow(const QImage &image);
    // The strip of a rendered glyph image: the glyphs are aligned on their lowest inked row
    // (copied from row 0 when they do not reach 'rows' rows); a pixel with alpha above 0x80
    // sets a dot. cols × bytesPerColumn(rows) bytes.
    static QByteArray fromImage(const QImage &image, int cols, int rows, bool doubleWidth);

    // Renders the glyph text with the message's text engine into an ARGB32 image
    // cols wide and pixelSize + 12 high, on transparent white.
    static QImage renderGlyphs(QTextEdit &editor, const QString &family, int pixelSize, bool bold,
                               int letterSpacing, int cols, bool thirteen);

    static bool dot(const quint8 *strip, int bytesPerCol, int col, int row)
    {
        return FpgaImage::stripDot(strip, bytesPerCol, col, row);
    }

    // Builds the strip of every variable in use and fills its record (address, size, pixel
    // size, valid flag, redraw mark). Nothing when no variable is in use.
    static void generate(SysPara *sysPara);
};
