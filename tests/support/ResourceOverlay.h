#pragma once

#include <QResource>
#include <QString>

// Registers a test's own .rcc ahead of the program's built-in pictures. The first resource
// registered wins a name: the built-in set is taken out, the test's put in, then the built-in
// set again behind it.
inline bool registerAheadOfBuiltIn(const QString &rccFile)
{
    Q_CLEANUP_RESOURCE(tarvel_resources);
    const bool ok = QResource::registerResource(rccFile);
    Q_INIT_RESOURCE(tarvel_resources);
    return ok;
}
