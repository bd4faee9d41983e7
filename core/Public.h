#pragma once

#include <QFont>
#include <QString>

// Small static utilities shared by the renderers and the pages.
class Public {
public:
    static QString getFontFamily(int pixelSize);
    static QString getFontFamily(int pixelSize, int code);
    static int getMinFontPixelSize();
    static int getAdjustedPixelSize(int size);
    static int derivePixelSizeFromHeight(int dots);
    static int getNumberHeight(const QFont &font);
    static int getType(int code);
    static QString DateToString(const char *date);
    static QString ReadLanguageName();
    static QString readLanguageType();

    // The language file "/home/dov/UseEn" under the root.
    static QString languageFilePath();
    static void resetHeightTable();   // tests: rebuild the digit-height table on next use
};
