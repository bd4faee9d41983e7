#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>

class QSocketNotifier;
struct wpa_ctrl;

// The Wi-Fi supplicant's control interface: a request socket and an attached monitor socket
// in <root>/var/run/wpa_supplicant; the client's own sockets stay in <root>/tmp.
class SupplicantLink : public QObject {
    Q_OBJECT
public:
    explicit SupplicantLink(QObject *parent = nullptr);
    ~SupplicantLink() override;

    // Opens the interface of that name, or the first one found (null); 0 when open, -1 else.
    int open(const char *name);
    void close();
    bool isOpen() const { return m_ctrl; }
    QString interfaceName() const { return m_iface; }

    // One request; the supplicant's result (-2 timed out, -3 not open).
    int ctrlRequest(const char *cmd, char *buf, size_t *buflen);
    // One request with a reply of at most room bytes; false when it failed.
    bool request(const QByteArray &cmd, QByteArray *reply, size_t room);
    // SET_NETWORK of one field, the value between quotation marks when quote is set.
    int setNetworkParam(int id, const char *field, const char *value, bool quote);
    // The saved configuration holds keys: readable by its owner only.
    static void keepConfigPrivate();

    // A command as it may be logged: key and password values never appear.
    static QString loggable(const char *cmd);

    // Runs the panel's check that the DHCP client serves the connected link.
    static void checkDhcpClient();

    // Reads every message waiting on the monitor socket.
    void receiveMessages();

signals:
    void messageReceived(char *msg);

private:
    QString m_dir;
    QString m_iface;
    wpa_ctrl *m_ctrl = nullptr;
    wpa_ctrl *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
