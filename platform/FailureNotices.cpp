/*
 * Keeps a mutex-guarded list of current failures by key and announces changes to it. fail() and
 * succeed() edit the list under the lock, then notify() queues the signals to the object's own
 * thread. Repeated reports that change nothing emit nothing.
 */
#include "platform/FailureNotices.h"

#include <QCoreApplication>

FailureNotices &FailureNotices::instance()
{
    static FailureNotices notices;
    return notices;
}

FailureNotices::FailureNotices()
{
    // The signals are delivered on the GUI thread, whoever reports first.
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

void FailureNotices::fail(const QString &key, const QString &text)
{
    {
        QMutexLocker lock(&m_mutex);
        for (auto &entry : m_standing) {
            if (entry.first == key) {
                if (entry.second == text)
                    return;
                // A new text for a standing key keeps its place in the list and sends only
                // changed(); raised() is for keys that were not standing.
                entry.second = text;
                lock.unlock();
                notify(QString());
                return;
            }
        }
        m_standing.append({key, text});
    }
    notify(text);
}

void FailureNotices::succeed(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        const qsizetype before = m_standing.size();
        m_standing.removeIf([&](const QPair<QString, QString> &e) { return e.first == key; });
        // Success is reported for keys that never failed too; an unchanged size means there is
        // nothing to announce.
        if (m_standing.size() == before)
            return;
    }
    notify(QString());
}

QStringList FailureNotices::standing() const
{
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto &e : m_standing)
        out << e.second;
    return out;
}

void FailureNotices::clear()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_standing.isEmpty())
            return;
        m_standing.clear();
    }
    notify(QString());
}

void FailureNotices::notify(const QString &raisedText)
{
    // Always queued: a report made in the middle of a save or the tick reaches the log and
    // the status line after it.
    QMetaObject::invokeMethod(
        this,
        [this, raisedText] {
            if (!raisedText.isEmpty())
                emit raised(raisedText);
            emit changed();
        },
        Qt::QueuedConnection);
}
