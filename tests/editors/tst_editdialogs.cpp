/*
 * Runs the font, variable-field and line-spacing dialogs without user input and checks what they
 * hand back. Most tests come as a pair: a _data function fills a table, and its partner runs once
 * per row on a freshly built dialog. Radio buttons are found by object name, switched, and then
 * the dialog's getValue, setValue or preview widgets are read. The object names are therefore part
 * of the contract between the dialogs and these tables. The order of calls matters too, since
 * several rows depend on what was selected or fetched before.
 */
#include "editors/DialogFontSize.h"
#include "editors/DialogInsertVari.h"
#include "editors/DialogLineSpace.h"
#include "TestRoot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Aborts the whole run when the name is unknown, so callers use the result without a null check. A
// renamed button shows up here first.
QRadioButton *button(QDialog &dlg, const QString &name)
{
    auto *b = dlg.findChild<QRadioButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}
// Joins every match with commas, so a comparison with one name also fails if a second button is
// checked. With nothing checked the result is the empty string.
QString checkedName(QDialog &dlg, const QString &prefix)
{
    QStringList names;
    for (auto *b : dlg.findChildren<QRadioButton *>())
        if (b->isChecked() && b->objectName().startsWith(prefix))
            names << b->objectName();
    return names.join(',');
}
} // namespace

class TestEditDialogs : public QObject {
    Q_OBJECT
private slots:
    void variableTypes_data();
    void variableTypes();
    void digitPresets_data();
    void digitPresets();
    void hiddenValueSwitchedOff();
    void fontChoices_data();
    void fontChoices();
    void fontPreset_data();
    void fontPreset();
    void fontFileCheck_data();
    void fontFileCheck();
    void spacing_data();
    void spacing();
};

void TestEditDialogs::variableTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    // The numbers are codes, not positions: they run from 0 to 15 and then jump to 80, 81 and 82.
    // Reordering the rows is harmless, while changing a number changes the expected contract.
    const std::pair<const char *, int> rows[] = {
        {"radioButtonYear", 0}, {"radioButtonMonth", 1}, {"radioButtonDay", 2}, {"radioButtonWeek", 3},
        {"radioButtonHour", 4}, {"radioButtonMinute", 5}, {"radioButtonSecond", 6}, {"radioButtonVar1", 7},
        {"radioButtonVar2", 8}, {"radioButtonDataMatrix", 9}, {"radioButtonQRCode", 10},
        {"radioButtonBarCode", 11}, {"radioButtonVarRandom", 12}, {"radioButtonCNT3", 13},
        {"radioButtonXDay", 14}, {"radioButtonCNT4", 15}, {"radioButtonExpiry", 80},
        {"radioButtonCurDate", 81}, {"radioButtonClass", 82}};
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString(r.first) << r.second;
    // With no button checked the result is 0, the same code as radioButtonYear.
    QTest::newRow("none checked") << QString() << 0;
}

void TestEditDialogs::variableTypes()
{
    QFETCH(QString, name);
    DialogInsertVari dlg;
    if (name.isEmpty()) {
        QRadioButton *b = button(dlg, "radioButtonVar1");
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so
        // exclusivity has to go first to reach the state with nothing checked.
        b->setAutoExclusive(false);
        b->setChecked(false);
    } else {
        button(dlg, name)->setChecked(true);
    }
    int type = -1, digits = -1;
    // An arbitrary marker: getValue must leave the format byte as it was, so the same value is
    // expected afterwards.
    unsigned char format = 0x5a;
    const int returned = dlg.getValue(&type, &digits, &format);
    QTEST(type, "type");
    QCOMPARE(returned, digits);
    QCOMPARE(format, (unsigned char)0x5a);
}

// Each row replays its steps on a new dialog, then gives the digit count and whether the buttons
// Digital9, DigitalA and DigitalF are enabled. The two-step rows show that a preset replaces the
// one before: random sets 13, and year then brings it back to 4.
void TestEditDialogs::digitPresets_data()
{
    // Steps: a button to select, or "get" for a getValue call in between.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("longCounts");
    QTest::newRow("start") << QStringList() << 4 << false;
    QTest::newRow("random") << QStringList{"radioButtonVarRandom"} << 13 << true;
    QTest::newRow("random then year") << QStringList{"radioButtonVarRandom", "radioButtonYear"} << 4 << false;
    QTest::newRow("month") << QStringList{"radioButtonMonth"} << 2 << false;
    QTest::newRow("day of year") << QStringList{"radioButtonXDay"} << 3 << false;
    QTest::newRow("month to day of year") << QStringList{"radioButtonMonth", "radioButtonXDay"} << 3 << false;
    QTest::newRow("month to expiry") << QStringList{"radioButtonMonth", "radioButtonExpiry"} << 4 << true;
    QTest::newRow("year to shift") << QStringList{"radioButtonYear", "radioButtonClass"} << 2 << true;
    QTest::newRow("counter to QR") << QStringList{"radioButtonQRCode"} << 2 << false;
    // The getValue call in the middle reads the long count while random is selected; the later
    // switch to the bar code must still come down to 4.
    QTest::newRow("long random to barcode")
        << QStringList{"radioButtonVarRandom", "get", "radioButtonBarCode"} << 4 << false;
}

void TestEditDialogs::digitPresets()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, longCounts);
    DialogInsertVari dlg;
    int type = 0, digits = 0;
    for (const QString &s : steps) {
        if (s == "get")
            dlg.getValue(&type, &digits, nullptr);
        else
            button(dlg, s)->setChecked(true);
    }
    // All three pointers are null here, so the digit count has to come from the return value.
    QTEST(dlg.getValue(nullptr, nullptr, nullptr), "digits");
    for (const char *n : {"radioButtonDigital9", "radioButtonDigitalA", "radioButtonDigitalF"})
        QCOMPARE(button(dlg, n)->isEnabled(), longCounts);
    QVERIFY(button(dlg, "radioButtonDigital8")->isEnabled());
}

void TestEditDialogs::hiddenValueSwitchedOff()
{
    DialogInsertVari dlg;
    button(dlg, "radioButtonCNT4")->setChecked(true);
    dlg.EnableHiddenValue(false);
    int type = 0, digits = 0;
    dlg.getValue(&type, &digits, nullptr);
    // radioButtonCNT4 would report 15. Once hidden values are off its button is disabled and the
    // dialog reports 7, the code of radioButtonVar1.
    QCOMPARE(type, 7);
    QVERIFY(!button(dlg, "radioButtonCNT4")->isEnabled());
    dlg.EnableHiddenValue(true);
    QVERIFY(button(dlg, "radioButtonCNT4")->isEnabled());
}

void TestEditDialogs::fontChoices_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    // The size is what getValue reports, which can differ from the number in the button's name:
    // radioButton7HoriL gives 5, radioButton9HoriL gives 7 and radioButton21PointNum gives 24.
    const std::tuple<const char *, const char *, int> rows[] = {
        {"radioButton5Point", "osmert", 5},      {"radioButton7Point", "osmert", 7},
        {"radioButton9Point", "osmert", 9},      {"radioButton12Point", "wenquanyi", 12},
        {"radioButton16Point", "wenquanyi", 16}, {"radioButton24Point", "wenquanyi", 24},
        {"radioButton32Point", "wenquanyi", 32}, {"radioButton7HoriL", "SerifL", 5},
        {"radioButton7HoriR", "SerifR", 5},      {"radioButton9HoriL", "SerifL9", 7},
        {"radioButton9HoriR", "SerifR9", 7},     {"radioButton7Bangla", "bangla", 7},
        {"radioButton7PointNum", "osmertF", 7},  {"radioButton21PointNum", "osmertF", 24},
        {"radioButton12NewRoman", "Roman", 12}};
    for (const auto &r : rows)
        QTest::newRow(std::get<0>(r)) << QString(std::get<0>(r)) << QString(std::get<1>(r)) << std::get<2>(r);
    QTest::newRow("none checked") << QString() << "wenquanyi" << 12;
}

void TestEditDialogs::fontChoices()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, size);
    DialogFontSize dlg;
    QCOMPARE(dlg.getFontFamily(), QString("wenquanyi"));
    auto *preview = dlg.findChild<QLineEdit *>("lineEdit");
    QCOMPARE(preview->text(), QString("123456890ABCDEFGWXYZ"));
    if (name.isEmpty()) {
        // 99 matches none of the sizes in the table, and the dialog must then report wenquanyi at
        // 12.
        dlg.setValue(99);
    } else {
        QRadioButton *b = button(dlg, name);
        // click() does nothing on a disabled button, so it is enabled first to let every row run.
        b->setEnabled(true);
        b->click();
        // Clicking moves the preview at once, except for the new Roman button.
        if (name != "radioButton12NewRoman")
            QCOMPARE(preview->font().family(), family);
    }
    int got = 0;
    dlg.getValue(&got);
    QCOMPARE(got, size);
    QCOMPARE(dlg.getFontFamily(), family);
    QCOMPARE(preview->font().pixelSize(), size);
}

// For one size the family in the preview decides which button is checked. Size 5 gives
// radioButton5Point after osmert, radioButton7HoriL after SerifL, and none after wenquanyi. Size
// 24 picks radioButton24Point even after radioButton21PointNum, although that button itself
// reports 24.
void TestEditDialogs::fontPreset_data()
{
    QTest::addColumn<QString>("chosen");   // button whose font is in the preview first
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("checked");  // "" for none
    QTest::newRow("5 osmert") << "radioButton7Point" << 5 << "radioButton5Point";
    QTest::newRow("5 serif left") << "radioButton7HoriL" << 5 << "radioButton7HoriL";
    QTest::newRow("5 serif right") << "radioButton7HoriR" << 5 << "radioButton7HoriR";
    QTest::newRow("5 other family") << "radioButton12Point" << 5 << "";
    QTest::newRow("7 serif left 9") << "radioButton9HoriL" << 7 << "radioButton9HoriL";
    QTest::newRow("7 serif right 9") << "radioButton9HoriR" << 7 << "radioButton9HoriR";
    QTest::newRow("7 rf7") << "radioButton7PointNum" << 7 << "radioButton7PointNum";
    QTest::newRow("7 other") << "radioButton24Point" << 7 << "radioButton7Point";
    QTest::newRow("12 Roman") << "radioButton12NewRoman" << 12 << "radioButton12NewRoman";
    QTest::newRow("12 other") << "radioButton9Point" << 12 << "radioButton12Point";
    QTest::newRow("21 rf21") << "radioButton21PointNum" << 21 << "radioButton21PointNum";
    QTest::newRow("21 other") << "radioButton9Point" << 21 << "";
    QTest::newRow("24 after rf21") << "radioButton21PointNum" << 24 << "radioButton24Point";
    QTest::newRow("32") << "radioButton5Point" << 32 << "radioButton32Point";
    QTest::newRow("unknown") << "radioButton9Point" << 10 << "";
}

void TestEditDialogs::fontPreset()
{
    QFETCH(QString, chosen);
    QFETCH(int, size);
    DialogFontSize dlg;
    button(dlg, chosen)->setChecked(true);
    int got = 0;
    // The fetched size is not checked. The call is needed because setChecked emits no clicked
    // signal, and setValue below depends on the font chosen before it.
    dlg.getValue(&got);
    dlg.setValue(size);
    QTEST(checkedName(dlg, "radioButton"), "checked");
}

void TestEditDialogs::fontFileCheck_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("file");
    QTest::newRow("osmert 9") << "/usr/lib/fonts/" << "radioButton9Point" << "osmert_9_50.qpf2";
    // The file name carries the number from the button, not the reported size: radioButton9HoriR
    // reports 7 but looks for serifr_9_50.qpf2.
    QTest::newRow("serif right 9") << "/usr/lib/fonts/" << "radioButton9HoriR" << "serifr_9_50.qpf2";
    QTest::newRow("old folder") << "/usr/local/Trolltech/QtEmbedded-4.6.3-arm/lib/fonts/" << "radioButton7HoriL"
                                << "serifl_7_50.qpf2";
    QTest::newRow("missing file") << "/usr/lib/fonts/" << "radioButton16Point" << "";
}

void TestEditDialogs::fontFileCheck()
{
    QFETCH(QString, folder);
    QFETCH(QString, chosen);
    QFETCH(QString, file);
    TestRoot root;
    const QByteArray data("QPF2 font bytes for the check number");
    // For the missing-file row another font is written, so the folder exists and only the wanted
    // file is absent.
    root.writeFile(folder + (file.isEmpty() ? QString("other_1_50.qpf2") : file), data);
    DialogFontSize dlg;
    button(dlg, chosen)->click();
    dlg.on_pushButton_pressed();
    // The label shows the 16-bit qChecksum of the file's bytes in decimal, or 0 when the file is
    // not found.
    QCOMPARE(dlg.findChild<QLabel *>("labFontInfo")->text(),
             file.isEmpty() ? QString("0") : QString::number(qChecksum(data)));
}

// Line spacing is accepted up to 7 and character spacing up to 5. Values beyond that, or a
// negative line spacing, read back as 0 rather than the nearest limit: 9 and 7 become 0 and 0.
void TestEditDialogs::spacing_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("chars");
    QTest::addColumn<int>("lineBack");
    QTest::addColumn<int>("charsBack");
    QTest::newRow("in range") << 3 << 2 << 3 << 2;
    QTest::newRow("largest") << 7 << 5 << 7 << 5;
    QTest::newRow("too large") << 9 << 7 << 0 << 0;
    QTest::newRow("negative") << -1 << 6 << 0 << 0;
}

void TestEditDialogs::spacing()
{
    QFETCH(int, line);
    QFETCH(int, chars);
    DialogLineSpace dlg;
    // Starting from -1 proves that getValue writes both numbers; a new dialog holds 4 and 0.
    int l = -1, c = -1;
    dlg.getValue(&l, &c);
    QCOMPARE(l, 4);
    QCOMPARE(c, 0);
    dlg.setValue(line, chars);
    dlg.getValue(&l, &c);
    QTEST(l, "lineBack");
    QTEST(c, "charsBack");
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEditDialogs)
#include "tst_editdialogs.moc"
