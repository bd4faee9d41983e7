/*
 * Answers the Modbus requests that write or read holding registers, rebuilding the frame buffer in
 * place as the reply. Each handler checks the PDU's length and counts, turns the wire address into
 * the callback's numbering and passes the values on through eMBRegHoldingCB, which calls the
 * register map. A handler that succeeds leaves the reply in pucFrame and its length in *usLen; for
 * a failure it returns an exception code, and vMBExecutePDU builds the exception reply. The plain
 * read shares its checks with input registers through prveMBFuncReadRegisters.
 */
#include "net/modbus/functions/mbfunc.h"

// Offsets count from the function code at index 0, and 16-bit fields take two bytes: address at 1
// and 2, value at 3 and 4, hence a size of 5.
#define MB_PDU_FUNC_WRITE_ADDR_OFF 1
#define MB_PDU_FUNC_WRITE_VALUE_OFF 3
#define MB_PDU_FUNC_WRITE_SIZE 5

#define MB_PDU_FUNC_WRITE_MUL_ADDR_OFF 1
#define MB_PDU_FUNC_WRITE_MUL_REGCNT_OFF 3
#define MB_PDU_FUNC_WRITE_MUL_BYTECNT_OFF 5
#define MB_PDU_FUNC_WRITE_MUL_VALUES_OFF 6
#define MB_PDU_FUNC_WRITE_MUL_SIZE_MIN 6
#define MB_PDU_FUNC_WRITE_MUL_REGCNT_MAX 120

#define MB_PDU_FUNC_READWRITE_READ_ADDR_OFF 1
#define MB_PDU_FUNC_READWRITE_READ_REGCNT_OFF 3
#define MB_PDU_FUNC_READWRITE_WRITE_ADDR_OFF 5
#define MB_PDU_FUNC_READWRITE_WRITE_REGCNT_OFF 7
#define MB_PDU_FUNC_READWRITE_BYTECNT_OFF 9
#define MB_PDU_FUNC_READWRITE_WRITE_VALUES_OFF 10
#define MB_PDU_FUNC_READWRITE_SIZE_MIN 10
#define MB_PDU_FUNC_READWRITE_READ_REGCNT_MAX 125
#define MB_PDU_FUNC_READWRITE_WRITE_REGCNT_MAX 121

eMBException eMBFuncWriteHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen)
{
    if (*usLen != MB_PDU_FUNC_WRITE_SIZE)
        return MB_EX_ILLEGAL_DATA_VALUE;
    // A wire address of 0 reaches the callback as 1.
    const uint16_t usRegAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_WRITE_ADDR_OFF) + 1);
    // The reply is the request unchanged.
    return prveMBError2Exception(
        eMBRegHoldingCB(pxCtx, &pucFrame[MB_PDU_FUNC_WRITE_VALUE_OFF], usRegAddress, 1, MB_REG_WRITE));
}

eMBException eMBFuncWriteMultipleHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen)
{
    if (*usLen < MB_PDU_FUNC_WRITE_MUL_SIZE_MIN)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const uint16_t usRegAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_WRITE_MUL_ADDR_OFF) + 1);
    const uint16_t usRegCount = usMBField(pucFrame, MB_PDU_FUNC_WRITE_MUL_REGCNT_OFF);
    const uint8_t ucRegByteCount = pucFrame[MB_PDU_FUNC_WRITE_MUL_BYTECNT_OFF];
    // The byte count must agree with the register count: 10 registers need 20. The limit of 120
    // gives at most 240 bytes, which fits the one-byte field.
    if (usRegCount < 1 || usRegCount > MB_PDU_FUNC_WRITE_MUL_REGCNT_MAX ||
        ucRegByteCount != usRegCount * 2)
        return MB_EX_ILLEGAL_DATA_VALUE;
    // The values must all be there: never read past the received PDU.
    if (*usLen < MB_PDU_FUNC_WRITE_MUL_VALUES_OFF + ucRegByteCount)
        return MB_EX_ILLEGAL_DATA_VALUE;

    const eMBErrorCode eRegStatus = eMBRegHoldingCB(pxCtx, &pucFrame[MB_PDU_FUNC_WRITE_MUL_VALUES_OFF],
                                                    usRegAddress, usRegCount, MB_REG_WRITE);
    if (eRegStatus != MB_ENOERR)
        return prveMBError2Exception(eRegStatus);
    // Reply: function code, address and quantity of the request.
    *usLen = MB_PDU_FUNC_WRITE_MUL_BYTECNT_OFF;
    return MB_EX_NONE;
}

namespace {
// Fits the holding callback to pxMBReadCB, which has no mode argument, by fixing the mode to read.
eMBErrorCode eMBRegHoldingReadCB(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs)
{
    return eMBRegHoldingCB(pxCtx, pucRegBuffer, usAddress, usNRegs, MB_REG_READ);
}
} // namespace

eMBException eMBFuncReadHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen)
{
    return prveMBFuncReadRegisters(pxCtx, pucFrame, usLen, eMBRegHoldingReadCB);
}

eMBException eMBFuncReadWriteMultipleHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen)
{
    if (*usLen < MB_PDU_FUNC_READWRITE_SIZE_MIN)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const uint16_t usRegReadAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_READWRITE_READ_ADDR_OFF) + 1);
    const uint16_t usRegReadCount = usMBField(pucFrame, MB_PDU_FUNC_READWRITE_READ_REGCNT_OFF);
    const uint16_t usRegWriteAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_READWRITE_WRITE_ADDR_OFF) + 1);
    const uint16_t usRegWriteCount = usMBField(pucFrame, MB_PDU_FUNC_READWRITE_WRITE_REGCNT_OFF);
    const uint8_t ucRegWriteByteCount = pucFrame[MB_PDU_FUNC_READWRITE_BYTECNT_OFF];
    if (usRegReadCount < 1 || usRegReadCount > MB_PDU_FUNC_READWRITE_READ_REGCNT_MAX ||
        usRegWriteCount < 1 || usRegWriteCount > MB_PDU_FUNC_READWRITE_WRITE_REGCNT_MAX ||
        ucRegWriteByteCount != usRegWriteCount * 2)
        return MB_EX_ILLEGAL_DATA_VALUE;
    if (*usLen < MB_PDU_FUNC_READWRITE_WRITE_VALUES_OFF + ucRegWriteByteCount)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // Write first, then read: overlapping ranges read back what was just written.
    eMBErrorCode eRegStatus = eMBRegHoldingCB(pxCtx, &pucFrame[MB_PDU_FUNC_READWRITE_WRITE_VALUES_OFF],
                                              usRegWriteAddress, usRegWriteCount, MB_REG_WRITE);
    if (eRegStatus != MB_ENOERR)
        return prveMBError2Exception(eRegStatus);
    // The reply data starts at index 2 and overwrites the request, so the addresses and counts
    // were copied to locals and the write values used up first. 125 registers fill 250 bytes, up
    // to index 251.
    eRegStatus = eMBRegHoldingCB(pxCtx, &pucFrame[2], usRegReadAddress, usRegReadCount, MB_REG_READ);
    // A failed read is answered with an exception, although the write above has already been
    // carried out.
    if (eRegStatus != MB_ENOERR)
        return prveMBError2Exception(eRegStatus);
    pucFrame[0] = MB_FUNC_READWRITE_MULTIPLE_REGISTERS;
    pucFrame[1] = static_cast<uint8_t>(usRegReadCount * 2);
    *usLen = static_cast<uint16_t>(2 + usRegReadCount * 2);
    return MB_EX_NONE;
}
