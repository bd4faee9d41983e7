#pragma once

#include "platform/LocalTimeOffset.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <functional>

// The one source of time for date logic and timed sequences.
// Real by default; tests switch it to virtual time that moves only with advance().
class ClockService {
public:
    static ClockService &instance();

    QDateTime now() const;
    // The date and time now() shows, carried as an offset from UTC instead of the local zone:
    // no zone lookup, cheap enough for every control tick. For date(), time() and text; date
    // arithmetic across a daylight-saving change wants now().
    QDateTime wallClock() const;
    QDate today() const { return now().date(); }
    qint64 elapsedMs() const;   // monotonic, since start

    // Calls fn after ms (on the caller's thread's event loop in real time).
    void singleShot(int ms, QObject *context, std::function<void()> fn);
    // Waits ms while processing events; in virtual time it advances the clock instead.
    void sleepProcessingEvents(int ms);
    // The same wait, ended early in real time once done() holds (checked after each round of
    // events); in virtual time the clock advances by ms as above. Returns done().
    bool sleepProcessingEvents(int ms, const std::function<bool()> &done);

    // Virtual time for tests.
    void setVirtual(const QDateTime &start);
    void setReal();
    bool isVirtual() const;
    void setNow(const QDateTime &t);   // jump (virtual only); due timers do not fire
    void advance(qint64 ms);           // fires due timers in time order

    // Sets the panel's system clock (clock_settime). On the simulated panel the host clock is
    // never touched: the request is recorded (and in virtual time the clock jumps to it).
    bool setSystemClock(const QDateTime &t);
    QList<QDateTime> systemClockSets() const;
    void clearSystemClockSets();

private:
    ClockService();
    struct Pending {
        qint64 due;
        quint64 seq;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };

    void setVirtualStart(const QDateTime &start);   // with m_mutex held

    mutable QMutex m_mutex;
    bool m_virtual = false;
    QDateTime m_virtualStart;
    qint64 m_virtualStartMs = 0;
    // The last answer of now(), by the millisecond it stands for.
    mutable QDateTime m_memo;
    mutable qint64 m_memoMs = 0;
    mutable bool m_memoVirtual = false;
    mutable LocalTimeOffset m_offset;
    qint64 m_virtualElapsed = 0;
    quint64 m_seq = 0;
    QList<Pending> m_pending;
    QList<QDateTime> m_clockSets;
};
