#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>

#include "core/ModbusRegisterBlock.h"

// The coder's Modbus TCP slave. The protocol stack polls in a thread of its own; holding
// registers are ModbusPrintParas, input registers ModbusPrintStatus (both inside SysPara).
// Writes of command registers become signals, emitted in the Modbus thread; connect them
// queued. One service at a time: a second one finds the stack taken and reports -1.
class ModbusTcp : public QObject {
    Q_OBJECT
public:
    enum ThreadState { STOPPED = 0, RUNNING = 1, SHUTDOWN = 2 };
    enum { DefaultPort = 5022, MaxRegisters = 400 };

    // listenAddress: dotted IPv4 address to listen on; empty means any local address.
    ModbusTcp(ModbusPrintParas *paras, const ModbusPrintStatus *status,
              quint16 port = DefaultPort, const QString &listenAddress = QString());
    ~ModbusTcp() override;

    // 1 the service runs (a master need not be connected), -1 the stack failed to start.
    int getModbusStatus() const { return m_status.load(); }

    ThreadState eGetPollingThreadState();
    void eSetPollingThreadState(ThreadState state);

    // Set on every write of holding register 119; the code elements clear it once they
    // have saved the remote code picture.
    std::atomic<quint8> remoteContentPending{0};

    // Register access of the stack's callbacks (Modbus thread). address is 0-based here.
    int readInputRegisters(uint8_t *buffer, int address, int count) const;
    int readHoldingRegisters(uint8_t *buffer, int address, int count) const;
    int writeHoldingRegisters(const uint8_t *buffer, int address, int count);
    void processCommands(int address);

    // The running service that the stack's callbacks reach.
    static ModbusTcp *active();

public slots:
    void pvPollingThread();

signals:
    void startPrint();
    void pausePrint();
    void stopPrint();
    void openFile(const QString &path, bool insert);
    void faultResume();
    void updateQRcode();
    void writeCalendar();
    void mbLineAndCharSpace(int lineSpace, int charSpace);
    void writeCalendar1();
    void writeCalendar1EndValue();
    void writeCalendar2EndValue();
    void writeCalendar2RepeatValue();
    void writeCalendar2InitValue();
    void CNTResetNow();
    void receivedPrintContent(int value);

private:
    quint16 holding(int reg) const;

    const ModbusPrintStatus *m_input;
    ModbusPrintParas *m_holding;
    QThread m_thread;
    ThreadState m_threadState = STOPPED;
    std::atomic<int> m_status{0};
    QMutex m_mutex;
    bool m_ownsStack = false;
};
