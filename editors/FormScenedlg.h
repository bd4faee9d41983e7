#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class DialogFileOperation;
class PicScene;
class QGraphicsView;
class QLayout;
class QTextEdit;

namespace Ui {
class FormScenedlg;
}

// The button board of the graphic-scene edit mode, over the lower part of the main print
// screen: file and item buttons (carried out by the scene editor panel), zoom, preview, an
// arrow pad that moves the selected items dot by dot, First/Last selection and picture
// items. It keeps the message size label up to date and enlarges the scene view while shown.
class FormScenedlg : public QWidget {
    Q_OBJECT
public:
    explicit FormScenedlg(QWidget *parent = nullptr);
    ~FormScenedlg() override;

    void bindScene(PicScene *scene, QGraphicsView *view, QTextEdit *textEdit);
    void Layout_ToNew();
    void Layout_ToDefault();

    // Shows or hides every widget of a layout, nested layouts included.
    static void showQLayout(QLayout *layout, bool show);
    // The widget or layout of that object name inside a layout tree.
    static QObject *findChildAll(const QLayout *layout, const QString &name);

    DialogFileOperation *insertDialog() const { return m_insertDialog; }

public slots:
    void on_newfileButton_clicked();
    void on_openfileButton_clicked();
    void on_saveButton_clicked();
    void on_saveAsButton_clicked();
    void on_addButton_clicked();
    void on_EditItemButton_clicked();
    void on_delButton_clicked();
    void on_previewButton_clicked();
    void on_enlargeButton_clicked();
    void on_reduceButton_clicked();
    void on_KeyLeft_clicked();
    void on_KeyUp_clicked();
    void on_KeyRight_clicked();
    void on_KeyDown_clicked();
    void on_itemFirst_clicked();
    void on_itemLast_clicked();
    void on_insertImage_clicked();

    void reset_showTextWidthHeight();
    void adjustItemsPos(bool bMoveScrollBar);
    void adjustItemsPos();
    void adjustItemsPosFalse();
    void sceneRectChanged_timerHandler();
    void verticalScrollBar_valueChanged(int);
    void horizontalScrollBar_valueChanged(int);
    void onFileOpen(QString filePath, bool insertFlag);

signals:
    void addButton();
    void EditItemButton();
    void delButton();
    void newfileButton();
    void openfileButton();
    void saveButton();
    void saveAsButton();
    void previewButton();
    void enlargeButton();
    void reduceButton();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pressArrow(int key);
    void applyBoardLayout();
    void fitView();
    QWidget *namedWidget(const QString &name) const;

    Ui::FormScenedlg *ui;
    PicScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QTextEdit *textEdit = nullptr;
    QWidget *mainScreen = nullptr;
    QSize textStackMaxSize{-1, -1};
    QRect textStackRect, sceneViewerRect, viewRect;
    DialogFileOperation *m_insertDialog = nullptr;
    bool m_boardLayout = false;   // the board is shown: indicator rows give way
    bool m_rowsHidden = false;
};
