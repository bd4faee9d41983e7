#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// Every modal message box of the program goes through here, so tests can answer them. The
// boxes themselves are shown by the presenter the interface installs at start-up; without one
// (tests, offscreen) a box is answered with its default.
class MessageBoxService {
public:
    // The values are the toolkit's own, so a presenter passes them on unchanged.
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    enum StandardButton {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        Yes = 0x00004000,
        No = 0x00010000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Apply = 0x02000000,
    };
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    struct Request {
        Icon icon;
        QString title;
        QString text;
        StandardButtons buttons;
        StandardButton defaultButton;
        QStringList customButtons;   // boxes with buttons of their own text
        int defaultIndex = 0;        // of the custom buttons
    };
    // Returns the pressed standard button, or for custom buttons their index.
    using Responder = std::function<int(const Request &)>;

    // Shows a box on the screen and returns as a Responder does (-1: a custom box was closed).
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual int present(QObject *parent, const Request &request) = 0;
    };

    // parent: the object the box belongs to (the box goes over its window), or none.
    static StandardButton information(QObject *parent, const QString &title, const QString &text,
        StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton warning(QObject *parent, const QString &title, const QString &text,
        StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton critical(QObject *parent, const QString &title, const QString &text,
        StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton question(QObject *parent, const QString &title, const QString &text,
        StandardButtons buttons = StandardButtons(Yes) | No, StandardButton defaultButton = NoButton);
    static StandardButton show(QObject *parent, Icon icon, const QString &title, const QString &text,
        StandardButtons buttons, StandardButton defaultButton);
    // A box with buttons of given texts; returns the index of the one pressed (-1 when closed).
    static int showCustom(QObject *parent, Icon icon, const QString &title, const QString &text,
        const QStringList &buttonTexts, int defaultIndex = 0);

    // The interface's presenter (not owned; null takes it away).
    static void setPresenter(Presenter *presenter);

    // Tests: answer boxes without showing them. The latest HistoryLimit boxes are kept in
    // the history, oldest first; older ones are dropped, so a long run does not grow.
    static constexpr int HistoryLimit = 64;
    static void setResponder(Responder responder);
    static void clearResponder();
    static QList<Request> history();
    static void clearHistory();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MessageBoxService::StandardButtons)
