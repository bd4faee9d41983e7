/*
 * Turns a choice in the variable dialog into an HTML placeholder picture whose path and size carry
 * the variable's kind, digit count and boldness. Counters, dates and shift codes are inserted at
 * once. 2-D codes and barcodes take two steps: insertVariable marks the request and shows the
 * panel's dialog, then the matching close handler inserts the tag and saves the parameters. The
 * barcode route also hands its digit measures over in two members, which stay 0 until
 * insertVariable has opened that dialog.
 */
#include "editors/TextEditVariables.h"

#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/DialogInsertVari.h"
#include "editors/TextMessageDocument.h"
#include "platform/ClockService.h"
#include "print/QBarCode.h"

#include "ui_TextEditOption.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextEdit>

namespace {
using Doc = TextMessageDocument;
} // namespace

// Builds the font that insertVariable measures with, so tag sizes follow the panel's family, size
// and spacing. The size is held at 1 or more because Qt rejects a pixel size of 0 or less. Bold
// stops at 16 pixels: with the box checked, 16 gives a bold font and 17 a normal one.
QFont TextEditVariables::insertionFont() const
{
    const int px = qMax(1, panel.fontPixelSize());
    QFont font(panel.ui->labFontFamily->text());
    font.setPixelSize(px);
    font.setWeight(panel.boldChecked() && px <= 16 ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, panel.sysPara ? panel.sysPara->para.charSpace : 0);
    return font;
}

void TextEditVariables::insertVariable()
{
    if (panel.m_variDialog->exec() != QDialog::Accepted || !panel.sysPara || !panel.m_editor)
        return;
    SysParaRecord &p = panel.sysPara->para;
    const QString family = panel.ui->labFontFamily->text();
    const int px = panel.fontPixelSize();
    const bool bold = panel.boldChecked();
    const bool boldSmall = bold && px <= 16;
    const QFont font = insertionFont();
    const QFontMetrics fm(font);
    // One digit counts as the mean of all ten, as their widths may differ. With either module
    // option on, the mean runs over 13 characters, so the point, the letter m and the space weigh
    // in too.
    int digitW = fm.horizontalAdvance(QStringLiteral("0123456789")) / 10;
    if (p.moduleDecimal || p.moduleHide)
        digitW = fm.horizontalAdvance(QStringLiteral("0123456789.m ")) / 13;
    const int numH = Public::getNumberHeight(font);

    int type = -1, digits = 0;
    unsigned char unused = 0;
    panel.m_variDialog->getValue(&type, &digits, &unused);
    const int dateFormat = p.ExpirySplitMode;
    m_savedFormat = panel.m_editor->currentCharFormat();

    // Stays true where the format saved above is put back after the switch; the digit counters of
    // the first case and an unknown type leave the editor's format alone.
    bool reapply = true;
    switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 13: case 14: case 15:
        // A small bold counter stores digits * 100 + 75: 4 digits become 475, and
        // updateDigitWidths gets the 4 back by dividing by 100. Type 7 in a SerifR family gets the
        // code 7 + 40 = 47.
        panel.insertHtml(Doc::digitTag(type, boldSmall ? digits * 100 + 75 : digits, numH + 1, digitW * digits,
                                 type + Doc::fontDecade(family)));
        reapply = false;
        break;
    case 12:
        panel.insertHtml(Doc::digitTag(12, boldSmall ? digits * 100 + 75 : digits, numH + 1, digitW * digits, 12));
        break;
    case 9:
    case 10:
        // No tag is inserted here: onQRCodeClose does that when it finds the request set. The
        // options are written to the shared record before loadOptions runs.
        if (panel.m_qrDialog.dialog) {
            QWidget *dlg = panel.m_qrDialog.dialog;
            dlg->move((panel.width() - dlg->width()) / 2, 10);
            if (panel.m_qrDialog.setInsertRequested)
                panel.m_qrDialog.setInsertRequested(true);
            p.qrOption.flags |= 0x18;
            p.qrOption.codeType = type == 9 ? 0 : 1;
            p.qrOption.counterWidth = quint8(digits);
            dlg->setWindowTitle(TextEditOption::tr("二维码变量设置"));
            if (panel.m_qrDialog.loadOptions)
                panel.m_qrDialog.loadOptions();
            if (panel.m_qrDialog.setCounterHidden)
                panel.m_qrDialog.setCounterHidden(false);
            dlg->show();
        }
        break;
    case 11:
        if (panel.m_barDialog.dialog) {
            QWidget *dlg = panel.m_barDialog.dialog;
            dlg->move(0, 0);
            if (panel.m_barDialog.setInsertRequested)
                panel.m_barDialog.setInsertRequested(true);
            p.qrOption.flags |= 0x18;
            p.qrOption.codeType = 1;
            p.qrOption.counterWidth = quint8(digits);
            // Kept for onBarCodeClose, which sizes its counters after this method's font and
            // metrics are gone.
            m_barNumberHeight = numH;
            m_barDigitWidth = digitW;
            dlg->setWindowTitle(TextEditOption::tr("条形码变量设置"));
            // The number line is laid out at the editor's size, as the print road lays it out,
            // so the tag holds the whole code and the preview is the print.
            if (panel.m_barDialog.setNumberLineSize)
                panel.m_barDialog.setNumberLineSize(px);
            if (panel.m_barDialog.loadOptions)
                panel.m_barDialog.loadOptions();
            dlg->show();
        }
        break;
    case 80:
    case 81: {
        DateVarRecord &record = type == 80 ? panel.sysPara->print.expiryVar : panel.sysPara->print.curDateVar;
        record.splitMode = quint8(dateFormat);
        const QString format = Doc::dateFormat(dateFormat);
        const QString text = format.isEmpty() ? QString() : ClockService::instance().now().toString(format);
        const int w = fm.horizontalAdvance(text) + 4;
        // Formats 3 and 7 are the ones with Chinese characters for year, month and day; they take
        // the font's ascent instead of the number height.
        const int h = (dateFormat == 3 || dateFormat == 7) ? fm.ascent() : numH;
        const int code = type + Doc::dateCode(family);
        // updateDateWidths reads a variant above 100 as bold, so 875 marks small bold text and 8
        // does not.
        const int variant = boldSmall ? 875 : 8;
        panel.insertHtml(type == 80 ? Doc::expiryTag(code, variant, h + 1, w) : Doc::curDateTag(code, variant, h + 1, w));
        if (type == 80)
            panel.sysPara->print.expiryVar.bold = bold ? quint8(Qt::Checked) : quint8(Qt::Unchecked);
        break;
    }
    case 82: {
        const int w = fm.horizontalAdvance(QStringLiteral("A")) + 2;
        // Bold at 12 pixels gives 875 and bold at 24 gives 91; without bold, 8 pixels give 1 and
        // 12 give 91.
        const int variant = boldSmall ? 875 : bold ? 91 : px <= 8 ? 1 : 91;
        panel.insertHtml(Doc::shiftTag(variant, numH + 1, w));
        break;
    }
    default:
        reapply = false;
        break;
    }
    if (reapply)
        panel.m_editor->setCurrentCharFormat(m_savedFormat);
    panel.m_editor->setFocus();
}

// A close without a request still saves the parameters but inserts nothing. storeOptions must run
// before the tag is built, because type and size are read from the record. Clearing the request
// keeps a later plain close from inserting the code again.
void TextEditVariables::onQRCodeClose()
{
    if (!panel.sysPara)
        return;
    if (!panel.m_qrDialog.insertRequested || !panel.m_qrDialog.insertRequested()) {
        panel.sysPara->saveParaToFile();
        return;
    }
    if (panel.m_qrDialog.storeOptions)
        panel.m_qrDialog.storeOptions();
    if (panel.m_qrDialog.setInsertRequested)
        panel.m_qrDialog.setInsertRequested(false);
    const qrOption_t &q = panel.sysPara->para.qrOption;
    // Code types 0, 1 and 2 map to the folders 9, 10 and 11.
    if (panel.editMode != 1 && q.codeType <= 2)
        panel.insertHtml(Doc::codeTag(9 + q.codeType, q.imageHeight, q.imageWidth));
    panel.sysPara->saveParaToFile();
}

void TextEditVariables::onBarCodeClose()
{
    if (!panel.sysPara)
        return;
    if (!panel.m_barDialog.insertRequested || !panel.m_barDialog.insertRequested()) {
        panel.sysPara->saveParaToFile();
        return;
    }
    bcOption_t &bc = panel.sysPara->para.bcOption;
    if (panel.m_barDialog.storeOptions)
        panel.m_barDialog.storeOptions();
    int w = 0, h = 0, type = 0;
    if (panel.m_barDialog.barcodeSize)
        panel.m_barDialog.barcodeSize(&w, &h, &type);
    bc.printSymbology = quint8(type);
    if (panel.m_barDialog.setInsertRequested)
        panel.m_barDialog.setInsertRequested(false);

    if (panel.editMode != 1 && panel.m_editor) {
        const QTextCharFormat saved = panel.m_editor->currentCharFormat();
        // The stock picture is named by the bar height; the tag's size is the whole code's,
        // number line included.
        const int bars = bc.barHeightIndex <= 5 ? QBarCode::dotn[bc.barHeightIndex] : h;
        // The bar type goes into the hundreds of the picture name: bars of 20 and type 2 give
        // BARV220.
        panel.insertHtml(Doc::barcodeTag(h, w, bars + 100 * type));
        const bool boldSmall = panel.boldChecked() && m_barNumberHeight <= 16;
        // The kind serves as folder and code alike, so these counters carry no font decade. Six
        // digits at a digit width of 9 make a tag 54 wide.
        auto counter = [&](int kind, int d) {
            panel.insertHtml(Doc::digitTag(kind, boldSmall ? d * 100 + 75 : d, m_barNumberHeight + 1, d * m_barDigitWidth, kind));
        };
        // The order of insertion is the order in the message: both fixed texts, counter 7, then
        // counter 8. The two bits are tested separately, so either counter can appear without the
        // other.
        if (bc.flags & 0x08) {
            panel.insertHtml(TextEditOption::fixedText(bc.text1, sizeof(bc.text1)));
            panel.insertHtml(TextEditOption::fixedText(bc.text2, sizeof(bc.text2)));
            counter(7, bc.cnt1Digits);
        }
        if (bc.flags & 0x10)
            counter(8, bc.cnt2Digits);
        panel.m_editor->setCurrentCharFormat(saved);
    }
    panel.sysPara->saveParaToFile();
}

void TextEditVariables::InsertBarCodeToEdit(const QString &path, int width, int height)
{
    if (!panel.m_editor)
        return;
    const QTextCharFormat format = panel.m_editor->currentCharFormat();
    panel.insertHtml(Doc::elementPictureTag(path, height, width));
    panel.m_editor->setCurrentCharFormat(format);
}
