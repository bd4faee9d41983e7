/*
 * Talks to the power controller over a serial port that is created on first use and then kept.
 * Until comForPower_init() has opened it, Heartbeat() and getPowerSource() just log a line and
 * return 0.
 */
#include "core/PowerLink.h"

#include "core/SerialLinkPort.h"
#include "platform/ClockService.h"

#include <QDebug>
#include <QSerialPort>

PowerLink::PowerLink(const QString &panelPortName) : m_portName(panelPortName) {}

PowerLink::~PowerLink() = default;

bool PowerLink::isOpen() const { return m_port && m_port->isOpen(); }

void PowerLink::comForPower_init()
{
    // The port object outlives a failed open, so a later call retries on it rather than creating
    // another.
    if (!m_port)
        m_port = SerialLinkPort::create(m_portName);
    if (m_port->isOpen())
        return;
    if (!SerialLinkPort::openPolled(m_port.get(), QSerialPort::Baud115200))
        qDebug() << "uart for power is not open!";
}

int PowerLink::Heartbeat(char alive)
{
    if (!isOpen()) {
        qDebug() << "uart for power not open!";
        return 0;
    }
    return SerialLinkPort::writeNow(m_port.get(), alive ? QByteArrayLiteral("PU") : QByteArrayLiteral("PD"));
}

char PowerLink::getPowerSource()
{
    if (!isOpen()) {
        qDebug() << "uart for power not open!";
        return 0;
    }
    // Drop whatever came before the question (a stray byte after power-up).
    m_port->clear(QSerialPort::Input);
    m_port->readAll();

    SerialLinkPort::writeNow(m_port.get(), QByteArrayLiteral("PS"));
    // The answer is "PS" and the source byte: the wait ends once three bytes are in.
    ClockService::instance().sleepProcessingEvents(replyWaitMs, [this] {
        SerialLinkPort::takePending(m_port.get());
        return m_port->bytesAvailable() >= 3;
    });

    SerialLinkPort::takePending(m_port.get());
    QByteArray reply = m_port->readAll();
    if (reply.isEmpty())
        return 0;
    qDebug().noquote() << "n " << reply.size() << (reply.size() > 2 ? int(quint8(reply.at(2))) : 0);

    // A zero byte ends the reply as it would a C string: "PS" followed by 0 shrinks to two bytes
    // and gives 0, the same result as no answer.
    const int zero = reply.indexOf('\0');
    if (zero >= 0)
        reply.truncate(zero);
    if (!reply.startsWith("PS"))
        return 0;
    return reply.size() > 2 ? reply.at(2) : char(0);
}
