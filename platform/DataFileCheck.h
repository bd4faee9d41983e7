#pragma once

#include <QByteArray>

// Fonts and translation files are data: they install only once the library that reads them
// accepts them. Both checks load the bytes and let them go again.
class DataFileCheck {
public:
    // The font library (QFontDatabase) loads it; needs the GUI application.
    static bool isFont(const QByteArray &data);
    // QTranslator loads it.
    static bool isTranslation(const QByteArray &data);
};
