#pragma once

#include <QByteArray>
#include <QtEndian>

// The start of an ELF executable: the identification, type and machine, then filler bytes
// that tell one image from another.
inline QByteArray elfImage(const QByteArray &filler, quint16 machine = 40, quint8 wordClass = 1,
                           quint16 type = 2, quint8 byteOrder = 1)
{
    QByteArray b(64, '\0');
    b[0] = '\x7f';
    b[1] = 'E';
    b[2] = 'L';
    b[3] = 'F';
    b[4] = char(wordClass);
    b[5] = char(byteOrder);
    b[6] = 1;
    qToLittleEndian<quint16>(type, b.data() + 16);
    qToLittleEndian<quint16>(machine, b.data() + 18);
    return b + filler;
}

// A program of the panel (32-bit ARM).
inline QByteArray armProgram(const QByteArray &filler) { return elfImage(filler); }
