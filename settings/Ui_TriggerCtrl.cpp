/*
 * Builds the trigger page as one column: a box of mode buttons, a six-column grid of fields, and a
 * bottom row with the apply button. setupUi() creates the widgets through small helpers, places
 * them, and then calls retranslateUi() for the texts and combo box items. retranslateUi() can be
 * run again after a language change and keeps the selected combo box entries. Widgets belong to
 * their Qt parent, so the form deletes nothing.
 */
#include "settings/Ui_TriggerCtrl.h"

#include "settings/FieldSpinBox.h"
#include "settings/TriggerCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The parent goes to the constructor and so becomes the owner. The object name is what Qt uses to
// find a child and to bind slots by name, so it has to match the name the page expects. W needs a
// constructor that takes a QWidget pointer.
template <class W> W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Sets the range before the value, so the field already has its limits when the value arrives. For
// example, spinBoxSynTriggerPrintLenRatio gets 0 to 99 and then starts at 8. Callers should pass a
// value inside the range they give.
FieldSpinBox *spin(QWidget *parent, const char *name, int min, int max, int value)
{
    auto *s = make<FieldSpinBox>(parent, name);
    s->setFieldRange(min, max);
    s->showStored(value);
    return s;
}

// The callers keep no pointer to the line; the parent owns it and the layout places it.
QFrame *hline(QWidget *parent, const char *name)
{
    auto *f = make<QFrame>(parent, name);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

// Meant to run once for a page that has no layout yet, because Qt does not replace a layout that
// is already installed. It fills the pointer members, and other code may use them only after it
// returns.
void Ui_TriggerCtrl::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("TriggerCtrl"));
    page->resize(800, 600);
    // Lets the page itself take the focus by click, so clicking its empty area ends the editing of
    // a field.
    page->setFocusPolicy(Qt::WheelFocus);
    auto *column = new QVBoxLayout(page);

    groupBox = make<QGroupBox>(page, "groupBox");
    // The narrow band of 50 to 60 pixels keeps the box from taking spare height when the page
    // grows.
    groupBox->setMinimumHeight(50);
    groupBox->setMaximumHeight(60);
    auto *modes = new QGridLayout(groupBox);
    modes->setContentsMargins(6, 0, 6, 0);
    // The four radio buttons share groupBox as parent, and Qt makes radio buttons of one parent
    // exclusive. Giving one of them another parent would let two modes be checked together.
    radioButtonSynTrigger = make<QRadioButton>(groupBox, "radioButtonSynTrigger");
    radioButtonEleEyeLevelTrigger = make<QRadioButton>(groupBox, "radioButtonEleEyeLevelTrigger");
    radioButtonEleEyeEdgetTrigger = make<QRadioButton>(groupBox, "radioButtonEleEyeEdgetTrigger");
    radioButtonDelayTrigger = make<QRadioButton>(groupBox, "radioButtonDelayTrigger");
    label = make<QLabel>(groupBox, "label");
    for (QRadioButton *b : {radioButtonSynTrigger, radioButtonEleEyeLevelTrigger, radioButtonEleEyeEdgetTrigger,
                            radioButtonDelayTrigger}) {
        b->setMinimumHeight(24);
        b->setMaximumHeight(40);
    }
    // Column 1 stays empty, and the label that follows the four buttons ends the row in column 5.
    modes->addWidget(radioButtonSynTrigger, 0, 0);
    modes->addWidget(radioButtonEleEyeLevelTrigger, 0, 2);
    modes->addWidget(radioButtonEleEyeEdgetTrigger, 0, 3);
    modes->addWidget(radioButtonDelayTrigger, 0, 4);
    modes->addWidget(label, 0, 5);
    column->addWidget(groupBox);

    // The grid has no parent until column->addLayout() takes it over further down. The widgets put
    // into it already have the page as parent, so their ownership does not depend on that step.
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_5"));
    grid->setHorizontalSpacing(6);
    labelTriggerPulsePerMm = make<QLabel>(page, "labelTriggerPulsePerMm");
    lineEditTriggerPulsePerMm = make<QLineEdit>(page, "lineEditTriggerPulsePerMm");
    labelSynTriggerPrintLen = make<QLabel>(page, "labelSynTriggerPrintLen");
    // A QLineEdit in spite of its name: it yields text, and no numeric range is set for it here.
    spinBoxSynTriggerPrintLen = make<QLineEdit>(page, "spinBoxSynTriggerPrintLen");
    pushButtonApplyPulseFix = make<QPushButton>(page, "pushButtonApplyPulseFix");
    pushButtonApplyPulseFix->setIcon(QIcon(QStringLiteral(":/icon/pulse.png")));
    grid->addWidget(labelTriggerPulsePerMm, 0, 0);
    grid->addWidget(lineEditTriggerPulsePerMm, 0, 1);
    grid->addWidget(labelSynTriggerPrintLen, 0, 2);
    grid->addWidget(spinBoxSynTriggerPrintLen, 0, 3);
    // The last two arguments are row span and column span, so the button covers columns 4 and 5.
    // Rows with a single item at the right end use the same span to line up with rows that have
    // two.
    grid->addWidget(pushButtonApplyPulseFix, 0, 4, 1, 2);

    labelSynPrintMode = make<QLabel>(page, "labelSynPrintMode");
    comboBoxSynPrintMode = make<QComboBox>(page, "comboBoxSynPrintMode");
    labelSynTriggerPrintLenRatio = make<QLabel>(page, "labelSynTriggerPrintLenRatio");
    spinBoxSynTriggerPrintLenRatio = spin(page, "spinBoxSynTriggerPrintLenRatio", 0, 99, 8);
    comboBoxEleEyeMakeClean = make<QComboBox>(page, "comboBoxEleEyeMakeClean");
    grid->addWidget(labelSynPrintMode, 2, 0);
    grid->addWidget(comboBoxSynPrintMode, 2, 1);
    grid->addWidget(labelSynTriggerPrintLenRatio, 2, 2);
    grid->addWidget(spinBoxSynTriggerPrintLenRatio, 2, 3);
    grid->addWidget(comboBoxEleEyeMakeClean, 2, 4, 1, 2);

    label_2 = make<QLabel>(page, "label_2");
    comboBoxAltMirrType = make<QComboBox>(page, "comboBoxAltMirrType");
    label_miv12 = make<QLabel>(page, "label_miv12");
    // A pixmap shown in this label is stretched to the label's size, without keeping its
    // proportions.
    label_miv12->setScaledContents(true);
    checkBoxEleEyeMakeClean = make<QCheckBox>(page, "checkBoxEleEyeMakeClean");
    spinBoxOuputPulseCol = spin(page, "spinBoxOuputPulseCol", 1, 200, 1);
    grid->addWidget(label_2, 3, 0);
    grid->addWidget(comboBoxAltMirrType, 3, 1);
    // Covers rows 3 and 4 in columns 2 and 3. This is why row 4 below fills only columns 0, 1, 4
    // and 5; another widget in its columns 2 or 3 would overlap the label.
    grid->addWidget(label_miv12, 3, 2, 2, 2);
    grid->addWidget(checkBoxEleEyeMakeClean, 3, 4);
    grid->addWidget(spinBoxOuputPulseCol, 3, 5);

    label_4 = make<QLabel>(page, "label_4");
    spinBoxAltMirrorGap = spin(page, "spinBoxAltMirrorGap", 0, 4095, 0);
    label_5 = make<QLabel>(page, "label_5");
    // The limits and the start value come from TriggerCtrl, so a change there reaches the form
    // without an edit here.
    spinBoxpluseSinal = spin(page, "spinBoxpluseSinal", TriggerCtrl::PulseSignalMin, TriggerCtrl::PulseSignalMax,
                             TriggerCtrl::PulseSignalStart);
    grid->addWidget(label_4, 4, 0);
    grid->addWidget(spinBoxAltMirrorGap, 4, 1);
    grid->addWidget(label_5, 4, 4);
    grid->addWidget(spinBoxpluseSinal, 4, 5);

    // Spans the six columns of the grid. A column added to the grid would need a wider span here
    // and at the other dividers.
    grid->addWidget(hline(page, "line_7"), 8, 0, 1, 6);
    labelEleEyeTriggerRepeatCnt = make<QLabel>(page, "labelEleEyeTriggerRepeatCnt");
    spinBoxEleEyeTriggerRepeatCnt = spin(page, "spinBoxEleEyeTriggerRepeatCnt", 1, 253, 1);
    labelEleEyeTriggerIntervalMs = make<QLabel>(page, "labelEleEyeTriggerIntervalMs");
    spinBoxEleEyeTriggerIntervalMs = spin(page, "spinBoxEleEyeTriggerIntervalMs", 1, 65535, 1);
    checkEyeTriggerSynPrintEn = make<QCheckBox>(page, "checkEyeTriggerSynPrintEn");
    grid->addWidget(labelEleEyeTriggerRepeatCnt, 10, 0);
    grid->addWidget(spinBoxEleEyeTriggerRepeatCnt, 10, 1);
    grid->addWidget(labelEleEyeTriggerIntervalMs, 10, 2);
    grid->addWidget(spinBoxEleEyeTriggerIntervalMs, 10, 3);
    grid->addWidget(checkEyeTriggerSynPrintEn, 10, 4, 1, 2);

    labelEleEyeTriggerPrintDelay = make<QLabel>(page, "labelEleEyeTriggerPrintDelay");
    spinBoxEleEyeTriggerPrintDelay = spin(page, "spinBoxEleEyeTriggerPrintDelay", 1, 65535, 1);
    labelEleMaskTime = make<QLabel>(page, "labelEleMaskTime");
    spinBoxEleMaskTime = spin(page, "spinBoxEleMaskTime", 1, 65535, 1);
    checkBoxSynMakeClean = make<QCheckBox>(page, "checkBoxSynMakeClean");
    grid->addWidget(labelEleEyeTriggerPrintDelay, 11, 0);
    grid->addWidget(spinBoxEleEyeTriggerPrintDelay, 11, 1);
    grid->addWidget(labelEleMaskTime, 11, 2);
    grid->addWidget(spinBoxEleMaskTime, 11, 3);
    grid->addWidget(checkBoxSynMakeClean, 11, 4, 1, 2);

    grid->addWidget(hline(page, "line_5"), 12, 0, 1, 6);
    labelDelayTriggerValue = make<QLabel>(page, "labelDelayTriggerValue");
    spinBoxDelayTriggerValue = spin(page, "spinBoxDelayTriggerValue", 6, 9999999, 10);
    labelTimeTriggerMode = make<QLabel>(page, "labelTimeTriggerMode");
    comboBoxTimeTriggerMode = make<QComboBox>(page, "comboBoxTimeTriggerMode");
    comboBoxSyncActType = make<QComboBox>(page, "comboBoxSyncActType");
    grid->addWidget(labelDelayTriggerValue, 13, 0);
    grid->addWidget(spinBoxDelayTriggerValue, 13, 1);
    grid->addWidget(labelTimeTriggerMode, 13, 2);
    grid->addWidget(comboBoxTimeTriggerMode, 13, 3);
    grid->addWidget(comboBoxSyncActType, 13, 4, 1, 2);

    grid->addWidget(hline(page, "line_3"), 14, 0, 1, 6);
    labelProductCntPerOutputPulse = make<QLabel>(page, "labelProductCntPerOutputPulse");
    spinBoxProductCntPerOutputPulse = spin(page, "spinBoxProductCntPerOutputPulse", 1, 65535, 6);
    labelOutputPulseDelayMs = make<QLabel>(page, "labelOutputPulseDelayMs");
    spinBoxOutputPulseDelayMs = spin(page, "spinBoxOutputPulseDelayMs", 0, 65535, 10);
    checkBoxPulseOutputEnable = make<QCheckBox>(page, "checkBoxPulseOutputEnable");
    grid->addWidget(labelProductCntPerOutputPulse, 15, 0);
    grid->addWidget(spinBoxProductCntPerOutputPulse, 15, 1);
    grid->addWidget(labelOutputPulseDelayMs, 15, 2);
    grid->addWidget(spinBoxOutputPulseDelayMs, 15, 3);
    grid->addWidget(checkBoxPulseOutputEnable, 15, 4, 1, 2);
    column->addLayout(grid);
    column->addWidget(hline(page, "line"));

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    test_version = make<QLabel>(page, "test_version");
    test_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_3 = make<QLabel>(page, "label_3");
    pushButtonApply = make<QPushButton>(page, "pushButtonApply");
    pushButtonApply->setIcon(QIcon(QStringLiteral(":/icon/apply.png")));
    pushButtonApply->setMinimumHeight(70);
    pushButtonApply->setMaximumWidth(250);
    // palette() gives read access only, so the colour is changed in a copy and the copy is set
    // back.
    QPalette pal = pushButtonApply->palette();
    // Setting the three groups keeps the button's colour the same when the window loses focus or
    // the button is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Button, QColor(255, 170, 127));
    pushButtonApply->setPalette(pal);
    bottom->addWidget(test_version);
    // The gap has stretch 2 and the button stretch 1, so spare width is shared about two to one
    // until the button reaches its maximum of 250. The labels have no stretch and stay near their
    // natural width.
    bottom->addStretch(2);
    bottom->addWidget(label_3);
    bottom->addWidget(pushButtonApply, 1);
    // Built by hand because hline() fixes the shape to a horizontal line.
    auto *line6 = make<QFrame>(page, "line_6");
    line6->setFrameShape(QFrame::VLine);
    bottom->addWidget(line6);
    column->addLayout(bottom);

    // Has to come after the last widget is created, since it uses the pointers without a null
    // check.
    retranslateUi(page);
    // Works only after the items are in: on an empty combo box the index would stay at -1.
    comboBoxSynPrintMode->setCurrentIndex(0);
}

// The page argument is not used; the members give access to the widgets. label, label_3 and
// label_miv12 get no text here, so whatever is put into them elsewhere survives a language change.
void Ui_TriggerCtrl::retranslateUi(QWidget *)
{
    groupBox->setTitle(tr("触发模式"));
    radioButtonSynTrigger->setText(tr("同步器触发"));
    radioButtonEleEyeLevelTrigger->setText(tr("光电电平触发"));
    radioButtonEleEyeEdgetTrigger->setText(tr("光电边沿触发"));
    radioButtonDelayTrigger->setText(tr("延时触发"));
    labelTriggerPulsePerMm->setText(tr("脉冲数/毫米"));
    labelSynTriggerPrintLen->setText(tr("喷印间隔(毫米)"));
    pushButtonApplyPulseFix->setText(tr("脉冲数修正"));
    labelSynPrintMode->setText(tr("同步喷印模式"));
    labelSynTriggerPrintLenRatio->setText(tr("字符宽度:"));
    label_2->setText(tr("镜象交替类型"));
    checkBoxEleEyeMakeClean->setText(tr("电眼清零"));
    label_4->setText(tr("镜像交替间隔"));
    label_5->setText(tr("脉冲信号值:"));
    labelEleEyeTriggerRepeatCnt->setText(tr("重复次数"));
    labelEleEyeTriggerIntervalMs->setText(tr("重复间隔(毫秒)"));
    checkEyeTriggerSynPrintEn->setText(tr("同步打印"));
    labelEleEyeTriggerPrintDelay->setText(tr("触发延时(毫秒)"));
    labelEleMaskTime->setText(tr("封锁时间(毫秒)"));
    checkBoxSynMakeClean->setText(tr("同步器清零"));
    labelDelayTriggerValue->setText(tr("重复间隔(毫秒)"));
    labelTimeTriggerMode->setText(tr("间隔模式:"));
    labelProductCntPerOutputPulse->setText(tr("产生脉冲所需计数:"));
    labelOutputPulseDelayMs->setText(tr("延时(毫秒):"));
    checkBoxPulseOutputEnable->setText(tr("脉冲输出使能"));
    // Set without tr(), so it reads the same in each language.
    test_version->setText(QStringLiteral("20131228-1"));
    pushButtonApply->setText(tr("应用当前配置"));
    // Replaces the items and restores the selection by index. With index 2 selected, clear() drops
    // it to -1, addItems() selects 0, and the last line returns to 2. A slot connected to the
    // index change would see these steps.
    auto fill = [](QComboBox *box, const QStringList &items) {
        const int at = box->currentIndex();
        box->clear();
        box->addItems(items);
        // On the first run the box is empty and the saved index is -1, which becomes 0 so that an
        // entry is selected.
        box->setCurrentIndex(at < 0 ? 0 : at);
    };
    // Since the selection is kept by position, the order and number of items must be the same in
    // each language. An index beyond the end would leave nothing selected.
    fill(comboBoxTimeTriggerMode, {tr("行末<->行首"), tr("行首<->行首")});
    fill(comboBoxSynPrintMode, {tr("按字符宽度"), tr("按喷印比例")});
    fill(comboBoxEleEyeMakeClean, {tr("禁止电眼清零"), tr("允许电眼复位"), tr("允许电眼立即复位")});
    fill(comboBoxSyncActType, {tr("同步器正反转打印"), tr("同步器只正转打印"), tr("同步器只反转打印")});
    fill(comboBoxAltMirrType, {tr("无镜像打印"), tr("自动水平翻转 "), tr("自动垂直翻转"), tr("中心对称旋转")});
}
