/*
 * Takes the panel from a power-off request to the halt. With the tank closed, request() starts the
 * run at once; with it open, it sets powerOffPending and leaves the start to a later
 * checkForPowerOff(). That method latches m_running and chains startFlush, a countdown, flushDone,
 * a second countdown and finish, which ends in halt. The flush borrows the pump settings of the
 * shared record, so they are kept in members and put back before the final save.
 */
#include "machine/ShutDownSequence.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/ReclaimTank.h"
#include "platform/ClockService.h"
#include "platform/FileTransfer.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// The sequence's texts keep the main screen's translation context.
struct ScreenTexts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

const char *const ParaFolder = "/home/dov/conf/";
const char *const BackupFolder = "/home/dov/r_conf/";
const char *const RunFlagFile = "/home/dov/runFlag";

// A mask for faultBits: 0x12 & 0x10 gives 0x10, so the flush is skipped; 0x02 & 0x10 gives 0 and
// it runs.
enum : quint8 { InkLevelLow = 0x10 };
// CountStepMs has to agree with the 5 that countDown takes off per step, or the seconds shown
// drift from real time.
enum { FlushGearPumpSpeed = 420, FlushReclaimDuty = 95, CountStepMs = 5000, PowerDownNoticeMs = 200 };
} // namespace

ShutDownSequence::ShutDownSequence(SysPara *sp, ReclaimTank *tank, QObject *parent)
    : QObject(parent), m_sp(sp), m_tank(tank)
{
}

// With no confirm hook set the answer is no, so a request with notice then changes nothing.
bool ShutDownSequence::confirm(Question question) { return m_screen.confirm && m_screen.confirm(question); }

void ShutDownSequence::setRunStatus(const QString &text)
{
    if (m_screen.setRunStatus)
        m_screen.setRunStatus(text);
}

void ShutDownSequence::showTotals()
{
    if (m_screen.showTotals)
        m_screen.showTotals();
}

// One question at most is asked: an operator who agreed to close the tank is not asked again when
// the sequence goes on.
void ShutDownSequence::request(bool notice)
{
    SysPara *sp = m_sp;
    if (!sp || m_running)
        return;
    SysStatus &st = sp->status;

    // Any position other than 0 counts as not closed. The question comes first, so a refusal
    // leaves files, printing and tank as they were.
    if (st.tankPos != 0) {
        if (notice && !confirm(Question::CloseTankFirst))
            return;
        const QString backup = PanelPaths::resolve(QString::fromLatin1(BackupFolder));
        QDir().mkpath(backup);
        // A failed backup is logged but does not hold up the power-off.
        if (!FileTransfer::copyFiles(PanelPaths::resolve(QString::fromLatin1(ParaFolder)), backup, {QStringLiteral("*.bin")}))
            qWarning() << "power-off: not every parameter file was copied to" << BackupFolder;
        st.backFlushWait = 10;
        if (m_screen.stopPrint)
            m_screen.stopPrint();
        // The close toggles: a tank already closing must keep closing.
        if (!sp->devOp->isReclaimTankCloseEnable() && m_tank)
            m_tank->close();
        st.powerOffPending = 1;
        if (m_screen.enableTankButtons)
            m_screen.enableTankButtons(false);
        return;   // goes on when the tank reports closed
    }

    if (notice && !confirm(Question::PowerOff))
        return;
    st.powerOffPending = 1;
    checkForPowerOff();
}

// Asks nothing and returns at once unless a request is pending, so it can be called repeatedly.
// m_running is set before the first step, which keeps a second call from arming another countdown.
void ShutDownSequence::checkForPowerOff()
{
    SysPara *sp = m_sp;
    if (!sp || !sp->status.powerOffPending || m_running)
        return;
    m_running = true;
    ++m_token;
    SysStatus &st = sp->status;
    SysParaRecord &p = sp->para;

    if (!st.selfCheckDone)
        st.selfCheckDone = 1;
    if (m_screen.lockScreen)
        m_screen.lockScreen();

    // These must be read before startFlush overwrites them. They are also needed when the flush is
    // skipped, because finish writes them back on both paths.
    m_gearPumpSpeed = p.gearPumpValue;
    m_reclaimDuty = p.reclaimPumpPower;

    // The control tick and a timed run's end call this: the 70 s go on as scheduled steps,
    // while the tick and everything else keep running.
    if (st.fpgaStatus.faultBits & InkLevelLow) {
        finish();   // no flush from an empty ink tank
        return;
    }
    startFlush();
    // The first countdown shows 70, 65, 60 and 55, four steps or 20 s with the pumps flushing. The
    // second shows 50 down to 5, ten steps or 50 s after flushDone. Together they make the 70 s.
    countDown(70, 55, [this] {
        flushDone();
        countDown(50, 5, [this] { finish(); });
    });
}

void ShutDownSequence::startFlush()
{
    SysPara *sp = m_sp;
    SysParaRecord &p = sp->para;
    DevOp *dev = sp->devOp;

    sp->inkAutomation.suspend(InkAutomation::Reason::ShutDownFlush);
    const bool gearPump = p.gearPumpFlags & 0x01;
    // Bit 0 of gearPumpFlags and reclaimPumpEnable choose the pump: gear pump alone at the flush
    // speed, reclaim pump with the gear pump set to 0, or, without a gear pump, the reclaim pump
    // at the flush duty. The speed or duty goes into the record before the call that starts that
    // pump.
    if (gearPump && !p.reclaimPumpEnable) {
        p.gearPumpValue = FlushGearPumpSpeed;
        dev->WriteMoterPump();
    } else if (gearPump) {
        dev->controlReclaimPump(true, false);
        p.gearPumpValue = 0;
        dev->WriteMoterPump();
    } else {
        p.reclaimPumpPower = FlushReclaimDuty;
        dev->controlReclaimPump(true, true);
    }
    dev->controlViscosityPump(true);
    dev->controlCycleValve(true);
    dev->controlInkValve(false);
    dev->controlInkValvePWM(false);
}

void ShutDownSequence::flushDone()
{
    SysPara *sp = m_sp;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;
    // With the link lost there is no counter read-back to store, so this save is left out; finish
    // saves in either case.
    if (!st.fpgaLinkLost) {
        sp->storeCounterReadBack(false);
        showTotals();
        sp->saveParaToFile();
    }

    st.powerOffPending = 0;
    sp->inkAutomation.suspend(InkAutomation::Reason::ShutDownFlush);
    dev->controlViscosityPump(false);
    dev->controlCycleValve(false);
}

void ShutDownSequence::finish()
{
    SysPara *sp = m_sp;
    SysParaRecord &p = sp->para;
    DevOp *dev = sp->devOp;

    touchRunFlag();

    // Restored before saveParaToFile below, otherwise the flush speed or duty would be stored as
    // the machine's setting.
    p.gearPumpValue = m_gearPumpSpeed;
    p.reclaimPumpPower = m_reclaimDuty;
    dev->controlCompressPump(false);

    setRunStatus(ScreenTexts::tr("准备关机......"));
    qDebug() << "准备关机";

    sp->foldRunCounts();
    // Zeroed after foldRunCounts and before the save, so the file holds the folded counts together
    // with cleared start counters.
    p.startCounter1 = 0;
    p.startCounter2 = 0;
    showTotals();
    sp->saveParaToFile();

    halt();
}

// Calls itself through the timer until the next value would fall below `to`: from 55 with `to` at
// 55, the next is 50, so then() runs. The last value shown therefore also lasts a full step.
void ShutDownSequence::countDown(int from, int to, std::function<void()> then)
{
    setRunStatus(ScreenTexts::tr("正在准备关机,请等待%1秒...............").arg(from));
    const quint64 token = m_token;
    ClockService::instance().singleShot(CountStepMs, this, [this, token, from, to, then] {
        // A step armed under another token stops here, without arming a successor or calling
        // then().
        if (token != m_token)
            return;
        if (from - 5 >= to)
            countDown(from - 5, to, then);
        else
            then();
    });
}

void ShutDownSequence::touchRunFlag()
{
    QFile flag(PanelPaths::resolve(QString::fromLatin1(RunFlagFile)));
    // Append creates the file if it is missing and keeps any content. A failure is only logged and
    // the power-off goes on.
    if (!flag.open(QIODevice::Append)) {
        qWarning() << "power-off: cannot touch" << RunFlagFile << flag.errorString();
        return;
    }
    // Opening without writing does not change the modification time, so it is set explicitly.
    flag.setFileTime(ClockService::instance().now(), QFileDevice::FileModificationTime);
    flag.close();
}

void ShutDownSequence::halt()
{
    DevOp *dev = m_sp->devOp;
    dev->Heartbeat(0);   // "PD": the power goes down
    // The order matters: the notice goes out first, sync writes the cached data, the disks get 5
    // s, and only then is the output switched off. A virtual clock is advanced instead of
    // sleeping.
    ClockService::instance().singleShot(PowerDownNoticeMs, this, [dev] {
        SystemRunner::instance().run(QStringLiteral("sync"));
        // Blocking: nothing else runs while the disks settle.
        ClockService &clock = ClockService::instance();
        if (clock.isVirtual())
            clock.advance(5000);
        else
            QThread::sleep(5);
        dev->powerOff();
        // Started detached so that the command outlives this process, which leaves its event loop
        // on the next line.
        SystemRunner::instance().startDetached(QStringLiteral("shutdown"), {QStringLiteral("-h"), QStringLiteral("now")});
        QCoreApplication::exit(0);
    });
}
