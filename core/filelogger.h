/*
 * Declares the day-folder file logger: Logger supplies the message path and the format settings,
 * while this class adds the file, its timers and the rereading of the settings.
 */
#pragma once

#include "core/logger.h"

#include <QBasicTimer>
#include <QDate>
#include <QFile>
#include <QSettings>

// Logger into <home>/loginfo/<yyyy-MM-dd>/log.txt with size rotation and day clean-up.
class FileLogger : public Logger {
    Q_OBJECT
public:
    FileLogger(QSettings *settings, int refreshInterval = 10000, QObject *parent = nullptr);
    ~FileLogger() override;

    // Timer duties, callable directly.
    void refreshSettings();
    void flushTick();
    // Takes no lock and expects the file to be closed, as flushTick() arranges.
    void rotate();

    QString fileName() const;
    static QString logFolder();               // <root>/home/dov/loginfo
    static QString dayFolder(const QDate &day);

public slots:
    void timeOutToDelete();

protected:
    void write(const LogMessage *logMessage) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void open();
    void close();

    // Not deleted by this class; must outlive it.
    QSettings *settings;
    QString m_fileName;
    // Null while no log file is open.
    QFile *file = nullptr;
    qint64 maxSize = 0;
    int maxBackups = 0;
    QBasicTimer refreshTimer;
    QBasicTimer flushTimer;
    QBasicTimer cleanupTimer;
    static QString lastDay;
};
