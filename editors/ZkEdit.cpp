/*
 * Turns buttons, keys and dialog results into calls on the zkWidget grid, and keeps the path of
 * the picture being edited. An empty currentPath makes Save ask for a name, and the writing then
 * happens later, in onSaveASFile. newPending carries a New request across that wait, so that the
 * grid is cleared only after the save. importMode likewise holds the choice between open and
 * import until the file dialog is accepted.
 */
#include "editors/ZkEdit.h"

#include "editors/DialogSaveFile.h"
#include "editors/Ui_ZkEdit.h"
#include "editors/zkWidget.h"
#include "platform/MessageBoxService.h"
#include "input/MyFileDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

ZkEdit::ZkEdit(QWidget *parent) : QWidget(parent), ui(new Ui_ZkEdit)
{
    // Has to come first: the lines below use the widgets it creates. It also connects the on_...
    // slots by name, which is why only the other signals are connected here.
    ui->setupUi(this);
    connect(ui->widgetPic, &zkWidget::picWidgetModify, this, &ZkEdit::enableSaveButton);
    // clicked is sent for user clicks but not for setChecked(), so the two handlers can clear each
    // other's box without calling each other.
    connect(ui->checkBoxPicExpand, &QCheckBox::clicked, this, &ZkEdit::oncheckboxExpandClicked);
    connect(ui->checkBoxTrimPic, &QCheckBox::clicked, this, &ZkEdit::oncheckboxTrimPicClicked);
    ui->pushButtonSave->setEnabled(false);
    m_saveDialog = new DialogSaveFile;
}

ZkEdit::~ZkEdit()
{
    // Both dialogs are created without a parent, so they are deleted here; m_openDialog may still
    // be null, which delete accepts. Deleting ui frees only the pointer holder, as the widgets go
    // with this page.
    delete m_saveDialog;
    delete m_openDialog;
    delete ui;
}

zkWidget *ZkEdit::grid() const { return ui->widgetPic; }

void ZkEdit::showScale() { ui->labelScaleLeval->setText(tr("放大倍数:%1").arg(ui->widgetPic->getScaleValue())); }

// The size boxes follow the grid: growing from 12 to 13 columns shows 13. A width cut down to 0
// shows as 1, the lowest value of the box.
void ZkEdit::enableSaveButton(int w, int h)
{
    ui->pushButtonSave->setEnabled(true);
    ui->spinBoxWidthPoint->setValue(w);
    ui->spinBoxHeightPoint->setValue(h);
}

// Growing and cutting exclude each other. Both boxes may be off, and then the arrows only move the
// cursor.
void ZkEdit::oncheckboxExpandClicked(bool checked)
{
    if (checked)
        ui->checkBoxTrimPic->setChecked(false);
}

void ZkEdit::oncheckboxTrimPicClicked(bool checked)
{
    if (checked)
        ui->checkBoxPicExpand->setChecked(false);
}

void ZkEdit::on_pushButtonNew_pressed()
{
    if (ui->widgetPic->isModified()) {
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const int answer = MessageBoxService::showCustom(nullptr, MessageBoxService::Information, tr("提示"),
                                                         tr("图片已经改变，是否保存?"), {tr("保存"), tr("放弃保存"), cancel}, 0);
        if (answer == 0) {
            // Set before the call because the save may finish inside it, when a path is known, or
            // later through the dialog. Either way the saving code starts the new grid, so this
            // function returns.
            newPending = true;
            on_pushButtonSave_clicked();
            return;
        }
        // 0 means save and 1 means discard; any other answer leaves the picture as it is.
        if (answer != 1)
            return;
    }
    ui->widgetPic->initWidget(ui->spinBoxWidthPoint->value(), ui->spinBoxHeightPoint->value());
    // The new picture has no file yet, so the next Save asks for a name.
    currentPath.clear();
}

void ZkEdit::openDialogFor(bool import)
{
    importMode = import;
    // A fresh dialog each time means accepted is connected exactly once. The old one stays alive
    // until here, so its selection can still be read after it closes.
    delete m_openDialog;
    m_openDialog = new MyFileDialog;
    connect(m_openDialog, &QDialog::accepted, this, &ZkEdit::onOpenFIle_select);
    if (import)
        m_openDialog->showFileDialog(tr("导入文件"), QStringLiteral("/home/dov/doc/"),
                                     QStringLiteral("Picture files (*.png  *.jpeg *.jpg *.gif  *.bmp)"));
    else
        m_openDialog->showFileDialog(tr("打开文件"), QStringLiteral("/home/dov/doc/"),
                                     QStringLiteral("Picture files ( *.jpeg  *.bmp *.gif *.png *jpg)"));
}

void ZkEdit::on_pushButtonOpen_clicked() { openDialogFor(false); }
void ZkEdit::on_pushButtonImport_clicked() { openDialogFor(true); }

void ZkEdit::onOpenFIle_select()
{
    if (!m_openDialog)
        return;
    zkWidget *w = ui->widgetPic;
    for (const QString &file : m_openDialog->selectedFiles()) {
        // importMode is passed as keepSize: import fits the picture into the present grid, while
        // open takes the size from the picture.
        w->loadImage(file, importMode, QString(), nullptr);
        currentPath = file;
        ui->labelFileName->setText(file);
        showScale();
        // The grid can be 0 x 0 before its first use, but the boxes start at 1.
        ui->spinBoxHeightPoint->setValue(qMax(1, w->getHeight()));
        ui->spinBoxWidthPoint->setValue(qMax(1, w->getWidth()));
    }
}

void ZkEdit::prepareSaveDialog(const QString &title)
{
    // The save dialog is reused, so without this disconnect a second opening would leave two
    // connections and save twice.
    disconnect(m_saveDialog, &DialogSaveFile::saveFile, nullptr, nullptr);
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &ZkEdit::onSaveASFile);
    m_saveDialog->setTitleTxt(title);
    m_saveDialog->refreshListView(2);
    m_saveDialog->setEnterFileName(QString());
    m_saveDialog->show();
}

void ZkEdit::on_pushButtonSave_clicked()
{
    // Without a path this only opens the dialog; onSaveASFile finishes the job when the dialog
    // sends saveFile.
    if (currentPath.isEmpty()) {
        prepareSaveDialog(tr("图片保存为..."));
        return;
    }
    ui->widgetPic->saveImage(currentPath);
    ui->pushButtonSave->setEnabled(false);
    if (newPending) {
        ui->widgetPic->initWidget(ui->spinBoxWidthPoint->value(), ui->spinBoxHeightPoint->value());
        currentPath.clear();
        newPending = false;
    }
}

void ZkEdit::on_pushButtonSaveAs_clicked() { prepareSaveDialog(tr("图片另存为...")); }

void ZkEdit::onSaveASFile(QString fileName, bool)
{
    // Any other ending is replaced, keeping the folder: /a/b.c.png becomes /a/b.c.jpg. The test
    // ignores case, so .JPG stays.
    if (!fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        fileName = QFileInfo(fileName).path() + QLatin1Char('/') + QFileInfo(fileName).completeBaseName() + QStringLiteral(".jpg");
    ui->widgetPic->saveImage(fileName);
    ui->pushButtonSave->setEnabled(false);
    currentPath = fileName;
    ui->labelFileName->setText(fileName);
    if (newPending) {
        ui->widgetPic->initWidget(ui->spinBoxWidthPoint->value(), ui->spinBoxHeightPoint->value());
        currentPath.clear();
    }
    newPending = false;
}

// Takes grid steps, not pixels, and hides QWidget::move inside this class. y grows downwards, so
// up is -1. The option boxes are read at each press and decide whether the step grows, cuts or
// moves the cursor.
void ZkEdit::move(int dx, int dy)
{
    ui->widgetPic->currPositionMove(dx, dy, false, ui->checkBoxTrimPic->isChecked(), ui->checkBoxPicExpand->isChecked());
}

void ZkEdit::on_pushButtonUp_pressed() { move(0, -1); }
void ZkEdit::on_pushButtonDown_pressed() { move(0, 1); }
void ZkEdit::on_pushButtonLeft_pressed() { move(-1, 0); }
void ZkEdit::on_pushButtonRight_pressed() { move(1, 0); }
void ZkEdit::on_pushButtonEnsure_pressed() { ui->widgetPic->ensureCurrPos(); }

void ZkEdit::on_pushButtonEnlarge_pressed()
{
    ui->widgetPic->enlargeDisplay();
    showScale();
}

void ZkEdit::on_pushButtonReduce_pressed()
{
    ui->widgetPic->reduceDisplay();
    showScale();
}

void ZkEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return: on_pushButtonEnsure_pressed(); break;
    case Qt::Key_Up: on_pushButtonUp_pressed(); break;
    case Qt::Key_Down: on_pushButtonDown_pressed(); break;
    case Qt::Key_Left: on_pushButtonLeft_pressed(); break;
    case Qt::Key_Right: on_pushButtonRight_pressed(); break;
    // Other keys end here, since the event is not passed on to QWidget. That includes the keypad's
    // Enter, which is Key_Enter and not Key_Return.
    default: break;
    }
}
