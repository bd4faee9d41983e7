/*
 * Connects the buttons and keys of a dot-picture editor to one PicWidget, which holds the grid,
 * the cursor and the mode flags. Typed text and sampled variables both reach the grid through its
 * inputTxtDot(), with varCodes telling them apart. Two flags steer most slots: drawMode chooses
 * JPEG instead of PNG when saving, and fontEditMode turns Save into a save of the font library. An
 * empty fileName means that the picture has no file yet, so Save asks for a name first. The file
 * dialogs answer later by signal, so the state that their handlers read must be set before they
 * are shown.
 */
#include "editors/PicEdit.h"

#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/DialogFileOperation.h"
#include "editors/DialogInsertVari.h"
#include "editors/DialogLineSpace.h"
#include "editors/DialogSaveFile.h"
#include "editors/PicWidget.h"
#include "editors/Ui_PicEdit.h"
#include "platform/ClockService.h"
#include "platform/fpga/FpgaDigits.h"
#include "platform/MessageBoxService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QtEndian>

namespace {
// Both tables are indexed by the entry of the lattice box and must keep the same order. Entries 4
// and 5 are both 16 dots high and differ in their advance, 8 against 12.
const int kLatticeHeights[9] = {5, 7, 9, 12, 16, 16, 24, 24, 32};
const int kLatticeAdvance[9] = {5, 5, 6, 8, 8, 12, 24, 24, 24};

QString cancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// Reads the present value of counter types 7, 8 and 13, or 0 while no parameters are bound. Type 7
// lies at byte 8 of the calendar block; everything else but 13 is read at byte 12, so callers must
// pass no other types.
qint64 counterValue(const SysPara *para, int type)
{
    if (!para)
        return 0;
    const SysStatus &s = para->status;
    if (type == 13)
        return FpgaDigits::decode(s.cnt3ReadBack);
    const int at = type == 7 ? 8 : 12;
    return FpgaDigits::decode(qFromLittleEndian<quint32>(s.calendarReadBack + at));
}
} // namespace

PicEdit::PicEdit(QWidget *parent) : QWidget(parent), ui(new Ui_PicEdit)
{
    ui->setupUi(this);
    // The field just catches keystrokes; its text is moved to the grid and cleared after each
    // edit.
    ui->lineEditInputTxt->setFixedWidth(1);
    PicWidget *w = ui->widgetPic;
    connect(w, &PicWidget::picWidgetModify, this, &PicEdit::enableSaveButton);
    connect(w, &PicWidget::ShowKeybord, this, &PicEdit::showKeybord);
    connect(w, &PicWidget::rowColChanged, ui->label_ROWCOL, &QLabel::setText);
    connect(w, &PicWidget::currXYChanged, ui->label_CURXY, &QLabel::setText);
    // These four dialogs get no parent, so the destructor has to delete them.
    m_saveDialog = new DialogSaveFile;
    m_openDialog = new DialogFileOperation;
    m_variDialog = new DialogInsertVari;
    m_spaceDialog = new DialogLineSpace;
    flashTimer = new QTimer(this);
    // Slots run in the order they were connected, so this class updates flashEnabled before the
    // widget's own handler runs on the same tick.
    connect(flashTimer, &QTimer::timeout, this, &PicEdit::cursorFlash);
    connect(flashTimer, &QTimer::timeout, w, &PicWidget::cursorFlash);
    flashTimer->start(500);

    ui->pushButtonZKEdit->setEnabled(false);
    ui->scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->radioButtonCharCurrent->setChecked(true);
    w->charCursor = 1;
    ui->comboBoxLattice->setCurrentIndex(1);
    // Called directly because setCurrentIndex() gives no signal when the index is already 1, and
    // the font metrics must be set before the grid is built.
    on_comboBoxLattice_currentIndexChanged(1);
    ui->pushButtonSave->setEnabled(false);
    w->gridOn = 1;
    ui->checkBoxDrawGridEn->setChecked(true);
    w->drawMode = 0;
    w->initWidget(300, ui->spinBoxHeightPoint->value());
    w->setScale(3);
    w->resizeWidget(150, 8);
    showScale();
    std::fill(std::begin(varCodes), std::end(varCodes), 0);
    w->picSetHome();
    ui->labInserMode->setText(w->insertMode ? tr("插入模式") : tr("修改模式"));
    ui->label_Note->setText(tr("编辑现有的多字体文件\r\n请使用修改模式!!!"));
    ui->checkBoxControlChar->hide();
    ui->checkBoxBold->hide();
}

PicEdit::~PicEdit()
{
    delete m_saveDialog;
    delete m_openDialog;
    delete m_variDialog;
    delete m_spaceDialog;
    delete ui;
}

PicWidget *PicEdit::picWidget() const { return ui->widgetPic; }

bool PicEdit::pictureCarries(int type) { return (type >= 0 && type <= 9) || type == 13; }

// The pointer is not owned. Until it is set, counters read as 0, cursorFlash() does nothing and
// saving leaves the print parameters alone.
void PicEdit::bindSysPara(SysPara *para)
{
    sysPara = para;
    ui->widgetPic->bindSysPara(para);
}

void PicEdit::updateAuthorization(int auth)
{
    // Either of the two lowest bits is enough: 2 allows font editing, 4 does not. The save slot
    // tests the flag again, since the rights can change while the mode is on.
    fontEditAllowed = (auth & 3) != 0;
    ui->pushButtonZKEdit->setEnabled(fontEditAllowed);
}

void PicEdit::showScale() { ui->labelScaleLeval->setText(tr("放大倍数:%1").arg(ui->widgetPic->getScaleValue())); }

// The prefix must be a source text that the caller marked with QT_TRANSLATE_NOOP, or tr() finds no
// translation for it.
void PicEdit::showFileName(const QString &path, const char *prefix)
{
    ui->labelFileName->setText(tr(prefix) + QFileInfo(path).fileName());
}

// ---- typing and keys ----

void PicEdit::on_lineEditInputTxt_textEdited(const QString &txt)
{
    PicWidget *w = ui->widgetPic;
    // Clears the type that insertVariable() may have left here, so typed text is not passed on as
    // part of a variable.
    varCodes[0] = varCodes[1] = 0;
    w->boldFactor = quint8(qMin(ui->comboBoxBoldMul->currentIndex(), 2));
    w->inputTxtDot(txt, varCodes);
    // Emptied each time, so the next edit brings just the new characters. clear() does not emit
    // textEdited, so the slot is not entered again.
    ui->lineEditInputTxt->clear();
    if (w->fontEditMode)
        w->editText = txt;
}

void PicEdit::keyPressEvent(QKeyEvent *event)
{
    PicWidget *w = ui->widgetPic;
    w->fontHeight = w->lineHeight;
    switch (event->key()) {
    case Qt::Key_Backspace: w->picDelOneChar(); break;
    case Qt::Key_Return: w->ensureCurrPos(); break;
    case Qt::Key_Delete: w->picDelNextChar(); break;
    case Qt::Key_Home: w->picSetHome(); break;
    case Qt::Key_End: w->picSetEnd(); break;
    case Qt::Key_Left: on_pushButtonLeft_clicked(); break;
    case Qt::Key_Up: on_pushButtonUp_clicked(); break;
    case Qt::Key_Right: on_pushButtonRight_clicked(); break;
    case Qt::Key_Down: on_pushButtonDown_clicked(); break;
    default: break;
    }
}

void PicEdit::on_pushButtonLeft_clicked()
{
    PicWidget *w = ui->widgetPic;
    // The character cursor moves by a whole advance, 5 columns for a 7-dot font, the dot cursor by
    // one. Up and down do the same with the line height.
    w->currPositionMove(w->charCursor ? -w->charAdvance : -1, 0);
}

void PicEdit::on_pushButtonRight_clicked()
{
    PicWidget *w = ui->widgetPic;
    w->currPositionMove(w->charCursor ? w->charAdvance : 1, 0);
}

void PicEdit::on_pushButtonUp_clicked()
{
    PicWidget *w = ui->widgetPic;
    w->currPositionMove(0, w->charCursor ? -w->lineHeight : -1);
}

void PicEdit::on_pushButtonDown_clicked()
{
    PicWidget *w = ui->widgetPic;
    w->currPositionMove(0, w->charCursor ? w->lineHeight : 1);
}

void PicEdit::on_pushButtonHome_clicked() { ui->widgetPic->picSetHome(); }
void PicEdit::on_pushButtonEnd_clicked() { ui->widgetPic->picSetEnd(); }
void PicEdit::on_pushButtonDeleteChar_clicked() { ui->widgetPic->picDelOneChar(); }
void PicEdit::on_pushButtonStartInput_clicked() { ui->lineEditInputTxt->setFocus(); }
// This slot and the next read the same button, so either click leaves charCursor right.
void PicEdit::on_radioButtonCharCurrent_clicked() { ui->widgetPic->charCursor = ui->radioButtonCharCurrent->isChecked(); }
void PicEdit::on_radioButtonDotCurrent_clicked() { ui->widgetPic->charCursor = ui->radioButtonCharCurrent->isChecked(); }

void PicEdit::on_pushButtonInsertMode_clicked()
{
    PicWidget *w = ui->widgetPic;
    const bool wasOn = w->insertMode;
    w->insertMode = !w->insertMode;
    // The label names the new mode, hence the text is the opposite of wasOn.
    ui->labInserMode->setText(wasOn ? tr("修改模式") : tr("插入模式"));
}

void PicEdit::on_comboBoxLattice_currentIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, and the tables end at 8.
    if (index < 0 || index > 8)
        return;
    PicWidget *w = ui->widgetPic;
    w->fontHeight = quint8(kLatticeHeights[index]);
    w->fontIndex = index;
    w->lineHeight = quint8(w->lineGap + w->fontHeight);
    w->charAdvance = quint8(kLatticeAdvance[index]);
    if (w->fontHeight > w->getHeight())
        ui->spinBoxHeightPoint->setValue(w->fontHeight);
    // The line at the cursor has to fit as well: with a line height of 17 and the cursor at row
    // 10, a grid of 24 rows grows to 27.
    if (w->lineHeight + w->cursorRow > w->getHeight())
        w->resizeWidget(w->getWidth(), w->lineHeight + w->cursorRow);
    w->update();
    ui->lineEditInputTxt->setFocus();
}

void PicEdit::on_spinBoxHeightPoint_valueChanged(int value)
{
    ui->widgetPic->resizeWidget(ui->widgetPic->getWidth(), value);
}

void PicEdit::on_checkBoxDrawGridEn_clicked(bool checked)
{
    PicWidget *w = ui->widgetPic;
    w->gridOn = checked;
    w->resizeWidget(w->getWidth(), w->getHeight());
}

void PicEdit::on_pushButtonCharSpace_clicked()
{
    PicWidget *w = ui->widgetPic;
    m_spaceDialog->setValue(w->lineGap, w->charGap);
    if (m_spaceDialog->exec() != QDialog::Accepted)
        return;
    int line = 0, chr = 0;
    m_spaceDialog->getValue(&line, &chr);
    // Characters stay at least one column apart, while a line gap of 0 is accepted.
    w->charGap = quint8(qMax(chr, 1));
    w->lineGap = quint8(line);
    // lineHeight is derived from the gap and the font height, so it has to follow a change of
    // either.
    w->lineHeight = quint8(w->lineGap + w->fontHeight);
}

void PicEdit::on_pushButtonEnlarge_clicked()
{
    ui->widgetPic->enlargeDisplay();
    showScale();
}

void PicEdit::on_pushButtonReduce_clicked()
{
    ui->widgetPic->reduceDisplay();
    showScale();
}

// ---- variables ----

void PicEdit::on_pushButtonInsertVari_clicked()
{
    if (m_variDialog->exec() != QDialog::Accepted)
        return;
    int type = 0, digits = 0;
    m_variDialog->getValue(&type, &digits, nullptr);
    insertVariable(type, digits);
}

// Draws the variable's present value as digits and hands over its type, digit count and cell size
// in varCodes. The clock or counter value is a sample taken now.
void PicEdit::insertVariable(int type, int digits)
{
    PicWidget *w = ui->widgetPic;
    // The grid carries a variable's type in one nibble and its readers take only the digit
    // kinds; anything else would print as plain dots.
    if (!pictureCarries(type)) {
        MessageBoxService::information(this, tr("提示"), tr("点阵信息不能插入这种变量！"));
        return;
    }
    QFont font(Public::getFontFamily(w->fontHeight));
    font.setPixelSize(qMax(1, int(w->fontHeight)));
    font.setWeight(ui->checkBoxBold->isChecked() ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, w->charGap);
    const QFontMetrics metrics(font);
    // The letter spacing set above is part of this width, so a tenth of it is one digit cell with
    // its gap; the division drops the remainder.
    const int width = metrics.horizontalAdvance(QStringLiteral("0123456789"));
    const int ascentDescent = metrics.ascent() + metrics.descent();

    const QDateTime now = ClockService::instance().now();
    qint64 value = 0;
    int count = digits;
    switch (type) {
    case 0: value = now.date().year(); count = digits < 3 ? 2 : 4; break;
    case 1: value = now.date().month(); count = 2; break;
    case 2: value = now.date().day(); count = 2; break;
    case 3: value = now.date().weekNumber(); count = 2; break;
    case 4: value = now.time().hour(); count = 2; break;
    case 5: value = now.time().minute(); count = 2; break;
    case 6: value = now.time().second(); count = 2; break;
    // Counters keep the digit count that was asked for, whereas the calendar kinds fix their own.
    case 7: case 8: case 13: value = counterValue(sysPara, type); break;
    case 14: value = now.date().dayOfYear(); count = 3; break;
    default: value = 0; break;
    }
    // Reached by counters and type 9 with an unusable digit count; 0 or 9 becomes 4.
    if (count < 1 || count > 8)
        count = 4;
    // Padding fills up short values and right() cuts long ones: minute 7 becomes "07", and the
    // year 2031 with two digits becomes "31".
    QString sample = QString::number(value).rightJustified(count, QLatin1Char('0'));
    sample = sample.right(count);

    // Codes not set below keep this value, so nothing of an earlier variable remains.
    std::fill(std::begin(varCodes), std::end(varCodes), 32);
    if (insertedVars > 14)
        MessageBoxService::information(this, tr("提示"), tr("本条信息的变量超过规定数量！"));
    else
        ++insertedVars;
    varCodes[1] = type;
    varCodes[2] = count;
    varCodes[3] = width / 10;
    varCodes[4] = ascentDescent;
    varCodes[5] = w->charGap;
    w->boldFactor = quint8(qMin(ui->comboBoxBoldMul->currentIndex(), 2));
    // A digit count of 0 draws nothing, even for the kinds whose count was fixed above.
    if (digits != 0)
        w->inputTxtDot(sample, varCodes);
    ui->lineEditInputTxt->setFocus();
}

// ---- files ----

bool PicEdit::maybeSave()
{
    // A result of true tells the caller that it may drop the grid: nothing has changed, or the
    // user gave the changes up.
    if (!ui->widgetPic->isModified())
        return true;
    const int answer = MessageBoxService::showCustom(this, MessageBoxService::Information, tr("提示"), tr("图片已经改变，是否保存?"),
                                                     {tr("保存"), tr("放弃保存"), cancelText()}, 0);
    if (answer == 0) {
        // Saving may merely open the name dialog and return at once, so the grid cannot be cleared
        // here. The flag lets onSaveASFile() do that once the picture is written.
        newAfterSave = true;
        on_pushButtonSave_clicked();
        return false;
    }
    return answer == 1;
}

void PicEdit::newPicture()
{
    PicWidget *w = ui->widgetPic;
    w->initWidget(300, ui->spinBoxHeightPoint->value() + 1);
    // Without a name the next save asks for one and cannot go over the previous file.
    fileName.clear();
    ui->labelFileName->clear();
    showScale();
    insertedVars = 0;
    w->fontEditMode = 0;
    std::fill(std::begin(varCodes), std::end(varCodes), 0);
    w->drawMode = 0;
    w->charCursor = 1;
    w->cursorShown = 1;
    ui->lineEditInputTxt->setFocus();
}

void PicEdit::on_pushButtonNew_pressed()
{
    if (maybeSave())
        newPicture();
}

void PicEdit::on_pushButtonOpen_clicked()
{
    // Opening and importing share onFileOpen(), which reads this flag when the dialog answers.
    importMode = false;
    // Without this each click would add another connection, and onFileOpen() would run several
    // times for one file.
    disconnect(m_openDialog, &DialogFileOperation::openFile, nullptr, nullptr);
    connect(m_openDialog, &DialogFileOperation::openFile, this, &PicEdit::onFileOpen);
    m_openDialog->refreshListView(1);
    m_openDialog->show();
}

void PicEdit::on_pushButtonImport_clicked()
{
    importMode = true;
    disconnect(m_openDialog, &DialogFileOperation::openFile, nullptr, nullptr);
    connect(m_openDialog, &DialogFileOperation::openFile, this, &PicEdit::onFileOpen);
    m_openDialog->refreshListView(1);
    m_openDialog->show();
}

void PicEdit::onFileOpen(QString path, bool)
{
    PicWidget *w = ui->widgetPic;
    const bool png = path.endsWith(QLatin1String(".png"));
    // An import goes into the current picture and leaves fileName alone, so a later save still
    // goes to the file that was open.
    if (importMode) {
        if (png)
            w->insertImage(path, false);
        else
            w->insertImage1(path, false);
        return;
    }
    if (png) {
        w->loadImage(path, false);
        fileName = path;
    } else if (path.endsWith(QLatin1String(".jpg"))) {
        w->insertImage1(path, true);
        insertedVars = 0;
        w->fontEditMode = 0;
        std::fill(std::begin(varCodes), std::end(varCodes), 0);
        w->cursorShown = 1;
        // Makes a later save write JPEG again through saveImage1().
        w->drawMode = 1;
        fileName = path;
    } else {
        return;
    }
    w->setScale(3);
    showFileName(path, QT_TRANSLATE_NOOP("PicEdit", "文件名:)"));
    showScale();
    insertedVars = 0;
}

void PicEdit::EditCurrFile(QString path)
{
    ui->widgetPic->loadImage(path, false);
    // Loading is not an edit by the user, so the picture starts as unchanged.
    ui->widgetPic->modified = false;
    fileName = path;
    showFileName(path, QT_TRANSLATE_NOOP("PicEdit", "文件名:"));
    showScale();
    ui->pushButtonSave->setEnabled(true);
    insertedVars = 0;
}

void PicEdit::on_pushButtonSave_clicked()
{
    PicWidget *w = ui->widgetPic;
    if (w->fontEditMode) {
        if (!fontEditAllowed)
            return;
        QString error;
        // On failure the buttons and the font mode stay as they are, so the user can try again.
        if (!w->zkEditSave(&error)) {
            MessageBoxService::warning(this, tr("警告"), tr("字库保存失败: %1").arg(error));
            return;
        }
        ui->pushButtonOpen->setEnabled(false);
        ui->pushButtonSave->setEnabled(false);
        ui->pushButtonZKEdit->setText(tr("返回信息编辑"));
        // enableSaveButton() locked the box at the first change; with the character saved another
        // font may be chosen.
        ui->comboBoxLattice->setEnabled(true);
        return;
    }
    // The dialog does not block: the picture is written in onSaveASFile() when a name arrives.
    if (fileName.isEmpty()) {
        disconnect(m_saveDialog, &DialogSaveFile::saveFile, nullptr, nullptr);
        connect(m_saveDialog, &DialogSaveFile::saveFile, this, &PicEdit::onSaveASFile);
        m_saveDialog->refreshListView(1);
        m_saveDialog->setTitleTxt(tr("文件保存为..."));
        m_saveDialog->setEnterFileName(QString());
        m_saveDialog->show();
        return;
    }
    // Only the last suffix is dropped, so "a.b.png" keeps "a.b". The folder is replaced as well: a
    // picture opened elsewhere is saved into the document folder.
    const QString base = QFileInfo(fileName).completeBaseName();
    if (w->drawMode) {
        fileName = QStringLiteral("/home/dov/doc/") + base + QStringLiteral(".jpg");
        w->saveImage1(fileName);
    } else {
        fileName = QStringLiteral("/home/dov/doc/") + base + QStringLiteral(".png");
        w->saveImage(fileName);
    }
    ui->pushButtonSave->setEnabled(true);
    printThisFileNow(fileName);
}

void PicEdit::on_pushButtonSaveAs_clicked()
{
    disconnect(m_saveDialog, &DialogSaveFile::saveFile, nullptr, nullptr);
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &PicEdit::onSaveASFile);
    m_saveDialog->setTitleTxt(tr("文件另存为..."));
    m_saveDialog->refreshListView(1);
    m_saveDialog->setEnterFileName(QString());
    m_saveDialog->show();
}

void PicEdit::onSaveASFile(QString path, bool)
{
    PicWidget *w = ui->widgetPic;
    if (w->drawMode) {
        // Another suffix is kept and extended: "x.png" becomes "x.png.jpg", while "x.JPG" stays as
        // it is.
        if (!path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            path += QStringLiteral(".jpg");
        w->saveImage1(path);
        fileName = path;
        showFileName(path, QT_TRANSLATE_NOOP("PicEdit", "文件名:"));
    } else {
        if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            path += QStringLiteral(".png");
        w->saveImage(path);
        fileName = path;
        showFileName(path, QT_TRANSLATE_NOOP("PicEdit", "文件名:"));
        // A PNG picture also becomes the file named in the print parameters, and these are stored
        // before the user is asked about printing.
        if (sysPara) {
            sysPara->paraFileName = SysPara::dpnPanelPath(path);
            sysPara->savePrintParaToFile();
        }
        printThisFileNow(path);
    }
    // Finishes the request for a new picture that maybeSave() put off. It comes after the write,
    // since initWidget() sets the grid up afresh.
    if (newAfterSave) {
        w->initWidget(300, ui->spinBoxHeightPoint->value());
        fileName.clear();
        newAfterSave = false;
    }
}

void PicEdit::printThisFileNow(QString path)
{
    PicWidget *w = ui->widgetPic;
    // A drawing is not offered for printing; the editor goes back to an empty picture with
    // variables available again.
    if (w->drawMode) {
        ui->pushButtonInsertVari->show();
        w->drawMode = 0;
        newPicture();
        return;
    }
    const int answer = MessageBoxService::showCustom(this, MessageBoxService::Information, tr("提示"), tr("是否立即喷印当前的文件?"),
                                                     {tr("是"), tr("否"), cancelText()}, 0);
    // The file is announced before the tab changes; "no" and "cancel" both leave the user in the
    // editor.
    if (answer == 0) {
        emit openCurrentFile(path, false);
        emit setMainTabNow(0);
    }
}

// ---- font-library editing ----

void PicEdit::on_pushButtonZKEdit_clicked()
{
    PicWidget *w = ui->widgetPic;
    // One button enters and leaves the mode, and fontEditMode tells which way to go.
    if (!w->fontEditMode) {
        w->zkEditNow();
        w->drawMode = 1;
        // Save is disabled too, until the widget reports a change and enableSaveButton() turns it
        // on.
        for (QWidget *b : {static_cast<QWidget *>(ui->pushButtonNew), static_cast<QWidget *>(ui->pushButtonInsertVari),
                           static_cast<QWidget *>(ui->pushButtonOpen), static_cast<QWidget *>(ui->pushButtonSaveAs),
                           static_cast<QWidget *>(ui->pushButtonImport), static_cast<QWidget *>(ui->pushButtonSave),
                           static_cast<QWidget *>(ui->spinBoxHeightPoint)})
            b->setEnabled(false);
        ui->pushButtonSave->setText(tr("字库保存"));
        ui->pushButtonZKEdit->setText(tr("返回信息编辑"));
        ui->labelNote2->setText(tr("请选择字体,打开键盘并输入要编辑的字符"));
        w->fontEditMode = 1;
        return;
    }
    w->fontEditMode = 0;
    // The lattice box is in this list though not in the one above, because enableSaveButton() may
    // have locked it during font editing.
    for (QWidget *b : {static_cast<QWidget *>(ui->pushButtonNew), static_cast<QWidget *>(ui->pushButtonInsertVari),
                       static_cast<QWidget *>(ui->pushButtonOpen), static_cast<QWidget *>(ui->pushButtonSaveAs),
                       static_cast<QWidget *>(ui->pushButtonImport), static_cast<QWidget *>(ui->comboBoxLattice),
                       static_cast<QWidget *>(ui->spinBoxHeightPoint)})
        b->setEnabled(true);
    ui->pushButtonSave->setText(tr("保存"));
    ui->pushButtonZKEdit->setText(tr("字库编辑"));
    w->lineGap = 1;
    w->charCursor = 1;
    w->drawMode = 0;
    w->initWidget(30, w->lineHeight);
    // A fresh grid: a save must not go over the picture that was open before.
    fileName.clear();
    ui->labelFileName->clear();
    ui->labelNote2->setText(tr("点击光栅可打开键盘,点击空白处关闭"));
}

// Runs on each change of the grid. In font editing it also locks the lattice box, so the font
// cannot be switched under an unsaved character.
void PicEdit::enableSaveButton()
{
    ui->pushButtonSave->setEnabled(true);
    if (ui->widgetPic->fontEditMode)
        ui->comboBoxLattice->setEnabled(false);
}

void PicEdit::showKeybord()
{
    // Drawing needs no text input. Font editing sets drawMode as well but starts from a typed
    // character, hence its own test.
    if (!ui->widgetPic->drawMode || ui->widgetPic->fontEditMode)
        ui->lineEditInputTxt->setFocus();
}

void PicEdit::cursorFlash()
{
    if (!sysPara)
        return;
    PicWidget *w = ui->widgetPic;
    // 0 stops the flashing and 1 starts it; another value leaves it as it was and still lets the
    // hints run.
    if (sysPara->para.editMode == 0) {
        w->flashEnabled = 0;
        return;
    }
    if (sysPara->para.editMode == 1)
        w->flashEnabled = 1;
    if (!window() || !window()->isActiveWindow())
        return;
    // At 500 ms a tick, hints change at ticks 10, 20 and 30, five seconds apart. The next tick
    // resets the count, so a cycle takes 31 ticks or 15.5 seconds.
    if (++noteTick > 30) {
        noteTick = 0;
        return;
    }
    // Chooses between two sets of hints. The round is raised at tick 20, so tick 30 already uses
    // the other set: even, even, odd in the first cycle, then odd, odd, even.
    const bool odd = noteRound % 2 != 0;
    if (noteTick == 10) {
        ui->label_Note->setText(tr("按回车键(Enter)可增加新行. 选择字体，光栅会自动调整"));
        ui->labelNote2->setText(odd ? tr("选择［字体］可改变光标大小.") : tr("选择［绘图］方式，可以绘制任意图形"));
    } else if (noteTick == 20) {
        ui->label_Note->setText(tr("光标不匹配时，不能输入或删除."));
        ui->labelNote2->setText(odd ? tr("点击空白处可关闭键盘.") : tr("通过［字库编辑］功能，用户可以自定义新字符"));
        ++noteRound;
    } else if (noteTick == 30) {
        ui->label_Note->setText(tr("选择［文本模式］可切换到主界面编辑方式."));
        ui->labelNote2->setText(odd ? tr("点击光栅可打开键盘,点击空白处关闭键盘") : tr("使用［字库编辑］功能，用户可自己修改字形"));
    }
}
