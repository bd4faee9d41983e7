/*
 * Reads and changes the IPv4 settings of eth0 in two places: the interfaces file, which keeps
 * them, and the live interface, through ifconfig. apply() and setDefaultStatic() handle the file
 * first and then start the command. An address of all zeros selects DHCP, where a prepared file is
 * copied over the static one and udhcpc is started. The commands are started detached and their
 * outcome is not checked here.
 */
#include "net/Eth0Settings.h"

#include "platform/FileTransfer.h"
#include "platform/NetworkHelper.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {
const char *const InterfacesFile = "/etc/network/interfaces";
const char *const InterfacesDhcpFile = "/etc/network/interfaces_dhcp";
} // namespace

QString Eth0Settings::dotted(const quint8 o[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]);
}

bool Eth0Settings::parseAddress(const QString &text, quint8 out[4])
{
    // Empty parts are kept so that "1.2.3.4." splits into five and is refused instead of passing
    // as four.
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Spaces around an octet are accepted, and "010" reads as 10. An empty part fails the
        // conversion. Octets are stored as they are parsed, so after a failure out may be partly
        // overwritten.
        const uint v = parts[i].trimmed().toUInt(&ok, 10);
        if (!ok || v > 255)
            return false;
        out[i] = quint8(v);
    }
    return true;
}

QString Eth0Settings::currentAddress()
{
    const NetworkHelper::Interface eth0 = NetworkHelper::eth0();
    // An address that doesn't split into four parts is treated like none.
    if (eth0.exists && eth0.address.split('.').size() == 4)
        return eth0.address;
    return QStringLiteral("0.0.0.0");
}

QByteArray Eth0Settings::interfacesText(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    // Leading blanks mean nothing to the reader of this file format. Only the eth0 address,
    // gateway and netmask lines depend on the arguments.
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

bool Eth0Settings::writeInterfaces(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    const QString path = PanelPaths::resolve(InterfacesFile);
    // The folder must exist first, because QSaveFile creates its temporary file beside the target.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    const QByteArray text = interfacesText(address, gateway, mask);
    // The old file is replaced only by commit(), so a failed open, a short write or a failed
    // commit leaves it as it was.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write(text) != text.size() || !f.commit()) {
        qDebug() << "打开网络设置文件失败,error=" << f.error() << ",errstr=" << f.errorString();
        return false;
    }
    return true;
}

bool Eth0Settings::setDefaultStatic()
{
    const quint8 address[4] = {192, 168, 0, 66}, gateway[4] = {192, 168, 0, 1}, mask[4] = {255, 255, 255, 0};
    // Without a written file the live address stays unchanged.
    if (!writeInterfaces(address, gateway, mask))
        return false;
    const QStringList args = {"eth0", dotted(address), "netmask", dotted(mask)};
    qDebug() << "setEth0StaticIP->set argu:" << args;
    SystemRunner::instance().startDetached("/sbin/ifconfig", args);
    return true;
}

void Eth0Settings::apply(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4])
{
    if (!NetworkHelper::eth0().exists)
        return;
    qDebug() << "set ip:" << dotted(address);
    QStringList args;
    const bool dhcp = !(address[0] | address[1] | address[2] | address[3]);
    if (!dhcp) {
        writeInterfaces(address, gateway, mask);
        // The gateway goes only into the file; ifconfig gets the address and mask.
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
