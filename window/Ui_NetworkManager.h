/*
 * Holds the widget pointers of the network form and the two methods that serve them. setupUi()
 * creates the widgets and must run first; retranslateUi() then rewrites their texts whenever
 * needed.
 */
#pragma once

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

// The network page's form: wired LAN and production server on the left, Wi-Fi on the right.
class Ui_NetworkManager {
    // Gives this plain class a tr() whose translations are looked up under the context
    // NetworkManager.
    Q_DECLARE_TR_FUNCTIONS(NetworkManager)

public:
    // The pointers have no initial value, so nothing may read them before setupUi(). The form
    // passed there owns the widgets.
    QLabel *labelLan, *labelLanIP, *labelLanMask, *labelLanGW;
    QSpinBox *spinBoxLanIP3, *spinBoxLanIP2, *spinBoxLanIP1, *spinBoxLanIP0;
    QSpinBox *spinBoxLanMask3, *spinBoxLanMask2, *spinBoxLanMask1, *spinBoxLanMask0;
    QSpinBox *spinBoxLanGW3, *spinBoxLanGW2, *spinBoxLanGW1, *spinBoxLanGW0;
    QPushButton *pushButtonSetIP, *pushButtonSetCancel;
    QLabel *label, *label_2, *label_4;
    QLineEdit *deviceID_lineEdit, *SeverIP_lineEdit, *server_port_lineEdit;
    QPushButton *applicate_pushButton, *GetJsonpushButton;
    QRadioButton *TestradioButton, *radioButtonGetDataEnable;
    QCheckBox *checkBoxRemoveDigitCode, *checkBoxRemoveCode;
    QLabel *messege_info_label;

    QLabel *labelWiFi, *statusLabel, *textStatus, *SSIDLabel, *textSSID, *IPAddrLabel, *textIPAdrr;
    QLabel *networkLabel, *scanSSIDLabel, *authenticationLabel, *EncryptionLabel, *pskLabel, *passwordLabel;
    QComboBox *networkSelect, *scanSSIDSelect, *authSelect, *EncryptionSelect;
    QPushButton *pushButtonConnect, *pushButtonDisconnect, *pushButtonRemove, *pushButtonScan;
    QPushButton *pushButtonAddNetworkd;
    QLineEdit *pskEdit, *passwordEdit;

    // The given address becomes the starting text of SeverIP_lineEdit.
    void setupUi(QWidget *form, const QString &defaultServerAddress);
    void retranslateUi(QWidget *form);
};
