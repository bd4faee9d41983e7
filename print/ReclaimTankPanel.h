#pragma once

#include <QObject>
#include <QtGlobal>

class MainWindow;
struct ScreenWidgets;
class ScreenParts;
class SysPara;

// Step of the reclaim-tank test (0 = no test): set and advanced by the control loop, which
// also ends it; odd steps close the tank, even steps open it.
extern quint8 test_flag;
// 1 after the test opened the tank, 0 after it closed it.
extern quint8 open_close;

// The reclaim-tank (gutter) controls of the main print screen: open and close buttons, the
// air purge that runs before the tank opens after a full close, the position bar and the
// tank test. The motion itself is watched by the control loop.
class ReclaimTankPanel : public QObject {
    Q_OBJECT
public:
    ReclaimTankPanel(MainWindow *page, const ScreenWidgets *ui, ScreenParts *parts);

    void resetReclaimCtrlButtonText();
    void enableReclaimCtrlButton(bool on);
    void enablePrintButton(bool on);
    void enablePushButtonStart(bool on);

    void on_pushButtonReclaimTankClose_pressed();
    void on_pushButtonReclaimTanOpen_pressed();
    void reclaimTanOpen();
    void onReclainTankPositionChanged(int value);
    void airPushingProcess();
    void Test_Start_Stop();

    // The question asked while the tank position is suspect.
    static const char *const PositionQuestion;

private:
    SysPara *store() const;
    bool askTakePosition();
    void startPurgeSteps();
    void stopPurgeSteps();
    void armPurgeStep();
    void pulseMainInkPump();

    MainWindow *page;
    const ScreenWidgets *ui;
    ScreenParts *parts;

    // Position bar width in characters, measured once.
    int totalCharNum = 0;
    bool barInit = false;
    // Main-ink-pump pulse phase of the purge, kept from purge to purge.
    int mainInkPumpCtrlStatus = 0;
    int mainInkPumpCtrlCnt = 0;
    int delayCount = 0;   // closing phase of the purge
    bool m_purgeRunning = false;
    // The open waits a second after stopping a close; presses meanwhile must not stack opens.
    bool m_openWaiting = false;
    bool m_openCancelled = false;   // the close button was pressed during that wait
    quint64 m_purgeToken = 0;
};
