#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class VpnEdge;

// The VPN address dialog: the supernode's and the coder's own address in the virtual network,
// one octet a field, and new community and key texts. The stored community and key are never
// shown; a text field left empty keeps the stored value. OK stores the settings and starts the
// window's one edge client again.
class DlgInputAddr : public QDialog {
    Q_OBJECT
public:
    explicit DlgInputAddr(QWidget *parent = nullptr);
    ~DlgInputAddr() override;

    // The client the dialog starts; not owned.
    void setVpnEdge(VpnEdge *vpn) { m_vpn = vpn; }
    // The stored addresses into the fields.
    void loadAddresses();
    // Starts the client with the stored settings; never waits for it.
    void vpnConnect();
    // Shows and enables (true) or hides and disables the two address rows with their labels.
    void setNodeIpAndPrivateIp(bool on);

    quint32 superNodeAddress() const;   // first octet in the most significant byte
    quint32 edgeAddress() const;

    struct Widgets {
        QLabel *labelSuperNode = nullptr;
        QSpinBox *superNodeIp[4] = {};   // superNodeIp0 ... superNodeIp3 (first octet)
        QLabel *labelEdge = nullptr;
        QSpinBox *edgeIp[4] = {};        // edgeIp0 ... edgeIp3 (first octet)
        QLabel *labelCommunity = nullptr;
        QLineEdit *lineEditCommunity = nullptr;
        QLabel *labelKey = nullptr;
        QLineEdit *lineEditKey = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    };
    Widgets *ui = nullptr;

public slots:
    void accept() override;
    void done(int result) override;

private:
    VpnEdge *m_vpn = nullptr;
};
