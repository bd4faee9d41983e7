#pragma once

#include "input/InputMethodClient.h"
#include "core/ParaSettingUI.h"
#include "machine/PrintJob.h"
#include "print/TextRenderer.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class PicScene;
class SceneEditOption;
class QLabel;
class QTextCharFormat;
class QTimer;
class PrintTextDisplay;
class MyTextEdit;
class PicWidget;
class ScreenParts;
class QBarCode;
class dlgQrCode;
class DateRefresh;
class MainScreenPrintData;
class OperatorBoxes;
class PrintDataSource;
class RemoteContent;
class ReclaimTank;
class ShutDownSequence;
class Interlocks;

namespace Ui {
class MainWindow;
}

// The main print screen, tab 0 of the top-level window: the editors of the three edit modes,
// the preview, the print buttons, the reclaim-tank controls, the counters, the fault lamps,
// the ink-system readings, the run-status line and the clock.
class MainWindow : public QWidget, public ParaSettingUI, public InputMethodClient {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void bindSysPara(SysPara *p);
    // The machine's sequences: the reclaim tank the tank buttons command, the power-off asked
    // and shown here, the interlocks the status refresh runs.
    void bindSequences(ReclaimTank *tank, ShutDownSequence *shutDown, Interlocks *interlocks);
    void updateSysParaToUI();
    void SetEditMode(int);
    QObject *getTexteditOption() const;
    PicScene *getPicScene() const { return picScene; }
    SceneEditOption *sceneEditOption() const;

    // Builds the glyph strip of every print variable (text and scene renderers).
    void generateCharRamData();

    MyTextEdit *textEditor() const;
    PicWidget *picWidget() const;     // the dot-picture message of picture mode
    PrintTextDisplay *printTextDisplay() const;

    // Controls of the text panel that follow the character format at the cursor; the panel
    // hands them over when it is bound (its font-size and font-family labels, bold box, and
    // its "apply the panel's font" operation).
    struct FontControls {
        QLabel *fontSize = nullptr;
        QLabel *fontFamily = nullptr;
        QCheckBox *bold = nullptr;
        std::function<void()> setFontFormat;
        std::function<void(int)> barcodeFontSize;   // the barcode dialog's font size
    };
    void setFontControls(const FontControls &controls) { fontControls = controls; }
    // Stops the on-screen keyboard's backspace repeat (set by the input method).
    void setKeyRepeatStop(std::function<void()> stop) override { keyRepeatStop = std::move(stop); }

    // Text changes since the last automatic font-width update.
    static int numOfTextChange;

    // The print job the print buttons command: the machine's once bound, until then the
    // page's own (a page on its own). printOn and printRunning read its state.
    PrintJob *printJob() const { return m_job.data(); }
    void bindPrintJob(PrintJob *job);
    // What the print job asks of this page.
    PrintDataSource *printDataSource() const;
    bool printOn() const { return m_job->printOn(); }
    bool printRunning() const { return m_job->printRunning(); }

    // State of the page (read and written by the print road and the reclaim tank's air purge).
    bool messageChanged = true;
    bool previewBusy = false;

public slots:
    void changeEditMode(int);
    void changeTxtMode(QString);
    void onInkJetPrinterCurrentChanged(int index);
    void SetMainTabEdit(int);
    void SendPrintDataToFpga(unsigned char alterEnable);
    void ontextEdittextChanged();
    void onTextEditCursorPositionChanged();
    void on_pushButtonCleanUP_pressed();

    // Rendering of the current message and the print commands.
    void PreviewPressed();
    void onPreviewScene();
    void onPushButtonPreviewPressed();
    void on_pushButtonStartPrint_pressed();
    void on_pushButtonPausePrint_pressed();
    void on_pushButtonStopPrint_pressed();
    void openPicFIleOpen(QString filePath, bool insertFlag);

    // Status, faults and lamps.
    int getCurrPrintStatus();
    void setRunStatus(QString text);
    void updatePrintDisplayLabel();
    void updateTotalCnt(int);
    void alterDataPrint(unsigned char);
    void on_pushButtonGetData_pressed();
    void ShowWarnningText1(QString title, QString body);
    void onStatusHighVoltageFault();
    void onStatusInkLeak();
    void onStatusInkSwint();
    void onStatusInkWaterLevel();
    void onStatusRecycleWarn();
    void onStatusSolvLevelWarn();
    void onStatusViscosityWarn();
    void onStatusChargefault();
    void onLabelFaultRusumePressed();
    void RefreshStatusLight();
    void updateSysStatusToUI();
    bool updatePhaseIndicatorLight();

    // Reclaim tank, air purge, counters, clock.
    void resetReclaimCtrlButtonText();
    void enableReclaimCtrlButton(bool on);
    void onEnableReclaimCtrlButton(bool on);
    void enablePrintButton(bool on);
    void enablePushButtonStart(bool on);
    void on_pushButtonReclaimTankClose_pressed();
    void on_pushButtonReclaimTanOpen_pressed();
    void reclaimTanOpen();
    void onReclainTankPositionChanged(int value);
    void airPushingProcess();
    void Test_Start_Stop();
    void onLabelProductCntPressed();
    void onLabelTotalProductCntPressed();
    void onPushButtonCNTResetNowPressed();
    void on_bottonEditText_pressed();
    void on_pushButtonReduceTextDisplay_pressed();
    void on_pushButtonEnlargeTextDisplay_pressed();
    void displayTime();

    // Shut-down.
    void on_pushButtonPowerOff_pressed();
    void _on_pushButtonPowerOff_pressed(bool notice);
    void checkForPowerOff();

    // Date, expiry, shift and code elements, and the periodic check of the control loop.
    void ExpiryDotUpdate(char kind);
    void onUpdateDispQRCode(int type);
    void CheckStatus(int Flag);
    void onEditBarCode();
    void onBarCodeClose();
    void onEditQRCode();
    void onQRCodeClose();
    void onGenerateQRCode(QString strData);

    // Data from the production server and a Modbus master, and the time in the code.
    void JSON_UpdateDATA();
    void modbusUpdateQRCode();
    void UpdateDateTimeQRCode(QString time);

public:
    // The page's own barcode and 2-D code dialogs and its date and code refresh.
    QBarCode *barCodeDialog() const { return barCode; }
    dlgQrCode *qrCodeDialog() const { return qrCode; }
    DateRefresh *dateRefresher() const { return dateRefresh; }

    // Speed figures of the status line.
    int getMaxSpeedCalcPara();
    int calculateMaxSpeed(int v);
    // Status, reclaim tank, counters and shut-down of this page.
    ScreenParts *screenParts() const { return parts; }
    // The page's form, for its parts.
    const Ui::MainWindow &form() const { return *ui; }

    // Completion of the code records (their size from the 2-D code options) and of the date
    // records (from the editor's element tags, then drawn); each returns the records done.
    int searchQrVar();
    int searchExpiryVar();

signals:
    void openFileChange();
    void openCurrFile(QString);
    void InkjetCleanUP();
    void ShowWarnningText(QString, QString);
    void repeatInitedPid();
    void clearPressureFault();
    void setCNT1Select(bool);
    void setCNT2Select(bool);
    void setCNT3Select(bool);
    void getJSONData();
    void scenefileOpen(QString, bool);
    void setDisableAll();
    void autoUpdateFontWidthByMainWindow(unsigned int);
    // Declared for the top-level window's connections; never emitted.
    void setMainTabNow(int);
    void editItemMode();
    void pushButtonStartPressed(bool);

private:
    Ui::MainWindow *ui;
    int m_shownEditMode = -1;           // the edit mode the page was last switched to
    QTimer *clockTimer = nullptr;       // 1 s clock
    QTimer *purgeTimer = nullptr;       // 100 ms air purge
    QTimer *showItemTimer = nullptr;    // conditional scene items; never started
    PicScene *picScene = nullptr;       // the live scene of scene messages
    ScreenParts *parts = nullptr;       // status, reclaim tank, counters, shut-down
    QBarCode *barCode = nullptr;        // top-level dialogs without parent, owned here
    dlgQrCode *qrCode = nullptr;
    DateRefresh *dateRefresh = nullptr;
    RemoteContent *remoteContent = nullptr;

    void chooseButtonFaces();
    void writeHiddenModeByte();
    // The hand-over of SendPrintDataToFpga; -1 when the print parameters were refused.
    int handOverPrintData();
    // What the renderer and the print commands reach on this page.
    TextRenderer::Screen renderScreen();
    void connectPrintJob();
    // What the date and code refresh reaches on this page.
    void bindRefresh();

    FontControls fontControls;
    std::function<void()> keyRepeatStop;
    bool m_widthPause = false;   // the pause after a text grown past the buffer is running
    std::unique_ptr<MainScreenPrintData> m_printData;
    std::unique_ptr<OperatorBoxes> m_ownBoxes;
    std::unique_ptr<PrintJob> m_ownJob;
    QPointer<PrintJob> m_job;
};
