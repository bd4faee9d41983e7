#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 8-byte descriptor of one print variable, as the FPGA reads it at 0xA451
// (little-endian 64-bit word). Every value is cut to its field width.
//   bits  0-3  digits            bits 41-46 top row
//   bits  4-15 character-RAM     bits 47-52 marker row - top row
//              offset            bits 53-58 cell width (width / digits)
//   bits 16-31 first column + 3  bits 59-62 base type mod 20
//   bits 32-40 width             bit  63    0
class VarCtrlWord {
public:
    struct Fields {
        int digits = 0;
        int charRamAddr = 0;
        int column = 0;       // FPGA image column (first print column + 3)
        int width = 0;
        int topRow = 0;
        int rows = 0;
        int cellWidth = 0;
        int type = 0;
    };

    static quint64 encode(const Fields &f);
    // The word of a variable placed from startColPos (print column) and its rows
    // startRowPos..endRowPos; baseType is the variable's base type (font decade removed).
    static quint64 build(int baseType, int digits, int width, int startColPos, int startRowPos, int endRowPos,
                         int charRamAddr);
    static Fields decode(quint64 word);
    static QByteArray toBytes(quint64 word);    // 8 bytes, little-endian
    static quint64 fromBytes(const QByteArray &bytes);
};
