// The trigger page in the running window on the simulated panel: a change applied on the page
// reaches the FPGA before the next print starts.
#include "ScreenWindowRig.h"

#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "settings/FieldSpinBox.h"
#include "settings/TriggerCtrl.h"
#include "settings/Ui_TriggerCtrl.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Follows a trigger setting from the page's widgets to the register writes of a starting print, in
// the whole window on the simulated panel. The test picks the mode and values, applies them, types
// a message, waits for the reclaim tank to open and starts printing. It then searches the
// simulator's write journal, so the steps must keep this order and the journal must be emptied
// just before the start.
class TestWindowTrigger : public QObject {
    Q_OBJECT
private slots:
    void appliedSettingsPrint()
    {
        ScreenWindowRig rig(ScreenWindowRig::Shown);
        InkJetPrinter *window = rig.window;
        SysPara *store = rig.store;
        SimPanel *sim = rig.sim;
        MainWindow *screen = rig.screen;
        const auto run = &ScreenWindowRig::run;
        TriggerCtrl *page = window->form->triggerCtrl();
        QVERIFY(screen && page);
        QWidget *tab = window->form->pages[Ui_InkJetPrinter::TriggerPage];
        QCOMPARE(window->tabText(window->indexOf(tab)), QString("触发设置"));
        run(200);

        // The build label follows the FPGA's model once it is known.
        window->setCurrentWidget(tab);
        run(1200);
        QVERIFY(page->ui->test_version->text().startsWith(BuildProfile::current().buildIdentification()));
        QVERIFY(page->ui->test_version->text().contains("Kv"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The picture is there for a person to look at; the result of saving is not checked.
        window->grab().save(QString(TARVEL_BIN_DIR) + "/../window-trigger.png");

        // Photo-eye level trigger with 3 prints per trigger, 40 ms apart.
        QTest::mouseClick(page->ui->radioButtonEleEyeLevelTrigger, Qt::LeftButton);
        page->ui->spinBoxEleEyeTriggerRepeatCnt->setValue(3);
        page->ui->spinBoxEleEyeTriggerIntervalMs->setValue(40);
        // Called by name through the meta-object, so the string must match the slot exactly.
        QMetaObject::invokeMethod(page, "on_pushButtonApply_pressed");

        window->setCurrentIndex(0);
        QTest::keyClicks(screen->textEditor(), "TRIG 1");
        store->devOp->controlReclaimTankOpen(true);
        // Leaves as soon as the status reports the tank open, and gives up after 400 rounds.
        for (int i = 0; i < 400 && !store->status.reclaimTankOpen; ++i)
            run(100);
        QVERIFY(store->status.reclaimTankOpen);
        // Drops the writes made by applying and by the tank, so what is found below belongs to the
        // print start.
        sim->clearJournal();
        screen->on_pushButtonStartPrint_pressed();
        QVERIFY(screen->printRunning());

        int image = -1, start = -1;
        const QList<SimPanel::Entry> journal = sim->journal();
        for (int i = 0; i < journal.size(); ++i) {
            const SimPanel::Entry &e = journal[i];
            if (e.kind != SimPanel::Entry::Write)
                continue;
            // Keeps the last full 60-byte block written before the start command; blocks after it
            // are ignored.
            if (e.address == 0xA400 && e.data.size() == 60 && start < 0)
                image = i;
            if (e.address == 0xA440 && !e.data.isEmpty() && e.data[0] == 1 && start < 0)
                start = i;
        }
        QVERIFY(image >= 0 && start > image);
        // An index is the register address minus 0xA400: 0xA410 is byte 16, 0xA40E byte 14.
        const QByteArray regs = journal[image].data;
        QCOMPARE(int(quint8(regs[16])), 1);                                      // 0xA410 mode
        // Low byte first, so 3 repeats arrive as 3 and 0. The quint8 casts stop sign extension.
        QCOMPARE(int(quint8(regs[14]) | (quint8(regs[15]) << 8)), 3);            // 0xA40E repeats
        QCOMPARE(int(quint8(regs[20])), 40);                                     // 0xA414 interval
    }
};

QTEST_MAIN(TestWindowTrigger)
#include "tst_windowtrigger.moc"
