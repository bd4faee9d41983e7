/*
 * Drives a graphics scene from a board of buttons laid over the main screen. bindScene() comes
 * first: it supplies the scene, view and text edit, and records the main screen's normal geometry.
 * File and item commands are passed on as signals, while selection, picture insertion, alignment
 * and the size label are handled here. Layout_ToNew() hides the indicator rows and enlarges the
 * view; Layout_ToDefault() puts the recorded geometry back. Several steps run from timers so that
 * pending layout work is done first.
 */
#include "editors/FormScenedlg.h"

#include "ui_FormScenedlg.h"

#include "core/Public.h"
#include "editors/DialogFileOperation.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/TextMessageDocument.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QRegion>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

FormScenedlg::FormScenedlg(QWidget *parent) : QWidget(parent), ui(new Ui::FormScenedlg)
{
    ui->setupUi(this);
    // English gets Arial; other languages keep the application's family.
    QFont font(QApplication::font().family());
    if (Public::ReadLanguageName() == QLatin1String("English"))
        font.setFamily(QStringLiteral("Arial"));
    font.setWeight(QFont::Black);
    // 30 points of the panel's 72 dpi screen, the same size on any screen.
    font.setPixelSize(30);
    for (QWidget *w : QList<QWidget *>{ui->itemFirst, ui->itemLast, ui->newfileButton, ui->openfileButton,
                                       ui->saveButton, ui->saveAsButton, ui->addButton, ui->EditItemButton,
                                       ui->delButton, ui->insertImage, ui->previewButton, ui->enlargeButton,
                                       ui->reduceButton})
        w->setFont(font);
    // The board lies over the lower part of the main screen; its bottom right corner stays
    // open so the reclaim-tank and print buttons there can be seen and pressed.
    setMask(QRegion(rect()).subtracted(QRegion(290, 130, width() - 290, height() - 130)));
}

FormScenedlg::~FormScenedlg()
{
    // The dialog is created without a parent, so Qt does not free it with this widget.
    delete m_insertDialog;
    delete ui;
}

void FormScenedlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void FormScenedlg::bindScene(PicScene *s, QGraphicsView *v, QTextEdit *edit)
{
    // The three objects are borrowed and are not deleted here. Each call connects the scroll bars
    // of the given view again, whereas the insert dialog is made only once.
    scene = s;
    view = v;
    textEdit = edit;
    if (view) {
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &FormScenedlg::verticalScrollBar_valueChanged);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &FormScenedlg::horizontalScrollBar_valueChanged);
    }
    if (!m_insertDialog) {
        m_insertDialog = new DialogFileOperation;
        m_insertDialog->setWindowTitle(tr("插入图片"));
        connect(m_insertDialog, &DialogFileOperation::openFile, this, &FormScenedlg::onFileOpen);
    }
    QWidget *viewer = view ? view->parentWidget() : nullptr;
    auto *textStack = viewer ? qobject_cast<QStackedWidget *>(viewer->parentWidget()) : nullptr;
    // The main screen is recognised by the object names around the view, so renaming either widget
    // in the form turns the board layout off. The geometry is recorded at this moment, which must
    // be before the rows are hidden, because Layout_ToDefault() restores exactly these values.
    if (viewer && viewer->objectName() == QLatin1String("fileSceneViewer") && textStack &&
        textStack->objectName() == QLatin1String("stackedWidgetText")) {
        mainScreen = textStack->parentWidget();
        textStackMaxSize = textStack->maximumSize();
        textStackRect = textStack->geometry();
        sceneViewerRect = viewer->geometry();
        viewRect = view->geometry();
    }
}

// Depth-first search through nested layouts and through the layouts of the widgets in them. It
// returns a layout or a widget, whichever bears the name first, so callers cast the result. A
// widget without a layout is not searched further.
QObject *FormScenedlg::findChildAll(const QLayout *layout, const QString &name)
{
    if (!layout)
        return nullptr;
    if (layout->objectName() == name)
        return const_cast<QLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            if (w->objectName() == name)
                return w;
            if (QObject *found = findChildAll(w->layout(), name))
                return found;
        } else if (QObject *found = findChildAll(item->layout(), name)) {
            return found;
        }
    }
    return nullptr;
}

// A layout has no visibility of its own, so its widgets are switched one by one, down through
// nested layouts. Spacers have neither widget nor layout and end at the null check.
void FormScenedlg::showQLayout(QLayout *layout, bool show)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget())
            w->setVisible(show);
        else
            showQLayout(item->layout(), show);
    }
}

QWidget *FormScenedlg::namedWidget(const QString &name) const
{
    if (!mainScreen)
        return nullptr;
    // The cast gives null when the name belongs to a layout.
    return qobject_cast<QWidget *>(findChildAll(mainScreen->layout(), name));
}

namespace {
// The rows of the main screen that give way to the board: its fault lamps and their captions.
const char *const IndicatorRows[] = {"horizontalLayoutLamps", "horizontalLayoutCaptions"};
} // namespace

void FormScenedlg::Layout_ToNew()
{
    // The flag records the wish. If the main screen is not visible yet, showEvent() applies the
    // layout later, when there are real heights to measure.
    m_boardLayout = true;
    if (mainScreen && mainScreen->isVisible())
        applyBoardLayout();
}

void FormScenedlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Delayed by one turn of the event loop, so the heights are read after the layout has settled.
    if (m_boardLayout)
        QTimer::singleShot(0, this, &FormScenedlg::applyBoardLayout);
}

void FormScenedlg::applyBoardLayout()
{
    // The flag is tested again because Layout_ToDefault() may have run between starting the timer
    // and this call.
    if (!mainScreen || !m_boardLayout)
        return;
    // Done once per switch: hidden rows can no longer be measured, and the height would be taken a
    // second time.
    if (!m_rowsHidden) {
        // The page is laid out: the message display takes the height of the rows it hides
        // (measured as laid out), so the print buttons below the board stay where they are.
        int freed = 0;
        for (const char *row : IndicatorRows) {
            auto *layout = qobject_cast<QLayout *>(findChildAll(mainScreen->layout(), QString::fromLatin1(row)));
            if (!layout)
                continue;
            // Read before the row is hidden. Two rows of 40 pixels with a spacing of 6 free 92.
            // spacing() can be -1, hence the lower limit of 0.
            freed += layout->geometry().height() + qMax(0, mainScreen->layout()->spacing());
            showQLayout(layout, false);
        }
        m_rowsHidden = true;
        QWidget *viewer = view->parentWidget();
        // The cast needs no check, as bindScene() sets mainScreen only after finding this stacked
        // widget.
        auto *textStack = static_cast<QStackedWidget *>(viewer->parentWidget());
        textStack->setMaximumHeight(textStackMaxSize.height() + freed);
        // Applies the new maximum height at once; fitView() follows on a timer and measures the
        // result.
        mainScreen->layout()->activate();
    }
    QTimer::singleShot(0, this, &FormScenedlg::fitView);
}

void FormScenedlg::fitView()
{
    // The view reaches down to the board, its scroll bar in sight.
    if (!mainScreen || !view || !isVisible())
        return;
    const int viewerTop = view->parentWidget()->mapTo(mainScreen, QPoint(0, 0)).y();
    // The board's own top is compared with a main screen coordinate, so both must share one
    // origin. With the board at 300, the viewer at 100 and the view 5 below it, 195 pixels are
    // visible. The view never gets lower than its recorded height.
    const int visible = geometry().top() - viewerTop - viewRect.top();
    view->setGeometry(viewRect.left(), viewRect.top(), viewRect.width(), qMax(viewRect.height(), visible));
}

void FormScenedlg::Layout_ToDefault()
{
    // Cleared first, so an applyBoardLayout() still waiting on a timer does nothing.
    m_boardLayout = false;
    if (!mainScreen)
        return;
    for (const char *row : IndicatorRows)
        showQLayout(qobject_cast<QLayout *>(findChildAll(mainScreen->layout(), QString::fromLatin1(row))), true);
    m_rowsHidden = false;
    QWidget *viewer = view->parentWidget();
    auto *textStack = static_cast<QStackedWidget *>(viewer->parentWidget());
    // The maximum size is restored before the geometry, since the raised limit belongs to the
    // board layout only.
    textStack->setMaximumSize(textStackMaxSize);
    textStack->setGeometry(textStackRect);
    viewer->setGeometry(sceneViewerRect);
    view->setGeometry(viewRect);
}

// --- buttons -----------------------------------------------------------------------------

void FormScenedlg::on_newfileButton_clicked() { emit newfileButton(); }
// These slots only pass the click on; the work is done by whoever is connected to the signals.
void FormScenedlg::on_openfileButton_clicked() { emit openfileButton(); }
void FormScenedlg::on_saveButton_clicked() { emit saveButton(); }
void FormScenedlg::on_saveAsButton_clicked() { emit saveAsButton(); }
void FormScenedlg::on_addButton_clicked() { emit addButton(); }
void FormScenedlg::on_EditItemButton_clicked() { emit EditItemButton(); }
void FormScenedlg::on_delButton_clicked() { emit delButton(); }

void FormScenedlg::on_previewButton_clicked()
{
    if (scene) {
        // Selection and focus are dropped before the signal, so directly connected receivers find
        // no item marked.
        scene->clearSelection();
        for (QGraphicsItem *item : scene->items()) {
            item->clearFocus();
            item->setSelected(false);
        }
    }
    emit previewButton();
}

void FormScenedlg::on_enlargeButton_clicked()
{
    // Emitted first, so that directly connected receivers have done their resizing when the items
    // are aligned again. The same order holds for reducing.
    emit enlargeButton();
    adjustItemsPos(true);
}

void FormScenedlg::on_reduceButton_clicked()
{
    emit reduceButton();
    adjustItemsPos(true);
}

void FormScenedlg::pressArrow(int key)
{
    if (!view)
        return;
    // The view gets the focus and then a key press, as if typed, so the arrow buttons share the
    // keyboard's handling. sendEvent() returns only after delivery, which is why the event may
    // live on the stack.
    view->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
}

void FormScenedlg::on_KeyLeft_clicked() { pressArrow(Qt::Key_Left); }
void FormScenedlg::on_KeyUp_clicked() { pressArrow(Qt::Key_Up); }
void FormScenedlg::on_KeyRight_clicked() { pressArrow(Qt::Key_Right); }
void FormScenedlg::on_KeyDown_clicked() { pressArrow(Qt::Key_Down); }

void FormScenedlg::on_itemFirst_clicked()
{
    if (!scene)
        return;
    // Starts at the scene's width, so an item at or beyond the right edge is not chosen. Items at
    // 40, 0 and 120 give the one at 0.
    double least = scene->sceneRect().width();
    QGraphicsItem *found = nullptr;
    for (QGraphicsItem *item : scene->items()) {
        item->clearFocus();
        item->setSelected(false);
        if (item->x() < least) {
            least = item->x();
            found = item;
        }
    }
    if (found)
        found->setSelected(true);
    adjustItemsPos(true);
}

void FormScenedlg::on_itemLast_clicked()
{
    if (!scene)
        return;
    scene->clearSelection();
    double most = 0;
    QGraphicsItem *found = nullptr;
    for (QGraphicsItem *item : scene->items()) {
        item->clearFocus();
        item->setSelected(false);
        // The strict comparison keeps the first of several items with the same x, which is the
        // topmost, as items() lists from the top down.
        if (item->x() > most) {
            most = item->x();
            found = item;
        }
    }
    if (found)
        found->setSelected(true);
    adjustItemsPos(true);
}

void FormScenedlg::on_insertImage_clicked()
{
    if (!m_insertDialog)
        return;
    // The dialog object is kept between uses, so its list is refreshed at each opening.
    m_insertDialog->refreshListView(1);
    m_insertDialog->exec();
}

void FormScenedlg::onFileOpen(QString filePath, bool)
{
    if (!scene)
        return;
    scene->clearSelection();
    const QString tag = QStringLiteral("<img src='") + filePath + QStringLiteral("'/>");
    if (textEdit) {
        // The text edit serves as converter: it takes the tag, loads the picture, and its
        // document's full HTML goes into the new item below. Its earlier content is replaced.
        // Without a text edit the bare tag is used.
        textEdit->setHtml(tag);
        TextMessageDocument::loadPictures(textEdit->document(), tag);
    }
    auto *item = new PicTextItem;
    // The scene takes ownership of the item here.
    scene->addItem(item);
    scene->placeNewItem(item, view);
    item->setSelected(true);
    item->setItemHtml(textEdit ? textEdit->document()->toHtml() : tag);
}

// --- alignment and size display ----------------------------------------------------------

void FormScenedlg::adjustItemsPos() { adjustItemsPos(true); }
// Without parameters, so a single-shot timer can call it.
void FormScenedlg::adjustItemsPosFalse() { adjustItemsPos(false); }

void FormScenedlg::adjustItemsPos(bool bMoveScrollBar)
{
    if (!scene || !view)
        return;
    if (bMoveScrollBar) {
        // Reset before top is read below, since mapToScene() depends on the scroll position.
        // Without the reset, the items are aligned to the top edge currently in view.
        view->verticalScrollBar()->setValue(0);
        view->horizontalScrollBar()->setValue(0);
    }
    const QList<QGraphicsItem *> items = scene->items();
    double minX = scene->sceneRect().width(), minY = scene->sceneRect().width();
    for (QGraphicsItem *item : items) {
        minX = qMin(minX, item->x());
        minY = qMin(minY, item->y());
    }
    const double top = view->mapToScene(0, 0).y();
    QGraphicsItem *selected = nullptr;
    for (QGraphicsItem *item : items) {
        // Moves all items by the same offset, so the leftmost lands at x 0 and the topmost at the
        // view's top edge, rounding up to whole pixels. With top 0, items at (12.5, 4) and (30,
        // 10) go to (0, 0) and (18, 6).
        item->setPos(std::ceil(item->x() - minX), std::ceil(item->y() - minY + top));
        if (item->isSelected())
            selected = item;
    }
    // Brings the selected item to the left edge. The bar was set to 0 above, so the item's view
    // coordinate serves as the scroll value. With several selected, the last one in the list
    // counts.
    if (bMoveScrollBar && selected && selected->x() > 0)
        view->horizontalScrollBar()->setValue(view->mapFromScene(selected->pos()).x());
    if (!items.isEmpty())
        scene->update();
}

void FormScenedlg::sceneRectChanged_timerHandler()
{
    if (scene)
        scene->update();
}

void FormScenedlg::verticalScrollBar_valueChanged(int)
{
    // The repaint follows 100 ms after the scrolling, and each change of value starts its own
    // timer.
    QTimer::singleShot(100, this, &FormScenedlg::sceneRectChanged_timerHandler);
}

void FormScenedlg::horizontalScrollBar_valueChanged(int)
{
    QTimer::singleShot(100, this, &FormScenedlg::sceneRectChanged_timerHandler);
}

void FormScenedlg::reset_showTextWidthHeight()
{
    if (!scene)
        return;
    const QRectF bounds = scene->itemsBoundingRect();
    auto *label = qobject_cast<QLabel *>(namedWidget(QStringLiteral("labelTextWidthHeight")));
    // A scene with practically no height leaves the label as it was.
    if (!label || bounds.height() <= 1)
        return;
    double textBottom = -1, pictureBottom = 0;
    for (QGraphicsItem *item : scene->items()) {
        if (item->x() < 0)
            item->setX(0);
        if (item->y() < 0)
            item->setY(0);
        const PicTextItem *t = asPicTextItem(item);
        // An item counts as a picture when its HTML names the local document folder; other items,
        // including those that are no PicTextItem, count as text.
        const bool picture = t && t->toHtml().contains(QLatin1String("home/dov/doc/"), Qt::CaseInsensitive);
        const double bottom = item->scenePos().y() + item->sceneBoundingRect().height();
        if (picture)
            pictureBottom = qMax(pictureBottom, bottom);
        else
            textBottom = qMax(textBottom, bottom);
    }
    // The lower of the two kinds decides, with pictures winning up to 1 pixel of difference. From
    // top 0, text ending at 18 alone gives 16 rows; a picture ending at 32 with text ending at 33
    // gives 32.
    const int rows = textBottom <= pictureBottom + 1 ? int(std::ceil(pictureBottom - bounds.top()))
                                                     : int(std::ceil(textBottom - bounds.top() - 2));
    const int cols = int(std::ceil(bounds.width()));
    const QString plain = tr("[ %1行 x %2列 ]").arg(rows).arg(cols);
    // Up to 32 rows the text is plain; from 33 on the row count is shown in red.
    const QString shown = rows <= 32
        ? plain
        : tr("<html><head/><body><p>[<span style=\"color:red;font-size:12px;\"> %1行 </span>x %2列 ]</p></body></html>")
              .arg(rows)
              .arg(cols);
    const QString before = label->text();
    label->setText(shown);
    // Only a changed size aligns the items again, and only after this method has returned. The
    // variant that leaves the scroll bars alone is used, so the user's position is kept.
    if (label->text() != before)
        QTimer::singleShot(10, this, &FormScenedlg::adjustItemsPosFalse);
}
