#pragma once

// Function handlers: each takes the request PDU (function code first) and its length,
// builds the reply in place, sets the reply length and returns an exception code.

#include "net/modbus/mb.h"

#define MB_FUNC_READ_HOLDING_REGISTER 0x03
#define MB_FUNC_READ_INPUT_REGISTER 0x04
#define MB_FUNC_WRITE_REGISTER 0x06
#define MB_FUNC_WRITE_MULTIPLE_REGISTERS 0x10
#define MB_FUNC_OTHER_REPORT_SLAVEID 0x11
#define MB_FUNC_READWRITE_MULTIPLE_REGISTERS 0x17
#define MB_FUNC_ERROR 0x80

eMBException eMBFuncReadHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);
eMBException eMBFuncWriteHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);
eMBException eMBFuncWriteMultipleHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);
eMBException eMBFuncReadWriteMultipleHoldingRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);
eMBException eMBFuncReadInputRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);
eMBException eMBFuncReportSlaveID(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen);

// The context's register callbacks; a missing one answers "no such register".
eMBErrorCode eMBRegInputCB(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs);
eMBErrorCode eMBRegHoldingCB(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs,
                             eMBRegisterMode eMode);

// Reads of 0x03 and 0x04: PDU of exactly 5 bytes, quantity 1..125, reply built in place.
typedef eMBErrorCode (*pxMBReadCB)(xMBContext *pxCtx, uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs);
eMBException prveMBFuncReadRegisters(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen, pxMBReadCB pxRead);

// Callback error code -> exception code.
eMBException prveMBError2Exception(eMBErrorCode eErrorCode);

// 16-bit big-endian field of the PDU.
inline uint16_t usMBField(const uint8_t *pucFrame, int iOffset)
{
    return static_cast<uint16_t>((pucFrame[iOffset] << 8) | pucFrame[iOffset + 1]);
}
