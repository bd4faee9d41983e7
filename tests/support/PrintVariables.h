#pragma once

// Print variables with hand-made glyph strips: glyph g of a strip carries g + 1 in binary over
// rows 0-3 of column 0 of its cell, so a mark can be read back digit by digit. Used by the
// print tests and by tools/record_bytes.

#include "core/CharRamPool.h"
#include "core/SysParaRecords.h"

#include <QByteArray>

namespace printvars {

inline QByteArray codedStrip(int cell, int rows, int glyphs = 10)
{
    const int bpc = (rows + 7) / 8;
    QByteArray strip(glyphs * cell * bpc, '\0');
    for (int g = 0; g < glyphs; ++g)
        for (int r = 0; r < 4 && r < rows; ++r)
            if ((g + 1) & (1 << r))
                strip[(g * cell) * bpc + r / 8] = char(strip[(g * cell) * bpc + r / 8] | (1 << (r % 8)));
    return strip;
}

// Variable i of the status with a coded strip at the given character-RAM offset.
inline vars_t &add(SysStatus &s, int i, int type, int digits, int cell, int startCol, int topRow, int rows, int ramAddr)
{
    vars_t &v = s.vars[i];
    v = vars_t{};
    v.type = type;
    v.digits = digits;
    v.width = digits * cell;
    v.height = rows + 1;
    v.startColPos = startCol;
    v.startRowPos = topRow;
    v.endRowPos = topRow + rows;
    CharRamPool::setStrip(v, codedStrip(cell, rows));
    v.ramCols = 10 * cell;
    v.ramBytesPerCol = (rows + 7) / 8;
    v.charRamAddr = ramAddr;
    v.redrawMark = -1;
    s.variNum = qMax(int(s.variNum), i + 1);
    return v;
}

} // namespace printvars
