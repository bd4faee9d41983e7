#include "platform/SimPowerController.h"

#include <QMutexLocker>

SimPowerController::SimPowerController(const QString &panelPortName) : SimSerialPeer(panelPortName)
{
    bool ok = false;
    const int source = qEnvironmentVariableIntValue("TARVEL_SIM_POWER_SOURCE", &ok);
    if (ok && source >= 0 && source <= 255)
        m_source = char(source);
}

SimPowerController::~SimPowerController() { stop(); }

QList<QByteArray> SimPowerController::commands() const
{
    QMutexLocker lock(&m_commandMutex);
    // A list of its own: a shared one would be released here while the peer's thread appends.
    return QList<QByteArray>(m_commands.cbegin(), m_commands.cend());
}

QByteArray SimPowerController::answer(QByteArray &pending)
{
    QByteArray reply;
    // Commands are two letters with nothing between them; a stray byte is skipped.
    while (pending.size() >= 2) {
        const QByteArray word = pending.left(2);
        if (word != "PS" && word != "PU" && word != "PD") {
            pending.remove(0, 1);
            continue;
        }
        pending.remove(0, 2);
        {
            QMutexLocker lock(&m_commandMutex);
            m_commands.append(word);
        }
        if (word == "PS")
            reply += QByteArray("PS") + char(m_source.load());
    }
    return reply;
}
