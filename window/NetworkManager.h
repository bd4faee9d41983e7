#pragma once

#include "core/ParaSettingUI.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <memory>

class NetworkWifi;
class PrintNet;
class Ui_NetworkManager;

// The network page: the wired interface eth0, the production-server settings and the Wi-Fi
// link through the supplicant's control interface (a part of its own, NetworkWifi).
class NetworkManager : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    enum : int { AUTH_SERVER_DATA = 0x20000 };

    explicit NetworkManager(QWidget *parent = nullptr);
    ~NetworkManager() override;

    static QString defaultServerAddress();

    void bindSysPara(SysPara *p);
    void updateSysStatusToUI();
    void updateAuthorization(int bits);
    QString getCurrentNetworkIP() const;
    void applyLanUIPara();
    bool setEth0StaticIP();

    Ui_NetworkManager *form() const { return ui; }
    bool supplicantAvailable() const;
    bool serverTimerRunning() const { return !m_firstFetch; }

    // Text of /etc/network/interfaces for a static eth0.
    static QByteArray interfacesText(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4]);
    // A command as it may be logged: key and password values never appear.
    static QString loggable(const char *cmd);

    PrintNet *printNet() const { return m_printNet; }
    // Production-server addresses: the stored settings (fetch) or the fields as they stand
    // (reports); the test server's paths while the test button is checked.
    QString fetchAddress() const;
    QString reportAddress(const char *path) const;

signals:
    void OpenNewFile();
    void updateJSONData();
    void net_stopPrint();

public slots:
    int ctrlRequest(const char *cmd, char *buf, size_t *buflen);
    void updateStatus();
    void updateResults();
    void updateNetworks();
    void selectSSID(const QString &sel);
    void selectNetwork(const QString &sel);
    void scan();
    void processMsg(char *msg);
    void receiveMsgs();
    int setNetworkParam(int id, const char *field, const char *value, bool quote);
    void addNetwork();
    void triggerUpdate();
    void authChanged(int sel);
    void ping();
    void removeNetwork();

    void setEth0StaticIP_Thread();
    void on_pushButtonSetIP_clicked(bool = false);
    void on_pushButtonSetCancel_clicked(bool = false);
    void on_applicate_pushButton_clicked();
    void on_checkBoxRemoveDigitCode_clicked(bool checked);
    void on_checkBoxRemoveCode_clicked(bool checked);
    void on_radioButtonGetDataEnable_clicked(bool checked);
    void on_scanSSIDSelect_activated(const QString &ssid);
    void on_pushButtonScan_pressed();
    void on_pushButtonConnect_pressed();
    void on_pushButtonDisconnect_pressed();
    void on_pushButtonAddNetworkd_pressed();
    void on_pushButtonRemove_pressed();

    void on_GetJsonpushButton_clicked();
    void onfinish_get_json();
    void ShowNet_dataMessege();
    void onjson_server_error();
    void onjson_timer_handler();

private:
    void setLanEditing(bool editing);
    void scheduleServerTick();
    QString pendingFullText() const;

    Ui_NetworkManager *ui;
    bool m_serverFieldsLoaded = false;
    bool m_firstFetch = true;
    std::unique_ptr<NetworkWifi> m_wifi;   // the Wi-Fi link

    PrintNet *m_printNet = nullptr;
    int m_serverTicks = 0;
    bool m_planReported = false;   // the used-code report of the task in SysPara has gone
    bool m_askingForData = false;
};
