#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// Failures the operator must see although no box asks for them: a background save that did
// not reach the disk, a service that cannot listen on its port. Each stands under a key
// (the file, the port) until the same key reports success. Any thread may report; the
// signals come on the GUI thread, always queued.
class FailureNotices : public QObject {
    Q_OBJECT
public:
    static FailureNotices &instance();

    void fail(const QString &key, const QString &text);
    void succeed(const QString &key);
    // The texts that stand, oldest first.
    QStringList standing() const;
    // Forgets every standing failure (a test's fresh start).
    void clear();

signals:
    // A key that stood clear fails; text is the operator's text.
    void raised(const QString &text);
    // The standing texts changed.
    void changed();

private:
    FailureNotices();
    void notify(const QString &raisedText);

    mutable QMutex m_mutex;
    QList<QPair<QString, QString>> m_standing;   // key, text
};
