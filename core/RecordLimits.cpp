#include "core/RecordLimits.h"

#include <cstddef>
#include <cstring>
#include <limits>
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
};

#define INT_FIELD(c, Rec, member, min, max, fallback)                                                   \
    (c).integer<std::remove_reference_t<decltype(std::declval<Rec>().member)>>(#member, offsetof(Rec, member), \
                                                                               (min), (max), (fallback))

// The tank's travel bar divides by ten times its seconds: the product must fit an int (an
// overflow can wrap to 0).
const qint64 TankTimeLimit = std::numeric_limits<qint32>::max() / 10;

void dateVar(Checker &c, std::size_t offset, const char *prefix)
{
    // The date is drawn in a font of this pixel height.
    const QByteArray p(prefix);
    c.integer<qint32>((p + ".height").constData(), offset + offsetof(DateVarRecord, height), 0, 255, 0);
}

} // namespace

QStringList RecordLimits::apply(SysParaRecord &record)
{
    Checker c{reinterpret_cast<char *>(&record), {}};
    INT_FIELD(c, SysParaRecord, reclaimTankTime, -TankTimeLimit, TankTimeLimit, 25);
    return c.fixed;
}

QStringList RecordLimits::apply(PrintParaRecord &record)
{
    Checker c{reinterpret_cast<char *>(&record), {}};
    // A code's field is cleared and drawn dot by dot over its columns and rows.
    for (int i = 0; i < 4; ++i) {
        const std::size_t q = offsetof(PrintParaRecord, qrVars) + std::size_t(i) * sizeof(QrVar);
        const QByteArray p = "qrVars[" + QByteArray::number(i) + "]";
        c.integer<qint32>((p + ".width").constData(), q + offsetof(QrVar, width), 0, 65535, 0);
        c.integer<qint32>((p + ".startColPos").constData(), q + offsetof(QrVar, startColPos), 0, 65535, 0);
        c.integer<qint32>((p + ".endRowPos").constData(), q + offsetof(QrVar, endRowPos), 0, 255, 0);
        c.integer<qint32>((p + ".startRowPos").constData(), q + offsetof(QrVar, startRowPos), 0, 255, 0);
    }
    dateVar(c, offsetof(PrintParaRecord, expiryVar), "expiryVar");
    dateVar(c, offsetof(PrintParaRecord, curDateVar), "curDateVar");
    dateVar(c, offsetof(PrintParaRecord, classVar), "classVar");
    return c.fixed;
}
