#pragma once

#include <QGraphicsTextItem>
#include <QtGlobal>

// One rich-text item of a graphic scene: a small document placed on the dot grid (one scene
// unit is one print dot). Its text is edited in the main text editor, never in place.
// Condition and the two counter bounds travel with the item in the scene file; the print
// does not act on them. GUI thread only.
class PicTextItem : public QGraphicsTextItem {
public:
    enum { Type = UserType + 3 };   // 65539: the one item type every reader of a scene accepts

    explicit PicTextItem(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }

    // Sets the document from HTML and loads the pictures it names by panel path.
    void setItemHtml(const QString &html);
    // Gives the font its character spacing in dots (absolute spacing).
    void setLetterSpacing(int dots);
    // Moves every selected item of the scene by one dot for an arrow key; true when it was one.
    bool moveSelection(int key);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    quint8 Condition = 0;           // 1: shown only while counter 1 lies in the bounds below
    qint32 CatchStartValue = -1;    // lower bound, inclusive
    qint32 CatchValue = -1;         // upper bound, inclusive

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

// The item as a PicTextItem when its type says so, else null.
PicTextItem *asPicTextItem(QGraphicsItem *item);
