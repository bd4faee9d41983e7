// The file-transfer service against a raw loopback client and the PC-side peer: records,
// file pieces, refused names, program install, size limits, slow and flooding clients, one
// client at a time, the idle port, and shutdown while busy.

#include "ElfImage.h"
#include "FileClientPeer.h"
#include "FreePorts.h"
#include "TestRoot.h"
#include "net/filetranseceiver.h"
#include "platform/MessageBoxService.h"
#include "platform/SignedFile.h"
#include "platform/SignedUpdate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>

namespace {

// Runs the file service on its own thread against loopback clients and checks both the bytes on
// the wire and the files left in a throwaway root. Requests are built here as fixed 172-byte
// records with a little-endian command and status, some data, and a file name that is zero-padded
// or cut to its field. A test fills the root, starts the service, connects a client and then reads
// replies or waits for signals from the service. The service must be destroyed before the root it
// works in.
QByteArray record(int command, const QByteArray &name, int status = 0)
{
    FileTranseceiver::msg m;
    // Zeroing first gives unused bytes a known value, so a reply can be compared with its request
    // byte for byte.
    std::memset(&m, 0, sizeof m);
    m.command = qToLittleEndian(int32_t(command));
    m.status = qToLittleEndian(int32_t(status));
    // Some recognisable content in the data field, so a reply that fails to echo it is noticed.
    std::memcpy(m.data, "peer data", 9);
    // A name that fills the whole field leaves no terminating zero behind it.
    std::memcpy(m.fileName, name.constData(), size_t(qMin<qsizetype>(name.size(), sizeof m.fileName)));
    return QByteArray(reinterpret_cast<const char *>(&m), sizeof m);
}

// A signal the service emits on its own thread, recorded on the test's thread (QSignalSpy
// records on the emitting thread, unguarded).
template <typename Arg>
struct ServiceSpy {
    template <typename Signal>
    ServiceSpy(const FileTranseceiver *service, Signal signal)
    {
        // The context object lives on the test's thread, so the queued call is delivered there and
        // the list needs no lock. Delivery needs a running event loop, so new values appear during
        // QTRY_COMPARE or qWait and not during the blocking socket calls.
        QObject::connect(service, signal, &context, [this](Arg value) { values << value; }, Qt::QueuedConnection);
    }
    int count() const { return int(values.size()); }
    // Its destruction ends the connection, so no call can reach a spy that has gone out of scope.
    QObject context;
    QList<Arg> values;
};

// The status is the second 32-bit field, at offset 4, so the reply must hold at least 8 bytes.
int statusOf(const QByteArray &reply) { return qFromLittleEndian<int32_t>(reply.constData() + 4); }

// The letters run a to z and start again, so content depends on position. A 64-byte piece moves
// the alphabet on by 12 letters, so swapped or repeated pieces show up in a comparison.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// A blocking client without an event loop of its own. That works because the service runs on
// another thread and is not held up while the test waits here.
struct Client {
    QTcpSocket socket;

    // Success means that the kernel completed the connection, not that the service has accepted
    // it; a client queued behind another one also gets true.
    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(3000);
    }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        // QTcpSocket buffers writes, and with no event loop running it is this wait that pushes
        // the bytes out.
        socket.waitForBytesWritten(3000);
    }
    // Reads until "size" bytes are in or the wait runs out.
    QByteArray read(int size, int waitMs = 3000)
    {
        QByteArray in;
        QElapsedTimer t;
        t.start();
        // The short waits inside let the total time be checked often. On a timeout the caller gets
        // the bytes that did arrive, so a missing reply shows as a short array.
        while (in.size() < size && t.elapsed() < waitMs) {
            // Waiting is for new data, so bytes already buffered must be taken first or they would
            // sit there until the slice ran out. No more than the requested size is taken, which
            // leaves file content after a reply for the next read.
            if (socket.bytesAvailable() == 0)
                socket.waitForReadyRead(50);
            in += socket.read(size - in.size());
        }
        return in;
    }
    // Whatever arrives within "ms".
    QByteArray drain(int ms)
    {
        QByteArray in;
        QElapsedTimer t;
        t.start();
        // Runs for the full time even if data comes early, so an empty result means that the peer
        // stayed silent throughout.
        while (t.elapsed() < ms) {
            socket.waitForReadyRead(20);
            in += socket.readAll();
        }
        return in;
    }
};

} // namespace

class TestFileTransfer : public QObject {
    Q_OBJECT

private:
    // Declared before the service, so that even without cleanup() the service would be destroyed
    // first.
    std::unique_ptr<TestRoot> root;
    std::unique_ptr<FileTranseceiver> service;
    quint16 port = 0;
    // Signs the test programs. The pair is made once for the whole run, and the public half goes
    // into the environment.
    QByteArray secretKey;

    // Without /tmp the service has nowhere to create uploads, which is how the failing case is
    // produced. Passing the same number as listening port and as service port makes this an
    // answering instance; idlePortNeverAnswers() shows what happens when they differ.
    void startService(bool withTmp = true, const FileTranseceiver::Config &config = {})
    {
        if (withTmp)
            QDir().mkpath(root->path("/tmp"));
        port = freePort();
        service = std::make_unique<FileTranseceiver>(port, "127.0.0.1", port, config);
        // The port is bound in the constructor, so a failure is visible before the thread starts.
        QVERIFY(service->isListening());
        service->start();
    }

private slots:
    void initTestCase()
    {
        QByteArray publicKey;
        QVERIFY(SignedFile::generateKeyPair(&publicKey, &secretKey));
        // The environment belongs to the process, so every service created later in this run
        // checks signatures against this key.
        qputenv("TARVEL_UPDATE_PUBKEY", publicKey.toHex());
    }
    // Runs before every data row. The history is emptied because later tests count boxes from
    // zero.
    void init()
    {
        root = std::make_unique<TestRoot>();
        QDir().mkpath(root->path("/home/dov/doc"));
        MessageBoxService::clearHistory();
    }
    void cleanup()
    {
        // The service thread may still be writing below the root, so it is stopped before the root
        // is removed.
        service.reset();
        root.reset();
    }

    void recordFileName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The name column holds the decoded text even for refused names: decoding and judging are
        // two separate steps, and both are checked.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << QByteArray("a.txt") << "a.txt" << true;
        QTest::newRow("chinese") << QString("信息.txt").toUtf8() << "信息.txt" << true;
        // With no zero in the field, decoding has to stop at the field's end.
        QTest::newRow("100 bytes, no end mark") << QByteArray(100, 'x') << QString(100, 'x') << true;
        QTest::newRow("empty") << QByteArray() << "" << false;
        QTest::newRow("dot") << QByteArray(".") << "." << false;
        QTest::newRow("dotdot") << QByteArray("..") << ".." << false;
        QTest::newRow("climbs") << QByteArray("../a.txt") << "../a.txt" << false;
        QTest::newRow("folder") << QByteArray("sub/a.txt") << "sub/a.txt" << false;
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << "/etc/passwd" << false;
        QTest::newRow("dash inside") << QByteArray("a-b.txt") << "a-b.txt" << true;
        QTest::newRow("leading dash") << QByteArray("-rf") << "-rf" << false;
        QTest::newRow("newline") << QByteArray("a\nb.txt") << "a\nb.txt" << false;
        QTest::newRow("carriage return") << QByteArray("a.txt\r") << "a.txt\r" << false;
        QTest::newRow("tab") << QByteArray("a\tb") << "a\tb" << false;
        QTest::newRow("escape") << QByteArray("\x1b[2Ja") << "\x1b[2Ja" << false;
        QTest::newRow("delete") << QByteArray("a\x7f") << "a\x7f" << false;
        // The bytes C2 85 are valid UTF-8 for U+0085, a control character beyond the ASCII range.
        QTest::newRow("C1 control") << QByteArray("a\xc2\x85") << QString("a") + QChar(0x85) << false;
        // The literal is split because a hex escape swallows every hex digit after it, and "b" is
        // one. The expected name contains the replacement character that Qt puts in for the bad
        // byte.
        QTest::newRow("invalid byte") << QByteArray("a\xff" "b") << QString::fromUtf8("a\xff" "b") << false;
        // These are the first two of the three bytes of 信, as when a long name is cut in the
        // middle of a character.
        QTest::newRow("cut sequence") << QByteArray("a\xe4\xbf") << QString::fromUtf8("a\xe4\xbf") << false;
        // C0 AF is a slash encoded in two bytes instead of one, which UTF-8 forbids; a lenient
        // decoder would turn it into a path separator.
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << QString::fromUtf8("a\xc0\xaf" "b") << false;
        // The override makes a display draw the rest backwards, so this name would look like
        // "aexe.txt" to an operator while it really ends in ".exe".
        QTest::newRow("right-to-left override") << QByteArray("a\xe2\x80\xaetxt.exe") << QString("a") + QChar(0x202e) + "txt.exe" << false;
        QTest::newRow("zero-width space") << QByteArray("a\xe2\x80\x8b.txt") << QString("a") + QChar(0x200b) + ".txt" << false;
        QTest::newRow("byte-order mark inside") << QByteArray("a\xef\xbb\xbf.txt") << QString("a") + QChar(0xfeff) + ".txt" << false;
        QTest::newRow("one space") << QByteArray(" ") << " " << false;
        QTest::newRow("only spaces") << QByteArray("   ") << "   " << false;
        QTest::newRow("ideographic space only") << QByteArray("\xe3\x80\x80") << QString(QChar(0x3000)) << false;
        // Trailing spaces are refused while a leading one, in the next row, is accepted.
        QTest::newRow("trailing space") << QByteArray("a.txt ") << "a.txt " << false;
        QTest::newRow("leading space") << QByteArray(" a.txt") << " a.txt" << true;
        QTest::newRow("space inside") << QByteArray("lot 12.txt") << "lot 12.txt" << true;
    }
    void recordFileName()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, plain);
        FileTranseceiver::msg m;
        std::memcpy(&m, record(600, bytes).constData(), sizeof m);
        QCOMPARE(FileTranseceiver::recordFileName(m), name);
        QCOMPARE(FileTranseceiver::isPlainName(name), plain);
        QString decoded;
        // The combined call has to reach the same verdict as decoding and judging separately.
        QCOMPARE(FileTranseceiver::plainRecordName(m, &decoded), plain);
    }

    // 200: the reply, then the file in pieces; a refused or missing file gets 300.
    void download_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("fileSize");   // -1: no such file
        QTest::addColumn<int>("status");
        QTest::newRow("130 bytes") << QByteArray("a.txt") << 130 << 400;
        // 128 is exactly two times 64, so the file has no short last piece, unlike the 130-byte
        // one.
        QTest::newRow("128 bytes") << QByteArray("b.txt") << 128 << 400;
        QTest::newRow("empty file") << QByteArray("c.txt") << 0 << 400;
        QTest::newRow("large") << QByteArray("d.txt") << 200000 << 400;
        QTest::newRow("chinese name") << QString("信息.txt").toUtf8() << 70 << 400;
        QTest::newRow("missing") << QByteArray("none.txt") << -1 << 300;
        QTest::newRow("empty name") << QByteArray() << -1 << 300;
        QTest::newRow("climbs") << QByteArray("../secret") << -1 << 300;
        // The folder really exists, so finding an entry of that name must not be enough to serve
        // it.
        QTest::newRow("a folder") << QByteArray("pics") << -1 << 300;
    }
    void download()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, fileSize);
        QFETCH(int, status);
        // The -1 of a missing file is raised to 0 to give a usable size.
        const QByteArray content = pattern(qMax(fileSize, 0));
        if (fileSize >= 0)
            QVERIFY(root->writeFile("/home/dov/doc/" + QString::fromUtf8(name), content));
        // This puts a real file where "../secret" leads, so the 300 in that row has to come from
        // the name and not from a missing file.
        root->writeFile("/home/dov/secret", "secret");
        QDir().mkpath(root->path("/home/dov/doc/pics"));
        startService();

        Client c;
        QVERIFY(c.connectTo(port));
        // The request carries status 77, which is neither expected answer, so the service has to
        // fill in the status itself.
        const QByteArray request = record(200, name, 77);
        c.send(request);
        const QByteArray reply = c.read(172);
        QCOMPARE(reply.size(), 172);
        QCOMPARE(statusOf(reply), status);
        // Only the status differs from the request.
        QCOMPARE(reply.left(4) + reply.mid(8), request.left(4) + request.mid(8));
        // The content is read by its exact length, and the drain afterwards proves that nothing
        // follows it, nor follows a refusal.
        if (status == 400)
            QCOMPARE(c.read(content.size(), 10000), content);
        QCOMPARE(c.drain(150), QByteArray());
    }

    // 600: the reply, pieces into /tmp/<name> up to the first short piece, then the signal.
    void upload_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withTmp");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("130 bytes") << QByteArray("a.txt") << 130 << true << 400 << true;
        QTest::newRow("10 bytes") << QByteArray("b.txt") << 10 << true << 400 << true;
        // Two full pieces and no short one, so only the closing of the connection can mark the
        // end.
        QTest::newRow("128 bytes, peer closes") << QByteArray("c.txt") << 128 << true << 400 << true;
        // A file that cannot be created is answered with 300 but still announced, unlike a refused
        // name, which is never announced.
        QTest::newRow("cannot create") << QByteArray("d.txt") << 10 << false << 300 << true;
        QTest::newRow("name with slash") << QByteArray("x/d.txt") << 10 << true << 300 << false;
        QTest::newRow("dotdot") << QByteArray("..") << 10 << true << 300 << false;
        QTest::newRow("newline") << QByteArray("a\n.txt") << 10 << true << 300 << false;
        QTest::newRow("leading dash") << QByteArray("-a.txt") << 10 << true << 300 << false;
        QTest::newRow("invalid UTF-8") << QByteArray("\xfe\xff.txt") << 10 << true << 300 << false;
        QTest::newRow("right-to-left override") << QByteArray("a\xe2\x80\xaetxt.exe") << 10 << true << 300 << false;
        QTest::newRow("zero-width space") << QByteArray("\xe2\x80\x8b" "a.txt") << 10 << true << 300 << false;
        QTest::newRow("byte-order mark first") << QByteArray("\xef\xbb\xbf" "a.txt") << 10 << true << 300 << false;
        QTest::newRow("only spaces") << QByteArray("   ") << 10 << true << 300 << false;
        QTest::newRow("trailing space") << QByteArray("a.txt ") << 10 << true << 300 << false;
    }
    void upload()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, size);
        QFETCH(bool, withTmp);
        QFETCH(int, status);
        QFETCH(bool, emitted);
        startService(withTmp);
        // Connected before the client sends anything, so an early signal cannot be missed.
        ServiceSpy<QString> received(service.get(), &FileTranseceiver::fileRecieved);

        Client c;
        QVERIFY(c.connectTo(port));
        c.send(record(600, name));
        const QByteArray reply = c.read(172);
        QCOMPARE(statusOf(reply), status);
        const QByteArray content = pattern(size);
        if (status == 400) {
            c.send(content);
            // 128 leaves no remainder and needs the disconnect. 130 leaves 2 and 10 leaves 10, and
            // such a short piece ends the upload while the connection stays open.
            if (size % 64 == 0)
                c.socket.disconnectFromHost();
        }
        if (emitted) {
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(received.values.at(0), QString::fromUtf8(name));
        } else {
            // qWait runs the event loop, so a signal sent by mistake would be delivered and
            // counted here.
            QTest::qWait(150);
            QCOMPARE(received.count(), 0);
        }
        if (status == 400)
            QCOMPARE(root->readFile("/tmp/" + QString::fromUtf8(name)), content);
        // Hidden entries are listed too, so a leftover temporary file would also fail the test.
        if (status == 300)
            QCOMPARE(QDir(root->path("/tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
    }

    // A link planted under the upload's name is replaced, never written through.
    void uploadOverPlantedLink_data()
    {
        QTest::addColumn<QString>("victim");
        QTest::newRow("existing file") << "/home/dov/conf/sysPara.bin";
        // The target does not exist, so writing through the link would create it.
        QTest::newRow("dangling") << "/home/dov/new.bin";
    }
    void uploadOverPlantedLink()
    {
        QFETCH(QString, victim);
        startService();
        QDir().mkpath(root->path("/home/dov/conf"));
        if (victim.endsWith("sysPara.bin"))
            QVERIFY(root->writeFile(victim, "record"));
        // The second argument is the link to create, the first is what it points to. It comes
        // after startService(), which makes the /tmp folder.
        QVERIFY(QFile::link(root->path(victim), root->path("/tmp/a.txt")));
        ServiceSpy<QString> received(service.get(), &FileTranseceiver::fileRecieved);

        Client c;
        QVERIFY(c.connectTo(port));
        c.send(record(600, "a.txt"));
        QCOMPARE(statusOf(c.read(172)), 400);
        // Eight bytes are a short piece, so the upload ends without a disconnect.
        c.send("uploaded");
        QTRY_COMPARE(received.count(), 1);
        const QFileInfo staged(root->path("/tmp/a.txt"));
        QVERIFY(!staged.isSymLink());
        QCOMPARE(root->readFile("/tmp/a.txt"), QByteArray("uploaded"));
        // The target keeps its old content, or in the dangling case must still not exist.
        if (victim.endsWith("sysPara.bin"))
            QCOMPARE(root->readFile(victim), QByteArray("record"));
        else
            QVERIFY(!QFileInfo::exists(root->path(victim)));
    }

    // A client that goes silent in the middle of a record or a transfer is dropped after
    // the silence limit; the next client is then served.
    void silentClientDropped_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("half a record") << 0;
        QTest::newRow("in an upload") << 1;
        QTest::newRow("in a download nobody reads") << 2;
    }
    void silentClientDropped()
    {
        QFETCH(int, stage);
        root->writeFile("/home/dov/doc/a.txt", "hello");
        // 32 MiB is meant to exceed what the socket buffers can take, so the service gets stuck
        // sending when nobody reads.
        root->writeFile("/home/dov/doc/big.bin", pattern(32 << 20));
        startService();
        ServiceSpy<QString> received(service.get(), &FileTranseceiver::fileRecieved);
        Client silent;
        QVERIFY(silent.connectTo(port));
        // 100 of the 172 bytes leave the service waiting for the rest of the record.
        if (stage == 0)
            silent.send(record(200, "a.txt").left(100));
        if (stage == 1) {
            silent.send(record(600, "b.txt"));
            QCOMPARE(statusOf(silent.read(172)), 400);
            // Exactly one full piece, so the upload stays open instead of ending on a short one.
            silent.send(pattern(64));
        }
        if (stage == 2) {
            // A small limit keeps the client's socket from absorbing the file on its own.
            silent.socket.setReadBufferSize(4096);
            silent.send(record(200, "big.bin"));
        }
        QElapsedTimer t;
        t.start();
        Client next;
        QVERIFY(next.connectTo(port));
        next.send(record(200, "a.txt"));
        // One and a half times the silence limit: time for the drop plus a margin for serving this
        // client.
        const QByteArray reply = next.read(172, 3 * FileTranseceiver::SilenceLimitMs / 2);
        QCOMPARE(statusOf(reply), 400);
        // The lower bound proves that this client really waited for the drop and was not served
        // beside the silent one. The 500 ms allow for the timer starting after the last byte was
        // sent.
        QVERIFY2(t.elapsed() >= FileTranseceiver::SilenceLimitMs - 500, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(next.read(5), QByteArray("hello"));
        if (stage == 1) {
            // What arrived before the silence is kept, as when the peer closes.
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(root->readFile("/tmp/b.txt"), pattern(64));
        }
    }

    // An unknown command gets no reply; the next record on the connection is served.
    void unknownCommandIgnored()
    {
        root->writeFile("/home/dov/doc/a.txt", "hello");
        startService();
        Client c;
        QVERIFY(c.connectTo(port));
        // The ignored record must still be consumed in full, or the next one would be read from
        // the wrong offset.
        c.send(record(201, "a.txt"));
        QCOMPARE(c.drain(150), QByteArray());
        c.send(record(200, "a.txt"));
        QCOMPARE(statusOf(c.read(172)), 400);
        QCOMPARE(c.read(5), QByteArray("hello"));
    }

    // A record that arrives in pieces is served once, whole.
    void splitRecord()
    {
        root->writeFile("/home/dov/doc/a.txt", "hello");
        startService();
        Client c;
        QVERIFY(c.connectTo(port));
        const QByteArray r = record(200, "a.txt");
        // The record goes out as 50, 70 and 52 bytes. The pauses keep TCP from joining them into
        // one read.
        c.send(r.left(50));
        QTest::qWait(100);
        c.send(r.mid(50, 70));
        QTest::qWait(100);
        c.send(r.mid(120));
        const QByteArray reply = c.read(172);
        QCOMPARE(statusOf(reply), 400);
        // The last 100 bytes hold the file name, part of which came with the third piece.
        QCOMPARE(reply.mid(72), r.mid(72));
        QCOMPARE(c.read(5), QByteArray("hello"));
        QCOMPARE(c.drain(100), QByteArray());
    }

    // The first client keeps its connection open after its reply, and that alone holds up the
    // second. The second request waits in the kernel's buffers and is answered once the first
    // client leaves.
    void secondClientWaitsForFirst()
    {
        root->writeFile("/home/dov/doc/a.txt", "hello");
        startService();
        Client first, second;
        QVERIFY(first.connectTo(port));
        first.send(record(200, "a.txt"));
        QCOMPARE(statusOf(first.read(172)), 400);
        QVERIFY(second.connectTo(port));   // waits in the backlog
        second.send(record(200, "a.txt"));
        // Connected and with its request sent, the client still gets nothing.
        QCOMPARE(second.drain(200), QByteArray());
        first.socket.disconnectFromHost();
        QCOMPARE(statusOf(second.read(172)), 400);
        QCOMPARE(second.read(5), QByteArray("hello"));
    }

    // An instance whose own port is not the service port still listens and accepts connections at
    // the kernel level, but sends no replies.
    void idlePortNeverAnswers()
    {
        root->writeFile("/home/dov/doc/a.txt", "hello");
        const quint16 idle = freePort();
        FileTranseceiver spare(idle, "127.0.0.1", FileTranseceiver::ServicePort);
        QVERIFY(spare.isListening());
        spare.start();
        Client c;
        QVERIFY(c.connectTo(idle));   // the kernel completes the connection
        c.send(record(200, "a.txt"));
        QCOMPARE(c.drain(200), QByteArray());
    }

    // Port 0 lets the system pick a free port, and the holder keeps it occupied for as long as the
    // test runs.
    void bindFailure()
    {
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        FileTranseceiver taken(holder.serverPort(), "127.0.0.1", holder.serverPort());
        QVERIFY(!taken.isListening());
        taken.start();   // nothing to run; no hang on destruction
    }

    // 601: bytes until the peer closes; only what the maker signed as the program, for the
    // panel, no older than the installed one, replaces it, and only what this transfer brought.
    void upgrade_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("uploaded");       // content of the transfer
        QTest::addColumn<QByteArray>("stagedBefore");   // message upload named "Tarvel" first ("" none)
        QTest::addColumn<bool>("installs");
        const QByteArray program = armProgram(pattern(1000));
        // The defaults describe an acceptable program: the right role, and 6.2.2, one step above
        // the 6.2.1 that upgrade() installs first.
        auto sign = [this](const QByteArray &data, const QByteArray &role = "program", const QByteArray &version = "6.2.2") {
            return SignedFile::sign(data, role, version, secretKey);
        };
        const QByteArray signedProgram = sign(program);
        // A second pair from which just the secret half is kept, so its signatures are well formed
        // but do not match the configured key.
        const QByteArray otherKey = [] {
            QByteArray pk, sk;
            SignedFile::generateKeyPair(&pk, &sk);
            return sk;
        }();
        const QByteArray script = "#!/bin/sh\nrm -rf /home/dov\n";
        // The length is given because the literal contains zero bytes, which would otherwise end
        // it early.
        const QByteArray font = QByteArray("\x00\x01\x00\x00\x00\x0f", 6) + pattern(3000);
        QTest::newRow("signed program") << QByteArray("Tarvel") << signedProgram << QByteArray() << true;
        QTest::newRow("signed, multiple of 64")
            << QByteArray("Tarvel") << sign(armProgram(pattern(192 - 64 - SignedFile::trailerSize("program", "6.2.2"))))
            << QByteArray() << true;
        // The sent name does not choose the target: a valid program replaces the installed one
        // whatever it is called.
        QTest::newRow("signed, other name") << QByteArray("other.bin") << signedProgram << QByteArray() << true;
        // Version parts compare as numbers: 10 is above 2, although as text "6.10" would sort
        // before "6.2.1".
        QTest::newRow("newer version") << QByteArray("Tarvel") << sign(program, "program", "6.10") << QByteArray() << true;
        QTest::newRow("same version as installed") << QByteArray("Tarvel") << sign(program, "program", "6.2.1") << QByteArray() << true;
        QTest::newRow("older version") << QByteArray("Tarvel") << sign(program, "program", "6.2.0") << QByteArray() << false;
        QTest::newRow("signed update script") << QByteArray("Tarvel") << sign(script, "update-script") << QByteArray() << false;
        QTest::newRow("signed start script") << QByteArray("Tarvel") << sign(script, "start-script") << QByteArray() << false;
        // Signature and role are right here, so it is the content that has to be recognised as no
        // program.
        QTest::newRow("font signed as the program") << QByteArray("Tarvel") << sign(font) << QByteArray() << false;
        // The reverse case: a real program, correctly signed, but for another role.
        QTest::newRow("program signed as the kernel") << QByteArray("Tarvel") << sign(program, "kernel") << QByteArray() << false;
        QTest::newRow("big-endian ARM program") << QByteArray("Tarvel") << sign(elfImage(pattern(500), 40, 1, 2, 2)) << QByteArray() << false;
        QTest::newRow("random bytes") << QByteArray("Tarvel") << pattern(100 * 1024) << QByteArray() << false;
        QTest::newRow("unsigned program") << QByteArray("Tarvel") << program << QByteArray() << false;
        QTest::newRow("first half of a signed program")
            << QByteArray("Tarvel") << signedProgram.left(signedProgram.size() / 2) << QByteArray() << false;
        QTest::newRow("signed, last byte missing")
            << QByteArray("Tarvel") << signedProgram.chopped(1) << QByteArray() << false;
        QTest::newRow("byte changed after signing")
            << QByteArray("Tarvel") << QByteArray(signedProgram).replace(100, 1, "#") << QByteArray() << false;
        // Version 7 is newer than the installed one, so the refusal cannot come from the version
        // check.
        QTest::newRow("signed with another key")
            << QByteArray("Tarvel") << SignedFile::sign(program, "program", "7", otherKey) << QByteArray() << false;
        QTest::newRow("empty transfer") << QByteArray("Tarvel") << QByteArray() << QByteArray() << false;
        // The good program arrives first as an ordinary message, then a transfer brings an
        // unsigned one; the earlier file must not be installed in its place.
        QTest::newRow("message upload named Tarvel is not staged")
            << QByteArray("other.bin") << program << signedProgram << false;
        QTest::newRow("refused name") << QByteArray("../Tarvel") << signedProgram << QByteArray() << false;
    }
    void upgrade()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, uploaded);
        QFETCH(QByteArray, stagedBefore);
        QFETCH(bool, installs);
        // The version that the rows for newer, same and older are measured against.
        const QByteArray old = SignedFile::sign(armProgram("old program"), "program", "6.2.1", secretKey);
        root->writeFile("/home/dov/Tarvel", old);
        // Owner rights including execute are set here so that the check below can show they
        // survive a replacement.
        QFile::setPermissions(root->path("/home/dov/Tarvel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        startService();
        ServiceSpy<QString> received(service.get(), &FileTranseceiver::fileRecieved);
        ServiceSpy<bool> finished(service.get(), &FileTranseceiver::upgradeFinished);

        if (!stagedBefore.isEmpty()) {
            Client upload;
            QVERIFY(upload.connectTo(port));
            upload.send(record(600, "Tarvel"));
            QCOMPARE(statusOf(upload.read(172)), 400);
            upload.send(stagedBefore);
            // Closing ends the upload whatever its length, even if it were a multiple of 64.
            upload.socket.disconnectFromHost();
            QTRY_COMPARE(received.count(), 1);
        }

        // The PC tool sends the record and the file, then closes.
        QTemporaryDir outside;
        QFile sent(outside.filePath("upload.bin"));
        QVERIFY(sent.open(QIODevice::WriteOnly));
        sent.write(uploaded);
        sent.close();
        const QJsonObject peer = FileClientPeer::run(port, {"program", QString::fromUtf8(name), sent.fileName()});
        QCOMPARE(peer.value("sent").toInt(), uploaded.size());
        // Success and failure each show exactly one box.
        QTRY_COMPARE(MessageBoxService::history().size(), 1);
        const MessageBoxService::Request shown = MessageBoxService::history().first();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.values.at(0), installs);
        QCOMPARE(shown.title, installs ? QString("提示") : QString("错误"));
        QCOMPARE(shown.text, installs ? QString("软件更新成功,重启后生效!") : QString("更新失败！"));
        // After a refusal the installed program must be the old one, byte for byte.
        QCOMPARE(root->readFile("/home/dov/Tarvel"), installs ? uploaded : old);
        // The mask 0x7000 covers the owner bits: read 0x4000, write 0x2000 and execute 0x1000.
        QCOMPARE(QFile::permissions(root->path("/home/dov/Tarvel")) & 0x7000,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Nothing of the transfer is left beside the installed program or in /tmp.
        QCOMPARE(QDir(root->path("/home/dov")).entryList({"Tarvel*", ".Tarvel*"}, QDir::Files | QDir::Hidden),
                 QStringList{"Tarvel"});
        // The earlier message upload is not part of this transfer, so its file stays where it was.
        QCOMPARE(QDir(root->path("/tmp")).entryList(QDir::Files | QDir::Hidden),
                 stagedBefore.isEmpty() ? QStringList() : QStringList{"Tarvel"});
        // No reply record for this command; the service takes the next client.
        Client next;
        QVERIFY(next.connectTo(port));
        // The file does not exist, and the 300 is proof enough that the service is answering
        // again.
        next.send(record(200, "none"));
        QCOMPARE(statusOf(next.read(172)), 300);
    }

    // A transfer over the limit of its kind is cut off as soon as it passes the limit: the
    // rest is not read, nothing of it is kept or offered, and the service goes on.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("kept");
        const qint64 message = FileTranseceiver::MessageSizeLimit;
        QTest::newRow("message at the limit") << 600 << message << true;
        // 64 bytes over is far less than the buffers can hold, so this row checks that nothing is
        // kept, not how early the peer was cut off.
        QTest::newRow("message one piece over") << 600 << message + 64 << false;
        QTest::newRow("message of 315 MB") << 600 << (qint64(315) << 20) << false;
        QTest::newRow("program of 315 MB") << 601 << (qint64(315) << 20) << false;
    }
    void sizeLimit()
    {
        QFETCH(int, command);
        QFETCH(qint64, size);
        QFETCH(bool, kept);
        root->writeFile("/home/dov/doc/a.txt", "hello");
        const QByteArray old = SignedFile::sign(armProgram("old program"), "program", "1", secretKey);
        root->writeFile("/home/dov/Tarvel", old);
        startService();
        QSignalSpy received(service.get(), &FileTranseceiver::fileRecieved);
        QSignalSpy finished(service.get(), &FileTranseceiver::upgradeFinished);

        // The peer streams the bytes from one small buffer until the service cuts it off.
        const QJsonObject peer = command == 600
            ? FileClientPeer::run(port, {"upload", "big.txt", QString::number(size)}, 120000)
            : FileClientPeer::run(port, {"upload-program", "Tarvel", QString::number(size)}, 120000);
        QCOMPARE(peer.value("status").toInt(), 400);
        if (kept) {
            // JSON numbers are doubles, which hold sizes of this order exactly.
            QCOMPARE(qint64(peer.value("sent").toDouble()), size);
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(QFileInfo(root->path("/tmp/big.txt")).size(), size);
        } else {
            // Cut off early: the peer got no farther than the limit and the kernel's buffers.
            const qint64 limit = command == 600 ? FileTranseceiver::MessageSizeLimit : FileTranseceiver::ProgramSizeLimit;
            // The 32 MiB allow for bytes the kernel took from the peer but the service never read.
            // Below that margin the peer may have sent everything before the cut, so an error can
            // be demanded only above it.
            if (size > limit + (qint64(32) << 20)) {
                QVERIFY2(!peer.value("error").toString().isEmpty(), qPrintable(QJsonDocument(peer).toJson()));
                QVERIFY2(qint64(peer.value("sent").toDouble()) < limit + (qint64(32) << 20),
                         qPrintable(QJsonDocument(peer).toJson()));
            }
            // A program transfer that is cut off still reports its end, as a failure.
            if (command == 601) {
                QTRY_COMPARE(finished.count(), 1);
                QCOMPARE(finished.at(0).at(0).toBool(), false);
            }
            // Leaves time for a late announcement before checking that there was none.
            QTest::qWait(100);
            QCOMPARE(received.count(), 0);
            QCOMPARE(QDir(root->path("/tmp")).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(root->readFile("/home/dov/Tarvel"), old);
        }
        // A complete download shows that the service survived the cut.
        const QJsonObject next = FileClientPeer::run(port, {"download", "a.txt"});
        QCOMPARE(next.value("status").toInt(), 400);
        QCOMPARE(next.value("text").toString(), QString("hello"));
    }

    // A client that sends a byte now and then, never silent for the silence limit, is dropped
    // by the deadline of its record or the minimum rate of its transfer; a second client
    // waiting behind it is then served.
    void dripClient_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("in a record") << 200;
        QTest::newRow("in a program transfer") << 601;
    }
    void dripClient()
    {
        QFETCH(int, command);
        root->writeFile("/home/dov/doc/a.txt", "hello");
        // Shortened limits keep the test quick. The gaps between the dripped bytes must stay below
        // silenceLimitMs, or the silence rule would end the case instead of the rule under test.
        FileTranseceiver::Config config;
        config.silenceLimitMs = 1000;
        config.recordDeadlineMs = 1500;
        config.rateWindowMs = 1500;
        startService(true, config);
        QSignalSpy finished(service.get(), &FileTranseceiver::upgradeFinished);
        FileClientPeer drip(port, {"drip", QString::number(command), "a.txt", "0.4"});
        // A head start, so that the dripping client is being served before the second one
        // connects.
        QTest::qWait(600);
        const QJsonObject second = FileClientPeer::run(port, {"download", "a.txt"}, 20000);
        QCOMPARE(second.value("status").toInt(), 400);
        QCOMPARE(second.value("text").toString(), QString("hello"));
        const QJsonObject dripped = drip.result(20000);
        QVERIFY(dripped.value("closed").toBool());
        // A low count shows that the client was dropped early and not left to go on.
        QVERIFY2(dripped.value("sent").toInt() < 20, qPrintable(QJsonDocument(dripped).toJson()));
        if (command == 601) {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), false);
        }
    }

    // A storm of small uploads: one hand-over waits for the operator, newer uploads of its
    // name replace its file, others are refused as busy; memory stays flat.
    void uploadStorm()
    {
        startService();
        QSignalSpy received(service.get(), &FileTranseceiver::fileRecieved);
        const qint64 before = residentKb();
        // Divisible by three, since the uploads take the three names in turn: 1000 of each.
        const int count = 3000;
        const QJsonObject storm = FileClientPeer::run(port, {"storm", QString::number(count), "a.txt", "b.txt", "c.txt"}, 120000);
        const QJsonObject statuses = storm.value("statuses").toObject();
        // All 1000 uploads of a.txt are accepted, while the 2000 of the other two names are
        // refused because a.txt is still waiting.
        QCOMPARE(statuses.value("400").toInt(), count / 3);
        QCOMPARE(statuses.value("300").toInt(), 2 * count / 3);
        // The accepted uploads share one announcement; the later ones merely replace the waiting
        // file.
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QString("a.txt"));
        QCOMPARE(service->receivedFiles().pending(), QString("a.txt"));
        // Counting from 0, a.txt is sent as number 0, 3, 6 and so on up to 2997, so the newest
        // content ends in 2997.
        QCOMPARE(root->readFile("/tmp/a.txt"), QByteArray("upload ") + QByteArray::number(count - 3).rightJustified(4, '0'));
        QCOMPARE(QDir(root->path("/tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
        // Skipped where residentMemoryBounded() is false. Otherwise the process may grow by less
        // than 20 MiB over the whole storm.
        if (residentMemoryBounded())
            QVERIFY2(residentKb() - before < 20 * 1024, qPrintable(QString("%1 -> %2 kB").arg(before).arg(residentKb())));
        // Once the operator has answered, the next upload is a hand-over of its own.
        service->receivedFiles().drop("a.txt");
        // The name that was refused as busy during the storm is accepted now that nothing is
        // pending.
        const QJsonObject next = FileClientPeer::run(port, {"storm", "1", "b.txt"});
        QCOMPARE(next.value("statuses").toObject().value("400").toInt(), 1);
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(1).at(0).toString(), QString("b.txt"));
    }

    // The destructor returns while the loop waits in accept, in a record, or in an upload.
    void shutdownWhileBusy_data()
    {
        // The stages bring the service thread to different waiting points, from no connection to
        // the middle of a transfer.
        QTest::addColumn<int>("stage");
        QTest::newRow("no client") << 0;
        QTest::newRow("silent client") << 1;
        QTest::newRow("half a record") << 2;
        QTest::newRow("in an upload") << 3;
        QTest::newRow("in a program transfer") << 4;
    }
    void shutdownWhileBusy()
    {
        QFETCH(int, stage);
        startService();
        Client c;
        if (stage > 0)
            QVERIFY(c.connectTo(port));
        if (stage == 2)
            c.send(record(200, "a").left(40));
        if (stage == 3) {
            c.send(record(600, "a.txt"));
            QCOMPARE(statusOf(c.read(172)), 400);
            c.send(pattern(64));
        }
        // Record and first piece go out together, without waiting for a reply in between.
        if (stage == 4)
            c.send(record(601, "Tarvel") + pattern(64));
        // Gives the service time to take in what was sent and settle into its wait.
        QTest::qWait(100);
        QElapsedTimer t;
        t.start();
        service.reset();
        // The destructor has to break off the wait; it may not depend on the client sending more
        // or leaving.
        QVERIFY(t.elapsed() < 2000);
        // The interrupted program transfer must not even show the failure box.
        QCOMPARE(MessageBoxService::history().size(), 0);   // nothing installed on the way
    }
};

QTEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
