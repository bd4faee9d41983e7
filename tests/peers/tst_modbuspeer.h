/*
 * Starts from a port number that the test hands to the service and then to its clients. Frames
 * built by mbap() from hex() text go out through RawClient, which reads replies back one frame at
 * a time; Master leaves the framing to libmodbus. Both clients block the calling thread while they
 * wait. Recorder fills its list from that thread's event loop, so a test must let the loop run
 * between a request and the check of the events.
 */
#pragma once

// Shared pieces of the Modbus slave tests: a free loopback port, a raw socket client for
// frames that no well-behaved master sends, a libmodbus master, and a recorder of the
// service's signals (connected queued, as the window connects them).

#include "net/ModbusTcp.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <modbus.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mbtest {

// Binding to port 0 makes the kernel choose a free port, and getsockname() tells which. The socket
// is closed again before the return, so that the caller's own listener can bind the number.
inline quint16 freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// "03 0000 007D" -> bytes (spaces are skipped).
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// One MBAP frame around a PDU; lengthField < 0 gives the true length.
inline QByteArray mbap(quint16 tid, quint16 pid, quint8 unit, const QByteArray &pdu, int lengthField = -1)
{
    // The length counts the unit byte and the PDU: a PDU of 5 bytes gives 6. A given lengthField
    // changes the header alone; the PDU is still appended whole.
    const int len = lengthField < 0 ? pdu.size() + 1 : lengthField;
    QByteArray f;
    f.append(char(tid >> 8)).append(char(tid & 0xFF));
    f.append(char(pid >> 8)).append(char(pid & 0xFF));
    f.append(char(len >> 8)).append(char(len & 0xFF));
    f.append(char(unit));
    f.append(pdu);
    return f;
}

class RawClient {
public:
    explicit RawClient(quint16 port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        // The kernel completes the connection from the listener's backlog, so success does not
        // mean that the service has accepted this client yet.
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        const int on = 1;
        // Without the delay of small segments, a frame sent in pieces leaves in those pieces
        // instead of being gathered.
        setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~RawClient() { disconnect(); }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return m_connected; }
    void disconnect()
    {
        if (m_fd >= 0)
            close(m_fd);
        // Marks the socket as closed, so the destructor does not close the descriptor again after
        // an explicit disconnect().
        m_fd = -1;
    }

    bool send(const QByteArray &bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed connection into false; the default SIGPIPE would
        // end the test program.
        return ::send(m_fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }

    // One whole MBAP frame, or empty when none came within the time (or the peer closed).
    QByteArray readFrame(int timeoutMs = 2000)
    {
        QByteArray head = readExactly(7, timeoutMs);
        if (head.size() < 7)
            return {};
        const int len = (quint8(head[4]) << 8) | quint8(head[5]);
        // The length includes the unit byte, already read as the seventh of the head, hence len -
        // 1: length 5 leaves 4 bytes. The time limit applies to head and rest separately, and a
        // rest that stays short gives a cut frame, not an empty one.
        return head + readExactly(len - 1, timeoutMs);
    }

    // True when the peer closes the connection within the time.
    bool waitClosed(int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        char buf[512];
        while (t.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = recv(m_fd, buf, sizeof buf, 0);
            // A peer that closes with unread bytes in its buffer sends a reset instead of an
            // orderly end, so both count as closed. Data that arrives before is thrown away.
            if (n == 0 || (n < 0 && errno == ECONNRESET))
                return true;
        }
        return false;
    }

private:
    QByteArray readExactly(int n, int timeoutMs)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (out.size() < n && t.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buf[300];
            // Asks for no more than is missing, so the bytes of a following frame stay in the
            // socket for the next readFrame().
            const ssize_t r = recv(m_fd, buf, std::min<int>(n - out.size(), sizeof buf), 0);
            if (r <= 0)
                break;
            out.append(buf, int(r));
        }
        return out;
    }

    int m_fd = -1;
    bool m_connected = false;
};

// libmodbus master on loopback.
class Master {
public:
    explicit Master(quint16 port)
    {
        m_ctx = modbus_new_tcp("127.0.0.1", port);
        modbus_set_response_timeout(m_ctx, 3, 0);
        m_connected = modbus_connect(m_ctx) == 0;
    }
    ~Master()
    {
        modbus_close(m_ctx);
        modbus_free(m_ctx);
    }
    Master(const Master &) = delete;
    Master &operator=(const Master &) = delete;

    bool connected() const { return m_connected; }
    modbus_t *ctx() const { return m_ctx; }

private:
    modbus_t *m_ctx = nullptr;
    bool m_connected = false;
};

// Names (with arguments) of the service's signals in the order they arrive.
class Recorder : public QObject {
public:
    explicit Recorder(ModbusTcp *s)
    {
        // Queued with this as the receiver, the lambdas run in the recorder's thread whatever
        // thread emits, so events needs no lock, and calls still waiting are dropped when the
        // recorder is destroyed.
        const auto q = Qt::QueuedConnection;
        auto on = [this, s, q](auto signal, const char *name) {
            connect(s, signal, this, [this, name] { events << QString::fromLatin1(name); }, q);
        };
        on(&ModbusTcp::startPrint, "startPrint");
        on(&ModbusTcp::pausePrint, "pausePrint");
        on(&ModbusTcp::stopPrint, "stopPrint");
        on(&ModbusTcp::faultResume, "faultResume");
        on(&ModbusTcp::updateQRcode, "updateQRcode");
        on(&ModbusTcp::writeCalendar, "writeCalendar");
        on(&ModbusTcp::writeCalendar1, "writeCalendar1");
        on(&ModbusTcp::writeCalendar1EndValue, "writeCalendar1EndValue");
        on(&ModbusTcp::writeCalendar2EndValue, "writeCalendar2EndValue");
        on(&ModbusTcp::writeCalendar2RepeatValue, "writeCalendar2RepeatValue");
        on(&ModbusTcp::writeCalendar2InitValue, "writeCalendar2InitValue");
        on(&ModbusTcp::CNTResetNow, "CNTResetNow");
        connect(s, &ModbusTcp::openFile, this, [this](const QString &path, bool insert) {
            events << QString("openFile(%1,%2)").arg(path, insert ? "true" : "false");
        }, q);
        connect(s, &ModbusTcp::mbLineAndCharSpace, this, [this](int line, int ch) {
            events << QString("mbLineAndCharSpace(%1,%2)").arg(line).arg(ch);
        }, q);
        connect(s, &ModbusTcp::receivedPrintContent, this, [this](int v) {
            events << QString("receivedPrintContent(%1)").arg(v);
        }, q);
    }

    QStringList events;
};

} // namespace mbtest
