/*
 * Talks to wpa_supplicant through its control socket. open picks an interface and makes two
 * connections: one carries commands and their replies through ctrlRequest, the other is attached
 * for events, so the two kinds of message do not mix. A socket notifier on the second calls
 * receiveMessages, which passes the events on as signals. Commands need a successful open first.
 */
#include "net/SupplicantLink.h"

#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <dirent.h>

#include <wpa_ctrl.h>

namespace {
const char *const SupplicantConfig = "/etc/wpa_supplicant.conf";
}

SupplicantLink::SupplicantLink(QObject *parent)
    : QObject(parent), m_dir(PanelPaths::resolve(QStringLiteral("/var/run/wpa_supplicant")))
{
}

SupplicantLink::~SupplicantLink() { close(); }

int SupplicantLink::open(const char *name)
{
    if (name) {
        if (m_iface != QString::fromUtf8(name))
            m_iface = QString::fromUtf8(name);
    } else {
        m_iface.clear();
        DIR *dir = opendir(QFile::encodeName(m_dir).constData());
        if (!dir)
            return -1;
        // Without a given name the first socket in the directory is taken. DT_UNKNOWN passes too,
        // since some file systems do not report an entry's type.
        while (dirent *e = readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            if (e->d_type != DT_SOCK && e->d_type != DT_UNKNOWN)
                continue;
            m_iface = QFile::decodeName(e->d_name);
            std::printf("Selected interface '%s'\n", e->d_name);
            break;
        }
        closedir(dir);
        if (m_iface.isEmpty())
            return -1;
    }
    const QByteArray path = QFile::encodeName(m_dir + '/' + m_iface);
    // The client's own socket stays inside the panel root.
    const QByteArray clientDir = QFile::encodeName(PanelPaths::resolve(QStringLiteral("/tmp")));
    QDir().mkpath(QString::fromLocal8Bit(clientDir));
    // An earlier link is released first, as the handles are overwritten below.
    close();
    std::printf("Trying to connect to '%s'\n", path.constData());
    m_ctrl = wpa_ctrl_open2(path.constData(), clientDir.constData());
    if (!m_ctrl)
        return -1;
    m_monitor = wpa_ctrl_open2(path.constData(), clientDir.constData());
    if (!m_monitor) {
        wpa_ctrl_close(m_ctrl);
        m_ctrl = nullptr;
        return -1;
    }
    if (wpa_ctrl_attach(m_monitor) == 0) {
        m_notifier = new QSocketNotifier(wpa_ctrl_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SupplicantLink::receiveMessages);
        std::printf("network out to '%s'\n", path.constData());
        std::fflush(stdout);
        return 0;
    }
    std::printf("Failed to attach to wpa_supplicant\n");
    close();
    return -1;
}

void SupplicantLink::close()
{
    if (m_ctrl) {
        wpa_ctrl_close(m_ctrl);
        m_ctrl = nullptr;
    }
    if (m_monitor) {
        // The notifier goes before the connection is closed, so that it does not watch a closed
        // descriptor.
        delete m_notifier;
        m_notifier = nullptr;
        wpa_ctrl_detach(m_monitor);
        wpa_ctrl_close(m_monitor);
        m_monitor = nullptr;
    }
}

// Keeps passphrases out of the log: SET_NETWORK 0 psk "abc" is logged as SET_NETWORK 0 psk
// [redacted]. A passphrase with spaces splits into more words, which are dropped as well.
QString SupplicantLink::loggable(const char *cmd)
{
    const QString text = QString::fromUtf8(cmd);
    const QStringList words = text.split(' ');
    if (words.size() >= 4 && words[0] == QLatin1String("SET_NETWORK")
        && (words[2] == QLatin1String("psk") || words[2] == QLatin1String("password")))
        return QStringList{words[0], words[1], words[2], QStringLiteral("[redacted]")}.join(' ');
    return text;
}

// Returns -3 when there is no connection, apart from the library's own -1 for failure and -2 for a
// time-out.
int SupplicantLink::ctrlRequest(const char *cmd, char *buf, size_t *buflen)
{
    if (!m_ctrl)
        return -3;
    const int ret = wpa_ctrl_request(m_ctrl, cmd, std::strlen(cmd), buf, buflen, nullptr);
    if (ret == -2)
        std::printf("'%s' command timed out.\n", qPrintable(loggable(cmd)));
    else if (ret < 0)
        std::printf("'%s' command failed.\n", qPrintable(loggable(cmd)));
    std::fflush(stdout);
    return ret;
}

bool SupplicantLink::request(const QByteArray &cmd, QByteArray *reply, size_t room)
{
    // One zero byte more than the room offered, so the reply stays terminated even when it fills
    // the room.
    QByteArray buf(int(room) + 1, '\0');
    size_t len = room;
    if (ctrlRequest(cmd.constData(), buf.data(), &len) < 0)
        return false;
    if (reply)
        *reply = buf.left(int(len));
    return true;
}

int SupplicantLink::setNetworkParam(int id, const char *field, const char *value, bool quote)
{
    QByteArray cmd = "SET_NETWORK " + QByteArray::number(id) + ' ' + field + ' ';
    // The supplicant expects text such as an SSID in quotes, but keywords such as WPA-PSK bare;
    // the caller chooses by quote.
    cmd += quote ? QByteArray("\"") + value + "\"" : QByteArray(value);
    QByteArray reply;
    if (!request(cmd.left(255), &reply, 10))
        return -1;
    return reply.startsWith("OK") ? 0 : -1;
}

void SupplicantLink::keepConfigPrivate()
{
    const QString conf = PanelPaths::resolve(SupplicantConfig);
    if (QFile::exists(conf))
        QFile::setPermissions(conf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void SupplicantLink::checkDhcpClient()
{
    SystemRunner::instance().startDetached(PanelPaths::resolve("/home/dov/checkUdhcpcRun.sh"));
}

void SupplicantLink::receiveMessages()
{
    qDebug() << "receiveMsgs";
    // One activation may stand for several queued events, so all are drained. close clears
    // m_monitor, which ends the loop if handling a message closed the link.
    while (m_monitor && wpa_ctrl_pending(m_monitor) > 0) {
        char buf[256];
        // One byte is held back for the terminating zero written after the receive.
        size_t len = sizeof buf - 1;
        if (wpa_ctrl_recv(m_monitor, buf, &len) == 0) {
            buf[len] = '\0';
            emit messageReceived(buf);
        }
    }
}
