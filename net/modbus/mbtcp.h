#pragma once

// Modbus TCP transport of the core: MBAP header in, PDU out, and back.

#include "net/modbus/mb.h"

struct xMBTCPPort;

#define MB_TCP_UID 6          // offset of the unit identifier in the frame
#define MB_TCP_LEN 4          // offset of the length field
#define MB_TCP_PID 2          // offset of the protocol identifier
#define MB_TCP_FUNC 7         // offset of the PDU
#define MB_TCP_PROTOCOL_ID 0

// The TCP transport's table; its port state is an xMBTCPPort.
extern const xMBTransport xMBTCPTransport;

// Opens the port (usTCPPort 0 selects 5022) and installs the TCP transport.
eMBErrorCode eMBTCPInit(xMBContext *pxCtx, xMBTCPPort *pxPort, uint16_t usTCPPort);
