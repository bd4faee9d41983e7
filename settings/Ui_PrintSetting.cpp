/*
 * Builds the print-setting page in code: a stack of tabs above a bar with the password button, two
 * status readings and the apply button. setupUi() creates each tab page without a parent, fills it
 * and hands it to a tab widget, while the untranslated titles and combo items are kept in lists
 * beside their widgets. retranslateUi() walks such lists to put the texts in the current language,
 * so it needs the widgets setupUi() made and can run again after a language change. Slots are
 * connected by object name at the very end, which makes the name strings part of the page's
 * behaviour.
 */
#include "settings/Ui_PrintSetting.h"

#include "settings/FieldSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The parent owns the new widget and deletes it. Tab pages are made with a null parent and get
// theirs when they are added to a tab widget. The name is more than a label: connectSlotsByName()
// pairs it with slots called on_<name>_<signal>, so renaming a widget here without renaming its
// slots silently drops the connection.
template <class W>
W *make(QWidget *parent, const char *name)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The step stands before the enabled flag, so a field that starts disabled has to spell out its
// step, as in "50, 1, false". Leaving the 1 out still compiles, but then false is taken as a step
// of 0 and the field stays enabled.
FieldSpinBox *spin(QWidget *parent, const char *name, int min, int max, int initial, int step = 1,
                   bool enabled = true)
{
    auto *s = make<FieldSpinBox>(parent, name);
    // The range goes in before the value so that the start is measured against the field's own
    // limits. A plain QSpinBox ends at 99 until told otherwise, and counter ends start at 9999
    // here.
    s->setFieldRange(min, max);
    s->setValue(initial);
    s->setSingleStep(step);
    s->setEnabled(enabled);
    return s;
}

// Makes the rows of the drop-down list at least 25 px high and leaves the closed box alone. The
// print-mode and date-format combos share it.
const char *const ComboItemStyle = "QComboBox QAbstractItemView::item{min-height:25px;}";

} // namespace

// Finds the title by the page's address, across the pages of all three tab widgets, and returns
// the untranslated source text; an unknown page gives an empty string, not null. Go by the page
// and not by the title when telling tabs apart: tab_4 and tab_5 have the same title, and so do
// tab_15 and tab_13.
const char *Ui_PrintSetting::pageTitle(const QWidget *page) const
{
    for (const auto &t : m_tabTitles)
        if (t.first == page)
            return t.second;
    return "";
}

// Meant to run once for an object: it appends to the title and item lists and installs a layout on
// the page, so a second call would record everything twice. Widgets get their start values here
// before any slot is connected by name, so filling the page does not set off those slots.
void Ui_PrintSetting::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1("PrintSetting"));
    page->resize(800, 600);
    // An explicit minimum wins over the one the layout works out, which would be at least 440 px
    // from the 370 of the tabs and the 70 of the bar's buttons. The page can therefore be given
    // less height than its contents ask for.
    page->setMinimumHeight(90);
    // A click on a bare part of the page takes the focus, so a field being edited loses it.
    page->setFocusPolicy(Qt::ClickFocus);

    gridLayout_18 = new QGridLayout(page);
    gridLayout_18->setObjectName("gridLayout_18");
    tabWidget_2 = make<QTabWidget>(page, "tabWidget_2");
    tabWidget_2->setMinimumHeight(370);
    gridLayout_18->addWidget(tabWidget_2, 0, 0);

    // The tab is added with a blank label, and retranslateUi() writes the real one from the pair
    // kept here. Adding also gives the tab widget ownership of the page. A page added to a tab
    // widget directly, past this helper, has no title for pageTitle() to find.
    auto addTab = [this](QTabWidget *tabs, QWidget *w, const char *title) {
        m_tabTitles.append({w, title});
        tabs->addTab(w, QString());
    };
    // The source string is also the key for the translation, so callers wrap it in QT_TR_NOOP:
    // lupdate finds strings only where they are written out, not where they arrive through a
    // variable. Labels whose text is a reading or stays blank are made with make() instead.
    auto caption = [this](QWidget *parent, const char *name, const char *source) {
        auto *l = make<QLabel>(parent, name);
        text(l, source);
        return l;
    };
    auto check = [this](QWidget *parent, const char *name, const char *source) {
        auto *c = make<QCheckBox>(parent, name);
        text(c, source);
        return c;
    };
    auto button = [this](QWidget *parent, const char *name, const char *source) {
        auto *b = make<QPushButton>(parent, name);
        text(b, source);
        return b;
    };
    // Radio buttons with the same parent exclude one another by default, so the parent passed here
    // also decides the group.
    auto radio = [this](QWidget *parent, const char *name, const char *source) {
        auto *r = make<QRadioButton>(parent, name);
        text(r, source);
        return r;
    };
    // Items are shown translated, while their source strings are kept in the same order for
    // retranslateUi(), which matches the two by index. Adding the first item to an empty combo
    // selects it, so these lists start at index 0.
    auto combo = [this](QWidget *parent, const char *name, QList<const char *> items) {
        auto *c = make<QComboBox>(parent, name);
        for (const char *i : items)
            c->addItem(tr(i));
        m_items.append({c, items});
        return c;
    };

    // ---- "常用设置"
    tab_3 = make<QWidget>(nullptr, "tab_3");
    {
        // Only the outer layout is installed on the tab. The two grids inside are made without a
        // parent and belong to it once addLayout() takes them; the widgets in them are children of
        // the tab from the start.
        auto *v = new QVBoxLayout(tab_3);
        auto *g = new QGridLayout;
        this->label = caption(tab_3, "label", QT_TR_NOOP("打印模式:"));
        comboBoxPrintMode =
            combo(tab_3, "comboBoxPrintMode", {QT_TR_NOOP("快速"), QT_TR_NOOP("标准"), QT_TR_NOOP("慢速")});
        comboBoxPrintMode->setStyleSheet(ComboItemStyle);
        label_3 = caption(tab_3, "label_3", QT_TR_NOOP("字体宽度:"));
        spinBoxColDelay = spin(tab_3, "spinBoxColDelay", 0, 16777215, 0);
        label_5 = caption(tab_3, "label_5", QT_TR_NOOP("字体加粗:"));
        spinBoxColRepeatCnt = spin(tab_3, "spinBoxColRepeatCnt", 0, 20, 0);
        label_17 = caption(tab_3, "label_17", QT_TR_NOOP("首行电压(%): "));
        spinBoxStartVoltage = spin(tab_3, "spinBoxStartVoltage", 5, 50, 5);
        label_28 = caption(tab_3, "label_28", QT_TR_NOOP("行末电压(%): "));
        spinBoxEndVoltage = spin(tab_3, "spinBoxEndVoltage", 30, 99, 75);
        label_9 = caption(tab_3, "label_9", QT_TR_NOOP("字高设置(%): "));
        spinBoxHighVoltageValue = spin(tab_3, "spinBoxHighVoltageValue", 0, 100, 75);
        // Made without a source text, so it is not relabelled along with the captions. It spans
        // the three rows between the left and the right pairs of caption and field.
        labelZFGD = make<QLabel>(tab_3, "labelZFGD");
        labelZFGD->setAlignment(Qt::AlignCenter);
        g->addWidget(this->label, 0, 0);
        g->addWidget(comboBoxPrintMode, 0, 1);
        g->addWidget(label_3, 1, 0);
        g->addWidget(spinBoxColDelay, 1, 1);
        g->addWidget(label_5, 2, 0);
        g->addWidget(spinBoxColRepeatCnt, 2, 1);
        g->addWidget(labelZFGD, 0, 2, 3, 1);
        g->addWidget(label_17, 0, 3);
        g->addWidget(spinBoxStartVoltage, 0, 4);
        g->addWidget(label_28, 1, 3);
        g->addWidget(spinBoxEndVoltage, 1, 4);
        g->addWidget(label_9, 2, 3);
        g->addWidget(spinBoxHighVoltageValue, 2, 4);
        v->addLayout(g);

        auto *o = new QGridLayout;
        checkBoxRecycleWarnAction = check(tab_3, "checkBoxRecycleWarnAction", QT_TR_NOOP("回收故障处理"));
        checkBoxSpeedOver = check(tab_3, "checkBoxSpeedOver", QT_TR_NOOP("超速暂停打印"));
        checkBoxStopCounterMeterAfterFault =
            check(tab_3, "checkBoxStopCounterMeterAfterFault", QT_TR_NOOP("故障停止走米"));
        checkBoxUpDownInverse = check(tab_3, "checkBoxUpDownInverse", QT_TR_NOOP("信息上下颠倒"));
        checkBoxUpDownInverse->setIcon(QIcon(":/icon/updown.png"));
        checkBoxPowerOffAfterPhaseFault =
            check(tab_3, "checkBoxPowerOffAfterPhaseFault", QT_TR_NOOP("相位故障关机"));
        checkBoxSuspendAfterPhaseFault =
            check(tab_3, "checkBoxSuspendAfterPhaseFault", QT_TR_NOOP("相位故障不打印"));
        checkBoxEleEyeRetrigDis = check(tab_3, "checkBoxEleEyeRetrigDis", QT_TR_NOOP("电眼误触禁止"));
        checkBoxLeftRightInverse = check(tab_3, "checkBoxLeftRightInverse", QT_TR_NOOP("信息左右颠倒"));
        checkBoxLeftRightInverse->setIcon(QIcon(":/icon/leftright.png"));
        checkSynCntEn = check(tab_3, "checkSynCntEn", QT_TR_NOOP("不打印走米"));
        checkmode0211 = check(tab_3, "checkmode0211", QT_TR_NOOP("省点"));
        // A check box in spite of its name: it switches on and off by itself and takes no part in
        // a radio group.
        radioButtonFUllColFIxVal = check(tab_3, "radioButtonFUllColFIxVal", QT_TR_NOOP("调整电压"));
        checkBoxCnt1NatureValue = check(tab_3, "checkBoxCnt1NatureValue", QT_TR_NOOP("自然数计米"));
        checkHVFaultCloseEn = check(tab_3, "checkHVFaultCloseEn", QT_TR_NOOP("高压故障关回收槽"));
        checkVol1of8En = check(tab_3, "checkVol1of8En", QT_TR_NOOP("字形优化"));
        // The order of this array is the order on screen, four to a row. Index 5,
        // checkBoxSuspendAfterPhaseFault, lands in row 5 / 4 = 1, column 5 % 4 = 1, and the 14
        // boxes fill three rows and half of a fourth. A new box has to be listed here too, or it
        // stays outside the layout in the tab's top left corner.
        QCheckBox *boxes[] = {checkBoxRecycleWarnAction, checkBoxSpeedOver, checkBoxStopCounterMeterAfterFault,
                              checkBoxUpDownInverse, checkBoxPowerOffAfterPhaseFault,
                              checkBoxSuspendAfterPhaseFault, checkBoxEleEyeRetrigDis, checkBoxLeftRightInverse,
                              checkSynCntEn, checkmode0211, radioButtonFUllColFIxVal, checkBoxCnt1NatureValue,
                              checkHVFaultCloseEn, checkVol1of8En};
        for (int i = 0; i < int(std::size(boxes)); ++i)
            o->addWidget(boxes[i], i / 4, i % 4);
        v->addLayout(o);
        v->addStretch();
    }
    addTab(tabWidget_2, tab_3, QT_TR_NOOP("常用设置"));

    // ---- first "高级设置" (never shown)
    tab_4 = make<QWidget>(nullptr, "tab_4");
    {
        // The page still takes index 1 of tabWidget_2, so tab_5 sits at 2 and tab_10 at 3.
        // Dropping it would move the index of every later tab. All its fields start disabled.
        auto *g = new QGridLayout(tab_4);
        spinBoxPointVoltageAdjustPos = spin(tab_4, "spinBoxPointVoltageAdjustPos", 0, 99, 50, 1, false);
        spinBoxVoltageAdjustValue = spin(tab_4, "spinBoxVoltageAdjustValue", -2000, 2000, 0, 1, false);
        comboBoxReducedPixMode = combo(tab_4, "comboBoxReducedPixMode",
                                       {QT_TR_NOOP("懒惰模式"), QT_TR_NOOP("贪婪模式"), QT_TR_NOOP("均衡模式")});
        comboBoxReducedPixMode->setEnabled(false);
        spinBoxLineEndAdjustPointCnt = spin(tab_4, "spinBoxLineEndAdjustPointCnt", 0, 40, 0, 1, false);
        comboBoxLineEndAdjustPointMode =
            combo(tab_4, "comboBoxLineEndAdjustPointMode",
                  {QT_TR_NOOP("快速"), QT_TR_NOOP("标准"), QT_TR_NOOP("慢速1"), QT_TR_NOOP("慢速2"),
                   QT_TR_NOOP("慢速3"), QT_TR_NOOP("慢速4"), QT_TR_NOOP("慢速5"), QT_TR_NOOP("慢速6"),
                   QT_TR_NOOP("慢速7"), QT_TR_NOOP("慢速8"), QT_TR_NOOP("慢速9")});
        comboBoxLineEndAdjustPointMode->setEnabled(false);
        spinBoxLastLineEndPointFixedValue = spin(tab_4, "spinBoxLastLineEndPointFixedValue", -200, 200, 0, 1, false);
        // Pairs each caption with its field, one grid row per entry. The captions reach text()
        // through a variable, so QT_TR_NOOP has to stand here for them to be found for
        // translation.
        const QPair<const char *, QWidget *> rows[] = {
            {QT_TR_NOOP("点距调整电压位置:"), spinBoxPointVoltageAdjustPos},
            {QT_TR_NOOP("点距调整值(默认为0):"), spinBoxVoltageAdjustValue},
            {QT_TR_NOOP("去除冗点模式(默认懒惰):"), comboBoxReducedPixMode},
            {QT_TR_NOOP("行末调整点数(默认为0):"), spinBoxLineEndAdjustPointCnt},
            {QT_TR_NOOP("行末调整点模式:"), comboBoxLineEndAdjustPointMode},
            {QT_TR_NOOP("行末点微调(‰): "), spinBoxLastLineEndPointFixedValue},
        };
        int r = 0;
        for (const auto &row : rows) {
            auto *l = new QLabel(tab_4);
            text(l, row.first);
            g->addWidget(l, r, 0);
            // The row number goes up only here, after the label has used it, so caption and field
            // share a row.
            g->addWidget(row.second, r++, 1);
        }
    }
    addTab(tabWidget_2, tab_4, QT_TR_NOOP("高级设置"));

    // ---- second "高级设置"
    tab_5 = make<QWidget>(nullptr, "tab_5");
    {
        // Four columns, with the separator lines spanning all of them in rows 2 and 8.
        auto *g = new QGridLayout(tab_5);
        comboBoxIndustry = combo(
            tab_5, "comboBoxIndustry",
            {QT_TR_NOOP("电线电缆"), QT_TR_NOOP("制药/食品/电子"), QT_TR_NOOP("建筑管材"), QT_TR_NOOP("其他")});
        checkBoxNewAmplifyPlate = check(tab_5, "checkBoxNewAmplifyPlate", QT_TR_NOOP("新放大板"));
        checkBox_FastMode = check(tab_5, "checkBox_FastMode", QT_TR_NOOP("高速模式"));
        comboBoxRecommendedPrintSpeed =
            combo(tab_5, "comboBoxRecommendedPrintSpeed",
                  {QT_TR_NOOP("快"), QT_TR_NOOP("标准"), QT_TR_NOOP("慢速1"), QT_TR_NOOP("慢速2")});
        checkBoxPrintOnce = check(tab_5, "checkBoxPrintOnce", QT_TR_NOOP("每条信息只打印一次"));
        checkBoxReciclar = check(tab_5, "checkBoxReciclar", QT_TR_NOOP("检测回收槽"));
        lockoulsepushButton = button(tab_5, "lockoulsepushButton", QT_TR_NOOP("锁定脉冲计数"));
        pushButtonRecommendedSetting = button(tab_5, "pushButtonRecommendedSetting", QT_TR_NOOP("使用推荐设置"));
        g->addWidget(comboBoxIndustry, 0, 0);
        g->addWidget(checkBoxNewAmplifyPlate, 0, 1);
        g->addWidget(checkBox_FastMode, 0, 2);
        g->addWidget(comboBoxRecommendedPrintSpeed, 0, 3);
        g->addWidget(checkBoxPrintOnce, 1, 0);
        g->addWidget(checkBoxReciclar, 1, 1);
        g->addWidget(lockoulsepushButton, 1, 2);
        g->addWidget(pushButtonRecommendedSetting, 1, 3);
        line = make<QFrame>(tab_5, "line");
        line->setFrameShape(QFrame::HLine);
        g->addWidget(line, 2, 0, 1, 4);
        checkBoxMagnet = check(tab_5, "checkBoxMagnet", QT_TR_NOOP("不检测喷头盖"));
        checkBoxCharWidthSet = check(tab_5, "checkBoxCharWidthSet", QT_TR_NOOP("非字宽"));
        // The one box that setupUi() ticks itself. Slots connected by name are not attached yet,
        // so they do not see this change.
        checkBoxCharWidthSet->setChecked(true);
        checkBoxGearPumpEnable = check(tab_5, "checkBoxGearPumpEnable", QT_TR_NOOP("使用齿轮泵"));
        checkBox_ReclaimPumpEnable = check(tab_5, "checkBox_ReclaimPumpEnable", QT_TR_NOOP("使用回收泵"));
        g->addWidget(checkBoxMagnet, 3, 0);
        g->addWidget(checkBoxCharWidthSet, 3, 1);
        g->addWidget(checkBoxGearPumpEnable, 3, 2);
        g->addWidget(checkBox_ReclaimPumpEnable, 3, 3);
        checkBoxResetSendData = check(tab_5, "checkBoxResetSendData", QT_TR_NOOP("复位发送打印数据"));
        label_40 = caption(tab_5, "label_40", QT_TR_NOOP("齿轮泵转速预警值"));
        spinBox_gearPumpSpeedAlarm = spin(tab_5, "spinBox_gearPumpSpeedAlarm", 1000, 2000, 1000, 10);
        g->addWidget(checkBoxResetSendData, 4, 0);
        g->addWidget(label_40, 4, 1);
        g->addWidget(spinBox_gearPumpSpeedAlarm, 4, 2);
        phaseHighCntLabel = caption(tab_5, "phaseHighCntLabel", QT_TR_NOOP("高压阈值："));
        // Starts disabled, and nothing in setupUi() enables it. The value can still be set from
        // code within 300 to 5000.
        phaseHighCntSpinBox = spin(tab_5, "phaseHighCntSpinBox", 300, 5000, 300, 10, false);
        pushButtonRanddomBackUP = button(tab_5, "pushButtonRanddomBackUP", QT_TR_NOOP("导出随机码文本"));
        g->addWidget(phaseHighCntLabel, 5, 0);
        g->addWidget(phaseHighCntSpinBox, 5, 1);
        g->addWidget(pushButtonRanddomBackUP, 5, 2);
        labelRowSequenceMode = caption(tab_5, "labelRowSequenceMode", QT_TR_NOOP("交替扫描隔点(默认为1):"));
        spinBoxRowSequenceMode = spin(tab_5, "spinBoxRowSequenceMode", 0, 99, 0);
        checkBoxScanInverse = check(tab_5, "checkBoxScanInverse", QT_TR_NOOP("扫描颠倒"));
        g->addWidget(labelRowSequenceMode, 6, 0);
        g->addWidget(spinBoxRowSequenceMode, 6, 1);
        g->addWidget(checkBoxScanInverse, 6, 2);
        labelReducedPixelNum = caption(tab_5, "labelReducedPixelNum", QT_TR_NOOP("冗点比例(默认为0%):"));
        spinBoxReducedPixelNum = spin(tab_5, "spinBoxReducedPixelNum", 0, 99, 0);
        printfLightCheckBox = check(tab_5, "printfLightCheckBox", QT_TR_NOOP("打印时绿灯常亮"));
        g->addWidget(labelReducedPixelNum, 7, 0);
        g->addWidget(spinBoxReducedPixelNum, 7, 1);
        g->addWidget(printfLightCheckBox, 7, 2);
        line_2 = make<QFrame>(tab_5, "line_2");
        line_2->setFrameShape(QFrame::HLine);
        g->addWidget(line_2, 8, 0, 1, 4);
        // Row 9 is empty and takes the spare height, which keeps rows 0 to 8 together at the top.
        // If rows are added, the stretch has to move below them.
        g->setRowStretch(9, 1);
    }
    addTab(tabWidget_2, tab_5, QT_TR_NOOP("高级设置"));

    // ---- "计数器设置"
    tab_10 = make<QWidget>(nullptr, "tab_10");
    {
        // The tab holds a second tab widget with the counter pages, and below it the settings that
        // are not tied to one of those pages.
        auto *v = new QVBoxLayout(tab_10);
        tabWidget = make<QTabWidget>(tab_10, "tabWidget");
        tabWidget->setFixedHeight(211);
        // A style sheet reaches the descendants of its widget, so the radio buttons on the counter
        // pages get the 25 px indicator. radioCNT1 to radioCNT3 are children of tab_10 instead and
        // keep the normal size.
        tabWidget->setStyleSheet("QRadioButton::indicator{width:25px;height:25px;}");
        v->addWidget(tabWidget);

        // The object names follow no pattern from one counter to the next, so they are listed and
        // not put together from the index. The text fields are all plain strings: two entries in
        // the wrong order would compile and only show up as widgets with each other's names.
        struct Names {
            const char *page, *startLabel, *endLabel, *repeatLabel, *start, *end, *step, *repeat, *current, *inc,
                *reset, *currValue, *resetCurr, *clear, *title;
            int startMax, endMax;
        };
        // Counter 1 takes one digit more than the other two: its start has up to seven digits and
        // its end up to eight, against six and seven. In each row the end can have one digit more
        // than the start.
        const Names names[3] = {
            {"tab_15", "label_67", "label_10", "label_13", "spinBoxCnt1StartValue", "spinBoxCnt1EndValue",
             "spinBoxCnt1StepValue", "spinBoxCnt1RepeateCnt", "spinBoxCnt1CurrValue", "eleCNT1IncEn",
             "radCNT1ResetEn", "labelCnt1CurrValue", "checkBoxResetCnt1CurrValue", "pushOnlyCNT1Clear",
             QT_TR_NOOP("计数器1设置"), 9999999, 99999999},
            {"tab_2", "label_25", "label_11", "label_27", "spinBoxCnt2StartValue", "spinBoxCnt2EndValue",
             "spinBoxCnt2StepValue", "spinBoxCnt2RepeateCnt", "spinBoxCnt2CurrValue", "eleCNT2IncEn",
             "radCNT2ResetEn", "labelCnt2CurrValue", "checkBoxResetCnt2CurrValue", "pushOnlyCNT2Clear",
             QT_TR_NOOP("计数器2设置"), 999999, 9999999},
            {"tab_8", "label_26", "label_23", "label_33", "spinBoxCnt3StartValue", "spinBoxCnt3EndValue",
             "spinBoxCnt3StepValue", "spinBoxCnt3RepeateCnt", "spinBoxCnt3CurrValue", "eleCNT3IncEn",
             "radCNT3ResetEn", "labelCnt3CurrValue", "checkBoxResetCnt3CurrValue", "pushOnlyCNT3Clear",
             QT_TR_NOOP("计数器3设置"), 999999, 9999999},
        };
        for (int i = 0; i < 3; ++i) {
            const Names &n = names[i];
            QWidget *p = make<QWidget>(nullptr, n.page);
            auto *g = new QGridLayout(p);
            // A reference into cnt, so the assignments below fill the member itself. With a copy
            // the widgets would exist while the pointers in cnt stayed unset.
            CounterPage &c = cnt[i];
            c.startLabel = caption(p, n.startLabel, QT_TR_NOOP("起始值: "));
            c.endLabel = caption(p, n.endLabel, QT_TR_NOOP("结束值: "));
            c.repeatLabel = caption(p, n.repeatLabel, QT_TR_NOOP("重复数: "));
            c.start = spin(p, n.start, 0, n.startMax, 1);
            c.end = spin(p, n.end, 0, n.endMax, 9999);
            // The only one of the five number fields of a counter that takes negative values; the
            // repeat count, in contrast, starts at 1 and cannot be 0.
            c.step = spin(p, n.step, -49999999, 49999999, 1);
            c.repeat = spin(p, n.repeat, 1, 65535, 1);
            // The FPGA takes eight digits of a current value.
            c.current = spin(p, n.current, 0, 99999999, 1, 1, false);
            // These two texts double as the captions of the step and current-value fields next to
            // them. Both buttons have the page as parent, so choosing one releases the other,
            // while the pairs of the other counters are left alone. Neither is chosen at the
            // start.
            c.incEn = radio(p, n.inc, QT_TR_NOOP("增量值: "));
            c.resetEn = radio(p, n.reset, QT_TR_NOOP("当前值: "));
            c.currValue = make<QLabel>(p, n.currValue);
            c.resetCurr = check(p, n.resetCurr, QT_TR_NOOP("重设值"));
            c.clear = button(p, n.clear, QT_TR_NOOP("清零"));
            g->addWidget(c.startLabel, 0, 0);
            g->addWidget(c.start, 0, 1);
            g->addWidget(c.endLabel, 0, 2);
            g->addWidget(c.end, 0, 3);
            g->addWidget(c.repeatLabel, 0, 4);
            g->addWidget(c.repeat, 0, 5);
            g->addWidget(c.incEn, 1, 0);
            g->addWidget(c.step, 1, 1);
            g->addWidget(c.resetEn, 1, 2);
            g->addWidget(c.current, 1, 3);
            g->addWidget(c.currValue, 1, 4);
            g->addWidget(c.resetCurr, 1, 5);
            // Column 6 in each case, but one row lower for counter 3. On the first page that lower
            // cell is used by label_2.
            g->addWidget(c.clear, i == 2 ? 2 : 1, 6);
            // Only counter 1 has the decimal places and the variable length. Their pointers are
            // members of the class itself and not of CounterPage, so code that loops over cnt does
            // not meet them.
            if (i == 0) {
                label_35 = caption(p, "label_35", QT_TR_NOOP("小数点位数"));
                spinBoxdecimalpointnum = spin(p, "spinBoxdecimalpointnum", 0, 3, 0);
                pushButtonVAR = button(p, "pushButtonVAR", QT_TR_NOOP("可变长度"));
                checkVARLEN = make<QCheckBox>(p, "checkVARLEN");
                label_2 = caption(p, "label_2", QT_TR_NOOP("高级设置"));
                g->addWidget(label_35, 2, 0);
                g->addWidget(spinBoxdecimalpointnum, 2, 1);
                g->addWidget(pushButtonVAR, 2, 2);
                g->addWidget(checkVARLEN, 2, 3);
                g->addWidget(label_2, 2, 6);
            }
            if (i == 2) {
                c.incEn->setStyleSheet("QRadioButton::indicator{width:25px;height:25px;}");
                c.resetEn->setStyleSheet("QRadioButton::indicator{width:25px;height:25px;}");
            }
            g->setRowStretch(3, 1);
            addTab(tabWidget, p, n.title);
        }
        // Reads the pages back by position, so it relies on the loop having added them in the
        // order of names and on nothing being put in front of them. Index 1 is tab_2, the page of
        // cnt[1].
        tab_15 = tabWidget->widget(0);
        tab_2 = tabWidget->widget(1);
        tab_8 = tabWidget->widget(2);

        tab_6 = make<QWidget>(nullptr, "tab_6");
        {
            auto *g = new QGridLayout(tab_6);
            label_29 = caption(tab_6, "label_29", QT_TR_NOOP("起始值: "));
            spinBoxJumpStartValue = spin(tab_6, "spinBoxJumpStartValue", 0, 65535, 0);
            label_12 = caption(tab_6, "label_12", QT_TR_NOOP("结束值: "));
            spinBoxJumpEndValue = spin(tab_6, "spinBoxJumpEndValue", 0, 65535, 999);
            label_30 = caption(tab_6, "label_30", QT_TR_NOOP("增量值: "));
            spinBoxJumpStepValue = spin(tab_6, "spinBoxJumpStepValue", 0, 65535, 1);
            labelCnt2CurrValueTxt_2 = caption(tab_6, "labelCnt2CurrValueTxt_2", QT_TR_NOOP("跳米数: "));
            // Belongs to this page in spite of its name: counter 2 has its own current value in
            // cnt[1].current, with a different range.
            spinBoxCnt2CurrValue_2 = spin(tab_6, "spinBoxCnt2CurrValue_2", 0, 999999999, 1);
            checkBoxStepPrintEn = check(tab_6, "checkBoxStepPrintEn", QT_TR_NOOP("跳米打印"));
            g->addWidget(label_29, 0, 0);
            g->addWidget(spinBoxJumpStartValue, 0, 1);
            g->addWidget(label_12, 0, 2);
            g->addWidget(spinBoxJumpEndValue, 0, 3);
            g->addWidget(label_30, 1, 0);
            g->addWidget(spinBoxJumpStepValue, 1, 1);
            g->addWidget(labelCnt2CurrValueTxt_2, 1, 2);
            g->addWidget(spinBoxCnt2CurrValue_2, 1, 3);
            g->addWidget(checkBoxStepPrintEn, 2, 0);
            g->setRowStretch(3, 1);
        }
        addTab(tabWidget, tab_6, QT_TR_NOOP("跳米设置"));

        auto *g = new QGridLayout;
        radioCNT1 = radio(tab_10, "radioCNT1", QT_TR_NOOP("计数器1"));
        radioCNT2 = radio(tab_10, "radioCNT2", QT_TR_NOOP("计数器2"));
        radioCNT3 = radio(tab_10, "radioCNT3", QT_TR_NOOP("计数器3"));
        // Not checkable means that neither a click nor setChecked() changes the button, so code
        // that wants to show a state has to make it checkable first. The three share a parent;
        // without auto-exclusion more than one of them can be on at the same time.
        for (QRadioButton *r : {radioCNT1, radioCNT2, radioCNT3}) {
            r->setCheckable(false);
            r->setAutoExclusive(false);
        }
        resetToCnt1InitValueCheckBox = check(tab_10, "resetToCnt1InitValueCheckBox", QT_TR_NOOP("复位到起始值"));
        label_22 = caption(tab_10, "label_22", QT_TR_NOOP("生产日期:"));
        // The two formats with Chinese characters are marked for translation. The others pass
        // through tr() as well and come back unchanged when no translation exists. retranslateUi()
        // leaves this list alone, so the formats are put in only here.
        CBDateFormat1 =
            combo(tab_10, "CBDateFormat1",
                  {"yyyy-MM-dd", "yyyy/MM/dd", "yyyyMMdd", QT_TR_NOOP("yyyy年MM月dd日"), "yyyy-MM-dd hh:mm",
                   "yyyy/MM/dd hh:mm", "yyyyMMddhhmm", QT_TR_NOOP("yyyy年MM月dd日hh:mm"), "hh:mm", "ddhhmm",
                   "dd MM yy", "dd/MM/yy", "dd/MM/yyyy", "dd-MM-yy", "dd-MM-yyyy"});
        CBDateFormat1->setStyleSheet(ComboItemStyle);
        checkBoxSaveCNTStateValue = check(tab_10, "checkBoxSaveCNTStateValue", QT_TR_NOOP("计数器保存关机值"));
        label_201 = caption(tab_10, "label_201", QT_TR_NOOP("有效期(天):"));
        spinBoxExpiryDate = spin(tab_10, "spinBoxExpiryDate", 0, 9999, 0);
        checkBoxCircleProductCnt = check(tab_10, "checkBoxCircleProductCnt", QT_TR_NOOP("循环产品计数"));
        g->addWidget(radioCNT1, 0, 0);
        g->addWidget(radioCNT2, 0, 1);
        g->addWidget(radioCNT3, 0, 2);
        g->addWidget(resetToCnt1InitValueCheckBox, 1, 0);
        g->addWidget(label_22, 1, 1);
        g->addWidget(CBDateFormat1, 1, 2);
        g->addWidget(checkBoxSaveCNTStateValue, 2, 0);
        g->addWidget(label_201, 2, 1);
        g->addWidget(spinBoxExpiryDate, 2, 2);
        g->addWidget(checkBoxCircleProductCnt, 3, 0);
        v->addLayout(g);
        v->addStretch();
    }
    addTab(tabWidget_2, tab_10, QT_TR_NOOP("计数器设置"));

    // ---- "分段计米"
    tab_12 = make<QWidget>(nullptr, "tab_12");
    {
        // This tab has no layout of its own: the blocks and the tab widget below sit at fixed
        // places and do not grow with the page. The blocks end at 10 + 211 = 221 and the tab
        // widget starts at 230, so a higher block means moving the lower part too.
        auto *blocks = new QWidget(tab_12);
        blocks->setGeometry(0, 10, 771, 211);
        auto *h = new QHBoxLayout(blocks);
        h->setContentsMargins(0, 0, 0, 0);
        struct Names {
            const char *enable, *enableText, *add, *insert, *up, *removeAll, *remove, *loopClear, *down, *table;
        };
        // The number at the end of a name does not tell the block: cnt3RemoveAllRowsBtn_3 is the
        // loop-clear button of the first block and cnt3RemoveAllRowsBtn_2 the remove-all button of
        // the second. Go by the fields of group[i] instead.
        const Names names[2] = {
            {"checkBoxGroupCnt1", QT_TR_NOOP("分段计米1"), "Cnt3AddRowBtn", "Cnt3InsertRowBtn", "pushButtonUpRow",
             "cnt3RemoveAllRowsBtn", "Cnt3RemoveRowBtn", "cnt3RemoveAllRowsBtn_3", "pushButtonDownRow",
             "tableWidget"},
            {"checkBoxGroupCnt_2", QT_TR_NOOP("分段计米2"), "Cnt3AddRowBtn_2", "Cnt3InsertRowBtn_2",
             "pushButtonUpRow_2", "cnt3RemoveAllRowsBtn_2", "Cnt3RemoveRowBtn_2", "cnt3RemoveAllRowsBtn_4",
             "pushButtonDownRow_2", "tableWidget_2"},
        };
        for (int i = 0; i < 2; ++i) {
            const Names &n = names[i];
            GroupBlock &b = group[i];
            auto *g = new QGridLayout;
            b.enable = check(blocks, n.enable, n.enableText);
            b.add = button(blocks, n.add, QT_TR_NOOP("添 加"));
            b.insert = button(blocks, n.insert, QT_TR_NOOP("插 入"));
            b.up = button(blocks, n.up, QT_TR_NOOP("上移"));
            b.removeAll = button(blocks, n.removeAll, QT_TR_NOOP("全部删除"));
            b.remove = button(blocks, n.remove, QT_TR_NOOP("删 除"));
            b.loopClear = button(blocks, n.loopClear, QT_TR_NOOP("清零循环"));
            b.down = button(blocks, n.down, QT_TR_NOOP("下移"));
            b.table = make<QTableWidget>(blocks, n.table);
            // The table starts with four columns and no rows. At 80 px each the columns take 320
            // px, which fits in roughly half of the 771 px that the two blocks share.
            b.table->setColumnCount(4);
            b.table->setRowCount(0);
            b.table->setAutoScroll(true);
            b.table->horizontalHeader()->setDefaultSectionSize(80);
            b.table->horizontalHeader()->setMinimumSectionSize(18);
            b.table->verticalHeader()->setDefaultSectionSize(30);
            g->addWidget(b.enable, 0, 0);
            g->addWidget(b.add, 0, 1);
            g->addWidget(b.insert, 0, 2);
            g->addWidget(b.up, 0, 3);
            g->addWidget(b.removeAll, 1, 0);
            g->addWidget(b.remove, 1, 1);
            g->addWidget(b.loopClear, 1, 2);
            g->addWidget(b.down, 1, 3);
            g->addWidget(b.table, 3, 0, 1, 4);
            h->addLayout(g);
        }
        tabWidget_3 = make<QTabWidget>(tab_12, "tabWidget_3");
        tabWidget_3->setGeometry(0, 230, 771, 201);
        tabWidget_3->setStyleSheet(
            "QTabBar::tab{height:35px;border:2px solid #C4C4C3;border-top-left-radius:6px;"
            "border-top-right-radius:6px;padding-left:11px;padding-right:11px;margin-top:2px;}"
            "QTabBar::tab:selected{height:37px;margin-top:0px;background-color:rgb(255,170,127);}"
            "QTabBar::scroller{width:40px;}"
            "QCheckBox::indicator{width:18px;height:18px;}");
        // Added without layout or contents, so code that puts widgets on them has to bring a
        // layout as well. Their titles are the same as those of the first two counter pages, but
        // they are separate pages.
        tab_13 = make<QWidget>(nullptr, "tab_13");
        tab_14 = make<QWidget>(nullptr, "tab_14");
        addTab(tabWidget_3, tab_13, QT_TR_NOOP("计数器1设置"));
        addTab(tabWidget_3, tab_14, QT_TR_NOOP("计数器2设置"));
    }
    addTab(tabWidget_2, tab_12, QT_TR_NOOP("分段计米"));

    // ---- "交替打印设置"
    tab_7 = make<QWidget>(nullptr, "tab_7");
    {
        // The tail distance, hidden value, condition multiple and metre mark start disabled, and
        // nothing in setupUi() enables them. The gap is the only field here whose lowest value is
        // 2.
        auto *g = new QGridLayout(tab_7);
        label_31 = caption(tab_7, "label_31", QT_TR_NOOP("起始位置: "));
        spinBoxXStartValue = spin(tab_7, "spinBoxXStartValue", 1, 65535, 50);
        label_14 = caption(tab_7, "label_14", QT_TR_NOOP("交替间隔: "));
        spinBoxXGapValue = spin(tab_7, "spinBoxXGapValue", 2, 65535, 100);
        label_32 = caption(tab_7, "label_32", QT_TR_NOOP("重复次数: "));
        spinBoxXRepeatTimeValue = spin(tab_7, "spinBoxXRepeatTimeValue", 1, 65535, 1);
        comboBoxAlterPrintEnable = combo(
            tab_7, "comboBoxAlterPrintEnable",
            {QT_TR_NOOP("无交替"), QT_TR_NOOP("普通交替"), QT_TR_NOOP("电眼触发交替"), QT_TR_NOOP("首尾交替")});
        label_4 = caption(tab_7, "label_4", QT_TR_NOOP(" 距离尾部(mm):"));
        spinBoxDistanceTail = spin(tab_7, "spinBoxDistanceTail", 1, 255, 1, 1, false);
        radioButtonSpecialCondition = radio(tab_7, "radioButtonSpecialCondition", QT_TR_NOOP("隐藏打印值"));
        // Keeps the button independent of its siblings: another radio button placed on this tab
        // would otherwise switch it off when chosen.
        radioButtonSpecialCondition->setAutoExclusive(false);
        spinBoxHiddenValue = spin(tab_7, "spinBoxHiddenValue", 0, 9999999, 0, 1, false);
        label_7 = caption(tab_7, "label_7", QT_TR_NOOP("打印条件倍数值:"));
        spinBoxConditionValue = spin(tab_7, "spinBoxConditionValue", 0, 65535, 0, 1, false);
        label_6 = caption(tab_7, "label_6", QT_TR_NOOP("隐藏值米标:"));
        spinBoxMeterEnable = spin(tab_7, "spinBoxMeterEnable", 0, 1, 0, 1, false);
        label_34 = caption(tab_7, "label_34", QT_TR_NOOP("使用隐藏功能时必须使用计数器1 "));
        // The note stands in one narrow column beside five rows. Without wrapping, its single line
        // would widen that column at the cost of the fields.
        label_34->setWordWrap(true);
        g->addWidget(label_31, 0, 0);
        g->addWidget(spinBoxXStartValue, 0, 1);
        g->addWidget(label_14, 0, 2);
        g->addWidget(spinBoxXGapValue, 0, 3);
        g->addWidget(label_32, 1, 0);
        g->addWidget(spinBoxXRepeatTimeValue, 1, 1);
        g->addWidget(comboBoxAlterPrintEnable, 1, 3);
        g->addWidget(label_4, 2, 0);
        g->addWidget(spinBoxDistanceTail, 2, 1);
        g->addWidget(radioButtonSpecialCondition, 3, 0);
        g->addWidget(spinBoxHiddenValue, 3, 1);
        g->addWidget(label_7, 3, 2);
        g->addWidget(spinBoxConditionValue, 3, 3);
        g->addWidget(label_6, 4, 0);
        g->addWidget(spinBoxMeterEnable, 4, 1);
        g->addWidget(label_34, 0, 4, 5, 1);
        g->setRowStretch(5, 1);
    }
    addTab(tabWidget_2, tab_7, QT_TR_NOOP("交替打印设置"));

    // ---- "米标显示"
    tab_9 = make<QWidget>(nullptr, "tab_9");
    {
        auto *g = new QGridLayout(tab_9);
        metreCountButton = button(tab_9, "metreCountButton", QT_TR_NOOP("米标显示"));
        // Two 16 px squares without text. The fixed size keeps their cells from collapsing while
        // they are blank, and a language change does not touch them.
        label_16 = make<QLabel>(tab_9, "label_16");
        label_16->setFixedSize(16, 16);
        label_15 = make<QLabel>(tab_9, "label_15");
        label_15->setFixedSize(16, 16);
        label_19 = caption(tab_9, "label_19", QT_TR_NOOP("更换信息文件时执行的动作:"));
        checkProductResetEn = check(tab_9, "checkProductResetEn", QT_TR_NOOP("产品计数器自动清0"));
        checkAllProductResetEn = check(tab_9, "checkAllProductResetEn", QT_TR_NOOP("总产品计数器自动清0"));
        label_20 = caption(tab_9, "label_20", QT_TR_NOOP("外接显示屏:"));
        // The spelling of the name is shared by the member and the object name, and slots are
        // connected through the latter. Correcting it in one place only would break that link.
        comBoxExtSrceen =
            combo(tab_9, "comBoxExtSrceen", {QT_TR_NOOP("无"), QT_TR_NOOP("小屏"), QT_TR_NOOP("大屏")});
        label_21 = caption(tab_9, "label_21", QT_TR_NOOP("显示屏显示:"));
        comBoxExtMeterType = combo(tab_9, "comBoxExtMeterType",
                                   {QT_TR_NOOP("总产品计数值"), QT_TR_NOOP("计数器1"), QT_TR_NOOP("计数器2")});
        g->addWidget(metreCountButton, 0, 0);
        g->addWidget(label_16, 0, 1);
        g->addWidget(label_15, 0, 2);
        g->addWidget(label_19, 1, 0, 1, 3);
        g->addWidget(checkProductResetEn, 2, 0);
        g->addWidget(checkAllProductResetEn, 2, 1, 1, 2);
        g->addWidget(label_20, 3, 0);
        g->addWidget(comBoxExtSrceen, 3, 1, 1, 2);
        g->addWidget(label_21, 4, 0);
        g->addWidget(comBoxExtMeterType, 4, 1, 1, 2);
        g->setRowStretch(5, 1);
    }
    addTab(tabWidget_2, tab_9, QT_TR_NOOP("米标显示"));

    // ---- "打印电压缩放"
    tab_11 = make<QWidget>(nullptr, "tab_11");
    {
        auto *g = new QGridLayout(tab_11);
        dacScaledLabel = caption(tab_11, "dacScaledLabel", QT_TR_NOOP("整体缩放(%) :"));
        // A percentage that starts at 100, with room down to 40 and up to 150. The empty row 1 and
        // column 2 take the spare space and hold the pair in the top left corner.
        dacScaledSpinBox = spin(tab_11, "dacScaledSpinBox", 40, 150, 100);
        g->addWidget(dacScaledLabel, 0, 0);
        g->addWidget(dacScaledSpinBox, 0, 1);
        g->setRowStretch(1, 1);
        g->setColumnStretch(2, 1);
    }
    addTab(tabWidget_2, tab_11, QT_TR_NOOP("打印电压缩放"));

    // ---- the bar
    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    // A margin of -1 leaves left and right at their default, while top and bottom are set to 0.
    bar->setContentsMargins(-1, 0, -1, 0);
    pushButtonAuth = button(page, "pushButtonAuth", QT_TR_NOOP("输入密码"));
    pushButtonAuth->setMinimumSize(150, 70);
    pushButtonAuth->setMaximumWidth(250);
    bar->addWidget(pushButtonAuth);
    bar->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Flat, without text and at most 15 px wide, the button shows as little more than a gap
    // between the two spacers; the tooltip from retranslateUi() is what names it. Since it takes
    // no focus, clicking it leaves the cursor in the field being edited.
    pushButtonClearRunTime = make<QPushButton>(page, "pushButtonClearRunTime");
    pushButtonClearRunTime->setFlat(true);
    pushButtonClearRunTime->setMaximumWidth(15);
    pushButtonClearRunTime->setFocusPolicy(Qt::NoFocus);
    QFont noKerning = pushButtonClearRunTime->font();
    noKerning.setKerning(false);
    pushButtonClearRunTime->setFont(noKerning);
    bar->addWidget(pushButtonClearRunTime);
    bar->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *status = new QGridLayout;
    label_8 = caption(page, "label_8", QT_TR_NOOP("墨线时间:"));
    // The two readings are made without a source text, unlike their captions, so a language change
    // does not overwrite the figure on show. Both read "0" until something else is written to
    // them.
    labOpenInkLineTime = make<QLabel>(page, "labOpenInkLineTime");
    labOpenInkLineTime->setText("0");
    label_18 = caption(page, "label_18", QT_TR_NOOP("开机次数:"));
    labTrunOnPowerCnt = make<QLabel>(page, "labTrunOnPowerCnt");
    labTrunOnPowerCnt->setText("0");
    status->addWidget(label_8, 0, 0);
    status->addWidget(labOpenInkLineTime, 0, 1);
    status->addWidget(label_18, 1, 0);
    status->addWidget(labTrunOnPowerCnt, 1, 1);
    bar->addLayout(status);
    pushButtonApply = button(page, "pushButtonApply", QT_TR_NOOP("应用当前配置"));
    pushButtonApply->setIcon(QIcon(":/icon/apply.png"));
    pushButtonApply->setMinimumHeight(70);
    pushButtonApply->setMaximumWidth(250);
    // A palette holds its colours separately for the active, inactive and disabled states. Setting
    // all three keeps the button orange when the window loses the focus or the button is disabled.
    // The change is made on a copy, which setPalette() then puts in force. It is the same orange
    // as the selected tab in tabWidget_3.
    QPalette pal = pushButtonApply->palette();
    for (QPalette::ColorGroup cg : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(cg, QPalette::Button, QColor(255, 170, 127));
    pushButtonApply->setPalette(pal);
    // The only stretch factor in the bar, so this button takes spare width ahead of the spacers
    // until it reaches its 250 px.
    bar->addWidget(pushButtonApply, 1);
    gridLayout_18->addLayout(bar, 1, 0);

    // The order counts. The tab labels are blank until retranslateUi() fills them, and it needs
    // all the widgets. connectSlotsByName() comes last because it finds only widgets that already
    // sit below the page, which the tab pages do once they have been added; a widget created later
    // has to be connected by hand.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Changes texts only: values, ticks and the selected combo entries stay as they are, so it can run
// while the page is in use. It follows pointers set in setupUi() and must not be called before it.
void Ui_PrintSetting::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    for (const auto &t : m_texts) {
        // QAbstractButton covers push buttons, check boxes and radio buttons alike. A widget that
        // is neither a button nor a label is passed over without notice, so a new kind of widget
        // needs its own branch here.
        if (auto *b = qobject_cast<QAbstractButton *>(t.first))
            b->setText(tr(t.second));
        else if (auto *l = qobject_cast<QLabel *>(t.first))
            l->setText(tr(t.second));
    }
    pushButtonClearRunTime->setToolTip(tr("墨线时间"));
    for (const auto &c : m_items) {
        // Sources and items are matched by index, which only holds while the list is as long as it
        // was made. If a fifth entry were added to comboBoxIndustry, its four sources would no
        // longer fit and the whole list would keep its old texts. A list changed without changing
        // its length is not noticed and gets its first texts back.
        if (c.first == comboBoxPrintMode || c.first->count() != c.second.size())
            continue;   // the page keeps the print-mode list and the date examples itself
        // The count alone would not protect this list: 15 formats exchanged for 15 examples pass
        // the test above and would be overwritten.
        if (c.first == CBDateFormat1)
            continue;
        for (int i = 0; i < c.second.size(); ++i)
            c.first->setItemText(i, tr(c.second[i]));
    }
    // Looks each title up by page and not by position, so the labels stay right when tabs are
    // moved or taken out. The nested tab widgets have to be listed here as well, because going
    // through tabWidget_2 reaches only its own pages.
    for (QTabWidget *tabs : {tabWidget_2, tabWidget, tabWidget_3})
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, tr(pageTitle(tabs->widget(i))));
}
