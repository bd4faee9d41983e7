#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

namespace Ui {
class DialogFileOperation;
}

// The message file list: the local document folder or the stick's, with preview,
// open, insert, export, import and delete. Paths handed out are panel paths
// ("/home/dov/doc/name", "/udisk/doc/name"); owners resolve them.
class DialogFileOperation : public QDialog {
    Q_OBJECT
public:
    explicit DialogFileOperation(QWidget *parent = nullptr);
    ~DialogFileOperation() override;

    void refreshListView(int mode);
    void modbus_openfile(QString path);

    // Panel folder of the current view, ending in "/".
    QString currentFolder() const;

    int listMode = 4;

signals:
    void openFile(QString filePath, bool insertFlag);
    // Asks the owner to render a scene file into "./printSceneView.png" for the preview.
    void createSceneImage(QString filePath);

public slots:
    void on_listViewFile_entered(const QModelIndex &index);
    void on_listViewFile_clicked(const QModelIndex &index);
    void on_pushButtonLast_pressed();
    void on_pushButtonNext_pressed();
    void on_pushButtonOpen_clicked();
    void on_pushButtonInsert_clicked();
    void on_pushButtonExport_pressed();
    void on_pushButtonImport_pressed();
    void on_pushButtonDelAll_pressed();
    void on_pushButtonDelFile_pressed();
    void on_radioButtonLocal_released();
    void on_radioButtonUdisk_released();
    void on_pushButtonExit_pressed();

private:
    void preview(const QModelIndex &index);
    void step(bool forward);
    void handOver(bool insertFlag);
    bool usbView() const;
    bool stickReady();

    Ui::DialogFileOperation *ui;
};
