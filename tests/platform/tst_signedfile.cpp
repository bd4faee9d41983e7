#include "platform/PanelPaths.h"
#include "platform/SignedFile.h"
#include "TestRoot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TestSignedFile : public QObject {
    Q_OBJECT
    QByteArray m_pk, m_sk;

private slots:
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
        PanelPaths::setRoot(root.root(), PanelPaths::Panel::Device);
        QVERIFY(SignedFile::publicKey() != m_pk);   // the panel ignores the override
        PanelPaths::setRoot(root.root(), PanelPaths::Panel::Sim);
        qunsetenv("TARVEL_UPDATE_PUBKEY");
    }

    void verify_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("expected");
        QTest::newRow("intact") << 0 << int(SignedFile::Check::Valid);
        QTest::newRow("unsigned") << 1 << int(SignedFile::Check::Unsigned);
        QTest::newRow("payload byte flipped") << 2 << int(SignedFile::Check::BadSignature);
        QTest::newRow("signature digit changed") << 3 << int(SignedFile::Check::BadSignature);
        QTest::newRow("other key") << 4 << int(SignedFile::Check::BadSignature);
        QTest::newRow("cut half-way") << 5 << int(SignedFile::Check::Unsigned);
        QTest::newRow("signature with a non-hex digit") << 6 << int(SignedFile::Check::BadSignature);
    }
    void verify()
    {
        QFETCH(int, damage);
        QFETCH(int, expected);
        const QByteArray program = QByteArray("#!/bin/sh\necho update\n") + QByteArray(4000, '\x7f');
        QByteArray data = SignedFile::sign(program, m_sk);
        QByteArray key = m_pk;
        switch (damage) {
        case 1: data = program; break;
        case 2: data[10] = data[10] ^ 1; break;
        case 3: { const int at = data.size() - 5; data[at] = data[at] == 'a' ? 'b' : 'a'; } break;
        case 4: { QByteArray sk; SignedFile::generateKeyPair(&key, &sk); } break;
        case 5: data = data.left(data.size() / 2); break;
        case 6: data[data.size() - 10] = 'z'; break;
        }
        QCOMPARE(int(SignedFile::verify(data, key)), expected);
        if (expected == int(SignedFile::Check::Valid))
            QCOMPARE(SignedFile::payload(data), program);
    }

    void installReplacesOnlyWhenValid()
    {
        TestRoot root;
        const QString target = root.path("/home/dov/Tarvel");
        QVERIFY(root.writeFile("/home/dov/Tarvel", "old program"));
        const QByteArray signedNew = SignedFile::sign("new program", m_sk);
        QVERIFY(root.writeFile("/udisk/bad", SignedFile::sign("new program", m_sk).replace("new", "bad")));
        QVERIFY(root.writeFile("/udisk/plain", "new program"));
        QVERIFY(root.writeFile("/udisk/good", signedNew));
        const auto exe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QString why;
        QVERIFY(!SignedFile::install(root.path("/udisk/bad"), target, exe, &why, m_pk));
        QVERIFY(!why.isEmpty());
        QVERIFY(!SignedFile::install(root.path("/udisk/plain"), target, exe, &why, m_pk));
        QVERIFY(!SignedFile::install(root.path("/udisk/missing"), target, exe, &why, m_pk));
        QCOMPARE(root.readFile("/home/dov/Tarvel"), QByteArray("old program"));
        QVERIFY(SignedFile::install(root.path("/udisk/good"), target, exe, &why, m_pk));
        QCOMPARE(root.readFile("/home/dov/Tarvel"), signedNew);   // installed unchanged
        QVERIFY(QFile(target).permissions() & QFileDevice::ExeOwner);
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
        QCOMPARE(QProcess::execute(tool, {"sign", sk, file}), 0);
        QCOMPARE(QProcess::execute(tool, {"verify", pk, file + ".signed"}), 0);
        QVERIFY(QProcess::execute(tool, {"verify", pk, file}) != 0);
        // The trailer is a comment line: the signed script still runs.
        QCOMPARE(QProcess::execute("/bin/sh", {file + ".signed"}), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignedFile)
#include "tst_signedfile.moc"
