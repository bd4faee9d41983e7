/*
 * Configures a Qt file dialog once in the constructor; showFileDialog() then shows it without
 * waiting for the choice. Each directory the user enters is passed to keepInsideRoot(), which
 * sends the dialog back to the home folder when it lies outside the root.
 */
#include "platform/MyFileDialog.h"

#include "platform/PanelPaths.h"

#include <QDir>
#include <QUrl>

MyFileDialog::MyFileDialog(QWidget *parent) : QFileDialog(parent, QString(), QString(), QString())
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::Accept, tr("确定"));
    setViewMode(QFileDialog::Detail);
    setOption(QFileDialog::ReadOnly, true);
    setSidebarUrls({QUrl::fromLocalFile(PanelPaths::resolve("/home/dov/doc/"))});
    setFixedSize(size());
    connect(this, &QFileDialog::directoryEntered, this, &MyFileDialog::keepInsideRoot);
}

void MyFileDialog::keepInsideRoot(const QString &directory)
{
    const QString root = PanelPaths::root();
    if (root.isEmpty())
        return;
    const QString clean = QDir::cleanPath(QDir(directory).absolutePath());
    // With root /a/panel, the added slash keeps /a/panel2 from passing as inside.
    if (clean != root && !clean.startsWith(root + "/"))
        setDirectory(PanelPaths::home());
}

void MyFileDialog::showFileDialog(QString title, QString directory, QString filter)
{
    setNameFilter(filter);
    setDirectory(PanelPaths::resolve(directory));
    setWindowTitle(title);
    setViewMode(QFileDialog::Detail);
    // A minimized dialog would stay minimized on show(), so that flag is swapped for maximized and
    // the other state bits are kept.
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}
