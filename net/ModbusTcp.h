#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <thread>

#include "core/ModbusRegisterBlock.h"
#include "net/ModbusRegisterMap.h"
#include "net/modbus/mb.h"
#include "net/modbus/port/port.h"

// The coder's Modbus TCP slave: the register map answered by the protocol stack over its
// TCP transport, polled in a thread of its own (the object stays in the creating thread).
// The map's command signals are emitted in the Modbus thread; connect them queued. One
// service at a time: a second one finds the stack taken and reports -1.
class ModbusTcp : public ModbusRegisterMap {
    Q_OBJECT
public:
    enum ThreadState { STOPPED = 0, RUNNING = 1, SHUTDOWN = 2 };
    enum { DefaultPort = 5022, MaxRegisters = ModbusRegisterMap::MaxRegisters };

    // listenAddress: dotted IPv4 address to listen on; empty means any local address.
    // pendingFlag: the remote-content flag a code update sets (see ModbusRegisterMap).
    ModbusTcp(ModbusPrintParas *paras, const ModbusPrintStatus *status, quint16 port = DefaultPort,
              const QString &listenAddress = QString(), std::atomic<quint8> *pendingFlag = nullptr);
    ~ModbusTcp() override;

    // 1 the service runs (a master need not be connected), -1 the stack failed to start,
    // 0 the polling loop has ended.
    int getModbusStatus() const { return m_status.load(); }

    ThreadState eGetPollingThreadState();
    void eSetPollingThreadState(ThreadState state);

    // The polling loop; the constructor runs it on the Modbus thread.
    void pvPollingThread();

private:
    xMBContext m_ctx;
    xMBTCPPort m_port;
    std::thread m_thread;   // the polling loop, joined by the destructor
    ThreadState m_threadState = STOPPED;
    std::atomic<int> m_status{0};
    QMutex m_mutex;
    bool m_ownsStack = false;
};
