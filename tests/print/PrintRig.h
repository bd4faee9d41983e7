#pragma once

// A store with its device layer on the simulated panel, in virtual time, and helpers to lay
// out print variables with hand-made glyph strips.

#include "SimStoreRig.h"
#include "core/CharRamPool.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"
#include "print/PrintData.h"

#include <QByteArray>
#include <QDateTime>

struct PrintRig : SimStoreRig {
    explicit PrintRig(bool fonts = false,
                      const QDateTime &start = QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30)))
        : SimStoreRig(start, fonts)
    {
    }
    ~PrintRig()
    {
        for (vars_t &v : store->status.vars)
            CharRamPool::freeStrip(v);
    }

    // Glyph g of a test strip: column 0 of its cell carries g + 1 in binary over rows 0-3,
    // so a mark can be read back digit by digit.
    static QByteArray codedStrip(int cell, int rows, int glyphs = 10)
    {
        const int bpc = (rows + 7) / 8;
        QByteArray strip(glyphs * cell * bpc, '\0');
        for (int g = 0; g < glyphs; ++g)
            for (int r = 0; r < 4 && r < rows; ++r)
                if ((g + 1) & (1 << r))
                    strip[(g * cell) * bpc + r / 8] = char(strip[(g * cell) * bpc + r / 8] | (1 << (r % 8)));
        return strip;
    }

    // Adds variable i with a coded strip at the given character-RAM offset.
    vars_t &addVariable(int i, int type, int digits, int cell, int startCol, int topRow, int rows, int ramAddr)
    {
        vars_t &v = store->status.vars[i];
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
        store->status.variNum = qMax(int(store->status.variNum), i + 1);
        return v;
    }
};
