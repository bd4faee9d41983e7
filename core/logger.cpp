/*
 * Receives Qt's diagnostic messages and passes those at or above a minimum level to a virtual
 * write(). A message travels from qtHandler() through the static msgHandler() to log() of the
 * installed logger, which can hold back lower-level messages per thread until one prints. On this
 * path the locks are taken in the order recursiveMutex, nonRecursiveMutex, mutex. Qt's messages
 * reach a logger only after its installMsgHandler() has run.
 */
#include "core/logger.h"

#include "core/logmessage.h"

#include <QThread>
#include <cstdio>
#include <cstdlib>

Logger *Logger::defaultLogger = nullptr;
QMutex Logger::mutex;
QRecursiveMutex Logger::recursiveMutex;
// Held while msgHandler() is logging a message; a failed tryLock() there reveals a nested one.
QMutex Logger::nonRecursiveMutex;

namespace {
void qtHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    Logger::msgHandler(type, message);
}

bool atOrAbove(QtMsgType type, QtMsgType minLevel)
{
    // QtInfoMsg has the enum value 4, above QtFatalMsg, so the raw values cannot be compared; info
    // ranks with debug here.
    auto rank = [](QtMsgType t) {
        switch (t) {
        case QtDebugMsg: return 0;
        case QtInfoMsg: return 0;
        case QtWarningMsg: return 1;
        case QtCriticalMsg: return 2;
        case QtFatalMsg: return 3;
        }
        return 0;
    };
    return rank(type) >= rank(minLevel);
}
} // namespace

Logger::Logger(QObject *parent)
    : QObject(parent), msgFormat("{timestamp} {type} {msg}"), timestampFormat("dd.MM.yyyy hh:mm:ss.zzz"),
      minLevel(QtDebugMsg), bufferSize(0)
{
}

Logger::Logger(const QString &msgFormatArg, const QString &timestampFormatArg, QtMsgType minLevelArg,
               int bufferSizeArg, QObject *parent)
    : QObject(parent), msgFormat(msgFormatArg), timestampFormat(timestampFormatArg), minLevel(minLevelArg),
      bufferSize(bufferSizeArg)
{
}

Logger::~Logger()
{
    // Qt's own handler is put back before this object goes, or later messages would reach a dead
    // logger.
    if (defaultLogger == this) {
        QMutexLocker lock(&recursiveMutex);
        qInstallMessageHandler(nullptr);
        defaultLogger = nullptr;
    }
    QMutexLocker lock(&mutex);
    for (QList<LogMessage *> &list : buffers)
        qDeleteAll(list);
    buffers.clear();
}

void Logger::installMsgHandler()
{
    QMutexLocker lock(&recursiveMutex);
    defaultLogger = this;
    qInstallMessageHandler(qtHandler);
}

QtMsgType Logger::levelFromText(const QString &text, QtMsgType current)
{
    const QString t = text.trimmed().toUpper();
    if (t == "ALL" || t == "DEBUG" || t == "0")
        return QtDebugMsg;
    if (t == "WARNING" || t == "WARN" || t == "1")
        return QtWarningMsg;
    if (t == "ERROR" || t == "CRITICAL" || t == "2")
        return QtCriticalMsg;
    if (t == "FATAL" || t == "3")
        return QtFatalMsg;
    return current;
}

void Logger::writeToStderr(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void Logger::msgHandler(QtMsgType type, const QString &message, const QString &file, const QString &function,
                        int line)
{
    recursiveMutex.lock();
    // If write() itself causes a Qt message, the same thread passes recursiveMutex again but fails
    // here, and the text goes to stderr instead of recursing into log().
    if (defaultLogger && nonRecursiveMutex.tryLock()) {
        defaultLogger->log(type, message, file, function, line);
        nonRecursiveMutex.unlock();
    } else {
        writeToStderr(message);
    }
    if (type == QtFatalMsg)
        std::abort();
    recursiveMutex.unlock();
}

void Logger::msgHandler4(QtMsgType type, const char *message)
{
    msgHandler(type, QString::fromLocal8Bit(message));
}

void Logger::log(QtMsgType type, const QString &message, const QString &file, const QString &function, int line)
{
    QMutexLocker lock(&mutex);
    const bool toPrint = atOrAbove(type, minLevel);
    if (bufferSize <= 0) {
        if (toPrint) {
            LogMessage m(type, message, file, function, line);
            write(&m);
        }
        return;
    }
    // With bufferSize 3 and minLevel warning, five debug messages leave the last three in the
    // buffer; a warning then writes four lines, each with the time it was created.
    QList<LogMessage *> *buffer = &buffers[QThread::currentThreadId()];
    buffer->append(new LogMessage(type, message, file, function, line));
    // Keep up to bufferSize earlier messages to come out with the next one that prints.
    if (!toPrint && buffer->size() > bufferSize)
        delete buffer->takeFirst();
    if (toPrint) {
        for (LogMessage *m : *buffer) {
            write(m);
            delete m;
        }
        buffer->clear();
    }
}

void Logger::write(const LogMessage *logMessage)
{
    writeToStderr(logMessage->toString(msgFormat, timestampFormat));
}
