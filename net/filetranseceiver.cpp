/*
 * Serves file transfers over TCP to one client at a time, on a thread of its own. The constructor
 * prepares the listening socket and a wake descriptor, start() launches the loop, and the loop
 * reads fixed-size records and passes each known command to a download, an upload or a program
 * update. Those handlers move raw bytes through receivePiece() and sendAll(), which share
 * waitFor() for stop and silence and a RateGuard for the minimum rate. m_dropClient tells the loop
 * that the stream cannot carry another record. The destructor sets m_stop, wakes the loop and
 * joins it before the descriptors close.
 */
#include "net/filetranseceiver.h"

#include "platform/FailureNotices.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SignedUpdate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTemporaryFile>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *const DocFolder = "/home/dov/doc/";
const char *const UploadFolder = "/tmp/";
const char *const UploadedProgram = "/tmp/Tarvel";
const char *const InstalledProgram = "/home/dov/Tarvel";

} // namespace

// On a failure the constructor returns with m_listenFd still -1, so isListening() is false and
// start() launches no thread.
FileTranseceiver::FileTranseceiver(unsigned short port, const QString &listenAddress,
                                   unsigned short servedPort, const Config &config)
    : m_port(port), m_servedPort(servedPort), m_config(config)
{
    m_clock.start();
    // The upgrade outcome is shown by the GUI thread.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // upgradeFinished is emitted on the service thread, so the connection is queued with app
        // as its context; a direct one would open the message box on that thread.
        connect(this, &FileTranseceiver::upgradeFinished, app, [](bool ok) {
            if (ok)
                MessageBoxService::information(nullptr, tr("提示"), tr("软件更新成功,重启后生效!"),
                                               MessageBoxService::Ok, MessageBoxService::Ok);
            else
                MessageBoxService::critical(nullptr, tr("错误"), tr("更新失败！"), MessageBoxService::Ok,
                                            MessageBoxService::Ok);
        }, Qt::QueuedConnection);
    }

    // A port the service cannot have stands on the status line and in the run-status log.
    const QString notice = QStringLiteral("fileservice:%1").arg(port);
    auto refused = [&] {
        FailureNotices::instance().fail(notice, tr("文件传输服务无法使用端口 %1").arg(port));
    };
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qDebug() << "tftp server bind error";
        refused();
        return;
    }
    // Lets the port be bound again while connections of an earlier run are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!listenAddress.isEmpty())
        addr.sin_addr.s_addr = htonl(QHostAddress(listenAddress).toIPv4Address());
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
        qDebug() << "tftp server bind error";
        ::close(fd);
        refused();
        return;
    }
    if (::listen(fd, 5) < 0) {
        qDebug() << "listen error";
        ::close(fd);
        refused();
        return;
    }
    // Must exist before the thread does, because each wait of the loop polls it.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        qDebug() << "listen error";
        ::close(fd);
        refused();
        return;
    }
    // Set last: a descriptor stored here means that bind, listen and the wake descriptor all
    // succeeded.
    m_listenFd = fd;
    FailureNotices::instance().succeed(notice);
}

FileTranseceiver::~FileTranseceiver()
{
    if (m_thread.joinable()) {
        // The loop's every wait watches the wake descriptor, so the join returns within one poll.
        m_stop = true;
        // A nonzero count makes the eventfd readable. The loop does not read it back, so it stays
        // readable and ends later waits as well.
        const quint64 one = 1;
        if (::write(m_wakeFd, &one, sizeof one) < 0)
            qWarning() << "file transfer: wake failed" << strerror(errno);
        // The loop uses the client, listening and wake descriptors until it returns, so they are
        // closed only after the join.
        m_thread.join();
    }
    closeClient();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void FileTranseceiver::start()
{
    // A second call finds the thread joinable and starts no other. On a port that is not served
    // the thread ends at once, but it stays joinable until the destructor joins it.
    if (isListening() && !m_thread.joinable())
        m_thread = std::thread([this] { connectListen(); });
    qDebug() << "tftp server on...";
}

void FileTranseceiver::connectListen()
{
    if (m_port == m_servedPort)
        connectListen5001();
}

bool FileTranseceiver::isPlainName(const QString &name)
{
    // The blank test stands first, so back() is not reached with an empty string.
    if (name.trimmed().isEmpty() || name.contains('/') || name == "." || name == ".." || name.startsWith('-')
        || name.back().isSpace())
        return false;
    // Undecodable bytes come out as replacement characters; format characters (direction
    // overrides, zero-width characters, the byte-order mark) make one name look like another.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

namespace {
// A name that fills all 100 bytes has no terminating 0; the length is then the size of the field,
// and nothing past it is read.
QByteArray nameBytes(const FileTranseceiver::msg &record)
{
    const char *end = static_cast<const char *>(std::memchr(record.fileName, 0, sizeof record.fileName));
    return QByteArray(record.fileName, end ? end - record.fileName : qsizetype(sizeof record.fileName));
}
} // namespace

// The bytes EF BB BF 61 decode to "a", which encodes back to one byte instead of four, so the
// record is refused. The name is filled in even when the result is false; upload_and_upgrade()
// uses it in its log lines.
bool FileTranseceiver::plainRecordName(const msg &record, QString *name)
{
    const QByteArray bytes = nameBytes(record);
    *name = QString::fromUtf8(bytes);
    return isPlainName(*name) && name->toUtf8() == bytes;
}

QString FileTranseceiver::recordFileName(const msg &record)
{
    return QString::fromUtf8(nameBytes(record));
}

// The time left is counted from the start on each turn, so interrupted polls do not lengthen the
// wait: with 200 ms and a signal after 150, the next poll gets 50. A timeout of 0 gives Silent
// without polling. Stop wins when both descriptors are ready.
FileTranseceiver::Wait FileTranseceiver::waitFor(int fd, short events, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_stop)
            return Wait::Stop;
        int left = -1;
        if (timeoutMs >= 0) {
            left = int(qMax<qint64>(0, timeoutMs - waited.elapsed()));
            if (left == 0)
                return Wait::Silent;
        }
        pollfd fds[2] = {{fd, events, 0}, {m_wakeFd, POLLIN, 0}};
        const int n = ::poll(fds, 2, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Wait::Error;
        }
        if (m_stop || (fds[1].revents & POLLIN))
            return Wait::Stop;
        // Hang-up and error bits count as Ready too, so that the recv or send that follows reports
        // them. When poll() timed out, nothing is set here and the next turn finds the time used
        // up.
        if (fds[0].revents)
            return Wait::Ready;
    }
}

// Resetting the descriptor to -1 lets the destructor call this again after the loop has already
// closed the client.
void FileTranseceiver::closeClient()
{
    if (m_clientFd >= 0) {
        ::close(m_clientFd);
        m_clientFd = -1;
    }
}

void FileTranseceiver::connectListen5001()
{
    while (!m_stop) {
        // A stop also comes back as something other than Ready; the loop condition then ends the
        // service.
        if (waitFor(m_listenFd, POLLIN) != Wait::Ready)
            continue;
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            qDebug() << "accept";
            continue;
        }
        m_clientFd = client;
        // The flag belongs to one client; left over from the previous one, it would end this
        // connection after its first command.
        m_dropClient = false;

        // One client at a time; later ones wait in the listen backlog.
        for (;;) {
            msg record;
            bool error = false;
            if (!receiveRecord(client, record, error)) {
                if (m_stop)
                    break;
                qDebug() << (error ? "recv" : "客户端退出");
                break;
            }
            // The command is little-endian on the wire, whatever the host's byte order. An unknown
            // one gets no reply, and the next record is read.
            switch (qFromLittleEndian(record.command)) {
            case CmdReceiveFile:
                upload_ftp(client, record);
                break;
            case CmdReceiveProgram:
                upload_and_upgrade(client, record);
                break;
            case CmdSendFile:
                ftp_download(client, record);
                break;
            default:
                break;
            }
            if (m_stop)
                break;
            // After a transfer that was cut off, its remaining bytes could still arrive and would
            // be read as a record, so the connection ends here.
            if (m_dropClient)
                break;
        }
        closeClient();
    }
}

bool FileTranseceiver::receiveRecord(int client, msg &record, bool &error)
{
    // A record split by the network is put together before it is used; a client that stops
    // in the middle of one, or has not sent it whole within the deadline from its first byte
    // however it spaces the bytes, is dropped, so that the next can be served.
    char *buffer = reinterpret_cast<char *>(&record);
    long have = 0;
    qint64 firstByteMs = 0;
    while (have < long(sizeof record)) {
        // There is no limit before the first byte, so a client may pause between commands. After
        // it, the wait is the smaller of the silence limit and what is left of the deadline: with
        // 10000 ms for both, a first byte at 5000 and the clock at 12000, 3000 ms remain.
        int waitMs = -1;
        if (have > 0)
            waitMs = int(qBound(qint64(0),
                                qMin(qint64(m_config.silenceLimitMs),
                                     firstByteMs + m_config.recordDeadlineMs - m_clock.elapsed()),
                                qint64(m_config.silenceLimitMs)));
        // A wait of 0 means the deadline has passed, and the record is given up without another
        // look at the socket.
        const Wait w = waitMs == 0 ? Wait::Silent : waitFor(client, POLLIN, waitMs);
        if (w != Wait::Ready) {
            if (w == Wait::Silent)
                qDebug() << "client too slow or silent in a record, dropped";
            error = !m_stop;
            return false;
        }
        const ssize_t n = ::recv(client, buffer + have, sizeof record - have, 0);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            error = true;
            return false;
        }
        // The peer has closed, perhaps in the middle of a record; error stays false, so the loop
        // logs a departure and not a receive error.
        if (n == 0)
            return false;
        if (have == 0)
            firstByteMs = m_clock.elapsed();
        have += n;
    }
    return true;
}

// The returned wait does not run past the end of the window, so the caller comes back in time to
// have the window judged. With the defaults, a window of 10000 ms needs 10240 bytes: 10240 * 1000
// is not below 1024 * 10000, but 10239 * 1000 is.
int FileTranseceiver::transferWaitMs(RateGuard &rate)
{
    const qint64 now = m_clock.elapsed();
    // A start of -1 marks an unused guard: the first window begins with the first wait of the
    // transfer.
    if (rate.windowStartMs < 0)
        rate.windowStartMs = now;
    if (now - rate.windowStartMs >= m_config.rateWindowMs) {
        if (rate.bytesInWindow * 1000 < m_config.minBytesPerSecond * (now - rate.windowStartMs))
            return 0;
        rate.windowStartMs = now;
        rate.bytesInWindow = 0;
    }
    // At least 1, because 0 is the sign for a rate that is too low.
    return int(qMax<qint64>(1, qMin<qint64>(m_config.silenceLimitMs,
                                            rate.windowStartMs + m_config.rateWindowMs - now)));
}

long FileTranseceiver::receivePiece(int client, char *buffer, int size, RateGuard &rate)
{
    for (;;) {
        // Silence ends the transfer at once; a trickle ends it at the end of a window.
        const qint64 silentFrom = m_clock.elapsed();
        Wait w = Wait::Silent;
        // A wait may end merely because the rate window did. The loop then judges the rate and
        // waits on, until the silence limit counted from silentFrom is used up.
        while (w == Wait::Silent && m_clock.elapsed() - silentFrom < m_config.silenceLimitMs) {
            const int waitMs = transferWaitMs(rate);
            if (waitMs == 0)
                break;
            w = waitFor(client, POLLIN, qMin<int>(waitMs, int(silentFrom + m_config.silenceLimitMs - m_clock.elapsed())));
        }
        if (w != Wait::Ready) {
            if (w == Wait::Silent) {
                qDebug() << "client too slow or silent in a transfer, dropped";
                m_dropClient = true;
            }
            return -1;
        }
        const ssize_t n = ::recv(client, buffer, size_t(size), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n > 0)
            rate.bytesInWindow += n;
        // A result of 0 means the peer closed. It is passed on as it is, because callers tell it
        // apart from -1.
        return n;
    }
}

long FileTranseceiver::receiveUploadPiece(int client, char *buffer, RateGuard &rate)
{
    long n = receivePiece(client, buffer, PieceSize, rate);
    // A 100-byte upload arrives as 64 and then 36 bytes; after the 36, pieceGraceMs passes without
    // more data and the short piece is returned as the last. If the network splits the first 64
    // into 20 and 44, this loop joins them, where the 20 alone would have ended the upload.
    while (n > 0 && n < PieceSize && waitFor(client, POLLIN, m_config.pieceGraceMs) == Wait::Ready) {
        const ssize_t more = ::recv(client, buffer + n, size_t(PieceSize - n), 0);
        if (more < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A close or an error here still returns the bytes gathered so far.
        if (more <= 0)
            break;
        rate.bytesInWindow += more;
        n += long(more);
    }
    return n;
}

bool FileTranseceiver::sendAll(int client, const char *data, long size, RateGuard *rate)
{
    long sent = 0;
    while (sent < size) {
        Wait w = Wait::Silent;
        const qint64 silentFrom = m_clock.elapsed();
        while (w == Wait::Silent && m_clock.elapsed() - silentFrom < m_config.silenceLimitMs) {
            // Replies come without a rate guard, so only the silence limit bounds their wait.
            const int waitMs = rate ? transferWaitMs(*rate) : m_config.silenceLimitMs;
            if (waitMs == 0)
                break;
            w = waitFor(client, POLLOUT, qMin<int>(waitMs, int(silentFrom + m_config.silenceLimitMs - m_clock.elapsed())));
        }
        if (w != Wait::Ready) {
            if (w == Wait::Silent) {
                qDebug() << "client too slow or silent in a transfer, dropped";
                m_dropClient = true;
            }
            return false;
        }
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE. MSG_DONTWAIT
        // keeps the thread from blocking inside send(), where it would not see the wake
        // descriptor. A partial send goes on from the new value of sent.
        const ssize_t n = ::send(client, data + sent, size_t(size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        if (rate)
            rate->bytesInWindow += n;
        sent += n;
    }
    return true;
}

// The record is a copy, so the caller's stays as received; the answer repeats its command, data
// and name with the new status.
bool FileTranseceiver::reply(int client, msg record, int status)
{
    record.status = qToLittleEndian(int32_t(status));
    return sendAll(client, reinterpret_cast<const char *>(&record), sizeof record);
}

void FileTranseceiver::ftp_download(int client, msg record)
{
    QString name;
    const bool plain = plainRecordName(record, &name);
    // A name that is not plain leaves the QFile without a path, and the test below stops at !plain
    // before touching the disk.
    QFile file(plain ? PanelPaths::resolve(DocFolder + name) : QString());
    if (!plain || QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly)) {
        reply(client, record, StatusRefused);
        return;
    }
    if (!reply(client, record, StatusAccepted))
        return;
    RateGuard rate;
    char piece[PieceSize];
    // A file of 150 bytes goes out as pieces of 64, 64 and 22. The connection then stays open for
    // the next record.
    for (;;) {
        const qint64 n = file.read(piece, PieceSize);
        if (n <= 0)
            break;
        if (!sendAll(client, piece, long(n), &rate))
            break;
        if (n < PieceSize)
            break;
    }
}

void FileTranseceiver::upload_ftp(int client, msg record)
{
    QString name;
    if (!plainRecordName(record, &name)) {
        reply(client, record, StatusRefused);
        return;
    }
    // While a received message waits for the operator, only a newer upload of its name is
    // taken (it replaces the waiting one); others are refused as busy.
    if (!m_received.admits(name)) {
        qDebug() << "upload refused, a received message waits for the operator:" << name;
        reply(client, record, StatusRefused);
        return;
    }
    // The upload goes to a new file of its own (created exclusively, so a link planted under
    // any name is never followed), which then takes the name: a reader of /tmp/<name> sees
    // the previous file or the whole upload.
    const QString target = PanelPaths::resolve(UploadFolder + name);
    // The temporary file lies in the target's own folder because a rename is atomic only within
    // one filesystem.
    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.upload-XXXXXX"));
    file.setAutoRemove(true);
    bool announce = false;
    // QTemporaryFile creates its file for the owner alone, so read access for group and others is
    // added before the file takes its final name. A folder that already has the name is refused
    // before anything is created.
    if (QFileInfo(target).isDir() || !file.open()
        || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)) {
        reply(client, record, StatusRefused);
        announce = m_received.announce(name);
    } else if (reply(client, record, StatusAccepted)) {
        RateGuard rate;
        char piece[PieceSize];
        bool written = true;
        qint64 size = 0;
        for (;;) {
            const long n = receiveUploadPiece(client, piece, rate);
            if (n < 0)
                break;
            size += n;
            // Checked before the write, and the limit itself is still accepted: with 4194304
            // bytes, 65536 full pieces pass and one more byte ends the upload.
            if (size > m_config.messageSizeLimit) {
                // The rest is not read: the connection is dropped and nothing is kept.
                qWarning() << "upload over the size limit, refused:" << name << size << "bytes";
                m_dropClient = true;
                return;
            }
            // After a failed write the loop goes on reading, so that the rest of the upload is not
            // taken for the next record.
            written = file.write(piece, n) == n && written;
            if (n < PieceSize)
                break;
        }
        if (m_stop)
            return;
        // Buffered bytes must reach the file before publish() gets its path; a full disk may show
        // only at this point.
        if (!written || !file.flush()) {
            qWarning() << "received file not kept:" << name << file.errorString();
            announce = m_received.announce(name);
        } else {
            switch (m_received.publish(name, file.fileName(), target)) {
            case ReceivedFiles::Publish::NewHandOver:
                // The file has been handed over, so the destructor must no longer try to remove it
                // by its temporary name. In the Busy and Failed cases auto-remove stays on.
                file.setAutoRemove(false);
                announce = true;
                break;
            case ReceivedFiles::Publish::Replaced:
                file.setAutoRemove(false);
                qDebug() << "received file replaces the one waiting for the operator:" << name;
                break;
            case ReceivedFiles::Publish::Busy:
            case ReceivedFiles::Publish::Failed:
                qWarning() << "received file not kept:" << name << strerror(errno);
                break;
            }
        }
    }
    // A replacement leaves announce false, so it sends no second signal for a name that is already
    // waiting.
    if (m_stop || !announce)
        return;
    qDebug() << "emit fileRecieved(fileName)";
    emit fileRecieved(name);
}

// No reply record is sent for this command. The transfer is read to its end even under a refused
// name, and the outcome goes out only through upgradeFinished().
void FileTranseceiver::upload_and_upgrade(int client, msg record)
{
    // The program arrives in a new file of its own, never under a name another command can
    // fill: only what this transfer brought can be installed, and only with a valid signature.
    QString name;
    const bool plain = plainRecordName(record, &name);
    const QString uploadFolder = QFileInfo(PanelPaths::resolve(UploadedProgram)).absolutePath();
    QTemporaryFile file(uploadFolder + QStringLiteral("/.program-XXXXXX"));
    const bool accepted = plain && file.open();
    // The transfer ends when the peer closes; bytes under a refused name are dropped.
    RateGuard rate;
    char piece[PieceSize];
    bool failed = false;
    qint64 size = 0;
    for (;;) {
        const long n = receivePiece(client, piece, PieceSize, rate);
        if (n < 0) {
            failed = true;
            break;
        }
        // The peer's close is the end mark, so a short piece has no meaning here and no grace wait
        // is needed. Back in the loop, the next receiveRecord() reads 0 as well and the client is
        // closed.
        if (n == 0)
            break;
        size += n;
        if (size > m_config.programSizeLimit) {
            // Cut off: the rest is not read and nothing is installed.
            qWarning() << "program transfer over the size limit, refused:" << name << size << "bytes";
            m_dropClient = true;
            failed = true;
            break;
        }
        // A failed write does not stop the reading, but it bars the install.
        if (accepted && file.write(piece, n) != n)
            failed = true;
    }
    if (m_stop)
        return;
    // The flush comes first because the install works from the file's path and would miss bytes
    // still in the buffer.
    const bool complete = accepted && !failed && file.flush();
    if (!complete)
        qWarning() << "program transfer refused or cut short:" << name << size << "bytes";
    // installProgram() runs only for a complete transfer; otherwise the signal carries false at
    // once. The temporary file stays in scope until the install attempt has returned.
    emit upgradeFinished(complete && installProgram(file.fileName()));
}

bool FileTranseceiver::installProgram(const QString &received)
{
    // The received program replaces the installed one whole, or not at all, and only when
    // the maker signed it as the program, no older than the installed one, for the panel.
    // It is not run: it takes effect at the next start of the panel.
    const QString target = PanelPaths::resolve(InstalledProgram);
    // An existing program passes its permissions on to the new one; a first install gets mode
    // 0755.
    const QFile::Permissions permissions = QFileInfo::exists(target)
        ? QFile::permissions(target)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
              | QFile::ReadOther | QFile::ExeOther;
    QString why;
    if (!SignedUpdate::install(received, SignedUpdate::Role::Program, target, permissions, &why)) {
        qWarning() << "program install failed:" << why;
        return false;
    }
    qDebug() << "program installed:" << InstalledProgram;
    return true;
}
