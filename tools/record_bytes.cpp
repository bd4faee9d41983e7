// Writes the bytes of fixed records into a folder, the same on every architecture the program
// is built for:
//   record_bytes <folder>
//     sysPara-default.bin   the system record of a fresh store, as saved
//     sysPara-loaded.bin    a filled system record loaded (brought into range) and saved again
//     message-loaded.dpn    the same for a message's print record
//     modbus-replies.bin    reply PDUs of the register map to fixed requests, each after its length
//     modbus-blocks.bin     the holding and input register blocks as they lie in memory
//     handover.bin          every FPGA write of one hand-over: address, length (32 bits each,
//                           little end first), the bytes
// A build for the panel and one for the desktop must write equal folders (scripts/compare_records.sh).

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "net/ModbusRegisterMap.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "platform/SimPanel.h"
#include "print/PrintData.h"

#include "tests/support/PrintVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Deterministic filler of whole records.
QByteArray pattern(int size, quint32 seed)
{
    QByteArray b(size, 0);
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

void put32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
}

QByteArray modbusReplies(ModbusPrintParas &holding, ModbusPrintStatus &input)
{
    input.set(86, 1);
    input.set32(10, 0x89ABCDEFu);
    input.setBytes(60, 12, QByteArray("LOT-42 ok"));
    ModbusRegisterMap map(&holding, &input);
    const QList<QByteArray> requests = {
        QByteArray::fromHex("0400000058"),                      // every input register
        QByteArray::fromHex("100070000408" "12345678" "9abc" "def0"),   // four holding registers
        QByteArray::fromHex("0300000046"),                      // holding 0..69
        QByteArray::fromHex("0300460044"),                      // holding 70..137
        QByteArray::fromHex("060040beef"),                      // one register
        QByteArray::fromHex("03008a0001"),                      // past the block: exception
        QByteArray::fromHex("2b"),                              // unknown function
    };
    QByteArray out;
    for (const QByteArray &req : requests) {
        const QByteArray reply = map.processRequest(req);
        put32(out, quint32(reply.size()));
        out += reply;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The loaders' reports of reset fields are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_bytes <folder>\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(outDir))
        return 1;
    QDir().mkpath(root.path() + "/home/dov");
    PanelPaths::setRoot(root.path(), PanelPaths::Panel::Sim);
    QDir::setCurrent(root.path() + "/home/dov");
    ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30)));
    hadGetIndoorTemperature = 0;

    bool ok = true;
    {
        auto store = std::make_unique<SysPara>();
        store->loadDefaultPara();
        store->saveParaToFile();
        SaveWorker::instance().flush();
        ok &= writeFile(outDir + "/sysPara-default.bin", readFile(PanelPaths::resolve(SysPara::SysParaFile)));

        ok &= writeFile(PanelPaths::resolve(SysPara::SysParaFile), pattern(int(sizeof(SysParaRecord)), 11));
        store->loadParaFromFile();
        store->saveParaToFile();
        SaveWorker::instance().flush();
        ok &= writeFile(outDir + "/sysPara-loaded.bin", readFile(PanelPaths::resolve(SysPara::SysParaFile)));

        const QString dpn = QString(SysPara::ConfFolder) + "msg.dpn";
        ok &= writeFile(PanelPaths::resolve(dpn), pattern(int(sizeof(PrintParaRecord)), 5));
        store->paraFileName = QString(SysPara::DocFolder) + "msg.html";
        store->loadPrintParaFromFile(store->paraFileName);
        store->savePrintParaToFile();
        SaveWorker::instance().flush();
        ok &= writeFile(outDir + "/message-loaded.dpn", readFile(PanelPaths::resolve(dpn)));

        ok &= writeFile(outDir + "/modbus-replies.bin", modbusReplies(store->modbusParas, store->modbusStatus));
        ok &= writeFile(outDir + "/modbus-blocks.bin", bytesOf(store->modbusParas) + bytesOf(store->modbusStatus));

        // One hand-over: dots at both ends of the long buffer, two variables with strips.
        SysStatus &s = store->status;
        s.shortBuffer1 = 0;
        quint8 *buf = PrintData::current(s);
        const int cols = PrintData::currentColumns(s);
        PrintData::setDot(buf, cols, 0, 0);
        PrintData::setDot(buf, cols, 17, 6);
        PrintData::setDot(buf, cols, 1234, 23);
        PrintData::setDot(buf, cols, cols - 4, 39);
        printvars::add(s, 0, 7, 4, 6, 10, 2, 12, 0);
        printvars::add(s, 1, 28, 2, 5, 40, 20, 7, 120);
        SimPanel *sim = store->devOp->simPanel();
        sim->clearJournal();
        PrintData::handOver(store.get());
        QByteArray journal;
        for (const SimPanel::Entry &e : sim->writes()) {
            put32(journal, quint32(e.address));
            put32(journal, quint32(e.data.size()));
            journal += e.data;
        }
        ok &= !journal.isEmpty() && writeFile(outDir + "/handover.bin", journal);
        for (vars_t &v : s.vars)
            CharRamPool::freeStrip(v);
    }
    SaveWorker::instance().flush();
    ClockService::instance().setReal();
    QDir::setCurrent(QDir::tempPath());
    if (!ok)
        std::fprintf(stderr, "record_bytes: a record could not be written\n");
    return ok ? 0 : 1;
}
