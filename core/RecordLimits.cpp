#include "core/RecordLimits.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

struct Checker {
    char *base;
    QStringList fixed;

    // An integer field at "offset" of the record, of the type T.
    template <typename T>
    void integer(const char *name, std::size_t offset, qint64 min, qint64 max, qint64 fallback)
    {
        static_assert(std::is_integral<T>::value, "integer field");
        T v;
        std::memcpy(&v, base + offset, sizeof v);
        const qint64 value = qint64(v);
        if (value >= min && value <= max)
            return;
        fixed << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
        const T put = T(fallback);
        std::memcpy(base + offset, &put, sizeof put);
    }
    void real(const char *name, std::size_t offset, float min, float max, float fallback)
    {
        float v;
        std::memcpy(&v, base + offset, sizeof v);
        if (std::isfinite(v) && v >= min && v <= max)
            return;
        fixed << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(double(v));
        std::memcpy(base + offset, &fallback, sizeof fallback);
    }
};

#define INT_FIELD(c, Rec, member, min, max, fallback)                                                   \
    (c).integer<std::remove_reference_t<decltype(std::declval<Rec>().member)>>(#member, offsetof(Rec, member), \
                                                                               (min), (max), (fallback))

const qint64 Days100Years = 36525;

void counterGroups(Checker &c, std::size_t offset, const char *name)
{
    c.integer<quint8>(name, offset + offsetof(CounterGroupTable, rowCount), 0, CounterGroupTable::MaxRows, 0);
}

void counters(Checker &c, std::size_t offset, const char *prefix)
{
    // Step and repeat count: the device layer sends them as 16-bit counts; the current value
    // moves by the step every product.
    const QByteArray step = QByteArray(prefix) + ".step";
    const QByteArray repeat = QByteArray(prefix) + ".repeat";
    c.integer<qint32>(step.constData(), offset + offsetof(CounterPara, step), -65535, 65535, 1);
    c.integer<qint32>(repeat.constData(), offset + offsetof(CounterPara, repeat), 0, 65535, 0);
}

void dateVar(Checker &c, std::size_t offset, const char *prefix)
{
    const QByteArray p(prefix);
    c.integer<qint32>((p + ".width").constData(), offset + offsetof(DateVarRecord, width), 0, 65535, 0);
    c.integer<qint32>((p + ".height").constData(), offset + offsetof(DateVarRecord, height), 0, 255, 0);
    c.integer<qint32>((p + ".startColPos").constData(), offset + offsetof(DateVarRecord, startColPos), 0, 65535, 0);
    c.integer<qint32>((p + ".endRowPos").constData(), offset + offsetof(DateVarRecord, endRowPos), 0, 255, 0);
    c.integer<qint32>((p + ".startRowPos").constData(), offset + offsetof(DateVarRecord, startRowPos), 0, 255, 0);
    c.integer<quint8>((p + ".splitMode").constData(), offset + offsetof(DateVarRecord, splitMode), 0, 14, 0);
}

} // namespace

QStringList RecordLimits::apply(SysParaRecord &record)
{
    Checker c{reinterpret_cast<char *>(&record), {}};
    const std::size_t regs = offsetof(SysParaRecord, printParaRegs);
    c.integer<quint16>("divideRatio", regs + offsetof(PrintParaRegs, divideRatio), 1, 65535, 781);
    c.integer<quint8>("oscVoltIndex", regs + offsetof(PrintParaRegs, oscVoltIndex), 0, 99, 30);
    c.integer<qint32>("eyeIntervalMs", regs + offsetof(PrintParaRegs, eyeIntervalMs), 0, 3600000, 0);
    INT_FIELD(c, SysParaRecord, reclaimPumpPower, 0, 99, 50);
    c.real("pulsesPerMm", offsetof(SysParaRecord, pulsesPerMm), 0.001f, 10000.0f, 8.0f);
    c.real("synPrintLen", offsetof(SysParaRecord, synPrintLen), 0.0f, 1000000.0f, 0.0f);
    counters(c, offsetof(SysParaRecord, counter1), "counter1");
    counters(c, offsetof(SysParaRecord, counter2), "counter2");
    counters(c, offsetof(SysParaRecord, counter3), "counter3");
    INT_FIELD(c, SysParaRecord, pumpInterval, 30, 59, 30);
    // Seconds of tank travel; 0 means not learned yet.
    INT_FIELD(c, SysParaRecord, reclaimTankTime, 0, 600, 25);
    INT_FIELD(c, SysParaRecord, viscosityAdjustSelect, 0, 4, 0);
    INT_FIELD(c, SysParaRecord, oscillatorFreq, 0, 4, 0);
    INT_FIELD(c, SysParaRecord, oscillatorFreqFix, -80000, 80000, 0);
    INT_FIELD(c, SysParaRecord, lineSpace, 0, 7, 0);
    INT_FIELD(c, SysParaRecord, charSpace, 0, 5, 0);
    INT_FIELD(c, SysParaRecord, productCntPerPulse, 0, 65535, 0);
    INT_FIELD(c, SysParaRecord, editMode, 0, 2, 0);
    INT_FIELD(c, SysParaRecord, alterHalf, 0, 2, 0);
    INT_FIELD(c, SysParaRecord, startCounter1, 0, 10, 0);
    INT_FIELD(c, SysParaRecord, startCounter2, 0, 10, 0);
    INT_FIELD(c, SysParaRecord, runTime, 0, qint64(1) << 40, 0);
    INT_FIELD(c, SysParaRecord, expiryDays, -Days100Years, Days100Years, 0);
    INT_FIELD(c, SysParaRecord, ExpirySplitMode, 0, 14, 0);
    const std::size_t bc = offsetof(SysParaRecord, bcOption);
    c.integer<quint8>("bcOption.barHeightIndex", bc + offsetof(bcOption_t, barHeightIndex), 0, 5, 0);
    const std::size_t qr = offsetof(SysParaRecord, qrOption);
    c.integer<quint8>("qrOption.codeType", qr + offsetof(qrOption_t, codeType), 0, 2, 1);
    counterGroups(c, offsetof(SysParaRecord, cnt1Groups), "cnt1Groups.rowCount");
    counterGroups(c, offsetof(SysParaRecord, cnt2Groups), "cnt2Groups.rowCount");
    return c.fixed;
}

QStringList RecordLimits::apply(PrintParaRecord &record)
{
    Checker c{reinterpret_cast<char *>(&record), {}};
    INT_FIELD(c, PrintParaRecord, eyeIntervalMs, 0, 3600000, 0);
    counters(c, offsetof(PrintParaRecord, counter1), "counter1");
    counters(c, offsetof(PrintParaRecord, counter2), "counter2");
    c.real("synPrintLen", offsetof(PrintParaRecord, synPrintLen), 0.0f, 1000000.0f, 0.0f);
    INT_FIELD(c, PrintParaRecord, productCntPerPulse, 0, 65535, 0);
    INT_FIELD(c, PrintParaRecord, lineSpace, 0, 7, 0);
    for (int i = 0; i < 4; ++i) {
        const std::size_t q = offsetof(PrintParaRecord, qrVars) + std::size_t(i) * sizeof(QrVar);
        const QByteArray p = "qrVars[" + QByteArray::number(i) + "]";
        c.integer<qint32>((p + ".width").constData(), q + offsetof(QrVar, width), 0, 65535, 0);
        c.integer<qint32>((p + ".height").constData(), q + offsetof(QrVar, height), 0, 255, 0);
        c.integer<qint32>((p + ".startColPos").constData(), q + offsetof(QrVar, startColPos), 0, 65535, 0);
        c.integer<qint32>((p + ".endRowPos").constData(), q + offsetof(QrVar, endRowPos), 0, 255, 0);
        c.integer<qint32>((p + ".startRowPos").constData(), q + offsetof(QrVar, startRowPos), 0, 255, 0);
    }
    counterGroups(c, offsetof(PrintParaRecord, cnt1Groups), "cnt1Groups.rowCount");
    counterGroups(c, offsetof(PrintParaRecord, cnt2Groups), "cnt2Groups.rowCount");
    dateVar(c, offsetof(PrintParaRecord, expiryVar), "expiryVar");
    dateVar(c, offsetof(PrintParaRecord, curDateVar), "curDateVar");
    dateVar(c, offsetof(PrintParaRecord, classVar), "classVar");
    return c.fixed;
}
