// The print options of the print-settings page in the running window, in real time with the
// control tick and the simulated panel's serial peers: the machine model read at start, and
// alternate, skip-metre and hidden-value printing applied from the page through to the FPGA and
// to the message editor.
#include "FreePorts.h"
#include "TestRoot.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "editors/DialogInsertVari.h"
#include "editors/TextEditOption.h"
#include "window/InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintSetting.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Brings the tab that holds w to the front, in whichever tab widget holds it now.
void showTabOf(QWidget *w)
{
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()))
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
}

void typeInto(QSpinBox *box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

int countTitle(const QString &title)
{
    int n = 0;
    for (const auto &r : MessageBoxService::history())
        n += r.title == title;
    return n;
}

} // namespace

class TstWindowPrintOptions : public QObject {
    Q_OBJECT
private slots:
    void realTimeRun();
};

void TstWindowPrintOptions::realTimeRun()
{
    ClockService::instance().setReal();
    TestRoot root(true);
    FontTable::loadFontFolder();
    MessageBoxService::clearHistory();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    qputenv("TARVEL_SIM_MODEL", "73,0x0001,2");
    auto *window = new InkJetPrinter(nullptr, nullptr, windowPorts);
    qunsetenv("TARVEL_SIM_MODEL");
    SysPara *store = window->sysPara;
    SimPanel *sim = store->devOp->simPanel();
    PrintSetting *page = window->printSetting();
    auto *screen = qobject_cast<MainWindow *>(window->widget(0));
    auto *editorPanel = screen ? screen->findChild<TextEditOption *>() : nullptr;
    QVERIFY(page && screen && editorPanel);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);

    // Model 73 at start: class 4, no short buffer, fast mode off and locked.
    QCOMPARE(int(store->status.machineModel), 73);
    QCOMPARE(int(store->status.modelClass), 4);
    QCOMPARE(int(store->status.shortBuffer2), 0);
    Ui_PrintSetting &u = *page->ui;
    QVERIFY(!u.checkBox_FastMode->isEnabled());
    QVERIFY(!u.checkBox_FastMode->isChecked());
    QCOMPARE(u.comboBoxPrintMode->count(), 3);
    QCOMPARE(store->para.printParaRegs.printBits2 & 0x11, 0);

    // The hidden-value module on (as its code sets it), the page filled again.
    store->para.moduleHide = 1;
    store->para.editMode = 0;
    window->setCurrentWidget(page);
    page->updateSysParaToUI();
    showTabOf(u.radioButtonSpecialCondition);
    QTest::qWait(100);
    QRadioButton *cnt4 = editorPanel->variDialog()->findChild<QRadioButton *>("radioButtonCNT4");
    QVERIFY(cnt4 && !cnt4->isEnabled());

    if (!u.radioButtonSpecialCondition->isChecked())
        QTest::mouseClick(u.radioButtonSpecialCondition, Qt::LeftButton);
    QVERIFY(u.radioButtonSpecialCondition->isChecked());
    QVERIFY(u.spinBoxConditionValue->isEnabled());
    typeInto(u.spinBoxHiddenValue, 4321);
    typeInto(u.spinBoxConditionValue, 500);
    typeInto(u.spinBoxMeterEnable, 1);
    u.comboBoxAlterPrintEnable->setCurrentIndex(1);
    typeInto(u.spinBoxXStartValue, 120);
    typeInto(u.spinBoxXGapValue, 100);
    typeInto(u.spinBoxXRepeatTimeValue, 1);
    typeInto(u.spinBoxJumpStartValue, 3);
    typeInto(u.spinBoxJumpStepValue, 5);
    typeInto(u.spinBoxJumpEndValue, 400);
    u.checkBoxStepPrintEn->setChecked(true);
    QTest::qWait(50);
    sim->clearJournal();
    MessageBoxService::clearHistory();
    QTest::mouseClick(u.pushButtonApply, Qt::LeftButton);
    QTest::qWait(200);

    // Record and FPGA.
    const SysParaRecord &p = store->para;
    QCOMPARE(countTitle("提示：交替参数不正确"), 2);
    QCOMPARE(int(p.printParaRegs.xStart), 98);
    QCOMPARE(int(p.printParaRegs.xGap), 100);
    QCOMPARE(int(p.printParaRegs.xRepeatTime), 1);
    QCOMPARE(int(p.specialCondition), 1);
    QCOMPARE(p.hiddenValue, 4321);
    QCOMPARE(p.conditionValue, 500);
    QCOMPARE(int(p.meterEnable), 1);
    QList<SimPanel::Entry> writes = sim->writes(0xA444);
    QVERIFY(!writes.isEmpty());
    const QByteArray alt = writes.last().data;
    QCOMPARE(alt.left(6), QByteArray("\x62\x00\x64\x00\x01\x00", 6));   // start 98, interval 100, repeat 1
    QCOMPARE(int(quint8(alt[7])), 1);                                      // normal alternation
    writes = sim->writes(0xA468);
    QVERIFY(!writes.isEmpty());
    QCOMPARE(writes.last().data.left(7), QByteArray("\x03\x00\x05\x00\x90\x01\x01", 7));
    // The editor's variable dialog offers the hidden value now.
    QVERIFY(cnt4->isEnabled());

    // A text message rendered on the main screen sends the hidden-value image.
    window->setCurrentIndex(0);
    QTest::keyClicks(screen->textEditor(), "LOT");
    sim->clearJournal();
    screen->PreviewPressed();
    QTest::qWait(100);
    writes = sim->writes(0xA4B0);
    QVERIFY(!writes.isEmpty());
    QCOMPARE(writes.last().data.left(4), QByteArray("\xFF\xFF\xF4\x01", 4));

    window->setCurrentWidget(page);
    showTabOf(u.radioButtonSpecialCondition);
    QTest::qWait(50);
    window->grab().save(QString(TARVEL_BIN_DIR) + "/../window-print-options.png");

    // Off again: stored off, and the dialog no longer offers it.
    QTest::mouseClick(u.radioButtonSpecialCondition, Qt::LeftButton);
    QVERIFY(!u.radioButtonSpecialCondition->isChecked());
    QTest::mouseClick(u.pushButtonApply, Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(int(p.specialCondition), 0);
    QCOMPARE(int(store->status.hiddenBlock[0]), 0);
    QVERIFY(!cnt4->isEnabled());

    MessageBoxService::clearResponder();
    delete window;
}

QTEST_MAIN(TstWindowPrintOptions)
#include "tst_windowprintoptions.moc"
