#pragma once

// tests/peers/production_server.py started for one test: a production server on a free
// loopback port with its state folder, its mode switched by file, and what it took read back.

#include "FreePorts.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

struct ProductionServer {
    QTemporaryDir state;
    QProcess proc;
    quint16 port = freePort();

    void write(const QString &name, const QByteArray &data)
    {
        QFile f(state.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    void setMode(const char *mode) { write("mode", mode); }
    void setTask(const QJsonObject &task) { write("task.json", QJsonDocument(task).toJson()); }
    bool start()
    {
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start("python3", {QStringLiteral(TARVEL_SOURCE_DIR "/tests/peers/production_server.py"),
                               QString::number(port), state.path()});
        return proc.waitForStarted() && proc.waitForReadyRead(5000) && proc.readLine().startsWith("ready");
    }
    void stop()
    {
        proc.kill();
        proc.waitForFinished();
    }
    ~ProductionServer() { stop(); }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    // Reports taken, their path holding pathPart.
    QList<QJsonObject> reports(const QString &pathPart) const
    {
        QList<QJsonObject> out;
        for (const QByteArray &line : lines("reports.jsonl")) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o.value("path").toString().contains(pathPart))
                out << o;
        }
        return out;
    }
    // Reports received, taken or not, their path holding pathPart.
    int attempts(const QString &pathPart) const
    {
        int n = 0;
        for (const QByteArray &line : lines("attempts.log"))
            n += line.contains(pathPart.toUtf8());
        return n;
    }
    QList<QByteArray> lines(const QString &name) const
    {
        QFile f(state.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> out = f.readAll().split('\n');
        out.removeAll(QByteArray());
        return out;
    }
};
