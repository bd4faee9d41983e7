#pragma once

#include "core/SysParaRecords.h"

#include <QByteArray>
#include <QString>

class DevOp;

// Sends the DAC and row-delay tables of machine model 73: repacks the voltage image into the
// register blocks that FPGA expects, keeps a readable copy of every table in the conf folder,
// and writes the blocks through the device layer. Nothing is checked or computed.
class DacTableWriter {
public:
    explicit DacTableWriter(DevOp &dev) : m_dev(dev) {}

    void write(const VoltParaTableAlt &table);

    // Register blocks, in the order they are written.
    enum : int {
        RegFullDac = 0xB300,
        RegContinuousDac = 0xB380,
        RegRowDelay = 0xB400,
        RegHead1RowDelay = 0xB480,
        RegByteTables = 0xB500,
        RegP3dotGapDac = 0xBC00,
        RegGapDac = 0xBE00,
        RegDirectBlock = 0xC000,
        RegGeneralParams = 0xC100,
    };

    // Panel path of a dump file, e.g. "full_dac_raw.txt" -> "/home/dov/conf/full_dac_raw.txt".
    static QString dumpPath(const char *name);

private:
    void send(int addr, const QByteArray &block);

    DevOp &m_dev;
};
