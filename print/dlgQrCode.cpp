/*
 * Encodes text as a QR or Data Matrix picture, previews it enlarged and saves it or writes it into
 * the print buffer. The picture, the counter flag and the ink flag are static, so all instances
 * share them, and the encoders read the flags from there: they must be set before an encode.
 * SetOption loads a record into the widgets, a preview builds the picture, and GetOption stores
 * the widgets back. For printing, TextToQRImg builds the picture from a record and getDat then
 * writes it out.
 */
#include "print/dlgQrCode.h"

#include "core/SysPara.h"
#include "print/CodeElement.h"
#include "print/dm200.h"
#include "ui_dlgQrCode.h"

#include <qrencode.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include <cstdio>

QImage dlgQrCode::img1;
bool dlgQrCode::AutoCount = false;
bool dlgQrCode::InkColor = false;
// The last successful encode and the choices it was made with; buildImage reuses it on an exact
// match.
QByteArray dlgQrCode::s_lastCodeKey;
QImage dlgQrCode::s_lastCode;

namespace {

const QRgb Black = 0xFF000000u;
const QRgb White = 0xFFFFFFFFu;
const QRgb Green = 0xFF00FF00u;
const QRgb Clear = 0x00FFFFFFu;
// These markers differ from Green only in the blue byte, so a placeholder picture must keep its
// exact colours for them to stay distinguishable.
const QRgb QrMarker = 0xFF00FF20u;
const QRgb DmMarker = 0xFF00FF10u;

const char *const DmTooLarge = QT_TRANSLATE_NOOP("dlgQrCode", "输入内容超出选择DM码尺寸大小，请选择更大的尺寸！");
const char *const QrTooLarge = QT_TRANSLATE_NOOP("dlgQrCode", "二维码内容无法编码，请减少内容！");

// Keeps the result in 0 to m-1 for negative values too: -1 with m = 1000 gives -1, then 999, where
// a plain % would leave a minus sign in the counter text. Needs m above zero.
qint64 floorMod(qint64 v, qint64 m)
{
    return ((v % m) + m) % m;
}

// Up to count characters of text from index 'from' that are ASCII letters or digits.
QString asciiAlnum(const QString &text, int from, int count)
{
    QString out;
    for (const QChar ch : text.mid(from, count))
        if (ch.unicode() < 0x80 && ch.isLetterOrNumber())
            out += ch;
    return out;
}

} // namespace

// Fixed-width counter text that wraps around: with width 4, 7 gives "0007", 12345 gives "2345" and
// -1 gives "9999". A width of zero or less gives an empty string, so a code without a counter can
// be joined the same way.
QString getCounterText(qint64 value, int width)
{
    if (width <= 0)
        return QString();
    if (width <= 9) {
        qint64 m = 1;
        for (int i = 0; i < width; ++i)
            m *= 10;
        return QStringLiteral("%1").arg(floorMod(value, m), width, 10, QChar('0'));
    }
    return QStringLiteral("%1").arg(floorMod(value, 10000000000LL), width, 10, QChar(' '));
}

// Version 0 lets the library pick the smallest symbol that fits, at the lowest error correction
// level. The text is passed as a C string, so it ends at the first zero byte. A null image tells
// the caller that encoding failed.
QImage qrencode(const QByteArray &text)
{
    QRcode *code = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        std::fprintf(stderr, "Failed to encode the input data.\n");
        return QImage();
    }
    // Counter placeholders are drawn black on green and never inverted. This changes the shared
    // flag itself, so later readers see the ink choice switched off as well.
    if (dlgQrCode::AutoCount)
        dlgQrCode::InkColor = false;
    const bool inverse = dlgQrCode::InkColor;
    const int n = code->width;
    // One spare column stands on the left and right; inverse codes also get a spare row above and
    // below, so the black ground frames the white modules. A 21-module code becomes 23 x 21, or 23
    // x 23 when inverse.
    QImage img(n + 2, inverse ? n + 2 : n, QImage::Format_ARGB32);
    img.fill(dlgQrCode::AutoCount ? Green : inverse ? Black : Clear);
    const QRgb ink = inverse ? White : Black;
    for (int y = 0; y < n; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(inverse ? y + 1 : y)) + 1;
        const unsigned char *module = code->data + y * n;
        // Only the lowest bit of a libqrencode module byte says dark or light; the other bits
        // describe the module's role and must be masked off.
        for (int x = 0; x < n; ++x)
            if (module[x] & 1)
                line[x] = ink;
    }
    // The bottom-left pixel lies in the spare column, so the marker covers no module.
    if (dlgQrCode::AutoCount)
        img.setPixel(0, img.height() - 1, QrMarker);
    // The symbol belongs to the caller and has to be released with the library's own function,
    // after the last read of its data.
    QRcode_free(code);
    return img;
}

// Draws each grid cell as a square of module pixels, with one spare column on either side: a 10 x
// 10 grid at module 1 gives 12 x 10. A grid shorter than rows * columns yields a null image
// instead of a read past its end.
QImage DataMatrixdDrawImg(const QByteArray &grid, int rows, int columns, int module)
{
    if (rows <= 0 || columns <= 0 || module <= 0 || grid.size() < rows * columns)
        return QImage();
    QImage img(columns * module + 2, rows * module, QImage::Format_ARGB32);
    img.fill(dlgQrCode::AutoCount ? Green : Clear);
    for (int r = 0; r < rows; ++r) {
        const int top = (rows - 1 - r) * module;   // grid row 0 is the bottom row
        for (int j = 0; j < columns; ++j) {
            if (!grid[r * columns + j])
                continue;
            for (int dy = 0; dy < module; ++dy)
                for (int dx = 0; dx < module; ++dx)
                    img.setPixel(1 + j * module + dx, top + dy, Black);
        }
    }
    if (dlgQrCode::AutoCount)
        img.setPixel(0, img.height() - 1, DmMarker);
    return img;
}

dlgQrCode::dlgQrCode(QWidget *parent) : QDialog(parent), ui(new Ui::dlgQrCode)
{
    ui->setupUi(this);
    ui->labName->clear();
    ui->labRECT->clear();
    scene = new QGraphicsScene(this);
    ui->BarCodeView->setScene(scene);
    connect(ui->lineEditIn, &QLineEdit::editingFinished, this, &dlgQrCode::onTextChanged);
    connect(ui->checkBoxAuto, &QCheckBox::clicked, this, &dlgQrCode::onQRCodeAuto);
    connect(ui->comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this, &dlgQrCode::onComboBoxType);
    // The signal fires only when the index changes, so the initial state of the size list is set
    // by hand.
    onComboBoxType(ui->comboBoxType->currentIndex());
}

dlgQrCode::~dlgQrCode()
{
    delete ui;
}

// Hiding the counter widgets also unchecks the counter, as a box left checked out of sight would
// still turn the next preview into a placeholder. The flag makes previewContent leave out the
// counter and the suffix.
void dlgQrCode::setCntCheckBoxHide(bool hide)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->checkBoxAutoCount), static_cast<QWidget *>(ui->lineEditCNT),
                       static_cast<QWidget *>(ui->labelCNT), static_cast<QWidget *>(ui->lineEditIn2),
                       static_cast<QWidget *>(ui->labelIn2), static_cast<QWidget *>(ui->lineEditVarInc),
                       static_cast<QWidget *>(ui->labelVarInc)})
        w->setVisible(!hide);
    if (hide) {
        ui->checkBoxAutoCount->setChecked(false);
        flags &= quint8(~FlagCounterShown);
    } else {
        flags |= FlagCounterShown;
    }
}

// With the counter fields shown, prefix "A", counter "007" and suffix "B" give "A007B", or "AB"
// while the counter is unchecked.
QString dlgQrCode::previewContent() const
{
    const QString prefix = ui->lineEditIn->text();
    if (!(flags & FlagCounterShown))
        return prefix;
    return prefix + (ui->checkBoxAutoCount->isChecked() ? ui->lineEditCNT->text() : QString()) + ui->lineEditIn2->text();
}

// Takes characters 1 to 9 of the prefix, counted from 0, and drops those that are not ASCII
// letters or digits: "A12-34" as a QR code gives "QR_1234.bmp".
QString dlgQrCode::saveName(const QString &prefix, bool qr)
{
    return (qr ? QStringLiteral("QR_") : QStringLiteral("DMT_")) + asciiAlnum(prefix, 1, 9) + QStringLiteral(".bmp");
}

QImage dlgQrCode::MatrixEnCode(const QByteArray &text, int module)
{
    int size = ui->comboBox_DMType->currentIndex();
    int w = 0, h = 0;
    // The size goes in as the chosen list index and comes back negative on failure, so it must be
    // tested before the grid is drawn.
    const QByteArray grid = iec16022ecc200(&w, &h, text, &size);
    if (size < 0) {
        CodeElement::reportFailure(this, tr(DmTooLarge), m_interactive);
        return QImage();
    }
    return DataMatrixdDrawImg(grid, h, w, module);
}

// Leaves the result in img1 and returns whether there is one. With interactive false, failures are
// reported without a message box.
bool dlgQrCode::buildImage(const QByteArray &content, bool qr, bool interactive)
{
    // One encode per content: the same content with the same choices is the same code.
    QByteArray key = content;
    // The key holds each choice that affects the picture; a new drawing option has to be added
    // here, or an outdated picture would be reused. The size list counts for Data Matrix only.
    key += '\0';
    key += char(qr ? 'Q' : 'D');
    key += char(AutoCount ? 'c' : '-');
    key += char(InkColor ? 'i' : '-');
    if (!qr)
        key += QByteArray::number(ui->comboBox_DMType->currentIndex());
    if (key == s_lastCodeKey && !s_lastCode.isNull()) {
        if (qr && AutoCount)
            InkColor = false;   // as the encoder leaves it
        img1 = s_lastCode;
        return true;
    }
    // MatrixEnCode reports its own failures and reads this member, which goes back to true once
    // the encode is done.
    m_interactive = interactive;
    QImage img;
    if (qr) {
        img = qrencode(content);
        if (img.isNull())
            CodeElement::reportFailure(this, tr(QrTooLarge), interactive);
    } else {
        img = MatrixEnCode(content, 1);
    }
    m_interactive = true;
    // A code that cannot be encoded leaves no image, so the last one is not printed in its place.
    img1 = img;
    // Failures are not remembered, so the same content is tried and reported again next time.
    if (!img.isNull()) {
        s_lastCodeKey = key;
        s_lastCode = img;
    }
    return !img.isNull();
}

// Shows the picture at four times its size, so 23 x 21 appears as 92 x 84. A null image leaves the
// view empty.
void dlgQrCode::showImage(const QImage &image)
{
    m_staleImage = false;
    scene->clear();
    if (image.isNull())
        return;
    const QPixmap pix = QPixmap::fromImage(image.scaled(image.width() * 4, image.height() * 4));
    scene->addPixmap(pix);
    scene->setSceneRect(0, 0, pix.width(), pix.height());
}

void dlgQrCode::on_pushBtnPreView_pressed()
{
    // Both flags are copied from the widgets before the build because the encoders look at the
    // statics, not at the widgets.
    InkColor = ui->comboBoxInkColor->currentIndex() != 0;
    AutoCount = ui->checkBoxAutoCount->isChecked();
    const QString content = previewContent();
    // In a quiet preview the text and picture are only kept; showEvent puts them into the widgets
    // later.
    if (m_quietPreview) {
        m_staleText = content;
        m_staleTextSet = true;
    } else {
        ui->lineEdit->setText(content);
        m_staleTextSet = false;
    }
    if (content.isEmpty())
        return;
    const bool ok = buildImage(content.toUtf8(), ui->comboBoxType->currentIndex() != 0, m_interactive);
    if (m_quietPreview) {
        m_shownImage = img1;
        m_staleImage = true;
    } else {
        showImage(img1);
    }
    if (!ok) {
        imgWidth = imgHeight = 0;
        ui->labRECT->clear();
        ui->pushBtnSave->setEnabled(false);
        return;
    }
    imgWidth = img1.width();
    imgHeight = img1.height();
    ui->labRECT->setText(QStringLiteral("[%1 X %2]").arg(imgWidth).arg(imgHeight));
    // Stays disabled for counter codes, for which a normal save sets a name and path but writes no
    // picture.
    ui->pushBtnSave->setEnabled(!ui->checkBoxAutoCount->isChecked());
}

// A counter code is named after its kind and height, so a QR placeholder 21 rows high becomes
// "QRV21.bmp". Other codes are named from the prefix and written to the document folder.
void dlgQrCode::on_pushBtnSave_pressed()
{
    const bool qr = ui->comboBoxType->currentIndex() != 0;
    QString name = AutoCount ? (qr ? QStringLiteral("QRV") : QStringLiteral("DMTV"))
                                   + QString::asprintf("%02d", imgHeight) + QStringLiteral(".bmp")
                             : saveName(ui->lineEditIn->text(), qr);
    // A pending remote request takes precedence over the normal name and is cleared here, so it
    // applies to one save.
    if (CodeElement::remotePending()) {
        name = QStringLiteral("modbusQR.bmp");
        ui->labName->setText(name);
        picPath = CodeElement::RemotePicture;
        CodeElement::saveRemotePicture(img1);
        CodeElement::clearRemotePending();
        return;
    }
    ui->labName->setText(name);
    picPath = CodeElement::DocFolder + name;
    if (!AutoCount)
        CodeElement::savePicture(img1, picPath);
}

void dlgQrCode::on_pushBtnClose_pressed()
{
    // The insert choice is stored in flags before its box is cleared, and flags is complete before
    // the signal goes out, so a directly connected receiver sees the final choices.
    flags = quint8((flags & ~FlagInsert) | (ui->checkBox->isChecked() ? FlagInsert : 0));
    AutoCount = ui->checkBoxAutoCount->isChecked();
    ui->checkBox->setChecked(false);
    flags = quint8((flags & ~FlagBarcode) | (ui->barCodeCheckBox->isChecked() ? FlagBarcode : 0));
    emit onQRCodeCloseNow();
    close();
}

// Fills the widgets from a record. Setting a line edit's text does not emit editingFinished, so
// the half-filled fields trigger no preview on the way.
void dlgQrCode::SetOption(qrOption_t *opt)
{
    if (!opt)
        return;
    autoRefresh = opt->flags & OptAutoRefresh;
    ui->checkBoxAuto->setChecked(autoRefresh);
    ui->checkBox->setChecked(false);
    ui->checkBox->setChecked(flags & FlagInsert);

    const QString prefix = CodeElement::text(opt->prefix, sizeof opt->prefix);
    const QString suffix = CodeElement::text(opt->suffix, sizeof opt->suffix);
    const QString start = getCounterText(opt->counterValue, opt->counterWidth);
    ui->lineEditIn2->setText(suffix);
    ui->lineEditVarInc->setText(QStringLiteral("%1").arg(opt->counterIncrement));
    ui->lineEditCNT->setText(start);
    ui->lineEditIn->setText(prefix);
    ui->comboBoxInkColor->setCurrentIndex(opt->flags & OptInverse ? 1 : 0);
    ui->checkBoxAutoCount->setChecked(opt->flags & OptCounter);
    ui->barCodeCheckBox->setChecked(opt->choiceBits & 0x01);
    ui->comboBoxType->setCurrentIndex(opt->codeType != 0 ? 1 : 0);
    counterWidth = opt->counterWidth;
    counterStart = opt->counterValue;

    const QString content = (opt->flags & OptCounter) ? prefix + start + suffix : prefix + suffix;
    ui->lineEdit->setText(content);
    m_staleTextSet = false;
    QString name;
    if (AutoCount)
        name = (opt->codeType != 0 ? QStringLiteral("QRV") : QStringLiteral("DMTV"))
            + QString::asprintf("%02d", opt->imageHeight) + QStringLiteral(".bmp");
    else if (content.size() > 10)
        name = QStringLiteral("QR_") + content.left(10) + QStringLiteral(".bmp");
    else
        name = content;
    picPath = CodeElement::docPicture(name);

    // This preview also brings the shared flags and the picture size in line with the loaded
    // record.
    if (!autoRefresh)
        on_pushBtnPreView_pressed();
    // Has to follow the preview, which may have just enabled the button.
    ui->pushBtnSave->setEnabled(false);
    if (sysPara)
        ui->checkBoxInsertTime->setChecked(sysPara->para.qrInsertTime != 0);
}

void dlgQrCode::GetOption(qrOption_t *opt)
{
    if (!opt)
        return;
    opt->imageWidth = quint8(imgWidth);
    opt->imageHeight = quint8(imgHeight);
    // Only these three bits are rebuilt from the dialog; the record's other flag bits are kept.
    quint8 f = opt->flags & quint8(~(OptInverse | OptAutoRefresh | OptCounter));
    if (ui->comboBoxInkColor->currentIndex() != 0)
        f |= OptInverse;
    if (autoRefresh)
        f |= OptAutoRefresh;
    if (ui->checkBoxAutoCount->isChecked())
        f |= OptCounter;
    opt->flags = f;
    opt->codeType = quint8(ui->comboBoxType->currentIndex());
    CodeElement::setText(opt->prefix, sizeof opt->prefix, ui->lineEditIn->text());
    CodeElement::setText(opt->suffix, sizeof opt->suffix, ui->lineEditIn2->text());
    CodeElement::setText(opt->counterStart, sizeof opt->counterStart, ui->lineEditCNT->text());
    // Width and value are taken from the stored text rather than the widget, so they match what
    // the record holds. "0042" gives width 4 and value 42; text that is not a number or exceeds
    // the int range gives value 0.
    const QString stored = CodeElement::text(opt->counterStart, sizeof opt->counterStart);
    opt->counterWidth = quint8(stored.size());
    opt->counterValue = stored.toInt();
    opt->counterIncrement = quint16(ui->lineEditVarInc->text().toUInt());
    ui->pushBtnSave->setEnabled(false);
    if (sysPara)
        sysPara->para.qrInsertTime = ui->checkBoxInsertTime->isChecked() ? 1 : 0;
}

// Runs a preview and a save in one go for content from outside. The widgets are set first, because
// the preview reads its content and the counter flag from them.
void dlgQrCode::extSetText(QString text, bool isQr)
{
    ui->comboBoxType->setCurrentIndex(isQr ? 1 : 0);
    if (ui->lineEditIn->text() != text)
        ui->lineEditIn->setText(text);
    if (!ui->lineEditIn2->text().isEmpty())
        ui->lineEditIn2->clear();
    if (!ui->lineEditCNT->text().isEmpty())
        ui->lineEditCNT->clear();
    // Remote content is a plain code picture, never a counter placeholder.
    ui->checkBoxAutoCount->setChecked(false);
    // Must be set before the save at the end, which tests it to choose the remote picture's name
    // and path.
    CodeElement::setRemotePending();
    // Remote content arrives while printing: failures go to the run-status log, not a box.
    m_interactive = false;
    // A dialog not on show draws its preview when it is shown.
    m_quietPreview = !isVisible();
    on_pushBtnPreView_pressed();
    m_quietPreview = false;
    m_interactive = true;
    on_pushBtnSave_pressed();
}

// Catches up with what a quiet preview left behind, then lets go of the held picture.
void dlgQrCode::showEvent(QShowEvent *event)
{
    if (m_staleTextSet) {
        ui->lineEdit->setText(m_staleText);
        m_staleTextSet = false;
    }
    if (m_staleImage)
        showImage(m_shownImage);
    m_shownImage = QImage();
    QDialog::showEvent(event);
}

// Builds the code for the record's current counter value: prefix "LOT", value 12, width 4 and
// suffix "X" give "LOT0012X". The shared flags and the selected Data Matrix size are used as they
// stand. The text is returned even if encoding fails; img1 is null then and the record keeps its
// old picture size.
QString dlgQrCode::TextToQRImg(qrOption_t *opt)
{
    if (!opt)
        return QString();
    counterWidth = opt->counterWidth;
    counterStart = opt->counterValue;
    const QString content = CodeElement::text(opt->prefix, sizeof opt->prefix)
        + getCounterText(opt->counterValue, opt->counterWidth) + CodeElement::text(opt->suffix, sizeof opt->suffix);
    if (content.isEmpty()) {
        // Without content the picture is dropped, so getDat cannot write the previous code again.
        img1 = QImage();
        return content;
    }
    if (buildImage(content.toUtf8(), opt->codeType != 0, false)) {
        opt->imageWidth = quint8(img1.width());
        opt->imageHeight = quint8(img1.height());
        imgWidth = img1.width();
        imgHeight = img1.height();
    }
    return content;
}

// Writes the picture that the last build left in img1, so TextToQRImg has to run first for this
// record. Returns the picture's width in columns, or 0 for a missing store, an index outside the
// record array or a null picture.
int dlgQrCode::getDat(SysPara *sp, int index)
{
    if (!sp || index < 0 || index >= int(sizeof sp->print.qrVars / sizeof sp->print.qrVars[0]))
        return 0;
    CodeElement::writeToBuffer(sp, img1, sp->print.qrVars[index]);
    return img1.width();
}

void dlgQrCode::onTextChanged()
{
    if (autoRefresh)
        on_pushBtnPreView_pressed();
}

void dlgQrCode::onQRCodeAuto(bool on)
{
    autoRefresh = on;
}

void dlgQrCode::onComboBoxType(int index)
{
    // Index 0 is Data Matrix, the one type that uses the size list.
    ui->comboBox_DMType->setEnabled(index == 0);
}
