#pragma once

// Modbus slave stack: protocol core. Every call takes the stack's context (state, event
// queue, current frame, transport and register map); nothing is global, so several
// stacks may live side by side and a test may run one with no socket at all. The core
// never touches a socket: a transport plugs in through its table of frame functions.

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

typedef enum {
    EV_READY = 0,           // startup finished
    EV_FRAME_RECEIVED = 1,  // a complete frame is in the buffer
    EV_EXECUTE = 2,         // execute the received frame
    EV_FRAME_SENT = 3       // the reply went out
} eMBEventType;

#define MB_TCP_PORT_DEFAULT 5022
#define MB_ADDRESS_TCP 255          // pseudo address of Modbus TCP: every frame is ours
#define MB_FUNC_HANDLERS_MAX 16
#define MB_PDU_SIZE_MAX 256

struct xMBContext;

// A transport's frame functions; pvPort is the transport's own state.
typedef struct {
    void (*pvStart)(void *pvPort);
    void (*pvStop)(void *pvPort);
    void (*pvClose)(void *pvPort);
    // Waits for bytes; posts EV_FRAME_RECEIVED to the context once a frame is whole.
    bool (*pxPoll)(void *pvPort, struct xMBContext *pxCtx);
    eMBErrorCode (*peReceive)(void *pvPort, uint8_t *pucRcvAddress, uint8_t **ppucFrame, uint16_t *pusLength);
    eMBErrorCode (*peSend)(void *pvPort, uint8_t ucAddress, const uint8_t *pucFrame, uint16_t usLength);
} xMBTransport;

// The register callbacks of the slave. usAddress is the first register's address plus 1.
// A read fills 2 x usNRegs bytes, a write takes them; high byte first.
typedef struct {
    void *pvUser;
    eMBErrorCode (*peInput)(void *pvUser, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs);
    eMBErrorCode (*peHolding)(void *pvUser, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs,
                              eMBRegisterMode eMode);
} xMBRegisterMap;

typedef struct xMBContext {
    eMBStateType eState;
    uint8_t ucAddress;
    const xMBTransport *pxTransport;   // null until a transport is installed
    void *pvPort;
    xMBRegisterMap xRegs;
    // Event queue of one slot; posting overwrites what it holds.
    eMBEventType eQueuedEvent;
    bool xEventInQueue;
    // The current request between the receive and the execute step.
    uint8_t *pucFrame;
    uint16_t usLength;
    uint8_t ucRcvAddress;
} xMBContext;

typedef eMBException (*pxMBFunctionHandler)(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *pusLength);

typedef struct {
    uint8_t ucFunctionCode;
    pxMBFunctionHandler pxHandler;
} xMBFunctionHandler;

// A context with the register map and no transport: not initialised.
void vMBContextInit(xMBContext *pxCtx, const xMBRegisterMap *pxRegs);

// Installs a transport whose port is already open; the stack is then disabled.
eMBErrorCode eMBInit(xMBContext *pxCtx, const xMBTransport *pxTransport, void *pvPort, uint8_t ucAddress);
eMBErrorCode eMBEnable(xMBContext *pxCtx);
eMBErrorCode eMBDisable(xMBContext *pxCtx);
eMBErrorCode eMBClose(xMBContext *pxCtx);
eMBErrorCode eMBPoll(xMBContext *pxCtx);
eMBStateType eMBGetState(const xMBContext *pxCtx);

// Answers one request PDU (function code first, *pusLength bytes of a buffer of
// MB_PDU_SIZE_MAX) in place: the reply PDU replaces it and *pusLength becomes the reply
// length. Exceptions are already folded into the reply. Needs no transport.
void vMBExecutePDU(xMBContext *pxCtx, uint8_t *pucPDU, uint16_t *pusLength);
