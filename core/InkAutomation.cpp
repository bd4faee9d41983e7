/*
 * Keeps the ink automation's suspend flag and the reason for it in step, so a reason is reported
 * while the flag is set and None otherwise.
 */
#include "core/InkAutomation.h"

#include "core/SysParaRecords.h"

bool InkAutomation::suspended() const { return m_st.inkCtrlBase != 0; }

InkAutomation::Reason InkAutomation::reason() const { return suspended() ? m_reason : Reason::None; }

void InkAutomation::suspend(Reason why)
{
    m_st.inkCtrlBase = 1;
    m_reason = why;
}

void InkAutomation::resume(Reason)
{
    m_st.inkCtrlBase = 0;
    m_reason = Reason::None;
}

// Must not nest: a second call before endPurge would save the purge's own 1.
void InkAutomation::suspendForPurge()
{
    m_st.inkCtrlBaseSaved = m_st.inkCtrlBase;
    m_reasonBeforePurge = reason();
    suspend(Reason::AirPurge);
}

void InkAutomation::endPurge()
{
    // A suspension the purge found stands again, with its reason.
    m_st.inkCtrlBase = m_st.inkCtrlBaseSaved;
    m_reason = m_st.inkCtrlBase ? m_reasonBeforePurge : Reason::None;
}
