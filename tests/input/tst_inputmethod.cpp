/*
 * Drives the on-screen keyboard by clicking its own buttons and checks what reaches the focused
 * field, the pinyin label and the five candidate labels. A typical test builds an InputRig with
 * the small dictionary, focuses a field to bring the keyboard up, hands a list of key names to
 * press() and compares the result. Long presses are played by calling the timer slots by name, so
 * no test waits for real time. The loaded dictionary sits in static members of InputMethod and
 * outlives a single keyboard, so a test that reads candidates has to start from its own rig.
 */
#include "InputRig.h"
#include "input/InsertSpaceNumDialog.h"
#include "input/Ui_InputMethod.h"

#include <QDialogButtonBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A small dictionary: ma has four candidates (the fourth on a later line), ke ten, qi seven.
const QByteArray dictionary = "ma妈\nma麻\nma马\nmai买\nmai卖\nman满\nmang忙\nzhong中\nzhong种\n"
                              "zhongguo中国\nma吗\nke可\nke克\nke科\nke客\nke课\nke颗\nke刻\nke壳\nke柯\nke棵\n"
                              "\n"
                              "qi七\nqi其\nqi起\nqi气\nqi期\nqi奇\nqi骑\nxyz\nixi溪\n";

// Maps the short names used in the test rows to the buttons of one form. Of the digits just 1, 7
// and 0 have an entry, so a row that needs another digit must add it here first.
QPushButton *keyNamed(Ui_InputMethod *ui, const QString &name)
{
    // Built on each call, because the button pointers belong to the form that was passed in and
    // would dangle once its rig is gone.
    const QHash<QString, QPushButton *> keys = {
        {"Q", ui->Key_Q}, {"W", ui->Key_W}, {"E", ui->Key_E}, {"R", ui->Key_R}, {"T", ui->Key_T},
        {"Y", ui->Key_Y}, {"U", ui->Key_U}, {"I", ui->Key_I}, {"O", ui->Key_O}, {"P", ui->Key_P},
        {"A", ui->Key_A}, {"S", ui->Key_S}, {"D", ui->Key_D}, {"F", ui->Key_F}, {"G", ui->Key_G},
        {"H", ui->Key_H}, {"J", ui->Key_J}, {"K", ui->Key_K}, {"L", ui->Key_L}, {"Z", ui->Key_Z},
        {"X", ui->Key_X}, {"C", ui->Key_C}, {"V", ui->Key_V}, {"B", ui->Key_B}, {"N", ui->Key_N},
        {"M", ui->Key_M}, {"1", ui->Key_one}, {"7", ui->Key_seven}, {"0", ui->Key_zero},
        {"quote", ui->Key_QuoteLeft}, {"semicolon", ui->Key_Semicolon}, {"apostrophe", ui->Key_Apostrophe},
        {"comma", ui->Key_Comma}, {"backslash", ui->Key_BackSlash}, {"space", ui->Key_Space},
        {"shift", ui->Key_ShiftLeft}, {"caps", ui->pushButtonCaps}, {"ctrl", ui->Key_Ctrl},
        {"mode", ui->Key_InputMethodSelect}, {"enter", ui->Key_Enter}, {"back", ui->Key_Backspace},
        {"left", ui->Key_Left}, {"home", ui->Key_Home}, {"del", ui->Key_delete}, {"next", ui->Key_Next},
        {"last", ui->Key_Last}, {"special", ui->Key_SpecialChar}};
    // QHash::value gives a null pointer for a name that is not in the table; press() turns that
    // into a test failure.
    return keys.value(name);
}

// Returns five entries in label order, with an empty string for an empty label, so a comparison
// also proves that the unused labels were cleared.
QStringList shownLabels(Ui_InputMethod *ui)
{
    return {ui->hanzi_1ch->text(), ui->hanzi_2ch->text(), ui->hanzi_3ch->text(), ui->hanzi_4ch->text(),
            ui->hanzi_5ch->text()};
}

} // namespace

// The full keyboard: what its keys type, its modes and repeats, and the pinyin candidates.
class TestInputMethod : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of declaration and calls a slot once per row of
    // the matching _data slot.
    void typedText_data();
    void typedText();
    void ctrlMode();
    void editingKeysSendPresses();
    void modeKeyNeedsChineseInterface();
    void enterInTextEdit_data();
    void enterInTextEdit();
    void backspaceRepeat();
    void spaceLongPress();

    void dictionaryLoads();
    void candidates_data();
    void candidates();
    void paging_data();
    void paging();
    void commitAndReset();
    void candidatesAreFingerTargets();
    void backspaceClosesComposition();
    void specialSymbols();

private:
    // Kept out of the slots section, otherwise Qt Test would take it for a test.
    void press(InputRig &rig, const QStringList &keys);
};

// Plays a list of key names in order. Names starting with "label" touch a candidate, "bengali" and
// "latin" call the input method directly, and the rest are buttons looked up by keyNamed(). A
// QVERIFY2 that fails here leaves this helper only: the test is marked as failed and the remaining
// keys are not sent, but the caller still goes on to its own checks.
void TestInputMethod::press(InputRig &rig, const QStringList &keys)
{
    Ui_InputMethod *ui = rig.keyboard()->form();
    for (const QString &k : keys) {
        if (k.startsWith("label")) {
            ClickLabel *labels[5] = {ui->hanzi_1ch, ui->hanzi_2ch, ui->hanzi_3ch, ui->hanzi_4ch, ui->hanzi_5ch};
            // "label2" gives mid(5) = "2" and so index 1. The number has to be 1 to 5, as the
            // array has five entries.
            QTest::mouseClick(labels[k.mid(5).toInt() - 1], Qt::LeftButton);
            continue;
        }
        if (k == "bengali" || k == "latin") {
            // "bengali" passes true and "latin" passes false, so one branch serves both
            // directions.
            rig.im->switchBangalInput(k == "bengali");
            continue;
        }
        QPushButton *b = keyNamed(ui, k);
        QVERIFY2(b, qPrintable(k));
        // A click is a press followed by a release, so slots tied to either of them run, as with a
        // short touch.
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

void TestInputMethod::typedText_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("english letters") << QStringList{"H", "I"} << "hi";
    // Caps is a toggle: it is on for A, and the second press turns it off before B.
    QTest::newRow("caps") << QStringList{"caps", "A", "caps", "B"} << "Ab";
    QTest::newRow("digits and quote") << QStringList{"1", "0", "quote"} << "10`";
    QTest::newRow("space key") << QStringList{"A", "space", "B"} << "a b";
    // One press of Shift holds for the whole row: 7, 1, semicolon and backslash give their symbols
    // without Shift being pressed again.
    QTest::newRow("english symbols") << QStringList{"shift", "7", "1", "semicolon", "backslash"} << "&!:|";
    QTest::newRow("shift twice") << QStringList{"shift", "shift", "7"} << "7";
    // In Chinese mode the punctuation keys give Chinese marks, while the digit 1 stays the plain
    // ASCII digit.
    QTest::newRow("chinese digit page") << QStringList{"mode", "semicolon", "comma", "quote", "1"} << "；，·1";
    // The symbol page mixes both kinds: 7 still gives the ASCII ampersand, but 1 gives the
    // full-width exclamation mark.
    QTest::newRow("chinese symbol page") << QStringList{"mode", "shift", "7", "1", "apostrophe"} << "&！“";
    // With Caps on, letters in Chinese mode go straight into the field as capitals and no pinyin
    // composition is opened.
    QTest::newRow("chinese caps letters") << QStringList{"mode", "caps", "M", "A"} << "MA";
    // The field receives Latin letters in Bengali mode, and Caps changes their case as it does in
    // English mode.
    QTest::newRow("bengali letters") << QStringList{"bengali", "A", "caps", "A", "Z"} << "aAZ";
    QTest::newRow("bengali digits and marks") << QStringList{"bengali", "1", "0", "apostrophe"} << "10'";
    // Shift toggles here too: 1 gives the exclamation mark while it is on, and 7 is a digit again
    // after the second press.
    QTest::newRow("bengali shift") << QStringList{"bengali", "shift", "1", "shift", "7"} << "!7";
    QTest::newRow("bengali off") << QStringList{"bengali", "latin", "A", "1"} << "a1";
}

void TestInputMethod::typedText()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    InputRig rig(dictionary);
    // Must come before press(): focusing the field is what shows the keyboard, and the typed text
    // goes to the field that has the focus.
    rig.focus(rig.line);
    QVERIFY(rig.keyboard()->isVisible());
    press(rig, keys);
    QCOMPARE(rig.line->text(), text);
    // The clicks must not move the focus to a button, or the next key would have no field to type
    // into.
    QCOMPARE(QApplication::focusWidget(), rig.line);
}

// Ctrl is a sticky mode that relabels the letter keys. Key A shows whether it is on: its label is
// 全选 during the mode and the plain letter afterwards.
void TestInputMethod::ctrlMode()
{
    InputRig rig(dictionary);
    Ui_InputMethod *ui = rig.keyboard()->form();
    rig.line->setText("abc");
    rig.focus(rig.line);
    press(rig, {"ctrl"});
    QCOMPARE(ui->Key_A->text(), QString("全选"));
    QCOMPARE(ui->Key_Z->text(), QString("后退"));
    // Digits type normally and Ctrl stays on; a letter without a shortcut ends it.
    press(rig, {"1", "B"});
    QCOMPARE(rig.line->text(), QString("abc1"));
    // B has no shortcut, so it neither reaches the field as Ctrl+B nor adds a letter: the text is
    // still "abc1" and only the mode has ended.
    QCOMPARE(rig.log.count(Qt::Key_B, Qt::ControlModifier), 0);
    QCOMPARE(ui->Key_A->text(), QString("a"));
    // Select all, then cut: the field empties.
    press(rig, {"ctrl", "A", "ctrl", "X"});
    // The shortcut itself ends the mode, which is why the list presses Ctrl again before X. Had
    // the mode stayed on after A, the second Ctrl would have switched it off and X would have
    // typed a plain letter over the selection.
    QCOMPARE(rig.log.count(Qt::Key_A, Qt::ControlModifier), 1);
    QCOMPARE(rig.log.count(Qt::Key_X, Qt::ControlModifier), 1);
    QCOMPARE(rig.line->text(), QString());
    press(rig, {"ctrl", "V"});
    // The cut put "abc1" on the clipboard, so the paste also proves that the cut copied the text
    // and did not merely delete it.
    QCOMPARE(rig.line->text(), QString("abc1"));
    // Ctrl pressed twice ends the mode.
    press(rig, {"ctrl", "ctrl", "C"});
    QCOMPARE(rig.line->text(), QString("abc1c"));
    // The keyboard sends key presses without matching releases, and the log must show none.
    QCOMPARE(rig.log.releases(), 0);
}

// Traces the cursor as well as the text. Left moves it from 4 to 3, and Backspace then removes the
// c, giving "abd". Home moves it to 0, and Delete removes the a, giving "bd".
void TestInputMethod::editingKeysSendPresses()
{
    InputRig rig(dictionary);
    rig.line->setText("abcd");
    rig.focus(rig.line);
    rig.line->setCursorPosition(4);
    press(rig, {"left", "back"});
    QCOMPARE(rig.line->text(), QString("abd"));
    press(rig, {"home", "del"});
    QCOMPARE(rig.line->text(), QString("bd"));
    QCOMPARE(rig.log.count(Qt::Key_Left), 1);
    QCOMPARE(rig.log.count(Qt::Key_Backspace), 1);
    QCOMPARE(rig.log.count(Qt::Key_Home), 1);
    QCOMPARE(rig.log.count(Qt::Key_Delete), 1);
    QCOMPARE(rig.log.releases(), 0);
}

// The mode key works only with the Chinese interface. Its label names the mode that is on, not the
// one a press would bring: 英文 at the start, 中文 after the first press.
void TestInputMethod::modeKeyNeedsChineseInterface()
{
    {
        // The inner block destroys this rig before the Chinese one is built, so the two never
        // exist together.
        InputRig rig(dictionary, "English");
        QVERIFY(!rig.keyboard()->form()->Key_InputMethodSelect->isEnabled());
    }
    InputRig rig(dictionary, "Chinese");
    QPushButton *mode = rig.keyboard()->form()->Key_InputMethodSelect;
    QVERIFY(mode->isEnabled());
    QCOMPARE(mode->text(), QString("英文"));
    press(rig, {"mode"});
    QCOMPARE(mode->text(), QString("中文"));
    // isVisibleTo() asks whether the label would show if the keyboard did. No field is focused in
    // this test, so a plain isVisible() would depend on the keyboard being on screen.
    QVERIFY(rig.keyboard()->form()->hanzi_1ch->isVisibleTo(rig.keyboard()));
    press(rig, {"mode"});
    QCOMPARE(mode->text(), QString("英文"));
    QVERIFY(!rig.keyboard()->form()->hanzi_1ch->isVisibleTo(rig.keyboard()));
}

void TestInputMethod::enterInTextEdit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finished");   // Return presses that ended a one-line edit
    // Enter puts a line feed into the text box, yet the log holds no Key_Return press, hence the
    // 0.
    QTest::newRow("text box: line feed") << "text" << "a\nb" << 0;
    // B is typed after Enter and still lands in the same field, so Enter neither adds a character
    // nor takes the focus away.
    QTest::newRow("line edit: end of edit") << "line" << "ab" << 1;
    QTest::newRow("password: end of edit") << "password" << "ab" << 1;
}

void TestInputMethod::enterInTextEdit()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, finished);
    InputRig rig(dictionary);
    if (field == "password")
        rig.line->setEchoMode(QLineEdit::Password);
    // Watches the line edit in every row; for the text box it has to stay at 0.
    QSignalSpy returns(rig.line, &QLineEdit::returnPressed);
    // The cast gives both arms of the conditional a common pointer type.
    rig.focus(field == "text" ? static_cast<QWidget *>(rig.text) : rig.line);
    press(rig, {"A", "enter", "B"});
    QCOMPARE(field == "text" ? rig.text->toPlainText() : rig.line->text(), typed);
    QCOMPARE(returns.size(), finished);
    QCOMPARE(rig.log.count(Qt::Key_Return), finished);
}

// The first character goes at the press, then 15 timer ticks pass without effect, and from the
// 16th tick on each one deletes. At 50 ms a tick the repeat begins after 800 ms. The length runs
// 30, 29 at the press, 28 at tick 16, and 25 after three more.
void TestInputMethod::backspaceRepeat()
{
    InputRig rig(dictionary);
    rig.line->setText(QString(30, 'x'));
    rig.focus(rig.line);
    // Puts the cursor at the end without selecting. With a selection, the first Backspace would
    // delete all of it and the counts below would not hold.
    rig.line->end(false);
    InputMethod *kb = rig.keyboard();
    QPushButton *back = kb->form()->Key_Backspace;
    // Calls the slot directly, one call for one timer period, so the test controls the exact
    // number of ticks.
    auto tick = [kb](int n) {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(kb, "backKeyLongPressed");
    };
    QTest::mousePress(back, Qt::LeftButton);
    QCOMPARE(rig.line->text().size(), 29);   // once at the press
    QVERIFY(kb->backspaceTimer().isActive());
    QCOMPARE(kb->backspaceTimer().interval(), 50);
    tick(15);   // 750 ms: nothing more
    QCOMPARE(rig.line->text().size(), 29);
    tick(1);    // 800 ms
    QCOMPARE(rig.line->text().size(), 28);
    tick(3);
    QCOMPARE(rig.line->text().size(), 25);
    QTest::mouseRelease(back, Qt::LeftButton);
    // Checked right at the release, because a timer left running would go on deleting with no
    // finger on the key.
    QVERIFY(!kb->backspaceTimer().isActive());
    // The count starts again from 0.
    QTest::mousePress(back, Qt::LeftButton);
    tick(15);
    // The new press took the length from 25 to 24, and the 15 ticks took nothing. If the count had
    // gone on from the 19 ticks of the first press, the very first tick here would have deleted.
    QCOMPARE(rig.line->text().size(), 24);
    // The main screen's stop ends the repeat too.
    kb->on_Key_Backspace_released();
    QVERIFY(!kb->backspaceTimer().isActive());
    QTest::mouseRelease(back, Qt::LeftButton);
}

// Holding the space key opens a dialog that asks for a number of spaces. The press itself already
// types one, and the number chosen is the total, that first space included.
void TestInputMethod::spaceLongPress()
{
    InputRig rig(dictionary);
    rig.focus(rig.line);
    InputMethod *kb = rig.keyboard();
    QPushButton *space = kb->form()->Key_Space;
    QSpinBox *count = kb->spaceDialog()->getSpinBoxSpaceNum();
    QCOMPARE(count->minimum(), 1);
    QCOMPARE(count->maximum(), 99);

    QTest::mousePress(space, Qt::LeftButton);
    // The space is typed at the press, before it is known whether the press will be a long one.
    QCOMPARE(rig.line->text(), QString(" "));
    QVERIFY(kb->spaceTimer().isActive());
    QCOMPARE(kb->spaceTimer().interval(), 700);
    // Stands in for the 700 ms running out.
    QMetaObject::invokeMethod(kb, "spaceKeyLongPressed");
    InputRig::settle();
    QVERIFY(!kb->spaceTimer().isActive());
    QVERIFY(kb->spaceDialog()->isVisible());
    // The finger lifts while the dialog is already open; this late release must not add a space or
    // start anything new.
    QTest::mouseRelease(space, Qt::LeftButton);
    count->setValue(5);
    kb->spaceDialog()->accept();
    InputRig::settle();
    // Five in all, not six: the space from the press counts as one of them.
    QCOMPARE(rig.line->text(), QString(5, ' '));
    QCOMPARE(QApplication::focusWidget(), rig.line);

    // Cancel adds nothing; the dialog keeps its value.
    rig.line->clear();
    QTest::mousePress(space, Qt::LeftButton);
    QMetaObject::invokeMethod(kb, "spaceKeyLongPressed");
    InputRig::settle();
    QTest::mouseRelease(space, Qt::LeftButton);
    // The 5 from the first use is still there when the dialog opens again.
    QCOMPARE(count->value(), 5);
    kb->spaceDialog()->reject();
    InputRig::settle();
    // After Cancel the one space from the press stays in the field.
    QCOMPARE(rig.line->text(), QString(" "));

    // A short press types one space and stops the timer.
    QTest::mouseClick(space, Qt::LeftButton);
    QVERIFY(!kb->spaceTimer().isActive());
    // One space was left from the cancelled long press and the click added the second.
    QCOMPARE(rig.line->text(), QString(2, ' '));
}

// Checks the static tables rather than the keys. It leaves them holding just "ni", so the tests
// that run after it depend on their own InputRig to have the full dictionary back.
void TestInputMethod::dictionaryLoads()
{
    InputRig rig(dictionary);
    QVERIFY(MessageBoxService::history().isEmpty());
    // Guards the next lines, which dereference the pointer: a failed QVERIFY returns at once.
    QVERIFY(InputMethod::pinyinHash);
    // Candidates keep the order of the file, and a later line for a known key adds to its list: 吗
    // stands after the zhongguo line and comes last.
    QCOMPARE(*InputMethod::pinyinHash->value("ma"), QStringList({"妈", "麻", "马", "吗"}));
    // A line without characters still makes a key, whose list holds one empty string rather than
    // being empty.
    QCOMPARE(*InputMethod::pinyinHash->value("xyz"), QStringList({QString()}));
    // The blank line in the dictionary makes no key. An empty key would sort ahead of "ixi" and be
    // first here.
    QCOMPARE(InputMethod::pinyinHashQStringList.first(), QString("ixi"));
    QVERIFY(std::is_sorted(InputMethod::pinyinHashQStringList.cbegin(), InputMethod::pinyinHashQStringList.cend()));
    QCOMPARE(InputMethod::pinyinHashKeys.size(), InputMethod::pinyinHashQStringList.size());

    // A second load replaces the tables.
    rig.root.writeFile("/home/dov/other_utf8.txt", "ni你\n");
    QString name = "other_utf8.txt";
    QVERIFY(InputMethod::initInputMethod(name));
    // Just the new key is left, so a load replaces the tables and does not merge into them.
    QCOMPARE(InputMethod::pinyinHashQStringList, QStringList({"ni"}));
    // A missing file keeps what is loaded.
    QString missing = "gone_utf8.txt";
    QVERIFY(!InputMethod::initInputMethod(missing));
    // The failed load returned false before it touched the tables, so "ni" is still there.
    QCOMPARE(InputMethod::pinyinHashQStringList, QStringList({"ni"}));
}

// The rows fix the order of the lookup. If the pinyin typed so far is itself a key, only its own
// characters show; otherwise the keys that begin with it are pooled until the five labels are
// full. Pinyin that matches nothing leaves the labels empty but stays open for more letters.
void TestInputMethod::candidates_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QStringList>("shown");
    // Stands for an empty label in the expected lists.
    const QString e;
    QTest::newRow("exact key") << QStringList{"M", "A"} << "ma" << QStringList{"妈", "麻", "马", "吗", e};
    // "m" is no key, so ma gives its four characters and mai fills the fifth place with 买; 卖, man
    // and mang no longer fit.
    QTest::newRow("prefix range") << QStringList{"M"} << "m" << QStringList{"妈", "麻", "马", "吗", "买"};
    // "man" is a key itself, so 满 shows alone and 忙, from the longer key mang, stays hidden.
    QTest::newRow("range of longer keys") << QStringList{"M", "A", "N"} << "man" << QStringList{"满", e, e, e, e};
    QTest::newRow("key hides longer keys") << QStringList{"Z", "H", "O", "N", "G"} << "zhong"
                                           << QStringList{"中", "种", e, e, e};
    // "zhongg" is not a key but begins zhongguo, so the phrase that "zhong" was hiding now
    // appears.
    QTest::newRow("longer key") << QStringList{"Z", "H", "O", "N", "G", "G"} << "zhongg"
                                << QStringList{"中国", e, e, e, e};
    // Although ixi begins with "ix", nothing is offered: pinyin that starts with i is matched as a
    // whole key only, as the next row shows.
    QTest::newRow("i is not searched") << QStringList{"I", "X"} << "ix" << QStringList{e, e, e, e, e};
    QTest::newRow("i key itself") << QStringList{"I", "X", "I"} << "ixi" << QStringList{"溪", e, e, e, e};
    QTest::newRow("no key") << QStringList{"M", "X"} << "mx" << QStringList{e, e, e, e, e};
    QTest::newRow("no key, longer") << QStringList{"M", "X", "A"} << "mxa" << QStringList{e, e, e, e, e};
    // Backspace takes the x off the pinyin, and the composition goes on from "m".
    QTest::newRow("after backspace") << QStringList{"M", "X", "back", "A"} << "ma"
                                     << QStringList{"妈", "麻", "马", "吗", e};
}

void TestInputMethod::candidates()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, pinyin);
    QFETCH(QStringList, shown);
    InputRig rig(dictionary);
    rig.focus(rig.line);
    // The mode key goes first, as a new keyboard starts in English and would type the letters into
    // the field.
    press(rig, QStringList{"mode"} + keys);
    Ui_InputMethod *ui = rig.keyboard()->form();
    QCOMPARE(ui->pinyin->text(), pinyin);
    QCOMPARE(shownLabels(ui), shown);
    QCOMPARE(rig.line->text(), QString());   // nothing committed while composing
}

// A page is five candidates: ke has ten on pages 0 and 1, qi seven with two on page 1.
void TestInputMethod::paging_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("shown");
    const QString e;
    QTest::newRow("ten, page 0") << QStringList{"K", "E"} << QStringList{"可", "克", "科", "客", "课"};
    QTest::newRow("ten, page 1") << QStringList{"K", "E", "next"} << QStringList{"颗", "刻", "壳", "柯", "棵"};
    QTest::newRow("ten, page 2") << QStringList{"K", "E", "next", "next"} << QStringList{e, e, e, e, "棵"};
    QTest::newRow("ten, beyond") << QStringList{"K", "E", "next", "next", "next"} << QStringList{e, e, e, e, "棵"};
    // Two steps forward and one back end on page 1, so the second step did count as a move.
    QTest::newRow("ten, back") << QStringList{"K", "E", "next", "next", "last"}
                               << QStringList{"颗", "刻", "壳", "柯", "棵"};
    // One step forward and two back stop at page 0; there is no page before it.
    QTest::newRow("ten, back to 0") << QStringList{"K", "E", "next", "last", "last"}
                                    << QStringList{"可", "克", "科", "客", "课"};
    QTest::newRow("seven, page 1") << QStringList{"Q", "I", "next"} << QStringList{"奇", "骑", e, e, e};
    // The second step finds no further candidates and stays on the page with the last two.
    QTest::newRow("seven, beyond") << QStringList{"Q", "I", "next", "next"} << QStringList{"奇", "骑", e, e, e};
    // The pooled candidates of "m" form a single page, so the next key changes nothing and 卖 is
    // not reached this way.
    QTest::newRow("range not paged") << QStringList{"M", "next"} << QStringList{"妈", "麻", "马", "吗", "买"};
    QTest::newRow("after commit") << QStringList{"K", "E", "label1", "next"}
                                  << QStringList{"颗", "刻", "壳", "柯", "棵"};
}

void TestInputMethod::paging()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shown);
    InputRig rig(dictionary);
    rig.focus(rig.line);
    press(rig, QStringList{"mode"} + keys);
    QCOMPARE(shownLabels(rig.keyboard()->form()), shown);
}

// A fingertip is about 9 mm, some 48 px on the panel: each candidate takes at least that,
// with a gap to the next, and a touch anywhere on it commits that candidate alone.
void TestInputMethod::candidatesAreFingerTargets()
{
    InputRig rig(dictionary);
    rig.focus(rig.line);
    // A two-character candidate goes in first, so the sizes below are measured after the labels
    // have held wider text.
    press(rig, {"mode", "Z", "H", "O", "N", "G", "G"});   // 中国: two characters
    press(rig, {"back"});                                 // zhong: 中, 种
    InputMethod *kb = rig.keyboard();
    Ui_InputMethod *ui = kb->form();
    ClickLabel *labels[5] = {ui->hanzi_1ch, ui->hanzi_2ch, ui->hanzi_3ch, ui->hanzi_4ch, ui->hanzi_5ch};
    for (int i = 0; i < 5; ++i) {
        const QRect r = labels[i]->geometry();
        // The width has to reach 48 px, the height 36 px.
        QVERIFY2(r.width() >= 48 && r.height() >= 36, qPrintable(QString("candidate %1 is %2 x %3").arg(i + 1).arg(r.width()).arg(r.height())));
        QVERIFY(kb->rect().contains(r));
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: a label with
        // right() = 47 and the next starting at 56 have a gap of 56 - 47 - 1 = 8 px.
        if (i > 0)
            QVERIFY2(r.left() - labels[i - 1]->geometry().right() - 1 >= 8,
                     qPrintable(QString("gap before candidate %1: %2 px").arg(i + 1).arg(r.left() - labels[i - 1]->geometry().right() - 1)));
    }
    // A touch near the right edge of the first still takes the first.
    QTest::mouseClick(labels[0], Qt::LeftButton, {}, QPoint(labels[0]->width() - 3, labels[0]->height() / 2));
    QCOMPARE(rig.line->text(), QString("中"));
}

// Runs one keyboard through a chain of commits, so each step also checks that the one before left
// no pinyin or candidates behind.
void TestInputMethod::commitAndReset()
{
    InputRig rig(dictionary);
    rig.focus(rig.line);
    Ui_InputMethod *ui = rig.keyboard()->form();
    press(rig, {"mode", "M", "A", "label2"});
    QCOMPARE(rig.line->text(), QString("麻"));
    QCOMPARE(ui->pinyin->text(), QString());
    QCOMPARE(shownLabels(ui), QStringList(5, QString()));
    // In Chinese mode the candidate bar stays up after a commit, empty and ready for the next
    // syllable.
    QVERIFY(ui->hanzi_1ch->isVisibleTo(rig.keyboard()));
    // A new composition after the commit.
    press(rig, {"Q", "I", "label1"});
    QCOMPARE(rig.line->text(), QString("麻七"));
    // An empty candidate commits nothing but still resets.
    press(rig, {"X", "Y", "Z"});
    // xyz is a key with one empty candidate, so the first label is empty although the lookup
    // succeeded.
    QCOMPARE(shownLabels(ui).first(), QString());
    press(rig, {"label1"});
    QCOMPARE(rig.line->text(), QString("麻七"));
    QCOMPARE(ui->pinyin->text(), QString());
    // Shift closes the composition without emptying it; the next letter starts anew.
    press(rig, {"M", "shift", "A"});
    // Had the composition still been open, A would have made "ma".
    QCOMPARE(ui->pinyin->text(), QString("a"));
    // The mode key discards it.
    press(rig, {"mode"});
    QCOMPARE(ui->pinyin->text(), QString());
    press(rig, {"M"});
    // The mode key also went back to English, so M now types directly into the field.
    QCOMPARE(rig.line->text(), QString("麻七m"));
}

// While pinyin is open, Backspace edits the pinyin and never the field. Even the press that
// removes its last letter is used up by the composition; the one after it is the first to reach
// the text.
void TestInputMethod::backspaceClosesComposition()
{
    InputRig rig(dictionary);
    rig.line->setText("ab");
    rig.focus(rig.line);
    rig.line->end(false);
    Ui_InputMethod *ui = rig.keyboard()->form();
    press(rig, {"mode", "M", "A", "back"});
    QCOMPARE(ui->pinyin->text(), QString("m"));
    // The shorter pinyin is looked up again, so the labels follow it: "m" offers 妈 first.
    QCOMPARE(shownLabels(ui).first(), QString("妈"));
    press(rig, {"back"});
    QCOMPARE(ui->pinyin->text(), QString());
    QCOMPARE(shownLabels(ui), QStringList(5, QString()));
    QCOMPARE(rig.line->text(), QString("ab"));
    // An empty log shows that the field was not sent a Backspace at all, not just that its text
    // survived.
    QCOMPARE(rig.log.count(Qt::Key_Backspace), 0);
    press(rig, {"back"});
    QCOMPARE(rig.line->text(), QString("a"));
}

// The symbols share the candidate labels and the paging keys with pinyin. In English mode the bar
// is normally hidden, so the special key shows and hides it.
void TestInputMethod::specialSymbols()
{
    InputRig rig(dictionary);
    rig.focus(rig.line);
    InputMethod *kb = rig.keyboard();
    Ui_InputMethod *ui = kb->form();
    QVERIFY(!ui->hanzi_1ch->isVisibleTo(kb));
    press(rig, {"special"});
    QVERIFY(ui->hanzi_1ch->isVisibleTo(kb));
    QCOMPARE(shownLabels(ui), QStringList({"²", "°", "Ω", "Φ", "¥"}));
    press(rig, {"next", "next", "next"});
    // The page reached after three steps is only partly filled, and its last two labels are empty.
    QCOMPARE(shownLabels(ui), QStringList({"³", "θ", "◆", QString(), QString()}));
    press(rig, {"special"});
    QVERIFY(!ui->hanzi_1ch->isVisibleTo(kb));
    press(rig, {"special", "label3"});
    // The third label gives ◆, the third symbol of the page left before, and not Ω from the first
    // page: hiding and showing the bar keeps the page.
    QCOMPARE(rig.line->text(), QString("◆"));
    // In English mode a commit also puts the bar away.
    QVERIFY(!ui->hanzi_1ch->isVisibleTo(kb));

    // In Chinese mode the bar stays up and an open composition stays open.
    press(rig, {"mode", "M", "special"});
    QVERIFY(ui->hanzi_1ch->isVisibleTo(kb));
    // After the earlier commit the symbols start again from their first page.
    QCOMPARE(shownLabels(ui).first(), QString("²"));
    press(rig, {"A"});
    // The letter joins the m typed before the symbols came up, and the pinyin lookup takes the
    // labels back.
    QCOMPARE(ui->pinyin->text(), QString("ma"));
    QCOMPARE(shownLabels(ui).first(), QString("妈"));
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestInputMethod)
#include "tst_inputmethod.moc"
