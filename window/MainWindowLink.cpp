/*
 * Stands between the machine and the print screen: the machine's calls are passed on to the
 * screen, and connectToWindow ties the screen's signals to the window and its pages. Without a
 * screen the calls do nothing, or return false or null. Pages that may not be built yet are
 * handled in three ways: built on demand, looked up at each signal, or linked when their place
 * reports them built. The window's form must therefore be set up before connectToWindow runs, and
 * a second run would double the connections.
 */
#include "window/MainWindowLink.h"
#include "editors/PicEdit.h"
#include "window/LazyPage.h"
#include "window/OtherInfo.h"
#include "window/SystemSetting.h"
#include "window/Ui_InkJetPrinter.h"
#include "window/NetworkManager.h"

#include "window/InkJetPrinter.h"
#include "print/FontWidthCheck.h"
#include "print/MainWindow.h"
#include "print/ReclaimTankPanel.h"
#include "settings/PrintSetting.h"
#include "settings/TriggerCtrl.h"

MainWindowLink::MainWindowLink(MainWindow *screen) : m_screen(screen) {}

QWidget *MainWindowLink::page() const { return m_screen; }

void MainWindowLink::connectToWindow(InkJetPrinter *window)
{
    if (!m_screen)
        return;
    QObject::connect(m_screen, &MainWindow::setMainTabNow, window, &QTabWidget::setCurrentIndex);
    // The edit button opens the current picture in the editor page, then shows that page.
    // The editor page is built for it when it is not yet.
    if (Ui_InkJetPrinter *form = window->form) {
        QObject::connect(m_screen, &MainWindow::openCurrFile, window, [form](const QString &path) {
            if (PicEdit *editor = form->picEdit())
                editor->EditCurrFile(path);
        });
        MainWindow *screen = m_screen;
        // Captures the screen by value, since the lambda may run long after this function has
        // returned.
        const auto linkEditor = [screen](PicEdit *editor) {
            QObject::connect(editor, &PicEdit::openCurrentFile, screen, &MainWindow::openPicFIleOpen);
        };
        // An editor that already exists is linked now, otherwise when its place emits built. The
        // pointer is read from the form only at that moment, so the code that makes the page must
        // have stored it in tabPicEdit before built goes out.
        if (form->tabPicEdit)
            linkEditor(form->tabPicEdit);
        else if (auto *place = qobject_cast<LazyPage *>(form->pages[Ui_InkJetPrinter::PicEditPage]))
            QObject::connect(place, &LazyPage::built, m_screen, [form, linkEditor] { linkEditor(form->tabPicEdit); });
    }
    // The second receiver of openCurrFile. Qt calls receivers in the order they were connected, so
    // the editor has the picture before onChangeTab runs; moving this line up would reverse that.
    QObject::connect(m_screen, &MainWindow::openCurrFile, window, &InkJetPrinter::onChangeTab);
    QObject::connect(m_screen, &MainWindow::setDisableAll, window, &InkJetPrinter::disableTabClick);
    QObject::connect(m_screen, &MainWindow::clearPressureFault, window, &InkJetPrinter::resetPressureCnt);
    QObject::connect(m_screen, &MainWindow::pushButtonStartPressed, window, &InkJetPrinter::handlePushButtonStartPressed);
    QObject::connect(m_screen, &MainWindow::repeatInitedPid, window, &InkJetPrinter::handleInitedPID);
    // The trigger and tuning pages follow an opened message once they are built (a page built
    // later fills itself).
    Ui_InkJetPrinter *form = window->form;
    // The lambda captures the form, not the page, and reads the pointer at each signal, so a page
    // built later is reached as well. With window as the context object, the connection ends when
    // the window is destroyed.
    if (form)
        QObject::connect(m_screen, &MainWindow::openFileChange, window, [form] {
            if (form->tabTriggerCtrl)
                form->tabTriggerCtrl->TriggerupdateSysParaToUI();
        });
    // The print-settings page follows an opened message and marks the counters it uses.
    if (PrintSetting *page = window->printSetting()) {
        // Connected straight to the page, so the page has to exist by now; Qt drops these
        // connections when it is deleted.
        QObject::connect(m_screen, &MainWindow::openFileChange, page, &PrintSetting::PrintupdateSysParaToUI);
        QObject::connect(m_screen, &MainWindow::setCNT1Select, page, &PrintSetting::setCNT1BackColor);
        QObject::connect(m_screen, &MainWindow::setCNT2Select, page, &PrintSetting::setCNT2BackColor);
        QObject::connect(m_screen, &MainWindow::setCNT3Select, page, &PrintSetting::setCNT3BackColor);
    }
    if (form) {
        // The main screen's clean-up runs the tuning page's back-flush: the page is built for it.
        QObject::connect(m_screen, &MainWindow::InkjetCleanUP, window, [form] {
            if (SystemSetting *tuning = form->systemSetting())
                tuning->on_pushButtonCleanUP_pressed();
        });
        // Reads tabSystemSetting instead of calling systemSetting(), so that opening a message
        // does not build the tuning page just to refresh it.
        QObject::connect(m_screen, &MainWindow::openFileChange, window, [form] {
            if (form->tabSystemSetting)
                form->tabSystemSetting->SystemupdateSysParaToUI();
        });
    }
    // Linked only if the page exists at this point; one created later would not follow opened
    // messages.
    if (OtherInfo *phase = window->form ? window->form->tabOtherInfo : nullptr) {
        QObject::connect(m_screen, &MainWindow::openFileChange, phase, &OtherInfo::OtherupdateSysParaToUI);
    }
    // Queued, so the handler runs from the event loop after the code that emitted the signal has
    // returned, not in the middle of it.
    if (NetworkManager *network = window->form->tabNetworkManager)
        QObject::connect(m_screen, &MainWindow::getJSONData, network, &NetworkManager::on_GetJsonpushButton_clicked,
                         Qt::QueuedConnection);
    // Font-width check, direct: at a print start it runs before the print parameters go out.
    MainWindow *screen = m_screen;
    // The store is read from the screen at each signal and not captured here, so the check uses
    // whichever one the screen holds at that time.
    QObject::connect(m_screen, &MainWindow::autoUpdateFontWidthByMainWindow, window,
                     [screen, window](unsigned columns) { FontWidthCheck::run(screen->sysPara, columns, window); },
                     Qt::DirectConnection);
}

// False can mean that there is no screen as well as being the screen's own answer.
bool MainWindowLink::updatePhaseIndicatorLight()
{
    return m_screen ? m_screen->updatePhaseIndicatorLight() : false;
}

void MainWindowLink::bindSysPara(SysPara *sysPara)
{
    if (m_screen)
        m_screen->bindSysPara(sysPara);
}

// Hands the three pointers on and keeps none of them, so their lifetime is a matter between the
// caller and the screen.
void MainWindowLink::bindSequences(ReclaimTank *tank, ShutDownSequence *shutDown, Interlocks *interlocks)
{
    if (m_screen)
        m_screen->bindSequences(tank, shutDown, interlocks);
}

void MainWindowLink::bindPrintJob(PrintJob *job)
{
    if (m_screen)
        m_screen->bindPrintJob(job);
}

// Null without a screen, so callers have to test the result before using it.
PrintDataSource *MainWindowLink::printDataSource() { return m_screen ? m_screen->printDataSource() : nullptr; }

// Separate from changeEditMode below: each goes to the screen's own method of that name, and
// neither calls the other here.
void MainWindowLink::SetEditMode(int mode)
{
    if (m_screen)
        m_screen->SetEditMode(mode);
}

void MainWindowLink::changeEditMode(int mode)
{
    if (m_screen)
        m_screen->changeEditMode(mode);
}

void MainWindowLink::updateSysParaToUI()
{
    if (m_screen)
        m_screen->updateSysParaToUI();
}

void MainWindowLink::onInkJetPrinterCurrentChanged(int index)
{
    if (m_screen)
        m_screen->onInkJetPrinterCurrentChanged(index);
}

void MainWindowLink::updateSysStatusToUI()
{
    if (m_screen)
        m_screen->updateSysStatusToUI();
}

void MainWindowLink::setRunStatus(const QString &text)
{
    if (m_screen)
        m_screen->setRunStatus(text);
}

void MainWindowLink::enablePrintButton(bool on)
{
    if (m_screen)
        m_screen->enablePrintButton(on);
}

void MainWindowLink::enablePushButtonStart(bool on)
{
    if (m_screen)
        m_screen->enablePushButtonStart(on);
}

void MainWindowLink::enableReclaimCtrlButton(bool on)
{
    if (m_screen)
        m_screen->enableReclaimCtrlButton(on);
}

void MainWindowLink::resetReclaimCtrlButtonText()
{
    if (m_screen)
        m_screen->resetReclaimCtrlButtonText();
}

// The position is passed on as it comes, with no scaling or limits applied.
void MainWindowLink::onReclainTankPositionChanged(int value)
{
    if (m_screen)
        m_screen->onReclainTankPositionChanged(value);
}

void MainWindowLink::checkForPowerOff()
{
    if (m_screen)
        m_screen->checkForPowerOff();
}

void MainWindowLink::onLabelFaultRusumePressed()
{
    if (m_screen)
        m_screen->onLabelFaultRusumePressed();
}

void MainWindowLink::updateTotalCnt(int count)
{
    if (m_screen)
        m_screen->updateTotalCnt(count);
}

// No range check on half here; the screen receives the caller's value unchanged.
void MainWindowLink::alterDataPrint(unsigned char half)
{
    if (m_screen)
        m_screen->alterDataPrint(half);
}


void MainWindowLink::CheckStatus(int slowTick)
{
    if (m_screen)
        m_screen->CheckStatus(slowTick);
}

void MainWindowLink::modbusUpdateQRCode()
{
    if (m_screen)
        m_screen->modbusUpdateQRCode();
}

void MainWindowLink::JSON_UpdateDATA()
{
    if (m_screen)
        m_screen->JSON_UpdateDATA();
}

// The time arrives as finished text and is not parsed here, so its format is up to the caller.
void MainWindowLink::UpdateDateTimeQRCode(const QString &time)
{
    if (m_screen)
        m_screen->UpdateDateTimeQRCode(time);
}
