/*
 * Runs the machine in short ticks: each one reads the FPGA status and drives ink pressure, valves,
 * heater, self-check, reclaim tank, second serial link and alarms from it. tick() keeps the step
 * from being entered twice, and step() derives the slower rates by counting and calls the duties
 * in a fixed order. What must last between ticks is kept in the loop record, while machine state
 * and settings are kept in SysPara. Commands such as start, power-off and closing the tank are
 * posted, so they run from the event loop instead of in the middle of a step.
 */
#include "machine/ControlLoop.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/AlarmWatch.h"
#include "machine/AlternationCount.h"
#include "machine/InkCircuit.h"
#include "machine/Interlocks.h"
#include "machine/MachineCommands.h"
#include "machine/MainScreenLink.h"
#include "machine/OperatorPrompt.h"
#include "machine/PressureControl.h"
#include "machine/ReclaimTank.h"
#include "machine/RemoteExchange.h"
#include "machine/ServiceSequences.h"
#include "machine/ShutDownSequence.h"
#include "machine/TuningSearches.h"
#include "machine/ViscosityHeater.h"
#include "platform/ClockService.h"
#include "platform/SaveWorker.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The loop's texts keep the window's translation context.
struct WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(InkJetPrinter)
};

// Link codes of the FPGA status byte 16.
constexpr quint8 LinkCodeBeforeLoad = 'X';
constexpr quint8 LinkCodeLoaded = 's';

constexpr quint16 GearPumpStartSpeed = 150;

} // namespace

ControlLoop::ControlLoop(SysPara *sp, MainScreenLink *mainScreen, const Config &config, OperatorPrompt *prompt,
                         QObject *parent)
    : QObject(parent), m_sp(sp), m_main(mainScreen), m_config(config), m_prompt(prompt)
{
    // The order matters, because the later helpers take plain pointers to earlier ones: the tank
    // comes before the shut-down, interlocks and ink circuit, the heater before the ink circuit,
    // and that before the service sequences.
    m_tank = std::make_unique<ReclaimTank>(sp);
    m_shutDown = std::make_unique<ShutDownSequence>(sp, m_tank.get());
    m_interlocks = std::make_unique<Interlocks>(sp, m_tank.get());
    m_searches = std::make_unique<TuningSearches>(sp);
    m_viscosity = std::make_unique<ViscosityHeater>(sp, m_main, &m_viscosityTimer);
    m_inkCircuit = std::make_unique<InkCircuit>(sp, m_main, m_viscosity.get(), m_tank.get());
    m_service = std::make_unique<ServiceSequences>(sp, m_inkCircuit.get());
    connect(&m_viscosityTimer, &QTimer::timeout, this, &ControlLoop::viscosityTimerExpired);
    pressureControl = std::make_unique<PressureControl>(sp, u);
    pressureControl->setReporter([this](const QString &text) { showMessage(text); });
    pressureControl->PID_init();
    alarmWatch = std::make_unique<AlarmWatch>(sp, m_main, m_prompt);
    alarmWatch->setCommandPoster([this](std::function<void()> command) { post(std::move(command)); });
    m_alternation = std::make_unique<AlternationCount>(sp);
    // In gear mode the ink line counts as on from the start, without a press of the start button.
    if (sp)
        inkLineOn = (sp->para.gearPumpFlags & 0x01) != 0;

    // The loop's own answers to the reclaim tank's ends and faults.
    connect(this, &ControlLoop::setReclaimTankCurrentPos, this,
            [this](int pos) { m_main->onReclainTankPositionChanged(pos); });
    connect(this, &ControlLoop::reclaimTankCloseDone, this, [this] { m_main->checkForPowerOff(); });
    connect(this, &ControlLoop::reclaimTankBlock, this, &ControlLoop::onReclaimTankBlock);
}

ControlLoop::~ControlLoop() = default;

void ControlLoop::setCommands(MachineCommands *commands)
{
    m_commands = commands;
    alarmWatch->setCommands(commands);
    m_interlocks->setCommands(commands);
}

MachineCommands *ControlLoop::commands() const
{
    // This shared default object spares the callers a null check while no command object is set.
    static MachineCommands none;
    return m_commands ? m_commands : &none;
}

void ControlLoop::setOperatorPrompt(OperatorPrompt *prompt)
{
    m_prompt = prompt;
    alarmWatch->setOperatorPrompt(prompt);
}

void ControlLoop::applyPowerSource(int answer)
{
    if (!m_sp)
        return;
    if (answer == 2) {
        // The countdown is taken down in hundredSecondDuty(), one per 100 seconds and not while
        // printing. With timedRunPeriods at 36 the power-off comes after an hour spent not
        // printing.
        loop.powerSource = 2;
        m_sp->status.timedPowerOn = 1;
        loop.timedRunCountdown = m_config.timedRunPeriods;
        RunStatusLog::instance().addLine(WindowTexts::tr("定时开机"));
    } else {
        loop.powerSource = 1;
        m_sp->status.timedPowerOn = 0;
    }
    qDebug() << "power by:" << loop.powerSource;
}

void ControlLoop::pressureAdj(int raise) { pressureControl->pressureAdj(raise); }

void ControlLoop::checkPressureControl() { pressureControl->checkPressureControl(); }

void ControlLoop::handlePushButtonStartPressed(bool start)
{
    // Both flags change together for a reason: the buzzer takes leakStop for a leak only while
    // inkLineOn is set, so a stop by the operator stays silent while a stop by the leak watch
    // sounds.
    inkLineOn = start;
    if (start)
        pressureControl->PID_init();
    if (m_sp)
        m_sp->status.leakStop = start ? 0 : 1;
}

void ControlLoop::handleInitedPID() { pressureControl->PID_init(); }

void ControlLoop::resetPressureCnt()
{
    logCnt = 0;
    pressureControl->resetHighPressure();
}

void ControlLoop::pressureAdjustForsystemseeting() { pressureAdj(1); }

// Clearing the flag suspends the leak watch until step() has again counted five seconds in the
// pressure band and stored a new normal drive value.
void ControlLoop::relearnLeakWatch() { loop.gearPumpRunNormalFlag = false; }

void ControlLoop::showMessage(const QString &text)
{
    if (PressureControl::twoPoint()) {
        // The two-point design's diagnosis: its box pops up every tenth diagnosis second.
        if (m_prompt) {
            // The text is renewed on each call, so a box that is already open does not show an old
            // diagnosis between two pop-ups.
            m_prompt->setNoticeText(OperatorPrompt::Notice::PressureDiagnosis, text);
            if (pressureControl->logCnt % 10 == 0)
                m_prompt->showNotice(OperatorPrompt::Notice::PressureDiagnosis, text);
        }
        m_main->setRunStatus(text);
        RunStatusLog::instance().addLine(text);
        qDebug() << text;
        return;
    }
    // After a reset of the count, calls 1, 31, 61 and so on are logged, while the status line
    // below is set on every call.
    if (logCnt % 30 == 0) {
        RunStatusLog::instance().addLine(text);
        qDebug() << text;
    }
    ++logCnt;
    // AlarmWatch::gearPumpOverspeed() reads the same level: at 2, a confirmed over-speed goes
    // straight to its stop branch.
    if (m_sp)
        m_sp->devOp->alarmLevel = 2;
    m_main->setRunStatus(text);
}

// ---------------------------------------------------------------------------------------------
// The tick

void ControlLoop::tick()
{
    // Without a SysPara there is nothing to control, and step() relies on this check when it
    // dereferences the pointer.
    if (!m_sp || m_inTick)
        return;
    // A wait run from inside the step (a box on the print road, the tank motor's pause) lets
    // the timer fire again: that inner call does nothing.
    m_inTick = true;
    // The destructor clears the flag on every way out of tick(), an exception included; a flag
    // left set would silence the loop for good.
    struct Leave {
        bool &flag;
        ~Leave() { flag = false; }
    } leave{m_inTick};
    // Record saves the tick starts keep their atomicity but are written by the save worker;
    // its run-status lines keep their time and order but are laid out and saved after it.
    SaveWorker::Background tickSaves;
    // Locals are destroyed in reverse order: first the deferred log, then the background saves,
    // and the re-entry flag last. The tick therefore still counts as running while those two
    // finish.
    RunStatusLog::Deferred tickLog;
    step();
}

// The first part, down to the status read, works with the FPGA values of the previous tick; the
// part after it uses fresh ones. Moving a duty across that read changes which values it sees.
void ControlLoop::step()
{
    SysPara &sp = *m_sp;
    SysParaRecord &p = sp.para;
    SysStatus &st = sp.status;
    FpgaStatus &fs = st.fpgaStatus;
    DevOp *dev = sp.devOp;
    LoopState &L = loop;
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;

    // A program that reaches its control loop has started cleanly.
    p.startCounter1 = 0;

    if (gearMode) {
        m_main->enablePushButtonStart(true);
        if (!inkLineOn)
            L.gearPumpRunNormalFlag = false;
        if (!L.gearPumpRunFlag)
            m_main->enableReclaimCtrlButton(false);
    } else {
        m_main->enablePushButtonStart(false);
    }

    // Derived ticks.
    bool tick100ms = false;
    bool tick1s = false;
    // Every tenth call is a 100 ms tick and every hundredth a 1 s tick, so a 1 s tick is always a
    // 100 ms tick too.
    if (++L.tick10Count >= 10) {
        L.tick10Count = 0;
        tick100ms = true;
        if (++L.tick100Count >= 10) {
            L.tick100Count = 0;
            tick1s = true;
        }
    }
    // The slow tick comes at the 100 ms counts 0, 3, 6 and 9, four times a second but unevenly:
    // three gaps of 300 ms and one of 100 ms.
    const bool slowTick =
        tick1s || (tick100ms && (L.tick100Count == 3 || L.tick100Count == 6 || L.tick100Count == 9));
    // The same pattern one level down: four start checks in every ten calls.
    const bool startCheck = tick100ms || L.tick10Count == 3 || L.tick10Count == 6 || L.tick10Count == 9;

    // Gear-pump start, repeated until the pump counts as running.
    if (startCheck && !(fs.faultBits & 0x10) && !L.gearPumpRunFlag && st.inkCtrlBase == 0 && gearMode) {
        // The start value is written again on each check until secondDuties() has counted three
        // seconds and set gearPumpRunFlag.
        p.gearPumpValue = GearPumpStartSpeed;
        dev->WriteMoterPump();
        L.gearPumpStartFlag = true;
    }

    // In-band learning of the drive value.
    if (inkLineOn && st.selfCheckDone) {
        const int pressure = fs.inkPressure;
        // A set-point of 250 accepts readings from 241 to 259.
        if (pressure >= p.pressureSetpoint - 9 && pressure <= p.pressureSetpoint + 9) {
            if (tick1s)
                ++L.pulse_5s;
            // Seconds outside the band do not reset the count, so the five need not be
            // consecutive. As the count restarts after each success, the stored value keeps
            // following the drive while the pressure is in band.
            if (L.pulse_5s == 5) {
                L.gearPumpRunNormalFlag = true;
                L.pulse_5s = 0;
                L.gearPumpRunNormalValue = u;
            }
        }
    }

    // Because pulse_3s is zeroed on every tick here, secondDuties() can set ControledSwitchFlag
    // again only three seconds after inkCtrlBase has returned to zero.
    if (st.inkCtrlBase) {
        L.gearPumpRunNormalFlag = false;
        L.ControledSwitchFlag = false;
        L.pulse_3s = 0;
    }

    // Leak watch: the drive needs half as much again as in band.
    if (!(fs.faultBits & 0x80)) {
        // While fault bit 0x80 is clear, nothing learned is kept, so the watch cannot trip on an
        // old value.
        L.gearPumpRunNormalFlag = false;
    } else if (L.gearPumpRunNormalFlag && st.inkCtrlBase == 0 && gearMode) {
        // With a learned value of 400 the limit is 600. The drive must stay above it through three
        // one-second ticks, because any tick at or below it clears the count.
        if (double(u) > 1.5 * double(L.gearPumpRunNormalValue)) {
            if (tick1s && ++L.count_3s >= 3) {
                L.count_3s = 0;
                m_main->setRunStatus(WindowTexts::tr("压力泄漏或压力传感器故障!"));
                st.leakStop = 1;
                // Dropping the learned state keeps the same leak from being reported again on the
                // following ticks.
                L.gearPumpRunNormalFlag = false;
                RunStatusLog::instance().addLine(WindowTexts::tr("运行中压力泄漏，停齿轮泵!"));
            }
        } else {
            L.count_3s = 0;
        }
    }

    // Reclaim-tank test ends when the gear pump stands.
    if (gearMode && st.gearPumpRpm < 100) {
        const int step = m_tank->testStep();
        if (step != 0) {
            // Only an odd step sends the close command; after an even one the test simply ends.
            if (step % 2)
                post([this] { commands()->closeTank(); });
            m_tank->setTestStep(0);
        }
    }

    if (tick1s) {
        bool tenSecondTick = false;
        // The second argument comes back true on every tenth call, which paces the heartbeat and,
        // ten times slower, hundredSecondDuty().
        secondDuties(commands()->printState(), tenSecondTick);
        if (tenSecondTick) {
            dev->Heartbeat(1);
            if (++L.tenSecondCount >= 10) {
                L.tenSecondCount = 0;
                hundredSecondDuty(commands()->printState());
            }
        }
    }

    // Second serial link: external display and wire gauge in turn, on the slow tick for the
    // big display (type 2), else on the 1 s tick; reception on every call.
    if (st.uart2Open && (p.extDevices & 0x07)) {
        const bool due = (p.extDevices & 0x07) == 2 ? slowTick : tick1s;
        if (due) {
            if (!L.Flag300)
                dev->DatToDisp2();
            else
                dev->RecDim();
            // The two devices share the link by turns, so each is served on every second due tick:
            // twice a second with the big display, otherwise once in two seconds.
            L.Flag300 = !L.Flag300;
        }
        dev->recUart2();
    }

    // This read refreshes the status that the rest of the step relies on, so it has to stay ahead
    // of the link check and the alarm steps.
    dev->readFgaStatus();
    st.gearPumpRpm = 0;
    alarmWatch->overSpeedBoxStep();

    unsigned char rpm[2] = {0, 0};
    dev->fpgaRd(78, rpm, 2);
    // The register comes low byte first, and the factor works out at 60: a raw 25 gives 1500. The
    // cast holds results up to a raw 1092.
    st.gearPumpRpm = quint16(quint32(rpm[0] | (rpm[1] << 8)) * 60000u / 1000u);
    // Outside gear mode the reading is scaled in place, a raw 50 becoming 250. It must happen
    // exactly once per status read and before the pressure is used below.
    if (!gearMode)
        fs.inkPressure = quint16(fs.inkPressure * 5);
    dev->ReadSomeDataForLostPrint();

    const quint8 linkCode = fs.fpgaAlive;
    // The expected code changes once the print parameters are loaded, so the right code of the
    // wrong phase also counts as a bad link.
    const bool linkBad = st.printParaLoaded ? linkCode != LinkCodeLoaded : linkCode != LinkCodeBeforeLoad;
    const quint32 productCount = fs.productCount;

    if (L.tick10Count == 0 || L.tick10Count == 5) {
        const int printState = commands()->printState();
        if (printState == 1 && (p.miscBits & 0x10)) {
            if (productCount == 0 && !L.oneTimeFlag) {
                // Auto restart: the message goes to the FPGA once more, then counter 1 may
                // start again.
                L.oneTimeFlag = true;
                // The record is looked up when the lambda runs, so the counter reset works on what
                // startPrint() has left there.
                post([this] {
                    commands()->startPrint();
                    SysParaRecord &para = m_sp->para;
                    if (para.printParaRegs.printBits2 & 0x08) {
                        m_sp->status.cnt1Loaded = 0;
                        para.counter1.current = para.counter1.start;
                        m_sp->devOp->writeFpgaCalandar(false);
                    }
                });
            }
        }
        // The first counted product arms the automatic restart again; until then oneTimeFlag
        // limits it to one attempt.
        if (productCount != 0)
            L.oneTimeFlag = false;
        // Taken before acknowledgeCode(), so countProduct() below still sees the repeat if the
        // acknowledgement clears the flag.
        const bool codeRepeat = st.remoteCodeAck != 0;
        if (m_remote && m_remote->acknowledgeCode())
            m_main->UpdateDateTimeQRCode(ClockService::instance().now().toString("hh:mm"));
        if (m_alternation->countProduct(codeRepeat))
            m_main->alterDataPrint(quint8(p.alterHalf));
        if (m_remote && m_remote->modbusPolling())
            m_remote->refreshModbusStatus();
    }

    if (linkBad) {
        if (!L.linkLossDeclared) {
            // With LinkLossCount at 10, ten bad ticks in a row are only counted and the eleventh
            // declares the loss.
            if (L.lostCommuCnt < LinkLossCount) {
                ++L.lostCommuCnt;
            } else {
                L.linkLossDeclared = true;
                declareLinkLoss(linkCode);
            }
        }
        // Set on the first bad tick already, long before a loss is declared, so even a short
        // disturbance leads to the log line about restored communication.
        st.fpgaLinkLost = 1;
    } else {
        // A good call ends the loss episode.
        L.lostCommuCnt = 0;
        L.linkLossDeclared = false;
        // One good tick is not enough: the ink, pressure and heater duties resume only on the
        // second good tick in a row.
        if (!L.linkBadLastTick) {
            if (st.fpgaLinkLost == 1)
                RunStatusLog::instance().addLine(WindowTexts::tr("与FPGA通信恢复正常"));
            st.fpgaLinkLost = 0;
            // The self-check sits in the branches below, so in gear mode it does not begin until
            // the pump counts as running.
            if (gearMode && !L.gearPumpRunFlag) {
                if (L.delay3s) {
                    const QString text = WindowTexts::tr("缺少墨水,喷码机不能正常工作!");
                    m_main->setRunStatus(text);
                    // The status line is renewed on each tick, but the log gets the message only
                    // once.
                    if (L.inkMissingFirst) {
                        L.inkMissingFirst = false;
                        RunStatusLog::instance().addLine(text);
                        qDebug() << text;
                    }
                }
            } else if (!st.selfCheckDone) {
                // Ink automation and pressure step run during the self-check:
                autoControlValvePump();
                // The two-point design holds the pressure itself while the reclaim pump is on.
                if (!(m_sp->para.reclaimPumpEnable && PressureControl::twoPoint()))
                    pressureAdj(0);
                selfCheckStep(productCount);
            } else {
                // After the self-check the ink circuit rests while an air purge runs outside
                // its valve hold.
                if (!st.purgeRunning || m_tank->holdsInkValve())
                    autoControlValvePump();
                // ControledSwitchFlag keeps the pressure step away from the pump for the first
                // three seconds after a start or an inkCtrlBase phase.
                if (gearMode && st.inkCtrlBase == 0 && L.ControledSwitchFlag)
                    pressureAdj(0);
            }
            if (tick100ms) {
                autoControlHeater();
                dev->readSyncCounterAtZero();
            }
        }
    }
    // Updated only after the link branches, which need the state of the previous tick.
    L.linkBadLastTick = linkBad;

    // Alternate printing: the half the FPGA prints.
    if (m_alternation->followFpga())
        m_main->alterDataPrint(quint8(p.alterHalf));

    m_main->CheckStatus(slowTick ? 1 : 0);

    if (slowTick) {
        dev->readCalandarDat();
        if (fs.randomCount != 0)
            dev->Read_RanddomFromFpga();
        cnt1GroupCheck();
        cnt2GroupCheck();
        emit pagesDue();
        alarmWatch->speedWarning();
    }

    if (tick100ms)
        detectAndcontrolReclaimTank();
    if (tick1s)
        alarmWatch->secondAlarms(linkBad, inkLineOn, L.gearPumpRunNormalFlag, L.pulse_4s);
    alarmWatch->gearPumpOverspeed(tick1s);
}

void ControlLoop::post(std::function<void()> command)
{
    // A queued call runs when control returns to the event loop, even from the same thread, and Qt
    // discards it if this object is destroyed first.
    QMetaObject::invokeMethod(this, std::move(command), Qt::QueuedConnection);
}

void ControlLoop::secondDuties(int printState, bool &tenSecondTick)
{
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    LoopState &L = loop;
    const bool tankTestOption = (p.miscBits & 0x08) != 0;

    if (st.selfCheckDone && (p.gearPumpFlags & 0x01) && p.reclaimPumpEnable)
        checkPressureControl();

    // Midnight power-off of the reclaim-tank test, once per night.
    const QDateTime now = ClockService::instance().wallClock();
    // At one call a second, two or three calls can fall into the window from 00:00:00 to 00:00:02;
    // the stored date lets only the first of them post the power-off.
    if (now.time() <= QTime(0, 0, 2) && tankTestOption && printState != 1
        && L.midnightPowerOffDate != now.date()) {
        L.midnightPowerOffDate = now.date();
        post([this] {
            commands()->powerOff(false);
            const QString text = WindowTexts::tr("测试时间结束，准备关机");
            RunStatusLog::instance().addLine(text);
            m_main->setRunStatus(text);
        });
    }

    // One test step per 31 s.
    const int step = m_tank->testStep();
    if (st.selfCheckDone && tankTestOption && step != 0) {
        if (++L.reciclar_30s > 30) {
            m_tank->setTestStep(step + 1);
            L.reciclar_30s = 0;
        }
    } else {
        // Any break in the test starts the 31 seconds afresh for the next step.
        L.reciclar_30s = 0;
    }

    // A new week goes to the FPGA calendar.
    const int week = now.date().weekNumber();
    // Zero means that no week has been seen yet, so the first call only remembers the number and
    // does not write the calendar.
    if (L.save_weeknum == 0)
        L.save_weeknum = week;
    if (week != L.save_weeknum) {
        m_sp->devOp->writeFpgaCalandar(true);
        L.save_weeknum = week;
    }

    ++L.secondCount;
    // Set once and then kept, this holds back the missing-ink message in step() for the first
    // three seconds.
    if (L.secondCount == 3)
        L.delay3s = true;
    if (L.secondCount >= 10) {
        L.secondCount = 0;
        tenSecondTick = true;
    }
    ++L.pulse_4s;

    // The start flag stays set, so this fires every three seconds and also restores
    // ControledSwitchFlag after an inkCtrlBase phase has cleared it.
    if (L.gearPumpStartFlag && ++L.pulse_3s >= 3) {
        L.pulse_3s = 0;
        L.gearPumpRunFlag = true;
        L.ControledSwitchFlag = true;
    }

    if (st.reclaimTankOpen)
        p.runTime += 1;
}

void ControlLoop::hundredSecondDuty(int printState)
{
    const SysStatus &st = m_sp->status;
    LoopState &L = loop;
    if (!st.selfCheckDone) {
        qDebug() << "gearPumpRunFlag: " << (L.gearPumpRunFlag ? "true" : "false");
        qDebug() << "gearPumpEnable: " << (m_sp->para.gearPumpFlags & 0x01);
    }
    qDebug() << "needPowerOffTimerout: " << st.timedPowerOn;
    qDebug() << "getCurrPrintStatus: " << printState;
    if (st.timedPowerOn && printState != 1) {
        qDebug() << "waitPowerOffTime: " << L.timedRunCountdown;
        // The test for zero makes the power-off a single event: a finished countdown stays at zero
        // and does not post again.
        if (L.timedRunCountdown != 0 && --L.timedRunCountdown == 0) {
            post([this] {
                commands()->powerOff(false);
                RunStatusLog::instance().addLine(WindowTexts::tr("定时开机循环完成，准备关机"));
                m_main->setRunStatus(WindowTexts::tr("准备关机"));
            });
        }
    }
}

// Runs once per loss episode, since step() keeps linkLossDeclared set until a good tick. It
// switches off the ink outputs, viscosity pump, release valve and heater, because the status they
// are controlled by is no longer being received.
void ControlLoop::declareLinkLoss(int code)
{
    DevOp *dev = m_sp->devOp;
    m_sp->status.fpgaVersion = 0;
    RunStatusLog::instance().addLine(WindowTexts::tr("与FPGA失去通信!!!"));
    dev->inkOutputsOff();
    dev->controlViscosityPump(false);
    dev->controlReleaseValve(false);
    dev->controlHeater(false);
    qDebug() << "lostCommuteCation now." << code;
}

// One tick of the self-check. Only ticks in a good-link phase arrive here, so a disturbed link
// lengthens the check instead of shortening it.
void ControlLoop::selfCheckStep(quint32 productCount)
{
    SysPara &sp = *m_sp;
    LoopState &L = loop;
    // The first tick locks the reclaim and print buttons, counts the power-on and saves it at
    // once, and remembers the product count as the zero point for this run.
    if (L.selfCheckTicks == 0) {
        RunStatusLog::instance().addLine(WindowTexts::tr("开始自检,请等待60秒..............."));
        m_main->enableReclaimCtrlButton(false);
        m_main->enablePrintButton(false);
        sp.devOp->mainInkCtrl();
        sp.para.powerOnCount += 1;
        sp.saveParaToFile();
        L.startProductCount = int(productCount);
        m_main->updateTotalCnt(0);
    }
    // The text changes every 100 ticks: with SelfCheckTicks at 6000 it shows 60 at tick 0 and 59
    // at tick 100.
    if (L.selfCheckTicks % 100 == 0)
        m_main->setRunStatus(WindowTexts::tr("开始自检,请等待%1秒...............")
                                 .arg((SelfCheckTicks - L.selfCheckTicks) / 100));
    if (++L.selfCheckTicks >= SelfCheckTicks) {
        L.selfCheckTicks = SelfCheckTicks;
        // From the next tick on, step() takes the branch for normal operation, so this block runs
        // once.
        sp.status.selfCheckDone = 1;
        const QString done = WindowTexts::tr("自检完成!!!");
        RunStatusLog::instance().addLine(done);
        m_main->setRunStatus(done);
        qDebug() << done;
        emit selfCheckFinished();
        m_main->enableReclaimCtrlButton(true);
        sp.devOp->mainInkCtrl();
        if (sp.para.miscBits & 0x08)
            m_tank->setTestStep(1);
    } else if (L.selfCheckTicks % 200 == 0) {
        // The lock is repeated every 200 ticks, in case the button has been enabled in the
        // meantime.
        m_main->enableReclaimCtrlButton(false);
    }
}

void ControlLoop::autoControlValvePump()
{
    m_inkCircuit->autoControlValvePump();
    if (m_sp && PressureControl::twoPoint())
        pressureControl->startupHold();
}

void ControlLoop::cycleValveRunForSelfCheck() { m_inkCircuit->cycleValveRunForSelfCheck(); }

void ControlLoop::checkMixValveOpen() { m_viscosity->checkMixValveOpen(); }

void ControlLoop::checkMixValveClose() { m_viscosity->checkMixValveClose(); }

void ControlLoop::autoControlHeater() { m_viscosity->autoControlHeater(); }

void ControlLoop::viscosityTimerExpired() { m_viscosity->viscosityTimerExpired(); }

// The row is a reference to the status field that readStatus refreshes; passed by value, the
// comparison would use the number from before the read. The caller's last row is updated in place,
// so a change is reported once.
bool ControlLoop::groupRowChanged(bool enabled, void (DevOp::*readStatus)(), const quint8 &row, quint8 &last)
{
    if (!m_sp || !enabled)
        return false;
    (m_sp->devOp->*readStatus)();
    if (row == last)
        return false;
    last = row;
    return true;
}

void ControlLoop::cnt1GroupCheck()
{
    if (m_sp && groupRowChanged(m_sp->para.cnt1GroupEnable, &DevOp::ReadCnt1GroupStatus,
                                   m_sp->status.cnt1GroupRow, loop.lastCnt1GroupIndex))
        emit updateCnt1GroupDisp(true);
}

void ControlLoop::cnt2GroupCheck()
{
    if (m_sp && groupRowChanged(m_sp->para.cnt2GroupEnable, &DevOp::ReadCnt2GroupStatus,
                                   m_sp->status.cnt2GroupRow, loop.lastCnt2GroupIndex))
        emit updateCnt2GroupDisp(true);
}

// ---------------------------------------------------------------------------------------------
// Reclaim tank

void ControlLoop::stopTankMotor()
{
    // Switches off whichever direction is driven. When the close output is not on, the open output
    // is switched off, which also covers a motor at rest.
    DevOp *dev = m_sp->devOp;
    if (dev->isReclaimTankCloseEnable())
        dev->controlReclaimTankClose(false);
    else
        dev->controlReclaimTankOpen(false);
}

void ControlLoop::detectAndcontrolReclaimTank()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    const FpgaStatus &fs = st.fpgaStatus;
    DevOp *dev = m_sp->devOp;

    // Cleared on every pass before the state is judged; onReclaimTankBlock() sets it again when a
    // block is reported below.
    st.tankPositionSuspect = 0;
    st.tankPos = int(fs.tankPosition) * 10;

    switch (fs.tankState) {
    case 5: {
        stopTankMotor();
        st.reclaimTankOpen = 1;
        m_main->setRunStatus(WindowTexts::tr("回收槽到头"));
        m_main->enablePrintButton(true);
        m_main->resetReclaimCtrlButtonText();
        // Travel time: one second less than measured, at least 12 s (not saved here).
        const int travel = st.tankPos > 120 ? st.tankPos / 10 - 1 : 12;
        // A position of 20 is a tankPos of 200 and gives 19 s, and 13 gives 12 s; from 12
        // downwards the result is the fixed 12 s.
        m_sp->para.reclaimTankTime = travel;
        emit reclaimTimeMeasured(travel);
        break;
    }
    case 6:
        stopTankMotor();
        m_main->setRunStatus(WindowTexts::tr("回收槽到头"));
        m_main->resetReclaimCtrlButtonText();
        // The signal leads to checkForPowerOff(), so that check runs before the hold-off and the
        // pending bit below are cleared.
        emit reclaimTankCloseDone();
        st.reclaimHoldOff = 0;
        st.pendingBits &= quint8(~0x08);
        st.tankCloseDir = 0;
        st.purgeBeforeOpen = 1;
        break;
    case 16: {
        // The direction is read while the output is still on, because stopTankMotor() below
        // switches it off.
        const bool closing = dev->isReclaimTankCloseEnable();
        RunStatusLog::instance().addLine(WindowTexts::tr("电机故障"));
        m_main->setRunStatus(closing ? WindowTexts::tr("电机故障") : WindowTexts::tr("电机故障!!!"));
        stopTankMotor();
        m_main->resetReclaimCtrlButtonText();
        emit reclaimTankBlock();
        break;
    }
    case 17:
    case 18: {
        stopTankMotor();
        const QString text = WindowTexts::tr("回收槽卡住或者回收槽开关时间设置错误");
        RunStatusLog::instance().addLine(text);
        m_main->setRunStatus(text);
        m_main->resetReclaimCtrlButtonText();
        emit reclaimTankBlock();
        break;
    }
    default:   // moving (1, 2) and every other state
        emit setReclaimTankCurrentPos(st.tankPos);
        break;
    }
}

void ControlLoop::onReclaimTankBlock()
{
    if (!m_sp)
        return;
    SysStatus &st = m_sp->status;
    m_main->enableReclaimCtrlButton(true);
    // Set after the pass has cleared it, so the mark stays until the next tank check.
    st.tankPositionSuspect = 1;
    // A shut-down started by a phase fault goes on with the tank blocked; any other waits.
    if (st.powerOffPending && st.phasePowerOffStarted)
        m_main->checkForPowerOff();
    // Cleared only after checkForPowerOff() has run, since the condition above depends on it.
    st.powerOffPending = 0;
}
