// Start-up of the program (build/bin/6.2.01/Tarvel) on the simulated panel, offscreen, in a
// root of its own: the time from its exec to the first frame of its window, less the 3 s the
// window waits before its event loop, and the resident memory once the self-check has ended.
// The program reports both moments itself when TARVEL_STARTUP_PROBE is set.
//
//   bench_startup [runs] [rss]      (default 5 runs after one warm-up; rss 0 skips the
//                                    memory run, which waits for the 60 s self-check)

#include "ResidentMemory.h"
#include "FreePorts.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr double WindowWaitMs = 3000.0;

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Run {
    double firstFrameMs = -1;   // from exec, the window's wait included
    long rssKb = 0;             // after the self-check (when waited for)
};

// One start; waits for the first frame, and for the end of the self-check when asked.
Run startOnce(const QString &root, bool waitSelfCheck)
{
    Run run;
    const QList<quint16> ports = freePorts(3);
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVEL_ROOT", root);
    env.insert("TARVEL_PANEL", "sim");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TARVEL_STARTUP_PROBE", "1");
    env.insert("TARVEL_MODBUS_PORT", QString::number(ports[0]));
    env.insert("TARVEL_FILE_PORT", QString::number(ports[1]));
    env.insert("TARVEL_SPARE_FILE_PORT", QString::number(ports[2]));
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(root);
    proc.setStandardOutputFile(QProcess::nullDevice());
    const long long t0 = monotonicNs();
    proc.start(QStringLiteral(TARVEL_BIN_DIR "/6.2.01/Tarvel"), {});
    if (!proc.waitForStarted(10000))
        return run;
    QByteArray pending;
    QElapsedTimer limit;
    limit.start();
    const int timeoutMs = waitSelfCheck ? 180000 : 60000;
    bool done = false;
    while (!done && proc.state() == QProcess::Running && limit.elapsed() < timeoutMs) {
        proc.waitForReadyRead(200);
        pending += proc.readAllStandardError();
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 3 || f[0] != "startup")
                continue;
            if (f[1] == "first-frame") {
                run.firstFrameMs = double(f[2].toLongLong() - t0) / 1e6;
                done = !waitSelfCheck;
            } else if (f[1] == "self-check-done") {
                run.rssKb = residentKb(proc.processId());
                done = true;
            }
        }
    }
    proc.terminate();
    if (!proc.waitForFinished(10000)) {
        proc.kill();
        proc.waitForFinished(5000);
    }
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool rss = argc > 2 ? atoi(argv[2]) != 0 : true;

    TestRoot root(true);
    root.installDotFonts();
    root.installTranslations("6.2.01");
    QDir().mkpath(root.path("/sim"));
    QDir().mkpath(root.path("/dev/input"));
    root.writeFile("/dev/input/event1", {});

    startOnce(root.root(), false);   // warm-up: the record files exist from here on
    std::vector<double> beyond;
    for (int i = 0; i < runs; ++i) {
        const Run r = startOnce(root.root(), false);
        if (r.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d: no first frame\n", i + 1);
            return 1;
        }
        beyond.push_back(r.firstFrameMs - WindowWaitMs);
    }
    std::printf("start-up of 6.2.01 on the simulated panel, offscreen, %d runs\n", runs);
    std::printf("  exec to first frame beyond the %.0f ms wait: median %.0f ms (min %.0f, max %.0f)\n",
                WindowWaitMs, median(beyond), *std::min_element(beyond.begin(), beyond.end()),
                *std::max_element(beyond.begin(), beyond.end()));
    if (rss) {
        const Run r = startOnce(root.root(), true);
        if (r.rssKb <= 0) {
            std::fprintf(stderr, "no self-check end seen\n");
            return 1;
        }
        std::printf("  resident memory after the self-check: %.1f MB\n", r.rssKb / 1024.0);
    }
    return 0;
}
