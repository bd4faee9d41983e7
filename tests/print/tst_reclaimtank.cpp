/*
 * Exercises an operator screen wired to a simulated panel: reclaim tank buttons, count resets, the
 * clock tick, speed figures, and the edit and zoom buttons. A test fills the stored parameters and
 * live status held by a ScreenRig, calls the slot or function directly, then reads back labels,
 * status fields and the register writes the panel logged. Time is simulated and moves through
 * advance(), but also inside a slot that waits, so a press can return with its delayed writes
 * already made. In the tank motor register 0 opens, 1 stops and 2 closes, and the expected lists
 * below are built from these values.
 */
#include "ScreenRig.h"
#include "builds/BuildProfiles.h"
#include "platform/ClockService.h"

#include "print/MyTextEdit.h"
#include "print/PrintTextDisplay.h"
#include "print/SpeedFigures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QtTest>

namespace {
// One logged write to the tank motor register, with the simulated time at which it was made, so
// that tests can check both the order of commands and the gaps between them.
struct TankWrite {
    int value;
    qint64 timeMs;
};

// Filters the panel's log down to the tank motor, oldest first. The list covers the whole life of
// the rig, so a test that presses several buttons sees the values pile up and must compare against
// the full sequence.
QList<TankWrite> tankWrites(SimPanel *sim)
{
    QList<TankWrite> out;
    // The byte goes through quint8 because a plain char may be signed; a value of 0x80 or more
    // would otherwise turn up as a negative int. Only the first byte of an entry counts, so an
    // entry must not be empty.
    for (const SimPanel::Entry &e : sim->writes(DevOp::RegTankMotor))
        out << TankWrite{quint8(e.data.at(0)), e.timeMs};
    return out;
}

// Drops the times, so that a command sequence can be compared with a plain list such as {1, 0}.
QList<int> values(const QList<TankWrite> &writes)
{
    QList<int> out;
    for (const TankWrite &w : writes)
        out << w.value;
    return out;
}

// Timers that fall due within the span run during this call, so their effects can be checked on
// the next line without an event loop.
void advance(qint64 ms) { ClockService::instance().advance(ms); }
} // namespace

// Qt Test runs a slot once for each row that the slot of the same name plus _data supplies. Each
// run builds its own ScreenRig, so parameters, status and the write log do not carry over from one
// row to the next.
class TestReclaimTank : public QObject {
    Q_OBJECT
private slots:
    void purgeThenOpen();
    void openWithoutPurge_data();
    void openWithoutPurge();
    void secondPressStops();
    void pressDuringTheOpenWait_data();
    void pressDuringTheOpenWait();
    void suspectPosition_data();
    void suspectPosition();
    void positionBar_data();
    void positionBar();
    void tankTest_data();
    void tankTest();
    void countResets_data();
    void countResets();
    void meteringResetPerBuild_data();
    void meteringResetPerBuild();
    void clockTick();
    void cleanUpButton_data();
    void cleanUpButton();
    void maxSpeedCalcPara_data();
    void maxSpeedCalcPara();
    void calculateMaxSpeed_data();
    void calculateMaxSpeed();
    void editButton_data();
    void editButton();
    void zoomButtons();
};

// Follows the long way to an open tank: purge with pumps and valves, pulse the ink valves, then
// drive the motor. The tank must stay still until the purge has ended, hence the repeated checks
// that no motor write was made.
void TestReclaimTank::purgeThenOpen()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    DevOp *dev = rig.dev;
    rig.store->para.reclaimTankTime = 15;
    // The purge needs both this flag and a tank position of 0; openWithoutPurge() shows that
    // either one alone leads straight to the open.
    st.purgeBeforeOpen = 1;   // the tank reached its closed end
    st.tankPos = 0;
    st.inkCtrlBase = 0;
    // The limits near the end are measured from this moment, so the test does not depend on where
    // the simulated clock stands when it begins.
    const qint64 pressed = ClockService::instance().elapsedMs();

    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    QCOMPARE(int(st.purgeRunning), 1);
    // The purge forces inkCtrlBase to 1 and keeps the earlier value in inkCtrlBaseSaved. Starting
    // from 0 makes the later restore visible, since a purge that forgot to put it back would leave
    // 1.
    QCOMPARE(int(st.inkCtrlBaseSaved), 0);
    QCOMPARE(int(st.inkCtrlBase), 1);
    QVERIFY(dev->isMainInkPumpOpen());
    QVERIFY(dev->isReclaimPumpOpen());
    QVERIFY(dev->isInkValveOpen());
    QVERIFY(!dev->isViscosityPumpOpen());
    QVERIFY(tankWrites(rig.sim).isEmpty());

    // A second press during the purge does nothing.
    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    QVERIFY(tankWrites(rig.sim).isEmpty());

    // First 5 s: the cycle valve half a second off, half a second on; the main ink pump
    // pulses (off after 1.6 s, on, off after 0.8 s, on after 0.9 s, off after 0.9 s).
    QList<int> pumpChanges;
    bool pump = dev->isMainInkPumpOpen();
    // Stops at 4.9 s, one tick short of the 5 s mark, because purgeTicks and the valve pattern are
    // checked after every tick and the next phase follows directly.
    for (int tick = 1; tick <= 49; ++tick) {
        advance(100);
        if (tick == 1)
            QVERIFY(dev->isInkValveOpen1());   // held once its 100 ms pull-in is over
        QCOMPARE(st.purgeTicks, tick);
        // Ticks 1 to 4 expect the cycle valve closed, 5 to 9 open, 10 to 14 closed again. Tick 10
        // gives 10 % 10 = 0, which is not above 4, so a new off half begins there.
        QCOMPARE(dev->isCycleValveOpen(), tick % 10 > 4);
        // Records only the ticks at which the pump changes. It was running after the press, so the
        // expected list reads off at 16, on at 17, off at 25, on at 34 and off at 43.
        if (dev->isMainInkPumpOpen() != pump) {
            pump = !pump;
            pumpChanges << tick;
        }
    }
    QCOMPARE(pumpChanges, QList<int>({16, 17, 25, 34, 43}));
    QCOMPARE(rig.runStatus(), QString("正在排气 ..............."));
    QVERIFY(!rig.reclaim.holdsInkValve());

    // Then the ink valves pulse with the clock tick for 4 s.
    advance(1000);
    QVERIFY(rig.reclaim.holdsInkValve());
    // The state is sampled rather than assumed, because each clock tick inverts the valve and only
    // the change from one tick to the next is certain.
    const bool valve = dev->isInkValveOpen();
    rig.controls()->displayTime();
    QCOMPARE(dev->isInkValveOpen(), !valve);
    advance(3000);
    QVERIFY(!rig.reclaim.holdsInkValve());
    QVERIFY(tankWrites(rig.sim).isEmpty());

    // About 11 s after the press the tank opens.
    advance(3000);
    const QList<TankWrite> writes = tankWrites(rig.sim);
    QCOMPARE(values(writes), QList<int>({1, 0}));
    // writes[1] is the open command itself; writes[0] is the stop sent ahead of it. The value
    // comparison above must come first, since it ensures that there are two entries to index.
    QVERIFY2(writes[1].timeMs - pressed >= 10900 && writes[1].timeMs - pressed <= 12100,
             qPrintable(QString::number(writes[1].timeMs - pressed)));
    QCOMPARE(int(st.purgeRunning), 0);
    QCOMPARE(st.purgeTicks, 0);
    // Clearing the flag means the next open goes without a purge until something sets it again.
    QCOMPARE(int(st.purgeBeforeOpen), 0);
    QCOMPARE(int(st.inkCtrlBase), 0);
    QVERIFY(!dev->isViscosityPumpOpen());
    QVERIFY(dev->isReclaimTankOpenEnable());
    QCOMPARE(rig.ui.pushButtonReclaimTanOpen->text(), QString("停止"));
    QCOMPARE(rig.ui.pushButtonReclaimTankClose->text(), QString("关"));
    QVERIFY(!rig.ui.pushButtonStartPrint->isEnabled());
    QVERIFY(!rig.ui.pushButtonStopPrint->isEnabled());
    QCOMPARE(rig.runStatus(), QString("正在打开回收槽..."));
    QCOMPARE(int(st.tankCloseDir), 0);

    // The panel's tank moves.
    advance(2000);
    // The simulated tank is brought up to the current time before its position is read; the motor
    // command alone does not show that anything moved.
    rig.sim->catchUp();
    QVERIFY(rig.sim->tankPositionSeconds() > 0);
}

// Each row breaks one of the two purge conditions: the first leaves the flag at 0 with the tank
// closed, the second sets the flag but has the tank at 300.
void TestReclaimTank::openWithoutPurge_data()
{
    QTest::addColumn<int>("purgeBeforeOpen");
    QTest::addColumn<int>("tankPos");
    QTest::newRow("no close since the last open") << 0 << 0;
    QTest::newRow("tank partly open") << 1 << 300;
}

void TestReclaimTank::openWithoutPurge()
{
    QFETCH(int, purgeBeforeOpen);
    QFETCH(int, tankPos);
    ScreenRig rig;
    rig.store->para.reclaimTankTime = 15;
    rig.status().purgeBeforeOpen = quint8(purgeBeforeOpen);
    rig.status().tankPos = tankPos;
    // Starts from 1 so that the 0 expected below proves the direct open clears inkCtrlBase too,
    // not only the end of a purge.
    rig.status().inkCtrlBase = 1;
    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    const QList<TankWrite> writes = tankWrites(rig.sim);
    QCOMPARE(values(writes), QList<int>({1, 0}));   // stop any closing, a second later open
    // No advance() call is needed before this check: the slot itself waits out the second between
    // stop and open before it returns.
    QCOMPARE(writes[1].timeMs - writes[0].timeMs, 1000);
    QCOMPARE(int(rig.status().purgeRunning), 0);
    QCOMPARE(int(rig.status().inkCtrlBase), 0);
    QVERIFY(!rig.logHas("警告!回收槽开关时间未设置!"));
}

// Walks one rig through close, stop, open and stop. Each button turns into a stop button while its
// own movement runs, and the write list grows with every press.
void TestReclaimTank::secondPressStops()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    // A travel time of 0 counts as not set: the close still runs, but the warning has to be
    // logged. openWithoutPurge() checks the opposite case with 15.
    rig.store->para.reclaimTankTime = 0;
    st.reclaimTankOpen = 1;
    st.tankPos = 500;

    rig.tank()->on_pushButtonReclaimTankClose_pressed();
    QCOMPARE(values(tankWrites(rig.sim)), QList<int>{2});
    QCOMPARE(rig.ui.pushButtonReclaimTankClose->text(), QString("停止"));
    QCOMPARE(rig.runStatus(), QString("正在关闭回收槽..."));
    // Starting a close also writes 0 to the high voltage level register. The tank stops counting
    // as open at once, not when it reaches its closed end.
    QCOMPARE(rig.writesTo(DevOp::RegHvLevel), QList<int>{0});
    QCOMPARE(int(st.reclaimTankOpen), 0);
    QCOMPARE(int(st.tankCloseDir), 1);
    QVERIFY(rig.logHas("警告!回收槽开关时间未设置!"));

    rig.tank()->on_pushButtonReclaimTankClose_pressed();
    QCOMPARE(values(tankWrites(rig.sim)), QList<int>({2, 1}));
    QCOMPARE(rig.ui.pushButtonReclaimTankClose->text(), QString("关"));
    QCOMPARE(rig.runStatus(), QString("停止关闭"));

    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    // The open sends its own stop first although the close has already been stopped, hence the
    // second 1 before the 0.
    QCOMPARE(values(tankWrites(rig.sim)), QList<int>({2, 1, 1, 0}));
    QCOMPARE(rig.ui.pushButtonReclaimTanOpen->text(), QString("停止"));
    QCOMPARE(rig.runStatus(), QString("正在打开回收槽..."));

    // A second press while the tank opens stops it.
    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    // Stopping an open writes the stop value twice, while stopping a close above added it once.
    QCOMPARE(values(tankWrites(rig.sim)), QList<int>({2, 1, 1, 0, 1, 1}));
    QVERIFY(!rig.dev->isReclaimTankOpenEnable());
    QCOMPARE(rig.ui.pushButtonReclaimTanOpen->text(), QString("开"));
    QCOMPARE(rig.runStatus(), QString("停止打开"));
    QCOMPARE(int(st.tankCloseDir), 0);
}

// The open starts a second after it stops a close; a press in that second runs inside the
// wait: another open press does not stack a second open, a close press wins over the open.
void TestReclaimTank::pressDuringTheOpenWait_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("openText");
    QTest::addColumn<QString>("closeText");
    QTest::addColumn<QString>("status");
    QTest::newRow("open again") << false << QList<int>{1, 0} << "停止" << "关" << "正在打开回收槽...";
    QTest::newRow("close") << true << QList<int>{1, 2} << "开" << "停止" << "正在关闭回收槽...";
}

// Places a second press in the middle of the first one. The first slot moves the simulated clock
// while it waits, so the timer below fires inside that slot and the two presses are nested.
void TestReclaimTank::pressDuringTheOpenWait()
{
    QFETCH(bool, closeButton);
    QFETCH(QList<int>, writes);
    ScreenRig rig;
    rig.store->para.reclaimTankTime = 15;
    rig.status().tankPos = 300;
    bool pressed = false;
    // Must be armed before the first press, because that press does not return until its wait is
    // over. At 500 ms the stop has been written and the open has not.
    ClockService::instance().singleShot(500, rig.tank(), [&] {
        pressed = true;
        if (closeButton)
            rig.tank()->on_pushButtonReclaimTankClose_pressed();
        else
            rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    });
    rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    // Proves that the nested press really happened within the first call; otherwise the row would
    // test two presses in sequence.
    QVERIFY(pressed);
    // Leaves time for a late open to show itself. With the close button the list must remain {1,
    // 2}; a stale open would append a 0 and reverse the tank.
    advance(2000);
    QCoreApplication::processEvents();
    QCOMPARE(values(tankWrites(rig.sim)), writes);
    QCOMPARE(rig.dev->isReclaimTankOpenEnable(), !closeButton);
    QCOMPARE(rig.dev->isReclaimTankCloseEnable(), closeButton);
    QTEST(rig.ui.pushButtonReclaimTanOpen->text(), "openText");
    QTEST(rig.ui.pushButtonReclaimTankClose->text(), "closeText");
    QTEST(rig.runStatus(), "status");
    QCOMPARE(int(rig.status().tankCloseDir), closeButton ? 1 : 0);
}

// The answer means something different for each button. On close, OK sets the position to 0 and
// the tank closes either way. On open, OK turns the position into the travel time, 730 / 10 = 73,
// and the motor is not started whatever the answer.
void TestReclaimTank::suspectPosition_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("tankPos");
    QTest::addColumn<int>("travel");
    QTest::addColumn<QList<int>>("writes");
    QTest::newRow("close, take position") << true << true << 0 << 15 << QList<int>{2};
    QTest::newRow("close, keep position") << true << false << 730 << 15 << QList<int>{2};
    QTest::newRow("open, take travel time") << false << true << 730 << 73 << QList<int>{};
    QTest::newRow("open, keep travel time") << false << false << 730 << 15 << QList<int>{};
}

void TestReclaimTank::suspectPosition()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, ok);
    QFETCH(int, tankPos);
    QFETCH(int, travel);
    QFETCH(QList<int>, writes);
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.store->para.reclaimTankTime = 15;
    st.tankPos = 730;
    st.tankPositionSuspect = 1;
    // The answer has to be set before the press, since the question is asked and answered inside
    // the slot.
    ScreenRig::answerBoxes(ok ? MessageBoxService::Ok : MessageBoxService::Cancel);

    if (closeButton)
        rig.tank()->on_pushButtonReclaimTankClose_pressed();
    else
        rig.tank()->on_pushButtonReclaimTanOpen_pressed();
    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("警告"));
    QCOMPARE(boxes[0].text, QString(ReclaimTankPanel::PositionQuestion));
    // The flag is cleared on Cancel as well, so the operator is asked once and not at every press.
    QCOMPARE(int(st.tankPositionSuspect), 0);
    QCOMPARE(st.tankPos, tankPos);
    QCOMPARE(rig.store->para.reclaimTankTime, travel);
    QCOMPARE(values(tankWrites(rig.sim)), writes);
    if (ok)
        QVERIFY(rig.ui.labelReclaimStatus->text().startsWith(" |"));
}

// Positions count in tenths of the travel time unit: with a travel of 15 the full scale is 150, so
// 75 fills 10 of 20 characters. Larger positions are held at the full bar, and a travel of 0 falls
// back to a scale of 150.
void TestReclaimTank::positionBar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("travel");
    QTest::addColumn<QString>("bar");
    QTest::newRow("half way") << 75 << 15 << " |" + QString(10, '-') + ">" + QString(10, ' ') + "|";
    QTest::newRow("closed") << 0 << 15 << " |>" + QString(20, ' ') + "|";
    QTest::newRow("open end") << 150 << 15 << " |" + QString(20, '-') + ">|";
    QTest::newRow("past the end") << 400 << 15 << " |" + QString(20, '-') + ">|";
    QTest::newRow("travel not set, full 150") << 75 << 0 << " |" + QString(10, '-') + ">" + QString(10, ' ') + "|";
}

void TestReclaimTank::positionBar()
{
    QFETCH(int, value);
    QFETCH(int, travel);
    QFETCH(QString, bar);
    ScreenRig rig;
    rig.store->para.reclaimTankTime = travel;
    // A bar of 20 characters in the application font.
    const QFontMetrics fm(QApplication::font());
    // The number of characters follows from the label's width, so the width is computed from the
    // font in use: the fixed characters plus 20 dashes. Minimum and maximum are both pinned so
    // that a layout cannot change it.
    const int width = 1 + fm.horizontalAdvance(" |>|") + 20 * fm.horizontalAdvance('-');
    rig.ui.labelReclaimStatus->setMinimumWidth(width);
    rig.ui.labelReclaimStatus->setMaximumWidth(width);
    rig.ui.labelReclaimStatus->resize(width, 20);
    rig.tank()->onReclainTankPositionChanged(value);
    QCOMPARE(rig.ui.labelReclaimStatus->text(), bar);
}

// Odd steps close and even steps open, but only when the remembered state differs from the one
// wanted. Step 21 is the last that moves the tank; 22 resets the step to 0, logs the end and
// leaves the remembered state alone.
void TestReclaimTank::tankTest_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("openClose");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<int>("openCloseAfter");
    QTest::newRow("no test") << 0 << 1 << QList<int>{} << 0 << 1;
    QTest::newRow("odd step closes") << 1 << 1 << QList<int>{2} << 1 << 0;
    QTest::newRow("odd step, already closed") << 3 << 0 << QList<int>{} << 3 << 0;
    QTest::newRow("even step opens") << 2 << 0 << QList<int>{1, 0} << 2 << 1;
    QTest::newRow("even step, already open") << 4 << 1 << QList<int>{} << 4 << 1;
    QTest::newRow("last step") << 21 << 1 << QList<int>{2} << 21 << 0;
    QTest::newRow("past the last step ends") << 22 << 1 << QList<int>{} << 0 << 1;
}

void TestReclaimTank::tankTest()
{
    QFETCH(int, step);
    QFETCH(int, openClose);
    QFETCH(QList<int>, writes);
    QFETCH(int, stepAfter);
    QFETCH(int, openCloseAfter);
    ScreenRig rig;
    rig.store->para.reclaimTankTime = 15;
    rig.status().tankPos = 500;
    rig.reclaim.setTestStep(step);
    rig.reclaim.setTestOpened(openClose == 1);
    // One call handles the current step and does not advance it, which is why stepAfter equals
    // step in the rows up to 21.
    rig.tank()->Test_Start_Stop();
    QCOMPARE(values(tankWrites(rig.sim)), writes);
    QCOMPARE(rig.reclaim.testStep(), stepAfter);
    QCOMPARE(int(rig.reclaim.testOpened()), openCloseAfter);
    QCOMPARE(rig.logHas("回收槽开关检测完成!"), step == 22);
}

// Three resets behind three questions, each with its own value for the clear register. The product
// count leaves the stored total at 5 and saves the parameters; the other two set the total to 0
// without saving. Cancel must leave everything as it was.
void TestReclaimTank::countResets_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("alternate");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("clears");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("alterHalf");
    QTest::addColumn<bool>("saved");
    QTest::newRow("product count") << 0 << true << 0 << "是否初始化产品计数?" << QList<int>{1} << 5 << 2 << true;
    QTest::newRow("product count, cancel") << 0 << false << 0 << "是否初始化产品计数?" << QList<int>{} << 5 << 2 << false;
    QTest::newRow("total count") << 1 << true << 0 << "是否清除总产品计数?" << QList<int>{17} << 0 << 2 << false;
    QTest::newRow("total count, cancel") << 1 << false << 0 << "是否清除总产品计数?" << QList<int>{} << 5 << 2 << false;
    QTest::newRow("metre count") << 2 << true << 0 << "是否立即重新计米?" << QList<int>{19} << 0 << 2 << false;
    QTest::newRow("metre count, alternate") << 2 << true << 1 << "是否立即重新计米?" << QList<int>{19} << 0 << 1 << false;
    QTest::newRow("metre count, cancel") << 2 << false << 1 << "是否立即重新计米?" << QList<int>{} << 5 << 2 << false;
}

void TestReclaimTank::countResets()
{
    QFETCH(int, action);
    QFETCH(bool, ok);
    QFETCH(int, alternate);
    QFETCH(QString, question);
    QFETCH(QList<int>, clears);
    QFETCH(int, total);
    QFETCH(int, alterHalf);
    QFETCH(bool, saved);
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    p.planCounter = 5;
    p.alterHalf = 2;
    p.printParaRegs.alterPrintEnable = quint8(alternate);
    // Removes any parameter file already there, so that finding one afterwards proves that the
    // slot saved it.
    QFile::remove(rig.root.path(SysPara::SysParaFile));
    ScreenRig::answerBoxes(ok ? MessageBoxService::Ok : MessageBoxService::Cancel);

    switch (action) {
    case 0: rig.controls()->onLabelProductCntPressed(); break;
    case 1: rig.controls()->onLabelTotalProductCntPressed(); break;
    default: rig.controls()->onPushButtonCNTResetNowPressed(); break;
    }
    QCOMPARE(MessageBoxService::history().size(), 1);
    QCOMPARE(MessageBoxService::history()[0].title, QString("警告"));
    QCOMPARE(MessageBoxService::history()[0].text, question);
    QCOMPARE(rig.writesTo(DevOp::RegClearCnt), clears);
    QCOMPARE(p.planCounter, total);
    QCOMPARE(p.alterHalf, alterHalf);
    QCOMPARE(QFile::exists(rig.root.path(SysPara::SysParaFile)), saved);
    // The total label is refreshed from planCounter, which this reset does not touch, so it shows
    // 5.
    if (action == 0 && ok)
        QCOMPARE(rig.ui.labelTotalProductCnt->text(), QString("5"));
}

// The metering reset with alternate printing on: the alternation restarts, except in
// edition V1, which clears the product counts only.
void TestReclaimTank::meteringResetPerBuild_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("alternate");
    QTest::addColumn<int>("alterHalf");
    QTest::addColumn<int>("alterCounter");
    QTest::newRow("6.2.01") << "6.2.01" << 1 << 1 << 0;
    QTest::newRow("5.3.01") << "5.3.01" << 3 << 1 << 0;
    QTest::newRow("5.2.01-V2") << "5.2.01-V2" << 1 << 1 << 0;
    QTest::newRow("5.2.01-V1") << "5.2.01-V1" << 1 << 2 << 6;
    QTest::newRow("6.2.01 alternation off") << "6.2.01" << 0 << 2 << 6;
}

void TestReclaimTank::meteringResetPerBuild()
{
    QFETCH(QString, build);
    QFETCH(int, alternate);
    QFETCH(int, alterHalf);
    QFETCH(int, alterCounter);
    // The profile is chosen before the rig is built, so that the screen is created under that
    // build. The inner block destroys the rig before the reference profile is selected again, as
    // the selection is global to the program.
    BuildProfile::select(*BuildProfiles::byOutputName(build));
    {
        ScreenRig rig;
        SysParaRecord &p = rig.store->para;
        p.planCounter = 5;
        p.alterHalf = 2;
        rig.status().alterCounter = 6;
        p.printParaRegs.alterPrintEnable = quint8(alternate);
        ScreenRig::answerBoxes(MessageBoxService::Ok);
        rig.controls()->onPushButtonCNTResetNowPressed();
        QCOMPARE(rig.writesTo(DevOp::RegClearCnt), QList<int>{19});
        QCOMPARE(p.planCounter, 0);
        QCOMPARE(p.alterHalf, alterHalf);
        QCOMPARE(rig.status().alterCounter, quint32(alterCounter));
    }
    BuildProfile::select(BuildProfile::reference());
}

void TestReclaimTank::clockTick()
{
    ScreenRig rig;
    SysStatus &st = rig.status();
    rig.sim->setChassisAdc(910);
    rig.controls()->displayTime();
    // Integer arithmetic scales the 12-bit reading to 180 degrees: 910 * 180 / 4095 = 40.
    QCOMPARE(int(st.chassisTemp), 910 * 180 / 4095);
    QCOMPARE(rig.ui.labelCurrentTime->text(), QString("机箱:%1 °C").arg(910 * 180 / 4095));
    QCOMPARE(rig.ui.labDate->text(), QString("2026-03-02 10:20:30"));

    // No mouse: no cursor; a plugged mouse brings it back.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // The device file is created under the rig's own root directory, so the test does not depend
    // on the mice of the machine it runs on.
    QVERIFY(rig.root.writeFile("/dev/input/event1", QByteArray()));
    rig.controls()->displayTime();
    QVERIFY(!QGuiApplication::overrideCursor());

    // Without the purge pulse the ink valves stay as they are.
    const bool valve = rig.dev->isInkValveOpen();
    rig.controls()->displayTime();
    QCOMPARE(rig.dev->isInkValveOpen(), valve);
    // Switches on by hand the pulse that the purge normally controls. The same displayTime() call
    // that left the valve alone two lines earlier must now invert it.
    rig.reclaim.setValvePulse(true);
    rig.controls()->displayTime();
    ClockService::instance().advance(100);
    QCOMPARE(rig.dev->isInkValveOpen(), !valve);
    QCOMPARE(rig.dev->isInkValveOpen1(), true);
}

// The button needs a tank position below 70 and, in addition, either an open cover or the option.
// The rows with 69 and 70 sit on both sides of that limit.
void TestReclaimTank::cleanUpButton_data()
{
    QTest::addColumn<int>("option");   // clean-up without the head cover open
    QTest::addColumn<int>("tankPos");
    QTest::addColumn<bool>("coverOpen");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("cover open, tank closed") << 0 << 0 << true << true;
    QTest::newRow("cover closed") << 0 << 69 << false << false;
    QTest::newRow("cover closed, option") << 1 << 69 << false << true;
    QTest::newRow("tank open, option") << 1 << 70 << false << false;
    QTest::newRow("tank open, cover open") << 0 << 70 << true << false;
}

void TestReclaimTank::cleanUpButton()
{
    QFETCH(int, option);
    QFETCH(int, tankPos);
    QFETCH(bool, coverOpen);
    QFETCH(bool, enabled);
    ScreenRig rig;
    rig.store->para.magnet = quint8(option);
    rig.status().tankPos = tankPos;
    // Bit 0x02 of the fault byte stands for the open head cover.
    rig.setFaults(coverOpen ? 0x02 : 0);
    QVERIFY(rig.ui.pushButtonCleanUP->isEnabled());
    rig.controls()->displayTime();
    // At start the button keeps the form's state until the condition was once true.
    QCOMPARE(rig.ui.pushButtonCleanUP->isEnabled(), true);
    // To see the button go grey, the condition is first made true with position 0 and the option
    // on, which holds whatever the cover does. The row's own values are then put back and the next
    // tick disables the button.
    if (!enabled) {
        rig.status().tankPos = 0;
        rig.store->para.magnet = 1;
        rig.controls()->displayTime();
        rig.store->para.magnet = quint8(option);
        rig.status().tankPos = tankPos;
        rig.controls()->displayTime();
    }
    QCOMPARE(rig.ui.pushButtonCleanUP->isEnabled(), enabled);
}

// The reduced rows D land in the low bits of reducedPix while its upper 0xC0 stays, so D = 4 gives
// 0xC4. Alternate printing halves n from 34 to 17: 1,000,000 / 17 = 58823, times 512 / 256 =
// 117646. With no rows the result is that of n = 1, and a divide ratio of 0 gives 0.
void TestReclaimTank::maxSpeedCalcPara_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("reducedPercent");
    QTest::addColumn<int>("printMode");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("alternate");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reducedPix");
    // D = 25 x 16 / 100 = 4; n = 12 x (16 + 2 x 14 + 1 x 2) / 16 = 34; 512 x (1,000,000 / 34) / 256.
    QTest::newRow("16 rows") << 16 << 25 << 2 << 50 << 0 << false << 58822 << 0xC4;
    QTest::newRow("alternate halves n") << 16 << 25 << 2 << 50 << 1 << false << 117646 << 0xC4;
    QTest::newRow("no divide ratio") << 16 << 25 << 2 << 0 << 0 << false << 0 << 0xC4;
    QTest::newRow("no rows") << 0 << 25 << 2 << 50 << 0 << false << 2000000 << 0xC0;
    // While printing the rows come from the cache (9 rows: D 2, n = 7 x (9 + 2 x 7 + 2) / 9 = 19).
    QTest::newRow("printing uses the cache") << 16 << 25 << 2 << 50 << 0 << true << 105262 << 0xC2;
}

void TestReclaimTank::maxSpeedCalcPara()
{
    QFETCH(int, rows);
    QFETCH(int, reducedPercent);
    QFETCH(int, printMode);
    QFETCH(int, ratio);
    QFETCH(int, alternate);
    QFETCH(bool, printing);
    QFETCH(int, result);
    QFETCH(int, reducedPix);
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    SysStatus &st = rig.status();
    PrintParaRegs &r = p.printParaRegs;
    p.printMode = printMode;
    p.reducedPixelNum = reducedPercent;
    r.reducedPix = 0xC0;
    r.lineEndAdjustCnt = 2;
    r.lineEndAdjustMode = 1;
    r.divideRatio = quint16(ratio);
    r.synPulsesPerCol = 512;
    r.alterPrintEnable = quint8(alternate);
    st.currPrintRow = rows;
    st.printing = printing;
    // Deliberately different from the 16 rows of the table, so the result tells which source was
    // used.
    st.rowsCache = 9;
    QCOMPARE(SpeedFigures::getMaxSpeedCalcPara(*rig.store), result);
    QCOMPARE(int(r.printModeReg), printMode);
    QCOMPARE(int(r.reducedPix), reducedPix);
    // The row count flows both ways: idle, the current rows refresh the cache; printing, the
    // cached 9 overwrites currPrintRow. All three places must agree afterwards.
    const int used = printing ? 9 : rows;
    QCOMPARE(int(r.dotRows), used);
    QCOMPARE(int(st.rowsCache), used);
    QCOMPARE(st.currPrintRow, used);
}

// g is the column delay divided by the pulses per mm, 200 / 4 = 50. Mode 0 at index 0 then gives
// 64000 * 50 / 11 = 290909, and mode 3 with 20 % of 10 rows reduced gives 128000 * 50 / (8 * 4) =
// 200000. Inputs that would leave a zero divisor give 0.
void TestReclaimTank::calculateMaxSpeed_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("reducedPercent");
    QTest::addColumn<float>("pulsesPerMm");
    QTest::addColumn<int>("result");
    // 10 rows, column delay 200, 4 pulses per mm: g = 50.
    QTest::newRow("mode 0") << 0 << 0 << 0 << 4.0f << 64000 * 50 / 11;
    QTest::newRow("mode 3, 128 kHz") << 3 << 3 << 20 << 4.0f << 128000 * 50 / (8 * 4);
    QTest::newRow("mode 10") << 1 << 10 << 0 << 4.0f << 76000 * 50 / (10 * 11);
    QTest::newRow("other mode uses v") << 0 << 11 << 0 << 4.0f << 1000 / 4;
    // Index 5 has no usable frequency, and the result must be 0 in each of these modes.
    for (int mode : {0, 1, 5, 10})
        QTest::addRow("frequency index 5, mode %d", mode) << 5 << mode << 0 << 4.0f << 0;
    QTest::newRow("every row reduced") << 0 << 3 << 100 << 4.0f << 0;
    QTest::newRow("no pulses per mm") << 0 << 0 << 0 << 0.0f << 0;
}

void TestReclaimTank::calculateMaxSpeed()
{
    QFETCH(int, frequency);
    QFETCH(int, mode);
    QFETCH(int, reducedPercent);
    QFETCH(float, pulsesPerMm);
    QFETCH(int, result);
    ScreenRig rig;
    SysParaRecord &p = rig.store->para;
    p.oscillatorFreq = frequency;
    p.printMode = mode;
    p.reducedPixelNum = reducedPercent;
    p.pulsesPerMm = pulsesPerMm;
    p.printParaRegs.setColDelay(200);
    rig.status().currPrintRow = 10;
    // The 1000 is the v of the table; it matters only to the row with mode 11, where 1000 / 4 =
    // 250 is expected.
    QCOMPARE(SpeedFigures::calculateMaxSpeed(*rig.store, 1000), result);
}

// The column limit depends on the buffer: 3999 for the short one, 7999 for the long one. A width
// of 4200 is therefore too much for the first and fine for the second.
void TestReclaimTank::editButton_data()
{
    QTest::addColumn<int>("editMode");
    QTest::addColumn<bool>("shortBuffer");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("warning");
    QTest::newRow("short buffer, too wide") << 0 << true << 4200 << "最多支持的列数目为:3999请减小信息长度.";
    QTest::newRow("short buffer, fits") << 0 << true << 3000 << "";
    QTest::newRow("long buffer, 4200 fits") << 0 << false << 4200 << "";
    QTest::newRow("long buffer, too wide") << 0 << false << 8200 << "最多支持的列数目为:7999请减小信息长度.";
    QTest::newRow("dot picture") << 1 << false << 0 << "";
    QTest::newRow("scene") << 2 << false << 0 << "";
}

void TestReclaimTank::editButton()
{
    QFETCH(int, editMode);
    QFETCH(bool, shortBuffer);
    QFETCH(int, width);
    QFETCH(QString, warning);
    ScreenRig rig;
    rig.store->para.editMode = editMode;
    rig.status().fpgaChip = shortBuffer ? 1 : 2;
    qstrncpy(rig.store->para.lastMessagePath, "/home/dov/doc/logo.png", sizeof rig.store->para.lastMessagePath);
    // Width 0 marks the rows that do not edit text, where the document is left alone.
    if (width)
        rig.page.textEditor()->document()->setTextWidth(width);
    // The spy has to exist before the press, because it records only signals sent after it was
    // connected.
    QSignalSpy open(&rig.page, &MainWindow::openCurrFile);
    rig.controls()->on_bottonEditText_pressed();

    const QList<MessageBoxService::Request> boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes[0].title, QString("警告"));
        QCOMPARE(boxes[0].text, warning);
    }
    switch (editMode) {
    case 0:
        QCOMPARE(rig.ui.stackedWidgetText->currentWidget(), rig.ui.pageTextEdit);
        QCOMPARE(rig.ui.stackedWidgetOption->currentWidget(), rig.ui.textEditOption);
        // The width is stored and the editor page opened even when the warning was shown: the
        // message informs, it does not block.
        QCOMPARE(int(rig.status().textWidth), width);
        break;
    case 1:
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.at(0).at(0).toString(), QString("/home/dov/doc/logo.png"));
        break;
    default:
        QCOMPARE(rig.ui.stackedWidgetText->currentWidget(), rig.ui.fileSceneViewer);
        QCOMPARE(rig.ui.stackedWidgetOption->currentWidget(), rig.ui.senceEditOption);
        break;
    }
}

void TestReclaimTank::zoomButtons()
{
    ScreenRig rig;
    PrintTextDisplay *preview = rig.ui.widgetPrintTextDisplay;
    const int scale = preview->scaleRatio();
    rig.controls()->on_pushButtonEnlargeTextDisplay_pressed();
    QCOMPARE(preview->scaleRatio(), scale + 1);
    rig.controls()->on_pushButtonReduceTextDisplay_pressed();
    rig.controls()->on_pushButtonReduceTextDisplay_pressed();
    // Two reductions after one enlargement end one step below the start, which shows that reducing
    // is more than undoing the enlargement.
    QCOMPARE(preview->scaleRatio(), scale - 1);
}

// The test object uses widgets, so the generated main() must create a QApplication. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReclaimTank)
#include "tst_reclaimtank.moc"
