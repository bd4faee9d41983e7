#pragma once

#include <QString>
#include <QWidget>

class DialogSaveFile;
class MyFileDialog;
class QKeyEvent;
class Ui_ZkEdit;
class zkWidget;

// The pattern editor page (tab "图案编辑"): small black-and-white pictures drawn dot by dot,
// grown, cut, inverted, opened, imported and saved as JPEG patterns in the document folder.
// It touches no parameters. GUI thread only.
class ZkEdit : public QWidget {
    Q_OBJECT
public:
    explicit ZkEdit(QWidget *parent = nullptr);
    ~ZkEdit() override;

    zkWidget *grid() const;
    DialogSaveFile *saveDialog() const { return m_saveDialog; }
    MyFileDialog *openDialog() const { return m_openDialog; }
    QString path() const { return currentPath; }

public slots:
    void on_pushButtonNew_pressed();
    void on_pushButtonOpen_clicked();
    void on_pushButtonImport_clicked();
    void onOpenFIle_select();
    void on_pushButtonSave_clicked();
    void on_pushButtonSaveAs_clicked();
    void onSaveASFile(QString fileName, bool Flag);
    void on_pushButtonUp_pressed();
    void on_pushButtonDown_pressed();
    void on_pushButtonLeft_pressed();
    void on_pushButtonRight_pressed();
    void on_pushButtonEnsure_pressed();
    void on_pushButtonEnlarge_pressed();
    void on_pushButtonReduce_pressed();
    void enableSaveButton(int w, int h);
    void oncheckboxExpandClicked(bool checked);
    void oncheckboxTrimPicClicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void move(int dx, int dy);
    void showScale();
    void openDialogFor(bool import);
    void prepareSaveDialog(const QString &title);

    Ui_ZkEdit *ui;
    DialogSaveFile *m_saveDialog = nullptr;
    MyFileDialog *m_openDialog = nullptr;
    QString currentPath;
    bool newPending = false;
    bool importMode = false;
};
