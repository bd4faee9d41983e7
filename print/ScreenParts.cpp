/*
 * Builds the parts of the main print screen on one shared set of widgets and connects them to the
 * machine through callbacks. The interlocks and the shut-down sequence each receive a Screen of
 * lambdas, so their calls end in the status display, the tank panel or the page. The lambdas
 * capture this object and must not be called after it is gone.
 */
#include "print/ScreenParts.h"

#include "machine/Interlocks.h"
#include "machine/ShutDownSequence.h"
#include "platform/MessageBoxService.h"
#include "print/MainWindow.h"
#include "print/PageControls.h"
#include "print/ReclaimTankPanel.h"
#include "print/StatusDisplay.h"

ScreenParts::ScreenParts(MainWindow *page) : QObject(page), m_page(page)
{
    // Filled before the parts are created, so the struct they are all given already points to the
    // form's widgets.
    widgets.fill(page->form());
    const ScreenWidgets *ui = &widgets;
    status = new StatusDisplay(page, ui, this);
    tank = new ReclaimTankPanel(page, ui, this);
    controls = new PageControls(page, ui, this);
}

void ScreenParts::bindInterlocks(Interlocks *machineInterlocks)
{
    if (!machineInterlocks)
        return;
    Interlocks::Screen s;
    s.setRunStatus = [this](const QString &text) { status->setRunStatus(text); };
    s.setWarningTitle = [this](const QString &title) { status->warningTitle = title; };
    machineInterlocks->setScreen(std::move(s));
}

void ScreenParts::bindShutDown(ShutDownSequence *sequence)
{
    // Stored before the null check, so binding null also forgets the earlier sequence.
    shutDown = sequence;
    if (!sequence)
        return;
    ShutDownSequence::Screen s;
    s.confirm = [this](ShutDownSequence::Question question) {
        const QString text = question == ShutDownSequence::Question::CloseTankFirst
                                 ? MainWindow::tr("回收槽未关，是否关闭回收槽后关机!")
                                 : MainWindow::tr("是否确认关机?");
        return MessageBoxService::warning(m_page, MainWindow::tr("警告"), text, MessageBoxService::Ok | MessageBoxService::Cancel)
            == MessageBoxService::Ok;
    };
    // stopPrint is looked up when called, so the page may set it after binding; until then the
    // call does nothing.
    s.stopPrint = [this] { callStopPrint(); };
    s.lockScreen = [this] {
        m_page->setEnabled(false);
        emit m_page->setDisableAll();
    };
    s.enableTankButtons = [this](bool on) { tank->enableReclaimCtrlButton(on); };
    s.setRunStatus = [this](const QString &text) { status->setRunStatus(text); };
    s.showTotals = [this] { status->updateTotalCnt(); };
    sequence->setScreen(std::move(s));
}
