/*
 * Scales the view in counted steps and passes arrow keys to a PicScene.
 */
#include "editors/MyView.h"

#include "editors/PicScene.h"

#include <QCoreApplication>
#include <QKeyEvent>

MyView::MyView(QWidget *parent) : QGraphicsView(parent) {}

void MyView::ZoomOut()
{
    // From level 1 five steps reach 6, about 10.8 times the start.
    if (zoomLevel <= 5) {
        ++zoomLevel;
        scale(1.61, 1.61);
    }
}

void MyView::ZoomIn()
{
    if (zoomLevel > 2) {
        --zoomLevel;
        // The inverse of 1.61, so opposite steps cancel out.
        scale(0.621118, 0.621118);
    }
}

void MyView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (auto *s = qobject_cast<PicScene *>(scene()))
            QCoreApplication::sendEvent(s, event);
        // Without a PicScene the arrows do nothing.
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}
