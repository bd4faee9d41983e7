#pragma once

#include <QtGlobal>

// The FPGA's print image and character RAM, as the device layer writes them and the
// simulated head reads them back.
// Image: column-major, 5 bytes (40 dot rows) per column, column c at byte 5c, dot row r
// (row 0 at the top) in bit r%8 of byte 5c + r/8; three blank columns come first.
// Character RAM: glyph strips from 0xE000, column-major, ceil(rows/8) bytes per column,
// strip row r in bit r%8 of byte r/8.
class FpgaImage {
public:
    enum : int {
        BytesPerCol = 5,
        Rows = 40,
        BlankCols = 3,
    };
    // Write addresses of the hand-over.
    enum : int {
        BlankAddr = 0x0000,
        BlankBytes = BlankCols * BytesPerCol,
        DataAddr = 0x000F,
        VarCountAddr = 0xA450,
        VarCtrlAddr = 0xA451,
        CharRamBase = 0xE000,
    };

    // Image dot access; out-of-range positions read as clear and are not written.
    static bool dot(const quint8 *buf, int cols, int col, int row)
    {
        if (!buf || col < 0 || col >= cols || row < 0 || row >= Rows)
            return false;
        return (buf[col * BytesPerCol + row / 8] >> (row % 8)) & 1;
    }
    static void setDot(quint8 *buf, int cols, int col, int row, bool on = true)
    {
        if (!buf || col < 0 || col >= cols || row < 0 || row >= Rows)
            return;
        quint8 &b = buf[col * BytesPerCol + row / 8];
        const quint8 mask = quint8(1u << (row % 8));
        b = on ? quint8(b | mask) : quint8(b & ~mask);
    }

    static int stripBytesPerColumn(int rows) { return rows > 0 ? (rows + 7) / 8 : 0; }
    static bool stripDot(const quint8 *strip, int bytesPerCol, int col, int row)
    {
        return (strip[bytesPerCol * col + row / 8] >> (row % 8)) & 1;
    }
};
