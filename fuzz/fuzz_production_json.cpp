// What a production server (or a corrupt flash) may hand the client: a reply body taken apart
// into the task record, or the kept file of used-code reports loaded at start. The first input
// byte chooses which, the rest is the content. The task's texts must stay terminated and
// within their fields, and the report built from them must be valid JSON.

#include "FuzzRoot.h"
#include "net/PrintNet.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
void requireTerminated(const char *field, size_t size)
{
    if (!std::memchr(field, 0, size))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInit(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool pendingFile = data[0] & 1;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString pendingPath = PanelPaths::resolve(PrintNet::pendingPanelPath());
    if (pendingFile) {
        QFile f(pendingPath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(body);
        f.close();
        PrintNet net;
        if (net.pendingCount() < 0)
            std::abort();
        QFile::remove(pendingPath);
        return 0;
    }
    QFile::remove(pendingPath);
    PrintNet net;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return 0;
    net.traversJson(doc.object());
    JSON_DATA task;
    net.getJson_data(&task);
    requireTerminated(task.PrintingContent, sizeof task.PrintingContent);
    requireTerminated(task.ProductUniqueCode, sizeof task.ProductUniqueCode);
    requireTerminated(task.QRCodeContent, sizeof task.QRCodeContent);
    QJsonParseError err{};
    QJsonDocument::fromJson(net.reportBody(task.ProductPlanQty), &err);
    if (err.error != QJsonParseError::NoError)
        std::abort();
    return 0;
}
