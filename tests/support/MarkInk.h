#pragma once

#include "platform/SimHead.h"

#include <QImage>

// Ink dots in a rectangle of a head's mark (FPGA columns, rows).
inline int inkIn(const QImage &mark, int col, int row, int cols, int rows)
{
    int n = 0;
    for (int c = col; c < col + cols; ++c)
        for (int r = row; r < row + rows; ++r)
            n += SimHead::dot(mark, c, r);
    return n;
}
