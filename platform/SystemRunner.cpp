#include "platform/SystemRunner.h"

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
