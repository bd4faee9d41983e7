// The ink-automation flag's one writer: the flag byte follows, the standing reason is kept, and
// an air purge gives back what it found.

#include "core/InkAutomation.h"
#include "core/SysParaRecords.h"

#include <QtTest>

#include <cstring>

using Reason = InkAutomation::Reason;
Q_DECLARE_METATYPE(Reason)

class TestInkAutomation : public QObject {
    Q_OBJECT
private slots:
    void purge_data();
    void purge();
};

void TestInkAutomation::purge_data()
{
    QTest::addColumn<bool>("suspendedBefore");
    QTest::addColumn<Reason>("reasonAfter");
    QTest::newRow("automatic before") << false << Reason::None;
    QTest::newRow("manual mode before") << true << Reason::ManualMode;
}

void TestInkAutomation::purge()
{
    QFETCH(bool, suspendedBefore);
    SysStatus st;
    std::memset(&st, 0, sizeof st);
    InkAutomation ink(st);
    if (suspendedBefore)
        ink.suspend(Reason::ManualMode);
    ink.suspendForPurge();
    QCOMPARE(int(st.inkCtrlBase), 1);
    QCOMPARE(ink.reason(), Reason::AirPurge);
    ink.endPurge();
    QCOMPARE(int(st.inkCtrlBase), suspendedBefore ? 1 : 0);
    QTEST(ink.reason(), "reasonAfter");
    ink.resume(Reason::TankOpen);
    QVERIFY(!ink.suspended());
    QCOMPARE(ink.reason(), Reason::None);
    st.inkCtrlBase = 1;   // a byte set elsewhere (a loaded status) has no reason of its own
    QVERIFY(ink.suspended());
    QCOMPARE(ink.reason(), Reason::None);
}

QTEST_GUILESS_MAIN(TestInkAutomation)
#include "tst_inkautomation.moc"
