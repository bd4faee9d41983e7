#pragma once

#include <QByteArray>
#include <QtGlobal>

struct vars_t;

// Owner of the glyph strips of the print variables. A vars_t record keeps a 32-bit handle
// (ramDat) so that its 64-byte layout holds on a 64-bit host. GUI thread only.
class CharRamPool {
public:
    // Frees the record's old strip, keeps "strip" and sets ramDat and ramValid.
    static void setStrip(vars_t &var, const QByteArray &strip);
    // Frees the record's strip (if any) and clears ramDat and ramValid.
    static void freeStrip(vars_t &var);
    // The strip bytes, or nullptr when the record holds none.
    static const quint8 *strip(const vars_t &var);
    static int stripSize(const vars_t &var);
};
