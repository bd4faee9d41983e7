#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh panel root for one test: <tmp>/home/dov exists, the panel is the simulated one.
class TestRoot {
public:
    explicit TestRoot(bool withFonts = false);
    ~TestRoot();

    QString root() const { return m_dir.path(); }
    QString path(const QString &panelPath) const;    // "/home/dov/x" -> "<root>/home/dov/x"
    void installFonts() const;                      // staged fonts into <root>/usr/lib/fonts
    void installDotFonts() const;                   // the built dot-font library into <root>/opt/zk
    void installTranslations(const QString &version = "6.2.01") const;   // *.qm into <root>/home/dov
    bool writeFile(const QString &panelPath, const QByteArray &data) const;
    QByteArray readFile(const QString &panelPath) const;

private:
    QTemporaryDir m_dir;
};
