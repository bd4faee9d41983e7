/*
 * Holds the build variants the program can run as, and the pointer to the one in force. The
 * reference values are written out in full; the make functions copy them, directly or through
 * make56, and change just the fields that differ. The results fill one constant array at program
 * start, and the static accessors hand out references and pointers into it, so callers own
 * nothing. The text methods compose version strings from the profile they are called on.
 */
#include "builds/BuildProfile.h"

#include "core/Public.h"

namespace {

using P = BuildProfile;

// The values are matched to the fields by position, so their order has to follow the declaration
// in BuildProfile. A value changed here also reaches the other builds whose make function does not
// set that field.
constexpr P kReference = {
    "Tarvel 6.2.01", "6.2.01", 6, 2, 1, "Feb 27 2026", "09:50:25", "Tevo", "",
    P::SpeedWarningText::Reference,
    true,  // pushSettingsOnPageLoad
    false, // speedOverPause
    false, // counterGroupsOnEverySend
    true,  // segmentedMeteringTabAlways
    false, // autoFontWidthCheck
    true,  // counterGroupTrace
    45,    // inkValveHoldDuty
    {4, 2999},
    P::PressureControlDesign::Automatic,
    P::AlternationCounting::FpgaHalf,
    true,  // languageMarkerFile
    P::UpdateInstallSet::Reference,
    P::CleaningSequence::Reference,
    false, // deferredAutoSwitch
    P::FaultResetScope::Reference,
    P::MeteringResetScope::WithAlternation,
    false, // changeScreenButtonEnabled
    P::StartupScripts::Reference,
};

P make61()
{
    P p = kReference;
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
    P p = kReference;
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
    P p = kReference;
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
    // Starting from make56 brings major version 5, speedOverPause and the font width check along,
    // so a change there reaches these three older builds too.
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
    // The one-digit day is padded with a space, as __DATE__ does, so the date keeps its eleven
    // characters.
    P p = v1 ? make5old("Tarvel build 5.2.01 edition V1", "5.2.01-V1", 2, "Mar  8 2025", "15:47:37")
             : make5old("Tarvel build 5.2.01 edition V2", "5.2.01-V2", 2, "Mar 28 2025", "10:43:32");
    p.editionSuffix = v1 ? "V1" : "V2";
    p.pressureControlDesign = P::PressureControlDesign::NoAutomatic;
    p.alternationCounting = v1 ? P::AlternationCounting::RerunOnProductCount
                               : P::AlternationCounting::Software;
    p.cleaningSequence = P::CleaningSequence::Build5_2_01;
    p.faultResetScope = P::FaultResetScope::WithoutPressureLatches;
    if (v1)
        p.meteringResetScope = P::MeteringResetScope::ProductCountOnly;
    p.changeScreenButtonEnabled = true;
    return p;
}

// The first element is a copy of kReference. Both reference() and the initial g_current refer to
// this copy, so their addresses equal the first pointer from all().
const P kProfiles[] = {kReference, make61(), make512(), make56(), make53(), make52(true), make52(false)};

const P *g_current = &kProfiles[0];

} // namespace

QString BuildProfile::softwareVersion() const
{
    // The patch number is padded to two digits: 5, 12 and 1 give "5.12.01_", followed by the
    // edition code.
    return QString::asprintf("%d.%d.%02d_%s", versionMajor, versionMinor, versionPatch, editionCode);
}

QString BuildProfile::machineInfoVersion() const
{
    return QString::asprintf("%d.%d.%02d.", versionMajor, versionMinor, versionPatch)
        + Public::DateToString(buildDate) + "_Std";
}

QString BuildProfile::buildIdentification() const
{
    QString text = QString::asprintf("%d.%d.%02d_%s_", versionMajor, versionMinor, versionPatch, editionCode);
    // A null or empty suffix leaves out its underscore as well; "V1" adds "V1_" between the
    // edition code and the date.
    if (editionSuffix && *editionSuffix)
        text += QString::fromLatin1(editionSuffix) + "_";
    return text + Public::DateToString(buildDate) + "_" + QString::fromLatin1(buildTime) + "_Std";
}

const BuildProfile &BuildProfile::current() { return *g_current; }

// Keeps the address and not a copy, so the profile must outlive its selection, as the elements
// handed out by all() do.
void BuildProfile::select(const BuildProfile &profile) { g_current = &profile; }

const BuildProfile &BuildProfile::reference() { return kProfiles[0]; }

QList<const BuildProfile *> BuildProfile::all()
{
    QList<const BuildProfile *> list;
    for (const P &p : kProfiles)
        list << &p;
    return list;
}

// The whole name has to match, case included: "5.2.01-V1" finds a profile, while "5.2.01" alone
// gives nullptr.
const BuildProfile *BuildProfile::byOutputName(const QString &name)
{
    for (const P &p : kProfiles)
        if (name == QLatin1String(p.outputName))
            return &p;
    return nullptr;
}
