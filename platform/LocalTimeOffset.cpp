/*
 * Caches the zone offset per UTC minute; wallClock() goes through offsetAt(), so both share one
 * cached value.
 */
#include "platform/LocalTimeOffset.h"

int LocalTimeOffset::offsetAt(qint64 utcMs)
{
    // Rounded down for instants before the epoch as well.
    const qint64 minute = utcMs >= 0 ? utcMs / 60000 : -((-utcMs + 59999) / 60000);
    // Instants -60000 to -1 give minute -1 and 0 to 59999 give 0, so the two never share an entry.
    if (!m_valid || minute != m_minute) {
        m_offset = QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc();
        m_minute = minute;
        m_valid = true;
    }
    return m_offset;
}

QDateTime LocalTimeOffset::wallClock(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::OffsetFromUTC, offsetAt(utcMs));
}
