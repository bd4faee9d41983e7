#pragma once

#include "core/ParaSettingUI.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class DialogFileOperation;
class DialogSaveFile;
class FormScenedlg;
class PicScene;
class PicTextItem;
class QGraphicsScene;
class QGraphicsView;
class QStackedWidget;
class QTextEdit;
class QXmlStreamReader;

namespace Ui {
class SceneEditOption;
}

// Data fields of the last remote text in scene mode (the text split at ";"); the scene
// reader replaces the markers of a re-read scene by them while remoteTextFlag is set.
extern QStringList stringListRecive;

// Controller of the graphic-scene edit mode on the main print screen: new, open, save and
// save-as of scene files (.xml), add, edit and delete of items, zoom and print preview. It
// switches the main screen between the scene view with the scene form and the text editor
// while one item's text is edited. GUI thread only.
class SceneEditOption : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit SceneEditOption(QWidget *parent = nullptr);
    ~SceneEditOption() override;

    void bindSysPara(SysPara *p);
    void bindStackWidget(QStackedWidget *option, QStackedWidget *text);
    void bindScene(PicScene *scene, QGraphicsView *view, QTextEdit *textEdit);
    // Creates the scene form on the first call; later calls do nothing.
    void show_scene_new_dlg();
    void onInkJetPrinterCurrentChanged(int index);

    // Applies the text spacing settings to one item and saves the system record.
    void onSceneAccepted(PicTextItem *item);
    bool maybeSave();

    QString currentPath;
    bool imageMode = false;
    const int fileKind = 2;

    DialogFileOperation *fileDialog() const { return m_fileDialog; }
    DialogSaveFile *saveDialog() const { return m_saveDialog; }
    FormScenedlg *sceneForm() const { return m_sceneForm; }
    QGraphicsScene *imageScene() const { return m_imageScene; }

public slots:
    void onStackedWidgetOptionCurrentChanged(int index);
    void on_previewButton_pressed();
    void on_newfileButton_pressed();
    void on_openfileButton_pressed();
    void on_saveButton_pressed();
    void on_saveAsButton_pressed();
    void on_addButton_pressed();
    void on_EditItemButton_pressed();
    void on_delButton_pressed();
    void on_enlargeButton_pressed();
    void on_reduceButton_pressed();
    void onEditItemDone();

    void saveFile();
    void onSaveASFile(QString filename, bool Flag);
    void onFileOpen(QString filePath, bool insertFlag);
    void onCreateSceneImage(QString filePath);

signals:
    void previewScene();
    void editItemMode();
    void fileNameChanged(QString fileName);
    void generateQRCode(QString text);

private:
    void parseZqfile(QXmlStreamReader &reader);
    QString replaceRemoteMarkers(const QString &html);
    void storeCurrentMessage();
    void clearScene();

    Ui::SceneEditOption *ui;
    PicScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QPointer<QTextEdit> textEdit;
    QStackedWidget *stackedWidgetOption = nullptr;
    QStackedWidget *stackedWidgetText = nullptr;
    QGraphicsScene *m_imageScene = nullptr;
    DialogFileOperation *m_fileDialog = nullptr;
    DialogSaveFile *m_saveDialog = nullptr;
    FormScenedlg *m_sceneForm = nullptr;
};
