// One libmodbus master loop (reads of 125 holding registers) against Tarvel's Modbus TCP
// slave and, at the same time, one against a libmodbus server started here, both on
// loopback, so both see the same load of the machine. Then ten masters that start polling
// at once against each (again both at the same time): both serve one connection at a time
// (the slave's design), so the masters take turns, each polling its share of reads on its
// own connection. A floor runs beside both in the same rounds: a server that spins on its
// socket and sends a canned reply of 125 registers with the request's transaction id, so no
// real server answers faster over loopback. Prints the median round trip of each, the ratios
// to libmodbus and Tarvel's median over the floor's.
//
// Where a server and its master run weighs a quarter of a round trip or more on a machine
// whose cores do not all share a cache, or in a virtual machine (e.g. 21, 26 or 32 us for the
// same pair), so the reads go in rounds and each round seats every server on one CPU of a
// pair of its own and its masters on that pair (where the scheduler puts them: beside a
// server that sleeps, or on the other CPU); the servers change seats from one round to the
// next, and after three rounds the two CPUs of each pair change places, so all take every
// seat equally often. With fewer than six CPUs the scheduler places them.
//
//   bench_modbus [reads] [rounds]   (default 10000 in 12 rounds with one master each, rounds
//                                    a multiple of 6; the ten masters then poll reads/60
//                                    each in 6 rounds)

#include "net/ModbusTcp.h"

#include <QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <modbus.h>
#include <cerrno>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

quint16 freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// The CPUs the process may run on, as it started.
std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    return cpus;
}

// A server's seat: two CPUs that it and its masters share; -1, every allowed CPU.
struct Seat {
    int first = -1;
    int second = -1;
};

// Puts thread "tid" (0: the calling one) on the seat's CPUs.
void seatThread(pid_t tid, Seat seat)
{
    static const std::vector<int> all = allowedCpus();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (seat.first >= 0) {
        CPU_SET(seat.first, &set);
        CPU_SET(seat.second, &set);
    } else {
        for (int c : all)
            CPU_SET(c, &set);
    }
    sched_setaffinity(tid, sizeof set, &set);
}

// Three seats spread over the allowed CPUs; none where there are fewer than six.
std::vector<Seat> seats()
{
    const std::vector<int> cpus = allowedCpus();
    const size_t n = cpus.size();
    if (n < 6)
        return {};
    std::vector<Seat> out;
    for (size_t k = 0; k < 3; ++k)
        out.push_back({cpus[(2 * k) * n / 6], cpus[(2 * k + 1) * n / 6]});
    return out;
}

std::set<pid_t> threadIds()
{
    std::set<pid_t> ids;
    if (DIR *d = opendir("/proc/self/task")) {
        while (const dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                ids.insert(pid_t(atoi(e->d_name)));
        closedir(d);
    }
    return ids;
}

// Round trips in microseconds of "reads" reads of 125 holding registers from 0, from a
// master on the seat.
std::vector<double> masterLoop(quint16 port, int reads, bool *ok, Seat seat = {})
{
    seatThread(0, seat);
    std::vector<double> us;
    *ok = false;
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", port);
    modbus_set_response_timeout(ctx, 3, 0);
    for (int attempt = 0; attempt < 50 && modbus_connect(ctx) != 0; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint16_t regs[125];
    us.reserve(reads);
    int failures = 0;
    for (int i = 0; i < reads; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = modbus_read_registers(ctx, 0, 125, regs);
        const auto t1 = std::chrono::steady_clock::now();
        if (rc != 125) {
            ++failures;
            continue;
        }
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    modbus_close(ctx);
    modbus_free(ctx);
    *ok = failures == 0;
    if (failures)
        fprintf(stderr, "%d reads failed\n", failures);
    return us;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Masters that start at once, each with its own connection and "reads" reads; their round
// trips together, and the time until the last one is done.
std::vector<double> manyMasters(quint16 port, int masters, int reads, Seat seat, bool *ok, double *wallMs)
{
    std::vector<std::vector<double>> each(static_cast<size_t>(masters));
    std::vector<char> oks(static_cast<size_t>(masters), 0);
    std::vector<std::thread> threads;
    const auto t0 = std::chrono::steady_clock::now();
    for (int m = 0; m < masters; ++m)
        threads.emplace_back([&, m] {
            bool good = false;
            each[size_t(m)] = masterLoop(port, reads, &good, seat);
            oks[size_t(m)] = good;
        });
    for (std::thread &t : threads)
        t.join();
    *wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::vector<double> all;
    *ok = true;
    for (int m = 0; m < masters; ++m) {
        all.insert(all.end(), each[size_t(m)].begin(), each[size_t(m)].end());
        *ok = *ok && oks[size_t(m)];
    }
    return all;
}

// A plain libmodbus server: "clients" clients one after another, each answered until it leaves.
void libmodbusServer(quint16 port, std::atomic<bool> *listening, std::atomic<pid_t> *tid, int clients)
{
    *tid = gettid();
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", port);
    modbus_mapping_t *map = modbus_mapping_new(0, 0, 400, 88);
    for (int i = 0; i < 400; ++i)
        map->tab_registers[i] = uint16_t(i);
    int server = modbus_tcp_listen(ctx, 1);
    *listening = server >= 0;
    for (int c = 0; c < clients && server >= 0 && modbus_tcp_accept(ctx, &server) >= 0; ++c) {
        uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
        for (;;) {
            const int rc = modbus_receive(ctx, query);
            if (rc > 0)
                modbus_reply(ctx, query, rc, map);
            else if (rc == -1)
                break;
        }
        modbus_close(ctx);
    }
    if (server >= 0)
        close(server);
    modbus_mapping_free(map);
    modbus_close(ctx);
    modbus_free(ctx);
}

// The floor: "clients" clients one after another, each answered until it leaves. It reads
// without waiting in a loop and answers every request of 12 bytes (header and a read of
// holding registers) with the same 259 bytes, only the transaction and unit id copied.
void floorServer(quint16 port, std::atomic<bool> *listening, std::atomic<pid_t> *tid, int clients)
{
    *tid = gettid();
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const bool bound = bind(server, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && listen(server, 16) == 0;
    *listening = bound;
    uint8_t reply[9 + 250];
    reply[2] = reply[3] = 0;     // protocol id
    reply[4] = 0;
    reply[5] = 3 + 250;          // length: unit id, function, byte count, data
    reply[7] = 3;
    reply[8] = 250;
    for (int i = 0; i < 125; ++i) {
        reply[9 + 2 * i] = uint8_t(i >> 8);
        reply[10 + 2 * i] = uint8_t(i);
    }
    for (int c = 0; c < clients && bound; ++c) {
        const int fd = accept(server, nullptr, nullptr);
        if (fd < 0)
            break;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        uint8_t query[260];
        size_t have = 0;
        for (;;) {
            const ssize_t rc = recv(fd, query + have, sizeof query - have, MSG_DONTWAIT);
            if (rc == 0 || (rc < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                break;
            if (rc < 0)
                continue;
            have += size_t(rc);
            while (have >= 12) {
                reply[0] = query[0];
                reply[1] = query[1];
                reply[6] = query[6];
                if (send(fd, reply, sizeof reply, MSG_NOSIGNAL) != ssize_t(sizeof reply))
                    have = 0;
                else {
                    have -= 12;
                    std::copy(query + 12, query + 12 + have, query);
                }
            }
        }
        close(fd);
    }
    close(server);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int reads = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    // Every server takes every seat equally often: whole turns of six rounds.
    const int turn = 6;
    const int rounds = argc > 2 ? (std::max(1, atoi(argv[2])) + turn - 1) / turn * turn : 2 * turn;
    const int masters = 10;
    const int manyRounds = turn;
    const int readsEach = std::max(1, reads / masters / manyRounds);

    ModbusPrintParas holding;
    ModbusPrintStatus input;
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        holding.set(i, quint16(i));
    const quint16 tarvelPort = freePort();
    const std::set<pid_t> before = threadIds();
    ModbusTcp slave(&holding, &input, tarvelPort, "127.0.0.1");
    if (slave.getModbusStatus() != 1) {
        fprintf(stderr, "Tarvel slave did not start\n");
        return 1;
    }
    pid_t tarvelTid = 0;
    for (pid_t t : threadIds())
        if (!before.count(t))
            tarvelTid = t;
    const int clients = rounds + manyRounds * masters;
    const quint16 refPort = freePort();
    std::atomic<bool> listening{false};
    std::atomic<pid_t> refTid{0};
    std::thread server(libmodbusServer, refPort, &listening, &refTid, clients);
    const quint16 floorPort = freePort();
    std::atomic<bool> floorListening{false};
    std::atomic<pid_t> floorTid{0};
    std::thread floorThread(floorServer, floorPort, &floorListening, &floorTid, clients);
    while (refTid == 0 || floorTid == 0)
        std::this_thread::yield();

    // Tarvel, libmodbus, the floor: what their masters measured, with one and with ten.
    struct Side {
        quint16 port;
        pid_t tid;
        std::vector<double> one, many;
        bool ok = true;
        double manyWallMs = 0;
    };
    Side sides[3] = {{tarvelPort, tarvelTid, {}, {}}, {refPort, refTid.load(), {}, {}},
                     {floorPort, floorTid.load(), {}, {}}};
    const std::vector<Seat> seat = seats();
    // Round r: server i takes seat (i + r) % 3, the seat's first CPU for the first three rounds
    // of a turn and its second for the others; its "n" masters start at once on the seat with
    // "each" reads each; the three servers at the same time.
    const auto round = [&](int r, int n, int each) {
        std::thread threads[3];
        for (int i = 0; i < 3; ++i) {
            const Seat at = seat.empty() ? Seat{} : seat[size_t((i + r) % 3)];
            const int own = r % turn < 3 ? at.first : at.second;
            if (sides[i].tid > 0)
                seatThread(sides[i].tid, Seat{own, own});
            threads[i] = std::thread([&side = sides[i], at, n, each] {
                bool ok = false;
                double wallMs = 0;
                const std::vector<double> us = manyMasters(side.port, n, each, at, &ok, &wallMs);
                std::vector<double> &into = n == 1 ? side.one : side.many;
                into.insert(into.end(), us.begin(), us.end());
                if (n > 1)
                    side.manyWallMs += wallMs;
                side.ok = side.ok && ok;
            });
        }
        for (std::thread &t : threads)
            t.join();
    };
    for (int r = 0; r < rounds; ++r)
        round(r, 1, reads / rounds + (r < reads % rounds ? 1 : 0));
    for (int r = 0; r < manyRounds; ++r)
        round(r, masters, readsEach);
    server.join();
    floorThread.join();

    const Side &tarvel = sides[0], &ref = sides[1], &bottom = sides[2];
    const double mt = median(tarvel.one);
    const double mr = median(ref.one);
    const double mf = median(bottom.one);
    const double mtm = median(tarvel.many);
    const double mrm = median(ref.many);
    const double mfm = median(bottom.many);
    printf("reads of 125 holding registers on loopback, %d each in %d rounds\n", reads, rounds);
    if (seat.empty())
        printf("servers and masters where the scheduler puts them (fewer than six CPUs)\n");
    else
        printf("servers seated in turns on one of CPUs %d+%d, %d+%d, %d+%d, their masters on both\n", seat[0].first,
               seat[0].second, seat[1].first, seat[1].second, seat[2].first, seat[2].second);
    printf("tarvel slave     median %.1f us (%zu answered)\n", mt, tarvel.one.size());
    printf("libmodbus server median %.1f us (%zu answered)\n", mr, ref.one.size());
    printf("floor server     median %.1f us (%zu answered)\n", mf, bottom.one.size());
    printf("ratio tarvel/libmodbus %.2f\n", mr > 0 ? mt / mr : 0.0);
    printf("ratio tarvel/floor %.2f\n", mf > 0 ? mt / mf : 0.0);
    printf("%d masters at once, %d reads each, served one connection at a time, in %d rounds\n", masters,
           readsEach, manyRounds);
    printf("tarvel slave     median %.1f us (%zu answered, all done in %.0f ms)\n", mtm, tarvel.many.size(),
           tarvel.manyWallMs);
    printf("libmodbus server median %.1f us (%zu answered, all done in %.0f ms)\n", mrm, ref.many.size(),
           ref.manyWallMs);
    printf("floor server     median %.1f us (%zu answered, all done in %.0f ms)\n", mfm, bottom.many.size(),
           bottom.manyWallMs);
    printf("ratio tarvel/libmodbus with %d masters %.2f\n", masters, mrm > 0 ? mtm / mrm : 0.0);
    printf("ratio tarvel/floor with %d masters %.2f\n", masters, mfm > 0 ? mtm / mfm : 0.0);
    return tarvel.ok && ref.ok && bottom.ok ? 0 : 1;
}
