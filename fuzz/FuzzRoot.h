#pragma once

// A panel root of its own for a fuzz target, on the simulated panel, and an application
// object for what needs one (offscreen; fonts and text layout, no widgets).

#include "platform/PanelPaths.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

inline QTemporaryDir &fuzzRoot()
{
    static QTemporaryDir dir;
    return dir;
}

inline void fuzzInit(int *argc, char ***argv, bool gui)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    if (gui)
        new QGuiApplication(*argc, *argv);
    else
        new QCoreApplication(*argc, *argv);
    PanelPaths::setRoot(fuzzRoot().path(), PanelPaths::Panel::Sim);
    for (const char *folder : {"/home/dov/doc", "/home/dov/conf", "/tmp"})
        QDir().mkpath(PanelPaths::resolve(folder));
}

