/*
 * Turns the stored print parameters and the machine status into FPGA registers and tables, and
 * sends them. compile() works through the parameter record in a fixed order, since later steps
 * read what earlier ones set: rows feed the dot slots, the dot slots feed the trigger delay, and
 * the synchroniser total feeds the pulses per column. printParaRegs serves as both working area
 * and transmitted block. refuse() marks the settings in m_refused; the calculation runs on, the
 * FPGA writes are skipped and the parameters are still saved. setTotalSynPulseNum() runs the
 * synchroniser part alone.
 */
#include "core/PrintParaCompiler.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/PrintVoltageSets.h"
#include "core/SysPara.h"
#include "platform/fpga/FpgaDigits.h"
#include "platform/MessageBoxService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 Reg24Limit = qint64(1) << 24;

// Truncation toward zero of a computed value. NaN gives 0 and values beyond every register
// are held at +-2^31, so no conversion is undefined and the products made of them stay in
// 64 bits.
qint64 truncate(double v)
{
    if (std::isnan(v))
        return 0;
    const double bound = 2147483648.0;
    return qint64(qBound(-bound, v, bound));
}

// Values outside the register range stick to its ends instead of wrapping: 70000 gives 65535, -3
// gives 0.
quint16 toU16(double v) { return quint16(qBound(qint64(0), truncate(v), qint64(65535))); }

} // namespace

quint16 PrintParaCompiler::pulseSignalWord(int value, float pulsesPerMm)
{
    return toU16(double(float(value * 10) * pulsesPerMm));
}

// Multiplier of the voltage settings, picked by the top three version bits: 0x2005 >> 13 is 1 and
// gives 255, 0x4000 >> 13 is 2 and gives 3891.
int PrintParaCompiler::scale(quint16 fpgaVersion) { return ((fpgaVersion >> 13) & 0x7) == 1 ? 255 : 3891; }

// Lists every step-th row, then starts again one row further on until all are placed: 7 rows with
// step 3 give 0, 3, 6, 1, 4, 2, 5. Unused entries stay 0, and the list is cut at TableEntries.
QByteArray PrintParaCompiler::rowSequence(int rows, int step)
{
    QByteArray seq(TableEntries, '\0');
    const int n = qBound(0, rows, int(TableEntries));
    if (n == 0)
        return seq;
    const int q = qBound(1, step, qMax(1, rows));
    int filled = 0;
    for (int first = 0; filled < n; ++first)
        for (int row = first; row < rows && filled < n; row += q)
            seq[filled++] = char(quint8(row));
    return seq;
}

void PrintParaCompiler::send(int addr, const void *data, int len)
{
    m_dev.fpgaWr(addr, const_cast<unsigned char *>(static_cast<const unsigned char *>(data)), len);
}

void PrintParaCompiler::sendByte(int addr, unsigned value) { m_dev.fpgaWrD(addr, value, 1); }

void PrintParaCompiler::refuse(bool showBox, const QString &title, const QString &text)
{
    m_refused = true;
    RunStatusLog::instance().addLine(text);
    if (showBox)
        MessageBoxService::critical(nullptr, title, text);
}

// Leaves the record untouched. Without a synchroniser mode, total is the value already in the
// register and totalSet stays false.
PrintParaCompiler::SynPulses PrintParaCompiler::computeSynPulses() const
{
    const SysParaRecord &p = m_store.para;
    const PrintParaRegs &r = p.printParaRegs;
    SynPulses syn;
    std::memset(syn.block, 0, sizeof syn.block);
    syn.totalSet = false;
    syn.total = r.totalSynPulses();

    const float perMm = p.pulsesPerMm;
    if (p.printBits3 & 0x80) {
        const quint32 head = quint32(truncate(float(p.varLenHeadAdjust + p.synPrintLen) * perMm)) & 0xFFFFFF;
        const quint32 tail = quint32(truncate(float(p.varLenTailAdjust + p.synPrintLen) * perMm)) & 0xFFFFFF;
        const quint16 headCount = quint16(FpgaDigits::encode(qint64(p.varLenHead) + p.counter1.start));
        const quint16 tailCount = quint16(FpgaDigits::encode(qint64(p.counter1.end) - p.varLenTail));
        // Each length word has a flag in bit 0 and the 24-bit pulse count in bits 8 to 31. Adjust
        // 10 plus length 100 at 2 pulses per mm is 220, 0xDC, so a non-zero varLenHead gives
        // 0xDC01.
        qToLittleEndian<quint32>((p.varLenHead != 0 ? 1u : 0u) | head << 8, syn.block);
        qToLittleEndian<quint16>(headCount, syn.block + 4);
        qToLittleEndian<quint16>(tailCount, syn.block + 6);
        qToLittleEndian<quint32>((p.varLenTail != 0 ? 1u : 0u) | tail << 8, syn.block + 8);
    }

    if (r.triggerMode == 3) {
        syn.total = truncate(p.synPrintLen * perMm);
        syn.totalSet = true;
    } else if ((r.triggerMode == 1 || r.triggerMode == 2) && (r.printBits1 & 0x02)) {
        syn.total = truncate(float(r.eyeIntervalMs) * perMm);
        syn.totalSet = true;
    }
    return syn;
}

void PrintParaCompiler::applySynPulses(const SynPulses &syn)
{
    // Only the low 24 bits are stored; compile() checks the uncut syn.total against Reg24Limit and
    // refuses what does not fit.
    if (syn.totalSet)
        m_store.para.printParaRegs.setTotalSynPulses(quint32(syn.total) & 0xFFFFFF);
}

// Sends from the record, so applySynPulses() has to come first.
void PrintParaCompiler::writeSynPulses(const SynPulses &syn)
{
    send(RegPrintPara, &m_store.para.printParaRegs, 20);
    send(RegVarLength, syn.block, sizeof syn.block);
}

void PrintParaCompiler::setTotalSynPulseNum()
{
    const SynPulses syn = computeSynPulses();
    applySynPulses(syn);
    writeSynPulses(syn);
}

// quiet only silences the message boxes; refusals are still logged and still return -1. Returns 0
// once the writes have been issued.
int PrintParaCompiler::compile(bool quiet)
{
    SysParaRecord &p = m_store.para;
    SysStatus &st = m_store.status;
    PrintParaRegs &r = p.printParaRegs;
    const int k = scale(st.fpgaVersion);
    m_refused = false;

    // Voltage file.
    const bool voltTableMode = p.printMode == 0 && p.charWidthSet == 0;
    // PrintParaCache::inputs() makes a matching test when it puts the voltage file into its key,
    // so a change here needs one there too.
    if (voltTableMode || st.machineModel == MachineModelDacTables)
        m_store.loadVolteParaFromFile(SysPara::PRINT_MODE(p.printMode));
    r.printModeReg = quint8(p.printMode);

    // Rows: a message change while printing keeps the rows of the running print.
    if (st.printing == 0)
        st.rowsCache = quint8(st.currPrintRow);
    else
        st.currPrintRow = st.rowsCache;
    r.dotRows = st.rowsCache;
    const int rows = r.dotRows;
    const int tableRows = qMin(rows, int(TableEntries));
    const qint64 cols = qint64(st.printWidth) + 3;

    // The low six bits take the reduced-row count, the top two are kept: 10 percent of 25 rows is
    // 250 / 100 = 2.
    r.reducedPix = quint8((r.reducedPix & 0xC0) | ((qint64(p.reducedPixelNum) * rows / 100) & 0x3F));
    r.invertFlags = quint8(p.upDownInverse + (p.leftRightInverse ? 2 : 0) + (p.scanInverse ? 4 : 0));
    const int reduced = r.reducedPix & 0x3F;
    const bool alternate = (r.alterPrintEnable & 0x03) != 0;

    // Dot slots of one column.
    r.dotNumPerCol = quint16((r.printModeReg + 1) * (rows - r.lineEndAdjustCnt)
                             + (r.lineEndAdjustMode + 1) * r.lineEndAdjustCnt);
    // Reduced rows take their share out of the slots: print mode 1 with 25 rows and no line-end
    // adjustment gives 50, and two reduced rows leave 23 * 50 / 25 = 46. Column delay 4 makes that
    // 50 again, which alternate printing halves to 25. Zero rows give 1 and skip the division.
    r.dotNumPerCol = rows != 0 ? quint16((rows - reduced) * int(r.dotNumPerCol) / rows) : 1;
    r.dotNumPerCol = quint16(r.dotNumPerCol + r.colDelay());
    if (alternate)
        r.dotNumPerCol = quint16(r.dotNumPerCol / 2);

    r.lastLineEndReg = quint16(qint64(k) * p.lastLineEndPointFixedValue / 1000);
    r.pulseOutputReg = p.pulseOutputEnable != 0 ? quint16(p.productCntPerPulse) : 0;
    r.fullColFixReg = quint8(p.fullColFixVal);
    if (rows - reduced < 2 && rows > 4 && !quiet)
        MessageBoxService::warning(
            nullptr, QCoreApplication::translate("DevOp", "警告"),
            QCoreApplication::translate("DevOp", "当前行数:%1  冗点数:%2,冗点数过多,请修改您的配置!!")
                .arg(rows)
                .arg(reduced));

    // Voltage tables: print mode 0 sends the stored table, the other modes a built-in set.
    quint16 table600[PrintVoltageSets::Table600Entries] = {};
    // Has to precede the full-column step, which may fill this block again.
    if (voltTableMode)
        std::memset(m_store.voltTable.clearedBlock, 0, sizeof m_store.voltTable.clearedBlock);
    else
        PrintVoltageSets::table600(p.oscillatorFreq, r.printModeReg, table600);

    // Charge-voltage ramp over the rows.
    quint16 tableA[TableEntries] = {}, tableB[TableEntries] = {}, tableC[TableEntries] = {};
    {
        const int n = alternate ? st.alterRows : rows;
        const qint64 span = qint64(k) * (qint64(p.endVoltage) - p.startVoltage);
        // With k 3891, start 100, end 200 and 25 rows the span is 389100: the table step is 389100
        // / 2500 = 155, while voltStepReg divides by the 24 gaps and gets 162. The tables then
        // start 3891, 4046 and so on, or fall from 7782 with scanInverse. The step stays 0 unless
        // alterRows is at least 1, alternate printing or not.
        const int step = st.alterRows >= 1 && n >= 1 ? int(span / (qint64(n) * 100)) : 0;
        p.voltStepReg = rows >= 4 && n >= 2 ? quint16(span / ((qint64(n) - 1) * 100)) : 0;
        quint16 s = quint16(qint64(p.startVoltage) * k / 100);
        quint16 e = quint16(qint64(p.endVoltage) * k / 100);
        const qint64 threshold = qint64(k) * p.pointVoltageAdjustPos / 100;
        for (int row = 0; row < tableRows; ++row) {
            qint64 v = p.scanInverse ? e : s;
            // The adjustment goes into this entry alone; the ramp in s and e runs on without it.
            if (v >= threshold)
                v += p.voltageAdjustValue;
            tableA[row] = tableB[row] = tableC[row] = quint16(v);
            s = quint16(s + step);
            e = quint16(e - step);
        }
    }

    // Full-column mode: the built-in base voltages, scaled along the rows.
    if (p.fullColFixVal == 1 && rows >= 1 && rows <= PrintVoltageSets::FullColumnMaxRows) {
        PrintVoltageSets::FullColumnChoice choice;
        choice.rows = rows;
        choice.freqIndex = p.oscillatorFreq;
        choice.printModeReg = r.printModeReg;
        choice.recommendedSpeed = p.recommendedPrintSpeed;
        choice.oneOfEight = (r.printBits1 & 0x20) != 0;
        choice.mode0211 = (r.printBits2 & 0x01) != 0;
        choice.reducedPixelNum = p.reducedPixelNum;
        PrintVoltageSets::FullColumnBase base;
        // Without a base set for this choice the tables keep the ramp computed above.
        if (PrintVoltageSets::fullColumnBase(choice, &base)) {
            // Whole percent per row: dacScaled 150 over 25 rows gives 50 / 24 = 2, so row 10 is
            // scaled by 120 percent. A single row has no gap to divide by and stays at 100.
            const int perRow = rows > 1 ? (int(p.dacScaled) - 100) / (rows - 1) : 0;
            for (int row = 0; row < rows; ++row) {
                const int percent = 100 + row * perRow;
                tableA[row] = toU16(base.a[row] * 13.05 * percent / 100);
                tableB[row] = toU16(base.b[row] * 13.05 * percent / 100);
                tableC[row] = toU16(base.c[row] * 13.05 * percent / 100);
            }
            if (base.setsClearedBlock)
                std::memcpy(m_store.voltTable.clearedBlock, base.clearedBlock, sizeof base.clearedBlock);
        }
    }

    // Alternate printing: table A repeats its first rows after the first half.
    if (alternate) {
        const int h = rows / 2;
        // 24 rows give h = 12: entries 13 to 25 repeat entries 0 to 12. Writing starts behind the
        // last source entry, and the second bound ends it at index 39.
        if (h < 39)
            for (int i = 1; i <= h + 1 && i <= 39 - h; ++i)
                tableA[h + i] = i - 1 < rows ? tableA[i - 1] : 0;
    }

    const int fast = (r.printBits2 >> 4) & 0x01;
    const int shortBuf = st.shortBuffer2;
    const int step = p.rowSequenceMode == 0 ? 1 : p.rowSequenceMode;
    const QByteArray sequence = rowSequence(rows, step);

    // Phase detection and photo-eye clean.
    r.phaseDutyReg = r.divideRatio;
    // The voltage takes bits 4 to 15 and the low four bits are kept: 500 with k 3891 gives 1945,
    // 0x799, stored as 0x7990 plus those bits.
    r.phaseDetectDotNum = quint16((r.phaseDetectDotNum & 0x000F)
                                  | ((qint64(k) * p.phaseDetectVoltage / 1000) & 0xFFF) << 4);
    const bool eyeClean = r.triggerMode == 3 || ((r.triggerMode == 1 || r.triggerMode == 2) && p.synMakeClean != 0);
    r.eyeCleanReg = eyeClean ? quint8(p.eyeCntBits) : 0;

    // Trigger delay: in delay mode counted from the print's end, so the print time is added.
    {
        qint64 d = p.delayTriggerValue;
        if (r.triggerMode == 0 && p.timeTriggerMode == 0) {
            // Needs the final dotNumPerCol. 50 slots, no column repeat, 100 columns and divide
            // ratio 100 make 50 * 100 * 200 / 100000 = 10 units of extra delay.
            const float printTime = float(r.dotNumPerCol) * float(r.colRepeatCnt + 1) * float(cols)
                                    * float(2 * int(r.divideRatio));
            d += truncate(printTime / 100000.0f);
        }
        r.delayReg = quint16(d);
        r.delayRegHigh = quint8(d >> 16);
    }

    // High-voltage limit, interpolated between the samples of every tenth level.
    {
        const int level = r.hvLevel;
        const int i = level / 10;
        if (i <= 9) {
            const int base = p.hvSamples[i];
            // Level 47 with samples 4 and 5 at 2000 and 2100 gives 2000 + 100 * 7 / 10 = 2070.
            // Levels 90 to 99 have no following sample and carry on the slope between samples 8
            // and 9; from 100 up hvDacMax keeps its former value.
            const int diff = i < 9 ? int(p.hvSamples[i + 1]) - base : base - int(p.hvSamples[8]);
            const int v = base + diff * (level % 10) / 10;
            if (v == 0) {
                r.hvDacMax = 0;
                if (!quiet && k != 255)
                    MessageBoxService::warning(nullptr, QCoreApplication::translate("DevOp", "警告"),
                                               QCoreApplication::translate("DevOp", "字高太小或是高压包数据未初始化，您当前错误将忽略所有高压错误"));
            } else {
                r.hvDacMax = quint16(v + p.hvLevelSetting);
            }
        } else if (!quiet) {
            MessageBoxService::warning(nullptr, QCoreApplication::translate("DevOp", "警告"), QCoreApplication::translate("DevOp", "字高超出范围"));
        }
    }

    // Columns: kept from the start while printing.
    if (st.printing == 0) {
        r.printCols = quint16(cols);
        st.printColsCache = quint16(cols);
    } else {
        r.printCols = st.printColsCache;
    }
    const SynPulses syn = computeSynPulses();
    applySynPulses(syn);

    // Synchroniser printing: pulses needed for one print and per column.
    if (r.triggerMode == 3 || ((r.triggerMode == 1 || r.triggerMode == 2) && (r.printBits1 & 0x02))) {
        const qint64 total = syn.total;
        const bool totalFits = total >= 0 && total < Reg24Limit;
        qint64 needed;
        if (p.synPrintMode == 0) {
            const double perPrint = ((double(r.colDelay()) * 3.9) / 100 + 0.1) * double(cols) * double(p.pulsesPerMm);
            needed = qMin(truncate(perPrint), total * 99 / 100);
        } else {
            needed = qint64(p.synPrintLenRatio) * total / 100;
        }
        if (needed == 0) {
            refuse(!quiet && cols != 0, QCoreApplication::translate("DevOp", "错误"),
                   QCoreApplication::translate("DevOp", "在同步计米的情况下无打印串或显示区域为零"));
        } else {
            quint32 perCol = 0;
            if (cols != 0) {
                const quint32 den = quint32(r.colRepeatCnt + 1) * quint32(cols);
                // Counts in 1/256 pulse: 490 pulses over 100 unrepeated columns give 125440 / 100
                // = 1254, about 4.9 pulses each. The product fits 32 bits while needed is below
                // 2^24; larger values are refused next.
                perCol = den != 0 ? quint32(needed) * 256u / den : 0;
            }
            if (needed < 0 || needed >= Reg24Limit || !totalFits)
                refuse(!quiet, QCoreApplication::translate("DevOp", "错误"),
                       QCoreApplication::translate("DevOp", "在同步计米的情况下喷印同步脉冲数过多，请检查你的配置"));
            if (cols != 0) {
                // Accepted values run from 5 to 65535, the upper end being what the 16-bit
                // register can hold.
                if (perCol >= 65536)
                    refuse(!quiet, QCoreApplication::translate("DevOp", "警告"),
                           QCoreApplication::translate(
                               "DevOp", "喷印字符串太短，请增加字符串长度或在打印设置中减少喷印长度"));
                else if (perCol <= 4)
                    refuse(!quiet, QCoreApplication::translate("DevOp", "警告"),
                           QCoreApplication::translate(
                               "DevOp", "喷印长度太短，请减少字符串长度或在打印设置中增加喷印长度"));
                r.synPulsesPerCol = quint16(perCol);
            }
            r.fixedPulsesPerMm = quint16(quint32(truncate(p.pulsesPerMm)) * 256);
            qDebug() << "s-" << perCol << "-" << r.fixedPulsesPerMm;
        }
    }

    if (!m_refused) {
        // Buffer registers of the normal print buffer.
        if (st.shortBuffer1 == 0 && st.shortBuffer2 == 0) {
            sendByte(RegBufferSelect, 0);
            sendByte(RegBufferSelect + 1, 3);
            sendByte(RegBufferSelect + 2, 2);
            sendByte(RegBufferSelect + 3, 5);
        }

        // Charge tables.
        if (shortBuf != 1 && !(fast && shortBuf == 2) && !(fast && shortBuf == 0)) {
            // The charge tables go out with shortBuf 0 or 2 while fast is 0; shortBuf 1, or fast
            // with 0 or 2, takes the pattern table below instead.
            if (st.machineModel == MachineModelDacTables) {
                m_dev.writeDacValue2Fpga();
            } else {
                send(RegTableA, tableA, sizeof tableA);
                send(RegTableB, tableB, sizeof tableB);
                send(RegTableC, tableC, sizeof tableC);
                if (p.printMode != 0 || p.charWidthSet != 0) {
                    send(RegTable600, table600, sizeof table600);
                } else {
                    const VoltParaTable &v = m_store.voltTable;
                    send(0xB500, v.tableB500, 80);
                    send(0xB600, v.tableB600, 80);
                    send(0xB700, v.tableB700, 160);
                    send(0xB800, v.tableB800, 240);
                    send(0xB900, v.tableB900, 320);
                    send(RegClearedBlock, v.clearedBlock, 32);
                    send(0xBA00, v.tableBA00, 400);
                    for (int b = 0; b < 6; ++b)
                        send(0xBC00 + 0x80 * b, v.tableBC00 + 40 * b, 80);
                    send(0xBF00, v.tableBF00, 80);
                    send(0xBF80, v.tableBF00 + 40, 80);
                    send(0xC000, v.tableC000, 256);
                }
            }
        } else {
            const QByteArray pattern = PrintVoltageSets::patternTable(r.printModeReg, rows);
            if (!pattern.isEmpty())
                send(fast == 1 && shortBuf == 0 ? RegPatternFast : RegRowSequence, pattern.constData(),
                     int(pattern.size()));
        }

        // Row order; it overwrites the first 64 bytes of a pattern table sent to the same place.
        if (fast == 0)
            send(RegRowSequence, sequence.constData(), int(sequence.size()));

        writeSynPulses(syn);
    }

    // Send: the FPGA answers with the link code once the block is loaded.
    r.linkCodeReg = LinkCode;
    // The sent block differs from the stored settings in these two fields. They are put back after
    // the writes and before saveParaToFile(), or the file would take the converted shift and a
    // zeroed level.
    const qint16 phaseShift = r.phaseShift;
    const quint8 hvLevel = r.hvLevel;
    // A negative shift moves up by 2 * divideRatio: -30 with ratio 100 is sent as 170.
    if (r.phaseShift < 0)
        r.phaseShift = qint16(r.phaseShift + 2 * int(r.divideRatio));
    if (st.reclaimTankOpen == 0)
        r.hvLevel = 0;
    r.printBits1 = quint8((r.printBits1 & ~0x10) | ((p.printBits3 & 0x01) << 4));
    if (p.diaphragmOffset == 0 || p.diaphragmOffset > 60)
        p.diaphragmOffset = 10;
    RunStatusLog::instance().addLine(QString("dotNumPerCol: %1").arg(r.dotNumPerCol));
    if (!m_refused) {
        const quint16 offset = p.diaphragmOffset;
        const quint16 voltStep = p.voltStepReg;
        send(RegDiaphragmOffset, &offset, 2);
        send(RegVoltStep, &voltStep, 2);
        send(RegPrintPara, &r, 60);
        // Taken by byte offset, so moving fields ahead of offset 1004 in SysParaRecord changes
        // what is sent.
        send(RegEleMask, reinterpret_cast<const char *>(&p) + 1004, 4);
        send(RegPrintBits, &r.xStart, 12);
        send(RegStepPrint, &r.jumpStart, 8);
        m_dev.pumpValveCtrl(0);
        m_dev.fpgaWrD(RegOutputPulseDelay, quint32(truncate(r.outputPulseDelayMs * p.pulsesPerMm)), 4);
        m_dev.fpgaWrD(RegPulseSignal, pulseSignalWord(p.pulseSignal, p.pulsesPerMm), 2);
        m_dev.fpgaWrD(RegPulseOutput, FpgaDigits::encode(r.pulseOutputReg % 10000), 2);
    }

    r.hvLevel = hvLevel;
    r.phaseShift = phaseShift;
    if (p.outputPulseCol > 200)
        p.outputPulseCol = 200;
    if (!m_refused)
        m_dev.setOscillatorVoltage(r.oscVoltIndex);
    // Runs after a refusal too, so refused settings are stored as well, while the two status flags
    // below are set only on success.
    m_store.saveParaToFile();
    if (m_refused)
        return -1;
    st.linkAltCode = 1;
    st.printParaLoaded = 1;
    return 0;
}
