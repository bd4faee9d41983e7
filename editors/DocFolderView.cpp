/*
 * Fills a list view from a folder and shows an entry as picture, rich text or plain text. The
 * functions keep no state of their own; they work on the views passed in. showDocument() is the
 * longest path: size check, decodeHtml(), layout check, then the picture paths are adapted before
 * the text edit loads them.
 */
#include "editors/DocFolderView.h"

#include "editors/MessageLayoutBound.h"
#include "editors/TextMessageDocument.h"
#include "platform/PanelPaths.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextEdit>

QStringList DocFolderView::nameFilters(int mode, bool saveDialog)
{
    switch (mode) {
    case 0: {
        QStringList f{"*.html", "*.txt", "*.TXT", "*.jpeg", "*.gif", "*.jpg", "*.bmp", "*.BMP"};
        // Only the open list offers *.bin; in mode 1 the save dialog is likewise narrowed to
        // *.png.
        if (!saveDialog)
            f << "*.bin";
        return f;
    }
    case 1:
        return saveDialog ? QStringList{"*.png"}
                          : QStringList{"*.png", "*.jpeg", "*.gif", "*.jpg", "*.bmp", "*.BMP"};
    case 2:
        return {"*.xml"};
    default:
        return {"*.html", "*.bmp", "*.BMP", "*.jpg", "*.gif"};
    }
}

int DocFolderView::fill(QListView *view, const QString &hostFolder, const QStringList &filters)
{
    const QStringList names = QDir(hostFolder).entryList(
        filters, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    auto *model = new QStandardItemModel(view);
    for (const QString &name : names) {
        auto *item = new QStandardItem(name);
        item->setEditable(false);
        model->appendRow(item);
    }
    // setModel() does not free the previous model. It is deleted only after the view has let go of
    // it, and only if the view owns it. The new model starts without a current entry, so callers
    // select a row.
    QAbstractItemModel *old = view->model();
    view->setModel(model);
    if (old && old->parent() == view)
        delete old;
    return names.size();
}

int DocFolderView::steppedRow(int row, int count, bool forward)
{
    if (count <= 0)
        return -1;
    // With 5 rows, forward from 4 gives 0 and back from 0 gives 4. A row of -1, no current entry,
    // gives 0 or 4.
    if (forward)
        return (row + 1) % count;
    return row <= 0 ? count - 1 : row - 1;
}

QString DocFolderView::currentEntry(const QListView *view)
{
    const QModelIndex idx = view->currentIndex();
    return idx.isValid() ? idx.data().toString() : QString();
}

void DocFolderView::selectRow(QListView *view, int row)
{
    // The view must already have a model.
    const QModelIndex idx = view->model()->index(row, 0);
    view->setCurrentIndex(idx);
    view->scrollTo(idx);
}

bool DocFolderView::isPicture(const QString &name)
{
    for (const char *end : {".gif", ".jpeg", ".jpg", ".png", ".bmp", ".BMP"})
        if (name.endsWith(QLatin1String(end)))
            return true;
    return false;
}

void DocFolderView::showPicture(QTextEdit *view, const QString &hostPath)
{
    // A fresh document, so a picture rewritten under the same name is not shown from the cache.
    view->document()->clear();
    // toHtmlEscaped() leaves single quotes alone, but one would end the src attribute. They are
    // replaced after the escaping, or the & of &#39; would be escaped again.
    view->setHtml(QString("<img src='%1'/>").arg(hostPath.toHtmlEscaped().replace('\'', "&#39;")));
}

QString DocFolderView::decodeHtml(const QByteArray &data)
{
    // A byte order mark outranks any charset named in the text.
    if (const auto bom = QStringConverter::encodingForData(data)) {
        QStringDecoder dec(*bom);
        return dec(data);
    }
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:\\-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the header can be searched before its encoding
    // is known. Only the first 1024 bytes are looked at.
    const QRegularExpressionMatch m = charset.match(QString::fromLatin1(data.left(1024)));
    if (m.hasMatch()) {
        QStringDecoder dec(m.captured(1).toLatin1().constData());
        // An unknown charset name falls through to Latin-1.
        if (dec.isValid())
            return dec(data);
    }
    return QString::fromLatin1(data);
}

QString DocFolderView::resolveDocumentPaths(const QString &html)
{
    const QString root = PanelPaths::root();
    if (root.isEmpty())
        return html;
    // The lookbehind skips a folder that already follows a path: with root /tmp/panel,
    // '/home/dov/doc/a.png gets the prefix, but /tmp/panel/home/dov/doc/a.png does not get it
    // twice.
    static const QRegularExpression folders(QStringLiteral("(?<![\\w/.])(/home/dov/doc/|/udisk/doc/)"));
    QString out = html;
    out.replace(folders, root + "\\1");
    return out;
}

bool DocFolderView::showDocument(QTextEdit *view, const QString &hostPath, bool usbView)
{
    QFile f(hostPath);
    // A message too large to be opened is not previewed either.
    if (!f.open(QIODevice::ReadOnly) || f.size() > TextMessageDocument::MaxFileSize)
        return false;
    const QByteArray data = f.readAll();
    QString text = decodeHtml(data);
    if (Qt::mightBeRichText(text)) {
        if (!MessageLayoutBound::allowed(text)) {
            view->clear();   // nor one whose layout would cost more than a print can show
            return false;
        }
        if (usbView)
            text.replace(QLatin1String("/home/dov/doc/"), QLatin1String("/udisk/doc/"));
        view->document()->clear();
        view->setHtml(resolveDocumentPaths(text));
    } else {
        // Plain text is decoded anew from the bytes in the system's encoding, because decodeHtml()
        // falls back to Latin-1 when no charset is named.
        view->setPlainText(QString::fromLocal8Bit(data));
    }
    return true;
}
