/*
 * Stamps two start-up moments on standard error: an event filter catches the window's first paint,
 * and a 100 ms timer polls the store's self-check flag. Each reports once, then stops watching.
 */
#include "app/StartupProbe.h"

#include "core/SysPara.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

long long StartupProbe::monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void StartupProbe::report(const char *what)
{
    std::fprintf(stderr, "startup %s %lld\n", what, monotonicNs());
    std::fflush(stderr);
}

StartupProbe *StartupProbe::attachIfAsked(QWidget *window, const SysPara *store)
{
    if (!window || qEnvironmentVariableIsEmpty("TARVEL_STARTUP_PROBE"))
        return nullptr;
    // The window becomes the QObject parent and deletes the probe, so the caller need not keep the
    // pointer.
    return new StartupProbe(window, store);
}

StartupProbe::StartupProbe(QWidget *window, const SysPara *store)
    : QObject(window), m_store(store), m_selfCheckPoll(new QTimer(this))
{
    window->installEventFilter(this);
    m_selfCheckPoll->setInterval(100);
    connect(m_selfCheckPoll, &QTimer::timeout, this, [this] {
        // Polling can notice the flag about 100 ms late, so the stamp may trail the real end by
        // that much.
        if (m_store && m_store->status.selfCheckDone) {
            m_selfCheckPoll->stop();
            report("self-check-done");
        }
    });
    m_selfCheckPoll->start();
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        watched->removeEventFilter(this);
        // Runs once the painted frame has been flushed.
        QTimer::singleShot(0, this, [] { report("first-frame"); });
    }
    // False lets the window still handle the event.
    return false;
}
