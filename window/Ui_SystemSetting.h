/*
 * Declares the layouts and widgets that setupUi creates on a page and retranslateUi labels. The
 * object is not a widget and has no destructor of its own: the page owns the created widgets
 * through Qt's parent-child tree, and these pointers merely refer to them. They are null before
 * setupUi and must not be used once the page is destroyed.
 */
#pragma once

#include <QCoreApplication>

// The one widget type here that is not from Qt; users of labelHighVoltageLevel need
// input/ClickLabel.h.
class ClickLabel;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The form of the ink-system tuning page: a grid of settings and readings, two rows of buttons.
class Ui_SystemSetting {
    // The context SystemSetting must stay the same as the one named in QT_TRANSLATE_NOOP in the
    // source file, or that entry loses its translation.
    Q_DECLARE_TR_FUNCTIONS(SystemSetting)

public:
    void setupUi(QWidget *page);
    // Requires a finished setupUi, which already calls it once; call it again when the language
    // changes.
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *line = nullptr;
    QFrame *line_2 = nullptr;

    QLabel *label_2 = nullptr;
    QSpinBox *spinBoxOscillatorVoltage = nullptr;
    QLabel *label_12 = nullptr;
    QSpinBox *spinBoxPressure = nullptr;
    // Gets no text from this class and stays blank until other code fills it, like the other
    // reading labels below.
    QLabel *labelPressure = nullptr;

    ClickLabel *labelHighVoltageLevel = nullptr;
    QSpinBox *spinBoxHighVoltageLevel = nullptr;
    QLabel *labelHighVoltageValue = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spinBoxVIscosity = nullptr;
    QLabel *labelVIscosity = nullptr;

    QLabel *label_9 = nullptr;
    QSpinBox *spinBoxReclaimPumpPower = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *spinBoxTemperature = nullptr;
    QLabel *labelTemperature = nullptr;

    QLabel *label_11 = nullptr;
    // The object name given in setupUi repeats this spelling, so a rename has to cover both places
    // and any lookup by name.
    QComboBox *ViscosityAdujstSelect = nullptr;
    QLabel *ViscosityAdjustText = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *comboBoxOscillatorFreq = nullptr;

    QLabel *label_18 = nullptr;
    QSpinBox *spinBoxPumpInterval = nullptr;
    QLabel *label_13 = nullptr;
    QSpinBox *spinBoxOscillatorFreqFix = nullptr;
    QLabel *label_15 = nullptr;

    QLabel *label_14 = nullptr;
    QSpinBox *spinBoxReclaimTankTime = nullptr;
    QLabel *labelReclaimTankCloseTime = nullptr;
    QLabel *labelNozzle = nullptr;
    QComboBox *comboBoxDiameter = nullptr;

    QLabel *label_20 = nullptr;
    QSpinBox *spinBoxSeptalPostion = nullptr;
    QLabel *labelSpetalPosition = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *labelMotorCurrent = nullptr;

    QLabel *label_19 = nullptr;
    QComboBox *comboBoxDiaphramOffset = nullptr;
    QLabel *label_InkTemp = nullptr;
    QLabel *labelInkTemp = nullptr;
    QLabel *label_17 = nullptr;

    QLabel *label = nullptr;
    QComboBox *comboBoxEditMode = nullptr;
    QLabel *label_PulseCounter = nullptr;
    QLabel *labelPulseCounter = nullptr;

    QLabel *label_5 = nullptr;
    QSpinBox *spinBoxFanTemperature = nullptr;
    QLabel *label_6 = nullptr;

    QPushButton *pushButtonHighVoltageData = nullptr;
    QPushButton *pushButtonCleanUP = nullptr;
    QPushButton *pushButtonInterFace = nullptr;
    QPushButton *pushButtonSearchBestOscillatorFreq = nullptr;
    QPushButton *pushButtonSearchBestOscillatorVoltage = nullptr;
    QPushButton *pushButtonApply = nullptr;
};
