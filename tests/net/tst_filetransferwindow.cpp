// The window's two file services: a message file sent by a PC tool is offered to the
// operator and opened, one at a time however many arrive; the spare port answers nothing;
// the window closes with a client on.

#include "../machine/WindowRig.h"
#include "FileClientPeer.h"
#include "net/filetranseceiver.h"
#include "platform/MessageBoxService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>

namespace {

QByteArray record(int command, const QByteArray &name)
{
    FileTranseceiver::msg m;
    std::memset(&m, 0, sizeof m);
    m.command = qToLittleEndian(int32_t(command));
    std::memcpy(m.fileName, name.constData(), size_t(name.size()));
    return QByteArray(reinterpret_cast<const char *>(&m), sizeof m);
}

QByteArray readSome(QTcpSocket &s, int size, int waitMs)
{
    QByteArray in;
    QElapsedTimer t;
    t.start();
    while (in.size() < size && t.elapsed() < waitMs) {
        s.waitForReadyRead(20);
        in += s.read(size - in.size());
    }
    return in;
}

} // namespace

class TestFileTransferWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MessageBoxService::clearHistory();
    }
    void cleanup() { MessageBoxService::clearResponder(); }

    void receivedFileOpens_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("accepted") << int(MessageBoxService::Ok) << true;
        QTest::newRow("cancelled") << int(MessageBoxService::Cancel) << false;
    }
    void receivedFileOpens()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        WindowRig rig;
        QDir().mkpath(rig.root.path("/tmp"));
        QDir().mkpath(rig.root.path("/home/dov/doc"));
        MessageBoxService::clearHistory();   // boxes of the start-up page fills
        MessageBoxService::setResponder([answer](const MessageBoxService::Request &) { return answer; });
        QSignalSpy open(rig.w, &InkJetPrinter::openFile);

        QTcpSocket c;
        c.connectToHost(QHostAddress::LocalHost, rig.w->fileServerPort());
        QVERIFY(c.waitForConnected(3000));
        c.write(record(600, "remote.txt"));
        const QByteArray reply = readSome(c, 172, 3000);
        QCOMPARE(qFromLittleEndian<int32_t>(reply.constData() + 4), 400);
        c.write("from the line");
        c.waitForBytesWritten(1000);

        QTRY_COMPARE(MessageBoxService::history().size(), 1);
        QCOMPARE(MessageBoxService::history().first().text, QString("是否接收新的信息!"));
        if (opened) {
            QTRY_COMPARE(open.count(), 1);
            QCOMPARE(open.first().first().toString(), QString("/home/dov/doc/remote.txt"));
            QCOMPARE(rig.root.readFile("/home/dov/doc/remote.txt"), QByteArray("from the line"));
        } else {
            QTest::qWait(100);
            QCOMPARE(open.count(), 0);
            QVERIFY(!QFile::exists(rig.root.path("/home/dov/doc/remote.txt")));
        }
    }

    // A storm of uploads while the operator reads the box: one box; newer uploads of its name
    // replace what the operator gets, others are refused as busy; once answered, the next
    // upload gets a box of its own.
    void stormWaitsForOperator()
    {
        WindowRig rig;
        QDir().mkpath(rig.root.path("/tmp"));
        QDir().mkpath(rig.root.path("/home/dov/doc"));
        MessageBoxService::clearHistory();
        std::unique_ptr<FileClientPeer> storm;
        MessageBoxService::setResponder([&storm](const MessageBoxService::Request &) {
            while (storm && storm->running())   // the operator reads while the storm goes on
                QTest::qWait(10);
            return int(MessageBoxService::Ok);
        });
        QSignalSpy open(rig.w, &InkJetPrinter::openFile);
        const int count = 600;
        storm = std::make_unique<FileClientPeer>(rig.w->fileServerPort(),
                                                 QStringList{"storm", QString::number(count), "a.txt", "b.txt", "c.txt"});
        const QJsonObject statuses = storm->result(60000).value("statuses").toObject();
        QCOMPARE(statuses.value("400").toInt(), count / 3);
        QCOMPARE(statuses.value("300").toInt(), 2 * count / 3);
        QTRY_COMPARE(open.count(), 1);
        QCOMPARE(MessageBoxService::history().size(), 1);
        QCOMPARE(open.first().first().toString(), QString("/home/dov/doc/a.txt"));
        QCOMPARE(rig.root.readFile("/home/dov/doc/a.txt"), QByteArray("upload ") + QByteArray::number(count - 3).rightJustified(4, '0'));
        QVERIFY(!QFile::exists(rig.root.path("/home/dov/doc/b.txt")));

        const QJsonObject next = FileClientPeer::run(rig.w->fileServerPort(), {"storm", "1", "b.txt"});
        QCOMPARE(next.value("statuses").toObject().value("400").toInt(), 1);
        QTRY_COMPARE(open.count(), 2);
        QCOMPARE(MessageBoxService::history().size(), 2);
        QCOMPARE(rig.root.readFile("/home/dov/doc/b.txt"), QByteArray("upload 0000"));
    }

    void sparePortAndShutdown()
    {
        QTcpSocket spare, busy;
        {
            WindowRig rig;
            rig.root.writeFile("/home/dov/doc/a.txt", "a");
            spare.connectToHost(QHostAddress::LocalHost, rig.w->spareFileServerPort());
            QVERIFY(spare.waitForConnected(3000));
            spare.write(record(200, "a.txt"));
            QCOMPARE(readSome(spare, 172, 200), QByteArray());
            busy.connectToHost(QHostAddress::LocalHost, rig.w->fileServerPort());
            QVERIFY(busy.waitForConnected(3000));
            busy.write(record(200, "a.txt").left(30));   // the loop waits inside a record
            busy.waitForBytesWritten(1000);
            QTest::qWait(50);
        }
        // The window is gone: both services closed their sockets.
        busy.waitForDisconnected(2000);
        QCOMPARE(busy.state(), QAbstractSocket::UnconnectedState);
    }
};

QTEST_MAIN(TestFileTransferWindow)
#include "tst_filetransferwindow.moc"
