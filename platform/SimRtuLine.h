#pragma once

#include "platform/SimSerialPeer.h"

// The Modbus RTU line of the simulated panel on /dev/ttyUSB0: the external display (slave 1,
// function 16) confirms each update, the wire-diameter gauge (slave 2) answers its read of
// register 0x0061 with the diameter. The link's greeting and frames with a wrong CRC go
// unanswered.
class SimRtuLine : public SimSerialPeer {
public:
    explicit SimRtuLine(const QString &panelPortName = QStringLiteral("/dev/ttyUSB0"));
    ~SimRtuLine() override;

    void setWireDiameter(quint16 value) { m_diameter = value; }
    quint16 wireDiameter() const { return m_diameter; }
    // Display frames taken (function 16 to slave 1), in order, CRC included.
    QList<QByteArray> displayFrames() const;
    int gaugeReads() const { return m_gaugeReads; }

protected:
    QByteArray answer(QByteArray &pending) override;

private:
    std::atomic<quint16> m_diameter{1750};
    std::atomic<int> m_gaugeReads{0};
    mutable QMutex m_frameMutex;
    QList<QByteArray> m_displayFrames;
};
