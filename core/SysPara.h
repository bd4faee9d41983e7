#pragma once

#include "core/InkAutomation.h"
#include "core/ModbusRegisterBlock.h"
#include "core/SysParaRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class DevOp;

// The single store of every parameter and of the printer's run-time status. Created once by
// the top-level window and kept for the whole run; it owns the device layer. GUI thread only,
// except the Modbus blocks (atomic words, shared with the Modbus TCP thread).
class SysPara {
public:
    // Argument of loadVolteParaFromFile: the print mode whose voltage table is wanted.
    enum PRINT_MODE : int { PrintModeHi = 0, PrintModeStd = 1 };

    SysPara();
    ~SysPara();
    SysPara(const SysPara &) = delete;
    SysPara &operator=(const SysPara &) = delete;

    void loadDefaultPara();
    void saveParaToFile();
    void loadParaFromFile();
    void savePrintParaToFile();
    void loadPrintParaFromFile(QString path);
    void loadVolteParaFromFile(PRINT_MODE mode);
    // The voltage file that load reads for mode (host path; a resource for the fixed
    // tables), and the size it must have.
    QString voltFile(PRINT_MODE mode) const;
    qint64 voltFileSize() const;
    enum : int { MachineModelAlt = 73 };
    // Closes the device layer and opens it again (devOp then names the new one).
    void reopenDevices();

    // Name of the print-record file of a message: the file name of "messagePath" cut before
    // its first dot, inside the conf folder, with ".dpn". Empty when nothing usable is left.
    static QString dpnPanelPath(const QString &messagePath);
    // Keeps a message path in the system record's last-message field (at most 99 bytes,
    // cut at a whole character, zero-filled).
    void setLastMessagePath(const QString &panelPath);

    // Counters 1-3 as the FPGA reads them back, as decimal numbers: the current values of the
    // counters, or the counter words of the calendar and counter-3 register images.
    void storeCounterReadBack(bool asCurrentValues);
    // The run's counts into the record at an orderly end: the FPGA's product total joins the
    // stored total and the FPGA's product counts are cleared (mask 19); with the option that
    // keeps the counter state, the counters read back become the current values. Save after.
    void foldRunCounts();

    QString paraFileName;               // message whose print record is saved and loaded
    PrintParaRecord print;              // print record of the current message (.dpn)
    SysParaRecord para;                 // system record (sysPara.bin)
    VoltParaTable voltTable;            // voltage table
    VoltParaTableAlt voltTableAlt;      // voltage table of machine model 73
    SysStatus status;                   // run-time status, never stored
    InkAutomation inkAutomation{status};   // the one writer of status.inkCtrlBase
    ModbusPrintStatus modbusStatus;     // Modbus input registers
    ModbusPrintParas modbusParas;       // Modbus holding registers
    JSON_DATA jsonData;                 // production-server task
    DevOp *devOp = nullptr;             // the device layer (owned by the store, see m_devOp)

    static const char *const ConfFolder;        // "/home/dov/conf/"
    static const char *const DocFolder;         // "/home/dov/doc/"
    static const char *const SysParaFile;       // "/home/dov/conf/sysPara.bin"
    static const char *const DeviceCodeFile;    // "/home/dov/conf/deviceCode.bin"

    // Tests: called before a written record file replaces the old one; returning false
    // abandons the write there, as a power cut before the rename would.
    using CommitGate = bool (*)(const QString &panelPath);
    static CommitGate commitGate;

private:
    bool ensureFolders();
    void applyCrashGuard();
    void copyParaToPrint();
    void copyPrintToPara();
    // One record file to write: the panel path and its content; keepTail keeps the bytes of
    // a longer old file beyond the content; a failed write with stopOnFailure ends the chain.
    struct RecordWrite {
        QString panelPath;
        QByteArray data;
        bool keepTail = false;
        bool stopOnFailure = false;
        QString file;   // resolved when the save is queued
    };
    // Writes the records in order through the save worker; waits for them unless a
    // SaveWorker::Background lives on this thread.
    static void saveRecords(QList<RecordWrite> writes);
    static bool writeRecordFile(const QString &file, const QString &panelPath, const QByteArray &data,
                                CommitGate gate);

    // Declared last: the device layer goes first, while the records it reads still exist.
    std::unique_ptr<DevOp> m_devOp;
};
