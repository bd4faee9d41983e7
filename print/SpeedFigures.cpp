/*
 * Works out the highest line speed a message allows, in integer steps from the dot clock or in
 * floating point from the oscillator frequency. The first method also writes to the store: it
 * settles the row count and refreshes register copies. The second reads currPrintRow and changes
 * nothing.
 */
#include "print/SpeedFigures.h"

#include "core/SysPara.h"

int SpeedFigures::getMaxSpeedCalcPara(SysPara &sp)
{
    SysParaRecord &p = sp.para;
    SysStatus &st = sp.status;
    PrintParaRegs &r = p.printParaRegs;

    r.printModeReg = quint8(p.printMode);
    // During printing the count held in rowsCache wins and overwrites currPrintRow, so a change of
    // rows meanwhile does not alter the figure.
    if (!st.printing)
        st.rowsCache = quint8(st.currPrintRow);
    else
        st.currPrintRow = st.rowsCache;
    const int rows = st.rowsCache;
    r.dotRows = quint8(rows);

    // 25 percent of 16 rows gives 4; the mask limits the result to six bits, and the top two bits
    // of reducedPix survive.
    const int reduced = (p.reducedPixelNum * rows / 100) & 0x3F;
    r.reducedPix = quint8((r.reducedPix & 0xC0) | reduced);

    int n = 1;
    if (rows != 0) {
        const int m = r.printModeReg;
        const int e = r.lineEndAdjustCnt;
        const int a = r.lineEndAdjustMode;
        n = (rows - reduced) * (rows + m * (rows - e) + a * e) / rows;
    }
    if (r.alterPrintEnable & 0x03)
        n /= 2;
    const int base = r.divideRatio ? 100000000 / (2 * int(r.divideRatio)) : 0;
    if (n == 0)
        return 0;
    return int(r.synPulsesPerCol) * (base / n) / 256;
}

int SpeedFigures::calculateMaxSpeed(const SysPara &sp, int v)
{
    const SysParaRecord &p = sp.para;
    static const double frequencies[] = {64000, 76000, 96000, 128000};
    const double f = (p.oscillatorFreq >= 0 && p.oscillatorFreq <= 3) ? frequencies[p.oscillatorFreq] : 0;
    const int rows = sp.status.currPrintRow;
    const int k = rows - int(rows * p.reducedPixelNum / 100);
    const double P = p.pulsesPerMm;
    // A zero divisor (no pulses per mm, every row reduced) gives no figure rather than a
    // meaningless one.
    if (P == 0)
        return 0;
    const double g = double(p.printParaRegs.colDelay()) / P;
    double speed;
    const int mode = p.printMode;
    if (mode == 0) {
        speed = rows + 1 != 0 ? f * g / (rows + 1) : 0;
    } else if (mode >= 1 && mode <= 10) {
        // Mode 2 with 12 rows left after reduction divides by 36.
        const int divisor = k * (mode + 1);
        speed = divisor != 0 ? f * g / divisor : 0;
    } else {
        speed = v / P;
    }
    return int(speed);
}
