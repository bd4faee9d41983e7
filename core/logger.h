#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QHash>

class LogMessage;

// Sink of every qDebug/qWarning/qCritical/qFatal of the program.
class Logger : public QObject {
    Q_OBJECT
public:
    explicit Logger(QObject *parent = nullptr);
    Logger(const QString &msgFormat, const QString &timestampFormat, QtMsgType minLevel, int bufferSize,
           QObject *parent = nullptr);
    ~Logger() override;

    void installMsgHandler();

    static void msgHandler(QtMsgType type, const QString &message, const QString &file = QString(),
                           const QString &function = QString(), int line = 0);
    static void msgHandler4(QtMsgType type, const char *message);

    static Logger *defaultLogger;
    static QMutex mutex;

    // Text of the minLevel setting; anything unknown keeps "current".
    static QtMsgType levelFromText(const QString &text, QtMsgType current);

public slots:
    virtual void log(QtMsgType type, const QString &message, const QString &file = QString(),
                     const QString &function = QString(), int line = 0);

protected:
    virtual void write(const LogMessage *logMessage);
    // A message the logger raises about itself while it holds the mutex: straight to stderr.
    static void writeToStderr(const QString &text);

    QString msgFormat;
    QString timestampFormat;
    QtMsgType minLevel;
    int bufferSize;

private:
    static QRecursiveMutex recursiveMutex;
    static QMutex nonRecursiveMutex;
    // Per-thread buffers of recent messages, guarded by mutex.
    QHash<Qt::HANDLE, QList<LogMessage *>> buffers;
};
