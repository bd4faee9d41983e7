#pragma once

#include "print/ScreenWidgets.h"

#include <QObject>
#include <QPointer>
#include <functional>

class MainWindow;
class PageControls;
class ReclaimTankPanel;
class ShutDownSequence;
class Interlocks;
class StatusDisplay;

// The machine side of the main print screen, shown on the page's form: status and faults,
// the reclaim tank, the counters and clock, and the shut-down's screen. The parts reach each other
// through here; the page forwards its slots to them.
class ScreenParts : public QObject {
    Q_OBJECT
public:
    // Takes the widgets from the page's form; the parts live as long as the page.
    explicit ScreenParts(MainWindow *page);

    ScreenWidgets widgets;

    StatusDisplay *status = nullptr;
    ReclaimTankPanel *tank = nullptr;
    PageControls *controls = nullptr;
    // The machine's, once bound.
    QPointer<ShutDownSequence> shutDown;

    // The machine's power-off, shown and asked on this page, and the interlocks whose texts
    // this page shows.
    void bindShutDown(ShutDownSequence *sequence);
    void bindInterlocks(Interlocks *machineInterlocks);

    // The page's print commands, used by the fault handling and the shut-down.
    std::function<void()> pausePrint;
    std::function<void()> stopPrint;

    void callPausePrint() const
    {
        if (pausePrint)
            pausePrint();
    }
    void callStopPrint() const
    {
        if (stopPrint)
            stopPrint();
    }

private:
    MainWindow *m_page;
};
