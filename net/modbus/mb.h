#pragma once

// Modbus TCP slave stack: protocol core. Plain functions with global state, used by one
// thread only (the Modbus thread). The core never touches a socket; the TCP port plugs in
// through the frame functions that eMBTCPInit() installs.

#include <cstdint>

typedef enum {
    MB_ENOERR = 0,     // no error
    MB_ENOREG = 1,     // no such register
    MB_EINVAL = 2,     // invalid argument
    MB_EPORTERR = 3,   // port error
    MB_ENORES = 4,     // no resources
    MB_EIO = 5,        // input/output error
    MB_EILLSTATE = 6,  // illegal state
    MB_ETIMEDOUT = 7   // time-out
} eMBErrorCode;

typedef enum {
    MB_EX_NONE = 0x00,
    MB_EX_ILLEGAL_FUNCTION = 0x01,
    MB_EX_ILLEGAL_DATA_ADDRESS = 0x02,
    MB_EX_ILLEGAL_DATA_VALUE = 0x03,
    MB_EX_SLAVE_DEVICE_FAIL = 0x04,
    MB_EX_SLAVE_BUSY = 0x06
} eMBException;

typedef enum { MB_REG_READ = 0, MB_REG_WRITE = 1 } eMBRegisterMode;

// Stack state: not initialised at start.
typedef enum { STATE_ENABLED = 0, STATE_DISABLED = 1, STATE_NOT_INITIALIZED = 2 } eMBStateType;

#define MB_TCP_PORT_DEFAULT 5022
#define MB_ADDRESS_TCP 255          // pseudo address of Modbus TCP: every frame is ours
#define MB_FUNC_HANDLERS_MAX 16

typedef eMBException (*pxMBFunctionHandler)(uint8_t *pucFrame, uint16_t *pusLength);

typedef struct {
    uint8_t ucFunctionCode;
    pxMBFunctionHandler pxHandler;
} xMBFunctionHandler;

// Core operations (Modbus thread).
eMBErrorCode eMBTCPInit(uint16_t usTCPPort);   // 0 selects 5022
eMBErrorCode eMBEnable(void);
eMBErrorCode eMBDisable(void);
eMBErrorCode eMBClose(void);
eMBErrorCode eMBPoll(void);
eMBStateType eMBGetState(void);

// Answers one request PDU (function code first) in place: the reply PDU replaces it and
// *pusLength becomes the reply length. Exceptions are already folded into the reply.
void vMBExecutePDU(uint8_t *pucPDU, uint16_t *pusLength);

// Register callbacks, supplied by the service. usAddress is the first register's
// address plus 1. A read fills 2 x usNRegs bytes, a write takes them; high byte first.
eMBErrorCode eMBRegInputCB(uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs);
eMBErrorCode eMBRegHoldingCB(uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs,
                             eMBRegisterMode eMode);
