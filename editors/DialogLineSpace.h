#pragma once

#include <QDialog>
#include <QList>

class QRadioButton;

namespace Ui {
class DialogLineSpace;
}

// Chooses line and character spacing in pixels.
class DialogLineSpace : public QDialog {
    Q_OBJECT
public:
    explicit DialogLineSpace(QWidget *parent = nullptr);
    ~DialogLineSpace() override;

    void getValue(int *lineSpace, int *charSpace);
    // Values without a button of their own check "0个像素".
    void setValue(int lineSpace, int charSpace);

private:
    QList<QRadioButton *> lineButtons() const;
    QList<QRadioButton *> charButtons() const;

    Ui::DialogLineSpace *ui;
};
