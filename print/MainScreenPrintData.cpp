/*
 * Gives the print job its view of the main screen through a struct of pointers and callbacks, each
 * tested before use, so a screen may supply only some of them. The job asks for a render, the
 * buffer's columns and the hand-over, then reports the outcome, which is shown on the buttons.
 * Opening a dot picture is a separate path: it checks the path, loads the picture and its
 * parameter record, renders, and brings up the preview page.
 */
#include "print/MainScreenPrintData.h"

#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "print/MainWindow.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

#include <cstring>

// Kept untranslated and passed through MainWindow::tr() at each use, so the text follows the
// translator installed at that time.
const char *const MainScreenPrintData::PausedText = QT_TRANSLATE_NOOP("MainWindow", "暂停打印\n停止高压");
const char *const MainScreenPrintData::RunningText = QT_TRANSLATE_NOOP("MainWindow", "继续打印\n保持高压");

MainScreenPrintData::MainScreenPrintData(SysPara *store, Screen screen) : m_store(store), m_screen(std::move(screen)) {}

void MainScreenPrintData::clearTankTest()
{
    if (m_screen.clearTankTest)
        m_screen.clearTankTest();
}

void MainScreenPrintData::renderMessage(bool scene)
{
    const std::function<void()> &render = scene ? m_screen.previewScene : m_screen.previewPressed;
    if (render)
        render();
}

int MainScreenPrintData::textChanges() const { return m_screen.textChanges ? *m_screen.textChanges : 0; }

void MainScreenPrintData::updateFontWidth(unsigned printWidth)
{
    // The count is cleared first, so edits are counted from this update on.
    if (m_screen.textChanges)
        *m_screen.textChanges = 0;
    if (m_screen.autoUpdateFontWidth)
        m_screen.autoUpdateFontWidth(printWidth);
}

int MainScreenPrintData::bufferColumns() const
{
    return m_store ? PrintData::currentColumns(m_store->status) : PrintDataSource::bufferColumns();
}

// Without a callback the result is 0, which differs from the -1 of a refusal.
int MainScreenPrintData::handOver() { return m_screen.sendPrintData ? m_screen.sendPrintData() : 0; }

QString MainScreenPrintData::messageText() const { return m_screen.messageText ? m_screen.messageText() : QString(); }

void MainScreenPrintData::stopRequested()
{
    if (m_screen.stopRequested)
        m_screen.stopRequested();
}

void MainScreenPrintData::showStarted()
{
    if (m_screen.colDelayLabel)
        m_screen.colDelayLabel->clear();
    if (m_screen.pauseButton)
        m_screen.pauseButton->setEnabled(true);
    // Locked from the start of a print until showStopped(); a pause does not release it.
    if (m_screen.enableReclaimCtrlButton)
        m_screen.enableReclaimCtrlButton(false);
    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();
}

void MainScreenPrintData::showPaused(bool running)
{
    if (m_screen.startButton)
        m_screen.startButton->setEnabled(true);
    if (m_screen.pauseButton) {
        if (!running) {
            m_screen.pauseButton->setText(MainWindow::tr(PausedText));
            m_screen.pauseButton->setStyleSheet(QStringLiteral("QPushButton{color:rgb(255, 0, 0)}"));
        } else {
            m_screen.pauseButton->setText(MainWindow::tr(RunningText));
            m_screen.pauseButton->setStyleSheet(QStringLiteral("QPushButton{color:rgb(0, 255, 0)}"));
        }
    }
    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();
}

void MainScreenPrintData::showStopped()
{
    if (m_screen.startButton)
        m_screen.startButton->setEnabled(true);
    if (m_screen.pauseButton)
        m_screen.pauseButton->setEnabled(false);
    if (m_screen.enableReclaimCtrlButton)
        m_screen.enableReclaimCtrlButton(true);
    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();
}

void MainScreenPrintData::openPicture(const QString &panelPath)
{
    // Set ahead of the checks, so it holds even when the path is turned down below.
    if (m_screen.messageChanged)
        *m_screen.messageChanged = true;
    if (!m_store || !panelPath.endsWith(QLatin1String(".png")))
        return;
    const QString hostPath = PanelPaths::resolve(panelPath);
    // Opened only to learn whether the picture can be read; loadPicture gets the path, not this
    // handle.
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBoxService::warning(m_screen.dialogParent, MainWindow::tr("警告"), MainWindow::tr("无法打开文件") + panelPath);
        return;
    }
    file.close();

    const QString fileName = QFileInfo(panelPath).fileName();
    if (m_screen.loadPicture)
        m_screen.loadPicture(hostPath);
    if (m_screen.showFileName)
        m_screen.showFileName(fileName);
    RunStatusLog::instance().addLine(MainWindow::tr("打开文件:") + fileName);

    // The parameter file name has to be in place before the load that uses it.
    m_store->paraFileName = SysPara::dpnPanelPath(panelPath);
    m_store->loadParaFromFile();
    if (m_screen.openFileChange)
        m_screen.openFileChange();
    SysParaRecord &para = m_store->para;
    // left() limits characters, the loop limits bytes. With a field of 8 bytes and a path of seven
    // Chinese characters, all 7 pass left() as 21 bytes, and the loop drops five to end at 6
    // bytes. Shortening the string, not the bytes, avoids cutting such a character in the middle.
    QString kept = panelPath.left(int(sizeof para.lastMessagePath) - 1);
    while (kept.toUtf8().size() > int(sizeof para.lastMessagePath) - 1)
        kept.chop(1);
    const QByteArray path = kept.toUtf8();
    // The path is stored after the load, so a loaded record cannot replace it. Clearing the whole
    // field leaves a zero after the text, which is at most one byte shorter than the field.
    memset(para.lastMessagePath, 0, sizeof para.lastMessagePath);
    memcpy(para.lastMessagePath, path.constData(), size_t(path.size()));

    if (m_screen.previewPressed)
        m_screen.previewPressed();
    const SysStatus &s = m_store->status;
    if (m_screen.preview) {
        // Read after the render, so the size it left in the status counts. With doubleWidth set, a
        // printWidth of 400 is shown as 200 columns.
        const int cols = s.doubleWidth ? s.printWidth / 2 : s.printWidth;
        m_screen.preview->setDisplaySize(cols, para.alterHalf ? s.alterRows : s.currPrintRow);
        m_screen.preview->setScaleRatio(3);
    }
    if (m_screen.textPages && m_screen.previewPage)
        m_screen.textPages->setCurrentWidget(m_screen.previewPage);
}
