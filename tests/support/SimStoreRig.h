#pragma once

// The store with its device layer on the simulated panel, in its own root and virtual time:
// the base of the device, print and compiler test rigs.

#include "TestRoot.h"
#include "core/DevOp.h"
#include "window/LogInfo.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <memory>

struct SimStoreRig {
    // withLogPage: a log page exists before the store, so the store's start-up lines are kept.
    explicit SimStoreRig(const QDateTime &start, bool fonts = false, bool withLogPage = false)
        : root(fonts)
    {
        ClockService::instance().setVirtual(start);
        hadGetIndoorTemperature = 0;
        if (withLogPage)
            logPage = std::make_unique<LogInfo>();
        store = new SysPara;
        dev = store->devOp;
        sim = dev->simPanel();
        sim->clearJournal();
    }
    ~SimStoreRig()
    {
        delete store;
        logPage.reset();
        ClockService::instance().setReal();
    }
    SimStoreRig(const SimStoreRig &) = delete;
    SimStoreRig &operator=(const SimStoreRig &) = delete;

    SysStatus &status() { return store->status; }

    // Bytes of every FPGA write to addr since the journal was cleared, in order.
    QList<QByteArray> writesTo(int addr) const
    {
        QList<QByteArray> out;
        for (const SimPanel::Entry &e : sim->writes(addr))
            out << e.data;
        return out;
    }

    TestRoot root;
    std::unique_ptr<LogInfo> logPage;
    SysPara *store = nullptr;
    DevOp *dev = nullptr;
    SimPanel *sim = nullptr;
};
