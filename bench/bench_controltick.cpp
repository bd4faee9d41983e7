// Cost of one control tick of the top-level window on the simulated panel: the window is
// built in a temporary root in virtual time, its own tick is stopped, and the tick is called
// here, with 10 ms of virtual time before each call so the plant moves as on the machine.
// Prints the median, the 99th percentile and the worst tick. With "every-page", each slow tick
// asks every page of the window for its refresh, not only the shown one (the worst case of the
// pages). Beside the wall-clock figures, the worst tick in the thread's own CPU time: on a
// loaded machine the wall-clock worst is mostly the scheduler. Between ticks the event loop runs
// (untimed in the tick figures) as on the machine; its worst round is printed on its own.
//
//   bench_controltick [ticks] [every-page]        (default 20000 ticks, at least 10000)

#include "TestRoot.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "machine/ControlLoop.h"
#include "window/InkJetPrinter.h"
#include "window/Ui_InkJetPrinter.h"
#include "platform/ClockService.h"

#include <QApplication>
#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
double threadCpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TARVEL_PANEL", "sim");
    QApplication app(argc, argv);
    int ticks = argc > 1 ? std::atoi(argv[1]) : 20000;
    ticks = std::max(ticks, 10000);
    const bool everyPage = argc > 2 && qstrcmp(argv[2], "every-page") == 0;

    // The diagnostic lines of the loop would measure the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    ClockService &clock = ClockService::instance();
    clock.setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root;
    auto *w = new InkJetPrinter;
    w->stopControlTick();
    SysPara *sp = w->sysPara;
    int pagesRefreshed = 0;
    if (everyPage) {
        // Beside the window's own refresh of the shown page.
        QObject::connect(w->controlLoop(), &ControlLoop::pagesDue, w, [w, &pagesRefreshed] {
            for (QWidget *page : w->form->pages) {
                if (page && page != w->currentWidget()) {
                    w->refreshPage(page);
                    ++pagesRefreshed;
                }
            }
        });
    }

    std::vector<double> us;
    us.reserve(size_t(ticks));
    std::vector<qint64> startNs;   // CLOCK_MONOTONIC, to find a tick in a profile
    startNs.reserve(size_t(ticks));
    double worstCpu = 0;
    double worstBetween = 0;
    for (int i = 0; i < ticks; ++i) {
        clock.advance(10);
        const double c0 = threadCpuUs();
        const auto t0 = std::chrono::steady_clock::now();
        w->timerHandler();
        const auto t1 = std::chrono::steady_clock::now();
        worstCpu = std::max(worstCpu, threadCpuUs() - c0);
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        startNs.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count());
        // The event loop between ticks: what the tick posted (commands, run-status lines).
        const double b0 = threadCpuUs();
        QCoreApplication::processEvents();
        worstBetween = std::max(worstBetween, threadCpuUs() - b0);
    }
    const bool selfCheckDone = sp->status.selfCheckDone != 0;

    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p99 = sorted[sorted.size() * 99 / 100];
    const double worst = sorted.back();
    const auto worstAt = std::max_element(us.begin(), us.end()) - us.begin();
    std::printf("control tick on the simulated panel, %d ticks (%.0f s of machine time)\n", ticks, ticks / 100.0);
    if (everyPage)
        std::printf("  every page refreshing on the slow tick (%d refreshes beside the shown page's)\n",
                    pagesRefreshed);
    else
        std::printf("  the shown page refreshing on the slow tick\n");
    std::printf("  median  %8.1f us\n", median);
    std::printf("  p99     %8.1f us\n", p99);
    std::printf("  worst   %8.1f us  (tick %ld)\n", worst, long(worstAt + 1));
    std::printf("  worst on-CPU %8.1f us  (the thread's own time)\n", worstCpu);
    std::printf("  event loop between ticks, worst round on-CPU %8.1f us  (work the tick posted)\n", worstBetween);
    std::vector<size_t> order(us.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::partial_sort(order.begin(), order.begin() + 5, order.end(), [&](size_t a, size_t b) { return us[a] > us[b]; });
    std::printf("  slowest ");
    for (int i = 0; i < 5; ++i)
        std::printf(" %.0f us (tick %zu)", us[order[size_t(i)]], order[size_t(i)] + 1);
    std::printf("\n");
    // For `perf record -k CLOCK_MONOTONIC`: the samples of a slow tick lie in its window.
    std::printf("  slowest windows (monotonic s)");
    for (int i = 0; i < 5; ++i) {
        const size_t at = order[size_t(i)];
        std::printf(" %.6f+%.0fus", double(startNs[at]) / 1e9, us[at]);
    }
    std::printf("\n");
    std::printf("  budget  %8.1f us  (10 ms period), median uses %.2f %%\n", 10000.0, median / 100.0);
    std::printf("  self-check %s\n", selfCheckDone ? "ended" : "still running");

    delete w;
    clock.setReal();
    return 0;
}
