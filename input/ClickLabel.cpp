/*
 * Reacts to whichever mouse button goes down, without waiting for release.
 */
#include "input/ClickLabel.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}
