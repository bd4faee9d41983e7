#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where an on-screen panel goes beside the field being edited: on the screen, clear of the
// field and of the buttons that finish the field's task (its dialog's, or its page's).
class PanelPlacement {
public:
    // Gap between the field and the panel.
    static constexpr int gap = 4;

    // The buttons around a field, in global coordinates.
    struct Buttons {
        QList<QRect> near;   // what finishes the field's task: its dialog's, or its page's beside it
        QList<QRect> far;    // the rest of its page
    };

    // size: the panel's own size; minHeight: the height it may shrink to when nothing
    // else keeps the field and the buttons clear (its own height: it never shrinks).
    // preferred: the spots to take first when they are clear, in order. Where no spot
    // leaves everything clear, the field stays clear first, then the near buttons, then
    // as many of the far ones as can be.
    static QRect place(const QRect &screen, const QSize &size, int minHeight, const QRect &field,
                       const Buttons &buttons, const QList<QPoint> &preferred);

    // The visible push buttons of the field's dialog, or of its page when the field sits
    // on a page of the window (those within reach of the field count as near).
    static Buttons buttonsOf(const QWidget *field);
    static constexpr int reach = 80;
    static QRect globalRect(const QWidget *w);

    // True when rect covers the field or one of its near buttons.
    static bool covers(const QRect &rect, const QRect &field, const Buttons &buttons);
};
