/*
 * Sets up a rich-text editor with tight margins and decides where a mouse press puts the cursor. A
 * press past the text is resolved here by probing for the nearest character. Any other press goes
 * on to QTextEdit, after cursor keys have been sent if it was the left button.
 */
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

MyTextEdit::MyTextEdit(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentMargin(0);
    setLineWrapMode(QTextEdit::NoWrap);
    QTextCursor cursor = textCursor();
    QTextBlockFormat block = cursor.blockFormat();
    // The margin belongs to the block, not the document; blocks split off by Enter inherit it.
    block.setBottomMargin(0);
    cursor.setBlockFormat(block);
}

void MyTextEdit::dragEnterEvent(QDragEnterEvent *e) { e->ignore(); }
void MyTextEdit::dragMoveEvent(QDragMoveEvent *e) { e->ignore(); }
void MyTextEdit::dragLeaveEvent(QDragLeaveEvent *e) { e->ignore(); }
void MyTextEdit::mouseDoubleClickEvent(QMouseEvent *e) { e->ignore(); }

void MyTextEdit::mousePressEvent(QMouseEvent *e)
{
    const QPoint press = e->position().toPoint();
    const int end = document()->characterCount() - 1;   // position after the last character
    auto atEnd = [&](const QPoint &p) { return cursorForPosition(p).position() >= end; };

    // An empty document still counts one character, its final paragraph separator, so there is
    // nothing to search for below 2.
    if (document()->characterCount() >= 2 && atEnd(press)) {
        int x = press.x();
        int y = press.y();
        bool found = false;
        // Probes leftwards in steps of 8 pixels, then 5 pixels higher from the press column again.
        // A press at (200, 50) tests x = 200, 192, 184 and so on, then the same columns at y = 45.
        for (int up = 0; up < height() && y > 0 && !found; ++up) {
            x = press.x();
            for (int left = 0; left < width() && x > 0; ++left) {
                if (!atEnd(QPoint(x, y))) {
                    found = true;
                    break;
                }
                x -= 8;
            }
            if (!found)
                y -= 5;
        }
        if (found && x > 0 && y > 0) {
            // Only the row comes from the search; the column stays that of the press, so the
            // cursor lands at the line's end rather than at the probed character.
            setTextCursor(cursorForPosition(QPoint(press.x() + 8, y)));
            return;
        }
    }

    if (e->button() == Qt::LeftButton) {
        // The on-screen keyboard resets its composition on its own cursor keys.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        for (int key : {int(PanelKeyLeft), int(Qt::Key_Left), int(PanelKeyRight), int(Qt::Key_Right)}) {
            QKeyEvent cursorKey(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &cursorKey);
        }
    }
    // Runs after the keys, so the press decides the final cursor position even if they moved it.
    QTextEdit::mousePressEvent(e);
}
