#pragma once

// A store with its device layer on the simulated panel, in virtual time, for the device tests.

#include "SimStoreRig.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>

struct DevOpRig : SimStoreRig {
    using Request = QPair<unsigned long, unsigned long>;

    explicit DevOpRig(const QDateTime &start = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)))
        : SimStoreRig(start)
    {
    }

    // Addresses of every FPGA write, in order.
    QList<int> writeAddresses() const
    {
        QList<int> out;
        for (const SimPanel::Entry &e : sim->writes())
            out << e.address;
        return out;
    }
    QList<Request> requests(const QString &device) const
    {
        QList<Request> out;
        for (const SimPanel::Entry &e : sim->journalFor(device))
            if (e.kind == SimPanel::Entry::Request)
                out << Request(e.request, e.arg);
        return out;
    }
    // The pump-and-valve block last written.
    QByteArray lastBlock() const
    {
        QByteArray last;
        for (const QByteArray &b : writesTo(DevOp::RegPumpValve))
            if (b.size() == 10)
                last = b;
        return last;
    }
    // Status refresh as the control loop does it, after letting time pass.
    const FpgaStatus &statusAfter(qint64 ms)
    {
        ClockService::instance().advance(ms);
        dev->readFgaStatus();
        return store->status.fpgaStatus;
    }
};

inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

inline QByteArray le32Bytes(quint32 v) { return bytes({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24)}); }
