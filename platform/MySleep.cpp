#include "platform/MySleep.h"

#include "platform/ClockService.h"

void MySleep(unsigned int ms)
{
    ClockService &clock = ClockService::instance();
    if (!clock.isVirtual()) {
        clock.sleepProcessingEvents(int(ms));   // at least ms, measured from now
        return;
    }
    // Elapsed time, not the wall clock: a wait across midnight lasts its full length.
    const qint64 deadline = clock.elapsedMs() + qint64(ms);
    for (qint64 left = qint64(ms); left > 0; left = deadline - clock.elapsedMs())
        clock.sleepProcessingEvents(int(qMin<qint64>(left, 100)));
}
