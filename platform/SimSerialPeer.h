#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <thread>

// A peer on the far side of a serial port of the simulated panel: a pseudo-terminal pair whose
// program end is linked at the panel's port name under the root (<root>/dev/ttyO4 ...), so the
// program opens it as it opens the panel's port. A thread reads the peer end, frames what it
// hears by silence and answers through answer(). It makes no link where one exists already
// (a test's own peer), and removes only its own link.
class SimSerialPeer {
public:
    explicit SimSerialPeer(const QString &panelPortName);
    virtual ~SimSerialPeer();
    SimSerialPeer(const SimSerialPeer &) = delete;
    SimSerialPeer &operator=(const SimSerialPeer &) = delete;

    // Makes the pair and the link and starts listening; false when a link was there already
    // or the pair could not be made (then the peer stays silent).
    bool start();
    bool isListening() const { return m_thread.joinable(); }

    // Frames heard so far, in order.
    QList<QByteArray> heard() const;

protected:
    // Called on the peer's thread with the bytes not yet taken; takes what it understands
    // from the front and returns the reply, empty for none.
    virtual QByteArray answer(QByteArray &pending) = 0;
    // Pause before a reply (ms); the program frames by silence.
    static void pause(int ms);
    void send(const QByteArray &bytes);
    // Ends the thread and removes the link; each kind of peer calls it in its destructor, as
    // the thread calls answer().
    void stop();

private:
    void run();

    QString m_linkPath;
    QString m_slaveName;
    int m_master = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable QMutex m_mutex;
    QList<QByteArray> m_heard;
};
