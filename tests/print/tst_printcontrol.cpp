/*
 * Drives the print job through start, pause and stop against a simulated panel and checks what
 * reaches the panel, the screen, the run-status log and the operator. Most tests build a rig, then
 * a recording screen whose hooks feed the job, open the reclaim tank, issue commands and compare
 * the recorded calls with the write journal. The job reads the print width and row count from the
 * shared status, where the render step leaves them, so rendering has to come before the limits and
 * the hand-over. One test goes through the real page and its Start button instead.
 */
#include "PrintRig.h"

#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "platform/MessageBoxService.h"
#include "platform/FontTable.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "machine/PrintJob.h"
#include "print/MainScreenPrintData.h"
#include "print/PrintTextDisplay.h"
#include "window/OperatorBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// The main screen as the print job sees it, with every call recorded; boxes as the window
// shows them.
struct Screen {
    // The hooks hand out pointers to these members, so they have to live as long as the job that
    // uses them.
    bool messageChanged = false;
    int textChanges = 0;
    QPushButton start;
    QPushButton pauseButton{QString::fromUtf8(MainScreenPrintData::PausedText)};
    // Starts with a text so that a start which clears the label can be told from one that leaves
    // it alone.
    QLabel colDelay{"12"};
    PrintTextDisplay preview;
    QStackedWidget pages;
    QWidget textPage, previewPage;
    QStringList calls;          // renders, hand-overs and screen updates in order
    QStringList statusLines;
    QList<unsigned> fontWidths;
    QList<bool> reclaimButtons;
    // 0 lets the hand-over hook run the real transfer; another value is returned as a refusal,
    // with nothing sent.
    int handOverResult = 0;
    int renderWidth = 100;      // print width the render leaves
    int renderRows = 12;
    SysPara *store = nullptr;

    explicit Screen(SysPara *s) : store(s)
    {
        pages.addWidget(&textPage);
        pages.addWidget(&previewPage);
        preview.bindSysPara(s);
    }
    // Adding the pages made the stack their parent, and removeWidget does not undo that. The pages
    // are members and not heap objects, so the parent is cleared to make sure the stack cannot
    // delete them, whatever the order of the members.
    ~Screen()
    {
        pages.removeWidget(&textPage);
        pages.removeWidget(&previewPage);
        textPage.setParent(nullptr);
        previewPage.setParent(nullptr);
    }
    // Takes the place of a render: it notes the call and leaves the width and row count in the
    // status, where the job's length and print time checks find them. Tests vary renderWidth and
    // renderRows to reach those limits.
    void rendered(const char *what)
    {
        calls << what;
        store->status.printWidth = renderWidth;
        store->status.currPrintRow = renderRows;
    }
    // Connects the job's view of the screen to this object. Simple actions only add a line to
    // calls, so one list shows the order across renders, hand-over and label updates. The lambdas
    // keep this, so the object must not go away before the job.
    MainScreenPrintData::Screen hooks()
    {
        MainScreenPrintData::Screen h;
        h.messageChanged = &messageChanged;
        h.textChanges = &textChanges;
        h.startButton = &start;
        h.pauseButton = &pauseButton;
        h.colDelayLabel = &colDelay;
        h.previewPressed = [this] { rendered("render"); };
        h.previewScene = [this] { rendered("scene"); };
        // The call is noted even when it is refused. With result 0 the real hand-over runs, so the
        // image appears in the panel's journal and tests can compare its position with that of the
        // print command.
        h.sendPrintData = [this] {
            calls << "hand-over";
            if (handOverResult == 0)
                PrintData::handOver(store);
            return handOverResult;
        };
        h.enableReclaimCtrlButton = [this](bool on) { reclaimButtons << on; };
        h.updatePrintDisplayLabel = [this] { calls << "label"; };
        h.autoUpdateFontWidth = [this](unsigned w) { fontWidths << w; };
        h.messageText = [] { return QStringLiteral("ABC"); };
        h.clearTankTest = [this] { calls << "tank test cleared"; };
        h.loadPicture = [this](const QString &p) { calls << "load " + p; };
        h.showFileName = [this](const QString &n) { calls << "name " + n; };
        h.openFileChange = [this] { calls << "opened"; };
        h.preview = &preview;
        h.textPages = &pages;
        h.previewPage = &previewPage;
        return h;
    }
    // One job for the whole test, as the machine keeps one.
    PrintJob &controller()
    {
        if (!m_job) {
            m_data = std::make_unique<MainScreenPrintData>(store, hooks());
            m_job = std::make_unique<PrintJob>(store);
            m_job->setSource(m_data.get());
            m_job->setPrompt(&boxes);
            m_job->setStatusLine([this](const QString &t) { statusLines << t; });
        }
        return *m_job;
    }
    MainScreenPrintData &data()
    {
        // Creates the job and its data source if no command has run yet; without this call m_data
        // could still be null.
        controller();
        return *m_data;
    }
    // Members are destroyed in reverse order: the job first, then its data source, then the boxes.
    // The job holds plain pointers to both, so keep this order.
    OperatorBoxes boxes{nullptr};
    std::unique_ptr<MainScreenPrintData> m_data;
    std::unique_ptr<PrintJob> m_job;
};

// Run-status lines of the print commands (the print-parameter compile writes its own).
QStringList runStatusLines()
{
    static const QStringList others{"dotNumPerCol"};
    QStringList out;
    static const QRegularExpression stamp(QStringLiteral("^\\d+\\. \\d\\d:\\d\\d:\\d\\d:"));
    for (QString line : RunStatusLog::instance().text().split('\n', Qt::SkipEmptyParts))
    {
        line.remove(stamp);
        if (!std::any_of(others.begin(), others.end(), [&](const QString &o) { return line.startsWith(o); }))
            out << line;
    }
    return out;
}

// Print commands written to 0xA440, in order.
QList<int> printCommands(SimPanel *sim)
{
    QList<int> out;
    for (const SimPanel::Entry &e : sim->writes(0xA440))
        out << quint8(e.data.at(0));
    return out;
}

// Gives the position in the whole journal, not among the writes to that address, so results for
// different addresses can be compared to prove their order. -1 means no such write, so check for
// it before relying on "smaller than".
int writeIndex(SimPanel *sim, int addr, int from = 0)
{
    const QList<SimPanel::Entry> w = sim->writes();
    for (int i = from; i < w.size(); ++i)
        if (w[i].address == addr)
            return i;
    return -1;
}

QStringList boxTexts()
{
    QStringList out;
    for (const MessageBoxService::Request &r : MessageBoxService::history())
        out << r.title + "|" + r.text;
    return out;
}

} // namespace

class TestPrintControl : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tankClosed();
    void refused_data();
    void refused();
    void startFromStopped();
    void startWhilePrinting();
    void startWhilePaused();
    void sceneMode();
    void counterReset_data();
    void counterReset();
    void timeInsertionRestart();
    void fontWidthUpdate_data();
    void fontWidthUpdate();
    void pauseToggles();
    void stop();
    void stateChanges_data();
    void stateChanges();
    void randomExport_data();
    void randomExport();
    void printTime_data();
    void printTime();
    void openPicture_data();
    void openPicture();
    void throughThePage_data();
    void throughThePage();

private:
    // The answer given to each box. The responder reads it when a box opens, so a test can still
    // change it after init.
    int boxAnswer = MessageBoxService::Ok;
};

// Runs before each test and data row, so box history and answer never come from the row before.
void TestPrintControl::init()
{
    boxAnswer = MessageBoxService::Ok;
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([this](const MessageBoxService::Request &) { return boxAnswer; });
}

// With the tank closed all three commands are dropped without a box, a log line or a write, and
// the state stays at printing. Only start leaves a trace: it clears the tank test before it looks
// at the tank.
void TestPrintControl::tankClosed()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 0;
    screen.controller().setState(PrintJob::State::Printing);
    rig.sim->clearJournal();

    screen.controller().start();
    screen.controller().pause();
    screen.controller().stop();
    QVERIFY(rig.sim->writes().isEmpty());
    QVERIFY(MessageBoxService::history().isEmpty());
    QVERIFY(runStatusLines().isEmpty());
    QVERIFY(screen.statusLines.isEmpty());
    QCOMPARE(screen.calls, QStringList{"tank test cleared"});
    QVERIFY(screen.controller().printOn() && screen.controller().printRunning());
}

void TestPrintControl::refused_data()
{
    QTest::addColumn<int>("faults");
    QTest::addColumn<bool>("shortBuffer");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("delayTrigger");     // 0: no delay triggering
    QTest::addColumn<int>("handOver");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("calls");
    // Shows how far a start got. Faults stop it before the render, the length and print time
    // limits after it, and a refused hand-over last of all.
    const QStringList none{"tank test cleared"};
    const QStringList rendered{"tank test cleared", "render"};
    QTest::newRow("head cover open") << 0x02 << false << 100 << 0 << 0
                                     << "错误|喷头盖未关,请先关喷头盖!" << none;
    QTest::newRow("ink line off") << 0x80 << false << 100 << 0 << 0 << "错误|墨线未开，请先开墨线开关!" << none;
    // 0x82 has both fault bits set. One box appears, for the cover, so the cover is tested before
    // the ink line.
    QTest::newRow("cover and ink line: the cover") << 0x82 << false << 100 << 0 << 0
                                                   << "错误|喷头盖未关,请先关喷头盖!" << none;
    // 4000 is one column over the short buffer's limit of 3999. The limit for the long buffer is
    // 7999.
    QTest::newRow("over the short buffer") << 0 << true << 4000 << 0 << 0
                                           << "错误|当前总列数 4000 ,支持的总列数为 3999,请减少打印串的长度" << rendered;
    QTest::newRow("over the long buffer") << 0 << false << 7998 * 2 << 0 << 0
                                          << "错误|当前总列数 15996 ,支持的总列数为 7999,请减少打印串的长度" << rendered;
    // Ten rows, 800 columns and a divide ratio of 50 take 8 ms. The interval must be at least 3 ms
    // longer, so 11 ms would be needed and 10 is refused.
    QTest::newRow("print time 8 ms, interval 10") << 0 << false << 800 << 10 << 0
                                                  << "错误|打印耗时 8ms ,触发间隔 :10ms ,触发间隔至少应当大于打印耗时3ms" << rendered;
    QTest::newRow("print parameters refused") << 0 << false << 100 << 0 << -1
                                              << "错误|打印参数无法装入FPGA，无法开始打印!\r\n请检查打印设置(同步器、打印长度)后再试."
                                              << (rendered + QStringList{"hand-over"});
}

// Whatever the reason for the refusal, exactly one box appears, no print command is written and
// the job stays stopped.
void TestPrintControl::refused()
{
    QFETCH(int, faults);
    QFETCH(bool, shortBuffer);
    QFETCH(int, width);
    QFETCH(int, delayTrigger);
    QFETCH(int, handOver);
    QFETCH(QString, box);
    QFETCH(QStringList, calls);
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    SysStatus &s = rig.status();
    s.reclaimTankOpen = 1;
    s.fpgaStatus.faultBits = quint8(faults);
    s.shortBuffer1 = shortBuffer;
    screen.renderWidth = width;
    screen.renderRows = 10;
    screen.handOverResult = handOver;
    SysParaRecord &para = rig.store->para;
    // The print time is compared with the interval only under delay triggering. Mode, column delay
    // and repeats are zeroed so that the time depends on rows, columns and divide ratio alone.
    if (delayTrigger) {
        para.printParaRegs.triggerMode = 0;
        para.timeTriggerMode = 1;
        para.delayTriggerValue = delayTrigger;
        para.printParaRegs.printModeReg = 0;
        para.printParaRegs.setColDelay(0);
        para.printParaRegs.colRepeatCnt = 0;
        para.printParaRegs.divideRatio = 50;
    } else {
        // Keeps the interval check out of the rows that test another refusal.
        para.timeTriggerMode = 0;
    }
    rig.sim->clearJournal();

    screen.controller().start();
    QCOMPARE(boxTexts(), QStringList{box});
    QCOMPARE(screen.calls, calls);
    QVERIFY(printCommands(rig.sim).isEmpty());
    QVERIFY(!screen.controller().printOn());
    QVERIFY(!screen.controller().printRunning());
    QCOMPARE(int(s.printing), 0);
    QVERIFY(!runStatusLines().contains("开始打印"));
}

// The full path of a successful start: render, hand-over, command, then the screen. Values that a
// start has to change are set to something else beforehand, so an untouched field fails the test.
void TestPrintControl::startFromStopped()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    SysStatus &s = rig.status();
    s.reclaimTankOpen = 1;
    s.lastColDelayShown = 55;
    s.hvAutoOff = 1;
    screen.pauseButton.setEnabled(false);
    rig.sim->clearJournal();

    screen.controller().start();
    QCOMPARE(screen.calls, (QStringList{"tank test cleared", "render", "hand-over", "label"}));
    QCOMPARE(screen.statusLines, (QStringList{"正在加高压...", "开始打印1"}));
    QCOMPARE(runStatusLines(), QStringList{"开始打印"});
    QVERIFY(MessageBoxService::history().isEmpty());

    // The image first, then print command 1.
    const int image = writeIndex(rig.sim, 0x000F);
    const int command = writeIndex(rig.sim, 0xA440);
    QVERIFY(image >= 0);
    // The head must have its data before it is told to print, so the command has to follow the
    // image in the journal.
    QVERIFY(command > image);
    QCOMPARE(printCommands(rig.sim), QList<int>{1});
    QCOMPARE(rig.sim->printControl(), 1);

    QVERIFY(screen.controller().printOn());
    QVERIFY(screen.controller().printRunning());
    QCOMPARE(int(s.printing), 1);
    // A start takes back the automatic high-voltage switch-off that a stop sets, and forgets the
    // last column delay shown, along with its label text.
    QCOMPARE(int(s.hvAutoOff), 0);
    QCOMPARE(s.lastColDelayShown, -1);
    QVERIFY(screen.colDelay.text().isEmpty());
    QVERIFY(screen.pauseButton.isEnabled());
    QCOMPARE(screen.reclaimButtons, QList<bool>{false});
}

// Start during printing renders and hands over the message again, so edits reach the panel, but
// command 1 is not repeated and no line about raising the high voltage appears.
void TestPrintControl::startWhilePrinting()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    screen.controller().setState(PrintJob::State::Printing);
    rig.sim->clearJournal();

    screen.controller().start();
    QCOMPARE(screen.calls, (QStringList{"tank test cleared", "render", "hand-over", "label"}));
    QVERIFY(writeIndex(rig.sim, 0x000F) >= 0);
    QVERIFY(printCommands(rig.sim).isEmpty());
    QCOMPARE(screen.statusLines, QStringList{"开始打印1"});
    QVERIFY(screen.controller().printOn() && screen.controller().printRunning());
    QCOMPARE(int(rig.status().printing), 1);
}

// Start during a pause hands the data over and then resumes with command 2, not 1. The log gets
// the start line as well as the resume line.
void TestPrintControl::startWhilePaused()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    screen.controller().setState(PrintJob::State::Paused);
    rig.sim->clearJournal();

    screen.controller().start();
    QCOMPARE(printCommands(rig.sim), QList<int>{2});
    QVERIFY(screen.controller().printOn() && screen.controller().printRunning());
    // The button began with the paused text, so this proves that the resume went through to the
    // screen.
    QCOMPARE(runStatusLines(), (QStringList{"开始打印", "继续打印"}));
    QCOMPARE(screen.pauseButton.text(), QString::fromUtf8(MainScreenPrintData::RunningText));
}

void TestPrintControl::sceneMode()
{
    PrintRig rig;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    // Edit mode 2 swaps the render for the scene preview; the hand-over still follows. The first
    // recorded call, the tank test, is skipped in the comparison.
    rig.store->para.editMode = 2;
    screen.controller().start();
    QCOMPARE(screen.calls.mid(1, 2), (QStringList{"scene", "hand-over"}));
}

void TestPrintControl::counterReset_data()
{
    QTest::addColumn<int>("printBits3");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("mask");      // -1: no clear written
    QTest::addColumn<int>("planCounter");
    // The mask is the byte written to 0xA441. 19 is 16 + 2 + 1, so it includes the bits of the
    // product count's mask, 3. Only the full reset also sets the plan counter to 0.
    QTest::newRow("all counts") << 0x04 << true << 19 << 0;
    QTest::newRow("all counts wins over the product count") << 0x06 << true << 19 << 0;
    QTest::newRow("product count") << 0x02 << true << 3 << 500;
    QTest::newRow("no reset chosen") << 0x00 << true << -1 << 500;
    QTest::newRow("nothing pending") << 0x04 << false << -1 << 500;
}

// A reset asked for earlier is carried out by the next start, and the choice of counters comes
// from printBits3.
void TestPrintControl::counterReset()
{
    QFETCH(int, printBits3);
    QFETCH(bool, pending);
    QFETCH(int, mask);
    QFETCH(int, planCounter);
    PrintRig rig;
    Screen screen(rig.store);
    SysStatus &s = rig.status();
    s.reclaimTankOpen = 1;
    // Bit 0x04 marks the waiting reset. Bit 0x01 belongs to something else and is set in each row
    // to show that it survives.
    s.pendingBits = pending ? 0x05 : 0x01;
    rig.store->para.printBits3 = quint8(printBits3);
    rig.store->para.planCounter = 500;
    rig.sim->clearJournal();

    screen.controller().start();
    const QList<SimPanel::Entry> clears = rig.sim->writes(0xA441);
    if (mask < 0) {
        QVERIFY(clears.isEmpty());
    } else {
        QCOMPARE(clears.size(), 1);
        QCOMPARE(int(quint8(clears[0].data.at(0))), mask);
        // The counters are cleared before the new image is sent.
        QVERIFY(writeIndex(rig.sim, 0xA441) < writeIndex(rig.sim, 0x000F));
    }
    QCOMPARE(rig.store->para.planCounter, planCounter);
    // The request is used up even when no reset is chosen, so it cannot fire on a later start.
    QCOMPARE(int(s.pendingBits), 0x01);
}

// With qrInsertTime set, a second start during printing adds neither a log line nor a print
// command.
void TestPrintControl::timeInsertionRestart()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    rig.store->para.qrInsertTime = 1;
    screen.controller().start();
    QCOMPARE(runStatusLines(), QStringList{"开始打印"});
    screen.controller().start();
    QCOMPARE(runStatusLines(), QStringList{"开始打印"});
    QCOMPARE(printCommands(rig.sim), QList<int>{1});
}

void TestPrintControl::fontWidthUpdate_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("emitted");
    // The fifth edit is the point where the update is sent and the count returns to 0. Below that
    // the count is kept for the next start.
    QTest::newRow("five edits") << 5 << 0 << true;
    QTest::newRow("four edits") << 4 << 4 << false;
}

void TestPrintControl::fontWidthUpdate()
{
    QFETCH(int, changes);
    QFETCH(int, left);
    QFETCH(bool, emitted);
    PrintRig rig;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    screen.textChanges = changes;
    // An unusual width, so the value passed on can only be the one left by the render.
    screen.renderWidth = 321;
    screen.controller().start();
    QCOMPARE(screen.textChanges, left);
    QCOMPARE(screen.fontWidths, emitted ? QList<unsigned>{321} : QList<unsigned>{});
}

// Pause is a toggle: the same command byte is written both times, and the job's own state decides
// which way it goes and what the button, its colour and the log show.
void TestPrintControl::pauseToggles()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    rig.store->para.printParaRegs.hvLevel = 37;
    screen.controller().start();
    // Disabled by hand so that the pause has to enable it again.
    screen.start.setEnabled(false);
    rig.sim->clearJournal();

    screen.controller().pause();
    QVERIFY(screen.controller().printOn());
    QVERIFY(!screen.controller().printRunning());
    QCOMPARE(printCommands(rig.sim), QList<int>{2});
    // Pausing writes no high-voltage level. Resuming writes the stored level, 37 here, once.
    QVERIFY(rig.sim->writes(0xA42E).isEmpty());
    QCOMPARE(screen.pauseButton.text(), QString("暂停打印\n停止高压"));
    QCOMPARE(screen.pauseButton.styleSheet(), QString("QPushButton{color:rgb(255, 0, 0)}"));
    QVERIFY(screen.start.isEnabled());
    QCOMPARE(runStatusLines().last(), QString("暂停打印"));

    screen.controller().pause();
    QVERIFY(screen.controller().printOn() && screen.controller().printRunning());
    QCOMPARE(printCommands(rig.sim), (QList<int>{2, 2}));
    const QList<SimPanel::Entry> hv = rig.sim->writes(0xA42E);
    QCOMPARE(hv.size(), 1);
    QCOMPARE(int(quint8(hv[0].data.at(0))), 37);
    QCOMPARE(screen.pauseButton.text(), QString("继续打印\n保持高压"));
    QCOMPARE(screen.pauseButton.styleSheet(), QString("QPushButton{color:rgb(0, 255, 0)}"));
    QCOMPARE(runStatusLines().last(), QString("继续打印"));
    // One label update from the start and one from each of the two pauses.
    QCOMPARE(screen.calls.count("label"), 3);
}

// A stop undoes what a start set up: printing off, automatic high-voltage switch-off on, Start
// enabled, Pause disabled and the reclaim button released. It also leaves the parameters saved on
// disk.
void TestPrintControl::stop()
{
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    SysStatus &s = rig.status();
    s.reclaimTankOpen = 1;
    screen.controller().start();
    screen.start.setEnabled(false);
    rig.sim->clearJournal();

    screen.controller().stop();
    const int bits = writeIndex(rig.sim, 0xA444);
    const int step = writeIndex(rig.sim, 0xA468);
    const int command = writeIndex(rig.sim, 0xA440);
    // The writes to 0xA444 and 0xA468 come before the stop command, in that order. Testing bits
    // for -1 first keeps a missing write from passing as the earliest.
    QVERIFY(bits >= 0 && step > bits && command > step);
    QCOMPARE(printCommands(rig.sim), QList<int>{0});
    QCOMPARE(int(s.printing), 0);
    QCOMPARE(int(s.hvAutoOff), 1);
    QVERIFY(!screen.controller().printOn() && !screen.controller().printRunning());
    QVERIFY(screen.start.isEnabled());
    QVERIFY(!screen.pauseButton.isEnabled());
    QCOMPARE(screen.reclaimButtons, (QList<bool>{false, true}));
    QCOMPARE(runStatusLines().last(), QString("停止打印"));
    QVERIFY(QFile::exists(rig.root.path("/home/dov/conf/sysPara.bin")));
}

void TestPrintControl::randomExport_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("exports");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("exported");
    // The prompt needs more than five pending exports, so 6 asks and 5 does not, and at least one
    // waiting code: nine exports with none waiting stay silent.
    QTest::newRow("stop, OK") << true << 6 << 3 << int(MessageBoxService::Ok) << true << true;
    QTest::newRow("stop, Cancel") << true << 7 << 3 << int(MessageBoxService::Cancel) << true << false;
    QTest::newRow("pause, OK") << false << 6 << 1 << int(MessageBoxService::Ok) << true << true;
    QTest::newRow("five pending") << true << 5 << 3 << int(MessageBoxService::Ok) << false << false;
    QTest::newRow("no codes waiting") << true << 9 << 0 << int(MessageBoxService::Ok) << false << false;
}

// Stop and pause both offer the export. The operator must accept it, so the box has OK and Cancel,
// and Cancel leaves no export line in the log.
void TestPrintControl::randomExport()
{
    QFETCH(bool, stop);
    QFETCH(int, exports);
    QFETCH(int, waiting);
    QFETCH(int, answer);
    QFETCH(bool, prompt);
    QFETCH(bool, exported);
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    SysStatus &s = rig.status();
    s.reclaimTankOpen = 1;
    screen.controller().setState(PrintJob::State::Printing);
    s.randomExportCount = quint8(exports);
    s.fpgaStatus.randomCount = quint8(waiting);
    boxAnswer = answer;

    if (stop)
        screen.controller().stop();
    else
        screen.controller().pause();
    QCOMPARE(boxTexts(), prompt ? QStringList{"提示|随机码文本将展出到U盘，请插入U盘"} : QStringList{});
    if (prompt)
        QCOMPARE(MessageBoxService::history()[0].buttons, MessageBoxService::Ok | MessageBoxService::Cancel);
    const QStringList lines = runStatusLines();
    QCOMPARE(lines.contains("正在导出随机码文件到U盘......"), exported);
    // Without a stick the export says so instead of reporting success.
    if (exported)
        QCOMPARE(lines.last(), QString("未检测到U盘，随机码文件未导出!"));
}

void TestPrintControl::printTime_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("colDelay");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("divide");
    QTest::addColumn<int>("ms");
    QTest::newRow("8 ms") << 10 << 0 << 0 << 0 << 800 << 50 << 8;
    // The result is cut to whole milliseconds, not rounded. At these settings one column less
    // takes off 0.01 ms, so 800 columns give 8 and 799 give 7.
    QTest::newRow("7.99 ms is 7") << 10 << 0 << 0 << 0 << 799 << 50 << 7;
    QTest::newRow("mode, delay and repeats") << 16 << 1 << 8 << 1 << 1000 << 10 << 16;
    // No rows and no columns give 0.
    QTest::newRow("empty message") << 0 << 0 << 0 << 0 << 0 << 10 << 0;
}

void TestPrintControl::printTime()
{
    QFETCH(int, rows);
    QFETCH(int, mode);
    QFETCH(int, colDelay);
    QFETCH(int, repeat);
    QFETCH(int, width);
    QFETCH(int, divide);
    QFETCH(int, ms);
    QCOMPARE(PrintJob::printTimeMs(rows, mode, quint32(colDelay), repeat, width, divide), ms);
}

void TestPrintControl::openPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("opened");
    QTest::newRow("picture") << "/home/dov/doc/logo.v2.png" << true << "" << true;
    // The suffix is compared with its case: the file exists but is not opened, and no box says so.
    QTest::newRow("upper-case suffix") << "/home/dov/doc/LOGO.PNG" << true << "" << false;
    QTest::newRow("missing file") << "/home/dov/doc/gone.png" << false << "警告|无法打开文件/home/dov/doc/gone.png" << false;
}

// Opens a picture by its path on the machine. The message counts as changed in each row, also when
// nothing could be opened.
void TestPrintControl::openPicture()
{
    QFETCH(QString, path);
    QFETCH(bool, present);
    QFETCH(QString, box);
    QFETCH(bool, opened);
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    // With this value the 240 columns left by the render show as 120 in the preview.
    rig.store->status.doubleWidth = 0xFF;
    screen.renderWidth = 240;
    screen.renderRows = 16;
    // The content does not matter beyond the file being there, since the load hook only records
    // the path.
    if (present)
        QVERIFY(rig.root.writeFile(path, QByteArray("\x89PNG", 4)));

    screen.data().openPicture(path);
    QVERIFY(screen.messageChanged);
    QCOMPARE(boxTexts(), box.isEmpty() ? QStringList{} : QStringList{box});
    if (!opened) {
        QVERIFY(screen.calls.isEmpty());
        return;
    }
    // The picture is loaded from its place under the test root, while the stored message path
    // further down keeps the machine's own form. The render comes last, after the picture is in
    // place.
    QCOMPARE(screen.calls, (QStringList{"load " + rig.root.path(path), "name logo.v2.png", "opened", "render"}));
    QCOMPARE(runStatusLines(), QStringList{"打开文件:logo.v2.png"});
    // The parameter file is named after the part before the first dot: logo.v2.png gives logo.dpn,
    // not logo.v2.dpn.
    QCOMPARE(rig.store->paraFileName, QString("/home/dov/conf/logo.dpn"));
    QCOMPARE(QString::fromUtf8(rig.store->para.lastMessagePath), path);
    QCOMPARE(screen.preview.displayCols(), 120);
    QCOMPARE(screen.preview.displayRows(), 16);
    QCOMPARE(screen.preview.scaleRatio(), 3);
    QCOMPARE(screen.pages.currentWidget(), &screen.previewPage);
}

void TestPrintControl::throughThePage_data()
{
    QTest::addColumn<float>("printLength");   // synchroniser print length in mm
    QTest::addColumn<bool>("printing");
    QTest::newRow("settings the compiler takes") << 100.0f << true;
    QTest::newRow("no print length: refused") << 0.0f << false;
}

// The page's Start button: render, compile and hand-over, then print command 1 - or, when the
// print-parameter compile refuses the settings, a message and no printing.
void TestPrintControl::throughThePage()
{
    QFETCH(float, printLength);
    QFETCH(bool, printing);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    LogInfo log;
    SysParaRecord &para = rig.store->para;
    // Trigger mode 3 is the synchroniser, whose compile needs a print length; 0 mm is what makes
    // it refuse in the second row.
    para.printParaRegs.triggerMode = 3;
    para.synPrintLen = printLength;
    para.pulsesPerMm = 8;
    rig.status().reclaimTankOpen = 1;

    MainWindow page;
    page.bindSysPara(rig.store);
    page.changeEditMode(0);
    QTest::keyClicks(page.textEditor(), "AB12");
    // Typing happens before this point, so the journal holds only what the button causes.
    rig.sim->clearJournal();
    auto *start = page.findChild<QPushButton *>("pushButtonStartPrint");
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);

    QCOMPARE(page.printOn(), printing);
    QCOMPARE(page.printRunning(), printing);
    QCOMPARE(int(rig.status().printing), int(printing));
    // Holds in both rows, because the render is done before the compile can refuse.
    QVERIFY(rig.status().printWidth > 10);
    if (printing) {
        QVERIFY(MessageBoxService::history().isEmpty());
        const int params = writeIndex(rig.sim, 0xA400);
        const int image = writeIndex(rig.sim, 0x000F);
        // Parameters, image, command: each has to be in the panel before the next one is sent.
        QVERIFY(params >= 0 && image > params);
        QVERIFY(writeIndex(rig.sim, 0xA440) > image);
        QCOMPARE(printCommands(rig.sim), QList<int>{1});
        QVERIFY(runStatusLines().contains("开始打印"));
        QVERIFY(!page.messageChanged);
    } else {
        QCOMPARE(boxTexts(), QStringList{"错误|打印参数无法装入FPGA，无法开始打印!\r\n请检查打印设置(同步器、打印长度)后再试."});
        // A refused compile must not leave half a job behind, so not even the parameters are
        // written.
        QVERIFY(writeIndex(rig.sim, 0xA400) < 0);
        QVERIFY(printCommands(rig.sim).isEmpty());
        QVERIFY(!runStatusLines().contains("开始打印"));
        QVERIFY(runStatusLines().contains("打印参数无法装入，未开始打印"));
    }
}

void TestPrintControl::stateChanges_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("handOver");          // result of the hand-over (-1: refused)
    QTest::addColumn<QString>("changes");       // states announced, in order (S stopped, P printing, Z paused)
    QTest::addColumn<QList<int>>("fpga");       // print commands written
    QTest::addColumn<int>("status");            // print state seen by others at the end
    // The end status is 1 for printing and 3 for stopped.
    QTest::newRow("start") << "start" << 0 << "P" << QList<int>{1} << 1;
    QTest::newRow("pause, resume") << "start pause pause" << 0 << "PZP" << QList<int>{1, 2, 2} << 1;
    // Start and a second pause resume in the same way, with the same announcements and commands.
    QTest::newRow("start resumes a pause") << "start pause start" << 0 << "PZP" << QList<int>{1, 2, 2} << 1;
    QTest::newRow("start while printing") << "start start" << 0 << "P" << QList<int>{1} << 1;
    QTest::newRow("stop a pause") << "start pause stop" << 0 << "PZS" << QList<int>{1, 2, 0} << 3;
    // A stop is sent to the head even when nothing prints, but without an announcement, because
    // the state does not change.
    QTest::newRow("stop while stopped") << "stop" << 0 << "" << QList<int>{0} << 3;
    QTest::newRow("pause while stopped") << "pause" << 0 << "" << QList<int>{} << 3;
    QTest::newRow("pause after a stop") << "start stop pause" << 0 << "PS" << QList<int>{1, 0} << 3;
    QTest::newRow("refused hand-over") << "start" << -1 << "" << QList<int>{} << 3;
}

// The controller owns the print state: every change is announced once, the state others see
// follows it, and a pause with printing stopped sends nothing to the head.
void TestPrintControl::stateChanges()
{
    QFETCH(QString, commands);
    QFETCH(int, handOver);
    QFETCH(QString, changes);
    QFETCH(QList<int>, fpga);
    QFETCH(int, status);
    PrintRig rig;
    LogInfo log;
    Screen screen(rig.store);
    rig.status().reclaimTankOpen = 1;
    screen.handOverResult = handOver;
    // The job is not built until the next line, so the journal starts empty for its writes as
    // well.
    rig.sim->clearJournal();
    PrintJob &controller = screen.controller();
    QString announced;
    connect(&controller, &PrintJob::stateChanged, this, [&](PrintJob::State state) {
        // The state must already be the new one when the signal goes out, since a listener may ask
        // the job instead of using the argument.
        QCOMPARE(controller.state(), state);
        announced += state == PrintJob::State::Printing ? 'P'
                     : state == PrintJob::State::Paused ? 'Z'
                                                                : 'S';
    });

    for (const QString &command : commands.split(' ')) {
        if (command == "start")
            controller.start();
        else if (command == "pause")
            controller.pause();
        else
            controller.stop();
    }
    QCOMPARE(announced, changes);
    QCOMPARE(printCommands(rig.sim), fpga);
    QCOMPARE(controller.printStatus(), status);
    // A paused job still counts as on; only running is limited to status 1.
    QCOMPARE(controller.printOn(), status != 3);
    QCOMPARE(controller.printRunning(), status == 1);
    if (commands == "pause")
        QVERIFY(runStatusLines().isEmpty());
}

QTEST_MAIN(TestPrintControl)
#include "tst_printcontrol.moc"
