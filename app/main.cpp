/*
 * Looks up the build profile named at compile time and runs the program under it, or exits with 2.
 */
#include "builds/BuildProfiles.h"
#include "app/Startup.h"

#include <cstdio>

#ifndef TARVEL_PROFILE
#error "TARVEL_PROFILE names the deliverable's profile"
#endif

int main(int argc, char **argv)
{
    const BuildProfile *profile = BuildProfiles::byOutputName(QStringLiteral(TARVEL_PROFILE));
    if (!profile) {
        std::fprintf(stderr, "unknown build profile %s\n", TARVEL_PROFILE);
        return 2;
    }
    // Must precede tarvelMain, which reads the current profile.
    BuildProfile::select(*profile);
    return tarvelMain(argc, argv);
}
