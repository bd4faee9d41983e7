#pragma once

#include "platform/SimSerialPeer.h"

// The power-management controller of the simulated panel on /dev/ttyO4: answers "PS" with "PS"
// and the power source (1 key switch, 2 its timer), hears "PU" (alive) and "PD" (power down).
// TARVEL_SIM_POWER_SOURCE sets the source of a desktop run.
class SimPowerController : public SimSerialPeer {
public:
    explicit SimPowerController(const QString &panelPortName = QStringLiteral("/dev/ttyO4"));
    ~SimPowerController() override;

    void setPowerSource(char source) { m_source = source; }
    char powerSource() const { return m_source; }
    // Two-letter commands heard so far, in order.
    QList<QByteArray> commands() const;

protected:
    QByteArray answer(QByteArray &pending) override;

private:
    std::atomic<char> m_source{1};
    mutable QMutex m_commandMutex;
    QList<QByteArray> m_commands;
};
