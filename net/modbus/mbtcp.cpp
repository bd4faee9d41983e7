#include "net/modbus/mbtcp.h"

#include "net/modbus/port/port.h"

eMBErrorCode eMBTCPDoInit(uint16_t ucTCPPort)
{
    return xMBTCPPortInit(ucTCPPort) ? MB_ENOERR : MB_EPORTERR;
}

void eMBTCPStart(void)
{
}

void eMBTCPStop(void)
{
    vMBTCPPortDisable();
}

void eMBTCPClose(void)
{
    vMBTCPPortClose();
}

eMBErrorCode eMBTCPReceive(uint8_t *pucRcvAddress, uint8_t **ppucFrame, uint16_t *pusLength)
{
    uint8_t *pucMBTCPFrame = nullptr;
    uint16_t usLength = 0;
    if (!xMBTCPPortGetRequest(&pucMBTCPFrame, &usLength))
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

eMBErrorCode eMBTCPSend(uint8_t, const uint8_t *pucFrame, uint16_t usLength)
{
    // The PDU lies in the frame buffer right after the header of the request, whose
    // transaction, protocol and unit identifiers go back unchanged.
    uint8_t *pucMBTCPFrame = const_cast<uint8_t *>(pucFrame) - MB_TCP_FUNC;
    const uint16_t usTCPLength = static_cast<uint16_t>(usLength + MB_TCP_FUNC);
    pucMBTCPFrame[MB_TCP_LEN] = static_cast<uint8_t>((usLength + 1) >> 8);
    pucMBTCPFrame[MB_TCP_LEN + 1] = static_cast<uint8_t>((usLength + 1) & 0xFF);
    return xMBTCPPortSendResponse(pucMBTCPFrame, usTCPLength) ? MB_ENOERR : MB_EIO;
}
