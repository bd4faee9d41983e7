/*
 * Builds a form of six rows, each a range end and a cycle count, and moves the values between its
 * spin boxes and a CycleprintArg. The tables Ends and Counts tie row i to its struct fields, so
 * getter and setter are plain loops over one index. The dialog keeps the values in the boxes
 * alone; OK and Cancel just close it, and the owner reads them out.
 */
#include "settings/DialogCycleprint.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Marked for translation here and looked up in the constructor; the context string must be the
// same in both places or the lookup finds nothing.
const char *const AreaTexts[DialogCycleprint::Ranges] = {
    QT_TRANSLATE_NOOP("DialogCycleprint", "1循环范围:0-"), QT_TRANSLATE_NOOP("DialogCycleprint", "2循环范围:0-"),
    QT_TRANSLATE_NOOP("DialogCycleprint", "3循环范围:0-"), QT_TRANSLATE_NOOP("DialogCycleprint", "4循环范围:0-"),
    QT_TRANSLATE_NOOP("DialogCycleprint", "5循环范围:0-"), QT_TRANSLATE_NOOP("DialogCycleprint", "6循环范围:0-"),
};
const char *const CountTexts[DialogCycleprint::Ranges] = {
    QT_TRANSLATE_NOOP("DialogCycleprint", "1循环次数:"), QT_TRANSLATE_NOOP("DialogCycleprint", "2循环次数:"),
    QT_TRANSLATE_NOOP("DialogCycleprint", "3循环次数:"), QT_TRANSLATE_NOOP("DialogCycleprint", "4循环次数:"),
    QT_TRANSLATE_NOOP("DialogCycleprint", "5循环次数:"), QT_TRANSLATE_NOOP("DialogCycleprint", "6循环次数:"),
};

using A = CycleprintArg;
// Entry i must name the field of range i + 1: Ends[0] is area1, Ends[5] is area6. A swapped entry
// would cross two ranges without a compile error.
qint32 A::*const Ends[DialogCycleprint::Ranges] = {&A::area1, &A::area2, &A::area3, &A::area4, &A::area5, &A::area6};
qint32 A::*const Counts[DialogCycleprint::Ranges] = {&A::cycletime1, &A::cycletime2, &A::cycletime3,
                                                    &A::cycletime4, &A::cycletime5, &A::cycletime6};

} // namespace

DialogCycleprint::DialogCycleprint(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    setObjectName(QStringLiteral("DialogCycleprint"));
    resize(459, 237);
    setWindowTitle(QCoreApplication::translate("DialogCycleprint", "Dialog"));
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    for (int i = 0; i < Ranges; ++i) {
        auto spin = [this](const QString &name, int value) {
            auto *s = new QSpinBox(this);
            s->setObjectName(name);
            // Range before value: a new QSpinBox stops at 99 and would cut a larger start value.
            s->setRange(0, MaxValue);
            s->setValue(value);
            return s;
        };
        ui->areaLabel[i] = new QLabel(QCoreApplication::translate("DialogCycleprint", AreaTexts[i]), this);
        ui->spinBoxarea[i] = spin(QStringLiteral("spinBoxarea%1").arg(i + 1), InitialEnd);
        ui->cycletimeLabel[i] = new QLabel(QCoreApplication::translate("DialogCycleprint", CountTexts[i]), this);
        ui->spinBoxcycletime[i] = spin(QStringLiteral("spinBoxcycletime%1").arg(i + 1), InitialCount);
        grid->addWidget(ui->areaLabel[i], i, 0);
        grid->addWidget(ui->spinBoxarea[i], i, 1);
        grid->addWidget(ui->cycletimeLabel[i], i, 2);
        grid->addWidget(ui->spinBoxcycletime[i], i, 3);
    }
    ui->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    outer->addWidget(ui->buttonBox);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DialogCycleprint::~DialogCycleprint() { delete ui; }

// Writes all twelve fields, so arg may come in uninitialised.
void DialogCycleprint::getSpinboxValue(CycleprintArg &arg) const
{
    for (int i = 0; i < Ranges; ++i) {
        arg.*Ends[i] = ui->spinBoxarea[i]->value();
        arg.*Counts[i] = ui->spinBoxcycletime[i]->value();
    }
}

// The boxes clamp to 0-999: an area1 of 1200 is shown, and later read back, as 999.
void DialogCycleprint::SetSpinboxValue(const CycleprintArg &arg)
{
    for (int i = 0; i < Ranges; ++i) {
        ui->spinBoxarea[i]->setValue(arg.*Ends[i]);
        ui->spinBoxcycletime[i]->setValue(arg.*Counts[i]);
    }
}
