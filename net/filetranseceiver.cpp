#include "net/filetranseceiver.h"

#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"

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

FileTranseceiver::FileTranseceiver(unsigned short port, const QString &listenAddress,
                                   unsigned short servedPort)
    : m_port(port), m_servedPort(servedPort)
{
    // The upgrade outcome is shown by the GUI thread.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(this, &FileTranseceiver::upgradeFinished, app, [](bool ok) {
            if (ok)
                MessageBoxService::information(nullptr, tr("提示"), tr("软件更新成功,重启后生效!"),
                                               QMessageBox::Ok, QMessageBox::Ok);
            else
                MessageBoxService::critical(nullptr, tr("错误"), tr("更新失败！"), QMessageBox::Ok,
                                            QMessageBox::Ok);
        }, Qt::QueuedConnection);
    }

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qDebug() << "tftp server bind error";
        return;
    }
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
        return;
    }
    if (::listen(fd, 5) < 0) {
        qDebug() << "listen error";
        ::close(fd);
        return;
    }
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        qDebug() << "listen error";
        ::close(fd);
        return;
    }
    m_listenFd = fd;

    m_thread = new QThread;
    moveToThread(m_thread);
    connect(m_thread, &QThread::started, this, &FileTranseceiver::connectListen);
}

FileTranseceiver::~FileTranseceiver()
{
    if (m_thread) {
        disconnect(m_thread, &QThread::started, this, &FileTranseceiver::connectListen);
        m_stop = true;
        const quint64 one = 1;
        if (::write(m_wakeFd, &one, sizeof one) < 0)
            qWarning() << "file transfer: wake failed" << strerror(errno);
        if (m_thread->isRunning()) {
            m_thread->quit();
            m_thread->wait();
        }
        delete m_thread;
        m_thread = nullptr;
    }
    closeClient();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void FileTranseceiver::start()
{
    if (m_thread)
        m_thread->start(QThread::InheritPriority);
    qDebug() << "tftp server on...";
}

void FileTranseceiver::connectListen()
{
    if (m_port == m_servedPort)
        connectListen5001();
}

bool FileTranseceiver::isPlainName(const QString &name)
{
    if (name.isEmpty() || name.contains('/') || name == "." || name == ".." || name.startsWith('-'))
        return false;
    // Undecodable bytes come out as replacement characters.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

QString FileTranseceiver::recordFileName(const msg &record)
{
    const char *end = static_cast<const char *>(std::memchr(record.fileName, 0, sizeof record.fileName));
    const qsizetype length = end ? end - record.fileName : qsizetype(sizeof record.fileName);
    return QString::fromUtf8(record.fileName, length);
}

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
        if (fds[0].revents)
            return Wait::Ready;
    }
}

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
        if (waitFor(m_listenFd, POLLIN) != Wait::Ready)
            continue;
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            qDebug() << "accept";
            continue;
        }
        m_clientFd = client;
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
            if (m_dropClient) {
                qDebug() << "client silent in a transfer, dropped";
                break;
            }
        }
        closeClient();
    }
}

bool FileTranseceiver::receiveRecord(int client, msg &record, bool &error)
{
    // A record split by the network is put together before it is used; a client that stops
    // in the middle of one is dropped, so that the next can be served.
    char *buffer = reinterpret_cast<char *>(&record);
    long have = 0;
    while (have < long(sizeof record)) {
        const Wait w = waitFor(client, POLLIN, have > 0 ? int(SilenceLimitMs) : -1);
        if (w != Wait::Ready) {
            if (w == Wait::Silent)
                qDebug() << "client silent in a record, dropped";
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
        if (n == 0)
            return false;
        have += n;
    }
    return true;
}

long FileTranseceiver::receivePiece(int client, char *buffer, int size)
{
    for (;;) {
        const Wait w = waitFor(client, POLLIN, SilenceLimitMs);
        if (w != Wait::Ready) {
            if (w == Wait::Silent)
                m_dropClient = true;
            return -1;
        }
        const ssize_t n = ::recv(client, buffer, size_t(size), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return n;
    }
}

bool FileTranseceiver::sendAll(int client, const char *data, long size)
{
    long sent = 0;
    while (sent < size) {
        const Wait w = waitFor(client, POLLOUT, SilenceLimitMs);
        if (w != Wait::Ready) {
            if (w == Wait::Silent)
                m_dropClient = true;
            return false;
        }
        const ssize_t n = ::send(client, data + sent, size_t(size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        sent += n;
    }
    return true;
}

bool FileTranseceiver::reply(int client, msg record, int status)
{
    record.status = qToLittleEndian(int32_t(status));
    return sendAll(client, reinterpret_cast<const char *>(&record), sizeof record);
}

void FileTranseceiver::ftp_download(int client, msg record)
{
    const QString name = recordFileName(record);
    QFile file(isPlainName(name) ? PanelPaths::resolve(DocFolder + name) : QString());
    if (!isPlainName(name) || QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly)) {
        reply(client, record, StatusRefused);
        return;
    }
    if (!reply(client, record, StatusAccepted))
        return;
    char piece[PieceSize];
    for (;;) {
        const qint64 n = file.read(piece, PieceSize);
        if (n <= 0)
            break;
        if (!sendAll(client, piece, long(n)))
            break;
        if (n < PieceSize)
            break;
    }
}

void FileTranseceiver::upload_ftp(int client, msg record)
{
    const QString name = recordFileName(record);
    if (!isPlainName(name)) {
        reply(client, record, StatusRefused);
        return;
    }
    // The upload goes to a new file of its own (created exclusively, so a link planted under
    // any name is never followed), which then takes the name: a reader of /tmp/<name> sees
    // the previous file or the whole upload.
    const QString target = PanelPaths::resolve(UploadFolder + name);
    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.upload-XXXXXX"));
    file.setAutoRemove(true);
    if (QFileInfo(target).isDir() || !file.open()
        || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)) {
        reply(client, record, StatusRefused);
    } else if (reply(client, record, StatusAccepted)) {
        char piece[PieceSize];
        bool written = true;
        for (;;) {
            const long n = receivePiece(client, piece, PieceSize);
            if (n < 0)
                break;
            written = file.write(piece, n) == n && written;
            if (n < PieceSize)
                break;
        }
        if (written && file.flush() && ::rename(QFile::encodeName(file.fileName()).constData(),
                                                QFile::encodeName(target).constData()) == 0)
            file.setAutoRemove(false);
        else
            qWarning() << "received file not kept:" << name << strerror(errno);
    }
    if (m_stop)
        return;
    qDebug() << "emit fileRecieved(fileName)";
    emit fileRecieved(name);
}

void FileTranseceiver::upload_and_upgrade(int client, msg record)
{
    // The program arrives in a new file of its own, never under a name another command can
    // fill: only what this transfer brought can be installed, and only with a valid signature.
    const QString name = recordFileName(record);
    const QString uploadFolder = QFileInfo(PanelPaths::resolve(UploadedProgram)).absolutePath();
    QTemporaryFile file(uploadFolder + QStringLiteral("/.program-XXXXXX"));
    const bool accepted = isPlainName(name) && file.open();
    // The transfer ends when the peer closes; bytes under a refused name are dropped.
    char piece[PieceSize];
    bool failed = false;
    qint64 size = 0;
    for (;;) {
        const long n = receivePiece(client, piece, PieceSize);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        size += n;
        if (accepted && size <= ProgramSizeLimit && file.write(piece, n) != n)
            failed = true;
    }
    if (m_stop)
        return;
    const bool complete = accepted && !failed && size <= ProgramSizeLimit && file.flush();
    if (!complete)
        qWarning() << "program transfer refused or cut short:" << name << size << "bytes";
    emit upgradeFinished(complete && installProgram(file.fileName()));
}

bool FileTranseceiver::installProgram(const QString &received)
{
    // The received program replaces the installed one whole, or not at all, and only when
    // the maker signed it. It is not run: it takes effect at the next start of the panel.
    const QString target = PanelPaths::resolve(InstalledProgram);
    const QFile::Permissions permissions = QFileInfo::exists(target)
        ? QFile::permissions(target)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
              | QFile::ReadOther | QFile::ExeOther;
    QString why;
    if (!SignedFile::install(received, target, permissions, &why)) {
        qWarning() << "program install failed:" << why;
        return false;
    }
    qDebug() << "program installed:" << InstalledProgram;
    return true;
}
