/*
 * Drives the print settings page through a rig that holds a parameter store, a simulated device
 * with a write journal, and a history of message boxes. The usual path is to put a value into the
 * record, fill the page from it, edit a widget by its name, press Apply, and then look at the
 * record, the register writes and the boxes. Counts of writes or boxes belong to one step only if
 * the journal or history was empty just before it. The per-build test also switches the selected
 * build profile, which outlives the rig, and puts the reference profile back at its end.
 */
#include "PrintSettingRig.h"

#include "builds/BuildProfiles.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintSettingParts.h"

#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// The titles come in index order, so comparing the result checks the order of the tabs as well as
// their presence. A tab widget without pages gives an empty list.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// A new store on the same root, as after a restart.
quint32 fieldAfterRestart(PrintSettingRig &rig, int offset, int size, quint8 mask)
{
    // The swap lets the rig read through the fresh store for one call. After the second swap the
    // variable again holds the fresh store, and that is the one deleted; without it the delete
    // would destroy the rig's original store.
    auto *again = new SysPara;
    std::swap(rig.store, again);
    const quint32 v = rig.field(offset, size, mask);
    std::swap(rig.store, again);
    delete again;
    return v;
}

// The message handler is a plain function pointer and cannot capture a local list, so the lines
// collect here. Clear the list before a capture, or lines of an earlier row are counted too.
QStringList g_lines;
void keepLine(QtMsgType, const QMessageLogContext &, const QString &text) { g_lines << text; }

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data and runs it once per row. The two
// names must change together, otherwise QFETCH finds no columns. Each run builds its own rig, so
// record changes do not carry over from row to row.
class TstPrintSetting : public QObject {
    Q_OBJECT
private slots:
    void generalRoundTrip_data();
    void generalRoundTrip();
    void refusedApplyShowsNoSuccess();
    void fontWidthZero_data();
    void fontWidthZero();
    void recommendedSettings_data();
    void recommendedSettings();
    void externalDisplay_data();
    void externalDisplay();
    void interlocks();
    void fieldRange_data();
    void fieldRange();
    void tabsAndCounterPages();
    void perBuild_data();
    void perBuild();
};

void TstPrintSetting::generalRoundTrip_data()
{
    // A field is given by byte offset, size and mask. Mask 0 means the whole field; with another
    // mask the value is counted from the mask's lowest bit, so value 2 under mask 0x38 stands for
    // 0x10 in the byte.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<quint32>("applied");

    // Values are streamed in the order the columns are declared, and Qt checks their types at run
    // time. A new column therefore needs a matching change in the lambda and in its stream.
    auto row = [](const char *name, int offset, int size, int mask, const char *widget, quint32 stored,
                  QVariant shown, QVariant edited, quint32 applied) {
        QTest::newRow(name) << offset << size << mask << QString(widget) << stored << shown << edited << applied;
    };
    // Check boxes show and take booleans while the record keeps 0 or 1, so in these rows the
    // applied number is the numeric form of the edited boolean.
    const QVariant T(true), F(false);
    row("print mode", 156, 4, 0, "comboBoxPrintMode", 2, 2, 1, 1);
    row("font width (bits 8-31 of word 4)", 5, 3, 0, "spinBoxColDelay", 1234, 1234, 777, 777);
    row("font bold", 10, 1, 0, "spinBoxColRepeatCnt", 3, 3, 7, 7);
    row("first-row voltage", 204, 4, 0, "spinBoxStartVoltage", 20, 20, 30, 30);
    row("last-row voltage", 208, 4, 0, "spinBoxEndVoltage", 80, 80, 90, 90);
    row("character height", 46, 1, 0, "spinBoxHighVoltageValue", 60, 60, 70, 70);
    row("mirror", 152, 1, 0, "checkBoxLeftRightInverse", 1, T, F, 0);
    row("upside down", 153, 1, 0, "checkBoxUpDownInverse", 0, F, T, 1);
    row("reverse scan", 154, 1, 0, "checkBoxScanInverse", 1, T, F, 0);
    row("reclaim-fault reaction", 400, 4, 0, "checkBoxRecycleWarnAction", 1, T, F, 0);
    // A stored 5 shows as checked. Setting the box to true again changes nothing on the page, yet
    // Apply writes 1, so the odd non-zero value is normalised.
    row("power off after phase fault, any non-zero", 404, 4, 0, "checkBoxPowerOffAfterPhaseFault", 5, T, T, 1);
    row("suspend after phase fault", 245, 1, 0, "checkBoxSuspendAfterPhaseFault", 1, T, F, 0);
    row("stop metre after fault", 244, 1, 0, "checkBoxStopCounterMeterAfterFault", 0, F, T, 1);
    row("pause at over-speed", 2648, 1, 0x01, "checkBoxSpeedOver", 1, T, F, 0);
    // Byte 464 carries five of the fields in this table, under masks 0x01, 0x02, 0x04, 0x08 and
    // 0x40. The mask confines the comparison to the row's own bit.
    row("metres while not printing", 464, 1, 0x01, "checkSynCntEn", 0, F, T, 1);
    row("tank on HV fault", 464, 1, 0x08, "checkHVFaultCloseEn", 1, T, F, 0);
    row("product reset at change", 464, 1, 0x02, "checkProductResetEn", 0, F, T, 1);
    row("total reset at change", 464, 1, 0x04, "checkAllProductResetEn", 1, T, F, 0);
    row("dot saving", 69, 1, 0x01, "checkmode0211", 0, F, T, 1);
    row("glyph optimisation", 68, 1, 0x20, "checkVol1of8En", 1, T, F, 0);
    row("one voltage per column", 468, 4, 0, "radioButtonFUllColFIxVal", 0, F, T, 1);
    row("eye re-trigger lock-out", 68, 1, 0x40, "checkBoxEleEyeRetrigDis", 0, F, T, 1);
    row("new amplifier board", 68, 1, 0x08, "checkBoxNewAmplifyPlate", 1, T, F, 0);
    row("fast mode", 69, 1, 0x10, "checkBox_FastMode", 0, F, T, 1);
    row("industry", 436, 4, 0, "comboBoxIndustry", 2, 2, 3, 3);
    row("recommended speed", 440, 4, 0, "comboBoxRecommendedPrintSpeed", 1, 1, 2, 2);
    row("check reclaim tank", 482, 1, 0x08, "checkBoxReciclar", 0, F, T, 1);
    row("restart on count 0", 482, 1, 0x10, "checkBoxResetSendData", 1, T, F, 0);
    row("head cover not checked", 2629, 1, 0, "checkBoxMagnet", 0, F, T, 1);
    row("non-character width", 2628, 1, 0, "checkBoxCharWidthSet", 1, T, F, 0);
    row("gear pump", 1032, 1, 0x01, "checkBoxGearPumpEnable", 0, F, T, 1);
    row("reclaim pump", 2653, 1, 0, "checkBox_ReclaimPumpEnable", 1, T, F, 0);
    row("gear-pump speed warning", 2656, 4, 0, "spinBox_gearPumpSpeedAlarm", 1200, 1200, 1500, 1500);
    row("HV threshold", 1038, 2, 0, "phaseHighCntSpinBox", 400, 400, 500, 500);
    row("green light steady", 2631, 1, 0, "printfLightCheckBox", 0, F, T, 1);
    row("interlaced dot step", 388, 4, 0, "spinBoxRowSequenceMode", 3, 3, 1, 1);
    row("redundant-dot ratio", 452, 4, 0, "spinBoxReducedPixelNum", 30, 30, 55, 55);
    row("redundant-dot mode (bits 6-7 of 3)", 3, 1, 0xC0, "comboBoxReducedPixMode", 1, 1, 2, 2);
    row("dot-spacing voltage position", 392, 4, 0, "spinBoxPointVoltageAdjustPos", 40, 40, 60, 60);
    // The cast keeps the two's complement pattern of a signed four-byte field: -300 travels as
    // 4294966996 in the unsigned column and must come back on the page as -300.
    row("dot-spacing adjust", 396, 4, 0, "spinBoxVoltageAdjustValue", quint32(-300), -300, 200, 200);
    row("line-end points", 26, 1, 0, "spinBoxLineEndAdjustPointCnt", 5, 5, 2, 2);
    row("line-end mode", 27, 1, 0, "comboBoxLineEndAdjustPointMode", 9, 9, 4, 4);
    row("line-end fine adjust", 424, 4, 0, "spinBoxLastLineEndPointFixedValue", quint32(-20), -20, 15, 15);
    row("voltage scaling", 2548, 2, 0, "dacScaledSpinBox", 120, 120, 90, 90);
    row("display type", 465, 1, 0x07, "comBoxExtSrceen", 2, 2, 0, 0);
    // Shares byte 465 with the row above, which uses the low three bits. Editing 2 to 1 here moves
    // the bits under the mask from 0x10 to 0x08.
    row("display value", 465, 1, 0x38, "comBoxExtMeterType", 2, 2, 1, 1);
    row("date format", 1028, 1, 0, "CBDateFormat1", 3, 3, 5, 5);
    row("expiry days", 1024, 4, 0, "spinBoxExpiryDate", 30, 30, 90, 90);
    // The empty widget name makes the test skip the look at the page and the edit, so the two
    // empty variants are not used. The stored 1 must turn to 0 through Apply alone.
    row("double width cleared by every apply", 464, 1, 0x40, "", 1, {}, {}, 0);
    // Stored values beyond a field's range show at the nearest bound, and Apply stores that.
    row("counter-2 start above its field", 188, 4, 0, "spinBoxCnt2StartValue", 1000000, 999999, 999999, 999999);
    row("counter-2 start at its bound", 188, 4, 0, "spinBoxCnt2StartValue", 999999, 999999, 999999, 999999);
    // The lower bound works like the upper one: 500 shows as 1000. The edit then sets the value
    // already shown, so the stored 1000 comes from Apply and not from a change in the field.
    row("gear-pump warning below its field", 2656, 4, 0, "spinBox_gearPumpSpeedAlarm", 500, 1000, 1000, 1000);
    row("expiry days below its field", 1024, 4, 0, "spinBoxExpiryDate", quint32(-5), 0, 0, 0);
    // A combo box does not go to the nearest bound. Index 4 is not in its list, so it shows no
    // selection, index -1, and Apply must keep the stored 4 instead of writing -1 over it.
    row("print mode beyond the list", 156, 4, 0, "comboBoxPrintMode", 4, -1, -1, 4);
}

// Checks one field in three places: on the page after the fill, in the live record after Apply,
// and in a second store that has to load what was saved.
void TstPrintSetting::generalRoundTrip()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(int, mask);
    QFETCH(QString, widget);
    QFETCH(quint32, stored);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, edited);
    QFETCH(quint32, applied);

    PrintSettingRig rig;
    // This writes to the record without telling the page, so the fill on the next line is what
    // brings the value to the widget.
    rig.setField(offset, size, stored, quint8(mask));
    rig.page->updateSysParaToUI();
    // The byte array has to stay alive through both calls below, because constData() points into
    // it.
    const QByteArray name = widget.toLatin1();
    if (!widget.isEmpty()) {
        QCOMPARE(rig.shown(name.constData()), shown);
        rig.edit(name.constData(), edited);
    }
    // Emptied after the fill and the edit, so that the compile and the success box counted below
    // can come only from pressing Apply.
    rig.sim->clearJournal();
    MessageBoxService::clearHistory();
    rig.page->on_pushButtonApply_pressed();

    QCOMPARE(rig.field(offset, size, quint8(mask)), applied);
    // One compile per Apply, then the success box.
    QCOMPARE(rig.writesTo(0xA444).size(), 1);
    QCOMPARE(rig.boxCount("应用成功"), 1);
    // The live record would match even if nothing had been saved. A second store on the same root
    // gives the applied value only when Apply also wrote the record out.
    QCOMPARE(fieldAfterRestart(rig, offset, size, quint8(mask)), applied);
}

void TstPrintSetting::refusedApplyShowsNoSuccess()
{
    PrintSettingRig rig;
    // Synchroniser printing whose pulses of one print overrun the 24-bit register.
    rig.store->para.printParaRegs.triggerMode = 3;
    // At 100 pulses per millimetre a length of 1,000,000 gives 100,000,000 pulses. Even the 50
    // percent set below leaves 50,000,000, well over 16,777,215, the largest 24-bit value.
    rig.store->para.pulsesPerMm = 100.0f;
    rig.store->para.synPrintLen = 1.0e6f;
    rig.store->para.synPrintMode = 1;
    rig.store->para.synPrintLenRatio = 50;
    rig.page->updateSysParaToUI();
    rig.sim->clearJournal();
    MessageBoxService::clearHistory();
    rig.page->on_pushButtonApply_pressed();
    // A missing success box could also mean that Apply did nothing at all. The next check
    // therefore asks for some box, and the last one for no write to the compile's address.
    QCOMPARE(rig.boxCount("应用成功"), 0);
    QVERIFY(!MessageBoxService::history().isEmpty());   // the compiler's own message
    QCOMPARE(rig.writesTo(0xA444).size(), 0);
}

void TstPrintSetting::fontWidthZero_data()
{
    // The test starts each row from a stored width of 40. A 40 in shownAfter thus means the field
    // went back to its old value, and a 40 in recordAfter means the edit did not reach the record.
    QTest::addColumn<bool>("charWidthSet");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("shownAfter");
    QTest::addColumn<quint32>("recordAfter");

    QTest::newRow("width mode, 0 refused") << false << 0 << 1 << 40 << 40u;
    QTest::newRow("width mode, 25 waits for Apply") << false << 25 << 0 << 25 << 40u;
    QTest::newRow("non-width mode stores at once, also 0") << true << 0 << 0 << 0 << 0u;
    QTest::newRow("non-width mode stores 25 at once") << true << 25 << 0 << 25 << 25u;
}

void TstPrintSetting::fontWidthZero()
{
    QFETCH(bool, charWidthSet);
    QFETCH(int, typed);
    QFETCH(int, boxes);
    QFETCH(int, shownAfter);
    QFETCH(quint32, recordAfter);

    PrintSettingRig rig;
    // A fill that brings a stored 0 shows no box.
    rig.store->para.charWidthSet = 0;
    rig.store->para.printParaRegs.setColDelay(0);
    rig.page->updateSysParaToUI();
    // QSpinBox emits valueChanged for a value set by code as well as for a typed one, so a page
    // that did not tell a fill from an edit could complain about the 0 here.
    QCOMPARE(rig.boxCount("字体宽度不能为0"), 0);

    rig.store->para.charWidthSet = charWidthSet;
    rig.store->para.printParaRegs.setColDelay(40);
    rig.page->updateSysParaToUI();
    // The history is not cleared after this point, so this zero is the base for the count taken
    // after the edit.
    QCOMPARE(rig.boxCount("字体宽度不能为0"), 0);
    rig.edit("spinBoxColDelay", typed);
    QCOMPARE(rig.boxCount("字体宽度不能为0"), boxes);
    QCOMPARE(rig.shown("spinBoxColDelay").toInt(), shownAfter);
    // Apply is not pressed in this test, so the record shows what the edit alone has written.
    QCOMPARE(rig.store->para.printParaRegs.colDelay(), recordAfter);
}

void TstPrintSetting::recommendedSettings_data()
{
    // The last four columns are record values read right after the button was clicked. For an
    // accepted question they must be there without a separate press of Apply.
    QTest::addColumn<int>("industry");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("printMode");
    QTest::addColumn<int>("lineEndMode");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("fineAdjust");

    QTest::newRow("wire, fast") << 0 << 0 << int(MessageBoxService::Ok) << 1 << 2 << 55 << -20;
    QTest::newRow("pharma, standard") << 1 << 1 << int(MessageBoxService::Ok) << 2 << 5 << 30 << -20;
    // Industry 3, speed 3 would select mode 5: the last entry of the list instead.
    QTest::newRow("other, slow 2, clamped") << 3 << 3 << int(MessageBoxService::Ok) << 2 << 7 << 0 << 0;
    // Takes the same choices as the row above with the other answer. Ratio and fine adjust are 0
    // in both rows, so the print mode, 2 against 0, and the line-end mode, 7 against 0, tell them
    // apart.
    QTest::newRow("cancelled") << 3 << 3 << int(MessageBoxService::Cancel) << 0 << 0 << 0 << 0;
}

void TstPrintSetting::recommendedSettings()
{
    QFETCH(int, industry);
    QFETCH(int, speed);
    QFETCH(int, answer);
    QFETCH(int, printMode);
    QFETCH(int, lineEndMode);
    QFETCH(int, ratio);
    QFETCH(int, fineAdjust);

    PrintSettingRig rig;
    rig.page->updateSysParaToUI();
    rig.edit("comboBoxIndustry", industry);
    rig.edit("comboBoxRecommendedPrintSpeed", speed);
    // The question is answered inside the click handler, so the answer has to be in place before
    // the call.
    rig.boxAnswer = answer;
    rig.page->on_pushButtonRecommendedSetting_clicked();
    const SysParaRecord &p = rig.store->para;
    QCOMPARE(p.printMode, printMode);
    QCOMPARE(int(p.printParaRegs.lineEndAdjustMode), lineEndMode);
    QCOMPARE(p.reducedPixelNum, ratio);
    QCOMPARE(p.lastLineEndPointFixedValue, fineAdjust);
    // Accepting ends in the same success box as an ordinary Apply; cancelling must not show it.
    QCOMPARE(rig.boxCount("应用成功"), answer == MessageBoxService::Ok ? 1 : 0);
}

void TstPrintSetting::externalDisplay_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("open");
    QTest::newRow("none clears the link") << 0 << 0;
    QTest::newRow("small opens it") << 1 << 1;
    QTest::newRow("big opens it") << 2 << 1;
}

void TstPrintSetting::externalDisplay()
{
    QFETCH(int, display);
    QFETCH(int, open);
    PrintSettingRig rig;
    // The link starts open, so the row without a display has to see the flag go from 1 to 0 and
    // cannot pass on a flag that was never set.
    rig.status().uart2Open = 1;
    rig.page->updateSysParaToUI();
    rig.edit("comBoxExtSrceen", display);
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(int(rig.status().uart2Open), open);
    // The display type fills the low three bits of extDevices; the mask leaves out what the byte
    // holds above them.
    QCOMPARE(rig.store->para.extDevices & 0x07, display);
}

// One rig goes through the whole sequence, and a step starts from the button states the previous
// one left. Moving or removing a click changes what the later checks mean.
void TstPrintSetting::interlocks()
{
    PrintSettingRig rig;
    // The bit is set in the record before the fill, so the lock on the voltages has to come from
    // loading the page and not from a click.
    rig.store->para.printParaRegs.printBits2 |= 0x01;   // dot saving stored on
    rig.page->updateSysParaToUI();
    auto *start = rig.widget<QSpinBox>("spinBoxStartVoltage");
    auto *end = rig.widget<QSpinBox>("spinBoxEndVoltage");
    QVERIFY(!start->isEnabled() && !end->isEnabled());

    auto *mode0211 = rig.widget<QAbstractButton>("checkmode0211");
    auto *vol = rig.widget<QAbstractButton>("checkVol1of8En");
    auto *fullCol = rig.widget<QAbstractButton>("radioButtonFUllColFIxVal");
    mode0211->click();   // off
    QVERIFY(start->isEnabled() && end->isEnabled());
    // Unlike click, setChecked does not emit clicked. It puts both buttons on, so that the next
    // click on dot saving has something to switch off.
    vol->setChecked(true);
    fullCol->setChecked(true);
    mode0211->click();   // on: the other two go off, voltages locked
    QVERIFY(!vol->isChecked() && !fullCol->isChecked());
    QVERIFY(!start->isEnabled());
    // The exclusion works in this direction too: dot saving goes off. The voltages stay locked
    // because one voltage per column also holds the lock, and they come free once both are off.
    fullCol->click();
    QVERIFY(!mode0211->isChecked() && !start->isEnabled());
    fullCol->click();
    QVERIFY(start->isEnabled());

    auto *lock = rig.widget<QAbstractButton>("lockoulsepushButton");
    lock->click();
    QCOMPARE(lock->text(), QString("解锁脉冲计数"));
    // Created after the click on the lock button, so it counts the signal of the edit alone.
    QSignalSpy pulse(rig.page.get(), &PrintSetting::change_OutputPulse);
    rig.edit("spinBoxCnt1EndValue", 321);
    QCOMPARE(rig.store->para.productCntPerPulse, 321);
    QCOMPARE(pulse.count(), 1);
    // After the first click an edit went into the record at once and was signalled once. After
    // this second click the record must stay at 321 although 555 is entered.
    lock->click();
    QCOMPARE(lock->text(), QString("锁定脉冲计数"));
    rig.edit("spinBoxCnt1EndValue", 555);
    QCOMPARE(rig.store->para.productCntPerPulse, 321);

    // Run time and power-on count.
    rig.store->para.runTime = 3 * 86400 + 2 * 3600 + 5 * 60 + 7;
    rig.store->para.powerOnCount = 12;
    rig.page->updateSysStatusToUI();
    // Three days and two hours make 74 hours: the hours run on past 24 and are padded with spaces
    // to six places. The cleared time below follows the same layout with a single 0.
    QCOMPARE(rig.widget<QLabel>("labOpenInkLineTime")->text(), QString("    74:05:07"));
    QCOMPARE(rig.widget<QLabel>("labTrunOnPowerCnt")->text(), QString("12"));
    // Clears the power-on count along with the run time, as the second label shows after the
    // refresh.
    rig.page->on_pushButtonClearRunTime_pressed();
    rig.page->updateSysStatusToUI();
    QCOMPARE(rig.widget<QLabel>("labOpenInkLineTime")->text(), QString("     0:00:00"));
    QCOMPARE(rig.widget<QLabel>("labTrunOnPowerCnt")->text(), QString("0"));

}

void TstPrintSetting::fieldRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    // Counter 2's start field takes 0 to 999999.
    QTest::newRow("in range") << 10 << "4567" << 4567;
    // The field judges each key by the number it would produce. The first six digits give 123456,
    // and the seventh would give 1234567, so it is dropped and the rest stays.
    QTest::newRow("the digit beyond the field is refused") << 10 << "1234567" << 123456;
    QTest::newRow("a stored value beyond shows at the bound") << 2000000 << "999999" << 999999;
    // The outcome is not the bound but the digits accepted so far: 150000 fits, and the final 0
    // would make it 1500000.
    QTest::newRow("values beyond are refused") << 2000000 << "1500000" << 150000;
}

void TstPrintSetting::fieldRange()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, value);
    PrintSettingRig rig;
    rig.store->para.counter2.start = stored;
    rig.page->updateSysParaToUI();
    auto *field = rig.widget<FieldSpinBox>("spinBoxCnt2StartValue");
    QCOMPARE(field->value(), qMin(stored, 999999));
    // The first key then replaces the shown value. Without the selection the digits would be
    // inserted into a number that may already be at its bound.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Enter);
    field->clearFocus();
    QCOMPARE(field->value(), value);
    // Going through the base class reaches stepBy whatever access the derived class gives it. The
    // function is virtual, so an override still runs.
    static_cast<QAbstractSpinBox *>(field)->stepBy(1);   // steps stay inside the field
    QVERIFY(field->value() <= 999999);
}

// The two counter pages exist once and move between two tab widgets: selecting outer tab 4 puts
// them into the segment tab, and selecting tab 2 brings them back.
void TstPrintSetting::tabsAndCounterPages()
{
    PrintSettingRig rig;
    auto *outer = rig.widget<QTabWidget>("tabWidget_2");
    auto *counters = rig.widget<QTabWidget>("tabWidget");
    auto *segments = rig.widget<QTabWidget>("tabWidget_3");
    // The literal indexes used further down rely on this order: 2 is the counters, 3 the
    // alternating print and 4 the segments.
    const QStringList outerTabs{"常用设置", "高级设置", "计数器设置", "交替打印设置", "分段计米"};
    QCOMPARE(tabTitles(outer), outerTabs);
    QCOMPARE(tabTitles(counters), (QStringList{"计数器1设置", "计数器2设置"}));
    QCOMPARE(segments->count(), 0);
    QCOMPARE(rig.page->getCurrentTabWidget(), 0);

    // Shown explicitly to give a known start. isHidden reports the widget's own hidden state and
    // not whether it is on screen, so the checks also work on a page that has no visible window.
    rig.widget("spinBoxdecimalpointnum")->show();
    outer->setCurrentIndex(4);
    QCOMPARE(tabTitles(segments), (QStringList{"计数器1设置", "计数器2设置"}));
    QCOMPARE(counters->count(), 0);
    QVERIFY(rig.widget("spinBoxdecimalpointnum")->isHidden());
    QCOMPARE(rig.page->getCurrentTabWidget(), 1);
    // The result is not the tab index: it was 1 on the segment tab, and a busy authorisation turns
    // it into 0 with the same tab still selected.
    rig.page->parts()->access->authBusy = 1;
    QCOMPARE(rig.page->getCurrentTabWidget(), 0);
    rig.page->parts()->access->authBusy = 0;

    outer->setCurrentIndex(3);
    QCOMPARE(segments->count(), 2);   // other tabs leave them where they are
    outer->setCurrentIndex(2);
    QCOMPARE(tabTitles(counters), (QStringList{"计数器1设置", "计数器2设置"}));
    QCOMPARE(segments->count(), 0);
    QVERIFY(!rig.widget("spinBoxdecimalpointnum")->isHidden());
}

void TstPrintSetting::perBuild_data()
{
    // The three behaviours begin at different builds: trace lines from 5.12.01, the permanent tab
    // from 6.1.01, and the register push on load in 6.2.01.
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("tabAlways");
    QTest::addColumn<bool>("pushOnLoad");
    QTest::addColumn<bool>("trace");
    QTest::newRow("6.2.01") << "6.2.01" << true << true << true;
    QTest::newRow("6.1.01") << "6.1.01" << true << false << true;
    QTest::newRow("5.12.01") << "5.12.01" << false << false << true;
    QTest::newRow("5.6.01") << "5.6.01" << false << false << false;
    QTest::newRow("5.3.01") << "5.3.01" << false << false << false;
    QTest::newRow("5.2.01-V1") << "5.2.01-V1" << false << false << false;
    QTest::newRow("5.2.01-V2") << "5.2.01-V2" << false << false << false;
}

void TstPrintSetting::perBuild()
{
    QFETCH(QString, build);
    QFETCH(bool, tabAlways);
    QFETCH(bool, pushOnLoad);
    QFETCH(bool, trace);
    // Created before the profile is selected, so its version text has to follow the selection made
    // afterwards.
    LogInfo logPage;
    const BuildProfile *profile = BuildProfiles::byOutputName(build);
    QVERIFY(profile);
    // Must come before the rig is built, because the tab flag and the position of the segment tab
    // are already checked before the first explicit fill.
    BuildProfile::select(*profile);
    {
        // No sysPara.bin: the defaults hold the tab flag 0.
        PrintSettingRig rig;
        QCOMPARE(int(rig.store->para.segmentTabShown), tabAlways ? 1 : 0);
        auto *outer = rig.widget<QTabWidget>("tabWidget_2");
        // QTabWidget does not delete a page it removes, so this pointer stays usable while the tab
        // is out and indexOf returns -1.
        QWidget *segmentTab = rig.widget("tab_12");
        // Built with the tab last in the builds that always show it, in its form place else.
        QCOMPARE(outer->indexOf(segmentTab), tabAlways ? outer->count() - 1 : 3);
        rig.sim->clearJournal();
        rig.page->updateSysParaToUI();
        // Where the flag is 0, the fill takes the tab out: its index goes from 3 to -1. The
        // journal was cleared just before, so the writes checked next come from this fill.
        QCOMPARE(outer->indexOf(segmentTab) >= 0, tabAlways);
        QCOMPARE(!rig.writesTo(DevOp::RegCnt1GroupCount).isEmpty(), pushOnLoad);
        QCOMPARE(!rig.writesTo(DevOp::RegCalendar).isEmpty(), pushOnLoad);
        QCOMPARE(!rig.writesTo(0xA444).isEmpty(), pushOnLoad);

        // The machine information of the log page carries the build's version.
        QVERIFY(logPage.versionView()->toPlainText().contains(profile->machineInfoVersion()));

        // Trace lines of the segment apply and the reload, by build.
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLine);
        rig.page->on_pushButtonApply_pressed();
        rig.page->PrintupdateSysParaToUI();
        // The old handler returns before the comparisons. A failing QCOMPARE leaves the function
        // at once and would otherwise leave the capturing handler installed.
        qInstallMessageHandler(previous);
        // The filters must match the traced text letter by letter, including its spelling.
        QCOMPARE(g_lines.filter("ApplyCnt1GroupSetting:cnt1ByGroupEnalbe: ").size(), trace ? 1 : 0);
        QCOMPARE(g_lines.filter("ApplyCnt2GroupSetting:cnt2GroupCnt: ").size(), trace ? 1 : 0);
        QCOMPARE(g_lines.filter("PrintupdateSysParaToUI").size(), trace ? 1 : 0);

        // A stored flag shows the tab (last) in every build.
        rig.store->para.segmentTabShown = 1;
        rig.page->updateSysParaToUI();
        QVERIFY(outer->indexOf(segmentTab) >= 0);
    }
    // The inner block has ended by now, so the rig was torn down under the profile it was built
    // with. Later tests rely on the reference profile being back.
    BuildProfile::select(BuildProfile::reference());
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TstPrintSetting)
#include "tst_printsetting.moc"
