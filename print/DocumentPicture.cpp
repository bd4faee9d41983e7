/*
 * Keeps one picture per text document and redraws only what the layout reported as changed. The
 * static entry points find or create the helper that lives as a child of the document. Layout
 * signals gather a dirty rectangle or ask for a full redraw, and the next render uses up both. A
 * render finishes the layout first and compares block places after that, because only then is it
 * known how much has to be drawn.
 */
#include "print/DocumentPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr QRgb Background = 0x00FFFFFFu;

void clear(QImage &image, const QRect &r)
{
    // drawContents() paints over what is there, so the old pixels have to be overwritten directly.
    // The rectangle must lie inside the image.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, Background);
    }
}

} // namespace

DocumentPicture::DocumentPicture(QTextDocument *doc) : QObject(doc), m_doc(doc)
{
    connect(doc, &QTextDocument::documentLayoutChanged, this, [this] { watchLayout(); });
    watchLayout();
}

DocumentPicture *DocumentPicture::of(QTextDocument *doc)
{
    if (auto *picture = doc->findChild<DocumentPicture *>(QString(), Qt::FindDirectChildrenOnly))
        return picture;
    return new DocumentPicture(doc);
}

void DocumentPicture::watchLayout()
{
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    if (layout == m_layout)
        return;
    // m_layout is a QPointer and is null if the former layout was deleted, in which case its
    // connections are already gone.
    if (m_layout)
        disconnect(m_layout, nullptr, this, nullptr);
    m_layout = layout;
    m_whole = true;
    connect(layout, &QAbstractTextDocumentLayout::update, this, [this](const QRectF &r) { m_dirty |= r; });
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { m_whole = true; });
}

bool DocumentPicture::blocksMoved()
{
    // The loop goes on after the first difference, so the stored places are complete for the next
    // render.
    bool moved = m_blocks.size() != m_doc->blockCount();
    m_blocks.resize(m_doc->blockCount());
    int i = 0;
    for (QTextBlock b = m_doc->begin(); b.isValid() && i < m_blocks.size(); b = b.next(), ++i) {
        // Only the place counts: a line that grows or shrinks within the width is redrawn by
        // the layout's own report.
        QRectF r = m_layout->blockBoundingRect(b);
        r.setWidth(0);
        if (r != m_blocks[i]) {
            m_blocks[i] = r;
            moved = true;
        }
    }
    return moved;
}

QImage DocumentPicture::render(int cols, int rows)
{
    watchLayout();
    // Shaped glyphs stay with each line's layout, so a block that did not change is not
    // shaped again; lines outside the image are not drawn.
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next())
        if (QTextLayout *layout = b.layout(); layout && !layout->cacheEnabled())
            layout->setCacheEnabled(true);
    m_doc->idealWidth();   // the layout is complete and has told what it changed
    const QFont font = m_doc->defaultFont();
    // Called outside the condition below, where || could skip it and leave the stored places out
    // of date.
    const bool moved = blocksMoved();
    if (m_whole || moved || font != m_font || m_image.size() != QSize(cols, rows)) {
        m_image = QImage(cols, rows, QImage::Format_ARGB32);
        m_image.fill(Background);
        QPainter painter(&m_image);
        m_doc->drawContents(&painter, QRectF(0, 0, cols, rows));
    } else if (const QRect r = m_dirty.toAlignedRect() & m_image.rect(); !r.isEmpty()) {
        clear(m_image, r);
        QPainter painter(&m_image);
        m_doc->drawContents(&painter, QRectF(r));
    }
    m_whole = false;
    m_dirty = QRectF();
    m_font = font;
    return m_image;
}

QImage DocumentPicture::draw(QTextDocument *doc, int cols, int rows)
{
    if (!doc || cols <= 0) {
        // QImage is null at a width of 0, hence at least one column.
        QImage image(qMax(1, cols), rows, QImage::Format_ARGB32);
        image.fill(Background);
        return image;
    }
    return of(doc)->render(cols, rows);
}

void DocumentPicture::forget(QTextDocument *doc)
{
    if (doc)
        of(doc)->m_whole = true;
}
