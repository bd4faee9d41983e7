#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class PrintTextDisplay;
class QLabel;
class QStackedWidget;
class QWidget;
class SysPara;

// The print commands of the main screen and the print state they own: start (checks, render,
// width and print-time checks, hand-over, print command 1), pause/resume (print command 2 both
// ways) and stop (print commands from printCtrl2 and 0), and the opening of a dot-picture
// message. All of them do nothing while the reclaim tank is not open. Lives as long as the
// screen; GUI thread only. Its texts are the main screen's (translation context MainWindow).
//
//   state     printOn  printRunning  FPGA print command
//   stopped   false    false         0
//   printing  true     true          1
//   paused    true     false         2
class PrintController : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Printing, Paused };
    Q_ENUM(State)

    // What the commands reach on the main screen. Pointers may be null, functions empty.
    struct Screen {
        bool *messageChanged = nullptr;
        int *textChanges = nullptr;                 // text edits since the last font-width update
        QWidget *dialogParent = nullptr;
        QAbstractButton *startButton = nullptr;
        QAbstractButton *pauseButton = nullptr;
        QLabel *colDelayLabel = nullptr;
        std::function<void()> previewPressed;       // render, text and dot-picture modes
        std::function<void()> previewScene;         // render, scene mode
        std::function<int()> sendPrintData;         // hand-over; -1 when the print parameters were refused
        std::function<void(const QString &)> setRunStatus;   // the status line
        std::function<void(bool)> enableReclaimCtrlButton;
        std::function<void()> updatePrintDisplayLabel;
        std::function<void(unsigned)> autoUpdateFontWidth;
        std::function<QString()> messageText;       // the editor's plain text
        std::function<void()> clearTankTest;        // the reclaim-tank test step back to 0
        // Dot-picture open: load the picture into the picture widget, show the file name,
        // tell the pages a message was opened.
        std::function<void(const QString &hostPath)> loadPicture;
        std::function<void(const QString &fileName)> showFileName;
        std::function<void()> openFileChange;
        PrintTextDisplay *preview = nullptr;
        QStackedWidget *textPages = nullptr;        // shows previewPage after a picture is opened
        QWidget *previewPage = nullptr;
    };

    // store may be null until bindSysPara(); the commands then do nothing.
    explicit PrintController(SysPara *store, Screen screen, QObject *parent = nullptr);
    void bindSysPara(SysPara *store) { m_store = store; }

    State state() const { return m_state; }
    bool printOn() const { return m_state != State::Stopped; }        // running or paused
    bool printRunning() const { return m_state == State::Printing; }  // running, not paused
    // The print state others see (the Modbus status block, the control loop): 1 printing,
    // 2 paused, 3 stopped.
    int printStatus() const;
    // Takes a state as given, with no command: rigs that stand in for the commands use it.
    void setState(State state);

    void start();
    void pause();
    void stop();
    // A dot-picture message (".png"); panelPath is a panel path.
    void openPicture(const QString &panelPath);

    // Time to print the message in ms, for delay triggering counted from start to start.
    static int printTimeMs(int rows, int printModeReg, quint32 colDelay, int colRepeatCnt, int printWidth,
                           int divideRatio);

    // Texts of the pause button.
    static const char *const PausedText;     // "暂停打印\n停止高压"
    static const char *const RunningText;    // "继续打印\n保持高压"

signals:
    void stateChanged(PrintController::State state);

private:
    bool tankOpen() const;
    void runStatus(const QString &text);
    void randomExportPrompt();
    bool fitsBuffer();
    bool fitsTriggerInterval();

    SysPara *m_store;
    Screen m_screen;
    State m_state = State::Stopped;
};
