/*
 * Shows the metre count, the current range, the metres left in it and the cycle number on five
 * LCDs. refreshdate feeds the figures; the other way round, getResetMetreState hands out a pending
 * restart request and the end of the first range. The ranges come from a child DialogCycleprint,
 * whose values are copied into cycleArg at construction, on its OK and in init_arg. setLCDframe
 * sets the digit counts that decide which figures fit, so it belongs before the first refreshdate.
 */
#include "settings/DialogShowCounter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// A value with more digits than the LCD has leaves it showing what it showed.
void showFitting(QLCDNumber *lcd, qint64 value)
{
    // A minus sign takes a digit too: on four digits -999 is shown and -1000 is not.
    if (QString::number(value).size() <= lcd->digitCount())
        lcd->display(int(value));
}

} // namespace

DialogShowCounter::DialogShowCounter(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    setObjectName(QStringLiteral("DialogShowCounter"));
    resize(640, 480);
    setWindowTitle(tr("Dialog"));
    Widgets &u = *ui;
    auto label = [this](const char *name, const char *text, int x, int y, int w = 0, int h = 0) {
        auto *l = new QLabel(tr(text), this);
        l->setObjectName(QString::fromLatin1(name));
        // Without a size the label is only placed; its width does not yet follow its text.
        if (w)
            l->setGeometry(x, y, w, h);
        else
            l->move(x, y);
        return l;
    };
    auto lcd = [this](const char *name, int x, int y, int w, int h) {
        auto *n = new QLCDNumber(this);
        n->setObjectName(QString::fromLatin1(name));
        n->setGeometry(x, y, w, h);
        return n;
    };
    u.label = label("label", QT_TR_NOOP("米标显示："), 170, 0, 61, 21);
    u.lcdNumber = lcd("lcdNumber", 160, 20, 471, 411);
    u.label_2 = label("label_2", QT_TR_NOOP("目前循环范围:"), 10, 10, 91, 16);
    u.label_8 = label("label_8", QT_TR_NOOP("起始:"), 10, 70);
    u.lcdCycleStartNumber = lcd("lcdCycleStartNumber", 40, 30, 101, 61);
    u.label_3 = label("label_3", QT_TR_NOOP("米"), 140, 70);
    u.label_9 = label("label_9", QT_TR_NOOP("结束:"), 10, 150);
    u.lcdCycleEndNumber = lcd("lcdCycleEndNumber", 40, 110, 101, 61);
    u.label_7 = label("label_7", QT_TR_NOOP("米"), 140, 150);
    u.label_4 = label("label_4", QT_TR_NOOP("剩余米数:"), 10, 190);
    u.lcdLessNumber = lcd("lcdLessNumber", 0, 210, 141, 111);
    u.label_5 = label("label_5", QT_TR_NOOP("米"), 140, 300);
    u.label_6 = label("label_6", QT_TR_NOOP("循环次数:"), 0, 320);
    u.lcdCycleTimeNumber = lcd("lcdCycleTimeNumber", 0, 340, 141, 91);
    // The start and end figures begin where their captions end, so no caption goes under them.
    for (auto [caption, figure] :
         {std::pair{u.label_8, u.lcdCycleStartNumber}, std::pair{u.label_9, u.lcdCycleEndNumber}}) {
        // The caption's width is meaningful only after adjustSize(). The figure's right edge stays
        // put: at x 40 and 101 wide, with a caption at x 10 and 45 wide, left becomes 57 and the
        // width 140 - 57 + 1 = 84.
        caption->adjustSize();
        const int right = figure->geometry().right();
        const int left = qMax(figure->x(), caption->x() + caption->width() + 2);
        figure->setGeometry(left, figure->y(), right - left + 1, figure->height());
    }
    u.pushButton = new QPushButton(tr("立即重新计米"), this);
    u.pushButton->setObjectName(QStringLiteral("pushButton"));
    u.pushButton->setGeometry(20, 440, 91, 23);
    u.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    u.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    u.buttonBox->setGeometry(290, 440, 341, 32);
    connect(u.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(u.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects on_pushButton_clicked by object name, so the button has to exist and be named by
    // now.
    QMetaObject::connectSlotsByName(this);

    dialogcycleprint = new DialogCycleprint(this);   // a window of its own, deleted with the display
    dialogcycleprint->hide();
    dialogcycleprint->getSpinboxValue(cycleArg);
    connect(dialogcycleprint, &QDialog::accepted, this, &DialogShowCounter::ondialogcycleprintAccepted);
    // A window of its own, without frame or title bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

DialogShowCounter::~DialogShowCounter() { delete ui; }

void DialogShowCounter::setLCDframe()
{
    QLCDNumber *lcds[] = {ui->lcdNumber, ui->lcdCycleEndNumber, ui->lcdCycleStartNumber, ui->lcdCycleTimeNumber,
                          ui->lcdLessNumber};
    for (QLCDNumber *n : lcds) {
        // One place more for a minus sign, as the remainder falls below zero once the count passes
        // the range end.
        n->setDigitCount(n == ui->lcdLessNumber ? LcdDigits + 1 : LcdDigits);
        n->setMode(QLCDNumber::Dec);
        n->setSegmentStyle(QLCDNumber::Flat);
        QPalette pal = n->palette();
        pal.setBrush(QPalette::Active, QPalette::WindowText, QBrush(Qt::red, Qt::SolidPattern));
        n->setPalette(pal);
    }
}

void DialogShowCounter::init_arg()
{
    dialogcycleprint->getSpinboxValue(cycleArg);
    dialogcycleprint->SetSpinboxValue(cycleArg);
}

// Reading takes the request away: after a click the first call returns 1 and the next 0, and
// several clicks between two calls count as one. rangeEnd is area1, whichever range is on display.
int DialogShowCounter::getResetMetreState(int &rangeEnd)
{
    rangeEnd = cycleArg.area1;
    const int request = resetMetreRequest;
    resetMetreRequest = 0;
    return request;
}

void DialogShowCounter::refreshdate(int current, int rangeStart, int rangeEnd, int, int loops)
{
    showFitting(ui->lcdNumber, current);
    showFitting(ui->lcdCycleEndNumber, rangeEnd);
    showFitting(ui->lcdCycleStartNumber, rangeStart);
    // A loops value of 0 shows as cycle 1. Both this sum and the difference below are widened to
    // 64 bits first, so they cannot overflow int.
    showFitting(ui->lcdCycleTimeNumber, qint64(loops) + 1);
    showFitting(ui->lcdLessNumber, qint64(rangeEnd) - current);
}

void DialogShowCounter::on_pushButton_clicked() { resetMetreRequest = 1; }

// cycleArg changes on OK, not while values are being typed; Cancel leaves it as it was.
void DialogShowCounter::ondialogcycleprintAccepted() { dialogcycleprint->getSpinboxValue(cycleArg); }
