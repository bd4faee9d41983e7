/*
 * Captures one message with its time and thread, then turns it into a log line from a format with
 * {name} placeholders. The constructor takes both values from the moment and the thread it runs
 * in, so an entry held in a buffer still prints when and where it arose. toString() leaves the
 * message unchanged and can be repeated with other formats.
 */
#include "core/logmessage.h"

#include "platform/ClockService.h"

#include <QThread>

LogMessage::LogMessage(QtMsgType typeArg, const QString &messageArg, const QString &fileArg, const QString &functionArg,
                       int line)
    : type(typeArg), timestamp(ClockService::instance().now()), threadId(QThread::currentThreadId()),
      message(messageArg), file(fileArg), function(functionArg), lineNumber(line)
{
}

const char *LogMessage::typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "DEBUG   ";
    case QtWarningMsg: return "WARNING ";
    case QtCriticalMsg: return "CRITICAL";
    case QtFatalMsg: return "FATAL   ";
    case QtInfoMsg: return "INFO    ";
    }
    return "DEBUG   ";
}

namespace {
// Same numbers as levelFromText() accepts for the minLevel setting; info counts as 0 like debug,
// though its enum value is 4.
int typeNumber(QtMsgType t)
{
    switch (t) {
    case QtDebugMsg: return 0;
    case QtWarningMsg: return 1;
    case QtCriticalMsg: return 2;
    case QtFatalMsg: return 3;
    case QtInfoMsg: return 0;
    }
    return 0;
}

QString indentedBreaks(QString text)
{
    // CRLF goes first; otherwise "a\r\nb" would get two breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1String("\n"), QLatin1String("\n\t"));
    return text;
}
} // namespace

QString LogMessage::toString(const QString &msgFormat, const QString &timestampFormat) const
{
    const QString format = msgFormat + QLatin1Char('\n');
    QString out;
    out.reserve(format.size() + message.size() + 32);
    int i = 0;
    while (i < format.size()) {
        if (format.at(i) == QLatin1Char('{')) {
            const int close = format.indexOf(QLatin1Char('}'), i);
            // Without a closing brace indexOf() gives -1, and the { is copied as text.
            if (close > i) {
                const QStringView name = QStringView(format).mid(i + 1, close - i - 1);
                bool known = true;
                if (name == u"msg")
                    out += indentedBreaks(message);
                else if (name == u"timestamp")
                    out += timestamp.toString(timestampFormat);
                else if (name == u"typeNr")
                    out += QString::number(typeNumber(type));
                else if (name == u"type")
                    out += QLatin1String(typeName(type));
                else if (name == u"file")
                    out += file;
                else if (name == u"function")
                    out += function;
                else if (name == u"line")
                    out += QString::number(lineNumber);
                else if (name == u"thread")
                    out += QStringLiteral("0x%1").arg(quintptr(threadId), 8, 16, QLatin1Char('0'));
                else
                    known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown name only the { is copied and scanning goes on right behind it, so
        // "{a{msg}" gives "{a" and then the message.
        out += format.at(i++);
    }
    return out;
}
