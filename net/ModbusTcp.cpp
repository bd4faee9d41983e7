#include "net/ModbusTcp.h"

#include "core/SysPara.h"
#include "net/modbus/mb.h"
#include "net/modbus/port/port.h"
#include "platform/PanelPaths.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutexLocker>

namespace {

// The service the stack's callbacks reach; set while it holds the stack.
std::atomic<ModbusTcp *> s_active{nullptr};

// Register range the stack answers, in the callbacks' 1-based addressing.
bool inServedRange(int address, int count)
{
    return address != 0 && address + count <= ModbusTcp::MaxRegisters + 1;
}

enum : int {
    RegPrintCommand = 55,
    RegFileNameFirst = 56,
    RegFileNameLast = 105,
    RegFaultReset = 106,
    RegCounter1StartHigh = 113,
    RegCounter1EndHigh = 117,
    RegCounter2EndHigh = 119,
    RegCounter2Step = 121,
    RegCounter2StartHigh = 129,
    RegCounterApply = 133,
    RegCharSpace = 134,
    RegLineSpace = 135,
    RegCounterReset = 136,
};

} // namespace

ModbusTcp *ModbusTcp::active()
{
    return s_active.load();
}

ModbusTcp::ModbusTcp(ModbusPrintParas *paras, const ModbusPrintStatus *status, quint16 port,
                     const QString &listenAddress)
    : m_input(status), m_holding(paras)
{
    if (!listenAddress.isEmpty()) {
        bool ok = false;
        const quint32 ip = QHostAddress(listenAddress).toIPv4Address(&ok);
        vMBTCPPortSetListenAddress(ok ? ip : 0);
    } else {
        vMBTCPPortSetListenAddress(0);
    }

    const eMBErrorCode rc = eMBTCPInit(port);
    // A stack held by another service is not ours to close.
    m_ownsStack = rc != MB_EILLSTATE;
    if (rc != MB_ENOERR) {
        qDebug("can't initialize modbus stack!\r\n");
        m_status = -1;
    } else {
        eSetPollingThreadState(STOPPED);
        s_active = this;
    }

    moveToThread(&m_thread);
    if (m_status == 0) {
        connect(&m_thread, &QThread::started, this, &ModbusTcp::pvPollingThread);
        m_status = 1;
    }
    m_thread.start();
}

ModbusTcp::~ModbusTcp()
{
    disconnect(&m_thread, &QThread::started, this, &ModbusTcp::pvPollingThread);
    if (m_thread.isRunning()) {
        // The port's waits watch a wake descriptor, so the loop ends within one poll.
        eSetPollingThreadState(SHUTDOWN);
        if (m_status == 1)
            vMBTCPPortWake();
        m_thread.quit();
        if (!m_thread.wait(QDeadlineTimer(10000))) {
            qWarning("modbus thread did not stop; terminated");
            m_thread.terminate();
            m_thread.wait();
        }
    }
    if (s_active == this)
        s_active = nullptr;
    if (m_ownsStack) {
        eMBDisable();
        eMBClose();
    }
}

ModbusTcp::ThreadState ModbusTcp::eGetPollingThreadState()
{
    QMutexLocker lock(&m_mutex);
    return m_threadState;
}

void ModbusTcp::eSetPollingThreadState(ThreadState state)
{
    QMutexLocker lock(&m_mutex);
    m_threadState = state;
}

void ModbusTcp::pvPollingThread()
{
    {
        // A shutdown asked for before the loop began stays asked for.
        QMutexLocker lock(&m_mutex);
        if (m_threadState == SHUTDOWN) {
            m_threadState = STOPPED;
            return;
        }
        m_threadState = RUNNING;
    }
    if (m_status != 1)
        return;

    if (eMBEnable() == MB_ENOERR) {
        for (;;) {
            if (eMBPoll() != MB_ENOERR) {
                qDebug("modbus poll error");
                break;
            }
            if (eGetPollingThreadState() == SHUTDOWN)
                break;
        }
    }
    eSetPollingThreadState(STOPPED);
}

quint16 ModbusTcp::holding(int reg) const
{
    return m_holding->get(reg);
}

int ModbusTcp::readInputRegisters(uint8_t *buffer, int address, int count) const
{
    for (int i = 0; i < count; ++i) {
        const quint16 w = m_input->get(address + i);   // past the record: 0
        *buffer++ = static_cast<uint8_t>(w >> 8);
        *buffer++ = static_cast<uint8_t>(w & 0xFF);
    }
    return MB_ENOERR;
}

int ModbusTcp::readHoldingRegisters(uint8_t *buffer, int address, int count) const
{
    for (int i = 0; i < count; ++i) {
        const quint16 w = m_holding->get(address + i);
        *buffer++ = static_cast<uint8_t>(w >> 8);
        *buffer++ = static_cast<uint8_t>(w & 0xFF);
    }
    return MB_ENOERR;
}

int ModbusTcp::writeHoldingRegisters(const uint8_t *buffer, int address, int count)
{
    for (int i = 0; i < count; ++i) {
        const int reg = address + i;
        const quint16 w = static_cast<quint16>((buffer[0] << 8) | buffer[1]);
        buffer += 2;
        // Registers past the record take no data and do nothing.
        if (!ModbusPrintParas::contains(reg))
            continue;
        m_holding->set(reg, w);
        processCommands(reg);
    }
    return MB_ENOERR;
}

void ModbusTcp::processCommands(int address)
{
    switch (address) {
    case RegPrintCommand:
        switch (holding(RegPrintCommand)) {
        case 1:
            emit startPrint();
            break;
        case 2:
            emit pausePrint();
            break;
        case 3:
            emit stopPrint();
            break;
        default:
            break;
        }
        break;
    case RegFileNameLast: {
        QByteArray name = m_holding->bytes(RegFileNameFirst, 2 * (RegFileNameLast - RegFileNameFirst + 1));
        const int end = name.indexOf('\0');
        if (end >= 0)
            name.truncate(end);
        // A plain file name of the document folder only.
        const QString fileName = QString::fromUtf8(name);
        if (fileName.isEmpty() || fileName.contains('/') || fileName == "." || fileName == "..")
            break;
        const QString path = QString::fromLatin1(SysPara::DocFolder) + fileName;
        if (QFileInfo(PanelPaths::resolve(path)).isFile())
            emit openFile(path, false);
        break;
    }
    case RegFaultReset:
        emit faultResume();
        break;
    case RegCounter1StartHigh:
        qDebug("writeCalendar1");
        emit writeCalendar1();
        break;
    case RegCounter1EndHigh:
        qDebug("writeCalendar1EndValue");
        emit writeCalendar1EndValue();
        break;
    case RegCounter2EndHigh:
        qDebug("updateQRcode");
        remoteContentPending = 1;
        emit updateQRcode();
        break;
    case RegCounter2Step:
        qDebug("writeCalendar2RepeatValue");
        emit writeCalendar2RepeatValue();
        break;
    case RegCounter2StartHigh:
        qDebug("writeCalendar2InitValue");
        emit writeCalendar2InitValue();
        break;
    case RegCounterApply:
        emit writeCalendar();
        break;
    case RegLineSpace:
        emit mbLineAndCharSpace(holding(RegLineSpace), holding(RegCharSpace));
        break;
    case RegCounterReset:
        qDebug("CNTResetNow");
        emit CNTResetNow();
        break;
    default:
        break;
    }
}

// Callbacks of the stack's function handlers (Modbus thread). The address is the first
// register plus 1; a request that reaches past register 399 is refused whole.
eMBErrorCode eMBRegInputCB(uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs)
{
    ModbusTcp *service = ModbusTcp::active();
    if (service == nullptr || !inServedRange(usAddress, usNRegs))
        return MB_ENOREG;
    return static_cast<eMBErrorCode>(service->readInputRegisters(pucRegBuffer, usAddress - 1, usNRegs));
}

eMBErrorCode eMBRegHoldingCB(uint8_t *pucRegBuffer, uint16_t usAddress, uint16_t usNRegs,
                             eMBRegisterMode eMode)
{
    ModbusTcp *service = ModbusTcp::active();
    if (service == nullptr || !inServedRange(usAddress, usNRegs))
        return MB_ENOREG;
    if (eMode == MB_REG_WRITE)
        return static_cast<eMBErrorCode>(service->writeHoldingRegisters(pucRegBuffer, usAddress - 1, usNRegs));
    return static_cast<eMBErrorCode>(service->readHoldingRegisters(pucRegBuffer, usAddress - 1, usNRegs));
}
