#pragma once

// The main screen on the simulated panel for the print-road benchmarks: a root of its own with
// the fonts, virtual time from 2026-03-02 09:00, every message box answered with OK.

#include "TestRoot.h"
#include "core/CharRamPool.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"

#include <QDateTime>

struct MainScreenBench {
    TestRoot root{true};
    SysPara *store = nullptr;
    MainWindow *screen = nullptr;

    MainScreenBench()
    {
        FontTable::loadFontFolder();
        ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
        store = new SysPara;
        store->devOp->simPanel()->setJournalLimit(64);
        screen = new MainWindow;
        screen->bindSysPara(store);
    }
    ~MainScreenBench()
    {
        delete screen;
        for (vars_t &v : store->status.vars)
            CharRamPool::freeStrip(v);
        MessageBoxService::clearResponder();
        ClockService::instance().setReal();
    }
    MainScreenBench(const MainScreenBench &) = delete;
    MainScreenBench &operator=(const MainScreenBench &) = delete;
};
