#include "platform/MessageBoxService.h"

#include <QGuiApplication>
#include <QMutex>
#include <QPushButton>

namespace {
// The toolkit's texts of the standard buttons the program's boxes and dialogs show: named
// here so that every language file carries them.
[[maybe_unused]] const char *const StandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
};

QMutex g_mutex;
MessageBoxService::Responder g_responder;
QList<MessageBoxService::Request> g_history;

// Without a person in front of it (offscreen, tests without a responder) a box must not wait.
bool nobodyToAnswer()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

bool answered(const MessageBoxService::Request &req, int *answer)
{
    MessageBoxService::Responder responder;
    {
        QMutexLocker lock(&g_mutex);
        g_history << req;
        if (g_history.size() > MessageBoxService::HistoryLimit)
            g_history.remove(0, g_history.size() - MessageBoxService::HistoryLimit);
        responder = g_responder;
    }
    if (responder) {
        *answer = responder(req);
        return true;
    }
    if (nobodyToAnswer()) {
        if (!req.customButtons.isEmpty())
            *answer = 0;
        else if (req.defaultButton != QMessageBox::NoButton)
            *answer = req.defaultButton;
        else
            *answer = (req.buttons & QMessageBox::Ok) ? QMessageBox::Ok
                    : (req.buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::NoButton;
        return true;
    }
    return false;
}
} // namespace

QMessageBox::StandardButton MessageBoxService::show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    const Request req{icon, title, text, buttons, defaultButton, {}};
    int answer = 0;
    if (answered(req, &answer))
        return QMessageBox::StandardButton(answer);
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

int MessageBoxService::showCustom(QWidget *parent, QMessageBox::Icon icon, const QString &title,
    const QString &text, const QStringList &buttonTexts, int defaultIndex)
{
    const Request req{icon, title, text, QMessageBox::NoButton, QMessageBox::NoButton, buttonTexts};
    int answer = 0;
    if (answered(req, &answer))
        return answer;
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (const QString &t : buttonTexts)
        buttons << box.addButton(t, QMessageBox::ActionRole);
    if (defaultIndex >= 0 && defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex]);
    box.exec();
    return buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
}

QMessageBox::StandardButton MessageBoxService::information(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return show(parent, QMessageBox::Information, title, text, buttons, def);
}

QMessageBox::StandardButton MessageBoxService::warning(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return show(parent, QMessageBox::Warning, title, text, buttons, def);
}

QMessageBox::StandardButton MessageBoxService::critical(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return show(parent, QMessageBox::Critical, title, text, buttons, def);
}

QMessageBox::StandardButton MessageBoxService::question(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return show(parent, QMessageBox::Question, title, text, buttons, def);
}

void MessageBoxService::setResponder(Responder responder)
{
    QMutexLocker lock(&g_mutex);
    g_responder = std::move(responder);
}

void MessageBoxService::clearResponder()
{
    QMutexLocker lock(&g_mutex);
    g_responder = nullptr;
}

QList<MessageBoxService::Request> MessageBoxService::history()
{
    QMutexLocker lock(&g_mutex);
    return g_history;
}

void MessageBoxService::clearHistory()
{
    QMutexLocker lock(&g_mutex);
    g_history.clear();
}
