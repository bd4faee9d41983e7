#include "window/InkJetPrinter.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "platform/FailureNotices.h"
#include "core/SysPara.h"
#include "platform/FileTransfer.h"
#include "editors/PicEdit.h"
#include "editors/TextEditOption.h"
#include "window/NetworkManager.h"
#include "net/VpnEdge.h"
#include "window/MainScreenView.h"
#include "window/LazyPage.h"
#include "window/MainWindowLink.h"
#include "window/OperatorBoxes.h"
#include "machine/RemoteExchange.h"
#include "window/OtherInfo.h"
#include "window/SystemSetting.h"
#include "window/SystemManage.h"
#include "window/Ui_InkJetPrinter.h"
#include "machine/ViscosityHeater.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "platform/SystemRunner.h"
#include "print/CodeElement.h"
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
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int StartupWaitMs = 3000;
const char *const WindowServerFontFolder = "/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts";

// The main screen's text editor panel, when there is a main screen.
TextEditOption *textPanel(const MainScreenView *main)
{
    QWidget *page = main ? main->page() : nullptr;
    return page ? page->findChild<TextEditOption *>() : nullptr;
}

} // namespace

void controlTabDisplay(QTabWidget *tabs, QWidget *page, QString title, int show)
{
    if (!tabs || !page)
        return;
    const int index = tabs->indexOf(page);
    if (show) {
        if (index < 0)
            tabs->addTab(page, title);
    } else if (index >= 0) {
        tabs->removeTab(index);
    }
}

InkJetPrinter::InkJetPrinter(QWidget *parent, MainScreenView *mainScreen, const Config &config)
    : QTabWidget(parent), form(new Ui_InkJetPrinter), m_config(config)
{
    // Second Ethernet interface off; the old window server's TrueType fonts go.
    SystemRunner::instance().run("ifconfig", {"eth1", "down"});
    FileTransfer::removeFiles(PanelPaths::resolve(WindowServerFontFolder), {"*.ttf"});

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

    m_machine = std::make_unique<Machine>(m_config);
    store = m_machine->store();
    SysPara *sp = store;
    bindSysPara(sp);
    m_main->bindPrintJob(m_machine->printJob());
    m_machine->setPrintDataSource(m_main->printDataSource());
    m_main->bindSysPara(sp);
    // The store's start-up save is on disk; the saves of the pages as they are filled go to
    // the save worker and land during the wait before the event loop.
    SaveWorker::Background startupSaves;
    SysParaRecord &p = sp->para;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    PrintSetting *printPage = form->tabPrintSetting;
    if (TextEditOption *panel = textPanel(m_main))
        connect(printPage, &PrintSetting::HiddenFunction, panel, &TextEditOption::SetHiddenValue);

    m_main->SetEditMode(p.editMode);
    form->tabOtherInfo->bindSysPara(sp);
    printPage->bindSysPara(sp);
    form->tabNetworkManager->bindSysPara(sp);
    // The trigger, tuning and service pages are bound and filled as they are built.
    if (auto *place = qobject_cast<LazyPage *>(form->pages[Ui_InkJetPrinter::TriggerPage]))
        connect(place, &LazyPage::built, this, &InkJetPrinter::bindTriggerPage);
    if (auto *place = qobject_cast<LazyPage *>(form->pages[Ui_InkJetPrinter::SystemSettingPage]))
        connect(place, &LazyPage::built, this, &InkJetPrinter::bindTuningPage);
    if (auto *place = qobject_cast<LazyPage *>(form->pages[Ui_InkJetPrinter::SystemManagePage]))
        connect(place, &LazyPage::built, this, &InkJetPrinter::bindServicePage);
    // The print page's pulse output shows on the trigger page, which is built for it.
    connect(printPage, &PrintSetting::change_OutputPulse, this, [this] {
        if (TriggerCtrl *trigger = form->triggerCtrl())
            trigger->OutputPulse();
    });
    // The dot-picture editor is bound as it is built.
    if (auto *place = qobject_cast<LazyPage *>(form->pages[Ui_InkJetPrinter::PicEditPage]))
        connect(place, &LazyPage::built, this, [this] {
            PicEdit *picEdit = form->tabPicEdit;
            picEdit->bindSysPara(sysPara);
            connect(picEdit, &PicEdit::setMainTabNow, this, &QTabWidget::setCurrentIndex);
            picEdit->updateAuthorization(m_auth);
        });
    // The main screen's width signal runs the check itself (MainWindowLink); the page's Apply
    // asks for it here.
    connect(printPage, &PrintSetting::fontWidthCheckRequested, this,
            [this, sp](unsigned columns) { FontWidthCheck::run(sp, columns, this); }, Qt::DirectConnection);

    // The pages show the corrected record, so an Apply writes back what is in use.
    loadVoltageValue();
    m_main->updateSysParaToUI();
    printPage->updateSysParaToUI(true);   // no box while the window is incomplete
    printPage->getFpgaVersionSetDisable();
    SystemSetting::startWithRecord(sp);
    form->tabOtherInfo->updateSysParaToUI();
    TriggerCtrl::startWithRecord(sp);

    m_machine->buildControlLoop(m_main);
    ControlLoop *loop = m_machine->controlLoop();
    overSpeedBox = new QMessageBox(this);
    m_boxes = std::make_unique<OperatorBoxes>(overSpeedBox);
    loop->setOperatorPrompt(m_boxes.get());
    m_main->bindSequences(loop->reclaimTank(), loop->shutDown(), loop->interlocks());
    m_machine->setOperatorPrompt(m_boxes.get());
    loop->viscosityHeater()->viscosityAdjustShown = [this](int excess) {
        m_viscosityExcess = excess;
        if (form->tabSystemSetting)
            form->tabSystemSetting->updateViscosityAdjust(excess);
    };
    connect(loop, &ControlLoop::setReclaimTankCurrentPos, this, &InkJetPrinter::setReclaimTankCurrentPos);
    connect(loop, &ControlLoop::reclaimTankCloseDone, this, &InkJetPrinter::reclaimTankCloseDone);
    connect(loop, &ControlLoop::reclaimTankBlock, this, &InkJetPrinter::reclaimTankBlock);
    connect(loop, &ControlLoop::updateCnt1GroupDisp, this, &InkJetPrinter::updateCnt1GroupDisp);
    connect(loop, &ControlLoop::updateCnt2GroupDisp, this, &InkJetPrinter::updateCnt2GroupDisp);
    connect(m_machine.get(), &Machine::pagesDue, this, &InkJetPrinter::refreshShownPage);
    // The settings dump reads the page's fields: after the tick that ends the self-check.
    connect(
        loop, &ControlLoop::selfCheckFinished, this,
        [this] {
            if (PrintSetting *page = printSetting())
                page->PrintSettingLog();
        },
        Qt::QueuedConnection);
    connect(loop, &ControlLoop::reclaimTimeMeasured, this, [this](int seconds) {
        if (form->tabSystemSetting)
            form->tabSystemSetting->updateReclaimTime(seconds);
    });

    connect(this, &QTabWidget::currentChanged, this, &InkJetPrinter::onInkJetPrinterCurrentChanged);
    m_main->connectToWindow(this);
    connect(printPage, &PrintSetting::authChanged, this, &InkJetPrinter::onAuthChanged);
    connect(printPage, &PrintSetting::authChanged, form->tabOtherInfo, &OtherInfo::onAuthChanged);
    connect(this, &InkJetPrinter::updateCnt1GroupDisp, printPage, &PrintSetting::onUpdateCnt1GroupDisp);
    connect(this, &InkJetPrinter::updateCnt2GroupDisp, printPage, &PrintSetting::onUpdateCnt2GroupDisp);
    connect(overSpeedBox, &QMessageBox::finished, this, &InkJetPrinter::OnBoxFinished);

    // Initial state.
    onAuthChanged(0);
    m_main->changeEditMode(0);
    onchangeEditMode(0);
    dev->printCtrl(0);
    m_machine->closeTank();
    setCurrentIndex(0);
    st.pendingBits &= quint8(~0x0F);
    dev->printCtrl(0);
    dev->writeFpgaCalandar(true);
    connect(form->tabNetworkManager, &NetworkManager::updateJSONData, this, [this] { m_main->JSON_UpdateDATA(); },
            Qt::QueuedConnection);
    connect(form->tabNetworkManager, &NetworkManager::net_stopPrint, m_machine.get(), &Machine::stopPrint,
            Qt::QueuedConnection);
    if (TextEditOption *panel = textPanel(m_main))
        connect(form->tabNetworkManager, &NetworkManager::OpenNewFile, panel, &TextEditOption::onOpenNewFile,
                Qt::QueuedConnection);

    // Modbus blocks: holding registers cleared, input register 86 = 1, holding registers
    // 56-105 = the last message's file name.
    m_machine->buildRemoteExchange();
    remoteExchange = m_machine->remoteExchange();
    remoteExchange->setOperatorPrompt(m_boxes.get());
    connect(remoteExchange, &RemoteExchange::updataPara2UI, this, &InkJetPrinter::updataPara2UI);
    connect(this, &InkJetPrinter::updataPara2UI, printPage, &PrintSetting::PrintupdateSysParaToUI,
            Qt::QueuedConnection);
    connect(remoteExchange, &RemoteExchange::openFile, this, &InkJetPrinter::openFile);
    if (TextEditOption *panel = textPanel(m_main))
        connect(this, &InkJetPrinter::openFile, panel, &TextEditOption::onFileOpen, Qt::QueuedConnection);

    m_main->enableReclaimCtrlButton(false);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { m_main->onInkJetPrinterCurrentChanged(index); },
            Qt::QueuedConnection);
    // The machine knows whether the main screen is on show.
    connect(this, &QTabWidget::currentChanged, m_machine.get(), [this] {
        m_machine->setShownPage(currentWidget() && currentWidget() == form->pages[Ui_InkJetPrinter::MainPage]
                                    ? Machine::ShownPage::MainScreen
                                    : Machine::ShownPage::Other);
    });

    // Everything the tick and the queued signals reach exists before the power-source query,
    // whose reply wait runs the event loop.
    remoteExchange->setRedAlarmSource([sp] { return int(sp->status.alarms[0]); });

    // The power controller says why the panel is on.
    applyPowerSource(dev->getPowerSource());
    loop->handleInitedPID();

    // The services start once the window is complete, the Modbus TCP service last; the
    // tick's first call comes with the event loop, as before.
    // A failure that stands without a box (a background save, a service without its port)
    // gets one run-status line when it starts; the main screen's status line keeps it.
    connect(&FailureNotices::instance(), &FailureNotices::raised, this,
            [](const QString &text) { RunStatusLog::instance().addLine(text); });
    connectMachine();
    // A master's code update raises the print road's remote-content flag itself.
    m_machine->setRemoteContentFlag(&CodeElement::remoteFlag());
    m_machine->startServices();
    fileServer = m_machine->fileServer();
    spareFileServer = m_machine->spareFileServer();
    modbusServer = m_machine->modbusServer();
    m_machine->startTick();

    m_machine->waitBeforeEventLoop(StartupWaitMs);
}

InkJetPrinter::~InkJetPrinter()
{
    stopControlTick();
    // Pages go first, while the store and the services they reach still exist; no tab change
    // may reach the slots on the way.
    disconnect(this, &QTabWidget::currentChanged, nullptr, nullptr);
    // A page not built yet is not built on the way out, when its tab comes on show.
    for (QWidget *page : form->pages)
        if (auto *place = qobject_cast<LazyPage *>(page))
            place->forget();
    for (QWidget *page : form->pages)
        if (page && isAncestorOf(page))
            delete page;
    delete form;
    form = nullptr;
}

quint16 InkJetPrinter::modbusPort() const { return m_machine->modbusPort(); }

quint16 InkJetPrinter::fileServerPort() const { return m_machine->fileServerPort(); }

quint16 InkJetPrinter::spareFileServerPort() const { return m_machine->spareFileServerPort(); }

void InkJetPrinter::connectMachine()
{
    Machine *machine = m_machine.get();
    connect(machine, &Machine::modbusQrCodeUpdate, this, [this] { m_main->modbusUpdateQRCode(); });
    // A master's open and spacing requests go to the main screen's text editor panel.
    if (TextEditOption *panel = textPanel(m_main)) {
        connect(machine, &Machine::modbusOpenFile, panel, &TextEditOption::onFileOpen);
        connect(machine, &Machine::modbusLineAndCharSpace, panel, &TextEditOption::onMbSetLineAndChar);
    }
}

void InkJetPrinter::bindTriggerPage()
{
    TriggerCtrl *trigger = form->tabTriggerCtrl;
    trigger->bindSysPara(sysPara);
    connect(trigger, &TriggerCtrl::autoUpdateFontWidthByTriggerCtrl, form->tabPrintSetting,
            &PrintSetting::autoUpdateFontWidth);
    trigger->updateSysParaToUI();
}

void InkJetPrinter::bindTuningPage()
{
    SystemSetting *tuning = form->tabSystemSetting;
    tuning->bindSysPara(sysPara);
    tuning->relearnLeakWatch = [this] { controlLoop()->relearnLeakWatch(); };
    if (ControlLoop *loop = controlLoop())
        tuning->bindSearches(loop->searches());
    // The clean-up button and the pressure-fault lamp are wired with the main screen; the
    // tuning page's pressure adjust only where the pressure is set automatically.
    if (BuildProfile::current().pressureControlDesign == BuildProfile::PressureControlDesign::Automatic)
        connect(tuning, &SystemSetting::pressureAdjust, this, &InkJetPrinter::pressureAdjustForsystemseeting);
    connect(tuning, &SystemSetting::changeEditMode, this, &InkJetPrinter::onchangeEditMode);
    connect(tuning, &SystemSetting::setRunStatus, this, [this](const QString &text) { m_main->setRunStatus(text); });
    tuning->updateSysParaToUI();
    if (m_viscosityExcess >= 0)
        tuning->updateViscosityAdjust(m_viscosityExcess);
    tuning->updateAuthorization(m_auth);
}

void InkJetPrinter::bindServicePage()
{
    SystemManage *service = form->tabSystemManage;
    service->bindSysPara(sysPara);
    if (ControlLoop *loop = controlLoop())
        service->setInkSystem(loop->viscosityHeater(), loop->serviceSequences());
    connect(service, &SystemManage::enableReclaimButton, this, [this](bool on) { m_main->enableReclaimCtrlButton(on); });
    connect(service, &SystemManage::configChanged, this, &InkJetPrinter::onConfigChanged);
}

LogInfo *InkJetPrinter::logInfo() const { return form ? form->tabLogInfo : nullptr; }
PrintSetting *InkJetPrinter::printSetting() const { return form ? form->tabPrintSetting : nullptr; }

int InkJetPrinter::indexOf(QWidget *page) const { return QTabWidget::indexOf(form ? form->tabOf(page) : page); }

void InkJetPrinter::setCurrentWidget(QWidget *page) { QTabWidget::setCurrentWidget(form ? form->tabOf(page) : page); }

void InkJetPrinter::stopControlTick() { m_machine->stopTick(); }

void InkJetPrinter::resizeEvent(QResizeEvent *event)
{
    event->ignore();
    scheduleTabFit();
}

void InkJetPrinter::closeEvent(QCloseEvent *event) { event->ignore(); }

void InkJetPrinter::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        scheduleTabFit();
}

void InkJetPrinter::scheduleTabFit()
{
    if (m_tabFitPending)
        return;
    m_tabFitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_tabFitPending = false;
        fitTabsToWidth();
    });
}

void InkJetPrinter::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    scheduleTabFit();
}

void InkJetPrinter::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    scheduleTabFit();
}

void InkJetPrinter::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    fitTabsToWidth();
}

void InkJetPrinter::fitTabsToWidth()
{
    // The window's style sheet gives the tabs 11 px on each side; a larger interface font
    // takes from that room first, so no tab hides behind the scroll arrows.
    QTabBar *bar = tabBar();
    const int room = width();
    for (int padding = 11; padding >= 0; --padding) {
        const QString sheet = padding == 11
                                  ? QString()
                                  : QString("QTabBar::tab { padding-left: %1px; padding-right: %1px; }").arg(padding);
        // Setting a sheet restyles the bar even when it is the same one.
        if (bar->styleSheet() != sheet)
            bar->setStyleSheet(sheet);
        if (bar->sizeHint().width() <= room)
            break;
    }
}

void InkJetPrinter::applyPowerSource(int answer) { controlLoop()->applyPowerSource(answer); }

void InkJetPrinter::loadVoltageValue()
{
    if (!sysPara)
        return;
    quint16 &scale = sysPara->para.dacScaled;
    if (scale < 40 || scale > 150)
        scale = 100;
}

// ---------------------------------------------------------------------------------------------
// Pages

void InkJetPrinter::onAuthChanged(int auth)
{
    using U = Ui_InkJetPrinter;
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
    m_auth = auth;   // for the dot-picture editor when it is built later
    if (form->tabPicEdit)
        form->tabPicEdit->updateAuthorization(auth);
}

void InkJetPrinter::onchangeEditMode(int)
{
    if (!sysPara)
        return;
    const int mode = sysPara->para.editMode;
    QWidget *picEdit = form->pages[Ui_InkJetPrinter::PicEditPage];
    if (mode == 1) {
        if (picEdit) {
            const int index = indexOf(picEdit);
            if (index >= 0)
                removeTab(index);
            insertTab(1, picEdit, Ui_InkJetPrinter::translatedTitle(Ui_InkJetPrinter::PicEditPage));
        }
    } else if (mode == 0 || mode == 2) {
        controlTabDisplay(this, picEdit, QString(), 0);
    }
    m_main->changeEditMode(mode);
}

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
    if (picEdit && indexOf(picEdit) >= 0)
        setCurrentWidget(picEdit);
}

void InkJetPrinter::disableTabClick()
{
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

void InkJetPrinter::pressureAdj(int raise) { controlLoop()->pressureAdj(raise); }

void InkJetPrinter::checkPressureControl() { controlLoop()->checkPressureControl(); }

void InkJetPrinter::handlePushButtonStartPressed(bool start) { controlLoop()->handlePushButtonStartPressed(start); }

void InkJetPrinter::handleInitedPID() { controlLoop()->handleInitedPID(); }

void InkJetPrinter::resetPressureCnt() { controlLoop()->resetPressureCnt(); }

void InkJetPrinter::pressureAdjustForsystemseeting() { controlLoop()->pressureAdjustForsystemseeting(); }

void InkJetPrinter::showMessage(QString text) { controlLoop()->showMessage(text); }

// ---------------------------------------------------------------------------------------------
// Control loop

void InkJetPrinter::timerHandler() { m_machine->tick(); }

void InkJetPrinter::refreshShownPage()
{
    QWidget *shown = currentWidget();
    refreshPage(shown);
    // The segment tables' cells are line edits: the keypad serves them while that tab is shown;
    // every other page clears the keypad flag.
    bool keypad = false;
    if (PrintSetting *page = printSetting(); page && shown == form->pages[Ui_InkJetPrinter::PrintSettingPage])
        keypad = page->getCurrentTabWidget() != 0;
    if (m_inputMethod)
        m_inputMethod->keypadForLineEdits = keypad;
}

void InkJetPrinter::refreshPage(QWidget *page)
{
    // A page that is not on show does no refresh work.
    if (!page || page != currentWidget())
        return;
    if (page == form->pages[Ui_InkJetPrinter::MainPage])
        m_main->updateSysStatusToUI();
    else if (page == form->pages[Ui_InkJetPrinter::SystemSettingPage] && form->tabSystemSetting)
        form->tabSystemSetting->updateSysStatusToUI();
    else if (page == form->tabOtherInfo)
        form->tabOtherInfo->updateSysStatusToUI();
    else if (page == form->pages[Ui_InkJetPrinter::NetworkPage] && sysPara && !sysPara->status.networkEditing)
        form->tabNetworkManager->updateSysStatusToUI();
    else if (page == form->pages[Ui_InkJetPrinter::SystemManagePage] && form->tabSystemManage)
        form->tabSystemManage->updateSysStatusToUI();
    else if (page == form->pages[Ui_InkJetPrinter::TriggerPage] && form->tabTriggerCtrl)
        refreshTriggerPage();
    else if (PrintSetting *print = printSetting(); print && page == form->pages[Ui_InkJetPrinter::PrintSettingPage])
        print->updateSysStatusToUI();
}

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

void InkJetPrinter::autoControlValvePump() { controlLoop()->autoControlValvePump(); }

void InkJetPrinter::cycleValveRunForSelfCheck() { controlLoop()->cycleValveRunForSelfCheck(); }

void InkJetPrinter::checkMixValveOpen() { controlLoop()->checkMixValveOpen(); }

void InkJetPrinter::checkMixValveClose() { controlLoop()->checkMixValveClose(); }

void InkJetPrinter::autoControlHeater() { controlLoop()->autoControlHeater(); }

void InkJetPrinter::viscosity_timerHandler() { controlLoop()->viscosityTimerExpired(); }

QString InkJetPrinter::buildLabelText() const
{
    if (!sysPara)
        return QString();
    const SysStatus &st = sysPara->status;
    QString code;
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
    const quint8 *d = st.fpgaBuildBytes;
    const QString date = (d[0] == 0xFF || d[1] == 0xFF || d[2] == 0xFF)
                             ? QString()
                             : QString("(%1-%2-%3)").arg(d[0]).arg(d[1]).arg(d[2]);
    return " " + code + "_" + date;
}

void InkJetPrinter::cnt1GroupCheck() { controlLoop()->cnt1GroupCheck(); }

void InkJetPrinter::cnt2GroupCheck() { controlLoop()->cnt2GroupCheck(); }

void InkJetPrinter::detectAndcontrolReclaimTank() { controlLoop()->detectAndcontrolReclaimTank(); }

void InkJetPrinter::onReclaimTankBlock() { controlLoop()->onReclaimTankBlock(); }
