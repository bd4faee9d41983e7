/*
 * Lays out the network form at fixed pixel positions in an 800 by 560 area, without any layout
 * object. setupUi() creates each widget through make(), or octet() for the address boxes, with the
 * form as parent, so Qt deletes them along with it. It ends by calling retranslateUi(), which
 * gives the captions and also fills the authentication and encryption lists. retranslateUi() can
 * be called again after a language change, but only once setupUi() has set the widget pointers.
 */
#include "window/Ui_NetworkManager.h"

#include <QCoreApplication>

namespace {

// Every widget must take a QWidget parent in its constructor to be made here. Nothing moves the
// widgets when the form is resized, so a change to one rectangle means checking its neighbours by
// hand.
template <class W> W *make(QWidget *form, const char *name, int x, int y, int w, int h)
{
    auto *widget = new W(form);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The range is set before the value because a new QSpinBox stops at 99 and would cut 255 down to
// 99. The box starts disabled, so it shows its number but takes no input until other code enables
// it.
QSpinBox *octet(QWidget *form, const char *name, int x, int y, int max, int value)
{
    auto *box = make<QSpinBox>(form, name, x, y, 62, 36);
    box->setRange(0, max);
    box->setValue(value);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    box->setEnabled(false);
    return box;
}

} // namespace

void Ui_NetworkManager::setupUi(QWidget *form, const QString &defaultServerAddress)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("NetworkManager"));
    form->resize(800, 560);

    // Wired LAN.
    labelLan = make<QLabel>(form, "labelLan", 10, 6, 200, 30);
    labelLanIP = make<QLabel>(form, "labelLanIP", 10, 42, 60, 36);
    labelLanMask = make<QLabel>(form, "labelLanMask", 10, 84, 60, 36);
    labelLanGW = make<QLabel>(form, "labelLanGW", 10, 126, 60, 36);
    // Four boxes of 62 pixels at a step of 68 leave gaps of 6: they start at 72, 140, 208 and 276,
    // and the last ends at 338. The IP, mask and gateway rows share these columns.
    const int x0 = 72, dx = 68;
    // The suffix counts down from left to right, so 3 is the first number of the dotted address
    // and 0 the last.
    spinBoxLanIP3 = octet(form, "spinBoxLanIP3", x0, 42, 255, 0);
    spinBoxLanIP2 = octet(form, "spinBoxLanIP2", x0 + dx, 42, 255, 0);
    spinBoxLanIP1 = octet(form, "spinBoxLanIP1", x0 + 2 * dx, 42, 255, 0);
    // The last number of the address stops at 254, so 255 cannot be entered here; the other boxes
    // go up to 255.
    spinBoxLanIP0 = octet(form, "spinBoxLanIP0", x0 + 3 * dx, 42, 254, 0);
    // The mask starts as 255.255.255.0.
    spinBoxLanMask3 = octet(form, "spinBoxLanMask3", x0, 84, 255, 255);
    spinBoxLanMask2 = octet(form, "spinBoxLanMask2", x0 + dx, 84, 255, 255);
    spinBoxLanMask1 = octet(form, "spinBoxLanMask1", x0 + 2 * dx, 84, 255, 255);
    spinBoxLanMask0 = octet(form, "spinBoxLanMask0", x0 + 3 * dx, 84, 255, 0);
    spinBoxLanGW3 = octet(form, "spinBoxLanGW3", x0, 126, 255, 0);
    spinBoxLanGW2 = octet(form, "spinBoxLanGW2", x0 + dx, 126, 255, 0);
    spinBoxLanGW1 = octet(form, "spinBoxLanGW1", x0 + 2 * dx, 126, 255, 0);
    spinBoxLanGW0 = octet(form, "spinBoxLanGW0", x0 + 3 * dx, 126, 255, 1);
    pushButtonSetIP = make<QPushButton>(form, "pushButtonSetIP", 72, 170, 128, 40);
    pushButtonSetCancel = make<QPushButton>(form, "pushButtonSetCancel", 208, 170, 128, 40);
    // Cancel starts disabled together with the address boxes, while the button beside it can be
    // pressed from the start.
    pushButtonSetCancel->setEnabled(false);

    // Production server.
    label = make<QLabel>(form, "label", 10, 230, 90, 34);
    deviceID_lineEdit = make<QLineEdit>(form, "deviceID_lineEdit", 104, 230, 160, 34);
    deviceID_lineEdit->setText(QStringLiteral("1"));
    label_2 = make<QLabel>(form, "label_2", 10, 270, 90, 34);
    SeverIP_lineEdit = make<QLineEdit>(form, "SeverIP_lineEdit", 104, 270, 160, 34);
    SeverIP_lineEdit->setText(defaultServerAddress);
    label_4 = make<QLabel>(form, "label_4", 10, 310, 90, 34);
    server_port_lineEdit = make<QLineEdit>(form, "server_port_lineEdit", 104, 310, 160, 34);
    server_port_lineEdit->setText(QStringLiteral("8754"));
    applicate_pushButton = make<QPushButton>(form, "applicate_pushButton", 274, 230, 110, 40);
    GetJsonpushButton = make<QPushButton>(form, "GetJsonpushButton", 274, 276, 110, 40);
    TestradioButton = make<QRadioButton>(form, "TestradioButton", 274, 320, 110, 34);
    // Radio buttons with the same parent exclude one another by default. Without this, checking
    // this one would clear radioButtonGetDataEnable, and a click could not switch a checked one
    // off again. The other radio button needs the same call.
    TestradioButton->setAutoExclusive(false);
    TestradioButton->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 30px; height: 30px; }"));
    checkBoxRemoveDigitCode = make<QCheckBox>(form, "checkBoxRemoveDigitCode", 10, 352, 160, 34);
    checkBoxRemoveCode = make<QCheckBox>(form, "checkBoxRemoveCode", 176, 352, 140, 34);
    radioButtonGetDataEnable = make<QRadioButton>(form, "radioButtonGetDataEnable", 10, 390, 200, 34);
    radioButtonGetDataEnable->setAutoExclusive(false);
    messege_info_label = make<QLabel>(form, "messege_info_label", 10, 428, 380, 100);
    messege_info_label->setWordWrap(true);
    // Top alignment keeps a short message at the upper edge of the 100-pixel box; longer text
    // wraps downwards.
    messege_info_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Wi-Fi.
    const int wx = 410, lw = 110, fx = wx + 112, fw = 260;
    labelWiFi = make<QLabel>(form, "labelWiFi", wx, 6, 200, 30);
    statusLabel = make<QLabel>(form, "statusLabel", wx, 40, lw, 28);
    textStatus = make<QLabel>(form, "textStatus", fx, 40, fw, 28);
    SSIDLabel = make<QLabel>(form, "SSIDLabel", wx, 70, lw, 28);
    textSSID = make<QLabel>(form, "textSSID", fx, 70, fw, 28);
    IPAddrLabel = make<QLabel>(form, "IPAddrLabel", wx, 100, lw, 28);
    textIPAdrr = make<QLabel>(form, "textIPAdrr", fx, 100, fw, 28);
    networkLabel = make<QLabel>(form, "networkLabel", wx, 134, lw, 36);
    networkSelect = make<QComboBox>(form, "networkSelect", fx, 134, fw, 36);
    // The three buttons are 120 wide at a step of 126, so the last one also ends at 782.
    pushButtonConnect = make<QPushButton>(form, "pushButtonConnect", wx, 176, 120, 40);
    pushButtonDisconnect = make<QPushButton>(form, "pushButtonDisconnect", wx + 126, 176, 120, 40);
    pushButtonRemove = make<QPushButton>(form, "pushButtonRemove", wx + 252, 176, 120, 40);
    scanSSIDLabel = make<QLabel>(form, "scanSSIDLabel", wx, 230, lw, 36);
    // The list gives up 90 pixels to the Scan button: it ends at 692, and the button runs from 698
    // to 782, in line with the fields below.
    scanSSIDSelect = make<QComboBox>(form, "scanSSIDSelect", fx, 230, fw - 90, 36);
    pushButtonScan = make<QPushButton>(form, "pushButtonScan", fx + fw - 84, 230, 84, 36);
    authenticationLabel = make<QLabel>(form, "authenticationLabel", wx, 274, lw, 36);
    authSelect = make<QComboBox>(form, "authSelect", fx, 274, fw, 36);
    EncryptionLabel = make<QLabel>(form, "EncryptionLabel", wx, 318, lw, 36);
    EncryptionSelect = make<QComboBox>(form, "EncryptionSelect", fx, 318, fw, 36);
    pskLabel = make<QLabel>(form, "pskLabel", wx, 362, lw, 36);
    pskEdit = make<QLineEdit>(form, "pskEdit", fx, 362, fw, 36);
    // Characters are readable while they are typed and masked once editing ends. passwordEdit
    // behaves the same way.
    pskEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    passwordLabel = make<QLabel>(form, "passwordLabel", wx, 406, lw, 36);
    passwordEdit = make<QLineEdit>(form, "passwordEdit", fx, 406, fw, 36);
    passwordEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    pushButtonAddNetworkd = make<QPushButton>(form, "pushButtonAddNetworkd", fx, 452, fw, 40);

    // Comes last because it writes to widgets from all three groups.
    retranslateUi(form);
}

// The status texts, the message label and the line edits are not touched, so what they show
// survives a language change.
void Ui_NetworkManager::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Form"));
    labelLan->setText(tr("有线LAN"));
    labelLanIP->setText(tr("IP:"));
    labelLanMask->setText(tr("Mask:"));
    labelLanGW->setText(tr("GW:"));
    pushButtonSetIP->setText(tr("手动设定"));
    pushButtonSetCancel->setText(tr("取消"));
    label->setText(tr("设备码:"));
    label_2->setText(tr("服务IP:"));
    label_4->setText(tr("服务端口:"));
    applicate_pushButton->setText(tr("应用配置"));
    GetJsonpushButton->setText(tr("获取数据"));
    TestradioButton->setText(tr("测试"));
    checkBoxRemoveDigitCode->setText(tr("去掉数字码"));
    checkBoxRemoveCode->setText(tr("去掉QR码"));
    radioButtonGetDataEnable->setText(tr("主获取数据按钮"));

    labelWiFi->setText(tr("WiFi:"));
    statusLabel->setText(tr("Status:"));
    SSIDLabel->setText(tr("SSID:"));
    IPAddrLabel->setText(tr("IP:"));
    networkLabel->setText(tr("Network:"));
    pushButtonConnect->setText(tr("Connect"));
    pushButtonDisconnect->setText(tr("Disconnect"));
    pushButtonRemove->setText(tr("Remove"));
    scanSSIDLabel->setText(tr("ScanSSID"));
    pushButtonScan->setText(tr("Scan"));
    authenticationLabel->setText(tr("auth:"));
    EncryptionLabel->setText(tr("Encryption:"));
    pskLabel->setText(tr("PSK:"));
    passwordLabel->setText(tr("Password:"));
    pushButtonAddNetworkd->setText(tr("AddNetwork"));

    // clear() drops the selection, so the index is saved first. On the first call the list is
    // empty and the index is -1, which becomes 0; on a later call a saved 4 selects the fifth
    // entry again. Slots connected to the list's index change also run during this refill.
    const int auth = authSelect->currentIndex();
    authSelect->clear();
    // The selection is carried over by position, so the entries must keep this order in every
    // language.
    authSelect->addItems({tr("Plaintext (open / no authentication)"), tr("Static WEP (no authentication)"),
                          tr("Static WEP (Shared Key authentication)"), tr("IEEE 802.1X"),
                          tr("WPA-Personal (PSK)"), tr("WPA-Enterprise (EAP)"), tr("WPA2-Personal (PSK)"),
                          tr("WPA2-Enterprise (EAP)")});
    authSelect->setCurrentIndex(auth < 0 ? 0 : auth);
    // Filled only while empty, so a later call leaves both the entries and the selection as they
    // are.
    if (EncryptionSelect->count() == 0)
        EncryptionSelect->addItems({tr("None"), tr("WEP"), tr("TKIP"), tr("CCMP")});
}
