#include "platform/SaveWorker.h"

#include "platform/SaveFileLog.h"

#include <algorithm>

namespace {
thread_local int t_background = 0;
}

SaveWorker &SaveWorker::instance()
{
    static SaveWorker worker;
    return worker;
}

SaveWorker::Background::Background() { ++t_background; }
SaveWorker::Background::~Background() { --t_background; }
bool SaveWorker::inBackground() { return t_background > 0; }

void SaveWorker::post(const QString &key, std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    if (!key.isEmpty())
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [&](const Job &j) { return j.key == key; }),
                      m_queue.end());
    m_queue.push_back(Job{key, std::move(job), ++m_posted});
    m_wake.notify_one();
}

void SaveWorker::postImage(const QImage &image, const QString &file, const char *format)
{
    // The worker keeps a copy of its own: a caller that draws into its picture again (the
    // message picture kept between renders) then draws without copying it first. The
    // caller's cache key tells a picture not touched since it was last posted.
    QImage kept;
    {
        std::lock_guard<std::mutex> lock(m_imageMutex);
        auto last = m_lastImages.find(file);
        if (last != m_lastImages.end() && (last->callerKey == image.cacheKey() || last->image == image)) {
            last->callerKey = image.cacheKey();
            return;
        }
        if (last == m_lastImages.end() && m_lastImages.size() >= 32)
            m_lastImages.clear();
        kept = image.copy();
        m_lastImages.insert(file, PostedImage{kept, image.cacheKey()});
    }
    const QByteArray fmt(format ? format : "");
    post(QStringLiteral("image:") + file,
         [image = std::move(kept), file, fmt] {
             if (image.save(file, fmt.isEmpty() ? nullptr : fmt.constData()))
                 SaveFileLog::reportSuccess(file);
             else
                 SaveFileLog::reportFailure(file);
         });
}

void SaveWorker::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t target = m_posted;
    // Done per job: none posted up to the call is waiting or running. A job replaced by a
    // newer one of its key left the queue; the newer one is waited for only when it came
    // before the call. The queue is in serial order, whichever thread posted.
    m_done.wait(lock, [&] {
        return (m_queue.empty() || m_queue.front().serial > target) && (!m_running || m_runningSerial > target);
    });
}

int SaveWorker::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_queue.size()) + (m_running ? 1 : 0);
}

void SaveWorker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return;   // stop asked and nothing left
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        m_runningSerial = job.serial;
        lock.unlock();
        if (job.work)
            job.work();
        job.work = nullptr;   // what the job holds goes before it counts as done
        lock.lock();
        m_running = false;
        m_done.notify_all();
    }
}

SaveWorker::~SaveWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}
