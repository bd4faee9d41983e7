#pragma once

#include <QtGlobal>

// Counter and calendar values travel to and from the FPGA as decimal digits in hexadecimal
// nibbles: 1234 is 0x1234.
class FpgaDigits {
public:
    // 0 for a value that does not fit (negative, or more than 8 digits).
    static quint32 encode(qint64 value);
    static qint64 decode(quint32 nibbles);
    // A read-back as its decimal value; 0 when a nibble is not a decimal digit.
    static quint32 readBack(quint32 nibbles);
};
