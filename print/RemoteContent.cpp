/*
 * Turns content received from outside into the code picture and document that are printed.
 * JSON_UpdateDATA shows a whole task, modbusUpdateQRCode handles a text from the registers, and
 * UpdateDateTimeQRCode renews a code with date and time while printing. For a code, a dialog draws
 * the picture under one fixed name, the HTML naming it is set, and the picture resource is
 * replaced, in that order. A Modbus request is refused, acknowledged after a delay, or passed on
 * to startPrint.
 */
#include "print/RemoteContent.h"

#include "core/RunStatusLog.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/SceneEditOption.h"
#include "platform/ClockService.h"
#include "platform/SaveWorker.h"
#include "print/CodeElement.h"
#include "print/MyTextEdit.h"
#include "print/QBarCode.h"
#include "print/dlgQrCode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace {

enum : int { InAck = 0, HoldTextFirst = 1 };

// The document keeps pictures by name: the new code picture replaces the one it holds.
// (Set after the HTML: replacing the HTML drops the pictures a document holds.)
void refreshPicture(MyTextEdit *edit)
{
    QTextDocument *doc = edit->document();
    doc->addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(CodeElement::RemotePicture)),
                     CodeElement::remotePicture());
    doc->markContentsDirty(0, doc->characterCount());
}

// A field filled to its last byte has no terminator, so the search for the end stops at size.
QString fieldText(const char *field, int size) { return QString::fromUtf8(field, int(qstrnlen(field, uint(size)))); }

// Position of the remote picture in doc; -1 when it holds none.
int remotePicturePosition(const QTextDocument *doc)
{
    const QString name = QString::fromLatin1(CodeElement::RemotePicture);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat() && f.charFormat().toImageFormat().name() == name)
                return f.position();
        }
    return -1;
}

} // namespace

RemoteContent::RemoteContent(SysPara *sysPara, const Screen &screen, QObject *parent)
    : QObject(parent), m_sp(sysPara), m_screen(screen)
{
}

// The src must equal CodeElement::RemotePicture, the name under which refreshPicture and
// remotePicturePosition look for the picture.
QString RemoteContent::pictureTag() { return QStringLiteral("<img src=\"/home/dov/doc/modbusQR.bmp\" />"); }

QString RemoteContent::shortLinkPrefix() { return QStringLiteral("https://s.qrlink.cn/"); }

// One text shared by all instances, compared with each new one to recognise a repeated request.
QString &RemoteContent::lastReceiveContent()
{
    static QString text;
    return text;
}

// Each register carries one character in its low byte, and a zero ends the text: 0x0041, 0x0042, 0
// gives AB. The high byte is ignored.
QString RemoteContent::modbusText(const SysPara &sp)
{
    QByteArray bytes;
    for (int r = HoldTextFirst; r < HoldTextFirst + TextRegisters; ++r) {
        const char c = char(sp.modbusParas.get(r) & 0xff);
        if (c == 0)
            break;
        bytes += c;
    }
    return QString::fromLatin1(bytes);
}

QString RemoteContent::spanOpening() const
{
    const int size = m_screen.fontSize ? m_screen.fontSize() : 12;
    const int weight = m_screen.bold && m_screen.bold() ? 600 : 400;
    return QStringLiteral("<span style=\" font-family:'%1'; font-size:%2pt;font-weight:%3;\">")
        .arg(Public::getFontFamily(size)).arg(size).arg(weight);
}

// Success is judged by whether a picture exists, which works because the old one is removed first.
// The dialog's settings are then read back into the parameters.
bool RemoteContent::buildCode(const QString &text, bool barcode, bool qr)
{
    // A code that cannot be made leaves no picture: the last one is never printed for it.
    CodeElement::removeRemotePicture();
    if (text.isEmpty())
        return false;
    if (barcode) {
        m_screen.barCode->extSetText(text);
        m_screen.barCode->GetOption(&m_sp->para.bcOption);
    } else {
        m_screen.qrCode->extSetText(text, qr);
        m_screen.qrCode->GetOption(&m_sp->para.qrOption);
    }
    return !CodeElement::remotePicture().isNull();
}

void RemoteContent::JSON_UpdateDATA()
{
    if (!m_sp || !m_screen.textEdit)
        return;
    const JSON_DATA &task = m_sp->jsonData;
    const QString span = spanOpening();
    m_screen.textEdit->clear();
    // The printing content arrives with its character references in place.
    QString content = fieldText(task.PrintingContent, sizeof task.PrintingContent);
    // HTML folds runs of spaces, so they are made non-breaking.
    content.replace(' ', QStringLiteral("&nbsp;"));
    QString code = fieldText(task.QRCodeContent, sizeof task.QRCodeContent);
    if (code.startsWith(shortLinkPrefix()))
        code = QStringLiteral("www.") + code.mid(8);

    bool picture = true;
    // The code is left out by saving a 5 by 5 blank under its name, so the tag still finds a
    // picture.
    if (m_sp->para.removeCode) {
        QImage blank(5, 5, QImage::Format_Mono);
        blank.fill(1);
        CodeElement::saveRemotePicture(blank);
    } else {
        const bool barcode = m_screen.qrCode && (m_screen.qrCode->flags & dlgQrCode::FlagBarcode);
        picture = buildCode(code, barcode, true);
        if (!picture)
            RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "远程二维码生成失败"));
    }
    // The unique code is inserted as plain text and so is escaped, unlike the printing content.
    const QString unique = fieldText(task.ProductUniqueCode, sizeof task.ProductUniqueCode).toHtmlEscaped();
    QString html = span + content + QStringLiteral("</span>") + (picture ? pictureTag() : QString());
    html += m_sp->para.removeDigitCode ? span + QStringLiteral("&nbsp;</span>")
                                       : span + QStringLiteral("&nbsp;") + unique + QStringLiteral("</span>");
    m_screen.textEdit->insertHtml(html);
    refreshPicture(m_screen.textEdit);
    if (m_sp->para.editMode == 2) {
        if (m_screen.previewScene)
            m_screen.previewScene();
    } else if (m_screen.previewText) {
        m_screen.previewText();
    }
    if (m_screen.focusCaption)
        m_screen.focusCaption();
}

// Expects m_sp to be set. The refusal stands until runModbusText clears it for the next request.
void RemoteContent::refuseRemoteText(const QString &why)
{
    // Not done: the control loop does not acknowledge this request on the next product.
    m_sp->status.remoteCodeRefused = 1;
    RunStatusLog::instance().addLine(why);
}

// If handling a text leads back here, the inner call just sets m_queued. That flag is cleared
// before each run and the loop reads the registers again, so several arrivals during one run cost
// a single further run.
void RemoteContent::modbusUpdateQRCode()
{
    if (!m_sp)
        return;
    // A text that arrives while one is being handled waits; the newest text wins.
    if (m_busy) {
        m_queued = true;
        return;
    }
    m_busy = true;
    do {
        m_queued = false;
        runModbusText();
    } while (m_queued);
    m_busy = false;
}

// Mode 0 draws a code, mode 1 is refused, and other modes open the last scene again. Clearing the
// status values first keeps the answer to an earlier request from passing for this one.
void RemoteContent::runModbusText()
{
    SysPara &sp = *m_sp;
    sp.modbusStatus.set(InAck, 0);
    sp.status.remoteCodeAck = 0;
    sp.status.remoteCodeRefused = 0;
    // A delayed acknowledgement still waiting from an earlier request now finds another token and
    // does nothing.
    ++m_ackToken;
    const QString text = modbusText(sp);
    if (text.isEmpty()) {
        refuseRemoteText(QCoreApplication::translate("MainWindow", "获取DM码内容为空!"));
        return;
    }
    const int mode = sp.para.editMode;
    if (mode == 1) {
        refuseRemoteText(QCoreApplication::translate("MainWindow", "点阵图模式不能使用远程内容"));
        return;
    }
    RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "获取DM码内容:"));
    RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "receiveContent").arg(text));

    // Taken before the remembered text is cleared or replaced below.
    const bool same = text == lastReceiveContent();
    if (mode == 0) {
        const bool built = buildCode(text, false, false);
        m_screen.textEdit->clear();
        if (!built) {
            // The old code must not go on being printed for this request.
            m_screen.textEdit->setHtml(QString());
            // Forgotten so that a repeat of the earlier text is not taken as the same content.
            lastReceiveContent().clear();
            refuseRemoteText(QCoreApplication::translate("MainWindow", "DM码生成失败"));
            if (m_screen.printRunning && m_screen.printRunning() && m_screen.pausePrint)
                m_screen.pausePrint();
            return;
        }
        m_screen.textEdit->setHtml(pictureTag());
        refreshPicture(m_screen.textEdit);
        m_screen.textEdit->moveCursor(QTextCursor::End);
    }
    // A repeat does not call startPrint again, though in mode 0 its picture has been rebuilt
    // above. It is acknowledged after a delay, unless a newer request has raised the token.
    if (same) {
        RunStatusLog::instance().addLine(QCoreApplication::translate("MainWindow", "获取DM码内容跟上次相同"));
        const int token = m_ackToken;
        ClockService::instance().singleShot(200, this, [this, token] {
            if (token == m_ackToken && m_sp)
                m_sp->status.remoteCodeAck = 1;
        });
        return;
    }
    lastReceiveContent() = text;
    if (mode == 0) {
        if (m_screen.startPrint)
            m_screen.startPrint();
        return;
    }
    // Scene messages: the fields replace the markers of an "@" scene.
    stringListRecive = text.split(';', Qt::KeepEmptyParts);
    const QString path = fieldText(sp.para.lastMessagePath, sizeof sp.para.lastMessagePath);
    // Takes the part before the first dot: @label.v2.txt gives @label.
    const QString base = QFileInfo(path).fileName().section('.', 0, 0);
    if (!base.startsWith('@')) {
        refuseRemoteText(QCoreApplication::translate("MainWindow", "场景文件名不以@开头,不能使用远程内容"));
        return;
    }
    // The flag is up just while the scene file is opened and is lowered before printing starts.
    sp.status.remoteTextFlag = 1;
    if (m_screen.sceneFileOpen)
        m_screen.sceneFileOpen(path, false);
    sp.status.remoteTextFlag = 0;
    if (m_screen.startPrint)
        m_screen.startPrint();
}

// Avoids setting an unchanged message again. The shortcut needs the same document and HTML, no
// edit since, and a known picture position; otherwise the HTML is set anew and these are recorded
// for the next call.
void RemoteContent::showCodeMessage(const QString &html)
{
    MyTextEdit *edit = m_screen.textEdit;
    QTextDocument *doc = edit->document();
    if (doc == m_codeDoc && !m_codeDocEdited && html == m_codeHtml && m_codePicturePos >= 0) {
        // The message is the one set last time, unedited: only its picture is new. A picture
        // of the old size leaves the layout as it is and only its line is drawn again.
        const QUrl url(QString::fromLatin1(CodeElement::RemotePicture));
        const QImage old = doc->resource(QTextDocument::ImageResource, url).value<QImage>();
        const QImage picture = CodeElement::remotePicture();
        doc->addResource(QTextDocument::ImageResource, url, picture);
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        if (!old.isNull() && !picture.isNull() && old.size() == picture.size())
            emit layout->update(layout->blockBoundingRect(doc->findBlock(m_codePicturePos)));
        else
            doc->markContentsDirty(m_codePicturePos, 1);
        // The count includes the closing paragraph separator, so the last cursor position is one
        // less.
        if (edit->textCursor().position() != doc->characterCount() - 1)
            edit->moveCursor(QTextCursor::End);
        return;
    }
    edit->setHtml(html);
    refreshPicture(edit);
    edit->moveCursor(QTextCursor::End);
    // Another document needs its own watch, and the old connection is cut so its edits no longer
    // count.
    if (doc != m_codeDoc) {
        disconnect(m_codeDocWatch);
        m_codeDoc = doc;
        m_codeDocWatch = connect(doc, &QTextDocument::contentsChange, this, [this] { m_codeDocEdited = true; });
    }
    m_codeHtml = html;
    m_codePicturePos = remotePicturePosition(doc);
    // Reset last, because setHtml above reports a change of its own on a document already watched.
    m_codeDocEdited = false;
}

void RemoteContent::UpdateDateTimeQRCode(const QString &time)
{
    // Applies while printing, with qrInsertTime set and in mode 0; anything else leaves message
    // and picture alone.
    if (!m_sp || !m_screen.printRunning || !m_screen.printRunning() || !m_sp->para.qrInsertTime
        || m_sp->para.editMode != 0)
        return;
    // Run for every product: the code picture and the records are written by the save worker.
    SaveWorker::Background productSaves;
    const QString span = spanOpening();
    CodeElement::removeRemotePicture();
    const bool barcode = m_screen.qrCode && (m_screen.qrCode->flags & dlgQrCode::FlagBarcode);
    if (barcode) {
        // The text can be empty because with qrInsertTime set extSetText ignores it and the dialog
        // composes date and time itself; the QR dialog is handed time instead.
        m_screen.barCode->extSetText(QString());
        m_screen.barCode->GetOption(&m_sp->para.bcOption);
    } else {
        m_screen.qrCode->extSetText(time, m_sp->para.qrOption.codeType != 0);
        m_screen.qrCode->GetOption(&m_sp->para.qrOption);
    }
    const QString label = m_screen.barCode ? m_screen.barCode->getLabe_TxtString().toHtmlEscaped() : QString();
    showCodeMessage(span + label + QStringLiteral("&nbsp;</span>") + pictureTag());
    if (m_screen.startPrint)
        m_screen.startPrint();
}
