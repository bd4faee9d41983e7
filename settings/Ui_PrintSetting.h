/*
 * Holds the widgets of the print-settings page as plain pointers that start out null, so a member
 * may be read only once setupUi() has created its widget. Beside them it keeps three private lists
 * that tie widgets, combo boxes and tab pages to untranslated texts. The text() helper adds to the
 * first of these, and pageTitle() gives the untranslated title for a page widget. Keeping the
 * source strings apart from the widgets lets the same texts be translated again when the language
 * changes.
 */
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>

// Forward declarations are enough because the form stores pointers. A source that calls a member
// of one of these widgets has to include that widget's own header.
class FieldSpinBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;

// The form of the print-settings page, built in code: setupUi() creates the widgets and
// layouts, retranslateUi() sets every text (context "PrintSetting"), and the page's slots are
// bound by name. Object names are those the page and its slots use.
class Ui_PrintSetting {
    // Gives this class a static tr() although it is no QObject. The context name is part of the
    // lookup key, so changing it would leave existing translations unfound. The macro ends in a
    // private section, which is why an access label has to follow it.
    Q_DECLARE_TR_FUNCTIONS(PrintSetting)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout_18 = nullptr;
    // The outermost of the three tab widgets by declaration; tabWidget and tabWidget_3 further
    // down are separate objects with their own page indexes.
    QTabWidget *tabWidget_2 = nullptr;
    QPushButton *pushButtonAuth = nullptr;
    QPushButton *pushButtonClearRunTime = nullptr;
    QLabel *label_8 = nullptr, *labOpenInkLineTime = nullptr, *label_18 = nullptr, *labTrunOnPowerCnt = nullptr;
    QPushButton *pushButtonApply = nullptr;

    // "常用设置"
    QWidget *tab_3 = nullptr;
    QLabel *label = nullptr, *label_3 = nullptr, *label_5 = nullptr, *label_17 = nullptr, *label_28 = nullptr,
           *label_9 = nullptr, *labelZFGD = nullptr;
    QComboBox *comboBoxPrintMode = nullptr;
    FieldSpinBox *spinBoxColDelay = nullptr, *spinBoxColRepeatCnt = nullptr, *spinBoxStartVoltage = nullptr,
                 *spinBoxEndVoltage = nullptr, *spinBoxHighVoltageValue = nullptr;
    // radioButtonFUllColFIxVal is a QCheckBox in spite of its name, so it toggles on its own and
    // takes no part in any radio group.
    QCheckBox *checkBoxRecycleWarnAction = nullptr, *checkBoxSpeedOver = nullptr,
              *checkBoxStopCounterMeterAfterFault = nullptr, *checkBoxUpDownInverse = nullptr,
              *checkBoxPowerOffAfterPhaseFault = nullptr, *checkBoxSuspendAfterPhaseFault = nullptr,
              *checkBoxEleEyeRetrigDis = nullptr, *checkBoxLeftRightInverse = nullptr, *checkSynCntEn = nullptr,
              *checkmode0211 = nullptr, *radioButtonFUllColFIxVal = nullptr, *checkBoxCnt1NatureValue = nullptr,
              *checkHVFaultCloseEn = nullptr, *checkVol1of8En = nullptr;

    // First "高级设置": removed at construction; six of its fields carry values through.
    QWidget *tab_4 = nullptr;
    // These four spin boxes and the two combo boxes below are the six fields that carry values.
    // They have to stay valid after the page has left the tabs.
    FieldSpinBox *spinBoxPointVoltageAdjustPos = nullptr, *spinBoxVoltageAdjustValue = nullptr,
                 *spinBoxLineEndAdjustPointCnt = nullptr, *spinBoxLastLineEndPointFixedValue = nullptr;
    QComboBox *comboBoxReducedPixMode = nullptr, *comboBoxLineEndAdjustPointMode = nullptr;

    // Second "高级设置"
    QWidget *tab_5 = nullptr;
    QComboBox *comboBoxIndustry = nullptr, *comboBoxRecommendedPrintSpeed = nullptr;
    QCheckBox *checkBoxNewAmplifyPlate = nullptr, *checkBox_FastMode = nullptr, *checkBoxPrintOnce = nullptr,
              *checkBoxReciclar = nullptr, *checkBoxMagnet = nullptr, *checkBoxCharWidthSet = nullptr,
              *checkBoxGearPumpEnable = nullptr, *checkBox_ReclaimPumpEnable = nullptr,
              *checkBoxResetSendData = nullptr, *checkBoxScanInverse = nullptr, *printfLightCheckBox = nullptr;
    QPushButton *lockoulsepushButton = nullptr, *pushButtonRecommendedSetting = nullptr,
                *pushButtonRanddomBackUP = nullptr;
    QLabel *label_40 = nullptr, *phaseHighCntLabel = nullptr, *labelRowSequenceMode = nullptr,
           *labelReducedPixelNum = nullptr;
    FieldSpinBox *spinBox_gearPumpSpeedAlarm = nullptr, *phaseHighCntSpinBox = nullptr,
                 *spinBoxRowSequenceMode = nullptr, *spinBoxReducedPixelNum = nullptr;
    QFrame *line = nullptr, *line_2 = nullptr;

    // "计数器设置" with the counter pages
    QWidget *tab_10 = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab_15 = nullptr, *tab_2 = nullptr, *tab_8 = nullptr, *tab_6 = nullptr;
    QRadioButton *radioCNT1 = nullptr, *radioCNT2 = nullptr, *radioCNT3 = nullptr;
    QCheckBox *resetToCnt1InitValueCheckBox = nullptr, *checkBoxSaveCNTStateValue = nullptr,
              *checkBoxCircleProductCnt = nullptr;
    QLabel *label_22 = nullptr, *label_201 = nullptr;
    QComboBox *CBDateFormat1 = nullptr;
    FieldSpinBox *spinBoxExpiryDate = nullptr;

    // The members have no initialisers of their own, unlike the pointers around them. An object of
    // this type made without braces would hold indeterminate pointers.
    struct CounterPage {
        QLabel *startLabel, *endLabel, *repeatLabel;
        FieldSpinBox *start, *end, *step, *repeat, *current;
        QRadioButton *incEn, *resetEn;
        QLabel *currValue;
        QCheckBox *resetCurr;
        QPushButton *clear;
    };
    // The empty braces set each pointer of the three entries to null. Valid indexes are 0 to 2.
    CounterPage cnt[3] = {};
    QLabel *label_35 = nullptr, *label_2 = nullptr;
    FieldSpinBox *spinBoxdecimalpointnum = nullptr;
    QPushButton *pushButtonVAR = nullptr;
    QCheckBox *checkVARLEN = nullptr;

    // "跳米设置"
    QLabel *label_29 = nullptr, *label_12 = nullptr, *label_30 = nullptr, *labelCnt2CurrValueTxt_2 = nullptr;
    FieldSpinBox *spinBoxJumpStartValue = nullptr, *spinBoxJumpEndValue = nullptr, *spinBoxJumpStepValue = nullptr,
                 *spinBoxCnt2CurrValue_2 = nullptr;
    QCheckBox *checkBoxStepPrintEn = nullptr;

    // "分段计米"
    QWidget *tab_12 = nullptr;
    // As with CounterPage, null pointers come from the braces at the place of declaration, not
    // from this type.
    struct GroupBlock {
        QCheckBox *enable;
        QPushButton *add, *insert, *up, *removeAll, *remove, *loopClear, *down;
        QTableWidget *table;
    };
    GroupBlock group[2] = {};
    QTabWidget *tabWidget_3 = nullptr;
    QWidget *tab_13 = nullptr, *tab_14 = nullptr;

    // "交替打印设置"
    QWidget *tab_7 = nullptr;
    QLabel *label_31 = nullptr, *label_14 = nullptr, *label_32 = nullptr, *label_4 = nullptr, *label_7 = nullptr,
           *label_6 = nullptr, *label_34 = nullptr;
    FieldSpinBox *spinBoxXStartValue = nullptr, *spinBoxXGapValue = nullptr, *spinBoxXRepeatTimeValue = nullptr,
                 *spinBoxDistanceTail = nullptr, *spinBoxHiddenValue = nullptr, *spinBoxConditionValue = nullptr,
                 *spinBoxMeterEnable = nullptr;
    QComboBox *comboBoxAlterPrintEnable = nullptr;
    QRadioButton *radioButtonSpecialCondition = nullptr;

    // "米标显示"
    QWidget *tab_9 = nullptr;
    QPushButton *metreCountButton = nullptr;
    QLabel *label_16 = nullptr, *label_15 = nullptr, *label_19 = nullptr, *label_20 = nullptr, *label_21 = nullptr;
    QCheckBox *checkProductResetEn = nullptr, *checkAllProductResetEn = nullptr;
    QComboBox *comBoxExtSrceen = nullptr, *comBoxExtMeterType = nullptr;

    // "打印电压缩放"
    QWidget *tab_11 = nullptr;
    QLabel *dacScaledLabel = nullptr;
    FieldSpinBox *dacScaledSpinBox = nullptr;

    // Untranslated titles of the pages of the three tab widgets.
    const char *pageTitle(const QWidget *page) const;

private:
    // The second part is a bare pointer, not a copy, so it must point to a string that lives as
    // long as the form, such as a literal.
    QList<QPair<QWidget *, const char *>> m_texts;   // widget, untranslated text
    // One entry pairs a combo box with its whole list of item texts.
    QList<QPair<QComboBox *, QList<const char *>>> m_items;
    // Titles are tied to the page widget and not to a tab index, so taking one page out does not
    // shift the titles of the pages after it.
    QList<QPair<QWidget *, const char *>> m_tabTitles;
    // Appends without looking for an earlier entry, so passing the same widget twice leaves two
    // entries for it.
    void text(QWidget *w, const char *source) { m_texts.append({w, source}); }
};
