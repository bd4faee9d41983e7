#pragma once

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Variable-length parameters: head and tail length in counter-1 units, the adjust lengths in
// mm added to the print interval inside them, and the enable box. OK takes the values and
// emits on_set(); closing otherwise takes nothing.
class DlgVarLength : public QDialog {
    Q_OBJECT
public:
    enum { MaxLength = 65535 };   // the lengths are stored in 16 bits

    explicit DlgVarLength(QWidget *parent = nullptr);
    ~DlgVarLength() override;

    // Fills the dialog from the members; both lengths may reach totalLength / 2 (0 when the
    // total is below 2).
    void applyUI(int totalLength);

    int headLength = 0;
    int tailLength = 0;
    qint16 adjustLength1 = 0;
    qint16 adjustLength2 = 0;
    bool varLengthEnable = false;

    struct Widgets {
        QGridLayout *gridLayout_2 = nullptr;
        QGridLayout *gridLayout = nullptr;
        QLabel *label_2 = nullptr;
        QSpinBox *spinHeadLen = nullptr;
        QLabel *label_3 = nullptr;
        QSpinBox *spinVarLen = nullptr;
        QLabel *label = nullptr;
        QSpinBox *spinEndLen = nullptr;
        QLabel *label_5 = nullptr;
        QSpinBox *spinVarLen1 = nullptr;
        QLabel *label_4 = nullptr;
        QLineEdit *lineEditAllLen = nullptr;
        QCheckBox *checkVarEN = nullptr;
        QPushButton *pushButtonOK = nullptr;
    };
    Widgets *ui = nullptr;

signals:
    void on_set();

public slots:
    void pushButtonOK_Pressed();
};
