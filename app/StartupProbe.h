#pragma once

#include <QObject>

class QTimer;
class SysPara;
class QWidget;

// Start-up figures for the bench script: with TARVEL_STARTUP_PROBE set in the environment,
// the program writes one line to its error output when the first frame of its window has been
// painted ("startup first-frame <ns>") and one when the self-check has ended ("startup
// self-check-done <ns>"), with the monotonic clock in nanoseconds. Without it, nothing.
class StartupProbe : public QObject {
public:
    // Watches the window (before it is shown); nullptr when not asked for.
    static StartupProbe *attachIfAsked(QWidget *window, const SysPara *store);

    static long long monotonicNs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StartupProbe(QWidget *window, const SysPara *store);
    static void report(const char *what);

    const SysPara *m_store;
    QTimer *m_selfCheckPoll;
    bool m_painted = false;
};
