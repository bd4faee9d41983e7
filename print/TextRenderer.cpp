/*
 * Turns the edited message into the dot buffer that is printed and the records of its variable
 * fields. The document is drawn to a picture in which coloured marker pixels stand for fields;
 * scanMarkers stores the ink as dots and the markers as positions. The image tags in the
 * document's HTML then supply type and size, matched to those positions by the search and pair
 * methods. Buffer, records and row count live in the shared store, so the steps in renderText must
 * run in their order, starting from clearPrintData.
 */
#include "print/TextRenderer.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "editors/TextMessageDocument.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "print/CharRamData.h"
#include "print/DocumentHtml.h"
#include "print/DocumentPicture.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QVarLengthArray>

// The second number is read as the variable type, the third as digits with the bold mark, then
// width and height. Attribute order and spacing must match the HTML exactly, or the tag is not
// found.
const char *const TextRenderer::DigitTagPattern =
    R"TAG(<img src=":/(\d*)/(\d*)/../image/digitalWidth(\d*).bmp" width="(\d*)" height="(\d*)" />)TAG";
// The first number is the folder that tells the element kinds apart. Digit tags do not match,
// because a second number follows their first one.
const char *const TextRenderer::ElementTagPattern =
    R"TAG(<img src=":/(\d*)/image/(\w*).bmp" width="(\d*)" height="(\d*)" />)TAG";

namespace {

// Keeps the caller's flag raised for the lifetime of the object, so it drops on whichever path the
// scope is left. A null pointer is allowed.
struct BusyFlag {
    bool *flag;
    explicit BusyFlag(bool *f) : flag(f)
    {
        if (flag)
            *flag = true;
    }
    ~BusyFlag()
    {
        if (flag)
            *flag = false;
    }
};

// Built at the first call and reused, so the pattern is not compiled again for each render.
const QRegularExpression &digitTag()
{
    static const QRegularExpression re(QString::fromLatin1(TextRenderer::DigitTagPattern));
    return re;
}

const QRegularExpression &elementTag()
{
    static const QRegularExpression re(QString::fromLatin1(TextRenderer::ElementTagPattern));
    return re;
}

} // namespace

TextRenderer::TextRenderer(SysPara *store, Screen screen) : m_store(store), m_screen(std::move(screen)) {}

// Exact marker colours are tested first and brightness last, because a marker would otherwise pass
// as ink or background. The masks ignore low bits: 0xFFFF00 and 0xF5F200 are both Digit.
TextRenderer::Marker TextRenderer::classify(QRgb argb)
{
    if (qAlpha(argb) < 0x80)
        return Transparent;
    const quint32 rgb = argb & 0xFFFFFFu;
    if ((rgb & 0xF0F0FFu) == 0xF0F000u)
        return Digit;
    switch (rgb & 0xFFFFF0u) {
    case 0x00FF10u: return DataMatrix;
    case 0x00FF20u: return QrCode;
    case 0x00FF30u: return Barcode;
    default: break;
    }
    if (rgb == 0x0000FFu)
        return Expiry;
    if ((rgb & 0xFFFFF0u) == 0xFF0CF0u)
        return CurrentDate;
    // The weights add up to 1000, so grey keeps its value: grey 124 is a dot and 125 is blank.
    // Pure green comes to 149, which is blank.
    const int red = qRed(argb), green = qGreen(argb), blue = qBlue(argb);
    if (blue > 0xC0 && green >= 0x30 && red == 0)
        return Shift;
    // Red weighs 114 and blue 299 here.
    return (114 * red + 587 * green + 299 * blue) / 1000 < 125 ? Dot : Blank;
}

QString TextRenderer::sizeText(int rows, int cols) { return tr("[ %1行 x %2列 ]").arg(rows).arg(cols); }

int TextRenderer::columnLimit() const
{
    return PrintData::currentColumns(m_store->status);
}

// Must run before a scan, which adds dots and appends records without removing old ones. Just the
// buffer now selected is wiped, at its own length.
void TextRenderer::clearPrintData()
{
    SysStatus &s = m_store->status;
    s.currPrintRow = 0;
    s.variNum = 0;
    s.qrVarNum = 0;
    const bool shortBuffer = PrintData::useShortBuffer(s);
    memset(PrintData::current(s), 0, size_t(PrintData::columns(shortBuffer)) * PrintData::BytesPerCol);
    s.expiryVarOn = s.curDateVarOn = s.classVarOn = 0;
    for (DateVarRecord *r : {&m_store->print.expiryVar, &m_store->print.curDateVar}) {
        r->startColPos = 0;
        r->endRowPos = 0;
        r->renderScratch = 0;
    }
}

QImage TextRenderer::drawDocument(QTextDocument *doc, int cols)
{
    return DocumentPicture::draw(doc, cols, ImageRows);
}

// Returns the number of digit markers found, including those beyond the table, so the caller can
// warn. Ink raises currPrintRow, while marker rows are reported separately through markerRows for
// fitHeight.
int TextRenderer::scanMarkers(const QImage &image, int cols, int *markerRows)
{
    SysStatus &s = m_store->status;
    PrintParaRecord &print = m_store->print;
    quint8 *buf = PrintData::current(s);
    const int bufCols = PrintData::currentColumns(s);
    const bool doubleWidth = s.doubleWidth != 0;
    const int rows = qMin<int>(ScanRows, image.height());
    cols = qMin(cols, image.width());

    // Scan lines are taken once; most pixels are the transparent background and are passed
    // over before any colour test.
    QVarLengthArray<const QRgb *, ImageRows> lines(image.height());
    for (int y = 0; y < image.height(); ++y)
        lines[y] = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    auto at = [&](int row, int col) -> QRgb { return lines[row][col]; };
    // Looks at the picture's full height and not at the scan limit, so a marker reaching past the
    // last scanned row is not taken to end there.
    auto below = [&](int row, int col) -> Marker {
        return row + 1 < image.height() ? classify(at(row + 1, col)) : Transparent;
    };

    int markers = 0;
    int highest = 0;
    for (int i = 0; i < rows; ++i) {
        const QRgb *line = lines[i];
        for (int k = 0; k < cols; ++k) {
            // Background (alpha below 0x80) is passed over eight pixels at a time.
            while (k + 8 <= cols
                   && !((line[k] | line[k + 1] | line[k + 2] | line[k + 3] | line[k + 4] | line[k + 5] | line[k + 6]
                         | line[k + 7])
                        & 0x80000000u))
                k += 8;
            // The skip can land exactly on the end of the line, where reading a pixel would be out
            // of range.
            if (k >= cols)
                break;
            if (qAlpha(line[k]) < 0x80)
                continue;
            // Opaque black, most of the ink, is a dot.
            const Marker m = line[k] == 0xFF000000u ? Dot : classify(line[k]);
            if (m == Transparent || m == Blank)
                continue;
            // Positions are stored in buffer columns: with double width, pixel 10 goes to column
            // 20.
            const int c = doubleWidth ? 2 * k : k;
            if (m == Dot) {
                PrintData::setDot(buf, bufCols, c, i);
                s.currPrintRow = qMax<int>(s.currPrintRow, i + 1);
                continue;
            }
            highest = qMax(highest, i + 1);
            switch (m) {
            case Digit:
                // The bottom row of the marker gives the position. Leaving the switch here goes on
                // to the next pixel.
                if (i == 0 || below(i, k) == Digit)
                    break;
                ++markers;
                // A marker beyond the table is still counted but gets no record.
                if (s.variNum < MaxVariables) {
                    vars_t &v = s.vars[s.variNum];
                    v.startColPos = c;
                    v.endRowPos = i;
                    ++s.variNum;
                }
                // Together with the loop's own step this passes six columns, so that one marker is
                // not recorded twice.
                k += 5;
                break;
            case DataMatrix:
            case QrCode:
            // The first row of a marker makes the record; rows that have the same colour above
            // them are passed over.
            case Barcode:
                // A stretched picture widens its marker: one code, one record.
                if (i > 0 && classify(at(i - 1, k)) == m)
                    break;
                while (k + 1 < cols && classify(at(i, k + 1)) == m)
                    ++k;
                if (s.qrVarNum < MaxCodes) {
                    QrVar &q = print.qrVars[s.qrVarNum];
                    q.type = m == DataMatrix ? 0 : m == QrCode ? 1 : 2;
                    q.startColPos = c;
                    q.endRowPos = i + 1;
                    q.counterValue = qint32(s.fpgaStatus.productCount);
                    q.inUse = 1;
                    ++s.qrVarNum;
                }
                break;
            case Expiry:
            case CurrentDate: {
                // The bottom row of the marker places the date record.
                if (i == 0 || below(i, k) == m)
                    break;
                DateVarRecord &d = m == Expiry ? print.expiryVar : print.curDateVar;
                d.startColPos = c;
                d.endRowPos = i;
                (m == Expiry ? s.expiryVarOn : s.curDateVarOn) = 1;
                k += 10;
                break;
            }
            case Shift:
                // Every row of the marker writes the record; the bottom row wins.
                print.classVar.endRowPos = i;
                print.classVar.startColPos = c > 1 ? c - 1 : c;
                s.classVarOn = 1;
                k += 5;
                break;
            default:
                break;
            }
        }
    }
    if (markerRows)
        *markerRows = highest;
    return markers;
}

void TextRenderer::fillVariable(vars_t &v, int digitsField, int type, int width, int height, bool romanShift)
{
    SysStatus &s = m_store->status;
    // The last two digits 75 mean bold: 475 is four bold digits, while 4 is four normal ones.
    if (digitsField % 100 == 75) {
        v.bold = 1;
        v.digits = digitsField / 100;
    } else {
        v.bold = 0;
        v.digits = digitsField;
    }
    v.type = type;
    v.width = s.doubleWidth ? width * 2 : width;
    v.height = height;
    // Both ends are included: a bottom row of 15 and a height of 16 start at row 0.
    v.startRowPos = qMax(0, v.endRowPos - v.height + 1);

    // The placeholder's own picture is no print.
    quint8 *buf = PrintData::current(s);
    const int bufCols = PrintData::currentColumns(s);
    // A field reaching beyond the buffer is cut at the last column. The erasing uses the full tag
    // height and the original rows, so it has to come before the adjustments below.
    const int endCol = qMin(v.startColPos + v.width, columnLimit());
    for (int c = v.startColPos; c < endCol; ++c)
        for (int r = v.startRowPos; r <= v.endRowPos; ++r)
            PrintData::setDot(buf, bufCols, c, r, false);

    v.height = height - 1;
    // The height is already reduced by one here. A tag height of 20 becomes 19 and moves up a row;
    // 25 becomes 24 and stays, as does a field that starts at row 0.
    if (v.height > 16 && v.height != 24 && v.startRowPos != 0) {
        --v.startRowPos;
        --v.endRowPos;
    }
    if (v.type == 12)
        s.randomDigits = quint8(v.digits);
    if (romanShift && v.type >= 60 && v.type <= 69) {
        v.startRowPos -= 3;
        v.endRowPos -= 3;
    }
    v.letterSpacing = v.digits != 0 ? m_store->para.charSpace : 0;
}

// The first tag goes to the first scanned record, the second to the next, and so on, so
// scanMarkers must have run for the same document. Tags beyond the records are logged and skipped;
// the result is the number paired.
int TextRenderer::pairVariables(const QString &html, bool romanShift)
{
    SysStatus &s = m_store->status;
    if (s.variNum <= 0)
        return 0;
    int j = 0;
    QRegularExpressionMatchIterator it = digitTag().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (j >= s.variNum) {
            qDebug() << "warning,界面上有变量未显示完全";
            continue;
        }
        fillVariable(s.vars[j], m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt(),
                     m.captured(5).toInt(), romanShift);
        ++j;
    }
    return j;
}

int TextRenderer::searchQrVar()
{
    SysStatus &s = m_store->status;
    const int count = qBound(0, int(s.qrVarNum), int(MaxCodes));
    if (count == 0)
        return 0;
    // A reference: the loop below writes type and size back into the shared options, so the last
    // code leaves its values there.
    qrOption_t &opt = m_store->para.qrOption;
    QTextEdit editor;
    // The tags are generated afresh from the stored options, one per record, and not taken from
    // the message. Reading them back gives the size each code is to have.
    for (int i = 0; i < count; ++i)
        editor.insertHtml(TextMessageDocument::codeTag(m_store->print.qrVars[i].type + 9, opt.imageHeight, opt.imageWidth));
    int done = 0;
    QRegularExpressionMatchIterator it = elementTag().globalMatch(editor.toHtml());
    while (it.hasNext() && done < count) {
        const QRegularExpressionMatch m = it.next();
        const int folder = m.captured(1).toInt();
        QrVar &q = m_store->print.qrVars[done];
        // Folders are the type plus 9, so a QR code of type 1 needs folder 10. A tag that does not
        // fit is skipped while the record waits for the next one.
        if (folder < 9 || folder > 19 || folder != q.type + 9)
            continue;
        opt.codeType = quint8(q.type);
        q.width = m.captured(3).toInt();
        opt.imageWidth = quint8(q.width);
        q.height = m.captured(4).toInt();
        opt.imageHeight = quint8(q.height);
        q.startRowPos = q.endRowPos - q.height;
        ++done;
    }
    return done;
}

int TextRenderer::searchExpiryVar(const QString &html, int maxFound, bool resetTypes)
{
    SysStatus &s = m_store->status;
    if (!s.expiryVarOn && !s.curDateVarOn && !s.classVarOn)
        return 0;
    PrintParaRecord &print = m_store->print;
    // Types left from an earlier message would otherwise survive for fields this one does not
    // have.
    if (resetTypes)
        print.expiryVar.type = print.curDateVar.type = print.classVar.type = 0;

    int found = 0;
    QRegularExpressionMatchIterator it = elementTag().globalMatch(html);
    while (it.hasNext() && found < maxFound) {
        const QRegularExpressionMatch m = it.next();
        const int folder = m.captured(1).toInt();
        const QString name = m.captured(2);
        const int width = m.captured(3).toInt();
        const int height = m.captured(4).toInt();
        DateVarRecord *r = nullptr;
        char kind = 0;
        // The folder picks the record. Other elements are skipped without counting towards
        // maxFound.
        switch (folder) {
        case 80: case 90: case 100: case 110:
            r = &print.expiryVar;
            kind = 1;
            break;
        case 81: case 91: case 101: case 111:
            r = &print.curDateVar;
            kind = 2;
            break;
        case 82:
            r = &print.classVar;
            kind = 3;
            break;
        default:
            continue;
        }
        r->type = folder;
        r->width = width;
        r->height = height;
        // With a bottom row of 20 and a height of 7, the shift field starts at 12 and the date
        // fields at 14.
        if (kind == 3)
            r->startRowPos = r->endRowPos - height - 1;
        else
            r->startRowPos = qMax(0, r->endRowPos - height + 1);
        r->bold = name.contains(kind == 1 ? QLatin1String("75") : QLatin1String("875")) ? 1 : 0;
        ++found;
        // Called after the record is complete, since the callback is told only the kind.
        if (m_screen.drawDate)
            m_screen.drawDate(kind);
    }
    return found;
}

// Settles the printed height after erasing and drawing have changed the dots since the scan. It
// looks from the largest row number downwards for the first row with ink; ink in row 15 gives 16
// rows.
void TextRenderer::fitHeight(int cols, int markerRows)
{
    SysStatus &s = m_store->status;
    const quint8 *buf = PrintData::current(s);
    const int bufCols = PrintData::currentColumns(s);
    s.currPrintRow = qMin<int>(s.currPrintRow, MaxHeight);
    if (s.currPrintRow >= 3) {
        for (int r = s.currPrintRow; r >= 3; --r) {
            bool ink = false;
            for (int c = 0; c < cols && !ink; ++c)
                ink = PrintData::dot(buf, bufCols, c, r);
            if (ink) {
                s.currPrintRow = r + 1;
                break;
            }
        }
    }
    s.currPrintRow = qMin<int>(s.currPrintRow, MaxHeight);
    // Markers reaching beyond the ink extend the height to one less than their row count: 20
    // against 7 gives 19.
    if (markerRows > s.currPrintRow)
        s.currPrintRow = markerRows - 1;
    s.currPrintRow = qMax<int>(s.currPrintRow, 1);
}

void TextRenderer::finish()
{
    SysStatus &s = m_store->status;
    SysParaRecord &para = m_store->para;
    if (s.qrVarNum > 0 && m_screen.drawCodes)
        m_screen.drawCodes(1);
    // Half the rows, rounded down. Alternate printing keeps a half already chosen and starts with
    // 1 if none is; switching it off clears the choice.
    s.alterRows = s.currPrintRow / 2;
    if (para.printParaRegs.alterPrintEnable & 0x03) {
        if (para.alterHalf == 0)
            para.alterHalf = 1;
    } else {
        para.alterHalf = 0;
    }
    // Preview and size label use the same figure, so they agree on the height shown.
    const int rowsShown = para.alterHalf ? s.alterRows : s.currPrintRow;
    if (m_screen.preview)
        m_screen.preview->setDisplaySize(s.printWidth, rowsShown);
    if (m_screen.textPages && m_screen.previewPage)
        m_screen.textPages->setCurrentWidget(m_screen.previewPage);
    if (m_screen.sizeLabel)
        m_screen.sizeLabel->setText(sizeText(rowsShown, s.printWidth));
    if (m_screen.preview)
        m_screen.preview->update();
}

void TextRenderer::warning(const QString &text)
{
    MessageBoxService::warning(m_screen.dialogParent, tr("警告"), text);
}

// Clearing and finishing frame both ways of filling the buffer: dotPicture for edit mode 1, the
// text document otherwise. The busy flag covers all of it.
void TextRenderer::render()
{
    if (!m_store)
        return;
    BusyFlag busy(m_screen.busy);
    clearPrintData();
    if (m_store->para.editMode == 1) {
        if (m_screen.dotPicture)
            m_screen.dotPicture();
    } else {
        renderText();
    }
    finish();
}

void TextRenderer::renderText()
{
    SysStatus &s = m_store->status;
    // Set before any column is calculated, as the limit check, the scan and the field widths
    // depend on it.
    s.doubleWidth = (m_store->para.printBits3 & 0x40) ? 0xFF : 0;
    if (m_screen.textChanged)
        m_screen.textChanged();

    QTextDocument *doc = m_screen.editor ? m_screen.editor->document() : nullptr;
    int n = doc ? int(doc->idealWidth()) : 0;
    const int limit = columnLimit();
    const int factor = s.doubleWidth ? 2 : 1;
    // The limit is in buffer columns. With a limit of 1000 and double width, 600 picture columns
    // need 1200 and are cut to 500; the rest of the message is not printed.
    if (n * factor > limit) {
        warning(tr("最多支持的列数目为:%1请减小信息长度.").arg(limit));
        n = limit / factor;
    }
    s.currPrintRow = 0;
    s.printWidth = n * factor;

    const QImage image = drawDocument(doc, n);
    SaveWorker::instance().postImage(image, PanelPaths::homeFile(QStringLiteral("printImage.bmp")), "BMP");

    int markerRows = 0;
    const int markers = scanMarkers(image, n, &markerRows);
    if (markers > MaxVariables) {
        const QString text = tr("变量数大于8个，某些变量将不起作用!!!");
        RunStatusLog::instance().addLine(text);
        warning(text + QStringLiteral("\r\n") + tr("请减少信息中的变量(或计数器)数量."));
    }

    // Each search needs the positions from the scan. The character data is generated once all
    // fields have their sizes, and the height is measured last because these steps can add or
    // remove dots.
    const QString html = DocumentHtml::of(doc);
    searchQrVar();
    searchExpiryVar(html);
    pairVariables(html, true);
    CharRamData::generate(m_store);
    fitHeight(n, markerRows);

    // Sent only when the block's first entry is set and a device is present.
    if (s.hiddenBlock[0] != 0 && m_store->devOp)
        m_store->devOp->fpgaWr(HiddenBlockAddr, s.hiddenBlock, int(sizeof s.hiddenBlock));
}
