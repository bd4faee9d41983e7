#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTextDocument;

// A text message file: the editor's rich text stored as HTML (".html") or plain text (".txt")
// in /home/dov/doc/ or /udisk/doc/. Variables and code elements are placeholder pictures
// from the resource tree; their path and size carry kind, digits, font and bold state.
// This class builds the placeholder tags, reads and writes the files and brings the tags of
// an opened file to the current form. GUI thread only.
class TextMessageDocument {
public:
    static const char *const LocalFolder;   // "/home/dov/doc/"
    static const char *const StickFolder;   // "/udisk/doc/"

    // --- placeholder tags, as the panel inserts them -----------------------------------------
    // Digit variable: picture of the type's folder, code step = type + font decade.
    static QString digitTag(int type, int digitsField, int height, int width, int code);
    static QString expiryTag(int code, int variant, int height, int width);
    static QString curDateTag(int code, int variant, int height, int width);
    static QString shiftTag(int variant, int height, int width);
    // Code element from the code dialog: folder 9 DataMatrix, 10 QR code, 11 barcode.
    static QString codeTag(int folder, int height, int width);
    // Barcode from the barcode dialog; picture BARV<name>.
    static QString barcodeTag(int height, int width, int name);
    // A picture file as a message, and an element picture of the main screen's code dialog.
    static QString pictureTag(const QString &path);
    static QString elementPictureTag(const QString &path, int height, int width);

    // Font decade of a digit variable by the family text (SerifL 20, SerifR 40, bangla 30,
    // osmertF 50, Roman 60, else 0); date code of a date element (bangla 10, osmertF 20,
    // Roman 30, else 0).
    static int fontDecade(const QString &family);
    static int dateCode(const QString &family);
    // Date format of an index 0-14 (the print settings' date format); empty otherwise.
    static QString dateFormat(int index);
    // Dot-height class of a size: 5, 7, 9, 12, 16, 24 or 32.
    static int dotHeightClass(int size);

    // --- normalisation of an opened file ---------------------------------------------------
    // What the passes need of the panel. bold: the panel's Bold box, checked by the passes
    // when they meet a bold tag, and read by the width functions.
    struct Metrics {
        bool bold = false;
        int charSpace = 0;
        bool doubleWidth = false;
        // Both take the height a tag carries (its number height + 1).
        std::function<int(int tagHeight, bool bold)> singleDigitWidth;
        std::function<int(int tagHeight, int kind, bool bold)> dateVarWidth;   // kind 1 expiry, 2 production
    };
    // The four passes in order: old digit tags get their code step, digit widths, production
    // dates, expiry dates.
    static void normalise(QString &html, Metrics &m);
    static void addCodeSteps(QString &html, const QString &pattern);
    static void updateDigitWidths(QString &html, const QString &pattern, Metrics &m);
    static void updateDateWidths(QString &html, const QString &pattern, int kind, Metrics &m);
    static const char *const OldDigitPattern;
    static const char *const DigitPattern;
    static const char *const CurDatePattern;
    static const char *const ExpiryPattern;

    // --- files -----------------------------------------------------------------------------
    // The panel path of a message or picture in one of the two document folders, or "" when
    // the path leaves them (other folder, "..", no name).
    static QString documentPath(const QString &panelPath);
    static bool isStickPath(const QString &panelPath);
    static QString fileName(const QString &panelPath);

    // Largest message file that is opened: far more than the columns a print can hold, and
    // small enough to be laid out without stalling the control tick.
    static constexpr qint64 MaxFileSize = 64 * 1024;
    static bool tooLarge(const QString &panelPath);
    // Reads a message file as text in the character set it declares (Latin-1 when none).
    // A message from the stick takes its pictures from the stick. False when unreadable or
    // larger than MaxFileSize.
    static bool read(const QString &panelPath, QString *html);
    // Writes the document as HTML, or as plain text for ".txt" (any case). The old file is
    // replaced whole or not at all.
    static bool write(QTextDocument *doc, const QString &panelPath);

    // File names of pictures of the stick folder in the HTML (letters, digits, '_', '.').
    static QStringList stickPictures(const QString &html);
    // The same HTML with the stick folder's pictures taken from the local folder.
    static QString localisePictures(const QString &html);
    // Makes the pictures that the HTML names by panel path visible in the document (their
    // files lie under the panel root).
    static void loadPictures(QTextDocument *doc, const QString &html);
};
