#pragma once

#include "platform/fpga/FpgaImage.h"

#include <QtGlobal>

struct SysStatus;
class SysPara;

// The print buffer in the FPGA's image format (platform/fpga/FpgaImage).
// Two buffers live in the status: the long one (7999 columns) and the short one (3999),
// which is used with the small-memory FPGA or when the model asks for it.
class PrintData {
public:
    enum : int {
        BytesPerCol = FpgaImage::BytesPerCol,
        Rows = FpgaImage::Rows,
        LongCols = 7999,
        ShortCols = 3999,
        BlankCols = FpgaImage::BlankCols,
    };
    // FPGA write addresses of the hand-over.
    enum : int {
        BlankAddr = FpgaImage::BlankAddr,
        BlankBytes = FpgaImage::BlankBytes,
        DataAddr = FpgaImage::DataAddr,
        VarCountAddr = FpgaImage::VarCountAddr,
        VarCtrlAddr = FpgaImage::VarCtrlAddr,
        CharRamBase = FpgaImage::CharRamBase,
    };

    // The one rule for which buffer is in use.
    static bool useShortBuffer(quint8 shortBuffer1, quint16 shortBuffer2, quint8 fpgaChip);
    static bool useShortBuffer(const SysStatus &s);

    static int columns(bool shortBuffer) { return shortBuffer ? ShortCols : LongCols; }
    // Columns and bytes that reach the FPGA: the last three columns of a buffer never do.
    static int sentColumns(bool shortBuffer) { return columns(shortBuffer) - BlankCols; }
    static int sentBytes(bool shortBuffer) { return sentColumns(shortBuffer) * BytesPerCol; }

    // The buffer in use and its column count.
    static quint8 *current(SysStatus &s);
    static const quint8 *current(const SysStatus &s);
    static int currentColumns(const SysStatus &s);

    // Dot access; out-of-range positions read as clear and are not written.
    static bool dot(const quint8 *buf, int cols, int col, int row) { return FpgaImage::dot(buf, cols, col, row); }
    static void setDot(quint8 *buf, int cols, int col, int row, bool on = true)
    {
        FpgaImage::setDot(buf, cols, col, row, on);
    }

    // Hands the print parameters, the variables and the buffer in use to the FPGA, in this
    // order: print parameters, calendar, variable count, strips and control words, 15 zero
    // bytes at 0, the buffer from 0x000F. Nothing without a store. Returns the print-parameter
    // compile's result: 0 sent, -1 refused (then the FPGA kept its old parameters).
    static int handOver(SysPara *sysPara);
};
