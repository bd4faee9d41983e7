/*
 * Gives the trigger page access to its widgets through public pointers that are null until
 * setupUi() has run. setupUi() creates and places the widgets and calls retranslateUi() itself, so
 * a caller needs retranslateUi() only when the language changes later. The object holds no
 * ownership: the widgets die with the page, and the pointers must not be used after that.
 */
#pragma once

#include <QCoreApplication>

class FieldSpinBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The trigger page's form, built in code; texts in the context "TriggerCtrl".
class Ui_TriggerCtrl {
    // Supplies tr() to a class that is no QObject. The context is the page's class name, so form
    // and page share one set of translations.
    Q_DECLARE_TR_FUNCTIONS(TriggerCtrl)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGroupBox *groupBox = nullptr;
    QRadioButton *radioButtonSynTrigger = nullptr, *radioButtonEleEyeLevelTrigger = nullptr,
                 *radioButtonEleEyeEdgetTrigger = nullptr, *radioButtonDelayTrigger = nullptr;
    // Sits in the mode box beside the radio buttons and gets its text from outside the form.
    QLabel *label = nullptr;

    QLabel *labelTriggerPulsePerMm = nullptr, *labelSynTriggerPrintLen = nullptr, *labelSynPrintMode = nullptr,
           *labelSynTriggerPrintLenRatio = nullptr, *label_2 = nullptr, *label_miv12 = nullptr, *label_4 = nullptr,
           *label_5 = nullptr, *labelEleEyeTriggerRepeatCnt = nullptr, *labelEleEyeTriggerIntervalMs = nullptr,
           *labelEleEyeTriggerPrintDelay = nullptr, *labelEleMaskTime = nullptr, *labelDelayTriggerValue = nullptr,
           *labelTimeTriggerMode = nullptr, *labelProductCntPerOutputPulse = nullptr,
           *labelOutputPulseDelayMs = nullptr, *test_version = nullptr, *label_3 = nullptr;
    // Both are line edits, including the one named as a spin box, so their content has to be
    // converted from text.
    QLineEdit *lineEditTriggerPulsePerMm = nullptr, *spinBoxSynTriggerPrintLen = nullptr;
    QPushButton *pushButtonApplyPulseFix = nullptr, *pushButtonApply = nullptr;
    QComboBox *comboBoxSynPrintMode = nullptr, *comboBoxEleEyeMakeClean = nullptr, *comboBoxAltMirrType = nullptr,
              *comboBoxTimeTriggerMode = nullptr, *comboBoxSyncActType = nullptr;
    FieldSpinBox *spinBoxSynTriggerPrintLenRatio = nullptr, *spinBoxOuputPulseCol = nullptr,
                 *spinBoxAltMirrorGap = nullptr, *spinBoxpluseSinal = nullptr,
                 *spinBoxEleEyeTriggerRepeatCnt = nullptr, *spinBoxEleEyeTriggerIntervalMs = nullptr,
                 *spinBoxEleEyeTriggerPrintDelay = nullptr, *spinBoxEleMaskTime = nullptr,
                 *spinBoxDelayTriggerValue = nullptr, *spinBoxProductCntPerOutputPulse = nullptr,
                 *spinBoxOutputPulseDelayMs = nullptr;
    QCheckBox *checkBoxEleEyeMakeClean = nullptr, *checkEyeTriggerSynPrintEn = nullptr,
              *checkBoxSynMakeClean = nullptr, *checkBoxPulseOutputEnable = nullptr;
};
