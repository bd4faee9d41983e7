/*
 * Packs the descriptor of a print variable into a 64-bit word and takes it apart again. build
 * derives the fields from the variable's placement and leaves the packing to encode; decode
 * repeats the same shifts and widths, so the two must change together.
 */
#include "platform/fpga/VarCtrlWord.h"

#include "platform/fpga/FpgaImage.h"

namespace {
int bits(quint64 word, int shift, int width)
{
    return int((word >> shift) & ((quint64(1) << width) - 1));
}

// The mask keeps a negative or oversized value out of the neighbouring fields: 20 in a 4-bit field
// is stored as 4.
quint64 field(int value, int shift, int width)
{
    return (quint64(unsigned(value)) & ((quint64(1) << width) - 1)) << shift;
}
} // namespace

quint64 VarCtrlWord::encode(const Fields &f)
{
    return field(f.digits, 0, 4) | field(f.charRamAddr, 4, 12) | field(f.column, 16, 16) | field(f.width, 32, 9)
           | field(f.topRow, 41, 6) | field(f.rows, 47, 6) | field(f.cellWidth, 53, 6) | field(f.type, 59, 4);
}

quint64 VarCtrlWord::build(int baseType, int digits, int width, int startColPos, int startRowPos, int endRowPos,
                           int charRamAddr)
{
    Fields f;
    f.digits = digits;
    f.charRamAddr = charRamAddr;
    f.column = startColPos + FpgaImage::BlankCols;
    f.width = width;
    f.topRow = startRowPos;
    f.rows = endRowPos - startRowPos;
    // The cell is taken from the digit count as sent, before it is cut to its field.
    f.cellWidth = digits ? width / digits : 0;
    f.type = baseType % 20;
    return encode(f);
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

QByteArray VarCtrlWord::toBytes(quint64 word)
{
    QByteArray out(8, '\0');
    // Shifting gives the same byte order on any host.
    for (int i = 0; i < 8; ++i)
        out[i] = char(quint8(word >> (8 * i)));
    return out;
}

quint64 VarCtrlWord::fromBytes(const QByteArray &bytes)
{
    quint64 word = 0;
    // Bytes absent from a short array count as zero; those past the eighth are ignored.
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        word |= quint64(quint8(bytes[i])) << (8 * i);
    return word;
}
