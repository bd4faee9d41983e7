#pragma once

#include <QString>

// The USB stick of the panel, mounted at /udisk by the start-up script.
class UsbStick {
public:
    // True when the mount table (/proc/mounts) lists a file system mounted at /udisk
    // (or at /mnt/udisk, the folder /udisk links to).
    static bool isMounted();
    // Panel folders on the stick.
    static QString docFolder() { return QStringLiteral("/udisk/doc/"); }
    static QString logFolder() { return QStringLiteral("/udisk/log/"); }
};
