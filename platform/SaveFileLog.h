#pragma once

class QByteArray;
class QSaveFile;
class QString;

// Failed writes of record files leave a line naming the file and the device's error, and
// stand on the status line and in the run-status log (FailureNotices) until the file is
// written again.
class SaveFileLog {
public:
    // Logs that the write of the file failed at the given step; returns false.
    static bool failed(const QSaveFile &file, const char *step);
    // Commits the file, logging a failure.
    static bool commit(QSaveFile &file);
    // Opens the file for writing, logging a failure.
    static bool open(QSaveFile &file);
    // Replaces the file with bytes atomically (QSaveFile), logging a failure.
    static bool write(const QString &file, const QByteArray &bytes);
    // The outcome of a write made without QSaveFile (a picture), for the same notices.
    static void reportFailure(const QString &file);
    static void reportSuccess(const QString &file);
};
