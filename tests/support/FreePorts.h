#pragma once

#include "window/InkJetPrinter.h"

#include <QList>
#include <QTcpServer>

// Loopback ports nobody listens on just now; the probes of one call are held together, so the
// ports of one call differ.
inline QList<quint16> freePorts(int n)
{
    QList<QTcpServer *> probes;
    QList<quint16> ports;
    for (int i = 0; i < n; ++i) {
        auto *p = new QTcpServer;
        p->listen(QHostAddress::LocalHost, 0);
        probes << p;
        ports << p->serverPort();
    }
    qDeleteAll(probes);
    return ports;
}

inline quint16 freePort() { return freePorts(1).first(); }

// The top-level window's services on ports of their own, so window tests run side by side.
inline InkJetPrinter::Config freeWindowPorts()
{
    const QList<quint16> ports = freePorts(3);
    InkJetPrinter::Config config;
    config.modbusPort = ports[0];
    config.fileServerPort = ports[1];
    config.spareFileServerPort = ports[2];
    return config;
}
