// Times the per-product code refresh while printing with automatic time insertion: on each
// product-count change the control loop has the main screen encode the code again (here its
// text carries the time and a product counter, so it differs every product), render the
// message and hand it over to the simulated panel. Prints the median, the 99th percentile and
// the worst of the products, in wall-clock time and in the GUI thread's own CPU time (which a
// loaded machine does not stretch), and when the slowest products ran on the monotonic clock,
// so a profile with timestamps (perf record -k CLOCK_MONOTONIC) can be cut to them.
//
//   bench_coderefresh [products [file [gap-ms]]]   (default 2000 products, 2 ms between them;
//                                                   file: one line per product of the paced
//                                                   run, "index start-s wall-ms cpu-ms")

#include "MainScreenBench.h"
#include "core/PrintParaCache.h"
#include "core/RunStatusLog.h"
#include "print/MyTextEdit.h"
#include "print/dlgQrCode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QTextOption>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <thread>
#include <vector>

namespace {
double threadCpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double monotonicS()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int products = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int gapMs = argc > 3 ? std::max(0, std::atoi(argv[3])) : 2;
    // The diagnostic lines of the print road would measure the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MainScreenBench bench;
    // The program records the run-status log from the start (each hand-over adds a line), as
    // the log page lays it out.
    RunStatusLog::instance().open();
    RunStatusLog::instance().setViewLayout(QFont(), QTextOption(), 700);
    ClockService &clock = ClockService::instance();
    SysPara *store = bench.store;
    MainWindow &screen = *bench.screen;
    store->status.reclaimTankOpen = 1;
    store->para.editMode = 0;
    // Switched on in the code dialog, as the operator does (the dialog writes the setting back).
    if (auto *insertTime = screen.qrCodeDialog()->findChild<QCheckBox *>(QStringLiteral("checkBoxInsertTime")))
        insertTime->setChecked(true);
    store->para.qrInsertTime = 1;
    store->para.qrOption.codeType = 1;   // QR code
    screen.textEditor()->setPlainText(QStringLiteral("LOT"));
    screen.on_pushButtonStartPrint_pressed();
    if (!screen.printRunning()) {
        std::fprintf(stderr, "printing did not start\n");
        return 1;
    }

    auto refresh = [&](int product) {
        const QString text = clock.now().toString(QStringLiteral("hh:mm")) + QStringLiteral(" #")
                             + QString::number(product).rightJustified(6, '0');
        screen.UpdateDateTimeQRCode(text);
    };
    for (int i = 0; i < 20; ++i)   // warm-up (fonts, encoder, resources)
        refresh(i);

    // On the line the GUI thread waits in its event loop between products (a product every
    // 30-40 ms); the run gives it a short wait of the same kind. A gap of 0 runs the products
    // back to back.
    struct Run {
        std::vector<double> us, cpu, started;
    };
    auto run = [&](int gap) {
        Run r;
        r.us.reserve(size_t(products));
        r.cpu.reserve(size_t(products));
        r.started.reserve(size_t(products));
        for (int i = 0; i < products; ++i) {
            if (gap > 0) {
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(gap));
            }
            clock.advance(33);   // about 30 products a second
            r.started.push_back(monotonicS());
            const double c0 = threadCpuUs();
            const auto t0 = std::chrono::steady_clock::now();
            refresh(i);
            r.us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            r.cpu.push_back(threadCpuUs() - c0);
        }
        return r;
    };
    const int compilesBefore = PrintParaCache::fullCompiles();
    const Run paced = run(gapMs);
    const Run packed = run(0);
    const std::vector<double> &us = paced.us, &cpu = paced.cpu, &started = paced.started;
    // The refresh runs only while printing with time insertion on.
    const bool printed = screen.printRunning() && store->para.qrInsertTime && store->status.printWidth > 0;

    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    std::printf("code refresh per product (encode, render, hand-over), %d products %d ms apart, message %d columns x %d rows\n",
                products, gapMs, int(store->status.printWidth), int(store->status.currPrintRow));
    std::printf("median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", median(us) / 1000,
                sorted[std::min(n - 1, n * 99 / 100)] / 1000, sorted.back() / 1000);
    std::vector<double> cpuSorted = cpu;
    std::sort(cpuSorted.begin(), cpuSorted.end());
    std::printf("on-CPU (the GUI thread's own time): median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n",
                median(cpu) / 1000, cpuSorted[std::min(n - 1, n * 99 / 100)] / 1000, cpuSorted.back() / 1000);
    // The slowest products, for a profile taken with timestamps.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return us[a] > us[b]; });
    std::printf("slowest products (index, monotonic start s, wall ms, on-CPU ms):");
    for (size_t k = 0; k < std::min<size_t>(8, n); ++k)
        std::printf(" [%zu %.6f %.3f %.3f]", order[k], started[order[k]], us[order[k]] / 1000, cpu[order[k]] / 1000);
    std::printf("\n");
    if (argc > 2 && qstrcmp(argv[2], "-") != 0) {
        if (FILE *f = std::fopen(argv[2], "w")) {
            for (size_t k = 0; k < n; ++k)
                std::fprintf(f, "%zu %.6f %.4f %.4f\n", k, started[k], us[k] / 1000, cpu[k] / 1000);
            std::fclose(f);
        }
    }
    std::vector<double> packedSorted = packed.us;
    std::sort(packedSorted.begin(), packedSorted.end());
    std::printf("back to back, no wait between products: median %.3f ms, 99th percentile %.3f ms, longest %.3f ms\n",
                median(packed.us) / 1000, packedSorted[std::min(n - 1, n * 99 / 100)] / 1000,
                packedSorted.back() / 1000);
    std::printf("print-parameter compiles run in full: %d of %d hand-overs\n",
                PrintParaCache::fullCompiles() - compilesBefore, 2 * products);
    if (!printed)
        std::fprintf(stderr, "printing or time insertion stopped during the run\n");
    return printed ? 0 : 1;
}
