#pragma once

// Modbus TCP transport of the core: MBAP header in, PDU out, and back.

#include "net/modbus/mb.h"

#define MB_TCP_UID 6          // offset of the unit identifier in the frame
#define MB_TCP_LEN 4          // offset of the length field
#define MB_TCP_PID 2          // offset of the protocol identifier
#define MB_TCP_FUNC 7         // offset of the PDU
#define MB_TCP_PROTOCOL_ID 0

eMBErrorCode eMBTCPDoInit(uint16_t usTCPPort);
void eMBTCPStart(void);
void eMBTCPStop(void);
void eMBTCPClose(void);
eMBErrorCode eMBTCPReceive(uint8_t *pucRcvAddress, uint8_t **ppucFrame, uint16_t *pusLength);
eMBErrorCode eMBTCPSend(uint8_t ucAddress, const uint8_t *pucFrame, uint16_t usLength);
