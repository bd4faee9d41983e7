#pragma once

#include "core/SysParaRecords.h"

#include <QStringList>

// Range checks of loaded records. A record file is outside input, but a field loads as stored
// unless a value outside its range would crash the program, divide by zero, overrun a buffer
// or keep a loop running without end; such a field is brought back to a sound value at load.
class RecordLimits {
public:
    // Each returns the fields it corrected, as "name=old value".
    static QStringList apply(SysParaRecord &record);
    static QStringList apply(PrintParaRecord &record);
};
