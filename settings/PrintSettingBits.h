#pragma once

#include <QComboBox>
#include <QtGlobal>

// Bit and list helpers of the print-settings page's parts.
namespace PrintSettingBits {

inline void setBit(quint8 &byte, int bit, bool on)
{
    if (on)
        byte = quint8(byte | (1u << bit));
    else
        byte = quint8(byte & ~(1u << bit));
}

inline bool bit(quint8 byte, int b) { return (byte >> b) & 1; }

// A list index for the record: the stored value stays when the list shows no entry.
inline int listValue(const QComboBox *box, int stored) { return box->currentIndex() >= 0 ? box->currentIndex() : stored; }

} // namespace PrintSettingBits
