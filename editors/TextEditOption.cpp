/*
 * Ties one message editor to the panel's buttons and keeps three things in step: the document in
 * m_editor, the parameter store behind sysPara, and the file name in m_currentPath. The bind
 * methods come first; without an editor or a store the steps that need it are skipped. Files enter
 * through onFileOpen, which chooses by editMode and file ending, and text leaves through saveFile.
 * Spacing passes through its dialog, from which onDialogLineSpaceAccepted fills store and
 * document. m_newAfterSave carries a "save, then start anew" request from maybeSave to
 * checkNewFileAppending, across a save dialog that does not block.
 */
#include "editors/TextEditOption.h"

#include "ui_TextEditOption.h"

#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/DialogFileOperation.h"
#include "editors/DialogFontSize.h"
#include "editors/DialogInsertVari.h"
#include "editors/DialogLineSpace.h"
#include "editors/DialogSaveFile.h"
#include "platform/FileTransfer.h"
#include "editors/MessageLayoutBound.h"
#include "editors/TextEditVariables.h"
#include "editors/TextMessageDocument.h"
#include "platform/ClockService.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "print/QBarCode.h"
#include "print/dlgQrCode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstring>

namespace {

using Doc = TextMessageDocument;

// Tells onFileOpen whether a path goes to openPicture or to openText. The comparison is
// case-sensitive, and .BMP is the one upper-case ending in the list.
bool isPicturePath(const QString &path)
{
    for (const char *suffix : {".gif", ".jpeg", ".jpg", ".bmp", ".BMP", ".png"})
        if (path.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

} // namespace

QString TextEditOption::fixedText(const char *field, size_t size)
{
    // The length search is bounded by the field size, so a field filled to its last byte, with no
    // zero in it, is read up to its end and not beyond.
    return QString::fromUtf8(field, qsizetype(qstrnlen(field, uint(size))));
}

// m_variables is built in the initialiser list, before the body runs. Its constructor receives a
// panel whose dialogs are still null and whose widgets are not set up, so it may keep the
// reference but not use them yet.
TextEditOption::TextEditOption(QWidget *parent)
    : QWidget(parent), ui(new Ui::TextEditOption), m_variables(std::make_unique<TextEditVariables>(*this))
{
    ui->setupUi(this);
    m_fileDialog = new DialogFileOperation;
    m_saveDialog = new DialogSaveFile;
    m_variDialog = new DialogInsertVari;
    m_fontDialog = new DialogFontSize;
    m_lineSpaceDialog = new DialogLineSpace;

    m_qrCode = new dlgQrCode;
    m_barCode = new QBarCode;
    // The close signals are tied to the two dialogs built here. setCodeDialog and setBarcodeDialog
    // exchange the callbacks alone, not these connections.
    connect(m_qrCode, &dlgQrCode::onQRCodeCloseNow, this, &TextEditOption::onQRCodeClose);
    connect(m_barCode, &QBarCode::onBarCodeClose, this, &TextEditOption::onBarCodeClose);
    m_qrDialog.dialog = m_qrCode;
    m_qrDialog.insertRequested = [this] { return (m_qrCode->flags & dlgQrCode::FlagInsert) != 0; };
    m_qrDialog.setInsertRequested = [this](bool on) {
        // Sets or clears the insertion bit and leaves the other flag bits as they are.
        m_qrCode->flags = quint8(on ? m_qrCode->flags | dlgQrCode::FlagInsert : m_qrCode->flags & ~dlgQrCode::FlagInsert);
    };
    // The callbacks capture the panel and not the store, so they use whatever store is bound when
    // they run. Before bindSysPara they do nothing.
    m_qrDialog.loadOptions = [this] {
        if (sysPara)
            m_qrCode->SetOption(&sysPara->para.qrOption);
    };
    m_qrDialog.storeOptions = [this] {
        if (sysPara)
            m_qrCode->GetOption(&sysPara->para.qrOption);
    };
    m_qrDialog.setCounterHidden = [this](bool hide) { m_qrCode->setCntCheckBoxHide(hide); };

    m_barDialog.dialog = m_barCode;
    m_barDialog.insertRequested = [this] { return bool(m_barCode->insertRequested); };
    m_barDialog.setInsertRequested = [this](bool on) { m_barCode->insertRequested = on; };
    m_barDialog.loadOptions = [this] {
        if (sysPara)
            m_barCode->SetOption(&sysPara->para.bcOption);
    };
    m_barDialog.storeOptions = [this] {
        if (sysPara)
            m_barCode->GetOption(&sysPara->para.bcOption);
    };
    m_barDialog.setNumberLineSize = [this](int pixelSize) { m_barCode->setFontSize(pixelSize); };
    m_barDialog.barcodeSize = [this](int *width, int *height, int *type) {
        // Zeroed first, so a value that GetOption2 does not fill in is reported as 0.
        bcPara_t para{};
        m_barCode->GetOption2(&para);
        *width = int(para.width);
        *height = para.height;
        *type = para.type;
    };
}

TextEditOption::~TextEditOption()
{
    // These dialogs have no parent widget, so nobody else deletes them. m_variables is destroyed
    // only after this body, when the dialogs and ui are already gone, so its destructor must not
    // reach for them.
    delete m_fileDialog;
    delete m_saveDialog;
    delete m_variDialog;
    delete m_fontDialog;
    delete m_lineSpaceDialog;
    delete m_qrCode;
    delete m_barCode;
    delete ui;
}

// --- binding ---------------------------------------------------------------------------------

void TextEditOption::bindText(QTextEdit *editor)
{
    m_editor = editor;
    // showDlg makes the same connections again; UniqueConnection keeps one signal from running its
    // slot twice.
    if (editor)
        connect(editor, &QTextEdit::textChanged, this, &TextEditOption::enableButtonSave, Qt::UniqueConnection);
    ui->bottonSave->setEnabled(false);
    connect(m_fileDialog, &DialogFileOperation::openFile, this, &TextEditOption::onFileOpen, Qt::UniqueConnection);
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &TextEditOption::onSaveASFile, Qt::UniqueConnection);
}

// Both code dialogs take the store on their own, so a new store has to come in here and not
// through the base class method, which would leave them with the previous one.
void TextEditOption::bindSysPara(SysPara *p)
{
    ParaSettingUI::bindSysPara(p);
    m_barCode->bindSysPara(p);
    m_qrCode->setSysPara(p);
}

void TextEditOption::bindStackWidget(QStackedWidget *optionStack, QStackedWidget *editorStack)
{
    m_optionStack = optionStack;
    m_editorStack = editorStack;
}

QLabel *TextEditOption::getLabelFontSize() const { return ui->labelFontSize; }
QLabel *TextEditOption::getLabelFontFamily() const { return ui->labFontFamily; }
QCheckBox *TextEditOption::getCheckBoxBold() const { return ui->checkBoxBold; }
QPushButton *TextEditOption::getPushButtonPreview() const { return ui->pushButtonPreview; }

// --- fonts -----------------------------------------------------------------------------------

int TextEditOption::editorDpi() const
{
    const int dpi = m_editor ? m_editor->logicalDpiX() : logicalDpiX();
    // setFontFormat divides by this value, so 0 must not get out.
    return dpi != 0 ? dpi : 1;
}

bool TextEditOption::boldChecked() const { return ui->checkBoxBold->isChecked(); }

int TextEditOption::fontPixelSize() const { return ui->labelFontSize->text().toInt(); }

void TextEditOption::enableButtonSave() { ui->bottonSave->setEnabled(true); }

// Applies the size, family and weight shown on the panel to the selection, or to the text typed
// next if nothing is selected. The labels are the source, so callers write them first.
void TextEditOption::setFontFormat()
{
    if (!m_editor)
        return;
    // A label without a number reads as 0. A size below the minimum falls back to the stored size,
    // and if that is too small or there is no store, to the minimum itself.
    double size = ui->labelFontSize->text().toDouble();
    if (size < Public::getMinFontPixelSize())
        size = sysPara ? sysPara->para.textFont3032 : 0;
    if (size < Public::getMinFontPixelSize())
        size = Public::getMinFontPixelSize();
    QTextCharFormat format;
    // Pixels become points at the editor's resolution: 16 pixels at 96 dpi give 16 * 72 / 96 = 12
    // points. currentCharFormatChanged does the reverse.
    format.setFontPointSize(size * 72 / editorDpi());
    format.setFontFamilies(QStringList{ui->labFontFamily->text()});
    // Plain text gets the lightest weight, as the stored messages carry it.
    format.setFontWeight(boldChecked() && size <= 16 ? QFont::Bold : QFont::Thin);
    m_editor->mergeCurrentCharFormat(format);
}

void TextEditOption::currentCharFormatChanged(const QTextCharFormat &format)
{
    const QFont font = format.font();
    // The panel's screen has 72 dots per inch: its point sizes are pixel sizes.
    const int size = qRound(font.pointSizeF() * editorDpi() / 72);
    if (sysPara)
        sysPara->para.textFont3032 = size;
    m_fontDialog->setValue(size);
    // Both weights that setFontFormat writes fall clearly on one side: Thin clears the box, Bold
    // ticks it. setChecked does not emit released, so on_checkBoxBold_released does not run and
    // change the text in return.
    ui->checkBoxBold->setChecked(font.weight() > QFont::Normal);
}

void TextEditOption::on_buttonSelectFont_pressed()
{
    showEditor();
    if (m_fontDialog->exec() != QDialog::Accepted)
        return;
    int size = 0;
    m_fontDialog->getValue(&size);
    const QString family = m_fontDialog->getFontFamily();
    ui->labFontFamily->setText(family);
    if (sysPara)
        sysPara->para.textFont3032 = size;
    ui->labelFontSize->setText(QString::number(size));
    // Has to follow both label changes, because setFontFormat takes size and family from the
    // labels and not from the dialog.
    setFontFormat();
    if (m_editor)
        m_editor->setFocus();
    emit fontSizeChange(size);
    emit switchBengalLanguage(family == QLatin1String("bangla"));
}

void TextEditOption::on_checkBoxBold_released()
{
    showEditor();
    setFontFormat();
    if (m_editor)
        m_editor->setFocus();
}

// --- spacing ---------------------------------------------------------------------------------

void TextEditOption::on_buttonLineSpace_clicked()
{
    showEditor();
    if (m_lineSpaceDialog->exec() != QDialog::Accepted)
        return;
    // Puts the dialog's values into the store, so it must run before the store is saved and before
    // lineSpace is packed into the register below.
    onDialogLineSpaceAccepted();
    if (sysPara)
        sysPara->saveParaToFile();
    if (m_editor)
        m_editor->setFocus();
    if (sysPara) {
        quint8 &alter = sysPara->para.printParaRegs.alterPrintEnable;
        // Bits 0 and 1 are kept and the line space goes into the bits above them: 0x07 with a line
        // space of 5 gives 0x03 | 0x14 = 0x17. Six bits are left for it, so 63 is the largest
        // value that fits.
        alter = quint8((alter & 0x03) | (sysPara->para.lineSpace << 2));
    }
}

// Takes the spacing from the dialog, not from the store, and writes it to both store and document.
// A caller with values of its own must first put them into the dialog with setValue.
void TextEditOption::onDialogLineSpaceAccepted()
{
    int lineSpace = 0, charSpace = 0;
    m_lineSpaceDialog->getValue(&lineSpace, &charSpace);
    if (sysPara) {
        sysPara->para.lineSpace = lineSpace;
        sysPara->para.charSpace = charSpace;
    }
    if (!m_editor)
        return;
    // One change over the whole document, so it is laid out once and not after every block.
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignBottom);
    format.setTopMargin(-1);
    // A line space of 3 gives a bottom margin of 2; a line space of 0 gives -1, the same as the
    // fixed top margin.
    format.setBottomMargin(lineSpace - 1);
    cursor.beginEditBlock();
    // Merging leaves other block properties alone. It still counts as an edit: the document
    // becomes modified and textChanged enables the save button, so callers that only reapply a
    // spacing have to restore these states.
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
    QFont font = m_editor->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, charSpace);
    m_editor->setFont(font);
}

void TextEditOption::onMbSetLineAndChar(int line_space, int char_space)
{
    // Values the spacing dialog has no button for come back from it as 0.
    if (sysPara) {
        sysPara->para.lineSpace = line_space;
        sysPara->para.charSpace = char_space;
    }
    m_lineSpaceDialog->setValue(line_space, char_space);
    // Reads the pair back from the dialog and overwrites what was stored above, so store and
    // document end up with the values the dialog returns.
    onDialogLineSpaceAccepted();
}

void TextEditOption::updateSysParaToZero()
{
    if (!sysPara)
        return;
    // The stored spacing laid over the message again is no change of the message: a save
    // just made stays a save.
    const bool modified = m_editor && m_editor->document()->isModified();
    // The button state is kept apart from the modified flag, because textChanged switches the
    // button on and setModified does not switch it back.
    const bool saveEnabled = ui->bottonSave->isEnabled();
    m_lineSpaceDialog->setValue(sysPara->para.lineSpace, sysPara->para.charSpace);
    onDialogLineSpaceAccepted();
    if (m_editor)
        m_editor->document()->setModified(modified);
    ui->bottonSave->setEnabled(saveEnabled);
}

void TextEditOption::updateSysParaToUI()
{
    if (!sysPara)
        return;
    SysParaRecord &p = sysPara->para;
    m_lineSpaceDialog->setValue(p.lineSpace, p.charSpace);
    onDialogLineSpaceAccepted();
    // Copied out of the record before opening, since onFileOpen rewrites or clears that very
    // field.
    const QString last = fixedText(p.lastMessagePath, sizeof(p.lastMessagePath));
    if (!last.isEmpty() && QFile::exists(PanelPaths::resolve(last))) {
        sysPara->paraFileName = last;
        onFileOpen(last, false);
    }
    // Comes after the opening on purpose: p refers to the live record, which loadParaFromFile may
    // have filled from the opened message.
    m_fontDialog->setValue(p.textFont3032);
}

// --- new, open -------------------------------------------------------------------------------

bool TextEditOption::maybeSave()
{
    // A path starting with ":/" is a Qt resource, which cannot be written, so no save is offered
    // for it.
    if (!m_editor || !m_editor->document()->isModified() || m_currentPath.startsWith(QLatin1String(":/")))
        return true;
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const int answer =
        MessageBoxService::showCustom(this, MessageBoxService::Information, tr("提示"), tr("文档已经改变，是否保存?"),
                                      {tr("保存"), tr("放弃保存"), cancel}, 0);
    if (answer == 0) {
        // Set before the save starts: a message without a path only opens the save dialog here,
        // and the flag has to last until its file name arrives.
        m_newAfterSave = true;
        on_bottonSave_clicked();
        return false;
    }
    return answer == 1;
}

void TextEditOption::newMessage()
{
    if (m_editor)
        m_editor->clear();
    // With an empty path the next save asks for a file name instead of overwriting the previous
    // message.
    m_currentPath.clear();
    emit fileNameChanged(QString());
}

void TextEditOption::on_bottonNew_pressed()
{
    showEditor();
    if (maybeSave())
        newMessage();
}

// Does not go through maybeSave, so the editor is emptied without a question.
void TextEditOption::onOpenNewFile() { newMessage(); }

void TextEditOption::on_pushButtonFile_pressed()
{
    // While a scene item is edited the list is the one of text mode, as the file goes into the
    // editor and not into the scene.
    m_fileDialog->refreshListView(m_itemEditMode ? 0 : editMode);
    m_fileDialog->exec();
}

void TextEditOption::showDlg()
{
    if (editMode != 1)
        return;
    if (m_editor)
        connect(m_editor, &QTextEdit::textChanged, this, &TextEditOption::enableButtonSave, Qt::UniqueConnection);
    connect(m_fileDialog, &DialogFileOperation::openFile, this, &TextEditOption::onFileOpen, Qt::UniqueConnection);
    ui->bottonSave->setEnabled(false);
    on_pushButtonFile_pressed();
}

void TextEditOption::showEditor()
{
    // After a preview or a start the preview stands where the editor was: what an editing
    // button changes is shown first.
    if (editMode == 0 && !m_itemEditMode)
        showPages(0);
}

// Both stacks are switched to the same index so that options and editor match. Page 0 goes with
// text mode, page 1 with dot picture mode.
void TextEditOption::showPages(int page)
{
    if (m_optionStack)
        m_optionStack->setCurrentIndex(page);
    if (m_editorStack)
        m_editorStack->setCurrentIndex(page);
}

void TextEditOption::storeLastMessagePath(const QString &path)
{
    if (!sysPara)
        return;
    char *field = sysPara->para.lastMessagePath;
    const size_t size = sizeof(sysPara->para.lastMessagePath);
    QString cut = path.left(int(size) - 1);
    QByteArray bytes = cut.toUtf8();
    // The first cut counts characters, but the field holds bytes. In a field of 10 bytes, five
    // characters of 3 bytes each take 15, so two are dropped and 9 bytes remain. Dropping
    // characters before encoding avoids ending in the middle of a UTF-8 sequence.
    while (bytes.size() > qsizetype(size) - 1) {
        cut.chop(1);
        bytes = cut.toUtf8();
    }
    // Clearing the whole field supplies the closing zero and removes the tail of a longer earlier
    // path. An empty path thus simply clears the record.
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

void TextEditOption::putHtml(const QString &html)
{
    if (!m_editor)
        return;
    m_editor->setHtml(html);
    Doc::loadPictures(m_editor->document(), html);
}

void TextEditOption::insertHtml(const QString &html)
{
    if (!m_editor)
        return;
    // Here the document stays, so the pictures are loaded before the text that refers to them goes
    // in, the reverse of putHtml.
    Doc::loadPictures(m_editor->document(), html);
    m_editor->insertHtml(html);
}

void TextEditOption::onFileOpen(QString filePath, bool insertFlag)
{
    // Names come from dialogs, stored records and remote parties: only the two document
    // folders are opened.
    const QString path = Doc::documentPath(filePath);
    if (path.isEmpty()) {
        qWarning() << "not a message file of the document folders:" << filePath;
        return;
    }
    switch (editMode) {
    case 1:
        if (path.endsWith(QLatin1String(".png")))
            emit PicfileNameOpen(path, insertFlag);
        else
            showPages(1);
        return;
    case 0:
        if (path.endsWith(QLatin1String(".xml"))) {
            // A scene is not opened in text mode; the remembered message is merely forgotten and
            // the editor keeps its content.
            storeLastMessagePath(QString());
            return;
        }
        if (isPicturePath(path))
            openPicture(path, insertFlag);
        else
            openText(path, insertFlag, true);
        if (insertFlag && m_editor)
            m_editor->setFocus();
        showPages(0);
        return;
    case 2:
        if (path.endsWith(QLatin1String(".xml"))) {
            storeLastMessagePath(QString());
            emit scenefileOpen(path, false);
            emit fileNameChanged(Doc::fileName(path));
            return;
        }
        // Outside item editing, scene mode has no use for text or pictures in the editor.
        if (!m_itemEditMode || !m_editor)
            return;
        if (isPicturePath(path))
            openPicture(path, insertFlag);
        else
            openText(path, insertFlag, false);
        if (insertFlag)
            m_editor->setFocus();
        return;
    default:
        return;
    }
}

void TextEditOption::openPicture(const QString &path, bool insertFlag)
{
    if (!m_editor)
        return;
    // Replacing or inserting html can change the current character format. It is restored at the
    // end so that typing goes on in the operator's font.
    const QTextCharFormat format = m_editor->currentCharFormat();
    if (insertFlag) {
        insertHtml(Doc::pictureTag(path));
    } else {
        putHtml(Doc::pictureTag(path));
        m_editor->moveCursor(QTextCursor::Start);
        m_editor->moveCursor(QTextCursor::EndOfLine);
    }
    m_editor->setCurrentCharFormat(format);
}

// All checks come before putHtml, so a refused or unreadable file leaves the editor's text and
// m_currentPath untouched. Inserting adds to the open message and changes neither its path nor its
// print record.
void TextEditOption::openText(const QString &path, bool insertFlag, bool fullOpen)
{
    QString html;
    if (Doc::tooLarge(path)) {
        MessageBoxService::warning(this, tr("警告"), tr("信息文件太大,无法打开: %1").arg(path));
        return;
    }
    if (!Doc::read(path, &html)) {
        MessageBoxService::warning(this, tr("警告"), tr("无法打开文件") + path);
        return;
    }
    // More than a print can show would cost a layout of seconds or minutes: refused as too
    // large, before anything of it reaches the editor.
    const auto refused = [this, &path](const QString &text) {
        const QString refusal = MessageLayoutBound::refusal(text);
        if (refusal.isEmpty())
            return false;
        qWarning().noquote() << "message refused:" << path << refusal;
        MessageBoxService::warning(this, tr("警告"), tr("信息文件太大,无法打开: %1").arg(path));
        return true;
    };
    if (!m_editor || refused(html))
        return;
    if (insertFlag) {
        if (MessageBoxService::warning(this, QStringLiteral("Application"),
                                       tr("是否确认将文件内容追加到打开的文件?"),
                                       MessageBoxService::Ok | MessageBoxService::Cancel)
            == MessageBoxService::Ok)
            insertHtml(html);
        return;
    }
    if (fullOpen) {
        updateFileVariWidth(html);
        if (refused(html))   // the widths the variables now take
            return;
    }
    putHtml(html);
    m_currentPath = path;
    if (sysPara) {
        // The name is set before the load, which works on the message's print record, and the last
        // path is stored after it, so that the loaded record carries it.
        sysPara->paraFileName = path;
        sysPara->loadParaFromFile();
        storeLastMessagePath(path);
    }
    emit fileNameChanged(Doc::fileName(path));
    m_editor->moveCursor(QTextCursor::Start);
    m_editor->moveCursor(QTextCursor::EndOfLine);
    if (fullOpen) {
        // The spacing of the message's print record, also when nobody preset the dialog.
        if (sysPara)
            m_lineSpaceDialog->setValue(sysPara->para.lineSpace, sysPara->para.charSpace);
        onDialogLineSpaceAccepted();
    }
    // An opened message is unchanged until the operator edits it.
    m_editor->document()->setModified(false);
}

// --- save ------------------------------------------------------------------------------------

void TextEditOption::openSaveDialog()
{
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &TextEditOption::onSaveASFile, Qt::UniqueConnection);
    m_saveDialog->refreshListView(editMode);
    // Returns at once. The chosen name comes later through onSaveASFile, so nothing after this
    // call may assume that the message is saved.
    m_saveDialog->show();
    m_saveDialog->setEnterFileName(QString());
}

void TextEditOption::on_bottonSave_clicked()
{
    if (editMode == 2) {
        if (m_itemEditMode) {
            // Item mode ends before the signal, so receivers that ask itemEditMode() already get
            // false.
            editItemModeDone();
            emit editItemDone();
        }
        return;
    }
    if (!m_currentPath.isEmpty()) {
        saveFile();
        // A successful save has already used the flag; clearing it again covers a save that
        // returned early.
        m_newAfterSave = false;
        return;
    }
    openSaveDialog();
}

void TextEditOption::on_buttonSaveAS_clicked() { openSaveDialog(); }

void TextEditOption::onSaveASFile(QString filename, bool)
{
    QString path = Doc::documentPath(filename);
    if (path.isEmpty()) {
        MessageBoxService::warning(this, tr("警告"), tr("文件名无效,请重新输入!"));
        return;
    }
    // "a" becomes "a.html" and "a.png" becomes "a.png.html", while "a.TXT" stays as it is.
    if (!path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        path += QLatin1String(".html");
    const QString previous = m_currentPath;
    // saveFile writes to m_currentPath, so the new name goes in first and the old one returns if
    // the save fails. After a success the path may already be empty, if a new message was started.
    m_currentPath = path;
    if (!saveFile())
        m_currentPath = previous;
}

void TextEditOption::copyStickPictures()
{
    const QString html = m_editor->toHtml();
    if (!html.contains(QLatin1String("<img src=\"/udisk/doc/")))
        return;
    for (const QString &name : Doc::stickPictures(html)) {
        if (MessageBoxService::information(this, tr("提醒"),
                                           tr("检测到有图片 %1 来自U盘，是否拷贝图片到本地?").arg(name),
                                           MessageBoxService::Ok | MessageBoxService::Cancel)
            != MessageBoxService::Ok)
            continue;
        const QString from = PanelPaths::inFolder(QLatin1String(Doc::StickFolder), name);
        const QString to = PanelPaths::inFolder(QLatin1String(Doc::LocalFolder), name);
        if (!FileTransfer::copyReplacing(from, to))
            MessageBoxService::warning(this, tr("警告"), tr("图片 %1 拷贝失败!").arg(name));
    }
    // putHtml loads the pictures of the rewritten html, so the copying has to be finished by now.
    putHtml(Doc::localisePictures(html));
}

bool TextEditOption::saveFile()
{
    if (!m_editor)
        return false;
    // Accepting turns "a.txt" into "a.txt.html". Declining does not stop the save; it goes on as
    // .txt.
    if (m_currentPath.endsWith(QLatin1String(".txt"))
        && MessageBoxService::warning(this, tr("警告"), tr("以.txt保存将丢失所有格式，你是否愿意保存为.html格式?"),
                                      MessageBoxService::Ok | MessageBoxService::Cancel)
            == MessageBoxService::Ok)
        m_currentPath += QLatin1String(".html");

    // Must precede the write, since it may replace the editor's html and the file has to receive
    // the result.
    copyStickPictures();

    QTextDocument *doc = m_editor->document();
    if (!Doc::write(doc, m_currentPath)) {
        // The work stays in the editor, unsaved; no new message is started over it.
        doc->setModified(true);
        ui->bottonSave->setEnabled(true);
        m_newAfterSave = false;
        MessageBoxService::warning(this, tr("警告"), tr("无法保存文件") + m_currentPath);
        return false;
    }
    doc->setModified(false);
    ui->bottonSave->setEnabled(false);
    if (sysPara) {
        sysPara->paraFileName = m_currentPath;
        storeLastMessagePath(m_currentPath);
        // The message's print record and the last-message path go to disk with the message.
        sysPara->saveParaToFile();
    }
    emit fileNameChanged(Doc::fileName(m_currentPath));
    // Last step, because it may empty both the editor and m_currentPath, which the lines above
    // still need.
    checkNewFileAppending();
    return true;
}

void TextEditOption::checkNewFileAppending()
{
    if (!m_newAfterSave)
        return;
    if (m_editor)
        m_editor->clear();
    m_currentPath.clear();
    emit fileNameChanged(QString());
    // Clearing the editor can reset its character format and removes the blocks that carried the
    // spacing, so both are applied again for the new message.
    setFontFormat();
    onDialogLineSpaceAccepted();
    m_newAfterSave = false;
}

// --- item edit mode, hidden value ------------------------------------------------------------

void TextEditOption::keepTextMessage()
{
    // A second call before showTextMessage is ignored; otherwise the item's text would replace the
    // kept message.
    if (!m_editor || m_textStashed)
        return;
    m_stashHtml = m_editor->toHtml();
    m_stashModified = m_editor->document()->isModified();
    m_textStashed = true;
}

void TextEditOption::showTextMessage()
{
    if (m_textStashed && m_editor) {
        putHtml(m_stashHtml);
        // putHtml counts as an edit and enables the save button, so both states are set after it.
        m_editor->document()->setModified(m_stashModified);
        ui->bottonSave->setEnabled(m_stashModified);
    }
    m_textStashed = false;
    m_stashHtml.clear();
    emit fileNameChanged(m_currentPath.isEmpty() ? QString() : Doc::fileName(m_currentPath));
}

void TextEditOption::SetHiddenValue(bool enable) { m_variDialog->EnableHiddenValue(enable); }

void TextEditOption::onEditItemMode()
{
    ui->bottonNew->setEnabled(false);
    ui->buttonSaveAS->setEnabled(false);
    ui->pushButtonPreview->setEnabled(false);
    ui->bottonSave->setText(tr("完成"));
    // From here the save button means "done": on_bottonSave_clicked ends the mode through
    // editItemModeDone, which has to undo each change made here.
    m_itemEditMode = true;
}

void TextEditOption::editItemModeDone()
{
    m_itemEditMode = false;
    ui->bottonNew->setEnabled(true);
    ui->buttonSaveAS->setEnabled(true);
    ui->pushButtonPreview->setEnabled(true);
    ui->bottonSave->setText(tr("保存"));
}

// --- variables -------------------------------------------------------------------------------

void TextEditOption::on_buttonInsertVari_pressed()
{
    showEditor();
    m_variables->insertVariable();
}
void TextEditOption::onQRCodeClose() { m_variables->onQRCodeClose(); }
void TextEditOption::onBarCodeClose() { m_variables->onBarCodeClose(); }
void TextEditOption::InsertBarCodeToEdit(QString path, int width, int height)
{
    m_variables->InsertBarCodeToEdit(path, width, height);
}

// --- normalisation ---------------------------------------------------------------------------

int TextEditOption::getSingleDigitWidth(int size)
{
    QFont font(size <= 11 ? QStringLiteral("osmert") : QStringLiteral("wenquanyi"));
    // Qt requires a pixel size above 0, hence the lower limit of 1.
    font.setPixelSize(qMax(1, size));
    font.setWeight(boldChecked() && size <= 16 ? QFont::Bold : QFont::Normal);
    // The letter spacing is left out of the digit width; panelMetrics hands charSpace over
    // separately.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
}

int TextEditOption::getDateVarWidth(int size, int kind)
{
    // The font whose digits are as high as the tag says: the size the print draws it in.
    const int c = Public::derivePixelSizeFromHeight(size - 1);
    QFont font(c <= 11 ? QStringLiteral("osmert") : QStringLiteral("wenquanyi"));
    font.setPixelSize(c);
    font.setWeight(boldChecked() && c <= 16 ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, sysPara ? sysPara->para.charSpace : 0);
    int s = 0;
    if (sysPara) {
        SysStatus &st = sysPara->status;
        s = sysPara->para.ExpirySplitMode;
        // Measuring has a side effect: kinds 1 and 2 also mark the date format as pending in the
        // status. Other kinds only measure.
        if (kind == 1) {
            st.expiryFormatPending = 1;
            st.expiryFormatNext = quint8(s);
        } else if (kind == 2) {
            st.curDateFormatPending = 1;
            st.curDateFormatNext = quint8(s);
        }
    }
    const QString format = Doc::dateFormat(s);
    const QString text = format.isEmpty() ? QString() : ClockService::instance().now().toString(format);
    // The width is that of the current date in the chosen format plus 4 pixels, so text 60 pixels
    // wide gives 64. An empty format gives just 4.
    return QFontMetrics(font).horizontalAdvance(text) + 4;
}

namespace {
TextMessageDocument::Metrics panelMetrics(TextEditOption *panel, QCheckBox *boldBox, SysPara *store)
{
    TextMessageDocument::Metrics m;
    m.bold = boldBox->isChecked();
    m.charSpace = store ? store->para.charSpace : 0;
    m.doubleWidth = store && store->status.doubleWidth != 0;
    // A tag's height is its number height + 1; its digits are drawn in the font of that
    // number height, as the glyph strips are.
    m.singleDigitWidth = [panel, boldBox](int tagHeight, bool bold) {
        // The width methods read the weight from the check box and take no argument for it, so a
        // bold variable ticks the box first. Nothing here unticks it, so later variables are
        // measured as bold too.
        if (bold)
            boldBox->setChecked(true);
        return panel->getSingleDigitWidth(Public::derivePixelSizeFromHeight(tagHeight - 1));
    };
    m.dateVarWidth = [panel, boldBox](int size, int kind, bool bold) {
        if (bold)
            boldBox->setChecked(true);
        return panel->getDateVarWidth(size, kind);
    };
    return m;
}
} // namespace

void TextEditOption::updateVariableFormat(QString &html, const QString &pattern)
{
    Doc::addCodeSteps(html, pattern);
}

void TextEditOption::updateNormalVarWidth(QString &html, const QString &pattern)
{
    Doc::Metrics m = panelMetrics(this, ui->checkBoxBold, sysPara);
    Doc::updateDigitWidths(html, pattern, m);
    // m is passed on as a variable because the call may set its bold flag. The box is ticked if
    // so, but not cleared otherwise, which keeps the operator's choice.
    if (m.bold)
        ui->checkBoxBold->setChecked(true);
}

void TextEditOption::updateProduceDateVarWidth(QString &html, QString pattern, int kind)
{
    Doc::Metrics m = panelMetrics(this, ui->checkBoxBold, sysPara);
    Doc::updateDateWidths(html, pattern, kind, m);
    if (m.bold)
        ui->checkBoxBold->setChecked(true);
}

void TextEditOption::updateFileVariWidth(QString &html)
{
    Doc::Metrics m = panelMetrics(this, ui->checkBoxBold, sysPara);
    // Changes the html in place before it reaches the editor; openText then checks its size again,
    // as the new widths can make the message larger.
    Doc::normalise(html, m);
    if (m.bold)
        ui->checkBoxBold->setChecked(true);
}
