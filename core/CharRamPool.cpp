/*
 * Keeps the strips in a table of slots beside a table of used flags; both grow together and never
 * shrink, and a freed slot is taken again by a later setStrip(). Handle 0 is never valid, so a
 * cleared record holds no strip.
 */
#include "core/CharRamPool.h"

#include "core/SysParaRecords.h"

#include <vector>

namespace {
// Slot i holds handle i + 1; an empty slot is free.
std::vector<QByteArray> &strips()
{
    static std::vector<QByteArray> s;
    return s;
}
std::vector<bool> &used()
{
    static std::vector<bool> u;
    return u;
}
bool valid(quint32 handle)
{
    return handle != 0 && handle <= used().size() && used()[handle - 1];
}
} // namespace

void CharRamPool::setStrip(vars_t &var, const QByteArray &strip)
{
    // Freeing first lets the record get its own slot back if no lower one is free.
    freeStrip(var);
    size_t i = 0;
    while (i < used().size() && used()[i])
        ++i;
    if (i == used().size()) {
        strips().emplace_back();
        used().push_back(false);
    }
    strips()[i] = strip;
    used()[i] = true;
    var.ramDat = quint32(i + 1);
    var.ramValid = 1;
}

void CharRamPool::freeStrip(vars_t &var)
{
    if (var.ramValid && valid(var.ramDat)) {
        strips()[var.ramDat - 1] = QByteArray();
        used()[var.ramDat - 1] = false;
    }
    var.ramDat = 0;
    var.ramValid = 0;
}

const quint8 *CharRamPool::strip(const vars_t &var)
{
    if (!var.ramValid || !valid(var.ramDat))
        return nullptr;
    // The pointer holds only until this slot is freed or refilled, so fetch it anew for each use.
    return reinterpret_cast<const quint8 *>(strips()[var.ramDat - 1].constData());
}

int CharRamPool::stripSize(const vars_t &var)
{
    if (!var.ramValid || !valid(var.ramDat))
        return 0;
    return int(strips()[var.ramDat - 1].size());
}
