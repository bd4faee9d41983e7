/*
 * Reads and sets two rows of radio buttons, one for line spacing and one for character spacing. A
 * button's position in its list is its value in pixels, so the order in lineButtons() and
 * charButtons() must stay ascending from 0 without gaps.
 */
#include "editors/DialogLineSpace.h"
#include "ui_DialogLineSpace.h"

namespace {
// The first checked button wins; none checked counts as 0.
int checkedNumber(const QList<QRadioButton *> &buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    return 0;
}

void checkNumber(const QList<QRadioButton *> &buttons, int n)
{
    // The list must not be empty, as index 0 is the fallback. With 8 line buttons, 7 checks the
    // last one, while 8 or -1 checks the first.
    buttons.at(n >= 1 && n < buttons.size() ? n : 0)->setChecked(true);
}
} // namespace

DialogLineSpace::DialogLineSpace(QWidget *parent) : QDialog(parent), ui(new Ui::DialogLineSpace)
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DialogLineSpace::~DialogLineSpace() { delete ui; }

QList<QRadioButton *> DialogLineSpace::lineButtons() const
{
    return {ui->radioButton0Pixel, ui->radioButton1Pixel, ui->radioButton2Pixel, ui->radioButton3Pixel,
            ui->radioButton4Pixel, ui->radioButton5Pixel, ui->radioButton6Pixel, ui->radioButton7Pixel};
}

QList<QRadioButton *> DialogLineSpace::charButtons() const
{
    return {ui->radioButtonCharSpace0Pixel, ui->radioButtonCharSpace1Pixel, ui->radioButtonCharSpace2Pixel,
            ui->radioButtonCharSpace3Pixel, ui->radioButtonCharSpace4Pixel, ui->radioButtonCharSpace5Pixel};
}

void DialogLineSpace::getValue(int *lineSpace, int *charSpace)
{
    if (lineSpace)
        *lineSpace = checkedNumber(lineButtons());
    if (charSpace)
        *charSpace = checkedNumber(charButtons());
}

void DialogLineSpace::setValue(int lineSpace, int charSpace)
{
    checkNumber(lineButtons(), lineSpace);
    checkNumber(charButtons(), charSpace);
}
