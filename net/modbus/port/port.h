#pragma once

// What the protocol core needs of its platform: the context's one-slot event queue and a
// TCP port.

#include "net/modbus/mb.h"

#include <atomic>
#include <cstdint>

bool xMBPortEventInit(xMBContext *pxCtx);
bool xMBPortEventPost(xMBContext *pxCtx, eMBEventType eEvent);
bool xMBPortEventGet(xMBContext *pxCtx, eMBEventType *eEvent);

// Frame buffer: 7-byte MBAP header and at most 256 bytes of PDU.
#define MB_TCP_BUF_SIZE (256 + 7)
// The client's bytes as received: room for a whole frame behind a frame's start.
#define MB_TCP_RX_SIZE (2 * MB_TCP_BUF_SIZE)

// One TCP port: the listening socket, the one client and the frame buffer.
typedef struct xMBTCPPort {
    // The request being answered, then its reply built in place.
    uint8_t aucTCPBuf[MB_TCP_BUF_SIZE];
    // What the client sent and no frame has taken yet, from the start of a frame on.
    uint8_t aucRxBuf[MB_TCP_RX_SIZE];
    int xListenSocket = -1;
    int xClientSocket = -1;
    std::atomic<int> xWakeFd{-1};
    uint16_t usRxLen = 0;
    uint16_t usTCPLength = 0;   // length of the request in aucTCPBuf
    // Idle counter of the connected client: waits that timed out since it connected or
    // since its last complete request.
    int errorCount = 0;
    uint32_t ulListenAddress = 0;   // IPv4, host order; 0 any local address
    // Monotonic time (ns) the last reply went out, and whether the client's next request
    // is watched for a moment before the thread sleeps (a master polling back to back).
    int64_t llRepliedNs = 0;
    bool xSpin = false;
} xMBTCPPort;

bool xMBTCPPortInit(xMBTCPPort *pxPort, uint16_t usTCPPort);
void vMBTCPPortClose(xMBTCPPort *pxPort);
void vMBTCPPortDisable(xMBTCPPort *pxPort);
bool xMBPortTCPPool(xMBTCPPort *pxPort, xMBContext *pxCtx);
bool xMBTCPPortGetRequest(xMBTCPPort *pxPort, uint8_t **ppucMBTCPFrame, uint16_t *usTCPLength);
bool xMBTCPPortSendResponse(xMBTCPPort *pxPort, const uint8_t *pucMBTCPFrame, uint16_t usTCPLength);

// Address to listen on (IPv4, host order); any local address unless set before init.
void vMBTCPPortSetListenAddress(xMBTCPPort *pxPort, uint32_t ulAddress);
// The one call that may come from another thread: makes every wait of the port return
// at once until the port is closed, so that the Modbus thread can leave its loop.
void vMBTCPPortWake(xMBTCPPort *pxPort);
