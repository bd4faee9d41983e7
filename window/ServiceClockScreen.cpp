/*
 * Sets the clock, restores the default parameters, and handles calibration and the type of the
 * touch screen. The time dialog is filled from the clock service, and onTimeSettingDone() carries
 * its values through adjustdate() to the system clock and then to the hardware clock.
 * getCurrentScrennType() works out the installed screen type and keeps it in
 * page->flagOfTouchScreenType; on_pushButtonChangeScreen_clicked() reads that flag to install the
 * scripts of the other type, so detection has to come before a switch.
 */
#include "window/ServiceClockScreen.h"

#include "core/BuildProfile.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SystemRunner.h"
#include "window/SystemManage.h"
#include "window/Ui_SystemManage.h"

#include <QDebug>
#include <QFile>
#include <QPushButton>
#include <QSaveFile>
#include <ctime>

namespace {
const char *const StartupScriptFile = "/etc/init.d/tarvel.sh";
const char *const CalibrateScriptFile = "/home/dov/calibrate";
} // namespace

// Takes local time and returns false when it cannot be converted or the clock service refuses it.
// mktime() normalises fields out of range instead of rejecting them, so 31 April becomes 1 May.
bool adjustdate(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: December 2024 is stored as 124 and 11.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets the library decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    if (t == time_t(-1))
        return false;
    return ClockService::instance().setSystemClock(QDateTime::fromSecsSinceEpoch(qint64(t)));
}

void ServiceClockScreen::on_pushButtonTimeSetting_clicked()
{
    const QDateTime now = ClockService::instance().now();
    page->timeSettingDialog.setYear(now.date().year());
    page->timeSettingDialog.setMonth(now.date().month());
    page->timeSettingDialog.setDay(now.date().day());
    page->timeSettingDialog.setHour(now.time().hour());
    page->timeSettingDialog.setMinute(now.time().minute());
    page->timeSettingDialog.setSecond(now.time().second());
    // show() does nothing on a dialog that is already visible, so it is hidden first to be opened
    // anew with the current time.
    page->timeSettingDialog.hide();
    page->timeSettingDialog.show();
}

void ServiceClockScreen::onTimeSettingDone()
{
    if (!adjustdate(page->timeSettingDialog.getYear(), page->timeSettingDialog.getMonth(), page->timeSettingDialog.getDay(),
                    page->timeSettingDialog.getHour(), page->timeSettingDialog.getMinute(), page->timeSettingDialog.getSecond())) {
        qWarning() << "system clock not set";
        // Leaves before hwclock runs, so a failed setting does not copy the unchanged system time
        // to the hardware clock.
        return;
    }
    // Copies the system time to the hardware clock, which keeps it while the power is off.
    SystemRunner::instance().run("hwclock", {"--systohc"});
}

void ServiceClockScreen::on_pushButtonFactorySetting_pressed()
{
    if (!sysPara)
        return;
    sysPara->loadDefaultPara();
    // The save must follow the load, or the file would keep the values from before the reset.
    sysPara->saveParaToFile();
    MessageBoxService::information(page, SystemManage::tr("提示"),
                                   SystemManage::tr("恢复出厂设置成功，请重新关机上电"), MessageBoxService::Ok);
}

// The buttons locked while the calibration question is open. A new button on the page that must
// not be pressed during that time has to be added here.
QList<QPushButton *> ServiceClockScreen::calibrationGuardedButtons() const
{
    return {ui->pushButtonFactorySetting,    ui->pushButtonGhost,           ui->pushButtonImportConfFromUdisk,
            ui->pushButtonExportConfToUDisk, ui->pushButtonTimeSetting,     ui->pushButtonScreenAdjust,
            ui->pushButtonUpdateCharLib,     ui->pushButtonUpdateSoftware,  ui->pushButtonReclaimTankOpen,
            ui->pushButtonReclaimTankClose,  ui->pushButtonControlByHand};
}

void ServiceClockScreen::on_pushButtonScreenAdjust_pressed()
{
    const QList<QPushButton *> buttons = calibrationGuardedButtons();
    // The question has no parent widget, so the page's buttons are disabled explicitly; they are
    // enabled again whichever answer is given.
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    if (MessageBoxService::information(nullptr, SystemManage::tr("校准触摸屏"),
                                       SystemManage::tr("是否确认开始校准程序？请小心进行校准！"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        == MessageBoxService::Ok) {
        const QString script = PanelPaths::resolve(CalibrateScriptFile);
        // The script is started directly as a program, so it needs the execute bits; they are
        // added to the permissions it already has.
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                          | QFileDevice::ExeOther);
        SystemRunner::instance().startDetached(script);
    }
    for (QPushButton *b : buttons)
        b->setEnabled(true);
}

// Names the built-in startup script for a screen type. A Simple build with a resistive screen
// gives ":/TouchScreenConf/single/tarvel_Resistance"; another build with a capacitive one gives
// ":/TouchScreenConf/tarvel_Capacitance".
QString ServiceClockScreen::startupScriptResource(bool resistive)
{
    const bool simple = BuildProfile::current().startupScripts == BuildProfile::StartupScripts::Simple;
    return QString(":/TouchScreenConf/%1tarvel_%2")
        .arg(simple ? "single/" : "", resistive ? "Resistance" : "Capacitance");
}

// Unlike the startup script, the calibration script has no separate variant for the Simple build.
QString ServiceClockScreen::calibrateScriptResource(bool resistive)
{
    return QString(":/TouchScreenConf/calibrate_%1").arg(resistive ? "Resistance" : "Capacitance");
}

// Reads the installed startup script into the caller's array. With a null pointer it only tells
// whether the file can be opened; a failure goes to the debug output and the run log.
bool ServiceClockScreen::readStartupScript(QByteArray *installed)
{
    QFile f(PanelPaths::resolve(StartupScriptFile));
    if (!f.open(QIODevice::ReadOnly)) {
        qDebug() << "open /etc/init.d/tarvel.sh failed";
        RunStatusLog::instance().addLine("open /etc/init.d/tarvel.sh failed");
        return false;
    }
    if (installed)
        *installed = f.readAll();
    return true;
}

void ServiceClockScreen::getCurrentScrennType()
{
    QByteArray installed;
    if (!readStartupScript(&installed)) {
        // Without the script the current type is unknown, so switching is blocked and the flag
        // keeps its earlier value.
        ui->pushButtonChangeScreen->setEnabled(false);
        return;
    }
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
        // Cuts out the text from the variable's name to the end of its line, so that event0
        // elsewhere in the script does not count. If the name is absent the line is empty and the
        // screen is taken as capacitive.
        const int at = installed.indexOf("QWS_MOUSE_PROTO");
        const QByteArray line = at < 0 ? QByteArray() : installed.mid(at, installed.indexOf('\n', at) - at);
        capacitive = !line.contains("event0");
    }
    // The flag is 1 for capacitive and 0 for resistive, while the button names the type it would
    // switch to.
    page->flagOfTouchScreenType = capacitive ? 1 : 0;
    ui->pushButtonChangeScreen->setText(capacitive ? SystemManage::tr("切换电阻屏")
                                                   : SystemManage::tr("切换电容屏"));
}

void ServiceClockScreen::on_pushButtonChangeScreen_clicked()
{
    if (MessageBoxService::information(nullptr, SystemManage::tr("提示"), SystemManage::tr("是否确认切换屏幕!"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
        != MessageBoxService::Ok)
        return;
    RunStatusLog::instance().addLine(QString("page->flagOfTouchScreenType: %1").arg(page->flagOfTouchScreenType));
    // The target is the opposite of the current type: flag 1, capacitive, selects the resistive
    // startup and calibration scripts.
    const bool resistive = page->flagOfTouchScreenType == 1;
    const QString sources[] = {startupScriptResource(resistive), calibrateScriptResource(resistive)};
    QByteArray contents[2];
    // Both resources are read before anything is written, so one that cannot be opened leaves the
    // installed scripts as they were.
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
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed write leaves the previous script in place.
        QSaveFile out(PanelPaths::resolve(targets[i]));
        if (!out.open(QIODevice::WriteOnly)) {
            qDebug() << QString("open %1 failed").arg(targets[i]);
            RunStatusLog::instance().addLine(QString("open %1 failed").arg(targets[i]));
            ok = false;
            // A failure does not end the loop: the other script is still tried, and ok remembers
            // the failure for the message below.
            continue;
        }
        // Both targets are run as programs, so they are made readable and executable for everyone
        // and writable for the owner only.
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
        MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("切换失败"),
                                       MessageBoxService::Ok);
        return;
    }
    MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("切换成功"), MessageBoxService::Ok);
    // The flag still holds the old type here, so another press would install the same pair again;
    // the button therefore stays disabled after a success.
    ui->pushButtonChangeScreen->setEnabled(false);
}
