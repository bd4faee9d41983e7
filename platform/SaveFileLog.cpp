/*
 * Wraps the steps of a QSaveFile so that a failed open, write or commit is logged and raised as a
 * notice, and a good commit reports success for the same file.
 */
#include "platform/SaveFileLog.h"

#include "platform/FailureNotices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Failure and success must build the same key from the same file name, or a success would not
// reach the notice its failure raised.
QString noticeKey(const QString &file) { return QStringLiteral("save:") + file; }
} // namespace

bool SaveFileLog::failed(const QSaveFile &file, const char *step)
{
    qWarning().noquote() << QStringLiteral("saving %1 failed (%2): %3")
                                .arg(file.fileName(), QLatin1String(step), file.errorString());
    reportFailure(file.fileName());
    return false;
}

bool SaveFileLog::commit(QSaveFile &file)
{
    if (!file.commit())
        return failed(file, "commit");
    reportSuccess(file.fileName());
    return true;
}

bool SaveFileLog::open(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly) || failed(file, "open");
}

bool SaveFileLog::write(const QString &file, const QByteArray &bytes)
{
    QSaveFile out(file);
    if (!open(out))
        return false;
    if (out.write(bytes) != bytes.size()) {
        // Logged before cancelWriting(), which puts an error text of its own in place of the
        // device's.
        failed(out, "write");
        out.cancelWriting();
        return false;
    }
    return commit(out);
}

void SaveFileLog::reportFailure(const QString &file)
{
    FailureNotices::instance().fail(noticeKey(file), QCoreApplication::translate("SaveFileLog", "保存失败：%1")
                                                         .arg(QFileInfo(file).fileName()));
}

void SaveFileLog::reportSuccess(const QString &file) { FailureNotices::instance().succeed(noticeKey(file)); }
