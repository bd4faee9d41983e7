#include "TestRoot.h"
#include "platform/SaveWorker.h"

#include <QFile>
#include <QSemaphore>
#include <QStringList>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the jobs of one test did, in order.
struct Trace {
    std::mutex mutex;
    QStringList done;
    void add(const QString &s)
    {
        std::lock_guard<std::mutex> lock(mutex);
        done << s;
    }
    QStringList list()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
};

} // namespace

class TestSaveWorker : public QObject {
    Q_OBJECT
private slots:
    void queueOrder_data();
    void queueOrder();
    void flushWaitsForRunningJob();
    void postersOnManyThreads();
    void backgroundScope();
    void pictures();
};

void TestSaveWorker::queueOrder_data()
{
    // Jobs posted while the worker is held by a first one, as key=name; then what ran.
    QTest::addColumn<QStringList>("posts");
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("distinct keys keep their order") << QStringList{"a=1", "b=2", "c=3"}
                                                    << QStringList{"1", "2", "3"};
    QTest::newRow("a newer job of a key replaces the waiting one and moves last")
        << QStringList{"a=1", "b=2", "a=3"} << QStringList{"2", "3"};
    QTest::newRow("unkeyed jobs never replace each other") << QStringList{"=1", "=2", "=3"}
                                                           << QStringList{"1", "2", "3"};
    QTest::newRow("three posts of one key: only the last runs") << QStringList{"k=1", "k=2", "k=3"}
                                                                << QStringList{"3"};
}

void TestSaveWorker::queueOrder()
{
    QFETCH(QStringList, posts);
    QFETCH(QStringList, ran);
    SaveWorker &w = SaveWorker::instance();
    Trace trace;
    QSemaphore hold;
    w.post(QString(), [&] { hold.acquire(); });
    for (const QString &p : posts) {
        const QString key = p.section('=', 0, 0), name = p.section('=', 1);
        w.post(key, [&trace, name] { trace.add(name); });
    }
    QVERIFY(trace.list().isEmpty());
    hold.release();
    w.flush();
    QCOMPARE(trace.list(), ran);
    QCOMPARE(w.pending(), 0);
}

void TestSaveWorker::flushWaitsForRunningJob()
{
    SaveWorker &w = SaveWorker::instance();
    QSemaphore started, hold;
    std::atomic<bool> finished{false};
    w.post(QStringLiteral("slow"), [&] {
        started.release();
        hold.acquire();
        finished = true;
    });
    QVERIFY(started.tryAcquire(1, 10000));
    QCOMPARE(w.pending(), 1);
    hold.release();
    w.flush();
    QVERIFY(finished.load());
}

void TestSaveWorker::postersOnManyThreads()
{
    // Threads post and flush at once, some jobs under a key they share with the others: each
    // flush returns only once that thread's own earlier jobs have run (or a newer one of the
    // shared key took the place), and each thread's jobs run in the order it posted them.
    SaveWorker &w = SaveWorker::instance();
    enum { Threads = 4, Jobs = 150 };
    std::atomic<int> ran[Threads][Jobs] = {};
    std::atomic<int> lastKeyed{-1};
    std::atomic<int> failures{0};
    Trace trace;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < Jobs; ++i) {
                w.post(QString(), [&, t, i] {
                    ran[t][i] = 1;
                    trace.add(QStringLiteral("%1:%2").arg(t).arg(i));
                });
                if (i % 10 == 0)
                    w.post(QStringLiteral("shared"), [&lastKeyed, t, i] { lastKeyed = t * Jobs + i; });
                if (i % 3 == 0) {
                    w.flush();
                    for (int j = 0; j <= i; ++j)
                        if (!ran[t][j])
                            ++failures;
                }
            }
            w.flush();
        });
    for (std::thread &p : posters)
        p.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(w.pending(), 0);
    QVERIFY(lastKeyed.load() >= 0);
    int next[Threads] = {};
    const QStringList done = trace.list();
    QCOMPARE(done.size(), int(Threads * Jobs));
    for (const QString &entry : done) {
        const int t = entry.section(':', 0, 0).toInt(), i = entry.section(':', 1).toInt();
        QCOMPARE(i, next[t]);
        ++next[t];
    }
}

void TestSaveWorker::backgroundScope()
{
    QVERIFY(!SaveWorker::inBackground());
    {
        SaveWorker::Background outer;
        QVERIFY(SaveWorker::inBackground());
        {
            SaveWorker::Background inner;
            QVERIFY(SaveWorker::inBackground());
        }
        QVERIFY(SaveWorker::inBackground());
    }
    QVERIFY(!SaveWorker::inBackground());
    // The scope belongs to its thread.
    bool otherThread = true;
    SaveWorker::Background scope;
    std::thread([&] { otherThread = SaveWorker::inBackground(); }).join();
    QVERIFY(!otherThread);
}

void TestSaveWorker::pictures()
{
    TestRoot root;
    SaveWorker &w = SaveWorker::instance();
    const QString file = root.path("/home/dov/pic.png");
    QImage a(8, 4, QImage::Format_ARGB32);
    a.fill(0xFF000000u);
    w.postImage(a, file);
    w.flush();
    QVERIFY(QFile::exists(file));
    QImage back(file);
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), a);

    // The same picture again is not written again; a changed one is.
    QVERIFY(QFile::remove(file));
    QImage same = a.copy();
    w.postImage(same, file);
    w.flush();
    QVERIFY(!QFile::exists(file));
    QImage b = a.copy();
    b.setPixel(0, 0, 0xFFFFFFFFu);
    w.postImage(b, file, "PNG");
    w.flush();
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_ARGB32), b);

    // A picture drawn into again after it was posted: the file holds it as it was posted,
    // and the drawn picture is written when it is posted again.
    b.setPixel(3, 3, 0xFFFFFFFFu);
    const QImage posted = b.copy();
    w.postImage(b, file, "PNG");
    b.setPixel(1, 1, 0xFFFFFFFFu);
    w.flush();
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_ARGB32), posted);
    w.postImage(b, file, "PNG");
    w.flush();
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_ARGB32), b);
    // Drawn into and back to what was posted: nothing to write.
    QVERIFY(QFile::remove(file));
    b.setPixel(2, 2, 0xFFFFFFFFu);
    b.setPixel(2, 2, 0xFF000000u);
    w.postImage(b, file, "PNG");
    w.flush();
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestSaveWorker)
#include "tst_saveworker.moc"
