/*
 * Turns a text into a printable one-dimensional barcode picture, from the dialog's fields or from
 * stored options. composeContent joins the fields, TextBarCode looks up the symbology,
 * Barcode_Encode_and_Print has GNU barcode make the element string, and Barcode_ToImage draws it,
 * with OnCharRamData adding the number line below. The steps share content, image, labelWidth and
 * labelHeight, and imageBuilt tells whether image holds a finished code. TextToBCImg enters the
 * same path at TextBarCode, with m_printOptions set meanwhile.
 */
#include "print/QBarCode.h"

#include "core/Public.h"
#include "core/SysPara.h"
#include "core/Uart2Link.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"
#include "print/CodeElement.h"
#include "print/DateRefresh.h"
#include "ui_QBarCode.h"

#include <barcode.h>

#include <cstring>

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextEdit>

int AutoCount1 = 0;

// Saved records hold an index into this table, so its order must not change: index 3 is 12 dots.
const int QBarCode::dotn[8] = {5, 7, 9, 12, 16, 24, 32, 40};

namespace {

// Ordinary codes are black bars on green, inverse ones clear bars on black. Clear has alpha 0 but
// blue 255, so ImgRightPos takes it for empty, while Black has blue 0 and counts as ink.
const QRgb Black = 0xFF000000u;
const QRgb Green = 0xFF00FF00u;
const QRgb Clear = 0x00FFFFFFu;
const QRgb BarMarker = 0xFF00FF30u;

struct Symbology {
    const char *listText;   // nullptr: not offered by the dialog
    int flags;
    int width, height;
};

// The row number is the symbology index kept in the options and in the dialog's list, so rows must
// stay in place: EanIndex points at row 3, and the first ListedSymbologies rows need a listText to
// show.
const Symbology kSymbologies[QBarCode::SymbologyCount] = {
    {"BARCODE_128", 0x102005, 510, 60},
    {"BARCODE_93", 0x10200D, 0, 0},
    {"BARCODE_ISBN", 0x102003, 0, 0},
    {"BARCODE_EAN", 0x102001, 0, 0},
    {"BARCODE_UPC", 0x102002, 510, 60},
    {"BARCODE_39", 0x102004, 510, 60},
    {nullptr, 0x10200A, 510, 60},   // Codabar
    {nullptr, 0x10200C, 510, 60},   // Plessey
    {nullptr, 0x10200B, 510, 60},   // MSI
};

const char *const CannotEncode = QT_TRANSLATE_NOOP("QBarCode", "条形码内容无法用所选条码类型编码:");

// Width in modules of one element-string character.
int moduleCount(char ch)
{
    // The low four bits hold the width for both kinds of character: '3' is 0x33 and gives 3, the
    // guard letter 'a' is 0x61 and gives 1.
    return ch & 0x0F;
}

// The EAN-13 guard bars, by position in the element string.
bool isGuardBar(int pos)
{
    // Position 0 is the leading space, 1 to 3 the left guard, 4 to 27 six digits of four elements,
    // 28 to 32 the centre guard, 33 to 56 six more digits and 57 to 59 the right guard. Bars sit
    // at the odd positions, which leaves these six.
    return pos == 1 || pos == 3 || pos == 29 || pos == 31 || pos == 57 || pos == 59;
}

void saveDiagnostic(const QImage &img, const char *name)
{
    img.save(PanelPaths::resolve(QString::fromLatin1(name)));
}

} // namespace

// The unlisted rows 6 to 8 are found too, so stored options can use them. On false the outputs are
// left as they were.
bool QBarCode::symbology(int index, int *flags, int *width, int *height)
{
    if (index < 0 || index >= SymbologyCount)
        return false;
    *flags = kSymbologies[index].flags;
    *width = kSymbologies[index].width;
    *height = kSymbologies[index].height;
    return true;
}

QBarCode::QBarCode(QWidget *parent)
    : QDialog(parent), insertRequested(false), inverse(false), textLayout(new QTextEdit), ui(new Ui::QBarCode)
{
    ui->setupUi(this);
    connect(ui->BarCodeGenerate, &QPushButton::pressed, this, &QBarCode::ImgSave);
    connect(ui->pushBarPreview, &QPushButton::pressed, this, &QBarCode::onEnCodeBar);
    connect(ui->BarCodeScale, qOverload<int>(&QSpinBox::valueChanged), this, &QBarCode::onScaleChange);
    ui->labFileName->setText(tr("文件未保存"));
    ui->lineEditModule->setText(QStringLiteral("BEC301B030"));
    fontSize = 9;
    scene = new QGraphicsScene(this);
    ui->BarCodeView->setScene(scene);
    for (int i = 0; i < ListedSymbologies; ++i)
        ui->BarCodeType->addItem(QString::fromLatin1(kSymbologies[i].listText));
    for (int i = 0; i < 6; ++i)
        ui->BarCodeHeigh->addItem(tr("%1点").arg(dotn[i]));
    ui->BarCodeHeigh->setCurrentIndex(3);
    ui->BarCodeType->setCurrentIndex(0);
    textLayout->hide();
    // The number line is one line: a hidden editor's viewport width would otherwise wrap its
    // last characters out of the picture.
    textLayout->setLineWrapMode(QTextEdit::NoWrap);
    textLayout->setWordWrapMode(QTextOption::NoWrap);
    imageBuilt = false;
}

QBarCode::~QBarCode()
{
    delete ui;
}

// Values the lists do not offer leave the current selection alone. With sysPara bound, the
// record's counter slots are written as well, and the counter texts take their digit counts from
// sysPara->para.bcOption, not from option.
void QBarCode::SetOption(bcOption_t *option)
{
    if (!option)
        return;
    AutoCount1 = (option->flags & 0x18) ? 1 : 0;
    if (option->barHeightIndex <= 5)
        ui->BarCodeHeigh->setCurrentIndex(option->barHeightIndex);
    else
        qDebug() << "SetOption height" << option->barHeightIndex;
    // The low six bits are the symbology and 0x40 is the ink: 0x43 selects row 3 with the second
    // ink entry.
    const int sym = option->symbologyInk & 0x3F;
    if (sym < ui->BarCodeType->count())
        ui->BarCodeType->setCurrentIndex(sym);
    {
        // Loading the record does not encode.
        const QSignalBlocker quiet(ui->BarCodeScale);
        ui->BarCodeScale->setValue(option->zoom);
    }
    ui->comboBoxInkColor->setCurrentIndex((option->symbologyInk & 0x40) ? 1 : 0);
    ui->lineEditModule->setText(CodeElement::text(option->text1, sizeof option->text1));
    ui->lineEditLine->setText(CodeElement::text(option->text2, sizeof option->text2));
    ui->lineEditLine1->setText(CodeElement::text(option->text3, sizeof option->text3));

    if (sysPara) {
        option->counterSlot1 = 1;
        option->counterSlot2 = 2;
        counter1Text = getVarTxt(option->flags & 0x08, 1);
        counter2Text = getVarTxt(option->flags & 0x10, 2);
        ui->lineEditVar1->setText(counter1Text);
        ui->lineEditVar2->setText(counter2Text);
        ui->BarCodeVarEN1->setChecked(option->flags & 0x08);
        ui->BarCodeVarEN2->setChecked(option->flags & 0x10);
    }
    // The stored content names the picture: cut to a base name inside the document folder.
    bitmapPath = CodeElement::docPicture(CodeElement::text(option->content, sizeof option->content).left(15)
                                         + QStringLiteral(".bmp"));
    if (sysPara) {
        ui->checkBoxAddText->setChecked(sysPara->para.barAddText != 0);
        ui->checkBoxBarDate->setChecked(sysPara->para.barDate != 0);
        ui->checkBoxBarTime->setChecked(sysPara->para.barTime != 0);
    } else {
        qDebug() << "no para init.";
    }
}

// content is the text last encoded, not a fresh composition of the fields. Without sysPara the
// three texts and the switches are not stored, though height, ink, flags and content are.
void QBarCode::GetOption(bcOption_t *option)
{
    if (!option)
        return;
    option->barHeightIndex = quint8(ui->BarCodeHeigh->currentIndex());
    option->symbologyInk = quint8((ui->BarCodeType->currentIndex() & 0x3F)
                                  | (ui->comboBoxInkColor->currentIndex() != 0 ? 0x40 : 0));
    quint8 f = option->flags | 0x04;
    // Just the two counter bits are replaced: 0x19 with counter 1 off and counter 2 on is 0x1D
    // after the line above, 0x05 once cleared, and 0x15 in the end.
    f = quint8((f & ~0x18) | (ui->BarCodeVarEN1->isChecked() ? 0x08 : 0) | (ui->BarCodeVarEN2->isChecked() ? 0x10 : 0));
    option->flags = f;
    CodeElement::setText(option->content, sizeof option->content, content);
    if (!sysPara)
        return;
    CodeElement::setText(option->text1, sizeof option->text1, ui->lineEditModule->text());
    CodeElement::setText(option->text2, sizeof option->text2, ui->lineEditLine->text());
    CodeElement::setText(option->text3, sizeof option->text3, ui->lineEditLine1->text());
    sysPara->para.barAddText = ui->checkBoxAddText->isChecked() ? 1 : 0;
    sysPara->para.barDate = ui->checkBoxBarDate->isChecked() ? 1 : 0;
    sysPara->para.barTime = ui->checkBoxBarTime->isChecked() ? 1 : 0;
}

void QBarCode::GetOption2(bcPara_t *para)
{
    if (!para)
        return;
    para->width = quint32(image.width());
    para->height = quint8(image.height());
    para->type = quint8(ui->BarCodeType->currentIndex());
}

// Kinds 1 and 2 are the counters, 3 the date and 4 the time; a disabled or unknown kind gives an
// empty string.
QString QBarCode::getVarTxt(bool enabled, unsigned kind)
{
    if (!enabled || !sysPara)
        return QString();
    switch (kind) {
    case 1:
    case 2: {
        const bcOption_t &bc = sysPara->para.bcOption;
        const int d = kind == 1 ? bc.cnt1Digits : bc.cnt2Digits;
        if (d == 0)
            return QStringLiteral("0");
        quint32 word = 0;
        std::memcpy(&word, sysPara->status.calendarReadBack + (kind == 1 ? 8 : 12), sizeof word);
        qint64 value = Uart2Link::fromDigits(word);   // a word with a digit A-F reads as 0
        // Keeps the last d digits, and the padding below fills up to d: 12345 gives 2345 for 4
        // digits and 012345 for 6. The limit keeps m inside qint64.
        if (d < 18) {
            qint64 m = 1;
            for (int i = 0; i < d; ++i)
                m *= 10;
            value %= m;
        }
        return QStringLiteral("%1").arg(value, d, 10, QChar('0'));
    }
    case 3:
        return DateRefresh::dateText(ClockService::instance().now(), sysPara->para.ExpirySplitMode);
    case 4:
        return ClockService::instance().now().toString(QStringLiteral("hh:mm"));
    default:
        return QString();
    }
}

QString QBarCode::composeContent()
{
    const QString t1 = ui->lineEditModule->text().trimmed();
    const QString t2 = ui->lineEditLine->text().trimmed();
    const QString t3 = ui->lineEditLine1->text().trimmed();
    QString c1, c2, date, time;
    bool insertTime = false;
    if (sysPara) {
        bcOption_t &bc = sysPara->para.bcOption;
        bc.counterSlot1 = 1;
        bc.counterSlot2 = 2;
        c1 = getVarTxt(ui->BarCodeVarEN1->isChecked(), 1);
        c2 = getVarTxt(ui->BarCodeVarEN2->isChecked(), 2);
        date = getVarTxt(ui->checkBoxBarDate->isChecked(), 3);
        time = getVarTxt(ui->checkBoxBarTime->isChecked(), 4);
        if (ui->BarCodeVarEN1->isChecked())
            ui->lineEditVar1->setText(c1);
        if (ui->BarCodeVarEN2->isChecked())
            ui->lineEditVar2->setText(c2);
        insertTime = sysPara->para.qrInsertTime != 0;
    } else {
        qDebug() << "no para init.";
    }
    const QString gap = QStringLiteral("  ");
    // This layout takes the first text, date, time and counter 1, and keeps the gaps around empty
    // parts. The other joins texts and counters directly, without date or time: AB, counter 007
    // and X give AB007X.
    if (insertTime)
        return t1 + gap + date + gap + time + gap + c1;
    return t1 + c1 + t2 + c2 + t3;
}

void QBarCode::onEnCodeBar()
{
    const QString text = composeContent();
    ui->label_Txt->setText(text);
    inverse = ui->comboBoxInkColor->currentIndex() != 0;
    TextBarCode(text, ui->BarCodeType->currentIndex());
    ShowBarCode(&image);
}

void QBarCode::TextBarCode(QString text, int symbologyIndex)
{
    int flags = 0, width = 0, height = 0;
    if (!symbology(symbologyIndex, &flags, &width, &height))
        return;
    QByteArray bytes = text.toUtf8();
    if (Barcode_Encode_and_Print(bytes.data(), nullptr, width, height, 0, 0, flags) < 0) {
        // No image rather than the last one, so a stale code is not printed in its place.
        image = QImage();
        imageBuilt = false;
        CodeElement::reportFailure(this, tr(CannotEncode) + text, m_interactive);
    }
}

// Draws into image instead of a stream; the FILE argument is unused. Returns 0 once the code is
// drawn and -1 otherwise, and a created item is deleted on both ways.
int QBarCode::Barcode_Encode_and_Print(char *text, FILE *, int width, int height, int xOffset, int yOffset,
                                       int flags)
{
    Barcode_Item *item = ::Barcode_Create(text);
    if (!item) {
        qDebug() << "mem less then:";
        return -1;
    }
    const int placed = ::Barcode_Position(item, width, height, xOffset, yOffset, 0.0);
    const int encoded = ::Barcode_Encode(item, flags);
    if (placed >= 0 && encoded >= 0 && item->partial) {
        // content must be set before drawing, because OnCharRamData prints it, and the drawing
        // must come before the delete, because partial belongs to the item.
        content = QString::fromUtf8(text);
        Barcode_ToImage(item);
        ::Barcode_Delete(item);
        return 0;
    }
    qDebug() << "EnCode Error:" << item->error;
    ::Barcode_Delete(item);
    return -1;
}

QBarCode::Look QBarCode::look() const
{
    // The print road draws what was stored (height, ink, number line), whichever dialog
    // composed it.
    if (m_printOptions && m_printOptions->barHeightIndex <= 5 && sysPara)
        return {m_printOptions->barHeightIndex, (m_printOptions->symbologyInk & 0x40) != 0,
                sysPara->para.barAddText != 0};
    return {ui->BarCodeHeigh->currentIndex(), ui->comboBoxInkColor->currentIndex() != 0,
            ui->checkBoxAddText->isChecked()};
}

int QBarCode::Barcode_ToImage(Barcode_Item *item)
{
    const QByteArray elements(item->partial);
    const Look l = look();
    inverse = l.inverse;
    const int H = dotn[qBound(0, l.heightIndex, 7)];
    const int m = ui->BarCodeDot->currentIndex() + 1;
    const bool ean = ui->BarCodeType->currentIndex() == EanIndex;
    const bool eanBlack = ean && !inverse;
    // q is the sum of both side margins. 100 modules at m 1 give W 108 with bars from column 4,
    // inverse 116 from column 8, and ordinary EAN 120 from column 10, so both sides are equal.
    const int q = (!inverse && !ean) ? 8 : 16;

    int modules = 0;
    for (char ch : elements)
        modules += moduleCount(ch);
    const int W = modules * m + q + (eanBlack ? 4 : 0);
    labelWidth = W;
    labelHeight = H;

    QImage bars(W, H, QImage::Format_ARGB32);
    bars.fill(inverse ? Black : Green);
    const QRgb ink = inverse ? Clear : Black;
    int x = eanBlack ? 10 : q / 2;
    for (int pos = 0; pos < elements.size(); ++pos) {
        const int w = moduleCount(elements[pos]) * m;
        if (pos % 2 == 1) {
            // Digit bars of an ordinary EAN code end three rows early, so the guard bars stand out
            // below: 9 against 12 rows at height 12.
            const int rows = (eanBlack && !isGuardBar(pos)) ? H - 3 : H;
            for (int cx = x; cx < x + w && cx < W; ++cx)
                for (int y = 0; y < rows; ++y)
                    bars.setPixel(cx, y, ink);
        }
        x += w;
    }

    if (l.numberLine)
        OnCharRamData(&bars);
    else
        ui->labStatus->setText(tr("标签宽度:%1,标签高度:%2,文本宽度:%3").arg(W).arg(H).arg(0));
    image = bars;
    // Set after the number line, which therefore cannot cover it, in the bottom left corner.
    // Remote content goes without it, so the pending flag must be set before encoding.
    if (AutoCount1 == 1 && !CodeElement::remotePending())
        image.setPixel(0, image.height() - 1, BarMarker);
    imageBuilt = true;
    return 0;
}

// Scans columns from the right and returns the width up to the last one with ink: ink ending in
// column 57 gives 58. Column 0 is not examined, and a picture without ink counts as full width.
int QBarCode::ImgRightPos(QImage *img)
{
    for (int col = img->width() - 1; col >= 1; --col)
        for (int row = 0; row < img->height(); ++row)
            if (qBlue(img->pixel(col, row)) == 0)
                return col + 1;
    return img->width();
}

// Lays out content as one line, measures its drawn width and puts it under the bars. bars is
// replaced by a taller picture, widened too when the text is wider than the code.
void QBarCode::OnCharRamData(QImage *bars)
{
    const int W = labelWidth;
    const int H = labelHeight;
    const int s = fontSize;
    const QString family = Public::getFontFamily(s);
    // The span below is sized in points, so dpi is a divisor and must not be 0. The division is
    // whole: 9 pixels at 96 dpi give 648 / 96 = 6 points.
    int dpi = textLayout->logicalDpiX();
    if (dpi == 0)
        dpi = 1;

    QFont font(family);
    font.setPixelSize(s);
    font.setWeight(QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    textLayout->setFont(font);
    textLayout->document()->setDefaultFont(font);
    textLayout->document()->setDocumentMargin(0);
    textLayout->clear();
    // The content may come from a remote party: escaped, so it is shown as text only.
    textLayout->insertHtml(QStringLiteral("<span style=\" font-family:'%1'; font-size:%2pt;  font-weight:%3;\">%4</span>")
                               .arg(family)
                               .arg(s * 72 / dpi)
                               .arg(400)
                               .arg(content.toHtmlEscaped()));

    const QFontMetrics fm(font);
    const int t = fm.horizontalAdvance(content);
    const int tw = t + t / 4;
    if (tw <= 0)
        return;
    QImage text(tw, H + s, QImage::Format_ARGB32);
    text.fill(Clear);
    textLayout->resize(tw, H + s);
    textLayout->document()->setTextWidth(tw);
    {
        QPainter p(&text);
        textLayout->document()->drawContents(&p, QRectF(0, 0, tw, H + s));
    }
    const int g = ImgRightPos(&text);
    saveDiagnostic(text, "./QbarCodemage.bmp");
    ui->labStatus->setText(tr("标签宽度:%1,标签高度:%2,文本宽度:%3").arg(W).arg(H + s).arg(g));

    if (g > W) {
        // The text moves down by H rows to make room for the bars. Going from the bottom up
        // matters when s is larger than H: with 9 and 5, row 5 must go to row 10 before row 0
        // lands on it.
        for (int col = 0; col < g; ++col)
            for (int r = H + s - 1; r >= H; --r) {
                text.setPixel(col, r, text.pixel(col, r - H));
                text.setPixel(col, r - H, Clear);
            }
        const int shift = (g - W) / 2;
        for (int x = 0; x < W && x < bars->width(); ++x) {
            const int cx = shift + x;
            if (cx >= g)
                break;
            for (int y = 0; y < H && y < bars->height(); ++y)
                text.setPixel(cx, y, bars->pixel(x, y));
        }
        *bars = text.copy(0, 0, g, H + s);
        saveDiagnostic(*bars, "./QbarCodemage2.bmp");
        return;
    }

    const int off = (W - g) / 2;
    QImage out(W, H + s + 1, QImage::Format_ARGB32);
    out.fill(0xFFFFFFFFu);
    QPainter p(&out);
    p.drawImage(0, 0, *bars);
    const bool ean = ui->BarCodeType->currentIndex() == EanIndex;
    // Small digits under a narrow ordinary EAN code are split into the first digit, the next six
    // and the rest, each placed on its own. cut is the source column in text and at the target
    // column, chosen by the measured width: g 65 and off 30 put the first digit at column 30 - 24
    // = 6.
    if (ean && ui->BarCodeDot->currentIndex() == 0 && s <= 7 && !inverse) {
        const QString pieces[3] = {content.left(1), content.mid(1, 6), content.mid(7)};
        const int w1 = fm.horizontalAdvance(pieces[0]);
        const int w2 = fm.horizontalAdvance(pieces[1]);
        int cut[3], at[3];
        if (g <= 69) {
            cut[0] = 0, at[0] = off - 24, cut[1] = 4, at[1] = off + w1 - 15, cut[2] = 34, at[2] = off + w2 + 7;
        } else if (g <= 79) {
            cut[0] = 0, at[0] = off - 18, cut[1] = 6, at[1] = off + w1 - 12, cut[2] = 42, at[2] = off + w2 + 4;
        } else if (g <= 85) {
            cut[0] = 0, at[0] = off - 12, cut[1] = 6, at[1] = off + w1 - 12, cut[2] = 42, at[2] = off + w2 + 4;
        } else {
            cut[0] = 0, at[0] = off - 12, cut[1] = 6, at[1] = off + w1 - 10, cut[2] = 42, at[2] = off + w2 + 2;
        }
        for (int i = 0; i < 3; ++i)
            if (!pieces[i].isEmpty())
                p.drawImage(at[i], H - 2, text.copy(cut[i], 0, fm.horizontalAdvance(pieces[i]), text.height()));
    } else {
        p.drawImage(off, H + 1, text);
    }
    p.end();
    saveDiagnostic(out, "./QbarCodemage1.bmp");
    *bars = out;
}

// The text is returned even when encoding failed, so a null image is the sign of failure; an empty
// text or null option gives an empty string and leaves image alone.
QString QBarCode::TextToBCImg(bcOption_t *option, QString text)
{
    if (text.isEmpty() || !option)
        return QString();
    m_interactive = false;
    m_printOptions = option;
    TextBarCode(text, option->printSymbology);
    m_printOptions = nullptr;
    m_interactive = true;
    if (!image.isNull()) {
        // Barcode_ToImage records the size of the bars alone; with a number line the picture is
        // larger.
        labelWidth = image.width();
        labelHeight = image.height();
    }
    return text;
}

int QBarCode::getDat2(SysPara *sp, int index)
{
    if (!sp || index < 0 || index >= int(sizeof sp->print.qrVars / sizeof sp->print.qrVars[0]))
        return 0;
    CodeElement::writeToBuffer(sp, image, sp->print.qrVars[index]);
    return 0;
}

void QBarCode::ImgSave()
{
    if (!imageBuilt)
        onEnCodeBar();
    // SetOption cuts the stored content at the same 15 characters when it names the picture, so
    // both lengths must change together.
    QString name = content.left(15);
    name.remove('/');
    name.remove('\\');
    ui->labFileName->setText(name + QStringLiteral(".bmp"));
    bitmapPath = CodeElement::docPicture(name + QStringLiteral(".bmp"));
    bool saved;
    if (CodeElement::remotePending()) {
        bitmapPath = CodeElement::RemotePicture;
        saved = CodeElement::saveRemotePicture(image);
        CodeElement::clearRemotePending();
    } else {
        saved = CodeElement::savePicture(image, bitmapPath);
    }
    if (!saved)
        ui->labFileName->setText(tr("文件未保存"));
    if (sysPara)
        sysPara->saveParaToFile();
}

// With qrInsertTime set the argument is not used, and composeContent builds the content from the
// operator's first text with date and time; otherwise text becomes the whole content.
void QBarCode::extSetText(QString text)
{
    const bool insertTime = sysPara && sysPara->para.qrInsertTime != 0;
    if (!insertTime) {
        ui->lineEditModule->setText(text);
        ui->lineEditLine->clear();
        ui->BarCodeVarEN1->setChecked(false);
    }
    ui->lineEditLine1->clear();
    ui->BarCodeVarEN2->setChecked(false);
    // Needed before encoding, which then leaves out the marker pixel, and before ImgSave, which
    // picks the fixed name and clears the flag.
    CodeElement::setRemotePending();
    // Remote content arrives while printing: failures go to the run-status log, not a box.
    m_interactive = false;
    onEnCodeBar();
    m_interactive = true;
    ImgSave();
}

QString QBarCode::getLabe_TxtString() const
{
    return ui->label_Txt->text();
}

void QBarCode::ShowBarCode(QImage *img)
{
    // Clearing deletes the old pixmap item, so the pointer to it has to go as well.
    scene->clear();
    pixmapItem = nullptr;
    const int z = ui->BarCodeScale->value();
    scene->setSceneRect(0, 0, labelWidth * (z + 1) + 10, labelHeight * z);
    if (img && !img->isNull()) {
        pixmapItem = scene->addPixmap(QPixmap::fromImage(img->scaledToWidth(labelWidth * (z + 1))));
        pixmapItem->setPos(0, 0);
    }
    ui->BarCodeView->setRenderHint(QPainter::Antialiasing);
    ui->BarCodeView->setCacheMode(QGraphicsView::CacheBackground);
    ui->BarCodeView->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    ui->BarCodeView->setDragMode(QGraphicsView::ScrollHandDrag);
}

void QBarCode::onScaleChange(int)
{
    if (!imageBuilt)
        onEnCodeBar();
    ShowBarCode(&image);
}

// insertRequested and image are settled before the signal, so its receivers can read them.
// imageBuilt is reset last, which makes the next save or insertion encode the fields afresh.
void QBarCode::on_pushBtnColse_pressed()
{
    insertRequested = ui->checkBoxInsertFlag->isChecked();
    // What is inserted is what the dialog shows now, also without a preview.
    if (insertRequested && !imageBuilt)
        onEnCodeBar();
    emit onBarCodeClose();
    close();
    imageBuilt = false;
}
