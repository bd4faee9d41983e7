/*
 * Builds the variable-length form in code and moves five values between its fields and the
 * dialog's public members. The caller sets the members, calls applyUI() to load them and shows the
 * dialog; pressing OK copies the fields back into the members and then emits on_set(). Until that
 * press edits live only in the fields, so a later applyUI() discards whatever was not confirmed.
 */
#include "settings/DlgVarLength.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

} // namespace

DlgVarLength::DlgVarLength(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    Widgets &u = *ui;
    setObjectName(QStringLiteral("DlgVarLength"));
    setWindowModality(Qt::WindowModal);
    resize(386, 166);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("变长喷印参数"));
    u.gridLayout_2 = new QGridLayout(this);
    u.gridLayout = new QGridLayout;
    u.gridLayout_2->addLayout(u.gridLayout, 0, 0);

    auto label = [this](const char *name, const char *text) {
        auto *l = new QLabel(tr(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setMaximumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto spin = [this](const char *name, int min, int max) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(min, max);
        return s;
    };
    u.label_2 = label("label_2", QT_TR_NOOP("头部长度(m)"));
    // 0 to 9999 is only the starting range: applyUI() replaces the maximum of both length fields
    // with one that depends on the total.
    u.spinHeadLen = spin("spinHeadLen", 0, 9999);
    u.label_3 = label("label_3", QT_TR_NOOP("调整长度(mm)"));
    u.spinVarLen = spin("spinVarLen", -9999, 9999);
    u.spinVarLen->setMinimumWidth(60);
    u.label = label("label", QT_TR_NOOP("尾部长度(m)"));
    u.spinEndLen = spin("spinEndLen", 0, 9999);
    u.label_5 = label("label_5", QT_TR_NOOP("调整长度(mm)"));
    u.spinVarLen1 = spin("spinVarLen1", -9999, 9999);
    u.spinVarLen1->setMinimumWidth(60);
    u.label_4 = label("label_4", QT_TR_NOOP("总长(m)"));
    u.lineEditAllLen = new QLineEdit(this);
    u.lineEditAllLen->setObjectName(QStringLiteral("lineEditAllLen"));
    u.lineEditAllLen->setReadOnly(true);
    u.lineEditAllLen->setMaximumWidth(120);
    u.lineEditAllLen->setAcceptDrops(false);
    u.checkVarEN = new QCheckBox(tr("可变长度允许"), this);
    u.checkVarEN->setObjectName(QStringLiteral("checkVarEN"));
    u.checkVarEN->setLayoutDirection(Qt::RightToLeft);
    u.pushButtonOK = new QPushButton(tr("确定"), this);
    u.pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    u.pushButtonOK->setDefault(true);
    u.pushButtonOK->setMaximumSize(100, 60);

    QGridLayout *g = u.gridLayout;
    g->addWidget(u.label_2, 0, 0);
    g->addWidget(u.spinHeadLen, 0, 1);
    g->addWidget(u.label_3, 0, 2);
    g->addWidget(u.spinVarLen, 0, 3);
    g->addWidget(u.label, 1, 0);
    g->addWidget(u.spinEndLen, 1, 1);
    g->addWidget(u.label_5, 1, 2);
    g->addWidget(u.spinVarLen1, 1, 3);
    g->addWidget(u.label_4, 3, 0);
    g->addWidget(u.lineEditAllLen, 3, 1);
    g->addWidget(u.checkVarEN, 3, 2);
    g->addWidget(u.pushButtonOK, 5, 2);

    connect(u.pushButtonOK, &QPushButton::pressed, this, &DlgVarLength::pushButtonOK_Pressed);
}

// Frees only the struct of pointers; the widgets and layouts belong to the dialog, and Qt deletes
// them with it.
DlgVarLength::~DlgVarLength() { delete ui; }

void DlgVarLength::applyUI(int totalLength)
{
    // A counter running backwards (end below start) leaves no room for either zone.
    const int most = qBound(0, totalLength / 2, int(MaxLength));
    // The maximums are set before the values because setValue() clamps to the range in force. A
    // total of 1001 allows 500 for each zone, so a stored head length of 800 shows as 500 while
    // headLength itself stays 800 until OK is pressed.
    ui->spinHeadLen->setMaximum(most);
    ui->spinEndLen->setMaximum(most);
    ui->spinHeadLen->setValue(headLength);
    ui->spinEndLen->setValue(tailLength);
    ui->spinVarLen->setValue(adjustLength1);
    ui->spinVarLen1->setValue(adjustLength2);
    ui->checkVarEN->setChecked(varLengthEnable);
    ui->pushButtonOK->setFocus();
    ui->lineEditAllLen->setText(QString::number(totalLength));
}

void DlgVarLength::pushButtonOK_Pressed()
{
    headLength = ui->spinHeadLen->value();
    tailLength = ui->spinEndLen->value();
    // The spin range of -9999 to 9999 fits in 16 bits, so the cast loses nothing; widening the
    // range beyond qint16 would change that.
    adjustLength1 = qint16(ui->spinVarLen->value());
    adjustLength2 = qint16(ui->spinVarLen1->value());
    varLengthEnable = ui->checkVarEN->isChecked();
    // The members are all stored before the signal goes out, so a slot connected to on_set() reads
    // the new values.
    emit on_set();
    hide();
}
