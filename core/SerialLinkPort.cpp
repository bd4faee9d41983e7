/*
 * Creates, opens and drives serial ports for callers that poll: takePending gathers input and
 * writeNow sends.
 */
#include "core/SerialLinkPort.h"

#include "platform/PanelPaths.h"

#include <QSerialPort>

std::unique_ptr<QSerialPort> SerialLinkPort::create(const QString &panelPortName)
{
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(PanelPaths::resolve(panelPortName));
    return port;
}

bool SerialLinkPort::openPolled(QSerialPort *port, int baud)
{
    if (!port->open(QIODevice::ReadWrite))
        return false;
    port->setBaudRate(baud);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void SerialLinkPort::takePending(QSerialPort *port)
{
    // Bytes already buffered skip the poll; otherwise a zero-time wait reads the driver without an
    // event loop.
    if (port->bytesAvailable() == 0 && !port->waitForReadyRead(0))
        port->clearError();   // nothing pending is not an error of the link
}

int SerialLinkPort::writeNow(QSerialPort *port, const QByteArray &bytes)
{
    const qint64 n = port->write(bytes);
    // Without the flush the bytes could stay buffered until an event loop ran.
    port->flush();
    return n < 0 ? 0 : int(n);
}
