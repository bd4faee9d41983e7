#include "net/modbus/functions/mbfunc.h"

// The coder sets no server identification: the reply is the function code alone.
eMBException eMBFuncReportSlaveID(xMBContext *, uint8_t *pucFrame, uint16_t *usLen)
{
    pucFrame[0] = MB_FUNC_OTHER_REPORT_SLAVEID;
    *usLen = 1;
    return MB_EX_NONE;
}
