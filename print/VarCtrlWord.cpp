/*
 * Packs a digit variable's type, size and position into one 64-bit word, and converts that word to
 * and from eight bytes. The packing is left to the device layer, while decode holds its own list
 * of bit positions, so the two layouts have to change together.
 */
#include "print/VarCtrlWord.h"

#include "core/DevOp.h"
#include "core/SysParaRecords.h"

namespace {
// For shift 4 and width 12 the mask is 0xFFF, so bits 4 to 15 come out as 0 to 4095.
int bits(quint64 word, int shift, int width)
{
    return int((word >> shift) & ((quint64(1) << width) - 1));
}
} // namespace

// The device layer builds the word it writes; this is the same word.
quint64 VarCtrlWord::build(const vars_t &v)
{
    return DevOp::variableControlWord(v);
}

quint64 VarCtrlWord::build(int type, int digits, int width, int startColPos, int startRowPos, int endRowPos,
                           int charRamAddr)
{
    // Value-initialised, so members without a parameter here go in as zero.
    vars_t v{};
    v.type = type;
    v.digits = digits;
    v.width = width;
    v.startColPos = startColPos;
    v.startRowPos = startRowPos;
    v.endRowPos = endRowPos;
    v.charRamAddr = charRamAddr;
    return build(v);
}

QByteArray VarCtrlWord::toBytes(quint64 word)
{
    QByteArray out(8, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = char(quint8(word >> (8 * i)));
    return out;
}

// Low byte first, as toBytes writes it; missing bytes count as zero.
quint64 VarCtrlWord::fromBytes(const QByteArray &bytes)
{
    quint64 word = 0;
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        word |= quint64(quint8(bytes[i])) << (8 * i);
    return word;
}

VarCtrlWord::Fields VarCtrlWord::decode(quint64 word)
{
    Fields f;
    f.digits = bits(word, 0, 4);
    f.charRamAddr = bits(word, 4, 12);
    f.column = bits(word, 16, 16);
    f.width = bits(word, 32, 9);
    f.topRow = bits(word, 41, 6);
    f.rows = bits(word, 47, 6);
    f.cellWidth = bits(word, 53, 6);
    f.type = bits(word, 59, 4);
    return f;
}
