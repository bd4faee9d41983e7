// Machine model adaptation of the print-settings page: the model the simulated FPGA reports
// decides the model class, the short print buffer and the page's print options.
#include "PrintSettingRig.h"

#include "DebugCapture.h"
#include "core/RunStatusLog.h"
#include "window/LogInfo.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

const QStringList FastList{"超高速", "高速"};
const QStringList NormalList{"快速", "标准", "慢速"};

} // namespace

class TstMachineModel : public QObject {
    Q_OBJECT
private slots:
    void adaptation_data();
    void adaptation();
    void statusLinesAndDebug();
    void laterFillKeepsTheModel();
};

void TstMachineModel::adaptation_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");        // bits 12-15: FPGA type
    QTest::addColumn<bool>("fastBit");       // record byte 69 bit 4 before
    QTest::addColumn<int>("printMode");      // stored
    QTest::addColumn<int>("modelClass");
    QTest::addColumn<int>("shortBuffer2");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<bool>("fastChecked");
    QTest::addColumn<bool>("fastEnabled");
    QTest::addColumn<bool>("dots");          // char width, 1/8 voltage, full-column value
    QTest::addColumn<bool>("mode0211");
    QTest::addColumn<bool>("fastBitAfter");

    // The fill before leaves: the full list, the fast box enabled as built, the dot options of
    // the record (all off, 0211 on) and the print mode.
    QTest::newRow("66: class 1, fast list") << 66 << 0x3001 << false << 1 << 1 << 0 << FastList << 1 << true
                                            << true << true << false << false;
    QTest::newRow("66: mode 2 takes entry 0") << 66 << 0x0001 << false << 2 << 1 << 0 << FastList << 0 << true
                                              << true << true << false << false;
    QTest::newRow("67 type 1, fast bit clear: class 0, Kv17")
        << 67 << 0x1001 << false << 2 << 0 << 1 << NormalList << 2 << false << true << true << false << false;
    QTest::newRow("67 type 1, fast bit set: class 0, Kv16")
        << 67 << 0x1001 << true << 1 << 0 << 1 << FastList << 1 << true << true << true << false << true;
    QTest::newRow("67 type 2: class 2, Kv17") << 67 << 0x2001 << false << 1 << 2 << 1 << NormalList << 1 << false
                                              << true << true << false << false;
    // With the fast bit set Kv17 only enables the fast box: the fill's state stays.
    QTest::newRow("67 type 2, fast bit set: Kv17 stops early")
        << 67 << 0x2001 << true << 1 << 2 << 1 << NormalList << 1 << true << true << false << true << true;
    QTest::newRow("72 type 5: class 0, Kv22 still") << 72 << 0x5001 << true << 2 << 0 << 0 << NormalList << 1
                                                    << false << false << false << true << false;
    QTest::newRow("72 type 1: class 3, Kv22") << 72 << 0x1001 << false << 0 << 3 << 0 << NormalList << 1 << false
                                              << false << false << true << false;
    QTest::newRow("73: class 4, Kv23, mode unchanged") << 73 << 0x0001 << true << 2 << 4 << 0 << NormalList << 2
                                                       << false << false << false << false << false;
    QTest::newRow("73 type 4: class 0, Kv23 still") << 73 << 0x4001 << false << 0 << 0 << 0 << NormalList << 0
                                                    << false << false << false << false << false;
    QTest::newRow("0, not answering: nothing adapted") << 0 << 0 << true << 1 << 0 << 0 << NormalList << 1 << true
                                                       << true << false << true << true;
    QTest::newRow("an unknown model: nothing adapted") << 99 << 0x2001 << false << 2 << 0 << 0 << NormalList << 2
                                                       << false << true << false << true << false;
}

void TstMachineModel::adaptation()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, fastBit);
    QFETCH(int, printMode);
    QFETCH(int, modelClass);
    QFETCH(int, shortBuffer2);
    QFETCH(QStringList, list);
    QFETCH(int, listIndex);
    QFETCH(bool, fastChecked);
    QFETCH(bool, fastEnabled);
    QFETCH(bool, dots);
    QFETCH(bool, mode0211);
    QFETCH(bool, fastBitAfter);

    PrintSettingRig rig;
    rig.sim->setModel(quint16(model), quint16(version), model == 0 ? 0 : 2);
    SysParaRecord &p = rig.store->para;
    PrintParaRegs &r = p.printParaRegs;
    p.printMode = printMode;
    r.printBits2 = quint8(0x01 | (fastBit ? 0x10 : 0));   // 0211 on
    r.printBits1 = 0;                                     // 1/8 voltage off
    p.charWidthSet = 0;
    p.fullColFixVal = 0;
    rig.page->updateSysParaToUI(true);
    rig.page->getFpgaVersionSetDisable();

    Ui_PrintSetting *u = rig.page->ui;
    QCOMPARE(int(rig.store->status.machineModel), model);
    QCOMPARE(int(rig.store->status.modelClass), modelClass);
    QCOMPARE(int(rig.store->status.shortBuffer2), shortBuffer2);
    QCOMPARE(items(rig.widget<QComboBox>("comboBoxPrintMode")), list);
    QCOMPARE(rig.shown("comboBoxPrintMode").toInt(), listIndex);
    QCOMPARE(rig.shown("checkBox_FastMode").toBool(), fastChecked);
    QCOMPARE(rig.widget("checkBox_FastMode")->isEnabled(), fastEnabled);
    QCOMPARE(rig.shown("checkBoxCharWidthSet").toBool(), dots);
    QCOMPARE(rig.shown("checkVol1of8En").toBool(), dots);
    QCOMPARE(rig.shown("radioButtonFUllColFIxVal").toBool(), dots);
    QCOMPARE(rig.shown("checkmode0211").toBool(), mode0211);
    Q_UNUSED(u);

    // The dot options are in the record at once; print mode and fast box wait for the Apply,
    // except the fast bit the sets of 72 and 73 clear.
    QCOMPARE(int(p.charWidthSet), dots ? 1 : 0);
    QCOMPARE(bool(r.printBits1 & 0x20), dots);
    QCOMPARE(int(p.fullColFixVal), dots ? 1 : 0);
    QCOMPARE(bool(r.printBits2 & 0x01), mode0211);
    QCOMPARE(bool(r.printBits2 & 0x10), fastBitAfter);
    QCOMPARE(p.printMode, printMode);

    // The Apply keeps the list of the model: class 1 keeps the fast names even without fast mode.
    if (modelClass == 1) {
        rig.edit("checkBox_FastMode", false);
        rig.page->on_pushButtonApply_pressed();
        QCOMPARE(items(rig.widget<QComboBox>("comboBoxPrintMode")), FastList);
    }
}

void TstMachineModel::statusLinesAndDebug()
{
    PrintSettingRig rig;
    rig.logPage = std::make_unique<LogInfo>();
    rig.sim->setModel(72, 0x1234, 1);
    rig.page->updateSysParaToUI(true);
    const int before = RunStatusLog::instance().text().split('\n', Qt::SkipEmptyParts).size();
    DebugCapture debug;
    rig.page->getFpgaVersionSetDisable();

    QStringList lines = RunStatusLog::instance().text().split('\n', Qt::SkipEmptyParts).mid(before);
    for (QString &l : lines)
        l = l.section(':', 3, -1);
    QCOMPARE(lines, (QStringList{"builTime:72", "fpgaVersionNum: 4660", "FPGAType: 1", "FPGAChip: E15",
                                 "FPGAVersion: 72", "FPGAType: 3"}));
    const QStringList &d = DebugCapture::lines();
    QVERIFY(d.contains("getFpgaVersionSetDisable"));
    QVERIFY2(d.contains("checkmode0211: true"), qPrintable(d.join('\n')));
    QVERIFY(d.contains("charWidthSetEnable: false"));
    QVERIFY(d.contains("Vol1of8En: false"));
    QVERIFY(d.contains("FullColFixVal: false"));
}

void TstMachineModel::laterFillKeepsTheModel()
{
    // A fill after the start shows the record, which holds the model's dot options; it runs
    // no option set and leaves the class and the short buffer.
    PrintSettingRig rig;
    rig.sim->setModel(73, 0x0001, 2);
    rig.store->para.printParaRegs.printBits2 = 0x11;
    rig.store->para.charWidthSet = 1;
    rig.page->updateSysParaToUI(true);
    rig.page->getFpgaVersionSetDisable();
    rig.sim->setModel(66, 0x0001, 2);
    rig.page->updateSysParaToUI();
    QCOMPARE(int(rig.store->status.modelClass), 4);
    QCOMPARE(rig.shown("checkmode0211").toBool(), false);
    QCOMPARE(rig.shown("checkBoxCharWidthSet").toBool(), false);
    QCOMPARE(rig.shown("checkBox_FastMode").toBool(), false);
    QVERIFY(!rig.widget("checkBox_FastMode")->isEnabled());
}

QTEST_MAIN(TstMachineModel)
#include "tst_machinemodel.moc"
