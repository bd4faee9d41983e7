#pragma once

class QSaveFile;

// Failed writes of record files leave a line naming the file and the device's error.
class SaveFileLog {
public:
    // Logs that the write of the file failed at the given step; returns false.
    static bool failed(const QSaveFile &file, const char *step);
    // Commits the file, logging a failure.
    static bool commit(QSaveFile &file);
    // Opens the file for writing, logging a failure.
    static bool open(QSaveFile &file);
};
