#pragma once

#include "core/SysParaRecords.h"

#include <QStringList>

// Range checks of loaded records. A record file is outside input: a field that the program
// divides by, indexes with, counts with or waits for is brought into its valid range at load
// (to its factory default, or the nearest sound value), so no corrupt file can make the
// arithmetic on it divide by zero, overflow or index past a table.
class RecordLimits {
public:
    // Each returns the fields it corrected, as "name=old value".
    static QStringList apply(SysParaRecord &record);
    static QStringList apply(PrintParaRecord &record);
};
