#pragma once

#include "core/BuildProfile.h"

#include <QList>
#include <QString>

// The seven deliverables, the reference build first.
namespace BuildProfiles {
QList<const BuildProfile *> all();
const BuildProfile *byOutputName(const QString &name);
} // namespace BuildProfiles
