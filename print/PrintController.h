#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QAbstractButton;
class PrintTextDisplay;
class QLabel;
class QStackedWidget;
class QWidget;
class SysPara;

// The print commands of the main screen: start (checks, render, width and print-time checks,
// hand-over, print command 1), pause/resume (print command 2 both ways) and stop (print
// commands from printCtrl2 and 0), and the opening of a dot-picture message. All of them do
// nothing while the reclaim tank is not open. GUI thread only.
//
//   state     printOn  printRunning  FPGA print command
//   stopped   false    false         0
//   printing  true     true          1
//   paused    true     false         2
class PrintController {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What the commands reach on the main screen. Pointers may be null, functions empty.
    struct Screen {
        bool *printOn = nullptr;
        bool *printRunning = nullptr;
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

    PrintController(SysPara *store, Screen screen);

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

private:
    bool tankOpen() const;
    void runStatus(const QString &text);
    void randomExportPrompt();
    bool fitsBuffer();
    bool fitsTriggerInterval();

    SysPara *m_store;
    Screen m_screen;
};
