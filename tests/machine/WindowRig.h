#pragma once

// The top-level window on the simulated panel in virtual time, with a main screen that records
// what the window asks of it. The control tick is stopped: tests call tick().

#include "FreePorts.h"
#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "net/ModbusTcp.h"
#include "window/MainScreenView.h"
#include "machine/ControlLoop.h"
#include "machine/MainScreenLink.h"
#include "machine/ReclaimTank.h"
#include "machine/MachineCommands.h"
#include "machine/Machine.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/SimPanel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <cstring>
#include <functional>

// The main screen and the machine's commands in one recorder: what the window asks of the
// screen and which commands reach the machine.
struct RecordingMainScreen : MainScreenView, MachineCommands {
    // withPage: a plain widget stands for the page (the window shows it as tab 0).
    explicit RecordingMainScreen(bool withPage = true) : widget(withPage ? new QWidget : nullptr), m_ownWidget(widget) {}
    // The page is the window's once it is a tab; without a window it stays this screen's.
    ~RecordingMainScreen() override
    {
        if (m_ownWidget && !m_ownWidget->parent())
            delete m_ownWidget;
    }

    QWidget *page() const override { return widget; }
    void changeEditMode(int m) override { calls << QString("changeEditMode(%1)").arg(m); }
    void SetEditMode(int m) override { calls << QString("SetEditMode(%1)").arg(m); }
    void updateSysStatusToUI() override { ++statusRefreshes; }
    void CheckStatus(int flag) override { checkStatusFlags << flag; }
    void setRunStatus(const QString &t) override { statusLines << t; }
    void enablePrintButton(bool on) override { calls << QString("enablePrintButton(%1)").arg(on); }
    void enableReclaimCtrlButton(bool on) override { calls << QString("enableReclaimCtrlButton(%1)").arg(on); }
    void resetReclaimCtrlButtonText() override { calls << "resetReclaimCtrlButtonText"; }
    void onReclainTankPositionChanged(int pos) override { positions << pos; }
    void checkForPowerOff() override { calls << "checkForPowerOff"; }
    void onLabelFaultRusumePressed() override { calls << "faultResume"; }
    void startPrint() override { command("startPrint"); }
    void pausePrint() override { command("pausePrint"); }
    void stopPrint() override { command("stopPrint"); }
    void closeTank() override { command("reclaimTankClose"); }
    void resetFaults() override { onLabelFaultRusumePressed(); }
    void powerOff(bool ask) override { command(QString("powerOff(%1)").arg(ask)); }
    int printState() const override { return printStatus; }
    void UpdateDateTimeQRCode(const QString &t) override { calls << "qrTime(" + t + ")"; }
    void updateTotalCnt(int) override { calls << "updateTotalCnt"; }

    void alterDataPrint(unsigned char half) override { calls << QString("alterDataPrint(%1)").arg(half); }

    int count(const QString &call) const { return int(calls.count(call)); }
    // A command (button slot) is recorded once beforeCommand has returned: a test puts the
    // box the real command may open there.
    void command(const QString &name)
    {
        if (beforeCommand)
            beforeCommand(name);
        calls << name;
    }
    std::function<void(const QString &)> beforeCommand;
    // Status lines without those of one text (the tank ends repeat theirs every 100 ms).
    QStringList statusLinesBut(const QString &text) const
    {
        QStringList out;
        for (const QString &l : statusLines)
            if (l != text)
                out << l;
        return out;
    }

    QWidget *widget;   // goes to the window as tab 0; null without a page
    QStringList calls;
    QStringList statusLines;
    QList<int> checkStatusFlags;
    QList<int> positions;
    int statusRefreshes = 0;
    int printStatus = 3;   // 1 printing, 2 paused, 3 stopped

private:
    QPointer<QWidget> m_ownWidget;
};

// Edits of an all-zero system record, written into the root before the store starts. The
// crystal divide ratio, the viscosity-pump interval and the pulses per millimetre start at
// their factory values: a panel never stores 0 there.
inline void writeSystemRecord(const TestRoot &root, const std::function<void(SysParaRecord &)> &record)
{
    SysParaRecord r;
    std::memset(&r, 0, sizeof(r));
    r.printParaRegs.divideRatio = 781;
    r.pumpInterval = 30;
    r.pulsesPerMm = 8.0f;
    record(r);
    root.writeFile(SysPara::SysParaFile, QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)));
}

// n control ticks, 10 ms of virtual time before each.
template <typename Tick>
void virtualTicks(int n, Tick tick)
{
    for (int i = 0; i < n; ++i) {
        ClockService::instance().advance(10);
        tick();
    }
}

struct WindowRig {
    // record: edits of an all-zero system record written before the window starts; without
    // one the store starts from its factory defaults.
    // prepare: files put into the root before the window starts.
    explicit WindowRig(std::function<void(SysParaRecord &)> record = {},
                       const QDateTime &start = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)),
                       std::function<void(const TestRoot &)> prepare = {}, const ControlLoopConfig &loop = {})
    {
        ClockService::instance().setVirtual(start);
        if (prepare)
            prepare(root);
        hadGetIndoorTemperature = 0;
        if (record)
            writeSystemRecord(root, record);
        InkJetPrinter::Config config = freeWindowPorts();
        config.loop = loop;
        config.commandHandler = &main;
        w = new InkJetPrinter(nullptr, &main, config);
        w->stopControlTick();
        sp = w->sysPara;
        dev = sp->devOp;
        sim = dev->simPanel();
    }
    ~WindowRig()
    {
        delete w;   // the store goes with the window
        ClockService::instance().setReal();
    }
    ReclaimTank *tank() const { return w->controlLoop()->reclaimTank(); }
    WindowRig(const WindowRig &) = delete;
    WindowRig &operator=(const WindowRig &) = delete;

    // n control ticks, 10 ms of virtual time before each; what a tick posts runs after it, as
    // the event loop runs it between two ticks.
    void tick(int n = 1)
    {
        virtualTicks(n, [this] {
            w->timerHandler();
            QCoreApplication::sendPostedEvents();
        });
    }
    // A bad (0) or good link byte from now on.
    void setLink(bool good)
    {
        if (good)
            sim->clearReadOverrides();
        else
            sim->setReadOverride(16, QByteArray(1, '\0'));
    }
    SysStatus &status() { return sp->status; }
    SysParaRecord &para() { return sp->para; }

    static QString runStatusLog() { return RunStatusLog::instance().text(); }
    static int logCount(const QString &text) { return int(runStatusLog().count(text)); }

    QStringList tabTitles() const
    {
        QStringList out;
        for (int i = 0; i < w->count(); ++i)
            out << w->tabText(i);
        return out;
    }
    // Plain stand-ins for pages whose classes are not built in yet.
    void addStandInPages()
    {
        for (int p = 0; p < Ui_InkJetPrinter::PageCount; ++p)
            if (!w->form->pages[p]) {
                w->form->pages[p] = new QWidget(w);
                w->form->pages[p]->setObjectName(Ui_InkJetPrinter::objectName(Ui_InkJetPrinter::Page(p)));
            }
    }

    TestRoot root;
    RecordingMainScreen main;
    InkJetPrinter *w = nullptr;
    SysPara *sp = nullptr;
    DevOp *dev = nullptr;
    SimPanel *sim = nullptr;
};
