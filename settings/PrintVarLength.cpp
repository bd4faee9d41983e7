/*
 * Puts a code check in front of the variable-length dialog and carries its values from and to the
 * record. A press on the button shows the prompt, its acceptance starts a background check, and an
 * accepted code fills and opens the dialog. The dialog's on_set then leads to the write into the
 * record. Signals are connected to the page's slots, not straight to this object.
 */
#include "settings/PrintVarLength.h"

#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "settings/DialogAuthorization.h"
#include "settings/DlgVarLength.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingBits.h"
#include "settings/PrintSettingParts.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QPushButton>
#include <climits>

using PrintSettingBits::bit;
using PrintSettingBits::setBit;

PrintVarLength::PrintVarLength(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
    // Created without a parent, so the destructor deletes it.
    dialogAuthVarSet = new DialogAuthorization;
    dialogAuthVarSet->hide();
    connect(dialogAuthVarSet, &QDialog::accepted, page, &PrintSetting::ondialogAuthVarSetAccepted);
    dlgVarLength = new DlgVarLength(page);
    dlgVarLength->hide();
    connect(dlgVarLength, &DlgVarLength::on_set, page, &PrintSetting::on_VarLenSet);
    connect(ui->pushButtonVAR, &QPushButton::pressed, page, &PrintSetting::on_checkVarLenChg);
}

PrintVarLength::~PrintVarLength() { delete dialogAuthVarSet; }

void PrintVarLength::on_checkVarLenChg()
{
    if (!sysPara)
        return;
    dialogAuthVarSet->clearAuth();
    dialogAuthVarSet->show();
}

void PrintVarLength::ondialogAuthVarSetAccepted()
{
    const QString typed = dialogAuthVarSet->getAuth();
    dialogAuthVarSet->clearAuth();
    // On false the prompt is left as it is. Otherwise setChecking(true) runs after the call, so
    // the answer has to arrive later, not from inside it, or the prompt would stay in its checking
    // state.
    if (!parts->codes->checkAnyInBackground(QStringList{PrintSetting::VarLengthCodeName}, typed,
                                            [this](AccessCodeStore::Check result, int) {
                                                dialogAuthVarSet->setChecking(false);
                                                applyVarLengthCode(result);
                                            }))
        return;
    dialogAuthVarSet->setChecking(true);
}

// A locked result shows its message and then leaves at the second test, like a wrong code. The
// store is tested again because it may have been unbound while the check ran.
void PrintVarLength::applyVarLengthCode(AccessCodeStore::Check result)
{
    if (result == AccessCodeStore::Check::Locked)
        MessageBoxService::critical(nullptr, PrintSetting::tr("错误"), PrintSetting::tr("密码错误次数过多，请30秒后再试"));
    // A wrong code does nothing.
    if (result != AccessCodeStore::Check::Accepted || !sysPara)
        return;
    const SysParaRecord &p = sysPara->para;
    dlgVarLength->adjustLength1 = p.varLenHeadAdjust;
    dlgVarLength->adjustLength2 = p.varLenTailAdjust;
    dlgVarLength->headLength = p.varLenHead;
    dlgVarLength->tailLength = p.varLenTail;
    dlgVarLength->varLengthEnable = bit(p.printBits3, 7);
    // Both ends count: 1 to 100 gives 100. The sum is done in 64 bits and clamped, so 0 to
    // 2147483647 gives INT_MAX instead of overflowing.
    const qint64 total = qint64(p.counter1.end) - p.counter1.start + 1;
    dlgVarLength->applyUI(int(qBound(qint64(INT_MIN), total, qint64(INT_MAX))));
    dlgVarLength->show();
    dlgVarLength->setFocus(Qt::OtherFocusReason);
}

void PrintVarLength::on_VarLenSet()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    const DlgVarLength &d = *dlgVarLength;
    // Only bit 7 changes; the other bits of printBits3 stay.
    setBit(p.printBits3, 7, d.varLengthEnable);
    p.varLenTailAdjust = d.adjustLength2;
    p.varLenHead = quint16(d.headLength);
    p.varLenTail = quint16(d.tailLength);
    p.varLenHeadAdjust = d.adjustLength1;
    ui->checkVARLEN->setChecked(d.varLengthEnable);
    // Stored either way; the print-parameter write takes them with the next Apply.
    if (p.synPrintLen < d.adjustLength1 || p.synPrintLen < d.adjustLength2)
        MessageBoxService::information(page, PrintSetting::tr("提示：可变长度参数不正确"), PrintSetting::tr("要求：调整长度小于喷印间隔"),
                                       MessageBoxService::Ok);
}
