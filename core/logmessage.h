#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One diagnostic message and its formatting into a log line.
class LogMessage {
public:
    LogMessage(QtMsgType type, const QString &message, const QString &file = QString(),
               const QString &function = QString(), int line = 0);

    // The line for this message: the format's placeholders filled in one pass, the message
    // text inserted as it is (never scanned for placeholders) with its line breaks indented,
    // so that no message can start a line of its own. Ends in a line feed.
    QString toString(const QString &msgFormat, const QString &timestampFormat) const;

    QtMsgType getType() const { return type; }
    static const char *typeName(QtMsgType type);   // eight characters

private:
    QtMsgType type;
    QDateTime timestamp;
    Qt::HANDLE threadId;
    QString message;
    QString file;
    QString function;
    int lineNumber;
};
