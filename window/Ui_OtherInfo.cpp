/*
 * Builds the phase page as three stacked parts: a grid of settings and readings, the phase graph,
 * and a row with the Apply button. setupUi() first creates the grid's widgets, then places them,
 * and calls retranslateUi() once everything exists. The form only arranges widgets and sets their
 * starting state; it connects no signals, so readings and button presses are handled by the code
 * that uses it.
 */
#include "window/Ui_OtherInfo.h"

#include "window/FormParts.h"

#include "window/PhaseGraphic.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FormParts::named;
using FormParts::spin;

} // namespace

// Must run once on a page that has no layout yet, since a widget accepts only one. A name the page
// already has is kept.
void Ui_OtherInfo::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1("OtherInfo"));
    page->resize(800, 600);
    page->setFocusPolicy(Qt::WheelFocus);

    // Constructed with the page, this becomes the page's own layout. The grid and the button row
    // are made without a parent and are taken over when addLayout() is called.
    verticalLayout = new QVBoxLayout(page);
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(2);

    label_6 = named<QLabel>(page, "label_6");
    spinBoxBlickLightPeriod = spin(page, "spinBoxBlickLightPeriod", 1, 64000, 1, 7);
    label_5 = named<QLabel>(page, "label_5");
    spinBoxPhaseShift = spin(page, "spinBoxPhaseShift", -1560, 1560, 1, 0);
    label_7 = named<QLabel>(page, "label_7");
    labelPhasePosition = named<QLabel>(page, "labelPhasePosition");

    pushButtonLockPhase = named<QPushButton>(page, "pushButtonLockPhase");
    // Nothing in this form enables the button again; that is left to the code using it.
    pushButtonLockPhase->setEnabled(false);
    pushButtonLockPhase->setIcon(QIcon(QString::fromLatin1(":/icon/lockphase.png")));
    label_2 = named<QLabel>(page, "label_2");
    spinBoxPhaseDetectVoltage = spin(page, "spinBoxPhaseDetectVoltage", 1, 100, 1, 40);
    // With wrapping on, a step up from the highest value goes to the lowest, and a step down from
    // the lowest goes to the highest.
    spinBoxPhaseDetectVoltage->setWrapping(true);
    label = named<QLabel>(page, "label");
    spinBoxHighLowRatio = spin(page, "spinBoxHighLowRatio", 30, 100, 5, 55);
    label_3 = named<QLabel>(page, "label_3");
    labelFlightTm = named<QLabel>(page, "labelFlightTm");

    labelPhaseDetectNum = named<QLabel>(page, "labelPhaseDetectNum");
    spinBoxPhaseDetectDotNum = spin(page, "spinBoxPhaseDetectDotNum", 0, 99, 1, 0);
    labelPhaseDetectDelay = named<QLabel>(page, "labelPhaseDetectDelay");
    spinBoxPhaseDetectDelay = spin(page, "spinBoxPhaseDetectDelay", 0, 1000, 1, 0);

    checkBoxChargeFullTime = named<QCheckBox>(page, "checkBoxChargeFullTime");
    lab_enableChargeFullTime = named<QLabel>(page, "lab_enableChargeFullTime");
    lab_phaseDetectDelay = named<QLabel>(page, "lab_phaseDetectDelay");
    lab_phaseDetectVol = named<QLabel>(page, "lab_phaseDetectVol");
    lab_phaseHighLowRatio = named<QLabel>(page, "lab_phaseHighLowRatio");
    lab_phase_detect_pulse_num = named<QLabel>(page, "lab_phase_detect_pulse_num");

    // In rows 0 to 2 the captions stand in columns 1, 4 and 6, with their field or reading one
    // column to the right. Column 0 is kept for the lock button and the check box, and column 3
    // stays empty.
    gridLayout->addWidget(label_6, 0, 1);
    gridLayout->addWidget(spinBoxBlickLightPeriod, 0, 2);
    gridLayout->addWidget(label_5, 0, 4);
    gridLayout->addWidget(spinBoxPhaseShift, 0, 5);
    gridLayout->addWidget(label_7, 0, 6);
    gridLayout->addWidget(labelPhasePosition, 0, 7);
    gridLayout->addWidget(pushButtonLockPhase, 1, 0);
    gridLayout->addWidget(label_2, 1, 1);
    gridLayout->addWidget(spinBoxPhaseDetectVoltage, 1, 2);
    gridLayout->addWidget(label, 1, 4);
    gridLayout->addWidget(spinBoxHighLowRatio, 1, 5);
    gridLayout->addWidget(label_3, 1, 6);
    gridLayout->addWidget(labelFlightTm, 1, 7);
    gridLayout->addWidget(labelPhaseDetectNum, 2, 1);
    gridLayout->addWidget(spinBoxPhaseDetectDotNum, 2, 2);
    gridLayout->addWidget(labelPhaseDetectDelay, 2, 4);
    gridLayout->addWidget(spinBoxPhaseDetectDelay, 2, 5);
    // Row 3 breaks the pairing: after the check box come five single labels, each in a cell of its
    // own.
    gridLayout->addWidget(checkBoxChargeFullTime, 3, 0);
    gridLayout->addWidget(lab_enableChargeFullTime, 3, 1);
    gridLayout->addWidget(lab_phaseDetectDelay, 3, 2);
    gridLayout->addWidget(lab_phaseDetectVol, 3, 4);
    gridLayout->addWidget(lab_phaseHighLowRatio, 3, 5);
    gridLayout->addWidget(lab_phase_detect_pulse_num, 3, 6);
    // The stretch factors 2, 2 and 1 share out the height as far as the minimum sizes allow: 500
    // pixels would give 200 to the grid, 200 to the graph and 100 to the button row.
    verticalLayout->addLayout(gridLayout, 2);

    phaseGraphic = named<PhaseGraphic>(page, "phaseGraphic");
    phaseGraphic->setMinimumSize(605, 120);
    verticalLayout->addWidget(phaseGraphic, 2);

    horizontalLayout = new QHBoxLayout;
    // The expanding spacer takes up the free width and pushes Apply to the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonApply = named<QPushButton>(page, "pushButtonApply");
    pushButtonApply->setMinimumHeight(70);
    pushButtonApply->setMaximumWidth(250);
    pushButtonApply->setIcon(QIcon(QString::fromLatin1(":/icon/apply.png")));
    pushButtonApply->setIconSize(QSize(48, 48));
    // The same colour as the selected tab in the main window's style sheet.
    FormParts::paintButton(pushButtonApply, QColor(255, 170, 127));
    horizontalLayout->addWidget(pushButtonApply);
    verticalLayout->addLayout(horizontalLayout, 1);

    retranslateUi(page);
}

// labelPhasePosition and labelFlightTm are left out, so their readings survive a language change.
void Ui_OtherInfo::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    label_6->setText(tr("频闪灯周期:"));
    label_5->setText(tr("相位偏移:"));
    label_7->setText(tr("相位位置："));
    pushButtonLockPhase->setText(tr("锁定相位"));
    label_2->setText(tr("相位检测电压:"));
    label->setText(tr("相检:"));
    label_3->setText(tr("飞行时间："));
    labelPhaseDetectNum->setText(tr("检测墨点数量:"));
    labelPhaseDetectDelay->setText(tr("检测延时:"));
    checkBoxChargeFullTime->setText(tr("充电占空比100％"));
    // These five names are fixed and not translated. Each call writes them again, over any text
    // the labels were given in the meantime.
    lab_enableChargeFullTime->setText(QString::fromLatin1("FullTimeEn"));
    lab_phaseDetectDelay->setText(QString::fromLatin1("DetectDelay"));
    lab_phaseDetectVol->setText(QString::fromLatin1("DetectVol"));
    lab_phaseHighLowRatio->setText(QString::fromLatin1("HighLowRatio"));
    lab_phase_detect_pulse_num->setText(QString::fromLatin1("detect_num"));
    pushButtonApply->setText(tr("应用当前配置"));
}
