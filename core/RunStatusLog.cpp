#include "core/RunStatusLog.h"

#include "platform/SaveFileLog.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <memory>
#include <unistd.h>

QString RunStatusLog::folder() { return PanelPaths::resolve("/home/dov/loginfo"); }

QString RunStatusLog::dayFile(const QDate &day) { return folder() + "/" + day.toString("yyyyMMdd") + ".txt"; }

QString RunStatusLog::overflowFile(const QDate &day)
{
    return folder() + "/" + day.toString("yyyyMMdd") + "_test.txt";
}

QString RunStatusLog::clearedFile(const QDate &day)
{
    return folder() + "/" + day.toString("yyyyMMdd") + "test.txt";
}

bool RunStatusLog::ensureFolder() { return QDir().mkpath(folder()); }

bool RunStatusLog::writeWhole(const QString &path, const QString &text)
{
    // Written by the save worker; a newer text of the same file still waiting replaces the
    // older one. The caller waits unless it runs in a SaveWorker::Background scope (the tick).
    auto ok = std::make_shared<std::atomic<bool>>(true);
    SaveWorker::instance().post(QStringLiteral("runstatus:") + path, [path, ok, data = text.toUtf8()] {
        QSaveFile f(path);
        *ok = SaveFileLog::open(f) && f.write(data) == data.size() && SaveFileLog::commit(f);
    });
    if (SaveWorker::inBackground())
        return true;
    SaveWorker::instance().flush();
    return ok->load();
}

bool RunStatusLog::appendWithNewline(const QString &path, const QString &text, bool syncToDisk)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool ok = f.write((text + "\n").toUtf8()) >= 0 && f.flush();
    if (syncToDisk)
        ::fsync(f.handle());
    return ok;
}

void RunStatusLog::removeOldDayFiles(const QDate &today)
{
    for (int age = 5; age <= 12; ++age) {
        const QString path = dayFile(today.addDays(-age));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}
