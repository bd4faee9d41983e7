#pragma once

#include <QString>
#include <QStringList>

class QListView;
class QTextEdit;

// List and preview of a document folder, shared by the file list and the save dialog.
class DocFolderView {
public:
    // Name filters of a list mode (0 texts and pictures, 1 pictures, 2 scenes, other: messages).
    static QStringList nameFilters(int mode, bool saveDialog);
    // Fills the view with a new, read-only model of the folder's plain files matching the
    // filters (case ignored); the previous model is freed. Returns the number of entries.
    static int fill(QListView *view, const QString &hostFolder, const QStringList &filters);
    // Row after stepping forward or back with wrap-around; -1 for an empty list.
    static int steppedRow(int row, int count, bool forward);
    // Text of the view's current entry ("" when none).
    static QString currentEntry(const QListView *view);
    // Selects and scrolls to a row.
    static void selectRow(QListView *view, int row);

    static bool isPicture(const QString &name);
    static void showPicture(QTextEdit *view, const QString &hostPath);
    // Shows a document file as rich text or plain text. In the stick's view the local
    // document folder of pictures in it is read as the stick's. Returns false (view
    // unchanged) when the file cannot be read.
    static bool showDocument(QTextEdit *view, const QString &hostPath, bool usbView);
    // Text of an HTML file in the character set its header names (Latin-1 when none).
    static QString decodeHtml(const QByteArray &data);
    // Panel paths of the document folders in HTML made into paths under the root.
    static QString resolveDocumentPaths(const QString &html);
};
