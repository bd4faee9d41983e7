#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

class QProcess;

// Starts the panel's programs with argument lists (never a shell line).
// On the simulated panel, programs that would change the host are recorded and logged, not run.
class SystemRunner {
public:
    struct Record {
        QString program;
        QStringList args;
        bool detached;
        bool ran;
        bool stopped = false;   // a stop of an owned process
    };

    static SystemRunner &instance();

    // Runs and waits; returns the exit code, -1 when it could not run, 0 when only recorded.
    int run(const QString &program, const QStringList &args = {}, int timeoutMs = 30000);
    // Starts without waiting; true when started or recorded.
    bool startDetached(const QString &program, const QStringList &args = {});

    // A program whose process the caller owns and stops (one client at a time). "shownArgs" is
    // what is logged and recorded, with secrets left out. Recorded only on the simulated panel.
    bool startOwned(QProcess *proc, const QString &program, const QStringList &args,
                    const QStringList &shownArgs);
    void stopOwned(QProcess *proc, const QString &program);

    // Programs that change the host: recorded on the simulated panel.
    static bool changesHost(const QString &program);

    QList<Record> records() const;
    void clearRecords();

private:
    bool recordOnly(const QString &program) const;
    void note(const Record &r);

    mutable QMutex m_mutex;
    QList<Record> m_records;
};
