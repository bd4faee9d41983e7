/*
 * Opens the file afresh for every reading and parses its first number; *raw stays untouched when
 * the open fails.
 */
#include "platform/FileTemperatureInput.h"

#include "platform/PanelPaths.h"

#include <QFile>
#include <QTextStream>

bool FileTemperatureInput::readRaw(const QString &panelPath, int *raw)
{
    QFile file(PanelPaths::resolve(panelPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    int value = 0;
    in >> value;
    *raw = value;
    return true;
}
