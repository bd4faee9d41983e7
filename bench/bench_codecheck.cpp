// One try of a typed code against the access codes, as the print page's prompt makes it:
// only the codes of the typed text's form are derived (PBKDF2-SHA256 at the store's count).
// Prints the median time of one check per form, and the longest time the calling thread was
// held while a check ran in the background (a 1 ms timer on it).
// Usage: bench_codecheck [rounds]   (default 5)

#include "TestRoot.h"
#include "core/AccessCodeStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QStringList Names{"engineeringLevelCode", "maintenanceLevelCode", "serviceLevelCode", "specialSettingsCode",
                        "fullLevelCode",        "moduleDecimalCode",    "moduleHideCode",   "metreTabCode",
                        "skipMetreTabCode",     "segmentTabCode",       "vpnDialogCode"};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    TestRoot root;
    QByteArray lines;
    const char *codes[] = {"abcd", "abcdef", "ab1234", "11111111", "abcd1234", "22222222",
                           "33333333", "44444444", "55555555", "66666666", "wxyz"};
    for (int i = 0; i < Names.size(); ++i)
        lines += Names[i].toUtf8() + '=' + codes[i] + '\n';
    root.writeFile(AccessCodeStore::ProvisionFile, lines);
    AccessCodeStore store;

    // Right codes only, so no wait starts.
    const struct {
        const char *label;
        const char *typed;
    } forms[] = {{"8 digits (6 codes)", "66666666"},  {"4 letters (2 codes)", "wxyz"},
                 {"4 letters 4 digits (1 code)", "abcd1234"}, {"no code's form (0 codes)", "ABCD"}};
    for (const auto &f : forms) {
        std::vector<double> ms;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            int matched = -1;
            store.checkAny(Names, f.typed, &matched);
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("code check, %s: %.1f ms\n", f.label, median(ms));
    }

    // In the background: how long the calling thread's timer waits at most.
    std::vector<double> held;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer since;
        qint64 longest = 0;
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] { longest = std::max(longest, since.nsecsElapsed()); since.restart(); });
        since.start();
        beat.start();
        store.checkAnyInBackground(Names, "66666666", {});
        while (store.checking())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        beat.stop();
        held.push_back(double(longest) / 1e6);
    }
    std::printf("code check in the background, longest hold of the calling thread: %.1f ms\n", median(held));
    return 0;
}
