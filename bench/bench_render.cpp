// Times the render of a text message by the main screen (marker scan, tag pairing, glyph
// strips) and its hand-over to the simulated panel: four lines of about 2000 columns with a
// counter on each line. Prints the figures.
//
//   bench_render [mark.png [rounds]]   (saves the simulated head's mark of the message there;
//                                       "-" saves none; rounds default 20)

#include "MainScreenBench.h"
#include "platform/SimHead.h"
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainScreenBench bench;
    SysPara *store = bench.store;
    MainWindow &screen = *bench.screen;

    // Four lines of 9-row text, each with a 6-digit counter.
    MyTextEdit *editor = screen.textEditor();
    editor->clear();
    const QString words = QStringLiteral("LOT 2026-03-02 LINE 4 BATCH ");
    for (int line = 0; line < 4; ++line) {
        if (line)
            editor->textCursor().insertBlock();
        QString html = QStringLiteral("<span style=\"font-family:'osmert'; font-size:6pt;\">");
        html += words.repeated(14).toHtmlEscaped();
        html += QStringLiteral("</span><img src=':/%1/%1/../image/digitalWidth6.bmp'  height='9' width='36'/>")
                    .arg(7 + (line % 2));
        editor->insertHtml(html);
    }

    screen.PreviewPressed();   // warm-up (fonts, resources)
    const SysStatus &s = store->status;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 20;
    QElapsedTimer t;
    qint64 renderNs = 0, handOverNs = 0;
    for (int i = 0; i < rounds; ++i) {
        t.start();
        screen.PreviewPressed();
        renderNs += t.nsecsElapsed();
        t.start();
        screen.SendPrintDataToFpga(0);
        handOverNs += t.nsecsElapsed();
    }

    // As with automatic time insertion: one character of the first line changes before each
    // render, so that line is laid out and shaped again.
    qint64 editedNs = 0;
    for (int i = 0; i < rounds; ++i) {
        QTextCursor c(editor->document());
        c.setPosition(0);
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        c.insertText(QString::number(i % 10));
        t.start();
        screen.PreviewPressed();
        screen.SendPrintDataToFpga(0);
        editedNs += t.nsecsElapsed();
    }

    std::printf("message: %d columns x %d rows, %d variables, document width %.0f\n", int(s.printWidth),
                int(s.currPrintRow), int(s.variNum), editor->document()->idealWidth());
    std::printf("render: %.2f ms each, hand-over: %.2f ms each, both: %.2f ms (%d rounds)\n",
                double(renderNs) / 1e6 / rounds, double(handOverNs) / 1e6 / rounds,
                double(renderNs + handOverNs) / 1e6 / rounds, rounds);
    std::printf("render and hand-over after a change in one line: %.2f ms each (%d rounds)\n",
                double(editedNs) / 1e6 / rounds, rounds);
    if (argc > 1 && QByteArray(argv[1]) != "-" && !SimHead(store->devOp->simPanel()).render().save(QString::fromLocal8Bit(argv[1]), "PNG"))
        std::fprintf(stderr, "mark not saved to %s\n", argv[1]);
    return 0;
}
