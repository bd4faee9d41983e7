// Times the open of the largest message file the editor accepts (short lines up to the size
// limit, as HTML and as plain text), the line-spacing change on it, and the longest gap of a
// 10 ms timer meanwhile (what the control tick would see). Prints the figures.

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root(true);
    FontTable::loadFontFolder();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(QMessageBox::Ok); });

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
    return 0;
}
