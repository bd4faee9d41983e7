// Cost against size of the print road: render by the main screen and hand-over to the
// simulated panel of one-line messages of about 100, 1000, 4000 and 7996 columns (text with a
// counter at its end). Prints the time of each, its cost per column, and the ratio of the
// per-column cost of the largest message to that of the smallest.
//
//   bench_columns [milliseconds]     (least time spent on each size, default 300)

#include "MainScreenBench.h"
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 leastNs = qint64(argc > 1 ? std::max(10, std::atoi(argv[1])) : 300) * 1000000;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MainScreenBench bench;
    MainWindow &screen = *bench.screen;
    MyTextEdit *editor = screen.textEditor();
    const SysStatus &s = bench.store->status;

    // A line of "chars" characters of text and a 6-digit counter; its width in columns.
    const QString words = QStringLiteral("LOT 2026-03-02 LINE 4 BATCH ");
    auto setMessage = [&](int chars) {
        editor->clear();
        QString text;
        while (text.size() < chars)
            text += words;
        text.truncate(chars);
        editor->insertHtml(QStringLiteral("<span style=\"font-family:'osmert'; font-size:6pt;\">")
                           + text.toHtmlEscaped()
                           + QStringLiteral("</span><img src=':/7/7/../image/digitalWidth6.bmp'  height='9' width='36'/>"));
        screen.PreviewPressed();
        return int(s.printWidth);
    };

    // The widest message of at most "columns" columns.
    auto fit = [&](int columns) {
        const int w20 = setMessage(20), w200 = setMessage(200);
        const double perChar = std::max(1.0, double(w200 - w20) / 180);
        int chars = std::max(1, int((columns - (w20 - 20 * perChar)) / perChar));
        while (chars > 1 && setMessage(chars) > columns)
            --chars;
        while (setMessage(chars + 1) <= columns)
            ++chars;
        return setMessage(chars);
    };

    const int targets[] = {100, 1000, 4000, 7996};
    double firstPerColumn = 0, lastPerColumn = 0;
    std::printf("render + hand-over of one-line messages\n");
    for (const int target : targets) {
        const int width = fit(target);
        screen.SendPrintDataToFpga(0);   // warm-up
        int rounds = 0;
        QElapsedTimer t;
        t.start();
        while (rounds < 10 || t.nsecsElapsed() < leastNs) {
            screen.PreviewPressed();
            screen.SendPrintDataToFpga(0);
            ++rounds;
        }
        const double ms = double(t.nsecsElapsed()) / 1e6 / rounds;
        const double perColumnUs = ms * 1000 / std::max(1, width);
        if (!firstPerColumn)
            firstPerColumn = perColumnUs;
        lastPerColumn = perColumnUs;
        std::printf("%5d columns (%d rows): %.3f ms each, %.4f us a column (%d rounds)\n", width,
                    int(s.currPrintRow), ms, perColumnUs, rounds);
    }
    std::printf("ratio largest/smallest per column %.2f\n", firstPerColumn > 0 ? lastPerColumn / firstPerColumn : 0.0);
    return 0;
}
