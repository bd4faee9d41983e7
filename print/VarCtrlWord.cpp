#include "print/VarCtrlWord.h"

#include "core/Public.h"
#include "core/SysParaRecords.h"
#include "print/PrintData.h"

namespace {
quint64 field(qint64 value, int shift, int width)
{
    return (quint64(value) & ((quint64(1) << width) - 1)) << shift;
}

int bits(quint64 word, int shift, int width)
{
    return int((word >> shift) & ((quint64(1) << width) - 1));
}
} // namespace

quint64 VarCtrlWord::build(const vars_t &v)
{
    return build(v.type, v.digits, v.width, v.startColPos, v.startRowPos, v.endRowPos, v.charRamAddr);
}

quint64 VarCtrlWord::build(int type, int digits, int width, int startColPos, int startRowPos, int endRowPos,
                           int charRamAddr)
{
    const int cell = digits != 0 ? width / digits : 0;
    return field(digits, 0, 4) | field(charRamAddr, 4, 12) | field(startColPos + PrintData::BlankCols, 16, 16)
        | field(width, 32, 9) | field(startRowPos, 41, 6) | field(endRowPos - startRowPos, 47, 6)
        | field(cell, 53, 6) | field(Public::getType(type) % 20, 59, 4);
}

QByteArray VarCtrlWord::toBytes(quint64 word)
{
    QByteArray out(8, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = char(quint8(word >> (8 * i)));
    return out;
}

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
