#include "platform/FontTable.h"

#include "platform/PanelPaths.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QMutex>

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

int FontTable::loadFontFolder()
{
    QDir dir(fontFolder());
    int loaded = 0;
    QStringList families;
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
