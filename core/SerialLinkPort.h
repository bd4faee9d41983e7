#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

// Small helpers shared by the polled serial links (no receive thread, no read time-outs).
class SerialLinkPort {
public:
    // A port object for a panel device name, resolved under the root.
    static std::unique_ptr<QSerialPort> create(const QString &panelPortName);
    // Opens for reading and writing; on success sets baud, 8 data bits, no parity,
    // 1 stop bit, no flow control.
    static bool openPolled(QSerialPort *port, int baud);
    // Takes in the bytes the driver holds that the port object has not read yet; never waits.
    static void takePending(QSerialPort *port);
    // Writes and hands the bytes to the driver at once; bytes written, 0 on error.
    static int writeNow(QSerialPort *port, const QByteArray &bytes);
};
