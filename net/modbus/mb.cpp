/*
 * Runs the slave's state machine and carries each request from the transport to its handler and
 * back. The order of calls is vMBContextInit, eMBInit, eMBEnable, then eMBPoll over and over;
 * eMBDisable must come before eMBClose, after which eMBInit may be called again. eMBPoll does one
 * step per call: with no event queued it polls the transport, otherwise it handles the queued
 * event. The frame pointer and length stay in the context between the receive and execute steps,
 * and vMBExecutePDU works directly on that buffer.
 */
#include "net/modbus/mb.h"

#include "net/modbus/functions/mbfunc.h"
#include "net/modbus/port/port.h"

namespace {

// Scanned in slot order; a code 0 ends the table.
const xMBFunctionHandler xFuncHandlers[MB_FUNC_HANDLERS_MAX] = {
    {MB_FUNC_OTHER_REPORT_SLAVEID, eMBFuncReportSlaveID},
    {MB_FUNC_READ_INPUT_REGISTER, eMBFuncReadInputRegister},
    {MB_FUNC_READ_HOLDING_REGISTER, eMBFuncReadHoldingRegister},
    {MB_FUNC_WRITE_MULTIPLE_REGISTERS, eMBFuncWriteMultipleHoldingRegister},
    {MB_FUNC_WRITE_REGISTER, eMBFuncWriteHoldingRegister},
    {MB_FUNC_READWRITE_MULTIPLE_REGISTERS, eMBFuncReadWriteMultipleHoldingRegister},
};

} // namespace

void vMBContextInit(xMBContext *pxCtx, const xMBRegisterMap *pxRegs)
{
    pxCtx->eState = STATE_NOT_INITIALIZED;
    pxCtx->ucAddress = MB_ADDRESS_TCP;
    pxCtx->pxTransport = nullptr;
    pxCtx->pvPort = nullptr;
    // With no map given both callbacks are null, so register requests that pass their checks are
    // answered with an illegal data address.
    pxCtx->xRegs = pxRegs ? *pxRegs : xMBRegisterMap{nullptr, nullptr, nullptr};
    pxCtx->eQueuedEvent = EV_READY;
    pxCtx->xEventInQueue = false;
    pxCtx->pucFrame = nullptr;
    pxCtx->usLength = 0;
    pxCtx->ucRcvAddress = 0;
}

eMBErrorCode eMBInit(xMBContext *pxCtx, const xMBTransport *pxTransport, void *pvPort, uint8_t ucAddress)
{
    if (pxCtx->eState != STATE_NOT_INITIALIZED)
        return MB_EILLSTATE;
    if (pxTransport == nullptr || !xMBPortEventInit(pxCtx))
        return MB_EPORTERR;
    pxCtx->pxTransport = pxTransport;
    pxCtx->pvPort = pvPort;
    pxCtx->ucAddress = ucAddress;
    pxCtx->eState = STATE_DISABLED;
    return MB_ENOERR;
}

eMBErrorCode eMBEnable(xMBContext *pxCtx)
{
    if (pxCtx->eState != STATE_DISABLED || pxCtx->pxTransport == nullptr)
        return MB_EILLSTATE;
    pxCtx->pxTransport->pvStart(pxCtx->pvPort);
    pxCtx->eState = STATE_ENABLED;
    return MB_ENOERR;
}

eMBErrorCode eMBDisable(xMBContext *pxCtx)
{
    // Disabling a stack that is already disabled succeeds; one that was not yet initialised or has
    // been closed is refused.
    if (pxCtx->eState == STATE_ENABLED) {
        pxCtx->pxTransport->pvStop(pxCtx->pvPort);
        pxCtx->eState = STATE_DISABLED;
        return MB_ENOERR;
    }
    if (pxCtx->eState == STATE_DISABLED)
        return MB_ENOERR;
    return MB_EILLSTATE;
}

eMBErrorCode eMBClose(xMBContext *pxCtx)
{
    if (pxCtx->eState != STATE_DISABLED)
        return MB_EILLSTATE;
    if (pxCtx->pxTransport != nullptr)
        pxCtx->pxTransport->pvClose(pxCtx->pvPort);
    pxCtx->pxTransport = nullptr;
    pxCtx->pvPort = nullptr;
    // The port is gone: the context may take a transport again.
    pxCtx->eState = STATE_NOT_INITIALIZED;
    return MB_ENOERR;
}

eMBStateType eMBGetState(const xMBContext *pxCtx)
{
    return pxCtx->eState;
}

void vMBExecutePDU(xMBContext *pxCtx, uint8_t *pucPDU, uint16_t *pusLength)
{
    // Kept before the handler runs, since handlers may write the reply over the request.
    const uint8_t ucFunctionCode = pucPDU[0];
    eMBException eException = MB_EX_ILLEGAL_FUNCTION;
    for (int i = 0; i < MB_FUNC_HANDLERS_MAX; i++) {
        // Six slots are filled; the rest are zero-initialised, so the scan stops at the seventh.
        if (xFuncHandlers[i].ucFunctionCode == 0)
            break;
        if (xFuncHandlers[i].ucFunctionCode == ucFunctionCode) {
            eException = xFuncHandlers[i].pxHandler(pxCtx, pucPDU, pusLength);
            break;
        }
    }
    if (eException != MB_EX_NONE) {
        *pusLength = 0;
        // An exception reply is two bytes long: the marked function code and the exception code.
        pucPDU[(*pusLength)++] = static_cast<uint8_t>(ucFunctionCode | MB_FUNC_ERROR);
        pucPDU[(*pusLength)++] = static_cast<uint8_t>(eException);
    }
}

eMBErrorCode eMBPoll(xMBContext *pxCtx)
{
    if (pxCtx->eState != STATE_ENABLED)
        return MB_EILLSTATE;
    const xMBTransport *t = pxCtx->pxTransport;

    eMBEventType eEvent;
    if (!xMBPortEventGet(pxCtx, &eEvent)) {
        t->pxPoll(pxCtx->pvPort, pxCtx);
        return MB_ENOERR;
    }

    switch (eEvent) {
    case EV_FRAME_RECEIVED:
        if (t->peReceive(pxCtx->pvPort, &pxCtx->ucRcvAddress, &pxCtx->pucFrame, &pxCtx->usLength) == MB_ENOERR) {
            // A frame for another address is dropped without a reply.
            if (pxCtx->ucRcvAddress == pxCtx->ucAddress)
                xMBPortEventPost(pxCtx, EV_EXECUTE);
        }
        break;
    case EV_EXECUTE:
        if (pxCtx->pucFrame != nullptr && pxCtx->usLength > 0) {
            vMBExecutePDU(pxCtx, pxCtx->pucFrame, &pxCtx->usLength);
            // usLength now holds the length of the reply, not of the request.
            t->peSend(pxCtx->pvPort, pxCtx->ucAddress, pxCtx->pucFrame, pxCtx->usLength);
        }
        break;
    case EV_READY:
    case EV_FRAME_SENT:
        break;
    }
    return MB_ENOERR;
}
