#pragma once

// One deliverable started as the program (build/bin/<version>/Tarvel) in a root of its own, on
// the simulated panel, offscreen, with its services on free ports; what it logs is read back
// from the root.

#include "FreePorts.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>

#include <modbus.h>
#include <vector>

class ProgramRun {
public:
    explicit ProgramRun(const QString &version) : m_version(version) {}
    ~ProgramRun() { stop(); }

    QString path(const QString &panelPath) const { return m_root.path() + panelPath; }
    quint16 modbusPort() const { return m_ports.value(0); }

    // ports: Modbus, file transfer, spare file transfer.
    bool start(const QList<quint16> &ports)
    {
        QDir().mkpath(path("/home/dov"));
        m_ports = ports;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = m_extraEnv.cbegin(); it != m_extraEnv.cend(); ++it)
            env.insert(it.key(), it.value());
        env.insert("TARVEL_ROOT", m_root.path());
        env.insert("TARVEL_PANEL", "sim");
        env.insert("QT_QPA_PLATFORM", m_platform);
        env.insert("TARVEL_MODBUS_PORT", QString::number(m_ports[0]));
        env.insert("TARVEL_FILE_PORT", QString::number(m_ports[1]));
        env.insert("TARVEL_SPARE_FILE_PORT", QString::number(m_ports[2]));
        m_proc.setProcessEnvironment(env);
        m_proc.setWorkingDirectory(m_root.path());
        m_proc.setProcessChannelMode(QProcess::MergedChannels);
        m_proc.setStandardOutputFile(path("/console.txt"));
        const QString program = programFolder() + "/Tarvel";
        if (m_launcher.isEmpty())
            m_proc.start(program, {});
        else
            m_proc.start(m_launcher.first(), m_launcher.mid(1) << program);
        return m_proc.waitForStarted(10000);
    }

    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    // SIGTERM, as init sends it at a system shut-down: true when the program ended by itself
    // with exit code 0 within timeoutMs.
    bool endInOrder(int timeoutMs = 15000)
    {
        if (m_proc.state() == QProcess::NotRunning)
            return false;
        m_proc.terminate();
        if (!m_proc.waitForFinished(timeoutMs)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
            return false;
        }
        return m_proc.exitStatus() == QProcess::NormalExit && m_proc.exitCode() == 0;
    }

    void setEnvironment(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }
    // The deliverable of another build (its bin folder), started through a launcher such as
    // {"qemu-arm", "-L", <armhf root>}; unset: this build's, started directly.
    void setBuild(const QString &binDir, const QStringList &launcher = {})
    {
        m_binDir = binDir;
        m_launcher = launcher;
    }
    QString programFolder() const { return m_binDir + "/" + m_version; }
    // Qt platform of the program: "offscreen" unless set (e.g. "vnc:size=800x600:port=N").
    void setPlatform(const QString &platform) { m_platform = platform; }
    // The fonts, the dot-font library and the translations a panel carries: the head prints
    // real text and the start-up asks nothing.
    void installPanelFiles() const
    {
        QDir().mkpath(path("/home/dov"));
        QDir folder(programFolder());
        for (const QString &f : folder.entryList({"*.qm"}, QDir::Files))
            QFile::copy(folder.filePath(f), path("/home/dov/" + f));
        // Laid out as the run script lays out a desktop root.
        QFile::copy(QString(TARVEL_SOURCE_DIR) + "/scripts/sim/WINPY_utf8.txt", path("/home/dov/WINPY_utf8.txt"));
        QDir().mkpath(path("/dev/input"));
        QFile event(path("/dev/input/event1"));
        event.open(QIODevice::WriteOnly);
        QDir().mkpath(path("/etc/network"));
        QFile dhcp(path("/etc/network/interfaces_dhcp"));
        if (dhcp.open(QIODevice::WriteOnly))
            dhcp.write("auto lo\niface lo inet loopback\n\nauto eth0\niface eth0 inet dhcp\n");
        const QList<QPair<QString, QString>> stages = {{TARVEL_FONT_STAGE, "/usr/lib/fonts"}, {TARVEL_ZK_STAGE, "/opt/zk"}};
        for (const auto &stage : stages) {
            QDir().mkpath(path(stage.second));
            QDir from(stage.first);
            for (const QString &f : from.entryList(QDir::Files))
                QFile::copy(from.filePath(f), path(stage.second + "/" + f));
        }
    }
    static QString selfCheckDoneText() { return QStringLiteral("自检完成!!!"); }

    bool running() const { return m_proc.state() == QProcess::Running; }
    qint64 processId() const { return m_proc.processId(); }
    // Waits for the program to end by itself; true when it exited normally with code 0.
    bool endsCleanly(int timeoutMs)
    {
        if (m_proc.state() != QProcess::NotRunning && !m_proc.waitForFinished(timeoutMs))
            return false;
        return m_proc.exitStatus() == QProcess::NormalExit && m_proc.exitCode() == 0;
    }
    QString version() const { return m_version; }
    QString exitText() const
    {
        return QString("%1 exit status %2 code %3").arg(m_version).arg(int(m_proc.exitStatus())).arg(m_proc.exitCode());
    }

    // The diagnostic log of every day folder.
    QString diagnosticLog() const
    {
        QString text;
        QDirIterator it(path("/home/dov/loginfo"), {"log.txt*"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    // The run-status log of today.
    QString runStatusFile() const
    {
        return path("/home/dov/loginfo/" + QDate::currentDate().toString("yyyyMMdd") + ".txt");
    }

    // With TARVEL_KEEP_RUNS set, the print mark and the logs go to <that folder>/<version>,
    // for a person to look at.
    void keepForInspection() const
    {
        const QString keep = qEnvironmentVariable("TARVEL_KEEP_RUNS");
        if (keep.isEmpty())
            return;
        const QString to = keep + "/" + m_version;
        QDir().mkpath(to);
        QFile::copy(path("/sim/print.png"), to + "/print.png");
        QFile::copy(runStatusFile(), to + "/runstatus.txt");
        QFile log(to + "/log.txt");
        if (log.open(QIODevice::WriteOnly))
            log.write(diagnosticLog().toUtf8());
    }

    // Input registers read by a libmodbus master; empty when the service does not answer.
    QList<quint16> readInputRegisters(int addr, int count) const
    {
        QList<quint16> out;
        modbus_t *ctx = modbus_new_tcp("127.0.0.1", modbusPort());
        if (!ctx)
            return out;
        modbus_set_response_timeout(ctx, 2, 0);
        if (modbus_connect(ctx) == 0) {
            std::vector<uint16_t> regs(static_cast<size_t>(count));
            if (modbus_read_input_registers(ctx, addr, count, regs.data()) == count)
                out = QList<quint16>(regs.begin(), regs.end());
            modbus_close(ctx);
        }
        modbus_free(ctx);
        return out;
    }

private:
    QMap<QString, QString> m_extraEnv;
    QString m_binDir = QStringLiteral(TARVEL_BIN_DIR);
    QStringList m_launcher;
    QString m_platform = QStringLiteral("offscreen");
    QString m_version;
    QTemporaryDir m_root;
    QList<quint16> m_ports;
    QProcess m_proc;
};

// Waits until every program has logged the end of its self-check (6000 ticks; a loaded
// machine stretches them); false when one died or the time ran out.
template <typename Programs>
bool waitForSelfChecks(const Programs &programs, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        int done = 0;
        for (const auto &program : programs) {
            if (!program->running())
                return false;
            done += program->diagnosticLog().contains(ProgramRun::selfCheckDoneText()) ? 1 : 0;
        }
        if (done == int(programs.size()))
            return true;
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(1000);
    }
}
