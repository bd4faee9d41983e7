#pragma once

#include "machine/PrintDataSource.h"

#include <QString>
#include <functional>

class QAbstractButton;
class PrintTextDisplay;
class QLabel;
class QStackedWidget;
class QWidget;
class SysPara;

// The main screen as the print job's data source: renders and hands over the editor's
// message, shows each command's outcome on the print buttons, and opens a dot-picture
// message. GUI thread only. Its texts are the main screen's (translation context MainWindow).
class MainScreenPrintData : public PrintDataSource {
public:
    // What it reaches on the main screen. Pointers may be null, functions empty.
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
        std::function<void(bool)> enableReclaimCtrlButton;
        std::function<void()> updatePrintDisplayLabel;
        std::function<void(unsigned)> autoUpdateFontWidth;
        std::function<QString()> messageText;       // the editor's plain text
        std::function<void()> clearTankTest;        // the reclaim-tank test step back to 0
        std::function<void()> stopRequested;
        // Dot-picture open: load the picture into the picture widget, show the file name,
        // tell the pages a message was opened.
        std::function<void(const QString &hostPath)> loadPicture;
        std::function<void(const QString &fileName)> showFileName;
        std::function<void()> openFileChange;
        PrintTextDisplay *preview = nullptr;
        QStackedWidget *textPages = nullptr;        // shows previewPage after a picture is opened
        QWidget *previewPage = nullptr;
    };

    // store may be null until bindSysPara().
    MainScreenPrintData(SysPara *store, Screen screen);
    void bindSysPara(SysPara *store) { m_store = store; }

    void clearTankTest() override;
    void renderMessage(bool scene) override;
    int textChanges() const override;
    void updateFontWidth(unsigned printWidth) override;
    int bufferColumns() const override;
    int handOver() override;
    QString messageText() const override;
    void stopRequested() override;
    void showStarted() override;
    void showPaused(bool running) override;
    void showStopped() override;

    // A dot-picture message (".png"); panelPath is a panel path.
    void openPicture(const QString &panelPath);

    // Texts of the pause button.
    static const char *const PausedText;     // "暂停打印\n停止高压"
    static const char *const RunningText;    // "继续打印\n保持高压"

private:
    SysPara *m_store;
    Screen m_screen;
};
