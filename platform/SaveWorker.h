#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread that writes files for the GUI thread, so a disk sync never stalls the
// caller (the 10 ms control tick, the hand-over of a message). Jobs run one at a time in the
// order they were posted. A job posted under a key that is still waiting replaces the waiting
// one (and moves to the end of the queue): only the newest content of a file is written.
// Writers keep their own atomicity (QSaveFile); the worker only moves the work off the caller.
class SaveWorker {
public:
    static SaveWorker &instance();

    // Queues job; an empty key never replaces anything.
    void post(const QString &key, std::function<void()> job);
    // Returns once every job posted before the call has run (or was replaced by a newer one
    // of its key). Any thread may post and flush, but not a job itself.
    void flush();
    // A picture saved to file in the worker (format as QImage::save takes it; nullptr by the
    // file's suffix). Only the newest picture of a file is written, and a picture equal to
    // the one last posted for the same file is not written again.
    void postImage(const QImage &image, const QString &file, const char *format = nullptr);
    // Jobs posted and not yet done.
    int pending() const;

    // While one lives on a thread, record saves made on that thread go to the worker and the
    // caller does not wait for them (the control tick, the hand-over).
    class Background {
    public:
        Background();
        ~Background();
        Background(const Background &) = delete;
        Background &operator=(const Background &) = delete;
    };
    static bool inBackground();

    ~SaveWorker();   // runs what is queued, then joins

private:
    SaveWorker() = default;
    void run();

    struct Job {
        QString key;
        std::function<void()> work;
        std::uint64_t serial;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_queue;
    std::uint64_t m_posted = 0;          // serial of the last job posted
    std::uint64_t m_runningSerial = 0;   // serial of the job being run
    bool m_running = false;              // a job is being run
    bool m_stop = false;
    std::thread m_thread;
    struct PostedImage {
        QImage image;           // the worker's copy
        qint64 callerKey = 0;   // the cache key of the caller's picture
    };
    QHash<QString, PostedImage> m_lastImages;   // caller side of postImage
    std::mutex m_imageMutex;
};
