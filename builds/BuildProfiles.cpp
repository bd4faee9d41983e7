/*
 * Builds the six variants that differ from the reference profile and offers all seven for listing
 * and lookup. The make functions copy P::reference(), directly or through make56, and override
 * what differs while the program starts. The lookups walk an array of pointers whose first entry
 * is the reference object itself; putting a profile into force is left to the caller.
 */
#include "builds/BuildProfiles.h"

namespace {

using P = BuildProfile;

P make61()
{
    // This is a copy, so the overrides leave the reference untouched. Fields not set below, such
    // as the major version and the patch number, stay as they are there.
    P p = P::reference();
    p.deliverable = "Tarvel build 6.1.01";
    p.outputName = "6.1.01";
    p.versionMinor = 1;
    p.buildDate = "Jan 20 2026";
    p.buildTime = "09:01:35";
    p.speedWarningText = P::SpeedWarningText::Build6_1_01;
    p.pushSettingsOnPageLoad = false;
    return p;
}

P make512()
{
    P p = P::reference();
    p.deliverable = "Tarvel build 5.12.01";
    p.outputName = "5.12.01";
    p.versionMajor = 5;
    p.versionMinor = 12;
    p.buildDate = "Jan 18 2026";
    p.buildTime = "10:34:12";
    p.pushSettingsOnPageLoad = false;
    p.speedOverPause = true;
    p.counterGroupsOnEverySend = true;
    p.segmentedMeteringTabAlways = false;
    return p;
}

P make56()
{
    P p = P::reference();
    p.deliverable = "Tarvel build 5.6.01";
    p.outputName = "5.6.01";
    p.versionMajor = 5;
    p.versionMinor = 6;
    p.buildDate = "Jun 13 2025";
    p.buildTime = "14:05:58";
    p.pushSettingsOnPageLoad = false;
    p.speedOverPause = true;
    p.segmentedMeteringTabAlways = false;
    p.autoFontWidthCheck = true;
    p.counterGroupTrace = false;
    return p;
}

// What 5.3.01 and both 5.2.01 editions share.
P make5old(const char *deliverable, const char *output, int minor, const char *date, const char *time)
{
    // make56 supplies major version 5 and its own switches, so an edit there also changes 5.3.01
    // and both 5.2.01 editions.
    P p = make56();
    p.deliverable = deliverable;
    p.outputName = output;
    p.versionMinor = minor;
    p.buildDate = date;
    p.buildTime = time;
    p.inkValveHoldDuty = 70;
    p.gearPumpOverspeedLimits = {29, 2499};
    p.languageMarkerFile = false;
    p.updateInstallSet = P::UpdateInstallSet::WithoutLegacyPrograms;
    p.startupScripts = P::StartupScripts::Simple;
    return p;
}

P make53()
{
    P p = make5old("Tarvel build 5.3.01", "5.3.01", 3, "Mar 28 2025", "16:33:44");
    p.pressureControlDesign = P::PressureControlDesign::TwoPoint;
    p.alternationCounting = P::AlternationCounting::Software;
    p.cleaningSequence = P::CleaningSequence::Build5_3_01;
    p.deferredAutoSwitch = true;
    p.faultResetScope = P::FaultResetScope::WithoutOverspeedLatch;
    return p;
}

P make52(bool v1)
{
    P p = v1 ? make5old("Tarvel build 5.2.01 edition V1", "5.2.01-V1", 2, "Mar  8 2025", "15:47:37")
             : make5old("Tarvel build 5.2.01 edition V2", "5.2.01-V2", 2, "Mar 28 2025", "10:43:32");
    p.editionSuffix = v1 ? "V1" : "V2";
    p.pressureControlDesign = P::PressureControlDesign::NoAutomatic;
    // V1 alone counts by RerunOnProductCount; V2 shares Software with 5.3.01.
    p.alternationCounting = v1 ? P::AlternationCounting::RerunOnProductCount
                               : P::AlternationCounting::Software;
    p.cleaningSequence = P::CleaningSequence::Build5_2_01;
    p.faultResetScope = P::FaultResetScope::WithoutPressureLatches;
    if (v1)
        p.meteringResetScope = P::MeteringResetScope::ProductCountOnly;
    p.changeScreenButtonEnabled = true;
    return p;
}

// These objects live until the program ends, which lets the lookups hand out their addresses
// without passing on ownership.
const P k61 = make61();
const P k512 = make512();
const P k56 = make56();
const P k53 = make53();
const P k52v1 = make52(true);
const P k52v2 = make52(false);

// The reference build is the one the program runs until a profile is selected.
const P *const kProfiles[] = {&P::reference(), &k61, &k512, &k56, &k53, &k52v1, &k52v2};

} // namespace

// The list is new on each call, but the pointers in it stay the same.
QList<const BuildProfile *> BuildProfiles::all()
{
    QList<const BuildProfile *> list;
    for (const P *p : kProfiles)
        list << p;
    return list;
}

const BuildProfile *BuildProfiles::byOutputName(const QString &name)
{
    // Names are compared whole and with case, so "5.3.01" gives k53, and "5.2.01" without its
    // edition gives nullptr.
    for (const P *p : kProfiles)
        if (name == QLatin1String(p->outputName))
            return p;
    return nullptr;
}
