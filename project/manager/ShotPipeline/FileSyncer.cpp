/*
 * Queues files and syncs them one after another on a thread that the first request starts. The
 * mutex guards the queue and the state flags but is released during the disk work, so a request
 * does not wait for the disk. `wake` announces work to the thread, `idle` tells Wait() that none
 * is left, and failures are kept until Wait() reports and clears them.
 */
#include "FileSyncer.h"

#include "ShotPipelineLog.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileSyncer::~FileSyncer()
{
    Wait();
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable())
        thread.join();
}

void FileSyncer::Request(int fd)
{
    struct stat file{};
    if (fd < 0 || ::fstat(fd, &file) != 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A file whose sync is already running has left the queue, so it is queued again: that
        // sync may miss data written after it began.
        for (const Item& waiting : queue)
            if (waiting.fd >= 0 && waiting.device == file.st_dev && waiting.inode == file.st_ino)
                return; // that sync will cover what was written since
    }
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        // Without a descriptor of its own the syncer cannot help; the
        // writer's sync at the end still covers the file.
        SHOT_WARN("cannot duplicate a descriptor to sync: %s", std::strerror(errno));
        return;
    }
    Push(Item{copy, file.st_dev, file.st_ino, QString()});
}

void FileSyncer::Request(const QString& path)
{
    Push(Item{-1, 0, 0, path});
}

void FileSyncer::Push(Item item)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(std::move(item));
        // Started under the mutex, so that two simultaneous first requests cannot both create a
        // thread.
        if (!thread.joinable())
            thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

bool FileSyncer::Wait(QString* failedFile)
{
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !busy; });
    const bool ok = !failed;
    if (failedFile)
        *failedFile = failedPath;
    failed = false;
    failedPath.clear();
    return ok;
}

void FileSyncer::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty())
            return; // stopping, with nothing left
        Item item = std::move(queue.front());
        queue.pop_front();
        // Set under the same lock as the removal from the queue; otherwise Wait() could see an
        // empty queue and return while this item is still unsynced.
        busy = true;
        lock.unlock();
        bool ok = true;
        int fd = item.fd;
        if (fd < 0)
            fd = ::open(QFile::encodeName(item.path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ok = errno == ENOENT; // a file removed meanwhile needs no sync
        } else {
            // The sync has to come before the advice to drop the pages, since the kernel does not
            // discard dirty ones.
            ok = ::fdatasync(fd) == 0;
            if (!ok)
                SHOT_WARN("sync failed: %s", std::strerror(errno));
            else
                ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
        lock.lock();
        busy = false;
        if (!ok) {
            // A failed descriptor request has no path, so a later one may still fill the name:
            // failures of a descriptor, then "a", then "b" report "a".
            if (!failed || failedPath.isEmpty())
                failedPath = item.path;
            failed = true;
        }
        if (queue.empty())
            idle.notify_all();
    }
}
