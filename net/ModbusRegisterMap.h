#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>

#include "core/ModbusRegisterBlock.h"
#include "net/modbus/mb.h"

// The coder's Modbus registers: holding registers are ModbusPrintParas, input registers
// ModbusPrintStatus (both inside SysPara). Writes of command registers become signals,
// emitted in the thread that answers the request. No thread and no socket of its own:
// processRequest() answers one request PDU, and table() gives the protocol core its
// callbacks.
class ModbusRegisterMap : public QObject {
    Q_OBJECT
public:
    enum { MaxRegisters = 400 };

    // pendingFlag: the remote-content flag to set (the print road's); null, the map's own.
    ModbusRegisterMap(ModbusPrintParas *paras, const ModbusPrintStatus *status, QObject *parent = nullptr,
                      std::atomic<quint8> *pendingFlag = nullptr);

    // The reply PDU to one request PDU (function code first); an exception reply for a
    // request the stack refuses. An empty or over-long request gets no reply.
    QByteArray processRequest(const QByteArray &pdu);

    // The callbacks of a protocol-core context, bound to this map.
    xMBRegisterMap table();

    // Register access of the callbacks. address is 0-based here.
    int readInputRegisters(uint8_t *buffer, int address, int count) const;
    int readHoldingRegisters(uint8_t *buffer, int address, int count) const;
    int writeHoldingRegisters(const uint8_t *buffer, int address, int count);
    void processCommands(int address);

private:
    std::atomic<quint8> m_ownPending{0};

public:
    // Set on every write of holding register 119; the code elements clear it once they
    // have saved the remote code picture.
    std::atomic<quint8> &remoteContentPending;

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
};
