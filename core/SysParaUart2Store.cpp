/*
 * Backs the second serial link with one SysPara and unpacks incoming status frames into its status
 * block. The counter getters read the same fields that takeStatusFrame fills. Without a SysPara
 * the getters give zero or an empty array and writes do nothing.
 */
#include "core/SysParaUart2Store.h"

#include "core/SysPara.h"

#include <cstddef>
#include <cstring>

// takeStatusFrame fills both members with one 8-byte copy, so a layout change here has to stop the
// build.
static_assert(offsetof(SysStatus, machineBuildExtra) + sizeof(SysStatus::machineBuildExtra)
                      - offsetof(SysStatus, machineModel) == 8,
              "model word and build bytes: 8 bytes in a row");

namespace {
// Copies rather than casts because the bytes may not be aligned; the result is in host byte order.
quint32 wordAt(const quint8 *bytes)
{
    quint32 v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}
} // namespace

quint8 SysParaUart2Store::uart2Open() const { return m_sysPara ? m_sysPara->status.uart2Open : 0; }

void SysParaUart2Store::setUart2Open(quint8 open)
{
    if (m_sysPara)
        m_sysPara->status.uart2Open = open;
}

quint8 SysParaUart2Store::extDevices() const { return m_sysPara ? m_sysPara->para.extDevices : 0; }

QByteArray SysParaUart2Store::lastMessagePath() const
{
    if (!m_sysPara)
        return {};
    const char *p = m_sysPara->para.lastMessagePath;
    return QByteArray(p, int(strnlen(p, sizeof m_sysPara->para.lastMessagePath)));
}

quint32 SysParaUart2Store::productCount() const
{
    return m_sysPara ? m_sysPara->status.fpgaStatus.productCount : 0;
}

quint32 SysParaUart2Store::cnt1ReadBack() const
{
    // These are frame bytes 136 to 139, since the read-back area is filled from offset 128.
    return m_sysPara ? wordAt(m_sysPara->status.calendarReadBack + 8) : 0;
}

quint32 SysParaUart2Store::cnt2ReadBack() const
{
    return m_sysPara ? wordAt(m_sysPara->status.calendarReadBack + 12) : 0;
}

void SysParaUart2Store::takeStatusFrame(const QByteArray &frame)
{
    if (!m_sysPara || (frame.size() != 192 && frame.size() != 512))
        return;
    SysStatus &s = m_sysPara->status;
    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());

    std::memcpy(&s.fpgaStatus, f, sizeof s.fpgaStatus);
    // Calendar and counter read-back only: the bytes after it in the frame have no field of
    // their own here and must not land on the status fields that follow.
    std::memcpy(s.calendarReadBack, f + 128, sizeof s.calendarReadBack);
    if (frame.size() == 512 && (s.hvDetectRunning || s.oscSearchRunning || s.voltSearchRunning))
        std::memcpy(s.phaseSamples, f + 256, sizeof s.phaseSamples);
    std::memcpy(&s.fpgaVersion, f + 98, sizeof s.fpgaVersion);
    // Model word and the six build bytes after it.
    std::memcpy(&s.machineModel, f + 96, 8);

    // Each frame first restores the raw value, so the factor does not build up: raw 30 becomes 150
    // every time.
    if (!(m_sysPara->para.gearPumpFlags & 0x01))
        s.fpgaStatus.inkPressure = quint16(s.fpgaStatus.inkPressure * 5);
}
