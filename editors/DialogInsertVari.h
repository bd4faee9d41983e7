#pragma once

#include <QDialog>
#include <QList>

class QRadioButton;

namespace Ui {
class DialogInsertVari;
}

// Chooses the kind and digit count of a variable to insert.
class DialogInsertVari : public QDialog {
    Q_OBJECT
public:
    explicit DialogInsertVari(QWidget *parent = nullptr);
    ~DialogInsertVari() override;

    // Returns the digit count (0 when none is checked); with both type and digits given,
    // stores the variable type code and the digit count. The date format is not touched.
    int getValue(int *type, int *digits, unsigned char *dateFormat);
    // Off: counter 1 becomes the selection and the hidden value cannot be chosen.
    void EnableHiddenValue(bool enable);

public slots:
    void onRanDomPressed(bool on);
    void onDigitTwoBit(bool on);
    void onDigitFourBit(bool on);
    void onDigitOtherBit(bool on);

private:
    QList<QRadioButton *> digitButtons() const;   // 1 ... 15 digits
    void setDigits(int count);
    void enableLongCounts(bool enable);           // the buttons for 9 to 15 digits

    Ui::DialogInsertVari *ui;
    int m_lastDigits = 4;
};
