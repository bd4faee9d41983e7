#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The window server's font folder (<root>/usr/lib/fonts/) and the one table that maps
// the family names the system uses ("osmert", "wenquanyi" ...) to loaded font families.
class FontTable {
public:
    // Loads every font file of the folder and installs the family substitutions.
    // Returns the number of files that loaded. What was parsed of the folder is kept in
    // CacheFolder and parsed again only after the folder changed.
    static int loadFontFolder();
    static QString fontFolder();
    static constexpr const char *CacheFolder = "/home/dov/.cache/fontconfig";
    // Counts the loads: what was drawn with the fonts of an older load is stale.
    static int generation();

    // The loaded family that stands for a system family name (the name itself when unmapped).
    static QString family(const QString &systemFamily);
    static QStringList systemFamilies();
    static QStringList loadedFamilies();
};
