/*
 * Lets an operator drive the pumps, valves and tank motor from the service page. A press on a
 * simple output reads its state from DevOp, commands the opposite, then reads the state back for
 * the label, so no copy of it is kept here. Mode changes and the gear pump go through
 * page->sequences() instead, and its tick functions are passed on from here. status.inkCtrlBase
 * tells the modes apart, non-zero being manual, and bit 0 of para.gearPumpFlags selects the gear
 * pump in place of the compressor, main ink pump and release valve. updateSysStatusToUI repaints
 * the labels from the same sources.
 */
#include "window/ServiceManualControls.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/ServiceSequences.h"
#include "machine/ViscosityHeater.h"
#include "platform/MessageBoxService.h"
#include "window/SystemManage.h"
#include "window/Ui_SystemManage.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// Picks the direction from status.inkCtrlBase: when set the page is in manual mode and the press
// asks for automatic, otherwise it asks for manual. Any answer but Ok leaves the mode as it was.
void ServiceManualControls::on_pushButtonControlByHand_pressed()
{
    if (!sysPara || !page->sequences())
        return;
    if (sysPara->status.inkCtrlBase) {
        if (MessageBoxService::warning(page, SystemManage::tr("警告"),
                                       SystemManage::tr("请先确认已经关闭回收槽，确认进入自动模式?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
            != MessageBoxService::Ok)
            return;
        if (!page->sequences()->toAutomatic())
            return;   // the deferred switch brings the pressure up first
    } else {
        if (MessageBoxService::warning(page, SystemManage::tr("警告"), SystemManage::tr("是否确认进入手动模式?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
            != MessageBoxService::Ok)
            return;
        page->sequences()->toManual();
    }
    qDebug() << "手动控制泵阀";
}

void ServiceManualControls::changeToAutoControl()
{
    if (sysPara && page->sequences())
        page->sequences()->autoSwitchTick();
}

// Bit 0 of gearPumpFlags splits the buttons into two exclusive sets. With flags 0x03 and enable
// true, the gear buttons come on while compressor, main ink pump and release valve stay off; with
// 0x02 it is the other way round. enable false turns both sets off. Without sysPara the flag is
// unknown, so those buttons and the reclaim pump keep their state and only the middle group
// follows enable.
void ServiceManualControls::setPumpValveBottonEnable(bool enable)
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

void ServiceManualControls::timerHandler()
{
    if (sysPara && page->sequences())
        page->sequences()->manualEntryEnd();
}

void ServiceManualControls::on_pushButtonCompressPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlCompressPump(!dev->isCompressPumpOpen());
    // The label takes the state DevOp reports after the command, not the one that was asked for.
    setOutputLabel(ui->labelCompressPump, dev->isCompressPumpOpen());
}

void ServiceManualControls::on_pushButtonReleaseValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlReleaseValve(!dev->isReleaseValveOpen());
    setOutputLabel(ui->labelReleaseValve, dev->isReleaseValveOpen());
    dev->pumpValveCtrl(0);
}

void ServiceManualControls::on_pushButtonCycleValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlCycleValve(!dev->isCycleValveOpen());
    setOutputLabel(ui->labelCycleValve, dev->isCycleValveOpen());
}

void ServiceManualControls::on_pushButtonInkValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    // Opening the ink valve in automatic mode starts the reclaim pump first if it is not running.
    // The test has to come before the toggle below, because it uses the valve's old state to know
    // that this press is an opening one.
    if (!dev->isInkValveOpen() && !dev->isReclaimPumpOpen() && !sysPara->status.inkCtrlBase)
        dev->controlReclaimPump(true, false);
    dev->controlInkValve(!dev->isInkValveOpen());
    dev->controlInkValvePWM(!dev->isInkValveOpen1());
    setOutputLabel(ui->labelInkValve, dev->isInkValveOpen1());
}

void ServiceManualControls::on_pushButtonMainInkPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlMainInkPump(!dev->isMainInkPumpOpen());
    setOutputLabel(ui->labelMainInkPump, dev->isMainInkPumpOpen());
    dev->mainInkCtrl();
}

void ServiceManualControls::on_pushButtonMixValve_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlMixValve(!dev->isMixValveOpen());
    setOutputLabel(ui->labelMixValve, dev->isMixValveOpen());
}

void ServiceManualControls::on_pushButtonReclaimPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlReclaimPump(!dev->isReclaimPumpOpen(), false);
    setOutputLabel(ui->labelReclaimPump, dev->isReclaimPumpOpen());
}

void ServiceManualControls::on_pushButtonViscosityPump_pressed()
{
    if (!sysPara)
        return;
    DevOp *dev = sysPara->devOp;
    dev->controlViscosityPump(!dev->isViscosityPumpOpen());
    setOutputLabel(ui->labelViscosityPump, dev->isViscosityPumpOpen());
}

void ServiceManualControls::on_pushButtonGearPump_pressed()
{
    if (!sysPara)
        return;
    // The two gear buttons are swapped on each press, so start is locked while stop is offered.
    // updateGearPumpValue unlocks start again when the speed changes.
    ui->pushButtonGearPump->setEnabled(false);
    if (page->sequences())
        page->sequences()->startGearPump(ui->spinBoxGearPumpValue->value());
    ui->pushButtonGearPumpOff->setEnabled(true);
}

void ServiceManualControls::on_pushButtonGearPumpOff_pressed()
{
    if (!sysPara)
        return;
    ui->pushButtonGearPumpOff->setEnabled(false);
    if (page->sequences())
        page->sequences()->stopGearPump();
    ui->pushButtonGearPump->setEnabled(true);
}

// A new value in the spin box is not sent by itself. It only re-enables the start button, so that
// another press hands the new value to startGearPump; this happens in manual mode with the gear
// pump fitted by flag, and the argument is unused because the press reads the spin box.
void ServiceManualControls::updateGearPumpValue(int)
{
    if (sysPara && sysPara->status.inkCtrlBase && (sysPara->para.gearPumpFlags & 0x01))
        ui->pushButtonGearPump->setEnabled(true);
}

void ServiceManualControls::changeToManualControl()
{
    if (sysPara && page->sequences())
        page->sequences()->pressureHoldTick();
}

void ServiceManualControls::on_pushButtonReclaimTankOpen_pressed() { toggleTankMotor(true); }

void ServiceManualControls::on_pushButtonReclaimTankClose_pressed() { toggleTankMotor(false); }

// Shared by both tank buttons; opening selects which direction is toggled.
void ServiceManualControls::toggleTankMotor(bool opening)
{
    if (!sysPara)
        return;
    // With para.magnet zero, bit 1 of faultBits must be set before the motor may be switched: 0x06
    // passes, 0x04 brings the warning and returns. A non-zero magnet skips the test.
    if (!sysPara->para.magnet && !(sysPara->status.fpgaStatus.faultBits & 0x02)) {
        MessageBoxService::warning(page, SystemManage::tr("警告"), SystemManage::tr("请先移开喷头盖!"),
                                   MessageBoxService::Ok);
        return;
    }
    // Starting one direction stops the other; a second press stops the motor.
    DevOp *dev = sysPara->devOp;
    if (opening)
        dev->controlReclaimTankOpen(!dev->isReclaimTankOpenEnable());
    else
        dev->controlReclaimTankClose(!dev->isReclaimTankCloseEnable());
    // Both labels are rewritten, since one press can change the state of both directions.
    ui->labelReclaimTankOpen->setText(dev->isReclaimTankOpenEnable() ? SystemManage::tr("启动")
                                                                     : SystemManage::tr("停止"));
    ui->labelReclaimTankClose->setText(dev->isReclaimTankCloseEnable() ? SystemManage::tr("启动")
                                                                       : SystemManage::tr("停止"));
    // Runs after starting and stopping alike, whichever direction was pressed; only the early
    // returns above skip it.
    dev->highVoltageCtrl(0);
    sysPara->status.reclaimTankOpen = 0;
}

// Repaints the whole page from DevOp and the FPGA status without commanding anything, so it may be
// called as often as wanted.
void ServiceManualControls::updateSysStatusToUI()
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
    // Drops the low 13 bits of the version: 0x5FFF gives class 2, 0x6000 gives class 3.
    const int hardwareClass = st.fpgaVersion >> 13;
    // Up to class 2, or in manual mode, DevOp knows the main ink pump's state. In automatic mode
    // on a higher class the gear pump flag forces the label to off, and otherwise bit 1 of
    // speedBits is read inverted: 0x01 shows on, 0x02 shows off.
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
    ui->labViscoCnt->setText(QString::number(page->viscosity() ? page->viscosity()->viscTicks / 100 : 0));
    ui->pushButtonCompressPump->setText(gear ? SystemManage::tr("压力") : SystemManage::tr("压缩机"));
}

// Writes the on/off word alone. On the compressor and main ink pump labels this replaces the
// reading on the second line until updateSysStatusToUI runs again.
void ServiceManualControls::setOutputLabel(QLabel *label, bool on)
{
    label->setText(on ? SystemManage::tr("开") : SystemManage::tr("关"));
}
