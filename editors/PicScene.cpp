/*
 * Draws the dot grid behind the text items of a scene, sets new items beside existing ones and
 * filters the input that reaches them. An arrow key is handed to one selected PicTextItem when no
 * such item has the focus, and that item then moves the whole selection. Each background repaint
 * ends with a signal, which listeners can use to refresh what they show.
 */
#include "editors/PicScene.h"

#include "editors/PicTextItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

PicScene::PicScene(QObject *parent) : QGraphicsScene(parent) {}

void PicScene::placeNewItem(QGraphicsItem *item, QGraphicsView *view)
{
    const QList<QGraphicsItem *> all = items();
    // items() lists the topmost item first and already contains the new one, so a size of 1 means
    // it is alone.
    if (all.size() <= 1) {
        if (view)
            item->setPos(view->mapToScene(0, 0));
        return;
    }
    // Picks the top item that is not the new one. If that item is at x 40 and 50 wide, the new x
    // is 40 + 50 + 20 = 110.
    const QGraphicsItem *before = all.at(1) == item ? all.at(0) : all.at(1);
    item->setPos(before->scenePos().x() + before->boundingRect().width() + 20, before->scenePos().y());
}

void PicScene::setIsdrawBackground(bool on) { isdrawBackground = on; }

void PicScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    if (isdrawBackground) {
        const double left = rect.x(), top = rect.y();
        const double right = left + rect.width(), bottom = top + rect.height();
        QPen pen{QColor(Qt::lightGray)};
        // Width 0 is a cosmetic pen, one pixel wide at any zoom.
        pen.setWidth(0);
        painter->setPen(pen);
        // Counting outwards from 0 keeps the lines on whole units even when the exposed rectangle
        // starts at a fraction.
        if (top <= 0)
            for (int row = 0; row >= top; --row)
                painter->drawLine(QPointF(left, row), QPointF(right, row));
        if (bottom >= 0)
            for (int row = 0; row <= bottom; ++row)
                painter->drawLine(QPointF(left, row), QPointF(right, row));
        if (right >= 0)
            for (int col = 0; col <= right; ++col)
                painter->drawLine(QPointF(col, top), QPointF(col, bottom));
        if (left <= 0)
            for (int col = 0; col >= left; --col)
                painter->drawLine(QPointF(col, top), QPointF(col, bottom));
        pen.setColor(QColor(Qt::green));
        painter->setPen(pen);
        const QRectF items = itemsBoundingRect();
        painter->drawRect(QRectF(items.left(), items.top(), items.width(), 32));
    }
    emit showTextWidthHeight();
}

void PicScene::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys move the selection even when no item holds the keyboard focus (the pad's
    // First and Last select without focusing).
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!asPicTextItem(focusItem())) {
            for (QGraphicsItem *item : selectedItems()) {
                if (asPicTextItem(item)) {
                    // One delivery is enough, because the receiver moves the whole selection;
                    // sending the key to three selected items would move them three dots.
                    sendEvent(item, event);
                    return;
                }
            }
        }
        break;
    default:
        break;
    }
    QGraphicsScene::keyPressEvent(event);
}

void PicScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);
}

void PicScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void PicScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) { QGraphicsScene::mouseReleaseEvent(event); }
