/*
 * Adapts one SysPara to the Uart2Store interface, so the link code needs no knowledge of the
 * parameter layout.
 */
#pragma once

#include "core/Uart2Store.h"

class SysPara;

// The second serial link's view of the parameter store.
class SysParaUart2Store : public Uart2Store {
public:
    explicit SysParaUart2Store(SysPara *sysPara) : m_sysPara(sysPara) {}

    quint8 uart2Open() const override;
    void setUart2Open(quint8 open) override;
    quint8 extDevices() const override;
    QByteArray lastMessagePath() const override;
    quint32 productCount() const override;
    quint32 cnt1ReadBack() const override;
    quint32 cnt2ReadBack() const override;
    void takeStatusFrame(const QByteArray &frame) override;

private:
    // Not owned and may be null; otherwise it must outlive this object.
    SysPara *m_sysPara;
};
