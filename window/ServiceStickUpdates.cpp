/*
 * Runs the USB-stick jobs of the service page: ask for confirmation, make one StickTransfers call,
 * turn its Result into a message box. The kernel and software updates have a password step in
 * front. There the button only shows a prompt, the prompt's accepted signal leads back here, and
 * checkServicePassword calls the update once its background check succeeds. An accepted software
 * password is remembered in bit 0 of status.pendingBits and not asked for again while that bit is
 * set, whereas the kernel update asks each time.
 */
#include "window/ServiceStickUpdates.h"

#include "core/BuildProfile.h"
#include "core/SysPara.h"
#include "machine/StickTransfers.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "settings/DialogAuthorization.h"
#include "window/SystemManage.h"

namespace {
// title and text arrive as untranslated literals and are looked up here in the SystemManage
// context, which is why callers mark them with QT_TRANSLATE_NOOP: lupdate cannot see a string
// behind a variable. Only Ok gives true. The two password-protected updates pass Ok as the default
// button, the other jobs leave the default unset.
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

void ServiceStickUpdates::on_pushButtonExportConfToUDisk_clicked()
{
    if (!confirm(page, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认导出配置到U盘?")))
        return;
    switch (StickTransfers::exportConfig()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("成功导出配置到U盘"),
                                       MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoStick:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("检测不到U盘"),
                                   MessageBoxService::Ok);
        break;
    // Takes every Result without a text of its own, so a value added to the enum is reported as a
    // failure until it gets a case.
    default:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("导出失败!"), MessageBoxService::Ok);
        break;
    }
}

void ServiceStickUpdates::on_pushButtonImportConfFromUdisk_clicked()
{
    if (!confirm(page, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认从U盘导入配置?")))
        return;
    switch (StickTransfers::importConfig()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"),
                                       SystemManage::tr("从U盘成功导入配置，重启后生效!"), MessageBoxService::Ok);
        // Emitted for a completed import only, after the message box has returned its answer.
        emit page->configChanged();
        break;
    case StickTransfers::Result::NoFile:
        MessageBoxService::warning(page, SystemManage::tr("错误"),
                                   SystemManage::tr("配置文件/udisk/sysPara.bin不存在!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::BadSize:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("配置文件大小不对,导入失败!"),
                                   MessageBoxService::Ok);
        break;
    default:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("导入失败!"), MessageBoxService::Ok);
        break;
    }
}

void ServiceStickUpdates::on_pushButtonUpdateCharLib_pressed()
{
    if (!confirm(page, "Application", QT_TRANSLATE_NOOP("SystemManage", "是否确认更新字库?")))
        return;
    switch (StickTransfers::installFonts()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"),
                                       SystemManage::tr("更新字库成功,重启后生效!"), MessageBoxService::Ok);
        break;
    // Kept apart from the general failure, so the operator learns that no matching font was found.
    case StickTransfers::Result::NothingToInstall:
        MessageBoxService::information(page, SystemManage::tr("提示"),
                                       SystemManage::tr("没找到对应字库，更新失败!"), MessageBoxService::Ok);
        break;
    default:
        updateFailed(page);
        break;
    }
}

void ServiceStickUpdates::on_pushButtonFontToUdisk_pressed()
{
    if (!confirm(page, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认导出字库到U盘?")))
        return;
    switch (StickTransfers::exportFonts()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("字库导出完成!"),
                                       MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoStick:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("U盘不可识别!"),
                                   MessageBoxService::Ok);
        break;
    default:
        MessageBoxService::warning(page, SystemManage::tr("错误"), SystemManage::tr("导出失败!"), MessageBoxService::Ok);
        break;
    }
}

// Splits the typed text into a five-character code and a two-digit day of the month. On the 7th,
// "abcde07" compares "abcde" with the code store and "07" with the date. accepted runs later from
// the callback and only if both parts match, so a caller must not expect a result when this
// returns.
void ServiceStickUpdates::checkServicePassword(DialogAuthorization *prompt, const QString &typed,
                                        std::function<void()> accepted)
{
    // Padded to two digits so that days 1 to 9 can match the last two characters. The day comes
    // from ClockService at the moment the check starts, so a wrongly set clock changes the
    // expected password.
    const QString day = QString::asprintf("%02d", ClockService::instance().today().day());
    // Seven characters are the least at which the first five and the last two do not overlap.
    const bool dayOk = typed.size() >= 7 && typed.right(2) == day;
    // The code part is always compared, so a wrong day costs as much as a wrong code. It is
    // derived on the code store's thread while the prompt says it is checking.
    const bool started = page->codes.checkAnyInBackground(
        QStringList{SystemManage::ServiceCodeName}, typed.left(5), [this, prompt, dayOk, accepted](AccessCodeStore::Check result, int) {
            // Cleared before either outcome, so the prompt has left its checking state when
            // accepted() or the message box runs. this and prompt are captured as plain pointers
            // and must outlive the check.
            prompt->setChecking(false);
            if (result == AccessCodeStore::Check::Accepted && dayOk) {
                accepted();
                return;
            }
            MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("密码不正确！"),
                                           MessageBoxService::Ok);
        });
    // Set only when a check has started, because the callback is what clears it. This relies on
    // the callback running after checkAnyInBackground has returned; run inside it, the prompt
    // would stay in the checking state.
    if (started)
        prompt->setChecking(true);
}

void ServiceStickUpdates::on_pushButtonGhost_pressed()
{
    // The prompt object is reused, so text left from an earlier attempt is removed before it is
    // shown.
    page->systemUpdatePrompt->clearAuth();
    page->systemUpdatePrompt->show();
}

void ServiceStickUpdates::on_dialogSysUpdateAuthorizationAccepted()
{
    // The text is copied out before the prompt is cleared; the other order would check an empty
    // password.
    const QString typed = page->systemUpdatePrompt->getAuth();
    page->systemUpdatePrompt->clearAuth();
    checkServicePassword(page->systemUpdatePrompt.get(), typed, [this] { runKernelUpdate(); });
}

void ServiceStickUpdates::runKernelUpdate()
{
    if (!confirm(page, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认更新系统?"), MessageBoxService::Ok))
        return;
    switch (StickTransfers::updateKernel()) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"),
                                       SystemManage::tr("系统更新成功,重启后生效!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NoFile:
        MessageBoxService::information(page, SystemManage::tr("提示"), SystemManage::tr("文件不存在!"),
                                       MessageBoxService::Ok);
        break;
    default:
        updateFailed(page);
        break;
    }
}

void ServiceStickUpdates::on_pushButtonUpdateSoftware_pressed()
{
    // Bit 0 set means the password was accepted before, so the press goes straight to the
    // confirmation.
    if (sysPara && (sysPara->status.pendingBits & 0x01)) {
        runSoftwareUpdate();
        return;
    }
    page->softwareUpdatePrompt->clearAuth();
    page->softwareUpdatePrompt->show();
}

void ServiceStickUpdates::ondialogAuthorizationAccepted()
{
    if (!sysPara)
        return;
    // Tested again on acceptance: if the bit is already set, the typed text is not checked.
    if (!(sysPara->status.pendingBits & 0x01)) {
        const QString typed = page->softwareUpdatePrompt->getAuth();
        page->softwareUpdatePrompt->clearAuth();
        checkServicePassword(page->softwareUpdatePrompt.get(), typed, [this] {
            // Tested a second time because this lambda runs after the background check, not during
            // the call above.
            if (!sysPara)
                return;
            // Set before the confirmation is shown, so cancelling there keeps the password step
            // unlocked and the next press asks for confirmation only.
            sysPara->status.pendingBits |= 0x01;
            runSoftwareUpdate();
        });
        return;
    }
    runSoftwareUpdate();
}

void ServiceStickUpdates::runSoftwareUpdate()
{
    if (!confirm(page, QT_TRANSLATE_NOOP("SystemManage", "警告"),
                 QT_TRANSLATE_NOOP("SystemManage", "是否确认更新软件?"), MessageBoxService::Ok))
        return;
    // The build profile, not the operator, decides which install set updateSoftware is told to
    // use.
    const bool legacy = BuildProfile::current().updateInstallSet == BuildProfile::UpdateInstallSet::Reference;
    switch (StickTransfers::updateSoftware(legacy)) {
    case StickTransfers::Result::Done:
        MessageBoxService::information(page, SystemManage::tr("提示"),
                                       SystemManage::tr("软件更新成功,重启后生效!"), MessageBoxService::Ok);
        break;
    case StickTransfers::Result::NothingToInstall:
        MessageBoxService::information(page, SystemManage::tr("错误"), SystemManage::tr("找不到更新软件！"),
                                       MessageBoxService::Ok);
        break;
    default:
        updateFailed(page);
        break;
    }
}
