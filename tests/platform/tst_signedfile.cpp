/*
 * Exercises signed update files: making and verifying signatures, the rules an update has to meet
 * for a role, the install that replaces a file once those rules pass, and the command-line signing
 * tool. One key pair, made before the first test, signs the data of most tests; its public half
 * reaches verify() as an argument, while check() and install() take it through
 * TARVEL_UPDATE_PUBKEY, which counts only on the simulated panel. PanelPaths' panel kind and the
 * environment are shared by the whole process, so a test that switches to Device has to switch
 * back for the tests after it.
 */
#include "ElfImage.h"
#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"
#include "platform/SignedUpdate.h"
#include "TestRoot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TestSignedFile : public QObject {
    Q_OBJECT
    QByteArray m_pk, m_sk;

private slots:
    // QtTest runs this once before the other slots and runs none of them if it fails, so the tests
    // can rely on m_pk and m_sk being a matching public and secret half.
    void initTestCase()
    {
        QVERIFY(SignedFile::generateKeyPair(&m_pk, &m_sk));
    }

    void carriedKeyLoads()
    {
        TestRoot root;
        qunsetenv("TARVEL_UPDATE_PUBKEY");
        QCOMPARE(SignedFile::publicKey().size(), SignedFile::KeySize);
        qputenv("TARVEL_UPDATE_PUBKEY", m_pk.toHex());
        QCOMPARE(SignedFile::publicKey(), m_pk);
        // The variable stays set across this switch, so the comparison shows that the panel kind
        // alone decides whether it counts. Both are put back afterwards because they outlive this
        // function.
        PanelPaths::setRoot(root.root(), PanelPaths::Panel::Device);
        QVERIFY(SignedFile::publicKey() != m_pk);   // the panel ignores the override
        PanelPaths::setRoot(root.root(), PanelPaths::Panel::Sim);
        qunsetenv("TARVEL_UPDATE_PUBKEY");
    }

    void verify_data()
    {
        // damage is the case number in verify()'s switch; 0 has no case and leaves the signed data
        // as it is.
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("expected");
        QTest::newRow("intact") << 0 << int(SignedFile::Check::Valid);
        QTest::newRow("unsigned") << 1 << int(SignedFile::Check::Unsigned);
        QTest::newRow("payload byte flipped") << 2 << int(SignedFile::Check::BadSignature);
        QTest::newRow("signature digit changed") << 3 << int(SignedFile::Check::BadSignature);
        QTest::newRow("other key") << 4 << int(SignedFile::Check::BadSignature);
        // The trailer stands at the end, so half the file has none left and reads as never signed
        // rather than badly signed.
        QTest::newRow("cut half-way") << 5 << int(SignedFile::Check::Unsigned);
        QTest::newRow("signature with a non-hex digit") << 6 << int(SignedFile::Check::BadSignature);
        QTest::newRow("role changed after signing") << 7 << int(SignedFile::Check::BadSignature);
        QTest::newRow("version changed after signing") << 8 << int(SignedFile::Check::BadSignature);
        QTest::newRow("trailer without role and version") << 9 << int(SignedFile::Check::Malformed);
    }
    void verify()
    {
        QFETCH(int, damage);
        QFETCH(int, expected);
        const QByteArray program = QByteArray("#!/bin/sh\necho update\n") + QByteArray(4000, '\x7f');
        QByteArray data = SignedFile::sign(program, "update-script", "2.1", m_sk);
        QByteArray key = m_pk;
        switch (damage) {
        case 1: data = program; break;
        // Byte 10 is the 'e' of echo, just after the ten bytes of the first line; flipping its
        // lowest bit gives 'd', so the length and the trailer stay as they were.
        case 2: data[10] = data[10] ^ 1; break;
        // The data ends in hex digits and a newline, so size() - 5 is the fourth digit from the
        // end. Choosing between 'a' and 'b' makes sure the digit really changes.
        case 3: { const int at = data.size() - 5; data[at] = data[at] == 'a' ? 'b' : 'a'; } break;
        case 4: { QByteArray sk; SignedFile::generateKeyPair(&key, &sk); } break;
        case 5: data = data.left(data.size() / 2); break;
        case 6: data[data.size() - 10] = 'z'; break;
        // The spaces on both sides limit the replacement to the trailer's fields. Role and version
        // are covered by the signature, so neither can be edited without signing again.
        case 7: data.replace(" update-script 2.1 ", " start-script 2.1 "); break;
        case 8: data.replace(" 2.1 ", " 9.1 "); break;
        case 9: {
            // The older form: the signature alone, over the file alone.
            const QByteArray sig = data.right(2 * 64 + 1);
            // sig is 129 characters: 64 signature bytes as 128 hex digits, and the closing
            // newline. With no role and version between tag and signature, the trailer is reported
            // as Malformed, not as a bad signature.
            data = program + SignedFile::trailerTag() + sig;
        } break;
        }
        SignedFile::Signature signature;
        QCOMPARE(int(SignedFile::verify(data, key, &signature)), expected);
        if (expected == int(SignedFile::Check::Valid)) {
            QCOMPARE(SignedFile::payload(data), program);
            QCOMPARE(signature.role, QByteArray("update-script"));
            QCOMPARE(signature.version, QVersionNumber(2, 1));
        }
    }

    // What the installer takes for a role: the signed role, a version not older than the
    // installed file's or the last recorded one, and for a program an executable of the panel.
    void updateCheck_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("signedRole");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("installedVersion");   // "" none; signed as the role
        QTest::addColumn<QByteArray>("recordedVersion");    // "" none
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<bool>("passes");
        const int program = int(SignedUpdate::Role::Program);
        const int rcS = int(SignedUpdate::Role::StartScript);
        const int kernel = int(SignedUpdate::Role::Kernel);
        const QByteArray arm = armProgram("new");
        const QByteArray host = elfImage("new", 62, 2);   // x86-64
        const QByteArray script = "#!/bin/sh\necho update\n";
        const QByteArray font = QByteArray("\x00\x01\x00\x00\x00\x0f", 6) + QByteArray(500, 'f');
        QTest::newRow("ARM program") << program << arm << QByteArray("program") << QByteArray("6.2.1") << QByteArray() << QByteArray() << true << true;
        // Rows with simulated false only test the content through isPanelExecutable(), so their
        // role and version columns have no effect.
        QTest::newRow("ARM program on the panel") << program << arm << QByteArray("program") << QByteArray("6.2.1") << QByteArray() << QByteArray() << false << true;
        QTest::newRow("update script as the program") << program << script << QByteArray("update-script") << QByteArray("9") << QByteArray() << QByteArray() << true << false;
        // The role matches here; the content is refused because a program has to be an executable.
        QTest::newRow("font signed as the program") << program << font << QByteArray("program") << QByteArray("9") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("start script as the program") << program << arm << QByteArray("start-script") << QByteArray("9") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("program as the start script") << rcS << arm << QByteArray("program") << QByteArray("9") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("start script") << rcS << script << QByteArray("start-script") << QByteArray("1") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("older than the installed") << program << arm << QByteArray("program") << QByteArray("6.2.0") << QByteArray("6.2.1") << QByteArray() << true << false;
        QTest::newRow("same as the installed") << program << arm << QByteArray("program") << QByteArray("6.2.1") << QByteArray("6.2.1") << QByteArray() << true << true;
        // Versions compare number by number: 10 is above 9 in the second place, though as text
        // 6.10 would sort before 6.9.9.
        QTest::newRow("newer than the installed") << program << arm << QByteArray("program") << QByteArray("6.10") << QByteArray("6.9.9") << QByteArray() << true << true;
        // 7 is above the installed 6 but below the recorded 7.1, so passing one of the two floors
        // is not enough.
        QTest::newRow("older than the recorded") << program << arm << QByteArray("program") << QByteArray("7") << QByteArray("6") << QByteArray("7.1") << true << false;
        // Filler bytes do for a kernel: the next row passes with the same content, so the version
        // alone causes this refusal.
        QTest::newRow("older kernel than the recorded") << kernel << QByteArray(3000, '\x27') << QByteArray("kernel") << QByteArray("3.1") << QByteArray() << QByteArray("3.2") << true << false;
        QTest::newRow("newer kernel") << kernel << QByteArray(3000, '\x27') << QByteArray("kernel") << QByteArray("3.3") << QByteArray() << QByteArray("3.2") << true << true;
        QTest::newRow("host program on the simulated panel") << program << host << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("host program on the panel") << program << host << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << false << false;
        QTest::newRow("64-bit ARM program") << program << elfImage("new", 183, 2) << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << false << false;
        QTest::newRow("big-endian ARM program") << program << elfImage("new", 40, 1, 2, 2) << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << false << false;
        QTest::newRow("ARM object file") << program << elfImage("new", 40, 1, 1) << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << false << false;
        // A 32-bit ELF header takes 52 bytes, so 40 bytes end inside it.
        QTest::newRow("ELF header cut short") << program << arm.left(40) << QByteArray("program") << QByteArray("1") << QByteArray() << QByteArray() << true << false;
    }
    void updateCheck()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, signedRole);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, installedVersion);
        QFETCH(QByteArray, recordedVersion);
        QFETCH(bool, simulated);
        QFETCH(bool, passes);
        TestRoot root;
        qputenv("TARVEL_UPDATE_PUBKEY", m_pk.toHex());
        const auto r = SignedUpdate::Role(role);
        const QString installed = root.path("/home/dov/installed");
        // The installed file is a signed one as well, because its version is read from its own
        // trailer. Without such a file, or without a record, that floor does not apply.
        if (!installedVersion.isEmpty())
            QVERIFY(root.writeFile("/home/dov/installed",
                                   SignedFile::sign(armProgram("old"), SignedUpdate::roleName(r), installedVersion, m_sk)));
        if (!recordedVersion.isEmpty())
            QVERIFY(SignedUpdate::recordVersion(r, QVersionNumber::fromString(QString::fromLatin1(recordedVersion))));
        if (!simulated) {
            if (QSysInfo::buildCpuArchitecture().startsWith("arm"))
                QSKIP("the host is the panel's architecture");
            PanelPaths::setRoot(root.root(), PanelPaths::Panel::Device);
        }
        // The carried key on the panel: sign with the matching secret only on the simulated one.
        const QByteArray data = SignedFile::sign(content, signedRole, version, m_sk);
        QString why;
        QVersionNumber signedVersion;
        const bool ok = simulated ? SignedUpdate::check(data, r, installed, &why, &signedVersion)
                                  : SignedUpdate::isPanelExecutable(content);
        // Done before the comparisons, because a failing QCOMPARE returns at once and would leave
        // Device set for the following rows.
        PanelPaths::setRoot(root.root(), PanelPaths::Panel::Sim);
        QCOMPARE(ok, passes);
        if (simulated && passes)
            QCOMPARE(signedVersion, QVersionNumber::fromString(QString::fromLatin1(version)));
        if (simulated && !passes)
            QVERIFY(!why.isEmpty());
    }

    void installReplacesOnlyWhenValid()
    {
        TestRoot root;
        qputenv("TARVEL_UPDATE_PUBKEY", m_pk.toHex());
        const QString target = root.path("/home/dov/Tarvel");
        QVERIFY(root.writeFile("/home/dov/Tarvel", "old program"));
        const QByteArray signedNew = SignedFile::sign(armProgram("new program"), "program", "5", m_sk);
        // The new text has the same length, so the program's bytes change under a signature made
        // for the old ones. replace() works on a copy and leaves signedNew as it was.
        QVERIFY(root.writeFile("/udisk/bad", QByteArray(signedNew).replace("new", "bad")));
        QVERIFY(root.writeFile("/udisk/plain", armProgram("new program")));
        QVERIFY(root.writeFile("/udisk/good", signedNew));
        QVERIFY(root.writeFile("/udisk/older", SignedFile::sign(armProgram("older program"), "program", "4.9", m_sk)));
        const auto exe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        const auto program = SignedUpdate::Role::Program;
        QString why;
        QVERIFY(!SignedUpdate::install(root.path("/udisk/bad"), program, target, exe, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!SignedUpdate::install(root.path("/udisk/plain"), program, target, exe, &why));
        QVERIFY(!SignedUpdate::install(root.path("/udisk/missing"), program, target, exe, &why));
        QCOMPARE(root.readFile("/home/dov/Tarvel"), QByteArray("old program"));
        // The old target carries no trailer and no install has succeeded yet, so there is no
        // version to stay above and 5 is accepted.
        QVERIFY(SignedUpdate::install(root.path("/udisk/good"), program, target, exe, &why));
        // The trailer is kept on disk, where the next install reads the installed version from it;
        // that is how 4.9 is refused below once the record is removed.
        QCOMPARE(root.readFile("/home/dov/Tarvel"), signedNew);   // installed unchanged
        QVERIFY(QFile(target).permissions() & QFileDevice::ExeOwner);
        QCOMPARE(SignedUpdate::recordedVersion(program), QVersionNumber(5));
        // The installed version is the floor now, even with the record gone.
        QFile::remove(root.path("/home/dov/conf/update_versions"));
        QVERIFY(!SignedUpdate::install(root.path("/udisk/older"), program, target, exe, &why));
        QVERIFY2(why.contains("older"), qPrintable(why));
        QCOMPARE(root.readFile("/home/dov/Tarvel"), signedNew);
    }

    void signingToolRoundTrip()
    {
        TestRoot root;
        const QString tool = QStringLiteral(TARVEL_BIN_DIR "/../tools/tarvel_sign");
        if (!QFile::exists(tool))
            QSKIP("tarvel_sign not built");
        const QString sk = root.path("/tmp/maker.key"), pk = root.path("/tmp/maker.pub");
        const QString file = root.path("/tmp/start.sh");
        QVERIFY(root.writeFile("/tmp/start.sh", "#!/bin/sh\nexit 0\n"));
        QCOMPARE(QProcess::execute(tool, {"keygen", sk, pk}), 0);
        QCOMPARE(QFile(sk).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // With no output path given, the tool writes the result beside the input as file.signed
        // and leaves the input unsigned, which the last verify call relies on.
        QCOMPARE(QProcess::execute(tool, {"sign", sk, "start-script", "6.2.1", file}), 0);
        // font is not a role and v2 is not a version number: both calls have to end with a
        // non-zero exit code.
        QVERIFY(QProcess::execute(tool, {"sign", sk, "font", "1", file, file + ".font"}) != 0);
        QVERIFY(QProcess::execute(tool, {"sign", sk, "program", "v2", file, file + ".v2"}) != 0);
        QProcess verify;
        verify.start(tool, {"verify", pk, file + ".signed"});
        QVERIFY(verify.waitForFinished(10000));
        QCOMPARE(verify.readAllStandardOutput().trimmed(), QByteArray("valid signature: start-script 6.2.1"));
        QCOMPARE(QProcess::execute(tool, {"verify", pk, file + ".signed"}), 0);
        QVERIFY(QProcess::execute(tool, {"verify", pk, file}) != 0);
        // The trailer is a comment line: the signed script still runs.
        QCOMPARE(QProcess::execute("/bin/sh", {file + ".signed"}), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignedFile)
#include "tst_signedfile.moc"
