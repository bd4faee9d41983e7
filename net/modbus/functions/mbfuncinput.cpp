#include "net/modbus/functions/mbfunc.h"

#define MB_PDU_FUNC_READ_ADDR_OFF 1
#define MB_PDU_FUNC_READ_REGCNT_OFF 3
#define MB_PDU_FUNC_READ_SIZE 5
#define MB_PDU_FUNC_READ_REGCNT_MAX 125

eMBException eMBFuncReadInputRegister(uint8_t *pucFrame, uint16_t *usLen)
{
    if (*usLen != MB_PDU_FUNC_READ_SIZE)
        return MB_EX_ILLEGAL_DATA_VALUE;

    const uint16_t usRegAddress = static_cast<uint16_t>(usMBField(pucFrame, MB_PDU_FUNC_READ_ADDR_OFF) + 1);
    const uint16_t usRegCount = usMBField(pucFrame, MB_PDU_FUNC_READ_REGCNT_OFF);
    if (usRegCount < 1 || usRegCount > MB_PDU_FUNC_READ_REGCNT_MAX)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // The reply is built in place: function code, byte count, register bytes.
    const eMBErrorCode eRegStatus = eMBRegInputCB(&pucFrame[2], usRegAddress, usRegCount);
    if (eRegStatus != MB_ENOERR)
        return prveMBError2Exception(eRegStatus);
    pucFrame[0] = MB_FUNC_READ_INPUT_REGISTER;
    pucFrame[1] = static_cast<uint8_t>(usRegCount * 2);
    *usLen = static_cast<uint16_t>(2 + usRegCount * 2);
    return MB_EX_NONE;
}
