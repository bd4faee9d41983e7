/*
 * Runs the network settings page: the eth0 address, the production-server fields, and the cycle
 * that fetches print data and reports progress. Settings and counters live in the shared SysPara
 * record, so most handlers return at once until bindSysPara has supplied it. Wi-Fi calls are
 * handed on to NetworkWifi, which works on the same form. A fetch goes out through PrintNet and
 * comes back as a signal; the first one to finish starts a one-second tick that resends kept
 * reports, checks the produced count against the plan and posts the equipment state.
 */
#include "window/NetworkManager.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "net/Eth0Settings.h"
#include "net/PrintNet.h"
#include "net/SupplicantLink.h"
#include "window/NetworkWifi.h"
#include "window/Ui_NetworkManager.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/NetworkHelper.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

namespace {

// Limit in UTF-8 bytes, not characters: nine bytes hold nine ASCII letters but only three Chinese
// characters of three bytes each.
constexpr int DeviceCodeBytes = 9;
QString dotted(const quint8 o[4]) { return Eth0Settings::dotted(o); }


} // namespace

// The order matters: the form must be built before NetworkWifi receives it, and m_wifi must exist
// before authChanged(0), which is forwarded to it. Starting the Wi-Fi part comes last, because it
// writes status and networks into the form at once.
NetworkManager::NetworkManager(QWidget *parent) : QWidget(parent), ui(new Ui_NetworkManager)
{
    ui->setupUi(this, defaultServerAddress());
    m_wifi = std::make_unique<NetworkWifi>(this, ui);
    authChanged(0);
    // textActivated fires on a choice by the user, not on changes made by code. Refilling the list
    // in updateNetworks therefore sends no SELECT_NETWORK command.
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

    m_wifi->start();
}

NetworkManager::~NetworkManager()
{
    // Must come before the form is deleted, because the Wi-Fi part holds the same ui pointer. Left
    // to the member's own destruction, it would outlive the form.
    m_wifi.reset();   // closes the control connection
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
        // Runs later on this object's own thread, in spite of the slot's name. With the page as
        // context, the call is dropped if the page is destroyed within the second.
        QTimer::singleShot(1000, this, &NetworkManager::setEth0StaticIP_Thread);
    }
}

QString NetworkManager::getCurrentNetworkIP() const { return Eth0Settings::currentAddress(); }

QByteArray NetworkManager::interfacesText(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    return Eth0Settings::interfacesText(address, gateway, mask);
}

bool NetworkManager::setEth0StaticIP() { return Eth0Settings::setDefaultStatic(); }

void NetworkManager::setEth0StaticIP_Thread()
{
    // The tests run from left to right, so eth0 is left alone while no record is bound or while an
    // edit is in progress.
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
    // The server fields are filled on the first refresh only. Later refreshes would otherwise
    // overwrite what the operator is typing before it is applied.
    if (!m_serverFieldsLoaded) {
        m_serverFieldsLoaded = true;
        // The length is capped, so a code that fills all nine bytes needs no terminator to be read
        // correctly.
        ui->deviceID_lineEdit->setText(QString::fromUtf8(para.deviceCode, int(qstrnlen(para.deviceCode, DeviceCodeBytes))));
        ui->SeverIP_lineEdit->setText(dotted(para.serverIp));
        ui->server_port_lineEdit->setText(QString::number(para.serverPort));
    }
    // setChecked does not emit clicked, the signal the handlers listen to. A refresh therefore
    // neither writes the flags back nor emits OpenNewFile.
    ui->checkBoxRemoveCode->setChecked(para.removeCode);
    ui->checkBoxRemoveDigitCode->setChecked(para.removeDigitCode);
    ui->radioButtonGetDataEnable->setChecked(para.getDataEnable);

    const NetworkHelper::Interface eth0 = NetworkHelper::eth0();
    // Without an address the spin boxes keep their present values instead of dropping to zero.
    if (!eth0.exists || eth0.address.isEmpty())
        return;
    // Text that does not split into exactly four parts leaves its boxes unchanged, so a missing
    // gateway does no harm to the row.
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

// Of the gateway boxes just the last is switched, since applyLanUIPara takes the other three
// octets from the address.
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
    // One button serves two steps, told apart by networkEditing: the first click unlocks the
    // boxes, the next one applies their values and locks them again.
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
    // Nothing typed is applied. The boxes show eth0's real values again after the next
    // updateSysStatusToUI that finds an address.
    sysPara->status.networkEditing = 0;
    setLanEditing(false);
}

void NetworkManager::applyLanUIPara()
{
    // Without the interface nothing is applied, though the caller still ends the edit.
    if (!NetworkHelper::eth0().exists)
        return;
    const quint8 address[4] = {quint8(ui->spinBoxLanIP3->value()), quint8(ui->spinBoxLanIP2->value()),
                               quint8(ui->spinBoxLanIP1->value()), quint8(ui->spinBoxLanIP0->value())};
    const quint8 mask[4] = {quint8(ui->spinBoxLanMask3->value()), quint8(ui->spinBoxLanMask2->value()),
                            quint8(ui->spinBoxLanMask1->value()), quint8(ui->spinBoxLanMask0->value())};
    const quint8 gateway[4] = {address[0], address[1], address[2], quint8(ui->spinBoxLanGW0->value())};
    Eth0Settings::apply(address, gateway, mask);
}

void NetworkManager::on_applicate_pushButton_clicked()
{
    if (!sysPara)
        return;
    quint8 address[4];
    bool portOk = false;
    const uint port = ui->server_port_lineEdit->text().trimmed().toUInt(&portOk, 10);
    // Address and port are both checked before anything is stored, so bad input leaves the record
    // as it was. The upper bound matters because the port is kept in 16 bits: 70000 would turn
    // into 4464.
    if (!Eth0Settings::parseAddress(ui->SeverIP_lineEdit->text(), address) || !portOk || port > 65535) {
        MessageBoxService::information(this, tr("提示"), tr("IP设置错误!"));
        return;
    }
    SysParaRecord &para = sysPara->para;
    std::memcpy(para.serverIp, address, 4);
    // The whole field is cleared first, because the copy below adds no terminator. Without this,
    // storing "ABC" over "ABCDEFGHI" would still read back as "ABCDEFGHI".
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
    // Emitted after the flag is stored, so a receiver that reads the record sees the new value.
    // The flag itself is changed in memory here, not saved to the file.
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
    // One bit decides for the whole server group and the other bits are ignored: 0x20001 shows the
    // widgets, 0x1 hides them. Hiding does not change their contents or check states.
    const bool show = bits & AUTH_SERVER_DATA;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->GetJsonpushButton, ui->messege_info_label, ui->label, ui->deviceID_lineEdit, ui->label_2,
             ui->SeverIP_lineEdit, ui->label_4, ui->server_port_lineEdit, ui->TestradioButton,
             ui->checkBoxRemoveDigitCode, ui->applicate_pushButton, ui->checkBoxRemoveCode,
             ui->radioButtonGetDataEnable})
        w->setVisible(show);
}

// ---------------------------------------------------------------------------------------------
// Wi-Fi (the supplicant's control interface, in its own part)

QString NetworkManager::loggable(const char *cmd) { return SupplicantLink::loggable(cmd); }

// From here on the page forwards to NetworkWifi, so signal connections and outside callers can go
// on using the page's own slots.
bool NetworkManager::supplicantAvailable() const { return m_wifi->supplicantAvailable(); }
int NetworkManager::ctrlRequest(const char *cmd, char *buf, size_t *buflen) { return m_wifi->ctrlRequest(cmd, buf, buflen); }
void NetworkManager::updateStatus() { m_wifi->updateStatus(); }
void NetworkManager::updateResults() { m_wifi->updateResults(); }
void NetworkManager::updateNetworks() { m_wifi->updateNetworks(); }
void NetworkManager::selectSSID(const QString &) {}
void NetworkManager::selectNetwork(const QString &sel) { m_wifi->selectNetwork(sel); }
void NetworkManager::scan() {}
void NetworkManager::processMsg(char *msg) { m_wifi->processMsg(msg); }
void NetworkManager::receiveMsgs() { m_wifi->receiveMsgs(); }
int NetworkManager::setNetworkParam(int id, const char *field, const char *value, bool quote)
{
    return m_wifi->setNetworkParam(id, field, value, quote);
}
void NetworkManager::addNetwork() { m_wifi->addNetwork(); }
void NetworkManager::triggerUpdate() { m_wifi->triggerUpdate(); }
void NetworkManager::authChanged(int sel) { m_wifi->authChanged(sel); }
void NetworkManager::ping() { m_wifi->ping(); }
void NetworkManager::removeNetwork() { m_wifi->removeNetwork(); }
void NetworkManager::on_scanSSIDSelect_activated(const QString &ssid) { m_wifi->on_scanSSIDSelect_activated(ssid); }
void NetworkManager::on_pushButtonScan_pressed() { m_wifi->on_pushButtonScan_pressed(); }
void NetworkManager::on_pushButtonConnect_pressed() { m_wifi->on_pushButtonConnect_pressed(); }
void NetworkManager::on_pushButtonDisconnect_pressed() { m_wifi->on_pushButtonDisconnect_pressed(); }
void NetworkManager::on_pushButtonAddNetworkd_pressed() { m_wifi->addNetwork(); }
void NetworkManager::on_pushButtonRemove_pressed() { m_wifi->removeNetwork(); }

// ---------------------------------------------------------------------------------------------
// Production server

namespace {
// Paths start with a slash and are appended directly to host and port. In test mode the word
// "Test" is added to the end, so they must not gain a trailing slash or query.
const char *const FetchPath = "/VORMS/APSServer/ECode/GetProductUniqueCode";
const char *const UsedCodePath = "/VORMS/APSServer/ECode/UsedProductUniqueCode";
const char *const StatePath = "/VORMS/APSServer/ECode/SubmitEquipmentCurrentState";

// Asked anew for each address, so a change of the HTTPS setting takes effect with the next
// request.
QString scheme() { return PrintNet::useHttps() ? QStringLiteral("https://") : QStringLiteral("http://"); }
} // namespace

QString NetworkManager::fetchAddress() const
{
    // Test mode reads nothing from the record, so it yields an address even before bindSysPara. In
    // normal mode an unbound record gives an empty string.
    if (ui->TestradioButton->isChecked())
        return scheme() + PrintNet::testServerAddress() + FetchPath + "Test";
    if (!sysPara)
        return {};
    return scheme() + dotted(sysPara->para.serverIp) + ':' + QString::number(sysPara->para.serverPort) + FetchPath;
}

QString NetworkManager::reportAddress(const char *path) const
{
    // Test mode changes just the path here; host and port still come from the fields.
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
    // Covers only the time the question is open. It must be cleared on either answer, or later
    // requests would be dropped for good.
    m_askingForData = true;
    const auto answer = MessageBoxService::question(this, tr("提示"), tr("是否去获取数据!"),
                                                    MessageBoxService::Ok | MessageBoxService::Cancel);
    m_askingForData = false;
    if (answer != MessageBoxService::Ok)
        return;
    const QString code = QString::fromUtf8(sysPara->para.deviceCode, int(qstrnlen(sysPara->para.deviceCode, 10)));
    m_printNet->PrintNetGetData(fetchAddress(), code);
    ui->messege_info_label->setText(tr("获取数据中..."));
}

void NetworkManager::onfinish_get_json()
{
    if (!sysPara)
        return;
    // The new task goes into the shared record first, because the tick compares against its
    // quantity and the receivers of updateJSONData are told last.
    m_printNet->getJson_data(&sysPara->jsonData);
    // A new task may send its own used-code report again.
    m_planReported = false;
    // The tick renews itself once started. Starting it after each fetch would run several chains
    // side by side and make the twenty-tick state report come too early.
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
    // A single shot renewed after the handler, not a repeating timer. The handler can wait for the
    // operator's answer to the fetch question, and no further tick from this chain arrives until
    // it returns.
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
    // The notice about full reports takes precedence over PrintNet's last message, since it
    // explains why a fetch is refused.
    ui->messege_info_label->setText(m_printNet->pendingFull() ? pendingFullText() : m_printNet->getMessege());
    m_printNet->retryPending(reportAddress(UsedCodePath));
    // The total the screen shows: the stored count and the FPGA's count of this run.
    const quint32 produced = quint32(sysPara->para.planCounter) + sysPara->status.fpgaStatus.totalCount;
    // With a plan of 500, a stored 300 and an FPGA count of 200 reach the goal. The test for zero
    // keeps a plan quantity of 0 from finishing the task on each tick before anything is printed.
    if (produced != 0 && produced >= quint32(sysPara->jsonData.ProductPlanQty)) {
        // One used-code report per task, carrying the task's planned quantity; a failed one
        // stays kept and is sent again.
        if (!m_planReported)
            m_printNet->postUsedCode(reportAddress(UsedCodePath), sysPara->jsonData.ProductPlanQty);
        // Stays set until the next fetch finishes. If the count reaches the plan again before
        // that, printing is stopped again but no second report is created.
        m_planReported = true;
        // Clear what the check adds up: the FPGA's product count and counter 3 (17) with its
        // running total (bit 1), and the stored total.
        sysPara->devOp->clearProductCnt(17 | 2);
        sysPara->para.planCounter = 0;
        emit net_stopPrint();
        ui->messege_info_label->setText(tr("上报数据中..."));
        // Mode 1 goes straight on to the next task through the same handler as the button, so the
        // limit on waiting reports and the operator's question apply here too.
        if (sysPara->jsonData.TaskSwitchingMode == 1)
            on_GetJsonpushButton_clicked();
    }
    // The counter is raised before this test, so the state goes out on the twentieth tick, roughly
    // every 20 seconds, and later if a dialog has held up the ticks.
    if (m_serverTicks >= 20) {
        m_serverTicks = 0;
        m_printNet->postState(reportAddress(StatePath));
        ui->messege_info_label->setText(tr("上报数据中..."));
    }
}
