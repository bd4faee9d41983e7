/*
 * Finds the address of eth0 and the default gateway, from the kernel or, on the simulated panel,
 * from small text files. For the kernel's gateway, DefaultGateway() sends one netlink request,
 * readNlSock() collects the reply datagrams in one buffer and parseRoutes() walks it. The sim
 * functions write the files that eth0() and DefaultGateway() read: the interface file holds the
 * address and then the netmask, or the single word absent, and the gateway file holds one line.
 */
#include "platform/NetworkHelper.h"

#include "platform/PanelPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int NetlinkBufferSize = 8192;

QString simFile(const char *name) { return PanelPaths::resolve(QStringLiteral("/sim/net/") + name); }

QStringList readLines(const QString &path, bool *exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

void writeLines(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes a temporary file and commit() renames it over the old one, so a reader does
    // not see half a state; if writing fails, the old file stays.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(lines.join('\n').toUtf8() + '\n');
        f.commit();
    }
}

// Reads one dump into buf; the number of bytes, or -1.
int readNlSock(int fd, char *buf, int size)
{
    int len = 0;
    for (;;) {
        const int n = int(recv(fd, buf + len, size_t(size - len), 0));
        if (n < 0) {
            std::fprintf(stderr, "SOCK READ: %s\n", std::strerror(errno));
            return -1;
        }
        auto *h = reinterpret_cast<nlmsghdr *>(buf + len);
        // The size test comes first, so header fields are read only when a whole header arrived. A
        // message length beyond n means the message was cut off.
        if (n < int(sizeof(nlmsghdr)) || h->nlmsg_len < sizeof(nlmsghdr) || int(h->nlmsg_len) > n
            || h->nlmsg_type == NLMSG_ERROR) {
            std::fprintf(stderr, "Error in received packet: %s\n", std::strerror(errno));
            return -1;
        }
        if (h->nlmsg_type == NLMSG_DONE) {
            len += n;
            break;
        }
        len += n;
        // The parts of a dump carry NLM_F_MULTI and end with NLMSG_DONE; a message without the
        // flag is the complete reply.
        if (!(h->nlmsg_flags & NLM_F_MULTI))
            break;
        // The buffer is full before the end marker came, and another recv() would have no room.
        // The dump counts as failed rather than being returned in part.
        if (len >= size) {
            std::fprintf(stderr, "Error in received packet: %s\n", std::strerror(ENOBUFS));
            return -1;
        }
    }
    return len;
}

} // namespace

NetworkHelper::Interface NetworkHelper::eth0()
{
    Interface i;
    if (PanelPaths::isSimulated()) {
        bool exists = false;
        const QStringList lines = readLines(simFile("eth0"), &exists);
        // No state file yet: the panel's eth0 exists without an address.
        i.exists = !exists || lines.value(0) != QLatin1String("absent");
        if (exists && i.exists) {
            i.address = lines.value(0).trimmed();
            i.netmask = lines.value(1).trimmed();
        }
        return i;
    }
    const QNetworkInterface nif = QNetworkInterface::interfaceFromName(QStringLiteral("eth0"));
    if (!nif.isValid())
        return i;
    i.exists = true;
    for (const QNetworkAddressEntry &e : nif.addressEntries()) {
        // Other entries are skipped; with no IPv4 entry both strings stay empty although exists is
        // true.
        if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        i.address = e.ip().toString();
        i.netmask = e.netmask().toString();
        break;
    }
    return i;
}

QString NetworkHelper::DefaultGateway()
{
    if (PanelPaths::isSimulated()) {
        bool exists = false;
        return readLines(simFile("gateway"), &exists).value(0).trimmed();
    }
    const int fd = socket(PF_NETLINK, SOCK_DGRAM, NETLINK_ROUTE);
    if (fd < 0) {
        std::fprintf(stderr, "Socket Creation: %s\n", std::strerror(errno));
        return {};
    }
    struct {
        nlmsghdr h;
        rtmsg r;
    } req;
    // The zeroed rtmsg leaves the address family unspecified, so routes of other families come
    // too; parseRoutes() drops them.
    std::memset(&req, 0, sizeof req);
    req.h.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    req.h.nlmsg_type = RTM_GETROUTE;
    req.h.nlmsg_flags = NLM_F_DUMP | NLM_F_REQUEST;
    req.h.nlmsg_seq = 0;
    req.h.nlmsg_pid = quint32(getpid());
    QString result;
    if (send(fd, &req, req.h.nlmsg_len, 0) >= 0) {
        QByteArray buf(NetlinkBufferSize, '\0');
        const int len = readNlSock(fd, buf.data(), int(buf.size()));
        if (len > 0)
            result = parseRoutes(buf.left(len));
    } else {
        std::fprintf(stderr, "Write To Socket Failed...\n");
    }
    close(fd);
    return result;
}

QString NetworkHelper::parseRoutes(const QByteArray &dump)
{
    int left = int(dump.size());
    auto *h = reinterpret_cast<const nlmsghdr *>(dump.constData());
    // NLMSG_NEXT lowers left by the aligned length of the message, and it also runs after a
    // continue.
    for (; NLMSG_OK(h, quint32(left)); h = NLMSG_NEXT(h, left)) {
        if (h->nlmsg_type == NLMSG_DONE)
            break;
        if (h->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
            continue;
        const auto *r = static_cast<const rtmsg *>(NLMSG_DATA(h));
        if (r->rtm_family != AF_INET || r->rtm_table != RT_TABLE_MAIN)
            continue;
        // A default route carries no RTA_DST, so dst stays 0. A default route without a gateway,
        // such as one straight to an interface, leaves gw at 0 and is passed over.
        quint32 dst = 0, gw = 0;
        int attrLen = int(RTM_PAYLOAD(h));
        for (auto *a = RTM_RTA(r); RTA_OK(a, attrLen); a = RTA_NEXT(a, attrLen)) {
            // Guards the 4-byte copies below against shorter attributes.
            if (RTA_PAYLOAD(a) < 4)
                continue;
            if (a->rta_type == RTA_DST)
                std::memcpy(&dst, RTA_DATA(a), 4);
            else if (a->rta_type == RTA_GATEWAY)
                std::memcpy(&gw, RTA_DATA(a), 4);
        }
        // The attribute is in network byte order while QHostAddress takes a host-order number,
        // hence ntohl().
        if (dst == 0 && gw != 0)
            return QHostAddress(ntohl(gw)).toString();
    }
    return {};
}

void NetworkHelper::simIfconfig(const QStringList &args)
{
    if (args.value(0) != QLatin1String("eth0") || args.size() < 2)
        return;
    const QString address = args.value(1) == QLatin1String("0.0.0.0") ? QString() : args.value(1);
    QString mask;
    // The mask is the word after netmask: if that is argument 2, the mask is argument 3. Without
    // the word, the mask already stored is kept.
    const int m = int(args.indexOf(QStringLiteral("netmask")));
    if (m >= 0)
        mask = args.value(m + 1);
    else
        mask = eth0().netmask;
    simSetEth0(true, address, address.isEmpty() ? QString() : mask);
}

void NetworkHelper::simSetEth0(bool exists, const QString &address, const QString &netmask)
{
    writeLines(simFile("eth0"), exists ? QStringList{address, netmask} : QStringList{"absent"});
}

void NetworkHelper::simSetGateway(const QString &gateway) { writeLines(simFile("gateway"), {gateway}); }
