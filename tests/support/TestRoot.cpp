/*
 * Sets up a throwaway copy of the panel's directory tree and sends panel paths such as /home/dov/x
 * into it. The constructor redirects PanelPaths and the working directory, the install methods add
 * fixtures on request, and writeFile and readFile reach files by panel path. The path root, the
 * working directory and the SaveWorker belong to the whole process, so only one root can be in
 * effect at a time.
 */
#include "TestRoot.h"

#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestRoot::TestRoot(bool withFonts)
{
    // setCurrent below needs this folder to exist already.
    QDir().mkpath(m_dir.path() + "/home/dov");
    PanelPaths::setRoot(m_dir.path(), PanelPaths::Panel::Sim);
    QDir::setCurrent(m_dir.path() + "/home/dov");
    if (withFonts)
        installFonts();
}

TestRoot::~TestRoot()
{
    // Nothing of this root may still be written while it goes.
    SaveWorker::instance().flush();
    // m_dir deletes the tree after this body, so the process steps out of it first.
    QDir::setCurrent(QDir::tempPath());
}

QString TestRoot::path(const QString &panelPath) const { return m_dir.path() + panelPath; }

void TestRoot::installFonts() const
{
    const QString target = path("/usr/lib/fonts");
    QDir().mkpath(target);
    QDir stage(TARVEL_FONT_STAGE);
    for (const QString &f : stage.entryList(QDir::Files))
        QFile::copy(stage.filePath(f), target + "/" + f);
}

void TestRoot::installDotFonts() const
{
    const QString target = path("/opt/zk");
    QDir().mkpath(target);
    QDir stage(TARVEL_ZK_STAGE);
    for (const QString &f : stage.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(target + "/" + f);
        QFile::copy(stage.filePath(f), target + "/" + f);
        QFile(target + "/" + f).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

void TestRoot::installTranslations(const QString &version) const
{
    QDir bin(QString(TARVEL_BIN_DIR) + "/" + version);
    for (const QString &f : bin.entryList({"*.qm"}, QDir::Files))
        QFile::copy(bin.filePath(f), path("/home/dov/") + f);
}

bool TestRoot::writeFile(const QString &panelPath, const QByteArray &data) const
{
    const QString p = path(panelPath);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure too.
    return f.write(data) == data.size();
}

QByteArray TestRoot::readFile(const QString &panelPath) const
{
    SaveWorker::instance().flush();   // saves queued before the read are on disk
    QFile f(path(panelPath));
    // An unreadable file and an empty one look the same to the caller.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
