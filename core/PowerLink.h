#pragma once

#include <QString>
#include <memory>

class QSerialPort;

// Link to the power-management controller: two-letter ASCII commands on a polled serial port.
// "PU" alive, "PD" power going down, "PS" asks what switched the machine on.
class PowerLink {
public:
    explicit PowerLink(const QString &panelPortName = QStringLiteral("/dev/ttyO4"));
    ~PowerLink();

    // Creates the port when it does not exist yet, opens it and sets 115200 8N1.
    void comForPower_init();
    // "PU" when alive is non-zero, "PD" when 0; bytes written, 0 with the port closed.
    int Heartbeat(char alive);
    // Source byte of a "PS" reply within 200 ms (2 = timed power-on), 0 without a valid reply.
    char getPowerSource();

    QSerialPort *powerPort() const { return m_port.get(); }
    bool isOpen() const;

    static constexpr int replyWaitMs = 200;

private:
    QString m_portName;
    std::unique_ptr<QSerialPort> m_port;
};
