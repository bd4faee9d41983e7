/*
 * Holds the default profile as a constant, keeps a pointer to the profile in force, and builds the
 * on-screen version texts from a profile's own fields. select() only moves the pointer, so the
 * chosen profile must outlive every later use of current().
 */
#include "core/BuildProfile.h"

#include "core/Public.h"

namespace {

using P = BuildProfile;

// The values are matched to the fields by position, so a field added or moved in the struct needs
// the same change here.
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

// Never null at start, so current() works before select() has run.
const BuildProfile *g_current = &kReference;

} // namespace

QString BuildProfile::softwareVersion() const
{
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
    // A null or empty suffix adds nothing, not even its underscore; V1 would give 6.2.01_Tevo_V1_
    // ahead of the date.
    if (editionSuffix && *editionSuffix)
        text += QString::fromLatin1(editionSuffix) + "_";
    return text + Public::DateToString(buildDate) + "_" + QString::fromLatin1(buildTime) + "_Std";
}

const BuildProfile &BuildProfile::current() { return *g_current; }

void BuildProfile::select(const BuildProfile &profile) { g_current = &profile; }

const BuildProfile &BuildProfile::reference() { return kReference; }
