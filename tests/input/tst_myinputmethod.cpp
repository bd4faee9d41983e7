/*
 * Checks the front end that watches the focused field, decides between the full keyboard and the
 * small keypad, and places the chosen panel on the screen. Each test builds an InputRig, focuses
 * one of its fields and looks at which panel is visible and where; some then click panel keys and
 * read the field and the log of key events. The panel follows the focus, so focusing has to come
 * before a check of visibility or position. One test depends on being the first of the run, which
 * makes the order of the slots matter.
 */
#include "InputRig.h"
#include "editors/TextEditOption.h"
#include "print/MainWindow.h"
#include "input/Ui_DigitalInput.h"
#include "input/Ui_InputMethod.h"

#include <QtTest>

// Front end: which panel a focused field gets, where it goes, and what the keypad sends.
class TestMyInputMethod : public QObject {
    Q_OBJECT
private slots:
    // Has to stay the first slot: the order of declaration is the order of the run, and another
    // test that clicked this key earlier would use up the doubled press.
    void selectAllFirstPressIsDoubled();
    void panelForField_data();
    void panelForField();
    void keypadPlacement_data();
    void keypadPlacement();
    void keyboardPlacement_data();
    void keyboardPlacement();
    void keypadStaysWhereItIs();
    void focusOutHidesBoth();
    void keypadTypesIntoField();
    void hiddenKeyboardComesBackOnTouch();
    void bengaliSwitchReachesKeyboard();
    void missingDictionaryIsReportedOnce();
    void attachedToTheTextPanel();
    void keyboardKeepsTheStartLanguage_data();
    void keyboardKeepsTheStartLanguage();
};

// Runs first: the doubled press happens once per run.
void TestMyInputMethod::selectAllFirstPressIsDoubled()
{
    InputRig rig;
    // Line edits normally get the full keyboard; with this flag they get the keypad instead.
    rig.im->keypadForLineEdits = true;
    rig.focus(rig.line);
    QTest::mouseClick(rig.keypad()->form()->Key_selectAll, Qt::LeftButton);
    // The first click sends Ctrl+A twice. The next one adds a single press, so the total below is
    // 3 and not 4.
    QCOMPARE(rig.log.count(Qt::Key_A, Qt::ControlModifier), 2);
    QTest::mouseClick(rig.keypad()->form()->Key_selectAll, Qt::LeftButton);
    QCOMPARE(rig.log.count(Qt::Key_A, Qt::ControlModifier), 3);
    QCOMPARE(rig.log.releases(), 0);
}

// An integer spin box gets the keypad by itself, but a double spin box gets the keyboard. The flag
// moves line edits to the keypad and leaves text edits alone.
void TestMyInputMethod::panelForField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("lineKeypad");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("spin box") << "spin" << false << true;
    QTest::newRow("double spin box") << "dspin" << false << false;
    QTest::newRow("line edit") << "line" << false << false;
    QTest::newRow("line edit, keypad flag") << "line" << true << true;
    QTest::newRow("text edit, keypad flag") << "text" << true << false;
}

void TestMyInputMethod::panelForField()
{
    QFETCH(QString, field);
    QFETCH(bool, lineKeypad);
    QFETCH(bool, keypad);
    InputRig rig;
    rig.im->keypadForLineEdits = lineKeypad;
    // The fields have different classes, so each arm is cast to the common QWidget pointer.
    QWidget *w = field == "spin" ? static_cast<QWidget *>(rig.spin)
                 : field == "dspin" ? static_cast<QWidget *>(rig.dspin)
                 : field == "line"  ? static_cast<QWidget *>(rig.line)
                                    : static_cast<QWidget *>(rig.text);
    rig.focus(w);
    // Showing a panel must not take the focus from the field.
    QCOMPARE(QApplication::focusWidget(), w);
    QCOMPARE(rig.keypad()->isVisible(), keypad);
    // Exactly one of the two panels is up after the first focus.
    QCOMPARE(rig.keyboard()->isVisible(), !keypad);
}

// The keypad goes towards the side with more room. A field exactly in the middle counts as left
// and upper, so the keypad goes right and below; one pixel further right or down flips that
// direction alone.
void TestMyInputMethod::keypadPlacement_data()
{
    QTest::addColumn<int>("dx");   // offset from the screen's middle
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("below");
    QTest::newRow("exact middle") << 0 << 0 << true << true;
    QTest::newRow("one right of middle") << 1 << 0 << false << true;
    QTest::newRow("one below middle") << 0 << 1 << true << false;
    QTest::newRow("upper left") << -300 << -200 << true << true;
    QTest::newRow("lower right") << 200 << 100 << false << false;
}

void TestMyInputMethod::keypadPlacement()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, right);
    QFETCH(bool, below);
    InputRig rig;
    const QPoint at(rig.W() / 2 + dx, rig.H() / 2 + dy);
    // The position is worked out on the screen but the field is placed within the page, hence the
    // conversion. The next line confirms that the field ended up where it was meant to.
    rig.focus(rig.spin, rig.page.mapFromGlobal(at));
    QCOMPARE(rig.spin->mapToGlobal(QPoint(0, 0)), at);
    QVERIFY(rig.keypad()->isVisible());
    QCOMPARE(rig.keypad()->size(), QSize(203, 213));
    // Both distances are taken from the field's left edge: for a field at x 400 the keypad starts
    // at 420, for one at 401 on the left side it starts at 401 - 203 - 20 = 178. The field's width
    // plays no part, so only the vertical offset keeps the two apart.
    QCOMPARE(rig.keypad()->x(), right ? at.x() + 20 : at.x() - 203 - 20);
    // Just below or just above the field, never over it.
    QCOMPARE(rig.keypad()->y(), below ? at.y() + rig.spin->height() + 4 : at.y() - 213 - 4);
    QVERIFY(!rig.keypad()->geometry().intersects(QRect(at, rig.spin->size())));
}

void TestMyInputMethod::keyboardPlacement_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("spot");   // bottom, top, or elsewhere clear of the field
    QTest::newRow("top of screen") << -1000 << "bottom";
    QTest::newRow("one above middle") << -1 << "clear";
    QTest::newRow("exact middle") << 0 << "clear";
    QTest::newRow("lower half") << 100 << "top";
    QTest::newRow("bottom of screen") << 1000 << "top";
}

void TestMyInputMethod::keyboardPlacement()
{
    QFETCH(int, dy);
    QFETCH(QString, spot);
    InputRig rig;
    // Limits the field to the screen: -1000 ends at the top edge and 1000 at the lowest place
    // where the whole field still fits.
    const int y = std::clamp(rig.H() / 2 + dy, 0, rig.H() - rig.text->height());
    rig.focus(rig.text, QPoint(100, y));
    InputMethod *kb = rig.keyboard();
    QVERIFY(kb->isVisible());
    QCOMPARE(kb->x(), 0);
    QCOMPARE(kb->width(), 800);
    const QRect field(rig.text->mapToGlobal(QPoint(0, 0)), rig.text->size());
    QVERIFY(!kb->geometry().intersects(field));
    // Whatever spot is chosen, the keyboard must lie wholly on the screen and leave the field
    // free.
    QVERIFY(QRect(0, 0, rig.W(), rig.H()).contains(kb->geometry()));
    if (spot == "bottom") {
        QCOMPARE(kb->y(), rig.H() - 305);
        // QRect::bottom() is the last row inside, so a keyboard of 305 rows starting at H - 305
        // ends at H - 1.
        QCOMPARE(kb->geometry().bottom(), rig.H() - 1);
    } else if (spot == "top") {
        // At the top the keyboard leaves the first 30 rows of the screen free.
        QCOMPARE(kb->geometry(), QRect(0, 30, 800, 305));
    } else {
        // Near the middle the exact place and height are left open; the keyboard may be lower than
        // 305 as long as it keeps its minimum height.
        QVERIFY(kb->height() >= kb->minimumHeight());
    }
}

// A panel that is already up is not placed again when the focus moves on.
void TestMyInputMethod::keypadStaysWhereItIs()
{
    InputRig rig;
    rig.focus(rig.spin, QPoint(10, 10));
    const QPoint first = rig.keypad()->pos();
    // The page is its parent and deletes it.
    auto *other = new QSpinBox(&rig.page);
    other->move(600, 400);
    other->show();
    rig.focus(other);
    QCOMPARE(QApplication::focusWidget(), other);
    // The second spin box is far from the first, so a keypad placed anew would have moved.
    QCOMPARE(rig.keypad()->pos(), first);

    // From a keyboard field to a spin box: both panels stay up.
    rig.focus(rig.text);
    QVERIFY(rig.keyboard()->isVisible());
    // Focusing the text edit brings up the keyboard but does not put the keypad away.
    QVERIFY(rig.keypad()->isVisible());
}

void TestMyInputMethod::focusOutHidesBoth()
{
    InputRig rig;
    rig.focus(rig.text);
    rig.focus(rig.spin);
    // Makes sure both panels are up, so that the checks after clearFocus() prove something for
    // each of them.
    QVERIFY(rig.keyboard()->isVisible() && rig.keypad()->isVisible());
    rig.clearFocus();
    QVERIFY(!rig.keyboard()->isVisible());
    QVERIFY(!rig.keypad()->isVisible());

    // Unknown update types change nothing.
    rig.focus(rig.text);
    rig.im->updateHandler(MyInputMethod::Reset);
    rig.im->updateHandler(MyInputMethod::Destroyed);
    QVERIFY(rig.keyboard()->isVisible());
}

void TestMyInputMethod::keypadTypesIntoField()
{
    InputRig rig;
    rig.im->keypadForLineEdits = true;
    rig.focus(rig.line);
    Ui_DigitalInput *k = rig.keypad()->form();
    // Key_pluse types the minus sign, as the result "-1209" shows.
    for (QPushButton *b : {k->Key_pluse, k->Key_1, k->Key_2, k->Key_0, k->Key_9})
        QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(rig.line->text(), QString("-1209"));
    QTest::mouseClick(k->Key_backspace, Qt::LeftButton);
    QCOMPARE(rig.line->text(), QString("-120"));
    QCOMPARE(rig.log.count(Qt::Key_Backspace), 1);

    // In a spin box: digits go in at the cursor, Up and Down step the value.
    rig.focus(rig.spin);
    rig.spin->setValue(0);
    // Selects the 0 so that the first digit replaces it; without this the digits would be added to
    // it and the text would not be just "42".
    rig.spin->selectAll();
    QTest::mouseClick(k->Key_4, Qt::LeftButton);
    QTest::mouseClick(k->Key_2, Qt::LeftButton);
    QCOMPARE(rig.spin->text(), QString("42"));
    QTest::mouseClick(k->Key_up, Qt::LeftButton);
    // Up is handled by the spin box as a step of its value, 42 to 43; the two Down presses then
    // lead to 41.
    QCOMPARE(rig.spin->value(), 43);
    QTest::mouseClick(k->Key_down, Qt::LeftButton);
    QTest::mouseClick(k->Key_down, Qt::LeftButton);
    QCOMPARE(rig.spin->value(), 41);
    QCOMPARE(rig.log.count(Qt::Key_Up), 1);
    // The log runs on from the line edit part, but no Up or Down was sent there, so the counts are
    // those of the spin box.
    QCOMPARE(rig.log.count(Qt::Key_Down), 2);
    QCOMPARE(rig.log.releases(), 0);
    QCOMPARE(QApplication::focusWidget(), rig.spin);
}

// Hiding the keyboard leaves the focus in the field, so touching the field again brings no focus
// change. The touch itself has to show the keyboard.
void TestMyInputMethod::hiddenKeyboardComesBackOnTouch()
{
    InputRig rig;
    rig.focus(rig.line);
    QVERIFY(rig.keyboard()->isVisible());
    QTest::mouseClick(rig.keyboard()->form()->pushBottonHide, Qt::LeftButton);
    QVERIFY(!rig.keyboard()->isVisible());
    QCOMPARE(QApplication::focusWidget(), rig.line);
    QTest::mouseClick(rig.line, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(rig.keyboard()->isVisible());
}

// No field is focused: the switch reaches the keyboard even when no edit is going on. The label of
// key A shows it, and returns to the plain letter afterwards.
void TestMyInputMethod::bengaliSwitchReachesKeyboard()
{
    InputRig rig;
    rig.im->switchBangalInput(true);
    QVERIFY(rig.keyboard()->isBengaliOn());
    QCOMPARE(rig.keyboard()->form()->Key_A->text(), QString(QChar(0x4E24)));
    rig.im->switchBangalInput(false);
    QVERIFY(!rig.keyboard()->isBengaliOn());
    QCOMPARE(rig.keyboard()->form()->Key_A->text(), QString("a"));
}

void TestMyInputMethod::missingDictionaryIsReportedOnce()
{
    InputRig rig;   // language file names TEST_utf8.txt, which is absent
    const auto boxes = MessageBoxService::history();
    // One box for the whole start, even though nothing has been focused or typed yet.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, MessageBoxService::Critical);
    QCOMPARE(boxes.first().title, QString("错误"));
    // The message names the file, so the user can see which one is missing.
    QCOMPARE(boxes.first().text, QString("找不到输入法初始化文件TEST_utf8.txt"));
    // The keyboard still types.
    rig.focus(rig.line);
    QTest::mouseClick(rig.keyboard()->form()->Key_Q, Qt::LeftButton);
    QCOMPARE(rig.line->text(), QString("q"));
}

// The chain tested here runs from a signal of the text panel through the input method to the
// keyboard.
void TestMyInputMethod::attachedToTheTextPanel()
{
    InputRig rig;
    QWidget window;
    // Created under the window before attachTo() is called with it, so the text panel already
    // exists when the connection is made. The window owns the screen and deletes it.
    auto *screen = new MainWindow(&window);
    rig.im->attachTo(&window);
    auto *panel = qobject_cast<TextEditOption *>(screen->getTexteditOption());
    // qobject_cast gives null if the panel is of another class; stopping here keeps the emits
    // below from using a null pointer.
    QVERIFY(panel);
    emit panel->switchBengalLanguage(true);
    QVERIFY(rig.keyboard()->isBengaliOn());
    emit panel->switchBengalLanguage(false);
    QVERIFY(!rig.keyboard()->isBengaliOn());
}

// The expected state of the mode key follows the first column, whatever the second one says.
void TestMyInputMethod::keyboardKeepsTheStartLanguage_data()
{
    QTest::addColumn<QByteArray>("atStart");
    QTest::addColumn<QByteArray>("chosenLater");
    QTest::addColumn<bool>("pinyinKey");
    QTest::newRow("Chinese, English chosen") << QByteArray("Chinese") << QByteArray("English") << true;
    QTest::newRow("English, Chinese chosen") << QByteArray("English") << QByteArray("Chinese") << false;
}

void TestMyInputMethod::keyboardKeepsTheStartLanguage()
{
    // The language dialog writes the file for the next start; a keyboard first needed after
    // that is the one of this start.
    QFETCH(QByteArray, atStart);
    QFETCH(QByteArray, chosenLater);
    QFETCH(bool, pinyinKey);
    InputRig rig(QByteArray(), atStart);
    // Rewrites the language file while the rig is running, after the start language was read but
    // before any field has asked for the keyboard.
    rig.root.writeFile("/home/dov/UseEn", chosenLater + "\r\nTEST_utf8.txt\r\n");
    rig.focus(rig.line);
    QVERIFY(rig.keyboard()->isVisible());
    // An enabled mode key means the keyboard took Chinese as its interface language.
    QCOMPARE(rig.keyboard()->form()->Key_InputMethodSelect->isEnabled(), pinyinKey);
}

// Runs the slots in their declared order within one process, which is what "once per run" refers
// to above.
QTEST_MAIN(TestMyInputMethod)
#include "tst_myinputmethod.moc"
