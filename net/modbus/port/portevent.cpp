#include "net/modbus/port/port.h"

namespace {
eMBEventType eQueuedEvent = EV_READY;
bool xEventInQueue = false;
} // namespace

bool xMBPortEventInit(void)
{
    xEventInQueue = false;
    return true;
}

bool xMBPortEventPost(eMBEventType eEvent)
{
    xEventInQueue = true;
    eQueuedEvent = eEvent;
    return true;
}

bool xMBPortEventGet(eMBEventType *eEvent)
{
    if (!xEventInQueue)
        return false;
    *eEvent = eQueuedEvent;
    xEventInQueue = false;
    return true;
}
