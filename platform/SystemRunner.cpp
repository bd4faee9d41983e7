/*
 * Runs outside programs through QProcess: waiting for the exit code, detached, or in a process
 * object the caller owns. Each start first asks recordOnly(), which on the simulated panel holds
 * back programs that would change the host and lets the call report success. Held back or started,
 * the call leaves an entry through note() in one list guarded by a mutex.
 */
#include "platform/SystemRunner.h"

#include "platform/NetworkHelper.h"
#include "platform/PanelPaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

SystemRunner &SystemRunner::instance()
{
    static SystemRunner runner;
    return runner;
}

bool SystemRunner::changesHost(const QString &program)
{
    // Matched by file name alone, case-sensitively: "/sbin/ifconfig" counts as "ifconfig".
    static const QStringList names = {
        "halt", "reboot", "poweroff", "shutdown", "sync", "hwclock", "date", "ifconfig", "ip",
        "udhcpc", "mount", "umount", "flash_erase", "nandwrite", "wpa_supplicant", "wpa_cli",
        "edge", "route", "killall", "ts_calibrate", "cp", "sh", "bash", "checkUdhcpcRun.sh",
        "calibrate", "pppd", "quectel-CM",
    };
    return names.contains(QFileInfo(program).fileName());
}

bool SystemRunner::recordOnly(const QString &program) const
{
    return PanelPaths::isSimulated() && changesHost(program);
}

void SystemRunner::note(const Record &r)
{
    // A held-back ifconfig goes to NetworkHelper instead. This comes before the lock, so m_mutex
    // is not held during the outside call.
    if (!r.ran && PanelPaths::isSimulated() && QFileInfo(r.program).fileName() == QLatin1String("ifconfig"))
        NetworkHelper::simIfconfig(r.args);
    QMutexLocker lock(&m_mutex);
    m_records << r;
}

int SystemRunner::run(const QString &program, const QStringList &args, int timeoutMs)
{
    if (recordOnly(program)) {
        qDebug() << "sim: recorded, not run:" << program << args;
        note({program, args, false, false});
        return 0;
    }
    QProcess proc;
    proc.start(program, args);
    if (!proc.waitForStarted(5000)) {
        qWarning() << "cannot start" << program << proc.errorString();
        note({program, args, false, false});
        return -1;
    }
    if (!proc.waitForFinished(timeoutMs)) {
        qWarning() << program << "did not finish in" << timeoutMs << "ms";
        proc.kill();
        proc.waitForFinished(1000);
        note({program, args, false, true});
        return -1;
    }
    note({program, args, false, true});
    // After a crash exitCode() is not valid, so a crash gives -1, like a failed start or a
    // timeout.
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
}

bool SystemRunner::startDetached(const QString &program, const QStringList &args)
{
    if (recordOnly(program)) {
        qDebug() << "sim: recorded, not run:" << program << args;
        note({program, args, true, false});
        return true;
    }
    const bool ok = QProcess::startDetached(program, args);
    note({program, args, true, ok});
    return ok;
}

bool SystemRunner::startOwned(QProcess *proc, const QString &program, const QStringList &args,
                              const QStringList &shownArgs)
{
    if (recordOnly(program)) {
        qDebug() << "sim: recorded, not run:" << program << shownArgs;
        note({program, shownArgs, false, false});
        return true;
    }
    qDebug() << "start" << program << shownArgs;
    proc->setProcessChannelMode(QProcess::ForwardedChannels);
    proc->setStandardOutputFile(QProcess::nullDevice());
    proc->setStandardErrorFile(QProcess::nullDevice());
    proc->start(program, args);
    // start() does not wait: the record and the true returned mean the start was requested, and a
    // failure shows only on proc.
    note({program, shownArgs, false, true});
    return true;
}

void SystemRunner::stopOwned(QProcess *proc, const QString &program)
{
    // Noted before the state check, so a stop is recorded even when proc is null or was never
    // started, as on the simulated panel.
    note({program, {}, false, false, true});
    if (!proc || proc->state() == QProcess::NotRunning)
        return;
    proc->terminate();
    // Blocks the caller for up to 3 s: 2 s to end by itself, 1 s after the kill.
    if (!proc->waitForFinished(2000)) {
        proc->kill();
        proc->waitForFinished(1000);
    }
}

QList<SystemRunner::Record> SystemRunner::records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

void SystemRunner::clearRecords()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}
