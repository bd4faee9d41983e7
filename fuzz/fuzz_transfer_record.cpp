// A 172-byte record of the file-transfer service: the file name it carries, the name check,
// and where an accepted name would land. An accepted name never leaves its folder, holds no
// control or format character, is not blank, does not end in a space and is its own bytes.

#include "FuzzRoot.h"
#include "net/filetranseceiver.h"

#include <QFileInfo>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInit(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FileTranseceiver::msg record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    QString name;
    if (!FileTranseceiver::plainRecordName(record, &name))
        return 0;
    if (name != FileTranseceiver::recordFileName(record) || name.trimmed().isEmpty() || name.back().isSpace()
        || std::memcmp(name.toUtf8().constData(), record.fileName, size_t(name.toUtf8().size())) != 0)
        std::abort();
    for (const char *folder : {"/tmp", "/home/dov/doc"}) {
        const QString base = PanelPaths::resolve(folder);
        const QString path = PanelPaths::resolve(QString::fromLatin1(folder) + "/" + name);
        if (QFileInfo(path).absolutePath() != QFileInfo(base).absoluteFilePath())
            std::abort();   // an accepted name that climbs out of its folder
        for (const QChar c : name)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format)
                std::abort();
    }
    return 0;
}
