/*
 * Builds the system-management page as three stacked blocks: a top row for manual mode, gear pump
 * and reclaim tank, a grid of pumps and valves, and a grid of service actions. makeButton() and
 * makeLabel() give the widgets their object name and common look, and setupUi() places them in
 * layouts, so positions follow the page size. Captions come last, from retranslateUi(), which also
 * widens the manual-control button when its text needs it. No signals are connected here; the
 * buttons are reached through the form's members.
 */
#include "window/Ui_SystemManage.h"

#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// An empty icon path gives a button with text only. The 50-pixel minimum height can be changed by
// the caller afterwards, as setupUi() does for the manual-control button.
QPushButton *makeButton(QWidget *page, const char *name, const QString &icon = QString())
{
    auto *b = new QPushButton(page);
    b->setObjectName(QString::fromLatin1(name));
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(32, 32));
    }
    b->setMinimumHeight(50);
    return b;
}

// The label is created without text. Apart from the two reclaim tank labels, which retranslateUi()
// fills, these stay blank until other code writes to them.
QLabel *makeLabel(QWidget *page, const char *name)
{
    auto *l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

void Ui_SystemManage::setupUi(QWidget *page)
{
    // A name given by the caller beforehand is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SystemManage"));
    page->resize(800, 600);
    page->setFocusPolicy(Qt::StrongFocus);

    // This one is installed on the page. The row and the grids below are created without a parent
    // and get their owner only through addLayout(), so each of them needs that call.
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // Mode, gear pump and reclaim tank.
    topLayout = new QHBoxLayout;
    pushButtonControlByHand = makeButton(page, "pushButtonControlByHand", ":/icon/controlbyhand.png");
    // Replaces the 50 set by makeButton().
    pushButtonControlByHand->setMinimumHeight(65);
    // Only a first limit; retranslateUi() sets it again from the width of the caption.
    pushButtonControlByHand->setMaximumWidth(130);
    labelControlByHand = makeLabel(page, "labelControlByHand");
    pushButtonGearPump = makeButton(page, "pushButtonGearPump");
    spinBoxGearPumpValue = new QSpinBox(page);
    spinBoxGearPumpValue->setObjectName(QStringLiteral("spinBoxGearPumpValue"));
    // The range has to come before the value, because a new QSpinBox stops at 99 and would turn
    // 100 into 99. From 100 the arrows go 120, 140 and so on up to 300; a typed number in between,
    // such as 115, is accepted too.
    spinBoxGearPumpValue->setRange(100, 300);
    spinBoxGearPumpValue->setSingleStep(20);
    spinBoxGearPumpValue->setValue(100);
    spinBoxGearPumpValue->setMinimumHeight(50);
    pushButtonGearPumpOff = makeButton(page, "pushButtonGearPumpOff");
    label = makeLabel(page, "label");
    pushButtonReclaimTankOpen = makeButton(page, "pushButtonReclaimTankOpen");
    labelReclaimTankOpen = makeLabel(page, "labelReclaimTankOpen");
    pushButtonReclaimTankClose = makeButton(page, "pushButtonReclaimTankClose");
    labelReclaimTankClose = makeLabel(page, "labelReclaimTankClose");
    topLayout->addWidget(pushButtonControlByHand);
    topLayout->addWidget(labelControlByHand);
    topLayout->addWidget(pushButtonGearPump);
    topLayout->addWidget(spinBoxGearPumpValue);
    topLayout->addWidget(pushButtonGearPumpOff);
    // The only item in the row with a stretch factor, so it takes the spare width and keeps the
    // gear pump controls apart from the reclaim tank ones.
    topLayout->addWidget(label, 1);
    topLayout->addWidget(pushButtonReclaimTankOpen);
    topLayout->addWidget(labelReclaimTankOpen);
    topLayout->addWidget(pushButtonReclaimTankClose);
    topLayout->addWidget(labelReclaimTankClose);
    verticalLayout->addLayout(topLayout);

    // Pumps and valves.
    pumpGrid = new QGridLayout;
    pumpGrid->setObjectName(QStringLiteral("pumpGrid"));
    pushButtonCompressPump = makeButton(page, "pushButtonCompressPump");
    labelCompressPump = makeLabel(page, "labelCompressPump");
    pushButtonReleaseValve = makeButton(page, "pushButtonReleaseValve");
    labelReleaseValve = makeLabel(page, "labelReleaseValve");
    pushButtonViscosityPump = makeButton(page, "pushButtonViscosityPump");
    labelViscosityPump = makeLabel(page, "labelViscosityPump");
    labViscoCnt = makeLabel(page, "labViscoCnt");
    labViscoFaultCnt = makeLabel(page, "labViscoFaultCnt");
    pushButtonMixValve = makeButton(page, "pushButtonMixValve");
    labelMixValve = makeLabel(page, "labelMixValve");
    pushButtonMainInkPump = makeButton(page, "pushButtonMainInkPump");
    labelMainInkPump = makeLabel(page, "labelMainInkPump");
    pushButtonInkValve = makeButton(page, "pushButtonInkValve");
    labelInkValve = makeLabel(page, "labelInkValve");
    pushButtonCycleValve = makeButton(page, "pushButtonCycleValve");
    labelCycleValve = makeLabel(page, "labelCycleValve");
    pushButtonReclaimPump = makeButton(page, "pushButtonReclaimPump");
    labelReclaimPump = makeLabel(page, "labelReclaimPump");
    // Three labels share one grid cell here: the fault count on top, the pump's label in the
    // middle and the count below. The local pointer is enough, since the grid takes the column
    // over in addLayout().
    auto *viscoColumn = new QVBoxLayout;
    viscoColumn->addWidget(labViscoFaultCnt);
    viscoColumn->addWidget(labelViscosityPump);
    viscoColumn->addWidget(labViscoCnt);
    // Each button stands in an even column with its label in the odd column to the right: the
    // release valve's button is at column 2 and its label at column 3. A new pair has to keep to
    // this for the rows to line up.
    pumpGrid->addWidget(pushButtonCompressPump, 0, 0);
    pumpGrid->addWidget(labelCompressPump, 0, 1);
    pumpGrid->addWidget(pushButtonReleaseValve, 0, 2);
    pumpGrid->addWidget(labelReleaseValve, 0, 3);
    pumpGrid->addWidget(pushButtonViscosityPump, 0, 4);
    pumpGrid->addLayout(viscoColumn, 0, 5);
    pumpGrid->addWidget(pushButtonMixValve, 0, 6);
    pumpGrid->addWidget(labelMixValve, 0, 7);
    pumpGrid->addWidget(pushButtonMainInkPump, 1, 0);
    pumpGrid->addWidget(labelMainInkPump, 1, 1);
    pumpGrid->addWidget(pushButtonInkValve, 1, 2);
    pumpGrid->addWidget(labelInkValve, 1, 3);
    pumpGrid->addWidget(pushButtonCycleValve, 1, 4);
    pumpGrid->addWidget(labelCycleValve, 1, 5);
    pumpGrid->addWidget(pushButtonReclaimPump, 1, 6);
    pumpGrid->addWidget(labelReclaimPump, 1, 7);
    // Stretch 2 here against 4 for the service grid gives the service buttons about twice the
    // height, so 450 pixels would split into 150 and 300. The top row has no stretch and keeps to
    // the height it needs.
    verticalLayout->addLayout(pumpGrid, 2);

    // Service actions.
    serviceGrid = new QGridLayout;
    serviceGrid->setObjectName(QStringLiteral("serviceGrid"));
    pushButtonUpdateSoftware = makeButton(page, "pushButtonUpdateSoftware", ":/icon/updatesoftware.png");
    pushButtonUpdateCharLib = makeButton(page, "pushButtonUpdateCharLib", ":/icon/updatefont.png");
    pushButtonFontToUdisk = makeButton(page, "pushButtonFontToUdisk", ":/icon/udisk.png");
    pushButtonScreenAdjust = makeButton(page, "pushButtonScreenAdjust", ":/icon/screenfix.png");
    pushButtonTimeSetting = makeButton(page, "pushButtonTimeSetting", ":/icon/time.png");
    pushButtonPushAir = makeButton(page, "pushButtonPushAir");
    pushButtonExportConfToUDisk = makeButton(page, "pushButtonExportConfToUDisk", ":/icon/export.png");
    pushButtonImportConfFromUdisk = makeButton(page, "pushButtonImportConfFromUdisk", ":/icon/import.png");
    pushButtonFactorySetting = makeButton(page, "pushButtonFactorySetting", ":/icon/factorysetting.png");
    // This icon comes from a file path worked out at run time, while the other icons on the page
    // are built into the program as resources.
    pushButtonAutoClean = makeButton(page, "pushButtonAutoClean", PanelPaths::homeFile("image/autoclean.png"));
    pushButtonChangeScreen = makeButton(page, "pushButtonChangeScreen");
    // Shares its icon with pushButtonFactorySetting, so only the caption tells the two apart.
    pushButtonGhost = makeButton(page, "pushButtonGhost", ":/icon/factorysetting.png");
    // Twelve buttons fill three rows of four, so a further one needs a fourth row.
    serviceGrid->addWidget(pushButtonUpdateSoftware, 0, 0);
    serviceGrid->addWidget(pushButtonUpdateCharLib, 0, 1);
    serviceGrid->addWidget(pushButtonFontToUdisk, 0, 2);
    serviceGrid->addWidget(pushButtonScreenAdjust, 0, 3);
    serviceGrid->addWidget(pushButtonTimeSetting, 1, 0);
    serviceGrid->addWidget(pushButtonPushAir, 1, 1);
    serviceGrid->addWidget(pushButtonExportConfToUDisk, 1, 2);
    serviceGrid->addWidget(pushButtonImportConfFromUdisk, 1, 3);
    serviceGrid->addWidget(pushButtonFactorySetting, 2, 0);
    serviceGrid->addWidget(pushButtonAutoClean, 2, 1);
    serviceGrid->addWidget(pushButtonChangeScreen, 2, 2);
    serviceGrid->addWidget(pushButtonGhost, 2, 3);
    verticalLayout->addLayout(serviceGrid, 4);

    // Has to follow the creation of every widget, as it writes to them without checking for null.
    retranslateUi(page);
}

// Can be called again after a language change. The labels of the pumps and valves and the two
// viscosity counts are not written here, so they keep what they show.
void Ui_SystemManage::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    // The caption must be set before the width limit below, which is taken from the size hint. A
    // hint of 110 leaves the limit at 130, and one of 170 raises it to 170. As the comparison is
    // with 130 and not with the previous limit, a shorter caption brings the limit down again.
    pushButtonControlByHand->setText(tr("手动控制泵阀"));
    // A caption longer than the button's usual width keeps its icon beside it.
    pushButtonControlByHand->setMaximumWidth(qMax(130, pushButtonControlByHand->sizeHint().width()));
    // The space at the end belongs to the source text, which is the lookup key, so the translation
    // entry must contain it too.
    pushButtonGearPump->setText(tr("齿轮泵开 "));
    pushButtonGearPumpOff->setText(tr("齿轮泵关"));
    pushButtonReclaimTankOpen->setText(tr("回收槽开"));
    // Both reclaim tank labels go back to this stopped text on each call, whatever they showed
    // before, until other code writes them again.
    labelReclaimTankOpen->setText(tr("停止"));
    pushButtonReclaimTankClose->setText(tr("回收槽关"));
    labelReclaimTankClose->setText(tr("停止"));
    pushButtonCompressPump->setText(tr("压缩机"));
    pushButtonReleaseValve->setText(tr("泄压阀"));
    pushButtonViscosityPump->setText(tr("粘度泵"));
    pushButtonMixValve->setText(tr("混合阀"));
    pushButtonMainInkPump->setText(tr("主墨泵"));
    pushButtonInkValve->setText(tr("墨水阀"));
    pushButtonCycleValve->setText(tr("循环阀"));
    pushButtonReclaimPump->setText(tr("回收泵"));
    pushButtonUpdateSoftware->setText(tr("更新软件"));
    pushButtonUpdateCharLib->setText(tr("更新字库"));
    pushButtonFontToUdisk->setText(tr("导出字库"));
    pushButtonScreenAdjust->setText(tr("屏幕校正"));
    pushButtonTimeSetting->setText(tr("时间设置"));
    pushButtonPushAir->setText(tr("排气"));
    pushButtonExportConfToUDisk->setText(tr("导出配置到U盘"));
    pushButtonImportConfFromUdisk->setText(tr("从U盘导入配置"));
    pushButtonFactorySetting->setText(tr("出厂设置"));
    pushButtonAutoClean->setText(tr("自动清洗"));
    pushButtonChangeScreen->setText(tr("切换屏幕"));
    pushButtonGhost->setText(tr("系统升级"));
}
