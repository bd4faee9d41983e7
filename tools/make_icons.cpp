// Draws the program's own button icons and lamp pictures into a resources folder:
//   <out>/icon/<name>.png (and the window icon a9.ico) for the buttons and windows,
//   <out>/image/ALARM<Colour>.PNG and reset.png for the fault lamp row,
//   <out>/image/BarCode1.png, AH12.png, AH13.png, MIV12.png, MIV13.png for dialogs and pages.
// Every picture is built from plain shapes (letters too), so the output does not depend on the
// fonts of the machine that runs this, and no picture holds words.
//
//   make_icons <resources folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <QString>
#include <QTextStream>
#include <QtMath>

#include <functional>
#include <vector>

namespace {

// Turns a fixed list of drawing routines into image files below one folder. The pictures function
// pairs a relative path and a pixel size with a closure that paints the picture, and nothing is
// painted while the list is being built. Then main walks the list, and render hands the closure a
// painter on a fresh transparent image and saves the result. The helpers share the painter's
// state: many leave their own pen and brush set when they return, so a closure sets both again
// before drawing more of its own. Coordinates are absolute canvas units, so the numbers in a
// routine belong to the size listed with it.
const QColor Ink(0x2b, 0x2b, 0x2b);
const QColor Paper(0xff, 0xff, 0xff);
const QColor PaperShade(0xd9, 0xd9, 0xd9);
const QColor Blue(0x1f, 0x6f, 0xd0);
const QColor LightBlue(0xbf, 0xdc, 0xf7);
const QColor Green(0x2e, 0xa0, 0x43);
const QColor Red(0xd6, 0x32, 0x2c);
const QColor Orange(0xf0, 0x8a, 0x00);
const QColor Yellow(0xf5, 0xc4, 0x00);
const QColor FolderBack(0xd9, 0x9a, 0x1e);
const QColor FolderFront(0xf5, 0xc0, 0x4a);
const QColor Grey(0x9a, 0x9a, 0x9a);
const QColor KeyFace(0xee, 0xee, 0xee);
const QColor Skin(0xf2, 0xc3, 0x9b);

// Round caps and joins reach half the pen width past the end points: a 4 wide line from 29 to 41
// covers 27 to 43. Shapes near the canvas edge need that much room.
QPen outline(qreal width = 2.5, const QColor &colour = Ink)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    // The caller's pen and brush survive this call, unlike with most helpers below. The brush has
    // to be off because drawPath fills open paths as if they were closed, which would turn a
    // letter into a blob.
    p.save();
    p.setPen(outline(width, colour));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// ---- shapes on a 48 x 48 canvas ----------------------------------------------------------------

// Filled arrow from a to b: shaft of width w, head about twice as wide.
void arrow(QPainter &p, QPointF a, QPointF b, const QColor &fill, qreal w = 8)
{
    // The points a and b must differ, since a line of no length has no unit vector.
    const QLineF line(a, b);
    const QLineF unit = line.unitVector();
    const QPointF d = unit.p2() - unit.p1();
    // The direction turned by a quarter: for an arrow pointing right, d is (1, 0) and n is (0, 1),
    // which is downwards on screen. Adding and subtracting n gives the two sides of the arrow.
    const QPointF n(-d.y(), d.x());
    // The head is limited to 55 percent of the length so that short arrows keep a shaft. With
    // length 13 and w 5, as on the enter key, it is min(7.15, 8.5) = 7.15 long.
    const qreal head = qMin(line.length() * 0.55, w * 1.7);
    const qreal halfHead = w * 1.25;
    const QPointF base = b - d * head;
    // The outline runs from the tail along one side, round the tip and back; drawPolygon closes
    // the tail. The tip lies exactly on b, and only the pen goes beyond it.
    const QPolygonF poly{a + n * w / 2,        base + n * w / 2, base + n * halfHead, b,
                         base - n * halfHead, base - n * w / 2, a - n * w / 2};
    p.setPen(outline(2));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

// Sheet of paper with a folded corner, optionally ruled.
void document(QPainter &p, const QRectF &r, bool ruled = true)
{
    // The folded corner scales with the width and is equally high: a sheet 30 wide folds 9.6
    // units.
    const qreal fold = r.width() * 0.32;
    p.setPen(outline());
    p.setBrush(Paper);
    p.drawPolygon(QPolygonF{r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(),
                            r.bottomLeft()});
    // The sheet above was drawn without its corner; this shaded triangle is the flap lying inside
    // the cut.
    p.setBrush(PaperShade);
    p.drawPolygon(QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}});
    if (!ruled)
        return;
    // The grey pen stays set on return, so a caller that draws more outlines must choose its pen
    // again.
    p.setPen(outline(2, Grey));
    // The rules start under the fold and stop 3 units before the bottom edge. A sheet 38 high with
    // its top at 4 and a fold of 9.6 gets lines at 17.6, 23.6, 29.6 and 35.6; the next, at 41.6,
    // would be past the limit of 39.
    for (qreal y = r.top() + fold + 4; y < r.bottom() - 3; y += 6)
        p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
}

void folder(QPainter &p, const QRectF &r, bool open)
{
    p.setPen(outline());
    p.setBrush(FolderBack);
    // The tab takes 38 percent of the width, then slopes down 5 units to the top edge of the back.
    const qreal tab = r.width() * 0.38;
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    back.lineTo(r.left() + tab, r.top());
    back.lineTo(r.left() + tab + 4, r.top() + 5);
    back.lineTo(r.right(), r.top() + 5);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(FolderFront);
    // The open front leans to the right and reaches 3 units past r, so the caller must leave that
    // room beside the rectangle: with a right edge at 42 the flap ends at 45.
    if (open)
        p.drawPolygon(QPolygonF{{r.left() + 7, r.top() + 14}, {r.right() + 3, r.top() + 14}, {r.right() - 3, r.bottom()},
                                {r.left(), r.bottom()}});
    else
        p.drawRoundedRect(QRectF(r.left(), r.top() + 11, r.width(), r.height() - 11), 2, 2);
}

// Round badge in the lower right corner.
void badge(QPainter &p, const QColor &fill, const std::function<void(QPainter &)> &mark)
{
    // With the pen the disc covers 23 to 47 on both axes, just inside a 48 unit canvas. It is
    // opaque, so callers draw it after the rest of the picture. The mark is painted on top and has
    // to use the same fixed centre (35, 35).
    p.setPen(outline(2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(35, 35), 11, 11);
    mark(p);
}

void plusMark(QPainter &p)
{
    // The paper coloured strokes show up only against a coloured badge. With their caps they span
    // 27 to 43, inside the disc.
    p.setPen(outline(4, Paper));
    p.drawLine(QPointF(35, 29), QPointF(35, 41));
    p.drawLine(QPointF(29, 35), QPointF(41, 35));
}

void crossMark(QPainter &p)
{
    // The diagonals are about 11.3 units long, close to the 12 of the plus, so both marks look
    // equally heavy.
    p.setPen(outline(4, Paper));
    p.drawLine(QPointF(31, 31), QPointF(39, 39));
    p.drawLine(QPointF(39, 31), QPointF(31, 39));
}

// Circular arrow around c, drawn in the given colour.
void circularArrow(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal width)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    arc.arcMoveTo(box, 80);
    // Qt counts arc angles counterclockwise from three o'clock. The sweep therefore runs from 80
    // to 360 degrees and leaves the upper right 80 degrees open.
    arc.arcTo(box, 80, 280);
    stroke(p, arc, colour, width);
    // Head at the start of the arc, pointing along it.
    QPainterPath probe;
    // This path is never drawn; it only yields the coordinates of the point at 80 degrees on the
    // same circle, so the head sits exactly on the arc.
    probe.arcMoveTo(box, 80);
    const QPointF tip = probe.currentPosition();
    const qreal a = qDegreesToRadians(80.0);
    const QPointF along(-qSin(a), -qCos(a)); // direction of travel at the start, reversed
    // Unit vector from the centre outwards; the sine is negated because y grows downwards on the
    // canvas.
    const QPointF radial(qCos(a), -qSin(a));
    // The head scales with the stroke, not with the radius: a stroke of 2.5 gives h = 4 and a base
    // 8 units wide.
    const qreal h = width * 1.6;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip - along * h * 0.2 + radial * h, tip + along * h * 1.2, tip - along * h * 0.2 - radial * h});
}

// Radius 5.5 plus half the head's base of 4 stays within 9.6 units of the centre, so the mark fits
// the badge's radius of 11.
void refreshMark(QPainter &p) { circularArrow(p, QPointF(35, 35), 5.5, Paper, 2.5); }

void magnifier(QPainter &p, QPointF c, qreal r)
{
    // The handle goes first so that the lens covers its round inner cap. It ends at 1.75 r from
    // the centre on both axes: for r = 14 around 19 that is 43.5, or 47 with the cap.
    p.setPen(outline(7, Ink));
    p.drawLine(c + QPointF(r * 0.75, r * 0.75), c + QPointF(r * 1.75, r * 1.75));
    p.setPen(outline(3));
    // The lens is opaque and hides what was drawn beneath it, so anything meant to be seen through
    // it must be painted afterwards.
    p.setBrush(LightBlue);
    p.drawEllipse(c, r, r);
}

void floppy(QPainter &p, const QRectF &r)
{
    p.setPen(outline());
    p.setBrush(Blue);
    // All parts but the slot's insets are fractions of r, so the same code serves both the 36 and
    // the 34 unit disk.
    const qreal cut = r.width() * 0.18;
    p.drawPolygon(QPolygonF{r.topLeft(), {r.right() - cut, r.top()}, {r.right(), r.top() + cut}, r.bottomRight(),
                            r.bottomLeft()});
    p.setPen(outline(2));
    p.setBrush(PaperShade);
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.45, r.height() * 0.3));
    p.setBrush(Ink);
    // The slot is inset 3 units above and below within the plate, so r must be more than 20 high
    // to give it a positive height. At 36 high it is 10.8 - 6 = 4.8.
    p.drawRect(QRectF(r.left() + r.width() * 0.52, r.top() + 3, r.width() * 0.1, r.height() * 0.3 - 6));
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.5, r.width() * 0.7, r.height() * 0.5));
}

// Pencil with its tip at tip, its body going off at angle (degrees, clockwise from the +x axis).
void pencil(QPainter &p, QPointF tip, qreal angle, qreal length, qreal width)
{
    // Moving the origin to the tip and rotating lets the pencil be drawn lying along the x axis.
    // At an angle of -45 the body rises to the right. The restore at the end also brings back the
    // caller's pen and brush.
    p.save();
    p.translate(tip);
    p.rotate(angle);
    // The length must exceed the point and the eraser together, 2.1 times the width. A pencil of
    // length 30 and width 8 has a 10.4 point and a 6.4 eraser, leaving 13.2 for the body.
    const qreal point = width * 1.3;
    const qreal h = width / 2;
    const qreal eraser = width * 0.8;
    p.setPen(outline(2));
    p.setBrush(QColor(0xf5, 0xd8, 0xa0));
    p.drawPolygon(QPolygonF{{0, 0}, {point, -h}, {point, h}});
    p.setBrush(Ink);
    // Both coordinates shrink by the same 0.38, so the dark lead keeps to the slanted edges of the
    // wooden point.
    p.drawPolygon(QPolygonF{{0, 0}, {point * 0.38, -h * 0.38}, {point * 0.38, h * 0.38}});
    p.setBrush(Yellow);
    p.drawRect(QRectF(point, -h, length - point - eraser, width));
    p.setBrush(QColor(0xe8, 0x8a, 0x9a));
    p.drawRect(QRectF(length - eraser, -h, eraser, width));
    p.restore();
}

void keyCap(QPainter &p)
{
    // Two overlapping shapes give the key its depth: the darker one ends 6 units lower than the
    // face and shows as a lip. The face is centred on y = 21, and the arrows drawn on keys are
    // placed around that line.
    p.setPen(outline(2));
    p.setBrush(QColor(0xb8, 0xb8, 0xb8));
    p.drawRoundedRect(QRectF(3, 5, 42, 40), 7, 7);
    p.setBrush(KeyFace);
    p.drawRoundedRect(QRectF(3, 3, 42, 36), 7, 7);
}

void keyboard(QPainter &p, const QRectF &r)
{
    p.setPen(outline(2));
    p.setBrush(QColor(0x55, 0x55, 0x55));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(KeyFace);
    // One eighth of the width is the grid step, so the layout fits in height only if r is taller
    // than 4.1 steps. At 42 wide the step is 5.25 and the bottom of the lowest key lies 21.5 down,
    // inside the 24 units the callers give.
    const qreal key = r.width() / 8.0;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawRect(QRectF(r.left() + key * (1 + col), r.top() + key * (0.7 + row * 1.3), key * 0.75, key * 0.9));
    p.drawRect(QRectF(r.left() + key * 2, r.top() + key * 3.3, key * 4, key * 0.8));
}

// Backspace key: a pentagon pointing left with a cross in it.
void backspace(QPainter &p, const QColor &fill, const QColor &mark)
{
    p.setPen(outline());
    p.setBrush(fill);
    // The shape has fixed canvas coordinates; only its colours vary, which is how one drawing
    // serves both the delete and the backspace key.
    p.drawPolygon(QPolygonF{{4, 24}, {16, 10}, {44, 10}, {44, 38}, {16, 38}});
    p.setPen(outline(4, mark));
    p.drawLine(QPointF(23, 17), QPointF(35, 31));
    p.drawLine(QPointF(35, 17), QPointF(23, 31));
}

void sineWave(QPainter &p, const QRectF &r, const QColor &colour, qreal width, qreal periods = 1.5)
{
    QPainterPath wave;
    // Sixty straight pieces stand in for the curve, so at two periods there are 30 pieces to a
    // period, still smooth at icon size.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0;
        // The sine is subtracted so that the wave first rises on screen. It swings half the height
        // of r about the middle: a rectangle from 6 to 22 gives a swing of 8 around 14. The stroke
        // adds half its width outside that.
        const QPointF pt(r.left() + t * r.width(), r.center().y() - qSin(t * periods * 2 * M_PI) * r.height() / 2);
        // The first point has to be a move; a line there would start from the path's default
        // origin and add a stray stroke.
        i == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
    }
    stroke(p, wave, colour, width);
}

// ---- letters as strokes in a box --------------------------------------------------------------

QPointF at(const QRectF &r, qreal x, qreal y) { return {r.left() + x * r.width(), r.top() + y * r.height()}; }

QPainterPath letterA(const QRectF &r)
{
    // Letters are given as fractions of the box, (0, 0) being the top left and (1, 1) the bottom
    // right, so they stretch with it. The result is an open path for stroke, not a shape to fill.
    QPainterPath path;
    path.moveTo(at(r, 0, 1));
    path.lineTo(at(r, 0.5, 0));
    path.lineTo(at(r, 1, 1));
    // The second move starts the crossbar as a piece of its own. At 0.64 down the legs stand at
    // 0.18 and 0.82, so the bar stops 0.04 short of them and the stroke width closes the join.
    path.moveTo(at(r, 0.22, 0.64));
    path.lineTo(at(r, 0.78, 0.64));
    return path;
}

QPainterPath letterB(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(at(r, 0, 1));
    path.lineTo(at(r, 0, 0));
    path.lineTo(at(r, 0.55, 0));
    // A curve with both handles at 0.95 bulges to 0.85 at its middle; the lower bowl, with handles
    // at 1.05, reaches 0.925 and so comes out a little wider.
    path.cubicTo(at(r, 0.95, 0), at(r, 0.95, 0.47), at(r, 0.55, 0.47));
    path.lineTo(at(r, 0, 0.47));
    // The middle bar has just ended at the stem, so the path must go back to its right end before
    // the lower bowl begins.
    path.moveTo(at(r, 0.55, 0.47));
    path.cubicTo(at(r, 1.05, 0.47), at(r, 1.05, 1), at(r, 0.55, 1));
    path.lineTo(at(r, 0, 1));
    return path;
}

QPainterPath letterC(const QRectF &r)
{
    QPainterPath path;
    path.arcMoveTo(r, 45);
    // Running from 45 to 315 degrees leaves a quarter of the ellipse open, centred on the right.
    path.arcTo(r, 45, 270);
    return path;
}

QPainterPath letterSmallA(const QRectF &r)
{
    QPainterPath path;
    // The rectangle is built from its top left and bottom right points. The bowl fills the lower
    // 70 percent of the box, with the stem just to its right.
    path.addEllipse(QRectF(at(r, 0, 0.3), at(r, 0.8, 1)));
    path.moveTo(at(r, 0.85, 0.3));
    path.lineTo(at(r, 0.85, 1));
    return path;
}

QPainterPath omega(const QRectF &r)
{
    const QRectF ring(at(r, 0.08, 0), at(r, 0.92, 0.82));
    // The probe path only measures where the ring is cut, since the legs must drop straight down
    // from those two points.
    QPainterPath probe;
    probe.arcMoveTo(ring, -55);
    const QPointF right = probe.currentPosition();
    probe.arcMoveTo(ring, 235);
    const QPointF left = probe.currentPosition();
    QPainterPath path;
    path.moveTo(at(r, 1, 1));
    path.lineTo(right.x(), r.bottom());
    path.lineTo(right);
    // The arc begins exactly where the last line ended, so arcTo adds no connecting line. From -55
    // it sweeps 290 degrees to 235, leaving 70 degrees open at the bottom between the legs.
    path.arcTo(ring, -55, 290);
    path.lineTo(left.x(), r.bottom());
    path.lineTo(r.bottomLeft());
    return path;
}

QPainterPath abc(const QRectF &r)
{
    // The three letters and their gaps take 3.55 of the 3.6 parts. For a box 54 wide w is 15, and
    // from a left edge at 9 the A spans 9 to 24, the B starts at 28.5 and the C at 47.25, ending
    // at 62.25.
    const qreal w = r.width() / 3.6;
    QPainterPath path = letterA(QRectF(r.left(), r.top(), w, r.height()));
    path.addPath(letterB(QRectF(r.left() + w * 1.3, r.top(), w * 0.9, r.height())));
    path.addPath(letterC(QRectF(r.left() + w * 2.55, r.top(), w, r.height())));
    return path;
}

// ---- the pictures ----------------------------------------------------------------------------

using Draw = std::function<void(QPainter &)>;

// One output file. The path is relative to the resources folder, and its suffix selects the image
// format in render. The size in pixels is also the coordinate range of draw, because render
// applies no scaling.
struct Picture {
    QString path;
    QSize size;
    Draw draw;
};

void qrSymbol(QPainter &p, const QRectF &r)
{
    const int n = 21;
    // The side is divided into 21 modules; at 39 units a module is about 1.86 units.
    const qreal m = r.width() / n;
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(r.adjusted(-2, -2, 2, 2));
    p.setBrush(Ink);
    auto finder = [&](int cx, int cy) {
        p.setBrush(Ink);
        p.drawRect(QRectF(r.left() + cx * m, r.top() + cy * m, 7 * m, 7 * m));
        p.setBrush(Paper);
        p.drawRect(QRectF(r.left() + (cx + 1) * m, r.top() + (cy + 1) * m, 5 * m, 5 * m));
        p.setBrush(Ink);
        p.drawRect(QRectF(r.left() + (cx + 2) * m, r.top() + (cy + 2) * m, 3 * m, 3 * m));
    };
    // The eyes are 7 modules wide, so starting at 14 puts them against the far edge of the 21.
    finder(0, 0);
    finder(14, 0);
    finder(0, 14);
    // The dots carry no data; they come from a small pseudo-random generator. The constant seed
    // makes the pattern the same on each run.
    quint32 seed = 0x2545F491u;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The excluded corners are 8 modules, one more than an eye, which keeps a light border
            // around it: on the left columns 0 to 7, on the right 13 to 20.
            const bool inFinder = (x < 8 && y < 8) || (x > 12 && y < 8) || (x < 8 && y > 12);
            // The generator steps for the skipped corners as well, so a module's colour depends
            // only on its place in the scan. The unsigned product wraps at 32 bits, as intended
            // for such a generator.
            seed = seed * 1664525u + 1013904223u;
            // A high bit is used because the lowest bit of this generator merely alternates:
            // multiplier and increment are both odd.
            if (!inFinder && (seed >> 28) & 1)
                p.drawRect(QRectF(r.left() + x * m, r.top() + y * m, m, m));
        }
    p.setPen(outline(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-2, -2, 2, 2));
}

void barcodeSymbol(QPainter &p, const QRectF &r)
{
    p.setPen(outline(2));
    p.setBrush(Paper);
    p.drawRect(r);
    static const int widths[] = {2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 1, 1, 2, 3, 1, 1, 2, 1};
    const qreal unit = (r.width() - 8) / 45.0;
    qreal x = r.left() + 4;
    // The widths are read as bar, gap, bar and so on, beginning with a bar; x moves on past gaps
    // too, though nothing is drawn for them.
    bool bar = true;
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int w : widths) {
        if (x + w * unit > r.right() - 4)
            break;
        if (bar)
            p.drawRect(QRectF(x, r.top() + 4, w * unit, r.height() - 8));
        x += w * unit;
        bar = !bar;
    }
}

// Fault lamp: a filled circle with a dark rim and a soft highlight.
Draw lamp(const QColor &colour)
{
    // The colour is captured by value because the closure runs long after this function has
    // returned.
    return [colour](QPainter &p) {
        const QPointF c(20, 20);
        // The bright centre lies up and to the left of the circle's centre. The far rim is about
        // 25 units away from it, beyond the gradient's radius of 20, and there Qt keeps the last,
        // darkest colour.
        QRadialGradient g(QPointF(15, 14), 20);
        g.setColorAt(0, colour.lighter(150));
        g.setColorAt(0.55, colour);
        g.setColorAt(1, colour.darker(140));
        p.setPen(outline(2.5, QColor(0x30, 0x30, 0x30)));
        p.setBrush(g);
        p.drawEllipse(c, 17.5, 17.5);
        p.setPen(Qt::NoPen);
        // Translucent white, so the highlight takes on the tint of the lamp under it.
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QRectF(10, 8, 12, 8));
    };
}

// Print button face: a symbol in the middle of a 90 x 50 picture, drawn over the button colour.
enum class Face { Normal, Disabled, Active };

Draw printFace(Face face, const std::function<void(QPainter &)> &symbol)
{
    return [face, symbol](QPainter &p) {
        // The translucent disc has to come before the pen and brush are chosen below, because it
        // changes both.
        if (face == Face::Active) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawEllipse(QPointF(45, 25), 24, 24);
        }
        const QColor fill = face == Face::Disabled ? QColor(0xc8, 0xc8, 0xc8) : Paper;
        const QColor rim = face == Face::Disabled ? Grey : Ink;
        // The symbol functions set neither pen nor brush and depend on these. That is how one
        // symbol serves the normal, disabled and active faces.
        p.setPen(outline(3, rim));
        p.setBrush(fill);
        symbol(p);
    };
}

// Uses the pen and brush already set by printFace. The triangle's centre of mass is at x = 44, so
// it looks centred in a picture 90 wide although its box is not.
void playSymbol(QPainter &p) { p.drawPolygon(QPolygonF{{35, 8}, {62, 25}, {35, 42}}); }

void stopSymbol(QPainter &p) { p.drawRoundedRect(QRectF(30, 10, 30, 30), 4, 4); }

// Background of the pause button, under its two-line caption: orange with faint pause bars.
void pauseBackground(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 63);
    g.setColorAt(0, Orange.lighter(125));
    g.setColorAt(1, Orange);
    // The fill and the gradient are written out for 98 x 63, so they must change together with the
    // size listed in pictures.
    p.fillRect(QRectF(0, 0, 98, 63), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa0, 0x50, 0x00, 45));
    // The two bars run from 33 to 44 and from 54 to 65, evenly placed about the middle at 49.
    p.drawRoundedRect(QRectF(33, 6, 11, 51), 3, 3);
    p.drawRoundedRect(QRectF(54, 6, 11, 51), 3, 3);
}

// Dot-matrix letter with its height and width marked: what the height and width settings change.
void charSizeDiagram(QPainter &p)
{
    static const char *rows[] = {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"};
    const qreal dot = 10;
    const QPointF origin(22, 10);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            // Unset dots are painted pale instead of being left out, so the whole 5 x 7 grid that
            // the arrows measure stays visible.
            p.setBrush(rows[y][x] == '#' ? Ink : QColor(0xe2, 0xe2, 0xe2));
            p.drawEllipse(origin + QPointF(x * dot + dot / 2, y * dot + dot / 2), dot * 0.38, dot * 0.38);
        }
    const QColor c = Blue;
    p.setPen(outline(2, c));
    // Height: a double arrow at the right.
    const qreal hx = origin.x() + 5 * dot + 14;
    p.drawLine(QPointF(hx, origin.y()), QPointF(hx, origin.y() + 7 * dot));
    p.drawLine(QPointF(hx - 5, origin.y()), QPointF(hx + 5, origin.y()));
    p.drawLine(QPointF(hx - 5, origin.y() + 7 * dot), QPointF(hx + 5, origin.y() + 7 * dot));
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    // The heads start 1 unit inside the end bars so that their points do not cover them.
    p.drawPolygon(QPolygonF{{hx, origin.y() + 1}, {hx - 5, origin.y() + 10}, {hx + 5, origin.y() + 10}});
    p.drawPolygon(QPolygonF{{hx, origin.y() + 7 * dot - 1}, {hx - 5, origin.y() + 7 * dot - 10},
                            {hx + 5, origin.y() + 7 * dot - 10}});
    // Width: a double arrow below.
    const qreal wy = origin.y() + 7 * dot + 12;
    // The pen must be set again after the heads were filled without one. The blue brush is still
    // in place and is reused for the next two heads.
    p.setPen(outline(2, c));
    p.drawLine(QPointF(origin.x(), wy), QPointF(origin.x() + 5 * dot, wy));
    p.drawLine(QPointF(origin.x(), wy - 5), QPointF(origin.x(), wy + 5));
    p.drawLine(QPointF(origin.x() + 5 * dot, wy - 5), QPointF(origin.x() + 5 * dot, wy + 5));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{{origin.x() + 1, wy}, {origin.x() + 10, wy - 5}, {origin.x() + 10, wy + 5}});
    p.drawPolygon(QPolygonF{{origin.x() + 5 * dot - 1, wy}, {origin.x() + 5 * dot - 10, wy - 5},
                            {origin.x() + 5 * dot - 10, wy + 5}});
}

// ABC as printed, mirrored left to right, and upside down, side by side.
void mirrorDiagram(QPainter &p)
{
    // Cells start 76 apart, so the three take 2 x 76 + 72 = 224 units, exactly the width listed
    // for this picture.
    const QRectF cell(0, 0, 72, 60);
    for (int i = 0; i < 3; ++i) {
        // Saving inside the loop keeps the shift and the flip of one cell from adding up in the
        // next.
        p.save();
        p.translate(i * 76, 0);
        p.setPen(outline(1.5, Grey));
        p.setBrush(Paper);
        p.drawRect(cell.adjusted(1, 1, -1, -1));
        // Move to the centre, flip, move back: the flip then happens about the middle of the cell
        // instead of its corner. A point at x = 9 lands on 63, still inside, and the lettering
        // stays centred because its box is centred in the cell. The frame was drawn before the
        // flip.
        p.translate(cell.center());
        if (i == 1)
            p.scale(-1, 1);
        if (i == 2)
            p.scale(1, -1);
        p.translate(-cell.center());
        stroke(p, abc(QRectF(9, 14, 54, 32)), i == 0 ? Ink : Blue, 4);
        p.restore();
    }
}

std::vector<Picture> pictures()
{
    // The drawing size of most entries below; helpers with fixed positions, such as badge and
    // keyCap, assume this canvas.
    const QSize icon(48, 48);
    std::vector<Picture> list;
    // Capturing list by reference is fine here because add is used only while this function runs.
    // The drawings it stores must instead own copies of what they need, since they run after the
    // function has returned.
    auto add = [&](const QString &path, QSize size, Draw draw) { list.push_back({path, size, std::move(draw)}); };

    // Fault lamps and the fault reset button beside them.
    add("image/ALARMGreen.PNG", {40, 40}, lamp(QColor(0x22, 0xc0, 0x3a)));
    add("image/ALARMYellow.PNG", {40, 40}, lamp(QColor(0xf5, 0xc8, 0x00)));
    add("image/ALARMRed.PNG", {40, 40}, lamp(QColor(0xe0, 0x20, 0x1a)));
    add("image/reset.png", {40, 40}, [](QPainter &p) {
        // Same circle and pen as the lamps, so the button matches them in size within the row.
        QRadialGradient g(QPointF(15, 14), 20);
        g.setColorAt(0, Blue.lighter(150));
        g.setColorAt(1, Blue.darker(120));
        p.setPen(outline(2.5, QColor(0x30, 0x30, 0x30)));
        p.setBrush(g);
        p.drawEllipse(QPointF(20, 20), 17.5, 17.5);
        circularArrow(p, QPointF(20, 20), 9, Paper, 3.5);
    });

    // Print buttons: start, stop (normal, disabled, focused; the language faces look the same).
    for (const char *name : {"startprint2", "Estartprint2", "Estartprint3"})
        add(QString("icon/%1.png").arg(name), {90, 50}, printFace(Face::Normal, playSymbol));
    add("icon/startprint1.png", {90, 50}, printFace(Face::Disabled, playSymbol));
    add("icon/startprint.png", {90, 50}, printFace(Face::Active, playSymbol));
    for (const char *name : {"stopprint2", "EstopPrint2", "EstopPrint3"})
        add(QString("icon/%1.png").arg(name), {90, 50}, printFace(Face::Normal, stopSymbol));
    add("icon/stopprint1.png", {90, 50}, printFace(Face::Disabled, stopSymbol));
    add("icon/stopprint.png", {90, 50}, printFace(Face::Active, stopSymbol));
    add("icon/pauseprint2.png", {98, 63}, pauseBackground);

    // Files.
    add("icon/filenew.png", icon, [](QPainter &p) {
        document(p, QRectF(7, 4, 30, 38));
        badge(p, Green, plusMark);
    });
    add("icon/fileopen.png", icon, [](QPainter &p) { folder(p, QRectF(4, 9, 38, 31), true); });
    add("icon/fileoperation.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(FolderBack);
        p.drawRect(QRectF(4, 14, 38, 28));
        document(p, QRectF(12, 4, 24, 30));
        // The document helper leaves a thin grey pen and a shade brush behind, so both are set
        // again. The front is drawn last and hides the lower part of the sheet.
        p.setPen(outline());
        p.setBrush(FolderFront);
        p.drawPolygon(QPolygonF{{10, 22}, {46, 22}, {40, 42}, {4, 42}});
    });
    add("icon/filesave.png", icon, [](QPainter &p) { floppy(p, QRectF(6, 6, 36, 36)); });
    add("icon/filesaveas.png", icon, [](QPainter &p) {
        floppy(p, QRectF(3, 3, 34, 34));
        pencil(p, QPointF(22, 44), -45, 30, 8);
    });
    add("icon/filedelete.png", icon, [](QPainter &p) {
        // The rear sheet has no rules; the front one is drawn over it.
        document(p, QRectF(12, 3, 26, 32), false);
        document(p, QRectF(5, 9, 26, 34));
        badge(p, Red, crossMark);
    });
    add("icon/import.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(PaperShade);
        // The tray has a dip whose floor lies at 34, and the arrow's tip at 33 ends just above it.
        // The export picture uses the same tray with the arrow pointing out.
        p.drawPolygon(QPolygonF{{4, 28}, {14, 28}, {18, 34}, {30, 34}, {34, 28}, {44, 28}, {44, 44}, {4, 44}});
        arrow(p, QPointF(24, 3), QPointF(24, 33), Green, 9);
    });
    add("icon/export.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(PaperShade);
        p.drawPolygon(QPolygonF{{4, 28}, {14, 28}, {18, 34}, {30, 34}, {34, 28}, {44, 28}, {44, 44}, {4, 44}});
        arrow(p, QPointF(24, 32), QPointF(24, 3), Blue, 9);
    });
    add("icon/insert.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(LightBlue);
        p.drawRect(QRectF(3, 6, 36, 30));
        p.setBrush(Yellow);
        p.setPen(outline(1.5));
        p.drawEllipse(QPointF(29, 14), 4, 4);
        p.setBrush(Green);
        p.drawPolygon(QPolygonF{{4, 35}, {15, 18}, {24, 30}, {29, 24}, {38, 35}});
        badge(p, Green, plusMark);
    });
    add("icon/localdisk.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(QColor(0xc8, 0xc8, 0xc8));
        p.drawRoundedRect(QRectF(3, 14, 42, 22), 4, 4);
        p.setBrush(QColor(0x70, 0x70, 0x70));
        p.drawRoundedRect(QRectF(3, 28, 42, 8), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawEllipse(QPointF(38, 22), 3, 3);
        p.setPen(outline(2, Grey));
        p.drawLine(QPointF(9, 22), QPointF(28, 22));
    });
    add("icon/udisk.png", icon, [](QPainter &p) {
        p.save();
        // The stick is drawn lying flat around the origin and then turned. Its farthest corners
        // are about 23 units from the centre, so it still fits the 48 unit canvas at 45 degrees.
        p.translate(24, 24);
        p.rotate(-45);
        p.setPen(outline());
        p.setBrush(PaperShade);
        p.drawRect(QRectF(-21, -6, 11, 12));
        p.setBrush(Ink);
        p.drawRect(QRectF(-18, -3, 3, 2.5));
        p.drawRect(QRectF(-18, 1, 3, 2.5));
        p.setPen(outline());
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(-10, -9, 31, 18), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(8, 0), 3, 3);
        p.restore();
    });
    add("icon/lastpage.png", icon, [](QPainter &p) { arrow(p, QPointF(44, 24), QPointF(4, 24), Blue, 13); });
    add("icon/nextpage.png", icon, [](QPainter &p) { arrow(p, QPointF(4, 24), QPointF(44, 24), Blue, 13); });
    add("icon/exit.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(PaperShade);
        p.drawRect(QRectF(5, 4, 24, 40));
        p.setBrush(QColor(0xa8, 0x6a, 0x32));
        p.drawPolygon(QPolygonF{{5, 4}, {19, 9}, {19, 44}, {5, 44}});
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        p.drawEllipse(QPointF(16, 26), 1.8, 1.8);
        arrow(p, QPointF(22, 24), QPointF(45, 24), Red, 8);
    });

    // Message editing.
    add("icon/edit.png", icon, [](QPainter &p) {
        document(p, QRectF(5, 4, 30, 38));
        pencil(p, QPointF(20, 40), -45, 32, 9);
    });
    add("icon/font.png", icon, [](QPainter &p) {
        stroke(p, letterA(QRectF(4, 6, 26, 36)), Ink, 5);
        stroke(p, letterSmallA(QRectF(30, 20, 14, 22)), Blue, 3.5);
    });
    add("icon/textbold.png", icon, [](QPainter &p) { stroke(p, letterB(QRectF(13, 6, 22, 36)), Ink, 7); });
    add("icon/linespace.png", icon, [](QPainter &p) {
        p.setPen(outline(4));
        for (qreal y : {10.0, 24.0, 38.0})
            p.drawLine(QPointF(20, y), QPointF(44, y));
        p.setPen(outline(3, Blue));
        // The line stops at 8 and 40, inside the two heads, whose points lie at 3 and 45, so its
        // round caps do not show.
        p.drawLine(QPointF(9, 8), QPointF(9, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF{{9, 3}, {3, 12}, {15, 12}});
        p.drawPolygon(QPolygonF{{9, 45}, {3, 36}, {15, 36}});
    });
    add("icon/preview.png", icon, [](QPainter &p) {
        QPainterPath eye;
        eye.moveTo(3, 24);
        // The handle at y = 2 pulls the lid only halfway, to y = 13, and the lower lid reaches 35.
        // The iris, from 15 to 33, just fits between them.
        eye.quadTo(24, 2, 45, 24);
        eye.quadTo(24, 46, 3, 24);
        p.setPen(outline());
        p.setBrush(Paper);
        p.drawPath(eye);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(24, 24), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(24, 24), 4, 4);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(21, 21), 2, 2);
    });
    add("icon/vari.png", icon, [](QPainter &p) {
        QPainterPath braces;
        braces.moveTo(15, 5);
        braces.cubicTo(6, 5, 12, 24, 4, 24);
        braces.cubicTo(12, 24, 6, 43, 15, 43);
        // The right brace is the left one mirrored about x = 24: its x values are 48 minus those
        // above.
        braces.moveTo(33, 5);
        braces.cubicTo(42, 5, 36, 24, 44, 24);
        braces.cubicTo(36, 24, 42, 43, 33, 43);
        stroke(p, braces, Ink, 3.5);
        p.setPen(outline(4.5, Blue));
        p.drawLine(QPointF(18, 17), QPointF(30, 31));
        p.drawLine(QPointF(30, 17), QPointF(18, 31));
    });
    add("icon/zoomin.png", icon, [](QPainter &p) {
        magnifier(p, QPointF(19, 19), 14);
        p.setPen(outline(4, Blue));
        p.drawLine(QPointF(12, 19), QPointF(26, 19));
        p.drawLine(QPointF(19, 12), QPointF(19, 26));
    });
    add("icon/zoomout.png", icon, [](QPainter &p) {
        magnifier(p, QPointF(19, 19), 14);
        p.setPen(outline(4, Blue));
        p.drawLine(QPointF(12, 19), QPointF(26, 19));
    });
    add("icon/bypm.png", icon, [](QPainter &p) { qrSymbol(p, QRectF(4.5, 4.5, 39, 39)); });
    add("icon/BarCode1.png", icon, [](QPainter &p) { barcodeSymbol(p, QRectF(3, 8, 42, 32)); });
    add("image/BarCode1.png", icon, [](QPainter &p) { barcodeSymbol(p, QRectF(3, 8, 42, 32)); });
    add("icon/symbolkey.png", icon, [](QPainter &p) { stroke(p, omega(QRectF(7, 7, 34, 34)), Ink, 4.5); });

    // Machine.
    add("icon/poweroff.png", icon, [](QPainter &p) {
        QPainterPath ring;
        const QRectF box(8, 9, 32, 32);
        // From 125 the sweep of 290 degrees ends at 55, leaving a gap of 70 degrees centred on the
        // top, where the upright bar enters the ring.
        ring.arcMoveTo(box, 125);
        ring.arcTo(box, 125, 290);
        stroke(p, ring, Red, 5.5);
        p.setPen(outline(5.5, Red));
        p.drawLine(QPointF(24, 4), QPointF(24, 22));
    });
    // Gutter valve: a valve between two pipe ends, open green, closed red with a bar across.
    auto valve = [](bool open) {
        // The inner closure keeps its own copy of open, as the outer call is over by the time the
        // picture is drawn.
        return [open](QPainter &p) {
            p.setPen(outline());
            p.setBrush(Grey);
            p.drawRect(QRectF(2, 27, 8, 12));
            p.drawRect(QRectF(38, 27, 8, 12));
            // The two triangles meet point to point at (24, 33), where the stem starts. Besides
            // the colour, the handle tells the states apart: upright when open, crosswise when
            // closed.
            p.setBrush(open ? Green : Red);
            p.drawPolygon(QPolygonF{{10, 23}, {24, 33}, {10, 43}});
            p.drawPolygon(QPolygonF{{38, 23}, {24, 33}, {38, 43}});
            p.setPen(outline(3));
            p.drawLine(QPointF(24, 33), QPointF(24, 15));
            p.setPen(outline());
            p.setBrush(open ? Green : Red);
            if (open)
                p.drawRoundedRect(QRectF(21, 4, 6, 12), 2, 2);
            else
                p.drawRoundedRect(QRectF(13, 10, 22, 6), 2, 2);
        };
    };
    add("icon/openreclaimtanl.png", icon, valve(true));
    add("icon/closereclaimtanl.png", icon, valve(false));
    add("icon/controlbyhand.png", icon, [](QPainter &p) {
        p.setPen(outline(2));
        p.setBrush(Skin);
        // Four fingers 7 units wide side by side; the outer two begin 5 units lower than the
        // middle ones.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(12 + i * 7, 4 + (i == 0 || i == 3 ? 5 : 0), 7, 26), 3.5, 3.5);
        p.save();
        p.translate(12, 30);
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-14, -3.5, 16, 7), 3.5, 3.5);
        p.restore();
        p.drawRoundedRect(QRectF(11, 22, 30, 22), 8, 8);
        // This strip without an outline paints over the top edge of the palm, so palm and fingers
        // look like one shape.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(13, 21, 26, 5));
    });
    add("icon/factorysetting.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(QColor(0x6a, 0x6a, 0x6a));
        // The chimney is drawn first so that the building covers its foot.
        p.drawRect(QRectF(34, 4, 7, 16));
        p.drawPolygon(QPolygonF{{3, 44}, {3, 18}, {14, 26}, {14, 18}, {25, 26}, {25, 18}, {36, 26}, {36, 18}, {45, 18},
                                {45, 44}});
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        for (qreal x : {7.0, 18.0, 29.0})
            p.drawRect(QRectF(x, 31, 6, 6));
        p.setBrush(Paper);
        p.drawRect(QRectF(38, 32, 5, 12));
    });
    add("icon/updatesoftware.png", icon, [](QPainter &p) {
        p.setPen(outline(2));
        // The pins end at the chip's edge at 6, 9 or 35, and the body drawn afterwards covers
        // their inner caps.
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(10 + i * 7, 4), QPointF(10 + i * 7, 9));
            p.drawLine(QPointF(10 + i * 7, 35), QPointF(10 + i * 7, 40));
            p.drawLine(QPointF(1, 12 + i * 7), QPointF(6, 12 + i * 7));
        }
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawRoundedRect(QRectF(6, 9, 30, 26), 2, 2);
        badge(p, Green, refreshMark);
    });
    add("icon/updatefont.png", icon, [](QPainter &p) {
        stroke(p, letterA(QRectF(4, 5, 26, 34)), Ink, 5);
        badge(p, Green, refreshMark);
    });
    add("icon/screenfix.png", icon, [](QPainter &p) {
        p.setPen(outline());
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawRect(QRectF(14, 36, 20, 4));
        p.drawRoundedRect(QRectF(3, 5, 42, 31), 3, 3);
        p.setBrush(LightBlue);
        p.drawRect(QRectF(7, 9, 34, 23));
        p.setPen(outline(2.5, Red));
        p.setBrush(Qt::NoBrush);
        // The cross is centred on the screen area: 7 + 34 / 2 = 24 and 9 + 23 / 2 = 20.5.
        p.drawEllipse(QPointF(24, 20.5), 6, 6);
        p.drawLine(QPointF(24, 11), QPointF(24, 30));
        p.drawLine(QPointF(14, 20.5), QPointF(34, 20.5));
        p.setPen(outline(3));
        p.drawLine(QPointF(10, 44), QPointF(38, 44));
    });
    add("icon/time.png", icon, [](QPainter &p) {
        p.setPen(outline(3));
        p.setBrush(Paper);
        p.drawEllipse(QPointF(24, 24), 20, 20);
        p.setPen(outline(2));
        for (int i = 0; i < 12; ++i) {
            // Steps of 30 degrees. Sine for x and minus cosine for y start at twelve o'clock and
            // go clockwise; i = 3 gives the mark from (39, 24) to (41.5, 24).
            const qreal a = i * M_PI / 6;
            p.drawLine(QPointF(24 + 15 * qSin(a), 24 - 15 * qCos(a)), QPointF(24 + 17.5 * qSin(a), 24 - 17.5 * qCos(a)));
        }
        p.setPen(outline(3.5));
        p.drawLine(QPointF(24, 24), QPointF(24, 11));
        p.setPen(outline(3, Blue));
        p.drawLine(QPointF(24, 24), QPointF(33, 29));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(24, 24), 2.5, 2.5);
    });
    add("icon/apply.png", icon, [](QPainter &p) {
        QPainterPath tick;
        tick.moveTo(6, 25);
        tick.lineTo(19, 38);
        tick.lineTo(42, 10);
        // Stroking the same path 10 wide and then 6 wide leaves a dark rim of 2 units on both
        // sides.
        stroke(p, tick, Ink, 10);
        stroke(p, tick, Green, 6);
    });
    add("icon/lockphase.png", icon, [](QPainter &p) {
        QPainterPath shackle;
        shackle.moveTo(14, 22);
        shackle.lineTo(14, 15);
        // The line before it ends at (14, 15), the leftmost point of this circle, so the join is
        // seamless. The negative sweep goes clockwise over the top to (34, 15). The body drawn
        // later hides the lower ends.
        shackle.arcTo(QRectF(14, 5, 20, 20), 180, -180);
        shackle.lineTo(34, 22);
        stroke(p, shackle, Ink, 6);
        stroke(p, shackle, Grey, 3);
        p.setPen(outline());
        p.setBrush(Yellow);
        p.drawRoundedRect(QRectF(7, 21, 34, 24), 3, 3);
        sineWave(p, QRectF(11, 28, 26, 10), Ink, 2.5, 1);
    });
    add("icon/pulse.png", icon, [](QPainter &p) {
        p.setPen(outline(2, Grey));
        p.drawLine(QPointF(3, 38), QPointF(45, 38));
        QPainterPath train;
        train.moveTo(3, 38);
        for (int i = 0; i < 3; ++i) {
            // The pulses rise at 7, 20 and 33 and last 6.5 units, half of the 13 unit period.
            const qreal x = 7 + i * 13;
            train.lineTo(x, 38);
            train.lineTo(x, 12);
            train.lineTo(x + 6.5, 12);
            train.lineTo(x + 6.5, 38);
        }
        train.lineTo(45, 38);
        stroke(p, train, Green, 3.5);
    });
    add("icon/searchsuitablefrequency.png", icon, [](QPainter &p) {
        sineWave(p, QRectF(3, 6, 42, 16), Blue, 3.5, 2);
        magnifier(p, QPointF(22, 28), 10);
        // The lens has covered part of the first wave, so a smaller one is drawn over it, centred
        // on the lens at (22, 28).
        sineWave(p, QRectF(15, 24, 14, 8), Blue, 2.5, 1);
    });
    add("icon/searchsuitablevoltage.png", icon, [](QPainter &p) {
        p.setPen(outline(2));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF{{27, 2}, {8, 26}, {20, 26}, {14, 46}, {38, 18}, {25, 18}, {33, 2}});
        magnifier(p, QPointF(31, 30), 8);
    });
    add("icon/updown.png", icon, [](QPainter &p) {
        p.setPen(QPen(Grey, 2, Qt::DashLine));
        p.drawLine(QPointF(3, 24), QPointF(45, 24));
        arrow(p, QPointF(24, 24), QPointF(24, 3), Blue, 8);
        arrow(p, QPointF(24, 24), QPointF(24, 45), Blue, 8);
    });
    add("icon/leftright.png", icon, [](QPainter &p) {
        p.setPen(QPen(Grey, 2, Qt::DashLine));
        p.drawLine(QPointF(24, 3), QPointF(24, 45));
        arrow(p, QPointF(24, 24), QPointF(3, 24), Blue, 8);
        arrow(p, QPointF(24, 24), QPointF(45, 24), Blue, 8);
    });

    // Arrows and keys of the on-screen keyboards.
    add("icon/arrowup.png", icon, [](QPainter &p) { arrow(p, QPointF(24, 44), QPointF(24, 4), Blue, 13); });
    add("icon/arrowdown.png", icon, [](QPainter &p) { arrow(p, QPointF(24, 4), QPointF(24, 44), Blue, 13); });
    // This arrow and the next match lastpage and nextpage exactly, but are separate entries: a
    // change to one pair does not reach the other.
    add("icon/arrowleft.png", icon, [](QPainter &p) { arrow(p, QPointF(44, 24), QPointF(4, 24), Blue, 13); });
    add("icon/arrowright.png", icon, [](QPainter &p) { arrow(p, QPointF(4, 24), QPointF(44, 24), Blue, 13); });
    auto keyArrow = [](QPointF from, QPointF to) {
        // The end points are copied into the closure. The key has to be painted before the arrow,
        // since its face is opaque.
        return [from, to](QPainter &p) {
            keyCap(p);
            arrow(p, from, to, Ink, 7);
        };
    };
    add("icon/keyup.png", icon, keyArrow({24, 34}, {24, 8}));
    add("icon/keydown.png", icon, keyArrow({24, 8}, {24, 34}));
    add("icon/keyleft.png", icon, keyArrow({37, 21}, {11, 21}));
    add("icon/keyright.png", icon, keyArrow({11, 21}, {37, 21}));
    add("icon/keyhome.png", icon, [](QPainter &p) {
        keyCap(p);
        p.setPen(outline(4));
        p.drawLine(QPointF(11, 10), QPointF(11, 32));
        // The tip at 15 leaves a small gap to the bar, whose right edge is at 13. The end key is
        // the mirror image, with x replaced by 48 - x.
        arrow(p, QPointF(38, 21), QPointF(15, 21), Ink, 7);
    });
    add("icon/keyend.png", icon, [](QPainter &p) {
        keyCap(p);
        p.setPen(outline(4));
        p.drawLine(QPointF(37, 10), QPointF(37, 32));
        arrow(p, QPointF(10, 21), QPointF(33, 21), Ink, 7);
    });
    add("icon/keyenter.png", icon, [](QPainter &p) {
        keyCap(p);
        p.setPen(outline(5));
        p.drawLine(QPointF(36, 9), QPointF(36, 26));
        p.drawLine(QPointF(36, 26), QPointF(20, 26));
        // The arrow starts at 21, one unit inside the line that ends at 20, and has the same
        // width, so the corner stroke runs into it without a gap.
        arrow(p, QPointF(21, 26), QPointF(8, 26), Ink, 5);
    });
    add("icon/keyshift.png", icon, [](QPainter &p) {
        p.setPen(outline(3));
        p.setBrush(Paper);
        p.drawPolygon(QPolygonF{{24, 4}, {44, 25}, {33, 25}, {33, 44}, {15, 44}, {15, 25}, {4, 25}});
    });
    add("icon/keyhide.png", icon, [](QPainter &p) {
        keyboard(p, QRectF(3, 3, 42, 24));
        arrow(p, QPointF(24, 28), QPointF(24, 46), Blue, 7);
    });
    add("icon/keyinput.png", icon, [](QPainter &p) {
        keyboard(p, QRectF(3, 3, 42, 24));
        arrow(p, QPointF(8, 38), QPointF(24, 38), Blue, 5);
        arrow(p, QPointF(40, 38), QPointF(24, 38), Green, 5);
    });
    add("icon/keydelete.png", icon, [](QPainter &p) { backspace(p, Red, Paper); });
    add("icon/keybackspace.png", icon, [](QPainter &p) { backspace(p, Paper, Ink); });

    // Windows.
    add("icon/a9.ico", {32, 32}, [](QPainter &p) {
        // The shapes below are in 48 unit coordinates and are shrunk to the 32 pixel icon; the
        // pens shrink too, so 3 becomes 2. The 32.0 matters: 32 / 48 in integers would be 0.
        p.scale(32.0 / 48, 32.0 / 48);
        p.setPen(outline(3));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF{{24, 3}, {46, 43}, {2, 43}});
        p.setPen(outline(5.5));
        p.drawLine(QPointF(24, 16), QPointF(24, 30));
        // With the round cap a single point comes out as a dot as wide as the pen.
        p.drawPoint(QPointF(24, 37));
    });
    add("icon/TEXT.PNG", icon, [](QPainter &p) {
        const QPointF c(24, 24);
        p.setPen(outline(2.5));
        p.setBrush(LightBlue);
        p.drawEllipse(c, 20, 20);
        p.setPen(outline(2, Blue));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9, 20);
        p.drawLine(QPointF(24, 4), QPointF(24, 44));
        p.drawLine(QPointF(4, 24), QPointF(44, 24));
        // At 10 units from the centre a circle of radius 20 is 17.3 wide on either side, so these
        // lines from 7 to 41 end just at its rim.
        p.drawLine(QPointF(7, 14), QPointF(41, 14));
        p.drawLine(QPointF(7, 34), QPointF(41, 34));
        // The rim is drawn a second time, without fill, to cover the ends of the blue lines.
        p.setPen(outline(2.5));
        p.drawEllipse(c, 20, 20);
    });

    // Settings pages: what the size settings and the mirror switches do.
    for (const char *name : {"image/AH12.png", "image/AH13.png"})
        add(name, {112, 100}, charSizeDiagram);
    for (const char *name : {"image/MIV12.png", "image/MIV13.png"})
        add(name, {224, 60}, mirrorDiagram);
    return list;
}

// Paints one picture and writes it below root, creating the folder if needed. Failure is reported
// on err with the file's name and returned as false; the caller decides whether to go on.
bool render(const QString &root, const Picture &pic, QTextStream &err)
{
    QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before shapes are blended onto
    // it.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted and saved below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        pic.draw(p);
    }
    const QString file = root + QLatin1Char('/') + pic.path;
    // Upper case makes .PNG and .png equal. Suffixes other than ICO and BMP are written as PNG.
    const QString suffix = QFileInfo(file).suffix().toUpper();
    const QByteArray format = suffix == QLatin1String("ICO") ? "ICO" : suffix == QLatin1String("BMP") ? "BMP" : "PNG";
    // The folder is made first; if that fails, the short circuit skips the save. An existing
    // folder counts as success. Saving also fails when Qt has no writer for the format, as can
    // happen with ICO when its image plugin is absent.
    if (!QDir().mkpath(QFileInfo(file).path()) || !img.convertToFormat(QImage::Format_ARGB32).save(file, format)) {
        err << "make_icons: could not write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

// Returns 0 when all pictures were written, 1 when at least one failed and 2 for a wrong call.
int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is being constructed, so it has to be
    // set before that. It lets the tool run without a display, and a value already set by the user
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Checked after the application object exists, because Qt removes its own options, such as
    // -platform, from argc and argv.
    if (argc != 2) {
        err << "usage: make_icons <resources folder>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // The &= operator does not short-circuit, so one failed picture does not stop the rest, yet ok
    // stays false to the end.
    for (const Picture &pic : pictures())
        ok &= render(root, pic, err);
    return ok ? 0 : 1;
}
