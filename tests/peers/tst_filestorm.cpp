// The program in real time on the simulated panel, its own serial peers present, under a storm
// of 30,000 small message uploads from the PC-side client: one received message waits for the
// operator, the rest are refused as busy or replace it, the program's memory stays flat and
// the service still answers afterwards; then an update script sent as the program is refused.
// TARVEL_SHOTS=<folder> keeps the screens.

#include "ElfImage.h"
#include "FileClientPeer.h"
#include "ProgramRun.h"
#include "VncPointer.h"
#include "platform/SignedFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class TestFileStorm : public QObject {
    Q_OBJECT
private slots:
    void stormLeavesOneHandOver();
};

void TestFileStorm::stormLeavesOneHandOver()
{
    std::vector<std::unique_ptr<ProgramRun>> programs;
    programs.push_back(std::make_unique<ProgramRun>("6.2.01"));
    ProgramRun &program = *programs.front();
    program.installPanelFiles();
    QDir().mkpath(program.path("/tmp"));
    QDir().mkpath(program.path("/home/dov/doc"));
    QFile doc(program.path("/home/dov/doc/kept.txt"));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("kept message");
    doc.close();
    QByteArray publicKey, secretKey;
    QVERIFY(SignedFile::generateKeyPair(&publicKey, &secretKey));
    program.setEnvironment("TARVEL_UPDATE_PUBKEY", QString::fromLatin1(publicKey.toHex()));
    const QList<quint16> ports = freePorts(4);
    program.setPlatform(QString("vnc:size=800x600:port=%1").arg(ports[3]));
    QVERIFY(program.start(ports.mid(0, 3)));
    QVERIFY(waitForSelfChecks(programs, 200000));
    VncPointer screen;
    QVERIFY(screen.connectTo(ports[3]));
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");

    const qint64 before = residentKb(program.processId());
    const int count = 30000;
    const QJsonObject storm =
        FileClientPeer::run(ports[1], {"storm", QString::number(count), "a.txt", "b.txt", "c.txt"}, 240000);
    const qint64 after = residentKb(program.processId());
    QVERIFY2(program.running(), qPrintable(program.exitText()));
    qInfo("storm of %d uploads: %s s, resident %lld -> %lld kB", count,
          qPrintable(QString::number(storm.value("seconds").toDouble())), before, after);
    const QJsonObject statuses = storm.value("statuses").toObject();
    QCOMPARE(statuses.value("400").toInt(), count / 3);
    QCOMPARE(statuses.value("300").toInt(), 2 * count / 3);
    if (residentMemoryBounded())
        QVERIFY2(after - before < 20 * 1024, qPrintable(QString("%1 -> %2 kB").arg(before).arg(after)));
    // The one waiting upload holds the newest bytes of its name; nothing else was kept.
    QDir tmp(program.path("/tmp"));
    QCOMPARE(tmp.entryList({"*.txt", ".upload-*"}, QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    QFile a(program.path("/tmp/a.txt"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("upload ") + QByteArray::number((count - 3) % 10000).rightJustified(4, '0'));
    // The service is free for the next request.
    const QJsonObject download = FileClientPeer::run(ports[1], {"download", "kept.txt"});
    QCOMPARE(download.value("status").toInt(), 400);
    QCOMPARE(download.value("text").toString(), QString("kept message"));
    if (!shots.isEmpty())
        QVERIFY(screen.grab().save(shots + "/38-storm-one-box.png"));

    // A maker-signed update script sent as the program installs nothing; a program does.
    QTemporaryDir outside;
    const QString script = outside.filePath("ss"), newer = outside.filePath("Tarvel");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(SignedFile::sign("#!/bin/sh\necho update\n", "update-script", "7", secretKey));
    f.close();
    FileClientPeer::run(ports[1], {"program", "Tarvel", script});
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(program.path("/home/dov/Tarvel")));
    if (!shots.isEmpty())
        QVERIFY(screen.grab().save(shots + "/38-script-as-program-refused.png"));
    QFile g(newer);
    QVERIFY(g.open(QIODevice::WriteOnly));
    const QByteArray signedProgram = SignedFile::sign(armProgram("new program"), "program", "7", secretKey);
    g.write(signedProgram);
    g.close();
    FileClientPeer::run(ports[1], {"program", "Tarvel", newer});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program.path("/home/dov/Tarvel")), 10000);
    QFile installed(program.path("/home/dov/Tarvel"));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), signedProgram);
    QVERIFY2(program.running(), qPrintable(program.exitText()));
}

QTEST_GUILESS_MAIN(TestFileStorm)
#include "tst_filestorm.moc"
