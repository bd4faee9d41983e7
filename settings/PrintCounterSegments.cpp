/*
 * Keeps the segment rows of two counters in line edits inside table widgets and carries them to
 * and from the parameter record. loadGroups builds the cells from the record; applyGroups reads
 * them back, writes them to the device and saves the file. Adding, inserting, moving and deleting
 * rows in between touch the widgets alone, so such an edit is lost unless applyGroups follows.
 * createRow uses the validators as they stand, so makeValidators has to run before it.
 */
#include "settings/PrintCounterSegments.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Cells take the digits the FPGA can carry (eight decimal digits in hexadecimal nibbles).
constexpr int CellDigits = 8;
constexpr int MaxGroupRows = 50;

} // namespace

PrintCounterSegments::PrintCounterSegments(PrintSetting *pageArg, PrintSettingParts *partsArg)
    : PrintSettingPart(pageArg, partsArg)
{
}

void PrintCounterSegments::setUpTables()
{
    for (int c = 0; c < 2; ++c) {
        QTableWidget *t = groupTableWidget(c);
        t->setHorizontalHeaderLabels({QObject::tr("起始值"), QObject::tr("结束值"), QObject::tr("循环值")});
        t->setColumnHidden(3, true);
        t->setColumnWidth(2, 120);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setFixedWidth(60);
        t->horizontalHeader()->setHighlightSections(false);
        t->verticalHeader()->setHighlightSections(false);
        t->setFocusPolicy(Qt::NoFocus);
    }
}

// The order matters: m_savedVisible is indexed by position in this list and has five slots, so a
// sixth field here needs a larger array.
QList<QWidget *> PrintCounterSegments::keptFields() const
{
    return {ui->label_35, ui->spinBoxdecimalpointnum, ui->pushButtonVAR, ui->checkVARLEN, ui->label_2};
}

void PrintCounterSegments::rememberKeptVisibility()
{
    const QList<QWidget *> kept = keptFields();
    for (int i = 0; i < kept.size(); ++i)
        m_savedVisible[i] = kept[i]->isVisible();
}

// Tabs are recognised by their translated titles, so the titles here and on the page must stay the
// same text. Each branch also tests whether the pages have already moved, so choosing the same tab
// again moves nothing and does not overwrite the saved visibility with hidden fields.
void PrintCounterSegments::currentChanged(int index)
{
    const QList<QWidget *> kept = keptFields();
    const QString title = ui->tabWidget_2->tabText(index);
    if (title == PrintSetting::tr("分段计米") && ui->tabWidget_3->count() == 0) {
        ui->tabWidget_3->insertTab(0, ui->tabWidget->widget(0), PrintSetting::tr("计数器1设置"));
        // Index 0 again: inserting the first page into the other tab widget took it out of this
        // one, so the second page has moved up to the front.
        ui->tabWidget_3->insertTab(1, ui->tabWidget->widget(0), PrintSetting::tr("计数器2设置"));
        for (int i = 0; i < kept.size(); ++i) {
            // isHidden() tells the field's own state; isVisible() would also depend on its parents
            // being on screen, and a field could then come back hidden.
            m_savedVisible[i] = !kept[i]->isHidden();
            kept[i]->hide();
        }
    } else if (title == PrintSetting::tr("计数器设置")
               && ui->tabWidget->tabText(0) != PrintSetting::tr("计数器1设置")) {
        ui->tabWidget->insertTab(0, ui->tabWidget_3->widget(0), PrintSetting::tr("计数器1设置"));
        ui->tabWidget->insertTab(1, ui->tabWidget_3->widget(0), PrintSetting::tr("计数器2设置"));
        for (int i = 0; i < kept.size(); ++i)
            kept[i]->setVisible(m_savedVisible[i]);
    }
}

int PrintCounterSegments::getCurrentTabWidget() const
{
    // indexOf() gives -1 for a tab that is not in the widget, and currentIndex() is -1 when there
    // are no tabs; the test for >= 0 keeps these two from counting as a match.
    const int segment = ui->tabWidget_2->indexOf(ui->tab_12);
    return segment >= 0 && segment == ui->tabWidget_2->currentIndex() && !parts->access->authBusy ? 1 : 0;
}

CounterGroupTable &PrintCounterSegments::groupTable(int counter) const
{
    return counter == 0 ? sysPara->para.cnt1Groups : sysPara->para.cnt2Groups;
}

quint8 &PrintCounterSegments::groupEnable(int counter) const
{
    return counter == 0 ? sysPara->para.cnt1GroupEnable : sysPara->para.cnt2GroupEnable;
}

QTableWidget *PrintCounterSegments::groupTableWidget(int counter) const { return ui->group[counter].table; }

QLineEdit *PrintCounterSegments::cell(int counter, int row, int column) const
{
    return qobject_cast<QLineEdit *>(groupTableWidget(counter)->cellWidget(row, column));
}

// A missing cell, an empty one or text that is not a number counts as 0. Eight digits give at most
// 99999999, which fits qint32.
qint32 PrintCounterSegments::cellValue(const QLineEdit *edit)
{
    bool ok = false;
    const qint32 v = edit ? edit->text().toInt(&ok, 10) : 0;
    return ok ? v : 0;
}

void PrintCounterSegments::makeValidators()
{
    m_digitsValidator = new QRegularExpressionValidator(QRegularExpression("[0-9]+$"), this);
    m_loopValidator = new QRegularExpressionValidator(QRegularExpression("[1-9][0-9]+$"), this);
}

// The row has to exist already. setCellWidget gives the edit to the table and drops the one that
// was in the cell, so a QLineEdit pointer taken earlier must not be used afterwards.
void PrintCounterSegments::createRow(int counter, int row, const QString &start, const QString &end, const QString &loop)
{
    QTableWidget *t = groupTableWidget(counter);
    const QString texts[3] = {start, end, loop};
    for (int c = 0; c < 3; ++c) {
        auto *e = new QLineEdit(texts[c]);
        e->setMaxLength(CellDigits);
        e->setValidator(c == 2 ? m_loopValidator : m_digitsValidator);
        t->setCellWidget(row, c, e);
    }
}

void PrintCounterSegments::setGroupSwitch(int counter, bool checked)
{
    // Both switches are on or both off; while on, the fixed start and end values of counters
    // 1 and 2 cannot be edited.
    Ui_PrintSetting &u = *ui;
    const int other = 1 - counter;
    u.cnt[counter].start->setEnabled(!checked);
    u.cnt[counter].end->setEnabled(!checked);
    u.group[other].enable->setChecked(checked);
    u.cnt[other].start->setEnabled(!checked);
    u.cnt[other].end->setEnabled(!checked);
}

void PrintCounterSegments::loadGroups(int counter)
{
    if (!sysPara)
        return;
    CounterGroupTable &g = groupTable(counter);
    // A damaged record may hold a count above the table's 50 rows.
    if (g.rowCount > MaxGroupRows)
        g.rowCount = MaxGroupRows;
    const bool on = groupEnable(counter) != 0;
    ui->group[counter].enable->setChecked(on);
    // Sets the switch of the other counter too, so when both are loaded in turn the last one
    // decides: stored values 1 and then 0 leave both boxes off.
    setGroupSwitch(counter, on);
    QTableWidget *t = groupTableWidget(counter);
    t->setRowCount(g.rowCount);
    makeValidators();
    for (int i = 0; i < g.rowCount; ++i)
        createRow(counter, i, QString::number(g.rows[i].start), QString::number(g.rows[i].end),
                  QString::number(g.rows[i].loop));
    colourGroups(counter);
}

void PrintCounterSegments::applyGroups(int counter)
{
    if (!sysPara)
        return;
    const char *name = counter == 0 ? "ApplyCnt1GroupSetting" : "ApplyCnt2GroupSetting";
    const char *n = counter == 0 ? "1" : "2";
    const bool trace = BuildProfile::current().counterGroupTrace;
    CounterGroupTable &g = groupTable(counter);
    quint8 &enable = groupEnable(counter);
    QTableWidget *t = groupTableWidget(counter);
    enable = ui->group[counter].enable->isChecked() ? 1 : 0;
    g.rowCount = quint8(qMin(t->rowCount(), MaxGroupRows));
    // An empty table cannot stay switched on. setGroupSwitch clears the other counter's box as
    // well, so if counter 1 is empty, the apply for counter 2 that follows stores 0.
    if (enable == 1 && g.rowCount == 0) {
        enable = 0;
        ui->group[counter].enable->setChecked(false);
        setGroupSwitch(counter, false);
    }
    if (trace) {
        qDebug() << QString("%1:cnt%2ByGroupEnalbe: ").arg(name, n) << enable;
        qDebug() << QString("%1:cnt%2GroupCnt: ").arg(name, n) << g.rowCount;
    }
    for (int i = 0; i < g.rowCount; ++i) {
        CounterGroupRow &row = g.rows[i];
        row.start = cellValue(cell(counter, i, 0));
        row.end = cellValue(cell(counter, i, 1));
        row.loop = cellValue(cell(counter, i, 2));
        if (trace)
            qDebug() << "i: " << i << QString("start%1: ").arg(n) << row.start << QString("end%1: ").arg(n) << row.end
                     << QString("Loop%1: ").arg(n) << row.loop;
    }
    // The device calls are not handed the rows, so the record has to be complete by now. Without a
    // device the settings are still saved.
    if (DevOp *dev = sysPara->devOp) {
        if (counter == 0)
            dev->writeCnt1GroupSetting(true);
        else
            dev->writeCnt2GroupSetting(true);
    }
    sysPara->saveParaToFile();
    colourGroups(counter);
}

void PrintCounterSegments::createDefaultRow(int counter, int row)
{
    createRow(counter, row, PrintSetting::tr("0"), PrintSetting::tr("0"), PrintSetting::tr("1"));
}

void PrintCounterSegments::addRow(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    if (t->rowCount() >= MaxGroupRows)
        return;
    const int row = t->rowCount();
    t->setRowCount(row + 1);
    makeValidators();
    createDefaultRow(counter, row);
}

void PrintCounterSegments::insertRow(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    if (t->rowCount() >= MaxGroupRows || t->currentRow() < 0)
        return;
    const int row = t->currentRow() + 1;
    t->insertRow(row);
    makeValidators();
    createDefaultRow(counter, row);
}

void PrintCounterSegments::removeRow(int counter)
{
    if (!sysPara)
        return;
    QTableWidget *t = groupTableWidget(counter);
    const int row = t->currentRow();
    if (row < 0)
        return;
    // The FPGA's running row stays while its segments print.
    const quint8 running = counter == 0 ? sysPara->status.cnt1GroupRow : sysPara->status.cnt2GroupRow;
    // Uses the stored switch, not the box on the page, so a switch that was changed but not
    // applied has no effect here. Rows count from 0 and the messages from 1.
    if (groupEnable(counter) && sysPara->status.printing && row == running) {
        MessageBoxService::warning(page, PrintSetting::tr("错误"), PrintSetting::tr("正在打印第%1组设置,不可删除").arg(row + 1), MessageBoxService::Ok);
        return;
    }
    if (MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr("是否确认删除第%1组设置?").arg(row + 1),
                                   MessageBoxService::Ok | MessageBoxService::Cancel, MessageBoxService::NoButton) == MessageBoxService::Ok)
        t->removeRow(row);
}

void PrintCounterSegments::removeAllRows(int counter)
{
    if (MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr("是否确认删除全部设置?"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    QTableWidget *t = groupTableWidget(counter);
    // Goes from the last row up, because removing a row shifts the ones below it and a rising
    // index would skip every second row.
    for (int r = t->rowCount() - 1; r >= 0; --r)
        t->removeRow(r);
}

// Swaps two rows by value and leaves those between alone: A B C moved from 0 to 2 becomes C B A.
// Both rows are read before either is rebuilt, because createRow replaces the edits the values
// come from. Selecting the target lets repeated presses carry the same row on.
void PrintCounterSegments::moveGroupRow(int counter, int from, int to)
{
    QTableWidget *t = groupTableWidget(counter);
    if (from == to || from < 0 || to < 0 || from >= t->rowCount() || to >= t->rowCount())
        return;
    qint32 a[3], b[3];
    for (int c = 0; c < 3; ++c) {
        a[c] = cellValue(cell(counter, from, c));
        b[c] = cellValue(cell(counter, to, c));
    }
    makeValidators();
    createRow(counter, from, QString::number(b[0]), QString::number(b[1]), QString::number(b[2]));
    createRow(counter, to, QString::number(a[0]), QString::number(a[1]), QString::number(a[2]));
    t->selectRow(to);
    t->setCurrentCell(to, 0);
}

// Needs no range check: with no current row the source is -1, and a step up from row 0 gives the
// target -1, both of which moveGroupRow ignores.
void PrintCounterSegments::moveCurrentRow(int counter, int step)
{
    const int row = groupTableWidget(counter)->currentRow();
    moveGroupRow(counter, row, row + step);
}

void PrintCounterSegments::colourGroups(int counter)
{
    QTableWidget *t = groupTableWidget(counter);
    const bool on = sysPara && groupEnable(counter) != 0;
    // Without a record -1 matches no row, and the cells become grey.
    const int running = !sysPara ? -1 : counter == 0 ? sysPara->status.cnt1GroupRow : sysPara->status.cnt2GroupRow;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            if (QLineEdit *e = cell(counter, r, c)) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Active, QPalette::Base, on && r == running ? Qt::green : Qt::lightGray);
                e->setPalette(pal);
            }
}

void PrintCounterSegments::clearLoopCount(int counter)
{
    const char *text = counter == 0
        ? QT_TRANSLATE_NOOP("PrintSetting", "是否确认清零计数器1的循环值已经打印次数?")
        : QT_TRANSLATE_NOOP("PrintSetting", "是否确认清零计数器2的循环值已经打印次数?");
    if (MessageBoxService::warning(page, PrintSetting::tr("警告"), PrintSetting::tr(text), MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    if (!sysPara || !sysPara->devOp)
        return;
    // The counter's own bit is written, 1 or 2, and then 0 to the same address, so the request
    // does not stay set.
    unsigned char v = counter == 0 ? 1 : 2;
    sysPara->devOp->fpgaWr(0xB12C, &v, 1);
    v = 0;
    sysPara->devOp->fpgaWr(0xB12C, &v, 1);
}
