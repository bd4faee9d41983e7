// Soak run of the whole window in real time on the simulated panel: a message printed on
// products at the rate TARVEL_SIM_PRODUCTS_PER_S gives (scripts/soak.sh sets 25), while a
// libmodbus master polls the input registers and writes spacing and counter registers.
// At the end it prints the memory (RSS) at the start, half-way and the end, the heap bytes
// the run keeps per product printed (the slope of the heap in use, sampled every second after
// the warm-up, over the products), and compares the product count of the panel, the store and
// the Modbus read-back, and the counter read-back of the store and of Modbus. Exit status 1
// when they differ, memory still grows or the run keeps more than BytesPerProductBound per
// product.
// Usage: bench_soak <seconds>

#include "ResidentMemory.h"
#include "ScreenWindowRig.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QPointF>

#include <atomic>
#include <malloc.h>
#include <cstdio>
#include <modbus.h>
#include <thread>

namespace {

// A run that keeps more than this per product fails. A 120 s run prints some 3000 products and
// its slope still carries the heap's warm-up (26 to 73 bytes a product seen on a busy machine);
// the journal that once grew with every product kept about 400.
constexpr double BytesPerProductBound = 150;

// Bytes the program holds on the heap just now (every arena).
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Least-squares slope of y over x.
double slope(const QList<QPointF> &points)
{
    const double n = double(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF &p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

void runFor(qint64 ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? atoi(argv[1]) : 120;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TARVEL_SIM_PRODUCTS_PER_S"))
        qputenv("TARVEL_SIM_PRODUCTS_PER_S", "25");
    QApplication app(argc, argv);
    SimPanel::setDefaultJournalLimit(0);   // as the program: the journal is for tests
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime);
    InkJetPrinter *window = rig.window;
    SysPara *store = rig.store;
    SimPanel *sim = rig.sim;
    MainWindow *screen = rig.screen;
    if (!sim || !screen) {
        std::printf("soak: no simulated panel or main screen\n");
        return 2;
    }
    runFor(500);

    // A message with a counter-free text; the reclaim tank opened; printing started.
    MyTextEdit *text = screen->textEditor();
    text->setFocus();
    QTest::keyClicks(text, "LOT 2026 SOAK");
    store->devOp->controlReclaimTankOpen(true);
    for (int i = 0; i < 600 && !store->status.reclaimTankOpen; ++i)
        runFor(100);
    auto *start = screen->findChild<QPushButton *>("pushButtonStartPrint");
    if (!store->status.reclaimTankOpen || !start) {
        std::printf("soak: the reclaim tank did not open\n");
        return 2;
    }
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    if (sim->printControl() != 1) {
        std::printf("soak: printing did not start\n");
        return 2;
    }

    // The master: reads the input block, writes spacing now and then.
    std::atomic<bool> stop{false};
    std::atomic<long> reads{0}, writes{0}, errors{0};
    std::atomic<quint32> modbusProducts{0}, modbusCounter1{0};
    std::thread master([&] {
        modbus_t *ctx = modbus_new_tcp("127.0.0.1", window->modbusPort());
        modbus_set_response_timeout(ctx, 2, 0);
        bool connected = false;
        int n = 0;
        while (!stop) {
            if (!connected) {
                connected = modbus_connect(ctx) == 0;
                if (!connected) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    continue;
                }
            }
            uint16_t regs[88];
            if (modbus_read_input_registers(ctx, 0, 88, regs) == 88) {
                ++reads;
                modbusProducts = quint32(regs[84]) | (quint32(regs[85]) << 16);
                modbusCounter1 = quint32(regs[58]) | (quint32(regs[59]) << 16);
            } else {
                ++errors;
                modbus_close(ctx);
                connected = false;
            }
            if (++n % 20 == 0) {
                const uint16_t spacing[2] = {uint16_t(n / 20 % 6), uint16_t(n / 20 % 8)};
                if (modbus_write_registers(ctx, 134, 2, spacing) == 2)
                    ++writes;
                else
                    ++errors;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        modbus_close(ctx);
        modbus_free(ctx);
    });

    runFor(5000);   // warm-up: fonts, first products, the master connected
    const long rssStart = residentKb();
    // Heap in use over products printed, once a second.
    QList<QPointF> heap;
    const quint32 productsStart = sim->productCount();
    auto sampleFor = [&](qint64 ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            runFor(qMin<qint64>(1000, ms - t.elapsed()));
            heap << QPointF(double(sim->productCount() - productsStart), heapInUse());
        }
    };
    sampleFor(qint64(seconds) * 500 - 5000);
    const long rssHalf = residentKb();
    sampleFor(qint64(seconds) * 500);
    const long rssEnd = residentKb();
    const double bytesPerProduct = slope(heap);

    // Stop printing and let the last reads come in.
    auto *stopButton = screen->findChild<QPushButton *>("pushButtonStopPrint");
    if (stopButton) {
        stopButton->setEnabled(true);
        QTest::mouseClick(stopButton, Qt::LeftButton);
    }
    runFor(1500);
    stop = true;
    master.join();
    runFor(200);

    const quint32 panelProducts = sim->productCount();
    const quint32 storeProducts = store->status.fpgaStatus.productCount;
    const quint32 storeCounter1 = store->modbusStatus.get32(58);
    std::printf("soak: %d s, %.0f products/s, %ld reads, %ld writes, %ld errors\n", seconds,
                qEnvironmentVariable("TARVEL_SIM_PRODUCTS_PER_S").toDouble(), reads.load(), writes.load(),
                errors.load());
    std::printf("soak: RSS start %ld kB, half-way %ld kB, end %ld kB\n", rssStart, rssHalf, rssEnd);
    std::printf("soak: heap %.0f kB to %.0f kB over %u products: %.1f bytes per product (bound %.0f)\n",
                heap.isEmpty() ? 0.0 : heap.first().y() / 1024, heap.isEmpty() ? 0.0 : heap.last().y() / 1024,
                sim->productCount() - productsStart, bytesPerProduct, BytesPerProductBound);
    std::printf("soak: products panel %u, store %u, Modbus %u; counter 1 store %u, Modbus %u\n", panelProducts,
                storeProducts, modbusProducts.load(), storeCounter1, modbusCounter1.load());
    const bool countsEqual = panelProducts > 0 && panelProducts == storeProducts
        && storeProducts == modbusProducts.load() && storeCounter1 == modbusCounter1.load();
    // Memory has stopped growing: the second half adds less than 2 MB.
    const bool steady = rssEnd - rssHalf < 2048;
    const bool bounded = bytesPerProduct <= BytesPerProductBound;
    std::printf("soak: counts %s, memory %s, per product %s\n", countsEqual ? "equal" : "DIFFER",
                steady ? "steady" : "GROWING", bounded ? "within the bound" : "ABOVE THE BOUND");
    return countsEqual && steady && bounded && errors == 0 ? 0 : 1;
}
