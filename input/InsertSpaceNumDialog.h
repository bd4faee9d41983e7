#pragma once

#include <QDialog>

class QSpinBox;

// Asks how many spaces the keyboard's long space press inserts (1 to 99).
class InsertSpaceNumDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertSpaceNumDialog(QWidget *parent = nullptr);
    QSpinBox *getSpinBoxSpaceNum() const { return spinBoxSpaceNum; }

private:
    QSpinBox *spinBoxSpaceNum;
};
