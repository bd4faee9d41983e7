/*
 * Remembers one successful quiet compile and replays it when nothing the compile reads has
 * changed. compileQuiet() builds a byte key from the store with inputs(); an equal key restores
 * the kept store fields and resends the kept register writes, any other key runs PrintParaCompiler
 * with DevOp's writeTap collecting the writes. The key must be taken before the compile, because
 * the compile changes the same store it reads.
 */
#include "core/PrintParaCache.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/PrintParaCompiler.h"
#include "core/SysPara.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <cstring>

namespace {

struct LastCompile {
    bool valid = false;
    QByteArray inputs;
    PrintParaCache::Writes writes;
    SysParaRecord para;
    VoltParaTable voltTable;
    VoltParaTableAlt voltTableAlt;
    qint32 currPrintRow = 0;
    quint8 rowsCache = 0;
    quint16 printColsCache = 0;
};

LastCompile &last()
{
    static LastCompile compile;
    return compile;
}

int s_fullCompiles = 0;

template <typename T> void add(QByteArray &key, const T &value)
{
    key.append(reinterpret_cast<const char *>(&value), int(sizeof value));
}

// The code options, the calendar image, the run time and the power-on count change while
// printing and are never read by the compile.
void keepVolatile(SysParaRecord &to, const SysParaRecord &from)
{
    to.calendarRegs = from.calendarRegs;
    to.bcOption = from.bcOption;
    to.qrOption = from.qrOption;
    to.runTime = from.runTime;
    to.powerOnCount = from.powerOnCount;
}

} // namespace

QByteArray PrintParaCache::inputs(const SysPara &store)
{
    SysParaRecord p = store.para;
    // Default values replace the volatile fields in this copy, so a new run time or calendar image
    // leaves the key unchanged.
    keepVolatile(p, SysParaRecord{});
    QByteArray key;
    key.reserve(int(sizeof p + sizeof store.voltTable + sizeof store.voltTableAlt) + 128);
    add(key, p);
    const SysStatus &st = store.status;
    add(key, st.fpgaVersion);
    add(key, st.machineModel);
    add(key, st.printing);
    add(key, st.currPrintRow);
    add(key, st.rowsCache);
    add(key, st.printColsCache);
    add(key, st.printWidth);
    add(key, st.alterRows);
    add(key, st.shortBuffer1);
    add(key, st.shortBuffer2);
    add(key, st.reclaimTankOpen);
    add(key, store.voltTable);
    add(key, store.voltTableAlt);
    // The voltage file the compile loads, as it stands on disk.
    const SysParaRecord &para = store.para;
    if ((para.printMode == 0 && para.charWidthSet == 0) || st.machineModel == SysPara::MachineModelAlt) {
        const QString file = store.voltFile(SysPara::PRINT_MODE(para.printMode));
        // An empty key makes compileQuiet() compile in full and keep nothing, so the compiler
        // itself deals with a file that can't be used.
        if (file.isEmpty())
            return QByteArray();
        key += file.toUtf8();
        if (file.startsWith(':')) {
            // A table built into the program never changes.
            static QHash<QString, qint64> sizes;
            auto size = sizes.constFind(file);
            // The size is looked up once per file; -1 stands for a missing one.
            if (size == sizes.constEnd())
                size = sizes.insert(file, QFileInfo(file).exists() ? QFileInfo(file).size() : -1);
            if (*size != store.voltFileSize())
                return QByteArray();
        } else {
            const QFileInfo info(file);
            if (!info.exists() || info.size() != store.voltFileSize())
                return QByteArray();
            // Size and modification time stand in for the content: a file rewritten at the same
            // length still changes the key through its time.
            add(key, info.size());
            add(key, info.lastModified().toMSecsSinceEpoch());
        }
    }
    return key;
}

int PrintParaCache::compileQuiet(DevOp &dev, SysPara &store)
{
    LastCompile &c = last();
    const QByteArray key = inputs(store);
    if (c.valid && !key.isEmpty() && key == c.inputs) {
        // The current record is set aside first, since the volatile fields must survive the
        // restore that follows.
        const SysParaRecord now = store.para;
        store.para = c.para;
        keepVolatile(store.para, now);
        store.voltTable = c.voltTable;
        store.voltTableAlt = c.voltTableAlt;
        SysStatus &st = store.status;
        st.currPrintRow = c.currPrintRow;
        st.rowsCache = c.rowsCache;
        st.printColsCache = c.printColsCache;
        RunStatusLog::instance().addLine(QString("dotNumPerCol: %1").arg(store.para.printParaRegs.dotNumPerCol));
        for (const QPair<int, QByteArray> &w : c.writes) {
            // The recorded pump and valve bytes are dropped in favour of a fresh call, because
            // replaying them could undo a switch made since the compile.
            if (w.first == DevOp::RegPumpValve)
                dev.pumpValveCtrl(0);
            else
                dev.fpgaWr(w.first, reinterpret_cast<unsigned char *>(const_cast<char *>(w.second.constData())),
                           int(w.second.size()));
        }
        store.saveParaToFile();
        st.linkAltCode = 1;
        st.printParaLoaded = 1;
        return 0;
    }

    ++s_fullCompiles;
    Writes writes;
    // The tap points at a local list, so it has to be cleared again before this function returns.
    dev.writeTap = &writes;
    const int result = PrintParaCompiler(dev, store).compile(true);
    dev.writeTap = nullptr;
    c.valid = result == 0 && !key.isEmpty();
    // A failed compile also discards the entry kept before it, so the next call compiles in full.
    if (!c.valid) {
        c.inputs.clear();
        c.writes.clear();
        return result;
    }
    c.inputs = key;
    c.writes = writes;
    c.para = store.para;
    c.voltTable = store.voltTable;
    c.voltTableAlt = store.voltTableAlt;
    c.currPrintRow = store.status.currPrintRow;
    c.rowsCache = store.status.rowsCache;
    c.printColsCache = store.status.printColsCache;
    return result;
}

void PrintParaCache::forget()
{
    last().valid = false;
    last().inputs.clear();
    last().writes.clear();
}

int PrintParaCache::fullCompiles() { return s_fullCompiles; }
