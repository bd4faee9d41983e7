/*
 * Turns the live machine status into lamps, text and readings on the main print screen, and acts
 * on faults that last. updateSysStatusToUI is the refresh: it runs RefreshStatusLight, then brings
 * counters, line speed, version and live values up to date. updatePhaseIndicatorLight is a
 * separate tick that counts bad phase signals and times the warning dialog. What was last shown is
 * kept in the shared status beside the new readings, so most widgets change only when a value
 * does. onLabelFaultRusumePressed clears the counts and latches both ticks leave behind.
 */
#include "print/StatusDisplay.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "machine/ShutDownSequence.h"
#include "platform/FailureNotices.h"
#include "platform/fpga/FpgaDigits.h"
#include "print/MainWindow.h"
#include "print/PrintTextDisplay.h"
#include "print/ReclaimTankPanel.h"
#include "print/ScreenParts.h"
#include "print/SpeedFigures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QDebug>
#include <QLabel>
#include <QPixmap>

namespace {

const char *const kPrintingText = QT_TRANSLATE_NOOP("MainWindow", "正在喷印...............");
const char *const kPausedText = QT_TRANSLATE_NOOP("MainWindow", "暂停喷印...............");

// Masks for fpgaStatus.faultBits. Several can be set at once, so they are tested one by one and
// not compared as a whole.
enum : quint8 {
    HeadCoverOpen = 0x02, InkTankFull = 0x04, SolventLow = 0x08, InkLow = 0x10, ReclaimFault = 0x20,
    HvFault = 0x40, InkLineOff = 0x80,
};

// The strings are looked up in the MainWindow context, which has to match the QT_TRANSLATE_NOOP
// marks at the callers. A line break follows the last line too.
QString lines(std::initializer_list<const char *> body)
{
    QString text;
    for (const char *line : body)
        text += MainWindow::tr(line) + QStringLiteral("\r\n");
    return text;
}

// Little-endian halfword / word of the calendar read-back.
quint32 readBack16(const quint8 *b, int at) { return quint32(b[at]) | quint32(b[at + 1]) << 8; }
// Reads four bytes from `at` on: 78 56 34 12 in hexadecimal give 0x12345678.
quint32 readBack32(const quint8 *b, int at) { return readBack16(b, at) | readBack16(b, at + 2) << 16; }
} // namespace

// The parts object becomes the QObject parent and deletes this one. The warning dialog is a plain
// member without a parent widget, so it goes with this object.
StatusDisplay::StatusDisplay(MainWindow *pageArg, const ScreenWidgets *uiArg, ScreenParts *partsArg)
    : QObject(partsArg), page(pageArg), ui(uiArg), parts(partsArg), m_warning(nullptr)
{
    // A failure that appears or is mended redraws the line at once, with the text last set, and
    // without waiting for a status change.
    connect(&FailureNotices::instance(), &FailureNotices::changed, this, &StatusDisplay::showRunStatus);
}

SysPara *StatusDisplay::store() const { return page->sysPara; }

bool StatusDisplay::printingRuns() const { return page->printRunning(); }

// Red is also the answer after the switch, so a value outside the enumeration still gives a
// picture.
QString StatusDisplay::lampPicture(Lamp lamp)
{
    switch (lamp) {
    case Lamp::Green: return QStringLiteral(":/image/ALARMGreen.PNG");
    case Lamp::Yellow: return QStringLiteral(":/image/ALARMYellow.PNG");
    case Lamp::Red: break;
    }
    return QStringLiteral(":/image/ALARMRed.PNG");
}

void StatusDisplay::setLamp(QLabel *label, Lamp lamp) { label->setPixmap(QPixmap(lampPicture(lamp))); }

int StatusDisplay::getCurrPrintStatus() const
{
    return page->printJob()->printStatus();
}

// The text is kept apart from the failures so that showRunStatus can rebuild the line when either
// of them changes.
void StatusDisplay::setRunStatus(const QString &text)
{
    m_runStatus = text;
    showRunStatus();
}

void StatusDisplay::showRunStatus()
{
    // A failure that stands (a save that did not reach the disk, a service without its port)
    // stays on the line, in red, after whatever the line says, until it is mended.
    const QStringList failures = FailureNotices::instance().standing();
    // A standing failure outranks the alarm level and forces red. Without a bound store the level
    // counts as 0, which gives black; so does any level other than 1 or 2.
    const int level = !failures.isEmpty() ? 2 : store() ? store()->devOp->alarmLevel : 0;
    const QString sheet = level == 1   ? QStringLiteral("color:yellow")
                          : level == 2 ? QStringLiteral("color:red")
                                       : QStringLiteral("color:black");
    // A style sheet set again restyles the label all the same: only a new colour is set.
    if (ui->labelRunStatus->styleSheet() != sheet)
        ui->labelRunStatus->setStyleSheet(sheet);
    QStringList line = failures;
    if (!m_runStatus.isEmpty())
        line.prepend(m_runStatus);
    ui->labelRunStatus->setText(line.join(QStringLiteral("  ")));
}

// The tank message comes before the print state: as long as the tank is not open, neither printing
// nor paused is shown. A stopped job empties the text, leaving just the standing failures.
void StatusDisplay::updatePrintDisplayLabel()
{
    if (store() && !store()->status.reclaimTankOpen) {
        setRunStatus(MainWindow::tr("回收槽未到底!!!!!!"));
        return;
    }
    switch (getCurrPrintStatus()) {
    case 1: setRunStatus(MainWindow::tr(kPrintingText)); break;
    case 2: setRunStatus(MainWindow::tr(kPausedText)); break;
    default: setRunStatus(QString()); break;
    }
}

void StatusDisplay::updateTotalCnt()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    // productCountAtStart holds the count last shown. updateSysStatusToUI compares against it, so
    // this assignment is what stops the same change from being handled again at the next refresh.
    st.productCountAtStart = st.fpgaStatus.productCount;
    ui->labelProductCnt->setText(QString::number(st.productCountAtStart));
    // Widening planCounter first makes the addition 64 bits wide, so a large sum does not wrap.
    ui->labelTotalProductCnt->setText(QString::number(qint64(sp->para.planCounter) + st.fpgaStatus.totalCount));
}

void StatusDisplay::alterDataPrint()
{
    SysPara *sp = store();
    if (!sp)
        return;
    const SysStatus &st = sp->status;
    // With alterHalf set, the preview is sized to half the rows, the alterRows that
    // TextRenderer::finish derived.
    ui->widgetPrintTextDisplay->setDisplaySize(st.printWidth, sp->para.alterHalf ? st.alterRows : st.currPrintRow);
    ui->widgetPrintTextDisplay->update();
}

void StatusDisplay::showWarning(const QString &title, const QString &body)
{
    m_warning.SetTitleText(title);
    m_warning.SetWarringText(body);
    m_warning.setVisible(true);
    // Counted down by updatePhaseIndicatorLight, which hides the dialog when the count reaches 1:
    // from 20 that is the 19th tick. A second warning meanwhile replaces the text and starts the
    // count again.
    warningHideCount = 20;
}

// The fault is tested again here because the lamp may be pressed when nothing is wrong, or stay
// red on a latch alone. In those cases the method returns before the stored warning is touched and
// no signal goes out.
void StatusDisplay::explainFault(Fault fault)
{
    SysPara *sp = store();
    if (!sp)
        return;
    const quint8 bits = sp->status.fpgaStatus.faultBits;
    QString title;
    QString body;
    switch (fault) {
    case Fault::HighVoltage:
        if (!(bits & HvFault))
            return;
        title = MainWindow::tr("高压故障，暂停打印.");
        body = lines(
            {QT_TRANSLATE_NOOP("MainWindow", "高压故障：两高压偏转板间的电压检测异常"),
             QT_TRANSLATE_NOOP("MainWindow", "1.高压偏转板和高压底座潮湿、脏污，请清洗并吹干高压板和高压底座;"),
             QT_TRANSLATE_NOOP(
                 "MainWindow",
                 "2.机器更换主板或者高压包，请进入“系统设置”点击“重置高压”，字高设置为90时，重置高压报警值应在480—550之间;"),
             QT_TRANSLATE_NOOP("MainWindow", "3.高压线路漏电，请更换高压线路;"),
             QT_TRANSLATE_NOOP("MainWindow", "4.高压底座漏电，请更换高压底座。")});
        break;
    case Fault::InkLeak:
        if (!(bits & InkTankFull))
            return;
        title = MainWindow::tr("墨水缸满报警");
        body = lines({QT_TRANSLATE_NOOP("MainWindow", "墨水过多：墨水溢出"),
                      QT_TRANSLATE_NOOP("MainWindow", "1. 请停止添加墨水;"),
                      QT_TRANSLATE_NOOP("MainWindow", "2. 请排出多余墨水。")});
        break;
    // This lamp carries no list of causes, so a press does nothing.
    case Fault::InkSwint:
        return;
    case Fault::InkWaterLevel:
        if (!(bits & InkLow))
            return;
        title = MainWindow::tr("墨水液位报警");
        body = lines({QT_TRANSLATE_NOOP("MainWindow", "墨水液位：墨水即将耗尽"),
                      QT_TRANSLATE_NOOP("MainWindow", "1. 墨水耗尽，3小时后将自动关机，请及时添加墨水。")});
        break;
    case Fault::Recycle:
        if (!(bits & ReclaimFault))
            return;
        title = MainWindow::tr("回收故障，关闭回收槽，关墨线");
        body = lines(
            {QT_TRANSLATE_NOOP("MainWindow", "回收故障：未检测到有墨水回收"),
             QT_TRANSLATE_NOOP("MainWindow", "1. 墨水未射入回收管，请修正墨线方向;"),
             QT_TRANSLATE_NOOP("MainWindow", "2. 墨水粘度太低，请更换新墨水;"),
             QT_TRANSLATE_NOOP("MainWindow", "3. 回收管堵塞，请清通或者更换回收管;"),
             QT_TRANSLATE_NOOP("MainWindow", "4. 回收泵故障，请清洗或者更换回收泵;"),
             QT_TRANSLATE_NOOP(
                 "MainWindow",
                 "5. 确认各参数及设备无异常后请进入“打印设置”取消“回收故障处理”的勾选，退回主窗口界面点击“故障恢复”按钮.")});
        break;
    case Fault::SolvLevel:
        if (!(bits & SolventLow))
            return;
        title = MainWindow::tr("溶剂液位报警");
        body = lines({QT_TRANSLATE_NOOP("MainWindow", "溶剂液位：溶剂即将耗尽"),
                      QT_TRANSLATE_NOOP("MainWindow", "1. 溶剂耗尽，3小时后将自动关机，请及时添加溶剂。")});
        break;
    // The two codes share a title but differ in causes: 1 is ink that cannot be adjusted, 2 is the
    // measuring side. RefreshStatusLight shows them as red and yellow.
    case Fault::Viscosity:
        if (sp->status.viscosityFault == 1) {
            body = lines({QT_TRANSLATE_NOOP("MainWindow", "粘度故障:墨水粘度无法自动调整"),
                          QT_TRANSLATE_NOOP("MainWindow", "1. 混合阀失灵，请冲洗或者更换混合阀;"),
                          QT_TRANSLATE_NOOP("MainWindow", "2. 墨水罐内的墨水异常，请更换新墨水;")});
        } else if (sp->status.viscosityFault == 2) {
            body = lines({QT_TRANSLATE_NOOP("MainWindow", "粘度计异常:"),
                          QT_TRANSLATE_NOOP("MainWindow", "1. 泵前过滤网堵塞，请更换泵前滤网;"),
                          QT_TRANSLATE_NOOP("MainWindow", "2. 粘度泵异常，请清洗或更换粘度泵;"),
                          QT_TRANSLATE_NOOP("MainWindow", "3. 粘度传感器异常，请检查传感器线路或者更换传感器.")});
        } else {
            return;
        }
        title = MainWindow::tr("粘度故障报警");
        break;
    // Phase faults are not among the fault bits; updatePhaseIndicatorLight sets this flag after
    // its own count.
    case Fault::Charge:
        if (!sp->status.phaseFault)
            return;
        title = MainWindow::tr("相位故障报警");
        body =
            lines({QT_TRANSLATE_NOOP("MainWindow", "相位故障：相位信号检测异常"),
                   QT_TRANSLATE_NOOP("MainWindow", "1. 墨水分裂不正常，请调整墨水分裂;"),
                   QT_TRANSLATE_NOOP("MainWindow", "2. 充电槽或者相检头脏污，请清洗充电槽和相检头;"),
                   QT_TRANSLATE_NOOP("MainWindow", "3. 放大板功能性异常，请更换放大板;"),
                   QT_TRANSLATE_NOOP("MainWindow",
                                     "4. 相检头和墨线的距离过远，请检测喷头活动机构，调整相检头和墨线间的距离;"),
                   QT_TRANSLATE_NOOP("MainWindow", "5. 地线未接或者外界干扰，请连接地线或者隔离外界干扰;"),
                   QT_TRANSLATE_NOOP("MainWindow", "6. 墨水质量异常，请更换新墨水。")});
        break;
    }
    // Both members are filled before the signal, so a directly connected slot that reads them sees
    // the same warning as its arguments.
    warningTitle = title;
    warningBody = body;
    emit page->ShowWarnningText(warningTitle, warningBody);
}

void StatusDisplay::RefreshStatusLight()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    const SysParaRecord &p = sp->para;
    DevOp *dev = sp->devOp;
    const quint8 bits = st.fpgaStatus.faultBits;

    // The lamps in this block follow a change of the bits, not their level. The status text is
    // therefore also rewritten only on a change, which leaves later messages on the line while the
    // bits hold still.
    if (int(bits) != st.faultBitsShown) {
        setLamp(ui->labelStatusInkSwint, (bits & InkLineOff) ? Lamp::Red : Lamp::Green);

        if (bits & HeadCoverOpen) {
            setLamp(ui->labelStatusHDINT, Lamp::Red);
            if (printingRuns())
                setRunStatus(MainWindow::tr("喷头盖开, 喷印无法正常进行!!!"));
        } else {
            setLamp(ui->labelStatusHDINT, Lamp::Green);
            // Any change of the bits with the cover closed brings the printing text back, which is
            // how the cover message disappears.
            if (printingRuns())
                setRunStatus(MainWindow::tr(kPrintingText));
        }

        // When several of these faults arrive together, the last one tested supplies warningTitle:
        // a full tank gives way to low ink, and low ink to low solvent.
        if (bits & InkTankFull) {
            setLamp(ui->labelStatusInkLeak, Lamp::Red);
            warningTitle = MainWindow::tr("墨水缸满报警");
        } else {
            setLamp(ui->labelStatusInkLeak, Lamp::Green);
        }

        if (bits & InkLow) {
            setLamp(ui->labelStatusInkWaterLevel, Lamp::Red);
            warningTitle = MainWindow::tr("墨水液位报警");
        } else {
            setLamp(ui->labelStatusInkWaterLevel, Lamp::Green);
        }

        if (bits & SolventLow) {
            setLamp(ui->labelStatusSolvLevelWarn, Lamp::Red);
            warningTitle = MainWindow::tr("溶剂液位报警");
        } else {
            setLamp(ui->labelStatusSolvLevelWarn, Lamp::Green);
        }

        setLamp(ui->labelStatusRecycleWarn, (bits & ReclaimFault) ? Lamp::Red : Lamp::Green);

        if (bits & HvFault) {
            setLamp(ui->labelStatusHighVoltageFault, Lamp::Red);
        } else if (!st.hvFaultLatched) {
            // With the latch set the lamp stays red although the bit has gone; the fault reset
            // releases it.
            setLamp(ui->labelStatusHighVoltageFault, Lamp::Green);
        }
    }
    // Stored after the lamps are set, since the comparison above needs the previous bits.
    st.faultBitsShown = bits;

    if (st.viscosityFault != st.viscosityFaultShown) {
        if (st.viscosityFault == 0)
            setLamp(ui->labelStatusViscosityWarn, Lamp::Green);
        else if (st.viscosityFault == 1)
            setLamp(ui->labelStatusViscosityWarn, Lamp::Red);
        else if (st.viscosityFault == 2)
            setLamp(ui->labelStatusViscosityWarn, Lamp::Yellow);
        st.viscosityFaultShown = st.viscosityFault;
    }

    // Reclaim detection: 51 refreshes in a row show a warning, the 52nd a fault.
    if (!(bits & ReclaimFault)) {
        if (st.reclaimBadCount != 0)
            setLamp(ui->labelStatusRecycleWarn, Lamp::Green);
        st.reclaimBadCount = 0;
        st.reclaimHoldOff = 0;
    } else if (st.reclaimHoldOff != 0) {
        // Holding off does not reset reclaimBadCount, which stays at 51. If the fault persists, 50
        // refreshes pass quietly and the next one reports it again.
        --st.reclaimHoldOff;
    } else if (st.inkCtrlBase == 0 && st.selfCheckDone) {
        if (st.reclaimBadCount <= 50) {
            ++st.reclaimBadCount;
            setLamp(ui->labelStatusRecycleWarn, Lamp::Yellow);
            // Logs at 9, 19, 29, 39 and 49, five lines for a run that ends in a fault, so that the
            // log is not filled by each refresh.
            if (st.reclaimBadCount % 10 == 9)
                RunStatusLog::instance().addLine(MainWindow::tr("回收异常,墨线可能偏离.(%1)").arg(st.reclaimBadCount));
        } else {
            st.reclaimHoldOff = 50;
            setLamp(ui->labelStatusRecycleWarn, Lamp::Red);
            st.backFlushWait = 100;
            // Action 0 just reports. Otherwise printing is stopped first and the tank closed after
            // it, and both are skipped when tankPos is 0 or isReclaimTankCloseEnable() already
            // holds.
            if (p.recycleWarnAction == 0) {
                setRunStatus(MainWindow::tr("回收故障."));
            } else if (st.tankPos != 0 && !dev->isReclaimTankCloseEnable()) {
                parts->callStopPrint();
                parts->tank->on_pushButtonReclaimTankClose_pressed();
                const QString text = MainWindow::tr("回收故障，关闭回收槽，关墨线");
                RunStatusLog::instance().addLine(text);
                setRunStatus(text);
            }
        }
    }

    // Fewer than four characters counts as an empty line, for instance after a fault reset, and is
    // filled with the print state. The shortest fault text set above has five characters and is
    // left alone.
    if (m_runStatus.size() < 4 && page->printOn())
        setRunStatus(page->printRunning() ? MainWindow::tr(kPrintingText) : MainWindow::tr(kPausedText));

    const FpgaStatus &fs = st.fpgaStatus;
    ui->labPress->setText(QStringLiteral("%1/%2").arg(fs.inkPressure).arg(p.pressureSetpoint));
    ui->labViso->setText(QStringLiteral("%1/%2").arg(fs.viscosityReading).arg(p.viscositySetpoint));
    // Bit 0 selects what the position field means; updateSysStatusToUI tests the same bit for its
    // caption, so the two must change together.
    if (p.gearPumpFlags & 0x01)
        ui->labPosition->setText(QString::number(st.gearPumpRpm));
    else
        ui->labPosition->setText(QStringLiteral("%1/%2").arg(fs.inkLevel).arg(p.printParaRegs.septalPosition));
    ui->labOscVol->setText(QStringLiteral("%1/%2").arg(fs.hvCurrent).arg(p.printParaRegs.hvDacMax));
}

// The caller must have checked the store, as it is used here without a test. No pulses per mm
// gives an empty text, which also keeps the divisions below from dividing by zero.
QString StatusDisplay::lineSpeedText() const
{
    SysPara *sp = store();
    const SysParaRecord &p = sp->para;
    const PrintParaRegs &r = p.printParaRegs;
    const float P = p.pulsesPerMm;
    if (P == 0.0f)
        return QString();
    // The pulse rate sits above the low byte, whose top two bits are the phase error flags. A rate
    // of 1000 at 10 pulses per mm is 100 mm a second, so 6000 mm a minute.
    const quint32 current = quint32(float(sp->status.fpgaStatus.syncPulseWord >> 8) / P * 60);
    // With a ratio of 50 the base is 1000000; 25 dots per column and 256 pulses per column then
    // give v = 40000. Either divisor being zero gives 0.
    const int base = r.divideRatio ? 100000000 / (2 * int(r.divideRatio)) : 0;
    const int v = r.dotNumPerCol ? int(r.synPulsesPerCol) * (base / int(r.dotNumPerCol)) / 256 : 0;
    const bool alternate = (r.alterPrintEnable & 0x03) != 0;
    // Three sources for the limit. getMaxSpeedCalcPara also updates rows and register copies in
    // the store, so this const method has a side effect there. calculateMaxSpeed has already
    // divided by the pulses per mm, so its result is only scaled to minutes, doubled for alternate
    // printing.
    quint32 maximum;
    if (p.charWidthSet)
        maximum = quint32(float(SpeedFigures::getMaxSpeedCalcPara(*sp)) / P * 60);
    else if (r.triggerMode == 3 && sp->status.currPrintRow != 0)
        maximum = quint32(SpeedFigures::calculateMaxSpeed(*sp, v) * (alternate ? 120 : 60));
    else
        maximum = quint32(float(v) / P * 60);
    const QChar zero('0');
    // Millimetres are split into metres and three padded digits: 6007 becomes 6.007.
    return MainWindow::tr("%1.%2[%3.%4]米/分")
        .arg(current / 1000)
        .arg(current % 1000, 3, 10, zero)
        .arg(maximum / 1000)
        .arg(maximum % 1000, 3, 10, zero);
}

void StatusDisplay::refreshVersionLabel()
{
    SysStatus &st = store()->status;
    const QString pattern = QStringLiteral("%1/F%2.%3.%4");
    // No version yet and the link not given up: the chip is asked again at each refresh. Once it
    // answers, the print parameters are written to it. The label shows zeros for this pass
    // whatever the answer was.
    if (st.fpgaVersion == 0 && !st.fpgaLinkLost) {
        if (store()->devOp->readFpgaVersionNum() != 0)
            store()->devOp->writeFpgaPrintPara(true);
        ui->labelFpgaVersionNum->setText(pattern.arg(QStringLiteral("R3.09")).arg(0).arg(0).arg(0));
        return;
    }
    const quint16 v = st.fpgaVersion;
    // The top four bits, the next four and the low byte are shown in decimal: 0x1234 reads as
    // 1.2.52.
    ui->labelFpgaVersionNum->setText(
        pattern.arg(BuildProfile::current().softwareVersion()).arg(v >> 12).arg((v & 0xFFF) >> 8).arg(v & 0xFF));
}

// Compares the read-back value of each variable with the one last drawn and repaints the preview
// once if any differ. The flags record which counters the message uses; they are sent at every
// refresh, and all are false when the preview page is not in front.
void StatusDisplay::refreshLiveValues()
{
    SysStatus &st = store()->status;
    bool counter[3] = {false, false, false};
    if (st.variNum > 0 && ui->stackedWidgetText->currentWidget() == ui->pagePrintTextDisplay) {
        const quint8 *rb = st.calendarReadBack;
        bool changed = false;
        // The loop stops at eight entries even if variNum were larger.
        for (int i = 0; i < qMin<int>(st.variNum, 8); ++i) {
            vars_t &var = st.vars[i];
            const int type = Public::getType(var.type);
            qint64 value = 0;
            // Types 0 to 6 are bit fields that cross byte borders. For type 0, bytes 4 and 5
            // holding 0x40 and 0x3F make 0x3F40, and shifting right by 3 gives 2024. The counters
            // are packed digits and go through FpgaDigits.
            switch (type) {
            case 0: value = (readBack16(rb, 4) >> 3) & 0xFFF; break;
            case 1: value = (rb[3] >> 2) & 0x0F; break;
            case 2: value = (readBack16(rb, 2) >> 1) & 0x1FF; break;
            case 3: value = rb[7]; break;
            case 4: value = (readBack32(rb, 0) >> 12) & 0x1F; break;
            case 5: value = (readBack16(rb, 0) >> 6) & 0x3F; break;
            case 6: value = rb[0] & 0x3F; break;
            case 7: value = FpgaDigits::decode(readBack32(rb, 8)); counter[0] = true; break;
            case 8: value = FpgaDigits::decode(readBack32(rb, 12)); counter[1] = true; break;
            case 12: value = 0; break;   // no random-code read-back is kept
            case 13: value = FpgaDigits::decode(st.cnt3ReadBack); counter[2] = true; break;
            case 14: value = st.calendarReadBack2; break;
            case 15: value = store()->para.hiddenValue; break;
            case 80: value = 0; break;
            default: qDebug() << "error,unknown variable type:" << type; break;
            }
            // The mark is kept as 32 bits, so the value is narrowed the same way on both sides;
            // otherwise a large value would look changed at every refresh.
            if (var.redrawMark != qint32(value)) {
                var.redrawMark = qint32(value);
                changed = true;
            }
        }
        if (changed)
            ui->widgetPrintTextDisplay->updateSysStatusToUI();
    }
    emit page->setCNT1Select(counter[0]);
    emit page->setCNT2Select(counter[1]);
    emit page->setCNT3Select(counter[2]);
}

void StatusDisplay::updateSysStatusToUI()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    const SysParaRecord &p = sp->para;
    const PrintParaRegs &r = p.printParaRegs;

    ui->label_11->setText((p.gearPumpFlags & 0x01) ? MainWindow::tr("齿轮泵转速") : MainWindow::tr("隔膜位置"));
    // Comes early because it may stop printing or change the status text, and the rest should show
    // the state after that.
    RefreshStatusLight();

    if (st.fpgaStatus.productCount != st.productCountAtStart) {
        ui->labelProductCnt->setText(QString::number(st.fpgaStatus.productCount));
        updateTotalCnt();
    }
    // A request for several repaints is worked off one per refresh.
    if (st.previewRepaintCount > 0) {
        --st.previewRepaintCount;
        ui->widgetPrintTextDisplay->update();
    }

    switch (r.alterPrintEnable & 0x03) {
    case 1: ui->labelXFileName->setText(MainWindow::tr("交替打印")); break;
    case 2: ui->labelXFileName->setText(MainWindow::tr("电眼交替")); break;
    default: ui->labelXFileName->setText(QString()); break;
    }

    // Modes 1 and 2 count as synchronised only with bit 1 of printBits1 set; mode 3 does without
    // it. Line speed and column delay are shown under this condition alone.
    const bool synchroniser =
        r.triggerMode == 3 || ((r.triggerMode == 1 || r.triggerMode == 2) && (r.printBits1 & 0x02));
    ui->labelSynRate->setText(synchroniser ? lineSpeedText() : QString());

    if (int(st.fpgaStatus.syncColDelay) != st.lastColDelayShown) {
        if (synchroniser)
            ui->labelSynColDelay->setText(MainWindow::tr("列延时:%1点").arg(st.fpgaStatus.syncColDelay));
        st.lastColDelayShown = st.fpgaStatus.syncColDelay;
    }

    refreshVersionLabel();
    refreshLiveValues();
    ui->pushButtonGetData->setEnabled(p.getDataEnable != 0);
}

// One tick of the phase watch. The result says whether the fault stands, which can outlast the
// signal when an action option keeps it latched.
bool StatusDisplay::updatePhaseIndicatorLight()
{
    // Handled before the store is tested, so an open warning still closes on a page without a
    // store.
    if (warningHideCount != 0) {
        if (--warningHideCount == 1)
            m_warning.hide();
    }
    SysPara *sp = store();
    if (!sp)
        return false;
    SysStatus &st = sp->status;
    const SysParaRecord &p = sp->para;
    const quint32 sync = st.fpgaStatus.syncPulseWord;
    // A bad signal counts only with the head cover closed and the tank open. In other states it is
    // treated like a good one and resets the count below.
    const bool counts = (sync & 0xC0) && !(st.fpgaStatus.faultBits & HeadCoverOpen) && st.reclaimTankOpen;

    if (counts) {
        // Ten bad ticks in a row are tolerated; the eleventh raises the fault. Lamp and log
        // entries follow once, on the step from 0 to 1, and both error bits can log a line.
        if (st.phaseBadCount < 10) {
            ++st.phaseBadCount;
        } else {
            if (st.phaseFault == 0) {
                setLamp(ui->labelStatusChargefault, Lamp::Red);
                st.phaseFault = 1;
                if (sync & 0x80)
                    RunStatusLog::instance().addLine(MainWindow::tr("相位故障:飞行时间错误!"));
                if (sync & 0x40)
                    RunStatusLog::instance().addLine(MainWindow::tr("相位故障:相位检测错误!"));
            }
            // Powering off takes precedence over suspending when both options are set. The flag
            // lets the request go out once, though this branch is reached at every further bad
            // tick.
            if (p.powerOffAfterPhaseFault != 0) {
                if (st.phasePowerOffStarted == 0) {
                    st.phasePowerOffStarted = 1;
                    // False skips the operator's confirmation, as nobody may be at the panel.
                    if (parts->shutDown)
                        parts->shutDown->request(false);
                    const QString text = MainWindow::tr("相位故障，准备关机");
                    RunStatusLog::instance().addLine(text);
                    setRunStatus(text);
                    warningTitle = text;
                }
            } else if (p.suspendAfterPhaseFault) {
                // Two ways to suspend. With stopCounterAfterFault at 0 the job stays on and the
                // output is masked, guarded by phaseChargeMasked; otherwise the job is paused,
                // guarded by the print state itself.
                if (p.stopCounterAfterFault == 0) {
                    if (!st.phaseChargeMasked) {
                        sp->devOp->printCtrl(3);
                        st.phaseChargeMasked = 1;
                        RunStatusLog::instance().addLine(MainWindow::tr("相位故障，屏蔽DAC输出"));
                        const QString text = MainWindow::tr("相位故障，屏蔽充电");
                        setRunStatus(text);
                        warningTitle = text;
                    }
                } else if (printingRuns()) {
                    parts->callPausePrint();
                    const QString text = MainWindow::tr("相位故障，暂停打印");
                    RunStatusLog::instance().addLine(text);
                    setRunStatus(text);
                    warningTitle = text;
                }
            }
        }
    } else {
        // Without an action option the lamp follows the signal; with one it stays latched.
        if (p.suspendAfterPhaseFault == 0 && p.powerOffAfterPhaseFault == 0 && st.phaseFault) {
            st.phaseFault = 0;
            setLamp(ui->labelStatusChargefault, Lamp::Green);
        }
        st.phaseBadCount = 0;
    }
    return st.phaseFault != 0;
}

// Releases what the two ticks latched and restarts their counts, so a fault that still exists has
// to build up again before it is reported. High voltage and ink control are taken up again only if
// printing is running.
void StatusDisplay::onLabelFaultRusumePressed()
{
    SysPara *sp = store();
    if (!sp)
        return;
    SysStatus &st = sp->status;
    DevOp *dev = sp->devOp;

    using Scope = BuildProfile::FaultResetScope;
    const Scope scope = BuildProfile::current().faultResetScope;
    if (scope == Scope::Reference)
        st.gearRunawayStop = 0;
    st.inkCircuitFault1 = 0;
    st.inkCircuitFaultCount1 = 0;
    st.inkCircuitFault2 = 0;
    st.inkCircuitFaultCount2 = 0;
    dev->resumeFault();
    // An empty text lets the next RefreshStatusLight fill in the print state.
    setRunStatus(QString());

    st.alarms[3] = 0;
    dev->controlBeeper(false);
    st.heaterFaultCount = 0;
    // With an action option set, the phase watch does not turn this lamp green by itself, so it
    // has to happen here along with clearing phaseFault.
    setLamp(ui->labelStatusChargefault, Lamp::Green);

    st.phaseFault = 0;
    st.phaseBadCount = 0;
    st.phaseChargeMasked = 0;
    // The latch alone kept the high-voltage lamp red: with the fault gone it turns green now.
    if (st.hvFaultLatched && !(st.fpgaStatus.faultBits & HvFault))
        setLamp(ui->labelStatusHighVoltageFault, Lamp::Green);
    // Cleared after the test above, which still needs to know that the latch was set.
    st.hvFaultLatched = 0;

    if (st.leakStop) {
        emit page->repeatInitedPid();
        st.leakStop = 0;
    }
    // Level 3 is neither yellow nor red in showRunStatus. Levels other than 1 and 2 are left as
    // they are, and the lights are not touched.
    if (dev->alarmLevel == 1 || dev->alarmLevel == 2) {
        dev->alarmLevel = 3;
        dev->controlYellowLight(false);
        dev->controlRedLight(false);
    }

    st.reclaimBadCount = 0;
    st.reclaimHoldOff = 0;
    st.mixValveFaultCount = 0;
    st.valvePumpFaultCount = 0;
    st.phasePowerOffStarted = 0;
    // Drops bit 3 alone; other pending requests stay.
    st.pendingBits &= quint8(~0x08);

    if (page->printRunning()) {
        dev->highVoltageCtrl(sp->para.printParaRegs.hvLevel);
        // The pressure latch is released before ink control restarts, and the page is told last,
        // when the circuit is running again. The profile without pressure latches skips all of it.
        if (scope != Scope::WithoutPressureLatches && st.pressureFaultLatched) {
            st.pressureFaultLatched = 0;
            sp->inkAutomation.resume(InkAutomation::Reason::FaultReset);
            dev->mainInkCtrl();
            emit page->clearPressureFault();
        }
    }
}
