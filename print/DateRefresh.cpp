/*
 * Keeps the parts of the print buffer that depend on time or product count up to date. CheckStatus
 * is the entry for repeated calls: a new minute leads to ExpiryDotUpdate for the texts switched
 * on, a new product count advances the code counter and leads to onUpdateDispQRCode. Both draw
 * into the buffer in use, and sendPrintData is called only afterwards, so the data sent is already
 * redrawn. The screen is reached through callbacks in m_screen, which may be unset and are tested
 * before use.
 */
#include "print/DateRefresh.h"

#include "core/DevOp.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/TextMessageDocument.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "print/CodeElement.h"
#include "print/PrintData.h"
#include "print/QBarCode.h"
#include "print/dlgQrCode.h"

#include <QDebug>
#include <QPainter>
#include <QTextEdit>

namespace {

const int ImageRowsMax = 52;
// Compared with a whole ARGB pixel; alpha is the top byte, so a dot needs alpha 0x81 or more,
// whatever its colour.
const quint32 InkThreshold = 0x81000000u;

} // namespace

DateRefresh::DateRefresh(dlgQrCode *qrCode, QBarCode *barCode, Screen screen)
    : m_qr(qrCode), m_bar(barCode), m_screen(std::move(screen))
{
}

DateRefresh::~DateRefresh() = default;

// Either dialog may be null; onUpdateDispQRCode then skips the records that need it.
void DateRefresh::setCodeDialogs(dlgQrCode *qrCode, QBarCode *barCode)
{
    m_qr = qrCode;
    m_bar = barCode;
}

QString DateRefresh::dateFormat(int index)
{
    return TextMessageDocument::dateFormat(index);
}

QString DateRefresh::dateText(const QDateTime &t, int index)
{
    const QString format = dateFormat(index);
    return format.isEmpty() ? QString() : t.toString(format);
}

// Three shifts of eight hours: 7 gives A, 8 gives B, 16 gives C.
QString DateRefresh::shiftLetter(int hour)
{
    if (hour < 8)
        return QStringLiteral("A");
    if (hour < 16)
        return QStringLiteral("B");
    return QStringLiteral("C");
}

// Draws one text off screen, finds its lowest ink and copies the picture over the record's field
// in the print buffer. Kind 1 is the expiry date, 2 the current date, 3 the shift letter; another
// kind, or an element switched off, leaves the buffer alone.
void DateRefresh::ExpiryDotUpdate(char kind)
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    PrintParaRecord &pr = sysPara->print;
    // Waiting format changes are taken over for both dates before kind is looked at, so a request
    // is used up even by a call that draws something else.
    if (st.expiryFormatPending) {
        pr.expiryVar.splitMode = st.expiryFormatNext;
        st.expiryFormatPending = 0;
    }
    if (st.curDateFormatPending) {
        pr.curDateVar.splitMode = st.curDateFormatNext;
        st.curDateFormatPending = 0;
    }

    DateVarRecord *r = nullptr;
    QString text;
    // One clock reading serves the record's date and its text, so the two cannot fall on different
    // sides of midnight.
    const QDateTime now = ClockService::instance().now();
    switch (kind) {
    case 1:
        if (!st.expiryVarOn)
            return;
        r = &pr.expiryVar;
        {
            // Adding days carries over months and years: 15 January plus 30 is 14 February.
            const QDate expiry = now.date().addDays(sysPara->para.expiryDays);
            r->year = expiry.year();
            r->month = quint8(expiry.month());
            r->day = quint8(expiry.day());
        }
        text = dateText(now.addDays(sysPara->para.expiryDays), r->splitMode);
        break;
    case 2:
        if (!st.curDateVarOn)
            return;
        r = &pr.curDateVar;
        text = dateText(now, r->splitMode);
        break;
    case 3:
        if (!st.classVarOn)
            return;
        r = &pr.classVar;
        text = shiftLetter(now.time().hour());
        break;
    default:
        return;
    }

    // Made on first use and kept for later redraws; it stays hidden, since only its document is
    // drawn.
    if (!m_editor) {
        m_editor = std::make_unique<QTextEdit>();
        m_editor->setLineWrapMode(QTextEdit::NoWrap);
        m_editor->hide();
    }
    int dpi = m_editor->logicalDpiX();
    if (dpi == 0)
        dpi = 1;
    QFont font = m_editor->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, sysPara->para.charSpace);
    m_editor->setFont(font);
    m_editor->document()->setDefaultFont(font);
    m_editor->clear();
    // The point size is one below the converted height: 32 rows at 96 dpi give 23. Escaping keeps
    // characters such as < or & in the text from being read as markup.
    m_editor->insertHtml(QStringLiteral("<span style=\" font-family:'%1'; font-size:%2pt;  font-weight:%3;\">%4</span>")
                             .arg(Public::getFontFamily(r->height - 1, r->type))
                             .arg(r->height * 72 / dpi - 1)
                             .arg(r->bold ? 600 : 400)
                             .arg(text.toHtmlEscaped()));
    // Without a width limit the text is not wrapped at the edge of the hidden widget.
    m_editor->document()->setTextWidth(-1);

    const bool shortBuf = PrintData::useShortBuffer(st);
    const int lastCol = shortBuf ? PrintData::ShortCols : PrintData::LongCols;
    int width = r->width;
    // Copying starts at picture column 2 and runs up to column width, so two extra columns keep
    // every read inside the picture.
    int w = width + 2;
    if (width > lastCol) {
        w = lastCol + 2;
        width = lastCol;
    }
    if (width < 0)
        return;
    // A height of 40 plus the 12 spare rows just reaches the cap.
    const int h = qMin(r->height + 12, ImageRowsMax);
    QImage img(w, qMax(h, 1), QImage::Format_ARGB32);
    img.fill(0x00FFFFFFu);
    {
        QPainter p(&img);
        m_editor->document()->drawContents(&p, QRectF(0, 0, w, img.height()));
    }
    SaveWorker::instance().postImage(img, PanelPaths::resolve(QStringLiteral("./Expiry.bmp")));

    // L ends one below the lowest row with any alpha and stays 0 for a blank picture. Faint edge
    // pixels count here, though they are too weak to set a dot later.
    int L = 0;
    for (int y = img.height() - 1; y >= 0 && L == 0; --y)
        for (int x = 0; x <= width && x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) {
                L = y + 1;
                break;
            }
    const int d = r->endRowPos - r->startRowPos;
    // L = 35 in a field of 24 rows starts copying at picture row 11, so the lowest ink, row 34,
    // lands 23 rows below the field's top. Ink that ends above d is copied from row 0.
    const int s = L >= d ? qMax(0, L - d) : 0;

    quint8 *buf = PrintData::current(st);
    const int cols = PrintData::currentColumns(st);
    // The whole field first, so nothing of the previous text stays (an empty text clears it).
    for (int j = 2; j <= width; ++j)
        for (int row = qMax(0, r->startRowPos); row <= r->endRowPos && row < PrintData::Rows; ++row)
            PrintData::setDot(buf, cols, r->startColPos + j - 2, row, false);
    for (int j = 2; j <= width; ++j) {
        const int col = r->startColPos + j - 2;
        for (int y = s; y <= L; ++y) {
            const int row = r->startRowPos + (y - s);
            if (row < 0 || row >= PrintData::Rows)
                continue;
            // The loop includes L, which equals the picture's height when ink reaches its last
            // row; that position is cleared without reading a pixel.
            const bool on = y < img.height() && j < img.width() && quint32(img.pixel(j, y)) >= InkThreshold;
            PrintData::setDot(buf, cols, col, row, on);
        }
    }
}

// Redraws the code records in order and updates the print extents. With a type other than 0 the
// preview is refreshed too.
void DateRefresh::onUpdateDispQRCode(int type)
{
    qDebug() << "onUpdateDispQRCode";
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    SysParaRecord &para = sysPara->para;
    const int n = qBound(0, int(st.qrVarNum), 4);
    for (int i = 0; i < n; ++i) {
        QrVar &rec = sysPara->print.qrVars[i];
        QImage img;
        if (rec.type == 0 || rec.type == 1) {
            if (!m_qr)
                continue;
            rec.counterValue = para.qrOption.counterValue;
            rec.counterWidth = para.qrOption.counterWidth;
            // Each record is drawn as its own kind, from the one set of 2-D code options.
            qrOption_t opt = para.qrOption;
            opt.codeType = quint8(rec.type);
            m_qr->TextToQRImg(&opt);
            // Drawing worked on a copy, so the image size is carried back by hand, while the
            // shared code type stays as it was.
            para.qrOption.imageWidth = opt.imageWidth;
            para.qrOption.imageHeight = opt.imageHeight;
            m_qr->getDat(sysPara, i);
            // img1 belongs to the class, not to a record, so it is taken before the next record is
            // drawn.
            img = dlgQrCode::img1;
        } else if (rec.type == 2) {
            if (!m_bar)
                continue;
            bcOption_t &bc = para.bcOption;
            bc.counterSlot1 = 1;
            bc.counterSlot2 = 2;
            // The content is text 1, variable 1, text 2, variable 2, text 3. Only the fixed texts
            // are trimmed; blanks in the variable parts stay.
            const QString content = CodeElement::text(bc.text1, sizeof bc.text1).trimmed()
                + m_bar->getVarTxt(bc.flags & 0x08, 1) + CodeElement::text(bc.text2, sizeof bc.text2).trimmed()
                + m_bar->getVarTxt(bc.flags & 0x10, 2) + CodeElement::text(bc.text3, sizeof bc.text3).trimmed();
            m_bar->TextToBCImg(&bc, content);
            m_bar->getDat2(sysPara, i);
            img = m_bar->image;
        } else {
            continue;
        }
        // A null picture leaves the old size in the record, so the extents below still cover the
        // old box.
        if (!img.isNull()) {
            rec.width = img.width();
            rec.height = img.height();
        }
        // The extents only grow here: a code of width 33 at column 100 raises a print width of 120
        // to 133.
        st.printWidth = qMax(st.printWidth, rec.startColPos + rec.width);
        st.currPrintRow = qMax(st.currPrintRow, rec.endRowPos);
        rec.startRowPos = CodeElement::topRow(rec, rec.height);
    }

    if (type == 0)
        return;
    para.qrOption.flags |= dlgQrCode::OptFrames;
    // In double width the preview gets half the columns, while its caption shows the full count.
    const int shownWidth = st.doubleWidth ? st.printWidth / 2 : st.printWidth;
    if (m_screen.showPreview)
        m_screen.showPreview(shownWidth, st.currPrintRow,
                             tr("[ %1行 x %2列 ]").arg(st.currPrintRow).arg(st.printWidth));
}

// Redraws what has changed, then, only with Flag set, handles the lamp, the reclaim test and the
// end of a counting cycle.
void DateRefresh::CheckStatus(int Flag)
{
    if (!sysPara)
        return;
    SysStatus &st = sysPara->status;
    SysParaRecord &para = sysPara->para;
    const int m = ClockService::instance().wallClock().time().minute();

    bool redrawn = false;
    if (st.expiryVarOn && m != lastMinute) {
        ExpiryDotUpdate(1);
        redrawn = true;
    }
    if (st.curDateVarOn && m != lastMinute) {
        qDebug() << "current date" << st.curDateVarOn << "format" << sysPara->print.curDateVar.splitMode;
        ExpiryDotUpdate(2);
        redrawn = true;
    }
    if (st.classVarOn && m != lastMinute) {
        ExpiryDotUpdate(3);
        redrawn = true;
    }
    // Stored after all three tests; set any earlier, it would hide the new minute from the
    // elements still to be tested.
    if (st.expiryVarOn || st.curDateVarOn || st.classVarOn)
        lastMinute = m;
    // One transfer serves all the texts redrawn in this call.
    if (redrawn) {
        st.previewRepaintCount = 10;
        if (m_screen.sendPrintData)
            m_screen.sendPrintData();
    }

    const quint32 products = st.fpgaStatus.productCount;
    // Any difference counts, a drop included. The counter moves one increment per change seen, so
    // a step from 10 to 13 products adds it once.
    if (products != lastProductCount) {
        lastProductCount = products;
        para.qrOption.counterValue += para.qrOption.counterIncrement;
        // The shared options take kind and size from the first record before the codes are redrawn
        // with the counter value just advanced.
        if (st.qrVarNum > 0) {
            const QrVar &first = sysPara->print.qrVars[0];
            para.qrOption.codeType = quint8(first.type);
            para.qrOption.imageHeight = quint8(first.height);
            para.qrOption.imageWidth = quint8(first.width);
            onUpdateDispQRCode(m_screen.previewShown && m_screen.previewShown() ? 1 : 0);
            if (m_screen.sendPrintData)
                m_screen.sendPrintData();
        }
    }

    if (!Flag)
        return;
    DevOp *dev = sysPara->devOp;
    st.greenLampTick += 1;
    // The lamp is set on every third call. It is off unless printing runs and alarms 0 and 2 are
    // clear; then printfLight holds it on, and otherwise it is the opposite of what
    // isGreenLightEnable returns, or on without a device.
    if (st.greenLampTick % 3 == 0) {
        bool on = false;
        if (m_screen.printRunning && m_screen.printRunning() && st.alarms[0] == 0 && st.alarms[2] == 0)
            on = para.printfLight ? true : !(dev && dev->isGreenLightEnable());
        if (dev)
            dev->controlGreenLight(on);
        st.alarms[1] = on ? 1 : 0;
    }
    if (m_screen.reclaimTest)
        m_screen.reclaimTest();
    // Both sides are widened to 64 bits, so no signed value is turned into an unsigned one for the
    // comparison.
    if (st.circleProductCnt && qint64(products) >= qint64(para.counter1.end)) {
        if (dev)
            dev->clearProductCnt(19);
        para.planCounter = 0;
    }
}
