/*
 * Copies widget pointers from the generated form into the plain struct that the machine parts use,
 * each field taking the form's widget of the same name. No widget is created or owned here, so the
 * pointers hold only as long as the form's widgets exist.
 */
#include "print/ScreenWidgets.h"

#include "print/PrintTextDisplay.h"

#include "ui_mainwindow.h"

// The form's setupUi() must have run first, because the generated class sets its pointers there. A
// field added to the struct needs its own line here, or it stays null.
void ScreenWidgets::fill(const Ui::MainWindow &form)
{
    labelStatusInkSwint = form.labelStatusInkSwint;
    labelStatusHDINT = form.labelStatusHDINT;
    labelStatusInkLeak = form.labelStatusInkLeak;
    labelStatusInkWaterLevel = form.labelStatusInkWaterLevel;
    labelStatusSolvLevelWarn = form.labelStatusSolvLevelWarn;
    labelStatusRecycleWarn = form.labelStatusRecycleWarn;
    labelStatusViscosityWarn = form.labelStatusViscosityWarn;
    labelStatusChargefault = form.labelStatusChargefault;
    labelStatusHighVoltageFault = form.labelStatusHighVoltageFault;
    labelRunStatus = form.labelRunStatus;
    labelProductCnt = form.labelProductCnt;
    labelTotalProductCnt = form.labelTotalProductCnt;
    labPress = form.labPress;
    labViso = form.labViso;
    labPosition = form.labPosition;
    labOscVol = form.labOscVol;
    label_11 = form.label_11;
    labelFpgaVersionNum = form.labelFpgaVersionNum;
    labelXFileName = form.labelXFileName;
    labelSynRate = form.labelSynRate;
    labelSynColDelay = form.labelSynColDelay;
    labelCurrentTime = form.labelCurrentTime;
    labDate = form.labDate;
    labelReclaimStatus = form.labelReclaimStatus;
    pushButtonGetData = form.pushButtonGetData;
    pushButtonReclaimTanOpen = form.pushButtonReclaimTanOpen;
    pushButtonReclaimTankClose = form.pushButtonReclaimTankClose;
    pushButtonStartPrint = form.pushButtonStartPrint;
    pushButtonStopPrint = form.pushButtonStopPrint;
    pushButtonPausePrint = form.pushButtonPausePrint;
    pushButtonStart = form.pushButtonStart;
    pushButtonCleanUP = form.pushButtonCleanUP;
    stackedWidgetText = form.stackedWidgetText;
    stackedWidgetOption = form.stackedWidgetOption;
    pageTextEdit = form.pageTextEdit;
    pagePrintTextDisplay = form.pagePrintTextDisplay;
    fileSceneViewer = form.fileSceneViewer;
    textEditOption = form.textEditOption;
    senceEditOption = form.senceEditOption;
    // The form has to declare this widget as PrintTextDisplay or a class derived from it; a plain
    // QWidget pointer would not convert.
    widgetPrintTextDisplay = form.widgetPrintTextDisplay;
}
