// A message file of the document folder opened as the editor opens it: read in the
// character set it declares, refused when its layout would cost more than a print can show,
// its placeholder tags brought to the current form, laid out in a document with its pictures.
// scripts/fuzz.sh gives each input a second.

#include "FuzzRoot.h"
#include "editors/MessageLayoutBound.h"
#include "editors/TextMessageDocument.h"

#include <QFile>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInit(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *path = size % 2 ? "/home/dov/doc/m.txt" : "/home/dov/doc/m.html";
    {
        QFile f(PanelPaths::resolve(path));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QString html;
    if (!TextMessageDocument::read(path, &html) || !MessageLayoutBound::allowed(html)) {
        QFile::remove(PanelPaths::resolve(path));
        return 0;
    }
    TextMessageDocument::Metrics metrics;
    metrics.singleDigitWidth = [](int tagHeight, bool bold) { return tagHeight / 2 + (bold ? 1 : 0); };
    metrics.dateVarWidth = [](int tagHeight, int kind, bool) { return tagHeight * (kind + 3); };
    TextMessageDocument::normalise(html, metrics);
    QTextDocument doc;
    TextMessageDocument::loadPictures(&doc, html);
    doc.setHtml(html);
    doc.size();   // lays it out
    QFile::remove(PanelPaths::resolve(path));
    return 0;
}
