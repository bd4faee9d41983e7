/*
 * Shows a title and a message in a window that adapts to their length. Each setter stores its text
 * and then refits the window, always starting from the size the form had at construction, so a
 * short text after a long one shrinks it again.
 */
#include "input/dlgmywarring.h"

#include "ui_dlgmywarring.h"

#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

DlgMyWarring::DlgMyWarring(QWidget *parent) : QDialog(parent), ui(new Ui::DlgMyWarring)
{
    ui->setupUi(this);
    QFont font(QStringLiteral("wenquanyi"));
    font.setPixelSize(24);
    ui->labelTitle->setFont(font);
    connect(ui->pushButtonOK, &QPushButton::pressed, this, &DlgMyWarring::pushButtonPressed);
    formSize = size();
}

DlgMyWarring::~DlgMyWarring()
{
    delete ui;
}

void DlgMyWarring::SetTitleText(QString text)
{
    ui->labelTitle->setText(text);
    fitToText();
}

void DlgMyWarring::SetWarringText(QString text)
{
    ui->label->setText(text);
    fitToText();
}

void DlgMyWarring::fitToText()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = s ? s->availableGeometry().size() : QSize(800, 600);
    layout()->activate();
    int w = formSize.width();
    int h = layout()->totalHeightForWidth(w);
    // A wider window wraps the text into fewer lines. From 400 pixels on a screen 800 wide the
    // loop tries 480, 560 and so on, and stops at 800 even if the text is still too high.
    while (h > room.height() && w < room.width()) {
        w = qMin(room.width(), w + 80);
        h = layout()->totalHeightForWidth(w);
    }
    resize(w, qBound(formSize.height(), h, room.height()));
}

QString DlgMyWarring::titleText() const { return ui->labelTitle->text(); }

QString DlgMyWarring::warringText() const { return ui->label->text(); }

void DlgMyWarring::pushButtonPressed() { setVisible(false); }
