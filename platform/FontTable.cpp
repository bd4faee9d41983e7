#include "platform/FontTable.h"

#include "platform/PanelPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <atomic>

namespace {
// System family -> loaded families, first found wins.
// misc-fixed bitmap fonts give true dot-matrix glyphs for the small dot heights;
// WenQuanYi covers Chinese (Micro Hei is the Chinese interface font); DejaVu stands in for the Latin outline fonts; Loma (TLWG) for
// the Thai interface font, Nazli (FarsiWeb) for Farsi. The later candidates of a family are
// its fallbacks for characters the first one lacks.
struct Entry {
    const char *system;
    QStringList candidates;
};
const QList<Entry> &table()
{
    static const QList<Entry> t = {
        {"osmert", {"Fixed", "Misc Fixed"}},
        {"osmertF", {"Fixed", "Misc Fixed"}},
        {"SerifL", {"Fixed", "Misc Fixed"}},
        {"SerifR", {"Fixed", "Misc Fixed"}},
        {"Roman", {"Fixed", "Misc Fixed"}},
        {"bangla", {"Fixed", "Misc Fixed"}},
        {"wenquanyi", {"WenQuanYi Bitmap Song", "WenQuanYi Zen Hei"}},
        {"wenquanyi_zh", {"WenQuanYi Zen Hei", "WenQuanYi Bitmap Song"}},
        {"WenQuanYiMH", {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "WenQuanYi Bitmap Song"}},
        {"Kanit", {"Loma", "DejaVu Sans", "WenQuanYi Zen Hei"}},
        {"Arial", {"DejaVu Sans", "Nazli", "Loma", "WenQuanYi Zen Hei"}},
    };
    return t;
}

QMutex g_mutex;
QHash<QString, QString> g_map;
QStringList g_loaded;
} // namespace

QString FontTable::fontFolder() { return PanelPaths::resolve("/usr/lib/fonts"); }

namespace {
std::atomic<int> g_generation{0};
}

int FontTable::generation() { return g_generation.load(); }

namespace {

QString xmlText(const QString &text) { return text.toHtmlEscaped(); }

// The folder's fonts through a fontconfig configuration of their own: fontconfig keeps what it
// parsed of the folder in a cache file (under the panel's home), which it checks against the
// folder's modification time at every load, so only a start after a change in the folder parses
// fonts. The system's configuration follows, with its fonts; the folder's bitmap fonts are
// accepted even where that configuration rejects bitmap fonts. Returns the files loaded and
// their families, or -1 when fontconfig cannot be set up.
int loadThroughFontconfig(const QString &folder, QStringList &families)
{
    const QString cache = PanelPaths::resolve(FontTable::CacheFolder);
    QDir().mkpath(cache);
    // Each file of the folder is accepted by name: a system rule that rejects bitmap fonts
    // would drop the dot-matrix fonts.
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QString accept;
    for (const QString &f : names)
        accept += QStringLiteral("<pattern><patelt name=\"file\"><string>%1</string></patelt></pattern>")
                      .arg(xmlText(dir.filePath(f)));
    const QByteArray own = QStringLiteral("<?xml version=\"1.0\"?><fontconfig>"
                                          "<cachedir>%1</cachedir><dir>%2</dir>"
                                          "<selectfont><acceptfont>%3</acceptfont></selectfont>"
                                          "</fontconfig>")
                               .arg(xmlText(cache), xmlText(folder), accept)
                               .toUtf8();
    FcConfig *config = FcConfigCreate();
    if (!config)
        return -1;
    // Ours first: the first writable cache folder is where fontconfig writes.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(own.constData()), FcTrue)
        || !FcConfigParseAndLoad(config, nullptr, FcTrue) || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return -1;
    }
    QSet<QString> files;
    if (FcFontSet *set = FcConfigGetFonts(config, FcSetSystem)) {
        const QString prefix = folder + '/';
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *file = nullptr;
            FcChar8 *family = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            const QString path = QFile::decodeName(reinterpret_cast<const char *>(file));
            if (!path.startsWith(prefix))
                continue;
            files.insert(path);
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                families << QString::fromUtf8(reinterpret_cast<const char *>(family));
        }
    }
    const bool installed = FcConfigSetCurrent(config);
    FcConfigDestroy(config);   // the current configuration holds its own reference
    if (!installed)
        return -1;
    for (const QString &f : names)
        if (!files.contains(dir.filePath(f)))
            qDebug() << "font not loaded:" << f;
    return int(files.size());
}

// The toolkit reads the fontconfig configuration when it fills its font database; a database
// filled before has to be filled again. Adding and removing an application font is the public
// way to make it do so.
void refillToolkitFontDatabase(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Size | QDir::Reversed);
    for (const QFileInfo &f : files) {
        const int id = QFontDatabase::addApplicationFont(f.filePath());
        if (id >= 0) {
            QFontDatabase::removeApplicationFont(id);
            return;
        }
    }
}

// Every file through the toolkit, parsed at each load.
int loadThroughToolkit(const QString &folder, QStringList &families)
{
    QDir dir(folder);
    int loaded = 0;
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &f : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(f));
        if (id < 0) {
            qDebug() << "font not loaded:" << f;
            continue;
        }
        ++loaded;
        families << QFontDatabase::applicationFontFamilies(id);
    }
    return loaded;
}

} // namespace

int FontTable::loadFontFolder()
{
    const QString folder = fontFolder();
    QStringList families;
    int loaded = loadThroughFontconfig(folder, families);
    if (loaded >= 0) {
        refillToolkitFontDatabase(folder);
    } else {
        qDebug() << "fontconfig not usable; fonts loaded one by one";
        families.clear();
        loaded = loadThroughToolkit(folder, families);
    }
    families.removeDuplicates();
    ++g_generation;

    QMutexLocker lock(&g_mutex);
    g_loaded = families;
    g_map.clear();
    for (const Entry &e : table()) {
        QString chosen;
        for (const QString &c : e.candidates)
            if (families.contains(c)) {
                chosen = c;
                break;
            }
        if (chosen.isEmpty())
            continue;
        g_map.insert(e.system, chosen);
        QFont::removeSubstitutions(e.system);
        QStringList subs{chosen};
        for (const QString &c : e.candidates)
            if (c != chosen && families.contains(c))
                subs << c;
        QFont::insertSubstitutions(e.system, subs);
    }
    return loaded;
}

QString FontTable::family(const QString &systemFamily)
{
    QMutexLocker lock(&g_mutex);
    return g_map.value(systemFamily, systemFamily);
}

QStringList FontTable::systemFamilies()
{
    QStringList names;
    for (const Entry &e : table())
        names << e.system;
    return names;
}

QStringList FontTable::loadedFamilies()
{
    QMutexLocker lock(&g_mutex);
    return g_loaded;
}
