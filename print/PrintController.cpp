#include "print/PrintController.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "print/MainWindow.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

const char *const PrintController::PausedText = QT_TRANSLATE_NOOP("MainWindow", "暂停打印\n停止高压");
const char *const PrintController::RunningText = QT_TRANSLATE_NOOP("MainWindow", "继续打印\n保持高压");

namespace {
enum {
    FaultHeadCover = 0x02,
    FaultInkLineOff = 0x80,
    PendingCounterReset = 0x04,
    ResetAllCounts = 0x04,    // printBits3 bit 2
    ResetProductCount = 0x02, // printBits3 bit 1
};
enum { PrintStop = 0, PrintRun = 1, PrintPause = 2, RandomExportDue = 6 };
} // namespace

PrintController::PrintController(SysPara *store, Screen screen, QObject *parent)
    : QObject(parent), m_store(store), m_screen(std::move(screen))
{
}

int PrintController::printStatus() const
{
    switch (m_state) {
    case State::Printing: return 1;
    case State::Paused: return 2;
    case State::Stopped: break;
    }
    return 3;
}

void PrintController::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool PrintController::tankOpen() const { return m_store && m_store->status.reclaimTankOpen != 0; }

void PrintController::runStatus(const QString &text)
{
    if (m_screen.setRunStatus)
        m_screen.setRunStatus(text);
}

int PrintController::printTimeMs(int rows, int printModeReg, quint32 colDelay, int colRepeatCnt, int printWidth,
                                 int divideRatio)
{
    const float perColumn = float(qint64(rows) * (printModeReg + 1) + qint64(colDelay));
    const double t = double(perColumn * float(colRepeatCnt + 1) * float(printWidth) * float(2 * divideRatio)) / 100.0;
    return int(qint64(t) / 1000);
}

bool PrintController::fitsBuffer()
{
    const SysStatus &s = m_store->status;
    const int limit = PrintData::currentColumns(s);
    if (s.printWidth <= limit)
        return true;
    MessageBoxService::critical(
        m_screen.dialogParent, MainWindow::tr("错误"),
        MainWindow::tr("当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度").arg(s.printWidth).arg(limit));
    return false;
}

bool PrintController::fitsTriggerInterval()
{
    const SysParaRecord &para = m_store->para;
    const PrintParaRegs &regs = para.printParaRegs;
    if (regs.triggerMode != 0 || para.timeTriggerMode != 1)
        return true;
    const SysStatus &s = m_store->status;
    const int t = printTimeMs(s.currPrintRow, regs.printModeReg, regs.colDelay(), regs.colRepeatCnt, s.printWidth,
                              regs.divideRatio);
    if (t + 2 < para.delayTriggerValue)
        return true;
    MessageBoxService::critical(
        m_screen.dialogParent, MainWindow::tr("错误"),
        MainWindow::tr("打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms").arg(t).arg(para.delayTriggerValue));
    return false;
}

void PrintController::start()
{
    qDebug().noquote() << (m_store && m_store->status.printing ? "Mainwindow:  Printing 开始打印"
                                                               : "Mainwindow:  Non printing 开始打印");
    if (!m_store)
        return;
    SysStatus &s = m_store->status;
    SysParaRecord &para = m_store->para;
    DevOp *dev = m_store->devOp;
    if (m_screen.clearTankTest)
        m_screen.clearTankTest();
    if (!tankOpen())
        return;

    if (s.fpgaStatus.faultBits & FaultHeadCover) {
        MessageBoxService::information(m_screen.dialogParent, MainWindow::tr("错误"), MainWindow::tr("喷头盖未关,请先关喷头盖!"));
        return;
    }
    if (s.fpgaStatus.faultBits & FaultInkLineOff) {
        MessageBoxService::information(m_screen.dialogParent, MainWindow::tr("错误"), MainWindow::tr("墨线未开，请先开墨线开关!"));
        return;
    }

    char lastMessage[sizeof para.lastMessagePath + 1] = {};
    memcpy(lastMessage, para.lastMessagePath, sizeof para.lastMessagePath);
    dev->DatToDisp(lastMessage, false);
    s.hvAutoOff = 0;
    // The state is read where it is used: a render may process events (warning boxes), and a
    // queued stop may run inside it.
    if (!printRunning())
        runStatus(MainWindow::tr("正在加高压..."));

    if (s.pendingBits & PendingCounterReset) {
        if (para.printBits3 & ResetAllCounts) {
            dev->clearProductCnt(19);
            para.planCounter = 0;
        } else if (para.printBits3 & ResetProductCount) {
            dev->clearProductCnt(3);
        }
        s.pendingBits &= quint8(~PendingCounterReset);
        m_store->saveParaToFile();
    }

    if (para.editMode == 2) {
        if (m_screen.previewScene)
            m_screen.previewScene();
    } else if (m_screen.previewPressed) {
        m_screen.previewPressed();
    }

    if (m_screen.textChanges && *m_screen.textChanges > 4) {
        *m_screen.textChanges = 0;
        if (m_screen.autoUpdateFontWidth)
            m_screen.autoUpdateFontWidth(unsigned(s.printWidth));
    }

    if (!fitsBuffer() || !fitsTriggerInterval())
        return;

    s.printing = 0;
    runStatus(MainWindow::tr("开始打印1"));
    qDebug().noquote() << QStringLiteral("mainwindow 打印内容:%1").arg(m_screen.messageText ? m_screen.messageText() : QString());

    const int handedOver = m_screen.sendPrintData ? m_screen.sendPrintData() : 0;
    if (handedOver < 0) {
        // The print parameters did not reach the FPGA: printing must not run on them.
        RunStatusLog::instance().addLine(MainWindow::tr("打印参数无法装入，未开始打印"));
        MessageBoxService::critical(
            m_screen.dialogParent, MainWindow::tr("错误"),
            MainWindow::tr("打印参数无法装入FPGA，无法开始打印!\r\n请检查打印设置(同步器、打印长度)后再试."));
        if (printOn())
            stop();
        return;
    }

    if (!(para.qrInsertTime && printOn()))
        RunStatusLog::instance().addLine(MainWindow::tr("开始打印"));

    if (m_screen.colDelayLabel)
        m_screen.colDelayLabel->clear();
    s.lastColDelayShown = -1;
    if (m_screen.pauseButton)
        m_screen.pauseButton->setEnabled(true);
    if (m_screen.enableReclaimCtrlButton)
        m_screen.enableReclaimCtrlButton(false);
    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();

    if (!printOn()) {
        dev->printCtrl(PrintRun);
        setState(State::Printing);
    } else if (!printRunning()) {
        pause();
    }
    s.printing = 1;
}

void PrintController::pause()
{
    if (!tankOpen())
        return;
    // Nothing to pause or resume while stopped: no pause command for an idle head.
    if (m_state == State::Stopped)
        return;
    DevOp *dev = m_store->devOp;
    dev->printCtrl(PrintPause);
    const bool wasRunning = printRunning();
    RunStatusLog::instance().addLine(wasRunning ? MainWindow::tr("暂停打印") : MainWindow::tr("继续打印"));
    if (m_screen.startButton)
        m_screen.startButton->setEnabled(true);

    const bool nowRunning = !wasRunning;
    setState(nowRunning ? State::Printing : State::Paused);
    if (m_screen.pauseButton) {
        if (!nowRunning) {
            m_screen.pauseButton->setText(MainWindow::tr(PausedText));
            m_screen.pauseButton->setStyleSheet(QStringLiteral("QPushButton{color:rgb(255, 0, 0)}"));
        } else {
            m_screen.pauseButton->setText(MainWindow::tr(RunningText));
            m_screen.pauseButton->setStyleSheet(QStringLiteral("QPushButton{color:rgb(0, 255, 0)}"));
        }
    }
    if (nowRunning)
        dev->highVoltageCtrl(m_store->para.printParaRegs.hvLevel);

    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();
    m_store->saveParaToFile();
    randomExportPrompt();
}

void PrintController::stop()
{
    qDebug().noquote() << (m_store && m_store->status.printing ? "Mainwindow:  Printing 停止打印"
                                                               : "Mainwindow:  Non printing 停止打印");
    if (!tankOpen())
        return;
    SysStatus &s = m_store->status;
    DevOp *dev = m_store->devOp;
    s.printing = 0;
    dev->printCtrl2(1);
    dev->printCtrl(PrintStop);

    RunStatusLog::instance().addLine(MainWindow::tr("停止打印"));
    if (m_screen.startButton)
        m_screen.startButton->setEnabled(true);
    if (m_screen.pauseButton)
        m_screen.pauseButton->setEnabled(false);
    if (m_screen.enableReclaimCtrlButton)
        m_screen.enableReclaimCtrlButton(true);
    setState(State::Stopped);
    if (m_screen.updatePrintDisplayLabel)
        m_screen.updatePrintDisplayLabel();
    s.hvAutoOff = 1;
    m_store->saveParaToFile();
    randomExportPrompt();
}

void PrintController::randomExportPrompt()
{
    const SysStatus &s = m_store->status;
    if (s.randomExportCount < RandomExportDue || s.fpgaStatus.randomCount == 0)
        return;
    const MessageBoxService::StandardButton answer =
        MessageBoxService::warning(m_screen.dialogParent, MainWindow::tr("提示"), MainWindow::tr("随机码文本将展出到U盘，请插入U盘"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel);
    if (answer != MessageBoxService::Ok)
        return;
    RunStatusLog::instance().addLine(MainWindow::tr("正在导出随机码文件到U盘......"));
    RunStatusLog::instance().addLine(m_store->devOp->RandTxtBakup(0));
}

void PrintController::openPicture(const QString &panelPath)
{
    if (m_screen.messageChanged)
        *m_screen.messageChanged = true;
    if (!m_store || !panelPath.endsWith(QLatin1String(".png")))
        return;
    const QString hostPath = PanelPaths::resolve(panelPath);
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

    m_store->paraFileName = SysPara::dpnPanelPath(panelPath);
    m_store->loadParaFromFile();
    if (m_screen.openFileChange)
        m_screen.openFileChange();
    SysParaRecord &para = m_store->para;
    QString kept = panelPath.left(int(sizeof para.lastMessagePath) - 1);
    while (kept.toUtf8().size() > int(sizeof para.lastMessagePath) - 1)
        kept.chop(1);
    const QByteArray path = kept.toUtf8();
    memset(para.lastMessagePath, 0, sizeof para.lastMessagePath);
    memcpy(para.lastMessagePath, path.constData(), size_t(path.size()));

    if (m_screen.previewPressed)
        m_screen.previewPressed();
    const SysStatus &s = m_store->status;
    if (m_screen.preview) {
        const int cols = s.doubleWidth ? s.printWidth / 2 : s.printWidth;
        m_screen.preview->setDisplaySize(cols, para.alterHalf ? s.alterRows : s.currPrintRow);
        m_screen.preview->setScaleRatio(3);
    }
    if (m_screen.textPages && m_screen.previewPage)
        m_screen.textPages->setCurrentWidget(m_screen.previewPage);
}
