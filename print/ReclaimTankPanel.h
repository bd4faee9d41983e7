#pragma once

#include <QObject>
#include <QPointer>

class MainWindow;
class ReclaimTank;
struct ScreenWidgets;
class ScreenParts;

// The reclaim-tank (gutter) controls of the main print screen: open and close buttons and
// the position bar. The open, close, air purge and tank test are the machine's ReclaimTank;
// the buttons reach it once it is bound.
class ReclaimTankPanel : public QObject {
    Q_OBJECT
public:
    ReclaimTankPanel(MainWindow *page, const ScreenWidgets *ui, ScreenParts *parts);

    void bind(ReclaimTank *tank);
    ReclaimTank *sequence() const;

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
    bool askTakePosition();

    MainWindow *page;
    const ScreenWidgets *ui;
    ScreenParts *parts;
    QPointer<ReclaimTank> m_tank;

    // Position bar width in characters, measured once.
    int totalCharNum = 0;
    bool barInit = false;
};
