// Editing a graphic scene on the main screen: the panel's item actions through the scene
// form, the text editor round trip, selection, the arrow pad, zoom and the size label.

#include "print/ScreenRig.h"

#include "editors/DialogSaveFile.h"
#include "editors/FormScenedlg.h"
#include "editors/MyView.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/SceneEditOption.h"
#include "editors/TextEditOption.h"
#include "print/MyTextEdit.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <cmath>

namespace {

struct SceneScreen : ScreenRig {
    SceneEditOption *panel;
    FormScenedlg *form = nullptr;
    PicScene *scene;
    MyView *view;
    TextEditOption *textPanel;
    QStackedWidget *optionStack;
    QStackedWidget *textStack;
    QLabel *sizeLabel;

    explicit SceneScreen(int mode = 2)
        : panel(page.sceneEditOption()), scene(page.getPicScene()),
          view(page.findChild<MyView *>("graphicsView")),
          textPanel(qobject_cast<TextEditOption *>(page.getTexteditOption())),
          optionStack(page.findChild<QStackedWidget *>("stackedWidgetOption")),
          textStack(page.findChild<QStackedWidget *>("stackedWidgetText")),
          sizeLabel(page.findChild<QLabel *>("labelTextWidthHeight"))
    {
        store->para.editMode = mode;
        page.changeEditMode(mode);
        page.show();
        form = panel->sceneForm();
    }
    ~SceneScreen() { page.hide(); }

    QList<PicTextItem *> items() const
    {
        QList<PicTextItem *> out;
        for (QGraphicsItem *i : scene->items())
            if (PicTextItem *t = asPicTextItem(i))
                out << t;
        return out;
    }
    PicTextItem *put(const QPointF &pos, const QString &text)
    {
        auto *item = new PicTextItem;
        scene->addItem(item);
        item->setPos(pos);
        item->setPlainText(text);
        return item;
    }
    // The operator types the item's text in the text editor and presses Done.
    void typeAndFinish(const QString &text)
    {
        page.textEditor()->setPlainText(text);
        textPanel->on_bottonSave_clicked();
    }
    QList<PicTextItem *> selected() const
    {
        QList<PicTextItem *> out;
        for (QGraphicsItem *i : scene->selectedItems())
            out << asPicTextItem(i);
        return out;
    }
};

} // namespace

class TestSceneEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void formAppearsInSceneMode_data();
    void formAppearsInSceneMode();
    void addAndEditItems();
    void editWithoutSelection();
    void firstLast_data();
    void firstLast();
    void arrowPad_data();
    void arrowPad();
    void dragSnapsToWholeDots();
    void zoom_data();
    void zoom();
    void enlargeAligns();
    void sizeLabel_data();
    void sizeLabel();
    void pictureItem();
    void newScene_data();
    void newScene();
    void deleteItems();
    void previewSwitchesGridOff();
};

void TestSceneEdit::init()
{
    MessageBoxService::clearHistory();
    MessageBoxService::clearResponder();
}

// The board exists once scene mode is shown and follows the pages and tabs.
void TestSceneEdit::formAppearsInSceneMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("formAfterTabs");
    QTest::newRow("scene") << 2 << true;
    QTest::newRow("text") << 0 << false;
}

void TestSceneEdit::formAppearsInSceneMode()
{
    QFETCH(int, mode);
    QFETCH(bool, formAfterTabs);
    SceneScreen s;   // the board is made by the first scene mode
    QVERIFY(s.form);
    QCOMPARE(s.form->objectName(), QString("newScene"));
    QCOMPARE(s.form->parentWidget(), &s.page);
    QCOMPARE(s.form->pos(), QPoint(0, 270));
    QVERIFY(s.form->isVisible());
    QVERIFY(!s.optionStack->isVisible());
    QVERIFY(s.scene->isdrawBackground);

    s.store->para.editMode = mode;
    s.page.changeEditMode(mode);
    s.page.onInkJetPrinterCurrentChanged(3);
    QVERIFY(!s.form->isVisible() || mode == 2);
    s.page.onInkJetPrinterCurrentChanged(0);
    QCOMPARE(s.form->isVisible(), formAfterTabs);
    QCOMPARE(s.optionStack->isVisible(), !formAfterTabs);
}

// New items: the first under the view's top-left corner, the next 20 dots right of the one
// before, each edited in the text editor at once; an edit changes only its own item.
void TestSceneEdit::addAndEditItems()
{
    SceneScreen s;
    const QPointF corner = s.view->mapToScene(0, 0);
    QMetaObject::invokeMethod(s.form, "on_addButton_clicked");
    QCOMPARE(s.items().size(), 1);
    PicTextItem *first = s.items()[0];
    QCOMPARE(first->pos(), corner);
    QCOMPARE(s.textStack->currentIndex(), 0);
    QCOMPARE(s.optionStack->currentIndex(), 0);
    QVERIFY(!s.form->isVisible());
    QVERIFY(s.textPanel->itemEditMode());
    s.typeAndFinish("AB");
    QVERIFY(!s.textPanel->itemEditMode());
    QCOMPARE(s.textStack->currentIndex(), 3);
    QCOMPARE(s.optionStack->currentIndex(), 1);
    QVERIFY(s.form->isVisible());
    QCOMPARE(first->toPlainText(), QString("AB"));

    QMetaObject::invokeMethod(s.form, "on_addButton_clicked");
    QCOMPARE(s.items().size(), 2);
    PicTextItem *second = s.items()[0];
    QVERIFY(second != first);
    QCOMPARE(second->pos(), QPointF(first->x() + first->boundingRect().width() + 20, first->y()));
    s.typeAndFinish("CD");
    QCOMPARE(second->toPlainText(), QString("CD"));

    // Edit the first through the text editor and back.
    s.scene->clearSelection();
    first->setSelected(true);
    QMetaObject::invokeMethod(s.form, "on_EditItemButton_clicked");
    QCOMPARE(s.page.textEditor()->toPlainText(), QString("AB"));
    s.typeAndFinish("XYZ");
    QCOMPARE(first->toPlainText(), QString("XYZ"));
    QCOMPARE(second->toPlainText(), QString("CD"));
    QCOMPARE(s.selected(), QList<PicTextItem *>{first});
}

void TestSceneEdit::editWithoutSelection()
{
    SceneScreen s;
    s.put({0, 0}, "A");
    QSignalSpy edits(s.panel, &SceneEditOption::editItemMode);
    QMetaObject::invokeMethod(s.form, "on_EditItemButton_clicked");
    QCOMPARE(edits.size(), 0);
    QCOMPARE(s.textStack->currentIndex(), 3);

    // With two selected, only the first is edited and stays selected.
    PicTextItem *b = s.put({50, 0}, "B");
    for (PicTextItem *i : s.items())
        i->setSelected(true);
    QMetaObject::invokeMethod(s.form, "on_EditItemButton_clicked");
    QCOMPARE(edits.size(), 1);
    QCOMPARE(s.selected().size(), 1);
    QCOMPARE(s.page.textEditor()->toPlainText(), s.selected()[0]->toPlainText());
    Q_UNUSED(b);
}

// First and Last by x, in the scene's item order (the item added last comes first).
void TestSceneEdit::firstLast_data()
{
    QTest::addColumn<QList<int>>("xs");     // x of each item, in the scene's item order
    QTest::addColumn<int>("first");         // index selected, -1 none
    QTest::addColumn<int>("last");
    QTest::newRow("no items") << QList<int>{} << -1 << -1;
    QTest::newRow("three apart") << QList<int>{40, 5, 90} << 1 << 2;
    QTest::newRow("two at the smallest x") << QList<int>{5, 5, 30} << 0 << 2;
    QTest::newRow("all at x 0") << QList<int>{0, 0} << 0 << -1;
}

void TestSceneEdit::firstLast()
{
    QFETCH(QList<int>, xs);
    QFETCH(int, first);
    QFETCH(int, last);
    SceneScreen s;
    QList<PicTextItem *> made;
    for (int i = xs.size() - 1; i >= 0; --i)
        made.prepend(s.put({qreal(xs[i]), 3}, QString::number(i)));
    QCOMPARE(s.items(), made);
    const QString labelBefore = s.sizeLabel->text();
    QMetaObject::invokeMethod(s.form, "on_itemFirst_clicked");
    QCOMPARE(s.selected(), first < 0 ? QList<PicTextItem *>{} : QList<PicTextItem *>{made[first]});
    QMetaObject::invokeMethod(s.form, "on_itemLast_clicked");
    QCOMPARE(s.selected(), last < 0 ? QList<PicTextItem *>{} : QList<PicTextItem *>{made[last]});
    if (xs.isEmpty())
        QCOMPARE(s.sizeLabel->text(), labelBefore);
}

// One press of the pad moves every selected item by exactly one dot.
void TestSceneEdit::arrowPad_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPointF>("step");
    QTest::newRow("left") << "on_KeyLeft_clicked" << QPointF(-1, 0);
    QTest::newRow("right") << "on_KeyRight_clicked" << QPointF(1, 0);
    QTest::newRow("up") << "on_KeyUp_clicked" << QPointF(0, -1);
    QTest::newRow("down") << "on_KeyDown_clicked" << QPointF(0, 1);
}

void TestSceneEdit::arrowPad()
{
    QFETCH(QString, button);
    QFETCH(QPointF, step);
    SceneScreen s;
    PicTextItem *a = s.put({10, 5}, "A");
    PicTextItem *b = s.put({60, 8}, "B");
    PicTextItem *c = s.put({120, 8}, "C");
    // After First (which selects without focusing) the pad still moves the selection.
    QMetaObject::invokeMethod(s.form, "on_itemFirst_clicked");
    QCOMPARE(s.selected(), QList<PicTextItem *>{a});
    b->setSelected(true);
    const QPointF pa = a->pos(), pb = b->pos(), pc = c->pos();
    QVERIFY(QMetaObject::invokeMethod(s.form, button.toLatin1().constData()));
    QCOMPARE(a->pos(), pa + step);
    QCOMPARE(b->pos(), pb + step);
    QCOMPARE(c->pos(), pc);
    QVERIFY(QMetaObject::invokeMethod(s.form, button.toLatin1().constData()));
    QCOMPARE(a->pos(), pa + 2 * step);
}

void TestSceneEdit::dragSnapsToWholeDots()
{
    SceneScreen s;
    PicTextItem *a = s.put({12.2, -0.6}, "A");
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    s.scene->sendEvent(a, &release);
    QCOMPARE(a->pos(), QPointF(13, 0));
}

// Zoom steps: five up at most, down never back to the start.
void TestSceneEdit::zoom_data()
{
    QTest::addColumn<QString>("presses");   // e enlarge, r reduce
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("steps");         // net steps of 1.61
    QTest::newRow("reduce at start") << "r" << 1 << 0;
    QTest::newRow("one up, reduce does nothing") << "er" << 2 << 1;
    QTest::newRow("two up, one down") << "eer" << 2 << 1;
    QTest::newRow("seven up") << "eeeeeee" << 6 << 5;
    QTest::newRow("up five, down to the floor") << "eeeeerrrrrr" << 2 << 1;
}

void TestSceneEdit::zoom()
{
    QFETCH(QString, presses);
    QFETCH(int, level);
    QFETCH(int, steps);
    SceneScreen s;
    for (QChar p : presses)
        QMetaObject::invokeMethod(s.form, p == 'e' ? "on_enlargeButton_clicked" : "on_reduceButton_clicked");
    QCOMPARE(int(s.view->zoomLevel), level);
    QVERIFY(qAbs(s.view->transform().m11() - std::pow(1.61, steps)) < 1e-3);
}

// Enlarging re-aligns the message to column 0 and the top row shown.
void TestSceneEdit::enlargeAligns()
{
    SceneScreen s;
    PicTextItem *a = s.put({5, 3}, "A");
    PicTextItem *b = s.put({40, 10}, "B");
    QMetaObject::invokeMethod(s.form, "on_enlargeButton_clicked");
    const double top = s.view->mapToScene(0, 0).y();
    QCOMPARE(a->pos(), QPointF(0, std::ceil(top)));
    QCOMPARE(b->pos(), QPointF(35, std::ceil(7 + top)));
}

// The size label counts rows and columns of the message; above 32 rows the rows are red.
void TestSceneEdit::sizeLabel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("red");
    QTest::newRow("32 rows") << 32 << false;
    QTest::newRow("33 rows") << 33 << true;
}

void TestSceneEdit::sizeLabel()
{
    QFETCH(int, rows);
    QFETCH(bool, red);
    SceneScreen s;
    // A picture item exactly "rows" rows tall (its line adds the font's descent).
    PicTextItem *item = nullptr;
    for (int h = rows; h > 0 && !item; --h) {
        const QString path = QString("/home/dov/doc/p%1.png").arg(h);
        QImage img(12, h, QImage::Format_RGB32);
        img.fill(Qt::black);
        img.save(s.root.path(path));
        QMetaObject::invokeMethod(s.form, "onFileOpen", Q_ARG(QString, path), Q_ARG(bool, false));
        PicTextItem *made = s.items()[0];
        if (int(std::ceil(made->sceneBoundingRect().height())) == rows) {
            item = made;
        } else {
            s.scene->removeItem(made);
            delete made;
        }
    }
    QVERIFY(item);
    item->setPos(0, 0);
    QMetaObject::invokeMethod(s.form, "reset_showTextWidthHeight");
    const int cols = int(std::ceil(item->boundingRect().width()));
    if (red)
        QCOMPARE(s.sizeLabel->text(), QString("<html><head/><body><p>[<span style=\"color:red;font-size:12px;\"> %1行 "
                                              "</span>x %2列 ]</p></body></html>").arg(rows).arg(cols));
    else
        QCOMPARE(s.sizeLabel->text(), QString("[ %1行 x %2列 ]").arg(rows).arg(cols));

    // An item dragged to a negative x is put back to column 0 at the next repaint.
    item->setPos(-7, 2);
    QMetaObject::invokeMethod(s.form, "reset_showTextWidthHeight");
    QCOMPARE(item->x(), 0.0);
}

// A picture item replaces the text edit's content by the picture and lands beside the others.
void TestSceneEdit::pictureItem()
{
    SceneScreen s;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    img.save(s.root.path("/home/dov/doc/logo.png"));
    s.page.textEditor()->setPlainText("old text");
    PicTextItem *a = s.put({4, 6}, "A");
    PicTextItem *b = s.put({30, 6}, "B");
    QMetaObject::invokeMethod(s.form, "onFileOpen", Q_ARG(QString, "/home/dov/doc/logo.png"), Q_ARG(bool, false));
    PicTextItem *pic = s.items()[0];
    QVERIFY(pic != a && pic != b);
    QVERIFY(!s.page.textEditor()->toPlainText().contains("old text"));
    QVERIFY(s.page.textEditor()->toHtml().contains("/home/dov/doc/logo.png"));
    QVERIFY(pic->toHtml().contains("/home/dov/doc/logo.png"));
    QCOMPARE(pic->pos(), QPointF(b->x() + b->boundingRect().width() + 20, b->y()));
    QCOMPARE(s.selected(), QList<PicTextItem *>{pic});
    QVERIFY(pic->boundingRect().width() >= 10);
}

// New asks about saving; "保存" on a scene without file opens the save dialog instead.
void TestSceneEdit::newScene_data()
{
    QTest::addColumn<int>("answer");        // index of the button pressed
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("saveDialog");
    QTest::newRow("保存") << 0 << false << true;
    QTest::newRow("放弃保存") << 1 << true << false;
    QTest::newRow("Cancel") << 2 << false << false;
}

void TestSceneEdit::newScene()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    QFETCH(bool, saveDialog);
    SceneScreen s;
    s.put({0, 0}, "A");
    s.sim->clearJournal();
    QStringList texts;
    MessageBoxService::setResponder([&](const MessageBoxService::Request &r) {
        texts << r.title + "|" + r.text + "|" + r.customButtons.mid(0, 2).join(",");
        return answer;
    });
    QSignalSpy names(s.panel, &SceneEditOption::fileNameChanged);
    QMetaObject::invokeMethod(s.form, "on_newfileButton_clicked");
    QCOMPARE(texts, QStringList{"提示|文档已经改变，是否保存?|保存,放弃保存"});
    QCOMPARE(s.items().isEmpty(), cleared);
    QCOMPARE(s.panel->saveDialog()->isVisible(), saveDialog);
    QCOMPARE(names.size(), cleared ? 1 : 0);
    // The panel clears the hidden block, and the main screen again for the new file name.
    QCOMPARE(s.writesTo(0xA4B0), cleared ? (QList<int>{0, 0}) : QList<int>{});
    s.panel->saveDialog()->hide();
}

void TestSceneEdit::deleteItems()
{
    SceneScreen s;
    PicTextItem *a = s.put({0, 0}, "A");
    s.put({30, 0}, "B");
    QMetaObject::invokeMethod(s.form, "on_delButton_clicked");
    QCOMPARE(s.items().size(), 2);
    a->setSelected(true);
    QMetaObject::invokeMethod(s.form, "on_delButton_clicked");
    QCOMPARE(s.items().size(), 1);
    QCOMPARE(s.items()[0]->toPlainText(), QString("B"));
}

// Preview: nothing selected, no grid, the scene rendered into the preview page.
void TestSceneEdit::previewSwitchesGridOff()
{
    SceneScreen s;
    PicTextItem *a = s.put({0, 0}, "HI");
    a->setSelected(true);
    QMetaObject::invokeMethod(s.form, "on_previewButton_clicked");
    QVERIFY(!a->isSelected());
    QVERIFY(!s.scene->isdrawBackground);
    QCOMPARE(s.textStack->currentWidget()->objectName(), QString("pagePrintTextDisplay"));
    QVERIFY(s.store->status.printWidth > 0);
    // The grid comes back with the scene page.
    s.page.onInkJetPrinterCurrentChanged(0);
    QVERIFY(s.scene->isdrawBackground);
}

QTEST_MAIN(TestSceneEdit)
#include "tst_sceneedit.moc"
