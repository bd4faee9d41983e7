#pragma once

// A pseudo-terminal pair from socat for serial-link tests: one end linked where the program
// opens its port (<root>/dev/...), the other end held raw by the test as the peer.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

class SocatPair {
public:
    SocatPair(const QString &programEnd, const QString &peerEnd) : m_programEnd(programEnd), m_peerEnd(peerEnd) {}
    ~SocatPair() { stop(); }

    bool start(int timeoutMs = 5000)
    {
        QDir().mkpath(QFileInfo(m_programEnd).absolutePath());
        QDir().mkpath(QFileInfo(m_peerEnd).absolutePath());
        m_proc.setStandardOutputFile(QProcess::nullDevice());
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_proc.start("socat", {"-d", "-d", "pty,raw,echo=0,link=" + m_programEnd, "pty,raw,echo=0,link=" + m_peerEnd});
        if (!m_proc.waitForStarted(timeoutMs))
            return false;
        QElapsedTimer t;
        t.start();
        while (!(QFileInfo::exists(m_programEnd) && QFileInfo::exists(m_peerEnd))) {
            if (t.elapsed() > timeoutMs || m_proc.state() != QProcess::Running)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(2000)) {
            m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }

    QString peerEnd() const { return m_peerEnd; }

private:
    QString m_programEnd;
    QString m_peerEnd;
    QProcess m_proc;
};

// The peer's end of the pair, raw and non-blocking.
class PeerEnd {
public:
    explicit PeerEnd(const QString &path) { m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK); }
    ~PeerEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    void write(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else
                QThread::msleep(1);
        }
    }

    // Everything that arrives until the line has been quiet for quietMs (at most totalMs). The
    // quiet counts only once atLeast bytes are in: on a busy machine socat may take longer than
    // one quiet spell to pass the first byte.
    QByteArray readUntilQuiet(int quietMs = 60, int totalMs = 2000, int atLeast = 0)
    {
        QByteArray out;
        QElapsedTimer total, quiet;
        total.start();
        quiet.start();
        while (total.elapsed() < totalMs && (out.size() < atLeast || quiet.elapsed() < quietMs)) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 5) > 0 && (p.revents & POLLIN)) {
                char buf[512];
                const ssize_t n = ::read(m_fd, buf, sizeof buf);
                if (n > 0) {
                    out.append(buf, int(n));
                    quiet.restart();
                }
            }
        }
        return out;
    }

    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};
