/*
 * Builds the widgets of the picture editor form and arranges them in rows above and below a
 * scrolling picture area. setupUi creates and names the widgets, lays them out, fills in the texts
 * through retranslateUi and finally connects slots by object name. Structure and wording are kept
 * apart, so the texts can be set again after a change of language without building anything anew.
 * The combo boxes tie the two halves together: their entries are created empty in one and filled
 * by index in the other.
 */
#include "editors/Ui_PicEdit.h"

#include "editors/PicWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The form becomes the parent and deletes the widget along with itself. The object name is what
// connectSlotsByName and style sheets go by, so renaming a widget here can silently cut it off
// from its slot.
template <typename T> T *make(QWidget *form, const char *name)
{
    auto *w = new T(form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A null icon gives a button with text alone. The minimum height of 40 applies to all buttons of
// the form, so the button rows keep at least that height.
QPushButton *button(QWidget *form, const char *name, const char *icon)
{
    auto *b = make<QPushButton>(form, name);
    if (icon)
        b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setMinimumHeight(40);
    return b;
}

QFrame *separator(QWidget *form, const char *name)
{
    auto *f = make<QFrame>(form, name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
} // namespace

// Meant to run once per form: a second call would create a second set of widgets, and Qt refuses a
// second layout on the same widget. The form must not be null.
void Ui_PicEdit::setupUi(QWidget *form)
{
    // A name the caller has already given is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("PicEdit"));
    // This is the starting size, not a fixed one; the layout still follows when the form is
    // resized.
    form->resize(800, 480);

    // Qt's default tab order follows the order in which widgets are created, not their place in
    // the rows, so moving these lines changes how the focus travels.
    pushButtonStartInput = button(form, "pushButtonStartInput", nullptr);
    pushButtonStartInput->setMaximumWidth(72);
    pushButtonInsertVari = button(form, "pushButtonInsertVari", ":/icon/vari.png");
    pushButtonSave = button(form, "pushButtonSave", ":/icon/filesave.png");
    pushButtonReduce = button(form, "pushButtonReduce", ":/icon/zoomout.png");
    pushButtonEnlarge = button(form, "pushButtonEnlarge", ":/icon/zoomin.png");
    comboBoxLattice = make<QComboBox>(form, "comboBoxLattice");
    comboBoxLattice->setFixedWidth(74);
    // Eight empty entries are made here because retranslateUi sets texts by index, and setItemText
    // does nothing for an index that does not exist. The count must match the list there; the
    // three entries of the bold box follow the same rule.
    for (int i = 0; i < 8; ++i)
        comboBoxLattice->addItem(QString());
    label_2 = make<QLabel>(form, "label_2");
    spinBoxHeightPoint = make<QSpinBox>(form, "spinBoxHeightPoint");
    // The range comes before the value because a spin box clamps to its current range. The default
    // ends at 99, so a starting height of, say, 128 would be cut to 99 if the two lines were
    // swapped.
    spinBoxHeightPoint->setRange(1, 256);
    spinBoxHeightPoint->setValue(40);
    spinBoxHeightPoint->setFixedWidth(40);
    comboBoxBoldMul = make<QComboBox>(form, "comboBoxBoldMul");
    for (int i = 0; i < 3; ++i)
        comboBoxBoldMul->addItem(QString());
    lineEditInputTxt = make<QLineEdit>(form, "lineEditInputTxt");
    // At most 10 pixels wide, the field is a sliver at the end of the first row, yet it can still
    // take the focus by tab, click or wheel.
    lineEditInputTxt->setMaximumSize(10, 25);
    lineEditInputTxt->setFocusPolicy(Qt::WheelFocus);
    scrollArea = make<QScrollArea>(form, "scrollArea");
    scrollArea->setFixedHeight(145);
    // The picture widget keeps its own size instead of being stretched to the view, so scroll bars
    // appear once it grows beyond the area.
    scrollArea->setWidgetResizable(false);
    widgetPic = new PicWidget(scrollArea);
    widgetPic->setObjectName(QStringLiteral("widgetPic"));
    // setWidget hands the picture widget over to the scroll area, which deletes it; it must not be
    // deleted separately.
    scrollArea->setWidget(widgetPic);
    label_ROWCOL = make<QLabel>(form, "label_ROWCOL");
    labelScaleLeval = make<QLabel>(form, "labelScaleLeval");
    labInserMode = make<QLabel>(form, "labInserMode");
    labelFileName = make<QLabel>(form, "labelFileName");
    label_CURXY = make<QLabel>(form, "label_CURXY");
    pushButtonNew = button(form, "pushButtonNew", ":/icon/filenew.png");
    pushButtonOpen = button(form, "pushButtonOpen", ":/icon/fileopen.png");
    pushButtonCharSpace = button(form, "pushButtonCharSpace", ":/icon/linespace.png");
    pushButtonInsertMode = button(form, "pushButtonInsertMode", nullptr);
    pushButtonDeleteChar = button(form, "pushButtonDeleteChar", ":/icon/keydelete.png");
    pushButtonImport = button(form, "pushButtonImport", ":/icon/insert.png");
    pushButtonSaveAs = button(form, "pushButtonSaveAs", ":/icon/filesaveas.png");
    pushButtonZKEdit = button(form, "pushButtonZKEdit", nullptr);
    checkBoxDrawGridEn = make<QCheckBox>(form, "checkBoxDrawGridEn");
    checkBoxDrawGridEn->setChecked(true);
    checkBoxBold = make<QCheckBox>(form, "checkBoxBold");
    checkBoxControlChar = make<QCheckBox>(form, "checkBoxControlChar");
    pushButtonHome = button(form, "pushButtonHome", nullptr);
    pushButtonLeft = button(form, "pushButtonLeft", ":/icon/arrowleft.png");
    pushButtonUp = button(form, "pushButtonUp", ":/icon/arrowup.png");
    pushButtonDown = button(form, "pushButtonDown", ":/icon/arrowdown.png");
    pushButtonRight = button(form, "pushButtonRight", ":/icon/arrowright.png");
    pushButtonEnd = button(form, "pushButtonEnd", nullptr);
    // Radio buttons with the same parent exclude each other, so these two form a pair without a
    // button group. A further radio button created on the form would join them.
    radioButtonCharCurrent = make<QRadioButton>(form, "radioButtonCharCurrent");
    radioButtonCharCurrent->setChecked(true);
    radioButtonDotCurrent = make<QRadioButton>(form, "radioButtonDotCurrent");
    label_Note = make<QLabel>(form, "label_Note");
    labelNote2 = make<QLabel>(form, "labelNote2");
    line = separator(form, "line");
    line_2 = separator(form, "line_2");
    line_3 = separator(form, "line_3");
    line_4 = separator(form, "line_4");

    // The row layouts start without a parent and pass to this layout through addLayout. A widget
    // created above but left out of the rows would sit unmanaged in the form's top left corner.
    auto *top = new QVBoxLayout(form);
    auto *row1 = new QHBoxLayout;
    // The casts give the list a single element type, which the loop needs to deduce it. The order
    // in the list is the order from left to right.
    for (QWidget *w : {static_cast<QWidget *>(pushButtonStartInput), static_cast<QWidget *>(pushButtonInsertVari),
                       static_cast<QWidget *>(pushButtonSave), static_cast<QWidget *>(line),
                       static_cast<QWidget *>(pushButtonReduce), static_cast<QWidget *>(pushButtonEnlarge),
                       static_cast<QWidget *>(comboBoxLattice), static_cast<QWidget *>(label_2),
                       static_cast<QWidget *>(spinBoxHeightPoint), static_cast<QWidget *>(comboBoxBoldMul),
                       static_cast<QWidget *>(lineEditInputTxt)})
        row1->addWidget(w);
    top->addLayout(row1);
    top->addWidget(scrollArea);
    auto *row2 = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(label_ROWCOL), static_cast<QWidget *>(labelScaleLeval),
                       static_cast<QWidget *>(labInserMode), static_cast<QWidget *>(labelFileName),
                       static_cast<QWidget *>(label_CURXY)})
        row2->addWidget(w);
    top->addLayout(row2);
    auto *row3 = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(pushButtonNew), static_cast<QWidget *>(pushButtonOpen),
                       static_cast<QWidget *>(pushButtonCharSpace), static_cast<QWidget *>(pushButtonInsertMode),
                       static_cast<QWidget *>(pushButtonDeleteChar), static_cast<QWidget *>(pushButtonImport),
                       static_cast<QWidget *>(pushButtonSaveAs), static_cast<QWidget *>(line_2),
                       static_cast<QWidget *>(pushButtonZKEdit), static_cast<QWidget *>(checkBoxDrawGridEn),
                       static_cast<QWidget *>(checkBoxBold), static_cast<QWidget *>(checkBoxControlChar)})
        row3->addWidget(w);
    top->addLayout(row3);
    auto *row4 = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(pushButtonHome), static_cast<QWidget *>(pushButtonLeft),
                       static_cast<QWidget *>(pushButtonUp), static_cast<QWidget *>(pushButtonDown),
                       static_cast<QWidget *>(pushButtonRight), static_cast<QWidget *>(pushButtonEnd),
                       static_cast<QWidget *>(line_3), static_cast<QWidget *>(radioButtonCharCurrent),
                       static_cast<QWidget *>(radioButtonDotCurrent), static_cast<QWidget *>(line_4)})
        row4->addWidget(w);
    top->addLayout(row4);
    top->addWidget(label_Note);
    top->addWidget(labelNote2);
    // The stretch takes up spare height, so the rows stay together at the top.
    top->addStretch();

    retranslateUi(form);
    // Comes last because it finds the widgets by name, and because the values set above then cause
    // no calls to the slots it connects.
    QMetaObject::connectSlotsByName(form);
}

// Needs the widgets from setupUi and may be called again later. The four arrow buttons get no text
// and show their icons alone.
void Ui_PicEdit::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Form"));
    pushButtonStartInput->setText(tr("开启软键盘"));
    pushButtonInsertVari->setText(tr("插入变量"));
    pushButtonSave->setText(tr("保存/打印"));
    pushButtonReduce->setText(tr("缩小"));
    pushButtonEnlarge->setText(tr("放大"));
    // QT_TR_NOOP marks the literals for the translation tools, which cannot see through
    // tr(fonts[i]); the lookup itself happens in the loop. The index stands for size and typeface
    // together, as 16 occurs at 4 and 5 and 24 at 6 and 7.
    const char *fonts[8] = {QT_TR_NOOP("5点阵"),      QT_TR_NOOP("7点阵"),      QT_TR_NOOP("9点阵"),
                            QT_TR_NOOP("12点阵宋体"), QT_TR_NOOP("16点阵宋体"), QT_TR_NOOP("16点阵黑体"),
                            QT_TR_NOOP("24点阵宋体"), QT_TR_NOOP("24点阵黑体")};
    for (int i = 0; i < 8; ++i)
        comboBoxLattice->setItemText(i, tr(fonts[i]));
    label_2->setText(tr("列高"));
    // The index equals the multiple named in the text, from 0 for no bold to 2.
    const char *bold[3] = {QT_TR_NOOP("无加粗"), QT_TR_NOOP("加粗1倍"), QT_TR_NOOP("加粗2倍")};
    for (int i = 0; i < 3; ++i)
        comboBoxBoldMul->setItemText(i, tr(bold[i]));
    // Calling this again puts the plain captions back and overwrites whatever these labels show at
    // that moment.
    label_ROWCOL->setText(tr("光栅［X:Y］"));
    labelScaleLeval->setText(tr("放大比例"));
    labInserMode->setText(tr(" 插入模式"));
    labelFileName->setText(tr("文件名"));
    label_CURXY->setText(tr("CURR[X,Y]"));
    pushButtonNew->setText(tr("新建信息"));
    pushButtonOpen->setText(tr("打开文件"));
    pushButtonCharSpace->setText(tr("字符间距"));
    pushButtonInsertMode->setText(tr("插入/修改"));
    pushButtonDeleteChar->setText(tr("删除字符"));
    pushButtonImport->setText(tr("插入图片"));
    pushButtonSaveAs->setText(tr("保存为"));
    pushButtonZKEdit->setText(tr("字库编辑"));
    checkBoxDrawGridEn->setText(tr("网格"));
    checkBoxBold->setText(tr("粗体"));
    checkBoxControlChar->setText(tr("显示控制符"));
    pushButtonHome->setText(tr("行首"));
    pushButtonEnd->setText(tr("行尾"));
    radioButtonCharCurrent->setText(tr("字符光标"));
    radioButtonDotCurrent->setText(tr("像素光标"));
    label_Note->setText(tr("编辑现有的多字体"));
    labelNote2->setText(tr("点击光栅可打开键盘，点击空白处关闭 "));
}
