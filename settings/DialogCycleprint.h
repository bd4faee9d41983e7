#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Cycle-print arguments: the ends of six ranges (each runs from 0 to its end), then their cycle
// counts.
struct CycleprintArg {
    qint32 area1, area2, area3, area4, area5, area6;
    qint32 cycletime1, cycletime2, cycletime3, cycletime4, cycletime5, cycletime6;
};

// The cycle-range dialog of the metre display: six range ends and cycle counts, 0 to 999 each.
class DialogCycleprint : public QDialog {
    Q_OBJECT
public:
    enum { Ranges = 6, InitialEnd = 80, InitialCount = 3, MaxValue = 999 };

    explicit DialogCycleprint(QWidget *parent = nullptr);
    ~DialogCycleprint() override;

    void getSpinboxValue(CycleprintArg &arg) const;
    void SetSpinboxValue(const CycleprintArg &arg);

    struct Widgets {
        QLabel *areaLabel[Ranges] = {};
        QSpinBox *spinBoxarea[Ranges] = {};        // spinBoxarea1 ... spinBoxarea6
        QLabel *cycletimeLabel[Ranges] = {};
        QSpinBox *spinBoxcycletime[Ranges] = {};   // spinBoxcycletime1 ... spinBoxcycletime6
        QDialogButtonBox *buttonBox = nullptr;
    };
    Widgets *ui = nullptr;
};
