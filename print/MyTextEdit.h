#pragma once

#include <QTextEdit>

// The rich-text editor in which text messages are typed: no wrapping, no margins, no drag
// and drop, no double-click selection; a press beyond the end of the text puts the cursor
// at the nearest character.
class MyTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit MyTextEdit(QWidget *parent = nullptr);

    // Key codes of the on-screen keyboard's own Left and Right keys.
    enum : int { PanelKeyLeft = 0x01001012, PanelKeyRight = 0x01001014 };

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};
