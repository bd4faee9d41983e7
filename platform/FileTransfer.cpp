/*
 * Copies, moves and removes files through Qt calls, with every copy going through copyReplacing().
 * That writes to a QSaveFile, so the target changes only at the commit. The folder operations
 * carry on after a failure and return false if any step failed.
 */
#include "platform/FileTransfer.h"

#include "platform/SaveFileLog.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList FileTransfer::plainFiles(const QString &folder, const QStringList &nameFilters)
{
    return QDir(folder).entryList(nameFilters, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

bool FileTransfer::copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!SaveFileLog::open(out))
        return false;
    QByteArray chunk;
    // Reads 64 KiB at a time to bound memory use. An empty chunk means either the end or a read
    // error, which the check after the loop tells apart.
    while (!(chunk = in.read(1 << 16)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            SaveFileLog::failed(out, "write");
            out.cancelWriting();
            break;
        }
    }
    if (in.error() != QFileDevice::NoError)
        out.cancelWriting();
    return SaveFileLog::commit(out);
}

bool FileTransfer::moveReplacing(const QString &source, const QString &target)
{
    if (!copyReplacing(source, target))
        return false;
    // The source goes only after the copy is committed, so a failed move still leaves it in place.
    QFile::remove(source);
    return true;
}

bool FileTransfer::copyFiles(const QString &from, const QString &to, const QStringList &nameFilters)
{
    bool ok = true;
    // The copy stands before "&& ok" so that it still runs after an earlier failure; the other
    // order would skip the remaining files.
    for (const QString &name : plainFiles(from, nameFilters))
        ok = copyReplacing(from + "/" + name, to + "/" + name) && ok;
    return ok;
}

bool FileTransfer::copyTree(const QString &from, const QString &to)
{
    // Creates missing parent folders as well, and succeeds when the folder already exists.
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &fi : entries) {
        const QString target = to + "/" + fi.fileName();
        if (fi.isDir())
            ok = copyTree(fi.filePath(), target) && ok;
        else
            ok = copyReplacing(fi.filePath(), target) && ok;
    }
    return ok;
}

bool FileTransfer::removeFiles(const QString &folder, const QStringList &nameFilters)
{
    bool ok = true;
    const QStringList names =
        QDir(folder).entryList(nameFilters, QDir::Files | QDir::System, QDir::Name);
    for (const QString &name : names)
        ok = QFile::remove(folder + "/" + name) && ok;
    return ok;
}
