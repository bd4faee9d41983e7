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
//   bench_modbus [reads]        (default 10000; the ten masters poll reads/10 each)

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
#include <netinet/in.h>
#include <netinet/tcp.h>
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

// Round trips in microseconds of "reads" reads of 125 holding registers from 0.
std::vector<double> masterLoop(quint16 port, int reads, bool *ok)
{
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
std::vector<double> manyMasters(quint16 port, int masters, int reads, bool *ok, double *wallMs)
{
    std::vector<std::vector<double>> each(static_cast<size_t>(masters));
    std::vector<char> oks(static_cast<size_t>(masters), 0);
    std::vector<std::thread> threads;
    const auto t0 = std::chrono::steady_clock::now();
    for (int m = 0; m < masters; ++m)
        threads.emplace_back([&, m] {
            bool good = false;
            each[size_t(m)] = masterLoop(port, reads, &good);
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
void libmodbusServer(quint16 port, std::atomic<bool> *listening, int clients = 1)
{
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
void floorServer(quint16 port, std::atomic<bool> *listening, int clients)
{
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

    ModbusPrintParas holding;
    ModbusPrintStatus input;
    for (int i = 0; i < ModbusPrintParas::count(); ++i)
        holding.set(i, quint16(i));
    const int masters = 10;
    const int readsEach = std::max(1, reads / masters);
    const quint16 tarvelPort = freePort();
    ModbusTcp slave(&holding, &input, tarvelPort, "127.0.0.1");
    if (slave.getModbusStatus() != 1) {
        fprintf(stderr, "Tarvel slave did not start\n");
        return 1;
    }
    const quint16 refPort = freePort();
    std::atomic<bool> listening{false};
    std::thread server(libmodbusServer, refPort, &listening, 1 + masters);
    const quint16 floorPort = freePort();
    std::atomic<bool> floorListening{false};
    std::thread floorThread(floorServer, floorPort, &floorListening, 1 + masters);

    bool okTarvel = false, okTarvelMany = false, okRef = false, okRefMany = false, okFloor = false,
         okFloorMany = false;
    std::vector<double> tarvel, tarvelMany, ref, refMany, bottom, bottomMany;
    double tarvelWall = 0, refWall = 0, floorWall = 0;
    {
        std::thread t([&] { tarvel = masterLoop(tarvelPort, reads, &okTarvel); });
        std::thread f([&] { bottom = masterLoop(floorPort, reads, &okFloor); });
        ref = masterLoop(refPort, reads, &okRef);
        t.join();
        f.join();
    }
    {
        std::thread t([&] { tarvelMany = manyMasters(tarvelPort, masters, readsEach, &okTarvelMany, &tarvelWall); });
        std::thread f([&] { bottomMany = manyMasters(floorPort, masters, readsEach, &okFloorMany, &floorWall); });
        refMany = manyMasters(refPort, masters, readsEach, &okRefMany, &refWall);
        t.join();
        f.join();
    }
    server.join();
    floorThread.join();

    const double mt = median(tarvel);
    const double mr = median(ref);
    const double mtm = median(tarvelMany);
    const double mrm = median(refMany);
    const double mf = median(bottom);
    const double mfm = median(bottomMany);
    printf("reads of 125 holding registers on loopback, %d each\n", reads);
    printf("tarvel slave     median %.1f us (%zu answered)\n", mt, tarvel.size());
    printf("libmodbus server median %.1f us (%zu answered)\n", mr, ref.size());
    printf("floor server     median %.1f us (%zu answered)\n", mf, bottom.size());
    printf("ratio tarvel/libmodbus %.2f\n", mr > 0 ? mt / mr : 0.0);
    printf("ratio tarvel/floor %.2f\n", mf > 0 ? mt / mf : 0.0);
    printf("%d masters at once, %d reads each, served one connection at a time\n", masters, readsEach);
    printf("tarvel slave     median %.1f us (%zu answered, all done in %.0f ms)\n", mtm, tarvelMany.size(),
           tarvelWall);
    printf("libmodbus server median %.1f us (%zu answered, all done in %.0f ms)\n", mrm, refMany.size(), refWall);
    printf("floor server     median %.1f us (%zu answered, all done in %.0f ms)\n", mfm, bottomMany.size(),
           floorWall);
    printf("ratio tarvel/libmodbus with %d masters %.2f\n", masters, mrm > 0 ? mtm / mrm : 0.0);
    printf("ratio tarvel/floor with %d masters %.2f\n", masters, mfm > 0 ? mtm / mfm : 0.0);
    return okTarvel && okRef && okTarvelMany && okRefMany && okFloor && okFloorMany ? 0 : 1;
}
