#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class DevOp;
class SysPara;

// The last quiet compile of the print parameters (the one of every hand-over): what it read,
// the register writes it made and the store it left. A quiet compile whose inputs are all the
// same again sends the same writes in the same order (the pump and valve block as it stands
// now), leaves the same store and saves the parameter files, without compiling again. A
// refused compile, or one whose voltage file is missing or of the wrong size, is not kept.
// GUI thread only.
class PrintParaCache {
public:
    using Writes = QList<QPair<int, QByteArray>>;

    // 0 when the parameters were sent, -1 when the settings were refused.
    static int compileQuiet(DevOp &dev, SysPara &store);
    // The next quiet compile runs in full.
    static void forget();
    // Quiet compiles run in full since the start (benchmarks and tests).
    static int fullCompiles();

private:
    // Everything a compile reads; empty when it must not be kept.
    static QByteArray inputs(const SysPara &store);
};
