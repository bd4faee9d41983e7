/*
 * Implements a text item that moves in whole dots and draws without its selection frame when
 * rendered into an image. An arrow key that reaches one item moves the scene's whole selection
 * through moveSelection, while a mouse drag is rounded to the grid on release.
 */
#include "editors/PicTextItem.h"

#include "editors/TextMessageDocument.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <cmath>

PicTextItem::PicTextItem(QGraphicsItem *parent) : QGraphicsTextItem(parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    // The style sheet applies to HTML set after it, so it has to be in place before setItemHtml.
    // With both margins at 0 the text starts at the item's origin.
    document()->setDefaultStyleSheet(QStringLiteral("p { margin: 0; }"));
    document()->setDocumentMargin(0);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

PicTextItem *asPicTextItem(QGraphicsItem *item)
{
    return item && item->type() == PicTextItem::Type ? static_cast<PicTextItem *>(item) : nullptr;
}

void PicTextItem::setItemHtml(const QString &html)
{
    // The document must hold the HTML before the pictures it names are loaded into it.
    setHtml(html);
    TextMessageDocument::loadPictures(document(), html);
}

void PicTextItem::setLetterSpacing(int dots)
{
    QFont f = font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, dots);
    setFont(f);
}

void PicTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The selection frame belongs to the screen; a render into an image (the print, the
    // preview picture) has no widget and gets the plain text.
    if (widget)
        return QGraphicsTextItem::paint(painter, option, widget);
    // The option is const, so the frame states are cleared in a copy.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plain, widget);
}

bool PicTextItem::moveSelection(int key)
{
    QPointF step;
    switch (key) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return false;
    }
    QGraphicsScene *s = scene();
    // An arrow key counts as handled even without a scene to move in.
    if (!s)
        return true;
    const QList<QGraphicsItem *> selected = s->selectedItems();
    for (QGraphicsItem *item : selected)
        item->moveBy(step.x(), step.y());
    if (!selected.isEmpty())
        s->update();
    return true;
}

void PicTextItem::keyPressEvent(QKeyEvent *event)
{
    moveSelection(event->key());
    QGraphicsTextItem::keyPressEvent(event);
}

// Rounding goes up on both axes: 3.2 becomes 4 and -3.2 becomes -3.
void PicTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A dragged item comes to rest on whole dots.
    setPos(std::ceil(pos().x()), std::ceil(pos().y()));
    if (scene())
        scene()->update();
    QGraphicsTextItem::mouseReleaseEvent(event);
}
