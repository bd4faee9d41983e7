#include "platform/SaveFileLog.h"

#include <QDebug>
#include <QSaveFile>

bool SaveFileLog::failed(const QSaveFile &file, const char *step)
{
    qWarning().noquote() << QStringLiteral("saving %1 failed (%2): %3")
                                .arg(file.fileName(), QLatin1String(step), file.errorString());
    return false;
}

bool SaveFileLog::commit(QSaveFile &file)
{
    return file.commit() || failed(file, "commit");
}

bool SaveFileLog::open(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly) || failed(file, "open");
}
