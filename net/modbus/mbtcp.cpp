#include "net/modbus/mbtcp.h"

#include "net/modbus/port/port.h"

namespace {

xMBTCPPort *port(void *pvPort)
{
    return static_cast<xMBTCPPort *>(pvPort);
}

void eMBTCPStart(void *)
{
}

void eMBTCPStop(void *pvPort)
{
    vMBTCPPortDisable(port(pvPort));
}

void eMBTCPClose(void *pvPort)
{
    vMBTCPPortClose(port(pvPort));
}

bool eMBTCPPoll(void *pvPort, xMBContext *pxCtx)
{
    return xMBPortTCPPool(port(pvPort), pxCtx);
}

eMBErrorCode eMBTCPReceive(void *pvPort, uint8_t *pucRcvAddress, uint8_t **ppucFrame, uint16_t *pusLength)
{
    uint8_t *pucMBTCPFrame = nullptr;
    uint16_t usLength = 0;
    if (!xMBTCPPortGetRequest(port(pvPort), &pucMBTCPFrame, &usLength))
        return MB_EIO;
    // The port hands out only frames with a function code.
    if (usLength < MB_TCP_FUNC + 1)
        return MB_EIO;
    const uint16_t usPID = static_cast<uint16_t>((pucMBTCPFrame[MB_TCP_PID] << 8) |
                                                 pucMBTCPFrame[MB_TCP_PID + 1]);
    if (usPID != MB_TCP_PROTOCOL_ID)
        return MB_EIO;
    *ppucFrame = &pucMBTCPFrame[MB_TCP_FUNC];
    *pusLength = static_cast<uint16_t>(usLength - MB_TCP_FUNC);
    // Modbus TCP carries no slave address of its own: every frame is for us.
    *pucRcvAddress = MB_ADDRESS_TCP;
    return MB_ENOERR;
}

eMBErrorCode eMBTCPSend(void *pvPort, uint8_t, const uint8_t *pucFrame, uint16_t usLength)
{
    // The PDU lies in the frame buffer right after the header of the request, whose
    // transaction, protocol and unit identifiers go back unchanged.
    uint8_t *pucMBTCPFrame = const_cast<uint8_t *>(pucFrame) - MB_TCP_FUNC;
    const uint16_t usTCPLength = static_cast<uint16_t>(usLength + MB_TCP_FUNC);
    pucMBTCPFrame[MB_TCP_LEN] = static_cast<uint8_t>((usLength + 1) >> 8);
    pucMBTCPFrame[MB_TCP_LEN + 1] = static_cast<uint8_t>((usLength + 1) & 0xFF);
    return xMBTCPPortSendResponse(port(pvPort), pucMBTCPFrame, usTCPLength) ? MB_ENOERR : MB_EIO;
}

} // namespace

const xMBTransport xMBTCPTransport = {eMBTCPStart, eMBTCPStop, eMBTCPClose, eMBTCPPoll, eMBTCPReceive, eMBTCPSend};

eMBErrorCode eMBTCPInit(xMBContext *pxCtx, xMBTCPPort *pxPort, uint16_t usTCPPort)
{
    if (pxCtx->eState != STATE_NOT_INITIALIZED)
        return MB_EILLSTATE;
    if (!xMBTCPPortInit(pxPort, usTCPPort))
        return MB_EPORTERR;
    const eMBErrorCode eStatus = eMBInit(pxCtx, &xMBTCPTransport, pxPort, MB_ADDRESS_TCP);
    if (eStatus != MB_ENOERR)
        vMBTCPPortClose(pxPort);
    return eStatus;
}
