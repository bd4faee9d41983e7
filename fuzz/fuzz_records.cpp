// sysPara.bin, deviceCode.bin and a message's .dpn as they may lie on a corrupt flash: the
// store loads them, then the print parameters are compiled and sent, as at every start.
// The first input byte chooses the file, the rest is its content.

#include "FuzzRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/SimPanel.h"

#include <QFile>

#include <cstdint>

namespace {
SysPara *g_store;

void writeFile(const char *panelPath, const uint8_t *data, size_t size)
{
    QFile f(PanelPaths::resolve(panelPath));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), qint64(size));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInit(argc, argv, false);
    g_store = new SysPara;
    g_store->devOp->simPanel()->setJournalLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t which = data[0] % 3;
    ++data;
    --size;
    QFile::remove(PanelPaths::resolve("/home/dov/conf/msg.dpn"));
    if (which == 0)
        writeFile(SysPara::SysParaFile, data, size);
    else if (which == 1)
        writeFile(SysPara::DeviceCodeFile, data, size);
    else
        writeFile("/home/dov/conf/msg.dpn", data, size);
    g_store->paraFileName = QStringLiteral("/home/dov/doc/msg.html");
    g_store->loadParaFromFile();
    g_store->devOp->writeFpgaPrintPara(true);
    g_store->devOp->writeFpgaVariCtrl();
    QFile::remove(PanelPaths::resolve(SysPara::SysParaFile));
    QFile::remove(PanelPaths::resolve(SysPara::DeviceCodeFile));
    return 0;
}
