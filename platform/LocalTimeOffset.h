#pragma once

#include <QDateTime>
#include <QtGlobal>

// The local zone's offset from UTC, looked up once per minute of UTC time instead of at every
// conversion: a local-time conversion asks the C library, which checks the zone file on disk
// each time. The zone's changes (daylight saving) fall on whole minutes, so the offset of a
// minute holds for all of it; a jump of the clock lands in another minute and looks it up
// again, and a changed zone file shows within a minute. Not thread-safe: each user keeps one.
class LocalTimeOffset {
public:
    // Seconds east of UTC at the instant (ms since the epoch).
    int offsetAt(qint64 utcMs);
    // The local date and time of the instant, as an offset from UTC: the same date() and
    // time() as QDateTime::fromMSecsSinceEpoch(utcMs) in local time.
    QDateTime wallClock(qint64 utcMs);
    // The next call looks the offset up again.
    void forget() { m_valid = false; }

private:
    qint64 m_minute = 0;   // UTC minute (ms / 60000, rounded down) the offset is for
    int m_offset = 0;
    bool m_valid = false;
};
