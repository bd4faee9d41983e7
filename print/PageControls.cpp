/*
 * Carries out operator presses on the main print page and its repeated clock update. Handlers that
 * need the parameter store fetch it from the page on each call and do nothing while it is null;
 * the counter resets also wait for the operator's OK. Counts are cleared through the store's
 * DevOp, while plan and alternation values are set directly in the store. The clock update
 * remembers the last clean-up and cursor state between calls, so it acts on those only when they
 * change.
 */
#include "print/PageControls.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/ReclaimTank.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "print/MainWindow.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"
#include "print/ReclaimTankPanel.h"
#include "print/ScreenParts.h"
#include "print/StatusDisplay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const char *const ChassisTemperatureFile = "/sys/bus/iio/devices/iio:device0/in_voltage4_raw";
const char *const MouseDevice = "/dev/input/event1";
} // namespace

// The screen parts are the QObject parent and delete this object; the page and widget pointers are
// only borrowed.
PageControls::PageControls(MainWindow *pageArg, const ScreenWidgets *uiArg, ScreenParts *partsArg)
    : QObject(partsArg), page(pageArg), ui(uiArg), parts(partsArg)
{
}

PageControls::~PageControls()
{
    // Override cursors form an application-wide stack, so one still pushed here would outlive this
    // object and leave the pointer blank.
    if (cursorHidden)
        QGuiApplication::restoreOverrideCursor();
}

SysPara *PageControls::store() const { return page->sysPara; }

bool PageControls::confirm(const char *question)
{
    // tr() gets a variable here, which the translation tools cannot extract, so callers mark their
    // literals with QT_TRANSLATE_NOOP in the MainWindow context.
    return MessageBoxService::warning(page, MainWindow::tr("警告"), MainWindow::tr(question),
                                      MessageBoxService::Ok | MessageBoxService::Cancel)
        == MessageBoxService::Ok;
}

void PageControls::onLabelProductCntPressed()
{
    SysPara *sp = store();
    if (!sp || !confirm(QT_TRANSLATE_NOOP("MainWindow", "是否初始化产品计数?")))
        return;
    // Runs before the clear, while the product count still stands.
    parts->status->updateTotalCnt();
    sp->devOp->clearProductCnt(1);
    sp->saveParaToFile();
}

void PageControls::onLabelTotalProductCntPressed()
{
    SysPara *sp = store();
    if (!sp || !confirm(QT_TRANSLATE_NOOP("MainWindow", "是否清除总产品计数?")))
        return;
    sp->devOp->clearProductCnt(17);
    sp->para.planCounter = 0;
}

void PageControls::onPushButtonCNTResetNowPressed()
{
    SysPara *sp = store();
    if (!sp || !confirm(QT_TRANSLATE_NOOP("MainWindow", "是否立即重新计米?")))
        return;
    sp->devOp->clearProductCnt(19);
    sp->para.planCounter = 0;
    // Alternation restarts only if the build profile asks for it and one of the two low enable
    // bits is set: a value of 2 passes the mask, 4 does not.
    if (BuildProfile::current().meteringResetScope == BuildProfile::MeteringResetScope::WithAlternation
        && (sp->para.printParaRegs.alterPrintEnable & 0x03)) {
        sp->status.alterCounter = 0;
        sp->para.alterHalf = 1;
    }
}

void PageControls::on_bottonEditText_pressed()
{
    SysPara *sp = store();
    if (!sp)
        return;
    switch (sp->para.editMode) {
    case 0: {
        ui->stackedWidgetText->setCurrentWidget(ui->pageTextEdit);
        ui->stackedWidgetOption->setCurrentWidget(ui->textEditOption);
        page->ontextEdittextChanged();
        // The limit depends on the buffer chosen from the current status, so it is worked out on
        // each press. A width equal to the limit passes; a larger one only brings a warning, and
        // the editor stays open.
        const int limit = PrintData::columns(PrintData::useShortBuffer(sp->status));
        if (sp->status.textWidth > quint32(limit))
            MessageBoxService::warning(page, MainWindow::tr("警告"),
                                       MainWindow::tr("最多支持的列数目为:%1请减小信息长度.").arg(limit),
                                       MessageBoxService::Ok);
        break;
    }
    case 1:
        // The length is bounded by the array size, so a path that fills the array without a
        // terminator is not read past its end. This case switches no page itself; that is left to
        // whoever receives the signal.
        emit page->openCurrFile(QString::fromUtf8(sp->para.lastMessagePath,
                                                  int(qstrnlen(sp->para.lastMessagePath, sizeof sp->para.lastMessagePath))));
        break;
    case 2:
        ui->stackedWidgetText->setCurrentWidget(ui->fileSceneViewer);
        ui->stackedWidgetOption->setCurrentWidget(ui->senceEditOption);
        break;
    default:
        break;
    }
}

void PageControls::on_pushButtonReduceTextDisplay_pressed() { ui->widgetPrintTextDisplay->reduceDisplay(); }

void PageControls::on_pushButtonEnlargeTextDisplay_pressed() { ui->widgetPrintTextDisplay->enlargeDisplay(); }

void PageControls::displayTime()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    // When the reading fails with -1, the label keeps its previous text.
    if (dev->GetTemp(QString::fromLatin1(ChassisTemperatureFile), &st.chassisTemp) != -1)
        ui->labelCurrentTime->setText(MainWindow::tr("机箱:") + QString::asprintf("%d ", st.chassisTemp)
                                      + QStringLiteral("°C"));
    ui->labDate->setText(ClockService::instance().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    // Clean-up needs the tank nearly closed and, unless the clean-up option says otherwise,
    // the head cover open.
    const bool tankNearlyClosed = st.tankPos < 70;
    // With magnet set, the cover bit is ignored. Otherwise position 69 with bit 0x02 set enables
    // clean-up, while position 70 disables it whatever the bit says.
    CleanUPEn = sp->para.magnet ? tankNearlyClosed : tankNearlyClosed && (st.fpgaStatus.faultBits & 0x02);
    // The button is touched only when the condition flips, so a state set elsewhere lasts until
    // then.
    if (CleanUPEn != preCleanUP) {
        ui->pushButtonCleanUP->setEnabled(CleanUPEn);
        preCleanUP = CleanUPEn;
    }

    const ReclaimTank *tank = parts->tank->sequence();
    // While the tank sequence holds the valve, each call requests the opposite of the state read
    // back, for both the plain and the PWM control.
    if (tank && tank->holdsInkValve()) {
        dev->controlInkValve(!dev->isInkValveOpen());
        dev->controlInkValvePWM(!dev->isInkValveOpen1());
    }

    // The mouse cursor shows only while a mouse is plugged in.
    const bool mouse = QFileInfo::exists(PanelPaths::resolve(QString::fromLatin1(MouseDevice)));
    // The flag allows one push per hide and one pop per show; without it, repeated calls would
    // stack blank cursors that a single restore could not undo.
    if (mouse && cursorHidden) {
        QGuiApplication::restoreOverrideCursor();
        cursorHidden = false;
    } else if (!mouse && !cursorHidden) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        cursorHidden = true;
    }
}
