#pragma once

#include "settings/DialogCycleprint.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLCDNumber;
class QPushButton;

// The metre display: a frameless window with counter 1's current metre, the running segment's
// range, the metres left in it and the cycle number, and a button that restarts metre counting.
// It owns the cycle-range dialog, which holds the cycle ranges; the display has no control that
// opens it, so the ranges keep their initial values.
class DialogShowCounter : public QDialog {
    Q_OBJECT
public:
    enum { LcdDigits = 8 };   // counts of up to eight digits; the metres left take a sign more

    explicit DialogShowCounter(QWidget *parent = nullptr);
    ~DialogShowCounter() override;

    void setLCDframe();
    // cycleArg from the cycle-range dialog (and the dialog shows it again).
    void init_arg();
    // rangeEnd: the first range end; returns the restart request and clears it.
    int getResetMetreState(int &rangeEnd);
    void refreshdate(int current, int rangeStart, int rangeEnd, int index, int loops);

    DialogCycleprint *dialogcycleprint = nullptr;
    CycleprintArg cycleArg{};
    int resetMetreRequest = 0;

    struct Widgets {
        QLabel *label = nullptr;
        QLCDNumber *lcdNumber = nullptr;
        QLabel *label_2 = nullptr;
        QLabel *label_8 = nullptr;
        QLCDNumber *lcdCycleStartNumber = nullptr;
        QLabel *label_3 = nullptr;
        QLabel *label_9 = nullptr;
        QLCDNumber *lcdCycleEndNumber = nullptr;
        QLabel *label_7 = nullptr;
        QLabel *label_4 = nullptr;
        QLCDNumber *lcdLessNumber = nullptr;
        QLabel *label_5 = nullptr;
        QLabel *label_6 = nullptr;
        QLCDNumber *lcdCycleTimeNumber = nullptr;
        QPushButton *pushButton = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    };
    Widgets *ui = nullptr;

public slots:
    void on_pushButton_clicked();

private:
    void ondialogcycleprintAccepted();
};
