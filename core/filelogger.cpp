/*
 * Writes program messages into one log.txt per calendar day and looks after that file with three
 * timers. The refresh timer rereads the settings and changes folder with the day, the flush timer
 * empties the write buffer and rotates by size, and the cleanup timer removes old day folders.
 * Messages arrive in write() through Logger::log(), which already holds the mutex, while
 * refreshSettings() and flushTick() take it themselves. With no open file, messages go to stderr.
 */
#include "core/filelogger.h"

#include "core/RunStatusLog.h"
#include "core/logmessage.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>
#include <cstdio>

QString FileLogger::lastDay;

FileLogger::FileLogger(QSettings *settingsArg, int refreshInterval, QObject *parent)
    : Logger(parent), settings(settingsArg)
{
    // m_fileName is still empty here, so this first call sees a changed name and opens the file.
    refreshSettings();
    if (refreshInterval > 0)
        refreshTimer.start(refreshInterval, this);
    flushTimer.start(1000, this);
}

FileLogger::~FileLogger()
{
    // The lock ends with this body, before ~Logger() takes the same non-recursive mutex.
    QMutexLocker lock(&mutex);
    refreshTimer.stop();
    flushTimer.stop();
    cleanupTimer.stop();
    close();
}

QString FileLogger::logFolder() { return PanelPaths::resolve("/home/dov/loginfo"); }

QString FileLogger::dayFolder(const QDate &day) { return logFolder() + "/" + day.toString("yyyy-MM-dd"); }

QString FileLogger::fileName() const
{
    QMutexLocker lock(&mutex);
    return m_fileName;
}

void FileLogger::refreshSettings()
{
    // The mutex is not recursive: calling fileName() or logging through qDebug() while it is held
    // here can deadlock.
    QMutexLocker lock(&mutex);
    const QString previous = m_fileName;
    settings->sync();
    const QDate today = ClockService::instance().today();
    m_fileName = dayFolder(today) + "/log.txt";
    const QString dayText = today.toString("yyyy-MM-dd");
    // lastDay is shared by the whole class and starts empty, so a clean-up is due 30 seconds after
    // the first refresh and after each later day change.
    if (dayText != lastDay) {
        cleanupTimer.start(30000, this);
        lastDay = dayText;
    }
    maxSize = settings->value("maxSize", 0).toLongLong();
    maxBackups = settings->value("maxBackups", 0).toInt();
    msgFormat = settings->value("msgFormat", "{timestamp} {type} {msg}").toString();
    timestampFormat = settings->value("timestampFormat", "yyyy-MM-dd hh:mm:ss.zzz").toString();
    bufferSize = settings->value("bufferSize", 0).toInt();
    minLevel = levelFromText(settings->value("minLevel", "ALL").toString(), minLevel);
    if (m_fileName != previous) {
        writeToStderr(QString::asprintf("Logging to %s\n", qPrintable(m_fileName)));
        close();
        open();
    }
}

void FileLogger::open()
{
    if (m_fileName.isEmpty()) {
        writeToStderr("Name of logFile is empty\n");
        return;
    }
    QFileInfo info(m_fileName);
    if (!info.exists()) {
        QDir dir = info.absoluteDir();
        if (!dir.exists() && !dir.mkpath(".")) {
            writeToStderr(QString::asprintf("Cannot create directory for log file: %s\n",
                                            qPrintable(dir.absolutePath())));
            return;
        }
    }
    file = new QFile(m_fileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stdout, "file is is open faile fileName:%s\n", qPrintable(m_fileName));
        std::fflush(stdout);
        writeToStderr(QString::asprintf("Cannot open log file %s: %s\n", qPrintable(m_fileName),
                                        qPrintable(file->errorString())));
        delete file;
        file = nullptr;
    }
}

void FileLogger::close()
{
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
}

void FileLogger::write(const LogMessage *logMessage)
{
    if (file) {
        file->write(logMessage->toString(msgFormat, timestampFormat).toLocal8Bit());
        // A fatal message is followed by abort() in msgHandler(), so it must leave the buffer now.
        if (logMessage->getType() == QtCriticalMsg || logMessage->getType() == QtFatalMsg)
            file->flush();
        if (file->error() != QFileDevice::NoError) {
            writeToStderr(QString::asprintf("Cannot write to log file %s: %s\n", qPrintable(m_fileName),
                                            qPrintable(file->errorString())));
            close();
        }
    }
    // Also catches the message whose write has just failed, since close() cleared file.
    if (!file)
        Logger::write(logMessage);
}

void FileLogger::flushTick()
{
    QMutexLocker lock(&mutex);
    if (!file)
        return;
    file->flush();
    // A maxSize of 0 switches size rotation off. The file is closed before rotate() renames it,
    // then opened anew under the same name.
    if (maxSize > 0 && file->size() >= maxSize) {
        close();
        rotate();
        open();
    }
}

void FileLogger::rotate()
{
    auto backup = [this](int n) { return QString("%1.%2").arg(m_fileName).arg(n); };
    int count = 0;
    while (QFile::exists(backup(count + 1)))
        ++count;
    while (maxBackups > 0 && count >= maxBackups) {
        QFile::remove(backup(count));
        --count;
    }
    // Highest number first, because QFile::rename() does not overwrite an existing file.
    for (int k = count; k >= 1; --k)
        QFile::rename(backup(k), backup(k + 1));
    QFile::rename(m_fileName, backup(1));
}

void FileLogger::timeOutToDelete()
{
    // The mutex is not held here, so the qDebug() calls below can pass through log().
    const QDate today = ClockService::instance().today();
    // On the 20th this looks at the folders of the 6th to the 13th.
    for (int age = 14; age >= 7; --age) {
        const QString folder = dayFolder(today.addDays(-age));
        if (!QDir(folder).exists())
            continue;
        if (QDir(folder).removeRecursively()) {
            qDebug() << "The directory and all its contents have been removed";
            RunStatusLog::instance().addLine(tr("The directory and all its contents have been removed"));
        } else {
            qDebug() << "Failed to remove the directory";
            RunStatusLog::instance().addLine(tr("Failed to remove the directory"));
        }
    }
    // The timer would repeat, so stopping it gives one run per start.
    cleanupTimer.stop();
}

void FileLogger::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == refreshTimer.timerId())
        refreshSettings();
    else if (event->timerId() == flushTimer.timerId())
        flushTick();
    else if (event->timerId() == cleanupTimer.timerId())
        timeOutToDelete();
    else
        Logger::timerEvent(event);
}
