/*
 * Loads, range-checks, converts and saves the parameter records, and starts the device layer from
 * them. The system record para and the per-message record print overlap; a field table and a few
 * bit rules copy para to print before a save and print to para after a load. Construction runs in
 * a fixed order: zero the records, load the files, apply the start guard, then create the device
 * layer and send it the loaded values. Saves hand byte images of the records to the save worker,
 * and the record loads flush that worker first.
 */
#include "core/SysPara.h"

#include "platform/SaveFileLog.h"
#include "core/BuildProfile.h"
#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/RecordLimits.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "platform/SimPanel.h"
#include "platform/fpga/FpgaDigits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <utility>

const char *const SysPara::ConfFolder = "/home/dov/conf/";
const char *const SysPara::DocFolder = "/home/dov/doc/";
const char *const SysPara::SysParaFile = "/home/dov/conf/sysPara.bin";
const char *const SysPara::DeviceCodeFile = "/home/dov/conf/deviceCode.bin";

SysPara::CommitGate SysPara::commitGate = nullptr;

namespace {

const char *const VoltHiResource = ":/conf/VoltParaHi.bin";
const char *const VoltAltResource = ":/conf/VoltePara_Kv23.bin";
const char *const VoltStdFile = "/home/dov/conf/VoltParaStd.bin";

// Copies the raw bytes, padding included, so para may change while a queued save still holds the
// earlier image. The file format is therefore the struct layout: moving or resizing a field
// changes the file.
template <typename T>
QByteArray imageOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

// Reads at most sizeof(T) bytes from the start of "f" into "record"; the rest keeps its bytes.
template <typename T>
qint64 readInto(QFile &f, T &record, qint64 limit = sizeof(T))
{
    const QByteArray data = f.read(std::min<qint64>(limit, sizeof(T)));
    std::memcpy(&record, data.constData(), size_t(data.size()));
    return data.size();
}

// One run-status line for every field a load had to bring into range.
void reportCorrected(const QString &file, const QStringList &fields)
{
    for (const QString &field : fields) {
        qWarning() << file << "field out of range, reset:" << field;
        RunStatusLog::instance().addLine(
            QCoreApplication::translate("SysPara", "参数文件%1的参数超出范围,已恢复默认: %2").arg(file, field));
    }
}

// A NUL-terminated copy of at most "room" - 1 bytes of "src" (itself at most srcSize bytes);
// the rest of the field is zero.
void copyText(char *dst, int room, const char *src, int srcSize)
{
    const int n = std::min<int>(int(strnlen(src, size_t(srcSize))), room - 1);
    std::memset(dst, 0, size_t(room));
    std::memcpy(dst, src, size_t(n));
}

} // namespace

// Defined here because unique_ptr needs the complete DevOp type to destroy it.
SysPara::~SysPara() = default;

// Destroys the old device layer before building the new one; assigning make_unique directly would
// have both alive at once. The constructor's parameter writes are not repeated here.
void SysPara::reopenDevices()
{
    devOp = nullptr;
    m_devOp.reset();
    m_devOp = std::make_unique<DevOp>(this);
    devOp = m_devOp.get();
}

SysPara::SysPara()
{
    paraFileName.clear();
    // Zeroing precedes loading because readInto leaves the bytes a shorter file does not cover;
    // these then hold zero instead of indeterminate values.
    std::memset(&print, 0, sizeof(print));
    std::memset(&para, 0, sizeof(para));
    std::memset(&voltTable, 0, sizeof(voltTable));
    std::memset(&voltTableAlt, 0, sizeof(voltTableAlt));
    std::memset(&status, 0, sizeof(status));
    std::memset(&jsonData, 0, sizeof(jsonData));
    status.alterCounter = 1;

    loadParaFromFile();
    applyCrashGuard();

    // Device layer: create DevOp with this store, then send the print parameters quietly,
    // the variable control words, and clear latched FPGA faults.
    // DEVICE-LAYER START-UP
    m_devOp = std::make_unique<DevOp>(this);
    devOp = m_devOp.get();
    devOp->writeFpgaPrintPara(true);
    devOp->writeFpgaVariCtrl();
    devOp->resumeFault();

    std::memset(para.reserved1040, 0, sizeof(para.reserved1040));
}

void SysPara::storeCounterReadBack(bool asCurrentValues)
{
    // Counters 1 and 2 are the words at bytes 8 and 12 of the calendar read-back, copied with
    // memcpy so that alignment does not matter. Counter 3 has its own word.
    quint32 cnt1 = 0;
    quint32 cnt2 = 0;
    std::memcpy(&cnt1, status.calendarReadBack + 8, 4);
    std::memcpy(&cnt2, status.calendarReadBack + 12, 4);
    const qint64 v1 = FpgaDigits::decode(cnt1);
    const qint64 v2 = FpgaDigits::decode(cnt2);
    const qint64 v3 = FpgaDigits::decode(status.cnt3ReadBack);
    if (asCurrentValues) {
        para.counter1.current = qint32(v1);
        para.counter2.current = qint32(v2);
        para.counter3.current = qint32(v3);
    } else {
        para.calendarRegs.cnt1Current = quint32(v1);
        para.calendarRegs.cnt2Current = quint32(v2);
        para.counterRegs.cnt3Current = quint32(v3);
    }
}

void SysPara::foldRunCounts()
{
    // With a stored total of 1000 and 250 in the status image the total becomes 1250; a second
    // call adds 0, because the image is zeroed below.
    para.planCounter += qint32(status.fpgaStatus.totalCount);
    if (devOp)
        devOp->clearProductCnt(19);
    // The status image follows the FPGA, so a second orderly end before the next read adds
    // nothing twice.
    status.fpgaStatus.totalCount = 0;
    if (para.saveCntStateValue)
        storeCounterReadBack(true);
}

// Each start adds one to both counters. Counting from 0 with no reset in between, the fourth start
// makes both 4: counter 1 exceeds 3, so the last message path is cleared and both return to 0.
// While counter 1 stays at 3 or less, counter 2 has to reach 5 to trigger the same clearing.
void SysPara::applyCrashGuard()
{
    if (para.startCounter1 <= 9)
        ++para.startCounter1;
    if (para.startCounter2 <= 9)
        ++para.startCounter2;
    if (para.startCounter1 > 3 || para.startCounter2 > 4) {
        std::memset(para.lastMessagePath, 0, sizeof(para.lastMessagePath));
        if (para.startCounter1 > 3)
            para.startCounter1 = 0;
        if (para.startCounter2 > 3)
            para.startCounter2 = 0;
    }
}

bool SysPara::ensureFolders()
{
    for (const char *folder : {DocFolder, ConfFolder}) {
        const QString path = PanelPaths::resolve(folder);
        if (!QFileInfo(path).isDir())
            QDir().mkpath(path);
    }
    if (QFileInfo(PanelPaths::resolve(ConfFolder)).isDir())
        return true;
    MessageBoxService::warning(nullptr, "warnning",
                               QString("Path") + ConfFolder + "not Found.",
                               MessageBoxService::Ok, MessageBoxService::Ok);
    return false;
}

void SysPara::loadDefaultPara()
{
    std::memset(&para, 0, sizeof(para));
    PrintParaRegs &r = para.printParaRegs;
    r.oscVoltIndex = 30;
    r.divideRatio = 781;
    r.chargeFullTime = 1;
    r.phaseDetectDotNum = 7;
    r.phaseDetectDelay = 120;
    r.phaseShift = -280;
    r.hvLevel = 75;
    r.septalPosition = 500;
    r.alterPrintEnable = 0;
    // The alternate fields' own defaults: start < interval and start + repeat < interval hold,
    // so an untouched page applies without a correction.
    r.xStart = 50;
    r.xGap = 100;
    r.xRepeatTime = 1;
    r.stepPrintEn = 0;
    para.reclaimPumpPower = 50;
    para.pulsesPerMm = 8.0f;
    para.startVoltage = 30;
    para.endVoltage = 75;
    para.hvLevelSetting = 100;
    para.pressureSetpoint = 520;
    para.pumpInterval = 30;
    para.reclaimTankTime = 25;
    para.temperatureSetpoint = 35;
    para.viscositySetpoint = 1200;
    para.highLowRatio = 50;
    para.phaseDetectVoltage = 35;
    para.printParaLoadedFlag = 1;
    para.gearPumpFlags = 1;
    para.phaseHighCnt = 300;
    para.outputPulseCol = 0;
}

void SysPara::loadParaFromFile()
{
    SaveWorker::instance().flush();   // a save still queued is read back, not the file before it
    if (!ensureFolders())
        return;

    QFile sys(PanelPaths::resolve(SysParaFile));
    if (sys.exists() && sys.open(QIODevice::ReadOnly)) {
        readInto(sys, para);
        sys.close();
        // Read after the system record, so its bytes override the device code stored there;
        // without this file the code from sysPara.bin stays.
        QFile code(PanelPaths::resolve(DeviceCodeFile));
        if (code.open(QIODevice::ReadOnly)) {
            const QByteArray data = code.read(sizeof(para.deviceCode));
            std::memcpy(para.deviceCode, data.constData(), size_t(data.size()));
        }
        reportCorrected(QFileInfo(SysParaFile).fileName(), RecordLimits::apply(para));
    } else {
        loadDefaultPara();
        // The simulated head leaves the factory with its high-voltage pack measured.
        if (PanelPaths::isSimulated())
            SimPanel::calibratedHvSamples(para.hvSamples);
    }

    // paraFileName is empty during construction, so the call returns at once then; on a later
    // reload it puts the message's print fields over the system record's.
    loadPrintParaFromFile(paraFileName);
    // Builds that always show the segment tab force its flag on; the others keep the stored one.
    if (BuildProfile::current().segmentedMeteringTabAlways)
        para.segmentTabShown = 1;
}

// Works on a temporary file, so a false return before the commit leaves the old file untouched.
// The gate sits after the flush and before the rename, the point where new content is complete but
// not yet visible.
bool SysPara::writeRecordFile(const QString &file, const QString &panelPath, const QByteArray &data,
                              CommitGate gate)
{
    QSaveFile f(file);
    if (!SaveFileLog::open(f))
        return false;
    if (f.write(data) != data.size() || !f.flush()) {
        SaveFileLog::failed(f, "write");
        f.cancelWriting();
        return false;
    }
    if (gate && !gate(panelPath)) {
        f.cancelWriting();
        return false;
    }
    // commit() syncs the new file to disk before it renames it over the old one.
    return SaveFileLog::commit(f);
}

// The list must not be empty, since constLast supplies the job's key: in saveParaToFile that is
// the .dpn file when a message is set and deviceCode.bin otherwise.
void SysPara::saveRecords(QList<RecordWrite> writes)
{
    // Paths and contents are taken here; the files are written by the save worker, in order,
    // each one only when the one before it was written.
    const CommitGate gate = commitGate;
    for (RecordWrite &w : writes)
        w.file = PanelPaths::resolve(w.panelPath);
    SaveWorker::instance().post(QStringLiteral("records:") + writes.constLast().file, [writes, gate] {
        // A failed write ends the job only where stopOnFailure is set. In a full save that is
        // sysPara.bin, so the other files do not get ahead of it; a failed deviceCode.bin does not
        // hold back the print record.
        for (const RecordWrite &w : writes) {
            QByteArray data = w.data;
            // QSaveFile replaces the whole file, so the tail has to be carried over: with a
            // 2000-byte record and a 2016-byte file, the last 16 bytes are appended. The old file
            // is read when the job runs, not when it is queued.
            if (w.keepTail) {
                // The record goes at offset 0; bytes of a longer file beyond the record are kept.
                QFile old(w.file);
                if (old.size() > qint64(data.size()) && old.open(QIODevice::ReadOnly)) {
                    old.seek(data.size());
                    data += old.readAll();
                }
            }
            if (!writeRecordFile(w.file, w.panelPath, data, gate) && w.stopOnFailure)
                return;
        }
    });
    if (!SaveWorker::inBackground())
        SaveWorker::instance().flush();
}

// The limit counts UTF-8 bytes, not characters. left() bounds the loop first, then one UTF-16 unit
// is dropped at a time until the text fits: 40 Chinese characters take 120 bytes, so 7 go and 33
// remain at 99 bytes. The zero fill supplies the terminator.
void SysPara::setLastMessagePath(const QString &panelPath)
{
    const int room = int(sizeof para.lastMessagePath) - 1;
    QString kept = panelPath.left(room);
    QByteArray bytes = kept.toUtf8();
    while (bytes.size() > room) {
        kept.chop(1);
        bytes = kept.toUtf8();
    }
    std::memset(para.lastMessagePath, 0, sizeof para.lastMessagePath);
    std::memcpy(para.lastMessagePath, bytes.constData(), size_t(bytes.size()));
}

void SysPara::saveParaToFile()
{
    QList<RecordWrite> writes{{SysParaFile, imageOf(para), true, true, {}},
                              {DeviceCodeFile, QByteArray(para.deviceCode, int(sizeof(para.deviceCode))), false, false, {}}};
    const QString dpn = paraFileName.isEmpty() ? QString() : dpnPanelPath(paraFileName);
    if (!dpn.isEmpty()) {
        // The message path turns into its .dpn path here; dpnPanelPath gives the same path for it
        // again, so later saves and loads use the same file.
        if (!paraFileName.endsWith(".dpn"))
            paraFileName = dpn;
        copyParaToPrint();
        writes.append({dpn, imageOf(print), false, false, {}});
    }
    saveRecords(writes);
}

QString SysPara::dpnPanelPath(const QString &messagePath)
{
    const QString fileName = PanelPaths::safeBaseName(messagePath);
    if (fileName.isEmpty())
        return QString();
    // Only the part before the first dot counts: a1.x and a1.v2.x both give /home/dov/conf/a1.dpn
    // and share one record.
    const QString base = fileName.section('.', 0, 0);
    return QString(ConfFolder) + base + ".dpn";
}

namespace {

// A field of the print record and its source in the system record.
struct FieldMap {
    size_t printOffset;
    size_t paraOffset;
    size_t width;
    bool restored;      // copied back on load
};

// The table below is constexpr, so reaching the throw is a compile error: a width mismatch stops
// the build instead of copying neighbouring bytes.
constexpr size_t sameWidth(size_t a, size_t b)
{
    return a == b ? a : throw "print field and its source differ in width";
}

// Offsets come from the struct definitions, so moving a field needs no edit here. The table's two
// entries with bare numbers are different: they must be adjusted by hand when either record's
// layout changes.
#define FIELD(printField, paraField, restored)                                         \
    FieldMap{offsetof(PrintParaRecord, printField), offsetof(SysParaRecord, paraField), \
             sameWidth(sizeof(std::declval<PrintParaRecord>().printField),              \
                       sizeof(std::declval<SysParaRecord>().paraField)),                \
             restored}
#define REG(printField, regField, restored) FIELD(printField, printParaRegs.regField, restored)

// Byte-for-byte copies; the bit rules and the conditional tables are in the code below.
constexpr FieldMap PrintFields[] = {
    REG(printCols, printCols, true),
    REG(invertFlags, invertFlags, true),
    REG(reducedPix, reducedPix, true),
    FieldMap{4, 4, 4, true},            // printModeReg and colDelay, one word
    REG(colRepeatCnt, colRepeatCnt, true),
    REG(dotRows, dotRows, true),
    REG(delayReg, delayReg, true),
    REG(eyeRepeatCnt, eyeRepeatCnt, true),
    REG(eyePrintDelay, eyePrintDelay, true),
    FieldMap{16, 16, 4, false},         // triggerMode and totalSynPulses, one word
    REG(eyeIntervalMs, eyeIntervalMs, true),
    REG(lineEndAdjustCnt, lineEndAdjustCnt, true),
    REG(lineEndAdjustMode, lineEndAdjustMode, true),
    REG(lastLineEndReg, lastLineEndReg, true),
    REG(eyeCleanReg, eyeCleanReg, true),
    REG(hvLevel, hvLevel, true),
    REG(pulseOutputReg, pulseOutputReg, true),
    REG(outputPulseDelayMs, outputPulseDelayMs, true),
    REG(xStart, xStart, true),
    REG(xGap, xGap, true),
    REG(xRepeatTime, xRepeatTime, true),
    REG(distanceTail, distanceTail, true),
    REG(alterPrintEnable, alterPrintEnable, true),
    FIELD(leftRightInverse, leftRightInverse, true),
    FIELD(upDownInverse, upDownInverse, true),
    FIELD(scanInverse, scanInverse, true),
    FIELD(printMode, printMode, true),
    FIELD(counter1, counter1, true),
    FIELD(counter2, counter2, true),
    FIELD(synPrintLen, synPrintLen, true),
    FIELD(synPrintLenRatio, synPrintLenRatio, true),
    FIELD(timeTriggerMode, timeTriggerMode, true),
    FIELD(delayTriggerValue, delayTriggerValue, true),
    FIELD(synPrintMode, synPrintMode, true),
    FIELD(pointVoltageAdjustPos, pointVoltageAdjustPos, true),
    FIELD(voltageAdjustValue, voltageAdjustValue, true),
    FIELD(synMakeClean, synMakeClean, true),
    FIELD(eyeCntBits, eyeCntBits, true),
    FIELD(reducedPixelNum, reducedPixelNum, true),
    FIELD(lastLineEndPointFixedValue, lastLineEndPointFixedValue, true),
    FIELD(pulseOutputEnable, pulseOutputEnable, true),
    FIELD(productCntPerPulse, productCntPerPulse, true),
    FIELD(startVoltage, startVoltage, true),
    FIELD(endVoltage, endVoltage, true),
    FIELD(printBlock3152, printBlock3152, true),
    FIELD(fullColFixVal, fullColFixVal, true),
    FIELD(eleMaskTime, eleMaskTime, true),
    FIELD(altMirrorGap, altMirrorGap, true),
    FIELD(varLenHead, varLenHead, true),
    FIELD(varLenTail, varLenTail, true),
    FIELD(varLenHeadAdjust, varLenHeadAdjust, true),
    FIELD(varLenTailAdjust, varLenTailAdjust, true),
    REG(jumpStart, jumpStart, true),
    REG(jumpStep, jumpStep, true),
    REG(jumpEnd, jumpEnd, true),
    REG(stepPrintEn, stepPrintEn, true),
    REG(stepPrintReserved, reserved79, true),
    FIELD(outputPulseCol, outputPulseCol, true),
    FIELD(cnt1GroupEnable, cnt1GroupEnable, true),
    FIELD(cnt2GroupEnable, cnt2GroupEnable, true),
    FIELD(hiddenValue, hiddenValue, true),
    FIELD(conditionValue, conditionValue, true),
    FIELD(specialCondition, specialCondition, true),
    FIELD(meterEnable, meterEnable, true),
    FIELD(lineSpace, lineSpace, true),
};

#undef REG
#undef FIELD

// A segment table follows its enable byte: copied when it is on, zeros when it is off.
void copyGroups(CounterGroupTable &to, const CounterGroupTable &from, quint8 enable)
{
    // Since off means zeros, a table filled while its enable byte is 0 is not stored in the print
    // record, and loading such a record clears the table in para as well.
    if (enable)
        to = from;
    else
        std::memset(&to, 0, sizeof(to));
}

} // namespace

void SysPara::copyParaToPrint()
{
    auto *printBytes = reinterpret_cast<char *>(&print);
    const auto *paraBytes = reinterpret_cast<const char *>(&para);
    for (const FieldMap &f : PrintFields)
        std::memcpy(printBytes + f.printOffset, paraBytes + f.paraOffset, f.width);

    // Keeps the high nibble of print's byte and takes the low one from para: 0xA5 with 0x3C gives
    // 0xAC.
    print.printBits1Low = quint8((print.printBits1Low & 0xF0) | (para.printParaRegs.printBits1 & 0x0F));
    print.printBits3Low = quint8((print.printBits3Low & 0xFE) | (para.printBits3 & 0x01));
    // Bit 7 in para widens to a whole byte in print, 0xFF or 0; copyPrintToPara turns a nonzero
    // value back into the bit.
    print.varLenOn = (para.printBits3 & 0x80) ? 0xFF : 0;
    copyGroups(print.cnt1Groups, para.cnt1Groups, para.cnt1GroupEnable);
    copyGroups(print.cnt2Groups, para.cnt2Groups, para.cnt2GroupEnable);
    const qrOption_t &qr = para.qrOption;
    // Both entries receive the same texts. This goes one way: copyPrintToPara leaves qrOption
    // alone.
    for (int i = 0; i < 2; ++i) {
        QrVar &q = print.qrVars[i];
        copyText(q.prefix, sizeof(q.prefix), qr.prefix, sizeof(qr.prefix));
        copyText(q.counterText, sizeof(q.counterText), qr.counterStart, sizeof(qr.counterStart));
        copyText(q.suffix, sizeof(q.suffix), qr.suffix, sizeof(qr.suffix));
    }
}

void SysPara::copyPrintToPara()
{
    const auto *printBytes = reinterpret_cast<const char *>(&print);
    auto *paraBytes = reinterpret_cast<char *>(&para);
    // The one entry not restored is the word shared by triggerMode and totalSynPulses; copying it
    // whole would also bring back the stored pulse total.
    for (const FieldMap &f : PrintFields)
        if (f.restored)
            std::memcpy(paraBytes + f.paraOffset, printBytes + f.printOffset, f.width);

    PrintParaRegs &r = para.printParaRegs;
    // Takes the low byte of the shared word: 0x00012C03 gives trigger mode 3.
    r.triggerMode = quint8(print.triggerModeSynPulses & 0xFF);    // the pulse total is recomputed
    // The high nibble stays para's, the low one comes from print, and bit 7 is cleared in any
    // case: 0xF2 with a low nibble of 5 gives 0x75.
    r.printBits1 = quint8(((r.printBits1 & 0xF0) | (print.printBits1Low & 0x0F)) & 0x7F);
    // Bits 1 to 6 stay para's, bit 0 comes from print and bit 7 from varLenOn: 0xC6 with bit 0 set
    // and varLenOn 0 gives 0x47.
    para.printBits3 = quint8((para.printBits3 & 0x7E) | (print.printBits3Low & 0x01) | (print.varLenOn ? 0x80 : 0));
    // Must follow the loop above: the enable bytes tested here are those just restored from print,
    // not the previous message's.
    copyGroups(para.cnt1Groups, print.cnt1Groups, para.cnt1GroupEnable);
    copyGroups(para.cnt2Groups, print.cnt2Groups, para.cnt2GroupEnable);
    para.printParaLoadedFlag = 1;
}

void SysPara::savePrintParaToFile()
{
    if (paraFileName.isEmpty())
        return;
    const QString dpn = dpnPanelPath(paraFileName);
    if (dpn.isEmpty())
        return;
    copyParaToPrint();
    saveRecords({{dpn, imageOf(print), false, false, {}}});
}

void SysPara::loadPrintParaFromFile(QString path)
{
    if (path.isEmpty())
        return;
    const QString dpn = dpnPanelPath(path);
    if (dpn.isEmpty())
        return;
    // A queued save of this record must reach the disk first, or the older file would be read.
    SaveWorker::instance().flush();
    QFile f(PanelPaths::resolve(dpn));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    // A file of another size, shorter or longer, still fills print as far as it goes but is not
    // copied to para; after a short read the end of print is left over from before.
    const bool whole = f.size() == qint64(sizeof(print));
    readInto(f, print);
    // Runs before the copy, so para receives the corrected values.
    reportCorrected(QFileInfo(dpn).fileName(), RecordLimits::apply(print));
    if (whole)
        copyPrintToPara();
}

QString SysPara::voltFile(PRINT_MODE mode) const
{
    if (status.machineModel == MachineModelAlt)
        return VoltAltResource;
    if (mode == PrintModeHi)
        return VoltHiResource;
    if (mode == PrintModeStd)
        return PanelPaths::resolve(VoltStdFile);
    // Another mode gives an empty path, which loadVolteParaFromFile reports like a missing file.
    return QString();
}

qint64 SysPara::voltFileSize() const
{
    return status.machineModel == MachineModelAlt ? qint64(sizeof(voltTableAlt)) : qint64(sizeof(voltTable));
}

void SysPara::loadVolteParaFromFile(PRINT_MODE mode)
{
    const bool alt = status.machineModel == MachineModelAlt;
    const QString file = voltFile(mode);

    if (!ensureFolders())
        return;

    QFile f(file);
    if (file.isEmpty() || !f.exists()) {
        qDebug() << "There is no Volte Para File." << file;
        RunStatusLog::instance().addLine(QCoreApplication::translate("SysPara", "There is no Volte Para File."));
        return;
    }
    if (!f.open(QIODevice::ReadOnly))
        return;

    const qint64 target = voltFileSize();
    // A wrong size is reported but does not stop the load: a short file overwrites the start of
    // the table and leaves the rest as it was, and a long one is read up to the table's size.
    if (f.size() != target) {
        qDebug() << "voltage table" << file << "has" << f.size() << "bytes, expected" << target;
        RunStatusLog::instance().addLine(QCoreApplication::translate("SysPara", "注意，电压文件大小不对！"));
    }
    if (alt)
        readInto(f, voltTableAlt);
    else
        readInto(f, voltTable);
}
