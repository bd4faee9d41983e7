#pragma once

#include <QFileDialog>
#include <QString>

// Read-only file chooser rooted at the document folder. Folders are given as panel
// paths; the selection (selectedFiles()) holds host paths under the panel root.
// Browsing never leaves the panel root.
class MyFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit MyFileDialog(QWidget *parent = nullptr);

    void showFileDialog(QString title, QString directory, QString filter);

private:
    void keepInsideRoot(const QString &directory);
};
