/*
 * Looks for the stick in the kernel's mount table, line by line; a table that cannot be opened
 * counts as not mounted.
 */
#include "platform/UsbStick.h"

#include "platform/PanelPaths.h"

#include <QFile>

bool UsbStick::isMounted()
{
    QFile mounts(PanelPaths::resolve("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!mounts.atEnd()) {
        // "<device> <mount point> <type> <options> 0 0"; blanks in names are written as \040.
        const QList<QByteArray> fields = mounts.readLine().simplified().split(' ');
        if (fields.size() < 2)
            continue;
        QByteArray point = fields.at(1);
        // Trailing slashes go, so "/udisk/" matches as well, while a lone "/" stays whole.
        while (point.size() > 1 && point.endsWith('/'))
            point.chop(1);
        if (point == "/udisk" || point == "/mnt/udisk")
            return true;
    }
    return false;
}
