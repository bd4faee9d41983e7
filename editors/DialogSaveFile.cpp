/*
 * Lists a document folder, previews the chosen entry and reports the name to save under. Both
 * radio buttons and refreshListView() refill the list, and every selection goes through preview(),
 * which also proposes the entry's name in the line edit. The dialog writes no file itself:
 * saveFile() carries the path to the receiver. currentFolder() gives panel paths, which go through
 * PanelPaths::resolve() before the disk is touched.
 */
#include "editors/DialogSaveFile.h"
#include "ui_DialogSaveFile.h"

#include "editors/DocFolderView.h"
#include "platform/UsbStick.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char *const kLocalDoc = "/home/dov/doc/";
}

DialogSaveFile::DialogSaveFile(QWidget *parent) : QDialog(parent), ui(new Ui::DialogSaveFile)
{
    ui->setupUi(this);
    ui->textEditView->document()->setDocumentMargin(0);
    setFixedSize(640, 460);
    setWindowTitle(tr("保存"));
}

DialogSaveFile::~DialogSaveFile() { delete ui; }

QString DialogSaveFile::currentFolder() const
{
    return ui->radioButtonLocal->isChecked() ? QString(kLocalDoc) : UsbStick::docFolder();
}

void DialogSaveFile::refreshListView(int mode)
{
    // Kept so that a change of folder can refill the list with the same filters.
    listMode = mode;
    const int n = DocFolderView::fill(ui->listViewFile, PanelPaths::resolve(currentFolder()),
                                      DocFolderView::nameFilters(mode, true));
    // In an empty folder the earlier preview and typed name stay.
    if (n > 0) {
        DocFolderView::selectRow(ui->listViewFile, 0);
        preview(ui->listViewFile->currentIndex());
    }
}

void DialogSaveFile::setEnterFileName(QString name) { ui->lineEdit->setText(name); }

void DialogSaveFile::setTitleTxt(QString title) { setWindowTitle(title); }

void DialogSaveFile::preview(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString name = PanelPaths::safeBaseName(index.data().toString());
    if (name.isEmpty())
        return;
    const QString hostPath = PanelPaths::resolve(currentFolder() + name);
    // If showDocument() refuses the file, the name in the line edit is left alone.
    if (DocFolderView::isPicture(name))
        DocFolderView::showPicture(ui->textEditView, hostPath);
    else if (!DocFolderView::showDocument(ui->textEditView, hostPath, !ui->radioButtonLocal->isChecked()))
        return;
    // baseName() stops at the first dot: "a.b.html" proposes "a".
    ui->lineEdit->setText(QFileInfo(name).baseName());
}

void DialogSaveFile::on_listViewFile_entered(const QModelIndex &index) { preview(index); }

void DialogSaveFile::on_listViewFile_clicked(const QModelIndex &index) { preview(index); }

void DialogSaveFile::step(bool forward)
{
    // There is no model until the list is first filled. Without a current entry the row is -1, so
    // stepping forward starts at the first row and stepping back at the last.
    const int n = ui->listViewFile->model() ? ui->listViewFile->model()->rowCount() : 0;
    const int row = DocFolderView::steppedRow(ui->listViewFile->currentIndex().row(), n, forward);
    if (row < 0) {
        ui->lineEdit->clear();
        return;
    }
    DocFolderView::selectRow(ui->listViewFile, row);
    preview(ui->listViewFile->currentIndex());
}

void DialogSaveFile::on_pushButtonLast_pressed() { step(false); }

void DialogSaveFile::on_pushButtonNext_pressed() { step(true); }

void DialogSaveFile::on_pushButtonSave_clicked()
{
    // The name stays a name: no folder part, no "..", nothing empty.
    const QString typed = ui->lineEdit->text().trimmed();
    const QString name = PanelPaths::safeBaseName(typed);
    // The typed text must come through safeBaseName() unchanged; a name it would alter is refused,
    // not silently corrected, and the dialog stays open.
    if (name.isEmpty() || name != typed || name.startsWith('.')) {
        MessageBoxService::warning(this, tr("警告"), tr("文件名无效,请重新输入!"));
        return;
    }
    // The panel path is sent unresolved, so the receiver has to resolve it.
    emit saveFile(currentFolder() + name, false);
    hide();
}

void DialogSaveFile::on_radioButtonLocal_released() { refreshListView(listMode); }

void DialogSaveFile::on_radioButtonUdisk_released()
{
    if (!QDir(PanelPaths::resolve(UsbStick::docFolder())).exists())
        MessageBoxService::warning(nullptr, tr("警告"), tr("U盘未插入或U盘根目录下的doc文件夹不存在!"));
    // Refilled even after the warning: a missing folder gives an empty list, so no local entries
    // remain under the stick's button.
    refreshListView(listMode);
}

void DialogSaveFile::on_pushButtonExit_pressed() { hide(); }
