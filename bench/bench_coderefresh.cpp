// Times the per-product code refresh while printing with automatic time insertion: on each
// product-count change the control loop has the main screen encode the code again (here its
// text carries the time and a product counter, so it differs every product), render the
// message and hand it over to the simulated panel. Prints the median, the 99th percentile and
// the worst of the products.
//
//   bench_coderefresh [products]      (default 2000)

#include "MainScreenBench.h"
#include "core/PrintParaCache.h"
#include "print/MyTextEdit.h"
#include "print/dlgQrCode.h"

#include <QApplication>
#include <QCheckBox>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int products = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    // The diagnostic lines of the print road would measure the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    MainScreenBench bench;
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

    std::vector<double> us;
    us.reserve(size_t(products));
    const int compilesBefore = PrintParaCache::fullCompiles();
    for (int i = 0; i < products; ++i) {
        clock.advance(33);   // about 30 products a second
        const auto t0 = std::chrono::steady_clock::now();
        refresh(i);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    // The refresh runs only while printing with time insertion on.
    const bool printed = screen.printRunning() && store->para.qrInsertTime && store->status.printWidth > 0;

    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("code refresh per product (encode, render, hand-over), %d products, message %d columns x %d rows\n",
                products, int(store->status.printWidth), int(store->status.currPrintRow));
    std::printf("median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", median / 1000,
                sorted[std::min(n - 1, n * 99 / 100)] / 1000, sorted.back() / 1000);
    std::printf("print-parameter compiles run in full: %d of %d hand-overs\n",
                PrintParaCache::fullCompiles() - compilesBefore, products);
    if (!printed)
        std::fprintf(stderr, "printing or time insertion stopped during the run\n");
    return printed ? 0 : 1;
}
