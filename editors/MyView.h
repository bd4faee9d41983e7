#pragma once

#include <QGraphicsView>
#include <QtGlobal>

// The scene view of the main print screen. Arrow keys go to the scene (they move the
// selected items) instead of scrolling; zoom in steps of 1.61.
class MyView : public QGraphicsView {
    Q_OBJECT
public:
    explicit MyView(QWidget *parent = nullptr);

    // Magnifies one step (at most five steps above the start).
    void ZoomOut();
    // Shrinks one step, never back to the unmagnified scale.
    void ZoomIn();

    quint8 zoomLevel = 1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
