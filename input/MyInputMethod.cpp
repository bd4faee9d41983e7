#include "input/MyInputMethod.h"

#include "core/Public.h"
#include "input/DigitalInput.h"
#include "input/InputMethod.h"
#include "input/InputMethodClient.h"

#include <QMetaMethod>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

MyInputMethod::MyInputMethod(QWidget *parent) : QObject(nullptr)
{
    keyboard = new InputMethod(this, parent);
    QString dictionary = Public::readLanguageType();
    InputMethod::initInputMethod(dictionary);
    keypad = new DigitalInput(this, parent);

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

bool MyInputMethod::isTextField(const QWidget *w)
{
    return w && w->testAttribute(Qt::WA_InputMethodEnabled) && w->isEnabled();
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
        keyboard->hide();
        keypad->hide();
        keyboard->onHiden();
        return;
    }

    const bool wantsKeypad =
        qobject_cast<QSpinBox *>(focus) || (keypadForLineEdits && qobject_cast<QLineEdit *>(focus));
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect sg = screen ? screen->geometry() : QRect(0, 0, 800, 480);
    const int W = sg.right() - sg.left() + 1;
    const int H = sg.bottom() - sg.top() + 1;

    if (wantsKeypad) {
        if (keypad->isVisible())
            return;
        const QPoint f = focus->mapToGlobal(QPoint(0, 0));
        const int w = keypad->width();
        const int h = keypad->height();
        const int x = f.x() <= W / 2 ? f.x() + 20 : f.x() - w - 20;
        const int y = f.y() <= H / 2 ? f.y() + 20 : f.y() - h - 20;
        keypad->setGeometry(x, y, w, h);
        keypad->show();
        return;
    }

    if (keyboard->isVisible() || !focus)
        return;
    const QPoint f = focus->mapToGlobal(QPoint(0, 0));
    const int h = keyboard->height();
    keyboard->move(0, f.y() < H / 2 ? H - h : 30);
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
            InputMethod *kb = keyboard;
            page->setKeyRepeatStop([kb] { kb->on_Key_Backspace_released(); });
        }
    }
}

void MyInputMethod::switchBangalInput(bool bengali)
{
    keyboard->switchKeyBoardBengalDisply(bengali);
}
