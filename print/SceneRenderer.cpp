/*
 * Draws a graphic scene into small images and reads the pixels back as dots and coloured markers,
 * which become positions in the SysPara store. render() drives it all: wholeScene() takes one
 * image of all text items, then itemMarkers() reads one image per item and the tags in that item's
 * HTML are paired with the markers found. Both scans write to the same status and print records,
 * so the counters are reset between them. Double width and the column limit must be settled before
 * either scan, as column numbers depend on them.
 */
#include "print/SceneRenderer.h"

#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "platform/MessageBoxService.h"
#include "print/CharRamData.h"
#include "print/PrintData.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

// The screen is copied into m_screen before it is moved into m_steps, because members are
// initialised in the order the class declares them; m_steps has to stay after m_screen there.
SceneRenderer::SceneRenderer(SysPara *store, TextRenderer::Screen screen, QGraphicsScene *scene)
    : m_store(store), m_screen(screen), m_scene(scene), m_steps(store, std::move(screen))
{
}

// The text renderer's own verdict wins for the markers listed; the scene colours are tried just
// for what is left, and if they do not match either, that first verdict is returned.
TextRenderer::Marker SceneRenderer::classify(QRgb argb)
{
    const TextRenderer::Marker m = TextRenderer::classify(argb);
    switch (m) {
    case TextRenderer::Transparent:
    case TextRenderer::Digit:
    case TextRenderer::DataMatrix:
    case TextRenderer::QrCode:
    case TextRenderer::Barcode:
    case TextRenderer::Expiry:
    case TextRenderer::CurrentDate:
        return m;
    default:
        break;
    }
    const quint32 rgb = argb & 0xFFFFFFu;
    // Magenta must be tested before the low 16 bits: 0xFF00FF also ends in 00FF and would
    // otherwise pass for an expiry marker, as 0x1200FF does.
    if (rgb == 0xFF00FFu)
        return TextRenderer::Shift;
    if ((rgb & 0xFFFFu) == 0x00FFu)
        return TextRenderer::Expiry;
    return m;
}

QImage SceneRenderer::drawRegion(const QRectF &source, int cols) const
{
    // At least one column wide, since a QImage of width 0 is null and has no scan lines to read.
    // The fill has alpha 0, so places where nothing is drawn stay transparent.
    QImage image(qMax(1, cols), TextRenderer::ImageRows, QImage::Format_ARGB32);
    image.fill(0x00FFFFFF);
    if (cols > 0 && source.height() > 0) {
        QPainter painter(&image);
        // Source and target are equally wide, so a source up to ImageRows high is drawn at scale 1
        // and one image column stands for one scene unit.
        m_scene->render(&painter, QRectF(0, 0, cols, TextRenderer::ImageRows), source, Qt::KeepAspectRatio);
    }
    return image;
}

namespace {
// Row and column are not checked, so callers keep them inside the image. The cast relies on the
// 32-bit format that drawRegion() creates.
QRgb pixel(const QImage &image, int row, int col)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(row))[col];
}

// A code picture may be stretched: its marker then covers several pixels, of which only the
// first column of the first row counts. Returns false for a continuation, else moves k to
// the last column of the run.
bool codeMarkerStart(const QImage &image, int row, int &k, int cols, TextRenderer::Marker m)
{
    // Example: a marker over columns 10-12 of rows 4 and 5 returns true once, at row 4 and column
    // 10, with k moved to 12. In row 5 the pixel above has the same marker, so columns 10, 11 and
    // 12 each return false.
    if (row > 0 && SceneRenderer::classify(pixel(image, row - 1, k)) == m)
        return false;
    while (k + 1 < cols && SceneRenderer::classify(pixel(image, row, k + 1)) == m)
        ++k;
    return true;
}

// Appends one code record at index qrVarNum; once MaxCodes are stored, further codes are dropped
// silently. The type is 0 for DataMatrix, 1 for QR and 2 for a barcode, and the counter starts
// from the current product count.
void addCode(SysPara *store, TextRenderer::Marker m, int startCol, int endRow)
{
    SysStatus &s = store->status;
    if (s.qrVarNum >= TextRenderer::MaxCodes)
        return;
    QrVar &q = store->print.qrVars[s.qrVarNum];
    q.type = m == TextRenderer::DataMatrix ? 0 : m == TextRenderer::QrCode ? 1 : 2;
    q.inUse = 1;
    q.endRowPos = endRow;
    q.startColPos = startCol;
    q.counterValue = qint32(s.fpgaStatus.productCount);
    ++s.qrVarNum;
}
} // namespace

// Scans row by row, writing dots straight to the current print buffer. Cases that end in break
// raise markerRows to the row after the marker; dots and other pixels use continue and leave it
// alone.
void SceneRenderer::wholeScene(const QImage &image, int cols, int *markerRows)
{
    SysStatus &s = m_store->status;
    PrintParaRecord &print = m_store->print;
    quint8 *buf = PrintData::current(s);
    const int bufCols = PrintData::currentColumns(s);
    const bool doubleWidth = s.doubleWidth != 0;
    const int rows = qMin<int>(TextRenderer::ScanRows, image.height());
    cols = qMin(cols, image.width());
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < cols; ++k) {
            const TextRenderer::Marker m = classify(pixel(image, i, k));
            // In double width image column 7 becomes print column 14. It is computed before the
            // cases below advance k, so it names the marker's first column.
            const int c = doubleWidth ? 2 * k : k;
            switch (m) {
            case TextRenderer::Dot:
                PrintData::setDot(buf, bufCols, c, i);
                s.currPrintRow = qMax<int>(s.currPrintRow, i + 1);
                continue;
            case TextRenderer::DataMatrix:
            case TextRenderer::QrCode:
            case TextRenderer::Barcode:
                if (codeMarkerStart(image, i, k, cols, m))
                    addCode(m_store, m, c, i + 1);
                break;
            case TextRenderer::Shift:
                // At most three hits are counted, each overwriting the position of the one before.
                // With the loop's own step, k += 5 resumes six columns on, so one marker is not
                // counted again in the same row.
                if (s.classVarOn <= 2) {
                    print.classVar.endRowPos = i;
                    print.classVar.startColPos = c;
                    ++s.classVarOn;
                    k += 5;
                }
                break;
            case TextRenderer::Digit:
            case TextRenderer::Expiry:
            case TextRenderer::CurrentDate:
                break;   // taken per item
            default:
                continue;
            }
            *markerRows = qMax(*markerRows, i + 1);
        }
    }
}

// Returns the number of digit markers seen, including those beyond MaxVariables that get no
// record, so that render() can warn about the surplus. dx and dy are the item's offset from the
// corner of the common bounds.
int SceneRenderer::itemMarkers(const QImage &image, int cols, int dx, int dy, int *markerRows)
{
    SysStatus &s = m_store->status;
    PrintParaRecord &print = m_store->print;
    const bool doubleWidth = s.doubleWidth != 0;
    const int rows = qMin<int>(TextRenderer::ScanRows, image.height());
    cols = qMin(cols, image.width());
    auto below = [&](int row, int col) {
        // Below the last image row counts as transparent, so a marker touching the bottom edge
        // still has an end.
        return row + 1 < image.height() ? classify(pixel(image, row + 1, col)) : TextRenderer::Transparent;
    };
    int digits = 0;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < cols; ++k) {
            const TextRenderer::Marker m = classify(pixel(image, r, k));
            if (m == TextRenderer::Transparent)
                continue;
            const int c = doubleWidth ? 2 * k : k;
            switch (m) {
            case TextRenderer::Digit:
                // Only the lowest pixel of a marker column counts: for one over rows 3-9, rows 3-8
                // are skipped and row 9 gives endRowPos = 9 + dy. A marker pixel in row 0 is
                // ignored.
                if (r == 0 || below(r, k) == TextRenderer::Digit)
                    continue;
                ++digits;
                if (s.variNum < TextRenderer::MaxVariables) {
                    vars_t &v = s.vars[s.variNum];
                    v.startColPos = c + dx;
                    v.endRowPos = r + dy;
                    ++s.variNum;
                }
                k += 5;
                break;
            case TextRenderer::DataMatrix:
            case TextRenderer::QrCode:
            case TextRenderer::Barcode:
                if (codeMarkerStart(image, r, k, cols, m))
                    addCode(m_store, m, c + dx, r + 1 + dy);
                break;
            case TextRenderer::Expiry:
            case TextRenderer::CurrentDate: {
                // As with digits, the lowest pixel decides. There is one record per kind of date,
                // so the last marker scanned keeps its position.
                if (r == 0 || below(r, k) == m)
                    continue;
                DateVarRecord &d = m == TextRenderer::Expiry ? print.expiryVar : print.curDateVar;
                d.endRowPos = r + dy;
                d.startColPos = c + dx;
                (m == TextRenderer::Expiry ? s.expiryVarOn : s.curDateVarOn) = 1;
                k += 10;
                break;
            }
            default:
                // Any other opaque pixel, in the frame of the whole scene.
                if (s.currPrintRow < r + dy)
                    s.currPrintRow = r + dy;
                continue;
            }
            *markerRows = qMax(*markerRows, r + dy + 1);
        }
    }
    return digits;
}

void SceneRenderer::warning(const QString &text)
{
    MessageBoxService::warning(m_screen.dialogParent, tr("警告"), text);
}

void SceneRenderer::render()
{
    // Returns before the busy flag is touched. Past this point the two guards below reset their
    // flags on every way out.
    if (!m_store)
        return;
    struct Busy {
        bool *flag;
        explicit Busy(bool *f) : flag(f) { if (flag) *flag = true; }
        ~Busy() { if (flag) *flag = false; }
    } busy(m_screen.busy);

    // The editing grid is no print.
    auto *picScene = qobject_cast<PicScene *>(m_scene);
    // The destructor puts back the previous setting, so a grid that was already off stays off.
    struct Grid {
        PicScene *scene;
        bool was;
        explicit Grid(PicScene *s) : scene(s), was(s && s->isdrawBackground) { if (scene) scene->isdrawBackground = false; }
        ~Grid() { if (scene) scene->isdrawBackground = was; }
    } grid(picScene);

    SysStatus &s = m_store->status;
    PrintParaRecord &print = m_store->print;
    m_steps.clearPrintData();
    s.doubleWidth = (m_store->para.printBits3 & 0x40) ? 0xFF : 0;

    QList<PicTextItem *> items;
    if (m_scene)
        for (QGraphicsItem *item : m_scene->items())
            if (PicTextItem *t = asPicTextItem(item))
                items << t;
    // Without text items the bounds stay empty and n is 0: pass 1 is skipped and the loop of pass
    // 2 has nothing to do, yet the closing steps still run.
    QRectF bounds;
    for (PicTextItem *item : items)
        bounds |= item->sceneBoundingRect();

    const int limit = m_steps.columnLimit();
    const int factor = s.doubleWidth ? 2 : 1;
    int n = int(bounds.width());
    // Example: with a limit of 1000 and double width, 600 scene columns would need 1200, so n
    // becomes 500 and printWidth 1000. The columns on the right are cut off.
    if (n * factor > limit) {
        warning(tr("最多支持的列数目为:%1请减小信息长度.").arg(limit));
        n = limit / factor;
    }
    s.printWidth = n * factor;
    int markerRows = 0;

    // Pass 1: the dots, shift letters and codes of the whole scene.
    if (m_scene && n > 0) {
        wholeScene(drawRegion(QRectF(bounds.left(), bounds.top(), n, TextRenderer::ImageRows), n), n, &markerRows);
        m_steps.searchQrVar();
    }

    for (DateVarRecord *r : {&print.expiryVar, &print.curDateVar}) {
        r->startColPos = 0;
        r->endRowPos = 0;
        r->renderScratch = 0;
    }
    // Pass 2 records variables, dates and codes afresh; without the reset of qrVarNum, codes from
    // pass 1 would be stored twice. classVarOn is kept, because only pass 1 takes the shift
    // letter.
    s.variNum = 0;
    s.expiryVarOn = 0;
    s.curDateVarOn = 0;
    s.qrVarNum = 0;

    // Pass 2: each item's variables, codes and dates.
    static const QRegularExpression digitTag(QString::fromLatin1(TextRenderer::DigitTagPattern));
    const int itemLimit = limit / factor;
    // Runs on across the items: the next tag in the HTML takes the next marker record, so each
    // item's tags must match its markers in number and order.
    int j = 0;
    int digits = 0;
    QList<QString> htmls;
    for (PicTextItem *item : items) {
        const int ni = qMin(int(item->boundingRect().width()), itemLimit);
        const double height = item->document()->size().height();
        // This renders the scene inside the item's rectangle, so another item overlapping it
        // appears in the image too.
        const QImage image = drawRegion(QRectF(item->x(), item->y(), ni, height), ni);
        const int dx = int(item->x() - bounds.left());
        const int dy = int(item->y() - bounds.top());
        digits += itemMarkers(image, ni, dx, dy, &markerRows);

        const QString html = item->toHtml();
        htmls << html;
        QRegularExpressionMatchIterator it = digitTag.globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // Tags without a marker record are left out. With 10 markers and room for 8, variNum
            // stops at 8 and so does j.
            if (j >= s.variNum)
                break;
            m_steps.fillVariable(s.vars[j], m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt(),
                                 m.captured(5).toInt(), false);
            ++j;
        }
    }
    if (digits > TextRenderer::MaxVariables) {
        const QString text = tr("变量数大于8个，某些变量将不起作用!!!");
        RunStatusLog::instance().addLine(text);
        warning(text + QStringLiteral("\r\n") + tr("请减少信息中的变量(或计数器)数量."));
    }
    // The code records take their size again for the positions of pass 2.
    m_steps.searchQrVar();

    // Dates and the shift letter, at most three elements over all items.
    if (s.expiryVarOn || s.curDateVarOn || s.classVarOn) {
        print.expiryVar.type = print.curDateVar.type = print.classVar.type = 0;
        int found = 0;
        for (const QString &html : htmls) {
            if (found >= 3)
                break;
            // Passes on what remains of the three: if the first item yields two elements, the next
            // may add one.
            found += m_steps.searchExpiryVar(html, 3 - found, false);
        }
    }

    CharRamData::generate(m_store);
    // Over every printed column: in double width the right half lies beyond column n.
    m_steps.fitHeight(s.printWidth, markerRows);
    m_steps.finish();
}
