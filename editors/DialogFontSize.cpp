/*
 * Lets the user pick one of a fixed set of fonts with radio buttons and shows it in a sample line.
 * m_previewFont is the shared state: getValue() writes it from the checked button, while
 * setValue() and GetFileInfo() read it. A pixel size alone does not name a font, because several
 * buttons share one, so a caller needs getFontFamily() as well. Call getValue() first, since the
 * family is read from the sample line it updates.
 */
#include "editors/DialogFontSize.h"
#include "ui_DialogFontSize.h"

#include "platform/PanelPaths.h"

#include <QDir>
#include <QFile>

namespace {
// Ties a button to the font it stands for. pixelSize can differ from the number in the button's
// name: radioButton7HoriL gives 5.
struct FontChoice {
    QRadioButton *button;
    const char *family;
    int pixelSize;
};
} // namespace

DialogFontSize::DialogFontSize(QWidget *parent) : QDialog(parent), ui(new Ui::DialogFontSize)
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Must be set before GetFileInfo() below, which builds a file name from this font.
    m_previewFont.setFamily("wenquanyi");
    m_previewFont.setPixelSize(12);
    ui->lineEdit->setFont(m_previewFont);

    // The preview follows every size button but the new Roman one.
    for (QRadioButton *b : {ui->radioButton5Point, ui->radioButton7Point, ui->radioButton9Point,
                            ui->radioButton12Point, ui->radioButton16Point, ui->radioButton24Point,
                            ui->radioButton32Point, ui->radioButton7HoriL, ui->radioButton9HoriL,
                            ui->radioButton7Bangla, ui->radioButton7PointNum})
        connect(b, &QRadioButton::clicked, this, &DialogFontSize::Button7HoriL);
    for (QRadioButton *b : {ui->radioButton7HoriR, ui->radioButton9HoriR, ui->radioButton21PointNum})
        connect(b, &QRadioButton::clicked, this, &DialogFontSize::Button7HoriR);
    GetFileInfo();
}

DialogFontSize::~DialogFontSize() { delete ui; }

void DialogFontSize::getValue(int *pixelSize)
{
    const FontChoice choices[] = {
        {ui->radioButton5Point, "osmert", 5},       {ui->radioButton7Point, "osmert", 7},
        {ui->radioButton9Point, "osmert", 9},       {ui->radioButton12Point, "wenquanyi", 12},
        {ui->radioButton16Point, "wenquanyi", 16},  {ui->radioButton24Point, "wenquanyi", 24},
        {ui->radioButton32Point, "wenquanyi", 32},  {ui->radioButton7HoriL, "SerifL", 5},
        {ui->radioButton7HoriR, "SerifR", 5},       {ui->radioButton9HoriL, "SerifL9", 7},
        {ui->radioButton9HoriR, "SerifR9", 7},      {ui->radioButton7Bangla, "bangla", 7},
        {ui->radioButton7PointNum, "osmertF", 7},   {ui->radioButton21PointNum, "osmertF", 24},
        {ui->radioButton12NewRoman, "Roman", 12}};
    // These defaults stand when no button is checked, and they still go to the preview.
    QString family = "wenquanyi";
    int size = 12;
    for (const FontChoice &c : choices) {
        if (c.button->isChecked()) {
            family = c.family;
            size = c.pixelSize;
        }
    }
    m_previewFont.setFamily(family);
    m_previewFont.setPixelSize(size);
    ui->lineEdit->setFont(m_previewFont);
    // Null is accepted, for a caller that only wants the preview brought up to date.
    if (pixelSize)
        *pixelSize = size;
}

void DialogFontSize::checkNone()
{
    for (QRadioButton *b : findChildren<QRadioButton *>()) {
        if (b->isChecked()) {
            // A checked auto-exclusive button cannot be unchecked, so the exclusivity is lifted
            // for the moment and then put back.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
}

void DialogFontSize::setValue(int pixelSize)
{
    // The family already in the preview tells buttons of one size apart: with SerifR9 in place, 7
    // checks radioButton9HoriR; with osmert it checks radioButton7Point. setChecked() does not
    // emit clicked(), so the preview font stays as it is.
    const QString family = m_previewFont.family();
    QRadioButton *button = nullptr;
    switch (pixelSize) {
    case 5:
        button = family == "osmert" ? ui->radioButton5Point
               : family == "SerifL" ? ui->radioButton7HoriL
               : family == "SerifR" ? ui->radioButton7HoriR : nullptr;
        break;
    case 7:
        button = family == "SerifL9" ? ui->radioButton9HoriL
               : family == "SerifR9" ? ui->radioButton9HoriR
               : family == "bangla"  ? ui->radioButton7Bangla
               : family == "osmertF" ? ui->radioButton7PointNum : ui->radioButton7Point;
        break;
    case 9:
        button = ui->radioButton9Point;
        break;
    case 12:
        button = family == "Roman" ? ui->radioButton12NewRoman : ui->radioButton12Point;
        break;
    case 16:
        button = ui->radioButton16Point;
        break;
    case 21:
        button = family == "osmertF" ? ui->radioButton21PointNum : nullptr;
        break;
    case 24:
        button = ui->radioButton24Point;
        break;
    case 32:
        button = ui->radioButton32Point;
        break;
    // An unlisted size leaves button null, and checkNone() then clears the selection.
    default:
        break;
    }
    if (button)
        button->setChecked(true);
    else
        checkNone();
}

QString DialogFontSize::getFontFamily() { return ui->lineEdit->font().family(); }

void DialogFontSize::Button7HoriL(bool)
{
    // The size is dropped; the call is made for its effect on the preview.
    int size = 0;
    getValue(&size);
}

void DialogFontSize::Button7HoriR(bool)
{
    int size = 0;
    getValue(&size);
}

void DialogFontSize::on_pushButton_pressed() { GetFileInfo(); }

QString DialogFontSize::fontFilePath(const QString &family, int pixelSize)
{
    const QString serverFonts = PanelPaths::resolve("/usr/lib/fonts/");
    const QString folder = QDir(serverFonts).exists()
                               ? serverFonts
                               : PanelPaths::resolve("/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts/");
    QString name;
    // These four file names carry a 7 or 9 while the dialog uses pixel sizes 5 and 7 for the
    // families, so pixelSize is ignored for them. Other names are built: osmert and 7 give
    // osmert_7_50.qpf2.
    if (family == "SerifL")
        name = "serifl_7_50.qpf2";
    else if (family == "SerifR")
        name = "serifr_7_50.qpf2";
    else if (family == "SerifL9")
        name = "serifl_9_50.qpf2";
    else if (family == "SerifR9")
        name = "serifr_9_50.qpf2";
    else
        name = QString("%1_%2_50.qpf2").arg(family).arg(pixelSize);
    return folder + "/" + name;
}

void DialogFontSize::GetFileInfo()
{
    QFile f(fontFilePath(m_previewFont.family(), m_previewFont.pixelSize()));
    QByteArray bytes;
    // If the file cannot be opened, bytes stays empty and the label shows the checksum of no data.
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    ui->labFontInfo->setText(QString::number(qChecksum(bytes)));
}
