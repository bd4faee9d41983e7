// Linux TCP port of the Modbus stack: the listening socket, the one client and the frame
// buffer. Waits use poll() together with a wake descriptor, so a stop request ends any wait;
// the short watch for a back-to-back master's next request ends by itself.

#include "net/modbus/port/port.h"

#include "net/modbus/mb.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int MB_TCP_HEADER_SIZE = 7;
constexpr int MB_TCP_LEN_OFF = 4;
// Length field: unit identifier plus PDU; at least a function code, at most what the
// buffer holds after the first six header bytes.
constexpr int MB_TCP_LEN_MIN = 2;
constexpr int MB_TCP_LEN_MAX = MB_TCP_BUF_SIZE - 6;
constexpr int MB_TCP_WAIT_BUDGET_MS = 1060;
constexpr int MB_TCP_IDLE_WAIT_MS = 1000;
constexpr int MB_TCP_IDLE_LIMIT = 10;
// A master that sends its next request within this time of our reply is watched for it that
// long before the thread sleeps: a sleeping thread's wake-up costs about as much as the whole
// exchange. A slower master (any line controller polling every few ms) is never watched.
constexpr int64_t MB_TCP_SPIN_NS = 50000;

using Clock = std::chrono::steady_clock;

void vMBPortFrameRestart(xMBTCPPort *p)
{
    p->usRxLen = 0;
}

void vMBPortCloseClient(xMBTCPPort *p)
{
    if (p->xClientSocket >= 0)
        close(p->xClientSocket);
    p->xClientSocket = -1;
    vMBPortFrameRestart(p);
}

// Takes whatever the client still sent (without waiting), then closes it.
void prvvMBPortReleaseClient(xMBTCPPort *p)
{
    if (p->xClientSocket < 0)
        return;
    recv(p->xClientSocket, p->aucRxBuf, MB_TCP_RX_SIZE, MSG_DONTWAIT);
    vMBPortCloseClient(p);
}

// Waits up to iTimeoutMs (-1: no limit) for xSocket to become readable (xSocket -1: only
// pauses). 1 readable, 0 timed out or failed, -1 woken for a stop.
int iMBPortWait(xMBTCPPort *p, int xSocket, int iTimeoutMs)
{
    pollfd fds[2] = {{p->xWakeFd.load(), POLLIN, 0}, {xSocket, POLLIN, 0}};
    const int n = poll(fds, xSocket >= 0 ? 2 : 1, iTimeoutMs);
    if (n <= 0)
        return 0;
    if (fds[0].revents & (POLLIN | POLLERR | POLLHUP))
        return -1;
    if (xSocket >= 0 && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)))
        return 1;
    return 0;
}

int64_t llMBPortNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Only where another core can run the tick meanwhile.
bool xMBPortMayWatch()
{
    static const bool xMany = sysconf(_SC_NPROCESSORS_ONLN) > 1;
    return xMany;
}

// Takes what the client has sent so far, without waiting: as much as the buffer holds, so
// a request comes in one call, header and body. >0 bytes taken, 0 none there yet, -1 the
// client has gone (closed here).
int iMBPortReceive(xMBTCPPort *p)
{
    const ssize_t n = recv(p->xClientSocket, &p->aucRxBuf[p->usRxLen], MB_TCP_RX_SIZE - p->usRxLen, MSG_DONTWAIT);
    if (n > 0) {
        if (p->usRxLen == 0 && p->llRepliedNs != 0) {
            // First bytes of a request: watch for the next one if this one came soon enough
            // (twice the watch, for the wake-up of a thread that slept).
            p->xSpin = xMBPortMayWatch() && llMBPortNowNs() - p->llRepliedNs <= 2 * MB_TCP_SPIN_NS;
        }
        p->usRxLen = static_cast<uint16_t>(p->usRxLen + n);
        return static_cast<int>(n);
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    vMBPortCloseClient(p);
    return -1;
}

// Watches the client for its next request until MB_TCP_SPIN_NS after the last reply, taking
// its bytes as they come. As iMBPortReceive.
int iMBPortWatch(xMBTCPPort *p)
{
    const int64_t llUntil = p->llRepliedNs + MB_TCP_SPIN_NS;
    do {
        const int r = iMBPortReceive(p);
        if (r != 0)
            return r;
        sched_yield();
    } while (llMBPortNowNs() < llUntil);
    return 0;
}

// Takes the first frame out of the received bytes once it is whole and posts it. The length
// is checked as soon as the header is in. 1 a request is posted, 0 more bytes are needed,
// -1 the length was refused and the client closed.
int iMBPortFrame(xMBTCPPort *p, xMBContext *pxCtx)
{
    if (p->usRxLen < MB_TCP_HEADER_SIZE)
        return 0;
    const int iLength = (p->aucRxBuf[MB_TCP_LEN_OFF] << 8) | p->aucRxBuf[MB_TCP_LEN_OFF + 1];
    if (iLength < MB_TCP_LEN_MIN || iLength > MB_TCP_LEN_MAX) {
        fprintf(stderr, "Modbus TCP frame length %d refused, client closed.\r\n", iLength);
        vMBPortCloseClient(p);
        return -1;
    }
    const int iFrameLength = 6 + iLength;
    if (p->usRxLen < iFrameLength)
        return 0;
    std::memcpy(p->aucTCPBuf, p->aucRxBuf, size_t(iFrameLength));
    p->usTCPLength = static_cast<uint16_t>(iFrameLength);
    // What came behind it is the start of the next request.
    p->usRxLen = static_cast<uint16_t>(p->usRxLen - iFrameLength);
    if (p->usRxLen > 0)
        std::memmove(p->aucRxBuf, &p->aucRxBuf[iFrameLength], p->usRxLen);
    // A complete request: the client is alive.
    p->errorCount = 0;
    xMBPortEventPost(pxCtx, EV_FRAME_RECEIVED);
    return 1;
}

int iMBPortRemaining(Clock::time_point xDeadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(xDeadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

void vMBTCPPortSetListenAddress(xMBTCPPort *pxPort, uint32_t ulAddress)
{
    pxPort->ulListenAddress = ulAddress;
}

void vMBTCPPortWake(xMBTCPPort *pxPort)
{
    const int fd = pxPort->xWakeFd.load();
    if (fd >= 0) {
        const uint64_t one = 1;
        (void)!write(fd, &one, sizeof one);
    }
}

bool xMBTCPPortInit(xMBTCPPort *p, uint16_t usTCPPort)
{
    if (usTCPPort == 0)
        usTCPPort = MB_TCP_PORT_DEFAULT;

    p->xListenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (p->xListenSocket < 0) {
        fprintf(stderr, "Create socket failed.\r\n");
        return false;
    }
    const int on = 1;
    if (setsockopt(p->xListenSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        fprintf(stderr, "setsockopt socket failed.\r\n");
        close(p->xListenSocket);
        p->xListenSocket = -1;
        return false;
    }
    sockaddr_in serveraddr{};
    serveraddr.sin_family = AF_INET;
    serveraddr.sin_addr.s_addr = htonl(p->ulListenAddress);
    serveraddr.sin_port = htons(usTCPPort);
    if (bind(p->xListenSocket, reinterpret_cast<sockaddr *>(&serveraddr), sizeof serveraddr) != 0) {
        fprintf(stderr, "Bind socket failed.\r\n");
        close(p->xListenSocket);
        p->xListenSocket = -1;
        return false;
    }
    if (listen(p->xListenSocket, 1) != 0) {
        fprintf(stderr, "Listen socket failed.\r\n");
        close(p->xListenSocket);
        p->xListenSocket = -1;
        return false;
    }
    p->xWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (p->xWakeFd.load() < 0) {
        fprintf(stderr, "Create socket failed.\r\n");
        close(p->xListenSocket);
        p->xListenSocket = -1;
        return false;
    }
    p->xClientSocket = -1;
    p->errorCount = 0;
    vMBPortFrameRestart(p);
    return true;
}

void vMBTCPPortClose(xMBTCPPort *p)
{
    prvvMBPortReleaseClient(p);
    if (p->xListenSocket >= 0)
        close(p->xListenSocket);
    p->xListenSocket = -1;
    const int fd = p->xWakeFd.exchange(-1);
    if (fd >= 0)
        close(fd);
}

void vMBTCPPortDisable(xMBTCPPort *p)
{
    prvvMBPortReleaseClient(p);
}

bool xMBPortTCPPool(xMBTCPPort *p, xMBContext *pxCtx)
{
    if (p->xClientSocket < 0) {
        // One client at a time: the listening socket is watched only while none is connected.
        const int r = iMBPortWait(p, p->xListenSocket, -1);
        if (r <= 0)
            return true;
        const int fd = accept4(p->xListenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            fprintf(stderr, "Accept socket failed.\r\n");
            return true;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        p->xClientSocket = fd;
        p->errorCount = 0;
        p->llRepliedNs = 0;
        p->xSpin = false;
        vMBPortFrameRestart(p);
    }

    // A request that came together with the one before it is answered without a wait.
    if (iMBPortFrame(p, pxCtx) != 0)
        return true;
    if (p->xSpin && p->usRxLen == 0) {
        const int r = iMBPortWatch(p);
        if (r < 0)
            return true;
        if (r > 0 && iMBPortFrame(p, pxCtx) != 0)
            return true;
    }
    // The time spent waiting for the connection is not taken from the first wait.
    const Clock::time_point xDeadline = Clock::now() + std::chrono::milliseconds(MB_TCP_WAIT_BUDGET_MS);
    for (;;) {
        int r = iMBPortWait(p, p->xClientSocket, iMBPortRemaining(xDeadline));
        if (r < 0)
            return true;
        if (r == 0) {
            // Idle: go on waiting for the client a second at a time and count each silent
            // second. A request that comes meanwhile is received at once; a stop request
            // ends the wait.
            r = iMBPortWait(p, p->xClientSocket, MB_TCP_IDLE_WAIT_MS);
            if (r < 0)
                return true;
            if (r == 0) {
                if (++p->errorCount > MB_TCP_IDLE_LIMIT) {
                    p->errorCount = 0;
                    vMBPortCloseClient(p);
                    return true;
                }
                continue;
            }
        }
        const int n = iMBPortReceive(p);
        if (n < 0)
            return true;
        if (n > 0 && iMBPortFrame(p, pxCtx) != 0)
            return true;
    }
}

bool xMBTCPPortGetRequest(xMBTCPPort *p, uint8_t **ppucMBTCPFrame, uint16_t *usTCPLength)
{
    *ppucMBTCPFrame = p->aucTCPBuf;
    *usTCPLength = p->usTCPLength;
    return true;
}

bool xMBTCPPortSendResponse(xMBTCPPort *p, const uint8_t *pucMBTCPFrame, uint16_t usTCPLength)
{
    if (p->xClientSocket < 0)
        return false;
    int iBytesSent = 0;
    int iRetries = 0;
    int iTimeOutUs = 1000;
    while (iBytesSent != usTCPLength) {
        // Never blocks and never raises SIGPIPE on a peer that has gone.
        const ssize_t n = send(p->xClientSocket, pucMBTCPFrame + iBytesSent, usTCPLength - iBytesSent,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            iBytesSent += static_cast<int>(n);
            continue;
        }
        if (n == 0) {
            prvvMBPortReleaseClient(p);
            return false;
        }
        if (++iRetries > 10 || iTimeOutUs <= 0)
            return false;
        iTimeOutUs -= 100;
        usleep(100);
    }
    p->llRepliedNs = llMBPortNowNs();
    return true;
}
