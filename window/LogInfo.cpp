/*
 * Shows the running log, stored history files and version text in three text views. The lines
 * themselves live in the RunStatusLog singleton; the page built last takes it over through g_page,
 * opens it, gives it the view's layout and shows each line it reports. The static functions work
 * through the singleton or g_page, so callers need no page pointer. For history, the button shows
 * a file dialog whose acceptance leads to onOpen_FIle_select, which checks the path and loads the
 * text. Export and clear ask for confirmation first and then work on the log's whole folder.
 */
#include "window/LogInfo.h"
#include "ui_LogInfo.h"

#include "core/Public.h"
#include "core/RunStatusLog.h"
#include "platform/ClockService.h"
#include "platform/FileTransfer.h"
#include "platform/MessageBoxService.h"
#include "input/MyFileDialog.h"
#include "platform/PanelPaths.h"
#include "platform/UsbStick.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// The page that shows the run-status log: the latest one built.
QPointer<LogInfo> g_page;

void styleView(QTextEdit *view)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Active, QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::Inactive, QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    view->setPalette(pal);
}
} // namespace

LogInfo::LogInfo(QWidget *parent) : QWidget(parent), ui(new Ui::LogInfo)
{
    ui->setupUi(this);
    for (QTextEdit *view : {ui->textEditRunStatus, ui->textEditRunStatus_2, ui->machinInformation})
        styleView(view);
    for (QTextEdit *view : {ui->textEditRunStatus, ui->textEditRunStatus_2}) {
        view->setReadOnly(true);
        // Wide scroll bars for the touch screen.
        view->setStyleSheet("QScrollBar:vertical { width: 40px; }");
    }
    // An empty path means that no history file has been chosen yet; on_pushButtonPreState_pressed
    // relies on this to decide whether the view still holds only a hint.
    m_historyPath.clear();
    ui->labelPreFileName->clear();
    ui->textEditRunStatus_2->append(tr("请先打开历史状态文件!"));

    RunStatusLog &log = RunStatusLog::instance();
    // With two pages alive, new lines go to the newer one: the earlier page's showLine is cut off
    // before g_page changes hands.
    if (g_page)
        disconnect(&log, nullptr, g_page, nullptr);
    // Must be set before readRunStatusText below, which returns at once for a page that is not
    // g_page.
    g_page = this;
    connect(&log, &RunStatusLog::lineAdded, this, &LogInfo::showLine);
    connect(&log, &RunStatusLog::textReset, ui->textEditRunStatus, &QTextEdit::setPlainText);
    // The text wraps to the viewport's width, not the widget's, so it is the viewport's resizes
    // that eventFilter has to see.
    ui->textEditRunStatus->viewport()->installEventFilter(this);

    QDir().mkpath(PanelPaths::home());
    readRunStatusText();

    if (!QFile::exists(Public::languageFilePath()))
        onReadRecorder();
}

LogInfo::~LogInfo()
{
    // The dialog is created without a parent, so Qt would not delete it along with the page.
    delete m_fileDialog;
    // Only the page that holds the log closes it. A page already replaced by a newer one leaves
    // the log open for its successor.
    if (g_page == this) {
        RunStatusLog::instance().close();
        g_page = nullptr;
    }
    delete ui;
}

QTextEdit *LogInfo::currentView() const { return ui->textEditRunStatus; }
QTextEdit *LogInfo::historyView() const { return ui->textEditRunStatus_2; }
QTextEdit *LogInfo::versionView() const { return ui->machinInformation; }

// Opens the log and brings its tab forward, except when there is no file, which leaves the shown
// tab as it was. An unreadable file gives a warning and still switches to the tab.
void LogInfo::readRunStatusText()
{
    if (g_page != this)
        return;
    const RunStatusLog::Load load = RunStatusLog::instance().open();
    tellViewLayout();
    if (load == RunStatusLog::Load::Unreadable)
        MessageBoxService::warning(this, tr("警告"),
                                   tr("无法打开文件") + RunStatusLog::dayFile(ClockService::instance().today()));
    if (load != RunStatusLog::Load::NoFile)
        ui->tabWidget->setCurrentWidget(ui->tab);
}

void LogInfo::setRunStatusText(QString text) { RunStatusLog::instance().addLine(std::move(text)); }

void LogInfo::saveRunStatusText() { RunStatusLog::instance().save(); }

void LogInfo::showLine(const QString &line)
{
    QTextEdit *view = ui->textEditRunStatus;
    // As QTextEdit::append, but plain text: the view follows the new line while it is at the end.
    QScrollBar *bar = view->verticalScrollBar();
    // Taken before the append, because the new line raises the maximum. With the bar at 300 of 300
    // and a new maximum of 320, the view moves on to 320; an operator reading at 120 stays there.
    const bool atBottom = bar->value() >= bar->maximum();
    RunStatusLog::appendParagraph(view->document(), line);
    if (atBottom)
        bar->setValue(bar->maximum());
}

// Gives the log the font, text options and width that the view lays its text out with. While the
// viewport has no width yet, the width of the whole view stands in.
void LogInfo::tellViewLayout()
{
    QTextEdit *view = ui->textEditRunStatus;
    const int width = view->viewport()->width() > 0 ? view->viewport()->width() : view->width();
    RunStatusLog::instance().setViewLayout(view->document()->defaultFont(), view->document()->defaultTextOption(),
                                           width);
}

// Only listens: the result comes from the base class, so the viewport still handles its own
// resize.
bool LogInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == ui->textEditRunStatus->viewport() && g_page == this)
        tellViewLayout();
    return QWidget::eventFilter(watched, event);
}

void LogInfo::clearCurrentView()
{
    if (g_page == this)
        RunStatusLog::instance().clearCurrent();
}

// Replaces the whole text of the version view, which showMachineInformation also fills, so
// whichever of the two ran last is what the operator sees.
void LogInfo::onReadRecorder()
{
    QFile f(":/buge_record.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + m_historyPath);
        return;
    }
    ui->machinInformation->setPlainText(QString::fromUtf8(f.readAll()));
}

// Static, so it writes to the page in g_page and does nothing while there is none. If the kernel
// file cannot be opened, the text simply ends after the FPGA line.
void LogInfo::showMachineInformation(QString serialNumber, QString softwareVersion, QString fpgaVersion)
{
    if (!g_page)
        return;
    QString text = "Serial Number:" + serialNumber + "\n" + "TasmirOden Ver:" + softwareVersion + "\n" +
                   "FPGA Ver:" + fpgaVersion + "\n";
    QFile version(PanelPaths::resolve("/proc/version"));
    if (version.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString line = QString::fromLocal8Bit(version.readLine()).trimmed();
        // The release is the third word, and section() takes what follows the first '#'. "Linux
        // version 5.4.0 (gcc) #7 SMP" becomes "Kernel: 5.4.0(7 SMP)"; a line with fewer words
        // gives an empty release instead of failing.
        const QString release = line.split(' ', Qt::SkipEmptyParts).value(2);
        text += "Kernel: " + release + "(" + line.section('#', 1, 1) + ")" + "\n";
    }
    g_page->versionView()->setPlainText(text);
}

void LogInfo::on_pushButtonClearCurrent_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将当前日志全部清除?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    clearCurrentView();
}

void LogInfo::on_pushButtonPreState_pressed()
{
    QTextEdit *history = ui->textEditRunStatus_2;
    const QString folder = RunStatusLog::folder();
    // Hidden and system entries count too, and a folder that does not exist lists as empty, so
    // both cases are settled before a dialog is created.
    if (QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) {
        history->setPlainText(tr("目前历史文件数量为0个"));
        return;
    }
    // Clears only the opening hint. Once a file has been chosen, its text stays readable while the
    // operator picks another.
    if (m_historyPath.isEmpty())
        history->clear();
    // One dialog serves every press. The old accepted connection is dropped before a new one is
    // made; otherwise the third press would load the chosen file three times.
    if (!m_fileDialog)
        m_fileDialog = new MyFileDialog(nullptr);
    else
        disconnect(m_fileDialog, &QDialog::accepted, nullptr, nullptr);
    RunStatusLog::ensureFolder();
    if (m_fileDialog->directory().absolutePath() != QDir(folder).absolutePath())
        m_fileDialog->setDirectory(QDir(folder).absolutePath());
    connect(m_fileDialog, &QDialog::accepted, this, &LogInfo::onOpen_FIle_select);
    m_fileDialog->showFileDialog(tr("选择历史记录文件"), "/home/dov/loginfo", "Txt files (*.txt)");
}

void LogInfo::onOpen_FIle_select()
{
    if (!m_fileDialog)
        return;
    // value(0) yields an empty string when nothing is selected, which the next test turns away.
    const QString path = m_fileDialog->selectedFiles().value(0);
    if (path.isEmpty() || !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return;
    // Only files of the panel are shown.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (PanelPaths::panelPathOf(clean).isNull())
        return;
    // Stored before the file is opened. If opening fails, the view and the name label keep what
    // they showed, but the history tab still comes forward.
    m_historyPath = clean;
    QTextEdit *history = ui->textEditRunStatus_2;
    QFile f(clean);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        history->setPlainText(QString::fromUtf8(f.readAll()));
        history->moveCursor(QTextCursor::End);
        ui->labelPreFileName->setText(QFileInfo(clean).fileName());
    } else {
        MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + clean);
    }
    ui->tabWidget->setCurrentWidget(ui->tab_2);
}

void LogInfo::on_pushButtonExportFile_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将所有日志文件导出到U盘?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    // Only onto a mounted stick, never into the panel's own /udisk folder.
    if (!UsbStick::isMounted()) {
        MessageBoxService::warning(this, tr("警告"), tr("U盘未插入或无法识别,请重新插拔设备!"));
        return;
    }
    if (FileTransfer::copyTree(RunStatusLog::folder(), PanelPaths::resolve(UsbStick::logFolder())))
        MessageBoxService::information(this, tr("提示"), tr("成功导出到U盘"));
    else
        MessageBoxService::warning(this, tr("警告"), tr("导出到U盘失败!"));
}

void LogInfo::on_pushButtonClear_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将历史日志文件全部清除?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    const QString folder = RunStatusLog::folder();
    if (QDir(folder).exists()) {
        FileTransfer::removeFiles(folder, {"*.*"});
        deleteDirectoryContents(QDir(folder));
    } else {
        RunStatusLog::ensureFolder();
    }
    // Comes after the deletion, so that what the save writes is not swept away with the old files.
    saveRunStatusText();
}

// Calls itself for sub-folders and removes each one once it is empty. Entries named after today
// are kept at every depth. Hidden entries are not listed, so a folder that holds one, or an entry
// of today, cannot be removed; it is logged and stays.
void LogInfo::deleteDirectoryContents(const QDir &folder)
{
    const QString today = ClockService::instance().today().toString("yyyy-MM-dd");
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Drives | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &fi : entries) {
        // baseName() stops at the first dot, so both a folder "yyyy-MM-dd" and a file
        // "yyyy-MM-dd.txt" match today's date.
        if (fi.baseName() == today)
            continue;
        // A link to a folder also reports isDir(), so links are tested first: the link itself is
        // removed and the files behind it are left alone.
        if (fi.isSymLink() || !fi.isDir()) {
            if (!QFile::remove(fi.filePath()))
                qDebug() << "Failed to remove file or symlink:" << fi.filePath();
        } else {
            deleteDirectoryContents(QDir(fi.filePath()));
            if (!QDir().rmdir(fi.filePath()))
                qDebug() << "Failed to remove directory:" << fi.filePath();
        }
    }
}
