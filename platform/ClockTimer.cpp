/*
 * Builds a restartable timer from one-shot calls that cannot be cancelled: each start or stop
 * changes a token, and an expiry carrying an older token is ignored.
 */
#include "platform/ClockTimer.h"

#include "platform/ClockService.h"

ClockTimer::ClockTimer(QObject *parent) : QObject(parent) {}

void ClockTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void ClockTimer::start()
{
    m_active = true;
    ++m_token;
    arm();
}

void ClockTimer::stop()
{
    m_active = false;
    ++m_token;
}

void ClockTimer::arm()
{
    const quint64 token = m_token;
    ClockService::instance().singleShot(m_interval, this, [this, token] {
        // Starting twice leaves two scheduled callbacks, say with tokens 1 and 2; only the second
        // matches and emits.
        if (!m_active || token != m_token)
            return;
        if (m_singleShot)
            m_active = false;
        else
            arm();   // the next expiry counts from this one, before the handler runs
        emit timeout();
    });
}
