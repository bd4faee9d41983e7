#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every modal message box of the program goes through here, so tests can answer them.
class MessageBoxService {
public:
    struct Request {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QStringList customButtons;   // boxes with buttons of their own text
    };
    // Returns the pressed standard button, or for custom buttons their index.
    using Responder = std::function<int(const Request &)>;

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    // A box with buttons of given texts; returns the index of the one pressed (-1 when closed).
    static int showCustom(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        const QStringList &buttonTexts, int defaultIndex = 0);

    // Tests: answer boxes without showing them. The latest HistoryLimit boxes are kept in
    // the history, oldest first; older ones are dropped, so a long run does not grow.
    static constexpr int HistoryLimit = 64;
    static void setResponder(Responder responder);
    static void clearResponder();
    static QList<Request> history();
    static void clearHistory();
};
