/*
 * Holds the widgets and layouts of the phase page, created by setupUi() and captioned by
 * retranslateUi(), which must not run before it.
 */
#pragma once

#include <QCoreApplication>

// Forward declarations are enough for pointers; code that uses a widget's members must include its
// header itself.
class PhaseGraphic;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The form of the phase page: settings and readings in a grid, the phase graph, Apply.
class Ui_OtherInfo {
    // Translations are looked up under the context OtherInfo, so renaming it would lose the
    // existing ones.
    Q_DECLARE_TR_FUNCTIONS(OtherInfo)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // All pointers are null until setupUi() has run. Afterwards the page owns what they point to,
    // so this class deletes nothing.
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;

    QLabel *label_6 = nullptr;
    QSpinBox *spinBoxBlickLightPeriod = nullptr;
    QLabel *label_5 = nullptr;
    QSpinBox *spinBoxPhaseShift = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *labelPhasePosition = nullptr;

    QPushButton *pushButtonLockPhase = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *spinBoxPhaseDetectVoltage = nullptr;
    QLabel *label = nullptr;
    QSpinBox *spinBoxHighLowRatio = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *labelFlightTm = nullptr;

    QLabel *labelPhaseDetectNum = nullptr;
    QSpinBox *spinBoxPhaseDetectDotNum = nullptr;
    QLabel *labelPhaseDetectDelay = nullptr;
    QSpinBox *spinBoxPhaseDetectDelay = nullptr;

    QCheckBox *checkBoxChargeFullTime = nullptr;
    QLabel *lab_enableChargeFullTime = nullptr;
    QLabel *lab_phaseDetectDelay = nullptr;
    QLabel *lab_phaseDetectVol = nullptr;
    QLabel *lab_phaseHighLowRatio = nullptr;
    QLabel *lab_phase_detect_pulse_num = nullptr;

    PhaseGraphic *phaseGraphic = nullptr;
    QPushButton *pushButtonApply = nullptr;
};
