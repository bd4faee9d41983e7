/*
 * Builds a small password prompt in code and keeps the typed text for its owner. OK emits
 * accepted() and leaves the text for getAuth(); a cancel empties it. An owner that needs time to
 * check calls setChecking(true), which brings the prompt back locked, and setChecking(false) when
 * done.
 */
#include "settings/DialogAuthorization.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogAuthorization::DialogAuthorization(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogAuthorization"));
    setFixedSize(445, 123);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("输入密码"));

    ui->horizontalLayoutWidget = new QWidget(this);
    ui->horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    ui->horizontalLayoutWidget->setGeometry(QRect(10, 20, 421, 51));
    ui->horizontalLayout = new QHBoxLayout(ui->horizontalLayoutWidget);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->label = new QLabel(ui->horizontalLayoutWidget);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->label->setText(QCoreApplication::translate("DialogAuthorization", "授权密码:"));
    ui->horizontalLayout->addWidget(ui->label);
    ui->lineEditAuth = new QLineEdit(ui->horizontalLayoutWidget);
    ui->lineEditAuth->setObjectName(QStringLiteral("lineEditAuth"));
    ui->lineEditAuth->setEchoMode(QLineEdit::Password);
    ui->horizontalLayout->addWidget(ui->lineEditAuth);

    ui->buttonBox = new QDialogButtonBox(this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    ui->buttonBox->setGeometry(QRect(210, 80, 221, 41));
    ui->buttonBox->setOrientation(Qt::Horizontal);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ui->labelChecking = new QLabel(this);
    ui->labelChecking->setObjectName(QStringLiteral("labelChecking"));
    // Ends at x 204, left of the button box at 210, so both fit on one row.
    ui->labelChecking->setGeometry(QRect(10, 80, 195, 41));
    ui->labelChecking->setText(tr("正在校验…"));
    ui->labelChecking->hide();
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A cancelled text does not stay in the hidden prompt.
    connect(this, &QDialog::rejected, this, &DialogAuthorization::clearAuth);
}

// Frees the struct of pointers alone; the widgets are children and go with the dialog.
DialogAuthorization::~DialogAuthorization() { delete ui; }

QString DialogAuthorization::getAuth() const { return ui->lineEditAuth->text(); }

void DialogAuthorization::clearAuth() { ui->lineEditAuth->clear(); }

void DialogAuthorization::setChecking(bool on)
{
    ui->labelChecking->setVisible(on);
    ui->lineEditAuth->setEnabled(!on);
    ui->buttonBox->setEnabled(!on);
    // Accepting has already hidden the dialog when accepted() is emitted, so it must be shown
    // again for the message to be seen.
    if (on)
        show();
    else
        hide();
}

// isHidden() reads the label's own flag, while isVisible() would also be false whenever the dialog
// is off screen. The state therefore lasts until setChecking(false), even if the prompt is closed
// meanwhile.
bool DialogAuthorization::isChecking() const { return !ui->labelChecking->isHidden(); }
