#pragma once

#include "core/ParaSettingUI.h"

#include <QString>
#include <QWidget>

struct vars_t;

// The print preview: the print buffer as enlarged dots, the codes once in black, and over
// every print variable its current value drawn from the variable's own glyph strip.
class PrintTextDisplay : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit PrintTextDisplay(QWidget *parent = nullptr);

    void setDisplaySize(int cols, int rows);
    void setScaleRatio(int s);
    void enlargeDisplay();
    void reduceDisplay();
    void updateSysStatusToUI();

    int scaleRatio() const { return scale; }
    int displayRows() const { return heightRows; }
    int displayCols() const { return widthCols; }

    // The text a variable shows for its value: n characters, and the first position drawn
    // (leading zeros before it stay blank).
    struct ValueText {
        QString text;
        int first = 0;
    };
    static ValueText valueText(const vars_t &v, int counter1Decimals, bool blankLeadingZeros, bool meterSuffix,
                               quint32 randomReadBackHigh);

    enum : int { MinScale = 1, MaxScale = 10 };

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applySize();

    int scale = 2;
    int heightRows = 0;
    int widthCols = 0;
};
