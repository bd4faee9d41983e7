#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>

// TCP service through which a PC tool exchanges files with the coder: it sends a message
// file of the document folder (200), receives a message file into /tmp (600) and receives
// a new program and installs it for the next start (601), when the maker signed it. Records are 172 bytes, followed
// by raw file bytes in pieces of at most 64 bytes.
//
// After construction the object lives in its own thread; only port 5001 serves, any other
// port binds and listens but never accepts. Every wait of the service loop also watches a
// wake descriptor, so the destructor (called from the creating thread) always returns.
class FileTranseceiver : public QObject {
    Q_OBJECT
public:
    enum : unsigned short { ServicePort = 5001, IdlePort = 5002 };
    enum : int {
        CmdSendFile = 200,
        CmdReceiveFile = 600,
        CmdReceiveProgram = 601,
        StatusAccepted = 400,
        StatusRefused = 300,
        PieceSize = 64,
        // A client silent this long in the middle of a record or a transfer is dropped.
        SilenceLimitMs = 10000,
    };
    // Largest program a transfer may bring; the rest of a longer one is dropped.
    static constexpr qint64 ProgramSizeLimit = qint64(64) << 20;

#pragma pack(push, 1)
    struct msg {
        int32_t command;
        int32_t status;
        char data[64];
        char fileName[100];
    };
#pragma pack(pop)
    static_assert(sizeof(msg) == 172, "record is 172 bytes");

    // listenAddress: dotted IPv4 address; empty means any local address. servedPort is the
    // port that runs the service loop (tests bind it elsewhere than 5001).
    explicit FileTranseceiver(unsigned short port, const QString &listenAddress = QString(),
                              unsigned short servedPort = ServicePort);
    ~FileTranseceiver() override;

    void start();
    // True when the socket is bound and listening.
    bool isListening() const { return m_listenFd >= 0; }

    // A plain file name: not empty, without "/", neither "." nor "..", no control character,
    // no undecodable byte, not starting with "-".
    static bool isPlainName(const QString &name);
    // The record's file name: up to the first 0 byte, at most 100 bytes, as UTF-8.
    static QString recordFileName(const msg &record);

public slots:
    void connectListen();

signals:
    void fileRecieved(QString fileName);
    // Outcome of a program upload (601), emitted in the service thread.
    void upgradeFinished(bool ok);

private:
    enum class Wait { Ready, Stop, Error, Silent };

    void connectListen5001();
    void ftp_download(int client, msg record);
    void upload_ftp(int client, msg record);
    void upload_and_upgrade(int client, msg record);

    // timeoutMs -1: no limit.
    Wait waitFor(int fd, short events, int timeoutMs = -1);
    bool receiveRecord(int client, msg &record, bool &error);
    // One receive of at most "size" bytes; -1 on error, stop or silence (the client is then
    // dropped after the command).
    long receivePiece(int client, char *buffer, int size);
    bool sendAll(int client, const char *data, long size);
    bool reply(int client, msg record, int status);
    static bool installProgram(const QString &received);
    void closeClient();

    unsigned short m_port;
    int m_listenFd = -1;
    int m_clientFd = -1;
    QThread *m_thread = nullptr;
    unsigned short m_servedPort;
    int m_wakeFd = -1;
    std::atomic<bool> m_stop{false};
    bool m_dropClient = false;
};
