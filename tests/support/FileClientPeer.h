#pragma once

// The PC-side client of the file-transfer service (tests/peers/file_client.py) run as a peer
// process; the test's event loop runs while it works, so queued signals and boxes are served.

#include "ResidentMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

class FileClientPeer {
public:
    FileClientPeer(quint16 port, const QStringList &args)
    {
        m_proc.setProgram("python3");
        m_proc.setArguments(QStringList{QStringLiteral(TARVEL_SOURCE_DIR "/tests/peers/file_client.py"),
                                        QString::number(port)} + args);
        m_proc.start();
    }
    ~FileClientPeer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }
    bool running() const { return m_proc.state() != QProcess::NotRunning; }
    // Waits (running the event loop) until the peer has ended; its JSON line, empty when it
    // did not end in time or printed none.
    QJsonObject result(int timeoutMs = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (running() && t.elapsed() < timeoutMs)
            QTest::qWait(10);
        if (running())
            return {};
        const QList<QByteArray> lines = m_proc.readAllStandardOutput().trimmed().split('\n');
        const QByteArray err = m_proc.readAllStandardError();
        if (!err.isEmpty())
            qWarning("file client: %s", err.constData());
        return QJsonDocument::fromJson(lines.last()).object();
    }

    // Runs one peer to its end.
    static QJsonObject run(quint16 port, const QStringList &args, int timeoutMs = 60000)
    {
        FileClientPeer peer(port, args);
        return peer.result(timeoutMs);
    }

private:
    QProcess m_proc;
};
