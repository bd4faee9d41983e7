// Alternate, skip-metre and hidden-value printing on the print-settings page, and the export of
// the random-code log: what the page stores, what reaches the FPGA, what the operator is told.
#include "PrintSettingRig.h"

#include "core/RunStatusLog.h"
#include "window/LogInfo.h"
#include "settings/FieldSpinBox.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {

// Box texts are compared as whole strings, so these must match the page's wording to the
// character, full-width punctuation included. The title also serves as the filter that keeps other
// boxes of an Apply out of the comparison.
const char *const AlterTitle = "提示：交替参数不正确";
const char *const StartRule = "要求：起始位置<交替间隔";
const char *const RepeatRule = "要求：（重复次数+起始位置）<交替间隔";

// Boxes shown, as "title|text"; with a title, only the boxes of that title.
QStringList boxTexts(const QString &title = {})
{
    QStringList out;
    // The order of the history is kept, so an expected list also fixes which box comes first: the
    // start rule before the repeat rule.
    for (const auto &r : MessageBoxService::history())
        if (title.isEmpty() || r.title == title)
            out << r.title + "|" + r.text;
    return out;
}

// Low byte first: E8 03 gives 0x03E8, which is 1000. The casts to quint8 matter where char is
// signed, since E8 would otherwise turn negative and spoil the upper bits. Both at and at + 1 must
// lie inside the array.
quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8)); }

// Mount table of the root with a stick at /udisk.
void insertStick(const TestRoot &root)
{
    // A stick takes two things, an entry in the mount table and a folder that can be reached.
    // randomExport removes the folder afterwards to get a stick that is listed but cannot be
    // written.
    root.writeFile("/proc/mounts", "rootfs / rootfs rw 0 0\n/dev/sda1 /udisk vfat rw,relatime 0 0\n");
    QDir().mkpath(root.path("/udisk"));
}

} // namespace

// Each test pairs with the _data slot of the same name and builds a new rig per row, so no record,
// page state or box carries over between rows.
class TstPrintAlternate : public QObject {
    Q_OBJECT
private slots:
    void alternateApply_data();
    void alternateApply();
    void alternateModeFields_data();
    void alternateModeFields();
    void skipMetreRoundTrip();
    void hiddenFill_data();
    void hiddenFill();
    void hiddenApply_data();
    void hiddenApply();
    void hiddenClickByEditMode_data();
    void hiddenClickByEditMode();
    void randomExport_data();
    void randomExport();
};

// The rule behind the expected values is start + repeat < interval, with start and repeat at least
// 1. A repeat that is too large becomes interval - 1 - start. If that would be below 1, the repeat
// is 1 and the start becomes interval - 2: for an interval of 100, a start of 120 ends as 98.
void TstPrintAlternate::alternateApply_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("lineSpace");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("gapAfter");
    QTest::addColumn<int>("repeatAfter");
    QTest::addColumn<int>("byte67");
    QTest::addColumn<int>("lineSpaceAfter");
    QTest::addColumn<QStringList>("boxes");

    const QString start = QString(AlterTitle) + "|" + StartRule;
    const QString repeat = QString(AlterTitle) + "|" + RepeatRule;
    // A repeat count of 0 would be below what its field can show: the start gives way instead.
    QTest::newRow("start beyond the interval, then no room for the repeat")
        << 1 << 120 << 100 << 1 << 0 << 98 << 100 << 1 << 1 << 0 << QStringList{start, repeat};
    // The sum must stay below the interval, so equality is already wrong: 50 + 50 = 100 brings the
    // repeat down to 100 - 1 - 50 = 49.
    QTest::newRow("start + repeat equal to the interval")
        << 1 << 50 << 100 << 50 << 0 << 50 << 100 << 49 << 1 << 0 << QStringList{repeat};
    // Here 100 - 1 - 60 = 39. The start is valid by itself and stays, so only the repeat rule is
    // reported.
    QTest::newRow("start + repeat beyond the interval")
        << 1 << 60 << 100 << 70 << 0 << 60 << 100 << 39 << 1 << 0 << QStringList{repeat};
    QTest::newRow("start equal to the interval") << 1 << 100 << 100 << 1 << 0 << 98 << 100 << 1 << 1 << 0
                                                 << QStringList{start, repeat};
    QTest::newRow("valid, nothing corrected") << 1 << 10 << 100 << 5 << 0 << 10 << 100 << 5 << 1 << 0 << QStringList{};
    // The upper edge of what is accepted: 98 + 1 = 99, just below 100.
    QTest::newRow("largest start and repeat that fit")
        << 1 << 98 << 100 << 1 << 0 << 98 << 100 << 1 << 1 << 0 << QStringList{};
    // An interval of 2 holds no start and repeat of at least 1 each: it grows to 3.
    QTest::newRow("interval too short for both minimums")
        << 1 << 1 << 2 << 1 << 0 << 1 << 3 << 1 << 1 << 0 << QStringList{repeat};
    // In this mode byte 67 holds the mode alone: the 7 is dropped from bits 2-7 and from the
    // record's lineSpace as well.
    QTest::newRow("photo-eye mode clears the line spacing")
        << 2 << 10 << 100 << 5 << 7 << 10 << 100 << 5 << 2 << 0 << QStringList{};
    // Six bits hold 0 to 63, so 70 goes into the byte as 70 - 64 = 6, and 6 << 2 gives 24. The
    // record's own lineSpace still keeps the full 70.
    QTest::newRow("off keeps the line spacing in bits 2-7")
        << 0 << 10 << 100 << 5 << 70 << 10 << 100 << 5 << (6 << 2) << 70 << QStringList{};
    QTest::newRow("off still corrects") << 0 << 300 << 200 << 1 << 3 << 198 << 200 << 1 << (3 << 2) << 3
                                        << QStringList{start, repeat};
    // The largest interval 16 bits can hold; 10 + 65000 = 65010 fits below it, so nothing is
    // corrected.
    QTest::newRow("head and tail") << 3 << 10 << 65535 << 65000 << 0 << 10 << 65535 << 65000 << 3 << 0
                                   << QStringList{};
}

// Checks one Apply in four places that must agree: the boxes, the record, the fields on the page
// and the bytes sent to the FPGA. A second Apply then shows that corrected values are stable.
void TstPrintAlternate::alternateApply()
{
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(int, gap);
    QFETCH(int, repeat);
    QFETCH(int, lineSpace);
    QFETCH(int, startAfter);
    QFETCH(int, gapAfter);
    QFETCH(int, repeatAfter);
    QFETCH(int, byte67);
    QFETCH(int, lineSpaceAfter);
    QFETCH(QStringList, boxes);

    PrintSettingRig rig;
    // Set before the fill, so that the page has taken it over by the time the mode is chosen.
    rig.store->para.lineSpace = lineSpace;
    rig.page->updateSysParaToUI();
    rig.edit("comboBoxAlterPrintEnable", mode);
    rig.edit("spinBoxXStartValue", start);
    rig.edit("spinBoxXGapValue", gap);
    rig.edit("spinBoxXRepeatTimeValue", repeat);
    rig.edit("spinBoxDistanceTail", 42);
    // The fill and the edits may have left writes and boxes behind; from here on only those of the
    // Apply count.
    rig.sim->clearJournal();
    MessageBoxService::clearHistory();
    rig.page->on_pushButtonApply_pressed();

    QCOMPARE(boxTexts(AlterTitle), boxes);
    // Bytes 60-67 of the record in order: start, interval and repeat with two bytes each, the tail
    // distance, then the byte shared by mode and line spacing.
    QCOMPARE(int(rig.field(60, 2)), startAfter);
    QCOMPARE(int(rig.field(62, 2)), gapAfter);
    QCOMPARE(int(rig.field(64, 2)), repeatAfter);
    QCOMPARE(int(rig.field(66, 1)), 42);
    QCOMPARE(int(rig.field(67, 1)), byte67);
    QCOMPARE(rig.store->para.lineSpace, lineSpaceAfter);
    // The fields show what is stored.
    QCOMPARE(rig.shown("spinBoxXStartValue").toInt(), startAfter);
    QCOMPARE(rig.shown("spinBoxXGapValue").toInt(), gapAfter);
    QCOMPARE(rig.shown("spinBoxXRepeatTimeValue").toInt(), repeatAfter);

    // The one compile of the Apply writes the corrected values to 0xA444-0xA44B.
    const QList<QByteArray> writes = rig.writesTo(0xA444);
    // Also guards the lines below, which index writes[0]: a failed QCOMPARE leaves the function.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(le16(writes[0], 0)), startAfter);
    QCOMPARE(int(le16(writes[0], 2)), gapAfter);
    QCOMPARE(int(le16(writes[0], 4)), repeatAfter);
    QCOMPARE(int(quint8(writes[0][6])), 42);
    QCOMPARE(int(quint8(writes[0][7])), byte67);

    // A second Apply finds nothing to correct.
    MessageBoxService::clearHistory();
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(boxTexts(AlterTitle), QStringList{});
    QCOMPARE(int(rig.field(60, 2)), startAfter);
    QCOMPARE(int(rig.field(64, 2)), repeatAfter);
}

void TstPrintAlternate::alternateModeFields_data()
{
    QTest::addColumn<int>("stored");    // bits 0-1 of byte 67 at the fill
    // With -1 the operator chooses nothing and the row tests the fill alone. Each other choice
    // differs from the stored mode, which it must, because a combo box signals no change when set
    // to the index it already has.
    QTest::addColumn<int>("chosen");    // then the operator's choice
    QTest::addColumn<bool>("fields");   // start, interval, repeat enabled
    QTest::addColumn<bool>("tail");
    QTest::newRow("fill off") << 0 << -1 << false << false;
    QTest::newRow("fill normal") << 1 << -1 << true << false;
    QTest::newRow("fill head and tail") << 3 << -1 << true << true;
    QTest::newRow("head and tail chosen") << 0 << 3 << true << true;
    QTest::newRow("normal chosen after head and tail") << 3 << 1 << true << false;
    QTest::newRow("photo-eye chosen") << 0 << 2 << true << false;
    QTest::newRow("off chosen") << 2 << 0 << false << false;
}

void TstPrintAlternate::alternateModeFields()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(bool, fields);
    QFETCH(bool, tail);
    PrintSettingRig rig;
    // Bits 2-7 are given a 5 on purpose. With mode 3 the byte is 3 + 20 = 23, and the list must
    // still show entry 3, so the fill has to mask the upper bits off.
    rig.setField(67, 1, quint32(stored | (5 << 2)));
    rig.page->updateSysParaToUI();
    QCOMPARE(rig.shown("comboBoxAlterPrintEnable").toInt(), stored);
    if (chosen >= 0)
        rig.edit("comboBoxAlterPrintEnable", chosen);
    for (const char *name : {"spinBoxXStartValue", "spinBoxXGapValue", "spinBoxXRepeatTimeValue"})
        QVERIFY2(rig.widget(name)->isEnabled() == fields, name);
    QCOMPARE(rig.widget("spinBoxDistanceTail")->isEnabled(), tail);
}

// Takes the skip-metre values from the record to the page, then back through Apply to the record
// and the FPGA. The edits include both ends of the 16-bit range, 65535 and 0.
void TstPrintAlternate::skipMetreRoundTrip()
{
    PrintSettingRig rig;
    PrintParaRegs &r = rig.store->para.printParaRegs;
    r.jumpStart = 5;
    r.jumpStep = 10;
    r.jumpEnd = 500;
    r.stepPrintEn = 2;   // any non-zero byte is on
    rig.page->updateSysParaToUI();
    QCOMPARE(rig.shown("spinBoxJumpStartValue").toInt(), 5);
    QCOMPARE(rig.shown("spinBoxJumpStepValue").toInt(), 10);
    QCOMPARE(rig.shown("spinBoxJumpEndValue").toInt(), 500);
    QCOMPARE(rig.shown("checkBoxStepPrintEn").toBool(), true);

    rig.edit("spinBoxJumpStartValue", 65535);
    rig.edit("spinBoxJumpStepValue", 0);
    rig.edit("spinBoxJumpEndValue", 1000);
    rig.sim->clearJournal();
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(int(rig.field(72, 2)), 65535);
    QCOMPARE(int(rig.field(74, 2)), 0);
    QCOMPARE(int(rig.field(76, 2)), 1000);
    // The byte was 2 at the fill; Apply stores the box's state, so it comes back as 1.
    QCOMPARE(int(rig.field(78, 1)), 1);
    QList<QByteArray> writes = rig.writesTo(0xA468);
    QCOMPARE(writes.size(), 1);
    // 65535, 0 and 1000 with the low byte first, then the on flag. The length is given because the
    // data contains zero bytes, at which a plain string would end. Bytes after the seventh are not
    // looked at.
    QCOMPARE(writes[0].left(7), QByteArray("\xFF\xFF\x00\x00\xE8\x03\x01", 7));

    rig.edit("checkBoxStepPrintEn", false);
    rig.sim->clearJournal();
    rig.page->on_pushButtonApply_pressed();
    QCOMPARE(int(rig.field(78, 1)), 0);
    writes = rig.writesTo(0xA468);
    // Switching off must also reach the FPGA: a write is expected, with 0 in the flag's place.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(quint8(writes[0][6])), 0);
}

// The image is the first four bytes of hiddenBlock: FF or 00 for on, FF or 00 for the metre flag,
// then the multiple with its low byte first. 300 is 0x012C and so appears as 2C 01.
void TstPrintAlternate::hiddenFill_data()
{
    QTest::addColumn<int>("on");          // byte 2620
    QTest::addColumn<int>("metre");       // byte 2621
    QTest::addColumn<qint32>("multiple"); // int32 at 2616
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("shownMultiple");
    QTest::newRow("on with metre flag") << 1 << 1 << 300 << QByteArray("\xFF\xFF\x2C\x01", 4) << 300;
    QTest::newRow("off") << 0 << 0 << 7 << QByteArray("\x00\x00\x07\x00", 4) << 7;
    QTest::newRow("any non-zero byte is on") << 3 << 2 << 0 << QByteArray("\xFF\xFF\x00\x00", 4) << 0;
    // Carried in 16 bits: larger stored values are held at the largest, not cut to their low bits.
    QTest::newRow("stored above 16 bits") << 1 << 0 << 70000 << QByteArray("\xFF\x00\xFF\xFF", 4) << 65535;
    // The lower limit works like the upper one: a negative value becomes 0 in the image and in the
    // field.
    QTest::newRow("stored negative") << 1 << 0 << -5 << QByteArray("\xFF\x00\x00\x00", 4) << 0;
}

// Checks that the fill alone brings the stored hidden-value settings into the shared status block,
// the signal and the fields, without an Apply.
void TstPrintAlternate::hiddenFill()
{
    QFETCH(int, on);
    QFETCH(int, metre);
    QFETCH(qint32, multiple);
    QFETCH(QByteArray, image);
    QFETCH(int, shownMultiple);
    PrintSettingRig rig;
    SysParaRecord &p = rig.store->para;
    p.specialCondition = quint8(on);
    p.meterEnable = quint8(metre);
    p.conditionValue = multiple;
    p.hiddenValue = 123456;
    p.moduleHide = 1;
    rig.store->status.hiddenBlock[4] = 0x5A;   // not the page's
    // Attached before the fill, since a spy records only what is emitted after its creation.
    QSignalSpy hidden(rig.page.get(), &PrintSetting::HiddenFunction);
    rig.page->updateSysParaToUI();

    QCOMPARE(QByteArray(reinterpret_cast<const char *>(rig.store->status.hiddenBlock), 4), image);
    QCOMPARE(int(rig.store->status.hiddenBlock[4]), 0x5A);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden[0][0].toBool(), on != 0);
    QCOMPARE(rig.shown("radioButtonSpecialCondition").toBool(), on != 0);
    QCOMPARE(rig.shown("spinBoxHiddenValue").toInt(), 123456);
    QCOMPARE(rig.shown("spinBoxConditionValue").toInt(), shownMultiple);
    // While hidden printing is on, the decimal places are forced to 0 and locked, and the fields
    // that belong to it are open.
    if (on) {
        QCOMPARE(rig.shown("spinBoxdecimalpointnum").toInt(), 0);
        QVERIFY(!rig.widget("spinBoxdecimalpointnum")->isEnabled());
        for (const char *name : {"radioButtonSpecialCondition", "spinBoxHiddenValue", "spinBoxConditionValue",
                                 "spinBoxMeterEnable"})
            QVERIFY2(rig.widget(name)->isEnabled(), name);
    }
}

// A multiple of -1 means nothing is typed, so the value from the fill goes back through Apply:
// 70000 is shown as 65535 and then stored as 65535.
void TstPrintAlternate::hiddenApply_data()
{
    QTest::addColumn<int>("editMode");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("metre");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<int>("storedMultiple");   // in the record before
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("multipleAfter");
    QTest::newRow("text mode, on") << 0 << true << 1 << 1000 << 0 << true << 1000;
    QTest::newRow("text mode, off") << 0 << false << 0 << 2 << 9 << true << 2;
    QTest::newRow("text mode, the largest multiple") << 0 << true << 0 << 65535 << 0 << true << 65535;
    // The field takes the digits one at a time. After 9999 a fifth 9 would make 99999, above
    // 65535, so that key is refused and 9999 stays.
    QTest::newRow("text mode, typed beyond 16 bits is refused") << 0 << true << 0 << 99999 << 0 << true << 9999;
    QTest::newRow("text mode, stored beyond 16 bits") << 0 << true << 0 << -1 << 70000 << true << 65535;
    QTest::newRow("dot-picture mode keeps the record") << 1 << true << 1 << 1000 << 5 << false << 5;
    QTest::newRow("scene mode keeps the record") << 2 << true << 1 << 1000 << 5 << false << 5;
}

// Only edit mode 0 lets Apply change the stored hidden values and their image. The signal does not
// depend on it: it carries the state of the button in every mode, even where the record keeps the
// opposite.
void TstPrintAlternate::hiddenApply()
{
    QFETCH(int, editMode);
    QFETCH(bool, checked);
    QFETCH(int, metre);
    QFETCH(int, multiple);
    QFETCH(int, storedMultiple);
    QFETCH(bool, applied);
    QFETCH(int, multipleAfter);
    PrintSettingRig rig;
    SysParaRecord &p = rig.store->para;
    p.moduleHide = 1;
    p.editMode = editMode;
    p.hiddenValue = 11;
    p.conditionValue = storedMultiple;
    // Stored as the opposite of what will be chosen, so an Apply that leaves the record alone
    // cannot pass for one that took the choice.
    p.specialCondition = checked ? 0 : 1;
    p.meterEnable = 0;
    rig.page->updateSysParaToUI();
    // Taken after the fill, which writes the image itself; for the modes that keep the record this
    // is what must still be there after Apply.
    const QByteArray imageBefore(reinterpret_cast<const char *>(rig.store->status.hiddenBlock), 4);

    rig.edit("radioButtonSpecialCondition", checked);
    rig.edit("spinBoxHiddenValue", 4567);
    rig.edit("spinBoxMeterEnable", metre);
    if (multiple >= 0) {
        // Typed as the operator types, so the field's range applies.
        auto *box = rig.widget<QSpinBox>("spinBoxConditionValue");
        // Key events do not reach a disabled widget, so the field is opened first. Selecting its
        // content lets the typed digits replace the old number instead of being added to it.
        box->setEnabled(true);
        box->selectAll();
        QTest::keyClicks(box, QString::number(multiple));
    }
    // Created after the fill, so the one signal counted below comes from the Apply.
    QSignalSpy hidden(rig.page.get(), &PrintSetting::HiddenFunction);
    rig.page->on_pushButtonApply_pressed();

    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden[0][0].toBool(), checked);
    const QByteArray image(reinterpret_cast<const char *>(rig.store->status.hiddenBlock), 4);
    if (!applied) {
        QCOMPARE(p.hiddenValue, 11);
        QCOMPARE(p.conditionValue, storedMultiple);
        QCOMPARE(int(p.specialCondition), checked ? 0 : 1);
        QCOMPARE(int(p.meterEnable), 0);
        QCOMPARE(image, imageBefore);
        return;
    }
    QCOMPARE(p.hiddenValue, 4567);
    QCOMPARE(p.conditionValue, multipleAfter);
    QCOMPARE(int(p.specialCondition), checked ? 1 : 0);
    QCOMPARE(int(p.meterEnable), metre);
    QCOMPARE(rig.shown("spinBoxConditionValue").toInt(), multipleAfter);
    // Built from the row's own values: 1000 is 0x03E8 and gives E8, then 03. As the multiple is at
    // most 65535, its upper part fits into the last byte.
    QByteArray expected(4, '\0');
    expected[0] = char(checked ? 0xFF : 0);
    expected[1] = char(metre ? 0xFF : 0);
    expected[2] = char(multipleAfter & 0xFF);
    expected[3] = char(multipleAfter >> 8);
    QCOMPARE(image, expected);
}

void TstPrintAlternate::hiddenClickByEditMode_data()
{
    QTest::addColumn<int>("editMode");
    QTest::addColumn<bool>("follows");
    QTest::newRow("text") << 0 << true;
    QTest::newRow("dot picture") << 1 << false;
    QTest::newRow("scene") << 2 << false;
}

// Uses real mouse clicks instead of edit(), because setChecked() does not emit clicked(). In text
// mode the other fields follow the button both ways; in the other modes it changes its own state
// and nothing else.
void TstPrintAlternate::hiddenClickByEditMode()
{
    QFETCH(int, editMode);
    QFETCH(bool, follows);
    PrintSettingRig rig;
    rig.store->para.moduleHide = 1;
    rig.store->para.editMode = editMode;
    rig.page->updateSysParaToUI();
    auto *radio = rig.widget<QRadioButton>("radioButtonSpecialCondition");
    QWidget *places = rig.widget("spinBoxdecimalpointnum");
    // The fill's state is kept for comparison, so the modes that do not follow need no fixed idea
    // of which fields start enabled.
    const bool placesBefore = places->isEnabled();
    const bool valueBefore = rig.widget("spinBoxHiddenValue")->isEnabled();

    radio->setEnabled(true);
    QTest::mouseClick(radio, Qt::LeftButton);   // on
    QVERIFY(radio->isChecked());
    if (!follows) {
        QCOMPARE(rig.widget("spinBoxHiddenValue")->isEnabled(), valueBefore);
        QCOMPARE(places->isEnabled(), placesBefore);
        return;
    }
    for (const char *name : {"spinBoxHiddenValue", "spinBoxConditionValue", "spinBoxMeterEnable"})
        QVERIFY2(rig.widget(name)->isEnabled(), name);
    QVERIFY(!places->isEnabled());
    QCOMPARE(rig.shown("spinBoxdecimalpointnum").toInt(), 0);
    // A second click switches the button off again, so it works as an on/off switch although it is
    // a radio button.
    QTest::mouseClick(radio, Qt::LeftButton);   // off
    for (const char *name : {"spinBoxHiddenValue", "spinBoxConditionValue", "spinBoxMeterEnable"})
        QVERIFY2(!rig.widget(name)->isEnabled(), name);
    QVERIFY(places->isEnabled());
}

// The size limit lies between the first rows: 99 bytes count as empty and bring only a notice, 100
// bytes are offered for export. Status lines appear only once the offer is accepted, so a
// cancelled row expects none.
void TstPrintAlternate::randomExport_data()
{
    QTest::addColumn<int>("logBytes");   // -1: no log
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("stickGone");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("moved");

    const QString empty = "提示|随机码文件为空，不需要导出";
    const QString offer = "提示|随机码文本将展出到U盘，请插入U盘";
    const QString busy = "正在导出随机码文件到U盘......";
    const int ok = MessageBoxService::Ok, cancel = MessageBoxService::Cancel;
    QTest::newRow("no log") << -1 << true << false << ok << QStringList{empty} << QStringList{} << false;
    QTest::newRow("99 bytes is empty") << 99 << true << false << ok << QStringList{empty} << QStringList{} << false;
    QTest::newRow("100 bytes, cancelled") << 100 << true << false << cancel << QStringList{offer} << QStringList{}
                                          << false;
    QTest::newRow("100 bytes, exported") << 100 << true << false << ok << QStringList{offer}
                                         << QStringList{busy, "随机码文件导出完成."} << true;
    QTest::newRow("no stick: said so, nothing moved")
        << 5000 << false << false << ok << QStringList{offer} << QStringList{busy, "未检测到U盘，随机码文件未导出!"}
        << false;
    QTest::newRow("a move fails: said so, the log stays")
        << 5000 << true << true << ok << QStringList{offer} << QStringList{busy, "随机码文件导出U盘失败!"} << false;
}

// Runs the export against files under the test root and checks the boxes, the status lines and
// where the log ends up. Unless the move succeeds, the log must still be in its place.
void TstPrintAlternate::randomExport()
{
    QFETCH(int, logBytes);
    QFETCH(bool, stick);
    QFETCH(bool, stickGone);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, lines);
    QFETCH(bool, moved);

    PrintSettingRig rig;
    rig.logPage = std::make_unique<LogInfo>();
    rig.boxAnswer = answer;
    const QString log = rig.root.path("/home/dov/Xrand2.txt");
    if (logBytes >= 0)
        QVERIFY(rig.root.writeFile("/home/dov/Xrand2.txt", QByteArray(logBytes, '7')));
    if (stick)
        insertStick(rig.root);
    // Must come after insertStick, which creates this folder; the entry in the mount table stays.
    if (stickGone)   // listed as mounted, but its folder cannot be reached
        QVERIFY(QDir(rig.root.path("/udisk")).removeRecursively());
    // The status log is shared by all rows of the run. Its length at this point separates earlier
    // text from what the export adds at the end.
    const QString before = RunStatusLog::instance().text();
    MessageBoxService::clearHistory();

    // Called by name through the meta-object system. The page lives in this thread, so the slot
    // runs at once and the boxes are already answered when the call returns.
    QMetaObject::invokeMethod(rig.page.get(), "on_pushButtonRanddomBackUP_pressed");

    QCOMPARE(boxTexts(), boxes);
    QStringList shown;
    for (const QString &l : RunStatusLog::instance().text().mid(before.size()).split('\n', Qt::SkipEmptyParts))
        shown << l.section(':', 3, -1);   // "n. hh:mm:ss:" before the text
    QCOMPARE(shown, lines);
    // Covers three cases in one: the log is absent if it never existed, gone if it was moved, and
    // present otherwise.
    QCOMPARE(QFileInfo::exists(log), logBytes >= 0 && !moved);
    // The name on the stick is matched by pattern only; what counts is that there is exactly one
    // such file after a move and none otherwise.
    const QStringList onStick = QDir(rig.root.path("/udisk")).entryList({"rand*.txt"}, QDir::Files);
    QCOMPARE(onStick.size(), moved ? 1 : 0);
    if (moved)
        QCOMPARE(QFileInfo(rig.root.path("/udisk/" + onStick[0])).size(), qint64(logBytes));
}

QTEST_MAIN(TstPrintAlternate)
#include "tst_printalternate.moc"
