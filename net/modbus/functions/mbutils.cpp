/*
 * Holds what the register handlers share: the mapping from stack errors to Modbus exceptions, the
 * common read of input or holding registers, and the two calls into the register map.
 * prveMBFuncReadRegisters takes the callback as a parameter, so one routine serves both kinds of
 * register.
 */
#include "net/modbus/functions/mbfunc.h"

eMBException prveMBError2Exception(eMBErrorCode eErrorCode)
{
    switch (eErrorCode) {
    case MB_ENOERR:
        return MB_EX_NONE;
    case MB_ENOREG:
        return MB_EX_ILLEGAL_DATA_ADDRESS;
    case MB_ETIMEDOUT:
        return MB_EX_SLAVE_BUSY;
    // Errors with no case of their own, such as MB_EIO or MB_EINVAL, are reported as a device
    // failure.
    default:
        return MB_EX_SLAVE_DEVICE_FAIL;
    }
}

#define MB_PDU_FUNC_READ_ADDR_OFF 1
#define MB_PDU_FUNC_READ_REGCNT_OFF 3
#define MB_PDU_FUNC_READ_SIZE 5
#define MB_PDU_FUNC_READ_REGCNT_MAX 125

eMBException prveMBFuncReadRegisters(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen, pxMBReadCB pxRead)
{
    if (*usLen != MB_PDU_FUNC_READ_SIZE)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const uint16_t usRegAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_READ_ADDR_OFF) + 1);
    const uint16_t usRegCount = usMBField(pucFrame, MB_PDU_FUNC_READ_REGCNT_OFF);
    // Two bytes per register: 125 registers give a byte count of 250, which still fits
    // pucFrame[1].
    if (usRegCount < 1 || usRegCount > MB_PDU_FUNC_READ_REGCNT_MAX)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // Function code stays; byte count, then the register bytes.
    const eMBErrorCode eRegStatus = pxRead(pxCtx, &pucFrame[2], usRegAddress, usRegCount);
    if (eRegStatus != MB_ENOERR)
        return prveMBError2Exception(eRegStatus);
    pucFrame[1] = static_cast<uint8_t>(usRegCount * 2);
    *usLen = static_cast<uint16_t>(2 + usRegCount * 2);
    return MB_EX_NONE;
}

eMBErrorCode eMBRegInputCB(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs)
{
    // Without a callback the client gets an illegal data address exception.
    if (pxCtx->xRegs.peInput == nullptr)
        return MB_ENOREG;
    return pxCtx->xRegs.peInput(pxCtx->xRegs.pvUser, pucRegBuffer, usAddress, usNRegs);
}

eMBErrorCode eMBRegHoldingCB(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs,
                             eMBRegisterMode eMode)
{
    if (pxCtx->xRegs.peHolding == nullptr)
        return MB_ENOREG;
    return pxCtx->xRegs.peHolding(pxCtx->xRegs.pvUser, pucRegBuffer, usAddress, usNRegs, eMode);
}
