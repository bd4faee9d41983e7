#pragma once

#include <QFileDialog>
#include <QString>

class QComboBox;

// Read-only file chooser rooted at the document folder. Folders are given as panel
// paths; the selection (selectedFiles()) holds host paths under the panel root.
// Browsing never leaves the panel root, and the folder list names panel paths only.
class MyFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit MyFileDialog(QWidget *parent = nullptr);

    void showFileDialog(QString title, QString directory, QString filter);

private:
    void keepInsideRoot(const QString &directory);
    void showPanelFolders();

    QComboBox *lookIn = nullptr;
    bool relabelling = false;
};
