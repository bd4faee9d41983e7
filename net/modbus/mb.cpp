#include "net/modbus/mb.h"

#include "net/modbus/functions/mbfunc.h"
#include "net/modbus/mbtcp.h"
#include "net/modbus/port/port.h"

namespace {

uint8_t ucMBAddress = MB_ADDRESS_TCP;
eMBStateType eMBState = STATE_NOT_INITIALIZED;

// Frame functions of the installed transport.
void (*pvMBFrameStartCur)(void) = nullptr;
void (*pvMBFrameStopCur)(void) = nullptr;
void (*pvMBFrameCloseCur)(void) = nullptr;
eMBErrorCode (*peMBFrameReceiveCur)(uint8_t *, uint8_t **, uint16_t *) = nullptr;
eMBErrorCode (*peMBFrameSendCur)(uint8_t, const uint8_t *, uint16_t) = nullptr;

// Scanned in slot order; a code 0 ends the table.
const xMBFunctionHandler xFuncHandlers[MB_FUNC_HANDLERS_MAX] = {
    {MB_FUNC_OTHER_REPORT_SLAVEID, eMBFuncReportSlaveID},
    {MB_FUNC_READ_INPUT_REGISTER, eMBFuncReadInputRegister},
    {MB_FUNC_READ_HOLDING_REGISTER, eMBFuncReadHoldingRegister},
    {MB_FUNC_WRITE_MULTIPLE_REGISTERS, eMBFuncWriteMultipleHoldingRegister},
    {MB_FUNC_WRITE_REGISTER, eMBFuncWriteHoldingRegister},
    {MB_FUNC_READWRITE_MULTIPLE_REGISTERS, eMBFuncReadWriteMultipleHoldingRegister},
};

// The current request between the receive and the execute step.
uint8_t *ucMBFrame = nullptr;
uint16_t usLength = 0;
uint8_t ucRcvAddress = 0;

void vMBClearFrameFunctions()
{
    pvMBFrameStartCur = nullptr;
    pvMBFrameStopCur = nullptr;
    peMBFrameReceiveCur = nullptr;
    peMBFrameSendCur = nullptr;
    pvMBFrameCloseCur = nullptr;
}

} // namespace

eMBErrorCode eMBTCPInit(uint16_t ucTCPPort)
{
    // One stack per process: a second service cannot take it over.
    if (eMBState != STATE_NOT_INITIALIZED)
        return MB_EILLSTATE;

    eMBErrorCode eStatus = eMBTCPDoInit(ucTCPPort);
    if (eStatus == MB_ENOERR) {
        if (!xMBPortEventInit()) {
            eStatus = MB_EPORTERR;
        } else {
            pvMBFrameStartCur = eMBTCPStart;
            pvMBFrameStopCur = eMBTCPStop;
            peMBFrameReceiveCur = eMBTCPReceive;
            peMBFrameSendCur = eMBTCPSend;
            pvMBFrameCloseCur = eMBTCPClose;
            ucMBAddress = MB_ADDRESS_TCP;
        }
    }
    // Disabled whether the port opened or not; only a working port can be enabled.
    eMBState = STATE_DISABLED;
    if (eStatus != MB_ENOERR)
        vMBClearFrameFunctions();
    return eStatus;
}

eMBErrorCode eMBEnable(void)
{
    if (eMBState != STATE_DISABLED || pvMBFrameStartCur == nullptr)
        return MB_EILLSTATE;
    pvMBFrameStartCur();
    eMBState = STATE_ENABLED;
    return MB_ENOERR;
}

eMBErrorCode eMBDisable(void)
{
    if (eMBState == STATE_ENABLED) {
        pvMBFrameStopCur();
        eMBState = STATE_DISABLED;
        return MB_ENOERR;
    }
    if (eMBState == STATE_DISABLED)
        return MB_ENOERR;
    return MB_EILLSTATE;
}

eMBErrorCode eMBClose(void)
{
    if (eMBState != STATE_DISABLED)
        return MB_EILLSTATE;
    if (pvMBFrameCloseCur != nullptr)
        pvMBFrameCloseCur();
    vMBClearFrameFunctions();
    // The port is gone: a later service may initialise the stack again.
    eMBState = STATE_NOT_INITIALIZED;
    return MB_ENOERR;
}

eMBStateType eMBGetState(void)
{
    return eMBState;
}

void vMBExecutePDU(uint8_t *pucPDU, uint16_t *pusLength)
{
    const uint8_t ucFunctionCode = pucPDU[0];
    eMBException eException = MB_EX_ILLEGAL_FUNCTION;
    for (int i = 0; i < MB_FUNC_HANDLERS_MAX; i++) {
        if (xFuncHandlers[i].ucFunctionCode == 0)
            break;
        if (xFuncHandlers[i].ucFunctionCode == ucFunctionCode) {
            eException = xFuncHandlers[i].pxHandler(pucPDU, pusLength);
            break;
        }
    }
    if (eException != MB_EX_NONE) {
        *pusLength = 0;
        pucPDU[(*pusLength)++] = static_cast<uint8_t>(ucFunctionCode | MB_FUNC_ERROR);
        pucPDU[(*pusLength)++] = static_cast<uint8_t>(eException);
    }
}

eMBErrorCode eMBPoll(void)
{
    if (eMBState != STATE_ENABLED)
        return MB_EILLSTATE;

    eMBEventType eEvent;
    if (!xMBPortEventGet(&eEvent)) {
        xMBPortTCPPool();
        return MB_ENOERR;
    }

    switch (eEvent) {
    case EV_FRAME_RECEIVED:
        if (peMBFrameReceiveCur(&ucRcvAddress, &ucMBFrame, &usLength) == MB_ENOERR) {
            if (ucRcvAddress == ucMBAddress)
                xMBPortEventPost(EV_EXECUTE);
        }
        break;
    case EV_EXECUTE:
        if (ucMBFrame != nullptr && usLength > 0) {
            vMBExecutePDU(ucMBFrame, &usLength);
            peMBFrameSendCur(ucMBAddress, ucMBFrame, usLength);
        }
        break;
    case EV_READY:
    case EV_FRAME_SENT:
        break;
    }
    return MB_ENOERR;
}
