/*
 * Builds the pattern editor page: the drawing grid in a scroll area on the left, a column of
 * buttons, size boxes and options on the right. setupUi creates and names the widgets first, then
 * arranges them in layouts, then has retranslateUi fill in the texts. Connecting slots by name
 * comes last, because it searches the finished widget tree for object names.
 */
#include "editors/Ui_ZkEdit.h"

#include "editors/zkWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The form becomes the parent and so owns the widget; nobody deletes it by hand. The object name
// has to match the middle part of the on_..._ slot names, or the slot is silently left
// unconnected.
template <typename T> T *make(QWidget *form, const char *name)
{
    auto *w = new T(form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton *button(QWidget *form, const char *name, const char *icon, bool arrow = false)
{
    auto *b = make<QPushButton>(form, name);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    if (arrow)
        b->setMinimumSize(50, 50);
    return b;
}

QSpinBox *sizeBox(QWidget *form, const char *name)
{
    auto *s = make<QSpinBox>(form, name);
    // The upper end equals zkWidget::MaxSide, and the lower end keeps a size of zero from being
    // entered. QSpinBox clamps values set from code too: 0 becomes 1.
    s->setRange(1, 256);
    // With the boxes untouched, New therefore makes a grid of 12 x 12 cells.
    s->setValue(12);
    return s;
}
} // namespace

void Ui_ZkEdit::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ZkEdit"));
    form->resize(800, 480);
    scrollArea = make<QScrollArea>(form, "scrollArea");
    // The grid sets its own size as cells times scale. A resizable scroll area would stretch it to
    // the viewport and override that.
    scrollArea->setWidgetResizable(false);
    scrollArea->setMinimumSize(560, 400);
    widgetPic = new zkWidget(scrollArea);
    widgetPic->setObjectName(QStringLiteral("widgetPic"));
    // setWidget moves the grid from the scroll area to its viewport. The grid's parentWidget() is
    // then the viewport, which is what zkWidget::initWidget measures to choose a scale.
    scrollArea->setWidget(widgetPic);
    labelScaleLeval = make<QLabel>(form, "labelScaleLeval");
    labelFileName = make<QLabel>(form, "labelFileName");
    // The label shows a whole file path; the limit keeps a long one from widening the side column.
    labelFileName->setMaximumWidth(180);
    pushButtonUp = button(form, "pushButtonUp", ":/icon/arrowup.png", true);
    pushButtonLeft = button(form, "pushButtonLeft", ":/icon/arrowleft.png", true);
    pushButtonEnsure = button(form, "pushButtonEnsure", ":/icon/keyenter.png", true);
    pushButtonRight = button(form, "pushButtonRight", ":/icon/arrowright.png", true);
    pushButtonDown = button(form, "pushButtonDown", ":/icon/arrowdown.png", true);
    pushButtonNew = button(form, "pushButtonNew", ":/icon/filenew.png");
    pushButtonOpen = button(form, "pushButtonOpen", ":/icon/fileopen.png");
    pushButtonImport = button(form, "pushButtonImport", ":/icon/insert.png");
    pushButtonSave = button(form, "pushButtonSave", ":/icon/filesave.png");
    pushButtonSaveAs = button(form, "pushButtonSaveAs", ":/icon/filesaveas.png");
    pushButtonEnlarge = button(form, "pushButtonEnlarge", ":/icon/zoomin.png");
    pushButtonReduce = button(form, "pushButtonReduce", ":/icon/zoomout.png");
    label = make<QLabel>(form, "label");
    spinBoxWidthPoint = sizeBox(form, "spinBoxWidthPoint");
    label_2 = make<QLabel>(form, "label_2");
    spinBoxHeightPoint = sizeBox(form, "spinBoxHeightPoint");
    checkBoxPicExpand = make<QCheckBox>(form, "checkBoxPicExpand");
    checkBoxTrimPic = make<QCheckBox>(form, "checkBoxTrimPic");
    lineEdit = make<QLineEdit>(form, "lineEdit");
    lineEdit->setEnabled(false);

    // Passing the form installs this as its top-level layout. The inner layouts are made without a
    // parent and get theirs through addLayout.
    auto *top = new QHBoxLayout(form);
    // Only the scroll area has a stretch factor, so it takes the extra width when the form grows.
    top->addWidget(scrollArea, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(labelScaleLeval);
    side->addWidget(labelFileName);
    // The arrows form a cross in a 3 x 3 grid with the Ensure button at row 1, column 1; the
    // corners stay empty.
    auto *pad = new QGridLayout;
    pad->addWidget(pushButtonUp, 0, 1);
    pad->addWidget(pushButtonLeft, 1, 0);
    pad->addWidget(pushButtonEnsure, 1, 1);
    pad->addWidget(pushButtonRight, 1, 2);
    pad->addWidget(pushButtonDown, 2, 1);
    side->addLayout(pad);
    auto *files = new QGridLayout;
    files->addWidget(pushButtonNew, 0, 0);
    files->addWidget(pushButtonOpen, 0, 1);
    files->addWidget(pushButtonImport, 1, 0);
    files->addWidget(pushButtonSave, 1, 1);
    files->addWidget(pushButtonSaveAs, 2, 0);
    files->addWidget(pushButtonEnlarge, 3, 0);
    files->addWidget(pushButtonReduce, 3, 1);
    files->addWidget(label, 4, 0);
    files->addWidget(spinBoxWidthPoint, 4, 1);
    files->addWidget(label_2, 5, 0);
    files->addWidget(spinBoxHeightPoint, 5, 1);
    files->addWidget(checkBoxPicExpand, 6, 0);
    files->addWidget(checkBoxTrimPic, 6, 1);
    side->addLayout(files);
    side->addWidget(lineEdit);
    side->addStretch();
    top->addLayout(side);

    retranslateUi(form);
    // Links signals to slots named on_<object name>_<signal>, such as on_pushButtonNew_pressed. A
    // further connect() for one of these slots would make it run twice per press.
    QMetaObject::connectSlotsByName(form);
}

// Only sets texts, so it can run again after a language change, but not before setupUi has created
// the widgets.
void Ui_ZkEdit::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Form"));
    labelScaleLeval->setText(tr("编辑图案"));
    pushButtonNew->setText(tr("新建"));
    pushButtonOpen->setText(tr("打开"));
    pushButtonImport->setText(tr("导入"));
    pushButtonSave->setText(tr("保存"));
    pushButtonSaveAs->setText(tr("保存为"));
    pushButtonEnlarge->setText(tr("放大"));
    pushButtonReduce->setText(tr("缩小"));
    label->setText(tr("宽度"));
    label_2->setText(tr("高度"));
    checkBoxPicExpand->setText(tr("图像扩张"));
    checkBoxTrimPic->setText(tr("图像裁剪"));
    lineEdit->setText(QStringLiteral("A"));
}
