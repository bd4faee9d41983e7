#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <functional>

class PrintTextDisplay;
class QLabel;
class QStackedWidget;
class QTextDocument;
class QTextEdit;
class QWidget;
class SysPara;
struct vars_t;

// Turns the current message into print data: the text document of the main screen's editor
// is drawn into an image 52 rows high; marker-coloured pixels anchor the variables, codes and
// date elements, dark pixels become dots. The variable markers are paired with the digit tags
// of the document's HTML (type, digits, size), the placeholders' own dots are cleared, the
// glyph strips are built, the date and code records completed, and the preview is sized.
// In dot-picture mode the picture widget fills the print data instead. GUI thread only.
class TextRenderer {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // What a render reaches on the main screen. Every member may be left empty.
    struct Screen {
        QTextEdit *editor = nullptr;            // the message (text mode)
        PrintTextDisplay *preview = nullptr;
        QStackedWidget *textPages = nullptr;    // switched to previewPage at the end
        QWidget *previewPage = nullptr;
        QLabel *sizeLabel = nullptr;            // "[ r行 x c列 ]"
        QWidget *dialogParent = nullptr;
        bool *busy = nullptr;                   // set while a render runs
        std::function<void()> textChanged;      // the text widget's change handling
        std::function<void(char)> drawDate;     // draws date element 1, 2 or 3 into the buffer
        std::function<void(int)> drawCodes;     // draws every code record (1: and shows the preview)
        std::function<void()> dotPicture;       // dot-picture mode: the picture widget's print data
    };

    // What a pixel of a drawn message stands for.
    enum Marker {
        Transparent,        // alpha below 0x80: nothing
        Digit,              // digit variable (vars_t)
        DataMatrix,         // code records, types 0, 1, 2
        QrCode,
        Barcode,
        Expiry,             // date records
        CurrentDate,
        Shift,
        Dot,
        Blank,
    };
    static Marker classify(QRgb argb);

    enum : int {
        ImageRows = 52,         // height of the drawn message
        ScanRows = 40,          // rows looked at
        MaxVariables = 8,
        MaxCodes = 4,
        MaxHeight = 39,
        HiddenBlockAddr = 0xA4B0,
    };

    // Tag of a digit variable as the editor exports it; groups: folder, type with font decade,
    // digits (n or n*100+75 bold), width, height.
    static const char *const DigitTagPattern;
    // Tag of a code or date element; groups: folder, picture name, width, height.
    static const char *const ElementTagPattern;

    TextRenderer(SysPara *store, Screen screen);

    // The whole render by edit mode (0 text, 1 dot picture). Nothing without a store.
    void render();

    // Steps, also used by the scene renderer.
    // Columns of the buffer in use (7999 long, 3999 short).
    int columnLimit() const;
    // Clears the counts, the buffer in use, the date presence flags and the positions of
    // the expiry and current-date records.
    void clearPrintData();
    // The document drawn into an ARGB32 image cols x 52 on transparent white.
    static QImage drawDocument(QTextDocument *doc, int cols);
    // Marker scan of rows 0-39 (text-message colours). Returns the digit markers seen (J);
    // markerRows receives the highest marker row + 1 (M).
    int scanMarkers(const QImage &image, int cols, int *markerRows);
    // Pairs variable records in document order with the digit tags of html. romanShift moves
    // "Roman" variables up three rows (text messages). Returns the tags paired.
    int pairVariables(const QString &html, bool romanShift);
    // One digit tag into one record (steps of the pairing), clearing the placeholder's dots.
    void fillVariable(vars_t &v, int digitsField, int type, int width, int height, bool romanShift);
    // Every code record takes the size of the 2-D code options. Returns the records completed.
    int searchQrVar();
    // Completes the date records from the element tags of html and draws them.
    // Returns the elements found (at most maxFound). resetTypes clears the three records'
    // types first (a scene walks its items one by one and clears them once).
    int searchExpiryVar(const QString &html, int maxFound = 3, bool resetTypes = true);
    // Height of the message from its lowest dot and the markers.
    void fitHeight(int cols, int markerRows);
    // Codes, alternate rows, preview size and the size label.
    void finish();

    // The size label text for rows and columns.
    static QString sizeText(int rows, int cols);

private:
    void renderText();
    void warning(const QString &text);

    SysPara *m_store;
    Screen m_screen;
};
