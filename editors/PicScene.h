#pragma once

#include <QGraphicsScene>

class QGraphicsView;

// The scene of a graphic-scene message: rich-text items on a dot grid, one scene unit per
// print dot, row 0 the top row of the print. While isdrawBackground is set the background
// shows the grid and a frame around the items. GUI thread only.
class PicScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit PicScene(QObject *parent = nullptr);

    bool isdrawBackground = false;

    // Places a new item (already in the scene): the only item goes to the scene point under
    // the view's top-left corner, any other 20 dots right of the item that was topmost
    // before it, on that item's row.
    void placeNewItem(QGraphicsItem *item, QGraphicsView *view);

public slots:
    void setIsdrawBackground(bool on);

signals:
    // After every background repaint, grid or not.
    void showTextWidthHeight();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
