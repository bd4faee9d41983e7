/*
 * Reads and writes single dots of the column-major image, checking the position before the buffer
 * is indexed.
 */
#include "platform/fpga/FpgaImage.h"

bool FpgaImage::dot(const quint8 *buf, int cols, int col, int row)
{
    if (!buf || col < 0 || col >= cols || row < 0 || row >= Rows)
        return false;
    return (buf[col * BytesPerCol + row / 8] >> (row % 8)) & 1;
}

void FpgaImage::setDot(quint8 *buf, int cols, int col, int row, bool on)
{
    if (!buf || col < 0 || col >= cols || row < 0 || row >= Rows)
        return;
    // Column 2, row 13 is byte 11, bit 5.
    quint8 &b = buf[col * BytesPerCol + row / 8];
    const quint8 mask = quint8(1u << (row % 8));
    b = on ? quint8(b | mask) : quint8(b & ~mask);
}
