#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QVersionNumber>

// The installer of the maker's signed updates (programs, scripts, the kernel). A file passes
// only when it is validly signed for the role it is taken for, its version is not older than
// the installed one (the version the installed file's signature names, and the last one
// recorded for the role in /home/dov/conf/update_versions), and, for a program, it is an
// executable of the panel: 32-bit little-endian ARM ELF; on the simulated panel an executable
// of the host too, so desktop runs install what they build.
class SignedUpdate {
public:
    enum class Role {
        Program,          // "program": /home/dov/Tarvel
        LegacyChinese,    // "program-cn"
        LegacyEnglish,    // "program-en"
        Auxiliary,        // "auxiliary"
        Emergency,        // "emergency"
        StartScript,      // "start-script": /etc/init.d/rcS
        UpdateScript,     // "update-script": the stick's ss, run, not installed
        Kernel,           // "kernel": written to the flash
    };

    static QByteArray roleName(Role role);
    static bool isProgram(Role role);

    // Checks "data" for "role"; "installed" is the host path of the file it would replace
    // (empty when there is none, as for scripts that run and the kernel). On success
    // "version" receives the signed version.
    static bool check(const QByteArray &data, Role role, const QString &installed, QString *why,
                      QVersionNumber *version = nullptr);
    // Checks the host file "source" and installs it at "target" unchanged: written to a
    // temporary name beside the target, synced and renamed, so a failed or cut install
    // leaves the old file. Records the version on success.
    static bool install(const QString &source, Role role, const QString &target,
                        QFileDevice::Permissions permissions, QString *why);

    // The last version installed or run for a role (null when none); recorded atomically.
    static QVersionNumber recordedVersion(Role role);
    static bool recordVersion(Role role, const QVersionNumber &version);

    // True when "data" is an ELF executable the panel runs (see above).
    static bool isPanelExecutable(const QByteArray &data);
};
