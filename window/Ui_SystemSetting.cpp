/*
 * Builds the widgets of a settings page and fills in their visible texts. setupUi creates the
 * widgets, places the settings through a table into a grid, stacks two button rows below it with
 * separator lines, and ends by calling retranslateUi. That method writes captions and translated
 * combo entries only, so it can run again after a language change without disturbing entered
 * values or selections. Both methods rely on the same entry counts for two combo boxes, so an
 * entry added in one has to be matched in the other.
 */
#include "window/Ui_SystemSetting.h"

#include "window/FormParts.h"
#include "window/SystemSetting.h"

#include "input/ClickLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FormParts::named;
using FormParts::spin;

// A QFrame turns into a separator through its shape alone; the sunken shadow gives the line its
// etched look.
QFrame *hline(QWidget *page, const char *name)
{
    auto *f = named<QFrame>(page, name);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Shared look of the bottom row. The 70 pixel minimum height leaves room around the 48 x 48 icon,
// so the two sizes should change together. The icon argument is a Qt resource path, and a path
// that does not resolve gives a button without a picture rather than an error.
QPushButton *bigButton(QWidget *page, const char *name, const char *icon)
{
    auto *b = named<QPushButton>(page, name);
    b->setMinimumHeight(70);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(48, 48));
    return b;
}

} // namespace

// Call this once per page and before any member is used, since it assigns the pointers that
// retranslateUi and the page code dereference. Creation order differs from placement: widgets are
// made first, and the table further down decides where they appear.
void Ui_SystemSetting::setupUi(QWidget *page)
{
    // A name the caller has already given the page is kept; style sheets and findChild may depend
    // on it.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1("SystemSetting"));
    page->resize(800, 600);
    // The page itself can take focus by tab, click or wheel, so clicking an empty area takes focus
    // away from a spin box and thereby ends its edit.
    page->setFocusPolicy(Qt::WheelFocus);

    // Passing the page installs this as its top-level layout. A widget accepts only one, which is
    // why a second setupUi on the same page would not work. The other layouts are created without
    // a parent and get one when they are added here.
    verticalLayout = new QVBoxLayout(page);
    gridLayout = new QGridLayout;

    label_2 = named<QLabel>(page, "label_2");
    // Limits and start value come from SystemSetting constants, so the form follows when they
    // change there.
    spinBoxOscillatorVoltage = spin(page, "spinBoxOscillatorVoltage", SystemSetting::OscillatorVoltMin,
                                    SystemSetting::OscillatorVoltMax, 1, SystemSetting::OscillatorVoltStart);
    label_12 = named<QLabel>(page, "label_12");
    spinBoxPressure = spin(page, "spinBoxPressure", 0, 5000, 1, 0);
    labelPressure = named<QLabel>(page, "labelPressure");

    labelHighVoltageLevel = named<ClickLabel>(page, "labelHighVoltageLevel");
    spinBoxHighVoltageLevel = spin(page, "spinBoxHighVoltageLevel", 5, 300, 5, 50);
    labelHighVoltageValue = named<QLabel>(page, "labelHighVoltageValue");
    label_4 = named<QLabel>(page, "label_4");
    spinBoxVIscosity = spin(page, "spinBoxVIscosity", 500, 3800, 1, 500);
    labelVIscosity = named<QLabel>(page, "labelVIscosity");

    label_9 = named<QLabel>(page, "label_9");
    spinBoxReclaimPumpPower = spin(page, "spinBoxReclaimPumpPower", 2, 99, 1, 10);
    label_3 = named<QLabel>(page, "label_3");
    spinBoxTemperature = spin(page, "spinBoxTemperature", 0, 70, 1, 0);
    labelTemperature = named<QLabel>(page, "labelTemperature");

    label_11 = named<QLabel>(page, "label_11");
    ViscosityAdujstSelect = named<QComboBox>(page, "ViscosityAdujstSelect");
    // Purely numeric entries need no translation, so they are filled in once here and
    // retranslateUi leaves them alone.
    ViscosityAdujstSelect->addItems({"0", "0.6", "1.0", "1.6", "2.0"});
    ViscosityAdjustText = named<QLabel>(page, "ViscosityAdjustText");
    label_10 = named<QLabel>(page, "label_10");
    comboBoxOscillatorFreq = named<QComboBox>(page, "comboBoxOscillatorFreq");
    // Reserves five empty entries whose texts retranslateUi sets by index. setItemText ignores an
    // index that does not exist, so a sixth text there would silently not show unless this count
    // grows too.
    for (int i = 0; i < 5; ++i)
        comboBoxOscillatorFreq->addItem(QString());

    label_18 = named<QLabel>(page, "label_18");
    spinBoxPumpInterval = spin(page, "spinBoxPumpInterval", 30, 59, 1, 30);
    label_13 = named<QLabel>(page, "label_13");
    // The range is signed because the correction can go either way; label_15 beside it shows the
    // unit, Hz.
    spinBoxOscillatorFreqFix = spin(page, "spinBoxOscillatorFreqFix", -80000, 80000, 1, 0);
    label_15 = named<QLabel>(page, "label_15");

    label_14 = named<QLabel>(page, "label_14");
    spinBoxReclaimTankTime = spin(page, "spinBoxReclaimTankTime", 1, 59, 1, 1);
    labelReclaimTankCloseTime = named<QLabel>(page, "labelReclaimTankCloseTime");
    labelNozzle = named<QLabel>(page, "labelNozzle");
    comboBoxDiameter = named<QComboBox>(page, "comboBoxDiameter");
    comboBoxDiameter->addItems({"50 (UM)", "60 (UM)", "70 (UM)"});

    label_20 = named<QLabel>(page, "label_20");
    spinBoxSeptalPostion = spin(page, "spinBoxSeptalPostion", 80, 750, 10, 300);
    labelSpetalPosition = named<QLabel>(page, "labelSpetalPosition");
    label_16 = named<QLabel>(page, "label_16");
    labelMotorCurrent = named<QLabel>(page, "labelMotorCurrent");

    label_19 = named<QLabel>(page, "label_19");
    comboBoxDiaphramOffset = named<QComboBox>(page, "comboBoxDiaphramOffset");
    comboBoxDiaphramOffset->addItems({"5", "10", "15", "20", "25", "30", "40", "45", "50", "55", "60"});
    label_InkTemp = named<QLabel>(page, "label_InkTemp");
    labelInkTemp = named<QLabel>(page, "labelInkTemp");
    label_17 = named<QLabel>(page, "label_17");

    label = named<QLabel>(page, "label");
    comboBoxEditMode = named<QComboBox>(page, "comboBoxEditMode");
    // Three empty entries, filled by index in retranslateUi like the frequency list above.
    for (int i = 0; i < 3; ++i)
        comboBoxEditMode->addItem(QString());
    label_PulseCounter = named<QLabel>(page, "label_PulseCounter");
    labelPulseCounter = named<QLabel>(page, "labelPulseCounter");

    label_5 = named<QLabel>(page, "label_5");
    spinBoxFanTemperature = spin(page, "spinBoxFanTemperature", 0, 99, 1, 25);
    label_6 = named<QLabel>(page, "label_6");

    // Each row holds two groups of three cells: a caption, then an editor or reading, then an
    // optional reading or unit. A nullptr marks a cell that stays empty and keeps the later
    // entries in their columns. Moving a setting on screen means moving its entry here. The
    // conversion of ClickLabel to QWidget needs the full class, hence its include.
    QWidget *rows[10][6] = {
        {label_2, spinBoxOscillatorVoltage, nullptr, label_12, spinBoxPressure, labelPressure},
        {labelHighVoltageLevel, spinBoxHighVoltageLevel, labelHighVoltageValue, label_4, spinBoxVIscosity, labelVIscosity},
        {label_9, spinBoxReclaimPumpPower, nullptr, label_3, spinBoxTemperature, labelTemperature},
        {label_11, ViscosityAdujstSelect, ViscosityAdjustText, label_10, comboBoxOscillatorFreq, nullptr},
        {label_18, spinBoxPumpInterval, nullptr, label_13, spinBoxOscillatorFreqFix, label_15},
        {label_14, spinBoxReclaimTankTime, labelReclaimTankCloseTime, labelNozzle, comboBoxDiameter, nullptr},
        {label_20, spinBoxSeptalPostion, labelSpetalPosition, label_16, labelMotorCurrent, nullptr},
        {label_19, comboBoxDiaphramOffset, nullptr, label_InkTemp, labelInkTemp, label_17},
        {label, comboBoxEditMode, nullptr, label_PulseCounter, labelPulseCounter, nullptr},
        {nullptr, nullptr, nullptr, label_5, spinBoxFanTemperature, label_6},
    };
    // Table positions are shifted by one, leaving grid row 0 and column 0 empty: label_2 at
    // rows[0][0] lands in cell (1, 1) and label_6 at rows[9][5] in cell (10, 6). Empty entries are
    // skipped because addWidget needs a real widget. The bounds 10 and 6 must follow the array's
    // dimensions.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 6; ++c)
            if (rows[r][c])
                gridLayout->addWidget(rows[r][c], r + 1, c + 1);
    // From here on, the order of the add calls on verticalLayout is the order from top to bottom
    // on the page.
    verticalLayout->addLayout(gridLayout);

    line = hline(page, "line");
    verticalLayout->addWidget(line);

    gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QString::fromLatin1("gridLayout_2"));
    pushButtonHighVoltageData = named<QPushButton>(page, "pushButtonHighVoltageData");
    pushButtonCleanUP = named<QPushButton>(page, "pushButtonCleanUP");
    pushButtonInterFace = named<QPushButton>(page, "pushButtonInterFace");
    for (QPushButton *b : {pushButtonHighVoltageData, pushButtonCleanUP, pushButtonInterFace})
        b->setMinimumHeight(40);
    // Only the outer two buttons are capped, so the middle one can take up the spare width.
    pushButtonHighVoltageData->setMaximumWidth(260);
    pushButtonInterFace->setMaximumWidth(260);
    gridLayout_2->addWidget(pushButtonHighVoltageData, 0, 0);
    gridLayout_2->addWidget(pushButtonCleanUP, 0, 1);
    gridLayout_2->addWidget(pushButtonInterFace, 0, 2);
    verticalLayout->addLayout(gridLayout_2);

    line_2 = hline(page, "line_2");
    verticalLayout->addWidget(line_2);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QString::fromLatin1("horizontalLayout"));
    pushButtonSearchBestOscillatorFreq =
        bigButton(page, "pushButtonSearchBestOscillatorFreq", ":/icon/searchsuitablefrequency.png");
    pushButtonSearchBestOscillatorVoltage =
        bigButton(page, "pushButtonSearchBestOscillatorVoltage", ":/icon/searchsuitablevoltage.png");
    pushButtonApply = bigButton(page, "pushButtonApply", ":/icon/apply.png");
    FormParts::paintButton(pushButtonApply, QColor(255, 170, 127));
    horizontalLayout->addWidget(pushButtonSearchBestOscillatorFreq);
    horizontalLayout->addWidget(pushButtonSearchBestOscillatorVoltage);
    horizontalLayout->addWidget(pushButtonApply);
    verticalLayout->addLayout(horizontalLayout);

    // Has to come last: it dereferences the labels, buttons and combo boxes created above.
    retranslateUi(page);
}

// Labels that show readings, such as labelPressure, are not touched, so a language change keeps
// what they display.
void Ui_SystemSetting::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    label_2->setText(tr("晶振电压(%):"));
    label_12->setText(tr("压力:"));
    labelHighVoltageLevel->setText(tr("高压包容差:"));
    label_4->setText(tr("粘度:"));
    label_9->setText(tr("回收泵力度(%):"));
    label_3->setText(tr("喷头温度:"));
    label_11->setText(tr("粘度校正(%):"));
    label_10->setText(tr("晶振频率:"));
    label_18->setText(tr("粘度泵动作间隔(秒):"));
    label_13->setText(tr("频率修正:"));
    label_15->setText(QString::fromLatin1("Hz"));
    label_14->setText(tr("回收槽开关时间:"));
    labelNozzle->setText(tr("喷嘴直径:"));
    label_20->setText(tr("隔膜位置:"));
    label_16->setText(tr("电机电流:"));
    label_19->setText(tr("隔膜位置偏移:"));
    label_InkTemp->setText(tr("墨水温度:"));
    // The degree sign takes two bytes in UTF-8, so fromLatin1, which is enough for the plain "Hz"
    // above, would show a stray extra character here.
    label_17->setText(QString::fromUtf8("°C"));
    label->setText(tr(" 信息编辑模式:"));
    label_PulseCounter->setText(tr("脉冲计数器:"));
    label_5->setText(tr("风扇开启温度:"));
    label_6->setText(QString::fromUtf8("°C"));

    // tr() is called below with a variable, which the translation tool cannot extract.
    // QT_TRANSLATE_NOOP marks the literal for it and leaves the string unchanged at run time; its
    // context must equal the one tr() uses in this class.
    const char *freqs[] = {"64K", "76K", "96K", "128K", QT_TRANSLATE_NOOP("SystemSetting", "新晶振")};
    // Only index 4 is a translatable word. Indexes 0 to 3, such as "64K", are shown as they are.
    // Replacing texts in place, rather than clearing and refilling the list, keeps the current
    // selection.
    for (int i = 0; i < 5; ++i)
        comboBoxOscillatorFreq->setItemText(i, i == 4 ? tr(freqs[i]) : QString::fromLatin1(freqs[i]));
    comboBoxEditMode->setItemText(0, tr("文本模式"));
    comboBoxEditMode->setItemText(1, tr("点阵模式"));
    comboBoxEditMode->setItemText(2, tr("场景模式"));

    pushButtonHighVoltageData->setText(tr("重置高压"));
    pushButtonCleanUP->setText(tr("喷嘴逆清洗"));
    pushButtonInterFace->setText(tr("界面语言设置"));
    pushButtonSearchBestOscillatorFreq->setText(tr("搜索最佳晶振频率"));
    pushButtonSearchBestOscillatorVoltage->setText(tr("搜索最佳晶振电压"));
    pushButtonApply->setText(tr("应用当前配置"));
}
