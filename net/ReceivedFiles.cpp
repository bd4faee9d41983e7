/*
 * Guards a single pending name with one mutex, which is also held across the rename in publish and
 * the copy in take, so publish cannot swap the file during a copy.
 */
#include "net/ReceivedFiles.h"

#include "platform/FileTransfer.h"

#include <QFile>
#include <QMutexLocker>

#include <cstdio>

bool ReceivedFiles::admits(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_pending.isEmpty() || m_pending == name;
}

ReceivedFiles::Publish ReceivedFiles::publish(const QString &name, const QString &staged, const QString &target)
{
    QMutexLocker lock(&m_mutex);
    // Checked again here, because the pending name may have changed since admits let the upload
    // start.
    if (!m_pending.isEmpty() && m_pending != name)
        return Publish::Busy;
    // The name is recorded only after the rename succeeded, so a failure leaves the pending state
    // as it was.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
        return Publish::Failed;
    if (m_pending == name)
        return Publish::Replaced;
    m_pending = name;
    return Publish::NewHandOver;
}

bool ReceivedFiles::announce(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pending.isEmpty())
        return false;
    m_pending = name;
    return true;
}

bool ReceivedFiles::take(const QString &name, const QString &source, const QString &saveAs)
{
    QMutexLocker lock(&m_mutex);
    if (m_pending == name)
        m_pending.clear();
    return FileTransfer::copyReplacing(source, saveAs);
}

void ReceivedFiles::drop(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    if (m_pending == name)
        m_pending.clear();
}

QString ReceivedFiles::pending() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}
