/*
 * Runs the file list dialog: it shows the local or the stick's document folder, previews the
 * selected entry and passes a chosen file to the owner. usbView() decides which folder
 * currentFolder() returns, and preview, opening and single deletion build their paths from it.
 * Signals carry panel paths, while file access uses the paths resolved by PanelPaths. Actions that
 * change files refill the list with the stored listMode. The constructor does not fill it, so the
 * owner calls refreshListView() first.
 */
#include "editors/DialogFileOperation.h"
#include "ui_DialogFileOperation.h"

#include "editors/DocFolderView.h"
#include "platform/FileTransfer.h"
#include "platform/UsbStick.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char *const kLocalDoc = "/home/dov/doc/";
const char *const kConf = "/home/dov/conf/";
const char *const kBackup = "/home/dov/r_conf/";
// 11 * 1024 bytes; text files of this size or more get no preview.
const qint64 kTextPreviewLimit = 11264;

QString hostFolder(const QString &panelFolder) { return PanelPaths::resolve(panelFolder); }
} // namespace

DialogFileOperation::DialogFileOperation(QWidget *parent) : QDialog(parent), ui(new Ui::DialogFileOperation)
{
    // setupUi() connects the on_object_signal slots by name, so renaming a slot or its widget cuts
    // the connection.
    ui->setupUi(this);
    ui->textEditView->document()->setDocumentMargin(0);
    setFixedSize(757, 314);
    setWindowTitle(tr("文件操作"));
}

DialogFileOperation::~DialogFileOperation() { delete ui; }

bool DialogFileOperation::usbView() const { return !ui->radioButtonLocal->isChecked(); }

QString DialogFileOperation::currentFolder() const
{
    return usbView() ? UsbStick::docFolder() : QString(kLocalDoc);
}

void DialogFileOperation::refreshListView(int mode)
{
    // Kept so that later refills use the same name filter.
    listMode = mode;
    const int n = DocFolderView::fill(ui->listViewFile, hostFolder(currentFolder()),
                                      DocFolderView::nameFilters(mode, false));
    if (n > 0) {
        DocFolderView::selectRow(ui->listViewFile, 0);
        preview(ui->listViewFile->currentIndex());
    }
}

// Hands a path straight to the owner as an insertion, without using the list or the current
// folder.
void DialogFileOperation::modbus_openfile(QString path) { emit openFile(path, true); }

void DialogFileOperation::preview(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString name = PanelPaths::safeBaseName(index.data().toString());
    if (name.isEmpty())
        return;
    const QString panelPath = currentFolder() + name;
    const QString hostPath = PanelPaths::resolve(panelPath);
    if (DocFolderView::isPicture(name)) {
        DocFolderView::showPicture(ui->textEditView, hostPath);
    } else if (name.endsWith(QLatin1String(".xml"))) {
        // The connected slot has to finish before emit returns, as with a direct connection,
        // because the next line shows the picture it renders.
        emit createSceneImage(panelPath);
        DocFolderView::showPicture(ui->textEditView, PanelPaths::resolve("./printSceneView.png"));
    } else {
        const bool text = name.endsWith(QLatin1String(".txt")) || name.endsWith(QLatin1String(".TXT"));
        if (text && QFileInfo(hostPath).size() >= kTextPreviewLimit)
            return;
        DocFolderView::showDocument(ui->textEditView, hostPath, usbView());
    }
}

void DialogFileOperation::on_listViewFile_entered(const QModelIndex &index) { preview(index); }

void DialogFileOperation::on_listViewFile_clicked(const QModelIndex &index) { preview(index); }

void DialogFileOperation::step(bool forward)
{
    // A view that has no model yet counts as 0 rows; a negative result below means there is no row
    // to go to.
    const int n = ui->listViewFile->model() ? ui->listViewFile->model()->rowCount() : 0;
    const int row = DocFolderView::steppedRow(ui->listViewFile->currentIndex().row(), n, forward);
    if (row < 0)
        return;
    DocFolderView::selectRow(ui->listViewFile, row);
    preview(ui->listViewFile->currentIndex());
}

void DialogFileOperation::on_pushButtonLast_pressed() { step(false); }

void DialogFileOperation::on_pushButtonNext_pressed() { step(true); }

// Opening and inserting differ only in insertFlag. With no usable selection nothing is emitted and
// the dialog stays open.
void DialogFileOperation::handOver(bool insertFlag)
{
    const QString name = PanelPaths::safeBaseName(DocFolderView::currentEntry(ui->listViewFile));
    if (name.isEmpty())
        return;
    emit openFile(currentFolder() + name, insertFlag);
    hide();
}

void DialogFileOperation::on_pushButtonOpen_clicked() { handOver(false); }

void DialogFileOperation::on_pushButtonInsert_clicked() { handOver(true); }

// Shows the warning itself, so callers just return on false.
bool DialogFileOperation::stickReady()
{
    if (UsbStick::isMounted())
        return true;
    MessageBoxService::warning(this, tr("警告"), tr("U盘未插入或无法识别,请重新插拔设备!"));
    return false;
}

void DialogFileOperation::on_pushButtonExport_pressed()
{
    if (MessageBoxService::question(this, tr("提示"), tr("是否确认将所有文件导出到U盘?"),
                                    MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    if (!stickReady())
        return;
    const QString stick = hostFolder(UsbStick::docFolder());
    // If the folder cannot be made, && skips the copy and the failure message follows.
    const bool ok = QDir().mkpath(stick) && FileTransfer::copyFiles(hostFolder(kLocalDoc), stick);
    refreshListView(listMode);
    if (ok)
        MessageBoxService::information(this, tr("提示"), tr("成功导出到U盘?"));
    else
        MessageBoxService::warning(this, tr("警告"), tr("导出到U盘失败!"));
}

void DialogFileOperation::on_pushButtonImport_pressed()
{
    if (MessageBoxService::question(this, tr("提示"), tr("是否确认从U盘导入所有文件?"),
                                    MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    if (!stickReady())
        return;
    const QString stick = hostFolder(UsbStick::docFolder());
    const QString conf = hostFolder(kConf);
    bool ok = QDir().mkpath(conf) && QDir().mkpath(hostFolder(kLocalDoc));
    // The voltage tables go into the parameter folder, everything else into the documents.
    for (const char *table : {"VoltParaHi.bin", "VoltParaStd.bin"}) {
        // The tables are moved, not copied, so that they are gone from the stick folder before
        // copyFiles() below would put them among the documents.
        const QString src = stick + "/" + table;
        if (QFile::exists(src))
            ok = FileTransfer::moveReplacing(src, conf + "/" + table) && ok;
    }
    // The call stands before "&& ok" so that it runs even when an earlier step failed; one failure
    // is enough for the warning at the end.
    ok = FileTransfer::copyFiles(stick, hostFolder(kLocalDoc)) && ok;
    refreshListView(listMode);
    if (ok)
        MessageBoxService::information(this, tr("提示"), tr("成功从U盘导入?"));
    else
        MessageBoxService::warning(this, tr("警告"), tr("从U盘导入失败!"));
}

void DialogFileOperation::on_pushButtonDelAll_pressed()
{
    if (MessageBoxService::warning(this, tr("警告"), tr("是否确认删除所有文件?"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    if (usbView()) {
        // The stick's view clears the stick and nothing else.
        if (!stickReady())
            return;
        FileTransfer::removeFiles(hostFolder(UsbStick::docFolder()), {"*.*"});
    } else {
        const QString doc = hostFolder(kLocalDoc);
        const QString backup = hostFolder(kBackup);
        const QString conf = hostFolder(kConf);
        QDir().mkpath(backup);
        // The UP files must be saved before the document folder is emptied. UP.xml and UP1.xml are
        // copied back at the end, while UP2.xml stays only in the backup folder.
        FileTransfer::copyFiles(doc, backup, {"UP*"});
        FileTransfer::removeFiles(doc, {"*.*"});
        FileTransfer::removeFiles(conf, {"*.ini"});
        FileTransfer::removeFiles(conf, {"*.dpn"});
        FileTransfer::copyFiles(backup, doc, {"UP.*", "UP1.*"});
    }
    refreshListView(listMode);
}

void DialogFileOperation::on_pushButtonDelFile_pressed()
{
    if (MessageBoxService::warning(this, tr("警告"), tr("是否确认删除当前文件?"),
                                   MessageBoxService::Ok | MessageBoxService::Cancel) != MessageBoxService::Ok)
        return;
    // Remembered before the refill, which moves the selection to row 0.
    const int row = ui->listViewFile->currentIndex().row();
    const QString name = PanelPaths::safeBaseName(DocFolderView::currentEntry(ui->listViewFile));
    const QString base = QFileInfo(name).baseName();
    // A file whose name starts with UP is not deleted here, and its print record stays too.
    if (!name.isEmpty() && !base.startsWith(QLatin1String("UP"))) {
        const QString path = PanelPaths::resolve(currentFolder() + name);
        if (QFile::exists(path))
            QFile::remove(path);
        // The print record of the message, whichever folder is shown.
        const QString record = PanelPaths::resolve(QString(kConf) + base + ".dpn");
        // Deleting A1.xml also removes A1.dpn, even when A1.xml was on the stick.
        if (!base.isEmpty() && QFile::exists(record))
            QFile::remove(record);
    }
    refreshListView(listMode);
    const int n = ui->listViewFile->model()->rowCount();
    if (n > 0 && row >= 0) {
        // Keeps the selection near the deleted entry: if row 4, the last of five, is deleted, n is
        // 4 and row 3 is selected.
        DocFolderView::selectRow(ui->listViewFile, qMin(row, n - 1));
        preview(ui->listViewFile->currentIndex());
    }
}

void DialogFileOperation::on_radioButtonLocal_released() { refreshListView(listMode); }

void DialogFileOperation::on_radioButtonUdisk_released()
{
    const QString stick = hostFolder(UsbStick::docFolder());
    // Tested before mkpath(), so the message shows whenever the folder was missing on entry; the
    // list is refilled either way.
    if (!QDir(stick).exists()) {
        QDir().mkpath(stick);
        MessageBoxService::warning(nullptr, tr("警告"), tr("U盘未插入或U盘根目录下的doc文件夹不存在!"));
    }
    refreshListView(listMode);
}

// Hiding keeps the object, so listMode and the chosen folder are still there at the next show.
void DialogFileOperation::on_pushButtonExit_pressed() { hide(); }
