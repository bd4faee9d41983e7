#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <Qt>

class DigitalInput;
class InputMethod;
class QWidget;

// The panel's touch text entry. Follows the application's focus widget and shows the
// numeric keypad (integer spin boxes, and line edits while keypadForLineEdits is set) or the
// full keyboard beside it; both hand their text to the focused field as committed
// input-method text and their editing keys as key presses.
class MyInputMethod : public QObject {
    Q_OBJECT
public:
    // Update types as the focus tracking reports them.
    enum { Update = 0, FocusIn = 1, FocusOut = 2, Reset = 3, Destroyed = 4 };

    explicit MyInputMethod(QWidget *parent = nullptr);
    ~MyInputMethod() override;

    void updateHandler(int type);
    void sendString(QString &text);
    // One key press (no release) to the focused field.
    void sendKeyEvent(int key, Qt::KeyboardModifiers modifiers);
    // The keyboard's Enter: a line feed in a text box, the end of the edit in a one-line field.
    void sendEnter();

    // Binds to the top-level window's pages: the text editor's Bengali switch and the main
    // screen's stop of the backspace repeat.
    void attachTo(QWidget *window);

    // The keyboard and the keypad, each built when it is first needed.
    InputMethod *getInputMethod();
    DigitalInput *getDigitalInput();

    // Focused line edits get the keypad while set; written by the control loop.
    bool keypadForLineEdits = false;

public slots:
    void switchBangalInput(bool bengali);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onFocusChanged(QWidget *old, QWidget *now);

private:
    static bool isTextField(const QWidget *w);
    static bool isOneLineField(const QWidget *w);
    bool isPanelWidget(const QWidget *w) const;
    QWidget *target() const;
    void returnFocusToClient();

    // The text field being edited; the panels never keep the focus themselves.
    QPointer<QWidget> client;
    bool focusReturnPending = false;

    QWidget *panelParent;
    QString language;   // as the program started; a change counts from the next start
    InputMethod *keyboard = nullptr;
    int keyboardHeight = 0;   // its own height; placed shorter only where that is all the room
    bool bengaliAsked = false;
    bool bengali = false;
    DigitalInput *keypad = nullptr;
};
