/*
 * Supplies time in two modes behind one mutex: real time from the system clock and a process-wide
 * elapsed timer, or virtual time kept as a start plus elapsed milliseconds. In virtual mode
 * singleShot() only queues callbacks, and advance() runs them in due order while moving the
 * elapsed count. sleepProcessingEvents() goes through advance() in that mode, so waiting code also
 * drives the queue. The mutex is not recursive, so it is released before callbacks run or another
 * locking method is called.
 */
#include "platform/ClockService.h"

#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <QDebug>

namespace {
QElapsedTimer &monotonic()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t;
}
} // namespace

// Touching the timer here makes real elapsed time count from the creation of the service, not from
// the first elapsedMs() call.
ClockService::ClockService() { monotonic(); }

ClockService &ClockService::instance()
{
    static ClockService clock;
    return clock;
}

QDateTime ClockService::now() const
{
    QMutexLocker lock(&m_mutex);
    // The loop asks many times within one millisecond; local-time conversion is the cost.
    if (m_virtual) {
        // The mode is part of the memo key because m_memoMs holds elapsed milliseconds in virtual
        // time but epoch milliseconds in real time; equal numbers would not mean the same moment.
        if (!m_memoVirtual || m_memoMs != m_virtualElapsed || !m_memo.isValid()) {
            m_memo = m_virtualStart.timeSpec() == Qt::LocalTime
                         ? QDateTime::fromMSecsSinceEpoch(m_virtualStartMs + m_virtualElapsed)
                         : m_virtualStart.addMSecs(m_virtualElapsed);
            m_memoMs = m_virtualElapsed;
            m_memoVirtual = true;
        }
        return m_memo;
    }
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (m_memoVirtual || m_memoMs != ms || !m_memo.isValid()) {
        m_memo = QDateTime::fromMSecsSinceEpoch(ms);
        m_memoMs = ms;
        m_memoVirtual = false;
    }
    return m_memo;
}

QDateTime ClockService::wallClock() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_virtual)
        return m_offset.wallClock(QDateTime::currentMSecsSinceEpoch());
    if (m_virtualStart.timeSpec() == Qt::LocalTime)
        return m_offset.wallClock(m_virtualStartMs + m_virtualElapsed);
    // A start in UTC or at an offset keeps its own spec, as in now().
    return m_virtualStart.addMSecs(m_virtualElapsed);
}

void ClockService::setVirtualStart(const QDateTime &start)
{
    m_virtualStart = start;
    m_virtualStartMs = start.toMSecsSinceEpoch();
    // The memo is keyed by elapsed time only, so a new start with an unchanged elapsed count would
    // otherwise return the old date.
    m_memo = QDateTime();
}

qint64 ClockService::elapsedMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_virtual ? m_virtualElapsed : monotonic().elapsed();
}

void ClockService::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    QMutexLocker lock(&m_mutex);
    if (!m_virtual) {
        lock.unlock();
        if (context)
            QTimer::singleShot(ms, context, std::move(fn));
        else
            QTimer::singleShot(ms, std::move(fn));
        return;
    }
    // A negative delay counts as zero. The separate context flag is needed because a QPointer is
    // null both when no context was given and when the object has since been destroyed.
    m_pending.append({m_virtualElapsed + qMax(0, ms), m_seq++, QPointer<QObject>(context), context != nullptr,
                      std::move(fn)});
}

void ClockService::sleepProcessingEvents(int ms) { sleepProcessingEvents(ms, nullptr); }

bool ClockService::sleepProcessingEvents(int ms, const std::function<bool()> &done)
{
    if (isVirtual()) {
        advance(ms);
        // Delivers events that the fired timers posted, before done() is asked.
        QCoreApplication::processEvents();
        return done && done();
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, ms - t.elapsed())));
        if (done && done())
            return true;
        // Without this pause the loop would spin at full load whenever no events are pending.
        if (t.elapsed() < ms)
            QThread::msleep(1);
    }
    return done && done();
}

void ClockService::setVirtual(const QDateTime &start)
{
    QMutexLocker lock(&m_mutex);
    m_virtual = true;
    setVirtualStart(start);
    m_virtualElapsed = 0;
    m_pending.clear();
}

void ClockService::setReal()
{
    QMutexLocker lock(&m_mutex);
    m_virtual = false;
    m_pending.clear();
}

bool ClockService::isVirtual() const
{
    QMutexLocker lock(&m_mutex);
    return m_virtual;
}

void ClockService::setNow(const QDateTime &t)
{
    QMutexLocker lock(&m_mutex);
    // Moves the start, not the elapsed count, so queued timers keep their remaining delay. With
    // 5000 ms elapsed, a jump to 12:00:00 stores a start of 11:59:55.
    if (m_virtual)
        setVirtualStart(t.addMSecs(-m_virtualElapsed));
}

void ClockService::advance(qint64 ms)
{
    qint64 target;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_virtual)
            return;
        target = m_virtualElapsed + qMax<qint64>(0, ms);
    }
    for (;;) {
        Pending next;
        {
            QMutexLocker lock(&m_mutex);
            auto it = std::min_element(m_pending.begin(), m_pending.end(), [](const Pending &a, const Pending &b) {
                // Timers due at the same millisecond fire in the order they were queued.
                return a.due != b.due ? a.due < b.due : a.seq < b.seq;
            });
            if (it == m_pending.end() || it->due > target) {
                // A wait nested in a timer may already have moved time further.
                m_virtualElapsed = qMax(m_virtualElapsed, target);
                break;
            }
            // The entry is taken out of the queue before it runs, because the callback may queue,
            // clear or advance. With advance(100), a timer due at 30 that queues another 30 ms has
            // that one run at 60 in the same call, and the clock then ends at 100.
            next = *it;
            m_pending.erase(it);
            m_virtualElapsed = qMax(m_virtualElapsed, next.due);
        }
        if (!next.hasContext || next.context)
            next.fn();
    }
}

bool ClockService::setSystemClock(const QDateTime &t)
{
    if (PanelPaths::isSimulated()) {
        qDebug() << "sim: system clock set recorded, not applied:" << t;
        {
            QMutexLocker lock(&m_mutex);
            m_clockSets << t;
        }
        // Called after the lock above has ended, since setNow() takes the same mutex; in real time
        // it changes nothing.
        setNow(t);
        return true;
    }
    timespec ts{};
    ts.tv_sec = time_t(t.toSecsSinceEpoch());
    ts.tv_nsec = 0;
    if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
        qWarning() << "clock_settime failed:" << std::strerror(errno);
        return false;
    }
    return true;
}

QList<QDateTime> ClockService::systemClockSets() const
{
    QMutexLocker lock(&m_mutex);
    return m_clockSets;
}

void ClockService::clearSystemClockSets()
{
    QMutexLocker lock(&m_mutex);
    m_clockSets.clear();
}
