/*
 * Connects the tank buttons and position bar of the main screen with a ReclaimTank. bind hands the
 * tank callbacks through which it changes button texts, run status and bar and asks its question;
 * button presses go the other way, to the bound tank. Until bind has run, or once the tank is
 * destroyed, those presses do nothing.
 */
#include "print/ReclaimTankPanel.h"

#include "core/SysPara.h"
#include "machine/ReclaimTank.h"
#include "platform/MessageBoxService.h"
#include "print/MainWindow.h"
#include "print/ScreenParts.h"
#include "print/StatusDisplay.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
// Full travel used while reclaimTankTime is 0, in the unit of reclaimTankTime * 10.
enum { DefaultFullTravel = 150 };
} // namespace

// The MainWindow context has to match MainWindow::tr in askTakePosition, or the translation is not
// found.
const char *const ReclaimTankPanel::PositionQuestion =
    QT_TRANSLATE_NOOP("MainWindow", "回收槽之前发生阻塞或回收槽时间设置错误，是否强制将当前位置设为到顶位置?");

ReclaimTankPanel::ReclaimTankPanel(MainWindow *pageArg, const ScreenWidgets *uiArg, ScreenParts *partsArg)
    : QObject(partsArg), page(pageArg), ui(uiArg), parts(partsArg)
{
}

// The callbacks capture this panel, so it must live for as long as the tank may call them.
void ReclaimTankPanel::bind(ReclaimTank *tank)
{
    m_tank = tank;
    if (!tank)
        return;
    ReclaimTank::Screen s;
    s.showMotion = [this](bool opening, bool closing) {
        ui->pushButtonReclaimTanOpen->setText(opening ? MainWindow::tr("停止") : MainWindow::tr("开"));
        ui->pushButtonReclaimTankClose->setText(closing ? MainWindow::tr("停止") : MainWindow::tr("关"));
    };
    s.lockPrint = [this] { enablePrintButton(false); };
    s.setRunStatus = [this](const QString &text) { parts->status->setRunStatus(text); };
    s.showPosition = [this](int value) { onReclainTankPositionChanged(value); };
    s.askTakePosition = [this] { return askTakePosition(); };
    tank->setScreen(std::move(s));
}

ReclaimTank *ReclaimTankPanel::sequence() const { return m_tank; }

void ReclaimTankPanel::resetReclaimCtrlButtonText()
{
    ui->pushButtonReclaimTanOpen->setText(MainWindow::tr("开"));
    ui->pushButtonReclaimTankClose->setText(MainWindow::tr("关"));
}

void ReclaimTankPanel::enableReclaimCtrlButton(bool on)
{
    ui->pushButtonReclaimTanOpen->setEnabled(on);
    ui->pushButtonReclaimTankClose->setEnabled(on);
}

// Pause is disabled either way; the argument applies to start and stop.
void ReclaimTankPanel::enablePrintButton(bool on)
{
    ui->pushButtonPausePrint->setEnabled(false);
    ui->pushButtonStartPrint->setEnabled(on);
    ui->pushButtonStopPrint->setEnabled(on);
}

void ReclaimTankPanel::enablePushButtonStart(bool on) { ui->pushButtonStart->setEnabled(on); }

bool ReclaimTankPanel::askTakePosition()
{
    return MessageBoxService::warning(page, MainWindow::tr("警告"), MainWindow::tr(PositionQuestion),
                                      MessageBoxService::Ok | MessageBoxService::Cancel)
        == MessageBoxService::Ok;
}

void ReclaimTankPanel::on_pushButtonReclaimTankClose_pressed()
{
    if (m_tank)
        m_tank->close();
}

void ReclaimTankPanel::on_pushButtonReclaimTanOpen_pressed()
{
    if (m_tank)
        m_tank->open();
}

void ReclaimTankPanel::reclaimTanOpen()
{
    if (m_tank)
        m_tank->openWithoutPurge();
}

void ReclaimTankPanel::airPushingProcess()
{
    if (m_tank)
        m_tank->purgeStep();
}

void ReclaimTankPanel::Test_Start_Stop()
{
    if (m_tank)
        m_tank->runTestStep();
}

void ReclaimTankPanel::onReclainTankPositionChanged(int value)
{
    // The bar is measured in the label's own font and at its present width, so both ends show
    // however the label was laid out.
    {
        const QFontMetrics fm(ui->labelReclaimStatus->font());
        const int dash = fm.horizontalAdvance(QLatin1Char('-'));
        // Counts the dashes that fit: a width of 201 with 20 for the ends and 6 per dash gives
        // (201 - 1 - 20) / 6 = 30. A zero dash width keeps the earlier count.
        if (dash != 0)
            totalCharNum = qMax(0, (ui->labelReclaimStatus->contentsRect().width() - 1
                                    - fm.horizontalAdvance(QStringLiteral(" |>|"))) / dash);
        // Dashes and spaces trade places as the position changes, so unequal widths would shift
        // the right end. The check is made on the first call alone.
        if (!barInit && dash != fm.horizontalAdvance(QLatin1Char(' ')))
            qWarning() << MainWindow::tr("警告:‘-’和空格的宽度不一样");
        barInit = true;
    }
    SysPara *sp = page->sysPara;
    if (!sp)
        return;
    const int full = sp->para.reclaimTankTime != 0 ? sp->para.reclaimTankTime * 10 : int(DefaultFullTravel);
    // With 30 characters, full 150 and value 75, n is 15: 15 dashes, the arrow, then 15 spaces. A
    // value beyond full stops at the last cell.
    const int n = qMin(totalCharNum * value / full, totalCharNum);
    QString bar = QStringLiteral(" |");
    for (int i = 0; i <= totalCharNum; ++i)
        bar += i < n ? QLatin1Char('-') : (i == n ? QLatin1Char('>') : QLatin1Char(' '));
    bar += QLatin1Char('|');
    ui->labelReclaimStatus->setText(bar);
}
