#pragma once

#include <QDate>
#include <QString>

// The per-day run-status files under <home>/loginfo/.
class RunStatusLog {
public:
    static QString folder();                        // <root>/home/dov/loginfo
    static QString dayFile(const QDate &day);       // .../yyyyMMdd.txt
    static QString overflowFile(const QDate &day);  // .../yyyyMMdd_test.txt
    static QString clearedFile(const QDate &day);   // .../yyyyMMddtest.txt

    static bool ensureFolder();
    // Replaces the file whole; a power cut leaves the old or the new text. Inside a
    // SaveWorker::Background scope the write is only queued and true means that; a write that
    // fails there stands on the status line and in the run-status log (FailureNotices, through
    // SaveFileLog) until the file is written again.
    static bool writeWhole(const QString &path, const QString &text);
    // Appends the text and one line feed.
    static bool appendWithNewline(const QString &path, const QString &text, bool syncToDisk);
    // Removes the day files 5 to 12 days before "today".
    static void removeOldDayFiles(const QDate &today);
};
