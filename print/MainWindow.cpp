/*
 * Ties the widgets of the main print page to the objects that do its work: the constructor builds
 * them and gives them callbacks into the page, and most methods just forward to them. A message
 * goes from the editor or scene through a renderer, which calls back for dates and codes, and then
 * through PrintData for the hand-over. Print commands go to m_job, at first the page's own job and
 * later one bound from outside. The parameter store arrives through bindSysPara(), and many entry
 * points return early while it is null.
 */
#include "print/RemoteContent.h"
#include "print/MainWindow.h"
#include "print/MainScreenPrintData.h"
#include "window/OperatorBoxes.h"

#include "ui_mainwindow.h"

#include "core/DevOp.h"
#include "core/Public.h"
#include "core/SysPara.h"
#include "editors/MyView.h"
#include "editors/PicScene.h"
#include "editors/SceneEditOption.h"
#include "input/ClickLabel.h"
#include "editors/PicWidget.h"
#include "editors/TextEditOption.h"
#include "editors/TextMessageDocument.h"
#include "machine/ReclaimTank.h"
#include "machine/ShutDownSequence.h"
#include "print/CharRamData.h"
#include "print/DateRefresh.h"
#include "platform/MySleep.h"
#include "print/MyTextEdit.h"
#include "print/PrintData.h"
#include "print/PrintTextDisplay.h"
#include "print/QBarCode.h"
#include "print/dlgQrCode.h"
#include "print/PageControls.h"
#include "print/ReclaimTankPanel.h"
#include "print/SceneRenderer.h"
#include "print/ScreenParts.h"
#include "print/SpeedFigures.h"
#include "print/StatusDisplay.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Edits since the last font-width update. ontextEdittextChanged() raises it, and the print data
// source clears it through the pointer it gets in the constructor. Being static, it is shared by
// all pages of this class.
int MainWindow::numOfTextChange = 0;

namespace {
enum : int { HiddenBlockAddr = 0xA4B0 };

void setButtonColour(QPushButton *button, const QColor &colour)
{
    // The palette is copied, changed in one role and set back, so the button's other colours stay
    // as they were.
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    button->setPalette(pal);
}
} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent), ui(new Ui::MainWindow)
{
    // setupUi() also connects slots by name. That is why on_pushButtonStartPrint_pressed() and its
    // like have no connect() here; renaming such a slot or its widget breaks the link without a
    // compile error.
    ui->setupUi(this);
    // These numbers follow the order of the pages in the form, so moving a page there changes what
    // is shown first. Later switches name the page widget instead.
    ui->stackedWidgetOption->setCurrentIndex(1);
    ui->stackedWidgetText->setCurrentIndex(3);

    // The font is set before the editor's signals are connected, so this change does not run the
    // page's own handlers while the page is half built.
    QFont font = ui->textEdit->font();
    font.setPixelSize(12);
    ui->textEdit->setFont(font);
    previewBusy = false;

    // The text editor panel works on the page's editor and stacks.
    ui->textEditOption->bindText(ui->textEdit);
    ui->textEditOption->bindPicWidget(ui->PicWidgetDisp);
    ui->textEditOption->bindStackWidget(ui->stackedWidgetOption, ui->stackedWidgetText);
    setFontControls({ui->textEditOption->getLabelFontSize(), ui->textEditOption->getLabelFontFamily(),
                     ui->textEditOption->getCheckBoxBold(), [this] { ui->textEditOption->setFontFormat(); }, {}});

    setButtonColour(ui->pushButtonStartPrint, QColor(0, 200, 0));
    setButtonColour(ui->pushButtonStopPrint, QColor(220, 0, 0));
    setButtonColour(ui->pushButtonPausePrint, QColor(255, 165, 0));
    setButtonColour(ui->pushButtonReclaimTanOpen, QColor(192, 192, 192));

    connect(ui->textEdit, &QTextEdit::textChanged, this, &MainWindow::ontextEdittextChanged);
    connect(ui->textEdit, &QTextEdit::cursorPositionChanged, this, &MainWindow::onTextEditCursorPositionChanged);
    connect(ui->textEdit, &QTextEdit::currentCharFormatChanged, ui->textEditOption,
            &TextEditOption::currentCharFormatChanged);

    // Only the clock runs from the start and drives displayTime() once a second. The other two
    // timers are created here without being started.
    clockTimer = new QTimer(this);
    clockTimer->start(1000);
    purgeTimer = new QTimer(this);
    purgeTimer->setInterval(100);
    showItemTimer = new QTimer(this);

    chooseButtonFaces();
    // No message has been handed over yet. handOverPrintData() clears the flag; opening another
    // message sets it again.
    messageChanged = true;

    picScene = new PicScene(this);
    // With an explicit rectangle QGraphicsScene does not grow its own to fit the items, so its top
    // left corner stays at 0, 0, where centerOn() aims the view.
    picScene->setSceneRect(0, 0, 3999, 220);
    ui->graphicsView->setScene(picScene);
    ui->graphicsView->centerOn(0, 0);
    SceneEditOption *scenePanel = ui->senceEditOption;
    scenePanel->bindScene(picScene, ui->graphicsView, ui->textEdit);
    scenePanel->bindStackWidget(ui->stackedWidgetOption, ui->stackedWidgetText);

    // The ink-line start button stays hidden for the whole run.
    ui->pushButtonStart->hide();

    // The callbacks capture the page and look up its members when they run, which is why they can
    // mention parts before it exists. None of them that does so may be called until parts has been
    // created further down.
    MainScreenPrintData::Screen print;
    print.messageChanged = &messageChanged;
    print.textChanges = &numOfTextChange;
    print.dialogParent = this;
    print.startButton = ui->pushButtonStartPrint;
    print.pauseButton = ui->pushButtonPausePrint;
    print.colDelayLabel = ui->labelSynColDelay;
    print.previewPressed = [this] { PreviewPressed(); };
    print.previewScene = [this] { onPreviewScene(); };
    print.sendPrintData = [this] { return handOverPrintData(); };
    print.autoUpdateFontWidth = [this](unsigned width) { emit autoUpdateFontWidthByMainWindow(width); };
    print.messageText = [this] { return ui->textEdit->toPlainText(); };
    print.showFileName = [this](const QString &name) { ui->labelOpenedFileName->setText(name); };
    print.openFileChange = [this] { emit openFileChange(); };
    print.preview = ui->widgetPrintTextDisplay;
    print.textPages = ui->stackedWidgetText;
    print.previewPage = ui->pagePrintTextDisplay;
    print.updatePrintDisplayLabel = [this] { updatePrintDisplayLabel(); };
    print.enableReclaimCtrlButton = [this](bool on) { enableReclaimCtrlButton(on); };
    print.clearTankTest = [this] {
        if (ReclaimTank *tank = parts->tank->sequence())
            tank->setTestStep(0);
    };
    print.stopRequested = [] { RemoteContent::forgetLastContent(); };
    print.loadPicture = [this](const QString &path) { ui->PicWidgetDisp->loadImage(path, false); };
    // The struct is complete at this point; a field set on print after this line would not reach
    // the data source. The store is null until bindSysPara().
    m_printData = std::make_unique<MainScreenPrintData>(nullptr, print);
    // A page on its own runs a print job of its own, until the window binds the machine's.
    m_ownBoxes = std::make_unique<OperatorBoxes>(nullptr);
    m_ownJob = std::make_unique<PrintJob>(nullptr);
    m_ownJob->setSource(m_printData.get());
    m_ownJob->setPrompt(m_ownBoxes.get());
    m_ownJob->setStatusLine([this](const QString &text) { setRunStatus(text); });
    m_job = m_ownJob.get();
    // Status, faults, reclaim tank, counters and shut-down.
    parts = new ScreenParts(this);
    // Needs both m_job and parts->status, so it comes after the two have been set.
    connectPrintJob();
    parts->pausePrint = [this] { on_pushButtonPausePrint_pressed(); };
    parts->stopPrint = [this] { on_pushButtonStopPrint_pressed(); };
    connect(ui->labelFaultResume, &ClickLabel::pressed, this, &MainWindow::onLabelFaultRusumePressed);
    connect(ui->labelStatusHighVoltageFault, &ClickLabel::pressed, this, &MainWindow::onStatusHighVoltageFault);
    connect(ui->labelStatusInkLeak, &ClickLabel::pressed, this, &MainWindow::onStatusInkLeak);
    connect(ui->labelStatusInkSwint, &ClickLabel::pressed, this, &MainWindow::onStatusInkSwint);
    connect(ui->labelStatusInkWaterLevel, &ClickLabel::pressed, this, &MainWindow::onStatusInkWaterLevel);
    connect(ui->labelStatusRecycleWarn, &ClickLabel::pressed, this, &MainWindow::onStatusRecycleWarn);
    connect(ui->labelStatusSolvLevelWarn, &ClickLabel::pressed, this, &MainWindow::onStatusSolvLevelWarn);
    connect(ui->labelStatusViscosityWarn, &ClickLabel::pressed, this, &MainWindow::onStatusViscosityWarn);
    connect(ui->labelStatusChargefault, &ClickLabel::pressed, this, &MainWindow::onStatusChargefault);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::displayTime);
    connect(ui->labelProductCnt, &ClickLabel::pressed, this, &MainWindow::onLabelProductCntPressed);
    connect(ui->labelTotalProductCnt, &ClickLabel::pressed, this, &MainWindow::onLabelTotalProductCntPressed);
    connect(ui->pushButtonCNTResetNow, &QPushButton::pressed, this, &MainWindow::onPushButtonCNTResetNowPressed);
    // The page listens to its own signal. With Qt's automatic connection an emission from another
    // thread is queued, so the warning box is opened in the page's thread.
    connect(this, &MainWindow::ShowWarnningText, this, &MainWindow::ShowWarnningText1);

    TextEditOption *panel = ui->textEditOption;
    connect(panel->getPushButtonPreview(), &QPushButton::pressed, this, &MainWindow::onPushButtonPreviewPressed);
    connect(panel, &TextEditOption::fileNameChanged, ui->labelOpenedFileName, &QLabel::setText);
    connect(panel, &TextEditOption::fileNameChanged, this, &MainWindow::changeTxtMode);
    connect(panel, &TextEditOption::PicfileNameOpen, this, &MainWindow::openPicFIleOpen);
    connect(ui->pushButtonTXTOpen, &QPushButton::clicked, panel, &TextEditOption::showDlg);
    connect(this, &MainWindow::openFileChange, panel, &TextEditOption::updateSysParaToZero);

    // The page's code dialogs and the date and code refresh.
    barCode = new QBarCode;
    qrCode = new dlgQrCode;
    dateRefresh = new DateRefresh(qrCode, barCode);
    bindRefresh();
    // Filled in only now because barCode did not exist when setFontControls() was called.
    fontControls.barcodeFontSize = [this](int size) { barCode->setFontSize(size); };
    connect(barCode, &QBarCode::onBarCodeClose, this, &MainWindow::onBarCodeClose);
    connect(qrCode, &dlgQrCode::onQRCodeCloseNow, this, &MainWindow::onQRCodeClose);
    connect(ui->pushButtonEditBarCode, &QPushButton::pressed, this, &MainWindow::onEditBarCode);
    connect(ui->pushButtonQREnCode, &QPushButton::pressed, this, &MainWindow::onEditQRCode);
    connect(ui->textEditOption, &TextEditOption::fontSizeChange, barCode, &QBarCode::setFontSize);

    // The scene panel.
    connect(scenePanel, &SceneEditOption::generateQRCode, this, &MainWindow::onGenerateQRCode);
    connect(scenePanel, &SceneEditOption::previewScene, this, &MainWindow::onPreviewScene);
    connect(panel, &TextEditOption::scenefileOpen, scenePanel, &SceneEditOption::onFileOpen);
    connect(this, &MainWindow::scenefileOpen, scenePanel, &SceneEditOption::onFileOpen);
    connect(scenePanel, &SceneEditOption::editItemMode, panel, &TextEditOption::onEditItemMode);
    connect(panel, &TextEditOption::editItemDone, scenePanel, &SceneEditOption::onEditItemDone);
    connect(scenePanel, &SceneEditOption::fileNameChanged, ui->labelOpenedFileName, &QLabel::setText);
    connect(scenePanel, &SceneEditOption::fileNameChanged, this, &MainWindow::changeTxtMode);
}

// m_ownJob is empty once bindPrintJob() has taken a job from outside, and that is how the two
// cases are told apart. Only the outside job must be detached, since the page's own job is
// destroyed with the page.
MainWindow::~MainWindow()
{
    // A machine that outlives the page no longer asks it for print data.
    if (m_job && !m_ownJob)
        m_job->setSource(nullptr);
    // dateRefresh was given plain pointers to both dialogs, so it goes before them. The dialogs
    // were created without a parent, so Qt does not delete them with the page.
    delete dateRefresh;
    delete qrCode;
    delete barCode;
    delete ui;
}

void MainWindow::chooseButtonFaces()
{
    // For Chinese the icons set in the form stay. Thai has a pair of its own, and any other name,
    // an empty one included, gets the second pair.
    const QString language = Public::ReadLanguageName();
    if (language == QLatin1String("Chinese"))
        return;
    if (language == QLatin1String("Thai")) {
        ui->pushButtonStartPrint->setIcon(QIcon(QStringLiteral(":/icon/Estartprint3.png")));
        ui->pushButtonStopPrint->setIcon(QIcon(QStringLiteral(":/icon/EstopPrint3.png")));
    } else {
        ui->pushButtonStartPrint->setIcon(QIcon(QStringLiteral(":/icon/Estartprint2.png")));
        ui->pushButtonStopPrint->setIcon(QIcon(QStringLiteral(":/icon/EstopPrint2.png")));
    }
}

void MainWindow::bindSequences(ReclaimTank *tank, ShutDownSequence *shutDown, Interlocks *interlocks)
{
    parts->tank->bind(tank);
    parts->bindShutDown(shutDown);
    parts->bindInterlocks(interlocks);
}

void MainWindow::bindSysPara(SysPara *p)
{
    ParaSettingUI::bindSysPara(p);
    m_printData->bindSysPara(p);
    // After bindPrintJob() no own job is left, and the store of the outside job is not touched
    // from here.
    if (m_ownJob)
        m_ownJob->bindSysPara(p);
    ui->textEditOption->bindSysPara(p);
    ui->widgetPrintTextDisplay->bindSysPara(p);
    barCode->bindSysPara(p);
    qrCode->setSysPara(p);
    dateRefresh->bindSysPara(p);
    ui->senceEditOption->bindSysPara(p);
    RemoteContent::Screen s;
    s.textEdit = ui->textEdit;
    s.qrCode = qrCode;
    s.barCode = barCode;
    // Falls back to 12 when no font size label has been set.
    s.fontSize = [this] { return fontControls.fontSize ? fontControls.fontSize->text().toInt() : 12; };
    s.bold = [this] { return fontControls.bold && fontControls.bold->isChecked(); };
    s.previewText = [this] { PreviewPressed(); };
    s.previewScene = [this] { onPreviewScene(); };
    s.startPrint = [this] { on_pushButtonStartPrint_pressed(); };
    s.pausePrint = [this] { on_pushButtonPausePrint_pressed(); };
    // m_job is read at each call, so the answer follows a job bound later.
    s.printRunning = [this] { return m_job->printRunning(); };
    s.sceneFileOpen = [this](const QString &path, bool insert) { emit scenefileOpen(path, insert); };
    s.focusCaption = [this] { ui->label_24->setFocus(); };
    // The store and the callbacks are given at construction, so a new store means a new object.
    // The old one is deleted first, so that no two of them work on the same editor.
    delete remoteContent;
    remoteContent = new RemoteContent(p, s, this);
}

void MainWindow::JSON_UpdateDATA()
{
    if (remoteContent)
        remoteContent->JSON_UpdateDATA();
}

void MainWindow::modbusUpdateQRCode()
{
    if (remoteContent)
        remoteContent->modbusUpdateQRCode();
}

void MainWindow::UpdateDateTimeQRCode(QString time)
{
    if (remoteContent)
        remoteContent->UpdateDateTimeQRCode(time);
}

void MainWindow::updateSysParaToUI()
{
    if (!sysPara)
        return;
    ui->textEditOption->updateSysParaToUI();
}

void MainWindow::SetEditMode(int)
{
    // The argument is not used: the mode is taken from the record, which must hold the new value
    // before the call.
    if (sysPara)
        ui->textEditOption->editMode = sysPara->para.editMode;
}

QObject *MainWindow::getTexteditOption() const { return ui->textEditOption; }

SceneEditOption *MainWindow::sceneEditOption() const { return ui->senceEditOption; }

MyTextEdit *MainWindow::textEditor() const { return ui->textEdit; }

PicWidget *MainWindow::picWidget() const { return ui->PicWidgetDisp; }

PrintTextDisplay *MainWindow::printTextDisplay() const { return ui->widgetPrintTextDisplay; }

void MainWindow::generateCharRamData() { CharRamData::generate(sysPara); }

void MainWindow::writeHiddenModeByte()
{
    // The store is not checked here. Both callers, changeEditMode() and changeTxtMode(), return
    // early when it is null, and a new caller has to do the same.
    unsigned char zero = 0;
    sysPara->devOp->fpgaWr(HiddenBlockAddr, &zero, 1);
}

void MainWindow::changeEditMode(int)
{
    if (!sysPara)
        return;
    RemoteContent::forgetLastContent();
    // As in SetEditMode(), the record decides and the argument is ignored.
    const int mode = sysPara->para.editMode;
    // The mode shown before this call decides what happens to the text message, because the scene
    // panel is bound to the same text editor. Going from 0 to 2 calls keepTextMessage(), a
    // repeated call in mode 2 does not, and going from 2 to 0 calls showTextMessage().
    const int shownBefore = m_shownEditMode;
    m_shownEditMode = mode;
    switch (mode) {
    case 0:
        ui->stackedWidgetText->setCurrentWidget(ui->pageTextEdit);
        ui->stackedWidgetOption->setCurrentWidget(ui->textEditOption);
        ui->widgetPrintTextDisplay->update();
        ui->pushButtonTXTOpen->hide();
        ui->textEditOption->editMode = mode;
        ui->textEditOption->editItemModeDone();
        if (shownBefore == 2)
            ui->textEditOption->showTextMessage();
        break;
    case 1:
        ui->stackedWidgetText->setCurrentWidget(ui->pagePrintTextDisplay);
        ui->stackedWidgetOption->setCurrentWidget(ui->pageOption);
        ui->widgetPrintTextDisplay->update();
        ui->pushButtonTXTOpen->show();
        ui->textEditOption->editMode = mode;
        break;
    case 2:
        ui->stackedWidgetText->setCurrentWidget(ui->fileSceneViewer);
        ui->stackedWidgetOption->setCurrentWidget(ui->senceEditOption);
        ui->widgetPrintTextDisplay->update();
        ui->pushButtonTXTOpen->hide();
        if (shownBefore != 2)
            ui->textEditOption->keepTextMessage();
        ui->textEditOption->editMode = mode;
        ui->senceEditOption->show_scene_new_dlg();
        break;
    default:
        break;
    }
    // Runs for every mode but 2. An unknown mode therefore changes no page, yet still stops the
    // timer and writes the zero byte.
    if (sysPara->para.editMode != 2) {
        showItemTimer->stop();
        writeHiddenModeByte();
    }
}

void MainWindow::changeTxtMode(QString)
{
    if (!sysPara)
        return;
    RemoteContent::forgetLastContent();
    messageChanged = true;
    sysPara->status.pendingBits |= 0x04;
    // Reaches TextEditOption::updateSysParaToZero() through the connection made in the
    // constructor. Within one thread that is a direct call, so it has returned before the byte
    // below is written.
    emit openFileChange();
    writeHiddenModeByte();
}

void MainWindow::onInkJetPrinterCurrentChanged(int index) { ui->senceEditOption->onInkJetPrinterCurrentChanged(index); }

void MainWindow::SetMainTabEdit(int) {}

void MainWindow::on_pushButtonCleanUP_pressed() { emit InkjetCleanUP(); }

// The argument is unused and the result is dropped; the print job gets the result by calling
// handOverPrintData() through its data source.
void MainWindow::SendPrintDataToFpga(unsigned char) { handOverPrintData(); }

int MainWindow::handOverPrintData()
{
    // Without a store nothing is handed over, the result is 0 and messageChanged keeps its value.
    if (!sysPara)
        return 0;
    messageChanged = false;
    return PrintData::handOver(sysPara);
}

TextRenderer::Screen MainWindow::renderScreen()
{
    // Built anew for each render, so no copy of these pointers has to be kept up to date. busy is
    // the address of previewBusy, the flag that onPushButtonPreviewPressed() tests before it
    // starts a render. drawDate and drawCodes lead through the page to dateRefresh.
    TextRenderer::Screen s;
    s.editor = ui->textEdit;
    s.preview = ui->widgetPrintTextDisplay;
    s.textPages = ui->stackedWidgetText;
    s.previewPage = ui->pagePrintTextDisplay;
    s.sizeLabel = ui->labelTextWidthHeight;
    s.dialogParent = this;
    s.busy = &previewBusy;
    s.textChanged = [this] { ontextEdittextChanged(); };
    s.drawDate = [this](char kind) { ExpiryDotUpdate(kind); };
    s.drawCodes = [this](int type) { onUpdateDispQRCode(type); };
    s.dotPicture = [this] { ui->PicWidgetDisp->renderPrintData(sysPara); };
    return s;
}

// bindPrintJob() does not give this source to the new job, so whoever binds one has to pass it on
// for the job to use this page's message. The page keeps ownership.
PrintDataSource *MainWindow::printDataSource() const { return m_printData.get(); }

void MainWindow::bindPrintJob(PrintJob *job)
{
    // Null is refused, so m_job stays valid; the job already in use is ignored, which avoids a
    // second connection to the same signal.
    if (!job || job == m_job)
        return;
    // m_job is redirected before the own job is deleted, so it does not point at a dead object.
    // The own job goes before the boxes it uses as its prompt. The page does not take ownership of
    // the new job.
    m_job = job;
    m_ownJob.reset();
    m_ownBoxes.reset();
    connectPrintJob();
}

void MainWindow::connectPrintJob()
{
    // The print-state line follows every change of the print state.
    connect(m_job, &PrintJob::stateChanged, parts->status, &StatusDisplay::updatePrintDisplayLabel);
}

void MainWindow::PreviewPressed() { TextRenderer(sysPara, renderScreen()).render(); }

void MainWindow::onPreviewScene() { SceneRenderer(sysPara, renderScreen(), picScene).render(); }

int MainWindow::searchQrVar() { return sysPara ? TextRenderer(sysPara, renderScreen()).searchQrVar() : 0; }

int MainWindow::searchExpiryVar()
{
    if (!sysPara)
        return 0;
    return TextRenderer(sysPara, renderScreen()).searchExpiryVar(ui->textEdit->document()->toHtml());
}

void MainWindow::onPushButtonPreviewPressed()
{
    if (!sysPara)
        return;
    // A preview from the text panel means text mode, so the mode is set even when a render is
    // already running and no second one is started.
    sysPara->para.editMode = 0;
    if (!previewBusy)
        PreviewPressed();
}

// m_job needs no null check in these commands: the constructor sets it and bindPrintJob() refuses
// null.
void MainWindow::on_pushButtonStartPrint_pressed() { m_job->start(); }

void MainWindow::on_pushButtonPausePrint_pressed() { m_job->pause(); }

void MainWindow::on_pushButtonStopPrint_pressed() { m_job->stop(); }

void MainWindow::openPicFIleOpen(QString filePath, bool) { m_printData->openPicture(filePath); }

void MainWindow::ontextEdittextChanged()
{
    const QSizeF size = ui->textEdit->document()->size();
    const double w = size.width();
    const double h = size.height();
    if (sysPara)
        sysPara->status.textWidth = quint32(w);
    // The height comes first: a document 200 wide and 16 high reads "[ 16行 x 200列 ]".
    ui->labelTextWidthHeight->setText(tr("[ %1行 x %2列 ]").arg(h).arg(w));

    const bool shortBuffer = sysPara && PrintData::useShortBuffer(sysPara->status);
    // A message that exactly fills the buffer is still accepted; one column more stops the key
    // repeat, so that a held key does not go on widening the text.
    if (w > PrintData::columns(shortBuffer) && !m_widthPause) {
        if (keyRepeatStop)
            keyRepeatStop();
        // Text changes that come during the pause do not pause again.
        m_widthPause = true;
        // The page can be destroyed while MySleep() waits. After that no member may be touched,
        // not even the flag, so the guard is a local variable.
        const QPointer<MainWindow> alive(this);
        MySleep(300);
        if (!alive)
            return;
        m_widthPause = false;
    }
    if (w == 0)
        onTextEditCursorPositionChanged();
    if (w > 0) {
        // The eleventh change brings the count to 11, which sets it back to 0 and sends the width
        // out with its fraction cut off. The font width is thus not recalculated at each key
        // press.
        if (++numOfTextChange > 10) {
            numOfTextChange = 0;
            emit autoUpdateFontWidthByMainWindow(unsigned(w));
        }
    }
}

void MainWindow::onTextEditCursorPositionChanged()
{
    QLabel *sizeLabel = fontControls.fontSize;
    QCheckBox *boldBox = fontControls.bold;
    // Both widgets are needed below; the family label and the two callbacks are optional and
    // tested where they are used.
    if (!sizeLabel || !boldBox)
        return;
    // The first pass reads the format at the cursor. If its size is too small, the panel's font is
    // applied and the second pass reads again; if that is still too small, the controls keep what
    // they show.
    for (int pass = 0; pass < 2; ++pass) {
        const QTextCharFormat format = ui->textEdit->currentCharFormat();
        const QFont font = format.font();
        const int dpi = sizeLabel->logicalDpiX() != 0 ? sizeLabel->logicalDpiX() : 1;
        // Points become pixels at 72 points to the inch: 9 pt at 96 dpi gives 9 * 96 / 72 = 12. A
        // font whose size was set in pixels reports -1 point, so the result is negative and the
        // font counts as having no usable size.
        const int pixelSize = int(font.pointSizeF() * dpi / 72);
        if (pixelSize >= Public::getMinFontPixelSize()) {
            const int adjusted = Public::getAdjustedPixelSize(pixelSize);
            sizeLabel->setText(QString::number(adjusted));
            boldBox->setChecked(font.weight() == QFont::Bold);
            if (fontControls.fontFamily)
                fontControls.fontFamily->setText(font.family());
            if (fontControls.barcodeFontSize)
                fontControls.barcodeFontSize(adjusted);
            return;
        }
        if (pass == 1 || !fontControls.setFontFormat)
            return;
        // No usable size at the cursor: give the text the panel's font and look again.
        if (ui->textEdit->document()->toPlainText().size() < 2) {
            // With at most one character the whole text can be selected, so that character takes
            // the font as well. Moving the cursor to the end drops the selection; otherwise the
            // next key would replace the text.
            ui->textEdit->selectAll();
            fontControls.setFontFormat();
            ui->textEdit->moveCursor(QTextCursor::End);
        } else {
            fontControls.setFontFormat();
        }
    }
}

// Status, faults and lamps.
int MainWindow::getCurrPrintStatus() { return parts->status->getCurrPrintStatus(); }
void MainWindow::setRunStatus(QString text) { parts->status->setRunStatus(text); }
void MainWindow::updatePrintDisplayLabel() { parts->status->updatePrintDisplayLabel(); }
void MainWindow::updateTotalCnt(int) { parts->status->updateTotalCnt(); }
void MainWindow::alterDataPrint(unsigned char) { parts->status->alterDataPrint(); }
void MainWindow::on_pushButtonGetData_pressed() { emit getJSONData(); }
void MainWindow::ShowWarnningText1(QString title, QString body) { parts->status->showWarning(title, body); }
void MainWindow::onStatusHighVoltageFault() { parts->status->explainFault(StatusDisplay::Fault::HighVoltage); }
void MainWindow::onStatusInkLeak() { parts->status->explainFault(StatusDisplay::Fault::InkLeak); }
void MainWindow::onStatusInkSwint() { parts->status->explainFault(StatusDisplay::Fault::InkSwint); }
void MainWindow::onStatusInkWaterLevel() { parts->status->explainFault(StatusDisplay::Fault::InkWaterLevel); }
void MainWindow::onStatusRecycleWarn() { parts->status->explainFault(StatusDisplay::Fault::Recycle); }
void MainWindow::onStatusSolvLevelWarn() { parts->status->explainFault(StatusDisplay::Fault::SolvLevel); }
void MainWindow::onStatusViscosityWarn() { parts->status->explainFault(StatusDisplay::Fault::Viscosity); }
void MainWindow::onStatusChargefault() { parts->status->explainFault(StatusDisplay::Fault::Charge); }
void MainWindow::onLabelFaultRusumePressed() { parts->status->onLabelFaultRusumePressed(); }
void MainWindow::RefreshStatusLight() { parts->status->RefreshStatusLight(); }
void MainWindow::updateSysStatusToUI() { parts->status->updateSysStatusToUI(); }
bool MainWindow::updatePhaseIndicatorLight() { return parts->status->updatePhaseIndicatorLight(); }

// Reclaim tank, air purge, counters, clock.
void MainWindow::resetReclaimCtrlButtonText() { parts->tank->resetReclaimCtrlButtonText(); }
void MainWindow::enableReclaimCtrlButton(bool on) { parts->tank->enableReclaimCtrlButton(on); }
void MainWindow::onEnableReclaimCtrlButton(bool on) { enableReclaimCtrlButton(on); }
void MainWindow::enablePrintButton(bool on) { parts->tank->enablePrintButton(on); }
void MainWindow::enablePushButtonStart(bool on) { parts->tank->enablePushButtonStart(on); }
void MainWindow::on_pushButtonReclaimTankClose_pressed() { parts->tank->on_pushButtonReclaimTankClose_pressed(); }
void MainWindow::on_pushButtonReclaimTanOpen_pressed() { parts->tank->on_pushButtonReclaimTanOpen_pressed(); }
void MainWindow::reclaimTanOpen() { parts->tank->reclaimTanOpen(); }
void MainWindow::onReclainTankPositionChanged(int value) { parts->tank->onReclainTankPositionChanged(value); }
void MainWindow::airPushingProcess() { parts->tank->airPushingProcess(); }
void MainWindow::Test_Start_Stop() { parts->tank->Test_Start_Stop(); }
void MainWindow::onLabelProductCntPressed() { parts->controls->onLabelProductCntPressed(); }
void MainWindow::onLabelTotalProductCntPressed() { parts->controls->onLabelTotalProductCntPressed(); }
void MainWindow::onPushButtonCNTResetNowPressed() { parts->controls->onPushButtonCNTResetNowPressed(); }
void MainWindow::on_bottonEditText_pressed() { parts->controls->on_bottonEditText_pressed(); }
void MainWindow::on_pushButtonReduceTextDisplay_pressed() { parts->controls->on_pushButtonReduceTextDisplay_pressed(); }
void MainWindow::on_pushButtonEnlargeTextDisplay_pressed() { parts->controls->on_pushButtonEnlargeTextDisplay_pressed(); }
void MainWindow::displayTime() { parts->controls->displayTime(); }
// Both speed figures are 0 while there is no store.
int MainWindow::getMaxSpeedCalcPara() { return sysPara ? SpeedFigures::getMaxSpeedCalcPara(*sysPara) : 0; }
int MainWindow::calculateMaxSpeed(int v) { return sysPara ? SpeedFigures::calculateMaxSpeed(*sysPara, v) : 0; }

// Shut-down.
void MainWindow::on_pushButtonPowerOff_pressed() { _on_pushButtonPowerOff_pressed(true); }
void MainWindow::_on_pushButtonPowerOff_pressed(bool notice)
{
    // The request is dropped while no shut-down sequence has been bound through bindSequences().
    if (parts->shutDown)
        parts->shutDown->request(notice);
}
void MainWindow::checkForPowerOff()
{
    if (parts->shutDown)
        parts->shutDown->checkForPowerOff();
}

// Date, expiry, shift and code elements.
void MainWindow::bindRefresh()
{
    // DateRefresh reaches the page only through these callbacks, while the renderers reach
    // DateRefresh through ExpiryDotUpdate() and onUpdateDispQRCode(). A change to either side has
    // to allow for this circle.
    DateRefresh::Screen s;
    s.sendPrintData = [this] { SendPrintDataToFpga(0); };
    s.previewShown = [this] { return ui->stackedWidgetText->currentWidget() == ui->pagePrintTextDisplay; };
    s.showPreview = [this](int width, int rows, const QString &label) {
        // Size, page and label are set before update(), so the repaint it schedules already shows
        // the new state.
        ui->widgetPrintTextDisplay->setDisplaySize(width, rows);
        ui->stackedWidgetText->setCurrentWidget(ui->pagePrintTextDisplay);
        ui->labelTextWidthHeight->setText(label);
        ui->widgetPrintTextDisplay->update();
    };
    s.printRunning = [this] { return m_job->printRunning(); };
    // The refresh runs inside the control tick; the test's tank moves can wait and ask the
    // operator, so they run after it.
    s.reclaimTest = [this] { QMetaObject::invokeMethod(this, &MainWindow::Test_Start_Stop, Qt::QueuedConnection); };
    dateRefresh->setScreen(s);
}

void MainWindow::ExpiryDotUpdate(char kind) { dateRefresh->ExpiryDotUpdate(kind); }
void MainWindow::onUpdateDispQRCode(int type) { dateRefresh->onUpdateDispQRCode(type); }
void MainWindow::CheckStatus(int Flag) { dateRefresh->CheckStatus(Flag); }

void MainWindow::onEditBarCode()
{
    if (!sysPara)
        return;
    barCode->move(0, 10);
    barCode->setWindowTitle(tr("条形码信息编辑"));
    // The dialog is loaded from the record before it is shown; onBarCodeClose() writes its
    // settings back when it closes.
    barCode->SetOption(&sysPara->para.bcOption);
    barCode->show();
}

void MainWindow::onBarCodeClose()
{
    if (!sysPara)
        return;
    // The settings are taken over on every close, whether or not a picture is to be inserted.
    barCode->GetOption(&sysPara->para.bcOption);
    if (barCode->insertRequested && sysPara->para.editMode != 1) {
        // Cleared at once, so that the next close does not insert the same picture again.
        barCode->insertRequested = false;
        // insertHtml() can leave the cursor with the format of what was inserted. Putting the
        // former format back lets the operator type on in the same font.
        const QTextCharFormat format = ui->textEdit->currentCharFormat();
        ui->textEdit->insertHtml(TextMessageDocument::pictureTag(barCode->bitmapPath));
        ui->textEdit->setCurrentCharFormat(format);
        ui->stackedWidgetText->setCurrentWidget(ui->pageTextEdit);
    }
    sysPara->saveParaToFile();
}

void MainWindow::onEditQRCode()
{
    if (!sysPara)
        return;
    qrCode->SetOption(&sysPara->para.qrOption);
    // Centred across the page: with a page 800 wide and a dialog 600 wide, x is 100.
    qrCode->move((width() - qrCode->width()) / 2, 10);
    qrCode->setWindowTitle(tr("二维码信息编辑"));
    qrCode->setCntCheckBoxHide(true);
    qrCode->show();
}

void MainWindow::onQRCodeClose()
{
    if (!sysPara)
        return;
    qrOption_t &opt = sysPara->para.qrOption;
    // Read back first, because the comparison with opt.choiceBits further down works on the record
    // as the dialog leaves it.
    qrCode->GetOption(&opt);
    if ((qrCode->flags & dlgQrCode::FlagInsert) && sysPara->para.editMode != 1) {
        // Only the insert bit is cleared; FlagBarcode in the same byte is still needed below.
        qrCode->flags &= quint8(~dlgQrCode::FlagInsert);
        const QTextCharFormat format = ui->textEdit->currentCharFormat();
        ui->textEdit->insertHtml(TextMessageDocument::elementPictureTag(qrCode->picPath, qrCode->imgHeight, qrCode->imgWidth));
        ui->textEdit->setCurrentCharFormat(format);
        ui->stackedWidgetText->setCurrentWidget(ui->pageTextEdit);
    }
    // Only bit 0 of choiceBits holds the choice, and the other bits are kept: 0x06 with choice 1
    // becomes 0x07. When the choice differs from the record, the whole editor is cleared.
    const quint8 choice = (qrCode->flags & dlgQrCode::FlagBarcode) ? 1 : 0;
    if (choice != (opt.choiceBits & 0x01)) {
        opt.choiceBits = quint8((opt.choiceBits & ~0x01) | choice);
        ui->textEdit->clear();
        // clear() can reset the current character format too, so the font for the next input has
        // to be set again after it.
        QFont font(QStringLiteral("wenquanyi"));
        font.setPointSize(10);
        ui->textEdit->setCurrentFont(font);
    }
    sysPara->saveParaToFile();
}

void MainWindow::onGenerateQRCode(QString strData)
{
    if (!sysPara)
        return;
    // The text goes into the dialog first, and the record then takes over the dialog's settings.
    // Unlike the close handlers, this does not save the record to its file.
    qrCode->extSetText(strData, false);
    qrCode->GetOption(&sysPara->para.qrOption);
}
