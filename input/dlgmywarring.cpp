#include "input/dlgmywarring.h"

#include "ui_dlgmywarring.h"

#include <QFont>

DlgMyWarring::DlgMyWarring(QWidget *parent) : QDialog(parent), ui(new Ui::DlgMyWarring)
{
    ui->setupUi(this);
    QFont font(QStringLiteral("wenquanyi"));
    font.setPixelSize(24);
    ui->labelTitle->setFont(font);
    connect(ui->pushButtonOK, &QPushButton::pressed, this, &DlgMyWarring::pushButtonPressed);
}

DlgMyWarring::~DlgMyWarring()
{
    delete ui;
}

void DlgMyWarring::SetTitleText(QString text) { ui->labelTitle->setText(text); }

void DlgMyWarring::SetWarringText(QString text) { ui->label->setText(text); }

QString DlgMyWarring::titleText() const { return ui->labelTitle->text(); }

QString DlgMyWarring::warringText() const { return ui->label->text(); }

void DlgMyWarring::pushButtonPressed() { setVisible(false); }
