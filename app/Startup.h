#pragma once

#include <QString>
#include <Qt>

class QTranslator;

// Interface font and translation chosen from the language file.
struct StartupLanguage {
    QString language;        // as read, "" when the file is missing
    QString fontFamily;
    int pixelSize;           // 0: keep the application font's size
    QString translationFile; // relative to the working directory
    Qt::LayoutDirection direction = Qt::LeftToRight; // Farsi reads right to left
    // The toolkit's own texts in this language, beside the program; empty when the language
    // has none of its own or the translation file carries them (Chinese).
    QString toolkitFile;
};

class Startup {
public:
    static StartupLanguage chooseLanguage();
    // Sets the interface font and layout direction of the language, then loads its translation
    // into translator and installs it; false (nothing installed) when the file does not load.
    // toolkit, when given, takes the toolkit's texts of the language first, where there are any.
    static bool applyLanguage(const StartupLanguage &lang, QTranslator *translator, QTranslator *toolkit = nullptr);
};

// The program: start-up in the specified order, then the event loop.
int tarvelMain(int argc, char **argv);
