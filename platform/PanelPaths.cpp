/*
 * Translates paths as the panel knows them into host paths below a root folder, and back again.
 * The root, the panel kind and a cache of earlier answers are process-wide and guarded by one
 * mutex; the first query fills them from the environment unless a root was set before. A lookup
 * tries the cache, then works on the text of the path alone, so the file need not exist and
 * symbolic links are not followed.
 */
#include "platform/PanelPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {
QMutex g_mutex;
QString g_root;
PanelPaths::Panel g_panel = PanelPaths::Panel::Device;
bool g_init = false;
// Paths resolved against the present root: the print road resolves the same few files for
// every product. Emptied when the root changes; bounded.
QHash<QString, QString> g_resolved;
constexpr int ResolvedKept = 256;

void ensureInit()
{
    if (!g_init)
        PanelPaths::initFromEnvironment();
}
} // namespace

void PanelPaths::initFromEnvironment()
{
    QMutexLocker lock(&g_mutex);
    const QString envRoot = qEnvironmentVariable("TARVEL_ROOT");
    QString root = envRoot.isEmpty() ? QString("/") : QDir(envRoot).absolutePath();
    root = QDir::cleanPath(root);
    // An empty root stands for "/", so that joining gives "/home/dov" and not "//home/dov".
    g_root = (root == "/") ? QString() : root;
    g_resolved.clear();
    const QString envPanel = qEnvironmentVariable("TARVEL_PANEL").toLower();
    // An unset or unknown TARVEL_PANEL leaves the choice to TARVEL_ROOT: a root in the environment
    // means Sim, none means Device.
    if (envPanel == "sim")
        g_panel = Panel::Sim;
    else if (envPanel == "device")
        g_panel = Panel::Device;
    else
        g_panel = envRoot.isEmpty() ? Panel::Device : Panel::Sim;
    g_init = true;
}

void PanelPaths::setRoot(const QString &root, Panel panel)
{
    QMutexLocker lock(&g_mutex);
    const QString clean = QDir::cleanPath(QDir(root).absolutePath());
    g_root = (clean == "/") ? QString() : clean;
    g_resolved.clear();
    g_panel = panel;
    g_init = true;
}

QString PanelPaths::root()
{
    ensureInit();
    QMutexLocker lock(&g_mutex);
    return g_root;
}

PanelPaths::Panel PanelPaths::panel()
{
    ensureInit();
    QMutexLocker lock(&g_mutex);
    return g_panel;
}

QString PanelPaths::resolve(const QString &panelPath)
{
    // Runs before the lock is taken, because initFromEnvironment() locks the same mutex, which is
    // not recursive. root() is called between the two locks for the same reason.
    ensureInit();
    {
        QMutexLocker lock(&g_mutex);
        const auto kept = g_resolved.constFind(panelPath);
        if (kept != g_resolved.constEnd())
            return *kept;
    }
    const QString r = root();
    const QString resolved = resolveAgainst(panelPath, r);
    QMutexLocker lock(&g_mutex);
    // A root set meanwhile makes this answer stale: it is returned, not kept.
    if (r == g_root) {
        // The 257th distinct path empties the full cache and becomes its only entry.
        if (g_resolved.size() >= ResolvedKept)
            g_resolved.clear();
        g_resolved.insert(panelPath, resolved);
    }
    return resolved;
}

QString PanelPaths::resolveAgainst(const QString &panelPath, const QString &r)
{
    QString p = panelPath;
    if (p.startsWith("./"))
        p = p.mid(2);
    if (!p.startsWith('/'))
        p = "/home/dov/" + p;
    // Normalise by hand: ".." at the top stays at the top.
    QStringList parts;
    // With root "/tmp/r", "../../etc/x" becomes "/home/dov/../../etc/x"; the two ".." remove dov
    // and home, which leaves "/etc/x" and returns "/tmp/r/etc/x".
    for (const QString &seg : p.split('/', Qt::SkipEmptyParts)) {
        if (seg == ".")
            continue;
        if (seg == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << seg;
    }
    const QString clean = "/" + parts.join('/');
    if (r.isEmpty())
        return clean;
    // A path already resolved stays as it is.
    if (clean == r || clean.startsWith(r + '/'))
        return clean;
    return clean == "/" ? r : r + clean;
}

QString PanelPaths::panelPathOf(const QString &hostPath)
{
    const QString clean = QDir::cleanPath(QDir(hostPath).absolutePath());
    const QString r = root();
    if (r.isEmpty())
        return clean;
    if (clean == r)
        return QStringLiteral("/");
    // The added slash keeps a neighbour such as "/tmp/r2/x" from passing as a path under "/tmp/r".
    if (clean.startsWith(r + '/'))
        return clean.mid(r.size());
    return QString();
}

QString PanelPaths::home() { return resolve("/home/dov"); }

QString PanelPaths::safeBaseName(const QString &outsideName)
{
    QString name = outsideName;
    name.replace('\\', '/');
    name = name.section('/', -1);
    name.remove(QChar(0));
    name = name.trimmed();
    // Tested after the NULs and outer blanks are gone, since " .. " turns into ".." only then.
    if (name == "." || name == "..")
        return QString();
    return name;
}

QString PanelPaths::inFolder(const QString &panelFolder, const QString &outsideName)
{
    const QString base = safeBaseName(outsideName);
    if (base.isEmpty())
        return QString();
    QString folder = panelFolder;
    if (!folder.endsWith('/'))
        folder += '/';
    return resolve(folder + base);
}
