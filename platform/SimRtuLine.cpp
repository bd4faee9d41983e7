#include "platform/SimRtuLine.h"

#include "platform/ModbusCrc.h"

#include <QMutexLocker>

namespace {
const QByteArray Greeting = QByteArrayLiteral("Uart Init ok.");
constexpr quint8 DisplaySlave = 1, GaugeSlave = 2;
constexpr quint8 ReadHolding = 3, WriteMultiple = 16;
constexpr int GaugeQueryLength = 8;
constexpr int ReplyGapMs = 25;   // longer than the program's 10 ms poll: one reply per frame
} // namespace

SimRtuLine::SimRtuLine(const QString &panelPortName) : SimSerialPeer(panelPortName) {}

SimRtuLine::~SimRtuLine() { stop(); }

QList<QByteArray> SimRtuLine::displayFrames() const
{
    QMutexLocker lock(&m_frameMutex);
    // A list of its own: a shared one would be released here while the peer's thread appends.
    return QList<QByteArray>(m_displayFrames.cbegin(), m_displayFrames.cend());
}

QByteArray SimRtuLine::answer(QByteArray &pending)
{
    QList<QByteArray> replies;
    while (!pending.isEmpty()) {
        if (pending.startsWith(Greeting)) {
            pending.remove(0, Greeting.size());
            continue;
        }
        if (pending.size() < 2)
            break;
        const quint8 slave = quint8(pending.at(0));
        const quint8 function = quint8(pending.at(1));
        int length = 0;
        if (slave == GaugeSlave && function == ReadHolding)
            length = GaugeQueryLength;
        else if (slave == DisplaySlave && function == WriteMultiple && pending.size() >= 7)
            length = 7 + quint8(pending.at(6)) + 2;
        else if (slave == DisplaySlave && function == WriteMultiple)
            break;   // the rest of the header is still on its way
        if (length == 0) {
            pending.remove(0, 1);   // not a frame start: look further
            continue;
        }
        if (pending.size() < length)
            break;
        const QByteArray frame = pending.left(length);
        if (!ModbusCrc::valid(frame)) {
            pending.remove(0, 1);
            continue;
        }
        pending.remove(0, length);
        if (slave == GaugeSlave) {
            ++m_gaugeReads;
            const quint16 d = m_diameter;
            replies << ModbusCrc::sealed(QByteArray() + char(GaugeSlave) + char(ReadHolding) + char(2)
                                          + char(d >> 8) + char(d & 0xFF));
        } else {
            {
                QMutexLocker lock(&m_frameMutex);
                m_displayFrames.append(frame);
            }
            replies << ModbusCrc::sealed(frame.left(6));   // address, function, first register, count
        }
    }
    // Each reply on its own, so the program's framing by silence sees it alone.
    for (int i = 0; i + 1 < replies.size(); ++i) {
        send(replies[i]);
        pause(ReplyGapMs);
    }
    return replies.isEmpty() ? QByteArray() : replies.last();
}
