#pragma once

#include <QString>

// Compile-time identity and behaviour switches of one deliverable.
// The library is built once; each executable selects its profile before start-up.
struct BuildProfile {
    enum class SpeedWarningText { Reference, Build6_1_01 };
    enum class PressureControlDesign { Automatic, TwoPoint, NoAutomatic };
    enum class AlternationCounting { FpgaHalf, Software, RerunOnProductCount };
    enum class UpdateInstallSet { Reference, WithoutLegacyPrograms };
    enum class CleaningSequence { Reference, Build5_3_01, Build5_2_01 };
    enum class FaultResetScope { Reference, WithoutOverspeedLatch, WithoutPressureLatches };
    enum class MeteringResetScope { WithAlternation, ProductCountOnly };
    enum class StartupScripts { Reference, Simple };
    struct OverspeedLimits {
        int confirmChecks;   // one-second checks that confirm a gear-pump overspeed
        int hardStopSpeed;
    };

    const char *deliverable;   // "Tarvel 6.2.01", "Tarvel build 6.1.01" ...
    const char *outputName;    // folder under build/bin: "6.2.01", "5.2.01-V1" ...

    int versionMajor;
    int versionMinor;
    int versionPatch;
    const char *buildDate;     // "Mmm dd yyyy", day right-aligned in two characters
    const char *buildTime;     // "hh:mm:ss"
    const char *editionCode;
    const char *editionSuffix; // "", "V1" or "V2"

    SpeedWarningText speedWarningText;
    bool pushSettingsOnPageLoad;
    bool speedOverPause;
    bool counterGroupsOnEverySend;
    bool segmentedMeteringTabAlways;
    bool autoFontWidthCheck;
    bool counterGroupTrace;
    int inkValveHoldDuty;
    OverspeedLimits gearPumpOverspeedLimits;
    PressureControlDesign pressureControlDesign;
    AlternationCounting alternationCounting;
    bool languageMarkerFile;
    UpdateInstallSet updateInstallSet;
    CleaningSequence cleaningSequence;
    bool deferredAutoSwitch;
    FaultResetScope faultResetScope;
    MeteringResetScope meteringResetScope;
    bool changeScreenButtonEnabled;
    StartupScripts startupScripts;

    // Version texts shown on screen.
    QString softwareVersion() const;         // "6.2.01_Tevo"
    QString machineInfoVersion() const;      // "6.2.01.2026-02-27_Std"
    QString buildIdentification() const;     // "6.2.01_Tevo_2026-02-27_09:50:25_Std"

    // The profile of the running program (the reference build until one is selected).
    // The table of the seven deliverables lives in builds/BuildProfiles.
    static const BuildProfile &current();
    static void select(const BuildProfile &profile);

    static const BuildProfile &reference();
};
