#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a power-off by the service manager, Ctrl+C at a console) as a signal
// in the thread of this object, so the program can end in order: the handler itself only
// writes the signal number into a socket pair. One object at a time; the destructor puts
// back the default handling.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
