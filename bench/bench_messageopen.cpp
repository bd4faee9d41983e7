// Times the open of the largest message file the editor accepts (short lines up to the size
// limit, as HTML and as plain text), the line-spacing change on it, and the longest gap of a
// 10 ms timer meanwhile (what the control tick would see). Then cost against size: the open of
// messages of 1k, 5k, 10k and 100k one-letter paragraphs (a file above the size limit or with
// more elements than a print can show is refused),
// and the load of the same HTML into the editor with the line-spacing pass (the document work
// of an open); per paragraph, and the ratio of the largest to the smallest.
// Prints the figures.

#include "TestRoot.h"
#include "core/SysPara.h"
#include "editors/TextEditOption.h"
#include "editors/TextMessageDocument.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTimer>
#include <cstdio>

namespace {

QByteArray largestMessage(bool html)
{
    const qint64 limit = TextMessageDocument::MaxFileSize;
    QByteArray head = html ? QByteArray("<html><head><meta charset=\"utf-8\"></head><body>") : QByteArray();
    QByteArray tail = html ? QByteArray("</body></html>") : QByteArray();
    QByteArray out = head;
    int i = 0;
    for (;;) {
        const QByteArray line = html ? "<p>LOT " + QByteArray::number(i++) + "</p>\n"
                                     : "LOT " + QByteArray::number(i++) + "\n";
        if (out.size() + line.size() + tail.size() > limit)
            break;
        out += line;
    }
    return out + tail;
}

// "<p>A<p>B...": the shortest HTML of one paragraph each, so 10k of them stay below the limit.
QByteArray paragraphs(int count)
{
    QByteArray out;
    out.reserve(count * 4);
    for (int i = 0; i < count; ++i) {
        out += "<p>";
        out += char('A' + i % 26);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root(true);
    FontTable::loadFontFolder();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });

    SysPara store;
    MyTextEdit editor;
    QStackedWidget options, editors;
    for (int i = 0; i < 3; ++i) {
        options.addWidget(new QWidget);
        editors.addWidget(new QWidget);
    }
    TextEditOption panel;
    panel.bindText(&editor);
    panel.bindSysPara(&store);
    panel.bindStackWidget(&options, &editors);
    editor.resize(800, 200);
    editor.show();

    // The longest gap between two 10 ms timer events while the work runs in the same thread.
    QElapsedTimer sinceTick;
    qint64 worstGapMs = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        worstGapMs = qMax(worstGapMs, sinceTick.restart());
    });

    for (const bool html : {true, false}) {
        const QString name = html ? QStringLiteral("/home/dov/doc/largest.html") : QStringLiteral("/home/dov/doc/largest.txt");
        const QByteArray data = largestMessage(html);
        root.writeFile(name, data);

        QElapsedTimer t;
        sinceTick.start();
        worstGapMs = 0;
        tick.start(10);
        QTimer::singleShot(20, [&] {
            t.start();
            panel.onFileOpen(name, false);
            const qint64 openMs = t.elapsed();
            t.start();
            panel.onMbSetLineAndChar(3, 1);
            const qint64 spacingMs = t.elapsed();
            std::printf("%s: %lld bytes, %d paragraphs: open %lld ms, line spacing %lld ms\n",
                        html ? "html" : "text", qint64(data.size()), editor.document()->blockCount(), openMs,
                        spacingMs);
        });
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
        app.exec();
        tick.stop();
        std::printf("  longest gap of a 10 ms timer meanwhile: %lld ms\n", worstGapMs);
    }

    std::printf("cost against size, messages of one-letter paragraphs\n");
    double firstOpen = 0, lastOpen = 0, firstLoad = 0, lastLoad = 0;
    int lastOpened = 0;
    for (const int count : {1000, 5000, 10000, 100000}) {
        const QString name = QStringLiteral("/home/dov/doc/p%1.html").arg(count);
        const QByteArray data = paragraphs(count);
        root.writeFile(name, data);
        QElapsedTimer t;
        QString opened = QStringLiteral("refused, above the %1 KB limit").arg(TextMessageDocument::MaxFileSize / 1024);
        if (data.size() <= TextMessageDocument::MaxFileSize) {
            editor.clear();
            t.start();
            panel.onFileOpen(name, false);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            const double perParagraphUs = ms * 1000 / count;
            if (editor.document()->blockCount() < count) {
                opened = QStringLiteral("refused as too large");
            } else {
                if (!firstOpen)
                    firstOpen = perParagraphUs;
                lastOpen = perParagraphUs;
                lastOpened = count;
                opened = QStringLiteral("%1 ms, %2 us a paragraph").arg(ms, 0, 'f', 1).arg(perParagraphUs, 0, 'f', 3);
            }
        }
        editor.clear();
        t.start();
        editor.setHtml(QString::fromLatin1(data));
        panel.onMbSetLineAndChar(3, 1);
        const double loadMs = double(t.nsecsElapsed()) / 1e6;
        const double loadUs = loadMs * 1000 / count;
        if (!firstLoad)
            firstLoad = loadUs;
        lastLoad = loadUs;
        std::printf("%6d paragraphs (%lld bytes): open %s; load and line spacing %.1f ms, %.3f us a paragraph\n",
                    count, qint64(data.size()), qPrintable(opened), loadMs, loadUs);
    }
    std::printf("ratio largest/smallest per paragraph, open (%dk/1k) %.2f\n", lastOpened / 1000,
                firstOpen > 0 ? lastOpen / firstOpen : 0.0);
    std::printf("ratio largest/smallest per paragraph, load (100k/1k) %.2f\n", firstLoad > 0 ? lastLoad / firstLoad : 0.0);
    return 0;
}
