#include "window/SystemManage.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "machine/StickTransfers.h"
#include "window/Ui_SystemManage.h"
#include "machine/ViscosityHeater.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"
#include "settings/DialogAuthorization.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <ctime>

const char *const SystemManage::ServiceCodeName = "service";

namespace {
const char *const StartupScriptFile = "/etc/init.d/tarvel.sh";
const char *const CalibrateScriptFile = "/home/dov/calibrate";

} // namespace

bool adjustdate(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    if (t == time_t(-1))
        return false;
    return ClockService::instance().setSystemClock(QDateTime::fromSecsSinceEpoch(qint64(t)));
}

SystemManage::SystemManage(QWidget *parent) : QWidget(parent), ui(new Ui_SystemManage)
{
    ui->setupUi(this);
    timeSettingDialog.hide();

    setPumpValveBottonEnable(false);
    for (QPushButton *b : {ui->pushButtonCompressPump, ui->pushButtonMainInkPump, ui->pushButtonReleaseValve,
                           ui->pushButtonReclaimPump, ui->pushButtonGearPump, ui->pushButtonGearPumpOff})
        b->setEnabled(false);
    ui->pushButtonPushAir->setEnabled(true);

    connect(this, &SystemManage::autoCleanStart, this, &SystemManage::onAutoCleanStart, Qt::DirectConnection);

    softwareUpdatePrompt = std::make_unique<DialogAuthorization>();
    systemUpdatePrompt = std::make_unique<DialogAuthorization>();
    connect(softwareUpdatePrompt.get(), &QDialog::accepted, this, &SystemManage::ondialogAuthorizationAccepted);
    connect(systemUpdatePrompt.get(), &QDialog::accepted, this,
            &SystemManage::on_dialogSysUpdateAuthorizationAccepted);

    // The window starts the VPN edge client once for this page and the print settings.

    connect(ui->spinBoxGearPumpValue, qOverload<int>(&QSpinBox::valueChanged), this,
            &SystemManage::updateGearPumpValue);

    ui->pushButtonExportConfToUDisk->setEnabled(false);
    ui->pushButtonImportConfFromUdisk->setEnabled(false);
    ui->pushButtonFactorySetting->setEnabled(false);

    ui->labelControlByHand->setText(SystemManage::tr("自动"));
    ui->pushButtonChangeScreen->setEnabled(BuildProfile::current().changeScreenButtonEnabled);
    getCurrentScrennType();

    // The buttons' own signals (pressed(), clicked() for four of them).
    const struct {
        QPushButton *button;
        void (SystemManage::*slot)();
        bool clicked;
    } bindings[] = {
        {ui->pushButtonControlByHand, &SystemManage::on_pushButtonControlByHand_pressed, false},
        {ui->pushButtonCompressPump, &SystemManage::on_pushButtonCompressPump_pressed, false},
        {ui->pushButtonReleaseValve, &SystemManage::on_pushButtonReleaseValve_pressed, false},
        {ui->pushButtonCycleValve, &SystemManage::on_pushButtonCycleValve_pressed, false},
        {ui->pushButtonInkValve, &SystemManage::on_pushButtonInkValve_pressed, false},
        {ui->pushButtonMainInkPump, &SystemManage::on_pushButtonMainInkPump_pressed, false},
        {ui->pushButtonMixValve, &SystemManage::on_pushButtonMixValve_pressed, false},
        {ui->pushButtonReclaimPump, &SystemManage::on_pushButtonReclaimPump_pressed, false},
        {ui->pushButtonViscosityPump, &SystemManage::on_pushButtonViscosityPump_pressed, false},
        {ui->pushButtonGearPump, &SystemManage::on_pushButtonGearPump_pressed, false},
        {ui->pushButtonGearPumpOff, &SystemManage::on_pushButtonGearPumpOff_pressed, false},
        {ui->pushButtonReclaimTankOpen, &SystemManage::on_pushButtonReclaimTankOpen_pressed, false},
        {ui->pushButtonReclaimTankClose, &SystemManage::on_pushButtonReclaimTankClose_pressed, false},
        {ui->pushButtonAutoClean, &SystemManage::on_pushButtonAutoClean_pressed, false},
        {ui->pushButtonPushAir, &SystemManage::on_pushButtonPushAir_pressed, false},
        {ui->pushButtonExportConfToUDisk, &SystemManage::on_pushButtonExportConfToUDisk_clicked, true},
        {ui->pushButtonImportConfFromUdisk, &SystemManage::on_pushButtonImportConfFromUdisk_clicked, true},
        {ui->pushButtonUpdateCharLib, &SystemManage::on_pushButtonUpdateCharLib_pressed, false},
        {ui->pushButtonFontToUdisk, &SystemManage::on_pushButtonFontToUdisk_pressed, false},
        {ui->pushButtonGhost, &SystemManage::on_pushButtonGhost_pressed, false},
        {ui->pushButtonUpdateSoftware, &SystemManage::on_pushButtonUpdateSoftware_pressed, false},
        {ui->pushButtonTimeSetting, &SystemManage::on_pushButtonTimeSetting_clicked, true},
        {ui->pushButtonFactorySetting, &SystemManage::on_pushButtonFactorySetting_pressed, false},
        {ui->pushButtonScreenAdjust, &SystemManage::on_pushButtonScreenAdjust_pressed, false},
        {ui->pushButtonChangeScreen, &SystemManage::on_pushButtonChangeScreen_clicked, true},
    };
    for (const auto &b : bindings)
        if (b.clicked)
            connect(b.button, &QPushButton::clicked, this, b.slot);
        else
            connect(b.button, &QPushButton::pressed, this, b.slot);
    connect(&timeSettingDialog, &QDialog::accepted, this, &SystemManage::onTimeSettingDone);
}

SystemManage::~SystemManage()
{
    if (autoCleanProgress)
        delete autoCleanProgress.data();
    delete ui;
}

void SystemManage::setInkSystem(ViscosityHeater *viscosity, ServiceSequences *sequences)
{
    m_viscosity = viscosity;
    m_sequences = sequences;
    if (!sequences)
        return;
    ServiceSequences::Screen s;
    s.showMode = [this](bool manual) {
        setPumpValveBottonEnable(manual);
        ui->pushButtonPushAir->setEnabled(true);
        ui->labelControlByHand->setText(manual ? SystemManage::tr("手动") : SystemManage::tr("自动"));
    };
    s.enableReclaimButton = [this](bool on) { emit enableReclaimButton(on); };
    s.manualGearSpeed = [this] { return ui->spinBoxGearPumpValue->value(); };
    s.showTankClose = [this](bool closing) {
        ui->labelReclaimTankClose->setText(closing ? SystemManage::tr("启动") : SystemManage::tr("停止"));
    };
    // The progress value is set without processing events: the tick must not run again
    // inside itself.
    s.cleaningCancelled = [this] { return !autoCleanProgress || autoCleanProgress->wasCanceled(); };
    s.showCleaningTime = [this](int seconds) { autoCleanProgress->setValue(seconds); };
    s.showCleaningStage = [this](int range, const QString &title) {
        autoCleanProgress->setRange(0, range);
        autoCleanProgress->setWindowTitle(title);
    };
    s.cleaningEnded = [this] {
        if (autoCleanProgress) {
            autoCleanProgress->hide();
            autoCleanProgress->deleteLater();
            autoCleanProgress = nullptr;
        }
    };
    sequences->setScreen(std::move(s));
}

void SystemManage::setOutputLabel(QLabel *label, bool on)
{
    label->setText(on ? SystemManage::tr("开") : SystemManage::tr("关"));
}

// ---------------------------------------------------------------------------------------------
// Manual mode

void SystemManage::on_pushButtonControlByHand_pressed()
{
    if (!sysPara || !m_sequences)
        return;
    if (sysPara->status.inkCtrlBase) {
        if (MessageBoxService::warning(this, SystemManage::tr("警告"),
                                       SystemManage::tr("请先确认已经关闭回收槽，确认进入自动模式?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
            != MessageBoxService::Ok)
            return;
        if (!m_sequences->toAutomatic())
            return;   // the deferred switch brings the pressure up first
    } else {
        if (MessageBoxService::warning(this, SystemManage::tr("警告"), SystemManage::tr("是否确认进入手动模式?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
            != MessageBoxService::Ok)
            return;
        m_sequences->toManual();
    }
    qDebug() << "手动控制泵阀";
}

void SystemManage::changeToAutoControl()
{
    if (sysPara && m_sequences)
        m_sequences->autoSwitchTick();
}

void SystemManage::setPumpValveBottonEnable(bool enable)
{
    if (sysPara) {
        const bool gear = sysPara->para.gearPumpFlags & 0x01;
        for (QPushButton *b : {ui->pushButtonCompressPump, ui->pushButtonMainInkPump, ui->pushButtonReleaseValve})
            b->setEnabled(gear ? false : enable);
        ui->pushButtonReclaimPump->setEnabled(enable);
    }
    for (QPushButton *b : {ui->pushButtonCycleValve, ui->pushButtonInkValve, ui->pushButtonMixValve,
                           ui->pushButtonViscosityPump, ui->pushButtonAutoClean, ui->pushButtonPushAir})
        b->setEnabled(enable);
    if (!sysPara)
        return;
    const bool gear = sysPara->para.gearPumpFlags & 0x01;
    ui->pushButtonGearPump->setEnabled(gear ? enable : false);
    ui->pushButtonGearPumpOff->setEnabled(gear ? enable : false);
}

void SystemManage::timerHandler()
{
    if (sysPara && m_sequences)
        m_sequences->manualEntryEnd();
}

void SystemManage::on_pushButtonCompressPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlCompressPump(!dev->isCompressPumpOpen());
    setOutputLabel(ui->labelCompressPump, dev->isCompressPumpOpen());
}

void SystemManage::on_pushButtonReleaseValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlReleaseValve(!dev->isReleaseValveOpen());
    setOutputLabel(ui->labelReleaseValve, dev->isReleaseValveOpen());
    dev->pumpValveCtrl(0);
}

void SystemManage::on_pushButtonCycleValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlCycleValve(!dev->isCycleValveOpen());
    setOutputLabel(ui->labelCycleValve, dev->isCycleValveOpen());
}

void SystemManage::on_pushButtonInkValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    if (!dev->isInkValveOpen() && !dev->isReclaimPumpOpen() && !sysPara->status.inkCtrlBase)
        dev->controlReclaimPump(true, false);
    dev->controlInkValve(!dev->isInkValveOpen());
    dev->controlInkValvePWM(!dev->isInkValveOpen1());
    setOutputLabel(ui->labelInkValve, dev->isInkValveOpen1());
}

void SystemManage::on_pushButtonMainInkPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlMainInkPump(!dev->isMainInkPumpOpen());
    setOutputLabel(ui->labelMainInkPump, dev->isMainInkPumpOpen());
    dev->mainInkCtrl();
}

void SystemManage::on_pushButtonMixValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlMixValve(!dev->isMixValveOpen());
    setOutputLabel(ui->labelMixValve, dev->isMixValveOpen());
}

void SystemManage::on_pushButtonReclaimPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlReclaimPump(!dev->isReclaimPumpOpen(), false);
    setOutputLabel(ui->labelReclaimPump, dev->isReclaimPumpOpen());
}

void SystemManage::on_pushButtonViscosityPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlViscosityPump(!dev->isViscosityPumpOpen());
    setOutputLabel(ui->labelViscosityPump, dev->isViscosityPumpOpen());
}

void SystemManage::on_pushButtonGearPump_pressed()
{
    if (!sysPara)
        return;
    ui->pushButtonGearPump->setEnabled(false);
    if (m_sequences)
        m_sequences->startGearPump(ui->spinBoxGearPumpValue->value());
    ui->pushButtonGearPumpOff->setEnabled(true);
}

void SystemManage::on_pushButtonGearPumpOff_pressed()
{
    if (!sysPara)
        return;
    ui->pushButtonGearPumpOff->setEnabled(false);
    if (m_sequences)
        m_sequences->stopGearPump();
    ui->pushButtonGearPump->setEnabled(true);
}

void SystemManage::updateGearPumpValue(int)
{
    if (sysPara && sysPara->status.inkCtrlBase && (sysPara->para.gearPumpFlags & 0x01))
        ui->pushButtonGearPump->setEnabled(true);
}

void SystemManage::changeToManualControl()
{
    if (sysPara && m_sequences)
        m_sequences->pressureHoldTick();
}

void SystemManage::on_pushButtonReclaimTankOpen_pressed() { toggleTankMotor(true); }

void SystemManage::on_pushButtonReclaimTankClose_pressed() { toggleTankMotor(false); }

void SystemManage::toggleTankMotor(bool opening)
{
    if (!sysPara)
        return;
    if (!sysPara->para.magnet && !(sysPara->status.fpgaStatus.faultBits & 0x02)) {
        MessageBoxService::warning(this, SystemManage::tr("警告"), SystemManage::tr("请先移开喷头盖!"),
                                   MessageBoxService::Ok);
        return;
    }
    // Starting one direction stops the other; a second press stops the motor.
    DevOp *dev = sysPara->devOp;
    if (opening)
        dev->controlReclaimTankOpen(!dev->isReclaimTankOpenEnable());
    else
        dev->controlReclaimTankClose(!dev->isReclaimTankCloseEnable());
    ui->labelReclaimTankOpen->setText(dev->isReclaimTankOpenEnable() ? SystemManage::tr("启动")
                                                                     : SystemManage::tr("停止"));
    ui->labelReclaimTankClose->setText(dev->isReclaimTankCloseEnable() ? SystemManage::tr("启动")
                                                                       : SystemManage::tr("停止"));
    dev->highVoltageCtrl(0);
    sysPara->status.reclaimTankOpen = 0;
}

void SystemManage::updateSysStatusToUI()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    const SysStatus &st = sysPara->status;
    const FpgaStatus &fs = st.fpgaStatus;
    const bool gear = sysPara->para.gearPumpFlags & 0x01;
    auto onOff = [](bool on) { return on ? SystemManage::tr("开") : SystemManage::tr("关"); };
    auto motor = [](bool on) { return on ? SystemManage::tr("启动") : SystemManage::tr("停止"); };

    ui->labelCompressPump->setText(onOff(dev->isCompressPumpOpen()) + "\n" + QString::number(fs.inkPressure));
    ui->labelCycleValve->setText(onOff(dev->isCycleValveOpen()));
    ui->labelInkValve->setText(onOff(dev->isInkValveOpen()));
    const int hardwareClass = st.fpgaVersion >> 13;
    if (hardwareClass <= 2 || st.inkCtrlBase)
        ui->labelMainInkPump->setText(onOff(dev->isMainInkPumpOpen()) + "\n" + QString::number(fs.inkLevel));
    else if (gear)
        ui->labelMainInkPump->setText(SystemManage::tr("关"));
    else
        ui->labelMainInkPump->setText(onOff(!(fs.speedBits & 0x02)) + "\n" + QString::number(fs.inkLevel));
    ui->labelMixValve->setText(onOff(dev->isMixValveOpen()));
    ui->labelReclaimPump->setText(onOff(dev->isReclaimPumpOpen()));
    ui->labelReleaseValve->setText(onOff(dev->isReleaseValveOpen()));
    ui->labelViscosityPump->setText(onOff(dev->isViscosityPumpOpen()));
    ui->labelReclaimTankOpen->setText(motor(dev->isReclaimTankOpenEnable()));
    ui->labelReclaimTankClose->setText(motor(dev->isReclaimTankCloseEnable()));
    ui->labViscoCnt->setText(QString::number(m_viscosity ? m_viscosity->viscTicks / 100 : 0));
    ui->pushButtonCompressPump->setText(gear ? SystemManage::tr("压力") : SystemManage::tr("压缩机"));
}

// ---------------------------------------------------------------------------------------------
// Automatic cleaning, air purge, ink-close watch

void SystemManage::on_pushButtonAutoClean_pressed()
{
    if (MessageBoxService::information(this, SystemManage::tr("警告"), SystemManage::tr("是否确认启动自动清洗?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    if (MessageBoxService::information(this, SystemManage::tr("警告"),
                                       SystemManage::tr("是否确认墨水排除，加入清洗剂?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    if (autoCleanProgress)
        delete autoCleanProgress.data();
    autoCleanProgress = new QProgressDialog(this);
    autoCleanProgress->setWindowModality(Qt::WindowModal);
    autoCleanProgress->setMinimumDuration(2);
    autoCleanProgress->setCancelButtonText(QStringLiteral("Cancel"));
    autoCleanProgress->setWindowTitle(QStringLiteral("(1/3) Cleaning"));
    autoCleanProgress->setRange(0, 60);
    autoCleanProgress->setAutoClose(true);
    autoCleanProgress->setAutoReset(true);
    emit autoCleanStart();
    autoCleanProgress->show();
}

void SystemManage::onAutoCleanStart()
{
    if (sysPara && m_sequences)
        m_sequences->startCleaning();
}

void SystemManage::autoCleanTimerHandler()
{
    if (sysPara && m_sequences)
        m_sequences->tick();
}

void SystemManage::on_pushButtonPushAir_pressed()
{
    if (!sysPara || !m_sequences)
        return;
    m_sequences->startPurge();
    const auto answer = MessageBoxService::information(this, SystemManage::tr("提示"),
                                                       SystemManage::tr("正在排气,是否停止?"), MessageBoxService::Ok);
    if (answer != MessageBoxService::Ok)
        return;
    m_sequences->stopPurge();
}

void SystemManage::inkcloseCountHandler()
{
    if (sysPara && m_sequences)
        m_sequences->inkCloseTick();
}

// ---------------------------------------------------------------------------------------------
// Time, factory reset, touch screen

void SystemManage::on_pushButtonTimeSetting_clicked()
{
    const QDateTime now = ClockService::instance().now();
    timeSettingDialog.setYear(now.date().year());
    timeSettingDialog.setMonth(now.date().month());
    timeSettingDialog.setDay(now.date().day());
    timeSettingDialog.setHour(now.time().hour());
    timeSettingDialog.setMinute(now.time().minute());
    timeSettingDialog.setSecond(now.time().second());
    timeSettingDialog.hide();
    timeSettingDialog.show();
}

void SystemManage::onTimeSettingDone()
{
    if (!adjustdate(timeSettingDialog.getYear(), timeSettingDialog.getMonth(), timeSettingDialog.getDay(),
                    timeSettingDialog.getHour(), timeSettingDialog.getMinute(), timeSettingDialog.getSecond())) {
        qWarning() << "system clock not set";
        return;
    }
    SystemRunner::instance().run("hwclock", {"--systohc"});
}

void SystemManage::on_pushButtonFactorySetting_pressed()
{
    if (!sysPara)
        return;
    sysPara->loadDefaultPara();
    sysPara->saveParaToFile();
    MessageBoxService::information(this, SystemManage::tr("提示"),
                                   SystemManage::tr("恢复出厂设置成功，请重新关机上电"), MessageBoxService::Ok);
}

QList<QPushButton *> SystemManage::calibrationGuardedButtons() const
{
    return {ui->pushButtonFactorySetting,    ui->pushButtonGhost,           ui->pushButtonImportConfFromUdisk,
            ui->pushButtonExportConfToUDisk, ui->pushButtonTimeSetting,     ui->pushButtonScreenAdjust,
            ui->pushButtonUpdateCharLib,     ui->pushButtonUpdateSoftware,  ui->pushButtonReclaimTankOpen,
            ui->pushButtonReclaimTankClose,  ui->pushButtonControlByHand};
}

void SystemManage::on_pushButtonScreenAdjust_pressed()
{
    const QList<QPushButton *> buttons = calibrationGuardedButtons();
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    if (MessageBoxService::information(nullptr, SystemManage::tr("校准触摸屏"),
                                       SystemManage::tr("是否确认开始校准程序？请小心进行校准！"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        == MessageBoxService::Ok) {
        const QString script = PanelPaths::resolve(CalibrateScriptFile);
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                          | QFileDevice::ExeOther);
        SystemRunner::instance().startDetached(script);
    }
    for (QPushButton *b : buttons)
        b->setEnabled(true);
}

QString SystemManage::startupScriptResource(bool resistive)
{
    const bool simple = BuildProfile::current().startupScripts == BuildProfile::StartupScripts::Simple;
    return QString(":/TouchScreenConf/%1tarvel_%2")
        .arg(simple ? "single/" : "", resistive ? "Resistance" : "Capacitance");
}

QString SystemManage::calibrateScriptResource(bool resistive)
{
    return QString(":/TouchScreenConf/calibrate_%1").arg(resistive ? "Resistance" : "Capacitance");
}

void SystemManage::getCurrentScrennType()
{
    QFile f(PanelPaths::resolve(StartupScriptFile));
    if (!f.open(QIODevice::ReadOnly)) {
        qDebug() << "open /etc/init.d/tarvel.sh failed";
        RunStatusLog::instance().addLine("open /etc/init.d/tarvel.sh failed");
        ui->pushButtonChangeScreen->setEnabled(false);
        return;
    }
    const QByteArray installed = f.readAll();
    // Both variants name event0 somewhere, so the script is compared with each resource; a
    // script of neither kind is judged by the touch device its mouse line names.
    auto resource = [](const QString &name) {
        QFile r(name);
        return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray();
    };
    bool capacitive;
    if (installed == resource(startupScriptResource(false)))
        capacitive = true;
    else if (installed == resource(startupScriptResource(true)))
        capacitive = false;
    else {
        const int at = installed.indexOf("QWS_MOUSE_PROTO");
        const QByteArray line = at < 0 ? QByteArray() : installed.mid(at, installed.indexOf('\n', at) - at);
        capacitive = !line.contains("event0");
    }
    flagOfTouchScreenType = capacitive ? 1 : 0;
    ui->pushButtonChangeScreen->setText(capacitive ? SystemManage::tr("切换电阻屏")
                                                   : SystemManage::tr("切换电容屏"));
}

void SystemManage::on_pushButtonChangeScreen_clicked()
{
    if (MessageBoxService::information(nullptr, SystemManage::tr("提示"), SystemManage::tr("是否确认切换屏幕!"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    RunStatusLog::instance().addLine(QString("flagOfTouchScreenType: %1").arg(flagOfTouchScreenType));
    const bool resistive = flagOfTouchScreenType == 1;
    const QString sources[] = {startupScriptResource(resistive), calibrateScriptResource(resistive)};
    QByteArray contents[2];
    for (int i = 0; i < 2; ++i) {
        QFile r(sources[i]);
        if (!r.open(QIODevice::ReadOnly)) {
            qDebug() << "open failed" << sources[i];
            RunStatusLog::instance().addLine(QString("open %1 failed").arg(sources[i]));
            return;
        }
        contents[i] = r.readAll();
    }
    const char *const targets[] = {StartupScriptFile, CalibrateScriptFile};
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        QSaveFile out(PanelPaths::resolve(targets[i]));
        if (!out.open(QIODevice::WriteOnly)) {
            qDebug() << QString("open %1 failed").arg(targets[i]);
            RunStatusLog::instance().addLine(QString("open %1 failed").arg(targets[i]));
            ok = false;
            continue;
        }
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                           | QFileDevice::ExeOther);
        if (out.write(contents[i]) != contents[i].size() || !out.commit()) {
            out.cancelWriting();
            qDebug() << QString("write %1 failed").arg(targets[i]);
            RunStatusLog::instance().addLine(QString("write %1 failed").arg(targets[i]));
            ok = false;
        }
    }
    if (!ok) {
        MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("切换失败"),
                                       MessageBoxService::Ok);
        return;
    }
    MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("切换成功"), MessageBoxService::Ok);
    ui->pushButtonChangeScreen->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// USB stick and updates

namespace {
bool confirm(QWidget *page, const char *title, const char *text,
             MessageBoxService::StandardButton defaultButton = MessageBoxService::NoButton)
{
    return MessageBoxService::information(page, SystemManage::tr(title), SystemManage::tr(text),
                                          MessageBoxService::Ok | MessageBoxService::Cancel, defaultButton)
        == MessageBoxService::Ok;
}

void updateFailed(QWidget *page)
{
    MessageBoxService::information(page, SystemManage::tr("错误"), SystemManage::tr("更新失败！"),
                                   MessageBoxService::Ok);
}
} // namespace

void SystemManage::on_pushButtonExportConfToUDisk_clicked()
{
    if (!confirm(this, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认导出配置到U盘?")))
        return;
    switch (StickTransfers::exportConfig()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("成功导出配置到U盘"),
                                       MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoStick:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("检测不到U盘"),
                                   MessageBoxService::Ok);
        break;
    default:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("导出失败!"), MessageBoxService::Ok);
        break;
    }
}

void SystemManage::on_pushButtonImportConfFromUdisk_clicked()
{
    if (!confirm(this, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认从U盘导入配置?")))
        return;
    switch (StickTransfers::importConfig()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"),
                                       SystemManage::tr("从U盘成功导入配置，重启后生效!"), MessageBoxService::Ok);
        emit configChanged();
        break;
    case StickTransfers::Result::NoFile:
        MessageBoxService::warning(this, SystemManage::tr("错误"),
                                   SystemManage::tr("配置文件/udisk/sysPara.bin不存在!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::BadSize:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("配置文件大小不对,导入失败!"),
                                   MessageBoxService::Ok);
        break;
    default:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("导入失败!"), MessageBoxService::Ok);
        break;
    }
}

void SystemManage::on_pushButtonUpdateCharLib_pressed()
{
    if (!confirm(this, "Application", QT_TRANSLATE_NOOP("SystemManage", "是否确认更新字库?")))
        return;
    switch (StickTransfers::installFonts()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"),
                                       SystemManage::tr("更新字库成功,重启后生效!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NothingToInstall:
        MessageBoxService::information(this, SystemManage::tr("提示"),
                                       SystemManage::tr("没找到对应字库，更新失败!"), MessageBoxService::Ok);
        break;
    default:
        updateFailed(this);
        break;
    }
}

void SystemManage::on_pushButtonFontToUdisk_pressed()
{
    if (!confirm(this, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认导出字库到U盘?")))
        return;
    switch (StickTransfers::exportFonts()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("字库导出完成!"),
                                       MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoStick:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("U盘不可识别!"),
                                   MessageBoxService::Ok);
        break;
    default:
        MessageBoxService::warning(this, SystemManage::tr("错误"), SystemManage::tr("导出失败!"), MessageBoxService::Ok);
        break;
    }
}

void SystemManage::checkServicePassword(DialogAuthorization *prompt, const QString &typed,
                                        std::function<void()> accepted)
{
    const QString day = QString::asprintf("%02d", ClockService::instance().today().day());
    const bool dayOk = typed.size() >= 7 && typed.right(2) == day;
    // The code part is always compared, so a wrong day costs as much as a wrong code. It is
    // derived on the code store's thread while the prompt says it is checking.
    const bool started = codes.checkAnyInBackground(
        QStringList{ServiceCodeName}, typed.left(5), [this, prompt, dayOk, accepted](AccessCodeStore::Check result, int) {
            prompt->setChecking(false);
            if (result == AccessCodeStore::Check::Accepted && dayOk) {
                accepted();
                return;
            }
            MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("密码不正确！"),
                                           MessageBoxService::Ok);
        });
    if (started)
        prompt->setChecking(true);
}

void SystemManage::on_pushButtonGhost_pressed()
{
    systemUpdatePrompt->clearAuth();
    systemUpdatePrompt->show();
}

void SystemManage::on_dialogSysUpdateAuthorizationAccepted()
{
    const QString typed = systemUpdatePrompt->getAuth();
    systemUpdatePrompt->clearAuth();
    checkServicePassword(systemUpdatePrompt.get(), typed, [this] { runKernelUpdate(); });
}

void SystemManage::runKernelUpdate()
{
    if (!confirm(this, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认更新系统?"), MessageBoxService::Ok))
        return;
    switch (StickTransfers::updateKernel()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"),
                                       SystemManage::tr("系统更新成功,重启后生效!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoFile:
        MessageBoxService::information(this, SystemManage::tr("提示"), SystemManage::tr("文件不存在!"),
                                       MessageBoxService::Ok);
        break;
    default:
        updateFailed(this);
        break;
    }
}

void SystemManage::on_pushButtonUpdateSoftware_pressed()
{
    if (sysPara && (sysPara->status.pendingBits & 0x01)) {
        runSoftwareUpdate();
        return;
    }
    softwareUpdatePrompt->clearAuth();
    softwareUpdatePrompt->show();
}

void SystemManage::ondialogAuthorizationAccepted()
{
    if (!sysPara)
        return;
    if (!(sysPara->status.pendingBits & 0x01)) {
        const QString typed = softwareUpdatePrompt->getAuth();
        softwareUpdatePrompt->clearAuth();
        checkServicePassword(softwareUpdatePrompt.get(), typed, [this] {
            if (!sysPara)
                return;
            sysPara->status.pendingBits |= 0x01;
            runSoftwareUpdate();
        });
        return;
    }
    runSoftwareUpdate();
}

void SystemManage::runSoftwareUpdate()
{
    if (!confirm(this, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认更新软件?"), MessageBoxService::Ok))
        return;
    const bool legacy = BuildProfile::current().updateInstallSet == BuildProfile::UpdateInstallSet::Reference;
    switch (StickTransfers::updateSoftware(legacy)) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(this, SystemManage::tr("提示"),
                                       SystemManage::tr("软件更新成功,重启后生效!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NothingToInstall:
        MessageBoxService::information(this, SystemManage::tr("错误"), SystemManage::tr("找不到更新软件！"),
                                       MessageBoxService::Ok);
        break;
    default:
        updateFailed(this);
        break;
    }
}
