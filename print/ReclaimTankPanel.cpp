#include "print/ReclaimTankPanel.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/MainInkPumpPulse.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "print/MainWindow.h"
#include "print/MySleep.h"
#include "print/ScreenParts.h"
#include "print/StatusDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QDebug>
#include <QFontMetrics>

quint8 test_flag = 0;
quint8 open_close = 0;

namespace {

enum { PurgeStepMs = 100, LastTestStep = 21, DefaultFullTravel = 150 };
// The purge's main-ink-pump pulse: 15 ticks on, one off, eight on, then about nine off and nine on.
constexpr MainInkPumpPulse::Lengths PurgePumpPulse{15, 7, 8, 8};
} // namespace

const char *const ReclaimTankPanel::PositionQuestion =
    QT_TRANSLATE_NOOP("MainWindow", "回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?");

ReclaimTankPanel::ReclaimTankPanel(MainWindow *pageArg, const ScreenWidgets *uiArg, ScreenParts *partsArg)
    : QObject(partsArg), page(pageArg), ui(uiArg), parts(partsArg)
{
}

SysPara *ReclaimTankPanel::store() const { return page->sysPara; }

void ReclaimTankPanel::resetReclaimCtrlButtonText()
{
    ui->pushButtonReclaimTanOpen->setText(MainWindow::tr("开"));
    ui->pushButtonReclaimTankClose->setText(MainWindow::tr("关"));
}

void ReclaimTankPanel::enableReclaimCtrlButton(bool on)
{
    ui->pushButtonReclaimTanOpen->setEnabled(on);
    ui->pushButtonReclaimTankClose->setEnabled(on);
}

void ReclaimTankPanel::enablePrintButton(bool on)
{
    ui->pushButtonPausePrint->setEnabled(false);
    ui->pushButtonStartPrint->setEnabled(on);
    ui->pushButtonStopPrint->setEnabled(on);
}

void ReclaimTankPanel::enablePushButtonStart(bool on) { ui->pushButtonStart->setEnabled(on); }

bool ReclaimTankPanel::askTakePosition()
{
    return MessageBoxService::warning(page, MainWindow::tr("警告"), MainWindow::tr(PositionQuestion),
                                      MessageBoxService::Ok | MessageBoxService::Cancel)
        == MessageBoxService::Ok;
}

void ReclaimTankPanel::on_pushButtonReclaimTankClose_pressed()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;
    // An open still waiting to start gives way to this close.
    if (m_openWaiting)
        m_openCancelled = true;

    if (st.tankPositionSuspect) {
        st.tankPositionSuspect = 0;
        if (askTakePosition()) {
            st.tankPos = 0;
            onReclainTankPositionChanged(0);
        }
    }
    // A second press stops the tank.
    dev->controlReclaimTankClose(!dev->isReclaimTankCloseEnable());
    const bool closing = dev->isReclaimTankCloseEnable();
    ui->pushButtonReclaimTanOpen->setText(MainWindow::tr("开"));
    ui->pushButtonReclaimTankClose->setText(closing ? MainWindow::tr("停止") : MainWindow::tr("关"));
    enablePrintButton(false);
    dev->highVoltageCtrl(0);
    parts->status->setRunStatus(closing ? MainWindow::tr("正在关闭回收槽...") : MainWindow::tr("停止关闭"));
    if (sp->para.reclaimTankTime == 0)
        RunStatusLog::instance().addLine(MainWindow::tr("警告!回收槽开关时间未设置!"));
    st.tankCloseDir = 1;
    st.reclaimTankOpen = 0;
}

void ReclaimTankPanel::on_pushButtonReclaimTanOpen_pressed()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    if (!st.tankPositionSuspect) {
        if (!st.purgeBeforeOpen || st.tankPos != 0) {
            reclaimTanOpen();
        } else {
            // Fully closed after a close: purge the air out of the ink line first.
            if (st.purgeRunning)
                return;
            st.inkCtrlBaseSaved = st.inkCtrlBase;
            st.inkCtrlBase = 1;
            dev->mainInkCtrl();
            dev->controlCycleValve(true);
            dev->controlViscosityPump(false);
            dev->controlMainInkPump(true);
            dev->mainInkCtrl();
            dev->controlReclaimPump(true, false);
            dev->controlInkValve(true);
            dev->controlInkValvePWM(true);
            st.purgeRunning = 1;
            st.purgeTicks = 0;
            startPurgeSteps();
        }
        // The waits above let the tank logic run: it may have found the position suspect.
        if (!st.tankPositionSuspect)
            return;
    }
    st.tankPositionSuspect = 0;
    if (askTakePosition()) {
        sp->para.reclaimTankTime = st.tankPos / 10;
        onReclainTankPositionChanged(sp->para.reclaimTankTime * 10);
    }
}

void ReclaimTankPanel::reclaimTanOpen()
{
    SysPara *sp = store();
    if (!sp || m_openWaiting)   // one open at a time: a press during its wait is not another
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    st.purgeBeforeOpen = 0;
    st.inkCtrlBase = 0;
    dev->mainInkCtrl();
    // Stopping a close also clears the open flag: take the motion before that, so a second
    // press while the tank opens stops it.
    const bool wasOpening = dev->isReclaimTankOpenEnable();
    dev->controlReclaimTankClose(false);
    m_openWaiting = true;
    m_openCancelled = false;
    const QPointer<ReclaimTankPanel> alive(this);
    MySleep(1000);
    if (!alive)
        return;
    m_openWaiting = false;
    if (m_openCancelled)
        return;
    dev->controlReclaimTankOpen(!wasOpening);
    const bool opening = dev->isReclaimTankOpenEnable();
    ui->pushButtonReclaimTanOpen->setText(opening ? MainWindow::tr("停止") : MainWindow::tr("开"));
    ui->pushButtonReclaimTankClose->setText(MainWindow::tr("关"));
    enablePrintButton(false);
    dev->highVoltageCtrl(0);
    parts->status->setRunStatus(opening ? MainWindow::tr("正在打开回收槽...") : MainWindow::tr("停止打开"));
    if (sp->para.reclaimTankTime == 0)
        RunStatusLog::instance().addLine(MainWindow::tr("警告!回收槽开关时间未设置!"));
    st.tankCloseDir = 0;
    st.reclaimTankOpen = 0;
}

void ReclaimTankPanel::startPurgeSteps()
{
    m_purgeRunning = true;
    ++m_purgeToken;
    armPurgeStep();
}

void ReclaimTankPanel::stopPurgeSteps()
{
    m_purgeRunning = false;
    ++m_purgeToken;
}

void ReclaimTankPanel::armPurgeStep()
{
    const quint64 token = m_purgeToken;
    ClockService::instance().singleShot(PurgeStepMs, this, [this, token] {
        if (!m_purgeRunning || token != m_purgeToken)
            return;
        airPushingProcess();
        if (m_purgeRunning && token == m_purgeToken)
            armPurgeStep();
    });
}

void ReclaimTankPanel::pulseMainInkPump()
{
    // Phase and count carry over from one purge to the next.
    MainInkPumpPulse::step(store()->devOp, PurgePumpPulse, mainInkPumpCtrlStatus, mainInkPumpCtrlCnt);
}

void ReclaimTankPanel::airPushingProcess()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    parts->status->setRunStatus(MainWindow::tr("正在排气 ..............."));
    st.purgeTicks += 1;
    if (st.purgeTicks <= 49) {
        // First 5 s: cycle valve half a second off, half a second on; main ink pump pulsed.
        dev->controlCycleValve(st.purgeTicks % 10 > 4);
        pulseMainInkPump();
        return;
    }
    ++delayCount;
    if (delayCount <= 39)
        page->purgeValvePulse = true;
    else if (delayCount == 40)
        page->purgeValvePulse = false;
    if (delayCount > 59) {
        delayCount = 0;
        stopPurgeSteps();
        dev->controlViscosityPump(false);
        reclaimTanOpen();
        st.purgeRunning = 0;
        st.purgeTicks = 0;
    }
}

void ReclaimTankPanel::onReclainTankPositionChanged(int value)
{
    // The bar is measured in the label's own font and at its present width, so both ends show
    // however the label was laid out.
    {
        const QFontMetrics fm(ui->labelReclaimStatus->font());
        const int dash = fm.horizontalAdvance(QLatin1Char('-'));
        if (dash != 0)
            totalCharNum = qMax(0, (ui->labelReclaimStatus->contentsRect().width() - 1
                                    - fm.horizontalAdvance(QStringLiteral(" |>|"))) / dash);
        if (!barInit && dash != fm.horizontalAdvance(QLatin1Char(' ')))
            qWarning() << MainWindow::tr("警告:‘-’和空格的宽度不一样");
        barInit = true;
    }
    SysPara *sp = store();
    if (!sp)
        return;
    const int full = sp->para.reclaimTankTime != 0 ? sp->para.reclaimTankTime * 10 : int(DefaultFullTravel);
    const int n = qMin(totalCharNum * value / full, totalCharNum);
    QString bar = QStringLiteral(" |");
    for (int i = 0; i <= totalCharNum; ++i)
        bar += i < n ? QLatin1Char('-') : (i == n ? QLatin1Char('>') : QLatin1Char(' '));
    bar += QLatin1Char('|');
    ui->labelReclaimStatus->setText(bar);
}

void ReclaimTankPanel::Test_Start_Stop()
{
    if (test_flag == 0)
        return;
    if (test_flag > LastTestStep) {
        RunStatusLog::instance().addLine(MainWindow::tr("回收槽开关检测完成!"));
        test_flag = 0;
        return;
    }
    // The move is taken before it runs: a box or a wait inside it lets the next refresh come.
    if ((test_flag % 2) == 1 && open_close == 1) {
        open_close = 0;
        on_pushButtonReclaimTankClose_pressed();
    } else if ((test_flag % 2) == 0 && open_close == 0) {
        open_close = 1;
        on_pushButtonReclaimTanOpen_pressed();
    }
}
