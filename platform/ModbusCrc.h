#pragma once

#include <QByteArray>
#include <QtGlobal>

// CRC-16 of Modbus RTU frames: initial 0xFFFF, reflected polynomial 0xA001, no final XOR;
// sent low byte first.
namespace ModbusCrc {
quint16 crc16(const unsigned char *data, int length);
// The frame with its CRC appended, low byte first.
QByteArray sealed(const QByteArray &frame);
// True when the last two bytes are the CRC of the bytes before them (false below 2 bytes).
bool valid(const QByteArray &frame);
} // namespace ModbusCrc
