#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

namespace Ui {
class DialogSaveFile;
}

// The save dialog: the document folder's list and preview, and a name to save under.
// saveFile() carries a panel path (folder + typed name, no extension added).
class DialogSaveFile : public QDialog {
    Q_OBJECT
public:
    explicit DialogSaveFile(QWidget *parent = nullptr);
    ~DialogSaveFile() override;

    void refreshListView(int mode);
    void setEnterFileName(QString name);
    void setTitleTxt(QString title);

    // Panel folder of the current view, ending in "/".
    QString currentFolder() const;

    int listMode = 4;

signals:
    void saveFile(QString filePath, bool Flag);

public slots:
    void on_listViewFile_entered(const QModelIndex &index);
    void on_listViewFile_clicked(const QModelIndex &index);
    void on_pushButtonLast_pressed();
    void on_pushButtonNext_pressed();
    void on_pushButtonSave_clicked();
    void on_radioButtonLocal_released();
    void on_radioButtonUdisk_released();
    void on_pushButtonExit_pressed();

private:
    void preview(const QModelIndex &index);
    void step(bool forward);

    Ui::DialogSaveFile *ui;
};
