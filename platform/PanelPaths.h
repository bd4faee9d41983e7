#pragma once

#include <QString>

// The folder that stands for the panel's "/" and the panel kind.
// Every absolute panel path is resolved here; nothing outside the root is touched.
class PanelPaths {
public:
    enum class Panel { Device, Sim };

    // Root from TARVEL_ROOT ("/" when unset); panel from TARVEL_PANEL.
    static void initFromEnvironment();
    // Tests: a root of their own; the panel defaults as for a set TARVEL_ROOT.
    static void setRoot(const QString &root, Panel panel = Panel::Sim);

    static QString root();          // without trailing slash, "" for "/"
    static Panel panel();
    static bool isSimulated() { return panel() == Panel::Sim; }

    // "/home/dov/conf/sysPara.bin" -> "<root>/home/dov/conf/sysPara.bin".
    // A relative path is taken against the home folder (the working directory).
    // ".." can never climb above the root. A path already under the root is returned as it is.
    static QString resolve(const QString &panelPath);

    // The other way: "<root>/home/dov/doc" -> "/home/dov/doc"; a null string for a host path
    // outside the root.
    static QString panelPathOf(const QString &hostPath);

    static QString home();          // resolve("/home/dov")
    static QString homeFile(const QString &name) { return resolve("/home/dov/" + name); }

    // The name part of outside text, checked to stay inside "folder" (a panel path).
    // Returns "" when nothing usable is left.
    static QString safeBaseName(const QString &outsideName);
    static QString inFolder(const QString &panelFolder, const QString &outsideName);

private:
    static QString resolveAgainst(const QString &panelPath, const QString &root);
};
