#pragma once

// What the protocol core needs of its platform: a one-slot event queue and a TCP port.

#include <cstdint>

typedef enum {
    EV_READY = 0,           // startup finished
    EV_FRAME_RECEIVED = 1,  // a complete frame is in the buffer
    EV_EXECUTE = 2,         // execute the received frame
    EV_FRAME_SENT = 3       // the reply went out
} eMBEventType;

// Event queue of one slot; posting overwrites what it holds.
bool xMBPortEventInit(void);
bool xMBPortEventPost(eMBEventType eEvent);
bool xMBPortEventGet(eMBEventType *eEvent);

// Frame buffer: 7-byte MBAP header and at most 256 bytes of PDU.
#define MB_TCP_BUF_SIZE (256 + 7)

bool xMBTCPPortInit(uint16_t usTCPPort);
void vMBTCPPortClose(void);
void vMBTCPPortDisable(void);
bool xMBPortTCPPool(void);
bool xMBTCPPortGetRequest(uint8_t **ppucMBTCPFrame, uint16_t *usTCPLength);
bool xMBTCPPortSendResponse(const uint8_t *pucMBTCPFrame, uint16_t usTCPLength);

// Address to listen on (IPv4, host order); any local address unless set before init.
void vMBTCPPortSetListenAddress(uint32_t ulAddress);
// The one call that may come from another thread: makes every wait of the port return
// at once until the port is closed, so that the Modbus thread can leave its loop.
void vMBTCPPortWake(void);
