#pragma once

// A store with its device layer on the simulated panel, in virtual time, and helpers to lay
// out print variables with hand-made glyph strips.

#include "PrintVariables.h"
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

    // Glyph g of a test strip: see printvars::codedStrip.
    static QByteArray codedStrip(int cell, int rows, int glyphs = 10) { return printvars::codedStrip(cell, rows, glyphs); }

    // Adds variable i with a coded strip at the given character-RAM offset.
    vars_t &addVariable(int i, int type, int digits, int cell, int startCol, int topRow, int rows, int ramAddr)
    {
        return printvars::add(store->status, i, type, digits, cell, startCol, topRow, rows, ramAddr);
    }
};
