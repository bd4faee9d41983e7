// Start-up of the program on the simulated panel, offscreen, in a root of its own: the time from
// its exec to the first frame of its window (build 6.2.01), less the 3 s the window waits before
// its event loop, and the resident memory of each of the seven builds once the self-check has
// ended. The program reports both moments itself when TARVEL_STARTUP_PROBE is set.
//
//   bench_startup [runs] [rss] [version ...]   (default 5 runs after one warm-up; rss 0 skips
//                                               the memory run, which waits for the 60 s
//                                               self-check; versions: the builds whose memory
//                                               is measured, all seven by default, side by side)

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
#include <memory>
#include <vector>

namespace {

constexpr double WindowWaitMs = 3000.0;
const char *const Builds[] = {"6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2"};

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The time the main thread of a process has run on a CPU so far (its scheduler statistics),
// in ms; -1 where the system does not keep them. A figure that load on the machine barely moves.
double mainThreadCpuMs(qint64 pid)
{
    QFile f(QString("/proc/%1/task/%1/schedstat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const double ns = f.readAll().split(' ').value(0).toDouble(&ok);
    return ok ? ns / 1e6 : -1;
}

// One running program and what it has reported.
struct Run {
    QString version;
    std::unique_ptr<QProcess> proc;
    QByteArray pending;
    long long t0 = 0;
    double firstFrameMs = -1;   // from exec, the window's wait included
    double firstFrameCpuMs = -1;   // the program's main thread on the CPU till then
    long rssKb = 0;             // after the self-check (when waited for)
    bool done = false;
};

std::unique_ptr<TestRoot> makeRoot(const QString &version)
{
    auto root = std::make_unique<TestRoot>(true);
    root->installDotFonts();
    root->installTranslations(version);
    QDir().mkpath(root->path("/sim"));
    QDir().mkpath(root->path("/dev/input"));
    root->writeFile("/dev/input/event1", {});
    return root;
}

void start(Run &run, const QString &root, const QList<quint16> &ports)
{
    run.proc = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVEL_ROOT", root);
    env.insert("TARVEL_PANEL", "sim");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TARVEL_STARTUP_PROBE", "1");
    env.insert("TARVEL_MODBUS_PORT", QString::number(ports[0]));
    env.insert("TARVEL_FILE_PORT", QString::number(ports[1]));
    env.insert("TARVEL_SPARE_FILE_PORT", QString::number(ports[2]));
    run.proc->setProcessEnvironment(env);
    run.proc->setWorkingDirectory(root);
    run.proc->setStandardOutputFile(QProcess::nullDevice());
    run.t0 = monotonicNs();
    run.proc->start(QStringLiteral(TARVEL_BIN_DIR "/") + run.version + "/Tarvel", {});
    if (!run.proc->waitForStarted(10000))
        run.done = true;
}

// Reads what the programs report until each has reached its moment: the first frame, or the
// end of the self-check when asked.
void follow(std::vector<Run> &runs, bool waitSelfCheck)
{
    QElapsedTimer limit;
    limit.start();
    const int timeoutMs = waitSelfCheck ? 180000 : 60000;
    auto open = [&runs] {
        return std::any_of(runs.begin(), runs.end(), [](const Run &r) { return !r.done; });
    };
    while (open() && limit.elapsed() < timeoutMs) {
        for (Run &run : runs) {
            if (run.done)
                continue;
            if (run.proc->state() != QProcess::Running) {
                run.done = true;
                continue;
            }
            run.proc->waitForReadyRead(50);
            run.pending += run.proc->readAllStandardError();
            int nl;
            while ((nl = run.pending.indexOf('\n')) >= 0) {
                const QByteArray line = run.pending.left(nl).trimmed();
                run.pending.remove(0, nl + 1);
                const QList<QByteArray> f = line.split(' ');
                if (f.size() != 3 || f[0] != "startup")
                    continue;
                if (f[1] == "first-frame") {
                    run.firstFrameMs = double(f[2].toLongLong() - run.t0) / 1e6;
                    run.firstFrameCpuMs = mainThreadCpuMs(run.proc->processId());
                    run.done = run.done || !waitSelfCheck;
                } else if (f[1] == "self-check-done") {
                    run.rssKb = residentKb(run.proc->processId());
                    run.done = true;
                }
            }
        }
    }
    for (Run &run : runs) {
        run.proc->terminate();
        if (!run.proc->waitForFinished(10000)) {
            run.proc->kill();
            run.proc->waitForFinished(5000);
        }
    }
}

// One start of each version, side by side, each in its own root.
std::vector<Run> startAll(const QStringList &versions, const std::vector<std::unique_ptr<TestRoot>> &roots,
                          bool waitSelfCheck)
{
    std::vector<Run> runs(size_t(versions.size()));
    const QList<quint16> ports = freePorts(3 * int(versions.size()));
    for (int i = 0; i < versions.size(); ++i) {
        runs[size_t(i)].version = versions[i];
        start(runs[size_t(i)], roots[size_t(i)]->root(), ports.mid(3 * i, 3));
    }
    follow(runs, waitSelfCheck);
    return runs;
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
    QStringList versions;
    for (int i = 3; i < argc; ++i)
        versions << QString::fromLocal8Bit(argv[i]);
    if (versions.isEmpty())
        for (const char *build : Builds)
            versions << QString::fromLatin1(build);

    std::vector<std::unique_ptr<TestRoot>> startupRoot;
    startupRoot.push_back(makeRoot("6.2.01"));
    startAll({"6.2.01"}, startupRoot, false);   // warm-up: the record files exist from here on
    std::vector<double> beyond;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const std::vector<Run> r = startAll({"6.2.01"}, startupRoot, false);
        if (r[0].firstFrameMs < 0) {
            std::fprintf(stderr, "run %d: no first frame\n", i + 1);
            return 1;
        }
        beyond.push_back(r[0].firstFrameMs - WindowWaitMs);
        cpu.push_back(r[0].firstFrameCpuMs);
    }
    std::printf("start-up of 6.2.01 on the simulated panel, offscreen, %d runs\n", runs);
    std::printf("  exec to first frame beyond the %.0f ms wait: median %.0f ms (min %.0f, max %.0f)\n",
                WindowWaitMs, median(beyond), *std::min_element(beyond.begin(), beyond.end()),
                *std::max_element(beyond.begin(), beyond.end()));
    if (*std::min_element(cpu.begin(), cpu.end()) >= 0)
        std::printf("  main thread on the CPU from exec to first frame: median %.0f ms (min %.0f, max %.0f)\n",
                    median(cpu), *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()));
    if (rss) {
        std::vector<std::unique_ptr<TestRoot>> roots;
        for (const QString &version : versions)
            roots.push_back(makeRoot(version));
        startAll(versions, roots, false);   // warm-up of each root
        const std::vector<Run> r = startAll(versions, roots, true);
        long largest = 0;
        for (const Run &run : r) {
            if (run.rssKb <= 0) {
                std::fprintf(stderr, "%s: no self-check end seen\n", qPrintable(run.version));
                return 1;
            }
            largest = std::max(largest, run.rssKb);
            std::printf("  resident memory after the self-check, %s: %.1f MB\n", qPrintable(run.version),
                        run.rssKb / 1024.0);
        }
        std::printf("  resident memory after the self-check: %.1f MB (largest of %d builds)\n", largest / 1024.0,
                    int(r.size()));
    }
    return 0;
}
