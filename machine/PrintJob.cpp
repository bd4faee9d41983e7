/*
 * Carries out start, pause and stop on a state of stopped, printing or paused, and keeps device,
 * view and parameter file in step with it. start passes the interlocks, has the message rendered,
 * checks that it fits, hands it to the FPGA and only then sends the run command. tankOpen() gates
 * all three commands and also covers a missing store. The view and the operator prompt are
 * optional.
 */
#include "machine/PrintJob.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/OperatorPrompt.h"
#include "machine/PrintDataSource.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>
#include <limits>

namespace {
// PendingCounterReset and ResetAllCounts share the value 0x04 but belong to different fields,
// pendingBits and printBits3, and must not be swapped.
enum {
    FaultHeadCover = 0x02,
    FaultInkLineOff = 0x80,
    PendingCounterReset = 0x04,
    ResetAllCounts = 0x04,    // printBits3 bit 2
    ResetProductCount = 0x02, // printBits3 bit 1
};
enum { PrintStop = 0, PrintRun = 1, PrintPause = 2, RandomExportDue = 6 };
} // namespace

PrintJob::PrintJob(SysPara *store, QObject *parent) : QObject(parent), m_store(store) {}

int PrintJob::printStatus() const
{
    switch (m_state) {
    case State::Printing: return 1;
    case State::Paused: return 2;
    case State::Stopped: break;
    }
    return 3;
}

// The signal goes out only on a real change and after the state is stored, so a slot that asks for
// the state gets the new one.
void PrintJob::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// False without a store, which is why pause and stop may use m_store after this check.
bool PrintJob::tankOpen() const { return m_store && m_store->status.reclaimTankOpen != 0; }

void PrintJob::runStatus(const QString &text)
{
    if (m_statusLine)
        m_statusLine(text);
}

void PrintJob::tellError(const QString &text, bool critical)
{
    if (m_prompt)
        m_prompt->tell(critical ? OperatorPrompt::Box::Critical : OperatorPrompt::Box::Information,
                       QCoreApplication::translate("MainWindow", "错误"), text);
}

// The 64-bit product avoids overflow for large row counts, and the result is cut down to whole
// milliseconds. With 100 rows, register 0, delay 900, no repeats, width 500 and ratio 10: 1000 x
// 500 x 20 / 100 / 1000 = 100 ms.
int PrintJob::printTimeMs(int rows, int printModeReg, quint32 colDelay, int colRepeatCnt, int printWidth,
                          int divideRatio)
{
    const float perColumn = float(qint64(rows) * (printModeReg + 1) + qint64(colDelay));
    const double t = double(perColumn * float(colRepeatCnt + 1) * float(printWidth) * float(2 * divideRatio)) / 100.0;
    return int(qint64(t) / 1000);
}

bool PrintJob::fitsBuffer()
{
    const SysStatus &s = m_store->status;
    // Without a view the limit is the largest int, so the check passes. A width equal to the limit
    // still fits.
    const int limit = m_source ? m_source->bufferColumns() : std::numeric_limits<int>::max();
    if (s.printWidth <= limit)
        return true;
    tellError(QCoreApplication::translate("MainWindow", "当前总列数 %1 ,支持的总列数为 %2,请减少打印串的长度")
                  .arg(s.printWidth)
                  .arg(limit),
              true);
    return false;
}

bool PrintJob::fitsTriggerInterval()
{
    const SysParaRecord &para = m_store->para;
    const PrintParaRegs &regs = para.printParaRegs;
    // Only trigger mode 0 with time trigger 1 has an interval to keep; other settings pass
    // unchecked.
    if (regs.triggerMode != 0 || para.timeTriggerMode != 1)
        return true;
    const SysStatus &s = m_store->status;
    const int t = printTimeMs(s.currPrintRow, regs.printModeReg, regs.colDelay(), regs.colRepeatCnt, s.printWidth,
                              regs.divideRatio);
    // The interval must be at least 3 ms longer than the print: for 100 ms, 103 passes and 102 is
    // refused.
    if (t + 2 < para.delayTriggerValue)
        return true;
    tellError(QCoreApplication::translate("MainWindow", "打印耗时 %1ms ,触发间隔 :%2ms ,触发间隔至少应当大于打印耗时3ms")
                  .arg(t)
                  .arg(para.delayTriggerValue),
              true);
    return false;
}

// Also serves to load a new message while a print is on: the data is handed over again and no
// second run command is sent. A refusal at the interlocks or the fit checks leaves the print state
// as it was.
void PrintJob::start()
{
    qDebug().noquote() << (m_store && m_store->status.printing ? "Mainwindow:  Printing 开始打印"
                                                               : "Mainwindow:  Non printing 开始打印");
    if (!m_store)
        return;
    SysStatus &s = m_store->status;
    SysParaRecord &para = m_store->para;
    DevOp *dev = m_store->devOp;
    if (m_source)
        m_source->clearTankTest();
    if (!tankOpen())
        return;

    if (s.fpgaStatus.faultBits & FaultHeadCover) {
        tellError(QCoreApplication::translate("MainWindow", "喷头盖未关,请先关喷头盖!"), false);
        return;
    }
    if (s.fpgaStatus.faultBits & FaultInkLineOff) {
        tellError(QCoreApplication::translate("MainWindow", "墨线未开，请先开墨线开关!"), false);
        return;
    }

    // The stored path may fill its field without a terminating zero, so the copy has one extra
    // zero byte.
    char lastMessage[sizeof para.lastMessagePath + 1] = {};
    memcpy(lastMessage, para.lastMessagePath, sizeof para.lastMessagePath);
    dev->DatToDisp(lastMessage, false);
    s.hvAutoOff = 0;
    // The state is read where it is used: a render may process events (warning boxes), and a
    // queued stop may run inside it.
    if (!printRunning())
        runStatus(QCoreApplication::translate("MainWindow", "正在加高压..."));

    // A requested counter reset is carried out at the next start, once. The reset of all counts
    // wins if both option bits are set, and the request is dropped even if neither is.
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

    if (m_source)
        m_source->renderMessage(para.editMode == 2);

    // The fifth edit triggers the update; four or fewer do not.
    if (m_source && m_source->textChanges() > 4)
        m_source->updateFontWidth(unsigned(s.printWidth));

    // bufferColumns() describes what the render has just filled, so checking earlier would judge
    // the previous message.
    if (!fitsBuffer() || !fitsTriggerInterval())
        return;

    // The flag stays 0 through the hand-over and returns to 1 only at the very end, so a failed
    // hand-over leaves it at 0.
    s.printing = 0;
    runStatus(QCoreApplication::translate("MainWindow", "开始打印1"));
    qDebug().noquote() << QStringLiteral("mainwindow 打印内容:%1").arg(m_source ? m_source->messageText() : QString());

    const int handedOver = m_source ? m_source->handOver() : 0;
    if (handedOver < 0) {
        // The print parameters did not reach the FPGA: printing must not run on them.
        RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "打印参数无法装入，未开始打印"));
        tellError(QCoreApplication::translate(
                      "MainWindow", "打印参数无法装入FPGA，无法开始打印!\r\n请检查打印设置(同步器、打印长度)后再试."),
                  true);
        // From the stopped state no run command has gone out, so there is nothing to stop. The
        // state is read after the box closes, as it may have changed meanwhile.
        if (printOn())
            stop();
        return;
    }

    // The log line is left out only when qrInsertTime is set and a print is already on, so
    // repeated reloads do not fill the log.
    if (!(para.qrInsertTime && printOn()))
        RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "开始打印"));

    s.lastColDelayShown = -1;
    if (m_source)
        m_source->showStarted();

    // A paused print is resumed through pause(), which toggles, so the high voltage and the view's
    // buttons are handled in one place.
    if (!printOn()) {
        dev->printCtrl(PrintRun);
        setState(State::Printing);
    } else if (!printRunning()) {
        pause();
    }
    s.printing = 1;
}

void PrintJob::pause()
{
    if (!tankOpen())
        return;
    // Nothing to pause or resume while stopped: no pause command for an idle head.
    if (m_state == State::Stopped)
        return;
    DevOp *dev = m_store->devOp;
    // The same command goes out for pausing and for resuming; the state held here tells which of
    // the two it was.
    dev->printCtrl(PrintPause);
    const bool wasRunning = printRunning();
    RunStatusLog::instance().addLine(wasRunning ? QCoreApplication::translate("MainWindow", "暂停打印")
                                         : QCoreApplication::translate("MainWindow", "继续打印"));

    const bool nowRunning = !wasRunning;
    setState(nowRunning ? State::Printing : State::Paused);
    // Only a resume switches the high voltage, back to the configured level.
    if (nowRunning)
        dev->highVoltageCtrl(m_store->para.printParaRegs.hvLevel);

    if (m_source)
        m_source->showPaused(nowRunning);
    m_store->saveParaToFile();
    // Comes last because the question waits for the operator; state, view and file are settled by
    // then.
    randomExportPrompt();
}

// The view is told even when the tank is closed and the rest is skipped. The state is not checked,
// so a stop while already stopped still sends the device commands.
void PrintJob::stop()
{
    if (m_source)
        m_source->stopRequested();
    qDebug().noquote() << (m_store && m_store->status.printing ? "Mainwindow:  Printing 停止打印"
                                                               : "Mainwindow:  Non printing 停止打印");
    if (!tankOpen())
        return;
    SysStatus &s = m_store->status;
    DevOp *dev = m_store->devOp;
    s.printing = 0;
    dev->printCtrl2(1);
    dev->printCtrl(PrintStop);

    RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "停止打印"));
    setState(State::Stopped);
    if (m_source)
        m_source->showStopped();
    // start() sets this back to 0.
    s.hvAutoOff = 1;
    m_store->saveParaToFile();
    randomExportPrompt();
}

void PrintJob::randomExportPrompt()
{
    const SysStatus &s = m_store->status;
    // Five counted are too few, six are enough, provided the FPGA reports random codes at all.
    if (s.randomExportCount < RandomExportDue || s.fpgaStatus.randomCount == 0)
        return;
    // Without a prompt nobody can confirm, so nothing is exported. A refusal changes nothing here,
    // so the next pause or stop asks again while the counts still call for it.
    if (!m_prompt
        || !m_prompt->ask(OperatorPrompt::Box::Warning, QCoreApplication::translate("MainWindow", "提示"),
                          QCoreApplication::translate("MainWindow", "随机码文本将展出到U盘，请插入U盘")))
        return;
    RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "正在导出随机码文件到U盘......"));
    RunStatusLog::instance().addLine(m_store->devOp->RandTxtBakup(0));
}
