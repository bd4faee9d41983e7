#pragma once

#include "print/ScreenWidgets.h"

#include <QObject>
#include <functional>

class MainWindow;
class PageControls;
class ReclaimTankPanel;
class ShutDownSequence;
class StatusDisplay;

// The machine side of the main print screen, shown on the page's form: status and faults,
// the reclaim tank, the counters and clock, and the shut-down. The parts reach each other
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
    ShutDownSequence *shutDown = nullptr;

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
};
