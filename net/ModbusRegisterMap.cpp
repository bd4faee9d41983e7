/*
 * Answers Modbus requests from two register blocks and turns writes of certain registers into
 * signals. processRequest() hands the PDU to the protocol stack, which calls back through
 * inputCB() and holdingCB(), with this map as the user pointer, into the read and write methods. A
 * written register is stored and its command run before the next one is stored, so a command sees
 * the registers before it in the same request but not those after it. The signals are emitted
 * before the reply is returned.
 */
#include "net/ModbusRegisterMap.h"

#include "core/SysPara.h"
#include "platform/PanelPaths.h"

#include <QDebug>
#include <QFileInfo>

#include <cstring>

namespace {

// Register range the stack answers, in the callbacks' 1-based addressing.
bool inServedRange(int address, int count)
{
    // Address 391 with 10 registers sums to 401 and passes; 392 with 10 is refused. Address 0 must
    // be refused because the callbacks subtract 1; a first register of 65535 wraps to it in 16
    // bits.
    return address != 0 && address + count <= ModbusRegisterMap::MaxRegisters + 1;
}

// These numbers are 0-based, as processCommands() receives them, not the callbacks' 1-based
// addresses.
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

// Callbacks of the stack's function handlers. The address is the first register plus 1;
// a request that reaches past register 399 is refused whole.
eMBErrorCode inputCB(void *user, uint8_t *buffer, uint16_t address, uint16_t count)
{
    if (!inServedRange(address, count))
        return MB_ENOREG;
    return static_cast<eMBErrorCode>(
        static_cast<ModbusRegisterMap *>(user)->readInputRegisters(buffer, address - 1, count));
}

eMBErrorCode holdingCB(void *user, uint8_t *buffer, uint16_t address, uint16_t count, eMBRegisterMode mode)
{
    if (!inServedRange(address, count))
        return MB_ENOREG;
    auto *map = static_cast<ModbusRegisterMap *>(user);
    if (mode == MB_REG_WRITE)
        return static_cast<eMBErrorCode>(map->writeHoldingRegisters(buffer, address - 1, count));
    return static_cast<eMBErrorCode>(map->readHoldingRegisters(buffer, address - 1, count));
}

} // namespace

// Only pointers and a reference are kept, so both register blocks, and the flag if one is given,
// must outlive the map.
ModbusRegisterMap::ModbusRegisterMap(ModbusPrintParas *paras, const ModbusPrintStatus *status, QObject *parent,
                                     std::atomic<quint8> *pendingFlag)
    : QObject(parent), remoteContentPending(pendingFlag ? *pendingFlag : m_ownPending), m_input(status), m_holding(paras)
{
}

xMBRegisterMap ModbusRegisterMap::table()
{
    // The table carries a bare pointer to this map and must not be used after the map is gone.
    return xMBRegisterMap{this, inputCB, holdingCB};
}

QByteArray ModbusRegisterMap::processRequest(const QByteArray &pdu)
{
    if (pdu.isEmpty() || pdu.size() > MB_PDU_SIZE_MAX)
        return {};
    // The reply is built over the request in the same buffer, so it needs the full PDU size: a
    // 5-byte request for 10 registers gets a 22-byte reply. length goes in as the request's size
    // and comes back as the reply's.
    uint8_t frame[MB_PDU_SIZE_MAX] = {};
    std::memcpy(frame, pdu.constData(), size_t(pdu.size()));
    uint16_t length = uint16_t(pdu.size());
    xMBContext ctx;
    const xMBRegisterMap regs = table();
    vMBContextInit(&ctx, &regs);
    vMBExecutePDU(&ctx, frame, &length);
    return QByteArray(reinterpret_cast<const char *>(frame), length);
}

quint16 ModbusRegisterMap::holding(int reg) const
{
    return m_holding->get(reg);
}

int ModbusRegisterMap::readInputRegisters(uint8_t *buffer, int address, int count) const
{
    // Modbus sends the high byte of a register first: 0x1234 goes out as 0x12, 0x34.
    for (int i = 0; i < count; ++i) {
        const quint16 w = m_input->get(address + i);   // past the record: 0
        *buffer++ = static_cast<uint8_t>(w >> 8);
        *buffer++ = static_cast<uint8_t>(w & 0xFF);
    }
    return MB_ENOERR;
}

int ModbusRegisterMap::readHoldingRegisters(uint8_t *buffer, int address, int count) const
{
    for (int i = 0; i < count; ++i) {
        const quint16 w = m_holding->get(address + i);
        *buffer++ = static_cast<uint8_t>(w >> 8);
        *buffer++ = static_cast<uint8_t>(w & 0xFF);
    }
    return MB_ENOERR;
}

int ModbusRegisterMap::writeHoldingRegisters(const uint8_t *buffer, int address, int count)
{
    for (int i = 0; i < count; ++i) {
        const int reg = address + i;
        const quint16 w = static_cast<quint16>((buffer[0] << 8) | buffer[1]);
        // Advances before the range check, so a skipped register doesn't shift the values of those
        // after it. Skipped registers still leave the reply a success.
        buffer += 2;
        // Registers past the record take no data and do nothing.
        if (!ModbusPrintParas::contains(reg))
            continue;
        // The value must be stored first, since processCommands() reads it back from the record.
        m_holding->set(reg, w);
        processCommands(reg);
    }
    return MB_ENOERR;
}

void ModbusRegisterMap::processCommands(int address)
{
    switch (address) {
    case RegPrintCommand:
        // Every write acts, even one that repeats the value already held; values other than 1 to 3
        // are only stored.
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
    // The name fills 50 registers, 100 bytes, and is taken when the last one is written. A shorter
    // name therefore needs a zero byte after it and a write that reaches register 105.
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
        // The resolved path serves only the existence test; the signal carries the unresolved one.
        // A missing file emits nothing, and the write is still answered as a success.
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
        // Set before the signal, so a slot that runs directly already finds the flag raised.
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
        // Only the line-space register triggers this, so the character space in register 134 must
        // be written earlier or in the same request.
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

