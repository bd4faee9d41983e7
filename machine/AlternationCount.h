#pragma once

#include <QtGlobal>

class SysPara;

// Which half of an alternating message the head prints, as the build follows it: the half the
// FPGA reports (checked every tick, the preview refreshed when it changes, and in edition V1
// also when the product count moved), or a count of products kept here. The caller repaints
// the preview with the stored half whenever a step returns true. GUI thread only.
class AlternationCount {
public:
    explicit AlternationCount(SysPara *sysPara) : m_sysPara(sysPara) {}

    // Every control tick, after the link handling.
    bool followFpga();
    // Every 50 ms check: one count when the product count moved since the last check (however
    // many products went by) or a code repeat was flagged.
    bool countProduct(bool codeRepeat);

private:
    SysPara *m_sysPara;
    int m_lastHalf = -1;               // half seen at the previous tick
    quint32 m_lastProductCount = 0;    // product count seen at the previous tick
    quint32 m_lastCheckedCount = 0;    // product count seen at the previous 50 ms check
};
