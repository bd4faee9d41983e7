// The ink-system tuning page on the simulated panel in virtual time: loading and applying its
// fields, the settings log, the crystal and high-voltage searches against the panel's own
// crystal, the nozzle back-flush in every build, and the language dialog it opens.

#include "DebugCapture.h"
#include "SimStoreRig.h"
#include "builds/BuildProfiles.h"
#include "core/Public.h"
#include "core/RunStatusLog.h"
#include "input/dlgmutilanguage.h"
#include "window/SystemSetting.h"
#include "window/Ui_SystemSetting.h"
#include "platform/ClockTimer.h"
#include "platform/MessageBoxService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// Addresses of the panel registers whose writes the tests read back. The divide ratio takes two
// bytes, the low one at this address and the high one at the next; for the tank motor, 0 opens, 1
// stops and 2 closes.
constexpr int RegOscVoltage = 0xA408;
constexpr int RegDivideRatio = 0xA418;
constexpr int RegHvLevel = 0xA42E;
constexpr int RegTankMotor = 0xA442;

// The page with its store, simulated panel and searches, wired by hand as far as these tests need.
// It collects message boxes and status lines, so a test can press a button, advance the clock and
// then read what was said and written.
struct PageRig : SimStoreRig {
    explicit PageRig(const char *build = "6.2.01") : SimStoreRig(QDateTime(QDate(2025, 6, 2), QTime(9, 0)), false, true)
    {
        // The build has to be chosen before the page is created, and the responder installed
        // before anything can open a box.
        BuildProfile::select(*BuildProfiles::byOutputName(build));
        MessageBoxService::clearHistory();
        // Notes each box as "title|text" and answers at once: Ok for ordinary boxes, 0 where the
        // box brings its own buttons. A test therefore never stops at a question.
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            boxes << r.title + "|" + r.text;
            return r.customButtons.isEmpty() ? int(MessageBoxService::Ok) : 0;
        });
        searches = std::make_unique<TuningSearches>(store);
        page = new SystemSetting;
        page->bindSysPara(store);
        page->bindSearches(searches.get());   // the machine's, as the window binds them
        // Fills the fields from the bound store, so it must follow bindSysPara(). Tests that
        // change the record afterwards call it again.
        page->updateSysParaToUI();
        // Connected last, so status lines sent during the set-up are not in the list. With the
        // page as context the connection ends when the page is deleted.
        QObject::connect(page, &SystemSetting::setRunStatus, page, [this](const QString &t) { statusLines << t; });
    }
    // The page goes first because it holds a plain pointer to the searches. The responder refers
    // to this rig and must not outlive it, and the reference build is restored for the next test.
    ~PageRig()
    {
        delete page;
        searches.reset();
        MessageBoxService::clearResponder();
        BuildProfile::select(BuildProfile::reference());
    }
    std::unique_ptr<TuningSearches> searches;
    Ui_SystemSetting &ui() { return *page->form(); }
    // Lists the values written to one address, oldest first. With len 2 the low byte comes first:
    // 781 arrives as 13 and 3, and 13 + 3 * 256 = 781. An entry of a single byte counts as having
    // a high byte of 0.
    QList<int> bytesWritten(int addr, int len = 1) const
    {
        QList<int> out;
        for (const SimPanel::Entry &e : sim->writes(addr))
            out << (len == 2 ? int(quint8(e.data[0]) | (e.data.size() > 1 ? quint8(e.data[1]) << 8 : 0))
                             : int(quint8(e.data[0])));
        return out;
    }
    // Moves the virtual clock, and the timers that fall due on the way fire before it returns.
    // Minutes of searching therefore take next to no real time.
    void advance(qint64 ms) { ClockService::instance().advance(ms); }

    SystemSetting *page = nullptr;
    QStringList boxes;
    QStringList statusLines;
};

} // namespace

// Every test makes its own PageRig, so record, panel journal and clock start afresh in each row.
// The tests drive the page's slots directly and judge it by the record, the registers written and
// the boxes shown.
class TestSystemSetting : public QObject {
    Q_OBJECT

private slots:
    // The ratio is 50000000 divided by the real frequency, rounded down: 64000 Hz gives 781. It
    // must fit 16 bits. A correction of -63238 leaves 762 Hz and a ratio of 65616, which is too
    // large; one hertz more gives 65530, which fits.
    void apply_data()
    {
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("correction");
        QTest::addColumn<int>("ratio");   // stored divide ratio after Apply (old one: 500)
        QTest::addColumn<QString>("refusal");
        QTest::newRow("64K") << 0 << 0 << 781 << QString();
        QTest::newRow("new crystal") << 4 << 0 << 344 << QString();
        // The correction cancels the nominal frequency, so there would be a division by zero. The
        // page refuses, and the old ratio of 500 stays.
        QTest::newRow("64K corrected to 0 Hz") << 0 << -64000 << 500 << "实际频率不能为0";
        QTest::newRow("below the register's range") << 0 << -63238 << 500 << "实际频率不能为762";
        QTest::newRow("lowest that fits") << 0 << -63237 << 65530 << QString();
    }
    void apply()
    {
        QFETCH(int, freqIndex);
        QFETCH(int, correction);
        QFETCH(int, ratio);
        QFETCH(QString, refusal);
        PageRig rig;
        // A ratio that none of the accepted rows produces, so it is plain to see whether Apply
        // replaced it or kept it.
        rig.store->para.printParaRegs.divideRatio = 500;
        rig.ui().comboBoxOscillatorFreq->setCurrentIndex(freqIndex);
        rig.ui().spinBoxOscillatorFreqFix->setValue(correction);
        rig.ui().spinBoxPressure->setValue(777);
        rig.ui().comboBoxEditMode->setCurrentIndex(2);
        QSignalSpy mode(rig.page, &SystemSetting::changeEditMode);
        rig.page->on_pushButtonApply_pressed();

        const SysParaRecord &p = rig.store->para;
        QCOMPARE(int(p.printParaRegs.divideRatio), ratio);
        // The correction is stored even when the frequency made from it was refused; just the
        // ratio keeps its old value.
        QCOMPARE(p.oscillatorFreqFix, correction);
        QCOMPARE(p.pressureSetpoint, 777);   // the other fields are stored all the same
        // Puts the two register bytes together again. After a refusal the panel receives the old
        // ratio, so record and panel still agree.
        QCOMPARE(rig.sim->writeByte(RegDivideRatio) | (rig.sim->writeByte(RegDivideRatio + 1) << 8), ratio);
        // A refusal does not end Apply: its error box comes first and the success box for the
        // other fields follows.
        QStringList expected;
        if (!refusal.isEmpty())
            expected << "错误|" + refusal;
        expected << "提示|应用成功";
        // The compiler's own warnings aside.
        const QStringList own = rig.boxes.filter(QRegularExpression("^(错误|提示)\\|"));
        QCOMPARE(own, expected);
        QCOMPARE(mode.size(), 1);
        QCOMPARE(mode.at(0).at(0).toInt(), 2);
    }

    // Each field gets a value of its own, so a line that shows the wrong field would stand out in
    // the comparison.
    void settingsLog()
    {
        PageRig rig;
        SysParaRecord &p = rig.store->para;
        p.printParaRegs.oscVoltIndex = 44;
        p.hvLevelSetting = 65;
        p.reclaimPumpPower = 20;
        p.viscosityAdjustSelect = 3;
        p.pumpInterval = 41;
        p.reclaimTankTime = 17;
        p.printParaRegs.septalPosition = 420;
        // The log prints the position in the list and not the number: 25 is the fifth item, hence
        // the 4 in the expected lines.
        p.diaphragmOffset = 25;
        p.editMode = 1;
        p.pressureSetpoint = 512;
        p.viscositySetpoint = 2100;
        p.temperatureSetpoint = 38;
        p.oscillatorFreq = 2;
        p.oscillatorFreqFix = -150;
        p.miscBits = 0x0A;   // diameter 2, tank-test bit kept
        // The log takes its values from the fields on the page, so the changed record has to be
        // brought there first.
        rig.page->updateSysParaToUI();
        QStringList debug;
        {
            // The inner block limits the capture. The lines are fetched before it ends, and debug
            // output from later calls cannot get into the list.
            DebugCapture capture;
            rig.page->SystemSettingLog();
            debug = DebugCapture::lines();
        }
        // The quotation marks belong to the expected text, because qDebug() puts them around a
        // QString.
        const QStringList expected = {
            "\"SystemSetting  晶振电压(%): 44\"",        "\"SystemSetting  高压包容差: 65\"",
            "\"SystemSetting  回收泵力度(%): 20\"",      "\"SystemSetting  粘度校正(%): 3\"",
            "\"SystemSetting  粘度泵动作间隔(秒): 41\"", "\"SystemSetting  回收槽开关时间: 17\"",
            "\"SystemSetting  隔膜位置: 420\"",          "\"SystemSetting  隔膜位置偏移:: 4\"",
            "\"SystemSetting  信息编辑模式: 1\"",        "\"SystemSetting  压力:: 512\"",
            "\"SystemSetting  粘度: 2100\"",             "\"SystemSetting  喷头温度: 38\"",
            "\"SystemSetting  晶振频率: 2\"",            "\"SystemSetting  频率修正: -150\"",
            "\"SystemSetting  喷嘴直径: 2\"",
        };
        QCOMPARE(debug, expected);
        rig.page->applyUIPara();
        // 0x0A is 8 + 2. The 2 is the diameter shown on the page; the 8 has no field there and
        // must survive Apply, which may replace its own bits and no others.
        QCOMPARE(int(rig.store->para.miscBits), 0x0A);
    }

    // A stored number that is itself an item is shown as it is. Otherwise it is read as 5 * (index
    // + 1): 35 gives index 6, the item "40", and 7 gives 7 / 5 - 1 = 0, the item "5". For 65 the
    // index is 12, beyond the list, and for 0 it is -1, so the box stays empty.
    void diaphragmOffset_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("applied");
        QTest::newRow("5") << 5 << "5" << 5;
        QTest::newRow("40 is its own item") << 40 << "40" << 40;
        QTest::newRow("60 shows") << 60 << "60" << 60;
        // Older records hold 5 x (index + 1): read that way, Apply then stores the item's number.
        QTest::newRow("old record 35") << 35 << "40" << 40;
        QTest::newRow("old record 7") << 7 << "5" << 5;
        QTest::newRow("65 has no item") << 65 << "" << 10;   // 0 stored, the compiler makes it 10
        QTest::newRow("0 has no item") << 0 << "" << 10;
    }
    // Checks the way in and the way back: what the box shows for a stored number, and what Apply
    // then stores for the item shown.
    void diaphragmOffset()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, applied);
        PageRig rig;
        rig.store->para.diaphragmOffset = quint16(stored);
        rig.page->updateSysParaToUI();
        QCOMPARE(rig.ui().comboBoxDiaphramOffset->currentText(), shown);
        rig.page->applyUIPara();
        QCOMPARE(int(rig.store->para.diaphragmOffset), applied);
    }

    // The set-point is lowered by a percentage for each degree of excess, up to 5 degrees. For
    // 2000 at 2.0 % and 9 degrees this is 2000 - 5 * 40 = 1800; for 1000 at 0.6 % and 3 degrees it
    // is 1000 - 18 = 982. Index 0 means no correction and leaves the text empty.
    void viscosityCorrection_data()
    {
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("excess");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.0 % capped at 5 degrees") << 2000 << 4 << 9 << "1800";
        QTest::newRow("0.6 % for 3 degrees") << 1000 << 1 << 3 << "982";
        QTest::newRow("1.6 % for 1 degree") << 1500 << 3 << 1 << "1476";
        QTest::newRow("not warm: set-point") << 1500 << 2 << 0 << "1500";
        QTest::newRow("no correction") << 1500 << 0 << 4 << "";
    }
    void viscosityCorrection()
    {
        QFETCH(int, setPoint);
        QFETCH(int, index);
        QFETCH(int, excess);
        QFETCH(QString, shown);
        PageRig rig;
        rig.store->para.viscositySetpoint = setPoint;
        rig.store->para.viscosityAdjustSelect = index;
        rig.page->updateViscosityAdjust(excess);
        QCOMPARE(rig.ui().ViscosityAdjustText->text(), shown);
    }

    // In these rows the high-voltage button depends on the tank being at 0 and the cleaning button
    // on the cover being open. The pressure limit is 900 in the row with the gear pump and 5000 in
    // the others.
    void statusRefresh_data()
    {
        QTest::addColumn<int>("tank");
        QTest::addColumn<bool>("coverOpen");
        QTest::addColumn<bool>("gearPump");
        QTest::addColumn<bool>("hvEnabled");
        QTest::addColumn<bool>("cleanEnabled");
        QTest::addColumn<int>("pressureMax");
        QTest::newRow("closed, cover open") << 0 << true << false << true << true << 5000;
        QTest::newRow("open a little") << 5 << true << true << false << true << 900;
        QTest::newRow("open far") << 70 << true << false << false << false << 5000;
        QTest::newRow("cover shut") << 0 << false << false << true << false << 5000;
    }
    void statusRefresh()
    {
        QFETCH(int, tank);
        QFETCH(bool, coverOpen);
        QFETCH(bool, gearPump);
        QFETCH(bool, hvEnabled);
        QFETCH(bool, cleanEnabled);
        QFETCH(int, pressureMax);
        PageRig rig;
        rig.store->para.magnet = 0;
        rig.store->para.gearPumpFlags = gearPump ? 1 : 0;
        // Fault bit 0x02 reports the open cover. It is set in the panel, so the device has to read
        // the status before the page can see it; refreshing the page first would show the old
        // state.
        rig.sim->setFaultBits(coverOpen ? 0x02 : 0);
        rig.store->status.tankPos = tank;
        rig.dev->readFgaStatus();
        rig.page->updateSysStatusToUI();
        QCOMPARE(rig.ui().pushButtonHighVoltageData->isEnabled(), hvEnabled);
        QCOMPARE(rig.ui().pushButtonCleanUP->isEnabled(), cleanEnabled);
        QCOMPARE(rig.ui().spinBoxPressure->maximum(), pressureMax);
        // The label shows whole tens of the position: 70 appears as 7, and 5 is rounded down to 0.
        QCOMPARE(rig.ui().labelReclaimTankCloseTime->text(), QString::number(tank / 10));
    }

    // Readings at address 6, one per tick; the levels written and the table kept.
    void highVoltageRun()
    {
        PageRig rig;
        // Writes from the set-up are dropped, so the list of levels begins with the run itself.
        rig.sim->clearJournal();
        rig.page->on_pushButtonHighVoltageData_pressed();
        // While the run is on, both crystal searches are locked, because they would work on the
        // same panel at the same time. Bit 0x80 of printBits1 is set for the same span and cleared
        // at the end.
        QVERIFY(rig.store->status.hvDetectRunning);
        QVERIFY(rig.page->progressBar()->isVisible());
        QVERIFY(!rig.ui().pushButtonSearchBestOscillatorFreq->isEnabled());
        QVERIFY(!rig.ui().pushButtonSearchBestOscillatorVoltage->isEnabled());
        QVERIFY(rig.store->para.printParaRegs.printBits1 & 0x80);

        // Tick 1 takes entry 0; tick 2 reads level 10, tick 3 and 4 level 20 ...
        const QList<int> readings = {0, 25, 40, 45, 50, 28, 29, 60, 70, 80, 99};
        for (int reading : readings) {
            // The reading is a two-byte value with the low byte first, so the second byte is 0. It
            // is replaced before each tick, which gives every tick a number of its own.
            rig.sim->setReadOverride(6, QByteArray(1, char(reading)) + QByteArray(1, '\0'));
            rig.advance(1000);
        }
        QVERIFY(!rig.store->status.hvDetectRunning);
        // Level 20 appears twice because the run stays there for two ticks; from then on each tick
        // moves up by 10.
        QCOMPARE(rig.bytesWritten(RegHvLevel).mid(0, 10), QList<int>({10, 20, 20, 30, 40, 50, 60, 70, 80, 90}));
        const quint16 *t = rig.store->para.hvSamples;
        // Of the two readings at level 20 the later one counts, 45 and not 40. The reading of the
        // last tick, 99, is not kept: entry 9 repeats the 80 of entry 8.
        QCOMPARE(QList<int>(t, t + 10), QList<int>({0, 25, 45, 50, 28, 29, 60, 70, 80, 80}));
        QVERIFY(!(rig.store->para.printParaRegs.printBits1 & 0x80));
        QVERIFY(!rig.page->progressBar()->isVisible());
        QVERIFY(rig.ui().pushButtonSearchBestOscillatorFreq->isEnabled());
        QVERIFY(!rig.page->searchTimerObject()->isActive());
    }

    // The question comes before the check, so both boxes appear, and then the run is not started.
    void highVoltageRunCoverOpen()
    {
        PageRig rig;
        rig.sim->setFaultBits(0x02);
        rig.page->on_pushButtonHighVoltageData_pressed();
        QCOMPARE(rig.boxes, QStringList({"Application|是否更新高压包电流数据?", "错误|喷头盖未关,请先关喷头盖!"}));
        QVERIFY(!rig.store->status.hvDetectRunning);
    }

    // The rows also fix the order of the checks. 0x82 carries the ink-line fault and the cover bit
    // together, and only the ink line is reported. The tank is looked at last, with no fault
    // pending.
    void searchRefusals_data()
    {
        QTest::addColumn<int>("faults");
        QTest::addColumn<bool>("tankOpen");
        QTest::addColumn<QString>("box");
        QTest::newRow("ink line off") << 0x82 << true << "错误|墨线开关未开,请先打开墨线开关!";
        QTest::newRow("cover open") << 0x02 << true << "错误|喷头盖未关,请先关喷头盖!";
        QTest::newRow("tank not open") << 0 << false << "错误|回收槽未全部打开!";
    }
    void searchRefusals()
    {
        QFETCH(int, faults);
        QFETCH(bool, tankOpen);
        QFETCH(QString, box);
        // Both searches must refuse in the same words. Each pass gets a new rig, so the box of the
        // first does not count for the second.
        for (bool voltage : {false, true}) {
            PageRig rig;
            rig.sim->setFaultBits(quint8(faults));
            rig.store->status.reclaimTankOpen = tankOpen;
            if (voltage)
                rig.page->on_pushButtonSearchBestOscillatorVoltage_pressed();
            else
                rig.page->on_pushButtonSearchBestOscillatorFreq_pressed();
            QCOMPARE(rig.boxes, QStringList({box}));
            QVERIFY(!rig.page->searchRunning());
        }
    }

    // The panel's crystal works best at its own voltage; the search lands within one step.
    void voltageSearchFindsPeak_data()
    {
        QTest::addColumn<int>("peakVolt");
        QTest::newRow("44 %") << 44;
        QTest::newRow("70 %") << 70;
        QTest::newRow("16 %") << 16;
    }
    // The panel's crystal is given a best voltage, and the search has to find it from the scores
    // alone.
    void voltageSearchFindsPeak()
    {
        QFETCH(int, peakVolt);
        PageRig rig;
        // The peak lies at 64020 Hz, which is what the ratio 781 below produces (50000000 / 781).
        // The frequency is thus right from the start, and the voltage alone decides the score.
        rig.sim->setCrystalPeak(64020, rig.dev->oscTable[peakVolt]);
        // Without an open tank the search would refuse to start.
        rig.store->status.reclaimTankOpen = 1;
        rig.dev->setDivideRatio(781);
        rig.page->on_pushButtonSearchBestOscillatorVoltage_pressed();
        QVERIFY(rig.store->status.voltSearchRunning);
        QVERIFY(!rig.ui().pushButtonHighVoltageData->isEnabled());
        // The search takes 50 steps of 6 seconds. After 49 it must still be running, and one more
        // has to end it.
        rig.advance(6000 * 49);
        QVERIFY(rig.store->status.voltSearchRunning);
        rig.advance(6000);
        QVERIFY(!rig.store->status.voltSearchRunning);
        const int best = rig.store->status.searchBestVolt;
        QVERIFY2(qAbs(best - peakVolt) <= 2, qPrintable(QString::number(best)));
        // The result has to arrive in three places: the record, the field on the page and the
        // register. The register holds the table value for the percentage, not the percentage
        // itself.
        QCOMPARE(int(rig.store->para.printParaRegs.oscVoltIndex), best);
        QCOMPARE(rig.ui().spinBoxOscillatorVoltage->value(), best);
        QCOMPARE(rig.sim->writeByte(RegOscVoltage), int(rig.dev->oscTable[best]));
        QVERIFY(rig.ui().pushButtonSearchBestOscillatorVoltage->isEnabled());
    }

    // The start lies 2000 Hz below the frequency of the stored ratio: 781 gives 64020 and so
    // 62020, 658 gives 75987 and so 73987. With no ratio stored the search begins at 63000, which
    // also avoids dividing by zero.
    void frequencySearchFindsPeak_data()
    {
        QTest::addColumn<int>("storedRatio");
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("peakHz");
        QTest::addColumn<int>("startHz");
        QTest::newRow("64K crystal, peak above") << 781 << 0 << 64900 << 62020;
        QTest::newRow("64K crystal, peak below") << 781 << 0 << 62700 << 62020;
        QTest::newRow("no ratio stored") << 0 << 0 << 64100 << 63000;
        QTest::newRow("76K crystal") << 658 << 1 << 75300 << 73987;
    }
    void frequencySearchFindsPeak()
    {
        QFETCH(int, storedRatio);
        QFETCH(int, freqIndex);
        QFETCH(int, peakHz);
        QFETCH(int, startHz);
        PageRig rig;
        // Here the voltage matches the peak from the start, both set to entry 30, so only the
        // frequency is left to find.
        rig.sim->setCrystalPeak(peakHz, rig.dev->oscTable[30]);
        rig.dev->setOscillatorVoltage(30);
        rig.store->para.printParaRegs.divideRatio = quint16(storedRatio);
        rig.store->para.oscillatorFreq = freqIndex;
        rig.store->status.reclaimTankOpen = 1;
        rig.sim->clearJournal();
        rig.page->on_pushButtonSearchBestOscillatorFreq_pressed();
        QCOMPARE(rig.store->status.searchStartFreq, startHz);
        // The start frequency is driven before the first score.
        QCOMPARE(rig.bytesWritten(RegDivideRatio, 2), QList<int>({50000000 / startHz}));
        QVERIFY(!rig.ui().pushButtonSearchBestOscillatorVoltage->isEnabled());
        // 20 steps of 6 seconds are enough for the whole search, two minutes of virtual time.
        rig.advance(6000 * 20);
        QVERIFY(!rig.store->status.oscSearchRunning);
        const int best = rig.store->status.searchBestFreq;
        // The search moves in steps and may stop beside the peak, so up to 200 Hz of distance is
        // accepted.
        QVERIFY2(qAbs(best - peakHz) <= 200, qPrintable(QString::number(best)));
        // The result is stored as a distance from the crystal's nominal frequency, the same form
        // in which the user enters it. If 64100 Hz were found for the 64K crystal, the correction
        // would be 100.
        QCOMPARE(rig.store->para.oscillatorFreqFix, best - SystemSetting::nominalFrequency(freqIndex));
        QCOMPARE(rig.ui().spinBoxOscillatorFreqFix->value(), rig.store->para.oscillatorFreqFix);
        QCOMPARE(int(rig.store->para.printParaRegs.divideRatio), 50000000 / best);
        // The last ratio written must be that of the best frequency and not of the last one tried,
        // or the panel would go on running beside the peak.
        QCOMPARE(rig.bytesWritten(RegDivideRatio, 2).last(), 50000000 / best);
        QVERIFY(RunStatusLog::instance().text().contains("最佳晶振频率完成"));
    }

    // A ratio of 400 means 125000 Hz, so the search would have to begin at 123000. That is out of
    // range: the page names the frequency in its box and leaves the progress bar hidden.
    void frequencySearchStartOutOfRange()
    {
        PageRig rig;
        rig.store->para.printParaRegs.divideRatio = 400;
        rig.store->status.reclaimTankOpen = 1;
        rig.page->on_pushButtonSearchBestOscillatorFreq_pressed();
        QCOMPARE(rig.boxes.last(), QString("错误|搜索的起始频率123000 HZ超出范围?"));
        QVERIFY(!rig.store->status.oscSearchRunning);
        QVERIFY(!rig.page->progressBar()->isVisible());
    }

    // Single steps of the crystal voltage act at once; jumps wait for Apply.
    void liveCrystalVoltage()
    {
        PageRig rig;
        QSpinBox *volt = rig.ui().spinBoxOscillatorVoltage;
        // Brings the field to a known value first; the journal is cleared afterwards, so this
        // change is not counted.
        volt->setValue(30);
        rig.sim->clearJournal();
        volt->setValue(31);
        QCOMPARE(rig.bytesWritten(RegOscVoltage), QList<int>({int(rig.dev->oscTable[31])}));
        // From 31 to 60 is a jump and writes nothing. The following step to 59 is a single one
        // again and writes its own value, although 60 never reached the panel.
        volt->setValue(60);
        volt->setValue(59);
        QCOMPARE(rig.bytesWritten(RegOscVoltage),
                 QList<int>({int(rig.dev->oscTable[31]), int(rig.dev->oscTable[59])}));
        QCOMPARE(int(rig.store->para.printParaRegs.oscVoltIndex), 30);   // the record waits for Apply
    }

    // With the pump off, turning the field leaves the record at 10 until Apply. With the pump
    // running, the new duty of 55 is taken over at once and the pump stays on.
    void liveReclaimPumpDuty()
    {
        PageRig rig;
        rig.store->para.reclaimPumpPower = 10;
        rig.dev->controlReclaimPump(false, false);
        rig.ui().spinBoxReclaimPumpPower->setValue(40);
        QCOMPARE(rig.store->para.reclaimPumpPower, 10);
        rig.dev->controlReclaimPump(true, false);
        rig.ui().spinBoxReclaimPumpPower->setValue(55);
        QCOMPARE(rig.store->para.reclaimPumpPower, 55);
        QVERIFY(rig.dev->isReclaimPumpOpen());
    }

    // Has a duplicate and both ends of the unsigned 16-bit range, so 65535 must come out as the
    // largest value and not as -1.
    void bubbleSortAscending()
    {
        unsigned short v[] = {9, 3, 3, 65535, 0, 7};
        bubbleSort(v, 6);
        QCOMPARE(QList<int>(v, v + 6), QList<int>({0, 3, 3, 7, 9, 65535}));
    }

    // Back-flush in virtual time with a tank that moves one tenth per 100 ms by its motor
    // command; with the page shown the refresh runs every 300 ms.
    void backFlush_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("flushAtMs");   // "正在喷嘴逆清洗......" at about this time
        QTest::addColumn<int>("doneShown");   // "清洗完成" lines
        // Without the page's refresh the flush always begins at 7500 ms, the two timers of 2000
        // and 5500 added. With the refresh the tank position is seen as well and the flush can
        // begin sooner, for example at 2100 ms from position 50; from 55 it still takes the full
        // time. The 6.2.01 build shows no closing message when the refresh is running.
        for (const char *b : {"6.2.01", "5.3.01", "5.2.01-V1"}) {
            const bool ref = QByteArray(b) == "6.2.01";
            QTest::addRow("%s closed, shown", b) << b << 0 << true << 6500 << (ref ? 0 : 1);
            QTest::addRow("%s closed, timer alone", b) << b << 0 << false << 7500 << 1;
            QTest::addRow("%s 50, shown", b) << b << 50 << true << 2100 << (ref ? 0 : 1);
            QTest::addRow("%s 50, timer alone", b) << b << 50 << false << 7500 << 1;
            QTest::addRow("%s 55, shown", b) << b << 55 << true << 7500 << (ref ? 0 : 1);
            QTest::addRow("%s 80, timer alone", b) << b << 80 << false << 7500 << 1;
            QTest::addRow("%s 80, shown", b) << b << 80 << true << 4600 << (ref ? 0 : 1);
        }
    }
    void backFlush()
    {
        QFETCH(QString, build);
        QFETCH(int, start);
        QFETCH(bool, shown);
        QFETCH(int, flushAtMs);
        QFETCH(int, doneShown);
        PageRig rig(qPrintable(build));
        SysStatus &st = rig.store->status;
        st.tankPos = start;
        // The value is 0 before, 1 while the cleaning runs and 0 again at the end, so it has to
        // start from a known state.
        st.inkCtrlBase = 0;
        rig.dev->controlReclaimTankOpen(false);
        rig.page->on_pushButtonCleanUP_pressed();
        QCOMPARE(rig.boxes, QStringList({"提示|自动清洗时间约为一分钟，然后自动停止"}));
        QCOMPARE(int(st.inkCtrlBase), 1);
        int flushAt = -1;
        int ms = 0;
        // Runs in steps of 100 ms until the cleaning reports step 0. The limit of two minutes
        // keeps a sequence that never ends from hanging the test.
        for (; ms < 120000 && rig.page->cleanUpStep != 0; ms += 100) {
            rig.advance(100);
            // Plays the part of the tank: the motor register decides the direction, and the
            // position stays between 0 and 150. With any other command, such as 1 for stop, it
            // stays where it is.
            const int motor = rig.sim->writeByte(RegTankMotor);
            if (motor == 0)
                st.tankPos = qMin(st.tankPos + 1, 150);
            else if (motor == 2)
                st.tankPos = qMax(st.tankPos - 1, 0);
            if (shown && ms % 300 == 0)
                rig.page->updateSysStatusToUI();
            if (flushAt < 0 && rig.statusLines.contains("正在喷嘴逆清洗......"))
                flushAt = ms;
        }
        QCOMPARE(rig.page->cleanUpStep, quint8(0));
        // flushAt is the time at the start of the 100 ms step in which the message appeared, and
        // the refresh runs every 300 ms, hence the tolerance. If the message never came, the value
        // is still -1 and the check fails.
        QVERIFY2(qAbs(flushAt - flushAtMs) <= 300, qPrintable(QString::number(flushAt)));
        QCOMPARE(int(rig.statusLines.count("清洗完成")), doneShown);
        QCOMPARE(int(st.inkCtrlBase), 0);
        QCOMPARE(rig.sim->writeByte(RegTankMotor), 1);   // motor stopped
        QVERIFY(!rig.page->cleanUpTimerObject()->isActive());
        // The flush lasts a minute.
        QVERIFY(ms >= flushAtMs + 60000);
    }

    // The builds differ in what runs during the flush on a gear-pump machine with reclaim pump.
    void backFlushBuilds_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("reclaimInFlush");
        QTest::addColumn<int>("pressureMsInFlush");     // 0: no pressure timer while flushing
        QTest::addColumn<int>("pressureMsInClosing");
        QTest::addColumn<bool>("gearZeroAtStart");
        QTest::addColumn<bool>("boosts");   // pressureAdjust() on each pressure tick
        // 5.3.01: the flush's hold runs on until the first closing tick stops it.
        QTest::newRow("6.2.01") << "6.2.01" << true << 0 << 500 << true << true;
        QTest::newRow("6.1.01") << "6.1.01" << true << 0 << 500 << true << true;
        QTest::newRow("5.3.01") << "5.3.01" << true << 1000 << 1000 << false << false;
        QTest::newRow("5.2.01-V1") << "5.2.01-V1" << false << 0 << 0 << false << false;
        QTest::newRow("5.2.01-V2") << "5.2.01-V2" << false << 0 << 0 << false << false;
    }
    // Looks at the same cleaning run at three moments, in the flush, in the closing phase and
    // after it, and compares pumps, pressure timer and signals with the row of the build.
    void backFlushBuilds()
    {
        QFETCH(QString, build);
        QFETCH(bool, reclaimInFlush);
        QFETCH(int, pressureMsInFlush);
        QFETCH(int, pressureMsInClosing);
        QFETCH(bool, gearZeroAtStart);
        QFETCH(bool, boosts);
        PageRig rig(qPrintable(build));
        SysParaRecord &p = rig.store->para;
        p.gearPumpFlags = 1;
        p.reclaimPumpEnable = 1;
        p.gearPumpValue = 300;
        p.pressureSetpoint = 500;
        rig.store->status.tankPos = 50;
        QSignalSpy adjust(rig.page, &SystemSetting::pressureAdjust);
        rig.page->on_pushButtonCleanUP_pressed();
        // The builds with true in this column set the gear pump to 0 as soon as the button is
        // pressed; the others leave the 300 in place for now.
        QCOMPARE(p.gearPumpValue == 0, gearZeroAtStart);
        QVERIFY(rig.dev->isReclaimPumpOpen());
        // 9000 ms in all. The page is not refreshed in this test, so the flush begins at 7500 ms
        // by the timers, and this moment lies 1.5 seconds inside it.
        rig.advance(2000 + 5500 + 1500);   // into the flush
        QCOMPARE(rig.page->cleanUpStep, quint8(3));
        QCOMPARE(rig.dev->isReclaimPumpOpen(), reclaimInFlush);
        // Not every build needs this timer, so the pointer may be null and is tested before each
        // use.
        ClockTimer *pressure = rig.page->pressureTimerObject();
        QCOMPARE(pressure && pressure->isActive(), pressureMsInFlush != 0);
        if (pressureMsInFlush) {
            QCOMPARE(pressure->interval(), pressureMsInFlush);
            QVERIFY2(p.gearPumpValue == 260 || p.gearPumpValue == 0, qPrintable(QString::number(p.gearPumpValue)));
        }
        QCOMPARE(adjust.size(), 0);
        // Now at 69000 ms. The flush that began at 7500 lasts 60000, so the closing phase has been
        // running for 1.5 seconds.
        rig.advance(60000);   // closing
        QCOMPARE(rig.page->cleanUpStep, quint8(4));
        QCOMPARE(pressure && pressure->isActive(), pressureMsInClosing != 0);
        // Drops the signals of those first 1.5 seconds, so the next 3000 ms are counted alone. At
        // one tick per 500 ms that makes 6. The division is evaluated only for builds that boost,
        // whose interval is never 0.
        adjust.clear();
        rig.advance(3000);
        QCOMPARE(adjust.size(), boosts ? 3000 / pressureMsInClosing : 0);
        // This test has no moving tank, so the closed position is set by hand before the clock
        // runs on to the end of the closing phase.
        rig.store->status.tankPos = 0;
        rig.advance(8300);
        QCOMPARE(rig.page->cleanUpStep, quint8(0));
        QVERIFY(!(pressure && pressure->isActive()));
    }

    // A second press during the flush does not start again and does not break off at once either:
    // the run goes to step 4, the valve shuts and the tank motor is told to close.
    void backFlushStopped()
    {
        PageRig rig;
        rig.store->status.tankPos = 50;
        rig.page->on_pushButtonCleanUP_pressed();
        // 17.5 seconds in, ten of them in the flush, so the second press meets a flush that is
        // well under way.
        rig.advance(2000 + 5500 + 10000);
        QCOMPARE(rig.page->cleanUpStep, quint8(3));
        QVERIFY(rig.dev->isCycleValveOpen());
        rig.page->on_pushButtonCleanUP_pressed();
        QCOMPARE(rig.boxes.size(), 2);
        QCOMPARE(rig.page->cleanUpStep, quint8(4));
        QVERIFY(!rig.dev->isCycleValveOpen());
        QCOMPARE(rig.sim->writeByte(RegTankMotor), 2);   // closing
    }

    // Opened from the tuning page, the dialog writes the language file; a new page (the next
    // start) shows that language checked.
    void languageSurvivesRestart_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "radioButton_2" << "English";
        QTest::newRow("turkish") << "radioButton_3" << "Turkish";
        QTest::newRow("farsi") << "radioButton_7" << "Farsi";
    }
    void languageSurvivesRestart()
    {
        QFETCH(QString, radio);
        QFETCH(QString, language);
        PageRig rig;
        rig.page->on_pushButtonInterFace_pressed();
        DlgMutiLanguage *dlg = rig.page->languageDialogWidget();
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        // Nothing has been chosen on this fresh root, so the first button is the one checked. The
        // rows pick other buttons, which makes the change visible.
        QVERIFY(dlg->findChild<QRadioButton *>("radioButton")->isChecked());
        dlg->findChild<QRadioButton *>(radio)->setChecked(true);
        // Clicks the real Ok button instead of calling a slot, so the wiring of the button box is
        // tested too.
        dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Public::ReadLanguageName(), language);

        // A second page with no store bound to it. It shares nothing with the first one but the
        // file on disk, so the checked language must come from there.
        SystemSetting restarted;
        restarted.on_pushButtonInterFace_pressed();
        QVERIFY(restarted.languageDialogWidget()->findChild<QRadioButton *>(radio)->isChecked());
        QCOMPARE(restarted.languageDialogWidget()->checkedLanguage(), language);
    }
};

// Gives this file its own main(), so it is built as a separate test program. As the class is
// defined here with Q_OBJECT, its moc output has to be included below.
QTEST_MAIN(TestSystemSetting)
#include "tst_systemsetting.moc"
