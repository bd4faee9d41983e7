#pragma once

// Stands in for the power controller on the peer end of a socat pair: answers "PS" with a set
// reply after a set delay and keeps every byte it received, with the time each chunk came.

#include "SocatPair.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>

#include <atomic>
#include <thread>

class PowerResponder {
public:
    PowerResponder(const QString &path, QByteArray reply, int delayMs)
        : m_peer(path), m_reply(std::move(reply)), m_delayMs(delayMs)
    {
        m_clock.start();
        m_thread = std::thread([this] { run(); });
    }
    ~PowerResponder()
    {
        m_stop = true;
        m_thread.join();
    }
    bool isOpen() const { return m_peer.isOpen(); }
    void sendNow(const QByteArray &bytes) { m_peer.write(bytes); }
    QByteArray received()
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }
    // Two-letter commands heard so far, each with its arrival in ms since the responder started.
    QList<QPair<qint64, QByteArray>> commands()
    {
        QMutexLocker lock(&m_mutex);
        return m_commands;
    }

private:
    void run()
    {
        QByteArray pending;
        QByteArray word;
        while (!m_stop) {
            const QByteArray in = m_peer.readUntilQuiet(5, 20);
            if (in.isEmpty())
                continue;
            {
                QMutexLocker lock(&m_mutex);
                m_received += in;
                for (char c : in) {
                    word += c;
                    if (word.size() == 2) {
                        m_commands.append({m_clock.elapsed(), word});
                        word.clear();
                    }
                }
            }
            pending += in;
            int at;
            while ((at = int(pending.indexOf("PS"))) >= 0) {
                pending.remove(0, at + 2);
                if (m_reply.isEmpty())
                    continue;
                QThread::msleep(m_delayMs);
                m_peer.write(m_reply);
            }
        }
    }

    PeerEnd m_peer;
    QByteArray m_reply;
    int m_delayMs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    QMutex m_mutex;
    QByteArray m_received;
    QList<QPair<qint64, QByteArray>> m_commands;
    QElapsedTimer m_clock;
};
