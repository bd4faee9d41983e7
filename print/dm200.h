#pragma once

#include <QByteArray>

// Data Matrix ECC 200 over zint: the symbol sizes, the size choice of the 2-D code dialog,
// and the module grid. zint encodes, pads, adds the Reed-Solomon blocks and places the
// modules; the codeword count that the size choice needs is read back from the placement of
// zint's smallest symbol.
class dm200 {
public:
    struct Size {
        int rows, cols;             // whole symbol
        int regionRows, regionCols; // one data region
        int dataCodewords;          // capacity
        int zintSize;               // zint's size number (option_2)
    };
    enum : int {
        SizeCount = 30,             // ECC 200 sizes, 10 x 10 up to 144 x 144, rectangles among them
        DefaultMinIndex = 10,       // 22 x 22: the smallest size the default choice gives
        TooLarge = -1,
    };
    // The sizes in the standard order (index 0 = 10 x 10 ... 29 = 144 x 144).
    static const Size &size(int index);
    static bool isRectangular(int index);

    // Data codewords the encoder needs for text; -1 when it cannot encode it at all
    // (empty, or more than the largest symbol holds).
    static int codewordCount(const QByteArray &text);
    // The smallest index whose capacity exceeds c; the last index when none does.
    static int smallestIndexAbove(int c);
    // The size index for a dialog choice (0 default, 1-6 the listed sizes), from a;
    // TooLarge when the choice cannot hold it.
    static int chooseSize(int a, int choice);

    // The symbol of the given size: rows x cols bytes, 1 = dark, first row the symbol's
    // bottom row. Empty when zint refuses.
    static QByteArray encode(const QByteArray &text, int sizeIndex, int *rows, int *cols);

    // Codewords in placement order read from a symbol's modules (top row first, 1 = dark).
    static QByteArray readCodewords(const QByteArray &topFirstGrid, int sizeIndex);
    // Data codewords before the padding.
    static int dataLength(const QByteArray &dataCodewords);
};

// Encodes text with the size choice *size (0-6, as in the dialog's list); on return *size is
// the chosen size index or -1 (too large, nothing encoded). width and height receive the
// symbol's columns and rows. The grid is one byte per module, first row the bottom row.
QByteArray iec16022ecc200(int *width, int *height, const QByteArray &text, int *size);
