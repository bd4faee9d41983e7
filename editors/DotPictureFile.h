#pragma once

#include <QtGui/qrgb.h>
#include <QtGlobal>

// The dot-picture message file: a PNG of one ARGB pixel per cell, image row 0 the grid's top
// row. A dot cell v is 0xFF000000 + v, another non-zero cell 0xFFFFFF00 + v, an empty cell
// white; so the picture looks black and white and its blue channel carries the cell byte.
class DotPictureFile {
public:
    static QRgb pixel(quint8 cell)
    {
        if (cell & 0x01)
            return 0xFF000000u + cell;
        return cell ? 0xFFFFFF00u + cell : 0xFFFFFFFFu;
    }
    // The cell byte of a pixel of the two marker forms; false for any other colour.
    static bool cell(QRgb pixel, quint8 *value)
    {
        if (pixel == 0xFFFFFFFFu)
            return false;
        const QRgb high = pixel & 0xFFFFFF00u;
        if (high != 0xFF000000u && high != 0xFFFFFF00u)
            return false;
        *value = quint8(pixel & 0xFF);
        return true;
    }
};
