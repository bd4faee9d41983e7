#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

class NetworkManager;
class QTimer;
class SupplicantLink;
class Ui_NetworkManager;

// The Wi-Fi part of the network page: the link through the supplicant's control interface
// (status, configured networks, scan results, adding and removing networks) and the ping that
// keeps it, looking for a supplicant missing at start.
class NetworkWifi : public QObject {
    Q_OBJECT
public:
    NetworkWifi(NetworkManager *page, Ui_NetworkManager *ui);
    ~NetworkWifi() override;

    // Opens the control connection and starts the ping; after the page is built.
    void start();
    bool supplicantAvailable() const { return !m_supplicantUnavailable; }

    int ctrlRequest(const char *cmd, char *buf, size_t *buflen);
    void updateStatus();
    void updateResults();
    void updateNetworks();
    void selectNetwork(const QString &sel);
    void processMsg(char *msg);
    void receiveMsgs();
    int setNetworkParam(int id, const char *field, const char *value, bool quote);
    void addNetwork();
    void triggerUpdate();
    void authChanged(int sel);
    void ping();
    void removeNetwork();
    void on_scanSSIDSelect_activated(const QString &ssid);
    void on_pushButtonScan_pressed();
    void on_pushButtonConnect_pressed();
    void on_pushButtonDisconnect_pressed();

private:
    bool request(const QByteArray &cmd, QByteArray *reply, size_t room);
    QString stateText(const QString &state);

    NetworkManager *const page;
    Ui_NetworkManager *const ui;
    bool m_supplicantUnavailable = false;
    SupplicantLink *const m_link;   // the control interface's sockets
    int m_pingsToStatusUpdate = 0;
    bool m_networkMayHaveChanged = false;
    bool m_scanRequested = false;
    QHash<QString, QStringList> m_scanTable;   // ssid -> ssid, bssid, freq, qual, flags
    QTimer *m_pingTimer = nullptr;
};
