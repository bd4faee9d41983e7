#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// The one owner of the VPN edge client: at most one client runs; a new start stops the old
// one first, and the client stops with its owner. Community and key come from a settings file
// of this installation (readable by its owner only) and never appear in a log.
class VpnEdge : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString community;
        QString key;
        quint32 edgeIp = 0;        // first octet in the most significant byte
        quint32 superNodeIp = 0;
    };

    explicit VpnEdge(QObject *parent = nullptr);
    ~VpnEdge() override;

    static QString settingsPanelPath();   // "/home/dov/conf/vpn.ini"
    static Settings load();
    static bool save(const Settings &settings);
    static QString addressText(quint32 address);
    // Both addresses installed (an address 0 is none).
    static bool hasAddresses(const Settings &settings) { return settings.edgeIp != 0 && settings.superNodeIp != 0; }
    // The client's ten arguments.
    static QStringList arguments(const Settings &settings);

    // Starts the client with the stored settings, stopping a running one first; nothing without
    // community, key or addresses. Never waits for the client.
    void vpnConnect();
    void stop();
    bool running() const { return m_started; }

private:
    QProcess *m_process;
    bool m_started = false;
};
