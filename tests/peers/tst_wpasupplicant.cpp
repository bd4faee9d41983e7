// The network page's Wi-Fi side against a real wpa_supplicant on the loopback interface
// (wired driver), and its scan-result path against a small recorded reply.
#include "TestRoot.h"
#include "core/SysPara.h"
#include "window/NetworkManager.h"
#include "window/Ui_NetworkManager.h"
#include "platform/MessageBoxService.h"
#include "platform/SystemRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A control socket that answers from a table of recorded replies, on a thread of its own
// (the page's requests block until the reply comes).
class RecordedSupplicant {
public:
    // The socket is bound before the thread starts, so the page can connect as soon as the
    // constructor returns. The replies are moved in first and not changed afterwards, which lets
    // serve() read them without the mutex.
    RecordedSupplicant(const QString &path, QHash<QByteArray, QByteArray> replies)
        : m_replies(std::move(replies))
    {
        m_fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // qstrncpy cuts the path to the size of sun_path and keeps the closing zero. The unlink
        // that follows removes a file left at that path, because bind fails when the name already
        // exists.
        qstrncpy(a.sun_path, QFile::encodeName(path).constData(), sizeof a.sun_path);
        ::unlink(a.sun_path);
        bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        // Started in the body and not in the initialiser list: m_requests and m_mutex are declared
        // after m_thread and must exist before serve() runs.
        m_thread = std::thread([this] { serve(); });
    }
    // The order matters. The flag is set before the wake-up so that the loop sees it, and the
    // descriptor is closed only after the join, when serve() can no longer use it.
    ~RecordedSupplicant()
    {
        m_stop = true;
        shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    // Returns a copy taken under the lock, since serve() may append while a test walks the list.
    QList<QByteArray> requests() const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_requests;
    }

private:
    void serve()
    {
        while (!m_stop) {
            char buf[4096];
            sockaddr_un from{};
            socklen_t fromLen = sizeof from;
            // A receive gives up after 100000 microseconds, a tenth of a second, so m_stop is
            // looked at regularly even when no request comes. A timeout gives n = -1 and takes the
            // same path as a shutdown.
            timeval tv{0, 100000};
            setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            const ssize_t n = recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
            if (n <= 0)
                continue;
            const QByteArray req(buf, int(n));
            {
                std::lock_guard<std::mutex> l(m_mutex);
                // Stored before the reply goes out, so a request whose answer the page has
                // received is already in requests().
                m_requests << req;
            }
            // A command without a recorded reply gets FAIL. Tests use this as an answer too: "BSS
            // 2" is left out of a table to end the scan list.
            QByteArray reply = m_replies.value(req, "FAIL\n");
            if (req == "ATTACH" || req == "DETACH")
                reply = "OK\n";
            // Datagrams have no connection, so the answer goes to the address that recvfrom filled
            // in.
            sendto(m_fd, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<sockaddr *>(&from), fromLen);
        }
    }
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    QHash<QByteArray, QByteArray> m_replies;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
};

// Runs work() with descriptor 1 pointing at a temporary file and returns what was written. The
// first flush keeps earlier buffered text out of the file; the second pushes the text of work()
// into it before the descriptor is put back. Writing leaves the shared file offset at the end,
// hence the seek before reading.
QByteArray capturedStdout(const std::function<void()> &work)
{
    std::fflush(stdout);
    QTemporaryFile file;
    file.open();
    const int saved = dup(1);
    dup2(file.handle(), 1);
    work();
    std::fflush(stdout);
    dup2(saved, 1);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestWpaSupplicant : public QObject {
    Q_OBJECT
    QList<MessageBoxService::Request> boxes;
    // Index of the custom button that the responder presses. For the remove question 0 is "Yes"
    // and 1 is "No".
    int answer = 0;

private slots:
    void init()
    {
        boxes.clear();
        answer = 0;
        // A box with custom buttons is a question and gets the chosen answer; other boxes get Ok.
        // Each one is kept in boxes, so a test can count refusals. The lambda holds this, so
        // cleanup() takes it out again after every test.
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            boxes << r;
            return r.customButtons.isEmpty() ? int(MessageBoxService::Ok) : answer;
        });
    }
    void cleanup() { MessageBoxService::clearResponder(); }

    // One long run in which each step builds on the last: the network added here is listed, saved,
    // selected and removed, then the supplicant is stopped and started again.
    void realSupplicant()
    {
        if (QStandardPaths::findExecutable("wpa_supplicant", {"/usr/sbin", "/sbin"}).isEmpty())
            QSKIP("wpa_supplicant not installed");
        TestRoot root;
        // The same folder goes to the supplicant with -C and is searched by the page under the
        // test root, so the root must be set up before the page is made.
        const QString ctrl = root.path("/var/run/wpa_supplicant");
        const QString conf = root.path("/etc/wpa_supplicant.conf");
        QDir().mkpath(ctrl);
        // The supplicant writes its configuration back only when update_config=1 is set; without
        // it the checks on the saved file below would find no network.
        root.writeFile("/etc/wpa_supplicant.conf", "update_config=1\n");
        // Readable by the owner alone from the start, so the later permission check shows that
        // saving a passphrase does not open the file to others.
        QFile::setPermissions(conf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess supplicant;
        supplicant.setProcessChannelMode(QProcess::MergedChannels);
        supplicant.start(QStandardPaths::findExecutable("wpa_supplicant", {"/usr/sbin", "/sbin"}),
                         {"-i", "lo", "-D", "wired", "-C", ctrl, "-c", conf});
        QVERIFY(supplicant.waitForStarted());
        // The supplicant names its control socket after the interface. The page is made only when
        // the socket is there, since supplicantAvailable() is checked straight after construction.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ctrl + "/lo"), 5000);

        NetworkManager page;
        QVERIFY(page.supplicantAvailable());
        Ui_NetworkManager *ui = page.form();
        QVERIFY(!ui->textStatus->text().isEmpty());
        QCOMPARE(ui->networkSelect->count(), 0);

        // A PSK with a quotation mark is refused before anything reaches the supplicant.
        ui->scanSSIDSelect->addItem("Line 3 \"AP\"");
        ui->scanSSIDSelect->setCurrentIndex(0);
        ui->authSelect->setCurrentIndex(6);
        page.authChanged(6);
        // Choosing entry 6 must open the key field and offer CCMP before a key can be typed.
        QVERIFY(ui->pskEdit->isEnabled());
        QCOMPARE(ui->EncryptionSelect->currentText(), QString("CCMP"));
        ui->pskEdit->setText("bad\"passphrase");
        page.addNetwork();
        // One box is the refusal, and the list stays empty, so no half-made network is left
        // behind.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(ui->networkSelect->count(), 0);

        // Add, enable, list, save. The SSID (with its quotation marks) travels as hex.
        boxes.clear();
        ui->pskEdit->setText("correct horse 42");
        page.addNetwork();
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
        QCOMPARE(ui->networkSelect->count(), 1);
        // The supplicant lists the SSID escaped.
        QCOMPARE(ui->networkSelect->itemText(0), QString("0: Line 3 \\\"AP\\\""));
        // Reads the file that the supplicant itself wrote, which proves that addNetwork() also
        // saved. Here the SSID stands with plain quotation marks, unlike the escaped form in the
        // list.
        QFile saved(conf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY2(text.contains("network={"), text.constData());
        QVERIFY(text.contains("key_mgmt=WPA-PSK"));
        QVERIFY2(text.contains("Line 3 \"AP\""), text.constData());
        QCOMPARE(QFile(conf).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        // Selecting by id, and "any".
        page.selectNetwork(ui->networkSelect->itemText(0));
        page.selectNetwork("Select any network");

        // Remove: asked first; "No" keeps it, "Yes" removes it; the closing entry is refused.
        answer = 1;
        page.removeNetwork();
        QCOMPARE(ui->networkSelect->count(), 1);
        answer = 0;
        page.removeNetwork();
        QCOMPARE(ui->networkSelect->count(), 0);
        // Opened afresh, because a save may replace the file and the old handle would go on
        // showing the earlier content.
        saved.close();
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(!saved.readAll().contains("network={"));
        // With no networks left the page does not offer this entry, so the test puts it in to try
        // removing it.
        ui->networkSelect->addItem("Select any network");
        boxes.clear();
        page.removeNetwork();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].customButtons.isEmpty());   // a refusal, not the question

        // The supplicant goes away: a failed psk command is reported without the key.
        supplicant.terminate();
        QVERIFY(supplicant.waitForFinished(5000));
        // With the supplicant gone the command must fail. The message has to name the command but
        // leave out the key, which would otherwise end up in a log.
        const QByteArray out = capturedStdout([&] { page.setNetworkParam(0, "psk", "topsecret-key", true); });
        QVERIFY2(out.contains("command"), out.constData());
        QVERIFY(!out.contains("topsecret-key"));
        // Pings try to reconnect; it comes back.
        page.ping();
        // The same program and arguments give the same socket path, so the page can find the new
        // process where the old one was.
        supplicant.start(supplicant.program(), supplicant.arguments());
        QVERIFY(supplicant.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ctrl + "/lo"), 5000);
        QTest::qWait(200);
        page.ping();
        page.updateStatus();
        QVERIFY(ui->textStatus->text() != QString("Could not get status from wpa_supplicant"));
        // Stopped and waited for here, so the process is not still running when QProcess is
        // destroyed.
        supplicant.terminate();
        supplicant.waitForFinished(5000);
    }

    // The page is made while the control folder does not exist. Folder and socket come later, and
    // a single ping() must find them and also refresh the status text.
    void missingAtStartIsLookedForAgain()
    {
        TestRoot root;
        const QString ctrl = root.path("/var/run/wpa_supplicant");
        NetworkManager page;
        QVERIFY(!page.supplicantAvailable());
        QDir().mkpath(ctrl);
        RecordedSupplicant fake(ctrl + "/wlan0", {{"PING", "PONG\n"}, {"STATUS", "wpa_state=INACTIVE\n"},
                                                   {"LIST_NETWORKS", "network id / ssid / bssid / flags\n"}});
        page.ping();
        QVERIFY(page.supplicantAvailable());
        QCOMPARE(page.form()->textStatus->text(), QString("Inactive"));
    }

    void recordedReplies()
    {
        TestRoot root;
        const QString ctrl = root.path("/var/run/wpa_supplicant");
        QDir().mkpath(ctrl);
        // The last STATUS line has no newline at its end, so the address must be read without one.
        // The third network is a stored P2P group, which the page leaves out of its list.
        QHash<QByteArray, QByteArray> replies{
            {"PING", "PONG\n"},
            {"STATUS", "bssid=00:11:22:33:44:55\nssid=hall-ap\nmode=station\nwpa_state=COMPLETED\nip_address=10.9.8.7"},
            {"LIST_NETWORKS", "network id / ssid / bssid / flags\n0\tfirst\tany\t\n1\tsecond\tany\t[CURRENT]\n"
                              "2\tp2p\tany\t[DISABLED][P2P-PERSISTENT]\n"},
            {"SCAN", "OK\n"},
            {"BSS 0", "id=0\nbssid=00:11:22:33:44:55\nfreq=2412\nqual=0\nflags=[WPA2-PSK-CCMP][ESS]\nssid=hall-ap\n"},
            {"BSS 1", "id=1\nbssid=66:77:88:99:aa:bb\nfreq=2437\nqual=0\nflags=[WEP][ESS]\nssid=old-ap\n"},
        };
        RecordedSupplicant fake(ctrl + "/wlan0", replies);
        // Cleared before the page is made, so a recorded DHCP check can only come from the page
        // reading the COMPLETED state.
        SystemRunner::instance().clearRecords();
        NetworkManager page;
        Ui_NetworkManager *ui = page.form();
        QCOMPARE(ui->textStatus->text(), QString("Completed (station)"));
        QCOMPARE(ui->textSSID->text(), QString("hall-ap"));
        QCOMPARE(ui->textIPAdrr->text(), QString("10.9.8.7"));
        bool dhcpCheck = false;
        for (const auto &r : SystemRunner::instance().records())
            dhcpCheck |= r.program.endsWith("checkUdhcpcRun.sh");
        QVERIFY(dhcpCheck);
        // Two ordinary networks and the closing "any" entry. With the single network of
        // realSupplicant() that entry is absent and the count is 1. The [CURRENT] flag on network
        // 1 sets the selection.
        QCOMPARE(ui->networkSelect->count(), 3);
        QCOMPARE(ui->networkSelect->itemText(0), QString("0: first"));
        QCOMPARE(ui->networkSelect->itemText(2), QString("Select any network"));
        QCOMPARE(ui->networkSelect->currentIndex(), 1);

        // The SCAN reply fills nothing; the event does, once per press.
        page.on_pushButtonScan_pressed();
        QCOMPARE(ui->scanSSIDSelect->count(), 0);
        // The event carries a priority prefix, while the disconnect message further down has none;
        // processMsg() must take both forms.
        char event[] = "<3>CTRL-EVENT-SCAN-RESULTS ";
        page.processMsg(event);
        QCOMPARE(ui->scanSSIDSelect->count(), 2);   // BSS 2 answers FAIL
        page.processMsg(event);
        QCOMPARE(ui->scanSSIDSelect->count(), 2);
        int bssRequests = 0;
        for (const QByteArray &r : fake.requests())
            bssRequests += r.startsWith("BSS ");
        // The first event asks for BSS 0, 1 and 2 and stops at the FAIL. The second event, without
        // a new press, must ask for nothing, or the count would be 6.
        QCOMPARE(bssRequests, 3);

        page.on_scanSSIDSelect_activated("hall-ap");
        // The authentication and cipher follow from the flags of the scanned entry:
        // [WPA2-PSK-CCMP] gives entry 6 with CCMP, and [WEP] gives entry 1 with WEP.
        QCOMPARE(ui->authSelect->currentIndex(), 6);
        QVERIFY(ui->pskEdit->isEnabled());
        QCOMPARE(ui->EncryptionSelect->currentText(), QString("CCMP"));
        page.on_scanSSIDSelect_activated("old-ap");
        QCOMPARE(ui->authSelect->currentIndex(), 1);
        QCOMPARE(ui->EncryptionSelect->currentText(), QString("WEP"));

        char disconnected[] = "CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55";
        page.processMsg(disconnected);
        QCOMPARE(ui->textStatus->text(), QString("Disconnected"));
    }

    void pskLimits_data()
    {
        // A passphrase has 8 to 63 characters, and 64 characters are taken only as a hex key. The
        // last row is 9 characters long, so its length is fine and only the tab makes it refused.
        QTest::addColumn<QString>("psk");
        QTest::addColumn<bool>("refused");
        QTest::newRow("7") << QString(7, 'a') << true;
        QTest::newRow("8") << QString(8, 'a') << false;
        QTest::newRow("63") << QString(63, 'a') << false;
        QTest::newRow("64 hex") << QString(64, 'f') << false;
        QTest::newRow("64 not hex") << QString(64, 'x') << true;
        QTest::newRow("65") << QString(65, 'a') << true;
        QTest::newRow("control character") << QString("abc\tdefgh") << true;
    }
    void pskLimits()
    {
        QFETCH(QString, psk);
        QFETCH(bool, refused);
        TestRoot root;
        const QString ctrl = root.path("/var/run/wpa_supplicant");
        QDir().mkpath(ctrl);
        // Network id 4 must turn up in the commands that follow. SET_NETWORK has no entry and so
        // gets FAIL, but it is recorded all the same. The fake is declared before the page, so it
        // still answers while the page is destroyed.
        RecordedSupplicant fake(ctrl + "/wlan0", {{"PING", "PONG\n"}, {"ADD_NETWORK", "4\n"},
                                                   {"ENABLE_NETWORK 4", "OK\n"}});
        NetworkManager page;
        Ui_NetworkManager *ui = page.form();
        ui->scanSSIDSelect->addItem("ap");
        ui->authSelect->setCurrentIndex(4);
        page.authChanged(4);
        ui->pskEdit->setText(psk);
        page.addNetwork();
        QByteArray pskCommand;
        bool added = false;
        for (const QByteArray &r : fake.requests()) {
            added |= r == "ADD_NETWORK";
            if (r.startsWith("SET_NETWORK 4 psk "))
                pskCommand = r;
        }
        // A bad key must be caught before ADD_NETWORK is sent, and it must be told to the user; a
        // good key gives no box.
        QCOMPARE(added, !refused);
        QCOMPARE(boxes.isEmpty(), !refused);
        // A 64-digit key goes out bare and a passphrase in quotation marks: eight letters give
        // SET_NETWORK 4 psk "aaaaaaaa". Without the marks the supplicant would read the text as
        // hex.
        if (!refused)
            QCOMPARE(pskCommand, "SET_NETWORK 4 psk " + (psk.size() == 64 ? psk.toUtf8() : '"' + psk.toUtf8() + '"'));
    }
};

QTEST_MAIN(TestWpaSupplicant)
#include "tst_wpasupplicant.moc"
