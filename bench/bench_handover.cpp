// Times the hand-over of a full print buffer (7999 columns) with eight variables to the
// simulated panel, and the simulated head's mark of it. Prints the figures.

#include "TestRoot.h"
#include "core/CharRamPool.h"
#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/SimHead.h"
#include "platform/SimPanel.h"
#include "print/PrintData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

// Builds one fixed print job by hand in the store's status, then times two stages in turn: the
// hand-over of that job to the simulated panel, and the head's render from the panel. The order
// matters, since the head works on the panel that the hand-overs have just filled. Both figures
// are means over their rounds.
int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because Qt picks its platform plugin there; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root;
    auto *store = new SysPara;
    SysStatus &s = store->status;
    SimPanel *sim = store->devOp->simPanel();
    sim->setJournalLimit(64);

    // A full long buffer: every column carries dots.
    for (int c = 0; c < PrintData::LongCols; ++c)
        for (int r = 0; r < 32; ++r)
            if ((c + r) % 3 == 0)
                PrintData::setDot(s.printData, PrintData::LongCols, c, r);
    s.printWidth = PrintData::LongCols - PrintData::BlankCols;
    s.currPrintRow = 32;

    // Eight counters of 6 digits, 7 columns a digit, 16 rows.
    int offset = 0;
    s.variNum = 8;
    for (int i = 0; i < 8; ++i) {
        vars_t &v = s.vars[i];
        v = vars_t{};
        v.type = 7;
        v.digits = 6;
        v.width = 42;
        v.height = 17;
        // Starts run 100, 1000 and so on to 6400; the last counter ends before column 6442, inside
        // the buffer.
        v.startColPos = 100 + i * 900;
        v.startRowPos = 0;
        v.endRowPos = 16;
        v.ramCols = 70;
        v.ramBytesPerCol = 2;
        // 70 columns hold ten digits of 7 columns; at 2 bytes a column the strip takes 140 bytes.
        CharRamPool::setStrip(v, QByteArray(v.ramCols * v.ramBytesPerCol, char(0x5A)));
        // Strips lie end to end: addresses 0, 140, 280, up to 980.
        v.charRamAddr = offset;
        offset += v.ramCols * v.ramBytesPerCol;
    }

    const int rounds = 200;
    QElapsedTimer t;
    // Runs before the timer starts, so first-call costs stay out of the mean.
    PrintData::handOver(store);   // warm-up
    t.start();
    for (int i = 0; i < rounds; ++i)
        PrintData::handOver(store);
    const double handOverMs = double(t.nsecsElapsed()) / 1e6 / rounds;

    SimHead head(sim);
    const int marks = 10;
    QImage mark;
    t.restart();
    for (int i = 0; i < marks; ++i)
        mark = head.render();
    const double markMs = double(t.nsecsElapsed()) / 1e6 / marks;

    std::printf("hand-over of %d columns (%d bytes) with 8 variables: %.3f ms each (%d rounds)\n",
                PrintData::sentColumns(false), PrintData::sentBytes(false), handOverMs, rounds);
    std::printf("simulated head mark of %d x %d dots: %.3f ms each (%d rounds)\n", SimHead::columns(mark),
                SimHead::rows(mark), markMs, marks);
    for (vars_t &v : s.vars)
        CharRamPool::freeStrip(v);
    return 0;
}
