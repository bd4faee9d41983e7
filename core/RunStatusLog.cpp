#include "core/RunStatusLog.h"

#include "platform/SaveFileLog.h"
#include "platform/PanelPaths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QSaveFile f(path);
    if (!SaveFileLog::open(f))
        return false;
    f.write(text.toUtf8());
    return SaveFileLog::commit(f);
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
