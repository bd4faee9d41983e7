/*
 * Builds the VPN address form and moves its values to and from the stored VpnEdge settings. An
 * address is one 32-bit number in the settings and four spin boxes on screen, and two helpers
 * convert between them. On OK, accept() loads the stored settings, lays the entered values over
 * them, saves, closes the dialog and then starts the client. Closing goes through done(), which
 * empties the text fields, so they must be read before that.
 */
#include "window/DlgInputAddr.h"

#include "net/VpnEdge.h"
#include "platform/MessageBoxService.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Index 3 is shifted in first and ends in the top byte: 192, 168, 1, 10 in boxes 3 to 0 give
// 0xC0A8010A. Nothing is masked, so the boxes' 0 to 255 range keeps octets from overlapping.
quint32 address(QSpinBox *const octets[4])
{
    quint32 a = 0;
    for (int i = 3; i >= 0; --i)
        a = (a << 8) | quint32(octets[i]->value());
    return a;
}

void showAddress(QSpinBox *const octets[4], quint32 a)
{
    for (int i = 0; i < 4; ++i)
        octets[i]->setValue(int((a >> (8 * i)) & 0xFF));
}

} // namespace

DlgInputAddr::DlgInputAddr(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    setObjectName(QStringLiteral("DlgInputAddr"));
    setWindowTitle(tr("VPN地址设置"));
    auto *grid = new QGridLayout(this);
    auto row = [this, grid](int r, QLabel *&label, const QString &text, const char *name, QSpinBox **octets) {
        label = new QLabel(text, this);
        grid->addWidget(label, r, 0);
        auto *line = new QHBoxLayout;
        // Counts down so that the first octet, index 3, stands leftmost, as addresses are read.
        for (int i = 3; i >= 0; --i) {
            octets[i] = new QSpinBox(this);
            octets[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
            octets[i]->setRange(0, 255);
            line->addWidget(octets[i]);
        }
        grid->addLayout(line, r, 1);
    };
    row(0, ui->labelSuperNode, tr("超级节点地址:"), "superNodeIp", ui->superNodeIp);
    row(1, ui->labelEdge, tr("本机VPN地址:"), "edgeIp", ui->edgeIp);
    auto text = [this, grid](int r, QLabel *&label, const QString &caption, QLineEdit *&edit, const char *name) {
        label = new QLabel(caption, this);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setEchoMode(QLineEdit::Password);
        edit->setPlaceholderText(tr("不填则不变"));
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
    };
    text(2, ui->labelCommunity, tr("社区名:"), ui->lineEditCommunity, "lineEditCommunity");
    text(3, ui->labelKey, tr("密钥:"), ui->lineEditKey, "lineEditKey");
    ui->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(ui->buttonBox, 4, 0, 1, 2);
    // accept() is virtual, so this connection reaches the override below.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Frees only the struct of pointers; the widgets are children of the dialog and go with it.
DlgInputAddr::~DlgInputAddr() { delete ui; }

// The constructor leaves the boxes at 0, so call this before showing enabled address rows, or OK
// stores zeros.
void DlgInputAddr::loadAddresses()
{
    const VpnEdge::Settings s = VpnEdge::load();
    showAddress(ui->superNodeIp, s.superNodeIp);
    showAddress(ui->edgeIp, s.edgeIp);
}

void DlgInputAddr::vpnConnect()
{
    if (m_vpn)
        m_vpn->vpnConnect();
}

void DlgInputAddr::setNodeIpAndPrivateIp(bool on)
{
    QWidget *widgets[] = {ui->labelSuperNode, ui->labelEdge};
    for (QWidget *w : widgets) {
        w->setVisible(on);
        w->setEnabled(on);
    }
    for (int i = 0; i < 4; ++i)
        for (QSpinBox *octet : {ui->superNodeIp[i], ui->edgeIp[i]}) {
            octet->setVisible(on);
            octet->setEnabled(on);
        }
}

quint32 DlgInputAddr::superNodeAddress() const { return address(ui->superNodeIp); }
quint32 DlgInputAddr::edgeAddress() const { return address(ui->edgeIp); }

void DlgInputAddr::accept()
{
    VpnEdge::Settings s = VpnEdge::load();
    // One box answers for all eight, since setNodeIpAndPrivateIp() switches them together; with
    // the rows off, the stored addresses are kept.
    if (ui->superNodeIp[3]->isEnabled()) {
        s.superNodeIp = superNodeAddress();
        s.edgeIp = edgeAddress();
    }
    if (!ui->lineEditCommunity->text().isEmpty())
        s.community = ui->lineEditCommunity->text();
    if (!ui->lineEditKey->text().isEmpty())
        s.key = ui->lineEditKey->text();
    if (!VpnEdge::save(s)) {
        MessageBoxService::critical(this, tr("错误"), tr("VPN设置未能保存"));
        return;   // the dialog stays open with what was typed
    }
    // Runs done() and so clears the typed texts; s already holds its copies.
    QDialog::accept();
    if (!VpnEdge::hasAddresses(s)) {
        MessageBoxService::warning(this, tr("提示"), tr("未安装VPN地址，VPN未启动"));
        return;
    }
    vpnConnect();
}

void DlgInputAddr::done(int result)
{
    // Typed secrets do not stay in the widgets.
    ui->lineEditCommunity->clear();
    ui->lineEditKey->clear();
    QDialog::done(result);
}
