// The code store: only the iteration count the program writes is taken from the file, only
// codes of the typed text's form are compared, and the count of wrong codes and the wait
// are in the file, so a restart keeps them.

#include "TestRoot.h"
#include "core/AccessCodeStore.h"
#include "platform/ClockService.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using Check = AccessCodeStore::Check;

// A hashed line as the program writes it, with another iteration count.
QByteArray lineWithIterations(const QByteArray &name, const QByteArray &iterations)
{
    return name + ':' + iterations + ':' + QByteArray(16, 'a').toHex() + ':' + QByteArray(32, 'b').toHex() + '\n';
}

} // namespace

class TstAccessCodeStore : public QObject {
    Q_OBJECT
private slots:
    void init() { ClockService::instance().setVirtual(QDateTime(QDate(2026, 3, 2), QTime(9, 0))); }
    void cleanup() { ClockService::instance().setReal(); }
    void otherIterationsRefused_data();
    void otherIterationsRefused();
    void onlyCodesOfTheTypedForm();
    void lockOutSurvivesRestart_data();
    void lockOutSurvivesRestart();
    void backgroundCheckAnswersOnTheCallersThread();
};

void TstAccessCodeStore::otherIterationsRefused_data()
{
    QTest::addColumn<QByteArray>("iterations");
    QTest::newRow("two thousand million") << QByteArray("2000000000");
    QTest::newRow("one more") << QByteArray("20001");
    QTest::newRow("one less") << QByteArray("19999");
    QTest::newRow("zero") << QByteArray("0");
    QTest::newRow("not a number") << QByteArray("2e4");
}

void TstAccessCodeStore::otherIterationsRefused()
{
    QFETCH(QByteArray, iterations);
    TestRoot root;
    root.writeFile(AccessCodeStore::ProvisionFile, "service=48213\n");
    { AccessCodeStore provisioned; }
    QByteArray file = root.readFile(AccessCodeStore::CodeFile);
    file += lineWithIterations("engineeringLevelCode", iterations);
    QVERIFY(root.writeFile(AccessCodeStore::CodeFile, file));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("access codes: the line of engineeringLevelCode is refused "
                                                          "\\(iterations " + QRegularExpression::escape(iterations)));
    AccessCodeStore store;
    QVERIFY(!store.isSet("engineeringLevelCode"));
    int matched = 0;
    QCOMPARE(store.checkAny({"engineeringLevelCode"}, "abcd", &matched), Check::NotSet);
    QCOMPARE(matched, -1);
    // The good line next to it still counts, and a save keeps the refused line as it was.
    QCOMPARE(store.check("service", "48213"), Check::Accepted);
    QVERIFY(store.setCode("vpnDialogCode", "wxyz"));
    QVERIFY(root.readFile(AccessCodeStore::CodeFile).contains(lineWithIterations("engineeringLevelCode", iterations)));
}

void TstAccessCodeStore::onlyCodesOfTheTypedForm()
{
    TestRoot root;
    // Provisioning takes only codes of their form.
    root.writeFile(AccessCodeStore::ProvisionFile, "engineeringLevelCode=abcde\nfullLevelCode=abcd1234\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("access codes: engineeringLevelCode is not of its form aaaa"));
    AccessCodeStore store;
    QVERIFY(!store.isSet("engineeringLevelCode"));
    QVERIFY(store.isSet("fullLevelCode"));

    // A code stored outside its form (set by hand) is never compared: the text cannot be of
    // the form and equal to it at once.
    QVERIFY(store.setCode("engineeringLevelCode", "ab12"));
    const QStringList names{"engineeringLevelCode", "fullLevelCode"};
    int matched = 0;
    QCOMPARE(store.checkAny(names, "ab12", &matched), Check::Refused);
    QCOMPARE(matched, -1);
    QCOMPARE(store.checkAny(names, "abcd1234", &matched), Check::Accepted);
    QCOMPARE(matched, 1);
    // Upper case, a blank or a digit more is another form.
    for (const char *typed : {"ABCD1234", "abcd1234 ", "abcd12345", " abcd1234"}) {
        QCOMPARE(store.checkAny(names, typed, &matched), Check::Refused);
        QCOMPARE(matched, -1);
    }
    QVERIFY(AccessCodeStore::fitsForm("serviceLevelCode", "xy0042"));
    QVERIFY(!AccessCodeStore::fitsForm("serviceLevelCode", "xyz042"));
    QVERIFY(!AccessCodeStore::fitsForm("specialSettingsCode", QString::fromUtf8("１２３４５６７８")));   // full-width digits
    QVERIFY(AccessCodeStore::fitsForm("aNameWithoutForm", "anything at all"));
}

void TstAccessCodeStore::lockOutSurvivesRestart_data()
{
    QTest::addColumn<int>("wrongBefore");   // wrong codes before the restart
    QTest::addColumn<qint64>("clockJump");  // the wall clock set by this much at the restart
    QTest::newRow("the wait runs on") << int(AccessCodeStore::FailuresBeforeWait) << qint64(0);
    QTest::newRow("the count goes on") << 3 << qint64(0);
    QTest::newRow("clock set back a day") << int(AccessCodeStore::FailuresBeforeWait) << qint64(-86400000);
}

void TstAccessCodeStore::lockOutSurvivesRestart()
{
    QFETCH(int, wrongBefore);
    QFETCH(qint64, clockJump);
    TestRoot root;
    root.writeFile(AccessCodeStore::ProvisionFile, "service=48213\n");
    {
        AccessCodeStore store;
        for (int i = 0; i < wrongBefore; ++i)
            QCOMPARE(store.check("service", "00000"), Check::Refused);
    }
    ClockService &clock = ClockService::instance();
    clock.setNow(clock.now().addMSecs(clockJump));
    AccessCodeStore restarted;
    for (int i = wrongBefore; i < AccessCodeStore::FailuresBeforeWait; ++i)
        QCOMPARE(restarted.check("service", "00000"), Check::Refused);
    QCOMPARE(restarted.check("service", "48213"), Check::Locked);
    // Another scope (another page's prompts) counts on its own.
    QCOMPARE(AccessCodeStore("other").check("service", "48213"), Check::Accepted);
    clock.advance(AccessCodeStore::WaitMs - 1000);
    QCOMPARE(AccessCodeStore().check("service", "48213"), Check::Locked);
    clock.advance(1000);
    QCOMPARE(restarted.check("service", "48213"), Check::Accepted);
    // A right code clears the count: five more wrong ones are needed again.
    for (int i = 0; i < AccessCodeStore::FailuresBeforeWait - 1; ++i)
        QCOMPARE(restarted.check("service", "00000"), Check::Refused);
    QCOMPARE(AccessCodeStore().check("service", "48213"), Check::Accepted);
    QVERIFY(!root.readFile(AccessCodeStore::CodeFile).contains("lockout="));
}

void TstAccessCodeStore::backgroundCheckAnswersOnTheCallersThread()
{
    TestRoot root;
    root.writeFile(AccessCodeStore::ProvisionFile, "metreTabCode=12345678\nsegmentTabCode=87654321\n");
    AccessCodeStore store;
    QList<QPair<Check, int>> answers;
    QThread *answeredOn = nullptr;
    auto done = [&](Check result, int matched) {
        answers << qMakePair(result, matched);
        answeredOn = QThread::currentThread();
    };
    QVERIFY(store.checkAnyInBackground({"metreTabCode", "segmentTabCode"}, "87654321", done));
    QVERIFY(store.checking());
    QVERIFY(!store.checkAnyInBackground({"metreTabCode"}, "12345678", done));   // one at a time
    QTRY_VERIFY_WITH_TIMEOUT(!store.checking(), 10000);
    QCOMPARE(answers, (QList<QPair<Check, int>>{{Check::Accepted, 1}}));
    QCOMPARE(answeredOn, QThread::currentThread());
    // A store gone before its answer: nothing is called.
    {
        AccessCodeStore shortLived;
        QVERIFY(shortLived.checkAnyInBackground({"metreTabCode"}, "12345678", done));
    }
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
}

QTEST_MAIN(TstAccessCodeStore)
#include "tst_accesscodestore.moc"
