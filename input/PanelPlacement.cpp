/*
 * Finds a spot for an on-screen panel by trying candidate rectangles and scoring what each would
 * cover. buttonsOf() first sorts the buttons around the field into near and far; place() then
 * takes the first candidate that covers nothing, or failing that the one with the lowest cost.
 * covers() is the cheaper test for a panel already on show. All rectangles are in global
 * coordinates, and since QRect's right() and bottom() are the last pixel inside, the sums add 1 to
 * get the edge.
 */
#include "input/PanelPlacement.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

int covered(const QRect &rect, const QList<QRect> &keepClear)
{
    int n = 0;
    for (const QRect &b : keepClear)
        n += rect.intersects(b) ? 1 : 0;
    return n;
}

QRect inside(const QRect &screen, QRect r)
{
    // For a screen 800 wide from 0 and a panel 203 wide, left is held to 0..597. A panel larger
    // than the screen would give an upper limit below the lower one, which std::clamp does not
    // allow; std::max then pins it to the left or top edge.
    r.moveLeft(std::clamp(r.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - r.height())));
    return r;
}

} // namespace

QRect PanelPlacement::globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

bool PanelPlacement::covers(const QRect &rect, const QRect &field, const Buttons &buttons)
{
    // Far buttons do not count, so covering one of them is no reason to move a visible panel.
    return rect.intersects(field) || covered(rect, buttons.near) > 0;
}

PanelPlacement::Buttons PanelPlacement::buttonsOf(const QWidget *field)
{
    Buttons out;
    if (!field)
        return out;
    // The dialog the field is in, or the page of the window's stack that holds it.
    const QWidget *form = field->window();
    const bool dialog = qobject_cast<const QDialog *>(form);
    if (!dialog) {
        // Climbs from the field to the innermost stacked widget and takes the page directly under
        // it. Without one, form stays the whole window.
        for (const QWidget *w = field; w && !w->isWindow(); w = w->parentWidget())
            if (qobject_cast<const QStackedWidget *>(w->parentWidget())) {
                form = w;
                break;
            }
    }
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        // findChildren() also descends into hidden pages and into child windows; neither matters
        // to this field. A button that contains the field cannot be kept clear of it either.
        if (!b->isVisible() || b == field || b->isAncestorOf(field) || b->window() != field->window())
            continue;
        if (!qobject_cast<const QPushButton *>(b) && !qobject_cast<const QToolButton *>(b))
            continue;
        const QRect r = globalRect(b);
        // In a dialog the distance is ignored. On a page, a field at (100, 100) sized 200 x 30
        // reaches from x 20 to 379 and y 20 to 209; a button touching that area is near.
        if (dialog || r.intersects(globalRect(field).adjusted(-reach, -reach, reach, reach)))
            out.near << r;
        else
            out.far << r;
    }
    return out;
}

QRect PanelPlacement::place(const QRect &screen, const QSize &size, int minHeight, const QRect &field,
                            const Buttons &buttons, const QList<QPoint> &preferred)
{
    QList<QSize> sizes{size};
    // A panel 305 high with a minimum of 200 gives 305, 295 and so on down to 205, and the step
    // below adds 200 itself. With the minimum equal to the height there is one size.
    for (int h = size.height() - 10; h >= minHeight; h -= 10)
        sizes << QSize(size.width(), h);
    if (sizes.last().height() > minHeight && minHeight > 0)
        sizes << QSize(size.width(), minHeight);

    // What a spot covers, worst first: the field, near buttons, far buttons.
    auto cost = [&](const QRect &r) {
        // Tuples compare from the left, so one covered field outweighs any number of buttons, and
        // one near button any number of far ones.
        return std::make_tuple(r.intersects(field) ? 1 : 0, covered(r, buttons.near), covered(r, buttons.far));
    };
    QRect best;
    std::tuple<int, int, int> bestCost{std::numeric_limits<int>::max(), 0, 0};
    auto consider = [&](const QRect &r) {
        const auto c = cost(r);
        // Strictly less, so among equal costs the earlier candidate wins: the larger size, then
        // the earlier spot.
        if (c < bestCost) {
            best = r;
            bestCost = c;
        }
        return c == std::make_tuple(0, 0, 0);
    };

    // Each height is tried over the whole screen before the panel is made shorter.
    for (const QSize &s : sizes) {
        QList<QRect> spots;
        if (s == size)
            for (const QPoint &p : preferred)
                spots << inside(screen, QRect(p, s));
        // Below the field, then above it; beside it for a panel narrower than the screen.
        const int below = field.bottom() + 1 + gap;
        // For a field top at 300 and a height of 213 this is 83: the panel ends at 295 and leaves
        // 4 rows free.
        const int above = field.top() - gap - s.height();
        QList<int> xs{field.left(), field.right() + 1 - s.width(), field.right() + 1 + gap,
                      field.left() - gap - s.width()};
        for (const QPoint &p : preferred)
            xs.prepend(p.x());
        // Only y has to fit. inside() may shift the panel sideways, but a vertical shift could
        // push it onto the field.
        for (int y : {below, above})
            for (int x : xs)
                if (y >= screen.top() && y + s.height() <= screen.bottom() + 1)
                    spots << inside(screen, QRect(x, y, s.width(), s.height()));
        // Beside the field the roles swap: x has to fit and y may be shifted.
        for (int x : {field.right() + 1 + gap, field.left() - gap - s.width()})
            if (x >= screen.left() && x + s.width() <= screen.right() + 1)
                spots << inside(screen, QRect(x, field.top(), s.width(), s.height()));
        for (const QRect &r : spots)
            if (consider(r))
                return r;
        // Anywhere else on the screen, nearest to the field first.
        QList<QRect> scan;
        for (int y = screen.top(); y + s.height() <= screen.bottom() + 1; y += 10)
            for (int x = screen.left(); x + s.width() <= screen.right() + 1; x += 10)
                scan << QRect(x, y, s.width(), s.height());
        // Steps of 10 can miss the right and bottom edges, so two opposite corners are added. They
        // also supply a candidate when the panel is larger than the screen and the loops yield
        // none.
        scan << inside(screen, QRect(screen.topLeft(), s)) << inside(screen, QRect(screen.bottomRight(), s));
        const QPoint c = field.center();
        std::stable_sort(scan.begin(), scan.end(), [c](const QRect &a, const QRect &b) {
            return (a.center() - c).manhattanLength() < (b.center() - c).manhattanLength();
        });
        for (const QRect &r : scan)
            if (consider(r))
                return r;
    }
    // Nothing was fully clear at any height, so the cheapest candidate seen is used.
    return best;
}
