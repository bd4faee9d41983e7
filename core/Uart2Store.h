#pragma once

#include <QByteArray>
#include <QtGlobal>

// The parameter-store fields the second serial link reads and writes.
class Uart2Store {
public:
    virtual ~Uart2Store() = default;

    virtual quint8 uart2Open() const = 0;
    virtual void setUart2Open(quint8 open) = 0;
    // Bits 0-2 display type (0 none, 1 small, 2 big), bits 3-5 big-display value choice.
    virtual quint8 extDevices() const = 0;
    // Path of the current message, up to its NUL.
    virtual QByteArray lastMessagePath() const = 0;
    virtual quint32 productCount() const = 0;
    // Counter read-backs: decimal digits in hexadecimal nibbles.
    virtual quint32 cnt1ReadBack() const = 0;
    virtual quint32 cnt2ReadBack() const = 0;
    // A status frame from the line: 0x00, 'R' or 'S', exactly 192 or 512 bytes.
    virtual void takeStatusFrame(const QByteArray &frame) = 0;
};
