/*
 * Answers a read of input registers by handing eMBRegInputCB to the shared read routine.
 */
#include "net/modbus/functions/mbfunc.h"

eMBException eMBFuncReadInputRegister(xMBContext *pxCtx, uint8_t *pucFrame, uint16_t *usLen)
{
    return prveMBFuncReadRegisters(pxCtx, pucFrame, usLen, eMBRegInputCB);
}
