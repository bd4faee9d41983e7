#pragma once

#include "net/ReceivedFiles.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <thread>

// Limits of one file-transfer service; tests shorten them.
struct FileTransferConfig {
    int silenceLimitMs = 10000;         // silence inside a record or a transfer
    int recordDeadlineMs = 10000;       // a whole record, from its first byte
    int rateWindowMs = 10000;           // a transfer brings at least minBytesPerSecond
    qint64 minBytesPerSecond = 1024;    //   over each window of this length
    int pieceGraceMs = 200;             // the rest of a piece the network split
    // Largest message file an upload may bring (messages open up to 64 KB; scenes carry
    // pictures): a longer one is cut off and nothing of it is kept.
    qint64 messageSizeLimit = qint64(4) << 20;
    // Largest program a transfer may bring: a longer one is cut off and not installed.
    qint64 programSizeLimit = qint64(64) << 20;
};

// TCP service through which a PC tool exchanges files with the coder: it sends a message
// file of the document folder (200), receives a message file into /tmp (600) and receives
// a new program and installs it for the next start (601), when the maker signed it. Records are 172 bytes, followed
// by raw file bytes in pieces of at most 64 bytes.
//
// start() runs the service loop on a thread of its own (the object stays in the creating
// thread; its signals come from the loop's thread); only port 5001 serves, any other port
// binds and listens but never accepts. Every wait of the service loop also watches a wake
// descriptor, so the destructor (called from the creating thread) always returns.
//
// A client never holds the single service for long: each record must be whole within its
// deadline from its first byte, each transfer must keep a minimum rate, and an upload over
// the size limit of its kind is cut off with nothing kept. One received message waits for
// the operator at a time (see ReceivedFiles); other uploads are refused meanwhile.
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
    static constexpr qint64 ProgramSizeLimit = FileTransferConfig().programSizeLimit;
    static constexpr qint64 MessageSizeLimit = FileTransferConfig().messageSizeLimit;

    using Config = FileTransferConfig;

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
                              unsigned short servedPort = ServicePort, const Config &config = Config());
    ~FileTranseceiver() override;

    void start();
    // True when the socket is bound and listening.
    bool isListening() const { return m_listenFd >= 0; }

    // A plain file name: not empty, not blank, without "/", neither "." nor "..", no control
    // or format character (bidirectional overrides, zero-width space, byte-order mark), no
    // undecodable byte, not starting with "-", not ending in a space.
    static bool isPlainName(const QString &name);
    // The record's file name: up to the first 0 byte, at most 100 bytes, as UTF-8.
    static QString recordFileName(const msg &record);
    // The record's file name when it is plain and its bytes are exactly the name's UTF-8
    // (decoding drops a leading byte-order mark, so such a name would stand for another).
    static bool plainRecordName(const msg &record, QString *name);

    // The received message waiting for the operator; the window takes or drops it.
    ReceivedFiles &receivedFiles() { return m_received; }

    // The service loop; start() runs it on the service thread.
    void connectListen();

signals:
    void fileRecieved(QString fileName);
    // Outcome of a program upload (601), emitted in the service thread.
    void upgradeFinished(bool ok);

private:
    enum class Wait { Ready, Stop, Error, Silent };

    // Minimum rate of one transfer: each window must bring its share of bytes.
    struct RateGuard {
        qint64 windowStartMs = -1;
        qint64 bytesInWindow = 0;
    };

    void connectListen5001();
    void ftp_download(int client, msg record);
    void upload_ftp(int client, msg record);
    void upload_and_upgrade(int client, msg record);

    // timeoutMs -1: no limit.
    Wait waitFor(int fd, short events, int timeoutMs = -1);
    bool receiveRecord(int client, msg &record, bool &error);
    // One receive of at most "size" bytes; -1 on error, stop, silence or a rate below the
    // minimum (the client is then dropped after the command).
    long receivePiece(int client, char *buffer, int size, RateGuard &rate);
    // A piece of a message upload: a receive that brought less than a whole piece waits
    // briefly for the rest, so only the peer's own short last piece ends the upload, not a
    // split of the stream.
    long receiveUploadPiece(int client, char *buffer, RateGuard &rate);
    bool sendAll(int client, const char *data, long size, RateGuard *rate = nullptr);
    // How long a transfer may wait now; 0 when its rate fell below the minimum.
    int transferWaitMs(RateGuard &rate);
    bool reply(int client, msg record, int status);
    static bool installProgram(const QString &received);
    void closeClient();

    unsigned short m_port;
    int m_listenFd = -1;
    int m_clientFd = -1;
    std::thread m_thread;   // the service loop, joined by the destructor
    unsigned short m_servedPort;
    Config m_config;
    ReceivedFiles m_received;
    QElapsedTimer m_clock;
    int m_wakeFd = -1;
    std::atomic<bool> m_stop{false};
    bool m_dropClient = false;
};
