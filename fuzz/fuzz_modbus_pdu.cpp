// One Modbus request PDU (function code first) answered by the coder's register map through
// the protocol core, with no socket: what the TCP port hands over after the MBAP header.

#include "FuzzRoot.h"
#include "core/ModbusRegisterBlock.h"
#include "net/ModbusRegisterMap.h"

#include <cstdint>
#include <cstdlib>

namespace {
ModbusRegisterMap *g_map;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInit(argc, argv, false);
    g_map = new ModbusRegisterMap(new ModbusPrintParas, new ModbusPrintStatus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray request(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray reply = g_map->processRequest(request);
    if (reply.isEmpty())
        return 0;
    // A reply fits a frame and answers the function asked for, or is its exception.
    if (reply.size() > 253 || size == 0)
        std::abort();
    const uint8_t function = uint8_t(reply[0]);
    if (function != data[0] && function != (data[0] | 0x80))
        std::abort();
    return 0;
}
