/*
 * Holds plain pointers to the widgets of the main print screen, so that code showing machine state
 * can reach them without including the generated form header. All of them are null until fill()
 * has run. Copying the struct copies pointers only, so both copies refer to the same widgets.
 */
#pragma once

// Forward declarations are enough for pointer fields; a source file that calls a widget's methods
// must include that widget's header itself.
class PrintTextDisplay;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace Ui {
// The form class generated from the .ui file, a different type from the page class MainWindow
// outside this namespace.
class MainWindow;
}

// The widgets of the main print screen's form that the machine parts show their state in,
// taken from the page's form.
struct ScreenWidgets {
    // Lamps.
    QLabel *labelStatusInkSwint = nullptr;
    QLabel *labelStatusHDINT = nullptr;
    QLabel *labelStatusInkLeak = nullptr;
    QLabel *labelStatusInkWaterLevel = nullptr;
    QLabel *labelStatusSolvLevelWarn = nullptr;
    QLabel *labelStatusRecycleWarn = nullptr;
    QLabel *labelStatusViscosityWarn = nullptr;
    QLabel *labelStatusChargefault = nullptr;
    QLabel *labelStatusHighVoltageFault = nullptr;
    // Status line, counts, readings.
    QLabel *labelRunStatus = nullptr;
    QLabel *labelProductCnt = nullptr;
    QLabel *labelTotalProductCnt = nullptr;
    QLabel *labPress = nullptr;
    QLabel *labViso = nullptr;
    QLabel *labPosition = nullptr;
    QLabel *labOscVol = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *labelFpgaVersionNum = nullptr;
    QLabel *labelXFileName = nullptr;
    QLabel *labelSynRate = nullptr;
    QLabel *labelSynColDelay = nullptr;
    QLabel *labelCurrentTime = nullptr;
    QLabel *labDate = nullptr;
    QLabel *labelReclaimStatus = nullptr;
    // Buttons.
    QPushButton *pushButtonGetData = nullptr;
    QPushButton *pushButtonReclaimTanOpen = nullptr;
    QPushButton *pushButtonReclaimTankClose = nullptr;
    QPushButton *pushButtonStartPrint = nullptr;
    QPushButton *pushButtonStopPrint = nullptr;
    QPushButton *pushButtonPausePrint = nullptr;
    QPushButton *pushButtonStart = nullptr;
    QPushButton *pushButtonCleanUP = nullptr;
    // Pages.
    QStackedWidget *stackedWidgetText = nullptr;
    QStackedWidget *stackedWidgetOption = nullptr;
    QWidget *pageTextEdit = nullptr;
    QWidget *pagePrintTextDisplay = nullptr;
    QWidget *fileSceneViewer = nullptr;
    QWidget *textEditOption = nullptr;
    QWidget *senceEditOption = nullptr;
    PrintTextDisplay *widgetPrintTextDisplay = nullptr;

    // Overwrites every field, so it can be called again with another form; nothing from the
    // earlier one remains.
    void fill(const Ui::MainWindow &form);
};
