/*
 * Passes the machine's requests on to the main print screen, and the screen's tab signals back to
 * the window. The methods that reach into the screen check m_screen first, so without a screen
 * they do nothing, while page() hands out the pointer unchecked and may return null.
 */
#include "machine/MainWindowLink.h"

#include "machine/InkJetPrinter.h"
#include "print/MainWindow.h"

MainWindowLink::MainWindowLink(MainWindow *screen) : m_screen(screen) {}

QWidget *MainWindowLink::page() const { return m_screen; }

void MainWindowLink::connectToWindow(InkJetPrinter *window)
{
    if (!m_screen)
        return;
    // Call this once per screen: Qt would add a second set of connections, and each signal would
    // then run its slot twice. Only the screen is checked for null, so window must be valid.
    QObject::connect(m_screen, &MainWindow::setMainTabNow, window, &QTabWidget::setCurrentIndex);
    QObject::connect(m_screen, &MainWindow::openCurrFile, window, &InkJetPrinter::onChangeTab);
    QObject::connect(m_screen, &MainWindow::setDisableAll, window, &InkJetPrinter::disableTabClick);
}

void MainWindowLink::bindSysPara(SysPara *sysPara)
{
    if (m_screen)
        m_screen->bindSysPara(sysPara);
}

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

void MainWindowLink::on_pushButtonStartPrint_pressed()
{
    if (m_screen)
        m_screen->on_pushButtonStartPrint_pressed();
}

void MainWindowLink::on_pushButtonPausePrint_pressed()
{
    if (m_screen)
        m_screen->on_pushButtonPausePrint_pressed();
}

void MainWindowLink::on_pushButtonStopPrint_pressed()
{
    if (m_screen)
        m_screen->on_pushButtonStopPrint_pressed();
}
