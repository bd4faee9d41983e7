/*
 * Turns Qt's file dialog into a read-only chooser that shows panel paths while it works on host
 * paths. PanelPaths translates both ways: resolve() on the way in, panelPathOf() on the way out,
 * where a null string marks a folder outside the panel root. Changes in the "look in" list's model
 * run showPanelFolders(), which relabels or drops entries; entering a folder runs
 * keepInsideRoot().
 */
#include "input/MyFileDialog.h"

#include "platform/PanelPaths.h"

#include <QComboBox>
#include <QDir>
#include <QUrl>

namespace {

// The role under which the chooser's folder lists keep each entry's URL.
constexpr int UrlRole = Qt::UserRole + 1;

} // namespace

MyFileDialog::MyFileDialog(QWidget *parent) : QFileDialog(parent, QString(), QString(), QString())
{
    // The combo box looked up below belongs to Qt's own widget dialog; a native dialog would have
    // none to relabel.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::Accept, tr("确定"));
    setViewMode(QFileDialog::Detail);
    setOption(QFileDialog::ReadOnly, true);
    setSidebarUrls({QUrl::fromLocalFile(PanelPaths::resolve("/home/dov/doc/"))});
    setFixedSize(size());
    // Found by the object name Qt gives it. If the lookup fails, lookIn stays null and
    // showPanelFolders() returns at once.
    if ((lookIn = findChild<QComboBox *>(QStringLiteral("lookInCombo")))) {
        QAbstractItemModel *folders = lookIn->model();
        connect(folders, &QAbstractItemModel::rowsInserted, this, &MyFileDialog::showPanelFolders);
        connect(folders, &QAbstractItemModel::dataChanged, this, &MyFileDialog::showPanelFolders);
        connect(folders, &QAbstractItemModel::modelReset, this, &MyFileDialog::showPanelFolders);
    }
    connect(this, &QFileDialog::directoryEntered, this, &MyFileDialog::keepInsideRoot);
}

void MyFileDialog::showPanelFolders()
{
    // The "look in" list as the panel sees it: each folder by its panel path, nothing above
    // the panel root (no host folder, not the host's computer).
    if (!lookIn || relabelling)
        return;
    // Setting an item's text or tooltip emits dataChanged, which is connected to this very method;
    // the flag stops that re-entry.
    relabelling = true;
    // Runs from the end so that removing entry i leaves the indexes still to be visited unchanged.
    for (int i = lookIn->count() - 1; i >= 0; --i) {
        const QUrl url = lookIn->itemData(i, UrlRole).toUrl();
        if (!url.isValid() || url.isEmpty())
            continue;   // the separator before the history
        // A URL of just "file:" counts as local but has an empty path, so it gets the null string
        // too and is removed below.
        const QString panel = url.isLocalFile() && !url.toLocalFile().isEmpty()
                                  ? PanelPaths::panelPathOf(url.toLocalFile())
                                  : QString();
        if (panel.isNull()) {
            lookIn->removeItem(i);
            continue;
        }
        if (lookIn->itemText(i) != panel)
            lookIn->setItemText(i, panel);
        if (lookIn->itemData(i, Qt::ToolTipRole).toString() != panel)
            lookIn->setItemData(i, panel, Qt::ToolTipRole);
    }
    if (!PanelPaths::root().isEmpty())
        lookIn->setToolTip(PanelPaths::panelPathOf(directory().absolutePath()));
    relabelling = false;
}

void MyFileDialog::keepInsideRoot(const QString &directory)
{
    // The folder has already been entered when the signal arrives, so this moves back out of it
    // instead of blocking the step.
    if (PanelPaths::panelPathOf(directory).isNull())
        setDirectory(PanelPaths::home());
}

void MyFileDialog::showFileDialog(QString title, QString directory, QString filter)
{
    setNameFilter(filter);
    setDirectory(PanelPaths::resolve(directory));
    setWindowTitle(title);
    setViewMode(QFileDialog::Detail);
    // show() alone would leave a minimized window minimized, so that state is exchanged for
    // maximized.
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    showPanelFolders();
    // MyInputMethod brings up a panel for a focused text field, so the chooser gives up its focus
    // once it is shown.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}
