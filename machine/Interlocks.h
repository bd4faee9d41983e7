#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class ReclaimTank;
class SysPara;

// The interlocks that follow the head cover, the tank and the fault word: the high voltage
// comes on when the cover closes with the tank open and when the tank opens with the cover
// closed; a full ink tank shuts the mix valve; a high-voltage fault pauses printing (and
// latches) and, with the option, closes the tank. The status refresh of the main screen runs
// them, while that screen is shown.
class Interlocks : public QObject {
    Q_OBJECT
public:
    struct Screen {
        std::function<void()> pausePrint;
        std::function<void(const QString &)> setRunStatus;
        std::function<void(const QString &)> setWarningTitle;
    };

    Interlocks(SysPara *sp, ReclaimTank *tank, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // Every refresh: the high voltage on the cover's close and the tank's arrival open.
    void coverAndTank();
    // A new fault word: the mix valve and the high-voltage fault.
    void faultsChanged(quint8 bits, bool printing);

private:
    void setRunStatus(const QString &text);

    SysPara *m_sp;
    ReclaimTank *m_tank;
    Screen m_screen;
    bool m_coverClosed = false;   // at the last refresh
    bool m_tankWasOpen = false;   // at the last refresh
};
