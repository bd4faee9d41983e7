#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class FileTranseceiver;
class ModbusTcp;
class OperatorPrompt;
class SysPara;

// What the top-level window puts into and takes out of the Modbus register blocks, and
// what it does with a message file that the file-transfer service received.
//
// The window owns one, calls presetModbusBlocks() before it creates the Modbus service and
// setModbus() after; its control loop calls, on every 5th tick (50 ms):
//     if (exchange->acknowledgeCode()) mainWindow->UpdateDateTimeQRCode(now "hh:mm");
// (the time code follows every product, also after a refused code text)
//     if (exchange->modbusPolling()) exchange->refreshModbusStatus();
// ModbusTcp::writeCalendar() goes (queued) to onModbusWriteCalendar(), and the port-5001
// service's fileRecieved(QString) to recievedFile2Save(QString). GUI thread only.
class RemoteExchange : public QObject {
    Q_OBJECT
public:
    explicit RemoteExchange(SysPara *sysPara, QObject *parent = nullptr);

    void setModbus(ModbusTcp *service) { m_modbus = service; }
    // Who is asked whether a received message is taken (not owned); without one none is.
    void setOperatorPrompt(OperatorPrompt *prompt) { m_prompt = prompt; }
    // The service whose received messages recievedFile2Save() hands to the operator.
    void setFileServer(FileTranseceiver *service);
    // Machine values held outside the store: the main screen's print state (1 printing,
    // 2 paused, 3 stopped) and the red-alarm flag of the alarm watch.
    void setPrintStateSource(std::function<int()> source) { m_printState = std::move(source); }
    void setRedAlarmSource(std::function<int()> source) { m_redAlarm = std::move(source); }

    // Start-up state of the blocks: holding registers cleared, 56..105 the current message's
    // file name, input register 86 set to 1.
    void presetModbusBlocks();
    // Print acknowledge: when the product count moved (or the code update flagged a repeated
    // content), input register 1 takes holding register 0 and input register 0 becomes 1,
    // unless the last code text was refused. True when the count moved or a repeat was flagged,
    // acknowledged or not: the loop then refreshes the time code.
    bool acknowledgeCode();
    // Input registers 2..85 from the machine state.
    void refreshModbusStatus();
    // The Modbus service is set and its polling loop runs.
    bool modbusPolling() const { return modbusStatus() == 1; }

    // Current message's file name as the blocks carry it.
    QString messageFileName() const;

public slots:
    void onModbusWriteCalendar();
    void recievedFile2Save(QString fileName);

signals:
    void updataPara2UI();
    void openFile(const QString &path, bool insert);

private:
    int modbusStatus() const;

    SysPara *m_sysPara;
    OperatorPrompt *m_prompt = nullptr;
    ModbusTcp *m_modbus = nullptr;
    QPointer<FileTranseceiver> m_fileServer;
    std::function<int()> m_printState;
    std::function<int()> m_redAlarm;
    quint32 m_lastProductCount = 0;
};
