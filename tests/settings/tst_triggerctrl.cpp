/*
 * Exercises the trigger page and its pulse correction dialog on a simulated store. A rig builds
 * the page, binds it to the store, fills it and answers message boxes by itself; the tests then
 * set widgets, apply, and compare the record, the register writes, the saved file and the recorded
 * boxes. Some edits take effect at once and others wait for Apply, so the order in which fields
 * are set matters. Refusals are checked from both sides: the expected box appears, and the success
 * box does not.
 */
#include "SimStoreRig.h"
#include "builds/BuildProfiles.h"
#include "core/BuildProfile.h"
#include "platform/MessageBoxService.h"
#include "settings/FieldSpinBox.h"
#include "settings/PulseNumFix.h"
#include "settings/TriggerCtrl.h"
#include "settings/Ui_TriggerCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The store and simulator belong to the base class, so they exist before the page is built and are
// still there when it is destroyed.
struct TriggerRig : SimStoreRig {
    TriggerRig() : SimStoreRig(QDateTime(QDate(2026, 3, 2), QTime(8, 0)))
    {
        // The responder answers Ok at once, so no box waits for a user, and keeps title and text
        // for the checks. It captures this rig, so the destructor has to remove it; a later box
        // would otherwise reach a dead object.
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            boxes << r.title + "|" + r.text;
            return int(MessageBoxService::Ok);
        });
        page = std::make_unique<TriggerCtrl>();
        // The store is bound before the fill, which takes its values from it. The journal is
        // cleared last, so a test sees only the writes it causes itself.
        page->bindSysPara(store);
        page->updateSysParaToUI();
        sim->clearJournal();
    }
    ~TriggerRig() { MessageBoxService::clearResponder(); }
    Ui_TriggerCtrl *ui() const { return page->ui; }
    // The bar in front of the text makes the match cover the whole message and not just its
    // ending; the title is left out of the comparison.
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &b : boxes)
            n += b.endsWith("|" + text);
        return n;
    }
    // Decodes the last write to the address with the low byte first, so the bytes 0x10 0x27 give
    // 0x2710, which is 10000. If there is no write, or the last one is shorter than two bytes, the
    // result is 0xFFFF.
    quint16 word(int addr) const
    {
        const QList<QByteArray> w = writesTo(addr);
        if (w.isEmpty() || w.last().size() < 2)
            return 0xFFFF;
        return quint16(quint8(w.last()[0]) | (quint8(w.last()[1]) << 8));
    }
    QStringList boxes;
    std::unique_ptr<TriggerCtrl> page;
};

} // namespace

class TestTriggerCtrl : public QObject {
    Q_OBJECT
private slots:
    void applyByMode_data()
    {
        // The fixed column is the whole part of the pulses per millimetre times 256: 12.7 gives 12
        // x 256 = 3072 and 20 gives 5120.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("synPrint");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("pulsesPerMm");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<bool>("success");
        QTest::newRow("delay trigger") << 0 << false << 1 << 5 << "0" << "0" << 0 << true;
        QTest::newRow("photo-eye level, 3 repeats") << 1 << false << 3 << 12 << "0" << "0" << 0 << true;
        QTest::newRow("photo-eye edge") << 2 << false << 1 << 7 << "12.7" << "50" << 3072 << true;
        // The limit itself is allowed: interval 10 with delay 10 passes, and 9.5 in the next row
        // does not. The first two rows pass with interval 0 and a larger delay, so the rule does
        // not bind in those modes.
        QTest::newRow("synchroniser, interval = delay") << 3 << false << 1 << 10 << "20" << "10" << 5120 << true;
        QTest::newRow("synchroniser, interval below delay") << 3 << false << 1 << 10 << "20" << "9.5" << 5120 << false;
    }
    void applyByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, synPrint);
        QFETCH(int, repeat);
        QFETCH(int, delay);
        QFETCH(QString, pulsesPerMm);
        QFETCH(QString, interval);
        QFETCH(int, fixed);
        QFETCH(bool, success);
        TriggerRig rig;
        Ui_TriggerCtrl *u = rig.ui();
        // The position in this array is the trigger mode number, which lets the row's mode pick
        // the button. Selecting it changes the record at once, before Apply.
        QRadioButton *buttons[4] = {u->radioButtonDelayTrigger, u->radioButtonEleEyeLevelTrigger,
                                    u->radioButtonEleEyeEdgetTrigger, u->radioButtonSynTrigger};
        QTest::mouseClick(buttons[mode], Qt::LeftButton);
        QCOMPARE(int(rig.store->para.printParaRegs.triggerMode), mode);
        u->checkEyeTriggerSynPrintEn->setChecked(synPrint);
        u->spinBoxEleEyeTriggerRepeatCnt->setValue(repeat);
        u->spinBoxEleEyeTriggerPrintDelay->setValue(delay);
        u->lineEditTriggerPulsePerMm->setText(pulsesPerMm);
        u->spinBoxSynTriggerPrintLen->setText(interval);
        // Index and gap share one word: 3 in the bits from 12 upwards gives 0x3000, and 4095 fills
        // the twelve bits below with 0x0FFF, together the 0x3FFF checked further down.
        u->comboBoxAltMirrType->setCurrentIndex(3);
        u->spinBoxAltMirrorGap->setValue(4095);
        // Filled with other bits beforehand to see what Apply keeps. The result is 0x32: the
        // chosen index 2 in the low bits, the 0x30 from before, and nothing above the low byte.
        rig.store->para.eyeCntBits = 0x1234;
        u->comboBoxEleEyeMakeClean->setCurrentIndex(2);
        u->spinBoxDelayTriggerValue->setValue(250);
        u->comboBoxSynPrintMode->setCurrentIndex(1);   // by print ratio, 50 %
        u->spinBoxSynTriggerPrintLenRatio->setValue(50);
        rig.status().printWidth = 60;   // a message of 60 columns, 7 rows
        rig.status().currPrintRow = 7;
        rig.sim->clearJournal();
        u->pushButtonApply->click();
        // A second press, this time through the slot's name. The name is looked up at run time, so
        // renaming the slot would break this call without a compile error. The counts of 2 below
        // come from the two presses.
        QMetaObject::invokeMethod(rig.page.get(), "on_pushButtonApply_pressed");

        const SysParaRecord &p = rig.store->para;
        QCOMPARE(int(p.printParaRegs.triggerMode), mode);
        QCOMPARE(int(p.printParaRegs.eyeRepeatCnt), repeat);
        QCOMPARE(int(p.printParaRegs.eyePrintDelay), delay);
        QCOMPARE(bool(p.printParaRegs.printBits1 & 0x02), synPrint);
        QCOMPARE(int(p.printParaRegs.fixedPulsesPerMm), fixed);
        QCOMPARE(int(p.altMirrorGap), 0x3FFF);
        QCOMPARE(p.eyeCntBits, 0x32);
        QCOMPARE(p.delayTriggerValue, 250);
        // The compiler ran once per apply and sent the image with the mode at 0xA410.
        QList<QByteArray> image;
        // Other writes may start at the same address, so only those of exactly 60 bytes count as a
        // compiled image.
        for (const QByteArray &w : rig.writesTo(0xA400))
            if (w.size() == 60)
                image << w;
        QVERIFY2(image.size() == 2, qPrintable(rig.boxes.join("; ")));   // two presses above
        // Address 0xA410 lies 16 bytes after the start of the image at 0xA400, hence index 16.
        QCOMPARE(int(quint8(image.last()[16])), mode);
        // The interval rule decides only which box appears. In the refused row the record, the two
        // images and the saved file are checked just as in the others.
        QCOMPARE(rig.count("应用成功"), success ? 2 : 0);
        QCOMPARE(rig.count("要求：触发长度小于喷印间隔"), success ? 0 : 2);
        // Saved with the record.
        QCOMPARE(int(quint8(rig.root.readFile("/home/dov/conf/sysPara.bin")[16])), mode);
    }

    void refusedPulsesPerMm()
    {
        TriggerRig rig;
        // A byte copy of the whole record, taken before the text is set. Comparing it afterwards
        // shows that neither the edit nor the refused apply touched a field.
        const QByteArray before(reinterpret_cast<const char *>(&rig.store->para), sizeof(SysParaRecord));
        rig.ui()->lineEditTriggerPulsePerMm->setText("300");
        QVERIFY(!rig.page->applyUIPara());
        QCOMPARE(rig.count("脉冲数/毫米必须小于256"), 1);
        QCOMPARE(rig.writesTo(0xA400).size(), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&rig.store->para), sizeof(SysParaRecord)), before);
        quint16 fixed = 1;
        // A negative number is accepted and becomes 0. The variable starts at 1, so the 0 must
        // have been written by the call. The upper limit is different: 256 x 256 would no longer
        // fit the 16-bit result.
        QVERIFY(TriggerCtrl::fixedPulsesPerMm(-4.0f, &fixed));
        QCOMPARE(int(fixed), 0);
    }

    void refusedCompileShowsNoSuccess()
    {
        TriggerRig rig;
        rig.store->para.synPrintMode = 1;
        rig.store->para.synPrintLenRatio = 50;
        rig.ui()->radioButtonSynTrigger->click();
        QTest::mousePress(rig.ui()->radioButtonSynTrigger, Qt::LeftButton);
        QTest::mouseRelease(rig.ui()->radioButtonSynTrigger, Qt::LeftButton);
        rig.ui()->lineEditTriggerPulsePerMm->setText("100");
        rig.ui()->spinBoxSynTriggerPrintLen->setText("1000000");
        // The page's own checks let these values through, since 100 is below 256 and the interval
        // is far above the delay. The refusal comes from the compile, and the apply must pass it
        // on as false.
        QVERIFY(!rig.page->applyUIPara());
        QCOMPARE(rig.count("应用成功"), 0);
        QVERIFY(!rig.boxes.isEmpty());   // the compiler's own message
    }

    void pulseSignal_data()
    {
        // The word is the value times the pulses per millimetre times ten: 100 x 10 x 10 = 10000.
        // With 80 the product is 80000, more than 16 bits hold, so it stops at 0xFFFF. An empty
        // field counts as 0.
        QTest::addColumn<QString>("perMm");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("word");
        QTest::newRow("100 x 10") << "10" << 100 << 10000;
        QTest::newRow("80000 saturates") << "80" << 100 << 0xFFFF;
        QTest::newRow("empty field") << "" << 50 << 0;
    }
    void pulseSignal()
    {
        QFETCH(QString, perMm);
        QFETCH(int, value);
        QFETCH(int, word);
        TriggerRig rig;
        rig.ui()->lineEditTriggerPulsePerMm->setText(perMm);
        // Setting the value sends the word immediately, without Apply, so the pulses per
        // millimetre have to be in their field first. The record keeps the plain value and not the
        // product.
        rig.ui()->spinBoxpluseSinal->setValue(value);
        QCOMPARE(int(rig.word(0xA488)), word);
        QCOMPARE(int(rig.store->para.pulseSignal), value);
    }

    void firstStatusRefreshKeepsUnsavedChanges()
    {
        TriggerRig rig;
        rig.store->para.pulseSignal = 33;
        rig.store->para.delayTriggerValue = 777;   // changed elsewhere, not saved
        // The first refresh copies the pulse signal into its field but must not reload the record,
        // which would lose the 777. Later refreshes leave the field alone, so it still shows 33
        // after the record moved to 44.
        rig.page->updateSysStatusToUI();
        QCOMPARE(rig.store->para.delayTriggerValue, 777);
        QCOMPARE(rig.ui()->spinBoxpluseSinal->value(), 33);
        rig.store->para.pulseSignal = 44;
        rig.page->updateSysStatusToUI();
        QCOMPARE(rig.ui()->spinBoxpluseSinal->value(), 33);
    }

    void modeFourAndLabels()
    {
        TriggerRig rig;
        // Mode 4 has no radio button of its own, so none may be checked. The delay, mask time and
        // interval fields are locked, while the photo-eye print delay stays open.
        rig.store->para.printParaRegs.triggerMode = 4;
        rig.page->updateSysParaToUI();
        Ui_TriggerCtrl *u = rig.ui();
        for (QRadioButton *b : {u->radioButtonDelayTrigger, u->radioButtonEleEyeLevelTrigger,
                                u->radioButtonEleEyeEdgetTrigger, u->radioButtonSynTrigger})
            QVERIFY(!b->isChecked());
        QVERIFY(!u->spinBoxDelayTriggerValue->isEnabled() && !u->spinBoxEleMaskTime->isEnabled());
        QVERIFY(!u->spinBoxSynTriggerPrintLen->isEnabled());
        QVERIFY(u->spinBoxEleEyeTriggerPrintDelay->isEnabled());
        // Synchronous print switched on in a photo-eye mode.
        rig.page->setTriggerUI(1);
        // The slot is called directly with the new state. Switching synchronous print on changes
        // the unit in both delay labels to millimetres.
        rig.page->on_checkEyeTriggerSynPrintEn_clicked(true);
        QCOMPARE(u->labelOutputPulseDelayMs->text(), QString("延时(毫米):"));
        QCOMPARE(u->labelEleEyeTriggerPrintDelay->text(), QString("触发延时(毫米)"));
    }

    void printIntervalField_data()
    {
        // The field takes up to eight digits before the point and one after it. A key that would
        // break this is dropped and the text typed so far stays.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("10000000") << "10000000" << "10000000";
        QTest::newRow("one decimal") << "12345678.9" << "12345678.9";
        QTest::newRow("second decimal refused") << "12.34" << "12.3";
        QTest::newRow("ninth digit refused") << "123456789" << "12345678";
    }
    void printIntervalField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TriggerRig rig;
        QLineEdit *e = rig.ui()->spinBoxSynTriggerPrintLen;
        // A disabled field takes no key events, so it is enabled first, whatever mode the fill has
        // selected.
        e->setEnabled(true);
        e->clear();
        // Typed key by key because a validator or input mask acts on user input, while a validator
        // does not stop setText.
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), kept);
    }

    void pulseCorrection_data()
    {
        // Three results can be followed by hand: 10 x 100 / 125 = 8 by print, 2500 / 200 = 12.5 by
        // pulse count, and 4 x 1000 / (3.1416 x 63.66), about 20, by synchroniser.
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<double>("result");     // 0: nothing emitted
        QTest::addColumn<QString>("box");
        QTest::newRow("by speed") << 0 << QStringList{"400"} << 12.0 << QString();
        QTest::newRow("by print") << 1 << QStringList{"125"} << 8.0 << QString();
        QTest::newRow("by pulse count") << 2 << QStringList{"200", "2500"} << 12.5 << QString();
        QTest::newRow("by synchroniser") << 3 << QStringList{"63.66", "1000"} << 20.0 << QString();
        QTest::newRow("speed 0") << 0 << QStringList{""} << 0.0 << QString("速度不应该为0");
        QTest::newRow("length 0") << 2 << QStringList{"", "100"} << 0.0 << QString("长度不应该为0");
        // A pulse count left empty emits nothing and shows no box either, unlike an empty length
        // or a negative count.
        QTest::newRow("no pulses") << 2 << QStringList{"100", ""} << 0.0 << QString();
        QTest::newRow("negative refused") << 2 << QStringList{"100", "-5"} << 0.0 << QString("脉冲数/毫米必须大于0");
    }
    void pulseCorrection()
    {
        QFETCH(int, method);
        QFETCH(QStringList, inputs);
        QFETCH(double, result);
        QFETCH(QString, box);
        TriggerRig rig;
        rig.status().fpgaStatus.syncPulseWord = 0x0012C000;
        // The page shows 10 pulses per millimetre and a 100 mm interval (not yet applied).
        rig.ui()->lineEditTriggerPulsePerMm->setText("10");
        rig.ui()->spinBoxSynTriggerPrintLen->setText("100");
        // Set apart from the 100 on the page to see which one the dialog uses. With 55 the
        // correction by print would give 4.4 instead of 8.
        rig.store->para.synPrintLen = 55;
        PulseNumFix *dlg = rig.page->pulseNumFix;
        dlg->bindSysPara(rig.store);
        QRadioButton *methods[4] = {dlg->radioButtonAccordingRate, dlg->radioButtonAccordingLength,
                                    dlg->radioButtonAccordingPulseNum, dlg->radioButtonSynchonizerPara};
        methods[method]->setChecked(true);
        // The outer index is the method, in the same order as the radio buttons, and the inner
        // order is that of the row's inputs.
        QList<QLineEdit *> fields[4] = {{dlg->lineEditRate}, {dlg->lineEditActualSynLength},
                                        {dlg->lineEditLength, dlg->lineEditPulseNum},
                                        {dlg->lineEditDiameter, dlg->lineEditPulsePerCycle}};
        for (int i = 0; i < inputs.size(); ++i)
            fields[method][i]->setText(inputs[i]);
        // Must exist before accept(), since the signal is emitted while that call runs.
        QSignalSpy done(dlg, &PulseNumFix::pulseNuxFixDone);
        dlg->accept();
        if (result == 0.0) {
            QCOMPARE(done.size(), 0);
            QCOMPARE(rig.ui()->lineEditTriggerPulsePerMm->text(), QString("10"));
        } else {
            QCOMPARE(done.size(), 1);
            // A tolerance is needed because the result is a float and the diameter of 63.66 is
            // itself rounded.
            QVERIFY(qAbs(done[0][0].toFloat() - result) < 0.01);
            // An accepted correction reaches the page's field and the record together, without
            // Apply. A refused one leaves the 10 in the field, as checked above.
            QCOMPARE(rig.store->para.pulsesPerMm, rig.ui()->lineEditTriggerPulsePerMm->text().toFloat());
        }
        QCOMPARE(rig.boxes.isEmpty(), box.isEmpty());
        if (!box.isEmpty())
            QCOMPARE(rig.boxes.first(), "错误|" + box);
    }

    void buildLabelPerProfile_data()
    {
        // The last two outputs share the number 5.2.01 and differ by variant, so the profile is
        // looked up by its output name and not by the number in the label.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("label");
        QTest::newRow("6.2.01") << "6.2.01" << "6.2.01_Tevo_2026-02-27_09:50:25_Std";
        QTest::newRow("6.1.01") << "6.1.01" << "6.1.01_Tevo_2026-01-20_09:01:35_Std";
        QTest::newRow("5.12.01") << "5.12.01" << "5.12.01_Tevo_2026-01-18_10:34:12_Std";
        QTest::newRow("5.6.01") << "5.6.01" << "5.6.01_Tevo_2025-06-13_14:05:58_Std";
        QTest::newRow("5.3.01") << "5.3.01" << "5.3.01_Tevo_2025-03-28_16:33:44_Std";
        QTest::newRow("5.2.01-V1") << "5.2.01-V1" << "5.2.01_Tevo_V1_2025-03-08_15:47:37_Std";
        QTest::newRow("5.2.01-V2") << "5.2.01-V2" << "5.2.01_Tevo_V2_2025-03-28_10:43:32_Std";
    }
    void buildLabelPerProfile()
    {
        QFETCH(QString, output);
        QFETCH(QString, label);
        const BuildProfile *profile = BuildProfiles::byOutputName(output);
        QVERIFY(profile);
        BuildProfile::select(*profile);
        {
            // The label is already filled when the rig is ready, so the profile has to be selected
            // before this line.
            TriggerRig rig;
            QCOMPARE(rig.ui()->test_version->text(), label);
            // The text is appended as given; the space that separates it from the label is part of
            // the argument.
            rig.page->setBuildTime(" Kv22_(26-2-1)");
            QCOMPARE(rig.ui()->test_version->text(), label + " Kv22_(26-2-1)");
        }
        BuildProfile::select(BuildProfile::reference());
    }

    void screenshot()
    {
        TriggerRig rig;
        rig.page->resize(800, 600);
        rig.page->show();
        // Waits until the window system has shown the page, so that the picture is taken of a page
        // that is laid out at 800 by 600.
        QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
        // save() returns false when the file cannot be written, which fails the test. The
        // directory comes from a macro that the build must define as a string.
        QVERIFY(rig.page->grab().toImage().save(QString(TARVEL_BIN_DIR) + "/../trigger-page.png"));
    }
};

QTEST_MAIN(TestTriggerCtrl)
#include "tst_triggerctrl.moc"
