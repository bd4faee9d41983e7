// The top-level window: pages, access word, edit mode, start-up state and message routine.

#include "WindowRig.h"

#include "core/PowerLink.h"
#include "window/MainWindowLink.h"
#include "print/MainWindow.h"
#include "editors/PicEdit.h"
#include "editors/ZkEdit.h"
#include "core/PrintParaCompiler.h"
#include "settings/PrintSetting.h"
#include "settings/TriggerCtrl.h"
#include "settings/Ui_TriggerCtrl.h"
#include "window/SystemManage.h"
#include "window/SystemSetting.h"
#include "window/Ui_SystemManage.h"
#include "machine/ServiceSequences.h"
#include "window/Ui_SystemSetting.h"
#include "settings/FieldSpinBox.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include "platform/SystemRunner.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
const QString Main = "     主窗口 ";
const QString Pattern = "图案编辑";
const QString Print = "打印设置";
const QString Trigger = "触发设置";
} // namespace

class TstInkJetPrinter : public QObject {
    Q_OBJECT
private slots:
    void startUpWindow();
    void startUpOnlyExistingPages();
    void authTabs_data();
    void authTabs();
    void editModeTab_data();
    void editModeTab();
    void changeTabInTextMode();
    void closeAndResizeRefused();
    void showMessageLogsFirstAndEvery30th();
    void powerSource_data();
    void powerSource();
    void dacScale_data();
    void dacScale();
    void modbusFileName_data();
    void modbusFileName();
    void virtualTimeDrivesTheTick();
    void realMainScreen();
    void editorPagesBuiltWhenNeeded();
    void settingsPagesBuiltWhenShown_data();
    void settingsPagesBuiltWhenShown();
    void startFillsRecordWithoutSettingsPages();
    void printSettingsPageWaitsForItsTab();
    void teardownReleasesEverything_data();
    void teardownReleasesEverything();
};

void TstInkJetPrinter::startUpWindow()
{
    SystemRunner::instance().clearRecords();
    WindowRig rig([](SysParaRecord &r) { r.editMode = 2; });
    InkJetPrinter *w = rig.w;

    QCOMPARE(w->objectName(), QString("InkJetPrinter"));
    QCOMPARE(w->windowTitle(), QString("TabWidget"));
    QCOMPARE(w->tabPosition(), QTabWidget::North);
    QVERIFY(w->usesScrollButtons());
    QVERIFY(!w->isMovable());
    QCOMPARE(w->currentIndex(), 0);
    QCOMPARE(w->widget(0), rig.main.widget);
    QCOMPARE(rig.main.widget->objectName(), QString("tabMainWindow"));

    // The main screen follows the stored edit mode; the reclaim tank starts closing; its
    // buttons wait for the self-check.
    const QStringList &c = rig.main.calls;
    QVERIFY(c.contains("SetEditMode(2)"));
    QVERIFY(c.indexOf("changeEditMode(0)") < c.indexOf("changeEditMode(2)"));
    QVERIFY(c.indexOf("changeEditMode(2)") < c.indexOf("reclaimTankClose"));
    QCOMPARE(c.last(), QString("enableReclaimCtrlButton(0)"));

    // Printing off twice (register 0xA440), the calendar written.
    QVERIFY(rig.sim->writes(DevOp::RegPrintCtrl).size() >= 2);
    QCOMPARE(rig.sim->writes(DevOp::RegPrintCtrl).last().data, QByteArray(1, '\0'));
    QVERIFY(!rig.sim->writes(DevOp::RegCalendar).isEmpty());

    // The second Ethernet interface is taken down (recorded on the simulated panel).
    bool ifconfig = false;
    for (const SystemRunner::Record &r : SystemRunner::instance().records())
        ifconfig |= r.program == "ifconfig" && r.args == QStringList{"eth1", "down"};
    QVERIFY(ifconfig);

    // The window carries its own style sheet: the selected tab is 57 px high inside its 2 px
    // border, and the bar takes that height.
    w->resize(800, 600);
    w->show();
    QTabBar *bar = w->tabBar();
    QVERIFY(bar->count() > 1);
    QCOMPARE(bar->tabRect(0).height(), 57 + 2 * 2);
    QCOMPARE(bar->tabRect(1).height(), bar->tabRect(0).height());
}

void TstInkJetPrinter::startUpOnlyExistingPages()
{
    // Access word 0, text mode: the main screen, the pattern editor, the print and trigger settings of
    // the pages built in so far; the log page exists but waits for its access bit.
    WindowRig rig([](SysParaRecord &r) { r.editMode = 0; });
    QCOMPARE(rig.tabTitles(), (QStringList{Main, Pattern, Print, Trigger}));
    QVERIFY(rig.w->logInfo());
    QCOMPARE(rig.w->logInfo()->objectName(), QString("tabLogInfo"));
    QCOMPARE(rig.w->indexOf(rig.w->logInfo()), -1);
    QCOMPARE(rig.w->logInfo()->parentWidget() != nullptr, true);   // lives on, hidden
}

void TstInkJetPrinter::authTabs_data()
{
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<bool>("standIns");
    QTest::addColumn<QStringList>("titles");

    const QString sys = "系统设置", mgr = "系统管理", other = "其他信息", log = "日志信息", net = "网络管理";
    QTest::newRow("0") << QList<int>{0} << true << QStringList{Main, Pattern, Print, Trigger};
    QTest::newRow("log page, real") << QList<int>{0x4} << false << QStringList{Main, Pattern, Print, Trigger, log};
    QTest::newRow("0x3000F all five in order") << QList<int>{0x3000F} << true
                                             << QStringList{Main, Pattern, Print, Trigger, sys, mgr, other, log, net};
    QTest::newRow("bits 0,2 then 1,3") << QList<int>{0x5, 0xA} << true << QStringList{Main, Pattern, Print, Trigger, mgr, other};
    QTest::newRow("same word twice") << QList<int>{0x4, 0x4} << true << QStringList{Main, Pattern, Print, Trigger, log};
    QTest::newRow("granted later goes last") << QList<int>{0x10000, 0x10004} << true
                                             << QStringList{Main, Pattern, Print, Trigger, net, log};
    QTest::newRow("back to 0") << QList<int>{0x3000F, 0} << true << QStringList{Main, Pattern, Print, Trigger};
    QTest::newRow("bit 17 has no tab") << QList<int>{0x20000} << true << QStringList{Main, Pattern, Print, Trigger};
}

void TstInkJetPrinter::authTabs()
{
    QFETCH(QList<int>, words);
    QFETCH(bool, standIns);
    QFETCH(QStringList, titles);

    WindowRig rig([](SysParaRecord &r) { r.editMode = 0; });
    if (standIns)
        rig.addStandInPages();
    QWidget *const logPage = rig.w->form->pages[Ui_InkJetPrinter::LogInfoPage];
    for (int word : words)
        rig.w->onAuthChanged(word);
    QCOMPARE(rig.tabTitles(), titles);
    // Pages removed again are hidden, not destroyed.
    QVERIFY(logPage == rig.w->logInfo());
}

void TstInkJetPrinter::editModeTab_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("picEditShown");
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("text") << 0 << false << false;
    QTest::newRow("dot picture") << 1 << true << false;
    QTest::newRow("scene") << 2 << false << false;
    QTest::newRow("unknown 3 leaves the bar") << 3 << false << true;
}

void TstInkJetPrinter::editModeTab()
{
    QFETCH(int, mode);
    QFETCH(bool, picEditShown);
    QFETCH(bool, unchanged);

    WindowRig rig;
    rig.addStandInPages();
    QWidget *picEdit = rig.w->form->pages[Ui_InkJetPrinter::PicEditPage];
    rig.w->onAuthChanged(0x4);
    // Start from a bar with the dot-picture editor at its end, so a move shows.
    rig.w->addTab(picEdit, "x");
    const QStringList before = rig.tabTitles();

    rig.para().editMode = mode;
    rig.main.calls.clear();
    rig.w->onchangeEditMode(99);
    QCOMPARE(rig.main.calls, QStringList{QString("changeEditMode(%1)").arg(mode)});
    if (unchanged) {
        QCOMPARE(rig.tabTitles(), before);
    } else if (picEditShown) {
        QCOMPARE(rig.w->indexOf(picEdit), 1);
        QCOMPARE(rig.tabTitles(), (QStringList{Main, "信息编辑", Pattern, Print, Trigger, "日志信息"}));
    } else {
        QCOMPARE(rig.w->indexOf(picEdit), -1);
    }
}

void TstInkJetPrinter::changeTabInTextMode()
{
    WindowRig rig([](SysParaRecord &r) { r.editMode = 0; });
    rig.w->onAuthChanged(0x4);
    rig.w->setCurrentIndex(1);
    rig.w->onChangeTab("/home/dov/doc/a.txt");
    QCOMPARE(rig.w->currentIndex(), 1);

    rig.addStandInPages();
    rig.para().editMode = 1;
    rig.w->onchangeEditMode(0);
    rig.w->onChangeTab("/home/dov/doc/a.txt");
    QCOMPARE(rig.w->currentWidget(), rig.w->form->pages[Ui_InkJetPrinter::PicEditPage]);
}

void TstInkJetPrinter::closeAndResizeRefused()
{
    WindowRig rig;
    QCloseEvent close;
    close.accept();
    QCoreApplication::sendEvent(rig.w, &close);
    QVERIFY(!close.isAccepted());

    QResizeEvent resize(QSize(1024, 768), QSize(800, 600));
    resize.accept();
    QCoreApplication::sendEvent(rig.w, &resize);
    QVERIFY(!resize.isAccepted());
}

void TstInkJetPrinter::showMessageLogsFirstAndEvery30th()
{
    WindowRig rig;
    rig.dev->alarmLevel = 0;
    for (int i = 0; i < 31; ++i)
        rig.w->showMessage("压力过高");
    QCOMPARE(rig.main.statusLines.count("压力过高"), 31);
    QCOMPARE(WindowRig::logCount("压力过高"), 2);   // calls 1 and 31
    QCOMPARE(rig.dev->alarmLevel, 2);

    rig.w->resetPressureCnt();   // the pressure-fault reset
    rig.w->showMessage("压力过高");
    QCOMPARE(WindowRig::logCount("压力过高"), 3);
}

void TstInkJetPrinter::powerSource_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("timed");
    QTest::newRow("timer") << 2 << 1;
    QTest::newRow("no answer") << 0 << 0;
    QTest::newRow("other") << 1 << 0;
}

void TstInkJetPrinter::powerSource()
{
    QFETCH(int, answer);
    QFETCH(int, timed);
    WindowRig rig;
    const int before = WindowRig::logCount("定时开机");
    rig.w->applyPowerSource(answer);
    QCOMPARE(rig.status().timedPowerOn, timed);
    QCOMPARE(WindowRig::logCount("定时开机") - before, timed);
}

void TstInkJetPrinter::dacScale_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("after");
    QTest::newRow("39") << 39 << 100;
    QTest::newRow("40") << 40 << 40;
    QTest::newRow("150") << 150 << 150;
    QTest::newRow("151") << 151 << 100;
}

void TstInkJetPrinter::dacScale()
{
    QFETCH(int, stored);
    QFETCH(int, after);
    WindowRig rig([stored](SysParaRecord &r) { r.dacScaled = quint16(stored); });
    QCOMPARE(int(rig.para().dacScaled), after);
}

void TstInkJetPrinter::modbusFileName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("folders cut") << QByteArray("/home/dov/doc/LOT12.txt") << QByteArray("LOT12.txt");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // A full field without a NUL: the name keeps 99 characters and a NUL.
    QTest::newRow("100 characters") << QByteArray(100, 'a') << QByteArray(99, 'a');
}

void TstInkJetPrinter::modbusFileName()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    WindowRig rig([path](SysParaRecord &r) {
        std::memcpy(r.lastMessagePath, path.constData(), size_t(qMin<int>(path.size(), 100)));
        r.startCounter1 = 0;
        r.startCounter2 = 0;
    });
    const ModbusPrintParas &h = rig.sp->modbusParas;
    QCOMPARE(h.bytes(56, 100), name + QByteArray(100 - name.size(), '\0'));
    QCOMPARE(int(h.get(106)), 0);
    QCOMPARE(int(rig.sp->modbusStatus.get(86)), 1);
}

void TstInkJetPrinter::virtualTimeDrivesTheTick()
{
    // The start-up wait and the control tick run on the clock service: one minute of
    // virtual time completes the self-check without waiting.
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root;
    RecordingMainScreen main;
    auto *w = new InkJetPrinter(nullptr, &main);
    w->sysPara->para.gearPumpFlags = 0;
    // The simulated power controller's reply wait, then the start-up wait.
    QCOMPARE(ClockService::instance().elapsedMs(), qint64(PowerLink::replyWaitMs + 3000));
    QCOMPARE(int(w->sysPara->status.selfCheckDone), 0);
    ClockService::instance().advance(60000 + 200);   // the ink valve's pull-in holds one tick 100 ms
    QCOMPARE(int(w->sysPara->status.selfCheckDone), 1);
    delete w;
    ClockService::instance().setReal();
}

void TstInkJetPrinter::realMainScreen()
{
    // Built without a link, the window carries the main print screen as tab 0.
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root;
    auto *w = new InkJetPrinter;
    w->stopControlTick();
    auto *link = dynamic_cast<MainWindowLink *>(w->mainScreen());
    QVERIFY(link && link->mainWindow());
    QCOMPARE(w->widget(0), static_cast<QWidget *>(link->mainWindow()));
    QCOMPARE(link->mainWindow()->objectName(), QString("tabMainWindow"));
    QCOMPARE(link->mainWindow()->sysPara, w->sysPara);
    QCOMPARE(w->tabText(0), Main);

    // The screen's shut-down start disables the window on tab 0.
    w->onAuthChanged(0x4);
    w->setCurrentIndex(1);
    emit link->mainWindow()->setDisableAll();
    QVERIFY(!w->isEnabled());
    QCOMPARE(w->currentIndex(), 0);

    delete w;
    ClockService::instance().setReal();
}

// The two editor pages are built when first shown or first needed; till then their tab holds
// a place with their name and title. The picture editor comes bound to the store, with the
// access word given before it was built; the main screen's edit button builds and shows it.
void TstInkJetPrinter::editorPagesBuiltWhenNeeded()
{
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root;
    auto *w = new InkJetPrinter(nullptr, nullptr, freeWindowPorts());
    w->stopControlTick();
    Ui_InkJetPrinter *form = w->form;
    QVERIFY(!form->tabPicEdit && !form->tabZkEdit);
    QWidget *zkPlace = form->pages[Ui_InkJetPrinter::ZkEditPage];
    QCOMPARE(zkPlace->objectName(), QString("tabZkEdit"));
    QCOMPARE(w->indexOf(zkPlace), 1);
    QCOMPARE(w->tabText(1), Pattern);

    w->show();
    w->setCurrentWidget(zkPlace);
    QVERIFY(form->tabZkEdit);
    QCOMPARE(form->tabZkEdit->parentWidget(), zkPlace);
    QVERIFY(form->tabZkEdit->isVisible());
    QCOMPARE(form->zkEdit(), form->tabZkEdit);
    QVERIFY(!form->tabPicEdit);

    w->onAuthChanged(0x2);
    w->sysPara->para.editMode = 1;
    w->onchangeEditMode(1);
    QVERIFY(!form->tabPicEdit);
    auto *link = dynamic_cast<MainWindowLink *>(w->mainScreen());
    QVERIFY(link && link->mainWindow());
    w->setCurrentIndex(0);
    const QString picture = root.path("/home/dov/dots.png");
    QImage dots(16, 8, QImage::Format_RGB32);
    dots.fill(Qt::white);
    QVERIFY(dots.save(picture));
    emit link->mainWindow()->openCurrFile(picture);
    PicEdit *pic = form->tabPicEdit;
    QVERIFY(pic);
    QCOMPARE(form->picEdit(), pic);
    QCOMPARE(w->currentWidget(), form->pages[Ui_InkJetPrinter::PicEditPage]);
    QVERIFY(pic->isVisible());
    auto *fontEdit = pic->findChild<QPushButton *>("pushButtonZKEdit");
    QVERIFY(fontEdit && fontEdit->isEnabled());
    w->onAuthChanged(0);
    QVERIFY(!fontEdit->isEnabled());
    emit pic->setMainTabNow(0);
    QCOMPARE(w->currentIndex(), 0);

    delete w;
    ClockService::instance().setReal();
}

// The trigger, tuning and service pages are built when first shown: till then their tab holds a
// place with the page's name and title. Built, the page is bound to the store and the machine,
// filled from it and refreshed on the slow tick like any shown page.
void TstInkJetPrinter::settingsPagesBuiltWhenShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("auth");
    QTest::addColumn<QString>("title");
    QTest::newRow("trigger") << int(Ui_InkJetPrinter::TriggerPage) << 0 << QString("触发设置");
    QTest::newRow("tuning") << int(Ui_InkJetPrinter::SystemSettingPage) << 0x1 << QString("系统设置");
    QTest::newRow("service") << int(Ui_InkJetPrinter::SystemManagePage) << 0x2 << QString("系统管理");
}

void TstInkJetPrinter::settingsPagesBuiltWhenShown()
{
    QFETCH(int, page);
    QFETCH(int, auth);
    QFETCH(QString, title);
    WindowRig rig([](SysParaRecord &r) {
        r.pulseSignal = 37;
        r.pressureSetpoint = 640;
    });
    Ui_InkJetPrinter *form = rig.w->form;
    QVERIFY(!form->tabTriggerCtrl && !form->tabSystemSetting && !form->tabSystemManage);
    QWidget *place = form->pages[page];
    QCOMPARE(place->objectName(), QString(Ui_InkJetPrinter::objectName(Ui_InkJetPrinter::Page(page))));
    rig.w->onAuthChanged(auth);
    QCOMPARE(rig.w->tabText(rig.w->indexOf(place)), title);

    rig.w->show();
    rig.w->setCurrentWidget(place);
    // Only the page shown is built.
    QWidget *shown = nullptr;
    int builtPages = 0;
    for (QWidget *built : {static_cast<QWidget *>(form->tabTriggerCtrl), static_cast<QWidget *>(form->tabSystemSetting),
                           static_cast<QWidget *>(form->tabSystemManage)})
        if (built) {
            shown = built;
            ++builtPages;
        }
    QCOMPARE(builtPages, 1);
    QCOMPARE(shown->parentWidget(), place);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->objectName(), place->objectName());
    if (SystemManage *service = form->tabSystemManage) {
        QCOMPARE(form->systemManage(), service);
        QCOMPARE(service->sysPara, rig.sp);
        QCOMPARE(service->sequences(), rig.w->controlLoop()->serviceSequences());
        QTest::mouseClick(service->ui->pushButtonControlByHand, Qt::LeftButton);
        QCOMPARE(rig.sp->status.inkCtrlBase, quint8(1));
        QVERIFY(rig.main.calls.contains("enableReclaimCtrlButton(0)"));
    } else if (TriggerCtrl *trigger = form->tabTriggerCtrl) {
        QCOMPARE(form->triggerCtrl(), trigger);
        QCOMPARE(trigger->sysPara, rig.sp);
        QCOMPARE(trigger->ui->spinBoxpluseSinal->value(), 37);
        rig.tick(40);
        QVERIFY(trigger->ui->test_version->text().contains("Kv"));
    } else {
        SystemSetting *tuning = form->tabSystemSetting;
        QCOMPARE(form->systemSetting(), tuning);
        QCOMPARE(tuning->sysPara, rig.sp);
        QCOMPARE(tuning->form()->spinBoxPressure->value(), 640);
        rig.sim->setReadOverride(2, QByteArray("\x39\x05", 2));   // motor current 1337
        rig.tick(40);
        QCOMPARE(tuning->form()->labelMotorCurrent->text(), QString("1337"));
    }
}

// What the two pages' fill did to the record and the FPGA at start happens at start without
// them: the pulses per millimetre as the field shows them, the pulse-signal value within its
// field and in the FPGA, the edit mode in range.
void TstInkJetPrinter::startFillsRecordWithoutSettingsPages()
{
    TestRoot root;
    writeSystemRecord(root, [](SysParaRecord &r) {
        r.pulsesPerMm = 12.3456789f;
        r.pulseSignal = 150;
        r.editMode = 5;
    });
    auto *w = new InkJetPrinter(nullptr, nullptr, freeWindowPorts());
    w->stopControlTick();
    SysPara *sp = w->sysPara;
    QVERIFY(!w->form->tabTriggerCtrl && !w->form->tabSystemSetting);
    QCOMPARE(sp->para.pulsesPerMm, 12.3457f);
    QCOMPARE(int(sp->para.pulseSignal), 100);
    QCOMPARE(int(sp->para.editMode), 0);
    // The print parameters' compile writes the stored value first; the field's value follows.
    int lastPulseWord = -1;
    for (const SimPanel::Entry &e : sp->devOp->simPanel()->journal()) {
        if (e.kind != SimPanel::Entry::Write)
            continue;
        if (e.address == 0xA488 && e.data.size() == 2)
            lastPulseWord = quint8(e.data[0]) | (quint8(e.data[1]) << 8);
    }
    QCOMPARE(lastPulseWord, int(PrintParaCompiler::pulseSignalWord(100, 12.3457f)));
    // Built later, the pages show the record as it stands.
    QCOMPARE(w->form->triggerCtrl()->ui->spinBoxpluseSinal->value(), 100);
    QCOMPARE(w->form->triggerCtrl()->ui->lineEditTriggerPulsePerMm->text(), QString("12.3457"));
    QCOMPARE(w->form->systemSetting()->form()->comboBoxEditMode->currentIndex(), 0);
    delete w;
    ClockService::instance().setReal();
}

// The print settings page is built and filled at start, as its codes, dialogs and settings serve
// the whole run, but stays out of the window's tree till its tab is first shown; the window finds
// its tab by the page. A window going away with the page still waiting takes it along, and builds
// no page on the way out.
void TstInkJetPrinter::printSettingsPageWaitsForItsTab()
{
    WindowRig rig([](SysParaRecord &r) { r.printMode = 1; });
    InkJetPrinter *w = rig.w;
    PrintSetting *page = w->printSetting();
    QVERIFY(page);
    QCOMPARE(page->sysPara, rig.sp);
    QCOMPARE(page->objectName(), QString("tabPrintSetting"));
    QVERIFY(!page->parentWidget());
    QVERIFY(!w->isAncestorOf(page));
    QWidget *place = w->form->pages[Ui_InkJetPrinter::PrintSettingPage];
    QCOMPARE(w->indexOf(page), w->indexOf(place));
    QCOMPARE(w->tabText(w->indexOf(page)), QString("打印设置"));

    w->show();
    w->setCurrentWidget(page);
    QCOMPARE(w->currentWidget(), place);
    QCOMPARE(page->parentWidget(), place);
    QVERIFY(page->isVisible());
    QCOMPARE(w->indexOf(page), w->indexOf(place));

    // Another window, closed before its print page was ever shown.
    auto *other = new InkJetPrinter(nullptr, nullptr, freeWindowPorts());
    other->stopControlTick();
    QPointer<PrintSetting> waiting = other->printSetting();
    other->show();
    delete other;
    QVERIFY(waiting.isNull());
}

void TstInkJetPrinter::teardownReleasesEverything_data()
{
    QTest::addColumn<int>("client");   // 0 none, 1 on the Modbus port, 2 on the file port
    QTest::addColumn<int>("auth");     // access word: 0 leaves the protected pages out of the tabs
    QTest::newRow("idle, protected pages hidden") << 0 << 0;
    QTest::newRow("idle, every page shown") << 0 << 0x1F;
    QTest::newRow("Modbus master connected") << 1 << 0;
    QTest::newRow("file client connected") << 2 << 0;
}

// Deleting the window deletes every page, shown or not, and the main screen; the services
// stop, join and give their ports back, also with a peer still connected.
void TstInkJetPrinter::teardownReleasesEverything()
{
    QFETCH(int, client);
    QFETCH(int, auth);
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root;
    const InkJetPrinter::Config config = freeWindowPorts();
    const quint16 ports[] = {config.modbusPort, config.fileServerPort, config.spareFileServerPort};
    auto *w = new InkJetPrinter(nullptr, nullptr, config);
    w->stopControlTick();
    w->onAuthChanged(auth);
    QList<QPointer<QWidget>> pages;
    for (QWidget *page : w->form->pages)
        if (page)
            pages << page;
    QVERIFY(pages.size() > 1);
    QTcpSocket peer;
    if (client) {
        peer.connectToHost(QHostAddress::LocalHost, client == 1 ? ports[0] : ports[1]);
        QVERIFY(peer.waitForConnected(3000));
    }

    delete w;
    for (const QPointer<QWidget> &page : pages)
        QVERIFY(page.isNull());
    for (quint16 port : ports) {
        QTcpServer again;
        QVERIFY2(again.listen(QHostAddress::LocalHost, port), qPrintable(QString::number(port)));
    }
    ClockService::instance().setReal();
}

QTEST_MAIN(TstInkJetPrinter)
#include "tst_inkjetprinter.moc"
