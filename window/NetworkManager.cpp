#include "window/NetworkManager.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "net/PrintNet.h"
#include "platform/FileTransfer.h"
#include "window/Ui_NetworkManager.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/NetworkHelper.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <dirent.h>

#include <wpa_ctrl.h>

namespace {

constexpr int PingShownMs = 3000;
constexpr int PingHiddenMs = 20000;
constexpr int MaxBssRequests = 64;
constexpr int ScanReadBudgetMs = 3000;
constexpr int DeviceCodeBytes = 9;
const char *const InterfacesFile = "/etc/network/interfaces";
const char *const InterfacesDhcpFile = "/etc/network/interfaces_dhcp";
const char *const SupplicantConfig = "/etc/wpa_supplicant.conf";
const char *const KeyConfigured = "[key is configured]";

struct AuthMode {
    const char *keyMgmt;
    const char *proto;
};
const AuthMode authModes[8] = {
    {"NONE", nullptr}, {"NONE", nullptr}, {"NONE", nullptr}, {"IEEE8021X", nullptr},
    {"WPA-PSK", "WPA"}, {"WPA-EAP", "WPA"}, {"WPA-PSK", "WPA2"}, {"WPA-EAP", "WPA2"},
};

QString dotted(const quint8 o[4]) { return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]); }

// Four decimal octets of a dotted text, each 0..255; false for anything else.
bool parseAddress(const QString &text, quint8 out[4])
{
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint v = parts[i].trimmed().toUInt(&ok, 10);
        if (!ok || v > 255)
            return false;
        out[i] = quint8(v);
    }
    return true;
}

// A secret the supplicant can take between quotation marks: no '"', no control character.
bool quotable(const QString &text)
{
    for (const QChar c : text)
        if (c == '"' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

bool isHex(const QString &text)
{
    for (const QChar c : text)
        if (!isxdigit(c.toLatin1()))
            return false;
    return true;
}

} // namespace

NetworkManager::NetworkManager(QWidget *parent) : QWidget(parent), ui(new Ui_NetworkManager)
{
    ui->setupUi(this, defaultServerAddress());
    authChanged(0);
    connect(ui->networkSelect, &QComboBox::textActivated, this, &NetworkManager::selectNetwork);
    connect(ui->scanSSIDSelect, &QComboBox::textActivated, this, &NetworkManager::on_scanSSIDSelect_activated);
    connect(ui->authSelect, qOverload<int>(&QComboBox::activated), this, &NetworkManager::authChanged);
    connect(ui->pushButtonSetIP, &QPushButton::clicked, this, &NetworkManager::on_pushButtonSetIP_clicked);
    connect(ui->pushButtonSetCancel, &QPushButton::clicked, this, &NetworkManager::on_pushButtonSetCancel_clicked);
    connect(ui->applicate_pushButton, &QPushButton::clicked, this, &NetworkManager::on_applicate_pushButton_clicked);
    connect(ui->checkBoxRemoveDigitCode, &QCheckBox::clicked, this, &NetworkManager::on_checkBoxRemoveDigitCode_clicked);
    connect(ui->checkBoxRemoveCode, &QCheckBox::clicked, this, &NetworkManager::on_checkBoxRemoveCode_clicked);
    connect(ui->radioButtonGetDataEnable, &QRadioButton::clicked, this, &NetworkManager::on_radioButtonGetDataEnable_clicked);
    connect(ui->pushButtonScan, &QPushButton::pressed, this, &NetworkManager::on_pushButtonScan_pressed);
    connect(ui->pushButtonConnect, &QPushButton::pressed, this, &NetworkManager::on_pushButtonConnect_pressed);
    connect(ui->pushButtonDisconnect, &QPushButton::pressed, this, &NetworkManager::on_pushButtonDisconnect_pressed);
    connect(ui->pushButtonAddNetworkd, &QPushButton::pressed, this, &NetworkManager::on_pushButtonAddNetworkd_pressed);
    connect(ui->pushButtonRemove, &QPushButton::pressed, this, &NetworkManager::on_pushButtonRemove_pressed);
    m_printNet = new PrintNet(this);
    connect(m_printNet, &PrintNet::json_server_error, this, &NetworkManager::onjson_server_error);
    connect(m_printNet, &PrintNet::receiveJSONDatafinish, this, &NetworkManager::onfinish_get_json);
    connect(m_printNet, &PrintNet::showMessege, this, &NetworkManager::ShowNet_dataMessege);
    connect(ui->GetJsonpushButton, &QPushButton::clicked, this, &NetworkManager::on_GetJsonpushButton_clicked);

    m_ctrlDir = PanelPaths::resolve(QStringLiteral("/var/run/wpa_supplicant"));
    m_pingTimer = new QTimer(this);
    m_pingTimer->setInterval(PingShownMs);
    connect(m_pingTimer, &QTimer::timeout, this, &NetworkManager::ping);
    if (openCtrlConnection(nullptr) < 0) {
        qDebug() << "Failed to open control connection to wpa_supplicant.";
        m_supplicantUnavailable = true;
    } else {
        updateStatus();
        m_networkMayHaveChanged = true;
        updateNetworks();
    }
    m_pingTimer->start();
}

NetworkManager::~NetworkManager()
{
    closeCtrlConnection();
    delete ui;
}

QString NetworkManager::defaultServerAddress() { return QStringLiteral("192.168.0.100"); }

// ---------------------------------------------------------------------------------------------
// Wired LAN and server settings

void NetworkManager::bindSysPara(SysPara *p)
{
    ParaSettingUI::bindSysPara(p);
    const QString ip = getCurrentNetworkIP();
    qDebug() << "当前IP地址是:" << ip;
    if (ip.startsWith('0')) {
        qDebug() << "1秒后设置静态IP";
        QTimer::singleShot(1000, this, &NetworkManager::setEth0StaticIP_Thread);
    }
}

QString NetworkManager::getCurrentNetworkIP() const
{
    const NetworkHelper::Interface eth0 = NetworkHelper::eth0();
    if (eth0.exists && eth0.address.split('.').size() == 4)
        return eth0.address;
    return QStringLiteral("0.0.0.0");
}

QByteArray NetworkManager::interfacesText(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    const QByteArray b28(28, ' '), b29(29, ' '), b36(36, ' ');
    QByteArray t;
    t += "# The loopback interface \n";
    t += b28 + "auto lo \n";
    t += b28 + "iface lo inet loopback \n";
    t += b28 + "\n";
    t += b29 + "# Wireless interfaces \n";
    t += b28 + "auto wlan0 \n";
    t += b28 + "iface wlan0 inet dhcp \n";
    t += b36 + "wireless_mode managed \n";
    t += b36 + "wireless_essid any \n";
    t += b36 + "wpa-driver wext \n";
    t += b36 + "wpa-conf /etc/wpa_supplicant.conf\n";
    t += "  \n";
    t += "# eth0 interfaces\n";
    t += "auto eth0\n";
    t += "iface eth0 inet static\n";
    t += "address " + dotted(address).toLatin1() + "\n";
    t += "gateway " + dotted(gateway).toLatin1() + "\n";
    t += "netmask " + dotted(mask).toLatin1() + "\n";
    t += " \n";
    return t;
}

bool NetworkManager::writeInterfaces(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    const QString path = PanelPaths::resolve(InterfacesFile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    const QByteArray text = interfacesText(address, gateway, mask);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write(text) != text.size() || !f.commit()) {
        qDebug() << "打开网络设置文件失败,error=" << f.error() << ",errstr=" << f.errorString();
        return false;
    }
    return true;
}

bool NetworkManager::setEth0StaticIP()
{
    const quint8 address[4] = {192, 168, 0, 66}, gateway[4] = {192, 168, 0, 1}, mask[4] = {255, 255, 255, 0};
    if (!writeInterfaces(address, gateway, mask))
        return false;
    const QStringList args = {"eth0", dotted(address), "netmask", dotted(mask)};
    qDebug() << "setEth0StaticIP->set argu:" << args;
    SystemRunner::instance().startDetached("/sbin/ifconfig", args);
    return true;
}

void NetworkManager::setEth0StaticIP_Thread()
{
    if (sysPara && !sysPara->status.networkEditing && setEth0StaticIP()) {
        qDebug() << "设置静态IP-完成";
        sysPara->status.networkEditing = 1;
        updateSysStatusToUI();
    } else {
        qDebug() << "设置静态IP-失败";
    }
}

void NetworkManager::updateSysStatusToUI()
{
    if (!sysPara)
        return;
    const SysParaRecord &para = sysPara->para;
    if (!m_serverFieldsLoaded) {
        m_serverFieldsLoaded = true;
        ui->deviceID_lineEdit->setText(QString::fromUtf8(para.deviceCode, int(qstrnlen(para.deviceCode, DeviceCodeBytes))));
        ui->SeverIP_lineEdit->setText(dotted(para.serverIp));
        ui->server_port_lineEdit->setText(QString::number(para.serverPort));
    }
    ui->checkBoxRemoveCode->setChecked(para.removeCode);
    ui->checkBoxRemoveDigitCode->setChecked(para.removeDigitCode);
    ui->radioButtonGetDataEnable->setChecked(para.getDataEnable);

    const NetworkHelper::Interface eth0 = NetworkHelper::eth0();
    if (!eth0.exists || eth0.address.isEmpty())
        return;
    auto fill = [](const QString &text, QSpinBox *const boxes[4]) {
        const QStringList parts = text.split('.');
        if (parts.size() != 4)
            return;
        for (int i = 0; i < 4; ++i)
            boxes[i]->setValue(parts[i].toInt());
    };
    QSpinBox *const ip[4] = {ui->spinBoxLanIP3, ui->spinBoxLanIP2, ui->spinBoxLanIP1, ui->spinBoxLanIP0};
    QSpinBox *const mask[4] = {ui->spinBoxLanMask3, ui->spinBoxLanMask2, ui->spinBoxLanMask1, ui->spinBoxLanMask0};
    QSpinBox *const gw[4] = {ui->spinBoxLanGW3, ui->spinBoxLanGW2, ui->spinBoxLanGW1, ui->spinBoxLanGW0};
    fill(eth0.address, ip);
    fill(eth0.netmask, mask);
    fill(NetworkHelper::DefaultGateway(), gw);
}

void NetworkManager::setLanEditing(bool editing)
{
    for (QSpinBox *box : {ui->spinBoxLanIP3, ui->spinBoxLanIP2, ui->spinBoxLanIP1, ui->spinBoxLanIP0,
                          ui->spinBoxLanMask3, ui->spinBoxLanMask2, ui->spinBoxLanMask1, ui->spinBoxLanMask0,
                          ui->spinBoxLanGW0})
        box->setEnabled(editing);
    ui->pushButtonSetCancel->setEnabled(editing);
    ui->pushButtonSetIP->setText(editing ? tr("应用") : tr("手动设定"));
}

void NetworkManager::on_pushButtonSetIP_clicked(bool)
{
    if (!sysPara)
        return;
    if (!sysPara->status.networkEditing) {
        sysPara->status.networkEditing = 1;
        setLanEditing(true);
    } else {
        applyLanUIPara();
        setLanEditing(false);
        sysPara->status.networkEditing = 0;
    }
}

void NetworkManager::on_pushButtonSetCancel_clicked(bool)
{
    if (!sysPara || !sysPara->status.networkEditing)
        return;
    sysPara->status.networkEditing = 0;
    setLanEditing(false);
}

void NetworkManager::applyLanUIPara()
{
    if (!NetworkHelper::eth0().exists)
        return;
    const quint8 address[4] = {quint8(ui->spinBoxLanIP3->value()), quint8(ui->spinBoxLanIP2->value()),
                               quint8(ui->spinBoxLanIP1->value()), quint8(ui->spinBoxLanIP0->value())};
    const quint8 mask[4] = {quint8(ui->spinBoxLanMask3->value()), quint8(ui->spinBoxLanMask2->value()),
                            quint8(ui->spinBoxLanMask1->value()), quint8(ui->spinBoxLanMask0->value())};
    const quint8 gateway[4] = {address[0], address[1], address[2], quint8(ui->spinBoxLanGW0->value())};
    qDebug() << "set ip:" << dotted(address);
    QStringList args;
    const bool dhcp = !(address[0] | address[1] | address[2] | address[3]);
    if (!dhcp) {
        writeInterfaces(address, gateway, mask);
        args = QStringList{"eth0", dotted(address), "netmask", dotted(mask)};
    } else {
        if (!FileTransfer::copyReplacing(PanelPaths::resolve(InterfacesDhcpFile), PanelPaths::resolve(InterfacesFile)))
            qDebug() << "cannot copy" << InterfacesDhcpFile << "over" << InterfacesFile;
        args = QStringList{"eth0", "0.0.0.0"};
    }
    qDebug() << "set argu:" << args;
    SystemRunner::instance().startDetached("/sbin/ifconfig", args);
    if (dhcp)
        SystemRunner::instance().startDetached("/sbin/udhcpc", {"-i", "eth0"});
}

void NetworkManager::on_applicate_pushButton_clicked()
{
    if (!sysPara)
        return;
    quint8 address[4];
    bool portOk = false;
    const uint port = ui->server_port_lineEdit->text().trimmed().toUInt(&portOk, 10);
    if (!parseAddress(ui->SeverIP_lineEdit->text(), address) || !portOk || port > 65535) {
        MessageBoxService::information(this, tr("提示"), tr("IP设置错误!"));
        return;
    }
    SysParaRecord &para = sysPara->para;
    std::memcpy(para.serverIp, address, 4);
    std::memset(para.deviceCode, 0, sizeof para.deviceCode);
    const QByteArray code = PrintNet::cutUtf8(ui->deviceID_lineEdit->text(), DeviceCodeBytes);
    std::memcpy(para.deviceCode, code.constData(), size_t(code.size()));
    para.serverPort = quint16(port);
    MessageBoxService::information(this, tr("提示"), tr("应用成功"));
    sysPara->saveParaToFile();
}

void NetworkManager::on_checkBoxRemoveDigitCode_clicked(bool checked)
{
    if (sysPara)
        sysPara->para.removeDigitCode = checked ? 1 : 0;
    emit OpenNewFile();
}

void NetworkManager::on_checkBoxRemoveCode_clicked(bool checked)
{
    if (sysPara)
        sysPara->para.removeCode = checked ? 1 : 0;
}

void NetworkManager::on_radioButtonGetDataEnable_clicked(bool checked)
{
    if (sysPara)
        sysPara->para.getDataEnable = checked ? 1 : 0;
}

void NetworkManager::updateAuthorization(int bits)
{
    const bool show = bits & AUTH_SERVER_DATA;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->GetJsonpushButton, ui->messege_info_label, ui->label, ui->deviceID_lineEdit, ui->label_2,
             ui->SeverIP_lineEdit, ui->label_4, ui->server_port_lineEdit, ui->TestradioButton,
             ui->checkBoxRemoveDigitCode, ui->applicate_pushButton, ui->checkBoxRemoveCode,
             ui->radioButtonGetDataEnable})
        w->setVisible(show);
}

// ---------------------------------------------------------------------------------------------
// Wi-Fi through the supplicant's control interface

int NetworkManager::openCtrlConnection(const char *name)
{
    if (name) {
        if (m_ctrlIface != QString::fromUtf8(name))
            m_ctrlIface = QString::fromUtf8(name);
    } else {
        m_ctrlIface.clear();
        DIR *dir = opendir(QFile::encodeName(m_ctrlDir).constData());
        if (!dir)
            return -1;
        while (dirent *e = readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            if (e->d_type != DT_SOCK && e->d_type != DT_UNKNOWN)
                continue;
            m_ctrlIface = QFile::decodeName(e->d_name);
            std::printf("Selected interface '%s'\n", e->d_name);
            break;
        }
        closedir(dir);
        if (m_ctrlIface.isEmpty())
            return -1;
    }
    const QByteArray path = QFile::encodeName(m_ctrlDir + '/' + m_ctrlIface);
    // The client's own socket stays inside the panel root.
    const QByteArray clientDir = QFile::encodeName(PanelPaths::resolve(QStringLiteral("/tmp")));
    QDir().mkpath(QString::fromLocal8Bit(clientDir));
    closeCtrlConnection();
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
        connect(m_notifier, &QSocketNotifier::activated, this, &NetworkManager::receiveMsgs);
        std::printf("network out to '%s'\n", path.constData());
        std::fflush(stdout);
        return 0;
    }
    std::printf("Failed to attach to wpa_supplicant\n");
    closeCtrlConnection();
    return -1;
}

void NetworkManager::closeCtrlConnection()
{
    if (m_ctrl) {
        wpa_ctrl_close(m_ctrl);
        m_ctrl = nullptr;
    }
    if (m_monitor) {
        delete m_notifier;
        m_notifier = nullptr;
        wpa_ctrl_detach(m_monitor);
        wpa_ctrl_close(m_monitor);
        m_monitor = nullptr;
    }
}

QString NetworkManager::loggable(const char *cmd)
{
    const QString text = QString::fromUtf8(cmd);
    const QStringList words = text.split(' ');
    if (words.size() >= 4 && words[0] == QLatin1String("SET_NETWORK")
        && (words[2] == QLatin1String("psk") || words[2] == QLatin1String("password")))
        return QStringList{words[0], words[1], words[2], QStringLiteral("[redacted]")}.join(' ');
    return text;
}

int NetworkManager::ctrlRequest(const char *cmd, char *buf, size_t *buflen)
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

bool NetworkManager::request(const QByteArray &cmd, QByteArray *reply, size_t room)
{
    QByteArray buf(int(room) + 1, '\0');
    size_t len = room;
    if (ctrlRequest(cmd.constData(), buf.data(), &len) < 0)
        return false;
    if (reply)
        *reply = buf.left(int(len));
    return true;
}

QString NetworkManager::stateText(const QString &state)
{
    if (state == QLatin1String("DISCONNECTED")) return tr("Disconnected");
    if (state == QLatin1String("INACTIVE")) return tr("Inactive");
    if (state == QLatin1String("SCANNING")) return tr("Scanning");
    if (state == QLatin1String("AUTHENTICATING")) return tr("Authenticating");
    if (state == QLatin1String("ASSOCIATING")) return tr("Associating");
    if (state == QLatin1String("ASSOCIATED")) return tr("Associated");
    if (state == QLatin1String("4WAY_HANDSHAKE")) return tr("4-Way Handshake");
    if (state == QLatin1String("GROUP_HANDSHAKE")) return tr("Group Handshake");
    if (state == QLatin1String("COMPLETED")) {
        SystemRunner::instance().startDetached(PanelPaths::resolve("/home/dov/checkUdhcpcRun.sh"));
        return tr("Completed");
    }
    return tr("Unknown");
}

void NetworkManager::updateStatus()
{
    m_pingsToStatusUpdate = 10;
    QByteArray reply;
    if (!m_ctrl || !request("STATUS", &reply, 2047)) {
        ui->textStatus->setText(tr("Could not get status from wpa_supplicant"));
        ui->textSSID->clear();
        ui->textIPAdrr->clear();
        return;
    }
    bool haveStatus = false, haveSsid = false, haveIp = false;
    QString status, mode;
    for (const QByteArray &line : reply.split('\n')) {
        const int eq = int(line.indexOf('='));
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "ssid") {
            ui->textSSID->setText(value);
            haveSsid = true;
        } else if (key == "ip_address") {
            ui->textIPAdrr->setText(value);
            haveIp = true;
        } else if (key == "wpa_state") {
            status = stateText(value);
            ui->textStatus->setText(status);
            haveStatus = true;
        } else if (key == "mode") {
            mode = value;
        }
    }
    if (haveStatus && !mode.isEmpty())
        ui->textStatus->setText(status + " (" + mode + ")");
    if (!haveStatus)
        ui->textStatus->clear();
    if (!haveSsid)
        ui->textSSID->clear();
    if (!haveIp)
        ui->textIPAdrr->clear();
}

void NetworkManager::updateNetworks()
{
    if (m_supplicantUnavailable || !m_networkMayHaveChanged)
        return;
    ui->networkSelect->clear();
    if (!m_ctrl)
        return;
    QByteArray reply;
    if (!request("LIST_NETWORKS", &reply, 2047))
        return;
    const int nl = int(reply.indexOf('\n'));
    if (nl < 0)
        return;
    int current = -1, firstEnabled = -1;
    for (const QByteArray &line : reply.mid(nl + 1).split('\n')) {
        const QList<QByteArray> cols = line.split('\t');
        if (cols.size() < 4)
            break;
        const QByteArray &flags = cols[3];
        if (flags.contains("[DISABLED][P2P-PERSISTENT]"))
            continue;
        ui->networkSelect->addItem(QString::fromUtf8(cols[0]) + ": " + QString::fromUtf8(cols[1]));
        const int index = ui->networkSelect->count() - 1;
        if (flags.contains("[CURRENT]"))
            current = index;
        else if (firstEnabled < 0 && !flags.contains("[DISABLED]"))
            firstEnabled = index;
    }
    if (ui->networkSelect->count() > 1)
        ui->networkSelect->addItem(tr("Select any network"));
    if (current < 0)
        current = firstEnabled;
    if (current >= 0)
        ui->networkSelect->setCurrentIndex(current);
    m_networkMayHaveChanged = false;
}

void NetworkManager::selectSSID(const QString &) {}

void NetworkManager::scan() {}

void NetworkManager::selectNetwork(const QString &sel)
{
    const int colon = int(sel.indexOf(':'));
    bool ok = false;
    const int id = colon > 0 ? sel.left(colon).toInt(&ok) : -1;
    const QByteArray cmd = "SELECT_NETWORK " + (ok ? QByteArray::number(id) : QByteArray("any"));
    request(cmd, nullptr, 10);
    triggerUpdate();
}

void NetworkManager::triggerUpdate()
{
    updateStatus();
    m_networkMayHaveChanged = true;
    updateNetworks();
}

void NetworkManager::processMsg(char *msg)
{
    const char *pos = msg;
    if (*pos == '<') {
        const char *end = std::strchr(pos, '>');
        if (end)
            pos = end + 1;
    }
    m_pingsToStatusUpdate = 0;
    m_networkMayHaveChanged = true;
    if (std::strncmp(pos, "CTRL-REQ-", 9) == 0)
        return;
    if (std::strncmp(pos, WPA_EVENT_SCAN_RESULTS, std::strlen(WPA_EVENT_SCAN_RESULTS)) == 0) {
        if (m_scanRequested) {
            m_scanRequested = false;
            updateResults();
        }
    } else if (std::strncmp(pos, WPA_EVENT_DISCONNECTED, std::strlen(WPA_EVENT_DISCONNECTED)) == 0) {
        ui->textStatus->setText(tr("Disconnected"));
    } else if (std::strncmp(pos, WPA_EVENT_CONNECTED, std::strlen(WPA_EVENT_CONNECTED)) == 0) {
        ui->textStatus->setText(tr("Connected"));
    }
}

void NetworkManager::receiveMsgs()
{
    qDebug() << "receiveMsgs";
    while (m_monitor && wpa_ctrl_pending(m_monitor) > 0) {
        char buf[256];
        size_t len = sizeof buf - 1;
        if (wpa_ctrl_recv(m_monitor, buf, &len) == 0) {
            buf[len] = '\0';
            processMsg(buf);
        }
    }
}

void NetworkManager::on_pushButtonScan_pressed()
{
    if (m_supplicantUnavailable)
        return;
    request("SCAN", nullptr, 10);
    m_scanRequested = true;
}

void NetworkManager::updateResults()
{
    ui->scanSSIDSelect->clear();
    m_scanTable.clear();
    QElapsedTimer budget;
    budget.start();
    for (int n = 0; n < MaxBssRequests && budget.elapsed() < ScanReadBudgetMs; ++n) {
        QByteArray reply;
        if (!request("BSS " + QByteArray::number(n), &reply, 2047))
            break;
        if (reply.isEmpty() || reply.startsWith("FAIL"))
            break;
        QString ssid, bssid, freq, qual, flags;
        for (const QByteArray &line : reply.split('\n')) {
            const int eq = int(line.indexOf('='));
            if (eq < 0)
                continue;
            const QString value = QString::fromUtf8(line.mid(eq + 1));
            if (line.startsWith("bssid=")) bssid = value;
            else if (line.startsWith("freq=")) freq = value;
            else if (line.startsWith("qual=")) qual = value;
            else if (line.startsWith("flags=")) flags = value;
            else if (line.startsWith("ssid=")) ssid = value;
        }
        ui->scanSSIDSelect->addItem(ssid);
        m_scanTable.insert(ssid, {ssid, bssid, freq, qual, flags});
        if (bssid.isEmpty())
            break;
    }
}

void NetworkManager::on_scanSSIDSelect_activated(const QString &ssid)
{
    updateStatus();
    updateNetworks();
    if (!m_scanTable.contains(ssid))
        return;
    const QString flags = m_scanTable.value(ssid).value(4);
    int auth = 0, encr = 0;
    if (flags.contains("[WPA2-EAP")) auth = 7;
    else if (flags.contains("[WPA-EAP")) auth = 5;
    else if (flags.contains("[WPA2-PSK")) auth = 6;
    else if (flags.contains("[WPA-PSK")) auth = 4;
    if (flags.contains("-CCMP")) {
        encr = 1;
    } else if (flags.contains("-TKIP")) {
        encr = 0;
    } else if (flags.contains("WEP")) {
        encr = 1;
        if (auth == 0)
            auth = 1;
    }
    ui->authSelect->setCurrentIndex(auth);
    authChanged(auth);
    ui->EncryptionSelect->setCurrentIndex(encr);
}

void NetworkManager::authChanged(int sel)
{
    const unsigned mode = unsigned(sel);
    ui->EncryptionSelect->setEnabled(mode > 2);
    ui->pskEdit->setEnabled(mode == 4 || mode == 6);
    ui->passwordEdit->setEnabled(mode == 3 || mode == 5 || mode == 7);
    ui->EncryptionSelect->clear();
    if (mode > 3) {
        ui->EncryptionSelect->addItem(tr("TKIP"));
        ui->EncryptionSelect->addItem(tr("CCMP"));
        ui->EncryptionSelect->setCurrentIndex(mode == 6 || mode == 7 ? 1 : 0);
    } else {
        ui->EncryptionSelect->addItem(tr("None"));
        ui->EncryptionSelect->addItem(tr("WEP"));
        ui->EncryptionSelect->setCurrentIndex(mode == 0 ? 0 : 1);
    }
}

int NetworkManager::setNetworkParam(int id, const char *field, const char *value, bool quote)
{
    QByteArray cmd = "SET_NETWORK " + QByteArray::number(id) + ' ' + field + ' ';
    cmd += quote ? QByteArray("\"") + value + "\"" : QByteArray(value);
    QByteArray reply;
    if (!request(cmd.left(255), &reply, 10))
        return -1;
    return reply.startsWith("OK") ? 0 : -1;
}

void NetworkManager::addNetwork()
{
    const int mode = ui->authSelect->currentIndex();
    const QString psk = ui->pskEdit->text();
    const QString password = ui->passwordEdit->text();
    const bool pskUsed = ui->pskEdit->isEnabled() && psk != QLatin1String(KeyConfigured);
    if (mode == 4 || mode == 6) {
        const bool hexKey = psk.size() == 64;
        if (psk.size() < 8 || psk.size() > 64 || (hexKey && !isHex(psk))) {
            MessageBoxService::warning(this, tr("WPA Pre-Shared Key Error"),
                tr("WPA-PSK requires a passphrase of 8 to 63 characters\nor 64 hex digit PSK"));
            ui->pskEdit->setFocus();
            return;
        }
    }
    if ((pskUsed && !quotable(psk)) || (ui->passwordEdit->isEnabled() && !quotable(password))
        || password.toUtf8().size() > 128) {
        MessageBoxService::warning(this, tr("wpa_gui"),
            tr("Key and password may not hold quotation marks or control characters."));
        return;
    }
    const QByteArray ssid = ui->scanSSIDSelect->currentText().toUtf8();
    if (ssid.isEmpty() || ssid.size() > 32) {
        MessageBoxService::warning(this, tr("wpa_gui"), tr("Choose a network of 1 to 32 bytes from the scan."));
        return;
    }
    QByteArray reply;
    if (!request("ADD_NETWORK", &reply, 9) || reply.startsWith('F')) {
        MessageBoxService::warning(this, tr("wpa_gui"), tr("Failed to add network to wpa_supplicant\nconfiguration."));
        return;
    }
    const int id = reply.trimmed().toInt();
    // The SSID is broadcast by any radio nearby: sent as hex, never inside quotes.
    setNetworkParam(id, "ssid", ssid.toHex().constData(), false);
    setNetworkParam(id, "auth_alg", mode == 2 ? "SHARED" : "OPEN", false);
    if (mode >= 0 && mode < 8) {
        if (authModes[mode].proto)
            setNetworkParam(id, "proto", authModes[mode].proto, false);
        setNetworkParam(id, "key_mgmt", authModes[mode].keyMgmt, false);
    }
    if (mode >= 4 && mode <= 7) {
        setNetworkParam(id, "pairwise", ui->EncryptionSelect->currentIndex() == 0 ? "TKIP" : "CCMP", false);
        setNetworkParam(id, "group", "TKIP CCMP WEP104 WEP40", false);
    }
    if (pskUsed)
        setNetworkParam(id, "psk", psk.toUtf8().constData(), psk.size() != 64);
    setNetworkParam(id, "phase2", "NULL", false);
    setNetworkParam(id, "identity", "NULL", false);
    if (ui->passwordEdit->isEnabled() && !password.isEmpty() && password != QLatin1String(KeyConfigured))
        setNetworkParam(id, "password", password.toUtf8().constData(), true);
    else if (password.isEmpty())
        setNetworkParam(id, "password", "NULL", false);
    setNetworkParam(id, "ca_cert", "NULL", false);
    setNetworkParam(id, "id_str", "NULL", false);

    reply.clear();
    const bool enabled = request("ENABLE_NETWORK " + QByteArray::number(id), &reply, 10) && reply.startsWith("OK");
    if (!enabled)
        MessageBoxService::warning(this, tr("wpa_gui"), tr("Failed to enable network in wpa_supplicant\nconfiguration."));
    triggerUpdate();
    if (enabled) {
        request("SAVE_CONFIG", nullptr, 10);
        keepSupplicantConfigPrivate();
    }
}

void NetworkManager::keepSupplicantConfigPrivate()
{
    const QString conf = PanelPaths::resolve(SupplicantConfig);
    if (QFile::exists(conf))
        QFile::setPermissions(conf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void NetworkManager::removeNetwork()
{
    const QString entry = ui->networkSelect->currentText();
    const int colon = int(entry.indexOf(':'));
    bool ok = false;
    const int id = colon > 0 ? entry.left(colon).toInt(&ok) : -1;
    if (!ok) {
        MessageBoxService::warning(this, tr("wpa_gui"), tr("Choose a configured network to remove."));
        return;
    }
    const int answer = MessageBoxService::showCustom(this, QMessageBox::Question, tr("wpa_gui"),
        tr("This will permanently remove the network\nfrom the configuration. Do you really want\nto remove this network?"),
        {tr("Yes"), tr("No")}, 0);
    if (answer != 0)
        return;
    QByteArray reply;
    if (request("REMOVE_NETWORK " + QByteArray::number(id), &reply, 10) && reply.startsWith("OK")) {
        triggerUpdate();
        request("SAVE_CONFIG", nullptr, 10);
        keepSupplicantConfigPrivate();
    } else {
        MessageBoxService::warning(this, tr("wpa_gui"), tr("Failed to remove network from wpa_supplicant\nconfiguration."));
    }
}

void NetworkManager::ping()
{
    if (m_supplicantUnavailable) {
        // A supplicant missing at start is looked for again.
        if (openCtrlConnection(nullptr) < 0)
            return;
        qDebug() << "Reconnected successfully";
        m_supplicantUnavailable = false;
        m_networkMayHaveChanged = true;
        m_pingsToStatusUpdate = -1;
        updateStatus();
        updateNetworks();
    } else {
        QByteArray reply;
        if (!request("PING", &reply, 9)) {
            qDebug() << "PING failed - trying to reconnect";
            if (openCtrlConnection(m_ctrlIface.isEmpty() ? nullptr : m_ctrlIface.toUtf8().constData()) >= 0) {
                qDebug() << "Reconnected successfully";
                m_pingsToStatusUpdate = -1;
                updateStatus();
                updateNetworks();
            }
        } else if (--m_pingsToStatusUpdate <= 0) {
            updateStatus();
            updateNetworks();
        }
    }
    const int interval = isVisible() ? PingShownMs : PingHiddenMs;
    if (m_pingTimer->interval() != interval)
        m_pingTimer->setInterval(interval);
}

void NetworkManager::on_pushButtonConnect_pressed()
{
    request("DISCONNECT", nullptr, 10);
    request("REASSOCIATE", nullptr, 10);
}

void NetworkManager::on_pushButtonDisconnect_pressed() { request("DISCONNECT", nullptr, 10); }

void NetworkManager::on_pushButtonAddNetworkd_pressed() { addNetwork(); }

void NetworkManager::on_pushButtonRemove_pressed() { removeNetwork(); }

// ---------------------------------------------------------------------------------------------
// Production server

namespace {
const char *const FetchPath = "/VORMS/APSServer/ECode/GetProductUniqueCode";
const char *const UsedCodePath = "/VORMS/APSServer/ECode/UsedProductUniqueCode";
const char *const StatePath = "/VORMS/APSServer/ECode/SubmitEquipmentCurrentState";

QString scheme() { return PrintNet::useHttps() ? QStringLiteral("https://") : QStringLiteral("http://"); }
} // namespace

QString NetworkManager::fetchAddress() const
{
    if (ui->TestradioButton->isChecked())
        return scheme() + PrintNet::testServerAddress() + FetchPath + "Test";
    if (!sysPara)
        return {};
    return scheme() + dotted(sysPara->para.serverIp) + ':' + QString::number(sysPara->para.serverPort) + FetchPath;
}

QString NetworkManager::reportAddress(const char *path) const
{
    return scheme() + ui->SeverIP_lineEdit->text() + ':' + ui->server_port_lineEdit->text() + path
        + (ui->TestradioButton->isChecked() ? "Test" : "");
}

void NetworkManager::on_GetJsonpushButton_clicked()
{
    // The question waits in an event loop of its own: a second request meanwhile is dropped.
    if (!sysPara || m_askingForData)
        return;
    if (m_printNet->pendingFull()) {
        // Every task ends in a used-code report: none is fetched while so many wait. The
        // kept ones go out now (the server timer runs only after a fetch).
        m_printNet->retryPending(reportAddress(UsedCodePath));
        ui->messege_info_label->setText(pendingFullText());
        MessageBoxService::warning(this, tr("提示"), pendingFullText());
        return;
    }
    m_askingForData = true;
    const auto answer = MessageBoxService::question(this, tr("提示"), tr("是否去获取数据!"),
                                                    QMessageBox::Ok | QMessageBox::Cancel);
    m_askingForData = false;
    if (answer != QMessageBox::Ok)
        return;
    const QString code = QString::fromUtf8(sysPara->para.deviceCode, int(qstrnlen(sysPara->para.deviceCode, 10)));
    m_printNet->PrintNetGetData(fetchAddress(), code);
    ui->messege_info_label->setText(tr("获取数据中..."));
}

void NetworkManager::onfinish_get_json()
{
    if (!sysPara)
        return;
    m_printNet->getJson_data(&sysPara->jsonData);
    m_planReported = false;
    if (m_firstFetch) {
        m_firstFetch = false;
        scheduleServerTick();
    }
    ui->messege_info_label->setText(m_printNet->getMessege());
    emit updateJSONData();
}

// The 1 s server timer, on the clock service so timed tests need not wait.
void NetworkManager::scheduleServerTick()
{
    ClockService::instance().singleShot(1000, this, [this] {
        onjson_timer_handler();
        scheduleServerTick();
    });
}

QString NetworkManager::pendingFullText() const
{
    return tr("未上报的已用码已达%1条，上报完成前不能获取新数据").arg(m_printNet->pendingCount());
}

void NetworkManager::ShowNet_dataMessege() { ui->messege_info_label->setText(m_printNet->getMessege()); }

void NetworkManager::onjson_server_error() {}

void NetworkManager::onjson_timer_handler()
{
    if (!sysPara)
        return;
    ++m_serverTicks;
    ui->messege_info_label->setText(m_printNet->pendingFull() ? pendingFullText() : m_printNet->getMessege());
    m_printNet->retryPending(reportAddress(UsedCodePath));
    // The total the screen shows: the stored count and the FPGA's count of this run.
    const quint32 produced = quint32(sysPara->para.planCounter) + sysPara->status.fpgaStatus.totalCount;
    if (produced != 0 && produced >= quint32(sysPara->jsonData.ProductPlanQty)) {
        // One used-code report per task, carrying the task's planned quantity; a failed one
        // stays kept and is sent again.
        if (!m_planReported)
            m_printNet->postUsedCode(reportAddress(UsedCodePath), sysPara->jsonData.ProductPlanQty);
        m_planReported = true;
        // Clear what the check adds up: the FPGA's product count and counter 3 (17) with its
        // running total (bit 1), and the stored total.
        sysPara->devOp->clearProductCnt(17 | 2);
        sysPara->para.planCounter = 0;
        emit net_stopPrint();
        ui->messege_info_label->setText(tr("上报数据中..."));
        if (sysPara->jsonData.TaskSwitchingMode == 1)
            on_GetJsonpushButton_clicked();
    }
    if (m_serverTicks >= 20) {
        m_serverTicks = 0;
        m_printNet->postState(reportAddress(StatePath));
        ui->messege_info_label->setText(tr("上报数据中..."));
    }
}
