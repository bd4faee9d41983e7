/*
 * Drives the Wi-Fi half of the network page by sending text commands to wpa_supplicant through
 * SupplicantLink and writing the replies into the page's form. Two things trigger refreshes: a
 * periodic ping, which also reopens a lost connection, and event messages, which mark the state as
 * stale so that the next ping reads it again. The network list is read again only while
 * m_networkMayHaveChanged is set. Scan results are kept in a table, from which a chosen SSID
 * presets the authentication and encryption boxes that addNetwork later reads.
 */
#include "window/NetworkWifi.h"

#include "net/SupplicantLink.h"
#include "platform/MessageBoxService.h"
#include "window/NetworkManager.h"
#include "window/Ui_NetworkManager.h"

#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cctype>
#include <cstring>

#include <wpa_ctrl.h>

namespace {

// Ping interval while the page is visible; the longer one below applies while it is hidden. ping()
// switches between them.
constexpr int PingShownMs = 3000;
constexpr int PingHiddenMs = 20000;
// A scan list is read with one request per entry, each waiting for its reply. This count and the
// time budget below limit how long the page can stand still.
constexpr int MaxBssRequests = 64;
constexpr int ScanReadBudgetMs = 3000;
// A key or password field holding exactly this text means "leave the secret as it is": addNetwork
// then sends no value for it.
const char *const KeyConfigured = "[key is configured]";

// A null proto means that no proto parameter is sent for the mode.
struct AuthMode {
    const char *keyMgmt;
    const char *proto;
};
// Indexed by the position in authSelect. The numbers in authChanged, on_scanSSIDSelect_activated
// and addNetwork rely on the same order: index 6, for example, is WPA-PSK with WPA2. Move an entry
// and all of them must follow.
const AuthMode authModes[8] = {
    {"NONE", nullptr}, {"NONE", nullptr}, {"NONE", nullptr}, {"IEEE8021X", nullptr},
    {"WPA-PSK", "WPA"}, {"WPA-EAP", "WPA"}, {"WPA-PSK", "WPA2"}, {"WPA-EAP", "WPA2"},
};

// A secret the supplicant can take between quotation marks: no '"', no control character.
bool quotable(const QString &text)
{
    for (const QChar c : text)
        if (c == '"' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

// Empty text passes; addNetwork asks this of 64-character keys only.
bool isHex(const QString &text)
{
    for (const QChar c : text)
        if (!isxdigit(c.toLatin1()))
            return false;
    return true;
}

} // namespace

// Created without a QObject parent, because the page owns it through a unique_ptr and decides when
// it goes.
NetworkWifi::NetworkWifi(NetworkManager *pageArg, Ui_NetworkManager *uiArg)
    : QObject(nullptr), page(pageArg), ui(uiArg), m_link(new SupplicantLink(this))
{
    connect(m_link, &SupplicantLink::messageReceived, this, [this](char *msg) { processMsg(msg); });
}

NetworkWifi::~NetworkWifi() { m_link->close(); }

void NetworkWifi::start()
{
    m_pingTimer = new QTimer(this);
    m_pingTimer->setInterval(PingShownMs);
    // The timer calls the page's slot, which forwards to ping() below.
    connect(m_pingTimer, &QTimer::timeout, page, &NetworkManager::ping);
    if (m_link->open(nullptr) < 0) {
        qDebug() << "Failed to open control connection to wpa_supplicant.";
        // Not fatal: the flag holds back scans and list refreshes until ping() manages to open the
        // connection.
        m_supplicantUnavailable = true;
    } else {
        updateStatus();
        // updateNetworks returns at once unless this is set, so it has to come first.
        m_networkMayHaveChanged = true;
        updateNetworks();
    }
    // Started even after a failed open, since the ping is what tries again.
    m_pingTimer->start();
}

int NetworkWifi::ctrlRequest(const char *cmd, char *buf, size_t *buflen)
{
    return m_link->ctrlRequest(cmd, buf, buflen);
}

// A null reply is passed where the answer does not matter. Callers give 2047 as room for listings
// and 9 or 10 for short answers such as OK.
bool NetworkWifi::request(const QByteArray &cmd, QByteArray *reply, size_t room)
{
    return m_link->request(cmd, reply, room);
}

// Texts use NetworkManager::tr so that they are looked up in the page's translation context.
// States not listed here show as Unknown.
QString NetworkWifi::stateText(const QString &state)
{
    if (state == QLatin1String("DISCONNECTED")) return NetworkManager::tr("Disconnected");
    if (state == QLatin1String("INACTIVE")) return NetworkManager::tr("Inactive");
    if (state == QLatin1String("SCANNING")) return NetworkManager::tr("Scanning");
    if (state == QLatin1String("AUTHENTICATING")) return NetworkManager::tr("Authenticating");
    if (state == QLatin1String("ASSOCIATING")) return NetworkManager::tr("Associating");
    if (state == QLatin1String("ASSOCIATED")) return NetworkManager::tr("Associated");
    if (state == QLatin1String("4WAY_HANDSHAKE")) return NetworkManager::tr("4-Way Handshake");
    if (state == QLatin1String("GROUP_HANDSHAKE")) return NetworkManager::tr("Group Handshake");
    if (state == QLatin1String("COMPLETED")) {
        // A side effect of reading the state: the DHCP client is checked on each status refresh
        // that finds the link completed.
        SupplicantLink::checkDhcpClient();
        return NetworkManager::tr("Completed");
    }
    return NetworkManager::tr("Unknown");
}

void NetworkWifi::updateStatus()
{
    // Restarts the countdown in ping(): the next routine refresh comes after ten answered pings,
    // about 30 seconds while the page is visible.
    m_pingsToStatusUpdate = 10;
    QByteArray reply;
    if (!m_link->isOpen() || !request("STATUS", &reply, 2047)) {
        ui->textStatus->setText(NetworkManager::tr("Could not get status from wpa_supplicant"));
        ui->textSSID->clear();
        ui->textIPAdrr->clear();
        return;
    }
    // These record which fields the reply held, so that a label whose field is absent is cleared
    // instead of showing an old value.
    bool haveStatus = false, haveSsid = false, haveIp = false;
    QString status, mode;
    for (const QByteArray &line : reply.split('\n')) {
        // Split at the first '=' only, so an SSID that contains one survives: "ssid=a=b" gives the
        // value "a=b". Comparing whole keys also keeps "bssid" apart from "ssid".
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
    // Joined after the loop, so the order of wpa_state and mode in the reply does not matter. The
    // result reads like "Completed (station)".
    if (haveStatus && !mode.isEmpty())
        ui->textStatus->setText(status + " (" + mode + ")");
    if (!haveStatus)
        ui->textStatus->clear();
    if (!haveSsid)
        ui->textSSID->clear();
    if (!haveIp)
        ui->textIPAdrr->clear();
}

void NetworkWifi::updateNetworks()
{
    if (m_supplicantUnavailable || !m_networkMayHaveChanged)
        return;
    ui->networkSelect->clear();
    if (!m_link->isOpen())
        return;
    QByteArray reply;
    if (!request("LIST_NETWORKS", &reply, 2047))
        return;
    // The first line holds the column headings and is skipped.
    const int nl = int(reply.indexOf('\n'));
    if (nl < 0)
        return;
    int current = -1, firstEnabled = -1;
    for (const QByteArray &line : reply.mid(nl + 1).split('\n')) {
        const QList<QByteArray> cols = line.split('\t');
        // Ends at the empty piece after the last line break. The columns are id, SSID, BSSID and
        // flags, separated by tabs.
        if (cols.size() < 4)
            break;
        const QByteArray &flags = cols[3];
        if (flags.contains("[DISABLED][P2P-PERSISTENT]"))
            continue;
        // The number before the colon is the supplicant's network id. selectNetwork and
        // removeNetwork parse it back out, so this format must stay in step with them.
        ui->networkSelect->addItem(QString::fromUtf8(cols[0]) + ": " + QString::fromUtf8(cols[1]));
        const int index = ui->networkSelect->count() - 1;
        // The network in use is preselected; failing that, the first one that is not disabled.
        if (flags.contains("[CURRENT]"))
            current = index;
        else if (firstEnabled < 0 && !flags.contains("[DISABLED]"))
            firstEnabled = index;
    }
    if (ui->networkSelect->count() > 1)
        ui->networkSelect->addItem(NetworkManager::tr("Select any network"));
    if (current < 0)
        current = firstEnabled;
    if (current >= 0)
        ui->networkSelect->setCurrentIndex(current);
    // Cleared only after a complete read. The early returns above leave it set, so a failed
    // request is repeated on the next refresh.
    m_networkMayHaveChanged = false;
}

void NetworkWifi::selectNetwork(const QString &sel)
{
    const int colon = int(sel.indexOf(':'));
    bool ok = false;
    // "3: office" selects network 3. An entry without a leading number, such as "Select any
    // network", falls back to "any".
    const int id = colon > 0 ? sel.left(colon).toInt(&ok) : -1;
    const QByteArray cmd = "SELECT_NETWORK " + (ok ? QByteArray::number(id) : QByteArray("any"));
    request(cmd, nullptr, 10);
    triggerUpdate();
}

void NetworkWifi::triggerUpdate()
{
    updateStatus();
    m_networkMayHaveChanged = true;
    updateNetworks();
}

void NetworkWifi::processMsg(char *msg)
{
    const char *pos = msg;
    // Events can carry a priority in front, as in "<3>CTRL-EVENT-CONNECTED"; the comparisons below
    // need the text after it.
    if (*pos == '<') {
        const char *end = std::strchr(pos, '>');
        if (end)
            pos = end + 1;
    }
    // Zero makes the next answered ping refresh the status, and the flag lets it reload the
    // network list too.
    m_pingsToStatusUpdate = 0;
    m_networkMayHaveChanged = true;
    // Requests from the supplicant for credentials are not answered here.
    if (std::strncmp(pos, "CTRL-REQ-", 9) == 0)
        return;
    if (std::strncmp(pos, WPA_EVENT_SCAN_RESULTS, std::strlen(WPA_EVENT_SCAN_RESULTS)) == 0) {
        // The supplicant also reports scans that nobody asked for on this page. Ignoring them
        // keeps the list from being cleared while the operator is choosing.
        if (m_scanRequested) {
            m_scanRequested = false;
            updateResults();
        }
    } else if (std::strncmp(pos, WPA_EVENT_DISCONNECTED, std::strlen(WPA_EVENT_DISCONNECTED)) == 0) {
        ui->textStatus->setText(NetworkManager::tr("Disconnected"));
    } else if (std::strncmp(pos, WPA_EVENT_CONNECTED, std::strlen(WPA_EVENT_CONNECTED)) == 0) {
        ui->textStatus->setText(NetworkManager::tr("Connected"));
    }
}

void NetworkWifi::receiveMsgs() { m_link->receiveMessages(); }

void NetworkWifi::on_pushButtonScan_pressed()
{
    if (m_supplicantUnavailable)
        return;
    request("SCAN", nullptr, 10);
    // The list is not read here but when the results event arrives in processMsg.
    m_scanRequested = true;
}

void NetworkWifi::updateResults()
{
    ui->scanSSIDSelect->clear();
    m_scanTable.clear();
    QElapsedTimer budget;
    budget.start();
    for (int n = 0; n < MaxBssRequests && budget.elapsed() < ScanReadBudgetMs; ++n) {
        QByteArray reply;
        if (!request("BSS " + QByteArray::number(n), &reply, 2047))
            break;
        // An empty or FAIL reply means there is no entry with this number, which ends the list.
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
        // The column order is fixed: on_scanSSIDSelect_activated reads the flags at index 4.
        m_scanTable.insert(ssid, {ssid, bssid, freq, qual, flags});
        if (bssid.isEmpty())
            break;
    }
}

void NetworkWifi::on_scanSSIDSelect_activated(const QString &ssid)
{
    updateStatus();
    updateNetworks();
    if (!m_scanTable.contains(ssid))
        return;
    const QString flags = m_scanTable.value(ssid).value(4);
    int auth = 0, encr = 0;
    // Stronger choices are tested first. A network flagged "[WPA-PSK-TKIP][WPA2-PSK-CCMP]" gets
    // mode 6, and the CCMP test below then gives encryption index 1.
    if (flags.contains("[WPA2-EAP")) auth = 7;
    else if (flags.contains("[WPA-EAP")) auth = 5;
    else if (flags.contains("[WPA2-PSK")) auth = 6;
    else if (flags.contains("[WPA-PSK")) auth = 4;
    if (flags.contains("-CCMP")) {
        encr = 1;
    } else if (flags.contains("-TKIP")) {
        encr = 0;
    } else if (flags.contains("WEP")) {
        // Index 1 means WEP here, not CCMP, because authChanged fills the box with None and WEP
        // for modes up to 3.
        encr = 1;
        if (auth == 0)
            auth = 1;
    }
    ui->authSelect->setCurrentIndex(auth);
    // Called by hand, since setCurrentIndex does not emit activated. It rebuilds the encryption
    // box, so the encryption index can only be set afterwards.
    authChanged(auth);
    ui->EncryptionSelect->setCurrentIndex(encr);
}

void NetworkWifi::authChanged(int sel)
{
    const unsigned mode = unsigned(sel);
    ui->EncryptionSelect->setEnabled(mode > 2);
    // addNetwork reads these enabled states to decide whether a key or password is used, so they
    // are more than a visual cue.
    ui->pskEdit->setEnabled(mode == 4 || mode == 6);
    ui->passwordEdit->setEnabled(mode == 3 || mode == 5 || mode == 7);
    ui->EncryptionSelect->clear();
    if (mode > 3) {
        ui->EncryptionSelect->addItem(NetworkManager::tr("TKIP"));
        ui->EncryptionSelect->addItem(NetworkManager::tr("CCMP"));
        // WPA2 modes start with CCMP, WPA modes with TKIP. The item order matters: addNetwork
        // takes index 0 as TKIP.
        ui->EncryptionSelect->setCurrentIndex(mode == 6 || mode == 7 ? 1 : 0);
    } else {
        ui->EncryptionSelect->addItem(NetworkManager::tr("None"));
        ui->EncryptionSelect->addItem(NetworkManager::tr("WEP"));
        ui->EncryptionSelect->setCurrentIndex(mode == 0 ? 0 : 1);
    }
}

int NetworkWifi::setNetworkParam(int id, const char *field, const char *value, bool quote)
{
    return m_link->setNetworkParam(id, field, value, quote);
}

void NetworkWifi::addNetwork()
{
    const int mode = ui->authSelect->currentIndex();
    const QString psk = ui->pskEdit->text();
    const QString password = ui->passwordEdit->text();
    const bool pskUsed = ui->pskEdit->isEnabled() && psk != QLatin1String(KeyConfigured);
    if (mode == 4 || mode == 6) {
        // Length tells the two forms apart: 8 to 63 characters are a passphrase, exactly 64 must
        // be a raw key in hex digits. The placeholder text has 19 characters and so passes.
        const bool hexKey = psk.size() == 64;
        if (psk.size() < 8 || psk.size() > 64 || (hexKey && !isHex(psk))) {
            MessageBoxService::warning(page, NetworkManager::tr("WPA Pre-Shared Key Error"),
                NetworkManager::tr("WPA-PSK requires a passphrase of 8 to 63 characters\nor 64 hex digit PSK"));
            ui->pskEdit->setFocus();
            return;
        }
    }
    // The secrets are sent between quotation marks, so one inside the text would end the value
    // early. These checks come before ADD_NETWORK, so refused input leaves no half-built network
    // behind.
    if ((pskUsed && !quotable(psk)) || (ui->passwordEdit->isEnabled() && !quotable(password))
        || password.toUtf8().size() > 128) {
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"),
            NetworkManager::tr("Key and password may not hold quotation marks or control characters."));
        return;
    }
    const QByteArray ssid = ui->scanSSIDSelect->currentText().toUtf8();
    // The limit counts bytes: eleven Chinese characters of three bytes each make 33 and are
    // refused.
    if (ssid.isEmpty() || ssid.size() > 32) {
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"), NetworkManager::tr("Choose a network of 1 to 32 bytes from the scan."));
        return;
    }
    QByteArray reply;
    // The reply is the new network's id as text. A failure reads FAIL, hence the test for 'F'.
    if (!request("ADD_NETWORK", &reply, 9) || reply.startsWith('F')) {
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"), NetworkManager::tr("Failed to add network to wpa_supplicant\nconfiguration."));
        return;
    }
    const int id = reply.trimmed().toInt();
    // The SSID is broadcast by any radio nearby: sent as hex, never inside quotes.
    setNetworkParam(id, "ssid", ssid.toHex().constData(), false);
    // This is what separates modes 1 and 2, which both use key management NONE.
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
    // A 64-digit key goes without quotes so that it is taken as hex; a passphrase needs them.
    if (pskUsed)
        setNetworkParam(id, "psk", psk.toUtf8().constData(), psk.size() != 64);
    setNetworkParam(id, "phase2", "NULL", false);
    setNetworkParam(id, "identity", "NULL", false);
    // Three outcomes: a usable password is sent in quotes, an empty field sets NULL, and the
    // placeholder or a disabled field with text sends nothing.
    if (ui->passwordEdit->isEnabled() && !password.isEmpty() && password != QLatin1String(KeyConfigured))
        setNetworkParam(id, "password", password.toUtf8().constData(), true);
    else if (password.isEmpty())
        setNetworkParam(id, "password", "NULL", false);
    setNetworkParam(id, "ca_cert", "NULL", false);
    setNetworkParam(id, "id_str", "NULL", false);

    reply.clear();
    const bool enabled = request("ENABLE_NETWORK " + QByteArray::number(id), &reply, 10) && reply.startsWith("OK");
    if (!enabled)
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"), NetworkManager::tr("Failed to enable network in wpa_supplicant\nconfiguration."));
    triggerUpdate();
    if (enabled) {
        // Saved only once the network has been enabled. keepConfigPrivate follows the save because
        // SAVE_CONFIG writes the configuration file anew.
        request("SAVE_CONFIG", nullptr, 10);
        SupplicantLink::keepConfigPrivate();
    }
}

void NetworkWifi::removeNetwork()
{
    const QString entry = ui->networkSelect->currentText();
    const int colon = int(entry.indexOf(':'));
    bool ok = false;
    // Entries without a leading id, such as "Select any network", cannot be removed and end in the
    // warning below.
    const int id = colon > 0 ? entry.left(colon).toInt(&ok) : -1;
    if (!ok) {
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"), NetworkManager::tr("Choose a configured network to remove."));
        return;
    }
    const int answer = MessageBoxService::showCustom(page, MessageBoxService::Question, NetworkManager::tr("wpa_gui"),
        NetworkManager::tr("This will permanently remove the network\nfrom the configuration. Do you really want\nto remove this network?"),
        {NetworkManager::tr("Yes"), NetworkManager::tr("No")}, 0);
    // The answer is the button's index, with Yes at 0; anything else leaves the network in place.
    if (answer != 0)
        return;
    QByteArray reply;
    if (request("REMOVE_NETWORK " + QByteArray::number(id), &reply, 10) && reply.startsWith("OK")) {
        triggerUpdate();
        request("SAVE_CONFIG", nullptr, 10);
        SupplicantLink::keepConfigPrivate();
    } else {
        MessageBoxService::warning(page, NetworkManager::tr("wpa_gui"), NetworkManager::tr("Failed to remove network from wpa_supplicant\nconfiguration."));
    }
}

void NetworkWifi::ping()
{
    if (m_supplicantUnavailable) {
        // A supplicant missing at start is looked for again.
        if (m_link->open(nullptr) < 0)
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
            // The same interface is asked for again. The name is copied before open() runs, and a
            // null stands in for an empty one.
            const QByteArray iface = m_link->interfaceName().toUtf8();
            if (m_link->open(iface.isEmpty() ? nullptr : iface.constData()) >= 0) {
                qDebug() << "Reconnected successfully";
                m_pingsToStatusUpdate = -1;
                updateStatus();
                updateNetworks();
            }
        } else if (--m_pingsToStatusUpdate <= 0) {
            // Reached after ten answered pings, or on the next one when an event has set the
            // countdown to zero. The network list is reloaded only if it was marked as changed.
            updateStatus();
            updateNetworks();
        }
    }
    const int interval = page->isVisible() ? PingShownMs : PingHiddenMs;
    // Setting the interval of a running timer restarts it, so it is touched only when the page has
    // been shown or hidden since the last ping.
    if (m_pingTimer->interval() != interval)
        m_pingTimer->setInterval(interval);
}

void NetworkWifi::on_pushButtonConnect_pressed()
{
    // Dropping the link first makes REASSOCIATE build a fresh connection even if one is already
    // up.
    request("DISCONNECT", nullptr, 10);
    request("REASSOCIATE", nullptr, 10);
}

// The configured networks stay as they are; REASSOCIATE from the connect button brings the link
// back.
void NetworkWifi::on_pushButtonDisconnect_pressed() { request("DISCONNECT", nullptr, 10); }
