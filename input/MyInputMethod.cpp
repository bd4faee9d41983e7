#include "input/MyInputMethod.h"

#include "core/Public.h"
#include "input/DigitalInput.h"
#include "input/InputMethod.h"
#include "input/InputMethodClient.h"
#include "input/PanelPlacement.h"

#include <QMetaMethod>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

MyInputMethod::MyInputMethod(QWidget *parent)
    : QObject(nullptr), panelParent(parent), language(Public::ReadLanguageName())
{
    QString dictionary = Public::readLanguageType();
    InputMethod::initInputMethod(dictionary);

    if (qApp) {
        connect(qApp, &QApplication::focusChanged, this, &MyInputMethod::onFocusChanged);
        qApp->installEventFilter(this);
    }
}

MyInputMethod::~MyInputMethod()
{
    if (qApp)
        qApp->removeEventFilter(this);
    delete keyboard;
    delete keypad;
}

InputMethod *MyInputMethod::getInputMethod()
{
    if (!keyboard) {
        keyboard = new InputMethod(this, panelParent, language);
        keyboardHeight = keyboard->height();
        if (bengaliAsked)
            keyboard->switchKeyBoardBengalDisply(bengali);
    }
    return keyboard;
}

DigitalInput *MyInputMethod::getDigitalInput()
{
    if (!keypad)
        keypad = new DigitalInput(this, panelParent);
    return keypad;
}

bool MyInputMethod::isTextField(const QWidget *w)
{
    // A list (a drop-down's popup, a table) takes input-method text only to search its
    // items: it is no text field.
    return w && w->testAttribute(Qt::WA_InputMethodEnabled) && w->isEnabled() &&
           !qobject_cast<const QAbstractItemView *>(w);
}

bool MyInputMethod::isOneLineField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

bool MyInputMethod::isPanelWidget(const QWidget *w) const
{
    if (!w)
        return false;
    const QWidget *top = w->window();
    return top == keyboard || top == keypad || (keyboard && keyboard->ownsWindow(top));
}

QWidget *MyInputMethod::target() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && !isPanelWidget(focus))
        return focus;
    return client;
}

void MyInputMethod::returnFocusToClient()
{
    // Showing or touching a panel window may activate it; hand activation back to the
    // field's window once the activation has gone through.
    if (focusReturnPending)
        return;
    focusReturnPending = true;
    QTimer::singleShot(0, this, [this] {
        focusReturnPending = false;
        if (client && isPanelWidget(QApplication::activeWindow())) {
            client->window()->activateWindow();
            QApplication::setActiveWindow(client->window());
            client->setFocus(Qt::OtherFocusReason);
        }
    });
}

void MyInputMethod::onFocusChanged(QWidget *old, QWidget *now)
{
    if (isPanelWidget(now)) {
        returnFocusToClient();
        return;
    }
    if (isTextField(now)) {
        client = now;
        updateHandler(FocusIn);
        return;
    }
    // A panel window that took the activation: the field keeps its edit.
    if (!now && isPanelWidget(QApplication::activeWindow())) {
        returnFocusToClient();
        return;
    }
    if (isTextField(old) || !now) {
        client = nullptr;
        updateHandler(FocusOut);
    }
}

bool MyInputMethod::eventFilter(QObject *watched, QEvent *event)
{
    // A touch on the field that already has the focus asks for the panel again.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
        isPanelWidget(static_cast<QWidget *>(watched)) && client)
        returnFocusToClient();
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget *focus = QApplication::focusWidget();
        auto *w = static_cast<QWidget *>(watched);
        if (focus && isTextField(focus) && (w == focus || focus->isAncestorOf(w)))
            updateHandler(Update);
    }
    return QObject::eventFilter(watched, event);
}

void MyInputMethod::updateHandler(int type)
{
    QWidget *focus = target();
    if (type < Update || type > FocusOut)
        return;
    if (type == FocusOut) {
        if (keypad)
            keypad->hide();
        if (keyboard) {
            keyboard->hide();
            keyboard->onHiden();
        }
        return;
    }

    const bool wantsKeypad =
        qobject_cast<QSpinBox *>(focus) || (keypadForLineEdits && qobject_cast<QLineEdit *>(focus));
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect sg = screen ? screen->geometry() : QRect(0, 0, 800, 480);
    const int W = sg.right() - sg.left() + 1;
    const int H = sg.bottom() - sg.top() + 1;

    if (!focus)
        return;
    const QRect field = PanelPlacement::globalRect(focus);
    const PanelPlacement::Buttons buttons = PanelPlacement::buttonsOf(focus);
    const QPoint f = field.topLeft();

    if (wantsKeypad) {
        getDigitalInput();
        // A visible keypad stays where it is unless it covers the new field or its buttons.
        if (keypad->isVisible() && !PanelPlacement::covers(keypad->geometry(), field, buttons))
            return;
        const int w = keypad->width();
        const int h = keypad->height();
        const int x = f.x() <= W / 2 ? f.x() + 20 : f.x() - w - 20;
        const int y = f.y() <= H / 2 ? field.bottom() + 1 + PanelPlacement::gap
                                     : f.y() - h - PanelPlacement::gap;
        keypad->setGeometry(PanelPlacement::place(sg, keypad->size(), h, field, buttons, {QPoint(x, y)}));
        keypad->show();
        return;
    }

    getInputMethod();
    if (keyboard->isVisible() && !PanelPlacement::covers(keyboard->geometry(), field, buttons))
        return;
    // At the bottom of the screen for a field in its upper half, near the top otherwise;
    // elsewhere, or shorter, when that would cover the field or its buttons.
    const QSize size(keyboard->width(), keyboardHeight);
    const QPoint spot(0, f.y() < H / 2 ? H - size.height() : 30);
    keyboard->setGeometry(PanelPlacement::place(sg, size, keyboard->minimumHeight(), field, buttons, {spot}));
    keyboard->show();
}

void MyInputMethod::sendString(QString &text)
{
    QWidget *focus = target();
    if (!focus || text.isEmpty())
        return;
    QInputMethodEvent event;
    event.setCommitString(text, 0, 0);
    QCoreApplication::sendEvent(focus, &event);
}

void MyInputMethod::sendEnter()
{
    QWidget *focus = target();
    if (!focus)
        return;
    // A one-line field takes Enter as its end: the field finishes its edit and its dialog
    // presses its default button. Elsewhere Enter is a line feed.
    if (isOneLineField(focus)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(focus, &press);
        return;
    }
    QString lineFeed(QChar(0x0A));
    sendString(lineFeed);
}

void MyInputMethod::sendKeyEvent(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = target();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(focus, &press);
}

void MyInputMethod::attachTo(QWidget *window)
{
    if (!window)
        return;
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("switchBangalInput(bool)"));
    for (QObject *child : window->findChildren<QObject *>()) {
        const int signal = child->metaObject()->indexOfSignal("switchBengalLanguage(bool)");
        if (signal >= 0)
            connect(child, child->metaObject()->method(signal), this, slot, Qt::UniqueConnection);
        if (auto *page = dynamic_cast<InputMethodClient *>(child)) {
            page->setKeyRepeatStop([this] {
                if (keyboard)
                    keyboard->on_Key_Backspace_released();
            });
        }
    }
}

void MyInputMethod::switchBangalInput(bool on)
{
    // A keyboard not built yet takes the layout as it is built.
    bengaliAsked = true;
    bengali = on;
    if (keyboard)
        keyboard->switchKeyBoardBengalDisply(on);
}
