#include "print/ScreenParts.h"

#include "print/MainWindow.h"
#include "print/PageControls.h"
#include "print/ReclaimTankPanel.h"
#include "print/ShutDownSequence.h"
#include "print/StatusDisplay.h"

ScreenParts::ScreenParts(MainWindow *page) : QObject(page)
{
    widgets.fill(page->form());
    const ScreenWidgets *ui = &widgets;
    status = new StatusDisplay(page, ui, this);
    tank = new ReclaimTankPanel(page, ui, this);
    controls = new PageControls(page, ui, this);
    shutDown = new ShutDownSequence(page, this);
}
