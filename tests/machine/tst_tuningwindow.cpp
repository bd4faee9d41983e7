// The ink-system tuning page in the top-level window: its tab, the stored values at start,
// the slow-tick refresh while it is shown, its signals to the main screen and the window, the
// learned tank travel time, the main screen's clean-up button, and one real-time run.

#include "WindowRig.h"
#include "builds/BuildProfiles.h"
#include "window/MainWindowLink.h"
#include "machine/PressureControl.h"
#include "window/OtherInfo.h"
#include "window/PhaseGraphic.h"
#include "window/Ui_OtherInfo.h"
#include "window/SystemSetting.h"
#include "window/Ui_SystemSetting.h"
#include "platform/MessageBoxService.h"
#include "print/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QDir>
#include <QMessageBox>
#include <QTest>

class TstTuningWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { MessageBoxService::clearResponder(); }

    void pageInWindow()
    {
        WindowRig rig([](SysParaRecord &r) {
            r.editMode = 0;
            r.pressureSetpoint = 640;
            r.reclaimTankTime = 20;
        });
        SystemSetting *page = rig.w->form->systemSetting();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("tabSystemSetting"));
        QCOMPARE(page->sysPara, rig.sp);
        QCOMPARE(page->form()->spinBoxPressure->value(), 640);
        QWidget *tab = rig.w->form->pages[Ui_InkJetPrinter::SystemSettingPage];
        QCOMPARE(rig.w->indexOf(tab), -1);
        rig.w->onAuthChanged(0x1);
        QVERIFY(rig.w->indexOf(tab) > 0);
        QCOMPARE(rig.w->tabText(rig.w->indexOf(tab)), QString("系统设置"));

        // Shown: the slow tick refreshes the readings.
        rig.w->setCurrentWidget(tab);
        rig.sim->setReadOverride(2, QByteArray("\x39\x05", 2));   // motor current 1337
        rig.tick(40);
        QCOMPARE(page->form()->labelMotorCurrent->text(), QString("1337"));

        // Apply goes to the window's edit-mode switch and the main screen.
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
        rig.main.calls.clear();
        page->form()->comboBoxEditMode->setCurrentIndex(2);
        page->on_pushButtonApply_pressed();
        QCOMPARE(rig.sp->para.editMode, 2);
        QVERIFY(rig.main.calls.contains("changeEditMode(2)"));

        // The cleaning's texts reach the main screen's status line.
        emit page->setRunStatus("正在喷嘴逆清洗......");
        QVERIFY(rig.main.statusLines.contains("正在喷嘴逆清洗......"));

        // The tank monitor's learned travel time lands on the page.
        rig.sim->setTankTravelSeconds(16);
        rig.dev->controlReclaimTankOpen(true);
        for (int i = 0; i < 2500 && !rig.sp->status.reclaimTankOpen; ++i)
            rig.tick();
        QVERIFY(rig.sp->status.reclaimTankOpen);
        QCOMPARE(page->form()->spinBoxReclaimTankTime->value(), rig.sp->para.reclaimTankTime);
        QCOMPARE(page->form()->spinBoxReclaimTankTime->value(), 15);
    }

    // The phase page: its tab, the slow-tick refresh from the panel's phase detection.
    // With TARVEL_SHOT_DIR set, both pages are saved there as pictures.
    void phasePageInWindow()
    {
        WindowRig rig([](SysParaRecord &r) {
            r.editMode = 0;
            r.highLowRatio = 65;
            r.printParaRegs.divideRatio = 781;
            r.printParaRegs.oscVoltIndex = 30;
        });
        OtherInfo *page = rig.w->form->tabOtherInfo;
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("tabOtherInfo"));
        QCOMPARE(page->form()->spinBoxHighLowRatio->value(), 65);
        rig.w->onAuthChanged(0x9);
        QCOMPARE(rig.w->tabText(rig.w->indexOf(page)), QString("其他信息"));
        rig.w->resize(800, 600);
        rig.w->setCurrentWidget(page);
        rig.tick(40);
        QCOMPARE(page->form()->labelFlightTm->text(), QString("350|12点"));
        QVERIFY(rig.sp->status.phaseSamples[24] | rig.sp->status.phaseSamples[25]);

        const QString dir = qEnvironmentVariable("TARVEL_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            rig.w->show();
            QVERIFY(page->grab().save(dir + "/phase-page.png"));
            SystemSetting *tuning = rig.w->form->systemSetting();
            rig.w->setCurrentWidget(rig.w->form->pages[Ui_InkJetPrinter::SystemSettingPage]);
            rig.tick(40);
            QVERIFY(tuning->grab().save(dir + "/tuning-page.png"));
        }
    }

    // The two-point design's message routine: every text to the status line and the run-status
    // log, the window's box popped up on every tenth diagnosis call; the status colour is left.
    void twoPointMessageRoutine_data()
    {
        QTest::addColumn<int>("diagnosisCalls");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("tenth call") << 10 << true;
        QTest::newRow("eleventh call") << 11 << false;
    }
    void twoPointMessageRoutine()
    {
        QFETCH(int, diagnosisCalls);
        QFETCH(bool, boxShown);
        BuildProfile::select(*BuildProfiles::byOutputName("5.3.01"));
        {
            WindowRig rig([](SysParaRecord &r) { r.gearPumpFlags = 0; });   // the diagnosis only counts
            rig.dev->alarmLevel = 1;
            for (int i = 0; i < diagnosisCalls; ++i)
                rig.w->checkPressureControl();
            for (int i = 0; i < 2; ++i)
                rig.w->showMessage("转速过高,请检查管路是否堵塞");
            QCOMPARE(rig.w->overSpeedBox->isVisible(), boxShown);
            QCOMPARE(rig.w->overSpeedBox->text(), QString("转速过高,请检查管路是否堵塞"));
            QCOMPARE(int(rig.main.statusLines.count("转速过高,请检查管路是否堵塞")), 2);
            QCOMPARE(WindowRig::logCount("转速过高,请检查管路是否堵塞"), 2);
            QCOMPARE(int(rig.dev->alarmLevel), 1);
        }
        BuildProfile::select(BuildProfile::reference());
    }

    void mainScreenCleanUpButton()
    {
        ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        {
            TestRoot root;
            const InkJetPrinter::Config windowPorts = freeWindowPorts();
            MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
                return r.customButtons.isEmpty() ? int(MessageBoxService::Ok) : 0;
            });
            auto *w = new InkJetPrinter(nullptr, nullptr, windowPorts);
            w->stopControlTick();
            auto *link = dynamic_cast<MainWindowLink *>(w->mainScreen());
            QVERIFY(link && link->mainWindow());
            SystemSetting *page = w->form->systemSetting();
            emit link->mainWindow()->InkjetCleanUP();
            QCOMPARE(page->cleanUpStep, quint8(1));
            QCOMPARE(int(w->sysPara->status.inkCtrlBase), 1);
            delete w;
        }
        ClockService::instance().setReal();
    }

    // Real time, the window's own tick and the panel's serial peers running: a cleaning
    // started from the shown page moves the tank, then stops and closes it.
    void cleaningInRealTime()
    {
        TestRoot root;
        const InkJetPrinter::Config windowPorts = freeWindowPorts();
        MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
            return r.customButtons.isEmpty() ? int(MessageBoxService::Ok) : 0;
        });
        RecordingMainScreen main;
        auto *w = new InkJetPrinter(nullptr, &main, windowPorts);
        SysPara *sp = w->sysPara;
        SystemSetting *page = w->form->systemSetting();
        w->onAuthChanged(0x1);
        w->setCurrentWidget(w->form->pages[Ui_InkJetPrinter::SystemSettingPage]);
        w->show();
        page->on_pushButtonCleanUP_pressed();
        QCOMPARE(page->cleanUpStep, quint8(1));
        QTRY_COMPARE_WITH_TIMEOUT(page->cleanUpStep, quint8(2), 4000);
        QTRY_VERIFY_WITH_TIMEOUT(sp->status.tankPos > 0, 4000);
        page->on_pushButtonCleanUP_pressed();   // stop
        QCOMPARE(page->cleanUpStep, quint8(4));
        QTRY_COMPARE_WITH_TIMEOUT(page->cleanUpStep, quint8(0), 15000);
        QCOMPARE(int(sp->status.inkCtrlBase), 0);
        delete w;
    }
};

QTEST_MAIN(TstTuningWindow)
#include "tst_tuningwindow.moc"
