// Linux TCP port of the Modbus stack: the listening socket, the one client and the frame
// buffer. Waits use poll() together with a wake descriptor, so a stop request ends any wait.

#include "net/modbus/port/port.h"

#include "net/modbus/mb.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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
constexpr int MB_TCP_IDLE_PAUSE_MS = 1000;
constexpr int MB_TCP_IDLE_LIMIT = 10;

uint8_t aucTCPBuf[MB_TCP_BUF_SIZE];
int xListenSocket = -1;
int xClientSocket = -1;
int xWakeFd = -1;
uint16_t usTCPBufPos = 0;
uint16_t usTCPFrameBytesLeft = MB_TCP_HEADER_SIZE;
// Idle counter of the connected client: waits that timed out since it connected or since
// its last complete request.
int errorCount = 0;
uint32_t ulListenAddress = INADDR_ANY;

using Clock = std::chrono::steady_clock;

void vMBPortFrameRestart()
{
    usTCPBufPos = 0;
    usTCPFrameBytesLeft = MB_TCP_HEADER_SIZE;
}

void vMBPortCloseClient()
{
    if (xClientSocket >= 0)
        close(xClientSocket);
    xClientSocket = -1;
    vMBPortFrameRestart();
}

// Takes whatever the client still sent (without waiting), then closes it.
void prvvMBPortReleaseClient()
{
    if (xClientSocket < 0)
        return;
    recv(xClientSocket, aucTCPBuf, MB_TCP_BUF_SIZE, MSG_DONTWAIT);
    vMBPortCloseClient();
}

// Waits up to iTimeoutMs (-1: no limit) for xSocket to become readable (xSocket -1: only
// pauses). 1 readable, 0 timed out or failed, -1 woken for a stop.
int iMBPortWait(int xSocket, int iTimeoutMs)
{
    pollfd fds[2] = {{xWakeFd, POLLIN, 0}, {xSocket, POLLIN, 0}};
    const int n = poll(fds, xSocket >= 0 ? 2 : 1, iTimeoutMs);
    if (n <= 0)
        return 0;
    if (fds[0].revents & (POLLIN | POLLERR | POLLHUP))
        return -1;
    if (xSocket >= 0 && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)))
        return 1;
    return 0;
}

int iMBPortRemaining(Clock::time_point xDeadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(xDeadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

void vMBTCPPortSetListenAddress(uint32_t ulAddress)
{
    ulListenAddress = ulAddress;
}

void vMBTCPPortWake(void)
{
    const int fd = xWakeFd;
    if (fd >= 0) {
        const uint64_t one = 1;
        (void)!write(fd, &one, sizeof one);
    }
}

bool xMBTCPPortInit(uint16_t usTCPPort)
{
    if (usTCPPort == 0)
        usTCPPort = MB_TCP_PORT_DEFAULT;

    xListenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (xListenSocket < 0) {
        fprintf(stderr, "Create socket failed.\r\n");
        return false;
    }
    const int on = 1;
    if (setsockopt(xListenSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        fprintf(stderr, "setsockopt socket failed.\r\n");
        close(xListenSocket);
        xListenSocket = -1;
        return false;
    }
    sockaddr_in serveraddr{};
    serveraddr.sin_family = AF_INET;
    serveraddr.sin_addr.s_addr = htonl(ulListenAddress);
    serveraddr.sin_port = htons(usTCPPort);
    if (bind(xListenSocket, reinterpret_cast<sockaddr *>(&serveraddr), sizeof serveraddr) != 0) {
        fprintf(stderr, "Bind socket failed.\r\n");
        close(xListenSocket);
        xListenSocket = -1;
        return false;
    }
    if (listen(xListenSocket, 1) != 0) {
        fprintf(stderr, "Listen socket failed.\r\n");
        close(xListenSocket);
        xListenSocket = -1;
        return false;
    }
    xWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (xWakeFd < 0) {
        fprintf(stderr, "Create socket failed.\r\n");
        close(xListenSocket);
        xListenSocket = -1;
        return false;
    }
    xClientSocket = -1;
    errorCount = 0;
    vMBPortFrameRestart();
    return true;
}

void vMBTCPPortClose(void)
{
    prvvMBPortReleaseClient();
    if (xListenSocket >= 0)
        close(xListenSocket);
    xListenSocket = -1;
    if (xWakeFd >= 0)
        close(xWakeFd);
    xWakeFd = -1;
}

void vMBTCPPortDisable(void)
{
    prvvMBPortReleaseClient();
}

bool xMBPortTCPPool(void)
{
    Clock::time_point xDeadline = Clock::now() + std::chrono::milliseconds(MB_TCP_WAIT_BUDGET_MS);

    if (xClientSocket < 0) {
        // One client at a time: the listening socket is watched only while none is connected.
        const int r = iMBPortWait(xListenSocket, -1);
        if (r <= 0)
            return true;
        const int fd = accept4(xListenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            fprintf(stderr, "Accept socket failed.\r\n");
            return true;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        xClientSocket = fd;
        errorCount = 0;
        vMBPortFrameRestart();
        // The time spent waiting for the connection is not taken from its first wait.
        xDeadline = Clock::now() + std::chrono::milliseconds(MB_TCP_WAIT_BUDGET_MS);
    }

    for (;;) {
        const int r = iMBPortWait(xClientSocket, iMBPortRemaining(xDeadline));
        if (r < 0)
            return true;
        if (r == 0) {
            // Idle: pause, then count. A stop request cuts the pause short.
            if (iMBPortWait(-1, MB_TCP_IDLE_PAUSE_MS) < 0)
                return true;
            if (++errorCount > MB_TCP_IDLE_LIMIT) {
                errorCount = 0;
                vMBPortCloseClient();
                return true;
            }
            continue;
        }

        const ssize_t n = recv(xClientSocket, &aucTCPBuf[usTCPBufPos], usTCPFrameBytesLeft, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (n <= 0) {
            vMBPortCloseClient();
            return true;
        }
        usTCPBufPos = static_cast<uint16_t>(usTCPBufPos + n);
        usTCPFrameBytesLeft = static_cast<uint16_t>(usTCPFrameBytesLeft - n);

        if (usTCPBufPos < MB_TCP_HEADER_SIZE)
            continue;

        // The header is complete: check its length before anything more is received.
        const int iLength = (aucTCPBuf[MB_TCP_LEN_OFF] << 8) | aucTCPBuf[MB_TCP_LEN_OFF + 1];
        if (iLength < MB_TCP_LEN_MIN || iLength > MB_TCP_LEN_MAX) {
            fprintf(stderr, "Modbus TCP frame length %d refused, client closed.\r\n", iLength);
            vMBPortCloseClient();
            return true;
        }
        const int iFrameLength = 6 + iLength;
        if (usTCPBufPos < iFrameLength) {
            usTCPFrameBytesLeft = static_cast<uint16_t>(iFrameLength - usTCPBufPos);
            continue;
        }
        // A complete request: the client is alive.
        errorCount = 0;
        usTCPFrameBytesLeft = 0;
        xMBPortEventPost(EV_FRAME_RECEIVED);
        return true;
    }
}

bool xMBTCPPortGetRequest(uint8_t **ppucMBTCPFrame, uint16_t *usTCPLength)
{
    *ppucMBTCPFrame = aucTCPBuf;
    *usTCPLength = usTCPBufPos;
    // The next frame starts at once; the content stays until the next receive.
    vMBPortFrameRestart();
    return true;
}

bool xMBTCPPortSendResponse(const uint8_t *pucMBTCPFrame, uint16_t usTCPLength)
{
    if (xClientSocket < 0)
        return false;
    int iBytesSent = 0;
    int iRetries = 0;
    int iTimeOutUs = 1000;
    while (iBytesSent != usTCPLength) {
        // Never blocks and never raises SIGPIPE on a peer that has gone.
        const ssize_t n = send(xClientSocket, pucMBTCPFrame + iBytesSent, usTCPLength - iBytesSent,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            iBytesSent += static_cast<int>(n);
            continue;
        }
        if (n == 0) {
            prvvMBPortReleaseClient();
            return false;
        }
        if (++iRetries > 10 || iTimeOutUs <= 0)
            return false;
        iTimeOutUs -= 100;
        usleep(100);
    }
    return true;
}
