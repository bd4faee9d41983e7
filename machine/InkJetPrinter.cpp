/*
 * Builds the operator's tabbed window, ties its pages and the main screen to one shared SysPara,
 * and runs the machine from a 10 ms control tick. The constructor makes what the tick reaches,
 * then starts the file servers, the Modbus service and finally the tick; the destructor stops the
 * tick first, then the services, then the pages. A tick derives its slower beats from counters,
 * judges pump start and leaks on the previous reading, reads the FPGA, and steps ink circuit,
 * pressure and self-check while the link is good. State that must survive between ticks sits in
 * loop. Ink, viscosity, pressure and alarm work is delegated to helper objects, and what the
 * operator sees goes largely through the main-screen link.
 */
#include "machine/InkJetPrinter.h"
#include "machine/AlarmWatch.h"
#include "machine/PressureControl.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/LogInfo.h"
#include "core/SysPara.h"
#include "platform/FileTransfer.h"
#include "editors/PicEdit.h"
#include "editors/TextEditOption.h"
#include "net/ModbusTcp.h"
#include "net/NetworkManager.h"
#include "net/VpnEdge.h"
#include "net/filetranseceiver.h"
#include "machine/InkCircuit.h"
#include "machine/MainScreenLink.h"
#include "machine/MainWindowLink.h"
#include "machine/RemoteExchange.h"
#include "machine/OtherInfo.h"
#include "machine/SystemSetting.h"
#include "machine/SystemManage.h"
#include "machine/Ui_InkJetPrinter.h"
#include "machine/ViscosityHeater.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"
#include "print/FontWidthCheck.h"
#include "print/MainWindow.h"
#include "settings/PrintSetting.h"
#include "settings/TriggerCtrl.h"
#include "input/MyInputMethod.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>

namespace {

// Link codes of the FPGA status byte 16.
constexpr quint8 LinkCodeBeforeLoad = 'X';
// Expected once printParaLoaded is set. The tick accepts one code at a time: an 's' before loading
// counts as a bad link, and so does an 'X' after it.
constexpr quint8 LinkCodeLoaded = 's';

// The counters in the tick assume this period: ten calls make the 100 ms beat and a hundred make a
// second. A change here would also stretch or shrink the self-check and the link-loss delay.
constexpr int ControlTickMs = 10;
constexpr int StartupWaitMs = 3000;
constexpr quint16 GearPumpStartSpeed = 150;
const char *const WindowServerFontFolder = "/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts";

// The main screen's text editor panel, when there is a main screen.
TextEditOption *textPanel(const MainScreenLink *main)
{
    // The panel is searched by type below the main screen's page. The result is null without a
    // main screen, a page or an editor on it, so callers test it before connecting.
    QWidget *page = main ? main->page() : nullptr;
    return page ? page->findChild<TextEditOption *>() : nullptr;
}

} // namespace

// Repeating a request changes nothing, because the page's index is checked first. removeTab()
// takes the page out without deleting it, so it can be shown again later; addTab() then puts it at
// the end, not at its former place.
void controlTabDisplay(QTabWidget *tabs, QWidget *page, QString title, int show)
{
    if (!tabs || !page)
        return;
    const int index = tabs->indexOf(page);
    if (show) {
        if (index < 0)
            tabs->addTab(page, title);
    } else if (index >= 0) {
        // The index from before is still valid here, as nothing has changed the tabs since it was
        // looked up.
        tabs->removeTab(index);
    }
}

// The order of the steps matters: the pages are built, then bound to SysPara, then filled from it,
// and the signals that change tabs, rights and edit mode are connected after that. Calls that may
// run the event loop come once the tick's helpers exist.
InkJetPrinter::InkJetPrinter(QWidget *parent, MainScreenLink *mainScreen)
    : QTabWidget(parent), form(new Ui_InkJetPrinter)
{
    // Second Ethernet interface off; the old window server's TrueType fonts go.
    SystemRunner::instance().run("ifconfig", {"eth1", "down"});
    FileTransfer::removeFiles(PanelPaths::resolve(WindowServerFontFolder), {"*.ttf"});

    // With no main screen passed in, one is made and its link is owned by this window. A link that
    // is passed in stays the caller's and must outlive the window, since the tick and the
    // connected lambdas keep using it.
    if (!mainScreen) {
        m_ownMainScreen = std::make_unique<MainWindowLink>(new MainWindow);
        mainScreen = m_ownMainScreen.get();
    }
    m_main = mainScreen;

    form->setupUi(this, m_main);
    // The print-settings and service pages bring the VPN up as they are built: one client.
    m_vpn = std::make_unique<VpnEdge>();
    m_vpn->vpnConnect();
    form->tabPrintSetting->bindVpnEdge(m_vpn.get());

    auto *sp = new SysPara;   // lives until the process ends
    bindSysPara(sp);
    m_main->bindSysPara(sp);
    SysParaRecord &p = sp->para;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    PrintSetting *printPage = form->tabPrintSetting;
    if (TextEditOption *panel = textPanel(m_main))
        connect(printPage, &PrintSetting::HiddenFunction, panel, &TextEditOption::SetHiddenValue);

    m_main->SetEditMode(p.editMode);
    TriggerCtrl *trigger = form->tabTriggerCtrl;
    trigger->bindSysPara(sp);
    form->tabOtherInfo->bindSysPara(sp);
    printPage->bindSysPara(sp);
    SystemSetting *tuning = form->tabSystemSetting;
    tuning->bindSysPara(sp);
    // Clearing the flag disarms the leak watch until the tick has gathered five new in-band
    // seconds and stored a fresh drive value to compare with.
    tuning->relearnLeakWatch = [this] { loop.gearPumpRunNormalFlag = false; };
    form->tabNetworkManager->bindSysPara(sp);
    form->tabSystemManage->bindSysPara(sp);
    connect(trigger, &TriggerCtrl::autoUpdateFontWidthByTriggerCtrl, printPage, &PrintSetting::autoUpdateFontWidth);
    connect(printPage, &PrintSetting::change_OutputPulse, trigger, &TriggerCtrl::OutputPulse);
    if (PicEdit *picEdit = form->tabPicEdit) {
        picEdit->bindSysPara(sp);
        connect(picEdit, &PicEdit::setMainTabNow, this, &QTabWidget::setCurrentIndex);
    }
    // The main screen's width signal runs the check itself (MainWindowLink); the page's Apply
    // asks for it here.
    connect(printPage, &PrintSetting::fontWidthCheckRequested, this,
            [this, sp](unsigned columns) { FontWidthCheck::run(sp, columns, this); }, Qt::DirectConnection);

    // The pages are filled before the tab, authorization and edit-mode signals are connected
    // further down, so loading values cannot set off those slots on a half-wired window.
    m_main->updateSysParaToUI();
    printPage->updateSysParaToUI(true);   // no box while the window is incomplete
    printPage->getFpgaVersionSetDisable();
    tuning->updateSysParaToUI();
    form->tabOtherInfo->updateSysParaToUI();
    trigger->updateSysParaToUI();

    // Only prepared here; startControlTick() starts it at the end of construction. With a virtual
    // clock it stays idle and armVirtualTick() calls the same handler instead.
    controlTimer = new QTimer(this);
    controlTimer->setTimerType(Qt::PreciseTimer);
    controlTimer->setInterval(ControlTickMs);
    connect(controlTimer, &QTimer::timeout, this, &InkJetPrinter::timerHandler);
    viscosityTimer = new QTimer(this);
    m_viscosity = std::make_unique<ViscosityHeater>(sp, m_main, viscosityTimer);
    m_inkCircuit = std::make_unique<InkCircuit>(sp, m_main, m_viscosity.get());
    connect(viscosityTimer, &QTimer::timeout, this, &InkJetPrinter::viscosity_timerHandler);
    m_viscosity->viscosityAdjustShown = [tuning](int excess) { tuning->updateViscosityAdjust(excess); };
    form->tabSystemManage->setInkSystem(m_inkCircuit.get(), m_viscosity.get());

    inkLineOn = (p.gearPumpFlags & 0x01) != 0;

    connect(this, &QTabWidget::currentChanged, this, &InkJetPrinter::onInkJetPrinterCurrentChanged);
    m_main->connectToWindow(this);
    connect(this, &InkJetPrinter::setReclaimTankCurrentPos, this,
            [this](int pos) { m_main->onReclainTankPositionChanged(pos); });
    connect(this, &InkJetPrinter::reclaimTankCloseDone, this, [this] { m_main->checkForPowerOff(); });
    connect(this, &InkJetPrinter::reclaimTankBlock, this, &InkJetPrinter::onReclaimTankBlock);
    connect(printPage, &PrintSetting::authChanged, this, &InkJetPrinter::onAuthChanged);
    // HOOK: PrintSetting::change_OutputPulse to the trigger page's OutputPulse()
    connect(printPage, &PrintSetting::authChanged, form->tabOtherInfo, &OtherInfo::onAuthChanged);
    // Rows 12-14 (clean-up, pressure fault, pressure adjust): the main screen's clean-up button
    // is wired with the main screen.
    if (BuildProfile::current().pressureControlDesign == BuildProfile::PressureControlDesign::Automatic)
        connect(tuning, &SystemSetting::pressureAdjust, this, &InkJetPrinter::pressureAdjustForsystemseeting);
    connect(this, &InkJetPrinter::updateCnt1GroupDisp, printPage, &PrintSetting::onUpdateCnt1GroupDisp);
    connect(this, &InkJetPrinter::updateCnt2GroupDisp, printPage, &PrintSetting::onUpdateCnt2GroupDisp);
    connect(tuning, &SystemSetting::changeEditMode, this, &InkJetPrinter::onchangeEditMode);
    connect(tuning, &SystemSetting::setRunStatus, this, [this](const QString &text) { m_main->setRunStatus(text); });
    overSpeedBox = new QMessageBox(this);
    connect(overSpeedBox, &QMessageBox::finished, this, &InkJetPrinter::OnBoxFinished);
    // Rows 18-37 connect the main screen, the settings pages and the pressure control.
    connect(form->tabSystemManage, &SystemManage::enableReclaimButton, this,
            [this](bool on) { m_main->enableReclaimCtrlButton(on); });
    connect(form->tabSystemManage, &SystemManage::configChanged, this, &InkJetPrinter::onConfigChanged);

    // Initial state.
    onAuthChanged(0);
    m_main->changeEditMode(0);
    onchangeEditMode(0);
    dev->printCtrl(0);
    m_main->on_pushButtonReclaimTankClose_pressed();
    setCurrentIndex(0);
    // Clears the low four pending bits and keeps the upper four.
    st.pendingBits &= quint8(~0x0F);
    dev->printCtrl(0);
    dev->writeFpgaCalandar(true);
    // Queued, so the main screen acts from the event loop and not inside the network page's own
    // emit.
    connect(form->tabNetworkManager, &NetworkManager::updateJSONData, this, [this] { m_main->JSON_UpdateDATA(); },
            Qt::QueuedConnection);
    connect(form->tabNetworkManager, &NetworkManager::net_stopPrint, this,
            [this] { m_main->on_pushButtonStopPrint_pressed(); }, Qt::QueuedConnection);
    if (TextEditOption *panel = textPanel(m_main))
        connect(form->tabNetworkManager, &NetworkManager::OpenNewFile, panel, &TextEditOption::onOpenNewFile,
                Qt::QueuedConnection);

    // Modbus blocks: holding registers cleared, input register 86 = 1, holding registers
    // 56-105 = the last message's file name.
    remoteExchange = new RemoteExchange(sp, this, this);
    remoteExchange->setPrintStateSource([this] { return m_main->getCurrPrintStatus(); });
    remoteExchange->presetModbusBlocks();
    connect(remoteExchange, &RemoteExchange::updataPara2UI, this, &InkJetPrinter::updataPara2UI);
    connect(this, &InkJetPrinter::updataPara2UI, printPage, &PrintSetting::PrintupdateSysParaToUI,
            Qt::QueuedConnection);
    connect(remoteExchange, &RemoteExchange::openFile, this, &InkJetPrinter::openFile);
    if (TextEditOption *panel = textPanel(m_main))
        connect(this, &InkJetPrinter::openFile, panel, &TextEditOption::onFileOpen, Qt::QueuedConnection);

    m_main->enableReclaimCtrlButton(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { m_main->onInkJetPrinterCurrentChanged(index); },
            Qt::QueuedConnection);

    // Everything the tick and the queued signals reach exists before the power-source query,
    // whose reply wait runs the event loop.
    pressureControl = std::make_unique<PressureControl>(sp, u);
    pressureControl->setReporter([this](const QString &text) { showMessage(text); });
    alarmWatch = std::make_unique<AlarmWatch>(sp, m_main, overSpeedBox);
    remoteExchange->setRedAlarmSource([sp] { return int(sp->status.alarms[0]); });

    // The power controller says why the panel is on.
    applyPowerSource(dev->getPowerSource());
    pressureControl->PID_init();
    loadVoltageValue();

    // The services start once the window is complete, the Modbus TCP service last; the
    // tick's first call comes with the event loop, as before.
    startFileServers();
    startModbusService();
    startControlTick();

    // On the real clock this sleep blocks the GUI thread, so the timer started just above cannot
    // fire before the event loop runs. In virtual time advancing the clock could run timers that
    // are due, which is why the virtual tick is armed only after the wait.
    waitBeforeEventLoop(StartupWaitMs);
    if (ClockService::instance().isVirtual() && m_tickRunning)
        armVirtualTick();
}

InkJetPrinter::~InkJetPrinter()
{
    // First of all, because the handler uses the services, the helpers and the pages that go next.
    // It also disarms a virtual shot that is still waiting.
    stopControlTick();
    delete modbusServer;   // stops and joins its polling thread
    // Both file services stop and join their threads here (a later deleteLater would
    // be posted to threads that are no longer running).
    delete fileServer;
    fileServer = nullptr;
    delete spareFileServer;
    spareFileServer = nullptr;
    modbusServer = nullptr;
    // The exchange was given the same pointer in startModbusService() and must not keep it once
    // the service is deleted.
    if (remoteExchange)
        remoteExchange->setModbus(nullptr);
    // Pages go with the window; no tab change may reach the slots on the way.
    disconnect(this, &QTabWidget::currentChanged, nullptr, nullptr);
    delete form;
    form = nullptr;
}

// The three ports are shared by the class and read while the constructor starts the services, so a
// different port has to be set before a window is built.
quint16 InkJetPrinter::modbusPort = ModbusTcp::DefaultPort;
quint16 InkJetPrinter::fileServerPort = FileTranseceiver::ServicePort;
quint16 InkJetPrinter::spareFileServerPort = FileTranseceiver::IdlePort;

// Needs remoteExchange already made, since it receives the files the first server takes in. Both
// servers are given the main port as last argument, while their own port comes first.
void InkJetPrinter::startFileServers()
{
    // Received message files reach the operator through the GUI thread (queued).
    fileServer = new FileTranseceiver(fileServerPort, QString(), fileServerPort);
    connect(fileServer, &FileTranseceiver::fileRecieved, remoteExchange, &RemoteExchange::recievedFile2Save);
    fileServer->start();
    spareFileServer = new FileTranseceiver(spareFileServerPort, QString(), fileServerPort);
    spareFileServer->start();
}

void InkJetPrinter::startModbusService()
{
    // The service gets the addresses of the shared parameter and status blocks and works on them
    // from its own thread, so SysPara has to outlive it. It does, as it is kept until the process
    // ends.
    modbusServer = new ModbusTcp(&sysPara->modbusParas, &sysPara->modbusStatus, modbusPort);
    remoteExchange->setModbus(modbusServer);
    // The service's signals come from its polling thread: queued into the GUI thread.
    const auto q = Qt::QueuedConnection;
    connect(modbusServer, &ModbusTcp::updateQRcode, this, [this] { m_main->modbusUpdateQRCode(); }, q);
    connect(modbusServer, &ModbusTcp::startPrint, this, [this] { m_main->on_pushButtonStartPrint_pressed(); }, q);
    connect(modbusServer, &ModbusTcp::pausePrint, this, [this] { m_main->on_pushButtonPausePrint_pressed(); }, q);
    connect(modbusServer, &ModbusTcp::stopPrint, this, [this] { m_main->on_pushButtonStopPrint_pressed(); }, q);
    connect(modbusServer, &ModbusTcp::writeCalendar, remoteExchange, &RemoteExchange::onModbusWriteCalendar, q);
    connect(modbusServer, &ModbusTcp::faultResume, this, [this] { m_main->onLabelFaultRusumePressed(); }, q);
    // A master's open and spacing requests go to the main screen's text editor panel.
    if (TextEditOption *panel = textPanel(m_main)) {
        connect(modbusServer, &ModbusTcp::openFile, panel, &TextEditOption::onFileOpen, q);
        connect(modbusServer, &ModbusTcp::mbLineAndCharSpace, panel, &TextEditOption::onMbSetLineAndChar, q);
    }
}

// Null once the destructor has deleted the pages and cleared form, so callers test the result.
LogInfo *InkJetPrinter::logInfo() const { return form ? form->tabLogInfo : nullptr; }
PrintSetting *InkJetPrinter::printSetting() const { return form ? form->tabPrintSetting : nullptr; }

void InkJetPrinter::waitBeforeEventLoop(int ms)
{
    ClockService &clock = ClockService::instance();
    if (clock.isVirtual())
        clock.advance(ms);
    else
        QThread::msleep(ulong(ms));
}

void InkJetPrinter::startControlTick()
{
    // Set in both clock modes: the constructor looks at it before arming the virtual tick, and
    // each virtual shot looks at it before doing any work.
    m_tickRunning = true;
    // In virtual time the tick runs on the clock service, armed once construction is done.
    if (!ClockService::instance().isVirtual())
        controlTimer->start();
}

// A single shot that arms its successor after the handler has returned, so two virtual ticks do
// not overlap. The token taken at arming tells old shots from new ones: a shot armed with token 4
// finds 5 after a stop and returns, even if the tick has been started again meanwhile.
void InkJetPrinter::armVirtualTick()
{
    const quint64 token = m_tickToken;
    ClockService::instance().singleShot(ControlTickMs, this, [this, token] {
        if (!m_tickRunning || token != m_tickToken)
            return;
        timerHandler();
        armVirtualTick();
    });
}

void InkJetPrinter::stopControlTick()
{
    m_tickRunning = false;
    // A shot already handed to the clock service is not withdrawn; the changed token makes it
    // return without running the handler or arming another.
    ++m_tickToken;
    if (controlTimer)
        controlTimer->stop();
}

// Not passed on to QTabWidget, whose own handler would lay the tabs out for the new size.
void InkJetPrinter::resizeEvent(QResizeEvent *event) { event->ignore(); }

// An ignored close event leaves the window open when the window system asks it to close.
void InkJetPrinter::closeEvent(QCloseEvent *event) { event->ignore(); }

// Answer 2 means a timed start: it loads the countdown that later ends in a power-off. Every other
// answer, whatever its value, counts as source 1 and runs without a time limit.
void InkJetPrinter::applyPowerSource(int answer)
{
    if (!sysPara)
        return;
    if (answer == 2) {
        loop.powerSource = 2;
        sysPara->status.timedPowerOn = 1;
        loop.timedRunCountdown = TimedRunPeriods;
        LogInfo::setRunStatusText(InkJetPrinter::tr("定时开机"));
    } else {
        loop.powerSource = 1;
        sysPara->status.timedPowerOn = 0;
    }
    qDebug() << "power by:" << loop.powerSource;
}

void InkJetPrinter::loadVoltageValue()
{
    if (!sysPara)
        return;
    // A reference, so the record itself is corrected. Values from 40 to 150 stay as they are; 39
    // or 151 becomes 100. The correction is not written to the file here.
    quint16 &scale = sysPara->para.dacScaled;
    if (scale < 40 || scale > 150)
        scale = 100;
}

// ---------------------------------------------------------------------------------------------
// Pages

void InkJetPrinter::onAuthChanged(int auth)
{
    using U = Ui_InkJetPrinter;
    // One authorization bit for each page. With auth 0, as at start-up, all five tabs go. Since
    // controlTabDisplay() appends, the order of the rows is the order in which newly allowed tabs
    // line up at the end.
    const struct {
        U::Page page;
        int bit;
    } rows[] = {
        {U::SystemSettingPage, AUTH_SYSTEM_SETTING}, {U::SystemManagePage, AUTH_SYSTEM_MANAGE},
        {U::OtherInfoPage, AUTH_OTHER_INFO},         {U::LogInfoPage, AUTH_LOG_INFO},
        {U::NetworkPage, AUTH_NETWORK_MANAGE},
    };
    for (const auto &row : rows)
        controlTabDisplay(this, form->pages[row.page], U::translatedTitle(row.page), auth & row.bit);
    if (PrintSetting *page = printSetting())
        page->updateAuthorization(auth);
    if (form->tabSystemSetting)
        form->tabSystemSetting->updateAuthorization(auth);
    form->tabNetworkManager->updateAuthorization(auth);
    if (form->tabPicEdit)
        form->tabPicEdit->updateAuthorization(auth);
}

// The argument is ignored and the mode is read from the record, so a caller has to store the new
// mode before it signals the change. Mode 1 shows the picture editor and modes 0 and 2 hide it;
// any other value leaves the tabs alone but still reaches the main screen.
void InkJetPrinter::onchangeEditMode(int)
{
    if (!sysPara)
        return;
    const int mode = sysPara->para.editMode;
    QWidget *picEdit = form->pages[Ui_InkJetPrinter::PicEditPage];
    if (mode == 1) {
        if (picEdit) {
            const int index = indexOf(picEdit);
            // Taken out first so that the editor lands at index 1, right after the first tab, even
            // if it was already shown somewhere else.
            if (index >= 0)
                removeTab(index);
            insertTab(1, picEdit, Ui_InkJetPrinter::translatedTitle(Ui_InkJetPrinter::PicEditPage));
        }
    } else if (mode == 0 || mode == 2) {
        controlTabDisplay(this, picEdit, QString(), 0);
    }
    m_main->changeEditMode(mode);
}

// The index is not needed, as the current page is asked directly. focusWidget() gives the child
// that last had the focus in that page, so an edit field used before does not keep it when the
// page comes back.
void InkJetPrinter::onInkJetPrinterCurrentChanged(int)
{
    if (QWidget *shown = currentWidget())
        if (QWidget *focused = shown->focusWidget())
            focused->clearFocus();
    if (QWidget *printSetting = form->pages[Ui_InkJetPrinter::PrintSettingPage])
        printSetting->update();
}

void InkJetPrinter::onChangeTab(QString)
{
    QWidget *picEdit = form->pages[Ui_InkJetPrinter::PicEditPage];
    // The editor may have been removed by the edit mode, so the tab is selected only while it is
    // present. The name passed in is not used.
    if (picEdit && indexOf(picEdit) >= 0)
        setCurrentWidget(picEdit);
}

void InkJetPrinter::disableTabClick()
{
    // Disables the whole window with its pages, not just the tab bar. Changing the index from code
    // still works afterwards.
    setDisabled(true);
    setCurrentIndex(0);
}

void InkJetPrinter::onConfigChanged()
{
    if (sysPara)
        sysPara->loadParaFromFile();
}

void InkJetPrinter::OnBoxFinished(int)
{
    if (overSpeedBox)
        overSpeedBox->hide();
}

void InkJetPrinter::pressureAdj(int raise)
{
    pressureControl->pressureAdj(raise);
}

void InkJetPrinter::checkPressureControl()
{
    pressureControl->checkPressureControl();
}

// inkLineOn gates the learning of the drive value in the tick and is passed to the alarm watch. A
// start initialises the controller again before the ink line goes on being regulated.
void InkJetPrinter::handlePushButtonStartPressed(bool start)
{
    inkLineOn = start;
    if (start)
        pressureControl->PID_init();
    // The leak watch sets the same flag, so a start also clears a leak that was declared while
    // running.
    sysPara->status.leakStop = start ? 0 : 1;
}

void InkJetPrinter::handleInitedPID()
{
    pressureControl->PID_init();
}

void InkJetPrinter::resetPressureCnt()
{
    // With the counter at 0 the next showMessage() writes to the run log at once instead of
    // waiting for the next multiple of 30.
    logCnt = 0;
    pressureControl->resetHighPressure();
}

void InkJetPrinter::pressureAdjustForsystemseeting()
{
    pressureAdj(1);
}

void InkJetPrinter::showMessage(QString text)
{
    if (PressureControl::twoPoint()) {
        // The two-point design's diagnosis: its box pops up every tenth diagnosis second.
        overSpeedBox->setText(text);
        if (pressureControl->logCnt % 10 == 0)
            overSpeedBox->show();
        m_main->setRunStatus(text);
        LogInfo::setRunStatusText(text);
        qDebug() << text;
        return;
    }
    // This is the window's own counter, not the controller's logCnt used in the two-point branch.
    // The run log gets calls 0, 30, 60 and so on, while the alarm level and the main screen's
    // status are set on each call.
    if (logCnt % 30 == 0) {
        LogInfo::setRunStatusText(text);
        qDebug() << text;
    }
    ++logCnt;
    if (sysPara)
        sysPara->devOp->alarmLevel = 2;
    m_main->setRunStatus(text);
}

// ---------------------------------------------------------------------------------------------
// Control loop

void InkJetPrinter::timerHandler()
{
    if (!sysPara)
        return;
    // A wait run from inside the tick (a box on the print road, the tank motor's pause) lets
    // the timer fire again: that inner call does nothing.
    static bool inTick = false;
    if (inTick)
        return;
    inTick = true;
    // The destructor clears the guard however the function is left. A return added later without
    // it would leave the tick blocked for good.
    struct Leave {
        ~Leave() { inTick = false; }
    } leave;
    SysPara &sp = *sysPara;
    SysParaRecord &p = sp.para;
    SysStatus &st = sp.status;
    FpgaStatus &fs = st.fpgaStatus;
    DevOp *dev = sp.devOp;
    LoopState &L = loop;
    // Read once, so the whole call follows one pump design even if something it calls changes the
    // flag.
    const bool gearMode = (p.gearPumpFlags & 0x01) != 0;

    // A program that reaches its control loop has started cleanly.
    p.startCounter1 = 0;

    if (gearMode) {
        m_main->enablePushButtonStart(true);
        // With the ink line off the learned drive value no longer says anything about normal
        // running, so the leak watch must learn it again after the next start.
        if (!inkLineOn)
            L.gearPumpRunNormalFlag = false;
        // The tank button stays locked until the gear pump counts as running.
        if (!L.gearPumpRunFlag)
            m_main->enableReclaimCtrlButton(false);
    } else {
        m_main->enablePushButtonStart(false);
    }

    // Derived ticks.
    bool tick100ms = false;
    bool tick1s = false;
    // Both counters run from 0 to 9. A second is raised only in a call that also raises the 100 ms
    // beat, so once-a-second work falls on a call where the 100 ms work runs too.
    if (++L.tick10Count >= 10) {
        L.tick10Count = 0;
        tick100ms = true;
        if (++L.tick100Count >= 10) {
            L.tick100Count = 0;
            tick1s = true;
        }
    }
    // True when tick100Count has just become 0, 3, 6 or 9: four times a second, with gaps of 300,
    // 300, 300 and 100 ms.
    const bool slowTick =
        tick1s || (tick100ms && (L.tick100Count == 3 || L.tick100Count == 6 || L.tick100Count == 9));
    // The same pattern one level down: calls 0, 3, 6 and 9 of every ten, so a start is tried at
    // most 30 ms after its conditions are met.
    const bool startCheck = tick100ms || L.tick10Count == 3 || L.tick10Count == 6 || L.tick10Count == 9;

    // Gear-pump start, repeated until the pump counts as running.
    if (startCheck && !(fs.faultBits & 0x10) && !L.gearPumpRunFlag && st.inkCtrlBase == 0 && gearMode) {
        // The start speed is written again on each check until secondDuties() sets
        // gearPumpRunFlag. Setting gearPumpStartFlag again does no harm, as the seconds are
        // counted in pulse_3s and not from this moment.
        p.gearPumpValue = GearPumpStartSpeed;
        dev->WriteMoterPump();
        L.gearPumpStartFlag = true;
    }

    // In-band learning of the drive value.
    if (inkLineOn && st.selfCheckDone) {
        const int pressure = fs.inkPressure;
        // The pressure still comes from the previous call. With a set-point of 200 the band is 191
        // to 209, both included. In-band seconds add up: leaving the band pauses the count without
        // clearing it. On the fifth the present drive value becomes the reference, and counting
        // starts anew, so the reference is renewed as running goes on.
        if (pressure >= p.pressureSetpoint - 9 && pressure <= p.pressureSetpoint + 9) {
            if (tick1s)
                ++L.pulse_5s;
            if (L.pulse_5s == 5) {
                L.gearPumpRunNormalFlag = true;
                L.pulse_5s = 0;
                L.gearPumpRunNormalValue = u;
            }
        }
    }

    // While inkCtrlBase is set the learned value is dropped and pressure regulation after the
    // self-check is held off. Clearing pulse_3s on each call means the three start seconds are
    // counted afresh once it returns to 0; gearPumpRunFlag is left as it is.
    if (st.inkCtrlBase) {
        L.gearPumpRunNormalFlag = false;
        L.ControledSwitchFlag = false;
        L.pulse_3s = 0;
    }

    // Leak watch: the drive needs half as much again as in band.
    if (!(fs.faultBits & 0x80)) {
        // Without bit 0x80 the drive value is not judged, and the learned one is dropped, so the
        // watch is armed again only after new learning.
        L.gearPumpRunNormalFlag = false;
    } else if (L.gearPumpRunNormalFlag && st.inkCtrlBase == 0 && gearMode) {
        // With 200 learned, 301 counts as too high and 300 does not. The third one-second beat
        // above the limit declares the leak; a single call at or below it starts the count over.
        // Declaring it clears the learned flag, so one leak is reported once and not every three
        // seconds.
        if (double(u) > 1.5 * double(L.gearPumpRunNormalValue)) {
            if (tick1s && ++L.count_3s >= 3) {
                L.count_3s = 0;
                m_main->setRunStatus(InkJetPrinter::tr("压力泄漏或压力传感器故障!"));
                st.leakStop = 1;
                L.gearPumpRunNormalFlag = false;
                LogInfo::setRunStatusText(InkJetPrinter::tr("运行中压力泄漏，停齿轮泵!"));
            }
        } else {
            L.count_3s = 0;
        }
    }

    // Reclaim-tank test ends when the gear pump stands.
    if (gearMode && st.gearPumpRpm < 100) {
        // Below 100 rpm, from the previous call's reading, the pump counts as standing. On an odd
        // step the tank is first told to close; on an even step the test is just dropped. Setting
        // the step to 0 keeps this from repeating on the next call.
        const int step = m_main->reclaimTankTestStep();
        if (step != 0) {
            if (step % 2)
                m_main->on_pushButtonReclaimTankClose_pressed();
            m_main->setReclaimTankTestStep(0);
        }
    }

    if (tick1s) {
        // The slower beats are chained: secondDuties() raises this on every tenth second, and ten
        // of those make the 100 s duty. It must start as false, because secondDuties() sets it but
        // does not clear it.
        bool tenSecondTick = false;
        secondDuties(m_main->getCurrPrintStatus(), tenSecondTick);
        if (tenSecondTick) {
            dev->Heartbeat(1);
            if (++L.tenSecondCount >= 10) {
                L.tenSecondCount = 0;
                hundredSecondDuty(m_main->getCurrPrintStatus());
            }
        }
    }

    // Second serial link: external display and wire gauge in turn, on the slow tick for the
    // big display (type 2), else on the 1 s tick; reception on every call.
    if (st.uart2Open && (p.extDevices & 0x07)) {
        const bool due = (p.extDevices & 0x07) == 2 ? slowTick : tick1s;
        if (due) {
            // Flag300 flips on each due beat, so the display and the gauge share the link without
            // talking at once. On the 1 s beat each gets its turn every two seconds.
            if (!L.Flag300)
                dev->DatToDisp2();
            else
                dev->RecDim();
            L.Flag300 = !L.Flag300;
        }
        dev->recUart2();
    }

    // From here on the status fields hold this call's reading. The pump start, the learning and
    // the leak watch above worked on the values left by the previous call.
    dev->readFgaStatus();
    st.gearPumpRpm = 0;
    alarmWatch->overSpeedBoxStep();

    // Zeroed first, so a read that delivers nothing gives 0 rpm, which the tank test takes as a
    // standing pump.
    unsigned char rpm[2] = {0, 0};
    dev->fpgaRd(78, rpm, 2);
    // Low byte first, then times 60: a raw value of 25 gives 1500 rpm. The product is taken in
    // unsigned 32 bits because 65535 times 60000 would overflow a signed int. The result fits the
    // 16-bit field for raw values up to 1092.
    st.gearPumpRpm = quint16(quint32(rpm[0] | (rpm[1] << 8)) * 60000u / 1000u);
    // Scaled in place, so it must happen exactly once after each status read. Everything below,
    // pressure control and alarms included, then sees the scaled value.
    if (!gearMode)
        fs.inkPressure = quint16(fs.inkPressure * 5);
    dev->ReadSomeDataForLostPrint();

    const quint8 linkCode = fs.fpgaAlive;
    const bool linkBad = st.printParaLoaded ? linkCode != LinkCodeLoaded : linkCode != LinkCodeBeforeLoad;
    const quint32 productCount = fs.productCount;

    if (L.tick10Count == 0 || L.tick10Count == 5) {
        const int printState = m_main->getCurrPrintStatus();
        if (printState == 1 && (p.miscBits & 0x10)) {
            // While printing with this option on, a product count of 0 presses start once.
            // oneTimeFlag blocks further presses every 50 ms and is released as soon as the count
            // is no longer 0.
            if (productCount == 0 && !L.oneTimeFlag) {
                L.oneTimeFlag = true;
                m_main->on_pushButtonStartPrint_pressed();
                if (p.printParaRegs.printBits2 & 0x08) {
                    st.cnt1Loaded = 0;
                    p.counter1.current = p.counter1.start;
                    dev->writeFpgaCalandar(false);
                }
            }
        }
        if (productCount != 0)
            L.oneTimeFlag = false;
        if (remoteExchange->acknowledgeCode())
            m_main->UpdateDateTimeQRCode(ClockService::instance().now().toString("hh:mm"));
        if (modbusServer && modbusServer->getModbusStatus() == 1)
            remoteExchange->refreshModbusStatus();
    }

    if (linkBad) {
        // Bad calls are counted up to LinkLossCount, and the next bad one declares the loss. The
        // flag then keeps the shut-down and its log text from repeating until a good call ends the
        // episode. fpgaLinkLost is set from the first bad call, without waiting for that count.
        if (!L.linkLossDeclared) {
            if (L.lostCommuCnt < LinkLossCount) {
                ++L.lostCommuCnt;
            } else {
                L.linkLossDeclared = true;
                declareLinkLoss(linkCode);
            }
        }
        st.fpgaLinkLost = 1;
    } else {
        // A good call ends the loss episode.
        L.lostCommuCnt = 0;
        L.linkLossDeclared = false;
        // The first good call after a bad one only resets the loss state. Control resumes with the
        // second good call in a row, so a link that alternates between good and bad does not drive
        // the valves and pumps.
        if (!L.linkBadLastTick) {
            if (st.fpgaLinkLost == 1)
                LogInfo::setRunStatusText(InkJetPrinter::tr("与FPGA通信恢复正常"));
            st.fpgaLinkLost = 0;
            // In gear mode neither the ink automation nor the self-check moves before the pump
            // counts as running. The text waits for delay3s, so a normal start does not show it at
            // once; the status line is then rewritten on each call, while the log gets it once.
            if (gearMode && !L.gearPumpRunFlag) {
                if (L.delay3s) {
                    const QString text = InkJetPrinter::tr("缺少墨水,喷码机不能正常工作!");
                    m_main->setRunStatus(text);
                    if (L.inkMissingFirst) {
                        L.inkMissingFirst = false;
                        LogInfo::setRunStatusText(text);
                        qDebug() << text;
                    }
                }
            } else if (!st.selfCheckDone) {
                // Ink automation and pressure step run during the self-check:
                autoControlValvePump();
                // The two-point design holds the pressure itself while the reclaim pump is on.
                if (!(sysPara->para.reclaimPumpEnable && PressureControl::twoPoint()))
                    pressureAdj(0);
                selfCheckStep(productCount);
            } else {
                // After the self-check the ink circuit rests while an air purge runs outside
                // its valve hold.
                if (!st.purgeRunning || m_main->purgeHoldsInkValve())
                    autoControlValvePump();
                // Closed-loop control waits for ControledSwitchFlag, which comes after the start
                // seconds, so the loop does not pull at the drive while the pump is still starting
                // up.
                if (gearMode && st.inkCtrlBase == 0 && L.ControledSwitchFlag)
                    pressureAdj(0);
            }
            // The heater is controlled only on a good link; declareLinkLoss() switches it off when
            // the link is gone.
            if (tick100ms) {
                autoControlHeater();
                dev->readSyncCounterAtZero();
            }
        }
    }
    L.linkBadLastTick = linkBad;

    // Alternate printing: the half the FPGA prints.
    if ((p.printParaRegs.alterPrintEnable & 0x03) == 0) {
        p.alterHalf = 0;
    } else {
        p.alterHalf = fs.alterHalfPrinted;
        // The main screen hears of a half only when it differs from the last call's. With
        // alternate printing off the half is held at 0, so switching it on reports a change only
        // when the FPGA is at another half.
        if (p.alterHalf != L.lastalterMode)
            m_main->alterDataPrint(quint8(p.alterHalf));
    }
    L.lastalterMode = p.alterHalf;

    m_main->CheckStatus(slowTick ? 1 : 0);

    if (slowTick) {
        dev->readCalandarDat();
        if (fs.randomCount != 0)
            dev->Read_RanddomFromFpga();
        cnt1GroupCheck();
        cnt2GroupCheck();
        refreshShownPage();
        alarmWatch->speedWarning();
    }

    if (tick100ms)
        detectAndcontrolReclaimTank();
    if (tick1s)
        alarmWatch->secondAlarms(linkBad, inkLineOn, L.gearPumpRunNormalFlag, L.pulse_4s);
    alarmWatch->gearPumpOverspeed(tick1s);
}

// Runs once a second from timerHandler(), before that call's status read.
void InkJetPrinter::secondDuties(int printState, bool &tenSecondTick)
{
    SysParaRecord &p = sysPara->para;
    SysStatus &st = sysPara->status;
    LoopState &L = loop;
    const bool tankTestOption = (p.miscBits & 0x08) != 0;

    if (st.selfCheckDone && (p.gearPumpFlags & 0x01) && p.reclaimPumpEnable)
        checkPressureControl();

    // Midnight power-off of the reclaim-tank test, once per night.
    const QDateTime now = ClockService::instance().now();
    // The window of two seconds is wide enough to catch a one-second beat, and the stored date
    // lets only the first beat in it act. While a print is running the power-off is passed over,
    // and once the window has gone by it waits for the next midnight.
    if (now.time() <= QTime(0, 0, 2) && tankTestOption && printState != 1
        && L.midnightPowerOffDate != now.date()) {
        L.midnightPowerOffDate = now.date();
        m_main->_on_pushButtonPowerOff_pressed(false);
        const QString text = InkJetPrinter::tr("测试时间结束，准备关机");
        LogInfo::setRunStatusText(text);
        m_main->setRunStatus(text);
    }

    // One test step per 31 s.
    const int step = m_main->reclaimTankTestStep();
    if (st.selfCheckDone && tankTestOption && step != 0) {
        if (++L.reciclar_30s > 30) {
            m_main->setReclaimTankTestStep(step + 1);
            L.reciclar_30s = 0;
        }
    } else {
        L.reciclar_30s = 0;
    }

    // A new week goes to the FPGA calendar.
    const int week = now.date().weekNumber();
    // Valid dates give weeks 1 to 53, so 0 marks the first call. It only stores the week, since
    // the constructor has already written the calendar.
    if (L.save_weeknum == 0)
        L.save_weeknum = week;
    if (week != L.save_weeknum) {
        sysPara->devOp->writeFpgaCalandar(true);
        L.save_weeknum = week;
    }

    ++L.secondCount;
    // Met again in every ten-second round, but after the first time the flag is already set.
    if (L.secondCount == 3)
        L.delay3s = true;
    if (L.secondCount >= 10) {
        L.secondCount = 0;
        tenSecondTick = true;
    }
    ++L.pulse_4s;

    // Counts seconds since the start was first written. The first beat may follow the start almost
    // at once, so the pump counts as running after two to three seconds. gearPumpStartFlag stays
    // set, which lets the count run again after inkCtrlBase has held it at 0.
    if (L.gearPumpStartFlag && ++L.pulse_3s >= 3) {
        L.pulse_3s = 0;
        L.gearPumpRunFlag = true;
        L.ControledSwitchFlag = true;
    }

    // One is added each second while the tank is open, so the run time is kept in seconds.
    if (st.reclaimTankOpen)
        p.runTime += 1;
}

void InkJetPrinter::hundredSecondDuty(int printState)
{
    const SysStatus &st = sysPara->status;
    LoopState &L = loop;
    if (!st.selfCheckDone) {
        qDebug() << "gearPumpRunFlag: " << (L.gearPumpRunFlag ? "true" : "false");
        qDebug() << "gearPumpEnable: " << (sysPara->para.gearPumpFlags & 0x01);
    }
    qDebug() << "needPowerOffTimerout: " << st.timedPowerOn;
    qDebug() << "getCurrPrintStatus: " << printState;
    if (st.timedPowerOn && printState != 1) {
        qDebug() << "waitPowerOffTime: " << L.timedRunCountdown;
        // Tested for zero before it is decremented, so it neither wraps nor asks for the power-off
        // twice. Printing pauses the countdown: three periods mean about 300 s without printing,
        // not 300 s since switch-on.
        if (L.timedRunCountdown != 0 && --L.timedRunCountdown == 0) {
            m_main->_on_pushButtonPowerOff_pressed(false);
            LogInfo::setRunStatusText(InkJetPrinter::tr("定时开机循环完成，准备关机"));
            m_main->setRunStatus(InkJetPrinter::tr("准备关机"));
        }
    }
}

// Reached once in each loss episode, after the count of bad calls has run out.
void InkJetPrinter::declareLinkLoss(int code)
{
    DevOp *dev = sysPara->devOp;
    sysPara->status.fpgaVersion = 0;
    LogInfo::setRunStatusText(InkJetPrinter::tr("与FPGA失去通信!!!"));
    // The automation that would switch these outputs off is skipped while the link is bad, so they
    // are all turned off here in one go.
    dev->controlCompressPump(false);
    dev->controlCycleValve(false);
    dev->controlInkValve(false);
    dev->controlInkValvePWM(false);
    dev->controlMainInkPump(false);
    dev->controlMixValve(false);
    dev->controlViscosityPump(false);
    dev->controlReleaseValve(false);
    dev->controlHeater(false);
    qDebug() << "lostCommuteCation now." << code;
}

// One step for each good call until selfCheckDone is set. Calls with a bad link do not count, so a
// link loss lengthens the self-check instead of shortening it.
void InkJetPrinter::selfCheckStep(quint32 productCount)
{
    SysPara &sp = *sysPara;
    LoopState &L = loop;
    // Runs once, as the counter is raised further down in the same call. The power-on count is
    // saved right away, so it survives a power cut during the self-check.
    if (L.selfCheckTicks == 0) {
        LogInfo::setRunStatusText(InkJetPrinter::tr("开始自检,请等待60秒..............."));
        m_main->enableReclaimCtrlButton(false);
        m_main->enablePrintButton(false);
        sp.devOp->mainInkCtrl();
        sp.para.powerOnCount += 1;
        sp.saveParaToFile();
        L.startProductCount = int(productCount);
        m_main->updateTotalCnt(0);
    }
    // Once a second, the remaining time in whole seconds: with 1500 ticks left the text shows 15.
    if (L.selfCheckTicks % 100 == 0)
        m_main->setRunStatus(InkJetPrinter::tr("开始自检,请等待%1秒...............")
                                 .arg((SelfCheckTicks - L.selfCheckTicks) / 100));
    if (++L.selfCheckTicks >= SelfCheckTicks) {
        L.selfCheckTicks = SelfCheckTicks;
        // From the next good call on, timerHandler() takes the normal branch and this function is
        // not called again.
        sp.status.selfCheckDone = 1;
        const QString done = InkJetPrinter::tr("自检完成!!!");
        LogInfo::setRunStatusText(done);
        m_main->setRunStatus(done);
        qDebug() << done;
        if (PrintSetting *page = printSetting())
            page->PrintSettingLog();
        m_main->enableReclaimCtrlButton(true);
        sp.devOp->mainInkCtrl();
        // Step 1 starts the reclaim-tank test; secondDuties() moves it on from there.
        if (sp.para.miscBits & 0x08)
            m_main->setReclaimTankTestStep(1);
    } else if (L.selfCheckTicks % 200 == 0) {
        // Disabled again every two seconds, because something else, such as onReclaimTankBlock(),
        // may have enabled the button while the self-check is still running.
        m_main->enableReclaimCtrlButton(false);
    }
}

void InkJetPrinter::refreshShownPage()
{
    // Only the visible page is refreshed. A page that has just been shown gets current values
    // within the next slow beat, at most 300 ms later.
    QWidget *shown = currentWidget();
    if (shown && shown == form->pages[Ui_InkJetPrinter::MainPage])
        m_main->updateSysStatusToUI();
    else if (shown && shown == form->tabSystemSetting)
        form->tabSystemSetting->updateSysStatusToUI();
    else if (shown && shown == form->tabOtherInfo)
        form->tabOtherInfo->updateSysStatusToUI();
    else if (shown && shown == form->pages[Ui_InkJetPrinter::NetworkPage] && sysPara && !sysPara->status.networkEditing)
        form->tabNetworkManager->updateSysStatusToUI();
    else if (shown && shown == form->tabSystemManage)
        form->tabSystemManage->updateSysStatusToUI();
    else if (shown && shown == form->tabTriggerCtrl)
        refreshTriggerPage();
    // The segment tables' cells are line edits: the keypad serves them while that tab is shown;
    // every other page clears the keypad flag.
    bool keypad = false;
    if (PrintSetting *page = printSetting(); page && shown == page) {
        page->updateSysStatusToUI();
        keypad = page->getCurrentTabWidget() != 0;
    }
    if (m_inputMethod)
        m_inputMethod->keypadForLineEdits = keypad;
}

// While the model is still 0 a refresh reads the build data instead of setting the label, so the
// label appears on a later refresh.
void InkJetPrinter::refreshTriggerPage()
{
    TriggerCtrl *trigger = form->tabTriggerCtrl;
    trigger->updateSysStatusToUI();
    if (!sysPara)
        return;
    // The model is known once the FPGA's build data has been read.
    if (sysPara->status.machineModel == 0)
        sysPara->devOp->readbuilDat();
    else
        trigger->setBuildTime(buildLabelText());
}

void InkJetPrinter::setInputMethod(MyInputMethod *inputMethod) { m_inputMethod = inputMethod; }

void InkJetPrinter::autoControlValvePump()
{
    m_inkCircuit->autoControlValvePump();
    // This hold stands in for pressureAdj(0), which timerHandler() skips during the self-check
    // when the two-point design runs with the reclaim pump enabled.
    if (sysPara && PressureControl::twoPoint())
        pressureControl->startupHold();
}

void InkJetPrinter::cycleValveRunForSelfCheck() { m_inkCircuit->cycleValveRunForSelfCheck(); }

void InkJetPrinter::checkMixValveOpen() { m_viscosity->checkMixValveOpen(); }

void InkJetPrinter::checkMixValveClose() { m_viscosity->checkMixValveClose(); }

void InkJetPrinter::autoControlHeater() { m_viscosity->autoControlHeater(); }

void InkJetPrinter::viscosity_timerHandler() { m_viscosity->viscosityTimerExpired(); }

QString InkJetPrinter::buildLabelText() const
{
    if (!sysPara)
        return QString();
    const SysStatus &st = sysPara->status;
    QString code;
    // With the short buffer, bit 0x10 of the print bits alone picks the name and the model number
    // is not looked at. Otherwise four models have fixed names and the rest show their number, so
    // 70 gives Kv70.
    if (st.shortBuffer2) {
        code = (sysPara->para.printParaRegs.printBits2 & 0x10) ? "Kv16" : "Kv17";
    } else {
        switch (st.machineModel) {
        case 66: code = "Kv16"; break;
        case 67: code = "Kv17"; break;
        case 72: code = "Kv22"; break;
        case 73: code = "Kv23"; break;
        default: code = QString("Kv%1").arg(st.machineModel); break;
        }
    }
    // The three bytes are printed as plain numbers: 24, 5 and 7 give (24-5-7), and with model 66
    // the label reads Kv16_(24-5-7) after a leading space. If any of them is 0xFF the date is left
    // out and the label ends with the underscore.
    const quint8 *d = st.fpgaBuildBytes;
    const QString date = (d[0] == 0xFF || d[1] == 0xFF || d[2] == 0xFF)
                             ? QString()
                             : QString("(%1-%2-%3)").arg(d[0]).arg(d[1]).arg(d[2]);
    return " " + code + "_" + date;
}

// row refers to the status field that readStatus refreshes, so the comparison sees the new value.
// Passed by value it would compare the row from before the read, and a change would be noticed one
// beat late. A disabled group is not read at all.
bool InkJetPrinter::groupRowChanged(bool enabled, void (DevOp::*readStatus)(), const quint8 &row, quint8 &last)
{
    if (!sysPara || !enabled)
        return false;
    (sysPara->devOp->*readStatus)();
    if (row == last)
        return false;
    last = row;
    return true;
}

void InkJetPrinter::cnt1GroupCheck()
{
    if (sysPara && groupRowChanged(sysPara->para.cnt1GroupEnable, &DevOp::ReadCnt1GroupStatus,
                                   sysPara->status.cnt1GroupRow, loop.lastCnt1GroupIndex))
        emit updateCnt1GroupDisp(true);
}

void InkJetPrinter::cnt2GroupCheck()
{
    if (sysPara && groupRowChanged(sysPara->para.cnt2GroupEnable, &DevOp::ReadCnt2GroupStatus,
                                   sysPara->status.cnt2GroupRow, loop.lastCnt2GroupIndex))
        emit updateCnt2GroupDisp(true);
}

// ---------------------------------------------------------------------------------------------
// Reclaim tank

void InkJetPrinter::stopTankMotor()
{
    DevOp *dev = sysPara->devOp;
    // Only the direction that is switched on needs switching off. When closing is not enabled the
    // open output is switched off, even if the motor already stands.
    if (dev->isReclaimTankCloseEnable())
        dev->controlReclaimTankClose(false);
    else
        dev->controlReclaimTankOpen(false);
}

void InkJetPrinter::detectAndcontrolReclaimTank()
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    const FpgaStatus &fs = st.fpgaStatus;
    DevOp *dev = sysPara->devOp;

    // Cleared on each pass and set again by onReclaimTankBlock(), which runs inside the emits
    // below. It therefore stays set while a blocked state is being reported and drops on the first
    // pass after it.
    st.tankPositionSuspect = 0;
    st.tankPos = int(fs.tankPosition) * 10;

    switch (fs.tankState) {
    case 5: {
        stopTankMotor();
        st.reclaimTankOpen = 1;
        m_main->setRunStatus(InkJetPrinter::tr("回收槽到头"));
        m_main->enablePrintButton(true);
        m_main->resetReclaimCtrlButtonText();
        // Travel time: one second less than measured, at least 12 s (not saved here).
        const int travel = st.tankPos > 120 ? st.tankPos / 10 - 1 : 12;
        // A position of 300 gives 29 s, and 130 gives 12 s. Anything up to 120 also gives 12 s, so
        // a short measurement cannot push the time below that.
        sysPara->para.reclaimTankTime = travel;
        if (form->tabSystemSetting)
            form->tabSystemSetting->updateReclaimTime(travel);
        break;
    }
    case 6:
        stopTankMotor();
        m_main->setRunStatus(InkJetPrinter::tr("回收槽到头"));
        m_main->resetReclaimCtrlButtonText();
        // The connected slot runs checkForPowerOff() inside this emit, while the hold-off, pending
        // bit 0x08 and the direction still have their old values. They are cleared only
        // afterwards, so moving the emit would change what that check sees.
        emit reclaimTankCloseDone();
        st.reclaimHoldOff = 0;
        st.pendingBits &= quint8(~0x08);
        st.tankCloseDir = 0;
        st.purgeBeforeOpen = 1;
        break;
    case 16: {
        // Read before stopTankMotor(), which switches the close output off and would change the
        // answer.
        const bool closing = dev->isReclaimTankCloseEnable();
        LogInfo::setRunStatusText(InkJetPrinter::tr("电机故障"));
        m_main->setRunStatus(closing ? InkJetPrinter::tr("电机故障") : InkJetPrinter::tr("电机故障!!!"));
        stopTankMotor();
        m_main->resetReclaimCtrlButtonText();
        emit reclaimTankBlock();
        break;
    }
    case 17:
    case 18: {
        stopTankMotor();
        const QString text = InkJetPrinter::tr("回收槽卡住或者回收槽开关时间设置错误");
        LogInfo::setRunStatusText(text);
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

void InkJetPrinter::onReclaimTankBlock()
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    // A blocked tank leaves the button usable, so the operator can try to move the tank again.
    m_main->enableReclaimCtrlButton(true);
    st.tankPositionSuspect = 1;
    // A shut-down started by a phase fault goes on with the tank blocked; any other waits.
    if (st.powerOffPending && st.phasePowerOffStarted)
        m_main->checkForPowerOff();
    // Cleared in both cases, but after the call above, so that checkForPowerOff() still finds the
    // shut-down pending.
    st.powerOffPending = 0;
}
