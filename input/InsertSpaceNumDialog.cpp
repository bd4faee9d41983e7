/*
 * Lays out a label with a spin box in one row and OK and Cancel below it, all owned by the dialog
 * through Qt's parent links. The buttons only close the dialog with the accepted or rejected
 * result; the number itself stays in the spin box, where getSpinBoxSpaceNum() gives access to it.
 */
#include "input/InsertSpaceNumDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

InsertSpaceNumDialog::InsertSpaceNumDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("InsertSpaceNumDialog");
    setWindowTitle(QCoreApplication::translate("InsertSpaceNumDialog", "插入空格数"));
    setFixedSize(336, 94);
    setFocusPolicy(Qt::StrongFocus);

    auto *column = new QVBoxLayout(this);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    auto *label = new QLabel(QCoreApplication::translate("InsertSpaceNumDialog", "空格个数:"), this);
    label->setObjectName("label");
    spinBoxSpaceNum = new QSpinBox(this);
    spinBoxSpaceNum->setObjectName("spinBoxSpaceNum");
    // The spin box holds its value within these limits, so a reader of value() gets 1 to 99 and
    // has no zero or negative count to handle.
    spinBoxSpaceNum->setRange(1, 99);
    spinBoxSpaceNum->setValue(1);
    spinBoxSpaceNum->setMinimumWidth(220);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(spinBoxSpaceNum);
    column->addLayout(horizontalLayout);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName("buttonBox");
    column->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
