/*
 * Builds a fixed-size dialog with six captioned spin boxes for a date and time above an OK/Cancel
 * row. A local table drives the creation, and retranslateUi then sets the captions. The values are
 * neither preset nor read here: the user of the form does both through the public spin box
 * members.
 */
#include "window/Ui_TimeSettingDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

void Ui_TimeSettingDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TimeSettingDialog"));
    // The size cannot be changed by the user, so longer captions or an extra row call for new
    // numbers here.
    dialog->setFixedSize(449, 149);
    verticalLayout = new QVBoxLayout(dialog);
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // One caption and spin box pair. The double pointers hold the addresses of the form's members,
    // so the loop can store each new widget in the right one.
    struct Cell {
        QLabel **label;
        const char *labelName;
        QSpinBox **spin;
        const char *spinName;
        int min, max, row, column;
    };
    const Cell cells[] = {
        {&label, "label", &spinBoxYear, "spinBoxYear", 1970, 4000, 0, 0},
        {&label_2, "label_2", &spinBoxMonth, "spinBoxMonth", 1, 12, 0, 2},
        {&label_3, "label_3", &spinBoxDay, "spinBoxDay", 1, 31, 0, 4},
        {&label_4, "label_4", &spinBoxHour, "spinBoxHour", 0, 23, 1, 0},
        {&label_5, "label_5", &spinBoxMinute, "spinBoxMinute", 0, 59, 1, 2},
        {&label_6, "label_6", &spinBoxSecond, "spinBoxSecond", 0, 59, 1, 4},
    };
    // The caption goes into the given column and its box into the next, so columns advance by two:
    // the month caption sits at (0, 2) and its box at (0, 3). A new spin box holds 0, and setRange
    // lifts that to the minimum, so the year starts at 1970.
    for (const Cell &c : cells) {
        *c.label = new QLabel(dialog);
        (*c.label)->setObjectName(QString::fromLatin1(c.labelName));
        *c.spin = new QSpinBox(dialog);
        (*c.spin)->setObjectName(QString::fromLatin1(c.spinName));
        (*c.spin)->setRange(c.min, c.max);
        gridLayout->addWidget(*c.label, c.row, c.column);
        gridLayout->addWidget(*c.spin, c.row, c.column + 1);
    }
    verticalLayout->addLayout(gridLayout);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    // Both buttons close the dialog; the caller tells them apart by the dialog's result code.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    retranslateUi(dialog);
}

void Ui_TimeSettingDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("设置时间"));
    label->setText(tr("年："));
    label_2->setText(tr("月："));
    label_3->setText(tr("日:"));
    label_4->setText(tr("时："));
    label_5->setText(tr("分："));
    label_6->setText(tr("秒:"));
}
