#pragma once

#include <QString>
#include <QStringList>

// File copies and removals on the panel's folders, in place of cp/mv/rm shell lines.
// All folders are host paths (already resolved under the root).
class FileTransfer {
public:
    // Copies one file over an existing one; the target is replaced whole or not at all.
    static bool copyReplacing(const QString &source, const QString &target);
    // Moves one file (copy, then remove the source); false when the copy failed.
    static bool moveReplacing(const QString &source, const QString &target);
    // Copies the plain files of "from" whose names match the filters (all when empty)
    // into "to", like "cp from/PATTERN to/": sub-folders and hidden files are skipped.
    // Returns false when a file could not be copied; the others are copied anyway.
    static bool copyFiles(const QString &from, const QString &to, const QStringList &nameFilters = {});
    // Copies the whole tree of "from" into "to" (like "cp -r from/* to/"); symbolic links are skipped.
    static bool copyTree(const QString &from, const QString &to);
    // Removes the plain files of "folder" matching the filters (like "rm folder/PATTERN").
    static bool removeFiles(const QString &folder, const QStringList &nameFilters);
    // The plain files of a folder matching the filters, by name.
    static QStringList plainFiles(const QString &folder, const QStringList &nameFilters = {});
};
