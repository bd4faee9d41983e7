/*
 * Turns a scene of text items into an XML file and back, and passes the HTML of one item through
 * the text editor and back. The selection links the two halves of an edit: the item chosen at the
 * start is the one that receives the text at the end. A file read goes through onFileOpen and
 * parseZqfile, and imageMode decides whether the items land in the edited scene or in a hidden one
 * used for a picture. currentPath is the target of each save. bindStackWidget and bindScene must
 * run before show_scene_new_dlg, which hands their pointers to the form.
 */
#include "editors/SceneEditOption.h"

#include "ui_SceneEditOption.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "editors/DialogFileOperation.h"
#include "editors/DialogSaveFile.h"
#include "editors/FormScenedlg.h"
#include "editors/MyView.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/MessageLayoutBound.h"
#include "editors/TextMessageDocument.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QStringList stringListRecive;

namespace {
using Doc = TextMessageDocument;

enum : int { HiddenBlockAddr = 0xA4B0 };

const char *const SceneComment = "Tasmir Oden graphic scene file";
// Written unchanged into each scene file. QXmlStreamReader does not validate, so Condition,
// CatchStartValue and CatchValue can be stored without being declared here.
const char *const SceneDtd =
    "<!DOCTYPE ZQfiles\t[ <!ELEMENT ZQfiles (ZQfile) > <!ELEMENT ZQfile (pointer_x,pointer_y,html_src)> "
    "<!ELEMENT pointer_x     (#PCDATA)><!ELEMENT pointer_y     (#PCDATA)><!ELEMENT html_src     (#PCDATA)> ]>";

// Collects the text items and skips other graphics items; a null scene gives an empty list.
// QGraphicsScene::items() returns the topmost item first, so saveFile writes the items in that
// order.
QList<PicTextItem *> textItems(QGraphicsScene *scene)
{
    QList<PicTextItem *> out;
    if (scene)
        for (QGraphicsItem *item : scene->items())
            if (PicTextItem *t = asPicTextItem(item))
                out << t;
    return out;
}

// Writes a single zero byte through devOp. Without a store or a device it does nothing, so
// clearScene also works before sysPara is bound.
void writeHiddenModeByte(SysPara *store)
{
    if (!store || !store->devOp)
        return;
    unsigned char zero = 0;
    store->devOp->fpgaWr(HiddenBlockAddr, &zero, 1);
}
} // namespace

SceneEditOption::SceneEditOption(QWidget *parent) : QWidget(parent), ui(new Ui::SceneEditOption)
{
    ui->setupUi(this);
    // The row is wider than the page; in scene mode the scene form takes its place anyway.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Both dialogs are created without a parent, so no widget tree frees them and the destructor
    // has to.
    m_fileDialog = new DialogFileOperation;
    m_saveDialog = new DialogSaveFile;
    imageMode = false;
    // A second scene, never the one being edited: onCreateSceneImage fills it from a file without
    // touching the open drawing or its path.
    m_imageScene = new QGraphicsScene;
    m_imageScene->setSceneRect(0, 0, 3200, 40);
}

SceneEditOption::~SceneEditOption()
{
    delete m_imageScene;
    // The two dialogs live for the whole run; they go with the program.
    delete m_fileDialog;
    delete m_saveDialog;
    delete ui;
}

void SceneEditOption::bindSysPara(SysPara *p) { ParaSettingUI::bindSysPara(p); }

void SceneEditOption::bindStackWidget(QStackedWidget *option, QStackedWidget *text)
{
    stackedWidgetOption = option;
    stackedWidgetText = text;
    if (option)
        connect(option, &QStackedWidget::currentChanged, this, &SceneEditOption::onStackedWidgetOptionCurrentChanged);
}

// Call this once. The connections to m_fileDialog are not unique ones, so a second call would make
// one openFile signal run onFileOpen twice.
void SceneEditOption::bindScene(PicScene *s, QGraphicsView *v, QTextEdit *edit)
{
    scene = s;
    view = v;
    textEdit = edit;
    connect(m_fileDialog, &DialogFileOperation::openFile, this, &SceneEditOption::onFileOpen);
    connect(m_fileDialog, &DialogFileOperation::createSceneImage, this, &SceneEditOption::onCreateSceneImage);
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &SceneEditOption::onSaveASFile);
    if (scene)
        scene->setIsdrawBackground(true);
}

void SceneEditOption::show_scene_new_dlg()
{
    if (m_sceneForm)
        return;
    if (stackedWidgetOption)
        stackedWidgetOption->hide();
    // The form becomes a sibling of the option stack, not a page in it, so it stays visible while
    // the stack is hidden. With a parent screen, Qt deletes the form together with that screen.
    QWidget *screen = stackedWidgetOption ? stackedWidgetOption->parentWidget() : nullptr;
    m_sceneForm = new FormScenedlg(screen);
    m_sceneForm->setObjectName(QStringLiteral("newScene"));
    m_sceneForm->setAutoFillBackground(true);
    if (screen)
        m_sceneForm->setPalette(screen->palette());
    m_sceneForm->bindScene(scene, view, textEdit);

    FormScenedlg *f = m_sceneForm;
    connect(f, &FormScenedlg::delButton, this, &SceneEditOption::on_delButton_pressed);
    connect(f, &FormScenedlg::saveButton, this, &SceneEditOption::on_saveButton_pressed);
    connect(f, &FormScenedlg::openfileButton, this, &SceneEditOption::on_openfileButton_pressed);
    connect(f, &FormScenedlg::previewButton, this, &SceneEditOption::on_previewButton_pressed);
    connect(f, &FormScenedlg::addButton, this, &SceneEditOption::on_addButton_pressed);
    connect(f, &FormScenedlg::EditItemButton, this, &SceneEditOption::on_EditItemButton_pressed);
    connect(f, &FormScenedlg::saveAsButton, this, &SceneEditOption::on_saveAsButton_pressed);
    connect(f, &FormScenedlg::newfileButton, this, &SceneEditOption::on_newfileButton_pressed);
    connect(f, &FormScenedlg::enlargeButton, this, &SceneEditOption::on_enlargeButton_pressed);
    connect(f, &FormScenedlg::reduceButton, this, &SceneEditOption::on_reduceButton_pressed);
    // The size display may move items: never inside the scene's own repaint.
    if (scene)
        connect(scene, &PicScene::showTextWidthHeight, f, &FormScenedlg::reset_showTextWidthHeight,
                Qt::QueuedConnection);

    f->move(0, 270);
    f->Layout_ToNew();
    f->show();
}

// Swaps the option stack and the scene form. The choice rests on the object name of the current
// page and on editMode being 2; index is only logged. Until the form exists nothing is swapped, so
// page changes during start-up have no effect.
void SceneEditOption::onStackedWidgetOptionCurrentChanged(int index)
{
    QWidget *page = stackedWidgetOption ? stackedWidgetOption->currentWidget() : nullptr;
    qDebug() << "index=" << index << ", objectName=" << (page ? page->objectName() : QString());
    if (!m_sceneForm)
        return;
    const bool sceneMode = sysPara && sysPara->para.editMode == 2;
    if (page && page->objectName() == QLatin1String("senceEditOption") && sceneMode) {
        if (scene)
            scene->setIsdrawBackground(true);
        stackedWidgetOption->hide();
        m_sceneForm->Layout_ToNew();
        m_sceneForm->show();
    } else {
        // Outside the scene page the background is switched off and the form goes back to its
        // default layout; entering the page again reverses both.
        if (scene)
            scene->setIsdrawBackground(false);
        if (stackedWidgetOption)
            stackedWidgetOption->show();
        m_sceneForm->hide();
        m_sceneForm->Layout_ToDefault();
    }
}

void SceneEditOption::onInkJetPrinterCurrentChanged(int index)
{
    if (sysPara && sysPara->para.editMode == 2)
        onStackedWidgetOptionCurrentChanged(index != 0 ? 0 : 1);
}

// The background goes off before the signal, so a directly connected preview renders the scene
// without it. It comes back when onStackedWidgetOptionCurrentChanged next finds the scene page in
// scene mode.
void SceneEditOption::on_previewButton_pressed()
{
    if (scene)
        scene->setIsdrawBackground(false);
    emit previewScene();
}

void SceneEditOption::on_enlargeButton_pressed()
{
    if (auto *v = qobject_cast<MyView *>(view))
        v->ZoomOut();
}

void SceneEditOption::on_reduceButton_pressed()
{
    if (auto *v = qobject_cast<MyView *>(view))
        v->ZoomIn();
}

void SceneEditOption::on_openfileButton_pressed()
{
    if (scene)
        scene->clearSelection();
    m_fileDialog->refreshListView(fileKind);
    m_fileDialog->exec();
}

void SceneEditOption::on_saveAsButton_pressed()
{
    if (scene)
        scene->clearSelection();
    // Drops every receiver of saveFile and then connects this object alone, so one confirmed name
    // leads to one save, however often the dialog has been opened.
    disconnect(m_saveDialog, &DialogSaveFile::saveFile, nullptr, nullptr);
    connect(m_saveDialog, &DialogSaveFile::saveFile, this, &SceneEditOption::onSaveASFile);
    m_saveDialog->refreshListView(fileKind);
    // show() returns at once, unlike the exec() of the open dialog. Nothing is saved when this
    // method returns; onSaveASFile does it once the dialog reports a name.
    m_saveDialog->show();
    m_saveDialog->setEnterFileName(QString());
}

// QGraphicsScene::clear() deletes the items, so a PicTextItem pointer kept from before this call
// is no longer valid. currentPath stays as it is; the callers set or clear it themselves.
void SceneEditOption::clearScene()
{
    if (!scene)
        return;
    scene->clear();
    if (view)
        view->viewport()->update();
    writeHiddenModeByte(sysPara);
}

void SceneEditOption::on_newfileButton_pressed()
{
    if (!maybeSave())
        return;
    clearScene();
    currentPath.clear();
    emit fileNameChanged(QString());
}

// Returns true when the caller may discard the scene. A path starting with ":/" is a read-only Qt
// resource, so there is nothing to ask about.
bool SceneEditOption::maybeSave()
{
    if (currentPath.startsWith(QLatin1String(":/")))
        return true;
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const int answer = MessageBoxService::showCustom(nullptr, MessageBoxService::Information, tr("提示"),
                                                     tr("文档已经改变，是否保存?"),
                                                     {tr("保存"), tr("放弃保存"), cancel}, 0);
    // Answer 0 is the save button, 1 is discard, and anything else counts as cancel. Saving
    // returns false because a scene without a path only opens the save-as dialog here; clearing it
    // now would lose the items before they are written. The user starts the new file again
    // afterwards.
    if (answer == 0) {
        on_saveButton_pressed();
        return false;
    }
    return answer == 1;
}

void SceneEditOption::on_addButton_pressed()
{
    if (!scene)
        return;
    // The new item must be the only one selected, because on_EditItemButton_pressed finds its item
    // through the selection. It joins the scene first, as placeNewItem works on an item of the
    // scene.
    scene->clearSelection();
    auto *item = new PicTextItem;
    scene->addItem(item);
    scene->placeNewItem(item, view);
    item->setSelected(true);
    on_EditItemButton_pressed();
}

void SceneEditOption::on_EditItemButton_pressed()
{
    if (!scene)
        return;
    // Ends up as the first text item of the selection. Each object that is not a text item sets it
    // back to null, so a selection without text items leaves the method at the check below.
    PicTextItem *item = nullptr;
    for (QGraphicsItem *i : scene->selectedItems())
        if ((item = asPicTextItem(i)))
            break;
    if (!item)
        return;
    if (textEdit) {
        const QString html = item->toHtml();
        textEdit->setHtml(html);
        Doc::loadPictures(textEdit->document(), html);
    }
    emit editItemMode();
    if (stackedWidgetText)
        stackedWidgetText->setCurrentIndex(0);
    // A change of page fires currentChanged, and through it onStackedWidgetOptionCurrentChanged
    // swaps the form and the option stack.
    if (stackedWidgetOption)
        stackedWidgetOption->setCurrentIndex(0);
    // Reduces a multiple selection to the edited item. onEditItemDone writes the editor's HTML
    // into every selected text item, so without this step the others would be overwritten with the
    // same text.
    scene->clearSelection();
    item->setSelected(true);
}

// Second half of an edit: brings back the scene pages, then copies the editor's HTML into the
// selected text items. The selection must still be the one on_EditItemButton_pressed left.
void SceneEditOption::onEditItemDone()
{
    if (stackedWidgetText)
        stackedWidgetText->setCurrentIndex(3);
    if (stackedWidgetOption)
        stackedWidgetOption->setCurrentIndex(1);
    if (!scene)
        return;
    const QString html = textEdit ? textEdit->document()->toHtml() : QString();
    for (QGraphicsItem *i : scene->selectedItems()) {
        PicTextItem *item = asPicTextItem(i);
        if (!item)
            continue;
        if (sysPara)
            item->setLetterSpacing(sysPara->para.charSpace);
        item->setItemHtml(html);
        onSceneAccepted(item);
    }
}

void SceneEditOption::on_delButton_pressed()
{
    if (!scene)
        return;
    // selectedItems() returns a list of its own, so removing items does not disturb the loop.
    // removeItem() passes ownership back to the caller, hence the delete.
    for (QGraphicsItem *item : scene->selectedItems()) {
        scene->removeItem(item);
        delete item;
    }
}

void SceneEditOption::onSceneAccepted(PicTextItem *item)
{
    if (!item || !sysPara)
        return;
    QTextDocument *doc = item->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignTop);
        format.setTopMargin(-1.0);
        // The bottom margin is one less than the line space: a lineSpace of 3 gives 2.0, and 0
        // gives -1.0, which pulls the next block closer.
        format.setBottomMargin(double(sysPara->para.lineSpace) - 1.0);
        // textCursor() returns a copy, so the changed cursor is set back on the item.
        // setPosition() drops any selection, so the format reaches this block only.
        QTextCursor cursor = item->textCursor();
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        item->setTextCursor(cursor);
    }
    item->setLetterSpacing(sysPara->para.charSpace);
    sysPara->saveParaToFile();
}

// --- scene file --------------------------------------------------------------------------

void SceneEditOption::saveFile()
{
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening or
    // writing fails, the earlier scene file stays intact and the failure is logged.
    QSaveFile file(PanelPaths::resolve(currentPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << QStringLiteral("Cannot write file %1(%2).").arg(currentPath, file.errorString());
        return;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeComment(QString::fromLatin1(SceneComment));
    xml.writeDTD(QString::fromLatin1(SceneDtd));
    xml.writeStartElement(QStringLiteral("ZQfiles"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    for (PicTextItem *item : textItems(scene)) {
        xml.writeStartElement(QStringLiteral("ZQfile"));
        // Six significant digits are kept, so a position of 1234.567 is stored as 1234.57.
        xml.writeTextElement(QStringLiteral("pointer_x"), QString::number(item->pos().x(), 'g', 6));
        xml.writeTextElement(QStringLiteral("pointer_y"), QString::number(item->pos().y(), 'g', 6));
        xml.writeTextElement(QStringLiteral("Condition"), QString::number(item->Condition ? 1 : 0));
        xml.writeTextElement(QStringLiteral("CatchStartValue"), QString::number(item->CatchStartValue));
        xml.writeTextElement(QStringLiteral("CatchValue"), QString::number(item->CatchValue));
        // A fixed text; the item's HTML follows as CDATA beside this element. The CDATA must stay
        // last, because parseZqfile creates the item on reaching it, from the values read so far.
        xml.writeTextElement(QStringLiteral("html_src"), QStringLiteral("my_src"));
        xml.writeCDATA(item->toHtml());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!file.commit())
        qDebug() << QStringLiteral("Cannot write file %1(%2).").arg(currentPath, file.errorString());
}

void SceneEditOption::storeCurrentMessage()
{
    if (!sysPara)
        return;
    sysPara->paraFileName = currentPath;
    sysPara->setLastMessagePath(currentPath);
}

void SceneEditOption::onSaveASFile(QString filename, bool)
{
    qDebug() << filename;
    currentPath = filename;
    // A name such as "label" becomes "label.xml"; onFileOpen ignores files without this ending.
    if (!currentPath.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        currentPath += QLatin1String(".xml");
    saveFile();
    storeCurrentMessage();
    emit fileNameChanged(Doc::fileName(currentPath));
}

void SceneEditOption::on_saveButton_pressed()
{
    if (scene)
        scene->clearSelection();
    if (currentPath.isEmpty()) {
        qDebug() << "xml file null";
        on_saveAsButton_pressed();
        return;
    }
    if (scene)
        scene->update();
    saveFile();
    storeCurrentMessage();
    emit fileNameChanged(Doc::fileName(currentPath));
}

void SceneEditOption::onFileOpen(QString filePath, bool)
{
    if (!filePath.endsWith(QLatin1String(".xml")))
        return;
    // Only scene files of the two document folders are read.
    const QString path = Doc::documentPath(filePath);
    if (path.isEmpty()) {
        qWarning() << "not a scene file of the document folders:" << filePath;
        return;
    }
    QFile file(PanelPaths::resolve(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // The old scene is cleared only after the file has been opened, so a refused or unreadable
    // path leaves drawing and currentPath as they were. In image mode neither is touched.
    if (!imageMode) {
        currentPath = path;
        clearScene();
    }

    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("ZQfiles")) {
            if (xml.attributes().hasAttribute(QStringLiteral("Version")))
                xml.attributes().value(QStringLiteral("Version"));
            // One call reads to the end of the document and creates all items, so this loop then
            // ends too.
            parseZqfile(xml);
        }
    }
    file.close();
    if (imageMode)
        return;
    if (sysPara) {
        sysPara->paraFileName = path;
        sysPara->loadParaFromFile();
        sysPara->setLastMessagePath(path);
    }
    emit fileNameChanged(Doc::fileName(currentPath));
    // Runs after loadParaFromFile, so the items get the spacing settings in force now, not those
    // that applied while they were parsed.
    for (PicTextItem *item : textItems(scene))
        onSceneAccepted(item);
}

// Collects fields in local variables and builds an item at each CDATA section. For pointer_x 10,
// pointer_y 20, Condition 1 and CatchValue 9, the item lands at (10, 20) with Condition 1,
// CatchValue 9 and, with no CatchStartValue given, -1. An XML error ends the reading; items
// already added remain.
void SceneEditOption::parseZqfile(QXmlStreamReader &xml)
{
    double x = 0, y = 0;
    quint8 condition = 0;
    qint32 catchStart = -1, catchValue = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == QLatin1String("pointer_x")) {
                // An empty pointer_x yields an end tag here and leaves x unchanged, whereas
                // readElementText() below turns an empty pointer_y into 0.
                if (xml.readNext() == QXmlStreamReader::Characters)
                    x = xml.text().toString().toDouble();
            } else if (name == QLatin1String("pointer_y")) {
                y = xml.readElementText().toDouble();
            } else if (name == QLatin1String("Condition")) {
                condition = xml.readElementText().toInt() != 0 ? 1 : 0;
            } else if (name == QLatin1String("CatchStartValue")) {
                catchStart = xml.readElementText().toInt();
            } else if (name == QLatin1String("CatchValue")) {
                catchValue = xml.readElementText().toInt();
            }
        } else if (token == QXmlStreamReader::Characters && xml.isCDATA()) {
            const QString refusal = MessageLayoutBound::refusal(xml.text().toString());
            if (!refusal.isEmpty()) {
                // An item whose layout would cost more than a print can show is left out.
                qWarning().noquote() << "scene item left out:" << refusal;
                xml.readNext();
                // Resets the fields as after a created item; otherwise the next item, if it lacks
                // these tags, would take over the values of the one left out.
                condition = 0;
                catchStart = catchValue = -1;
                continue;
            }
            auto *item = new PicTextItem;
            (imageMode ? m_imageScene : static_cast<QGraphicsScene *>(scene))->addItem(item);
            if (sysPara)
                item->setLetterSpacing(sysPara->para.charSpace);
            item->setPos(x, y);
            item->Condition = condition;
            item->CatchStartValue = catchStart;
            item->CatchValue = catchValue;
            QString html = xml.text().toString();
            // Pictures of a file keep their markers; only a scene opened for editing gets the
            // remote fields filled in.
            if (!imageMode && sysPara && sysPara->status.remoteTextFlag)
                html = replaceRemoteMarkers(html);
            item->setItemHtml(html);
            xml.readNext();
            condition = 0;
            catchStart = catchValue = -1;
        }
        if (xml.hasError())
            return;
    }
}

// Fills in at most one field per item: the first group whose marker or QR picture occurs decides,
// and the method returns. With the fields {"A", "B<1"}, "#2222" becomes "B&lt;1", while "#3333"
// has no third field and the HTML comes back unchanged.
QString SceneEditOption::replaceRemoteMarkers(const QString &html)
{
    static const char *const marks[] = {"#1111", "#2222", "#3333"};
    for (int g = 0; g < 3; ++g) {
        const QString mark = QString::fromLatin1(marks[g]);
        const QString picture = QStringLiteral("modbusQR#0%1.bmp").arg(g + 1);
        const QString tag = QStringLiteral("<img src=\"/home/dov/doc/%1\" />").arg(picture);
        const bool hasMark = html.contains(mark);
        if (!hasMark && !html.contains(tag))
            continue;
        if (stringListRecive.size() < g + 1)
            return html;
        QString out = html;
        const QString field = stringListRecive.at(g);
        if (hasMark) {
            // Remote text becomes item text, never markup.
            out.replace(mark, field.toHtmlEscaped());
        } else {
            // Emitted before the HTML is returned, so a directly connected receiver can produce
            // the picture before the item loads it. The numbered name, such as modbusQR#01.bmp,
            // then gives way to the common modbusQR.bmp.
            emit generateQRCode(field);
            out.replace(picture, QStringLiteral("modbusQR.bmp"));
        }
        return out;
    }
    return html;
}

// Renders a scene file to a picture by way of the hidden scene. imageMode must be set around
// onFileOpen and reset at the end, or the next normal open would fill the hidden scene instead of
// the edited one.
void SceneEditOption::onCreateSceneImage(QString filePath)
{
    imageMode = true;
    m_imageScene->clear();
    onFileOpen(filePath, false);
    m_imageScene->clearSelection();
    const QRectF rect = m_imageScene->itemsBoundingRect();
    // Fractions are cut off, so a width of 120.7 gives 120 pixels. An empty scene, as after a
    // refused file, still gives a valid image of 1 x 1.
    QImage image(qMax(1, int(rect.width())), qMax(1, int(rect.height())), QImage::Format_ARGB32);
    // White with alpha 0, so areas without items are transparent in the PNG.
    image.fill(0x00FFFFFF);
    {
        // The inner scope destroys the painter before image.save(), so painting has ended when the
        // image is written. The empty target rectangle means the whole image.
        QPainter painter(&image);
        m_imageScene->render(&painter, QRectF(), rect, Qt::KeepAspectRatio);
    }
    image.save(PanelPaths::homeFile(QStringLiteral("printSceneView.png")), "PNG");
    imageMode = false;
}
