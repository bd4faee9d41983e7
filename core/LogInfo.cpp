/*
 * Runs the run-status log and the pages around it. Each event is numbered, time-stamped and
 * appended to a live view, and the whole view is then written to the current day's file. The name
 * of the file last written is remembered, so the first event on another date can close the old day
 * and start a new one. Views, event number and file name are static and shared by all instances;
 * the constructor sets them, and the event path does nothing while the live view is null. The
 * buttons open an older log, export the log folder to a USB stick, or clear the view or the stored
 * files.
 */
#include "core/LogInfo.h"
#include "ui_LogInfo.h"

#include "core/Public.h"
#include "core/RunStatusLog.h"
#include "platform/FileTransfer.h"
#include "platform/MyFileDialog.h"
#include "platform/UsbStick.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

QTextEdit *LogInfo::textEdit = nullptr;
QTextEdit *LogInfo::textEdit2 = nullptr;
QTextEdit *LogInfo::textEditMachInfo = nullptr;
int LogInfo::runStatusTextIndex = 0;
// The day file the live view was last saved to. Empty means nothing has been saved since
// construction, and then no day change is detected.
QString LogInfo::r_fileName;

namespace {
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
    textEdit = ui->textEditRunStatus;
    textEdit2 = ui->textEditRunStatus_2;
    textEditMachInfo = ui->machinInformation;

    runStatusTextIndex = 0;
    m_historyPath.clear();
    ui->labelPreFileName->clear();
    textEdit2->append(tr("请先打开历史状态文件!"));

    QDir().mkpath(PanelPaths::home());
    r_fileName.clear();
    // Has to come before the numbering, which counts the loaded lines: 12 lines give 13 as the
    // next number. An empty document still has one block, hence the separate case that yields 1.
    readRunStatusText();
    // Numbering goes on after the lines already in today's file.
    runStatusTextIndex = textEdit->toPlainText().isEmpty() ? 1 : textEdit->document()->blockCount() + 1;

    if (!QFile::exists(Public::languageFilePath()))
        onReadRecorder();
}

// Clears a shared view pointer only if the view belongs to this instance, so a later LogInfo keeps
// its own. This has to happen before the child widgets go, while isAncestorOf can still find them.
// The file dialog was created without a parent and is deleted by hand.
LogInfo::~LogInfo()
{
    delete m_fileDialog;
    if (textEdit && isAncestorOf(textEdit))
        textEdit = nullptr;
    if (textEdit2 && isAncestorOf(textEdit2))
        textEdit2 = nullptr;
    if (textEditMachInfo && isAncestorOf(textEditMachInfo))
        textEditMachInfo = nullptr;
    delete ui;
}

// Loads today's file into the live view, so the next save, which rewrites the file whole, keeps
// the earlier lines. Without a file for today the view stays as it is; old day files are removed
// in either case.
void LogInfo::readRunStatusText()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    const QDate today = ClockService::instance().today();
    const QString path = RunStatusLog::dayFile(today);
    QFile f(path);
    if (f.exists()) {
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            textEdit->setPlainText(QString::fromUtf8(f.readAll()));
        else
            MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + path);
        f.close();
        ui->tabWidget->setCurrentWidget(ui->tab);
    }
    RunStatusLog::removeOldDayFiles(today);
}

// The day change is handled before the new line is appended, otherwise the event would land in the
// old day's file. Numbering runs on across days and overflows: if yesterday ended with 57, today's
// first line is 58.
void LogInfo::setRunStatusText(QString text)
{
    if (!textEdit)
        return;
    const QDateTime now = ClockService::instance().now();
    const QString todayName = RunStatusLog::dayFile(now.date());

    // First event of a new day: the old day's view stays in the old day's file,
    // the new day's file starts with this event.
    if (!r_fileName.isEmpty() && r_fileName != todayName) {
        RunStatusLog::ensureFolder();
        RunStatusLog::writeWhole(r_fileName, textEdit->toPlainText());
        textEdit->clear();
        r_fileName.clear();
    }

    // A view taller than 2000 pixels is moved to the overflow file and emptied. The save below
    // then rewrites the day file with just the new event, so the moved lines are no longer in it.
    if (viewHeight() > 2000) {
        RunStatusLog::ensureFolder();
        RunStatusLog::appendWithNewline(RunStatusLog::overflowFile(now.date()), textEdit->toPlainText(), false);
        textEdit->clear();
    }
    const int n = runStatusTextIndex++;
    // With number 7 at 14:03:09 the line begins "7. 14:03:09:".
    text.insert(0, QString("%1. %2:").arg(n).arg(now.toString("hh:mm:ss")));
    textEdit->append(text);
    saveRunStatusText();
}

// Height of the laid-out text in pixels, not a line count. The caller must have checked that
// textEdit is not null.
qreal LogInfo::viewHeight()
{
    QTextDocument *doc = textEdit->document();
    // A view that was never shown has no layout width yet: lay it out at the view's width.
    if (doc->textWidth() <= 0)
        doc->setTextWidth(qMax(1, textEdit->viewport()->width() > 0 ? textEdit->viewport()->width()
                                                                     : textEdit->width()));
    // The layout works incrementally; asking for the last block's place lays out the whole view.
    return doc->documentLayout()->blockBoundingRect(doc->lastBlock()).bottom();
}

void LogInfo::saveRunStatusText()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    const QString name = RunStatusLog::dayFile(ClockService::instance().today());
    RunStatusLog::writeWhole(name, textEdit->toPlainText());
    r_fileName = name;
}

// The text is appended to the day's cleared file before the view is emptied. Saving the empty view
// afterwards keeps the cleared lines from being loaded again at the next start. The next event
// gets number 0.
void LogInfo::clearCurrentView()
{
    if (!textEdit)
        return;
    RunStatusLog::ensureFolder();
    RunStatusLog::appendWithNewline(RunStatusLog::clearedFile(ClockService::instance().today()),
                                    textEdit->toPlainText(), true);
    textEdit->clear();
    runStatusTextIndex = 0;
    saveRunStatusText();
}

void LogInfo::onReadRecorder()
{
    QFile f(":/buge_record.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + m_historyPath);
        return;
    }
    ui->machinInformation->setPlainText(QString::fromUtf8(f.readAll()));
}

void LogInfo::showMachineInformation(QString serialNumber, QString softwareVersion, QString fpgaVersion)
{
    if (!textEditMachInfo)
        return;
    QString text = "Serial Number:" + serialNumber + "\n" + "TasmirOden Ver:" + softwareVersion + "\n" +
                   "FPGA Ver:" + fpgaVersion + "\n";
    QFile version(PanelPaths::resolve("/proc/version"));
    if (version.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString line = QString::fromLocal8Bit(version.readLine()).trimmed();
        // The third word is the kernel release, and the text after the first '#' is the build:
        // "Linux version 3.2.0 (x) #1 Mon" gives "Kernel: 3.2.0(1 Mon)". A shorter line gives
        // empty parts instead of failing.
        const QString release = line.split(' ', Qt::SkipEmptyParts).value(2);
        text += "Kernel: " + release + "(" + line.section('#', 1, 1) + ")" + "\n";
    }
    textEditMachInfo->setPlainText(text);
}

void LogInfo::on_pushButtonClearCurrent_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将当前日志全部清除?"),
                                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    clearCurrentView();
}

void LogInfo::on_pushButtonPreState_pressed()
{
    const QString folder = RunStatusLog::folder();
    // A folder that does not exist also lists as empty and ends here.
    if (QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) {
        textEdit2->setPlainText(tr("目前历史文件数量为0个"));
        return;
    }
    // Until a history file has been chosen the view holds just a hint, which is removed; a file
    // already shown stays until another is picked.
    if (m_historyPath.isEmpty())
        textEdit2->clear();
    if (!m_fileDialog)
        m_fileDialog = new MyFileDialog(nullptr);
    else
        disconnect(m_fileDialog, &QDialog::accepted, nullptr, nullptr);
    // The dialog is reused, so the earlier connection is dropped above; otherwise each press would
    // add one and a single choice would open the file several times.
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
    const QString path = m_fileDialog->selectedFiles().value(0);
    if (path.isEmpty() || !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return;
    // Only files of the panel are shown.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (PanelPaths::panelPathOf(clean).isNull())
        return;
    m_historyPath = clean;
    QFile f(clean);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        textEdit2->setPlainText(QString::fromUtf8(f.readAll()));
        textEdit2->moveCursor(QTextCursor::End);
        ui->labelPreFileName->setText(QFileInfo(clean).fileName());
    } else {
        MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + clean);
    }
    ui->tabWidget->setCurrentWidget(ui->tab_2);
}

void LogInfo::on_pushButtonExportFile_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将所有日志文件导出到U盘?"),
                                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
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

// Today's lines survive the clearing because the final save writes the day file again from the
// live view.
void LogInfo::on_pushButtonClear_pressed()
{
    if (MessageBoxService::information(this, tr("提示"), tr("是否确认将历史日志文件全部清除?"),
                                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const QString folder = RunStatusLog::folder();
    if (QDir(folder).exists()) {
        FileTransfer::removeFiles(folder, {"*.*"});
        deleteDirectoryContents(QDir(folder));
    } else {
        RunStatusLog::ensureFolder();
    }
    saveRunStatusText();
}

// Empties a folder depth first, since rmdir removes only empty folders. Entries whose name up to
// the first dot is today's date are kept at every level, so "2024-05-01.txt" stays on that day,
// and so does a subfolder that holds it.
void LogInfo::deleteDirectoryContents(const QDir &folder)
{
    const QString today = ClockService::instance().today().toString("yyyy-MM-dd");
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Drives | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &fi : entries) {
        if (fi.baseName() == today)
            continue;
        // The link test comes first because isDir follows links: a link to a folder is removed
        // itself and its target is left untouched.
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
