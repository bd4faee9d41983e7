#pragma once

#include <QWidget>

class MyInputMethod;
class Ui_DigitalInput;

// Numeric keypad for number fields: digits and minus are committed, Backspace, Up, Down and
// select-all go to the field as key presses. Acts on touch down.
class DigitalInput : public QWidget {
    Q_OBJECT
public:
    DigitalInput(MyInputMethod *owner, QWidget *parent = nullptr);
    ~DigitalInput() override;

    Ui_DigitalInput *form() const { return ui; }

public slots:
    void onCharPressed();
    void onKeyBackspacePressed();
    void onKeySelectAllPressed();
    void onKeyUpPressed();
    void onKeyDownPressed();

private:
    Ui_DigitalInput *ui;
    MyInputMethod *owner;
};
