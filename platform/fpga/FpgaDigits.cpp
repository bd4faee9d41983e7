/*
 * Packs decimal digits into nibbles and back, the lowest digit in the lowest nibble.
 */
#include "platform/fpga/FpgaDigits.h"

quint32 FpgaDigits::encode(qint64 value)
{
    if (value < 0 || value > 99999999)
        return 0;
    quint32 out = 0;
    // 1234 puts 4, 3, 2 and 1 at shifts 0, 4, 8 and 12.
    for (int shift = 0; value > 0; shift += 4, value /= 10)
        out |= quint32(value % 10) << shift;
    return out;
}

qint64 FpgaDigits::decode(quint32 nibbles)
{
    qint64 out = 0;
    for (int shift = 28; shift >= 0; shift -= 4)
        out = out * 10 + ((nibbles >> shift) & 0xF);
    return out;
}

quint32 FpgaDigits::readBack(quint32 nibbles)
{
    for (int shift = 0; shift < 32; shift += 4)
        if (((nibbles >> shift) & 0xF) > 9)
            return 0;
    return quint32(decode(nibbles));
}
