/*
 * Keeps the VPN client's settings in an INI file and runs one client process with them.
 * vpnConnect() loads the settings, checks that they are complete, stops the previous client and
 * hands m_process with the built arguments to SystemRunner. m_started holds the result of that
 * start, and stop() does nothing while it is false.
 */
#include "net/VpnEdge.h"

#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {
const char *const EdgeProgram = "edge";
}

VpnEdge::VpnEdge(QObject *parent) : QObject(parent), m_process(new QProcess(this)) {}

VpnEdge::~VpnEdge() { stop(); }

QString VpnEdge::settingsPanelPath() { return QStringLiteral("/home/dov/conf/vpn.ini"); }

VpnEdge::Settings VpnEdge::load()
{
    QSettings ini(PanelPaths::resolve(settingsPanelPath()), QSettings::IniFormat);
    Settings s;
    s.community = ini.value("vpn/community").toString();
    s.key = ini.value("vpn/key").toString();
    s.edgeIp = ini.value("vpn/edgeIp", 0).toUInt();
    s.superNodeIp = ini.value("vpn/superNodeIp", 0).toUInt();
    return s;
}

bool VpnEdge::save(const Settings &settings)
{
    const QString path = PanelPaths::resolve(settingsPanelPath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The file is created empty and closed first, so the owner-only mode below already holds
        // when QSettings writes the key.
        QFile touch(path);
        if (!touch.exists() && !touch.open(QIODevice::WriteOnly))
            return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("vpn/community", settings.community);
    ini.setValue("vpn/key", settings.key);
    ini.setValue("vpn/edgeIp", settings.edgeIp);
    ini.setValue("vpn/superNodeIp", settings.superNodeIp);
    ini.sync();
    // QSettings may write through a new file that replaces the old one, so the mode is set again
    // after sync().
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ini.status() == QSettings::NoError;
}

// The first octet is the top byte: 0x0A000102 gives 10.0.1.2.
QString VpnEdge::addressText(quint32 a)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a >> 24).arg((a >> 16) & 0xff).arg((a >> 8) & 0xff).arg(a & 0xff);
}

QStringList VpnEdge::arguments(const Settings &s)
{
    return {"-d", "n2n0", "-c", s.community, "-k", s.key, "-a", addressText(s.edgeIp),
            "-l", addressText(s.superNodeIp) + ":1000"};
}

void VpnEdge::vpnConnect()
{
    const Settings s = load();
    if (s.community.isEmpty() || s.key.isEmpty()) {
        qDebug() << "VPN: no community or key in" << settingsPanelPath() << "- edge not started";
        return;
    }
    if (!hasAddresses(s)) {
        qDebug() << "VPN: no addresses in" << settingsPanelPath() << "- edge not started";
        return;
    }
    stop();
    QStringList shown = arguments(s);
    // The indexes follow the order in arguments(): 2 is -c, 3 the community, 4 is -k, 5 the key. A
    // change to that list must move them too.
    shown[3] = shown[5] = QStringLiteral("[redacted]");   // community and key
    m_started = SystemRunner::instance().startOwned(m_process, EdgeProgram, arguments(s), shown);
}

void VpnEdge::stop()
{
    if (!m_started)
        return;
    SystemRunner::instance().stopOwned(m_process, EdgeProgram);
    m_started = false;
}
