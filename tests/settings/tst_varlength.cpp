// Variable-length printing: the code gate of the "可变长度" button, the dialog's limits from
// counter 1's run, and what OK stores. The gate's code is made up per run.

#include "PrintSettingRig.h"

#include "core/AccessCodeStore.h"
#include "settings/DialogAuthorization.h"
#include "settings/DlgVarLength.h"
#include "settings/PrintSettingParts.h"
#include "settings/PrintVarLength.h"
#include "settings/Ui_PrintSetting.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QtTest>

namespace {

// Drawn once and kept for the process, so the rows of gate_data() and the file each VarRig writes
// hold the same eight digits.
const QString &gateCode()
{
    static const QString code = [] {
        QString c;
        for (int i = 0; i < 8; ++i)
            c += QChar('0' + QRandomGenerator::global()->bounded(10));
        return c;
    }();
    return code;
}

// A page whose gate knows the code: the constructor provisions it, gate() goes through the prompt,
// and dlg is what a right code opens.
struct VarRig : PrintSettingRig {
    VarRig()
    {
        // Written first, because building the page already reads this name=code line.
        root.writeFile(AccessCodeStore::ProvisionFile,
                       QByteArray(PrintSetting::VarLengthCodeName) + '=' + gateCode().toUtf8() + '\n');
        page = std::make_unique<PrintSetting>();   // takes the provisioned code in
        page->bindSysPara(store);
        page->updateSysParaToUI();
        dlg = page->parts()->varLength->dlgVarLength;
        // Last, so that boxes raised while the page was built do not count.
        MessageBoxService::clearHistory();
    }
    // The button, the code typed, OK or Cancel.
    void gate(const QString &typed, bool ok = true)
    {
        QTest::mousePress(page->ui->pushButtonVAR, Qt::LeftButton);
        DialogAuthorization *prompt = page->parts()->varLength->dialogAuthVarSet;
        QVERIFY(prompt->isVisible());
        // Must hold on repeated calls too, so no earlier code is left in the prompt.
        QVERIFY(prompt->getAuth().isEmpty());
        prompt->ui->lineEditAuth->setText(typed);
        prompt->ui->buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // The event loop runs during the wait, so dlg shows the outcome once gate() returns.
        QTRY_VERIFY_WITH_TIMEOUT(!prompt->isChecking(), 10000);   // the code is checked off this thread
    }
    DlgVarLength *dlg = nullptr;
};

} // namespace

// Qt Test fills a slot's rows from the slot of the same name ending in _data. Each test, and each
// row of a table, builds its own VarRig.
class TstVarLength : public QObject {
    Q_OBJECT
private slots:
    void gate_data();
    void gate();
    void gateWaitsAfterFiveWrong();
    void limits_data();
    void limits();
    void adjustWarning_data();
    void adjustWarning();
    void pageSwitchOffWithoutCode();
};

void TstVarLength::gate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right code") << gateCode() << true << true;
    // A first digit 1 becomes 2 and any other becomes 1, so the code is wrong whatever was drawn:
    // 52345678 gives 12345678.
    QTest::newRow("wrong code") << QString(gateCode()).replace(0, 1, gateCode()[0] == '1' ? "2" : "1") << true
                                << false;
    QTest::newRow("right code with a blank") << gateCode() + " " << true << false;
    QTest::newRow("empty") << QString() << true << false;
    QTest::newRow("right code, Cancel") << gateCode() << false << false;
}

// Whether or not the dialog opens, the prompt alone must leave the record as it was; the fields
// are compared only where it opened.
void TstVarLength::gate()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, opens);
    VarRig rig;
    rig.store->para.counter1 = {};
    // 1000 - 1 + 1 is the total of 1000 expected below; its half, 500, leaves 120 and 30
    // unclamped.
    rig.store->para.counter1.start = 1;
    rig.store->para.counter1.end = 1000;
    rig.store->para.varLenHead = 120;
    rig.store->para.varLenTail = 30;
    rig.store->para.varLenHeadAdjust = -4;
    rig.store->para.varLenTailAdjust = 6;
    rig.store->para.printBits3 = 0x80;
    // Raw bytes of the whole record, so a change in any field is caught.
    const QByteArray before(reinterpret_cast<const char *>(&rig.store->para), sizeof(SysParaRecord));
    rig.gate(typed, ok);
    QCOMPARE(rig.dlg->isVisible(), opens);
    // A wrong code says nothing.
    QVERIFY(MessageBoxService::history().isEmpty());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&rig.store->para), sizeof(SysParaRecord)), before);
    QVERIFY(rig.page->parts()->varLength->dialogAuthVarSet->getAuth().isEmpty());
    if (!opens)
        return;
    const DlgVarLength::Widgets &u = *rig.dlg->ui;
    QCOMPARE(u.spinHeadLen->value(), 120);
    QCOMPARE(u.spinEndLen->value(), 30);
    QCOMPARE(u.spinVarLen->value(), -4);
    QCOMPARE(u.spinVarLen1->value(), 6);
    QVERIFY(u.checkVarEN->isChecked());
    QCOMPARE(u.lineEditAllLen->text(), QString("1000"));
    QCOMPARE(rig.dlg->windowTitle(), QString("变长喷印参数"));
}

// Wrong codes stay silent, but after FailuresBeforeWait of them even the right code is refused,
// with one box, until WaitMs has passed.
void TstVarLength::gateWaitsAfterFiveWrong()
{
    VarRig rig;
    for (int i = 0; i < AccessCodeStore::FailuresBeforeWait; ++i)
        rig.gate("x" + gateCode());
    QVERIFY(MessageBoxService::history().isEmpty());
    rig.gate(gateCode());   // refused without a comparison
    QVERIFY(!rig.dlg->isVisible());
    QCOMPARE(MessageBoxService::history().size(), 1);
    QVERIFY(!MessageBoxService::history()[0].text.contains(gateCode()));
    // Moves the service clock instead of sleeping; the gate must open again once WaitMs has gone
    // by.
    ClockService::instance().advance(AccessCodeStore::WaitMs);
    rig.gate(gateCode());
    QVERIFY(rig.dlg->isVisible());
}

// total is end - start + 1, and most is half of it rounded down, held between 0 and 65535. A
// stored head or tail above most is shown as most.
void TstVarLength::limits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("headShown");
    QTest::addColumn<int>("tailShown");

    QTest::newRow("1 to 1000") << 1 << 1000 << 100 << 500 << "1000" << 500 << 100 << 500;
    QTest::newRow("1 to 1001") << 1 << 1001 << 0 << 0 << "1001" << 500 << 0 << 0;
    QTest::newRow("stored head above the half") << 1 << 1000 << 800 << 20 << "1000" << 500 << 500 << 20;
    // 5 - 5 + 1 = 1, and half of 1 rounds down to 0, so the stored 10s show as 0.
    QTest::newRow("one metre") << 5 << 5 << 10 << 10 << "1" << 0 << 0 << 0;
    // 50 - 100 + 1 = -49 is shown with its sign, while the limit stops at 0.
    QTest::newRow("end below start: no room") << 100 << 50 << 10 << 10 << "-49" << 0 << 0 << 0;
    QTest::newRow("end far below start") << 99999999 << 0 << 10 << 10 << "-99999998" << 0 << 0 << 0;
    // Half of 100000000 is 50000000, more than the quint16 fields can hold, so the limit is 65535.
    QTest::newRow("long run: the 16 bits of the record") << 0 << 99999999 << 65535 << 60000 << "100000000" << 65535
                                                        << 65535 << 60000;
}

void TstVarLength::limits()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, head);
    QFETCH(int, tail);
    QFETCH(QString, total);
    QFETCH(int, most);
    QFETCH(int, headShown);
    QFETCH(int, tailShown);

    VarRig rig;
    // A reference into the store, so the checks after OK read what the dialog wrote.
    SysParaRecord &p = rig.store->para;
    p.counter1.start = start;
    p.counter1.end = end;
    p.varLenHead = quint16(head);
    p.varLenTail = quint16(tail);
    rig.gate(gateCode());
    QVERIFY(rig.dlg->isVisible());
    const DlgVarLength::Widgets &u = *rig.dlg->ui;
    QCOMPARE(u.lineEditAllLen->text(), total);
    QCOMPARE(u.spinHeadLen->maximum(), most);
    QCOMPARE(u.spinEndLen->maximum(), most);
    QCOMPARE(u.spinHeadLen->minimum(), 0);
    QCOMPARE(u.spinHeadLen->value(), headShown);
    QCOMPARE(u.spinEndLen->value(), tailShown);
    // Typing beyond the limit gives the limit.
    u.spinHeadLen->setValue(most + 1);
    QCOMPARE(u.spinHeadLen->value(), most);

    QTest::mousePress(u.pushButtonOK, Qt::LeftButton);
    QVERIFY(!rig.dlg->isVisible());
    QCOMPARE(int(p.varLenHead), most);
    // OK stores the tail as shown, so a value above the limit is replaced even if untouched: 10
    // becomes 0 in the one metre row.
    QCOMPARE(int(p.varLenTail), tailShown);
}

// The box is due when either adjust length is greater than interval, compared with its sign: 11
// against 10.5 warns, 10 or -5 against 10.0 does not.
void TstVarLength::adjustWarning_data()
{
    QTest::addColumn<float>("interval");
    QTest::addColumn<int>("adjust1");
    QTest::addColumn<int>("adjust2");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("warning");

    QTest::newRow("equal to the interval, and negative") << 10.0f << 10 << -5 << true << false;
    QTest::newRow("head adjust above the interval") << 10.5f << 11 << 0 << true << true;
    QTest::newRow("tail adjust above the interval") << 10.5f << 0 << 11 << false << true;
    QTest::newRow("extremes of the fields") << 10000.0f << 9999 << -9999 << false << false;
}

void TstVarLength::adjustWarning()
{
    QFETCH(float, interval);
    QFETCH(int, adjust1);
    QFETCH(int, adjust2);
    QFETCH(bool, enable);
    QFETCH(bool, warning);

    VarRig rig;
    SysParaRecord &p = rig.store->para;
    p.synPrintLen = interval;
    p.counter1.start = 1;
    p.counter1.end = 1000;
    // Bit 7 starts opposite to what the test sets, so OK has to flip it: 0x0F becomes 0x8F with
    // enable, 0x8F becomes 0x0F without.
    p.printBits3 = enable ? 0x0F : 0x8F;   // the other bits stay
    rig.gate(gateCode());
    const DlgVarLength::Widgets &u = *rig.dlg->ui;
    u.spinVarLen->setValue(adjust1);
    u.spinVarLen1->setValue(adjust2);
    u.spinHeadLen->setValue(40);
    u.spinEndLen->setValue(60);
    u.checkVarEN->setChecked(enable);
    const int compiles = rig.writesTo(0xA444).size();
    QTest::mousePress(u.pushButtonOK, Qt::LeftButton);

    // Stored either way; the box only tells.
    QCOMPARE(int(p.varLenHeadAdjust), adjust1);
    QCOMPARE(int(p.varLenTailAdjust), adjust2);
    QCOMPARE(int(p.varLenHead), 40);
    QCOMPARE(int(p.varLenTail), 60);
    QCOMPARE(int(p.printBits3), enable ? 0x8F : 0x0F);
    // The page's own switch has to follow the dialog's, since Apply works from the page.
    QCOMPARE(rig.page->ui->checkVARLEN->isChecked(), enable);
    const auto boxes = MessageBoxService::history();
    QCOMPARE(boxes.size(), warning ? 1 : 0);
    if (warning) {
        QCOMPARE(boxes[0].title, QString("提示：可变长度参数不正确"));
        QCOMPARE(boxes[0].text, QString("要求：调整长度小于喷印间隔"));
    }
    // Nothing goes to the FPGA until the page's Apply.
    QCOMPARE(rig.writesTo(0xA444).size(), compiles);
}

// Clearing the page's switch and applying does not go through the prompt; Apply takes bit 7 out of
// the record and leaves the lengths.
void TstVarLength::pageSwitchOffWithoutCode()
{
    VarRig rig;
    SysParaRecord &p = rig.store->para;
    p.printBits3 = 0x80;
    p.varLenHead = 70;
    p.varLenTail = 80;
    // The rig filled the page before these values were set, so it has to be filled again.
    rig.page->updateSysParaToUI();
    QVERIFY(rig.page->ui->checkVARLEN->isChecked());
    rig.page->ui->checkVARLEN->setChecked(false);
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(p.printBits3 & 0x80, 0);
    QCOMPARE(int(p.varLenHead), 70);
    QCOMPARE(int(p.varLenTail), 80);
}

QTEST_MAIN(TstVarLength)
#include "tst_varlength.moc"
