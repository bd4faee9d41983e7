#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The panel's network state: the wired interface eth0 and the default gateway.
// On the panel it is read from the kernel; on the simulated panel from <root>/sim/net/, which
// the recorded ifconfig commands update, so nothing of the host's network is read or changed.
class NetworkHelper {
public:
    struct Interface {
        bool exists = false;
        QString address;   // first IPv4 entry, dotted; empty when it has none
        QString netmask;
    };

    static Interface eth0();
    // The gateway of the first IPv4 default route of the main table, dotted; "" when none.
    static QString DefaultGateway();

    // One routing-netlink dump (the bytes received) to the default gateway; "" when none.
    static QString parseRoutes(const QByteArray &dump);

    // The simulated panel's side of "/sbin/ifconfig eth0 <address> [netmask <mask>]".
    static void simIfconfig(const QStringList &args);
    static void simSetEth0(bool exists, const QString &address = {}, const QString &netmask = {});
    static void simSetGateway(const QString &gateway);
};
