/*
 * Keeps the one-slot event queue inside the context: a post marks the slot full, and a get takes
 * the event and empties it.
 */
#include "net/modbus/port/port.h"

bool xMBPortEventInit(xMBContext *pxCtx)
{
    pxCtx->xEventInQueue = false;
    return true;
}

bool xMBPortEventPost(xMBContext *pxCtx, eMBEventType eEvent)
{
    pxCtx->xEventInQueue = true;
    pxCtx->eQueuedEvent = eEvent;
    return true;
}

bool xMBPortEventGet(xMBContext *pxCtx, eMBEventType *eEvent)
{
    if (!pxCtx->xEventInQueue)
        return false;
    *eEvent = pxCtx->eQueuedEvent;
    pxCtx->xEventInQueue = false;
    return true;
}
