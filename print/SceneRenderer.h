#pragma once

#include <QCoreApplication>

#include "print/TextRenderer.h"

class QGraphicsScene;
class QImage;

// Turns a graphic scene into print data. Pass 1 draws the whole scene (the frame of
// reference is its items' bounding rectangle) and takes the dots, the shift-letter and the
// code markers; pass 2 draws each text item alone, takes its digit, code and date markers
// and pairs them with the placeholder tags of that item's HTML. The glyph strips, the date
// and shift elements and the codes are then built as for a text message. GUI thread only.
class SceneRenderer {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    SceneRenderer(SysPara *store, TextRenderer::Screen screen, QGraphicsScene *scene);

    // Scene colours: the shift letter is also pure magenta, the expiry marker is told by
    // its low 16 bits.
    static TextRenderer::Marker classify(QRgb argb);

    void render();

private:
    QImage drawRegion(const QRectF &source, int cols) const;
    void wholeScene(const QImage &image, int cols, int *markerRows);
    int itemMarkers(const QImage &image, int cols, int dx, int dy, int *markerRows);
    void warning(const QString &text);

    SysPara *m_store;
    TextRenderer::Screen m_screen;
    QGraphicsScene *m_scene;
    TextRenderer m_steps;
};
