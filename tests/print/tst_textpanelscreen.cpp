// The text panel on the main screen as an operator uses it: the editing buttons after a
// preview, New right after a save, the way back from the scene mode.

#include "ScreenRig.h"

#include "editors/SceneEditOption.h"
#include "editors/TextEditOption.h"
#include "platform/FontTable.h"
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {
// page, store and root come from ScreenRig. The two pointers are borrowed from widgets inside
// page, so they are good just as long as this object lives.
struct TextScreen : ScreenRig {
    TextEditOption *panel = nullptr;
    QStackedWidget *texts = nullptr;

    // The doc folder is made under root here because the tests save their files to that path.
    // qobject_cast and findChild give null for a wrong class or object name, so a renamed widget
    // must be renamed here too.
    TextScreen()
    {
        FontTable::loadFontFolder();
        QDir().mkpath(root.path("/home/dov/doc"));
        panel = qobject_cast<TextEditOption *>(page.getTexteditOption());
        texts = page.findChild<QStackedWidget *>("stackedWidgetText");
        page.show();
    }
    QString shownPage() const { return texts->currentWidget()->objectName(); }
    QString label() const { return page.findChild<QLabel *>("labelOpenedFileName")->text(); }
};
} // namespace

class TestTextPanelScreen : public QObject {
    Q_OBJECT
private slots:
    void editButtonsShowTheEditor_data();
    void editButtonsShowTheEditor();
    void newRightAfterSaveAsksNothing();
    void backFromSceneMode();
};

void TestTextPanelScreen::editButtonsShowTheEditor_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("新建") << "bottonNew";
    QTest::newRow("插变量") << "buttonInsertVari";
    QTest::newRow("字体") << "buttonSelectFont";
    QTest::newRow("间距") << "buttonLineSpace";
    QTest::newRow("粗体") << "checkBoxBold";
}

// The click blocks while a question or dialog is open. The page shown during that time is
// therefore read from inside callbacks into shownMeanwhile, and the page left after the click is
// compared separately.
void TestTextPanelScreen::editButtonsShowTheEditor()
{
    QFETCH(QString, button);
    TextScreen s;
    QTest::keyClicks(s.page.textEditor(), "AB12");
    QTest::mouseClick(s.panel->findChild<QPushButton *>("pushButtonPreview"), Qt::LeftButton);
    QCOMPARE(s.shownPage(), QString("pagePrintTextDisplay"));

    // What is on screen while the button's dialog or question is open: the editor.
    QString shownMeanwhile;
    MessageBoxService::setResponder([&](const MessageBoxService::Request &) {
        shownMeanwhile = s.shownPage();
        return 2;   // cancel the unsaved-changes question
    });
    // A zero timer fires once an event loop runs. A modal dialog starts its own loop inside
    // mouseClick, so this code runs there, notes the page and rejects the dialog; otherwise the
    // click would not return.
    QTimer::singleShot(0, &s.page, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shownMeanwhile = s.shownPage();
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
        }
    });
    QAbstractButton *b = s.panel->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    MessageBoxService::clearResponder();
    QCOMPARE(s.shownPage(), QString("pageTextEdit"));
    // shownMeanwhile is filled only when a question or modal dialog opens, so the bold check box
    // is left out of this comparison.
    if (button != "checkBoxBold")
        QCOMPARE(shownMeanwhile, QString("pageTextEdit"));
}

void TestTextPanelScreen::newRightAfterSaveAsksNothing()
{
    TextScreen s;
    s.answerBoxes(MessageBoxService::Cancel);
    QTest::keyClicks(s.page.textEditor(), "LOT 7");
    s.panel->onSaveASFile("/home/dov/doc/lot7", false);
    QCOMPARE(s.label(), QString("lot7.html"));
    QVERIFY(!s.page.textEditor()->document()->isModified());
    QTest::mouseClick(s.panel->findChild<QPushButton *>("bottonNew"), Qt::LeftButton);
    QVERIFY(MessageBoxService::history().isEmpty());
    QVERIFY(s.page.textEditor()->toPlainText().isEmpty());
    QCOMPARE(s.label(), QString());
    // A change after the save still asks.
    s.panel->onFileOpen("/home/dov/doc/lot7.html", false);
    QTest::keyClicks(s.page.textEditor(), "8");
    QTest::mouseClick(s.panel->findChild<QPushButton *>("bottonNew"), Qt::LeftButton);
    // The history runs from the start of the test, so the count of one also proves that reopening
    // the file raised no box.
    QCOMPARE(MessageBoxService::history().size(), 1);
    QCOMPARE(MessageBoxService::history()[0].text, QString("文档已经改变，是否保存?"));
}

// Scene items are typed into the same editor as the message. Coming back must restore three things
// together: the text with its unsaved " 2", the modified flag and the file name label.
void TestTextPanelScreen::backFromSceneMode()
{
    TextScreen s;
    s.answerBoxes(MessageBoxService::Cancel);
    QTest::keyClicks(s.page.textEditor(), "TEXT MSG");
    s.panel->onSaveASFile("/home/dov/doc/msg", false);
    QTest::keyClicks(s.page.textEditor(), " 2");   // unsaved work stays unsaved work

    s.store->para.editMode = 2;
    s.page.changeEditMode(2);
    SceneEditOption *scene = s.page.sceneEditOption();
    scene->on_addButton_pressed();   // a new item, edited in the message editor
    QTest::keyClicks(s.page.textEditor(), "ITEM");
    // Emitting the signal by hand puts a scene name in the label without needing a scene file, so
    // the return to msg.html can be seen.
    emit scene->fileNameChanged("plan.xml");
    QCOMPARE(s.label(), QString("plan.xml"));

    s.store->para.editMode = 0;
    s.page.changeEditMode(0);
    QCOMPARE(s.shownPage(), QString("pageTextEdit"));
    QCOMPARE(s.page.textEditor()->toPlainText(), QString("TEXT MSG 2"));
    QVERIFY(s.page.textEditor()->document()->isModified());
    QCOMPARE(s.label(), QString("msg.html"));
    QVERIFY(!s.panel->itemEditMode());
}

QTEST_MAIN(TestTextPanelScreen)
#include "tst_textpanelscreen.moc"
