#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVector>

class QAbstractTextDocumentLayout;
class QTextDocument;

// The message document drawn into an image of the print's height, kept with the document
// between renders. What the layout reports as changed (the rectangles the editor itself
// repaints) is drawn again; the rest of the last picture stays. A change of the width, the
// default font, the block count or the place of any block draws it all again.
// GUI thread only.
class DocumentPicture : public QObject {
    Q_OBJECT
public:
    // The picture of doc, cols wide and rows high, on transparent white (0x00FFFFFF).
    static QImage draw(QTextDocument *doc, int cols, int rows);
    // The next draw of doc draws it all.
    static void forget(QTextDocument *doc);

private:
    explicit DocumentPicture(QTextDocument *doc);
    static DocumentPicture *of(QTextDocument *doc);
    void watchLayout();
    bool blocksMoved();
    QImage render(int cols, int rows);

    QTextDocument *m_doc;
    QPointer<QAbstractTextDocumentLayout> m_layout;
    QImage m_image;
    QRectF m_dirty;
    bool m_whole = true;
    QFont m_font;
    QVector<QRectF> m_blocks;
};
