#include "platform/ClockService.h"
#include "platform/LocalTimeOffset.h"

#include <QtTest>
#include <ctime>

namespace {
void setZone(const QByteArray &tz)
{
    if (tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    tzset();
}

qint64 utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toMSecsSinceEpoch();
}

QString shown(const QDateTime &t) { return t.toString("yyyy-MM-dd hh:mm:ss.zzz"); }
} // namespace

// The cached offset gives the wall clock the zone gives, across daylight-saving changes and
// clock jumps (the clock set on the panel, or moved back by the time dialog).
class TestLocalTimeOffset : public QObject {
    Q_OBJECT
private slots:
    void init() { m_tz = qgetenv("TZ"); }
    void cleanup()
    {
        setZone(m_tz.isEmpty() ? QByteArray() : m_tz);
        ClockService::instance().setReal();
    }
    void wallClockOfTheZone_data();
    void wallClockOfTheZone();
    void zoneChangedShowsNextMinute();
    void clockServiceWallClock_data();
    void clockServiceWallClock();

private:
    QByteArray m_tz;
};

void TestLocalTimeOffset::wallClockOfTheZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QList<qint64>>("instants");
    const QByteArray berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    auto walk = [](qint64 from, int steps, int stepMs) {
        QList<qint64> out;
        for (int i = 0; i < steps; ++i)
            out << from + qint64(i) * stepMs;
        return out;
    };
    // 2024-03-31 01:00 UTC: 02:00 CET becomes 03:00 CEST; 2024-10-27 01:00 UTC: back to 02:00.
    QTest::newRow("spring forward, 7 s steps") << berlin << walk(utc(2024, 3, 31, 0, 58, 0), 60, 7000);
    QTest::newRow("fall back, 7 s steps") << berlin << walk(utc(2024, 10, 27, 0, 58, 0), 60, 7000);
    QTest::newRow("last and first millisecond")
        << berlin << QList<qint64>{utc(2024, 3, 31, 1, 0, 0) - 1, utc(2024, 3, 31, 1, 0, 0),
                                   utc(2024, 10, 27, 1, 0, 0) - 1, utc(2024, 10, 27, 1, 0, 0)};
    QTest::newRow("clock set back and forth across the change")
        << berlin
        << QList<qint64>{utc(2024, 3, 31, 1, 0, 30), utc(2024, 3, 31, 0, 59, 30), utc(2024, 3, 31, 1, 0, 10),
                         utc(2024, 3, 30, 1, 0, 10), utc(2024, 10, 27, 1, 0, 10), utc(2024, 3, 31, 1, 0, 59)};
    QTest::newRow("half-hour zone") << QByteArray("ACST-9:30ACDT,M10.1.0,M4.1.0/3")
                                    << walk(utc(2024, 4, 6, 16, 28, 0), 40, 11000);
    QTest::newRow("before the epoch") << berlin << walk(-90000, 10, 20000);
}

void TestLocalTimeOffset::wallClockOfTheZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QList<qint64>, instants);
    setZone(zone);
    LocalTimeOffset offset;
    for (qint64 ms : instants)
        QCOMPARE(shown(offset.wallClock(ms)), shown(QDateTime::fromMSecsSinceEpoch(ms)));
}

// A zone that changes under the program (a new zone file) shows from the next minute on.
void TestLocalTimeOffset::zoneChangedShowsNextMinute()
{
    setZone("CET-1");
    LocalTimeOffset offset;
    const qint64 t = utc(2024, 6, 1, 12, 0, 10);
    QCOMPARE(offset.wallClock(t).time(), QTime(13, 0, 10));
    setZone("IST-5:30");
    QCOMPARE(offset.wallClock(t + 60000).time(), QTime(17, 31, 10));
}

void TestLocalTimeOffset::clockServiceWallClock_data()
{
    // The start is built in the test's zone, after the data.
    QTest::addColumn<int>("spec");
    QTest::newRow("local time, across the spring change") << int(Qt::LocalTime);
    QTest::newRow("UTC start keeps UTC") << int(Qt::UTC);
}

// The clock service's wall clock shows what now() shows, in virtual time too.
void TestLocalTimeOffset::clockServiceWallClock()
{
    QFETCH(int, spec);
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const QDateTime start(QDate(2024, 3, 31), QTime(1, 59, 50), Qt::TimeSpec(spec));
    ClockService &clock = ClockService::instance();
    clock.setVirtual(start);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(shown(clock.wallClock()), shown(clock.now()));
        clock.advance(1000);
    }
    // A clock set a day back.
    clock.setNow(start.addDays(-1));
    QCOMPARE(shown(clock.wallClock()), shown(clock.now()));
}

QTEST_GUILESS_MAIN(TestLocalTimeOffset)
#include "tst_localtimeoffset.moc"
