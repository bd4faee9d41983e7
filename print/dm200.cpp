/*
 * Chooses a Data Matrix size for a text and returns the symbol as one byte per module.
 * iec16022ecc200 runs zint twice: first with a free size, to read the codeword count back out of
 * the finished symbol, then with the size chosen from that count. Reading back means rebuilding
 * the module placement, collecting the codewords and cutting off the padding. runZint and
 * readCodewords work top row first; encode turns the grid over, so its result must not go into
 * readCodewords.
 */
#include "print/dm200.h"

#include <zint.h>

#include <QVector>

#include <memory>

namespace {

// Ordered by capacity, which smallestIndexAbove relies on. Each rectangle is followed by a square
// of larger capacity, which chooseSize needs when it steps from index 11 (16 x 36, 32 codewords)
// to 12 (24 x 24, 36).
const dm200::Size kSizes[dm200::SizeCount] = {
    {10, 10, 8, 8, 3, 1},         {12, 12, 10, 10, 5, 2},       {8, 18, 6, 16, 5, 25},
    {14, 14, 12, 12, 8, 3},       {8, 32, 6, 14, 10, 26},       {16, 16, 14, 14, 12, 4},
    {12, 26, 10, 24, 16, 27},     {18, 18, 16, 16, 18, 5},      {20, 20, 18, 18, 22, 6},
    {12, 36, 10, 16, 22, 28},     {22, 22, 20, 20, 30, 7},      {16, 36, 14, 16, 32, 29},
    {24, 24, 22, 22, 36, 8},      {26, 26, 24, 24, 44, 9},      {16, 48, 14, 22, 49, 30},
    {32, 32, 14, 14, 62, 10},     {36, 36, 16, 16, 86, 11},     {40, 40, 18, 18, 114, 12},
    {44, 44, 20, 20, 144, 13},    {48, 48, 22, 22, 174, 14},    {52, 52, 24, 24, 204, 15},
    {64, 64, 14, 14, 280, 16},    {72, 72, 16, 16, 368, 17},    {80, 80, 18, 18, 456, 18},
    {88, 88, 20, 20, 576, 19},    {96, 96, 22, 22, 696, 20},    {104, 104, 24, 24, 816, 21},
    {120, 120, 18, 18, 1050, 22}, {132, 132, 20, 20, 1304, 23}, {144, 144, 22, 22, 1558, 24},
};

struct ZintSymbol {
    ZintSymbol() : s(ZBarcode_Create()) {}
    ~ZintSymbol() { ZBarcode_Delete(s); }
    zint_symbol *s;
};

// zint packs eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
bool zintModule(const zint_symbol *s, int row, int col)
{
    return (s->encoded_data[row][col >> 3] >> (col & 7)) & 1;
}

// Runs zint on text; zintSize 0 lets it choose. Returns the grid top row first.
QByteArray runZint(const QByteArray &text, int zintSize, int *rows, int *cols)
{
    if (text.isEmpty())
        return QByteArray();
    ZintSymbol z;
    if (!z.s)
        return QByteArray();
    z.s->symbology = BARCODE_DATAMATRIX;
    z.s->input_mode = DATA_MODE;
    z.s->option_2 = zintSize;
    const int rc = ZBarcode_Encode(z.s, reinterpret_cast<const unsigned char *>(text.constData()), text.size());
    if (rc >= ZINT_ERROR)
        return QByteArray();
    *rows = z.s->rows;
    *cols = z.s->width;
    QByteArray grid(*rows * *cols, '\0');
    for (int r = 0; r < *rows; ++r)
        for (int c = 0; c < *cols; ++c)
            grid[r * *cols + c] = zintModule(z.s, r, c) ? 1 : 0;
    return grid;
}

// The ECC 200 module placement over the mapping matrix (the data regions joined without
// their finder and clock patterns). Each cell gets (codeword << 3) | bit, bit 0 the most
// significant; -1 for the fixed corner modules; codewords count from 0.
class Placement {
public:
    Placement(int nrowArg, int ncolArg) : nrow(nrowArg), ncol(ncolArg), cells(nrowArg * ncolArg, 0) {}

    // Sweeps diagonally up and down, placing one codeword at each free anchor cell. Zero marks a
    // free cell, so chr starts at 1: codeword 0, bit 0 would look free. On an 8 x 8 matrix the
    // anchors are (4,0), (2,2), (0,4) going up, (1,7), (3,5), (5,3), (7,1) coming down, then
    // (6,6): eight codewords, 64 cells.
    QVector<int> run()
    {
        int row = 4, col = 0, chr = 1;
        do {
            // The corner cases go before the sweep, because the cells they take make it skip an
            // anchor already covered, such as (nrow - 2, 0).
            if (row == nrow && col == 0)
                corner1(chr++);
            if (row == nrow - 2 && col == 0 && ncol % 4)
                corner2(chr++);
            if (row == nrow - 2 && col == 0 && ncol % 8 == 4)
                corner3(chr++);
            if (row == nrow + 4 && col == 2 && !(ncol % 8))
                corner4(chr++);
            do {
                // Bounds are tested before the cell, since a sweep may begin outside the matrix.
                if (row < nrow && col >= 0 && !cells[row * ncol + col])
                    utah(row, col, chr++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < ncol);
            row += 1;
            col += 3;
            do {
                if (row >= 0 && col < ncol && !cells[row * ncol + col])
                    utah(row, col, chr++);
                row += 2;
                col -= 2;
            } while (row < nrow && col >= 0);
            row += 3;
            col += 1;
        } while (row < nrow || col < ncol);
        // Still free when the cell count is no multiple of 8: a 10 x 10 matrix has 100 cells, 12
        // codewords and 4 cells over. The other two of those four stay 0, which reads as codeword
        // 0, bit 0; they are light in the symbol, so readCodewords sets nothing from them.
        if (!cells[nrow * ncol - 1]) {
            cells[nrow * ncol - 1] = -1;
            cells[nrow * ncol - ncol - 2] = -1;
        }
        for (int &v : cells)
            if (v > 0)
                v -= 8;   // codewords from 0
        return cells;
    }

private:
    // Wraps cells beyond the top or left edge to the opposite side, with a shift that depends on
    // the size: with ncol 10, column -1 becomes 9 and the row moves by 4 - 14 % 8 = -2.
    void module(int row, int col, int chr, int bit)
    {
        if (row < 0) {
            row += nrow;
            col += 4 - ((nrow + 4) % 8);
        }
        if (col < 0) {
            col += ncol;
            row += 4 - ((ncol + 4) % 8);
        }
        cells[row * ncol + col] = (chr << 3) | (bit - 1);
    }
    void utah(int row, int col, int chr)
    {
        module(row - 2, col - 2, chr, 1);
        module(row - 2, col - 1, chr, 2);
        module(row - 1, col - 2, chr, 3);
        module(row - 1, col - 1, chr, 4);
        module(row - 1, col, chr, 5);
        module(row, col - 2, chr, 6);
        module(row, col - 1, chr, 7);
        module(row, col, chr, 8);
    }
    void corner1(int chr)
    {
        module(nrow - 1, 0, chr, 1);
        module(nrow - 1, 1, chr, 2);
        module(nrow - 1, 2, chr, 3);
        module(0, ncol - 2, chr, 4);
        module(0, ncol - 1, chr, 5);
        module(1, ncol - 1, chr, 6);
        module(2, ncol - 1, chr, 7);
        module(3, ncol - 1, chr, 8);
    }
    void corner2(int chr)
    {
        module(nrow - 3, 0, chr, 1);
        module(nrow - 2, 0, chr, 2);
        module(nrow - 1, 0, chr, 3);
        module(0, ncol - 4, chr, 4);
        module(0, ncol - 3, chr, 5);
        module(0, ncol - 2, chr, 6);
        module(0, ncol - 1, chr, 7);
        module(1, ncol - 1, chr, 8);
    }
    void corner3(int chr)
    {
        module(nrow - 3, 0, chr, 1);
        module(nrow - 2, 0, chr, 2);
        module(nrow - 1, 0, chr, 3);
        module(0, ncol - 2, chr, 4);
        module(0, ncol - 1, chr, 5);
        module(1, ncol - 1, chr, 6);
        module(2, ncol - 1, chr, 7);
        module(3, ncol - 1, chr, 8);
    }
    void corner4(int chr)
    {
        module(nrow - 1, 0, chr, 1);
        module(nrow - 1, ncol - 1, chr, 2);
        module(0, ncol - 3, chr, 3);
        module(0, ncol - 2, chr, 4);
        module(0, ncol - 1, chr, 5);
        module(1, ncol - 3, chr, 6);
        module(1, ncol - 2, chr, 7);
        module(1, ncol - 1, chr, 8);
    }

    int nrow, ncol;
    QVector<int> cells;
};

// The pad codeword at 1-based position p of the data stream, after the first pad (129).
int padAt(int p)
{
    // Position 2 gives 149 * 2 % 253 = 45, so 175; position 3 gives 194, so 324 and after the wrap
    // 70.
    int v = 129 + (149 * p) % 253 + 1;
    if (v > 254)
        v -= 254;
    return v;
}

} // namespace

const dm200::Size &dm200::size(int index)
{
    // An index out of range is clamped, not refused: -1 yields 10 x 10, so TooLarge has to be
    // caught before.
    return kSizes[qBound(0, index, SizeCount - 1)];
}

bool dm200::isRectangular(int index)
{
    const Size &s = size(index);
    return s.rows != s.cols;
}

QByteArray dm200::readCodewords(const QByteArray &grid, int sizeIndex)
{
    const Size &s = size(sizeIndex);
    if (grid.size() != s.rows * s.cols)
        return QByteArray();
    // The + 2 is the border on both sides of a region: 32 / (14 + 2) = 2 regions, hence a 28 x 28
    // mapping matrix.
    const int vRegions = s.rows / (s.regionRows + 2);
    const int hRegions = s.cols / (s.regionCols + 2);
    const int nrow = vRegions * s.regionRows;
    const int ncol = hRegions * s.regionCols;
    const QVector<int> cells = Placement(nrow, ncol).run();

    int count = 0;
    for (int v : cells)
        if (v >= 0)
            count = qMax(count, (v >> 3) + 1);
    QByteArray out(count, '\0');
    for (int r = 0; r < nrow; ++r) {
        // Steps over the borders: with 14-row regions, mapping row 13 is symbol row 14, and
        // mapping row 14 is symbol row 17.
        const int symRow = (r / s.regionRows) * (s.regionRows + 2) + 1 + r % s.regionRows;
        for (int c = 0; c < ncol; ++c) {
            const int v = cells[r * ncol + c];
            if (v < 0)
                continue;
            const int symCol = (c / s.regionCols) * (s.regionCols + 2) + 1 + c % s.regionCols;
            if (grid[symRow * s.cols + symCol])
                out[v >> 3] = char(quint8(out[v >> 3]) | (0x80 >> (v & 7)));
        }
    }
    return out;
}

int dm200::dataLength(const QByteArray &data)
{
    const int n = data.size();
    for (int k = 0; k < n; ++k) {
        if (quint8(data[k]) != 129)
            continue;
        // A 129 may also be data, so it counts as the first pad only if all codewords after it are
        // the pads for their positions: 66, 129, 70 has length 1, since padAt(3) is 70.
        bool pads = true;
        for (int j = k + 1; j < n && pads; ++j)
            pads = quint8(data[j]) == padAt(j + 1);
        if (pads)
            return k;
    }
    return n;
}

int dm200::codewordCount(const QByteArray &text)
{
    int rows = 0, cols = 0;
    const QByteArray grid = runZint(text, 0, &rows, &cols);
    if (grid.isEmpty())
        return -1;
    for (int i = 0; i < SizeCount; ++i) {
        if (kSizes[i].rows != rows || kSizes[i].cols != cols)
            continue;
        const QByteArray cw = readCodewords(grid, i);
        return dataLength(cw.left(kSizes[i].dataCodewords));
    }
    return -1;   // a size outside ECC 200 (not chosen without DMRE)
}

// Strictly above, so an exactly full size is passed over: c = 3 gives index 1, not 0. For c = 1558
// none is above, and the last size still holds it.
int dm200::smallestIndexAbove(int c)
{
    for (int i = 0; i < SizeCount; ++i)
        if (kSizes[i].dataCodewords > c)
            return i;
    return SizeCount - 1;
}

int dm200::chooseSize(int a, int choice)
{
    if (a < 0)
        return TooLarge;
    switch (choice) {
    case 0:
        if (isRectangular(a))
            ++a;
        return qMax(a, int(DefaultMinIndex));
    // Choices 1 to 4 all give 22 x 22 and differ in how much they accept: a <= 2 means up to 4
    // codewords, a <= 4 up to 9, a <= 6 up to 15, a <= 9 up to 21.
    case 1: return a <= 2 ? 10 : TooLarge;
    case 2: return a <= 4 ? 10 : TooLarge;
    case 3: return a <= 6 ? 10 : TooLarge;
    case 4: return a <= 9 ? 10 : TooLarge;
    case 5: return a <= 11 ? 11 : TooLarge;
    case 6: return a <= 14 ? 14 : TooLarge;
    default: return TooLarge;
    }
}

QByteArray dm200::encode(const QByteArray &text, int sizeIndex, int *rows, int *cols)
{
    if (sizeIndex < 0 || sizeIndex >= SizeCount)
        return QByteArray();
    int r = 0, c = 0;
    const QByteArray top = runZint(text, kSizes[sizeIndex].zintSize, &r, &c);
    if (top.isEmpty())
        return QByteArray();
    QByteArray grid(r * c, '\0');
    for (int y = 0; y < r; ++y)
        std::copy(top.constData() + (r - 1 - y) * c, top.constData() + (r - y) * c, grid.data() + y * c);
    *rows = r;
    *cols = c;
    return grid;
}

QByteArray iec16022ecc200(int *width, int *height, const QByteArray &text, int *size)
{
    const int c = dm200::codewordCount(text);
    const int a = c < 0 ? -1 : dm200::smallestIndexAbove(c);
    // *size comes in as the choice and is overwritten with the index, so a caller must set it
    // again before each call. One codeword with choice 0 gives c = 1, a = 0, index 10: 22 x 22.
    const int index = dm200::chooseSize(a, *size);
    *size = index;
    if (index < 0)
        return QByteArray();
    int rows = 0, cols = 0;
    QByteArray grid = dm200::encode(text, index, &rows, &cols);
    if (grid.isEmpty()) {
        *size = dm200::TooLarge;
        return grid;
    }
    *width = cols;
    *height = rows;
    return grid;
}
