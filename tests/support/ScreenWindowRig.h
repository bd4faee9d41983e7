#pragma once

// The whole program's window with its real main screen on the simulated panel, in a root of
// its own with the fonts, its services on free ports, every message box answered with its
// default button. Virtual time (from 2026-03-02 09:00) unless real time is asked for.

#include "FreePorts.h"
#include "TestRoot.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "net/ModbusTcp.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <functional>

struct ScreenWindowRig {
    enum Flag { Shown = 1, RealTime = 2 };

    TestRoot root{true};   // made before the window, gone after it
    InkJetPrinter *window = nullptr;
    SysPara *store = nullptr;
    SimPanel *sim = nullptr;
    MainWindow *screen = nullptr;

    // flags: Shown, RealTime; prepare puts files into the root before the window starts;
    // ports may change the window's free service ports.
    explicit ScreenWindowRig(int flags = 0, const std::function<void(TestRoot &)> &prepare = {},
                             const std::function<void(InkJetPrinter::Config &)> &ports = {})
    {
        if (prepare)
            prepare(root);
        FontTable::loadFontFolder();
        if (flags & RealTime)
            ClockService::instance().setReal();
        else
            ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        hadGetIndoorTemperature = 0;
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([](const MessageBoxService::Request &r) { return int(r.defaultButton); });
        InkJetPrinter::Config config = freeWindowPorts();
        if (ports)
            ports(config);
        window = new InkJetPrinter(nullptr, nullptr, config);
        if (flags & Shown)
            window->show();
        store = window->sysPara;
        sim = store->devOp->simPanel();
        screen = qobject_cast<MainWindow *>(window->widget(0));
    }
    ~ScreenWindowRig()
    {
        window->close();
        delete window;
        MessageBoxService::clearResponder();
        ClockService::instance().setReal();
    }
    ScreenWindowRig(const ScreenWindowRig &) = delete;
    ScreenWindowRig &operator=(const ScreenWindowRig &) = delete;

    // ms of virtual time in 10 ms steps, the events of each step handled: the window's own
    // control tick and the plant run.
    static void run(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 10) {
            ClockService::instance().advance(10);
            QCoreApplication::processEvents();
        }
    }

    // Ready to print: the Modbus service answers, the text is on the screen and the reclaim
    // tank is open. False when any of it did not come.
    bool readyToPrint(const QString &text)
    {
        if (!sim || !screen)
            return false;
        for (int i = 0; i < 500 && window->modbusServer->getModbusStatus() != 1; ++i)
            QTest::qWait(10);
        if (window->modbusServer->getModbusStatus() != 1)
            return false;
        QTest::keyClicks(screen->textEditor(), text);
        store->devOp->controlReclaimTankOpen(true);
        for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
            run(100);
        return store->status.reclaimTankOpen;
    }
};
