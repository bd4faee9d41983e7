#pragma once

#include <QObject>

// A timer that runs on ClockService time: in real time like a QTimer, in virtual time it moves
// with ClockService::advance(). Repeating unless set single-shot. Restarting or stopping drops a
// pending expiry, also one already scheduled, so a handler that restarts its own timer is safe.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit ClockTimer(QObject *parent = nullptr);

    void setInterval(int ms) { m_interval = qMax(0, ms); }
    int interval() const { return m_interval; }
    void setSingleShot(bool single) { m_singleShot = single; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }

public slots:
    void start(int ms);
    void start();
    void stop();

signals:
    void timeout();

private:
    void arm();

    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    quint64 m_token = 0;
};
