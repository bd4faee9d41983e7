/*
 * Keeps a document's HTML in a child object of that document, so toHtml() runs again only after an
 * edit or a change of default font; a null document gives an empty string.
 */
#include "print/DocumentHtml.h"

#include <QTextDocument>

DocumentHtml::DocumentHtml(QTextDocument *doc) : QObject(doc), m_doc(doc)
{
    connect(doc, &QTextDocument::contentsChange, this, [this] { m_valid = false; });
}

QString DocumentHtml::of(QTextDocument *doc)
{
    if (!doc)
        return QString();
    auto *kept = doc->findChild<DocumentHtml *>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new DocumentHtml(doc);
    const QFont font = doc->defaultFont();
    if (!kept->m_valid || font != kept->m_font) {
        kept->m_html = doc->toHtml();
        kept->m_font = font;
        kept->m_valid = true;
    }
    return kept->m_html;
}
