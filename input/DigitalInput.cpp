/*
 * Sends keypad touches to the owner, which passes them to the field being edited. Digit and minus
 * keys share one slot that commits the key's own caption; the other keys send fixed key codes. The
 * window refuses focus throughout, so the field keeps it while keys are pressed.
 */
#include "input/DigitalInput.h"

#include "input/MyInputMethod.h"
#include "input/Ui_DigitalInput.h"

DigitalInput::DigitalInput(MyInputMethod *ownerArg, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      ui(new Ui_DigitalInput), owner(ownerArg)
{
    // Showing the keypad must not activate it, or the edited field would lose the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    ui->setupUi(this);
    for (QPushButton *k : {ui->Key_0, ui->Key_1, ui->Key_2, ui->Key_3, ui->Key_4, ui->Key_5, ui->Key_6,
                           ui->Key_7, ui->Key_8, ui->Key_9, ui->Key_pluse})
        connect(k, &QPushButton::pressed, this, &DigitalInput::onCharPressed);
    connect(ui->Key_backspace, &QPushButton::pressed, this, &DigitalInput::onKeyBackspacePressed);
    connect(ui->Key_selectAll, &QPushButton::pressed, this, &DigitalInput::onKeySelectAllPressed);
    connect(ui->Key_up, &QPushButton::pressed, this, &DigitalInput::onKeyUpPressed);
    connect(ui->Key_down, &QPushButton::pressed, this, &DigitalInput::onKeyDownPressed);
    // Touching the field again brings it back.
    connect(ui->Key_hide, &QPushButton::pressed, this, &QWidget::hide);
}

// The widgets are children and go with the base class; this frees just the struct that points to
// them.
DigitalInput::~DigitalInput() { delete ui; }

void DigitalInput::onCharPressed()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key || !owner)
        return;
    // The caption is what gets typed, so relabelling a key changes its input.
    QString text = key->text();
    owner->sendString(text);
}

void DigitalInput::onKeyBackspacePressed()
{
    if (owner)
        owner->sendKeyEvent(Qt::Key_Backspace, Qt::NoModifier);
}

void DigitalInput::onKeySelectAllPressed()
{
    // Static, so it counts for the whole process, not for each keypad.
    static int init = 0;
    if (!owner)
        return;
    // The first select-all after start goes out twice.
    if (!init) {
        owner->sendKeyEvent(Qt::Key_A, Qt::ControlModifier);
        init = 1;
    }
    owner->sendKeyEvent(Qt::Key_A, Qt::ControlModifier);
}

void DigitalInput::onKeyUpPressed()
{
    if (owner)
        owner->sendKeyEvent(Qt::Key_Up, Qt::NoModifier);
}

void DigitalInput::onKeyDownPressed()
{
    if (owner)
        owner->sendKeyEvent(Qt::Key_Down, Qt::NoModifier);
}
