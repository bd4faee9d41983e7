#include "net/ModbusTcp.h"

#include "net/modbus/mbtcp.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>

namespace {

// The service that holds the stack; one per process.
std::atomic<ModbusTcp *> s_active{nullptr};

} // namespace

ModbusTcp::ModbusTcp(ModbusPrintParas *paras, const ModbusPrintStatus *status, quint16 port,
                     const QString &listenAddress, std::atomic<quint8> *pendingFlag)
    : ModbusRegisterMap(paras, status, nullptr, pendingFlag)
{
    const xMBRegisterMap regs = table();
    vMBContextInit(&m_ctx, &regs);
    if (!listenAddress.isEmpty()) {
        bool ok = false;
        const quint32 ip = QHostAddress(listenAddress).toIPv4Address(&ok);
        vMBTCPPortSetListenAddress(&m_port, ok ? ip : 0);
    } else {
        vMBTCPPortSetListenAddress(&m_port, 0);
    }

    // A stack held by another service is not ours to take.
    ModbusTcp *none = nullptr;
    m_ownsStack = s_active.compare_exchange_strong(none, this);
    if (!m_ownsStack || eMBTCPInit(&m_ctx, &m_port, port) != MB_ENOERR) {
        qDebug("can't initialize modbus stack!\r\n");
        m_status = -1;
        if (m_ownsStack)
            s_active = nullptr;
        m_ownsStack = false;
    } else {
        eSetPollingThreadState(STOPPED);
    }

    if (m_status == 0) {
        m_status = 1;
        m_thread = std::thread([this] { pvPollingThread(); });
    }
}

ModbusTcp::~ModbusTcp()
{
    if (m_thread.joinable()) {
        // The port's waits watch a wake descriptor, so the loop ends within one poll.
        eSetPollingThreadState(SHUTDOWN);
        vMBTCPPortWake(&m_port);
        m_thread.join();
    }
    if (m_ownsStack) {
        eMBDisable(&m_ctx);
        eMBClose(&m_ctx);
        s_active = nullptr;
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

    if (eMBEnable(&m_ctx) == MB_ENOERR) {
        for (;;) {
            if (eMBPoll(&m_ctx) != MB_ENOERR) {
                qDebug("modbus poll error");
                break;
            }
            if (eGetPollingThreadState() == SHUTDOWN)
                break;
        }
    }
    // The service no longer answers.
    m_status = 0;
    eSetPollingThreadState(STOPPED);
}
