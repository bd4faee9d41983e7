/*
 * Funnels message boxes into one function, answer(). The calls named after an icon go through
 * show(), while showCustom() passes its button texts directly. answer() records the request, then
 * takes the first that applies: the responder, the default answer when nobody can press a button
 * or no presenter is set, or the presenter. Responder, presenter and history are shared by the
 * whole process and guarded by one mutex.
 */
#include "platform/MessageBoxService.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutex>

namespace {
QMutex g_mutex;
MessageBoxService::Responder g_responder;
MessageBoxService::Presenter *g_presenter = nullptr;
QList<MessageBoxService::Request> g_history;

// Without a person in front of it (offscreen, tests without a responder) a box must not wait.
bool nobodyToAnswer()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

int defaultAnswer(const MessageBoxService::Request &req)
{
    if (!req.customButtons.isEmpty())
        return 0;
    if (req.defaultButton != MessageBoxService::NoButton)
        return req.defaultButton;
    // Without a named default, Ok wins over Yes: the Yes and No of question() give Yes, while a
    // Save and Cancel box gives NoButton.
    return (req.buttons & MessageBoxService::Ok)    ? MessageBoxService::Ok
         : (req.buttons & MessageBoxService::Yes) ? MessageBoxService::Yes
                                                   : MessageBoxService::NoButton;
}

int answer(QObject *parent, const MessageBoxService::Request &req)
{
    MessageBoxService::Responder responder;
    MessageBoxService::Presenter *presenter = nullptr;
    {
        // The lock covers only the history and the two copies. The responder or presenter runs
        // after it is released, since it may open another box or call clearResponder(), which
        // would deadlock on this non-recursive mutex.
        QMutexLocker lock(&g_mutex);
        g_history << req;
        // Trims from the front, where the oldest are: at 65 entries, 65 - 64 = 1 is removed.
        if (g_history.size() > MessageBoxService::HistoryLimit)
            g_history.remove(0, g_history.size() - MessageBoxService::HistoryLimit);
        responder = g_responder;
        presenter = g_presenter;
    }
    if (responder)
        return responder(req);
    if (nobodyToAnswer())
        return defaultAnswer(req);
    if (!presenter) {
        qWarning() << "message box without a presenter, answered with its default:" << req.title << req.text;
        return defaultAnswer(req);
    }
    return presenter->present(parent, req);
}
} // namespace

MessageBoxService::StandardButton MessageBoxService::show(QObject *parent, Icon icon, const QString &title,
    const QString &text, StandardButtons buttons, StandardButton defaultButton)
{
    // The int is cast back unchecked, so for these boxes a responder must return a StandardButton
    // value, not an index.
    return StandardButton(answer(parent, Request{icon, title, text, buttons, defaultButton, {}}));
}

int MessageBoxService::showCustom(QObject *parent, Icon icon, const QString &title, const QString &text,
    const QStringList &buttonTexts, int defaultIndex)
{
    return answer(parent, Request{icon, title, text, NoButton, NoButton, buttonTexts, defaultIndex});
}

MessageBoxService::StandardButton MessageBoxService::information(QObject *parent, const QString &title,
    const QString &text, StandardButtons buttons, StandardButton def)
{
    return show(parent, Information, title, text, buttons, def);
}

MessageBoxService::StandardButton MessageBoxService::warning(QObject *parent, const QString &title,
    const QString &text, StandardButtons buttons, StandardButton def)
{
    return show(parent, Warning, title, text, buttons, def);
}

MessageBoxService::StandardButton MessageBoxService::critical(QObject *parent, const QString &title,
    const QString &text, StandardButtons buttons, StandardButton def)
{
    return show(parent, Critical, title, text, buttons, def);
}

MessageBoxService::StandardButton MessageBoxService::question(QObject *parent, const QString &title,
    const QString &text, StandardButtons buttons, StandardButton def)
{
    return show(parent, Question, title, text, buttons, def);
}

// answer() uses its copy of the pointer after unlocking, so the presenter must outlive any box it
// is still showing.
void MessageBoxService::setPresenter(Presenter *presenter)
{
    QMutexLocker lock(&g_mutex);
    g_presenter = presenter;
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

// Returns a copy, so the caller can walk it while further boxes are recorded.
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
