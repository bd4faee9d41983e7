#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <atomic>

class QWidget;
class SysPara;
struct QrVar;

// What the barcode element and the 2-D code element share: the remote-content flag, the
// record texts, the element pictures in the document folder, and the transfer of a code
// image into the print buffer at its code record.
class CodeElement {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Set while a code made from remote content waits to be saved as the fixed remote picture;
    // the Modbus service sets the same flag (remoteFlag) on a code update.
    static bool remotePending();
    static void setRemotePending();
    static void clearRemotePending();
    static std::atomic<quint8> &remoteFlag();

    static const char *const DocFolder;     // "/home/dov/doc/"
    static const char *const RemotePicture; // "/home/dov/doc/modbusQR.bmp"

    // A text field of a record: NUL-terminated UTF-8, at most size - 1 bytes, never cut
    // inside a character; the rest of the field is zeroed.
    static void setText(char *field, int size, const QString &text);
    static QString text(const char *field, int size);

    // Panel path of an element picture named from code content: the name's separators
    // removed, the base name kept inside the document folder. Empty when nothing usable is left.
    static QString docPicture(const QString &name);
    // Saves a picture (BMP by the suffix) atomically; false for a null image or a failed write.
    static bool savePicture(const QImage &image, const QString &panelPath);

    // The remote picture. The picture as the file holds it (a BMP) stays in memory for the
    // document that shows it; the file is written atomically at once, or by the save worker
    // when the caller runs in the background (the control tick). False for a null image or,
    // when written at once, a failed write.
    static bool saveRemotePicture(const QImage &image);
    // No remote picture: the file goes (by the save worker in the background) and the one in
    // memory is dropped.
    static void removeRemotePicture();
    // The remote picture last saved, as read back from its file; null when none.
    static QImage remotePicture();

    // Writes image into the print buffer in use at code record rec: image column x goes to
    // print column startColPos + x (+ 2x in double width), image row y to row
    // max(0, endRowPos - height) + y; a dot is set for an exactly opaque black pixel and cleared
    // otherwise. Nothing is written outside the buffer (columns past its end, rows from 40 on).
    // A null image clears the record's box instead, so no stale code prints there.
    // Returns the columns written from the image (0 for a null image).
    static int writeToBuffer(SysPara *sp, const QImage &image, const QrVar &rec);
    // Top row the image takes at the record.
    static int topRow(const QrVar &rec, int imageHeight);

    // A code that cannot be encoded: a warning box in a dialog, a run-status line on the
    // print road (repeated only when the text changes).
    static void reportFailure(QWidget *parent, const QString &text, bool interactive);
};
