#pragma once

#include <QString>
#include <QStringList>
#include <QVersionNumber>

// The file work of the system-management page with the USB stick at /udisk: the system
// record, fonts, the kernel image and program updates. Code from the stick (programs,
// scripts, the kernel) is installed or run only when it is signed for its role and not older
// than what is installed (SignedUpdate); fonts, dot fonts and translations are data, taken
// only once their library loads them. Every install is copy to a temporary name, sync,
// rename, so a failed or cut copy leaves the old file. Nothing here shows a box: the page
// turns the result into its message.
class StickTransfers {
public:
    enum class Result {
        Done,
        NoStick,           // /udisk is not there
        NoFile,            // the file the action needs is not on the stick
        BadSize,           // the record on the stick has the wrong size
        NothingToInstall,  // no fonts / no main program on the stick
        Failed,            // a check or a step failed; what was installed before stays
    };

    static const char *const StickFolder;           // "/udisk/"
    static const char *const ProgramName;           // "Tarvel"
    static const char *const LegacyChineseProgram;  // legacy interface programs, auxiliary,
    static const char *const LegacyEnglishProgram;  // emergency program and update script
    static const char *const AuxiliaryProgram;
    static const char *const EmergencyProgram;
    static const char *const UpdateScript;          // "ss"
    static const char *const StartScript;           // "rcS"
    static const char *const KernelImage;           // "uImage_am335x"
    static const char *const ChineseMarkerFile;     // "/home/dov/chinese"
    static const char *const FontFolderOld;         // the old window server's font folder
    static const char *const FontFolder;            // "/usr/lib/fonts/"

    static bool stickPresent();
    static Result exportConfig();
    static Result importConfig();
    static Result installFonts();
    static Result exportFonts();
    static Result updateKernel();
    // legacyPrograms: also the two legacy interface programs and the Chinese marker.
    static Result updateSoftware(bool legacyPrograms);

    // Why the last action failed (for the diagnostic log; never shown).
    static QString lastError();

private:
    // Reads the stick's update script and checks it (signed as the update script, not older
    // than the last one run).
    static bool checkScript(QByteArray *script, QVersionNumber *version);
    static bool runVerifiedScript(const QByteArray &script, const QVersionNumber &version);
};
