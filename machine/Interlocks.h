#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class MachineCommands;
class ReclaimTank;
class SysPara;

// The interlocks that follow the head cover, the tank and the fault word: the high voltage
// comes on when the cover closes with the tank open and when the tank opens with the cover
// closed; a full ink tank shuts the mix valve; a high-voltage fault pauses printing (and
// latches) and, with the option, closes the tank. The machine runs them on the status refresh
// while the main screen is shown. The high-voltage fault's pause and tank close are posted:
// they run from the event loop after the tick that saw the fault.
class Interlocks : public QObject {
    Q_OBJECT
public:
    struct Screen {
        std::function<void(const QString &)> setRunStatus;
        std::function<void(const QString &)> setWarningTitle;
    };

    Interlocks(SysPara *sp, ReclaimTank *tank, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }
    // Where the pause goes, not owned; null drops it.
    void setCommands(MachineCommands *commands) { m_commands = commands; }

    // One status refresh: the cover and tank, then a fault word that differs from the one the
    // last refresh saw.
    void refresh(bool printing);

    // Every refresh: the high voltage on the cover's close and the tank's arrival open.
    void coverAndTank();
    // A new fault word: the mix valve at once; a high-voltage fault's pause and close posted.
    void faultsChanged(quint8 bits, bool printing);

private:
    void highVoltageFault(bool printing);
    void setRunStatus(const QString &text);

    SysPara *m_sp;
    ReclaimTank *m_tank;
    Screen m_screen;
    MachineCommands *m_commands = nullptr;
    int m_bitsSeen = 0;           // the fault word at the last refresh
    bool m_coverClosed = false;   // at the last refresh
    bool m_tankWasOpen = false;   // at the last refresh
};
