/*
 * Offers variable kinds and digit counts as radio buttons and keeps the two in step. Checking or
 * leaving a kind runs one of the onDigit slots or onRanDomPressed(), which preselect a usual count
 * and switch the buttons above 8 digits on or off. getValue() turns the checked buttons into a
 * type code and a count, and remembers the count in m_lastDigits for onDigitOtherBit().
 */
#include "editors/DialogInsertVari.h"
#include "ui_DialogInsertVari.h"

DialogInsertVari::DialogInsertVari(QWidget *parent) : QDialog(parent), ui(new Ui::DialogInsertVari)
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ui->radioButtonXDay->hide();
    enableLongCounts(false);

    // A change of kind runs two slots: the old button's with false, then the new one's with true.
    // The new kind therefore has the last word on count and enabling.
    connect(ui->radioButtonVarRandom, &QRadioButton::toggled, this, &DialogInsertVari::onRanDomPressed);
    for (QRadioButton *b : {ui->radioButtonMonth, ui->radioButtonDay, ui->radioButtonWeek, ui->radioButtonHour,
                            ui->radioButtonMinute, ui->radioButtonSecond, ui->radioButtonXDay})
        connect(b, &QRadioButton::toggled, this, &DialogInsertVari::onDigitTwoBit);
    for (QRadioButton *b : {ui->radioButtonYear, ui->radioButtonVar1, ui->radioButtonVar2, ui->radioButtonCNT3})
        connect(b, &QRadioButton::toggled, this, &DialogInsertVari::onDigitFourBit);
    for (QRadioButton *b : {ui->radioButtonDataMatrix, ui->radioButtonQRCode, ui->radioButtonBarCode})
        connect(b, &QRadioButton::toggled, this, &DialogInsertVari::onDigitOtherBit);
}

DialogInsertVari::~DialogInsertVari() { delete ui; }

QList<QRadioButton *> DialogInsertVari::digitButtons() const
{
    return {ui->radioButtonDigital1, ui->radioButtonDigital2, ui->radioButtonDigital3, ui->radioButtonDigital4,
            ui->radioButtonDigital5, ui->radioButtonDigital6, ui->radioButtonDigital7, ui->radioButtonDigital8,
            ui->radioButtonDigital9, ui->radioButtonDigitalA, ui->radioButtonDigitalB, ui->radioButtonDigitalC,
            ui->radioButtonDigitalD, ui->radioButtonDigitalE, ui->radioButtonDigitalF};
}

void DialogInsertVari::setDigits(int count)
{
    const QList<QRadioButton *> buttons = digitButtons();
    // Counts outside 1 to 15 are ignored and the selection stays.
    if (count >= 1 && count <= buttons.size())
        buttons.at(count - 1)->setChecked(true);
}

void DialogInsertVari::enableLongCounts(bool enable)
{
    const QList<QRadioButton *> buttons = digitButtons();
    // Index 8 is the button for 9 digits. Disabling does not uncheck a button, so callers pick a
    // new count themselves.
    for (int i = 8; i < buttons.size(); ++i)
        buttons.at(i)->setEnabled(enable);
}

int DialogInsertVari::getValue(int *type, int *digits, unsigned char *dateFormat)
{
    Q_UNUSED(dateFormat);
    const std::pair<QRadioButton *, int> types[] = {
        {ui->radioButtonYear, 0}, {ui->radioButtonMonth, 1}, {ui->radioButtonDay, 2},
        {ui->radioButtonWeek, 3}, {ui->radioButtonHour, 4}, {ui->radioButtonMinute, 5},
        {ui->radioButtonSecond, 6}, {ui->radioButtonVar1, 7}, {ui->radioButtonVar2, 8},
        {ui->radioButtonDataMatrix, 9}, {ui->radioButtonQRCode, 10}, {ui->radioButtonBarCode, 11},
        {ui->radioButtonVarRandom, 12}, {ui->radioButtonCNT3, 13}, {ui->radioButtonXDay, 14},
        {ui->radioButtonCNT4, 15}, {ui->radioButtonExpiry, 80}, {ui->radioButtonCurDate, 81},
        {ui->radioButtonClass, 82}};
    // With no kind checked the code stays 0, the same as for radioButtonYear.
    int typeCode = 0;
    for (const auto &t : types)
        if (t.first->isChecked())
            typeCode = t.second;
    int count = 0;
    const QList<QRadioButton *> buttons = digitButtons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            count = i + 1;
    // Both pointers are needed; with either one null, nothing is stored and m_lastDigits keeps its
    // earlier value.
    if (type && digits) {
        *type = typeCode;
        *digits = count;
        m_lastDigits = count;
    }
    return count;
}

void DialogInsertVari::EnableHiddenValue(bool enable)
{
    // Var1 is checked before CNT4 is disabled, so a disabled button is not left as the selection.
    // If Var1 was not checked yet, this also runs onDigitFourBit(true) and sets 4 digits.
    if (!enable)
        ui->radioButtonVar1->setChecked(true);
    ui->radioButtonCNT4->setEnabled(enable);
}

void DialogInsertVari::onRanDomPressed(bool on)
{
    enableLongCounts(on);
    setDigits(on ? 13 : 4);
}

void DialogInsertVari::onDigitTwoBit(bool on)
{
    // The day of the year counts three digits.
    const bool dayOfYear = ui->radioButtonXDay->isChecked();
    // On a switch from month to XDay, the month's false call already finds XDay checked and leaves
    // the count alone; XDay's true call then sets 3.
    if (on)
        setDigits(dayOfYear ? 3 : 2);
    else if (!dayOfYear)
        setDigits(4);
    enableLongCounts(!on);
}

void DialogInsertVari::onDigitFourBit(bool on)
{
    setDigits(on ? 4 : 2);
    enableLongCounts(!on);
}

void DialogInsertVari::onDigitOtherBit(bool on)
{
    // m_lastDigits is the count from the last complete getValue(), not the button checked now.
    if (m_lastDigits > 8)
        setDigits(4);
    enableLongCounts(!on);
}
