/*
 * Computes the checksum bit by bit, without a table, and uses it to append and verify the two
 * trailing bytes of a frame.
 */
#include "platform/ModbusCrc.h"

quint16 ModbusCrc::crc16(const unsigned char *data, int length)
{
    quint16 crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray ModbusCrc::sealed(const QByteArray &frame)
{
    const quint16 crc = crc16(reinterpret_cast<const unsigned char *>(frame.constData()), int(frame.size()));
    QByteArray out = frame;
    // A CRC of 0x1234 goes out as 0x34, then 0x12; valid() compares in that order.
    out.append(char(crc & 0xFF));
    out.append(char(crc >> 8));
    return out;
}

bool ModbusCrc::valid(const QByteArray &frame)
{
    if (frame.size() < 2)
        return false;
    // A 2-byte frame leaves n = 0, so the CRC is still its start value and only FF FF passes.
    const int n = int(frame.size()) - 2;
    const quint16 crc = crc16(reinterpret_cast<const unsigned char *>(frame.constData()), n);
    return quint8(frame.at(n)) == (crc & 0xFF) && quint8(frame.at(n + 1)) == (crc >> 8);
}
