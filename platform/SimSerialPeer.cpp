#include "platform/SimSerialPeer.h"

#include "platform/PanelPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int QuietMs = 4;   // a frame ends when the line is quiet this long
}

SimSerialPeer::SimSerialPeer(const QString &panelPortName) : m_linkPath(PanelPaths::resolve(panelPortName)) {}

SimSerialPeer::~SimSerialPeer() { stop(); }

bool SimSerialPeer::start()
{
    // Only inside a root: the panel's own /dev is never touched.
    if (PanelPaths::root().isEmpty() || isListening())
        return false;
    const QFileInfo link(m_linkPath);
    if (link.isSymLink() && !link.exists())
        QFile::remove(m_linkPath);   // left dangling by a run that was killed
    else if (link.exists() || link.isSymLink())
        return false;

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return false;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        stop();
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        stop();
        return false;
    }
    m_slaveName = QString::fromLocal8Bit(name);
    // Raw from the start; the program's port sets its own line settings when it opens.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave >= 0) {
        termios tio{};
        if (::tcgetattr(slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
        ::close(slave);
    }
    QDir().mkpath(link.absolutePath());
    if (!QFile::link(m_slaveName, m_linkPath)) {
        stop();
        return false;
    }
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimSerialPeer::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Remove the link only while it is still ours.
    const QFileInfo link(m_linkPath);
    if (!m_slaveName.isEmpty() && link.isSymLink() && link.symLinkTarget() == m_slaveName)
        QFile::remove(m_linkPath);
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

QList<QByteArray> SimSerialPeer::heard() const
{
    QMutexLocker lock(&m_mutex);
    // A list of its own: a shared one would be released here while the peer's thread appends.
    return QList<QByteArray>(m_heard.cbegin(), m_heard.cend());
}

void SimSerialPeer::pause(int ms) { ::usleep(useconds_t(ms) * 1000); }

void SimSerialPeer::send(const QByteArray &bytes)
{
    qint64 done = 0;
    int idle = 0;
    while (done < bytes.size() && !m_stop && idle < 200) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            idle = 0;
        } else {
            ++idle;
            pause(1);
        }
    }
}

void SimSerialPeer::run()
{
    QByteArray frame;
    QByteArray pending;
    while (!m_stop) {
        pollfd p{m_master, POLLIN, 0};
        const int ready = ::poll(&p, 1, frame.isEmpty() ? 20 : QuietMs);
        if (ready > 0 && (p.revents & POLLIN)) {
            char buf[512];
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                frame.append(buf, int(n));
                continue;
            }
        }
        if (ready > 0 && (p.revents & (POLLHUP | POLLERR)))
            pause(5);   // no program end open just now
        if (frame.isEmpty())
            continue;
        {
            QMutexLocker lock(&m_mutex);
            m_heard.append(frame);
        }
        pending += frame;
        frame.clear();
        const QByteArray reply = answer(pending);
        if (!reply.isEmpty())
            send(reply);
    }
}
