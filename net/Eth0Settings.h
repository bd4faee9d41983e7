#pragma once

#include <QByteArray>
#include <QString>

// The wired interface eth0: its address now, the static settings in /etc/network/interfaces
// and the runner calls that apply them (ifconfig, udhcpc for an all-zero address).
class Eth0Settings {
public:
    static QString dotted(const quint8 octets[4]);
    // Four decimal octets of a dotted text, each 0..255; false for anything else.
    static bool parseAddress(const QString &text, quint8 out[4]);

    // eth0's address, "0.0.0.0" while it has none.
    static QString currentAddress();
    // Text of /etc/network/interfaces for a static eth0.
    static QByteArray interfacesText(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4]);
    static bool writeInterfaces(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4]);
    // 192.168.0.66/24 with the gateway 192.168.0.1, written and applied.
    static bool setDefaultStatic();
    // A static address (written, then applied) or, for 0.0.0.0, the DHCP settings; nothing
    // without eth0.
    static void apply(const quint8 address[4], const quint8 gateway[4], const quint8 mask[4]);
};
