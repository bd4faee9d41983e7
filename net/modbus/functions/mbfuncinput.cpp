#include "net/modbus/functions/mbfunc.h"

eMBException eMBFuncReadInputRegister(uint8_t *pucFrame, uint16_t *usLen)
{
    return prveMBFuncReadRegisters(pucFrame, usLen, eMBRegInputCB);
}
