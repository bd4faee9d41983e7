#include "core/SysPara.h"

#include "core/DevOp.h"
#include "core/LogInfo.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

const char *const SysPara::ConfFolder = "/home/dov/conf/";
const char *const SysPara::DocFolder = "/home/dov/doc/";
const char *const SysPara::SysParaFile = "/home/dov/conf/sysPara.bin";
const char *const SysPara::DeviceCodeFile = "/home/dov/conf/deviceCode.bin";

SysPara::CommitGate SysPara::commitGate = nullptr;

namespace {

const char *const VoltHiResource = ":/conf/VoltParaHi.bin";
const char *const VoltAltResource = ":/conf/VoltePara_Kv23.bin";
const char *const VoltStdFile = "/home/dov/conf/VoltParaStd.bin";
const int MachineModelAlt = 73;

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

// A NUL-terminated copy of at most "room" - 1 bytes of "src" (itself at most srcSize bytes);
// the rest of the field is zero.
void copyText(char *dst, int room, const char *src, int srcSize)
{
    const int n = std::min<int>(int(strnlen(src, size_t(srcSize))), room - 1);
    std::memset(dst, 0, size_t(room));
    std::memcpy(dst, src, size_t(n));
}

} // namespace

SysPara::SysPara()
{
    paraFileName.clear();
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
    devOp = new DevOp(this);
    // (the quiet print-parameter compile goes here, before the variable control words)
    devOp->writeFpgaVariCtrl();
    devOp->resumeFault();

    std::memset(para.reserved1040, 0, sizeof(para.reserved1040));
}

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
                               QMessageBox::Ok, QMessageBox::Ok);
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
    if (!ensureFolders())
        return;

    QFile sys(PanelPaths::resolve(SysParaFile));
    if (sys.exists() && sys.open(QIODevice::ReadOnly)) {
        readInto(sys, para);
        sys.close();
        QFile code(PanelPaths::resolve(DeviceCodeFile));
        if (code.open(QIODevice::ReadOnly)) {
            const QByteArray data = code.read(sizeof(para.deviceCode));
            std::memcpy(para.deviceCode, data.constData(), size_t(data.size()));
        }
    } else {
        loadDefaultPara();
    }

    loadPrintParaFromFile(paraFileName);
    para.segmentTabShown = 1;
}

bool SysPara::writeRecordFile(const QString &panelPath, const QByteArray &data)
{
    QSaveFile f(PanelPaths::resolve(panelPath));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    if (commitGate && !commitGate(panelPath)) {
        f.cancelWriting();
        return false;
    }
    // commit() syncs the new file to disk before it renames it over the old one.
    return f.commit();
}

void SysPara::saveParaToFile()
{
    // The record goes at offset 0; bytes of a longer file beyond the record are kept.
    QByteArray image = imageOf(para);
    {
        QFile old(PanelPaths::resolve(SysParaFile));
        if (old.size() > qint64(sizeof(para)) && old.open(QIODevice::ReadOnly)) {
            old.seek(sizeof(para));
            image += old.readAll();
        }
    }
    if (!writeRecordFile(SysParaFile, image))
        return;

    writeRecordFile(DeviceCodeFile, QByteArray(para.deviceCode, int(sizeof(para.deviceCode))));

    if (paraFileName.isEmpty())
        return;
    if (!paraFileName.endsWith(".dpn")) {
        const QString dpn = dpnPanelPath(paraFileName);
        if (dpn.isEmpty())
            return;
        paraFileName = dpn;
    }
    savePrintParaToFile();
}

QString SysPara::dpnPanelPath(const QString &messagePath)
{
    const QString fileName = PanelPaths::safeBaseName(messagePath);
    if (fileName.isEmpty())
        return QString();
    const QString base = fileName.section('.', 0, 0);
    return QString(ConfFolder) + base + ".dpn";
}

void SysPara::copyParaToPrint()
{
    const PrintParaRegs &r = para.printParaRegs;
    PrintParaRecord &p = print;
    p.printCols = r.printCols;
    p.invertFlags = r.invertFlags;
    p.reducedPix = r.reducedPix;
    std::memcpy(&p.printModeColDelay, &r.printModeReg, 4);
    p.colRepeatCnt = r.colRepeatCnt;
    p.dotRows = r.dotRows;
    p.delayReg = r.delayReg;
    p.eyeRepeatCnt = r.eyeRepeatCnt;
    p.eyePrintDelay = r.eyePrintDelay;
    std::memcpy(&p.triggerModeSynPulses, &r.triggerMode, 4);
    p.eyeIntervalMs = r.eyeIntervalMs;
    p.lineEndAdjustCnt = r.lineEndAdjustCnt;
    p.lineEndAdjustMode = r.lineEndAdjustMode;
    p.lastLineEndReg = r.lastLineEndReg;
    p.eyeCleanReg = r.eyeCleanReg;
    p.hvLevel = r.hvLevel;
    p.pulseOutputReg = r.pulseOutputReg;
    p.outputPulseDelayMs = r.outputPulseDelayMs;
    p.xStart = r.xStart;
    p.xGap = r.xGap;
    p.xRepeatTime = r.xRepeatTime;
    p.distanceTail = r.distanceTail;
    p.alterPrintEnable = r.alterPrintEnable;
    p.printBits1Low = quint8((p.printBits1Low & 0xF0) | (r.printBits1 & 0x0F));
    p.leftRightInverse = para.leftRightInverse;
    p.upDownInverse = para.upDownInverse;
    p.scanInverse = para.scanInverse;
    p.printMode = para.printMode;
    p.counter1 = para.counter1;
    p.counter2 = para.counter2;
    p.synPrintLen = para.synPrintLen;
    p.synPrintLenRatio = para.synPrintLenRatio;
    p.timeTriggerMode = para.timeTriggerMode;
    p.delayTriggerValue = para.delayTriggerValue;
    p.synPrintMode = para.synPrintMode;
    p.pointVoltageAdjustPos = para.pointVoltageAdjustPos;
    p.voltageAdjustValue = para.voltageAdjustValue;
    p.synMakeClean = para.synMakeClean;
    p.eyeCntBits = para.eyeCntBits;
    p.reducedPixelNum = para.reducedPixelNum;
    p.lastLineEndPointFixedValue = para.lastLineEndPointFixedValue;
    p.pulseOutputEnable = para.pulseOutputEnable;
    p.productCntPerPulse = para.productCntPerPulse;
    p.startVoltage = para.startVoltage;
    p.endVoltage = para.endVoltage;
    std::memcpy(p.printBlock3152, para.printBlock3152, sizeof(p.printBlock3152));
    p.fullColFixVal = para.fullColFixVal;
    p.printBits3Low = quint8((p.printBits3Low & 0xFE) | (para.printBits3 & 0x01));
    p.eleMaskTime = para.eleMaskTime;
    p.altMirrorGap = para.altMirrorGap;
    p.varLenHead = para.varLenHead;
    p.varLenTail = para.varLenTail;
    p.varLenOn = (para.printBits3 & 0x80) ? 0xFF : 0;
    p.varLenHeadAdjust = para.varLenHeadAdjust;
    p.varLenTailAdjust = para.varLenTailAdjust;
    for (int i = 0; i < 2; ++i) {
        QrVar &q = p.qrVars[i];
        copyText(q.prefix, sizeof(q.prefix), para.qrOption.prefix, sizeof(para.qrOption.prefix));
        copyText(q.counterText, sizeof(q.counterText), para.qrOption.counterStart,
                 sizeof(para.qrOption.counterStart));
        copyText(q.suffix, sizeof(q.suffix), para.qrOption.suffix, sizeof(para.qrOption.suffix));
    }
    p.jumpStart = r.jumpStart;
    p.jumpStep = r.jumpStep;
    p.jumpEnd = r.jumpEnd;
    p.stepPrintEn = r.stepPrintEn;
    p.stepPrintReserved = r.reserved79;
    p.outputPulseCol = para.outputPulseCol;
    p.cnt1GroupEnable = para.cnt1GroupEnable;
    p.cnt2GroupEnable = para.cnt2GroupEnable;
    if (para.cnt1GroupEnable)
        p.cnt1Groups = para.cnt1Groups;
    else
        std::memset(&p.cnt1Groups, 0, sizeof(p.cnt1Groups));
    if (para.cnt2GroupEnable)
        p.cnt2Groups = para.cnt2Groups;
    else
        std::memset(&p.cnt2Groups, 0, sizeof(p.cnt2Groups));
    p.hiddenValue = para.hiddenValue;
    p.conditionValue = para.conditionValue;
    p.specialCondition = para.specialCondition;
    p.meterEnable = para.meterEnable;
    p.lineSpace = para.lineSpace;
}

void SysPara::copyPrintToPara()
{
    PrintParaRegs &r = para.printParaRegs;
    const PrintParaRecord &p = print;
    r.printCols = p.printCols;
    r.invertFlags = p.invertFlags;
    r.reducedPix = p.reducedPix;
    std::memcpy(&r.printModeReg, &p.printModeColDelay, 4);
    r.colRepeatCnt = p.colRepeatCnt;
    r.dotRows = p.dotRows;
    r.delayReg = p.delayReg;
    r.eyeRepeatCnt = p.eyeRepeatCnt;
    r.eyePrintDelay = p.eyePrintDelay;
    r.triggerMode = quint8(p.triggerModeSynPulses & 0xFF);  // pulse total is recomputed
    r.eyeIntervalMs = p.eyeIntervalMs;
    r.lineEndAdjustCnt = p.lineEndAdjustCnt;
    r.lineEndAdjustMode = p.lineEndAdjustMode;
    r.lastLineEndReg = p.lastLineEndReg;
    r.eyeCleanReg = p.eyeCleanReg;
    r.hvLevel = p.hvLevel;
    r.pulseOutputReg = p.pulseOutputReg;
    r.outputPulseDelayMs = p.outputPulseDelayMs;
    r.xStart = p.xStart;
    r.xGap = p.xGap;
    r.xRepeatTime = p.xRepeatTime;
    r.distanceTail = p.distanceTail;
    r.alterPrintEnable = p.alterPrintEnable;
    r.printBits1 = quint8(((r.printBits1 & 0xF0) | (p.printBits1Low & 0x0F)) & 0x7F);
    para.leftRightInverse = p.leftRightInverse;
    para.upDownInverse = p.upDownInverse;
    para.scanInverse = p.scanInverse;
    para.printMode = p.printMode;
    para.counter1 = p.counter1;
    para.counter2 = p.counter2;
    para.synPrintLen = p.synPrintLen;
    para.synPrintLenRatio = p.synPrintLenRatio;
    para.timeTriggerMode = p.timeTriggerMode;
    para.delayTriggerValue = p.delayTriggerValue;
    para.synPrintMode = p.synPrintMode;
    para.pointVoltageAdjustPos = p.pointVoltageAdjustPos;
    para.voltageAdjustValue = p.voltageAdjustValue;
    para.synMakeClean = p.synMakeClean;
    para.eyeCntBits = p.eyeCntBits;
    para.reducedPixelNum = p.reducedPixelNum;
    para.lastLineEndPointFixedValue = p.lastLineEndPointFixedValue;
    para.pulseOutputEnable = p.pulseOutputEnable;
    para.productCntPerPulse = p.productCntPerPulse;
    para.startVoltage = p.startVoltage;
    para.endVoltage = p.endVoltage;
    std::memcpy(para.printBlock3152, p.printBlock3152, sizeof(para.printBlock3152));
    para.fullColFixVal = p.fullColFixVal;
    para.printBits3 = quint8((para.printBits3 & 0x7E) | (p.printBits3Low & 0x01) | (p.varLenOn ? 0x80 : 0));
    para.eleMaskTime = p.eleMaskTime;
    para.altMirrorGap = p.altMirrorGap;
    para.varLenHead = p.varLenHead;
    para.varLenTail = p.varLenTail;
    para.varLenHeadAdjust = p.varLenHeadAdjust;
    para.varLenTailAdjust = p.varLenTailAdjust;
    r.jumpStart = p.jumpStart;
    r.jumpStep = p.jumpStep;
    r.jumpEnd = p.jumpEnd;
    r.stepPrintEn = p.stepPrintEn;
    r.reserved79 = p.stepPrintReserved;
    para.outputPulseCol = p.outputPulseCol;
    para.cnt1GroupEnable = p.cnt1GroupEnable;
    para.cnt2GroupEnable = p.cnt2GroupEnable;
    if (para.cnt1GroupEnable)
        para.cnt1Groups = p.cnt1Groups;
    else
        std::memset(&para.cnt1Groups, 0, sizeof(para.cnt1Groups));
    if (para.cnt2GroupEnable)
        para.cnt2Groups = p.cnt2Groups;
    else
        std::memset(&para.cnt2Groups, 0, sizeof(para.cnt2Groups));
    para.hiddenValue = p.hiddenValue;
    para.conditionValue = p.conditionValue;
    para.specialCondition = p.specialCondition;
    para.meterEnable = p.meterEnable;
    para.lineSpace = p.lineSpace;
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
    writeRecordFile(dpn, imageOf(print));
}

void SysPara::loadPrintParaFromFile(QString path)
{
    if (path.isEmpty())
        return;
    const QString dpn = dpnPanelPath(path);
    if (dpn.isEmpty())
        return;
    QFile f(PanelPaths::resolve(dpn));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    if (f.size() == qint64(sizeof(print))) {
        readInto(f, print);
        copyPrintToPara();
    } else {
        readInto(f, print);
    }
}

void SysPara::loadVolteParaFromFile(PRINT_MODE mode)
{
    const bool alt = status.machineModel == MachineModelAlt;
    QString file;
    if (alt)
        file = VoltAltResource;
    else if (mode == PrintModeHi)
        file = VoltHiResource;
    else if (mode == PrintModeStd)
        file = PanelPaths::resolve(VoltStdFile);

    if (!ensureFolders())
        return;

    QFile f(file);
    if (file.isEmpty() || !f.exists()) {
        qDebug() << "There is no Volte Para File." << file;
        LogInfo::setRunStatusText(QCoreApplication::translate("SysPara", "There is no Volte Para File."));
        return;
    }
    if (!f.open(QIODevice::ReadOnly))
        return;

    const qint64 target = alt ? qint64(sizeof(voltTableAlt)) : qint64(sizeof(voltTable));
    if (f.size() != target) {
        qDebug() << "voltage table" << file << "has" << f.size() << "bytes, expected" << target;
        LogInfo::setRunStatusText(QCoreApplication::translate("SysPara", "注意，电压文件大小不对！"));
    }
    if (alt)
        readInto(f, voltTableAlt);
    else
        readInto(f, voltTable);
}
