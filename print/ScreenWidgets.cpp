#include "print/ScreenWidgets.h"

#include "print/PrintTextDisplay.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {
template <typename T>
bool lookUp(QWidget *page, T *&widget, const char *name)
{
    widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "main screen form has no" << name;
    return widget != nullptr;
}
} // namespace

#define TARVEL_FIND(name) ok = lookUp(page, name, #name) && ok

bool ScreenWidgets::find(QWidget *page)
{
    bool ok = true;
    TARVEL_FIND(labelStatusInkSwint);
    TARVEL_FIND(labelStatusHDINT);
    TARVEL_FIND(labelStatusInkLeak);
    TARVEL_FIND(labelStatusInkWaterLevel);
    TARVEL_FIND(labelStatusSolvLevelWarn);
    TARVEL_FIND(labelStatusRecycleWarn);
    TARVEL_FIND(labelStatusViscosityWarn);
    TARVEL_FIND(labelStatusChargefault);
    TARVEL_FIND(labelStatusHighVoltageFault);
    TARVEL_FIND(labelRunStatus);
    TARVEL_FIND(labelProductCnt);
    TARVEL_FIND(labelTotalProductCnt);
    TARVEL_FIND(labPress);
    TARVEL_FIND(labViso);
    TARVEL_FIND(labPosition);
    TARVEL_FIND(labOscVol);
    TARVEL_FIND(label_11);
    TARVEL_FIND(labelFpgaVersionNum);
    TARVEL_FIND(labelXFileName);
    TARVEL_FIND(labelSynRate);
    TARVEL_FIND(labelSynColDelay);
    TARVEL_FIND(labelCurrentTime);
    TARVEL_FIND(labDate);
    TARVEL_FIND(labelReclaimStatus);
    TARVEL_FIND(pushButtonGetData);
    TARVEL_FIND(pushButtonReclaimTanOpen);
    TARVEL_FIND(pushButtonReclaimTankClose);
    TARVEL_FIND(pushButtonStartPrint);
    TARVEL_FIND(pushButtonStopPrint);
    TARVEL_FIND(pushButtonPausePrint);
    TARVEL_FIND(pushButtonStart);
    TARVEL_FIND(pushButtonCleanUP);
    TARVEL_FIND(stackedWidgetText);
    TARVEL_FIND(stackedWidgetOption);
    TARVEL_FIND(pageTextEdit);
    TARVEL_FIND(pagePrintTextDisplay);
    TARVEL_FIND(fileSceneViewer);
    TARVEL_FIND(textEditOption);
    TARVEL_FIND(senceEditOption);
    TARVEL_FIND(widgetPrintTextDisplay);
    return ok;
}

#undef TARVEL_FIND
